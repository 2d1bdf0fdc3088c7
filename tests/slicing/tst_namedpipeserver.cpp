#include "CGlobalSettings.h"
#include "CNamedPipeServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

// The engine's side: opens the FIFO, reads up to limit bytes (all when
// negative) and closes it; with stall, keeps it open without reading until told.
class Reader
{
public:
    Reader(const QString& path, int delayMs, qint64 limit = -1)
        : m_thread([=] { run(path, delayMs, limit); })
    {
    }
    ~Reader() { join(); }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    QByteArray bytes()
    {
        join();
        return m_bytes;
    }

private:
    void run(const QString& path, int delayMs, qint64 limit)
    {
        QThread::msleep(delayMs);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0)
            return;
        char buffer[4096];
        while (limit < 0 || m_bytes.size() < limit) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            m_bytes.append(buffer, int(n));
        }
        ::close(fd);
    }

    QByteArray m_bytes;
    std::thread m_thread;
};

QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

bool sigpipeBlockedOrPending()
{
    sigset_t set;
    pthread_sigmask(SIG_SETMASK, nullptr, &set);
    if (sigismember(&set, SIGPIPE) == 1)
        return true;
    sigpending(&set);
    return sigismember(&set, SIGPIPE) == 1;
}

} // namespace

class tst_namedpipeserver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void handsBytesToReader_data();
    void handsBytesToReader();
    void callsOutOfOrderFail();
    void createFails_data();
    void createFails();
    void readerClosingEarlyFailsWrite();
    void cancelReleasesWaitingServer();
    void cancelReleasesStalledWrite_data();
    void cancelReleasesStalledWrite();
    void connectTimesOut();
    void waitEndsWithoutReader_data();
    void waitEndsWithoutReader();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

void tst_namedpipeserver::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CGlobalSettings::tempDir = m_dir.path();
}

void tst_namedpipeserver::handsBytesToReader_data()
{
    QTest::addColumn<int>("readerDelayMs");
    QTest::addColumn<int>("size");
    QTest::newRow("reader waiting first") << 0 << 100;
    QTest::newRow("reader comes later") << 150 << 100;
    // More than the FIFO holds: the writer waits for the reader.
    QTest::newRow("larger than the pipe buffer") << 0 << 1000000;
    QTest::newRow("larger than the pipe buffer, reader comes later") << 150 << 1000000;
}

void tst_namedpipeserver::handsBytesToReader()
{
    QFETCH(int, readerDelayMs);
    QFETCH(int, size);
    const QByteArray data = pattern(size);
    CNamedPipeServer server;
    QVERIFY(server.create("temp_f_0_0.stl"));
    QVERIFY(QFileInfo(path("temp_f_0_0.stl")).exists());
    Reader reader(path("temp_f_0_0.stl"), readerDelayMs);
    QVERIFY(server.connectClient());
    QVERIFY(server.isConnected());
    QByteArray sent(data.constData(), data.size());
    QVERIFY(server.write(sent.constData(), 4));
    QVERIFY(server.write(sent.constData() + 4, size - 4));
    // The caller's bytes are its own again once a write has returned.
    sent.fill('\0');
    server.disconnectClient();
    QVERIFY(!server.isConnected());
    // Closing does not drop what the reader has not taken yet.
    QCOMPARE(reader.bytes(), data);
    QVERIFY(!QFileInfo::exists(path("temp_f_0_0.stl")));
}

void tst_namedpipeserver::callsOutOfOrderFail()
{
    CNamedPipeServer server;
    char byte = 'x';
    QTest::ignoreMessage(QtDebugMsg, "Write failed. There is no connection.");
    QVERIFY(!server.write(&byte, 1));
    QTest::ignoreMessage(QtDebugMsg, "Read failed. There is no connection.");
    QVERIFY(!server.read(&byte, 1));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ConnectNamedPipe failed\n .*pipe is not created$"));
    QVERIFY(!server.connectClient());
    QVERIFY(!server.isConnected());

    // Created but not connected: still no writing.
    QVERIFY(server.create("early"));
    QTest::ignoreMessage(QtDebugMsg, "Write failed. There is no connection.");
    QVERIFY(!server.write(&byte, 1));

    // The writing end of a FIFO cannot read.
    Reader reader(path("early"), 0);
    QVERIFY(server.connectClient());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ReadFile failed. Error: \\d+$"));
    QVERIFY(!server.read(&byte, 1));
    server.disconnectClient();
}

void tst_namedpipeserver::createFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("folder missing") << "no/such/folder/pipe";
    QTest::newRow("name of a file") << "plain.stl";
}

