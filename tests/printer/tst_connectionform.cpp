/*
 * Tests the connection form with a scripted controller in place of the real one. A test sets the
 * global settings, builds the form with makeForm(), fills the script, then clicks a button or
 * hands kReply to the form through tryThreeRoutes(). A click reaches the controller within the
 * call, so the request and the waiting state can be checked right after it, while answers need the
 * event loop and are waited for. The form reads the settings when it is built and writes its input
 * back to them, so the order of these steps decides what a test sees.
 */
#include "boxRecorder.h"
#include "connectionFormFixtures.h"
#include "eventWait.h"
#include "guiTestHelpers.h"
#include "printer/CScaningLanForm.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace connectionFormFixtures;
using Answer = ScriptedController::Answer;

namespace {

// The whole text for code 2 in local mode, since localRefusalWarns() compares the box in full.
const QString kCode2Local =
    "Unable to connect to the machine.\nPassword isn't correct:\n- Check the password by default it is UID of the "
    "machine, you can find UID, on the label on the back of the machine, you can check also on the machine on: "
    "Setting-Parameter";

// A reply that gives three routes: 80.1.2.3 with ports + 5, 80.1.2.3, 10.0.0.1.
const QString kReply = "[\"x\",\"10.0.0.1\",\"80.1.2.3\",\"21\",\"51235\",\"8080\",\"51234\"]";

} // namespace

class TestConnectionForm : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<CConnectionForm> m_form;
    std::unique_ptr<ScriptedController> m_controller;

    CConnectionForm* makeForm(bool bWifi = true)
    {
        // The new form is built before the assignment destroys the old one. A test that needs what
        // the old form stores on closing must reset m_form first, as
        // closingWithEmptyAddressKeepsIP() does.
        m_form = std::make_unique<CConnectionForm>(true, bWifi);
        m_controller = std::make_unique<ScriptedController>(m_form.get());
        return m_form.get();
    }
    // Looked up at each call, because makeForm() replaces the form and leaves earlier pointers
    // dangling.
    QPushButton* wifiButton() { return child<QPushButton>(m_form.get(), "pushButtonConnectWifi"); }
    QLabel* status() { return child<QLabel>(m_form.get(), "labelStatus"); }

    // Internet mode with the three routes of kReply, tried with the given answers.
    void tryThreeRoutes(const std::vector<Answer>& answers)
    {
        CGlobalSettings::useSshConnection = true;
        CGlobalSettings::UID = "K-1";
        CGlobalSettings::Password = "pw";
        makeForm();
        // The script has to follow makeForm(), which brings a new controller with an empty one.
        m_controller->script.assign(answers.begin(), answers.end());
        // The lookup's web reply, as the web client reports it.
        m_form->gettingSshPortWebServiceFinished(kReply, false);
    }

