/*
 * Checks the one-extruder quick settings in two groups. Most form tests build a bare widget from
 * Ui::SettingsForm2 and compare its captions, style sheets, number formats and tab order, with no
 * use of the pop-up. The pop-up tests fill a liveSettings, pass it to show() and then drive child
 * widgets found by their object names. A click on "pushButtonPrint" commits the controls, and the
 * tests read the outcome from the same liveSettings. That object must therefore outlive the
 * showing it was passed to.
 */
#include "guiTestHelpers.h"
#include "settingsPopupFixture.h"
#include "settingsforms/CSettingsForm2.h"
#include "ui_SettingsForm2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The one-extruder quick settings: the form, then the pop-up over a data
// folder with the first-start profile files and three saved settings.
class tst_settingsform2 : public settingsPopupFixture<CSettingsForm2, 1>
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots. These three have reserved names and are not tests
    // themselves, and a slot ending in "_data" supplies the rows for the slot of the same name
    // without that ending.
    void initTestCase();
    void init();
    void cleanup();

    void formCaptions();
    void formDensitySheets();
    void formPage2Formats();
    void formFocusChain();
    void formPointUnderCommaLocale();
    void languageChangePutsBackTexts();
    void densityButtonDrawsOnPicture();

    void showingsLogNoWarningsNorDoubleConnections();
    void bindingTableShownAndCommitted();
    void entriesAndSelection();
    void settingsFileNames();
    void layerTopBottomAndNozzle_data();
    void layerTopBottomAndNozzle();
    void adhesionAndHeatedBed();
    void saveSettingsFlow();
    void materialChangeKeepsOtherEdits();
    void showingEndsReleaseRecords();
    void refreshKeepsTypedLayerHeight();
    void touchingBuildplateEntryMatches();
    void keyboardFanStepReachesEverything();
    void topBottomLabelAfterShowing();
    void pickedPresetStoresItsTopBottom_data();
    void pickedPresetStoresItsTopBottom();
};

// Qt Test calls this once, before the first init(), so whatever it starts is shared by all tests.
void tst_settingsform2::initTestCase()
{
    startTestCase();
}

// Runs before each test function, and again before each row of a function that has data rows.
void tst_settingsform2::init()
{
    // Each pair is a settings name and the edit that makes it different. The names are not in
    // alphabetical order here, so entriesAndSelection() can tell a sorted list from one in order
    // of creation.
    setUp({{QStringLiteral("Zeta"), [](liveSettings& l) { l.advanced[0].TravelSpeed = 140; }},
           {QStringLiteral("Alpha"),
            [](liveSettings& l) {
                // Selects the sixth material; entriesAndSelection() expects the item at index 5
                // for it.
                l.base[0].Material = 5;
                // entriesAndSelection() types 62 over this 61, so keep the two values different.
                l.advanced[0].InfillSpeed = 61;
                l.start = QStringList{"ALPHA START\n", "ALPHA START 2\n"};
            }},
           {QStringLiteral("Touch"), [](liveSettings& l) { l.base[0].supportType = 2; }}},
          false);
}

// Runs after each test function and data row, also when a check in it has failed.
void tst_settingsform2::cleanup()
{
    tearDown();
}

// ---- the form

