#pragma once

// Reads ".ecode" files back in tests: key files for test key pairs and the
// decoder that recovers the id line, the password keys and the body.

#include "crypto/Rc4Key.h"
#include "crypto/hexText.h"
#include "rsaTestKeys.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtEndian>

inline const QString kPasswordPrefix = QStringLiteral("KORVALINDER_PASS_1.0:");

inline QString hexOf(const QByteArray& bytes)
{
    return toHexString(bytes.constData(), bytes.size());
}

inline QByteArray keyFile(const QStringList& pems, const QByteArray& countLine, const QByteArray& eol = "\n",
                          const QByteArray& header = "KORVALINDER_KEY_printers")
{
    QByteArray bytes = hexOf(header).toLatin1() + eol + countLine + eol;
    for (const QString& pem : pems)
        bytes += hexOf(pem.toLatin1()).toLatin1() + eol;
    return bytes;
}

// What an ".ecode" reader recovers: the id line, the RC4 key of every
// password line (empty when one does not decipher) and the body lines.
struct DecodedEcode
{
    bool wellFormed = false;
    QString idLine;
    QList<QByteArray> passwordKeys;
    QStringList body;
};

inline QString fromUtf16le(const QByteArray& bytes)
{
    QString text;
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(qFromLittleEndian<quint16>(bytes.constData() + i)));
    return text;
}

inline DecodedEcode decodeEcode(const QByteArray& file, const QList<const TestRsaKey*>& keys)
{
    DecodedEcode d;
    if (!file.endsWith('\n') || file.contains('\r'))
        return d;
    QList<QByteArray> lines = file.split('\n');
    lines.removeLast();
    if (lines.size() < 2 || lines.at(0) != hexOf("KORVALINDER_ECODE_1.0").toLatin1())
        return d;
    d.idLine = QString::fromLatin1(lines.at(1));
    const int count = d.idLine.section(QLatin1Char(':'), 1).toInt();
    if (count != keys.size() || lines.size() < 2 + count)
        return d;
    for (int i = 0; i < count; ++i) {
        const QByteArray plain = keys.at(i)->decrypt(hexToBytes(QString::fromLatin1(lines.at(2 + i))));
        d.passwordKeys.append(plain.startsWith(kPasswordPrefix.toLatin1()) && plain.size() == 36
                                  ? plain.mid(kPasswordPrefix.size())
                                  : QByteArray());
    }
    const Rc4Key rc4 = Rc4Key::fromBytes(d.passwordKeys.value(0).left(14));
    for (int i = 2 + count; i < lines.size(); ++i) {
        QByteArray bytes = hexToBytes(QString::fromLatin1(lines.at(i)));
        rc4.apply(bytes.data(), bytes.size());
        d.body.append(fromUtf16le(bytes));
    }
    d.wellFormed = true;
    return d;
}
