/*
 * Joins two byte blocks into one and splits them again at the length held in the first byte.
 */
#include "mainwindow/projectfiles/WindowLayoutFile.h"

namespace WindowLayoutFile {

QByteArray encode(const QByteArray& geometry, const QByteArray& state)
{
    QByteArray bytes;
    bytes.reserve(1 + geometry.size() + state.size());
    bytes.append(static_cast<char>(geometry.size() & 0xff));
    bytes.append(geometry);
    bytes.append(state);
    return bytes;
}

bool decode(const QByteArray& bytes, QByteArray* geometry, QByteArray* state)
{
    if (bytes.isEmpty())
        return false;
    // Unsigned, or a length of 200 would read as -56.
    const int geometrySize = static_cast<unsigned char>(bytes.at(0));
    // Requires at least one state byte: length 66 needs 68 bytes.
    if (bytes.size() - 1 <= geometrySize)
        return false;
    *geometry = bytes.mid(1, geometrySize);
    *state = bytes.mid(1 + geometrySize);
    return true;
}

} // namespace WindowLayoutFile
