// A printer that stalls, drops or lies: the GUI thread never waits on the
// network, and the sender ends in one of its own states.
#include "PeerProcess.h"
#include "eventWait.h"
#include "printer/CNetCommandSender.h"
#include "printerLinkFixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace printerLinkFixtures;

namespace {

// Time this thread (Linux: /proc/thread-self/schedstat) spent on a CPU and
// waiting for one, in milliseconds.
qint64 scheduledMs()
{
    // The first field is time on a CPU and the second is time queued for one, both in nanoseconds,
    // hence the division by 1000000. If the file can't be read the result is 0, so run time is no
    // longer subtracted and the monitor only gets stricter.
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = stat.readAll().split(' ');
    return fields.size() < 2 ? 0 : (fields.at(0).toLongLong() + fields.at(1).toLongLong()) / 1000000;
}

// How long this thread slept beyond a 10 ms timer at worst. Time spent
// running or waiting for a CPU on a loaded machine is not counted: a blocking
// wait on the socket is sleep.
class LatenessMonitor : public QObject
{
public:
    static constexpr int kIntervalMs = 10;
    // A blocking wait on the socket stalls for seconds.
    static constexpr int kStallMs = 1000;

    LatenessMonitor()
    {
        m_timer.setInterval(kIntervalMs);
        // A blocked thread can't run this slot, so a stall shows up as one large value on the
        // first tick after it.
        connect(&m_timer, &QTimer::timeout, this, [this] { m_worstMs = qMax(m_worstMs, sleptPastTimer()); });
    }
    void start()
    {
        m_worstMs = 0;
        // Both baselines are taken before the timer starts, so the first tick measures only time
        // since start().
        m_scheduledMs = scheduledMs();
        m_clock.start();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        // Counts the stretch since the last tick as well; a stall that ran right up to stop()
        // would otherwise be missed.
        return qMax(m_worstMs, sleptPastTimer());
    }

private:
    qint64 sleptPastTimer()
    {
        const qint64 scheduled = scheduledMs();
        // With 50 ms elapsed, 15 ms of it scheduled, the result is 50 - 15 - 10 = 25 ms. It can be
        // negative when the tick is on time, which never lowers m_worstMs, as that starts at 0.
        // Restarting the clock and moving m_scheduledMs together keeps the measured stretches
        // adjacent.
        const qint64 slept = m_clock.restart() - (scheduled - m_scheduledMs) - kIntervalMs;
        m_scheduledMs = scheduled;
        return slept;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_scheduledMs = 0;
    qint64 m_worstMs = 0;
};

// What the sender must do after the faulty answer to "state"; printerMisbehaves() switches on it
// to pick the follow-up commands and checks.
enum class Ending { ReplyDropped, DuplicateDropped, Reconnected, SentAfterResponseTime };

QStringList methodsOf(const QSignalSpy& spy)
{
    QStringList methods;
    for (const QList<QVariant>& arguments : spy)
        methods.append(arguments.at(0).toString());
    return methods;
}

} // namespace

// Lets QTest carry the enum in a data column; the macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Ending)

class TestPrinterLinkFaults : public QObject
{
    Q_OBJECT
private:
    // Long enough that the next command is sent before it has passed.
    static constexpr int kResponseMs = 2000;
    std::unique_ptr<PeerProcess> m_peer;

private slots:
    void initTestCase() { PeerProcess::startShared(m_peer, {"--rpc", "0"}); }
    // The peer process is shared by all tests, so its state is reset before each data row to keep
    // one row's fault out of the next.
    void init() { QVERIFY(m_peer->resetState()); }
    void cleanupTestCase() { m_peer.reset(); }

