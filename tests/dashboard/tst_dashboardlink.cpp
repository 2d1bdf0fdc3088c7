/*
 * Operates the dashboard form through its buttons and signals, and checks both what it shows and
 * which requests arrived at a printer peer. A test usually sets the peer's state, then calls
 * connectPanel(), which builds a new form and controller, links them to the peer and wires them
 * together. From there an action goes from the form through the controller over TCP, the answer
 * comes back the same way, and the peer's transcript gives the requests as received. The peer and
 * the FTP server serve the whole run, so init() resets the peer before each test and cleanup()
 * destroys the form and controller after it. State or faults that the first reply must already
 * reflect have to be set before connectPanel().
 */
#include "PeerProcess.h"
#include "PyFtpServer.h"
#include "app/CGlobalSettings.h"
#include "controlFormFixture.h"
#include "dashboard/CBlinkLedControl.h"
#include "dashboard/CFtpControl.h"
#include "dashboard/CJogControl.h"
#include "dashboard/CMultiProgressBar.h"
#include "dashboard/CPreheatBar.h"
#include "dashboard/CPreheatControl.h"
#include "dashboard/CSpeedControl.h"
#include "dashboard/CTemperatureBar.h"
#include "dashboard/CTemperatureControl.h"
#include "dashboard/dashboardWiring.h"
#include "eventWait.h"
#include "printer/CAbstractCommandSender.h"
#include "printer/CRpcController.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

using namespace ControlFormTest;
using Action = std::function<void(CControlForm&)>;
// Lets a callable be a column type of a test data table, as addColumn<Action>() and QFETCH(Action,
// ...) need the type known to Qt's meta-type system.
Q_DECLARE_METATYPE(Action)

namespace {

// An upper bound only: the QTRY waits and signal waits return as soon as their condition holds, so
// a large value costs time only when a test fails.
constexpr int kWaitMs = kEventWaitMs;
// One minute between timed polls, so that what a test sees after an action comes from that action
// and not from a poll that happened to fall due.
constexpr int kQuietPollMs = 60000;

// One request as it reached the printer.
struct Request
{
    // The peer's number for the connection. dropWhileHeating() uses it to tell polls on the new
    // link from those on the old one.
    int conn;
    // The peer's time stamp in milliseconds. The tests use differences between two stamps, so its
    // starting point does not matter.
    qint64 ms;
    QString method;
    QJsonObject params;
};

// Searches all descendants by object name, so it finds the button however deep the layout nests
// it. The result is null if the panel has no button of that name.
QPushButton* plusOf(QWidget* panel)
{
    return panel->findChild<QPushButton*>(QStringLiteral("pushButtonPlus"));
}

} // namespace

// The dashboard wired to a real command controller, against the printer peer over
// TCP and a real FTP server, as the program runs it.
class tst_dashboardlink : public QObject
{
    Q_OBJECT

    std::unique_ptr<PeerProcess> m_peer;
    // The directory the FTP server serves. It is declared before m_ftp, so on destruction the
    // server goes first and the directory is removed after it.
    QTemporaryDir m_storage;
    PyFtpServer m_ftp;
    std::unique_ptr<CRpcController> m_controller;
    std::unique_ptr<CControlForm> m_panel;
    // Set by connectPanel() from the form it has just made. cleanup() does not clear it, so it
    // must not be used between a cleanup and the next connectPanel().
    Ui::controlForm* ui = nullptr;

    CControlForm& panel() { return *m_panel; }

    // Reads the whole transcript anew on each call, which is why it can stand inside a QTRY
    // condition and see requests that arrive during the wait. The list keeps the transcript's
    // order, and a frame that does not parse still gives an entry, with an empty method.
    QList<Request> requests()
    {
        QList<Request> list;
        for (const QJsonValue& value : m_peer->transcript("rpc")) {
            const QJsonObject entry = value.toObject();
            if (entry.value("dir").toString() != "in")
                continue;
            // The transcript holds raw bytes as hex. A message of 123 bytes, for example, has 0x7B
            // in its length, which is the character "{", so searching for the first brace would
            // start at the wrong place.
            const QByteArray frame = QByteArray::fromHex(entry.value("hex").toString().toLatin1());
            // Past the 2-byte length, which may itself read as a brace.
            const QJsonObject message = QJsonDocument::fromJson(frame.mid(2)).object();
            list.append({entry.value("conn").toInt(), qint64(entry.value("ms").toDouble()),
                         message.value("method").toString(), message.value("params").toObject()});
        }
        return list;
    }
    QList<Request> requests(const QString& method)
    {
        QList<Request> list;
        for (const Request& r : requests())
            if (r.method == method)
                list.append(r);
        return list;
    }
    int count(const QString& method) { return requests(method).size(); }

