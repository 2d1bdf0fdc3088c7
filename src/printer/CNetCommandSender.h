#pragma once

#include "printer/CAbstractCommandSender.h"
#include "printer/JsonRpcPeer.h"

#include <QAbstractSocket>
#include <QPointer>

class QTcpSocket;
namespace JsonRPC {
class TcpHelper;
}

// Methods as JSON-RPC requests over TCP, with braced UUID ids. A lost
// connection is retried: one attempt after the delay, checked after the time-out.
class CNetCommandSender : public CAbstractCommandSender
{
    Q_OBJECT
public:
    // attemptLimit: negative for unlimited, 0 for never reconnecting.
    CNetCommandSender(QString host, int port, int attemptLimit, int reconnectDelay, int reconnectTimeout,
                      QObject* parent = nullptr);
    ~CNetCommandSender() override;

    void sendCommand(QString method, QVariant params) override;
    void openConnection() override;
    void stopReconnecting() { m_stopReconnecting = true; }

public slots:
    void onConnected();
    void onDisconnected();
    void onRequestError(int code, QString message, QVariant data, QVariant id);
    void onReadyResponse(QVariant result, QVariant id);
    void onReadyRequest(QSharedPointer<JsonRPC::ResponseHandler> responseHandler);
    void onReconnect();
    void onReconnectionTimeout();

private:
    void createSocket();
    void connectSocket();
    bool mayReconnect() const;
    void teardown();

    QString m_host;
    int m_port;
    JsonRPC::TcpHelper* m_transport;
    // The transport deletes a socket it drops, also one still current here.
    QPointer<QTcpSocket> m_socket;
    bool m_connected = false;
    int m_attempts = 0;
    int m_attemptLimit;
    int m_reconnectDelay;
    int m_reconnectTimeout;
    bool m_reconnecting = false;
    bool m_stopReconnecting = false;
};
