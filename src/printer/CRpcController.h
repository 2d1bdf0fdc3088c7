#pragma once

#include "printer/LoopDeadline.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>

class CAbstractCommandSender;
class CUsbSendThread;

// Turns every printer request into a named remote method over the active
// link, and every reply into a typed signal, under the heating guard and the
// response and connection time-outs. A user's request that finds a reply in
// flight is held and sent, in order, as soon as the link is free; status
// queries are never held.
class CRpcController : public QObject
{
    Q_OBJECT
public:
    struct Timing
    {
        int responseMs = 5000;
        int heatingRefusalMs = 10;
        int serviceDisconnectMs = 1000;
        int listingStepMs = 1;
    };

    // The most entries one listing takes.
    static constexpr int kMaxListing = 10000;

    CRpcController(QString uid, QString password, QObject* parent = nullptr);
    ~CRpcController() override;

    // Call before connecting.
    void setTiming(const Timing& timing);

    void connectNet(QString host, int port);
    void connectUsb(CUsbSendThread* worker);
    void sendCommand(QString method, QVariant params, bool armTimer);
    // The printer's text when it answered the login with an error.
    QString loginError() const { return m_loginError; }
    // Why a live link was lost, for the user; empty unless it failed.
    QString lossText() const;

signals:
    void Disconnected();
    void ResponseGetTemperature(float T1, float T2, float T3, bool bHeater1, bool bHeater2, bool bHeater3);
    void ResponseHeating(bool bHeating);
    void ResponseDashboardState(bool bOk, bool bPrintingDelayed, int prog, qlonglong iElapsedTime,
                                qlonglong iTimeRemains, int iFanSpeed, int iPrintSpeed, float T1, float T2, float T3);
    void ResponseExecuteGCode(bool bOk, QString resStr);
    void ResponseMoveAxis(bool bOk, float posX, float posY, float posZ);
    void ResponseMoveAxisToHome(bool bOk);
    void ResponseGetBlinkLed(bool bOk, uchar iRed, uchar iGreen, uchar iBlue);
    void ResponseSetBlinkLed(bool bOk);
    void ResponseSaveBlinkLed(bool bOk);
    void ResponsePreheatNozzle(bool bOk);
    void ResponseGetPreheatNozzleTemp(bool bOk, float T0, float T1, float T_abs, float T_pla);
    void ResponseSetPreheatNozzleTemp(bool bOk, float T0, float T1, float T_abs, float T_pla);
    void ResponseSetSpeed(bool bOk, int speed);
    void ResponseSetFanSpeed(bool bOk);
    void ResponseChangeTemperature(bool bOk);
    void ResponseSelectFile(bool bOk);
    void ResponseStartPrinting(bool bOk);
    void ResponseStopPrinting(bool bOk);
    void ResponsePausePrinting(bool bOk);
    void ResponseErrorPrinting();
    void ResponseSelectedFileName(QString sFileName);
    void ResponseState(int iState);
    void ResponseStateStr(QString str);
    void ResponseGetFilesList(bool bOk, int fileLocation, QStringList fileName);
    void ResponseGetDirList(bool bOk, int fileLocation, QStringList dirName);
    void ResponseWaitTimeout();
    void Connected(bool bConnected, int iCode);
    void ResponseGetFreeSpace(bool bOk, int fileLocation, qulonglong iTotal, qulonglong iFree, qulonglong iAvailable);
    void ResponseShutdown(bool bOk);
    void ResponseReboot(bool bOk);
    void ResponseResetMainBoard(bool bOk);
    void ResponseResetCamera(bool bOk);
    // A user's request was refused or failed, or could not be sent; reason is
    // the text to show.
    void RequestFailed(QString method, QString reason);
    // The printer answered a poll with an error; reason is its text.
    void PollFailed(QString reason);

public slots:
    void requestGetState();
    void requestGetDashboardState();
    void requestGetTemperature();
    void requestMoveAxis(int iDirection, int iTools, float posX, float posY, float posZ);
    void requestMoveAxisToHome(int iTools, int iAxis);
    void requestSetBlinkLed(bool bDefault, uchar iRed, uchar iGreen, uchar iBlue);
    void requestGetBlinkLed();
    void requestSaveBlinkLed();
    void requestPreheatNozzle(int iTool, bool bHeating);
    void requestGetPreheatNozzleTemp();
    void requestSetPreheatNozzleTemp(int iTool, int iMaterial, float T);
    void requestSetSpeed(int speed);
    void requestSetFanSpeed(int speed);
    void requestChangeTemperature(int iTool, float fTemp);
    void requestSelectFile(int fileLocation, QString fileName);
    void requestGetFilesList(int fileLocation, QString dirName);
    void requestGetDirList(int fileLocation, QString dirName);
    void requestGetFreeSpace(int fileLocation);
    void requestStartPrinting();
    void requestDelayStartPrinting(qlonglong iTimeout);
    void requestStopPrinting();
    void requestPausePrinting();
    void getFilesList(int fileLocation, int ind, QString dirName);
    void getDirList(int fileLocation, int ind, QString dirName);
    void requestShutdown();
    void requestReboot();
    void requestResetMainBoard();
    void requestResetCamera();
    void requestExecuteGCode(QString retStr);

