/*
 * Parses temp.gcode into layers, caches them in temp.bin and feeds them to the view, on a thread
 * of its own. startRun() records a request, which starts once no other run is busy and goes
 * through parseAndCache() or loadAndRender(). Feeding is a handshake: the run clears m_bGo, emits
 * a signal and later waits for resume() to set it. m_bStop ends the whole run, m_bStopLines just
 * the line feed that accompanies a parse. RunDone closes a run, and a second one follows a parse
 * that also fed its lines to the end.
 */
#include "view/CGCode.h"

#include "app/CGlobalSettings.h"
#include "profiles/CProfile.h"
#include "view/gcode/GCodeLineReader.h"
#include "view/gcode/LayerCache.h"
#include "view/gcode/LayerCacheThreads.h"
#include "view/gcode/ParallelParse.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QTemporaryFile>
#include <QTextStream>
#include <QWaitCondition>

#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

namespace {
// The feed's handshake, shared by every preview thread of the process.
QMutex feedMutex;
// Woken by halt(), resume() and stopRendering(). A wake-up may be meant for another preview
// thread, so waitForGo() checks its own object's flags in a loop.
QWaitCondition feedCondition;

// Copies the values out of the profile, so a run keeps the settings of the moment it was asked
// for, even if it has to wait before it starts.
GCodeParser::Settings parserSettings(CProfile* profile)
{
    const preferenceSettings& preferences = profile->m_PreferenceSettings;
    GCodeParser::Settings settings;
    settings.layerHeight = profile->getLayerHeight(0);
    // The engine centres the models at exactly half the plate.
    settings.halfWidth = float(preferences.MachineWidth) * 0.5f;
    settings.halfDepth = float(preferences.MachineDepth) * 0.5f;
    for (int tool = 0; tool < 3; ++tool) {
        settings.toolOffsetX[tool] = preferences.ExtruderOffset_X[tool];
        settings.toolOffsetY[tool] = preferences.ExtruderOffset_Y[tool];
    }
    return settings;
}

// Puts a written cache in place whole, renaming its temporary file over the
// cache. The cache lives only as long as this run's files: unlike
// QSaveFile's commit, nothing waits for the disk to take it.
bool commitCache(QTemporaryFile& file, bool written, const QString& cachePath)
{
    if (!written || !file.flush())
        return false;
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(cachePath).constData()) != 0)
        return false;
    // Switched off only after the rename, so that a failed one still has its temporary file
    // deleted.
    file.setAutoRemove(false);
    return true;
}

// Segments the layer views take for a layer.
qint64 segmentsOf(const GCodeLayer& layer)
{
    // A drawn path of n points has n - 1 segments: paths of 5 points and 1 point give 4 + 0. An
    // empty path is left out because it would count as -1.
    qint64 segments = 0;
    for (const GCodePath& path : layer.paths)
        if (path.isDrawn() && !path.points.isEmpty())
            segments += path.points.size() - 1;
    return segments;
}
} // namespace

CGCode::CGCode(CProfile* profile, QObject* parent)
    : QThread(parent),
      m_sGCodePath(CGlobalSettings::tempDir + "/temp.gcode"),
      m_sCachePath(CGlobalSettings::tempDir + "/temp.bin"),
      m_pProfile(profile),
      m_parserSettings(parserSettings(profile)),
      m_storeWarmer(m_sGCodePath)
{
    // The signals carry these types from the run's thread to receivers on others, and a queued
    // connection can copy only registered types.
    qRegisterMetaType<QSharedPointer<GCodeLayer>>();
    qRegisterMetaType<QSharedPointer<LayerLineStore>>();
    qRegisterMetaType<QVector<int>>();
    // With this as the context, the lambda runs on the thread the object lives in, not on the one
    // that ends. A request that had to wait is started from here.
    connect(this, &QThread::finished, this, [this] {
        m_bBusy = false;
        launchPending();
    });
}

CGCode::~CGCode()
{
    // The thread uses the members, so it has to end before they are destroyed.
    stop();
    wait();
}

