/*
 * Runs the connection form and the printer controller together against one peer, over the network
 * and over a serial line. init() puts the settings in order and builds a fresh controller,
 * makeForm() joins a new form to it in both directions, and from then on a test presses buttons
 * and watches the status label, the message boxes and the global settings. The answers arrive
 * through the event loop, so the tests wait for them with the QTRY macros.
 */
#include "PeerProcess.h"
#include "boxRecorder.h"
#include "connectionFormFixtures.h"
#include "eventWait.h"
#include "printer/CPrinterController.h"
#include "printer/CUsbSendThread.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace connectionFormFixtures;

// The dialog wired to the real printer controller as the main window wires it,
// against the stand-in printer.
class TestConnectionEndToEnd : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PeerProcess> m_peer;
    std::unique_ptr<CPrinterController> m_printer;
    std::unique_ptr<CConnectionForm> m_form;

    CConnectionForm* makeForm(bool bWifi)
    {
        m_form = std::make_unique<CConnectionForm>(false, bWifi);
        connect(m_form.get(), &CConnectionForm::ConnectToPrinter, m_printer.get(),
                &CPrinterController::connectToPrinter);
        connect(m_printer.get(), &CPrinterController::ConnectionEstablished, m_form.get(),
                &CConnectionForm::connectionEstablished);
        connect(m_printer.get(), &CPrinterController::WifiConnectionProblem, m_form.get(),
                &CConnectionForm::wifiConnectionProblem);
        return m_form.get();
    }
    QLabel* status() { return child<QLabel>(m_form.get(), "labelStatus"); }

    // Local mode, the peer's address typed in, Connect pressed.
    void connectLocally()
    {
        CGlobalSettings::IP = "10.9.9.9";
        makeForm(true);
        child<QLineEdit>(m_form.get(), "lineEditIP")->setText("127.0.0.1");
        child<QPushButton>(m_form.get(), "pushButtonConnectWifi")->click();
    }

private slots:
    void initTestCase() { PeerProcess::startShared(m_peer, {"--rpc", "0", "--serial"}); }
    void init()
    {
        // The order matters: resetSettings() would overwrite the peer's ports if it came after
        // applySettings(), and it also sets the time-out to 6000, so the 1500 has to follow it.
        resetSettings();
        m_peer->applySettings();
        CGlobalSettings::rpcConnectionTimeout = 1500;
        QVERIFY(m_peer->resetState());
        m_printer = std::make_unique<CPrinterController>();
    }
    void cleanup()
    {
        // The form goes first, while the controller it is connected to still exists.
        m_form.reset();
        m_printer.reset();
    }

    void connectsAndClosesItself()
    {
        BoxRecorder boxes;
        connectLocally();
        QSignalSpy closed(m_form.get(), &QDialog::accepted);
        QTRY_COMPARE_WITH_TIMEOUT(status()->text(), QString("Connected"), kEventWaitMs);
        // The clock starts once the text has been seen, so the form has to stay open for at least
        // another 900 ms before it closes itself.
        QElapsedTimer timer;
        timer.start();
        QVERIFY(closed.wait(kEventWaitMs));
        QVERIFY(timer.elapsed() >= 900);
        QCOMPARE(CGlobalSettings::IP, QString("127.0.0.1"));
        QCOMPARE(CGlobalSettings::remoteControlPortP, int(m_peer->port("rpc")));
        QVERIFY(m_printer->commandController());
        QVERIFY(boxes.texts.isEmpty());
    }

    void problemWarnings_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("warning");
        QTest::newRow("login refused") << "refuse"
                                       << "Unable to connect to the machine.\nPassword isn't correct:";
        QTest::newRow("login unanswered")
            << "no_reply"
            << "Unable to connect to the machine.\n- Check if your machine is connected to the network";
    }
    // With the time-out at 1500, a refusal must show its box in less than 1500 ms and silence not
    // before 1400; the 100 are slack for early timers.
    void problemWarnings()
    {
        QFETCH(QString, fault);
        QFETCH(QString, warning);
        // The login goes out as "echo", so the fault is tied to that method.
        QVERIFY(m_peer->fault("rpc", fault, {{"method", "echo"}}));
        // Has to exist before the click, since a modal box would otherwise wait for a user.
        BoxRecorder boxes;
        QElapsedTimer timer;
        timer.start();
        connectLocally();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kEventWaitMs);
        QVERIFY2(boxes.texts.first().startsWith(warning), qPrintable(boxes.texts.first()));
        // A refusal comes at once; silence lasts the connection time-out.
        if (fault == "refuse")
            QVERIFY(timer.elapsed() < CGlobalSettings::rpcConnectionTimeout);
        else
            QVERIFY(timer.elapsed() >= CGlobalSettings::rpcConnectionTimeout - 100);
        auto* button = child<QPushButton>(m_form.get(), "pushButtonConnectWifi");
        QTRY_COMPARE_WITH_TIMEOUT(button->text(), QString("Connect"), kEventWaitMs);
        QVERIFY(button->isEnabled());
    }

    void serialConnects()
    {
        const QString tty = m_peer->ttyPath();
        // Makes the peer's terminal the one port on offer. The name is captured by value, so the
        // provider does not depend on this function's local variable.
        CUsbSendThread::setPortProvider([tty] { return QStringList{tty}; });
        CGlobalSettings::UID = "K-1";
        makeForm(false);
        auto* button = child<QPushButton>(m_form.get(), "pushButtonConnectSerial");
        button->click();
        QTRY_COMPARE_WITH_TIMEOUT(status()->text(), QString("Connected to: %1").arg(tty), kEventWaitMs);
        QCOMPARE(button->text(), QString("Disconnect"));
        button->click();
        QTRY_COMPARE_WITH_TIMEOUT(status()->text(), QString("Disconnected"), kEventWaitMs);
        QCOMPARE(button->text(), QString("Connect"));
    }
};

QTEST_MAIN(TestConnectionEndToEnd)
#include "tst_connectione2e.moc"
