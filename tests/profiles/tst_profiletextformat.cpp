/*
 * Checks the text form of the settings records, settings names and G-code lists by writing to and
 * reading from QTextStreams on strings. A record travels through its write function, findSection
 * and its read function, and settingsFields lets the helpers treat the fields of the different
 * record types alike. The record readers start at the stream's current position, so a test either
 * calls findSection first or hands over text that begins with the key lines. The G-code reader
 * searches from the start of the stream itself.
 */
#include "profiles/defaultProfileLoader.h"
#include "profiles/profileTextFormat.h"
#include "writtenSection.h"

#include <QLocale>
#include <QTextStream>
#include <QtTest>

#include <cmath>

class tst_profileTextFormat : public QObject
{
    Q_OBJECT
private slots:
    void roundTripEveryRecord();
    void doubleFormat_data();
    void doubleFormat();
    void acceptance_data();
    void acceptance();
    void duplicateKeyCountsTwiceAndLaterWins();
    void recordReaderStopsAtEndMark();
    void valueConversion_data();
    void valueConversion();
    void settingsName();
    void gcodeBlocks_data();
    void gcodeBlocks();
    void gcodeListBlockCount();
    void noStream();
};

namespace {

// The first line of a written section is its start line; dropping it and taking count lines leaves
// one line per field, in field order, without the end mark.
template <class R>
QStringList keyLines(const R& record)
{
    return writtenSection(record, QStringLiteral("X")).split(QLatin1Char('\n')).mid(1, settingsFields<R>::count);
}

// Fills every field with a value of its own that differs from the presets.
template <class R>
void fillDistinct(R* record)
{
    int i = 0;
    settingsFields<R>::forEach(
        [&i](const FieldInfo&, auto& field) {
            using T = std::decay_t<decltype(field)>;
            // The position i makes the values: bools alternate, ints run -7, -4, -1, 2, and
            // doubles have more digits than the six that are written, so rounding shows. Two
            // swapped numbers of one kind would turn up as a difference.
            if constexpr (std::is_same_v<T, bool>)
                field = i % 2 == 0;
            else if constexpr (std::is_same_v<T, int>)
                field = -7 + 3 * i;
            else
                field = 1.23456789 * (i + 1);
            ++i;
        },
        *record);
}

// Doubles come back with six significant digits.
template <class R>
void roundToText(R* record)
{
    settingsFields<R>::forEach(
        [](const FieldInfo&, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, double>)
                field = QStringLiteral("%1").arg(field).toDouble();
        },
        *record);
}

using Faults = QVector<settingsLimits::Fault>;

// Every value written reads back as a value of its field's kind.
template <class R>
void checkRoundTrip(bool (*write)(QTextStream*, const R*, const QString&), bool (*read)(QTextStream*, R*, Faults*))
{
    R written;
    fillDistinct(&written);
    QString text;
    QTextStream out(&text);
    QVERIFY(write(&out, &written, QStringLiteral("SECTION_A")));
    // QTextStream buffers, so text may be incomplete until this flush.
    out.flush();
    QVERIFY(text.endsWith(QLatin1String("\nEND_SECTION_A\n\n")));

    R read1;
    QTextStream in(&text, QIODevice::ReadOnly);
    QVERIFY(findSection(&in, QStringLiteral("SECTION_A")));
    Faults unreadable;
    QVERIFY(read(&in, &read1, &unreadable));
    QCOMPARE(unreadable.size(), 0);
    // The record is rounded only now, after the full values went through the writer, since the
    // text can give back no more than six digits.
    roundToText(&written);
    QVERIFY(!differs(written, read1));
}

// These three wrappers fix acceptPartial to false, which gives the readers the same signature as
// readSupportSettings, so checkRoundTrip can take each as a plain function pointer.
bool readBase(QTextStream* s, baseSettings* r, Faults* unreadable)
{
    return readBaseSettings(s, r, false, unreadable);
}
bool readAdvanced(QTextStream* s, advancedSettings* r, Faults* unreadable)
{
    return readAdvancedSettings(s, r, false, unreadable);
}
bool readExpert(QTextStream* s, expertSettings* r, Faults* unreadable)
{
    return readExpertSettings(s, r, false, unreadable);
}

