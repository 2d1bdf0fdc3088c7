/*
 * Builds the dashboard's pages and sends the user's requests to the printer as signals. The slots
 * for jog, LED, print and pre-heat actions first block their control group and then emit;
 * releaseGroup opens a group again. m_state keeps the printer's state code and whether a reply is
 * awaited, and applyState turns an accepted code into enabled buttons and menu sectors. One timer
 * drives the polling, and onUpdate picks the request by the page on show. setConnection starts and
 * stops that timer, and greys the pages when a link ends.
 */
#include "dashboard/CControlForm.h"

#include "dashboard/CBlinkLedControl.h"
#include "dashboard/CFtpControl.h"
#include "dashboard/CJogControl.h"
#include "dashboard/CPreheatControl.h"
#include "dashboard/CRoundButtons.h"
#include "dashboard/CSpeedControl.h"
#include "dashboard/CTemperatureControl.h"
#include "dashboard/makerWebShop.h"
#include "ui_controlForm.h"

#include <QEvent>
#include <QGraphicsColorizeEffect>
#include <QHBoxLayout>
#include <QLinearGradient>

namespace {

using State = DashboardState;

void setPrintButton(QPushButton* button, const State::PrintButton& state)
{
    button->setEnabled(state.enabled);
    // Checking a button from code does not emit clicked, the signal the print slots listen to, so
    // showing a state sends no request to the printer.
    button->setChecked(state.checked);
}

} // namespace

CControlForm::CControlForm(QWidget* parent) : QWidget(parent), ui(new Ui::controlForm)
{
    m_timer.setInterval(m_timing.pollMs);
    // Single shot, because its timeout has one thing to do: put m_sStateText back into the message
    // label.
    m_failureTimer.setSingleShot(true);

    ui->setupUi(this);
    // The checked tab has to agree with m_iMaterial, which starts at 1 for PLA, since
    // choosePreheatTab treats a click on the value it already holds as no change.
    ui->pushButtonPLA->setChecked(true);
    ui->pushButtonABS->setChecked(false);
    // Printer texts are shown as they come, never as markup.
    ui->labelTextMessage->setTextFormat(Qt::PlainText);

    // The gradient covers the first 480 pixels from the top. On a taller page the last colour
    // simply carries on, as a QGradient pads by default.
    QLinearGradient gradient(0, 0, 0, 480);
    gradient.setColorAt(0, QColor(255, 255, 255));
    gradient.setColorAt(0.5, QColor(250, 250, 250));
    gradient.setColorAt(1, QColor(235, 235, 235));
    QPalette background;
    background.setBrush(QPalette::All, backgroundRole(), QBrush(gradient));
    for (int i = 0; i < ui->stackedWidget->count(); ++i) {
        QWidget* page = ui->stackedWidget->widget(i);
        // A plain child widget does not paint its palette's background unless this is set, so
        // without it the gradient would not show.
        page->setAutoFillBackground(true);
        page->setPalette(background);
    }

    m_pRoundButtons = new CRoundButtons(this);
    m_pRoundButtons->setFixedSize(408, 408);
    ui->verticalLayoutMenu->addWidget(m_pRoundButtons);

    // The panels are made without a parent. The layouts they are added to hand them to the widget
    // that holds the layout, which then owns them.
    m_pSpeedControl = new CSpeedControl;
    m_pSpeedControl->setFixedSize(206, 130);

    m_pTemperatureLeft = new CTemperatureControl(0, tr("Extruder"), 0, 260);
    m_pTemperatureRight = new CTemperatureControl(1, tr("Extruder right"), 0, 260);
    m_pTemperatureBed = new CTemperatureControl(2, tr("Heatbed"), 0, 260);
    for (CTemperatureControl* panel : {m_pTemperatureLeft, m_pTemperatureRight, m_pTemperatureBed})
        panel->setFixedSize(206, 130);
    // The two extruder panels take turns in one place: onChangeExtruder shows one and hides the
    // other, so the right one starts hidden.
    m_pTemperatureRight->hide();
    // The bed has no second panel to swap with, and its clicked signal is not connected.
    m_pTemperatureBed->setClickable(false);

    ui->verticalLayoutDashboard->addWidget(m_pSpeedControl);
    auto* extruders = new QHBoxLayout;
    extruders->setContentsMargins(0, 0, 0, 0);
    extruders->setSpacing(0);
    extruders->addWidget(m_pTemperatureLeft);
    extruders->addWidget(m_pTemperatureRight);
    ui->verticalLayoutDashboard->addLayout(extruders);
    ui->verticalLayoutDashboard->addWidget(m_pTemperatureBed);

    m_pJogX = new CJogControl(JogAxisX);
    m_pJogY = new CJogControl(JogAxisY);
    m_pJogZ = new CJogControl(JogAxisZ);
    for (CJogControl* jog : {m_pJogX, m_pJogY, m_pJogZ}) {
        jog->setFixedSize(196, 144);
        ui->verticalLayoutJog->addWidget(jog);
    }

    m_pPreheatLeft = new CPreheatControl(0, 164, 164, tr("Extruder"));
    ui->horizontalLayoutNozzles->insertWidget(1, m_pPreheatLeft);
    m_pPreheatRight = new CPreheatControl(1, 164, 164, tr("Extruder right"));
    ui->horizontalLayoutNozzles->insertWidget(2, m_pPreheatRight);
    m_pPreheatRight->hide();
    ui->pushButtonLeft->setChecked(true);
    ui->pushButtonRight->setChecked(false);
    m_pPreheatBed = new CPreheatControl(2, 164, 164, tr("Heatbed"));
    ui->horizontalLayoutBed->insertWidget(1, m_pPreheatBed);

    m_pFtpControl = new CFtpControl;
    ui->verticalLayoutFile->insertWidget(0, m_pFtpControl);

    m_pBlinkLed = new CBlinkLedControl(this);
    m_pBlinkLed->setFixedSize(280, 280);
    ui->horizontalLayoutLed->insertWidget(1, m_pBlinkLed);

    connectWidgets();
    // The controls of the start state: a link reports only what differs from it.
    reapplyState();
    // m_bConnected is already false here, so this does not count as an ended link: the timer stays
    // stopped and the main page comes up, without the blanking and greying of showLinkEnded.
    setConnection(false);
    m_pRoundButtons->setCheckable(State::SectorCamera, true);
}

