#pragma once

#include "dashboard/DashboardState.h"
#include "dashboard/JogTypes.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

class CBlinkLedControl;
class CFtpControl;
class CJogControl;
class CPreheatControl;
class CRoundButtons;
class CSpeedControl;
class CTemperatureControl;
class QPushButton;
namespace Ui {
class controlForm;
}

// The printer dashboard: a stack of touch-style pages that turns every user
// action into a request signal, shows the printer's replies, and polls the
// printer while connected. It never talks to a transport itself, and leaves
// what a printer state enables to DashboardState; its reply slots are in
// CControlFormReplies.cpp.
class CControlForm : public QWidget
{
    Q_OBJECT
public:
    // Intervals in milliseconds; tests shorten them.
    struct Timing
    {
        int pollMs = 3000;         // the regular poll
        int pageShotMs = 10;       // the poll after opening the dashboard page or selecting a file
        int printShotMs = 100;     // the poll after a print control's reply
        int retryMs = 1000;        // a failed maintenance command's retry
        int ledReadBackMs = 10;    // the LED colour's read-back
        int failureShownMs = 5000; // a failed request's text in place of the printer's
    };

    explicit CControlForm(QWidget* parent = nullptr);
    ~CControlForm() override;

    void setTiming(const Timing& timing);
    // The main window passes its tool-bar height twice; the second is not used.
    void setHideButtonHeight(int iHeight, int iUnused = 0);
    void setFtpParameters(QString host, QString password, int port);

    Ui::controlForm* form() const { return ui; }
    CRoundButtons* roundButtons() const { return m_pRoundButtons; }
    CFtpControl* ftpControl() const { return m_pFtpControl; }
    bool isWaitingReply() const { return m_state.waitingReply(); }
    bool isPolling() const { return m_timer.isActive(); }
    int state() const { return m_state.code(); }

signals:
    void SetTitle(QString title);
    void HideMe();
    void ShowCameraForm();
    void HideCameraForm();

    void GetState();
    void GetDashboardState();
    void GetTemperature();
    void ExecuteGCode(QString sGCode);
    void SetSpeed(int speed);
    void ChangeTemperature(int iTool, float fTemp);
    void SetFanSpeed(int speed);
    void MoveAxis(int iDirection, int iTools, float posX, float posY, float posZ);
    void MoveAxisToHome(int iTools, int iAxis);
    void GetBlinkLed();
    void SetBlinkLed(bool bDefault, uchar iRed, uchar iGreen, uchar iBlue);
    void SaveBlinkLed();
    void PreheatNozzle(int iTool, bool bHeating);
    void GetPreheatNozzleTemp();
    void SetPreheatNozzleTemp(int iTool, int iMaterial, float T);
    void SelectFile(int fileLocation, QString fileName);
    void StartPrinting();
    void StopPrinting();
    void PausePrinting();
    void GetDirList(int fileLocation, QString dirName);
    void GetFilesList(int fileLocation, QString dirName);
    void GetFreeSpaceReq(int iLocation);
    void Shutdown();
    void Reboot();
    void ResetMainBoard();
    void ResetCamera();

public slots:
    void setConnection(bool bConnected);
    void machineTypeChanged(int iExtruderCount, bool bHeatedBed);
    void showCameraForm();
    void hideCameraForm();

    void responseState(int iState);
    void responseStateStr(QString str);
    void responseGetTemperature(float T1, float T2, float T3, bool bHeater1, bool bHeater2, bool bHeater3);
    void responseHeating(bool bHeating);
    void responseDashboardState(bool bOk, bool bPrintingDelayed, int prog, qlonglong iElapsedTime,
                                qlonglong iTimeRemains, int iFanSpeed, int iPrintSpeed, float T1, float T2, float T3);
    void responseExecuteGCode(bool bOk, QString resStr);
    void responseMoveAxis(bool bOk, float posX, float posY, float posZ);
    void responseMoveAxisToHome(bool bOk);
    void responseGetBlinkLed(bool bOk, uchar iRed, uchar iGreen, uchar iBlue);
    void responseSetBlinkLed(bool bOk);
    void responseSaveBlinkLed(bool bOk);
    void responsePreheatNozzle(bool bOk);
    void responseGetPreheatNozzleTemp(bool bOk, float T0, float T1, float T_abs, float T_pla);
    void responseSetPreheatNozzleTemp(bool bOk, float T0, float T1, float T_abs, float T_pla);
    void responseSetSpeed(bool bOk, int speed);
    void responseChangeTemperature(bool bOk);
    void responseSetFanSpeed(bool bOk);
    void responseWaitTimeout();
    void responseSelectFile(bool bOk);
    void responseStartPrinting(bool bOk);
    void responseStopPrinting(bool bOk);
    void responsePausePrinting(bool bOk);
    void responseErrorPrinting();
    void responseRequestFailed(QString method, QString reason);
    void responsePollFailed(QString reason);
    void responseSelectedFileName(QString sFileName);
    void responseGetDirList(bool bOk, int fileLocation, QStringList dirName);
    void responseGetFilesList(bool bOk, int fileLocation, QStringList fileName);
    void responseGetFreeSpace(bool bOk, int fileLocation, qulonglong iTotal, qulonglong iFree, qulonglong iAvailable);
    void responseShutdown(bool bOk);
    void responseReboot(bool bOk);
    void responseResetMainBoard(bool bOk);
    void responseResetCamera(bool bOk);

