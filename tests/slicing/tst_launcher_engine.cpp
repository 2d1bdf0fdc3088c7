// The launcher with the real engine: what the driver relies on.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>

#include "eventWait.h"
#include "launcherFixtures.h"
#include "slicing/launcher/LauncherReport.h"

namespace {

// Result of one process, filled by run(). The defaults stand for a run that did not start or did
// not finish in time: -1 and CrashExit differ from what a test expects of a good run, so comparing
// either one fails.
struct Outcome
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QStringList errorLines;
    QString gcode;
};

// Outer-wall extent of one layer, or of layer 10 of every one-at-a-time group.
QList<QRectF> outerWalls(const QString& gcode, int layer)
{
    // One rectangle is added per marker of the asked layer, in file order. One-at-a-time groups
    // each count their layers from 0, so three groups give three rectangles, which the caller
    // matches to the groups by index.
    QList<QRectF> walls;
    int current = -1;
    QString type;
    // X and Y must stand side by side, so a move that names only one axis has no match and is
    // skipped.
    static const QRegularExpression xy(QStringLiteral("X([-\\d.]+) Y([-\\d.]+)"));
    for (const QStringRef& line : gcode.splitRef('\n')) {
        if (line.startsWith(QLatin1String(";LAYER:"))) {
            current = line.mid(7).toInt();
            if (current == layer)
                walls.append(QRectF(0, 0, -1, -1)); // empty until the first point
        } else if (line.startsWith(QLatin1String(";TYPE:"))) {
            // A type holds until the next ";TYPE:" line, also across layer markers.
            type = line.mid(6).toString();
        } else if (current == layer && type == QLatin1String("WALL-OUTER") && line.startsWith(QLatin1String("G1"))
                   && line.contains(QLatin1String(" E"))) {
            const QRegularExpressionMatch m = xy.match(line.toString());
            if (!m.hasMatch())
                continue;
            const double x = m.captured(1).toDouble(), y = m.captured(2).toDouble();
            // For layers from 0 up the list is not empty here: current equals the asked layer only
            // after its marker has added a rectangle.
            QRectF& r = walls.last();
            // A width of -1 marks a rectangle without a point. The first point replaces it,
            // otherwise the corner 0,0 would count into the extent. After (102.7, 100.2) and
            // (122.3, 119.8) it spans 102.7 to 122.3 in x and 100.2 to 119.8 in y.
            if (r.width() < 0)
                r = QRectF(x, y, 0, 0);
            r.setCoords(qMin(r.left(), x), qMin(r.top(), y), qMax(r.right(), x), qMax(r.bottom(), y));
        }
    }
    return walls;
}

// The colon is part of the match, so "Filament" does not pick up a "Filament2:" line. The first
// matching line wins. Text that is no whole number gives 0 and a missing label gives -1, so a
// check for more than 0 catches both.
int valueOf(const QStringList& lines, const QString& label)
{
    for (const QString& line : lines) {
        if (line.startsWith(label + ":"))
            return line.mid(label.size() + 1).trimmed().toInt();
    }
    return -1;
}

// /proc entries of a process's children.
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& e : entries) {
        QFile stat("/proc/" + e + "/stat");
        // A process may end between the listing and this open; it is then passed over, as are
        // folders without a stat file.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The process name in parentheses may itself hold spaces or brackets, so the split starts
        // behind the last ")". Of "12 (a b) S 7 ..." it leaves "S 7 ...": field 0 is the state,
        // field 1 the parent's id.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == pid)
            children.append(e.toLongLong());
    }
    return children;
}

// A zombie (state Z) counts as ended: it has exited and only waits to be collected, which can take
// a while once the launcher that started it is gone.
bool isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
}

// Blocked in a read of its standard input.
bool readingInput(qint64 pid)
{
    // The entry shows the number of the system call a process is blocked in, then its arguments.
    // On x86-64 number 0 is read and its first argument is the descriptor, so "0 0x0 " is a read
    // of descriptor 0.
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(pid));
    return syscall.open(QIODevice::ReadOnly) && syscall.readAll().startsWith("0 0x0 ");
}

