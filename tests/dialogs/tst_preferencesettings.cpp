/*
 * Tests the preferences dialog through its controls: a test fills a preferenceSettings record,
 * opens the form on it with openPreferences, works named child widgets, and then compares what
 * getAll wrote back into the same record. Materials travel the same way through setMaterials and
 * getMaterials, while the address, the connection time-out and the language list live in static
 * CGlobalSettings fields. Those fields are shared by the whole run, so initTestCase prepares the
 * data directory and lists once, and init puts the connection values back before each test. The
 * record or map is declared before its dialog, because the dialog works on the caller's object and
 * has to be destroyed first. Most checks compare complete snapshots, from differences() or
 * controlValues(), so an unexpected side effect on another field fails too.
 */
#include "guiTestHelpers.h"
#include "preferenceFormFixture.h"
#include "preferenceRecord.h"
#include "profiles/CProfile.h"
#include "profiles/profileLoader.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>

using MaterialMap = QMap<QString, materialProperties>;
using BindingField = int preferenceSettings::*;
// QTest stores column values as QVariant, so the pointer-to-member type must be known to the meta
// type system. It lets a row of bindings_data name the record field it is about.
Q_DECLARE_METATYPE(BindingField)

class tst_preferenceSettings : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs the private slots in the order of declaration, initTestCase once before the tests
    // and init before each test function and each of its data rows. A slot whose name ends in
    // _data is not a test itself; it supplies the rows for the slot of the same name.
    void initTestCase();
    void init();
    void recordRoundTrip();
    void bindings_data();
    void bindings();
    void editedBinding();
    void wheelCodeOnButtonRowKeepsCode();
    void platformLimits();
    void typedPlateSize_data();
    void typedPlateSize();
    void sizeFinishedByOk_data();
    void sizeFinishedByOk();
    void extruderRows();
    void sections();
    void timeOut_data();
    void timeOut();
    void addressValidator_data();
    void addressValidator();
    void connectionSettings_data();
    void connectionSettings();
    void materialSwitching();
    void materialStartIndex_data();
    void materialStartIndex();
    void defaults_data();
    void defaults();
    void materialDefaults();
    void colourPick();
    void debugBox_data();
    void debugBox();
    void language_data();
    void language();
    void decimalMark();
    void portsWithoutMatch();
    void styleBackground();
    void pagesShowWholeTexts();
    void languageChange();

private:
    // Lives as long as the test object, since CGlobalSettings::dataDir points into it for the
    // whole run. The directory is deleted together with the object.
    QTemporaryDir m_dataDir;
};

namespace {

// Runs parallel to the names set in initTestCase: "de" belongs to "Deutsch" and "fr" to
// "français". The language box puts the system entry in front, so "fr" ends up at index 2.
const QStringList kLanguageCodes{"de", "fr"};

// The material map of a few entries, in the caller's shape.
MaterialMap smallMap()
{
    // The initialiser order is name, cost per kilogram, cost per metre, density: PETG costs 30 and
    // 0.25 and has the density 1270. QMap sorts by key, so ABS comes first whatever the order of
    // insertion.
    MaterialMap map;
    map.insert("ABS", {"ABS", 25, 0.5, 1040});
    map.insert("PETG", {"PETG", 30, 0.25, 1270});
    map.insert("PLA", {"PLA", 20, 0.75, 1240});
    return map;
}

// Prefixes every translation with its context.
class ContextTranslator : public QTranslator
{
public:
    // QTranslator reports itself empty as long as no file is loaded, and installTranslator refuses
    // an empty translator. Without this override no language change would be sent.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // The title "Preference" becomes "preferenceSettingsForm|Preference", which shows both
        // that a text went through tr() and from which context.
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
};

// A record with the head, part spacing and plate of the default machine.
preferenceSettings machineRecord()
{
    // Fields not set here keep the record's own defaults. The tests on plate sizes rely on these
    // numbers: a width of 20 is below both X head sizes, 28 and 34, and a depth of 35 lies between
    // the Y sizes 32.5 and 37.5.
    preferenceSettings record;
    record.MachineWidth = 225;
    record.MachineDepth = 203;
    record.MachineHeight = 220;
    record.HeadSizeXmin = 28;
    record.HeadSizeYmin = 32.5f;
    record.HeadSizeXmax = 34;
    record.HeadSizeYmax = 37.5f;
    record.GantryHeight = 28;
    record.DistanceBetweenPartsX = 3;
    record.DistanceBetweenPartsY = 3;
    return record;
}

// Selects a box's text and types over it, key by key, as a user does.
void typeOver(QSpinBox* box, const QString& text, const std::function<void()>& afterEachKey = {})
{
    // Key events need the focus in the box, and the selection makes the first key replace the old
    // number instead of adding to it. The new text is not finished here; the caller does that with
    // Tab, Return or a click on OK.
    box->setFocus();
    box->selectAll();
    for (const QChar c : text) {
        // Sends one Latin-1 character at a time, which is enough for the digits typed here. The
        // callback then sees every intermediate text, such as "4" and "40" on the way to "400".
        QTest::keyClick(box, c.toLatin1());
        if (afterEachKey)
            afterEachKey();
    }
}

QLabel* plateNote(const QWidget* dialog)
{
    return child<QLabel>(dialog, QStringLiteral("labelPlateNote"));
}

QRgb iconColour(const QWidget* dialog, const char* button)
{
    // Samples the middle of the 16 by 16 icon, away from anything drawn at its edge. The result is
    // a plain QRgb, so callers wrap it in QColor to compare it with a record's colour.
    return child<QPushButton>(dialog, QLatin1String(button))->icon().pixmap(16, 16).toImage().pixel(8, 8);
}

// Differences between two records, field by field.
QStringList differences(const preferenceSettings& a, const preferenceSettings& b)
{
    // An empty list means equal in the fields named below, and a failing QCOMPARE prints the names
    // that differ. A field added to preferenceSettings has to be added here as well, or a change
    // to it goes unnoticed.
    QStringList names;
    auto same = [&names](const char* name, bool equal) {
        if (!equal)
            names << QLatin1String(name);
    };
    same("E_Step", a.E_Step == b.E_Step);
    same("MachineWidth", a.MachineWidth == b.MachineWidth);
    same("MachineDepth", a.MachineDepth == b.MachineDepth);
    same("MachineHeight", a.MachineHeight == b.MachineHeight);
    same("ExtruderCount", a.ExtruderCount == b.ExtruderCount);
    same("HeatedBed", a.HeatedBed == b.HeatedBed);
    // The head sizes are floats compared exactly. The tests therefore use values such as 12.25 or
    // 37.5, which are exact in binary and survive the way through a spin box showing two decimals.
    same("HeadSizeXmin", a.HeadSizeXmin == b.HeadSizeXmin);
    same("HeadSizeYmin", a.HeadSizeYmin == b.HeadSizeYmin);
    same("HeadSizeXmax", a.HeadSizeXmax == b.HeadSizeXmax);
    same("HeadSizeYmax", a.HeadSizeYmax == b.HeadSizeYmax);
    same("GantryHeight", a.GantryHeight == b.GantryHeight);
    same("Density", a.Density == b.Density);
    same("CostKg", a.CostKg == b.CostKg);
    same("CostM", a.CostM == b.CostM);
    same("MousePan", a.MousePan == b.MousePan);
    same("MouseRotate", a.MouseRotate == b.MouseRotate);
    same("MouseZoom", a.MouseZoom == b.MouseZoom);
    same("MouseObjDrag", a.MouseObjDrag == b.MouseObjDrag);
    same("MouseObjRot", a.MouseObjRot == b.MouseObjRot);
    same("MouseObjScale", a.MouseObjScale == b.MouseObjScale);
    same("MouseObjMultipleSelection", a.MouseObjMultipleSelection == b.MouseObjMultipleSelection);
    same("MouseObjMerge", a.MouseObjMerge == b.MouseObjMerge);
    // The name carries no index, so a list can hold "ExtruderOffset_X" up to three times. The
    // three entries belong to the second, third and fourth extruder.
    for (int i = 0; i < 3; ++i) {
        same("ExtruderOffset_X", a.ExtruderOffset_X[i] == b.ExtruderOffset_X[i]);
        same("ExtruderOffset_Y", a.ExtruderOffset_Y[i] == b.ExtruderOffset_Y[i]);
    }
    same("GcodeFlavorType", a.GcodeFlavorType == b.GcodeFlavorType);
    for (int i = 0; i < 5; ++i)
        same("ModelColor", a.ModelColor[i] == b.ModelColor[i]);
    same("SerilPort", a.SerilPort == b.SerilPort);
    same("Baudrate", a.Baudrate == b.Baudrate);
    same("Language", a.Language == b.Language);
    same("UsingStyle", a.UsingStyle == b.UsingStyle);
    same("UsingDotDecimalMark", a.UsingDotDecimalMark == b.UsingDotDecimalMark);
    same("DistanceBetweenPartsX", a.DistanceBetweenPartsX == b.DistanceBetweenPartsX);
    same("DistanceBetweenPartsY", a.DistanceBetweenPartsY == b.DistanceBetweenPartsY);
    same("DrawRectangleForAllParts", a.DrawRectangleForAllParts == b.DrawRectangleForAllParts);
    same("DebugMode", a.DebugMode == b.DebugMode);
    same("LayerViewAnimation", a.LayerViewAnimation == b.LayerViewAnimation);
    return names;
}

} // namespace

