// A slice through the launcher against CuraEngine called directly with the
// same adapted command line (a cube, and a model with a large output), the
// launcher's fixed cost against a stand-in engine that does nothing, the
// launcher's post-run pass against a plain line count of the same file, the
// whole-G-code check against that pass, and the launcher's own work (definitions and argument adaptation).
#include "EngineArguments.h"
#include "EngineDefinitions.h"
#include "EngineLogFilter.h"
#include "GCodeCheck.h"
#include "launcherFixtures.h"
#include "lineCount.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// Milliseconds of alternated runs, read as a median and a spread.
class Samples
{
public:
    void add(double ms) { m_ms.push_back(ms); }
    // The value below which the given share of the samples lies.
    double at(double share) const
    {
        std::vector<double> sorted = m_ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size())))];
    }
    void report(benchmark::State& state, const char* name) const
    {
        state.counters[std::string(name) + "_p10"] = at(0.1);
        state.counters[std::string(name) + "_median"] = at(0.5);
        state.counters[std::string(name) + "_p90"] = at(0.9);
    }

private:
    std::vector<double> m_ms;
};

// Wall milliseconds of one run, its output dropped, with no event loop or
// pipe of a QProcess in the timing; negative when the run fails.
double spawnMs(const QString& program, const QStringList& args)
{
    std::vector<QByteArray> storage{program.toLocal8Bit()};
    for (const QString& a : args)
        storage.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    int status = -1;
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    if (started)
        waitpid(pid, &status, 0);
    const double ms = timer.nsecsElapsed() * 1e-6;
    posix_spawn_file_actions_destroy(&actions);
    return started && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1.0;
}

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
// the same slice, without the launcher. The fixed cost is read from the
// differences of the pairs.
void BM_LauncherRatio(benchmark::State& state)
{
    CubeRun run(int(state.range(0)));
    EngineDefinitions definitions;
    definitions.load(run.args[run.args.indexOf("-j") + 1]);
    const QStringList engineArgs = adaptEngineArguments(run.args, definitions).arguments;
    Samples direct, launched, fixed, ratio;
    for (auto _ : state) {
        const double d = spawnMs(QStringLiteral("CuraEngine"), engineArgs);
        const double l = spawnMs(QStringLiteral(KORV_LAUNCHER), run.args);
        if (d < 0 || l < 0) {
            state.SkipWithError("slice failed");
            return;
        }
        direct.add(d);
        launched.add(l);
        fixed.add(l - d);
        ratio.add(l / d);
    }
    direct.report(state, "direct_ms");
    launched.report(state, "launcher_ms");
    fixed.report(state, "fixed_ms");
    ratio.report(state, "ratio");
    state.counters["gcode_MB"] = QFileInfo(run.dir.path() + "/temp.gcode").size() / 1e6;
}
BENCHMARK(BM_LauncherRatio)->Arg(0)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LauncherRatio)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// The launcher's own cost per slice, free of the engine's variation: the
// launcher runs a stand-in engine that ends at once (/bin/true), alternated
// with the stand-in run directly with the adapted command line and with the
// launcher's banner run (no arguments): what loading the launcher costs.
void BM_FixedCost(benchmark::State& state)
{
    CubeRun run;
    const QString standIn = run.dir.path() + "/standin";
    QDir().mkpath(standIn);
    if (!QFile::link(QStringLiteral("/bin/true"), standIn + "/CuraEngine")) {
        state.SkipWithError("no stand-in engine");
        return;
    }
    EngineDefinitions definitions;
    definitions.load(run.args[run.args.indexOf("-j") + 1]);
    const QStringList engineArgs = adaptEngineArguments(run.args, definitions).arguments;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(standIn) + ":" + path);
    Samples direct, launched, fixed, banner;
    for (auto _ : state) {
        const double d = spawnMs(QStringLiteral("CuraEngine"), engineArgs);
        const double l = spawnMs(QStringLiteral(KORV_LAUNCHER), run.args);
        const double b = spawnMs(QStringLiteral(KORV_LAUNCHER), {});
        if (d < 0 || l < 0 || b < 0) {
            state.SkipWithError("run failed");
            break;
        }
        direct.add(d);
        launched.add(l);
        fixed.add(l - d);
        banner.add(b - d);
    }
    qputenv("PATH", path);
    direct.report(state, "standin_ms");
    launched.report(state, "launcher_ms");
    fixed.report(state, "fixed_ms");
    // The launcher started and ended with nothing to do: loading its libraries.
    banner.report(state, "start_ms");
}
BENCHMARK(BM_FixedCost)->Iterations(101)->Unit(benchmark::kMillisecond);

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

// The whole-G-code check (the same one read, keeping the file's tail, then
// the judgement of head, layers, end G-code and closing lines) against the
// layer count alone, alternated; the spread of the ratios. The file is the
// one of BM_PostPass with a head, a count and the engine's end.
void BM_PostCheck(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeLayeredGCode(dir.path() + "/temp.gcode", state.range(0));
    {
        QFile file(path);
        file.open(QIODevice::Append);
        file.write("M104 S0\nM140 S0\nG28 X0\n;End of Gcode\n");
    }
    GCodeExpectation expected;
    expected.setEndGCode(QStringLiteral("M104 S0\nM140 S0\nG28 X0\n"));
    RatioSpread spread;
    for (auto _ : state) {
        const Cost pass = costOf([&] { benchmark::DoNotOptimize(countWrittenLayers(path)); });
        const Cost check = costOf([&] {
            benchmark::DoNotOptimize(incompleteCause(readWrittenGCode(path, expected.tailBytes()), expected));
        });
        state.SetIterationTime(check.wallNs * 1e-9);
        spread.add(check.wallNs, pass.wallNs);
    }
    state.counters["ratio_min"] = spread.min();
    state.counters["ratio_median"] = spread.median();
    state.counters["ratio_max"] = spread.max();
}
BENCHMARK(BM_PostCheck)->Arg(600)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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
