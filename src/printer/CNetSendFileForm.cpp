/*
 * Runs each upload in its own CSendThread and connects that thread to the dialog's progress, text
 * and cancel signals. setAddress() has to accept an address before onStartSending() can use it.
 * m_iRunning counts the live threads, so the base class hears of the end only when the last one
 * has finished.
 */
#include "printer/CNetSendFileForm.h"

#include "printer/CSendThread.h"
#include "ui_sendFileForm.h"

#include <QRegularExpression>

CNetSendFileForm::CNetSendFileForm(bool bGCode, QWidget* parent) : CSendFileForm(bGCode, parent)
{}

bool CNetSendFileForm::setAddress(const QString& ip, int port)
{
    static const QRegularExpression ipv4(
        QRegularExpression::anchoredPattern("(([0-9]|([1-9][0-9])|(1[0-9]{2})|(2[0-4][0-9])|(25[0-5]))\\.){3}"
                                            "([0-9]|([1-9][0-9])|(1[0-9]{2})|(2[0-4][0-9])|(25[0-5]))"));
    if (!ipv4.match(ip).hasMatch()) {
        m_sRefusedAddress = ip;
        statusString(tr("Invalid printer address: %1").arg(ip));
        return false;
    }
    m_sAddress = ip;
    m_iPort = quint16(port);
    m_bAddressSet = true;
    return true;
}

void CNetSendFileForm::onStartSending()
{
    if (!m_bAddressSet && !m_sRefusedAddress.isNull()) {
        statusString(tr("Invalid printer address: %1").arg(m_sRefusedAddress));
        return;
    }
    if (!beginSending())
        return;
    // The thread has no parent; threadFinished() deletes it.
    auto* thread = new CSendThread(m_sAddress, m_iPort, m_pModel);
    connect(thread, &QThread::finished, this, &CNetSendFileForm::threadFinished);
    connect(thread, &CSendThread::Bytes, this, &CSendFileForm::uploadBytes);
    connect(thread, &CSendThread::SetText, this, &CSendFileForm::statusString);
    connect(thread, &CSendThread::SetProgress, ui->progressBar, &QProgressBar::setValue);
    connect(thread, &CSendThread::SetFileName, ui->label, &QLabel::setText);
    connect(thread, &CSendThread::UploadEnded, this, &CSendFileForm::uploadEnded);
    connect(this, &CSendFileForm::EmerFinish, thread, &CSendThread::Finish);
    connect(this, &CSendFileForm::ResPauCan, thread, &CSendThread::ResPauCan);
    // Set at once from here, so a stuck write gives up before the queued request runs.
    connect(
        this, &CSendFileForm::EmerFinish, thread, [thread] { thread->requestAbort(); }, Qt::DirectConnection);
    connect(
        this, &CSendFileForm::ResPauCan, thread,
        [thread](uchar code) {
            if (code == Upload::kCancel)
                thread->requestAbort();
        },
        Qt::DirectConnection);
    // The stack size only takes effect when set before start().
    thread->setStackSize(100000);
    thread->start(QThread::InheritPriority);
    // Counting after start() is in time, because finished comes from the other thread and is
    // queued to this one.
    ++m_iRunning;
}

void CNetSendFileForm::threadFinished()
{
    if (auto* thread = qobject_cast<CSendThread*>(sender())) {
        // finished is emitted shortly before the thread really ends, so it must be waited for
        // before the delete.
        thread->wait();
        delete thread;
    }
    // Only the end of the last transfer running speaks for the dialog.
    if (--m_iRunning > 0)
        return;
    CSendFileForm::threadFinished();
}
