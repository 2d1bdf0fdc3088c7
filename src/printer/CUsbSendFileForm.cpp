/*
 * Ties the upload dialog to a link worker that can be destroyed before it. setUsbThread wires
 * progress, text and outcome into the dialog and the dialog's pause, cancel and finish requests
 * back to the worker; it has to run before sending starts, else the dialog reports a disconnected
 * printer.
 */
#include "printer/CUsbSendFileForm.h"

#include "printer/CUsbSendThread.h"
#include "ui_sendFileForm.h"

#include <QStandardItemModel>

CUsbSendFileForm::CUsbSendFileForm(bool bGCode, QWidget* parent) : CSendFileForm(bGCode, parent)
{}

CUsbSendFileForm::~CUsbSendFileForm()
{
    if (m_pUsbThread) {
        disconnect(m_pUsbThread, nullptr, this, nullptr);
        // The progress bar is a receiver of its own, so disconnecting the dialog does not cover
        // it.
        disconnect(m_pUsbThread, nullptr, ui->progressBar, nullptr);
        disconnect(this, nullptr, m_pUsbThread, nullptr);
    }
}

bool CUsbSendFileForm::setUsbThread(CUsbSendThread* thread)
{
    m_pUsbThread = thread;
    connect(thread, &CUsbSendThread::FinishSendingFile, this, &CUsbSendFileForm::threadFinished);
    connect(thread, &CUsbSendThread::Bytes, this, &CSendFileForm::uploadBytes);
    connect(thread, &CUsbSendThread::SetText, this, &CSendFileForm::statusString);
    connect(thread, &CUsbSendThread::SetProgress, ui->progressBar, &QProgressBar::setValue);
    connect(thread, &CUsbSendThread::UploadEnded, this, &CSendFileForm::uploadEnded);
    connect(this, &CSendFileForm::EmerFinish, thread, &CUsbSendThread::Finish);
    connect(this, &CSendFileForm::ResPauCan, thread, &CUsbSendThread::ResPauCan);
    return true;
}

void CUsbSendFileForm::onStartSending()
{
    if (!m_pUsbThread) {
        printerDisconnected();
        return;
    }
    if (!beginSending())
        return;
    m_pUsbThread->sendBinaryFile(timing().serialWaitMs, m_pModel->item(0)->text());
    m_iRunning = 0;
}