void tst_settingsform2::formCaptions()
{
    QWidget w;
    Ui::SettingsForm2 ui;
    ui.setupUi(&w);
    // The captions are compared letter by letter, so the spellings here have to be those of the
    // form.
    const QList<QPair<QLabel*, QString>> captions = {{ui.label_24, "Shell thicness"},
                                                     {ui.label_48, "Retractation"},
                                                     {ui.label_45, "Top/Bottom layer speed (mm/s)"},
                                                     {ui.label_47, "Outer shell speed (mm/s)"},
                                                     {ui.label_50, "Speed(mm/s)"},
                                                     {ui.label_7, "Angle : "},
                                                     {ui.label_9, "Fan speed : "},
                                                     {ui.labelNozTemperature, QString::fromUtf8("Printing temp. (°C)")},
                                                     {ui.labelFanSpeed_1, "0%"},
                                                     {ui.label_33, "(mm)"}};
    for (const auto& caption : captions)
        QCOMPARE(caption.first->text(), caption.second);
    QCOMPARE(w.windowTitle(), QStringLiteral("SettingsForm"));
    QCOMPARE(w.size(), QSize(697, 650));
    // Child widgets without a locale of their own take this one, and with it the decimal point.
    QCOMPARE(w.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(ui.stackedWidget->currentIndex(), 0);
    QVERIFY(ui.label_3->font().bold() && ui.label_3->font().pointSize() == 12);
    QVERIFY(ui.label_51->font().bold() && ui.label_51->font().pointSize() == 10);
}

void tst_settingsform2::formDensitySheets()
{
    QWidget w;
    Ui::SettingsForm2 ui;
    ui.setupUi(&w);
    // The sheet is compared as plain text, so its line breaks and the two spaces after the first
    // "border-image:" count as well.
    const QString sheet25 = "QToolButton{\n"
                            "border-image:  url(:/new/prefix/Images/25_off.png);\n"
                            "color:rgb(255,255,255);\n"
                            "}\n"
                            "\n"
                            "QToolButton:pressed, QToolButton:checked{\n"
                            "border-image: url(:/new/prefix/Images/25_on.png);\n"
                            "color:rgba(0,122,190,128);\n"
                            "}";
    QCOMPARE(ui.toolButton25->styleSheet(), sheet25);
    const QList<QPair<QToolButton*, QString>> others = {
        {ui.toolButton100, "100"}, {ui.toolButton75, "75"}, {ui.toolButton50, "50"}, {ui.toolButton10, "10"}};
    for (const auto& other : others) {
        // The sheets differ only in the picture names: for "100", "/25_off.png" becomes
        // "/100_off.png" and "/25_on.png" becomes "/100_on.png". The slash and the underscore
        // belong to the search text because a bare "25" would also match inside the 255 of the
        // colour.
        QCOMPARE(other.first->styleSheet(), QString(sheet25).replace("/25_", "/" + other.second + "_"));
        QVERIFY(other.first->isCheckable() && !other.first->isChecked());
        QCOMPARE(other.first->minimumSize(), QSize(64, 64));
        QVERIFY(other.first->text().isEmpty());
    }
}

void tst_settingsform2::formPage2Formats()
{
    QWidget w;
    Ui::SettingsForm2 ui;
    ui.setupUi(&w);
    // The expected number format of one box. The maximum has no field because the loop compares it
    // with Qt's default.
    struct Format
    {
        QDoubleSpinBox* box;
        int decimals;
        double minimum;
        double step;
    };
    const Format formats[] = {{ui.doubleSpinBoxLayerThickness, 2, 0.1, 0.1},
                              {ui.doubleSpinBoxInicialLayerThickness, 2, 0.1, 0.1},
                              {ui.doubleSpinBoxShellThickness, 2, 0.1, 0.1},
                              {ui.doubleSpinBoxNozzleSize, 2, 0.1, 0.1},
                              {ui.doubleSpinBoxRetractionDistance, 1, 0, 0.1},
                              {ui.doubleSpinBoxBottomTopThickness, 0, 0, 1},
                              {ui.doubleSpinBoxAdaptiveLayerHigherResolution, 2, 0.01, 0.01},
                              {ui.doubleSpinBoxAdaptiveLayerHeightThreshold, 0, 0, 1},
                              {ui.doubleSpinBoxAdaptiveLayerLowerResolution, 2, 0.01, 0.01}};
    for (const Format& f : formats) {
        QCOMPARE(f.box->decimals(), f.decimals);
        QCOMPARE(f.box->minimum(), f.minimum);
        QCOMPARE(f.box->singleStep(), f.step);
        // A new box supplies Qt's default maximum, which shows that the form sets none of its own.
        // It needs the same decimals first, since Qt rounds the range to them: the default 99.99
        // stays as it is with two decimals but becomes 100 with none.
        QDoubleSpinBox defaults;
        defaults.setDecimals(f.decimals);
        QCOMPARE(f.box->maximum(), defaults.maximum());
    }
    QCOMPARE(ui.spinBoxInfil->maximum(), QSpinBox().maximum());
    QCOMPARE(ui.spinBoxInfil->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(ui.doubleSpinBoxBottomTopThickness->minimumWidth(), 90);
}

void tst_settingsform2::formFocusChain()
{
    QWidget w;
    Ui::SettingsForm2 ui;
    ui.setupUi(&w);
    // The order in which the Tab key reaches the named controls. Both the names and their sequence
    // are compared.
    const QStringList expected = {"comboBoxSettings",
                                  "checkBoxPrintPartsOneByOne",
                                  "checkBoxAutoLevel",
                                  "comboBoxFilamentType",
                                  "doubleSpinBoxTemperature",
                                  "comboBoxTableSurface",
                                  "comboBoxLayerThickness",
                                  "doubleSpinBoxHeatbed",
                                  "comboBoxInfill",
                                  "toolButton25",
                                  "toolButton100",
                                  "toolButton50",
                                  "toolButton75",
                                  "toolButton10",
                                  "checkBoxRaft",
                                  "comboBoxSupportType",
                                  "spinBoxAngle",
                                  "checkBoxSupport",
                                  "checkBoxShutdown",
                                  "horizontalSliderFanSpeed",
                                  "checkBoxFanEnable",
                                  "doubleSpinBoxLayerThickness",
                                  "doubleSpinBoxInicialLayerThickness",
                                  "doubleSpinBoxShellThickness",
                                  "doubleSpinBoxNozzleSize",
                                  "spinBoxBottomLayerSpeed",
                                  "spinBoxTravelSpeed",
                                  "spinBoxInnerShelSpeed",
                                  "spinBoxTopLayerSpeed",
                                  "spinBoxOuterShellSpeed",
                                  "spinBoxInfillSpeed",
                                  "checkBoxRetraction",
                                  "spinBoxRetractionSpeed",
                                  "doubleSpinBoxRetractionDistance",
                                  "checkBoxHollow",
                                  "spinBoxInfil",
                                  "doubleSpinBoxBottomTopThickness",
                                  "checkBoxAdaptiveLayer",
                                  "doubleSpinBoxAdaptiveLayerHigherResolution",
                                  "doubleSpinBoxAdaptiveLayerHeightThreshold",
                                  "doubleSpinBoxAdaptiveLayerLowerResolution",
                                  "checkBoxFanEnable_2",
                                  "spinBoxStartCoolingLayer",
                                  "spinBoxMinimalCoolingTime",
                                  "horizontalSliderFanSpeed_2",
                                  "checkBoxLiftHead",
                                  "pushButtonPrint",
                                  "pushButtonSettings",
                                  "pushButtonSave"};
    QStringList chain;
    // The focus chain is a ring through the widgets of the window, labels and containers included,
    // so the walk ends when it is back at w.
    for (QWidget* next = w.nextInFocusChain(); next != &w; next = next->nextInFocusChain()) {
        // Widgets that Tab does not reach and those missing from the list are skipped. A listed
        // widget that loses its Tab focus makes the chain shorter and fails the comparison, but a
        // new control goes unnoticed until its name is added to the list.
        if (next->focusPolicy() & Qt::TabFocus && expected.contains(next->objectName()))
            chain << next->objectName();
    }
    QCOMPARE(chain, expected);
}

void tst_settingsform2::formPointUnderCommaLocale()
{
    checkFormDecimalPoint<Ui::SettingsForm2>();
}

void tst_settingsform2::languageChangePutsBackTexts()
{
    // The texts are changed first, so they can match the form's own again only if the event writes
    // them back.
    child<QLabel>("labelFanSpeed_1")->setText("40%");
    child<QLabel>("labelFanSpeed_2")->setText("40%");
    child<QLabel>("label_33")->setText("(0.80 mm)");
    // The title under test belongs to the widget that holds the stacked pages, so that widget is
    // reached as their parent.
    QWidget* form = child<QWidget>("stackedWidget")->parentWidget();
    form->setWindowTitle("x");
    // A combo box that is not editable takes an empty current text only from
    // an item with an empty text: each gets one beside a selected item.
    const QList<QComboBox*> combos = {child<QComboBox>("comboBoxSettings"), child<QComboBox>("comboBoxFilamentType"),
                                      child<QComboBox>("comboBoxTableSurface"),
                                      child<QComboBox>("comboBoxLayerThickness")};
    for (QComboBox* combo : combos) {
        // Makes sure that index 0 exists, even in a combo box that had no entries. The empty item
        // is added only after the selection, so it is not the one selected before the event.
        combo->addItem(QStringLiteral("x"));
        combo->setCurrentIndex(0);
        combo->addItem(QString());
    }
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the checks can follow at once and the
    // event can live on the stack.
    QApplication::sendEvent(m_popup, &change);
    QCOMPARE(child<QLabel>("labelFanSpeed_1")->text(), QStringLiteral("0%"));
    QCOMPARE(child<QLabel>("labelFanSpeed_2")->text(), QStringLiteral("0%"));
    QCOMPARE(child<QLabel>("label_33")->text(), QStringLiteral("(mm)"));
    QCOMPARE(form->windowTitle(), QStringLiteral("SettingsForm"));
    for (QComboBox* combo : combos)
        QVERIFY2(combo->currentText().isEmpty(), qPrintable(combo->objectName()));
}

void tst_settingsform2::densityButtonDrawsOnPicture()
{
    QWidget w;
    Ui::SettingsForm2 ui;
    ui.setupUi(&w);
    QToolButton* button = ui.toolButton25;
    // The widget is never shown, so the button gets its size here; 64 by 64 is also its minimum
    // size.
    button->resize(64, 64);
    // grab() renders the button without showing it. The pixel lies one step in from the top left
    // corner.
    const QColor off = button->grab().toImage().pixelColor(1, 1);
    button->setChecked(true);
    const QColor on = button->grab().toImage().pixelColor(1, 1);
    // qGray() runs from 0 for black to 255 for white. The checked button must be below 40 and the
    // unchecked one between 100 and 200. As the ranges do not overlap, drawing the same picture in
    // both states fails one of the checks.
    QVERIFY2(qGray(on.rgb()) < 40, qPrintable(on.name()));
    QVERIFY2(qGray(off.rgb()) > 100 && qGray(off.rgb()) < 200, qPrintable(off.name()));
}

// ---- the pop-up

void tst_settingsform2::showingsLogNoWarningsNorDoubleConnections()
{
    // Created before the pop-up, so that its scope covers the construction as well as the
    // showings.
    PopupWarningGuard guard;
    QWidget workspace;
    auto* popup = new CSettingsForm2(true, false, &workspace);
    // One pop-up is filled and shown three times, because connections made anew for each showing
    // would add up only on reuse. The heated bed goes off, on and off again, which covers the
    // switch in both directions.
    for (int i = 0; i < 3; ++i) {
        liveSettings live;
        loadPreset(live, 0);
        popup->setHeatedBed(i == 1);
        profileLoaderStruct bundle = live.bundle(0);
        popup->setSettings(QStringLiteral("@$@$%_0"), &bundle);
        // exec() blocks in an event loop of its own, so the rejection is queued beforehand and
        // runs once that loop is going.
        QTimer::singleShot(0, popup, [popup] { popup->reject(); });
        QCOMPARE(popup->exec(), int(QDialog::Rejected));
    }
    popup->show();
    QSignalSpy rejected(popup, &QDialog::rejected);
    // An empty name matches any tool button, and the option limits the search to direct children
    // of the pop-up, which leaves out tool buttons deeper in the form. One click has to give one
    // rejected(); a doubled connection could give two.
    popup->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)->click();
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(popup->palette().color(QPalette::Window), QColor(241, 241, 241));
}

void tst_settingsform2::bindingTableShownAndCommitted()
{
    liveSettings live;
    loadPreset(live, 0);
    // The fractions show that values are cut off and not rounded: 123.7 appears as 123, where
    // rounding would give 124. In the same way 7.9 becomes 7 and 44.6 becomes 44.
    live.advanced[0].TravelSpeed = 123.7;
    live.advanced[0].MinimalLayerTime = 7.9;
    live.expert[0].SupportAngle = 44.6;
    // The two fan speeds differ so that the checks can tell which one the slider shows. It is the
    // maximum, 70.
    live.expert[0].FanSpeedMin = 20;
    live.expert[0].FanSpeedMax = 70;
    live.advanced[0].EnableCoolingFan = 1;
    live.base[0].AutoLevel = true;
    show(live);

    // The expected ranges come from the profile loader, so the test holds no limits of its own
    // that would have to follow a change in the profiles.
    baseSettings minBase, maxBase;
    advancedSettings minAdvanced, maxAdvanced;
    expertSettings minExpert, maxExpert;
    profileLoader().getBaseSettingsLimits(&minBase, &maxBase);
    profileLoader().getAdvancedSettingsLimits(&minAdvanced, &maxAdvanced);
    profileLoader().getExpertSettingsLimits(&minExpert, &maxExpert);
    auto* travel = child<QSpinBox>("spinBoxTravelSpeed");
    auto* temperature = child<QDoubleSpinBox>("doubleSpinBoxTemperature");
    QCOMPARE(travel->value(), 123);
    QCOMPARE(child<QSpinBox>("spinBoxMinimalCoolingTime")->value(), 7);
    QCOMPARE(child<QSpinBox>("spinBoxAngle")->value(), 44);
    // The spin box holds whole numbers, so the limits are cut to int before they are compared.
    QCOMPARE(travel->minimum(), int(minAdvanced.TravelSpeed));
    QCOMPARE(travel->maximum(), int(maxAdvanced.TravelSpeed));
    QCOMPARE(temperature->minimum(), minBase.PrintingTemperature);
    QCOMPARE(temperature->maximum(), maxBase.PrintingTemperature);
    QCOMPARE(child<QSlider>("horizontalSliderFanSpeed_2")->maximum(), maxExpert.FanSpeedMax);
    QCOMPARE(child<QSlider>("horizontalSliderFanSpeed")->value(), 70);
    QCOMPARE(child<QLabel>("labelFanSpeed_1")->text(), QStringLiteral("70%"));
    QVERIFY(child<QCheckBox>("checkBoxAutoLevel")->isChecked());
    QVERIFY(child<QCheckBox>("checkBoxFanEnable_2")->isChecked());

    temperature->setValue(207.5);
    child<QSlider>("horizontalSliderFanSpeed")->setValue(55);
    child<QCheckBox>("checkBoxFanEnable_2")->setChecked(false); // only the first box counts
    child<QCheckBox>("checkBoxAutoLevel")->setChecked(false);
    child<QPushButton>("pushButtonPrint")->click();
    QCOMPARE(m_popup->result(), int(QDialog::Accepted));
    // The travel speed was not edited, yet 123.7 comes back as 123.0: the commit stores what the
    // box holds, for untouched controls too.
    QCOMPARE(live.advanced[0].TravelSpeed, 123.0);
    QCOMPARE(live.advanced[0].MinimalLayerTime, 7.0);
    QCOMPARE(live.expert[0].SupportAngle, 44.0);
    QCOMPARE(live.base[0].PrintingTemperature, 207.5);
    // The one slider sets both ends, so 55 replaces the minimum of 20 as well as the maximum of
    // 70.
    QCOMPARE(live.expert[0].FanSpeedMin, 55);
    QCOMPARE(live.expert[0].FanSpeedMax, 55);
    QCOMPARE(live.advanced[0].EnableCoolingFan, 1);
    QCOMPARE(live.base[0].AutoLevel, false);
    QVERIFY(m_popup->getSaveAsName().isEmpty());
}

void tst_settingsform2::entriesAndSelection()
{
    liveSettings live;
    profileLoader().loadSettings(QStringLiteral("Alpha"), live.bundle(0));
    show(live, QStringLiteral("Alpha"));
    auto* settings = child<QComboBox>("comboBoxSettings");
    QStringList items;
    for (int i = 0; i < settings->count(); ++i)
        items << settings->itemText(i);
    // The names of the built-in entries are read from the loader, one fresh loader for each, and
    // not written out here.
    QStringList presets;
    for (int i = 0; i < 3; ++i) {
        profileLoader loader;
        liveSettings scratch;
        loader.loadPreset(i, scratch.bundle(0, -1));
        presets << loader.m_sSettingsName;
    }
    // Built-in entries come first, then the saved ones sorted by name, though they were set up as
    // Zeta, Alpha, Touch. "Custom settings" is last, which settingsFileNames() relies on when it
    // picks count() - 1.
    QCOMPARE(items, presets + QStringList({"Alpha", "Touch", "Zeta", "Custom settings"}));
    QCOMPARE(settings->currentText(), QStringLiteral("Alpha"));
    QCOMPARE(m_popup->getFilamentType(), child<QComboBox>("comboBoxFilamentType")->itemText(5));

    auto* switchButton = child<QPushButton>("pushButtonSettings");
    child<QDoubleSpinBox>("doubleSpinBoxTemperature")->setValue(live.base[0].PrintingTemperature + 5);
    switchButton->click();
    // The button names the page it leads to, so its text changes with each click.
    QCOMPARE(switchButton->text(), QStringLiteral("Normal settings"));
    switchButton->click();
    QCOMPARE(settings->currentText(), QStringLiteral("Alpha")); // not a compared control

    // The infill speed does count in the comparison. Typing 62 over Alpha's 61 leaves the entry
    // alone at first, and the click back to the normal page then turns it into "Custom settings".
    switchButton->click();
    child<QSpinBox>("spinBoxInfillSpeed")->setValue(62);
    QCOMPARE(settings->currentText(), QStringLiteral("Alpha")); // no refresh of its own
    switchButton->click();
    QCOMPARE(settings->currentText(), QStringLiteral("Custom settings"));
    QCOMPARE(switchButton->text(), QStringLiteral("Advanced settings"));
}

void tst_settingsform2::settingsFileNames()
{
    liveSettings live;
    loadPreset(live, 0);
    show(live);
    auto* settings = child<QComboBox>("comboBoxSettings");
    // A built-in entry is identified by a fixed prefix and its index, so entry 1 gives a name
    // ending in "_1". A saved entry gives its own name, and "Custom settings" gives an empty
    // string.
    settings->setCurrentIndex(1);
    QCOMPARE(m_popup->getSettingsFileName(), QStringLiteral("@$@$%_1"));
    settings->setCurrentIndex(settings->findText("Zeta"));
    QCOMPARE(m_popup->getSettingsFileName(), QStringLiteral("Zeta"));
    QCOMPARE(m_popup->getSettingsName(), QStringLiteral("Zeta"));
    // 140 is the value that init() gave Zeta, so picking an entry fills the controls at once, with
    // no click on "Print".
    QCOMPARE(child<QSpinBox>("spinBoxTravelSpeed")->value(), 140);
    settings->setCurrentIndex(settings->count() - 1);
    QCOMPARE(m_popup->getSettingsFileName(), QString());
    QCOMPARE(child<QSpinBox>("spinBoxTravelSpeed")->value(), 140); // "Custom settings" changes no control
}

// Each row has a layer height, the combo box item expected for it, where -1 means that none is
// selected, and the smallest number of top and bottom layers. That number falls as the layers get
// thicker: 5 up to 0.1, 4 at 0.2, and 3 from 0.25 on.
void tst_settingsform2::layerTopBottomAndNozzle_data()
{
    QTest::addColumn<double>("layer");
    QTest::addColumn<int>("layerItem");
    QTest::addColumn<int>("minimumLayers");
    // 0.25 selects item 2 although that item reads "0.3".
    QTest::newRow("0.25") << 0.25 << 2 << 3;
    QTest::newRow("0.1") << 0.1 << 0 << 5;
    QTest::newRow("0.2") << 0.2 << 1 << 4;
    QTest::newRow("0.5") << 0.5 << -1 << 3;
    QTest::newRow("0.05") << 0.05 << -1 << 5;
}

void tst_settingsform2::layerTopBottomAndNozzle()
{
    QFETCH(double, layer);
    QFETCH(int, layerItem);
    QFETCH(int, minimumLayers);
    liveSettings live;
    loadPreset(live, 0);
    live.base[0].LayerHeight = layer;
    show(live);
    auto* layers = child<QComboBox>("comboBoxLayerThickness");
    auto* topBottom = child<QDoubleSpinBox>("doubleSpinBoxBottomTopThickness");
    // The exact height must survive the selection of an item: with 0.25 the item reads "0.3", but
    // the box still has to hold 0.25.
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBoxLayerThickness")->value(), layer);
    QCOMPARE(layers->currentIndex(), layerItem);
    QCOMPARE(topBottom->minimum(), double(minimumLayers));
    QCOMPARE(layers->itemText(2), QStringLiteral("0.3"));

    // In the other direction, picking an item writes its height to the box and updates the
    // minimum. In the 0.1 row the minimum drops from 5 to 3 here.
    layers->setCurrentIndex(3);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBoxLayerThickness")->value(), 0.4);
    QCOMPARE(topBottom->minimum(), 3.0);

    auto* nozzle = child<QDoubleSpinBox>("doubleSpinBoxNozzleSize");
    auto* shell = child<QDoubleSpinBox>("doubleSpinBoxShellThickness");
    // Typed shell thickness and what a 0.4 nozzle makes of it, the nearest whole number of nozzle
    // widths but at least one. 0.9 is 2.25 widths and becomes 2, or 0.8; 1.1 is 2.75 and becomes
    // 3, or 1.2. The half in 1.0, 2.5 widths, goes up to 1.2, and 0.1 is raised to a single width.
    const QList<QPair<double, double>> shells = {{0.9, 0.8}, {1.1, 1.2}, {0.1, 0.4}, {1.0, 1.2}, {0.8, 0.8}};
    for (const auto& s : shells) {
        // A spin box reports only real changes, so the nozzle has to leave 0.4 before it is set to
        // 0.4 again. The shell is typed after this step, so that the change to 0.5 cannot adjust
        // it.
        nozzle->setValue(0.5);
        shell->setValue(s.first);
        nozzle->setValue(0.4);
        QCOMPARE(shell->value(), s.second);
        QCOMPARE(shell->singleStep(), 0.4);
    }
}

void tst_settingsform2::adhesionAndHeatedBed()
{
    // Raft ticked, table surface index and the adhesion type that is stored. The raft takes
    // precedence: with it ticked, surface 1 is stored as 2, and without it the surface index
    // itself is stored.
    const QList<QPair<QPair<bool, int>, int>> cases = {{{true, 1}, 2}, {{false, 1}, 1}, {{false, 0}, 0}};
    for (const auto& c : cases) {
        liveSettings live;
        loadPreset(live, 0);
        show(live, QStringLiteral("@$@$%_0"), false);
        child<QCheckBox>("checkBoxRaft")->setChecked(c.first.first);
        child<QComboBox>("comboBoxTableSurface")->setCurrentIndex(c.first.second);
        child<QPushButton>("pushButtonPrint")->click();
        QCOMPARE(live.base[0].platformAdhesionType, c.second);
    }
    QCOMPARE(child<QComboBox>("comboBoxTableSurface")->itemText(0), QStringLiteral("Direct"));
    QCOMPARE(child<QComboBox>("comboBoxFilamentType")->count(), 4);
    // "Print" has already closed the pop-up, so isVisible() would be false for every child.
    // isHidden() still tells whether the widget itself was hidden.
    QVERIFY(child<QDoubleSpinBox>("doubleSpinBoxHeatbed")->isHidden());
    QVERIFY(child<QLabel>("labelBedTemperature")->isHidden());
    m_popup->setHeatedBed(true);
    // Switching the heated bed on refills the materials, and the list grows beyond the 4 entries
    // offered without it.
    QVERIFY(child<QComboBox>("comboBoxFilamentType")->count() > 4);
    QVERIFY(!child<QDoubleSpinBox>("doubleSpinBoxHeatbed")->isHidden());
}

void tst_settingsform2::saveSettingsFlow()
{
    // An empty name is a valid course too: the pop-up still ends as accepted and the edits are
    // committed, but getSaveAsName() stays empty.
    for (const QString& typed : {QString(), QStringLiteral("Mine")}) {
        liveSettings live;
        loadPreset(live, 0);
        show(live);
        child<QSpinBox>("spinBoxTravelSpeed")->setValue(111);
        // The answer has to be arranged before the click, because the click is what opens the
        // dialog.
        answerNextSaveDialog(typed);
        child<QPushButton>("pushButtonSave")->click();
        QCOMPARE(m_popup->result(), int(QDialog::Accepted));
        QCOMPARE(m_popup->getSaveAsName(), typed);
        QCOMPARE(live.advanced[0].TravelSpeed, 111.0);
    }
}

void tst_settingsform2::materialChangeKeepsOtherEdits()
{
    liveSettings live;
    loadPreset(live, 0);
    show(live);
    auto* materials = child<QComboBox>("comboBoxFilamentType");
    const int abs = materials->findText("ABS");
    // Selecting the current index again would signal no change, so the test needs a material that
    // exists and is not yet selected.
    QVERIFY(abs >= 0 && abs != materials->currentIndex());
    child<QSpinBox>("spinBoxTravelSpeed")->setValue(111);
    // The expected values are worked out on a copy, taken before the selection because the change
    // of material writes to live itself.
    liveSettings expected;
    copyBaseSettings(&expected.base[0], &live.base[0]);
    copyAdvancedSettings(&expected.advanced[0], &live.advanced[0]);
    copyExpertSettings(&expected.expert[0], &live.expert[0]);
    profileLoader().loadMaterialSettings("ABS", expected.bundle(0));
    materials->setCurrentIndex(abs);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBoxTemperature")->value(), expected.base[0].PrintingTemperature);
    // 111 was typed but never committed, so a plain reload of the controls from live would lose
    // it.
    QCOMPARE(child<QSpinBox>("spinBoxTravelSpeed")->value(), 111);
    // The material reaches live as soon as it is picked, with no click on "Print".
    QCOMPARE(live.base[0].Material, abs);
}

void tst_settingsform2::showingEndsReleaseRecords()
{
    // Refilling the materials and a click before the next setSettings.
    checkShowingEndReleasesRecords([this] {
        m_popup->setHeatedBed(true);
        child<QToolButton>("toolButton50")->click();
    });
}

void tst_settingsform2::refreshKeepsTypedLayerHeight()
{
    checkRefreshKeepsTypedLayerHeight();
}

void tst_settingsform2::touchingBuildplateEntryMatches()
{
    checkTouchingBuildplateEntryMatches();
}

void tst_settingsform2::keyboardFanStepReachesEverything()
{
    liveSettings live;
    loadPreset(live, 0);
    live.advanced[0].EnableCoolingFan = 1;
    live.expert[0].FanSpeedMax = 50;
    show(live);
    m_popup->show();
    child<QPushButton>("pushButtonSettings")->click();
    // The helper hands back the speed reached through this variable. The slider, its label and,
    // after "Print", the stored maximum must all agree with it.
    int value = 0;
    stepCoolingFanByKey(value);
    QCOMPARE(child<QSlider>("horizontalSliderFanSpeed")->value(), value);
    QCOMPARE(child<QLabel>("labelFanSpeed_1")->text(), QString::number(value) + "%");
    child<QPushButton>("pushButtonPrint")->click();
    QCOMPARE(live.expert[0].FanSpeedMax, value);
}

void tst_settingsform2::topBottomLabelAfterShowing()
{
    checkTopBottomLabelAfterShowing("label_33");
}

// Every pair of built-in entries, one shown and then one picked: "Print"
// stores the picked entry's own thickness.
void tst_settingsform2::pickedPresetStoresItsTopBottom_data()
{
    addShownAndPickedPresetRows();
}

void tst_settingsform2::pickedPresetStoresItsTopBottom()
{
    QFETCH(int, shown);
    QFETCH(int, picked);
    checkPickedPresetTopBottom(shown, picked);
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_settingsform2)
#include "tst_settingsform2.moc"
