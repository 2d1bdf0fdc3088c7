/*
 * Tests the RPC controller's requests, replies, login and time-outs, mostly over TCP against a
 * peer process that plays the printer. The peer can be told to hold, refuse or drop answers or to
 * close the link, and its transcript shows which requests really arrived. Signal spies show what
 * the controller reports to its user, both inside a call and later from the event loop. The tests
 * of reply handling skip the network and pass maps straight to responseCommand(). The peer serves
 * all tests, so its state and the global connection time-out are reset before each of them.
 */
#include "PeerProcess.h"
#include "app/CGlobalSettings.h"
#include "printer/CRpcController.h"
#include "printerLinkFixtures.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

using namespace printerLinkFixtures;

namespace {

// Times that a login, or a request, the printer never answers soon runs out of.
constexpr int kShortConnectionTimeoutMs = 1500;
// Has to stay below kShortConnectionTimeoutMs: silentLogin expects the wait for an answer to run
// out before the connection attempt does.
constexpr int kShortResponseMs = 400;

// Short delays; a response time that a round trip on a busy machine stays well within, unless given.
CRpcController::Timing shortTiming(int responseMs = kEventWaitMs)
{
    CRpcController::Timing t;
    t.responseMs = responseMs;
    // serviceCommands waits 300 ms to see whether a link stays up, so this delay has to be well
    // below that.
    t.serviceDisconnectMs = 100;
    return t;
}

using Request = std::function<void(CRpcController&)>;

} // namespace

// Lets a std::function travel as a column of a data table. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Request)

class TestRpcController : public QObject
{
    Q_OBJECT
private:
    // One process for the whole class, started in initTestCase, because starting one for each test
    // would be slow.
    std::unique_ptr<PeerProcess> m_peer;

    // A controller logged in to the peer over TCP.
    // The link's response time is the one set before it connects.
    std::unique_ptr<CRpcController> loggedIn(int responseMs = kEventWaitMs)
    {
        // Gives null when the login fails, so callers check the pointer before they use it. The
        // spy exists before connectNet() so that no early report is missed.
        auto controller = std::make_unique<CRpcController>("uid", "secret");
        controller->setTiming(shortTiming(responseMs));
        QSignalSpy connected(controller.get(), &CRpcController::Connected);
        controller->connectNet("127.0.0.1", m_peer->port("rpc"));
        // The pair reads: is there a link, and a result code. Here {true, 0} is a login that
        // worked; refusedLogin expects {true, 2}, and a connection that fails gives {false, 1}.
        if (!connected.wait(kWaitMs) || connected.first() != QList<QVariant>({true, 0}))
            return nullptr;
        return controller;
    }

    // The login is itself a request, "echo", so the lists expected from here begin with it.
    QStringList methods() { return methodsIn(m_peer->transcript("rpc")); }
    // The last request text the peer received.
    QByteArray lastRequest()
    {
        // With nothing received yet the result is an empty array, which contains none of the
        // expected texts, so a polling caller simply tries again.
        const QList<QByteArray> frames = framesIn(m_peer->transcript("rpc"));
        return frames.isEmpty() ? QByteArray() : frames.last();
    }

private slots:
    // Port 0 leaves the choice to the system; the tests ask the peer for the real number.
    void initTestCase() { PeerProcess::startShared(m_peer, {"--rpc", "0"}); }
    void init()
    {
        // Some tests shorten this global; without the reset their value would cut short the logins
        // of later ones.
        CGlobalSettings::rpcConnectionTimeout = kWaitMs;
        QVERIFY(m_peer->resetState());
    }
    void cleanupTestCase() { m_peer.reset(); }

