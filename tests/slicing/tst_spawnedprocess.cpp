// The spawned child process the slicer runs its launcher as: its channels,
// its ends and its reports, with real programs.
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <cstring>

#include "eventWait.h"
#include "slicing/CSpawnedProcess.h"

// Except in the last test, the process object lives on the test's stack, so a check that fails and
// returns early also takes the child with it.
class tst_spawnedprocess : public QObject
{
    Q_OBJECT
private slots:
    void endsAsTheChildEnds_data();
    void endsAsTheChildEnds();
    void inputReachesTheChild();
    void inputClosedByTheChildIsDropped();
    void childStartsWithDefaultSignals();
    void failedStartIsReported();
    void deletedWhileRunningLeavesNoChild();
};

void tst_spawnedprocess::endsAsTheChildEnds_data()
{
    QTest::addColumn<QString>("script");
    // True when the test itself ends the child, after its first output has arrived.
    QTest::addColumn<bool>("terminated");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("errorOutput");
    QTest::newRow("exit code and both channels") << "printf out; printf err >&2; exit 3" << false << 3
                                                 << int(QProcess::NormalExit) << QByteArray("out") << QByteArray("err");
    // 300000 bytes are more than a Linux pipe holds by default (64 KiB), so the tail is still in
    // the pipe when the child exits; a tail dropped at the end would show as a shorter array.
    QTest::newRow("output written just before the end")
        << "head -c 300000 /dev/zero" << false << 0 << int(QProcess::NormalExit) << QByteArray(300000, '\0')
        << QByteArray();
    // $$ is the shell's own pid, so the spawned process itself dies by the signal.
    QTest::newRow("killed by its own signal")
        << "kill -SEGV $$" << false << SIGSEGV << int(QProcess::CrashExit) << QByteArray() << QByteArray();
    // exec puts sleep in the shell's place under the same pid, so SIGTERM reaches the sleeper and
    // leaves no orphan behind.
    QTest::newRow("terminated") << "printf waits; exec sleep 1000" << true << SIGTERM << int(QProcess::CrashExit)
                                << QByteArray("waits") << QByteArray();
}

// Everything the child wrote is read before its end is told, once, after
// started(); a child killed gives its signal as the code.
void tst_spawnedprocess::endsAsTheChildEnds()
{
    QFETCH(QString, script);
    QFETCH(bool, terminated);
    CSpawnedProcess process;
    QStringList events;
    QByteArray output, errorOutput;
    // -1 is neither an expected code nor an ExitStatus value, so it shows that finished() never
    // came.
    int code = -1, status = -1;
    connect(&process, &CSpawnedProcess::started, [&] { events << "started"; });
    connect(&process, &CSpawnedProcess::readyReadStandardOutput, [&] { output += process.readAllStandardOutput(); });
    connect(&process, &CSpawnedProcess::readyReadStandardError, [&] { errorOutput += process.readAllStandardError(); });
    connect(&process, &CSpawnedProcess::finished, [&](int exitCode, QProcess::ExitStatus exitStatus) {
        events << "finished";
        code = exitCode;
        status = exitStatus;
    });
    process.start("sh", {"-c", script});
    // The state has to be Running as soon as start() returns, before the event loop turns.
    QCOMPARE(process.state(), QProcess::Running);
    if (terminated) {
        // Output proves that the script is running, so the signal cannot hit the child before
        // that.
        QTRY_VERIFY_WITH_TIMEOUT(!output.isEmpty(), kEventWaitMs);
        process.terminate();
    }
    // isEmpty() is tested first because last() needs a non-empty list. Comparing the whole list
    // afterwards catches a missing, repeated or misplaced signal.
    QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty() && events.last() == "finished", kEventWaitMs);
    QCOMPARE(events, (QStringList{"started", "finished"}));
    QCOMPARE(process.state(), QProcess::NotRunning);
    QTEST(code, "code");
    QTEST(status, "status");
    QTEST(output, "output");
    QTEST(errorOutput, "errorOutput");
    // Once the end has been told there is nothing left to wait for, so the answer is false.
    QVERIFY(!process.waitForFinished(0));
}

// More than a pipe holds goes in as the child reads it; closing the channel
// after it ends the child's input once all of it is read.
void tst_spawnedprocess::inputReachesTheChild()
{
    QByteArray input(3 * 1024 * 1024, 'x');
    // Marks the start of each 4096-byte block with a letter, so lost or swapped blocks show: 4096
    // % 26 is 14, which gives 'a', 'o', 'c' and so on, repeating after 13 blocks.
    for (int i = 0; i < input.size(); i += 4096)
        input[i] = char('a' + i % 26);
    CSpawnedProcess process;
    QByteArray output;
    connect(&process, &CSpawnedProcess::readyReadStandardOutput, [&] { output += process.readAllStandardOutput(); });
    QSignalSpy finished(&process, &CSpawnedProcess::finished);
    process.start("cat", {});
    process.write(input.left(1000));
    // Follows at once, so the order of bytes across two writes is tested too.
    process.write(input.mid(1000));
    // cat ends only at the end of its input. The close is asked for while most of the 3 MiB cannot
    // have fitted in the pipe, so it must not cut off what is still queued.
    process.closeWriteChannel();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kEventWaitMs);
    QCOMPARE(finished.first().at(0).toInt(), 0);
    QCOMPARE(output.size(), input.size());
    QVERIFY(output == input);
}

