// Seeded replies through the serial reading rule and the sender's parsing.
#include "printer/CUsbCommandSender.h"
#include "printer/CUsbSendThread.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// next() picks one of seven kinds by i % 7, so 100000 inputs give about 14285 of each kind and
// walk the 1101 type numbers of typedValue() nearly 13 times.
constexpr int kInputs = 100000;

// setInFlight() marks the request as waiting without sending it, so a reply can be handed to the
// parser with no port behind it.
class Sender : public CUsbCommandSender
{
public:
    explicit Sender(CUsbSendThread* worker) : CUsbCommandSender(worker) {}
    void expect(const QString& method) { setInFlight(QString(), method); }
};

QByteArray stream(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    write(out);
    return bytes;
}

// Makes the inputs from one seeded generator. An input depends on the draws before it, so a
// failing index is reached again by calling next() from 0 upwards, not by starting at that index.
class Replies
{
public:
    explicit Replies(quint32 seed) : m_random(seed)
    {
        m_golden = stream([](QDataStream& out) {
            out << QVariantMap{
                {"ok", true}, {"state", 5}, {"t1", 25.5f}, {"name", "a.gcode"}, {"raw", QByteArray("x")}};
        });
    }

    QByteArray next(int i)
    {
        switch (i % 7) {
        case 0: return randomBytes(m_random.bounded(300));
        case 1: return line(mutated(m_golden).toHex());
        case 2: return line(badHex(m_golden.toHex()));
        case 3: return line(resized(m_golden).toHex());
        case 4: return line(hugeCounts().toHex());
        // The type number moves on by one every seven inputs: i = 5 gives 0, i = 12 gives 1 and i
        // = 7705 gives 1100, after which it starts again at 0.
        case 5: return line(typedValue(quint32(i / 7 % 1101)).toHex());
        default: return line(nested(m_random.bounded(1, 200)).toHex());
        }
    }

private:
    QByteArray line(const QByteArray& hex)
    {
        // One head in eight is an error, and one line in four lacks its newline.
        const QByteArray head = m_random.bounded(8) ? QByteArray("COMMAND:state:") : QByteArray("ERROR:state:");
        return head + hex + (m_random.bounded(4) ? ":\n" : ":");
    }
    QByteArray randomBytes(int size)
    {
        QByteArray bytes(size, '\0');
        for (char& c : bytes)
            c = char(m_random.bounded(256));
        return bytes;
    }
    QByteArray mutated(QByteArray bytes)
    {
        for (int edits = m_random.bounded(1, 6); edits > 0; --edits)
            bytes[m_random.bounded(bytes.size())] = char(m_random.bounded(256));
        return bytes;
    }
    QByteArray badHex(QByteArray hex)
    {
        // A colon put in here splits the payload into two fields, and a newline ends the line
        // early; the other characters spoil a hex digit.
        hex[m_random.bounded(hex.size())] = "GZ: x\n"[m_random.bounded(6)];
        return hex;
    }
    QByteArray resized(const QByteArray& bytes)
    {
        switch (m_random.bounded(3)) {
        case 0: return bytes.left(m_random.bounded(bytes.size()));
        case 1: return bytes + randomBytes(m_random.bounded(1, 20));
        default: return bytes + bytes;
        }
    }
    QByteArray hugeCounts()
    {
        // Gives 0xFFFFFFF0 to 0xFFFFFFFF, announced below as the number of entries, the key's
        // length or the value's length, with no data behind it. A reader that allocated the
        // announced size at once would ask for about 4 GiB.
        const quint32 big = 0xFFFFFFF0u + quint32(m_random.bounded(16));
        switch (m_random.bounded(3)) {
        case 0: return stream([&](QDataStream& out) { out << big; });
        case 1: return stream([&](QDataStream& out) { out << quint32(1) << big; });
        default:
            return stream([&](QDataStream& out) {
                out << quint32(1) << QString("k") << quint32(QMetaType::QByteArray) << qint8(0) << big;
            });
        }
    }
    QByteArray typedValue(quint32 type)
    {
        return stream([&](QDataStream& out) {
                   out << quint32(1) << QString("k") << (type == 1100 ? quint32(QMetaType::User) : type) << qint8(0);
               })
               + randomBytes(m_random.bounded(64));
    }
    QByteArray nested(int depth)
    {
        // A level is a one-entry map whose value is again a map, so depth 3 gives three such
        // headers and then the entry count 0 of the empty map that closes the chain.
        static const QByteArray level = stream(
            [](QDataStream& out) { out << quint32(1) << QString("m") << quint32(QMetaType::QVariantMap) << qint8(0); });
        return level.repeated(depth) + stream([](QDataStream& out) { out << quint32(0); });
    }

    QRandomGenerator m_random;
    QByteArray m_golden;
};

} // namespace

class TestSerialReplyFuzz : public QObject
{
    Q_OBJECT
private slots:
    void oneOutcomePerReply()
    {
        Replies replies(20261212);
        CUsbSendThread worker{QString()};
        Sender sender(&worker);
        int outcomes = 0;
        connect(&sender, &CUsbCommandSender::ResponseCommand, [&] { ++outcomes; });
        connect(&sender, &CUsbCommandSender::ResponseErrorCommand, [&] { ++outcomes; });
        QRandomGenerator chunks(7);
        for (int i = 0; i < kInputs; ++i) {
            const QByteArray input = replies.next(i);
            const int chunk = chunks.bounded(16, 1024);
            QByteArray reply;
            for (int at = 0; at < input.size(); at += chunk) {
                reply += input.mid(at, chunk);
                // Input stops being added as soon as the reply counts as complete, so what follows
                // is dropped; an input that never completes is handed over whole.
                if (CUsbSendThread::replyState(reply, CUsbSendThread::ReplyKind::Command)
                    == CUsbSendThread::ReplyState::Complete)
                    break;
            }
            sender.expect("state");
            outcomes = 0;
            sender.onResponseCommand(reply);
            // No outcome would leave the caller waiting, and two would answer one request twice.
            QCOMPARE(outcomes, 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestSerialReplyFuzz)
#include "tst_serialreplyfuzz.moc"
