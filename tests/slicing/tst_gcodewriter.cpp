/*
 * Saves G-code texts through profileLoader::saveGCode and compares the written file byte for byte,
 * along with the progress signals and the error text. The rows of copy() go through save(), which
 * writes the source into a temporary folder made anew for every test row, runs the job on the
 * calling thread and reads the result back. The failure tests call saveGCode themselves, because
 * they need an old destination file, a bad path or a file size limit in place first. They require
 * that a failed job leaves the old file as it was and still ends its progress at 100.
 */
#include "fileSizeLimit.h"
#include "gcodeFileFixtures.h"
#include "profiles/profileLoader.h"

#include <QtTest>

namespace {

// kFilament takes the place of the whole marker "#F_AMNT#m #F_WGHT#g", unit letters included, so
// the text carries its own units.
const QString kTime = QStringLiteral("1 hour 5 minutes");
const QString kFilament = QStringLiteral("2.5 meter 7 gram");

} // namespace

class tst_gcodewriter : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void copy_data();
    void copy();
    void meshCommentsNameModels();
    void emptySource();
    void progressRisesToHundred();
    void failedOpenLeavesDestination_data();
    void failedOpenLeavesDestination();
    void failedWriteLeavesDestination_data();
    void failedWriteLeavesDestination();
    void savedToAnotherFileSystem();

private:
    // Returns what saveGCode returned; output is filled from the destination file even when the
    // job fails. Progress values are collected only on request.
    bool save(const QByteArray& source, QByteArray* output, QList<int>* progress = nullptr,
              const QHash<QString, QString>& meshNames = {});

    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_gcodewriter::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

bool tst_gcodewriter::save(const QByteArray& source, QByteArray* output, QList<int>* progress,
                           const QHash<QString, QString>& meshNames)
{
    // The source stays in m_dir under this name after the call: savedToAnotherFileSystem() saves
    // the same temp.gcode a second time.
    const QString in = m_dir->filePath(QStringLiteral("temp.gcode"));
    const QString out = m_dir->filePath(QStringLiteral("out.gcode"));
    if (!writeBytes(in, source))
        return false;
    profileLoader loader;
    loader.m_sPrintTimeText = kTime;
    loader.m_sFilamentText = kFilament;
    loader.m_meshNames = meshNames;
    // The spy must exist before saveGCode runs, since the signals are emitted during the call and
    // earlier ones would be lost.
    QSignalSpy spy(&loader, &profileLoader::progress);
    const bool ok = loader.saveGCode(out, in, false);
    *output = readBytes(out);
    if (progress)
        *progress = progressValues(spy);
    return ok;
}

