/*
 * Tests CSlicer in three ways: report text is fed straight to its parser, its figures are read
 * back as text, and whole runs are made with a scripted engine. The files a test sets on
 * FakeEngine decide what the launched program writes, how it ends and whether it hangs. init
 * builds a new engine, scene and profile for each test row; makeSlicer comes after the test has
 * set its controls, because a new CSlicer starts probing the launcher at once. Results are read
 * from signal spies, the engine log, the engine's own run count and process ids, and the files in
 * the temporary folder.
 */
#include "slicerFixtures.h"

#include "eventWait.h"

#include "model/scene.h"
#include "profiles/CProfile.h"
#include "profiles/profileLoader.h"
#include "slicing/CSlicer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// Ordinary engine lines enter the log only after this text has gone by, so tests that compare the
// log send it first. logAndStageTexts shows the exception: a line of the launcher's own is logged
// before it too.
const QByteArray kBanner = "Copyright (C) engine makers\n"
                           "If not, see <http://www.gnu.org/licenses/>.\n";

// Takes the first argument of each recorded signal, in the order of emission, so one comparison
// covers values, count and order.
QList<int> intValues(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& call : spy)
        values << call.at(0).toInt();
    return values;
}

// The same for signals that carry text.
QStringList textValues(const QSignalSpy& spy)
{
    QStringList values;
    for (const QList<QVariant>& call : spy)
        values << call.at(0).toString();
    return values;
}

} // namespace

class tst_slicer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layerCountAddsEveryLine();
    void progress_data();
    void progress();
    void figures_data();
    void figures();
    void logAndStageTexts();
    void logStaysLinear();
    void unfinishedLineIsBounded();

    void timeTexts_data();
    void timeTexts();
    void filamentAndCostTexts_data();
    void filamentAndCostTexts();

    void probe_data();
    void probe();
    void requestDuringTheProbeWaitsForItsAnswer();
    void burstOfRequestsGivesOneRun();
    void requestWhileRunningKillsTheEngine();
    void abortEmitsNothing();
    void emptyPlate();
    void successfulRun();
    void figuresResetAtEachLaunch();
    void outdatedRunShowsNoFigures();
    void reportInTwoPieces();
    void failedRun_data();
    void failedRun();
    void engineThatCannotStart();
    void engineWithoutProgressIsStopped();
    void noModelOnAnExtruderInUse_data();
    void noModelOnAnExtruderInUse();
    void oversizedModelIsNamed();
    void refusedBeforeTheEngine_data();
    void refusedBeforeTheEngine();
    void oneByOneOnManyExtruders_data();
    void oneByOneOnManyExtruders();
    void handOverServerOnLoopbackOnly();

private:
    CSlicer* makeSlicer();
    // Runs the engine once and waits for the end of the run.
    bool runOnce(CSlicer* slicer, QSignalSpy* done);
    void setMaterial(double density, double costKg, double costM);

    // The slicer holds plain pointers to the scene and the profile. It is declared last so that it
    // is also destroyed first.
    std::unique_ptr<FakeEngine> m_engine;
    std::unique_ptr<scene> m_scene;
    std::unique_ptr<CProfile> m_profile;
    std::unique_ptr<CSlicer> m_slicer;
};

void tst_slicer::initTestCase()
{
    CGlobalSettings::initFolders();
}

// Runs before each test row. The probe time is static and probe() shortens it, so it is put back
// here for the next row. Both extruders get a known diameter and an enabled filament, on which the
// lengths, weights and refusals expected below depend.
void tst_slicer::init()
{
    CSlicer::setProbeTimeout(kEventWaitMs);
    m_engine.reset(new FakeEngine);
    m_scene.reset(new scene);
    m_profile.reset(new CProfile);
    for (int k = 0; k < 2; ++k) {
        m_profile->getExpertSettings(k)->FilamentDiameter = 1.75;
        m_profile->getExpertSettings(k)->FilamentEnable = true;
    }
}

// The slicer goes first: it uses the scene and the profile and may still have an engine process
// running. The number locale is global, and clearing it here also covers a test that stopped
// halfway.
void tst_slicer::cleanup()
{
    m_slicer.reset();
    m_scene.reset();
    m_profile.reset();
    m_engine.reset();
    CGlobalSettings::numberLocaleName.clear();
}

// The fixture keeps ownership; the returned pointer is valid until cleanup or the next reset of
// m_slicer. Call it after setting the engine's probe controls, since the constructor already
// launches the probe.
CSlicer* tst_slicer::makeSlicer()
{
    m_slicer.reset(new CSlicer(m_scene.get(), m_profile.get()));
    return m_slicer.get();
}

// Waits for one more SliceDone than the spy held before, so a test can call it repeatedly with the
// same spy. The count is polled instead of waiting for the signal, so a SliceDone emitted inside
// runSlicer() is seen as well. True means that the run ended, not that it succeeded: the signal's
// argument tells that.
bool tst_slicer::runOnce(CSlicer* slicer, QSignalSpy* done)
{
    const int before = done->count();
    slicer->runSlicer();
    return QTest::qWaitFor([&] { return done->count() > before; }, kEventWaitMs);
}

// Selects material 0 and stores the given values under the name the loader lists first, so that
// index and name refer to the same entry. A later call replaces the values. The density is in kg
// per cubic metre: 1240 makes 1000 mm^3 weigh 1.24 g. A failed QVERIFY here leaves only this
// helper, and the calling test goes on.
void tst_slicer::setMaterial(double density, double costKg, double costM)
{
    QStringList names;
    profileLoader loader;
    loader.getMaterialList(&names, false);
    QVERIFY(!names.isEmpty());
    m_profile->getBaseSettings(0)->Material = 0;
    materialProperties material;
    material.sName = names.first();
    material.dDensity = density;
    material.dCostKg = costKg;
    material.dCostM = costM;
    m_profile->m_mMaterials.insert(names.first(), material);
}

// Report parsing

