/*
 * Stores G-code layers as a big-endian stream of nested counts and records, and reads them back.
 * write() sends each value through BlockWriter, which gathers them into blocks; read() descends
 * from layers to paths to points over BlockReader. The stream carries no field tags, so
 * writePath() and readPath() must keep the same order and widths. Each count is checked against
 * the bytes left before anything is resized, so a damaged count fails instead of asking for a huge
 * allocation.
 */
#include "LayerCache.h"

#include <QIODevice>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
// Far larger than the 8 bytes of the widest value, so a value fits once the buffer is flushed or
// refilled.
constexpr size_t blockSize = 1 << 20;
// Smallest records: a layer without paths, a path without points and values.
constexpr quint64 layerBytes = 8;
// Three ints, a double and two counts: 12 + 8 + 8 = 28.
constexpr quint64 pathBytes = 28;
// A point and its value.
constexpr quint64 pointBytes = 24 + 8;

// Errors are held back until flush() reports them, so the put calls need no checks. Nothing is
// flushed on destruction: the last flush() must be called by the user.
class BlockWriter
{
public:
    explicit BlockWriter(QIODevice* device) : m_pDevice(device), m_buffer(blockSize) {}

    void putInt(qint32 value)
    {
        room(4);
        qToBigEndian(value, m_buffer.data() + m_used);
        m_used += 4;
    }

    void putDouble(double value)
    {
        room(8);
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        qToBigEndian(bits, m_buffer.data() + m_used);
        m_used += 8;
    }

    bool flush()
    {
        // After a failed or short write nothing more is sent, but the buffer is still emptied, so
        // later puts keep within it.
        if (m_bOk && m_used > 0)
            m_bOk = m_pDevice->write(m_buffer.data(), qint64(m_used)) == qint64(m_used);
        m_used = 0;
        return m_bOk;
    }

private:
    void room(size_t bytes)
    {
        if (m_used + bytes > m_buffer.size())
            flush();
    }

    QIODevice* m_pDevice;
    std::vector<char> m_buffer;
    size_t m_used = 0;
    bool m_bOk = true;
};

// The unread bytes lie between m_begin and m_end; m_deviceLeft counts those still to be fetched
// from the device.
class BlockReader
{
public:
    explicit BlockReader(QIODevice* device)
        : m_pDevice(device), m_buffer(blockSize), m_deviceLeft(quint64(qMax<qint64>(0, device->size() - device->pos())))
    {
    }

    quint64 bytesLeft() const { return m_end - m_begin + m_deviceLeft; }

    // take() has already moved m_begin past the value, so it is read from 4 bytes back.
    bool getInt(qint32* value)
    {
        if (!take(4))
            return false;
        *value = qFromBigEndian<qint32>(m_buffer.data() + m_begin - 4);
        return true;
    }

    bool getCount(quint32* value)
    {
        if (!take(4))
            return false;
        *value = qFromBigEndian<quint32>(m_buffer.data() + m_begin - 4);
        return true;
    }

    // A double narrowed to single precision; a finite value beyond it fails.
    bool getFloat(float* value)
    {
        if (!take(8))
            return false;
        const quint64 bits = qFromBigEndian<quint64>(m_buffer.data() + m_begin - 8);
        double wide;
        std::memcpy(&wide, &bits, sizeof wide);
        // Infinities and NaN pass; 1e39, finite but above the float limit of about 3.4e38, is
        // refused.
        if (std::isfinite(wide) && std::fabs(wide) > double(std::numeric_limits<float>::max()))
            return false;
        *value = float(wide);
        return true;
    }

private:
    bool take(size_t bytes)
    {
        if (m_end - m_begin < bytes && !refill(bytes))
            return false;
        m_begin += bytes;
        return true;
    }

    // Moves the unread tail to the front and reads on behind it. With 3 bytes left of an 8-byte
    // double, these go to offsets 0 to 2 and the device's data follows from offset 3. The loop
    // allows for reads that return less than asked.
    bool refill(size_t bytes)
    {
        const size_t kept = m_end - m_begin;
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, kept);
        m_begin = 0;
        m_end = kept;
        while (m_end < bytes && m_deviceLeft > 0) {
            const qint64 got = m_pDevice->read(m_buffer.data() + m_end, qint64(m_buffer.size() - m_end));
            if (got <= 0) {
                // After an error or early end, bytesLeft() must not count bytes that will not
                // come.
                m_deviceLeft = 0;
                break;
            }
            m_end += size_t(got);
            // Bounded, so that a device giving more than its size promised cannot wrap the
            // unsigned count.
            m_deviceLeft -= qMin(m_deviceLeft, quint64(got));
        }
        return m_end >= bytes;
    }

    QIODevice* m_pDevice;
    std::vector<char> m_buffer;
    size_t m_begin = 0;
    size_t m_end = 0;
    quint64 m_deviceLeft;
};

