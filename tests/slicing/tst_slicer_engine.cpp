// Runs the driver end to end: the launcher in the program folder and the real engine.
#include "engineGCode.h"
#include "eventWait.h"
#include "installedEngine.h"
#include "slicerFixtures.h"

#include "app/CGlobalSettings.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "slicing/CLauncherStandby.h"
#include "slicing/CSlicer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QVector3D>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

// Launchers of this process that wait on standby.
QList<int> standbyLaunchers()
{
    QList<int> pids;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile cmdline("/proc/" + entry + "/cmdline"), stat("/proc/" + entry + "/stat");
        if (!cmdline.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == getpid() && cmdline.readAll().split('\0').contains("--standby"))
            pids << entry.toInt();
    }
    return pids;
}

// Waits for a launcher started ahead to show its switch, which it does once
// executed, a moment after its start. The event loop does not run meanwhile,
// so a request's delay cannot run out and start the run.
bool waitForOneStandbyLauncher()
{
    const QDeadlineTimer deadline(60000);
    while (standbyLaunchers().size() != 1 && !deadline.hasExpired())
        QThread::msleep(10);
    return standbyLaunchers().size() == 1;
}

} // namespace

class tst_slicer_engine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cube();
    void rodUnderAnOverhang();
    void failureTexts_data();
    void failureTexts();
    void bottomLayers_data();
    void bottomLayers();
    void twoExtrudersMerged();
    void threeObjectsOneAtATime();
    void oneAtATimeStartsWithTheHead_data();
    void oneAtATimeStartsWithTheHead();
    void killedRunLeavesNoEngine();
    void engineOffThePath();
    void dataFolderThatCannotBeWritten();
    void definitionCutShortIsMadeWhole();
    void noFolderTakesTheDefinitions();
    void launcherStartedAhead();
    void deadLauncherNotTaken();

private:
    CSlicer* makeSlicer();
    // Starts a run and waits for its end; true when it made G-code.
    bool slice(CSlicer* slicer);
    QString gcodeFile() const { return CGlobalSettings::tempDir + "/temp.gcode"; }

    std::unique_ptr<scene> m_scene;
    std::unique_ptr<CProfile> m_profile;
    std::unique_ptr<CSlicer> m_slicer;
};