private slots:
    // Closing a form writes to the settings, so they are put back before each test.
    void init() { resetSettings(); }
    void cleanup()
    {
        m_controller.reset();
        m_form.reset();
    }

    void localModeWithEmptyUidStarts()
    {
        CGlobalSettings::UID = "old";
        CGlobalSettings::Password = "pw";
        makeForm();
        auto* uid = child<QLineEdit>(m_form.get(), "lineEditUID");
        // isHidden() tells the widget's own state; isVisible() would be false for any child while
        // the form is not shown.
        QVERIFY(uid->isHidden());
        uid->clear();
        child<QLineEdit>(m_form.get(), "lineEditIP")->setText("127.0.0.1");
        wifiButton()->click();
        // No answer is scripted, so the form stays in its connecting state for the checks below.
        QCOMPARE(m_controller->requests.size(), 1);
        const auto r = m_controller->requests.first();
        QCOMPARE(r.uid, QString());
        QCOMPARE(r.password, QString("pw"));
        QVERIFY(r.bWifi && r.bConnect);
        QCOMPARE(r.host, QString("127.0.0.1"));
        QCOMPARE(CGlobalSettings::UID, QString());
        QCOMPARE(status()->text(), QString("Connecting to the machine..."));
        QVERIFY(!wifiButton()->isEnabled());
        QVERIFY(child<QPushButton>(m_form.get(), "pushButton")->isHidden());
    }

    void incompleteInputDoesNothing()
    {
        // Internet mode: the hidden address edit must be filled as well.
        CGlobalSettings::useSshConnection = true;
        CGlobalSettings::UID = "K-1";
        CGlobalSettings::Password = "pw";
        makeForm();
        QVERIFY(child<QLineEdit>(m_form.get(), "lineEditIP")->isHidden());
        child<QLineEdit>(m_form.get(), "lineEditIP")->clear();
        wifiButton()->click();
        // UID and password are filled in, so the empty address alone stops the request; no status
        // text appears and the button stays usable.
        QVERIFY(m_controller->requests.isEmpty());
        QVERIFY(status()->text().isEmpty());
        QVERIFY(wifiButton()->isEnabled());
        // Local mode without a password.
        CGlobalSettings::useSshConnection = false;
        CGlobalSettings::Password.clear();
        makeForm();
        wifiButton()->click();
        QVERIFY(m_controller->requests.isEmpty());
    }

    void onlyThirdRouteAnswers()
    {
        BoxRecorder boxes;
        // Two failures with code 1 stay silent, since another route follows each of them, and the
        // third route connects.
        tryThreeRoutes({{false, 1, "Disconnected"}, {false, 1, "Disconnected"}, {true, 0, "Connected"}});
        QSignalSpy closed(m_form.get(), &QDialog::accepted);
        QVERIFY(closed.wait(kEventWaitMs));
        const auto& r = m_controller->requests;
        QCOMPARE(r.size(), 3);
        QCOMPARE(r.at(0).host, QString("80.1.2.3"));
        // The first route has its ports raised by 5: 51235 + 5 = 51240.
        QCOMPARE(r.at(0).rpcPort, 51240);
        QCOMPARE(r.at(1).host, QString("80.1.2.3"));
        QCOMPARE(r.at(1).rpcPort, 51235);
        QCOMPARE(r.at(2).host, QString("10.0.0.1"));
        // About half a second has to lie between two tries; 490 leaves room for a timer that fires
        // early.
        QVERIFY(r.at(1).atMs - r.at(0).atMs >= 490);
        QVERIFY(r.at(2).atMs - r.at(1).atMs >= 490);
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(status()->text(), QString("Connected (ssh)"));
        QCOMPARE(wifiButton()->text(), QString("Disconnect"));
        // The R settings keep the route that answered, while the address of local mode stays as it
        // was.
        QCOMPARE(CGlobalSettings::IPR, QString("10.0.0.1"));
        QCOMPARE(CGlobalSettings::ftpPortR, 21);
        QCOMPARE(CGlobalSettings::mjpegStreamerPortR, 8080);
        QCOMPARE(CGlobalSettings::sendFilePortR, 51234);
        QCOMPARE(CGlobalSettings::IP, QString("192.168.1.1"));
        QCOMPARE(CGlobalSettings::UID, QString("K-1"));
        QVERIFY(m_form->routes().isEmpty());
    }

    void routeSuffixes()
    {
        // The first route answers, so its raised ports remain: 51240 for RPC and 21 + 5 = 26 for
        // FTP. Its suffix is "(upnp)", that of the third route "(ssh)", and local mode has none.
        tryThreeRoutes({{true, 0, "Connected"}});
        QTRY_COMPARE_WITH_TIMEOUT(status()->text(), QString("Connected (upnp)"), kEventWaitMs);
        QCOMPARE(CGlobalSettings::remoteControlPortR, 51240);
        QCOMPARE(CGlobalSettings::ftpPortR, 26);

        CGlobalSettings::useSshConnection = false;
        CGlobalSettings::Password = "pw";
        makeForm();
        m_controller->script = {{true, 0, "Connected"}};
        wifiButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(status()->text(), QString("Connected"), kEventWaitMs);
    }

    void lastRouteFailureWarnsOnce()
    {
        BoxRecorder boxes;
        // Code 2 from the first two routes opens no box; the code 1 of the last route decides the
        // text.
        tryThreeRoutes({{false, 2, "Disconnected"}, {false, 2, "Disconnected"}, {false, 1, "Disconnected"}});
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->requests.size(), 3, kEventWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(wifiButton()->text(), QString("Connect"), kEventWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(wifiButton()->isEnabled(), kEventWaitMs);
        // The box opens without waiting, after the button comes back.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kEventWaitMs);
        QVERIFY(boxes.texts.first().startsWith("Unable to connect to the machine.\n- Check if SSH or(and) UPnP are "
                                               "enbaled on your machine"));
    }

    void localRefusalWarns()
    {
        BoxRecorder boxes;
        CGlobalSettings::Password = "pw";
        makeForm();
        m_controller->script = {{false, 2, "Disconnected"}};
        wifiButton()->click();
        // Local mode has a single route, so its failure warns without further tries. Comparing the
        // whole list also shows that just one box opened.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts, QStringList({kCode2Local}), kEventWaitMs);
        QCOMPARE(boxes.titles, QStringList({"Warning"}));
        QTRY_COMPARE_WITH_TIMEOUT(wifiButton()->text(), QString("Connect"), kEventWaitMs);
        QVERIFY(wifiButton()->isEnabled());
        QCOMPARE(status()->text(), QString("Disconnected"));
        QVERIFY(child<QProgressBar>(m_form.get(), "progressBar")->isHidden());
        QVERIFY(!child<QPushButton>(m_form.get(), "pushButton")->isHidden());
    }

    void progressTicks()
    {
        CGlobalSettings::Password = "pw";
        makeForm();
        wifiButton()->click();
        auto* timer = child<QTimer>(m_form.get(), "connectionTimer");
        auto* bar = child<QProgressBar>(m_form.get(), "progressBar");
        QVERIFY(timer->isActive());
        // A tick adds 6 here: two give 12, and 22 would give 132 but stop at 100. At 360 ms each,
        // 17 ticks or about 6.1 s fill the bar, close to the time-out of 6000.
        QCOMPARE(timer->interval(), 360);
        // Called by hand with no event loop in between, so the timer adds no ticks of its own.
        m_form->connectionTimer();
        m_form->connectionTimer();
        QCOMPARE(bar->value(), 12);
        for (int i = 0; i < 20; ++i)
            m_form->connectionTimer();
        QCOMPARE(bar->value(), 100);

        // With three routes sharing the bar, a tick adds 6 / 3 = 2. The bar is fetched again
        // because this call replaces the form.
        tryThreeRoutes({});
        bar = child<QProgressBar>(m_form.get(), "progressBar");
        m_form->connectionTimer();
        QCOMPARE(bar->value(), 2);
    }

    void reopenWhileConnected()
    {
        // The form takes its caption from this flag when it is built, so the flag is set first.
        CGlobalSettings::bWifiConnected = true;
        CGlobalSettings::Password = "pw";
        CGlobalSettings::UID = "K-1";
        makeForm();
        QCOMPARE(wifiButton()->text(), QString("Disconnect"));
        QVERIFY(!child<QCheckBox>(m_form.get(), "checkBoxLocalConnection")->isEnabled());
        // An empty address would stop a connect but not a disconnect: the request goes out with
        // bConnect false.
        child<QLineEdit>(m_form.get(), "lineEditIP")->clear();
        wifiButton()->click();
        QCOMPARE(m_controller->requests.size(), 1);
        const auto r = m_controller->requests.first();
        QCOMPARE(QVariantList({r.uid, r.password, r.bWifi, r.bConnect}), QVariantList({"K-1", "pw", true, false}));
        QCOMPARE(status()->text(), QString("Disconnecting..."));
    }

    void serialLayout()
    {
        CGlobalSettings::serialPortName = "auto";
        makeForm(false);
        auto* button = child<QPushButton>(m_form.get(), "pushButtonConnectSerial");
        QVERIFY(wifiButton()->isHidden());
        QVERIFY(child<QCheckBox>(m_form.get(), "checkBoxPredifenedPort")->isHidden());
        QVERIFY(child<QSpinBox>(m_form.get(), "spinBoxRPC")->isHidden());
        QVERIFY(child<QLineEdit>(m_form.get(), "lineEditSerial")->isReadOnly());
        QCOMPARE(child<QLineEdit>(m_form.get(), "lineEditSerial")->text(), QString("auto"));
        child<QLineEdit>(m_form.get(), "lineEditUID")->setText("K-1");
        // The password is still empty, which stops a serial connect too.
        button->click();
        QVERIFY(m_controller->requests.isEmpty());

        child<QLineEdit>(m_form.get(), "lineEditPassword")->setText("pw");
        // Both answers are queued now: the first for connecting, the second for the disconnect
        // further down.
        m_controller->script = {{true, 0, "Connected to: ttyACM0"}, {false, 0, "Disconnected"}};
        button->click();
        QCOMPARE(status()->text(), QString("Connecting..."));
        QVERIFY(!button->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(button->text(), QString("Disconnect"), kEventWaitMs);
        QVERIFY(button->isEnabled());
        // Disconnect works with any input.
        child<QLineEdit>(m_form.get(), "lineEditPassword")->clear();
        button->click();
        QCOMPARE(m_controller->requests.size(), 2);
        QVERIFY(!m_controller->requests.at(0).bWifi && m_controller->requests.at(0).bConnect);
        QVERIFY(!m_controller->requests.at(1).bConnect);
        QTRY_COMPARE_WITH_TIMEOUT(button->text(), QString("Connect"), kEventWaitMs);
        // Closing the serial dialog leaves "IP" alone.
        m_form.reset();
        QCOMPARE(CGlobalSettings::IP, QString("192.168.1.1"));
        QCOMPARE(CGlobalSettings::UID, QString("K-1"));
    }

    void ownPortsGoToThePSettings()
    {
        CGlobalSettings::usePredefinedPorts = false;
        CGlobalSettings::Password = "pw";
        makeForm();
        auto* rpc = child<QSpinBox>(m_form.get(), "spinBoxRPC");
        QVERIFY(!rpc->isHidden());
        QCOMPARE(rpc->value(), 51235);
        rpc->setValue(6000);
        child<QSpinBox>(m_form.get(), "spinBoxFTP")->setValue(2121);
        child<QLineEdit>(m_form.get(), "lineEditIP")->setText("127.0.0.1");
        wifiButton()->click();
        // In local mode the request uses the P port. The plain and R ports keep 51235, so ports
        // chosen here do not carry over to internet mode.
        QCOMPARE(m_controller->requests.first().rpcPort, 6000);
        QCOMPARE(CGlobalSettings::remoteControlPortP, 6000);
        QCOMPARE(CGlobalSettings::ftpPortP, 2121);
        QCOMPARE(CGlobalSettings::remoteControlPort, 51235);
        QCOMPARE(CGlobalSettings::remoteControlPortR, 51235);
        QCOMPARE(CGlobalSettings::IP, QString("127.0.0.1"));
        // Ticking the box hides the ports and stores the choice.
        child<QCheckBox>(m_form.get(), "checkBoxPredifenedPort")->click();
        QVERIFY(rpc->isHidden());
        QVERIFY(CGlobalSettings::usePredefinedPorts);
    }

    void modeBoxSwitchesLayout()
    {
        // resetSettings() selects local mode, so the first click turns internet mode on and the
        // second turns it off again.
        makeForm();
        auto* box = child<QCheckBox>(m_form.get(), "checkBoxLocalConnection");
        box->click();
        QVERIFY(CGlobalSettings::useSshConnection);
        QVERIFY(child<QLineEdit>(m_form.get(), "lineEditIP")->isHidden());
        QVERIFY(!child<QLineEdit>(m_form.get(), "lineEditUID")->isHidden());
        QCOMPARE(child<QLabel>(m_form.get(), "labelLegend")->text(), QString("Internet connection"));
        box->click();
        QVERIFY(!CGlobalSettings::useSshConnection);
        QCOMPARE(child<QLabel>(m_form.get(), "labelLegend")->text(), QString("IP"));
    }

    void closingWithEmptyAddressKeepsIP()
    {
        CGlobalSettings::IP = "10.0.0.7";
        makeForm();
        // Closing stores the address from the edit, but an empty edit leaves the stored one alone.
        child<QLineEdit>(m_form.get(), "lineEditIP")->clear();
        m_form.reset();
        QCOMPARE(CGlobalSettings::IP, QString("10.0.0.7"));
        makeForm();
        child<QLineEdit>(m_form.get(), "lineEditIP")->setText("10.0.0.8");
        m_form.reset();
        QCOMPARE(CGlobalSettings::IP, QString("10.0.0.8"));
    }

    void languageChangeResetsTexts()
    {
        // Lets the form start as connected; the language change puts the plain texts back,
        // "Connect" included, whatever this flag says.
        CGlobalSettings::bWifiConnected = true;
        makeForm();
        child<QLabel>(m_form.get(), "labelStatus")->setText("Connected");
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_form.get(), &change);
        QVERIFY(status()->text().isEmpty());
        QCOMPARE(wifiButton()->text(), QString("Connect"));
        QCOMPARE(child<QPushButton>(m_form.get(), "pushButtonConnectSerial")->text(), QString("Connect"));
        QCOMPARE(child<QLabel>(m_form.get(), "labelLegend")->text(), QString("IP:"));
    }

    void scanResultFillsAddress()
    {
        CGlobalSettings::scannedIPList = QStringList{"10.0.0.2", "10.0.0.3"};
        CGlobalSettings::IP = "10.0.0.3";
        makeForm();
        QString offered;
        // Has to be set up before the click, which does not return until the scan dialog is
        // closed.
        answerNextModalDialog(QDialog::Accepted, [&](QDialog* dialog) {
            auto* scan = qobject_cast<CScaningLanForm*>(dialog);
            offered = scan->selectedIP();
            scan->setIP("10.0.0.9");
            scan->setIPList(scan->ipList());
        });
        child<QPushButton>(m_form.get(), "pushButtonScan")->click();
        QCOMPARE(offered, QString("10.0.0.3"));
        QCOMPARE(child<QLineEdit>(m_form.get(), "lineEditIP")->text(), QString("10.0.0.2"));
        QCOMPARE(CGlobalSettings::scannedIPList, QStringList({"10.0.0.2", "10.0.0.3", "10.0.0.9"}));
    }
};

QTEST_MAIN(TestConnectionForm)
#include "tst_connectionform.moc"