// A write after the child closed its input costs this process no SIGPIPE.
void tst_spawnedprocess::inputClosedByTheChildIsDropped()
{
    // The default action of SIGPIPE ends the process, so a write that raised it would end the
    // whole test program.
    const auto oldPipe = signal(SIGPIPE, SIG_DFL);
    CSpawnedProcess process;
    QByteArray output;
    connect(&process, &CSpawnedProcess::readyReadStandardOutput, [&] { output += process.readAllStandardOutput(); });
    // The shell closes its input before it prints, so the output proves the channel is closed;
    // sleep then keeps the child alive for the state check.
    process.start("sh", {"-c", "exec <&-; echo closed; exec sleep 1000"});
    QTRY_VERIFY_WITH_TIMEOUT(output.endsWith('\n'), kEventWaitMs);
    process.write("lost");
    process.closeWriteChannel();
    // Restored before the next check, which could leave the test early.
    signal(SIGPIPE, oldPipe);
    QCOMPARE(process.state(), QProcess::Running);
    process.kill();
    QVERIFY(process.waitForFinished(-1));
}

// Signals this process ignores or blocks are not the child's.
void tst_spawnedprocess::childStartsWithDefaultSignals()
{
    sigset_t blocked, before;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    // A blocked mask and an ignored signal both survive fork and exec, so they are set before
    // start() and put back right after it.
    pthread_sigmask(SIG_BLOCK, &blocked, &before);
    const auto oldPipe = signal(SIGPIPE, SIG_IGN);
    CSpawnedProcess process;
    process.start("cat", {"/proc/self/status"});
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    signal(SIGPIPE, oldPipe);
    QVERIFY(process.waitForFinished(-1));
    const QByteArray status = process.readAllStandardOutput();
    // Reads the 16 hex digits after the name. A missing name gives all ones, so the zero checks
    // fail instead of passing unnoticed.
    const auto mask = [&status](const char* name) {
        const int at = status.indexOf(name);
        return at < 0 ? ~0ULL : status.mid(at + int(strlen(name))).trimmed().left(16).toULongLong(nullptr, 16);
    };
    QCOMPARE(mask("SigBlk:"), 0ULL);
    // Signal n is bit n - 1: SIGPIPE is 13 on Linux, so the bit is 0x1000.
    QCOMPARE(mask("SigIgn:") & (1ULL << (SIGPIPE - 1)), 0ULL);
}

// The spies are set before start(), so the error counts whether it comes during the call or later
// from the event loop.
void tst_spawnedprocess::failedStartIsReported()
{
    CSpawnedProcess process;
    QSignalSpy started(&process, &CSpawnedProcess::started);
    QSignalSpy error(&process, &CSpawnedProcess::errorOccurred);
    process.start("/nonexistent/launcher", {"--standby"});
    QCOMPARE(process.state(), QProcess::NotRunning);
    QTRY_COMPARE_WITH_TIMEOUT(error.count(), 1, kEventWaitMs);
    QCOMPARE(error.first().at(0).value<QProcess::ProcessError>(), QProcess::FailedToStart);
    QVERIFY2(process.errorString().contains("/nonexistent/launcher"), qPrintable(process.errorString()));
    QCOMPARE(started.count(), 0);
    // Without a child, even an unlimited wait has to return.
    QVERIFY(!process.waitForFinished(-1));
}

// A child still running when its process object goes is killed and reaped.
void tst_spawnedprocess::deletedWhileRunningLeavesNoChild()
{
    auto* process = new CSpawnedProcess;
    QByteArray pid;
    connect(process, &CSpawnedProcess::readyReadStandardOutput, [&] { pid += process->readAllStandardOutput(); });
    process->start("sh", {"-c", "echo $$; exec sleep 1000"});
    // The newline marks a complete pid, as one read may bring only part of it. exec keeps that pid
    // for sleep.
    QTRY_VERIFY_WITH_TIMEOUT(pid.endsWith('\n'), kEventWaitMs);
    delete process;
    // A killed child that was not reaped stays a zombie and keeps its /proc entry, so a missing
    // entry proves both steps.
    QVERIFY(!QFile::exists("/proc/" + pid.trimmed()));
}

QTEST_GUILESS_MAIN(tst_spawnedprocess)
#include "tst_spawnedprocess.moc"