void tst_slicer_engine::initTestCase()
{
    const QString missing = useInstalledEngine();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void tst_slicer_engine::init()
{
    m_scene.reset(new scene);
    m_profile.reset(new CProfile);
    loadDefaultProfile(m_profile.get());
    m_profile->getBaseSettings(0)->PrintPartsOneByOne = false;
}

void tst_slicer_engine::cleanup()
{
    m_slicer.reset();
    m_scene.reset();
    m_profile.reset();
}

CSlicer* tst_slicer_engine::makeSlicer()
{
    m_slicer.reset(new CSlicer(m_scene.get(), m_profile.get()));
    return m_slicer.get();
}

bool tst_slicer_engine::slice(CSlicer* slicer)
{
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    slicer->runSlicer();
    if (!done.wait(240000))
        return false;
    return done.first().at(0).toBool();
}

void tst_slicer_engine::cube()
{
    m_scene->addObject(makePlacedBox(0, 0, 20, 20), true);
    CSlicer* slicer = makeSlicer();
    // The launcher answers the probe: the model goes through a pipe, no file is written for it.
    QTRY_VERIFY_WITH_TIMEOUT(!slicer->isProbing(), 60000);
    QVERIFY(slicer->isEngineFound());
    QDir temp(CGlobalSettings::tempDir);
    for (const QString& old : temp.entryList({"temp_f*", "quenda_temp_f*"}, QDir::Files | QDir::System))
        temp.remove(old);
    QSignalSpy status(slicer, &CSlicer::SetStatusMessage);
    QSignalSpy info(slicer, &CSlicer::SetInfoString);
    QVERIFY(slice(slicer));
    QVERIFY(temp.entryList({"temp_f*", "quenda_temp_f*"}, QDir::Files | QDir::System).isEmpty());

    QVERIFY2(status.last().at(0).toString().startsWith("Done (Total time elapsed "),
             qPrintable(status.last().at(0).toString()));
    QCOMPARE(info.count(), 1);
    const QString text = info.first().at(0).toString();
    const QRegularExpressionMatch m =
        QRegularExpression("^Printing time: (\\d+) min\t.* \nFilament Info: ([0-9.]+) m ").match(text);
    QVERIFY2(m.hasMatch(), qPrintable(text));
    QVERIFY2(m.captured(1).toInt() > 0, qPrintable(text));
    QVERIFY2(m.captured(2).toDouble() > 0.0, qPrintable(text));

    // The plate's centre is the machine's centre: 225 x 203.
    const GCode g = readGCode(gcodeFile());
    const QRectF wall = outerWall(g, 10);
    QVERIFY2(std::fabs(wall.left() - 102.7) < 0.1 && std::fabs(wall.right() - 122.3) < 0.1,
             qPrintable(QString("%1 %2").arg(wall.left()).arg(wall.right())));
    QVERIFY2(std::fabs(wall.top() - 91.7) < 0.1 && std::fabs(wall.bottom() - 111.3) < 0.1,
             qPrintable(QString("%1 %2").arg(wall.top()).arg(wall.bottom())));

    // Absolute E is the length of 1.75 mm filament of the reported volume.
    const double extruded = g.maxE * M_PI * 0.875 * 0.875;
    const double reported = slicer->filamentVolume(1) * 1000.0;
    QVERIFY2(std::fabs(extruded / reported - 1.0) < 0.03, qPrintable(QString("%1 %2").arg(extruded).arg(reported)));
}

// A rod on the plate is printed where it stands, as support, and the print
// stays on the plate.
void tst_slicer_engine::rodUnderAnOverhang()
{
    CPrintableObject* table = makeTable(); // the top reaches from x -25 to 25 at 20 mm
    m_scene->addObject(table, true);
    m_profile->m_SupportSettings.RodDiameter = 4;
    QVERIFY(table->addSupport(glm::vec4(15, 0, 20, 0), m_profile.get()));
    QVERIFY(m_scene->rodOutsidePlatform(table) < 0);
    QVERIFY(slice(makeSlicer()));
    const GCode g = readGCode(gcodeFile());
    bool rod = false;
    for (const Extrusion& m : g.moves) {
        QVERIFY2(m.x >= 0 && m.x <= 225 && m.y >= 0 && m.y <= 203, qPrintable(QString("%1 %2").arg(m.x).arg(m.y)));
        rod = rod || (m.layer == 20 && std::fabs(m.x - 127.5) < 2 && std::fabs(m.y - 101.5) < 2);
    }
    QVERIFY(rod);
}

// What the engine makes of a model or of a broken set-up: the failure text
// names the model and why, or gives the engine's own error line.
void tst_slicer_engine::failureTexts_data()
{
    QTest::addColumn<QVector3D>("size");
    QTest::addColumn<int>("copies");       // of every facet
    QTest::addColumn<QString>("breakage"); // "output", "off plate" or none
    QTest::addColumn<QString>("text");     // "$TEMP" is the temporary folder
    const QVector3D cube(20, 20, 20);
    QTest::newRow("cube") << cube << 1 << QString() << "Done (Total time elapsed ";
    const QString thin = QStringLiteral(" is too thin to print: it is lower than the first layer (0.20 mm)");
    QTest::newRow("flat model") << QVector3D(20, 20, 0) << 1 << QString()
                                << "Slicing failed: m.stl (20.0 x 20.0 x 0.0 mm)" + thin;
    QTest::newRow("0.1 mm model") << QVector3D(0.1f, 0.1f, 0.1f) << 1 << QString()
                                  << "Slicing failed: m.stl (0.1 x 0.1 x 0.1 mm)" + thin;
    const QString nothing = QStringLiteral("Slicing failed: the slicing engine found nothing to print in m.stl "
                                           "(0.1 x 0.1 x 20.0 mm): Stopping process because there are no "
                                           "non-empty layers.");
    QTest::newRow("0.1 mm across") << QVector3D(0.1f, 0.1f, 20) << 1 << QString() << nothing;
    QTest::newRow("0.1 mm across, every facet twice") << QVector3D(0.1f, 0.1f, 20) << 2 << QString() << nothing;
    // A model off the plate is not sliced, nor named.
    QTest::newRow("0.1 mm across, a cube off the plate") << QVector3D(0.1f, 0.1f, 20) << 1 << "off plate" << nothing;
    QTest::newRow("G-code path taken by a folder")
        << cube << 1 << "output"
        << "Slicing failed: the slicing engine ended with code 1: Failed to open $TEMP/temp.gcode for output.";
}

void tst_slicer_engine::failureTexts()
{
    QFETCH(QVector3D, size);
    QFETCH(int, copies);
    QFETCH(QString, breakage);
    QFETCH(QString, text);
    auto* obj = new CPrintableObject(QStringLiteral("/models/m.stl"));
    mesh box;
    fillBox(&box, glm::vec3(0), glm::vec3(size.x(), size.y(), size.z()));
    mesh* m = obj->getLastMesh();
    m->allocate(12 * copies);
    for (int c = 0; c < copies; ++c)
        for (int t = 0; t < 12; ++t)
            m->addTriangle(box.getVertices()[3 * t], box.getVertices()[3 * t + 1], box.getVertices()[3 * t + 2]);
    obj->prepareAfterLoad();
    obj->setPosition(0, 0, true);
    m_scene->addObject(obj, true);
    if (breakage == "off plate") {
        CPrintableObject* away = makeBoxObject(glm::vec3(0), glm::vec3(20), QStringLiteral("/models/away.stl"));
        away->setPosition(1000, 0, true);
        m_scene->addObject(away, true);
        QVERIFY(!m_scene->isInsidePlatform(away));
    }

    if (breakage == "output")
        QVERIFY(QDir(CGlobalSettings::tempDir).mkdir("temp.gcode"));
    CSlicer* slicer = makeSlicer();
    QSignalSpy status(slicer, &CSlicer::SetStatusMessage);
    const bool sliced = slice(slicer);
    if (breakage == "output")
        QVERIFY(QDir(CGlobalSettings::tempDir).rmdir("temp.gcode"));
    QVERIFY(!status.isEmpty());
    const QString shown = status.last().at(0).toString();
    QCOMPARE(sliced, text.startsWith("Done"));
    if (sliced)
        QVERIFY2(shown.startsWith(text), qPrintable(shown));
    else
        QCOMPARE(shown, text.replace("$TEMP", CGlobalSettings::tempDir));
}

void tst_slicer_engine::bottomLayers_data()
{
    QTest::addColumn<bool>("bottom");
    QTest::newRow("solid bottom") << true;
    QTest::newRow("no bottom layers") << false;
}

void tst_slicer_engine::bottomLayers()
{
    QFETCH(bool, bottom);
    m_profile->getExpertSettings(0)->SolidInfillBottom = bottom;
    m_scene->addObject(makePlacedBox(0, 0, 20, 5), true);
    QVERIFY(slice(makeSlicer()));
    const GCode g = readGCode(gcodeFile());
    int skin = 0;
    for (const Extrusion& m : g.moves)
        skin += m.layer == 0 && m.type == "SKIN";
    QCOMPARE(skin > 0, bottom);
}

void tst_slicer_engine::twoExtrudersMerged()
{
    m_profile->m_PreferenceSettings.ExtruderCount = 2;
    m_profile->getBaseSettings(0)->PrintingTemperature = 205;
    m_profile->getBaseSettings(1)->PrintingTemperature = 225;
    // Two 15 mm parts 10 mm apart: the left one on extruder 0.
    m_scene->addObject(
        makeTwoPartObject(glm::vec3(0), glm::vec3(15, 15, 10), glm::vec3(25, 0, 0), glm::vec3(40, 15, 10)), true);
    QVERIFY(slice(makeSlicer()));

    const GCode g = readGCode(gcodeFile());
    QSet<int> tools;
    for (const Extrusion& m : g.moves)
        tools.insert(m.tool);
    QCOMPARE(tools, (QSet<int>{0, 1}));
    QVERIFY(g.temperatures.value(0).contains(205));
    QVERIFY(g.temperatures.value(1).contains(225));
    QVERIFY(!g.temperatures.value(0).contains(225));
    QVERIFY(!g.temperatures.value(1).contains(205));
    // Each part is printed by its own extruder, where the plate has it.
    for (int t = 0; t < 2; ++t) {
        QRectF wall;
        for (const Extrusion& m : g.moves) {
            if (m.type == "WALL-OUTER" && m.tool == t && m.layer == 5)
                wall |= QRectF(m.x - 0.01, m.y - 0.01, 0.02, 0.02);
        }
        const double centre = t == 0 ? 100.0 : 125.0;
        QVERIFY2(std::fabs(wall.center().x() - centre) < 0.2 && std::fabs(wall.center().y() - 101.5) < 0.2,
                 qPrintable(QString("tool %1: %2 %3").arg(t).arg(wall.center().x()).arg(wall.center().y())));
    }
}

void tst_slicer_engine::threeObjectsOneAtATime()
{
    m_profile->getBaseSettings(0)->PrintPartsOneByOne = true;
    const float xs[3] = {60, 0, -60};
    for (float x : xs)
        m_scene->addObject(makePlacedBox(x, 0, 20, 10), true);
    QList<int> bounds, order;
    m_scene->getOneByOneGroups(&bounds, &order);
    QCOMPARE(bounds, (QList<int>{0, 1, 2, 3}));
    CSlicer* slicer = makeSlicer();
    QSignalSpy unable(slicer, &CSlicer::UnablePrintOneByOne);
    QVERIFY(slice(slicer));
    QCOMPARE(unable.count(), 0);

    const GCode g = readGCode(gcodeFile());
    int groups = 0;
    for (const Extrusion& m : g.moves) {
        groups = qMax(groups, m.group + 1);
        QVERIFY(m.x > 0 && m.x < 225 && m.y > 0 && m.y < 203);
    }
    QCOMPARE(groups, 3);
    // Group g prints the object at position g of the print order, where the plate has it.
    for (int group = 0; group < 3; ++group) {
        const QRectF wall = outerWall(g, 5, group);
        const double centre = 112.5 + xs[order.at(group)];
        QVERIFY2(std::fabs(wall.center().x() - centre) < 0.2 && std::fabs(wall.center().y() - 101.5) < 0.2,
                 qPrintable(QString("group %1: %2 %3").arg(group).arg(wall.center().x()).arg(wall.center().y())));
    }
}

// However the one-at-a-time groups fall, with objects left off the plate or
// with objects the arrangement could not part, the G-code starts with its
// head and start G-code, homing before any move.
void tst_slicer_engine::oneAtATimeStartsWithTheHead_data()
{
    QTest::addColumn<QVector<QVector3D>>("boxes"); // x, y, height of 20 mm boxes
    QTest::addColumn<bool>("unable");
    QTest::newRow("first group off the plate") << QVector<QVector3D>{{60, 0, 10}, {0, 0, 10}, {-400, 0, 10}} << false;
    QTest::newRow("tall objects sharing a group, the first group off the plate")
        << QVector<QVector3D>{{-60, 0, 30}, {-35, 0, 30}, {60, 0, 10}, {-400, 0, 10}} << true;
}
void tst_slicer_engine::oneAtATimeStartsWithTheHead()
{
    QFETCH(QVector<QVector3D>, boxes);
    QFETCH(bool, unable);
    m_profile->getBaseSettings(0)->PrintPartsOneByOne = true;
    for (const QVector3D& b : boxes)
        m_scene->addObject(makePlacedBox(b.x(), b.y(), 20, b.z()), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy unableSpy(slicer, &CSlicer::UnablePrintOneByOne);
    QVERIFY(slice(slicer));
    QCOMPARE(!unableSpy.isEmpty(), unable);
    QFile file(gcodeFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.startsWith(";FLAVOR:"), text.left(200).constData());
    static const QRegularExpression move(QStringLiteral("^G[01] "), QRegularExpression::MultilineOption);
    const int home = text.indexOf("\nG28");
    QVERIFY(home > 0);
    QVERIFY(home < QString::fromLatin1(text).indexOf(move));
    QVERIFY(home < text.indexOf(";LAYER:"));
}

void tst_slicer_engine::killedRunLeavesNoEngine()
{
    // Enough fine layers to keep the engine busy for a while.
    m_profile->getBaseSettings(0)->LayerHeight = 0.05;
    m_scene->addObject(makePlacedBox(0, 0, 150, 200), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    slicer->runSlicer();
    QTRY_VERIFY_WITH_TIMEOUT(!enginesUsing(CGlobalSettings::tempDir).isEmpty(), kEventWaitMs);
    QCOMPARE(done.count(), 0);

    slicer->abortSlicer();
    QTRY_VERIFY_WITH_TIMEOUT(enginesUsing(CGlobalSettings::tempDir).isEmpty(), kEventWaitMs);
    QCOMPARE(done.count(), 0);
}

// The launcher runs, the engine is nowhere: the run says so, and the
// launcher's own line is in the engine log.
void tst_slicer_engine::engineOffThePath()
{
    m_scene->addObject(makePlacedBox(0, 0, 20, 20), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy status(slicer, &CSlicer::SetStatusMessage);
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toLocal8Bit());
    const bool sliced = slice(slicer);
    qputenv("PATH", path);
    QVERIFY(!sliced);
    QCOMPARE(status.last().at(0).toString(), QString("Slicing failed: the slicing engine could not be started"));
    QCOMPARE(slicer->getEngineLog().filter(QRegularExpression("^Vidazedeviv: Cannot start CuraEngine: ")).size(), 1);
}

// The engine definitions go where the program can write them: a data
// folder below a file (which no one, root included, can make) slices all
// the same.
void tst_slicer_engine::dataFolderThatCannotBeWritten()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString dataDir = CGlobalSettings::dataDir;
    CGlobalSettings::dataDir = dir.filePath("blocker/data");
    m_scene->addObject(makePlacedBox(0, 0, 20, 5), true);
    const bool sliced = slice(makeSlicer());
    m_slicer.reset();
    CGlobalSettings::dataDir = dataDir;
    QVERIFY(QDir(CGlobalSettings::tempDir + "/resources").removeRecursively());
    QVERIFY(sliced);
}

// A start or slice killed while it unpacked left the generic definition
// cut short: the slice unpacks it again and the engine slices.
void tst_slicer_engine::definitionCutShortIsMadeWhole()
{
    QFile generic(CGlobalSettings::dataDir + "/resources/fdmprinter.def.json");
    QVERIFY(generic.exists());
    QVERIFY(generic.resize(generic.size() / 2));
    m_scene->addObject(makePlacedBox(0, 0, 20, 5), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy status(slicer, &CSlicer::SetStatusMessage);
    QVERIFY2(slice(slicer), qPrintable(status.isEmpty() ? QString() : status.last().at(0).toString()));
    QFile resource(":/json/resources/fdmprinter.def.json");
    QVERIFY(resource.open(QIODevice::ReadOnly));
    QCOMPARE(generic.size(), resource.size());
}

// Neither the data folder nor the temporary folder can be made: the slice is
// refused with each folder and its reason, the engine never runs.
void tst_slicer_engine::noFolderTakesTheDefinitions()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString dataDir = CGlobalSettings::dataDir, tempDir = CGlobalSettings::tempDir;
    CGlobalSettings::dataDir = dir.filePath("blocker/data");
    CGlobalSettings::tempDir = dir.filePath("blocker/temp");
    m_scene->addObject(makePlacedBox(0, 0, 20, 5), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy status(slicer, &CSlicer::SetStatusMessage);
    QSignalSpy started(slicer, &CSlicer::SliceStarted);
    const bool sliced = slice(slicer);
    m_slicer.reset();
    CGlobalSettings::dataDir = dataDir;
    CGlobalSettings::tempDir = tempDir;
    QVERIFY(!sliced);
    QCOMPARE(started.count(), 0);
    const QString notADirectory = QString::fromLocal8Bit(std::strerror(ENOTDIR));
    QCOMPARE(status.last().at(0).toString(),
             QStringLiteral("Slicing failed: the slicing engine's machine definitions cannot be unpacked into any "
                            "folder (%1/resources: %3; %2/resources: %3)")
                 .arg(dir.filePath("blocker/data"), dir.filePath("blocker/temp"), notADirectory));
}

// A request starts a launcher that waits through the request's delay; the
// run takes it and is said started once, before its end. A request whose
// run never comes leaves no launcher behind.
void tst_slicer_engine::launcherStartedAhead()
{
    m_scene->addObject(makePlacedBox(0, 0, 20, 20), true);
    CSlicer* slicer = makeSlicer();
    QStringList events;
    connect(slicer, &CSlicer::SliceStarted, this, [&] { events << "started"; });
    connect(slicer, &CSlicer::SliceDone, this, [&](bool ok) { events << (ok ? "done" : "failed"); });
    // A launcher of the previous test may still be on its way out.
    QTRY_VERIFY_WITH_TIMEOUT(standbyLaunchers().isEmpty(), 240000);
    QTRY_VERIFY_WITH_TIMEOUT(!slicer->isProbing(), 60000);
    QVERIFY2(slicer->isEngineFound(), "the launcher did not answer the probe");
    slicer->runSlicer();
    QVERIFY(slicer->hasStandby());
    QVERIFY2(waitForOneStandbyLauncher(), "no launcher started ahead of the run");
    QTRY_COMPARE_WITH_TIMEOUT(events, (QStringList{"started", "done"}), 240000);
    QVERIFY(!slicer->hasStandby());
    QVERIFY(standbyLaunchers().isEmpty());

    // A second request while the first waits keeps its launcher.
    slicer->runSlicer();
    QVERIFY2(waitForOneStandbyLauncher(), "no launcher started ahead of the second run");
    const QList<int> waiting = standbyLaunchers();
    slicer->runSlicer();
    QCOMPARE(standbyLaunchers(), waiting);
    m_slicer.reset();
    QVERIFY(standbyLaunchers().isEmpty());
    QCOMPARE(events, (QStringList{"started", "done"}));
}

// A launcher that died while it waited is not taken for a run, even before
// the program has seen it end.
void tst_slicer_engine::deadLauncherNotTaken()
{
    const QList<int> before = standbyLaunchers();
    CLauncherStandby standby;
    standby.prepare(CSlicer::enginePath(), QStringLiteral("Korvalinder.def.json"));
    QList<int> started;
    QTRY_VERIFY_WITH_TIMEOUT((started = standbyLaunchers()).size() == before.size() + 1, 60000);
    const int dead = *std::find_if(started.begin(), started.end(), [&](int pid) { return !before.contains(pid); });
    QCOMPARE(::kill(dead, SIGKILL), 0);
    for (;;) {
        QFile stat(QString("/proc/%1/stat").arg(dead));
        QVERIFY(stat.open(QIODevice::ReadOnly));
        if (stat.readAll().contains(") Z "))
            break;
        QThread::msleep(5);
    }
    QVERIFY(!standby.take(CSlicer::enginePath()));
    QVERIFY(!standby.isWaiting());
}

QTEST_GUILESS_MAIN(tst_slicer_engine)
#include "tst_slicer_engine.moc"
