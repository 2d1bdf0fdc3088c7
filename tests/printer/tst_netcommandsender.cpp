/*
 * Checks the command sender's request and reconnection rules against a peer process that plays the
 * printer, and against a local server that can be dropped at will. An ordinary request blocks the
 * next one until a reply to it, an echo's reply or the response time frees the sender. Cases arm a
 * fault in the peer first, then send, and judge by the sender's signals, by the messages kept in
 * g_log and by the peer's transcript. The peer is shared by all cases, so init resets it and
 * clears the log before each one.
 */
#include "PeerProcess.h"
#include "eventWait.h"
#include "printer/CNetCommandSender.h"
#include "printerLinkFixtures.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

using namespace printerLinkFixtures;

namespace {

// Holds the messages of the whole process since init. One entry is one message, so contains and
// count match complete texts such as "Reconnecting..." and not parts of them.
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void keepLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_log.append(message);
    // Passing the message on keeps QtTest's own handler at work, which ignoreMessage and the test
    // output depend on.
    g_previousHandler(type, context, message);
}

// Takes the first argument of each recorded signal, which for ResponseCommand is the method name.
QStringList methodsOf(const QSignalSpy& spy)
{
    QStringList methods;
    for (const QList<QVariant>& arguments : spy)
        methods.append(arguments.at(0).toString());
    return methods;
}

// A printer of the test that accepts one connection and can go away.
struct VanishingPrinter
{
    QTcpServer server;
    // Owned by server, as sockets from nextPendingConnection are its children; it stays null until
    // accept() succeeds.
    QTcpSocket* accepted = nullptr;

    bool listen() { return server.listen(QHostAddress::LocalHost); }
    bool accept()
    {
        // The pending list is looked at first, so that a connection that has already come in does
        // not cost the whole wait.
        if (!server.hasPendingConnections() && !server.waitForNewConnection(kWaitMs))
            return false;
        accepted = server.nextPendingConnection();
        return accepted != nullptr;
    }
    // Stops listening and drops the connection.
    void vanish()
    {
        // Closing the server comes first: if the connection dropped while the port still listened,
        // a quick reconnection could succeed.
        server.close();
        accepted->abort();
    }
};

} // namespace

class TestNetCommandSender : public QObject
{
    Q_OBJECT
private:
    // Short timings handed to each sender, so that cases about reconnecting take fractions of a
    // second.
    static constexpr int kDelayMs = 20;
    static constexpr int kCheckMs = 200;
    // A response time that a round trip, or a reconnection, on a busy machine stays well within.
    static constexpr int kResponseMs = 2000;
    // Unusual on purpose: when the log is searched for it, a match cannot be chance.
    const QString kPassword = QStringLiteral("pw-Zq81x");
    std::unique_ptr<PeerProcess> m_peer;

    // With the default of -1 the sender goes on trying to reconnect; attemptLimits passes 0 and 2
    // instead.
    std::unique_ptr<CNetCommandSender> newSender(quint16 port, int attemptLimit = -1)
    {
        return std::make_unique<CNetCommandSender>("127.0.0.1", port, attemptLimit, kDelayMs, kCheckMs);
    }

    // A sender connected to the printer peer and logged in.
    std::unique_ptr<CNetCommandSender> loggedInSender()
    {
        auto sender = newSender(m_peer->port("rpc"));
        // Both spies are in place before wait() runs the event loop, so neither signal can slip
        // by.
        QSignalSpy connected(sender.get(), &CNetCommandSender::Connected);
        QSignalSpy replies(sender.get(), &CNetCommandSender::ResponseCommand);
        if (!connected.wait(kWaitMs))
            return nullptr;
        sender->sendCommand("echo", loginParams(kPassword));
        // The login travels as an "echo" request, and its success is the "ok" field in the reply's
        // map, the signal's second argument. A failure at any step gives null, so callers check
        // the pointer first.
        if (!replies.wait(kWaitMs) || !replies.at(0).at(1).toMap().value("ok").toBool())
            return nullptr;
        return sender;
    }

