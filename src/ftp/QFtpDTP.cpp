/*
 * Moves the bytes of one transfer at a time between a data socket and a device, a byte array, the
 * caller or the listing parser. A connection starts in connectToHost() or, after setupListener(),
 * in setupSocket(), and both hand the socket to attachSocket(), which wires its signals. Incoming
 * data is then routed in socketReadyRead() by the command that QFtpPI is running, and uploads are
 * driven by writeData(). QFtpPI learns of progress through connectState() and noteDataActivity(),
 * and of a broken listing through dataFailed().
 */
#include "ftp/QFtpDTP.h"

#include "app/LoopbackGuard.h"
#include "ftp/QFtpPI.h"

#include <QHostAddress>
#include <QIODevice>
#include <QTcpSocket>

namespace korvftp {

QFtpDTP::QFtpDTP(QFtpPI* pi, QObject* parent) : QObject(parent), m_pi(pi)
{
    m_listener.setObjectName(QStringLiteral("QFtpDTP active state server"));
    connect(&m_listener, &QTcpServer::newConnection, this, &QFtpDTP::setupSocket);
}

void QFtpDTP::connectToHost(const QString& host, quint16 port)
{
    m_bytesFromSocket.clear();
    dropSocket();
    if (!LoopbackGuard::allowHost(host)) {
        // Queued, because QFtpPI calls this method from the middle of processReply(). An immediate
        // signal would clear its wait flag and send the next command while that reply is still
        // being handled.
        QMetaObject::invokeMethod(
            this, [this] { emit connectState(CsConnectionRefused); }, Qt::QueuedConnection);
        return;
    }
    auto* socket = new QTcpSocket(this);
    attachSocket(socket, "QFtpDTP Passive state socket");
    socket->connectToHost(host, port);
}

int QFtpDTP::setupListener(const QHostAddress& address)
{
    // A listener that is already open is reused with its port. Port 0 lets the system choose a
    // free one, which is why the caller needs the returned number; -1 means that the host was not
    // allowed or listening failed.
    if (!m_listener.isListening() && (!LoopbackGuard::allowHost(address.toString()) || !m_listener.listen(address, 0)))
        return -1;
    return m_listener.serverPort();
}

void QFtpDTP::waitForConnection()
{
    if (m_listener.isListening())
        m_listener.waitForNewConnection(0);
}

// Takes the server's connection in active mode. The socket is already connected, so connected()
// does not fire for it and QFtpPI gets no CsConnected. The listener closes after one connection,
// so the next active transfer has to call setupListener() again.
void QFtpDTP::setupSocket()
{
    QTcpSocket* socket = m_listener.nextPendingConnection();
    if (!socket)
        return;
    dropSocket();
    socket->setParent(this);
    attachSocket(socket, "QFtpDTP Active state socket");
    m_listener.close();
}

void QFtpDTP::attachSocket(QTcpSocket* socket, const char* name)
{
    m_socket = socket;
    // Each connection starts with no parser and a zero count, so a new listing gets a fresh
    // current time and its own entry limit.
    m_parser.reset();
    m_entries = 0;
    socket->setObjectName(QLatin1String(name));
    connect(socket, &QTcpSocket::connected, this, &QFtpDTP::socketConnected);
    connect(socket, &QTcpSocket::readyRead, this, &QFtpDTP::socketReadyRead);
    connect(socket, &QAbstractSocket::errorOccurred, this, &QFtpDTP::socketError);
    connect(socket, &QTcpSocket::disconnected, this, &QFtpDTP::socketConnectionClosed);
    connect(socket, &QTcpSocket::bytesWritten, this, &QFtpDTP::socketBytesWritten);
}

// Detaches the data socket before closing it, so that no signal of it arrives any more.
void QFtpDTP::dropSocket()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->abort();
    // Deleted later because this can run inside one of the socket's own signals, for instance from
    // socketReadyRead().
    m_socket->deleteLater();
    m_socket = nullptr;
}

QAbstractSocket::SocketState QFtpDTP::state() const
{
    return m_socket ? m_socket->state() : QTcpSocket::UnconnectedState;
}

qint64 QFtpDTP::bytesAvailable() const
{
    if (state() == QTcpSocket::ConnectedState)
        return m_socket->bytesAvailable();
    return m_bytesFromSocket.size();
}

