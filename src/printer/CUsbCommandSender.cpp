/*
 * Carries one request at a time from a caller to the link worker and turns whatever comes back
 * into a success or an error signal. sendCommand refuses early or records the request as in flight
 * and hands the worker a text line; the worker later answers through one of two slots, and both
 * end in finishReply, which closes the request. Params and result maps travel as Qt data streams
 * of a fixed version written in hexadecimal, and a result is checked piece by piece before it is
 * decoded.
 */
#include "printer/CUsbCommandSender.h"

#include "printer/CUsbSendThread.h"
#include "printer/printerLog.h"

#include <QBuffer>
#include <QDataStream>
#include <QMetaType>

#include <atomic>

namespace {

// Atomic because it belongs to no single sender. A constructor copies it once, so changing it
// leaves existing senders as they are.
std::atomic<int> s_replyWaitMs{CUsbCommandSender::kCommandWaitMs};

// QByteArray::fromHex skips characters that are not hex digits, so a damaged reply would decode to
// shifted bytes without this check. Empty text passes here and fails later, when the entry count
// cannot be read.
bool isHex(const QByteArray& text)
{
    if (text.size() % 2)
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

// UnknownType is the id of an invalid QVariant, so a null value passes. Lists, maps and custom
// types fall to the default and are refused.
bool plainValueType(quint32 type)
{
    switch (type) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray: return true;
    default: return false;
    }
}

// Whether the length prefix at offset from the current position fits in the
// bytes left, so no string is allocated larger than the reply.
bool lengthFits(QIODevice* device, int offset)
{
    // Peeking leaves the read position alone, so the stream can still read the same prefix
    // afterwards.
    const QByteArray prefix = device->peek(offset + 4).mid(offset);
    if (prefix.size() < 4)
        return false;
    const quint32 length = quint32(uchar(prefix[0])) << 24 | quint32(uchar(prefix[1])) << 16
                           | quint32(uchar(prefix[2])) << 8 | quint32(uchar(prefix[3]));
    // 0xFFFFFFFF marks a null string and has no payload. Otherwise, with 10 bytes left and offset
    // 1, 5 bytes remain after the prefix: a length of 5 fits, 6 does not.
    return length == 0xFFFFFFFFu || length <= quint64(device->bytesAvailable() - offset - 4);
}

// Reads one QVariant after checking its type id, so no other type is ever decoded.
bool readPlainVariant(QDataStream& in, QVariant* value)
{
    QIODevice* device = in.device();
    const qint64 start = device->pos();
    quint32 type = 0;
    in >> type;
    if (in.status() != QDataStream::Ok || !plainValueType(type))
        return false;
    // In a streamed QVariant one null-flag byte stands between the type id and the value, hence
    // the offset of 1.
    const bool sized = type == QMetaType::QString || type == QMetaType::QByteArray;
    if (sized && !lengthFits(device, 1))
        return false;
    // Back to the type id, because QVariant's stream operator reads it again itself.
    device->seek(start);
    in >> *value;
    return in.status() == QDataStream::Ok;
}

} // namespace

CUsbCommandSender::CUsbCommandSender(CUsbSendThread* worker, QObject* parent)
    : CAbstractCommandSender(parent), m_worker(worker), m_replyWaitMs(s_replyWaitMs)
{
    connect(worker, &CUsbSendThread::Response, this, &CUsbCommandSender::onResponseCommandError);
    connect(worker, &CUsbSendThread::ResponseCommand, this, &CUsbCommandSender::onResponseCommand);
    connect(worker, &CUsbSendThread::PortGone, this, &CUsbCommandSender::onPortGone);
}

void CUsbCommandSender::setReplyWaitMs(int ms)
{
    s_replyWaitMs = ms;
}

// For example, the int 1 becomes 000000020000000001: four bytes of type id, one null flag, four
// bytes of value.
QByteArray CUsbCommandSender::encodeParams(const QVariant& params)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << params;
    return bytes.toHex().toUpper();
}

