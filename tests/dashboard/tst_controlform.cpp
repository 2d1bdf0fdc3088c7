/*
 * Drives the control panel through its signals, slots and widgets, then checks the page shown, the
 * requests emitted and the controls left enabled. The tests play the printer themselves: a request
 * goes out as a signal, and a direct call to a response method stands for the answer. A request
 * blocks part of the panel until such an answer or a time-out, so a test that sends several has to
 * answer one before the next. init() and cleanup() give every test and every data row a new panel,
 * while the storage folder and the FTP server last as long as the test object. Many tests are
 * tables, where a function ending in _data supplies rows and the one of the same name runs once
 * per row, often with an Action to perform on the panel.
 */
#include "PyFtpServer.h"
#include "controlFormPanel.h"
#include "dashboard/CBlinkLedControl.h"
#include "dashboard/CFtpControl.h"
#include "dashboard/CPreheatBar.h"
#include "dashboard/CTemperatureBar.h"
#include "dashboard/makerWebShop.h"
#include "eventWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeWidget>
#include <QtTest>

using namespace ControlFormTest;

namespace {

// What a state sets on Print, Pause and Stop.
struct Buttons
{
    // The order counts: printButtons() and the rows of statesApplied_data() fill these by
    // position, as enabled then checked for Print, Pause and Stop.
    bool printEnabled, printChecked, pauseEnabled, pauseChecked, stopEnabled, stopChecked;
    // QCOMPARE needs this operator to compare two sets of buttons in one step. A new field has to
    // be added here too, or a difference in it goes unnoticed.
    bool operator==(const Buttons& o) const
    {
        return printEnabled == o.printEnabled && printChecked == o.printChecked && pauseEnabled == o.pauseEnabled
               && pauseChecked == o.pauseChecked && stopEnabled == o.stopEnabled && stopChecked == o.stopChecked;
    }
};

} // namespace
// Lets a test column carry Buttons through QVariant. It has to stand at global scope, after the
// type is complete and before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(Buttons)
namespace QTest {
// QCOMPARE calls this to print both sides when they differ, so it has to be declared before the
// first comparison of Buttons. Each flag prints as 0 or 1: a disabled but checked Print, a Pause
// with both set and an enabled, unchecked Stop read "print 01 pause 11 stop 10".
template <>
char* toString(const Buttons& b)
{
    // Qt Test releases the returned text with delete[], so it must be a heap copy from qstrdup,
    // not a pointer into the temporary byte array.
    return qstrdup(QStringLiteral("print %1%2 pause %3%4 stop %5%6")
                       .arg(b.printEnabled)
                       .arg(b.printChecked)
                       .arg(b.pauseEnabled)
                       .arg(b.pauseChecked)
                       .arg(b.stopEnabled)
                       .arg(b.stopChecked)
                       .toLatin1());
}
} // namespace QTest

// The form: its pages, requests, blocking and selections, and how it applies a
// printer state. What each state enables is the state table's; the replies have their own test.
class tst_controlform : public QObject, PanelFixture
{
    Q_OBJECT

    QTemporaryDir m_storage;
    // Declared after m_storage, so it is destroyed first and the folder it serves still exists at
    // that moment. It is started by the first row of fileSelection() and shared by the later ones.
    PyFtpServer m_ftp;

    // The printer's storage: two roots with a file each, a folder, and a root of neither.
    bool startFtp()
    {
        // mkpath also creates the parents, so "gcode/parts" yields both the gcode root and the
        // folder that the "folder" row selects.
        for (const char* path : {"gcode/parts", "sd/part1", "usb"})
            QDir(m_storage.path()).mkpath(path);
        for (const char* path : {"gcode/cube.gcode", "sd/part1/cube.gcode", "usb/x.gcode"}) {
            // The file is local to the loop body, so it is closed and its contents are written out
            // before the server starts.
            QFile file(m_storage.filePath(path));
            // "G28\n" is four bytes; a shorter count or -1 means the write failed, and the caller
            // then reports that the storage is not ready.
            if (!file.open(QIODevice::WriteOnly) || file.write("G28\n") != 4)
                return false;
        }
        return m_ftp.start(m_storage.path());
    }

    // Reads the live buttons in the field order of Buttons, so the result can be compared directly
    // with a row's expected value.
    Buttons printButtons() const
    {
        return {ui->pushButtonPrint->isEnabled(), ui->pushButtonPrint->isChecked(), ui->pushButtonPause->isEnabled(),
                ui->pushButtonPause->isChecked(), ui->pushButtonStop->isEnabled(),  ui->pushButtonStop->isChecked()};
    }

private slots:
    // Runs once, before the first test, so the resources are in place when the first panel is
    // built.
    void initTestCase() { DialTest::initResources(); }
    // Qt Test calls this before every data row as well as every plain test, so a row may leave the
    // panel blocked or on another page without affecting the next.
    void init() { makePanel(); }
    void cleanup() { m_panel.reset(); }