void tst_preferenceSettings::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    // Set before the first dialog is opened, so that whatever is looked up in the data directory
    // is looked up in this empty one and not in the files of an installed program.
    CGlobalSettings::dataDir = m_dataDir.path();
    QVERIFY(QDir(m_dataDir.path()).mkpath(QStringLiteral("machine")));
    QVERIFY(QDir(m_dataDir.path()).mkpath(QStringLiteral("profiles")));
    profileOptionLists::loadCompiledIn();
    CGlobalSettings::languageCodes = kLanguageCodes;
    CGlobalSettings::languageNames = QStringList{"Deutsch", "français"};
}

void tst_preferenceSettings::init()
{
    // The two addresses differ so that connectionSettings can tell which of them was read or
    // written. A test that ends a dialog with OK changes these statics, and without this reset the
    // next test would start from its values.
    CGlobalSettings::IP = QStringLiteral("192.168.1.1");
    CGlobalSettings::IPR = QStringLiteral("10.1.1.1");
    CGlobalSettings::useSshConnection = false;
    CGlobalSettings::rpcConnectionTimeout = 6000;
}

// A record of values unlike the defaults passes through the controls unchanged.
void tst_preferenceSettings::recordRoundTrip()
{
    preferenceSettings record;
    // The values have to lie inside the ranges that platformLimits checks. A value outside would
    // be clamped when the spin box is filled, and the round trip would fail for that reason alone.
    setMachine(record, {95,
                        300,
                        250,
                        210,
                        2,
                        true,
                        {11.5f, 12.25f, 13, 14.75f},
                        15.5f,
                        QStringLiteral("PLA-1240"),
                        QStringLiteral("PLA-25"),
                        QStringLiteral("PLA-0")});
    // A code is the sum of a button bit and a modifier bit: 66 is 64 + 2, ctrl with the right
    // button, and 136 is 128 + 8, alt with the wheel. The eight codes differ, so two rows mixed up
    // with each other would show.
    setMouseBindings(record, {66, 20, 136, 129, 34, 68, 17, 36});
    setExtruderOffsets(record, {1.5f, 2.5f, 3.5f}, {-2.25f, -3.25f, -4.25f});
    record.GcodeFlavorType = 3;
    // Gives five different colours, for example (30, 23, 197) for entry 3, so entries that change
    // places are noticed.
    for (int i = 0; i < 5; ++i)
        record.ModelColor[i] = QColor(10 * i, 20 + i, 200 - i);
    record.Language = QStringLiteral("fr");
    record.UsingStyle = false;
    record.UsingDotDecimalMark = true;
    record.DistanceBetweenPartsX = 7;
    record.DistanceBetweenPartsY = 9;
    record.DrawRectangleForAllParts = false;
    record.LayerViewAnimation = false;

    // The dialog writes into this copy, while record stays as the expected result.
    preferenceSettings edited = record;
    auto dialog = openPreferences(&edited);
    // getAll does the writing and returns the pointer it was given. It has to run before the
    // comparison below, which would otherwise compare two untouched records.
    QCOMPARE(dialog->getAll(), &edited);
    QCOMPARE(differences(edited, record), QStringList());
    QVERIFY(!dialog->isLanguageChanged());
    QVERIFY(!dialog->isDecimalMarkChanged());
}

void tst_preferenceSettings::bindings_data()
{
    // The column holds a pointer to member, so one test body serves all eight binding fields.
    QTest::addColumn<BindingField>("field");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("mouse");
    QTest::addColumn<int>("key");

    // The default codes, then every button and modifier once.
    using P = preferenceSettings;
    // The low bits are the button: 1 left, 2 right, 4 middle, 8 wheel. The high bits are the
    // modifier: 16 none, 32 shift, 64 ctrl, 128 alt. On the button rows the box index is the
    // position of the bit in its group, so 17 = 16 + 1 gives 0 and 0, and 132 = 128 + 4 gives 2
    // and 3.
    QTest::newRow("pan default") << &P::MousePan << "PanScene" << 17 << 0 << 0;
    QTest::newRow("rotate default") << &P::MouseRotate << "RotScene" << 18 << 1 << 0;
    // The zoom row offers the wheel as its single item, so bit 8 is index 0 here and not 3: 24 =
    // 16 + 8.
    QTest::newRow("zoom default") << &P::MouseZoom << "Zoom" << 24 << 0 << 0;
    QTest::newRow("drag default") << &P::MouseObjDrag << "DragObj" << 17 << 0 << 0;
    QTest::newRow("part rotate default") << &P::MouseObjRot << "RotObj" << 17 << 0 << 0;
    QTest::newRow("scale default") << &P::MouseObjScale << "ScaleObj" << 17 << 0 << 0;
    QTest::newRow("multiple default") << &P::MouseObjMultipleSelection << "MultipleSelect" << 33 << 0 << 1;
    QTest::newRow("merge default") << &P::MouseObjMerge << "MergeObj" << 65 << 0 << 2;
    QTest::newRow("middle with alt") << &P::MouseObjScale << "ScaleObj" << 132 << 2 << 3;
    QTest::newRow("right with ctrl") << &P::MouseRotate << "RotScene" << 66 << 1 << 2;
    QTest::newRow("zoom with shift") << &P::MouseZoom << "Zoom" << 40 << 0 << 1;
}

void tst_preferenceSettings::bindings()
{
    QFETCH(BindingField, field);
    QFETCH(QString, row);
    QFETCH(int, code);
    QFETCH(int, mouse);
    QFETCH(int, key);
    preferenceSettings record;
    // Writes the row's code into the field the row names and leaves the other seven bindings at
    // their defaults.
    record.*field = code;
    // Taken before the dialog opens, so the last comparison covers loading and reading back
    // together, for the tested field and for the rest of the record.
    const preferenceSettings original = record;
    auto dialog = openPreferences(&record);
    QCOMPARE(combo(dialog.get(), qPrintable("comboBoxMouse_" + row))->currentIndex(), mouse);
    QCOMPARE(combo(dialog.get(), qPrintable("comboBoxKey_" + row))->currentIndex(), key);
    dialog->getAll();
    QCOMPARE(differences(record, original), QStringList());
}

