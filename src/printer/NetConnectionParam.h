#pragma once

#include <QString>

// One candidate network route to a printer.
struct NetConnectionParam
{
    QString sIP;
    int iFtpPort = 0;
    int iRpcPort = 0;
    int iStreamPort = 0;
    int iFilePort = 0;
    // True for the address typed in for the local network, false for a looked-up route.
    bool bLocal = false;
};