void tst_slicer::layerCountAddsEveryLine()
{
    CSlicer* slicer = makeSlicer();
    // The spy sees a running total after each line: 120, then 120 + 30 = 150, then 155 from the
    // next batch. The space after the colon is optional.
    QSignalSpy layers(slicer, &CSlicer::SetLayerCount);
    // One-at-a-time runs report one count per group, possibly in one batch.
    slicer->parseErrorOutput("Layer count: 120\nsomething\nLayer count: 30\n");
    slicer->parseErrorOutput("Layer count:5\n");
    QCOMPARE(intValues(layers), (QList<int>{120, 150, 155}));
    // A total beyond int stays at its largest value.
    slicer->parseErrorOutput("Layer count: 2147483000\nLayer count: 2147483000\n");
    // 155 + 2147483000 still fits into an int; the second addition would pass 2147483647 and is
    // held there.
    QCOMPARE(layers.last().first().toInt(), std::numeric_limits<int>::max());
}

void tst_slicer::progress_data()
{
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<int>("logEntries");

    // The number after the tab is a fraction in spite of its percent sign: 0.5 becomes 50.
    QTest::newRow("fraction") << "Progress:inset:1:20\t0.5%\n" << QList<int>{50} << 0;
    // Neighbouring progress lines are thinned out to spare signals: of the three between other
    // lines, only the last one, 30, is emitted.
    QTest::newRow("run in the middle") << "x\nProgress:a:1:2\t0.1%\nProgress:a:1:2\t0.2%\nProgress:a:1:2\t0.3%\ny\n"
                                       << QList<int>{30} << 0;
    // When the batch opens with progress, its first line is emitted as well, so 10 and 30 arrive
    // and 20 is dropped.
    QTest::newRow("first line kept") << "Progress:a:1:2\t0.1%\nProgress:a:1:2\t0.2%\nProgress:a:1:2\t0.3%\n"
                                     << QList<int>{10, 30} << 0;
    // Too few fields count as malformed: progress falls to 0 and the batch goes into the log.
    QTest::newRow("three fields") << "Progress:a:1\n" << QList<int>{0} << 1;
    // With all four fields present, a missing tab or an unreadable number also gives 0, but
    // nothing is logged.
    QTest::newRow("no tab") << "Progress:a:1:20\n" << QList<int>{0} << 0;
    QTest::newRow("not a number") << "Progress:a:1:2\tx%\n" << QList<int>{0} << 0;
    // 1e30 times 100 does not fit into an int and is held at INT_MAX.
    QTest::newRow("out of range") << "Progress:a:1:2\t1e30%\n" << QList<int>{INT_MAX} << 0;
}

void tst_slicer::progress()
{
    QFETCH(QString, batch);
    QFETCH(QList<int>, progress);
    QFETCH(int, logEntries);

    CSlicer* slicer = makeSlicer();
    QSignalSpy spy(slicer, &CSlicer::SetProgress);
    slicer->parseErrorOutput(batch);
    QCOMPARE(intValues(spy), progress);
    QCOMPARE(slicer->getEngineLog().size(), logEntries);
    // The log entry is the whole batch with its line end, not the malformed line alone.
    if (logEntries)
        QCOMPARE(slicer->getEngineLog().first(), batch);
}

void tst_slicer::figures_data()
{
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<float>("volume1");
    QTest::addColumn<float>("volume2");

    // The reported time is multiplied by 1.25: 1000 gives 1250 s, which is 20 minutes and 50
    // seconds, and the seconds are dropped.
    QTest::newRow("print time") << "Print time: 1000\n"
                                << "20 minutes" << 0.0f << 0.0f;
    // 2879.9 gives 3599.875 s. Rounding would show a full hour; the figure is cut instead.
    QTest::newRow("truncated") << "Print time: 2879.9\n"
                               << "59 minutes" << 0.0f << 0.0f;
    QTest::newRow("print time hours") << "Print time: 2880\n"
                                      << "1 hour 0 minutes" << 0.0f << 0.0f;
    // The name before the colon must match exactly, so this line sets no print time.
    QTest::newRow("parenthesis") << "Print time (s): 9000\n"
                                 << "0 minutes" << 0.0f << 0.0f;
    QTest::newRow("no colon") << "Print time\nFilament\nFilament2\n"
                              << "0 minutes" << 0.0f << 0.0f;
    // Volumes are reported in mm^3 and kept in thousands of them: 1234 becomes 1.234.
    QTest::newRow("filaments") << "Filament: 1234\nFilament2: 500\n"
                               << "0 minutes" << 1.234f << 0.5f;
    // The seconds are held at 2147483647, which is 596523 hours and 847 seconds, so 14 full
    // minutes remain.
    QTest::newRow("huge print time") << "Print time: 1e30\n"
                                     << "596523 hours 14 minutes" << 0.0f << 0.0f;
    QTest::newRow("not a number") << "Filament: lots\n"
                                  << "0 minutes" << 0.0f << 0.0f;
    // A third filament name must not end up in either of the two volumes.
    QTest::newRow("other name") << "Filament3: 77\n"
                                << "0 minutes" << 0.0f << 0.0f;
}

void tst_slicer::figures()
{
    QFETCH(QString, batch);
    QFETCH(QString, timeText);
    QFETCH(float, volume1);
    QFETCH(float, volume2);

    CSlicer* slicer = makeSlicer();
    slicer->parseErrorOutput(batch);
    QCOMPARE(slicer->getPrintTimeText(), timeText);
    // filamentVolume() counts extruders from 1, whereas the profile's settings count from 0.
    QCOMPARE(slicer->filamentVolume(1), volume1);
    QCOMPARE(slicer->filamentVolume(2), volume2);
}

void tst_slicer::logAndStageTexts()
{
    CSlicer* slicer = makeSlicer();
    QSignalSpy status(slicer, &CSlicer::SetStatusMessage);
    // One batch mixes the cases. The first line comes before the banner, so it sets a status but
    // is not logged, while the launcher's line there is logged. After the banner, the bare ok and
    // the accepted print time stay out of the log, but the print time with a unit and the layer
    // count go in.
    slicer->parseErrorOutput("Loading before the banner...\nVidazedeviv: Cannot write m.stl\n"
                             + QString::fromLatin1(kBanner)
                             + "ok\nStarting inset+skin... now\nWaiting...\nPrint time (s): 3\n"
                               "Print time: 7\nLayer count: 2\n");
    QCOMPARE(slicer->getEngineLog(), (QStringList{"Vidazedeviv: Cannot write m.stl", "Starting inset+skin... now",
                                                  "Waiting...", "Print time (s): 3", "Layer count: 2"}));
    // A stage text ends at its three dots: what follows them on the line is not shown.
    QCOMPARE(textValues(status), (QStringList{"Loading...", "Starting inset+skin...", "Waiting..."}));
}

