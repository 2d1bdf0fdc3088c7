/*
 * Tests how preferences are written, read and repaired, at two levels. txtPreferenceLoader reads
 * or writes a file at a given path and reports success; preferenceLoader works on the current and
 * default files in the machine folder below CGlobalSettings::dataDir and writes them anew when
 * they cannot be read properly. init() points dataDir at a fresh temporary folder before each
 * test, so no file carries over. Loads mostly start from changedRecord(), so that a field the
 * loader fails to set shows up against the expected record.
 */
#include "app/CGlobalSettings.h"
#include "app/preferenceLoader.h"
#include "fileSizeLimit.h"
#include "preferenceRecord.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

// Lets a whole record travel in a test data column, which stores its values as QVariant. It has to
// stand at global scope and before the first use of the column type.
Q_DECLARE_METATYPE(preferenceSettings)

namespace {

// Compared byte for byte with what the loader writes, so key order, the blank second line and the
// space after the empty $Density, $CostKg and $CostM count. Whole numbers in floating-point fields
// have no decimals: 28, but 32.5.
const char defaultFileText[] = "#Add comment\n"
                               "\n"
                               "$E_Step: 0\n"
                               "$MachineWidth: 225\n"
                               "$MachineDepth: 203\n"
                               "$MachineHeight: 220\n"
                               "$ExtruderCount: 1\n"
                               "$HeatedBed: 0\n"
                               "$HeadSizeXmin: 28\n"
                               "$HeadSizeYmin: 32.5\n"
                               "$HeadSizeXmax: 34\n"
                               "$HeadSizeYmax: 37.5\n"
                               "$GantryHeight: 28\n"
                               "$Density: \n"
                               "$CostKg: \n"
                               "$CostM: \n"
                               "$SerilPort: AUTO\n"
                               "$Baudrate: AUTO\n"
                               "$GcodeFlavorType: 0\n"
                               "$MousePan: 17\n"
                               "$MouseRotate: 18\n"
                               "$MouseZoom: 24\n"
                               "$MouseObjDrag: 17\n"
                               "$MouseObjRot: 17\n"
                               "$MouseObjScale: 17\n"
                               "$MouseObjMultipleSelection: 33\n"
                               "$MouseObjMerge: 65\n"
                               "$Language: sys\n"
                               "$UsingStyle: 1\n"
                               "$UsingDotDecimalMark: 0\n"
                               "$DistanceBetweenPartsX: 3\n"
                               "$DistanceBetweenPartsY: 3\n"
                               "$DrawRectangleForAllParts: 1\n"
                               "$DebugMode: 0\n"
                               "$LayerViewAnimation: 1\n"
                               "$ExtruderOffset_X_0: 0\n"
                               "$ExtruderOffset_Y_0: 0\n"
                               "$ExtruderOffset_X_1: 0\n"
                               "$ExtruderOffset_Y_1: 0\n"
                               "$ExtruderOffset_X_2: 0\n"
                               "$ExtruderOffset_Y_2: 0\n"
                               "$ModelColor_0: #ffc924\n"
                               "$ModelColor_1: #cb3030\n"
                               "$ModelColor_2: #ddd93c\n"
                               "$ModelColor_3: #4550d3\n"
                               "$ModelColor_4: #007fff\n";

// A record with every field away from its default.
preferenceSettings changedRecord()
{
    preferenceSettings r;
    // The texts hold a non-ASCII letter, semicolons and spaces, so a round trip also tests the
    // encoding and that a value is not cut at a separator.
    setMachine(r, {93,
                   300,
                   250,
                   400,
                   2,
                   true,
                   {12.25f, 3.5f, 0.125f, 40.0f},
                   31.75f,
                   QStringLiteral("ABS-1.04; Grün-1.25"),
                   QStringLiteral("ABS-20; Grün-25.5"),
                   QStringLiteral("ABS-0.06; Grün-0.075")});
    setMouseBindings(r, {20, 66, 40, 130, 34, 65, 97, 161});
    // Covers a negative offset and one that is written with an exponent.
    setExtruderOffsets(r, {18.5f, -2.25f, 1e-05f}, {0.5f, 250.0f, -7.0f});
    r.GcodeFlavorType = 3;
    r.ModelColor[0] = QColor(1, 2, 3);
    r.ModelColor[1] = QColor(250, 128, 0);
    r.ModelColor[2] = QColor(0, 0, 0);
    r.ModelColor[3] = QColor(255, 255, 255);
    r.ModelColor[4] = QColor(16, 32, 48);
    r.SerilPort = QStringLiteral("/dev/ttyUSB0");
    r.Baudrate = QStringLiteral("115200");
    r.Language = QStringLiteral("de");
    r.UsingStyle = false;
    r.UsingDotDecimalMark = true;
    r.DistanceBetweenPartsX = 7;
    r.DistanceBetweenPartsY = 9;
    r.DrawRectangleForAllParts = false;
    r.DebugMode = true;
    r.LayerViewAnimation = false;
    return r;
}

// Compares every field; callers check QTest::currentTestFailed() when more follows.
void compareRecords(const preferenceSettings& a, const preferenceSettings& b)
{
    // A failing QCOMPARE returns from this helper only, not from the test that called it. A field
    // added to the record needs a line here, or its loss goes unnoticed.
    QCOMPARE(a.E_Step, b.E_Step);
    QCOMPARE(a.MachineWidth, b.MachineWidth);
    QCOMPARE(a.MachineDepth, b.MachineDepth);
    QCOMPARE(a.MachineHeight, b.MachineHeight);
    QCOMPARE(a.ExtruderCount, b.ExtruderCount);
    QCOMPARE(a.HeatedBed, b.HeatedBed);
    // QCOMPARE allows floating-point values a small relative difference, so a number cut to six
    // digits in the file still matches.
    QCOMPARE(a.HeadSizeXmin, b.HeadSizeXmin);
    QCOMPARE(a.HeadSizeYmin, b.HeadSizeYmin);
    QCOMPARE(a.HeadSizeXmax, b.HeadSizeXmax);
    QCOMPARE(a.HeadSizeYmax, b.HeadSizeYmax);
    QCOMPARE(a.GantryHeight, b.GantryHeight);
    QCOMPARE(a.Density, b.Density);
    QCOMPARE(a.CostKg, b.CostKg);
    QCOMPARE(a.CostM, b.CostM);
    QCOMPARE(a.MousePan, b.MousePan);
    QCOMPARE(a.MouseRotate, b.MouseRotate);
    QCOMPARE(a.MouseZoom, b.MouseZoom);
    QCOMPARE(a.MouseObjDrag, b.MouseObjDrag);
    QCOMPARE(a.MouseObjRot, b.MouseObjRot);
    QCOMPARE(a.MouseObjScale, b.MouseObjScale);
    QCOMPARE(a.MouseObjMultipleSelection, b.MouseObjMultipleSelection);
    QCOMPARE(a.MouseObjMerge, b.MouseObjMerge);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(a.ExtruderOffset_X[i], b.ExtruderOffset_X[i]);
        QCOMPARE(a.ExtruderOffset_Y[i], b.ExtruderOffset_Y[i]);
    }
    QCOMPARE(a.GcodeFlavorType, b.GcodeFlavorType);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(a.ModelColor[i], b.ModelColor[i]);
    QCOMPARE(a.SerilPort, b.SerilPort);
    QCOMPARE(a.Baudrate, b.Baudrate);
    QCOMPARE(a.Language, b.Language);
    QCOMPARE(a.UsingStyle, b.UsingStyle);
    QCOMPARE(a.UsingDotDecimalMark, b.UsingDotDecimalMark);
    QCOMPARE(a.DistanceBetweenPartsX, b.DistanceBetweenPartsX);
    QCOMPARE(a.DistanceBetweenPartsY, b.DistanceBetweenPartsY);
    QCOMPARE(a.DrawRectangleForAllParts, b.DrawRectangleForAllParts);
    QCOMPARE(a.DebugMode, b.DebugMode);
    QCOMPARE(a.LayerViewAnimation, b.LayerViewAnimation);
}