// Preset 1 (the default for the support record).
template <class R>
R presetRecord()
{
    // Only the pointer that belongs to R is assigned, so the preset lands in the one record that
    // is returned.
    R record;
    profileLoaderStruct s;
    // The support record is taken from the third result of the limits call; min and max are not
    // needed.
    if constexpr (std::is_same_v<R, supportSettings>) {
        supportSettings min, max;
        defaultProfileLoader().getSupportSettingsLimits(&min, &max, &record);
        return record;
    } else if constexpr (std::is_same_v<R, baseSettings>) {
        s.pBaseSettings = &record;
    } else if constexpr (std::is_same_v<R, advancedSettings>) {
        s.pAdvancedSettings = &record;
    } else {
        s.pExpertSettings = &record;
    }
    defaultProfileLoader().getPresetSettings(1, &s);
    return record;
}

// The first keyCount key lines of a section, then an end line.
template <class R>
QString sectionText(int keyCount)
{
    // The text has no start line, as if findSection had already consumed it. A keyCount of 0 gives
    // an empty line and the end mark.
    return keyLines(presetRecord<R>()).mid(0, keyCount).join(QLatin1Char('\n')) + QStringLiteral("\nEND_X\n");
}

} // namespace

void tst_profileTextFormat::roundTripEveryRecord()
{
    checkRoundTrip<baseSettings>(writeBaseSettings, readBase);
    checkRoundTrip<advancedSettings>(writeAdvancedSettings, readAdvanced);
    checkRoundTrip<expertSettings>(writeExpertSettings, readExpert);
    checkRoundTrip<supportSettings>(writeSupportSettings, readSupportSettings);

    expertSettings flags;
    flags.SolidInfillTop = true;
    flags.SolidInfillBottom = false;
    const QStringList lines = keyLines(flags);
    QVERIFY(lines.contains(QStringLiteral("$SolidInfillTop: 1")));
    QVERIFY(lines.contains(QStringLiteral("$SolidInfillBottom: 0")));
}

void tst_profileTextFormat::doubleFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.1") << 0.1 << "0.1";
    QTest::newRow("225") << 225.0 << "225";
    QTest::newRow("0.064") << 0.064 << "0.064";
    QTest::newRow("20000") << 20000.0 << "20000";
    QTest::newRow("-0.3") << -0.3 << "-0.3";
    // Exponent form begins where six digits no longer reach the units, as with 1234567, or where
    // the value falls below 0.0001, as with 0.00001.
    QTest::newRow("1234567") << 1234567.0 << "1.23457e+06";
    QTest::newRow("0.00001") << 0.00001 << "1e-05";
    QTest::newRow("seven digits") << 1.2345678 << "1.23457";
}

void tst_profileTextFormat::doubleFormat()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // The user's number locale must not leak into the files.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    baseSettings record;
    record.LayerHeight = value;
    // LayerHeight is the first field, so its line comes first. Under the German locale a writer
    // that followed the default would give 0,1 for 0.1.
    const QString line = keyLines(record).first();
    // Reset before the comparison, because a failing QCOMPARE returns at once and would leave the
    // German locale to the tests that follow.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(line, QStringLiteral("$LayerHeight: ") + text);
}

