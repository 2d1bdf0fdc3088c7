// The main window's background jobs in the real window (run under a display,
// e.g. xvfb-run): loading many models, the GUI thread's lateness during a big
// load, a big model shown while the real engine slices it, saving and
// enciphering a big "temp.gcode", and saving a big plate.
#include "app/CGlobalSettings.h"
#include "app/memoryPolicy.h"
#include "bigTempGCode.h"
#include "ecodeDecoder.h"
#include "gl/CVertexBuffer.h"
#include "glViewFixtures.h"
#include "guiBlockProbe.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "model/StlLoader.h"
#include "model/mesh.h"
#include "requireGL.h"
#include "screenShows.h"
#include "slicing/CEncryptGcodeForm.h"
#include "threadsUsed.h"
#include "twoCores.h"
#include "view/GLWidget.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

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

// A binary STL of about `facets` facets: one small box repeated on a grid.
QString stlOf(int facets)
{
    const QString file = path(QString("m%1.stl").arg(facets));
    if (QFile::exists(file))
        return file;
    writeFile(file, boxGridStl(facets, 100));
    return file;
}

void clearPlate()
{
    while (access().plate()->getObjectCount() > 0)
        access().plate()->removeObject(access().plate()->getObject(0), false);
    access().undoStack()->clear();
}

void loadFiles(const QStringList& files)
{
    MainWindow::setFileDialogs({}, [files](QWidget*, const QString&, const QString&, const QString&) { return files; });
    access().ui()->actionLoadModel->trigger();
    access().waitIdle();
}

