// Length-prefixed JSON-RPC frames from the printer: the input, cut where its
// first byte says, through the transport's frame reader into the peer. Every
// complete frame must give exactly one message.
#include "fuzzInput.h"

#include "printer/JsonRpcFrameReader.h"
#include "printer/JsonRpcPeer.h"

#include <QtEndian>

#include <cstdlib>

namespace {

int completeFrames(const QByteArray& stream)
{
    int frames = 0;
    for (int at = 0; stream.size() - at >= 2;) {
        const int length = qFromBigEndian<quint16>(stream.constData() + at);
        if (stream.size() - at - 2 < length)
            break;
        at += 2 + length;
        ++frames;
    }
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    if (size == 0)
        return 0;
    const QByteArray stream = fuzzInput::bytes(data + 1, size - 1);
    const int cut = stream.isEmpty() ? 0 : data[0] % (stream.size() + 1);
    JsonRPC::Peer peer;
    JsonRPC::FrameReader reader;
    int messages = 0;
    const auto deliver = [&](const QByteArray& message) {
        ++messages;
        peer.handleMessage(message);
        return true;
    };
    reader.feed(stream.left(cut), deliver);
    reader.feed(stream.mid(cut), deliver);
    if (messages != completeFrames(stream))
        std::abort();
    return 0;
}