void CGCode::startRun(bool bParseAndCache, int progressMaximum, bool feedLines)
{
    // There is room for one waiting request: a new one made during a run replaces it. The run
    // under way is not stopped by it.
    m_bPending = true;
    m_bPendingParseAndCache = bParseAndCache;
    m_bPendingFeedLines = bParseAndCache && feedLines;
    m_iPendingMaximum = progressMaximum;
    m_pendingSettings = parserSettings(m_pProfile);
    launchPending();
}

void CGCode::launchPending()
{
    if (m_bBusy || !m_bPending)
        return;
    // The thread has ended: wait() returns at once and makes start() sure.
    wait();
    m_bPending = false;
    m_bBusy = true;
    setUpRun(m_bPendingParseAndCache, m_iPendingMaximum, m_bPendingFeedLines, m_pendingSettings);
    start(QThread::InheritPriority);
}

void CGCode::runInCallingThread(bool bParseAndCache, int progressMaximum)
{
    // Passes by the waiting request and m_bBusy, and returns when the run is over. A parse made
    // this way feeds no lines.
    setUpRun(bParseAndCache, progressMaximum, false, parserSettings(m_pProfile));
    run();
}

void CGCode::setUpRun(bool bParseAndCache, int progressMaximum, bool feedLines, const GCodeParser::Settings& settings)
{
    m_bParseAndCache = bParseAndCache;
    m_bFeedLines = feedLines;
    m_bStopLines = false;
    m_iProgressMaximum = progressMaximum;
    m_parserSettings = settings;
    // Cleared here rather than in run(): a stop between start() and the
    // thread's first step is kept.
    m_bStop = false;
}

void CGCode::stop()
{
    // Dropped before the halt, or the end of this run would start the waiting request.
    m_bPending = false;
    halt();
}

void CGCode::stopRendering()
{
    // A waiting render is dropped, while a waiting parse is kept without its line feed. In the
    // same way a running render is halted below, but a running parse loses just its feed and goes
    // on to write the cache.
    if (!m_bPendingParseAndCache)
        m_bPending = false;
    m_bPendingFeedLines = false;
    if (m_bBusy && !m_bParseAndCache) {
        halt();
    } else if (m_bBusy && m_bFeedLines) {
        QMutexLocker lock(&feedMutex);
        m_bStopLines = true;
        feedCondition.wakeAll();
    }
}

void CGCode::halt()
{
    // The flag is set under the mutex so that it cannot slip in between the check in waitForGo()
    // and its wait, where the wake-up would be lost.
    QMutexLocker lock(&feedMutex);
    m_bStop = true;
    feedCondition.wakeAll();
}

void CGCode::resume()
{
    QMutexLocker lock(&feedMutex);
    // Stays set until the next clearGo(), so an answer that comes before the run has begun to wait
    // still counts.
    m_bGo = true;
    feedCondition.wakeAll();
}

void CGCode::startWarming()
{
    m_storeWarmer.start();
}

void CGCode::stopWarming(bool keep)
{
    m_storeWarmer.stop(keep);
}

void CGCode::setProgressMaximum(int maximum)
{
    m_iProgressMaximum = maximum;
}

void CGCode::setWaitTimes(int allocationMs, int layerMs)
{
    m_iAllocationWaitMs = allocationMs;
    m_iLayerWaitMs = layerMs;
}

void CGCode::setLineStore(const QSharedPointer<LayerLineStore>& store)
{
    // Has to be called before resume(): the run takes the store as soon as its wait ends. It moves
    // the pointer out, so a later feed needs a store set anew.
    QMutexLocker lock(&feedMutex);
    m_lineStore = store;
}

void CGCode::setBatchLimits(int vertices, int ms)
{
    m_iBatchVertices = vertices;
    m_iBatchMs = ms;
}

void CGCode::setParseThreads(int threads, qint64 blockBytes)
{
    m_iParseThreads = threads;
    m_iParseBlockBytes = blockBytes;
}