    void onUpdate();
    void onSendGCode();
    void onRoundButtonClicked(int ind);
    void onLedButtonClicked();
    void onPreheatButtonClicked();
    void onParameterButtonClicked();
    void onHomeButtonClicked();
    void onSettingsButtonClicked();
    void onHomeButtonClicked1();
    void onSettingsButtonClicked1();
    void onSdButtonClicked();
    void onWifiButtonClicked();
    void onGetMovement(StructExtruderMovement st);
    void onGetMovementToHome(CurrentExtruder iExtruder, JogAxis iAxis);
    void onSetPrintingSpeed(int iSpeed);
    void onSetFanSpeed(int iSpeed);
    void onSetPrintingTemperature(int iTool, float fTemp);
    void onChangeExtruder(int iTool);
    void onStartPrint();
    void onPausePrint();
    void onStopPrint();
    void onGetBlinkLed(uchar iRed, uchar iGreen, uchar iBlue);
    void onSaveLed();
    void onDefaultLed();
    void onAbsButtonClicked();
    void onPlaButtonClicked();
    void onLeftButtonClicked();
    void onRightButtonClicked();
    void onHeating_1(bool bHeating);
    void onHeating_2(bool bHeating);
    void onHeating_3(bool bHeating);
    void onPreheatTemperature_1(int T);
    void onPreheatTemperature_2(int T);
    void onPreheatTemperature_3(int T);
    void onFileSelect();
    void onFileRemove();
    void connectingToFtp(bool bConnecting);
    void enableFileSelectButtons(bool bEnable);
    void onShutdown();
    void onReboot();
    void onResetMainBoard();
    void onResetCamera();
    void onUpdateBlinkLed();

protected:
    void changeEvent(QEvent* event) override;

private:
    enum Page {
        PageMain = 0,
        PageSettings = 1,
        PageFileMain = 2,
        PageJog = 3,
        PageDashboard = 4,
        PageLed = 5,
        PagePreheat = 6,
        PageFile = 7
    };

    void connectWidgets();
    void showPage(int index, const QString& title);
    void pollSoon(int delayMs);
    void showLinkEnded();
    void showLinkLive();
    void setMenuButtonsEnabled(const DashboardState::Controls& controls);
    void setControlsEnabled(DashboardState::ControlGroup group, bool bEnable);
    void releaseGroup(DashboardState::ControlGroup group);
    void reapplyState();
    void applyState(int iState);
    void applyControls(const DashboardState::Controls& controls);
    // The controls the heating flag holds.
    void applyHeating();
    void resetPrintButtons();
    // Print, Pause or Stop has its outcome: the controls follow the printer again.
    void printControlDone(bool bOk);
    // One of a pair of exclusive pre-heat tabs; true when the choice changed.
    bool choosePreheatTab(QPushButton* button, QPushButton* other, int& chosen, int value);
    void applyPreheatTargets(float T0, float T1, float T_abs, float T_pla);
    // A failure's text where the printer's state text stands, for a while.
    void showFailure(const QString& text);
    void maintenanceReply(bool bOk, int& iRetries, void (CControlForm::*retry)(), const QString& success,
                          const QString& failure);

    Ui::controlForm* ui;
    bool m_bConnected = false;
    DashboardState m_state;
    QTimer m_timer;
    // The printer's last state text, shown again when a failure's text has had its time.
    QString m_sStateText;
    QTimer m_failureTimer;
    CRoundButtons* m_pRoundButtons = nullptr;
    CJogControl* m_pJogX = nullptr;
    CJogControl* m_pJogY = nullptr;
    CJogControl* m_pJogZ = nullptr;
    CBlinkLedControl* m_pBlinkLed = nullptr;
    CPreheatControl* m_pPreheatLeft = nullptr;
    CPreheatControl* m_pPreheatRight = nullptr;
    CPreheatControl* m_pPreheatBed = nullptr;
    CSpeedControl* m_pSpeedControl = nullptr;
    CTemperatureControl* m_pTemperatureLeft = nullptr;
    CTemperatureControl* m_pTemperatureRight = nullptr;
    CTemperatureControl* m_pTemperatureBed = nullptr;
    float m_fBedPreheatAbs = 100.0f;
    float m_fBedPreheatPla = 60.0f;
    int m_iMaterial = 1;
    int m_iPreheatTool = 0;
    bool m_bSkipLedRead = false;
    CFtpControl* m_pFtpControl = nullptr;
    int m_iShutdownRetries = 0;
    int m_iRebootRetries = 0;
    int m_iResetBoardRetries = 0;
    int m_iResetCameraRetries = 0;
    Timing m_timing;
};