void tst_preferenceSettings::editedBinding()
{
    preferenceSettings record;
    auto dialog = openPreferences(&record);
    QCOMPARE(combo(dialog.get(), "comboBoxMouse_PanScene")->currentText(), QStringLiteral("Left button"));
    // Index 2 stands for button bit 4 and index 3 for modifier bit 128, so getAll has to write 132
    // in place of the default 17.
    combo(dialog.get(), "comboBoxMouse_PanScene")->setCurrentIndex(2);
    combo(dialog.get(), "comboBoxKey_PanScene")->setCurrentIndex(3);
    QCOMPARE(combo(dialog.get(), "comboBoxMouse_PanScene")->currentText(), QStringLiteral("Middle button"));
    QCOMPARE(combo(dialog.get(), "comboBoxKey_PanScene")->currentText(), QStringLiteral("alt"));
    dialog->getAll();
    QCOMPARE(record.MousePan, 132);
    // With a single item there is no button to choose, and a zoom code read back keeps its wheel
    // bit.
    QCOMPARE(combo(dialog.get(), "comboBoxMouse_Zoom")->count(), 1);
    QCOMPARE(combo(dialog.get(), "comboBoxMouse_Zoom")->itemText(0), QStringLiteral("Mouse wheel"));
}

// A wheel code on a row offering only buttons shows no button and is kept.
void tst_preferenceSettings::wheelCodeOnButtonRowKeepsCode()
{
    preferenceSettings record;
    // 24 is 8 + 16, the wheel without a modifier, which the zoom row could show but this row
    // cannot.
    record.MousePan = 24;
    record.MouseObjMerge = 8 | 64;
    auto dialog = openPreferences(&record);
    // With no item selected there is no button bit to build a code from, so getAll has to leave
    // the stored code alone. The modifier half is still shown, as the ctrl index 2 of the merge
    // row proves.
    QCOMPARE(combo(dialog.get(), "comboBoxMouse_PanScene")->currentIndex(), -1);
    QCOMPARE(combo(dialog.get(), "comboBoxKey_MergeObj")->currentIndex(), 2);
    // A changed modifier alone cannot make a code without a button.
    combo(dialog.get(), "comboBoxKey_MergeObj")->setCurrentIndex(1);
    dialog->getAll();
    QCOMPARE(record.MousePan, 24);
    // 72 is 64 + 8, the code as it was loaded. The shift chosen above would have made it 40.
    QCOMPARE(record.MouseObjMerge, 72);

    // Once a button is chosen the row can be written again: index 1 is bit 2, and with the
    // modifier still at none, 16, the code becomes 18.
    combo(dialog.get(), "comboBoxMouse_PanScene")->setCurrentIndex(1);
    dialog->getAll();
    QCOMPARE(record.MousePan, 18);
}

void tst_preferenceSettings::platformLimits()
{
    preferenceSettings record;
    record.MachineWidth = 225;
    record.MachineDepth = 203;
    record.MachineHeight = 220;
    auto dialog = openPreferences(&record);
    const QWidget* d = dialog.get();
    // Reads the box anew on each call, so the same lambda serves before and after the plate is
    // changed.
    auto range = [d](const char* name) {
        const QDoubleSpinBox* box = dspin(d, name);
        return qMakePair(box->minimum(), box->maximum());
    };
    // Head sizes run from 0 to the plate's size along their own axis, and the gantry height from 0
    // to the machine's height.
    QCOMPARE(range("dSpinBoxHeadSizeXmin"), qMakePair(0.0, 225.0));
    QCOMPARE(range("dSpinBoxHeadSizeXmax"), qMakePair(0.0, 225.0));
    QCOMPARE(range("dSpinBoxHeadSizeYmin"), qMakePair(0.0, 203.0));
    QCOMPARE(range("dSpinBoxHeadSizeYmax"), qMakePair(0.0, 203.0));
    QCOMPARE(range("dSpinBoxPrinterGantry"), qMakePair(0.0, 220.0));
    // Offsets may reach half the plate to either side: 225 / 2 = 112.5 in X and 203 / 2 = 101.5 in
    // Y.
    for (const char* name : {"doubleSpinBoxOffset_X2", "doubleSpinBoxOffset_X3", "doubleSpinBoxOffset_X4"})
        QCOMPARE(range(name), qMakePair(-112.5, 112.5));
    for (const char* name : {"doubleSpinBoxOffset_Y2", "doubleSpinBoxOffset_Y3", "doubleSpinBoxOffset_Y4"})
        QCOMPARE(range(name), qMakePair(-101.5, 101.5));
    // The largest part spacing is a tenth of the plate in whole millimetres, 225 / 10 = 22 and 203
    // / 10 = 20, and the smallest is 1.
    QCOMPARE(spin(d, "spinBoxDistanceBetweenPartsX")->minimum(), 1);
    QCOMPARE(spin(d, "spinBoxDistanceBetweenPartsX")->maximum(), 22);
    QCOMPARE(spin(d, "spinBoxDistanceBetweenPartsY")->minimum(), 1);
    QCOMPARE(spin(d, "spinBoxDistanceBetweenPartsY")->maximum(), 20);

    // A smaller plate narrows the fields at once and holds their values inside.
    dspin(d, "dSpinBoxHeadSizeXmax")->setValue(100);
    // A value set from code counts as finished and takes effect immediately, unlike digits being
    // typed, which typedPlateSize covers. The new width gives 81 for the head, 81 / 2 = 40.5 for
    // the offsets and 81 / 10 = 8 for the spacing, and the head size of 100 is pulled down to 81.
    spin(d, "spinBoxMaximumWidth")->setValue(81);
    QCOMPARE(range("dSpinBoxHeadSizeXmax"), qMakePair(0.0, 81.0));
    QCOMPARE(dspin(d, "dSpinBoxHeadSizeXmax")->value(), 81.0);
    QCOMPARE(range("doubleSpinBoxOffset_X3"), qMakePair(-40.5, 40.5));
    QCOMPARE(spin(d, "spinBoxDistanceBetweenPartsX")->maximum(), 8);
}

void tst_preferenceSettings::typedPlateSize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("typed");
    // Maps the name of a control to the value it is forced to. A control missing from the map has
    // to keep its value, since the test compares the whole form.
    QTest::addColumn<QVariantMap>("bounded");
    // The lines expected in the note, in order and without blank ones. An empty list also means
    // that the note stays hidden.
    QTest::addColumn<QStringList>("noteLines");

    QTest::newRow("wider") << "spinBoxMaximumWidth"
                           << "400" << QVariantMap() << QStringList();
    // Both X head sizes exceed 20 and are cut to it, and the spacing limit falls to 20 / 10 = 2,
    // below the 3 in the record. The Y values and the gantry height do not depend on the width.
    QTest::newRow("narrower than the head")
        << "spinBoxMaximumWidth"
        << "20"
        << QVariantMap{{"dSpinBoxHeadSizeXmin", 20.0},
                       {"dSpinBoxHeadSizeXmax", 20.0},
                       {"spinBoxDistanceBetweenPartsX", 2}}
        << QStringList{"To fit the print area of 20 x 203 x 220 mm:",
                       "Printer head size, Head size towards X min (mm): 20.00 instead of 28.00",
                       "Printer head size, Head size towards X max (mm): 20.00 instead of 34.00",
                       "The minimum distance between the parts, Along X axis (mm): 2 instead of 3"};
    // Only the larger Y head size is too big: 32.5 still fits into 35. The spacing limit is 35 /
    // 10 = 3, which just allows the 3 in the record, so it gets no line in the note.
    QTest::newRow("shallow") << "spinBoxMaximumDepth"
                             << "35" << QVariantMap{{"dSpinBoxHeadSizeYmax", 35.0}}
                             << QStringList{"To fit the print area of 225 x 35 x 220 mm:",
                                            "Printer head size, Head size towards Y max (mm): 35.00 instead of 37.50"};
    // The height limits the gantry alone, so 28 becomes 12 and nothing else moves.
    QTest::newRow("low") << "spinBoxMaximumHeight"
                         << "12" << QVariantMap{{"dSpinBoxPrinterGantry", 12.0}}
                         << QStringList{"To fit the print area of 225 x 203 x 12 mm:",
                                        "Printer head size, Printer gantry height (mm): 12.00 instead of 28.00"};
}