void tst_profileTextFormat::acceptance_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("keys");
    QTest::addColumn<bool>("acceptPartial");
    QTest::addColumn<bool>("accepted");
    // Without acceptPartial a section needs 16 base, 15 advanced, 43 expert or 7 support keys, and
    // one key fewer is refused. With it even a base section without keys is accepted.
    QTest::newRow("base 16") << "base" << 16 << false << true;
    QTest::newRow("base 15") << "base" << 15 << false << false;
    QTest::newRow("base 15 partial") << "base" << 15 << true << true;
    QTest::newRow("base 0 partial") << "base" << 0 << true << true;
    QTest::newRow("advanced 15") << "advanced" << 15 << false << true;
    QTest::newRow("advanced 14") << "advanced" << 14 << false << false;
    QTest::newRow("expert 43") << "expert" << 43 << false << true;
    QTest::newRow("expert 42") << "expert" << 42 << false << false;
    QTest::newRow("expert 42 partial") << "expert" << 42 << true << true;
    QTest::newRow("support 7") << "support" << 7 << false << true;
    QTest::newRow("support 6") << "support" << 6 << false << false;
}

void tst_profileTextFormat::acceptance()
{
    QFETCH(QString, record);
    QFETCH(int, keys);
    QFETCH(bool, acceptPartial);
    QFETCH(bool, accepted);

    if (record == QLatin1String("base")) {
        QString text = sectionText<baseSettings>(keys);
        QTextStream s(&text, QIODevice::ReadOnly);
        baseSettings r;
        r.InfillTypeInd = 77; // last key, never in the section
        QCOMPARE(readBaseSettings(&s, &r, acceptPartial), accepted);
        // Values read are stored whether or not the section is accepted.
        QCOMPARE(r.LayerHeight, keys > 0 ? 0.2 : 0.0);
        QCOMPARE(r.InfillTypeInd, 77);
    } else if (record == QLatin1String("advanced")) {
        QString text = sectionText<advancedSettings>(keys);
        QTextStream s(&text, QIODevice::ReadOnly);
        advancedSettings r;
        QCOMPARE(readAdvancedSettings(&s, &r, acceptPartial), accepted);
        // InsetxSpeed is the fifteenth key, so it is read in the full section and keeps its
        // initial 0 with 14 keys.
        QCOMPARE(r.InsetxSpeed, keys == 15 ? 40.0 : 0.0);
    } else if (record == QLatin1String("expert")) {
        QString text = sectionText<expertSettings>(keys);
        QTextStream s(&text, QIODevice::ReadOnly);
        expertSettings r;
        // This key lies outside the first 43, so the value set here must survive, and the section
        // is accepted without it.
        r.InitialLayerHorisontalExpansion = 0.75;
        QCOMPARE(readExpertSettings(&s, &r, acceptPartial), accepted);
        QCOMPARE(r.LineCount, 1);
        QCOMPARE(r.InitialLayerHorisontalExpansion, 0.75);
    } else {
        QString text = sectionText<supportSettings>(keys);
        QTextStream s(&text, QIODevice::ReadOnly);
        supportSettings r;
        QCOMPARE(readSupportSettings(&s, &r), accepted);
    }
}

void tst_profileTextFormat::duplicateKeyCountsTwiceAndLaterWins()
{
    // Fifteen different keys alone would be refused. The two extra LayerHeight lines bring the
    // count to 17, which passes the limit of 16, so lines are counted, not distinct keys.
    // LayerHeight goes from 0.7 to the preset's 0.2 and ends at 0.35; the blanks around the last
    // line are ignored.
    QString text = sectionText<baseSettings>(15);
    text.prepend(QStringLiteral("$LayerHeight: 0.7\n"));
    text.replace(QStringLiteral("END_X"), QStringLiteral("  $LayerHeight: 0.35  \nEND_X"));
    QTextStream s(&text, QIODevice::ReadOnly);
    baseSettings r;
    QVERIFY(readBaseSettings(&s, &r, false));
    QCOMPARE(r.LayerHeight, 0.35);
}

