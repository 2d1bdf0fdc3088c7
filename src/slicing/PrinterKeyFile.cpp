/*
 * Checks a key file from the cheapest test to the dearest and returns the message of the first one
 * that fails. Size comes before reading, the PEM checks before the header, and the count line
 * before the keys, since each step relies on the one before it.
 */
#include "slicing/PrinterKeyFile.h"

#include "crypto/hexText.h"
#include "slicing/rsaCrypt.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <openssl/evp.h>

namespace {

// Only the start of the decoded first line is compared; what follows the prefix is not looked at.
const QLatin1String kKeyFilePrefix("KORVALINDER_KEY_");

bool isPublicKey(const QString& pem)
{
    // Only whether the text can be read as a key matters, so the key is not kept. EVP_PKEY_free()
    // accepts null.
    EVP_PKEY* key = rsaReadPublicKey(pem);
    EVP_PKEY_free(key);
    return key != nullptr;
}

} // namespace

QString PrinterKeyFile::problem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return tr("The key file %1 does not exist.").arg(info.fileName());
    if (info.size() > kMaxBytes)
        return tr("The key file %1 is too large (%2 bytes) to be a printer key file.")
            .arg(info.fileName())
            .arg(info.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("The key file %1 cannot be read.").arg(info.fileName());
    const QByteArray bytes = file.readAll();
    // Has to come before the plain PEM check, which a private key would match as well and get the
    // wrong message.
    if (bytes.contains("-----BEGIN") && bytes.contains("PRIVATE KEY-----"))
        return tr("The key file %1 holds a private key; a printer key file holds public keys only.")
            .arg(info.fileName());
    if (bytes.contains("-----BEGIN"))
        return tr("The key file %1 holds a plain PEM key, not a printer key file.").arg(info.fileName());
    QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    // Trimming also takes off the "\r" of files with "\r\n" line ends.
    for (QString& line : lines)
        line = line.trimmed();
    if (!hexToString(lines.value(0)).startsWith(kKeyFilePrefix))
        return tr("The key file %1 does not begin with the printer key header.").arg(info.fileName());
    const QStringList count = lines.value(1).split(QLatin1Char(':'));
    bool ok = count.size() >= 2;
    const int keys = ok ? count.at(1).trimmed().toInt(&ok) : 0;
    if (!ok || keys < 1)
        return tr("The key file %1 has no key count line.").arg(info.fileName());
    for (int i = 0; i < keys; ++i)
        if (!isPublicKey(hexToString(lines.value(2 + i))))
            return tr("Key %1 of the key file %2 is not an RSA public key.").arg(i + 1).arg(info.fileName());
    return QString();
}

QString PrinterKeyFile::formatText()
{
    return tr("A printer key file is text: a first line with \"%1\" in hexadecimal digits, a line \"id:count\", "
              "then count lines that each hold an RSA public key in PEM form written in hexadecimal digits.")
        .arg(kKeyFilePrefix);
}
