#pragma once

#include "eventWait.h"
#include "printer/JsonCodec.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVariantMap>

namespace printerLinkFixtures {

constexpr int kWaitMs = kEventWaitMs;

// The printer peer's login, as the command controller sends it with "echo".
inline QVariantMap loginParams(const QString& password = QStringLiteral("secret"))
{
    return {{"login", "rpc"}, {"ok", true}, {"password", password}};
}

// A socket connected to 127.0.0.1:port, or null.
inline QTcpSocket* connectedSocket(quint16 port)
{
    auto* socket = new QTcpSocket;
    socket->connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), port);
    if (!socket->waitForConnected(kWaitMs)) {
        delete socket;
        return nullptr;
    }
    return socket;
}

// A port of 127.0.0.1 at which nothing listens any more.
inline quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// Params that make the request text of method and id exactly size bytes long.
inline QVariantMap paramsForSize(const QString& method, const QString& id, int size)
{
    const auto length = [&](const QString& pad) {
        return JsonCodec::toJson(
                   QVariantMap{
                       {"id", id}, {"jsonrpc", "2.0"}, {"method", method}, {"params", QVariantMap{{"pad", pad}}}})
            .size();
    };
    return {{"pad", QString(size - length(QString()), 'x')}};
}

// The frames the peer received, whole, in order.
inline QList<QByteArray> framesIn(const QJsonArray& transcript)
{
    QList<QByteArray> frames;
    for (const QJsonValue& entry : transcript)
        if (entry.toObject().value("dir").toString() == "in")
            frames.append(QByteArray::fromHex(entry.toObject().value("hex").toString().toLatin1()));
    return frames;
}

// The methods of the requests the peer received, in order. Each frame
// starts with its 2-byte length, which may itself read as a brace.
inline QStringList methodsIn(const QJsonArray& transcript)
{
    QStringList methods;
    for (const QByteArray& frame : framesIn(transcript))
        methods << QJsonDocument::fromJson(frame.mid(2)).object().value("method").toString();
    return methods;
}

} // namespace printerLinkFixtures