// A file that cannot be opened gives the marker "<missing>", which keeps it apart from an existing
// but empty file, whose bytes are an empty array.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Replaces what the file held. The result is false when the file cannot be opened or takes fewer
// bytes than given.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void defaultsWrittenExactly();
    void writerValueForms();
    void roundTrip();
    void coloursReadBackAsWritten();
    void readRules_data();
    void readRules();
    void failedReadRewritesOnlyWithFlag_data();
    void failedReadRewritesOnlyWithFlag();
    void validFileIsNotRewritten();
    void failedWriteKeepsOldFile();

private:
    QString machineDir() const { return m_dir->path() + QStringLiteral("/machine"); }

    // Owns the folder of the running test; replacing or destroying the object removes the folder
    // with its contents.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestPreferences::init()
{
    // The new folder is made before reset() deletes the old one.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("machine")));
    // The loader finds its files through this static path, so it must be set before a test calls
    // preferenceLoader.
    CGlobalSettings::dataDir = m_dir->path();
}

void TestPreferences::defaultsWrittenExactly()
{
    // No file exists yet, so the load has to replace each changed field with its default and
    // create the file.
    preferenceSettings record = changedRecord();
    preferenceLoader().loadCurrentPreference(&record);
    compareRecords(record, preferenceSettings());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(fileBytes(machineDir() + QStringLiteral("/curPreference")), QByteArray(defaultFileText));
    // Guards the expected text itself: a line dropped from it or added by accident changes the
    // count of 46.
    QCOMPARE(QByteArray(defaultFileText).count('\n'), 46);

    // The record holds defaults by now; without changing it again the second load could do nothing
    // and still pass.
    record = changedRecord();
    preferenceLoader().loadDefaultPreference(&record);
    compareRecords(record, preferenceSettings());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(fileBytes(machineDir() + QStringLiteral("/defPreference")), QByteArray(defaultFileText));
}

