// A camera's MJPEG stream through the camera view's reader: the input's first
// line is the answer's content type, the rest its body, fed in pieces whose
// size the first byte chooses, under a frame cap the second byte chooses.
// Every frame taken is decoded as the dock would show it.
#include "fuzzInput.h"

#include "dashboard/CMjpegStreamParser.h"
#include "dashboard/MjpegFrame.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    const QByteArray bytes = fuzzInput::bytes(data, size);
    if (bytes.size() < 2)
        return 0;
    const int piece = 1 + uchar(bytes.at(0)) * 16;
    const int maxFrame = 256 << (uchar(bytes.at(1)) % 8);
    const int lineEnd = bytes.indexOf('\n', 2);
    const QByteArray contentType = bytes.mid(2, lineEnd < 0 ? -1 : lineEnd - 2);
    const QByteArray body = lineEnd < 0 ? QByteArray() : bytes.mid(lineEnd + 1);

    CMjpegStreamParser parser(CMjpegStreamParser::boundaryOf(contentType), maxFrame);
    for (int at = 0; at < body.size(); at += piece) {
        const bool running = parser.state() == CMjpegStreamParser::State::Running;
        const int frames = parser.feed(body.mid(at, piece));
        if (!running && frames != 0)
            std::abort();
        const QByteArray frame = parser.takeFrame();
        if (frame.size() > maxFrame || (frames > 0) == frame.isEmpty())
            std::abort();
        if (frame.isEmpty())
            continue;
        const QImage shown = MjpegFrame::decode(frame, 0.5, QSize(320, 240));
        if (shown.width() > 320 || shown.height() > 240)
            std::abort();
    }
    return 0;
}
