/*
 * Checks the binary cache of G-code layers: its exact bytes, its round trip, and its refusal of
 * damaged input. Helpers build layers and encode them a second time with QDataStream, so the
 * cache's writer and reader are each held against an independent reference. The one-call write and
 * read then serve as the yardstick for the layer-by-layer writer and for the threaded writer and
 * reader, which run with tiny queues and several workers. The counting pass, which gives the
 * segment total and the record bounds, is tried on good, cut and damaged bytes.
 */
#include "gcodeDescription.h"
#include "processMemory.h"
#include "view/gcode/LayerCache.h"
#include "view/gcode/LayerCacheThreads.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryFile>
#include <QtTest>

#include <atomic>
#include <functional>
#include <limits>

namespace {
GCodePath makePath(int kind, int type, int tool, QVector<QVector3D> points)
{
    GCodePath path;
    path.moveKind = kind;
    path.pathType = type;
    path.tool = tool;
    path.layerHeight = 0.2f;
    // One value goes with each point (-1, -0.5, 0, ...), as the reader refuses a path whose two
    // counts differ. The loop must run before the points are moved away, since it takes its length
    // from them.
    for (int i = 0; i < points.size(); ++i)
        path.values << float(i) * 0.5f - 1.0f;
    path.points = std::move(points);
    return path;
}

QVector<GCodeLayer> sampleLayers()
{
    // The edge cases sit together here: a path with a single point, two equal points in a row,
    // coordinates near the ends of the float range, and a layer without paths between two filled
    // ones.
    GCodeLayer first;
    first.number = 1;
    first.paths << makePath(0, 0, 0, {QVector3D(0, 0, 0)})
                << makePath(1, 1, 0, {QVector3D(-1.5f, 2.25f, 0.3f), QVector3D(0.1f, -7, 0.3f)})
                << makePath(2, 5, 1, {QVector3D(3, 4, 5), QVector3D(3, 4, 5), QVector3D(1e30f, -1e-30f, 0)});
    GCodeLayer empty;
    empty.number = 2;
    GCodeLayer last;
    last.number = 3;
    last.paths << makePath(1, 4, 2, {QVector3D(1, 2, 3), QVector3D(4, 5, 6)});
    return {first, empty, last};
}

// The closing sum of a layer record's bytes.
quint32 layerSum(QByteArray record)
{
    // Pads the record with zeros to whole 8-byte words. This works because every field takes 4 or
    // 8 bytes, so the remainder is 0 or 4, and 4 more bytes complete the word; a field of another
    // width would break it.
    record.append(QByteArray(record.size() % 8, '\0'));
    quint64 sums[2] = {0, 0};
    // Words at even places add up in one sum and those at odd places in the other. Only the first
    // is multiplied, so swapping two neighbouring words that differ changes the result. The
    // additions wrap around, which is well defined for unsigned types.
    for (int i = 0; i < record.size(); i += 8)
        sums[(i / 8) % 2] += qFromLittleEndian<quint64>(record.constData() + i);
    const quint64 v = sums[0] * 0x9E3779B97F4A7C15ull + sums[1];
    return quint32(v ^ (v >> 32));
}

// The reference: QDataStream with its default settings, field by field, and
// each layer's sum.
QByteArray streamed(const QVector<GCodeLayer>& layers)
{
    QByteArray bytes;
    // By default QDataStream writes big-endian and widens each float to an 8-byte double, so a
    // point takes 24 bytes and a value 8.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(layers.size());
    int layerStart = 4;
    for (const GCodeLayer& layer : layers) {
        // A layer's sum can be taken only once its last value is out, so it is written on reaching
        // the next layer, and after the loop for the last one. It covers the bytes from the layer
        // number on and leaves out the layer count and the other sums.
        if (&layer != layers.begin())
            out << layerSum(bytes.mid(layerStart));
        layerStart = bytes.size();
        out << qint32(layer.number) << qint32(layer.paths.size());
        for (const GCodePath& path : layer.paths) {
            out << qint32(path.moveKind) << qint32(path.pathType) << qint32(path.tool) << path.layerHeight;
            out << qint32(path.points.size());
            for (const QVector3D& p : path.points)
                out << p.x() << p.y() << p.z();
            out << qint32(path.values.size());
            for (float v : path.values)
                out << v;
        }
    }
    if (!layers.isEmpty())
        out << layerSum(bytes.mid(layerStart));
    return bytes;
}

QByteArray written(const QVector<GCodeLayer>& layers)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The text returned on failure matches no valid cache, so a comparison with the expected bytes
    // fails instead of passing on an empty array.
    if (!LayerCache::write(&buffer, layers))
        return "write failed";
    return bytes;
}

