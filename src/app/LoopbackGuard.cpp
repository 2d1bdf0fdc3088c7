/*
 * Lets every connection through while the guard is off, and otherwise only the few targets that
 * stay local.
 */
#include "app/LoopbackGuard.h"

#include <QFileInfo>
#include <QtDebug>

namespace LoopbackGuard {

bool isActive()
{
    return qEnvironmentVariable("KORVALINDER_LOOPBACK_ONLY") == QLatin1String("1");
}

bool allowHost(const QString& host)
{
    // The text is compared exactly, so "localhost" is refused too.
    if (!isActive() || host == QLatin1String("127.0.0.1"))
        return true;
    qWarning().noquote() << "Loopback only: connection to" << host << "refused";
    return false;
}

bool allowSerialPort(const QString& port)
{
    if (!isActive())
        return true;
    const QString path = port.startsWith('/') ? port : QStringLiteral("/dev/") + port;
    // Links are resolved first; a missing path gives an empty string and is refused.
    const QString target = QFileInfo(path).canonicalFilePath();
    // "/dev/pts/" has nine characters: "/dev/pts/3" leaves "3".
    const QString name = target.mid(9);
    if (target.startsWith(QLatin1String("/dev/pts/")) && !name.isEmpty() && name.count(QLatin1Char('/')) == 0
        && name != QLatin1String("ptmx"))
        return true;
    qWarning().noquote() << "Loopback only: serial port" << port << "refused";
    return false;
}

} // namespace LoopbackGuard
