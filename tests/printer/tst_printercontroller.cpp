/*
 * Runs the printer controller with its real upload dialog against a peer process that plays the
 * printer on a command port, a file port and a serial terminal. Recorder keeps the controller's
 * signals in order, and the peer's transcript shows what reached the printer. sendFileToPrinter
 * blocks in a modal dialog, so a case first arms a timer through driveNextUpload or onNextDialog;
 * it fires inside the dialog's event loop and presses the buttons there. Settings, timings and the
 * serial port provider are process-wide, so init sets them again before each case.
 */
#include "PeerProcess.h"
#include "app/CGlobalSettings.h"
#include "printer/CPrinterController.h"
#include "printer/CRpcController.h"
#include "printer/CSendFileForm.h"
#include "printer/CUsbCommandSender.h"
#include "printer/CUsbSendThread.h"
#include "printerLinkFixtures.h"
#include "uploadFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

using uploadFixtures::patternBytes;
using uploadFixtures::waitFor;
using uploadFixtures::writeFile;

namespace {

constexpr int kWaitMs = kEventWaitMs;

using Signals = QList<QList<QVariant>>;

// Records the controller's signals in one list, in order.
class Recorder : public QObject
{
public:
    // Each entry starts with a tag: "link" with wifi, on and text, "problem" with a code, or
    // "sent" alone. One tagged list lets a case compare the order across different signals.
    Signals events;
    // The recorder is the context of its connections, so they end with it. Declared after the
    // controller, it is destroyed first and misses what the controller emits while being
    // destroyed.
    explicit Recorder(CPrinterController& c)
    {
        connect(&c, &CPrinterController::ConnectionEstablished, this, [this](bool wifi, bool on, const QString& text) {
            events.append({"link", wifi, on, text});
        });
        connect(&c, &CPrinterController::WifiConnectionProblem, this, [this](int code) {
            events.append({"problem", code});
        });
        connect(&c, &CPrinterController::FileHadSent, this, [this] { events.append({"sent"}); });
    }
};

QString statusOf(QWidget* form)
{
    return form->findChild<QLabel*>("labelStatus")->text();
}

// Drives the next upload dialog: presses Send, calls tick on every look until
// ended says the upload is over (by default: "Done." or "Canceled."), then
// hands the dialog to atEnd, which closes it.
void driveNextUpload(std::function<void(CSendFileForm*)> atEnd, std::function<bool(CSendFileForm*)> ended = {},
                     std::function<void(CSendFileForm*)> tick = {})
{
    // The two texts cover an upload that ends normally; a case that expects an error text has to
    // pass its own test.
    if (!ended)
        ended = [](CSendFileForm* form) { return statusOf(form) == "Done." || statusOf(form) == "Canceled."; };
    // Has to outlive this function, since the dialog opens only later; it deletes itself when the
    // upload is over.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    // Shared because the flag must last from one tick to the next, while the lambda's own captures
    // are constant.
    auto sent = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, sent, atEnd, ended, tick] {
        // Ticks before the dialog opens, or while another modal window is up, do nothing.
        auto* form = qobject_cast<CSendFileForm*>(QApplication::activeModalWidget());
        if (!form)
            return;
        // The first look only presses Send. ended is asked from the next look on, so a text shown
        // before Send is not judged.
        if (!*sent) {
            *sent = true;
            form->findChild<QPushButton*>("pushButtonSend")->click();
            return;
        }
        if (tick)
            tick(form);
        if (ended(form)) {
            // Stopped before atEnd runs: atEnd may spin an event loop of its own, in which a
            // running timer would fire again and call it a second time. deleteLater is used
            // because this code runs inside the timer's own signal.
            timer->stop();
            timer->deleteLater();
            atEnd(form);
        }
    });
    timer->start();
}

// Hands the next upload dialog to act once it is open; act closes it.
void onNextDialog(std::function<void(CSendFileForm*)> act)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto* form = qobject_cast<CSendFileForm*>(QApplication::activeModalWidget());
        if (!form)
            return;
        // Stopped first for the same reason as in driveNextUpload: act may wait in a nested event
        // loop.
        timer->stop();
        timer->deleteLater();
        act(form);
    });
    timer->start();
}

void pressPrint(CSendFileForm* form, const QTime& delay)
{
    // A default QTime is invalid and means a print without delay.
    if (delay.isValid()) {
        form->findChild<QCheckBox*>("checkBoxDelay")->click();
        form->findChild<QTimeEdit*>("timeEdit")->setTime(delay);
    }
    auto* print = form->findChild<QPushButton*>("pushButtonPrint");
    // A dialog that does not offer Print is closed instead, because sendFileToPrinter returns only
    // when the dialog has ended.
    if (print->isHidden())
        form->close();
    else
        print->click();
}

} // namespace

