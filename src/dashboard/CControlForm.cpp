#include "CControlForm.h"

#include "CBlinkLedControl.h"
#include "CFtpControl.h"
#include "CJogControl.h"
#include "CPreheatControl.h"
#include "CRoundButtons.h"
#include "CSpeedControl.h"
#include "CTemperatureControl.h"
#include "makerWebShop.h"
#include "ui_controlForm.h"

#include <QDebug>
#include <QEvent>
#include <QGraphicsColorizeEffect>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMessageBox>
#include <QTime>

namespace {

enum Page { PageMain = 0, PageSettings = 1, PageFileMain = 2, PageJog = 3, PageDashboard = 4, PageLed = 5,
            PagePreheat = 6, PageFile = 7 };

enum Sector { SectorDashboard = 2, SectorSettings = 3, SectorSelectFile = 4, SectorJog = 5, SectorCamera = 6,
              SectorShop = 7 };

const char* const kProgramFormat = "<p><font color=\"navy\">%1</font></p>";

void setPrintButton(QPushButton* button, bool enabled, bool checked)
{
    button->setEnabled(enabled);
    button->setChecked(checked);
}

// The remaining time: hh:mm:ss within a day, else the hours past midnight of
// the first day counted on, unpadded.
QString remainingTimeText(qint64 seconds)
{
    const qint64 days = seconds / 86400;
    const QTime time = QTime(0, 0, 0, 0).addSecs(int(seconds - days * 86400));
    if (days == 0)
        return time.toString(QStringLiteral("hh:mm:ss"));
    return QStringLiteral("%1:%2").arg(days * 24 + time.hour()).arg(time.toString(QStringLiteral("mm:ss")));
}

// The program's name without folders and extension, in upper case.
QString programName(QString s)
{
    const int dot = s.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        s.truncate(dot);
    int slash = s.lastIndexOf(QLatin1Char('\\'));
    if (slash < 0)
        slash = s.lastIndexOf(QLatin1Char('/'));
    if (slash > 0)
        s.remove(0, slash + 1);
    return s.toUpper();
}

QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << QLatin1Char('"') + name + QLatin1Char('"');
    return QLatin1Char('(') + quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

CControlForm::CControlForm(QWidget* parent) : QWidget(parent), ui(new Ui::controlForm)
{
    m_timer.setInterval(m_timing.pollMs);
    m_failureTimer.setSingleShot(true);

    ui->setupUi(this);
    ui->pushButtonPLA->setChecked(true);
    ui->pushButtonABS->setChecked(false);
    // Printer texts are shown as they come, never as markup.
    ui->labelTextMessage->setTextFormat(Qt::PlainText);

    QLinearGradient gradient(0, 0, 0, 480);
    gradient.setColorAt(0, QColor(255, 255, 255));
    gradient.setColorAt(0.5, QColor(250, 250, 250));
    gradient.setColorAt(1, QColor(235, 235, 235));
    QPalette background;
    background.setBrush(QPalette::All, backgroundRole(), QBrush(gradient));
    for (int i = 0; i < ui->stackedWidget->count(); ++i) {
        QWidget* page = ui->stackedWidget->widget(i);
        page->setAutoFillBackground(true);
        page->setPalette(background);
    }

    m_pRoundButtons = new CRoundButtons(this);
    m_pRoundButtons->setFixedSize(408, 408);
    ui->verticalLayoutMenu->addWidget(m_pRoundButtons);
    setMenuButtonsEnabled(0, true);

    m_pSpeedControl = new CSpeedControl;
    m_pSpeedControl->setFixedSize(206, 130);

    m_pTemperatureLeft = new CTemperatureControl(0, tr("Extruder"), 0, 260);
    m_pTemperatureRight = new CTemperatureControl(1, tr("Extruder right"), 0, 260);
    m_pTemperatureBed = new CTemperatureControl(2, tr("Heatbed"), 0, 260);
    for (CTemperatureControl* panel : {m_pTemperatureLeft, m_pTemperatureRight, m_pTemperatureBed})
        panel->setFixedSize(206, 130);
    m_pTemperatureRight->hide();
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
    setConnection(false);
    m_pRoundButtons->setCheckable(SectorCamera, true);
}

CControlForm::~CControlForm()
{
    delete m_pJogX;
    delete m_pJogY;
    delete m_pJogZ;
    delete m_pBlinkLed;
    delete ui;
}

void CControlForm::setTiming(const Timing& timing)
{
    m_timing = timing;
    m_timer.setInterval(timing.pollMs);
}

void CControlForm::connectWidgets()
{
    connect(ui->pushButtonHide, &QPushButton::clicked, this, &CControlForm::HideMe);
    connect(ui->lineEditGCode, &QLineEdit::returnPressed, this, &CControlForm::onSendGCode);
    connect(&m_timer, &QTimer::timeout, this, &CControlForm::onUpdate);
    connect(&m_failureTimer, &QTimer::timeout, this, [this] { ui->labelTextMessage->setText(m_sStateText); });
    connect(m_pRoundButtons, &CRoundButtons::clicked, this, &CControlForm::onRoundButtonClicked);
    connect(ui->pushButtonBlinkLed, &QPushButton::clicked, this, &CControlForm::onLedButtonClicked);
    connect(ui->pushButtonPreHeat, &QPushButton::clicked, this, &CControlForm::onPreheatButtonClicked);
    connect(ui->pushButtonParameter, &QPushButton::clicked, this, &CControlForm::onParameterButtonClicked);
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
void CControlForm::showLinkEnded()
{
    m_iState = 0;
    m_bPrintingDelayed = false;
    m_bWaitingReply = false;
    resetPrintButtons();
    const QString none = QStringLiteral("\u2013");
    m_failureTimer.stop();
    m_sStateText = none;
    ui->labelTextMessage->setText(none);
    ui->labelTime->setText(none);
    ui->labelProgName->clear();
    ui->labelTimeLegend->setText(tr("TIME REMAINS"));
    ui->stackedWidget->setEnabled(false);
    auto* grey = new QGraphicsColorizeEffect;
    grey->setColor(Qt::gray);
    ui->stackedWidget->setGraphicsEffect(grey);
}

void CControlForm::showLinkLive()
{
    ui->stackedWidget->setGraphicsEffect(nullptr);
    ui->stackedWidget->setEnabled(true);
}

void CControlForm::showCameraForm()
{
    if (m_pRoundButtons->isChecked(SectorCamera, nullptr))
        emit ShowCameraForm();
}

void CControlForm::hideCameraForm()
{
    if (m_pRoundButtons->isChecked(SectorCamera, nullptr))
        emit HideCameraForm();
}

void CControlForm::machineTypeChanged(int iExtruderCount, bool bHeatedBed)
{
    const bool two = iExtruderCount > 1;
    ui->pushButtonLeft->setVisible(two);
    ui->pushButtonRight->setVisible(two);
    if (two) {
        m_pPreheatLeft->setTitle(tr("Extruder left"));
        m_pTemperatureLeft->setTitle(tr("Extruder left"));
    } else {
        onLeftButtonClicked();
        m_pPreheatLeft->setTitle(tr("Extruder"));
        m_pTemperatureLeft->setTitle(tr("Extruder"));
        onChangeExtruder(1);
    }
    m_pTemperatureLeft->setClickable(two);
    m_pTemperatureBed->setVisible(bHeatedBed);
    m_pPreheatBed->setVisible(bHeatedBed);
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
    setControlsEnabled(4, false);
    m_pFtpControl->setRootPath(QStringLiteral("/sd"));
    m_pFtpControl->startFtpConnection();
    showPage(PageFile, tr("SELECT FILE"));
}

void CControlForm::onWifiButtonClicked()
{
    setControlsEnabled(4, false);
    m_pFtpControl->setRootPath(QStringLiteral("/gcode"));
    m_pFtpControl->startFtpConnection();
    showPage(PageFile, tr("SELECT FILE"));
}

void CControlForm::onRoundButtonClicked(int ind)
{
    const int last = ui->stackedWidget->count() - 1;
    switch (ind) {
    case 0:
    case 1:
        showPage(last, QString());
        break;
    case SectorDashboard:
        showPage(PageDashboard, tr("DASHBOARD"));
        pollSoon(m_timing.pageShotMs);
        break;
    case SectorSettings:
        showPage(PageSettings, tr("SETTINGS"));
        break;
    case SectorSelectFile:
        showPage(PageFileMain, tr("SELECT FILE"));
        break;
    case SectorJog:
        showPage(PageJog, tr("JOG MODE"));
        break;
    case SectorCamera:
        if (m_pRoundButtons->isChecked(SectorCamera, nullptr))
            emit ShowCameraForm();
        else
            emit HideCameraForm();
        break;
    case SectorShop:
        showPage(last, makerWebShopHost());
        break;
    default:
        break;
    }
}

void CControlForm::setMenuButtonsEnabled(int iMode, bool bEnable)
{
    static const QList<int> kModes[3] = {{2, 6, 7, 0, 1, 4, 5}, {0, 1, 4, 5}, {1}};
    if (iMode >= 0 && iMode <= 2)
        for (int sector : kModes[iMode])
            m_pRoundButtons->setButtonEnabled(sector, bEnable, false);
    m_pRoundButtons->setButtonEnabled(SectorShop, false, false);
    m_pRoundButtons->setButtonEnabled(0, false, false);
    m_pRoundButtons->setButtonEnabled(1, false, true);
}

// Blocking

void CControlForm::setControlsEnabled(int iGroup, bool bEnable)
{
    // The file buttons follow the storage browser's selection, not a request in flight:
    // they leave the flag alone, or a picked file would refuse Print until an unrelated reply.
    if (iGroup != 4)
        m_bWaitingReply = !bEnable;
    switch (iGroup) {
    case 0:
        for (CJogControl* jog : {m_pJogX, m_pJogY, m_pJogZ})
            jog->setBlocked(!bEnable);
        ui->pushButtonHome_3->setEnabled(bEnable);
        ui->pushButtonSetting_2->setEnabled(bEnable);
        break;
    case 1:
        m_pBlinkLed->setEnabled(bEnable);
        if (bEnable) {
            ui->pushButtonDefaultLed->setEnabled(true);
            ui->pushButtonSaveLed->setEnabled(true);
        }
        ui->pushButtonHome_5->setEnabled(bEnable);
        ui->pushButtonSetting_4->setEnabled(bEnable);
        break;
    case 2:
        m_pSpeedControl->setBlocked(!bEnable);
        for (CTemperatureControl* panel : {m_pTemperatureLeft, m_pTemperatureRight, m_pTemperatureBed})
            panel->setBlocked(!bEnable);
        ui->pushButtonHome_4->setEnabled(bEnable);
        ui->pushButtonSetting_3->setEnabled(bEnable);
        break;
    case 3:
        if (bEnable)
            for (QPushButton* button : {ui->pushButtonABS, ui->pushButtonPLA, ui->pushButtonLeft, ui->pushButtonRight})
                button->setEnabled(true);
        ui->pushButtonHome_6->setEnabled(bEnable);
        ui->pushButtonSetting_5->setEnabled(bEnable);
        break;
    case 4:
        ui->pushButtonOpenFile->setEnabled(bEnable);
        ui->pushButtonRemoveFile->setEnabled(bEnable);
        break;
    default:
        break;
    }
    ui->lineEditGCode->setEnabled(bEnable);
}

void CControlForm::releaseGroup(int iGroup)
{
    m_bWaitingReply = false;
    setControlsEnabled(iGroup, true);
}

void CControlForm::reapplyState()
{
    if (m_iState >= 0)
        applyState(m_iState);
}

// Requests

void CControlForm::onGetMovement(StructExtruderMovement st)
{
    setControlsEnabled(0, false);
    emit MoveAxis(st.iDirection, 0, st.fX, st.fY, st.fZ);
}

void CControlForm::onGetMovementToHome(CurrentExtruder iExtruder, JogAxis iAxis)
{
    setControlsEnabled(0, false);
    emit MoveAxisToHome(iExtruder, iAxis);
}

void CControlForm::onGetBlinkLed(uchar iRed, uchar iGreen, uchar iBlue)
{
    setControlsEnabled(1, false);
    if (iRed == 0 && iGreen == 0 && iBlue == 0)
        m_bSkipLedRead = true;
    emit SetBlinkLed(false, iRed, iGreen, iBlue);
}

void CControlForm::onDefaultLed()
{
    if (m_bWaitingReply) {
        ui->pushButtonDefaultLed->setEnabled(false);
        ui->pushButtonSaveLed->setEnabled(false);
        return;
    }
    setControlsEnabled(1, false);
    m_bSkipLedRead = false;
    emit SetBlinkLed(true, 255, 255, 255);
}

void CControlForm::onSaveLed()
{
    if (m_bWaitingReply) {
        ui->pushButtonDefaultLed->setEnabled(false);
        ui->pushButtonSaveLed->setEnabled(true);
        return;
    }
    setControlsEnabled(1, false);
    emit SaveBlinkLed();
}

void CControlForm::onSetPrintingSpeed(int iSpeed)
{
    setControlsEnabled(2, false);
    emit SetSpeed(iSpeed);
}

void CControlForm::onSetFanSpeed(int iSpeed)
{
    setControlsEnabled(2, false);
    emit SetFanSpeed(iSpeed);
}

void CControlForm::onSetPrintingTemperature(int iTool, float fTemp)
{
    setControlsEnabled(2, false);
    emit ChangeTemperature(iTool, fTemp);
}

void CControlForm::resetPrintButtons()
{
    for (QPushButton* button : {ui->pushButtonPrint, ui->pushButtonPause, ui->pushButtonStop})
        setPrintButton(button, false, false);
}

void CControlForm::onStartPrint()
{
    if (m_bWaitingReply) {
        ui->pushButtonPrint->setChecked(false);
        return;
    }
    setControlsEnabled(2, false);
    resetPrintButtons();
    emit StartPrinting();
}

void CControlForm::onPausePrint()
{
    if (m_bWaitingReply) {
        ui->pushButtonPause->setChecked(m_iState == 7);
        return;
    }
    setControlsEnabled(2, false);
    resetPrintButtons();
    emit PausePrinting();
}

void CControlForm::onStopPrint()
{
    if (m_bWaitingReply) {
        ui->pushButtonStop->setChecked(false);
        return;
    }
    setControlsEnabled(2, false);
    resetPrintButtons();
    emit StopPrinting();
}

void CControlForm::onPreheatTemperature_1(int T)
{
    setControlsEnabled(3, false);
    emit SetPreheatNozzleTemp(0, 1, float(T));
}

void CControlForm::onPreheatTemperature_2(int T)
{
    setControlsEnabled(3, false);
    emit SetPreheatNozzleTemp(1, 1, float(T));
}

void CControlForm::onPreheatTemperature_3(int T)
{
    setControlsEnabled(3, false);
    emit SetPreheatNozzleTemp(2, ui->pushButtonABS->isChecked() ? 0 : 1, float(T));
}

void CControlForm::onHeating_1(bool bHeating)
{
    setControlsEnabled(3, false);
    emit PreheatNozzle(0, bHeating);
}

void CControlForm::onHeating_2(bool bHeating)
{
    setControlsEnabled(3, false);
    emit PreheatNozzle(1, bHeating);
}

void CControlForm::onHeating_3(bool bHeating)
{
    setControlsEnabled(3, false);
    emit PreheatNozzle(2, bHeating);
}

void CControlForm::onSendGCode()
{
    if (ui->lineEditGCode->isEnabled())
        emit ExecuteGCode(ui->lineEditGCode->text());
}

// Pre-heat page selections

bool CControlForm::choosePreheatTab(QPushButton* button, QPushButton* other, int& chosen, int value)
{
    if (m_bWaitingReply) {
        button->setChecked(chosen == value);
        button->setEnabled(false);
        other->setEnabled(false);
        return false;
    }
    if (chosen == value) {
        button->setChecked(true);
        return false;
    }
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
    if (m_bWaitingReply)
        return;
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
    switch (ui->stackedWidget->currentIndex()) {
    case PagePreheat:
        emit GetTemperature();
        break;
    case PageDashboard:
        emit GetDashboardState();
        break;
    default:
        emit GetState();
        break;
    }
    if (!m_timer.isActive())
        m_timer.start(m_timing.pollMs);
}

// Storage

void CControlForm::onFileSelect()
{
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
    ui->pushButtonHome_7->setEnabled(!bConnecting);
    ui->pushButtonSetting_6->setEnabled(!bConnecting);
    setControlsEnabled(4, false);
}

void CControlForm::enableFileSelectButtons(bool bEnable)
{
    setControlsEnabled(4, bEnable);
}

// Replies

void CControlForm::applyState(int iState)
{
    m_iState = iState;
    setMenuButtonsEnabled(0, true);
    const bool program = !ui->labelProgName->text().isEmpty();
    bool temperatureButtons = false;
    bool preheat = true;
    bool speedButtons = true;
    if ((iState == 5 || iState == 12) && program) {
        setPrintButton(ui->pushButtonPrint, !m_bPrintingDelayed, false);
        setPrintButton(ui->pushButtonPause, false, false);
        setPrintButton(ui->pushButtonStop, m_bPrintingDelayed, false);
    } else if (iState == 5) {
        resetPrintButtons();
    } else if (iState == 6) {
        setPrintButton(ui->pushButtonPrint, false, true);
        setPrintButton(ui->pushButtonPause, true, false);
        setPrintButton(ui->pushButtonStop, true, false);
        setMenuButtonsEnabled(1, false);
        temperatureButtons = true;
        preheat = false;
    } else if (iState == 7 || iState == 13 || iState == 14) {
        setPrintButton(ui->pushButtonPrint, false, true);
        setPrintButton(ui->pushButtonPause, true, true);
        setPrintButton(ui->pushButtonStop, true, false);
        setMenuButtonsEnabled(2, false);
        temperatureButtons = true;
        preheat = false;
    } else if (iState == 0 || (iState >= 2 && iState <= 4) || (iState >= 8 && iState <= 10)) {
        resetPrintButtons();
        preheat = false;
        speedButtons = false;
    }
    for (CTemperatureControl* panel : {m_pTemperatureLeft, m_pTemperatureRight, m_pTemperatureBed})
        panel->showButtons(temperatureButtons);
    ui->pushButtonPreHeat->setEnabled(preheat);
    m_pSpeedControl->setButtonsEnabled(speedButtons);
}

void CControlForm::responseState(int iState)
{
    // A failed poll reports a negative code: the screen keeps the last state.
    if (iState >= 0)
        applyState(iState);
}

void CControlForm::responseStateStr(QString str)
{
    m_sStateText = str;
    m_failureTimer.stop();
    ui->labelTextMessage->setText(str);
}

// Shown where the printer's state text stands, for a while.
void CControlForm::responseRequestFailed(QString, QString reason)
{
    ui->labelTextMessage->setText(tr("Not carried out: %1").arg(reason));
    m_failureTimer.start(m_timing.failureShownMs);
}

void CControlForm::responseSelectedFileName(QString sFileName)
{
    ui->labelProgName->setText(QString::fromLatin1(kProgramFormat).arg(programName(sFileName).toHtmlEscaped()));
    reapplyState();
}

void CControlForm::responseHeating(bool bHeating)
{
    if (bHeating == m_bHeating)
        return;
    m_bHeating = bHeating;
    for (CTemperatureControl* panel : {m_pTemperatureLeft, m_pTemperatureRight, m_pTemperatureBed})
        panel->setButtonsEnabled(!bHeating);
    m_pSpeedControl->setButtonsEnabled(!bHeating);
    if (m_iState == 6) {
        ui->pushButtonPause->setEnabled(!bHeating);
        ui->pushButtonStop->setEnabled(!bHeating);
    }
}

void CControlForm::responseGetTemperature(float T1, float T2, float T3, bool bHeater1, bool bHeater2, bool bHeater3)
{
    const struct {
        CPreheatControl* panel;
        float T;
        bool heating;
    } tools[] = {{m_pPreheatLeft, T1, bHeater1}, {m_pPreheatRight, T2, bHeater2}, {m_pPreheatBed, T3, bHeater3}};
    for (const auto& tool : tools) {
        if (tool.T == -273.0f)
            continue;
        tool.panel->setHeating(tool.heating);
        tool.panel->setCurrentTemperature(tool.T);
    }
}

void CControlForm::responseDashboardState(bool bOk, bool bPrintingDelayed, int, qlonglong, qlonglong iTimeRemains,
                                          int iFanSpeed, int iPrintSpeed, float T1, float T2, float T3)
{
    if (!bOk)
        return;
    ui->labelTime->setText(remainingTimeText(iTimeRemains));
    if (bPrintingDelayed != m_bPrintingDelayed) {
        m_bPrintingDelayed = bPrintingDelayed;
        ui->labelTimeLegend->setText(bPrintingDelayed ? tr("TIME REMAINS TO START PRINTING") : tr("TIME REMAINS"));
        reapplyState();
    }
    m_pSpeedControl->setSpeed(iPrintSpeed, iFanSpeed);
    const struct {
        CTemperatureControl* panel;
        float T;
    } tools[] = {{m_pTemperatureLeft, T1}, {m_pTemperatureRight, T2}, {m_pTemperatureBed, T3}};
    for (const auto& tool : tools)
        if (tool.T != -273.0f)
            tool.panel->setCurrentTemperature(tool.T);
    if (iTimeRemains <= 14 && m_bPrintingDelayed)
        ui->pushButtonStop->setEnabled(false);
}

void CControlForm::responseMoveAxis(bool, float, float, float)
{
    releaseGroup(0);
}

void CControlForm::responseMoveAxisToHome(bool)
{
    releaseGroup(0);
}

void CControlForm::responseGetBlinkLed(bool bOk, uchar iRed, uchar iGreen, uchar iBlue)
{
    m_bWaitingReply = false;
    if (bOk)
        m_pBlinkLed->setBlinkLed(iRed, iGreen, iBlue);
    releaseGroup(1);
}

void CControlForm::responseSetBlinkLed(bool)
{
    releaseGroup(1);
    if (!m_bSkipLedRead)
        QTimer::singleShot(m_timing.ledReadBackMs, this, &CControlForm::onUpdateBlinkLed);
    m_bSkipLedRead = false;
}

void CControlForm::responseSaveBlinkLed(bool)
{
    releaseGroup(1);
}

void CControlForm::responsePreheatNozzle(bool)
{
    releaseGroup(3);
}

void CControlForm::applyPreheatTargets(float T0, float T1, float T_abs, float T_pla)
{
    if (T0 != -273.0f)
        m_pPreheatLeft->setPreheatTemperature(T0);
    if (T1 != -273.0f)
        m_pPreheatRight->setPreheatTemperature(T1);
    if (T_abs != -273.0f) {
        m_fBedPreheatAbs = T_abs;
        if (ui->pushButtonABS->isChecked())
            m_pPreheatBed->setPreheatTemperature(T_abs);
    }
    if (T_pla != -273.0f) {
        m_fBedPreheatPla = T_pla;
        if (ui->pushButtonPLA->isChecked())
            m_pPreheatBed->setPreheatTemperature(T_pla);
    }
}

// A refused request carries no targets: what is shown stays.
void CControlForm::responseGetPreheatNozzleTemp(bool bOk, float T0, float T1, float T_abs, float T_pla)
{
    releaseGroup(3);
    if (bOk)
        applyPreheatTargets(T0, T1, T_abs, T_pla);
}

void CControlForm::responseSetPreheatNozzleTemp(bool bOk, float T0, float T1, float T_abs, float T_pla)
{
    releaseGroup(3);
    if (bOk) {
        applyPreheatTargets(T0, T1, T_abs, T_pla);
        return;
    }
    // Asked once this reply has been handled: the sender is still busy with it now.
    QMetaObject::invokeMethod(this, &CControlForm::GetPreheatNozzleTemp, Qt::QueuedConnection);
}

void CControlForm::responseSetSpeed(bool, int)
{
    releaseGroup(2);
}

void CControlForm::responseChangeTemperature(bool)
{
    releaseGroup(2);
}

void CControlForm::responseSetFanSpeed(bool)
{
    releaseGroup(2);
}

void CControlForm::printControlDone(bool bOk)
{
    releaseGroup(2);
    reapplyState();
    // A success, late as it may be, replaces what its time-out said.
    if (bOk && m_failureTimer.isActive()) {
        m_failureTimer.stop();
        ui->labelTextMessage->setText(m_sStateText);
    }
    pollSoon(m_timing.printShotMs);
}

void CControlForm::responseStartPrinting(bool bOk)
{
    printControlDone(bOk);
}

void CControlForm::responseStopPrinting(bool bOk)
{
    printControlDone(bOk);
}

void CControlForm::responsePausePrinting(bool bOk)
{
    printControlDone(bOk);
}

void CControlForm::responseErrorPrinting()
{
    printControlDone(false);
}

void CControlForm::responseSelectFile(bool bOk)
{
    if (!bOk)
        return;
    emit SetTitle(tr("DASHBOARD"));
    m_pFtpControl->stopFtpConnection();
    ui->stackedWidget->setCurrentIndex(PageDashboard);
    pollSoon(m_timing.pageShotMs);
}

void CControlForm::responseExecuteGCode(bool, QString resStr)
{
    qDebug() << resStr;
    ui->lineEditGCode->setText(QStringLiteral("%1").arg(resStr));
}

void CControlForm::responseWaitTimeout()
{
    m_bWaitingReply = false;
    for (int group : {0, 2, 1, 3})
        setControlsEnabled(group, true);
    reapplyState();
}

void CControlForm::responseGetDirList(bool bOk, int fileLocation, QStringList dirName)
{
    qDebug().noquote() << (bOk ? "true" : "false") << fileLocation << quotedList(dirName);
}

void CControlForm::responseGetFilesList(bool bOk, int fileLocation, QStringList fileName)
{
    qDebug().noquote() << (bOk ? "true" : "false") << fileLocation << quotedList(fileName);
}

void CControlForm::responseGetFreeSpace(bool bOk, int fileLocation, qulonglong iTotal, qulonglong iFree,
                                        qulonglong iAvailable)
{
    qDebug().noquote() << (bOk ? "true" : "false") << fileLocation << iTotal << iFree << iAvailable;
}

// Maintenance commands: a failure is retried three times before the warning.

void CControlForm::maintenanceReply(bool bOk, int& iRetries, void (CControlForm::*retry)(), const QString& success,
                                    const QString& failure)
{
    if (bOk) {
        iRetries = 0;
        QMessageBox::information(this, tr("Information"), success, QMessageBox::Ok);
    } else if (iRetries <= 2) {
        ++iRetries;
        QTimer::singleShot(m_timing.retryMs, this, retry);
    } else {
        iRetries = 0;
        QMessageBox::warning(this, tr("Warning"), failure, QMessageBox::Ok);
    }
}

void CControlForm::responseShutdown(bool bOk)
{
    maintenanceReply(bOk, m_iShutdownRetries, &CControlForm::onShutdown, tr("The machine is turned off."),
                     tr("Failed to turn off the machine!"));
}

void CControlForm::responseReboot(bool bOk)
{
    maintenanceReply(bOk, m_iRebootRetries, &CControlForm::onReboot,
                     tr("The machine is rebooted.\nYou will be able to reconnect after about 2-3 minutes."),
                     tr("Failed to reboot the machine!"));
}

void CControlForm::responseResetMainBoard(bool bOk)
{
    maintenanceReply(bOk, m_iResetBoardRetries, &CControlForm::onResetMainBoard,
                     tr("The main board of the machine is reset.\n"
                        "You will be able to reconnect after about 2-3 minutes."),
                     tr("Failed to reset the main board of the machine!"));
}

void CControlForm::responseResetCamera(bool bOk)
{
    maintenanceReply(bOk, m_iResetCameraRetries, &CControlForm::onResetCamera,
                     tr("The video camera has been successfully reset."), tr("Failed to reset the video camera."));
}

void CControlForm::onShutdown()
{
    emit Shutdown();
}

void CControlForm::onReboot()
{
    emit Reboot();
}

void CControlForm::onResetMainBoard()
{
    emit ResetMainBoard();
}

void CControlForm::onResetCamera()
{
    emit ResetCamera();
}

void CControlForm::onUpdateBlinkLed()
{
    emit GetBlinkLed();
}

void CControlForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
