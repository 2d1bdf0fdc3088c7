/*
 * Uploads files through CSendThread to a separate peer process that plays the printer, and checks
 * the building and parsing of TransferFrame on its own. One peer serves all tests and is reset
 * before each row. An upload test writes its files, arms a fault on the peer if it needs one, and
 * only then creates the UploadRun, because the transfer starts with it. It then waits for the run
 * to end and compares the outcome and texts on this side with the frames in the peer's transcript.
 * The two processes are not in step, so what the peer has seen is mostly polled with waitFor().
 */
#include "PeerProcess.h"
#include "printer/CSendThread.h"
#include "printer/TransferFrame.h"
#include "uploadFixtures.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace uploadFixtures;

namespace {

// The shortest frame: total, tab, payload length, newline and type, five bytes in all. The total
// counts its own digits. No zero byte follows the type, unlike in the six-byte form of an empty
// frame.
QByteArray bare(char type)
{
    return QByteArray("5\t0\n", 4) + type;
}

} // namespace

class TestSendThread : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PeerProcess> m_peer;
    // Replaced before each row, which also deletes the previous folder, so each row starts with no
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;

    quint16 port() const { return m_peer->port("xfer"); }
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Asks for the transcript again at each call, so it can be polled until an expected frame
    // shows up.
    QList<Frame> received() { return framesFrom(m_peer->transcript("xfer")); }
    QList<Frame> sent() { return framesFrom(m_peer->transcript("xfer"), "out"); }
    // Big uploads: the peer keeps frame headers only and hashes nothing.
    void benchMode() { QCOMPARE(m_peer->control({{"cmd", "bench"}, {"on", true}}).value("ok"), QJsonValue(true)); }
    // The transcript mixes frames with named events. This looks for an event, such as the peer
    // noting a cancelled upload.
    bool peerEvent(const QString& event)
    {
        for (const QJsonValue& e : m_peer->transcript("xfer"))
            if (e.toObject().value("event").toString() == event)
                return true;
        return false;
    }

