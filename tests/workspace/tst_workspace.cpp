/*
 * Checks a glWidgetContainer as built and shown: its actions and bars, where its pop-ups are
 * placed, and that deleting it takes its parts along. ProbeWorkspace reaches the parts through a
 * WorkspaceProbe and remembers the pop-up offset of the moment of construction. The tests that
 * only look share one workspace, while those that show, resize or destroy one build their own.
 * Saved rectangles and the pop-up delay are global state, so init() sets them back before each
 * test, and a test that needs other values sets them before it builds its workspace.
 */
#include "WorkspaceProbe.h"
#include "app/CGlobalSettings.h"
#include "dialogs/CStartEndGCodeForm.h"
#include "eventWait.h"
#include "guiTestHelpers.h"
#include "popups/CMultiplyForm.h"
#include "popups/CSupportForm.h"
#include "popups/rotateModelForm.h"
#include "popups/scaleModelForm.h"
#include "popups/translateModelForm.h"
#include "settingsforms/CSettingsDualForm.h"
#include "settingsforms/CSettingsForm2.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

namespace {

// The workspace with its parts in reach of the tests through its probe.
class ProbeWorkspace : public glWidgetContainer
{
public:
    ProbeWorkspace() : glWidgetContainer(nullptr), constructionOffset(probe().widestSideToolBar()) {}

    WorkspaceProbe probe() { return WorkspaceProbe(this); }
    // The six anchored pop-ups and the two settings pop-ups, which a resize of the workspace
    // leaves where they are.
    QList<CPopupFormBase*> popups()
    {
        return {probe().rotateForm(),   probe().translateForm(),    probe().scaleForm(),    probe().supportForm(),
                probe().settingsForm(), probe().settingsDualForm(), probe().startEndForm(), probe().multiplyForm()};
    }
    // The six pop-ups that follow their bars, with their anchor and fraction.
    struct Anchored
    {
        // The pop-up sits numerator/denominator of the way down the bar's height, on the line that
        // anchoredPosition() works out.
        CPopupFormBase* popup;
        QToolBar* bar;
        int numerator;
        int denominator;
    };
    QList<Anchored> anchoredPopups()
    {
        // The numerator is the index of the pop-up's action on its bar, counting the label as 0,
        // and the denominator is the number of entries without the hidden slider. On the tools bar
        // Scale is 1, rotation 2, Multiply 3 and Support 5 of 7; Start/End G-Code is 2 of 3 on the
        // settings bar. Translation has no entry on the bar and shares Scale's place. Adding or
        // moving a bar entry therefore changes these fractions.
        return {
            {probe().rotateForm(), probe().toolsBar(), 2, 7},      {probe().translateForm(), probe().toolsBar(), 1, 7},
            {probe().scaleForm(), probe().toolsBar(), 1, 7},       {probe().supportForm(), probe().toolsBar(), 5, 7},
            {probe().startEndForm(), probe().settingsBar(), 2, 3}, {probe().multiplyForm(), probe().toolsBar(), 3, 7}};
    }

