/*
 * Keeps a G-code file's extent as one line of text in a file beside it, and takes it back only
 * while the G-code's stamp equals the one in the line. write() and read() depend on the same field
 * order and the same check, so a change to one needs the other and a new mark. extentOf() is where
 * they pay off: it starts from the record when there is one that passes, and otherwise reads the
 * whole file.
 */
#include "slicing/launcher/GCodeExtentRecord.h"

#include <QFile>
#include <QList>

#include <algorithm>

namespace {

// One line: the mark, the stamp's fields, the bytes the extent covers, the
// extent in hex, and a check of all that comes before it.
const QByteArray kMark = "gcode-extent/3";
// 1 mark + 5 stamp numbers + 1 byte count + 1 hex field; the check is cut off before the fields
// are split.
constexpr int kBodyFields = 8;
// Longer files are not records.
constexpr qint64 kMostBytes = 512;

QByteArray checkOf(const QByteArray& text)
{
    // FNV-1a, 64 bits.
    quint64 hash = 14695981039346656037ull;
    // Without uchar a byte above 127 would be sign-extended where char is signed, and the hash
    // would differ between platforms.
    for (const char c : text)
        hash = (hash ^ uchar(c)) * 1099511628211ull;
    return QByteArray::number(hash, 16);
}

QByteArray bodyOf(const FileStamp& stamp, qint64 bytesRead, const GCodeExtent& extent)
{
    // No field may hold a space, since read() splits at single ones; hex keeps the extent's raw
    // bytes within that.
    return kMark + ' ' + QByteArray::number(stamp.device) + ' ' + QByteArray::number(stamp.inode) + ' '
           + QByteArray::number(stamp.size) + ' ' + QByteArray::number(stamp.modifiedNs) + ' '
           + QByteArray::number(stamp.changedNs) + ' ' + QByteArray::number(bytesRead) + ' ' + extent.toBytes().toHex();
}

} // namespace

namespace GCodeExtentRecord {

QString pathFor(const QString& gcodePath)
{
    return gcodePath + QStringLiteral(".extent");
}

bool write(const QString& gcodePath, const FileStamp& stamp, qint64 bytesRead, const GCodeExtent& extent)
{
    if (!stamp.found || !stamp.settled || bytesRead < 0 || bytesRead > stamp.size)
        return false;
    const QByteArray body = bodyOf(stamp, bytesRead, extent);
    // No sync: a record lost or cut short in a crash is only not used.
    QFile file(pathFor(gcodePath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray line = body + ' ' + checkOf(body) + '\n';
    // QFile buffers its writes, so a full disk may show only at the flush.
    return file.write(line) == line.size() && file.flush();
}

std::optional<Kept> read(const QString& gcodePath)
{
    QFile file(pathFor(gcodePath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte past the limit is enough to tell a file that is too long.
    const QByteArray text = file.read(kMostBytes + 1);
    if (text.size() > kMostBytes || !text.endsWith('\n'))
        return std::nullopt;
    const int checkAt = text.lastIndexOf(' ');
    const QByteArray body = text.left(checkAt);
    if (checkAt < 0 || text.mid(checkAt + 1).chopped(1) != checkOf(body))
        return std::nullopt;
    const QList<QByteArray> fields = body.split(' ');
    if (fields.size() != kBodyFields || fields[0] != kMark)
        return std::nullopt;
    FileStamp kept;
    kept.found = true;
    bool ok[6] = {};
    kept.device = fields[1].toULongLong(&ok[0]);
    kept.inode = fields[2].toULongLong(&ok[1]);
    kept.size = fields[3].toLongLong(&ok[2]);
    kept.modifiedNs = fields[4].toLongLong(&ok[3]);
    kept.changedNs = fields[5].toLongLong(&ok[4]);
    const qint64 bytesRead = fields[6].toLongLong(&ok[5]);
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
        return std::nullopt;
    if (bytesRead < 0 || bytesRead > kept.size || !kept.sameAs(FileStamp::of(gcodePath)))
        return std::nullopt;
    const std::optional<GCodeExtent> extent = GCodeExtent::fromBytes(QByteArray::fromHex(fields[7]));
    if (!extent)
        return std::nullopt;
    return Kept{*extent, bytesRead, kept.size};
}

GCodeExtent extentOf(const QString& gcodePath)
{
    const std::optional<Kept> kept = read(gcodePath);
    if (!kept)
        return GCodeExtent::ofFile(gcodePath);
    if (kept->bytesRead == kept->fileBytes)
        return kept->extent;
    // With 900 of 1000 bytes covered, only the last 100 are read, from the state the kept extent
    // ended in. A failed read gives an empty extent, as ofFile() does.
    return kept->extent.readOn(gcodePath, kept->bytesRead).value_or(GCodeExtent());
}

} // namespace GCodeExtentRecord
