/*
 * Tests CExpertSettingsForm end to end: records go in through openDialog(), controls are changed
 * by object name, and OK writes the result back to the records. Its main concern is the binding
 * table, which says for each field whether each side has its own control, both records share one
 * value, or only the left record is written. The fields are walked with settingsFields, so a field
 * bound to the wrong control or side shows up by name. The last test adds the profile watcher and
 * undo stack around the dialog.
 */
#include "app/CGlobalSettings.h"
#include "dialogs/expertSettingsBindings.h"
#include "expertFormFixture.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileWatcher.h"
#include "profiles/settingsCopy.h"
#include "ui_ExpertConfig.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUndoStack>
#include <QtTest>

#include <functional>

using DialogAction = std::function<void(QWidget*)>;
// QtTest columns store their values by meta type, so the std::function has to be declared before a
// table can carry it.
Q_DECLARE_METATYPE(DialogAction)

class tst_expertSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bindingsCoverEveryField();
    void presetsRoundTrip_data();
    void presetsRoundTrip();
    void distinctValuesRoundTrip_data();
    void distinctValuesRoundTrip();
    void edits_data();
    void edits();
    void oneExtruderView();
    void twoExtruderViews();
    void pageListSwitchesPages();
    void enableToggles();
    void adaptiveLayers();
    void okWithoutRecordsRejects();
    void cancelAndCloseLeaveRecords();
    void constructionLogsNothing();
    void languageChange();
    void watcherUndoSteps();
};

namespace {

const char* const kSelectorPages[] = {"Filament", "Quality", "Retraction", "Skirt", "Brim",
                                      "Raft",     "Infill",  "Support",    "Prime"};

QSpinBox* spin(QWidget* dialog, const char* name)
{
    return child<QSpinBox>(dialog, QLatin1String(name));
}

QDoubleSpinBox* dspin(QWidget* dialog, const char* name)
{
    return child<QDoubleSpinBox>(dialog, QLatin1String(name));
}

QAbstractButton* button(QWidget* dialog, const char* name)
{
    return child<QAbstractButton>(dialog, QLatin1String(name));
}

// Turns a binding into the widget of the given form. The variant holds either nothing, which gives
// null, or a pointer to a member of Ui_ExpertConfig, so one table serves any instance of the form.
QWidget* widgetOf(Ui_ExpertConfig* ui, const expertBindings::Control& control)
{
    return std::visit(
        [ui](auto member) -> QWidget* {
            if constexpr (std::is_same_v<decltype(member), std::monostate>)
                return nullptr;
            else
                return ui->*member;
        },
        control);
}

// Object names of the controls a binding row names, read off a scratch form.
struct ControlNames
{
    // The tests see the real dialog only from outside, so names are read from this second form and
    // then looked up in the dialog.
    QDialog scratch;
    Ui::ExpertConfig ui;
    ControlNames() { ui.setupUi(&scratch); }
    QString operator()(const expertBindings::Control& control) { return widgetOf(&ui, control)->objectName(); }
};

// Prefixes every translation with its context.
class ContextTranslator : public QTranslator
{
public:
    // Without this a translator that has loaded no file counts as empty, and installTranslator()
    // would return false and send no language change.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // The prefix shows which class looked the text up, for example ExpertConfig for a text of
        // the form.
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
};

// Global because a Qt message handler is a plain function and cannot carry a list of its own.
QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

} // namespace

void tst_expertSettings::initTestCase()
{
    // openDialog() hands these lists to the form for its combo boxes, so they are loaded before
    // the first test.
    profileOptionLists::loadCompiledIn();
}

