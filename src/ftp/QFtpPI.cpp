/*
 * Runs the control connection: it sends command lines one by one, assembles the replies and
 * decides from each what happens next. sendCommands() stores the lines, startNextCmd() writes one
 * and sets Waiting, and readyRead() passes the complete reply to processReply(), which starts the
 * next line or reports an error. When the lines run out, finished() is emitted. The data
 * connection in m_dtp can hold this cycle up twice, before a transfer command until it is
 * connected and after a final reply until it is closed. One inactivity timer covers both
 * connections.
 */
#include "ftp/QFtpPI.h"

#include "app/LoopbackGuard.h"
#include "ftp/FtpDataTarget.h"
#include "ftp/QFtp.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSignalBlocker>

namespace korvftp {

namespace {

QString ftpText(const char* text)
{
    return QCoreApplication::translate("QFtp", text);
}

} // namespace

QFtpPI::QFtpPI(QObject* parent) : QObject(parent), m_dtp(this)
{
    m_commandSocket.setObjectName(QStringLiteral("QFtpPI_socket"));
    // The buffer has to hold more than the cap, or readyRead() could not see that too much is
    // waiting. With a cap of 100 it holds 202 bytes.
    m_commandSocket.setReadBufferSize(2 * qint64(m_limits.maxLineLength) + 2);
    connect(&m_commandSocket, &QTcpSocket::hostFound, this, &QFtpPI::hostFound);
    connect(&m_commandSocket, &QTcpSocket::connected, this, &QFtpPI::connected);
    connect(&m_commandSocket, &QTcpSocket::disconnected, this, &QFtpPI::connectionClosed);
    connect(&m_commandSocket, &QTcpSocket::readyRead, this, &QFtpPI::readyRead);
    connect(&m_commandSocket, &QAbstractSocket::errorOccurred, this, &QFtpPI::socketError);
    connect(&m_dtp, &QFtpDTP::connectState, this, &QFtpPI::dtpConnectState);
    m_inactivity.setSingleShot(true);
    m_inactivity.setInterval(m_limits.inactivityMs);
    connect(&m_inactivity, &QTimer::timeout, this, &QFtpPI::inactivityTimeout);
}

// The sockets are members: they go before this object, so their last signals must not reach it.
QFtpPI::~QFtpPI()
{
    m_commandSocket.disconnect(this);
    m_dtp.disconnect(this);
}

void QFtpPI::setLimits(const FtpLimits& limits)
{
    m_limits = limits;
    m_commandSocket.setReadBufferSize(2 * qint64(limits.maxLineLength) + 2);
    m_inactivity.setInterval(limits.inactivityMs);
}

void QFtpPI::connectToHost(const QString& host, quint16 port)
{
    m_host = host;
    emit connectState(QFtp::HostLookup);
    // Covers the lookup, the connect and the greeting together; processReply() stops it when the
    // 2xx greeting arrives.
    m_inactivity.start();
    if (!LoopbackGuard::allowHost(host)) {
        // Queued so that connectToHost() returns before the error is reported.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_inactivity.stop();
                emit connectState(QFtp::Unconnected);
                emit error(QFtp::ConnectionRefused, ftpText("Connection refused to host %1").arg(m_host));
            },
            Qt::QueuedConnection);
        return;
    }
    m_commandSocket.connectToHost(host, port);
}

// Returns false just when earlier lines are still waiting. A lost or busy connection returns true,
// because error() has already reported it. Lines other than PORT and PASV are written as they are,
// so they must bring their own line end.
bool QFtpPI::sendCommands(const QStringList& lines)
{
    if (!m_pendingCommands.isEmpty())
        return false;
    if (m_commandSocket.state() != QTcpSocket::ConnectedState || m_state != Idle) {
        emit error(QFtp::NotConnected, ftpText("Not connected"));
        return true;
    }
    m_pendingCommands = lines;
    m_inactivity.start();
    startNextCmd();
    return true;
}