    // A controller logged in to the peer, wired to a fresh panel.
    // pollMs: the quiet interval keeps polls out of the way of the actions under test.
    bool connectPanel(int pollMs = shortTiming().pollMs, int wirings = 1)
    {
        m_panel = std::make_unique<CControlForm>();
        CControlForm::Timing timing = shortTiming();
        // The timing goes in before the form is shown or connected, so the first poll is already
        // scheduled with the interval the test asked for.
        timing.pollMs = pollMs;
        m_panel->setTiming(timing);
        ui = m_panel->form();
        m_panel->show();
        m_controller = std::make_unique<CRpcController>("uid", CGlobalSettings::Password);
        CRpcController::Timing linkTiming;
        // The fault rows that delay an answer by 3000 ms depend on this value: the request is
        // given up after 2000 ms and the answer arrives about a second later. Raising it to 3000
        // or more would turn those late answers into ordinary ones.
        linkTiming.responseMs = 2000;
        linkTiming.serviceDisconnectMs = 100;
        m_controller->setTiming(linkTiming);
        // The spy has to exist before connectNet(), or a signal emitted early would be missed and
        // the wait would run to its limit.
        QSignalSpy connected(m_controller.get(), &CRpcController::Connected);
        m_controller->connectNet(CGlobalSettings::IP, CGlobalSettings::getRemoteControlPort());
        // Success is the pair true and 0 in the first signal, anything else is a failed login. The
        // outcome is returned because a failing QVERIFY in a helper would leave only the helper
        // and let the test carry on. What was built so far is left for cleanup().
        if (!connected.wait(kWaitMs) || connected.first() != QList<QVariant>({true, 0}))
            return false;
        // More than one pass is used by wiringTwice() to check that repeating the wiring adds no
        // second request or reply.
        for (int i = 0; i < wirings; ++i)
            connectDashboard(m_panel.get(), m_controller.get());
        // Comes after the wiring, so that whatever the form emits on being told of the link
        // already has a receiver.
        m_panel->setConnection(true);
        m_panel->setFtpParameters("127.0.0.1", PyFtpServer::password(), m_ftp.port());
        return true;
    }

private slots:
    void initTestCase()
    {
        DialTest::initResources();
        m_peer = std::make_unique<PeerProcess>(QStringList{"--rpc", "0"});
        QVERIFY(m_peer->start());
        // Runs after the start and before any connectPanel(), which takes the address, port and
        // password from CGlobalSettings.
        m_peer->applySettings();
        CGlobalSettings::rpcConnectionTimeout = 3000;
        for (const char* path : {"gcode", "sd/PART1"})
            QVERIFY(QDir(m_storage.path()).mkpath(path));
        // The same file name lies in two places, so the path in the select_file request shows
        // which of them was picked: PART1/cube.gcode can only be the one under sd.
        for (const char* path : {"gcode/cube.gcode", "sd/PART1/cube.gcode"}) {
            QFile file(m_storage.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("G28\n");
        }
        QVERIFY2(m_ftp.start(m_storage.path()), qPrintable(m_ftp.errorText()));
    }
    // Qt Test calls this before each test function and each data row. Checks such as
    // count("printing") == 1 depend on it, as requests from an earlier row would otherwise be
    // counted too.
    void init() { QCOMPARE(m_peer->control({{"cmd", "reset"}}).value("ok"), QJsonValue(true)); }
    void cleanup()
    {
        // Runs after failed tests as well. With the form gone first, nothing can still ask a
        // controller that is being destroyed, and no link is left open when init() resets the
        // peer.
        m_panel.reset();
        m_controller.reset();
    }
    void cleanupTestCase() { m_peer.reset(); }

    // The poll follows the page on view, at the poll interval.
    void pollsByPage()
    {
        // Ready: PRE-HEAT is live.
        QVERIFY(m_peer->set({{"state", 5}}));
        QVERIFY(connectPanel());
        // Three polls give two gaps to measure, so the loop below does not pass on an empty range.
        QTRY_VERIFY_WITH_TIMEOUT(count("state") >= 3, kWaitMs);
        const QList<Request> polls = requests("state");
        // A late tick under load brings the next one closer; a poll per reply would be far closer.
        for (int i = 1; i < polls.size(); ++i)
            QVERIFY(polls.at(i).ms - polls.at(i - 1).ms >= shortTiming().pollMs / 2);
        // The page on view after connecting asks with "state"; the dashboard's own request must
        // not appear until that page is opened.
        QCOMPARE(count("dashboard_state"), 0);
        // Emitting the signal stands in for a press on sector 2 of the round buttons, which opens
        // the dashboard page. The other tests open it the same way.
        emit panel().roundButtons()->clicked(2);
        QTRY_VERIFY_WITH_TIMEOUT(count("dashboard_state") >= 2, kWaitMs);
        ui->pushButtonHome_4->click();
        ui->pushButtonPreHeat->click();
        // Page 6 is the pre-heat page, and from here the poll asks for temperatures instead of the
        // dashboard state.
        QCOMPARE(ui->stackedWidget->currentIndex(), 6);
        QTRY_VERIFY_WITH_TIMEOUT(count("get_temperature") >= 2, kWaitMs);
    }

    // State codes set in the printer drive Print, Pause and Stop.
    void stateCodes()
    {
        QVERIFY(connectPanel());
        // The new state reaches the form only with the next poll, so each change is followed by a
        // wait. The short default interval of connectPanel() keeps these waits brief.
        QVERIFY(m_peer->set({{"state", 7}}));
        QTRY_VERIFY_WITH_TIMEOUT(ui->pushButtonPause->isChecked() && ui->pushButtonPause->isEnabled(), kWaitMs);
        // Needs no wait of its own: the Pause condition above shows that the reply with state 7
        // has been applied.
        QVERIFY(ui->pushButtonPrint->isChecked() && !ui->pushButtonPrint->isEnabled());
        QVERIFY(m_peer->set({{"state", 6}}));
        QTRY_VERIFY_WITH_TIMEOUT(!ui->pushButtonPause->isChecked() && ui->pushButtonStop->isEnabled(), kWaitMs);
        QVERIFY(m_peer->set({{"state", 3}}));
        QTRY_VERIFY_WITH_TIMEOUT(!ui->pushButtonStop->isEnabled() && !ui->pushButtonPause->isEnabled(), kWaitMs);
    }

    // A file picked under "/sd" is selected, and the print controls reach the printer.
    void selectAndPrint()
    {
        QVERIFY(m_peer->set({{"state", 5}}));
        QVERIFY(connectPanel(kQuietPollMs));
        QSignalSpy titles(&panel(), &CControlForm::SetTitle);
        ui->pushButtonSD->click();
        auto* list = panel().ftpControl()->findChild<QTreeWidget*>();
        // The browser fills over FTP, so the list is empty at first and currentItem() may be null.
        // The test never selects a row itself; it expects cube.gcode to become the current one.
        QTRY_VERIFY_WITH_TIMEOUT(list->currentItem() && list->currentItem()->text(0) == "cube.gcode", kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(ui->pushButtonOpenFile->isEnabled(), kWaitMs);
        ui->pushButtonOpenFile->click();
        // A successful selection leads back to page 4, the dashboard, without a further click.
        QTRY_COMPARE_WITH_TIMEOUT(ui->stackedWidget->currentIndex(), 4, kWaitMs);
        QCOMPARE(titles.last().first().toString(), QStringLiteral("DASHBOARD"));
        const QList<Request> selected = requests("select_file");
        QCOMPARE(selected.size(), 1);
        // The storage travels as a number and the file as a path inside it, so sd/PART1/cube.gcode
        // on the server becomes location 1 and PART1/cube.gcode.
        QCOMPARE(selected.first().params.value("file_location").toInt(), 1);
        QCOMPARE(selected.first().params.value("file_name").toString(), QStringLiteral("PART1/cube.gcode"));

        // The program name is shown in capitals without its extension, cube.gcode as CUBE. The
        // angle brackets match the markup around it in the label, so a longer name that merely
        // contains CUBE does not pass.
        QTRY_VERIFY_WITH_TIMEOUT(ui->labelProgName->text().contains(">CUBE<") && panel().state() == 5, kWaitMs);
        QVERIFY(ui->pushButtonPrint->isEnabled());
        ui->pushButtonPrint->click();
        // Waiting for the printer's state to come back before the next click matters, because a
        // click on a button that is still disabled does nothing and the count of three below would
        // fail.
        QTRY_VERIFY_WITH_TIMEOUT(ui->pushButtonPause->isEnabled() && !ui->pushButtonPause->isChecked(), kWaitMs);
        ui->pushButtonPause->click();
        QTRY_VERIFY_WITH_TIMEOUT(ui->pushButtonPause->isChecked() && ui->pushButtonPause->isEnabled(), kWaitMs);
        ui->pushButtonStop->click();
        QTRY_VERIFY_WITH_TIMEOUT(ui->pushButtonPrint->isEnabled(), kWaitMs);
        const QList<Request> printing = requests("printing");
        QCOMPARE(printing.size(), 3);
        // Going through QVariant keeps a missing flag apart from a false one: an absent key gives
        // an empty string, a JSON false gives "false". Each request therefore has to carry all
        // three flags as booleans.
        const auto flags = [](const Request& r) {
            return QStringList{r.params.value("start").toVariant().toString(),
                               r.params.value("stop").toVariant().toString(),
                               r.params.value("pause").toVariant().toString()};
        };
        QCOMPARE(flags(printing.at(0)), (QStringList{"true", "false", "false"}));
        QCOMPARE(flags(printing.at(1)), (QStringList{"false", "false", "true"}));
        QCOMPARE(flags(printing.at(2)), (QStringList{"false", "true", "false"}));
    }

    // The dashboard page with a program selected and Print ready.
    bool readyToPrint()
    {
        // Returning bool lets the caller check the outcome, and it also keeps Qt Test from running
        // this slot as a test, since it runs only void slots without parameters. The state is set
        // before connecting, so the first reply already shows it.
        if (!m_peer->set({{"state", 5}, {"programm", "cube.gcode"}, {"state_str", "Ready"}})
            || !connectPanel(kQuietPollMs))
            return false;
        emit panel().roundButtons()->clicked(2);
        return QTest::qWaitFor(
            [this] {
                return ui->labelProgName->text().contains(">CUBE<") && panel().state() == 5
                       && ui->pushButtonPrint->isEnabled();
            },
            kWaitMs);
    }

    // Print pressed while a poll's reply is in flight reaches the printer once
    // that reply is in, and the dashboard follows the print.
    void printDuringPoll()
    {
        QVERIFY(readyToPrint());
        QVERIFY(m_peer->fault("rpc", "hold", {{"method", "dashboard_state"}}));
        // readyToPrint() has already caused dashboard polls, so the new one is measured against
        // this number and not against zero.
        const int polls = count("dashboard_state");
        // Asks for a poll by hand, as the quiet interval would not bring one within the test.
        panel().onUpdate();
        // Once the printer has the request its reply is being held, so the click below surely
        // falls between a poll and its answer.
        QTRY_COMPARE_WITH_TIMEOUT(count("dashboard_state"), polls + 1, kWaitMs);
        ui->pushButtonPrint->click();
        // A result of 1 shows that exactly one reply was held back, which means the press met a
        // poll in flight.
        QCOMPARE(m_peer->control({{"cmd", "release"}, {"service", "rpc"}}).value("released").toInt(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(ui->pushButtonPause->isEnabled() && !ui->pushButtonPause->isChecked(), kWaitMs);
        // The press made during the poll is neither lost nor sent twice.
        QCOMPARE(count("printing"), 1);
    }

    // A Print the printer answers with an error is told in the status line,
    // and the print controls follow the printer again.
    void refusedPrint()
    {
        QVERIFY(readyToPrint());
        QCOMPARE(ui->labelTextMessage->text(), QStringLiteral("Ready"));
        QVERIFY(m_peer->fault("rpc", "error", {{"method", "printing"}, {"code", -32000}, {"message", "Door open"}}));
        ui->pushButtonPrint->click();
        // The peer's error message is what follows "Not carried out: ", so the user reads the
        // printer's own reason.
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelTextMessage->text(), QStringLiteral("Not carried out: Door open"), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(ui->pushButtonPrint->isEnabled() && !panel().isWaitingReply(), kWaitMs);
        // The failure text is temporary. With the short timing it soon gives way to the printer's
        // state text; printControlFaults() lengthens that time to keep the text in place.
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelTextMessage->text(), QStringLiteral("Ready"), kWaitMs);
        QCOMPARE(count("printing"), 1);
    }

    // Print, Pause and Stop against a printer that refuses them, answers late or
    // not at all: what the dashboard shows, and what reached the printer.
    void printControlFaults_data()
    {
        QTest::addColumn<int>("state"); // the printer's before
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QString>("shown");     // once the request has its outcome
        QTest::addColumn<QString>("flag");      // the request the printer got
        QTest::addColumn<QString>("lateShown"); // once a late reply is in; empty: none comes
        QTest::addColumn<int>("stateAfter");    // the printer's, as the next poll shows it; -1: not polled
        const QString refused = "Not carried out: Refused by the printer";
        const QString unanswered = "Not carried out: No answer from the printer";
        const QJsonObject bare{{"bare", true}};
        QTest::newRow("print refused") << 5 << "Print"
                                       << "refuse" << bare << refused << "start"
                                       << "" << 5;
        QTest::newRow("pause refused") << 6 << "Pause"
                                       << "refuse" << QJsonObject() << refused << "pause"
                                       << "" << 6;
        QTest::newRow("stop refused") << 6 << "Stop"
                                      << "refuse" << bare << refused << "stop"
                                      << "" << 6;
        QTest::newRow("print never answered") << 5 << "Print"
                                              << "no_reply" << QJsonObject() << unanswered << "start"
                                              << "" << -1;
        // The request is given up after 2000 ms, which shows the unanswered text. The reply at
        // 3000 ms then proves that the print did start, so the text goes back to Ready and the
        // next poll shows state 6.
        QTest::newRow("print answered late") << 5 << "Print"
                                             << "delay" << QJsonObject{{"ms", 3000}} << unanswered << "start"
                                             << "Ready" << 6;
        // Here the late answer is a refusal: the text changes from unanswered to refused, and the
        // printer stays in state 6.
        QTest::newRow("pause refused late")
            << 6 << "Pause"
            << "refuse" << QJsonObject{{"ms", 3000}} << unanswered << "pause" << refused << 6;
    }
    void printControlFaults()
    {
        QFETCH(int, state);
        QFETCH(QString, button);
        QFETCH(QString, fault);
        QFETCH(QJsonObject, params);
        QFETCH(QString, shown);
        QFETCH(QString, flag);
        QFETCH(QString, lateShown);
        QFETCH(int, stateAfter);
        QVERIFY(m_peer->set({{"state", state}, {"programm", "cube.gcode"}, {"state_str", "Ready"}}));
        QVERIFY(connectPanel(kQuietPollMs));
        // setTiming() takes a whole set of values, so the quiet poll interval has to be given
        // again or the short one would return. Holding the failure text for a minute keeps it from
        // vanishing before it is compared.
        CControlForm::Timing timing = shortTiming();
        timing.pollMs = kQuietPollMs;
        timing.failureShownMs = kQuietPollMs;
        panel().setTiming(timing);
        QPushButton* pressed = button == "Print"   ? ui->pushButtonPrint
                               : button == "Pause" ? ui->pushButtonPause
                                                   : ui->pushButtonStop;
        emit panel().roundButtons()->clicked(2);
        // The first state reply has to be in before the fault is set and the spy is made, so that
        // neither of them picks up the start of the link.
        QTRY_VERIFY_WITH_TIMEOUT(
            panel().state() == state && pressed->isEnabled() && ui->labelTextMessage->text() == "Ready", kWaitMs);

        // params is this row's own copy. Naming the method limits the fault to print requests, and
        // the polls are answered as usual.
        params.insert("method", "printing");
        QVERIFY(m_peer->fault("rpc", fault, params));
        // Made only now, so that a hit means a poll answered after the first state was shown. That
        // poll is what must bring the state in stateAfter.
        QSignalSpy polled(m_controller.get(), &CRpcController::ResponseDashboardState);
        pressed->click();
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelTextMessage->text(), shown, kWaitMs);
        // An unanswered request also ends the wait, otherwise the form would stay locked after a
        // single miss.
        QVERIFY(!panel().isWaitingReply());
        if (!lateShown.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(ui->labelTextMessage->text(), lateShown, kWaitMs);
        if (stateAfter >= 0) {
            QTRY_VERIFY_WITH_TIMEOUT(!polled.isEmpty(), kWaitMs);
            QCOMPARE(panel().state(), stateAfter);
        }

        const QList<Request> printing = requests("printing");
        // A failed print command is not repeated by itself, unlike a refused shut-down.
        QCOMPARE(printing.size(), 1);
        // Exactly one flag may be set. For the flag "pause", start and stop must read false and
        // pause true.
        for (const char* key : {"start", "stop", "pause"})
            QCOMPARE(printing.first().params.value(key).toBool(), flag == key);
    }

    // One user action on a control panel, one request at the printer.
    void oneRequestPerAction_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("method");
        // The table is built before init() and connectPanel() run, when there is no form yet, so
        // each row stores a function that gets the form later. The cast to Action is needed
        // because the stored type must equal the column's type, and a bare lambda has its own.
        QTest::newRow("led ring") << Action([](CControlForm& p) {
            emit p.findChild<CBlinkLedControl*>()->getBlinkLed(255, 0, 0);
        }) << "set_blink_led";
        QTest::newRow("jog") << Action([](CControlForm& p) { plusOf(p.findChildren<CJogControl*>().at(2))->click(); })
                             << "move_axis";
        QTest::newRow("jog home") << Action([](CControlForm& p) {
            p.findChildren<CJogControl*>().at(0)->findChild<QPushButton*>("pushButtonJogHome")->click();
        }) << "move_to_home";
        QTest::newRow("pre-heat") << Action([](CControlForm& p) {
            plusOf(p.findChildren<CPreheatControl*>().at(0))->click();
        }) << "set_preheat_temperature";
        QTest::newRow("speed") << Action([](CControlForm& p) { plusOf(p.findChild<CSpeedControl*>())->click(); })
                               << "set_speed";
        QTest::newRow("temperature") << Action([](CControlForm& p) {
            plusOf(p.findChildren<CTemperatureControl*>().at(2))->click();
        }) << "change_temperature";
    }
    void oneRequestPerAction()
    {
        QFETCH(Action, action);
        QFETCH(QString, method);
        // Printing: the speed and temperature +/- are live.
        QVERIFY(m_peer->set({{"state", 6}}));
        QVERIFY(connectPanel(kQuietPollMs));
        emit panel().roundButtons()->clicked(2);
        QTRY_COMPARE_WITH_TIMEOUT(panel().state(), 6, kWaitMs);
        action(panel());
        // Checked without a wait: the form has to lock itself within the action, before any reply
        // can arrive.
        QVERIFY(panel().isWaitingReply());
        QTRY_VERIFY_WITH_TIMEOUT(!panel().isWaitingReply(), kWaitMs);
        // Counted after the reply is in, so the request is surely in the transcript by then.
        QCOMPARE(count(method), 1);
    }

    // The speed control's plus button serves more than one value. With the dial switched to bar 1
    // it sends set_fan_speed, and set_speed must not go out as well.
    void fanSpeed()
    {
        QVERIFY(m_peer->set({{"state", 6}}));
        QVERIFY(connectPanel(kQuietPollMs));
        emit panel().roundButtons()->clicked(2);
        QTRY_COMPARE_WITH_TIMEOUT(panel().state(), 6, kWaitMs);
        auto* speed = panel().findChild<CSpeedControl*>();
        speed->dial()->setCurentBar(1);
        plusOf(speed)->click();
        QTRY_VERIFY_WITH_TIMEOUT(count("set_fan_speed") == 1 && !panel().isWaitingReply(), kWaitMs);
        QCOMPARE(count("set_speed"), 0);
    }

    // A refused shut-down is asked for three more times, then warned about; the next
    // attempt counts from 0.
    void refusedShutdown()
    {
        QVERIFY(connectPanel(kQuietPollMs));
        // The refusal has to last through both rounds, eight requests in all, hence -1 instead of
        // a count.
        QVERIFY(m_peer->fault("rpc", "refuse", {{"method", "shutdown"}}, -1));
        // Has to exist before the shut-down is requested, since the warning is a message box that
        // waits for an answer and would otherwise hold up the test.
        BoxAnswerer answerer;
        for (int round = 1; round <= 2; ++round) {
            m_controller->requestShutdown();
            QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), round, kWaitMs);
            QCOMPARE(answerer.boxes.last(), (QStringList{"Warning", "Failed to turn off the machine!"}));
            const QList<Request> attempts = requests("shutdown");
            // One request and three repeats make four per round, so 4 after the first and 8 after
            // the second. A retry counter that was not reset would leave the second round short.
            QCOMPARE(attempts.size(), 4 * round);
            // Measures the gaps within a round only: indexes 1 to 3 in round one, 5 to 7 in round
            // two. The gap from 3 to 4 is skipped because request 4 is a new attempt by the test
            // and not a timed repeat. The 20 ms allow for timer and transport jitter.
            for (int i = 4 * round - 3; i < 4 * round; ++i)
                QVERIFY(attempts.at(i).ms - attempts.at(i - 1).ms >= shortTiming().retryMs - 20);
        }
        // The link stayed up all along.
        QCOMPARE(requests("echo").size(), 1);
    }

