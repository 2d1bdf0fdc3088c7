/*
 * Tests file uploads by CUsbSendThread over a serial line, from the FILE_START line through the
 * hex body lines with their checksums to FILE_END. The printer is a peer process with a terminal
 * of its own, or a pseudo-terminal that the test answers by a script. A typical test writes a
 * file, starts a worker on the port, gathers its signals in a SerialRun and waits for the finish
 * before it compares outcome, progress and received lines. The SerialRun must be connected before
 * the upload starts, and the shared peer is reset before each test.
 */
#include "PeerProcess.h"
#include "printer/CUsbSendThread.h"
#include "uploadFixtures.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace uploadFixtures;

namespace {

// What one serial upload reported, gathered in the test's thread.
class SerialRun : public QObject
{
public:
    QStringList texts;
    QList<int> progress;
    qint64 bytes = 0;
    bool ended = false;
    Upload::Outcome outcome = Upload::Outcome::Failed;
    bool finished = false;

    // With this as the context object, signals from the worker's thread are queued to the test's
    // thread. The fields need no lock, but they change only while that thread's event loop runs,
    // so a test reads them after a wait.
    explicit SerialRun(CUsbSendThread& worker)
    {
        connect(&worker, &CUsbSendThread::SetText, this, [this](const QString& s) { texts << s; });
        connect(&worker, &CUsbSendThread::SetProgress, this, [this](int v) { progress << v; });
        connect(&worker, &CUsbSendThread::Bytes, this, [this](uint n) { bytes += n; });
        connect(&worker, &CUsbSendThread::UploadEnded, this, [this](Upload::Outcome o) {
            ended = true;
            outcome = o;
        });
        // Takes the value of ended, so a finish that comes before UploadEnded leaves finished
        // false and waitFinished() fails. This checks the order of the two signals.
        connect(&worker, &CUsbSendThread::FinishSendingFile, this, [this] { finished = ended; });
    }
    bool waitFinished(int ms = kWaitMs)
    {
        return waitFor([this] { return finished; }, ms);
    }
};

// A printer played by the test on its own pseudo-terminal: each line the
// worker writes is answered by the script.
class ScriptedTerminal : public QObject
{
public:
    QList<QByteArray> lines;
    // Returns the bytes to answer with. An empty result leaves the line unanswered, and with no
    // script set a line is answered with OK.
    std::function<QByteArray(const QByteArray& line)> script;

    ScriptedTerminal()
    {
        // Non-blocking, so that the read loop in onReadable() ends when the input is drained
        // instead of hanging the test's event loop.
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        grantpt(m_master);
        unlockpt(m_master);
        m_path = QString::fromLatin1(ptsname(m_master));
        // Raw mode on the terminal so lines pass unchanged.
        m_slave = ::open(ptsname(m_master), O_RDWR | O_NOCTTY);
        termios tio;
        tcgetattr(m_slave, &tio);
        // In its default mode the terminal would echo the replies back to the master side, where
        // they would be taken for lines of the worker, and would turn the worker's newlines into
        // CR LF.
        cfmakeraw(&tio);
        tcsetattr(m_slave, TCSANOW, &tio);
        m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { onReadable(); });
    }
    ~ScriptedTerminal() override
    {
        // The notifier watches m_master, so it goes before the descriptor is closed.
        m_notifier.reset();
        ::close(m_slave);
        ::close(m_master);
    }
    QString path() const { return m_path; }

private:
    void onReadable()
    {
        char chunk[4096];
        ssize_t n;
        while ((n = ::read(m_master, chunk, sizeof chunk)) > 0)
            m_buffer.append(chunk, int(n));
        int newline;
        // One read may bring several lines or part of one; what follows the last newline stays in
        // m_buffer for the next read.
        while ((newline = m_buffer.indexOf('\n')) >= 0) {
            const QByteArray line = m_buffer.left(newline);
            m_buffer.remove(0, newline + 1);
            lines << line;
            const QByteArray reply = script ? script(line) : QByteArray("OK\n");
            if (!reply.isEmpty() && ::write(m_master, reply.constData(), size_t(reply.size())) < 0)
                qWarning() << "terminal write failed";
        }
    }