void QFtpPI::clearPendingCommands()
{
    m_pendingCommands.clear();
    m_dtp.abortConnection();
    m_currentCmd.clear();
    m_state = Idle;
    m_waitForDtpToConnect = false;
    // A final reply was being held for the data connection. Its text must go too, or readyRead()
    // would append the next reply to it.
    if (m_waitForDtpToClose) {
        m_waitForDtpToClose = false;
        m_replyText.clear();
    }
    m_inactivity.stop();
}

void QFtpPI::abort()
{
    m_pendingCommands.clear();
    // One ABOR at a time: a second call while the first is unanswered just clears the queue, since
    // processReply() counts on a single extra reply.
    if (m_abortState != None || m_commandSocket.state() != QTcpSocket::ConnectedState)
        return;
    m_abortState = AbortStarted;
    m_commandSocket.write("ABOR\r\n", 6);
    // Gives the server a full new period to answer the abort.
    if (m_inactivity.isActive())
        m_inactivity.start();
    // An upload is cut off at once. For a download the connection stays open, and QFtpDTP discards
    // the data that still arrives.
    if (m_currentCmd.startsWith(QLatin1String("STOR ")))
        m_dtp.abortConnection();
}

void QFtpPI::noteDataActivity()
{
    // Extends a running time-out but does not start one, so late data cannot cause a time-out when
    // no command is active.
    if (m_inactivity.isActive())
        m_inactivity.start();
}

void QFtpPI::dataFailed(const QString& text)
{
    failConnection(QFtp::UnknownError, text);
}

void QFtpPI::inactivityTimeout()
{
    failConnection(QFtp::ConnectionRefused, ftpText("Connection timed out to host %1").arg(m_host));
}

// A server that went silent or broke a limit can no longer be trusted to stay in step with
// the commands, so the control connection ends with the running command.
void QFtpPI::failConnection(int code, const QString& text)
{
    {
        // abort() would otherwise emit disconnected() and run connectionClosed(), which would
        // report a second error for the same failure.
        const QSignalBlocker blocker(&m_commandSocket);
        m_commandSocket.abort();
    }
    clearPendingCommands();
    m_replyText.clear();
    m_replyBytes = 0;
    m_abortState = None;
    // Signals come last, when everything is reset, because a slot may connect again at once.
    emit connectState(QFtp::Unconnected);
    emit error(code, text);
}

void QFtpPI::hostFound()
{
    emit connectState(QFtp::Connecting);
}

void QFtpPI::connected()
{
    // Until the greeting moves the state on to Idle, sendCommands() refuses new lines.
    m_state = Begin;
    m_abortState = None;
    m_replyText.clear();
    m_replyBytes = 0;
    m_commandSocket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    emit connectState(QFtp::Connected);
}

void QFtpPI::connectionClosed()
{
    m_commandSocket.close();
    // Both flags must be read before clearPendingCommands() erases the state they depend on.
    const bool running = m_state == Begin || !m_currentCmd.isEmpty() || !m_pendingCommands.isEmpty();
    const bool quitting = m_currentCmd.startsWith(QLatin1String("QUIT"));
    clearPendingCommands();
    m_replyText.clear();
    emit connectState(QFtp::Unconnected);
    if (!running)
        return;
    // A lost control connection ends the running command; for QUIT that is its success.
    if (quitting)
        emit finished(ftpText("Connection closed"));
    else
        emit error(QFtp::UnknownError, ftpText("Connection closed by host %1").arg(m_host));
}

