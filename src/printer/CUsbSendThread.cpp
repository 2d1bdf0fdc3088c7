/*
 * Serves one serial port from a worker thread that takes its jobs from a small mailbox. Callers
 * put a command or a file name into members guarded by m_mutex and start or wake the thread; serve
 * copies them out, talks to the printer without holding the lock, and reports by signals. When the
 * port cannot be opened, disappears or a quit is requested, giveUp settles what is left in the
 * mailbox, and a later job starts a new run. Replies have no fixed length, so replyState decides
 * from the bytes so far how long reading goes on.
 */
#include "printer/CUsbSendThread.h"

#include "app/LoopbackGuard.h"
#include "printer/UploadFailure.h"
#include "printer/printerLog.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTextStream>
#include <QTime>

#include <cmath>
#include <poll.h>
#include <utility>

using Upload::kCancel;
using Upload::kPause;
using Upload::kResume;

namespace {

// One full block makes a line of at most 1041 characters: 12 of prefix, 1024 hex digits, a colon,
// up to three checksum digits and the newline.
constexpr int kBinaryBlock = 512;
// A body line answered "RESPOND" this many times is given up with the upload.
constexpr int kLineTries = 9;
// Upload waits are cut into slices of this length, so a quit request or a vanished port is noticed
// without waiting for the whole time-out.
constexpr int kSliceMs = 100;

QStringList systemPorts()
{
    QStringList paths;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        paths.append(info.systemLocation());
    return paths;
}

// Shared by all workers of the process. Hold the mutex for any access to the other members.
struct LinkConfig
{
    QMutex mutex;
    std::function<QStringList()> provider = systemPorts;
    QStringList excluded;
    CUsbSendThread::Timing timing;
};

LinkConfig& config()
{
    static LinkConfig c;
    return c;
}

// The device went away under the open port (a pulled cable): the port says
// so, or its descriptor has hung up.
bool portGone(const QSerialPort& port)
{
    if (port.error() == QSerialPort::ResourceError)
        return true;
    // No events are requested because poll reports hang-up, error and invalid descriptor
    // regardless; the zero time-out keeps it from blocking.
    pollfd hangup{int(port.handle()), 0, 0};
    return port.isOpen() && ::poll(&hangup, 1, 0) == 1 && (hangup.revents & (POLLHUP | POLLERR | POLLNVAL));
}

// Bytes up to the first zero byte, without leading CR and LF.
QByteArray replyStart(const QByteArray& bytes)
{
    int from = 0;
    while (from < bytes.size() && (bytes[from] == '\r' || bytes[from] == '\n'))
        ++from;
    return bytes.mid(from);
}

// Reads what the port holds now, and a reply still arriving to its end as a
// command reply would be read (within the collection bound, at most
// kMaxReplyBytes); returns the start of it so stale bytes can be logged.
QByteArray drain(QSerialPort& port, const CUsbSendThread::Timing& timing, const std::function<bool()>& stop)
{
    using State = CUsbSendThread::ReplyState;
    // A zero wait only moves bytes that have already arrived into the port's buffer.
    port.waitForReadyRead(0);
    QByteArray bytes = port.read(CUsbSendThread::kMaxReplyBytes);
    const QByteArray head = bytes.left(64);
    const QDeadlineTimer bound(timing.collectMs);
    while (bytes.size() < CUsbSendThread::kMaxReplyBytes && !bound.hasExpired()) {
        // Only the text after the last newline can still be growing. From "abc\nCOMM" just "COMM"
        // is judged; after a final newline, or with no input at all, nothing is left to wait for.
        const QByteArray last = bytes.mid(bytes.lastIndexOf('\n') + 1);
        if (last.isEmpty())
            break;
        const State state = CUsbSendThread::replyState(last, CUsbSendThread::ReplyKind::Command);
        if (state == State::Complete)
            break;
        const qint64 left = qMax<qint64>(0, bound.remainingTime());
        if (!port.waitForReadyRead(int(state == State::EndsOnSilence ? qMin<qint64>(timing.gapMs, left) : left)))
            break;
        bytes += port.read(CUsbSendThread::kMaxReplyBytes - bytes.size());
    }
    // Without this the tail of an overlong line would be taken for the answer to the next request.
    if (CUsbSendThread::overBound(bytes))
        CUsbSendThread::skipRestOfLine(port, timing.collectMs, stop);
    return head;
}

} // namespace

