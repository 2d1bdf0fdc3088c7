/*
 * Writes and reads values in QDataStream's format, with the version pinned on both sides so that
 * the bytes do not depend on the Qt release in use.
 */
#include "VariantStream.h"

#include <QDataStream>
#include <QStringList>

namespace VariantStream {

QByteArray encode(const QVariant& value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << value;
    return bytes;
}

bool decode(const QByteArray& bytes, QVariant* value)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> *value;
    // Bytes left over after the value count as a failure too.
    return in.status() == QDataStream::Ok && in.atEnd();
}

QByteArray encodeBareMap(const QVariantMap& map, const QMap<QString, QByteArray>& rawValues)
{
    QStringList keys = map.keys();
    // Keys found only in rawValues join the list before the count is written.
    for (auto it = rawValues.begin(); it != rawValues.end(); ++it)
        if (!map.contains(it.key()))
            keys.append(it.key());
    std::sort(keys.begin(), keys.end());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << quint32(keys.size());
    for (auto it = keys.crbegin(); it != keys.crend(); ++it) {
        out << *it;
        // Raw bytes replace the whole value, its type header included.
        if (rawValues.contains(*it))
            out.writeRawData(rawValues.value(*it).constData(), rawValues.value(*it).size());
        else
            out << map.value(*it);
    }
    return bytes;
}

} // namespace VariantStream