    // Each row pairs a call with a piece of the raw text the peer must receive, blanks and key
    // order included.
    void requestParams_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QByteArray>("text");
        using F = Request;
        // The fragment closes its braces after the axis, so axis is the only parameter sent and
        // the first argument, 1, is not among them.
        QTest::newRow("home") << F([](CRpcController& c) { c.requestMoveAxisToHome(1, 4); })
                              << QByteArray("\"method\" : \"move_to_home\", \"params\" : { \"axis\" : 4 }");
        // The keys stand in alphabetical order, not in the order of the arguments.
        QTest::newRow("led") << F([](CRpcController& c) { c.requestSetBlinkLed(true, 255, 0, 16); })
                             << QByteArray("{ \"blue\" : 16, \"default\" : true, \"green\" : 0, \"red\" : 255 }");
        QTest::newRow("delayed start") << F([](CRpcController& c) { c.requestDelayStartPrinting(3600); })
                                       << QByteArray("\"start\" : 3600");
        // Zero has to arrive as the number 0 and must not be dropped or written as false.
        QTest::newRow("immediate start") << F([](CRpcController& c) { c.requestDelayStartPrinting(0); })
                                         << QByteArray("\"start\" : 0");
        // The whole number 10 is written with a decimal point, as 10.0.
        QTest::newRow("move") << F([](CRpcController& c) { c.requestMoveAxis(1, 0, 10, 0, 0); })
                              << QByteArray("\"pos_x\" : 10.0");
    }
    void requestParams()
    {
        QFETCH(Request, request);
        QFETCH(QByteArray, text);
        auto controller = loggedIn();
        QVERIFY(controller);
        QSignalSpy timeouts(controller.get(), &CRpcController::ResponseWaitTimeout);
        request(*controller);
        QTRY_VERIFY_WITH_TIMEOUT(lastRequest().contains(text), kWaitMs);
        // Gives the answer time to be handled and a wrongly reported time-out the chance to show.
        QTest::qWait(50);
        QVERIFY(timeouts.isEmpty());
    }

    // A poll the printer answers with an error is told with the printer's text;
    // one the link refuses before it leaves (another poll in flight) is not.
    void pollErrors()
    {
        auto controller = loggedIn();
        QVERIFY(controller);
        QSignalSpy failed(controller.get(), &CRpcController::PollFailed);
        QSignalSpy polled(controller.get(), &CRpcController::ResponseDashboardState);
        // The peer takes the request but keeps the answer back, so the poll stays in flight until
        // releaseHeld().
        QVERIFY(m_peer->fault("rpc", "hold", {{"method", "dashboard_state"}}));
        controller->requestGetDashboardState();
        // Waiting for the arrival matters: releaseHeld() can only let go of an answer the peer
        // already holds, and its count of 1 is checked.
        QTRY_COMPARE_WITH_TIMEOUT(methods(), (QStringList{"echo", "dashboard_state"}), kWaitMs);
        // Refused on the spot because the dashboard poll is still open. No PollFailed may come of
        // it, which the check after the release confirms.
        controller->requestGetState();
        QCOMPARE(m_peer->releaseHeld(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!polled.isEmpty(), kWaitMs);
        QVERIFY(failed.isEmpty());
        // Now the printer itself answers with an error, and its message has to come through
        // unchanged as the signal's argument.
        QVERIFY(m_peer->fault("rpc", "error", {{"method", "state"}, {"code", -32000}, {"message", "Sensor fault"}}));
        controller->requestGetState();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kWaitMs);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("Sensor fault"));
    }

    // A user's request made while a poll's reply is in flight goes out once
    // that reply is in; a poll meanwhile does not overtake it.
    void requestDuringPoll_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        // The signals differ in their arguments, so they are kept as SIGNAL() text, which
        // QSignalSpy accepts for any signature.
        QTest::addColumn<QByteArray>("outcome");
        using F = Request;
        // Start and pause travel under the same method name, "printing"; only the signal that
        // follows tells them apart.
        QTest::newRow("print after upload") << F([](CRpcController& c) { c.requestDelayStartPrinting(0); })
                                            << "printing" << QByteArray(SIGNAL(ResponseStartPrinting(bool)));
        QTest::newRow("pause") << F([](CRpcController& c) { c.requestPausePrinting(); }) << "printing"
                               << QByteArray(SIGNAL(ResponsePausePrinting(bool)));
        QTest::newRow("speed") << F([](CRpcController& c) { c.requestSetSpeed(50); }) << "set_speed"
                               << QByteArray(SIGNAL(ResponseSetSpeed(bool, int)));
        QTest::newRow("file") << F([](CRpcController& c) { c.requestSelectFile(0, "cube.gcode"); }) << "select_file"
                              << QByteArray(SIGNAL(ResponseSelectFile(bool)));
    }
    void requestDuringPoll()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QByteArray, outcome);
        auto controller = loggedIn();
        QVERIFY(controller);
        QVERIFY(m_peer->fault("rpc", "hold", {{"method", "dashboard_state"}}));
        QSignalSpy polled(controller.get(), &CRpcController::ResponseDashboardState);
        QSignalSpy done(controller.get(), outcome.constData());
        QSignalSpy failed(controller.get(), &CRpcController::RequestFailed);
        // Three calls without a turn of the event loop: the first poll goes out, the user's
        // request has to wait behind it, and the second poll is refused at once. The single false
        // result checked next belongs to that second poll.
        controller->requestGetDashboardState();
        request(*controller);
        controller->requestGetDashboardState();
        QCOMPARE(polled.size(), 1);
        QCOMPARE(polled.first().first().toBool(), false);
        QTRY_COMPARE_WITH_TIMEOUT(methods(), (QStringList{"echo", "dashboard_state"}), kWaitMs);
        QCOMPARE(m_peer->releaseHeld(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, kWaitMs);
        QCOMPARE(done.first().first().toBool(), true);
        // The refusal from before and the released answer make two results. The list of methods
        // below shows that the refused poll never reached the peer.
        QCOMPARE(polled.size(), 2);
        QCOMPARE(polled.last().first().toBool(), true);
        QCOMPARE(methods(), (QStringList{"echo", "dashboard_state", method}));
        QVERIFY(failed.isEmpty());
    }

    // Held requests go out in the order they were made, a listing step among them.
    void heldRequestsKeepTheirOrder()
    {
        auto controller = loggedIn();
        QVERIFY(controller);
        QVERIFY(m_peer->fault("rpc", "hold", {{"method", "state"}}));
        QSignalSpy started(controller.get(), &CRpcController::ResponseStartPrinting);
        QSignalSpy dirs(controller.get(), &CRpcController::ResponseGetDirList);
        // The poll goes first and its answer is held, so the three requests after it pile up in
        // the controller. Until the release the peer may have seen the login and the poll, nothing
        // more.
        controller->requestGetState();
        controller->requestSetFanSpeed(30);
        controller->requestGetDirList(0, "");
        controller->requestDelayStartPrinting(60);
        QTRY_COMPARE_WITH_TIMEOUT(methods(), (QStringList{"echo", "state"}), kWaitMs);
        QCOMPARE(m_peer->releaseHeld(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, kWaitMs);
        QCOMPARE(dirs.size(), 1);
        // The listing is complete by the time the print has started, because the request made
        // before the print is also finished before it.
        QCOMPARE(dirs.first(), (QList<QVariant>{true, 0, QStringList{"parts"}}));
        QCOMPARE(methods(), (QStringList{"echo", "state", "set_fan_speed", "get_dir_name", "printing"}));
    }

    // A poll whose reply never comes holds a request no longer than the response time.
    void pollNeverAnswered()
    {
        auto controller = loggedIn(kShortResponseMs);
        QVERIFY(controller);
        // The poll's answer never comes, so only the end of its 400 ms wait can let the print
        // request out.
        QVERIFY(m_peer->fault("rpc", "no_reply", {{"method", "dashboard_state"}}));
        controller->requestGetDashboardState();
        controller->requestStartPrinting();
        QTRY_COMPARE_WITH_TIMEOUT(methods(), (QStringList{"echo", "dashboard_state", "printing"}), kWaitMs);
    }

    // A link lost while a request waits: the request is reported failed before the link is.
    void linkLostWhileHeld()
    {
        auto controller = loggedIn();
        QVERIFY(controller);
        // The login is already over when these faults are set, so the poll is the one request
        // after which the link closes. Holding its answer keeps the print request waiting until
        // then.
        QVERIFY(m_peer->fault("rpc", "hold", {{"method", "state"}}));
        QVERIFY(m_peer->fault("rpc", "close_after", {{"requests", 1}}));
        // A single list for three signals records their order across signals, which separate spies
        // would not show.
        QStringList events;
        connect(controller.get(), &CRpcController::ResponseErrorPrinting, [&] { events << "print failed"; });
        connect(controller.get(), &CRpcController::RequestFailed,
                [&](QString method, QString reason) { events << method + ": " + reason; });
        connect(controller.get(), &CRpcController::Disconnected, [&] { events << "gone"; });
        controller->requestGetState();
        controller->requestStartPrinting();
        QTRY_VERIFY_WITH_TIMEOUT(events.contains("gone"), kWaitMs);
        // The failed print and the reason for it come before the loss of the link, so a listener
        // learns of its request while the link still counts as present.
        QCOMPARE(events, (QStringList{"print failed", "printing: Disconnected", "gone"}));
        // The waiting request was dropped in the controller and never sent.
        QVERIFY(!methods().contains("printing"));
    }

    // A user's request unanswered within the response time is reported failed,
    // even when a poll was refused meanwhile; a poll's own time-out is not.
    void unansweredRequest()
    {
        auto controller = loggedIn();
        QVERIFY(controller);
        // Set after the login, so the link keeps the longer time it connected with. The wait that
        // runs out here is the controller's own.
        controller->setTiming(shortTiming(kShortResponseMs));
        QVERIFY(m_peer->fault("rpc", "no_reply", {{"method", "set_speed"}}));
        QSignalSpy failed(controller.get(), &CRpcController::RequestFailed);
        QSignalSpy timeouts(controller.get(), &CRpcController::ResponseWaitTimeout);
        QSignalSpy polled(controller.get(), &CRpcController::ResponseState);
        controller->requestSetSpeed(50);
        // Refused at once, since set_speed is still unanswered. The refusal gives one
        // ResponseState straight away, and it must not end or hide the wait for the request.
        controller->requestGetState();
        QCOMPARE(polled.size(), 1);
        QVERIFY(failed.wait(kWaitMs));
        QCOMPARE(failed.first(), (QList<QVariant>{"set_speed", "No answer from the printer"}));
        // Only the user's request ran into the time-out; the refused poll adds none.
        QCOMPARE(timeouts.size(), 1);
    }

    // The thread frozen past both waits while the printer answered: what
    // arrived counts, the frozen time does not.
    void answersWhileTheThreadWasFrozen()
    {
        // The printer answers within the wait however busy the machine; the
        // thread stays frozen a second past it.
        constexpr int kWaitForAnswerMs = 5000;
        // One second longer than the wait, so on waking the time is surely over while the answer
        // already lies in the socket.
        constexpr int kFrozenMs = kWaitForAnswerMs + 1000;
        CGlobalSettings::rpcConnectionTimeout = kWaitForAnswerMs;
        CRpcController::Timing timing = shortTiming();
        timing.responseMs = kWaitForAnswerMs;
        CRpcController controller("uid", "secret");
        controller.setTiming(timing);
        QSignalSpy connected(&controller, &CRpcController::Connected);
        QSignalSpy failed(&controller, &CRpcController::RequestFailed);
        QSignalSpy speed(&controller, &CRpcController::ResponseSetSpeed);
        controller.connectNet("127.0.0.1", m_peer->port("rpc"));
        // Sleeping blocks the event loop: neither data nor timers are handled. When it resumes
        // both are due at once, and the arrived data has to count.
        QThread::msleep(kFrozenMs);
        QVERIFY(connected.wait(kWaitMs));
        QCOMPARE(connected.first(), (QList<QVariant>{true, 0}));
        controller.requestSetSpeed(50);
        QThread::msleep(kFrozenMs);
        QVERIFY(speed.wait(kWaitMs));
        QCOMPARE(speed.first(), (QList<QVariant>{true, 50}));
        QVERIFY(failed.isEmpty());
        // A late time-out would have reported the connection a second time.
        QCOMPARE(connected.size(), 1);
    }

    // A "printing" refusal is reported as one, whether or not it repeats its flags.
    void refusedPrinting()
    {
        // Nothing is connected here; the replies are handed straight to the controller, which
        // emits its signals within the call.
        CRpcController c("uid", "secret");
        QSignalSpy stopped(&c, &CRpcController::ResponseStopPrinting);
        QSignalSpy paused(&c, &CRpcController::ResponsePausePrinting);
        QSignalSpy failed(&c, &CRpcController::RequestFailed);
        // The reply that follows carries no flag, so the controller has to remember that stop was
        // asked in order to report the refusal as one of stop.
        c.requestStopPrinting();
        c.responseCommand("printing", QVariantMap{{"ok", false}});
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(stopped.first().first().toBool(), false);
        c.requestStopPrinting();
        // A flag in the reply wins over the remembered request: pause is reported although stop
        // was asked, and the count for stop remains 1.
        c.responseCommand("printing", QVariantMap{{"ok", false}, {"pause", true}});
        QCOMPARE(paused.size(), 1);
        QCOMPARE(stopped.size(), 1);
        // Both refusals are also reported in general form, with the method's name and a reason;
        // the accepted start at the end adds nothing.
        QCOMPARE(failed.size(), 2);
        QCOMPARE(failed.first(), (QList<QVariant>{"printing", "Refused by the printer"}));
        c.responseCommand("printing", QVariantMap{{"ok", true}, {"start", true}});
        QCOMPARE(failed.size(), 2);
    }

    void refusedLogin()
    {
        // The refused login still leaves a working link, hence true together with the code 2.
        QVERIFY(m_peer->fault("rpc", "refuse", {{"method", "echo"}}));
        CRpcController controller("uid", "secret");
        QSignalSpy connected(&controller, &CRpcController::Connected);
        controller.connectNet("127.0.0.1", m_peer->port("rpc"));
        QVERIFY(connected.wait(kWaitMs));
        QCOMPARE(connected.first(), (QList<QVariant>{true, 2}));
    }

    void deadPort()
    {
        // Listening and closing again yields a port number where no server is expected to answer.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress("127.0.0.1")));
        const quint16 port = closed.serverPort();
        closed.close();
        CGlobalSettings::rpcConnectionTimeout = kShortConnectionTimeoutMs;
        CRpcController controller("uid", "secret");
        QSignalSpy connected(&controller, &CRpcController::Connected);
        controller.connectNet("127.0.0.1", port);
        QVERIFY(connected.wait(kWaitMs));
        // Gives a repeated report of the same failure time to show; exactly one is allowed.
        QTest::qWait(200);
        QCOMPARE(connected.size(), 1);
        QCOMPARE(connected.first(), (QList<QVariant>{false, 1}));
    }

    // The login's own time-out does not hide the failed connection.
    void silentLogin()
    {
        QVERIFY(m_peer->fault("rpc", "no_reply", {{"method", "echo"}}));
        CGlobalSettings::rpcConnectionTimeout = kShortConnectionTimeoutMs;
        CRpcController controller("uid", "secret");
        controller.setTiming(shortTiming(kShortResponseMs));
        QSignalSpy connected(&controller, &CRpcController::Connected);
        QSignalSpy timeouts(&controller, &CRpcController::ResponseWaitTimeout);
        // The peer accepts the connection but never answers the login. After 400 ms the wait for
        // an answer ends, which alone reports nothing about the connection; the failure follows
        // when the 1500 ms are over.
        controller.connectNet("127.0.0.1", m_peer->port("rpc"));
        QVERIFY(timeouts.wait(kWaitMs));
        QVERIFY(connected.isEmpty());
        QVERIFY(connected.wait(kWaitMs));
        QCOMPARE(connected.first(), (QList<QVariant>{false, 1}));
    }

    void requestWithoutSender()
    {
        CRpcController controller("uid", "secret");
        controller.setTiming(shortTiming(kShortResponseMs));
        QSignalSpy gone(&controller, &CRpcController::Disconnected);
        QSignalSpy timeouts(&controller, &CRpcController::ResponseWaitTimeout);
        // Without a link the call itself reports Disconnected, before any event loop runs. The
        // wait for an answer was started all the same and runs out later.
        controller.requestGetState();
        QCOMPARE(gone.size(), 1);
        QVERIFY(timeouts.wait(kWaitMs));
    }

    void heatingGuard()
    {
        auto controller = loggedIn();
        QVERIFY(controller);
        QVERIFY(m_peer->set({{"heating", true}}));
        QSignalSpy heating(controller.get(), &CRpcController::ResponseHeating);
        // The controller learns that the printer heats only from a reply, so a state request has
        // to come before the guard can act.
        controller->requestGetState();
        QVERIFY(heating.wait(kWaitMs));
        QCOMPARE(heating.first().first().toBool(), true);
        // Taken before the refused request, so an unchanged number proves that set_speed stayed in
        // the controller.
        const int before = framesIn(m_peer->transcript("rpc")).size();
        QSignalSpy timeouts(controller.get(), &CRpcController::ResponseWaitTimeout);
        QSignalSpy failed(controller.get(), &CRpcController::RequestFailed);
        controller->requestSetSpeed(50);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first(), (QList<QVariant>{"set_speed", "The printer is heating"}));
        // Although nothing was sent, the wait still ends in a time-out signal, after the failure
        // was reported inside the call.
        QVERIFY(timeouts.wait(kWaitMs));
        QCOMPARE(framesIn(m_peer->transcript("rpc")).size(), before);
        QSignalSpy temperature(controller.get(), &CRpcController::ResponseGetTemperature);
        // Reading the temperature is still allowed while the printer heats; the guard does not
        // stop all requests.
        controller->requestGetTemperature();
        QVERIFY(temperature.wait(kWaitMs));
    }

    // A reconnection while the printer heats still logs in.
    void reconnectionWhileHeating()
    {
        auto controller = loggedIn();
        QVERIFY(controller);
        QVERIFY(m_peer->set({{"heating", true}}));
        QSignalSpy heating(controller.get(), &CRpcController::ResponseHeating);
        // Made after the first login, so the report it catches can only be that of the
        // reconnection.
        QSignalSpy connected(controller.get(), &CRpcController::Connected);
        // The state answer arrives first and tells of the heating, then the link closes. The
        // controller connects again without a call from the test, and its login must pass the
        // guard that stopped set_speed in heatingGuard.
        QVERIFY(m_peer->fault("rpc", "close_after", {{"requests", 1}}));
        controller->requestGetState();
        QVERIFY(heating.wait(kWaitMs));
        QVERIFY(connected.wait(kWaitMs));
        QCOMPARE(connected.first(), (QList<QVariant>{true, 0}));
        QSignalSpy temperature(controller.get(), &CRpcController::ResponseGetTemperature);
        controller->requestGetTemperature();
        QVERIFY(temperature.wait(kWaitMs));
        // A request that gets its answer over the new link proves that it is usable, beyond the
        // login alone.
        QCOMPARE(temperature.first().first().toFloat(), 25.0f);
    }

    void serviceCommands_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("ok") << false;
        QTest::newRow("refused") << true;
    }
    void serviceCommands()
    {
        QFETCH(bool, refused);
        auto controller = loggedIn();
        QVERIFY(controller);
        // The row without the fault lets the peer accept the reboot.
        if (refused)
            QVERIFY(m_peer->fault("rpc", "refuse", {{"method", "reboot"}}));
        QSignalSpy reboot(controller.get(), &CRpcController::ResponseReboot);
        QSignalSpy gone(controller.get(), &CRpcController::Disconnected);
        controller->requestReboot();
        QVERIFY(reboot.wait(kWaitMs));
        QCOMPARE(reboot.first().first().toBool(), !refused);
        if (refused) {
            // Past the service's disconnect delay, the link is still there.
            QTest::qWait(300);
            QVERIFY(gone.isEmpty());
        } else {
            // After an accepted reboot the controller ends the link itself, once the short service
            // delay has passed.
            QTRY_COMPARE_WITH_TIMEOUT(gone.size(), 1, kWaitMs);
        }
    }

    void fileListing()
    {
        auto controller = loggedIn();
        QVERIFY(controller);
        QSignalSpy files(controller.get(), &CRpcController::ResponseGetFilesList);
        QSignalSpy dirs(controller.get(), &CRpcController::ResponseGetDirList);
        controller->requestGetFilesList(0, "");
        // Unlike a poll, a running listing does not make the second one wait: it is refused within
        // the call, with false and an empty list, while the first goes on to its end.
        controller->requestGetDirList(0, "");
        QCOMPARE(dirs.size(), 1);
        QCOMPARE(dirs.first(), (QList<QVariant>{false, 0, QStringList()}));
        QVERIFY(files.wait(kWaitMs));
        QCOMPARE(files.first(), (QList<QVariant>{true, 0, QStringList{"cube.gcode", "vase.gcode"}}));
    }

    // Replies as the sender hands them over, and what the controller emits.
    void replies()
    {
        CRpcController c("uid", "secret");
        QSignalSpy led(&c, &CRpcController::ResponseGetBlinkLed);
        // Colours are cut to one byte: 300 comes out as 44, which is 300 - 256.
        c.responseCommand("get_blink_led", QVariantMap{{"ok", true}, {"red", 300}, {"green", 1}, {"blue", 2}});
        QCOMPARE(led.first(), (QList<QVariant>{true, QVariant::fromValue(uchar(44)), QVariant::fromValue(uchar(1)),
                                               QVariant::fromValue(uchar(2))}));

        QSignalSpy start(&c, &CRpcController::ResponseStartPrinting);
        QSignalSpy pause(&c, &CRpcController::ResponsePausePrinting);
        c.responseCommand("printing", QVariantMap{{"ok", true}, {"start", false}, {"stop", false}, {"pause", true}});
        // With all three flags false there is no action to report, so the pause count stays at 1
        // and no start appears.
        c.responseCommand("printing", QVariantMap{{"ok", true}, {"start", false}, {"stop", false}, {"pause", false}});
        QCOMPARE(pause.size(), 1);
        QCOMPARE(start.size(), 0);

        QSignalSpy temps(&c, &CRpcController::ResponseGetTemperature);
        QSignalSpy gcode(&c, &CRpcController::ResponseExecuteGCode);
        QSignalSpy state(&c, &CRpcController::ResponseState);
        // A failed temperature request still emits its signal, with -273 in the three temperatures
        // and false in the three flags.
        c.responseErrorCommand("get_temperature", "x");
        c.responseErrorCommand("execute_gcode", "Busy");
        // Of these five state replies two are reported. The first gives 3, the refused 7 is
        // ignored, and the error gives -1 without being remembered, so the last 3 equals the
        // stored state and stays silent.
        c.responseCommand("state", QVariantMap{{"ok", true}, {"state", 3}});
        c.responseCommand("state", QVariantMap{{"ok", false}, {"state", 7}}); // no new state
        c.responseErrorCommand("state", "x");
        c.responseCommand("state", QVariantMap{{"ok", true}, {"state", 3}});
        QCOMPARE(temps.first(), (QList<QVariant>{-273.0f, -273.0f, -273.0f, false, false, false}));
        QCOMPARE(gcode.first(), (QList<QVariant>{false, "Busy"}));
        QCOMPARE(state.size(), 2);
        QCOMPARE(state[0].first().toInt(), 3);
        QCOMPARE(state[1].first().toInt(), -1);

        // An entry with the largest index there is ends the listing.
        QSignalSpy files(&c, &CRpcController::ResponseGetFilesList);
        // The index equals the total, so the list is complete with this entry. Adding one to the
        // largest int to ask for the next would overflow.
        c.responseCommand("get_file_name", QVariantMap{{"ok", true},
                                                       {"file_location", 1},
                                                       {"cur_file_index", INT_MAX},
                                                       {"total_files", INT_MAX},
                                                       {"file_name", "a.gcode"}});
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.first(), (QList<QVariant>{true, 1, QStringList{"a.gcode"}}));

        // A printer that always has one more entry: the listing ends, failed, at the cap.
        c.requestGetFilesList(1, QString());
        // Index 0 of 2 always promises another entry. The second condition stops the loop once the
        // listing has ended; the upper limit keeps the test finite if it never does.
        for (int i = 0; i <= CRpcController::kMaxListing && files.size() == 1; ++i)
            c.responseCommand("get_file_name", QVariantMap{{"ok", true},
                                                           {"file_location", 1},
                                                           {"cur_file_index", 0},
                                                           {"total_files", 2},
                                                           {"file_name", "b.gcode"}});
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.last().at(0).toBool(), false);
        // The names gathered up to the cap are still handed over, together with the false result.
        QCOMPARE(files.last().at(2).toStringList().size(), CRpcController::kMaxListing);
    }

    // Tracking and its order within one "dashboard_state" reply.
    void dashboardTracking()
    {
        CRpcController c("uid", "secret");
        // All five signals write to one list, so their order within a reply can be compared as a
        // whole.
        QStringList order;
        connect(&c, &CRpcController::ResponseSelectedFileName, [&](QString s) { order << "file " + s; });
        connect(&c, &CRpcController::ResponseState, [&](int s) { order << QString("state %1").arg(s); });
        connect(&c, &CRpcController::ResponseStateStr, [&](QString s) { order << "text " + s; });
        connect(&c, &CRpcController::ResponseHeating, [&](bool h) { order << QString("heating %1").arg(h); });
        connect(&c, &CRpcController::ResponseDashboardState, [&] { order << "dashboard"; });
        const QVariantMap reply{
            {"ok", true}, {"programm", "a.gcode"}, {"state", 5}, {"state_str", "Printing"}, {"heating", true}};
        c.responseCommand("dashboard_state", reply);
        QVariantMap next = reply;
        // Only the file changes in the second reply. State and heating are reported on a change
        // alone and stay silent; the state text and the closing dashboard signal come with both
        // replies.
        next.insert("programm", "b.gcode");
        c.responseCommand("dashboard_state", next);
        QCOMPARE(order, (QStringList{"file a.gcode", "state 5", "text Printing", "heating 1", "dashboard",
                                     "file b.gcode", "text Printing", "dashboard"}));
    }
};

// No widget is involved, so an application object without a GUI is enough for the sockets and
// timers.
QTEST_GUILESS_MAIN(TestRpcController)
#include "tst_rpccontroller.moc"
