// Printer connection, dashboard, sending and camera commands.
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include "app/CGlobalSettings.h"
#include "dashboard/CControlForm.h"
#include "dashboard/CMjpegWebDlg.h"
#include "dashboard/CMjpegWebForm.h"
#include "dashboard/dashboardWiring.h"
#include "printer/CConnectionForm.h"
#include "printer/CPrinterController.h"
#include "printer/CSendFileMainForm.h"
#include "profiles/CProfile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Follows useSshConnection at each call, so the camera address and the FTP parameters built from
// it in connectionEstablished name the same host.
QString printerAddress()
{
    return CGlobalSettings::useSshConnection ? CGlobalSettings::IPR : CGlobalSettings::IP;
}

// Built anew from the settings on each call; a form that was given the URL earlier keeps the old
// one until it is handed over again.
QString cameraAddress()
{
    return QStringLiteral("http://%1:%2").arg(printerAddress()).arg(CGlobalSettings::getMjpegStreamerPort());
}

} // namespace

// Runs the modal dialog for either kind of link. The controller does the connecting, and its
// replies reach the dialog only through the connections made here.
void MainWindow::runConnectionDialog(bool bWifi)
{
    auto* dialog = new CConnectionForm(m_pProfile->m_PreferenceSettings.UsingStyle, bWifi, this);
    prepareDialog(dialog);
    CPrinterController* printer = m_pPrinterController;
    // Kept in a list so that they can be cut as soon as exec returns. The controller outlives the
    // dialog, and whatever it emits during endPendingConnect must not reach a dialog that is
    // already closed.
    QList<QMetaObject::Connection> links = {
        connect(dialog, &CConnectionForm::ConnectToPrinter, printer, &CPrinterController::connectToPrinter),
        connect(printer, &CPrinterController::ConnectionEstablished, dialog, &CConnectionForm::connectionEstablished),
    };
    if (bWifi)
        links << connect(printer, &CPrinterController::FileHadSent, dialog, &QDialog::accept)
              << connect(printer, &CPrinterController::WifiConnectionProblem, dialog,
                         &CConnectionForm::wifiConnectionProblem);
    dialog->exec();
    for (const QMetaObject::Connection& link : links)
        disconnect(link);
    // A connect left unanswered ends with its dialog.
    if (bWifi)
        printer->endPendingConnect();
    // The dialog hands its address and login over as it goes.
    delete dialog;
    // Saved whatever way the dialog ended, since the result of exec is not looked at. This must
    // stay after the delete, or the file would miss the values handed over there.
    WriteFailure failure;
    if (!CGlobalSettings::saveSettings(&failure))
        warnWriteFailed(tr("Unable to save the connection settings."), failure);
}

void MainWindow::onWifi()
{
    runConnectionDialog(true);
}

void MainWindow::onCable()
{
    runConnectionDialog(false);
}

// Runs on both connecting and disconnecting; bConnect tells which. The action of the other kind of
// link is disabled while connected: with bWifi and bConnect both true, actionCable goes off and
// comes back when the link ends.
void MainWindow::connectionEstablished(bool bWifi, bool bConnect, QString statStr)
{
    (bWifi ? CGlobalSettings::bWifiConnected : CGlobalSettings::bUsbConnected) = bConnect;
    (bWifi ? ui->actionCable : ui->actionWifi)->setEnabled(!bConnect);
    for (QAction* action : {ui->actionVideo, ui->actionInstallDefaultMarlin})
        action->setEnabled(bConnect);
    updateSendAction();
    updatePrinterTips();
    // The controller may have no command controller to offer; the dashboard is then left unwired,
    // but the rest of the window still follows the connection.
    if (bConnect)
        if (CRpcController* commands = m_pPrinterController->commandController())
            connectDashboard(m_pControlForm, commands);
    m_pControlForm->setConnection(bConnect);
    m_pLinkLabel->setText(statStr);
    m_pLinkLabel->show();
    if (bConnect) {
        m_pCameraForm->setUrl(cameraAddress());
        m_pControlForm->setFtpParameters(printerAddress(), CGlobalSettings::Password, CGlobalSettings::getFtpPort());
        m_pDashboardButton->setVisible(true);
    } else {
        m_pControlForm->hideCameraForm();
        emit hideControlForm();
        m_pDashboardButton->setVisible(false);
    }
}

// The button gives way to the form. The camera follows a second later, and the timer is bound to
// m_pControlForm, so it is dropped if the form is destroyed first.
void MainWindow::onShowControlForm()
{
    m_pDashboardButton->setVisible(false);
    emit showControlForm();
    QTimer::singleShot(1000, m_pControlForm, &CControlForm::showCameraForm);
}

// Hiding is left to the event loop, so the signal that asked for it has returned before the form
// goes.
void MainWindow::onHideControlForm()
{
    QTimer::singleShot(10, this, &MainWindow::hideControlFormTimeout);
}

// Unlike a lost connection, which takes the button away, this brings it back unchecked, so the
// dashboard can be opened again.
void MainWindow::hideControlFormTimeout()
{
    m_pControlForm->hideCameraForm();
    emit hideControlForm();
    m_pDashboardButton->setChecked(false);
    m_pDashboardButton->setVisible(true);
}

void MainWindow::runSendDialog(CSendFileMainForm::FileType fileType, const QString& fileName)
{
    auto* dialog = new CSendFileMainForm(m_pProfile->m_PreferenceSettings.UsingStyle, fileType, fileName, this);
    // Without parts or a G-code of them, "Current Parts" would name nothing.
    if (fileType == CSendFileMainForm::GCodeFile && fileName.isEmpty() && !QFileInfo(tempGCodeFile()).isFile())
        dialog->browseOnly();
    prepareDialog(dialog);
    CPrinterController* printer = m_pPrinterController;
    QList<QMetaObject::Connection> links = {
        connect(dialog, &CSendFileMainForm::SendFileToPrinter, printer, &CPrinterController::sendFileToPrinter),
    };
    // Only a G-code dialog closes by itself once the file is sent; a firmware dialog stays open
    // until the user ends it.
    if (fileType == CSendFileMainForm::GCodeFile)
        links << connect(printer, &CPrinterController::FileHadSent, dialog, &QDialog::accept);
    dialog->exec();
    for (const QMetaObject::Connection& link : links)
        disconnect(link);
    // The dialog hands its address and login over as it goes.
    delete dialog;
    WriteFailure failure;
    if (!CGlobalSettings::saveSettings(&failure))
        warnWriteFailed(tr("Unable to save the connection settings."), failure);
}

// The prepared copy goes when the chooser closes, sent or not.
void MainWindow::onOpenSendingFileDialog()
{
    runSendDialog(CSendFileMainForm::GCodeFile, m_sSendFileName);
    if (!m_sSendFileName.isEmpty() && QFileInfo::exists(m_sSendFileName))
        QFile::remove(m_sSendFileName);
    // An empty name means that there is no prepared copy; a name left here would make the next
    // chooser offer a removed file.
    m_sSendFileName.clear();
}

void MainWindow::onInstallDefaultMarlin()
{
    if (m_bBusy)
        return;
    runSendDialog(CSendFileMainForm::FirmwareFile, QString());
}

void MainWindow::onShowVideo()
{
    const QString address = cameraAddress();
    qDebug() << "Load video:" << address;
    auto* dialog = new CMjpegWebDlg(address, this);
    prepareDialog(dialog);
    // The dock's video is stopped for as long as the modal dialog shows the same camera, and
    // starts again when exec returns.
    emit stopVideoInDock();
    dialog->exec();
    emit playVideoInDock();
    dialog->deleteLater();
}
