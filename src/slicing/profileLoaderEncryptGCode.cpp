#include "profileLoader.h"

#include "GCodeFiles.h"
#include "GCodeLineFilter.h"
#include "Rc4Key.h"
#include "hexText.h"
#include "rc4.h"
#include "rsaCrypt.h"

#include <QLoggingCategory>
#include <QDebug>
#include <QByteArray>
#include <QFile>
#include <QStringList>

namespace {

const QLatin1String kKeyFilePrefix("KORVALINDER_KEY_");
const QLatin1String kVersionMarker("KORVALINDER_ECODE_");
const QLatin1String kPasswordPrefix("KORVALINDER_PASS_");
const QLatin1String kVersion("1.0");
// The first line of a key file is read up to this many bytes.
constexpr qint64 kKeyHeaderBytes = 255;

QString hexOf(const QString& latin1Text)
{
    const QByteArray bytes = latin1Text.toLatin1();
    return toHexString(bytes.constData(), bytes.size());
}

// The key file: its id and the key lines to use, at most copies of them.
struct KeyFileContent
{
    int id = 0;
    QStringList keys;
};

bool readKeyFile(QFile* file, int copies, KeyFileContent* content)
{
    QByteArray header = file->readLine(kKeyHeaderBytes + 1);
    const int zero = header.indexOf('\0');
    if (zero >= 0)
        header.truncate(zero);
    if (!hexToString(QString::fromLatin1(header)).startsWith(kKeyFilePrefix)) {
        qDebug() << "Wrong key file header";
        return false;
    }
    const QStringList parts = QString::fromLatin1(file->readLine()).split(QLatin1Char(':'));
    if (parts.size() < 2) {
        qDebug() << "Wrong key count";
        return false;
    }
    content->id = parts.at(0).trimmed().toInt();
    const int count = qMin(parts.at(1).trimmed().toInt(), copies);
    while (content->keys.size() < count && !file->atEnd())
        content->keys.append(QString::fromLatin1(file->readLine()));
    return file->error() == QFileDevice::NoError;
}

} // namespace

// The engine's G-code as an ".ecode" file: the version marker, the key
// file's id and key count, the password of a fresh RC4 key enciphered with
// each public key, then every G-code line enciphered with that RC4 key on
// its own. The key is this job's own, never the process-wide one. Debug
// builds log every line with its cipher text.
bool profileLoader::encryptGCode(QString gcodeFile, QString outFile, QString keyFile, int copies)
{
    emit progress(3);
    auto fail = [this] {
        emit progress(100);
        return false;
    };
    GCodeSource source(gcodeFile);
    GCodeOutput output(outFile);
    QFile keys(keyFile);
    if (!source.open()) {
        m_writeFailure = {gcodeFile, source.errorString()};
        return fail();
    }
    if (!output.open()) {
        m_writeFailure = {outFile, output.errorString()};
        return fail();
    }
    if (!keys.open(QIODevice::ReadOnly)) {
        m_writeFailure = {keyFile, keys.errorString()};
        return fail();
    }

    KeyFileContent content;
    if (!readKeyFile(&keys, copies, &content)) {
        m_writeFailure = {keyFile, QStringLiteral("Not a printer key file.")};
        return fail();
    }
    keys.close();
    output.writeLine(hexOf(kVersionMarker) + hexOf(kVersion));
    output.writeLine(QStringLiteral("%1:%2").arg(content.id).arg(content.keys.size()));

    const QString keyText = rc4RandomKeyText();
    if (keyText.isEmpty())
        return fail();
    const QString password = kPasswordPrefix + kVersion + QLatin1Char(':') + keyText;
    for (const QString& keyLine : qAsConst(content.keys)) {
        bool ok = false;
        const QString enciphered = rsaPublicEncrypt(password, hexToString(keyLine), &ok);
        if (!ok) {
            qDebug() << "Unable encrypt RC4 password";
            return fail();
        }
        output.writeLine(enciphered);
        qDebug().noquote() << "encrypted str: " + enciphered;
    }

    const Rc4Key rc4 = Rc4Key::fromText(keyText);
    if (rc4.isEmpty())
        return fail();
    const qint64 total = source.size();
    qint64 last = 0;
    GCodeLineFilter filter(m_sPrintTimeText, m_sFilamentText, false);
    filter.setExtent(GCodeExtent::ofFile(gcodeFile));
    QString line;
    QByteArray enciphered;
    enciphered.reserve(4096); // kept between lines
    // Formatting a log line per G-code line costs more than enciphering it.
    const bool logLines = QLoggingCategory::defaultCategory()->isDebugEnabled();
    while (source.readLine(&line)) {
        if (!filter.process(&line))
            continue;
        // Each piece of a split travel move is a line of its own.
        for (int from = 0;;) {
            const int newline = line.indexOf(QLatin1Char('\n'), from);
            const int end = newline < 0 ? line.size() : newline;
            enciphered.resize(0);
            rc4AppendEncrypted(rc4, line.constData() + from, end - from, &enciphered);
            output.writeLine(enciphered.constData(), enciphered.size());
            if (logLines)
                qDebug().noquote() << line.mid(from, end - from) << QString::fromLatin1(enciphered);
            if (newline < 0)
                break;
            from = newline + 1;
        }
        const qint64 p = total > 0 ? qMin<qint64>(source.charactersRead() * 94 / total, 94) : 94;
        if (p != last) {
            emit progress(int(p + 3));
            last = p;
        }
    }
    if (source.failed()) {
        m_writeFailure = {gcodeFile, source.errorString()};
        return fail();
    }
    if (!output.commit()) {
        m_writeFailure = {outFile, output.errorString()};
        return fail();
    }
    emit progress(100);
    return true;
}
