#pragma once

#include "view/LayerLineStore.h"
#include "view/StoreWarmer.h"
#include "view/gcode/GCodeLayer.h"
#include "view/gcode/GCodeLineReader.h"
#include "view/gcode/GCodeParser.h"
#include "view/gcode/LayerCache.h"
#include "view/gcode/ParallelParse.h"

#include <QElapsedTimer>
#include <QSharedPointer>
#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>

class CProfile;
class QFileDevice;
class QIODevice;
class QTextStream;

// Background thread of the layer preview. A parse-and-cache run parses the
// engine's "temp.gcode" into the layer cache "temp.bin"; a load-and-render
// run feeds the layers of the cache (or, without one, of the G-code) to the
// GUI thread: SetPathCount announces the counts and waits for resume().
// Given a line store by then, the feed writes the layers' lines into it and
// hands them over in batches (SetLineLayers), a batch at most a vertex
// budget or a time slice; otherwise each layer goes over on its own
// (SetGCodeLayer). Each hand-over waits for resume() before the feed goes on.
//
// A parse-and-cache run may feed the line view as well, while it parses:
// SetLineBound announces room for the most segments the G-code can hold and
// the layers expected, and waits for resume(). Given a store by then, the
// run writes each parsed layer's lines into it and hands them over in
// batches without waiting, a batch only once the last one was taken. The
// last layer goes only after the whole G-code was parsed: when the layers
// did not match the announcement, the view is left short, for a feed after
// the run. A run whose view took every layer reports the feed's end too:
// RunDone(false, true) follows its own RunDone.
class CGCode : public QThread
{
    Q_OBJECT

public:
    explicit CGCode(CProfile* profile, QObject* parent = nullptr);
    // Stops a running run, wakes its feed and waits for the thread to end.
    ~CGCode() override;

    // Larger G-code files are read line by line instead of whole.
    static constexpr qint64 wholeFileLimit = 100 * 1024 * 1024;
    static bool readsWholeFile(qint64 size) { return size <= wholeFileLimit; }
    // The most bytes the layer cache of a G-code of the given size may take;
    // a larger one is not kept.
    static quint64 cacheLimit(qint64 gcodeBytes);
    // The most extrusion segments a G-code of the given size can hold: each
    // comes from a move line with an extrusion, "G1 E1" and a line break at
    // the least.
    static qint64 segmentBound(qint64 gcodeBytes);

    // GUI thread: starts a run with the profile's parser settings as they are
    // now. While a run is going, the latest request waits for its end. With
    // feedLines, a parse-and-cache run feeds the line view too, expecting
    // progressMaximum layers.
    void startRun(bool bParseAndCache, int progressMaximum, bool feedLines = false);
    // From any thread: the running run ends at its next check (a waiting
    // feed is woken) and a run waiting to start is dropped.
    void stop();
    // GUI thread: the same for load-and-render runs only; a parse-and-cache
    // run ends its line feed and goes on.
    void stopRendering();
    // GUI thread: the layer handed over (or the counts) are taken; the feed
    // goes on.
    void resume();

    // GUI thread, while the engine writes the G-code: the line store's pages
    // are filled ahead from its output. Stopping with keep leaves them for
    // the next store; without, they are freed.
    void startWarming();
    void stopWarming(bool keep);

    // Denominator of the progress figures.
    void setProgressMaximum(int maximum);
    // Time the feed waits for the views to allocate and to take a layer.
    void setWaitTimes(int allocationMs, int layerMs);
    // GUI thread, between SetPathCount and its resume(): the feed writes its
    // layers' lines into the store instead of handing over the layers.
    void setLineStore(const QSharedPointer<LayerLineStore>& store);
    // The most vertices and the longest time a batch of lines gathers.
    void setBatchLimits(int vertices, int ms);
    // The threads and the block size of the parse of a G-code file.
    void setParseThreads(int threads, qint64 blockBytes = ParallelParse::defaultBlockBytes);

    // Replaces the layer list with the layers of the G-code. With a device it
    // reads the device as split lines; without one it reads the stream's
    // device, from its current position, as the stream's lines. False when
    // the stop flag ended the run (the list keeps what was appended so far).
    bool parseGCode(QTextStream* stream, QIODevice* device);

    // Writes the layer list to the cache file, replacing it whole.
    bool writeCache();
    // Replaces the layer list with the cache held by the device; a damaged
    // cache is rejected and leaves the list empty.
    bool readCache(QIODevice* device);

