/*
 * Drives the peer's camera port with hand-written HTTP requests and decodes the JPEG pictures that
 * come back. One peer process serves the whole class, and its state is reset before each test so
 * that a mode or fault set by one does not reach the next. Single answers are read until the peer
 * closes the connection, while streams are cut into pictures by the length in each part's header.
 * Modes and faults go over the control channel and must be set before the request they are to
 * affect.
 */
#include "PeerProcess.h"
#include "eventWait.h"
#include "peerClient.h"

#include <QImage>
#include <QtTest>

using namespace peerClient;

namespace {

// Both fields are empty when the connection failed or closed without a byte, which is how the
// close fault is recognised.
struct Answer
{
    QByteArray head;
    QByteArray body;
};

// Without a blank line the whole input counts as head and the body stays empty. The 4 skips the
// two line ends that separate them.
Answer split(const QByteArray& bytes)
{
    const int end = bytes.indexOf("\r\n\r\n");
    return end < 0 ? Answer{bytes, {}} : Answer{bytes.left(end), bytes.mid(end + 4)};
}

// Bytes that are no JPEG give a null image, so the callers' size checks fail instead of the
// decoding.
QImage jpeg(const QByteArray& bytes)
{
    return QImage::fromData(bytes, "JPG");
}

} // namespace

class TestPeerCamera : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PeerProcess> m_peer;

    // Fits only answers after which the peer closes the connection; on an endless stream the read
    // would last until its time is up.
    Answer get(const QByteArray& target)
    {
        QTcpSocket socket;
        if (!connectTo(socket, m_peer->port("cam")))
            return {};
        socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        return split(readUntilClosed(socket));
    }

    // The pictures of the stream at target, until count came or the peer closed.
    QList<QImage> streamFrames(const QByteArray& target, int count, bool* closed = nullptr)
    {
        QTcpSocket socket;
        if (!connectTo(socket, m_peer->port("cam")))
            return {};
        socket.write("GET " + target + " HTTP/1.1\r\n\r\n");
        QByteArray bytes;
        QList<QImage> frames;
        // One deadline covers the whole series of pictures, not each of them.
        const QDeadlineTimer deadline(kWaitMs);
        while (frames.size() < count && !deadline.hasExpired()) {
            // A wait without data ends the loop only if the connection is gone as well; otherwise
            // the deadline decides.
            if (!socket.waitForReadyRead(int(deadline.remainingTime())) && socket.state() != QTcpSocket::ConnectedState)
                break;
            bytes += socket.readAll();
            // Each part: boundary, headers with the length, blank line, picture.
            while (frames.size() < count) {
                // The label "Content-Length: " is 16 characters long, so the number starts at part
                // + 16 and ends at the next line end. With "Content-Length: 5000" the four
                // characters 5000 are cut out.
                const int part = bytes.indexOf("Content-Length: ", bytes.indexOf("--korvframe"));
                const int body = bytes.indexOf("\r\n\r\n", part);
                if (part < 0 || body < 0)
                    break;
                const int length = bytes.mid(part + 16, bytes.indexOf("\r\n", part) - part - 16).toInt();
                // The picture is not complete yet. The buffer is left as it is, so the same part
                // is found again after the next read.
                if (bytes.size() < body + 4 + length)
                    break;
                frames.append(jpeg(bytes.mid(body + 4, length)));
                // Removes everything up to the end of this picture; line ends before the next
                // boundary do no harm, because the search looks for the boundary itself.
                bytes.remove(0, body + 4 + length);
            }
        }
        if (closed)
            *closed = socket.state() != QTcpSocket::ConnectedState;
        return frames;
    }

    void setMode(const QString& mode)
    {
        // A failing QCOMPARE leaves only this helper: the failure is recorded, but the calling
        // test runs on.
        QCOMPARE(m_peer->control({{"cmd", "camera"}, {"mode", mode}}).value("ok"), QJsonValue(true));
    }

