/*
 * Drives the peer's upload port over a plain TCP socket and compares its answers byte for byte.
 * open() sends the opening frames and announce() offers one file; both return the peer's reply,
 * after which a test writes data frames by hand and looks at the outcome through the peer's
 * control commands, its transcript or the disk. One peer serves all tests, and init() resets it
 * before connecting the shared socket. The fault tests first tell the peer how to misbehave, then
 * check its reaction.
 */
#include "PeerProcess.h"
#include "peerClient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

using namespace peerClient;

namespace {

// A frame as the uploader builds it: the total counts its own digits.
QByteArray frame(char type, const QByteArray& payload)
{
    // The 4 counts the tab, the newline, the type and the NUL after it. A 3-byte payload gives
    // base 1 + 3 + 4 = 8 and total 9.
    const int length = payload.size();
    const int base = QByteArray::number(length).size() + length + 4;
    int total = base + QByteArray::number(base).size();
    // Adding the digits can itself lengthen the number: 92 bytes give base 98 and 98 + 2 = 100,
    // which needs three digits, so the total becomes 101.
    if (QByteArray::number(total).size() > QByteArray::number(base).size())
        ++total;
    return QByteArray::number(total) + '\t' + QByteArray::number(length) + '\n' + type + '\0' + payload;
}

// Without a payload there is no NUL after the type, which makes 5 bytes; frame() with an empty
// payload would give 6.
QByteArray bare(char type)
{
    return QByteArray("5\t0\n", 4) + type;
}

const QByteArray kAccept = bare(0x12);
// The literal is split because "\0" followed by a digit would read as one octal escape. The length
// is given because the text would otherwise end at the NUL.
const QByteArray kOffsetZero("7\t1\n\x09\0"
                             "0",
                             7);

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

class TestPeerXfer : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PeerProcess> m_peer;
    QTcpSocket m_socket;

    // Sends the opening frames and reads the answer to the start request.
    QByteArray open(int files = 1, int bytes = 1)
    {
        m_socket.write(frame(0x14, "desk"));
        m_socket.write(frame(0x0d, QByteArray::number(files) + '\0'));
        m_socket.write(frame(0x0e, QByteArray::number(bytes) + '\0'));
        m_socket.write(bare(0x11));
        return readAtLeast(m_socket, 5);
    }

    QByteArray announce(const QByteArray& name, qint64 size)
    {
        m_socket.write(frame(0x06, name) + frame(0x07, QByteArray::number(size)) + bare(0x04));
        return readAtLeast(m_socket, 5);
    }

    QJsonArray files() { return m_peer->control({{"cmd", "files"}}).value("files").toArray(); }

    // Every entry below the peer's files folder, links not followed.
    QStringList everything() const
    {
        QDirIterator all(m_peer->filesDir(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                         QDirIterator::Subdirectories);
        QStringList found;
        while (all.hasNext())
            found << all.next().mid(m_peer->filesDir().size());
        found.sort();
        return found;
    }

private slots:
    void initTestCase() { PeerProcess::startShared(m_peer, {"--xfer", "0"}); }
    void init()
    {
        QVERIFY(m_peer->resetState());
        QVERIFY(connectTo(m_socket, m_peer->port("xfer")));
    }
    // abort() drops unsent data at once; stopReadingFillsTheSocket() ends with much of it still
    // queued.
    void cleanup() { m_socket.abort(); }
    void cleanupTestCase() { m_peer.reset(); }

    void framesOfTheRightLength()
    {
        QCOMPARE(frame(0x14, "abc").size(), 9);
        QCOMPARE(frame(0x03, QByteArray(4, 'x')).size(), 11);
        QCOMPARE(frame(0x03, QByteArray(92, 'x')).size(), 101);
        QCOMPARE(frame(0x03, QByteArray(93, 'x')).size(), 102);
        QCOMPARE(frame(0x03, QByteArray(4096, 'x')).left(5), QByteArray("4108\t"));
    }

    void uploadsAFileAndANestedFolder()
    {
        QByteArray content(4097, '\0');
        // The pattern runs through all 256 byte values, with the first NUL at index 219 (219 * 7 +
        // 3 = 1536), so content handled as text would not survive.
        for (int i = 0; i < content.size(); ++i)
            content[i] = char(i * 7 + 3);
        // 4102 is the 4097 bytes of part.bin plus the 5 of top.txt.
        QCOMPARE(open(2, 4102), kAccept);
        m_socket.write(frame(0x0b, "outer") + frame(0x0b, "inner"));
        QCOMPARE(announce("part.bin", content.size()), kOffsetZero);
        m_socket.write(frame(0x03, content.left(4096)) + frame(0x03, content.mid(4096)) + bare(0x05));
        m_socket.write(bare(0x0c) + bare(0x0c));
        QCOMPARE(announce("top.txt", 5), kOffsetZero);
        m_socket.write(frame(0x03, "hello") + bare(0x05) + bare(0x10));
        m_socket.disconnectFromHost();

        QTRY_COMPARE_WITH_TIMEOUT(files().size(), 2, kWaitMs);
        const QJsonObject part = files().at(0).toObject();
        QCOMPARE(part.value("path").toString(), QString("outer/inner/part.bin"));
        QCOMPARE(part.value("size").toInt(), 4097);
        QCOMPARE(part.value("sha256").toString().toLatin1(), sha256(content));
        QCOMPARE(files().at(1).toObject().value("sha256").toString().toLatin1(), sha256("hello"));
        QFile stored(m_peer->filesDir() + "/sandbox/outer/inner/part.bin");
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), content);

