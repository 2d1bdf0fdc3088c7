// Reply frames from the printer's file-transfer port: the input, arriving in
// reads whose size its first byte gives, through the reading on a buffer.
// Every frame taken must be whole, and the buffer never holds more than one
// frame's bound plus one read.
#include "fuzzInput.h"

#include "TransferFrame.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    if (size == 0)
        return 0;
    const QByteArray input = fuzzInput::bytes(data + 1, size - 1);
    const int chunk = 1 + data[0] % 64 * 256;
    QByteArray buffer;
    TransferFrame frame;
    for (int at = 0; at < input.size(); at += chunk) {
        buffer += input.mid(at, chunk);
        if (buffer.size() > TransferFrame::kMaxReplyFrame + chunk)
            std::abort();
        TransferFrame::Take taken;
        while ((taken = TransferFrame::take(buffer, &frame)) == TransferFrame::Take::Frame) {
            if (frame.bytes.size() != frame.total || frame.payload.size() != frame.payloadLength
                || frame.total > TransferFrame::kMaxReplyFrame)
                std::abort();
        }
        if (taken == TransferFrame::Take::ProtocolError)
            return 0; // the transfer ends here
    }
    return 0;
}