// A size being typed changes nothing else; the finished size changes only
// the values it makes impossible, says so, and a size that allows them
// again gives them back.
void tst_preferenceSettings::typedPlateSize()
{
    QFETCH(QString, size);
    QFETCH(QString, typed);
    QFETCH(QVariantMap, bounded);
    QFETCH(QStringList, noteLines);
    preferenceSettings record = machineRecord();
    auto dialog = openPreferences(&record);
    QWidget* d = dialog.get();
    // The size boxes are in the first section of the machine tab. A widget on a hidden page cannot
    // take the focus that typeOver gives it.
    showSection(d, 1, 0);
    dialog->show();
    // Focus changes and keys reach the box reliably only in an active window, and the Tab further
    // down works through a loss of focus.
    QVERIFY(QTest::qWaitForWindowActive(d));
    const QVariantMap before = controlValues(d);
    auto* box = child<QSpinBox>(d, size);
    const int original = box->value();
    // Wide: the note's lines wrap less than they will in the narrowed dialog.
    d->resize(2 * d->width(), d->height());

    typeOver(box, typed, [&] {
        QVariantMap now = controlValues(d);
        // The box itself may already report the half-typed number, so its own entry is put back to
        // the old size before the comparison. What is left must equal the state before typing,
        // also while "400" is still "4" or "40".
        now.insert(size, original);
        QCOMPARE(now, before);
    });
    // Leaving the box is what finishes the number. From here on the limits apply, and the values
    // that no longer fit are changed.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->value(), typed.toInt());
    // Built from the snapshot and not from scratch, so that any control the row does not mention
    // is expected to be unchanged.
    QVariantMap expected = before;
    expected.insert(size, typed.toInt());
    for (auto it = bounded.cbegin(); it != bounded.cend(); ++it)
        expected.insert(it.key(), it.value());
    QCOMPARE(controlValues(d), expected);
    QCOMPARE(plateNote(d)->isVisible(), !noteLines.isEmpty());
    // Skipping empty parts turns the empty text into an empty list instead of a list with one
    // empty string, and drops blank lines in the note.
    QCOMPARE(plateNote(d)->text().split('\n', Qt::SkipEmptyParts), noteLines);
    // Whole once laid out, also when the dialog is made as narrow as it goes:
    // as tall as its lines wrapped at its width, and inside its page.
    const QLabel* note = plateNote(d);
    const auto whole = [note] {
        // A hidden note counts as whole, which is the case of the row that bounds nothing.
        // Otherwise heightForWidth gives the height that the wrapped text needs at the present
        // width.
        return note->isHidden()
               || (note->height() >= note->heightForWidth(note->width())
                   && note->parentWidget()->rect().contains(note->geometry()));
    };
    // Builds the failure message from the present geometry, to tell a note that is too low from
    // one that runs out of its page.
    const auto shown = [note] {
        return QString("%1 of %2 pixels high, its bottom at %3 in a page %4 high")
            .arg(note->height())
            .arg(note->heightForWidth(note->width()))
            .arg(note->geometry().bottom())
            .arg(note->parentWidget()->height());
    };
    // The layout follows in later events, so the condition is polled and not checked once.
    QTRY_VERIFY2(whole(), qPrintable(shown()));
    // Less width means more wrapped lines, so the note has to grow after it was already laid out.
    d->resize(d->minimumWidth(), d->height());
    QTRY_VERIFY2(whole(), qPrintable("narrowed: " + shown()));

    // Typing the first size again has to restore the values that were cut, for example the head
    // size from 20 back to 28. This needs the dialog to remember them, as the boxes no longer hold
    // them.
    typeOver(box, QString::number(original));
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(controlValues(d), before);
    QVERIFY(!plateNote(d)->isVisible());
}

void tst_preferenceSettings::sizeFinishedByOk_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("heldOnce");
    // With 20 the head sizes and the spacing have to give way, so the first OK is held back. With
    // 400 nothing has to, and the first OK ends the dialog.
    QTest::newRow("click, a value changed") << false << "20" << true;
    QTest::newRow("enter, a value changed") << true << "20" << true;
    QTest::newRow("click, nothing changed") << false << "400" << false;
    QTest::newRow("enter, nothing changed") << true << "400" << false;
}

// A size finished by the OK that ends the dialog: when it changed other
// values, the dialog stays open once to show the note; the record then
// holds the values the form showed.
void tst_preferenceSettings::sizeFinishedByOk()
{
    QFETCH(bool, byEnter);
    QFETCH(QString, typed);
    QFETCH(bool, heldOnce);
    preferenceSettings record = machineRecord();
    auto dialog = openPreferences(&record);
    QWidget* d = dialog.get();
    showSection(d, 1, 0);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(d));
    // Counts the accepted signals, which tells a dialog that was held open from one that was
    // confirmed.
    QSignalSpy accepted(dialog.get(), &QDialog::accepted);
    auto* box = spin(d, "spinBoxMaximumWidth");
    QPushButton* ok = child<QDialogButtonBox>(d, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    // Does not leave the box first, so the same key or click both finishes the number and asks for
    // OK. That combination is what this test is about.
    auto finish = [&] {
        // Looks up the focus at each call, because the second Return has to go to whichever widget
        // has the focus by then.
        if (byEnter)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::mouseClick(ok, Qt::LeftButton);
    };

    typeOver(box, typed);
    finish();
    QCOMPARE(box->value(), typed.toInt());
    // The size itself is taken over in both cases. Just the closing is put off, so that the
    // changed values can be seen before they are accepted.
    QCOMPARE(accepted.count(), heldOnce ? 0 : 1);
    if (heldOnce) {
        QVERIFY(d->isVisible());
        QVERIFY(plateNote(d)->isVisible());
        // Nothing is left to change the second time, so the same action now goes through.
        finish();
        QCOMPARE(accepted.count(), 1);
    }
    QVERIFY(!d->isVisible());
    // Accepting does not by itself fill the record as far as this test relies on it; the caller
    // reads the form with getAll afterwards.
    dialog->getAll();
    QCOMPARE(record.MachineWidth, typed.toInt());
    // For 20 the record gets the cut values 20 and 2, and for 400 it keeps 34 and 3.
    QCOMPARE(record.HeadSizeXmax, heldOnce ? 20.0f : 34.0f);
    QCOMPARE(record.DistanceBetweenPartsX, heldOnce ? 2 : 3);
}

