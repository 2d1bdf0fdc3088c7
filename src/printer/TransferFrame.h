#pragma once

#include <QByteArray>

// One frame of the file-transfer link: decimal total, tab, decimal payload
// length, newline, type, zero byte and payload. A frame without payload is the
// five bytes up to the type.
class TransferFrame
{
public:
    // The largest reply frame accepted from the printer.
    static constexpr int kMaxReplyFrame = 16 * 1024;

    int payloadLength = 0;
    int total = 0;
    QByteArray payload;
    QByteArray bytes;
    uchar type = 0;

    // The longest header: two ten-digit numbers, tab, newline, type and zero.
    static constexpr int kMaxHeader = 24;
    // Writes the header of a frame with a payload of length bytes (length > 0)
    // to out, which holds kMaxHeader bytes; returns its size.
    static int header(char* out, int length, uchar type);

    // Fills the frame for sending; a null data gives the short form. Type 0 builds nothing.
    void build(const char* data, int length, uchar type);
    void build(const QByteArray& data, uchar type) { build(data.constData(), data.size(), type); }

    enum class Take { NeedMore, Frame, ProtocolError };
    // Removes the first whole reply frame of buffer into frame. A buffer
    // whose first ten bytes hold no tab, a total outside 5 .. kMaxReplyFrame
    // or not a number, and a frame whose payload length does not fill it
    // exactly are protocol errors; a frame cut short waits for more bytes.
    static Take take(QByteArray& buffer, TransferFrame* frame);
};
