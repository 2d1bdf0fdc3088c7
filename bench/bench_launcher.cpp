// A slice through the launcher against CuraEngine called directly with the
// same adapted command line (a cube, and a model with a large output), the
// launcher's fixed cost against a stand-in engine that does nothing, the
// launcher's post-run pass against GNU "wc -l" of the same file, the
// whole-G-code check against that pass, the launcher's own work (definitions
// and argument adaptation), and a slice as the program starts it (requested,
// the plate handed over through pipes, the launcher started during the
// request's delay, the report) against the engine's own run within the same
// slice (its start and end noted by engineClock): the first slice of a fresh
// process on two cores and on all cores, a slice of a warmed one, and one
// with a stand-in engine that copies a real slice's G-code.
#include "app/CGlobalSettings.h"
#include "launcherFixtures.h"
#include "lineCount.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "slicerFixtures.h"
#include "slicing/CNamedPipeServer.h"
#include "slicing/CSlicer.h"
#include "slicing/launcher/ArgumentVector.h"
#include "slicing/launcher/EngineArguments.h"
#include "slicing/launcher/EngineDefinitions.h"
#include "slicing/launcher/EngineLogFilter.h"
#include "slicing/launcher/GCodeCheck.h"
#include "twoCores.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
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
    ArgumentVector argv(program.toLocal8Bit(), args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    int status = -1;
    const bool started = posix_spawnp(&pid, argv.program(), &actions, nullptr, argv.data(), environ) == 0;
    if (started)
        waitpid(pid, &status, 0);
    const double ms = timer.nsecsElapsed() * 1e-6;
    posix_spawn_file_actions_destroy(&actions);
    return started && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1.0;
}

// 0: a 20 mm cube; 1: a 60 mm block 80 mm tall in 0.1 mm layers, tens of MB of G-code.
struct CubeRun
{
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

// countWrittenLayers against GNU "wc -l" of the file, alternated; the spread of the ratios.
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
        const Cost check = costOf(
            [&] { benchmark::DoNotOptimize(incompleteCause(readWrittenGCode(path, expected.tailBytes()), expected)); });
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

// The sides of a box cut into n x n squares of two facets each: many facets,
// and layers as simple as a cube's.
void fillGridBox(mesh* m, const glm::vec3& lo, const glm::vec3& hi, int n)
{
    m->allocate(12 * n * n);
    const glm::vec3 size = hi - lo;
    // Each side: an origin corner and two edges, ordered so that the normal points out.
    const glm::vec3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
    const struct
    {
        glm::vec3 origin, u, v;
    } sides[6] = {{lo, y, x}, {lo + z, x, y}, {lo, x, z}, {lo + y, z, x}, {lo, z, y}, {lo + x, y, z}};
    for (const auto& side : sides) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const auto at = [&](int a, int b) {
                    return side.origin + side.u * (float(a) / n) + side.v * (float(b) / n);
                };
                m->addTriangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
                m->addTriangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
            }
        }
    }
}