void CGCode::run()
{
    m_bStoppedRun = false;
    m_bLinesFed = false;
    if (m_bParseAndCache)
        parseAndCache();
    else
        loadAndRender();
    // Let go before RunDone is emitted, so that m_feedStore no longer holds the store when
    // receivers hear of the end.
    m_feedStore.reset();
    emit RunDone(m_bParseAndCache, !m_bStoppedRun);
    // A parse that fed its lines to the end has done the work of a render run as well, and is
    // reported as one.
    if (m_bLinesFed && !m_bStoppedRun)
        emit RunDone(false, true);
}

void CGCode::parseAndCache()
{
    QFile file(m_sGCodePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << m_sGCodePath << "doesn't exist";
        m_bStoppedRun = true; // nothing parsed is no completed run
        return;
    }
    const bool wholeFile = readsWholeFile(file.size());
    qDebug() << (wholeFile ? "parsing gcode file" : "a huge gcode file, it will be parsed by parts");

    // Each layer goes to the cache as it completes, written on a thread of
    // its own while the parse goes on; the cache is committed only when the
    // whole G-code was parsed. A cache far larger than its G-code is given
    // up: the preview then parses the G-code.
    QFile::remove(m_sCachePath);
    // Made beside the cache, since a rename works only within one file system.
    QTemporaryFile cache(m_sCachePath + ".XXXXXX");
    if (!cache.open())
        qDebug() << m_sCachePath << "could not be opened";
    std::optional<LayerCache::WriterThread> writer;
    if (cache.isOpen())
        writer.emplace(&cache, cacheLimit(file.size()), m_bStop);
    bool caching = writer.has_value();
    const auto tooLarge = [] { qDebug() << "The layer cache would be too large; the preview parses the G-code."; };
    const bool feeding = m_bFeedLines && startLineFeed(file.size());
    const bool parsed = parseLayers(&file, wholeFile, true, [&](GCodeLayer&& layer) {
        if (feeding)
            feedLines(layer);
        // Comes after feedLines(), because the layer is given away here. Once the writer refuses a
        // layer no more are offered, but the parse and the line feed go on.
        if (caching && !writer->add(std::move(layer))) {
            caching = false;
            if (writer->overLimit())
                tooLarge();
        }
    });
    // Every layer is shown before the last ones are cached.
    m_bLinesFed = parsed && feeding && finishLineFeed();
    if (!parsed || !caching)
        return;
    const bool written = writer->finish();
    if (m_bStop) {
        m_bStoppedRun = true; // the stop came while the last layers were written
        return;
    }
    if (writer->overLimit())
        tooLarge();
    else if (!commitCache(cache, written, m_sCachePath))
        qDebug() << m_sCachePath << "could not be written";
}

quint64 CGCode::cacheLimit(qint64 gcodeBytes)
{
    // Twice the G-code plus 1 MiB, so a file of 10 MiB may have a cache of 21 MiB. The fixed part
    // gives very small files some room.
    return 2 * quint64(qMax<qint64>(gcodeBytes, 0)) + (1 << 20);
}

qint64 CGCode::segmentBound(qint64 gcodeBytes)
{
    constexpr qint64 shortestExtrusionLine = 6;
    // Reckons at least 6 bytes, line end included, for a line that gives a segment. The + 1 makes
    // up for a last line without its line end: 11 bytes can hold two such lines, and (11 + 1) / 6
    // is 2.
    return (qMax<qint64>(gcodeBytes, 0) + 1) / shortestExtrusionLine;
}

bool CGCode::startLineFeed(qint64 gcodeBytes)
{
    // The progress maximum doubles as the number of layers to expect. Without it the last layer
    // could not be told, so no lines are fed.
    const int layerCount = m_iProgressMaximum;
    if (layerCount <= 0)
        return false;
    m_iFeedLayerCount = layerCount;
    m_iFeedIndex = 0;
    m_batchEnds.clear();
    m_feedStore.reset();
    // The old store and the old go-ahead are cleared before the signal goes out; otherwise an
    // earlier answer could pass for the answer to this one.
    setLineStore(nullptr);
    clearGo();
    // The store holds at most half an int of vertices.
    const qint64 mostSegments = std::numeric_limits<int>::max() / 2;
    emit SetLineBound(int(qMin(segmentBound(gcodeBytes), mostSegments)), layerCount);
    // A view that does not answer in time gets no lines; the cache goes on.
    const bool answered = waitForGo(m_iAllocationWaitMs);
    {
        QMutexLocker lock(&feedMutex);
        m_feedStore = std::move(m_lineStore);
    }
    if (!answered || !m_feedStore || lineFeedStopped()) {
        m_feedStore.reset();
        return false;
    }
    // Both are counted in vertices: m_iLinesEnd is where the next layer is written, m_iBatchStart
    // where the batch being gathered begins.
    m_iLinesEnd = m_feedStore->written();
    m_iBatchStart = m_iLinesEnd;
    m_bBatchOut = false;
    m_batchTimer.start();
    return true;
}