void tst_gcodewriter::copy_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("expected");

    // The four header lines in the order in which the writer drops them. Later rows use mid(1),
    // the same header without its ";FLAVOR:" line.
    const QStringList header = {";FLAVOR:Marlin", ";TIME:6666", ";Filament used: 0m", ";Layer height: 0.1"};
    QTest::newRow("engine header dropped, start code filled")
        << lines(QStringList{";Generated with the engine"} + header
                 + QStringList{";Print time: #P_TIME#", ";Filament used: #F_AMNT#m #F_WGHT#g", "G28"})
        << lines({";Print time: " + kTime, ";Filament used: " + kFilament, "G28"});
    // Without ";FLAVOR:" the header match never begins, so the time, filament and layer height
    // lines stay and only the ";Generated" line goes.
    QTest::newRow("no flavor line keeps the header")
        << lines(QStringList{";Generated"} + header.mid(1) + QStringList{"G28"})
        << lines(header.mid(1) + QStringList{"G28"});
    // The first ";TIME:" stays because no flavor line came before it. After ";FLAVOR:Marlin" the
    // next line awaited is ";TIME:", so "Layer height: 0.1" stays too; then time, filament and
    // "Layer height: 0.2" go in turn. The sequence is used up by then, which keeps
    // ";FLAVOR:again".
    QTest::newRow("header only in its order")
        << lines({";TIME:6666", ";FLAVOR:Marlin", ";Layer height: 0.1", ";TIME:6666", ";Filament used: 1m",
                  ";Layer height: 0.2", ";FLAVOR:again"})
        << lines({";TIME:6666", ";Layer height: 0.1", ";FLAVOR:again"});
    QTest::newRow("only the first generated line")
        << lines({"G28", ";Generated A", ";Generated B"}) << lines({"G28", ";Generated B"});
    // The first line holding a marker gets every occurrence filled, later lines none. "#F_AMNT#
    // #F_WGHT#" lacks the unit letters, so it is left alone and does not use up the single
    // filling: the line after it is still filled.
    QTest::newRow("markers filled once each")
        << lines({"M117 #P_TIME# / #P_TIME#", "M117 #P_TIME#", "M117 #F_AMNT# #F_WGHT#",
                  "M117 #F_AMNT#m #F_WGHT#g and #F_AMNT#m #F_WGHT#g", "M117 #F_AMNT#m #F_WGHT#g"})
        << lines({"M117 " + kTime + " / " + kTime, "M117 #P_TIME#", "M117 #F_AMNT# #F_WGHT#",
                  "M117 " + kFilament + " and " + kFilament, "M117 #F_AMNT#m #F_WGHT#g"});
    QTest::newRow("one group unchanged") << lines(
        {";LAYER:0", "G0 F9000 X100 Y50 Z0.3", "G1 X1 Y1 E1", ";LAYER:1",
         "G0 X5 Y5 Z0.6"}) << lines({";LAYER:0", "G0 F9000 X100 Y50 Z0.3", "G1 X1 Y1 E1", ";LAYER:1", "G0 X5 Y5 Z0.6"});
    // Only from the second ";LAYER:0" on is the first G0 split into plate position and height. "G0
    // X10 Y20 Z0.3" becomes two moves, while the next travel, X11 Y21 Z0.3, stays whole; the third
    // ";LAYER:0" arms the split again.
    QTest::newRow("later groups split at Z")
        << lines({";LAYER:0", "G0 F9000 X100 Y50 Z0.3", ";LAYER:0", ";TYPE:SKIRT", "G1 X1 E1", "G0 F9000 X10 Y20 Z0.3",
                  "G0 X11 Y21 Z0.3", ";LAYER:0", "G0 F3600 X1 Y2 Z0.2"})
        << lines({";LAYER:0", "G0 F9000 X100 Y50 Z0.3", ";LAYER:0", ";TYPE:SKIRT", "G1 X1 E1", "G0 F9000 X10 Y20",
                  "G0 Z0.3", "G0 X11 Y21 Z0.3", ";LAYER:0", "G0 F3600 X1 Y2", "G0 Z0.2"});
    // The first G0 after the second ";LAYER:0" uses up the split even though it has no Z, so the
    // following travel keeps its Z5.
    QTest::newRow("travel without Z is not split") << lines({";LAYER:0", ";LAYER:0", "G0 X1 Y2", "G0 X3 Y4 Z5"})
                                                   << lines({";LAYER:0", ";LAYER:0", "G0 X1 Y2", "G0 X3 Y4 Z5"});
    const QStringList sentinels = {";MINX:2.14748e+06",  ";MINY:2.14748e+06",  ";MINZ:2.14748e+06",
                                   ";MAXX:-2.14748e+06", ";MAXY:-2.14748e+06", ";MAXZ:-2.14748e+06"};
    // The first extrusion starts at X100 Y100, which gives the maxima of 100, but its starting
    // height Z5 does not count. The last travel to 200 prints nothing and is ignored. G92 E0
    // matters: without it E0.5 would look like a retraction from E1.5 and MAXZ would stay at 0.30.
    const QStringList moves = {
        "M82",    "G0 X100 Y100 Z5",      "G1 X20 Y30 Z0.3 E1", "G1 X40.5 Y35 E2", "G1 X60 Y80 E1.5",
        "G92 E0", "G1 X45 Y50 Z0.6 E0.5", "G0 X200 Y200 Z10"};
    QTest::newRow("head bounds hold the printed extent")
        << lines(sentinels + moves)
        << lines(QStringList{";MINX:20.00", ";MINY:30.00", ";MINZ:0.30", ";MAXX:100.00", ";MAXY:100.00", ";MAXZ:0.60"}
                 + moves);
    // The last move goes from E2 back to E1, so it is a retraction and X-1 must not lower MINX
    // below 0.50. The long X value comes out rounded as 12.35, and the double space before it must
    // not disturb the parsing.
    const QStringList numbers = {"G0 X5 Y5 Z0.3", "G1 X0.5 Y10 E1", "G1  X12.345678901234567 Y-0.25 E2 ;",
                                 "G1 X-1 Y-1 E1"};
    QTest::newRow("bounds from long and short numbers")
        << lines(sentinels + numbers)
        << lines(QStringList{";MINX:0.50", ";MINY:-0.25", ";MINZ:0.30", ";MAXX:12.35", ";MAXY:10.00", ";MAXZ:0.30"}
                 + numbers);
    // With no extrusion there are no bounds to fill in, so the six sentinel lines are removed
    // instead of being passed on.
    QTest::newRow("nothing printed: no bounds")
        << lines(sentinels + QStringList{"G28", "G0 X1 Y1 Z1"}) << lines({"G28", "G0 X1 Y1 Z1"});
    QTest::newRow("unknown cost left out")
        << lines({";Print time: #P_TIME#", ";Filament cost: none", ";Filament cost: 1.20", "G28"})
        << lines({";Print time: " + kTime, ";Filament cost: 1.20", "G28"});
    QTest::newRow("CRLF and a last line without line end")
        << QByteArray("G28\r\n\r\nG1 X1\r\nM84") << QByteArray("G28\n\nG1 X1\nM84\n");
    // One question mark stands for one UTF-16 unit: the degree sign gives one, the character
    // beyond U+FFFF gives two, although it takes four bytes in the source.
    QTest::newRow("non-ASCII as question marks")
        << QString::fromUtf8(u8"M117 Temp 21\u00b0C \u00fcber\nM117 \U0001F600!\n").toUtf8()
        << QByteArray("M117 Temp 21?C ?ber\nM117 ?!\n");

    // The source is read in blocks of 1 MiB: lines and characters that
    // straddle a block end, and a line longer than a block.
    QByteArray across, acrossExpected;
    // Line lengths change with the number of digits, and every seventh line adds two-byte
    // characters and a CRLF, so that block ends fall on varying places in a line.
    for (int i = 0; across.size() < 3 * (1 << 20); ++i) {
        const QByteArray move = "G1 X" + QByteArray::number(i) + " Y" + QByteArray::number(i % 97);
        across += i % 7 == 0 ? "M117 Gr\xc3\xbc\xc3\x9f" + move + "\r\n" : move + "\n";
        acrossExpected += i % 7 == 0 ? "M117 Gr??" + move + "\n" : move + "\n";
    }
    QTest::newRow("lines across read blocks") << across << acrossExpected;
    // An output of several write-back steps, whose first ones leave the
    // system's file cache while the rest is written.
    const QByteArray steps = QByteArray("G1 X12.5 Y7.25 E0.03125\n").repeated(2200000);
    QTest::newRow("output of several write-back steps") << steps << steps;
    // With its prefix the line is 2500005 bytes long, more than two blocks of 1048576, so its end
    // is found only in the third block.
    const QByteArray longLine = "M117 " + QByteArray(2500000, 'x');
    QTest::newRow("a line longer than a read block")
        << QByteArray("G28\n" + longLine + "\r\nG1 X1") << QByteArray("G28\n" + longLine + "\nG1 X1\n");
}

