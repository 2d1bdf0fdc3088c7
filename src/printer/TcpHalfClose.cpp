#include "printer/TcpHalfClose.h"

#include <cerrno>

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#ifdef __linux__
#include <linux/sockios.h>
#endif

namespace {

int pendingError(int fd)
{
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        return errno;
    return error;
}

} // namespace

int TcpHalfClose::unacknowledged(qintptr fd)
{
#ifdef SIOCOUTQ
    int bytes = 0;
    if (::ioctl(int(fd), SIOCOUTQ, &bytes) == 0)
        return bytes;
#else
    Q_UNUSED(fd)
#endif
    return 0;
}

bool TcpHalfClose::shutdownWrite(qintptr fd)
{
    return ::shutdown(int(fd), SHUT_WR) == 0;
}

TcpHalfClose::Event TcpHalfClose::wait(qintptr fd, int ms)
{
    pollfd p{int(fd), POLLIN, 0};
    const int ready = ::poll(&p, 1, ms);
    if (ready == 0 || (ready < 0 && errno == EINTR))
        return Event::Nothing;
    if (ready < 0)
        return Event::Lost;
    char byte;
    const ssize_t got = ::recv(int(fd), &byte, 1, MSG_PEEK);
    if (got > 0)
        return Event::Data;
    if (got < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Event::Nothing : Event::Lost;
    // A close with bytes unread is a reset. The printer's close that answers our end
    // acknowledges it; one that came before the printer saw our end is no receipt.
    return unacknowledged(fd) == 0 && pendingError(int(fd)) == 0 ? Event::Closed : Event::Lost;
}

qint64 TcpHalfClose::read(qintptr fd, char* data, qint64 max)
{
    const ssize_t got = ::recv(int(fd), data, size_t(max), 0);
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? 0 : qint64(got);
}
