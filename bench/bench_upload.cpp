// File uploads against the printer peer: the TCP transfer against a plain
// socket writing the same frames to the same port of the peer in the same run
// (one write per frame, and one bulk write of them all), the serial
// upload through the peer's terminal (answered at once, and paced at 115200
// baud), and building one body line.
#include "PeerProcess.h"
#include "printer/CSendThread.h"
#include "printer/CUsbSendThread.h"
#include "printer/TransferFrame.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostInfo>
#include <QStandardItemModel>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    QByteArray block(1 << 20, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 31 + i / 7);
    for (qint64 left = size; left > 0; left -= block.size())
        file.write(block.constData(), qMin<qint64>(left, block.size()));
    return file.fileName();
}

// CPU seconds of the calling thread. A thread's time reaches its process's
// count only some time after a join returns, so each thread counts its own.
double threadCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of another process, from /proc.
double cpuSecondsOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = stat.readAll().split(')').value(1).trimmed().split(' ');
    return double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// This process's resident memory in KiB.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

constexpr qint64 kTcpFileSize = 64 << 20;

QByteArray frameOf(uchar type, const QByteArray& payload = QByteArray())
{
    TransferFrame frame;
    frame.build(payload.isNull() ? nullptr : payload.constData(), payload.size(), type);
    return frame.bytes;
}

// Every frame the upload of one file writes, in its order.
QList<QByteArray> uploadFrames(const QByteArray& data, const QString& name)
{
    const QByteArray size = QByteArray::number(data.size());
    QList<QByteArray> frames = {frameOf(0x14, QHostInfo::localHostName().toUtf8()),
                                frameOf(0x0d, QByteArray("1", 2)),
                                frameOf(0x0e, size + '\0'),
                                frameOf(0x11),
                                frameOf(0x06, name.toUtf8()),
                                frameOf(0x07, size),
                                frameOf(0x04)};
    for (int at = 0; at < data.size(); at += 4096)
        frames << frameOf(0x03, data.mid(at, 4096));
    return frames << frameOf(0x05) << frameOf(0x10);
}

