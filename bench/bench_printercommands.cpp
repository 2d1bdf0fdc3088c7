// Printer commands against the printer peer: a "state" exchange through the
// serial worker with and without the reply's newline (the 10 ms silence rule)
// in the same run, and a "state" round trip through the command controller
// over TCP and over the terminal.
#include "PeerProcess.h"
#include "printer/CRpcController.h"
#include "printer/CUsbSendThread.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace {

// "state" with {ok: true}, as the serial sender encodes it.
const QByteArray kStateCommand = "state:00000008000000000100000004006F006B000000010001";

double percentileUs(QVector<qint64> samples, int percent)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(qMin(samples.size() - 1, samples.size() * percent / 100)) / 1e3;
}

// Runs one exchange and waits for the signal that ends it; its time in ns, or -1.
template <typename Sender, typename Signal>
qint64 timed(Sender* sender, Signal signal, const std::function<void()>& request)
{
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, [&] { loop.exit(1); });
    QObject::connect(sender, signal, &loop, [&] { loop.quit(); });
    QElapsedTimer clock;
    clock.start();
    request();
    const bool answered = loop.exec() == 0;
    return answered ? clock.nsecsElapsed() : -1;
}

QVector<qint64> terminalExchanges(PeerProcess& peer, int count)
{
    CUsbSendThread worker(peer.ttyPath());
    QVector<qint64> samples;
    for (int i = 0; i < count; ++i) {
        const qint64 ns =
            timed(&worker, &CUsbSendThread::ResponseCommand, [&] { worker.sendCommand(200, kStateCommand); });
        if (ns < 0)
            return {};
        samples.append(ns);
    }
    return samples;
}

void BM_TerminalStateExchange(benchmark::State& state)
{
    PeerProcess peer({"--serial"}, "secret", 600);
    if (!peer.start() || peer.control({{"cmd", "bench"}, {"on", true}}).value("ok") != QJsonValue(true)) {
        state.SkipWithError("printer peer did not start");
        return;
    }
    QVector<qint64> withNewline, withoutNewline;
    for (auto _ : state) {
        peer.control({{"cmd", "reset"}});
        withNewline += terminalExchanges(peer, 500);
        peer.fault("serial", "no_newline", {}, -1);
        withoutNewline += terminalExchanges(peer, 200);
    }
    if (withNewline.isEmpty() || withoutNewline.isEmpty()) {
        state.SkipWithError("no reply");
        return;
    }
    state.counters["newline_median_us"] = percentileUs(withNewline, 50);
    state.counters["no_newline_median_us"] = percentileUs(withoutNewline, 50);
    state.counters["ratio"] = percentileUs(withNewline, 50) / percentileUs(withoutNewline, 50);
}
BENCHMARK(BM_TerminalStateExchange)->Iterations(1)->Unit(benchmark::kMillisecond);

// Arg 0: TCP; 1: the terminal. The peer's state changes before each request, so every reply is announced.
void BM_ControllerStateRoundTrip(benchmark::State& state)
{
    const bool serial = state.range(0) == 1;
    PeerProcess peer(serial ? QStringList{"--serial"} : QStringList{"--rpc", "0"}, "secret", 600);
    if (!peer.start() || peer.control({{"cmd", "bench"}, {"on", true}}).value("ok") != QJsonValue(true)) {
        state.SkipWithError("printer peer did not start");
        return;
    }
    CRpcController controller("uid", "secret");
    std::unique_ptr<CUsbSendThread> worker;
    if (serial) {
        worker = std::make_unique<CUsbSendThread>(peer.ttyPath());
        controller.connectUsb(worker.get());
    } else if (timed(&controller, &CRpcController::Connected,
                     [&] { controller.connectNet("127.0.0.1", peer.port("rpc")); })
               < 0) {
        state.SkipWithError("no login");
        return;
    }
    QVector<qint64> samples;
    int code = 1;
    for (auto _ : state) {
        code = code == 1 ? 2 : 1;
        peer.set({{"state", code}});
        const qint64 ns = timed(&controller, &CRpcController::ResponseState, [&] { controller.requestGetState(); });
        if (ns < 0) {
            state.SkipWithError("no reply");
            return;
        }
        samples.append(ns);
        state.SetIterationTime(ns / 1e9);
    }
    state.SetLabel(serial ? "terminal" : "tcp");
    state.counters["median_us"] = percentileUs(samples, 50);
    state.counters["p99_us"] = percentileUs(samples, 99);
}
BENCHMARK(BM_ControllerStateRoundTrip)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