    // The widest side bar as measured before the workspace is first shown. Pop-ups are placed by
    // this value until the delay has passed, then by the width measured after layout.
    const int constructionOffset;
};

// Where a pop-up anchored to bar at numerator/denominator sits for the offset.
QPoint anchoredPosition(const QWidget* workspace, const QToolBar* bar, int numerator, int denominator, int offset)
{
    // This is the right edge of a bar centred in a column as wide as the offset. With an offset of
    // 100 and a bar of 80 it gives 100 - 20 / 2 = 90.
    const int dx = offset - (offset - bar->width()) / 2;
    // The fraction is cut to a whole pixel before 2 is added: 2/7 of a bar 700 high gives 200 + 2
    // = 202. The tests compare positions exactly, so the rounding matters.
    const int dy = static_cast<int>(double(bar->height()) / denominator * numerator) + 2;
    // Pop-ups are windows with positions in screen coordinates, so the bar's place in the
    // workspace has to be mapped.
    return workspace->mapToGlobal(bar->pos()) + QPoint(dx, dy);
}

// The text of each entry of a bar: "|" for a separator, a label's or a
// button's text for a widget.
QStringList barEntries(const QToolBar* bar)
{
    // Only a QWidgetAction has a default widget, so each cast to a widget type is tried behind
    // that check. A widget of another kind falls through to the action's own text.
    QStringList entries;
    for (QAction* action : bar->actions()) {
        auto* widgetAction = qobject_cast<QWidgetAction*>(action);
        if (action->isSeparator())
            entries << "|";
        else if (auto* label = widgetAction ? qobject_cast<QLabel*>(widgetAction->defaultWidget()) : nullptr)
            entries << "label " + label->text();
        else if (auto* button = widgetAction ? qobject_cast<QToolButton*>(widgetAction->defaultWidget()) : nullptr)
            entries << "button " + button->text();
        else if (widgetAction && qobject_cast<QSlider*>(widgetAction->defaultWidget()))
            entries << "slider";
        else
            entries << action->text();
    }
    return entries;
}

QLabel* barLabel(const QToolBar* bar)
{
    // The bar must have at least one action, and its first entry must be the label: for another
    // widget the result is null, and the callers use it unchecked.
    return qobject_cast<QLabel*>(bar->widgetForAction(bar->actions().first()));
}

QAction* actionNamed(const QWidget* workspace, const QString& text)
{
    // Direct children only, so an action of the same text inside a child widget is not taken by
    // mistake. The match is exact, and the first one wins.
    const QList<QAction*> actions = workspace->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    for (QAction* action : actions)
        if (action->text() == text)
            return action;
    return nullptr;
}

bool sameIcon(const QIcon& icon, const QString& path)
{
    // Both icons are rendered at the same size and compared pixel by pixel. The null check keeps a
    // wrong path from matching an action without an icon, since two null images are equal.
    const QPixmap expected = QIcon(path).pixmap(24, 24);
    return !expected.isNull() && icon.pixmap(24, 24).toImage() == expected.toImage();
}

} // namespace

class tst_workspace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void actions_data();
    void actions();
    void barOrder();
    void labelsAndColourButtons();
    void savedRectangles_data();
    void savedRectangles();
    void resizeMovesToolPopups();
    void offsetTakesWidestBarAfterDelay();
    void destroyedWithEveryPopupShown();

private:
    std::unique_ptr<ConnectWarningGuard> m_guard;
    // For the tests that only look.
    std::unique_ptr<ProbeWorkspace> m_workspace;
};

void tst_workspace::initTestCase()
{
    // Registers the resources explicitly, because the linker can drop those of a static library.
    // The macro must not be used inside a namespace.
    Q_INIT_RESOURCE(pictures);
    // init() has not run yet, so m_guard does not cover the construction of the shared workspace;
    // this local guard does. For the same reason that workspace is built before the first reset of
    // the rectangles and the delay.
    ConnectWarningGuard guard;
    m_workspace = std::make_unique<ProbeWorkspace>();
}

void tst_workspace::cleanupTestCase()
{
    m_workspace.reset();
}

void tst_workspace::init()
{
    m_guard = std::make_unique<ConnectWarningGuard>();
    // Undoes what savedRectangles() stored. A left edge of 0 means the pop-up is centred, so later
    // workspaces start from that known placement.
    for (int i = 0; i < CGlobalSettings::kFormCount; ++i)
        CGlobalSettings::setFormRect(CGlobalSettings::FormIndex(i), QRect(0, 0, 1, 1));
    // Short enough for offsetTakesWidestBarAfterDelay() to wait out; resizeMovesToolPopups()
    // raises it.
    glWidgetContainer::s_iPopupsPosDelay = 500;
}

void tst_workspace::cleanup()
{
    m_guard.reset();
}

