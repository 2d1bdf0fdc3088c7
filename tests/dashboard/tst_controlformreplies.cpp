/*
 * Plays the printer's side of the conversation: the tests call the panel's response methods
 * directly, then check its labels, buttons and dials and the requests it emits. A fresh panel is
 * built before every test function and data row and dropped afterwards, so retry counts, stored
 * targets and waiting flags do not carry over. PanelSpies collects the emitted requests by signal
 * name, which lets a test prove silence as well as a request. Delays are measured against
 * shortTiming(), so checks on elapsed time hold only while the event loop is free to run.
 */
#include "controlFormPanel.h"
#include "dashboard/CBlinkLedControl.h"
#include "dashboard/CPreheatBar.h"
#include "dashboard/CTemperatureBar.h"
#include "eventWait.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextDocument>
#include <QtTest>

using namespace ControlFormTest;

// The form's answers to the printer's replies: read-backs, texts, releases and retries.
class tst_controlformreplies : public QObject, PanelFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { DialTest::initResources(); }
    void init() { makePanel(); }
    // Runs even when a check has ended the test early, so a failed row cannot hand its panel to
    // the next one.
    void cleanup() { m_panel.reset(); }

    void ledReadBack_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<bool>("readBack");
        QTest::newRow("black") << 0 << false;
        QTest::newRow("red") << 255 << true;
    }
    // Sends a colour through the LED control, answers with false, and checks whether the form then
    // asks for the real colour. The red row expects GetBlinkLed after the delay; the black row
    // expects no read-back at all.
    void ledReadBack()
    {
        QFETCH(int, red);
        QFETCH(bool, readBack);
        PanelSpies spies(panel());
        emit panels<CBlinkLedControl>().first()->getBlinkLed(uchar(red), 0, 0);
        QCOMPARE(spies["SetBlinkLed"].first(), (QList<QVariant>{false, red, 0, 0}));
        QElapsedTimer clock;
        clock.start();
        panel().responseSetBlinkLed(false);
        if (readBack) {
            QVERIFY(spies["GetBlinkLed"].wait(1000));
            // The millisecond of slack covers elapsed() counting whole milliseconds. A read-back
            // sent straight from the reply would fail here.
            QVERIFY(clock.elapsed() >= shortTiming().ledReadBackMs - 1);
        } else {
            // Silence cannot be waited for as a signal, so the black row sits through ten
            // read-back delays before it checks that nothing was asked.
            QTest::qWait(10 * shortTiming().ledReadBackMs);
            QVERIFY(spies["GetBlinkLed"].isEmpty());
        }
        // This answer must leave the control enabled in both rows, also after black, where no
        // read-back was requested.
        panel().responseGetBlinkLed(true, 0, 0, 255);
        QVERIFY(panels<CBlinkLedControl>().first()->isEnabled());
    }

    // Hours run on past a day instead of wrapping: 90061 s is 25 * 3600 + 61, shown as 25:01:01,
    // and ten days plus 59 s gives 240:00:59. Negative time is held at zero.
    void remainingTime_data()
    {
        QTest::addColumn<qlonglong>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("hour") << 3661LL << "01:01:01";
        QTest::newRow("day") << 90061LL << "25:01:01";
        QTest::newRow("zero") << 0LL << "00:00:00";
        QTest::newRow("past its end") << -5LL << "00:00:00";
        QTest::newRow("large") << 10LL * 86400 + 59 << "240:00:59";
    }
    void remainingTime()
    {
        QFETCH(qlonglong, seconds);
        QFETCH(QString, text);
        panel().responseDashboardState(true, false, 0, 0, seconds, 0, 100, 20, 20, 20);
        QCOMPARE(ui->labelTime->text(), text);
        // With the first argument false the 7 seconds must be ignored, so the label keeps the text
        // of the previous report.
        panel().responseDashboardState(false, false, 0, 0, 7, 0, 100, 20, 20, 20);
        QCOMPARE(ui->labelTime->text(), text);
    }

    // Follows a countdown to a delayed start, which the second argument of the dashboard report
    // marks. Print stays disabled while it runs; the report that ends it restores the usual legend
    // and enables Print.
    void delayedStart()
    {
        panel().responseSelectedFileName("cube.gcode");
        panel().responseState(5);
        panel().responseDashboardState(true, true, 0, 0, 15, 0, 100, 20, 20, 20);
        QCOMPARE(ui->labelTimeLegend->text(), QStringLiteral("TIME REMAINS TO START PRINTING"));
        QVERIFY(ui->pushButtonStop->isEnabled());
        QVERIFY(!ui->pushButtonPrint->isEnabled());
        // Pins the limit for Stop: at 15 seconds left it is still enabled, at 14 it no longer is.
        panel().responseDashboardState(true, true, 0, 0, 14, 0, 100, 20, 20, 20);
        QVERIFY(!ui->pushButtonStop->isEnabled());
        panel().responseDashboardState(true, false, 0, 0, 0, 0, 100, 20, 20, 20);
        QCOMPARE(ui->labelTimeLegend->text(), QStringLiteral("TIME REMAINS"));
        QVERIFY(ui->pushButtonPrint->isEnabled());
    }

    // The label shows the part after the last slash or backslash, without its last extension, in
    // upper case. Only the last extension goes, so vase.v2.gcode becomes VASE.V2.
    void programName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("shown");
        QTest::newRow("windows path") << "C:\\jobs\\cube.gcode"
                                      << "<p><font color=\"navy\">CUBE</font></p>"
                                      << "CUBE";
        QTest::newRow("unix path") << "/sd/part1/vase.v2.gcode"
                                   << "<p><font color=\"navy\">VASE.V2</font></p>"
                                   << "VASE.V2";
        QTest::newRow("empty") << ""
                               << "<p><font color=\"navy\"></font></p>"
                               << "";
        QTest::newRow("markup") << "A<B.GCODE"
                                << "<p><font color=\"navy\">A&lt;B</font></p>"
                                << "A<B";
        // Shows that upper-casing must come before escaping: the & of the name turns into &amp; in
        // lower case while the name's own amp becomes AMP. The other order would damage the
        // entities.
        QTest::newRow("tag") << "<i>x&amp;.gcode"
                             << "<p><font color=\"navy\">&lt;I&gt;X&amp;AMP;</font></p>"
                             << "<I>X&AMP;";
    }
    void programName()
    {
        QFETCH(QString, name);
        QFETCH(QString, markup);
        QFETCH(QString, shown);
        panel().responseSelectedFileName(name);
        QCOMPARE(ui->labelProgName->text(), markup);
        // Rendering the markup proves that the escaping undoes itself exactly once, so the user
        // reads the name and not entities or a missing tag.
        QTextDocument document;
        document.setHtml(ui->labelProgName->text());
        QCOMPARE(document.toPlainText(), shown);
    }

    // A request that was not carried out stands in the status line for a
    // while, then the printer's text is back; a new printer text ends it at once.
    void failedRequestText()
    {
        panel().responseStateStr("Ready");
        panel().responseRequestFailed("set_speed", "<b>Busy</b>");
        // The reason is shown with its tags as typed, behind a fixed prefix; the request's name
        // does not appear.
        QCOMPARE(ui->labelTextMessage->text(), QStringLiteral("Not carried out: <b>Busy</b>"));
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelTextMessage->text(), QStringLiteral("Ready"), kEventWaitMs);
        panel().responseRequestFailed("printing", "Disconnected");
        // No wait stands between the failure and this text, so the check below fails if the
        // failure message is left to run out first.
        panel().responseStateStr("Printing");
        QCOMPARE(ui->labelTextMessage->text(), QStringLiteral("Printing"));
    }

    void stateTextIsPlain()
    {
        panel().responseStateStr("<b>Printing</b> 5%");
        QCOMPARE(ui->labelTextMessage->textFormat(), Qt::PlainText);
        QCOMPARE(ui->labelTextMessage->text(), QStringLiteral("<b>Printing</b> 5%"));
        // Retranslating empties the text but must not bring back a format that would interpret
        // tags in the next status.
        retranslate(panel());
        QVERIFY(ui->labelTextMessage->text().isEmpty());
        QCOMPARE(ui->labelTextMessage->textFormat(), Qt::PlainText);
    }

    // Retranslating puts the labels back to their defaults, so the time, legend and program name
    // from earlier reports are lost until new ones arrive.
    void retranslation()
    {
        panel().responseSelectedFileName("cube.gcode");
        panel().responseDashboardState(true, true, 0, 0, 3661, 0, 100, 20, 20, 20);
        panel().responseState(5);
        // Confirms that the countdown had enabled Stop, so that finding it disabled at the end
        // shows a real change.
        QVERIFY(ui->pushButtonStop->isEnabled());
        retranslate(panel());
        QCOMPARE(ui->labelTime->text(), QStringLiteral("00:00:00"));
        QCOMPARE(ui->labelTimeLegend->text(), QStringLiteral("TIME REMAINS"));
        QVERIFY(ui->labelProgName->text().isEmpty());
        panel().responseState(5);
        // The same state 5 now enables neither button, since the countdown and the file name are
        // gone. In delayedStart, with a name and a finished countdown, it enables Print.
        QVERIFY(!ui->pushButtonStop->isEnabled() && !ui->pushButtonPrint->isEnabled());
    }

    void readBacks()
    {
        panel().responseDashboardState(true, false, 0, 0, 0, 30, 120, 200, 210, 60);
        QCOMPARE(temperature(0)->dial()->value(), 200);
        QCOMPARE(temperature(2)->dial()->value(), 60);
        // A reading of -273 means no value: dials 0 and 2 stay at 200 and 60, while dial 1 takes
        // 215.
        panel().responseDashboardState(true, false, 0, 0, 0, 30, 120, -273, 215, -273);
        QCOMPARE(temperature(0)->dial()->value(), 200);
        QCOMPARE(temperature(1)->dial()->value(), 215);
        QCOMPARE(temperature(2)->dial()->value(), 60);

        panel().responseGetTemperature(180, 25, 50, true, false, true);
        QCOMPARE(preheat(0)->dial()->value(), 180);
        QCOMPARE(preheat(2)->dial()->value(), 50);
        panel().responseGetTemperature(-273, 26, -273, false, false, false);
        QCOMPARE(preheat(0)->dial()->value(), 180);
        QCOMPARE(preheat(1)->dial()->value(), 26);
        QCOMPARE(preheat(2)->dial()->value(), 50);

        // These replies set the upper end of the preheat dials, not their value. The last two
        // numbers both belong to dial 2, one per material, and 65 is the one in use before the ABS
        // button is clicked.
        panel().responseGetPreheatNozzleTemp(true, 205, -273, -273, 65);
        QCOMPARE(preheat(0)->dial()->maximum(), 205);
        QCOMPARE(preheat(2)->dial()->maximum(), 65);
        panel().responseGetPreheatNozzleTemp(true, -273, -273, 110, -273);
        // The 110 is stored for the other material, so the limit stays 65 here and changes only
        // with the click below, without a further reply.
        QCOMPARE(preheat(2)->dial()->maximum(), 65);
        ui->pushButtonABS->click();
        QCOMPARE(preheat(2)->dial()->maximum(), 110);
    }

    void heating()
    {
        panel().responseSelectedFileName("cube.gcode");
        panel().responseState(6);
        panel().responseHeating(true);
        QVERIFY(!speedButtonsEnabled());
        QVERIFY(!temperature(0)->findChild<QPushButton*>("pushButtonPlus")->isEnabled());
        QVERIFY(!ui->pushButtonPause->isEnabled() && !ui->pushButtonStop->isEnabled());
        // A repeated report changes nothing.
        ui->pushButtonPause->setEnabled(true);
        // Pause was switched on by hand as a marker: if the second report were applied in full, it
        // would be disabled again.
        panel().responseHeating(true);
        QVERIFY(ui->pushButtonPause->isEnabled());
        panel().responseHeating(false);
        QVERIFY(speedButtonsEnabled());
        QVERIFY(temperature(2)->findChild<QPushButton*>("pushButtonPlus")->isEnabled());
        // The end of heating gives the buttons back according to state 6 and the selected file,
        // without a new state report.
        QVERIFY(ui->pushButtonStop->isEnabled());
    }

    void failedPreheatSetReadsAgain()
    {
        PanelSpies spies(panel());
        // An accepted set stores the limits 200, 200, 100 and 60 and asks for nothing, which gives
        // the refusal below known values to preserve.
        panel().responseSetPreheatNozzleTemp(true, 200, 200, 100, 60);
        QVERIFY(spies.emitted().isEmpty());
        // A bare refusal reads as zeros: they are no targets, and the re-read waits for the reply's end.
        panel().responseSetPreheatNozzleTemp(false, 0, 0, 0, 0);
        // Must be checked before the event loop runs again, because the re-read is sent only from
        // there.
        QVERIFY(spies.emitted().isEmpty());
        QCOMPARE(preheat(0)->dial()->maximum(), 200);
        QCOMPARE(preheat(2)->dial()->maximum(), 60);
        QTRY_COMPARE_WITH_TIMEOUT(spies.emitted(), QStringList{"GetPreheatNozzleTemp"}, kEventWaitMs);
        QCOMPARE(spies["GetPreheatNozzleTemp"].size(), 1);
        // A failed read also carries zeros, and they must not replace the limit of 200 either.
        panel().responseGetPreheatNozzleTemp(false, 0, 0, 0, 0);
        QCOMPARE(preheat(1)->dial()->maximum(), 200);
    }

    // Leaves several requests unanswered at once, from jog, LED, fan and preheat, and checks that
    // a single timeout frees their controls. The file buttons stay disabled, as the timeout does
    // not end the FTP connecting begun above.
    void timeoutReleasesAllButFiles()
    {
        panel().responseState(0);
        panel().connectingToFtp(false);
        startJog();
        emit panels<CBlinkLedControl>().first()->getBlinkLed(1, 2, 3);
        emit panels<CSpeedControl>().first()->getFanSpeed(40);
        emit preheat(0)->PreheatTemperature(200);
        panel().responseWaitTimeout();
        QVERIFY(!panel().isWaitingReply());
        for (const char* name : {"pushButtonHome_3", "pushButtonHome_4", "pushButtonHome_5", "pushButtonHome_6"})
            QVERIFY2(panel().findChild<QPushButton*>(name)->isEnabled(), name);
        QVERIFY(ui->lineEditGCode->isEnabled());
        QVERIFY(panels<CBlinkLedControl>().first()->isEnabled());
        QVERIFY(!ui->pushButtonOpenFile->isEnabled());
        QVERIFY(!ui->pushButtonRemoveFile->isEnabled());
        // The state is applied again: state 0 keeps the speed buttons disabled.
        QVERIFY(!speedButtonsEnabled());
    }

    // A print control's reply, or its error, frees the controls, shows the
    // state again and polls soon.
    void printControlRepolls_data()
    {
        QTest::addColumn<Action>("reply");
        QTest::newRow("reply") << Action([](CControlForm& p) { p.responsePausePrinting(false); });
        QTest::newRow("error") << Action([](CControlForm& p) { p.responseErrorPrinting(); });
    }
    void printControlRepolls()
    {
        QFETCH(Action, reply);
        PanelSpies spies(panel());
        panel().setConnection(true);
        emit panel().roundButtons()->clicked(2);
        // The first poll has to be out before the spies are cleared, or it could pass for the one
        // that follows the reply.
        QVERIFY(spies["GetDashboardState"].wait(1000));
        panel().responseSelectedFileName("cube.gcode");
        panel().responseState(6);
        spies.clear();
        panel().onPausePrint();
        QCOMPARE(spies.emitted(), QStringList{"PausePrinting"});
        QVERIFY(!ui->pushButtonPause->isEnabled() && panel().isWaitingReply());
        QElapsedTimer clock;
        clock.start();
        reply(panel());
        QVERIFY(ui->pushButtonPause->isEnabled() && !panel().isWaitingReply());
        QVERIFY(!panel().isPolling());
        QVERIFY(spies["GetDashboardState"].wait(1000));
        // Arriving sooner than a full poll interval proves that the reply itself brought the
        // request forward, rather than the regular timer.
        QVERIFY(clock.elapsed() < shortTiming().pollMs);
        QVERIFY(panel().isPolling());
    }

    // Each maintenance command: a success box, three retries, then the warning.
    void maintenance_data()
    {
        QTest::addColumn<Action>("reply");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("success");
        QTest::addColumn<QString>("failure");
        QTest::newRow("shut down") << Action([](CControlForm& p) { p.responseShutdown(false); }) << "Shutdown"
                                   << "The machine is turned off."
                                   << "Failed to turn off the machine!";
        QTest::newRow("reboot") << Action([](CControlForm& p) { p.responseReboot(false); }) << "Reboot"
                                << "The machine is rebooted.\nYou will be able to reconnect after about 2-3 minutes."
                                << "Failed to reboot the machine!";
        QTest::newRow("reset board")
            << Action([](CControlForm& p) { p.responseResetMainBoard(false); }) << "ResetMainBoard"
            << "The main board of the machine is reset.\nYou will be able to reconnect after about 2-3 minutes."
            << "Failed to reset the main board of the machine!";
        QTest::newRow("reset camera") << Action([](CControlForm& p) { p.responseResetCamera(false); }) << "ResetCamera"
                                      << "The video camera has been successfully reset."
                                      << "Failed to reset the video camera.";
    }
    // Each false reply makes the form send the request again after a delay, up to three times; the
    // fourth brings the warning instead. The success reply goes through the slot's name, built
    // from the request: "Reboot" gives responseReboot.
    void maintenance()
    {
        QFETCH(Action, reply);
        QFETCH(QString, request);
        QFETCH(QString, success);
        QFETCH(QString, failure);
        PanelSpies spies(panel());
        BoxAnswerer answerer;
        const QByteArray slot = "response" + request.toLatin1();
        const auto succeed = [&] { QMetaObject::invokeMethod(&panel(), slot.constData(), Q_ARG(bool, true)); };
        // The second round shows that the warning resets the count, since it again gets three full
        // retries.
        for (int round = 0; round < 2; ++round) {
            for (int retry = 1; retry <= 3; ++retry) {
                QElapsedTimer clock;
                clock.start();
                reply(panel());
                QVERIFY(spies[request].wait(kEventWaitMs));
                QVERIFY(clock.elapsed() >= shortTiming().retryMs - 1);
                QCOMPARE(spies[request].size(), retry);
            }
            reply(panel());
            QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), round + 1, kEventWaitMs);
            QCOMPARE(answerer.boxes.last(), (QStringList{"Warning", failure}));
            // Three retry delays without a fourth request show that the form has given up after
            // the warning.
            QTest::qWait(3 * shortTiming().retryMs);
            QCOMPARE(spies[request].size(), 3);
            spies.clear();
        }
        // A success resets the count as well.
        reply(panel());
        // One failure is on the count before the success. Without a reset, the third failure in
        // the loop below would be the fourth in all and bring a warning instead of a request.
        QVERIFY(spies[request].wait(kEventWaitMs));
        succeed();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 3, kEventWaitMs);
        QCOMPARE(answerer.boxes.last(), (QStringList{"Information", success}));
        for (int retry = 1; retry <= 3; ++retry) {
            reply(panel());
            QVERIFY(spies[request].wait(kEventWaitMs));
        }
        QTest::qWait(50);
        // Still the two warnings and one success message, so the three new failures opened no box.
        QCOMPARE(answerer.boxes.size(), 3);
    }

    void listingsOnlyLog()
    {
        PanelSpies spies(panel());
        // The expected message must be announced before the call, and the test fails if it does
        // not come. The text follows qDebug's format: spaces between values, strings in quotes,
        // lists in parentheses.
        QTest::ignoreMessage(QtDebugMsg, "true 1 (\"a.gcode\", \"b c.gcode\")");
        panel().responseGetFilesList(true, 1, {"a.gcode", "b c.gcode"});
        QTest::ignoreMessage(QtDebugMsg, "false 0 ()");
        panel().responseGetDirList(false, 0, {});
        QTest::ignoreMessage(QtDebugMsg, "true 0 8000 6000 5000");
        panel().responseGetFreeSpace(true, 0, 8000, 6000, 5000);
        QVERIFY(spies.emitted().isEmpty());
    }
};

// Supplies main() with an application object, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_controlformreplies)
#include "tst_controlformreplies.moc"
