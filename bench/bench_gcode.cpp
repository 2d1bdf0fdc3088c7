// Layer preview: parsing a large engine G-code file and writing and reading
// its layer cache. The input repeats the engine fixture of the view tests to
// about 100 MB; each parse is alternated with GNU "wc -l" and "cat" of the
// same file, run as processes, and its ratios to them reported.
#include "app/CGlobalSettings.h"
#include "lineCount.h"
#include "parsePass.h"
#include "profiles/CProfile.h"
#include "view/CGCode.h"
#include "view/gcode/LayerCache.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>

#include <malloc.h>

namespace {
const char* const fixture = KORV_SOURCE_DIR "/tests/view/data/tee_dual.gcode";
constexpr qint64 targetSize = 100 * 1000 * 1000;

struct Input
{
    QTemporaryDir dir;
    QString gcodePath;
    qint64 bytes = 0;
    qint64 lines = 0;
};

// Built once; its folder is removed at exit.
Input& input()
{
    static Input made;
    static const bool filled = [](Input* in) {
        QFile source(fixture);
        if (!source.open(QIODevice::ReadOnly))
            std::abort();
        const QByteArray copy = source.readAll();
        in->gcodePath = in->dir.path() + "/temp.gcode";
        QFile out(in->gcodePath);
        if (!out.open(QIODevice::WriteOnly))
            std::abort();
        while (in->bytes < targetSize) {
            out.write(copy);
            in->bytes += copy.size();
            in->lines += copy.count('\n');
        }
        CGlobalSettings::tempDir = in->dir.path();
        return true;
    }(&made);
    Q_UNUSED(filled);
    return made;
}

CProfile& profile()
{
    static CProfile* made = [] {
        auto* p = new CProfile;
        p->getBaseSettings(0)->LayerHeight = 0.2;
        p->publishLayerHeights();
        return p;
    }();
    return *made;
}

// Bytes the heap holds for the program.
qint64 heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Bytes the records take in memory: the layer and path arrays, points and values.
qint64 recordBytes(const QVector<GCodeLayer>& layers)
{
    qint64 bytes = qint64(layers.size()) * qint64(sizeof(GCodeLayer));
    for (const GCodeLayer& layer : layers) {
        bytes += qint64(layer.paths.size()) * qint64(sizeof(GCodePath));
        for (const GCodePath& path : layer.paths)
            bytes += path.points.size() * qint64(sizeof(QVector3D)) + path.values.size() * qint64(sizeof(float));
    }
    return bytes;
}

// Parses the input file, read whole or through a text stream.
bool parseInput(CGCode* gcode, bool wholeFile = true)
{
    QFile file(input().gcodePath);
    file.open(QIODevice::ReadOnly);
    QTextStream stream(&file);
    return gcode->parseGCode(&stream, wholeFile ? &file : nullptr);
}

// Runs work once per iteration, each time after a line count and a cat of
// the input, and reports the spread of its ratios to both.
template <typename Work>
void againstLineCount(benchmark::State& state, Work&& work)
{
    Input& in = input();
    RatioSpread wall, cpu, perCat;
    for (auto _ : state) {
        const Cost floor = lineCountCost(in.gcodePath);
        const Cost cat = catCost(in.gcodePath);
        const Cost measured = costOf(work);
        state.SetIterationTime(measured.wallNs * 1e-9);
        wall.add(measured.wallNs, floor.wallNs);
        cpu.add(measured.cpuNs, floor.cpuNs);
        perCat.add(measured.wallNs, cat.wallNs);
    }
    state.SetBytesProcessed(state.iterations() * in.bytes);
    state.SetItemsProcessed(state.iterations() * in.lines);
    state.counters["per_wc_min"] = wall.min();
    state.counters["per_wc_median"] = wall.median();
    state.counters["per_wc_max"] = wall.max();
    state.counters["cpu_per_wc_min"] = cpu.min();
    state.counters["cpu_per_wc_max"] = cpu.max();
    state.counters["per_cat_median"] = perCat.median();
}

// The parse alone, as the preview's runs do it: no layer kept.
void BM_ParseDroppingLayers(benchmark::State& state)
{
    againstLineCount(state, [] { benchmark::DoNotOptimize(parseDroppingLayers(input().gcodePath)); });
}
BENCHMARK(BM_ParseDroppingLayers)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

// The same in chunks, on one thread and on every core.
void BM_ParseInChunksDroppingLayers(benchmark::State& state)
{
    const int threads = int(state.range(0)) > 0 ? int(state.range(0)) : ParallelParse::defaultThreads();
    state.counters["threads"] = threads;
    againstLineCount(state, [&] { benchmark::DoNotOptimize(parseDroppingLayersInChunks(input().gcodePath, threads)); });
}
BENCHMARK(BM_ParseInChunksDroppingLayers)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

// The parse into the preview thread's layer list.
void parse(benchmark::State& state, bool wholeFile)
{
    CGCode gcode(&profile());
    againstLineCount(state, [&] {
        if (!parseInput(&gcode, wholeFile))
            state.SkipWithError("parse stopped");
    });
}

void BM_ParseWholeFile(benchmark::State& state)
{
    parse(state, true);
}
BENCHMARK(BM_ParseWholeFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

void BM_ParseTextLines(benchmark::State& state)
{
    parse(state, false);
}
BENCHMARK(BM_ParseTextLines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

// Peak heap growth of one parse, sampled at every layer change, against the
// records it leaves: their content (points, values, record structs) and the
// heap they hold (with the vectors' headers and spare room).
void BM_ParseMemory(benchmark::State& state)
{
    input(); // built before the baseline
    for (auto _ : state) {
        CGCode gcode(&profile());
        gcode.setProgressMaximum(1);
        const qint64 baseline = heapBytes();
        qint64 peak = baseline;
        QObject::connect(&gcode, &CGCode::SetProgress, [&peak](int) { peak = qMax(peak, heapBytes()); });
        parseInput(&gcode);
        peak = qMax(peak, heapBytes());
        const qint64 records = recordBytes(gcode.layers());
        const qint64 held = heapBytes() - baseline;
        state.counters["recordsMB"] = double(records) / 1e6;
        state.counters["heldMB"] = double(held) / 1e6;
        state.counters["peakGrowthMB"] = double(peak - baseline) / 1e6;
        state.counters["peak/records"] = double(peak - baseline) / double(records);
        state.counters["peak/held"] = double(peak - baseline) / double(held);
    }
}
BENCHMARK(BM_ParseMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

QVector<GCodeLayer> parsedLayers()
{
    CGCode gcode(&profile());
    parseInput(&gcode);
    return gcode.layers();
}

void BM_CacheWrite(benchmark::State& state)
{
    const QVector<GCodeLayer> layers = parsedLayers();
    const QString path = input().dir.path() + "/bench.bin";
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        if (!LayerCache::write(&file, layers))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_CacheWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CacheRead(benchmark::State& state)
{
    const QString path = input().dir.path() + "/bench.bin";
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        LayerCache::write(&file, parsedLayers());
    }
    QVector<GCodeLayer> layers;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        if (!LayerCache::read(&file, &layers))
            state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_CacheRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
