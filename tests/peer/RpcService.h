#pragma once

#include "Transcript.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QVector>

class QTcpSocket;
struct Fault;
struct PeerContext;

// The printer's command link: JSON-RPC 2.0 texts behind a 2-byte big-endian
// length. Every connection must log in with "echo" first.
class RpcService : public QObject
{
    Q_OBJECT
public:
    RpcService(PeerContext& context, QObject* parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const { return m_port; }
    Transcript& transcript() { return m_transcript; }
    void faultArmed(const Fault& fault);
    // Median time from a request's last byte to its reply, in microseconds.
    QVariantMap stats() const;
    // Sends the replies the "hold" fault kept back, in order; their number.
    int releaseHeld();
    void reset();

private:
    struct Connection
    {
        QPointer<QTcpSocket> socket;
        int id = 0;
        QByteArray buffer;
        bool loggedIn = false;
    };

    static constexpr int kRefusedLoginCloseMs = 200;

    void onNewConnection();
    void onReadyRead(Connection* c);
    void handleText(Connection* c, const QByteArray& text, qint64 arrivedNs);
    void reply(Connection* c, const QVariant& id, const QVariantMap& result, qint64 arrivedNs);
    void reply(Connection* c, const QVariant& id, QVariantMap result, const Fault& fault);
    void send(Connection* c, const QByteArray& bytes);
    // Sends after ms milliseconds, while the connection lasts; at once for 0.
    void sendAfter(Connection* c, const QByteArray& bytes, int ms);
    void sendTrickle(Connection* c, const QByteArray& bytes);

    struct HeldReply
    {
        QPointer<QTcpSocket> socket;
        Connection* connection;
        QByteArray bytes;
    };

    PeerContext& m_context;
    QTcpServer m_server;
    quint16 m_port = 0;
    Transcript m_transcript;
    int m_nextConnection = 1;
    int m_closeAfter = 0;
    QElapsedTimer m_clock;
    QVector<qint64> m_replyNs;
    QList<HeldReply> m_heldReplies;
};