void QFtpPI::socketError(QAbstractSocket::SocketError e)
{
    const char* text = nullptr;
    int code = QFtp::ConnectionRefused;
    switch (e) {
    case QAbstractSocket::HostNotFoundError:
        code = QFtp::HostNotFound;
        text = "Host %1 not found";
        break;
    case QAbstractSocket::ConnectionRefusedError: text = "Connection refused to host %1"; break;
    case QAbstractSocket::SocketTimeoutError: text = "Connection timed out to host %1"; break;
    // Other errors are not reported here. When the server closes the connection,
    // connectionClosed() deals with it.
    default: return;
    }
    m_inactivity.stop();
    emit connectState(QFtp::Unconnected);
    emit error(code, ftpText(text).arg(m_host));
}

// Collects lines until one starts with the reply code and a space. For "230-Welcome", " Hello" and
// "230 Done" the text becomes "Welcome", " Hello" and "Done", with line ends between them but none
// at the end.
void QFtpPI::readyRead()
{
    const int cap = m_limits.maxLineLength;
    // While a transfer's end waits for its data connection to close, control bytes are left
    // in the socket, up to the cap.
    if (m_waitForDtpToClose) {
        if (m_commandSocket.bytesAvailable() > cap)
            failConnection(QFtp::UnknownError, ftpText("Reply too long"));
        return;
    }
    while (m_commandSocket.canReadLine()) {
        const QByteArray bytes = m_lineBuffer.readLine(&m_commandSocket, cap + 2);
        // Every line counts towards the reply it comes with, coded or not.
        m_replyBytes += bytes.size();
        if (bytes.size() > cap || m_replyBytes > cap) {
            failConnection(QFtp::UnknownError, ftpText("Reply too long"));
            return;
        }
        const QString line = QString::fromLatin1(bytes);
        // An empty text means that a new reply starts here, so the line must begin with a valid
        // code. digitValue() gives -1 for a character that is not a digit, and such lines are
        // skipped.
        if (m_replyText.isEmpty()) {
            if (line.size() < 3)
                continue;
            const int d0 = line.at(0).digitValue();
            const int d1 = line.at(1).digitValue();
            const int d2 = line.at(2).digitValue();
            if (d0 < 1 || d0 > 5 || d1 < 0 || d1 > 5 || d2 < 0 || d2 > 9)
                continue;
            m_replyCode[0] = d0;
            m_replyCode[1] = d1;
            m_replyCode[2] = d2;
        }
        const QString code = QString::number(m_replyCode[0] * 100 + m_replyCode[1] * 10 + m_replyCode[2]);
        const QStringRef head = line.leftRef(4);
        if (head != code + QLatin1Char(' ')) {
            m_replyText += head == code + QLatin1Char('-') ? line.mid(4) : line;
            continue;
        }
        m_replyText += line.midRef(4);
        if (m_replyText.endsWith(QLatin1String("\r\n")))
            m_replyText.chop(2);
        m_replyBytes = 0;
        // False means that the reply is on hold: its text and code stay in place, and
        // dtpConnectState() processes them later.
        if (!processReply())
            return;
        m_replyText.clear();
    }
    // What remains has no line end yet; once it is longer than the cap there is no point in
    // waiting for one.
    if (m_commandSocket.bytesAvailable() > cap)
        failConnection(QFtp::UnknownError, ftpText("Reply too long"));
}

