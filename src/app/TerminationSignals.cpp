/*
 * Carries a termination request from signal context to Qt's event loop through a socket pair. The
 * constructor sets up the pair, the notifier and then the handlers; the destructor undoes this in
 * the opposite order.
 */
#include "app/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const int kHandledSignals[] = {SIGTERM, SIGHUP};
int s_pipe[2] = {-1, -1};
struct sigaction s_previous[std::size(kHandledSignals)];

void onSignal(int number)
{
    // The interrupted code may be about to read errno, which write() can change.
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    // A full socket drops the byte: a request is pending already.
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    // Another instance handles them already.
    if (s_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_pipe) != 0)
        return;
    ::fcntl(s_pipe[0], F_SETFL, O_NONBLOCK);
    m_pNotifier = new QSocketNotifier(s_pipe[1], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, when the socket the handler writes to is ready.
    for (size_t i = 0; i < std::size(kHandledSignals); ++i)
        ::sigaction(kHandledSignals[i], &action, &s_previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    // Without a notifier this instance installed nothing, so the handlers and sockets are not its
    // own to release.
    if (!m_pNotifier)
        return;
    // Handlers go back before the sockets close, or a late signal would write to a closed
    // descriptor.
    for (size_t i = 0; i < std::size(kHandledSignals); ++i)
        ::sigaction(kHandledSignals[i], &s_previous[i], nullptr);
    delete m_pNotifier;
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void TerminationSignals::readSignal()
{
    char byte = 0;
    if (::read(s_pipe[1], &byte, 1) == 1)
        emit terminationRequested(byte);
}
