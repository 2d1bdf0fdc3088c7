#include "profiles/profileLoader.h"

#include "crypto/Rc4Key.h"
#include "crypto/hexText.h"
#include "crypto/rc4.h"
#include "slicing/GCodeFiles.h"
#include "slicing/GCodeLineFilter.h"
#include "slicing/GCodeStream.h"
#include "slicing/launcher/GCodeExtentRecord.h"
#include "slicing/rsaCrypt.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QStringList>

#include <cstring>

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

// The enciphered body: one line of digits per G-code line, each from the
// start of the keystream.
class EncryptSink : public GCodeStream::Sink
{
public:
    EncryptSink(const Rc4Key& key, GCodeOutput* output) : m_cipher(key), m_pOutput(output)
    {
        m_hex.reserve(kFlushBytes + 4096);
    }
    ~EncryptSink() override { flush(); }

    void writeLines(const char* bytes, qint64 length, qint64) override
    {
        // Four digits a byte at most: a line's "\n" takes one.
        const int start = m_hex.size();
        m_hex.resize(start + int(4 * length));
        char* out = m_hex.data() + start;
        for (const char* end = bytes + length; bytes < end; ++m_iLines) {
            const char* newline = static_cast<const char*>(std::memchr(bytes, '\n', size_t(end - bytes)));
            out = m_cipher.writeAscii(bytes, int(newline - bytes), int(end - bytes), out);
            *out++ = '\n';
            bytes = newline + 1;
        }
        m_hex.resize(int(out - m_hex.constData()));
        if (m_hex.size() >= kFlushBytes)
            flush();
    }
    void writeLine(const QString& line) override
    {
        // Each piece of a split travel move is a line of its own.
        for (int from = 0;;) {
            const int newline = line.indexOf(QLatin1Char('\n'), from);
            const int end = newline < 0 ? line.size() : newline;
            m_cipher.append(line.constData() + from, end - from, &m_hex);
            endLine();
            if (newline < 0)
                break;
            from = newline + 1;
        }
    }
    void flush()
    {
        m_pOutput->writeLines(m_hex.constData(), m_hex.size());
        m_hex.resize(0);
    }
    qint64 lines() const { return m_iLines; }

private:
    static constexpr int kFlushBytes = 1 << 20;

    void endLine()
    {
        m_hex.append('\n');
        ++m_iLines;
        if (m_hex.size() >= kFlushBytes)
            flush();
    }

    Rc4LineCipher m_cipher;
    GCodeOutput* m_pOutput;
    QByteArray m_hex;
    qint64 m_iLines = 0;
};

} // namespace

// The engine's G-code as an ".ecode" file: the version marker, the key
// file's id and key count, the password of a fresh RC4 key enciphered with
// each public key, then every G-code line, with the same head as the user's
// G-code file, enciphered with that RC4 key on its own. The key is this
// job's own, never the process-wide one. The log tells sizes only, never
// what is enciphered.
bool profileLoader::encryptGCode(QString gcodeFile, QString outFile, QString keyFile, int copies)
{
    emit progress(3);
    m_writeFailure = WriteFailure();
    auto fail = [this](const QString& file, const QString& reason) {
        m_writeFailure = {file, reason};
        emit progress(100);
        return false;
    };
    GCodeSource source(gcodeFile);
    GCodeOutput output(outFile);
    QFile keys(keyFile);
    if (!source.open())
        return fail(gcodeFile, source.errorString());
    if (!output.open())
        return fail(outFile, output.errorString());
    if (!keys.open(QIODevice::ReadOnly))
        return fail(keyFile, keys.errorString());

    KeyFileContent content;
    if (!readKeyFile(&keys, copies, &content))
        return fail(keyFile, tr("Not a printer key file."));
    keys.close();
    output.writeLine(hexOf(kVersionMarker) + hexOf(kVersion));
    output.writeLine(QStringLiteral("%1:%2").arg(content.id).arg(content.keys.size()));

    const QString keyText = rc4RandomKeyText();
    if (keyText.isEmpty())
        return fail(outFile, tr("No random key could be made."));
    const QString password = kPasswordPrefix + kVersion + QLatin1Char(':') + keyText;
    for (const QString& keyLine : qAsConst(content.keys)) {
        bool ok = false;
        const QString enciphered = rsaPublicEncrypt(password, hexToString(keyLine), &ok);
        if (!ok) {
            qDebug() << "Unable encrypt RC4 password";
            return fail(keyFile, tr("A printer key cannot be used."));
        }
        output.writeLine(enciphered);
        qDebug().noquote() << "encrypted str: " + enciphered;
    }

    const Rc4Key rc4 = Rc4Key::fromText(keyText);
    if (rc4.isEmpty())
        return fail(outFile, tr("No random key could be made."));
    const qint64 total = source.size();
    qint64 last = 0;
    GCodeLineFilter filter(m_sPrintTimeText, m_sFilamentText);
    filter.setMeshNames(m_meshNames);
    filter.setExtent(GCodeExtentRecord::extentOf(gcodeFile));
    EncryptSink sink(rc4, &output);
    const bool read = GCodeStream(&filter, &sink).copy(&source, [&](qint64 bytes) {
        const qint64 p = qMin<qint64>(bytes * 94 / total, 94);
        if (p != last) {
            emit progress(int(p + 3));
            last = p;
        }
    });
    sink.flush();
    if (!read)
        return fail(gcodeFile, source.errorString());
    if (!output.commit())
        return fail(outFile, output.errorString());
    qDebug() << "Enciphered" << sink.lines() << "G-code lines," << source.bytesRead() << "bytes, with"
             << content.keys.size() << "printer keys";
    emit progress(100);
    return true;
}
