// The 3D view under Xvfb with llvmpipe (run by scripts/bench.sh with one
// rendering thread): frames of two large plates in each object mode and the
// line view, each timed in pairs with a bare frame drawing the same buffers,
// and the line view's fill paired with a bare loop writing the same bytes.
// The camera turns a little before every pair, as while the user moves the
// view, so no pass is served from an earlier frame; the "_kept" rows time
// frames of an unchanged camera apart. BM_TurnWhileLoading counts the frames
// that leave a model out while it loads and the camera turns. The median
// ratios are printed after the runs.
#include "app/memoryPolicy.h"
#include "gl/CVertexBuffer.h"
#include "gl/GLFunctionTable.h"
#include "glViewFixtures.h"
#include "guiTestHelpers.h"
#include "model/CPrintableObject.h"
#include "model/CSplitThread.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "requireGL.h"
#include "view/CLayerLineArray.h"
#include "view/ViewMode.h"
#include "view/ZeroArray.h"
#include "view/gcode/GCodeLayer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGLShaderProgram>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

const int kWidth = 1280, kHeight = 1024;

// A view the benchmark drives frame by frame.
class BenchView : public ProbeView
{
public:
    using ProbeView::ProbeView;

    // A step of a turn about the plate's vertical axis.
    void turn() { probe().setRotationZ(std::fmod(probe().rotationZ() + 0.5f, 360.0f)); }

    void frame()
    {
        makeCurrent();
        probe().paintGL();
        glFinish();
    }

    // The camera and the objects' buffers drawn once with the object program.
    void bareFrame(scene* plate)
    {
        makeCurrent();
        probe().setupCamera(true);
        probe().objectProgram()->bind();
        for (int i = 0; i < plate->getObjectCount(); ++i) {
            CPrintableObject* obj = plate->getObject(i);
            float x, y, cx, cy, lowest, m[16];
            obj->getPosition(&x, &y);
            obj->getCenter(&cx, &cy, &lowest);
            obj->getModelMatrix(m);
            glPushMatrix();
            glTranslatef(x - cx, y - cy, -lowest);
            glMultMatrixf(m);
            glColor4f(1, 1, 0, 0);
            obj->getMesh(0)->getVertexBuffer()->draw(GL_TRIANGLES);
            glPopMatrix();
        }
        probe().objectProgram()->release();
        glFinish();
    }
};

// One workload alive at a time, so that the large ones do not add up.
struct Workload
{
    virtual ~Workload() = default;
};

std::unique_ptr<Workload> g_workload;
std::string g_workloadName;

template <typename T>
T& workload(const std::string& name)
{
    if (g_workloadName != name) {
        g_workload.reset();
        g_workload.reset(new T);
        g_workloadName = name;
    }
    return static_cast<T&>(*g_workload);
}

std::unique_ptr<BenchView> openView(scene* plate, CProfile* profile)
{
    std::unique_ptr<BenchView> view(new BenchView);
    view->setScene(plate);
    view->setProfile(profile);
    view->resize(kWidth, kHeight);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        std::abort();
    return view;
}

