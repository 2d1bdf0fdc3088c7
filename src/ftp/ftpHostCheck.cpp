#include "ftpHostCheck.h"

#include <QDebug>

namespace korvftp {

bool allowHost(const QString &host)
{
    if (qEnvironmentVariable("KORVALINDER_LOOPBACK_ONLY") != QLatin1String("1")
        || host == QLatin1String("127.0.0.1"))
        return true;
    qWarning().noquote() << "FTP: connection to" << host << "refused, loopback only";
    return false;
}

} // namespace korvftp