CControlForm::~CControlForm()
{
    // Deleting a child widget takes it out of its parent, so these are not deleted twice. The
    // remaining children go with the QWidget base, and ui itself holds only pointers to the
    // widgets.
    delete m_pJogX;
    delete m_pJogY;
    delete m_pJogZ;
    delete m_pBlinkLed;
    delete ui;
}

void CControlForm::setTiming(const Timing& timing)
{
    m_timing = timing;
    // A running timer takes the new interval at once, while a delay such as pageShotMs is read
    // from m_timing when it is next needed.
    m_timer.setInterval(timing.pollMs);
}

void CControlForm::connectWidgets()
{
    // The click is passed straight on as this form's own HideMe signal, with no slot in between.
    connect(ui->pushButtonHide, &QPushButton::clicked, this, &CControlForm::HideMe);
    connect(ui->lineEditGCode, &QLineEdit::returnPressed, this, &CControlForm::onSendGCode);
    connect(&m_timer, &QTimer::timeout, this, &CControlForm::onUpdate);
    connect(&m_failureTimer, &QTimer::timeout, this, [this] { ui->labelTextMessage->setText(m_sStateText); });
    connect(m_pRoundButtons, &CRoundButtons::clicked, this, &CControlForm::onRoundButtonClicked);
    connect(ui->pushButtonBlinkLed, &QPushButton::clicked, this, &CControlForm::onLedButtonClicked);
    connect(ui->pushButtonPreHeat, &QPushButton::clicked, this, &CControlForm::onPreheatButtonClicked);
    connect(ui->pushButtonParameter, &QPushButton::clicked, this, &CControlForm::onParameterButtonClicked);
    // Home button 7 and settings button 6 are connected separately below, because their slots also
    // stop the FTP connection before they change the page.
    for (QPushButton* home : {ui->pushButtonHome, ui->pushButtonHome_2, ui->pushButtonHome_3, ui->pushButtonHome_4,
                              ui->pushButtonHome_5, ui->pushButtonHome_6})
        connect(home, &QPushButton::clicked, this, &CControlForm::onHomeButtonClicked);
    for (QPushButton* settings : {ui->pushButtonSetting, ui->pushButtonSetting_2, ui->pushButtonSetting_3,
                                  ui->pushButtonSetting_4, ui->pushButtonSetting_5})
        connect(settings, &QPushButton::clicked, this, &CControlForm::onSettingsButtonClicked);
    connect(ui->pushButtonHome_7, &QPushButton::clicked, this, &CControlForm::onHomeButtonClicked1);
    connect(ui->pushButtonSetting_6, &QPushButton::clicked, this, &CControlForm::onSettingsButtonClicked1);
    connect(ui->pushButtonSD, &QPushButton::clicked, this, &CControlForm::onSdButtonClicked);
    connect(ui->pushButtonWifi, &QPushButton::clicked, this, &CControlForm::onWifiButtonClicked);
    for (CJogControl* jog : {m_pJogX, m_pJogY, m_pJogZ}) {
        connect(jog, &CJogControl::getMovement, this, &CControlForm::onGetMovement);
        connect(jog, &CJogControl::getMovementToHome, this, &CControlForm::onGetMovementToHome);
    }
    connect(m_pSpeedControl, &CSpeedControl::getSpeedAdvance, this, &CControlForm::onSetPrintingSpeed);
    connect(m_pSpeedControl, &CSpeedControl::getFanSpeed, this, &CControlForm::onSetFanSpeed);
    for (CTemperatureControl* panel : {m_pTemperatureLeft, m_pTemperatureRight, m_pTemperatureBed})
        connect(panel, &CTemperatureControl::ChangeTempWhilePrinting, this, &CControlForm::onSetPrintingTemperature);
    connect(m_pTemperatureLeft, &CTemperatureControl::clicked, this, &CControlForm::onChangeExtruder);
    connect(m_pTemperatureRight, &CTemperatureControl::clicked, this, &CControlForm::onChangeExtruder);
    connect(ui->pushButtonPrint, &QPushButton::clicked, this, &CControlForm::onStartPrint);
    connect(ui->pushButtonPause, &QPushButton::clicked, this, &CControlForm::onPausePrint);
    connect(ui->pushButtonStop, &QPushButton::clicked, this, &CControlForm::onStopPrint);
    connect(m_pBlinkLed, &CBlinkLedControl::getBlinkLed, this, &CControlForm::onGetBlinkLed);
    connect(ui->pushButtonSaveLed, &QPushButton::clicked, this, &CControlForm::onSaveLed);
    connect(ui->pushButtonDefaultLed, &QPushButton::clicked, this, &CControlForm::onDefaultLed);
    connect(ui->pushButtonABS, &QPushButton::clicked, this, &CControlForm::onAbsButtonClicked);
    connect(ui->pushButtonPLA, &QPushButton::clicked, this, &CControlForm::onPlaButtonClicked);
    connect(ui->pushButtonLeft, &QPushButton::clicked, this, &CControlForm::onLeftButtonClicked);
    connect(ui->pushButtonRight, &QPushButton::clicked, this, &CControlForm::onRightButtonClicked);
    connect(m_pPreheatLeft, &CPreheatControl::Heating, this, &CControlForm::onHeating_1);
    connect(m_pPreheatRight, &CPreheatControl::Heating, this, &CControlForm::onHeating_2);
    connect(m_pPreheatBed, &CPreheatControl::Heating, this, &CControlForm::onHeating_3);
    connect(m_pPreheatLeft, &CPreheatControl::PreheatTemperature, this, &CControlForm::onPreheatTemperature_1);
    connect(m_pPreheatRight, &CPreheatControl::PreheatTemperature, this, &CControlForm::onPreheatTemperature_2);
    connect(m_pPreheatBed, &CPreheatControl::PreheatTemperature, this, &CControlForm::onPreheatTemperature_3);
    connect(ui->pushButtonOpenFile, &QPushButton::clicked, this, &CControlForm::onFileSelect);
    connect(ui->pushButtonRemoveFile, &QPushButton::clicked, this, &CControlForm::onFileRemove);
    connect(m_pFtpControl, &CFtpControl::ConnectingFtp, this, &CControlForm::connectingToFtp);
    connect(m_pFtpControl, &CFtpControl::SetButtonsEnabled, this, &CControlForm::enableFileSelectButtons);
}

