/*
 * Builds and parses frames whose leading decimal total counts the whole frame, its own digits
 * included. build() fills a frame for sending with the help of header(), while take() cuts one
 * reply at a time from a receive buffer. The caller appends bytes and repeats take() until it
 * stops returning Frame.
 */
#include "printer/TransferFrame.h"

#include <cstring>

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
        // Checking after each digit keeps value from overflowing however long the text is.
        if (value > limit)
            return -1;
    }
    return value;
}

} // namespace

void TransferFrame::build(const char* data, int length, uchar frameType)
{
    // Type 0 returns early and leaves the previous contents as they were.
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
    payload = QByteArray(data, length);
    char head[kMaxHeader];
    const int size = header(head, length, type);
    total = size + length;
    bytes.resize(total);
    memcpy(bytes.data(), head, size_t(size));
    memcpy(bytes.data() + size, data, size_t(length));
}

int TransferFrame::header(char* out, int length, uchar frameType)
{
    // The 4 stands for tab, newline, type and zero byte. Adding the total's own digits can
    // lengthen it by one: for length 92, base is 98, 98 + 2 gives 100, which needs three digits,
    // so the total is 101.
    const int base = digitCount(length) + length + 4;
    int frameTotal = base + digitCount(base);
    if (digitCount(frameTotal) > digitCount(base))
        ++frameTotal;
    char* at = out;
    const auto decimalTo = [&at](int n) {
        const int digits = digitCount(n);
        for (int i = digits - 1; i >= 0; --i, n /= 10)
            at[i] = char('0' + n % 10);
        at += digits;
    };
    decimalTo(frameTotal);
    *at++ = '\t';
    decimalTo(length);
    *at++ = '\n';
    *at++ = char(frameType);
    *at++ = '\0';
    return int(at - out);
}

TransferFrame::Take TransferFrame::take(QByteArray& buffer, TransferFrame* frame)
{
    if (buffer.isEmpty())
        return Take::NeedMore;
    const int tab = buffer.left(10).indexOf('\t');
    if (tab < 0)
        return buffer.size() >= 10 ? Take::ProtocolError : Take::NeedMore;
    const qint64 total = decimal(buffer.left(tab), kMaxReplyFrame);
    // This also catches the -1 of a malformed number. Judging the total before waiting for it
    // keeps a bad one from asking for bytes that never come.
    if (total < 5)
        return Take::ProtocolError;
    if (total > buffer.size())
        return Take::NeedMore;
    const int newline = buffer.left(int(total)).indexOf('\n', tab);
    if (newline < 0 || newline + 1 >= total)
        return Take::ProtocolError;
    const qint64 length = decimal(buffer.mid(tab + 1, newline - tab - 1), kMaxReplyFrame);
    const int header = newline + 2; // through the type
    // An empty payload may come with or without the zero byte, as total 6 or 5. Otherwise the
    // sizes must add up: "7", tab, "1", newline, type, zero and one byte has header 5, and 5 + 1 +
    // 1 = 7.
    const bool fits = length == 0 ? (total == header || (total == header + 1 && buffer.at(header) == '\0'))
                                  : (length > 0 && total == header + 1 + length && buffer.at(header) == '\0');
    if (!fits)
        return Take::ProtocolError;
    // Both frame and buffer are changed only from here on, so the other results leave them
    // untouched.
    frame->total = int(total);
    frame->payloadLength = int(length);
    frame->type = uchar(buffer.at(newline + 1));
    frame->bytes = buffer.left(int(total));
    frame->payload = length > 0 ? buffer.mid(header + 1, int(length)) : QByteArray();
    buffer.remove(0, int(total));
    return Take::Frame;
}