// Detection opens and questions ports right here, in the constructing thread, so construction can
// take several handshake waits. The outcome type is registered because queued signals carry it
// between threads.
CUsbSendThread::CUsbSendThread(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<Upload::Outcome>();
    autodetectPort();
}

CUsbSendThread::CUsbSendThread(const QString& portName, QObject* parent) : QThread(parent), m_portName(portName)
{
    qRegisterMetaType<Upload::Outcome>();
}

// A QThread must not be destroyed while it runs, so the destructor asks for the end and waits for
// it.
CUsbSendThread::~CUsbSendThread()
{
    Finish();
}

// An empty function restores the system's port list. The provider is called with the configuration
// mutex held, so it must not call the static setters or timing(), which lock the same mutex.
void CUsbSendThread::setPortProvider(std::function<QStringList()> provider)
{
    QMutexLocker lock(&config().mutex);
    config().provider = provider ? std::move(provider) : systemPorts;
}

void CUsbSendThread::setExcludedPortNames(const QStringList& names)
{
    QMutexLocker lock(&config().mutex);
    config().excluded = names;
}

void CUsbSendThread::setTiming(const Timing& timing)
{
    QMutexLocker lock(&config().mutex);
    config().timing = timing;
}

CUsbSendThread::Timing CUsbSendThread::timing()
{
    QMutexLocker lock(&config().mutex);
    return config().timing;
}

// Complete stops reading at once, EndsOnSilence stops after a short gap, and Incomplete waits as
// long as the collection bound allows. A newline or a full buffer completes any kind of reply.
CUsbSendThread::ReplyState CUsbSendThread::replyState(const QByteArray& bytes, ReplyKind kind)
{
    const QByteArray start = replyStart(bytes);
    if (start.contains('\n') || bytes.size() >= kMaxReplyBytes)
        return ReplyState::Complete;
    const int zero = start.indexOf('\0');
    const QByteArray text = zero < 0 ? start : start.left(zero);
    // True while the text is still a beginning of the expected word, the empty text included.
    const auto growsInto = [&](const char* whole) { return QByteArray(whole).startsWith(text); };
    if (kind == ReplyKind::Upload)
        return ReplyState::EndsOnSilence;
    // "IT IS" is incomplete and waits on, "IT IS ME" is complete without a newline, and other text
    // ends on silence.
    if (kind == ReplyKind::Handshake) {
        if (text.startsWith("IT IS ME"))
            return ReplyState::Complete;
        return zero < 0 && growsInto("IT IS ME") ? ReplyState::Incomplete : ReplyState::EndsOnSilence;
    }
    if (zero >= 0)
        return ReplyState::EndsOnSilence;
    // "COMMAND:abc:00" has two colons, so its third field may still be arriving. After the third
    // colon a short silence is enough to end it.
    if (text.startsWith("COMMAND:") || text.startsWith("ERROR:"))
        return text.count(':') >= 3 ? ReplyState::EndsOnSilence : ReplyState::Incomplete;
    return growsInto("COMMAND:") || growsInto("ERROR:") ? ReplyState::Incomplete : ReplyState::EndsOnSilence;
}