void tst_gcodewriter::copy()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, expected);
    QByteArray output;
    QVERIFY(save(source, &output));
    QCOMPARE(output, expected);
}

// The engine names each model by the file it read, in the program's private
// folder: the user's file names the model.
void tst_gcodewriter::meshCommentsNameModels()
{
    const QString cube = m_dir->filePath("quenda_temp_f_0_0.stl");
    const QString broken = m_dir->filePath("quenda_temp_f_1_0.stl");
    // The names are looked up by the full path that follows ";MESH:". A line break in a name has
    // to become "_", or "break.stl" would stand on a line of its own as if it were G-code. A path
    // that is not in the table is cut down to its file name.
    const QHash<QString, QString> names{{cube, "cube.stl"}, {broken, "line\nbreak.stl"}};
    const QByteArray source = lines({";LAYER:0", ";MESH:" + cube, "G1 X1 E1", ";MESH:NONMESH", ";MESH:" + broken,
                                     ";MESH:" + m_dir->filePath("unknown_2_0.stl"), "G1 X2 E2"});
    QByteArray output;
    QVERIFY(save(source, &output, nullptr, names));
    QCOMPARE(output, lines({";LAYER:0", ";MESH:cube.stl", "G1 X1 E1", ";MESH:NONMESH", ";MESH:line_break.stl",
                            ";MESH:unknown_2_0.stl", "G1 X2 E2"}));
}

