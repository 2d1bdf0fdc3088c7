// Splitting meshes into connected parts: many small bodies and one large body.
#include "model/CSplitThread.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <cmath>

// A closed torus of rings x segments quads (two triangles each) at offset.
static void addTorus(QVector<glm::vec3>* v, int rings, int segments, const glm::vec3& offset)
{
    QVector<glm::vec3> grid;
    grid.reserve(rings * segments);
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            // u runs round the ring and w round the tube, so the distance from the axis goes from
            // 7 to 13 and one torus is 26 wide.
            const double u = 2.0 * M_PI * i / rings, w = 2.0 * M_PI * j / segments;
            const double r = 10.0 + 3.0 * std::cos(w);
            grid << offset + glm::vec3(float(r * std::cos(u)), float(r * std::sin(u)), float(3.0 * std::sin(w)));
        }
    // The modulo closes the surface in both directions: with 40 rings and 25 segments, at(40, 25)
    // is grid[0]. Neighbouring facets thus copy identical coordinates from the grid, with no
    // rounding gap at the seam.
    auto at = [&](int i, int j) { return grid[(i % rings) * segments + j % segments]; };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            *v << at(i, j) << at(i + 1, j) << at(i + 1, j + 1);
            *v << at(i, j) << at(i + 1, j + 1) << at(i, j + 1);
        }
}

static void runSplit(benchmark::State& state, const QVector<glm::vec3>& source)
{
    int parts = 0;
    for (auto _ : state) {
        // Allocated anew in the timed loop, with room for as many vertices as the source has.
        QVector<glm::vec3> output(source.size());
        QVector<int> starts;
        CSplitThread thread(&source, &output, &starts);
        thread.start();
        thread.wait();
        // The list has one entry more than there are parts.
        parts = starts.size() - 1;
    }
    state.counters["facets"] = source.size() / 3;
    state.counters["parts"] = parts;
}

static void BM_Split100Bodies(benchmark::State& state)
{
    QVector<glm::vec3> source;
    // A spacing of 30 leaves 4 units between tori 26 wide, so the bodies never touch. The total is
    // 100 * 40 * 25 * 2 = 200,000 facets.
    for (int b = 0; b < 100; ++b)
        addTorus(&source, 40, 25, glm::vec3(30.0f * float(b % 10), 30.0f * float(b / 10), 0.0f));
    runSplit(state, source);
}
BENCHMARK(BM_Split100Bodies)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SplitOneBody(benchmark::State& state)
{
    QVector<glm::vec3> source;
    // One connected body of 1000 * 1000 * 2 = 2,000,000 facets.
    addTorus(&source, 1000, 1000, glm::vec3(0.0f));
    runSplit(state, source);
}
BENCHMARK(BM_SplitOneBody)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
