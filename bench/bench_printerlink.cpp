// The printer link's JSON and framing against QJsonDocument doing the same
// conversion in the same run, and a "state" round trip to the printer peer.
#include "PeerProcess.h"
#include "printer/CNetCommandSender.h"
#include "printer/JsonCodec.h"
#include "printer/JsonRpcFrameReader.h"
#include "printer/JsonRpcPeer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

const QVariantMap kMoveAxis{
    {"id", "{3f2a9c1e-8b7d-4e6f-a5c4-1d2e3f4a5b6c}"},
    {"jsonrpc", "2.0"},
    {"method", "move_axis"},
    {"params", QVariantMap{{"direction", 1}, {"pos_x", 10.5f}, {"pos_y", 0.0f}, {"pos_z", 0.0f}, {"tool", 0}}}};

const QString kDashboardReply = QStringLiteral(
    "{ \"id\" : \"{3f2a9c1e-8b7d-4e6f-a5c4-1d2e3f4a5b6c}\", \"jsonrpc\" : \"2.0\", \"result\" : { \"elapsed_time\" : "
    "1234, \"fan_speed\" : 100, \"heaterOn1\" : true, \"heaterOn2\" : false, \"heaterOn3\" : false, \"heating\" : "
    "false, \"ok\" : true, \"print_speed\" : 100, \"printing_delayed\" : false, \"programm\" : \"vase.gcode\", "
    "\"progress\" : 42, \"state\" : 6, \"state_str\" : \"Printing\", \"t\" : 60.0, \"t1\" : 215.5, \"t2\" : 0.0, "
    "\"t3\" : 0.0, \"time_remains\" : 3600 } }");

// Two of three numbers carry a fraction: "-5000, -4993.25, -4986.25, -4979, " and so on. The loop
// stops at the first size not below the wanted one, and the closing 0 follows the last comma so
// that the array stays valid JSON.
QString numberArray(int bytes)
{
    QString text = "[";
    for (int i = 0; text.size() < bytes; ++i)
        text += QString::number(i * 7 - 5000) + (i % 3 ? ".25, " : ", ");
    return text + "0]";
}

QString escapedString(int bytes, int escapes)
{
    // An escape is two characters, a backslash and an n, so their room is taken off first. For
    // 65,536 bytes and 10,000 escapes, 45,536 / 10,000 rounds down to 4 plain letters each, and
    // the text has 60,006 characters. The number of escapes must be above zero.
    const int plain = (bytes - 2 * escapes) / escapes;
    const QString piece = QString(plain, 'a') + "\\n";
    // Inside an array: QJsonDocument reads nothing else at the top.
    return "[ \"" + piece.repeated(escapes) + "\" ]";
}

// Runs ours and Qt's alternately; reports both per call and their ratio.
void compare(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& qt)
{
    // Both sides run within each pass, so a slow spell of the machine tends to hit both sums. The
    // benchmark's own time column covers the two together; only the counters tell them apart.
    qint64 oursNs = 0, qtNs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        ours();
        oursNs += timer.nsecsElapsed();
        timer.start();
        qt();
        qtNs += timer.nsecsElapsed();
    }
    state.counters["ours_us"] = oursNs / 1e3 / state.iterations();
    state.counters["qt_us"] = qtNs / 1e3 / state.iterations();
    // Below 1, ours is the faster: 2 ms against 4 ms in total gives 0.5.
    state.counters["ratio"] = double(oursNs) / double(qtNs);
}

void BM_WriteMoveAxis(benchmark::State& state)
{
    compare(
        state, [] { benchmark::DoNotOptimize(JsonCodec::toJson(kMoveAxis)); },
        [] { benchmark::DoNotOptimize(QJsonDocument::fromVariant(kMoveAxis).toJson()); });
}
BENCHMARK(BM_WriteMoveAxis);

void readBoth(benchmark::State& state, const QString& text)
{
    // Both readers start from the same UTF-8 bytes, so decoding to a QString counts as part of
    // ours, and the conversion to a QVariant as part of Qt's.
    const QByteArray utf8 = text.toUtf8();
    compare(
        state,
        [&] {
            bool ok = false;
            benchmark::DoNotOptimize(JsonCodec::fromJson(QString::fromUtf8(utf8), ok));
        },
        [&] { benchmark::DoNotOptimize(QJsonDocument::fromJson(utf8).toVariant()); });
}

void BM_ReadDashboardReply(benchmark::State& state)
{
    readBoth(state, kDashboardReply);
}
BENCHMARK(BM_ReadDashboardReply);

// Arg: size in KiB; 64 and 128 show the growth.
void BM_ReadNumberArray(benchmark::State& state)
{
    readBoth(state, numberArray(int(state.range(0)) * 1024));
}
BENCHMARK(BM_ReadNumberArray)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

