#pragma once

#include "ftp/FtpLimits.h"

#include <QHostAddress>
#include <QTcpServer>

#include <cstdlib>

// The server side shared by the FTP targets.
namespace ftpPeer {

// The client's limits: small enough that a flood reaches them at once.
inline korvftp::FtpLimits limits(int inactivityMs)
{
    korvftp::FtpLimits limits;
    limits.inactivityMs = inactivityMs;
    limits.maxLineLength = 4096;
    limits.maxListEntries = 1000;
    return limits;
}

// A server on 127.0.0.1 kept for the whole process; the client may reach
// nothing else.
inline QTcpServer* listening()
{
    qputenv("KORVALINDER_LOOPBACK_ONLY", "1");
    auto* server = new QTcpServer;
    if (!server->listen(QHostAddress(QStringLiteral("127.0.0.1")), 0))
        std::abort();
    return server;
}

} // namespace ftpPeer