void CControlForm::setHideButtonHeight(int iHeight, int)
{
    ui->pushButtonHide->setFixedHeight(iHeight);
}

void CControlForm::setFtpParameters(QString host, QString password, int port)
{
    m_pFtpControl->setParameters(host, password, port);
}

void CControlForm::setConnection(bool bConnected)
{
    // Only the step from connected to disconnected counts as an ending. A repeated false must not
    // run showLinkEnded again, and a repeated true just restarts the poll interval and shows the
    // main page.
    const bool ended = m_bConnected && !bConnected;
    m_bConnected = bConnected;
    if (bConnected)
        m_timer.start(m_timing.pollMs);
    else
        m_timer.stop();
    ui->stackedWidget->setCurrentIndex(PageMain);
    if (ended)
        showLinkEnded();
    else if (bConnected)
        showLinkLive();
}

// Nothing shown may pass for the printer's present state: the texts are
// blanked, the controls disabled and the dials greyed until the next link.
// The controls are those of the start state, since a new link reports only
// what differs from it.
void CControlForm::showLinkEnded()
{
    // Comes before reapplyState below, which takes its code from m_state and would otherwise apply
    // the code of the ended link.
    m_state.linkEnded();
    const QString none = QStringLiteral("\u2013");
    m_failureTimer.stop();
    // The stored text is blanked along with the label, or restoring it after a failure text would
    // bring back what the printer said before the link ended.
    m_sStateText = none;
    ui->labelTextMessage->setText(none);
    ui->labelTime->setText(none);
    // Has to be empty before reapplyState, because applyState derives the controls partly from
    // whether a program name is shown.
    ui->labelProgName->clear();
    ui->labelTimeLegend->setText(tr("TIME REMAINS"));
    applyHeating();
    reapplyState();
    ui->stackedWidget->setEnabled(false);
    auto* grey = new QGraphicsColorizeEffect;
    grey->setColor(Qt::gray);
    // The widget takes ownership of the effect and deletes the one it had before, so no pointer to
    // it is kept.
    ui->stackedWidget->setGraphicsEffect(grey);
}

