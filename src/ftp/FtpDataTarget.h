#pragma once

#include <QString>

namespace korvftp {

struct FtpDataTarget
{
    QString host;
    quint16 port = 0;
    bool valid = false;
};

// Where the data connection of a 227 or 229 reply goes: always the control connection's
// peer, on the port the reply announces, so a server cannot steer the client elsewhere.
// Invalid when the reply names no port.
FtpDataTarget passiveDataTarget(int code, const QString& replyText, const QString& controlPeer);

} // namespace korvftp