// firstWaitMs covers only the wait for the first byte; from then on the collection bound runs.
// Reading stops at kMaxReplyBytes, so a caller that cares whether the line was cut has to ask
// overBound.
QByteArray CUsbSendThread::readReply(QIODevice& port, int firstWaitMs, ReplyKind kind, bool* gotBytes)
{
    QByteArray bytes = port.read(kMaxReplyBytes);
    if (bytes.isEmpty() && port.waitForReadyRead(firstWaitMs))
        bytes = port.read(kMaxReplyBytes);
    *gotBytes = !bytes.isEmpty();
    if (bytes.isEmpty())
        return bytes;
    const Timing t = timing();
    const QDeadlineTimer bound(t.collectMs);
    for (ReplyState state = replyState(bytes, kind); state != ReplyState::Complete && !bound.hasExpired();
         state = replyState(bytes, kind)) {
        // The gap never outlasts the bound: with a gap of 50 ms and 20 ms left, the wait is 20 ms.
        const qint64 left = qMax<qint64>(0, bound.remainingTime());
        if (!port.waitForReadyRead(int(state == ReplyState::EndsOnSilence ? qMin<qint64>(t.gapMs, left) : left)))
            break;
        bytes += port.read(kMaxReplyBytes - bytes.size());
    }
    return bytes;
}

// A reply that fills the buffer exactly but ends in a newline is whole, not cut.
bool CUsbSendThread::overBound(const QByteArray& bytes)
{
    return bytes.size() >= kMaxReplyBytes && !bytes.endsWith('\n');
}

// Drops input up to a newline, along with whatever was read in the same chunk after it. silenceMs
// limits each silence, not the total time, and false means that the end of the line was not seen.
bool CUsbSendThread::skipRestOfLine(QIODevice& port, int silenceMs, const std::function<bool()>& stop)
{
    for (;;) {
        const QByteArray chunk = port.read(kMaxReplyBytes);
        if (chunk.contains('\n'))
            return true;
        if (chunk.isEmpty() && (stop() || !port.waitForReadyRead(silenceMs)))
            return false;
    }
}

bool CUsbSendThread::openPort(QSerialPort& port)
{
    port.setPortName(m_portName);
    // The error text is built by the caller before this closes the port, so it still describes the
    // failed step.
    const auto fail = [&](const QString& line) {
        qCDebug(lcUsbLink).noquote() << line;
        emit SetText(tr("Failed to connect."));
        port.close();
        return false;
    };
    // The guard is asked first, so a refused port is not opened at all.
    if (!LoopbackGuard::allowSerialPort(m_portName) || !port.open(QIODevice::ReadWrite))
        return fail(QStringLiteral("ERROR:Could not open port: ") + port.errorString());
    struct Step
    {
        std::function<bool()> set;
        const char* failure;
        const char* at;
        int value;
    };
    const Step steps[] = {
        {[&] { return port.setBaudRate(QSerialPort::Baud115200); }, "ERROR: Could not set baudrate: 115200 ",
         "at baudrate:", 115200},
        {[&] { return port.setDataBits(QSerialPort::Data8); }, "ERROR: Could not set data bits: ", "at data bits:", 8},
        {[&] { return port.setParity(QSerialPort::NoParity); }, "ERROR: Could not set parity: ", "at parity:", 0},
        {[&] { return port.setStopBits(QSerialPort::OneStop); },
         "ERROR: Could not set stop bits: ", "at stop bits:", 1},
        {[&] { return port.setFlowControl(QSerialPort::NoFlowControl); },
         "ERROR: Could not set flow control: ", "at flow control:", 0},
    };
    // Each setting is applied to the open port and followed by a check that the port is still
    // open, so the log names the step at which it was lost.
    for (const Step& step : steps) {
        if (!step.set())
            return fail(QLatin1String(step.failure) + port.errorString());
        if (!port.isOpen())
            return fail(QStringLiteral("ERROR: Could not connect to %1 %2 %3")
                            .arg(m_portName, QLatin1String(step.at))
                            .arg(step.value));
    }
    qCDebug(lcUsbLink) << "Port:" << m_portName << "opened";
    return true;
}

void CUsbSendThread::autodetectPort()
{
    QStringList candidates;
    QStringList excluded;
    {
        // The lock ends before probing, because probe calls timing(), which takes the same mutex.
        QMutexLocker lock(&config().mutex);
        candidates = config().provider();
        excluded = config().excluded;
    }
    m_portName.clear();
    for (const QString& name : candidates) {
        // Excluded names are bare file names, so "ttyUSB0" excludes "/dev/ttyUSB0".
        if (excluded.contains(QFileInfo(name).fileName()))
            continue;
        // The first port that answers wins, so the order of the candidates matters.
        if (probe(name)) {
            qCDebug(lcUsbLink) << "Autodetected port" << m_portName;
            return;
        }
    }
    qCDebug(lcUsbLink) << "Autodetection failed";
}