void CControlForm::showLinkLive()
{
    // Null removes and deletes the grey effect. On the first link there is none yet, and the call
    // changes nothing.
    ui->stackedWidget->setGraphicsEffect(nullptr);
    ui->stackedWidget->setEnabled(true);
}

void CControlForm::showCameraForm()
{
    // The request goes out only while the camera sector is checked, so a camera view the user has
    // switched off stays off.
    if (m_pRoundButtons->isChecked(State::SectorCamera, nullptr))
        emit ShowCameraForm();
}

void CControlForm::hideCameraForm()
{
    // The sector's checked state is left alone, so a later showCameraForm can ask for the view
    // again.
    if (m_pRoundButtons->isChecked(State::SectorCamera, nullptr))
        emit HideCameraForm();
}

void CControlForm::machineTypeChanged(int iExtruderCount, bool bHeatedBed)
{
    // A count of 0 is treated like 1: a single extruder without the left and right tabs.
    const bool two = iExtruderCount > 1;
    ui->pushButtonLeft->setVisible(two);
    ui->pushButtonRight->setVisible(two);
    if (two) {
        m_pPreheatLeft->setTitle(tr("Extruder left"));
        m_pTemperatureLeft->setTitle(tr("Extruder left"));
    } else {
        // With one extruder both pages must return to the left tool, since the tabs and the
        // clickable panel that could switch back are taken away.
        onLeftButtonClicked();
        m_pPreheatLeft->setTitle(tr("Extruder"));
        m_pTemperatureLeft->setTitle(tr("Extruder"));
        // The argument is the panel to be replaced, so 1 hides the right one and shows the left.
        onChangeExtruder(1);
    }
    m_pTemperatureLeft->setClickable(two);
    m_pTemperatureBed->setVisible(bHeatedBed);
    m_pPreheatBed->setVisible(bHeatedBed);
    // The material tabs choose nothing but the bed's target, so they disappear together with the
    // bed.
    ui->pushButtonABS->setVisible(bHeatedBed);
    ui->pushButtonPLA->setVisible(bHeatedBed);
}

// Navigation

void CControlForm::showPage(int index, const QString& title)
{
    emit SetTitle(title);
    ui->stackedWidget->setCurrentIndex(index);
}

void CControlForm::pollSoon(int delayMs)
{
    // The early poll takes the place of the regular one. onUpdate finds the timer stopped and
    // starts a full interval: after opening the dashboard, by default, one poll follows after 10
    // ms and the next 3000 ms later.
    m_timer.stop();
    QTimer::singleShot(delayMs, this, &CControlForm::onUpdate);
}

void CControlForm::onHomeButtonClicked()
{
    showPage(PageMain, tr("CONTROL"));
}

void CControlForm::onSettingsButtonClicked()
{
    showPage(PageSettings, tr("SETTINGS"));
}