void CGCode::feedLines(const GCodeLayer& layer)
{
    // After dropLineFeed() the store is gone, so the remaining layers pass by here and still reach
    // the cache.
    if (!m_feedStore)
        return;
    // More layers than announced, or more lines than room: the view is fed
    // again after the run.
    if (lineFeedStopped() || m_iFeedIndex >= m_iFeedLayerCount
        || m_iLinesEnd + 2 * segmentsOf(layer) > m_feedStore->capacity()) {
        dropLineFeed();
        return;
    }
    // The lines are put in place now, but counted as written only when postLines() calls
    // setWritten().
    m_iLinesEnd = m_feedStore->writeAt(layer, m_iLinesEnd);
    // The last layer is held back until the parse is done.
    if (++m_iFeedIndex < m_iFeedLayerCount) {
        m_batchEnds.append(m_iLinesEnd);
        offerLines();
    }
}

void CGCode::offerLines()
{
    // Does not wait, unlike exchange(): while the last batch is unanswered, layers gather in
    // m_batchEnds and go out with a later one. A slow view therefore does not hold up the parse.
    if (m_batchEnds.isEmpty() || !batchDue())
        return;
    {
        QMutexLocker lock(&feedMutex);
        if (m_bBatchOut && !m_bGo)
            return;
    }
    postLines();
}

void CGCode::postLines()
{
    m_iBatchStart = m_batchEnds.last();
    // The count is raised before the signal, so the receiver finds the batch's lines counted. The
    // go-ahead is cleared before it too, or a quick resume() would be wiped out.
    m_feedStore->setWritten(m_iBatchStart);
    clearGo();
    m_bBatchOut = true;
    emit SetLineLayers(m_feedStore, std::exchange(m_batchEnds, {}));
    m_batchTimer.restart();
}

bool CGCode::finishLineFeed()
{
    bool taken = false;
    // Goes on only if exactly the announced number of layers came. It waits for the batch still
    // out, then sends the rest with the held-back last layer and waits again. A stop or a time-out
    // at either wait gives false, and the lines do not count as fed.
    if (m_feedStore && m_iFeedIndex == m_iFeedLayerCount && !(m_bBatchOut && !waitForGo(m_iLayerWaitMs))
        && !lineFeedStopped()) {
        m_batchEnds.append(m_iLinesEnd);
        postLines();
        taken = waitForGo(m_iLayerWaitMs) && !lineFeedStopped();
    }
    dropLineFeed();
    return taken;
}

void CGCode::dropLineFeed()
{
    m_feedStore.reset();
    m_batchEnds.clear();
}

void CGCode::loadAndRender()
{
    if (QFile::exists(m_sCachePath)) {
        QFile cache(m_sCachePath);
        if (!cache.open(QIODevice::ReadOnly)) {
            qDebug() << m_sCachePath << "doesn't exist";
            return;
        }
        qint64 segments = 0;
        int layerCount = 0;
        LayerCache::Index index;
        if (LayerCache::count(&cache, &segments, &layerCount, &index)) {
            // Returns if the seek fails, if renderLayers() finds nothing to feed or is stopped, or
            // once loadCache() has dealt with the layers. Damage found in the cache goes on to the
            // G-code, where the feed starts over with new totals.
            if (!cache.seek(0) || !renderLayers(segments, layerCount) || loadCache(&cache, index))
                return;
        }
        qDebug() << "The layer cache is damaged; the G-code is parsed instead.";
    }
    QFile file(m_sGCodePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << m_sGCodePath << "doesn't exist";
        return;
    }
    parseAndRender(&file);
}