// Acts on the reply in m_replyCode and m_replyText. Returns false if the reply must wait for the
// data connection to close, in which case it is called again with the same values; true means that
// the caller may clear the text.
bool QFtpPI::processReply()
{
    const int code = m_replyCode[0] * 100 + m_replyCode[1] * 10 + m_replyCode[2];
    // The server can announce the end of a transfer while data is still on its way. Finishing now
    // would let the next command start before the last bytes were read.
    if (code == 226 || (code == 250 && m_currentCmd.startsWith(QLatin1String("RETR")))) {
        // In active mode the server may have connected before its reply was read.
        m_dtp.waitForConnection();
        if (m_dtp.state() != QTcpSocket::UnconnectedState) {
            m_waitForDtpToClose = true;
            return false;
        }
    }

    // After ABOR two replies are expected. The first belongs to the interrupted command and is
    // handled as usual, and the second answers ABOR and is dropped. With 426 followed by 226, the
    // 426 fails the command and the 226 ends here.
    if (m_abortState == AbortStarted) {
        m_abortState = WaitForAbortToFinish;
    } else if (m_abortState == WaitForAbortToFinish) {
        m_abortState = None;
        return true;
    }

    switch (m_state) {
    case Begin:
        // A greeting such as 120 leaves the state at Begin with the timer still running, so a
        // later 2xx can complete the connect.
        if (m_replyCode[0] != 2)
            return true;
        m_state = Idle;
        m_inactivity.stop();
        emit finished(ftpText("Connected to host %1").arg(m_host));
        break;
    case Waiting:
        // 202 begins with a 2 but means that the server did not carry out the command, so it
        // counts as a failure.
        if (code == 202) {
            m_state = Failure;
        } else {
            // Indexed by the first digit minus one, which readyRead() has limited to 1 to 5. A 150
            // keeps Waiting for the final reply, while a 331 gives Idle, so that the next line,
            // such as PASS, goes out.
            static const State byFirstDigit[] = {Waiting, Success, Idle, Failure, Failure};
            m_state = byFirstDigit[m_replyCode[0] - 1];
        }
        break;
    default: return true;
    }

    emit rawFtpReply(code, m_replyText);

    // Replies to a raw command are just passed on; the codes below would otherwise change the
    // transfer or login state.
    if (m_rawCommand) {
        m_rawCommand = false;
    } else if (code == 227 || code == 229) {
        // A 229 reply names just a port, so the address has to come from the control connection.
        const FtpDataTarget target = passiveDataTarget(code, m_replyText, m_commandSocket.peerAddress().toString());
        if (target.valid) {
            // Set before connecting: it keeps startNextCmd() from sending the transfer command
            // until the data connection is up.
            m_waitForDtpToConnect = true;
            m_dtp.connectToHost(target.host, target.port);
        }
    } else if (code == 230) {
        // The server accepted the user without a password, so the queued PASS line is taken out
        // and not sent.
        if (m_currentCmd.startsWith(QLatin1String("USER ")) && !m_pendingCommands.isEmpty()
            && m_pendingCommands.first().startsWith(QLatin1String("PASS ")))
            m_pendingCommands.removeFirst();
        emit connectState(QFtp::LoggedIn);
    } else if (code == 213) {
        if (m_currentCmd.startsWith(QLatin1String("SIZE ")))
            m_dtp.setBytesTotal(m_replyText.simplified().toLongLong());
    } else if (m_replyCode[0] == 1 && m_currentCmd.startsWith(QLatin1String("STOR "))) {
        // In active mode the server's connection may be waiting but not yet accepted, and
        // writeData() does nothing without a socket.
        m_dtp.waitForConnection();
        m_dtp.writeData();
    }

    switch (m_state) {
    case Success: m_state = Idle; Q_FALLTHROUGH();
    case Idle:
        // A listing can fail in its data although the reply code reports success, so the stored
        // message turns this reply into an error.
        if (m_dtp.hasError()) {
            const QString text = m_dtp.errorMessage();
            m_dtp.clearError();
            emit error(QFtp::UnknownError, text);
            continueAfterError();
        } else {
            startNextCmd();
        }
        break;
    case Failure:
        // The server does not know the extended command. The older form goes to the front of the
        // queue, so it is tried before the transfer command, and the cleared flag makes later
        // transfers use it directly. No error is emitted for this step.
        if (m_currentCmd.startsWith(QLatin1String("EPSV"))) {
            m_transferConnectionExtended = false;
            m_pendingCommands.prepend(QStringLiteral("PASV\r\n"));
        } else if (m_currentCmd.startsWith(QLatin1String("EPRT"))) {
            m_transferConnectionExtended = false;
            m_pendingCommands.prepend(QStringLiteral("PORT\r\n"));
        } else {
            emit error(QFtp::UnknownError, m_replyText);
        }
        continueAfterError();
        break;
    default: break;
    }
    return true;
}

