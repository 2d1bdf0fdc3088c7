#pragma once

#include <QByteArray>

// "mwsettings.dat": one length byte, the window's geometry block of that
// length, then the window state.
namespace WindowLayoutFile {

// Far more than a window's geometry and its docks' and tool bars' state.
constexpr qint64 kMaxBytes = 1024 * 1024;

QByteArray encode(const QByteArray& geometry, const QByteArray& state);
// False when the bytes hold no whole geometry block and no state.
bool decode(const QByteArray& bytes, QByteArray* geometry, QByteArray* state);

} // namespace WindowLayoutFile
