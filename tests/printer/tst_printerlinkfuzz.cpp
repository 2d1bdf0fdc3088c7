// Seeded random input through the codec's reader, the JSON-RPC peer and the frame reader.
#include "eventWait.h"
#include "printer/JsonCodec.h"
#include "printer/JsonRpcFrameReader.h"
#include "printer/JsonRpcPeer.h"
#include "printer/JsonRpcTcpHelper.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

constexpr int kInputs = 100000;
constexpr int kStreams = 10000;

// Starting points for mutated(). They hold nested objects, an error reply, a top-level array and
// whole numbers beyond 32 bits such as 4294967296. The last one ends in \x, an escape JSON does
// not define, so it is already broken before any edit.
const QList<QByteArray> kSamples = {
    "{ \"id\" : \"{6f1c}\", \"jsonrpc\" : \"2.0\", \"method\" : \"move_axis\", \"params\" : { \"direction\" : 1, "
    "\"pos_x\" : 10.0, \"tool\" : 0 } }",
    "{ \"id\" : \"{6f1c}\", \"jsonrpc\" : \"2.0\", \"result\" : { \"ok\" : true, \"t1\" : 200.5, \"programm\" : "
    "\"a\\\"b.gcode\", \"list\" : [ 1, -2, 3.5, 4294967296, -9999999999, 1e3 ] } }",
    "{ \"error\" : { \"code\" : -32601, \"message\" : \"The method does not exist / is not available.\", \"data\" : "
    "null }, \"id\" : \"{6f1c}\", \"jsonrpc\" : \"2.0\" }",
    "[ { \"method\" : \"notify\" }, { \"result\" : [  ] } ]",
    "\"\\u00e9\\ud83d\\ude00\\n\\t\\\\\\/\\x\"",
};

const QByteArray kAlphabet = "{}[]:,\"\\-+.eE0123456789 \t\r\nabcdefnrtuxl";

// A seed fixes the whole sequence, so a failing input can be made again from the seed and the
// calls before it. All kinds draw from the one generator: an extra draw anywhere shifts the inputs
// that follow.
class Inputs
{
public:
    explicit Inputs(quint32 seed) : m_random(seed) {}

    QByteArray next(int i)
    {
        switch (i % 6) {
        case 0: return randomBytes(m_random.bounded(200));
        case 1: return mutated(kSamples.at(m_random.bounded(kSamples.size())));
        // The upper bound is exclusive: inputs 2, 602, 1202 and so on nest up to 100000 levels,
        // the others of this kind at most 399. Rare deep ones try the reader's depth handling
        // without slowing the whole run.
        case 2: return i % 600 == 2 ? nested(m_random.bounded(1, 100001)) : nested(m_random.bounded(1, 400));
        // Within this kind, i % 100 == 3 holds only at 3, 303, 603 and so on, so strings of up to
        // 4999 pieces are rare.
        case 3: return longString(i % 100 == 3 ? 5000 : 300);
        case 4: return number();
        default: return alphabetSoup();
        }
    }

    // Draws whole 32-bit words and keeps the first size bytes: size 5 draws two words and drops
    // three bytes, size 0 gives an empty array.
    QByteArray randomBytes(int size)
    {
        QVector<quint32> words((size + 3) / 4);
        m_random.fillRange(words.data(), words.size());
        return QByteArray(reinterpret_cast<const char*>(words.constData()), size);
    }

private:
    QByteArray mutated(QByteArray text)
    {
        // A removal can empty the text, and bounded() needs a range above zero, so the edits stop
        // there.
        for (int edits = m_random.bounded(1, 6); edits > 0 && !text.isEmpty(); --edits) {
            const int at = m_random.bounded(text.size());
            switch (m_random.bounded(3)) {
            case 0: text[at] = kAlphabet.at(m_random.bounded(kAlphabet.size())); break;
            case 1: text.remove(at, m_random.bounded(1, 8)); break;
            default: text.insert(at, text.mid(m_random.bounded(text.size()), m_random.bounded(1, 16))); break;
            }
        }
        return text;
    }

    QByteArray nested(int depth)
    {
        const bool objects = m_random.bounded(2);
        QByteArray open = objects ? QByteArray("{\"a\":").repeated(depth) : QByteArray(depth, '[');
        if (m_random.bounded(2))
            open += "1" + QByteArray(depth, objects ? '}' : ']');
        return open;
    }

    QByteArray longString(int pieceLimit)
    {
        static const QList<QByteArray> pieces = {"abc",   "\\n", "\\\"",     "\\\\", "\\u00e9",
                                                 "\\u12", "\\q", "\xc3\xa9", "\\"};
        QByteArray text = "\"";
        for (int n = m_random.bounded(1, pieceLimit); n > 0; --n)
            text += pieces.at(m_random.bounded(pieces.size()));
        return m_random.bounded(4) ? text + "\"" : text;
    }

    QByteArray number()
    {
        static const QByteArray chars = "0123456789+-.eE";
        QByteArray text = m_random.bounded(2) ? "[" : "";
        for (int n = m_random.bounded(1, 40); n > 0; --n)
            text += chars.at(m_random.bounded(chars.size()));
        return text;
    }