private slots:
    void initTestCase() { PeerProcess::startShared(m_peer, {"--xfer", "0"}); }
    // Runs before each row. The timing is static, so short limits set by one test would otherwise
    // carry over to the next.
    void init()
    {
        QVERIFY(m_peer->resetState());
        m_dir = std::make_unique<QTemporaryDir>();
        CSendThread::setTiming({});
    }
    void cleanupTestCase() { m_peer.reset(); }

    void buildsFramesOfTheirTotal_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("total");
        QTest::newRow("3") << 3 << 9;
        // The total includes its own digits, so it can jump. Payload 4 with a one-digit total
        // would make 1+1+1+1+1+1+4 = 10, which needs two digits and so becomes 11; a total of 10
        // does not occur.
        QTest::newRow("4") << 4 << 11;
        // The same jump at three digits: with a two-digit total the sum would be 100, so the frame
        // becomes 101.
        QTest::newRow("92") << 92 << 101;
        QTest::newRow("93") << 93 << 102;
        QTest::newRow("block") << 4096 << 4108;
        // Built from an empty array, the frame still has the byte between type and payload: six
        // bytes, not five.
        QTest::newRow("empty data") << 0 << 6;
    }
    void buildsFramesOfTheirTotal()
    {
        QFETCH(int, length);
        QFETCH(int, total);
        TransferFrame frame;
        frame.build(QByteArray(length, 'x'), 0x06);
        QCOMPARE(frame.total, total);
        QCOMPARE(frame.bytes.size(), total);
        QVERIFY(frame.bytes.startsWith(QByteArray::number(total) + '\t' + QByteArray::number(length) + "\n\x06"));
        // take() removes what it reads from its buffer, so it gets a copy and the copy must end up
        // empty.
        QByteArray buffer = frame.bytes;
        TransferFrame back;
        QCOMPARE(TransferFrame::take(buffer, &back), TransferFrame::Take::Frame);
        QCOMPARE(back.payload, QByteArray(length, 'x'));
        QVERIFY(buffer.isEmpty());
    }

    // A null pointer as data selects the five-byte form. The same frame object is used again for
    // type 0, so the second comparison shows that the earlier bytes are left untouched.
    void buildsTheShortFormWithoutData()
    {
        TransferFrame frame;
        frame.build(nullptr, 0, 0x11);
        QCOMPARE(frame.bytes, bare(0x11));
        frame.build(nullptr, 0, 0); // type 0 builds nothing
        QCOMPARE(frame.bytes, bare(0x11));
    }

    void readsReplyFrames_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("error");
        QTest::addColumn<int>("left");
        // A zero byte stands between type and payload, so the length is passed explicitly. The
        // literal is split because "\05" would be read as one octal escape instead of a zero byte
        // and the digit 5.
        const QByteArray offset("7\t1\n\x09\0"
                                "5",
                                7);
        QTest::newRow("two in one read") << bare(0x12) + offset << 2 << false << 0;
        // The second frame has its header but not its type, so it waits: five bytes are taken and
        // four stay for the next read.
        QTest::newRow("cut short") << bare(0x12) + offset.left(4) << 1 << false << 4;
        QTest::newRow("six-byte empty") << QByteArray("6\t0\n\x0a\0", 6) << 1 << false << 0;
        QTest::newRow("no tab in ten bytes") << QByteArray("0123456789\n") << 0 << true << 0;
        // Nine bytes may still get their tab with the next read, so they are kept. Ten without
        // one, as in the row above, are an error.
        QTest::newRow("no tab yet") << QByteArray("012345678") << 0 << false << 9;
        QTest::newRow("zero total") << QByteArray("0\t0\n\x12", 5) << 0 << true << 0;
        // Below five, the size of the shortest frame.
        QTest::newRow("below header") << QByteArray("4\t0\n\x12", 5) << 0 << true << 0;
        QTest::newRow("negative total") << QByteArray("-5\t0\n\x12", 6) << 0 << true << 0;
        QTest::newRow("not a number") << QByteArray("x\t0\n\x12", 5) << 0 << true << 0;
        // Rejected from the number alone; waiting for that many bytes would leave the upload
        // hanging.
        QTest::newRow("huge total") << QByteArray("99999999\t0\n\x12") << 0 << true << 0;
        // A frame of 7 bytes has room for one payload byte after header, type and zero byte, but 9
        // are claimed.
        QTest::newRow("payload beyond total") << QByteArray("7\t9\n\x09\0"
                                                            "0",
                                                            7)
                                              << 0 << true << 0;
        // A payload of 1 makes a frame of 7, yet the total says 8. The two numbers must agree
        // exactly.
        QTest::newRow("payload short of total") << QByteArray("8\t1\n\x09\0"
                                                              "00",
                                                              8)
                                                << 0 << true << 0;
        QTest::newRow("no newline") << QByteArray("6\t0\x12xx", 6) << 0 << true << 0;
    }
    void readsReplyFrames()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, frames);
        QFETCH(bool, error);
        QFETCH(int, left);
        TransferFrame frame;
        int taken = 0;
        TransferFrame::Take result;
        // One frame per call. The result that ends the loop tells an incomplete frame, which may
        // still grow, from a protocol error.
        while ((result = TransferFrame::take(stream, &frame)) == TransferFrame::Take::Frame)
            ++taken;
        QCOMPARE(taken, frames);
        QCOMPARE(result == TransferFrame::Take::ProtocolError, error);
        // After an error the stream is given up, so what remains in it is not checked.
        if (!error)
            QCOMPARE(stream.size(), left);
    }

    void uploadsFilesAndFolders()
    {
        // One byte more than a block, so the file needs a full block and a short one.
        const QByteArray big = patternBytes(4097, 1);
        const QByteArray mid = patternBytes(1030, 2);
        writeFile(path("empty.gcode"), {});
        writeFile(path("big.bin"), big);
        writeFile(path("tree/b/inner.txt"), mid);
        writeFile(path("tree/A.txt"), "a");
        writeFile(path("tree/.hidden"), "secret");
        writeFile(path("tree/onlyhidden/.x"), "x");
        UploadRun run(port(), {path("empty.gcode"), path("big.bin"), path("tree")});
        QVERIFY(run.waitFinished());
        QVERIFY(run.ended);
        QCOMPARE(run.outcome, Upload::Outcome::Done);

        QList<Frame> in;
        // The run can end here before the peer has logged the last frame, so wait until the
        // closing 0x10 is in the transcript.
        QVERIFY(waitFor([&] { return types(in = received()).endsWith(0x10); }));
        QCOMPARE(types(in).left(4), QByteArray("\x14\x0d\x0e\x11"));
        QCOMPARE(in.at(0).payload, QHostInfo::localHostName().toUtf8());
        // Four files: empty.gcode, big.bin, A.txt and inner.txt. The hidden ones are not counted.
        // Both this number and the byte sum after it, 4097 + 1030 + 1 = 5128, end in a zero byte.
        QCOMPARE(in.at(1).payload, QByteArray("4\0", 2));
        QCOMPARE(in.at(2).payload, QByteArray::number(4097 + 1030 + 1) + '\0');
        // The empty file: name, size 0, data follows, and its end without data.
        QCOMPARE(types(in).mid(4, 4), QByteArray("\x06\x07\x04\x05"));
        QCOMPARE(in.at(5).payload, QByteArray("0"));
        // The big file in blocks of 4096 and 1.
        QCOMPARE(types(in).mid(8, 6), QByteArray("\x06\x07\x04\x03\x03\x05"));
        QCOMPARE(in.at(11).payload.size(), 4096);
        QCOMPARE(in.at(12).payload.size(), 1);
        // Folders by name ignoring case, hidden files left out.
        QByteArray walk;
        // The first 14 frames are the opening 4, the empty file's 4 and the big file's 6. From the
        // rest, the size, data-follows and data frames are dropped, which leaves names, file ends
        // and the opening and closing of folders. A folder with only hidden files is still sent,
        // as an empty one.
        for (const Frame& f : in.mid(14))
            if (f.type != 0x03 && f.type != 0x04 && f.type != 0x07)
                walk += f.type + (f.payload.isEmpty() ? QByteArray() : ':' + f.payload) + ' ';
        QCOMPARE(
            walk,
            QByteArray("\x0b:tree \x06:A.txt \x05 \x0b:b \x06:inner.txt \x05 \x0c \x0b:onlyhidden \x0c \x0c \x10 "));

        const QMap<QString, QString> files = peerFiles(*m_peer);
        QCOMPARE(files.value("empty.gcode"), sha256({}));
        QCOMPARE(files.value("big.bin"), sha256(big));
        QCOMPARE(files.value("tree/b/inner.txt"), sha256(mid));
        QVERIFY(!files.contains("tree/.hidden"));
        QVERIFY(run.progress.contains(99));
        QCOMPARE(run.progress.last(), 100);
        // The run counts whole frames with their headers, not just file contents, so its number
        // must equal the sizes of all frames the peer took in.
        qint64 frameBytes = 0;
        for (const QJsonValue& e : m_peer->transcript("xfer"))
            if (e.toObject().value("dir") == "in")
                frameBytes += e.toObject().value("size").toInt();
        QCOMPARE(run.bytes, frameBytes);
        QVERIFY(run.fileNames.contains("Sending <b>big.bin</b> file..."));
    }

    // The link "self" points back at its own folder and would be walked without end if it were
    // followed. A link to a file is different: it is sent under its own name with the target's
    // contents.
    void walksALinkedFolderOnce()
    {
        writeFile(path("loop/file.txt"), "once");
        QVERIFY(QFile::link(path("loop"), path("loop/self")));
        QVERIFY(QFile::link(path("loop/file.txt"), path("loop/alias.txt")));
        UploadRun run(port(), {path("loop")});
        QVERIFY(run.waitFinished());
        QCOMPARE(run.outcome, Upload::Outcome::Done);
        QList<Frame> in;
        QVERIFY(waitFor([&] { return types(in = received()).endsWith(0x10); }));
        QCOMPARE(in.at(1).payload, QByteArray("2\0", 2)); // the file and the link to it
        int dirs = 0;
        for (const Frame& f : in)
            dirs += f.type == 0x0b;
        QCOMPARE(dirs, 1);
        QVERIFY(waitFor([&] { return peerFiles(*m_peer).value("loop/file.txt") == sha256("once"); }));
        QCOMPARE(peerFiles(*m_peer).value("loop/alias.txt"), sha256("once"));
    }

    void followsThePrintersReplies_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QByteArray>("expected");
        // Of 4097 bytes only the last is left to send, so a single data frame follows.
        QTest::newRow("resume at offset") << "offset" << qint64(4096) << QByteArray("\x06\x07\x04\x03\x05\x10");
        // Nothing is left, so the end of the file follows at once. An offset past the size, as in
        // the next row, is handled the same way.
        QTest::newRow("offset at the size") << "offset" << qint64(4097) << QByteArray("\x06\x07\x04\x05\x10");
        QTest::newRow("offset beyond") << "offset" << qint64(9000) << QByteArray("\x06\x07\x04\x05\x10");
        // A skipped file gets neither data nor an end frame, and the upload still counts as done.
        QTest::newRow("skip") << "skip" << qint64(0) << QByteArray("\x06\x07\x04\x10");
        QTest::newRow("step") << "step" << qint64(0) << QByteArray("\x06\x07\x04\x03\x03\x05\x10");
    }
    void followsThePrintersReplies()
    {
        QFETCH(QString, fault);
        QFETCH(qint64, offset);
        QFETCH(QByteArray, expected);
        writeFile(path("f.bin"), patternBytes(4097));
        QVERIFY(m_peer->fault("xfer", fault, {{"offset", offset}}));
        UploadRun run(port(), {path("f.bin")});
        QVERIFY(run.waitFinished());
        QCOMPARE(run.outcome, Upload::Outcome::Done);
        QList<Frame> in;
        QVERIFY(waitFor([&] { return types(in = received()).endsWith(0x10); }));
        // Leaves out the four opening frames, which are the same for each upload.
        QCOMPARE(types(in).mid(4), expected);
        // Index 7 is the data frame, after 4 opening frames and the file's 3. It must hold the
        // bytes from the offset on, not the start of the file.
        if (fault == "offset" && offset == 4096)
            QCOMPARE(in.at(7).payload, patternBytes(4097).mid(4096));
    }

    // Each failure ends the transfer by itself; a lost link or a reply out of
    // protocol ends it failed.
    void failuresAreNeverDone_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("outcome");
        const int failed = int(Upload::Outcome::Failed);
        const QString protocol = "The printer answered out of protocol: f.bin was not sent.";
        QTest::newRow("refused") << "refuse"
                                 << "The printer refused the file f.bin." << failed;
        QTest::newRow("printer cancels") << "cancel"
                                         << "The upload of f.bin was cancelled." << int(Upload::Outcome::Cancelled);
        QTest::newRow("done early") << "done_early"
                                    << "The printer ended the upload early: f.bin was not sent." << failed;
        QTest::newRow("closed mid-file") << "close"
                                         << "The printer closed the connection: f.bin was not sent." << failed;
        QTest::newRow("no tab") << "no_tab" << protocol << failed;
        QTest::newRow("zero total") << "zero_total" << protocol << failed;
        QTest::newRow("total not a number") << "non_numeric_total" << protocol << failed;
        QTest::newRow("payload beyond total") << "long_payload" << protocol << failed;
        QTest::newRow("negative offset") << "negative_offset" << protocol << failed;
    }
    void failuresAreNeverDone()
    {
        QFETCH(QString, fault);
        QFETCH(QString, text);
        QFETCH(int, outcome);
        benchMode();
        // Large enough that the upload is still running when the fault strikes at 4096 bytes.
        writeFile(path("f.bin"), patternBytes(32 << 20));
        QVERIFY(m_peer->fault("xfer", fault, {{"at", 4096}}));
        UploadRun run(port(), {path("f.bin")});
        QVERIFY(run.waitFinished());
        QVERIFY(run.ended);
        QCOMPARE(int(run.outcome), outcome);
        QVERIFY2(run.hasText(text), qPrintable(run.texts.join('|')));
        // Gives a stray closing frame time to arrive; checked at once, its absence would prove
        // little.
        QTest::qWait(100);
        QVERIFY(!types(received()).contains(0x10));
    }

    void pausesAndResumesFromBothSides()
    {
        const qint64 size = 16 << 20;
        // Bounds against a hang only: a loaded machine under the sanitizers takes its time.
        const int transferMs = 120000;
        writeFile(path("f.bin"), patternBytes(size));
        benchMode();
        QVERIFY(m_peer->fault("xfer", "pause", {{"at", 4096}, {"ms", 300}}));
        UploadRun run(port(), {path("f.bin")});
        QVERIFY(waitFor([&] { return run.hasText("Paused"); }));
        // The wait for "Paused" comes first so that the resume request falls within the printer's
        // pause. The request must not reach the wire either, which the count of 0x18 below checks.
        run.control(0x18); // the printer's pause is not lifted here
        QVERIFY(run.waitFinished(transferMs));
        QCOMPARE(run.outcome, Upload::Outcome::Done);
        // In bench mode the peer hashes nothing, so the size is all there is to compare.
        QVERIFY(waitFor([&] { return peerFileSizes(*m_peer).value("f.bin") == size; }, transferMs));
        QCOMPARE(types(received()).count(char(0x18)), 0);

        // The second half uses the same peer, so it is reset by hand, and bench mode has to be
        // switched on again afterwards.
        QCOMPARE(m_peer->control({{"cmd", "reset"}}, transferMs).value("ok"), QJsonValue(true));
        benchMode();
        UploadRun local(port(), {path("f.bin")});
        // A first progress report shows that the transfer is under way, so the pause lands inside
        // it.
        QVERIFY(waitFor([&] { return !local.progress.isEmpty(); }));
        // Asked for twice, the pause must still put only one frame on the wire.
        local.control(0x19);
        local.control(0x19);
        // The pause frame follows the blocks already on their way: once it has
        // arrived, so have they, and no block may follow it while paused.
        QVERIFY(waitFor([&] { return types(received()).contains(0x19); }, transferMs));
        QTest::qWait(200);
        const QByteArray paused = types(received());
        QCOMPARE(paused.count(char(0x19)), 1);
        QVERIFY(!paused.mid(paused.indexOf(0x19)).contains(0x03));
        // 16 MiB are 4096 blocks of 4096 bytes. Fewer than that shows that the pause came before
        // the whole file was out.
        QVERIFY(paused.count(char(0x03)) < 4096);
        local.control(0x18);
        QVERIFY(local.waitFinished(transferMs));
        QCOMPARE(local.outcome, Upload::Outcome::Done);
        QVERIFY(waitFor([&] { return peerFileSizes(*m_peer).value("f.bin") == size; }, transferMs));
    }

    void cancelsFromHere()
    {
        benchMode();
        writeFile(path("f.bin"), patternBytes(16 << 20));
        UploadRun run(port(), {path("f.bin")});
        QVERIFY(waitFor([&] { return !run.progress.isEmpty(); }));
        run.control(0x1a);
        QVERIFY(run.waitFinished());
        QCOMPARE(run.outcome, Upload::Outcome::Cancelled);
        // The peer has to learn of the cancel as well. The check after it makes sure the cut-off
        // file was not also closed with an ordinary end frame.
        QVERIFY(waitFor([&] { return peerEvent("cancelled"); }));
        QVERIFY(!types(received()).contains(0x05));
    }

    void aPrinterThatStopsReadingTimesOut()
    {
        // The first value is the limit for a stuck write in milliseconds, cut short so the test
        // need not wait for the default.
        CSendThread::setTiming({300, 20});
        benchMode();
        // Far more than the link's buffers can hold, so the writes do stall once the peer stops
        // reading.
        writeFile(path("f.bin"), patternBytes(48 << 20));
        QVERIFY(m_peer->fault("xfer", "stop_reading", {{"at", 4096}}));
        UploadRun run(port(), {path("f.bin")});
        QVERIFY2(waitFor([&] { return run.hasText("The printer stopped taking data: f.bin was not sent."); }, 20000),
                 qPrintable(run.texts.mid(run.texts.size() - 3).join('|')));
        QVERIFY(run.waitFinished());
        QCOMPARE(run.outcome, Upload::Outcome::Failed);
    }

    // The last frames fit the link's buffers, but the printer stopped taking
    // them: the wait for its close ends in a failure, never in "Done.".
    void aPrinterThatStopsBeforeTheEndIsNoDone()
    {
        CSendThread::setTiming({1000, 20, 300});
        benchMode();
        // The peer stops at 1 MiB, which leaves about 2 MiB for the buffers. A much larger file
        // would get stuck in a write instead and test the same case as above.
        writeFile(path("f.bin"), patternBytes(3 << 20));
        QVERIFY(m_peer->fault("xfer", "stop_reading", {{"at", 1 << 20}}));
        UploadRun run(port(), {path("f.bin")});
        QVERIFY(run.waitFinished(20000));
        QCOMPARE(run.outcome, Upload::Outcome::Failed);
        QVERIFY2(run.hasText("The printer stopped taking data: f.bin was not sent."), qPrintable(run.texts.join('|')));
    }

    // A close ends the upload long before the stuck write's own time-out.
    void closeActsWhileAWriteIsStuck()
    {
        // Long on purpose: the run has to end within half of this, so the write's own time-out
        // cannot be what ended it.
        const int writeMs = 30000;
        CSendThread::setTiming({writeMs, 100});
        benchMode();
        writeFile(path("f.bin"), patternBytes(48 << 20));
        QVERIFY(m_peer->fault("xfer", "stop_reading", {{"at", 4096}}));
        UploadRun run(port(), {path("f.bin")});
        QVERIFY(waitFor([&] { return !run.progress.isEmpty(); }));
        // Wait until the writes stall.
        qint64 last = -1;
        // Stalled means that two looks at the byte count, 150 ms apart, agree. The first look
        // compares with -1 and cannot match. qWait() keeps the event loop running, so the count
        // goes on being updated in between.
        QVERIFY(waitFor(
            [&] {
                const bool still = run.bytes == last;
                last = run.bytes;
                QTest::qWait(150);
                return still;
            },
            20000));
        QElapsedTimer clock;
        clock.start();
        run.close();
        QVERIFY(run.waitFinished(writeMs / 2));
        QVERIFY(clock.elapsed() < writeMs / 2);
        // Which of the other outcomes it is stays open; a close must just not pass for a finished
        // upload.
        QVERIFY(run.outcome != Upload::Outcome::Done);
    }

    void aFileThatShrinksEndsWithCancel()
    {
        benchMode();
        const QString file = writeFile(path("f.bin"), patternBytes(16 << 20));
        // The pause opens a window in which the file can be cut while the upload is in the middle
        // of it.
        QVERIFY(m_peer->fault("xfer", "pause", {{"at", 4096}, {"ms", 300}}));
        UploadRun run(port(), {file});
        QVERIFY(waitFor([&] { return run.hasText("Paused"); }));
        // The size sent to the printer was 16 MiB, which the file can no longer supply. The upload
        // must say so with a cancel frame rather than end the file as if it were whole.
        QVERIFY(QFile::resize(file, 10000));
        QVERIFY(run.waitFinished());
        QCOMPARE(run.outcome, Upload::Outcome::Failed);
        QVERIFY(waitFor([&] { return peerEvent("cancelled"); }));
        const QByteArray in = types(received());
        QVERIFY(in.contains(0x1a));
        QVERIFY(!in.contains(0x05));
        QVERIFY(!peerFiles(*m_peer).contains("f.bin"));
    }

    void anAddressOutsideTheMachineIsRefused()
    {
        writeFile(path("f.bin"), "x");
        UploadRun run(port(), {path("f.bin")}, "192.168.1.1");
        // The message is awaited before the close, since closing first could end the run before
        // the refusal is reported.
        QVERIFY(waitFor([&] { return run.hasText("The printer refused the connection: f.bin was not sent."); }));
        run.close();
        QVERIFY(run.waitFinished());
        QCOMPARE(run.outcome, Upload::Outcome::Failed);
    }
};

// No widgets are used here, so a QCoreApplication is enough: it supplies the event loop, and the
// tests run without a display.
QTEST_GUILESS_MAIN(TestSendThread)
#include "tst_sendthread.moc"