void TestPreferences::writerValueForms()
{
    preferenceSettings record;
    // Floating-point values are written with at most six significant digits: 123.456789 becomes
    // 123.457. The next two are small and large enough to switch to exponents, 1e-05 and 2.5e+06.
    record.HeadSizeXmin = 123.456789f;
    record.HeadSizeYmin = 0.00001f;
    record.GantryHeight = 2500000.0f;
    // Mouse values are written as unsigned 32-bit numbers, so -1 appears as 4294967295.
    record.MousePan = -1;
    record.HeatedBed = true;
    // Channels below 16 need a leading zero: 10, 11 and 171 become 0a, 0b and ab, in lower case.
    record.ModelColor[0] = QColor(10, 11, 171);
    const QString path = m_dir->path() + QStringLiteral("/forms");
    QVERIFY(txtPreferenceLoader().writeFile(path, &record));

    // Whole lines are compared, so a longer number that merely starts with the expected digits
    // does not pass.
    const QList<QByteArray> lines = fileBytes(path).split('\n');
    QVERIFY(lines.contains("$HeadSizeXmin: 123.457"));
    QVERIFY(lines.contains("$HeadSizeYmin: 1e-05"));
    QVERIFY(lines.contains("$GantryHeight: 2.5e+06"));
    QVERIFY(lines.contains("$MousePan: 4294967295"));
    QVERIFY(lines.contains("$HeatedBed: 1"));
    QVERIFY(lines.contains("$ModelColor_0: #0a0bab"));
}