class TestPrinterController : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PeerProcess> m_peer;
    std::unique_ptr<QTemporaryDir> m_dir;

    QList<QByteArray> rpcRequests() { return printerLinkFixtures::framesIn(m_peer->transcript("rpc")); }
    // Searches the raw frames, so a text such as "\"start\" : 1800" must match the spacing of the
    // JSON as sent.
    bool rpcRequestContains(const QByteArray& text)
    {
        const QList<QByteArray> frames = rpcRequests();
        return std::any_of(frames.begin(), frames.end(), [&](const QByteArray& f) { return f.contains(text); });
    }
    // Looks through the whole transcript, so an event from an earlier link in the same case
    // satisfies it too.
    bool rpcEvent(const QString& event)
    {
        for (const QJsonValue& e : m_peer->transcript("rpc"))
            if (e.toObject().value("event").toString() == event)
                return true;
        return false;
    }
    // The transcript keeps bytes as hex text; "in" marks what the printer received, so these are
    // the lines the controller sent.
    QList<QByteArray> serialLines()
    {
        QList<QByteArray> lines;
        for (const QJsonValue& e : m_peer->transcript("serial"))
            if (e.toObject().value("dir") == "in")
                lines << QByteArray::fromHex(e.toObject().value("hex").toString().toLatin1());
        return lines;
    }

    // Opens the network link; true when it reported "Connected".
    bool openNet(CPrinterController& controller, Recorder& recorder)
    {
        controller.connectToPrinter("uid", "secret", true, true);
        // The wait ends at the first event of any kind, so the recorder has to be empty
        // beforehand; a case that has used it already clears it.
        return waitFor([&] { return !recorder.events.isEmpty(); }, kWaitMs)
               && recorder.events.last() == QList<QVariant>({"link", true, true, "Connected"});
    }

    void openSerial(CPrinterController& controller, Recorder& recorder) { openSerialOn(*m_peer, controller, recorder); }
    static void openSerialOn(PeerProcess& peer, CPrinterController& controller, Recorder& recorder)
    {
        // Offers the peer's terminal as the only port, so autodetection can find nothing else. The
        // path is captured by value because the provider stays installed after this function
        // returns.
        CUsbSendThread::setPortProvider([tty = peer.ttyPath()] { return QStringList{tty}; });
        controller.connectToPrinter("uid", "secret", false, true);
        // No wait is needed: a serial connect reports its result before connectToPrinter returns.
        QCOMPARE(recorder.events.last(), QList<QVariant>({"link", false, true, "Connected to: " + peer.ttyPath()}));
    }

