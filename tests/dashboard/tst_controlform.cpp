#include "CBlinkLedControl.h"
#include "CFtpControl.h"
#include "CJogControl.h"
#include "CPreheatBar.h"
#include "CPreheatControl.h"
#include "CSpeedControl.h"
#include "CTemperatureBar.h"
#include "CTemperatureControl.h"
#include "PyFtpServer.h"
#include "controlFormFixture.h"
#include "makerWebShop.h"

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

#include <functional>

using namespace ControlFormTest;
using Action = std::function<void(CControlForm&)>;
Q_DECLARE_METATYPE(Action)

namespace {

// What a state row sets on the dashboard page.
struct Buttons {
    bool printEnabled, printChecked, pauseEnabled, pauseChecked, stopEnabled, stopChecked;
    bool operator==(const Buttons& o) const
    {
        return printEnabled == o.printEnabled && printChecked == o.printChecked && pauseEnabled == o.pauseEnabled
            && pauseChecked == o.pauseChecked && stopEnabled == o.stopEnabled && stopChecked == o.stopChecked;
    }
};

} // namespace
Q_DECLARE_METATYPE(Buttons)
namespace QTest {
template <> char* toString(const Buttons& b)
{
    return qstrdup(QStringLiteral("print %1%2 pause %3%4 stop %5%6")
                       .arg(b.printEnabled).arg(b.printChecked).arg(b.pauseEnabled).arg(b.pauseChecked)
                       .arg(b.stopEnabled).arg(b.stopChecked).toLatin1());
}
} // namespace QTest

class tst_controlform : public QObject
{
    Q_OBJECT

    std::unique_ptr<CControlForm> m_panel;
    Ui::controlForm* ui = nullptr;
    QTemporaryDir m_storage;
    PyFtpServer m_ftp;

    // The printer's storage: two roots with a file each, a folder, and a root of neither.
    bool startFtp()
    {
        for (const char* path : {"gcode/parts", "sd/part1", "usb"})
            QDir(m_storage.path()).mkpath(path);
        for (const char* path : {"gcode/cube.gcode", "sd/part1/cube.gcode", "usb/x.gcode"}) {
            QFile file(m_storage.filePath(path));
            if (!file.open(QIODevice::WriteOnly) || file.write("G28\n") != 4)
                return false;
        }
        return m_ftp.start(m_storage.path());
    }

    CControlForm& panel() { return *m_panel; }
    template <class T> QList<T*> panels() { return m_panel->findChildren<T*>(); }
    CTemperatureControl* temperature(int tool) { return panels<CTemperatureControl>().at(tool); }
    CPreheatControl* preheat(int tool) { return panels<CPreheatControl>().at(tool); }
    CJogControl* jog(int i) { return panels<CJogControl>().at(i); }
    Buttons printButtons() const
    {
        return {ui->pushButtonPrint->isEnabled(), ui->pushButtonPrint->isChecked(),
                ui->pushButtonPause->isEnabled(), ui->pushButtonPause->isChecked(),
                ui->pushButtonStop->isEnabled(),  ui->pushButtonStop->isChecked()};
    }
    bool temperatureButtonsShown()
    {
        return !temperature(0)->findChild<QPushButton*>("pushButtonPlus")->isHidden();
    }
    bool speedButtonsEnabled()
    {
        return panels<CSpeedControl>().first()->findChild<QPushButton*>("pushButtonPlus")->isEnabled();
    }
    void startJog()
    {
        StructExtruderMovement st;
        st.iAxis = JogAxisY;
        st.fY = -10;
        emit jog(1)->getMovement(st);
    }
    static void retranslate(QWidget& w)
    {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&w, &event);
    }

