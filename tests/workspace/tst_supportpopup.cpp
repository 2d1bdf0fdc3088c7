/*
 * Drives a support settings pop-up through its public methods, its child widgets and its signals.
 * Tests start from a FilledForm, which loads the shape list, the limits and the starting values,
 * and then attach signal spies, so a spy counts only what the test itself causes. Values set by
 * program are expected to stay silent, while a changed widget or a clicked button must signal.
 * Widgets are found by object name, so the names here must match those given in the form.
 */
#include "popups/CSupportForm.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QtTest>

namespace {

// One number serves the base diameter, the base height and the head height, and the head diameter
// is fixed at 1. For example, record(0, 5, 3, 5) gives 5 for those three, a rod of 3 and a
// distance of 5.
supportSettings record(int shape, double base, double rod, double distance)
{
    supportSettings settings;
    settings.SectionalShape = shape;
    settings.BaseDiameter = base;
    settings.BaseHeight = base;
    settings.HeadDiameter = 1;
    settings.HeadHeight = base;
    settings.RodDiameter = rod;
    settings.DistanceBetweenRod = distance;
    return settings;
}

// A pop-up filled as the profile watcher fills it at start-up.
struct FilledForm
{
    FilledForm() : form(nullptr)
    {
        QStringList shapes{"Circle", "Square", "Triangle"};
        form.fillComboBox(SectionalShapeList, &shapes, 0);
        supportSettings min = record(0, 1, 1, 1);
        supportSettings max = record(0, 10, 10, 10);
        // record() leaves the head diameter at 1, which is also its minimum, so without this line
        // its range would be the single value 1.
        max.HeadDiameter = 10;
        // These are the values a refused setting falls back on: setAllBeyondLimits expects shape 0
        // and rod 3 to survive.
        supportSettings values = record(0, 5, 3, 5);
        form.setDefault(&min, &max, &values);
    }
    // Gives null when no child has this name and type. The tests use the result directly, so the
    // name must exist in the form.
    QDoubleSpinBox* box(const char* name) { return form.findChild<QDoubleSpinBox*>(name); }
    QPushButton* button(const char* name) { return form.findChild<QPushButton*>(name); }
    QComboBox* shapes() { return form.findChild<QComboBox*>("comboBoxSectionalShape"); }
    QList<QPushButton*> operationButtons()
    {
        return {button("pushButtonSupportAll"), button("pushButtonAddRod"), button("pushButtonRemoveAll"),
                button("pushButtonRemoveRod")};
    }
    // True only if all four buttons are in the asked state. With some enabled and some not, both
    // buttonsEnabled(true) and buttonsEnabled(false) return false, so one is not the negation of
    // the other.
    bool buttonsEnabled(bool enabled)
    {
        const QList<QPushButton*> buttons = operationButtons();
        return std::all_of(buttons.begin(), buttons.end(), [&](QPushButton* b) { return b->isEnabled() == enabled; });
    }

    CSupportForm form;
};

} // namespace

class tst_supportpopup : public QObject
{
    Q_OBJECT
private slots:
    void asBuilt();
    void setAllWithinLimits();
    // Qt Test calls this slot first and runs setAllBeyondLimits once for each row it adds.
    void setAllBeyondLimits_data();
    void setAllBeyondLimits();
    void fillComboBox();
    void manualChangesSignalled();
    void rodButtonsExclusive();
    void pendingOperations();
    void supportAllWithNothingPending();
    void removeAllUnchecksRodButtons();
    void closingUnchecksAndStaysVisible();
    void enterInNumberFieldPressesNoButton();
};

void tst_supportpopup::asBuilt()
{
    FilledForm f;

    QCOMPARE(f.form.windowTitle(), QStringLiteral("Support"));
    // The form is not shown in this test, so isVisible() would be false for every child.
    // isHidden() tells which ones were hidden individually.
    QVERIFY(!f.box("doubleSpinBoxRodDiameter")->isHidden());
    QVERIFY(!f.box("doubleSpinBoxDistance")->isHidden());
    for (const char* hidden : {"doubleSpinBoxBaseDiameter", "doubleSpinBoxBaseHeight", "doubleSpinBoxHeadDiameter",
                               "doubleSpinBoxHeadHeight"})
        QVERIFY(f.box(hidden)->isHidden());
    QVERIFY(f.shapes()->isHidden());
    QCOMPARE(f.box("doubleSpinBoxRodDiameter")->minimum(), 1.0);
    QCOMPARE(f.box("doubleSpinBoxRodDiameter")->maximum(), 10.0);
    QCOMPARE(f.box("doubleSpinBoxDistance")->singleStep(), 0.1);
    QVERIFY(f.button("pushButtonAddRod")->isCheckable());
}

