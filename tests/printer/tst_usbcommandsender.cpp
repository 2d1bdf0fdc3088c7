/*
 * Tests the way of a request from CUsbCommandSender through CUsbSendThread to a printer played by
 * a peer process, and the way of its reply back. A request goes out as one COMMAND line with hex
 * parameters; the reply returns to the sender, which parses it and emits either a result or an
 * error, and ask() waits for that one outcome. Further tests cover port autodetection, late
 * replies, a lost link, shutdown and the controller on top. Waits, port provider and excluded
 * names are static, so the fixture sets the waits once and clears the other two after each test.
 */
#include "PeerProcess.h"
#include "printer/CRpcController.h"
#include "printer/CUsbCommandSender.h"
#include "printer/CUsbSendThread.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The longest wait for an outcome; only a fault takes it.
constexpr int kWaitMs = 60000;
// The link's waits: seconds, which a loaded machine meets, not the program's 200 ms.
constexpr int kReplyWaitMs = 2000;
constexpr CUsbSendThread::Timing kTiming{2000, 10, 3000};
// A late reply comes seconds after the wait for it has ended.
constexpr int kLateMs = kReplyWaitMs + 3000;
// Added to a bound on the time something takes, for a loaded machine.
constexpr int kMarginMs = 5000;

// The longest the autodetection's probe of the one port that answers may take:
// the stale input, the handshake's writing and its reply.
int probeBoundMs(const CUsbSendThread::Timing& timing)
{
    // collectMs counts once for the stale input and once for the reply, handshakeMs once for the
    // writing and once for the wait until the reply starts.
    return timing.collectMs + timing.handshakeMs + timing.handshakeMs + timing.collectMs + kMarginMs;
}

// {ok: true} as a QVariant.
const QByteArray kOkPayload = "00000008000000000100000004006F006B000000010001";

// A reply's payload is the map itself, without the type number and null flag that a QVariant
// streams first. Requests do carry them, as in kOkPayload, so the two forms cannot be swapped.
QByteArray bareMapHex(const QVariantMap& map)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << map;
    return bytes.toHex().toUpper();
}

// A map whose one value is a picture of the given size.
QByteArray pictureMapHex()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    // The entry's header is written by hand, because streaming a real picture would need Qt's GUI
    // module.
    out << quint32(1) << QString("img") << quint32(QMetaType::QImage) << qint8(0);
    return bytes.toHex().toUpper() + "0000000089504E47";
}

// Every chunk the peer's terminal received.
QList<QByteArray> received(PeerProcess& peer)
{
    // A chunk is whatever the peer read at one time. Chunks are not joined here, so commandLines()
    // counts on a command line arriving in one piece.
    QList<QByteArray> list;
    for (const QJsonValue& entry : peer.transcript("serial"))
        if (entry.toObject().value("dir").toString() == "in")
            list.append(QByteArray::fromHex(entry.toObject().value("hex").toString().toLatin1()));
    return list;
}

// The command lines the peer's terminal received.
QList<QByteArray> commandLines(PeerProcess& peer)
{
    QList<QByteArray> lines;
    for (const QByteArray& bytes : received(peer))
        if (bytes.startsWith("COMMAND:"))
            lines.append(bytes);
    return lines;
}

} // namespace

class TestUsbCommandSender : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PeerProcess> m_peer;

    QString tty() const { return m_peer->ttyPath(); }

    // Sends one request and waits for its outcome: {method, result or error text}.
    static QPair<QString, QVariant> ask(CUsbCommandSender& sender, const QString& method, const QVariant& params,
                                        int timeoutMs = kWaitMs)
    {
        // Both spies exist before the request is sent, because a refusal can be emitted inside
        // sendCommand() itself.
        QSignalSpy good(&sender, &CUsbCommandSender::ResponseCommand);
        QSignalSpy bad(&sender, &CUsbCommandSender::ResponseErrorCommand);
        sender.sendCommand(method, params);
        QElapsedTimer timer;
        timer.start();
        // good.wait() returns early for a result but not for an error, so slices of 10 ms keep an
        // error from being noticed late.
        while (good.isEmpty() && bad.isEmpty() && timer.elapsed() < timeoutMs)
            good.wait(10);
        // No outcome, or more than one, gives the method name "outcomes", which matches none that
        // a test expects, so the caller's comparison fails and the count is at hand.
        if (good.size() + bad.size() != 1)
            return {"outcomes", good.size() + bad.size()};
        const QList<QVariant>& args = good.isEmpty() ? bad.first() : good.first();
        return {args[0].toString(), args[1]};
    }