void tst_workspace::actions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("checkable");
    // A key of the owners map in actions(), or empty for an action on no bar or menu.
    QTest::addColumn<QString>("bar");

    const QString images = ":/new/prefix/Images/";
    // The text also names the row. An empty icon stays empty instead of becoming the bare folder
    // path, which tells actions() to expect a null icon.
    auto row = [&](const QString& text, const QString& toolTip, const QString& icon, bool checkable,
                   const QString& bar) {
        QTest::newRow(qPrintable(text)) << text << toolTip << (icon.isEmpty() ? icon : images + icon) << checkable
                                        << bar;
    };
    row("Settings", "Settings", "settings.png", true, "Settings");
    row("Start/End G-Code", "Start/End G-Code", "startendgcode.png", true, "Settings");
    row("Translation", "Translation", "translation.png", true, "");
    row("Scale", "Scale", "scale.png", true, "Tools");
    row("rotation", "rotation", "rotation.png", true, "Tools");
    row("90<sup>0</sup> x", "90<sup>0</sup> x", "rotation_90X.png", false, "");
    row("90<sup>0</sup> y", "90<sup>0</sup> y", "rotation_90Y.png", false, "");
    row("90<sup>0</sup> z", "90<sup>0</sup> z", "rotation_90Z.png", false, "");
    row("Multiply", "Multiply", "mul.png", false, "Tools");
    row("Split", "Split", "div.png", false, "Tools");
    row("Support", "Support", "support.png", true, "Tools");
    row("Delete", "Delete selected model", "delete.png", false, "Tools");
    row("Clear platform", "Clear platform", "clear.png", false, "");
    row("Arrange models", "Arrange models on the table", "", false, "");
    row("Merge", "Merge", "", false, "");
    row("Unmerge", "Unmerge", "", false, "");
    row("Isometric view", "Isometric view", "isometricview.png", false, "camera");
    row("Behind view", "Behind view", "behindview.png", false, "camera");
    row("Zoom", "Zoom", "zoom_rect.png", true, "camera");
    row("Normal", "Normal", "modeview.png", false, "view mode");
    row("X-Ray", "X-Ray", "x-ray.png", false, "view mode");
    row("Layers", "Layers", "layer.png", false, "view mode");
}

void tst_workspace::actions()
{
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, icon);
    QFETCH(bool, checkable);
    QFETCH(QString, bar);
    ProbeWorkspace& workspace = *m_workspace;

    QAction* action = actionNamed(&workspace, text);
    QVERIFY(action);
    QCOMPARE(action->toolTip(), toolTip);
    QCOMPARE(action->isCheckable(), checkable);
    if (icon.isEmpty())
        QVERIFY(action->icon().isNull());
    else
        QVERIFY(sameIcon(action->icon(), icon));

    const QMap<QString, QWidget*> owners{{"Settings", workspace.probe().settingsBar()},
                                         {"Tools", workspace.probe().toolsBar()},
                                         {"camera", workspace.probe().cameraBar()},
                                         {"view mode", workspace.probe().viewModeMenu()}};
    // A bar name missing from the map gives a null pointer here, so a misspelt row fails instead
    // of passing.
    const QList<QWidget*> expected = bar.isEmpty() ? QList<QWidget*>() : QList<QWidget*>{owners[bar]};
    QList<QWidget*> holders; // leaving out the buttons that the bars made for it
    for (QWidget* widget : action->associatedWidgets())
        if (qobject_cast<QToolBar*>(widget) || qobject_cast<QMenu*>(widget))
            holders << widget;
    // Comparing whole lists also fails an action that sits on a second bar or menu.
    QCOMPARE(holders, expected);
}

