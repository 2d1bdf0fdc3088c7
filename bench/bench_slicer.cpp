// The engine command line for a full plate: five objects of 500,000 facets,
// each written as a binary STL file before the engine could start (budget:
// 0.5 s on the GUI thread), next to dd writing the same bytes.
#include "app/CGlobalSettings.h"
#include "model/CPrintableObject.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "slicing/CSlicer.h"
#include "wavySurface.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kObjects = 5;
constexpr int kFacets = 500000;
constexpr qint64 kFileBytes = 84 + 50LL * kFacets;

// A wavy 100 x 50 mm surface of kFacets facets.
CPrintableObject* makeObject(float y)
{
    CPrintableObject* obj = makeWavyObject(kFacets);
    obj->setPosition(0.0f, y, true);
    return obj;
}

struct Plate
{
    scene plate;
    CProfile profile;
    std::unique_ptr<CSlicer> slicer;

    Plate()
    {
        profile.getExpertSettings(0)->FilamentEnable = true;
        for (int i = 0; i < kObjects; ++i)
            plate.addObject(makeObject(-70.0f + 35.0f * float(i)), true);
        slicer.reset(new CSlicer(&plate, &profile));
    }
};

Plate& plate()
{
    static Plate p;
    return p;
}

void BM_BuildArguments(benchmark::State& state)
{
    Plate& p = plate();
    for (auto _ : state) {
        const QStringList args = p.slicer->buildArguments();
        if (args.count(QStringLiteral("-l")) != kObjects)
            state.SkipWithError("models missing from the command line");
    }
    state.SetBytesProcessed(state.iterations() * kObjects * kFileBytes);
    state.counters["budget_ms"] = 500;
}
BENCHMARK(BM_BuildArguments)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// dd writing the same files, one process per file.
void BM_DdSameBytes(benchmark::State& state)
{
    const QString folder = CGlobalSettings::tempDir;
    for (auto _ : state) {
        for (int i = 0; i < kObjects; ++i) {
            QProcess dd;
            dd.start(QStringLiteral("dd"),
                     {QStringLiteral("if=/dev/zero"), QStringLiteral("of=%1/dd_%2.bin").arg(folder).arg(i),
                      QStringLiteral("bs=%1").arg(kFileBytes), QStringLiteral("count=1"),
                      QStringLiteral("status=none")});
            if (!dd.waitForFinished(60000) || dd.exitCode() != 0)
                state.SkipWithError("dd failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * kObjects * kFileBytes);
    for (int i = 0; i < kObjects; ++i)
        QFile::remove(QStringLiteral("%1/dd_%2.bin").arg(folder).arg(i));
}
BENCHMARK(BM_DdSameBytes)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    QTemporaryDir temp;
    CGlobalSettings::dataDir = data.path();
    CGlobalSettings::tempDir = temp.path();
    // No engine here: models go to files, as on Linux.
    CGlobalSettings::appDir = data.path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
