/*
 * Accepts HTTP connections on localhost and answers one request on each with a snapshot, a web
 * page, a 404 or an endless run of JPEG parts. A request is gathered until its blank line,
 * recorded in the transcript, and passed through answer() and response(); ordinary answers then
 * close the socket, while a stream is handed to a timer that belongs to it. Faults from the shared
 * context are asked for along the way and change the outcome. Mode, size and encoded pictures are
 * shared by the connections, so a change of size also reaches streams already running.
 */
#include "CameraService.h"

#include "PeerContext.h"

#include <QBuffer>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The stream header announces this bare; each part puts "--" before it.
const QByteArray kBoundary = "korvframe";

QByteArray httpResponse(const QByteArray& status, const QByteArray& type, const QByteArray& body)
{
    return "HTTP/1.0 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray notFound()
{
    return httpResponse("404 Not Found", "text/html",
                        "<html><head><title>404 Not Found</title></head><body><h1>Not Found</h1></body></html>");
}

// As a printer's camera server shows its stream: a page around the picture.
QByteArray cameraPage(const QByteArray& picture)
{
    // Escaped because the address sits inside a quoted attribute, which a quote in it would end.
    return httpResponse("200 OK", "text/html; charset=utf-8",
                        "<!DOCTYPE html>\n<html><head><title>Camera</title></head>\n"
                        "<body style=\"margin:0; background:#202020\">\n"
                        "<img src=\""
                            + QString::fromUtf8(picture).toHtmlEscaped().toUtf8()
                            + "\" alt=\"stream\">\n</body></html>\n");
}

} // namespace

CameraService::CameraService(PeerContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    connect(&m_server, &QTcpServer::newConnection, this, &CameraService::onNewConnection);
}

bool CameraService::listen(quint16 port)
{
    // The first picture sets up the fonts, which can take seconds on a loaded
    // machine: done before the first client waits for a frame.
    streamPicture(1);
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    // Read back from the server, since port 0 lets the system pick a free one.
    m_port = m_server.serverPort();
    return true;
}

void CameraService::setStream(int intervalMs, const QSize& size)
{
    // At least 1 ms, as a zero interval would fire on every pass of the event loop. A running
    // stream keeps the interval it started with.
    m_intervalMs = qMax(1, intervalMs);
    // Cached pictures are indexed by number alone, so those of the old size must go.
    if (size != m_size)
        m_pictures.clear();
    m_size = size;
}

bool CameraService::setMode(const QString& mode, const QString& picture)
{
    static const QMap<QString, Mode> modes{
        {"stream", Mode::Stream}, {"page", Mode::Page}, {"not_found", Mode::NotFound}};
    // An unknown mode leaves both the mode and the page's picture as they were.
    if (!modes.contains(mode))
        return false;
    m_mode = modes.value(mode);
    m_pagePicture = picture.isEmpty() ? QByteArray("/?action=stream") : picture.toUtf8();
    return true;
}

void CameraService::reset()
{
    // Open connections, the port and the connection numbering are left alone; a stream still
    // running goes on adding to the new frame count.
    m_transcript.clear();
    m_targets.clear();
    setMode("stream");
    m_framesSent = 0;
    setStream(kFrameIntervalMs, QSize(640, 480));
}

void CameraService::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        const int connection = m_nextConnection++;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Headers may arrive in pieces; this buffer is shared by successive calls of the lambda.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection, request] {
            *request += socket->readAll();
            const int end = request->indexOf("\r\n\r\n");
            if (end < 0) {
                if (request->size() > kMaxHeader)
                    socket->abort();
                return;
            }
            // Only the first request on a connection is answered; bytes that follow it are not
            // read here.
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
            m_transcript.record(connection, false, request->left(end + 4), end + 4);
            // "GET /?action=stream HTTP/1.0" gives "/?action=stream". A line without a space gives
            // an empty target, which ends in a 404.
            const QList<QByteArray> line = request->left(request->indexOf("\r\n")).split(' ');
            const QByteArray target = line.size() >= 2 ? line.at(1) : QByteArray();
            m_targets << QString::fromLatin1(target);
            answer(socket, connection, target);
        });
    }
}

void CameraService::answer(QTcpSocket* socket, int connection, const QByteArray& target)
{
    Fault fault;
    if (m_context.faults.take("cam", {"close"}, &fault)) {
        m_transcript.note(connection, "closed without an answer");
        socket->abort();
        return;
    }
    bool stream = false;
    // Built before any delay, so the mode and snapshot number are those at the time of the
    // request.
    const QByteArray bytes = response(target, &stream, connection);
    // The client may leave during a delay and the socket be deleted; the pointer is then null and
    // nothing is sent.
    QPointer<QTcpSocket> guarded = socket;
    const auto go = [this, guarded, connection, bytes, stream] {
        if (!guarded)
            return;
        send(guarded, connection, bytes, bytes.indexOf("\r\n\r\n") + 4);
        // A stream has no length in its header, so the connection stays open; other answers close
        // once the pending bytes are written.
        if (stream)
            streamFrames(guarded, connection);
        else
            guarded->disconnectFromHost();
    };
    if (m_context.faults.take("cam", {"delay_headers"}, &fault))
        QTimer::singleShot(fault.intParam("ms", 500), this, go);
    else
        go();
}