private slots:
    void initTestCase() { DialTest::initResources(); }
    void init()
    {
        m_panel = std::make_unique<CControlForm>();
        m_panel->setTiming(shortTiming());
        ui = m_panel->form();
    }
    void cleanup() { m_panel.reset(); }

    // The form alone: its first page, its named widgets, its pictures and its texts.
    void formAlone()
    {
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

        const QStringList pages{"page_main", "page_settings", "page_file_main", "page_jog", "page_dashboard",
                                "page_led",  "page_preheat",  "page_file",      "page_temp"};
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(form.stackedWidget->widget(i)->objectName(), pages.at(i));
        QStringList buttons{"pushButtonHide", "pushButtonBlinkLed", "pushButtonPreHeat", "pushButtonParameter",
                            "pushButtonWifi", "pushButtonSD", "pushButtonPrint", "pushButtonPause", "pushButtonStop",
                            "pushButtonDefaultLed", "pushButtonSaveLed", "pushButtonLeft", "pushButtonRight",
                            "pushButtonABS", "pushButtonPLA", "pushButtonOpenFile", "pushButtonRemoveFile"};
        for (int i = 1; i <= 7; ++i)
            buttons << (i == 1 ? QStringLiteral("pushButtonHome") : QStringLiteral("pushButtonHome_%1").arg(i));
        for (int i = 1; i <= 6; ++i)
            buttons << (i == 1 ? QStringLiteral("pushButtonSetting") : QStringLiteral("pushButtonSetting_%1").arg(i));
        for (const QString& name : qAsConst(buttons))
            QVERIFY2(widget.findChild<QPushButton*>(name), qPrintable(name));
        for (const char* name : {"labelTimeLegend", "labelProgName", "label_2", "labelTime", "labelTextMessage",
                                 "label", "label_5"})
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
        int pictures = 0;
        for (QWidget* child : widget.findChildren<QWidget*>()) {
            auto it = url.globalMatch(child->styleSheet());
            while (it.hasNext()) {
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
        QTextDocument heading;
        heading.setHtml(form.label_5->text());
        QCOMPARE(heading.toPlainText(), QStringLiteral("G-code"));
    }

    void construction()
    {
        QCOMPARE(ui->stackedWidget->currentIndex(), 0);
        QVERIFY(!panel().isPolling());
        for (int sector = 0; sector < 8; ++sector)
            QCOMPARE(panel().roundButtons()->isButtonEnabled(sector), sector >= 2 && sector <= 6);
        QVERIFY(ui->pushButtonPLA->isChecked());
        QVERIFY(!ui->pushButtonABS->isChecked());
        QVERIFY(ui->pushButtonLeft->isChecked());
        QVERIFY(!ui->pushButtonRight->isChecked());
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
        const auto sector = [](int i) { return Action([i](CControlForm& p) { emit p.roundButtons()->clicked(i); }); };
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
        QTest::newRow("pre-heat") << button("pushButtonPreHeat") << "PRE-HEAT" << 6;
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
        ui->stackedWidget->setCurrentIndex(3);
        QSignalSpy titles(&panel(), &CControlForm::SetTitle);
        action(panel());
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.first().first().toString().toUtf8(), title.toUtf8());
        QCOMPARE(ui->stackedWidget->currentIndex(), page);
    }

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
        ui->stackedWidget->setCurrentIndex(page);
        QVERIFY(spies[request].wait(2000));
        QCOMPARE(spies.emitted(), QStringList{request});
        panel().setConnection(false);
        QVERIFY(!panel().isPolling());
        QCOMPARE(ui->stackedWidget->currentIndex(), 0);
    }

    // Opening the dashboard page polls at once, connected or not, and the rhythm resumes.
    void dashboardPagePollsSoon()
    {
        PanelSpies spies(panel());
        QElapsedTimer clock;
        clock.start();
        emit panel().roundButtons()->clicked(2);
        QVERIFY(!panel().isPolling());
        QVERIFY(spies["GetDashboardState"].wait(2000));
        QVERIFY(clock.elapsed() < shortTiming().pollMs);
        QVERIFY(panel().isPolling());
        QVERIFY(spies["GetDashboardState"].wait(2000));
        // A coarse timer may fire up to 5% early.
        QVERIFY(clock.elapsed() >= shortTiming().pollMs * 95 / 100);
    }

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
        QTest::addColumn<QStringList>("blocked");
        using A = Action;
        QTest::newRow("led colour") << A([](CControlForm& p) { emit p.findChild<CBlinkLedControl*>()->getBlinkLed(1, 2, 3); })
                                    << "SetBlinkLed" << A([](CControlForm& p) { p.responseSetBlinkLed(true); })
                                    << QStringList{"pushButtonHome_5", "pushButtonSetting_4"};
        QTest::newRow("led save") << A([](CControlForm& p) { p.findChild<QPushButton*>("pushButtonSaveLed")->click(); })
                                  << "SaveBlinkLed" << A([](CControlForm& p) { p.responseSaveBlinkLed(false); })
                                  << QStringList{"pushButtonHome_5", "pushButtonSetting_4"};
        QTest::newRow("led default")
            << A([](CControlForm& p) { p.findChild<QPushButton*>("pushButtonDefaultLed")->click(); }) << "SetBlinkLed"
            << A([](CControlForm& p) { p.responseSetBlinkLed(true); })
            << QStringList{"pushButtonHome_5", "pushButtonSetting_4"};
        QTest::newRow("speed") << A([](CControlForm& p) { emit p.findChild<CSpeedControl*>()->getSpeedAdvance(120); })
                               << "SetSpeed" << A([](CControlForm& p) { p.responseSetSpeed(false, 0); })
                               << QStringList{"pushButtonHome_4", "pushButtonSetting_3"};
        QTest::newRow("fan") << A([](CControlForm& p) { emit p.findChild<CSpeedControl*>()->getFanSpeed(50); })
                             << "SetFanSpeed" << A([](CControlForm& p) { p.responseSetFanSpeed(true); })
                             << QStringList{"pushButtonHome_4", "pushButtonSetting_3"};
        QTest::newRow("temperature")
            << A([](CControlForm& p) { emit p.findChildren<CTemperatureControl*>().at(2)->ChangeTempWhilePrinting(2, 70); })
            << "ChangeTemperature" << A([](CControlForm& p) { p.responseChangeTemperature(true); })
            << QStringList{"pushButtonHome_4", "pushButtonSetting_3"};
        QTest::newRow("print") << A([](CControlForm& p) { p.onStartPrint(); }) << "StartPrinting"
                               << A([](CControlForm& p) { p.responseStartPrinting(true); })
                               << QStringList{"pushButtonHome_4", "pushButtonSetting_3", "pushButtonPrint",
                                              "pushButtonPause", "pushButtonStop"};
        QTest::newRow("preheat target")
            << A([](CControlForm& p) { emit p.findChildren<CPreheatControl*>().at(1)->PreheatTemperature(215); })
            << "SetPreheatNozzleTemp" << A([](CControlForm& p) { p.responseSetPreheatNozzleTemp(true, 1, 1, 1, 1); })
            << QStringList{"pushButtonHome_6", "pushButtonSetting_5"};
        QTest::newRow("heating")
            << A([](CControlForm& p) { emit p.findChildren<CPreheatControl*>().at(2)->Heating(true); })
            << "PreheatNozzle" << A([](CControlForm& p) { p.responsePreheatNozzle(false); })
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
        QCOMPARE(spies.emitted(), QStringList{signal});
        for (const QString& name : qAsConst(blocked))
            QVERIFY2(!panel().findChild<QPushButton*>(name)->isEnabled(), qPrintable(name));
        QVERIFY(!ui->lineEditGCode->isEnabled());
        for (const char* name : {"pushButtonDefaultLed", "pushButtonSaveLed", "pushButtonABS", "pushButtonPLA",
                                 "pushButtonLeft", "pushButtonRight"})
            QVERIFY2(panel().findChild<QPushButton*>(name)->isEnabled(), name);
        reply(panel());
        for (const QString& name : qAsConst(blocked).mid(0, 2))
            QVERIFY2(panel().findChild<QPushButton*>(name)->isEnabled(), qPrintable(name));
        QVERIFY(ui->lineEditGCode->isEnabled());
        QVERIFY(!panel().isWaitingReply());
    }

    void requestValues()
    {
        PanelSpies spies(panel());
        emit preheat(0)->PreheatTemperature(205);
        panel().responsePreheatNozzle(true);
        emit preheat(2)->PreheatTemperature(65);
        panel().responsePreheatNozzle(true);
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
        ui->pushButtonDefaultLed->click();
        QCOMPARE(spies["SetBlinkLed"].first(), (QList<QVariant>{true, 255, 255, 255}));
        panel().responseSetBlinkLed(true);
        ui->lineEditGCode->setText("M105");
        QTest::keyClick(ui->lineEditGCode, Qt::Key_Return);
        QCOMPARE(spies["ExecuteGCode"].first(), QList<QVariant>{"M105"});
        QCOMPARE(ui->lineEditGCode->text(), QStringLiteral("M105"));
        panel().responseExecuteGCode(false, "ok T:25");
        QCOMPARE(ui->lineEditGCode->text(), QStringLiteral("ok T:25"));
    }

    // While another request is in flight the print, LED and pre-heat controls refuse.
    void refusals_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("state 7") << 7;
        QTest::newRow("state 6") << 6;
    }
    void refusals()
    {
        QFETCH(int, state);
        panel().responseSelectedFileName("cube.gcode");
        panel().responseState(state);
        startJog();
        PanelSpies spies(panel());
        ui->pushButtonPause->click();
        QCOMPARE(ui->pushButtonPause->isChecked(), state == 7);
        ui->pushButtonStop->click();
        QVERIFY(!ui->pushButtonStop->isChecked());
        panel().onStartPrint();
        QVERIFY(!ui->pushButtonPrint->isChecked());
        ui->pushButtonSaveLed->click();
        QVERIFY(!ui->pushButtonDefaultLed->isEnabled());
        QVERIFY(ui->pushButtonSaveLed->isEnabled());
        ui->pushButtonSaveLed->click();
        panel().onDefaultLed();
        QVERIFY(!ui->pushButtonSaveLed->isEnabled());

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
        panel().responseGetPreheatNozzleTemp(true, 210, 220, 105, 55);
        QCOMPARE(preheat(2)->dial()->maximum(), 55);
        ui->pushButtonABS->click();
        QVERIFY(ui->pushButtonABS->isChecked() && !ui->pushButtonPLA->isChecked());
        QCOMPARE(preheat(2)->dial()->maximum(), 105);
        ui->pushButtonABS->click();
        QVERIFY(ui->pushButtonABS->isChecked());
        ui->pushButtonRight->click();
        QVERIFY(preheat(0)->isHidden() && !preheat(1)->isHidden());
        QVERIFY(!ui->pushButtonLeft->isChecked());
        ui->pushButtonLeft->click();
        QVERIFY(!preheat(0)->isHidden() && preheat(1)->isHidden());
        emit temperature(0)->clicked(0);
        QVERIFY(temperature(0)->isHidden() && !temperature(1)->isHidden());
        emit temperature(1)->clicked(1);
        QVERIFY(!temperature(0)->isHidden() && temperature(1)->isHidden());
    }

    void ledReadBack_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<bool>("readBack");
        QTest::newRow("black") << 0 << false;
        QTest::newRow("red") << 255 << true;
    }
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
            QVERIFY(clock.elapsed() >= shortTiming().ledReadBackMs - 1);
        } else {
            QTest::qWait(10 * shortTiming().ledReadBackMs);
            QVERIFY(spies["GetBlinkLed"].isEmpty());
        }
        panel().responseGetBlinkLed(true, 0, 0, 255);
        QVERIFY(panels<CBlinkLedControl>().first()->isEnabled());
    }

    void machineType()
    {
        panel().machineTypeChanged(1, false);
        for (QWidget* w : QList<QWidget*>{ui->pushButtonLeft, ui->pushButtonRight, ui->pushButtonABS,
                                          ui->pushButtonPLA, preheat(2), temperature(2)})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(preheat(0)->dial()->title(), QStringLiteral("Extruder"));
        QCOMPARE(temperature(0)->dial()->title(), QStringLiteral("Extruder"));
        QVERIFY(!temperature(0)->isHidden());

        panel().machineTypeChanged(2, true);
        for (QWidget* w : QList<QWidget*>{ui->pushButtonLeft, ui->pushButtonRight, ui->pushButtonABS,
                                          ui->pushButtonPLA, preheat(2), temperature(2)})
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(preheat(0)->dial()->title(), QStringLiteral("Extruder left"));
        QCOMPARE(temperature(0)->dial()->title(), QStringLiteral("Extruder left"));
        QCOMPARE(temperature(1)->dial()->title(), QStringLiteral("Extruder right"));
    }

    void camera()
    {
        PanelSpies spies(panel());
        panel().showCameraForm();
        panel().hideCameraForm();
        QVERIFY(spies.emitted().isEmpty());
        panel().roundButtons()->setChecked(6, true);
        emit panel().roundButtons()->clicked(6);
        QCOMPARE(spies.emitted(), QStringList{"ShowCameraForm"});
        panel().roundButtons()->setChecked(6, false);
        emit panel().roundButtons()->clicked(6);
        QCOMPARE(spies["HideCameraForm"].size(), 1);
        QCOMPARE(spies["SetTitle"].size(), 0);
        panel().roundButtons()->setChecked(6, true);
        panel().showCameraForm();
        panel().hideCameraForm();
        QCOMPARE(spies["ShowCameraForm"].size(), 2);
        QCOMPARE(spies["HideCameraForm"].size(), 2);
    }

    // State codes on Print, Pause and Stop and the dashboard's other buttons.
    void states_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("delayed");
        QTest::addColumn<int>("code");
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<bool>("temperatureButtons");
        QTest::addColumn<bool>("preheat");
        QTest::addColumn<bool>("speed");
        const Buttons off{false, false, false, false, false, false};
        // The buttons of state 7, which the "unchanged" rows keep.
        const Buttons paused{false, true, true, true, true, false};
        QTest::newRow("5 before a file") << QString() << false << 5 << off << false << true << true;
        QTest::newRow("5 after a file") << "cube.gcode" << false << 5 << Buttons{true, false, false, false, false, false}
                                        << false << true << true;
        QTest::newRow("5 after an empty name") << "" << false << 5 << Buttons{true, false, false, false, false, false}
                                               << false << true << true;
        QTest::newRow("5 delayed") << "cube.gcode" << true << 5 << Buttons{false, false, false, false, true, false}
                                   << false << true << true;
        QTest::newRow("12 delayed") << "cube.gcode" << true << 12 << Buttons{false, false, false, false, true, false}
                                    << false << true << true;
        QTest::newRow("6") << "cube.gcode" << false << 6 << Buttons{false, true, true, false, true, false} << true
                           << false << true;
        QTest::newRow("7") << "cube.gcode" << false << 7 << paused << true << false << true;
        QTest::newRow("13") << "cube.gcode" << false << 13 << paused << true << false << true;
        QTest::newRow("0") << "cube.gcode" << false << 0 << off << false << false << false;
        QTest::newRow("9") << "cube.gcode" << false << 9 << off << false << false << false;
        QTest::newRow("12 without a program") << QString() << false << 12 << paused << false << true << true;
        QTest::newRow("1") << "cube.gcode" << false << 1 << paused << false << true << true;
        QTest::newRow("15") << "cube.gcode" << false << 15 << paused << false << true << true;
        QTest::newRow("negative") << "cube.gcode" << false << -1 << paused << true << false << true;
    }
    void states()
    {
        QFETCH(QString, program);
        QFETCH(bool, delayed);
        QFETCH(int, code);
        QFETCH(Buttons, buttons);
        QFETCH(bool, temperatureButtons);
        QFETCH(bool, preheat);
        QFETCH(bool, speed);
        panel().responseState(7);
        if (!program.isNull())
            panel().responseSelectedFileName(program);
        panel().responseDashboardState(true, delayed, 0, 0, 100, 0, 100, 20, 20, 20);
        panel().responseState(code);
        QCOMPARE(printButtons(), buttons);
        QCOMPARE(temperatureButtonsShown(), temperatureButtons);
        QCOMPARE(ui->pushButtonPreHeat->isEnabled(), preheat);
        QCOMPARE(speedButtonsEnabled(), speed);
        QCOMPARE(panel().state(), code < 0 ? 7 : code);
        for (int sector = 0; sector < 8; ++sector)
            QCOMPARE(panel().roundButtons()->isButtonEnabled(sector),
                     sector == 3 || (sector >= 2 && sector <= 6 && !(code == 6 && (sector == 4 || sector == 5))));
    }

    void remainingTime_data()
    {
        QTest::addColumn<qlonglong>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("hour") << 3661LL << "01:01:01";
        QTest::newRow("day") << 90061LL << "25:01:01";
        QTest::newRow("zero") << 0LL << "00:00:00";
        QTest::newRow("negative") << -5LL << "23:59:55";
        QTest::newRow("large") << 10LL * 86400 + 59 << "240:00:59";
    }
    void remainingTime()
    {
        QFETCH(qlonglong, seconds);
        QFETCH(QString, text);
        panel().responseDashboardState(true, false, 0, 0, seconds, 0, 100, 20, 20, 20);
        QCOMPARE(ui->labelTime->text(), text);
        panel().responseDashboardState(false, false, 0, 0, 7, 0, 100, 20, 20, 20);
        QCOMPARE(ui->labelTime->text(), text);
    }

    void delayedStart()
    {
        panel().responseSelectedFileName("cube.gcode");
        panel().responseState(5);
        panel().responseDashboardState(true, true, 0, 0, 15, 0, 100, 20, 20, 20);
        QCOMPARE(ui->labelTimeLegend->text(), QStringLiteral("TIME REMAINS TO START PRINTING"));
        QVERIFY(ui->pushButtonStop->isEnabled());
        QVERIFY(!ui->pushButtonPrint->isEnabled());
        panel().responseDashboardState(true, true, 0, 0, 14, 0, 100, 20, 20, 20);
        QVERIFY(!ui->pushButtonStop->isEnabled());
        panel().responseDashboardState(true, false, 0, 0, 0, 0, 100, 20, 20, 20);
        QCOMPARE(ui->labelTimeLegend->text(), QStringLiteral("TIME REMAINS"));
        QVERIFY(ui->pushButtonPrint->isEnabled());
    }

    void programName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("shown");
        QTest::newRow("windows path") << "C:\\jobs\\cube.gcode" << "<p><font color=\"navy\">CUBE</font></p>"
                                      << "CUBE";
        QTest::newRow("unix path") << "/sd/part1/vase.v2.gcode" << "<p><font color=\"navy\">VASE.V2</font></p>"
                                   << "VASE.V2";
        QTest::newRow("empty") << "" << "<p><font color=\"navy\"></font></p>" << "";
        QTest::newRow("markup") << "A<B.GCODE" << "<p><font color=\"navy\">A&lt;B</font></p>" << "A<B";
        QTest::newRow("tag") << "<i>x&amp;.gcode" << "<p><font color=\"navy\">&lt;I&gt;X&amp;AMP;</font></p>"
                             << "<I>X&AMP;";
    }
    void programName()
    {
        QFETCH(QString, name);
        QFETCH(QString, markup);
        QFETCH(QString, shown);
        panel().responseSelectedFileName(name);
        QCOMPARE(ui->labelProgName->text(), markup);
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
        QCOMPARE(ui->labelTextMessage->text(), QStringLiteral("Not carried out: <b>Busy</b>"));
        QTRY_COMPARE(ui->labelTextMessage->text(), QStringLiteral("Ready"));
        panel().responseRequestFailed("printing", "Disconnected");
        panel().responseStateStr("Printing");
        QCOMPARE(ui->labelTextMessage->text(), QStringLiteral("Printing"));
    }

    void stateTextIsPlain()
    {
        panel().responseStateStr("<b>Printing</b> 5%");
        QCOMPARE(ui->labelTextMessage->textFormat(), Qt::PlainText);
        QCOMPARE(ui->labelTextMessage->text(), QStringLiteral("<b>Printing</b> 5%"));
        retranslate(panel());
        QVERIFY(ui->labelTextMessage->text().isEmpty());
        QCOMPARE(ui->labelTextMessage->textFormat(), Qt::PlainText);
    }

    void retranslation()
    {
        panel().responseSelectedFileName("cube.gcode");
        panel().responseDashboardState(true, true, 0, 0, 3661, 0, 100, 20, 20, 20);
        panel().responseState(5);
        QVERIFY(ui->pushButtonStop->isEnabled());
        retranslate(panel());
        QCOMPARE(ui->labelTime->text(), QStringLiteral("00:00:00"));
        QCOMPARE(ui->labelTimeLegend->text(), QStringLiteral("TIME REMAINS"));
        QVERIFY(ui->labelProgName->text().isEmpty());
        panel().responseState(5);
        QVERIFY(!ui->pushButtonStop->isEnabled() && !ui->pushButtonPrint->isEnabled());
    }

    void readBacks()
    {
        panel().responseDashboardState(true, false, 0, 0, 0, 30, 120, 200, 210, 60);
        QCOMPARE(temperature(0)->dial()->value(), 200);
        QCOMPARE(temperature(2)->dial()->value(), 60);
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

        panel().responseGetPreheatNozzleTemp(true, 205, -273, -273, 65);
        QCOMPARE(preheat(0)->dial()->maximum(), 205);
        QCOMPARE(preheat(2)->dial()->maximum(), 65);
        panel().responseGetPreheatNozzleTemp(true, -273, -273, 110, -273);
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
        panel().responseHeating(true);
        QVERIFY(ui->pushButtonPause->isEnabled());
        panel().responseHeating(false);
        QVERIFY(speedButtonsEnabled());
        QVERIFY(temperature(2)->findChild<QPushButton*>("pushButtonPlus")->isEnabled());
        QVERIFY(ui->pushButtonStop->isEnabled());
    }

    void failedPreheatSetReadsAgain()
    {
        PanelSpies spies(panel());
        panel().responseSetPreheatNozzleTemp(true, 200, 200, 100, 60);
        QVERIFY(spies.emitted().isEmpty());
        // A bare refusal reads as zeros: they are no targets, and the re-read waits for the reply's end.
        panel().responseSetPreheatNozzleTemp(false, 0, 0, 0, 0);
        QVERIFY(spies.emitted().isEmpty());
        QCOMPARE(preheat(0)->dial()->maximum(), 200);
        QCOMPARE(preheat(2)->dial()->maximum(), 60);
        QTRY_COMPARE(spies.emitted(), QStringList{"GetPreheatNozzleTemp"});
        QCOMPARE(spies["GetPreheatNozzleTemp"].size(), 1);
        panel().responseGetPreheatNozzleTemp(false, 0, 0, 0, 0);
        QCOMPARE(preheat(1)->dial()->maximum(), 200);
    }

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
                                   << "The machine is turned off." << "Failed to turn off the machine!";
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
        for (int round = 0; round < 2; ++round) {
            for (int retry = 1; retry <= 3; ++retry) {
                QElapsedTimer clock;
                clock.start();
                reply(panel());
                QVERIFY(spies[request].wait(2000));
                QVERIFY(clock.elapsed() >= shortTiming().retryMs - 1);
                QCOMPARE(spies[request].size(), retry);
            }
            reply(panel());
            QCOMPARE(answerer.boxes.size(), round + 1);
            QCOMPARE(answerer.boxes.last(), (QStringList{"Warning", failure}));
            QTest::qWait(3 * shortTiming().retryMs);
            QCOMPARE(spies[request].size(), 3);
            spies.clear();
        }
        // A success resets the count as well.
        reply(panel());
        QVERIFY(spies[request].wait(2000));
        succeed();
        QCOMPARE(answerer.boxes.last(), (QStringList{"Information", success}));
        for (int retry = 1; retry <= 3; ++retry) {
            reply(panel());
            QVERIFY(spies[request].wait(2000));
        }
        QCOMPARE(answerer.boxes.size(), 3);
    }

    void listingsOnlyLog()
    {
        PanelSpies spies(panel());
        QTest::ignoreMessage(QtDebugMsg, "true 1 (\"a.gcode\", \"b c.gcode\")");
        panel().responseGetFilesList(true, 1, {"a.gcode", "b c.gcode"});
        QTest::ignoreMessage(QtDebugMsg, "false 0 ()");
        panel().responseGetDirList(false, 0, {});
        QTest::ignoreMessage(QtDebugMsg, "true 0 8000 6000 5000");
        panel().responseGetFreeSpace(true, 0, 8000, 6000, 5000);
        QVERIFY(spies.emitted().isEmpty());
    }

    // The browser's selection becomes a file request only under the two storage roots.
    void fileSelection_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("name");
        QTest::newRow("gcode") << "/gcode" << "cube.gcode" << 0 << "cube.gcode";
        QTest::newRow("sd") << "/sd" << "cube.gcode" << 1 << "part1/cube.gcode";
        QTest::newRow("usb") << "/usb" << "x.gcode" << -1 << "";
        QTest::newRow("folder") << "/gcode" << "parts" << -1 << "";
    }
    void fileSelection()
    {
        QFETCH(QString, root);
        QFETCH(QString, row);
        QFETCH(int, location);
        QFETCH(QString, name);
        QVERIFY2(m_ftp.port() || startFtp(), qPrintable(m_ftp.errorText()));
        panel().setFtpParameters("127.0.0.1", PyFtpServer::password(), m_ftp.port());
        panel().ftpControl()->setRootPath(root);
        panel().ftpControl()->startFtpConnection();
        auto* list = panel().ftpControl()->findChild<QTreeWidget*>();
        const auto rowItem = [&]() -> QTreeWidgetItem* {
            const auto found = list->findItems(row, Qt::MatchExactly);
            return found.isEmpty() ? nullptr : found.first();
        };
        QTRY_VERIFY_WITH_TIMEOUT(rowItem(), 10000);
        list->setCurrentItem(rowItem());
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
        panel().connectingToFtp(false);
        QVERIFY(!ui->pushButtonOpenFile->isEnabled());
        QVERIFY(ui->pushButtonHome_7->isEnabled() && ui->pushButtonSetting_6->isEnabled());
        panel().responseSelectFile(false);
        QCOMPARE(ui->stackedWidget->currentIndex(), 0);
    }

    // The file buttons follow the browser, not a request: a picked file, after which the
    // browser disables them, leaves the print controls free to send.
    void fileButtonsDoNotHoldPrint()
    {
        panel().responseSelectedFileName("cube.gcode");
        panel().responseState(5);
        PanelSpies spies(panel());
        panel().connectingToFtp(true);
        panel().enableFileSelectButtons(false);
        QVERIFY(!panel().isWaitingReply());
        ui->pushButtonPrint->click();
        QCOMPARE(spies.emitted(), QStringList{"StartPrinting"});
        QVERIFY(panel().isWaitingReply());
        panel().enableFileSelectButtons(true);
        QVERIFY(panel().isWaitingReply());
    }

    void hideButton()
    {
        QSignalSpy hide(&panel(), &CControlForm::HideMe);
        ui->pushButtonHide->click();
        QCOMPARE(hide.size(), 1);
        panel().setHideButtonHeight(27, 27);
        QCOMPARE(ui->pushButtonHide->minimumHeight(), 27);
        QCOMPARE(ui->pushButtonHide->maximumHeight(), 27);
    }
};

QTEST_MAIN(tst_controlform)
#include "tst_controlform.moc"