// Puts a command line into the form that standby() writes to a waiting launcher. Every argument is
// followed by a NUL, the last one too. Arguments cannot hold a NUL themselves, so spaces and line
// breaks in settings need no quoting.
QByteArray nulEnded(const QStringList& arguments)
{
    QByteArray input;
    for (const QString& a : arguments)
        input += a.toLocal8Bit() + '\0';
    return input;
}

} // namespace

// Starts the launcher as a separate process and judges it by its exit code, error output and
// G-code. Tests that only need the result go through run(); those that change the environment or
// act while the process lives drive QProcess themselves. The models and temp.gcode lie in one
// folder shared by the tests, so what one test writes there is still there for the next.
class tst_launcher_engine : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Folder of the copied engine definitions, set by initTestCase() before any test builds
    // arguments from it.
    QString m_defs;

    // The output path is the one run() clears and reads back. A list with another path leaves
    // Outcome::gcode empty.
    QStringList head(const QString& printer) const
    {
        return {"slice", "-v", "-p", "-j", m_defs + "/" + printer, "-o", m_dir.path() + "/temp.gcode"};
    }

    QString model(const QString& name) const { return m_dir.path() + "/" + name; }

    Outcome run(const QStringList& args, const QString& program = QStringLiteral(KORV_LAUNCHER)) const
    {
        // Without this a run that writes nothing would be judged by the G-code of the test before
        // it.
        QFile::remove(m_dir.path() + "/temp.gcode");
        QProcess p;
        p.start(program, args);
        Outcome o;
        // Also false when the program could not be started. The untouched defaults are returned,
        // and the QProcess destructor kills what still runs.
        if (!p.waitForFinished(120000))
            return o;
        o.exitCode = p.exitCode();
        o.status = p.exitStatus();
        o.errorLines = QString::fromLocal8Bit(p.readAllStandardError()).split('\n');
        // Output ending in a line break leaves an empty string behind the split: "a\nb\n" gives
        // "a", "b" and "". Dropping it lets tests use last() and count lines.
        while (!o.errorLines.isEmpty() && o.errorLines.last().isEmpty())
            o.errorLines.removeLast();
        QFile gcode(m_dir.path() + "/temp.gcode");
        if (gcode.open(QIODevice::ReadOnly))
            o.gcode = QString::fromLatin1(gcode.readAll());
        return o;
    }

    // The model is always the shared cube. A test that needs another one swaps the file name in
    // the returned list with replaceInStrings().
    QStringList singleCube(int bottomLayers, const QString& extra = QString()) const
    {
        return cubeArguments(m_defs, m_dir.path() + "/temp.gcode", model("temp_f_0_0.stl"), bottomLayers, extra);
    }

