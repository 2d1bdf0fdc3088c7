// Projects in the real window (run under a display, e.g. xvfb-run), a plate
// of 8 objects with 2,000,000 facets in all:
// - Save: 200 MB written sequentially to the same disk and synced (0) against Save As (1),
//   with memory growth and the GUI thread's longest block;
// - unpacking the saved container into a RAM-backed folder: MB/s, memory
//   growth, progress signals;
// - the STL reader on the 8 meshes (0) against opening the project (1), with
//   the GUI thread's longest block during the chain and the final block.
#include "app/CGlobalSettings.h"
#include "app/InstanceTempDir.h"
#include "app/memoryPolicy.h"
#include "guiBlockProbe.h"
#include "mainWindowAccess.h"
#include "mainwindow/projectfiles/CProjectContainer.h"
#include "processMemory.h"
#include "requireGL.h"
#include "screenShows.h"
#include "twoCores.h"
#include "view/GLWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kObjects = 8;
constexpr int kFacetsPerObject = 2000000 / kObjects;

QTemporaryDir* s_dir = nullptr;
MainWindow* s_window = nullptr;

MainWindowAccess access()
{
    return MainWindowAccess{s_window};
}

QString path(const QString& name)
{
    return s_dir->filePath(name);
}

// Object i: small boxes on a grid, kFacetsPerObject facets.
QString modelFile(int i)
{
    const QString file = path(QString("part%1.stl").arg(i));
    if (QFile::exists(file))
        return file;
    writeFile(file, boxGridStl(kFacetsPerObject, 60, float(i)));
    return file;
}

void ensurePlate()
{
    if (access().plate()->getObjectCount() == kObjects)
        return;
    for (int i = 0; i < kObjects; ++i) {
        s_window->loadModelFile(modelFile(i));
        access().waitIdle();
    }
}

// An empty plate, as an opening starts from, without the question.
void emptyPlate()
{
    while (access().plate()->getObjectCount() > 0)
        access().plate()->removeObject(access().plate()->getObject(0), false);
    access().undoStack()->clear();
    QCoreApplication::processEvents();
}

// Waits for a pool task the way the window waits for its jobs. waitForFinished()
// would run a task that has not started yet on this thread instead.
template <typename T>
void waitInEventLoop(const QFuture<T>& future)
{
    QFutureWatcher<T> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<T>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    loop.exec();
}

// The longest lateness of a 10 ms timer on the GUI thread; the block in which
// the window stops being busy is counted apart.
struct Lateness
{
    QElapsedTimer clock;
    QTimer tick;
    qint64 last = 0;
    double worst = 0;
    double finalBlock = 0;
    bool finished = false;
    Lateness()
    {
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            const double late = (now - last) / 1e6 - 10.0;
            last = now;
            if (!finished && !access().busy()) {
                finished = true;
                finalBlock = late;
            } else if (!finished) {
                worst = qMax(worst, late);
            }
        });
        clock.start();
        tick.start(10);
    }
};