    // The form alone: its first page, its named widgets, its pictures and its texts.
    void formAlone()
    {
        // A plain QWidget with the generated form on it, with no CControlForm behind it. The
        // values below are therefore the form's own: it opens on page 6 with ABS checked, whereas
        // construction() finds page 0 and PLA on the finished panel.
        QWidget widget;
        Ui::controlForm form;
        form.setupUi(&widget);
        QCOMPARE(form.stackedWidget->currentIndex(), 6);
        QVERIFY(form.pushButtonABS->isChecked());
        QVERIFY(!form.pushButtonParameter->isEnabled());
        QCOMPARE(widget.size(), QSize(380, 413));
        QCOMPARE(widget.maximumWidth(), 500);
        QCOMPARE(form.pushButtonHide->text(), QStringLiteral("Dashboard machine >>"));
        QCOMPARE(form.labelTime->font().family(), QStringLiteral("Arial"));
        QCOMPARE(form.labelTime->font().pointSize(), 20);
        QVERIFY(form.labelTime->font().bold());

        // The position in this list is the page index that other tests use as a bare number: 4 is
        // page_dashboard, 7 is page_file and 8 is page_temp. Inserting or moving a page in the
        // form shifts those numbers.
        const QStringList pages{"page_main", "page_settings", "page_file_main", "page_jog", "page_dashboard",
                                "page_led",  "page_preheat",  "page_file",      "page_temp"};
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(form.stackedWidget->widget(i)->objectName(), pages.at(i));
        QStringList buttons{"pushButtonHide",      "pushButtonBlinkLed",   "pushButtonPreHeat", "pushButtonParameter",
                            "pushButtonWifi",      "pushButtonSD",         "pushButtonPrint",   "pushButtonPause",
                            "pushButtonStop",      "pushButtonDefaultLed", "pushButtonSaveLed", "pushButtonLeft",
                            "pushButtonRight",     "pushButtonABS",        "pushButtonPLA",     "pushButtonOpenFile",
                            "pushButtonRemoveFile"};
        // The first button of the series has no suffix, so 1 gives pushButtonHome and 7 gives
        // pushButtonHome_7. The settings buttons below follow the same pattern up to 6.
        for (int i = 1; i <= 7; ++i)
            buttons << (i == 1 ? QStringLiteral("pushButtonHome") : QStringLiteral("pushButtonHome_%1").arg(i));
        for (int i = 1; i <= 6; ++i)
            buttons << (i == 1 ? QStringLiteral("pushButtonSetting") : QStringLiteral("pushButtonSetting_%1").arg(i));
        // qAsConst keeps the range loop from detaching the list, which would copy it. The loops
        // over the blocked buttons further down do the same.
        for (const QString& name : qAsConst(buttons))
            QVERIFY2(widget.findChild<QPushButton*>(name), qPrintable(name));
        for (const char* name :
             {"labelTimeLegend", "labelProgName", "label_2", "labelTime", "labelTextMessage", "label", "label_5"})
            QVERIFY2(widget.findChild<QLabel*>(name), name);
        QVERIFY(widget.findChild<QStackedWidget*>("stackedWidget"));
        QVERIFY(widget.findChild<QScrollArea*>("scrollArea"));
        QVERIFY(widget.findChild<QLineEdit*>("lineEditGCode"));
        QVERIFY(widget.findChild<QFrame*>("line"));
        QVERIFY(widget.findChild<QFrame*>("line_5"));
        for (const QString name : {"pushButtonPrint", "pushButtonPause", "pushButtonStop"}) {
            auto* b = widget.findChild<QPushButton*>(name);
            QVERIFY(b->isCheckable());
            QCOMPARE(b->minimumSize(), QSize(24, 24));
            QCOMPARE(b->maximumSize(), QSize(24, 24));
        }

        // Every picture the style sheets name loads.
        const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
        // Counted because the loop below also succeeds when it finds nothing. The minimum checked
        // after it makes sure that pictures were really tested.
        int pictures = 0;
        for (QWidget* child : widget.findChildren<QWidget*>()) {
            auto it = url.globalMatch(child->styleSheet());
            while (it.hasNext()) {
                // Group 1 is the text between the parentheses, taken literally, so a quoted path
                // would keep its quotes and fail to load.
                const QString path = it.next().captured(1);
                QVERIFY2(!QImage(path).isNull(), qPrintable(child->objectName() + ": " + path));
                ++pictures;
            }
        }
        QVERIFY(pictures >= 30);

        // A retranslation restores the form's texts.
        form.labelTime->setText("12:00:00");
        form.labelTimeLegend->setText("x");
        form.labelProgName->setText("CUBE");
        form.labelTextMessage->setText("Printing");
        form.retranslateUi(&widget);
        QCOMPARE(form.labelTime->text(), QStringLiteral("00:00:00"));
        QCOMPARE(form.labelTimeLegend->text(), QStringLiteral("TIME REMAINS"));
        QVERIFY(form.labelProgName->text().isEmpty());
        QVERIFY(form.labelTextMessage->text().isEmpty());
        // The label may hold rich text, so a QTextDocument reduces it to the words a user sees
        // before the comparison.
        QTextDocument heading;
        heading.setHtml(form.label_5->text());
        QCOMPARE(heading.toPlainText(), QStringLiteral("G-code"));
    }