void tst_profileTextFormat::recordReaderStopsAtEndMark()
{
    // An end mark of another section stops the reader too, and the line without a key is passed
    // over.
    QString text = QStringLiteral("$NozzleSize: 0.6\n"
                                  "some comment\n"
                                  "$TravelSpeed: 120\n"
                                  "END_OTHER_SECTION\n"
                                  "$InfillSpeed: 99\n");
    QTextStream s(&text, QIODevice::ReadOnly);
    advancedSettings r;
    r.InfillSpeed = 5;
    QVERIFY(!readAdvancedSettings(&s, &r, false));
    QCOMPARE(r.NozzleSize, 0.6);
    QCOMPARE(r.TravelSpeed, 120.0);
    QCOMPARE(r.InfillSpeed, 5.0);
    // The reader consumes the end mark itself and nothing after it, so the next section can be
    // read from the same stream.
    QCOMPARE(s.readLine(), QStringLiteral("$InfillSpeed: 99"));
}

void tst_profileTextFormat::valueConversion_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("reads"); // a number of the field's kind, else named as unreadable
    QTest::newRow("not a number") << "$RetractionHop: abc"
                                  << "RetractionHop" << 0.0 << false;
    QTest::newRow("int from fraction") << "$LineCount: 1.5"
                                       << "LineCount" << 0.0 << false;
    // 2147483648 is one more than the largest int; it stores 0 and is not cut to the limit.
    QTest::newRow("int past the largest") << "$LineCount: 2147483648"
                                          << "LineCount" << 0.0 << false;
    QTest::newRow("int not a number") << "$LineCount: nan"
                                      << "LineCount" << 0.0 << false;
    QTest::newRow("brim lines not a number") << "$BrimLineAmount: nan"
                                             << "BrimLineAmount" << 0.0 << false;
    QTest::newRow("int empty") << "$FanSpeedMin: "
                               << "FanSpeedMin" << 0.0 << false;
    QTest::newRow("largest int") << "$MinimumSpeed: 2147483647"
                                 << "MinimumSpeed" << double(INT_MAX) << true;
    QTest::newRow("negative int") << "$WallExtruderNr: -1"
                                  << "WallExtruderNr" << -1.0 << true;
    QTest::newRow("bool from int") << "$CoolHeadLift: 2"
                                   << "CoolHeadLift" << 1.0 << true;
    // The bools follow two rules. CoolHeadLift takes an int, so 0.5 is unreadable and stores
    // false; SpiralizeOuterContour takes a decimal and is true for whatever is not zero, which
    // makes 0.5 and even nan true.
    QTest::newRow("bool from fraction") << "$CoolHeadLift: 0.5"
                                        << "CoolHeadLift" << 0.0 << false;
    QTest::newRow("spiralize from fraction") << "$SpiralizeOuterContour: 0.5"
                                             << "SpiralizeOuterContour" << 1.0 << true;
    QTest::newRow("spiralize not a number") << "$SpiralizeOuterContour: nan"
                                            << "SpiralizeOuterContour" << 1.0 << false;
    QTest::newRow("follow surface zero") << "$OnlyFollowMeshSurface: 0.0"
                                         << "OnlyFollowMeshSurface" << 0.0 << true;
    // SurfaceLayers is read as a decimal and cut to an int: 2.7 loses its fraction and is no
    // fault, whereas LineCount refuses 1.5. The huge 1e30 is held at INT_MAX and nan becomes 0,
    // and both are reported.
    QTest::newRow("surface layers truncated") << "$SurfaceLayers: 2.7"
                                              << "SurfaceLayers" << 2.0 << true;
    QTest::newRow("surface layers huge") << "$SurfaceLayers: 1e30"
                                         << "SurfaceLayers" << double(INT_MAX) << false;
    QTest::newRow("surface layers not a number") << "$SurfaceLayers: nan"
                                                 << "SurfaceLayers" << 0.0 << false;
    QTest::newRow("decimal not a number") << "$Airgap: nan"
                                          << "Airgap" << qQNaN() << true;
    QTest::newRow("blanks around") << "  $Airgap:  0.25 "
                                   << "Airgap" << 0.25 << true;
    QTest::newRow("int with blanks around") << "  $LineCount:  3 "
                                            << "LineCount" << 3.0 << true;
    QTest::newRow("exponent") << "$PrimeTowerSize: 1.5e+02"
                              << "PrimeTowerSize" << 150.0 << true;
}