private slots:
    void initTestCase()
    {
        PeerProcess::startShared(m_peer, {"--rpc", "0", "--xfer", "0", "--serial"});
        // Seconds for a serial reply, which a loaded machine meets.
        CUsbCommandSender::setReplyWaitMs(2000);
    }
    void init()
    {
        QVERIFY(m_peer->resetState());
        m_peer->applySettings();
        // Bounds the wait for the login's answer; aSilentPrinterIsProblemOne measures against this
        // number.
        CGlobalSettings::rpcConnectionTimeout = 1500;
        CSendFileForm::setTiming({1000, 100, 300});
        // Removes a provider that an earlier case may have left, so that no case finds a serial
        // port it did not offer itself.
        CUsbSendThread::setPortProvider({});
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void cleanupTestCase() { m_peer.reset(); }

    void reportsTheNetworkLink()
    {
        CPrinterController controller;
        Recorder recorder(controller);
        QVERIFY(openNet(controller, recorder));
        QVERIFY(controller.commandController());
        // A successful connect gives one signal only, with no intermediate state before it.
        QCOMPARE(recorder.events.size(), 1);
        // The second toggle closes, whatever bConnect says.
        controller.connectToPrinter("uid", "secret", true, true);
        QCOMPARE(recorder.events.last(), QList<QVariant>({"link", true, false, "Disconnected"}));
        QVERIFY(!controller.commandController());
        QVERIFY(waitFor([&] { return rpcEvent("disconnected"); }));
        // Opens a link although the last argument is false: what counts is that none is open at
        // this point.
        controller.connectToPrinter("uid", "secret", true, false);
        QVERIFY(waitFor([&] { return recorder.events.size() == 3; }));
        QCOMPARE(recorder.events.last(), QList<QVariant>({"link", true, true, "Connected"}));
    }

    // One link at a time: a network connect still waiting for the login's
    // answer counts as a link. Cable ends it first, a second Connect keeps
    // it, and ending it (its dialog closed) leaves no link.
    void oneLinkAtATime_data()
    {
        QTest::addColumn<QString>("second"); // "cable", "wifi" or "end"
        QTest::addColumn<Signals>("events");
        QTest::addColumn<QString>("left"); // the link that answers afterwards; empty for none
        QTest::newRow("Cable while Wifi pending")
            << "cable"
            << Signals(
                   {{"link", true, false, "Disconnected"}, {"link", false, true, "Connected to: " + m_peer->ttyPath()}})
            << "serial";
        QTest::newRow("Wifi twice") << "wifi" << Signals({{"link", true, true, "Connected"}}) << "net";
        // Ending a pending connect is reported as Disconnected although Connected was never
        // announced.
        QTest::newRow("pending connect ended") << "end" << Signals({{"link", true, false, "Disconnected"}}) << "";
    }
    void oneLinkAtATime()
    {
        QFETCH(QString, second);
        QFETCH(Signals, events);
        QFETCH(QString, left);
        // The printer keeps back its answer to the login, which holds the first connect in the
        // pending state for as long as the case needs it.
        QVERIFY(m_peer->fault("rpc", "hold", {{"method", "echo"}}));
        CUsbSendThread::setPortProvider([tty = m_peer->ttyPath()] { return QStringList{tty}; });
        CPrinterController controller;
        Recorder recorder(controller);
        QSignalSpy connecting(&controller, &CPrinterController::Connecting);
        controller.connectToPrinter("uid", "secret", true, true);
        QCOMPARE(connecting.count(), 1);
        // Acting earlier could end the connect before its login was sent, and then no held reply
        // would be there to release.
        QVERIFY(waitFor([&] { return rpcRequestContains("\"echo\""); }));
        if (second == "end")
            controller.endPendingConnect();
        else
            controller.connectToPrinter("uid", "secret", second == "wifi", true);
        // The second step announces no new network connect, not even in the row that asks for Wifi
        // again.
        QCOMPARE(connecting.count(), 1);
        // Lets the late login answer go. In the "wifi" row it completes the connect; in the other
        // two it must not bring the ended link back.
        QCOMPARE(m_peer->control({{"cmd", "release"}, {"service", "rpc"}}).value("ok"), QJsonValue(true));
        QVERIFY(waitFor([&] { return recorder.events.size() >= events.size(); }));
        // The dropped network link must also be closed as seen by the printer, not just forgotten
        // by the controller.
        if (left != "net")
            QVERIFY(waitFor([&] { return rpcEvent("disconnected"); }));
        CRpcController* commands = controller.commandController();
        QCOMPARE(!commands, left.isEmpty());
        if (commands) {
            QSignalSpy answered(commands, &CRpcController::ResponseGetTemperature);
            // Both links answer a temperature request alike, so the growth of the serial
            // transcript tells which of them carried it.
            const int serialBefore = serialLines().size();
            commands->requestGetTemperature();
            QVERIFY(answered.wait(kWaitMs));
            QCOMPARE(serialLines().size() > serialBefore, left == "serial");
        }
        // Compared last and as a whole, so that a stray event caused by the late answer or by the
        // request above would show up.
        QCOMPARE(recorder.events, events);
    }

    // A login refused with "ok": false or with an error object ends the link at
    // once; the next Connect connects.
    void aRefusedLoginEndsTheLinkAtOnce_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<Signals>("events");
        // "ok": false is told as problem 2 and a plain "Disconnected"; an error object gives no
        // problem code, its message goes into the link's text instead.
        QTest::newRow("refused") << "refuse" << Signals({{"problem", 2}, {"link", true, false, "Disconnected"}});
        QTest::newRow("error object") << "error" << Signals({{"link", true, false, "Disconnected: Login refused"}});
    }
    void aRefusedLoginEndsTheLinkAtOnce()
    {
        QFETCH(QString, fault);
        QFETCH(Signals, events);
        // One parameter set serves both rows; the message given here is the "Login refused" that
        // the "error object" row expects to see again.
        QVERIFY(m_peer->fault("rpc", fault, {{"method", "echo"}, {"code", -32000}, {"message", "Login refused"}}));
        CPrinterController controller;
        Recorder recorder(controller);
        controller.connectToPrinter("uid", "wrong", true, true);
        QVERIFY(waitFor([&] { return recorder.events.size() == events.size(); }));
        QCOMPARE(recorder.events, events);
        QVERIFY(!controller.commandController());
        QVERIFY(waitFor([&] { return rpcEvent("disconnected"); }));
        // The next link starts without the old problem.
        recorder.events.clear();
        QVERIFY(openNet(controller, recorder));
        controller.connectToPrinter("uid", "secret", true, true);
        QCOMPARE(recorder.events, Signals({{"link", true, true, "Connected"}, {"link", true, false, "Disconnected"}}));
    }

    void aSilentPrinterIsProblemOne()
    {
        QVERIFY(m_peer->fault("rpc", "no_reply", {{"method", "echo"}}));
        CPrinterController controller;
        Recorder recorder(controller);
        QElapsedTimer clock;
        clock.start();
        controller.connectToPrinter("uid", "secret", true, true);
        QVERIFY(waitFor([&] { return recorder.events.size() == 2; }));
        // Slightly less than the 1500 ms set in init, because a timer may fire a little early. An
        // immediate failure is still told apart.
        QVERIFY(clock.elapsed() >= 1400);
        QCOMPARE(recorder.events, Signals({{"problem", 1}, {"link", true, false, "Disconnected"}}));
        QVERIFY(!controller.commandController());
    }

    void reportsTheSerialLink()
    {
        CPrinterController controller;
        Recorder recorder(controller);
        controller.connectToPrinter("uid", "secret", false, true);
        // init left no port provider, so there is no port to detect; the failure is reported at
        // once and leaves no command controller.
        QCOMPARE(recorder.events, Signals({{"link", false, false, "Disconnected: Failed to autodetect serial port"}}));
        QVERIFY(!controller.commandController());
        openSerial(controller, recorder);
        QVERIFY(controller.commandController());
        // The same arguments as for opening; with a link up the call closes it, as over the
        // network.
        controller.connectToPrinter("uid", "secret", false, true);
        QCOMPARE(recorder.events.last(), QList<QVariant>({"link", false, false, "Disconnected"}));
        QVERIFY(!controller.commandController());
    }

    void followsTheChosenRoute_data()
    {
        QTest::addColumn<bool>("internet");
        QTest::newRow("internet route") << true;
        QTest::newRow("local route") << false;
    }
    void followsTheChosenRoute()
    {
        QFETCH(bool, internet);
        // The other route's address is refused by the loopback guard: nothing goes there.
        CGlobalSettings::useSshConnection = internet;
        // The chosen route gets the loopback address and the peer's two ports, the other one a
        // foreign address and port 1. A command or upload that took the wrong route would
        // therefore not reach the peer.
        CGlobalSettings::IP = internet ? "192.168.1.1" : "127.0.0.1";
        CGlobalSettings::IPR = internet ? "127.0.0.1" : "192.168.1.1";
        CGlobalSettings::setRemoteControlPort(internet, m_peer->port("rpc"));
        CGlobalSettings::setSendFilePort(internet, m_peer->port("xfer"));
        CGlobalSettings::setRemoteControlPort(!internet, 1);
        CGlobalSettings::setSendFilePort(!internet, 1);
        CPrinterController controller;
        Recorder recorder(controller);
        QVERIFY(openNet(controller, recorder));
        writeFile(m_dir->filePath("route.gcode"), "G28\n");
        driveNextUpload([](CSendFileForm* form) { form->close(); });
        controller.sendFileToPrinter(true, m_dir->filePath("route.gcode"));
        // The file's arrival shows that the transfer connection follows the route as well; the
        // successful openNet showed it for the commands.
        QVERIFY(waitFor([&] { return uploadFixtures::peerFiles(*m_peer).contains("route.gcode"); }));
        CGlobalSettings::useSshConnection = false;
    }

    void startsThePrintAfterAnUpload_data()
    {
        QTest::addColumn<bool>("gcode");
        QTest::addColumn<QTime>("delay");
        QTest::addColumn<QByteArray>("start");
        // The delay is sent in seconds: 0 h 30 min is 30 * 60 = 1800.
        QTest::newRow("delayed") << true << QTime(0, 30) << QByteArray("\"start\" : 1800");
        QTest::newRow("at once") << true << QTime() << QByteArray("\"start\" : 0");
        // An empty start text stands for "no print start expected", as a firmware file is not
        // printed.
        QTest::newRow("firmware") << false << QTime() << QByteArray();
    }
    void startsThePrintAfterAnUpload()
    {
        QFETCH(bool, gcode);
        QFETCH(QTime, delay);
        QFETCH(QByteArray, start);
        CPrinterController controller;
        Recorder recorder(controller);
        QVERIFY(openNet(controller, recorder));
        // Large enough to outlast the socket buffers: "Done." waits for the printer's close.
        m_peer->control({{"cmd", "bench"}, {"on", true}});
        // 16 << 20 is 16777216 bytes, or 16 MiB.
        writeFile(m_dir->filePath("part.gcode"), patternBytes(16 << 20));
        driveNextUpload([this, delay](CSendFileForm* form) {
            m_peer->control({{"cmd", "bench"}, {"on", false}}); // the print start is kept whole
            pressPrint(form, delay);
        });
        controller.sendFileToPrinter(gcode, m_dir->filePath("part.gcode"));
        // Print is not offered for firmware, so pressPrint has closed the dialog. The short wait
        // gives a wrong print start time to arrive.
        if (start.isEmpty()) {
            QTest::qWait(200);
            QVERIFY(!rpcRequestContains("\"printing\""));
            QVERIFY(!recorder.events.contains({"sent"}));
            return;
        }
        QVERIFY(waitFor([&] { return rpcRequestContains(start); }));
        QCOMPARE(recorder.events.last(), QList<QVariant>({"sent"}));
        // The print start never overtakes the file: it comes after the printer read the last frame.
        double lastFrameMs = -1, printMs = -1;
        // Each match overwrites the one before, so both loops end with the time of the last one.
        for (const QJsonValue& e : m_peer->transcript("xfer"))
            if (e.toObject().value("dir") == "in")
                lastFrameMs = e.toObject().value("ms").toDouble();
        for (const QJsonValue& e : m_peer->transcript("rpc"))
            if (e.toObject().value("dir") == "in"
                && QByteArray::fromHex(e.toObject().value("hex").toString().toLatin1()).contains("\"printing\""))
                printMs = e.toObject().value("ms").toDouble();
        // Both times start at -1. A missing transfer fails the first condition, and a missing
        // print start fails the second, as -1 is less than any valid frame time.
        QVERIFY2(lastFrameMs >= 0 && printMs >= lastFrameMs,
                 qPrintable(QString("%1 %2").arg(lastFrameMs).arg(printMs)));
    }

    // Every way an upload fails: the dialog's last text tells it, the bar is
    // back at 0, Print is never offered and no print start reaches the printer.
    void aFailedUploadStartsNoPrint_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("fault");
        // What happens to the file: "removed" before Send, "shrunk" meanwhile; or
        // "unserved": nothing listens at the transfer port.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text"); // the start of the dialog's last text
        // Shared by the "close" and "reset" rows: an orderly close and a reset in mid-file are
        // told to the user in the same words.
        const QString closed = "The printer closed the connection: part.gcode was not sent.";
        QTest::newRow("refused") << false << "refuse"
                                 << "" << (32 << 20) << "The printer refused the file part.gcode.";
        QTest::newRow("nothing listens") << false << ""
                                         << "unserved" << 2048
                                         << "The printer refused the connection: part.gcode was not sent.";
        QTest::newRow("out of protocol") << false << "no_tab"
                                         << "" << (3 << 20)
                                         << "The printer answered out of protocol: part.gcode was not sent.";
        QTest::newRow("ended early") << false << "done_early"
                                     << "" << (32 << 20)
                                     << "The printer ended the upload early: part.gcode was not sent.";
        QTest::newRow("printer cancels") << false << "cancel"
                                         << "" << (32 << 20) << "Canceled.";
        QTest::newRow("closed after 1 of 3 MiB") << false << "close"
                                                 << "" << (3 << 20) << closed;
        QTest::newRow("reset after 1 of 3 MiB") << false << "reset"
                                                << "" << (3 << 20) << closed;
        QTest::newRow("file removed") << false << ""
                                      << "removed" << (1 << 20)
                                      << "The file could not be read: part.gcode was not sent.";
        QTest::newRow("file shrunk") << false << "pause"
                                     << "shrunk" << (8 << 20) << "The file could not be read: part.gcode was not sent.";
        QTest::newRow("serial start refused") << true << "refuse_start"
                                              << "" << 2048 << "The printer refused the file part.gcode.";
        QTest::newRow("serial cancel") << true << "cancel"
                                       << "" << 2048 << "Canceled.";
        QTest::newRow("serial silence") << true << "silence"
                                        << "" << 2048 << "The printer did not answer in time: part.gcode was not sent.";
        QTest::newRow("serial file removed")
            << true << ""
            << "removed" << 2048 << "The file could not be read: part.gcode was not sent.";
        QTest::newRow("serial file shrunk")
            << true << "pace"
            << "shrunk" << 8192 << "The file could not be read: part.gcode was not sent.";
    }
    void aFailedUploadStartsNoPrint()
    {
        QFETCH(bool, serial);
        QFETCH(QString, fault);
        QFETCH(QString, change);
        QFETCH(int, size);
        QFETCH(QString, text);
        CPrinterController controller;
        Recorder recorder(controller);
        if (serial)
            openSerial(controller, recorder);
        else
            QVERIFY(openNet(controller, recorder));
        m_peer->control({{"cmd", "bench"}, {"on", true}});
        const QString file = writeFile(m_dir->filePath("part.gcode"), patternBytes(size));
        // All faults get the same parameters. "at" is 1 << 20, or 1048576 bytes, as in "1 of 3
        // MiB"; only "pause" comes at 4096, so that most of the 8 MiB file is still unread when it
        // is cut.
        if (!fault.isEmpty())
            QVERIFY(m_peer->fault(serial ? "serial" : "xfer", fault,
                                  {{"at", fault == "pause" ? 4096 : 1 << 20}, {"ms", 300}, {"line", 2}}));
        // Gone before the dialog opens, so the failure has to surface once Send is pressed.
        if (change == "removed")
            QVERIFY(QFile::remove(file));
        if (change == "unserved")
            CGlobalSettings::setSendFilePort(false, printerLinkFixtures::closedPort());
        QString lastText;
        // The starting values of bar and offered are ones the checks below reject, so a driver
        // that did not reach the dialog's end cannot pass unnoticed.
        int bar = -1;
        bool offered = true;
        // Send being enabled again also counts as the end. An upload that fails with an unexpected
        // text thus still finishes, and the text is reported instead of the case hanging.
        const auto ended = [&](CSendFileForm* form) {
            const bool over = form->findChild<QPushButton*>("pushButtonSend")->isEnabled();
            return over || statusOf(form).startsWith(text);
        };
        // Called on every look, but acts only once the bar has moved, which means the upload is
        // already under way. Cutting to 1000 bytes again on later looks changes nothing.
        const auto shrink = [&](CSendFileForm* form) {
            if (change == "shrunk" && form->findChild<QProgressBar*>("progressBar")->value() > 0)
                QFile::resize(file, 1000);
        };
        driveNextUpload(
            [&](CSendFileForm* form) {
                // A failed link may still wait for Close; give a finished upload its last word.
                QTest::qWait(50);
                // The text, the bar and the buttons are read only after Send is back, when the
                // dialog has settled.
                waitFor([form] { return form->findChild<QPushButton*>("pushButtonSend")->isEnabled(); });
                lastText = statusOf(form);
                bar = form->findChild<QProgressBar*>("progressBar")->value();
                offered = !form->findChild<QPushButton*>("pushButtonPrint")->isHidden();
                // Presses Print if it is offered by mistake, so the checks for "sent" and
                // "printing" below would see the consequence too.
                pressPrint(form, QTime());
            },
            ended, shrink);
        controller.sendFileToPrinter(true, file);
        QVERIFY2(lastText.startsWith(text), qPrintable(lastText));
        // Rows that end in "Canceled." are left out: the bar's position after a cancel is not
        // tested here.
        if (text != "Canceled.")
            QCOMPARE(bar, 0);
        QVERIFY(!offered);
        // Time for a wrong print start to reach the printer before the transcripts are searched
        // for it.
        QTest::qWait(200);
        QVERIFY(!recorder.events.contains({"sent"}));
        QVERIFY(!rpcRequestContains("\"printing\""));
        for (const QByteArray& line : serialLines())
            QVERIFY(!line.startsWith("COMMAND:printing"));
    }

    void aSerialUploadStartsThePrint()
    {
        CPrinterController controller;
        Recorder recorder(controller);
        openSerial(controller, recorder);
        writeFile(m_dir->filePath("part.gcode"), patternBytes(1030));
        driveNextUpload([](CSendFileForm* form) { pressPrint(form, QTime()); });
        controller.sendFileToPrinter(true, m_dir->filePath("part.gcode"));
        // Already recorded when sendFileToPrinter returns; only the command's arrival at the
        // printer has to be awaited.
        QCOMPARE(recorder.events.last(), QList<QVariant>({"sent"}));
        QVERIFY(waitFor([&] {
            const QList<QByteArray> lines = serialLines();
            return std::any_of(lines.begin(), lines.end(),
                               [](const QByteArray& l) { return l.startsWith("COMMAND:printing"); });
        }));
    }

    // Over the serial link too, a request made while a poll's reply is under
    // way goes out after that reply instead of being refused.
    void aSerialRequestWaitsForThePollsReply()
    {
        CPrinterController controller;
        Recorder recorder(controller);
        openSerial(controller, recorder);
        CRpcController* commands = controller.commandController();
        QSignalSpy started(commands, &CRpcController::ResponseStartPrinting);
        QSignalSpy failed(commands, &CRpcController::RequestFailed);
        // Sent back to back without an event loop between them, so the second request is made
        // while the first is still unanswered.
        commands->requestGetState();
        commands->requestStartPrinting();
        QVERIFY(started.wait(kWaitMs));
        QCOMPARE(started.first().first().toBool(), true);
        QVERIFY(failed.isEmpty());
        QStringList methods;
        // Only lines starting with "COMMAND:" are requests, and splitting at the colons leaves the
        // method at index 1. The order proves that "printing" was kept back, not sent ahead.
        for (const QByteArray& line : serialLines())
            if (line.startsWith("COMMAND:"))
                methods << QString::fromLatin1(line.split(':').value(1));
        QCOMPARE(methods, (QStringList{"state", "printing"}));
    }

    // The USB link goes (the cable pulled, or the printer silent for several
    // polls) while the upload dialog is open: the dialog says so, offers no
    // Send or Print, closes cleanly, and no print start is announced.
    void theUploadDialogOutlivesTheSerialLink_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("when");
        QTest::newRow("port gone before the upload") << "unplug"
                                                     << "before";
        QTest::newRow("port gone during the upload") << "unplug"
                                                     << "during";
        QTest::newRow("port gone after the upload") << "unplug"
                                                    << "after";
        QTest::newRow("printer silent after the upload") << "late"
                                                         << "after";
    }
    void theUploadDialogOutlivesTheSerialLink()
    {
        QFETCH(QString, fault);
        QFETCH(QString, when);
        // A pulled cable is for good: that printer has a terminal of its own.
        std::unique_ptr<PeerProcess> own;
        PeerProcess* peer = m_peer.get();
        // Declared before the controller, so this printer is still there when the controller is
        // destroyed.
        if (fault == "unplug") {
            own = std::make_unique<PeerProcess>(QStringList{"--serial"});
            QVERIFY(own->start());
            peer = own.get();
        }
        // Raises the last value, the upload's wait for a serial answer, to 10 s. The upload then
        // ends because the link goes and not because that wait runs out.
        CSendFileForm::setTiming({1000, 100, 10000});
        CPrinterController controller;
        Recorder recorder(controller);
        openSerialOn(*peer, controller, recorder);
        // Turns null when the end of the link deletes the command controller, which can happen in
        // any wait below.
        QPointer<CRpcController> commands = controller.commandController();
        // Waits as the window does, so what the link's end deletes goes meanwhile.
        const auto poll = [&] {
            QSignalSpy answered(commands.data(), &CRpcController::ResponseGetTemperature);
            commands->requestGetTemperature();
            return waitFor([&] { return !commands || !answered.isEmpty(); }) && commands;
        };
        // Shows that the link works before the fault, so a later loss must come from the fault
        // itself.
        QVERIFY(poll());
        const QString file = writeFile(m_dir->filePath("part.gcode"), patternBytes(4096));
        // The printer falls silent at the second line, which keeps the upload unfinished until the
        // cable is pulled.
        if (when == "during")
            QVERIFY(peer->fault("serial", "silence", {{"line", 2}}));
        const QList<QVariant> lost{"link", false, false};
        // Each flag starts with the value its check below rejects, so they prove something only if
        // the dialog was really examined.
        bool sendOffered = true, printOffered = true, closeOffered = false;
        QString text;
        onNextDialog([&](CSendFileForm* form) {
            auto* bar = form->findChild<QProgressBar*>("progressBar");
            if (when != "before") {
                form->findChild<QPushButton*>("pushButtonSend")->click();
                // "during" goes on as soon as the bar has moved, "after" only at "Done."; the
                // "before" row does not press Send at all.
                QVERIFY(waitFor([&] { return when == "during" ? bar->value() > 0 : statusOf(form) == "Done."; }));
            }
            if (fault == "unplug") {
                QVERIFY(peer->fault("serial", "unplug"));
                // Outside an upload there is no traffic, so a request is made to run into the
                // missing port. During an upload none is added.
                if (when != "during")
                    poll();
            } else {
                // No answer within the test: each poll is told failed, and after some the link goes.
                QVERIFY(peer->fault("serial", "late", {{"ms", 600000}}, -1));
                // One unanswered poll is not enough to lose the link, so up to ten are made,
                // stopping as soon as the command controller is gone.
                for (int i = 0; commands && i < 10; ++i)
                    poll();
            }
            // Only the tag and the two flags are compared, because the text after them may name
            // the cause and differ between rows.
            QVERIFY(waitFor([&] { return !recorder.events.isEmpty() && recorder.events.last().mid(0, 3) == lost; }));
            // The upload cut off by the loss has ended, and the window still works.
            QVERIFY(waitFor([&] { return !form->findChild<QPushButton*>("pushButtonCancel")->isEnabled(); }));
            auto* send = form->findChild<QPushButton*>("pushButtonSend");
            auto* print = form->findChild<QPushButton*>("pushButtonPrint");
            // A button counts as offered only if it is both visible and enabled, that is, if a
            // user could press it.
            sendOffered = send->isVisible() && send->isEnabled();
            printOffered = print->isVisible() && print->isEnabled();
            closeOffered = form->findChild<QPushButton*>("pushButtonExit")->isVisible();
            text = statusOf(form);
            // A wrongly offered button is pressed, so that its effect also reaches the checks
            // after the dialog; otherwise the dialog is just closed.
            if (printOffered)
                print->click();
            else if (sendOffered)
                send->click();
            form->close();
        });
        controller.sendFileToPrinter(true, file);
        QVERIFY(!sendOffered);
        QVERIFY(!printOffered);
        QVERIFY(closeOffered);
        QCOMPARE(text, QString("The printer is disconnected."));
        QVERIFY(!recorder.events.contains({"sent"}));
        // The controller must have let go of the lost link, so that the next connectToPrinter
        // opens one instead of closing it.
        QVERIFY(!controller.commandController());
    }

    void closingDuringASerialUploadReturnsSoon()
    {
        writeFile(m_dir->filePath("part.gcode"), patternBytes(4096));
        // With no answer after the second line the upload would wait for the full serialWaitMs set
        // below.
        QVERIFY(m_peer->fault("serial", "silence", {{"line", 2}}));
        const int serialWaitMs = 10000;
        CSendFileForm::setTiming({1000, 100, serialWaitMs});
        auto controller = std::make_unique<CPrinterController>();
        Recorder recorder(*controller);
        openSerial(*controller, recorder);
        // Only presses Send here; it is the single shot below that closes the dialog, after 500
        // ms.
        driveNextUpload([](CSendFileForm*) {});
        // The dialog is closed while the upload still waits for the printer.
        QTimer::singleShot(500, [] {
            if (auto* form = QApplication::activeModalWidget())
                form->close();
        });
        controller->sendFileToPrinter(true, m_dir->filePath("part.gcode"));
        // Started after the dialog has returned, so it measures only how long closing the link
        // takes with an upload cut short.
        QElapsedTimer clock;
        clock.start();
        controller->connectToPrinter("uid", "secret", false, true);
        // Well before the upload's wait for the printer would have run out.
        QVERIFY(clock.elapsed() < serialWaitMs / 2);
        // The call found the link still open and closed it: closing the dialog during an upload
        // does not end the link.
        QCOMPARE(recorder.events.last(), QList<QVariant>({"link", false, false, "Disconnected"}));
    }

    // Without a file name nothing happens; without an open link a box says so
    // and no upload dialog opens.
    void nothingToUploadWithoutLinkOrName()
    {
        CPrinterController controller;
        // The message box is modal and blocks sendFileToPrinter, so it has to be closed from a
        // timer. The timer also notes whether an upload dialog was ever on screen.
        auto* guard = new QTimer(qApp);
        QStringList boxes;
        bool upload = false;
        connect(guard, &QTimer::timeout, [&] {
            upload = upload || qobject_cast<CSendFileForm*>(QApplication::activeModalWidget());
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->close();
            }
        });
        guard->start(5);
        controller.sendFileToPrinter(true, m_dir->filePath("x.gcode"));
        QVERIFY(waitFor([&] { return !boxes.isEmpty(); }));
        Recorder recorder(controller);
        QVERIFY(openNet(controller, recorder));
        // The link is open now, so the missing name alone must stop the upload, and without a box:
        // the list below still has the single entry from the first call.
        controller.sendFileToPrinter(true, QString());
        QTest::qWait(50);
        // Deleted before the case ends, as its lambda refers to local variables.
        delete guard;
        QCOMPARE(boxes, QStringList{"The printer is not connected."});
        QVERIFY(!upload);
    }

    void destructionClosesTheLink()
    {
        auto controller = std::make_unique<CPrinterController>();
        Recorder recorder(*controller);
        QVERIFY(openNet(*controller, recorder));
        controller.reset();
        // With the controller gone, only the printer's transcript can show that the connection was
        // really closed.
        QVERIFY(waitFor([&] { return rpcEvent("disconnected"); }));
    }
};

QTEST_MAIN(TestPrinterController)
#include "tst_printercontroller.moc"