// Arg: size in KiB, with 10,000 escapes per 64 KiB.
void BM_ReadEscapedString(benchmark::State& state)
{
    const int kib = int(state.range(0));
    // Multiplying before dividing keeps the density equal: 64 KiB gets 10,000 escapes and 128 KiB
    // gets 20,000, so the pieces are the same and only their number doubles.
    readBoth(state, escapedString(kib * 1024, 10000 * kib / 64));
}
BENCHMARK(BM_ReadEscapedString)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

// Arg: frames of 100 bytes (prefix included) arriving in one read, through the frame reader into the peer.
void BM_FramesInOneRead(benchmark::State& state)
{
    const int count = int(state.range(0));
    QByteArray text = "{ \"id\" : \"{3f2a9c1e-8b7d-4e6f}\", \"jsonrpc\" : \"2.0\", \"result\" : { \"ok\" : true";
    // The 14 are the fixed characters around the padding, 9 before it and 5 after. With 76
    // characters so far, 8 x's bring the message to 98 bytes, and the two-byte prefix makes 100.
    text += ", \"p\" : \"" + QByteArray(98 - text.size() - 14, 'x') + "\" } }";
    QByteArray stream;
    // The prefix holds the message's length without itself, high byte first: 98 goes out as 0x00
    // 0x62.
    for (int i = 0; i < count; ++i)
        stream += QByteArray(1, char(text.size() >> 8)) + char(text.size() & 0xff) + text;
    JsonRPC::Peer peer;
    int messages = 0;
    QObject::connect(&peer, &JsonRPC::Peer::readyResponse, [&] { ++messages; });
    for (auto _ : state) {
        // A new reader for each pass starts with no bytes left from the last one, while the peer
        // and its message count live through all passes.
        JsonRPC::FrameReader reader;
        reader.feed(stream, [&](const QByteArray& message) {
            peer.handleMessage(message);
            return true;
        });
    }
    // Each frame must raise one readyResponse: 1,000 frames over 10 passes must give 10,000, or
    // the figures are not reported as a result.
    if (messages != count * state.iterations())
        state.SkipWithError("messages lost");
    state.SetLabel(QByteArray::number(text.size() + 2).toStdString() + "-byte frames");
    state.counters["frames/s"] = benchmark::Counter(double(count) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FramesInOneRead)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Returns false on a timeout. A signal sent before this call is missed, so the request must go out
// from within the loop or its reply must arrive there.
bool waitFor(QObject* sender, const char* signal, int timeoutMs)
{
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, [&] { loop.exit(1); });
    QObject::connect(sender, signal, &loop, SLOT(quit()));
    return loop.exec() == 0;
}

void BM_StateRoundTrip(benchmark::State& state)
{
    PeerProcess peer({"--rpc", "0"});
    if (!peer.start() || peer.control({{"cmd", "bench"}, {"on", true}}).value("ok") != QJsonValue(true)) {
        state.SkipWithError("printer peer did not start");
        return;
    }
    CNetCommandSender sender("127.0.0.1", peer.port("rpc"), -1, 50, 2000);
    if (!waitFor(&sender, SIGNAL(Connected()), 5000)) {
        state.SkipWithError("no connection");
        return;
    }
    // The login's reply is waited for before the samples start; otherwise it could end the first
    // "state" wait and be timed as its answer.
    sender.sendCommand("echo", QVariantMap{{"login", "rpc"}, {"ok", true}, {"password", "secret"}});
    waitFor(&sender, SIGNAL(ResponseCommand(QString, QVariant)), 5000);
    QVector<qint64> samples;
    QElapsedTimer timer;
    for (auto _ : state) {
        // The clock starts before the request is queued, so a sample also holds the event loop's
        // turn that sends it.
        timer.start();
        // The reply clears the wait after its signal: the next request goes out from the event loop.
        QTimer::singleShot(0, &sender, [&] { sender.sendCommand("state", QVariantMap{{"ok", true}}); });
        if (!waitFor(&sender, SIGNAL(ResponseCommand(QString, QVariant)), 5000)) {
            state.SkipWithError("no reply");
            return;
        }
        samples.append(timer.nsecsElapsed());
        // UseManualTime() takes its time from here, in seconds, which leaves the setting up of the
        // wait's timer out of no sample but the sorting below out of all.
        state.SetIterationTime(samples.last() / 1e9);
    }
    std::sort(samples.begin(), samples.end());
    state.counters["median_us"] = samples.at(samples.size() / 2) / 1e3;
    // Of 2,000 sorted samples this is index 1,980, with 19 slower ones above it.
    state.counters["p99_us"] = samples.at(samples.size() * 99 / 100) / 1e3;
}
BENCHMARK(BM_StateRoundTrip)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The event loops and the connection need the application object first, hence a main of its
    // own rather than BENCHMARK_MAIN().
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
