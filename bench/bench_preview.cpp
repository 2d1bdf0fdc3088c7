// Layer preview of a huge engine G-code, as a user waits for it after a
// slice: from the engine's end (the launcher's pass over the output, the
// parse-and-cache run, the feed into the workspace's line view) until every
// layer is drawn, and on until the frames after the feed show every line in
// full detail, with the layer animation off and on. Each run is alternated
// with GNU "wc -l" of the same file, run as a process, and reported as a
// ratio to it, with the GUI thread's longest block over
// all of it and the memory the preview takes against the G-code's size. Run
// under Xvfb by scripts/bench.sh. The input, about 20 million lines in 1,400
// layers, lives in a temporary folder removed at exit.
// Arguments: the rounds (3), the layers (1,400; 15,000 lines each) and
// "on" for rounds that start with the animation on, so that the process's
// first preview has it on (off).
#include "CGCode.h"
#include "CGlobalSettings.h"
#include "CProfile.h"
#include "EngineLogFilter.h"
#include "GLWidget.h"
#include "guiBlockProbe.h"
#include "glWidgetContainer.h"
#include "lineCount.h"
#include "memoryPolicy.h"
#include "paintCounter.h"
#include "parsePass.h"
#include "processMemory.h"
#include "requireGL.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
constexpr int defaultLayerCount = 1400;
constexpr int blocksPerLayer = 20;
constexpr int extrusionsPerBlock = 640;
constexpr int travelsPerBlock = 70;

// ";LAYER:" and ";TYPE:" blocks, travels, extrusions with absolute E,
// retractions and a tool change every fifth layer.
qint64 writeGCode(const QString& path, int layerCount, qint64* lines)
{
    static const char* const types[] = {"WALL-OUTER", "WALL-INNER", "FILL", "SKIN", "SUPPORT"};
    std::FILE* out = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!out)
        std::abort();
    std::string text;
    char line[96];
    double e = 0.0;
    *lines = 0;
    auto put = [&](int n) {
        text.append(line, size_t(n));
        ++*lines;
    };
    for (const char* start : {"M82\n", "G21\n", "G90\n", "G92 E0\n"})
        put(std::snprintf(line, sizeof line, "%s", start));
    for (int layer = 0; layer < layerCount; ++layer) {
        put(std::snprintf(line, sizeof line, ";LAYER:%d\n", layer));
        if (layer % 5 == 4)
            put(std::snprintf(line, sizeof line, "T%d\n", (layer / 5) % 2));
        put(std::snprintf(line, sizeof line, "G0 F9000 X60.000 Y60.000 Z%.3f\n", 0.3 + 0.2 * layer));
        for (int block = 0; block < blocksPerLayer; ++block) {
            put(std::snprintf(line, sizeof line, ";TYPE:%s\n", types[block % 5]));
            put(std::snprintf(line, sizeof line, "G1 F1500 E%.5f\n", e));
            for (int i = 0; i < extrusionsPerBlock; ++i) {
                e += 0.03125;
                const double x = 60.0 + (i * 37 + block * 11) % 1000 * 0.1;
                const double y = 60.0 + (i * 53 + layer * 7) % 1000 * 0.1;
                put(std::snprintf(line, sizeof line, "G1 X%.3f Y%.3f E%.5f\n", x, y, e));
            }
            put(std::snprintf(line, sizeof line, "G1 F2700 E%.5f\n", e - 6.5));
            for (int i = 0; i < travelsPerBlock; ++i)
                put(std::snprintf(line, sizeof line, "G0 F9000 X%.3f Y%.3f\n", 70.0 + i * 0.5, 80.0 - i * 0.25));
        }
        std::fwrite(text.data(), 1, text.size(), out);
        text.clear();
    }
    std::fclose(out);
    return QFile(path).size();
}

double seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) * 1e-9;
}

// Paints the view and waits until GL has drawn the frame: software GL may
// still be rasterising it when the paint returns.
void paintAndFinish(GLWidget* view)
{
    view->repaint();
    view->makeCurrent();
    glFinish();
}

