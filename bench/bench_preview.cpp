// Layer preview of a huge engine G-code: the parse-and-cache run and the
// workspace's layer view fed from the cache (line mode, with the line view's
// GL copy), each against a bare pass over the same file in the same process.
// Prints its figures; run under Xvfb by scripts/bench.sh. The input, about 20
// million lines in 1,400 layers, lives in a temporary folder removed at exit.
#include "CGCode.h"
#include "CGlobalSettings.h"
#include "CLayerLineArray.h"
#include "CProfile.h"
#include "GCodeLineReader.h"
#include "GCodeParser.h"
#include "GLWidget.h"
#include "LayerCache.h"
#include "glWidgetContainer.h"
#include "processMemory.h"
#include "requireGL.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include <sys/mman.h>

namespace
{
constexpr int layerCount = 1400;
constexpr int blocksPerLayer = 20;
constexpr int extrusionsPerBlock = 640;
constexpr int travelsPerBlock = 70;

// ";LAYER:" and ";TYPE:" blocks, travels, extrusions with absolute E,
// retractions and a tool change every fifth layer.
qint64 writeGCode(const QString& path, qint64* lines)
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

// Writing bytes of memory fresh from the kernel: every page is cleared by it
// first, the floor of any feed that fills arrays that large.
double firstTouch(qint64 bytes)
{
    QElapsedTimer timer;
    timer.start();
    void* memory = mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        std::abort();
    madvise(memory, size_t(bytes), MADV_HUGEPAGE);
    std::memset(memory, 1, size_t(bytes));
    const double elapsed = seconds(timer);
    munmap(memory, size_t(bytes));
    return elapsed;
}

GCodeParser::Settings settings()
{
    GCodeParser::Settings s;
    s.layerHeight = 0.2f;
    s.halfWidth = 112.5f;
    s.halfDepth = 101.5f;
    return s;
}

// A parse over the file that drops each layer.
double bareParse(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    GCodeParser parser(settings());
    parser.setLayerSink([](GCodeLayer&&) {});
    GCodeLineReader reader(&file, CGCode::readsWholeFile(file.size()) ? GCodeLineReader::Mode::SplitLines
                                                                       : GCodeLineReader::Mode::TextLines);
    std::string_view line;
    while (reader.next(&line))
        parser.parseLine(line);
    parser.finish();
    return seconds(timer);
}

// A read of the cache one layer at a time that drops each layer.
double bareRead(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    LayerCache::Reader reader(&file);
    int layers = 0;
    if (!reader.begin(&layers))
        std::abort();
    for (int i = 0; i < layers; ++i) {
        GCodeLayer layer;
        if (!reader.next(&layer))
            std::abort();
    }
    return seconds(timer);
}

struct Run
{
    double seconds = 0.0;
    double maxLatenessMs = 0.0;
    // Up to the last layer the workspace added: the feed without the final frame.
    double feedSeconds = 0.0;
    double feedLatenessMs = 0.0;
};

// Runs until gcode's run ends, while a 10 ms timer measures how late this
// thread answers.
Run untilRunDone(CGCode* gcode, const std::function<void()>& start)
{
    Run run;
    QEventLoop loop;
    QElapsedTimer timer, tick;
    QTimer ticker;
    ticker.setInterval(10);
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        run.maxLatenessMs = qMax(run.maxLatenessMs, double(tick.nsecsElapsed()) * 1e-6 - 10.0);
        tick.restart();
    });
    // Connected after the workspace: runs once the workspace added the layer.
    const QMetaObject::Connection added = QObject::connect(gcode, &CGCode::SetGCodeLayer, &loop, [&] {
        run.maxLatenessMs = qMax(run.maxLatenessMs, double(tick.nsecsElapsed()) * 1e-6 - 10.0);
        run.feedSeconds = seconds(timer);
        run.feedLatenessMs = run.maxLatenessMs;
    });
    QObject::connect(gcode, &CGCode::RunDone, &loop, &QEventLoop::quit);
    timer.start();
    tick.start();
    ticker.start();
    start();
    loop.exec();
    QObject::disconnect(added);
    run.seconds = seconds(timer);
    return run;
}