bool CUsbSendThread::probe(const QString& name)
{
    // openPort reads the name from this member. It stays set after a successful handshake and is
    // cleared otherwise, so an empty name means that no printer was found.
    m_portName = name;
    QSerialPort port;
    const int wait = timing().handshakeMs;
    bool found = false;
    if (openPort(port)) {
        // Output from before the question must not be taken for its answer.
        const QByteArray stale = drain(port, timing(), [] { return false; });
        if (!stale.isEmpty())
            qCDebug(lcUsbLink) << "Stale input before handshake:" << stale.left(64);
        bool got = false;
        port.write("WHO ARE YOU\n");
        if (port.waitForBytesWritten(wait)) {
            const QByteArray reply = replyStart(readReply(port, wait, ReplyKind::Handshake, &got));
            found = got && reply.startsWith("IT IS ME");
        }
    }
    if (!found)
        m_portName.clear();
    return found;
}

// There is one slot for a command and one for a file, and a new job replaces one of the same kind
// that was not picked up yet. A non-empty command selects the command slot. Both kinds share
// m_waitTimeout. False means that there is no port name and nothing was stored.
bool CUsbSendThread::placeJob(int waitTimeout, const QByteArray& command, const QString& fileName, bool binary)
{
    if (m_portName.isEmpty()) {
        qCDebug(lcUsbLink) << "Error: port not open";
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_waitTimeout = waitTimeout;
    if (!command.isEmpty()) {
        m_command = command;
    } else {
        m_fileName = fileName;
        m_binary = binary;
        // A cancel stays set after the upload it ended and would stop this one after its first
        // line.
        m_cancel = false;
        m_paused = false; // a pause cancelled in the dialog would hold the new upload
    }
    startOrWake();
    return true;
}

void CUsbSendThread::startOrWake()
{
    // Expects m_mutex to be held. A wake-up that finds nobody waiting is not lost, since serve
    // looks at the slots before it waits.
    if (m_running) {
        m_wake.wakeOne();
        return;
    }
    // A run that gave up its port may still be on its way out.
    wait();
    // Set before the start, so a second job placed before run begins only wakes the thread instead
    // of starting it again.
    m_running = true;
    start(QThread::InheritPriority);
}

void CUsbSendThread::sendCommand(int waitTimeout, QByteArray command)
{
    if (!placeJob(waitTimeout, command, QString(), false))
        answerDroppedCommand(QStringLiteral("Error: port not open"));
}

void CUsbSendThread::sendFile(int waitTimeout, QString fileName)
{
    placeJob(waitTimeout, QByteArray(), fileName, false);
}

void CUsbSendThread::sendBinaryFile(int waitTimeout, QString fileName)
{
    placeJob(waitTimeout, QByteArray(), fileName, true);
}

// Queued, so the answer arrives after the sender recorded its request.
void CUsbSendThread::answerDroppedCommand(const QString& text)
{
    // With this object as context, the call is discarded if the object is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            emit Response(text);
            emit PortGone();
        },
        Qt::QueuedConnection);
}

// The name stays in its slot for the whole upload, paused or not, and endUpload clears it.
bool CUsbSendThread::holdsUpload() const
{
    QMutexLocker lock(&m_mutex);
    return !m_fileName.isEmpty();
}

// Only sets flags, which uploadFile looks at between two body lines. Repeating a pause or a resume
// changes nothing, and other codes are ignored.
void CUsbSendThread::ResPauCan(uchar code)
{
    if (!isRunning())
        return;
    QMutexLocker lock(&m_mutex);
    if (code == kPause && !m_paused) {
        m_paused = true;
        m_wake.wakeOne();
    } else if (code == kResume && m_paused) {
        m_paused = false;
        m_wake.wakeOne();
    } else if (code == kCancel) {
        m_cancel = true;
        m_wake.wakeOne();
    }
}

