/*
 * Answers each control line with the next queued reply, whatever the line says. Only LIST and RETR
 * have a further effect: they ask for data. The data is sent when both the request and the data
 * connection are there, whichever comes second, with m_dataWanted holding a request that came
 * first. Endless streams feed themselves from the socket's bytesWritten signal.
 */
#include "ScriptedFtpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {
const qint64 kStreamLimit = 64 * 1024 * 1024;
}

ScriptedFtpServer::ScriptedFtpServer(QObject* parent) : QObject(parent)
{
    m_control.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    m_dataListener.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    m_dataPort = m_dataListener.serverPort();
    connect(&m_control, &QTcpServer::newConnection, this, [this] {
        QTcpSocket* socket = m_control.nextPendingConnection();
        if (!socket)
            return;
        m_client = socket;
        connect(socket, &QTcpSocket::readyRead, this, &ScriptedFtpServer::controlReadyRead);
        play(socket, m_greeting);
    });
    connect(&m_dataListener, &QTcpServer::newConnection, this, [this] {
        QTcpSocket* socket = m_dataListener.nextPendingConnection();
        if (!socket)
            return;
        m_dataSocket = socket;
        connect(socket, &QTcpSocket::disconnected, this, &ScriptedFtpServer::dataClosed);
        if (m_dataWanted)
            serveData();
    });
}

ScriptedFtpServer::~ScriptedFtpServer() = default;

QByteArray ScriptedFtpServer::passiveReply(const QByteArray& address) const
{
    // The port goes out as two bytes, the high one first: 50000 becomes 195,80, since 195 * 256 +
    // 80 = 50000.
    return "227 Entering Passive Mode (" + address + ',' + QByteArray::number(m_dataPort >> 8) + ','
           + QByteArray::number(m_dataPort & 0xff) + ").\r\n";
}

QByteArray ScriptedFtpServer::extendedPassiveReply() const
{
    return "229 Entering Extended Passive Mode (|||" + QByteArray::number(m_dataPort) + "|)\r\n";
}

void ScriptedFtpServer::refuseData()
{
    m_dataListener.close();
}

void ScriptedFtpServer::play(QTcpSocket* socket, const Reply& reply)
{
    writeParts(socket, reply.parts, reply.closeAfter, reply.repeat);
}

void ScriptedFtpServer::writeParts(QPointer<QTcpSocket> socket, QList<QByteArray> parts, bool closeAfter,
                                   QByteArray repeat)
{
    if (!socket)
        return;
    if (!parts.isEmpty()) {
        socket->write(parts.takeFirst());
        socket->flush();
        if (!parts.isEmpty()) {
            // The copied QPointer turns null if the socket is deleted within the 20 ms, and the
            // next call then ends at its first check.
            QTimer::singleShot(20, this, [=] { writeParts(socket, parts, closeAfter, repeat); });
            return;
        }
    }
    if (!repeat.isEmpty())
        streamEndlessly(socket, repeat);
    else if (closeAfter)
        socket->disconnectFromHost();
}

void ScriptedFtpServer::streamEndlessly(QTcpSocket* socket, const QByteArray& chunk)
{
    QByteArray block;
    // An empty chunk would never fill the block; both callers rule it out first.
    while (block.size() < 64 * 1024)
        block += chunk;
    // Shared, because connect() keeps one copy of the lambda and the direct call uses another;
    // both must count towards the same total.
    auto written = std::make_shared<qint64>(0);
    auto writeMore = [socket, block, written] {
        if (socket->state() != QAbstractSocket::ConnectedState || *written >= kStreamLimit)
            return;
        // Writes only while less than one block is waiting, so a client that reads slowly does not
        // make the buffer grow without end.
        if (socket->bytesToWrite() < block.size()) {
            socket->write(block);
            *written += block.size();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, writeMore);
    writeMore();
}

void ScriptedFtpServer::controlReadyRead()
{
    while (m_client && m_client->canReadLine()) {
        const QByteArray line = m_client->readLine();
        m_received.append(line);
        if (line.startsWith("LIST") || line.startsWith("RETR")) {
            m_dataWanted = true;
            if (m_dataSocket)
                serveData();
        }
        // With the queue used up, a line is still recorded but gets no reply, which is how a test
        // lets the client time out.
        if (!m_replies.isEmpty())
            play(m_client, m_replies.takeFirst());
    }
}

void ScriptedFtpServer::serveData()
{
    m_dataWanted = false;
    QTcpSocket* socket = m_dataSocket;
    socket->write(m_data.bytes);
    if (!m_data.repeat.isEmpty())
        streamEndlessly(socket, m_data.repeat);
    else if (m_data.close && m_data.closeDelayMs > 0)
        QTimer::singleShot(m_data.closeDelayMs, socket, &QTcpSocket::disconnectFromHost);
    else if (m_data.close)
        socket->disconnectFromHost();
}
