#pragma once

#include <QByteArray>

// "mwsettings.dat": one length byte, the window's geometry block of that
// length, then the window state.
namespace WindowLayoutFile {

QByteArray encode(const QByteArray& geometry, const QByteArray& state);
// False when the bytes hold no whole geometry block and no state.
bool decode(const QByteArray& bytes, QByteArray* geometry, QByteArray* state);

} // namespace WindowLayoutFile
