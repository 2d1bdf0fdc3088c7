#pragma once

#include "Sandbox.h"
#include "Transcript.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <memory>

class QTcpSocket;
struct PeerContext;

// The printer's file-transfer port: frames of decimal total, tab, decimal
// payload length, newline, type, zero byte and payload, both ways.
class XferService : public QObject
{
    Q_OBJECT
public:
    XferService(PeerContext& context, Sandbox& sandbox, QObject* parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const { return m_port; }
    Transcript& transcript() { return m_transcript; }
    void reset();

    // A frame of the given type; without payload it is the 5-byte short form.
    static QByteArray frame(char type, const QByteArray& payload = QByteArray());

private:
    struct Connection
    {
        QPointer<QTcpSocket> socket;
        int id = 0;
        QByteArray buffer;
        QStringList dirs;
        QString name;
        std::unique_ptr<QFile> file;
        qint64 received = 0;
    };

    static constexpr int kMaxFrame = 1 << 20;
    static constexpr int kReadBuffer = 64 << 10;

    void onNewConnection();
    void onReadyRead(Connection* c);
    void handle(Connection* c, char type, const QByteArray& payload);
    void openFile(Connection* c);
    void receiveData(Connection* c, const QByteArray& data);
    void finishFile(Connection* c);
    void refuse(Connection* c, const QString& why);
    void stopReading(Connection* c);
    void closeWithBytesUnread(Connection* c);
    void reply(Connection* c, const QByteArray& bytes);
    void send(Connection* c, const QByteArray& bytes);
    void close(Connection* c, const QString& why);

    PeerContext& m_context;
    QTcpServer m_server;
    quint16 m_port = 0;
    Transcript m_transcript;
    Sandbox& m_sandbox;
    int m_nextConnection = 1;
};
