// Save G-Code and Encrypt G-Code of a 300 MB engine output, each run against
// "cp" of the same file, and "cp" with a disk sync of the copy, run as
// processes in the same run; and the printed extent of the head bounds
// against "cp" alone, both read on its own and kept by the launcher while
// the engine wrote. The input is CuraEngine's own output, its layers stacked
// (see engineLayers.h); the launcher has kept its extent, as after a slice.
#include "app/CGlobalSettings.h"
#include "ecodeDecoder.h"
#include "engineLayers.h"
#include "lineCount.h"
#include "profiles/profileLoader.h"
#include "slicing/launcher/GCodeCheck.h"
#include "slicing/launcher/GCodeExtent.h"
#include "slicing/launcher/GCodeExtentFollower.h"
#include "slicing/launcher/GCodeExtentRecord.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// About 300 MB of the engine's lines.
constexpr int kLayers = 345;

struct Input
{
    QTemporaryDir dir;
    QString gcode;
    QString keys;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

Input& input()
{
    static Input made;
    static const bool filled = [](Input* in) {
        in->gcode = in->path("temp.gcode");
        // Followed while it is written, as the launcher follows the engine.
        GCodeExtentFollower follower(in->gcode);
        LineMix sample, written;
        engineLayers::write(in->gcode, kLayers, &sample, &written);
        written.print("input (the engine's layers stacked)");
        in->keys = in->path("printers.pkey");
        QFile keys(in->keys);
        if (!keys.open(QIODevice::WriteOnly))
            std::abort();
        keys.write(keyFile({TestRsaKey::generate(1024).spkiPem}, "1:1"));
        while (follower.bytesRead() < QFileInfo(in->gcode).size())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        follower.keep();
        const std::optional<GCodeExtentRecord::Kept> kept = GCodeExtentRecord::read(in->gcode);
        if (!kept || kept->bytesRead != kept->fileBytes)
            std::abort();
        return true;
    }(&made);
    Q_UNUSED(filled);
    return made;
}

Cost copyCost(const QString& target, const QString& source = input().gcode)
{
    return costOf([&] { QProcess::execute(QStringLiteral("cp"), {source, target}); });
}

// "cp" and then the disk sync of the copy, as a commit of the writers syncs
// what they wrote.
Cost syncedCopyCost(const QString& target, const QString& source = input().gcode)
{
    return costOf([&] {
        QProcess::execute(QStringLiteral("cp"), {source, target});
        QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-d"), target});
    });
}

// Each run of the writer follows a "cp" of its source and a "cp" with a sync;
// the ratios of their wall times. With outputFloor, also against "cp" of what
// the writer writes, with and without a sync: the least that writing a file
// of that size costs. Those copies are made first, each of them, so that the
// writing and freeing of the large files does not fall into the writer's runs.
template <typename Work>
void againstCopy(benchmark::State& state, const char* what, Work&& work, bool outputFloor = false)
{
    const QString target = input().path("out");
    std::vector<Cost> outputFloors;
    std::vector<Cost> syncedOutputFloors;
    if (outputFloor) {
        const QString output = input().path("out-sample");
        const QString outputCopy = input().path("out-copy");
        work(output);
        for (int64_t i = 0; i < state.max_iterations; ++i) {
            outputFloors.push_back(copyCost(outputCopy, output));
            QFile::remove(outputCopy);
            syncedOutputFloors.push_back(syncedCopyCost(outputCopy, output));
            QFile::remove(outputCopy);
        }
        QFile::remove(output);
        // The frees of the copies reach the disk before the runs.
        QProcess::execute(QStringLiteral("sync"), {QStringLiteral("-f"), input().dir.path()});
    }
    RatioSpread ratios;
    RatioSpread syncedRatios;
    RatioSpread outputRatios;
    RatioSpread syncedOutputRatios;
    size_t run = 0;
    for (auto _ : state) {
        const Cost floor = copyCost(target);
        QFile::remove(target);
        const Cost syncedFloor = syncedCopyCost(target);
        QFile::remove(target);
        const Cost measured = costOf([&] { work(target); });
        QFile::remove(target);
        state.SetIterationTime(measured.wallNs * 1e-9);
        ratios.add(measured.wallNs, floor.wallNs);
        syncedRatios.add(measured.wallNs, syncedFloor.wallNs);
        if (run < outputFloors.size()) {
            outputRatios.add(measured.wallNs, outputFloors[run].wallNs);
            syncedOutputRatios.add(measured.wallNs, syncedOutputFloors[run].wallNs);
        }
        ++run;
    }
    if (!outputRatios.empty()) {
        state.counters["per_cp_of_output_median"] = outputRatios.median();
        state.counters["per_cp_sync_of_output_median"] = syncedOutputRatios.median();
        outputRatios.print((std::string(what) + " per cp of its output").c_str());
        syncedOutputRatios.print((std::string(what) + " per cp + sync of its output").c_str());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(input().gcode).size());
    state.counters["per_cp_min"] = ratios.min();
    state.counters["per_cp_median"] = ratios.median();
    state.counters["per_cp_max"] = ratios.max();
    state.counters["per_cp_sync_median"] = syncedRatios.median();
    ratios.print((std::string(what) + " per cp").c_str());
    syncedRatios.print((std::string(what) + " per cp + sync").c_str());
}

// A record kept aside while the writer runs, so that it reads the extent
// itself, as for a G-code without one.
class RecordAside
{
public:
    explicit RecordAside(bool aside) : m_bAside(aside)
    {
        if (m_bAside)
            QFile::rename(GCodeExtentRecord::pathFor(input().gcode), asidePath());
    }
    ~RecordAside()
    {
        if (m_bAside)
            QFile::rename(asidePath(), GCodeExtentRecord::pathFor(input().gcode));
    }

private:
    static QString asidePath() { return input().path("aside.extent"); }
    bool m_bAside;
};

// Arg 1: without the kept extent.
void BM_SaveGCode(benchmark::State& state)
{
    const RecordAside aside(state.range(0));
    againstCopy(state, state.range(0) ? "Save G-Code without the kept extent" : "Save G-Code",
                [](const QString& target) {
                    profileLoader loader;
                    loader.m_sPrintTimeText = QStringLiteral("8 hours 26 minutes");
                    loader.m_sFilamentText = QStringLiteral("12.5 meter 37 gram");
                    if (!loader.saveGCode(target, input().gcode, false))
                        std::abort();
                });
}
BENCHMARK(BM_SaveGCode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

void BM_EncryptGCode(benchmark::State& state)
{
    againstCopy(
        state, "Encrypt G-Code",
        [](const QString& target) {
            profileLoader loader;
            loader.m_sPrintTimeText = QStringLiteral("8 hours 26 minutes");
            loader.m_sFilamentText = QStringLiteral("12.5 meter 37 gram");
            if (!loader.encryptGCode(input().gcode, target, input().keys, 1))
                std::abort();
        },
        true);
}
BENCHMARK(BM_EncryptGCode)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// The pass over the whole source that both writers make before they write.
void BM_PrintedExtent(benchmark::State& state)
{
    const QString target = input().path("out");
    RatioSpread ratios;
    for (auto _ : state) {
        const Cost floor = copyCost(target);
        QFile::remove(target);
        const Cost measured = costOf([] {
            if (GCodeExtent::ofFile(input().gcode).isEmpty())
                std::abort();
        });
        state.SetIterationTime(measured.wallNs * 1e-9);
        ratios.add(measured.wallNs, floor.wallNs);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(input().gcode).size());
    state.counters["per_cp_median"] = ratios.median();
    ratios.print("Printed extent per cp");
}
BENCHMARK(BM_PrintedExtent)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// The launcher's read after a run, which keeps the extent, against "cp" and
// against the same read without the extent. Arg 0: the extent followed while
// the engine wrote; 1: the whole file written at once at the engine's end,
// the follower started there.
void BM_LauncherRead(benchmark::State& state)
{
    const QString target = input().path("out");
    const QString gcode = input().path("launcher.gcode");
    if (!QFile::copy(input().gcode, gcode))
        std::abort();
    const int tail = 1 << 16;
    RatioSpread ratios;
    RatioSpread againstPlainRead;
    for (auto _ : state) {
        const Cost floor = copyCost(target);
        QFile::remove(target);
        const Cost plain = costOf([&] { benchmark::DoNotOptimize(readWrittenGCode(gcode, tail)); });
        GCodeExtentFollower follower(gcode);
        while (state.range(0) == 0 && follower.bytesRead() < QFileInfo(gcode).size())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const Cost measured =
            costOf([&] { benchmark::DoNotOptimize(readWrittenGCodeKeepingExtent(gcode, tail, &follower)); });
        state.SetIterationTime(measured.wallNs * 1e-9);
        ratios.add(measured.wallNs, floor.wallNs);
        againstPlainRead.add(measured.wallNs, plain.wallNs);
    }
    QFile::remove(gcode);
    QFile::remove(GCodeExtentRecord::pathFor(gcode));
    state.counters["per_cp_median"] = ratios.median();
    state.counters["per_plain_read_median"] = againstPlainRead.median();
    ratios.print("Launcher's read keeping the extent per cp");
    againstPlainRead.print("Launcher's read keeping the extent per the read without it");
}
BENCHMARK(BM_LauncherRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