void CControlForm::onHomeButtonClicked1()
{
    m_pFtpControl->stopFtpConnection();
    onHomeButtonClicked();
}

void CControlForm::onSettingsButtonClicked1()
{
    m_pFtpControl->stopFtpConnection();
    onSettingsButtonClicked();
}

void CControlForm::onLedButtonClicked()
{
    // The colour is requested as the page opens, and the page does not wait for the reply.
    emit GetBlinkLed();
    showPage(PageLed, tr("BLINCK LED"));
}

void CControlForm::onPreheatButtonClicked()
{
    emit GetPreheatNozzleTemp();
    showPage(PagePreheat, tr("PRE-HEAT"));
}

void CControlForm::onParameterButtonClicked()
{
    showPage(ui->stackedWidget->count() - 1, tr("PARAMETERS"));
}

void CControlForm::onSdButtonClicked()
{
    // The open and remove buttons stay blocked until the FTP control reports through
    // SetButtonsEnabled that they may be used.
    setControlsEnabled(State::GroupFile, false);
    // The root has to match the prefixes in onFileSelect, which uses them to tell the SD card from
    // the other storage.
    m_pFtpControl->setRootPath(QStringLiteral("/sd"));
    m_pFtpControl->startFtpConnection();
    showPage(PageFile, tr("SELECT FILE"));
}

void CControlForm::onWifiButtonClicked()
{
    setControlsEnabled(State::GroupFile, false);
    m_pFtpControl->setRootPath(QStringLiteral("/gcode"));
    m_pFtpControl->startFtpConnection();
    showPage(PageFile, tr("SELECT FILE"));
}

void CControlForm::onRoundButtonClicked(int ind)
{
    // The stack's last page is shared by the build level, filament and shop sectors and the
    // parameters button. Each sets its own title, which is empty for the first two.
    const int last = ui->stackedWidget->count() - 1;
    switch (ind) {
    case State::SectorBuildLevel:
    case State::SectorFilament: showPage(last, QString()); break;
    case State::SectorDashboard:
        showPage(PageDashboard, tr("DASHBOARD"));
        // Without this the page could show old values until the next regular poll, up to three
        // seconds away.
        pollSoon(m_timing.pageShotMs);
        break;
    case State::SectorSettings: showPage(PageSettings, tr("SETTINGS")); break;
    case State::SectorSelectFile: showPage(PageFileMain, tr("SELECT FILE")); break;
    case State::SectorJog: showPage(PageJog, tr("JOG MODE")); break;
    case State::SectorCamera:
        // The sector's checked state, not the click itself, decides between showing and hiding the
        // camera.
        if (m_pRoundButtons->isChecked(State::SectorCamera, nullptr))
            emit ShowCameraForm();
        else
            emit HideCameraForm();
        break;
    case State::SectorShop: showPage(last, makerWebShopHost()); break;
    default: break;
    }
}

// The menu is repainted once, with its last sector.
void CControlForm::setMenuButtonsEnabled(const State::Controls& controls)
{
    for (int sector = 0; sector < State::SectorCount; ++sector)
        m_pRoundButtons->setButtonEnabled(sector, controls.sectorEnabled(State::Sector(sector)),
                                          sector == State::SectorCount - 1);
}

// Blocking

void CControlForm::setControlsEnabled(State::ControlGroup group, bool bEnable)
{
    // Records the block in m_state as well as in the widgets. The page's home and settings buttons
    // are locked with most groups, which keeps the user on the page until the reply; for the file
    // group connectingToFtp handles them.
    m_state.setGroupBlocked(group, !bEnable);
    switch (group) {
    case State::GroupJog:
        for (CJogControl* jog : {m_pJogX, m_pJogY, m_pJogZ})
            jog->setBlocked(!bEnable);
        ui->pushButtonHome_3->setEnabled(bEnable);
        ui->pushButtonSetting_2->setEnabled(bEnable);
        break;
    case State::GroupLed:
        m_pBlinkLed->setEnabled(bEnable);
        // Blocking leaves these two enabled. A click during the wait then reaches onDefaultLed or
        // onSaveLed, which turn it away, and any button they disable is enabled again here.
        if (bEnable) {
            ui->pushButtonDefaultLed->setEnabled(true);
            ui->pushButtonSaveLed->setEnabled(true);
        }
        ui->pushButtonHome_5->setEnabled(bEnable);
        ui->pushButtonSetting_4->setEnabled(bEnable);
        break;
    case State::GroupDashboard:
        m_pSpeedControl->setBlocked(!bEnable);
        for (CTemperatureControl* panel : {m_pTemperatureLeft, m_pTemperatureRight, m_pTemperatureBed})
            panel->setBlocked(!bEnable);
        ui->pushButtonHome_4->setEnabled(bEnable);
        ui->pushButtonSetting_3->setEnabled(bEnable);
        break;
    case State::GroupPreheat:
        // The tabs follow the same pattern: choosePreheatTab disables them when they are clicked
        // during a wait, and releasing the group enables them again.
        if (bEnable)
            for (QPushButton* button : {ui->pushButtonABS, ui->pushButtonPLA, ui->pushButtonLeft, ui->pushButtonRight})
                button->setEnabled(true);
        ui->pushButtonHome_6->setEnabled(bEnable);
        ui->pushButtonSetting_5->setEnabled(bEnable);
        break;
    case State::GroupFile:
        ui->pushButtonOpenFile->setEnabled(bEnable);
        ui->pushButtonRemoveFile->setEnabled(bEnable);
        break;
    }
    // The G-code line belongs to no single group: blocking any group closes it, and enabling any
    // group opens it.
    ui->lineEditGCode->setEnabled(bEnable);
}

