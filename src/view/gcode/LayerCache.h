#pragma once

#include "view/gcode/GCodeLayer.h"

#include <QByteArray>
#include <QVector>

#include <limits>
#include <memory>
#include <vector>

class QIODevice;

// The layer cache: big-endian fields without header, 32-bit counts and
// numbers, every float widened to a double, as QDataStream writes them with
// its default settings:
//   layer count, then per layer: number, path count, then per path: move kind,
//   path type, tool, layer height, point count, points (x, y, z), value count,
//   values; and after the paths the layer's 32-bit sum: the layer record's
//   bytes as little-endian 64-bit words (a last half word zero-extended),
//   s0 the sum of the words at even positions and s1 of those at odd ones,
//   v = s0 * 0x9E3779B97F4A7C15 + s1 in 64 bits, and the sum lo(v) ^ hi(v).
namespace LayerCache {
// False when the device does not take every byte.
bool write(QIODevice* device, const QVector<GCodeLayer>& layers);

// The bytes of one layer's record, its sum included, as write() puts them.
QByteArray record(const GCodeLayer& layer);

// Reads the rest of a random-access device. A cache that does not fit its
// bytes exactly (a count larger than the bytes left, a short file, bytes
// after the last layer), or that holds what the parser never writes (a move
// kind or path type out of range, values not one per point, a value that is
// not finite in single precision), or whose layer sums do not match, is
// rejected: false, and layers is left empty. Nothing is allocated for more
// elements than the bytes left can hold.
bool read(QIODevice* device, QVector<GCodeLayer>* layers);

// Checks the structure of the rest of a random-access device as read() does,
// reading only the layer and path headers (the points and values are
// skipped, so their figures and the layer sums are not checked). Gives the number of layers and
// of segments the layer views take: points - 1 of every path with a path
// type and a move kind, and, when asked, the index of its records. False
// for a cache read() would reject for its shape.
struct Index
{
    // The device's positions where the layer records begin, then where the
    // last one ends.
    std::vector<qint64> recordBounds;
    // The segments of each layer.
    std::vector<qint64> segments;
};
bool count(QIODevice* device, qint64* segmentCount, int* layerCount, Index* index = nullptr);

// Reads one layer's record, sum included, with read()'s checks; false when
// the bytes hold more or less than the record.
bool readRecord(const char* data, size_t size, GCodeLayer* layer);

// Writes a cache one layer at a time: the layer count is written as 0 and
// set by finish(), which needs a random-access device. A cache that grows
// past byteLimit is given up: add() and finish() return false from then on.
class Writer
{
public:
    explicit Writer(QIODevice* device, quint64 byteLimit = std::numeric_limits<quint64>::max());
    ~Writer();
    // False once the cache is past its limit.
    bool add(const GCodeLayer& layer);
    // The same for a layer's record made by record().
    bool addRecord(const QByteArray& record);
    // False when the device did not take every byte or the limit was passed.
    bool finish();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Reads a cache one layer at a time, with read()'s checks.
class Reader
{
public:
    explicit Reader(QIODevice* device);
    ~Reader();
    // Reads the layer count; false for a sequential device or a count the
    // bytes left cannot hold.
    bool begin(int* layerCount);
    // The next layer; false when it is damaged. After the last layer nothing
    // may follow.
    bool next(GCodeLayer* layer);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
} // namespace LayerCache