// Blocks the caller until the thread has ended. The inner scope releases the mutex before waiting;
// otherwise the worker could not lock it to see the quit flag.
void CUsbSendThread::Finish()
{
    {
        QMutexLocker lock(&m_mutex);
        m_quit = true;
        m_wake.wakeOne();
    }
    wait();
}

void CUsbSendThread::run()
{
    // Created here because a serial port object has to be used in the thread that made it.
    QSerialPort port;
    const bool opened = openPort(port);
    if (opened) {
        if (!port.setDataTerminalReady(true))
            qCDebug(lcUsbLink) << "Unable set DTR";
        serve(port);
        port.close();
    }
    giveUp(opened);
}

void CUsbSendThread::serve(QSerialPort& port)
{
    for (;;) {
        int waitTimeout;
        QByteArray command;
        QString fileName;
        bool binary;
        {
            QMutexLocker lock(&m_mutex);
            // The loop rechecks the slots after every wake-up, since a pause or resume wakes the
            // thread without bringing a job.
            while (m_fileName.isEmpty() && m_command.isEmpty() && !m_quit)
                m_wake.wait(&m_mutex);
            if (m_quit)
                return;
            waitTimeout = m_waitTimeout;
            command = m_command;
            fileName = m_fileName;
            binary = m_binary;
            // The command slot is free for the next request from here on. The file name is left in
            // place, because holdsUpload reads it.
            m_command.clear();
        }
        // When both slots are filled, the file goes first and the command picked up with it waits
        // for the end of the upload.
        if (!fileName.isEmpty())
            uploadFile(port, waitTimeout, fileName, binary);
        if (!command.isEmpty())
            exchangeCommand(port, waitTimeout, command);
        // Checked after each job. Returning leads to giveUp, which reports the lost port.
        if (portGone(port)) {
            qCDebug(lcUsbLink).noquote() << "Port" << m_portName << "gone:" << port.errorString();
            return;
        }
    }
}

void CUsbSendThread::giveUp(bool portOpened)
{
    QByteArray command;
    QString fileName;
    bool quit;
    {
        QMutexLocker lock(&m_mutex);
        // Changed under the same lock that guards the slots: a job placed earlier is taken over
        // below, and one placed later starts a new run.
        m_running = false;
        quit = m_quit;
        // On a quit, a waiting command gets no answer and PortGone is not sent, but a waiting file
        // is still reported as failed.
        if (!quit)
            command = std::exchange(m_command, {});
        fileName = std::exchange(m_fileName, {});
    }
    if (!command.isEmpty())
        emit Response(tr("Failed to connect."));
    if (!fileName.isEmpty())
        endUpload(0, Upload::Outcome::Failed);
    else if (!portOpened)
        emit SetProgress(0);
    if (!quit)
        emit PortGone();
}

void CUsbSendThread::exchangeCommand(QSerialPort& port, int waitTimeout, const QByteArray& command)
{
    const auto stop = [&] { return quitRequested() || portGone(port); };
    // A late reply to an earlier, timed-out request would otherwise be read as the reply to this
    // one.
    const QByteArray stale = drain(port, timing(), stop);
    if (!stale.isEmpty())
        qCDebug(lcUsbLink) << "Stale input dropped:" << stale.left(64);
    const auto now = [] { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); };
    // The sender supplies "method:HEX", so the full line is "COMMAND:method:HEX" and a newline.
    port.write("COMMAND:" + command + '\n');
    if (!port.waitForBytesWritten(waitTimeout)) {
        emit Response(QStringLiteral("ERROR:Wait write request timeout %1").arg(now()));
        qCDebug(lcUsbLink) << "ERROR:Wait write request timeout";
        return;
    }
    bool got = false;
    const QByteArray reply = readReply(port, waitTimeout, ReplyKind::Command, &got);
    if (!got) {
        emit Response(QStringLiteral("ERROR:Wait read response timeout %1").arg(now()));
        qCDebug(lcUsbLink) << "ERROR:Wait read response timeout";
        return;
    }
    // A reply over the bound is one failed request: its rest is not the next reply.
    if (overBound(reply)) {
        qCDebug(lcUsbLink) << "Reply over" << kMaxReplyBytes << "bytes dropped";
        skipRestOfLine(port, timing().collectMs, stop);
    }
    // Passed on raw, even when it was cut; the sender applies overBound itself.
    emit ResponseCommand(reply);
}