        const QList<QByteArray> in = frames(m_peer->transcript("xfer"), "in");
        // 4 opening frames, 2 folders, 6 for part.bin, 2 to leave the folders, 5 for top.txt and
        // the closing 0x10 make 20. Index 6 is the first frame after the folders.
        QCOMPARE(in.size(), 20);
        QCOMPARE(in.at(6), frame(0x06, "part.bin"));
    }

    void hostileNamesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("folder");
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("slash") << QByteArray("../x") << false;
        QTest::newRow("absolute") << QByteArray("/tmp/x") << false;
        QTest::newRow("backslash") << QByteArray("a\\b") << false;
        QTest::newRow("dots") << QByteArray("..") << true;
        QTest::newRow("nul") << QByteArray("a\0b", 3) << false;
        QTest::newRow("folder slash") << QByteArray("a/b") << true;
        // The name itself is plain; what counts is that the test puts a link of that name, leading
        // outside, into the sandbox.
        QTest::newRow("link") << QByteArray("link") << true;
    }
    void hostileNamesAreRefused()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, folder);
        QTemporaryDir outside;
        const QString link = m_peer->filesDir() + "/sandbox/link";
        // A row that failed early may have left its link, and QFile::link() does not overwrite.
        QFile::remove(link);
        QVERIFY(QFile::link(outside.path(), link));
        // Taken after the link is made, so the link belongs to both lists.
        const QStringList before = everything();
        QCOMPARE(open(), kAccept);
        if (folder) {
            // No reply to the folder frame is read; the refusal is expected as the answer to the
            // file announced after it.
            m_socket.write(frame(0x0b, name));
            QCOMPARE(announce("f.txt", 1), bare(0x13));
        } else {
            QCOMPARE(announce(name, 1), bare(0x13));
        }
        // The peer may have closed already, and waitForDisconnected() returns false on an
        // unconnected socket.
        QVERIFY(m_socket.state() == QAbstractSocket::UnconnectedState || m_socket.waitForDisconnected(kWaitMs));
        QVERIFY(QDir(outside.path()).isEmpty());
        QCOMPARE(everything(), before);
        QVERIFY(QFile::remove(link));
    }

    // atStart tells which reply the fault replaces: the one to the start request, or the one to
    // the file announcement after a normal start.
    void replyFaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("refuse") << "refuse" << QJsonObject{} << true << bare(0x13);
        QTest::newRow("offset") << "offset" << QJsonObject{{"offset", 3}} << false
                                << QByteArray("7\t1\n\x09\0"
                                              "3",
                                              7);
        QTest::newRow("step") << "step" << QJsonObject{} << false << bare(0x0a);
        QTest::newRow("skip") << "skip" << QJsonObject{} << false << bare(0x08);
        QTest::newRow("no tab") << "no_tab" << QJsonObject{} << true << QByteArray("0123456789\n");
        QTest::newRow("zero total") << "zero_total" << QJsonObject{} << true << QByteArray("0\t0\n\x12");
        QTest::newRow("non-numeric total") << "non_numeric_total" << QJsonObject{} << true << QByteArray("x\t0\n\x12");
        QTest::newRow("payload above total") << "long_payload" << QJsonObject{} << false
                                             << QByteArray("7\t9\n\x09\0"
                                                           "0",
                                                           7);
        QTest::newRow("negative offset") << "negative_offset" << QJsonObject{} << false
                                         << QByteArray("8\t2\n\x09\0"
                                                       "-5",
                                                       8);
        QTest::newRow("raw") << "raw" << QJsonObject{{"hex", "4142434445"}} << true << QByteArray("ABCDE");
    }
    void replyFaults()
    {
        QFETCH(QString, kind);
        QFETCH(QJsonObject, params);
        QFETCH(bool, atStart);
        QFETCH(QByteArray, bytes);
        if (!atStart)
            QCOMPARE(open(), kAccept);
        QVERIFY(m_peer->fault("xfer", kind, params));
        QCOMPARE(atStart ? open() : announce("a.txt", 10), bytes);
        // The four well-formed replies pass without the event; the others must also be noted in
        // the transcript.
        QVERIFY(hasEvent(m_peer->transcript("xfer"), "fault " + kind) || kind == "refuse" || kind == "offset"
                || kind == "step" || kind == "skip");
    }

    // Offset 3 of 6 means the sender starts at its fourth byte: 3 skipped plus the 3 of "def" give
    // size 6. The content is not compared, as bytes 0 to 2 were not sent.
    void offsetFaultResumesTheFileThere()
    {
        QCOMPARE(open(), kAccept);
        QVERIFY(m_peer->fault("xfer", "offset", {{"offset", 3}}));
        QCOMPARE(announce("r.txt", 6), QByteArray("7\t1\n\x09\0"
                                                  "3",
                                                  7));
        m_socket.write(frame(0x03, "def") + bare(0x05));
        QTRY_COMPARE_WITH_TIMEOUT(files().size(), 1, kWaitMs);
        QCOMPARE(files().at(0).toObject().value("size").toInt(), 6);
    }

    void faultsAtAByte_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("pause") << "pause" << (bare(0x19) + bare(0x18));
        QTest::newRow("cancel") << "cancel" << bare(0x1a);
        QTest::newRow("done early") << "done_early" << bare(0x15);
        QTest::newRow("close") << "close" << QByteArray();
    }
    void faultsAtAByte()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QCOMPARE(open(), kAccept);
        // The fault is due at content byte 100, so 99 bytes must bring no reaction and one more
        // must set it off. The announced 8192 keeps that point well before the end of the file.
        QVERIFY(m_peer->fault("xfer", kind, {{"at", 100}, {"ms", 50}}));
        QCOMPARE(announce("big.bin", 8192), kOffsetZero);
        m_socket.write(frame(0x03, QByteArray(99, 'a')));
        QVERIFY(!m_socket.waitForReadyRead(100));
        m_socket.write(frame(0x03, QByteArray(1, 'a')));
        if (bytes.isEmpty())
            QVERIFY(readUntilClosed(m_socket).isEmpty());
        else
            QCOMPARE(readAtLeast(m_socket, bytes.size()), bytes);
    }

    void stopReadingFillsTheSocket()
    {
        QCOMPARE(m_peer->control({{"cmd", "bench"}, {"on", true}}).value("ok"), QJsonValue(true));
        QCOMPARE(open(), kAccept);
        QVERIFY(m_peer->fault("xfer", "stop_reading", {{"at", 1}}));
        // 64 MiB are announced and the loop queues a quarter of that, 4096 * 4096 bytes = 16 MiB,
        // so the upload cannot complete.
        QCOMPARE(announce("full.bin", 64 << 20), kOffsetZero);
        const QByteArray block = frame(0x03, QByteArray(4096, 'b'));
        // write() adds to Qt's own buffer, so the loop does not block when the peer stops reading.
        for (int i = 0; i < 4096; ++i)
            m_socket.write(block);
        QTRY_VERIFY_WITH_TIMEOUT(hasEvent(m_peer->transcript("xfer"), "fault stop_reading"), kWaitMs);
        // Gives the socket up to half a second to write, then counts the transcript entries. Two
        // equal counts in a row mean that the peer took nothing more.
        const auto received = [this] {
            for (int i = 0; i < 5; ++i)
                m_socket.waitForBytesWritten(100);
            return m_peer->transcript("xfer").size();
        };
        const int first = received();
        QCOMPARE(received(), first);
        QVERIFY(first < 4096);
        QVERIFY(m_socket.bytesToWrite() > 0);
    }

    void garbageFromTheClientClosesTheConnection()
    {
        // The text has neither a number nor a tab, and the peer has to close instead of waiting
        // for more.
        m_socket.write("this is no frame at all");
        QVERIFY(m_socket.waitForDisconnected(kWaitMs));
        // The first socket is closed by now. This header claims a total of 999999999 bytes with a
        // payload of 5.
        QTcpSocket huge;
        QVERIFY(connectTo(huge, m_peer->port("xfer")));
        huge.write("999999999\t5\n\x03");
        QVERIFY(huge.waitForDisconnected(kWaitMs));
    }
};

QTEST_GUILESS_MAIN(TestPeerXfer)
#include "tst_peer_xfer.moc"