struct Flow
{
    double launcherSeconds = 0.0;
    double cacheSeconds = 0.0;
    // From the end of the cache run to the last layer drawn.
    double renderSeconds = 0.0;
    // From there on until a frame shows every line in full detail.
    double detailSeconds = 0.0;
    int detailFrames = 0;
    double maxLatenessMs = 0.0;
    double detailLatenessMs = 0.0;
    double peakGrowthBytes = 0.0;
    // The GUI thread's longest block in each phase: the slice's start with
    // its frame, the parse-and-cache run, the feed, the full-detail frames.
    double startBlockMs = 0.0, cacheBlockMs = 0.0, feedBlockMs = 0.0, detailBlockMs = 0.0;
    // Page faults of the launcher's pass, the parse-and-cache run and the feed.
    long launcherFaults = 0, cacheFaults = 0, renderFaults = 0;
    double seconds() const { return launcherSeconds + cacheSeconds + renderSeconds; }
};

// The workspace from the engine's end until its preview run is done and
// its frames show every line, while a 10 ms timer measures how late the GUI
// thread answers.
Flow previewAfterSlice(glWidgetContainer* workspace, const QString& gcodePath)
{
    Flow flow;
    GLWidget* view = workspace->getGLWidget();
    QElapsedTimer start;
    start.start();
    workspace->sliceStart();
    // The last preview's GPU copy goes with this frame.
    paintAndFinish(view);
    flow.startBlockMs = start.nsecsElapsed() / 1e6;
    QFile::remove(workspace->getGCode()->cachePath());
    const qint64 startKiB = statusKiB("VmRSS");
    resetPeak();

    QElapsedTimer timer;
    long faults = pageFaults();
    timer.start();
    if (countWrittenLayers(gcodePath) <= 0)
        std::abort();
    flow.launcherSeconds = seconds(timer);
    flow.launcherFaults = pageFaults() - faults;

    QEventLoop loop;
    GuiBlockProbe probe("cache");
    QElapsedTimer tick;
    QTimer ticker;
    std::unique_ptr<PaintCounter> paints;
    bool fed = false;
    ticker.setInterval(10);
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double late = double(tick.nsecsElapsed()) * 1e-6 - 10.0;
        flow.maxLatenessMs = qMax(flow.maxLatenessMs, late);
        if (fed)
            flow.detailLatenessMs = qMax(flow.detailLatenessMs, late);
        tick.restart();
        if (fed && paints->count() > 0 && !view->isLineDetailPending()) {
            flow.detailSeconds = seconds(timer);
            flow.detailFrames = paints->count();
            loop.quit();
        }
    });
    // Connected after the workspace: its run has ended when this runs.
    const QMetaObject::Connection done =
        QObject::connect(workspace->getGCode(), &CGCode::RunDone, &loop, [&](bool parseAndCache, bool completed) {
            if (!completed) {
                std::fprintf(stderr, "the %s run stopped\n", parseAndCache ? "parse-and-cache" : "preview");
                std::abort();
            }
            flow.maxLatenessMs = qMax(flow.maxLatenessMs, double(tick.nsecsElapsed()) * 1e-6 - 10.0);
            const long now = pageFaults();
            if (parseAndCache) {
                flow.cacheSeconds = seconds(timer);
                flow.cacheFaults = now - faults;
                probe.setPhase("feed");
            } else {
                probe.setPhase("detail");
                flow.renderSeconds = seconds(timer);
                flow.renderFaults = now - faults;
                fed = true;
                paints = std::make_unique<PaintCounter>(*view);
            }
            faults = now;
            timer.restart();
        });
    timer.restart();
    faults = pageFaults();
    tick.start();
    ticker.start();
    workspace->sliceDone(true);
    loop.exec();
    QObject::disconnect(done);
    paints.reset();
    ticker.stop();
    probe.stop();
    flow.cacheBlockMs = probe.worst("cache");
    flow.feedBlockMs = probe.worst("feed");
    flow.detailBlockMs = probe.worst("detail");
    flow.peakGrowthBytes = double(statusKiB("VmHWM") - startKiB) * 1024.0;
    return flow;
}

void trigger(QWidget* workspace, const QString& text)
{
    for (QAction* action : workspace->findChildren<QAction*>())
        if (action->text() == text)
            action->trigger();
}

struct Figures
{
    RatioSpread total;
    RatioSpread detailed;
    double minLateness = 1e9, maxLateness = 0.0;
    double minMemory = 1e9, maxMemory = 0.0;