void BM_ProjectSave(benchmark::State& state)
{
    ensurePlate();
    // Software GL redraws the 2,000,000 facets whenever the status bar
    // changes; the save is measured without the view.
    s_window->hide();
    const QString out = path("plate.kvpro");
    double growth = 0, guiBlock = 0;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            // On the disk, as the save's commit syncs its file.
            QFile file(path("sequential.bin"));
            file.open(QIODevice::WriteOnly);
            const QByteArray block(1 << 20, 'x');
            for (int i = 0; i < 200; ++i)
                file.write(block);
            file.flush();
            fdatasync(file.handle());
            file.close();
            continue;
        }
        MainWindow::setFileDialogs([out](QWidget*, const QString&, const QString&, const QString&) { return out; }, {});
        resetPeak();
        const qint64 before = statusKiB("VmRSS");
        QElapsedTimer block;
        block.start();
        access().ui()->actionSaveProjectAs->trigger(); // the work folder is written here
        guiBlock = qMax(guiBlock, block.nsecsElapsed() / 1e6);
        access().waitIdle();
        growth = qMax(growth, (statusKiB("VmHWM") - before) / 1024.0);
    }
    if (state.range(0) == 1) {
        state.counters["gui_block_ms"] = guiBlock;
        state.counters["memory_growth_MB"] = growth;
        state.counters["container_MB"] = QFileInfo(out).size() / 1e6;
    }
    QFile::remove(path("sequential.bin"));
    s_window->show();
}
BENCHMARK(BM_ProjectSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Into a folder in /dev/shm.
void BM_ProjectUnpack(benchmark::State& state)
{
    const QString project = path("plate.kvpro");
    if (!QFile::exists(project)) {
        state.SkipWithError("BM_ProjectSave/1 makes the container");
        return;
    }
    QTemporaryDir ram(QStringLiteral("/dev/shm/korv-bench-XXXXXX"));
    int emitted = 0;
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString work = ram.filePath("work");
        InstanceTempDir::remove(work);
        QDir().mkpath(work);
        CProjectContainer container;
        emitted = 0;
        QObject::connect(&container, &CProjectContainer::progress, [&emitted] { ++emitted; });
        resetPeak();
        const qint64 before = statusKiB("VmRSS");
        state.ResumeTiming();
        if (!container.unpack(project, work))
            state.SkipWithError("unpacking failed");
        growth = qMax(growth, (statusKiB("VmHWM") - before) / 1024.0);
    }
    state.counters["MB_per_s"] =
        benchmark::Counter(QFileInfo(project).size() / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["memory_growth_MB"] = growth;
    state.counters["progress_signals"] = emitted;
}
BENCHMARK(BM_ProjectUnpack)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Timed to the finished plate ("Project: ... loaded."), before the view draws
// it; the block that ends the chain, the first frame included, is reported apart.
void BM_ProjectOpen(benchmark::State& state)
{
    const QString project = path("plate.kvpro");
    if (!QFile::exists(project)) {
        state.SkipWithError("BM_ProjectSave/1 makes the container");
        return;
    }
    double worst = 0, finalBlock = 0;
    QElapsedTimer clock;
    qint64 loaded = 0;
    QObject run; // ends the connection with this run's locals
    QObject::connect(s_window->statusBar(), &QStatusBar::messageChanged, &run, [&](const QString& text) {
        if (text.startsWith("Project: "))
            loaded = clock.nsecsElapsed();
    });
    // The reader gets the very files the project holds.
    const QString unpacked = path("reader");
    QStringList meshes;
    if (state.range(0) == 0) {
        InstanceTempDir::remove(unpacked);
        QDir().mkpath(unpacked);
        CProjectContainer().unpack(project, unpacked);
        for (const QString& name : QDir(unpacked + "/files").entryList({"*.stl"}, QDir::Files, QDir::Name))
            meshes << unpacked + "/files/" + name;
    }
    for (auto _ : state) {
        // An empty plate, as an opening starts from; the reader waits with the
        // window hidden, so the event loop draws nothing meanwhile.
        s_window->setVisible(state.range(0) == 1);
        emptyPlate();
        if (state.range(0) == 0) {
            QList<CPrintableObject*> objects;
            clock.start();
            // On a pool thread, as the loads of an opening run.
            for (const QString& mesh : qAsConst(meshes)) {
                CPrintableObject* obj = createPrintableObject(mesh);
                objects << obj;
                waitInEventLoop(
                    QtConcurrent::run([obj, mesh] { return MeshLoader().load(obj, mesh, QStringLiteral("stl")); }));
            }
            state.SetIterationTime(clock.nsecsElapsed() / 1e9);
            for (CPrintableObject* obj : objects)
                deletePrintableObject(obj);
            continue;
        }
        Lateness lateness;
        clock.start();
        s_window->openProjectFile(project);
        access().waitIdle();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        state.SetIterationTime(loaded / 1e9);
        worst = qMax(worst, lateness.worst);
        finalBlock = qMax(finalBlock, lateness.finalBlock);
    }
    if (state.range(0) > 0) {
        state.counters["gui_worst_block_ms"] = worst;
        state.counters["final_block_ms"] = finalBlock;
    }
    s_window->show();
}
// 0 the STL reader, 1 opening in the shown window, 2 opening with the window
// hidden (software GL draws every balloon and status change over the view).
BENCHMARK(BM_ProjectOpen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The meshes the project holds, unpacked beside it.
QStringList unpackedMeshes(const QString& project)
{
    const QString unpacked = path("reader");
    InstanceTempDir::remove(unpacked);
    QDir().mkpath(unpacked);
    CProjectContainer().unpack(project, unpacked);
    QStringList meshes;
    for (const QString& name : QDir(unpacked + "/files").entryList({"*.stl"}, QDir::Files, QDir::Name))
        meshes << unpacked + "/files/" + name;
    return meshes;
}

// True once every mesh of the plate is shown and kObjects are there.
bool plateShown()
{
    if (access().plate()->getObjectCount() != kObjects)
        return false;
    const GLWidget* view = access().workspace()->getGLWidget();
    for (int i = 0; i < kObjects; ++i) {
        const CPrintableObject* obj = access().plate()->getObject(i);
        for (int k = 0; k < obj->getMeshCount(); ++k)
            if (!view->showsMesh(obj->getMesh(k)))
                return false;
    }
    return true;
}

double openUntilShown(const QString& project, GuiBlockProbe& probe, double* jobsMs = nullptr);

// A process's first project opening, in a fresh process ("--first-open", its
// slicer on as in the program), beside the STL reader on the project's meshes
// in a fresh process of its own, alternated with it, reading them side by side
// ("--reader") and one after another ("--serial-reader"), all on two cores
// (argument 2) or on all (0): from the command to the end of the first frame
// that shows every mesh (the screen checked), the ratios of their means, and
// the GUI thread's longest block during the opening and in the turn it ends
// in; with them the longest block while the window stood idle before, and the
// longest of a second opening in that process; then the warmed ratio. Beside
// the whole, the part until the window stops being busy (unpack, loads, the
// end slot: jobs_ms).
void BM_FirstProjectOpen(benchmark::State& state)
{
    const QString project = path("plate.kvpro");
    if (!QFile::exists(project)) {
        state.SkipWithError("BM_ProjectSave/1 makes the container");
        return;
    }
    const QStringList meshes = unpackedMeshes(project);
    const QString program = QCoreApplication::applicationFilePath();
    const QString cores = state.range(0) == 2 ? twoCores() : QString();
    double reader = 0, serialReader = 0, open = 0, jobs = 0, worst = 0, finalBlock = 0, idle = 0, warmed = 0;
    double shown = 1;
    for (auto _ : state) {
        auto read = freshRun(program, QStringList{"--reader"} + meshes, cores);
        auto serial = freshRun(program, QStringList{"--serial-reader"} + meshes, cores);
        auto first = freshRun(program, {"--first-open", project}, cores);
        if (!read.count("reader_ms") || !serial.count("reader_ms") || !first.count("open_ms")) {
            state.SkipWithError("a fresh run failed");
            break;
        }
        reader += read["reader_ms"];
        serialReader += serial["reader_ms"];
        open += first["open_ms"];
        shown = qMin(shown, first["shown_share"]);
        jobs += first["jobs_ms"];
        worst = qMax(worst, first["block_ms"]);
        finalBlock = qMax(finalBlock, first["final_block_ms"]);
        idle = qMax(idle, first["idle_block_ms"]);
        warmed = qMax(warmed, first["second_block_ms"]);
        state.SetIterationTime(first["open_ms"] / 1e3);
    }
    state.counters["gui_worst_block_ms"] = worst;
    state.counters["final_block_ms"] = finalBlock;
    state.counters["idle_block_ms"] = idle;
    state.counters["second_open_block_ms"] = warmed;
    state.counters["reader_ms"] = reader / double(state.iterations());
    state.counters["serial_reader_ms"] = serialReader / double(state.iterations());
    state.counters["jobs_ms"] = jobs / double(state.iterations());
    state.counters["screen_share"] = shown;
    state.counters["ratio_to_reader"] = open / reader;
    state.counters["ratio_to_serial_reader"] = open / serialReader;
    state.SetLabel(qPrintable(coresLabel(cores)));
    // Beside it, the same opening in this process once it has opened the
    // project before: the warmed ratio against the same reader.
    double warm = 0;
    for (int run = 0; run < 2; ++run) {
        emptyPlate();
        GuiBlockProbe probe("open");
        warm = openUntilShown(project, probe);
        probe.stop();
    }
    state.counters["warm_ratio_to_reader"] = warm / (reader / double(state.iterations()));
}
BENCHMARK(BM_FirstProjectOpen)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The opening, until a frame has shown every mesh; the probe's phase is
// "open" while the window is busy, "end" after. Its time in ms; jobsMs gets
// when the window was first seen not busy.
double openUntilShown(const QString& project, GuiBlockProbe& probe, double* jobsMs)
{
    GLWidget* view = access().workspace()->getGLWidget();
    QEventLoop loop;
    bool ending = false;
    QElapsedTimer clock;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (access().busy())
            return;
        probe.setPhase("end");
        if (jobsMs && *jobsMs == 0)
            *jobsMs = clock.nsecsElapsed() / 1e6;
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!ending && !access().busy() && plateShown()) {
            ending = true;
            view->repaint(); // the frame that shows it, if none has yet
            loop.quit();
        }
    });
    probe.setPhase("open");
    clock.start();
    look.start(GuiBlockProbe::kIntervalMs);
    poll.start(GuiBlockProbe::kIntervalMs);
    s_window->openProjectFile(project);
    loop.exec();
    return clock.nsecsElapsed() / 1e6;
}

