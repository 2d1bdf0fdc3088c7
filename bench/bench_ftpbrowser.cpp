// How long the storage browser takes to show a 100,000-entry listing from the scripted server
// (from the List command's start to its end), and the longest the GUI thread went without
// returning to its event loop meanwhile. The server runs in the same thread, so its writes
// count against the stall too.
#include "ScriptedFtpServer.h"
#include "dashboard/CFtpControl.h"
#include "ftp/QFtp.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

// Each iteration scripts a server in full, then connects a fresh browser to it and runs an event
// loop until the List command finishes or a minute has passed. Handlers on the browser's QFtp
// start and stop the clock at List, so the login is not counted, while a timer measures the gaps
// between turns of the event loop. The counters keep the worst show time and stall of the
// iterations.
static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace {

using korvftp::QFtp;
using Reply = ScriptedFtpServer::Reply;

const int kEntries = 100000;

// Every tenth entry is a folder, which makes 10,000 folders and 90,000 files. The largest size,
// 1000 + 99,999 * 37 = 3,700,963, fits an int.
QByteArray largeListing()
{
    QByteArray listing;
    for (int i = 0; i < kEntries; ++i) {
        if (i % 10 == 0)
            listing +=
                "drwxr-xr-x   2 rpc      rpc          4096 Mar 05  2019 folder_" + QByteArray::number(i) + "\r\n";
        else
            listing += "-rw-r--r--   1 rpc      rpc        " + QByteArray::number(1000 + i * 37)
                       + " Dec 12 15:18 print_" + QByteArray::number(i) + ".gcode\r\n";
    }
    return listing;
}

void BM_BrowserShowsLargeListing(benchmark::State& state)
{
    const QByteArray listing = largeListing();
    double longestStallMs = 0;
    double slowestShowMs = 0;
    for (auto _ : state) {
        ScriptedFtpServer server;
        server.setGreeting(Reply{{"220 ready\r\n"}, false, {}});
        // The order matters: these answer the user name, the password, the folder change, the
        // transfer type and the passive mode request, and the List reply follows them.
        for (const QByteArray& reply :
             {QByteArray("331 Password required\r\n"), QByteArray("230 Logged in\r\n"),
              QByteArray("250 Directory changed\r\n"), QByteArray("200 Type set\r\n"), server.passiveReply()})
            server.addReply(reply);
        server.addReply(Reply{{"150 Here it comes\r\n", "226 Done\r\n"}, false, {}});
        server.setData(ScriptedFtpServer::Data{listing, true, 0, {}});

        CFtpControl browser;
        browser.resize(600, 400);
        browser.show();
        browser.setParameters(QStringLiteral("127.0.0.1"), QStringLiteral("pw"), server.port());
        browser.setRootPath(QStringLiteral("/gcode"));
        browser.startFtpConnection();
        // The handlers below are connected before the loop runs. Until then no socket event is
        // handled, so List cannot finish unseen.
        QFtp* ftp = browser.findChild<QFtp*>();

        QEventLoop loop;
        QElapsedTimer listClock;
        QElapsedTimer tick;
        // Stays -1 if List never finishes, which the check after the loop takes as a failure.
        qint64 shownNs = -1;
        qint64 stallNs = 0;
        QTimer probe;
        // With interval 0 the timer fires once the pending events are handled. Firings at 2, 5 and
        // 45 ms leave gaps of 3 and 40 ms, so the stall is 40 ms.
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            stallNs = std::max(stallNs, tick.nsecsElapsed());
            tick.start();
        });
        QObject::connect(ftp, &QFtp::commandStarted, [&](int) {
            if (ftp->currentCommand() == QFtp::List) {
                listClock.start();
                // Started along with the list clock, so that the first gap counts from the start
                // of the command.
                tick.start();
                probe.start();
            }
        });
        QObject::connect(ftp, &QFtp::commandFinished, [&](int, bool) {
            if (ftp->currentCommand() == QFtp::List) {
                shownNs = listClock.nsecsElapsed();
                // The probe will not fire again, so the work since its last tick has to be counted
                // here.
                stallNs = std::max(stallNs, tick.nsecsElapsed());
                probe.stop();
                loop.quit();
            }
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();

        const QTreeWidget* list = browser.findChild<QTreeWidget*>();
        // Folders and files must all be top-level items by now; a list filled only in part would
        // give too short a time.
        if (shownNs < 0 || list->topLevelItemCount() != kEntries) {
            state.SkipWithError("the listing was not shown");
            break;
        }
        state.SetIterationTime(double(shownNs) / 1e9);
        slowestShowMs = std::max(slowestShowMs, double(shownNs) / 1e6);
        longestStallMs = std::max(longestStallMs, double(stallNs) / 1e6);
    }
    state.counters["slowest_shown_ms"] = slowestShowMs;
    state.counters["longest_stall_ms"] = longestStallMs;
}
BENCHMARK(BM_BrowserShowsLargeListing)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which reads it when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("KORVALINDER_LOOPBACK_ONLY", "1");
    QApplication app(argc, argv);
    initPictures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
