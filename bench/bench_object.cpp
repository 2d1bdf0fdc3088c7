// Placement changes of one large object: the transform, box and move passes of
// update() and the normals of its mesh, for 2,000,000 facets.
#include "model/CPrintableObject.h"
#include "model/mesh.h"

#include <benchmark/benchmark.h>

#include <random>

static const int kFacets = 2000000;

// The caller owns the returned object and deletes it; both benchmarks build it before their timed
// loop.
static CPrintableObject* makeLargeObject()
{
    auto* obj = new CPrintableObject(QStringLiteral("large"));
    mesh* m = obj->getLastMesh();
    m->allocate(kFacets);
    // A fixed seed gives repeated runs of one build the same facets. C++ leaves the order of the
    // point() arguments open, so another compiler may arrange the same numbers differently.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
    auto point = [&] { return glm::vec3(coordinate(rng), coordinate(rng), coordinate(rng)); };
    for (int i = 0; i < kFacets; ++i)
        m->addTriangle(point(), point(), point());
    obj->prepareAfterLoad();
    return obj;
}

static void BM_UpdateAfterTurn(benchmark::State& state)
{
    CPrintableObject* obj = makeLargeObject();
    float degrees = 0.0f;
    for (auto _ : state) {
        // The angle differs from the last pass's each time: 7, 14, 21 and so on.
        degrees += 7.0f;
        obj->rotate(degrees, 'Z', true);
    }
    state.counters["facets"] = kFacets;
    delete obj;
}
// Wall time counts here, so work done on other threads is included.
BENCHMARK(BM_UpdateAfterTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_ComputeNormals(benchmark::State& state)
{
    CPrintableObject* obj = makeLargeObject();
    for (auto _ : state)
        obj->getMesh(0)->computeNormals();
    state.counters["facets"] = kFacets;
    delete obj;
}
BENCHMARK(BM_ComputeNormals)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