void CGCode::parseAndRender(QIODevice* file)
{
    const bool wholeFile = readsWholeFile(file->size());
    // A counting pass, then the feed's.
    qint64 segments = 0;
    int layerCount = 0;
    const bool counted = parseLayers(file, wholeFile, true, [&](GCodeLayer&& layer) {
        segments += segmentsOf(layer);
        ++layerCount;
    });
    if (!counted || !renderLayers(segments, layerCount))
        return;
    // The counting pass left the file at its end. A failed seek ends the feed like a stop.
    if (!file->seek(0)) {
        endStopped();
        return;
    }
    // This pass does not report, since handOver() sends the progress itself. The result of
    // handOver() is not needed: when it fails it has set m_bStop, which ends the parse.
    if (parseLayers(file, wholeFile, false, [this](GCodeLayer&& layer) { handOver(std::move(layer)); }))
        m_bStop = true;
}

bool CGCode::loadCache(QFileDevice* file, const LayerCache::Index& index)
{
    // Read and checked ahead on threads of their own, which also write each
    // layer's lines into the store at its place, worked out from the
    // counted segments; the feed hands them over in order.
    std::vector<int> lineEnds;
    LayerCache::ReaderThread::Prepare writeLines;
    if (m_feedStore) {
        qint64 end = m_feedStore->written();
        // lineEnds[i] is where layer i begins and lineEnds[i + 1] where it ends, at two vertices a
        // segment. From 0, layers of 3 and 5 segments give 0, 6 and 16. No end goes beyond the
        // store's capacity.
        lineEnds.push_back(int(end));
        for (const qint64 segments : index.segments) {
            end = qMin<qint64>(end + 2 * segments, m_feedStore->capacity());
            lineEnds.push_back(int(end));
        }
        // Holds a reference to lineEnds, which is therefore filled before the reader starts and
        // declared before it, so that it outlives the reader.
        writeLines = [store = m_feedStore.data(), &lineEnds](int i, const GCodeLayer& layer) {
            store->writeAt(layer, lineEnds[size_t(i)]);
        };
    }
    LayerCache::ReaderThread reader(file, index.recordBounds, writeLines);
    int layerCount = 0;
    if (!reader.begin(&layerCount))
        return false;
    for (int i = 0; i < layerCount; ++i) {
        GCodeLayer layer;
        if (!reader.next(&layer)) {
            qDebug() << "The layer cache is damaged at layer" << i;
            return false;
        }
        // A stopped feed gives true as well: false is kept for a damaged cache, and would make the
        // caller start again from the G-code.
        if (!handOver(std::move(layer), m_feedStore ? lineEnds[size_t(i) + 1] : -1))
            return true;
    }
    m_bStop = true;
    return true;
}

// Gathers the layers in m_layers, the list that writeCache() stores and readCache() fills, instead
// of feeding a view. A given device is preferred to the stream's and is read in whole-file mode.
bool CGCode::parseGCode(QTextStream* stream, QIODevice* device)
{
    m_layers.clear();
    QIODevice* source = device ? device : (stream ? stream->device() : nullptr);
    return parseLayers(source, device != nullptr, true,
                       [this](GCodeLayer&& layer) { m_layers.append(std::move(layer)); });
}