    void responseCommand(QString method, QVariant params);
    void responseErrorCommand(QString method, QString params);
    // The response time passed: a user's request still unanswered is reported failed.
    void responseWaitTimeout();
    void requestCheckConnection();
    void connectionTimeout();
    void onDisconnected();
    void linkFailed();

private:
    struct HeldCommand
    {
        QString method;
        QVariant params;
        bool armTimer;
    };

    void connectSender(CAbstractCommandSender* sender);
    CAbstractCommandSender* activeSender() const;
    // One command through the heating guard to the sender, or held while the
    // sender waits for a reply.
    void deliver(const QString& method, const QVariant& params, bool armTimer);
    // Sends the held commands, oldest first, while the sender is free.
    void sendHeld();
    void sendHeldSoon();
    // The link is gone: every held command is reported failed.
    void failHeld();
    void sendPrinting(const QVariant& start, bool stop, bool pause);
    void printingReply(const QVariantMap& result, bool ok);
    // No reply to wait for any more, or a request held back by the heating guard.
    void waitEnded();
    // A reply or error for method ends the wait, unless a user's request is
    // awaited and method is another one.
    void replyArrived(const QString& method);
    // Handles one listing reply; true when the next entry was asked for.
    bool listingReply(const QVariantMap& result, bool files);
    void trackHeating(const QVariantMap& result);
    void trackState(const QVariantMap& result);
    void disconnectAfterService(bool ok);
    // On a network link, only the login's outcome ends the connecting phase.
    void endConnecting(const QString& method);

    CAbstractCommandSender* m_usbSender = nullptr;
    CAbstractCommandSender* m_netSender = nullptr;
    // Both waits count only the time the event loop ran.
    LoopDeadline m_responseTimer;
    LoopDeadline m_connectDeadline;
    // The user's request the response timer runs for; a poll neither restarts
    // nor ends that wait.
    QString m_awaited;
    // The flag ("start", "stop" or "pause") of the last "printing" request,
    // for a reply that does not repeat it.
    QString m_printingAsked;
    QList<HeldCommand> m_held;
    // Sends what is held once the request in flight can no longer block, in
    // case its reply never comes.
    QTimer m_heldTimer;
    bool m_connecting = true;
    QStringList m_listNames;
    QString m_sDirName;
    bool m_listing = false;
    QString m_uid;
    QString m_password;
    int m_linkCode = 0;
    QString m_loginError;
    int m_lastState = 0;
    QString m_lastStateStr;
    QString m_lastProgram;
    bool m_heating = false;
    bool m_linkLost = false;
    // A sender is being handed a request: an error now is its own refusal, not the printer's.
    bool m_handingOver = false;
    QString m_lossText;
    Timing m_timing;
};
