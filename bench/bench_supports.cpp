// Support generation on a 500,000-facet table whose top slab has a finely
// meshed underside: preparation, rods for all overhangs, hand placement.
// The same table on a round base with fan caps, against a 4-sided base:
// preparation time and peak heap growth.
#include "model/CSupportHelper.h"
#include "supportTable.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include <malloc.h>

namespace {

const Triangles& table()
{
    static const Triangles t = ::table(354, 0.0f);
    return t;
}

// A round base of radius 75 at z 0..1 with the given number of sides; its
// caps are fans from the centre, as CAD programs write them.
void addRoundBase(Triangles* t, int segments)
{
    auto rim = [&](int k, float z) {
        const float a = 6.2831855f * float(k % segments) / float(segments);
        return glm::vec3(75.0f * std::cos(a), 75.0f * std::sin(a), z);
    };
    const glm::vec3 bottom(0, 0, 0), top(0, 0, 1);
    for (int k = 0; k < segments; ++k) {
        *t << top << rim(k, 1) << rim(k + 1, 1);
        *t << bottom << rim(k + 1, 0) << rim(k, 0);
        *t << rim(k, 0) << rim(k + 1, 0) << rim(k + 1, 1);
        *t << rim(k, 0) << rim(k + 1, 1) << rim(k, 1);
    }
}

// Bytes the heap holds for the program.
qint64 heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Samples the heap every half millisecond while it exists.
class HeapPeak
{
public:
    HeapPeak()
        : m_baseline(heapBytes()), m_peak(m_baseline), m_thread([this] {
              while (!m_stop) {
                  sample();
                  std::this_thread::sleep_for(std::chrono::microseconds(500));
              }
          })
    {}
    ~HeapPeak()
    {
        m_stop = true;
        m_thread.join();
    }
    qint64 growth()
    {
        sample();
        return m_peak - m_baseline;
    }

private:
    void sample() { m_peak = std::max<qint64>(m_peak, heapBytes()); }

    const qint64 m_baseline;
    std::atomic<qint64> m_peak;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Milliseconds of one preparation; its peak heap growth when asked.
double prepare(const Triangles& mesh, qint64* growth = nullptr)
{
    std::unique_ptr<HeapPeak> heap(growth ? new HeapPeak : nullptr);
    QElapsedTimer timer;
    timer.start();
    {
        CSupportHelper helper(0, &mesh);
        helper.prepareOverhang();
        benchmark::DoNotOptimize(helper.getAreaCount());
        if (growth)
            *growth = heap->growth(); // everything the preparation holds is still there
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

static void BM_SupportPrepare(benchmark::State& state)
{
    table(); // built once, outside the timing
    for (auto _ : state)
        prepare(table());
    state.counters["facets"] = table().size() / 3;
}
BENCHMARK(BM_SupportPrepare)->Unit(benchmark::kMillisecond);

// Arguments: slab grid cells, sides of the round base. The same table on a
// 4-sided base is the baseline, prepared in every iteration too.
static void BM_SupportPrepareRoundBase(benchmark::State& state)
{
    const int cells = int(state.range(0));
    Triangles square = table(cells, 1.0f), round = square;
    addRoundBase(&square, 4);
    addRoundBase(&round, int(state.range(1)));
    double squareMs = 0.0, roundMs = 0.0;
    for (auto _ : state) {
        squareMs += prepare(square);
        roundMs += prepare(round);
    }
    // The heap is sampled in a run of its own: the sampling takes time.
    qint64 growth = 0, squareGrowth = 0;
    prepare(round, &growth);
    prepare(square, &squareGrowth);
    const double n = double(state.iterations());
    // A mesh holds model-space vertices, plate-space vertices and normals.
    const double vertexArray = double(round.size()) * sizeof(glm::vec3);
    state.counters["facets"] = round.size() / 3;
    state.counters["square_ms"] = squareMs / n;
    state.counters["round_ms"] = roundMs / n;
    state.counters["round/square"] = roundMs / squareMs;
    state.counters["peakGrowthMB"] = double(growth) / 1e6;
    state.counters["squarePeakGrowthMB"] = double(squareGrowth) / 1e6;
    state.counters["peak/meshArrays"] = double(growth) / (3.0 * vertexArray);
    state.counters["peak/vertices"] = double(growth) / vertexArray;
}
BENCHMARK(BM_SupportPrepareRoundBase)
    ->Args({354, 1000})
    ->Args({707, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

static void BM_SupportRods(benchmark::State& state)
{
    CSupportHelper helper(0, &table());
    helper.prepareOverhang();
    int rods = 0;
    for (auto _ : state) {
        QVector<glm::vec4> out;
        helper.computeSupports(&out, 3.0f, 0.8f, 0.0f);
        rods = out.size();
    }
    state.counters["areas"] = helper.getAreaCount();
    state.counters["overhangFacets"] = helper.getOverhangFacets().size() / 3;
    state.counters["rods"] = rods;
}
BENCHMARK(BM_SupportRods)->Unit(benchmark::kMillisecond);

static void BM_SupportFindPoint(benchmark::State& state)
{
    CSupportHelper helper(0, &table());
    helper.prepareOverhang();
    int i = 0, found = 0;
    for (auto _ : state) {
        const float x = -49.0f + float(i * 37 % 98), y = -49.0f + float(i * 53 % 98);
        glm::vec4 point(x, y, 19.95f, 0.0f);
        found += helper.findSupportPoint(&point) ? 1 : 0;
        ++i;
    }
    state.counters["foundShare"] = double(found) / double(std::max(i, 1));
}
BENCHMARK(BM_SupportFindPoint)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
