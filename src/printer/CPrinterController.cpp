/*
 * Keeps at most one printer link and moves it between the states of m_link. A network connect
 * waits in NetPending until connectionEstablished() brings the first outcome; a serial connect is
 * open as soon as a port is found. Links closed on request are deleted at once by closeNet() or
 * closeSerial(), while those that end by their own signal go through releaseLinkLater(). Uploads
 * run in a modal dialog whose event loop lets the link end meanwhile, so the link is checked again
 * afterwards.
 */
#include "printer/CPrinterController.h"

#include "app/CGlobalSettings.h"
#include "printer/CNetSendFileForm.h"
#include "printer/CRpcController.h"
#include "printer/CUsbSendFileForm.h"
#include "printer/CUsbSendThread.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>

namespace {
// The last problem of a network link, kept until it has been reported.
int g_problemCode = 0;
} // namespace

CPrinterController::CPrinterController(QObject* parent) : QObject(parent)
{}

// The controller goes first, since on a serial link it was given the USB thread to work with.
CPrinterController::~CPrinterController()
{
    delete m_pRpcController;
    delete m_pUsbThread;
}

QString CPrinterController::printerHost()
{
    return CGlobalSettings::useSshConnection ? CGlobalSettings::IPR : CGlobalSettings::IP;
}

void CPrinterController::connectToPrinter(QString sUID, QString sPassword, bool bWifi, bool bConnect)
{
    // Stored because newController() reads both from the fields; they must be set before either
    // connect.
    m_sUID = sUID;
    m_sPassword = sPassword;
    if (bWifi)
        connectNet(bConnect);
    else
        connectSerial();
}

CRpcController* CPrinterController::newController()
{
    auto* controller = new CRpcController(m_sUID, m_sPassword);
    controller->setTiming(m_linkTiming);
    return controller;
}

// Needs a live controller. Without this, signals sent while it is being deleted could come back as
// a second report.
void CPrinterController::detachController()
{
    disconnect(m_pRpcController, &CRpcController::Connected, this, &CPrinterController::connectionEstablished);
    disconnect(m_pRpcController, &CRpcController::Disconnected, this, &CPrinterController::onDisconnected);
}

void CPrinterController::connectNet(bool bConnect)
{
    if (m_link == Link::Serial)
        closeSerial();
    // A serial link was closed above and left None, so this concerns network links only: an open
    // one is closed by a further request, a pending one only when bConnect is false.
    if (m_link != Link::None) {
        // A second Connect while the first is still unanswered keeps that attempt.
        if (!(m_link == Link::NetPending && bConnect))
            closeNet();
        return;
    }
    // Forgets a problem of the previous link, which would otherwise be reported when this one
    // ends.
    g_problemCode = 0;
    m_pRpcController = newController();
    m_link = Link::NetPending;
    connect(m_pRpcController, &CRpcController::Connected, this, &CPrinterController::connectionEstablished);
    connect(m_pRpcController, &CRpcController::Disconnected, this, &CPrinterController::onDisconnected);
    m_pRpcController->connectNet(printerHost(), CGlobalSettings::getRemoteControlPort());
    emit Connecting();
}

void CPrinterController::connectSerial()
{
    if (m_link == Link::Serial) {
        // A second serial request acts as a disconnect.
        closeSerial();
        return;
    }
    if (m_link != Link::None)
        closeNet();
    m_pUsbThread = new CUsbSendThread();
    if (!m_pUsbThread->hasPort()) {
        delete m_pUsbThread;
        m_pUsbThread = nullptr;
        emit ConnectionEstablished(false, false, tr("Disconnected: Failed to autodetect serial port"));
        return;
    }
    // The command controller exists before the report, so the dashboard can be wired to it.
    m_pRpcController = newController();
    m_link = Link::Serial;
    connect(m_pRpcController, &CRpcController::Disconnected, this, &CPrinterController::onDisconnected);
    m_pRpcController->connectUsb(m_pUsbThread);
    emit ConnectionEstablished(false, true, tr("Connected to: %1").arg(m_pUsbThread->portName()));
}

void CPrinterController::closeNet()
{
    detachController();
    delete m_pRpcController;
    m_pRpcController = nullptr;
    // The state is reset before the signal, so a slot that reacts to it finds no link.
    m_link = Link::None;
    emit ConnectionEstablished(true, false, tr("Disconnected"));
}

void CPrinterController::closeSerial()
{
    delete m_pRpcController;
    m_pRpcController = nullptr;
    delete m_pUsbThread;
    m_pUsbThread = nullptr;
    m_link = Link::None;
    emit ConnectionEstablished(false, false, tr("Disconnected"));
}

void CPrinterController::endPendingConnect()
{
    if (m_link == Link::NetPending)
        closeNet();
}

