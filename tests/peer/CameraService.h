#pragma once

#include "Transcript.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTcpServer>
#include <QVariantMap>
#include <QVector>

class QTcpSocket;
struct PeerContext;

// The printer's camera over HTTP. Stream mode: "/" (and "/?action=stream")
// answers with an MJPEG stream of solid frames, each another colour and with
// its number. Page mode: "/" answers with a web page whose picture is the
// stream at "/?action=stream", or at the address given (another server's
// stream). Not-found mode: "/" answers 404 and only snapshots are served.
class CameraService : public QObject
{
    Q_OBJECT
public:
    CameraService(PeerContext& context, QObject* parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const { return m_port; }
    Transcript& transcript() { return m_transcript; }
    // "stream", "page" or "not_found"; false for any other. picture: the page's
    // picture address, empty for its own stream.
    bool setMode(const QString& mode, const QString& picture = QString());
    // The stream parts written and the request targets since the last reset.
    QVariantMap stats() const { return {{"frames", m_framesSent}, {"targets", m_targets}}; }
    // The stream's pace and picture size.
    void setStream(int intervalMs, const QSize& size);
    void reset();

private:
    static constexpr int kMaxHeader = 64 * 1024;
    static constexpr int kFrameIntervalMs = 100;
    static constexpr int kTrickleMs = 200;
    // The stream cycles through this many pictures, each encoded when first sent.
    static constexpr int kStreamPictures = 12;

    void onNewConnection();
    void answer(QTcpSocket* socket, int connection, const QByteArray& target);
    QByteArray response(const QByteArray& target, bool* stream, int connection);
    void streamFrames(QTcpSocket* socket, int connection);
    void trickle(QTcpSocket* socket, int connection);
    const QByteArray& streamPicture(int counter);
    static QByteArray picture(int width, int height, int counter);
    // Answers are recorded by their headers and sizes only.
    void send(QTcpSocket* socket, int connection, const QByteArray& bytes, int headerBytes);

    PeerContext& m_context;
    QTcpServer m_server;
    quint16 m_port = 0;
    Transcript m_transcript;
    enum class Mode { Stream, Page, NotFound };
    Mode m_mode = Mode::Stream;
    QByteArray m_pagePicture;
    int m_intervalMs = kFrameIntervalMs;
    QSize m_size{640, 480};
    QVector<QByteArray> m_pictures;
    int m_nextConnection = 1;
    // Stream parts written since the last reset.
    qint64 m_framesSent = 0;
    QStringList m_targets;
};