private slots:
    // When this fails, Qt Test runs none of the tests, so they can count on the engine, the
    // definitions and the cube being there.
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("CuraEngine")).isEmpty())
            QFAIL("CuraEngine is not installed: run scripts/install-deps.sh");
        QVERIFY(m_dir.isValid());
        m_defs = m_dir.path() + "/resources";
        QVERIFY(QDir().mkpath(m_defs));
        QVERIFY(copyEngineDefinitions(m_defs));
        QVERIFY(writeBoxStl(model("temp_f_0_0.stl"), 0, 0, 20, 20));
    }

    void probe()
    {
        QProcess p;
        // The banner may come on either channel, so both are read as one.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(KORV_LAUNCHER), QStringList());
        QVERIFY(p.waitForFinished(30000));
        const QByteArray banner = p.readAll();
        QVERIFY(!banner.isEmpty());
        // The driver hands models over through pipes to an engine that names itself.
        QVERIFY(banner.contains("Vidazedeviv"));
        QVERIFY(!banner.contains("CuraEngine"));
        QVERIFY(banner.contains(LauncherReport::kStandbySwitch));
        QCOMPARE(p.exitCode(), 0);
    }

    void cube()
    {
        const Outcome o = run(singleCube(4));
        QCOMPARE(o.status, QProcess::NormalExit);
        QCOMPARE(o.exitCode, 0);
        QVERIFY(o.gcode.contains(";TIME:6666\n"));

        const int printTime = valueOf(o.errorLines, "Print time");
        const int volume = valueOf(o.errorLines, "Filament");
        QVERIFY(printTime > 0);
        QVERIFY(volume > 0);
        // last() needs a line to exist; the two values found above have already shown that the
        // list is not empty.
        QVERIFY(o.errorLines.last().startsWith("Total time elapsed"));
        for (const QString& line : o.errorLines) {
            QVERIFY2(!line.startsWith("[WARNING]  -s") && !line.contains("M117"), qPrintable(line));
            QVERIFY2(!line.startsWith("Progress") || !line.contains("accomplished"), qPrintable(line));
        }

        // Centred on the 225 x 220 plate; the outer wall's centre line lies
        // half a line inside the 20 mm faces.
        const QList<QRectF> walls = outerWalls(o.gcode, 10);
        // The plate's centre is at 112.5, 110, so the faces lie at 102.5 and 122.5 in x and at 100
        // and 120 in y. Moving each one 0.2 mm inwards gives the four numbers checked here.
        QCOMPARE(walls.size(), 1);
        QVERIFY2(std::fabs(walls[0].left() - 102.7) < 0.05 && std::fabs(walls[0].right() - 122.3) < 0.05,
                 qPrintable(QString("%1 %2").arg(walls[0].left()).arg(walls[0].right())));
        QVERIFY(std::fabs(walls[0].top() - 100.2) < 0.05 && std::fabs(walls[0].bottom() - 119.8) < 0.05);

        // Absolute E is filament length: with 1.75 mm filament it matches the
        // reported volume (2.85 mm would make it 2.65 times too short).
        double maxE = 0;
        // The highest E is taken rather than the last one, since a retraction at the end lowers
        // the value again.
        static const QRegularExpression e(QStringLiteral("^G1 .*E([-\\d.]+)"), QRegularExpression::MultilineOption);
        auto it = e.globalMatch(o.gcode);
        while (it.hasNext())
            maxE = qMax(maxE, it.next().captured(1).toDouble());
        // Length times cross-section: the radius is 1.75 / 2 = 0.875 mm, which makes about 2.405
        // cubic millimetres per millimetre of filament.
        const double extruded = maxE * M_PI * 0.875 * 0.875;
        QVERIFY2(std::fabs(extruded / volume - 1) < 0.03, qPrintable(QString("%1 %2").arg(extruded).arg(volume)));
    }

    void bottomLayers_data()
    {
        QTest::addColumn<int>("bottomLayers");
        QTest::addColumn<bool>("skin");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("four") << 4 << true;
    }

    void bottomLayers()
    {
        QFETCH(int, bottomLayers);
        QFETCH(bool, skin);
        const Outcome o = run(singleCube(bottomLayers));
        QCOMPARE(o.exitCode, 0);
        // Keeps layers 0 and 1: everything behind the first marker, up to the one of layer 2. If
        // layer 0 is missing the text is empty and the next check fails.
        const QString first = o.gcode.section(";LAYER:0\n", 1).section(";LAYER:2\n", 0, 0);
        QVERIFY(!first.isEmpty());
        QCOMPARE(first.contains(";TYPE:SKIN"), skin);
        // Shows that the layers were really printed, so that a missing skin cannot come from a
        // layer without content.
        QVERIFY(first.contains(";TYPE:WALL-OUTER"));
    }

    void raftLayerCount_data()
    {
        QTest::addColumn<QString>("adhesion");
        // A null string adds no setting, which makes this row the plain case the others are
        // measured against.
        QTest::newRow("skirt") << QString();
        QTest::newRow("raft") << QStringLiteral("adhesion_type=raft");
        QTest::newRow("raft of three surface layers") << QStringLiteral("adhesion_type=raft raft_surface_layers=3");
        QTest::newRow("adaptive layers") << QStringLiteral("adaptive_layer_height_enabled=true");
        QTest::newRow("adaptive layers and raft")
            << QStringLiteral("adaptive_layer_height_enabled=true adhesion_type=raft");
    }

    // The reported layer count covers every ";LAYER:" line, raft layers too.
    void raftLayerCount()
    {
        QFETCH(QString, adhesion);
        const Outcome o = run(singleCube(4, adhesion));
        QCOMPARE(o.exitCode, 0);
        // The optional minus sign takes in raft layers, which are numbered below zero. The anchors
        // keep out other lines that merely begin alike, such as ";LAYER_COUNT:".
        static const QRegularExpression layer(QStringLiteral("^;LAYER:-?\\d+$"), QRegularExpression::MultilineOption);
        const int written = o.gcode.count(layer);
        QVERIFY(written > 0);
        // valueOf() reads the first such line only, so a second one with a different count would
        // otherwise go unnoticed.
        QCOMPARE(o.errorLines.filter(QRegularExpression("^Layer count:")).size(), 1);
        QCOMPARE(valueOf(o.errorLines, "Layer count"), written);
    }

    // A whole slice with the program's end G-code (line ends and placeholders
    // as the driver gives them) passes the check of the G-code; one whose first
    // group is empty, which the engine writes without its head, fails it.
    void gcodeCheck_data()
    {
        QTest::addColumn<bool>("emptyFirstGroup");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("whole") << false << 0;
        QTest::newRow("empty first group") << true << int(LauncherReport::kIncompleteGCode);
    }
    void gcodeCheck()
    {
        QFETCH(bool, emptyFirstGroup);
        QFETCH(int, exitCode);
        QStringList args = singleCube(4);
        // Inserting at the first "-e0" puts the setting in front of the extruder blocks, among the
        // settings of the whole group.
        const int block = args.indexOf("-e0");
        args.insert(block, "-s");
        args.insert(block + 1, "machine_end_gcode=;End GCode\r\nM104 S0                     ;extruder heater off\r\n"
                               "M140 S0    ;heated bed heater off\r\n\r\nG1 Z+0.5 E-5 F{travel_speed} ;up\r\n"
                               "G28 X0 Y0 ;home\r\nM84   ;steppers off\r\n");
        // Placed right behind the inserted pair, "--next" closes the first group before any model
        // has been named. The extruder block and the cube then belong to the second group.
        if (emptyFirstGroup)
            args.insert(block + 2, "--next");
        const Outcome o = run(args);
        QCOMPARE(o.exitCode, exitCode);
        // The end G-code is present in both rows, so the failing row is about the head alone.
        QVERIFY(o.gcode.contains("M140 S0    ;heated bed heater off"));
        const QStringList check = o.errorLines.filter(QRegularExpression("^Vidazedeviv: G-code check: "));
        QCOMPARE(check, emptyFirstGroup ? QStringList{"Vidazedeviv: G-code check: the G-code is incomplete: "
                                                      "it does not begin with the G-code head"}
                                        : QStringList());
    }

    // Two boxes, the right one on extruder 1, with the given global settings.
    QStringList twoExtruderArguments(const QString& global = QString())
    {
        // QVERIFY cannot be used in a function that returns a value. An empty list reports the
        // failure instead, and callers must check for it before the run.
        if (!writeBoxStl(model("temp_f_0_1.stl"), 10, 0, 10, 10) || !writeBoxStl(model("left.stl"), -5, 0, 10, 10))
            return {};
        // The two materials get different temperatures, 225 and 245, so that the G-code shows
        // whose setting was used.
        return head("Korvalinder_Dual.def.json")
               << engineSettings("machine_extruder_count=2 " + kGlobal + " " + global) << "-e0"
               << engineSettings(kMaterial.arg(225)) << "-e1" << engineSettings(kMaterial.arg(245)) << "-e0"
               << engineSettings(kExtruder) << "-e1" << engineSettings(kExtruder) << "-e0"
               << "-l" << model("left.stl") << engineSettings(kMesh.arg(0).arg(4)) << "-e1"
               << "-l" << model("temp_f_0_1.stl") << engineSettings(kMesh.arg(1).arg(4));
    }

    void twoExtruders()
    {
        const QStringList args = twoExtruderArguments();
        QVERIFY(!args.isEmpty());
        const Outcome o = run(args);
        QCOMPARE(o.exitCode, 0);
        QVERIFY(valueOf(o.errorLines, "Filament") > 0);
        QVERIFY(valueOf(o.errorLines, "Filament2") > 0);

        // After each tool change the engine waits for that extruder's own
        // printing temperature (or its initial one, 10 degrees lower).
        const QList<int> own[2] = {{225, 215}, {245, 235}};
        // tool is the extruder whose first wait is still to come, or -1 when none is due. A T line
        // sets it and the next "M109 S" line checks and clears it, so later waits without a tool
        // change are not compared.
        int tool = -1, changes = 0;
        for (const QString& line : o.gcode.split('\n')) {
            if (line == QLatin1String("T0") || line == QLatin1String("T1")) {
                tool = line.at(1).digitValue();
                ++changes;
            } else if (tool >= 0 && line.startsWith(QLatin1String("M109 S"))) {
                QVERIFY2(own[tool].contains(line.mid(6).toInt()), qPrintable(line));
                tool = -1;
            }
            // 200 is none of the four temperatures expected above, so a heating command ending in
            // it cannot come from the materials given here. It covers M104 and M109, with or
            // without a tool number, as in "M104 T1 S200".
            QVERIFY2(!line.contains(QRegularExpression("^M10[49] .*S200$")), qPrintable(line));
        }
        // More than two changes mean that the tools alternate, and are not just each selected
        // once.
        QVERIFY(changes > 2);
    }

    // A run with a prime tower is held to the plate as any other: a tower at
    // the right edge, whose skirt goes past it, is refused.
    void primeTowerOffThePlate()
    {
        const QStringList args =
            twoExtruderArguments("prime_tower_enable=1 prime_tower_size=20 prime_tower_min_volume=10 "
                                 "prime_tower_position_x=225 prime_tower_position_y=100");
        QVERIFY(!args.isEmpty());
        const Outcome o = run(args);
        QCOMPARE(o.exitCode, int(LauncherReport::kOffPlateGCode));
        // The plate is 225 mm wide, so the right end has to be reported between 225 and just under
        // 230. The pattern stops behind the X range and leaves the rest of the message open.
        const QStringList check = o.errorLines.filter(QRegularExpression(
            "^Vidazedeviv: G-code check: the print leaves the plate: [0-9.]+ mm past its edge \\(it prints from X "
            "[0-9.]+ to 22[5-9]\\.[0-9]+, "));
        QVERIFY2(check.size() == 1, qPrintable(o.errorLines.join('\n')));
    }

    void oneAtATime()
    {
        // Offsets from the plate's centre: the groups are expected at x = 52.5, 112.5 and 172.5,
        // all at y = 110.
        const double xs[3] = {-60, 0, 60};
        QStringList args = head("Korvalinder_Plus.def.json")
                           << engineSettings("machine_extruder_count=1 " + kGlobal + " " + kMaterial.arg(210));
        for (int g = 0; g < 3; ++g) {
            // For g = 0 this is the name of the shared cube, which is replaced by a smaller box at
            // -60. Tests that measure the 20 mm cube therefore have to stand before this one, as
            // the slots run in the order they are declared.
            const QString name = model(QString("temp_f_%1_0.stl").arg(g));
            QVERIFY(writeBoxStl(name, xs[g], 0, 10, 5));
            // The first group has its global settings from the head of the list; each later group
            // has to bring its own, material included.
            if (g > 0)
                args << "--next" << engineSettings(kGlobal + " " + kMaterial.arg(210));
            args << "-e0" << engineSettings(kExtruder) << "-e0"
                 << "-l" << name << engineSettings(kMesh.arg(0).arg(4));
        }
        const Outcome o = run(args);
        QCOMPARE(o.exitCode, 0);
        QCOMPARE(o.gcode.count(";LAYER:0\n"), 3);
        // Index g stands for group g only because the groups are printed in the order of the
        // arguments.
        const QList<QRectF> walls = outerWalls(o.gcode, 10);
        QCOMPARE(walls.size(), 3);
        for (int g = 0; g < 3; ++g) {
            QVERIFY2(
                std::fabs(walls[g].center().x() - (112.5 + xs[g])) < 0.05
                    && std::fabs(walls[g].center().y() - 110) < 0.05,
                qPrintable(QString("group %1 at %2 %3").arg(g).arg(walls[g].center().x()).arg(walls[g].center().y())));
            QVERIFY(QRectF(0, 0, 225, 220).contains(walls[g]));
        }
        QCOMPARE(o.errorLines.filter(QRegularExpression("^Total time elapsed")).size(), 1);
        // The launcher puts moved copies of the models beside the originals; none may be left once
        // the run has ended.
        QVERIFY(QDir(m_dir.path()).entryList({"*_shifted.stl"}).isEmpty());
    }

    // Without the engine the launcher says so in a line of its own and
    // ends with the code the driver reads as "could not be started".
    void engineOffThePath()
    {
        QTemporaryDir empty;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The whole search path is replaced, not extended, so an installed engine cannot be found.
        env.insert(QStringLiteral("PATH"), empty.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KORV_LAUNCHER), singleCube(4));
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // The same code a shell gives for a command it cannot find.
        QCOMPARE(p.exitCode(), 127);
        const QString report = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(report.contains(QRegularExpression("^Vidazedeviv: Cannot start CuraEngine: No such file",
                                                    QRegularExpression::MultilineOption)),
                 qPrintable(report));
        QVERIFY(!report.contains(QLatin1String("Layer count")));
    }

    // A temporary folder full before the engine starts (a small file system
    // of its own, mounted in a namespace of the launcher's): the launcher
    // stops there, naming the folder, its free space and the reason, and
    // starts no engine.
    void fullFolderBeforeTheEngine()
    {
        QTemporaryDir full;
        // The originals are written outside the small file system, because mounting it hides
        // whatever lay in that folder before. The script copies them in afterwards.
        QVERIFY(writeBoxStl(model("first.stl"), -30, 0, 10, 5) && writeBoxStl(model("second.stl"), 30, 0, 10, 5));
        const QString gcode = full.path() + "/temp.gcode";
        QStringList args{"slice", "-v", "-p", "-j", m_defs + "/Korvalinder_Plus.def.json", "-o", gcode};
        args << engineSettings("machine_extruder_count=1 " + kGlobal + " " + kMaterial.arg(210));
        for (int g = 0; g < 2; ++g) {
            if (g > 0)
                args << "--next" << engineSettings(kGlobal);
            args << "-e0" << engineSettings(kExtruder) << "-e0"
                 << "-l" << full.path() + QString("/t_%1_0.stl").arg(g) << engineSettings(kMesh.arg(0).arg(4));
        }
        // The script takes the folder, then the two models, and shifts them away, so that "$@" is
        // the launcher's own command line. dd writes until no space is left; its message is
        // discarded because the test allows a single error line. exec replaces the shell, so the
        // exit code seen is the launcher's. Code 99 stands for a failed mount, 98 for a failed
        // copy.
        const QString script =
            QStringLiteral("d=$1; shift; mount -t tmpfs -o size=64k none \"$d\" || exit 99; "
                           "cp \"$1\" \"$d/t_0_0.stl\" && cp \"$2\" \"$d/t_1_0.stl\" || exit 98; shift 2; "
                           "dd if=/dev/zero of=\"$d/filler\" bs=1k 2>/dev/null; exec \"$@\"");
        // unshare gives the script user and mount namespaces in which it counts as root, so it may
        // mount without real privileges. The "sh" behind the script becomes $0, which makes the
        // folder $1.
        const Outcome o = run(QStringList{"-Urm", "sh", "-c", script, "sh", full.path(), model("first.stl"),
                                          model("second.stl"), QStringLiteral(KORV_LAUNCHER)}
                                  << args,
                              QStringLiteral("unshare"));
        if (o.exitCode == 99)
            QSKIP("no small file system can be mounted here");
        QCOMPARE(o.exitCode, int(LauncherReport::kNotRun));
        // One line, and none of the engine's.
        QCOMPARE(o.errorLines.size(), 1);
        // Paths are escaped because they may hold characters with a meaning in patterns. The
        // reason is built with strerror(), so it need not be spelled out for each platform.
        const QRegularExpression line(
            "^Vidazedeviv: Not run: the temporary folder " + QRegularExpression::escape(full.path())
            + " is full \\(\\d+ bytes free\\), so the model copy " + QRegularExpression::escape(full.path())
            + "/t_0_0_shifted.stl cannot be written: " + QString::fromLocal8Bit(std::strerror(ENOSPC)) + "$");
        QVERIFY2(line.match(o.errorLines.first()).hasMatch(), qPrintable(o.errorLines.first()));
    }

    void failingEngineExitCode()
    {
        QStringList args = singleCube(4);
        args.replaceInStrings("temp_f_0_0.stl", "missing.stl");
        // The engine run directly with the same arguments supplies the expected code, so no number
        // is fixed here.
        const Outcome direct = run(args, QStringLiteral("CuraEngine"));
        const Outcome launched = run(args);
        // Without a real failure the comparison below would hold for two successful runs as well.
        QVERIFY(direct.exitCode != 0);
        QCOMPARE(launched.status, QProcess::NormalExit);
        QCOMPARE(launched.exitCode, direct.exitCode);
    }

    void stopped_data()
    {
        QTest::addColumn<bool>("kill");
        QTest::newRow("terminated") << false;
        QTest::newRow("killed") << true;
    }

    // The driver stops runs with SIGTERM and, deleting the process, SIGKILL:
    // either way no engine may be left behind.
    void stopped()
    {
        QFETCH(bool, kill);
        QVERIFY(writeBoxStl(model("slow.stl"), 0, 0, 60, 150));
        // Very thin layers keep the engine busy long enough to be stopped in the middle of its
        // work.
        QStringList args = singleCube(4, "layer_height=0.02 layer_height_0=0.02");
        args.replaceInStrings("temp_f_0_0.stl", "slow.stl");
        QProcess p;
        p.start(QStringLiteral(KORV_LAUNCHER), args);
        QVERIFY(p.waitForStarted());
        QList<qint64> engines;
        QElapsedTimer timer;
        timer.start();
        while (engines.isEmpty() && timer.elapsed() < 20000) {
            QThread::msleep(20);
            engines = childrenOf(p.processId());
        }
        QCOMPARE(engines.size(), 1);
        QThread::msleep(200);
        // If the engine had already finished by itself, the last check would pass without showing
        // anything.
        QVERIFY2(isRunning(engines[0]), "the engine ended before it could be stopped");
        if (kill)
            p.kill();
        else
            p.terminate();
        QVERIFY(p.waitForFinished(20000));
        // SIGKILL cannot be caught, so only the terminated launcher can choose its exit code: 128
        // + 15 = 143, as shells report a process ended by SIGTERM.
        if (!kill) {
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.exitCode(), 128 + SIGTERM);
        }
        timer.restart();
        // The engine may end a moment after the launcher, so this polls instead of looking once.
        while (isRunning(engines[0]) && timer.elapsed() < 20000)
            QThread::msleep(20);
        QVERIFY(!isRunning(engines[0]));
    }

    // A launcher on standby takes the definitions as they are when its run
    // comes, also after a change while it waited (a stand-in engine writes
    // down the command line it gets); one whose input closes without a run
    // ends having started nothing.
    void standby()
    {
        // A folder of its own, because the second row changes the definitions and the shared copy
        // must stay as it is.
        QTemporaryDir dir;
        const QString defs = dir.path() + "/resources", standIn = dir.path() + "/standin";
        QVERIFY(QDir().mkpath(defs) && QDir().mkpath(standIn) && copyEngineDefinitions(defs));
        const QString seen = dir.path() + "/arguments.txt";
        {
            // The block closes the file, so the script is completely written before a launcher can
            // start it.
            QFile script(standIn + "/CuraEngine");
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + seen.toLocal8Bit() + "\"\n");
            QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        }
        QTRY_VERIFY_WITH_TIMEOUT(allSettled(defs), kEventWaitMs);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", standIn + ":" + environment.value("PATH"));
        const QStringList args = cubeArguments(defs, dir.path() + "/temp.gcode", model("temp_f_0_0.stl"));
        const QString printer = args[args.indexOf("-j") + 1];

        struct Row
        {
            const char* name;
            QString from, to, expected;
        };
        // The edited formula ends in an additional "/ 2", so the expected speed drops from 60 to
        // 30. The change stays in the file, which is why the unedited row has to come first.
        const Row rows[] = {{"as loaded", QString(), QString(), "speed_travel_layer_0=60"},
                            {"formula edited while waiting", "speed_layer_0 * speed_travel / speed_print",
                             "speed_layer_0 * speed_travel / speed_print / 2", "speed_travel_layer_0=30"}};
        for (const Row& row : rows) {
            QFile::remove(seen);
            QProcess p;
            p.setProcessEnvironment(environment);
            p.start(QStringLiteral(KORV_LAUNCHER), {LauncherReport::kStandbySwitch, printer});
            QVERIFY(p.waitForStarted(30000));
            // Only a launcher already blocked on its input is known to be waiting; an earlier edit
            // could be picked up while it was still starting.
            QTRY_VERIFY_WITH_TIMEOUT(readingInput(p.processId()), kEventWaitMs);
            if (!row.from.isEmpty()) {
                QFile parent(defs + "/fdmprinter.def.json");
                QVERIFY(parent.open(QIODevice::ReadWrite));
                QByteArray bytes = parent.readAll();
                QVERIFY(bytes.contains(row.from.toLatin1()));
                bytes.replace(row.from.toLatin1(), row.to.toLatin1());
                // The old content is cut off first, as the new text replaces the whole file. The
                // file is closed at the end of this block, before the run is sent.
                QVERIFY(parent.resize(0) && parent.seek(0) && parent.write(bytes) == bytes.size());
            }
            p.write(nulEnded(args));
            // Closes the channel once the pending arguments have been written, which gives the
            // launcher the end of its input.
            p.closeWriteChannel();
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(p.exitCode(), 0);
            QFile arguments(seen);
            QVERIFY2(arguments.open(QIODevice::ReadOnly), row.name);
            QVERIFY2(arguments.readAll().contains(row.expected.toLatin1()), row.name);
        }

        QFile::remove(seen);
        QProcess idle;
        idle.setProcessEnvironment(environment);
        idle.start(QStringLiteral(KORV_LAUNCHER), {LauncherReport::kStandbySwitch, printer});
        QVERIFY(idle.waitForStarted(30000));
        idle.closeWriteChannel();
        QVERIFY(idle.waitForFinished(30000));
        QCOMPARE(idle.exitStatus(), QProcess::NormalExit);
        QCOMPARE(idle.exitCode(), 0);
        QVERIFY(idle.readAllStandardError().isEmpty());
        QVERIFY(!QFile::exists(seen));
    }

    // A program that goes away without stopping its run takes the launcher
    // and the engine with it.
    void killedParent()
    {
        // Far more work than the wait below: only an ended run passes.
        QVERIFY(writeBoxStl(model("slower.stl"), 0, 0, 60, 200));
        QStringList args = singleCube(4, "layer_height=0.01 layer_height_0=0.01");
        args.replaceInStrings("temp_f_0_0.stl", "slower.stl");
        QProcess parent;
        // The launcher becomes $0 and its arguments "$@". The shell starts it in the background,
        // prints its process id and waits, so it stays the launcher's parent until it is killed.
        parent.start(QStringLiteral("sh"),
                     QStringList{"-c", "\"$0\" \"$@\" 2>/dev/null & echo $!; wait", QStringLiteral(KORV_LAUNCHER)}
                         + args);
        QVERIFY(parent.waitForReadyRead(20000));
        const qint64 launcher = parent.readLine().trimmed().toLongLong();
        QVERIFY(launcher > 0);
        QList<qint64> engines;
        QElapsedTimer timer;
        timer.start();
        while (engines.isEmpty() && timer.elapsed() < 20000) {
            QThread::msleep(20);
            engines = childrenOf(launcher);
        }
        QCOMPARE(engines.size(), 1);
        QThread::msleep(200);
        QVERIFY2(isRunning(engines[0]), "the engine ended before its parent was killed");
        // Sent as SIGKILL, so the shell has no chance to pass anything on to the launcher.
        parent.kill();
        QVERIFY(parent.waitForFinished(20000));
        timer.restart();
        // Both processes have to go within 8 seconds, and the loop ends early once they have.
        while ((isRunning(engines[0]) || isRunning(launcher)) && timer.elapsed() < 8000)
            QThread::msleep(20);
        QVERIFY(!isRunning(engines[0]));
        QVERIFY(!isRunning(launcher));
    }
};

QTEST_GUILESS_MAIN(tst_launcher_engine)
#include "tst_launcher_engine.moc"