    const QVector<GCodeLayer>& layers() const { return m_layers; }
    QString gcodePath() const { return m_sGCodePath; }
    QString cachePath() const { return m_sCachePath; }

signals:
    void SetStatusMessage(QString mes);
    void SetProgress(int progress);
    void SetGCodeLayer(QSharedPointer<GCodeLayer> pLayer);
    // Further layers written into the store, each by the vertices written after it.
    void SetLineLayers(QSharedPointer<LayerLineStore> store, QVector<int> layerEnds);
    void SetPathCount(int iPathCount, int iLayerCount);
    // A parse-and-cache run that feeds the line view: room for at most
    // iSegmentBound segments in iLayerCount layers.
    void SetLineBound(int iSegmentBound, int iLayerCount);
    // The GUI thread did not take a hand-over in time: the feed ends stopped.
    void FeedTimedOut();
    // The end of a run; bCompleted is false when it was stopped.
    void RunDone(bool bParseAndCache, bool bCompleted);

protected:
    void run() override;
    // Does a run as the thread would, in the calling thread; for callers that
    // drive the runs themselves, while no run is going.
    void runInCallingThread(bool bParseAndCache, int progressMaximum);

private:
    void launchPending();
    void setUpRun(bool bParseAndCache, int progressMaximum, bool feedLines, const GCodeParser::Settings& settings);
    void halt();
    void parseAndCache();
    void loadAndRender();
    void parseAndRender(QIODevice* file);
    // Feeds the cache's layers; false when damage is found, so that the
    // G-code is parsed instead.
    bool loadCache(QFileDevice* file, const LayerCache::Index& index);

    // The line feed of a parse-and-cache run: announces the room and waits
    // for the view (false without a store); writes a parsed layer's lines;
    // hands over the last batch once the parse is done and waits for the
    // view to take it.
    bool startLineFeed(qint64 gcodeBytes);
    void feedLines(const GCodeLayer& layer);
    bool finishLineFeed();
    // Hands over the lines gathered when the batch is full and the view has
    // taken the one before.
    void offerLines();
    void postLines();
    void dropLineFeed();
    bool lineFeedStopped() const { return m_bStop || m_bStopLines; }

    // The one parsing routine: hands each layer to the sink. With report on,
    // it shows its status and layer progress. False when stopped.
    bool parseLayers(QIODevice* device, bool wholeFile, bool report, GCodeParser::LayerSink sink);
    // The same for a file, parsed on several threads.
    bool parseFile(QFileDevice* file, GCodeLineReader::Mode mode, bool report, const GCodeParser::LayerSink& sink);
    void reportLayerProgress(int layer);

    // The feed: announces the counts and waits for the views (false when
    // the feed ends there); then hands over one layer at a time (false once
    // the feed has ended stopped).
    bool renderLayers(qint64 segmentCount, int layerCount);
    // linesEnd: where the store's lines of the layer end, when they are
    // written already.
    bool handOver(GCodeLayer&& layer, int linesEnd = -1);
    // The gathered lines make a batch: enough vertices, or its time is up.
    bool batchDue() const;
    // Emits the hand-over signal and waits for resume(); false once the feed
    // has ended stopped.
    template <typename Signal>
    bool exchange(int layer, Signal emitSignal);
    bool endStopped();
    // Clears the go flag; done before each signal the feed waits for.
    void clearGo();
    // Waits for the go flag or a stop flag; true when the go flag is set.
    bool waitForGo(int ms);

    QString m_sGCodePath;
    QString m_sCachePath;
    CProfile* m_pProfile;
    QVector<GCodeLayer> m_layers;
    GCodeParser::Settings m_parserSettings;
    std::atomic<bool> m_bStop{false};
    // Ends a parse-and-cache run's line feed only.
    std::atomic<bool> m_bStopLines{false};
    std::atomic<int> m_iProgressMaximum{0};
    // Guarded by the feed mutex.
    bool m_bGo = false;
    int m_iAllocationWaitMs = 60000;
    int m_iLayerWaitMs = 10000;
    QSharedPointer<LayerLineStore> m_lineStore;
    int m_iBatchVertices = 1 << 17;
    int m_iBatchMs = 50;
    int m_iParseThreads = ParallelParse::defaultThreads();
    qint64 m_iParseBlockBytes = ParallelParse::defaultBlockBytes;

    // Run control, on the GUI thread.
    bool m_bParseAndCache = false;
    bool m_bFeedLines = false;
    bool m_bBusy = false;
    std::atomic<bool> m_bPending{false};
    bool m_bPendingParseAndCache = false;
    bool m_bPendingFeedLines = false;
    int m_iPendingMaximum = 0;
    GCodeParser::Settings m_pendingSettings;

    // The running run.
    bool m_bStoppedRun = false;
    int m_iFeedLayerCount = 0;
    int m_iFeedIndex = 0;
    int m_iLastProgress = 0;
    // The lines of the running feed: the store and the batch in hand.
    QSharedPointer<LayerLineStore> m_feedStore;
    QVector<int> m_batchEnds;
    int m_iBatchStart = 0;
    QElapsedTimer m_batchTimer;
    // A parse-and-cache run's line feed: where its lines end, whether a
    // batch is out with the view, and whether every layer fitted.
    int m_iLinesEnd = 0;
    bool m_bBatchOut = false;
    bool m_bLinesFed = false;

    StoreWarmer m_storeWarmer;
};

Q_DECLARE_METATYPE(QSharedPointer<GCodeLayer>)
Q_DECLARE_METATYPE(QSharedPointer<LayerLineStore>)
