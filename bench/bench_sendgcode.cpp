// Send G-Code's preparation in the real window (run under a display, e.g.
// xvfb-run): a 300 MB "temp.gcode" copied into the send folder through the
// command, against the same writer called directly on the same file; the
// progress updates that reach the bar and the lateness of a 10 ms timer on
// the GUI thread while the job runs.
#include "CGlobalSettings.h"
#include "bigTempGCode.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "profileLoader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

MainWindow* s_window = nullptr;

MainWindowAccess access() { return MainWindowAccess{s_window}; }

void waitIdle()
{
    while (access().busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Each iteration: the writer directly, then Send G-Code up to its chooser.
void BM_SendPreparation(benchmark::State& state)
{
    const QString temp = bigTempGCode();
    const QString direct = CGlobalSettings::tempDir + "/direct.gcode";
    int updates = 0;
    const auto counting =
        QObject::connect(access().progressBar(), &QProgressBar::valueChanged, [&updates] { ++updates; });
    QElapsedTimer clock;
    qint64 last = 0;
    double worstLateness = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worstLateness = qMax(worstLateness, (now - last) / 1e6 - 10.0);
        last = now;
    });
    double directMs = 0, commandMs = 0;
    int maxUpdates = 0;
    for (auto _ : state) {
        QElapsedTimer run;
        run.start();
        {
            profileLoader loader;
            loader.saveGCode(direct, temp, false);
        }
        directMs += run.nsecsElapsed() / 1e6;
        QFile::remove(direct);

        updates = 0;
        bool chooser = false;
        answerNextModalDialog(QDialog::Rejected, [&chooser](QDialog*) { chooser = true; });
        clock.start();
        last = 0;
        tick.start(10);
        run.restart();
        access().ui()->actionPrint->trigger();
        waitIdle();
        commandMs += run.nsecsElapsed() / 1e6;
        tick.stop();
        while (!chooser)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        maxUpdates = qMax(maxUpdates, updates);
    }
    QObject::disconnect(counting);
    const double n = double(state.iterations());
    state.counters["direct_ms"] = directMs / n;
    state.counters["command_ms"] = commandMs / n;
    state.counters["ratio"] = commandMs / directMs;
    state.counters["progress_updates"] = maxUpdates;
    state.counters["worst_lateness_ms"] = worstLateness;
}
BENCHMARK(BM_SendPreparation)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CGlobalSettings::initFolders();
    QTemporaryDir dir;
    s_window = new MainWindow();
    s_window->show();
    QObject::disconnect(access().plate(), &scene::StartSlicer, access().slicer(), &CSlicer::runSlicer);
    // One model on the plate names the copy; the printer link itself is not needed.
    const QString cube = dir.filePath("part.stl");
    writeFile(cube, binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20)));
    MainWindow::setFileDialogs({}, [cube](QWidget*, const QString&, const QString&, const QString&) {
        return QStringList{cube};
    });
    access().ui()->actionLoadModel->trigger();
    while (access().busy() || access().plate()->getObjectCount() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    access().ui()->actionPrint->setEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete s_window;
    return 0;
}
