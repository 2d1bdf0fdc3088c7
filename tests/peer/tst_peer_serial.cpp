/*
 * Drives a peer process over its pseudo-terminal and checks the line protocol it speaks:
 * handshake, hex-encoded commands, file upload and deliberately injected faults. Each test talks
 * through two channels. Requests and replies travel as newline-ended text through a Terminal,
 * while the model, the faults and the transcript are reached through the PeerProcess object. One
 * peer is shared by the tests, so its state is reset and the terminal reopened before each test or
 * data row. A fault has to be set before the request it is meant to disturb.
 */
#include "PeerProcess.h"
#include "peerClient.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

using namespace peerClient;

namespace {

// {ok: true} as a QVariant.
const QByteArray kOkPayload = "00000008000000000100000004006F006B000000010001";
// {heating: false, ok: true, state: 5} as a bare map.
const QByteArray kStateMap =
    "000000030000000A0073007400610074006500000002000000000500000004006F006B0000000100010000000E00"
    "680065006100740069006E0067000000010000";
// The smallest QVariant payload, for requests without arguments. streamLayoutsArePinned rebuilds
// it with QDataStream, so a wrong constant shows up there too.
const QByteArray kEmptyMapVariant = "000000080000000000";
// {start: qlonglong 1800, stop: false, pause: false} as a QVariant.
const QByteArray kDelayedStart = "0000000800000000030000000800730074006F00700000000100000000000A0073007400610072007400"
                                 "0000040000000000000007080000000A00700061007500730065000000010000";

// Decodes a reply payload, which is a map without the QVariant header that request payloads carry;
// the two forms can't be swapped. A stream error gives an empty map, the same result as a real
// empty map, so callers check for expected keys.
QVariantMap bareMap(const QByteArray& hex)
{
    QDataStream in(QByteArray::fromHex(hex));
    // The layout of serialized variants depends on the stream version, so it is fixed here instead
    // of following the Qt in use.
    in.setVersion(QDataStream::Qt_5_15);
    QVariantMap map;
    in >> map;
    return in.status() == QDataStream::Ok ? map : QVariantMap();
}

// The client end of the peer's terminal, raw, as a serial port opens it.
class Terminal
{
public:
    // O_NOCTTY keeps the device from becoming the test's controlling terminal. O_NONBLOCK leaves
    // the waiting to poll(), so the deadlines below hold.
    explicit Terminal(const QString& path)
        : m_fd(::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
        termios mode{};
        if (m_fd >= 0 && tcgetattr(m_fd, &mode) == 0) {
            // Without raw mode the line discipline would hold back input until a newline and could
            // translate a carriage return, and the tests for a missing newline and a stray CR
            // depend on seeing those bytes unchanged.
            cfmakeraw(&mode);
            tcsetattr(m_fd, TCSANOW, &mode);
        }
    }
    ~Terminal() { close(); }
    bool isOpen() const { return m_fd >= 0; }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // Marks the descriptor as gone, so the destructor doesn't close it again after an explicit
        // close().
        m_fd = -1;
    }