    void construction()
    {
        QCOMPARE(ui->stackedWidget->currentIndex(), 0);
        // A new panel stays silent. Polling begins with setConnection(true), or with the dashboard
        // page as dashboardPagePollsSoon() shows.
        QVERIFY(!panel().isPolling());
        // Of the eight sectors, 2 to 6 start enabled and 0, 1 and 7 start disabled.
        for (int sector = 0; sector < 8; ++sector)
            QCOMPARE(panel().roundButtons()->isButtonEnabled(sector), sector >= 2 && sector <= 6);
        QVERIFY(ui->pushButtonPLA->isChecked());
        QVERIFY(!ui->pushButtonABS->isChecked());
        QVERIFY(ui->pushButtonLeft->isChecked());
        QVERIFY(!ui->pushButtonRight->isChecked());
        // isHidden() reads the widget's own flag. isVisible() would also be false whenever a
        // parent is not shown or another page is in front, and so could not tell the two extruders
        // apart.
        QVERIFY(temperature(1)->isHidden());
        QVERIFY(preheat(1)->isHidden());
        QVERIFY(!temperature(0)->isHidden());
        QVERIFY(!ui->pushButtonParameter->isEnabled());
        QCOMPARE(panel().roundButtons()->size(), QSize(408, 408));
        QCOMPARE(temperature(2)->size(), QSize(206, 130));
        QCOMPARE(jog(0)->size(), QSize(196, 144));
        QCOMPARE(panels<CBlinkLedControl>().first()->size(), QSize(280, 280));
        QCOMPARE(panels<CFtpControl>().first()->parentWidget(), ui->page_file);
    }

