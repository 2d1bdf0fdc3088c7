/*
 * Plays the device end of a serial link on a pseudo-terminal: onReadable cuts incoming bytes into
 * lines, receive picks a handler by prefix, and the handler answers through send and write.
 * Commands go to the context's model and their results return as hex. Upload lines fill one
 * sandbox file at a time, which is recorded only when FILE_END arrives. Faults taken from the
 * context alter, delay or suppress answers, and a paced baud rate delays both directions. Nothing
 * can be received until open has succeeded.
 */
#include "SerialService.h"

#include "PeerContext.h"
#include "VariantStream.h"

#include <QTimer>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

namespace {

// A kind listed here but without a branch in handshake, as handshake_silent, makes the peer say
// nothing.
const QStringList kHandshakeFaults = {"handshake_silent", "handshake_lower", "handshake_late", "handshake_pieces",
                                      "handshake_no_newline"};
// Each kind here needs its branch in reply; without one the command would get no answer.
const QStringList kCommandFaults = {"three_fields", "wrong_method", "error_reply", "garbage",     "late", "late_long",
                                    "pieces",       "no_newline",   "stray_cr",    "second_line", "value"};
constexpr int kPieceMs = 20;
constexpr int kPieces = 3;

} // namespace

SerialService::SerialService(PeerContext& context, Sandbox& sandbox, QObject* parent)
    : QObject(parent), m_context(context), m_sandbox(sandbox)
{}

SerialService::~SerialService()
{
    // The notifier must go before the descriptor it watches is closed.
    m_notifier.reset();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

bool SerialService::open()
{
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        return false;
    termios mode{};
    tcgetattr(m_slave, &mode);
    // Raw mode passes bytes unchanged: without it the terminal would echo the peer's own output
    // back and translate line ends.
    cfmakeraw(&mode);
    cfsetspeed(&mode, B115200);
    tcsetattr(m_slave, TCSANOW, &mode);
    // Reads and writes must not block: onReadable reads until nothing is left, and write gives up
    // when the terminal's buffer is full.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_ttyPath = QString::fromLocal8Bit(name);
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SerialService::onReadable);
    return true;
}

void SerialService::reset()
{
    m_transcript.clear();
    m_baud = 0;
    // A running chatter sees this at its next timer and ends.
    m_chatter = false;
    m_file.reset();
    m_respondLeft = 0;
    // Delayed sends still waiting in sendLater compare this number and drop their bytes.
    ++m_iGeneration;
}

// XOR of the hex characters as sent, not of the bytes they encode, so upper and lower case give
// different sums. For "41" it is 0x34 ^ 0x31 = 5; an empty text gives 0.
int SerialService::checksum(const QByteArray& hex)
{
    int sum = 0;
    for (const char c : hex)
        sum ^= static_cast<unsigned char>(c);
    return sum;
}

// Only these three kinds act at the moment they are armed; the others wait until a handler takes
// them.
void SerialService::faultArmed(const Fault& fault)
{
    if (fault.kind == "pace") {
        m_baud = fault.intParam("baud", 115200);
    } else if (fault.kind == "chatter") {
        m_chatter = true;
        chatter(std::min(fault.intParam("lines", kMaxChatterLines), kMaxChatterLines), fault.intParam("ms", 5));
    } else if (fault.kind == "unplug") {
        unplug();
    }
}