qint64 QFtpDTP::read(char* data, qint64 maxlen)
{
    qint64 count;
    if (state() == QTcpSocket::ConnectedState) {
        count = m_socket->read(data, maxlen);
    } else {
        // Bounds the count to what is buffered: with 4 bytes left, a maxlen of 10 gives 4, and a
        // negative maxlen gives 0.
        count = qBound(qint64(0), maxlen, qint64(m_bytesFromSocket.size()));
        memcpy(data, m_bytesFromSocket.constData(), size_t(count));
        m_bytesFromSocket.remove(0, int(count));
    }
    if (count > 0)
        m_bytesDone += count;
    return count;
}

QByteArray QFtpDTP::readAll()
{
    QByteArray bytes;
    if (state() == QTcpSocket::ConnectedState) {
        bytes = m_socket->readAll();
        m_bytesDone += bytes.size();
    } else {
        bytes = m_bytesFromSocket;
        m_bytesFromSocket.clear();
    }
    return bytes;
}

// Ends the transfer without a CsClosed signal, since the socket is detached first; a caller that
// waits for the close must reset its own flags.
void QFtpDTP::abortConnection()
{
    m_callWriteData = false;
    m_data = nullptr;
    m_device = nullptr;
    dropSocket();
}

void QFtpDTP::setData(QByteArray* data)
{
    m_isByteArray = true;
    m_data = data;
}

void QFtpDTP::setDevice(QIODevice* device)
{
    m_isByteArray = false;
    m_device = device;
}

void QFtpDTP::setBytesTotal(qint64 bytes)
{
    m_bytesTotal = bytes;
    m_bytesDone = 0;
    emit dataTransferProgress(0, m_bytesTotal);
}

bool QFtpDTP::parseDir(const QByteArray& buffer, const QString& userName, QUrlInfo* info)
{
    return FtpListParser().parse(buffer, userName, info);
}

void QFtpDTP::socketConnected()
{
    m_bytesDone = 0;
    emit connectState(CsConnected);
}

void QFtpDTP::socketError(QAbstractSocket::SocketError e)
{
    // When the server closes the connection, RemoteHostClosedError also arrives here but needs no
    // action, because disconnected() follows and leads to socketConnectionClosed().
    if (e == QAbstractSocket::HostNotFoundError)
        emit connectState(CsHostNotFound);
    else if (e == QAbstractSocket::ConnectionRefusedError)
        emit connectState(CsConnectionRefused);
}

void QFtpDTP::socketReadyRead()
{
    if (!m_socket)
        return;
    m_pi->noteDataActivity();
    // Data with no command running belongs to nothing, so the connection is dropped and reported
    // as closed.
    if (m_pi->currentCommand().isEmpty()) {
        dropSocket();
        emit connectState(CsClosed);
        return;
    }
    // After ABOR the remaining data is read and thrown away, so that the server can finish and
    // close.
    if (m_pi->abortState() == QFtpPI::AbortStarted) {
        m_socket->readAll();
        return;
    }
    if (m_pi->currentCommand().startsWith(QLatin1String("LIST"))) {
        readListing();
        return;
    }
    if (!m_isByteArray && m_device) {
        // The socket and the device are checked again on each round, because a slot run by the
        // write or by the progress signal may drop either of them.
        while (m_socket && m_socket->bytesAvailable() > 0) {
            const QByteArray bytes = m_socket->readAll();
            if (bytes.isEmpty())
                break;
            m_bytesDone += bytes.size();
            if (m_device)
                m_device->write(bytes);
            emit dataTransferProgress(m_bytesDone, m_bytesTotal);
        }
    } else {
        // The bytes stay in the socket until the caller reads them, so progress adds both parts:
        // 1000 already read and 200 waiting are reported as 1200.
        emit dataTransferProgress(m_bytesDone + m_socket->bytesAvailable(), m_bytesTotal);
        emit readyRead();
    }
}

