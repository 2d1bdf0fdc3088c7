// Layer preview of a huge engine G-code, as a user waits for it after a
// slice: the engine's run writes "temp.gcode" while the window waits (and
// the launcher follows it for its printed extent), and from the engine's
// end (the launcher's read after the run, the parse-and-cache run, which
// feeds the workspace's line view as it parses, and the feed's end after it)
// until every layer is drawn, and on until the frames after the feed show
// every line in full detail, with the layer animation off and on. Each run
// is alternated with GNU "wc -l" and "cat" of the same file, run as
// processes, and reported as ratios to them, with the GUI thread's longest
// block over all of it and the memory the preview takes against the
// G-code's size; the process's first preview is printed apart from the
// later ones. Then each round runs a fresh process on two cores (taskset)
// and one on all cores, each with its own floors: its first preview and a
// later one. Run under Xvfb by scripts/bench.sh. The input is the engine's
// own output stacked to about 20 million lines in 730 layers (see
// engineLayers.h); it lives in a temporary folder removed at exit.
// Arguments: the rounds (3), the layers (730; about 27,000 lines each), and
// the words "on" for rounds that start with the animation on, so that the
// process's first preview has it on (off), and "at-once" for an engine that
// writes its output at once rather than at an engine's pace.
#include "app/CGlobalSettings.h"
#include "app/memoryPolicy.h"
#include "engineLayers.h"
#include "guiBlockProbe.h"
#include "lineCount.h"
#include "model/scene.h"
#include "modelFixtures.h"
#include "paintCounter.h"
#include "parsePass.h"
#include "processMemory.h"
#include "profiles/CProfile.h"
#include "requireGL.h"
#include "slicing/launcher/GCodeExtentFollower.h"
#include "view/CGCode.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {
// About 640 MB of the engine's lines.
constexpr int defaultLayerCount = 730;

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
    // What the launcher had not read of the G-code at the engine's end.
    double launcherLeftBytes = 0.0;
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

// The engine's run as the window meets it: "temp.gcode" written from the
// input while the event loop runs, at a pace far above the engine's own
// (CuraEngine wrote the sample at under 1 MB/s on four cores), or at once.
constexpr double engineBytesPerSecond = 40e6;
// The least tail the launcher keeps for its check.
constexpr int launcherTailBytes = 1 << 16;