void tst_expertSettings::bindingsCoverEveryField()
{
    expertSettings record;
    QStringList names;
    // The field table and the binding table are compared by address within one record, so a row
    // whose name is right but whose member pointer is wrong is caught.
    QVector<const void*> addresses;
    settingsFields<expertSettings>::forEach(
        [&](const FieldInfo& info, const auto& field) {
            names << QString::fromLatin1(info.name);
            addresses << &field;
        },
        record);
    // Fields without a control: OK must leave them as they were.
    const QStringList untouched{"FanOnLayerNumber", "FanSpeedMin",     "FanSpeedMax",   "MinimumSpeed",
                                "CoolHeadLift",     "WipeTowerVolume", "FanFullHeight", "FilamentEnable",
                                "InfillExtruderNr", "WallExtruderNr"};
    const QStringList fromSelectors{"AdhesionExtruderNr", "SupportExtruderNr"};

    QDialog dialog;
    Ui::ExpertConfig ui;
    ui.setupUi(&dialog);
    const auto& rows = expertBindings::rows();
    // Rows have to match the fields in number and order, since both are read by the same index.
    QCOMPARE(int(rows.size()), names.size());
    QSet<QWidget*> bound;
    for (int i = 0; i < names.size(); ++i) {
        const expertBindings::Row& row = rows.at(int(i));
        const QString name = names.at(i);
        QCOMPARE(QString::fromLatin1(row.name), name);
        const void* address = std::visit([&](auto field) -> const void* { return &(record.*field); }, row.field);
        QVERIFY2(address == addresses.at(i), qPrintable(name));

        using R = expertBindings::Rule;
        QCOMPARE(row.rule == R::Untouched, untouched.contains(name));
        QCOMPARE(row.rule == R::Selectors, fromSelectors.contains(name));
        QWidget* left = widgetOf(&ui, row.left);
        QWidget* right = widgetOf(&ui, row.right);
        const bool bindsLeft = row.rule == R::Own || row.rule == R::Shared || row.rule == R::LeftOnly;
        QVERIFY2((left != nullptr) == bindsLeft, qPrintable(name));
        if (row.rule == R::Own)
            QVERIFY2(right, qPrintable(name));
        // Shared rows are the only ones free to have a right control or not.
        if (row.rule != R::Own && row.rule != R::Shared)
            QVERIFY2(!right, qPrintable(name));
        for (QWidget* control : {left, right}) {
            if (!control)
                continue;
            // No control may serve two fields, or both would take the same value on OK.
            QVERIFY2(!bound.contains(control), qPrintable(control->objectName()));
            bound.insert(control);
            QCOMPARE(dialog.findChild<QWidget*>(control->objectName()), control);
        }
    }
}

void tst_expertSettings::presetsRoundTrip_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("extruders");
    for (int preset = 0; preset < 3; ++preset) {
        for (int extruders = 1; extruders <= 2; ++extruders)
            QTest::addRow("preset %d, %d extruder(s)", preset, extruders) << preset << extruders;
    }
}

