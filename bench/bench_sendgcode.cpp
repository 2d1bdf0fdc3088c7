// Send G-Code's preparation in the real window (run under a display, e.g.
// xvfb-run): a 300 MB "temp.gcode" copied into the send folder through the
// command, against the same writer called directly on the same file; the
// progress updates that reach the bar and the lateness of a 10 ms timer on
// the GUI thread while the job runs.
#include "app/CGlobalSettings.h"
#include "app/memoryPolicy.h"
#include "bigTempGCode.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "profiles/profileLoader.h"
#include "requireGL.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

MainWindow* s_window = nullptr;

MainWindowAccess access()
{
    return MainWindowAccess{s_window};
}

// The 10 ms timer on the GUI thread and how late it has come at worst.
class LatenessProbe
{
public:
    LatenessProbe()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            worst = qMax(worst, (now - m_last) / 1e6 - kIntervalMs);
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_tick.start(kIntervalMs);
    }
    void stop() { m_tick.stop(); }

    double worst = 0;

private:
    static constexpr int kIntervalMs = 10;
    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
};

// The writer called directly on the engine's file; its time in ms.
double directRun(const QString& temp)
{
    const QString direct = CGlobalSettings::tempDir + "/direct.gcode";
    QElapsedTimer run;
    run.start();
    {
        profileLoader loader;
        loader.saveGCode(direct, temp, false);
    }
    const double ms = run.nsecsElapsed() / 1e6;
    QFile::remove(direct);
    return ms;
}

// Send G-Code as the user runs it, from the command to the end of the
// preparation, when the window's own end of the job has run; its time in ms.
// The chooser that follows is closed unsent, which deletes the copy.
// Negative when the command started no preparation.
double commandRun(LatenessProbe* probe)
{
    bool chooser = false;
    answerNextModalDialog(QDialog::Rejected, [&chooser](QDialog*) { chooser = true; });
    QElapsedTimer run;
    double ms = 0;
    if (probe)
        probe->start();
    run.start();
    access().ui()->actionPrint->trigger();
    if (!access().busy())
        return -1;
    QObject::connect(access().jobWatcher(), &QFutureWatcherBase::finished, [&] {
        ms = run.nsecsElapsed() / 1e6;
        if (probe)
            probe->stop();
    });
    while (!chooser || !access().sendFileName().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return ms;
}

// The machine's other work shifts single runs by tens of percent: the best
// of several runs of each, in both orders by turns, so that neither always
// reads the file right after the other wrote its copy.
void BM_SendPreparation(benchmark::State& state)
{
    const QString temp = bigTempGCode();
    int updates = 0;
    const auto counting =
        QObject::connect(access().progressBar(), &QProgressBar::valueChanged, [&updates] { ++updates; });
    // Untimed: the view's first frames of the model and the pool's thread
    // come before any Send, as they do for the user.
    if (commandRun(nullptr) < 0) {
        state.SkipWithError("Send G-Code prepared nothing");
        return;
    }
    LatenessProbe probe;
    double bestDirect = 1e300, bestCommand = 1e300;
    int maxUpdates = 0;
    bool directFirst = true;
    for (auto _ : state) {
        if (directFirst)
            bestDirect = qMin(bestDirect, directRun(temp));
        updates = 0;
        bestCommand = qMin(bestCommand, commandRun(&probe));
        maxUpdates = qMax(maxUpdates, updates);
        if (!directFirst)
            bestDirect = qMin(bestDirect, directRun(temp));
        directFirst = !directFirst;
    }
    QObject::disconnect(counting);
    state.counters["direct_ms"] = bestDirect;
    state.counters["command_ms"] = bestCommand;
    state.counters["ratio"] = bestCommand / bestDirect;
    state.counters["progress_updates"] = maxUpdates;
    state.counters["worst_lateness_ms"] = probe.worst;
}
BENCHMARK(BM_SendPreparation)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory(); // as the program starts
    QApplication app(argc, argv);
    if (!requireGL(argv[0]))
        return 1;
    CGlobalSettings::initFolders();
    QTemporaryDir dir;
    s_window = new MainWindow();
    s_window->show();
    // One model on the plate names the copy, and the engine's output counts
    // as sliced for it; neither the engine nor the printer link is needed.
    access().sliceByHand();
    const QString cube = dir.filePath("part.stl");
    writeFile(cube, binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20)));
    MainWindow::setFileDialogs(
        {}, [cube](QWidget*, const QString&, const QString&, const QString&) { return QStringList{cube}; });
    access().ui()->actionLoadModel->trigger();
    while (access().busy() || access().plate()->getObjectCount() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    emit access().slicer()->SliceDone(true);
    access().ui()->actionPrint->setEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete s_window;
    return 0;
}