void tst_workspace::barOrder()
{
    ProbeWorkspace& workspace = *m_workspace;

    QCOMPARE(barEntries(workspace.probe().toolsBar()),
             QStringList({"label Tools", "Scale", "rotation", "Multiply", "Split", "Support", "Delete", "slider"}));
    QCOMPARE(barEntries(workspace.probe().settingsBar()),
             QStringList({"label Settings", "Settings", "Start/End G-Code"}));
    // Three leading entries, then ten views each followed by a separator, make 23 entries.
    QStringList camera{"|", "button View mode", "|"};
    for (const char* view : {"Isometric view", "Front view", "Right view", "Left view", "Top view", "Bottom view",
                             "Behind view", "Zoom +", "Zoom -", "Zoom"})
        camera << view << "|";
    QCOMPARE(barEntries(workspace.probe().cameraBar()), camera);

    QStringList tools;
    for (QAction* action : workspace.probe().toolActions())
        tools << action->text();
    // Merge and Unmerge belong to the tool actions though they are not on the tools bar. The ninth
    // action is the slider's, which is compared by pointer below.
    QCOMPARE(tools.mid(0, 8),
             QStringList({"Scale", "rotation", "Multiply", "Split", "Support", "Delete", "Merge", "Unmerge"}));
    QCOMPARE(workspace.probe().toolActions().size(), 9);
    QCOMPARE(workspace.probe().toolActions().last(), workspace.probe().toolsBar()->actions().last());
    QVERIFY(!workspace.probe().toolActions().last()->isVisible());
    // With no parent to delete it, the menu depends on the workspace's own clean-up, which
    // destroyedWithEveryPopupShown() checks.
    QCOMPARE(workspace.probe().viewModeMenu()->parent(), nullptr);
}

void tst_workspace::labelsAndColourButtons()
{
    // Needs a shown workspace: in one that is not shown, isVisible() is false for every child
    // widget, and the checks for hidden buttons and labels would prove nothing.
    ProbeWorkspace workspace;
    workspace.show();
    QVERIFY(waitExposed(&workspace));
    QCOMPARE(workspace.probe().toolsBar()->iconSize(), QSize(24, 24));

    QCOMPARE(barLabel(workspace.probe().settingsBar())->height(), 36);
    QCOMPARE(barLabel(workspace.probe().toolsBar())->height(), 36);
    for (QToolBar* bar : {workspace.probe().modelBar(), workspace.probe().gcodeBar(), workspace.probe().videoBar()})
        QCOMPARE(barLabel(bar)->height(), 24);
    QCOMPARE(barLabel(workspace.probe().modelBar())->alignment(), Qt::AlignCenter);

    for (QPushButton* button : {workspace.probe().colorButtonL(), workspace.probe().colorButtonR()}) {
        QCOMPARE(button->size(), QSize(28, 28));
        QVERIFY(!button->isVisible());
    }
    QVERIFY(!workspace.probe().filamentLabelL()->isVisible());
    QVERIFY(!workspace.probe().filamentLabelR()->isVisible());
}

void tst_workspace::savedRectangles_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QString>("placed");
    QTest::newRow("left 0: centred") << QRect(0, 80, 500, 600) << "centred";
    QTest::newRow("top 0: centred") << QRect(80, 0, 500, 600) << "centred";
    QTest::newRow("width 0: left alone") << QRect(60, 70, 0, 600) << "alone";
    QTest::newRow("height 0: left alone") << QRect(60, 70, 500, 0) << "alone";
    // Above every pop-up's minimum: a smaller one counts as damaged.
    QTest::newRow("full rectangle: applied") << QRect(60, 70, 900, 800) << "applied";
}

void tst_workspace::savedRectangles()
{
    QFETCH(QRect, saved);
    QFETCH(QString, placed);
    // The pop-ups take their saved rectangles while the workspace is built, so these must be
    // stored first.
    for (int i = 0; i < CGlobalSettings::kFormCount; ++i)
        CGlobalSettings::setFormRect(CGlobalSettings::FormIndex(i), saved);
    // Where a new pop-up window sits before anything places it.
    const QPoint constructed = CMultiplyForm(nullptr).pos();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    ProbeWorkspace workspace;

    for (CPopupFormBase* popup : workspace.popups()) {
        const QString name = popup->metaObject()->className();
        // Follows QRect::center(), which halves width - 1 in whole numbers: a pop-up 500 wide on a
        // screen 1920 wide sits at 959 - 249 = 710. The screen is taken to start at 0,0.
        if (placed == "centred")
            QCOMPARE(popup->pos(), QPoint((screen.width() - 1) / 2 - (popup->width() - 1) / 2,
                                          (screen.height() - 1) / 2 - (popup->height() - 1) / 2));
        else if (placed == "alone")
            QVERIFY2(popup->pos() == constructed, qPrintable(name));
        else
            QVERIFY2(popup->geometry() == saved, qPrintable(name));
    }
}

