/*
 * Checks the two-extruder settings form first bare, then as a pop-up working on live profile
 * records. For a pop-up test, init builds a fresh data folder, workspace and pop-up, and cleanup
 * drops them. Most such tests load a built-in preset into a liveSettings, hand it over with show,
 * work the child widgets by object name and read the same liveSettings after "Print", so that
 * record has to outlive the clicks. Index 0 is the left extruder and 1 the right. Several checks
 * live in the fixture, and the slots here run them with this form's label names and rows.
 */
#include "profiles/CProfile.h"
#include "profiles/CProfileWatcher.h"
#include "settingsPopupFixture.h"
#include "settingsforms/CSettingsDualForm.h"
#include "ui_SettingsFormDual.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

// One field of one extruder's records.
using FieldAccess = std::function<double&(liveSettings&, int)>;
// Lets a FieldAccess travel through a QVariant, which is how QTest::addColumn and QFETCH carry a
// row's values.
Q_DECLARE_METATYPE(FieldAccess)

// The two-extruder quick settings: the form, then the pop-up over a data
// folder with the first-start profile files and three saved settings.
class tst_settingsdualform : public settingsPopupFixture<CSettingsDualForm, 2>
{
    Q_OBJECT
private slots:
    // Qt Test finds these by name: initTestCase runs once at the start, init and cleanup around
    // each test function and, for tests with data, around each row.
    void initTestCase();
    void init();
    void cleanup();

    void formStartState();
    void formRadioGroups();
    void formPointUnderCommaLocale();
    void languageChangeKeepsState();

    void showingsLogNoWarningsNorDoubleConnections();
    // A slot ending in _data fills the rows for the test of the same name, so the two have to be
    // renamed together.
    void groupStoresAndShows_data();
    void groupStoresAndShows();
    void commitTable();
    void filamentSwitch();
    void fanMirroring();
    void otherSideEditShowsCustomSettings();
    void untickMovesGroupsToTheExtruderOn_data();
    void untickMovesGroupsToTheExtruderOn();
    void acceptedIsOneUndoStepCancelNone();
    void showingEndsReleaseRecords();
    void refreshKeepsTypedLayerHeight();
    void touchingBuildplateEntryMatches();
    void keyboardFanStepReachesTheCommittedSlider();
    void topBottomLabelAfterShowing();
    void pickedPresetStoresItsTopBottom_data();
    void pickedPresetStoresItsTopBottom();

private:
    // Every group's radio button for extruder (0 left, 1 right) is checked.
    bool groupsShow(int extruder) const;
};

void tst_settingsdualform::initTestCase()
{
    // Registers the picture resources before a form is built. In a run under the comma locale,
    // setUp then skips the tests other than formPointUnderCommaLocale.
    startTestCase();
}

void tst_settingsdualform::init()
{
    // Each edit is applied to a copy of preset 1. Zeta thus differs from that preset just in the
    // right extruder's travel speed, a value the pop-up shows only after its speed group is
    // switched to the right.
    setUp({{QStringLiteral("Zeta"), [](liveSettings& l) { l.advanced[1].TravelSpeed = 140; }},
           {QStringLiteral("Alpha"),
            [](liveSettings& l) {
                // Alpha touches one extruder record, the shared support record and the start
                // G-code, so acceptedIsOneUndoStepCancelNone can follow all three through accept
                // and undo. The rod diameter is raised relative to the preset, which keeps it
                // different whatever the preset holds.
                l.advanced[1].InfillSpeed = 61;
                l.support.RodDiameter += 1;
                l.start = QStringList{"ALPHA START\n", "ALPHA START 2\n"};
            }},
           {QStringLiteral("Touch"),
            [](liveSettings& l) {
                // The stored support type 2 is what the pop-up shows as entry 1 of
                // comboBoxSupportType; touchingBuildplateEntryMatches relies on that pair of
                // numbers.
                l.base[0].supportType = 2;
                l.base[1].supportType = 2;
            }}},
          true);
}

void tst_settingsdualform::cleanup()
{
    // The workspace goes before the data folder, so what the workspace owns is gone by the time
    // the folder is.
    tearDown();
}