private slots:
    void initTestCase()
    {
        // autodetection() expects debug messages of the worker, and ignoreMessage() fails a test
        // whose message never comes, so their category must be switched on.
        QLoggingCategory::setFilterRules("korv.printer.usb.debug=true\nkorv.printer.sender.debug=false");
        PeerProcess::startShared(m_peer, {"--serial"});
        // Both waits are static and apply across the tests, so they are set once here; a test that
        // changes them must put them back.
        CUsbSendThread::setTiming(kTiming);
        CUsbCommandSender::setReplyWaitMs(kReplyWaitMs);
    }
    void init() { QVERIFY(m_peer->resetState()); }
    void cleanup()
    {
        // A provider may capture a test's local variables by reference, so it must not stay set
        // after the test has returned. QtTest calls cleanup() after a failed test as well.
        CUsbSendThread::setPortProvider(nullptr);
        CUsbSendThread::setExcludedPortNames({});
    }
    void cleanupTestCase() { m_peer.reset(); }

    void autodetection_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("lateMs");
        QTest::addColumn<bool>("found");
        QTest::newRow("answers") << "" << 0 << true;
        QTest::newRow("lower case") << "handshake_lower" << 0 << false;
        QTest::newRow("silent") << "handshake_silent" << 0 << false;
        // The answer comes 3 seconds after the wait for it has ended, so the port must count as
        // not found.
        QTest::newRow("late") << "handshake_late" << kTiming.handshakeMs + 3000 << false;
        QTest::newRow("in pieces") << "handshake_pieces" << 0 << true;
        QTest::newRow("no newline") << "handshake_no_newline" << 0 << true;
    }
    void autodetection()
    {
        QFETCH(QString, fault);
        QFETCH(int, lateMs);
        QFETCH(bool, found);
        if (!fault.isEmpty())
            QVERIFY(m_peer->fault("serial", fault, lateMs ? QJsonObject{{"ms", lateMs}} : QJsonObject()));
        QTemporaryDir dir;
        QFile regular(dir.filePath("regular"));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.close();
        // The candidates are a path that does not exist, a plain file and the peer's terminal. The
        // two that are no port must not keep the search from finding the third.
        CUsbSendThread::setPortProvider([&] {
            return QStringList{dir.filePath("missing"), regular.fileName(), tty()};
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Loopback only: serial port .*/regular refused"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Loopback only: serial port .*/missing refused"));
        // Expected twice, once for the missing path and once for the plain file.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ERROR:Could not open port"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ERROR:Could not open port"));
        QTest::ignoreMessage(QtDebugMsg, found ? QString("Autodetected port \"%1\"").arg(tty()).toUtf8().constData()
                                               : "Autodetection failed");
        QElapsedTimer timer;
        timer.start();
        // The constructor without a port name searches before it returns, so hasPort() is valid at
        // once and the timer covers the whole search.
        CUsbSendThread worker;
        QCOMPARE(worker.hasPort(), found);
        QCOMPARE(worker.portName(), found ? tty() : QString());
        QVERIFY(timer.elapsed() < probeBoundMs(kTiming));
    }

    void autodetectionWithoutCandidates()
    {
        CUsbSendThread::setPortProvider([] { return QStringList(); });
        QTest::ignoreMessage(QtDebugMsg, "Autodetection failed");
        CUsbSendThread worker;
        QVERIFY(!worker.hasPort());
    }

    // A link to the terminal named like the first USB adapter: skipped only when excluded.
    void excludedPortNames()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath("ttyUSB0");
        // The link leads to the peer's terminal, so this port does answer; its file name alone
        // decides whether it is tried.
        QVERIFY(QFile::link(tty(), link));
        CUsbSendThread::setPortProvider([&] { return QStringList{link}; });
        CUsbSendThread::setExcludedPortNames({"ttyUSB0"});
        {
            // The inner scope ends this worker before the second one opens the same terminal.
            CUsbSendThread worker;
            QVERIFY(!worker.hasPort());
            // Nothing may reach the excluded port, so it has to be skipped before the handshake is
            // written, not after.
            QVERIFY(received(*m_peer).isEmpty());
        }
        CUsbSendThread::setExcludedPortNames({});
        CUsbSendThread worker;
        QCOMPARE(worker.portName(), link);
    }

    void chatterDuringAutodetection()
    {
        QVERIFY(m_peer->fault("serial", "chatter", {{"lines", 100000}, {"ms", 1}}));
        // A default Timing holds the program's own waits in place of those set by initTestCase().
        CUsbSendThread::Timing slow;
        CUsbSendThread::setTiming(slow);
        CUsbSendThread::setPortProvider([&] { return QStringList{tty()}; });
        QElapsedTimer timer;
        timer.start();
        CUsbSendThread worker;
        // Put back before the check, because a failing QVERIFY returns at once and would leave the
        // default waits to the tests that follow.
        CUsbSendThread::setTiming(kTiming);
        QVERIFY(timer.elapsed() < probeBoundMs(slow));
    }

    void commandLineAndReply()
    {
        CUsbSendThread worker(tty());
        CUsbCommandSender sender(&worker);
        QVERIFY(m_peer->set({{"state", 3}}));
        const auto outcome = ask(sender, "state", QVariantMap{{"ok", true}});
        QCOMPARE(outcome.first, QString("state"));
        QCOMPARE(outcome.second.toMap().value("state").toInt(), 3);
        QCOMPARE(outcome.second.toMap().value("ok").toBool(), true);
        // The request is written once, as method and hex with a newline right behind the payload.
        // Replies differ here: they have a colon before the newline.
        QCOMPARE(commandLines(*m_peer), QList<QByteArray>{"COMMAND:state:" + kOkPayload + "\n"});
    }

    // Each peer fault against a "state" request: the method and the text or the state code.
    void replyFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariant>("outcome");
        // A text in the outcome column is the expected error message, a number the state value of
        // a good reply; replyFaults() tells them apart by the variant's type.
        QTest::newRow("three fields") << "three_fields" << QJsonObject() << "state" << QVariant("Wrong response");
        QTest::newRow("other method") << "wrong_method" << QJsonObject{{"name", "echo"}} << "state"
                                      << QVariant("Wrong command");
        QTest::newRow("printer error") << "error_reply" << QJsonObject{{"text", "Door open"}} << "state"
                                       << QVariant("Door open");
        QTest::newRow("garbage") << "garbage" << QJsonObject() << "state" << QVariant("Unable parse respond");
        QTest::newRow("in pieces") << "pieces" << QJsonObject() << "state" << QVariant(7);
        QTest::newRow("no newline") << "no_newline" << QJsonObject() << "state" << QVariant(7);
        QTest::newRow("picture value") << "value" << QJsonObject{{"key", "state"}, {"hex", "0000004500"}} << "state"
                                       << QVariant("Unable parse respond");
        // Its rest is read to the line's end: the next request reads its own reply.
        QTest::newRow("1 MiB line") << "late_long"
                                    << QJsonObject{{"ms", 0}, {"bytes", 1 << 20}, {"piece", 1 << 16}, {"every", 1}}
                                    << "state" << QVariant("Reply longer than 65536 bytes");
    }
    void replyFaults()
    {
        QFETCH(QString, fault);
        QFETCH(QJsonObject, params);
        QFETCH(QString, method);
        QFETCH(QVariant, outcome);
        CUsbSendThread worker(tty());
        CUsbCommandSender sender(&worker);
        QVERIFY(m_peer->set({{"state", 7}}));
        QVERIFY(m_peer->fault("serial", fault, params));
        const auto got = ask(sender, "state", QVariantMap());
        QCOMPARE(got.first, method);
        if (outcome.type() == QVariant::Int)
            QCOMPARE(got.second.toMap().value("state"), outcome);
        else
            QCOMPARE(got.second.toString(), outcome.toString());
        // The wait has ended either way.
        QCOMPARE(ask(sender, "state", QVariantMap()).second.toMap().value("state").toInt(), 7);
    }

    // A reply later than the wait is dropped, not read as the next one: also a
    // long one that is still arriving when the next command is due.
    void lateReplyIsNotTakenForTheNext_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("late line") << "late";
        QTest::newRow("long reply still arriving") << "late_long";
    }
    void lateReplyIsNotTakenForTheNext()
    {
        QFETCH(QString, fault);
        CUsbSendThread worker(tty());
        CUsbCommandSender sender(&worker);
        // kLateMs is 5000 against a reply wait of 2000, so the answer starts about 3 seconds after
        // the request has failed. The long one has 2048 bytes in pieces of 256, which makes 8
        // pieces.
        QVERIFY(m_peer->fault("serial", fault, {{"ms", kLateMs}, {"bytes", 2048}, {"piece", 256}, {"every", 2}}));
        const auto repliesSent = [this] {
            const QJsonArray t = m_peer->transcript("serial");
            return std::count_if(t.begin(), t.end(),
                                 [](const QJsonValue& e) { return e.toObject().value("dir") == "out"; });
        };
        // Counted before the request goes out, so that the growth waited for below is the late
        // reply.
        const auto before = repliesSent();
        const auto late = ask(sender, "state", QVariantMap());
        QVERIFY(late.second.toString().contains(
            QRegularExpression("^ERROR:Wait read response timeout \\d\\d:\\d\\d:\\d\\d$")));
        QVERIFY(m_peer->set({{"state", 4}}));
        // The next command goes once the late reply has come, or while its pieces come in.
        QVERIFY2(QTest::qWaitFor([&] { return repliesSent() > before; }, kWaitMs), "the late reply never came");
        const auto next = ask(sender, "state", QVariantMap());
        QCOMPARE(next.first, QString("state"));
        QCOMPARE(next.second.toMap().value("state").toInt(), 4);
        QVERIFY(!next.second.toMap().contains("pad"));
    }

    // A reply too late is one failed request; the link counts as lost only
    // when the port is gone or the printer answers none of several requests.
    void linkLostOnlyWhenGone_data()
    {
        QTest::addColumn<QStringList>("replies"); // per request: "ok", "late", "none" or "unplug"
        QTest::addColumn<int>("lostAt");          // the request after which the link is lost; 0: never
        QTest::newRow("one late reply") << QStringList{"late", "ok"} << 0;
        // Two misses, an answer, then two more misses: the answer must set the count back, or the
        // misses would add up to four, more than the next row needs for a loss.
        QTest::newRow("an answer between misses") << QStringList{"none", "none", "ok", "none", "none", "ok"} << 0;
        // The loss is checked at request number kMissedRepliesForLoss, so this list needs at least
        // that many entries. With a higher limit the row would pass without having seen a loss.
        QTest::newRow("no answer over several requests")
            << QStringList{"none", "none", "none"} << CUsbCommandSender::kMissedRepliesForLoss;
        QTest::newRow("port gone") << QStringList{"unplug"} << 1;
    }
    void linkLostOnlyWhenGone()
    {
        QFETCH(QStringList, replies);
        QFETCH(int, lostAt);
        // A pulled cable is for good: that printer has a terminal of its own.
        std::unique_ptr<PeerProcess> own;
        PeerProcess* peer = m_peer.get();
        if (replies.contains("unplug")) {
            // own is declared before the worker, so this terminal outlives the worker that uses
            // it.
            own = std::make_unique<PeerProcess>(QStringList{"--serial"});
            QVERIFY(own->start());
            peer = own.get();
        }
        CUsbSendThread worker(peer->ttyPath());
        CUsbCommandSender sender(&worker);
        QSignalSpy lost(&sender, &CUsbCommandSender::LinkFailed);
        for (int i = 0; i < replies.size(); ++i) {
            const QString& reply = replies[i];
            // For "none" the reply is delayed by 600000 ms, ten minutes, which is past the waits
            // of this test. For "late" it comes 3 seconds after the reply wait ends.
            if (reply == "late" || reply == "none")
                QVERIFY(peer->fault("serial", "late", {{"ms", reply == "late" ? kLateMs : 600000}}));
            else if (reply == "unplug")
                QVERIFY(peer->fault("serial", "unplug"));
            const auto outcome = ask(sender, "state", QVariantMap());
            QCOMPARE(outcome.first, QString("state"));
            // A good reply gives a map, a failed request a text, so the type alone tells whether
            // this request was answered.
            QCOMPARE(outcome.second.type() == QVariant::Map, reply == "ok");
            // The loss may be signalled after the request's own error, so it is waited for. After
            // the other requests the spy must still be empty.
            if (i + 1 == lostAt)
                QTRY_VERIFY_WITH_TIMEOUT(!lost.isEmpty(), kWaitMs);
            else
                QVERIFY2(lost.isEmpty(), qPrintable(QString("after request %1").arg(i + 1)));
        }
    }

    void strayCarriageReturn()
    {
        CUsbSendThread worker(tty());
        CUsbCommandSender sender(&worker);
        QVERIFY(m_peer->fault("serial", "stray_cr"));
        // The stray character may spoil this request, so just its method is checked; the next
        // request must give the right state.
        QCOMPARE(ask(sender, "state", QVariantMap()).first, QString("state"));
        QVERIFY(m_peer->set({{"state", 2}}));
        QCOMPARE(ask(sender, "state", QVariantMap()).second.toMap().value("state").toInt(), 2);
    }

    void chatterEndsWithinBounds()
    {
        CUsbSendThread worker(tty());
        CUsbCommandSender sender(&worker);
        QVERIFY(m_peer->fault("serial", "chatter", {{"lines", 100000}, {"ms", 1}}));
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 3; ++i)
            QVERIFY(ask(sender, "state", QVariantMap()).first == "state");
        // A request may take its reply wait and one more collecting time, and input that never
        // pauses must not stretch that. The three are bounded together, with one margin.
        QVERIFY(timer.elapsed() < 3 * (kReplyWaitMs + kTiming.collectMs) + kMarginMs);
        timer.restart();
        worker.Finish();
        // Finish() must not wait for the printer to fall silent either.
        QVERIFY(timer.elapsed() < kMarginMs);
    }

    void secondRequestWhileWaiting()
    {
        CUsbSendThread worker(tty());
        CUsbCommandSender sender(&worker);
        QSignalSpy bad(&sender, &CUsbCommandSender::ResponseErrorCommand);
        QSignalSpy good(&sender, &CUsbCommandSender::ResponseCommand);
        // No event loop runs between these calls, so the first request is still waiting when the
        // others come. The refusals are emitted inside sendCommand() and can be counted without a
        // wait.
        sender.sendCommand("state", QVariantMap());
        sender.sendCommand("state", QVariantMap());
        sender.sendCommand("echo", QVariantMap());
        QCOMPARE(bad.size(), 2);
        // A refusal names the method of the refused request and leaves the one in flight alone:
        // its reply still comes below.
        QCOMPARE(bad[0], (QList<QVariant>{"state", "Waiting respose"}));
        QCOMPARE(bad[1], (QList<QVariant>{"echo", "Waiting respose"}));
        QVERIFY(good.wait(kWaitMs));
    }

    // Jobs placed while the worker is busy: the later command replaces the
    // earlier. A paused upload keeps the worker busy until it is cancelled.
    void newerCommandReplacesWaitingOne()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("f.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        CUsbSendThread worker(tty());
        QSignalSpy replies(&worker, &CUsbSendThread::ResponseCommand);
        QSignalSpy uploaded(&worker, &CUsbSendThread::FinishSendingFile);
        // The jobs go to the worker directly, because the sender would refuse the second command
        // while the first is waiting.
        worker.sendBinaryFile(kWaitMs, file.fileName());
        worker.ResPauCan(0x19);
        worker.sendCommand(kReplyWaitMs, "get_temperature:" + CUsbCommandSender::encodeParams(QVariantMap()));
        worker.sendCommand(kReplyWaitMs, "echo:" + CUsbCommandSender::encodeParams(QVariantMap()));
        worker.ResPauCan(0x1a);
        QVERIFY(uploaded.wait(kWaitMs));
        // A single reply comes: get_temperature was replaced before it was written, so it gets no
        // answer of its own.
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 1, kWaitMs);
        const QList<QByteArray> lines = commandLines(*m_peer);
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].startsWith("COMMAND:echo:"));
    }

    // Jobs that cannot run are answered at once, and the sender is free again.
    void commandThatCannotRun_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("text");
        QTest::newRow("no port") << ""
                                 << "Error: port not open";
        QTest::newRow("port does not open") << "/dev/pts/999999"
                                            << "Failed to connect.";
    }
    void commandThatCannotRun()
    {
        QFETCH(QString, port);
        QFETCH(QString, text);
        CUsbSendThread worker(port);
        CUsbCommandSender sender(&worker);
        // The second round shows that the first answer freed the sender; otherwise it would be
        // refused with "Waiting respose".
        for (int i = 0; i < 2; ++i)
            QCOMPARE(ask(sender, "state", QVariantMap()), qMakePair(QString("state"), QVariant(text)));
    }

    void afterFinishNothingIsWritten()
    {
        CUsbSendThread worker(tty());
        CUsbCommandSender sender(&worker);
        QCOMPARE(ask(sender, "state", QVariantMap()).first, QString("state"));
        worker.Finish();
        worker.sendCommand(kReplyWaitMs, "echo:" + CUsbCommandSender::encodeParams(QVariantMap()));
        // wait() returns true once the thread has ended, so no write can follow and the count
        // below is final: the state line from before Finish().
        QVERIFY(worker.wait(kWaitMs));
        QCOMPARE(commandLines(*m_peer).size(), 1);
    }

    // The controller over the terminal: requests as command lines, replies as signals.
    void controllerOverTerminal()
    {
        CUsbSendThread worker(tty());
        CRpcController controller("uid", "secret");
        controller.connectUsb(&worker);
        QSignalSpy home(&controller, &CRpcController::ResponseMoveAxisToHome);
        // The 4 arrives at the printer as "axis"; the 1 is not part of the parameters checked
        // below.
        controller.requestMoveAxisToHome(1, 4);
        QVERIFY(home.wait(kWaitMs));
        QCOMPARE(home.first().first().toBool(), true);
        const QByteArray line = commandLines(*m_peer).value(0);
        QVERIFY(line.startsWith("COMMAND:move_to_home:"));
        // "COMMAND:move_to_home:" has 8 + 13 = 21 characters, so mid(21) starts at the hex, and
        // trimmed() takes off the newline.
        QDataStream in(QByteArray::fromHex(line.mid(21).trimmed()));
        // Must match the version the parameters were streamed with, or the types could be read
        // differently.
        in.setVersion(QDataStream::Qt_5_15);
        QVariant params;
        in >> params;
        QCOMPARE(params.toMap(), (QVariantMap{{"axis", 4}}));

        QVERIFY(m_peer->set({{"state", 5}, {"heating", true}}));
        QSignalSpy state(&controller, &CRpcController::ResponseState);
        QSignalSpy heating(&controller, &CRpcController::ResponseHeating);
        controller.requestGetState();
        // One request brings both signals. The wait is for heating and state is read right after
        // it, so state must have been signalled by then.
        QVERIFY(heating.wait(kWaitMs));
        QCOMPARE(state.first().first().toInt(), 5);
        QSignalSpy timeouts(&controller, &CRpcController::ResponseWaitTimeout);
        controller.requestSetSpeed(50);
        // Setting the speed ends in the timeout signal without a line to the printer: the count
        // below stays at 2, for the home and state requests.
        QVERIFY(timeouts.wait(kWaitMs));
        QCOMPARE(commandLines(*m_peer).size(), 2);
    }

    // Replies handed to the sender as the worker read them.
    void replyParsing_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariant>("outcome");
        const QByteArray ok = bareMapHex({{"ok", true}, {"n", 5}});
        // The closing colon matters: it opens a fourth field after the kind, the method and the
        // payload. The row "error, three fields" lacks it and gives a wrong response.
        QTest::newRow("good") << "COMMAND:state:" + ok + ":\n"
                              << "state" << QVariant(QVariantMap{{"ok", true}, {"n", 5}});
        QTest::newRow("lower-case hex") << "COMMAND:state:" + ok.toLower() + ":"
                                        << "state" << QVariant(QVariantMap{{"ok", true}, {"n", 5}});
        QTest::newRow("leading CR LF") << "\r\nCOMMAND:state:" + ok + ":\n"
                                       << "state" << QVariant(QVariantMap{{"ok", true}, {"n", 5}});
        // The zero byte is added as a counted array, since inside a literal it would end the text
        // before the x.
        QTest::newRow("zero byte ends the text") << "COMMAND:state:" + ok + ":\n" + QByteArray(1, '\0') + "x"
                                                 << "state" << QVariant(QVariantMap{{"ok", true}, {"n", 5}});
        // G takes the place of the fifth digit, so the length stays even and the character alone
        // is at fault.
        QTest::newRow("bad hex") << "COMMAND:state:" + ok.left(4) + "G" + ok.mid(5) + ":\n"
                                 << "state" << QVariant("Unable parse respond");
        // One digit more leaves half a byte at the end.
        QTest::newRow("odd hex") << "COMMAND:state:" + ok + "0:\n"
                                 << "state" << QVariant("Unable parse respond");
        // The map itself is complete here; the byte left over behind it is what spoils the reply.
        QTest::newRow("trailing byte") << "COMMAND:state:" + ok + "00:\n"
                                       << "state" << QVariant("Unable parse respond");
        // Two digits fewer take off the last byte of the last value.
        QTest::newRow("truncated map") << "COMMAND:state:" + ok.left(ok.size() - 2) + ":\n"
                                       << "state" << QVariant("Unable parse respond");
        QTest::newRow("picture") << "COMMAND:state:" + pictureMapHex() + ":\n"
                                 << "state" << QVariant("Unable parse respond");
        // Reported under reboot although state is waiting: the method of an error reply is passed
        // on, not compared with the request's.
        QTest::newRow("error, four fields") << QByteArray("ERROR:reboot:Busy:\n") << "reboot" << QVariant("Busy");
        QTest::newRow("error, three fields")
            << QByteArray("ERROR:state:Busy\n") << "state" << QVariant("Wrong response");
        QTest::newRow("neither") << QByteArray("OK\n") << "state" << QVariant("Unable parse respond");
    }
    void replyParsing()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, method);
        QFETCH(QVariant, outcome);
        CUsbSendThread worker{QString()};
        CUsbCommandSender sender(&worker);
        QSignalSpy good(&sender, &CUsbCommandSender::ResponseCommand);
        QSignalSpy bad(&sender, &CUsbCommandSender::ResponseErrorCommand);
        // The worker has no port and answers with an error of its own, but that reaches the sender
        // through the event loop, which does not run before the checks. The one outcome counted is
        // that of the reply handed in next.
        sender.sendCommand("state", QVariantMap());
        sender.onResponseCommand(reply);
        QCOMPARE(good.size() + bad.size(), 1);
        const QList<QVariant> args = good.isEmpty() ? bad.first() : good.first();
        QCOMPARE(args[0].toString(), method);
        QCOMPARE(args[1], outcome);
        worker.Finish();
    }
};

QTEST_GUILESS_MAIN(TestUsbCommandSender)
#include "tst_usbcommandsender.moc"