void tst_supportpopup::setAllWithinLimits()
{
    FilledForm f;
    QSignalSpy rod(&f.form, &CSupportForm::RodDiameter);
    QSignalSpy shape(&f.form, &CSupportForm::SectionalShape);
    // Every number lies within 1 to 10 and shape 2 is the last index of the three-entry list, so
    // nothing may be refused.
    supportSettings values = record(2, 6, 4.5, 7);
    // Starts as the opposite of the expected result, so the check fails if setAll never writes it.
    bool ok = false;

    f.form.setAll(&values, &ok);

    QVERIFY(ok);
    QCOMPARE(f.form.sectionalShape(), 2);
    QCOMPARE(f.form.rodDiameter(), 4.5);
    QCOMPARE(f.form.distanceBetweenRod(), 7.0);
    QCOMPARE(f.form.baseHeight(), 6.0);
    QCOMPARE(rod.count() + shape.count(), 0);
}

void tst_supportpopup::setAllBeyondLimits_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("rod");
    QTest::addColumn<int>("shownShape");
    QTest::addColumn<double>("shownRod");

    // A refused rod diameter is not clamped: 12 leaves the earlier 3 in place instead of showing
    // the maximum of 10.
    QTest::newRow("rod above its maximum") << 1 << 12.0 << 1 << 3.0;
    QTest::newRow("rod below its minimum") << 1 << 0.5 << 1 << 3.0;
    // The list has indices 0 to 2, so 3 is the first one past its end. The shape stays at its
    // starting 0 while the valid rod of 4 is taken.
    QTest::newRow("shape outside the list") << 3 << 4.0 << 0 << 4.0;
    QTest::newRow("negative shape") << -1 << 4.0 << 0 << 4.0;
}

void tst_supportpopup::setAllBeyondLimits()
{
    QFETCH(int, shape);
    QFETCH(double, rod);
    QFETCH(int, shownShape);
    QFETCH(double, shownRod);
    FilledForm f;
    QSignalSpy rodSignal(&f.form, &CSupportForm::RodDiameter);
    QSignalSpy shapeSignal(&f.form, &CSupportForm::SectionalShape);
    // Base 8 and distance 9 are valid in every row and differ from the starting 5, so they show
    // that one refused field does not stop the others.
    supportSettings values = record(shape, 8, rod, 9);
    bool ok = true;

    f.form.setAll(&values, &ok);

    QVERIFY(!ok);
    QCOMPARE(f.form.sectionalShape(), shownShape);
    QCOMPARE(f.form.rodDiameter(), shownRod);
    QCOMPARE(f.form.distanceBetweenRod(), 9.0); // the rest still applied
    QCOMPARE(f.form.baseDiameter(), 8.0);
    QCOMPARE(rodSignal.count() + shapeSignal.count(), 0);
}

void tst_supportpopup::fillComboBox()
{
    FilledForm f;
    QSignalSpy shape(&f.form, &CSupportForm::SectionalShape);
    QStringList shapes{"A", "B", "C", "D"};
    QStringList other{"X"};

    f.form.fillComboBox(SectionalShapeList, &shapes, 2);
    QCOMPARE(f.shapes()->count(), 4);
    QCOMPARE(f.form.sectionalShape(), 2);

    // Filling a different list must leave the shapes alone; if it replaced them, the count would
    // drop to 1.
    f.form.fillComboBox(SupportTypeList, &other, 0);
    QCOMPARE(f.shapes()->count(), 4);
    QCOMPARE(f.form.sectionalShape(), 2);
    QCOMPARE(shape.count(), 0);

    // Index 3 differs from the current 2, which matters because a combo box reports only a change
    // of index.
    f.shapes()->setCurrentIndex(3); // as the user would
    QCOMPARE(shape.count(), 1);
    QCOMPARE(shape.at(0).at(0).toInt(), 3);
}

void tst_supportpopup::manualChangesSignalled()
{
    FilledForm f;
    QSignalSpy rod(&f.form, &CSupportForm::RodDiameter);
    QSignalSpy distance(&f.form, &CSupportForm::DistanceBetweenRod);
    QSignalSpy head(&f.form, &CSupportForm::HeadHeight);

    // Both new values differ from the starting 3 and 5, since a spin box does not signal when
    // given the value it already holds.
    f.box("doubleSpinBoxRodDiameter")->setValue(2.5);
    f.box("doubleSpinBoxHeadHeight")->setValue(2);

    QCOMPARE(rod.count(), 1);
    QCOMPARE(rod.at(0).at(0).toDouble(), 2.5);
    QCOMPARE(head.count(), 1);
    QCOMPARE(distance.count(), 0);
    // The return value tells whether the number was accepted: 11 exceeds the maximum of 10, while
    // 9 fits.
    QVERIFY(!f.form.setRodDiameter(11));
    QVERIFY(f.form.setRodDiameter(9));
    QCOMPARE(f.form.rodDiameter(), 9.0);
}