// XOR over the characters of the hex text, not over the bytes they stand for. For "4100" it is
// 0x34 ^ 0x31 ^ 0x30 ^ 0x30 = 5.
int CUsbSendThread::lineChecksum(const QByteArray& hex)
{
    uchar sum = 0;
    for (const char c : hex) {
        if (c == '*' || c == '\0')
            break;
        sum ^= uchar(c);
    }
    return sum;
}

// Each UTF-16 unit goes low byte first. The line "A" gives the bytes 41 00 and so
// "FILE_BODY:4100:5"; an empty line gives "FILE_BODY::0".
QByteArray CUsbSendThread::textBodyLine(const QString& line)
{
    QByteArray units;
    units.reserve(line.size() * 2);
    for (const QChar c : line) {
        units.append(char(c.unicode() & 0xff));
        units.append(char(c.unicode() >> 8));
    }
    const QByteArray hex = units.toHex().toUpper();
    return "FILE_BODY:" + hex + ':' + QByteArray::number(lineChecksum(hex)) + '\n';
}

// Builds the line in one pass, with the same checksum over the hex characters as lineChecksum. The
// single byte 0x0A gives the text "0A", the checksum 0x30 ^ 0x41 = 113 and the line
// "FILE_BODY_B:0A:113".
QByteArray CUsbSendThread::binaryBodyLine(const char* data, int length)
{
    static const char digits[] = "0123456789ABCDEF";
    static const char prefix[] = "FILE_BODY_B:";
    const int prefixLength = int(sizeof prefix) - 1;
    // The 5 extra characters hold the colon, up to three digits and the newline. Hex characters
    // are below 128, so their XOR has at most three digits; the unused rest is cut off at the end.
    QByteArray line(prefixLength + 2 * length + 5, Qt::Uninitialized);
    char* out = line.data();
    memcpy(out, prefix, size_t(prefixLength));
    out += prefixLength;
    uchar sum = 0;
    for (int i = 0; i < length; ++i) {
        const uchar byte = uchar(data[i]);
        out[0] = digits[byte >> 4];
        out[1] = digits[byte & 0x0f];
        sum ^= uchar(out[0]) ^ uchar(out[1]);
        out += 2;
    }
    *out++ = ':';
    if (sum >= 100)
        *out++ = char('0' + sum / 100);
    // Tested on the whole sum, so 105 keeps the zero in its middle.
    if (sum >= 10)
        *out++ = char('0' + sum / 10 % 10);
    *out++ = char('0' + sum % 10);
    *out++ = '\n';
    line.truncate(int(out - line.constData()));
    return line;
}

bool CUsbSendThread::quitRequested()
{
    QMutexLocker lock(&m_mutex);
    return m_quit;
}

// True only when the port has taken the whole line. On false, part of it may already have gone
// out.
bool CUsbSendThread::writeLine(QSerialPort& port, const QByteArray& line, int waitTimeout)
{
    port.write(line);
    const QDeadlineTimer deadline(waitTimeout);
    while (port.bytesToWrite() > 0) {
        port.waitForBytesWritten(int(qMin<qint64>(kSliceMs, deadline.remainingTime())));
        if (port.bytesToWrite() > 0 && (deadline.hasExpired() || quitRequested() || portGone(port)))
            return false;
    }
    return true;
}

