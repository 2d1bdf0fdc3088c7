/*
 * Converts between bytes and hexadecimal text. hexToBytes does the decoding for both fromHexBytes
 * and hexToString, so the three share its lenient treatment of characters that are not digits.
 */
#include "crypto/hexText.h"

#include <cstring>

namespace {

int digitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

QString toHexString(const char* data, int length)
{
    if (!data || length < 1)
        return QString();
    // fromRawData wraps data without copying it; toHex makes the copy, so data need not outlive
    // this call.
    return QString::fromLatin1(QByteArray::fromRawData(data, length).toHex().toUpper());
}

QByteArray hexToBytes(const QString& hex)
{
    QByteArray bytes;
    bytes.reserve((hex.size() + 1) / 2);
    for (int i = 0; i < hex.size(); i += 2) {
        int value = 0;
        bool any = false;
        // Pairs are counted by position, not by digits found: "4G1" gives 0x04 and then 0x01, the
        // last character standing alone.
        for (int k = i; k < i + 2 && k < hex.size(); ++k) {
            const int d = digitValue(hex.at(k));
            if (d >= 0) {
                value = value * 16 + d;
                any = true;
            }
        }
        if (any)
            bytes.append(char(value));
    }
    return bytes;
}

void fromHexBytes(const QString& hex, char* buffer, int bufferLength)
{
    const QByteArray bytes = hexToBytes(hex);
    // Bytes of buffer beyond the decoded ones keep their old content, and no terminator is added.
    if (buffer && bufferLength >= bytes.size() && !bytes.isEmpty())
        std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
}

QString hexToString(const QString& hex)
{
    const QByteArray bytes = hexToBytes(hex);
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(bytes.constData(), end < 0 ? bytes.size() : end);
}