bool tst_settingsdualform::groupsShow(int extruder) const
{
    const char* const suffix = extruder == 0 ? "L" : "R";
    // Button names are put together from group and side: "Infill" and "R" give radioButtonInfillR.
    // The ooze pair counts too although the pop-up hides it, since a hidden button still has a
    // checked state.
    for (const char* group : {"Infill", "InfillAd", "Speed", "Retraction", "Ooze", "PrintCooling"}) {
        if (!child<QRadioButton>(qPrintable(QStringLiteral("radioButton%1%2").arg(group, suffix)))->isChecked())
            return false;
    }
    // The cooling caption has to agree with the buttons. The blank before the letter matches both
    // the form's first caption, "Fan speed  L: ", and the later "Fan speed R: ".
    return child<QLabel>("label_18")->text().contains(QStringLiteral(" %1: ").arg(suffix));
}

// ---- the form

void tst_settingsdualform::formStartState()
{
    QWidget named;
    // setupUi gives its own object name just to a widget that has none, so a name set beforehand
    // has to survive. The unnamed widget further down shows the other case.
    named.setObjectName("mine");
    Ui::SettingsFormDual namedUi;
    namedUi.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("mine"));

    QWidget w;
    Ui::SettingsFormDual ui;
    ui.setupUi(&w);
    QCOMPARE(w.objectName(), QStringLiteral("SettingsFormDual"));
    QCOMPARE(w.size(), QSize(697, 763));
    QCOMPARE(w.windowTitle(), QStringLiteral("SettingsForm"));
    QCOMPARE(w.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(ui.stackedWidget->currentIndex(), 0);

    // A spin box keeps its value inside its range, so a minimum of 0.1 lifts the initial 0 to 0.1.
    // Boxes with such a minimum are listed here and in hundredths; one in neither list is expected
    // to start at 0.
    const QStringList tenths = {"doubleSpinBoxLayerThickness", "doubleSpinBoxInicialLayerThickness",
                                "doubleSpinBoxShellThickness", "doubleSpinBoxNozzleSize"};
    const QStringList hundredths = {"doubleSpinBoxAdaptiveLayerHigherResolution",
                                    "doubleSpinBoxAdaptiveLayerLowerResolution"};
    // The search covers all double spin boxes in the form, so a box added with a minimum above 0
    // fails here until its name is in one of the lists.
    for (QDoubleSpinBox* box : w.findChildren<QDoubleSpinBox*>()) {
        const double start = tenths.contains(box->objectName())       ? 0.1
                             : hundredths.contains(box->objectName()) ? 0.01
                                                                      : 0;
        QVERIFY2(box->value() == start && box->minimum() == start, qPrintable(box->objectName()));
    }
    for (QSpinBox* box : w.findChildren<QSpinBox*>())
        QVERIFY2(box->value() == 0, qPrintable(box->objectName()));
    for (QSlider* slider : w.findChildren<QSlider*>())
        QVERIFY2(slider->value() == 0, qPrintable(slider->objectName()));
    for (QLabel* readOut : {ui.labelFanSpeedL, ui.labelFanSpeedR, ui.labelFanSpeed_2})
        QCOMPARE(readOut->text(), QStringLiteral("0%"));

    // Number formats before the pop-up sets its ranges.
    const QList<QPair<QDoubleSpinBox*, int>> decimals = {{ui.doubleSpinBoxHeatbed, 1},
                                                         {ui.doubleSpinBoxTemperatureL, 1},
                                                         {ui.doubleSpinBoxTemperatureR, 1},
                                                         {ui.doubleSpinBoxRetractionDistance, 1},
                                                         {ui.doubleSpinBoxBottomTopThickness, 0},
                                                         {ui.doubleSpinBoxAdaptiveLayerHeightThreshold, 0},
                                                         {ui.doubleSpinBoxPrimeTowerSize, 0},
                                                         {ui.doubleSpinBoxPrimeTowerXpos, 0},
                                                         {ui.doubleSpinBoxPrimeTowerYpos, 0}};
    // A box rounds its value to its decimals. With 0 decimals the top/bottom box holds whole
    // numbers, which suits the layer count the pop-up keeps in it: commitTable sets 3 there and
    // gets 0.75 mm stored.
    for (const auto& d : decimals)
        QVERIFY2(d.first->decimals() == d.second, qPrintable(d.first->objectName()));

    const QList<QPair<QLabel*, QString>> captions = {
        {ui.label_18, "Fan speed  L: "},
        {ui.label_29, "Filament L"},
        {ui.label_33, "Filament R"},
        {ui.label_43, "(mm)"},
        {ui.label_42, "Threshold"},
        {ui.label_54, "Higher Resolution (mm)"},
        {ui.label_52, "Adaptive Layers"},
        {ui.label_51, "Prime Tower"},
        {ui.label_45, "Top/Bottom layer speed (mm/s)"},
        {ui.label_48, "Retractation"},
        {ui.labelNozTemperature_2, QString::fromUtf8("Printing temp. (°C)")}};
    // Texts are compared character by character, including the two blanks in the fan caption.
    for (const auto& caption : captions)
        QCOMPARE(caption.first->text(), caption.second);
    QVERIFY(ui.label_29->font().bold() && ui.label_29->font().pointSize() == 10);
    QVERIFY(ui.label_12->font().bold() && ui.label_12->font().pointSize() == 12);
    QCOMPARE(ui.radioButtonOozeR->text(), QStringLiteral("Filament R"));
}

