/*
 * Expands a key once into an RC4 schedule and keeps it as bytes, so that each use starts from a
 * copy.
 */
#include "Rc4Key.h"

// The low-level RC4 calls are deprecated in OpenSSL 3 but still exported and
// need no legacy provider, unlike EVP_rc4().
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rc4.h>

#include <algorithm>
#include <cstring>

Rc4Key Rc4Key::fromText(const QString& text)
{
    // The last character is not part of the key: a long enough text ending in "xyz" gives a key
    // ending in "xy".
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
    // RC4() advances the state, so a copy is used: every call begins at the start of the
    // keystream, and a second call on the same bytes restores them.
    RC4_KEY state;
    std::memcpy(&state, m_schedule.constData(), sizeof state);
    auto* data = static_cast<unsigned char*>(bytes);
    RC4(&state, size_t(length), data, data);
}

QByteArray Rc4Key::keystream(int length) const
{
    // RC4 XORs its stream into the data, so zero bytes come out as the stream itself.
    QByteArray stream(length, '\0');
    apply(stream.data(), stream.size());
    return stream;
}
