#include "slicing/CNamedPipeServer.h"

#include "app/CGlobalSettings.h"
#include "slicing/SigpipeGuard.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

std::atomic<unsigned> s_generation{0};
// Wakes the guards of waiting opens when the generation changes or an open returns.
std::mutex s_waitMutex;
std::condition_variable s_waitChange;

} // namespace

CNamedPipeServer::~CNamedPipeServer()
{
    release();
}

void CNamedPipeServer::cancelAll()
{
    {
        std::lock_guard<std::mutex> lock(s_waitMutex);
        ++s_generation;
    }
    s_waitChange.notify_all();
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
    // The FIFO itself, whatever happens to its name meanwhile, for the guard.
    const int fifo = ::open(path.constData(), O_PATH | O_CLOEXEC);
    if (fifo < 0) {
        qDebug() << "ConnectNamedPipe failed. Error:" << errno;
        release();
        return false;
    }
    // A blocking open returns as soon as a reader opens the FIFO. At the
    // deadline or on cancelAll, a guard ends the wait by opening the FIFO
    // for reading itself, and holds that end until the open has returned.
    bool opened = false;
    bool released = false;
    std::thread guard([&] {
        std::unique_lock<std::mutex> lock(s_waitMutex);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(qMax(0, timeoutMs));
        if (s_waitChange.wait_until(lock, deadline, [&] { return opened || cancelled(); }) && opened)
            return;
        released = true;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fifo);
        int keeper = ::open(self.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (keeper < 0)
            keeper = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        s_waitChange.wait(lock, [&] { return opened; });
        lock.unlock();
        if (keeper >= 0)
            ::close(keeper);
    });
    do {
        handle = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    } while (handle < 0 && errno == EINTR);
    int error = handle < 0 ? errno : 0;
    {
        std::lock_guard<std::mutex> lock(s_waitMutex);
        opened = true;
    }
    s_waitChange.notify_all();
    guard.join();
    ::close(fifo);
    if (released && handle >= 0) {
        ::close(handle);
        handle = -1;
        error = cancelled() ? ECANCELED : ETIMEDOUT;
    }
    // Writes wait in poll, where a cancel can end them.
    if (handle >= 0)
        fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) | O_NONBLOCK);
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
    // A large write lends the pipe its pages instead of copying the bytes
    // into it, and so waits until the reader has taken them.
    const bool lend = length >= kLendBytes;
    while (written < length) {
        iovec part{const_cast<char*>(data + written), size_t(length - written)};
        const ssize_t n = lend ? ::vmsplice(handle, &part, 1, SPLICE_F_NONBLOCK)
                               : ::write(handle, data + written, size_t(length - written));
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
    if (written == length && (!lend || drained()))
        return true;
    if (written == length)
        error = ECANCELED;
    if (error == EPIPE)
        guard.raised();
    qDebug() << "WriteFile failed. Error:" << error;
    return false;
}

bool CNamedPipeServer::drained() const
{
    for (;;) {
        int queued = 0;
        if (::ioctl(handle, FIONREAD, &queued) != 0 || queued <= 0)
            return true;
        if (cancelled())
            return false;
        // No event tells an empty pipe; one without a reader ends the wait.
        pollfd fd{handle, 0, 0};
        if (::poll(&fd, 1, 1) > 0 && (fd.revents & (POLLERR | POLLHUP)))
            return true;
    }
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