void tst_preferenceSettings::extruderRows()
{
    preferenceSettings record;
    record.ExtruderCount = 1;
    auto dialog = openPreferences(&record);
    const QWidget* d = dialog.get();
    // The dialog is not shown in this test, so isVisible would be false for every child. isHidden
    // tells whether the widget itself was hidden, which is the state the extruder count controls.
    auto shown = [d](const char* name) { return !child<QWidget>(d, QLatin1String(name))->isHidden(); };
    const char* const always[] = {"label_3_1",          "pushButtonColor1", "label_3_5",
                                  "pushButtonColor1_5", "label_29",         "pushButtonColor1_6"};
    const char* const second[] = {"label_6",
                                  "line_7",
                                  "label_6_1",
                                  "label_6_2",
                                  "doubleSpinBoxOffset_X2",
                                  "doubleSpinBoxOffset_Y2",
                                  "label_3_2",
                                  "pushButtonColor1_2"};
    const char* const further[] = {"label_7",
                                   "line_8",
                                   "label_7_1",
                                   "doubleSpinBoxOffset_Y3",
                                   "label_3_3",
                                   "pushButtonColor1_3",
                                   "label_8",
                                   "label_8_2",
                                   "doubleSpinBoxOffset_X4",
                                   "label_3_4",
                                   "pushButtonColor1_4"};
    // With at most two extruders the rows in the list "further" can never appear, and the loop
    // below expects them hidden at both counts.
    QCOMPARE(spin(d, "spinBoxExtruderCount")->maximum(), 2);

    // Each extruder short of four takes one offset group's height off the
    // height the form was built with.
    auto expectedHeight = [d](int count) {
        // A group is the fixed 13 pixels plus the heights of six widgets of the second extruder's
        // row. They are measured in the running dialog, since they depend on style and font.
        int group = 13;
        for (const char* name :
             {"doubleSpinBoxOffset_X2", "doubleSpinBoxOffset_Y2", "line_7", "label_6", "label_6_1", "label_6_2"})
            group += child<QWidget>(d, QLatin1String(name))->height();
        // One extruder takes three groups off the 484 pixels and two extruders take off two. The
        // dialog's minimum height wins where the result would be smaller.
        return qMax(d->minimumHeight(), 484 - (4 - count) * group);
    };
    // The dialog opens with a count of 1, so the first pass checks the state after loading, as
    // setting the same value signals no change. The second shows the row, and the third proves
    // that hiding it brings the height back and does not shrink it further.
    for (int count : {1, 2, 1}) {
        spin(d, "spinBoxExtruderCount")->setValue(count);
        for (const char* name : always)
            QVERIFY2(shown(name), name);
        for (const char* name : second)
            QVERIFY2(shown(name) == (count == 2), name);
        for (const char* name : further)
            QVERIFY2(!shown(name), name);
        QCOMPARE(d->height(), expectedHeight(count));
        QCOMPARE(d->width(), 702);
    }
}

void tst_preferenceSettings::sections()
{
    preferenceSettings record;
    auto dialog = openPreferences(&record);
    const QWidget* d = dialog.get();
    auto* list = child<QListWidget>(d, QStringLiteral("listWidget"));
    // One list serves all three tabs and is refilled when the tab changes, so the texts are read
    // afresh each time.
    auto items = [list] {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    };
    // Each tab has its own stack: stackedWidget_2 for the first, stackedWidget_3 for the machine
    // and stackedWidget for the communication.
    auto page = [d](const char* stack) {
        return child<QStackedWidget>(d, QLatin1String(stack))->currentWidget()->objectName();
    };
    QCOMPARE(items(), QStringList({"Base", "Mouse control", "View"}));
    QCOMPARE(list->currentRow(), 0);
    showSection(d, 0, 2);
    QCOMPARE(page("stackedWidget_2"), QStringLiteral("page_color"));

    showSection(d, 1, 3);
    QCOMPARE(items(), QStringList({"Machine", "Printer head size", "Extruder offset", "Filament"}));
    QCOMPARE(page("stackedWidget_3"), QStringLiteral("pageFilamentSettings"));
    // Row 3 was chosen in the list that all tabs share, yet the stack of the first tab must stay
    // on the page it had.
    QCOMPARE(page("stackedWidget_2"), QStringLiteral("page_color"));

    showSection(d, 2, 0);
    QCOMPARE(items(), QStringList({"WIFI"}));
    QCOMPARE(page("stackedWidget"), QStringLiteral("page_wifi"));

    // Coming back starts the tab at its first section.
    child<QTabWidget>(d, QStringLiteral("tabWidget"))->setCurrentIndex(1);
    // The machine tab was left at row 3, so row 0 is a real reset and not a remembered position.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(page("stackedWidget_3"), QStringLiteral("pageMachineSet"));
}

void tst_preferenceSettings::timeOut_data()
{
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<int>("shown");

    // Milliseconds are cut to whole seconds and then held between 2 and 30. So 1999 gives 1 and is
    // raised to 2, 30999 gives exactly 30, and 45000 gives 45 and is lowered to 30.
    QTest::newRow("default") << 6000 << 6;
    QTest::newRow("below the range") << 500 << 2;
    QTest::newRow("just under two seconds") << 1999 << 2;
    QTest::newRow("above the range") << 45000 << 30;
    QTest::newRow("top of the range") << 30999 << 30;
}

void tst_preferenceSettings::timeOut()
{
    QFETCH(int, milliseconds);
    QFETCH(int, shown);
    CGlobalSettings::rpcConnectionTimeout = milliseconds;
    preferenceSettings record;
    auto dialog = openPreferences(&record);
    QCOMPARE(spin(dialog.get(), "spinBoxConnectionTimeout")->value(), shown);
    QCOMPARE(execPressing(dialog.get(), QDialogButtonBox::Ok), int(QDialog::Accepted));
    // Destroying the dialog before the check covers anything written while it goes away. The value
    // read then is the bounded one, so a start of 500 ends as 2000.
    dialog.reset();
    QCOMPARE(CGlobalSettings::rpcConnectionTimeout, shown * 1000);
}

void tst_preferenceSettings::addressValidator_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("state");

    QTest::newRow("zeros") << "0.0.0.0" << int(QValidator::Acceptable);
    QTest::newRow("top") << "255.255.255.255" << int(QValidator::Acceptable);
    QTest::newRow("usual") << "192.168.1.1" << int(QValidator::Acceptable);
    // Invalid means that no further typing could make the text right. No part may exceed 255,
    // begin with a needless zero or follow the fourth, while "192.168." is merely unfinished and
    // has to stay typeable.
    QTest::newRow("part of 256") << "256.1.1.1" << int(QValidator::Invalid);
    QTest::newRow("leading zero") << "01.2.3.4" << int(QValidator::Invalid);
    QTest::newRow("fifth part") << "1.2.3.4.5" << int(QValidator::Invalid);
    QTest::newRow("letters") << "printer" << int(QValidator::Invalid);
    QTest::newRow("half typed") << "192.168." << int(QValidator::Intermediate);
}

void tst_preferenceSettings::addressValidator()
{
    QFETCH(QString, address);
    QFETCH(int, state);
    preferenceSettings record;
    auto dialog = openPreferences(&record);
    const QValidator* validator = addressEdit(dialog.get())->validator();
    // Also guards the call below, because the cast yields null, and the test ends here, if there
    // is no validator or one of another type.
    QVERIFY(qobject_cast<const QRegularExpressionValidator*>(validator));
    // validate takes the cursor position by reference, so a variable is needed even though its
    // value does not matter here.
    int position = 0;
    QCOMPARE(int(validator->validate(address, position)), state);
}

void tst_preferenceSettings::connectionSettings_data()
{
    QTest::addColumn<bool>("remote");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("ipr");
    QTest::addColumn<int>("timeOut");

    // The columns ip and ipr are the expected settings after the dialog is gone. Starting from the
    // values of init, a row in which both stay the same means that the typed address was dropped.
    QTest::newRow("cancel") << false << "10.0.0.7" << false << "192.168.1.1"
                            << "10.1.1.1" << 6000;
    QTest::newRow("cancel remote") << true << "10.0.0.7" << false << "192.168.1.1"
                                   << "10.1.1.1" << 6000;
    QTest::newRow("ok") << false << "10.0.0.7" << true << "10.0.0.7"
                        << "10.1.1.1" << 12000;
    QTest::newRow("ok remote") << true << "10.0.0.7" << true << "192.168.1.1"
                               << "10.0.0.7" << 12000;
    // An unfinished or empty address keeps the old one, but the time-out of 12 seconds is still
    // stored as 12000. One refused field does not undo the OK for the other.
    QTest::newRow("ok half typed") << false << "10.0." << true << "192.168.1.1"
                                   << "10.1.1.1" << 12000;
    QTest::newRow("ok empty") << false << "" << true << "192.168.1.1"
                              << "10.1.1.1" << 12000;
}

