#include "GCodeExtentRecord.h"

#include <QFile>
#include <QList>

#include <algorithm>

namespace {

// One line: the mark, the stamp's fields, the extent in hex, and a check of
// all that comes before it.
const QByteArray kMark = "gcode-extent/1";
constexpr int kBodyFields = 7;
// Longer files are not records.
constexpr qint64 kMostBytes = 512;

QByteArray checkOf(const QByteArray& text)
{
    // FNV-1a, 64 bits.
    quint64 hash = 14695981039346656037ull;
    for (const char c : text)
        hash = (hash ^ uchar(c)) * 1099511628211ull;
    return QByteArray::number(hash, 16);
}

QByteArray bodyOf(const FileStamp& stamp, const GCodeExtent& extent)
{
    return kMark + ' ' + QByteArray::number(stamp.device) + ' ' + QByteArray::number(stamp.inode) + ' '
        + QByteArray::number(stamp.size) + ' ' + QByteArray::number(stamp.modifiedNs) + ' '
        + QByteArray::number(stamp.changedNs) + ' ' + extent.toBytes().toHex();
}

} // namespace

namespace GCodeExtentRecord {

QString pathFor(const QString& gcodePath)
{
    return gcodePath + QStringLiteral(".extent");
}

bool write(const QString& gcodePath, const FileStamp& stamp, const GCodeExtent& extent)
{
    if (!stamp.found || !stamp.settled)
        return false;
    const QByteArray body = bodyOf(stamp, extent);
    // No sync: a record lost or cut short in a crash is only not used.
    QFile file(pathFor(gcodePath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray line = body + ' ' + checkOf(body) + '\n';
    return file.write(line) == line.size() && file.flush();
}

std::optional<GCodeExtent> read(const QString& gcodePath)
{
    QFile file(pathFor(gcodePath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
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
    bool ok[5] = {};
    kept.device = fields[1].toULongLong(&ok[0]);
    kept.inode = fields[2].toULongLong(&ok[1]);
    kept.size = fields[3].toLongLong(&ok[2]);
    kept.modifiedNs = fields[4].toLongLong(&ok[3]);
    kept.changedNs = fields[5].toLongLong(&ok[4]);
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
        return std::nullopt;
    if (!kept.sameAs(FileStamp::of(gcodePath)))
        return std::nullopt;
    return GCodeExtent::fromBytes(QByteArray::fromHex(fields[6]));
}

GCodeExtent extentOf(const QString& gcodePath)
{
    if (const std::optional<GCodeExtent> kept = read(gcodePath))
        return *kept;
    return GCodeExtent::ofFile(gcodePath);
}

} // namespace GCodeExtentRecord