void tst_settingsdualform::formRadioGroups()
{
    QWidget w;
    Ui::SettingsFormDual ui;
    ui.setupUi(&w);
    const QList<QPair<QRadioButton*, QRadioButton*>> pairs = {
        {ui.radioButtonInfillL, ui.radioButtonInfillR},
        {ui.radioButtonSpeedL, ui.radioButtonSpeedR},
        {ui.radioButtonRetractionL, ui.radioButtonRetractionR},
        {ui.radioButtonInfillAdL, ui.radioButtonInfillAdR},
        {ui.radioButtonOozeL, ui.radioButtonOozeR},
        {ui.radioButtonPrintCoolingL, ui.radioButtonPrintCoolingR}};
    // Collects the distinct groups: a size of 6 at the end proves that no two pairs share one.
    QSet<QButtonGroup*> groups;
    for (const auto& pair : pairs) {
        QButtonGroup* group = pair.first->group();
        QVERIFY(group && group == pair.second->group());
        QVERIFY(group->exclusive());
        // With the form as parent, the groups are destroyed together with it.
        QCOMPARE(group->parent(), &w);
        QCOMPARE(group->buttons().size(), 2);
        QVERIFY(!pair.first->isChecked() && !pair.second->isChecked());
        groups.insert(group);
    }
    QCOMPARE(groups.size(), 6);
    // Checking the right speed button has to clear the left one, and the other five pairs have to
    // stay unchecked. Radio buttons under one parent would exclude one another across pairs if
    // they had no groups of their own.
    pairs[1].first->setChecked(true);
    pairs[1].second->setChecked(true);
    QVERIFY(!pairs[1].first->isChecked());
    for (const auto& pair : pairs) {
        if (pair != pairs[1])
            QVERIFY(!pair.first->isChecked() && !pair.second->isChecked());
    }
}

// setUp compares the current test's name with this one as a string, so renaming the slot there or
// here alone would skip it in the comma-locale run.
void tst_settingsdualform::formPointUnderCommaLocale()
{
    checkFormDecimalPoint<Ui::SettingsFormDual>();
}

void tst_settingsdualform::languageChangeKeepsState()
{
    liveSettings live;
    loadPreset(live, 0);
    show(live);
    auto* materials = child<QComboBox>("comboBoxFilamentTypeR");
    // Setting translated texts again can refill a combo box and lose its selection, so count and
    // index are taken before the event and compared after it.
    const int items = materials->count();
    const int material = materials->currentIndex();
    child<QDoubleSpinBox>("doubleSpinBoxTemperatureR")->setValue(222);
    child<QCheckBox>("checkBoxRaft")->setChecked(true);
    // Moves to the second page, so the event arrives while neither the page nor the cooling group
    // is in its start state.
    child<QPushButton>("pushButtonSettings")->click();
    child<QRadioButton>("radioButtonPrintCoolingR")->click();

    QEvent change(QEvent::LanguageChange);
    // sendEvent returns after the event has been handled, so the checks can follow without running
    // an event loop.
    QApplication::sendEvent(m_popup, &change);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBoxTemperatureR")->value(), 222.0);
    QVERIFY(child<QCheckBox>("checkBoxRaft")->isChecked());
    QVERIFY(child<QRadioButton>("radioButtonPrintCoolingR")->isChecked());
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(materials->count(), items);
    QCOMPARE(materials->currentIndex(), material);
    // The tool buttons carry no caption, and setting the texts again must not give them one.
    for (QToolButton* button : m_popup->findChildren<QToolButton*>(QRegularExpression("^toolButton")))
        QVERIFY(button->text().isEmpty());
    // The cooling caption keeps naming the extruder the group shows.
    QCOMPARE(child<QLabel>("label_18")->text(), QStringLiteral("Fan speed R: "));
}