void tst_namedpipeserver::createFails()
{
    QFETCH(QString, name);
    QFile file(path("plain.stl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    CNamedPipeServer server;
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression("^Make named pipe failed \\( \"" + QRegularExpression::escape(name)
                                            + "\" \\)\\. Error: \\d+$"));
    QVERIFY(!server.create(name));
    QVERIFY(!server.connectClient(10));
    // A failed create removes nothing that was there.
    QVERIFY(QFileInfo(path("plain.stl")).isFile());
}

void tst_namedpipeserver::readerClosingEarlyFailsWrite()
{
    // Two servers of one name: a FIFO has no instances, so the second fails
    // and the name is free again once the first is done.
    CNamedPipeServer first;
    CNamedPipeServer second;
    QVERIFY(first.create("shared"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Make named pipe failed \\( \"shared\" \\)\\. Error: 17$"));
    QVERIFY(!second.create("shared"));

    const QByteArray data = pattern(1000000);
    Reader reader(path("shared"), 0, 10);
    QVERIFY(first.connectClient());
    // EPIPE, not SIGPIPE: the test process lives on.
    QTest::ignoreMessage(QtDebugMsg, "WriteFile failed. Error: 32");
    QVERIFY(!first.write(data.constData(), data.size()));
    QVERIFY(!sigpipeBlockedOrPending());
    first.disconnectClient();
    QVERIFY(reader.bytes().size() >= 10);

    QVERIFY(second.create("shared"));
    second.disconnectClient();
    QVERIFY(!QFileInfo::exists(path("shared")));
}

void tst_namedpipeserver::cancelReleasesWaitingServer()
{
    CNamedPipeServer server;
    QVERIFY(server.create("never_read"));
    std::thread canceller([] {
        QThread::msleep(100);
        CNamedPipeServer::cancelAll();
    });
    QElapsedTimer timer;
    timer.start();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ConnectNamedPipe failed. Error: \\d+$"));
    QVERIFY(!server.connectClient());
    canceller.join();
    QVERIFY(timer.elapsed() < 5000);
    QVERIFY(!server.isConnected());
    QVERIFY(!QFileInfo::exists(path("never_read")));

    // Servers made after the cancel are not touched by it.
    CNamedPipeServer next;
    QVERIFY(next.create("never_read"));
    Reader reader(path("never_read"), 50);
    QVERIFY(next.connectClient());
    QVERIFY(next.write("ok", 2));
    next.disconnectClient();
    QCOMPARE(reader.bytes(), QByteArray("ok"));
}

void tst_namedpipeserver::cancelReleasesStalledWrite_data()
{
    // A write waits for room in the pipe, and a large one, whose pages the
    // pipe borrows, until the reader has taken them.
    QTest::addColumn<int>("pipeBytes");
    QTest::addColumn<int>("size");
    QTest::newRow("more than the pipe holds") << 0 << 1000000;
    QTest::newRow("all in the pipe, not taken") << (1 << 20) << 200000;
}

void tst_namedpipeserver::cancelReleasesStalledWrite()
{
    QFETCH(int, pipeBytes);
    QFETCH(int, size);
    CNamedPipeServer server;
    QVERIFY(server.create("stalled"));
    // A reader that opens the FIFO and never reads it.
    std::atomic<bool> done{false}, ready{false};
    std::thread reader([&] {
        const int fd = ::open(QFile::encodeName(path("stalled")).constData(), O_RDONLY);
        if (fd >= 0 && pipeBytes > 0)
            fcntl(fd, F_SETPIPE_SZ, pipeBytes);
        ready = true;
        while (!done)
            QThread::msleep(10);
        if (fd >= 0)
            ::close(fd);
    });
    QVERIFY(server.connectClient());
    QTRY_VERIFY(ready);
    std::thread canceller([] {
        QThread::msleep(200);
        CNamedPipeServer::cancelAll();
    });
    const QByteArray data = pattern(size);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^WriteFile failed. Error: \\d+$"));
    QVERIFY(!server.write(data.constData(), data.size()));
    canceller.join();
    done = true;
    reader.join();
    server.disconnectClient();
}

void tst_namedpipeserver::connectTimesOut()
{
    CNamedPipeServer server;
    QVERIFY(server.create("late"));
    QElapsedTimer timer;
    timer.start();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ConnectNamedPipe failed. Error: \\d+$"));
    QVERIFY(!server.connectClient(200));
    QVERIFY(timer.elapsed() >= 200);
    QVERIFY(timer.elapsed() < 5000);
    QVERIFY(!QFileInfo::exists(path("late")));
}

void tst_namedpipeserver::waitEndsWithoutReader_data()
{
    QTest::addColumn<bool>("cancelFirst");
    QTest::newRow("cancelled before the wait") << true;
    // The name goes while the server waits: the wait still ends at its deadline.
    QTest::newRow("name removed during the wait") << false;
}

void tst_namedpipeserver::waitEndsWithoutReader()
{
    QFETCH(bool, cancelFirst);
    CNamedPipeServer server;
    QVERIFY(server.create("gone"));
    if (cancelFirst)
        CNamedPipeServer::cancelAll();
    std::thread remover([&] {
        if (!cancelFirst) {
            QThread::msleep(50);
            ::unlink(QFile::encodeName(path("gone")).constData());
        }
    });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ConnectNamedPipe failed. Error: \\d+$"));
    QVERIFY(!server.connectClient(cancelFirst ? CNamedPipeServer::kConnectTimeoutMs : 300));
    remover.join();
    QVERIFY(!server.isConnected());
    QVERIFY(!QFileInfo::exists(path("gone")));
}

QTEST_GUILESS_MAIN(tst_namedpipeserver)
#include "tst_namedpipeserver.moc"
