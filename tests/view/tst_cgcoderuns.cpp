// The preview thread's runs: parse-and-cache, load-and-render and the feed's
// handshake with a stub receiver on the GUI thread.
#include "eventWait.h"

#include "app/CGlobalSettings.h"
#include "profiles/CProfile.h"
#include "view/CGCode.h"
#include "view/CLayerLineArray.h"
#include "view/gcode/LayerCache.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <functional>
#include <numeric>

#include <sys/resource.h>

namespace {
const QString engineFile = QStringLiteral(KORV_TEST_DATA_DIR "/tee_dual.gcode");

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Debug lines of every thread, and an optional hook that sees each one.
QMutex messagesMutex;
QStringList messages;
std::function<void(const QString&)> messageHook;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::function<void(const QString&)> hook;
    {
        QMutexLocker lock(&messagesMutex);
        messages << text;
        hook = messageHook;
    }
    if (hook)
        hook(text);
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, text);
}

void clearMessages()
{
    QMutexLocker lock(&messagesMutex);
    messages.clear();
}

bool sawMessage(const QString& start)
{
    QMutexLocker lock(&messagesMutex);
    for (const QString& text : messages)
        if (text.startsWith(start))
            return true;
    return false;
}

// The GUI side of the feed: records what arrives and answers as told.
class Receiver : public QObject
{
public:
    explicit Receiver(CGCode* gcode) : m_pGCode(gcode)
    {
        connect(gcode, &CGCode::SetStatusMessage, this, [this](const QString& text) { events << "status " + text; });
        connect(gcode, &CGCode::SetProgress, this, [this](int p) { progress << p; });
        connect(gcode, &CGCode::SetPathCount, this, [this](int paths, int layers) {
            events << QString("count %1 %2").arg(paths).arg(layers);
            if (store)
                m_pGCode->setLineStore(store);
            if (answerCount)
                m_pGCode->resume();
        });
        connect(gcode, &CGCode::SetLineBound, this, [this](int bound, int layers) {
            events << QString("bound %1 %2").arg(bound).arg(layers);
            if (store && store->reserve(bound, layers, {}, true))
                m_pGCode->setLineStore(store);
            if (answerCount)
                m_pGCode->resume();
        });
        connect(gcode, &CGCode::SetLineLayers, this, [this](QSharedPointer<LayerLineStore> from, QVector<int> ends) {
            if (from == store)
                batches << ends;
            if (answerLayers)
                m_pGCode->resume();
        });
        connect(gcode, &CGCode::SetGCodeLayer, this, [this](QSharedPointer<GCodeLayer> layer) {
            layerNumbers << layer->number;
            if (onLayer)
                onLayer(*layer);
            if (answerLayers)
                m_pGCode->resume();
        });
    }

    bool answerCount = true;
    bool answerLayers = true;
    std::function<void(const GCodeLayer&)> onLayer;
    // Given, the feed writes the lines here; each batch's layer ends.
    QSharedPointer<LayerLineStore> store;
    QList<QVector<int>> batches;
    QStringList events;
    QList<int> progress;
    QList<int> layerNumbers;

private:
    CGCode* m_pGCode;
};

// Deletes a run that is going; false when that hangs (stopping it must wake
// its thread, whatever it waits for).
bool deletedPromptly(CGCode* run)
{
    QElapsedTimer timer;
    timer.start();
    delete run;
    return timer.elapsed() < 5000;
}

// Signals from the preview thread may come before a wait begins.
bool waitForCount(const QSignalSpy& spy, int count, int ms = kEventWaitMs)
{
    return QTest::qWaitFor([&] { return spy.count() >= count; }, ms);
}

// Starts a run and waits for its end: (mode, completed), or empty.
QList<QVariant> runToEnd(CGCode* gcode, bool bParseAndCache, int progressMaximum = 0)
{
    QSignalSpy done(gcode, &CGCode::RunDone);
    gcode->startRun(bParseAndCache, progressMaximum);
    if (!waitForCount(done, 1, 20000))
        return {};
    return done.takeFirst();
}

const QList<QVariant> completedParse{true, true};
const QList<QVariant> completedLoad{false, true};
const QList<QVariant> stoppedLoad{false, false};
} // namespace