// Text builders

void tst_slicer::timeTexts_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("header");

    // The engine's figure times 1.25 gives 3599, 3600 and 7260 seconds.
    QTest::newRow("3599 s") << "2879.25"
                            << "59 min"
                            << "59 minutes";
    // The first value with an hour part. The minutes are written even when they are 0.
    QTest::newRow("3600 s") << "2880"
                            << "1 hr 0 min"
                            << "1 hour 0 minutes";
    // 7260 s is 2 * 3600 + 60. The long form has a singular for the hour but not for the minute.
    QTest::newRow("7260 s") << "5808"
                            << "2 hr 1 min"
                            << "2 hours 1 minutes";
}

void tst_slicer::timeTexts()
{
    QFETCH(QString, reported);
    QFETCH(QString, shown);
    QFETCH(QString, header);

    // Both texts come from the same parsed figure, so one report line is enough to test the short
    // and the long wording.
    CSlicer* slicer = makeSlicer();
    slicer->parseErrorOutput("Print time: " + reported + "\n");
    QCOMPARE(slicer->timeString(), shown);
    QCOMPARE(slicer->getPrintTimeText(), header);
}

void tst_slicer::filamentAndCostTexts_data()
{
    QTest::addColumn<QString>("numberLocale");
    QTest::addColumn<QChar>("mark");
    QTest::newRow("point") << QString() << QChar('.');
    QTest::newRow("German mark") << "de" << QChar(',');
}

// The header's figures take the window's decimal mark, with their digits;
// the G-code file's texts keep the point.
void tst_slicer::filamentAndCostTexts()
{
    QFETCH(QString, numberLocale);
    QFETCH(QChar, mark);
    // Global state, which cleanup resets.
    CGlobalSettings::numberLocaleName = numberLocale;
    // Lets the expected texts below be written once, with a point, and turned into the row's
    // decimal mark.
    const auto shown = [mark](QString text) { return text.replace('.', mark); };
    setMaterial(1240.0, 0.0, 0.0);
    CSlicer* slicer = makeSlicer();
    // 1000 mm^3 of 1.75 mm filament: 0.4158 m, 1.24 g.
    slicer->parseErrorOutput("Filament: 1000\n");
    QCOMPARE(slicer->filamentString(), shown("0.42 m 1.24 g"));
    QCOMPARE(slicer->getFilamentText(), QString("0.42 meter 1.24 gram"));
    // With both prices at 0 there is no cost text at all, not a cost of 0.
    QCOMPARE(slicer->costString(), QString());
    // A diameter of 0 must give a length of 0 instead of a division by zero. The real diameter is
    // put back because the lengths below need it.
    m_profile->getExpertSettings(0)->FilamentDiameter = 0.0;
    QCOMPARE(slicer->filamentLength(1), 0.0);
    m_profile->getExpertSettings(0)->FilamentDiameter = 1.75;

    // The second pair, with the first extruder's density.
    slicer->parseErrorOutput("Filament2: 500\n");
    // The second extruder adds its own pair: 500 mm^3 is 0.2079 m and 0.62 g.
    QCOMPARE(slicer->filamentString(), shown("0.42 m 1.24 g 0.21 m 0.62 g"));
    QCOMPARE(slicer->getFilamentText(), QString("0.42 meter 1.24 gram 0.21 meter 0.62 gram"));

    setMaterial(1240.0, 20.0, 0.5);
    // With both prices set, the price per kg decides: 1500 mm^3 weighs 1.86 g, and at 20 per kg
    // that costs 0.0372, shown as 0.04. The price per metre would have given about 0.31.
    QCOMPARE(slicer->costString(), shown("Cost: 0.04 €"));
    // Without a price per kg, the price per metre is used. This text has no colon and is not
    // rounded to two places: 0.5 * 0.6236 m is about 0.3118.
    setMaterial(1240.0, 0.0, 0.5);
    // The product is formed in float, like the expected text, so that the printed digits can be
    // compared exactly.
    const float metres = float(slicer->filamentLength(1) + slicer->filamentLength(2));
    QCOMPARE(slicer->costString(), shown(QString("Cost %1 €").arg(0.5f * metres)));
    QVERIFY(slicer->costString().startsWith(shown("Cost 0.3118")));
}

// Runs

void tst_slicer::probe_data()
{
    // The columns are the launcher's output, whether it then keeps running, whether it counts as
    // the engine's launcher, and whether a status message is expected.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("hangs");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("told");
    // A null array, unlike an empty one, makes probe() write no answer file.
    QTest::newRow("ends without a word") << QByteArray() << false << false << false;
    QTest::newRow("another program") << QByteArray("CuraEngine 4.13 banner\n") << false << false << false;
    QTest::newRow("the launcher, a zero byte after")
        << QByteArray("Vidazedeviv 1.0\0tail", 20) << false << true << false;
    // The lengths are given because these texts contain a zero byte, at which a plain C string
    // would end. The name counts when it stands before the zero byte, as in the row above, but not
    // after it.
    QTest::newRow("a zero byte first") << QByteArray("\0Vidazedeviv", 12) << false << false << false;
    // The answer decides: a launcher that gave its name is accepted even though it has to be ended
    // afterwards.
    QTest::newRow("the launcher, then it hangs") << QByteArray("Vidazedeviv\n") << true << true << false;
    QTest::newRow("silent, it hangs") << QByteArray() << true << false << true;
}

