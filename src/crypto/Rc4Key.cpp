#include "Rc4Key.h"

// The low-level RC4 calls are deprecated in OpenSSL 3 but still exported and
// need no legacy provider, unlike EVP_rc4().
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rc4.h>

#include <algorithm>
#include <cstring>

Rc4Key Rc4Key::fromText(const QString& text)
{
    return isLongEnough(text) ? fromBytes(text.left(text.size() - 1).toLatin1()) : Rc4Key();
}

bool Rc4Key::isLatin1(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xff; });
}

Rc4Key Rc4Key::fromBytes(const QByteArray& bytes)
{
    Rc4Key key;
    key.m_bytes = bytes;
    if (!bytes.isEmpty()) {
        RC4_KEY state;
        RC4_set_key(&state, bytes.size(), reinterpret_cast<const unsigned char*>(bytes.constData()));
        key.m_schedule = QByteArray(reinterpret_cast<const char*>(&state), int(sizeof state));
    }
    return key;
}

void Rc4Key::apply(void* bytes, int length) const
{
    if (isEmpty() || !bytes || length <= 0)
        return;
    RC4_KEY state;
    std::memcpy(&state, m_schedule.constData(), sizeof state);
    auto* data = static_cast<unsigned char*>(bytes);
    RC4(&state, size_t(length), data, data);
}

QByteArray Rc4Key::keystream(int length) const
{
    QByteArray stream(length, '\0');
    apply(stream.data(), stream.size());
    return stream;
}

namespace {

const char kDigits[] = "0123456789ABCDEF";

inline char* putByte(char* out, uchar b)
{
    out[0] = kDigits[b >> 4];
    out[1] = kDigits[b & 0xf];
    return out + 2;
}

} // namespace

Rc4LineCipher::Rc4LineCipher(const Rc4Key& key)
    : m_key(key)
{
    cover(256);
}

void Rc4LineCipher::cover(int units)
{
    if (2 * units > m_stream.size())
        m_stream = m_key.keystream(std::max(2 * units, 2 * m_stream.size()));
}

// Each UTF-16 unit, low byte first, enciphered and written as four hex digits.
template <typename UnitAt>
void Rc4LineCipher::appendUnits(int length, QByteArray* hex, UnitAt unitAt)
{
    cover(length);
    const int start = hex->size();
    hex->resize(start + 4 * length);
    char* out = hex->data() + start;
    const auto* stream = reinterpret_cast<const uchar*>(m_stream.constData());
    for (int i = 0; i < length; ++i) {
        const ushort unit = unitAt(i);
        out = putByte(out, uchar(unit & 0xff) ^ stream[2 * i]);
        out = putByte(out, uchar(unit >> 8) ^ stream[2 * i + 1]);
    }
}

void Rc4LineCipher::append(const QChar* text, int length, QByteArray* hex)
{
    appendUnits(length, hex, [text](int i) { return text[i].unicode(); });
}

void Rc4LineCipher::appendAscii(const char* text, int length, QByteArray* hex)
{
    appendUnits(length, hex, [text](int i) { return ushort(uchar(text[i])); });
}