class TestCGCodeRuns : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tempDir;
    CProfile m_profile;
    QVector<GCodeLayer> m_engineLayers;
    int m_iEngineSegments = 0;

    QString gcodePath() const { return m_tempDir.path() + "/temp.gcode"; }
    QString cachePath() const { return m_tempDir.path() + "/temp.bin"; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tempDir.isValid());
        CGlobalSettings::tempDir = m_tempDir.path();
        m_profile.getBaseSettings(0)->LayerHeight = 0.2;
        m_profile.publishLayerHeights();
        previousHandler = qInstallMessageHandler(captureMessage);

        CGCode gcode(&m_profile);
        QFile file(engineFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextStream stream(&file);
        QVERIFY(gcode.parseGCode(&stream, &file));
        m_engineLayers = gcode.layers();
        QCOMPARE(m_engineLayers.size(), 33);

        // The segments the line view takes when it is given every layer.
        CLayerLineArray view;
        view.allocate(1000000, m_engineLayers.size());
        for (GCodeLayer layer : m_engineLayers)
            view.addGCodeLayer(&layer);
        m_iEngineSegments = view.getWriteCursor() / 2;
        QVERIFY(m_iEngineSegments > 1000);
    }

    void init()
    {
        QFile::remove(cachePath());
        QVERIFY(writeFile(gcodePath(), fileBytes(engineFile)));
        clearMessages();
    }

    void wholeFileLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("whole");
        QTest::newRow("exactly 100 MiB") << qint64(104857600) << true;
        QTest::newRow("one byte more") << qint64(104857601) << false;
    }

    void wholeFileLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, whole);
        QCOMPARE(CGCode::readsWholeFile(size), whole);
    }

    // A parse-and-cache run that feeds lines writes the same cache whether
    // its view answers or not: one that never takes the room or a batch
    // only loses the lines, after the feed's waits, and no feed's end.
    void feedWhileCachingKeepsTheCache_data()
    {
        QTest::addColumn<bool>("answerBound");
        QTest::addColumn<bool>("answerBatches");
        QTest::addColumn<bool>("fed");
        QTest::newRow("answered") << true << true << true;
        QTest::newRow("room never taken") << false << true << false;
        QTest::newRow("batches never taken") << true << false << false;
    }

    void feedWhileCachingKeepsTheCache()
    {
        QFETCH(bool, answerBound);
        QFETCH(bool, answerBatches);
        QFETCH(bool, fed);
        CGCode gcode(&m_profile);
        gcode.setWaitTimes(200, 200);
        gcode.setBatchLimits(1, 600000);
        Receiver receiver(&gcode);
        receiver.store = QSharedPointer<LayerLineStore>::create();
        receiver.answerCount = answerBound;
        receiver.answerLayers = answerBatches;
        QSignalSpy done(&gcode, &CGCode::RunDone);
        gcode.startRun(true, m_engineLayers.size(), true);
        QVERIFY(waitForCount(done, 1, 20000));
        QCOMPARE(done.first(), completedParse);
        // A view that took every layer hears of the feed's end too.
        QVERIFY(QTest::qWaitFor([&] { return gcode.isFinished(); }, 20000));
        QCOMPARE(done.count(), fed ? 2 : 1);
        if (fed)
            QCOMPARE(done.last(), completedLoad);
        QByteArray expected;
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(LayerCache::write(&buffer, m_engineLayers));
        QVERIFY(fileBytes(cachePath()) == expected);
        // Only the answered feed hands over the last layer.
        QCoreApplication::processEvents();
        const int layersTaken = std::accumulate(receiver.batches.begin(), receiver.batches.end(), 0,
                                                [](int sum, const QVector<int>& ends) { return sum + ends.size(); });
        QCOMPARE(layersTaken == m_engineLayers.size(), fed);
        if (fed)
            QCOMPARE(receiver.batches.last().last(), 2 * m_iEngineSegments);
    }

    // The cache written layer by layer is the one of the whole list.
    void parseAndCacheWritesTheCache()
    {
        CGCode gcode(&m_profile);
        Receiver receiver(&gcode);
        QCOMPARE(runToEnd(&gcode, true), completedParse);
        QVERIFY(sawMessage("parsing gcode file"));
        QByteArray expected;
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(LayerCache::write(&buffer, m_engineLayers));
        QVERIFY(fileBytes(cachePath()) == expected);
        // Nothing is fed by this run.
        QVERIFY(receiver.layerNumbers.isEmpty());
        // The status comes queued from the preview thread, maybe after the run's end.
        QVERIFY(QTest::qWaitFor([&] { return !receiver.events.isEmpty(); }, 10000));
        QCOMPARE(receiver.events.first(), QString("status Preparing layers for rendering..."));

        // Without ";LAYER:" the cache holds a count of 0.
        QVERIFY(writeFile(gcodePath(), "G1 X1 Y1 E1\nG1 X2 Y2 E2\n"));
        QCOMPARE(runToEnd(&gcode, true), completedParse);
        QCOMPARE(fileBytes(cachePath()), QByteArray(4, '\0'));

        // A missing "temp.gcode" parses nothing: no completed run.
        QVERIFY(QFile::remove(gcodePath()));
        QCOMPARE(runToEnd(&gcode, true), (QList<QVariant>{true, false}));
    }

    // From the cache and, without one, from the G-code: the same feed.
    void feed_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::newRow("from the cache") << true;
        QTest::newRow("from the G-code") << false;
    }

    void feed()
    {
        QFETCH(bool, cached);
        CGCode gcode(&m_profile);
        if (cached)
            QCOMPARE(runToEnd(&gcode, true), completedParse);
        clearMessages();
        Receiver receiver(&gcode);
        QVector<GCodeLayer> fed;
        receiver.onLayer = [&fed](const GCodeLayer& layer) { fed << layer; };
        QCOMPARE(runToEnd(&gcode, false, 200), completedLoad);

        const QString counts = QString("count %1 33").arg(m_iEngineSegments);
        const int countAt = receiver.events.indexOf(counts);
        QVERIFY2(countAt > 0, qPrintable(receiver.events.join('\n')));
        QCOMPARE(receiver.events.at(countAt - 1), QString("status Rendering layers..."));
        QVERIFY(fed == m_engineLayers);
        // The feed's figures, i * 100 / 200 for the layers i = 0 to 32: each
        // once, never 0 (the parse before a feed without cache has its own).
        QList<int> expected;
        for (int p = 1; p <= 16; ++p)
            expected << p;
        const QList<int> feedFigures = receiver.progress.mid(receiver.progress.size() - expected.size());
        QCOMPARE(feedFigures, expected);
        if (cached)
            QCOMPARE(receiver.progress, expected);
        QVERIFY(!sawMessage("stop layer rendering"));
        QVERIFY(!sawMessage("parsing gcode file"));
    }

    // Given a store, the feed writes the lines there, the same as the line
    // view writes them layer by layer, and hands them over in batches.
    void lineFeedInBatches_data()
    {
        QTest::addColumn<int>("batchVertices");
        QTest::newRow("a batch per layer with lines") << 1;
        QTest::newRow("all in one") << (1 << 30);
    }

    void lineFeedInBatches()
    {
        QFETCH(int, batchVertices);
        // A layer without lines goes with the next.
        int batches = 1;
        if (batchVertices == 1) {
            batches = 0;
            for (int i = 0; i < m_engineLayers.size(); ++i) {
                bool lines = i + 1 == m_engineLayers.size();
                for (const GCodePath& path : m_engineLayers[i].paths)
                    lines = lines || (path.pathType != 0 && path.moveKind != 0 && path.points.size() > 1);
                batches += lines;
            }
        }
        CGCode gcode(&m_profile);
        QCOMPARE(runToEnd(&gcode, true), completedParse);
        gcode.setBatchLimits(batchVertices, 600000);
        CLayerLineArray reference;
        reference.allocate(m_iEngineSegments, 33);
        for (GCodeLayer layer : m_engineLayers)
            reference.addGCodeLayer(&layer);
        LayerLineStore::Palette colours;
        for (int type = 0; type < LayerLineStore::typeCount; ++type)
            for (int tool = 0; tool < LayerLineStore::toolCount; ++tool)
                colours[type][tool] = reference.segmentColor(type, tool);
        Receiver receiver(&gcode);
        receiver.store = QSharedPointer<LayerLineStore>::create();
        QVERIFY(receiver.store->reserve(m_iEngineSegments, 33, colours));
        QCOMPARE(runToEnd(&gcode, false), completedLoad);
        QVERIFY(QTest::qWaitFor([&] { return receiver.batches.size() == batches; }, 10000));
        QVERIFY(receiver.layerNumbers.isEmpty());
        QVector<int> ends;
        for (const QVector<int>& batch : receiver.batches)
            ends << batch;
        QCOMPARE(ends.size(), 33);
        QCOMPARE(ends.last(), 2 * m_iEngineSegments);
        QVERIFY(std::memcmp(receiver.store->data(), reference.lineVertices(), size_t(ends.last()) * sizeof(LineVertex))
                == 0);
    }

    void feedWithoutProgressMaximum()
    {
        CGCode gcode(&m_profile);
        QCOMPARE(runToEnd(&gcode, true), completedParse);
        Receiver receiver(&gcode);
        QCOMPARE(runToEnd(&gcode, false, 0), completedLoad);
        QVERIFY(receiver.progress.isEmpty());
        QCOMPARE(receiver.layerNumbers.size(), 33);
    }

    void emptyListAnnouncesNothingAndEnds()
    {
        QVERIFY(writeFile(gcodePath(), "G1 X1 Y1 E1\n"));
        for (bool cached : {true, false}) {
            CGCode gcode(&m_profile);
            if (cached)
                QCOMPARE(runToEnd(&gcode, true), completedParse);
            else
                QFile::remove(cachePath());
            Receiver receiver(&gcode);
            QCOMPARE(runToEnd(&gcode, false, 10), completedLoad);
            QVERIFY(receiver.events.contains("count 0 0"));
            QVERIFY(receiver.layerNumbers.isEmpty());
        }
    }

    // A truncated or otherwise damaged cache: the G-code is parsed instead.
    void damagedCacheFallsBackToParsing()
    {
        CGCode gcode(&m_profile);
        QCOMPARE(runToEnd(&gcode, true), completedParse);
        QByteArray bytes = fileBytes(cachePath());
        bytes.chop(1);
        QVERIFY(writeFile(cachePath(), bytes));
        Receiver receiver(&gcode);
        QCOMPARE(runToEnd(&gcode, false), completedLoad);
        QCOMPARE(receiver.layerNumbers.size(), 33);
        QVERIFY(receiver.events.contains(QString("count %1 33").arg(m_iEngineSegments)));
    }

    // Damage the counting pass does not see: the feed goes on from the G-code
    // once it is found, and every layer arrives.
    void damagePartWayFallsBackToParsing_data()
    {
        QTest::addColumn<bool>("lastValue");
        QTest::addColumn<int>("fromCache");
        QTest::newRow("last value beyond single precision") << true << 32;
        QTest::newRow("one bit flipped in the middle") << false << -1;
    }

    void damagePartWayFallsBackToParsing()
    {
        QFETCH(bool, lastValue);
        QFETCH(int, fromCache);
        CGCode gcode(&m_profile);
        QCOMPARE(runToEnd(&gcode, true), completedParse);
        QByteArray bytes = fileBytes(cachePath());
        if (lastValue) {
            // Before the last layer's sum.
            QByteArray huge;
            QDataStream(&huge, QIODevice::WriteOnly) << 1e300;
            bytes.replace(bytes.size() - 12, 8, huge);
        } else {
            bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x04);
        }
        QVERIFY(writeFile(cachePath(), bytes));
        Receiver receiver(&gcode);
        QCOMPARE(runToEnd(&gcode, false), completedLoad);
        QVERIFY(sawMessage("The layer cache is damaged at layer"));
        QVERIFY(sawMessage("The layer cache is damaged; the G-code is parsed instead."));
        const QString counts = QString("count %1 33").arg(m_iEngineSegments);
        QCOMPARE(receiver.events.count(counts), 2);
        const QList<int> parsed = receiver.layerNumbers.mid(receiver.layerNumbers.size() - 33);
        QCOMPARE(parsed.first(), 1);
        QCOMPARE(parsed.last(), 33);
        if (fromCache >= 0)
            QCOMPARE(receiver.layerNumbers.size(), fromCache + 33);
    }

    // A cache far larger than its G-code is not kept; the preview parses.
    void oversizedCacheIsGivenUp()
    {
        // Each bare layer mark would take 16 bytes of cache for 8 of G-code.
        QVERIFY(writeFile(gcodePath(), QByteArray(";LAYER:\n").repeated(100000)));
        QVERIFY(writeFile(cachePath(), "an older cache"));
        CGCode gcode(&m_profile);
        QCOMPARE(runToEnd(&gcode, true), completedParse);
        QVERIFY(!QFile::exists(cachePath()));
        QVERIFY(sawMessage("The layer cache would be too large"));
        QCOMPARE(CGCode::cacheLimit(1000), quint64(2000 + (1 << 20)));
    }

    // A cache the disk does not take whole is not kept, nor its temporary file.
    void cacheTheDiskRefusesIsNotKept()
    {
        QByteArray expected;
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(LayerCache::write(&buffer, m_engineLayers));
        QVERIFY(writeFile(cachePath(), "an older cache"));
        CGCode gcode(&m_profile);
        // Files of this process may not grow past half the cache.
        rlimit old{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old;
        limited.rlim_cur = rlim_t(expected.size() / 2);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
        const QList<QVariant> done = runToEnd(&gcode, true);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previousSignal);
        QCOMPARE(done, completedParse);
        QVERIFY(sawMessage('"' + cachePath() + "\" could not be written"));
        QCOMPARE(QDir(m_tempDir.path()).entryList({"temp.bin*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    void stopWhileWaitingEndsAtOnce_data()
    {
        QTest::addColumn<bool>("forCount");
        QTest::newRow("waiting for the allocation") << true;
        QTest::newRow("waiting for a layer") << false;
    }

    void stopWhileWaitingEndsAtOnce()
    {
        QFETCH(bool, forCount);
        CGCode gcode(&m_profile);
        Receiver receiver(&gcode);
        receiver.answerCount = !forCount;
        receiver.answerLayers = false;
        QElapsedTimer timer;
        timer.start();
        QSignalSpy done(&gcode, &CGCode::RunDone);
        QSignalSpy counts(&gcode, &CGCode::SetPathCount);
        QSignalSpy layers(&gcode, &CGCode::SetGCodeLayer);
        gcode.startRun(false, 0);
        QVERIFY(waitForCount(forCount ? counts : layers, 1));
        gcode.stop();
        QVERIFY(waitForCount(done, 1));
        QCOMPARE(done.first(), stoppedLoad);
        QVERIFY(timer.elapsed() < 8000);
        QVERIFY(sawMessage("stop layer rendering"));
        QVERIFY(receiver.layerNumbers.size() <= 1);
    }

    void timeOuts()
    {
        CGCode gcode(&m_profile);
        gcode.setWaitTimes(50, 50);
        Receiver receiver(&gcode);
        receiver.answerCount = false;
        QCOMPARE(runToEnd(&gcode, false), stoppedLoad);
        QVERIFY(sawMessage("Wait time out (alloc memory)"));
        QVERIFY(receiver.layerNumbers.isEmpty());

        receiver.answerCount = true;
        receiver.answerLayers = false;
        QCOMPARE(runToEnd(&gcode, false), stoppedLoad);
        QVERIFY(sawMessage("Wait time out. Rendering layer i= 0 from: 33"));
        // The layer comes queued, maybe after the run's end.
        QVERIFY(QTest::qWaitFor([&] { return !receiver.layerNumbers.isEmpty(); }, 10000));
        QCOMPARE(receiver.layerNumbers, QList<int>{1});

        // A batch of lines not taken in time ends the feed the same way, and says so.
        QSignalSpy timedOut(&gcode, &CGCode::FeedTimedOut);
        gcode.setBatchLimits(1, 600000);
        receiver.store = QSharedPointer<LayerLineStore>::create();
        const LayerLineStore::Palette none{};
        QVERIFY(receiver.store->reserve(m_iEngineSegments, 33, none));
        clearMessages();
        QCOMPARE(runToEnd(&gcode, false), stoppedLoad);
        QVERIFY(sawMessage("Wait time out. Rendering layer i="));
        QCOMPARE(timedOut.count(), 1);
    }

    // A resume that comes after the layer's time ran out keeps the feed going.
    void lateResumeKeepsTheFeedGoing()
    {
        CGCode gcode(&m_profile);
        gcode.setWaitTimes(60000, 50);
        Receiver receiver(&gcode);
        receiver.onLayer = [&receiver](const GCodeLayer& layer) { receiver.answerLayers = layer.number != 3; };
        {
            QMutexLocker lock(&messagesMutex);
            messageHook = [&gcode](const QString& text) {
                if (text.startsWith("Wait time out. Rendering layer"))
                    gcode.resume();
            };
        }
        QCOMPARE(runToEnd(&gcode, false), completedLoad);
        QVERIFY(sawMessage("Wait time out. Rendering layer i= 2 from: 33"));
        QCOMPARE(receiver.layerNumbers.size(), 33);
        QMutexLocker lock(&messagesMutex);
        messageHook = nullptr;
    }

    // A stopped parse-and-cache run commits no cache and says it was stopped.
    void stoppedParseLeavesNoCache()
    {
        CGCode gcode(&m_profile);
        connect(
            &gcode, &CGCode::SetProgress, &gcode,
            [&gcode](int figure) {
                if (figure >= 30)
                    gcode.stop();
            },
            Qt::DirectConnection);
        QCOMPARE(runToEnd(&gcode, true, 33), (QList<QVariant>{true, false}));
        QVERIFY(!QFile::exists(cachePath()));
    }

    // Deleted while the parse and the cache's writing go on: both end at once
    // and nothing of the cache is left.
    void deletingMidParseLeavesNoCache()
    {
        QByteArray gcode;
        for (int layer = 0; layer < 400; ++layer) {
            gcode += ";LAYER:" + QByteArray::number(layer) + "\nG0 Z" + QByteArray::number(0.2 * (layer + 1)) + "\n";
            for (int i = 0; i < 500; ++i)
                gcode += "G1 X" + QByteArray::number(i % 50) + " Y" + QByteArray::number(i / 50) + " E1\n";
        }
        QVERIFY(writeFile(gcodePath(), gcode));
        auto* run = new CGCode(&m_profile);
        QSignalSpy progress(run, &CGCode::SetProgress);
        QSignalSpy done(run, &CGCode::RunDone);
        run->startRun(true, 400);
        QVERIFY(waitForCount(progress, 1));
        QVERIFY(deletedPromptly(run));
        QCOMPARE(done.value(0), (QList<QVariant>{true, false}));
        QCOMPARE(QDir(m_tempDir.path()).entryList({"temp.bin*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A start while a run goes waits for its end; the latest one counts, and
    // a stop drops it.
    void startsWaitForTheRunningRun()
    {
        CGCode gcode(&m_profile);
        Receiver receiver(&gcode);
        receiver.answerCount = false;
        QSignalSpy done(&gcode, &CGCode::RunDone);
        QSignalSpy announced(&gcode, &CGCode::SetPathCount);
        gcode.startRun(false, 0);
        QVERIFY(waitForCount(announced, 1));
        gcode.startRun(false, 0);
        gcode.startRun(true, 0);
        gcode.stop();
        QVERIFY(waitForCount(done, 1));
        QCOMPARE(done.takeFirst(), stoppedLoad);
        QVERIFY(!waitForCount(done, 1, 300));

        gcode.startRun(false, 0);
        QVERIFY(waitForCount(announced, 2));
        gcode.stop();
        gcode.startRun(true, 0);
        QVERIFY(waitForCount(done, 2, 10000));
        QCOMPARE(done.takeFirst(), stoppedLoad);
        QCOMPARE(done.takeFirst(), completedParse);
        QVERIFY(QFile::exists(cachePath()));
    }

    void deletingMidFeedReturnsPromptly()
    {
        auto* gcode = new CGCode(&m_profile);
        Receiver receiver(gcode);
        receiver.answerLayers = false;
        QSignalSpy layer(gcode, &CGCode::SetGCodeLayer);
        gcode->startRun(false, 0);
        QVERIFY(waitForCount(layer, 1));
        QVERIFY(deletedPromptly(gcode));
    }
};

QTEST_GUILESS_MAIN(TestCGCodeRuns)
#include "tst_cgcoderuns.moc"
