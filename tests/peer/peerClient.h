#pragma once

#include "eventWait.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QTcpSocket>

// Bounded socket helpers for the tests that talk to the peer by hand.
namespace peerClient {

constexpr int kWaitMs = kEventWaitMs;

inline bool connectTo(QTcpSocket& socket, quint16 port)
{
    socket.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), port);
    return socket.waitForConnected(kWaitMs);
}

// Reads until at least n bytes are there, the time is up or the peer closed.
inline QByteArray readAtLeast(QTcpSocket& socket, int n, int timeoutMs = kWaitMs)
{
    QByteArray bytes = socket.readAll();
    const QDeadlineTimer deadline(timeoutMs);
    while (bytes.size() < n && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        bytes += socket.readAll();
    }
    return bytes + socket.readAll();
}

inline QByteArray readUntilClosed(QTcpSocket& socket, int timeoutMs = kWaitMs)
{
    QByteArray bytes = socket.readAll();
    const QDeadlineTimer deadline(timeoutMs);
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        bytes += socket.readAll();
    }
    return bytes + socket.readAll();
}

// The entries of a transcript that record bytes in one direction.
inline QList<QByteArray> frames(const QJsonArray& transcript, const QString& dir)
{
    QList<QByteArray> list;
    for (const QJsonValue& entry : transcript)
        if (entry.toObject().value("dir").toString() == dir)
            list.append(QByteArray::fromHex(entry.toObject().value("hex").toString().toLatin1()));
    return list;
}

inline bool hasEvent(const QJsonArray& transcript, const QString& event)
{
    for (const QJsonValue& entry : transcript)
        if (entry.toObject().value("event").toString() == event)
            return true;
    return false;
}

} // namespace peerClient
