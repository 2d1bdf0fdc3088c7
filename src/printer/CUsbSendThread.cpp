#include "CUsbSendThread.h"

#include "LoopbackGuard.h"
#include "printerLog.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTime>

namespace {

constexpr uchar kPause = 0x19;
constexpr uchar kResume = 0x18;
constexpr uchar kCancel = 0x1a;

QStringList systemPorts()
{
    QStringList paths;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        paths.append(info.systemLocation());
    return paths;
}

struct LinkConfig {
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

// Bytes up to the first zero byte, without leading CR and LF.
QByteArray replyStart(const QByteArray& bytes)
{
    int from = 0;
    while (from < bytes.size() && (bytes[from] == '\r' || bytes[from] == '\n'))
        ++from;
    return bytes.mid(from);
}

// Reads what the port holds now; returns it so stale bytes can be logged.
QByteArray drain(QSerialPort& port)
{
    port.waitForReadyRead(0);
    return port.readAll();
}

} // namespace

CUsbSendThread::CUsbSendThread(QObject* parent) : QThread(parent)
{
    autodetectPort();
}

CUsbSendThread::CUsbSendThread(const QString& portName, QObject* parent) : QThread(parent), m_portName(portName) {}

CUsbSendThread::~CUsbSendThread()
{
    Finish();
}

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

CUsbSendThread::ReplyState CUsbSendThread::replyState(const QByteArray& bytes, ReplyKind kind)
{
    const QByteArray start = replyStart(bytes);
    if (start.contains('\n') || bytes.size() >= kMaxReplyBytes)
        return ReplyState::Complete;
    const int zero = start.indexOf('\0');
    const QByteArray text = zero < 0 ? start : start.left(zero);
    const auto growsInto = [&](const char* whole) { return QByteArray(whole).startsWith(text); };
    if (kind == ReplyKind::Handshake) {
        if (text.startsWith("IT IS ME"))
            return ReplyState::Complete;
        return zero < 0 && growsInto("IT IS ME") ? ReplyState::Incomplete : ReplyState::EndsOnSilence;
    }
    if (zero >= 0)
        return ReplyState::EndsOnSilence;
    if (text.startsWith("COMMAND:") || text.startsWith("ERROR:"))
        return text.count(':') >= 3 ? ReplyState::EndsOnSilence : ReplyState::Incomplete;
    return growsInto("COMMAND:") || growsInto("ERROR:") ? ReplyState::Incomplete : ReplyState::EndsOnSilence;
}

QByteArray CUsbSendThread::readReply(QSerialPort& port, int firstWaitMs, ReplyKind kind, bool* gotBytes)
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
        const qint64 left = qMax<qint64>(0, bound.remainingTime());
        if (!port.waitForReadyRead(int(state == ReplyState::EndsOnSilence ? qMin<qint64>(t.gapMs, left) : left)))
            break;
        bytes += port.read(kMaxReplyBytes - bytes.size());
    }
    return bytes;
}

bool CUsbSendThread::openPort(QSerialPort& port)
{
    port.setPortName(m_portName);
    const auto fail = [&](const QString& line) {
        qCDebug(lcUsbLink).noquote() << line;
        emit SetText(tr("Failed to connect."));
        port.close();
        return false;
    };
    if (!LoopbackGuard::allowSerialPort(m_portName) || !port.open(QIODevice::ReadWrite))
        return fail(QStringLiteral("ERROR:Could not open port: ") + port.errorString());
    struct Step {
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
        {[&] { return port.setStopBits(QSerialPort::OneStop); }, "ERROR: Could not set stop bits: ", "at stop bits:",
         1},
        {[&] { return port.setFlowControl(QSerialPort::NoFlowControl); }, "ERROR: Could not set flow control: ",
         "at flow control:", 0},
    };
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
        QMutexLocker lock(&config().mutex);
        candidates = config().provider();
        excluded = config().excluded;
    }
    m_portName.clear();
    for (const QString& name : candidates) {
        if (excluded.contains(QFileInfo(name).fileName()))
            continue;
        if (probe(name)) {
            qCDebug(lcUsbLink) << "Autodetected port" << m_portName;
            return;
        }
    }
    qCDebug(lcUsbLink) << "Autodetection failed";
}

bool CUsbSendThread::probe(const QString& name)
{
    m_portName = name;
    QSerialPort port;
    const int wait = timing().handshakeMs;
    bool found = false;
    if (openPort(port)) {
        const QByteArray stale = drain(port);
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
        m_cancel = false;
    }
    startOrWake();
    return true;
}

void CUsbSendThread::startOrWake()
{
    if (isRunning())
        m_wake.wakeOne();
    else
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
    QMetaObject::invokeMethod(
        this, [this, text] { emit Response(text); }, Qt::QueuedConnection);
}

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
    }
}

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
    QSerialPort port;
    if (!openPort(port)) {
        bool hadCommand = false;
        {
            QMutexLocker lock(&m_mutex);
            hadCommand = !m_command.isEmpty() && !m_quit;
            m_command.clear();
        }
        if (hadCommand)
            emit Response(tr("Failed to connect."));
        emit SetProgress(0);
        return;
    }
    if (!port.setDataTerminalReady(true))
        qCDebug(lcUsbLink) << "Unable set DTR";
    for (;;) {
        int waitTimeout;
        QByteArray command;
        QString fileName;
        bool binary;
        {
            QMutexLocker lock(&m_mutex);
            while (m_fileName.isEmpty() && m_command.isEmpty() && !m_quit)
                m_wake.wait(&m_mutex);
            if (m_quit)
                break;
            waitTimeout = m_waitTimeout;
            command = m_command;
            fileName = m_fileName;
            binary = m_binary;
            m_command.clear();
        }
        if (!fileName.isEmpty()) {
            uploadFile(port, waitTimeout, fileName, binary);
            QMutexLocker lock(&m_mutex);
            m_fileName.clear();
        }
        if (!command.isEmpty())
            exchangeCommand(port, waitTimeout, command);
    }
    port.close();
}

void CUsbSendThread::exchangeCommand(QSerialPort& port, int waitTimeout, const QByteArray& command)
{
    const QByteArray stale = drain(port);
    if (!stale.isEmpty())
        qCDebug(lcUsbLink) << "Stale input dropped:" << stale.left(64);
    const auto now = [] { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); };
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
    emit ResponseCommand(reply);
}

// The file upload's line exchange is not built yet; the job only leaves the slot.
void CUsbSendThread::uploadFile(QSerialPort&, int, const QString&, bool) {}
