/*
 * Receives files over TCP in frames: total, tab, payload length, newline, type byte and, before a
 * payload, a NUL. onReadyRead cuts whole frames from the connection's buffer and handle acts on
 * their type. Folder frames move the connection's current folder, a name must come before the open
 * frame, and data fills the open file until the finish frame records it in the sandbox. Ordinary
 * answers pass through reply, where a fault can replace them; refusals and mid-file faults use
 * send directly. A Connection lives as long as its socket.
 */
#include "XferService.h"

#include "PeerContext.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTimer>

#include <sys/ioctl.h>
#include <sys/socket.h>

namespace {

// Replies a fault puts in place of the next reply frame.
const QStringList kReplacedReplies = {"no_tab",       "zero_total",      "non_numeric_total",
                                      "long_payload", "negative_offset", "raw"};

// The explicit sizes give the exact byte count, since a frame may hold a NUL that would end a
// plain string.
QByteArray replacement(const Fault& fault)
{
    if (fault.kind == "no_tab")
        return "0123456789\n";
    if (fault.kind == "zero_total")
        return QByteArray("0\t0\n\x12", 5);
    if (fault.kind == "non_numeric_total")
        return QByteArray("x\t0\n\x12", 5);
    if (fault.kind == "long_payload")
        return QByteArray("7\t9\n\x09\0"
                          "0",
                          7);
    if (fault.kind == "negative_offset")
        return XferService::frame(0x09, "-5");
    return fault.hexParam("hex");
}

int digits(qint64 n)
{
    return int(QByteArray::number(n).size());
}

} // namespace

XferService::XferService(PeerContext& context, Sandbox& sandbox, QObject* parent)
    : QObject(parent), m_context(context), m_sandbox(sandbox)
{
    connect(&m_server, &QTcpServer::newConnection, this, &XferService::onNewConnection);
}

bool XferService::listen(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    m_port = m_server.serverPort();
    return true;
}

// A link of an earlier case still sending must not take the next case's faults.
void XferService::reset()
{
    for (QTcpSocket* socket : findChildren<QTcpSocket*>())
        socket->abort();
    // Cleared last, because abort makes the handlers above note each disconnect.
    m_transcript.clear();
}

// A null payload gives the shortest frame, 5 bytes without the NUL.
QByteArray XferService::frame(char type, const QByteArray& payload)
{
    if (payload.isNull())
        return QByteArray("5\t0\n", 4) + type;
    // The total counts its own digits: the smallest total that equals the frame's length.
    const qint64 rest = 1 + digits(payload.size()) + 1 + 1 + 1 + payload.size();
    // With 4 payload bytes the rest is 9. A total of 10 fails, as its two digits make 11, and 11
    // fits.
    qint64 total = rest + 1;
    while (total != digits(total) + rest)
        ++total;
    return QByteArray::number(total) + '\t' + QByteArray::number(payload.size()) + '\n' + type + '\0' + payload;
}

void XferService::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto* c = new Connection;
        c->socket = socket;
        c->id = m_nextConnection++;
        socket->setParent(this);
        // Read as a device would, a bounded amount at a time: a close with frames
        // still on their way leaves them unread and resets the link.
        socket->setReadBufferSize(kReadBuffer);
        m_transcript.note(c->id, "connected");
        // The disconnected handler only schedules the socket's deletion, so code still running for
        // this connection can go on using c until control is back in the event loop.
        connect(socket, &QObject::destroyed, [c] { delete c; });
        connect(socket, &QTcpSocket::readyRead, this, [this, c] { onReadyRead(c); });
        connect(socket, &QTcpSocket::disconnected, this, [this, c] {
            m_transcript.note(c->id, "disconnected");
            c->socket->deleteLater();
        });
    }
}