QByteArray CameraService::response(const QByteArray& target, bool* stream, int connection)
{
    const int mark = target.indexOf('?');
    const QByteArray path = mark < 0 ? target : target.left(mark);
    const QByteArray query = mark < 0 ? QByteArray() : target.mid(mark + 1);
    Fault fault;
    // Tested before the mode, so snapshots work in each of them, whatever the path.
    if (query.startsWith("action=snapshot")) {
        if (m_context.faults.take("cam", {"snapshot_not_found"}, &fault))
            return notFound();
        const bool small = m_context.faults.take("cam", {"small_snapshot"}, &fault);
        // Whole seconds become the picture's number: 2500 ms shows 2, and requests within the same
        // second get the same number.
        const int second = int(Transcript::elapsedMs() / 1000);
        return httpResponse("200 OK", "image/jpeg", small ? picture(320, 240, second) : picture(640, 480, second));
    }
    if (m_mode == Mode::NotFound)
        return notFound();
    // Only the bare "/" gets the page, so the page's default picture, "/?action=stream", still
    // reaches the stream below.
    if (m_mode == Mode::Page && path == "/" && query.isEmpty())
        return cameraPage(m_pagePicture);
    if (query.startsWith("action=stream") || (path == "/" && query.isEmpty())) {
        *stream = true;
        return "HTTP/1.0 200 OK\r\nContent-Type: multipart/x-mixed-replace;boundary=" + kBoundary
               + "\r\nCache-Control: no-cache\r\n\r\n";
    }
    return notFound();
}

// Faults taken at the start of a stream: "end" closes it after some frames,
// "stall" then goes on sending a part that never ends, one byte at a time.
void CameraService::streamFrames(QTcpSocket* socket, int connection)
{
    Fault fault;
    const bool end = m_context.faults.take("cam", {"end"}, &fault);
    const bool stall = !end && m_context.faults.take("cam", {"stall"}, &fault);
    // With 3, three ticks send frames and the fourth ends or stalls. The counter starts at 0 and
    // only grows, so -1 is never met.
    const int last = end || stall ? fault.intParam("after", 3) : -1;
    // Owned by the socket, so the ticks stop when it is deleted.
    auto* timer = new QTimer(socket);
    auto counter = std::make_shared<int>(0);
    connect(socket, &QTcpSocket::disconnected, this, [this, connection] { m_transcript.note(connection, "closed"); });
    connect(timer, &QTimer::timeout, socket, [this, socket, connection, counter, timer, last, end] {
        if (*counter == last) {
            timer->stop();
            if (end)
                socket->disconnectFromHost();
            else
                trickle(socket, connection);
            return;
        }
        // Frames wait while the client does not read; the stream ends with the connection.
        if (socket->bytesToWrite() > 4 * 1024 * 1024)
            return;
        const QByteArray& jpeg = streamPicture(++*counter);
        const QByteArray part = "--" + kBoundary + "\r\nContent-Type: image/jpeg\r\nContent-Length: "
                                + QByteArray::number(jpeg.size()) + "\r\n\r\n";
        send(socket, connection, part + jpeg + "\r\n", part.size());
        ++m_framesSent;
    });
    timer->start(m_intervalMs);
}

void CameraService::trickle(QTcpSocket* socket, int connection)
{
    // Without a Content-Length the client cannot learn from the headers where the picture ends.
    const QByteArray part = "--" + kBoundary + "\r\nContent-Type: image/jpeg\r\n\r\n" + streamPicture(1);
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, socket, [this, socket, connection, part, sent] {
        send(socket, connection, part.mid(*sent % part.size(), 1), 1);
        ++*sent;
    });
    timer->start(kTrickleMs);
}

// The reference points into the cache: use it before the next call or a change of size.
const QByteArray& CameraService::streamPicture(int counter)
{
    // Counters start at 1: 1 gives index 0, 12 gives 11, and 13 is back at 0, showing the number 1
    // again.
    const int index = (counter - 1) % kStreamPictures;
    if (m_pictures.size() <= index)
        m_pictures.resize(index + 1);
    if (m_pictures.at(index).isEmpty())
        m_pictures[index] = picture(m_size.width(), m_size.height(), index + 1);
    return m_pictures.at(index);
}

QByteArray CameraService::picture(int width, int height, int counter)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Steps of 37 degrees keep neighbours apart: 1 gives hue 37, 2 gives 74, 10 wraps to 10.
    image.fill(QColor::fromHsv((counter * 37) % 360, 160, 200));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(height / 4);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(counter));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return bytes;
}

void CameraService::send(QTcpSocket* socket, int connection, const QByteArray& bytes, int headerBytes)
{
    // A timer can fire while the socket is closing; such bytes are neither recorded nor written.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_transcript.record(connection, true, bytes, headerBytes, false);
    socket->write(bytes);
}