// The address goes into the setting it was read from, and only after OK.
void tst_preferenceSettings::connectionSettings()
{
    QFETCH(bool, remote);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QString, ip);
    QFETCH(QString, ipr);
    QFETCH(int, timeOut);
    CGlobalSettings::useSshConnection = remote;
    preferenceSettings record;
    auto dialog = openPreferences(&record);
    QCOMPARE(addressEdit(dialog.get())->text(), remote ? QStringLiteral("10.1.1.1") : QStringLiteral("192.168.1.1"));
    // setText is not held back by the validator, so the half-typed and the empty text get into the
    // field as they would stand there at the moment of OK.
    addressEdit(dialog.get())->setText(typed);
    spin(dialog.get(), "spinBoxConnectionTimeout")->setValue(12);
    execPressing(dialog.get(), ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    // Reading the settings after the dialog has been destroyed makes sure that a cancelled one
    // writes nothing on its way out either.
    dialog.reset();
    QCOMPARE(CGlobalSettings::IP, ip);
    QCOMPARE(CGlobalSettings::IPR, ipr);
    QCOMPARE(CGlobalSettings::rpcConnectionTimeout, timeOut);
}

void tst_preferenceSettings::materialSwitching()
{
    MaterialMap map = smallMap();
    preferenceSettings record;
    auto dialog = openPreferences(&record);
    const QWidget* d = dialog.get();
    // The start index of setMaterials counts in the loader's list of names and not in the map, so
    // the position of "PETG" has to be looked up there.
    QStringList names;
    profileLoader().getMaterialList(&names, false);
    dialog->setMaterials(&map, names.indexOf("PETG"));
    auto* box = combo(d, "comboBoxMaterial");
    QCOMPARE(box->count(), 3);
    // The box lists the map's keys in their sorted order, which puts ABS first although PETG is
    // the material shown.
    QCOMPARE(box->itemText(0), QStringLiteral("ABS"));
    QCOMPARE(box->currentText(), QStringLiteral("PETG"));
    QCOMPARE(dspin(d, "doubleSpinBoxDensity")->value(), 1270.0);
    QCOMPARE(dspin(d, "doubleSpinBoxCostKg")->value(), 30.0);
    QCOMPARE(dspin(d, "doubleSpinBoxCostM")->value(), 0.25);

    // Edits are kept in the map when another material is selected. The 31.5 entered here has to be
    // back when PETG is chosen again, although the box showed PLA's cost in between.
    dspin(d, "doubleSpinBoxCostKg")->setValue(31.5);
    box->setCurrentText("PLA");
    QCOMPARE(dspin(d, "doubleSpinBoxDensity")->value(), 1240.0);
    dspin(d, "doubleSpinBoxDensity")->setValue(1250);
    box->setCurrentText("PETG");
    QCOMPARE(dspin(d, "doubleSpinBoxCostKg")->value(), 31.5);
    // No switch follows this edit, so getMaterials itself has to store the values of the material
    // still shown.
    dspin(d, "doubleSpinBoxCostM")->setValue(0.3);

    QCOMPARE(dialog->getMaterials(), &map);
    QCOMPARE(map.size(), 3);
    QCOMPARE(map.value("PETG").sName, QStringLiteral("PETG"));
    QCOMPARE(map.value("PETG").dCostKg, 31.5);
    QCOMPARE(map.value("PETG").dCostM, 0.3);
    QCOMPARE(map.value("PLA").dDensity, 1250.0);
    // ABS was never selected, so its entry must come through unchanged.
    QCOMPARE(map.value("ABS").dCostKg, 25.0);
}

void tst_preferenceSettings::materialStartIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");

    // Index 0 leads to PLA although the map begins with ABS, because the number is resolved to a
    // name through the loader's list first. A name missing from the map, or an index outside the
    // list, falls back to the map's first entry.
    QTest::newRow("in the map") << 0 << "PLA";
    QTest::newRow("not in the map") << 1 << "ABS";
    QTest::newRow("past the list") << 99 << "ABS";
    QTest::newRow("negative") << -1 << "ABS";
}

void tst_preferenceSettings::materialStartIndex()
{
    QFETCH(int, index);
    QFETCH(QString, shown);
    MaterialMap map = smallMap();
    preferenceSettings record;
    auto dialog = openPreferences(&record);
    dialog->setMaterials(&map, index);
    QCOMPARE(combo(dialog.get(), "comboBoxMaterial")->currentText(), shown);
    QCOMPARE(dspin(dialog.get(), "doubleSpinBoxDensity")->value(), map.value(shown).dDensity);
    // Storing the shown material without an edit must not change it, so the cost is compared with
    // that of a fresh smallMap.
    dialog->getMaterials();
    QCOMPARE(map.value(shown).dCostKg, smallMap().value(shown).dCostKg);
}

void tst_preferenceSettings::defaults_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QVariantMap>("edits");
    QTest::addColumn<QVariantMap>("reset");

    // An empty map of resets means that the click has to leave both boxes as they were edited.
    const QVariantMap base{{"checkBoxUseStyle", false}, {"checkBoxDebug", true}};
    QTest::newRow("base") << 0 << 0 << "pushButtonDefaultGUI" << base << QVariantMap();
    QTest::newRow("mouse") << 0 << 1 << "pushButtonDefaultGUI"
                           << QVariantMap{{"comboBoxMouse_PanScene", 2}, {"comboBoxKey_MergeObj", 3}}
                           << QVariantMap{{"comboBoxMouse_PanScene", 0}, {"comboBoxKey_MergeObj", 2}};
    QTest::newRow("view") << 0 << 2 << "pushButtonDefaultGUI" << QVariantMap{{"checkBoxShadow", false}}
                          << QVariantMap();
    // The edited head size is missing from the resets on purpose: it belongs to the next section
    // and has to stay at 5 when the machine section is reset.
    QTest::newRow("machine") << 1 << 0 << "pushButtonDefaultMacine"
                             << QVariantMap{{"spinBoxMaximumWidth", 300}, {"spinBoxMaximumHeight", 250},
                                            {"spinBoxExtruderCount", 2},  {"spinBoxE_Step", 50},
                                            {"checkBoxHeatedBed", true},  {"spinBoxDistanceBetweenPartsY", 8},
                                            {"dSpinBoxHeadSizeXmin", 5.0}}
                             << QVariantMap{{"spinBoxMaximumWidth", 225}, {"spinBoxMaximumHeight", 220},
                                            {"spinBoxExtruderCount", 1},  {"spinBoxE_Step", 0},
                                            {"checkBoxHeatedBed", false}, {"spinBoxDistanceBetweenPartsY", 3}};
    // The step value of 50 plays the same part here as a control of another section, which the
    // click must not touch.
    QTest::newRow("head size") << 1 << 1 << "pushButtonDefaultMacine"
                               << QVariantMap{{"dSpinBoxHeadSizeXmin", 5.0},  {"dSpinBoxHeadSizeYmin", 6.0},
                                              {"dSpinBoxHeadSizeXmax", 7.0},  {"dSpinBoxHeadSizeYmax", 8.0},
                                              {"dSpinBoxPrinterGantry", 9.0}, {"spinBoxE_Step", 50}}
                               << QVariantMap{{"dSpinBoxHeadSizeXmin", 28.0},
                                              {"dSpinBoxHeadSizeYmin", 32.5},
                                              {"dSpinBoxHeadSizeXmax", 34.0},
                                              {"dSpinBoxHeadSizeYmax", 37.5},
                                              {"dSpinBoxPrinterGantry", 28.0}};
    QTest::newRow("offsets") << 1 << 2 << "pushButtonDefaultMacine"
                             << QVariantMap{{"doubleSpinBoxOffset_X2", 10.0},
                                            {"doubleSpinBoxOffset_Y4", -5.0},
                                            {"dSpinBoxPrinterGantry", 9.0}}
                             << QVariantMap{{"doubleSpinBoxOffset_X2", 0.0}, {"doubleSpinBoxOffset_Y4", 0.0}};
    // The address goes back to its default while the edited time-out stays at 9.
    QTest::newRow("network") << 2 << 0 << "pushButtonDefaultComm"
                             << QVariantMap{{"lineEditIP", "10.0.0.9"}, {"spinBoxConnectionTimeout", 9}}
                             << QVariantMap{{"lineEditIP", "192.168.1.1"}};
}

