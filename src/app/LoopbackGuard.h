#pragma once

#include <QString>

// Keeps printer-side connections on this machine while KORVALINDER_LOOPBACK_ONLY
// is "1": only the address 127.0.0.1 and pseudo-terminals pass. The variable is
// read on every call. A refusal writes one warning line; the caller then fails
// as it would for an unreachable host or a port that cannot be opened.
namespace LoopbackGuard {

bool isActive();

// True when a connection to host may be made.
bool allowHost(const QString& host);

// True when the serial port (a name such as "ttyUSB0" or a path) may be probed
// or opened: while active, only a path that resolves to a terminal under "/dev/pts/".
bool allowSerialPort(const QString& port);

} // namespace LoopbackGuard