void XferService::onReadyRead(Connection* c)
{
    c->buffer += c->socket->readAll();
    // Frames are parsed from a moving start; the buffer is cut once per read.
    int at = 0;
    const auto consume = qScopeGuard([c, &at] { c->buffer.remove(0, at); });
    // A handler may close or abort the link, so the state is checked before each frame and what is
    // buffered after it is not acted on.
    for (int frames = 0; c->socket && c->socket->state() == QAbstractSocket::ConnectedState && frames < 100000;
         ++frames) {
        // The total and its tab must fit in 10 bytes. With fewer bytes and no tab, the rest may
        // still come.
        const QByteArray head = c->buffer.mid(at, 10);
        const int tab = head.indexOf('\t');
        if (tab < 0) {
            if (head.size() >= 10)
                close(c, "no tab in the first 10 bytes");
            return;
        }
        bool numeric = false;
        const qint64 total = head.left(tab).toLongLong(&numeric);
        // No frame is shorter than 5: a digit, tab, a digit, newline and type.
        if (!numeric || total < 5 || total > kMaxFrame) {
            close(c, "bad total");
            return;
        }
        // An incomplete frame stays in the buffer for the next read.
        if (c->buffer.size() - at < total)
            return;
        const QByteArray bytes = c->buffer.mid(at, int(total));
        at += int(total);
        const int newline = bytes.indexOf('\n', tab);
        const qint64 length = newline < 0 ? -1 : bytes.mid(tab + 1, newline - tab - 1).toLongLong(&numeric);
        // The type follows the newline, and a NUL only if there is a payload. In a 7-byte frame
        // with payload length 1, the newline is at index 3, the type at 4 and the payload at 6.
        const qint64 start = length > 0 ? newline + 3 : newline + 2;
        // Recorded before the checks below, so a malformed frame shows up in the transcript too.
        // The head ends where the payload starts.
        m_transcript.record(c->id, false, bytes, int(std::min<qint64>(start, bytes.size())));
        // The length field must lie inside the frame, and so must the payload it promises.
        if (newline < 0 || newline + 1 >= total || !numeric || length < 0 || start + length > total) {
            close(c, "malformed frame");
            return;
        }
        handle(c, bytes.at(newline + 1), length > 0 ? bytes.mid(int(start), int(length)) : QByteArray());
    }
}

void XferService::handle(Connection* c, char type, const QByteArray& payload)
{
    Fault fault;
    switch (type) {
    case 0x11:
        if (m_context.faults.take("xfer", {"refuse"}, &fault))
            reply(c, frame(0x13));
        else
            reply(c, frame(0x12));
        break;
    case 0x0b: {
        const QString name = QString::fromUtf8(payload.constData(), payload.size());
        // An existing folder is entered as well; a bad name ends the connection.
        if (!m_sandbox.makeDir(c->dirs, name))
            refuse(c, "directory " + name);
        else
            c->dirs.append(name);
        break;
    }
    case 0x0c:
        // Going up from the sandbox root does nothing.
        if (!c->dirs.isEmpty())
            c->dirs.removeLast();
        break;
    case 0x06:
        c->file.reset();                                                  // a file left unfinished is not recorded
        c->name = QString::fromUtf8(payload.constData(), payload.size()); // a NUL stays in, to be refused
        // A valid name gets no answer yet; the file is opened and answered on frame 0x04.
        if (m_sandbox.pathFor(c->dirs, c->name).isEmpty())
            refuse(c, "file " + c->name);
        break;
    case 0x04: openFile(c); break;
    case 0x03: receiveData(c, payload); break;
    case 0x05: finishFile(c); break;
    case 0x15: close(c, "sender closed"); break;
    case 0x1a:
        // The file is closed but not recorded, and the connection stays open for the next one.
        c->file.reset();
        m_transcript.note(c->id, "cancelled");
        break;
    default: break;
    }
}

// Truncates the target before any fault is looked at. The usual answer is 0x09 with offset 0.
void XferService::openFile(Connection* c)
{
    const QString path = m_sandbox.pathFor(c->dirs, c->name);
    if (path.isEmpty()) {
        refuse(c, "file " + c->name);
        return;
    }
    c->received = 0;
    c->file = std::make_unique<QFile>(path);
    if (!c->file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        c->file.reset();
        refuse(c, "cannot write " + c->name);
        return;
    }
    Fault fault;
    if (m_context.faults.take("xfer", {"offset", "step", "skip"}, &fault)) {
        if (fault.kind == "offset") {
            const qint64 offset = fault.params.value("offset").toLongLong();
            // The file position follows the offset sent, so data from there on lands at its right
            // place.
            c->file->seek(offset);
            reply(c, frame(0x09, QByteArray::number(offset)));
        } else if (fault.kind == "step") {
            reply(c, frame(0x0a));
        } else {
            // With no file open, receiveData ignores data frames that still arrive and finishFile
            // records nothing.
            c->file.reset();
            reply(c, frame(0x08));
        }
        return;
    }
    reply(c, frame(0x09, "0"));
}

