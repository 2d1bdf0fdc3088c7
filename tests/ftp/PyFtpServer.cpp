/*
 * Runs a Python FTP server script as a child process and learns its port from the first line the
 * child prints. start() blocks until that line is there, and the destructor kills a child that
 * still runs.
 */
#include "PyFtpServer.h"

#include "eventWait.h"

#include <QDeadlineTimer>

PyFtpServer::~PyFtpServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool PyFtpServer::start(const QString& root, int maxSeconds)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral(KORV_FTP_PYTHON),
                    {QStringLiteral(KORV_FTP_SERVER_SCRIPT), QStringLiteral("--root"), root,
                     QStringLiteral("--password"), QString::fromLatin1(password()), QStringLiteral("--max-seconds"),
                     QString::number(maxSeconds)});
    const QDeadlineTimer deadline(kEventWaitMs);
    while (!m_process.canReadLine() && !deadline.hasExpired() && m_process.state() != QProcess::NotRunning)
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    if (!m_process.canReadLine()) {
        m_error = QString::fromLocal8Bit(m_process.readAllStandardError());
        return false;
    }
    // toUInt() gives 0 for text that is no number, so such a line counts as a failed start.
    m_port = quint16(m_process.readLine().trimmed().toUInt());
    return m_port != 0;
}
