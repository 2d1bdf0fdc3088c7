#pragma once

#include "Transcript.h"

#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;
struct PeerContext;

// The printer's camera over HTTP. Stream mode: "/" is a page whose image is
// the MJPEG stream. Not-found mode: "/" answers 404 and only snapshots are served.
class CameraService : public QObject
{
    Q_OBJECT
public:
    CameraService(PeerContext& context, QObject* parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const { return m_port; }
    Transcript& transcript() { return m_transcript; }
    void setNotFoundMode(bool on) { m_notFound = on; }
    void reset();

private:
    static constexpr int kMaxHeader = 64 * 1024;
    static constexpr int kFrameIntervalMs = 100;

    void onNewConnection();
    void answer(QTcpSocket* socket, int connection, const QByteArray& target);
    QByteArray response(const QByteArray& target, bool* stream, int connection);
    void streamFrames(QTcpSocket* socket, int connection);
    static QByteArray picture(int width, int height, int counter);
    // Answers are recorded by their headers and sizes only.
    void send(QTcpSocket* socket, int connection, const QByteArray& bytes, int headerBytes);

    PeerContext& m_context;
    QTcpServer m_server;
    quint16 m_port = 0;
    Transcript m_transcript;
    bool m_notFound = false;
    int m_nextConnection = 1;
};