void XferService::receiveData(Connection* c, const QByteArray& data)
{
    // Data without an open file is dropped without an answer.
    if (!c->file)
        return;
    c->file->write(data);
    c->received += data.size();
    const qint64 received = c->received;
    Fault fault;
    // The count includes the frame just written: with at 1000 and frames of 600 bytes, the fault
    // fires on the second, at 1200. Without at, it fires on the first.
    const auto reached = [received](const Fault& f) { return received >= f.params.value("at").toLongLong(); };
    if (!m_context.faults.takeIf("xfer", {"pause", "cancel", "done_early", "close", "reset", "stop_reading"}, &fault,
                                 reached))
        return;
    m_transcript.note(c->id, "fault " + fault.kind);
    if (fault.kind == "pause") {
        send(c, frame(0x19));
        // c is deleted along with its socket, so the timer must test the socket before it touches
        // c.
        QPointer<QTcpSocket> socket = c->socket;
        QTimer::singleShot(fault.intParam("ms", 100), this, [this, c, socket] {
            if (socket)
                send(c, frame(0x18));
        });
    } else if (fault.kind == "cancel") {
        // The file stays open here; the sender's next frames decide whether it is dropped or
        // recorded.
        send(c, frame(0x1a));
    } else if (fault.kind == "done_early") {
        send(c, frame(0x15));
    } else if (fault.kind == "close") {
        closeWithBytesUnread(c);
    } else if (fault.kind == "reset") {
        // No linger: the close is a reset.
        const linger now{1, 0};
        ::setsockopt(int(c->socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
        c->file.reset();
        c->socket->abort();
    } else {
        stopReading(c);
    }
}

void XferService::stopReading(Connection* c)
{
    // The size is 1 because Qt takes 0 to mean no limit; further bytes then stay with the system.
    c->socket->setReadBufferSize(1);
    // Frames already in the connection's buffer are still handled by the loop that is running.
    disconnect(c->socket, &QTcpSocket::readyRead, this, nullptr);
}

// Reading stops, and the close waits (boundedly) until the system holds bytes
// not read: such a close is a reset, whatever the sender managed to write.
void XferService::closeWithBytesUnread(Connection* c)
{
    stopReading(c);
    // As a child of the socket, the timer cannot outlive the connection.
    auto* poll = new QTimer(c->socket);
    const QDeadlineTimer bound(1000);
    connect(poll, &QTimer::timeout, this, [this, c, poll, bound] {
        int unread = 0;
        ::ioctl(int(c->socket->socketDescriptor()), FIONREAD, &unread);
        if (unread > 0 || bound.hasExpired()) {
            // Stopped first, so that close runs only once.
            poll->stop();
            close(c, "closed mid-file");
        }
    });
    poll->start(1);
}

void XferService::finishFile(Connection* c)
{
    if (!c->file)
        return;
    const QString path = c->file->fileName();
    // Closing flushes the file before addFile measures and hashes it.
    c->file.reset();
    m_sandbox.addFile(path);
}

void XferService::refuse(Connection* c, const QString& why)
{
    m_transcript.note(c->id, "refused " + why);
    // Sent before the close; disconnectFromHost writes out pending bytes first.
    send(c, frame(0x13));
    close(c, "refused");
}

// A reply frame, unless a fault replaces it.
void XferService::reply(Connection* c, const QByteArray& bytes)
{
    Fault fault;
    if (m_context.faults.take("xfer", kReplacedReplies, &fault)) {
        m_transcript.note(c->id, "fault " + fault.kind);
        send(c, replacement(fault));
    } else {
        send(c, bytes);
    }
}

void XferService::send(Connection* c, const QByteArray& bytes)
{
    // Delayed callers may come here after the link is gone; nothing is sent or recorded then.
    if (!c->socket || c->socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_transcript.record(c->id, true, bytes);
    c->socket->write(bytes);
}

void XferService::close(Connection* c, const QString& why)
{
    m_transcript.note(c->id, why);
    // A file left unfinished stays on disk but is not recorded.
    c->file.reset();
    if (c->socket)
        c->socket->disconnectFromHost();
}