    // Counts the transcript's "out" entries, adding each comparison as 0 or 1. The login's reply
    // is among them, so a case that waits for 3 expects two replies after its login.
    int peerRepliesSent()
    {
        int count = 0;
        for (const QJsonValue& entry : m_peer->transcript("rpc"))
            count += entry.toObject().value("dir").toString() == "out";
        return count;
    }

private slots:
    void initTestCase()
    {
        // Installed before the peer starts and put back only after the peer is gone, so messages
        // from both ends of its life pass through keepLog.
        g_previousHandler = qInstallMessageHandler(keepLog);
        PeerProcess::startShared(m_peer, {"--rpc", "0"}, kPassword);
    }
    void init()
    {
        QVERIFY(m_peer->resetState());
        g_log.clear();
    }
    void cleanupTestCase()
    {
        m_peer.reset();
        qInstallMessageHandler(g_previousHandler);
    }

    void echoOvertakesTheRequestInFlight()
    {
        auto sender = loggedInSender();
        QVERIFY(sender);
        QSignalSpy replies(sender.get(), &CNetCommandSender::ResponseCommand);
        QSignalSpy refusals(sender.get(), &CNetCommandSender::ResponseErrorCommand);
        QVERIFY(m_peer->fault("rpc", "hold", {{"method", "state"}}));
        sender->sendCommand("state", QVariantMap{{"ok", true}});
        // The capital letter matters: only a lower-case "echo" may overtake a waiting request, so
        // this one is refused, and at once, without the event loop.
        sender->sendCommand("Echo", QVariantMap());
        QCOMPARE(refusals.size(), 1);
        QCOMPARE(refusals.at(0), (QList<QVariant>{"Echo", "Waiting respose"}));
        // Goes out although "state" is unanswered, and its reply ends the wait, which makes the
        // held reply a foreign one.
        sender->sendCommand("echo", loginParams(kPassword));
        QVERIFY(replies.wait(kWaitMs));
        // The held reply to "state" goes out; one more round trip brings it in before its own.
        QCOMPARE(m_peer->releaseHeld(), 1);
        // The three are the login, the second echo and the released "state".
        QTRY_COMPARE_WITH_TIMEOUT(peerRepliesSent(), 3, kWaitMs);
        sender->sendCommand("get_temperature", QVariantMap{{"temperature", 0}});
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 2, kWaitMs);
        QCOMPARE(methodsOf(replies), (QStringList{"echo", "get_temperature"}));
        QVERIFY(replies.at(1).at(1).toMap().contains("t1"));
    }

    void anyNameHoldingEchoIsAnEcho()
    {
        auto sender = loggedInSender();
        QVERIFY(sender);
        QSignalSpy refusals(sender.get(), &CNetCommandSender::ResponseErrorCommand);
        QVERIFY(m_peer->fault("rpc", "no_reply"));
        // Swallowed by the fault, so it is still waiting when "xecho" is sent; an ordinary name
        // would be refused locally with "Waiting respose".
        sender->sendCommand("state", QVariantMap{{"ok", true}});
        sender->sendCommand("xecho", QVariantMap());
        QVERIFY(refusals.wait(kWaitMs));
        // Sent, so the printer's error reply to it comes back.
        QCOMPARE(refusals.at(0), (QList<QVariant>{"xecho", "The method does not exist / is not available."}));
    }

    void duplicateReplyIsDropped()
    {
        auto sender = loggedInSender();
        QVERIFY(sender);
        QSignalSpy replies(sender.get(), &CNetCommandSender::ResponseCommand);
        QVERIFY(m_peer->fault("rpc", "reply_twice"));
        sender->sendCommand("state", QVariantMap{{"ok", true}});
        QVERIFY(replies.wait(kWaitMs));
        // The login's reply and two copies of the one to "state". Counting at the peer is needed
        // because the second copy leaves no signal to wait for.
        QTRY_COMPARE_WITH_TIMEOUT(peerRepliesSent(), 3, kWaitMs);
        // TCP keeps the order, so once this reply is in, the duplicate has been read as well and
        // would show up in the list.
        sender->sendCommand("get_temperature", QVariantMap{{"temperature", 0}});
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 2, kWaitMs);
        QCOMPARE(methodsOf(replies), (QStringList{"state", "get_temperature"}));
    }

    void printerRequestComesOutAsAReply()
    {
        auto sender = loggedInSender();
        QVERIFY(sender);
        QSignalSpy replies(sender.get(), &CNetCommandSender::ResponseCommand);
        QVERIFY(m_peer->fault("rpc", "request", {{"name", "notify"}}));
        sender->sendCommand("state", QVariantMap{{"ok", true}});
        QVERIFY(replies.wait(kWaitMs));
        // The printer's own request is reported like a reply, under its method name and with an
        // empty map.
        QCOMPARE(replies.at(0), (QList<QVariant>{"notify", QVariantMap()}));
        // The request cleared the wait; the reply to "state" that follows is foreign now.
        sender->sendCommand("get_temperature", QVariantMap{{"temperature", 0}});
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 2, kWaitMs);
        QCOMPARE(methodsOf(replies), (QStringList{"notify", "get_temperature"}));
    }

    void printerAwayForAWhileIsReconnected()
    {
        auto sender = loggedInSender();
        QVERIFY(sender);
        QSignalSpy connected(sender.get(), &CNetCommandSender::Connected);
        QSignalSpy disconnected(sender.get(), &CNetCommandSender::Disconnected);
        QSignalSpy refusals(sender.get(), &CNetCommandSender::ResponseErrorCommand);
        // Set before the fault that drops the connection, so the port is already shut when the
        // sender first tries to return.
        QVERIFY(m_peer->fault("rpc", "stop_listening", {{"seconds", 5}}));
        QVERIFY(m_peer->fault("rpc", "close_after", {{"requests", 1}}));
        sender->sendCommand("state", QVariantMap{{"ok", true}});
        QTRY_VERIFY_WITH_TIMEOUT(g_log.contains("Reconnecting..."), kWaitMs);
        sender->sendCommand("state", QVariantMap{{"ok", true}});
        QCOMPARE(refusals.last(), (QList<QVariant>{"state", "Reconnecting"}));
        QVERIFY(connected.wait(kEventWaitMs));
        // An outage that ends in a reconnection is not reported as Disconnected; the refusals
        // above are the only sign of it to a caller.
        QCOMPARE(disconnected.size(), 0);
        QVERIFY(g_log.count("Reconnecting...") > 3);
    }

    void attemptLimits()
    {
        // With 0 the sender gives up without one attempt, with 2 after the second; the number of
        // "Reconnecting..." messages equals the limit in both cases.
        for (const int limit : {0, 2}) {
            VanishingPrinter printer;
            QVERIFY(printer.listen());
            auto sender = newSender(printer.server.serverPort(), limit);
            QSignalSpy connected(sender.get(), &CNetCommandSender::Connected);
            QSignalSpy disconnected(sender.get(), &CNetCommandSender::Disconnected);
            // Blocks without running the event loop, so Connected can only arrive in the wait that
            // follows.
            QVERIFY(printer.accept());
            QVERIFY(connected.wait(kWaitMs));
            g_log.clear();
            printer.vanish();
            QVERIFY(disconnected.wait(kWaitMs));
            QCOMPARE(g_log.count("Reconnecting..."), limit);
            // One check interval and a margin, in which a further attempt or a second Disconnected
            // would appear.
            QTest::qWait(kCheckMs + 50);
            QCOMPARE(disconnected.size(), 1);
            QCOMPARE(connected.size(), 1);
            // A request after giving up must not start new attempts, so the count stays as it was.
            sender->sendCommand("state", QVariant());
            QCOMPARE(g_log.count("Reconnecting..."), limit);
        }
    }

    void stopReconnectingEndsAtTheNextCheck()
    {
        VanishingPrinter printer;
        QVERIFY(printer.listen());
        auto sender = newSender(printer.server.serverPort());
        QSignalSpy connected(sender.get(), &CNetCommandSender::Connected);
        QSignalSpy disconnected(sender.get(), &CNetCommandSender::Disconnected);
        QVERIFY(printer.accept());
        QVERIFY(connected.wait(kWaitMs));
        printer.vanish();
        QTRY_VERIFY_WITH_TIMEOUT(g_log.contains("Reconnecting..."), kWaitMs);
        sender->stopReconnecting();
        QVERIFY(disconnected.wait(kWaitMs));
        // The attempt seen before the call remains the only one; Disconnected then arrives as the
        // signal of the end.
        QCOMPARE(g_log.count("Reconnecting..."), 1);
        QSignalSpy refusals(sender.get(), &CNetCommandSender::ResponseErrorCommand);
        sender->sendCommand("echo", QVariant());
        // Even an echo, which may pass a waiting request, is refused once there is no link.
        QCOMPARE(refusals.at(0), (QList<QVariant>{"echo", "Disconnected"}));
    }

    // A lost request keeps blocking on the new connection until an echo's reply or the response time.
    void lostRequestBlocksUntilEchoOrResponseTime()
    {
        for (const bool byEcho : {true, false}) {
            auto sender = loggedInSender();
            QVERIFY(sender);
            // In the echo round the response time is raised to kWaitMs, so that its expiry is not
            // what ends the blocking.
            sender->setResponseTime(byEcho ? kWaitMs : kResponseMs);
            QSignalSpy connected(sender.get(), &CNetCommandSender::Connected);
            QSignalSpy replies(sender.get(), &CNetCommandSender::ResponseCommand);
            QSignalSpy refusals(sender.get(), &CNetCommandSender::ResponseErrorCommand);
            // Together these swallow the request and then drop the connection, so no reply to it
            // can ever come.
            QVERIFY(m_peer->fault("rpc", "no_reply"));
            QVERIFY(m_peer->fault("rpc", "close_after", {{"requests", 1}}));
            sender->sendCommand("state", QVariantMap{{"ok", true}});
            QVERIFY(connected.wait(kWaitMs));
            sender->sendCommand("state", QVariantMap{{"ok", true}});
            QCOMPARE(refusals.last(), (QList<QVariant>{"state", "Waiting respose"}));
            if (byEcho) {
                // The new connection is not logged in yet. This echo does two jobs: it logs in and
                // its reply frees the sender from the lost request.
                sender->sendCommand("echo", loginParams(kPassword));
                QVERIFY(replies.wait(kWaitMs));
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(!sender->requestBlocks(), kWaitMs);
            }
            refusals.clear();
            sender->sendCommand("state", QVariantMap{{"ok", true}});
            // Sent: logged in it is answered, otherwise the printer asks for a login.
            QTRY_COMPARE_WITH_TIMEOUT(replies.size() + refusals.size(), byEcho ? 2 : 1, kWaitMs);
            // With the echo, replies holds "echo" and "state", two in all. Without it nobody has
            // logged in on the new connection, so the single outcome is the printer's "Login
            // required".
            QCOMPARE(byEcho ? methodsOf(replies).last() : refusals.at(0).at(1).toString(),
                     byEcho ? QString("state") : QString("Login required"));
        }
    }

    void unansweredRequestStopsBlockingAfterTheResponseTime()
    {
        auto sender = loggedInSender();
        QVERIFY(sender);
        sender->setResponseTime(kResponseMs);
        QSignalSpy replies(sender.get(), &CNetCommandSender::ResponseCommand);
        QSignalSpy refusals(sender.get(), &CNetCommandSender::ResponseErrorCommand);
        QVERIFY(m_peer->fault("rpc", "hold", {{"method", "get_temperature"}}));
        sender->sendCommand("get_temperature", QVariantMap{{"temperature", 0}});
        sender->sendCommand("state", QVariantMap{{"ok", true}});
        QCOMPARE(refusals.size(), 1);
        // Polled because the end of the response time gives no signal of its own here; the count
        // of refusals stays at 1 to the end of the case.
        QTRY_VERIFY_WITH_TIMEOUT(!sender->requestBlocks(), kWaitMs);
        sender->sendCommand("state", QVariantMap{{"ok", true}});
        QVERIFY(replies.wait(kWaitMs));
        // The late reply to "get_temperature" arrives, then the reply to one more request.
        QCOMPARE(m_peer->releaseHeld(), 1);
        // The login, "state" and the late reply to "get_temperature", which must not be taken for
        // the answer to anything sent later.
        QTRY_COMPARE_WITH_TIMEOUT(peerRepliesSent(), 3, kWaitMs);
        sender->sendCommand("dashboard_state", QVariantMap{{"ok", true}});
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 2, kWaitMs);
        QCOMPARE(methodsOf(replies), (QStringList{"state", "dashboard_state"}));
        QCOMPARE(refusals.size(), 1);
    }

    // An unanswered request is a failed one; the link counts as lost only when
    // three status queries in a row go unanswered, never by a user's command.
    void linkLostAfterThreeUnansweredQueries_data()
    {
        QTest::addColumn<QStringList>("replies"); // per request: "ok", "none" (a poll) or "user" (a Pause), unanswered
        QTest::addColumn<int>("lostAt");          // the request after which the link is lost; 0: never
        QTest::newRow("one unanswered poll") << QStringList{"none", "ok"} << 0;
        // The answer ends the run: the misses go 1, 2, back to 0, then 1, 2, so the three in a row
        // are not reached.
        QTest::newRow("an answer between misses") << QStringList{"none", "none", "ok", "none", "none", "ok"} << 0;
        QTest::newRow("a user's command, three times") << QStringList{"user", "user", "user", "ok"} << 0;
        // Three requests in a row stay unanswered, but only two of them are status queries.
        QTest::newRow("a user's command between polls") << QStringList{"none", "user", "none", "ok"} << 0;
        QTest::newRow("three polls") << QStringList{"none", "none", "none"} << 3;
    }
    void linkLostAfterThreeUnansweredQueries()
    {
        QFETCH(QStringList, replies);
        QFETCH(int, lostAt);
        auto sender = loggedInSender();
        QVERIFY(sender);
        sender->setResponseTime(kResponseMs);
        QSignalSpy lost(sender.get(), &CNetCommandSender::LinkFailed);
        QSignalSpy answered(sender.get(), &CNetCommandSender::ResponseCommand);
        for (int i = 0; i < replies.size(); ++i) {
            const QString& reply = replies[i];
            // "printing" with "pause" stands for a user's command and "state" for a poll. The
            // parameter map below carries fields for both, so one call serves either method.
            const QString method = reply == "user" ? "printing" : "state";
            if (reply != "ok")
                QVERIFY(m_peer->fault("rpc", "no_reply", {{"method", method}}));
            const int before = answered.size();
            sender->sendCommand(method, QVariantMap{{"ok", true}, {"pause", true}});
            if (reply == "ok")
                QTRY_COMPARE_WITH_TIMEOUT(answered.size(), before + 1, kWaitMs);
            else
                QTRY_VERIFY_WITH_TIMEOUT(!sender->requestBlocks(), kWaitMs);
            // LinkFailed may come slightly after the request stops blocking, so it is awaited at
            // lostAt. After every other request the spy must still be empty.
            if (i + 1 == lostAt)
                QTRY_VERIFY_WITH_TIMEOUT(!lost.isEmpty(), kWaitMs);
            else
                QVERIFY2(lost.isEmpty(), qPrintable(QString("after request %1").arg(i + 1)));
        }
        if (lostAt == 0) {
            // Gives a late LinkFailed time to appear before its absence counts as proof.
            QTest::qWait(400);
            QVERIFY(lost.isEmpty());
        }
        QCOMPARE(lost.size(), lostAt == 0 ? 0 : 1);
    }

    void tooLongRequestIsRefused()
    {
        auto sender = loggedInSender();
        QVERIFY(sender);
        QSignalSpy replies(sender.get(), &CNetCommandSender::ResponseCommand);
        QSignalSpy refusals(sender.get(), &CNetCommandSender::ResponseErrorCommand);
        // The warning is expected; QtTest would also fail the case if it did not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not sent$"));
        sender->sendCommand("execute_gcode", QVariantMap{{"gcode", QString(70000, 'G')}});
        QCOMPARE(refusals.at(0), (QList<QVariant>{"execute_gcode", "Message too long"}));
        // A request refused for its length must not count as one in flight, or this one would be
        // refused too.
        sender->sendCommand("state", QVariantMap{{"ok", true}});
        QVERIFY(replies.wait(kWaitMs));
        QCOMPARE(refusals.size(), 1);
    }

    void loginPasswordStaysOutOfTheLog()
    {
        // Debug output has to be on before the login, or there would be no logged request to
        // search.
        QLoggingCategory::setFilterRules("korv.printer.*.debug=true");
        auto sender = loggedInSender();
        QVERIFY(sender);
        const QString log = g_log.join('\n');
        // Proves first that the login was logged at all, with the password masked; without this
        // the next check would pass on an empty log. The backslashes are part of the message,
        // whose quotes are logged in escaped form.
        QVERIFY2(log.contains("\\\"password\\\" : \\\"***\\\""), qPrintable(log));
        QVERIFY(!log.contains(kPassword));
    }

    void hostRefusedByTheGuardNeverConnects()
    {
        // Announced before the sender exists, because the refusal may be logged as soon as it is
        // constructed.
        QTest::ignoreMessage(QtWarningMsg, "Loopback only: connection to 192.168.1.1 refused");
        CNetCommandSender sender("192.168.1.1", 7125, -1, kDelayMs, kCheckMs);
        QSignalSpy refusals(&sender, &CNetCommandSender::ResponseErrorCommand);
        sender.sendCommand("echo", loginParams());
        // Nothing is awaited: without a link the refusal is given inside sendCommand.
        QCOMPARE(refusals.at(0), (QList<QVariant>{"echo", "Disconnected"}));
    }
};

QTEST_GUILESS_MAIN(TestNetCommandSender)
#include "tst_netcommandsender.moc"
