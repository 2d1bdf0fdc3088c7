#pragma once

#include <QByteArray>
#include <QVariant>

// The peer's own JSON text: written by hand so numbers keep their exact form
// (a double always carries a ".0" or its decimals and never an exponent; 64-bit
// integers stay integers), read through QJsonDocument.
namespace JsonText {

QByteArray write(const QVariant& value);
QByteArray quoted(const QString& text);

// Raw control characters, which QJsonDocument rejects, are escaped first.
// Returns an invalid QVariant and clears *ok when the text is not JSON.
QVariant read(const QByteArray& text, bool* ok);

} // namespace JsonText
