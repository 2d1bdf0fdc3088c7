#include "CNamedPipeServer.h"

#include "CGlobalSettings.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<unsigned> s_generation{0};

constexpr int kPollMs = 10;

// Writes to a FIFO whose reader has gone with SIGPIPE blocked on this thread,
// and takes back the signal such a write raises, so that only EPIPE remains.
class SigpipeGuard
{
public:
    SigpipeGuard()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        m_bWasPending = sigismember(&pending, SIGPIPE) == 1;
        m_bBlocked = pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old) == 0;
    }
    ~SigpipeGuard()
    {
        if (!m_bBlocked)
            return;
        if (m_bRaised && !m_bWasPending) {
            const timespec none{0, 0};
            while (sigtimedwait(&m_pipe, nullptr, &none) == -1 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    void raised() { m_bRaised = true; }

private:
    sigset_t m_pipe;
    sigset_t m_old;
    bool m_bBlocked = false;
    bool m_bWasPending = false;
    bool m_bRaised = false;
};

} // namespace

CNamedPipeServer::~CNamedPipeServer()
{
    release();
}

void CNamedPipeServer::cancelAll()
{
    ++s_generation;
}

unsigned CNamedPipeServer::cancelGeneration()
{
    return s_generation.load();
}

bool CNamedPipeServer::cancelled() const
{
    return s_generation.load() != m_iGeneration;
}

bool CNamedPipeServer::create(const QString& pipeName)
{
    release();
    name = pipeName;
    m_iGeneration = s_generation.load();
    m_sPath = QDir(CGlobalSettings::tempDir).absoluteFilePath(pipeName);
    if (::mkfifo(QFile::encodeName(m_sPath).constData(), 0600) != 0) {
        qDebug() << "Make named pipe failed (" << pipeName << "). Error:" << errno;
        return false;
    }
    m_bCreated = true;
    qDebug() << "The" << pipeName << "pipe is created\n";
    return true;
}

bool CNamedPipeServer::connectClient(int timeoutMs)
{
    if (!m_bCreated) {
        qDebug() << "ConnectNamedPipe failed\n" << name << "pipe is not created";
        return false;
    }
    const QByteArray path = QFile::encodeName(m_sPath);
    QElapsedTimer timer;
    timer.start();
    int error = 0;
    // Without a reader a non-blocking open fails with ENXIO; poll until one comes.
    for (;;) {
        handle = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (handle >= 0)
            break;
        error = errno;
        if (error != ENXIO && error != EINTR)
            break;
        if (cancelled()) {
            error = ECANCELED;
            break;
        }
        if (timer.elapsed() >= timeoutMs) {
            error = ETIMEDOUT;
            break;
        }
        QThread::msleep(kPollMs);
    }
    connected = handle >= 0;
    if (!connected) {
        qDebug() << "ConnectNamedPipe failed. Error:" << error;
        release();
        return false;
    }
    qDebug() << "The" << name << "pipe is connected";
    return true;
}

bool CNamedPipeServer::write(const char* data, int length)
{
    if (!connected) {
        qDebug() << "Write failed. There is no connection.";
        return false;
    }
    SigpipeGuard guard;
    int written = 0;
    int error = 0;
    while (written < length) {
        const ssize_t n = ::write(handle, data + written, size_t(length - written));
        if (n > 0) {
            written += int(n);
            continue;
        }
        error = n < 0 ? errno : EIO;
        if (error == EINTR)
            continue;
        if (error != EAGAIN)
            break;
        // The reader has not taken the earlier bytes yet.
        if (cancelled()) {
            error = ECANCELED;
            break;
        }
        pollfd fd{handle, POLLOUT, 0};
        ::poll(&fd, 1, 100);
    }
    if (written == length)
        return true;
    if (error == EPIPE)
        guard.raised();
    qDebug() << "WriteFile failed. Error:" << error;
    return false;
}

bool CNamedPipeServer::read(char* data, int length)
{
    if (!connected) {
        qDebug() << "Read failed. There is no connection.";
        return false;
    }
    int got = 0;
    while (got < length) {
        const ssize_t n = ::read(handle, data + got, size_t(length - got));
        if (n > 0) {
            got += int(n);
            continue;
        }
        if (n == 0) {
            qDebug() << "pipe disconnected";
            return false;
        }
        if (errno == EINTR)
            continue;
        qDebug() << "ReadFile failed. Error:" << errno;
        return false;
    }
    return true;
}

void CNamedPipeServer::disconnectClient()
{
    release();
}

void CNamedPipeServer::release()
{
    if (handle >= 0)
        ::close(handle);
    handle = -1;
    connected = false;
    // A reader that has the FIFO open still gets every byte written to it.
    if (m_bCreated)
        ::unlink(QFile::encodeName(m_sPath).constData());
    m_bCreated = false;
}
