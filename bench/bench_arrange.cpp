// Arrangement of a crowded plate (on the arrange click) and the placement of
// one moved object among many (on every mouse release), in both print modes.
#include "model/CPrintableObject.h"
#include "model/scene.h"
#include "modelFixtures.h"

#include <benchmark/benchmark.h>

#include <QVector>

#include <random>

namespace {

// Tall objects reach the default gantry height of 28 mm, low ones do not.
// Objects stand at random places within `spread` of the plate centre.
void fillPlate(scene& s, int tall, int low, float spread, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> lowSize(4.0f, 20.0f), tallSize(8.0f, 25.0f), lowHeight(3.0f, 20.0f),
        tallHeight(30.0f, 80.0f), place(-spread, spread);
    for (int i = 0; i < tall + low; ++i) {
        const bool isTall = i < tall;
        const float sx = isTall ? tallSize(rng) : lowSize(rng);
        const float sy = isTall ? tallSize(rng) : lowSize(rng);
        const float sz = isTall ? tallHeight(rng) : lowHeight(rng);
        CPrintableObject* obj = makeBoxObject(glm::vec3(0.0f), glm::vec3(sx, sy, sz), QStringLiteral("box"));
        obj->setPosition(place(rng), place(rng), true);
        s.addObject(obj, true);
    }
}

struct positions
{
    QVector<float> x, y;
    explicit positions(const scene& s)
    {
        for (int i = 0; i < s.getObjectCount(); ++i) {
            float px, py;
            s.getObject(i)->getPosition(&px, &py);
            x << px;
            y << py;
        }
    }
    void restore(scene& s) const
    {
        for (int i = 0; i < x.size(); ++i)
            s.getObject(i)->setPosition(x[i], y[i], true);
    }
};

void arrange(benchmark::State& state, bool oneByOne, int tall, int low, float plateX = 225.0f, float plateY = 203.0f)
{
    scene s;
    s.setOneByOne(oneByOne);
    s.setPlatformSize(plateX, plateY, 220.0f);
    fillPlate(s, tall, low, 100.0f, 3);
    const positions start(s);
    for (auto _ : state) {
        state.PauseTiming();
        start.restore(s);
        state.ResumeTiming();
        s.arrangeModels();
    }
    state.counters["objects"] = tall + low;
}

void place(benchmark::State& state, bool oneByOne, int tall, int low, float spread)
{
    scene s;
    s.setOneByOne(oneByOne);
    fillPlate(s, tall, low, spread, 5);
    const positions start(s);
    for (auto _ : state) {
        state.PauseTiming();
        start.restore(s);
        state.ResumeTiming();
        s.placeObject(s.getObject(0));
    }
    state.counters["objects"] = tall + low;
}

} // namespace

static void BM_ArrangeNormal300(benchmark::State& state)
{
    arrange(state, false, 40, 260);
}
BENCHMARK(BM_ArrangeNormal300)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_ArrangeOneByOne60Tall200Low(benchmark::State& state)
{
    arrange(state, true, 60, 200);
}
BENCHMARK(BM_ArrangeOneByOne60Tall200Low)->Unit(benchmark::kMillisecond)->UseRealTime();

// A narrow, deep plate: the column holds many tall objects but its shelves
// not the rest, so the column search swaps and rotates at length.
static void BM_ArrangeOneByOne60Tall200LowDeepPlate(benchmark::State& state)
{
    arrange(state, true, 60, 200, 190.0f, 1010.0f);
}
BENCHMARK(BM_ArrangeOneByOne60Tall200LowDeepPlate)->Unit(benchmark::kMillisecond)->UseRealTime();

// Few tall objects on a roomy plate: the column search has room to work.
static void BM_ArrangeOneByOne8Tall40Low(benchmark::State& state)
{
    arrange(state, true, 8, 40);
}
BENCHMARK(BM_ArrangeOneByOne8Tall40Low)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_PlaceNormal300(benchmark::State& state)
{
    place(state, false, 40, 260, 100.0f);
}
BENCHMARK(BM_PlaceNormal300)->Unit(benchmark::kMillisecond)->UseRealTime();

// The moved object is tall among tall and low ones, crowded: the repair
// rounds run.
static void BM_PlaceOneByOne300(benchmark::State& state)
{
    place(state, true, 60, 240, 60.0f);
}
BENCHMARK(BM_PlaceOneByOne300)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