void CControlForm::releaseGroup(State::ControlGroup group)
{
    // The waiting mark has to go along with the block. If it stayed, the buttons would look usable
    // while their slots still turned every click away.
    m_state.clearWaiting();
    setControlsEnabled(group, true);
}

// Printer state

void CControlForm::applyState(int iState)
{
    // A code that takeCode declines leaves the controls untouched. The flag for controls() is true
    // when a program name is shown, so that label's text is an input here and must be up to date
    // before the call.
    if (m_state.takeCode(iState))
        applyControls(m_state.controls(!ui->labelProgName->text().isEmpty()));
}

void CControlForm::reapplyState()
{
    // Sends the stored code through applyState once more, for cases where something other than the
    // printer's code has changed, such as the program name in showLinkEnded.
    applyState(m_state.code());
}

void CControlForm::applyControls(const State::Controls& controls)
{
    setMenuButtonsEnabled(controls);
    // With keepPrintButtons set, the three buttons keep whatever an earlier state or
    // resetPrintButtons gave them.
    if (!controls.keepPrintButtons) {
        setPrintButton(ui->pushButtonPrint, controls.print);
        setPrintButton(ui->pushButtonPause, controls.pause);
        setPrintButton(ui->pushButtonStop, controls.stop);
    }
    for (CTemperatureControl* panel : {m_pTemperatureLeft, m_pTemperatureRight, m_pTemperatureBed})
        panel->showButtons(controls.temperatureButtons);
    ui->pushButtonPreHeat->setEnabled(controls.preheat);
    m_pSpeedControl->setButtonsEnabled(controls.speedButtons);
}

// Requests

void CControlForm::onGetMovement(StructExtruderMovement st)
{
    // Blocking comes before the signal, here and in the other request slots. A directly connected
    // receiver may answer inside the emit, and a block set afterwards would undo the release and
    // leave the page locked.
    setControlsEnabled(State::GroupJog, false);
    emit MoveAxis(st.iDirection, 0, st.fX, st.fY, st.fZ);
}

void CControlForm::onGetMovementToHome(CurrentExtruder iExtruder, JogAxis iAxis)
{
    setControlsEnabled(State::GroupJog, false);
    emit MoveAxisToHome(iExtruder, iAxis);
}

void CControlForm::onGetBlinkLed(uchar iRed, uchar iGreen, uchar iBlue)
{
    setControlsEnabled(State::GroupLed, false);
    // Only pure black, all three values 0, sets the flag. Another colour leaves it as it was, and
    // onDefaultLed clears it.
    if (iRed == 0 && iGreen == 0 && iBlue == 0)
        m_bSkipLedRead = true;
    emit SetBlinkLed(false, iRed, iGreen, iBlue);
}

void CControlForm::onDefaultLed()
{
    // A click during a wait sends nothing. It disables both buttons, and they stay so until the
    // LED group is enabled again.
    if (m_state.waitingReply()) {
        ui->pushButtonDefaultLed->setEnabled(false);
        ui->pushButtonSaveLed->setEnabled(false);
        return;
    }
    setControlsEnabled(State::GroupLed, false);
    m_bSkipLedRead = false;
    emit SetBlinkLed(true, 255, 255, 255);
}

