#include "CGlobalSettings.h"
#include "CPrinterController.h"
#include "CRpcController.h"
#include "CSendFileForm.h"
#include "CUsbSendThread.h"
#include "PeerProcess.h"
#include "printerLinkFixtures.h"
#include "uploadFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

using uploadFixtures::waitFor;
using uploadFixtures::writeFile;
using uploadFixtures::patternBytes;

namespace {

constexpr int kWaitMs = 10000;

using Signals = QList<QList<QVariant>>;

// Records the controller's signals in one list, in order.
class Recorder : public QObject
{
public:
    Signals events;
    explicit Recorder(CPrinterController& c)
    {
        connect(&c, &CPrinterController::ConnectionEstablished, this,
                [this](bool wifi, bool on, const QString& text) { events.append({"link", wifi, on, text}); });
        connect(&c, &CPrinterController::WifiConnectionProblem, this,
                [this](int code) { events.append({"problem", code}); });
        connect(&c, &CPrinterController::FileHadSent, this, [this] { events.append({"sent"}); });
    }
};

QString statusOf(QWidget* form)
{
    return form->findChild<QLabel*>("labelStatus")->text();
}

// Drives the next upload dialog: presses Send, and once the upload has ended
// hands the dialog to atEnd, which closes it.
void driveNextUpload(std::function<void(CSendFileForm*)> atEnd)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    auto sent = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, sent, atEnd] {
        auto* form = qobject_cast<CSendFileForm*>(QApplication::activeModalWidget());
        if (!form)
            return;
        if (!*sent) {
            *sent = true;
            form->findChild<QPushButton*>("pushButtonSend")->click();
            return;
        }
        const QString status = statusOf(form);
        if (status == "Done." || status == "Canceled.") {
            timer->stop();
            timer->deleteLater();
            atEnd(form);
        }
    });
    timer->start();
}

void pressPrint(CSendFileForm* form, const QTime& delay)
{
    if (delay.isValid()) {
        form->findChild<QCheckBox*>("checkBoxDelay")->click();
        form->findChild<QTimeEdit*>("timeEdit")->setTime(delay);
    }
    auto* print = form->findChild<QPushButton*>("pushButtonPrint");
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
    bool rpcRequestContains(const QByteArray& text)
    {
        const QList<QByteArray> frames = rpcRequests();
        return std::any_of(frames.begin(), frames.end(), [&](const QByteArray& f) { return f.contains(text); });
    }
    bool rpcEvent(const QString& event)
    {
        for (const QJsonValue& e : m_peer->transcript("rpc"))
            if (e.toObject().value("event").toString() == event)
                return true;
        return false;
    }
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
        return waitFor([&] { return !recorder.events.isEmpty(); }, kWaitMs)
            && recorder.events.last() == QList<QVariant>({"link", true, true, "Connected"});
    }

    void openSerial(CPrinterController& controller, Recorder& recorder)
    {
        CUsbSendThread::setPortProvider([tty = m_peer->ttyPath()] { return QStringList{tty}; });
        controller.connectToPrinter("uid", "secret", false, true);
        QCOMPARE(recorder.events.last(), QList<QVariant>({"link", false, true, "Connected to: " + m_peer->ttyPath()}));
    }

