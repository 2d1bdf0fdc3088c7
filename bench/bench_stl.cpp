// STL reading and writing at model sizes: binary read into a mesh (with the
// object's preparation), ASCII read, and the binary writer on a temporary file.
#include "model/CPrintableObject.h"
#include "model/StlLoader.h"
#include "model/StlWriter.h"
#include "model/mesh.h"
#include "wavySurface.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/resource.h>

#include <cstring>
#include <memory>

namespace {

constexpr int kBinaryFacets = 2000000;
constexpr int kAsciiFacets = 300000;

// In a folder of the run's own, removed at exit with the fixtures in it.
QString tempFile(const char* name)
{
    // Being static, the folder is made on the first call and shared by the later ones, then
    // deleted when the program exits normally.
    static const QTemporaryDir dir;
    return dir.filePath(QString::fromLatin1(name));
}

void writeBinaryFixture(const QString& path, int facets)
{
    QFile f(path);
    // An 80-byte header, a 4-byte count and 50 bytes per facet: 2,000,000 facets give 100,000,084
    // bytes. A file of exactly that size is reused.
    if (f.exists() && f.size() == 84 + 50LL * facets)
        return;
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    char count[4];
    qToLittleEndian<qint32>(facets, count);
    f.write(QByteArray(80, '\0'));
    f.write(count, 4);
    QByteArray record(50, '\0');
    for (int i = 0; i < facets; ++i) {
        float v[9];
        wavyFacet(i, v);
        // The vertices follow the 12 bytes of the normal. The normal and the two attribute bytes
        // at the end stay zero from the record's construction.
        std::memcpy(record.data() + 12, v, 36);
        f.write(record);
    }
}

void writeAsciiFixture(const QString& path, int facets)
{
    QFile f(path);
    // The length of the text depends on the numbers in it, so there is no exact size to compare
    // with as in the binary fixture.
    if (f.exists() && f.size() > 0)
        return;
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("solid bench\n");
    for (int i = 0; i < facets; ++i) {
        float v[9];
        wavyFacet(i, v);
        QByteArray text = "  facet normal 0.000000e+00 0.000000e+00 1.000000e+00\n    outer loop\n";
        for (int k = 0; k < 3; ++k) {
            text += "      vertex " + QByteArray::number(v[3 * k], 'e', 6) + ' '
                    + QByteArray::number(v[3 * k + 1], 'e', 6) + ' ' + QByteArray::number(v[3 * k + 2], 'e', 6) + '\n';
        }
        text += "    endloop\n  endfacet\n";
        f.write(text);
    }
    f.write("endsolid bench\n");
}

void reportPeakMemory(benchmark::State& state)
{
    // Linux gives ru_maxrss in kilobytes, as the peak since the process started. It never falls,
    // so a benchmark that runs later also reports the peaks of those before it.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

void loadFile(benchmark::State& state, const QString& path, int facets)
{
    for (auto _ : state) {
        // A new object for each pass keeps meshes from piling up; its destruction is part of the
        // measured time.
        CPrintableObject obj(QStringLiteral("bench"));
        StlLoader loader;
        if (!loader.loadMesh(&obj, path) || obj.getLastMesh()->getVertexCount() != 3 * facets)
            state.SkipWithError("load failed");
    }
    // Three arrays of three 12-byte vertices per facet, as a yardstick for the peak: 2,000,000
    // facets make 216,000,000 bytes, about 206 MB.
    state.counters["mesh_arrays_MB"] = 3.0 * 3 * facets * 12 / (1024.0 * 1024.0);
    reportPeakMemory(state);
}

void BM_ReadBinary(benchmark::State& state)
{
    const QString path = tempFile("bench_binary.stl");
    writeBinaryFixture(path, kBinaryFacets);
    loadFile(state, path, kBinaryFacets);
}
BENCHMARK(BM_ReadBinary)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReadAscii(benchmark::State& state)
{
    const QString path = tempFile("bench_ascii.stl");
    writeAsciiFixture(path, kAsciiFacets);
    loadFile(state, path, kAsciiFacets);
}
BENCHMARK(BM_ReadAscii)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WriteBinary(benchmark::State& state)
{
    // Built once before the loop, so that only the writing is timed.
    const std::unique_ptr<CPrintableObject> obj(makeWavyObject(kBinaryFacets));
    const QString path = tempFile("bench_written.stl");
    for (auto _ : state) {
        if (!writeStlFile(path, {obj->getLastMesh()}, StlFileKind::Temporary))
            state.SkipWithError("write failed");
    }
    // Removed only after the last pass, since all passes write to the same path.
    QFile::remove(path);
}
BENCHMARK(BM_WriteBinary)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
