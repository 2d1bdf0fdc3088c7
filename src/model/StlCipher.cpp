/*
 * Marks, recognises and enciphers STL files by a password. StlCipher::current() copies the
 * process-wide password and flag into an object that no later change of them reaches. header()
 * puts the password's digest behind the mark, and checkStlPasswordHeader() computes the digest
 * again to look for it there. Detection through readStlEncryptionFlag() clears the password, so
 * one has to be set between it and the check.
 */
#include "model/StlCipher.h"

#include "app/RegularFile.h"
#include "crypto/Rc4Key.h"
#include "crypto/cryptoLibrary.h"
#include "crypto/hexText.h"
#include "model/StlFormat.h"

#include <QDebug>
#include <QFile>

#include <openssl/evp.h>

#include <cstring>

namespace {

// In lower case, because the header text it is compared with has been lower-cased.
const char kMark[] = "encrypted:";

QString password;
bool cipherFlag = false;

bool mentionsStl(const QString& ext)
{
    return ext.contains(QLatin1String("stl")) || ext.contains(QLatin1String("STL"));
}

// The header text of file, or false when it cannot be opened. Only a
// regular file is opened: the open of a pipe waits for a writer.
bool readHeaderText(const QString& file, QString* text)
{
    if (RegularFile::isIrregular(file))
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        logMissingFile(file);
        return false;
    }
    *text = StlFormat::headerText(&f, StlFormat::kHeaderSize);
    return true;
}

// Only the mark the writer puts at the very start counts: a plain header
// may well mention the word somewhere.
bool headerMarked(const QString& file)
{
    QString text;
    return readHeaderText(file, &text) && text.startsWith(QLatin1String(kMark));
}

} // namespace

StlCipher::StlCipher(const QString& password, bool flag) : m_sPassword(password), m_bFlag(flag)
{
    // The keystream is worked out once; apply() starts at its first byte for every facet, so the
    // result does not depend on the order of the facets.
    const Rc4Key key = Rc4Key::fromText(password);
    m_bHasKey = !key.isEmpty();
    if (m_bHasKey)
        key.apply(m_keystream, sizeof m_keystream);
}

bool StlCipher::isLatin1() const
{
    return Rc4Key::isLatin1(m_sPassword);
}

StlCipher StlCipher::current()
{
    return StlCipher(password, cipherFlag);
}

QByteArray StlCipher::header() const
{
    const QString digest = stlPasswordDigest(m_sPassword);
    if (digest.isEmpty())
        return QByteArray();
    QByteArray header(StlFormat::kHeaderSize, '\0');
    // The mark's 10 characters and the digest's 32 take 42 of the 80 bytes; headerText() later
    // cuts at the first zero byte behind them.
    const QByteArray text = QByteArray(kMark) + digest.toLatin1();
    std::memcpy(header.data(), text.constData(), size_t(text.size()));
    return header;
}

// XOR undoes itself, so the same call serves reading and writing. Without the flag or a key the
// bytes stay as they are.
void StlCipher::apply(char* vertexBytes) const
{
    if (!m_bFlag || !m_bHasKey)
        return;
    for (int i = 0; i < StlFormat::kVertexBytes; ++i)
        vertexBytes[i] = char(vertexBytes[i] ^ m_keystream[i]);
}

QString stlPasswordDigest(const QString& text)
{
    initCryptoLibrary();
    // The byte order is fixed, so that a password gives the same digest on every machine.
    QByteArray utf16(text.size() * 2, '\0');
    for (int i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), utf16.data() + 2 * i);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(utf16.constData(), size_t(utf16.size()), digest, &size, EVP_md5(), nullptr) != 1)
        return QString();
    return toHexString(reinterpret_cast<const char*>(digest), int(size));
}

void setStlPassword(const QString& text)
{
    password = text;
    cipherFlag = !text.isEmpty();
}

QString stlPassword()
{
    return password;
}

bool stlCipherFlag()
{
    return cipherFlag;
}

bool isEncryptedStl(const QString& file, const QString& ext)
{
    return mentionsStl(ext) && readStlEncryptionFlag(file);
}

bool readStlEncryptionFlag(const QString& file)
{
    // This has to come first, as it clears the flag along with the password. For a marked file the
    // flag then stands without a password until setStlPassword() is called.
    setStlPassword(QString());
    cipherFlag = headerMarked(file);
    return cipherFlag;
}

bool hasStlEncryptionMark(const QString& file, const QString& ext)
{
    return mentionsStl(ext) && headerMarked(file);
}

bool checkStlPassword(const QString& file, const QString& ext)
{
    return mentionsStl(ext) && checkStlPasswordHeader(file);
}

bool checkStlPasswordHeader(const QString& file)
{
    if (password.isEmpty()) {
        qDebug() << "Password is empty";
        return false;
    }
    QString text;
    if (!readHeaderText(file, &text))
        return false;
    if (!text.startsWith(QLatin1String(kMark)))
        return false;
    // Every header contains the empty text.
    const QString digest = stlPasswordDigest(password).trimmed().toLower();
    if (digest.isEmpty()) {
        qDebug() << "No digest for the STL password";
        return false;
    }
    // headerText() has lower-cased the file's digest, which is why the password's was lower-cased
    // too.
    return text.contains(digest);
}