private slots:
    void initTestCase()
    {
        m_peer = std::make_unique<PeerProcess>(QStringList{"--rpc", "0", "--xfer", "0", "--serial"});
        QVERIFY(m_peer->start());
    }
    void init()
    {
        QCOMPARE(m_peer->control({{"cmd", "reset"}}).value("ok"), QJsonValue(true));
        m_peer->applySettings();
        CGlobalSettings::rpcConnectionTimeout = 1500;
        CSendFileForm::setTiming({1000, 100, 300});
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
        QCOMPARE(recorder.events.size(), 1);
        // The second toggle closes, whatever bConnect says.
        controller.connectToPrinter("uid", "secret", true, true);
        QCOMPARE(recorder.events.last(), QList<QVariant>({"link", true, false, "Disconnected"}));
        QVERIFY(!controller.commandController());
        QVERIFY(waitFor([&] { return rpcEvent("disconnected"); }));
        controller.connectToPrinter("uid", "secret", true, false);
        QVERIFY(waitFor([&] { return recorder.events.size() == 3; }));
        QCOMPARE(recorder.events.last(), QList<QVariant>({"link", true, true, "Connected"}));
    }

    void aRefusedLoginEndsTheLinkAtOnce()
    {
        QVERIFY(m_peer->fault("rpc", "refuse", {{"method", "echo"}}));
        CPrinterController controller;
        Recorder recorder(controller);
        controller.connectToPrinter("uid", "wrong", true, true);
        QVERIFY(waitFor([&] { return recorder.events.size() == 2; }));
        QCOMPARE(recorder.events, Signals({{"problem", 2}, {"link", true, false, "Disconnected"}}));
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
        QVERIFY(clock.elapsed() >= 1400);
        QCOMPARE(recorder.events, Signals({{"problem", 1}, {"link", true, false, "Disconnected"}}));
        QVERIFY(!controller.commandController());
    }

    void reportsTheSerialLink()
    {
        CPrinterController controller;
        Recorder recorder(controller);
        controller.connectToPrinter("uid", "secret", false, true);
        QCOMPARE(recorder.events,
                 Signals({{"link", false, false, "Disconnected: Failed to autodetect serial port"}}));
        QVERIFY(!controller.commandController());
        openSerial(controller, recorder);
        QVERIFY(controller.commandController());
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
        QVERIFY(waitFor([&] { return uploadFixtures::peerFiles(*m_peer).contains("route.gcode"); }));
        CGlobalSettings::useSshConnection = false;
    }

    void startsThePrintAfterAnUpload_data()
    {
        QTest::addColumn<bool>("gcode");
        QTest::addColumn<QTime>("delay");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("delayed") << true << QTime(0, 30) << QByteArray("\"start\" : 1800");
        QTest::newRow("at once") << true << QTime() << QByteArray("\"start\" : 0");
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
        writeFile(m_dir->filePath("part.gcode"), patternBytes(10000));
        driveNextUpload([delay](CSendFileForm* form) { pressPrint(form, delay); });
        controller.sendFileToPrinter(gcode, m_dir->filePath("part.gcode"));
        if (start.isEmpty()) {
            QTest::qWait(200);
            QVERIFY(!rpcRequestContains("\"printing\""));
            QVERIFY(!recorder.events.contains({"sent"}));
        } else {
            QVERIFY(waitFor([&] { return rpcRequestContains(start); }));
            QCOMPARE(recorder.events.last(), QList<QVariant>({"sent"}));
        }
    }

    void aFailedUploadStartsNoPrint_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("fault");
        QTest::newRow("refused") << false << "refuse";
        QTest::newRow("printer cancels") << false << "cancel";
        QTest::newRow("serial start refused") << true << "refuse_start";
        QTest::newRow("serial cancel") << true << "cancel";
        QTest::newRow("serial silence") << true << "silence";
    }
    void aFailedUploadStartsNoPrint()
    {
        QFETCH(bool, serial);
        QFETCH(QString, fault);
        CPrinterController controller;
        Recorder recorder(controller);
        if (serial)
            openSerial(controller, recorder);
        else
            QVERIFY(openNet(controller, recorder));
        m_peer->control({{"cmd", "bench"}, {"on", true}});
        writeFile(m_dir->filePath("part.gcode"), patternBytes(serial ? 2048 : 32 << 20));
        QVERIFY(m_peer->fault(serial ? "serial" : "xfer", fault, {{"at", 4096}, {"line", 2}}));
        bool sawPrint = true;
        driveNextUpload([&](CSendFileForm* form) {
            sawPrint = !form->findChild<QPushButton*>("pushButtonPrint")->isHidden() || statusOf(form) == "Done.";
            pressPrint(form, QTime());
        });
        controller.sendFileToPrinter(true, m_dir->filePath("part.gcode"));
        QVERIFY(!sawPrint);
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
        QCOMPARE(recorder.events.last(), QList<QVariant>({"sent"}));
        QVERIFY(waitFor([&] {
            const QList<QByteArray> lines = serialLines();
            return std::any_of(lines.begin(), lines.end(), [](const QByteArray& l) { return l.startsWith("COMMAND:printing"); });
        }));
    }

    void closingDuringASerialUploadReturnsSoon()
    {
        writeFile(m_dir->filePath("part.gcode"), patternBytes(4096));
        QVERIFY(m_peer->fault("serial", "silence", {{"line", 2}}));
        CSendFileForm::setTiming({1000, 100, 10000});
        auto controller = std::make_unique<CPrinterController>();
        Recorder recorder(*controller);
        openSerial(*controller, recorder);
        driveNextUpload([](CSendFileForm*) {});
        // The dialog is closed while the upload still waits for the printer.
        QTimer::singleShot(500, [] {
            if (auto* form = QApplication::activeModalWidget())
                form->close();
        });
        controller->sendFileToPrinter(true, m_dir->filePath("part.gcode"));
        QElapsedTimer clock;
        clock.start();
        controller->connectToPrinter("uid", "secret", false, true);
        QVERIFY(clock.elapsed() < 1500);
        QCOMPARE(recorder.events.last(), QList<QVariant>({"link", false, false, "Disconnected"}));
    }

    void nothingToUploadWithoutLinkOrName()
    {
        CPrinterController controller;
        auto* guard = new QTimer(qApp);
        bool dialog = false;
        connect(guard, &QTimer::timeout, [&] { dialog = dialog || QApplication::activeModalWidget(); });
        guard->start(5);
        controller.sendFileToPrinter(true, m_dir->filePath("x.gcode"));
        Recorder recorder(controller);
        QVERIFY(openNet(controller, recorder));
        controller.sendFileToPrinter(true, QString());
        delete guard;
        QVERIFY(!dialog);
    }

    void destructionClosesTheLink()
    {
        auto controller = std::make_unique<CPrinterController>();
        Recorder recorder(*controller);
        QVERIFY(openNet(*controller, recorder));
        controller.reset();
        QVERIFY(waitFor([&] { return rpcEvent("disconnected"); }));
    }
};

QTEST_MAIN(TestPrinterController)
#include "tst_printercontroller.moc"