// The probe never holds the caller; a launcher still running after its
// answer or its time is ended, and one that said nothing is told once.
void tst_slicer::probe()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, hangs);
    QFETCH(bool, found);
    QFETCH(bool, told);
    if (!answer.isNull())
        m_engine->set("probe.txt", answer);
    if (hangs)
        m_engine->set("probe_hang");
    // A launcher that never speaks is waited for a short while only.
    if (told)
        CSlicer::setProbeTimeout(500);
    // Construction starts the probe and returns while it is still running, so the spy below is
    // connected before the result is in.
    CSlicer* slicer = makeSlicer();
    QVERIFY(slicer->isProbing());
    QSignalSpy status(slicer, &CSlicer::SetStatusMessage);
    QTRY_VERIFY_WITH_TIMEOUT(!slicer->isProbing(), 60000);
    QCOMPARE(slicer->isEngineFound(), found);
    QCOMPARE(status.count(), told ? 1 : 0);
    // Being done with the probe includes ending the process, so its id must no longer be alive
    // here.
    if (hangs) {
        // On a busy machine a silent launcher can be ended before it wrote its id.
        const pid_t probe = m_engine->pid("probe.pid");
        QVERIFY(probe > 0 || told);
        QVERIFY(!processAlive(probe));
    }
}

// A run whose time comes before the launcher answered goes as the answer says.
void tst_slicer::requestDuringTheProbeWaitsForItsAnswer()
{
    m_engine->set("probe.txt", "Vidazedeviv\n");
    // Keeps the probe open long enough for startSlicer() to arrive before the answer.
    m_engine->set("probe_delay", "0.5");
    m_scene->addObject(makePlacedBox(0, 0, 20), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    slicer->startSlicer();
    QVERIFY(slicer->isProbing());
    // The request is held back, not dropped: no engine has run yet, and the single run follows
    // when the probe is over.
    QCOMPARE(m_engine->runs(), 0);
    QVERIFY(done.wait(60000));
    QCOMPARE(m_engine->runs(), 1);
    QVERIFY(m_engine->lastArguments().filter("quenda_temp_f").size() > 0);
}

void tst_slicer::burstOfRequestsGivesOneRun()
{
    m_scene->addObject(makePlacedBox(0, 0, 20), true);
    CSlicer* slicer = makeSlicer();
    // Far longer than the gaps between requests, however busy the machine.
    constexpr int kDelayMs = 5000;
    // Each request is expected to start this delay again.
    slicer->setRestartDelay(kDelayMs);
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy started(slicer, &CSlicer::SliceStarted);
    QElapsedTimer sinceLast;
    for (int i = 0; i < 10; ++i) {
        slicer->runSlicer();
        // Restarted in each round, so after the loop it measures from the last request.
        sinceLast.start();
        QTest::qWait(100);
    }
    QVERIFY(started.wait(kEventWaitMs));
    // The last request comes at least 900 ms after the first. A delay counted from the first one
    // would start the run clearly before this time was reached.
    QVERIFY(sinceLast.elapsed() >= kDelayMs);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kEventWaitMs);
    // Gives a second, unwanted run time to show up before the counts are compared.
    QTest::qWait(300);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).toBool(), true);
    QCOMPARE(started.count(), 1);
    QCOMPARE(m_engine->runs(), 1);
}

void tst_slicer::requestWhileRunningKillsTheEngine()
{
    // The engine stays alive until it is killed, so the second request is sure to meet a running
    // one.
    m_engine->set("hang");
    m_scene->addObject(makePlacedBox(0, 0, 20), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy started(slicer, &CSlicer::SliceStarted);
    slicer->runSlicer();
    QVERIFY(started.wait(kEventWaitMs));
    // SliceStarted can arrive before the script has written its process id, so the file is polled.
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->pid("run.pid") > 0, kEventWaitMs);
    const pid_t first = m_engine->pid("run.pid");

    slicer->runSlicer();
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 2, kEventWaitMs);
    // The killed run still reports its end, as a failure, so a listener gets an answer for it.
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).toBool(), false);
    QVERIFY(!processAlive(first));
    QTRY_COMPARE_WITH_TIMEOUT(m_engine->runs(), 2, kEventWaitMs);

    // Until the second engine has written its id, the file still holds the first one; hence the
    // comparison.
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->pid("run.pid") > 0 && m_engine->pid("run.pid") != first, kEventWaitMs);
    const pid_t second = m_engine->pid("run.pid");
    // Destroying the slicer must also end its engine. The local pointer is invalid from here on.
    m_slicer.reset();
    QVERIFY(!processAlive(second));
}