// Handles the first outcome of a network link as well as its later loss, which onDisconnected()
// passes in as false with code 0.
void CPrinterController::connectionEstablished(bool bConnect, int iCode)
{
    if (m_link == Link::NetPending)
        m_link = Link::NetOpen;
    // A refused login ends the link at once instead of reporting it open.
    if (bConnect && iCode == 2) {
        // Code 2 is turned into a failed connect: it is stored, then picked up in the branch
        // below, which emits WifiConnectionProblem(2) before ConnectionEstablished reports false.
        g_problemCode = 2;
        bConnect = false;
        iCode = 0;
    }
    QString text;
    if (bConnect) {
        text = tr("Connected");
        // On a successful connect the code is only kept; a 3 stored here is emitted when the link
        // is lost.
        if (iCode != 0)
            g_problemCode = iCode;
    } else {
        text = lostText();
        // A login error replaces the general loss text.
        if (m_pRpcController && !m_pRpcController->loginError().isEmpty())
            text = tr("Disconnected: %1").arg(m_pRpcController->loginError());
        if (iCode != 0)
            g_problemCode = iCode;
        const int code = g_problemCode;
        if (code != 0) {
            // Cleared before the signal, so one problem is reported once.
            g_problemCode = 0;
            emit WifiConnectionProblem(code);
        }
    }
    if (!bConnect)
        tellUploadDialog();
    emit ConnectionEstablished(true, bConnect, text);
    // A slot of the signal above may have closed the link already.
    if (!m_pRpcController)
        return;
    // Only the first Connected of a controller is handled; its Disconnected stays wired for a
    // later loss.
    disconnect(m_pRpcController, &CRpcController::Connected, this, &CPrinterController::connectionEstablished);
    if (!bConnect)
        releaseLinkLater();
}

void CPrinterController::onDisconnected()
{
    if (m_link != Link::Serial) {
        connectionEstablished(false, 0);
        return;
    }
    // The serial link is gone.
    tellUploadDialog();
    // Read before the release, which clears the controller that knows the reason.
    const QString text = lostText();
    releaseLinkLater();
    emit ConnectionEstablished(false, false, text);
}

// Needs a controller. It may be the sender of the signal now running, so it is disconnected and
// deleted later, while the fields are cleared at once for a new connect.
void CPrinterController::releaseLinkLater()
{
    m_pRpcController->disconnect(this);
    m_pRpcController->deleteLater();
    m_pRpcController = nullptr;
    if (m_pUsbThread) {
        m_pUsbThread->deleteLater();
        m_pUsbThread = nullptr;
    }
    m_link = Link::None;
}

QString CPrinterController::lostText() const
{
    const QString reason = m_pRpcController ? m_pRpcController->lossText() : QString();
    return reason.isEmpty() ? tr("Disconnected") : tr("Connection lost: %1").arg(reason);
}

void CPrinterController::sendFileToPrinter(bool bGCode, QString fileName)
{
    if (fileName.isEmpty())
        return;
    std::unique_ptr<CSendFileForm> dialog;
    if (m_link == Link::Serial) {
        auto* usb = new CUsbSendFileForm(bGCode, m_pDialogWindow);
        // Owned before it is set up further, so each way out of this method frees the dialog.
        dialog.reset(usb);
        usb->setUsbThread(m_pUsbThread);
    } else if (m_link == Link::NetOpen) {
        auto* net = new CNetSendFileForm(bGCode, m_pDialogWindow);
        dialog.reset(net);
        net->setAddress(printerHost(), CGlobalSettings::getSendFilePort());
    } else {
        // A connect that is still pending counts as not connected.
        warnNotConnected();
        return;
    }
    dialog->addFiles({fileName});
    m_pSendForm = dialog.get();
    // Runs its own event loop, in which onDisconnected() may clear m_pRpcController; m_pSendForm
    // lets tellUploadDialog() reach the dialog during that time.
    dialog->exec();
    m_pSendForm = nullptr;
    // A link lost meanwhile starts no print, and none is announced.
    if (dialog->isPrintRequested() && bGCode && m_pRpcController) {
        m_pRpcController->requestDelayStartPrinting(dialog->printDelaySeconds());
        emit FileHadSent();
    }
}

void CPrinterController::tellUploadDialog()
{
    if (m_pSendForm)
        m_pSendForm->printerDisconnected();
}

void CPrinterController::warnNotConnected()
{
    // The box belongs to the active modal window, if there is one, so that window does not block
    // it. open() returns at once, and the box deletes itself when closed.
    QWidget* over = QApplication::activeModalWidget();
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Warning"), tr("The printer is not connected."),
                                QMessageBox::Ok, over ? over : m_pDialogWindow.data());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
