/*
 * Serves JSON-RPC 2.0 on a local TCP port, where a message is a two-byte big-endian length
 * followed by that many bytes of text. onReadyRead cuts frames out of a connection's buffer;
 * handleText checks the login, applies the method to the shared model and takes at most one reply
 * fault; a reply overload then sends the result as it is or altered by the fault. Faults that act
 * at once arrive through faultArmed. Sends put off by a timer test the socket again, since the
 * connection may have gone.
 */
#include "RpcService.h"

#include "JsonText.h"
#include "PeerContext.h"

#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <utility>

namespace {

// A kind must be listed here to be taken for a reply, even "no_reply", for which reply has no
// branch. "no_read" and "keep_open" are taken at other points.
const QStringList kReplyFaults = {"delay",      "hold",        "refuse",  "no_reply",    "reply_twice",
                                  "foreign_id", "error",       "garbage", "empty_frame", "trickle",
                                  "two_frames", "short_frame", "request", "raw"};
// Bounds the memory used for timings; once it is reached, later replies are not timed and the
// count in stats stands still.
constexpr int kMaxLatencySamples = 100000;

// The length is passed apart from the text so that a frame can announce more than it holds, as
// "short_frame" does.
QByteArray frame(const QByteArray& text, int length)
{
    QByteArray prefix(2, '\0');
    qToBigEndian<quint16>(quint16(length), prefix.data());
    return prefix + text;
}

QByteArray frame(const QByteArray& text)
{
    // Two bytes can announce at most 65535, so longer text is cut to fit its prefix.
    return frame(text.left(0xffff), std::min(text.size(), 0xffff));
}

QByteArray replyText(const QVariant& id, const QVariantMap& result)
{
    return JsonText::write(QVariantMap{{"id", id}, {"jsonrpc", "2.0"}, {"result", result}});
}

QByteArray errorText(const QVariant& id, int code, const QString& message)
{
    return JsonText::write(
        QVariantMap{{"error", QVariantMap{{"code", code}, {"message", message}}}, {"id", id}, {"jsonrpc", "2.0"}});
}

// QJsonDocument reads every number as a double; an integral id goes back as an integer.
QVariant idValue(const QVariant& id)
{
    // An id of 7 is read as 7.0 and would be written back as 7.0; this makes it 7 again. An id of
    // 1.5 differs from its rounded value and stays a double.
    if (id.userType() == QMetaType::Double && id.toDouble() == double(id.toLongLong()))
        return id.toLongLong();
    return id;
}

} // namespace

RpcService::RpcService(PeerContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    m_clock.start();
    connect(&m_server, &QTcpServer::newConnection, this, &RpcService::onNewConnection);
}

bool RpcService::listen(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    // With port 0 the system chooses one, so the real number is kept for listening again after
    // "stop_listening".
    m_port = m_server.serverPort();
    return true;
}

void RpcService::reset()
{
    m_transcript.clear();
    m_replyNs.clear();
    m_closeAfter = 0;
    m_heldReplies.clear();
}

int RpcService::releaseHeld()
{
    // Replies go out in the order they were held. One whose socket has gone is skipped, as its
    // connection record went with it.
    const QList<HeldReply> held = std::exchange(m_heldReplies, {});
    for (const HeldReply& reply : held)
        if (reply.socket)
            send(reply.connection, reply.bytes);
    return held.size();
}

QVariantMap RpcService::stats() const
{
    QVector<qint64> sorted = m_replyNs;
    std::sort(sorted.begin(), sorted.end());
    // Nanoseconds become microseconds. With an even number of samples the upper of the two middle
    // ones is taken: index 2 of 4.
    const double median = sorted.isEmpty() ? 0.0 : sorted.at(sorted.size() / 2) / 1000.0;
    return {{"replies", int(sorted.size())}, {"median_us", median}};
}

void RpcService::faultArmed(const Fault& fault)
{
    if (fault.kind == "heating") {
        m_context.model.heatFor(fault.intParam("seconds", 1));
    } else if (fault.kind == "close_after") {
        m_closeAfter = fault.intParam("requests", 1);
    } else if (fault.kind == "stop_listening") {
        // Closing the server refuses new connections but leaves the open ones running.
        m_server.close();
        QTimer::singleShot(fault.intParam("seconds", 1) * 1000, this, [this] {
            if (!m_server.listen(QHostAddress::LocalHost, m_port))
                qWarning("printer_peer: cannot listen again on %u", m_port);
        });
    }
}