    void add(const Flow& flow, const Cost& floor, double gcodeBytes)
    {
        total.add(flow.seconds() * 1e9, floor.wallNs);
        detailed.add((flow.seconds() + flow.detailSeconds) * 1e9, floor.wallNs);
        minLateness = qMin(minLateness, flow.maxLatenessMs);
        maxLateness = qMax(maxLateness, flow.maxLatenessMs);
        minMemory = qMin(minMemory, flow.peakGrowthBytes / gcodeBytes);
        maxMemory = qMax(maxMemory, flow.peakGrowthBytes / gcodeBytes);
    }
    void print(const char* what) const
    {
        std::printf("%s:\n", what);
        total.print("  engine's end to all layers drawn, per wc -l (target <= 15)");
        detailed.print("  engine's end to every line shown in full detail, per wc -l");
        std::printf("  GUI thread's longest block, full-detail frames included: %.0f-%.0f ms (target <= 100)\n",
                    minLateness, maxLateness);
        std::printf("  preview memory: %.2f-%.2fx the G-code (target <= 1.2)\n", minMemory, maxMemory);
    }
};
} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory(); // as the program starts
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    if (!requireGL(argv[0]))
        return 1;
    const int rounds = argc > 1 ? qMax(1, std::atoi(argv[1])) : 3;
    const int layerCount = argc > 2 ? qMax(1, std::atoi(argv[2])) : defaultLayerCount;
    const bool animationFirst = argc > 3 && std::string(argv[3]) == "on";
    QTemporaryDir dir;
    CGlobalSettings::tempDir = dir.path();
    CProfile profile;
    profile.getBaseSettings(0)->LayerHeight = 0.2;
    profile.publishLayerHeights();
    const QString gcodePath = dir.path() + "/temp.gcode";

    // In layer mode before there is any G-code: the first preview is the slice's.
    glWidgetContainer workspace(nullptr);
    workspace.setProfile(&profile);
    workspace.setLayerCount(layerCount);
    workspace.resize(1200, 900);
    workspace.show();
    if (!QTest::qWaitForWindowExposed(&workspace))
        std::abort();
    // On a loaded machine a software frame may pass the feed's usual wait.
    workspace.getGCode()->setWaitTimes(600000, 600000);
    trigger(&workspace, "Layers");
    QTest::qWait(100);

    qint64 lines = 0;
    QElapsedTimer timer;
    timer.start();
    const double bytes = double(writeGCode(gcodePath, layerCount, &lines));
    std::printf("input: %lld lines, %.1f MB, written in %.2f s\n", lines, bytes / 1e6, seconds(timer));

    RatioSpread parse;
    for (int i = 0; i < rounds; ++i) {
        const Cost floor = lineCountCost(gcodePath);
        parse.add(costOf([&] { parseDroppingLayers(gcodePath); }).wallNs, floor.wallNs);
    }
    parse.print("parse pass dropping each layer, per wc -l");

    Figures still, animated;
    double firstBlockMs = 0, laterBlockMs = 0;
    for (int i = 0; i < rounds; ++i) {
        for (const bool animation : {animationFirst, !animationFirst}) {
            profile.m_PreferenceSettings.LayerViewAnimation = animation;
            const Cost floor = lineCountCost(gcodePath);
            const Flow flow = previewAfterSlice(&workspace, gcodePath);
            (animation ? animated : still).add(flow, floor, bytes);
            const double block = std::max({flow.startBlockMs, flow.cacheBlockMs, flow.feedBlockMs,
                                           flow.detailBlockMs, flow.maxLatenessMs});
            double& worst = i == 0 && animation == animationFirst ? firstBlockMs : laterBlockMs;
            worst = std::max(worst, block);
            std::printf("  blocks: slice start with its frame %.0f ms, parse-and-cache %.0f ms, feed %.0f ms, "
                        "full-detail frames %.0f ms\n",
                        flow.startBlockMs, flow.cacheBlockMs, flow.feedBlockMs, flow.detailBlockMs);
            std::printf("animation %s: wc -l %.2f s; launcher %.2f s, parse-and-cache %.2f s, feed %.2f s, "
                        "full detail %.2f s later in %d frames; longest block %.0f ms, after the feed %.0f ms; "
                        "peak growth %.0f MB; page faults %ld, %ld, %ld\n",
                        animation ? "on " : "off", floor.wallNs * 1e-9, flow.launcherSeconds, flow.cacheSeconds,
                        flow.renderSeconds, flow.detailSeconds, flow.detailFrames, flow.maxLatenessMs,
                        flow.detailLatenessMs, flow.peakGrowthBytes / 1e6, flow.launcherFaults, flow.cacheFaults,
                        flow.renderFaults);
        }
    }
    still.print("animation off");
    animated.print("animation on");
    std::printf("GUI thread's longest block, slice start included: the process's first preview %.0f ms, "
                "the later ones %.0f ms (target <= 100)\n",
                firstBlockMs, laterBlockMs);
    return 0;
}