// Whether count records of at least recordBytes each (plus trailing bytes)
// can still follow.
bool fits(const BlockReader& in, quint32 count, quint64 recordBytes, quint64 trailing = 0)
{
    // The int limit is there because the counts go to resize(). The product is taken in 64 bits
    // and cannot overflow: 100 points of 32 bytes with 4 trailing need 3204 bytes.
    return count <= quint32(std::numeric_limits<int>::max()) && count * recordBytes + trailing <= in.bytesLeft();
}

// Floats are widened to doubles, which loses nothing. The values need to match the points in
// number, or readPath() refuses the path.
void writePath(BlockWriter* out, const GCodePath& path)
{
    out->putInt(path.moveKind);
    out->putInt(path.pathType);
    out->putInt(path.tool);
    out->putDouble(path.layerHeight);
    out->putInt(path.points.size());
    for (const QVector3D& point : path.points) {
        out->putDouble(point.x());
        out->putDouble(point.y());
        out->putDouble(point.z());
    }
    out->putInt(path.values.size());
    for (float value : path.values)
        out->putDouble(value);
}

bool readPath(BlockReader* in, GCodePath* path)
{
    quint32 pointCount = 0;
    if (!in->getInt(&path->moveKind) || !in->getInt(&path->pathType) || !in->getInt(&path->tool)
        || !in->getFloat(&path->layerHeight) || !in->getCount(&pointCount))
        return false;
    // Only kinds 0 to 2 and types 0 to 5 are accepted; the tool number is taken as it comes.
    if (path->moveKind < 0 || path->moveKind > 2 || path->pathType < 0 || path->pathType > 5)
        return false;
    // The points, the value count and one value per point must all fit.
    if (!fits(*in, pointCount, pointBytes, 4))
        return false;
    path->points.resize(int(pointCount));
    for (QVector3D& point : path->points) {
        float x, y, z;
        if (!in->getFloat(&x) || !in->getFloat(&y) || !in->getFloat(&z))
            return false;
        point = QVector3D(x, y, z);
    }
    quint32 valueCount = 0;
    if (!in->getCount(&valueCount) || valueCount != pointCount)
        return false;
    path->values.resize(int(valueCount));
    for (float& value : path->values)
        if (!in->getFloat(&value))
            return false;
    return true;
}

bool readLayer(BlockReader* in, GCodeLayer* layer)
{
    quint32 pathCount = 0;
    if (!in->getInt(&layer->number) || !in->getCount(&pathCount))
        return false;
    if (!fits(*in, pathCount, pathBytes))
        return false;
    layer->paths.resize(int(pathCount));
    for (GCodePath& path : layer->paths)
        if (!readPath(in, &path))
            return false;
    return true;
}

bool readLayers(BlockReader* in, QVector<GCodeLayer>* layers)
{
    quint32 layerCount = 0;
    if (!in->getCount(&layerCount) || !fits(*in, layerCount, layerBytes))
        return false;
    layers->resize(int(layerCount));
    for (GCodeLayer& layer : *layers)
        if (!readLayer(in, &layer))
            return false;
    // Bytes left over after the last layer also count as failure. An empty list is just a zero
    // count and reads back as success.
    return in->bytesLeft() == 0;
}
} // namespace

namespace LayerCache
{
bool write(QIODevice* device, const QVector<GCodeLayer>& layers)
{
    BlockWriter out(device);
    out.putInt(layers.size());
    for (const GCodeLayer& layer : layers) {
        out.putInt(layer.number);
        out.putInt(layer.paths.size());
        for (const GCodePath& path : layer.paths)
            writePath(&out, path);
    }
    // Sends the last, partly filled block and returns the outcome of all the writes before it as
    // well.
    return out.flush();
}

bool read(QIODevice* device, QVector<GCodeLayer>* layers)
{
    layers->clear();
    // The checks on counts rest on the device's size and position, which a sequential device does
    // not give.
    if (device->isSequential())
        return false;
    BlockReader in(device);
    if (readLayers(&in, layers))
        return true;
    // The layers are filled in place, so a failure midway would otherwise leave a partial list
    // with the caller.
    layers->clear();
    return false;
}
} // namespace LayerCache