void TestPreferences::roundTrip()
{
    // Numbers keep "." whatever the locale.
    const QLocale saved;
    // German writes a decimal comma, so a writer or reader that followed the default locale would
    // show here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    const preferenceSettings written = changedRecord();
    const QString path = machineDir() + QStringLiteral("/curPreference");
    preferenceLoader().saveCurrentPreference(&written);
    preferenceSettings read;
    preferenceLoader().loadCurrentPreference(&read);
    const QByteArray bytes = fileBytes(path);
    // Restored before the first check, because a failing check leaves the function at once and
    // would hand the German locale to the tests after it.
    QLocale::setDefault(saved);

    compareRecords(read, written);
    // The raw bytes are checked too: a comma used by both writer and reader would survive the
    // round trip unseen.
    QVERIFY(bytes.contains("$HeadSizeXmin: 12.25\n"));
    QVERIFY(bytes.contains(QStringLiteral("$Density: ABS-1.04; Grün-1.25\n").toUtf8()));
}

// Whatever form a colour is read in, the rewritten file reads back the same.
void TestPreferences::coloursReadBackAsWritten()
{
    const QString path = m_dir->path() + QStringLiteral("/colours");
    // Nine and twelve digits give a channel 12 and 16 bits, but the file is written with two
    // digits a channel. A channel of 0123 cannot come back from that, so the first read must
    // already reduce it to eight bits for both records to agree.
    QVERIFY(writeBytes(path, "$MachineWidth: 300\n$ModelColor_0: #cb3de7fff\n$ModelColor_1: #0123456789ab\n"
                             "$ModelColor_2: #abc\n$ModelColor_3: skyblue\n"));
    preferenceSettings first, again;
    QVERIFY(txtPreferenceLoader().load(path, &first));
    QVERIFY(txtPreferenceLoader().writeFile(path, &first));
    QVERIFY(txtPreferenceLoader().load(path, &again));
    compareRecords(again, first);
}

