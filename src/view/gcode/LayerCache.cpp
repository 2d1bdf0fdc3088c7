#include "view/gcode/LayerCache.h"

#include "view/gcode/ByteBuffer.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr size_t blockSize = 1 << 20;
// A writer's first block; it doubles at each flush up to a whole block.
constexpr size_t firstWriteBlock = 64 << 10;
constexpr size_t sumChunk = 8 << 10;
// Smallest records: a layer without paths, a path without points and values.
constexpr quint64 layerBytes = 12;
constexpr quint64 pathBytes = 28;
// A point and its value.
constexpr quint64 pointBytes = 24 + 8;

// The sum that closes every layer record: its bytes as little-endian 64-bit
// words, two running sums, one for the words at even and one for those at
// odd positions (a record of an odd number of 32-bit words ends in a half
// word). Plain sums keep the loop short; any changed bit changes them.
class LayerSum
{
public:
    // size is a multiple of 4.
    void add(const char* bytes, size_t size)
    {
        const char* end = bytes + size;
        if (m_bHalf && bytes < end) {
            m_sum[m_lane] += quint64(word32(bytes)) << 32;
            m_lane ^= 1;
            m_bHalf = false;
            bytes += 4;
        }
        // Locals: the bytes may alias the members, which would keep them in memory.
        quint64 sums[2] = {m_sum[m_lane], m_sum[m_lane ^ 1]};
        const char* pairsEnd = bytes + (end - bytes) / 16 * 16;
        for (; bytes < pairsEnd; bytes += 16) {
            sums[0] += word64(bytes);
            sums[1] += word64(bytes + 8);
        }
        m_sum[m_lane] = sums[0];
        m_sum[m_lane ^ 1] = sums[1];
        if (end - bytes >= 8) {
            m_sum[m_lane] += word64(bytes);
            m_lane ^= 1;
            bytes += 8;
        }
        if (bytes < end) {
            m_sum[m_lane] += word32(bytes);
            m_bHalf = true;
        }
    }

    quint32 take()
    {
        const quint64 value = m_sum[0] * 0x9E3779B97F4A7C15ull + m_sum[1];
        m_sum[0] = m_sum[1] = 0;
        m_lane = 0;
        m_bHalf = false;
        return quint32(value ^ (value >> 32));
    }

private:
    static quint32 word32(const char* bytes) { return qFromLittleEndian<quint32>(bytes); }
    static quint64 word64(const char* bytes) { return qFromLittleEndian<quint64>(bytes); }

    quint64 m_sum[2] = {0, 0};
    int m_lane = 0;
    bool m_bHalf = false;
};

class BlockWriter
{
public:
    explicit BlockWriter(QIODevice* device) : m_pDevice(device), m_buffer(firstWriteBlock) {}

    void putInt(qint32 value)
    {
        char* out = room(4);
        qToBigEndian(value, out);
        m_sum.add(out, 4);
    }

    void putDouble(double value)
    {
        char* out = room(8);
        encodeDouble(value, out);
        m_sum.add(out, 8);
    }

    void putPoint(const QVector3D& point)
    {
        char* out = room(24);
        encodeDouble(point.x(), out);
        encodeDouble(point.y(), out + 8);
        encodeDouble(point.z(), out + 16);
        m_sum.add(out, 24);
    }

    // The layer count, which no layer's sum covers.
    void putCount(qint32 value) { qToBigEndian(value, room(4)); }

    // A whole record, with its sum; one larger than a block goes straight
    // to the device.
    void putRecord(const char* bytes, size_t size)
    {
        if (size <= blockSize) {
            std::memcpy(room(size), bytes, size);
            return;
        }
        flush();
        if (m_bOk)
            m_bOk = m_pDevice->write(bytes, qint64(size)) == qint64(size);
        m_written += size;
    }

    // Closes a layer record with its sum.
    void putSum() { qToBigEndian(m_sum.take(), room(4)); }

    bool flush()
    {
        if (m_bOk && m_used > 0)
            m_bOk = m_pDevice->write(m_buffer.data(), qint64(m_used)) == qint64(m_used);
        m_written += m_used;
        m_used = 0;
        return m_bOk;
    }

    quint64 bytes() const { return m_written + m_used; }

private:
    static void encodeDouble(double value, char* out)
    {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        qToBigEndian(bits, out);
    }

