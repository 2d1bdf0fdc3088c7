#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// An FTP server on 127.0.0.1 that plays a reply list: the greeting on connect, then one
// reply per line the client sends. Its data port serves listing bytes from memory and can
// stall, refuse or stream without end. Every endless stream stops by itself after 64 MiB.
class ScriptedFtpServer : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        QList<QByteArray> parts; // written 20 ms apart
        bool closeAfter = false; // close the control connection after the last part
        QByteArray repeat;       // then written again and again
    };
    struct Data
    {
        QByteArray bytes;     // written when a LIST or RETR line arrives
        bool close = true;    // close the data connection after the bytes
        int closeDelayMs = 0; // ... this long after them
        QByteArray repeat;    // then written again and again
    };

    explicit ScriptedFtpServer(QObject* parent = nullptr);
    ~ScriptedFtpServer() override;

    quint16 port() const { return m_control.serverPort(); }
    // "227 ... (h1,h2,h3,h4,p1,p2)" naming the data port under the given address.
    QByteArray passiveReply(const QByteArray& address = "127,0,0,1") const;
    QByteArray extendedPassiveReply() const;

    void setGreeting(const Reply& reply) { m_greeting = reply; }
    void addReply(const Reply& reply) { m_replies.append(reply); }
    void addReply(const QByteArray& text) { m_replies.append(Reply{{text}, false, {}}); }
    void setData(const Data& data) { m_data = data; }
    // The data port stops listening, so a connection to it is refused.
    void refuseData();

    QList<QByteArray> received() const { return m_received; }
    bool clientConnected() const { return m_client && m_client->state() == QAbstractSocket::ConnectedState; }

signals:
    void dataClosed();

private:
    void play(QTcpSocket* socket, const Reply& reply);
    void writeParts(QPointer<QTcpSocket> socket, QList<QByteArray> parts, bool closeAfter, QByteArray repeat);
    void streamEndlessly(QTcpSocket* socket, const QByteArray& chunk);
    void controlReadyRead();
    void serveData();

    QTcpServer m_control;
    QTcpServer m_dataListener;
    quint16 m_dataPort = 0;
    QPointer<QTcpSocket> m_client;
    QPointer<QTcpSocket> m_dataSocket;
    bool m_dataWanted = false;
    Reply m_greeting;
    QList<Reply> m_replies;
    Data m_data;
    QList<QByteArray> m_received;
};