void tst_gcodewriter::emptySource()
{
    QByteArray output;
    QList<int> progress;
    // An empty source is a success: nothing is written, not even a line end, and the single
    // progress value is 100.
    QVERIFY(save(QByteArray(), &output, &progress));
    QCOMPARE(output, QByteArray());
    QCOMPARE(progress, QList<int>{100});
}

void tst_gcodewriter::progressRisesToHundred()
{
    QStringList source;
    for (int i = 0; i < 1000; ++i)
        source.append(QStringLiteral("G1 X%1 Y%1 E%1").arg(i));
    QByteArray output;
    QList<int> progress;
    QVERIFY(save(lines(source), &output, &progress));
    QVERIFY(progress.size() > 50);
    // Values must rise strictly; the one exception is a closing 100 that may repeat the value
    // before it.
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY(progress.at(i) > progress.at(i - 1) || (i == progress.size() - 1 && progress.at(i) == 100));
    QCOMPARE(progress.last(), 100);
}

void tst_gcodewriter::failedOpenLeavesDestination_data()
{
    QTest::addColumn<bool>("sourceExists");
    QTest::addColumn<QString>("destination");
    QTest::newRow("missing source") << false << QStringLiteral("out.gcode");
    QTest::newRow("destination is a folder") << true << QStringLiteral("folder");
    QTest::newRow("destination in a missing folder") << true << QStringLiteral("missing/out.gcode");
}

void tst_gcodewriter::failedOpenLeavesDestination()
{
    QFETCH(bool, sourceExists);
    QFETCH(QString, destination);
    const QString in = m_dir->filePath(QStringLiteral("temp.gcode"));
    const QString out = m_dir->filePath(destination);
    if (sourceExists)
        QVERIFY(writeBytes(in, "G28\n"));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("folder")));
    // In effect only the "missing source" row gets an old file: the other two destinations are a
    // folder and a path whose parent does not exist.
    if (!destination.startsWith(QLatin1String("missing")) && destination != QLatin1String("folder"))
        QVERIFY(writeBytes(out, "old content\n"));

    profileLoader loader;
    QSignalSpy spy(&loader, &profileLoader::progress);
    QVERIFY(!loader.saveGCode(out, in, true));
    // A job that fails at opening reports 100 exactly once, so whoever waits for 100, as the
    // engine test does, sees the end of a failed job too.
    QCOMPARE(progressValues(spy), QList<int>{100});
    if (!sourceExists)
        QCOMPARE(readBytes(out), QByteArray("old content\n"));
    QCOMPARE(QFileInfo(in).exists(), sourceExists);
    // The error names the file that failed.
    QVERIFY2(loader.gcodeError().startsWith(QDir::toNativeSeparators(sourceExists ? out : in) + ": "),
             qPrintable(loader.gcodeError()));
}