    void titles_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("page");
        // Emits the signal directly, which reaches the panel even for a sector that is disabled.
        // Sectors 0, 1 and 7 start disabled and still have rows here.
        const auto sector = [](int i) { return Action([i](CControlForm& p) { emit p.roundButtons()->clicked(i); }); };
        // click() does nothing on a disabled button, so this suits buttons that are live on a new
        // panel. The captured pointer stays valid because the names are string literals.
        const auto button = [](const char* name) {
            return Action([name](CControlForm& p) { p.findChild<QPushButton*>(name)->click(); });
        };
        QTest::newRow("home") << button("pushButtonHome_4") << "CONTROL" << 0;
        QTest::newRow("settings") << button("pushButtonSetting_2") << "SETTINGS" << 1;
        QTest::newRow("file home") << button("pushButtonHome_7") << "CONTROL" << 0;
        QTest::newRow("file settings") << button("pushButtonSetting_6") << "SETTINGS" << 1;
        QTest::newRow("sector 0") << sector(0) << "" << 8;
        QTest::newRow("sector 1") << sector(1) << "" << 8;
        QTest::newRow("sector 2") << sector(2) << "DASHBOARD" << 4;
        QTest::newRow("sector 3") << sector(3) << "SETTINGS" << 1;
        QTest::newRow("sector 4") << sector(4) << "SELECT FILE" << 2;
        QTest::newRow("sector 5") << sector(5) << "JOG MODE" << 3;
        QTest::newRow("sector 7") << sector(7) << makerWebShopHost() << 8;
        QTest::newRow("led") << button("pushButtonBlinkLed") << "BLINCK LED" << 5;
        // PRE-HEAT is live for a printer that is ready.
        QTest::newRow("pre-heat") << Action([](CControlForm& p) {
            p.responseState(DashboardState::PrinterReady);
            p.findChild<QPushButton*>("pushButtonPreHeat")->click();
        }) << "PRE-HEAT" << 6;
        // The Parameter button is disabled, as construction() checks, so a click would have no
        // effect and the slot is called directly.
        QTest::newRow("parameter") << Action([](CControlForm& p) { p.onParameterButtonClicked(); }) << "PARAMETERS"
                                   << 8;
        QTest::newRow("wifi") << button("pushButtonWifi") << "SELECT FILE" << 7;
        QTest::newRow("sd") << button("pushButtonSD") << "SELECT FILE" << 7;
        QTest::newRow("file selected") << Action([](CControlForm& p) { p.responseSelectFile(true); }) << "DASHBOARD"
                                       << 4;
    }
    void titles()
    {
        QFETCH(Action, action);
        QFETCH(QString, title);
        QFETCH(int, page);
        // Starts on a page that no row but "sector 5" expects, so for the others the final page
        // check proves that the action changed the page.
        ui->stackedWidget->setCurrentIndex(3);
        QSignalSpy titles(&panel(), &CControlForm::SetTitle);
        action(panel());
        // Exactly one title per action: a second one would show up here even if its text were the
        // same. For "pre-heat" this also means that applying the state sets no title.
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.first().first().toString().toUtf8(), title.toUtf8());
        QCOMPARE(ui->stackedWidget->currentIndex(), page);
    }

    // Which request a regular poll sends depends on the page in front: the dashboard and pre-heat
    // pages have their own, and the other three listed here ask for the state.
    void pollByPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("request");
        QTest::newRow("main") << 0 << "GetState";
        QTest::newRow("jog") << 3 << "GetState";
        QTest::newRow("dashboard") << 4 << "GetDashboardState";
        QTest::newRow("pre-heat") << 6 << "GetTemperature";
        QTest::newRow("file") << 7 << "GetState";
    }
    void pollByPage()
    {
        QFETCH(int, page);
        QFETCH(QString, request);
        PanelSpies spies(panel());
        panel().setConnection(true);
        QVERIFY(panel().isPolling());
        QCOMPARE(ui->stackedWidget->currentIndex(), 0);
        // No events are processed between connecting and this change, so the first poll already
        // finds the new page. A wait before this line could let a GetState from page 0 slip into
        // the list.
        ui->stackedWidget->setCurrentIndex(page);
        QVERIFY(spies[request].wait(kEventWaitMs));
        QCOMPARE(spies.emitted(), QStringList{request});
        // Losing the connection stops the polling and also returns to page 0 from whichever page
        // was open.
        panel().setConnection(false);
        QVERIFY(!panel().isPolling());
        QCOMPARE(ui->stackedWidget->currentIndex(), 0);
    }

    // Opening the dashboard page polls at once, connected or not, and the rhythm resumes.
    void dashboardPagePollsSoon()
    {
        // With a regular poll further off than any wait, the first poll is the page's own.
        CControlForm::Timing timing = shortTiming();
        // Ten times the longest wait, so a request seen within one wait cannot come from the
        // regular timer.
        timing.pollMs = 10 * kEventWaitMs;
        panel().setTiming(timing);
        PanelSpies spies(panel());
        emit panel().roundButtons()->clicked(2);
        // Opening the page does not poll inside the click: the panel is not polling yet, and the
        // request arrives once events are processed. After it, polling is running although no
        // connection was set.
        QVERIFY(!panel().isPolling());
        QVERIFY(spies["GetDashboardState"].wait(kEventWaitMs));
        QVERIFY(panel().isPolling());

        // The regular poll follows a whole interval after the page's.
        panel().setTiming(shortTiming());
        // Leaves the dashboard, so that the next click on sector 2 opens it anew with the short
        // timing in force.
        emit panel().roundButtons()->clicked(0);
        QElapsedTimer clock;
        clock.start();
        // The clock starts before this click. The first wait below takes the page's own poll and
        // the second the regular one, so a regular poll that came too soon would end the second
        // wait early and fail the lower bound.
        emit panel().roundButtons()->clicked(2);
        QVERIFY(spies["GetDashboardState"].wait(kEventWaitMs));
        QVERIFY(spies["GetDashboardState"].wait(kEventWaitMs));
        // A coarse timer may fire up to 5% early.
        QVERIFY(clock.elapsed() >= shortTiming().pollMs * 95 / 100);
    }

    // Three ways to end the wait: a successful reply, a failed reply to the other jog request, and
    // a time-out. Failure has to release the panel just as success does.
    void jogBlocksUntilReply_data()
    {
        QTest::addColumn<Action>("release");
        QTest::newRow("reply") << Action([](CControlForm& p) { p.responseMoveAxis(true, 0, 0, 0); });
        QTest::newRow("home reply") << Action([](CControlForm& p) { p.responseMoveAxisToHome(false); });
        QTest::newRow("time-out") << Action([](CControlForm& p) { p.responseWaitTimeout(); });
    }
    void jogBlocksUntilReply()
    {
        QFETCH(Action, release);
        PanelSpies spies(panel());
        startJog();
        QCOMPARE(spies["MoveAxis"].size(), 1);
        // One jog step moves a single axis: here the second of the three distances is -10 and the
        // other two are 0.
        QCOMPARE(spies["MoveAxis"].first(), (QList<QVariant>{1, 0, 0.0f, -10.0f, 0.0f}));
        QVERIFY(!ui->pushButtonHome_3->isEnabled());
        QVERIFY(!ui->pushButtonSetting_2->isEnabled());
        QVERIFY(!ui->lineEditGCode->isEnabled());
        QVERIFY(panel().isWaitingReply());
        release(panel());
        QVERIFY(ui->pushButtonHome_3->isEnabled());
        QVERIFY(ui->pushButtonSetting_2->isEnabled());
        QVERIFY(ui->lineEditGCode->isEnabled());
        QVERIFY(!panel().isWaitingReply());

        // Sent after the release to show that the panel takes requests again. SecondExtruder and
        // JogAxisZ arrive in the signal as 1 and 4.
        emit jog(2)->getMovementToHome(SecondExtruder, JogAxisZ);
        QCOMPARE(spies["MoveAxisToHome"].first(), (QList<QVariant>{1, 4}));
    }

    // Each group blocks its own page's navigation; the LED and pre-heat buttons are
    // only ever re-enabled by their group.
    void blockingGroups_data()
    {
        QTest::addColumn<Action>("request");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<Action>("reply");
        // The first two names must be the page's Home and Setting buttons, because
        // blockingGroups() checks just those two for release. Further names are checked as blocked
        // but not after the reply.
        QTest::addColumn<QStringList>("blocked");
        using A = Action;
        QTest::newRow("led colour") << A([](CControlForm& p) {
            emit p.findChild<CBlinkLedControl*>()->getBlinkLed(1, 2, 3);
        }) << "SetBlinkLed" << A([](CControlForm& p) { p.responseSetBlinkLed(true); })
                                    << QStringList{"pushButtonHome_5", "pushButtonSetting_4"};
        QTest::newRow("led save") << A([](CControlForm& p) { p.findChild<QPushButton*>("pushButtonSaveLed")->click(); })
                                  << "SaveBlinkLed" << A([](CControlForm& p) { p.responseSaveBlinkLed(false); })
                                  << QStringList{"pushButtonHome_5", "pushButtonSetting_4"};
        QTest::newRow("led default") << A([](CControlForm& p) {
            p.findChild<QPushButton*>("pushButtonDefaultLed")->click();
        }) << "SetBlinkLed" << A([](CControlForm& p) { p.responseSetBlinkLed(true); })
                                     << QStringList{"pushButtonHome_5", "pushButtonSetting_4"};
        QTest::newRow("speed") << A([](CControlForm& p) { emit p.findChild<CSpeedControl*>()->getSpeedAdvance(120); })
                               << "SetSpeed" << A([](CControlForm& p) { p.responseSetSpeed(false, 0); })
                               << QStringList{"pushButtonHome_4", "pushButtonSetting_3"};
        QTest::newRow("fan") << A([](CControlForm& p) { emit p.findChild<CSpeedControl*>()->getFanSpeed(50); })
                             << "SetFanSpeed" << A([](CControlForm& p) { p.responseSetFanSpeed(true); })
                             << QStringList{"pushButtonHome_4", "pushButtonSetting_3"};
        QTest::newRow("temperature") << A([](CControlForm& p) {
            emit p.findChildren<CTemperatureControl*>().at(2)->ChangeTempWhilePrinting(2, 70);
        }) << "ChangeTemperature" << A([](CControlForm& p) { p.responseChangeTemperature(true); })
                                     << QStringList{"pushButtonHome_4", "pushButtonSetting_3"};
        // This request also blocks Print, Pause and Stop. Whether they come back is up to the
        // printer state, which this test never sets, so they stand after the two navigation
        // buttons.
        QTest::newRow("print") << A([](CControlForm& p) { p.onStartPrint(); }) << "StartPrinting"
                               << A([](CControlForm& p) { p.responseStartPrinting(true); })
                               << QStringList{"pushButtonHome_4", "pushButtonSetting_3", "pushButtonPrint",
                                              "pushButtonPause", "pushButtonStop"};
        QTest::newRow("preheat target") << A([](CControlForm& p) {
            emit p.findChildren<CPreheatControl*>().at(1)->PreheatTemperature(215);
        }) << "SetPreheatNozzleTemp" << A([](CControlForm& p) { p.responseSetPreheatNozzleTemp(true, 1, 1, 1, 1); })
                                        << QStringList{"pushButtonHome_6", "pushButtonSetting_5"};
        QTest::newRow("heating") << A([](CControlForm& p) {
            emit p.findChildren<CPreheatControl*>().at(2)->Heating(true);
        }) << "PreheatNozzle" << A([](CControlForm& p) { p.responsePreheatNozzle(false); })
                                 << QStringList{"pushButtonHome_6", "pushButtonSetting_5"};
    }
    void blockingGroups()
    {
        QFETCH(Action, request);
        QFETCH(QString, signal);
        QFETCH(Action, reply);
        QFETCH(QStringList, blocked);
        PanelSpies spies(panel());
        request(panel());
        // One request has to emit its own signal and nothing else, so a group that also triggered
        // another's request would fail here.
        QCOMPARE(spies.emitted(), QStringList{signal});
        for (const QString& name : qAsConst(blocked))
            QVERIFY2(!panel().findChild<QPushButton*>(name)->isEnabled(), qPrintable(name));
        QVERIFY(!ui->lineEditGCode->isEnabled());
        // An accepted request leaves these six enabled. They are disabled when a click on one of
        // them is refused, which refusals() covers.
        for (const char* name : {"pushButtonDefaultLed", "pushButtonSaveLed", "pushButtonABS", "pushButtonPLA",
                                 "pushButtonLeft", "pushButtonRight"})
            QVERIFY2(panel().findChild<QPushButton*>(name)->isEnabled(), name);
        reply(panel());
        for (const QString& name : qAsConst(blocked).mid(0, 2))
            QVERIFY2(panel().findChild<QPushButton*>(name)->isEnabled(), qPrintable(name));
        QVERIFY(ui->lineEditGCode->isEnabled());
        QVERIFY(!panel().isWaitingReply());
    }

    // Checks the arguments that reach the signals. Each request is answered before the next, since
    // an unanswered one would make the panel refuse what follows.
    void requestValues()
    {
        PanelSpies spies(panel());
        emit preheat(0)->PreheatTemperature(205);
        // The answer to the heating request also ends the wait for a new target: the two requests
        // belong to one group.
        panel().responsePreheatNozzle(true);
        emit preheat(2)->PreheatTemperature(65);
        panel().responsePreheatNozzle(true);
        // The second argument of SetPreheatNozzleTemp follows the material selected at that
        // moment. PLA is checked at the start, so 65 goes out with 1, and after this click 95 goes
        // out with 0.
        ui->pushButtonABS->click();
        emit preheat(2)->PreheatTemperature(95);
        QCOMPARE(spies["SetPreheatNozzleTemp"].at(0), (QList<QVariant>{0, 1, 205.0f}));
        QCOMPARE(spies["SetPreheatNozzleTemp"].at(1), (QList<QVariant>{2, 1, 65.0f}));
        QCOMPARE(spies["SetPreheatNozzleTemp"].at(2), (QList<QVariant>{2, 0, 95.0f}));
        panel().responsePreheatNozzle(true);
        emit preheat(1)->Heating(true);
        QCOMPARE(spies["PreheatNozzle"].first(), (QList<QVariant>{1, true}));
        panel().responsePreheatNozzle(true);
        emit temperature(1)->ChangeTempWhilePrinting(1, 230);
        QCOMPARE(spies["ChangeTemperature"].first(), (QList<QVariant>{1, 230.0f}));
        panel().responseChangeTemperature(true);
        // Default sends full white, 255 for each colour, with the leading flag true.
        ui->pushButtonDefaultLed->click();
        QCOMPARE(spies["SetBlinkLed"].first(), (QList<QVariant>{true, 255, 255, 255}));
        panel().responseSetBlinkLed(true);
        ui->lineEditGCode->setText("M105");
        QTest::keyClick(ui->lineEditGCode, Qt::Key_Return);
        QCOMPARE(spies["ExecuteGCode"].first(), QList<QVariant>{"M105"});
        // The command stays in the field after Return. The reply's text then replaces it, even
        // when the reply reports failure.
        QCOMPARE(ui->lineEditGCode->text(), QStringLiteral("M105"));
        panel().responseExecuteGCode(false, "ok T:25");
        QCOMPARE(ui->lineEditGCode->text(), QStringLiteral("ok T:25"));
    }

    // While another request is in flight the print, LED and pre-heat controls refuse.
    void refusals_data()
    {
        // Both states offer Pause and Stop but differ in whether Pause is checked: state 7 has it
        // checked and state 6 does not, so a refusal has to restore either position.
        QTest::addColumn<int>("state");
        QTest::newRow("state 7") << 7;
        QTest::newRow("state 6") << 6;
    }
    void refusals()
    {
        QFETCH(int, state);
        panel().responseSelectedFileName("cube.gcode");
        panel().responseState(state);
        // Leaves a jog request unanswered for the whole test. The spies are created after it, so
        // its MoveAxis is not counted and the list must still be empty at the end.
        startJog();
        PanelSpies spies(panel());
        // A click toggles a checkable button before its handler runs, so the refusal has to put
        // the check back: on in state 7, off in state 6.
        ui->pushButtonPause->click();
        QCOMPARE(ui->pushButtonPause->isChecked(), state == 7);
        ui->pushButtonStop->click();
        QVERIFY(!ui->pushButtonStop->isChecked());
        // Print is disabled in both states, so a click would not reach the handler and the slot is
        // called directly.
        panel().onStartPrint();
        QVERIFY(!ui->pushButtonPrint->isChecked());
        // A refused LED button disables its partner and stays enabled itself: Save turns off
        // Default here, and Default turns off Save below.
        ui->pushButtonSaveLed->click();
        QVERIFY(!ui->pushButtonDefaultLed->isEnabled());
        QVERIFY(ui->pushButtonSaveLed->isEnabled());
        ui->pushButtonSaveLed->click();
        // The Default button is disabled by now, so its slot is called in place of a click.
        panel().onDefaultLed();
        QVERIFY(!ui->pushButtonSaveLed->isEnabled());

        // PLA is selected, so this click asks for a change. The refusal undoes the check on ABS
        // and disables both material buttons, which is why the PLA slot is then called directly.
        // The extruder buttons below behave the same way.
        ui->pushButtonABS->click();
        QVERIFY(!ui->pushButtonABS->isChecked());
        QVERIFY(!ui->pushButtonABS->isEnabled() && !ui->pushButtonPLA->isEnabled());
        panel().onPlaButtonClicked();
        QVERIFY(ui->pushButtonPLA->isChecked());
        ui->pushButtonRight->click();
        QVERIFY(!ui->pushButtonRight->isChecked());
        QVERIFY(!ui->pushButtonLeft->isEnabled() && !ui->pushButtonRight->isEnabled());
        panel().onLeftButtonClicked();
        QVERIFY(ui->pushButtonLeft->isChecked());
        QVERIFY(!preheat(0)->isHidden());
        // With nothing in flight, picking extruder 0 brings up the other one, as
        // preheatSelections() shows. Here control 0 has to stay in front.
        panel().onChangeExtruder(0);
        QVERIFY(!temperature(0)->isHidden());
        QVERIFY(temperature(1)->isHidden());
        QVERIFY(spies.emitted().isEmpty());

        // The pre-heat group's reply enables its tab buttons again.
        panel().responsePreheatNozzle(true);
        for (QPushButton* b : {ui->pushButtonABS, ui->pushButtonPLA, ui->pushButtonLeft, ui->pushButtonRight})
            QVERIFY(b->isEnabled());
    }

    void preheatSelections()
    {
        // The last two numbers are limits for the third pre-heat dial, 105 for ABS and 55 for PLA.
        // With PLA selected the dial's maximum is 55, and selecting ABS raises it to 105 without a
        // new reply.
        panel().responseGetPreheatNozzleTemp(true, 210, 220, 105, 55);
        QCOMPARE(preheat(2)->dial()->maximum(), 55);
        ui->pushButtonABS->click();
        QVERIFY(ui->pushButtonABS->isChecked() && !ui->pushButtonPLA->isChecked());
        QCOMPARE(preheat(2)->dial()->maximum(), 105);
        // Clicking the material already selected must not clear it, although a checkable button
        // would toggle off by itself.
        ui->pushButtonABS->click();
        QVERIFY(ui->pushButtonABS->isChecked());
        ui->pushButtonRight->click();
        QVERIFY(preheat(0)->isHidden() && !preheat(1)->isHidden());
        QVERIFY(!ui->pushButtonLeft->isChecked());
        ui->pushButtonLeft->click();
        QVERIFY(!preheat(0)->isHidden() && preheat(1)->isHidden());
        // Clicking one extruder's temperature control swaps it for the other's: 0 gives way to 1,
        // and 1 to 0. Exactly one of them is shown at a time.
        emit temperature(0)->clicked(0);
        QVERIFY(temperature(0)->isHidden() && !temperature(1)->isHidden());
        emit temperature(1)->clicked(1);
        QVERIFY(!temperature(0)->isHidden() && temperature(1)->isHidden());
    }

    void machineType()
    {
        // With these arguments the choices between extruders and materials and the third dial on
        // both pages go away, and the remaining extruder loses "left" from its title.
        panel().machineTypeChanged(1, false);
        // The element type is spelled out because the list mixes buttons and dial controls, which
        // share no type the compiler could deduce.
        for (QWidget* w : QList<QWidget*>{ui->pushButtonLeft, ui->pushButtonRight, ui->pushButtonABS, ui->pushButtonPLA,
                                          preheat(2), temperature(2)})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(preheat(0)->dial()->title(), QStringLiteral("Extruder"));
        QCOMPARE(temperature(0)->dial()->title(), QStringLiteral("Extruder"));
        QVERIFY(!temperature(0)->isHidden());

        // Applied to the same panel, so it also checks that everything the first call hid or
        // renamed is restored.
        panel().machineTypeChanged(2, true);
        for (QWidget* w : QList<QWidget*>{ui->pushButtonLeft, ui->pushButtonRight, ui->pushButtonABS, ui->pushButtonPLA,
                                          preheat(2), temperature(2)})
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(preheat(0)->dial()->title(), QStringLiteral("Extruder left"));
        QCOMPARE(temperature(0)->dial()->title(), QStringLiteral("Extruder left"));
        QCOMPARE(temperature(1)->dial()->title(), QStringLiteral("Extruder right"));
    }

    void camera()
    {
        PanelSpies spies(panel());
        // Sector 6 is not checked yet, so neither call may emit anything. At the end, with the
        // sector checked, the same two calls each send their signal.
        panel().showCameraForm();
        panel().hideCameraForm();
        QVERIFY(spies.emitted().isEmpty());
        // Emitting clicked() does not toggle the sector, so the test sets the check first. The
        // panel reads it to choose between showing and hiding.
        panel().roundButtons()->setChecked(6, true);
        emit panel().roundButtons()->clicked(6);
        QCOMPARE(spies.emitted(), QStringList{"ShowCameraForm"});
        panel().roundButtons()->setChecked(6, false);
        emit panel().roundButtons()->clicked(6);
        QCOMPARE(spies["HideCameraForm"].size(), 1);
        // The camera sector opens no page, so unlike the other sectors it must not change the
        // title.
        QCOMPARE(spies["SetTitle"].size(), 0);
        panel().roundButtons()->setChecked(6, true);
        panel().showCameraForm();
        panel().hideCameraForm();
        // The totals include the clicks: one show and one hide from sector 6, then one of each
        // from the direct calls.
        QCOMPARE(spies["ShowCameraForm"].size(), 2);
        QCOMPARE(spies["HideCameraForm"].size(), 2);
    }

    // The form applies a state's row to the dashboard page and the menu; a failed
    // poll's negative code keeps what is shown.
    void statesApplied_data()
    {
        // A null program means that no file name was reported at all. An empty name still counts
        // as a report and is what enables Print in the second row of state 5.
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("code");
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<bool>("temperatureButtons");
        QTest::addColumn<bool>("preheat");
        QTest::addColumn<bool>("speed");
        const Buttons off{false, false, false, false, false, false};
        // The buttons of state 7, which the "unchanged" rows keep.
        const Buttons paused{false, true, true, true, true, false};
        QTest::newRow("5 before a file") << QString() << 5 << off << false << true << true;
        QTest::newRow("5 after an empty name")
            << "" << 5 << Buttons{true, false, false, false, false, false} << false << true << true;
        // State 6 is the one row that limits the menu: statesApplied() then expects sectors 4 and
        // 5 to be disabled as well.
        QTest::newRow("6") << "cube.gcode" << 6 << Buttons{false, true, true, false, true, false} << true << false
                           << true;
        QTest::newRow("0") << "cube.gcode" << 0 << off << false << false << false;
        // This code leaves the three buttons as state 7 set them but still applies the rest of its
        // row: the temperature buttons disappear and pre-heat becomes available.
        QTest::newRow("12 without a program") << QString() << 12 << paused << false << true << true;
        QTest::newRow("negative") << "cube.gcode" << -1 << paused << true << false << true;
    }
    void statesApplied()
    {
        QFETCH(QString, program);
        QFETCH(int, code);
        QFETCH(Buttons, buttons);
        QFETCH(bool, temperatureButtons);
        QFETCH(bool, preheat);
        QFETCH(bool, speed);
        // Puts a known state in place first, so that rows which keep the buttons have something
        // other than a new panel's defaults to keep.
        panel().responseState(7);
        if (!program.isNull())
            panel().responseSelectedFileName(program);
        panel().responseState(code);
        QCOMPARE(printButtons(), buttons);
        QCOMPARE(temperatureButtonsShown(), temperatureButtons);
        QCOMPARE(ui->pushButtonPreHeat->isEnabled(), preheat);
        QCOMPARE(speedButtonsEnabled(), speed);
        // A negative code is not stored either: after -1 the panel still reports 7.
        QCOMPARE(panel().state(), code < 0 ? 7 : code);
        // Sectors 2 to 6 are expected to be enabled in every row, less 4 and 5 when the code is 6,
        // which leaves 2, 3 and 6. Sectors 0, 1 and 7 stay disabled.
        for (int sector = 0; sector < 8; ++sector)
            QCOMPARE(panel().roundButtons()->isButtonEnabled(sector),
                     sector == 3 || (sector >= 2 && sector <= 6 && !(code == 6 && (sector == 4 || sector == 5))));
    }

    // The browser's selection becomes a file request only under the two storage roots.
    void fileSelection_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("row");
        // 0 stands for the /gcode root and 1 for /sd. A value of -1 marks rows where no request
        // may go out, and their name is then not compared.
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("name");
        QTest::newRow("gcode") << "/gcode"
                               << "cube.gcode" << 0 << "cube.gcode";
        // The file lies in part1 below the root. The row shows just the file name, but the request
        // has to carry the path relative to /sd.
        QTest::newRow("sd") << "/sd"
                            << "cube.gcode" << 1 << "part1/cube.gcode";
        QTest::newRow("usb") << "/usb"
                             << "x.gcode" << -1 << "";
        QTest::newRow("folder") << "/gcode"
                                << "parts" << -1 << "";
    }
    void fileSelection()
    {
        QFETCH(QString, root);
        QFETCH(QString, row);
        QFETCH(int, location);
        QFETCH(QString, name);
        // A port of 0 means the server is not running yet, so startFtp() runs for the first row
        // and is skipped afterwards. If it fails, the server's error text is shown.
        QVERIFY2(m_ftp.port() || startFtp(), qPrintable(m_ftp.errorText()));
        panel().setFtpParameters("127.0.0.1", PyFtpServer::password(), m_ftp.port());
        // The root is set before the connection starts, so that the first listing is already the
        // one the row needs.
        panel().ftpControl()->setRootPath(root);
        panel().ftpControl()->startFtpConnection();
        auto* list = panel().ftpControl()->findChild<QTreeWidget*>();
        // Looks the row up afresh on each call, since the list fills while events are processed
        // and an item pointer kept from before might no longer be valid. Without
        // Qt::MatchRecursive, findItems searches top-level items only.
        const auto rowItem = [&]() -> QTreeWidgetItem* {
            const auto found = list->findItems(row, Qt::MatchExactly);
            return found.isEmpty() ? nullptr : found.first();
        };
        // Retries while processing events until the listing has arrived; a single check here would
        // run before the server could answer.
        QTRY_VERIFY_WITH_TIMEOUT(rowItem(), kEventWaitMs);
        list->setCurrentItem(rowItem());
        // Created after the connection and the selection, so the list holds only what
        // onFileSelect() emits.
        PanelSpies spies(panel());
        panel().onFileSelect();
        if (location < 0) {
            QVERIFY(spies.emitted().isEmpty());
        } else {
            QCOMPARE(spies.emitted(), QStringList{"SelectFile"});
            QCOMPARE(spies["SelectFile"].first(), (QList<QVariant>{location, name}));
        }
        panel().ftpControl()->stopFtpConnection();
    }

    void fileButtons()
    {
        panel().enableFileSelectButtons(true);
        QVERIFY(ui->pushButtonOpenFile->isEnabled() && ui->pushButtonRemoveFile->isEnabled());
        panel().connectingToFtp(true);
        QVERIFY(!ui->pushButtonOpenFile->isEnabled());
        QVERIFY(!ui->pushButtonHome_7->isEnabled() && !ui->pushButtonSetting_6->isEnabled());
        panel().enableFileSelectButtons(true);
        // The end of the connection attempt frees the navigation but leaves Open disabled, even
        // though enabling was requested just before. The file buttons need a new
        // enableFileSelectButtons(true).
        panel().connectingToFtp(false);
        QVERIFY(!ui->pushButtonOpenFile->isEnabled());
        QVERIFY(ui->pushButtonHome_7->isEnabled() && ui->pushButtonSetting_6->isEnabled());
        // A failed selection stays on the current page, whereas a successful one moves to the
        // dashboard, as titles_data() lists.
        panel().responseSelectFile(false);
        QCOMPARE(ui->stackedWidget->currentIndex(), 0);
    }

    // The file buttons follow the browser, not a request: a picked file, after which the
    // browser disables them, leaves the print controls free to send.
    void fileButtonsDoNotHoldPrint()
    {
        // Print needs both a reported file name and state 5. Without the name it stays disabled in
        // this state, and the click below would do nothing.
        panel().responseSelectedFileName("cube.gcode");
        panel().responseState(5);
        PanelSpies spies(panel());
        panel().connectingToFtp(true);
        panel().enableFileSelectButtons(false);
        QVERIFY(!panel().isWaitingReply());
        ui->pushButtonPrint->click();
        QCOMPARE(spies.emitted(), QStringList{"StartPrinting"});
        QVERIFY(panel().isWaitingReply());
        // The reverse direction: the browser enabling its buttons must not end the wait for the
        // print reply.
        panel().enableFileSelectButtons(true);
        QVERIFY(panel().isWaitingReply());
    }

    void hideButton()
    {
        QSignalSpy hide(&panel(), &CControlForm::HideMe);
        ui->pushButtonHide->click();
        QCOMPARE(hide.size(), 1);
        // Equal lower and upper limits fix the button's height at 27.
        panel().setHideButtonHeight(27, 27);
        QCOMPARE(ui->pushButtonHide->minimumHeight(), 27);
        QCOMPARE(ui->pushButtonHide->maximumHeight(), 27);
    }
};

// Supplies main() with an application object and runs the private slots as tests. The .moc include
// after it is needed because a class with Q_OBJECT is defined in this source file, and it must
// follow the class definition.
QTEST_MAIN(tst_controlform)
#include "tst_controlform.moc"