void TestPreferences::readRules_data()
{
    QTest::addColumn<QByteArray>("content");
    // Tells whether the file counts as read. It is false when no number was found or when some
    // value was bad; the expected record is checked in either case.
    QTest::addColumn<bool>("ok");
    QTest::addColumn<preferenceSettings>("expected");

    const preferenceSettings defaults;
    // Reused for many rows. Each row stores a copy as it is added, so later changes do not reach
    // it, but a new group has to start from the defaults again.
    preferenceSettings e;

    QTest::newRow("empty file") << QByteArray() << false << defaults;
    QTest::newRow("comment only") << QByteArray("#Add comment\n") << false << defaults;

    // No number: the file does not count as read, yet its values stay.
    e = defaults;
    e.SerilPort = QStringLiteral("/dev/ttyS1");
    QTest::newRow("serial port only") << QByteArray("#Add comment\n\n$SerilPort: /dev/ttyS1\n") << false << e;

    // The same pair in both orders: a text value must survive whether or not a number has been
    // read before it.
    e = defaults;
    e.MachineWidth = 300;
    e.Density = QStringLiteral("ABS-1040");
    QTest::newRow("density before a number") << QByteArray("$Density: ABS-1040\n$MachineWidth: 300\n") << true << e;
    QTest::newRow("density after a number") << QByteArray("$MachineWidth: 300\n$Density: ABS-1040\n") << true << e;

    // A bad value keeps its default; every other value is kept.
    e = defaults;
    e.E_Step = 5;
    e.MachineDepth = 100;
    // MachineWidth stays 225, and the line after the bad one is still read, so MachineDepth
    // becomes 100.
    QTest::newRow("bad number takes its default")
        << QByteArray("$E_Step: 5\n$MachineWidth: wide\n$MachineDepth: 100\n") << false << e;
    // With an x before the key the line is bad too, so the expected record is the same as above.
    QTest::newRow("text before key") << QByteArray("$E_Step: 5\nx$MachineWidth: 300\n$MachineDepth: 100\n") << false
                                     << e;

    e = defaults;
    e.MachineWidth = 300;
    e.MouseRotate = 20;
    // Mouse bindings and switches follow the same rule: "left" and "yes" are rejected, the
    // defaults stay, and MouseRotate after them is still taken.
    QTest::newRow("bad lenient values") << QByteArray(
        "$MachineWidth: 300\n$MousePan: left\n$UsingStyle: yes\n$MouseRotate: 20\n")
                                        << false << e;

    e = defaults;
    e.MachineWidth = 300;
    e.ExtruderOffset_Y[0] = 1.5f;
    e.ExtruderOffset_X[1] = 2.0f;
    // A bad X offset must not cost the Y offset of the same extruder or the offsets that follow.
    QTest::newRow("first offset bad") << QByteArray(
        "$MachineWidth: 300\n$ExtruderOffset_X_0: none\n$ExtruderOffset_Y_0: 1.5\n"
        "$ExtruderOffset_X_1: 2\n$ExtruderOffset_Y_1: 0\n"
        "$ExtruderOffset_X_2: 0\n$ExtruderOffset_Y_2: 0\n")
                                      << false << e;

    e = defaults;
    e.MachineWidth = 300;
    QTest::newRow("last offset bad") << QByteArray("$MachineWidth: 300\n$ExtruderOffset_Y_2: none\n") << false << e;
    // The value is what remains of the line once the key is taken out wherever it occurs: removing
    // "$MachineWidth: " twice joins 3 and 00 to 300.
    QTest::newRow("every occurrence of the key removed")
        << QByteArray("$MachineWidth: 3$MachineWidth: 00\n") << true << e;
    // Offsets exist for indexes 0 to 2. A line for index 3 is passed over, so even "bad" as its
    // value does not spoil the result.
    QTest::newRow("offset index 3 is no key")
        << QByteArray("$MachineWidth: 300\n$ExtruderOffset_X_3: 7\n$ExtruderOffset_Y_3: bad\n") << true << e;

    // Out of range or not finite: the default, whatever the field.
    e = defaults;
    e.MachineWidth = 300;
    e.MachineHeight = 220;
    e.HeadSizeYmax = 12.5f;
    // Only the width and 12.5 survive. 2147483647 is still a valid 32-bit integer, 1e308 fits a
    // double but not a float, and nan and inf are spellings many number parsers accept, so a
    // successful conversion alone is not enough.
    QTest::newRow("values out of range") << QByteArray(
        "$MachineWidth: 300\n$ExtruderCount: 2147483647\n$MachineDepth: -5\n"
        "$HeadSizeXmin: 1e308\n$HeadSizeYmin: nan\n$HeadSizeYmax: 12.5\n"
        "$GantryHeight: inf\n$ExtruderOffset_X_1: -1e9\n$DistanceBetweenPartsX: 0\n"
        "$MousePan: 99999\n$E_Step: 1001\n")
                                         << false << e;
    // Written back, a value holding a key would be read as that key.
    e = defaults;
    e.MachineWidth = 300;
    // Taking "$CostKg: " out of the first such line leaves "$HeatedBed: 1". Stored as the cost and
    // written back, it would switch the bed on at the next read. The port text would set
    // MachineDepth to 5 in the same way. Both values are refused.
    QTest::newRow("value holding a key") << QByteArray(
        "$MachineWidth: 300\n$H$CostKg: eatedBed: 1\n$SerilPort: /dev/$MachineDepth: 5\n")
                                         << false << e;
    // Only the carriage return right before the line feed belongs to the line end. The one between
    // d and e makes the value bad, so Language stays "sys".
    QTest::newRow("carriage return inside a value")
        << QByteArray("$MachineWidth: 300\n$L8\r$Density: \n$Language: d\re\r\n") << false << e;
    e = defaults;
    e.ExtruderCount = 2;
    // Zero lies below the range, so the count stays at its default of 1. This row expects the
    // plain defaults, not the record prepared for the next one.
    QTest::newRow("extruder count 0") << QByteArray("$ExtruderCount: 0\n") << false << defaults;
    QTest::newRow("extruder count 2") << QByteArray("$ExtruderCount: 2\n") << true << e;

    e = defaults;
    e.MachineHeight = 250;
    // A decimal is accepted for a whole-number field if its fraction is zero. In the next row
    // 220.5 is refused, so MachineWidth stays 225 while the height of 250 is kept.
    QTest::newRow("whole number written as a decimal") << QByteArray("$MachineHeight: 250.0\n") << true << e;
    QTest::newRow("fraction where a whole number goes")
        << QByteArray("$MachineHeight: 250.0\n$MachineWidth: 220.5\n") << false << e;

    e = defaults;
    e.MachineWidth = 300;
    e.ModelColor[1] = QColor(Qt::red);
    e.ModelColor[4] = QColor(16, 32, 48);
    // Names and hexadecimal forms are both read. The unknown name leaves colour 2 at its default
    // and does not stop colour 4.
    QTest::newRow("colours") << QByteArray("$MachineWidth: 300\n$ModelColor_1: red\n$ModelColor_2: nocolour\n"
                                           "$ModelColor_4: #102030\n")
                             << false << e;
    // Only opaque colours are written: one with transparency is a bad value.
    QTest::newRow("transparent colours") << QByteArray(
        "$MachineWidth: 300\n$ModelColor_1: red\n$ModelColor_2: #007fffff\n"
        "$ModelColor_3: transparent\n$ModelColor_4: #102030\n")
                                         << false << e;

    e = defaults;
    e.HeatedBed = true;
    // A switch takes a number other than 0 or 1: 2 reads as on.
    QTest::newRow("heated bed 2") << QByteArray("$HeatedBed: 2\n") << true << e;

    e = defaults;
    e.MachineWidth = 300;
    e.Language = QStringLiteral("de");
    // The carriage return must be dropped with the line end, or Language would be "de" plus an
    // invisible character.
    QTest::newRow("CRLF lines") << QByteArray("#Add comment\r\n\r\n$Language: de\r\n$MachineWidth: 300\r\n") << true
                                << e;

    e.Language = QStringLiteral("fr\u00e9");
    // The byte E9 followed by a line feed is not valid UTF-8, so the text is decoded as
    // Windows-1252, where E9 is the accented e. The width of 300 is still set from the row before.
    QTest::newRow("Windows-1252 fall-back") << QByteArray("$Language: fr\xe9\n$MachineWidth: 300\n") << true << e;
}

