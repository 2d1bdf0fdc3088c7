#pragma once

#include <QByteArray>
#include <QString>

// Two upper-case hexadecimal digits per byte, no separators; "" for length < 1.
QString toHexString(const char* data, int length);
// Decodes hexadecimal text two characters at a time; characters that are no
// hexadecimal digit are skipped, so a pair with one digit gives that digit's
// value and a pair without digits (a line end) gives nothing.
QByteArray hexToBytes(const QString& hex);
// Copies the decoded bytes to buffer when they fit in bufferLength; else leaves it alone.
void fromHexBytes(const QString& hex, char* buffer, int bufferLength);
// The decoded bytes as Latin-1 text, up to the first zero byte.
QString hexToString(const QString& hex);