// Closes the terminal's master side: the client's port hangs up, as a pulled
// cable does, and the terminal cannot be opened again.
void SerialService::unplug()
{
    m_transcript.note(0, "unplugged");
    m_notifier.reset();
    for (int* fd : {&m_master, &m_slave}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

// Sends one line per timer and counts down: 3 lines give BUSY 3, BUSY 2, BUSY 1.
void SerialService::chatter(int left, int intervalMs)
{
    if (!m_chatter || left <= 0)
        return;
    send("BUSY " + QByteArray::number(left) + "\n");
    QTimer::singleShot(intervalMs, this, [this, left, intervalMs] { chatter(left - 1, intervalMs); });
}

int SerialService::pacedMs(int bytes) const
{
    // Ten bit times per byte: 1152 bytes at 115200 baud take 100 ms. The division rounds down, so
    // 11 bytes take 0 and go at once. The 64-bit product keeps a line of a megabyte from
    // overflowing.
    return m_baud > 0 ? int(qint64(bytes) * 10 * 1000 / m_baud) : 0;
}

void SerialService::onReadable()
{
    char chunk[65536];
    // The bound lets other events run while a client floods the link; the notifier fires again for
    // what is left.
    for (int reads = 0; reads < 64; ++reads) {
        const ssize_t n = ::read(m_master, chunk, sizeof chunk);
        if (n <= 0)
            break;
        m_buffer.append(chunk, int(n));
    }
    int newline;
    while ((newline = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(newline + 1);
        m_buffer.remove(0, newline + 1);
        // Recorded on arrival, before any pacing delay, with the newline still on it.
        m_transcript.record(0, false, line, std::min(line.size(), 16));
        const int delay = pacedMs(line.size());
        if (delay > 0)
            QTimer::singleShot(delay, Qt::PreciseTimer, this, [this, line] { receive(line.chopped(1)); });
        else
            receive(line.chopped(1));
    }
    // What is left here has no newline yet; the limit keeps an endless line from filling memory.
    if (m_buffer.size() > kMaxLine) {
        m_transcript.note(0, "line too long, dropped");
        m_buffer.clear();
    }
}

// Takes a line without its newline. The numbers passed to mid are the lengths of the prefixes. The
// handshake must match exactly, and an unknown line is noted but not answered.
void SerialService::receive(const QByteArray& line)
{
    if (line == "WHO ARE YOU")
        handshake();
    else if (line.startsWith("COMMAND:"))
        command(line.mid(8));
    else if (line.startsWith("FILE_START:"))
        fileStart(line.mid(11));
    else if (line.startsWith("FILE_BODY_B:"))
        fileBody(line.mid(12), true);
    else if (line.startsWith("FILE_BODY:"))
        fileBody(line.mid(10), false);
    else if (line.startsWith("FILE_END:"))
        fileEnd();
    else
        m_transcript.note(0, "unknown line");
}

void SerialService::handshake()
{
    Fault fault;
    if (!m_context.faults.take("serial", kHandshakeFaults, &fault))
        send("IT IS ME\n");
    else if (fault.kind == "handshake_lower")
        send("it is me\n");
    else if (fault.kind == "handshake_late")
        sendLater("IT IS ME\n", fault.intParam("ms", 1500));
    else if (fault.kind == "handshake_pieces")
        sendPieces("IT IS ME\n");
    else if (fault.kind == "handshake_no_newline")
        send("IT IS ME");
}

// The rest is the method, a colon and the payload in hex. fromHex skips characters that are not
// hex digits, so a closing colon after the payload does no harm.
void SerialService::command(const QByteArray& rest)
{
    const int colon = rest.indexOf(':');
    const QString method = QString::fromLatin1(colon < 0 ? rest : rest.left(colon));
    QVariant payload;
    if (colon < 0 || !VariantStream::decode(QByteArray::fromHex(rest.mid(colon + 1)), &payload)) {
        send("ERROR:" + method.toLatin1() + ":Bad payload:\n");
        return;
    }
    // Stays false unless the model knows the method; the client then gets an error instead of an
    // empty result.
    bool known = false;
    const QVariantMap result = m_context.model.apply(method, payload.toMap(), &known);
    if (!known) {
        send("ERROR:" + method.toLatin1() + ":Unknown method:\n");
        return;
    }
    reply(method, result);
}

// An empty result still carries its count of four zero bytes: a method named get gives
// COMMAND:get:00000000: and a newline.
QByteArray SerialService::commandReply(const QString& method, const QVariantMap& result,
                                       const QMap<QString, QByteArray>& rawValues)
{
    return "COMMAND:" + method.toLatin1() + ':' + VariantStream::encodeBareMap(result, rawValues).toHex().toUpper()
           + ":\n";
}

void SerialService::reply(const QString& method, const QVariantMap& result)
{
    // The model has already applied the command here, so a fault changes only what the client
    // hears, not the state.
    const QByteArray line = commandReply(method, result);
    Fault fault;
    if (!m_context.faults.take("serial", kCommandFaults, &fault, method)) {
        send(line);
        return;
    }
    m_transcript.note(0, "fault " + fault.kind);
    const QString& kind = fault.kind;
    // Cuts the closing colon and newline, then puts the newline back, which leaves three fields.
    if (kind == "three_fields")
        send(line.left(line.size() - 2) + '\n');
    else if (kind == "wrong_method")
        send("COMMAND:" + fault.params.value("name", "other").toByteArray() + line.mid(8 + method.size()));
    else if (kind == "error_reply")
        send("ERROR:" + method.toLatin1() + ':' + fault.params.value("text", "Printer error").toByteArray() + ":\n");
    else if (kind == "garbage")
        send("#@!garbage%&\n");
    else if (kind == "late")
        sendLater(line, fault.intParam("ms", 300));
    else if (kind == "late_long")
        sendLongLater(method, result, fault);
    else if (kind == "pieces")
        sendPieces(line);
    else if (kind == "no_newline")
        send(line.chopped(1));
    else if (kind == "stray_cr" || kind == "second_line") {
        // The correct reply goes out whole; the extra bytes follow in a write of their own.
        send(line);
        sendLater(kind == "stray_cr" ? QByteArray("\r") : QByteArray("EXTRA LINE\n"), 1);
    } else if (kind == "value") {
        // The raw bytes stand in for the named key's value, or add the key if the result lacks it.
        send(commandReply(method, result, {{fault.params.value("key").toString(), fault.hexParam("hex")}}));
    }
}

void SerialService::fileStart(const QByteArray& name)
{
    // An upload still open is closed without being recorded.
    m_file.reset();
    Fault fault;
    // The explicit size keeps a NUL inside the name, where isValidName refuses it.
    const QString path = m_sandbox.pathFor({}, QString::fromLocal8Bit(name.constData(), name.size()));
    // A bad name is refused before the faults are asked, so it does not use up refuse_start.
    if (path.isEmpty() || m_context.faults.take("serial", {"refuse_start"}, &fault)) {
        send("REFUSED\n");
        return;
    }
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_file.reset();
        send("REFUSED\n");
        return;
    }
    m_bodyLine = 0;
    m_respondLeft = 0;
    send("OK\n");
}

// The rest is hex, a colon and the decimal checksum. Without an open file the answer is CANCEL,
// whatever the checksum. RESPOND leaves the line count as it was, so the client can send the same
// line again.
void SerialService::fileBody(const QByteArray& rest, bool binary)
{
    const int colon = rest.lastIndexOf(':');
    const QByteArray hex = rest.left(colon);
    bool numeric = false;
    const int sum = rest.mid(colon + 1).toInt(&numeric);
    if (!m_file) {
        send("CANCEL\n");
        return;
    }
    if (colon < 0 || !numeric || sum != checksum(hex)) {
        send("RESPOND\n");
        return;
    }
    // Counts from 1 and moves on only when a line is stored, so a repeated line keeps its number
    // and faults aimed at it still match.
    const int line = m_bodyLine + 1;
    Fault fault;
    const auto atLine = [line](const Fault& f) { return f.intParam("line", 1) == line; };
    if (m_context.faults.takeIf("serial", {"respond", "cancel", "silence"}, &fault, atLine)) {
        m_transcript.note(0, "fault " + fault.kind);
        if (fault.kind == "respond") {
            // Control falls through to the check below, which answers this arrival too. With times
            // 2, this one and the next get RESPOND, and the third is stored.
            m_respondLine = line;
            m_respondLeft = fault.intParam("times", 1);
        } else {
            // Both cancel and silence leave the line unstored; silence sends nothing at all.
            if (fault.kind == "cancel")
                send("CANCEL\n");
            return;
        }
    }
    if (m_respondLeft > 0 && m_respondLine == line) {
        --m_respondLeft;
        send("RESPOND\n");
        return;
    }
    const QByteArray bytes = QByteArray::fromHex(hex);
    if (binary) {
        m_file->write(bytes);
    } else {
        // Text lines carry UTF-16 units, low byte first, and are stored as UTF-8 with a newline
        // added: hex 4100 becomes the letter A. The quint8 casts keep bytes from 0x80 up from
        // turning negative.
        QString text(bytes.size() / 2, Qt::Uninitialized);
        for (int i = 0; i < text.size(); ++i)
            text[i] = QChar(quint16(quint8(bytes[2 * i]) | quint8(bytes[2 * i + 1]) << 8));
        m_file->write(text.toUtf8() + '\n');
    }
    m_bodyLine = line;
    send("OK\n");
}

void SerialService::fileEnd()
{
    if (m_file) {
        const QString path = m_file->fileName();
        // Destroying the QFile flushes and closes it, so addFile sees the full size and content.
        m_file.reset();
        m_sandbox.addFile(path);
    }
    // The answer is OK even when no file was open.
    send("OK\n");
}

void SerialService::send(const QByteArray& bytes)
{
    const int delay = pacedMs(bytes.size());
    if (delay > 0) {
        // Paced writes follow one another at the baud rate.
        const qint64 now = Transcript::elapsedMs();
        // An idle link starts from now; a busy one queues behind the last write. Two sends of 100
        // ms each at time 0 are written at 100 and 200 ms.
        m_pacedUntilMs = std::max(now, m_pacedUntilMs) + delay;
        QTimer::singleShot(int(m_pacedUntilMs - now), Qt::PreciseTimer, this, [this, bytes] { write(bytes); });
        return;
    }
    write(bytes);
}

void SerialService::write(const QByteArray& bytes)
{
    // Timers may still fire after unplug has set the descriptor to -1.
    if (bytes.isEmpty() || m_master < 0)
        return;
    m_transcript.record(0, true, bytes, std::min(bytes.size(), 16));
    // The terminal's buffer is bounded; what a client that does not read leaves no room for is dropped.
    qint64 done = 0;
    for (int tries = 0; done < bytes.size() && tries < 1000; ++tries) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    if (done < bytes.size())
        m_transcript.note(0, QString("dropped %1 bytes").arg(bytes.size() - done));
}

void SerialService::sendPieces(const QByteArray& bytes)
{
    // Rounded up so that the pieces cover all bytes: the 9 bytes of the handshake go as 3, 3 and 3
    // at 0, 20 and 40 ms. Very short texts leave the last pieces empty, and write skips those.
    const int size = (bytes.size() + kPieces - 1) / kPieces;
    for (int i = 0; i < kPieces; ++i)
        sendLater(bytes.mid(i * size, size), i * kPieceMs);
}

// The reply with a "pad" text of "bytes" characters, starting after "ms" and
// coming in pieces of "piece" bytes, "every" ms apart.
void SerialService::sendLongLater(const QString& method, QVariantMap result, const Fault& fault)
{
    // Each character is two bytes in the stream and so four hex digits: 8192 characters add 32768
    // bytes to the line, or 64 pieces of 512.
    result.insert("pad", QString(fault.intParam("bytes", 8192), QLatin1Char('x')));
    const QByteArray line = commandReply(method, result);
    // A piece of at least 1 byte keeps the loop below moving.
    const int piece = std::max(1, fault.intParam("piece", 512));
    const int start = fault.intParam("ms", 300);
    const int every = fault.intParam("every", 2);
    for (int at = 0, i = 0; at < line.size(); at += piece, ++i)
        sendLater(line.mid(at, piece), start + i * every);
}

// Precise timers keep the order of pieces: coarse ones, the default from 2 s on,
// may fire out of order.
void SerialService::sendLater(const QByteArray& bytes, int delayMs)
{
    QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [this, bytes, generation = m_iGeneration] {
        if (generation == m_iGeneration)
            send(bytes);
    });
}
