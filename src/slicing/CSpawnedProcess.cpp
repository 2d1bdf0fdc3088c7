/*
 * Runs a child process over three pipes and a pidfd, and follows it with socket notifiers instead
 * of a thread. start() opens the four channels; output collects in two buffers, and input waits in
 * m_pendingInput until flushInput() can write it. When the pidfd becomes readable, reap() takes
 * the exit status, reads the remaining output and emits finished(); waitForFinished() gets to the
 * same reap() without the event loop. m_pid is positive only while a child has not been reaped, so
 * a signal cannot hit a process that got the same number later.
 */
#include "slicing/CSpawnedProcess.h"

#include "slicing/SigpipeGuard.h"
#include "slicing/launcher/ArgumentVector.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/pidfd.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A pipe whose ends close in the child unless made its standard channels.
bool makePipe(int fds[2])
{
    // The flag is set as the pipe is made, so a program started by another thread at that moment
    // cannot inherit the ends.
    return pipe2(fds, O_CLOEXEC) == 0;
}

// The -1 left behind makes a second call on the same descriptor do nothing.
void closeFd(int* fd)
{
    if (*fd >= 0)
        ::close(*fd);
    *fd = -1;
}

// True once fd is readable within msecs (-1: however long it takes).
bool pollReadable(int fd, int msecs)
{
    pollfd entry{fd, POLLIN, 0};
    // A fixed deadline keeps interruptions from stretching the wait: 500 ms interrupted after 200
    // polls again for 300.
    QDeadlineTimer deadline(msecs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(msecs));
    for (;;) {
        const int left = deadline.isForever() ? -1 : int(qMax<qint64>(deadline.remainingTime(), 0));
        const int n = ::poll(&entry, 1, left);
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

CSpawnedProcess::CSpawnedProcess(QObject* parent) : QObject(parent)
{}

CSpawnedProcess::~CSpawnedProcess()
{
    // Without the wait, the killed child would remain as a zombie. No finished() is emitted on
    // this path.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    for (Channel* channel : {&m_exit, &m_input, &m_outputChannel, &m_errorChannel})
        closeChannel(channel);
}

void CSpawnedProcess::start(const QString& program, const QStringList& arguments)
{
    m_program = program;
    m_error.clear();
    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
    if (!makePipe(in) || !makePipe(out) || !makePipe(err)) {
        // Read before the descriptors are closed, since close() may change errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        for (int* fd : {&in[0], &in[1], &out[0], &out[1], &err[0], &err[1]})
            closeFd(fd);
        failStart(reason);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies dup2 makes do not carry the close-on-exec flag, so just these three ends outlive
    // the start of the program.
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // The child starts with no signal blocked, and with SIGPIPE ending it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    ArgumentVector argv(QFile::encodeName(program), arguments);
    pid_t pid = -1;
    const int failure = posix_spawnp(&pid, argv.program(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // While this process held the child's ends too, the output pipes would never report their end,
    // and writes to an input the child had closed would not fail.
    closeFd(&in[0]);
    closeFd(&out[1]);
    closeFd(&err[1]);
    const int exitFd = failure == 0 ? pidfd_open(pid, 0) : -1;
    if (failure != 0 || exitFd < 0) {
        // posix_spawnp returns its error number, whereas pidfd_open leaves it in errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(failure ? failure : errno));
        // The child runs, but without a pidfd its end would go unnoticed, so it is ended and
        // reaped here.
        if (failure == 0) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        for (int* fd : {&in[1], &out[0], &err[0]})
            closeFd(fd);
        failStart(reason);
        return;
    }
    m_pid = pid;
    const auto open = [this](Channel* channel, int fd, QSocketNotifier::Type type, void (CSpawnedProcess::*slot)()) {
        // drain() and flushInput() loop until EAGAIN; on a blocking descriptor they would hang
        // instead.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        channel->fd = fd;
        channel->notifier = new QSocketNotifier(fd, type, this);
        connect(channel->notifier, &QSocketNotifier::activated, this, slot);
    };
    open(&m_exit, exitFd, QSocketNotifier::Read, &CSpawnedProcess::reap);
    open(&m_outputChannel, out[0], QSocketNotifier::Read, &CSpawnedProcess::readOutput);
    open(&m_errorChannel, err[0], QSocketNotifier::Read, &CSpawnedProcess::readErrorOutput);
    open(&m_input, in[1], QSocketNotifier::Write, &CSpawnedProcess::flushInput);
    // A pipe with room is always writable, so the notifier would fire without pause. flushInput()
    // enables it only while a full pipe holds data back.
    m_input.notifier->setEnabled(false);
    QMetaObject::invokeMethod(
        this,
        [this, pid] {
            // A child reaped before the event loop gets here has set m_pid to -1, and started() is
            // then left out.
            if (m_pid == pid)
                emit started();
        },
        Qt::QueuedConnection);
}

void CSpawnedProcess::failStart(const QString& reason)
{
    m_error = QStringLiteral("%1 could not be started: %2").arg(m_program, reason);
    QMetaObject::invokeMethod(
        this, [this] { emit errorOccurred(QProcess::FailedToStart); }, Qt::QueuedConnection);
}

// The notifier goes first, so that it never watches a closed descriptor or a new file that got the
// same number.
void CSpawnedProcess::closeChannel(Channel* channel)
{
    delete channel->notifier;
    channel->notifier = nullptr;
    closeFd(&channel->fd);
}

void CSpawnedProcess::write(const QByteArray& data)
{
    if (m_input.fd < 0 || m_bCloseInput)
        return;
    m_pendingInput += data;
    flushInput();
}

void CSpawnedProcess::closeWriteChannel()
{
    // From here on write() ignores new data; the channel closes once flushInput() has nothing left
    // to write.
    m_bCloseInput = true;
    flushInput();
}

// Writes until nothing is pending or the pipe is full. If 65536 of 100000 bytes fit, 34464 stay
// pending, the next write gives EAGAIN, and the notifier calls this again when there is room.
void CSpawnedProcess::flushInput()
{
    if (m_input.fd < 0)
        return;
    // Writing to a pipe that nobody reads raises SIGPIPE, which by default ends the whole process.
    SigpipeGuard guard;
    while (!m_pendingInput.isEmpty()) {
        const ssize_t n = ::write(m_input.fd, m_pendingInput.constData(), size_t(m_pendingInput.size()));
        if (n > 0) {
            m_pendingInput.remove(0, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            m_input.notifier->setEnabled(true);
            return;
        }
        // The child closed its input: what it did not take is dropped.
        if (n < 0 && errno == EPIPE)
            guard.raised();
        m_pendingInput.clear();
        break;
    }
    m_input.notifier->setEnabled(false);
    if (m_bCloseInput)
        closeChannel(&m_input);
}

// EAGAIN means empty but still open. End of file or an error closes the channel, because its
// notifier would otherwise keep firing.
bool CSpawnedProcess::drain(Channel* channel, QByteArray* into)
{
    if (channel->fd < 0)
        return false;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(channel->fd, buffer, sizeof buffer);
        if (n > 0) {
            into->append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return true;
        closeChannel(channel);
        return false;
    }
}

void CSpawnedProcess::readOutput()
{
    const int before = m_output.size();
    drain(&m_outputChannel, &m_output);
    // Sizes are compared because drain() also returns false when it took the last bytes and then
    // met the end.
    if (m_output.size() > before)
        emit readyReadStandardOutput();
}

void CSpawnedProcess::readErrorOutput()
{
    const int before = m_errorOutput.size();
    drain(&m_errorChannel, &m_errorOutput);
    if (m_errorOutput.size() > before)
        emit readyReadStandardError();
}

void CSpawnedProcess::terminate()
{
    // The check matters: kill() with -1 would signal every process this one may signal.
    if (m_pid > 0)
        ::kill(m_pid, SIGTERM);
}

void CSpawnedProcess::kill()
{
    if (m_pid > 0)
        ::kill(m_pid, SIGKILL);
}

bool CSpawnedProcess::waitForFinished(int msecs)
{
    if (m_pid <= 0 || !pollReadable(m_exit.fd, msecs))
        return false;
    reap();
    return true;
}

// Does nothing while the child still runs, as WNOHANG then makes waitpid return 0.
void CSpawnedProcess::reap()
{
    int status = 0;
    pid_t ended;
    while ((ended = waitpid(m_pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (ended != m_pid)
        return;
    // Cleared before any signal goes out, so slots already see state() as NotRunning.
    m_pid = -1;
    closeChannel(&m_exit);
    closeChannel(&m_input);
    // What it wrote before its end is read before its end is told; what a
    // child of its own writes later is no longer read.
    readOutput();
    readErrorOutput();
    closeChannel(&m_outputChannel);
    closeChannel(&m_errorChannel);
    // Exit code 3 gives finished(3, NormalExit); an end by SIGKILL gives finished(9, CrashExit).
    if (WIFSIGNALED(status))
        emit finished(WTERMSIG(status), QProcess::CrashExit);
    else
        emit finished(WEXITSTATUS(status), QProcess::NormalExit);
}