void tst_supportpopup::rodButtonsExclusive()
{
    FilledForm f;
    QSignalSpy control(&f.form, &CSupportForm::SupportControlChanged);
    QPushButton* add = f.button("pushButtonAddRod");
    QPushButton* remove = f.button("pushButtonRemoveRod");

    remove->click();
    add->click();
    QVERIFY(add->isChecked());
    QVERIFY(!remove->isChecked());
    add->click();

    // One signal for each click. Switching from remove to add sends only SupportAddRod, with no
    // SupportNoTool in between; that one comes when the checked button is clicked again.
    const QList<SupportControl> expected{SupportRemoveRod, SupportAddRod, SupportNoTool};
    QCOMPARE(control.count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(control.at(i).at(0).value<SupportControl>(), expected.at(i));
}

void tst_supportpopup::pendingOperations()
{
    FilledForm f;
    f.form.countDown(false);
    QVERIFY(f.buttonsEnabled(false));
    // Three operations need three supportAllDone() calls: the buttons stay disabled after the
    // second and come back with the third.
    f.form.m_iPendingOperations = 3;

    f.form.supportAllDone();
    f.form.supportAllDone();
    QVERIFY(f.buttonsEnabled(false));

    f.form.supportAllDone();
    QVERIFY(f.buttonsEnabled(true));
}

void tst_supportpopup::supportAllWithNothingPending()
{
    FilledForm f;
    QSignalSpy control(&f.form, &CSupportForm::SupportControlChanged);
    f.button("pushButtonAddRod")->click();

    // Sends the second signal; the first came from checking the rod button. Unchecking that button
    // adds none.
    f.button("pushButtonSupportAll")->click();

    QCOMPARE(control.count(), 2);
    QCOMPARE(control.at(1).at(0).value<SupportControl>(), SupportAllOverhangs);
    QVERIFY(f.buttonsEnabled(false));
    QVERIFY(!f.button("pushButtonAddRod")->isChecked());

    // The pending count was never set here, and a single call must still enable the buttons again.
    f.form.supportAllDone();
    QVERIFY(f.buttonsEnabled(true));
}

void tst_supportpopup::removeAllUnchecksRodButtons()
{
    FilledForm f;
    QSignalSpy control(&f.form, &CSupportForm::SupportControlChanged);
    f.button("pushButtonRemoveRod")->click();

    f.button("pushButtonRemoveAll")->click();

    QCOMPARE(control.count(), 2);
    QCOMPARE(control.at(1).at(0).value<SupportControl>(), SupportRemoveAll);
    QVERIFY(!f.button("pushButtonRemoveRod")->isChecked());
    // Unlike supporting all, removing all leaves the buttons usable without waiting for a
    // completion call.
    QVERIFY(f.buttonsEnabled(true));
}

void tst_supportpopup::closingUnchecksAndStaysVisible()
{
    FilledForm f;
    QSignalSpy close(&f.form, &CSupportForm::CloseForm);
    QSignalSpy control(&f.form, &CSupportForm::SupportControlChanged);
    static_cast<CPopupFormBase&>(f.form).show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    f.button("pushButtonAddRod")->click();

    // Escape must only emit CloseForm and uncheck the rod button; the form does not hide itself.
    QTest::keyClick(&f.form, Qt::Key_Escape);

    QCOMPARE(close.count(), 1);
    QVERIFY(!f.button("pushButtonAddRod")->isChecked());
    QCOMPARE(control.count(), 1); // unchecking by program signals nothing
    QVERIFY(f.form.isVisible());
}

void tst_supportpopup::enterInNumberFieldPressesNoButton()
{
    FilledForm f;
    QSignalSpy control(&f.form, &CSupportForm::SupportControlChanged);
    static_cast<CPopupFormBase&>(f.form).show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    QDoubleSpinBox* rod = f.box("doubleSpinBoxRodDiameter");
    rod->setFocus();

    // Selecting first makes the typed 4 replace the old number instead of being inserted into it.
    rod->selectAll();
    QTest::keyClicks(rod, "4");
    QTest::keyClick(rod, Qt::Key_Return);

    QCOMPARE(f.form.rodDiameter(), 4.0);
    QCOMPARE(control.count(), 0);
    // A pressed support-all button would have disabled the four buttons, so this backs up the
    // empty signal count.
    QVERIFY(f.buttonsEnabled(true));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_supportpopup)
#include "tst_supportpopup.moc"