void TestPreferences::readRules()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(preferenceSettings, expected);

    const QString path = m_dir->path() + QStringLiteral("/prefs");
    QVERIFY(writeBytes(path, content));
    // Fields missing from the content must come out as defaults, not as the values the record held
    // before the load.
    preferenceSettings record = changedRecord();
    QCOMPARE(txtPreferenceLoader().load(path, &record), ok);
    compareRecords(record, expected);
}

void TestPreferences::failedReadRewritesOnlyWithFlag_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<preferenceSettings>("expected");

    const preferenceSettings defaults;
    QTest::newRow("missing") << false << QByteArray() << defaults;
    QTest::newRow("empty") << true << QByteArray() << defaults;
    QTest::newRow("comment only") << true << QByteArray("#Add comment\n") << defaults;
    preferenceSettings e;
    e.MachineWidth = 300;
    QTest::newRow("damaged") << true << QByteArray("$MachineWidth: 300\n$MachineDepth: deep\n") << e;
    // The count the slicer once allocated for at every start.
    e = changedRecord();
    // Starts from a complete file in the writer's own form, so the count is the only bad value in
    // it.
    QByteArray huge;
    {
        // Qt Test calls the data function before init(), so m_dir is not ready here and the row
        // needs a folder of its own.
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/changed");
        txtPreferenceLoader().writeFile(path, &e);
        huge = fileBytes(path).replace("$ExtruderCount: 2\n", "$ExtruderCount: 2147483647\n");
    }
    // Only the count falls back to its default; the other changed values are expected to survive.
    e.ExtruderCount = 1;
    QTest::newRow("huge extruder count") << true << huge << e;
}