void tst_expertSettings::presetsRoundTrip()
{
    QFETCH(int, preset);
    QFETCH(int, extruders);
    const expertSettings original = presetRecord(preset);
    expertSettings left = original, right = original;
    // Loading and saving without an edit must change nothing, so the compiled-in limits and the
    // decimals of the boxes have to let all preset values through exactly.
    auto dialog = openDialog(extruders, compiledInLimits(), &left, &right);
    clickButton(dialog.get(), QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(differingFields(left, original), QStringList());
    QCOMPARE(differingFields(right, original), QStringList());
}

void tst_expertSettings::distinctValuesRoundTrip_data()
{
    QTest::addColumn<int>("extruders");
    QTest::newRow("one extruder") << 1;
    QTest::newRow("two extruders") << 2;
}

// Every field holds its own value, the right record other values than the
// left one: a control bound to the wrong field or side shows up as a change.
void tst_expertSettings::distinctValuesRoundTrip()
{
    QFETCH(int, extruders);
    // Limits wide enough that no test value is clamped, or a clamp could hide a wrong binding.
    ExpertLimits wide;
    expertSettings left, right;
    int index = 0;
    settingsFields<expertSettings>::forEach(
        [&index](const FieldInfo&, auto& min, auto& max, auto& l, auto& r) {
            using T = std::decay_t<decltype(l)>;
            min = static_cast<T>(-1e6);
            max = static_cast<T>(1e6);
            // Field 5, if a number, gets 15 on the left and 115 on the right; flags alternate by
            // index and are opposite on the two sides.
            l = std::is_same_v<T, bool> ? static_cast<T>(index % 2 == 0) : static_cast<T>(10 + index);
            r = std::is_same_v<T, bool> ? static_cast<T>(index % 2 != 0) : static_cast<T>(110 + index);
            ++index;
        },
        wide.min, wide.max, left, right);
    // Combo box fields need an index that exists in the option lists, as one past the end would
    // come back as 0.
    left.RetractionCombing = 2;
    right.RetractionCombing = 1;
    left.SupportType = 5;
    right.SupportType = 3;
    // 1 selects the right extruder for support. The 7 in the right record must survive, because
    // the selectors write the left record only.
    left.SupportExtruderNr = 1;
    right.SupportExtruderNr = 7;
    // One byte per page, lowest first: skirt and raft on the right, brim on the left. The right
    // record's value only has to survive.
    left.AdhesionExtruderNr = 0x00010001;
    right.AdhesionExtruderNr = 0x123;
    // The lower resolution is kept at or above the higher one, so it is set well above the
    // numbered values or the dialog would raise it.
    left.AdaptiveLayerLowerResolution = 500;
    right.AdaptiveLayerLowerResolution = 600;

    expertSettings expectedLeft = left, expectedRight = right;
    // With one extruder the selectors stay on the left and OK writes 0 for both.
    if (extruders == 1)
        expectedLeft.SupportExtruderNr = expectedLeft.AdhesionExtruderNr = 0;
    // Both records take one value for these, loaded from the left record; OK copies it to the
    // right one as well.
    const QStringList fromOneControl{"CombineTypeA",
                                     "CombineTypeB",
                                     "KeepOpenFaces",
                                     "ExtensiveStitching",
                                     "SpiralizeOuterContour",
                                     "OnlyFollowMeshSurface",
                                     "OozeShieldEnable",
                                     "CoastingEnable",
                                     "CoastingMinVolume",
                                     "CoastingVolume",
                                     "CoastingSpeed",
                                     "PrimeTowerEnable",
                                     "LineWidth",
                                     "InitialLayerHorisontalExpansion"};
    for (const QString& name : fromOneControl)
        setFieldValue(expectedRight, name, fieldValue(left, name));

    auto dialog = openDialog(extruders, wide, &left, &right);
    clickButton(dialog.get(), QDialogButtonBox::Ok);
    QCOMPARE(differingFields(left, expectedLeft), QStringList());
    QCOMPARE(differingFields(right, expectedRight), QStringList());
}

// Each row sets one field in both records, runs an action on the open dialog, presses OK and names
// what the field has to hold on each side afterwards.
void tst_expertSettings::edits_data()
{
    QTest::addColumn<int>("extruders");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("leftValue");
    QTest::addColumn<double>("rightValue");
    QTest::addColumn<DialogAction>("action");
    QTest::addColumn<double>("expectedLeft");
    QTest::addColumn<double>("expectedRight");

    // Actions are given as DialogAction since a bare lambda has a type of its own, which would not
    // match the column.
    const DialogAction none = [](QWidget*) {};
    QTest::newRow("own control per side")
        << 2 << "StartDistance" << 3.0 << 4.0
        << DialogAction([](QWidget* d) { dspin(d, "doubleSpinBoxStartDistance2")->setValue(7.5); }) << 3.0 << 7.5;
    QTest::newRow("own check boxes") << 2 << "RetractAtLayerChange" << 1.0 << 0.0 << none << 1.0 << 0.0;
    // The control shows the left record's 80, and OK writes it over the 50 on the right even
    // without an edit.
    QTest::newRow("one spin box for both") << 2 << "CoastingSpeed" << 80.0 << 50.0 << none << 80.0 << 80.0;
    QTest::newRow("one check box for both")
        << 2 << "KeepOpenFaces" << 0.0 << 1.0
        << DialogAction([](QWidget* d) { button(d, "checkBoxKeepOpenFaces")->click(); }) << 1.0 << 1.0;
    QTest::newRow("support on the right, left record only")
        << 2 << "SupportExtruderNr" << 1.0 << 7.0 << none << 1.0 << 7.0;
    QTest::newRow("support moved to the left")
        << 2 << "SupportExtruderNr" << 1.0 << 7.0
        << DialogAction([](QWidget* d) { button(d, "radioButton_Support_L")->click(); }) << 0.0 << 7.0;
    // 0x01010101 sets skirt, brim and raft to the right. OK rebuilds the number from these three
    // selectors, so the fourth byte is cleared and 0x00010101 comes back.
    QTest::newRow("adhesion byte 3 cleared")
        << 2 << "AdhesionExtruderNr" << double(0x01010101) << double(0x55) << DialogAction([](QWidget* d) {
               for (const char* page : {"Skirt", "Brim", "Raft"})
                   QVERIFY(child<QRadioButton>(d, QStringLiteral("radioButton_%1_R").arg(page))->isChecked());
           })
        << double(0x00010101) << double(0x55);
    // Brim is the second byte, so the right extruder there is 0x100 with skirt and raft still 0.
    QTest::newRow("brim moved to the right")
        << 2 << "AdhesionExtruderNr" << 0.0 << 0.0
        << DialogAction([](QWidget* d) { button(d, "radioButton_Brim_R")->click(); }) << double(0x100) << 0.0;
    QTest::newRow("adaptive threshold, left record only")
        << 2 << "AdaptiveLayerHeightThreshold" << 300.0 << 500.0
        << DialogAction([](QWidget* d) { dspin(d, "doubleSpinBoxAdaptiveLayerHeightThreshold")->setValue(250); })
        << 250.0 << 500.0;
    QTest::newRow("adaptive enable, left record only")
        << 2 << "AdaptiveLayerHeightEnabled" << 1.0 << 0.0 << none << 1.0 << 0.0;
    // The line width has a box on either side but one value: an edit on the left shows in the
    // right box, and OK gives 0.6 to both records.
    QTest::newRow("line width edited on the left, R clicked")
        << 2 << "LineWidth" << 0.4 << 0.5 << DialogAction([](QWidget* d) {
               dspin(d, "doubleSpinBoxLineWidth1")->setValue(0.6);
               button(d, "radioButton_Quality_R")->click();
               QCOMPARE(dspin(d, "doubleSpinBoxLineWidth2")->value(), 0.6);
           })
        << 0.6 << 0.6;
    QTest::newRow("line width edited on the right") << 2 << "LineWidth" << 0.4 << 0.5 << DialogAction([](QWidget* d) {
        button(d, "radioButton_Quality_R")->click();
        dspin(d, "doubleSpinBoxLineWidth2")->setValue(0.7);
    }) << 0.7 << 0.7;
    QTest::newRow("expansion edited on the right")
        << 2 << "InitialLayerHorisontalExpansion" << -0.3 << 0.2 << DialogAction([](QWidget* d) {
               button(d, "radioButton_Quality_R")->click();
               dspin(d, "doubleSpinBoxInitialLayerHorisontalExpansion2")->setValue(0.25);
           })
        << 0.25 << 0.25;
    // Unlike the line width, the factor belongs to each side, so clicking R copies nothing across.
    QTest::newRow("line width factors apart")
        << 2 << "InitialLayerLineWidthFactor" << 130.0 << 120.0
        << DialogAction([](QWidget* d) { button(d, "radioButton_Quality_R")->click(); }) << 130.0 << 120.0;
    QTest::newRow("prime tower enabled on the left")
        << 2 << "PrimeTowerEnable" << 0.0 << 0.0
        << DialogAction([](QWidget* d) { button(d, "checkBoxPrimeTower1")->click(); }) << 1.0 << 1.0;
    QTest::newRow("prime tower from the left box") << 2 << "PrimeTowerEnable" << 0.0 << 1.0 << none << 0.0 << 0.0;
    // The fraction is cut, not rounded: 30.9 comes back as 30 even with no edit on that side.
    QTest::newRow("prime tower position truncated")
        << 2 << "PrimeTowerXPos" << 12.7 << 30.9
        << DialogAction([](QWidget* d) { QCOMPARE(spin(d, "spinBoxPrimeTowerXpos1")->value(), 12); }) << 12.0 << 30.0;
    QTest::newRow("surface layers in a decimal box")
        << 2 << "SurfaceLayers" << 3.0 << 5.0
        << DialogAction([](QWidget* d) { QCOMPARE(dspin(d, "doubleSpinBoxSurfaceLay1")->value(), 3.0); }) << 3.0 << 5.0;
    QTest::newRow("flow truncated") << 2 << "FilamentFlow" << 100.6 << 99.9 << none << 100.0 << 99.0;
    // Both -1 and 99 lie outside the option list and fall back to the first entry.
    QTest::newRow("combing index negative") << 2 << "RetractionCombing" << -1.0 << 99.0 << DialogAction([](QWidget* d) {
        QCOMPARE(child<QComboBox>(d, "comboBoxEnableCombing1")->currentIndex(), 0);
    }) << 0.0 << 0.0;
    QTest::newRow("structure index past the list") << 2 << "SupportType" << 7.0 << 2.0 << none << 0.0 << 2.0;
    // The compiled-in maximum is 1000. setFieldValue() may already cut 1e12 down to what the field
    // can hold before the dialog clamps it.
    QTest::newRow("values above the range clamped")
        << 2 << "PrimeTowerXPos" << 5000.0 << 1e12 << none << 1000.0 << 1000.0;
    QTest::newRow("values below the range clamped") << 2 << "LineCount" << -5.0 << -1e12 << none << 0.0 << 0.0;
    // The right controls are hidden with one extruder, yet they are still filled and written back,
    // so 2.85 survives.
    QTest::newRow("one extruder: right from its hidden controls")
        << 1 << "FilamentDiameter" << 1.75 << 2.85 << none << 1.75 << 2.85;
    QTest::newRow("one extruder: one control for both") << 1 << "KeepOpenFaces" << 1.0 << 0.0 << none << 1.0 << 1.0;
    // Only the left record is reset to 0; the right one is not written by the selectors.
    QTest::newRow("one extruder: adhesion on the left")
        << 1 << "AdhesionExtruderNr" << double(0x010101) << double(0x010101) << none << 0.0 << double(0x010101);
    QTest::newRow("one extruder: support on the left") << 1 << "SupportExtruderNr" << 1.0 << 1.0 << none << 0.0 << 1.0;
}

void tst_expertSettings::edits()
{
    QFETCH(int, extruders);
    QFETCH(QString, field);
    QFETCH(double, leftValue);
    QFETCH(double, rightValue);
    QFETCH(DialogAction, action);
    QFETCH(double, expectedLeft);
    QFETCH(double, expectedRight);

    expertSettings left = presetRecord(0), right = presetRecord(0);
    setFieldValue(left, field, leftValue);
    setFieldValue(right, field, rightValue);
    auto dialog = openDialog(extruders, compiledInLimits(), &left, &right);
    action(dialog.get());
    clickButton(dialog.get(), QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(fieldValue(left, field), expectedLeft);
    QCOMPARE(fieldValue(right, field), expectedRight);
}

void tst_expertSettings::oneExtruderView()
{
    expertSettings left = presetRecord(0), right = left;
    auto dialog = openDialog(1, compiledInLimits(), &left, &right);
    QWidget* d = dialog.get();
    auto* list = child<QListWidget>(d, QStringLiteral("listWidget"));
    QStringList pages;
    for (int i = 0; i < list->count(); ++i)
        pages << list->item(i)->text();
    // Twelve entries: the Dual Extrusion page is left out with one extruder.
    QCOMPARE(pages, (QStringList{"Filament", "Quality", "Retraction", "Skirt", "Brim", "Raft", "Infill", "Support",
                                 "Fix Horrible", "Black Magick", "Coasting", "Adaptive Layers"}));
    QCOMPARE(child<QStackedWidget>(d, QStringLiteral("stackedWidget"))->currentIndex(), 0);
    for (const char* page : kSelectorPages) {
        // isHidden() rather than isVisible(): the dialog is never shown, so isVisible() would be
        // false for all of its controls.
        QVERIFY(child<QRadioButton>(d, QStringLiteral("radioButton_%1_L").arg(page))->isHidden());
        QVERIFY(child<QRadioButton>(d, QStringLiteral("radioButton_%1_R").arg(page))->isHidden());
    }

    // Every per-extruder pair shows its left control only; the nozzle
    // switch belongs to two extruders and shows neither.
    const QStringList nozzleSwitch{"NozzleSwitchRetraction", "NozzleSwitchRetractionSpeed", "NozzleSwitchRetractSpeed",
                                   "NozzleSwitchPrimeSpeed"};
    ControlNames names;
    // Pairs are taken from the binding table, so a new pair is checked without a new line here.
    for (const auto& row : expertBindings::rows()) {
        if (row.rule != expertBindings::Rule::Own)
            continue;
        const QString field = QString::fromLatin1(row.name);
        QVERIFY2(child<QWidget>(d, names(row.right))->isHidden(), qPrintable(field));
        QCOMPARE(child<QWidget>(d, names(row.left))->isHidden(), nozzleSwitch.contains(field));
    }
    QVERIFY(dspin(d, "doubleSpinBoxLineWidth2")->isHidden());
    for (const char* label : {"label_17", "label_18", "label_26", "label_19", "label_21"})
        QVERIFY(child<QLabel>(d, QLatin1String(label))->isHidden());
    // The side letter is dropped but the spaces on either side of it stay, which gives two.
    QCOMPARE(child<QLabel>(d, QStringLiteral("label_filament_diameter"))->text(), QStringLiteral("Diameter  (mm)"));
    QCOMPARE(child<QLabel>(d, QStringLiteral("label_filament_Standbye_Temperature"))->text(),
             QStringLiteral("Standbye Temperature  (°C)"));
    QCOMPARE(child<QLabel>(d, QStringLiteral("label_filament_flow"))->text(), QStringLiteral("Flow  (%)"));
}

void tst_expertSettings::twoExtruderViews()
{
    expertSettings left = presetRecord(0), right = left;
    left.AdhesionExtruderNr = 1; // skirt on the right extruder
    auto dialog = openDialog(2, compiledInLimits(), &left, &right);
    QWidget* d = dialog.get();
    auto* list = child<QListWidget>(d, QStringLiteral("listWidget"));
    QCOMPARE(list->count(), 13);
    QCOMPARE(list->item(12)->text(), QStringLiteral("Dual Extrusion"));

    for (const char* page : kSelectorPages) {
        auto* selectorL = child<QRadioButton>(d, QStringLiteral("radioButton_%1_L").arg(page));
        auto* selectorR = child<QRadioButton>(d, QStringLiteral("radioButton_%1_R").arg(page));
        // The Prime selectors stay hidden even with two extruders, but L is checked, so that page
        // shows its left controls.
        const bool prime = QLatin1String(page) == QLatin1String("Prime");
        const bool skirt = QLatin1String(page) == QLatin1String("Skirt");
        QCOMPARE(selectorL->isHidden(), prime);
        QCOMPARE(selectorR->isHidden(), prime);
        QCOMPARE(selectorL->isChecked(), !skirt);
        QCOMPARE(selectorR->isChecked(), skirt);
    }
    // Skirt opened on the right, so its right control shows; the pages opened on the left show
    // their left one.
    QVERIFY(spin(d, "spinBoxLineCount1")->isHidden());
    QVERIFY(!spin(d, "spinBoxLineCount2")->isHidden());
    QVERIFY(!spin(d, "spinBoxBrimLineAmount1")->isHidden());
    QVERIFY(spin(d, "spinBoxBrimLineAmount2")->isHidden());
    QVERIFY(!spin(d, "spinBoxPrimeTowerSize1")->isHidden());
    QVERIFY(spin(d, "spinBoxPrimeTowerSize2")->isHidden());

    auto* diameter = child<QLabel>(d, QStringLiteral("label_filament_diameter"));
    QCOMPARE(diameter->text(), QStringLiteral("Diameter L (mm)"));
    QVERIFY(!dspin(d, "doubleSpinBoxNozzleSwitchRetraction1")->isHidden());
    QVERIFY(dspin(d, "doubleSpinBoxNozzleSwitchRetraction2")->isHidden());
    QVERIFY(!child<QLabel>(d, QStringLiteral("label_21"))->isHidden());

    // One click swaps the controls and the side letter in the captions. The nozzle switch boxes
    // follow this Filament selector too.
    button(d, "radioButton_Filament_R")->click();
    QCOMPARE(diameter->text(), QStringLiteral("Diameter R (mm)"));
    QCOMPARE(child<QLabel>(d, QStringLiteral("label_filament_Standbye_Temperature"))->text(),
             QStringLiteral("Standbye Temperature R (°C)"));
    QCOMPARE(child<QLabel>(d, QStringLiteral("label_filament_flow"))->text(), QStringLiteral("Flow R (%)"));
    QVERIFY(dspin(d, "doubleSpinBoxFilamentDiametr1")->isHidden());
    QVERIFY(!dspin(d, "doubleSpinBoxFilamentDiametr2")->isHidden());
    QVERIFY(dspin(d, "doubleSpinBoxNozzleSwitchRetraction1")->isHidden());
    QVERIFY(!dspin(d, "doubleSpinBoxNozzleSwitchRetraction2")->isHidden());

    button(d, "radioButton_Skirt_L")->click();
    QVERIFY(!spin(d, "spinBoxLineCount1")->isHidden());
    QVERIFY(spin(d, "spinBoxLineCount2")->isHidden());
}

void tst_expertSettings::pageListSwitchesPages()
{
    expertSettings left = presetRecord(0), right = left;
    auto dialog = openDialog(2, compiledInLimits(), &left, &right);
    auto* list = child<QListWidget>(dialog.get(), QStringLiteral("listWidget"));
    auto* stack = child<QStackedWidget>(dialog.get(), QStringLiteral("stackedWidget"));
    for (int row : {9, 12, 0}) {
        list->setCurrentRow(row);
        QCOMPARE(stack->currentIndex(), row);
    }
}

void tst_expertSettings::enableToggles()
{
    struct Toggle
    {
        const char* checkBox;
        QStringList shown;
    };
    const Toggle toggles[] = {
        {"checkBoxCoasting",
         {"doubleSpinBoxCoastingVolume", "doubleSpinBoxCoastingMinVolume", "doubleSpinBoxCoastingSpeed", "label_3_4",
          "label_2_2", "label_2_4"}},
        {"checkBoxAdaptiveLayers",
         {"doubleSpinBoxAdaptiveLayerLowerResolution", "doubleSpinBoxAdaptiveLayerHigherResolution",
          "doubleSpinBoxAdaptiveLayerHeightThreshold", "label_9_2", "label_9_3", "label_9_4"}},
        {"checkBoxPrimeTower1",
         {"spinBoxPrimeTowerSize1", "spinBoxPrimeTowerMinVol1", "spinBoxPrimeTowerXpos1", "spinBoxPrimeTowerYpos1",
          "spinBoxPrimeTowerFlow1", "doubleSpinBoxPrimeTowerLineWidth1", "label_10", "label_11", "label_12", "label_13",
          "label_14", "label"}},
    };
    expertSettings left = presetRecord(0), right = left;
    // These three check boxes are filled from the left record, so all sections start closed.
    left.CoastingEnable = false;
    left.AdaptiveLayerHeightEnabled = false;
    left.PrimeTowerEnable = false;
    auto dialog = openDialog(2, compiledInLimits(), &left, &right);
    for (const Toggle& toggle : toggles) {
        auto* box = button(dialog.get(), toggle.checkBox);
        // The first click turns the section on, the second off; the hidden state at the start is
        // checked once, before the first click.
        for (bool on : {true, false}) {
            if (on)
                for (const QString& name : toggle.shown)
                    QVERIFY2(child<QWidget>(dialog.get(), name)->isHidden(), qPrintable(name));
            box->click();
            QVERIFY(!box->isHidden());
            for (const QString& name : toggle.shown)
                QVERIFY2(child<QWidget>(dialog.get(), name)->isHidden() != on, qPrintable(name));
        }
    }
}

void tst_expertSettings::adaptiveLayers()
{
    ExpertLimits limits = compiledInLimits();
    limits.max.AdaptiveLayerHigherResolution = 0.4;
    expertSettings left = presetRecord(0), right = left;
    left.AdaptiveLayerHeightEnabled = true;
    left.AdaptiveLayerLowerResolution = 0.1;
    left.AdaptiveLayerHigherResolution = 0.2;
    auto dialog = openDialog(2, limits, &left, &right);
    auto* lower = dspin(dialog.get(), "doubleSpinBoxAdaptiveLayerLowerResolution");
    auto* higher = dspin(dialog.get(), "doubleSpinBoxAdaptiveLayerHigherResolution");
    // The record holds 0.1, below the higher resolution of 0.2. The dialog uses the higher value
    // as the minimum of the lower box, so 0.1 is lifted to 0.2 on opening.
    QCOMPARE(lower->value(), 0.2);
    QCOMPARE(lower->minimum(), 0.2);
    QCOMPARE(lower->maximum(), limits.max.AdaptiveLayerLowerResolution);

    // Raising the higher resolution to 0.3 pushes the lower one up with it.
    higher->setValue(0.3);
    QCOMPARE(lower->value(), 0.3);
    // Going back to 0.25 only lowers the minimum; a value pushed up earlier is not pulled down
    // again, so OK saves 0.3 and 0.25.
    higher->setValue(0.25);
    QCOMPARE(lower->minimum(), 0.25);
    QCOMPARE(lower->value(), 0.3);

    clickButton(dialog.get(), QDialogButtonBox::Ok);
    QCOMPARE(left.AdaptiveLayerLowerResolution, 0.3);
    QCOMPARE(left.AdaptiveLayerHigherResolution, 0.25);
    QCOMPARE(right.AdaptiveLayerLowerResolution, presetRecord(0).AdaptiveLayerLowerResolution);
}

void tst_expertSettings::okWithoutRecordsRejects()
{
    // setAll() is never called, so there is nothing to write to and OK ends as a rejection.
    CExpertSettingsForm dialog(false, profileOptionLists::structureTypes, profileOptionLists::combingTypes);
    QCOMPARE(execPressing(&dialog, QDialogButtonBox::Ok), int(QDialog::Rejected));
}

void tst_expertSettings::cancelAndCloseLeaveRecords()
{
    for (bool close : {false, true}) {
        const expertSettings original = presetRecord(1);
        expertSettings left = original, right = original;
        auto dialog = openDialog(2, compiledInLimits(), &left, &right);
        QWidget* d = dialog.get();
        // One edit of each kind: own control, shared check box, page selector and mirrored line
        // width. OK would write them all.
        spin(d, "spinBoxLineCount1")->setValue(9);
        button(d, "checkBoxCombineTypeA")->click();
        button(d, "radioButton_Skirt_R")->click();
        button(d, "radioButton_Quality_R")->click();
        dspin(d, "doubleSpinBoxLineWidth2")->setValue(0.7);
        QTimer::singleShot(0, d, [&dialog, close] {
            if (close)
                dialog->close();
            else
                clickButton(dialog.get(), QDialogButtonBox::Cancel);
        });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QCOMPARE(differingFields(left, original), QStringList());
        QCOMPARE(differingFields(right, original), QStringList());
    }
}

void tst_expertSettings::constructionLogsNothing()
{
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    {
        // The block destroys the dialog before the old handler returns, so warnings from its
        // destruction count too.
        expertSettings left = presetRecord(0), right = left;
        auto dialog = openDialog(2, compiledInLimits(), &left, &right);
    }
    qInstallMessageHandler(previous);
    QCOMPARE(g_warnings, QStringList());
}

void tst_expertSettings::languageChange()
{
    expertSettings left = presetRecord(0), right = left;
    auto dialog = openDialog(2, compiledInLimits(), &left, &right);
    QWidget* d = dialog.get();
    auto* lineCount = spin(d, "spinBoxLineCount1");
    // An edit made before the language change, which has to survive it.
    lineCount->setValue(7);
    auto* combing = child<QComboBox>(d, QStringLiteral("comboBoxEnableCombing2"));
    const int combingItems = combing->count();
    auto* list = child<QListWidget>(d, QStringLiteral("listWidget"));
    auto* diameter = child<QLabel>(d, QStringLiteral("label_filament_diameter"));
    QCOMPARE(diameter->text(), QStringLiteral("Diameter L (mm)"));

    ContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // A failed QCOMPARE() leaves the function early, so the translator is removed by a destructor.
    // Declared after the translator, this object goes first and the pointer is still valid.
    struct Uninstall
    {
        QTranslator* translator;
        ~Uninstall() { QCoreApplication::removeTranslator(translator); }
    } uninstall{&translator};
    // Installing a translator posts the language change to top-level widgets; this delivers it to
    // the dialog now, without an event loop.
    QCoreApplication::sendPostedEvents(d, QEvent::LanguageChange);

    QCOMPARE(d->windowTitle(), QStringLiteral("ExpertConfig|Expert config"));
    // The form puts its own caption back, without a side letter; the next selector click builds
    // the lettered one again.
    QCOMPARE(diameter->text(), QStringLiteral("ExpertConfig|Diameter (mm)"));
    QCOMPARE(child<QLabel>(d, QStringLiteral("label_6_11"))->text(),
             QStringLiteral("ExpertConfig|Surface layer width  (mm)"));
    QCOMPARE(child<QRadioButton>(d, QStringLiteral("radioButton_Raft_R"))->text(),
             QStringLiteral("ExpertConfig|Filament R"));
    QVERIFY(child<QCheckBox>(d, QStringLiteral("checkBoxCoasting"))->text().isEmpty());
    // Only texts are renewed: values, ranges and combo box items stay as set up.
    QCOMPARE(lineCount->value(), 7);
    QCOMPARE(lineCount->maximum(), int(compiledInLimits().max.LineCount));
    QCOMPARE(combing->count(), combingItems);
    // List and combo entries stay as they were, although the translator would prefix any text
    // looked up anew.
    QCOMPARE(combing->itemText(1), QStringLiteral("All"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("Filament"));

    button(d, "radioButton_Filament_R")->click();
    // The caption and the letter R are looked up separately, so each carries the context.
    QCOMPARE(diameter->text(), QStringLiteral("CExpertSettingsForm|Diameter CExpertSettingsForm|R (mm)"));
}

void tst_expertSettings::watcherUndoSteps()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Set before the profile is created, so that the temporary directory is already in place for
    // it.
    CGlobalSettings::dataDir = dir.path();
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("machine")));
    // Destroyed in reverse order, so the watcher goes before the stack and the profile it points
    // to.
    CProfile profile;
    QUndoStack stack;
    CProfileWatcher watcher(&profile, &stack);
    const expertSettings preset = presetRecord(0);
    for (int e = 0; e < 2; ++e)
        copyExpertSettings(profile.getExpertSettings(e), &preset);

    // The expert-settings command: copies in, the profile watcher on OK.
    auto runCommand = [&](const DialogAction& edit, QDialogButtonBox::StandardButton which) {
        // Cancel needs no undo, as the dialog only ever touches these copies.
        expertSettings left, right;
        copyExpertSettings(&left, profile.getExpertSettings(0));
        copyExpertSettings(&right, profile.getExpertSettings(1));
        auto dialog = openDialog(2, compiledInLimits(), &left, &right);
        edit(dialog.get());
        // left and right end with this lambda, so the watcher must have taken over their contents
        // when setExpertSettings() returns; the undo below runs long after.
        if (execPressing(dialog.get(), which) == QDialog::Accepted)
            watcher.setExpertSettings({&left, &right});
    };
    const DialogAction none = [](QWidget*) {};
    const DialogAction edit = [](QWidget* d) { spin(d, "spinBoxLineCount2")->setValue(9); };

    runCommand(none, QDialogButtonBox::Ok);
    QCOMPARE(stack.count(), 0);
    runCommand(edit, QDialogButtonBox::Cancel);
    QCOMPARE(stack.count(), 0);
    runCommand(edit, QDialogButtonBox::Ok);
    QCOMPARE(stack.count(), 1);
    QCOMPARE(profile.getExpertSettings(1)->LineCount, 9);
    // One step takes back the whole dialog, both extruders at once.
    stack.undo();
    QCOMPARE(differingFields(*profile.getExpertSettings(0), preset), QStringList());
    QCOMPARE(differingFields(*profile.getExpertSettings(1), preset), QStringList());
}

QTEST_MAIN(tst_expertSettings)
#include "tst_expertsettings.moc"