void RpcService::onNewConnection()
{
    // One signal may stand for several waiting connections, so all are fetched.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto* c = new Connection{socket, m_nextConnection++, {}, false};
        socket->setParent(this);
        m_transcript.note(c->id, "connected");
        Fault fault;
        if (m_context.faults.take("rpc", {"no_read"}, &fault)) {
            // With a one-byte read buffer Qt stops taking data from the system, so a client that
            // keeps sending finds its own writes stalling.
            socket->setReadBufferSize(1);
            m_transcript.note(c->id, "not reading");
        } else {
            connect(socket, &QTcpSocket::readyRead, this, [this, c] { onReadyRead(c); });
        }
        // The record lives as long as its socket, so a live QPointer means a live record.
        connect(socket, &QObject::destroyed, [c] { delete c; });
        connect(socket, &QTcpSocket::disconnected, this, [this, c] {
            m_transcript.note(c->id, "disconnected");
            // The signal comes from the socket itself, so deletion has to wait until control is
            // back in the event loop.
            c->socket->deleteLater();
        });
    }
}

void RpcService::onReadyRead(Connection* c)
{
    const qint64 arrived = m_clock.nsecsElapsed();
    c->buffer += c->socket->readAll();
    // One frame is at most 2 + 65535 bytes, so the buffer never holds more than that and a read.
    for (int frames = 0; c->socket && c->buffer.size() >= 2 && frames < 10000; ++frames) {
        const int length = qFromBigEndian<quint16>(c->buffer.constData());
        // The length leaves out the prefix: a length of 5 needs 7 bytes in the buffer. A partial
        // frame waits for the next read.
        if (c->buffer.size() < 2 + length)
            break;
        const QByteArray bytes = c->buffer.left(2 + length);
        c->buffer.remove(0, 2 + length);
        m_transcript.record(c->id, false, bytes, 2);
        handleText(c, bytes.mid(2), arrived);
    }
}

void RpcService::handleText(Connection* c, const QByteArray& text, qint64 arrivedNs)
{
    bool parsed = false;
    const QVariantMap message = JsonText::read(text, &parsed).toMap();
    // Unparsable text, replies, the product's own error objects and notifications get no answer.
    if (!parsed || !message.contains("method") || !message.contains("id"))
        return;
    const QString method = message.value("method").toString();
    const QVariantMap params = message.value("params").toMap();
    const QVariant id = idValue(message.value("id"));

    // Login belongs to the connection, and before it no method but "echo" reaches the model.
    if (!c->loggedIn && method != "echo") {
        send(c, frame(errorText(id, -32000, "Login required")));
        return;
    }
    // The result is needed even when a fault says the method was not done, so the method runs
    // first and this copy can be put back.
    const PrinterModel before = m_context.model;
    bool known = false;
    const QVariantMap result = m_context.model.apply(method, params, &known);
    if (!known) {
        // Returns before any reply fault is taken or m_closeAfter is counted, so an unknown method
        // uses up neither.
        send(c, frame(errorText(id, -32601, "The method does not exist / is not available.")));
        return;
    }
    if (method == "echo") {
        c->loggedIn = result.value("ok").toBool();
        if (!c->loggedIn) {
            Fault keepOpen;
            if (!m_context.faults.take("rpc", {"keep_open"}, &keepOpen)) {
                QPointer<QTcpSocket> socket = c->socket;
                // The delay lets the refusal sent below reach the client before the link closes.
                QTimer::singleShot(kRefusedLoginCloseMs, this, [socket] {
                    if (socket)
                        socket->disconnectFromHost();
                });
            }
        }
    }
    Fault fault;
    const bool faulty = m_context.faults.take("rpc", kReplyFaults, &fault, method);
    // An error reply or a refusal: the printer did not carry the method out.
    if (faulty && (fault.kind == "error" || fault.kind == "refuse"))
        m_context.model = before;
    if (faulty)
        reply(c, id, result, fault);
    else
        reply(c, id, result, arrivedNs);
    // A refused service command leaves the link up.
    const bool serviceCommand = (method == "shutdown" || method == "reboot" || method == "reset_main_board")
                                && !(faulty && fault.kind == "refuse");
    // Counts requests that got this far: with 2, the first leaves 1 and the second closes the
    // link.
    const bool closeNow = m_closeAfter > 0 && --m_closeAfter == 0;
    if ((serviceCommand || closeNow) && c->socket) {
        m_transcript.note(c->id, "closing");
        // Bytes already written are still sent before the connection closes.
        c->socket->disconnectFromHost();
    }
}