    void printerMisbehaves_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<Ending>("ending");
        QTest::newRow("never answers") << "no_reply" << QJsonObject() << Ending::SentAfterResponseTime;
        QTest::newRow("closes mid-frame") << "short_frame" << QJsonObject() << Ending::Reconnected;
        QTest::newRow("foreign id") << "foreign_id" << QJsonObject() << Ending::ReplyDropped;
        QTest::newRow("duplicate id") << "reply_twice" << QJsonObject() << Ending::DuplicateDropped;
        QTest::newRow("unparsable text") << "garbage" << QJsonObject() << Ending::ReplyDropped;
        QTest::newRow("zero-length frame") << "empty_frame" << QJsonObject() << Ending::ReplyDropped;
        QTest::newRow("length beyond the data")
            << "raw" << QJsonObject{{"hex", "0fff7b"}, {"stream", true}} << Ending::SentAfterResponseTime;
        QTest::newRow("stops listening") << "stop_listening" << QJsonObject{{"seconds", 1}} << Ending::Reconnected;
    }
    void printerMisbehaves()
    {
        QFETCH(QString, kind);
        QFETCH(QJsonObject, params);
        QFETCH(Ending, ending);
        CNetCommandSender sender("127.0.0.1", m_peer->port("rpc"), -1, 20, 300);
        sender.setResponseTime(kResponseMs);
        QSignalSpy connected(&sender, &CNetCommandSender::Connected);
        QSignalSpy disconnected(&sender, &CNetCommandSender::Disconnected);
        QSignalSpy replies(&sender, &CNetCommandSender::ResponseCommand);
        QSignalSpy refusals(&sender, &CNetCommandSender::ResponseErrorCommand);
        QVERIFY(connected.wait(kWaitMs));
        // One good round trip before the fault is armed, so a later failure can't come from a link
        // that never worked. Its reply is then cleared because the list of replies is compared
        // whole below.
        sender.sendCommand("echo", loginParams());
        QVERIFY(replies.wait(kWaitMs));
        replies.clear();
        connected.clear();
        QVERIFY(m_peer->fault("rpc", kind, params));
        // Closing a listener leaves accepted connections open, so this row also arms a close after
        // one request; the "state" below is that request.
        if (kind == "stop_listening")
            QVERIFY(m_peer->fault("rpc", "close_after", {{"requests", 1}}));

        LatenessMonitor monitor;
        monitor.start();
        sender.sendCommand("state", QVariantMap{{"ok", true}});
        switch (ending) {
        // Waits for the first copy of the reply, then shares the echo check. A second copy let
        // through would give state, state, echo.
        case Ending::DuplicateDropped: QVERIFY(replies.wait(kWaitMs)); Q_FALLTHROUGH();
        case Ending::ReplyDropped:
            // The echo's reply comes after whatever answered "state".
            sender.sendCommand("echo", loginParams());
            QTRY_VERIFY_WITH_TIMEOUT(methodsOf(replies).contains("echo"), kWaitMs);
            QCOMPARE(methodsOf(replies),
                     ending == Ending::ReplyDropped ? QStringList{"echo"} : (QStringList{"state", "echo"}));
            break;
        case Ending::Reconnected:
            QVERIFY(connected.wait(kWaitMs));
            // The new connection's replies are read from their start.
            sender.sendCommand("echo", loginParams());
            // Only the echo is required here, so a "state" entry in the list would not fail the
            // row.
            QTRY_VERIFY_WITH_TIMEOUT(methodsOf(replies).contains("echo"), kWaitMs);
            break;
        case Ending::SentAfterResponseTime:
            sender.sendCommand("get_temperature", QVariantMap{{"temperature", 0}});
            // No event loop runs between the two lines, so the refusal must already be recorded
            // when sendCommand() returns. The text is matched verbatim.
            QCOMPARE(refusals.last(), (QList<QVariant>{"get_temperature", "Waiting respose"}));
            // 2100 ms against a response time of 2000 ms. qWait() keeps the event loop running, so
            // the monitor goes on ticking meanwhile.
            QTest::qWait(kResponseMs + 100);
            sender.sendCommand("echo", loginParams());
            QCOMPARE(refusals.size(), 1);
            break;
        }
        const qint64 worstMs = monitor.stop();
        QVERIFY2(worstMs <= LatenessMonitor::kStallMs, qPrintable(QString::number(worstMs)));
        // Holds for the reconnecting rows too: the sender must come back without ever emitting
        // Disconnected.
        QCOMPARE(disconnected.size(), 0);
    }

    void printerAcceptsAndNeverReads()
    {
        // Armed before the sender exists, so its very first connection is already one that is not
        // read.
        QVERIFY(m_peer->fault("rpc", "no_read"));
        CNetCommandSender sender("127.0.0.1", m_peer->port("rpc"), -1, 20, 300);
        sender.setResponseTime(kResponseMs);
        QSignalSpy connected(&sender, &CNetCommandSender::Connected);
        QSignalSpy refusals(&sender, &CNetCommandSender::ResponseErrorCommand);
        QVERIFY(connected.wait(kWaitMs));
        LatenessMonitor monitor;
        monitor.start();
        // Far more than the socket buffers take, one request per pass of the event loop.
        QVariantMap params = loginParams();
        // 250 requests of at least 60000 characters each come to some 15 MB.
        params.insert("pad", QString(60000, 'p'));
        int sent = 0;
        QTimer sending;
        // The lambda holds references to locals, which is sound because the timer is declared
        // after them and so is destroyed first. It stops at exactly 250, as the wait below tests
        // for equality.
        connect(&sending, &QTimer::timeout, this, [&] {
            sender.sendCommand("echo", params);
            if (++sent == 250)
                sending.stop();
        });
        sending.start(0);
        QTRY_COMPARE_WITH_TIMEOUT(sent, 250, kEventWaitMs);
        sender.sendCommand("state", QVariant());
        // The echoes themselves were not refused, though none was answered: the count checked at
        // the end is 1, and this "state" accounts for it.
        QCOMPARE(refusals.last(), (QList<QVariant>{"state", "Waiting respose"}));
        QTest::qWait(kResponseMs + 100);
        sender.sendCommand("state", QVariant());
        // Still 1, so the same command that was refused before the response time ran out is
        // accepted after it.
        QCOMPARE(refusals.size(), 1);
        const qint64 worstMs = monitor.stop();
        QVERIFY2(worstMs <= LatenessMonitor::kStallMs, qPrintable(QString::number(worstMs)));
    }
};

// Runs on a QCoreApplication, which gives the timers and sockets an event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestPrinterLinkFaults)
#include "tst_printerlinkfaults.moc"
