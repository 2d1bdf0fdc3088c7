// Replies from the printer's serial link: the input, arriving in chunks whose
// size its first byte gives, through the worker's reading rule, then through
// the sender's parsing. Every reply must give exactly one outcome.
#include "fuzzInput.h"

#include "CUsbCommandSender.h"
#include "CUsbSendThread.h"

#include <cstdlib>

namespace {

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
    const QByteArray input = fuzzInput::bytes(data + 1, size - 1).left(CUsbSendThread::kMaxReplyBytes);
    // Chunks as a port delivers them; the reply never grows past the bound.
    const int chunk = (data[0] + 1) * 64;
    QByteArray reply;
    for (int at = 0; at < input.size(); at += chunk) {
        reply += input.mid(at, chunk);
        if (CUsbSendThread::replyState(reply, CUsbSendThread::ReplyKind::Command)
            == CUsbSendThread::ReplyState::Complete)
            break;
    }
    CUsbSendThread::replyState(reply, CUsbSendThread::ReplyKind::Handshake);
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