    QByteArray alphabetSoup()
    {
        QByteArray text;
        for (int n = m_random.bounded(1, 120); n > 0; --n)
            text += kAlphabet.at(m_random.bounded(kAlphabet.size()));
        return text;
    }

    QRandomGenerator m_random;
};

// Puts a two-byte length, high byte first, before the text: 300 bytes give 1 and 44. The length
// has to fit in 16 bits; the callers stay at or below 65535.
QByteArray framed(const QByteArray& text)
{
    return QByteArray(1, char(text.size() >> 8)) + char(text.size() & 0xff) + text;
}

} // namespace

class TestPrinterLinkFuzz : public QObject
{
    Q_OBJECT
private slots:
    void codecAndPeerSurviveAnyText()
    {
        Inputs inputs(20240601);
        JsonRPC::Peer peer;
        int answers = 0;
        // A failed check in here returns from the lambda alone, but still marks the test as
        // failed. The && reads ok after the call on its left has set it.
        connect(&peer, &JsonRPC::Peer::readyResponseMessage, this, [&](const QByteArray& json) {
            ++answers;
            bool ok = false;
            // The peer's own error objects are readable text.
            QVERIFY(JsonCodec::fromJson(QString::fromUtf8(json), ok).toMap().contains("error") && ok);
        });
        for (int i = 0; i < kInputs; ++i) {
            const QByteArray input = inputs.next(i);
            bool success = false;
            const QVariant value = JsonCodec::fromJson(QString::fromUtf8(input), success);
            // What the reader accepts must also pass through the writer; the text it gives is not
            // compared.
            if (success)
                JsonCodec::toJson(value);
            answers = 0;
            peer.handleMessage(input);
            QVERIFY(answers <= 1);
        }
    }

    void everyCompleteFrameGivesOneMessage()
    {
        Inputs inputs(7);
        QRandomGenerator random(11);
        for (int s = 0; s < kStreams; ++s) {
            QList<QByteArray> sent;
            QByteArray stream;
            for (int n = random.bounded(0, 12); n > 0; --n) {
                // About one frame in fifty may take any length the prefix can hold, the others
                // stay below 300 bytes. Size 0 is a frame too and must arrive as an empty message.
                const int size = random.bounded(50) == 0 ? random.bounded(65536) : random.bounded(300);
                sent.append(inputs.randomBytes(size));
                stream += framed(sent.last());
            }
            // With 1 the stream ends in half a prefix, with 2 in a whole prefix without data. Two
            // zero bytes happen to be a complete empty frame, so the check below then expects one
            // more message.
            const int tail = random.bounded(3);
            stream += inputs.randomBytes(tail); // an incomplete prefix, or a length beyond the data
            if (tail == 2 && quint8(stream.at(stream.size() - 2)) == 0 && quint8(stream.at(stream.size() - 1)) == 0)
                sent.append(QByteArray(""));
            JsonRPC::FrameReader reader;
            QList<QByteArray> received;
            int at = 0;
            while (at < stream.size()) {
                // Pieces reach up to about a third of the stream. qMax keeps the range from being
                // empty: a stream of 4 bytes gives bounded(1, 2), so it is fed byte by byte.
                const int cut = random.bounded(1, qMax(2, stream.size() / 3));
                reader.feed(stream.mid(at, cut), [&](const QByteArray& message) {
                    received.append(message);
                    return true;
                });
                at += cut;
            }
            QCOMPARE(received, sent);
        }
    }

    void framesOverARealSocket()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        auto* client = new QTcpSocket;
        client->connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(client->waitForConnected(5000));
        QVERIFY(server.waitForNewConnection(5000));
        // The accepted socket is a child of the server. Being declared later, this pointer deletes
        // it first, so the server does not delete it a second time.
        std::unique_ptr<QTcpSocket> printer(server.nextPendingConnection());
        JsonRPC::TcpHelper transport;
        QVERIFY(transport.setSocket(client));
        QSignalSpy replies(&transport, &JsonRPC::TcpHelper::readyResponse);

        QRandomGenerator random(3);
        Inputs inputs(5);
        for (int round = 0; round < 5; ++round) {
            QByteArray stream;
            const int count = random.bounded(1, 200);
            for (int n = 0; n < count; ++n)
                stream += framed("{ \"id\" : " + QByteArray::number(n) + ", \"result\" : \"" + inputs.randomBytes(0)
                                 + QByteArray(random.bounded(2000), 'r') + "\" }");
            replies.clear();
            for (int at = 0; at < stream.size();) {
                // A message has at most about 2000 bytes, so one write can carry several frames or
                // only part of one.
                const int cut = random.bounded(1, 5000);
                printer->write(stream.mid(at, cut));
                printer->flush();
                at += cut;
            }
            QTRY_COMPARE_WITH_TIMEOUT(replies.size(), count, kEventWaitMs);
            // The ids restart at 0 in each round, so reply n must carry id n, which also proves
            // the order.
            for (int n = 0; n < count; ++n)
                QCOMPARE(replies.at(n).at(1), QVariant(uint(n)));
        }
    }
};

QTEST_GUILESS_MAIN(TestPrinterLinkFuzz)
#include "tst_printerlinkfuzz.moc"