// The deadline covers the wait for the first byte, in slices; readReply then collects the rest
// under its own bound, which is why it gets a first wait of 0. The reply is cut at the first zero
// byte.
bool CUsbSendThread::uploadReply(QSerialPort& port, int waitTimeout, QByteArray* reply)
{
    const QDeadlineTimer deadline(waitTimeout);
    while (port.bytesAvailable() == 0) {
        if (deadline.hasExpired() || quitRequested() || portGone(port))
            return false;
        port.waitForReadyRead(int(qMin<qint64>(kSliceMs, deadline.remainingTime())));
    }
    bool got = false;
    const QByteArray bytes = replyStart(readReply(port, 0, ReplyKind::Upload, &got));
    const int zero = bytes.indexOf('\0');
    *reply = zero < 0 ? bytes : bytes.left(zero);
    return got;
}

void CUsbSendThread::endUpload(int progress, Upload::Outcome outcome)
{
    {
        QMutexLocker lock(&m_mutex);
        // Cleared before the signals, so a slot that reacts to them finds the worker no longer
        // holding an upload.
        m_fileName.clear();
    }
    emit SetProgress(progress);
    emit UploadEnded(outcome);
    emit FinishSendingFile();
}

// The file goes as a start line, checksummed hex body lines each answered by
// the printer, and an end line. A quit request ends it like a cancel, at once.
void CUsbSendThread::uploadFile(QSerialPort& port, int waitTimeout, const QString& fileName, bool binary)
{
    const QString name = QFileInfo(fileName).fileName();
    // When the port has vanished, this message takes the place of the time-out texts below.
    const auto gone = [&] {
        const bool isGone = portGone(port);
        if (isGone)
            emit SetText(tr("The port %1 is gone.").arg(m_portName));
        return isGone;
    };
    const auto writeTimeout = [&] {
        if (gone())
            return;
        emit SetText(UploadFailure::text(UploadFailure::StoppedTaking, name));
        qCDebug(lcUsbLink) << "ERROR:Wait write request timeout";
    };
    const auto readTimeout = [&](const char* debugLine) {
        if (gone())
            return;
        emit SetText(UploadFailure::text(UploadFailure::NoAnswer, name));
        qCDebug(lcUsbLink) << debugLine;
    };
    const auto refused = [&] { emit SetText(UploadFailure::text(UploadFailure::FileRefused, name)); };
    // The name becomes part of a line whose fields end at colons and whose end is a newline, so
    // these characters would break the line apart.
    if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')) || name.contains(QChar(0))
        || name.contains(QLatin1Char(':'))) {
        emit SetText(tr("Invalid file name: %1").arg(name));
        endUpload(0, Upload::Outcome::Failed);
        return;
    }
    // Opened before the start line, so a file that cannot be read never leaves the printer inside an upload.
    QFile file(fileName);
    // Unbuffered, so a file cut short meanwhile is seen as short.
    if (!file.open(binary ? QIODevice::ReadOnly | QIODevice::Unbuffered : QIODevice::ReadOnly)) {
        emit SetText(UploadFailure::text(UploadFailure::FileUnreadable, name));
        endUpload(0, Upload::Outcome::Failed);
        return;
    }
    QByteArray reply;
    if (!writeLine(port, "FILE_START:" + name.toLocal8Bit() + '\n', waitTimeout)) {
        // After a quit request the upload ends without a text, here and at the later steps.
        if (!quitRequested())
            writeTimeout();
        endUpload(0, Upload::Outcome::Failed);
        return;
    }
    if (!uploadReply(port, waitTimeout, &reply)) {
        if (!quitRequested())
            readTimeout("ERROR:Wait read response timeout");
        endUpload(0, Upload::Outcome::Failed);
        return;
    }
    if (!reply.startsWith("OK")) {
        refused();
        endUpload(0, Upload::Outcome::Failed);
        return;
    }
    QTextStream text(&file);
    // Counted in bytes for a binary file and in lines for a text file; done uses the same unit.
    qint64 total = 0;
    if (binary) {
        total = file.size();
    } else {
        // A first pass counts the lines, then the stream goes back to the start for sending.
        while (!text.atEnd()) {
            text.readLine();
            ++total;
        }
        text.seek(0);
    }
    qint64 done = 0;
    float progress = 0;
    bool reachedEnd = false;
    bool cancelled = false;
    QByteArray block(kBinaryBlock, '\0');
    for (;;) {
        QByteArray line;
        if (binary) {
            // The size read at the start is what is sent: a file that shrank meanwhile is not whole.
            const qint64 read = done < total ? file.read(block.data(), qMin<qint64>(kBinaryBlock, total - done)) : 0;
            if (read <= 0) {
                // An empty file gets here at once with both counts at 0 and is a complete upload;
                // a read error or an early end is not.
                reachedEnd = read == 0 && done == total;
                if (!reachedEnd)
                    emit SetText(UploadFailure::text(UploadFailure::FileUnreadable, name));
                break;
            }
            line = binaryBodyLine(block.constData(), int(read));
            done += read;
        } else {
            // Lines added after the count are not sent, while a file that has lost lines ends as
            // unreadable.
            if (text.atEnd() || done == total) {
                reachedEnd = done == total;
                if (!reachedEnd)
                    emit SetText(UploadFailure::text(UploadFailure::FileUnreadable, name));
                break;
            }
            line = textBodyLine(text.readLine());
            ++done;
        }
        // Includes the line about to be sent. A binary file of 1300 bytes goes as 512, 512 and
        // 276, which shows as 39, 79 and 100 percent. The total is not zero here, as an empty file
        // has already left the loop.
        progress = float(done) * 100.0f / float(total);
        bool acknowledged = false;
        int repeatsLeft = kLineTries;
        while (repeatsLeft > 0) {
            const bool written = writeLine(port, line, waitTimeout);
            // Counts what was handed to the port, so a repeated line is counted again.
            emit Bytes(uint(line.size()));
            if (!written) {
                if (!quitRequested())
                    writeTimeout();
                break;
            }
            if (!uploadReply(port, waitTimeout, &reply)) {
                if (!quitRequested())
                    readTimeout("ERROR:Wait read request timeout");
                break;
            }
            if (reply.startsWith("OK")) {
                acknowledged = true;
                break;
            }
            // Anything other than OK and RESPOND ends the upload: CANCEL as a cancel at the
            // printer, the rest as a refusal.
            if (!reply.startsWith("RESPOND")) {
                cancelled = reply.startsWith("CANCEL");
                if (!cancelled)
                    refused();
                break;
            }
            --repeatsLeft;
        }
        // Reached only through the ninth RESPOND, as the other ways out leave the loop before the
        // count goes down.
        if (repeatsLeft == 0)
            emit SetText(UploadFailure::text(UploadFailure::LineRejected, name, QString::number(kLineTries)));
        // A pause takes hold between lines, after the current one is finished. Cancel and quit
        // both end the wait, so a paused upload can be stopped without resuming it.
        QMutexLocker lock(&m_mutex);
        while (m_paused && !m_cancel && !m_quit)
            m_wake.wait(&m_mutex);
        if (!acknowledged || m_cancel || m_quit) {
            cancelled = cancelled || m_cancel;
            break;
        }
        // Released before the signal, so that a slot called directly can lock the mutex itself.
        lock.unlock();
        emit SetProgress(int(std::floor(progress + 0.5f)));
    }
    file.close();
    // Sent after a cancel or a failure too, since the printer has accepted the start line and is
    // inside an upload. After a quit the write gets a single slice and no reply is awaited.
    if (writeLine(port, "FILE_END:\n", quitRequested() ? kSliceMs : waitTimeout)) {
        if (!quitRequested() && !uploadReply(port, waitTimeout, &reply))
            readTimeout("ERROR:Wait read request timeout");
    } else if (!quitRequested()) {
        writeTimeout();
    }
    // An empty file counts as 100 percent, which also avoids dividing by zero. After an early end
    // the bar stays at the share reached.
    const int percent = total == 0 ? 100 : int(std::floor(float(done) * 100.0f / float(total) + 0.5f));
    // Only the loop decides the outcome: a missing answer to the end line shows a text but leaves
    // a complete upload as Done. A quit without a cancel counts as Failed.
    endUpload(percent,
              reachedEnd ? Upload::Outcome::Done : (cancelled ? Upload::Outcome::Cancelled : Upload::Outcome::Failed));
}