// A "Default" button resets the controls of the section shown, and only those.
void tst_preferenceSettings::defaults()
{
    QFETCH(int, tab);
    QFETCH(int, row);
    QFETCH(QString, button);
    QFETCH(QVariantMap, edits);
    QFETCH(QVariantMap, reset);
    preferenceSettings record;
    const preferenceSettings original = record;
    auto dialog = openPreferences(&record);
    const QWidget* d = dialog.get();
    // The edits go to controls on several pages before the section is chosen, so that hidden ones
    // are changed as well.
    for (auto it = edits.cbegin(); it != edits.cend(); ++it)
        setControlValue(d, it.key(), it.value());
    // The machine sections share one button, so the section on display decides what is reset. It
    // has to be chosen before the click.
    showSection(d, tab, row);
    // Taken after the edits, so a control that is not in the reset map is expected to keep its
    // edited value.
    QVariantMap expected = controlValues(d);
    for (auto it = reset.cbegin(); it != reset.cend(); ++it)
        expected.insert(it.key(), it.value());

    child<QPushButton>(d, button)->click();
    const QVariantMap values = controlValues(d);
    // Compares control by control, so that a failure names the one that is wrong.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(values.value(it.key()) == it.value(), qPrintable(it.key()));
    // A reset changes the controls, and these values reach the record through getAll, which is not
    // called here.
    QCOMPARE(differences(record, original), QStringList());
}

// The filament default refills the map from the materials table at once.
void tst_preferenceSettings::materialDefaults()
{
    MaterialMap map = smallMap();
    preferenceSettings record;
    auto dialog = openPreferences(&record);
    const QWidget* d = dialog.get();
    dialog->setMaterials(&map, 0);
    // Leaves an unsaved edit in the shown material. Refilling the map must not be followed by a
    // late store of this 99.
    dspin(d, "doubleSpinBoxCostKg")->setValue(99);
    showSection(d, 1, 3);
    child<QPushButton>(d, QStringLiteral("pushButtonDefaultMacine"))->click();

    QStringList names;
    QList<double> densities, costsPerKg, costsPerMetre;
    profileLoader().getMaterialProperties(&names, &densities, &costsPerKg, &costsPerMetre);
    // Together with the loop below this shows that the map holds exactly the table's materials and
    // no leftover from smallMap.
    QCOMPARE(map.keys().size(), names.size());
    auto* box = combo(d, "comboBoxMaterial");
    QCOMPARE(box->count(), names.size());
    // After the reset the box follows the order of the materials table, while setMaterials listed
    // the map's sorted keys.
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(box->itemText(i), names.at(i));
        const materialProperties entry = map.value(names.at(i));
        QCOMPARE(entry.sName, names.at(i));
        QCOMPARE(entry.dDensity, densities.at(i));
        QCOMPARE(entry.dCostKg, costsPerKg.at(i));
        QCOMPARE(entry.dCostM, costsPerMetre.at(i));
    }
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(dspin(d, "doubleSpinBoxCostKg")->value(), costsPerKg.at(0));
    // Storing the shown material has to write the refilled cost back. It would write 99 if the
    // spin box still held the old edit.
    dialog->getMaterials();
    QCOMPARE(map.value(names.at(0)).dCostKg, costsPerKg.at(0));
}

void tst_preferenceSettings::colourPick()
{
    preferenceSettings record;
    const preferenceSettings original = record;
    auto dialog = openPreferences(&record);
    QWidget* d = dialog.get();
    const QColor picked(12, 34, 56);
    // Returns a handler that runs later, when the colour dialog is open. The colour is captured by
    // value because the reference passed in may refer to a temporary that is gone by then.
    auto pick = [](const QColor& colour) {
        return [colour](QDialog* colourDialog) {
            // Ends the handler if another kind of dialog came up, before the unchecked cast in the
            // next line.
            QVERIFY(qobject_cast<QColorDialog*>(colourDialog));
            static_cast<QColorDialog*>(colourDialog)->setCurrentColor(colour);
        };
    };

    // Starting from the entry's colour, a cancelled pick changes nothing.
    QColor offered;
    answerNextModalDialog(QDialog::Rejected, [&offered](QDialog* colourDialog) {
        offered = static_cast<QColorDialog*>(colourDialog)->currentColor();
        static_cast<QColorDialog*>(colourDialog)->setCurrentColor(Qt::red);
    });
    child<QPushButton>(d, QStringLiteral("pushButtonColor1_5"))->click();
    // pushButtonColor1_5 works on entry 2 of the record, and the dialog has to open with that
    // entry's colour. The red set before the rejection must not arrive anywhere.
    QCOMPARE(offered, original.ModelColor[2]);
    QCOMPARE(differences(record, original), QStringList());
    QCOMPARE(QColor(iconColour(d, "pushButtonColor1_5")), original.ModelColor[2]);

    // The support button writes entry 2 at once and shows it on itself only.
    answerNextModalDialog(QDialog::Accepted, pick(picked));
    child<QPushButton>(d, QStringLiteral("pushButtonColor1_5"))->click();
    QCOMPARE(record.ModelColor[2], picked);
    QCOMPARE(QColor(iconColour(d, "pushButtonColor1_5")), picked);
    // pushButtonColor1_3 uses entry 2 as well but keeps its old icon. Clicking it then offers the
    // new colour, so the starting colour comes from the record and not from the icon.
    QCOMPARE(QColor(iconColour(d, "pushButtonColor1_3")), original.ModelColor[2]);
    answerNextModalDialog(QDialog::Rejected, [&offered](QDialog* colourDialog) {
        offered = static_cast<QColorDialog*>(colourDialog)->currentColor();
    });
    child<QPushButton>(d, QStringLiteral("pushButtonColor1_3"))->click();
    QCOMPARE(offered, picked);

    answerNextModalDialog(QDialog::Accepted, pick(Qt::cyan));
    child<QPushButton>(d, QStringLiteral("pushButtonColor1_6"))->click();
    QCOMPARE(record.ModelColor[4], QColor(Qt::cyan));

    // Cancel keeps what was picked: the caller hands in a copy.
    QCOMPARE(execPressing(dialog.get(), QDialogButtonBox::Cancel), int(QDialog::Rejected));
    QCOMPARE(record.ModelColor[2], picked);

    // The view default puts the default colours into the record at once.
    showSection(d, 0, 2);
    child<QPushButton>(d, QStringLiteral("pushButtonDefaultGUI"))->click();
    QCOMPARE(differences(record, original), QStringList());
    QCOMPARE(QColor(iconColour(d, "pushButtonColor1_6")), original.ModelColor[4]);

    // Without a record a pick only changes the button.
    preferenceSettingsForm bare(false);
    // Without a record there is nothing to fill, and getAll has to return null instead of writing.
    QCOMPARE(bare.getAll(), nullptr);
    answerNextModalDialog(QDialog::Accepted, pick(picked));
    child<QPushButton>(&bare, QStringLiteral("pushButtonColor1"))->click();
    QCOMPARE(QColor(iconColour(&bare, "pushButtonColor1")), picked);
}

void tst_preferenceSettings::debugBox_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<int>("toggles");
    QTest::addColumn<QStringList>("boxes");

    const QString on = QStringLiteral(
        "Information|The debugging mode will be activated after the restart. All debugging information will be "
        "saved to a file.");
    const QString off = QStringLiteral("Information|The debugging mode will be disabled after the restart.");
    // The message depends on the value at opening compared with the value at getAll. Two toggles
    // end where they began and so give no box.
    QTest::newRow("switched on") << false << 1 << QStringList{on};
    QTest::newRow("switched off") << true << 1 << QStringList{off};
    QTest::newRow("toggled twice") << false << 2 << QStringList();
    QTest::newRow("untouched") << true << 0 << QStringList();
}