    // Sends everything under a single deadline, since a non-blocking terminal may take only part
    // of a large buffer at a time. A failed QCOMPARE here records the failure but returns only
    // from this helper; the calling test goes on.
    void write(const QByteArray& bytes)
    {
        qint64 done = 0;
        const QDeadlineTimer deadline(kWaitMs);
        while (done < bytes.size() && !deadline.hasExpired()) {
            pollfd p{m_fd, POLLOUT, 0};
            // The minimum of 1 ms covers a deadline that runs out between the loop check and this
            // call.
            if (::poll(&p, 1, int(qMax<qint64>(1, deadline.remainingTime()))) <= 0)
                break;
            const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0)
                done += n;
        }
        QCOMPARE(done, qint64(bytes.size()));
    }

    // Reads until a newline, the time is up or no byte came for quietMs; counts the reads.
    // Bytes after the first newline are kept for the next call.
    QByteArray readLine(int timeoutMs = kWaitMs, int* reads = nullptr)
    {
        QByteArray& bytes = m_pending;
        const QDeadlineTimer deadline(timeoutMs);
        while (!bytes.contains('\n') && !deadline.hasExpired()) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, int(qMax<qint64>(1, deadline.remainingTime()))) <= 0)
                break;
            char chunk[4096];
            const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
            if (n <= 0)
                break;
            bytes.append(chunk, int(n));
            if (reads)
                ++*reads;
        }
        // The newline stays in the returned line, so tests can tell a complete line from one cut
        // off by the deadline. Without a newline all pending bytes are returned and the buffer
        // ends up empty.
        const int end = bytes.indexOf('\n');
        const QByteArray line = end < 0 ? bytes : bytes.left(end + 1);
        bytes.remove(0, line.size());
        return line;
    }

    // Returns the next line, which is the answer only if no earlier line is still pending or on
    // its way.
    QByteArray ask(const QByteArray& line, int timeoutMs = kWaitMs)
    {
        write(line);
        return readLine(timeoutMs);
    }

private:
    int m_fd;
    QByteArray m_pending; // read past the last line returned
};

} // namespace

class TestPeerSerial : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PeerProcess> m_peer;
    std::unique_ptr<Terminal> m_tty;

    // Sends a request and decodes its reply. A good reply such as "COMMAND:state:<hex>:\n" splits
    // into four fields, the last being just the newline. Anything else, ERROR replies included,
    // comes back under the key "bad reply", so a test looking for its own key fails instead of
    // reading a wrong payload.
    QVariantMap command(const QByteArray& method, const QByteArray& payload)
    {
        const QByteArray reply = m_tty->ask("COMMAND:" + method + ":" + payload + "\n");
        const QList<QByteArray> fields = reply.split(':');
        if (fields.size() != 4 || fields[0] != "COMMAND" || fields[1] != method || fields[3] != "\n")
            return {{"bad reply", reply}};
        return bareMap(fields[2]);
    }