    // Where the next bytes go.
    char* room(size_t bytes)
    {
        if (m_used + bytes > m_buffer.size()) {
            flush();
            // A small cache takes no whole block.
            if (m_buffer.size() < blockSize)
                m_buffer.resize(std::max(m_buffer.size() * 2, bytes));
        }
        char* out = m_buffer.data() + m_used;
        m_used += bytes;
        return out;
    }

    QIODevice* m_pDevice;
    ByteBuffer m_buffer;
    size_t m_used = 0;
    quint64 m_written = 0;
    bool m_bOk = true;
    LayerSum m_sum;
};

// A double narrowed to single precision; a value that is not finite in
// single precision fails.
bool decodeFloat(const char* in, float* value)
{
    const quint64 bits = qFromBigEndian<quint64>(in);
    double wide;
    std::memcpy(&wide, &bits, sizeof wide);
    if (!(std::fabs(wide) <= double(std::numeric_limits<float>::max())))
        return false;
    *value = float(wide);
    return true;
}

class BlockReader
{
public:
    explicit BlockReader(QIODevice* device)
        : m_pDevice(device), m_deviceLeft(quint64(qMax<qint64>(0, device->size() - device->pos())))
    {
        // A small cache takes no whole block.
        m_buffer.resize(size_t(qBound<quint64>(64, m_deviceLeft, blockSize)));
    }

    quint64 bytesLeft() const { return m_end - m_begin + m_deviceLeft; }
    // The device's position of the next byte.
    qint64 position() const { return m_pDevice->pos() - qint64(m_end - m_begin); }

    bool getInt(qint32* value)
    {
        const char* in = take(4);
        if (in)
            *value = qFromBigEndian<qint32>(in);
        return in;
    }

    bool getCount(quint32* value)
    {
        const char* in = take(4);
        if (in)
            *value = qFromBigEndian<quint32>(in);
        return in;
    }

    bool getFloat(float* value)
    {
        const char* in = take(8);
        return in && decodeFloat(in, value);
    }

    void restartSum() { m_sum.take(); }

    // Reads a layer's closing sum and compares it with the bytes taken since
    // the last one.
    bool checkSum()
    {
        const quint32 expected = m_sum.take();
        if (m_end - m_begin < 4 && !refill(4))
            return false;
        m_begin += 4;
        return qFromBigEndian<quint32>(m_buffer.data() + m_begin - 4) == expected;
    }

    // Takes between one and maxCount records of size bytes each that are at
    // hand; 0 at the end of the data.
    size_t takeRecords(size_t size, size_t maxCount, const char** data)
    {
        if (m_end - m_begin < size && !refill(size))
            return 0;
        // A few KiB at a time: the sum and the decoding then meet them in the cache.
        const size_t count = qMin(qMin(maxCount, (m_end - m_begin) / size), qMax<size_t>(1, sumChunk / size));
        *data = m_buffer.data() + m_begin;
        m_sum.add(*data, count * size);
        m_begin += count * size;
        return count;
    }

    // Passes over bytes that are known to be there.
    bool skip(quint64 bytes)
    {
        const quint64 held = m_end - m_begin;
        if (bytes <= held) {
            m_begin += size_t(bytes);
            return true;
        }
        bytes -= held;
        m_begin = m_end = 0;
        if (bytes > m_deviceLeft || !m_pDevice->seek(m_pDevice->pos() + qint64(bytes)))
            return false;
        m_deviceLeft -= bytes;
        return true;
    }

private:
    const char* take(size_t bytes)
    {
        if (m_end - m_begin < bytes && !refill(bytes))
            return nullptr;
        m_begin += bytes;
        m_sum.add(m_buffer.data() + m_begin - bytes, bytes);
        return m_buffer.data() + m_begin - bytes;
    }

    bool refill(size_t bytes)
    {
        const size_t kept = m_end - m_begin;
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, kept);
        m_begin = 0;
        m_end = kept;
        while (m_end < bytes && m_deviceLeft > 0) {
            const qint64 got = m_pDevice->read(m_buffer.data() + m_end, qint64(m_buffer.size() - m_end));
            if (got <= 0) {
                m_deviceLeft = 0;
                break;
            }
            m_end += size_t(got);
            m_deviceLeft -= qMin(m_deviceLeft, quint64(got));
        }
        return m_end >= bytes;
    }

    QIODevice* m_pDevice;
    ByteBuffer m_buffer;
    size_t m_begin = 0;
    size_t m_end = 0;
    quint64 m_deviceLeft;
    LayerSum m_sum;
};