    // Polls and a Pause the printer leaves unanswered: one miss is a failed
    // request, the link stays and the dashboard shows the printer's values
    // again; three polls in a row lose the link, saying why.
    void unansweredRequests_data()
    {
        QTest::addColumn<QString>("method"); // the request left unanswered
        QTest::addColumn<int>("misses");
        QTest::newRow("one poll") << "dashboard_state" << 1;
        QTest::newRow("one Pause") << "printing" << 1;
        QTest::newRow("three polls in a row") << "dashboard_state" << 3;
    }
    void unansweredRequests()
    {
        QFETCH(QString, method);
        QFETCH(int, misses);
        QVERIFY(m_peer->set({{"state", 6}, {"programm", "cube.gcode"}, {"state_str", "Printing"}}));
        QVERIFY(connectPanel());
        emit panel().roundButtons()->clicked(2);
        QTRY_VERIFY_WITH_TIMEOUT(ui->pushButtonPause->isEnabled() && ui->labelTextMessage->text() == "Printing",
                                 kWaitMs);
        QSignalSpy lost(m_controller.get(), &CRpcController::Disconnected);
        // misses is the number of requests left unanswered. After that the peer answers again, so
        // the one-miss rows recover by themselves.
        QVERIFY(m_peer->fault("rpc", "no_reply", {{"method", method}}, misses));
        // Only Pause needs a press. The poll rows run into the fault through the short poll
        // interval.
        if (method == "printing") {
            ui->pushButtonPause->click();
            QTRY_COMPARE_WITH_TIMEOUT(ui->labelTextMessage->text(),
                                      QStringLiteral("Not carried out: No answer from the printer"), kWaitMs);
        }
        // Ties the last row to the controller's own limit. If that constant is changed, the count
        // of 3 in the data has to follow, or the row takes the branch for a link that survives.
        if (misses == CAbstractCommandSender::kMissedRepliesForLoss) {
            QTRY_VERIFY_WITH_TIMEOUT(!lost.isEmpty(), kWaitMs);
            QCOMPARE(m_controller->lossText(), QStringLiteral("no answer from the printer"));
            return;
        }
        // Both values are new, so seeing them proves that a poll after the miss was answered. 3661
        // seconds are 1 hour, 1 minute and 1 second, shown as 01:01:01.
        QVERIFY(m_peer->set({{"time_remains", 3661}, {"state_str", "Still printing"}}));
        QTRY_VERIFY_WITH_TIMEOUT(
            ui->labelTime->text() == "01:01:01" && ui->labelTextMessage->text() == "Still printing", kWaitMs);
        QVERIFY(lost.isEmpty());
        // The echo request is seen once per link, so a count of 1 rules out a silent drop and
        // reconnect.
        QCOMPARE(count("echo"), 1);
    }

