/*
 * Keeps one process-wide key text behind a mutex and enciphers buffers and strings with it or with
 * a key the caller passes. The text is turned into an Rc4Key anew for each operation, and the
 * cipher then runs on that copy outside the lock. Strings travel as UTF-16LE bytes in hexadecimal,
 * which rc4DecryptString reverses through hexToBytes. Failures are reported through the return
 * value or ok, together with a debug message.
 */
#include "crypto/rc4.h"

#include "crypto/Rc4Key.h"
#include "crypto/cryptoLibrary.h"
#include "crypto/hexText.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QtEndian>

#include <openssl/rand.h>

#include <new>

namespace {

// Guards the key text only; jobs that set a key and then use it still have to
// keep out of each other's way.
QMutex keyMutex;
QString keyText;

Rc4Key currentKey()
{
    QMutexLocker lock(&keyMutex);
    // Built under the lock but returned by value, so a later key change does not affect an
    // operation already holding its key.
    return Rc4Key::fromText(keyText);
}

void setKeyText(const QString& text)
{
    QMutexLocker lock(&keyMutex);
    keyText = text;
}

} // namespace

bool rc4SetKey(const QString& key)
{
    if (Rc4Key::isLongEnough(key)) {
        setKeyText(key);
        return true;
    }
    // A refused key also discards the previous one, so later calls fail instead of using the old
    // key.
    setKeyText(QString());
    qDebug() << "RC4: Wrong key length, it must be longer than 5 characters";
    return false;
}

QString rc4RandomKeyText()
{
    // Must come before RAND_bytes, which would otherwise start libcrypto itself with the default
    // exit-time clean-up.
    initCryptoLibrary();
    unsigned char random[15];
    if (RAND_bytes(random, int(sizeof random)) != 1) {
        qDebug() << "RC4: Failed to create random key";
        return QString();
    }
    QString key;
    for (unsigned char b : random) {
        // Folds a byte into 32 to 128: 200 becomes 73, 128 becomes 1 and then 33, and 255 becomes
        // 128. No code is zero or above U+00FF, so the text passes isLatin1.
        int code = b >= 128 ? b - 127 : b;
        if (code <= 31)
            code += 32;
        key.append(QChar(code));
    }
    return key;
}

void rc4GenerateRandomKey()
{
    const QString key = rc4RandomKeyText();
    // When the random generator fails, the current key stays in force.
    if (!key.isEmpty())
        setKeyText(key);
}

QString rc4GetKey()
{
    QMutexLocker lock(&keyMutex);
    return keyText;
}

bool rc4Crypt(void* bytes, int length)
{
    if (!bytes || length <= 0) {
        qDebug() << "RC4: Failed to encrypt (decrypt), buffer or its lenngth are empty";
        return false;
    }
    const Rc4Key key = currentKey();
    if (key.isEmpty()) {
        qDebug() << "RC4: Failed to encrypt (decrypt), key is empty";
        return false;
    }
    key.apply(bytes, length);
    return true;
}

QString rc4EncryptString(const QString& text, bool* ok)
{
    // The whole text is tested, including the last character, which does not take part in keying.
    if (!Rc4Key::isLatin1(rc4GetKey())) {
        if (ok)
            *ok = false;
        qDebug() << "RC4: Failed to encrypt, the key has characters outside Latin-1";
        return QString();
    }
    return rc4EncryptString(currentKey(), text, ok);
}

QString rc4EncryptString(const Rc4Key& key, const QString& text, bool* ok)
{
    if (ok)
        *ok = false;
    if (key.isEmpty()) {
        qDebug() << "RC4: Failed to encrypt, key is empty";
        return QString();
    }
    QByteArray hex;
    try {
        rc4AppendEncrypted(key, text.constData(), text.size(), &hex);
    } catch (const std::bad_alloc&) {
        qDebug() << "RC4: Failed to allocate the memory for output buffer";
        return QString();
    }
    // An empty text also gets here and returns an empty string, so ok is what tells it from a
    // failure.
    if (ok)
        *ok = true;
    return QString::fromLatin1(hex);
}

void rc4AppendEncrypted(const Rc4Key& key, const QChar* text, int length, QByteArray* hex)
{
    if (length <= 0)
        return;
    // Four digits per code unit. The enciphered bytes (two per code unit,
    // low byte first) sit in the second half of the new room; turning them
    // into digits from the front never overwrites a byte not yet read.
    const int start = hex->size();
    hex->resize(start + 4 * length);
    char* out = hex->data() + start;
    auto* bytes = reinterpret_cast<unsigned char*>(out + 2 * length);
    qToLittleEndian<quint16>(text, length, bytes);
    key.apply(bytes, 2 * length);
    static const char digits[] = "0123456789ABCDEF";
    for (int i = 0; i < 2 * length; ++i) {
        // The byte is read before its digits are written, because the last one, at i = 2 * length
        // - 1, is overwritten by its own second digit.
        const unsigned char b = bytes[i];
        out[2 * i] = digits[b >> 4];
        out[2 * i + 1] = digits[b & 0xf];
    }
}

QString rc4DecryptString(const QString& hex, bool* ok)
{
    if (ok)
        *ok = false;
    const Rc4Key key = currentKey();
    if (key.isEmpty()) {
        qDebug() << "RC4: Failed to decrypt, key is empty";
        return QString();
    }
    QByteArray data;
    try {
        data = hexToBytes(hex);
    } catch (const std::bad_alloc&) {
        qDebug() << "RC4: Failed to allocate the memory for output buffer";
        return QString();
    }
    key.apply(data.data(), data.size());
    QString text;
    // A single byte left at the end makes no code unit and is dropped.
    for (int i = 0; i + 1 < data.size(); i += 2) {
        const ushort u = ushort(uchar(data.at(i))) | ushort(uchar(data.at(i + 1)) << 8);
        if (u == 0)
            break;
        text.append(QChar(u));
    }
    // This reports that there was a key and enough memory; the deciphered content is not checked.
    if (ok)
        *ok = true;
    return text;
}
