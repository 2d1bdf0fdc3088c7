// Support generation on a 500,000-facet table whose top slab has a finely
// meshed underside: preparation, rods for all overhangs, hand placement.
#include "CSupportHelper.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

namespace {

using Triangles = QVector<glm::vec3>;

// cells x cells squares over lo..hi at height z, facing down or up.
void addGrid(Triangles* t, const glm::vec2& lo, const glm::vec2& hi, float z, int cells, bool down)
{
    auto at = [&](int i, int j) {
        return glm::vec3(lo.x + (hi.x - lo.x) * float(i) / float(cells),
                         lo.y + (hi.y - lo.y) * float(j) / float(cells), z);
    };
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const glm::vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            if (down)
                *t << a << c << b << a << d << c;
            else
                *t << a << b << c << a << c << d;
        }
}

void addBox(Triangles* t, const glm::vec3& lo, const glm::vec3& hi)
{
    const glm::vec3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z},
                            {lo.x, hi.y, lo.z}, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z},
                            {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    for (const auto& f : faces)
        *t << c[f[0]] << c[f[1]] << c[f[2]];
}

// A 100 x 100 slab at z 20..22 on four legs; the slab's underside and top
// are 354 x 354 grids, together about 500,000 facets.
const Triangles& table()
{
    static const Triangles t = [] {
        Triangles v;
        addGrid(&v, {-50, -50}, {50, 50}, 20, 354, true);
        addGrid(&v, {-50, -50}, {50, 50}, 22, 354, false);
        addBox(&v, {-50, -50, 20}, {50, -49.999f, 22}); // thin side walls
        addBox(&v, {-50, 49.999f, 20}, {50, 50, 22});
        for (float x : {-45.0f, 40.0f})
            for (float y : {-45.0f, 40.0f})
                addBox(&v, {x, y, 0}, {x + 5, y + 5, 19.5f});
        return v;
    }();
    return t;
}

} // namespace

static void BM_SupportPrepare(benchmark::State& state)
{
    table(); // built once, outside the timing
    for (auto _ : state) {
        CSupportHelper helper(0, &table());
        helper.prepareOverhang();
        benchmark::DoNotOptimize(helper.getAreaCount());
    }
    state.counters["facets"] = table().size() / 3;
}
BENCHMARK(BM_SupportPrepare)->Unit(benchmark::kMillisecond);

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