// After an error the client may already have started its next command from within the
// signal; its first line then waits for its reply. Otherwise the next line goes out, or
// nothing when the client dropped the command.
void QFtpPI::continueAfterError()
{
    if (m_state == Waiting)
        return;
    m_state = Idle;
    startNextCmd();
}

bool QFtpPI::startNextCmd()
{
    if (m_waitForDtpToConnect)
        return true;
    if (m_state != Idle)
        return false;
    if (m_pendingCommands.isEmpty()) {
        if (m_currentCmd.isEmpty())
            return false;
        // Cleared before finished(), because a slot may start the next command from there, and so
        // that the same command is not reported twice.
        m_currentCmd.clear();
        m_inactivity.stop();
        emit finished(m_replyText);
        return false;
    }
    m_currentCmd = m_pendingCommands.first();
    const QHostAddress local = m_commandSocket.localAddress();
    const bool ipv6 = m_treatAsIPv6 || local.protocol() == QAbstractSocket::IPv6Protocol;
    if (m_currentCmd.startsWith(QLatin1String("PORT"))) {
        int port = -1;
        if (ipv6 && m_transferConnectionExtended) {
            port = m_dtp.setupListener(local);
            m_currentCmd = QStringLiteral("EPRT |2|%1|%2|").arg(local.toString()).arg(port);
        } else if (local.protocol() == QAbstractSocket::IPv4Protocol) {
            port = m_dtp.setupListener(local);
            const quint32 ip = local.toIPv4Address();
            // The port travels as two bytes, high one first: 50000 becomes 195,80, since 195 * 256
            // + 80 = 50000.
            m_currentCmd = QStringLiteral("PORT %1,%2,%3,%4,%5,%6")
                               .arg(ip >> 24)
                               .arg((ip >> 16) & 0xff)
                               .arg((ip >> 8) & 0xff)
                               .arg(ip & 0xff)
                               .arg((port >> 8) & 0xff)
                               .arg(port & 0xff);
        } else {
            return false;
        }
        if (port < 0) {
            emit error(QFtp::ConnectionRefused, ftpText("Connection refused for data connection"));
            continueAfterError();
            return false;
        }
        m_currentCmd += QLatin1String("\r\n");
    } else if (m_currentCmd.startsWith(QLatin1String("PASV")) && ipv6 && m_transferConnectionExtended) {
        m_currentCmd = QStringLiteral("EPSV\r\n");
    }
    m_pendingCommands.removeFirst();
    m_state = Waiting;
    m_commandSocket.write(m_currentCmd.toLatin1());
    // The time-out runs from the command; reply lines do not renew it.
    m_inactivity.start();
    return true;
}

void QFtpPI::dtpConnectState(int state)
{
    switch (state) {
    case QFtpDTP::CsClosed:
        if (m_waitForDtpToClose) {
            // The data connection is closed now, so the reply that was held goes through
            // processReply() a second time and can finish the command.
            if (!processReply())
                return;
            m_replyText.clear();
        }
        // Must be cleared before readyRead(), which would otherwise return at once. The call is
        // needed because bytes that arrived during the wait do not raise the socket's signal
        // again.
        m_waitForDtpToClose = false;
        readyRead();
        break;
    case QFtpDTP::CsConnected:
        // Releases the transfer command that startNextCmd() was holding back.
        m_waitForDtpToConnect = false;
        startNextCmd();
        break;
    case QFtpDTP::CsHostNotFound:
    case QFtpDTP::CsConnectionRefused:
        // Cleared first, or continueAfterError() could not send another line.
        m_waitForDtpToConnect = false;
        emit error(QFtp::ConnectionRefused, ftpText("Connection refused for data connection"));
        continueAfterError();
        break;
    default: break;
    }
}

} // namespace korvftp