// The frames through one plain blocking socket to the peer's transfer port,
// each in a write of its own or all in one; then, as the upload does, the
// writing side is shut down and the peer's close awaited. Adds the wall and
// CPU seconds.
void sendPlain(quint16 port, const QList<QByteArray>& frames, bool bulk, double* seconds, double* cpu)
{
    QByteArray all;
    if (bulk)
        for (const QByteArray& frame : frames)
            all += frame;
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = threadCpuSeconds();
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    const auto sendAll = [fd](const QByteArray& bytes) {
        for (qint64 at = 0; at < bytes.size();) {
            const ssize_t n = ::send(fd, bytes.constData() + at, size_t(bytes.size() - at), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            at += n;
        }
        return true;
    };
    if (bulk)
        ok = ok && sendAll(all);
    for (int i = 0; !bulk && ok && i < frames.size(); ++i)
        ok = sendAll(frames.at(i));
    ::shutdown(fd, SHUT_WR);
    char replies[4096];
    while (ok && ::recv(fd, replies, sizeof replies, 0) > 0) {
    }
    ::close(fd);
    *seconds += clock.nsecsElapsed() / 1e9;
    *cpu += threadCpuSeconds() - cpuBefore;
}

void BM_TcpUpload(benchmark::State& state)
{
    PeerProcess peer({"--xfer", "0"}, "secret", 600);
    QTemporaryDir dir;
    if (!peer.start() || peer.control({{"cmd", "bench"}, {"on", true}}).value("ok") != QJsonValue(true)) {
        state.SkipWithError("printer peer did not start");
        return;
    }
    const QString path = writeFile(dir, "big.gcode", kTcpFileSize);
    QFile source(path);
    source.open(QIODevice::ReadOnly);
    const QList<QByteArray> frames = uploadFrames(source.readAll(), QStringLiteral("big.gcode"));
    const auto freshPeer = [&peer] {
        peer.control({{"cmd", "reset"}});
        peer.control({{"cmd", "bench"}, {"on", true}});
    };
    double baselineS = 0, bulkS = 0, uploadS = 0, baselineCpu = 0, bulkCpu = 0, clientCpu = 0, peerCpu = 0;
    qint64 memoryGrowthKiB = 0;
    for (auto _ : state) {
        // Baselines: the upload's frames in a write each, and in one bulk write.
        freshPeer();
        sendPlain(peer.port("xfer"), frames, false, &baselineS, &baselineCpu);
        freshPeer();
        sendPlain(peer.port("xfer"), frames, true, &bulkS, &bulkCpu);
        freshPeer();

        // The upload.
        QStandardItemModel entries;
        entries.appendRow(new QStandardItem(path));
        const qint64 memoryBefore = residentKiB();
        const double ownBefore = threadCpuSeconds();
        double uploadThreadCpu = 0;
        const double peerBefore = cpuSecondsOf(peer.process().processId());
        CSendThread thread(QStringLiteral("127.0.0.1"), peer.port("xfer"), &entries);
        std::atomic<bool> done{false};
        QObject::connect(
            &thread, &CSendThread::UploadEnded, &thread,
            [&](Upload::Outcome outcome) {
                done = outcome == Upload::Outcome::Done;
                uploadThreadCpu = threadCpuSeconds(); // its last work is done
            },
            Qt::DirectConnection);
        qint64 peakKiB = memoryBefore;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] { peakKiB = qMax(peakKiB, residentKiB()); });
        sampler.start(20);
        QEventLoop loop;
        QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QElapsedTimer clock;
        clock.start();
        thread.setStackSize(100000);
        thread.start();
        loop.exec();
        thread.wait();
        uploadS += clock.nsecsElapsed() / 1e9;
        sampler.stop();
        clientCpu += threadCpuSeconds() - ownBefore + uploadThreadCpu;
        peerCpu += cpuSecondsOf(peer.process().processId()) - peerBefore;
        memoryGrowthKiB = qMax(memoryGrowthKiB, peakKiB - memoryBefore);
        if (!done) {
            state.SkipWithError("upload not done");
            return;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    const double n = double(state.iterations());
    const double mib = double(kTcpFileSize) / (1 << 20);
    state.counters["baseline_MiB_s"] = mib * n / baselineS;
    state.counters["bulk_MiB_s"] = mib * n / bulkS;
    state.counters["upload_MiB_s"] = mib * n / uploadS;
    // Measured over baseline, as everywhere else: above 1 is slower.
    state.counters["ratio"] = uploadS / baselineS;
    state.counters["ratio_to_bulk"] = uploadS / bulkS;
    state.counters["client_cpu_s"] = clientCpu / n;
    state.counters["baseline_cpu_s"] = baselineCpu / n;
    state.counters["cpu_ratio"] = clientCpu / baselineCpu;
    state.counters["cpu_ratio_to_bulk"] = clientCpu / bulkCpu;
    state.counters["peer_cpu_s"] = peerCpu / n;
    state.counters["memory_growth_MiB"] = double(memoryGrowthKiB) / 1024;
}
BENCHMARK(BM_TcpUpload)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Serial upload of a file through the peer's terminal; the wire time counts
// every line written and every reply at 10 bits per byte.
void serialUpload(benchmark::State& state, qint64 size, int baud)
{
    PeerProcess peer({"--serial"}, "secret", 600);
    QTemporaryDir dir;
    if (!peer.start() || peer.control({{"cmd", "bench"}, {"on", true}}).value("ok") != QJsonValue(true)) {
        state.SkipWithError("printer peer did not start");
        return;
    }
    const QString path = writeFile(dir, "part.gcode", size);
    const qint64 lines = (size + 511) / 512;
    double seconds = 0;
    qint64 lastBodyBytes = 0;
    for (auto _ : state) {
        if (baud > 0)
            peer.fault("serial", "pace", {{"baud", baud}});
        CUsbSendThread worker(peer.ttyPath());
        bool done = false;
        qint64 bodyBytes = 0;
        QEventLoop loop;
        QObject::connect(&worker, &CUsbSendThread::Bytes, &loop, [&](uint n) { bodyBytes += n; });
        QObject::connect(&worker, &CUsbSendThread::UploadEnded, &loop, [&](Upload::Outcome outcome) {
            done = outcome == Upload::Outcome::Done;
            loop.quit();
        });
        QElapsedTimer clock;
        clock.start();
        worker.sendBinaryFile(10000, path);
        loop.exec();
        seconds += clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        lastBodyBytes = bodyBytes;
        if (!done) {
            state.SkipWithError("upload not done");
            return;
        }
        peer.control({{"cmd", "reset"}});
        peer.control({{"cmd", "bench"}, {"on", true}});
    }
    const double n = double(state.iterations());
    state.counters["lines_per_s"] = double(lines) * n / seconds;
    if (baud > 0) {
        const qint64 lineBytes = lastBodyBytes + qint64(sizeof("FILE_START:part.gcode\n") - 1) + 10;
        const qint64 replyBytes = (lines + 2) * 3; // "OK\n" to each line
        const double wireS = double(lineBytes + replyBytes) * 10 / baud;
        state.counters["wire_s"] = wireS;
        state.counters["ratio_to_wire"] = seconds / n / wireS;
    }
}

void BM_SerialUploadAtOnce(benchmark::State& state)
{
    serialUpload(state, 1 << 20, 0);
}
BENCHMARK(BM_SerialUploadAtOnce)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SerialUploadPaced(benchmark::State& state)
{
    serialUpload(state, 64 << 10, 115200);
}
BENCHMARK(BM_SerialUploadPaced)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BinaryBodyLine(benchmark::State& state)
{
    QByteArray block(512, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 13);
    for (auto _ : state)
        benchmark::DoNotOptimize(CUsbSendThread::binaryBodyLine(block.constData(), block.size()));
}
BENCHMARK(BM_BinaryBodyLine)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