bool readBack(const QByteArray& data, QVector<GCodeLayer>* layers)
{
    // QBuffer needs a pointer to a modifiable array, hence the copy.
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return LayerCache::read(&buffer, layers);
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

// Resets the peak resident memory to the current one (Linux).
bool resetPeakMemory()
{
    // Writing 5 to clear_refs sets the kernel's VmHWM figure back to the present resident size.
    // Where the file does not exist the function returns false, and the caller skips its memory
    // check.
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Layers whose cache spans several write blocks.
QVector<GCodeLayer> largeLayers(int count, int points)
{
    // A layer's record takes 40 + 32 * points bytes: 8 for the layer's head, 28 for the path's
    // fixed fields, 24 + 8 for each point with its value, and 4 for the sum. With 9000 points that
    // is 288,040 bytes.
    QVector<GCodeLayer> layers(count);
    for (int i = 0; i < layers.size(); ++i) {
        layers[i].number = i + 1;
        layers[i].paths << makePath(1, 1 + i % 5, i % 3, QVector<QVector3D>(points, QVector3D(i, -i, 0.2f * i)));
    }
    return layers;
}

// A random-access device in memory that takes the first byteLimit bytes
// only and calls onWrite at each write.
class LimitedDevice : public QIODevice
{
public:
    explicit LimitedDevice(qint64 byteLimit) : m_byteLimit(byteLimit) { open(QIODevice::WriteOnly); }

    std::function<void()> onWrite;
    int writes = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        // The write is counted and reported before the limit is checked, so a refused write shows
        // up in the count too.
        ++writes;
        if (onWrite)
            onWrite();
        // pos() is still the start of this write, because QIODevice moves it on only after
        // writeData returns. A write that would cross the limit is refused whole; one that ends
        // exactly on it is accepted.
        if (pos() + size > m_byteLimit)
            return -1;
        return size;
    }

private:
    qint64 m_byteLimit;
};
} // namespace

class TestLayerCache : public QObject
{
    Q_OBJECT

private slots:
    void formatIsTheDataStreamOneWithSums()
    {
        const QVector<GCodeLayer> layers = sampleLayers();
        QCOMPARE(written(layers), streamed(layers));
        // An empty list still gives a file: the 4-byte layer count of zero and nothing else.
        QCOMPARE(written({}), bigEndian32(0));

        GCodeLayer layer;
        layer.number = 1;
        layer.paths << makePath(1, 1, 0, {QVector3D(1, 2, 3), QVector3D(4, 5, 6)});
        const QByteArray bytes = written({layer});
        // Layer count, layer head, the path's fixed fields, two points of three doubles, two
        // values, and the sum: 108 bytes.
        QCOMPARE(bytes.size(), 4 + 8 + 28 + 48 + 16 + 4);
        // The layer height 0.2f as a big-endian double.
        double height = 0.0;
        QDataStream(bytes.mid(4 + 8 + 12, 8)) >> height;
        QCOMPARE(height, 0.20000000298023224);
    }

    void roundTrip()
    {
        const QVector<GCodeLayer> layers = sampleLayers();
        QVector<GCodeLayer> read;
        // The reader gets the reference bytes and not those of the cache's own writer, so an error
        // made alike in both cannot cancel out.
        QVERIFY(readBack(streamed(layers), &read));
        QCOMPARE(describeLayers(read), describeLayers(layers));
        QVERIFY(read == layers);
        QCOMPARE(read.at(0).paths.at(1).layerHeight, 0.2f);

        // The vector still holds the layers of the first read, so this also shows that reading an
        // empty cache replaces what was there.
        QVERIFY(readBack(bigEndian32(0), &read));
        QVERIFY(read.isEmpty());
    }