// Every text stores what the conversion gives and counts; one that is no
// number of the field's kind is named with its text.
void tst_profileTextFormat::valueConversion()
{
    QFETCH(QString, line);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(bool, reads);
    // LineWidth follows the line under test, to show that an unreadable value does not end the
    // reading.
    QString text = line + QStringLiteral("\n$LineWidth: 0.4\nEND_X\n");
    QTextStream s(&text, QIODevice::ReadOnly);
    expertSettings r;
    // Starting from true lets the row that stores false be told apart from a field left untouched.
    r.CoolHeadLift = true;
    QVector<settingsLimits::Fault> unreadable;
    QVERIFY(readExpertSettings(&s, &r, true, &unreadable));
    // No row expects -999, so a field name that matches nothing fails.
    double got = -999;
    settingsFields<expertSettings>::forEach(
        [&](const FieldInfo& info, const auto& f) {
            if (field == QLatin1String(info.name))
                got = double(f);
        },
        r);
    if (std::isnan(value))
        QVERIFY(std::isnan(got));
    else
        QCOMPARE(got, value);
    QCOMPARE(r.LineWidth, 0.4);
    if (reads) {
        QCOMPARE(unreadable.size(), 0);
        return;
    }
    QCOMPARE(unreadable.size(), 1);
    QCOMPARE(unreadable.at(0).field, field);
    // The fault carries the text after the first colon and blank, trimmed; for the empty row that
    // is an empty string.
    QCOMPARE(unreadable.at(0).value, line.mid(line.indexOf(QLatin1String(": ")) + 2).trimmed());
    QCOMPARE(unreadable.at(0).reason, settingsLimits::Fault::Unreadable);
}

void tst_profileTextFormat::settingsName()
{
    QString text;
    QTextStream out(&text);
    // This name contains the key text. It is written unchanged, but the reader drops the key
    // wherever it stands in the line, so My set comes back.
    QVERIFY(writeSettingsName(&out, QStringLiteral("My $SettingsName: set"), true, QStringLiteral("SETTINGS_NAME_1")));
    QVERIFY(writeSettingsName(&out, QStringLiteral("Other"), false, QStringLiteral("SETTINGS_NAME_2")));
    out.flush();
    QVERIFY(text.startsWith(QStringLiteral("SETTINGS_NAME_1\n$SettingsName: My $SettingsName: set\n"
                                           "$UseHardcodedName: 1\nEND_SETTINGS_NAME_1\n\n")));

    QTextStream in(&text, QIODevice::ReadOnly);
    QString name = QStringLiteral("unchanged");
    bool hardcoded = false;
    QVERIFY(findSection(&in, QStringLiteral("SETTINGS_NAME_1")));
    readSettingsName(&in, &name, &hardcoded);
    QCOMPARE(name, QStringLiteral("My set"));
    QCOMPARE(hardcoded, true);
    // The first call stopped at the end mark of its section, so a second one can walk on to the
    // next without findSection.
    readSettingsName(&in, &name, &hardcoded);
    QCOMPARE(name, QStringLiteral("Other"));
    QCOMPARE(hardcoded, false);

    // With no name before the end mark the caller's value stays.
    QString empty = QStringLiteral("END_X\n");
    QTextStream none(&empty, QIODevice::ReadOnly);
    readSettingsName(&none, &name, &hardcoded);
    QCOMPARE(name, QStringLiteral("Other"));
}

