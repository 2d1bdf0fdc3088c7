#include "app/CGlobalSettings.h"
#include "slicing/CNamedPipeServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <initializer_list>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Whether the thread is blocked in one of the given system calls.
bool blockedIn(pid_t thread, std::initializer_list<long> calls)
{
    QFile file(QString("/proc/self/task/%1/syscall").arg(thread));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = file.readAll();
    bool number = false;
    const long call = line.left(line.indexOf(' ')).toLong(&number);
    return number && std::find(calls.begin(), calls.end(), call) != calls.end();
}

// A helper thread of a test function. It ends when it goes out of scope,
// told to stop first, so that a failed check, which returns from the
// function, ends only that function; its waits end when it is told to stop.
class TestThread
{
public:
    explicit TestThread(std::function<void(TestThread&)> body)
        : m_stop(::eventfd(0, EFD_CLOEXEC)), m_creator(::gettid()), m_thread([this, body] { body(*this); })
    {}
    ~TestThread()
    {
        end();
        ::close(m_stop);
    }
    TestThread(const TestThread&) = delete;
    TestThread& operator=(const TestThread&) = delete;

    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    // Tells it to stop and waits for it.
    void end()
    {
        const quint64 one = 1;
        if (::write(m_stop, &one, sizeof one) != sizeof one)
            qWarning("The test thread cannot be told to stop");
        join();
    }

    // Waits until fd has something to say; false when told to stop first.
    bool waitFor(int fd, short events) const
    {
        pollfd fds[2] = {{fd, events, 0}, {m_stop, POLLIN, 0}};
        while (::poll(fds, 2, -1) < 0 && errno == EINTR) {
        }
        return !fds[1].revents;
    }
    // Waits until the thread that made this one blocks in one of the given
    // system calls; false when told to stop first.
    bool waitForCreatorIn(std::initializer_list<long> calls) const
    {
        pollfd stop{m_stop, POLLIN, 0};
        while (!blockedIn(m_creator, calls))
            if (::poll(&stop, 1, 1) > 0)
                return false;
        return true;
    }
    // A server waiting for its reader is blocked in the open of its FIFO.
    bool waitForServerWaiting() const { return waitForCreatorIn({SYS_openat}); }

private:
    const int m_stop;
    const pid_t m_creator;
    std::thread m_thread;
};

// The engine's side: opens the FIFO, at once or once the server waits for
// it, reads up to limit bytes (all when negative) and closes it; one that
// stalls keeps it open without reading until it goes.
class Reader
{
public:
    enum class Arrival { Now, WhileServerWaits };
    enum class Reading { Reads, Stalls };

    Reader(const QString& path, Arrival arrival = Arrival::Now, qint64 limit = -1, Reading reading = Reading::Reads)
        : m_thread([=](TestThread& thread) { run(thread, path, arrival, limit, reading); })
    {}
    QByteArray bytes()
    {
        m_thread.join();
        return m_bytes;
    }

private:
    void run(TestThread& thread, const QString& path, Arrival arrival, qint64 limit, Reading reading)
    {
        if (arrival == Arrival::WhileServerWaits && !thread.waitForServerWaiting())
            return;
        // Not blocking, so that it never hangs on a server that does not come.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        if (reading == Reading::Stalls)
            thread.waitFor(-1, 0);
        char buffer[4096];
        // Poll reports nothing before a writer has come: no early end of file.
        while (reading == Reading::Reads && (limit < 0 || m_bytes.size() < limit) && thread.waitFor(fd, POLLIN)) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
                break;
            if (n > 0)
                m_bytes.append(buffer, int(n));
        }
        ::close(fd);
    }

    QByteArray m_bytes;
    TestThread m_thread;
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

Q_DECLARE_METATYPE(Reader::Arrival)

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
    QTest::addColumn<Reader::Arrival>("arrival");
    QTest::addColumn<int>("size");
    QTest::newRow("reader waiting first") << Reader::Arrival::Now << 100;
    QTest::newRow("reader comes later") << Reader::Arrival::WhileServerWaits << 100;
    // More than the FIFO holds: the writer waits for the reader.
    QTest::newRow("larger than the pipe buffer") << Reader::Arrival::Now << 1000000;
}

void tst_namedpipeserver::handsBytesToReader()
{
    QFETCH(Reader::Arrival, arrival);
    QFETCH(int, size);
    const QByteArray data = pattern(size);
    CNamedPipeServer server;
    QVERIFY(server.create("temp_f_0_0.stl"));
    QVERIFY(QFileInfo(path("temp_f_0_0.stl")).exists());
    Reader reader(path("temp_f_0_0.stl"), arrival);
    QVERIFY(server.connectClient());
    QVERIFY(server.isConnected());
    QVERIFY(server.write(data.constData(), 4));
    QVERIFY(server.write(data.constData() + 4, size - 4));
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
    Reader reader(path("early"));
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
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Make named pipe failed \\( \""
                                                        + QRegularExpression::escape(name) + "\" \\)\\. Error: \\d+$"));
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
    Reader reader(path("shared"), Reader::Arrival::Now, 10);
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
    TestThread canceller([](TestThread& thread) {
        if (thread.waitForServerWaiting())
            CNamedPipeServer::cancelAll();
    });
    QElapsedTimer timer;
    timer.start();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ConnectNamedPipe failed. Error: \\d+$"));
    QVERIFY(!server.connectClient());
    canceller.end();
    QVERIFY2(timer.elapsed() < 5000, "the wait ran to its deadline");
    QVERIFY(!server.isConnected());
    QVERIFY(!QFileInfo::exists(path("never_read")));

    // Servers made after the cancel are not touched by it.
    CNamedPipeServer next;
    QVERIFY(next.create("never_read"));
    Reader reader(path("never_read"), Reader::Arrival::WhileServerWaits);
    QVERIFY(next.connectClient());
    QVERIFY(next.write("ok", 2));
    next.disconnectClient();
    QCOMPARE(reader.bytes(), QByteArray("ok"));
}

void tst_namedpipeserver::cancelReleasesStalledWrite()
{
    CNamedPipeServer server;
    QVERIFY(server.create("stalled"));
    Reader reader(path("stalled"), Reader::Arrival::Now, -1, Reader::Reading::Stalls);
    QVERIFY(server.connectClient());
    // The cancel comes while the write waits for room in the full FIFO.
    TestThread canceller([](TestThread& thread) {
        if (thread.waitForCreatorIn({SYS_poll, SYS_ppoll}))
            CNamedPipeServer::cancelAll();
    });
    const QByteArray data = pattern(1000000);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^WriteFile failed. Error: \\d+$"));
    QVERIFY(!server.write(data.constData(), data.size()));
    canceller.end();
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
    TestThread remover([&](TestThread& thread) {
        if (!cancelFirst && thread.waitForServerWaiting())
            ::unlink(QFile::encodeName(path("gone")).constData());
    });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ConnectNamedPipe failed. Error: \\d+$"));
    QVERIFY(!server.connectClient(cancelFirst ? CNamedPipeServer::kConnectTimeoutMs : 300));
    remover.end();
    QVERIFY(!server.isConnected());
    QVERIFY(!QFileInfo::exists(path("gone")));
}

QTEST_GUILESS_MAIN(tst_namedpipeserver)
#include "tst_namedpipeserver.moc"