    // Across block boundaries and with millions of points.
    void largeRoundTrip()
    {
        QVector<GCodeLayer> layers(300);
        for (int i = 0; i < layers.size(); ++i) {
            layers[i].number = i + 1;
            QVector<QVector3D> points;
            // With 7001 points a record takes 224,072 bytes, which is no multiple of 16. Block
            // boundaries of a round size therefore fall at different places within the records.
            for (int k = 0; k < 7001; ++k)
                points << QVector3D(k * 0.01f, -k * 0.02f, i * 0.2f);
            layers[i].paths << makePath(1, 1 + i % 5, i % 3, points);
        }
        QVector<GCodeLayer> read;
        QVERIFY(readBack(written(layers), &read));
        QVERIFY(read == layers);
    }

    // One layer at a time gives the bytes of the whole list.
    void writerMatchesWrite()
    {
        QVector<GCodeLayer> large(40);
        for (int i = 0; i < large.size(); ++i) {
            large[i].number = i + 1;
            QVector<QVector3D> points(9000, QVector3D(i, -i, 0.2f * i));
            large[i].paths << makePath(1, 3, 0, points);
        }
        for (const QVector<GCodeLayer>& layers : {sampleLayers(), QVector<GCodeLayer>(), large}) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // The writer is told no layer count in advance, although the count stands at the front
            // of the bytes. The result may be compared only after finish().
            LayerCache::Writer writer(&buffer);
            for (const GCodeLayer& layer : layers)
                writer.add(layer);
            QVERIFY(writer.finish());
            QCOMPARE(bytes, written(layers));
        }
    }

    // The threads write and read the bytes of the one-thread writer and
    // reader, whatever the room between them.
    void threadsMatchOneThread()
    {
        for (const QVector<GCodeLayer>& layers : {sampleLayers(), QVector<GCodeLayer>(), largeLayers(40, 9000)}) {
            // With room for a single byte, each layer is larger than the whole queue. It must
            // still pass through, or writer and reader would wait for each other for good.
            for (const size_t queueBytes : {size_t(1), LayerCache::threadQueueBytes}) {
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::ReadWrite);
                const std::atomic<bool> stop{false};
                {
                    LayerCache::WriterThread writer(&buffer, std::numeric_limits<quint64>::max(), stop, queueBytes);
                    // The loop variable is a copy on purpose: add() takes the layer by move, and
                    // the original is needed for the comparison later.
                    for (GCodeLayer layer : layers)
                        QVERIFY(writer.add(std::move(layer)));
                    QVERIFY(writer.finish());
                    QVERIFY(!writer.overLimit());
                }
                QCOMPARE(bytes, written(layers));

                QVERIFY(buffer.seek(0));
                LayerCache::ReaderThread reader(&buffer, queueBytes);
                // Starts at a value that no cache can give, so begin() has to set it even for the
                // empty list.
                int count = -1;
                QVERIFY(reader.begin(&count));
                QCOMPARE(count, layers.size());
                for (const GCodeLayer& expected : layers) {
                    GCodeLayer layer;
                    QVERIFY(reader.next(&layer));
                    QVERIFY(layer == expected);
                }
                GCodeLayer none;
                // After the last layer next() returns false, which is also its answer to damage;
                // the count from begin() tells the two apart.
                QVERIFY(!reader.next(&none));
            }
        }
    }

    // Records made on several encoders are written in the layers' order:
    // small ones gathered in blocks, those over a block written whole.
    void encodersKeepTheOrder()
    {
        QVector<GCodeLayer> layers = largeLayers(24, 300);
        // Layer 8 becomes a record of 1,280,040 bytes, followed by an empty layer of only 12 and
        // then by more of 9,640. With five encoders the short ones can be ready long before the
        // large one, yet must wait for it.
        layers[7].paths.first().points.resize(40000);
        layers[7].paths.first().values.resize(40000);
        layers[8] = GCodeLayer{9, {}};
        const std::atomic<bool> stop{false};
        for (const int encoders : {1, 5}) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadWrite);
            LayerCache::WriterThread writer(&buffer, std::numeric_limits<quint64>::max(), stop, 1, encoders);
            for (GCodeLayer layer : layers)
                QVERIFY(writer.add(std::move(layer)));
            QVERIFY(writer.finish());
            QCOMPARE(bytes, written(layers));
        }
    }

    // Past the limit, on a device that fails and after a stop, the cache is
    // not finished; nothing is written after the stop.
    void writerThreadGivesUp()
    {
        // Layers of 32 KiB: the first write of the cache comes within one.
        const QVector<GCodeLayer> layers = largeLayers(30, 1000);
        const qint64 size = written(layers).size();
        enum Fault { limit, device, stop };
        for (const int encoders : {1, 4}) {
            for (const Fault fault : {limit, device, stop}) {
                // One byte is missing for the device fault, so only the write that reaches the
                // very end fails. The other two faults get a device with room for everything, so
                // that they alone can end the writing.
                LimitedDevice target(fault == device ? size - 1 : size);
                std::atomic<bool> stopFlag{false};
                // The stop is raised from within the first write, which fixes the moment it comes
                // at: that write completes, and a second one would be counted.
                if (fault == stop)
                    target.onWrite = [&stopFlag] { stopFlag = true; };
                bool allTaken = true;
                {
                    LayerCache::WriterThread writer(&target, fault == limit ? quint64(size / 2) : quint64(size),
                                                    stopFlag, 1, encoders);
                    // add() stands on the left of the && below, so each layer is still offered
                    // after an earlier one was refused.
                    for (GCodeLayer layer : layers)
                        allTaken = writer.add(std::move(layer)) && allTaken;
                    // finish() reports the three faults alike; overLimit() singles out the size
                    // limit.
                    QVERIFY(!writer.finish());
                    QCOMPARE(writer.overLimit(), fault == limit);
                }
                // Encoders read ahead of the writing: a give-up may come after the last layer was taken.
                if (encoders == 1)
                    QCOMPARE(allTaken, fault == device);
                if (fault == stop)
                    QCOMPARE(target.writes, 1);
            }
        }
    }

    // Damage ends the reading ahead at the damaged layer, and not before.
    void readerThreadStopsAtDamage()
    {
        const QVector<GCodeLayer> layers = largeLayers(6, 9000);
        QByteArray bytes = written(layers);
        const int damaged = 4;
        // Equal point counts make equal records, so a layer's start can be computed: 4 + index *
        // 288,040.
        const int recordBytes = (bytes.size() - 4) / layers.size();
        // Byte 100 of the record lies in the z of the third point, 0.8f stored as 3F E9 99 99 A0
        // 00 00 00. The flip turns A0 into A1, a change too small to survive the conversion back
        // to float. The layer would compare equal, so the sum over the raw bytes is what reveals
        // it.
        bytes[4 + damaged * recordBytes + 100] = char(bytes.at(4 + damaged * recordBytes + 100) ^ 0x01);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        LayerCache::ReaderThread reader(&buffer, 1);
        int count = 0;
        QVERIFY(reader.begin(&count));
        GCodeLayer layer;
        for (int i = 0; i < damaged; ++i)
            QVERIFY(reader.next(&layer) && layer == layers.at(i));
        QVERIFY(!reader.next(&layer));
        // A second call must fail too: the reader does not step over the damaged layer and go on
        // with the sixth.
        QVERIFY(!reader.next(&layer));
    }

    // Decoders reading a file's records at the counted bounds give the
    // layers in order, each prepared once; damage (a flipped bit, a record
    // cut short by a shrunk file) ends the queue at that layer, and not before.
    void decodersReadTheFile()
    {
        QVector<GCodeLayer> layers = largeLayers(12, 2000);
        layers[3] = GCodeLayer{4, {}};
        const QByteArray bytes = written(layers);
        // The empty layer's record takes 12 bytes (number, path count, sum). Without it and the
        // layer count, eleven equal records of 64,040 bytes remain.
        const int recordBytes = (bytes.size() - 4 - 12) / (layers.size() - 1);
        const int damagedAt = 4 + 3 * recordBytes + 12 + 100; // in the fifth layer
        enum Damage { none, flippedBit, shrunk };
        for (const Damage damage : {none, flippedBit, shrunk}) {
            QTemporaryFile file;
            QVERIFY(file.open());
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
            QVERIFY(file.flush() && file.seek(0));
            qint64 segments = 0;
            int count = 0;
            LayerCache::Index index;
            QVERIFY(LayerCache::count(&file, &segments, &count, &index));
            // One bound more than there are layers, so that record i lies between bounds i and i +
            // 1.
            QCOMPARE(int(index.recordBounds.size()), layers.size() + 1);
            QCOMPARE(index.segments.at(3), qint64(0));
            // A path of 2000 points has 1999 segments; the empty layer before it has none.
            QCOMPARE(index.segments.at(4), qint64(1999));
            QVERIFY(file.seek(0));
            // The damage is done only after the counting, so the index still describes the whole
            // file and the decoders have to find the fault themselves.
            if (damage == flippedBit) {
                QVERIFY(file.seek(damagedAt) && file.write(QByteArray(1, char(bytes.at(damagedAt) ^ 0x01))) == 1);
                QVERIFY(file.flush() && file.seek(0));
            } else if (damage == shrunk) {
                QVERIFY(file.resize(damagedAt));
            }
            const int good = damage == none ? layers.size() : 4;
            std::vector<int> prepared(size_t(layers.size()), 0);
            // Adding the number, rather than setting a flag, exposes a second call: layer i must
            // end at i + 1, and a repeat would give twice that. Each call touches only its own
            // element, and the vector never grows while the reader runs.
            const auto prepare = [&prepared](int i, const GCodeLayer& layer) { prepared[size_t(i)] += layer.number; };
            LayerCache::ReaderThread reader(&file, index.recordBounds, prepare, 1, 3);
            QVERIFY(reader.begin(&count));
            GCodeLayer layer;
            for (int i = 0; i < good; ++i) {
                QVERIFY(reader.next(&layer) && layer == layers.at(i));
                QCOMPARE(prepared[size_t(i)], i + 1);
            }
            QVERIFY(!reader.next(&layer));
        }
    }

    // The counting pass skips the points yet gives the segments the views take.
    void countingPass()
    {
        QVector<GCodeLayer> large(30);
        for (int i = 0; i < large.size(); ++i) {
            large[i].number = i + 1;
            large[i].paths << makePath(1, 2, 0, QVector<QVector3D>(70001, QVector3D(i, 0, 0)))
                           << makePath(0, 2, 0, QVector<QVector3D>(5, QVector3D()));
        }
        const struct
        {
            // In the sample, the path of move kind 0 counts nothing, and the others give their
            // points less one: 1, 2 and 1. In the large case each layer gives 70,000, and its
            // five-point path of kind 0 adds none.
            QVector<GCodeLayer> layers;
            qint64 segments;
        } cases[] = {{sampleLayers(), 1 + 2 + 1}, {{}, 0}, {large, 30 * 70000}};
        for (const auto& c : cases) {
            QByteArray bytes = written(c.layers);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            qint64 segments = -1;
            int layers = -1;
            QVERIFY(LayerCache::count(&buffer, &segments, &layers));
            QCOMPARE(segments, c.segments);
            QCOMPARE(layers, c.layers.size());
        }
    }

    void everyTruncationRejected()
    {
        const QByteArray bytes = written(sampleLayers());
        QVector<GCodeLayer> read;
        // Cuts at every length from 0 up, so the end falls inside each field and also exactly
        // between records, where only the layer count shows that something is missing.
        for (int size = 0; size < bytes.size(); ++size) {
            QVERIFY2(!readBack(bytes.left(size), &read), qPrintable(QString::number(size)));
            QVERIFY(read.isEmpty());
            QByteArray part = bytes.left(size);
            QBuffer buffer(&part);
            buffer.open(QIODevice::ReadOnly);
            qint64 segments = 0;
            int layers = 0;
            QVERIFY(!LayerCache::count(&buffer, &segments, &layers));
        }
    }

    void damagedRejected_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The counting pass reads no point or value figures.
        QTest::addColumn<bool>("countRejects");
        GCodeLayer layer;
        layer.number = 1;
        layer.paths << makePath(1, 1, 0, {QVector3D(1, 2, 3), QVector3D(4, 5, 6)});
        const QByteArray good = written({layer});
        // Offsets in the one-layer, one-path, two-point cache.
        const int pathCount = 8, moveKind = 12, pathType = 16, height = 24, pointCount = 32;
        const int firstX = 36, valueCount = 84;
        auto patched = [&](int at, const QByteArray& field) {
            // Works on a copy and replaces as many bytes as it inserts, so the later fields keep
            // their offsets.
            return QByteArray(good).replace(at, field.size(), field);
        };

        QTest::newRow("byte after the end") << good + '\0' << true;
        QTest::newRow("layer count too high") << QByteArray(good).replace(0, 4, bigEndian32(2)) << true;
        QTest::newRow("huge layer count") << bigEndian32(0xFFFFFFFF) + QByteArray(100, '\0') << true;
        QTest::newRow("huge path count") << patched(pathCount, bigEndian32(0x7FFFFFFF)) << true;
        // The bytes cannot hold this count. Believed, it would mean 240 MB for the points alone,
        // far above the growth that the test allows.
        QTest::newRow("huge point count") << patched(pointCount, bigEndian32(20000000)) << true;
        QTest::newRow("negative point count") << patched(pointCount, bigEndian32(0xFFFFFFFF)) << true;
        QTest::newRow("fewer values than points") << patched(valueCount, bigEndian32(1)) << true;
        QTest::newRow("move kind out of range") << patched(moveKind, bigEndian32(3)) << true;
        QTest::newRow("path type out of range") << patched(pathType, bigEndian32(6)) << true;
        QByteArray huge;
        QDataStream(&huge, QIODevice::WriteOnly) << 1e300;
        QTest::newRow("coordinate beyond single precision") << patched(firstX, huge) << false;
        QTest::newRow("layer height beyond single precision") << patched(height, huge) << true;
        QByteArray nan;
        QDataStream(&nan, QIODevice::WriteOnly) << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("coordinate not a number") << patched(firstX, nan) << false;
        QByteArray infinite;
        QDataStream(&infinite, QIODevice::WriteOnly) << std::numeric_limits<double>::infinity();
        QTest::newRow("infinite layer height") << patched(height, infinite) << true;
        QByteArray flipped = good;
        // Turns x from 1 into 1 + 1/65536, which is a valid coordinate that a float holds exactly,
        // so no range check can object and the layer's sum has to.
        flipped[firstX + 3] = char(flipped.at(firstX + 3) ^ 0x10);
        QTest::newRow("one bit of a coordinate flipped") << flipped << false;
        QByteArray sum = good;
        sum[sum.size() - 1] = char(sum.at(sum.size() - 1) ^ 1);
        // The counting pass accepts this cache because the sum covers figures that it does not
        // read.
        QTest::newRow("layer sum damaged") << sum << false;
    }

    void damagedRejected()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, countRejects);
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            qint64 segments = 0;
            int layers = 0;
            QCOMPARE(LayerCache::count(&buffer, &segments, &layers), !countRejects);
        }
        QVector<GCodeLayer> read;
        // The peak is reset before the present size is taken; otherwise memory used by earlier
        // tests would hide or inflate the growth measured below.
        const bool peakKnown = resetPeakMemory();
        const qint64 before = statusKiB("VmRSS");
        QVERIFY(!readBack(bytes, &read));
        QVERIFY(read.isEmpty());
        // Nothing was reserved for the counts the bytes cannot hold.
        if (peakKnown && before > 0)
            QVERIFY2(statusKiB("VmHWM") - before < 32 * 1024,
                     qPrintable(QString("peak grew by %1 KiB").arg(statusKiB("VmHWM") - before)));
    }
};

// Needs no display, as only a QCoreApplication is made. Q_OBJECT stands in a source file here, so
// the moc output has to be included below.
QTEST_GUILESS_MAIN(TestLayerCache)
#include "tst_layercache.moc"