// ---- the pop-up

void tst_settingsdualform::showingsLogNoWarningsNorDoubleConnections()
{
    // Declared before the workspace and so destroyed after it, which keeps the guard in place from
    // the pop-up's construction to the end of the workspace.
    PopupWarningGuard guard;
    QWidget workspace;
    // A pop-up of its own is needed because init built m_popup before the guard existed.
    auto* popup = new CSettingsDualForm(true, true, &workspace);
    for (int i = 0; i < 3; ++i) {
        liveSettings live;
        loadPreset(live, i);
        // Presets 0, 1 and 2 are shown with the heated bed off, on and off again, so the one
        // pop-up goes through a change in both directions.
        popup->setHeatedBed(i == 1);
        profileLoaderStruct left = live.bundle(0);
        profileLoaderStruct right = live.bundle(1);
        popup->setSettings(QStringLiteral("@$@$%_0"), &left, &right);
        // Has to be queued before exec, which blocks: the timer fires inside the dialog's own
        // event loop and ends it.
        QTimer::singleShot(0, popup, [popup] { popup->reject(); });
        QCOMPARE(popup->exec(), int(QDialog::Rejected));
    }
    // A doubled connection would switch the page twice.
    auto* switchButton = popup->findChild<QPushButton*>("pushButtonSettings");
    switchButton->click();
    QCOMPARE(popup->findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(switchButton->text(), QStringLiteral("Normal settings"));
    QCOMPARE(popup->palette().color(QPalette::Window), QColor(241, 241, 241));
}

void tst_settingsdualform::groupStoresAndShows_data()
{
    using Field = FieldAccess;
    // group completes the button names, as in radioButtonSpeedL and radioButtonSpeedR. control is
    // the one spin box that the two extruders take turns in.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Field>("field");
    // The accessor returns a reference, so the same row can set the field before the showing and
    // read it afterwards.
    QTest::newRow("speed") << "Speed"
                           << "spinBoxTravelSpeed"
                           << Field([](liveSettings& l, int e) -> double& { return l.advanced[e].TravelSpeed; });
    QTest::newRow("retraction") << "Retraction"
                                << "spinBoxRetractionSpeed" << Field([](liveSettings& l, int e) -> double& {
                                       return l.advanced[e].RetractionSpeed;
                                   });
    QTest::newRow("cooling") << "PrintCooling"
                             << "spinBoxMinimalCoolingTime"
                             << Field([](liveSettings& l, int e) -> double& { return l.advanced[e].MinimalLayerTime; });
    QTest::newRow("infill") << "Infill"
                            << "spinBoxInfil"
                            << Field([](liveSettings& l, int e) -> double& { return l.base[e].FillDensity; });
}

void tst_settingsdualform::groupStoresAndShows()
{
    using Field = FieldAccess;
    QFETCH(QString, group);
    QFETCH(QString, control);
    QFETCH(Field, field);
    liveSettings live;
    loadPreset(live, 0);
    // Two different start values tell from the box alone which extruder it shows.
    field(live, 0) = 20;
    field(live, 1) = 30;
    show(live);
    auto* box = child<QSpinBox>(qPrintable(control));
    QCOMPARE(box->value(), 20);
    child<QRadioButton>(qPrintable("radioButton" + group + "R"))->click();
    QCOMPARE(box->value(), 30);
    box->setValue(33);
    child<QRadioButton>(qPrintable("radioButton" + group + "L"))->click();
    QCOMPARE(field(live, 1), 33.0); // stored when the group left the right extruder
    QCOMPARE(box->value(), 20);
    // This edit is followed by no group change, so "Print" itself has to store 22 for the left
    // extruder, and without overwriting the 33 already stored for the right.
    box->setValue(22);
    child<QPushButton>("pushButtonPrint")->click();
    QCOMPARE(m_popup->result(), int(QDialog::Accepted));
    QCOMPARE(field(live, 0), 22.0);
    QCOMPARE(field(live, 1), 33.0);
}

void tst_settingsdualform::commitTable()
{
    // One combination of raft box and table surface, with the platformAdhesionType expected in
    // both extruders' records.
    struct Case
    {
        bool raft;
        int surface;
        int adhesion;
    };
    // A ticked raft decides over the surface: surface 1 gives 1 without the raft and 2 with it,
    // while surface 0 without the raft gives 0. The same pop-up serves all three showings, so a
    // value left over from an earlier one would show up here.
    for (const Case& c : {Case{false, 1, 1}, Case{true, 1, 2}, Case{false, 0, 0}}) {
        liveSettings live;
        loadPreset(live, 0);
        live.base[0].LayerHeight = 0.2;
        show(live);
        // The height goes in before the layer count because the least count depends on it. Three
        // layers of 0.25 give the 0.75 expected in both records.
        child<QDoubleSpinBox>("doubleSpinBoxLayerThickness")->setValue(0.25);
        child<QDoubleSpinBox>("doubleSpinBoxBottomTopThickness")->setValue(3); // the least at 0.25
        child<QCheckBox>("checkBoxRaft")->setChecked(c.raft);
        child<QComboBox>("comboBoxTableSurface")->setCurrentIndex(c.surface);
        child<QSlider>("horizontalSliderFanSpeedL")->setValue(30);
        child<QSlider>("horizontalSliderFanSpeedR")->setValue(70);
        child<QCheckBox>("checkBoxFanEnableL")->setChecked(true);
        // Switching the right fan off must not lose its speed: the record gets EnableCoolingFan 0
        // and still a speed of 70.
        child<QCheckBox>("checkBoxFanEnableR")->setChecked(false);
        auto* materialR = child<QComboBox>("comboBoxFilamentTypeR");
        materialR->setCurrentIndex(materialR->findText("ABS"));
        child<QPushButton>("pushButtonPrint")->click();
        for (int e : {0, 1}) {
            QCOMPARE(live.base[e].LayerHeight, 0.25);
            QCOMPARE(live.base[e].BottomTopThickness, 0.75);
            QCOMPARE(live.base[e].platformAdhesionType, c.adhesion);
        }
        // One slider stands for both limits, so minimum and maximum are stored equal.
        QCOMPARE(live.expert[0].FanSpeedMin, 30);
        QCOMPARE(live.expert[0].FanSpeedMax, 30);
        QCOMPARE(live.expert[1].FanSpeedMin, 70);
        QCOMPARE(live.expert[1].FanSpeedMax, 70);
        QCOMPARE(live.advanced[0].EnableCoolingFan, 1);
        QCOMPARE(live.advanced[1].EnableCoolingFan, 0);
        QCOMPARE(live.base[1].Material, materialR->findText("ABS"));
    }
    // The last liveSettings is gone by now, so these names come from the pop-up's own state. Index
    // 2 is past the two extruders and yields a null string.
    QCOMPARE(m_popup->getFilamentType(0), child<QComboBox>("comboBoxFilamentTypeL")->currentText());
    QCOMPARE(m_popup->getFilamentType(1), QStringLiteral("ABS"));
    QCOMPARE(m_popup->getFilamentType(2), QString());
}

void tst_settingsdualform::filamentSwitch()
{
    liveSettings live;
    loadPreset(live, 0);
    show(live);
    // Widgets that have a use just while both extruders are on. isHidden is asked rather than
    // isVisible, because the pop-up is not on screen in this test and isVisible would be false for
    // its children anyway.
    const QStringList dual = {"radioButtonInfillL",     "radioButtonInfillAdR",     "radioButtonSpeedL",
                              "radioButtonRetractionR", "radioButtonPrintCoolingL", "label_51",
                              "checkBoxPrimeTower"};
    for (const QString& name : dual)
        QVERIFY2(!child<QWidget>(qPrintable(name))->isHidden(), qPrintable(name));
    // The ooze buttons stay hidden even with both extruders on, which is why they are not in the
    // list.
    QVERIFY(child<QWidget>("radioButtonOozeL")->isHidden() && child<QWidget>("radioButtonOozeR")->isHidden());

    auto* left = child<QCheckBox>("checkBoxFilamentL");
    auto* right = child<QCheckBox>("checkBoxFilamentR");
    left->click();
    QVERIFY(!left->isChecked() && right->isChecked());
    QVERIFY(child<QWidget>("comboBoxFilamentTypeL")->isHidden());
    for (const QString& name : dual)
        QVERIFY2(child<QWidget>(qPrintable(name))->isHidden(), qPrintable(name));
    right->click(); // the only one on: the other comes back
    QVERIFY(left->isChecked() && !right->isChecked());
    QVERIFY(child<QWidget>("comboBoxFilamentTypeR")->isHidden());
    QVERIFY(!child<QWidget>("comboBoxFilamentTypeL")->isHidden());
    QVERIFY(child<QWidget>("radioButtonOozeL")->isHidden());
}

void tst_settingsdualform::fanMirroring()
{
    liveSettings live;
    loadPreset(live, 0);
    show(live);
    // The cooling group decides which extruder's slider the second page's slider is tied to; from
    // here on it is the right one.
    child<QRadioButton>("radioButtonPrintCoolingR")->click();
    auto* mirror = child<QSlider>("horizontalSliderFanSpeed_2");
    auto* sliderL = child<QSlider>("horizontalSliderFanSpeedL");
    auto* sliderR = child<QSlider>("horizontalSliderFanSpeedR");
    const int leftValue = sliderL->value();

    mirror->setValue(40);
    // setValue does not emit sliderReleased, so the test emits it, as letting go with the mouse
    // would.
    emit mirror->sliderReleased();
    QCOMPARE(sliderR->value(), 40);
    QCOMPARE(child<QLabel>("labelFanSpeedR")->text(), QStringLiteral("40%"));
    QCOMPARE(sliderL->value(), leftValue);

    sliderR->setValue(60);
    emit sliderR->sliderReleased();
    QCOMPARE(child<QLabel>("labelFanSpeedR")->text(), QStringLiteral("60%"));
    QCOMPARE(mirror->value(), 60);
    QCOMPARE(child<QLabel>("labelFanSpeed_2")->text(), QStringLiteral("60%"));

    sliderL->setValue(20);
    // No release is sent here: the read-out has to follow the value change alone.
    QCOMPARE(child<QLabel>("labelFanSpeedL")->text(), QStringLiteral("20%"));
    QCOMPARE(mirror->value(), 60); // the cooling group shows the right extruder
}

void tst_settingsdualform::otherSideEditShowsCustomSettings()
{
    liveSettings live;
    // The records have to hold Zeta's values as well as its name, since the entry stays selected
    // only while the values match the saved ones.
    loadUser(live, QStringLiteral("Zeta"));
    show(live, QStringLiteral("Zeta"));
    auto* settings = child<QComboBox>("comboBoxSettings");
    QCOMPARE(settings->currentText(), QStringLiteral("Zeta"));
    auto* switchButton = child<QPushButton>("pushButtonSettings");
    switchButton->click();
    child<QRadioButton>("radioButtonSpeedR")->click();
    QCOMPARE(child<QSpinBox>("spinBoxTravelSpeed")->value(), 140);
    child<QRadioButton>("radioButtonSpeedL")->click();
    // The entry is read after the return to the first page. Looking at the right extruder and
    // going back to the left stores the shown values again, and that must not count as an edit.
    switchButton->click();
    QCOMPARE(settings->currentText(), QStringLiteral("Zeta")); // unchanged values still match

    switchButton->click();
    child<QRadioButton>("radioButtonSpeedR")->click();
    // One away from the saved 140. The group then goes back to the left, so the widgets no longer
    // show the difference and it can be found only in the right extruder's record.
    child<QSpinBox>("spinBoxTravelSpeed")->setValue(141);
    child<QRadioButton>("radioButtonSpeedL")->click();
    switchButton->click();
    QCOMPARE(settings->currentText(), QStringLiteral("Custom settings"));
}

void tst_settingsdualform::untickMovesGroupsToTheExtruderOn_data()
{
    QTest::addColumn<bool>("leftOn");
    QTest::addColumn<bool>("rightOn");
    QTest::addColumn<bool>("untickLeft");
    // The index of the extruder the groups have to show. The two columns after it are the ticks
    // expected after the optional click, and also the flags "Print" stores.
    QTest::addColumn<int>("groupsOn");
    QTest::addColumn<bool>("leftTicked");
    QTest::addColumn<bool>("rightTicked");
    QTest::newRow("both on, left unticked") << true << true << true << 1 << false << true;
    QTest::newRow("only right on") << false << true << false << 1 << false << true;
    // Records with both extruders off come up with both ticked and the groups on the left, so at
    // least one extruder is on.
    QTest::newRow("both off") << false << false << false << 0 << true << true;
}

void tst_settingsdualform::untickMovesGroupsToTheExtruderOn()
{
    QFETCH(bool, leftOn);
    QFETCH(bool, rightOn);
    QFETCH(bool, untickLeft);
    QFETCH(int, groupsOn);
    QFETCH(bool, leftTicked);
    QFETCH(bool, rightTicked);
    liveSettings live;
    loadPreset(live, 0);
    live.expert[0].FilamentEnable = leftOn;
    live.expert[1].FilamentEnable = rightOn;
    // The two speeds differ by the extruder index, so the box has to read 101 + groupsOn: 101 for
    // the left and 102 for the right.
    live.advanced[0].TravelSpeed = 101;
    live.advanced[1].TravelSpeed = 102;
    show(live);
    if (untickLeft)
        child<QCheckBox>("checkBoxFilamentL")->click();
    QCOMPARE(child<QCheckBox>("checkBoxFilamentL")->isChecked(), leftTicked);
    QCOMPARE(child<QCheckBox>("checkBoxFilamentR")->isChecked(), rightTicked);
    QVERIFY(groupsShow(groupsOn));
    QCOMPARE(child<QSpinBox>("spinBoxTravelSpeed")->value(), 101 + groupsOn);
    child<QPushButton>("pushButtonPrint")->click();
    QCOMPARE(live.expert[0].FilamentEnable, leftTicked);
    QCOMPARE(live.expert[1].FilamentEnable, rightTicked);
    QCOMPARE(live.advanced[groupsOn].TravelSpeed, 101.0 + groupsOn);
}

// Copies of the profile as the workspace hands them over: one support
// record and one pair of G-code lists shared by both bundles.
void tst_settingsdualform::acceptedIsOneUndoStepCancelNone()
{
    QDir(CGlobalSettings::dataDir).mkpath(QStringLiteral("machine"));
    CProfile profile;
    QUndoStack stack;
    // Declared last and so destroyed first, while the profile and the stack it was given still
    // exist.
    CProfileWatcher watcher(&profile, &stack);
    {
        liveSettings preset;
        loadPreset(preset, 0);
        for (int e : {0, 1}) {
            copyBaseSettings(profile.getBaseSettings(e), &preset.base[e]);
            copyAdvancedSettings(profile.getAdvancedSettings(e), &preset.advanced[e]);
            copyExpertSettings(profile.getExpertSettings(e), &preset.expert[e]);
        }
        copySupportSettings(&profile.m_SupportSettings, &preset.support);
    }
    // These lists differ from Alpha's, so accept, cancel and undo can each be told apart by the
    // start G-code.
    profile.m_lStartGCode = QStringList{"START A\n", "START B\n"};
    profile.m_lEndGCode = QStringList{"END A\n", "END B\n"};
    // Taken as a copy before the loop, for comparison after the undo.
    const supportSettings oldSupport = profile.m_SupportSettings;
    const double oldInfillSpeed = profile.getAdvancedSettings(1)->InfillSpeed;
    liveSettings alpha;
    loadUser(alpha, QStringLiteral("Alpha"));

    // Cancel comes first, while the stack is still empty: a count of 0 then shows that it pushed
    // nothing, and a count of 1 at the end belongs to the accepted showing alone.
    for (bool accept : {false, true}) {
        liveSettings copy;
        for (int e : {0, 1}) {
            copyBaseSettings(&copy.base[e], profile.getBaseSettings(e));
            copyAdvancedSettings(&copy.advanced[e], profile.getAdvancedSettings(e));
            copyExpertSettings(&copy.expert[e], profile.getExpertSettings(e));
        }
        copySupportSettings(&copy.support, &profile.m_SupportSettings);
        copy.start = profile.m_lStartGCode;
        copy.end = profile.m_lEndGCode;
        profileLoaderStruct left = copy.bundle(0, copy.base[0].Material);
        profileLoaderStruct right = copy.bundle(1, copy.base[1].Material);
        m_popup->setSettings(QStringLiteral("@$@$%_0"), &left, &right);
        auto* settings = child<QComboBox>("comboBoxSettings");
        // Picking an entry writes its values into the handed-over records at once, before "Print".
        // The pop-up therefore gets copies, and a cancel leaves the profile as it was.
        settings->setCurrentIndex(settings->findText("Alpha"));
        QCOMPARE(copy.start, alpha.start);
        QCOMPARE(copy.advanced[1].InfillSpeed, 61.0);
        if (!accept) {
            m_popup->reject();
            QCOMPARE(profile.m_lStartGCode, (QStringList{"START A\n", "START B\n"}));
            QCOMPARE(stack.count(), 0);
            continue;
        }
        child<QPushButton>("pushButtonPrint")->click();
        // The pop-up has changed only the copies; this call carries them into the profile. It has
        // to run inside the loop body, while copy, which the bundles were made from, still exists.
        watcher.setSettings2({&left, &right});
    }
    QCOMPARE(stack.count(), 1);
    QCOMPARE(profile.m_lStartGCode, alpha.start);
    QCOMPARE(profile.m_SupportSettings.RodDiameter, alpha.support.RodDiameter);
    QCOMPARE(profile.getAdvancedSettings(1)->InfillSpeed, 61.0);
    // A single undo has to bring back the G-code lists, the support record and the right
    // extruder's record together.
    stack.undo();
    QCOMPARE(profile.m_lStartGCode, (QStringList{"START A\n", "START B\n"}));
    QCOMPARE(profile.m_lEndGCode, (QStringList{"END A\n", "END B\n"}));
    QCOMPARE(profile.m_SupportSettings.RodDiameter, oldSupport.RodDiameter);
    QCOMPARE(profile.getAdvancedSettings(1)->InfillSpeed, oldInfillSpeed);
}

void tst_settingsdualform::showingEndsReleaseRecords()
{
    // A language change that selects an empty material name, a material
    // list refill and clicks before the next setSettings.
    checkShowingEndReleasesRecords([this] {
        // The fixture runs this after the first showing's records have been destroyed, so a
        // handler that still wrote to them would touch freed memory.
        auto* materialL = child<QComboBox>("comboBoxFilamentTypeL");
        materialL->addItem(QString());
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_popup, &change);
        QCOMPARE(materialL->currentText(), QString());
        m_popup->setHeatedBed(false);
        child<QToolButton>("toolButton50")->click();
        child<QRadioButton>("radioButtonSpeedR")->click();
        child<QCheckBox>("checkBoxFilamentL")->click();
    });
}

