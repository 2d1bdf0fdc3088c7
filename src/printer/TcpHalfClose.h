#pragma once

#include <QtGlobal>

// The end of a TCP upload on the socket's own descriptor: the writing side is
// shut down, then the printer's side is watched until it answers or closes.
namespace TcpHalfClose {

enum class Event {
    Nothing, // nothing within the wait
    Data,    // the printer sent bytes
    Closed,  // the printer closed after taking every byte
    Lost     // a reset, or a close that left bytes untaken
};

bool shutdownWrite(qintptr fd);
// Sent bytes (and the end) the printer has not acknowledged yet; 0 where the
// system cannot tell.
int unacknowledged(qintptr fd);
// Waits at most ms for the printer's side to become readable.
Event wait(qintptr fd, int ms);
// Reads what the printer sent, at most max bytes; -1 on an error.
qint64 read(qintptr fd, char* data, qint64 max);

} // namespace TcpHalfClose