void RpcService::reply(Connection* c, const QVariant& id, const QVariantMap& result, qint64 arrivedNs)
{
    send(c, frame(replyText(id, result)));
    if (m_replyNs.size() < kMaxLatencySamples)
        m_replyNs.append(m_clock.nsecsElapsed() - arrivedNs);
}

void RpcService::reply(Connection* c, const QVariant& id, QVariantMap result, const Fault& fault)
{
    m_transcript.note(c->id, "fault " + fault.kind);
    const QString& kind = fault.kind;
    if (kind == "refuse") {
        // A bare refusal carries nothing but "ok".
        if (fault.params.value("bare").toBool())
            result = QVariantMap();
        result.insert("ok", false);
        sendAfter(c, frame(replyText(id, result)), fault.intParam("ms", 0));
    } else if (kind == "delay") {
        sendAfter(c, frame(replyText(id, result)), fault.intParam("ms", 100));
    } else if (kind == "hold") {
        // The finished frame waits until releaseHeld sends it or reset drops it.
        m_heldReplies.append({c->socket, c, frame(replyText(id, result))});
    } else if (kind == "reply_twice") {
        send(c, frame(replyText(id, result)));
        send(c, frame(replyText(id, result)));
    } else if (kind == "foreign_id") {
        send(c, frame(replyText("{00000000-0000-0000-0000-000000000000}", result)));
    } else if (kind == "error") {
        send(c, frame(errorText(
                    id, fault.intParam("code", -32601),
                    fault.params.value("message", "The method does not exist / is not available.").toString())));
    } else if (kind == "garbage") {
        send(c, frame("this is { not json"));
    } else if (kind == "empty_frame") {
        send(c, frame(QByteArray()));
    } else if (kind == "trickle") {
        sendTrickle(c, frame(replyText(id, result)));
    } else if (kind == "two_frames") {
        const QByteArray second = fault.params.contains("hex") ? fault.hexParam("hex") : replyText(id, result);
        // Both frames go out in a single write, so the client may find them in one read. Without
        // "hex" the second repeats the reply.
        send(c, frame(replyText(id, result)) + frame(second));
    } else if (kind == "short_frame") {
        const QByteArray text = replyText(id, result);
        // Announces ten bytes more than are sent and then closes, so the client never gets the
        // whole frame.
        send(c, frame(text, text.size() + 10));
        c->socket->disconnectFromHost();
    } else if (kind == "request") {
        const QVariantMap request{{"id", "peer-1"},
                                  {"jsonrpc", "2.0"},
                                  {"method", fault.params.value("name", "notify").toString()},
                                  {"params", QVariantMap()}};
        // The request goes ahead of the reply the client is waiting for; an answer to it has no
        // "method" and is ignored by handleText.
        send(c, frame(JsonText::write(request)));
        send(c, frame(replyText(id, result)));
    } else if (kind == "raw") {
        const QByteArray bytes = fault.hexParam("hex");
        // With "stream" the bytes go out without a length prefix, so they can break the framing
        // itself.
        send(c, fault.params.value("stream").toBool() ? bytes : frame(bytes));
    }
    // "no_reply" sends nothing.
}

void RpcService::send(Connection* c, const QByteArray& bytes)
{
    // Tested before recording, so the transcript does not show bytes for a link that is no longer
    // connected.
    if (!c->socket || c->socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_transcript.record(c->id, true, bytes, 2);
    c->socket->write(bytes);
}

void RpcService::sendAfter(Connection* c, const QByteArray& bytes, int ms)
{
    if (ms <= 0) {
        send(c, bytes);
        return;
    }
    QPointer<QTcpSocket> socket = c->socket;
    // Requests that come in meanwhile are answered at once, so this reply may arrive after theirs.
    QTimer::singleShot(ms, this, [this, c, socket, bytes] {
        if (socket)
            send(c, bytes);
    });
}

void RpcService::sendTrickle(Connection* c, const QByteArray& bytes)
{
    // The frame is recorded once and whole, before its first byte leaves.
    m_transcript.record(c->id, true, bytes, 2);
    QPointer<QTcpSocket> socket = c->socket;
    // Bytes leave 5 ms apart, so a frame of 101 bytes takes about 500 ms; those left over when the
    // link closes are dropped.
    for (int i = 0; i < bytes.size(); ++i) {
        const char byte = bytes.at(i);
        // Precise: coarse timers, the default from 2 s on, may fire out of order.
        QTimer::singleShot(5 * i, Qt::PreciseTimer, this, [socket, byte] {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                socket->write(&byte, 1);
        });
    }
}