    // A fresh dashboard's first link: from the first reply the print controls,
    // the temperature and speed +/- and PRE-HEAT are those of the state shown,
    // also where the printer reports the state the link starts from.
    void firstLinkControls_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("printing"); // Print checked, Pause and Stop live, temperature +/- shown
        QTest::addColumn<bool>("speed");    // speed +/- and PRE-HEAT live
        QTest::newRow("idle") << 0 << "Idle" << false << false;
        QTest::newRow("unnamed code keeps the start's print controls") << 1 << "Busy" << false << true;
        QTest::newRow("printing") << 6 << "Printing" << true << true;
    }
    void firstLinkControls()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(bool, printing);
        QFETCH(bool, speed);
        QVERIFY(m_peer->set({{"state", state}, {"state_str", text}}));
        QVERIFY(connectPanel(kQuietPollMs));
        emit panel().roundButtons()->clicked(2);
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelTextMessage->text(), text, kWaitMs);
        // Holds for each of the three rows, as none of their states allows a print to be started.
        QVERIFY(!ui->pushButtonPrint->isEnabled());
        QCOMPARE(ui->pushButtonPrint->isChecked(), printing);
        for (QPushButton* button : {ui->pushButtonPause, ui->pushButtonStop})
            QVERIFY2(button->isEnabled() == printing && !button->isChecked(), qPrintable(button->objectName()));
        for (auto* temperature : panel().findChildren<CTemperatureControl*>())
            QCOMPARE(plusOf(temperature)->isHidden(), !printing);
        QCOMPARE(plusOf(panel().findChild<CSpeedControl*>())->isEnabled(), speed);
        // PRE-HEAT is narrower than the speed buttons: while printing, speed is live and PRE-HEAT
        // is not. Of the three rows only the one with state 1 has it enabled.
        QCOMPARE(ui->pushButtonPreHeat->isEnabled(), !printing && speed);
        if (printing)
            return;
        QSignalSpy stop(&panel(), &CControlForm::StopPrinting);
        // A disabled button ignores click(), so the signal must not be emitted at all.
        ui->pushButtonStop->click();
        QVERIFY(stop.isEmpty());
    }

    // The printer's figures as the dashboard and pre-heat pages show them: a time
    // past its end as none left, a temperature no printer can read as a dash.
    void shownFigures_data()
    {
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("reading"); // the left extruder's, on both pages
        // The fraction is cut from the reading, so 215.4 is shown as 215.
        QTest::newRow("plain") << QJsonObject{{"time_remains", 3661}, {"t1", 215.4}} << "01:01:01"
                               << "215";
        // 90061 is 25 x 3600 + 60 + 1, and the hours run on past 24 instead of wrapping or
        // starting a day count. The row sets no temperature, so 25 is what the peer reports after
        // a reset.
        QTest::newRow("past a day") << QJsonObject{{"time_remains", 90061}} << "25:01:01"
                                    << "25";
        QTest::newRow("time past its end") << QJsonObject{{"time_remains", -5}} << "00:00:00"
                                           << "25";
        // Such a value lies far outside the range of int, where a conversion in C++ is undefined,
        // so it has to be caught before any rounding to whole degrees.
        QTest::newRow("absurdly hot") << QJsonObject{{"t1", 1e308}} << "00:00:00"
                                      << "\u2013";
        QTest::newRow("absurdly cold") << QJsonObject{{"t1", -1e308}} << "00:00:00"
                                       << "\u2013";
        // 5000 would fit an int without trouble. This row checks that a limit on plausible
        // temperatures applies too.
        QTest::newRow("hotter than any heater") << QJsonObject{{"t1", 5000}} << "00:00:00"
                                                << "\u2013";
    }
    void shownFigures()
    {
        QFETCH(QJsonObject, fields);
        QFETCH(QString, time);
        QFETCH(QString, reading);
        fields.insert("state", 6);
        // The state text doubles as a signal: once the label shows it, the first reply has been
        // applied, so the time and the dial can be compared without further waits.
        fields.insert("state_str", "Printing");
        QVERIFY(m_peer->set(fields));
        QVERIFY(connectPanel());
        emit panel().roundButtons()->clicked(2);
        auto* dial = panel().findChild<CTemperatureControl*>()->findChild<CTemperatureBar2*>();
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelTextMessage->text(), QStringLiteral("Printing"), kWaitMs);
        QCOMPARE(ui->labelTime->text(), time);
        QCOMPARE(dial->temperatureText(), QStringLiteral("TEMPERATURE\n%1 \u00b0C").arg(reading));
        // Called directly because the PRE-HEAT button is disabled while the printer is printing,
        // and a click on it would do nothing.
        panel().onPreheatButtonClicked();
        auto* preheat = panel().findChild<CPreheatControl*>()->findChild<CPreheatBar*>();
        // Needs a wait, since the pre-heat page gets its readings from its own poll and not from
        // the dashboard reply.
        QTRY_COMPARE_WITH_TIMEOUT(preheat->readingText(), reading + QStringLiteral("\u00b0"), kWaitMs);
    }

    // A printer that answers its polls with an error says so where its state
    // text stands, and its state text comes back with its first good answer.
    void pollErrors()
    {
        QVERIFY(m_peer->set({{"state", 6}, {"state_str", "Printing"}}));
        // Set before connecting, so the first dashboard poll already meets it. The fourth poll is
        // the first good one.
        QVERIFY(m_peer->fault("rpc", "error",
                              {{"method", "dashboard_state"}, {"code", -32000}, {"message", "Sensor fault"}}, 3));
        QVERIFY(connectPanel());
        emit panel().roundButtons()->clicked(2);
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelTextMessage->text(),
                                  QStringLiteral("The printer's state could not be read: Sensor fault"), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelTextMessage->text(), QStringLiteral("Printing"), kWaitMs);
        // Three error answers and at least one good one make four.
        QVERIFY(count("dashboard_state") >= 4);
    }

    // The link ends while the printer prints; the next link finds it idle: the
    // controls are those of an idle printer, file selection and jog included,
    // and the storage browser opens.
    void reconnectFromPrintingToIdle()
    {
        // Heating is what disables the speed buttons here; in state 6 without it they are live, as
        // firstLinkControls() shows.
        QVERIFY(m_peer->set({{"state", 6}, {"programm", "cube.gcode"}, {"state_str", "Printing"}, {"heating", true}}));
        QVERIFY(connectPanel());
        emit panel().roundButtons()->clicked(2);
        QPushButton* speedPlus = plusOf(panel().findChild<CSpeedControl*>());
        QTRY_VERIFY_WITH_TIMEOUT(panel().state() == 6 && !speedPlus->isEnabled(), kWaitMs);
        QVERIFY(!panel().roundButtons()->isButtonEnabled(4) && !panel().roundButtons()->isButtonEnabled(5));
        QVERIFY(!plusOf(panel().findChild<CTemperatureControl*>())->isHidden());
        // The form is told that the link is over before its controller goes. Deleting the
        // controller also removes its Qt connections, so the same form can be wired to a new one
        // below.
        panel().setConnection(false);
        m_controller.reset();

        // Must happen between the two links: the form still holds the printing state, and the
        // first reply on the new link is to find the printer idle.
        QVERIFY(m_peer->resetState());
        m_controller = std::make_unique<CRpcController>("uid", CGlobalSettings::Password);
        QSignalSpy connected(m_controller.get(), &CRpcController::Connected);
        m_controller->connectNet(CGlobalSettings::IP, CGlobalSettings::getRemoteControlPort());
        QVERIFY(connected.wait(kWaitMs));
        connectDashboard(m_panel.get(), m_controller.get());
        panel().setConnection(true);
        // Opens the dashboard again so that the idle state is fetched by the page's own request.
        emit panel().roundButtons()->clicked(2);
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelTextMessage->text(), QStringLiteral("Idle"), kWaitMs);
        QCOMPARE(panel().state(), 0);
        for (const int sector : {2, 4, 5, 6})
            QVERIFY2(panel().roundButtons()->isButtonEnabled(sector), qPrintable(QString::number(sector)));
        for (QPushButton* button : {ui->pushButtonPrint, ui->pushButtonPause, ui->pushButtonStop})
            QVERIFY(!button->isEnabled() && !button->isChecked());
        for (auto* temperature : panel().findChildren<CTemperatureControl*>())
            QVERIFY(plusOf(temperature)->isHidden());
        QVERIFY(!ui->pushButtonPreHeat->isEnabled());
        // This link's heating holds the speed buttons again.
        QVERIFY(m_peer->set({{"state", 6}, {"heating", true}}));
        QTRY_VERIFY_WITH_TIMEOUT(panel().state() == 6, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!speedPlus->isEnabled(), kWaitMs);
        QVERIFY(m_peer->set({{"state", 0}, {"heating", false}}));
        QTRY_VERIFY_WITH_TIMEOUT(panel().state() == 0 && panel().roundButtons()->isButtonEnabled(4), kWaitMs);

        // Sector 4 opens the storage page, index 2. It had to be enabled again first, which the
        // wait above makes sure of.
        emit panel().roundButtons()->clicked(4);
        QCOMPARE(ui->stackedWidget->currentIndex(), 2);
        // The FTP details were given once in connectPanel() and are not set again, so the browser
        // has to keep them across the lost link.
        ui->pushButtonSD->click();
        auto* list = panel().ftpControl()->findChild<QTreeWidget*>();
        QTRY_VERIFY_WITH_TIMEOUT(list->currentItem() && list->currentItem()->text(0) == "cube.gcode", kWaitMs);
    }

    // A dropped link recovers while the printer heats, and polling goes on.
    void dropWhileHeating()
    {
        QVERIFY(connectPanel());
        // 60 seconds outlast the drop and the reconnect, so the new link starts while the printer
        // is still heating.
        QVERIFY(m_peer->fault("rpc", "heating", {{"seconds", 60}}));
        QSignalSpy heating(m_controller.get(), &CRpcController::ResponseHeating);
        QVERIFY(heating.wait(kWaitMs));
        QCOMPARE(heating.first().first().toBool(), true);
        // Read before the drop, while the only echo is the one from the first link.
        const int firstConn = requests("echo").first().conn;
        QVERIFY(m_peer->fault("rpc", "close_after", {{"requests", 1}}));
        // A second echo means that the controller has logged in again without any call from the
        // test.
        QTRY_VERIFY_WITH_TIMEOUT(count("echo") == 2, kWaitMs);
        const int secondConn = requests("echo").last().conn;
        QVERIFY(secondConn != firstConn);
        // Counts by connection because the total would include polls from before the drop. Each
        // comparison adds 1 or 0.
        const auto pollsOnNewLink = [&] {
            int n = 0;
            for (const Request& r : requests("state"))
                n += r.conn == secondConn;
            return n;
        };
        QTRY_VERIFY_WITH_TIMEOUT(pollsOnNewLink() >= 3, kWaitMs);
    }

    // Wiring the same pair twice leaves one connection of each kind.
    void wiringTwice()
    {
        QVERIFY(connectPanel(kQuietPollMs, 2));
        QSignalSpy moved(m_controller.get(), &CRpcController::ResponseMoveAxis);
        plusOf(panel().findChildren<CJogControl*>().at(0))->click();
        QVERIFY(moved.wait(kWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(!panel().isWaitingReply(), kWaitMs);
        // A doubled connection would show as an extra request or reply shortly after the first.
        // The pause gives it time to arrive, as a wait for a count of 1 would end too early to see
        // it.
        QTest::qWait(100);
        QCOMPARE(count("move_axis"), 1);
        QCOMPARE(moved.size(), 1);
        QVERIFY(QObject::disconnect(&panel(), &CControlForm::MoveAxis, m_controller.get(),
                                    &CRpcController::requestMoveAxis));
        QVERIFY(!QObject::disconnect(&panel(), &CControlForm::MoveAxis, m_controller.get(),
                                     &CRpcController::requestMoveAxis));
        QVERIFY(QObject::disconnect(m_controller.get(), &CRpcController::ResponseMoveAxis, &panel(),
                                    &CControlForm::responseMoveAxis));
        QVERIFY(!QObject::disconnect(m_controller.get(), &CRpcController::ResponseMoveAxis, &panel(),
                                     &CControlForm::responseMoveAxis));
    }
};

// Supplies main() with a QApplication, which the widgets need. As the class with Q_OBJECT is
// declared in a source file, its moc output has to be included below it.
QTEST_MAIN(tst_dashboardlink)
#include "tst_dashboardlink.moc"
