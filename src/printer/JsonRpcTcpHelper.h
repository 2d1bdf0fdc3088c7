#pragma once

#include "printer/JsonRpcFrameReader.h"
#include "printer/JsonRpcPeer.h"

#include <QObject>

class QTcpSocket;

namespace JsonRPC {

// One JSON-RPC peer over one connected socket, each message behind a 2-byte
// big-endian length. Every attachment gets a new peer.
class TcpHelper : public QObject
{
    Q_OBJECT
public:
    // The length prefix cannot carry more.
    static constexpr int kMaxMessageSize = 65535;

    explicit TcpHelper(QObject* parent = nullptr);
    ~TcpHelper() override;

    // Detaches the current socket, then attaches socket when it is connected.
    bool setSocket(QTcpSocket* socket);
    // True when the last call's text was too long to be framed (nothing was written).
    bool lastCallTooLong() const { return m_tooLong; }

public slots:
    bool call(QString method, QVariant params, QVariant id);
    void onReadyMessage(QByteArray json);
    void onReadyRead();
    void onDisconnected();

signals:
    void readyResponse(QVariant result, QVariant id);
    void requestError(int code, QString message, QVariant data, QVariant id);
    void readyRequest(QSharedPointer<JsonRPC::ResponseHandler> handler);
    void disconnected();

private:
    Peer* m_peer = nullptr;
    QTcpSocket* m_socket = nullptr;
    FrameReader m_reader;
    bool m_tooLong = false;
};

} // namespace JsonRPC
