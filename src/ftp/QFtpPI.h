#pragma once

#include "ftp/FtpLimits.h"
#include "ftp/FtpLineBuffer.h"
#include "ftp/QFtpDTP.h"

#include <QObject>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>

namespace korvftp {

// The control connection of one FTP client: reads replies, sends the running command's
// lines one at a time and starts the data connection the replies announce.
class QFtpPI : public QObject
{
    Q_OBJECT
public:
    enum AbortState { None, AbortStarted, WaitForAbortToFinish };

    explicit QFtpPI(QObject* parent = nullptr);
    ~QFtpPI() override;

    void connectToHost(const QString& host, quint16 port);
    bool sendCommands(const QStringList& lines);
    void clearPendingCommands();
    void abort();

    QString currentCommand() const { return m_currentCmd; }
    AbortState abortState() const { return m_abortState; }
    void setRawCommand(bool on) { m_rawCommand = on; }
    void setTransferConnectionExtended(bool on) { m_transferConnectionExtended = on; }
    QFtpDTP& dtp() { return m_dtp; }

    void setLimits(const FtpLimits& limits);
    const FtpLimits& limits() const { return m_limits; }
    // Test seam: handle the control connection as if it ran over IPv6.
    void setControlTreatedAsIPv6(bool on) { m_treatAsIPv6 = on; }

    // Called by the data channel: a data byte arrived or went out; a listing broke a limit.
    void noteDataActivity();
    void dataFailed(const QString& text);

signals:
    void connectState(int state);
    void finished(const QString& text);
    void error(int code, const QString& text);
    void rawFtpReply(int code, const QString& text);

private slots:
    void hostFound();
    void connected();
    void connectionClosed();
    void readyRead();
    void socketError(QAbstractSocket::SocketError e);
    void dtpConnectState(int state);
    void inactivityTimeout();

private:
    enum State { Begin, Idle, Waiting, Success, Failure };

    bool processReply();
    bool startNextCmd();
    void continueAfterError();
    void failConnection(int code, const QString& text);
    void resetCommand();

    QTcpSocket m_commandSocket;
    FtpLineBuffer m_lineBuffer;
    QFtpDTP m_dtp;
    QTimer m_inactivity;
    FtpLimits m_limits;
    QString m_host;
    QString m_replyText;
    // Bytes of the lines read since the last complete reply.
    qint64 m_replyBytes = 0;
    int m_replyCode[3] = {0, 0, 0};
    State m_state = Begin;
    AbortState m_abortState = None;
    QStringList m_pendingCommands;
    QString m_currentCmd;
    bool m_rawCommand = false;
    bool m_transferConnectionExtended = true;
    bool m_waitForDtpToConnect = false;
    bool m_waitForDtpToClose = false;
    bool m_treatAsIPv6 = false;
};

} // namespace korvftp