// 1 or 20 models of 50,000 facets in one go; GPU bytes per byte of vertices and normals.
void BM_LoadModels(benchmark::State& state)
{
    QStringList files;
    for (int i = 0; i < state.range(0); ++i)
        files << stlOf(50000);
    const qint64 meshBytes = qint64(files.size()) * (50000 / 12 * 12) * 3 * 2 * 3 * sizeof(float);
    qint64 uploaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearPlate();
        const qint64 before = CVertexBuffer::uploadedBytes();
        state.ResumeTiming();
        loadFiles(files);
        // The frames upload what is new, a slice each.
        for (int frame = 0; frame < 1000 && CVertexBuffer::uploadedBytes() - before < meshBytes; ++frame)
            access().workspace()->getGLWidget()->repaint();
        uploaded = CVertexBuffer::uploadedBytes() - before;
    }
    state.counters["gpu_per_mesh_byte"] = double(uploaded) / double(meshBytes);
    clearPlate();
}
BENCHMARK(BM_LoadModels)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Calls back on each event of one type reaching a widget.
class EventSpy : public QObject
{
public:
    EventSpy(QObject* target, QEvent::Type type, std::function<void()> seen)
        : m_target(target), m_type(type), m_seen(std::move(seen))
    {
        target->installEventFilter(this);
    }
    ~EventSpy() override { m_target->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            m_seen();
        return false;
    }

private:
    QObject* m_target;
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

// True once the last frame drew every mesh of the plate's first object.
bool frameDrewFirstObject()
{
    if (access().plate()->getObjectCount() == 0)
        return false;
    const CPrintableObject* obj = access().plate()->getObject(0);
    for (int i = 0; i < obj->getMeshCount(); ++i)
        if (!access().workspace()->getGLWidget()->showsMesh(obj->getMesh(i)))
            return false;
    return true;
}

// Loads the file through the window's command and returns the time from
// the trigger to the end of the first frame that draws the whole mesh (with
// its selection), the window's event loop running meanwhile. The probe's
// phase is "load" while the window is busy, "upload" after.
double loadUntilDrawn(const QString& file, GuiBlockProbe& probe)
{
    GLWidget* view = access().workspace()->getGLWidget();
    QEventLoop loop;
    QElapsedTimer clock;
    QTimer busy;
    QObject::connect(&busy, &QTimer::timeout, [&] {
        if (!access().busy()) {
            probe.setPhase("upload");
            busy.stop();
        }
    });
    bool ending = false;
    EventSpy paints(view, QEvent::Paint, [&] {
        if (ending || !loop.isRunning())
            return;
        QTimer::singleShot(0, &loop, [&] {
            if (ending || !frameDrewFirstObject())
                return;
            ending = true;
            loop.quit();
        });
    });
    MainWindow::setFileDialogs(
        {}, [file](QWidget*, const QString&, const QString&, const QString&) { return QStringList{file}; });
    probe.setPhase("load");
    clock.start();
    busy.start(GuiBlockProbe::kIntervalMs);
    access().ui()->actionLoadModel->trigger();
    loop.exec();
    const double ms = clock.nsecsElapsed() / 1e6;
    probe.setPhase("after");
    return ms;
}

double readerMs(const QString& file)
{
    CPrintableObject read(QStringLiteral("bench"));
    QElapsedTimer reader;
    reader.start();
    StlLoader().loadMesh(&read, file);
    return reader.nsecsElapsed() / 1e6;
}

// From the start of a 2,000,000-facet load to the end of the first frame
// that draws the mesh (with its selection), beside the STL reader alone on
// the same file, alternated with each run: the ratio of their means. With
// them the longest lateness of a 10 ms timer on the GUI thread while the
// file loads, and then until that frame has ended, in the window's own
// event loop, and the time of a later frame of the loaded plate. The
// process has loaded a model before: BM_FirstLoad measures a fresh one.
void BM_LoadLateness(benchmark::State& state)
{
    const QString file = stlOf(2000000);
    GLWidget* view = access().workspace()->getGLWidget();
    // The window's first job lays out its progress bar once: not measured.
    loadFiles({stlOf(50000)});
    double worstLoad = 0, worstUpload = 0, frame = 0, reader = 0, loadMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearPlate();
        view->repaint();
        reader += readerMs(file);
        state.ResumeTiming();
        GuiBlockProbe probe("before");
        loadMs += loadUntilDrawn(file, probe);
        probe.stop();
        worstLoad = qMax(worstLoad, probe.worst("load"));
        worstUpload = qMax(worstUpload, probe.worst("upload"));
        state.PauseTiming();
        QElapsedTimer block;
        block.start();
        view->repaint();
        frame = qMax(frame, block.nsecsElapsed() / 1e6);
        state.ResumeTiming();
    }
    state.counters["worst_lateness_ms"] = worstLoad;
    state.counters["upload_lateness_ms"] = worstUpload;
    state.counters["plate_frame_ms"] = frame;
    state.counters["reader_ms"] = reader / double(state.iterations());
    reportThreads(state);
    state.counters["ratio_to_reader"] = loadMs / reader;
}
BENCHMARK(BM_LoadLateness)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// A process's first load of 0.5, 1 and 2 million facets, each run in a fresh
// process (this program with "--first-load", its slicer on as in the
// program), beside the STL reader in a fresh process of its own ("--reader")
// alternated with it, both on two cores (second argument 2) or on all (0):
// the ratio of their means, and the GUI thread's longest block from the
// trigger until the first frame drawing the mesh has ended (as
// BM_LoadLateness, which measures a process that has loaded before), with its
// phase: 0 load, 1 upload. The longest block while the window stood idle is
// given too, and beside the first load's block that of a second load of the
// same file in that process.
void BM_FirstLoad(benchmark::State& state)
{
    const QString file = stlOf(int(state.range(0)));
    const QString program = QCoreApplication::applicationFilePath();
    const QString cores = state.range(1) == 2 ? twoCores() : QString();
    double reader = 0, load = 0, block = 0, phase = 0, idle = 0, warmed = 0, shown = 1;
    for (auto _ : state) {
        auto read = freshRun(program, {"--reader", file}, cores);
        auto first = freshRun(program, {"--first-load", file}, cores);
        if (!read.count("reader_ms") || !first.count("load_ms")) {
            state.SkipWithError("a fresh run failed");
            break;
        }
        reader += read["reader_ms"];
        load += first["load_ms"];
        shown = qMin(shown, first["shown_share"]);
        if (first["block_ms"] >= block) {
            block = first["block_ms"];
            phase = first["block_in_upload"];
        }
        idle = qMax(idle, first["idle_block_ms"]);
        warmed = qMax(warmed, first["second_block_ms"]);
        state.SetIterationTime(first["load_ms"] / 1e3);
    }
    state.counters["worst_lateness_ms"] = block;
    state.counters["second_load_lateness_ms"] = warmed;
    state.counters["worst_in_upload"] = phase;
    state.counters["idle_lateness_ms"] = idle;
    state.counters["screen_share"] = shown;
    state.counters["reader_ms"] = reader / double(state.iterations());
    state.counters["ratio_to_reader"] = load / reader;
    state.SetLabel(qPrintable(coresLabel(cores)));
}
BENCHMARK(BM_FirstLoad)
    ->ArgsProduct({{500000, 1000000, 2000000}, {2, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

// True while the screen shows the ball's colour at the plate point.
bool screenShowsModelAt(float x, float y, float z)
{
    GLWidget* view = access().workspace()->getGLWidget();
    const QPoint gl = projectInView(view, x, y, z);
    const QPoint at = view->mapToGlobal(QPoint(gl.x(), view->height() - 1 - gl.y()));
    const QColor c = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
    return c.red() > 150 && c.green() > 100 && c.blue() < 100;
}

// A 1,000,000-facet ball loaded while the real engine slices it, as the
// window slices a second after a load: the time from the trigger until the
// screen shows the ball at its middle, and the runs in which the slice had
// ended before (the ball should not wait for it).
void BM_LoadWhileSliced(benchmark::State& state)
{
    const QString file = path("ball.stl");
    if (!QFile::exists(file))
        writeFile(file, ballStl(500, 40));
    CGlobalSettings::appDir = QStringLiteral(KORV_PROGRAM_DIR);
    QObject::connect(access().plate(), &scene::StartSlicer, access().slicer(), &CSlicer::runSlicer);
    int slicedFirst = 0;
    for (auto _ : state) {
        clearPlate();
        access().workspace()->getGLWidget()->repaint();
        QSignalSpy done(access().slicer(), &CSlicer::SliceDone);
        QElapsedTimer clock;
        clock.start();
        loadFiles({file});
        float x = 0, y = 0;
        access().plate()->getObject(0)->getPosition(&x, &y);
        QEventLoop loop;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (screenShowsModelAt(x, y, 40))
                loop.quit();
        });
        look.start(GuiBlockProbe::kIntervalMs);
        loop.exec();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        slicedFirst += !done.isEmpty();
        // The next run starts from an idle engine.
        while (done.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QObject::disconnect(access().plate(), &scene::StartSlicer, access().slicer(), &CSlicer::runSlicer);
    clearPlate();
    state.counters["sliced_before_shown"] = slicedFirst;
}
BENCHMARK(BM_LoadWhileSliced)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

// A 300 MB "temp.gcode" through Save G-Code (0) and Encrypt G-Code (1).
void BM_GCodeJobs(benchmark::State& state)
{
    // The engine's output stands for an empty plate, which no edit has made stale.
    clearPlate();
    const QString temp = bigTempGCode();
    const bool encrypt = state.range(0) == 1;
    static const TestRsaKey key = TestRsaKey::generate(2048);
    writeFile(path("k.pkey"), keyFile({key.spkiPem}, "7:1"));
    const QString out = path(encrypt ? "out.ecode" : "out.gcode");
    MainWindow::setFileDialogs([out](QWidget*, const QString&, const QString&, const QString&) { return out; }, {});
    CEncryptGcodeForm::setFileDialogs(
        [out](QWidget*, const QString&, const QString&, const QString&) { return out; },
        [](QWidget*, const QString&, const QString&, const QString&) { return path("k.pkey"); });
    int updates = 0;
    const auto counting =
        QObject::connect(access().progressBar(), &QProgressBar::valueChanged, [&updates] { ++updates; });
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(out);
        state.ResumeTiming();
        updates = 0;
        if (encrypt) {
            answerNextModalDialog(QDialog::Rejected, [](QDialog* dialog) {
                dialog->findChild<QPushButton*>("pushButtonOutputFile")->click();
                dialog->findChild<QPushButton*>("pushButtonKeyFile")->click();
                dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
            });
            s_window->onEncryptGCode();
        } else {
            s_window->onSaveGCode();
        }
        access().waitIdle();
        if (!QFileInfo(out).exists()) {
            state.SkipWithError("the job wrote nothing");
            break;
        }
    }
    QObject::disconnect(counting);
    state.counters["MB_per_s"] =
        benchmark::Counter(QFileInfo(temp).size() / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["progress_updates"] = updates;
    QFile::remove(out);
}
BENCHMARK(BM_GCodeJobs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// A 2,000,000-facet plate: the STL writer alone (0) and Save As through the command (1).
void BM_SavePlate(benchmark::State& state)
{
    if (access().plate()->getObjectCount() != 1) {
        clearPlate();
        loadFiles({stlOf(2000000)});
    }
    const QString out = path("plate.stl");
    double gui = 0;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            state.PauseTiming();
            CPrintableObject* copy = createPrintableObject(out);
            access().plate()->mergeAllObjects(copy, false);
            state.ResumeTiming();
            MeshLoader().save(copy, out, "stl", true, -1);
            state.PauseTiming();
            deletePrintableObject(copy);
            state.ResumeTiming();
        } else {
            MainWindow::setFileDialogs([out](QWidget*, const QString&, const QString&, const QString&) { return out; },
                                       {});
            QElapsedTimer block;
            block.start();
            s_window->onSaveAsModelFile(); // the snapshot is taken here, on the GUI thread
            gui = qMax(gui, block.nsecsElapsed() / 1e6);
            access().waitIdle();
        }
    }
    if (state.range(0) == 1)
        state.counters["gui_block_ms"] = gui;
}
BENCHMARK(BM_SavePlate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// In a fresh process: the window shown and left idle from the moment it is
// on screen, then its first load; then, on an empty plate again, a second.
int firstLoad(const QString& file)
{
    if (!QTest::qWaitForWindowExposed(s_window))
        return 1;
    GuiBlockProbe probe("idle");
    standIdle();
    const double ms = loadUntilDrawn(file, probe);
    probe.stop();
    const double shown = leastScreenShare(access().workspace()->getGLWidget(), access().plate());
    if (shown < kShownShare) {
        std::fprintf(stderr, "the frame that ended the load does not show the model (%.2f of its box)\n", shown);
        return 1;
    }
    const double load = probe.worst("load"), upload = probe.worst("upload");
    clearPlate();
    GuiBlockProbe second("idle");
    standIdle();
    loadUntilDrawn(file, second);
    second.stop();
    std::printf("shown_share %f\nload_ms %f\nblock_ms %f\nblock_in_upload %d\nidle_block_ms %f\n"
                "second_block_ms %f\n",
                shown, ms, qMax(load, upload), upload > load ? 1 : 0, probe.worst("idle"),
                qMax(second.worst("load"), second.worst("upload")));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory(); // as the program starts
    QApplication app(argc, argv);
    if (!requireGL(argv[0]))
        return 1;
    if (argc == 3 && std::string(argv[1]) == "--reader") {
        std::printf("reader_ms %f\n", readerMs(QString::fromLocal8Bit(argv[2])));
        return 0;
    }
    // As the program runs outside its debug mode.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    CGlobalSettings::initFolders();
    QTemporaryDir dir;
    s_dir = &dir;
    const bool first = argc == 3 && std::string(argv[1]) == "--first-load";
    // A first load slices a second after it, as in the program.
    if (first)
        CGlobalSettings::appDir = QStringLiteral(KORV_PROGRAM_DIR);
    s_window = new MainWindow();
    s_window->show();
    int result = 0;
    if (first) {
        result = firstLoad(QString::fromLocal8Bit(argv[2]));
    } else {
        // No engine: only the jobs are measured.
        QObject::disconnect(access().plate(), &scene::StartSlicer, access().slicer(), &CSlicer::runSlicer);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
    }
    delete s_window;
    return result;
}