private slots:
    void initTestCase() { PeerProcess::startShared(m_peer, {"--serial"}); }
    // Runs before each test and each data row. The new Terminal also starts with an empty pending
    // buffer, so unread bytes held by the previous one can't be taken for a reply.
    void init()
    {
        QVERIFY(m_peer->resetState());
        m_tty = std::make_unique<Terminal>(m_peer->ttyPath());
        QVERIFY(m_tty->isOpen());
    }
    void cleanup() { m_tty.reset(); }
    void cleanupTestCase() { m_peer.reset(); }

    // Checks the constants against QDataStream itself, one by encoding and one by decoding,
    // without a request to the peer. If this fails, payload mismatches in the other tests may come
    // from the constants.
    void streamLayoutsArePinned()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << QVariant(QVariantMap());
        QCOMPARE(bytes.toHex().toUpper(), kEmptyMapVariant);
        QCOMPARE(bareMap(kStateMap), (QVariantMap{{"heating", false}, {"ok", true}, {"state", 5}}));
    }

    void handshake() { QCOMPARE(m_tty->ask("WHO ARE YOU\n"), QByteArray("IT IS ME\n")); }

    void stateRequestGetsTheModelAsABareMap()
    {
        QVERIFY(m_peer->set({{"state", 5}}));
        // Compares the raw line instead of a decoded map, so key order, value types, upper-case
        // hex and the closing empty field all count.
        const QByteArray reply = m_tty->ask("COMMAND:state:" + kOkPayload + "\n");
        QCOMPARE(reply, "COMMAND:state:" + kStateMap + ":\n");
    }

    void requestsApplyToTheModel()
    {
        QVERIFY(m_peer->set({{"t1", 200}}));
        const QVariantMap temperature = command("get_temperature", kEmptyMapVariant);
        QCOMPARE(temperature.value("t1"), QVariant(200.0));
        QCOMPARE(temperature.value("heating"), QVariant(false));
        QVERIFY(!temperature.contains("ok"));

        const QVariantMap printing = command("printing", kDelayedStart);
        QCOMPARE(printing.value("start"), QVariant(true));
        const QVariantMap dashboard = command("dashboard_state", kOkPayload);
        QCOMPARE(dashboard.value("printing_delayed"), QVariant(true));
        // The delayed start asked for 1800, so 1791 or more passes, which leaves room for time
        // spent between the two commands. A missing key converts to 0 and fails.
        QVERIFY(dashboard.value("time_remains").toInt() > 1790);

        // The serial link keeps serving after a service command.
        QCOMPARE(command("shutdown", kOkPayload).value("ok"), QVariant(true));
        // Uses ask() because command() would wrap these ERROR lines as bad replies. The second
        // payload is refused for its non-hex characters.
        QCOMPARE(m_tty->ask("COMMAND:fly:" + kOkPayload + "\n"), QByteArray("ERROR:fly:Unknown method:\n"));
        QCOMPARE(m_tty->ask("COMMAND:state:00zz\n"), QByteArray("ERROR:state:Bad payload:\n"));
    }

    void uploadAssemblesTheFile()
    {
        QCOMPARE(m_tty->ask("FILE_START:m.gcode\n"), QByteArray("OK\n"));
        // The last field, 112, equals the XOR of the ASCII codes of the six characters 47310A, not
        // of the three bytes they encode. The next line sends 113 for the same text and gets
        // RESPOND.
        QCOMPARE(m_tty->ask("FILE_BODY_B:47310A:112\n"), QByteArray("OK\n"));
        QCOMPARE(m_tty->ask("FILE_BODY_B:47310A:113\n"), QByteArray("RESPOND\n"));
        QCOMPARE(m_tty->ask("FILE_BODY:4D00310030003500:119\n"), QByteArray("OK\n"));
        QCOMPARE(m_tty->ask("FILE_BODY::0\n"), QByteArray("OK\n"));
        QCOMPARE(m_tty->ask("FILE_END:\n"), QByteArray("OK\n"));
        const QJsonObject file = m_peer->control({{"cmd", "files"}}).value("files").toArray().at(0).toObject();
        QCOMPARE(file.value("path").toString(), QString("m.gcode"));
        // The accepted FILE_BODY_B line gives "G1\n" as sent, and the one answered with RESPOND
        // adds nothing. FILE_BODY carries UTF-16LE text without a newline and gains one in the
        // file, so its empty line becomes a lone "\n".
        const QByteArray content = "G1\nM105\n\n";
        QCOMPARE(file.value("sha256").toString().toLatin1(),
                 QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
        QCOMPARE(m_tty->ask("FILE_START:../up.gcode\n"), QByteArray("REFUSED\n"));
    }

    void uploadFaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QList<QByteArray>>(
            "replies"); // to the start line and two body lines, sent until one is silent
        const QByteArray ok = "OK\n";
        // The first body line is answered with RESPOND twice and accepted on the third sending,
        // then the second is accepted. With the start line that makes five replies.
        QTest::newRow("respond twice") << "respond" << QJsonObject{{"line", 1}, {"times", 2}}
                                       << QList<QByteArray>{ok, "RESPOND\n", "RESPOND\n", ok, ok};
        QTest::newRow("cancel") << "cancel" << QJsonObject{{"line", 2}} << QList<QByteArray>{ok, ok, "CANCEL\n"};
        QTest::newRow("silence") << "silence" << QJsonObject{{"line", 1}} << QList<QByteArray>{ok, ""};
        QTest::newRow("start refused") << "refuse_start" << QJsonObject{} << QList<QByteArray>{"REFUSED\n"};
    }
    void uploadFaults()
    {
        QFETCH(QString, kind);
        QFETCH(QJsonObject, params);
        QFETCH(QList<QByteArray>, replies);
        QVERIFY(m_peer->fault("serial", kind, params));
        QList<QByteArray> got{m_tty->ask("FILE_START:f.gcode\n")};
        // got.size() is the index of the next expected reply. The same body line serves as a
        // resend after RESPOND and as the next line after OK; any other answer ends the exchange.
        // Where silence is expected, the wait is 300 ms instead of the full timeout.
        while (got.size() < replies.size() && (got.last() == "OK\n" || got.last() == "RESPOND\n"))
            got.append(m_tty->ask("FILE_BODY_B:47310A:112\n", replies.at(got.size()).isEmpty() ? 300 : kWaitMs));
        QCOMPARE(got, replies);
    }

    void replyFaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QByteArray>("reply");
        const QByteArray good = "COMMAND:state:" + kStateMap + ":\n";
        QTest::newRow("three fields") << "three_fields" << QJsonObject{} << "COMMAND:state:" + kStateMap + "\n";
        QTest::newRow("wrong method") << "wrong_method" << QJsonObject{{"name", "echo"}}
                                      << "COMMAND:echo:" + kStateMap + ":\n";
        QTest::newRow("error") << "error_reply" << QJsonObject{{"text", "Busy"}} << QByteArray("ERROR:state:Busy:\n");
        QTest::newRow("garbage") << "garbage" << QJsonObject{} << QByteArray("#@!garbage%&\n");
        QTest::newRow("no newline") << "no_newline" << QJsonObject{} << good.chopped(1);
        QTest::newRow("late") << "late" << QJsonObject{{"ms", 300}} << good;
        QTest::newRow("stray CR") << "stray_cr" << QJsonObject{} << good + '\r';
        QTest::newRow("second line") << "second_line" << QJsonObject{} << good + "EXTRA LINE\n";
        // The fault is limited to another method, so the state request must still get the normal
        // reply.
        QTest::newRow("other method only") << "garbage" << QJsonObject{{"method", "echo"}} << good;
    }
    void replyFaults()
    {
        QFETCH(QString, kind);
        QFETCH(QJsonObject, params);
        QFETCH(QByteArray, reply);
        // kStateMap holds state 5, so the model has to match before replies are compared byte by
        // byte.
        QVERIFY(m_peer->set({{"state", 5}}));
        QVERIFY(m_peer->fault("serial", kind, params));
        m_tty->write("COMMAND:state:" + kOkPayload + "\n");
        // A reply that doesn't end in a newline gets the short wait, as readLine may have to run
        // to its deadline.
        QByteArray got = m_tty->readLine(reply.endsWith('\n') ? kWaitMs : 300);
        // Fetches what follows the first newline, such as the stray CR or the extra line, since
        // readLine stops at that newline.
        if (got.size() < reply.size())
            got += m_tty->readLine(300);
        QCOMPARE(got, reply);
        const QJsonArray transcript = m_peer->transcript("serial");
        if (kind == "late") {
            // The delay is taken from the peer's transcript, between its first and last entries,
            // so the test's own waiting isn't measured.
            const double in = transcript.at(0).toObject().value("ms").toDouble();
            QVERIFY(transcript.last().toObject().value("ms").toDouble() - in >= 300);
        }
    }

    void replyInPiecesTakesSeveralReads()
    {
        QVERIFY(m_peer->fault("serial", "pieces"));
        m_tty->write("COMMAND:state:" + kOkPayload + "\n");
        int reads = 0;
        QVERIFY(m_tty->readLine(kWaitMs, &reads).endsWith(":\n"));
        // Only read() calls that return bytes are counted. A short reply arriving in one go could
        // be taken by a single read, so three show that it was split.
        QVERIFY(reads >= 3);
    }

    void valueGivenAsHex()
    {
        // A nested map {a: 1} as a QVariant, set under "extra".
        QVERIFY(m_peer->fault("serial", "value",
                              {{"key", "extra"}, {"hex", "000000080000000001000000020061000000020000000001"}}));
        const QVariantMap reply = command("state", kOkPayload);
        QCOMPARE(reply.value("extra").toMap(), (QVariantMap{{"a", 1}}));
        // The injected value is added to the reply beside the usual keys and doesn't replace them.
        QCOMPARE(reply.value("ok"), QVariant(true));
    }

    void handshakeFaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("minReads");
        QTest::newRow("silent") << "handshake_silent" << QByteArray() << 0;
        QTest::newRow("lower case") << "handshake_lower" << QByteArray("it is me\n") << 1;
        QTest::newRow("pieces") << "handshake_pieces" << QByteArray("IT IS ME\n") << 3;
        QTest::newRow("no newline") << "handshake_no_newline" << QByteArray("IT IS ME") << 1;
        QTest::newRow("late") << "handshake_late" << QByteArray("IT IS ME\n") << 1;
    }
    void handshakeFaults()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, reply);
        QFETCH(int, minReads);
        // Every row passes the 200 ms, but only the late row checks the delay. The 400 ms wait
        // below is used for the silent and unfinished replies.
        QVERIFY(m_peer->fault("serial", kind, {{"ms", 200}}));
        m_tty->write("WHO ARE YOU\n");
        int reads = 0;
        QCOMPARE(m_tty->readLine(reply.endsWith('\n') ? kWaitMs : 400, &reads), reply);
        QVERIFY(reads >= minReads);
        if (kind == "handshake_late") {
            const QJsonArray transcript = m_peer->transcript("serial");
            QVERIFY(transcript.last().toObject().value("ms").toDouble()
                        - transcript.at(0).toObject().value("ms").toDouble()
                    >= 200);
        }
    }

    void chatterAndPacing()
    {
        QVERIFY(m_peer->fault("serial", "chatter", {{"lines", 3}, {"ms", 5}}));
        // These lines arrive without a request. Several may come in one read; the pending buffer
        // still hands them out one per call.
        QCOMPARE(m_tty->readLine(), QByteArray("BUSY 3\n"));
        QCOMPARE(m_tty->readLine(), QByteArray("BUSY 2\n"));
        QCOMPARE(m_tty->readLine(), QByteArray("BUSY 1\n"));

        QVERIFY(m_peer->control({{"cmd", "reset"}}).value("ok").toBool());
        QVERIFY(m_peer->fault("serial", "pace", {{"baud", 1200}}));
        QCOMPARE(m_tty->ask("WHO ARE YOU\n"), QByteArray("IT IS ME\n"));
        // 12 bytes in and 9 out at 1200 baud take 100 ms and 75 ms.
        const QJsonArray transcript = m_peer->transcript("serial");
        const QJsonObject out = transcript.last().toObject();
        QCOMPARE(out.value("dir").toString(), QString("out"));
        // At ten bits per byte, 12 * 10 / 1200 is 0.1 s and 9 * 10 / 1200 is 0.075 s, 175 ms
        // together. Only this lower bound is checked, so a slow machine doesn't fail the test.
        QVERIFY(out.value("ms").toDouble() - transcript.first().toObject().value("ms").toDouble() >= 175);
    }

    void terminalKeepsServingAfterReopening()
    {
        QCOMPARE(m_tty->ask("WHO ARE YOU\n"), QByteArray("IT IS ME\n"));
        // Closing must come first: the assignment below builds the new Terminal before destroying
        // the old one, so otherwise the two would overlap and the terminal would never be without
        // this client.
        m_tty->close();
        m_tty = std::make_unique<Terminal>(m_peer->ttyPath());
        QVERIFY(m_tty->isOpen());
        QCOMPARE(m_tty->ask("WHO ARE YOU\n"), QByteArray("IT IS ME\n"));
    }

    void overlongLineIsDropped()
    {
        // Sends 1048586 bytes without a newline. Waiting for the transcript event puts the drop
        // before the handshake, which must then be answered as a line of its own, not as the tail
        // of the x run.
        m_tty->write(QByteArray((1 << 20) + 10, 'x'));
        QTRY_VERIFY_WITH_TIMEOUT(hasEvent(m_peer->transcript("serial"), "line too long, dropped"), kWaitMs);
        QCOMPARE(m_tty->ask("WHO ARE YOU\n"), QByteArray("IT IS ME\n"));
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc include that follows is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPeerSerial)
#include "tst_peer_serial.moc"