void tst_gcodewriter::failedWriteLeavesDestination_data()
{
    QTest::addColumn<int>("lineCount");
    // A small output fails only in the final flush, a large one on the way,
    // a larger one while the system copies runs of lines from file to file.
    QTest::newRow("small") << 500;
    QTest::newRow("large") << 20000;
    QTest::newRow("copied by the system") << 400000;
}

void tst_gcodewriter::failedWriteLeavesDestination()
{
    QFETCH(int, lineCount);
    QStringList source;
    // Even the 500 lines of the smallest row make more than 8 KB, well over the limit of 1024
    // bytes set below.
    for (int i = 0; i < lineCount; ++i)
        source.append(QStringLiteral("G1 X%1 Y%1 E%1").arg(i));
    const QString in = m_dir->filePath(QStringLiteral("temp.gcode"));
    const QString out = m_dir->filePath(QStringLiteral("out.gcode"));
    QVERIFY(writeBytes(in, lines(source)));
    QVERIFY(writeBytes(out, "old content\n"));

    profileLoader loader;
    QSignalSpy spy(&loader, &profileLoader::progress);
    bool ok = true;
    {
        // The limit holds for this block alone, so it is gone before the checks read files and
        // report. The old content has to be written before it, and ok is declared outside to
        // outlive it.
        FileSizeLimit limit(1024);
        ok = loader.saveGCode(out, in, false);
    }
    QVERIFY(!ok);
    QCOMPARE(progressValues(spy).last(), 100);
    QCOMPARE(readBytes(out), QByteArray("old content\n"));
    // Only the source and the old output may remain: a partly written file left beside them would
    // show up here.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), (QStringList{"out.gcode", "temp.gcode"}));
    QCOMPARE(loader.gcodeError(), QDir::toNativeSeparators(out) + ": " + QString::fromLocal8Bit(strerror(EFBIG)));
}

void tst_gcodewriter::savedToAnotherFileSystem()
{
    // Runs of lines copied from file to file by the system, to a file system
    // other than the engine's (as to a memory stick): the same bytes.
    QTemporaryDir shm(QStringLiteral("/dev/shm/gcodewriter-XXXXXX"));
    if (!shm.isValid())
        QSKIP("no /dev/shm here");
    QStringList source = {";FLAVOR:Marlin", ";LAYER:0", "G0 X1 Y1 Z0.3"};
    for (int i = 0; i < 300000; ++i)
        source.append(QStringLiteral("G1 X%1 Y%1 E%1").arg(i));
    // The second ";LAYER:0" comes after the long run, so the last travel is split. The writer must
    // therefore go back from copied runs to edited lines at the right place.
    source += {";LAYER:0", "G0 X5 Y5 Z0.3", "M84"};
    const QByteArray bytes = lines(source);
    QByteArray expected;
    // This save goes to m_dir and gives the reference. It also leaves the temp.gcode that the
    // second job reads below.
    QVERIFY(save(bytes, &expected));
    const QString out = shm.filePath(QStringLiteral("out.gcode"));
    profileLoader loader;
    QVERIFY(loader.saveGCode(out, m_dir->filePath(QStringLiteral("temp.gcode")), false));
    QCOMPARE(readBytes(out), expected);
    QVERIFY(expected.endsWith("G0 X5 Y5\nG0 Z0.3\nM84\n"));
}

QTEST_GUILESS_MAIN(tst_gcodewriter)
#include "tst_gcodewriter.moc"
