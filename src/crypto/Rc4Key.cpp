/*
 * Runs RC4 from a stored key schedule and writes enciphered lines as hexadecimal text. Rc4Key
 * computes the schedule in fromBytes, and apply works on a copy of it, so each call starts at
 * keystream byte 0. Rc4LineCipher holds the start of that keystream in three buffers that cover
 * enlarges together. Its writing methods call cover first and take pointers into the buffers
 * afterwards, because cover may reallocate them.
 */
#include "crypto/Rc4Key.h"

// The low-level RC4 calls are deprecated in OpenSSL 3 but still exported and
// need no legacy provider, unlike EVP_rc4().
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rc4.h>

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
        // Stored only for a non-empty key, so isEmpty() also tells apply whether there is a
        // schedule to copy.
        key.m_schedule = QByteArray(reinterpret_cast<const char*>(&state), int(sizeof state));
    }
    return key;
}

void Rc4Key::apply(void* bytes, int length) const
{
    if (isEmpty() || !bytes || length <= 0)
        return;
    RC4_KEY state;
    // RC4() advances the state it is given; working on a copy keeps m_schedule at the start of the
    // keystream.
    std::memcpy(&state, m_schedule.constData(), sizeof state);
    auto* data = static_cast<unsigned char*>(bytes);
    RC4(&state, size_t(length), data, data);
}

QByteArray Rc4Key::keystream(int length) const
{
    // XOR with zeros yields the keystream itself; an empty key leaves the zeros.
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

Rc4LineCipher::Rc4LineCipher(const Rc4Key& key) : m_key(key)
{
    cover(256);
}

void Rc4LineCipher::cover(int units)
{
    if (2 * units <= m_stream.size())
        return;
    // At least doubling saves rebuilding for each slightly longer line: from 256 units (512
    // bytes), a request for 300 gives 1024 bytes, or 512 units.
    m_stream = m_key.keystream(std::max(2 * units, 2 * m_stream.size()));
    const int covered = m_stream.size() / 2;
    m_lowStream.resize(covered);
    m_highDigits.resize(2 * covered);
    const auto* stream = reinterpret_cast<const uchar*>(m_stream.constData());
    for (int i = 0; i < covered; ++i) {
        m_lowStream[i] = char(stream[2 * i]);
        // An ASCII character has a zero high byte, and 0 ^ s is s, so these digits do not depend
        // on the text.
        putByte(m_highDigits.data() + 2 * i, stream[2 * i + 1]);
    }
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
        // Unit 0x0041 under stream bytes 0x10 and 0x20 becomes 0x51 and 0x20, written "5120".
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
    const int start = hex->size();
    hex->resize(start + 4 * length);
    // Passing length as readable keeps whole steps inside the line, as hex was enlarged for its
    // digits alone.
    writeAscii(text, length, length, hex->data() + start);
}

namespace {

#ifdef __SSE2__
// Sixteen nibbles, one a byte, as upper-case hexadecimal digits.
inline __m128i digitsOf(__m128i nibbles)
{
    // Nibbles above 9 get 7 more to reach the letters: 11 + 7 + 48 is 66, 'B'.
    const __m128i letters = _mm_and_si128(_mm_cmpgt_epi8(nibbles, _mm_set1_epi8(9)), _mm_set1_epi8('A' - '0' - 10));
    return _mm_add_epi8(nibbles, _mm_add_epi8(letters, _mm_set1_epi8('0')));
}
#endif

} // namespace

char* Rc4LineCipher::writeAscii(const char* text, int length, int readable, char* out)
{
    constexpr int kStep = 16;
    // For length 20, 32 readable bytes allow two whole steps, the second running past the line;
    // with 20 readable, steps is 16 and the last four characters go one by one.
    const int steps = readable >= (length + kStep - 1) / kStep * kStep ? length : length / kStep * kStep;
    // The extra step covers the full 16-byte load of the last step as well as the characters left
    // for the plain loop.
    cover(steps + kStep);
    const char* low = m_lowStream.constData();
    const char* high = m_highDigits.constData();
    // Taken now, because a last step that runs past the line moves out beyond this point.
    char* const end = out + 4 * length;
    int i = 0;
#ifdef __SSE2__
    // A step at a time: enciphered, split into digit pairs and interleaved
    // with the digits of the high bytes.
    const __m128i lowNibbles = _mm_set1_epi8(0x0f);
    for (; i < steps; i += kStep, out += 4 * kStep) {
        const __m128i bytes = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i)),
                                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(low + i)));
        // The shift works on 16-bit lanes and pulls in bits of the neighbouring byte, which the
        // mask removes.
        const __m128i first = digitsOf(_mm_and_si128(_mm_srli_epi16(bytes, 4), lowNibbles));
        const __m128i second = digitsOf(_mm_and_si128(bytes, lowNibbles));
        const __m128i pairs[2] = {_mm_unpacklo_epi8(first, second), _mm_unpackhi_epi8(first, second)};
        for (int half = 0; half < 2; ++half) {
            const __m128i highPairs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(high + 2 * i + 16 * half));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 32 * half), _mm_unpacklo_epi16(pairs[half], highPairs));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 32 * half + 16),
                             _mm_unpackhi_epi16(pairs[half], highPairs));
        }
    }
#endif
    for (; i < length; ++i, out += 4) {
        putByte(out, uchar(text[i]) ^ uchar(low[i]));
        out[2] = high[2 * i];
        out[3] = high[2 * i + 1];
    }
    return end;
}