void CControlForm::onSaveLed()
{
    if (m_state.waitingReply()) {
        ui->pushButtonDefaultLed->setEnabled(false);
        ui->pushButtonSaveLed->setEnabled(true);
        return;
    }
    setControlsEnabled(State::GroupLed, false);
    emit SaveBlinkLed();
}

void CControlForm::onSetPrintingSpeed(int iSpeed)
{
    // Speed, fan and temperature changes share one group, so a request from one panel blocks all
    // the dashboard's panels until the group is released.
    setControlsEnabled(State::GroupDashboard, false);
    emit SetSpeed(iSpeed);
}

void CControlForm::onSetFanSpeed(int iSpeed)
{
    setControlsEnabled(State::GroupDashboard, false);
    emit SetFanSpeed(iSpeed);
}

void CControlForm::onSetPrintingTemperature(int iTool, float fTemp)
{
    setControlsEnabled(State::GroupDashboard, false);
    emit ChangeTemperature(iTool, fTemp);
}

void CControlForm::resetPrintButtons()
{
    // All three lose their state's look at once and get that of a default PrintButton, until
    // controls are applied that do not keep them.
    for (QPushButton* button : {ui->pushButtonPrint, ui->pushButtonPause, ui->pushButtonStop})
        setPrintButton(button, State::PrintButton());
}

void CControlForm::onStartPrint()
{
    if (m_state.waitingReply()) {
        // A checkable button has already toggled itself when clicked arrives, so a click that is
        // turned away has to be undone by hand.
        ui->pushButtonPrint->setChecked(false);
        return;
    }
    setControlsEnabled(State::GroupDashboard, false);
    resetPrintButtons();
    emit StartPrinting();
}

void CControlForm::onPausePrint()
{
    if (m_state.waitingReply()) {
        // Unlike Print and Stop, Pause may have to remain checked after a refused click, and
        // m_state knows whether it does.
        ui->pushButtonPause->setChecked(m_state.pauseStaysChecked());
        return;
    }
    setControlsEnabled(State::GroupDashboard, false);
    resetPrintButtons();
    emit PausePrinting();
}

void CControlForm::onStopPrint()
{
    if (m_state.waitingReply()) {
        ui->pushButtonStop->setChecked(false);
        return;
    }
    setControlsEnabled(State::GroupDashboard, false);
    resetPrintButtons();
    emit StopPrinting();
}

void CControlForm::onPreheatTemperature_1(int T)
{
    setControlsEnabled(State::GroupPreheat, false);
    // The arguments are tool, material and target. The nozzles send material 1 whichever tab is
    // checked, as only the bed's target depends on the material.
    emit SetPreheatNozzleTemp(0, 1, float(T));
}

void CControlForm::onPreheatTemperature_2(int T)
{
    setControlsEnabled(State::GroupPreheat, false);
    emit SetPreheatNozzleTemp(1, 1, float(T));
}

void CControlForm::onPreheatTemperature_3(int T)
{
    setControlsEnabled(State::GroupPreheat, false);
    // The material is 0 for ABS and 1 for PLA, numbered as in m_iMaterial. A bed target of 90 with
    // ABS checked goes out as 2, 0, 90.0.
    emit SetPreheatNozzleTemp(2, ui->pushButtonABS->isChecked() ? 0 : 1, float(T));
}

void CControlForm::onHeating_1(bool bHeating)
{
    setControlsEnabled(State::GroupPreheat, false);
    // Tools are numbered 0 for the left nozzle, 1 for the right one and 2 for the bed.
    emit PreheatNozzle(0, bHeating);
}

void CControlForm::onHeating_2(bool bHeating)
{
    setControlsEnabled(State::GroupPreheat, false);
    emit PreheatNozzle(1, bHeating);
}

void CControlForm::onHeating_3(bool bHeating)
{
    setControlsEnabled(State::GroupPreheat, false);
    emit PreheatNozzle(2, bHeating);
}

void CControlForm::onSendGCode()
{
    // The slot is public, so the check also holds back a caller other than the line edit while a
    // group is blocked. The text goes out as typed, even when it is empty.
    if (ui->lineEditGCode->isEnabled())
        emit ExecuteGCode(ui->lineEditGCode->text());
}

// Pre-heat page selections