void engineRun(const QString& inputPath, const QString& gcodePath, bool atOnce)
{
    QEventLoop loop;
    std::thread engine([&] {
        QFile in(inputPath), out(gcodePath);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            std::abort();
        QElapsedTimer clock;
        clock.start();
        QByteArray piece(8 << 20, Qt::Uninitialized);
        qint64 written = 0;
        for (qint64 got; (got = in.read(piece.data(), piece.size())) > 0;) {
            if (out.write(piece.constData(), got) != got || !out.flush())
                std::abort();
            written += got;
            if (atOnce)
                continue;
            const qint64 due = qint64(double(written) / engineBytesPerSecond * 1e3);
            std::this_thread::sleep_for(std::chrono::milliseconds(qMax<qint64>(0, due - clock.elapsed())));
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    engine.join();
}

// The workspace from the slice's start through the engine's run, and from
// the engine's end until its preview run is done and its frames show every
// line, while a 10 ms timer measures how late the GUI thread answers.
Flow previewAfterSlice(glWidgetContainer* workspace, const QString& inputPath, bool atOnce)
{
    Flow flow;
    GLWidget* view = workspace->getGLWidget();
    const QString gcodePath = workspace->getGCode()->gcodePath();
    QElapsedTimer start;
    start.start();
    workspace->sliceStart();
    // The last preview's GPU copy goes with this frame.
    paintAndFinish(view);
    flow.startBlockMs = start.nsecsElapsed() / 1e6;
    QFile::remove(workspace->getGCode()->cachePath());
    const qint64 startKiB = statusKiB("VmRSS");
    resetPeak();
    // The launcher clears the way and follows the engine's output.
    QFile::remove(gcodePath);
    GCodeExtentFollower follower(gcodePath);
    engineRun(inputPath, gcodePath, atOnce);
    flow.launcherLeftBytes = double(QFileInfo(gcodePath).size() - follower.bytesRead());

    QElapsedTimer timer;
    long faults = pageFaults();
    timer.start();
    // The launcher's read after a run, its kept extent included.
    if (readWrittenGCodeKeepingExtent(gcodePath, launcherTailBytes, &follower).layers <= 0)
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

// The floors of one run: GNU "wc -l" and "cat" of the G-code.
struct Floors
{
    Cost lineCount, cat;
};

Floors floorsOf(const QString& gcodePath)
{
    return {lineCountCost(gcodePath), catCost(gcodePath)};
}

struct Figures
{
    RatioSpread total, totalPerCat;
    RatioSpread detailed;
    double minLateness = 1e9, maxLateness = 0.0;
    double minMemory = 1e9, maxMemory = 0.0;

    void add(const Flow& flow, const Floors& floors, double gcodeBytes)
    {
        total.add(flow.seconds() * 1e9, floors.lineCount.wallNs);
        totalPerCat.add(flow.seconds() * 1e9, floors.cat.wallNs);
        detailed.add((flow.seconds() + flow.detailSeconds) * 1e9, floors.lineCount.wallNs);
        minLateness = qMin(minLateness, flow.maxLatenessMs);
        maxLateness = qMax(maxLateness, flow.maxLatenessMs);
        minMemory = qMin(minMemory, flow.peakGrowthBytes / gcodeBytes);
        maxMemory = qMax(maxMemory, flow.peakGrowthBytes / gcodeBytes);
    }
    void print(const char* what) const
    {
        std::printf("%s:\n", what);
        total.print("  engine's end to all layers drawn, per wc -l (target <= 12)");
        totalPerCat.print("  engine's end to all layers drawn, per cat");
        detailed.print("  engine's end to every line shown in full detail, per wc -l");
        std::printf("  GUI thread's longest block, full-detail frames included: %.0f-%.0f ms (target <= 100)\n",
                    minLateness, maxLateness);
        std::printf("  preview memory: %.2f-%.2fx the G-code (target <= 1.2)\n", minMemory, maxMemory);
    }
};

// The phases of the process's first preview against the later ones.
struct FirstAndLater
{
    Flow first;
    Floors firstFloors;
    std::vector<Flow> later;
    std::vector<Floors> laterFloors;

    void add(const Flow& flow, const Floors& floors)
    {
        if (laterFloors.empty() && first.seconds() == 0.0) {
            first = flow;
            firstFloors = floors;
        } else {
            later.push_back(flow);
            laterFloors.push_back(floors);
        }
    }
    static void row(const char* what, const Flow& flow, const Floors& floors)
    {
        std::printf("  %s: launcher %.2f s, parse-and-cache %.2f s, feed %.2f s; engine's end to all layers drawn "
                    "%.2fx wc -l (%.2f s), %.2fx cat (%.2f s)\n",
                    what, flow.launcherSeconds, flow.cacheSeconds, flow.renderSeconds,
                    flow.seconds() * 1e9 / floors.lineCount.wallNs, floors.lineCount.wallNs * 1e-9,
                    flow.seconds() * 1e9 / floors.cat.wallNs, floors.cat.wallNs * 1e-9);
    }
    void print() const
    {
        std::printf("the process's first preview and the later ones:\n");
        row("first", first, firstFloors);
        for (size_t i = 0; i < later.size(); ++i)
            row("later", later[i], laterFloors[i]);
    }
};

// GNU "cat" of the G-code with its pages dropped from the system's file
// cache, then again with them held: the cost a cold file would add.
void printColdAndWarmCat(const QString& gcodePath)
{
    const int fd = open(QFile::encodeName(gcodePath).constData(), O_RDONLY);
    if (fd < 0 || fdatasync(fd) != 0 || posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) != 0)
        std::abort();
    close(fd);
    const Cost cold = catCost(gcodePath);
    const Cost warm = catCost(gcodePath);
    std::printf("cat of the G-code: cold %.2f s, warm %.2f s (the runs below read it warm, as after a slice)\n",
                cold.wallNs * 1e-9, warm.wallNs * 1e-9);
}
// The parse pass as the preview runs it, in chunks on every core, against
// GNU "wc -l" of the same file.
void printChunkedParsePass(const QString& gcodePath, int rounds)
{
    RatioSpread chunked;
    for (int i = 0; i < rounds; ++i) {
        const Floors floors = floorsOf(gcodePath);
        chunked.add(costOf([&] { parseDroppingLayersInChunks(gcodePath); }).wallNs, floors.lineCount.wallNs);
    }
    std::printf("parse pass in chunks on %d threads: ", ParallelParse::defaultThreads());
    chunked.print("dropping each layer, per wc -l");
}
// The workspace in layer mode before there is any G-code, so that the first
// preview is the slice's, on a temporary folder of its own. Its plate holds
// the sliced box: an empty plate shows no tool paths.
struct PreviewWindow
{
    QTemporaryDir dir;
    CProfile profile;
    scene plate;
    std::unique_ptr<glWidgetContainer> workspace;

    explicit PreviewWindow(int layerCount)
    {
        CGlobalSettings::tempDir = dir.path();
        profile.getBaseSettings(0)->LayerHeight = engineLayers::layerHeight;
        profile.publishLayerHeights();
        workspace = std::make_unique<glWidgetContainer>(nullptr);
        plate.addObject(makePlacedBox(0, 0, 150, 20), true);
        workspace->setProfile(&profile);
        workspace->setScene(&plate);
        workspace->setLayerCount(layerCount);
        workspace->resize(1200, 900);
        workspace->show();
        if (!QTest::qWaitForWindowExposed(workspace.get()))
            std::abort();
        // On a loaded machine a software frame may pass the feed's usual wait.
        workspace->getGCode()->setWaitTimes(600000, 600000);
        trigger(workspace.get(), "Layers");
        QTest::qWait(100);
    }
};

double longestBlock(const Flow& flow)
{
    return std::max({flow.startBlockMs, flow.cacheBlockMs, flow.feedBlockMs, flow.detailBlockMs, flow.maxLatenessMs});
}

const char freshPreview[] = "--fresh-preview";

// A fresh process's first preview and a later one, with the animation off,
// each beside its floors; printed as "name value" lines for the parent.
int freshPreviews(const QString& inputPath, int layerCount, bool atOnce)
{
    PreviewWindow window(layerCount);
    window.profile.m_PreferenceSettings.LayerViewAnimation = false;
    for (const char* which : {"first", "later"}) {
        const Floors floors = floorsOf(inputPath);
        const Flow flow = previewAfterSlice(window.workspace.get(), inputPath, atOnce);
        std::printf("%s_per_wc %f\n", which, flow.seconds() * 1e9 / floors.lineCount.wallNs);
        std::printf("%s_block_ms %f\n", which, longestBlock(flow));
        std::printf("%s_launcher_s %f\n", which, flow.launcherSeconds);
        std::printf("%s_cache_s %f\n", which, flow.cacheSeconds);
        std::printf("%s_feed_s %f\n", which, flow.renderSeconds);
        std::printf("%s_wc_s %f\n", which, floors.lineCount.wallNs * 1e-9);
    }
    return 0;
}

// Figures of fresh processes: min / median / max of each.
class FreshFigures
{
public:
    void add(const std::map<std::string, double>& figures)
    {
        for (const auto& figure : figures)
            m_values[figure.first].push_back(figure.second);
    }
    void print(const char* name, const char* what, const char* format) const
    {
        const auto found = m_values.find(name);
        if (found == m_values.end())
            return;
        std::vector<double> v = found->second;
        std::sort(v.begin(), v.end());
        const std::string line = std::string("    %s: ") + format + " / " + format + " / " + format + "\n";
        std::printf(line.c_str(), what, v.front(), v[v.size() / 2], v.back());
    }

private:
    std::map<std::string, std::vector<double>> m_values;
};
} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory(); // as the program starts
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    if (!requireGL(argv[0]))
        return 1;
    if (argc == 5 && std::string(argv[1]) == freshPreview)
        return freshPreviews(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::string(argv[4]) == "at-once");
    std::vector<std::string> numbers;
    bool animationFirst = false, atOnce = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "on")
            animationFirst = true;
        else if (word == "at-once")
            atOnce = true;
        else
            numbers.push_back(word);
    }
    const int rounds = numbers.size() > 0 ? qMax(1, std::atoi(numbers[0].c_str())) : 3;
    const int layerCount = numbers.size() > 1 ? qMax(1, std::atoi(numbers[1].c_str())) : defaultLayerCount;
    PreviewWindow window(layerCount);
    glWidgetContainer& workspace = *window.workspace;
    CProfile& profile = window.profile;
    // The engine's output of each run is copied from here.
    const QString gcodePath = window.dir.path() + "/input.gcode";
    std::printf("the engine writes its output %s\n", atOnce ? "at once" : "at 40 MB/s");

    LineMix sample, input;
    QElapsedTimer timer;
    timer.start();
    engineLayers::write(gcodePath, layerCount, &sample, &input);
    sample.print("the engine's sample");
    input.print("input (the sample's layers stacked)");
    std::printf("input written in %.2f s\n", seconds(timer));
    const double bytes = double(input.bytes);
    printColdAndWarmCat(gcodePath);

    RatioSpread parse, parsePerCat;
    for (int i = 0; i < rounds; ++i) {
        const Floors floors = floorsOf(gcodePath);
        const double ns = costOf([&] { parseDroppingLayers(gcodePath); }).wallNs;
        parse.add(ns, floors.lineCount.wallNs);
        parsePerCat.add(ns, floors.cat.wallNs);
    }
    parse.print("parse pass dropping each layer, per wc -l");
    parsePerCat.print("parse pass dropping each layer, per cat");
    printChunkedParsePass(gcodePath, rounds);

    Figures still, animated;
    FirstAndLater phases;
    double firstBlockMs = 0, laterBlockMs = 0;
    for (int i = 0; i < rounds; ++i) {
        for (const bool animation : {animationFirst, !animationFirst}) {
            profile.m_PreferenceSettings.LayerViewAnimation = animation;
            const Floors floors = floorsOf(gcodePath);
            const Flow flow = previewAfterSlice(&workspace, gcodePath, atOnce);
            (animation ? animated : still).add(flow, floors, bytes);
            phases.add(flow, floors);
            double& worst = i == 0 && animation == animationFirst ? firstBlockMs : laterBlockMs;
            worst = std::max(worst, longestBlock(flow));
            std::printf("  blocks: slice start with its frame %.0f ms, parse-and-cache %.0f ms, feed %.0f ms, "
                        "full-detail frames %.0f ms\n",
                        flow.startBlockMs, flow.cacheBlockMs, flow.feedBlockMs, flow.detailBlockMs);
            std::printf(
                "animation %s: wc -l %.2f s, cat %.2f s; launcher %.2f s (%.0f MB left to it at the "
                "engine's end), parse-and-cache %.2f s, feed %.2f s, full detail %.2f s later in %d frames; "
                "longest block %.0f ms, after the feed %.0f ms; peak growth %.0f MB; page faults %ld, %ld, %ld\n",
                animation ? "on " : "off", floors.lineCount.wallNs * 1e-9, floors.cat.wallNs * 1e-9,
                flow.launcherSeconds, flow.launcherLeftBytes / 1e6, flow.cacheSeconds, flow.renderSeconds,
                flow.detailSeconds, flow.detailFrames, flow.maxLatenessMs, flow.detailLatenessMs,
                flow.peakGrowthBytes / 1e6, flow.launcherFaults, flow.cacheFaults, flow.renderFaults);
        }
    }
    still.print("animation off");
    animated.print("animation on");
    phases.print();
    std::printf("GUI thread's longest block, slice start included: the process's first preview %.0f ms, "
                "the later ones %.0f ms (target <= 100)\n",
                firstBlockMs, laterBlockMs);

    // Fresh processes, on two cores and on all, by turns.
    QStringList coreSets = {twoCores()};
    if (allowedCores().size() > 2)
        coreSets.append(QString());
    std::map<QString, FreshFigures> fresh;
    const QStringList arguments = {QLatin1String(freshPreview), gcodePath, QString::number(layerCount),
                                   QLatin1String(atOnce ? "at-once" : "paced")};
    for (int i = 0; i < rounds; ++i) {
        for (const QString& cores : coreSets) {
            const std::map<std::string, double> figures = freshRun(app.applicationFilePath(), arguments, cores);
            if (figures.empty()) {
                std::fprintf(stderr, "a fresh preview failed\n");
                return 1;
            }
            fresh[cores].add(figures);
        }
    }
    std::printf("fresh processes, animation off (min / median / max of %d):\n", rounds);
    for (const auto& row : fresh) {
        std::printf("  %s:\n", qPrintable(coresLabel(row.first)));
        row.second.print("first_per_wc", "first preview, engine's end to all layers drawn per wc -l (target <= 12)",
                         "%.2fx");
        row.second.print("later_per_wc", "a later preview in the same process, per wc -l (target <= 12)", "%.2fx");
        row.second.print("first_block_ms", "GUI thread's longest block, first preview (target <= 100)", "%.0f ms");
        row.second.print("later_block_ms", "GUI thread's longest block, later preview (target <= 100)", "%.0f ms");
        row.second.print("first_launcher_s", "first preview: launcher", "%.2f s");
        row.second.print("first_cache_s", "first preview: parse-and-cache", "%.2f s");
        row.second.print("first_feed_s", "first preview: feed", "%.2f s");
        row.second.print("first_wc_s", "wc -l", "%.2f s");
    }
    return 0;
}
