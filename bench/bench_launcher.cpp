// A cube's slice through the launcher against CuraEngine called directly,
// and the launcher's own work (definitions and argument adaptation).
#include "EngineArguments.h"
#include "EngineDefinitions.h"
#include "launcherFixtures.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct CubeRun {
    QTemporaryDir dir;
    QStringList args;

    CubeRun()
    {
        const QString defs = dir.path() + "/resources";
        QDir().mkpath(defs);
        copyEngineDefinitions(defs);
        writeBoxStl(dir.path() + "/cube.stl", 0, 0, 20, 20);
        args = cubeArguments(defs, dir.path() + "/temp.gcode", dir.path() + "/cube.stl");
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

// Alternating runs, so that drift in machine load hits both sides alike.
void BM_LauncherRatio(benchmark::State& state)
{
    CubeRun run;
    qint64 direct = 0, launched = 0;
    for (auto _ : state) {
        const qint64 d = sliceNs(QStringLiteral("CuraEngine"), run.args);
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
}
BENCHMARK(BM_LauncherRatio)->Unit(benchmark::kMillisecond)->Iterations(10);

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
