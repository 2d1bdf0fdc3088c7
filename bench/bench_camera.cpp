// The camera view's MJPEG stream: frames split, decoded and drawn per second
// against QImage::loadFromData on the same frames in the same run, and the GUI
// thread's longest block while the printer peer streams 1280 x 720 at 30 fps.
#include "PeerProcess.h"
#include "dashboard/CMjpegStreamParser.h"
#include "dashboard/CMjpegWebForm.h"
#include "dashboard/MjpegFrame.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <ctime>

namespace {

constexpr int kFrames = 60;

// Solid frames of changing colour with their number, as a camera's JPEG quality.
QList<QByteArray> jpegFrames(const QSize& size)
{
    QList<QByteArray> frames;
    for (int i = 0; i < kFrames; ++i) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 37 % 360, 160, 200));
        QPainter painter(&image);
        QFont font = painter.font();
        font.setPixelSize(size.height() / 4);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, QString::number(i));
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 80);
        frames << bytes;
    }
    return frames;
}

QByteArray part(const QByteArray& jpeg)
{
    return "--frame\r\nContent-Type: image/jpeg\r\nContent-Length: " + QByteArray::number(jpeg.size()) + "\r\n\r\n"
           + jpeg + "\r\n";
}

// Arg 0: the dock (zoom 0.5, 320 x 240); 1: the dialog (zoom 1, 640 x 480).
void BM_FramesShownPerSecond(benchmark::State& state)
{
    const bool dialog = state.range(0) == 1;
    const QList<QByteArray> frames = jpegFrames(QSize(1280, 720));
    QList<QByteArray> parts;
    for (const QByteArray& jpeg : frames)
        parts << part(jpeg);
    QLabel label;
    label.setFixedSize(dialog ? QSize(640, 480) : QSize(320, 240));
    label.show();
    double baselineS = 0, shownS = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (const QByteArray& jpeg : frames) {
            QImage image;
            image.loadFromData(jpeg);
            benchmark::DoNotOptimize(image.constBits());
        }
        baselineS += clock.nsecsElapsed() / 1e9;

        clock.start();
        CMjpegStreamParser parser("frame");
        for (const QByteArray& bytes : parts) {
            parser.feed(bytes);
            label.setPixmap(QPixmap::fromImage(MjpegFrame::decode(parser.takeFrame(), dialog ? 1 : 0.5, label.size())));
            label.repaint();
        }
        shownS += clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    const double n = double(state.iterations()) * kFrames;
    state.counters["baseline_fps"] = n / baselineS;
    state.counters["shown_fps"] = n / shownS;
    state.counters["ratio"] = baselineS / shownS;
}
BENCHMARK(BM_FramesShownPerSecond)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The GUI thread's own CPU time, which a busy machine's preemption does not add to.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The real view against the peer's 30 fps 1280 x 720 stream for five seconds;
// a 1 ms timer measures how long the GUI thread is kept from its events: by
// its own work (CPU time between two ticks) and in all (the ticks' lateness).
void BM_GuiLongestBlock(benchmark::State& state)
{
    const bool dialog = state.range(0) == 1;
    PeerProcess peer({"--cam", "0"}, "secret", 600);
    if (!peer.start() || !peer.control({{"cmd", "bench"}, {"on", true}}).value("ok").toBool()
        || !peer.control({{"cmd", "camera"}, {"mode", "stream"}, {"interval_ms", 33}, {"width", 1280}, {"height", 720}})
                .value("ok")
                .toBool()) {
        state.SkipWithError("printer peer did not start");
        return;
    }
    const QString url = QStringLiteral("http://127.0.0.1:%1").arg(peer.port("cam"));
    double longestMs = 0, latestMs = 0, shownFps = 0;
    for (auto _ : state) {
        QWidget holder;
        auto* form = dialog ? new CMjpegWebForm(url, &holder) : new CMjpegWebForm(&holder);
        form->setUrl(url);
        holder.show();
        if (!dialog)
            form->loadStream();
        auto* label = form->findChild<QLabel*>(QStringLiteral("label"));
        const qint64 icon = label->pixmap(Qt::ReturnByValue).cacheKey();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (label->pixmap(Qt::ReturnByValue).cacheKey() != icon)
                loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        poll.stop();

        QElapsedTimer clock, sinceTick;
        qint64 longestNs = 0, latestNs = 0, shown = 0, last = label->pixmap(Qt::ReturnByValue).cacheKey();
        qint64 cpuAtTick = threadCpuNs();
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
            const qint64 cpu = threadCpuNs();
            longestNs = qMax(longestNs, cpu - cpuAtTick);
            cpuAtTick = cpu;
            latestNs = qMax(latestNs, sinceTick.nsecsElapsed() - 1000000);
            sinceTick.start();
            const qint64 key = label->pixmap(Qt::ReturnByValue).cacheKey();
            shown += key != last;
            last = key;
            if (clock.elapsed() >= 5000)
                loop.quit();
        });
        clock.start();
        sinceTick.start();
        ticks.start(1);
        loop.exec();
        longestMs = qMax(longestMs, longestNs / 1e6);
        latestMs = qMax(latestMs, latestNs / 1e6);
        shownFps = shown * 1000.0 / clock.elapsed();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    state.counters["longest_block_ms"] = longestMs;
    state.counters["latest_tick_ms"] = latestMs;
    state.counters["shown_fps"] = shownFps;
}
BENCHMARK(BM_GuiLongestBlock)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