// Emits an entry for every complete line. False when the listing must stop: it was aborted,
// it broke a limit, or a slot replaced the data connection.
bool QFtpDTP::readListing()
{
    QTcpSocket* socket = m_socket;
    const FtpLimits& limits = m_pi->limits();
    // A size of 0 means no limit in Qt. Twice the line limit bounds the memory used, yet leaves
    // room for an overlong line to be noticed.
    if (socket->readBufferSize() == 0)
        socket->setReadBufferSize(2 * qint64(limits.maxLineLength));
    if (!m_parser)
        m_parser.emplace(FtpListParser::now());
    // A slot on listInfo() may drop or replace the connection, so the socket is compared with
    // m_socket before each use.
    while (socket == m_socket && socket->canReadLine()) {
        if (m_pi->abortState() == QFtpPI::AbortStarted) {
            socket->readAll();
            return false;
        }
        const QByteArray line = m_lineBuffer.readLine(socket, limits.maxLineLength + 2);
        if (line.size() > limits.maxLineLength) {
            failListing(tr("Listing line too long"));
            return false;
        }
        if (!listLine(line))
            return false;
    }
    if (socket != m_socket)
        return false;
    // Catches a line that has no end yet: with a limit of 100, 150 waiting bytes without a line
    // end stop the listing at once.
    if (socket->bytesAvailable() > limits.maxLineLength) {
        failListing(tr("Listing line too long"));
        return false;
    }
    return true;
}

// Lines that do not parse are skipped and still return true. The missing-file message is kept in
// m_err, which QFtpPI reports as an error when it handles the final reply.
bool QFtpDTP::listLine(const QByteArray& line)
{
    if (line.isEmpty())
        return true;
    QUrlInfo info;
    if (m_parser->parse(line, QString(), &info)) {
        // Counted before the signal, so with a limit of 1000 the 1001st entry fails the listing
        // and is not emitted.
        if (++m_entries > m_pi->limits().maxListEntries) {
            failListing(tr("Too many directory entries"));
            return false;
        }
        emit listInfo(info);
    } else if (line.endsWith("No such file or directory\r\n")) {
        m_err = QString::fromLatin1(line);
    }
    return true;
}

void QFtpDTP::failListing(const QString& text)
{
    dropSocket();
    m_pi->dataFailed(text);
}

void QFtpDTP::socketConnectionClosed()
{
    if (!m_isByteArray)
        m_device = nullptr;
    if (m_pi->currentCommand().startsWith(QLatin1String("LIST")) && m_pi->abortState() != QFtpPI::AbortStarted) {
        // A last line without a line end is still an entry.
        if (!readListing())
            return;
        // readListing() has used up the complete lines, so what remains is at most one unfinished
        // line. Its entry may lead a slot to drop the socket, hence the check after it.
        const QByteArray rest = m_socket->readAll();
        if (!listLine(rest) || !m_socket)
            return;
    } else if (m_socket->isReadable()) {
        // Kept so that bytesAvailable(), read() and readAll() still work once the socket is
        // closed.
        m_bytesFromSocket = m_socket->readAll();
    }
    emit connectState(CsClosed);
}

void QFtpDTP::socketBytesWritten(qint64 bytes)
{
    m_bytesDone += bytes;
    m_pi->noteDataActivity();
    emit dataTransferProgress(m_bytesDone, m_bytesTotal);
    // The next block is read after earlier bytes have gone out, so a large file does not pile up
    // in the socket's buffer.
    if (m_callWriteData)
        writeData();
}

void QFtpDTP::dataReadyRead()
{
    writeData();
}

void QFtpDTP::writeData()
{
    if (!m_socket)
        return;
    if (m_isByteArray) {
        if (!m_data)
            return;
        if (m_data->isEmpty())
            emit dataTransferProgress(0, m_bytesTotal);
        else
            m_socket->write(*m_data);
        // close() still sends what is buffered before it disconnects, and the closed connection
        // tells the server that the upload is complete.
        m_socket->close();
        m_data = nullptr;
        return;
    }
    if (!m_device)
        return;
    m_callWriteData = false;
    char buffer[16384];
    // A 40000-byte file goes out as blocks of 16384, 16384 and 7232 bytes, and the read after them
    // finds the end and closes the socket. A count of 0 from a sequential device just means
    // nothing is there yet, so the device is kept.
    const qint64 count = m_device->read(buffer, sizeof buffer);
    if (count > 0) {
        m_socket->write(buffer, count);
    } else if (count == -1 || (!m_device->isSequential() && m_device->atEnd())) {
        if (m_bytesDone == 0 && m_socket->bytesToWrite() == 0)
            emit dataTransferProgress(0, m_bytesTotal);
        m_socket->close();
        m_device = nullptr;
    }
    // While a device is left, the next bytesWritten() continues the upload; a device that had
    // nothing to give is picked up again through dataReadyRead().
    m_callWriteData = m_device != nullptr;
}

} // namespace korvftp