void tst_profileTextFormat::gcodeBlocks_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("empty") << ""
                           << "";
    // Line ends are normalised to a single line feed, and one at the end of the block is kept.
    QTest::newRow("crlf") << "G21\r\nG90"
                          << "G21\nG90";
    QTest::newRow("crlf at end") << "M84\r\n"
                                 << "M84\n";
    QTest::newRow("lf at end") << "G28\nM84\n"
                               << "G28\nM84\n";
    QTest::newRow("end marker inside a line") << "M400\n;END_OF_PRINT\nEND_\nM84"
                                              << "M400\n;END_OF_PRINT\nEND_\nM84";
    // Block 0 is closed by END_START_GCODE_0 alone, so the mark of block 1 is content here.
    QTest::newRow("other block end") << "G1\nEND_START_GCODE_1\nG2"
                                     << "G1\nEND_START_GCODE_1\nG2";
}

void tst_profileTextFormat::gcodeBlocks()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    QString text;
    QTextStream out(&text);
    // T1 as second entry shows that reading goes on correctly after the block under test.
    QVERIFY(writeGCodeList(&out, {written, QStringLiteral("T1")}, QStringLiteral("START_GCODE")));
    QVERIFY(writeGCodeList(&out, {QStringLiteral("M104 S0")}, QStringLiteral("FINISH_GCODE")));
    out.flush();

    QTextStream in(&text, QIODevice::ReadOnly);
    in.readLine(); // the reader rewinds itself
    QStringList start{QStringLiteral("kept")};
    QVERIFY(readGCodeList(&in, &start, QStringLiteral("START_GCODE")));
    QCOMPARE(start, (QStringList{QStringLiteral("kept"), read, QStringLiteral("T1")}));
    QStringList end;
    QVERIFY(readGCodeList(&in, &end, QStringLiteral("FINISH_GCODE")));
    QCOMPARE(end, QStringList{QStringLiteral("M104 S0")});

    // Saving what was read and reading it again changes nothing.
    QString again;
    QTextStream out2(&again);
    QVERIFY(writeGCodeList(&out2, start.mid(1), QStringLiteral("START_GCODE")));
    out2.flush();
    QTextStream in2(&again, QIODevice::ReadOnly);
    QStringList reread;
    QVERIFY(readGCodeList(&in2, &reread, QStringLiteral("START_GCODE")));
    QCOMPARE(reread, start.mid(1));
}

void tst_profileTextFormat::gcodeListBlockCount()
{
    QString text;
    QTextStream out(&text);
    writeGCodeList(&out, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                   QStringLiteral("START_GCODE"));
    out.flush();
    QVERIFY(text.startsWith(QStringLiteral("START_GCODE_0\na\nEND_START_GCODE_0\n\nSTART_GCODE_1\n")));

    QTextStream in(&text, QIODevice::ReadOnly);
    QStringList list;
    QVERIFY(readGCodeList(&in, &list, QStringLiteral("START_GCODE")));
    // Three blocks were written, but the reader takes only blocks 0 and 1.
    QCOMPARE(list.size(), 2);

    // Without block 0 the read fails, even though block 1 is there, and the list stays empty.
    QString missing = QStringLiteral("START_GCODE_1\nx\nEND_START_GCODE_1\n");
    QTextStream in2(&missing, QIODevice::ReadOnly);
    QStringList none;
    QVERIFY(!readGCodeList(&in2, &none, QStringLiteral("START_GCODE")));
    QVERIFY(none.isEmpty());
}

void tst_profileTextFormat::noStream()
{
    baseSettings base;
    supportSettings support;
    QStringList list;
    QVERIFY(!findSection(nullptr, QStringLiteral("X")));
    // acceptPartial would pass a section without keys, but a null stream is still refused.
    QVERIFY(!readBaseSettings(nullptr, &base, true));
    QVERIFY(!readSupportSettings(nullptr, &support));
    QVERIFY(!readGCodeList(nullptr, &list, QStringLiteral("START_GCODE")));
    QVERIFY(!writeBaseSettings(nullptr, &base, QStringLiteral("X")));
    QVERIFY(!writeGCodeList(nullptr, list, QStringLiteral("X")));
}

QTEST_GUILESS_MAIN(tst_profileTextFormat)
#include "tst_profiletextformat.moc"
