#pragma once

#include "printer/CRpcController.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class CSendFileForm;
class CUsbSendThread;

// Owns the printer link: opens and closes it over the network or USB serial,
// reports its state, and runs file uploads with their optional print start.
class CPrinterController : public QObject
{
    Q_OBJECT
public:
    explicit CPrinterController(QObject* parent = nullptr);
    ~CPrinterController() override;

    // The command controller of the open link; null when none is open or opening.
    CRpcController* commandController() const { return m_pRpcController; }
    // The intervals of the command controllers made from now on; tests shorten them.
    void setLinkTiming(const CRpcController::Timing& timing) { m_linkTiming = timing; }
    // The window the upload dialogs belong to.
    void setDialogWindow(QWidget* window) { m_pDialogWindow = window; }

signals:
    // A network connect has started; its outcome comes with ConnectionEstablished.
    void Connecting();
    void ConnectionEstablished(bool bWifi, bool bConnect, QString statStr);
    void WifiConnectionProblem(int iCode);
    void FileHadSent();

public slots:
    void connectToPrinter(QString sUID, QString sPassword, bool bWifi, bool bConnect);
    void sendFileToPrinter(bool bGCode, QString fileName);
    void connectionEstablished(bool bConnect, int iCode);
    void onDisconnected();
    // Ends a network connect that has not been answered yet; an open link stays.
    void endPendingConnect();

private:
    // One link at a time: a connect of one kind first ends a link of the
    // other kind, open or still connecting.
    void connectNet(bool bConnect);
    void connectSerial();
    void closeNet();
    void closeSerial();
    CRpcController* newController();
    void detachController();
    // The link ended from inside one of its own signals: its objects go once
    // the event loop is back at the call that led here, never from a loop
    // nested inside a reply (no reply handler runs one).
    void releaseLinkLater();
    static QString printerHost();
    // "Disconnected", or why the open link was lost.
    QString lostText() const;
    // The open upload dialog, if any, learns that the link is gone.
    void tellUploadDialog();
    // Send with no open link: a box says so, over the window that asked.
    void warnNotConnected();

    // The link's state: which of the objects below exist, and whether the
    // network controller has reported its first outcome.
    enum class Link { None, NetPending, NetOpen, Serial };

    Link m_link = Link::None;
    CUsbSendThread* m_pUsbThread = nullptr;     // while Serial
    CRpcController* m_pRpcController = nullptr; // while not None
    QString m_sUID;
    QString m_sPassword;
    QPointer<CSendFileForm> m_pSendForm; // while sendFileToPrinter runs its dialog
    QPointer<QWidget> m_pDialogWindow;
    CRpcController::Timing m_linkTiming;
};