// Whether count records of at least recordBytes each (plus trailing bytes)
// can still follow.
bool fits(const BlockReader& in, quint32 count, quint64 recordBytes, quint64 trailing = 0)
{
    return count <= quint32(std::numeric_limits<int>::max()) && count * recordBytes + trailing <= in.bytesLeft();
}

void writePath(BlockWriter* out, const GCodePath& path)
{
    out->putInt(path.moveKind);
    out->putInt(path.pathType);
    out->putInt(path.tool);
    out->putDouble(path.layerHeight);
    out->putInt(path.points.size());
    for (const QVector3D& point : path.points)
        out->putPoint(point);
    out->putInt(path.values.size());
    for (float value : path.values)
        out->putDouble(value);
}

void writeLayer(BlockWriter* out, const GCodeLayer& layer)
{
    out->putInt(layer.number);
    out->putInt(layer.paths.size());
    for (const GCodePath& path : layer.paths)
        writePath(out, path);
    out->putSum();
}

// Decodes count records of size bytes each, block by block.
template <typename Decode>
bool readRecords(BlockReader* in, size_t count, size_t size, Decode decode)
{
    while (count > 0) {
        const char* data = nullptr;
        const size_t got = in->takeRecords(size, count, &data);
        if (got == 0)
            return false;
        count -= got;
        for (size_t i = 0; i < got; ++i, data += size)
            if (!decode(data))
                return false;
    }
    return true;
}

// A path's fields before its points.
bool readPathHeader(BlockReader* in, GCodePath* path, quint32* pointCount)
{
    if (!in->getInt(&path->moveKind) || !in->getInt(&path->pathType) || !in->getInt(&path->tool)
        || !in->getFloat(&path->layerHeight) || !in->getCount(pointCount))
        return false;
    if (path->moveKind < 0 || path->moveKind >= GCodePath::MoveKindCount || path->pathType < 0
        || path->pathType >= GCodePath::PathTypeCount)
        return false;
    // The points, the value count and one value per point must all fit.
    return fits(*in, *pointCount, pointBytes, 4);
}

bool readPath(BlockReader* in, GCodePath* path)
{
    quint32 pointCount = 0;
    if (!readPathHeader(in, path, &pointCount))
        return false;
    path->points.resize(int(pointCount));
    QVector3D* point = path->points.data();
    const bool pointsRead = readRecords(in, pointCount, 24, [&point](const char* data) {
        float x, y, z;
        if (!decodeFloat(data, &x) || !decodeFloat(data + 8, &y) || !decodeFloat(data + 16, &z))
            return false;
        *point++ = QVector3D(x, y, z);
        return true;
    });
    quint32 valueCount = 0;
    if (!pointsRead || !in->getCount(&valueCount) || valueCount != pointCount)
        return false;
    path->values.resize(int(valueCount));
    float* value = path->values.data();
    return readRecords(in, valueCount, 8, [&value](const char* data) { return decodeFloat(data, value++); });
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
    return in->checkSum();
}

bool readLayerCount(BlockReader* in, int* layerCount)
{
    quint32 count = 0;
    if (!in->getCount(&count) || !fits(*in, count, layerBytes))
        return false;
    // The first layer's sum starts after the count.
    in->restartSum();
    *layerCount = int(count);
    return true;
}

// Passes over a layer, adding the segments of its paths.
bool countLayer(BlockReader* in, qint64* segmentCount)
{
    qint32 number = 0;
    quint32 pathCount = 0;
    if (!in->getInt(&number) || !in->getCount(&pathCount) || !fits(*in, pathCount, pathBytes))
        return false;
    GCodePath header;
    for (quint32 i = 0; i < pathCount; ++i) {
        quint32 pointCount = 0, valueCount = 0;
        if (!readPathHeader(in, &header, &pointCount) || !in->skip(quint64(pointCount) * 24)
            || !in->getCount(&valueCount) || valueCount != pointCount || !in->skip(quint64(valueCount) * 8))
            return false;
        if (header.isDrawn() && pointCount > 0)
            *segmentCount += pointCount - 1;
    }
    return in->skip(4);
}
} // namespace