void tst_slicer::abortEmitsNothing()
{
    m_engine->set("hang");
    m_scene->addObject(makePlacedBox(0, 0, 20), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy started(slicer, &CSlicer::SliceStarted);
    slicer->runSlicer();
    QVERIFY(started.wait(kEventWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->pid("run.pid") > 0, kEventWaitMs);
    slicer->abortSlicer();
    // Checked without waiting: abortSlicer() returns only when the engine is gone.
    QVERIFY(!processAlive(m_engine->pid("run.pid")));
    // Runs the event loop so that a late SliceDone would be counted.
    QTest::qWait(200);
    QCOMPARE(done.count(), 0);
    // An abort does not stop a pending request.
    slicer->runSlicer();
    // Called before the requested run has begun, so there is no engine to stop, and the request
    // stays in force.
    slicer->abortSlicer();
    QVERIFY(started.wait(kEventWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(m_engine->runs(), 2, kEventWaitMs);
}

void tst_slicer::emptyPlate()
{
    CSlicer* slicer = makeSlicer();
    for (const char* name : {"/temp.gcode", "/temp.bin"}) {
        // Leftovers of an earlier slice. If they stayed, an empty plate could still be saved or
        // printed as the old one.
        QFile f(CGlobalSettings::tempDir + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy layers(slicer, &CSlicer::SetLayerCount);
    slicer->runSlicer();
    QVERIFY(done.wait(kEventWaitMs));
    QCOMPARE(done.first().at(0).toBool(), false);
    // The count goes back to 0 without an engine run, so the old number of layers does not stay on
    // display.
    QCOMPARE(intValues(layers), QList<int>{0});
    QCOMPARE(m_engine->runs(), 0);
    QVERIFY(!QFile::exists(CGlobalSettings::tempDir + "/temp.gcode"));
    QVERIFY(!QFile::exists(CGlobalSettings::tempDir + "/temp.bin"));
}

void tst_slicer::successfulRun()
{
    setMaterial(1240.0, 0.0, 0.0);
    // The report ends with a blank line. The blank line must not take the place of the elapsed
    // time in the final status, which shows the last line of the log.
    m_engine->set("stderr.txt", kBanner
                                    + "Layer count: 12\nPrint time: 800\nFilament: 1000\n"
                                      "Filament2: 500\nStarting export...\n"
                                      "Total time elapsed 12.34s\n\n");
    m_scene->addObject(makePlacedBox(0, 0, 20), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy status(slicer, &CSlicer::SetStatusMessage);
    QSignalSpy info(slicer, &CSlicer::SetInfoString);
    QSignalSpy layers(slicer, &CSlicer::SetLayerCount);
    QVERIFY(runOnce(slicer, &done));
    QCOMPARE(done.first().at(0).toBool(), true);
    QCOMPARE(status.last().at(0).toString(), QString("Done (Total time elapsed 12.34s)"));
    QCOMPARE(info.count(), 1);
    // 800 * 1.25 is 1000 s, or 16 minutes and 40 seconds. There is no cost part, because both
    // prices are 0.
    QCOMPARE(info.first().at(0).toString(),
             QString("Printing time: 16 min\t \nFilament Info: 0.42 m 1.24 g 0.21 m 0.62 g"));
    // The 0 is sent when the run is launched, the 12 comes from the report.
    QCOMPARE(intValues(layers), (QList<int>{0, 12}));
    QCOMPARE(m_engine->lastArguments().first(), QString("slice"));

    // A run whose log stays empty.
    m_engine->set("stderr.txt", "Print time: 8\n");
    QVERIFY(runOnce(slicer, &done));
    QCOMPARE(done.last().at(0).toBool(), true);
    QCOMPARE(status.last().at(0).toString(), QString("Done (100)"));
}

void tst_slicer::figuresResetAtEachLaunch()
{
    setMaterial(1240.0, 0.0, 0.0);
    // The report stops in the middle of a line on purpose; the next run starts with the rest of
    // it.
    m_engine->set("stderr.txt", "Print time: 800\nFilament: 1000\nFilament2: 500\nLayer cou");
    m_scene->addObject(makePlacedBox(0, 0, 20), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy info(slicer, &CSlicer::SetInfoString);
    QSignalSpy layers(slicer, &CSlicer::SetLayerCount);
    QVERIFY(runOnce(slicer, &done));

    // The next run reports one extruder only; the unfinished line is gone too.
    m_engine->set("stderr.txt", "nt: 40\nFilament: 2000\n");
    QVERIFY(runOnce(slicer, &done));
    // 2000 mm^3 is 0.83 m and 2.48 g. The time is back to 0, and the second pair is gone.
    QCOMPARE(info.last().at(0).toString(), QString("Printing time: 0 min\t \nFilament Info: 0.83 m 2.48 g"));
    // One 0 per launch and no 40: the unfinished line was dropped with its run.
    QCOMPARE(intValues(layers), (QList<int>{0, 0}));
}

// A run that a newer request outdates while it runs shows no figures; the
// run for the request does.
void tst_slicer::outdatedRunShowsNoFigures()
{
    m_engine->set("stderr.txt", "Print time: 800\nFilament: 1000\n");
    m_scene->addObject(makePlacedBox(0, 0, 20), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy info(slicer, &CSlicer::SetInfoString);
    QMetaObject::Connection again;
    again = connect(slicer, &CSlicer::SliceStarted, slicer, [&] {
        // Disconnecting first limits this to one extra request; otherwise the second run's start
        // would ask for a third.
        disconnect(again);
        slicer->runSlicer();
    });
    QVERIFY(runOnce(slicer, &done));
    // The outdated run is stopped or ends: either way it shows no figures.
    for (const QList<QVariant>& shown : info)
        QCOMPARE(shown.at(0).toString(), QString());
    QVERIFY(QTest::qWaitFor([&] { return done.count() == 2; }, kEventWaitMs));
    QVERIFY(info.last().at(0).toString().startsWith("Printing time: "));
}

void tst_slicer::reportInTwoPieces()
{
    m_engine->set("stderr.txt", "Layer cou");
    // Within one run the pieces do belong together: they join to a layer count of 7.
    // figuresResetAtEachLaunch is the counterpart across two runs.
    m_engine->set("stderr2.txt", "nt: 7\nPrint time: 80\n");
    m_scene->addObject(makePlacedBox(0, 0, 20), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy layers(slicer, &CSlicer::SetLayerCount);
    QVERIFY(runOnce(slicer, &done));
    QCOMPARE(intValues(layers), (QList<int>{0, 7}));
    // 80 * 1.25 is 100 s, which is one full minute.
    QCOMPARE(slicer->getPrintTimeText(), QString("1 minutes"));
}

void tst_slicer::failedRun_data()
{
    // control names the FakeEngine file that causes the failure, and content is what that file
    // holds.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("report"); // last lines: the launcher's, or engine errors

    QTest::newRow("exit code") << "exitcode" << QByteArray("3")
                               << "Slicing failed: the slicing engine ended with code 3" << QString();
    // The engine's error line follows, cut to a readable length.
    QTest::newRow("exit code after a long engine error")
        << "exitcode" << QByteArray("1")
        << "Slicing failed: the slicing engine ended with code 1: " + QString(199, 'x') + QChar(0x2026)
        << "[ERROR] " + QString(500, 'x');
    // The first error is the engine's reason; later ones follow from it.
    QTest::newRow("exit code after two engine errors")
        << "exitcode" << QByteArray("1") << "Slicing failed: the slicing engine ended with code 1: mesh is open"
        << "[ERROR] mesh is open\n[ERROR] no layers";
    // The engine itself dies by a signal here, and the status names the signal.
    QTest::newRow("crash")
        << "crash" << QByteArray()
        << "Slicing failed: the slicing engine stopped unexpectedly: signal SIGSEGV (Segmentation fault)" << QString();
    // Exit code 137 is the shell's way to report a child killed by signal 9 (128 + 9), so it is
    // shown as a signal and not as a code.
    QTest::newRow("engine killed") << "exitcode" << QByteArray("137")
                                   << "Slicing failed: the slicing engine stopped unexpectedly: signal SIGKILL (Killed)"
                                   << QString();
    // A normal exit is not enough for success: there must be G-code as well.
    QTest::newRow("no output") << "nooutput" << QByteArray() << "Slicing failed: the slicing engine wrote no G-code"
                               << QString();
    // 127 is the shell's code for a command it could not find.
    QTest::newRow("launcher without engine")
        << "exitcode" << QByteArray("127") << "Slicing failed: the slicing engine could not be started" << QString();
    // With code 125, the reason shown is the text after the launcher's check prefix.
    QTest::newRow("incomplete G-code")
        << "exitcode" << QByteArray("125") << "Slicing failed: the G-code is incomplete: the end G-code is missing"
        << "Vidazedeviv: G-code check: the G-code is incomplete: the end G-code is missing";
    // With code 124 the launcher gives its reason after another prefix, and that reason is shown
    // unchanged.
    QTest::newRow("model copy not written")
        << "exitcode" << QByteArray("124")
        << "Slicing failed: the temporary folder /t is full (0 bytes free), so the model copy /t/m.stl cannot be "
           "written: No space left on device"
        << "Vidazedeviv: Not run: the temporary folder /t is full (0 bytes free), so the model copy /t/m.stl cannot be "
           "written: No space left on device";
    // The same code without a reason line falls back to the general text.
    QTest::newRow("not run, without a reason")
        << "exitcode" << QByteArray("124") << "Slicing failed: the slicing engine could not be started" << QString();
}

void tst_slicer::failedRun()
{
    QFETCH(QString, control);
    QFETCH(QByteArray, content);
    QFETCH(QString, status);
    QFETCH(QString, report);

    m_engine->set(control, content);
    // The line that begins with Error: lacks the bracketed mark, so it is logged but not used as
    // the reason in the status. An empty report leaves a blank line, which is not logged.
    m_engine->set("stderr.txt", kBanner + "Error: mesh is broken\nGiving up\n" + report.toUtf8() + "\n");
    m_scene->addObject(makePlacedBox(0, 0, 20), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy messages(slicer, &CSlicer::SetStatusMessage);
    QVERIFY(runOnce(slicer, &done));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).toBool(), false);
    QCOMPARE(messages.last().at(0).toString(), status);
    QStringList log{"Error: mesh is broken", "Giving up"};
    if (!report.isEmpty())
        log << report.split('\n');
    QCOMPARE(slicer->getEngineLog(), log);
    // A partial G-code file is not left for saving or printing, nor its extent record.
    QVERIFY(!QFile::exists(CGlobalSettings::tempDir + "/temp.gcode"));
    QVERIFY(!QFile::exists(CGlobalSettings::tempDir + "/temp.gcode.extent"));
}

// However many malformed progress lines a batch holds, it is logged once;
// the log keeps a bounded number of characters, the newest.
void tst_slicer::logStaysLinear()
{
    CSlicer* slicer = makeSlicer();
    // Two fields are too few, so each of the 5000 lines is malformed; logging the batch once per
    // line would make the log grow with the square of the batch.
    const QString batch = QString("Progress:a\n").repeated(5000);
    slicer->parseErrorOutput(batch);
    QCOMPARE(slicer->getEngineLog(), QStringList{batch});

    slicer->parseErrorOutput(QString::fromLatin1(kBanner));
    const QString line = QString(1000, 'x');
    // Offers just over 5 million characters. The number at the end of each line tells the newest
    // line from the others.
    for (int i = 0; i < 5000; ++i)
        slicer->parseErrorOutput(line + QString::number(i) + '\n');
    int chars = 0;
    for (const QString& entry : slicer->getEngineLog())
        chars += entry.size();
    QVERIFY(chars <= CSlicer::kMaxEngineLogChars);
    // Trimming must not throw away much more than needed: over half of the allowed size stays in
    // use.
    QVERIFY(chars > CSlicer::kMaxEngineLogChars / 2);
    QCOMPARE(slicer->getEngineLog().last(), line + "4999");
}

// Standard error without line ends: complete lines go on at once, an
// endless line is cut at the bound, its rest dropped up to its end, and the
// cut said once.
void tst_slicer::unfinishedLineIsBounded()
{
    CSlicer* slicer = makeSlicer();
    QSignalSpy layers(slicer, &CSlicer::SetLayerCount);
    // takeErrorOutput() accepts raw pieces that may end anywhere. The complete line is counted at
    // once, and the open one waits for its number.
    slicer->takeErrorOutput("Layer count: 3\nLayer count: ");
    QCOMPARE(intValues(layers), QList<int>{3});
    slicer->takeErrorOutput("4\n");
    // The waiting piece and the 4 make one line, so the total goes from 3 to 7.
    QCOMPARE(intValues(layers), (QList<int>{3, 7}));

    slicer->parseErrorOutput(QString::fromLatin1(kBanner));
    // Eight pieces of a quarter of the bound make a line twice as long as allowed.
    const QByteArray endless(CSlicer::kMaxPendingErrorBytes / 4, 'y');
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 8; ++i)
            slicer->takeErrorOutput(endless);
        // The first two bytes still belong to the endless line and are dropped with its rest.
        // After the line end normal reading resumes, and the layer count is added.
        slicer->takeErrorOutput("yy\nLayer count: 1\n");
    }
    const QString note = QString("An engine line longer than %1 bytes was cut; the rest of it was dropped")
                             .arg(CSlicer::kMaxPendingErrorBytes);
    const QString cut(CSlicer::kMaxPendingErrorBytes, 'y');
    // Both rounds leave a cut line, but the note appears after the first one only.
    QCOMPARE(slicer->getEngineLog(), (QStringList{cut, note, "Layer count: 1", cut, "Layer count: 1"}));
    QCOMPARE(intValues(layers), (QList<int>{3, 7, 8, 9}));
}

// An engine that runs on without a progress line is ended, and the run fails.
void tst_slicer::engineWithoutProgressIsStopped()
{
    m_engine->set("stderr.txt", "Progress:inset:1:2\t0.1%\nStarting support...\n");
    m_engine->set("hang");
    m_scene->addObject(makePlacedBox(0, 0, 20), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy messages(slicer, &CSlicer::SetStatusMessage);
    slicer->runSlicer();
    // Once the engine hangs, its silence is cut short.
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->pid("run.pid") > 0, kEventWaitMs);
    // Shortened only now, so that a slow launch on a busy machine does not count as silence. The
    // new time must take effect on the run already under way.
    slicer->setStallTimeout(500);
    QVERIFY(done.wait(kEventWaitMs));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).toBool(), false);
    // The stage line after the last progress line does not save the run.
    QCOMPARE(messages.last().at(0).toString(), QString("Slicing failed: the slicing engine made no progress"));
    QVERIFY(m_engine->pid("run.pid") > 0);
    QVERIFY(!processAlive(m_engine->pid("run.pid")));
    QVERIFY(!QFile::exists(CGlobalSettings::tempDir + "/temp.gcode"));
}

void tst_slicer::engineThatCannotStart()
{
    // Takes away the permission to execute, so the operating system refuses to launch the file.
    QFile::setPermissions(m_engine->slicerDir() + "/Vidazedeviv", QFileDevice::ReadOwner);
    m_scene->addObject(makePlacedBox(0, 0, 20), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy messages(slicer, &CSlicer::SetStatusMessage);
    QSignalSpy started(slicer, &CSlicer::SliceStarted);
    QVERIFY(runOnce(slicer, &done));
    QCOMPARE(done.first().at(0).toBool(), false);
    QCOMPARE(messages.last().at(0).toString(), QString("Slicing failed: the slicing engine could not be started"));
    // SliceStarted stands for an engine that really runs, so a failed launch emits only SliceDone.
    QCOMPARE(started.count(), 0);
    // The next request starts afresh.
    QVERIFY(runOnce(slicer, &done));
    QCOMPARE(done.count(), 2);
}

// A model larger than the build volume is no slice, and the message says so.
void tst_slicer::oversizedModelIsNamed()
{
    // 240 mm exceeds the plate in both directions, while the height of 30 mm would fit.
    CPrintableObject* big = makePlacedBox(0, 0, 240, 30);
    // The message shows the file name without its folder.
    big->m_sName = "/models/wall.stl";
    m_scene->addObject(big, true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy messages(slicer, &CSlicer::SetStatusMessage);
    QSignalSpy info(slicer, &CSlicer::SetInfoString);
    QVERIFY(runOnce(slicer, &done));
    QCOMPARE(done.first().at(0).toBool(), false);
    QCOMPARE(messages.last().at(0).toString(),
             QString("Slicing failed: wall.stl (240.0 x 240.0 x 30.0 mm) does not fit the build volume "
                     "(225.0 x 203.0 x 220.0 mm)"));
    // No time or filament figures may stand beside the failure.
    QCOMPARE(info.last().at(0).toString(), QString());
}

void tst_slicer::refusedBeforeTheEngine_data()
{
    QTest::addColumn<QList<QPointF>>("objects"); // 20 mm boxes, a.stl, b.stl, ...
    QTest::addColumn<QPointF>("rod");            // of a.stl, relative to it
    QTest::addColumn<float>("top");              // 0: no rod; the rod is 8 mm long
    QTest::addColumn<QString>("reason");         // "": the engine runs
    // Positions count from the middle of the plate, so the limits are 112.5 mm in x and 101.5 mm
    // in y.
    const QString volume = " stands outside the build volume (225.0 x 203.0 x 220.0 mm)";
    QTest::newRow("a rod on the plate") << QList<QPointF>{{0, 0}} << QPointF(5, 0) << 8.0f << QString();
    QTest::newRow("a rod 150 mm from its object")
        << QList<QPointF>{{0, 0}} << QPointF(150, 0) << 8.0f
        << "Slicing failed: rod 1 of a.stl (at 150.0, 0.0 mm, 8.0 mm high)" + volume;
    // The box itself fits, reaching y = -100. The rod stands at -90 - 12 = -102, half a millimetre
    // past the limit.
    QTest::newRow("a rod over the edge of the plate")
        << QList<QPointF>{{95, -90}} << QPointF(0, -12) << 8.0f
        << "Slicing failed: rod 1 of a.stl (at 95.0, -102.0 mm, 8.0 mm high)" + volume;
    // -100 - 13 = -113, again half a millimetre outside, this time in x.
    QTest::newRow("a rod off the left edge")
        << QList<QPointF>{{-100, 0}} << QPointF(-13, 0) << 8.0f
        << "Slicing failed: rod 1 of a.stl (at -113.0, 0.0 mm, 8.0 mm high)" + volume;
    QTest::newRow("a rod off the back edge")
        << QList<QPointF>{{0, 90}} << QPointF(0, 12) << 8.0f
        << "Slicing failed: rod 1 of a.stl (at 0.0, 102.0 mm, 8.0 mm high)" + volume;
    // A top of -10 puts the whole rod under the plate.
    QTest::newRow("a rod below the plate") << QList<QPointF>{{0, 0}} << QPointF(5, 0) << -10.0f
                                           << "Slicing failed: rod 1 of a.stl (at 5.0, 0.0 mm, -10.0 mm high)" + volume;
    QTest::newRow("a rod above the build volume")
        << QList<QPointF>{{0, 0}} << QPointF(5, 0) << 300.0f
        << "Slicing failed: rod 1 of a.stl (at 5.0, 0.0 mm, 300.0 mm high)" + volume;
    QTest::newRow("every object off the plate")
        << QList<QPointF>{{300, 0}, {0, -200}} << QPointF() << 0.0f
        << "Slicing failed: no model is on the plate (off the plate: a.stl, b.stl)";
    // The missing object is reported before its rod, which would also be outside.
    QTest::newRow("the rod's object off the plate")
        << QList<QPointF>{{300, 0}} << QPointF(150, 0) << 8.0f
        << "Slicing failed: no model is on the plate (off the plate: a.stl)";
}

// What cannot be printed is refused before the engine runs, with the
// model, and the rod, named.
void tst_slicer::refusedBeforeTheEngine()
{
    QFETCH(QList<QPointF>, objects);
    QFETCH(QPointF, rod);
    QFETCH(float, top);
    QFETCH(QString, reason);
    m_engine->set("stderr.txt", "Print time: 8\n");
    for (int i = 0; i < objects.size(); ++i) {
        CPrintableObject* obj = makePlacedBox(float(objects.at(i).x()), float(objects.at(i).y()), 20);
        // Gives a.stl, b.stl and so on, the names that the expected reasons use.
        obj->m_sName = QString("/models/%1.stl").arg(QChar('a' + i));
        m_scene->addObject(obj, true);
    }
    if (top != 0) {
        const float base[2] = {float(objects.first().x()), float(objects.first().y())};
        // The rod's place is given relative to its object, and its foot lies 8 mm below its top: a
        // top of 8 stands on the plate, a top of 300 starts at 292.
        m_scene->getObject(0)->addSupports(base, {glm::vec2(float(rod.x()), float(rod.y()))}, {top}, {top - 8},
                                           {m_profile->m_SupportSettings}, nullptr);
    }
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy messages(slicer, &CSlicer::SetStatusMessage);
    QVERIFY(runOnce(slicer, &done));
    QCOMPARE(done.first().at(0).toBool(), reason.isEmpty());
    if (!reason.isEmpty())
        QCOMPARE(messages.last().at(0).toString(), reason);
    // A refusal means that the engine was not launched at all.
    QCOMPARE(m_engine->runs(), reason.isEmpty() ? 1 : 0);
}

void tst_slicer::noModelOnAnExtruderInUse_data()
{
    QTest::addColumn<int>("extruders");
    QTest::newRow("one extruder") << 1;
    QTest::newRow("two extruders") << 2;
}

// The only model is on extruder 0, whose filament is switched off.
void tst_slicer::noModelOnAnExtruderInUse()
{
    QFETCH(int, extruders);
    m_profile->m_PreferenceSettings.ExtruderCount = extruders;
    // Switching the filament off takes the extruder out of use. With two extruders the second one
    // is in use but carries no model, so the result is the same.
    m_profile->getExpertSettings(0)->FilamentEnable = false;
    m_scene->addObject(makePlacedBox(0, 0, 20), true);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy messages(slicer, &CSlicer::SetStatusMessage);
    QSignalSpy started(slicer, &CSlicer::SliceStarted);
    QVERIFY(runOnce(slicer, &done));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).toBool(), false);
    QCOMPARE(messages.last().at(0).toString(), QString("Slicing failed: no model is on an extruder in use"));
    QCOMPARE(started.count(), 0);
    QCOMPARE(m_engine->runs(), 0);
}

void tst_slicer::oneByOneOnManyExtruders_data()
{
    QTest::addColumn<bool>("oneByOne");
    // The numbers count extruders from 0, the row names from 1.
    QTest::addColumn<int>("firstExtruder");
    QTest::addColumn<int>("secondExtruder");
    QTest::addColumn<int>("supportExtruder"); // -1: no supports
    QTest::addColumn<bool>("secondFilament");
    QTest::addColumn<bool>("refused");
    // What matters is that one extruder does the whole job, not which one it is.
    QTest::newRow("one by one, both on extruder 2") << true << 1 << 1 << -1 << true << false;
    QTest::newRow("one by one, supports on extruder 1") << true << 0 << 0 << 0 << true << false;
    QTest::newRow("one by one, the second on extruder 2") << true << 0 << 1 << -1 << true << true;
    // The supports alone bring in the second extruder, which is enough for a refusal.
    QTest::newRow("one by one, supports on extruder 2") << true << 0 << 0 << 1 << true << true;
    // An extruder without filament does not count as used, so extruder 1 remains as the only one.
    QTest::newRow("one by one, extruder 2 without filament") << true << 0 << 1 << 1 << false << false;
    QTest::newRow("all at once, the second on extruder 2") << false << 0 << 1 << 1 << true << false;
}

// The engine prints a later one-at-a-time group only with the extruders
// the first group printed with at the same layers: such a plate is refused
// before the engine starts.
void tst_slicer::oneByOneOnManyExtruders()
{
    QFETCH(bool, oneByOne);
    QFETCH(int, firstExtruder);
    QFETCH(int, secondExtruder);
    QFETCH(int, supportExtruder);
    QFETCH(bool, secondFilament);
    QFETCH(bool, refused);
    m_profile->m_PreferenceSettings.ExtruderCount = 2;
    m_profile->getBaseSettings(0)->PrintPartsOneByOne = oneByOne;
    m_profile->getBaseSettings(0)->supportType = supportExtruder < 0 ? 0 : 1;
    // -1 means no supports. The index is raised to 0 so that the setting stays valid.
    m_profile->getExpertSettings(0)->SupportExtruderNr = qMax(supportExtruder, 0);
    m_profile->getExpertSettings(1)->FilamentEnable = secondFilament;
    CPrintableObject* first = makePlacedBox(-40, 0, 20);
    first->setExtruder(0, firstExtruder);
    m_scene->addObject(first, true);
    CPrintableObject* second = makePlacedBox(40, 0, 20);
    second->setExtruder(0, secondExtruder);
    m_scene->addObject(second, true);
    QList<int> bounds, order;
    m_scene->getOneByOneGroups(&bounds, &order);
    // Three bounds enclose two groups. If the boxes fell into one group, the refusal could not be
    // tested.
    QCOMPARE(bounds.size(), 3);
    CSlicer* slicer = makeSlicer();
    QSignalSpy done(slicer, &CSlicer::SliceDone);
    QSignalSpy messages(slicer, &CSlicer::SetStatusMessage);
    QVERIFY(runOnce(slicer, &done));
    QCOMPARE(done.first().at(0).toBool(), !refused);
    QCOMPARE(m_engine->runs(), refused ? 0 : 1);
    if (refused) {
        QCOMPARE(messages.last().at(0).toString(),
                 QString("Slicing failed: the slicing engine cannot print objects one by one with more than one "
                         "extruder; print them all at once, or all with one extruder"));
    }
}

void tst_slicer::handOverServerOnLoopbackOnly()
{
    CSlicer* slicer = makeSlicer();
    slicer->startServer();
    // The server is a child object of the slicer, so it can be found without an accessor.
    auto* server = slicer->findChild<QTcpServer*>();
    QVERIFY(server && server->isListening());
    // Listening on the loopback address keeps other machines from connecting.
    QCOMPARE(server->serverAddress(), QHostAddress(QHostAddress::LocalHost));
    server->close();
    // After close() the same server object has to listen again, and the restart must not widen the
    // address.
    slicer->restartServer();
    QVERIFY(server->isListening());
    QCOMPARE(server->serverAddress(), QHostAddress(QHostAddress::LocalHost));
}

QTEST_GUILESS_MAIN(tst_slicer)
#include "tst_slicer.moc"