// The file as read goes back with the defaults only for what was bad; the
// file as it was stays beside it.
void TestPreferences::failedReadRewritesOnlyWithFlag()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(preferenceSettings, expected);

    const QString path = machineDir() + QStringLiteral("/curPreference");
    if (exists)
        QVERIFY(writeBytes(path, content));
    // Holds "<missing>" when the row has no file, so the comparison below also proves that none
    // was created.
    const QByteArray before = fileBytes(path);

    preferenceSettings record = changedRecord();
    // Loading by path only reads: the record gets its defaults, but the file keeps its bytes,
    // however damaged.
    preferenceLoader().loadPreference(path, &record);
    compareRecords(record, expected);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(fileBytes(path), before);

    record = changedRecord();
    // The same damage met through the current preferences leads to a rewrite.
    preferenceLoader().loadCurrentPreference(&record);
    compareRecords(record, expected);
    if (QTest::currentTestFailed())
        return;
    const QString rewritten = m_dir->path() + QStringLiteral("/rewritten");
    // The expected record goes through the same writer, so the rewritten file can be compared byte
    // for byte without spelling out its text.
    QVERIFY(txtPreferenceLoader().writeFile(rewritten, &expected));
    QCOMPARE(fileBytes(path), fileBytes(rewritten));
    // The old bytes are kept under ".bad" only if there were some: a missing or empty file leaves
    // no copy, a file with just a comment does.
    QCOMPARE(fileBytes(path + QStringLiteral(".bad")), content.isEmpty() ? QByteArray("<missing>") : content);

    // The rewritten file reads back as it is.
    preferenceSettings again;
    QVERIFY(txtPreferenceLoader().load(path, &again));
    compareRecords(again, expected);
}

void TestPreferences::validFileIsNotRewritten()
{
    // One valid number is enough for the file to count as read. Keys it lacks take their defaults
    // in the record but are not added to the file, and the user's own comment survives.
    const QByteArray content("# mine\n$MachineWidth: 300\n");
    const QString path = machineDir() + QStringLiteral("/defPreference");
    QVERIFY(writeBytes(path, content));

    preferenceSettings record;
    preferenceLoader().loadDefaultPreference(&record);
    QCOMPARE(record.MachineWidth, 300);
    QCOMPARE(fileBytes(path), content);
}

void TestPreferences::failedWriteKeepsOldFile()
{
    const preferenceSettings old = changedRecord();
    preferenceLoader().saveCurrentPreference(&old);
    const QString path = machineDir() + QStringLiteral("/curPreference");
    const QByteArray before = fileBytes(path);
    // Makes sure that a complete file stands there, well beyond the 100 bytes the next write may
    // reach.
    QVERIFY(before.size() > 200);

    // Has to come before the write. The text must match exactly, with its final space, and the
    // test fails if the message never appears.
    QTest::ignoreMessage(QtDebugMsg, "Error writing preferences ");
    const preferenceSettings defaults;
    // Starts as true so that only the result of the write can satisfy the check below.
    bool written = true;
    {
        // Every write past 100 bytes fails, as on a full disk.
        FileSizeLimit limit(100);
        written = txtPreferenceLoader().writeFile(path, &defaults);
    }
    QVERIFY(!written);
    QCOMPARE(fileBytes(path), before);
    // The failed write may not leave a partly written file beside the old one either.
    QCOMPARE(QDir(machineDir()).entryList(QDir::Files), QStringList{QStringLiteral("curPreference")});

    preferenceSettings read;
    preferenceLoader().loadCurrentPreference(&read);
    compareRecords(read, old);
}

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
