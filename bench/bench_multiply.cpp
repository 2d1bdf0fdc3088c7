// Multiply x100, the pop-up's largest, in the real window under Xvfb (run by
// scripts/bench.sh): a plate of 300 small models, one of them multiplied
// through the tool and its pop-up. The GUI thread's longest block from the
// multiply's start until the tool has returned (target: under 100 ms) and
// that of the next frame, and the time until that frame has ended against
// the least work in the same run: as many copies made, put on the plate
// where they stand, their buffers made and a frame drawn.
#include "WorkspaceProbe.h"
#include "app/CGlobalSettings.h"
#include "app/memoryPolicy.h"
#include "gl/CVertexBuffer.h"
#include "guiBlockProbe.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "model/mesh.h"
#include "popups/CMultiplyForm.h"
#include "requireGL.h"
#include "view/GLWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QSignalSpy>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

MainWindow* s_window = nullptr;

MainWindowAccess access()
{
    return MainWindowAccess{s_window};
}

GLWidget* view()
{
    return access().workspace()->getGLWidget();
}

constexpr int kPlateObjects = 300;
constexpr int kCopies = 100;

// A small model: a pebble of 2,000 facets, size mm across and 0.6 times as high.
CPrintableObject* makePebble(float size)
{
    constexpr int rings = 25, segments = 40;
    auto* obj = new CPrintableObject(QStringLiteral("pebble.stl"));
    mesh* m = obj->getLastMesh();
    m->allocate(2 * rings * segments);
    auto at = [size](int i, int j) {
        const double polar = M_PI * i / rings, around = 2.0 * M_PI * j / segments;
        return glm::vec3(float(size / 2 * std::sin(polar) * std::cos(around)),
                         float(size / 2 * std::sin(polar) * std::sin(around)), float(0.3 * size * std::cos(polar)));
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            m->addTriangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            m->addTriangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    obj->prepareAfterLoad();
    return obj;
}

// The plate of 300 pebbles of 0.8 to 1.2 times size, arranged once.
void fillPlate(float size, bool oneByOne)
{
    while (access().plate()->getObjectCount() > 0)
        access().plate()->removeObject(access().plate()->getObject(0), false);
    access().undoStack()->clear();
    access().profile()->getBaseSettings(0)->PrintPartsOneByOne = oneByOne;
    access().plate()->setOneByOne(oneByOne);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> factor(0.8f, 1.2f);
    for (int i = 0; i < kPlateObjects; ++i)
        access().plate()->addObject(makePebble(size * factor(rng)), true);
    access().plate()->arrangeModels();
    view()->setCurrentObject(access().plate()->getObject(0));
    view()->updateObjectBuffers();
    // The frames upload what is new, a share each: the plate is drawn whole first.
    for (qint64 uploaded = -1; uploaded != CVertexBuffer::uploadedBytes();) {
        uploaded = CVertexBuffer::uploadedBytes();
        view()->repaint();
    }
}

// Runs the window's events until a frame has been drawn and handled.
void untilNextFrame()
{
    QEventLoop loop;
    bool painted = false;
    struct PaintSpy : QObject
    {
        std::function<void()> seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                seen();
            return false;
        }
    } spy;
    spy.seen = [&] {
        if (!painted)
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        painted = true;
    };
    view()->installEventFilter(&spy);
    view()->update();
    loop.exec();
    view()->removeEventFilter(&spy);
}

// The least a multiply of count copies does: the copies made and put on the
// plate where they stand, their buffers made and a frame drawn.
double leastWorkMs(int count)
{
    CPrintableObject* source = view()->getCurrentObject();
    QList<CPrintableObject*> copies;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        CPrintableObject* copy = createPrintableObject(QStringLiteral("None"));
        copy->copyFrom(source, -1, -1);
        copy->ownMergedObjects();
        access().plate()->addObject(copy, true);
        copies << copy;
    }
    view()->updateObjectBuffers();
    untilNextFrame();
    const double ms = clock.nsecsElapsed() / 1e6;
    for (CPrintableObject* copy : qAsConst(copies))
        access().plate()->removeObject(copy, false);
    view()->updateObjectBuffers();
    untilNextFrame();
    return ms;
}

// Multiply x100 of pebbles of range(0) / 10 mm, printed one by one when
// range(1) is 1: the GUI thread's longest block from the multiply's start
// until the tool has returned, and that of the next frame; the copies made,
// the slice requests and the undo steps; the time from the start to the end
// of that frame against the least work for as many copies.
void BM_Multiply(benchmark::State& state)
{
    const float size = float(state.range(0)) / 10.0f;
    const bool oneByOne = state.range(1) == 1;
    fillPlate(size, oneByOne);
    double worst = 0, frame = 0, multiplyMs = 0, leastMs = 0;
    int made = 0, restarts = 0, steps = 0;
    for (auto _ : state) {
        QSignalSpy restart(access().plate(), &scene::StartSlicer);
        const int before = access().plate()->getObjectCount();
        const int undoIndex = access().undoStack()->index();
        answerNextModalDialog(QDialog::Accepted,
                              [](QDialog* dialog) { static_cast<CMultiplyForm*>(dialog)->setCopies(kCopies); });
        GuiBlockProbe probe("pop-up");
        QElapsedTimer clock;
        // From the multiply's start: the frame the pop-up's closing draws is no part of it.
        const auto start = QObject::connect(view(), &GLWidget::PrepareAddingObgect, [&] {
            if (clock.isValid())
                return;
            probe.setPhase("multiply");
            clock.start();
        });
        WorkspaceProbe(access().workspace()).multiplyAction()->trigger();
        probe.setPhase("frame");
        untilNextFrame();
        multiplyMs += clock.nsecsElapsed() / 1e6;
        probe.stop();
        QObject::disconnect(start);
        worst = std::max(worst, probe.worst("multiply"));
        frame = std::max(frame, probe.worst("frame"));
        made = access().plate()->getObjectCount() - before;
        restarts = restart.count();
        steps = access().undoStack()->index() - undoIndex;
        state.PauseTiming();
        access().undoStack()->undo();
        view()->setCurrentObject(access().plate()->getObject(0));
        untilNextFrame();
        leastMs += leastWorkMs(made);
        state.ResumeTiming();
    }
    state.counters["block_ms"] = worst;
    state.counters["frame_block_ms"] = frame;
    state.counters["copies_made"] = made;
    state.counters["slice_requests"] = restarts;
    state.counters["undo_steps"] = steps;
    state.counters["least_ms"] = leastMs / double(state.iterations());
    state.counters["ratio_to_least"] = multiplyMs / leastMs;
}
BENCHMARK(BM_Multiply)
    ->ArgNames({"size_x10", "one_by_one"})
    ->Args({50, 0})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory(); // as the program starts
    QApplication app(argc, argv);
    if (!requireGL(argv[0]))
        return 1;
    // As the program runs outside its debug mode.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    CGlobalSettings::initFolders();
    s_window = new MainWindow();
    s_window->show();
    // No engine: each slice request keeps the plate as a run would, and is counted.
    access().sliceByHand();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete s_window;
    return 0;
}