// The STL reader on files, each on a thread of its own or one after another.
// The meshes are kept until the end, as an opened plate keeps them: a mesh
// freed before the next is read would lend it warm memory.
double readerMs(const QStringList& files, bool sideBySide)
{
    QList<CPrintableObject*> objects;
    for (const QString& file : files)
        objects << createPrintableObject(file);
    const auto read = [&](int i) { MeshLoader().load(objects.at(i), files.at(i), QStringLiteral("stl")); };
    QElapsedTimer reader;
    reader.start();
    if (sideBySide) {
        std::vector<std::thread> threads;
        for (int i = 0; i < files.size(); ++i)
            threads.emplace_back(read, i);
        for (std::thread& thread : threads)
            thread.join();
    } else {
        for (int i = 0; i < files.size(); ++i)
            read(i);
    }
    const double ms = reader.nsecsElapsed() / 1e6;
    for (CPrintableObject* obj : qAsConst(objects))
        deletePrintableObject(obj);
    return ms;
}

// In a fresh process: the window on screen and left idle, then the opening,
// until a frame has shown every mesh; then, on an empty plate again, a second
// opening.
int firstOpen(const QString& project)
{
    if (!QTest::qWaitForWindowExposed(s_window))
        return 1;
    GuiBlockProbe probe("idle");
    standIdle();
    double jobs = 0;
    const double ms = openUntilShown(project, probe, &jobs);
    probe.stop();
    const double shown = leastScreenShare(access().workspace()->getGLWidget(), access().plate());
    if (shown < kShownShare) {
        std::fprintf(stderr, "the frame that ended the opening does not show every part (%.2f of a box)\n", shown);
        return 1;
    }
    emptyPlate();
    GuiBlockProbe second("idle");
    standIdle();
    openUntilShown(project, second);
    second.stop();
    std::printf("shown_share %f\nopen_ms %f\njobs_ms %f\nblock_ms %f\nfinal_block_ms %f\nidle_block_ms %f\n"
                "second_block_ms %f\n",
                shown, ms, jobs, qMax(probe.worst("open"), probe.worst("end")), probe.worst("end"), probe.worst("idle"),
                qMax(second.worst("open"), second.worst("end")));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory(); // as the program starts
    QApplication app(argc, argv);
    if (!requireGL(argv[0]))
        return 1;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--reader" || mode == "--serial-reader") {
        QStringList files;
        for (int i = 2; i < argc; ++i)
            files << QString::fromLocal8Bit(argv[i]);
        std::printf("reader_ms %f\n", readerMs(files, mode == "--reader"));
        return 0;
    }
    CGlobalSettings::initFolders();
    QTemporaryDir dir;
    s_dir = &dir;
    const bool first = argc == 3 && mode == "--first-open";
    // A first opening slices a second after it, as in the program.
    if (first)
        CGlobalSettings::appDir = QStringLiteral(KORV_PROGRAM_DIR);
    s_window = new MainWindow();
    s_window->show();
    int result = 0;
    if (first) {
        result = firstOpen(QString::fromLocal8Bit(argv[2]));
    } else {
        // No engine: only the jobs are measured.
        QObject::disconnect(access().plate(), &scene::StartSlicer, access().slicer(), &CSlicer::runSlicer);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
    }
    delete s_window;
    return result;
}
