#include "TransferFrame.h"

namespace {

int digitCount(qint64 n)
{
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

// The unsigned decimal number of all of text; -1 when it is not one or too large.
qint64 decimal(const QByteArray& text, qint64 limit)
{
    if (text.isEmpty())
        return -1;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
        if (value > limit)
            return -1;
    }
    return value;
}

} // namespace

void TransferFrame::build(const char* data, int length, uchar frameType)
{
    if (frameType == 0)
        return;
    type = frameType;
    if (!data) {
        payloadLength = 0;
        total = 5;
        payload.clear();
        bytes = QByteArray("5\t0\n", 4) + char(type);
        return;
    }
    payloadLength = length;
    const int base = digitCount(length) + length + 4;
    total = base + digitCount(base);
    if (digitCount(total) > digitCount(base))
        ++total;
    payload = QByteArray(data, length);
    bytes = QByteArray::number(total) + '\t' + QByteArray::number(length) + '\n' + char(type) + '\0' + payload;
}

TransferFrame::Take TransferFrame::take(QByteArray& buffer, TransferFrame* frame)
{
    if (buffer.isEmpty())
        return Take::NeedMore;
    const int tab = buffer.left(10).indexOf('\t');
    if (tab < 0)
        return buffer.size() >= 10 ? Take::ProtocolError : Take::NeedMore;
    const qint64 total = decimal(buffer.left(tab), kMaxReplyFrame);
    if (total < 5)
        return Take::ProtocolError;
    if (total > buffer.size())
        return Take::NeedMore;
    const int newline = buffer.left(int(total)).indexOf('\n', tab);
    if (newline < 0 || newline + 1 >= total)
        return Take::ProtocolError;
    const qint64 length = decimal(buffer.mid(tab + 1, newline - tab - 1), kMaxReplyFrame);
    const int header = newline + 2; // through the type
    const bool fits = length == 0 ? (total == header || (total == header + 1 && buffer.at(header) == '\0'))
                                  : (length > 0 && total == header + 1 + length && buffer.at(header) == '\0');
    if (!fits)
        return Take::ProtocolError;
    frame->total = int(total);
    frame->payloadLength = int(length);
    frame->type = uchar(buffer.at(newline + 1));
    frame->bytes = buffer.left(int(total));
    frame->payload = length > 0 ? buffer.mid(header + 1, int(length)) : QByteArray();
    buffer.remove(0, int(total));
    return Take::Frame;
}
