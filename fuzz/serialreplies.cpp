// Replies from the printer's serial link: the input, arriving in chunks whose
// size its first byte gives, read by the worker's reply reader as a command
// reply (the handshake and upload readings take it too), then through the
// sender's parsing. Every reply must give exactly one outcome, and the reader
// never keeps more than its bound; a command reply cut at the bound has the
// rest of its line dropped, up to the newline or the end of the input.
#include "fuzzInput.h"

#include "printer/CUsbCommandSender.h"
#include "printer/CUsbSendThread.h"

#include <QIODevice>

#include <cstdlib>
#include <cstring>

namespace {

// A port whose bytes arrive one chunk per wait, and never after the last.
class ChunkedPort : public QIODevice
{
public:
    ChunkedPort(const QByteArray& bytes, int chunk) : m_bytes(bytes), m_chunk(chunk) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    qint64 consumed() const { return m_read; }
    qint64 bytesAvailable() const override { return m_arrived - m_read + QIODevice::bytesAvailable(); }
    bool waitForReadyRead(int) override
    {
        if (m_arrived >= m_bytes.size())
            return false;
        m_arrived = qMin<qint64>(m_bytes.size(), m_arrived + m_chunk);
        return true;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, m_arrived - m_read);
        std::memcpy(data, m_bytes.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_chunk;
    qint64 m_arrived = 0;
    qint64 m_read = 0;
};

// A sender waiting for the method the reply names, so the map is decoded.
class Sender : public CUsbCommandSender
{
public:
    explicit Sender(CUsbSendThread* worker) : CUsbCommandSender(worker) {}
    void expect(const QString& method) { setInFlight(QString(), method); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    if (size == 0)
        return 0;
    const QByteArray input = fuzzInput::bytes(data + 1, size - 1);
    const int chunk = (data[0] + 1) * 64;
    QByteArray reply;
    for (const auto kind : {CUsbSendThread::ReplyKind::Handshake, CUsbSendThread::ReplyKind::Upload,
                            CUsbSendThread::ReplyKind::Command}) {
        ChunkedPort port(input, chunk);
        bool got = false;
        reply = CUsbSendThread::readReply(port, 0, kind, &got);
        if (got == reply.isEmpty() || reply.size() > CUsbSendThread::kMaxReplyBytes)
            std::abort();
        if (kind == CUsbSendThread::ReplyKind::Command && CUsbSendThread::overBound(reply)) {
            const bool lineEnded = CUsbSendThread::skipRestOfLine(port, 0, [] { return false; });
            if (lineEnded != input.mid(reply.size()).contains('\n') || (!lineEnded && port.consumed() != input.size()))
                std::abort();
        }
    }
    CUsbSendThread worker{QString()};
    Sender sender(&worker);
    const QList<QByteArray> fields = reply.split(':');
    sender.expect(QString::fromLatin1(fields.value(1)));
    int outcomes = 0;
    QObject::connect(&sender, &CUsbCommandSender::ResponseCommand, [&] { ++outcomes; });
    QObject::connect(&sender, &CUsbCommandSender::ResponseErrorCommand, [&] { ++outcomes; });
    sender.onResponseCommand(reply);
    if (outcomes != 1)
        std::abort();
    return 0;
}