template <typename F>
double seconds(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration times the bare run and then the measured one; the iteration
// time is the measured run's and the counter "ratio" the median of the ratios,
// so that a load change on a shared machine hits both sides of a pair alike.
// Before each pair, turn moves the camera (when given).
template <typename Bare, typename Measured>
void pairedRuns(benchmark::State& state, Bare bare, Measured measured, std::function<void()> turn = {})
{
    std::vector<double> ratios;
    for (auto _ : state) {
        if (turn)
            turn();
        const double base = seconds(bare);
        const double time = seconds(measured);
        state.SetIterationTime(time);
        ratios.push_back(time / base);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
}

struct Plate : Workload
{
    scene plate;
    CProfile profile;
    std::unique_ptr<BenchView> view;

    Plate(int objects, int rings)
    {
        const int columns = objects <= 10 ? 5 : 20;
        const int rows = (objects + columns - 1) / columns;
        const float dx = 200.0f / columns, dy = 180.0f / rows;
        const float radius = 0.45f * std::min(dx, dy);
        for (int i = 0; i < objects; ++i)
            plate.addObject(
                makeSphereObject(-100 + dx * (i % columns + 0.5f), -90 + dy * (i / columns + 0.5f), radius, rings),
                true);
        view = openView(&plate, &profile);
        view->frame(); // uploads
    }
    ~Plate() override
    {
        view.reset(); // before the scene's meshes
    }
};

// 10 x 300,304 and 300 x 10,000 triangles.
struct LargeParts : Plate
{
    LargeParts() : Plate(10, 274) {}
};
struct SmallParts : Plate
{
    SmallParts() : Plate(300, 50) {}
};

// hover: the cursor rests on the plate's middle, so the pick passes draw and
// read; kept: the camera stands still, so kept passes may serve the frames.
template <typename P>
void plateFrame(benchmark::State& state, ViewMode mode, bool current, bool hover = false, bool kept = false)
{
    P& p = workload<P>(typeid(P).name());
    p.view->setViewMode(mode);
    p.view->setCurrentObject(current ? p.plate.getObject(0) : nullptr);
    p.view->probe().moveCursor(hover ? kWidth / 2 : -1, hover ? kHeight / 2 : -1);
    pairedRuns(
        state, [&] { p.view->bareFrame(&p.plate); }, [&] { p.view->frame(); },
        kept ? std::function<void()>() : [&] { p.view->turn(); });
    p.view->probe().moveCursor(-1, -1);
}

#define PLATE_BENCHMARK(P, name, mode, current)                                                                        \
    BENCHMARK_CAPTURE(P##Frame, P##_##name, mode, current)                                                             \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseManualTime()                                                                                              \
        ->Iterations(5)
#define PLATE_BENCHMARKS(P)                                                                                            \
    void P##Frame(benchmark::State& state, ViewMode mode, bool current)                                                \
    {                                                                                                                  \
        plateFrame<P>(state, mode, current);                                                                           \
    }                                                                                                                  \
    PLATE_BENCHMARK(P, normal, ViewNormal, false);                                                                     \
    PLATE_BENCHMARK(P, overhang, ViewOverhang, false);                                                                 \
    PLATE_BENCHMARK(P, transparent, ViewTransparent, false);                                                           \
    PLATE_BENCHMARK(P, xray, ViewXRay, false);                                                                         \
    PLATE_BENCHMARK(P, current, ViewNormal, true);                                                                     \
    void P##HoverFrame(benchmark::State& state)                                                                        \
    {                                                                                                                  \
        plateFrame<P>(state, ViewNormal, false, true);                                                                 \
    }                                                                                                                  \
    BENCHMARK(P##HoverFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);                           \
    void P##KeptFrame(benchmark::State& state, ViewMode mode, bool current)                                            \
    {                                                                                                                  \
        plateFrame<P>(state, mode, current, false, true);                                                              \
    }                                                                                                                  \
    BENCHMARK_CAPTURE(P##KeptFrame, P##_normal_kept, ViewNormal, false)                                                \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseManualTime()                                                                                              \
        ->Iterations(5);                                                                                               \
    BENCHMARK_CAPTURE(P##KeptFrame, P##_current_kept, ViewNormal, true)                                                \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseManualTime()                                                                                              \
        ->Iterations(5)

PLATE_BENCHMARKS(LargeParts);
PLATE_BENCHMARKS(SmallParts);

// One 2 M-triangle model, as right after loading it: the frame with it
// current against the same frame with nothing current.
struct LargeModel : Plate
{
    LargeModel() : Plate(1, 707) {}
};

void BM_LargeCurrentFrame(benchmark::State& state)
{
    LargeModel& p = workload<LargeModel>("LargeModel");
    CPrintableObject* obj = p.plate.getObject(0);
    p.view->setViewMode(ViewNormal);
    pairedRuns(
        state,
        [&] {
            p.view->setCurrentObject(nullptr);
            p.view->frame();
        },
        [&] {
            p.view->setCurrentObject(obj);
            p.view->frame();
        },
        [&] { p.view->turn(); });
    p.view->setCurrentObject(nullptr);
}
BENCHMARK(BM_LargeCurrentFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The 2 M-triangle model as a load hands it to the view: its storage to be
// filled on a worker and its first picture due on one, while the camera
// turns a step every frame and the window's events run between frames, so
// that the picture under way is dropped and started again. Over the first
// 20 frames after the load: the median frame time in ms and the frames that
// left the model out at its centre (none should).
struct LoadingModel : Workload
{
    scene plate;
    CProfile profile;
    std::unique_ptr<BenchView> view;
    std::unique_ptr<CPrintableObject> loaded{makeSphereObject(0, 0, 40, 707)};

    LoadingModel() { view = openView(&plate, &profile); }
    ~LoadingModel() override { view.reset(); }
};

void BM_TurnWhileLoading(benchmark::State& state)
{
    LoadingModel& p = workload<LoadingModel>("LoadingModel");
    std::vector<double> frames;
    int missing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* obj = new CPrintableObject();
        obj->shareFrom(p.loaded.get());
        p.plate.addObject(obj, true);
        // As the load's job makes them beside its reading.
        const std::vector<CoarseCopy> coarse = CoarseMeshes::copiesOf(obj, p.view->coarseFromVertices());
        state.ResumeTiming();
        p.view->uploadInBackground(obj, coarse);
        p.view->setCurrentObject(obj);
        p.view->pictureNewMeshes();
        double total = 0;
        for (int i = 0; i < 20; ++i) {
            p.view->turn();
            const double time = seconds([&] { p.view->frame(); });
            frames.push_back(time);
            total += time;
            const QPoint centre = p.view->project(0, 0, 40);
            const QColor c = readGLPixel(centre.x(), centre.y());
            missing += !(c.red() > 150 && c.green() > 100 && c.blue() < 100);
            QCoreApplication::processEvents();
        }
        state.SetIterationTime(total);
        state.PauseTiming();
        p.plate.removeObject(obj, false);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    std::sort(frames.begin(), frames.end());
    state.counters["frame_ms"] = frames.empty() ? 0.0 : 1e3 * frames[frames.size() / 2];
    state.counters["frames_without_model"] = missing;
}
BENCHMARK(BM_TurnWhileLoading)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The small-parts plate with 20 rods on every object.
struct RodPlate : Plate
{
    RodPlate() : Plate(300, 50)
    {
        for (int i = 0; i < plate.getObjectCount(); ++i) {
            CPrintableObject* obj = plate.getObject(i);
            float x, y, sx, sy, sz;
            obj->getPosition(&x, &y);
            obj->getSize(&sx, &sy, &sz);
            for (int k = 0; k < 20; ++k) {
                const float a = 6.2831853f * k / 20;
                obj->addSupport(glm::vec4(x + 0.3f * sx * std::cos(a), y + 0.3f * sy * std::sin(a), 0.4f * sz, 0.0f),
                                &profile);
            }
        }
        view->frame();
    }
};

// Support mode against normal mode, the cursor on the plate's middle in both.
void BM_SupportModeFrame(benchmark::State& state)
{
    RodPlate& p = workload<RodPlate>("rods");
    p.view->probe().moveCursor(kWidth / 2, kHeight / 2);
    pairedRuns(
        state,
        [&] {
            p.view->setSupportMode(false);
            p.view->frame();
        },
        [&] {
            p.view->setSupportMode(true);
            p.view->frame();
        },
        [&] { p.view->turn(); });
    p.view->setSupportMode(false);
}
BENCHMARK(BM_SupportModeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// 100 bodies of about 20,000 facets each in the first mesh of one object.
struct SplitPlate
{
    scene plate;
    CProfile profile;
    std::unique_ptr<BenchView> view;
    CPrintableObject* obj = nullptr;

    SplitPlate()
    {
        obj = new CPrintableObject(QStringLiteral("bodies.stl"));
        mesh* m = obj->getLastMesh();
        m->allocate(100 * 2 * 71 * 142);
        for (int b = 0; b < 100; ++b) {
            mesh body;
            fillSphere(&body, 4.0f, 71);
            const glm::vec3 at(12.0f * (b % 10), 12.0f * (b / 10), 4.0f);
            const QVector<glm::vec3>& v = body.getVertices();
            for (int i = 0; i + 2 < body.getVertexCount(); i += 3)
                m->addTriangle(v[i] + at, v[i + 1] + at, v[i + 2] + at);
        }
        obj->prepareAfterLoad();
        plate.addObject(obj, true);
        view = openView(&plate, &profile);
        view->frame();
        view->setCurrentObject(obj);
    }
    ~SplitPlate() { view.reset(); }
};

// The view's own work after the split worker (reordering, normals, cutting,
// adding and placing the parts) against the worker's time. Besides the median
// ratio the counters give the median times in ms of the worker, of that work
// and of the view's preparation before the worker (on a new view, the
// worker's output is new memory, as at a first split).
void BM_Split(benchmark::State& state)
{
    g_workload.reset();
    g_workloadName.clear();
    std::vector<double> ratios, prepareTimes, workerTimes, viewTimes;
    for (auto _ : state) {
        state.PauseTiming();
        SplitPlate p;
        {
            QVector<glm::vec3> source;
            prepareTimes.push_back(seconds([&] { source = p.view->probe().prepareSplit(p.obj->getMesh(0)); }));
            CSplitThread worker(&source, p.view->probe().splitVertices(), p.view->probe().splitBoundaries());
            workerTimes.push_back(seconds([&] {
                worker.start();
                worker.wait();
            }));
        }
        viewTimes.push_back(seconds([&] { p.view->probe().applySplitResult(p.obj); }));
        state.SetIterationTime(viewTimes.back());
        ratios.push_back(viewTimes.back() / workerTimes.back());
        state.counters["parts"] = double(p.plate.getObjectCount());
        state.ResumeTiming();
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["ratio"] = median(ratios);
    state.counters["prepare_ms"] = 1e3 * median(prepareTimes);
    state.counters["worker_ms"] = 1e3 * median(workerTimes);
    state.counters["view_ms"] = 1e3 * median(viewTimes);
}
BENCHMARK(BM_Split)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Concentric square loops of the given number of segments in each layer.
QVector<GCodeLayer> makeLayers(long long segments, int layers)
{
    QVector<GCodeLayer> result(layers);
    const long long perLayer = segments / layers;
    for (int n = 0; n < layers; ++n) {
        GCodeLayer& layer = result[n];
        layer.number = n + 1;
        long long left = perLayer + (n < segments % layers ? 1 : 0);
        int path = 0;
        while (left > 0) {
            const int count = int(std::min<long long>(left, 200));
            GCodePath p;
            p.moveKind = 1;
            p.pathType = 1 + path % 4;
            p.tool = path % 2;
            p.layerHeight = 0.1f;
            p.points.resize(count + 1);
            const float r = 5 + (path % 90);
            for (int k = 0; k <= count; ++k) {
                const float a = 6.2831853f * k / count;
                p.points[k] = QVector3D(r * std::cos(a), r * std::sin(a), 0.1f * (n + 1));
            }
            layer.paths.append(p);
            left -= count;
            ++path;
        }
    }
    return result;
}

struct Lines : Workload
{
    static constexpr long long kSegments = 10000000;
    scene plate;
    CProfile profile;
    std::unique_ptr<BenchView> view;
    unsigned int bareBuffer = 0;

    Lines()
    {
        view = openView(&plate, &profile);
        view->setViewMode(ViewLayerLines);
        const QVector<GCodeLayer> layers = makeLayers(kSegments, 500);
        CLayerLineArray* lines = view->getLineView();
        lines->allocate(int(kSegments), layers.size());
        for (const GCodeLayer& l : layers) {
            GCodeLayer copy = l;
            lines->addGCodeLayer(&copy);
            view->layerLinesAdded();
        }
        view->setCurrentLayer(layers.size(), true);
        // The same lines in one buffer object of the same layout.
        view->makeCurrent();
        const int vertices = lines->getVertexCount();
        QVector<LineVertex> packed;
        packed.reserve(vertices);
        for (const GCodeLayer& l : layers)
            for (const GCodePath& path : l.paths)
                for (int k = 0; k + 1 < path.points.size(); ++k)
                    for (const QVector3D& p : {path.points[k], path.points[k + 1]})
                        packed.append({p.x(), p.y(), p.z(), 0xff00ffffu});
        glFunctions.glGenBuffers(1, &bareBuffer);
        glFunctions.glBindBuffer(GL_ARRAY_BUFFER, bareBuffer);
        glFunctions.glBufferData(GL_ARRAY_BUFFER, qint64(vertices) * 16, packed.constData(), GL_STATIC_DRAW);
        glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
        view->frame();
    }
    ~Lines() override
    {
        view->makeCurrent();
        glFunctions.glDeleteBuffers(1, &bareBuffer);
        view.reset();
    }

    void bareFrame()
    {
        view->makeCurrent();
        view->probe().setupCamera(true);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glFunctions.glBindBuffer(GL_ARRAY_BUFFER, bareBuffer);
        glVertexPointer(3, GL_FLOAT, 16, nullptr);
        glColorPointer(4, GL_UNSIGNED_BYTE, 16, reinterpret_cast<const void*>(12));
        glDrawArrays(GL_LINES, 0, int(2 * kSegments));
        glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glFinish();
    }
};

void BM_Lines(benchmark::State& state)
{
    Lines& l = workload<Lines>("lines");
    pairedRuns(
        state, [&] { l.bareFrame(); }, [&] { l.view->frame(); }, [&] { l.view->turn(); });
    state.counters["segments"] = double(l.view->getLineView()->getVisibleVertexCount() / 2);
}
BENCHMARK(BM_Lines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

struct FillInput : Workload
{
    static constexpr long long kSegments = 18000000;
    QVector<GCodeLayer> layers = makeLayers(kSegments, 1400);
};

// Writes 32 bytes per segment (two points with their colours) into a new
// array that takes its pages as the line view's store does.
void bareFill(const QVector<GCodeLayer>& layers)
{
    ZeroArray<LineVertex> vertices;
    if (!vertices.allocate(2 * FillInput::kSegments))
        return;
    LineVertex* v = vertices.data();
    for (const GCodeLayer& layer : layers)
        for (const GCodePath& path : layer.paths)
            for (int k = 0; k + 1 < path.points.size(); ++k, v += 2) {
                const QVector3D& a = path.points[k];
                const QVector3D& b = path.points[k + 1];
                v[0] = {a.x(), a.y(), a.z(), 0xff0000ffu};
                v[1] = {b.x(), b.y(), b.z(), 0xff0000ffu};
            }
    benchmark::DoNotOptimize(vertices.data());
}

// The line view's allocate and fill; "allocate" is allocate's share of the bare loop.
void BM_Fill(benchmark::State& state)
{
    FillInput& in = workload<FillInput>("fill");
    std::vector<double> shares;
    double bare = 0;
    pairedRuns(
        state, [&] { bare = seconds([&] { bareFill(in.layers); }); },
        [&] {
            CLayerLineArray lines;
            const double allocate = seconds([&] { lines.allocate(int(FillInput::kSegments), in.layers.size()); });
            for (GCodeLayer& layer : in.layers)
                lines.addGCodeLayer(&layer);
            benchmark::DoNotOptimize(lines.lineVertices());
            shares.push_back(allocate / bare);
        });
    std::sort(shares.begin(), shares.end());
    state.counters["allocate"] = shares.empty() ? 0.0 : shares[shares.size() / 2];
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Prints the ratios the runs measured against their targets.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            for (const auto& counter : run.counters)
                if (counter.first == "ratio" || counter.first == "allocate" || counter.first == "frames_without_model")
                    m_rows.push_back({run.benchmark_name() + " " + counter.first, counter.second.value});
    }

    void printRatios() const
    {
        const struct
        {
            const char* part;
            double target;
        } targets[] = {
            {"_normal", 1.25},
            {"_overhang", 1.25},
            {"_transparent", 2.5},
            {"_xray", 1.5},
            {"_current", 2.5},
            {"BM_LargeCurrentFrame", 1.5},
            {"HoverFrame", 1.4},
            {"BM_SupportModeFrame", 1.3},
            {"BM_Split", 1.0},
            {"BM_Lines", 1.2},
            {"BM_Fill/iterations:3/manual_time ratio", 2.0},
            {"allocate", 0.01},
            {"frames_without_model", 0},
        };
        std::printf("\nMedian ratios against the bare runs, and the frames that left a loading model out "
                    "(target in brackets):\n");
        for (const auto& row : m_rows) {
            double target = 0;
            for (const auto& t : targets)
                if (row.first.find(t.part) != std::string::npos)
                    target = t.target;
            std::printf("  %-60s %9.4g  (%g)%s\n", row.first.c_str(), row.second, target,
                        row.second <= target ? "" : "  over");
        }
    }

private:
    std::vector<std::pair<std::string, double>> m_rows;
};

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory(); // as the program starts
    QApplication app(argc, argv);
    if (!requireGL(argv[0]))
        return 1;
    // The first window shown may start the platform's accessibility, which can
    // fork a helper; every page alive at a fork takes a fault at its next
    // write. Shown before any workload, that costs no measured run.
    {
        QWidget first;
        first.show();
        if (!QTest::qWaitForWindowExposed(&first))
            std::abort();
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_workload.reset();
    reporter.printRatios();
    return 0;
}