    int m_master = -1;
    // Held open for the object's life, so that the terminal is not hung up when the worker closes
    // its own descriptor.
    int m_slave = -1;
    QString m_path;
    QByteArray m_buffer;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// Gives the line as it is written, with its newline; peerLines() has that removed, so comparisons
// need chopped(1).
QByteArray bodyLine(const QByteArray& bytes)
{
    return CUsbSendThread::binaryBodyLine(bytes.constData(), bytes.size());
}

} // namespace

class TestSerialUpload : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PeerProcess> m_peer;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    // The lines the peer's terminal received, without their newline.
    QList<QByteArray> peerLines()
    {
        QList<QByteArray> lines;
        // Entries marked "in" are what the peer received. Taking off one byte removes the newline,
        // which holds as long as an entry is one whole line.
        for (const QJsonValue& e : m_peer->transcript("serial"))
            if (e.toObject().value("dir") == "in")
                lines << QByteArray::fromHex(e.toObject().value("hex").toString().toLatin1()).chopped(1);
        return lines;
    }
    static int count(const QList<QByteArray>& lines, const QByteArray& prefix)
    {
        return int(
            std::count_if(lines.begin(), lines.end(), [&](const QByteArray& l) { return l.startsWith(prefix); }));
    }

private slots:
    void initTestCase() { PeerProcess::startShared(m_peer, {"--serial"}); }
    void init()
    {
        // One peer process serves the whole class, and tests compare its full transcript, so lines
        // and faults left by an earlier test must go first.
        QVERIFY(m_peer->resetState());
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void cleanupTestCase() { m_peer.reset(); }

    void buildsBodyLines()
    {
        // The text goes out as the hex of its UTF-16 little-endian bytes, and the checksum is the
        // XOR of the hex characters, not of the bytes behind them. For M105 the pairs of zeros
        // cancel out, and the characters 4, D, 3, 1, 3, 0, 3, 5 give 0x77 = 119.
        QCOMPARE(CUsbSendThread::textBodyLine("M105"), QByteArray("FILE_BODY:4D00310030003500:119\n"));
        QCOMPARE(CUsbSendThread::textBodyLine(""), QByteArray("FILE_BODY::0\n"));
        // A binary line holds the hex of the raw bytes, newline included: the characters of 47310A
        // XOR to 0x70 = 112.
        QCOMPARE(bodyLine("G1\n"), QByteArray("FILE_BODY_B:47310A:112\n"));
        // The checksum stops before an asterisk, so 3 and 4 are left out.
        QCOMPARE(CUsbSendThread::lineChecksum("12*34"), '1' ^ '2');
    }

    void uploadsAFileInLinesOf512Bytes()
    {
        const QByteArray data = patternBytes(1030);
        writeFile(path("part.gcode"), data);
        CUsbSendThread worker(m_peer->ttyPath());
        SerialRun run(worker);
        worker.sendBinaryFile(kWaitMs, path("part.gcode"));
        QVERIFY(run.waitFinished());
        QCOMPARE(run.outcome, Upload::Outcome::Done);
        QCOMPARE(run.progress, QList<int>({50, 99, 100, 100}));
        const QList<QByteArray> lines = peerLines();
        const QList<QByteArray> expected = {"FILE_START:part.gcode", bodyLine(data.left(512)).chopped(1),
                                            bodyLine(data.mid(512, 512)).chopped(1),
                                            bodyLine(data.mid(1024)).chopped(1), "FILE_END:"};
        QCOMPARE(lines, expected);
        // Bytes counts the body lines as sent, hex and checksum included; the 3 stands for their
        // newlines, which peerLines() took off. The start and end lines are not counted.
        QCOMPARE(run.bytes, qint64(expected[1].size() + expected[2].size() + expected[3].size() + 3));
        QVERIFY(waitFor([&] { return peerFiles(*m_peer).value("part.gcode") == sha256(data); }));
    }

    void sendsTextLines()
    {
        // The empty middle line still becomes a body line, and the last line is sent though no
        // newline follows it.
        writeFile(path("t.gcode"), "M105\n\nG28");
        CUsbSendThread worker(m_peer->ttyPath());
        SerialRun run(worker);
        worker.sendFile(kWaitMs, path("t.gcode"));
        QVERIFY(run.waitFinished());
        QCOMPARE(run.outcome, Upload::Outcome::Done);
        const QList<QByteArray> lines = peerLines();
        QCOMPARE(lines.mid(1, 3), QList<QByteArray>({"FILE_BODY:4D00310030003500:119", "FILE_BODY::0",
                                                     CUsbSendThread::textBodyLine("G28").chopped(1)}));
        QCOMPARE(run.progress.last(), 100);
    }

    void endsOnThePrintersAnswers_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("firstLineWrites");
        QTest::addColumn<QString>("text"); // the start of the last text, if any
        // Eight rejections and an accepted ninth write make 9 writes. In the next row the ninth
        // write is rejected too and the upload gives up, so the writes are equal and the outcome
        // tells the rows apart.
        QTest::newRow("eight repeats go on") << "respond" << 8 << int(Upload::Outcome::Done) << 9 << "";
        QTest::newRow("a ninth ends it") << "respond" << 9 << int(Upload::Outcome::Failed) << 9
                                         << "The printer refused the file f.bin: a line was rejected 9 times.";
        QTest::newRow("cancel") << "cancel" << 0 << int(Upload::Outcome::Cancelled) << 1 << "";
        QTest::newRow("silence") << "silence" << 0 << int(Upload::Outcome::Failed) << 1
                                 << "The printer did not answer in time: f.bin was not sent.";
    }
    void endsOnThePrintersAnswers()
    {
        QFETCH(QString, fault);
        QFETCH(int, times);
        QFETCH(int, outcome);
        QFETCH(int, firstLineWrites);
        QFETCH(QString, text);
        const QByteArray data = patternBytes(1030);
        writeFile(path("f.bin"), data);
        QVERIFY(m_peer->fault("serial", fault, {{"line", 1}, {"times", times}}));
        CUsbSendThread worker(m_peer->ttyPath());
        SerialRun run(worker);
        // The 300 ms are the wait for a reply, which keeps the silence row short.
        worker.sendBinaryFile(300, path("f.bin"));
        QVERIFY(run.waitFinished());
        QCOMPARE(int(run.outcome), outcome);
        const QList<QByteArray> lines = peerLines();
        QCOMPARE(count(lines, bodyLine(data.left(512)).chopped(1)), firstLineWrites);
        QCOMPARE(lines.last(), QByteArray("FILE_END:"));
        if (outcome != int(Upload::Outcome::Done)) {
            // The body lines are all writes of the first one, so nothing of the second line went
            // out.
            QCOMPARE(count(lines, "FILE_BODY_B:"), firstLineWrites);
            QCOMPARE(run.progress.last(), 50); // the failed line counts
        }
        // An empty text means that no text may be reported at all. In the other branch value()
        // gives an empty string for an empty list, so the check fails instead of reading out of
        // range.
        if (text.isEmpty())
            QVERIFY2(run.texts.isEmpty(), qPrintable(run.texts.join('|')));
        else
            QVERIFY2(run.texts.value(run.texts.size() - 1).startsWith(text), qPrintable(run.texts.join('|')));
    }

    void aRefusedStartSendsNothingMore()
    {
        writeFile(path("f.bin"), "data");
        QVERIFY(m_peer->fault("serial", "refuse_start"));
        CUsbSendThread worker(m_peer->ttyPath());
        SerialRun run(worker);
        worker.sendBinaryFile(kWaitMs, path("f.bin"));
        QVERIFY(run.waitFinished());
        QCOMPARE(run.outcome, Upload::Outcome::Failed);
        QCOMPARE(run.progress, QList<int>({0}));
        // The absence of a line cannot be waited for, so the pause gives a stray one time to reach
        // the transcript. Unlike a failed body line, a refused start is not followed by FILE_END.
        QTest::qWait(50);
        QCOMPARE(peerLines(), QList<QByteArray>({"FILE_START:f.bin"}));
    }

    void judgesRepliesByTheirStart_data()
    {
        QTest::addColumn<QByteArray>("firstReply");
        QTest::addColumn<QByteArray>("lastReply");
        QTest::addColumn<bool>("done");
        // A reply that starts with OK is accepted whatever follows, and the case counts.
        QTest::newRow("OK with more") << QByteArray("OKAY\n") << QByteArray("OK, thanks\n") << true;
        QTest::newRow("no newline") << QByteArray("OK") << QByteArray("OK") << true;
        QTest::newRow("lower case") << QByteArray("ok\n") << QByteArray("OK\n") << false;
        // Garbage must not count as a rejection that repeats the line: the second write would be
        // answered with OK and the upload would then succeed.
        QTest::newRow("garbage first") << QByteArray("\x01\x02zz\n") << QByteArray("OK\n") << false;
        QTest::newRow("garbage last") << QByteArray("OK\n") << QByteArray("#!\n") << false;
        // The length is given because the zero byte would otherwise end the literal; the text the
        // worker judges is just O.
        QTest::newRow("zero byte ends the text") << QByteArray("O\0K\n", 4) << QByteArray("OK\n") << false;
    }
    void judgesRepliesByTheirStart()
    {
        QFETCH(QByteArray, firstReply);
        QFETCH(QByteArray, lastReply);
        QFETCH(bool, done);
        writeFile(path("f.bin"), patternBytes(1030));
        ScriptedTerminal terminal;
        int body = 0;
        terminal.script = [&](const QByteArray& line) -> QByteArray {
            if (!line.startsWith("FILE_BODY_B:"))
                return "OK\n";
            ++body;
            // 1030 bytes make three body lines, so the first and the last get the replies under
            // test and the middle one gets OK.
            return body == 1 ? firstReply : body == 3 ? lastReply : QByteArray("OK\n");
        };
        CUsbSendThread worker(terminal.path());
        SerialRun run(worker);
        worker.sendBinaryFile(kWaitMs, path("f.bin"));
        // The terminal answers from this thread, so the wait must keep the event loop running or
        // the worker would get no replies.
        QVERIFY(run.waitFinished());
        QCOMPARE(run.outcome == Upload::Outcome::Done, done);
        QCOMPARE(terminal.lines.last(), QByteArray("FILE_END:"));
    }

    void anEmptyFileIsDoneAt100()
    {
        writeFile(path("empty.gcode"), {});
        CUsbSendThread worker(m_peer->ttyPath());
        SerialRun run(worker);
        worker.sendBinaryFile(kWaitMs, path("empty.gcode"));
        QVERIFY(run.waitFinished());
        QCOMPARE(run.outcome, Upload::Outcome::Done);
        QCOMPARE(run.progress.last(), 100);
        QCOMPARE(peerLines(), QList<QByteArray>({"FILE_START:empty.gcode", "FILE_END:"}));
    }

    void refusesNamesThatBreakTheLine_data()
    {
        QTest::addColumn<QString>("name");
        // The name is put into FILE_START as it is: a newline would end that line early, and a
        // colon would look like the end of a field.
        QTest::newRow("newline") << "a\nb.gcode";
        QTest::newRow("carriage return") << "a\rb.gcode";
        QTest::newRow("colon") << "a:b.gcode";
    }
    void refusesNamesThatBreakTheLine()
    {
        QFETCH(QString, name);
        writeFile(path(name), "G28\n");
        CUsbSendThread worker(m_peer->ttyPath());
        SerialRun run(worker);
        worker.sendBinaryFile(kWaitMs, path(name));
        QVERIFY(run.waitFinished());
        QCOMPARE(run.outcome, Upload::Outcome::Failed);
        QVERIFY(run.texts.last().startsWith("Invalid file name: "));
        QTest::qWait(50);
        QVERIFY(peerLines().isEmpty());
    }

    void aPortThatCannotOpenEndsTheUpload()
    {
        writeFile(path("f.bin"), "data");
        // The finish must be signalled even when no line could be sent, or whoever waits for it
        // would never go on.
        CUsbSendThread worker(path("no-such-tty"));
        SerialRun run(worker);
        worker.sendBinaryFile(kWaitMs, path("f.bin"));
        QVERIFY(run.waitFinished());
        QCOMPARE(run.outcome, Upload::Outcome::Failed);
    }

    void aPauseHoldsWhileCommandsArePlaced()
    {
        // This makes 400 body lines, enough for the upload to be still running when the pause
        // arrives.
        writeFile(path("f.bin"), patternBytes(512 * 400));
        CUsbSendThread worker(m_peer->ttyPath());
        SerialRun run(worker);
        worker.sendBinaryFile(kWaitMs, path("f.bin"));
        QVERIFY(waitFor([&] { return !run.progress.isEmpty(); }));
        worker.ResPauCan(0x19);
        // Lets a line already on its way arrive before the count is taken; from here on the count
        // must not grow.
        QTest::qWait(100);
        const int held = count(peerLines(), "FILE_BODY_B:");
        // A command placed during the pause must not set the upload going again. Four of them, 250
        // ms apart, give a body line time to slip out.
        for (int i = 0; i < 4; ++i) {
            worker.sendCommand(200, "state:00");
            QTest::qWait(250);
        }
        QCOMPARE(count(peerLines(), "FILE_BODY_B:"), held);
        QElapsedTimer clock;
        clock.start();
        // 0x19 paused the upload above; 0x1a cancels it while it is still paused, with no resume
        // in between.
        worker.ResPauCan(0x1a);
        // Well before a reply wait would have run out.
        QVERIFY(run.waitFinished(kWaitMs / 2));
        QVERIFY(clock.elapsed() < kWaitMs / 2);
        QCOMPARE(run.outcome, Upload::Outcome::Cancelled);
        QVERIFY(waitFor([&] { return peerLines().contains("FILE_END:"); }));
        QCOMPARE(count(peerLines(), "FILE_BODY_B:"), held);

        // The dialog unchecks Pause without telling the worker: the next upload is not held.
        writeFile(path("next.bin"), patternBytes(2048));
        // The first run stays connected to the same worker, so the second upload is gathered in an
        // object of its own.
        SerialRun next(worker);
        worker.sendBinaryFile(kWaitMs, path("next.bin"));
        QVERIFY(next.waitFinished());
        QCOMPARE(next.outcome, Upload::Outcome::Done);
    }

    void quitEndsARunningUpload()
    {
        writeFile(path("f.bin"), patternBytes(4096));
        // The second body line gets no answer, so the worker is inside its reply wait when it is
        // destroyed.
        QVERIFY(m_peer->fault("serial", "silence", {{"line", 2}}));
        auto worker = std::make_unique<CUsbSendThread>(m_peer->ttyPath());
        SerialRun run(*worker);
        worker->sendBinaryFile(kWaitMs, path("f.bin"));
        QVERIFY(waitFor([&] { return !run.progress.isEmpty(); }));
        QTest::qWait(100);
        QElapsedTimer clock;
        clock.start();
        worker.reset();
        // Well before the silent printer's reply wait would have run out.
        QVERIFY(clock.elapsed() < kWaitMs / 2);
        QVERIFY(waitFor([&] { return peerLines().contains("FILE_END:"); }));
    }
};

QTEST_GUILESS_MAIN(TestSerialUpload)
#include "tst_serialupload.moc"
