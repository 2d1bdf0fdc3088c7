// The workspace's tool commands on a plate of small boxes: the transform
// toggles, rotating by 90 degrees, multiply, delete, the keys, the context
// menu and the tracking of the current object.
#include "popups/CMultiplyForm.h"
#include "popups/rotateModelForm.h"
#include "popups/scaleModelForm.h"
#include "popups/translateModelForm.h"
#include "workspaceFixture.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

namespace {

// Runs f while the next pop-up menu is open and closes the menu; returns
// the texts of its actions (empty when none opened).
QStringList menuTexts(const std::function<void()>& f)
{
    // Filled by reference from inside the timer's slot, so the result is complete only once f has
    // returned. If f returns without running an event loop, the timer never fires and the list
    // stays empty.
    QStringList texts;
    // A menu that runs its own event loop keeps control inside f, so nothing after f could close
    // it. The timer still fires in that nested loop and polls every 10 ms until a pop-up is
    // active. It lives on the stack, so polling ends with this function.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // Stopped before the texts are read, so a later tick can't append the same actions a
            // second time.
            timer.stop();
            for (QAction* action : menu->actions())
                texts << action->text();
            menu->close();
        }
    });
    // Must start before f, because f may block until the menu is closed.
    timer.start();
    f();
    return texts;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, not just around each test function, so