private slots:
    void initTestCase() { PeerProcess::startShared(m_peer, {"--cam", "0"}); }
    void init() { QVERIFY(m_peer->resetState()); }
    void cleanupTestCase() { m_peer.reset(); }

    void streamModeServesFramesAtTheAddress()
    {
        for (const QByteArray target : {"/", "/?action=stream"}) {
            bool closed = false;
            const QList<QImage> frames = streamFrames(target, 2, &closed);
            QCOMPARE(frames.size(), 2);
            QCOMPARE(frames[0].size(), QSize(640, 480));
            // Two pictures in a row must differ at the same pixel, which shows that the stream
            // moves and does not repeat one picture.
            QVERIFY(frames[0].pixelColor(10, 10) != frames[1].pixelColor(10, 10));
            QVERIFY(!closed);
        }
        // Answers are kept in the transcript by their headers and sizes only.
        for (const QJsonValue& entry : m_peer->transcript("cam"))
            QVERIFY(!entry.toObject().contains("hex") || entry.toObject().value("dir") == "in");

        QVERIFY(
            m_peer
                ->control({{"cmd", "camera"}, {"mode", "stream"}, {"interval_ms", 5}, {"width", 1280}, {"height", 720}})
                .value("ok")
                .toBool());
        const QList<QImage> large = streamFrames("/", 3);
        QCOMPARE(large.size(), 3);
        QCOMPARE(large.first().size(), QSize(1280, 720));
    }

    void streamFaults()
    {
        // "end": the peer closes the stream after its frames.
        QVERIFY(m_peer->fault("cam", "end", {{"after", 2}}));
        bool closed = false;
        // Five pictures are asked for, so getting two together with a closed connection shows that
        // the peer ended the stream, not the count.
        QCOMPARE(streamFrames("/", 5, &closed).size(), 2);
        QVERIFY(closed);
        // "stall": after its frames, a part that never ends comes a byte at a time.
        QVERIFY(m_peer->fault("cam", "stall", {{"after", 1}}));
        QTcpSocket socket;
        QVERIFY(connectTo(socket, m_peer->port("cam")));
        socket.write("GET / HTTP/1.1\r\n\r\n");
        QByteArray bytes;
        // Two boundaries mean one whole picture and the start of the part that stalls. The macro
        // evaluates the expression again and again, and each round appends what has arrived since.
        QTRY_VERIFY_WITH_TIMEOUT((bytes += socket.readAll()).count("--korvframe") == 2, kEventWaitMs);
        const int size = bytes.size();
        // At least two more bytes must trickle in, while the boundary count below stays at two
        // because the part never ends.
        QTRY_VERIFY_WITH_TIMEOUT((bytes += socket.readAll()).size() >= size + 2, kEventWaitMs);
        QCOMPARE(bytes.count("--korvframe"), 2);
    }

    void pageModeServesAPageAroundTheStream()
    {
        setMode("page");
        const Answer page = get("/");
        QVERIFY(page.head.startsWith("HTTP/1.0 200"));
        QVERIFY(page.head.contains("Content-Type: text/html"));
        QVERIFY(page.body.contains("<img src=\"/?action=stream\""));
        const QList<QImage> frames = streamFrames("/?action=stream", 2);
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames[0].size(), QSize(640, 480));
        QVERIFY(!m_peer->control({{"cmd", "camera"}, {"mode", "film"}}).value("ok").toBool());
        // The picture from another server.
        QVERIFY(m_peer->control({{"cmd", "camera"}, {"mode", "page"}, {"picture", "http://127.0.0.1:9/s?a=1&b=2"}})
                    .value("ok")
                    .toBool());
        // The ampersand of the address must appear as &amp; because it stands inside an HTML
        // attribute.
        QVERIFY(get("/").body.contains("<img src=\"http://127.0.0.1:9/s?a=1&amp;b=2\""));
    }

    void notFoundModeServesSnapshots()
    {
        setMode("not_found");
        const Answer page = get("/");
        QVERIFY(page.head.startsWith("HTTP/1.0 404"));
        QVERIFY(page.body.contains("Not Found"));
        const QImage first = jpeg(get("/?action=snapshot").body);
        QCOMPARE(first.size(), QSize(640, 480));
        // The picture changes every second; the view appends the query twice after a restart.
        QTRY_VERIFY_WITH_TIMEOUT(jpeg(get("/?action=snapshot/?action=snapshot").body) != first, kEventWaitMs);
    }

    void faults()
    {
        setMode("not_found");
        QVERIFY(m_peer->fault("cam", "small_snapshot"));
        // Half the usual 640x480 in each direction, so the size alone tells that the fault took
        // effect.
        QCOMPARE(jpeg(get("/?action=snapshot").body).size(), QSize(320, 240));
        QVERIFY(m_peer->fault("cam", "snapshot_not_found"));
        QVERIFY(get("/?action=snapshot").body.contains("Not Found"));
        QVERIFY(m_peer->fault("cam", "close"));
        const Answer closed = get("/?action=snapshot");
        QVERIFY(closed.head.isEmpty() && closed.body.isEmpty());

        QVERIFY(m_peer->control({{"cmd", "reset"}}).value("ok").toBool());
        QVERIFY(m_peer->fault("cam", "delay_headers", {{"ms", 300}}));
        QVERIFY(get("/?action=snapshot").head.startsWith("HTTP/1.0 200"));
        const QJsonArray transcript = m_peer->transcript("cam");
        // The span runs from the first transcript entry to the last, so the reset above matters:
        // with entries of the earlier requests it could pass 300 ms without any delay.
        QVERIFY(transcript.last().toObject().value("ms").toDouble()
                    - transcript.first().toObject().value("ms").toDouble()
                >= 300);
    }
};

QTEST_MAIN(TestPeerCamera)
#include "tst_peer_camera.moc"
