// A slice through the launcher against CuraEngine called directly with the
// same adapted command line (a cube, and a model with a large output), the launcher's post-run pass against a
// plain line count of the same file, and the launcher's own work
// (definitions and argument adaptation).
#include "EngineArguments.h"
#include "EngineDefinitions.h"
#include "EngineLogFilter.h"
#include "launcherFixtures.h"
#include "lineCount.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// 0: a 20 mm cube; 1: a 60 mm block 80 mm tall in 0.1 mm layers, tens of MB of G-code.
struct CubeRun {
    QTemporaryDir dir;
    QStringList args;

    explicit CubeRun(int size = 0)
    {
        const QString defs = dir.path() + "/resources";
        QDir().mkpath(defs);
        copyEngineDefinitions(defs);
        writeBoxStl(dir.path() + "/cube.stl", 0, 0, size ? 60 : 20, size ? 80 : 20);
        args = cubeArguments(defs, dir.path() + "/temp.gcode", dir.path() + "/cube.stl", 4,
                             size ? QStringLiteral("layer_height=0.1") : QString());
    }
};

qint64 sliceNs(const QString& program, const QStringList& args)
{
    QElapsedTimer timer;
    timer.start();
    QProcess p;
    p.start(program, args);
    p.waitForFinished(-1);
    p.readAllStandardError();
    return p.exitCode() == 0 ? timer.nsecsElapsed() : -1;
}

void BM_CubeSlice(benchmark::State& state)
{
    CubeRun run;
    const QString program = state.range(0) ? QStringLiteral(KORV_LAUNCHER) : QStringLiteral("CuraEngine");
    for (auto _ : state) {
        const qint64 ns = sliceNs(program, run.args);
        if (ns < 0) {
            state.SkipWithError("slice failed");
            return;
        }
        state.SetIterationTime(ns / 1e9);
    }
    state.SetLabel(state.range(0) ? "launcher" : "CuraEngine");
}
BENCHMARK(BM_CubeSlice)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Alternating runs, so that drift in machine load hits both sides alike. The
// engine called directly gets the command line the launcher would give it:
// the same slice, without the launcher.
void BM_LauncherRatio(benchmark::State& state)
{
    CubeRun run(int(state.range(0)));
    EngineDefinitions definitions;
    definitions.load(run.args[run.args.indexOf("-j") + 1]);
    const QStringList engineArgs = adaptEngineArguments(run.args, definitions).arguments;
    qint64 direct = 0, launched = 0;
    for (auto _ : state) {
        const qint64 d = sliceNs(QStringLiteral("CuraEngine"), engineArgs);
        const qint64 l = sliceNs(QStringLiteral(KORV_LAUNCHER), run.args);
        if (d < 0 || l < 0) {
            state.SkipWithError("slice failed");
            return;
        }
        direct += d;
        launched += l;
    }
    state.counters["direct_ms"] = direct / 1e6 / state.iterations();
    state.counters["launcher_ms"] = launched / 1e6 / state.iterations();
    state.counters["ratio"] = static_cast<double>(launched) / direct;
    state.counters["fixed_ms"] = (launched - direct) / 1e6 / state.iterations();
    state.counters["gcode_MB"] = QFileInfo(run.dir.path() + "/temp.gcode").size() / 1e6;
}
BENCHMARK(BM_LauncherRatio)->Arg(0)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LauncherRatio)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// A G-code file of bytes (range 0, MB) with a layer mark every 15000 lines.
QString writeLayeredGCode(const QString& path, qint64 megabytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray block;
    for (int i = 0; i < 15000; ++i)
        block += QString("G1 X%1.25 Y%2.5 E%3.12345\n").arg(i % 200).arg(i % 150).arg(i).toLatin1();
    for (int layer = 0; file.size() < megabytes * 1000000; ++layer)
        file.write(";LAYER:" + QByteArray::number(layer) + "\n" + block);
    return path;
}

// countWrittenLayers against countLines, alternated; the spread of the ratios.
void BM_PostPass(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeLayeredGCode(dir.path() + "/temp.gcode", state.range(0));
    RatioSpread spread;
    for (auto _ : state) {
        const Cost floor = lineCountCost(path);
        const Cost pass = costOf([&] { benchmark::DoNotOptimize(countWrittenLayers(path)); });
        state.SetIterationTime(pass.wallNs * 1e-9);
        spread.add(pass.wallNs, floor.wallNs);
    }
    state.counters["ratio_min"] = spread.min();
    state.counters["ratio_median"] = spread.median();
    state.counters["ratio_max"] = spread.max();
}
BENCHMARK(BM_PostPass)->Arg(600)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AdaptArguments(benchmark::State& state)
{
    CubeRun run;
    const QString definitionFile = run.args[run.args.indexOf("-j") + 1];
    for (auto _ : state) {
        EngineDefinitions definitions;
        definitions.load(definitionFile);
        benchmark::DoNotOptimize(adaptEngineArguments(run.args, definitions));
    }
}
BENCHMARK(BM_AdaptArguments)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