void tst_settingsdualform::refreshKeepsTypedLayerHeight()
{
    checkRefreshKeepsTypedLayerHeight();
}

void tst_settingsdualform::touchingBuildplateEntryMatches()
{
    // Depends on the "Touch" settings saved by init, with the same support type in both extruders.
    checkTouchingBuildplateEntryMatches();
}

void tst_settingsdualform::keyboardFanStepReachesTheCommittedSlider()
{
    liveSettings live;
    loadPreset(live, 0);
    // Both fans start enabled at 50, so a key step shows as a value other than 50 and the left
    // slider can be seen to stay put.
    for (int e : {0, 1}) {
        live.advanced[e].EnableCoolingFan = 1;
        live.expert[e].FanSpeedMax = 50;
    }
    show(live);
    // A widget takes keyboard focus only in a shown window, and the slider lies on the second
    // page, which the next click opens.
    m_popup->show();
    child<QPushButton>("pushButtonSettings")->click();
    child<QRadioButton>("radioButtonPrintCoolingR")->click();
    int value = 0;
    // The value comes back by reference because QVERIFY and QCOMPARE return without a value on
    // failure, so the helper has to be void.
    stepCoolingFanByKey(value);
    QCOMPARE(child<QSlider>("horizontalSliderFanSpeedR")->value(), value);
    QCOMPARE(child<QLabel>("labelFanSpeedR")->text(), QString::number(value) + "%");
    QCOMPARE(child<QSlider>("horizontalSliderFanSpeedL")->value(), 50);
    child<QPushButton>("pushButtonPrint")->click();
    QCOMPARE(live.expert[1].FanSpeedMax, value);
    QCOMPARE(live.expert[0].FanSpeedMax, 50);
}

void tst_settingsdualform::topBottomLabelAfterShowing()
{
    // At a layer height of 0.2 the stored 0.5 mm comes up as 4 layers, labelled (0.80 mm), and
    // "Print" stores 4 × 0.2 = 0.8 for both extruders.
    checkTopBottomLabelAfterShowing("label_43");
    // The limit is a number of layers too, not millimetres.
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBoxBottomTopThickness")->maximum(), 200.0);
}

// Every pair of built-in entries, one shown and then one picked: "Print"
// stores the picked entry's own thickness.
void tst_settingsdualform::pickedPresetStoresItsTopBottom_data()
{
    addShownAndPickedPresetRows();
}

void tst_settingsdualform::pickedPresetStoresItsTopBottom()
{
    // The names and types have to match the columns added by addShownAndPickedPresetRows, as
    // QFETCH looks them up by name.
    QFETCH(int, shown);
    QFETCH(int, picked);
    checkPickedPresetTopBottom(shown, picked);
}

// Creates the QApplication the widgets need and runs the slots. The moc file is included because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(tst_settingsdualform)
#include "tst_settingsdualform.moc"
