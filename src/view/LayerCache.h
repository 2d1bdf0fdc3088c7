#pragma once

#include "GCodeLayer.h"

#include <QVector>

class QIODevice;

// The layer cache: big-endian fields without header, 32-bit counts and
// numbers, every float widened to a double, as QDataStream writes them with
// its default settings:
//   layer count, then per layer: number, path count, then per path: move kind,
//   path type, tool, layer height, point count, points (x, y, z), value count,
//   values.
namespace LayerCache
{
// False when the device does not take every byte.
bool write(QIODevice* device, const QVector<GCodeLayer>& layers);

// Reads the rest of a random-access device. A cache that does not fit its
// bytes exactly (a count larger than the bytes left, a short file, bytes
// after the last layer), or that holds what the parser never writes (a move
// kind or path type out of range, values not one per point, a value beyond
// single precision), is rejected: false, and layers is left empty. Nothing is
// allocated for more elements than the bytes left can hold.
bool read(QIODevice* device, QVector<GCodeLayer>* layers);
} // namespace LayerCache