void trigger(QWidget* workspace, const QString& text)
{
    for (QAction* action : workspace->findChildren<QAction*>())
        if (action->text() == text)
            action->trigger();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!requireGL(argv[0]))
        return 1;
    QTemporaryDir dir;
    CGlobalSettings::tempDir = dir.path();
    CProfile profile;
    profile.getBaseSettings(0)->LayerHeight = 0.2;
    profile.publishLayerHeights();
    const QString gcodePath = dir.path() + "/temp.gcode";
    const QString cachePath = dir.path() + "/temp.bin";

    qint64 lines = 0;
    QElapsedTimer timer;
    timer.start();
    const qint64 bytes = writeGCode(gcodePath, &lines);
    std::printf("input: %lld lines, %.1f MB, written in %.2f s\n", lines, bytes / 1e6, seconds(timer));

    const double parse = bareParse(gcodePath);
    std::printf("parse pass dropping each layer: %.2f s (%.1f M lines/s)\n", parse, lines / parse / 1e6);

    profile.m_PreferenceSettings.LayerViewAnimation = false;
    CGCode gcode(&profile);
    const qint64 startRss = statusKiB("VmRSS");
    resetPeak();
    const Run cacheRun = untilRunDone(&gcode, [&] { gcode.startRun(true, 0); });
    const qint64 cachePeak = statusKiB("VmHWM");
    const qint64 cacheBytes = QFile(cachePath).size();
    std::printf("parse-and-cache: %.2f s, ratio %.2f to the parse pass (target <= 1.3)\n", cacheRun.seconds,
                cacheRun.seconds / parse);
    std::printf("  cache %.1f MB; peak RSS growth %.1f MB (target <= 256)\n", cacheBytes / 1e6,
                (cachePeak - startRss) / 1024.0);

    timer.restart();
    qint64 segments = 0;
    int layers = 0;
    {
        QFile cache(cachePath);
        cache.open(QIODevice::ReadOnly);
        if (!LayerCache::count(&cache, &segments, &layers))
            std::abort();
    }
    std::printf("counting pass: %.2f s, %lld segments in %d layers\n", seconds(timer), segments, layers);

    const double read = bareRead(cachePath);
    std::printf("cache read dropping each layer: %.2f s\n", read);

    glWidgetContainer workspace(nullptr);
    workspace.setProfile(&profile);
    workspace.setLayerCount(layers);
    workspace.resize(1200, 900);
    workspace.show();
    if (!QTest::qWaitForWindowExposed(&workspace))
        std::abort();
    CGCode* preview = workspace.getGCode();
    const Run feed = untilRunDone(preview, [&] { trigger(&workspace, "Layers"); });
    const qint64 peak = statusKiB("VmHWM");
    CLayerLineArray* lineView = workspace.getGLWidget()->getLineView();
    std::printf("load-and-render into the layer view: last layer added after %.2f s, ratio %.2f to the read "
                "(target <= 3); run done after %.2f s\n",
                feed.feedSeconds, feed.feedSeconds / read, feed.seconds);

    std::printf("  %d vertices written for %lld segments\n", lineView->getWriteCursor(), segments);
    std::printf("  largest lateness of a 10 ms timer: %.1f ms up to the last layer (target <= 100), %.1f ms "
                "with the final frame\n",
                feed.feedLatenessMs, feed.maxLatenessMs);
    std::printf("peak RSS over the preview: %.1f MB; limit 100 B/segment + 400 MB = %.1f MB\n", peak / 1024.0,
                (100.0 * double(segments) + 400e6) / (1024.0 * 1024.0));

    trigger(&workspace, "Normal");
    profile.m_PreferenceSettings.LayerViewAnimation = true;
    const Run animated = untilRunDone(preview, [&] { trigger(&workspace, "Layers"); });
    std::printf("with animation: last layer added after %.2f s, ratio %.2f to the feed without (target <= 1.5); "
                "largest lateness %.1f ms\n",
                animated.feedSeconds, animated.feedSeconds / feed.feedSeconds, animated.maxLatenessMs);

    // Last, so that it takes no pages the feed would have found fresh.
    const double touch = firstTouch(segments * 56);
    const double copyTouch = firstTouch(segments * 32);
    std::printf("first write of fresh memory: %.2f s for the arrays' %.0f MB, %.2f s for the GL copy's %.0f MB; "
                "feed ratio %.2f to the read plus both\n",
                touch, segments * 56 / 1e6, copyTouch, segments * 32 / 1e6, feed.feedSeconds / (read + touch + copyTouch));
    return 0;
}