bool CControlForm::choosePreheatTab(QPushButton* button, QPushButton* other, int& chosen, int value)
{
    // During a wait the choice must not change: the clicked tab gets back the check its stored
    // value calls for, and both tabs stay disabled until the pre-heat group is released.
    if (m_state.waitingReply()) {
        button->setChecked(chosen == value);
        button->setEnabled(false);
        other->setEnabled(false);
        return false;
    }
    // Clicking the chosen tab would uncheck it and leave the pair with no choice, so the check is
    // put back and the caller has nothing to do.
    if (chosen == value) {
        button->setChecked(true);
        return false;
    }
    // chosen refers to the caller's member. With PLA chosen, a click on ABS changes m_iMaterial
    // from 1 to 0 and unchecks PLA, and the returned true makes onAbsButtonClicked load the ABS
    // target, 100 by default.
    chosen = value;
    other->setChecked(false);
    return true;
}

void CControlForm::onAbsButtonClicked()
{
    if (choosePreheatTab(ui->pushButtonABS, ui->pushButtonPLA, m_iMaterial, 0))
        m_pPreheatBed->setPreheatTemperature(m_fBedPreheatAbs);
}

void CControlForm::onPlaButtonClicked()
{
    if (choosePreheatTab(ui->pushButtonPLA, ui->pushButtonABS, m_iMaterial, 1))
        m_pPreheatBed->setPreheatTemperature(m_fBedPreheatPla);
}

void CControlForm::onLeftButtonClicked()
{
    // The nozzle dials are separate widgets, so changing the tool only swaps which one is visible
    // and sets no target.
    if (choosePreheatTab(ui->pushButtonLeft, ui->pushButtonRight, m_iPreheatTool, 0)) {
        m_pPreheatRight->hide();
        m_pPreheatLeft->show();
    }
}

void CControlForm::onRightButtonClicked()
{
    if (choosePreheatTab(ui->pushButtonRight, ui->pushButtonLeft, m_iPreheatTool, 1)) {
        m_pPreheatLeft->hide();
        m_pPreheatRight->show();
    }
}

void CControlForm::onChangeExtruder(int iTool)
{
    if (m_state.waitingReply())
        return;
    // The number names the clicked panel, and the other one takes its place: 0 brings up the right
    // panel, 1 the left. Other numbers change nothing.
    if (iTool == 0) {
        m_pTemperatureLeft->hide();
        m_pTemperatureRight->show();
    } else if (iTool == 1) {
        m_pTemperatureRight->hide();
        m_pTemperatureLeft->show();
    }
}

// Polling

void CControlForm::onUpdate()
{
    // Only the pre-heat and dashboard pages have a request of their own; on the others the general
    // state is enough.
    switch (ui->stackedWidget->currentIndex()) {
    case PagePreheat: emit GetTemperature(); break;
    case PageDashboard: emit GetDashboardState(); break;
    default: emit GetState(); break;
    }
    // A repeating timer is still active during its own timeout, so a regular tick keeps its rhythm
    // and the start here serves polls made while the timer was stopped.
    if (!m_timer.isActive())
        m_timer.start(m_timing.pollMs);
}

// Storage

void CControlForm::onFileSelect()
{
    // The storage is read from the path's root, which is then cut off: /sd/parts/a.gcode becomes
    // location 1 with parts/a.gcode. The closing slash in each root keeps a folder such as /sdx
    // from matching. An empty path, or one under neither root, sends no request.
    const QString path = m_pFtpControl->selectedFilePath();
    const QString gcodeRoot = QStringLiteral("/gcode/");
    const QString sdRoot = QStringLiteral("/sd/");
    if (path.startsWith(gcodeRoot))
        emit SelectFile(0, path.mid(gcodeRoot.size()));
    else if (path.startsWith(sdRoot))
        emit SelectFile(1, path.mid(sdRoot.size()));
}

void CControlForm::onFileRemove()
{
    m_pFtpControl->removeFile();
}

void CControlForm::connectingToFtp(bool bConnecting)
{
    // These two are the file page's way out, and they are closed while a connection is being made.
    ui->pushButtonHome_7->setEnabled(!bConnecting);
    ui->pushButtonSetting_6->setEnabled(!bConnecting);
    // The file buttons are blocked when connecting starts and also when it ends; they are opened
    // through enableFileSelectButtons.
    setControlsEnabled(State::GroupFile, false);
}

void CControlForm::enableFileSelectButtons(bool bEnable)
{
    setControlsEnabled(State::GroupFile, bEnable);
}

void CControlForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    // The base class still has to see the event, as QWidget reacts to other changes itself, such
    // as those of font and style.
    QWidget::changeEvent(event);
}