// The stream is a 32-bit entry count followed by key and value pairs. A repeated key keeps its
// last value. On false the map may hold the entries read before the failure, so use it only on
// true.
bool CUsbCommandSender::decodeResult(const QByteArray& hex, QVariantMap* map)
{
    map->clear();
    if (!isHex(hex))
        return false;
    QByteArray bytes = QByteArray::fromHex(hex);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    // The count reserves nothing: one that is too large fails at the first missing key.
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant value;
        if (!lengthFits(&buffer, 0))
            return false;
        in >> key;
        if (in.status() != QDataStream::Ok || !readPlainVariant(in, &value))
            return false;
        map->insert(key, value);
    }
    return buffer.atEnd();
}

void CUsbCommandSender::sendCommand(QString method, QVariant params)
{
    if (requestBlocks()) {
        emit ResponseErrorCommand(method, tr("Waiting respose"));
        return;
    }
    // The pointer turns null by itself when the worker is destroyed.
    if (!m_worker) {
        emit ResponseErrorCommand(method, tr("Disconnected"));
        return;
    }
    // Refused from the event loop, as a reply comes: a poll refused so is told as a failed poll.
    if (linkBusy()) {
        QMetaObject::invokeMethod(
            this, [this, method] { emit ResponseErrorCommand(method, tr("The printer is receiving a file")); },
            Qt::QueuedConnection);
        return;
    }
    // Recorded before the hand-over, since the reply is matched against this method name.
    setInFlight(QString(), method);
    m_worker->sendCommand(m_replyWaitMs, method.toLocal8Bit() + ':' + encodeParams(params));
}

void CUsbCommandSender::openConnection()
{}

bool CUsbCommandSender::linkBusy() const
{
    return m_worker && m_worker->holdsUpload();
}

void CUsbCommandSender::onResponseCommand(QByteArray result)
{
    replyHeard();
    int from = 0;
    while (from < result.size() && (result[from] == '\r' || result[from] == '\n'))
        ++from;
    const int zero = result.indexOf('\0', from);
    const QString text = QString::fromLatin1(result.mid(from, zero < 0 ? -1 : zero - from));
    qCDebug(lcCommandSender).noquote() << "Remote host response:" << ('"' + text + '"');
    const QStringList fields = text.split(QLatin1Char(':'));
    // Tested before the content, because a cut reply can still begin like a proper one.
    if (CUsbSendThread::overBound(result)) {
        finishReply(m_requestMethod, tr("Reply longer than %1 bytes").arg(CUsbSendThread::kMaxReplyBytes));
    } else if (text.startsWith(QLatin1String("COMMAND:"))) {
        QVariantMap map;
        // "COMMAND:abc:00000000:" splits into four fields, the last one empty, and yields an empty
        // map, which counts as success.
        if (fields.size() < 4)
            finishReply(m_requestMethod, tr("Wrong response"));
        else if (fields[1] != m_requestMethod)
            finishReply(m_requestMethod, tr("Wrong command"));
        else if (!decodeResult(fields[2].toLatin1(), &map))
            finishReply(m_requestMethod, tr("Unable parse respond"));
        else
            finishReply(fields[1], QString(), map);
    } else if (text.startsWith(QLatin1String("ERROR:"))) {
        if (fields.size() < 4)
            finishReply(m_requestMethod, tr("Wrong response"));
        else
            finishReply(fields[1], fields[2]);
    } else {
        finishReply(m_requestMethod, tr("Unable parse respond"));
    }
}

// The worker could not write the request or heard no reply in time: the
// request failed; the link is lost only when this goes on.
void CUsbCommandSender::onResponseCommandError(QString result)
{
    // Copied first, because finishReply leaves the waiting state before replyMissed needs the
    // name.
    const QString method = m_requestMethod;
    finishReply(method, result);
    if (replyMissed(method))
        failLink(LinkLoss::NoAnswer);
}

void CUsbCommandSender::onPortGone()
{
    failLink(LinkLoss::PortGone);
}

// Emits the outcome, then leaves the waiting state.
void CUsbCommandSender::finishReply(const QString& method, const QString& error, const QVariant& result)
{
    // An empty map is still a valid QVariant; only the default argument is invalid and selects the
    // error signal.
    if (result.isValid())
        emit ResponseCommand(method, result);
    else
        emit ResponseErrorCommand(method, error);
    clearInFlight();
}