namespace LayerCache {
struct Writer::Private
{
    Private(QIODevice* device, quint64 byteLimit) : out(device), device(device), byteLimit(byteLimit) {}
    BlockWriter out;
    QIODevice* device;
    quint64 byteLimit;
    qint64 start = 0;
    qint32 layerCount = 0;
    bool overLimit = false;
};

Writer::Writer(QIODevice* device, quint64 byteLimit) : d(new Private(device, byteLimit))
{
    d->start = device->pos();
    d->out.putCount(0);
}

Writer::~Writer() = default;

bool Writer::add(const GCodeLayer& layer)
{
    if (d->overLimit)
        return false;
    writeLayer(&d->out, layer);
    ++d->layerCount;
    d->overLimit = d->out.bytes() > d->byteLimit;
    return !d->overLimit;
}

bool Writer::addRecord(const QByteArray& record)
{
    if (d->overLimit)
        return false;
    d->out.putRecord(record.constData(), size_t(record.size()));
    ++d->layerCount;
    d->overLimit = d->out.bytes() > d->byteLimit;
    return !d->overLimit;
}

bool Writer::finish()
{
    if (d->overLimit || !d->out.flush())
        return false;
    const qint64 end = d->device->pos();
    char count[4];
    qToBigEndian(d->layerCount, count);
    return d->device->seek(d->start) && d->device->write(count, 4) == 4 && d->device->seek(end);
}

struct Reader::Private
{
    explicit Private(QIODevice* device) : in(device), sequential(device->isSequential()) {}
    BlockReader in;
    bool sequential;
    int left = 0;
};

Reader::Reader(QIODevice* device) : d(new Private(device))
{}

Reader::~Reader() = default;

bool Reader::begin(int* layerCount)
{
    if (d->sequential || !readLayerCount(&d->in, layerCount))
        return false;
    d->left = *layerCount;
    // An empty list: nothing may follow the count.
    return d->left > 0 || d->in.bytesLeft() == 0;
}

bool Reader::next(GCodeLayer* layer)
{
    if (d->left <= 0 || !readLayer(&d->in, layer))
        return false;
    return --d->left > 0 || d->in.bytesLeft() == 0;
}

QByteArray record(const GCodeLayer& layer)
{
    // Room for the whole record at once.
    qint64 size = qint64(layerBytes);
    for (const GCodePath& path : layer.paths)
        size += qint64(pathBytes) + 24 * qint64(path.points.size()) + 8 * qint64(path.values.size());
    QByteArray bytes;
    bytes.reserve(int(qMin<qint64>(size, std::numeric_limits<int>::max())));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BlockWriter out(&buffer);
    writeLayer(&out, layer);
    out.flush();
    return bytes;
}

bool readRecord(const char* data, size_t size, GCodeLayer* layer)
{
    const QByteArray bytes = QByteArray::fromRawData(data, int(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    BlockReader in(&buffer);
    return readLayer(&in, layer) && in.bytesLeft() == 0;
}

bool write(QIODevice* device, const QVector<GCodeLayer>& layers)
{
    BlockWriter out(device);
    out.putCount(layers.size());
    for (const GCodeLayer& layer : layers)
        writeLayer(&out, layer);
    return out.flush();
}

bool read(QIODevice* device, QVector<GCodeLayer>* layers)
{
    layers->clear();
    Reader reader(device);
    int layerCount = 0;
    if (!reader.begin(&layerCount))
        return false;
    layers->resize(layerCount);
    for (GCodeLayer& layer : *layers) {
        if (!reader.next(&layer)) {
            layers->clear();
            return false;
        }
    }
    return true;
}

bool count(QIODevice* device, qint64* segmentCount, int* layerCount, Index* index)
{
    *segmentCount = 0;
    *layerCount = 0;
    if (device->isSequential())
        return false;
    BlockReader in(device);
    int layers = 0;
    if (!readLayerCount(&in, &layers))
        return false;
    if (index) {
        *index = Index();
        index->recordBounds.push_back(in.position());
    }
    qint64 segments = 0;
    for (int i = 0; i < layers; ++i) {
        const qint64 before = segments;
        if (!countLayer(&in, &segments))
            return false;
        if (index) {
            index->recordBounds.push_back(in.position());
            index->segments.push_back(segments - before);
        }
    }
    if (in.bytesLeft() != 0)
        return false;
    *segmentCount = segments;
    *layerCount = layers;
    return true;
}
} // namespace LayerCache