// CuraEngine on the PATH as engineClock, which runs the engine named here
// and notes its start and end: the engine's own run within each slice.
class EngineClock
{
public:
    explicit EngineClock(const QString& engine = QStandardPaths::findExecutable(QStringLiteral("CuraEngine")))
        : m_path(qgetenv("PATH"))
    {
        if (engine.isEmpty() || !QFile::link(QStringLiteral(KORV_ENGINE_CLOCK), m_dir.filePath("CuraEngine")))
            return;
        m_ok = true;
        qputenv("KORV_REAL_ENGINE", QFile::encodeName(engine));
        qputenv("KORV_ENGINE_CLOCK", QFile::encodeName(m_dir.filePath("runs")));
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ":" + m_path);
    }
    ~EngineClock() { qputenv("PATH", m_path); }
    bool ok() const { return m_ok; }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    bool m_ok = false;
};

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The engine's start and end of the last run noted, from engineClock.
bool lastEngineRun(qint64* start, qint64* end)
{
    QFile runs(QString::fromLocal8Bit(qgetenv("KORV_ENGINE_CLOCK")));
    if (!runs.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = runs.readAll().trimmed().split('\n');
    const QList<QByteArray> fields = lines.last().split(' ');
    bool ok[2] = {};
    if (fields.size() == 2) {
        *start = fields[0].toLongLong(&ok[0]);
        *end = fields[1].toLongLong(&ok[1]);
    }
    return ok[0] && ok[1];
}

// One program slice against the engine's own run within it: the time from
// the start of the run (once the request's delay has passed) to the
// engine's start, and from the engine's end to the end of the slice.
struct SliceTimes
{
    bool ok = false;
    double beforeMs = 0, engineMs = 0, afterMs = 0;
    double fixedMs() const { return beforeMs + afterMs; }
};

// The program's plate with one model, sliced by CSlicer through the launcher
// in the program folder: 0 a 20 mm cube of 12 facets, 1 a 40 mm box of
// 480,000 facets (a 24 MB STL).
struct ProgramPlate
{
    scene plate;
    CProfile profile;
    std::unique_ptr<CSlicer> slicer;

    explicit ProgramPlate(int size)
    {
        CGlobalSettings::initFolders();
        CGlobalSettings::appDir = QFileInfo(QStringLiteral(KORV_LAUNCHER)).absolutePath() + "/..";
        loadDefaultProfile(&profile);
        profile.getBaseSettings(0)->PrintPartsOneByOne = false;
        auto* obj = new CPrintableObject(QStringLiteral("bench"));
        if (size)
            fillGridBox(obj->getLastMesh(), glm::vec3(0), glm::vec3(40, 40, 40), 200);
        else
            fillBox(obj->getLastMesh(), glm::vec3(0), glm::vec3(20, 20, 20));
        obj->prepareAfterLoad();
        obj->setPosition(0, 0, true);
        plate.addObject(obj, true);
        slicer = std::make_unique<CSlicer>(&plate, &profile);
        // As in the program, whose first request comes after the launcher answered.
        while (slicer->isProbing())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // A run as the program's requests start one, after the request's delay,
    // through the engine clock.
    SliceTimes slice()
    {
        QEventLoop loop;
        bool ok = false;
        QObject::connect(slicer.get(), &CSlicer::SliceDone, &loop, [&](bool done) {
            ok = done;
            loop.quit();
        });
        const qint64 requested = monotonicNs();
        slicer->runSlicer();
        loop.exec();
        const qint64 done = monotonicNs();
        const qint64 started = requested + qint64(CSlicer::kRestartDelayMs) * 1000000;
        SliceTimes times;
        qint64 engineStart = 0, engineEnd = 0;
        if (!ok || !lastEngineRun(&engineStart, &engineEnd) || engineStart < started || engineEnd > done)
            return times;
        times.ok = true;
        times.beforeMs = (engineStart - started) * 1e-6;
        times.engineMs = (engineEnd - engineStart) * 1e-6;
        times.afterMs = (done - engineEnd) * 1e-6;
        return times;
    }
};

const char kFreshSlice[] = "--fresh-program-slice";

// The first slice of a fresh process: this program run again (on the given
// cores, all when empty) to slice once through the engine clock set up here.
SliceTimes freshSlice(int size, const QString& cores)
{
    QProcess child;
    const QStringList args = {QLatin1String(kFreshSlice), QString::number(size)};
    if (cores.isEmpty())
        child.start(QCoreApplication::applicationFilePath(), args);
    else
        child.start(QStringLiteral("taskset"),
                    QStringList{"-c", cores, QCoreApplication::applicationFilePath()} + args);
    child.waitForFinished(-1);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    SliceTimes times;
    if (child.exitCode() != 0 || fields.size() != 3)
        return times;
    times.ok = true;
    times.beforeMs = fields[0].toDouble();
    times.engineMs = fields[1].toDouble();
    times.afterMs = fields[2].toDouble();
    return times;
}

int printFreshSlice(int size)
{
    ProgramPlate program(size);
    const SliceTimes times = program.slice();
    std::printf("%.3f %.3f %.3f\n", times.beforeMs, times.engineMs, times.afterMs);
    return times.ok ? 0 : 1;
}

// The fixed cost of each kind of slice: its time beyond the engine's own run.
struct FixedCosts
{
    Samples before, engine, after, fixed;
    void add(const SliceTimes& times)
    {
        before.add(times.beforeMs);
        engine.add(times.engineMs);
        after.add(times.afterMs);
        fixed.add(times.fixedMs());
    }
    void report(benchmark::State& state, const std::string& name) const
    {
        fixed.report(state, ("fixed_" + name + "_ms").c_str());
        state.counters["before_engine_" + name + "_ms_median"] = before.at(0.5);
        state.counters["after_engine_" + name + "_ms_median"] = after.at(0.5);
        state.counters["engine_" + name + "_ms_median"] = engine.at(0.5);
    }
};

// By turns: the first slice of a fresh process on two cores and on all
// cores, and a slice of a program that has sliced before, each against the
// engine's own run within it.
void BM_ProgramSlice(benchmark::State& state)
{
    const EngineClock clock;
    ProgramPlate program(int(state.range(0)));
    if (!clock.ok() || !program.slice().ok) {
        state.SkipWithError("no slice");
        return;
    }
    const QString two = twoCores();
    FixedCosts freshTwo, freshAll, warmed;
    for (auto _ : state) {
        const SliceTimes t = freshSlice(int(state.range(0)), two);
        const SliceTimes f = freshSlice(int(state.range(0)), QString());
        const SliceTimes w = program.slice();
        if (!t.ok || !f.ok || !w.ok) {
            state.SkipWithError("slice failed");
            return;
        }
        freshTwo.add(t);
        freshAll.add(f);
        warmed.add(w);
    }
    freshTwo.report(state, "fresh_2cores");
    freshAll.report(state, "fresh");
    warmed.report(state, "warmed");
    state.SetLabel(qPrintable("fresh_2cores: " + coresLabel(two)));
}
BENCHMARK(BM_ProgramSlice)->Arg(0)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramSlice)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// The program's slice of the cube with a stand-in engine that copies the
// G-code of a real slice of the same plate to its output: the fixed cost of
// the program's slice free of the engine's variation.
void BM_ProgramFixedCost(benchmark::State& state)
{
    ProgramPlate program(0);
    QTemporaryDir dir;
    const QString kept = dir.path() + "/kept.gcode", standIn = dir.path() + "/copy-engine";
    {
        const EngineClock clock;
        if (!clock.ok() || !program.slice().ok || !QFile::copy(CGlobalSettings::tempDir + "/temp.gcode", kept)) {
            state.SkipWithError("no slice");
            return;
        }
    }
    {
        QFile script(standIn);
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\nwhile [ $# -gt 1 ] && [ \"$1\" != -o ]; do shift; done\nexec cp '"
                     + QFile::encodeName(kept) + "' \"$2\"\n");
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    const EngineClock clock(standIn);
    FixedCosts costs;
    for (auto _ : state) {
        const SliceTimes w = program.slice();
        if (!w.ok) {
            state.SkipWithError("run failed");
            break;
        }
        costs.add(w);
    }
    costs.report(state, "copying_engine");
}
BENCHMARK(BM_ProgramFixedCost)->Iterations(20)->Unit(benchmark::kMillisecond);

void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    if (argc == 3 && std::strcmp(argv[1], kFreshSlice) == 0)
        return printFreshSlice(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