// An open file that can be read by position goes to parseFile(); anything else is parsed line by
// line here. Either way true means that the parse reached the end without a stop.
bool CGCode::parseLayers(QIODevice* device, bool wholeFile, bool report, GCodeParser::LayerSink sink)
{
    if (report)
        emit SetStatusMessage(tr("Preparing layers for rendering..."));
    const GCodeLineReader::Mode mode = wholeFile ? GCodeLineReader::Mode::SplitLines : GCodeLineReader::Mode::TextLines;
    // Read past QIODevice, which would strip "\r" in text mode.
    if (auto* file = qobject_cast<QFileDevice*>(device);
        file && file->handle() >= 0 && !file->isSequential() && !(file->openMode() & QIODevice::Text))
        return parseFile(file, mode, report, sink);

    GCodeParser parser(m_parserSettings);
    parser.setLayerSink(std::move(sink));
    GCodeLineReader reader(device, mode);
    std::string_view line;
    while (reader.next(&line)) {
        if (m_bStop.load(std::memory_order_relaxed)) {
            qDebug() << "The parser is stopped from outside.";
            qDebug() << "stop gcode parsing";
            m_bStoppedRun = true;
            return false;
        }
        if (parser.parseLine(line) && report)
            reportLayerProgress(parser.layerCounter() - 1);
    }
    parser.finish();
    // A stop during the last lines or in finish() is seen by no further turn of the loop, so it is
    // checked once more.
    if (m_bStop) {
        m_bStoppedRun = true;
        return false;
    }
    if (report && m_iProgressMaximum != 0)
        emit SetProgress(100);
    return true;
}

bool CGCode::parseFile(QFileDevice* file, GCodeLineReader::Mode mode, bool report, const GCodeParser::LayerSink& sink)
{
    // Each layer's progress is reported once the next one has come, as the
    // serial parse reports it at the next layer change; a stop set there
    // keeps the next layer back.
    ParallelParse parse(m_parserSettings, mode, m_iParseThreads, m_iParseBlockBytes);
    const qint64 to = file->size();
    const ParallelParse::Result result = parse.run(file->handle(), file->pos(), to, m_bStop, [&](GCodeLayer&& layer) {
        if (report)
            reportLayerProgress(layer.number - 1);
        if (!m_bStop)
            sink(std::move(layer));
    });
    // The parse read through the handle from a given position, so the device is moved to the end
    // here, where reading through it would have left it.
    file->seek(to);
    if (parse.reparsedChunks() > 0)
        qDebug() << parse.reparsedChunks() << "parts of the G-code were parsed again in order";
    if (result == ParallelParse::Result::ReadFailed)
        qDebug() << file->fileName() << "could not be read";
    if (result != ParallelParse::Result::Done || m_bStop) {
        if (result == ParallelParse::Result::Stopped)
            qDebug() << "The parser is stopped from outside.";
        m_bStoppedRun = true;
        return false;
    }
    qDebug() << parse.layerCounter() << "layers were added to list";
    if (report && m_iProgressMaximum != 0)
        emit SetProgress(100);
    return true;
}

void CGCode::reportLayerProgress(int layer)
{
    // Read once, so that setProgressMaximum() cannot change it between the test for zero and the
    // division.
    const int maximum = m_iProgressMaximum;
    if (layer != 0 && maximum != 0 && !m_bStop)
        emit SetProgress(int(qint64(layer) * 100 / maximum));
}

bool CGCode::renderLayers(qint64 segmentCount, int layerCount)
{
    // Opens a feed: announces the totals, waits until the view has made room and takes over its
    // store. False means that no layers follow, be it for a stop, a time-out or an empty list.
    m_iFeedLayerCount = layerCount;
    m_iFeedIndex = 0;
    m_iLastProgress = 0;
    m_batchEnds.clear();
    m_feedStore.reset();
    setLineStore(nullptr);
    emit SetStatusMessage(tr("Rendering layers..."));
    clearGo();
    emit SetPathCount(int(qMin<qint64>(segmentCount, std::numeric_limits<int>::max())), layerCount);
    if (m_bStop)
        return endStopped();
    if (!waitForGo(m_iAllocationWaitMs) && !m_bStop) {
        qDebug() << "Wait time out (alloc memory)";
        m_bStop = true;
    }
    if (m_bStop)
        return endStopped();
    {
        QMutexLocker lock(&feedMutex);
        m_feedStore = std::move(m_lineStore);
    }
    // The view may answer without a store; handOver() then sends whole layers one by one.
    m_iBatchStart = m_feedStore ? m_feedStore->written() : 0;
    m_batchTimer.start();
    // An empty list ends here, as every finished feed does: stop flag set.
    m_bStop = layerCount == 0;
    return layerCount > 0;
}