void tst_workspace::resizeMovesToolPopups()
{
    // Keeps the switch to the widest bar's offset from happening during this test, so the
    // construction offset stays in force.
    glWidgetContainer::s_iPopupsPosDelay = 600000;
    ProbeWorkspace workspace;
    workspace.setGeometry(100, 100, 900, 700);
    workspace.show();
    QVERIFY(waitExposed(&workspace));
    for (CPopupFormBase* popup : workspace.popups())
        popup->show();
    const QPoint settingsAt = workspace.probe().settingsForm()->pos();
    const QPoint dualAt = workspace.probe().settingsDualForm()->pos();
    // If the two offsets were equal, the positions below could not show which one was used.
    QVERIFY(workspace.probe().widestSideToolBar() != workspace.constructionOffset);

    workspace.setGeometry(180, 150, 1000, 800);

    // The window system may apply the new geometry late, so size and positions are polled.
    QTRY_COMPARE_WITH_TIMEOUT(workspace.size(), QSize(1000, 800), kEventWaitMs);
    for (const ProbeWorkspace::Anchored& a : workspace.anchoredPopups())
        QTRY_COMPARE_WITH_TIMEOUT(
            a.popup->pos(),
            anchoredPosition(&workspace, a.bar, a.numerator, a.denominator, workspace.constructionOffset),
            kEventWaitMs);
    // A check that does not rest on anchoredPosition(): the pop-up lies right of the workspace's
    // new left edge.
    QVERIFY(workspace.probe().rotateForm()->pos().x() > 180);
    QCOMPARE(workspace.probe().settingsForm()->pos(), settingsAt);
    QCOMPARE(workspace.probe().settingsDualForm()->pos(), dualAt);
}

void tst_workspace::offsetTakesWidestBarAfterDelay()
{
    ProbeWorkspace workspace;
    workspace.show();
    QVERIFY(waitExposed(&workspace));
    const int widest = workspace.probe().widestSideToolBar();
    QVERIFY(widest != workspace.constructionOffset);
    // Asks for a new placement at each poll, so the changed offset shows as soon as it is in
    // force.
    auto placedFor = [&](int offset) {
        emit workspace.UpdatePopupsPos();
        for (const ProbeWorkspace::Anchored& a : workspace.anchoredPopups())
            if (a.popup->pos() != anchoredPosition(&workspace, a.bar, a.numerator, a.denominator, offset))
                return false;
        return true;
    };

    QTRY_VERIFY_WITH_TIMEOUT(placedFor(widest), kEventWaitMs);
    // The casts give both list entries one type, which the range-for needs. These two pop-ups are
    // asked directly and sit a third of the way down the settings bar.
    for (CPopupFormBase* popup : {static_cast<CPopupFormBase*>(workspace.probe().settingsForm()),
                                  static_cast<CPopupFormBase*>(workspace.probe().settingsDualForm())}) {
        popup->updateWindowPos();
        QCOMPARE(popup->pos(), anchoredPosition(&workspace, workspace.probe().settingsBar(), 1, 3, widest));
    }
}

void tst_workspace::destroyedWithEveryPopupShown()
{
    auto* workspace = new ProbeWorkspace;
    workspace->show();
    QVERIFY(waitExposed(workspace));
    // A QPointer turns null when its object is destroyed, so any part that outlives the workspace
    // shows up after the delete.
    QList<QPointer<QObject>> parts{workspace->probe().viewModeMenu(), workspace->getGLWidget()};
    for (CPopupFormBase* popup : workspace->popups()) {
        popup->show();
        parts << popup;
    }

    delete workspace;

    for (const QPointer<QObject>& part : parts)
        QVERIFY(!part);
}

QTEST_MAIN(tst_workspace)
#include "tst_workspace.moc"
