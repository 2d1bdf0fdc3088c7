#pragma once

#include <QByteArray>
#include <QMap>
#include <QVariant>

// The serial link's payloads: values written by QDataStream, version Qt 5.15, big-endian.
namespace VariantStream {

QByteArray encode(const QVariant& value);
// False when the bytes do not hold one whole QVariant.
bool decode(const QByteArray& bytes, QVariant* value);

// A map without QVariant header: the count, then each key and value from the
// last key to the first. A key of rawValues carries those bytes as its value.
QByteArray encodeBareMap(const QVariantMap& map, const QMap<QString, QByteArray>& rawValues = {});

} // namespace VariantStream
