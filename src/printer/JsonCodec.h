#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// JSON text to and from QVariant trees, in the printer link's fixed layout:
// "{ "key" : value }", members in key order, "[ a, b ]", "{  }" when empty.
// The reader is lenient (commas optional, keywords matched by their letters)
// and reports errors only through the success flag.
namespace JsonCodec {

// Nesting deeper than this fails like any malformed text.
constexpr int kMaxDepth = 256;

// UTF-8 text of data; a null array and success false when a value cannot be written.
QByteArray toJson(const QVariant& data, bool& success);
QByteArray toJson(const QVariant& data);

// The first JSON value of json. A null string gives an invalid value with success true.
QVariant fromJson(const QString& json, bool& success);

} // namespace JsonCodec
