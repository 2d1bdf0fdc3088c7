// The LAN scan's own cost: two networks with an instant probe and no closing
// pause, every legend and progress step delivered to the scan dialog; and the
// time cancel() takes while a scan runs. Baseline: the same dialog receiving
// the same number of queued legends from a bare thread.
#include "printer/CScaningLanForm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSemaphore>

namespace {

LanScanSetup instantSetup()
{
    LanScanSetup setup;
    setup.addresses = [] { return QStringList{"192.168.10.5", "192.168.1.7"}; };
    setup.probe = [](const QString&, int, int) { return false; };
    setup.endPauseMs = 0;
    return setup;
}

void BM_ScanTwoNetworks(benchmark::State& state)
{
    for (auto _ : state) {
        CScaningLanForm form(51235);
        form.setScanSetup(instantSetup());
        QEventLoop loop;
        QElapsedTimer timer;
        timer.start();
        form.onScan();
        QObject::connect(form.scanner(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        loop.exec();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["steps"] = 508;
}
BENCHMARK(BM_ScanTwoNetworks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// 508 legends and 508 progress values from a bare thread to the same dialog slots.
void BM_BaselineQueuedLegends(benchmark::State& state)
{
    for (auto _ : state) {
        CScaningLanForm form(51235);
        QEventLoop loop;
        QElapsedTimer timer;
        timer.start();
        QThread* thread = QThread::create([&form] {
            for (int i = 0; i < 508; ++i) {
                QMetaObject::invokeMethod(&form, "setLegend", Qt::QueuedConnection,
                                          Q_ARG(QString, QString("Scaning... (192.168.1.%1)").arg(i % 254)));
                QMetaObject::invokeMethod(&form, "setProgress", Qt::QueuedConnection, Q_ARG(int, i / 6));
            }
        });
        QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        thread->start();
        loop.exec();
        QCoreApplication::processEvents();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        delete thread;
    }
}
BENCHMARK(BM_BaselineQueuedLegends)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// cancel() while the scan's thread is inside a probe.
void BM_CancelDuringScan(benchmark::State& state)
{
    for (auto _ : state) {
        QSemaphore inProbe, release;
        LanScanSetup setup = instantSetup();
        setup.probe = [&](const QString&, int, int) {
            inProbe.release();
            release.acquire();
            return false;
        };
        CScaningLanForm form(51235);
        form.setScanSetup(setup);
        form.onScan();
        inProbe.acquire();
        QElapsedTimer timer;
        timer.start();
        form.scanner()->cancel();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        release.release(1000);
    }
}
BENCHMARK(BM_CancelDuringScan)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