void tst_preferenceSettings::debugBox()
{
    QFETCH(bool, before);
    QFETCH(int, toggles);
    QFETCH(QStringList, boxes);
    preferenceSettings record;
    record.DebugMode = before;
    auto dialog = openPreferences(&record);
    for (int i = 0; i < toggles; ++i)
        check(dialog.get(), "checkBoxDebug")->toggle();
    // Has to exist before getAll, as the boxes appear during that call.
    BoxWatch watch;
    dialog->getAll();
    QCOMPARE(watch.texts, boxes);
    // An odd number of toggles flips the start value and an even one keeps it, whether or not a
    // box was shown.
    QCOMPARE(record.DebugMode, before != (toggles % 2 == 1));
}

void tst_preferenceSettings::language_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("written");

    QTest::newRow("system") << "sys" << 0 << "sys";
    QTest::newRow("installed") << "fr" << 2 << "fr";
    // A code that is not in the list selects the system entry, and reading back then writes "sys"
    // in place of "xx".
    QTest::newRow("unknown") << "xx" << 0 << "sys";
    QTest::newRow("upper case system") << "SYS" << 0 << "sys";
}

void tst_preferenceSettings::language()
{
    QFETCH(QString, language);
    QFETCH(int, index);
    QFETCH(QString, written);
    preferenceSettings record;
    record.Language = language;
    auto dialog = openPreferences(&record);
    auto* box = combo(dialog.get(), "comboBoxLang");
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(0), QStringLiteral("System Language"));
    QCOMPARE(box->itemText(1), QStringLiteral("Deutsch"));
    QCOMPARE(box->currentIndex(), index);
    // Holds for the unknown code too, although the record will be rewritten: what counts is
    // whether the user moved the selection.
    QVERIFY(!dialog->isLanguageChanged());
    dialog->getAll();
    QCOMPARE(record.Language, written);

    box->setCurrentIndex(1);
    QVERIFY(dialog->isLanguageChanged());
    dialog->getAll();
    QCOMPARE(record.Language, QStringLiteral("de"));
    // getAll has just written "de" into the record, yet going back to the first selection has to
    // count as unchanged. The comparison is therefore with the entry selected at opening and not
    // with the record.
    box->setCurrentIndex(index);
    QVERIFY(!dialog->isLanguageChanged());
}

void tst_preferenceSettings::decimalMark()
{
    // Runs from both start values, so that a change means different from the opening state and not
    // simply switched on.
    for (bool before : {false, true}) {
        preferenceSettings record;
        record.UsingDotDecimalMark = before;
        auto dialog = openPreferences(&record);
        QVERIFY(!dialog->isDecimalMarkChanged());
        check(dialog.get(), "checkBoxDotDecimal")->toggle();
        QVERIFY(dialog->isDecimalMarkChanged());
        check(dialog.get(), "checkBoxDotDecimal")->toggle();
        QVERIFY(!dialog->isDecimalMarkChanged());
    }
}

// A port or rate that no item holds selects "AUTO", and "AUTO" is written back.
void tst_preferenceSettings::portsWithoutMatch()
{
    preferenceSettings record;
    record.SerilPort = QStringLiteral("/dev/ttyUSB3");
    record.Baudrate = QStringLiteral("115200");
    auto dialog = openPreferences(&record);
    QCOMPARE(combo(dialog.get(), "comboBoxPort")->currentText(), QStringLiteral("AUTO"));
    dialog->getAll();
    QCOMPARE(record.SerilPort, QStringLiteral("AUTO"));
    QCOMPARE(record.Baudrate, QStringLiteral("AUTO"));
}

void tst_preferenceSettings::styleBackground()
{
    // The flag is the form's style switch. One form of each kind exists at the same time, so a
    // background set for the whole application would show up on the plain one as well.
    preferenceSettingsForm plain(false), styled(true);
    QCOMPARE(styled.palette().color(QPalette::Active, styled.backgroundRole()), QColor(241, 241, 241));
    QCOMPARE(styled.palette().color(QPalette::Disabled, styled.backgroundRole()), QColor(241, 241, 241));
    QVERIFY(plain.palette().color(plain.backgroundRole()) == QApplication::palette().color(QPalette::Window));
}

// On every page of the shown dialog, the section names and each combo box
// get the width their longest text needs.
void tst_preferenceSettings::pagesShowWholeTexts()
{
    preferenceSettings record;
    MaterialMap map = smallMap();
    auto dialog = openPreferences(&record);
    // Fills the material box, so that it is measured with texts in it.
    dialog->setMaterials(&map, 0);
    dialog->show();
    QVERIFY(waitExposed(dialog.get()));
    const QWidget* d = dialog.get();
    auto* list = child<QListWidget>(d, QStringLiteral("listWidget"));
    for (int tab = 0; tab < 3; ++tab) {
        child<QTabWidget>(d, QStringLiteral("tabWidget"))->setCurrentIndex(tab);
        // The list is refilled per tab, so its count is read again for each tab.
        for (int row = 0; row < list->count(); ++row) {
            list->setCurrentRow(row);
            // Changing the page only posts a layout request. Delivering these events now, for all
            // receivers, makes sure that the widths below belong to the new page.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QVERIFY(list->viewport()->width() >= list->sizeHintForColumn(0));
            // findChildren also returns the boxes on hidden pages, which may not have been laid
            // out yet. Each one is measured when its own page comes up.
            for (auto* box : d->findChildren<QComboBox*>()) {
                if (box->isVisible())
                    QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->objectName()));
            }
        }
    }
}

// Captions, tab texts and title follow the language; values and items stay.
void tst_preferenceSettings::languageChange()
{
    preferenceSettings record;
    auto dialog = openPreferences(&record);
    QWidget* d = dialog.get();
    // An edit that has not been read back, to show that changing the language does not reload the
    // controls from the record.
    spin(d, "spinBoxMaximumWidth")->setValue(300);
    showSection(d, 1, 1);

    ContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Removes the translator at the end of the scope, also when a failed check returns early, so
    // that the prefixed texts do not leak into another test. Declared after the translator, it is
    // destroyed before it.
    struct Uninstall
    {
        QTranslator* translator;
        ~Uninstall() { QCoreApplication::removeTranslator(translator); }
    } uninstall{&translator};
    // Installing the translator posts the language change to the top-level widgets. Sending it
    // here avoids waiting for the event loop.
    QCoreApplication::sendPostedEvents(d, QEvent::LanguageChange);

    const QString context = QStringLiteral("preferenceSettingsForm|");
    QCOMPARE(d->windowTitle(), context + "Preference");
    auto* tabs = child<QTabWidget>(d, QStringLiteral("tabWidget"));
    QCOMPARE(tabs->tabText(1), context + "Machine Settings");
    QCOMPARE(tabs->tabText(2), context + "Communication Settings");
    QCOMPARE(child<QLabel>(d, QStringLiteral("label_12"))->text(), context + "Select part & drag");
    QCOMPARE(check(d, "checkBoxShadow")->text(), context + "Draw the model box-shadow");
    QCOMPARE(child<QPushButton>(d, QStringLiteral("pushButtonDefaultComm"))->text(), context + "Default");
    // The box has no caption. If its empty text were sent through the translator, it would come
    // back as the bare context prefix.
    QVERIFY(check(d, "checkBoxDebug")->text().isEmpty());

    QCOMPARE(spin(d, "spinBoxMaximumWidth")->value(), 300);
    QCOMPARE(tabs->currentIndex(), 1);
    // Item texts were translated when the items were made and are not redone, so they lack the
    // prefix that the captions have.
    QCOMPARE(child<QListWidget>(d, QStringLiteral("listWidget"))->item(1)->text(), QStringLiteral("Printer head size"));
    QCOMPARE(combo(d, "comboBoxMouse_RotObj")->itemText(0), QStringLiteral("Left button"));
    QCOMPARE(combo(d, "comboBoxLang")->itemText(0), QStringLiteral("System Language"));
}

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_preferenceSettings)
#include "tst_preferencesettings.moc"
