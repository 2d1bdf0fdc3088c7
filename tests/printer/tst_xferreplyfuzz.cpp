// Seeded reply streams through the file-transfer reading on a buffer.
#include "printer/TransferFrame.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// The switch in next has eight shapes, so each one gets 12500 of these streams.
constexpr int kStreams = 100000;

// One generator feeds both the contents and the cuts, so a stream depends on the draws made before
// it. An extra draw anywhere changes the later streams for the same seed.
class Streams
{
public:
    explicit Streams(quint32 seed) : m_random(seed) {}

    QByteArray next(int i)
    {
        switch (i % 8) {
        case 0: return randomBytes(m_random.bounded(400));
        case 1: return mutated(goodFrames());
        case 2: return goodFrames() + QByteArray("0\t0\n\x12", 5);
        // The first number can reach 2^30 - 1 while only 21 bytes follow the header line, so the
        // claimed size cannot be trusted for reading or reserving.
        case 3: return QByteArray::number(m_random.bounded(1, 1 << 30)) + "\t5\n\x09" + randomBytes(20);
        case 4: return "-" + QByteArray::number(m_random.bounded(1, 100)) + "\t0\n\x12";
        case 5: {
            // The second number exceeds the payload sent by 1 to 8. With length 10 and a draw of 3
            // the header reads 14 and 13, yet only 10 random bytes follow.
            const int length = m_random.bounded(1, 50);
            return QByteArray::number(length + 4) + '\t' + QByteArray::number(length + m_random.bounded(1, 9))
                   + "\n\x09" + '\0' + randomBytes(length);
        }
        case 6: return goodFrames() + randomBytes(m_random.bounded(10, 40)).replace('\t', 'x');
        default: return goodFrames();
        }
    }

    // Points at which the stream is cut into reads.
    QList<int> cuts(int size)
    {
        QList<int> points;
        // Steps of 1 to 63 bytes let a cut fall inside a header or a payload. The closing size
        // delivers the rest, and an empty stream gets the single cut 0.
        for (int at = m_random.bounded(1, 64); at < size; at += m_random.bounded(1, 64))
            points << at;
        return points << size;
    }

private:
    QByteArray frame(uchar type, const QByteArray& payload)
    {
        TransferFrame f;
        if (payload.isNull())
            f.build(nullptr, 0, type);
        else
            f.build(payload, type);
        return f.bytes;
    }
    QByteArray goodFrames()
    {
        QByteArray bytes;
        for (int n = m_random.bounded(1, 5); n > 0; --n) {
            const uchar type = uchar(m_random.bounded(1, 0x20));
            bytes += m_random.bounded(2) ? frame(type, QByteArray()) : frame(type, randomBytes(m_random.bounded(60)));
        }
        return bytes;
    }
    QByteArray mutated(QByteArray bytes)
    {
        for (int n = m_random.bounded(1, 4); n > 0 && !bytes.isEmpty(); --n)
            bytes[m_random.bounded(bytes.size())] = char(m_random.bounded(256));
        return bytes;
    }
    QByteArray randomBytes(int size)
    {
        QByteArray bytes(size, '\0');
        for (char& c : bytes)
            c = char(m_random.bounded(256));
        return bytes;
    }

    QRandomGenerator m_random;
};

} // namespace

class TestXferReplyFuzz : public QObject
{
    Q_OBJECT
private slots:
    void streamsNeverOverrunTheBuffer()
    {
        Streams streams(20261212);
        int frames = 0;
        int errors = 0;
        for (int i = 0; i < kStreams; ++i) {
            const QByteArray stream = streams.next(i);
            QByteArray buffer;
            TransferFrame frame;
            int from = 0;
            for (const int cut : streams.cuts(stream.size())) {
                buffer += stream.mid(from, cut - from);
                // Checked before take runs again: a read adds at most 63 bytes, so this limits
                // what the previous round left in the buffer.
                QVERIFY(buffer.size() <= TransferFrame::kMaxReplyFrame + 64);
                from = cut;
                TransferFrame::Take taken;
                // One read can complete several frames, so take is called until it reports
                // something other than a frame.
                while ((taken = TransferFrame::take(buffer, &frame)) == TransferFrame::Take::Frame) {
                    QCOMPARE(frame.bytes.size(), frame.total);
                    QCOMPARE(frame.payload.size(), frame.payloadLength);
                    ++frames;
                }
                if (taken == TransferFrame::Take::ProtocolError) {
                    ++errors;
                    // The rest of a stream is dropped after a protocol error; the next stream
                    // starts with an empty buffer.
                    break;
                }
            }
        }
        // Without these two checks the test would also pass if no stream ever reached one of the
        // two results.
        QVERIFY(frames > 0);
        QVERIFY(errors > 0);
        qInfo("%d frames, %d protocol errors", frames, errors);
    }
};

QTEST_GUILESS_MAIN(TestXferReplyFuzz)
#include "tst_xferreplyfuzz.moc"
