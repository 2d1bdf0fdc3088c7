/*
 * Keeps one process-wide RC4 key as text and enciphers or deciphers buffers and strings with it.
 * The calls that use this shared key build an Rc4Key from the text as it stands at that moment, so
 * rc4SetKey() or rc4GenerateRandomKey() must come first. Strings are enciphered as two bytes per
 * UTF-16 unit and written as hexadecimal digits. The overload that takes an Rc4Key, like
 * rc4RandomKeyText(), leaves the shared key alone.
 */
#include "rc4.h"

#include "Rc4Key.h"
#include "cryptoLibrary.h"
#include "hexText.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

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
    // A refused key also drops the one set before, so nothing goes on being enciphered with a key
    // the caller meant to replace.
    setKeyText(QString());
    qDebug() << "RC4: Wrong key length, it must be longer than 5 characters";
    return false;
}

QString rc4RandomKeyText()
{
    initCryptoLibrary();
    unsigned char random[15];
    if (RAND_bytes(random, int(sizeof random)) != 1) {
        qDebug() << "RC4: Failed to create random key";
        return QString();
    }
    QString key;
    for (unsigned char b : random) {
        // Maps the byte to a code from 32 to 128: 65 stays 65, 200 becomes 73, 255 becomes 128,
        // and 128 becomes 1 and then 33. No code is zero, which would end the text early where
        // zero-terminated text is read, and each fits in one Latin-1 byte.
        int code = b >= 128 ? b - 127 : b;
        if (code <= 31)
            code += 32;
        key.append(QChar(code));
    }
    return key;
}

void rc4GenerateRandomKey()
{
    // When no random bytes could be had, the key in use stays as it was.
    const QString key = rc4RandomKeyText();
    if (!key.isEmpty())
        setKeyText(key);
}

QString rc4GetKey()
{
    QMutexLocker lock(&keyMutex);
    return keyText;
}

// Works in place, and the same call enciphers and deciphers, since RC4 XORs the data with a
// keystream made from the key.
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
    QByteArray data;
    try {
        data.resize(text.size() * 2);
    } catch (const std::bad_alloc&) {
        qDebug() << "RC4: Failed to allocate the memory for output buffer";
        return QString();
    }
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        // Low byte first whatever the machine's byte order: U+20AC gives AC 20. rc4DecryptString()
        // joins the pairs the same way.
        data[2 * i] = char(u & 0xff);
        data[2 * i + 1] = char(u >> 8);
    }
    key.apply(data.data(), data.size());
    if (ok)
        *ok = true;
    return toHexString(data.constData(), data.size());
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
    // An odd byte at the end is ignored, and a zero unit ends the text.
    for (int i = 0; i + 1 < data.size(); i += 2) {
        const ushort u = ushort(uchar(data.at(i))) | ushort(uchar(data.at(i + 1)) << 8);
        if (u == 0)
            break;
        text.append(QChar(u));
    }
    if (ok)
        *ok = true;
    return text;
}