// every row starts with a new plate, profile, undo stack and workspace. The tests add their boxes
// first and then call open(), which builds the workspace and hands it the filled plate.
class tst_workspacetools : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_setup.reset(new WorkspaceSetup); }
    void cleanup() { m_setup.reset(); }

    void openingScaleClosesRotation()
    {
        WorkspaceSetup& s = *m_setup;
        CPrintableObject* box = s.addBox(0, 0);
        s.open();
        ToolsWorkspace& ws = *s.ws;
        s.view()->setCurrentObject(box);
        ws.probe().rotateAction()->trigger();
        QVERIFY(ws.probe().rotateForm()->isVisible());
        QVERIFY(ws.probe().rotateAction()->isChecked());
        QVERIFY(s.viewMode(&GLWidgetProbe::isRotationMode));

        // Triggered while rotation is still open. The checks below cover the form, the checked
        // action and the view's mode separately, since the three have to change together.
        ws.probe().scaleAction()->trigger();
        QVERIFY(!ws.probe().rotateForm()->isVisible());
        QVERIFY(!ws.probe().rotateAction()->isChecked());
        QVERIFY(!s.viewMode(&GLWidgetProbe::isRotationMode));
        QVERIFY(ws.probe().scaleForm()->isVisible());
        QVERIFY(ws.probe().scaleAction()->isChecked());
        QVERIFY(s.viewMode(&GLWidgetProbe::isScalingMode));

        // The pop-up's own close request closes it like the action.
        emit ws.probe().scaleForm()->CloseForm();
        QVERIFY(!ws.probe().scaleForm()->isVisible());
        QVERIFY(!ws.probe().scaleAction()->isChecked());
        QVERIFY(!s.viewMode(&GLWidgetProbe::isScalingMode));
    }

    void rotateBy90_data()
    {
        // QFETCH needs exactly the column's type, so the axis has to be streamed as a char and the
        // start angle as a double.
        QTest::addColumn<char>("axis");
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("popupOpen");
        QTest::newRow("0") << 'x' << 0.0 << 90 << false;
        QTest::newRow("90") << 'x' << 90.0 << 180 << false;
        // The result wraps into the half turn on either side of zero: 135 + 90 = 225, which is
        // shown as 225 - 360 = -135. The row above shows that 180 itself stays positive.
        QTest::newRow("135") << 'z' << 135.0 << -135 << false;
        QTest::newRow("-180") << 'y' << -180.0 << -90 << false;
        // The fraction is dropped, not rounded: 45.7 + 90 = 135.7 is expected as 135, where
        // rounding would give 136.
        QTest::newRow("45.7") << 'x' << 45.7 << 135 << false;
        QTest::newRow("pop-up open") << 'z' << 90.0 << 180 << true;
    }

    void rotateBy90()
    {
        QFETCH(char, axis);
        QFETCH(double, from);
        QFETCH(int, to);
        QFETCH(bool, popupOpen);
        WorkspaceSetup& s = *m_setup;
        CPrintableObject* box = s.addBox(0, 0);
        s.open();
        ToolsWorkspace& ws = *s.ws;
        s.view()->setCurrentObject(box);
        if (popupOpen)
            ws.probe().rotateAction()->trigger();
        ws.probe().rotateForm()->setRotation(float(from), axis);
        // Created after setRotation(), so it counts only what the 90 degree action causes. A count
        // of zero shows that the form's value is updated without being reported as a user's edit.
        QSignalSpy popupEdits(ws.probe().rotateForm(), &rotateModelForm::SetValue);
        QAction* action = axis == 'x'   ? ws.probe().rotate90XAction()
                          : axis == 'y' ? ws.probe().rotate90YAction()
                                        : ws.probe().rotate90ZAction();
        action->trigger();

        QCOMPARE(ws.probe().rotateForm()->rotationValue(axis), to);
        QCOMPARE(popupEdits.count(), 0);
        // These two checks matter for the "pop-up open" row, where the rotation tool was open
        // before the action ran.
        QVERIFY(!ws.probe().rotateForm()->isVisible());
        QVERIFY(!ws.probe().rotateAction()->isChecked());
        // Order is X, Y, Z, so the index below is 0 for 'x' and 2 for 'z'.
        float angles[3];
        box->getRotation(&angles[0], &angles[1], &angles[2]);
        if (axis != 'y') // the object keeps its Y angle negated
            QCOMPARE(angles[axis == 'x' ? 0 : 2], float(to));
        // Not undoable; an open rotation tool closed unchanged leaves no step.
        QCOMPARE(s.stack->count(), 0);
    }

    void supportQuestionAnsweredNo_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("closedFirst"); // the open tool is closed before the question
        QTest::newRow("rotate") << "rotation" << true;
        QTest::newRow("scale") << "Scale" << true;
        QTest::newRow("rotate by 90") << "90" << true;
        QTest::newRow("merge") << "Merge" << false;
    }

    void supportQuestionAnsweredNo()
    {
        QFETCH(QString, tool);
        QFETCH(bool, closedFirst);
        WorkspaceSetup& s = *m_setup;
        CPrintableObject* box = s.addBox(-30, 0);
        CPrintableObject* other = s.addBox(30, 0);
        // The support on the current box is what gives the tools a reason to ask before they
        // change it.
        box->addSupport(glm::vec4(-30, 0, 5, 0), &s.profile);
        s.open();
        ToolsWorkspace& ws = *s.ws;
        s.view()->setCurrentObject(box);
        // The second box joins the selection so that the merge row has two objects to work with.
        GLWidgetProbe(s.view()).addToSelection(other);
        // Translate is opened first so that each row can tell whether its tool closes an open one
        // before asking.
        ws.probe().translateAction()->trigger();
        int questions = 0;
        bool translateOpenAtQuestion = false;
        // The handler is static and so outlives this test. It is put back right after the trigger
        // and before any check, because a failing QCOMPARE returns at once and would leave a
        // lambda behind that refers to dead locals.
        const auto previous = glWidgetContainer::s_runQuestion;
        glWidgetContainer::s_runQuestion = [&](QMessageBox&) {
            ++questions;
            // Recorded during the question, since the state after the trigger wouldn't show
            // whether the tool closed before or after the answer.
            translateOpenAtQuestion = ws.probe().translateAction()->isChecked();
            return int(QMessageBox::No);
        };
        // The strings must match the data rows exactly; whatever matches none of the first three
        // falls through to merge.
        QAction* action = tool == "rotation" ? ws.probe().rotateAction()
                          : tool == "Scale"  ? ws.probe().scaleAction()
                          : tool == "90"     ? ws.probe().rotate90ZAction()
                                             : ws.probe().mergeAction();
        action->trigger();
        glWidgetContainer::s_runQuestion = previous;

        QCOMPARE(questions, 1);
        QCOMPARE(translateOpenAtQuestion, !closedFirst);
        QCOMPARE(ws.probe().translateAction()->isChecked(), !closedFirst);
        QCOMPARE(ws.probe().translateForm()->isVisible(), !closedFirst);
        for (CPopupFormBase* popup : {static_cast<CPopupFormBase*>(ws.probe().rotateForm()),
                                      static_cast<CPopupFormBase*>(ws.probe().scaleForm())})
            QVERIFY(!popup->isVisible());
        QVERIFY(!ws.probe().rotateAction()->isChecked() && !ws.probe().scaleAction()->isChecked());
        // The objects as they were.
        QCOMPARE(s.plate->getObjectCount(), 2);
        QCOMPARE(box->getSupportCount(), 1);
        float ax, ay, az;
        box->getRotation(&ax, &ay, &az);
        QCOMPARE(az, 0.0f);
        QCOMPARE(ws.probe().rotateForm()->rotationValue('z'), 0);
        QCOMPARE(s.stack->count(), 0);
    }

    void multiply_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("objects");
        // Three copies are added to the original, so 1 + 3 = 4 objects; cancelling leaves the one.
        QTest::newRow("accepted with 3") << int(QDialog::Accepted) << 4;
        QTest::newRow("cancelled") << int(QDialog::Rejected) << 1;
    }

    void multiply()
    {
        QFETCH(int, result);
        QFETCH(int, objects);
        WorkspaceSetup& s = *m_setup;
        CPrintableObject* box = s.addBox(0, 0);
        s.open();
        ToolsWorkspace& ws = *s.ws;
        s.view()->setCurrentObject(box);
        // A leftover value: the dialog is expected to open with 1 again, not with these 7.
        ws.probe().multiplyForm()->setCopies(7);
        int shownCopies = 0;
        // Set up before the trigger, because a modal dialog blocks there until it is answered. The
        // shown number is read before it is changed to 3. If no dialog appeared, shownCopies would
        // stay 0 and the comparison below would fail.
        answerNextModalDialog(result, [&](QDialog* dialog) {
            auto* form = qobject_cast<CMultiplyForm*>(dialog);
            QVERIFY(form);
            shownCopies = form->copies();
            form->setCopies(3);
        });
        ws.probe().multiplyAction()->trigger();
        QCOMPARE(shownCopies, 1);
        QCOMPARE(s.plate->getObjectCount(), objects);
    }

    void deleteMakesLastCurrent()
    {
        WorkspaceSetup& s = *m_setup;
        CPrintableObject* a = s.addBox(-40, 0);
        CPrintableObject* b = s.addBox(0, 0);
        CPrintableObject* c = s.addBox(40, 0);
        s.open();
        ToolsWorkspace& ws = *s.ws;
        s.view()->setCurrentObject(a);
        ws.probe().deleteAction()->trigger();
        QCOMPARE(s.plate->getObjectCount(), 2);
        // Deleting the first of a, b, c makes c current, the last one on the plate, and not the
        // neighbour b.
        QCOMPARE(s.view()->getCurrentObject(), c);
        s.view()->setCurrentObject(b);
        ws.probe().deleteAction()->trigger();
        // Works without choosing an object again: deleting b has made c current, so this removes c
        // and empties the plate.
        ws.probe().deleteAction()->trigger();
        QCOMPARE(s.plate->getObjectCount(), 0);
        QVERIFY(!s.view()->getCurrentObject());
    }

    void tabAndDeleteKeys_data()
    {
        QTest::addColumn<int>("objects");
        QTest::addColumn<int>("current"); // -1 none
        QTest::addColumn<int>("next");    // -1 none
        QTest::newRow("second to third") << 3 << 1 << 2;
        QTest::newRow("third to first") << 3 << 2 << 0;
        QTest::newRow("none to first") << 3 << -1 << 0;
        QTest::newRow("empty plate") << 0 << -1 << -1;
    }

    void tabAndDeleteKeys()
    {
        QFETCH(int, objects);
        QFETCH(int, current);
        QFETCH(int, next);
        WorkspaceSetup& s = *m_setup;
        for (int i = 0; i < objects; ++i)
            s.addBox(-40.0f + 40.0f * float(i), 0);
        s.open();
        s.ws->activateWindow();
        // A window that isn't active can't give its view keyboard focus, so this wait comes before
        // the click.
        QVERIFY(QTest::qWaitForWindowActive(s.ws.get()));
        // A click into an empty corner gives the view focus.
        QTest::mouseClick(s.view(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(s.view()->hasFocus());
        // Set after the click, which could itself change the current object.
        s.view()->setCurrentObject(current < 0 ? nullptr : s.plate->getObject(current));

        QTest::keyClick(s.view(), Qt::Key_Tab);
        // Tab normally moves the focus to the next widget; here it must stay in the view, or the
        // Delete key below would go elsewhere.
        QVERIFY(s.view()->hasFocus());
        QCOMPARE(s.view()->getCurrentObject(), next < 0 ? nullptr : s.plate->getObject(next));

        QTest::keyClick(s.view(), Qt::Key_Delete);
        // On the empty plate 0 - 1 would give -1, so the expected count is held at 0.
        QCOMPARE(s.plate->getObjectCount(), qMax(0, objects - 1));
    }

    void contextMenu_data()
    {
        QTest::addColumn<int>("objects");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("merge");
        QTest::addColumn<bool>("unmerge");
        QTest::addColumn<QStringList>("texts");
        const QStringList object{"Scale", "rotation", "Multiply", "Split", "Delete"};
        const QStringList plate{"Clear platform", "Arrange models"};
        QTest::newRow("empty plate") << 0 << false << false << false << QStringList();
        // Over empty space the two plate commands come in the opposite order from the end of the
        // object menu.
        QTest::newRow("empty space") << 2 << false << false << false << QStringList{"Arrange models", "Clear platform"};
        QTest::newRow("object") << 2 << true << false << false << object + plate;
        QTest::newRow("object, merge") << 2 << true << true << false << object + QStringList{"Merge"} + plate;
        QTest::newRow("object, both") << 2 << true << true << true << object + QStringList{"Merge", "Unmerge"} + plate;
    }

    void contextMenu()
    {
        QFETCH(int, objects);
        QFETCH(bool, full);
        QFETCH(bool, merge);
        QFETCH(bool, unmerge);
        QFETCH(QStringList, texts);
        WorkspaceSetup& s = *m_setup;
        for (int i = 0; i < objects; ++i)
            s.addBox(-40.0f + 40.0f * float(i), 0);
        s.open();
        ToolsWorkspace& ws = *s.ws;
        const QPoint point = s.view()->mapToGlobal(QPoint(50, 50));
        // Taken before the call and compared afterwards, so a menu left behind as a child of the
        // workspace would show up as an extra entry.
        const QList<QMenu*> menus = ws.findChildren<QMenu*>();
        QCOMPARE(menuTexts([&] { ws.showContextMenu(point, full, merge, unmerge); }), texts);
        QCOMPARE(ws.findChildren<QMenu*>(), menus);
        // The actions stay the workspace's.
        QCOMPARE(ws.probe().mergeAction()->parent(), &ws);
        QVERIFY(ws.probe().arrangeAction()->isEnabled());
    }

    void currentObjectTracking_data()
    {
        QTest::addColumn<int>("objects");
        QTest::addColumn<QString>("label");
        QTest::newRow("one") << 1 << "box0.stl\n";
        QTest::newRow("two") << 2 << "\n";
    }

    void currentObjectTracking()
    {
        QFETCH(int, objects);
        QFETCH(QString, label);
        WorkspaceSetup& s = *m_setup;
        // Names carry a directory so that the label check proves it is cut off: "/models/box0.stl"
        // is shown as "box0.stl" and a line break.
        for (int i = 0; i < objects; ++i)
            s.addBox(-40.0f + 40.0f * float(i), 0)->m_sName = QString("/models/box%1.stl").arg(i);
        s.open();
        ToolsWorkspace& ws = *s.ws;
        s.view()->setCurrentObject(s.plate->getObject(0));
        for (QAction* action : ws.toolActionsOfObject())
            QVERIFY(action->isEnabled());
        QCOMPARE(ws.probe().fileNameLabel()->text(), "box0.stl\n");

        // Reports that no object is current. With one box on the plate the label still names it;
        // with two it holds only the line break.
        ws.modelIndexChanged(-1);
        // Fixes the size of the list as well, so the loop below can't pass by running over an
        // empty one.
        QCOMPARE(ws.toolActionsOfObject().size(), 11);
        for (QAction* action : ws.toolActionsOfObject())
            QVERIFY(!action->isEnabled());
        for (QAction* untouched : {ws.probe().mergeAction(), ws.probe().unmergeAction(), ws.probe().settingsAction()})
            QVERIFY(untouched->isEnabled());
        QCOMPARE(ws.probe().fileNameLabel()->text(), label);
    }

    void scalePopupSizes()
    {
        WorkspaceSetup& s = *m_setup;
        // Sides of 12, 24 and 36 with the X factor 2 set below give 12 * 2 = 24, 24 and 36 mm.
        CPrintableObject* box = makeBoxObject({0, 0, 0}, {12, 24, 36});
        s.plate->addObject(box, true);
        box->setScale(2, 1, 1, true);
        s.open();
        ToolsWorkspace& ws = *s.ws;
        // With uniform scaling off, a factor for one axis isn't carried over to the others. Done
        // before the spy exists, so it can't add to the count.
        ws.probe().scaleForm()->findChild<QCheckBox*>("checkBoxUniformScale")->setChecked(false);
        QSignalSpy edits(ws.probe().scaleForm(), &scaleModelForm::SetValue);
        s.view()->setCurrentObject(box);
        auto mm = [&](const char* name) { return ws.probe().scaleForm()->findChild<QDoubleSpinBox*>(name)->value(); };
        QCOMPARE(mm("doubleSpinBoxXmm"), 24.0);
        QCOMPARE(mm("doubleSpinBoxYmm"), 24.0);
        QCOMPARE(mm("doubleSpinBoxZmm"), 36.0);
        QCOMPARE(ws.probe().scaleForm()->findChild<QDoubleSpinBox*>("doubleSpinBoxX")->value(), 2.0);
        // Filling the boxes for a new current object must not be reported as an edit.
        QCOMPARE(edits.count(), 0);
    }

private:
    // Holds everything a test builds; resetting it destroys the workspace first, then the undo
    // stack, then the plate.
    std::unique_ptr<WorkspaceSetup> m_setup;
};

QTEST_MAIN(tst_workspacetools)
#include "tst_workspacetools.moc"