bool CGCode::handOver(GCodeLayer&& layer, int linesEnd)
{
    if (m_bStop)
        return endStopped();
    const int i = m_iFeedIndex++;
    const int maximum = m_iProgressMaximum;
    if (maximum != 0) {
        const int p = int(qint64(i) * 100 / maximum);
        if (p != m_iLastProgress) {
            m_iLastProgress = p;
            emit SetProgress(p);
        }
    }
    if (!m_feedStore)
        return exchange(i, [&] { emit SetGCodeLayer(QSharedPointer<GCodeLayer>::create(std::move(layer))); });
    // An end given by loadCache() means that the reader's threads have written the lines already,
    // so just the count moves on. Otherwise the layer is appended here.
    m_batchEnds.append(linesEnd >= 0 ? m_feedStore->setWritten(linesEnd) : m_feedStore->append(layer));
    const bool last = m_iFeedIndex >= m_iFeedLayerCount;
    // Layers gather until the batch is large or old enough. The last one goes out at once, as no
    // later layer would take it along.
    if (!last && !batchDue())
        return true;
    m_iBatchStart = m_batchEnds.last();
    const QVector<int> ends = std::exchange(m_batchEnds, {});
    const bool going = exchange(i, [&] { emit SetLineLayers(m_feedStore, ends); });
    m_batchTimer.restart();
    return going;
}

bool CGCode::batchDue() const
{
    // Either limit is enough, vertices or time since the last batch. last() needs an entry, so
    // offerLines() tests for an empty list first and handOver() appends before it asks.
    return m_batchEnds.last() - m_iBatchStart >= m_iBatchVertices || m_batchTimer.elapsed() >= m_iBatchMs;
}

template <typename Signal>
bool CGCode::exchange(int layer, Signal emitSignal)
{
    // Cleared before the signal, since the answer may come before the wait has begun.
    clearGo();
    emitSignal();
    if (!waitForGo(m_iLayerWaitMs) && !m_bStop) {
        qDebug() << "Wait time out. Rendering layer i=" << layer << "from:" << m_iFeedLayerCount;
        // A resume that came after the time ran out keeps the feed going.
        bool late;
        {
            QMutexLocker lock(&feedMutex);
            late = !m_bGo;
            if (late)
                m_bStop = true;
        }
        // Emitted after the lock is released: a receiver called directly may call resume() or
        // stop(), which take the same mutex. The check of m_bGo and the stop share one lock, so a
        // resume() either comes in time or finds the feed ended.
        if (late)
            emit FeedTimedOut();
    }
    if (m_bStop)
        return endStopped();
    return true;
}

bool CGCode::endStopped()
{
    qDebug() << "stop layer rendering";
    // Set here too because not every caller comes from a stop request; a failed seek in
    // parseAndRender() is one that does not.
    m_bStop = true;
    m_bStoppedRun = true;
    return false;
}

void CGCode::clearGo()
{
    QMutexLocker lock(&feedMutex);
    m_bGo = false;
}

bool CGCode::waitForGo(int ms)
{
    QMutexLocker lock(&feedMutex);
    // One deadline spans the whole loop, so wake-ups meant for other threads do not lengthen the
    // wait. The result tells of the go-ahead alone and can be true although a stop has come as
    // well, so callers check for that themselves.
    QDeadlineTimer deadline(ms);
    while (!m_bGo && !m_bStop && !m_bStopLines)
        if (!feedCondition.wait(&feedMutex, deadline))
            break;
    return m_bGo;
}

bool CGCode::writeCache()
{
    QTemporaryFile file(m_sCachePath + ".XXXXXX");
    if (!file.open()) {
        qDebug() << m_sCachePath << "could not be opened";
        return false;
    }
    // A failed write is not renamed, so a cache already there stays as it is.
    if (!commitCache(file, LayerCache::write(&file, m_layers), m_sCachePath)) {
        qDebug() << m_sCachePath << "could not be written";
        return false;
    }
    return true;
}

bool CGCode::readCache(QIODevice* device)
{
    if (LayerCache::read(device, &m_layers))
        return true;
    qDebug() << "The layer cache is damaged and was not read.";
    return false;
}
