/*
 * Probes the hosts 1 to 254 of each local network in a thread of its own and signals every address
 * that accepts a connection. run() takes one own address per network from the provider, builds the
 * candidates from it and tests them one after another. The cancel and abort flags are shared with
 * the controlling thread under m_mutex. Each way out of run() goes through finish(), so ScanigDone
 * closes a scan whether it completed, was cancelled or found no network.
 */
#include "printer/CLanScaning.h"

#include "app/LoopbackGuard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpSocket>

// Provider, probe and end pause are read by the thread without the lock, so replace them before
// start().
CLanScaning::CLanScaning(int port, bool bFast, int timeout, QObject* parent)
    : QThread(parent),
      m_port(port),
      m_bFast(bFast),
      m_timeout(timeout),
      m_addressProvider(&CLanScaning::systemAddresses),
      m_probe(&CLanScaning::connectProbe)
{}

// A QThread must not be destroyed while running. The wait can last as long as the probe in
// progress.
CLanScaning::~CLanScaning()
{
    abort();
    wait();
}

void CLanScaning::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_bCancel = true;
}

void CLanScaning::abort()
{
    // Taking the mutex keeps the wake-up from falling between the flag test and the wait in
    // finish().
    QMutexLocker lock(&m_mutex);
    m_bCancel = true;
    m_bAbort = true;
    m_done.wakeAll();
}

QStringList CLanScaning::systemAddresses()
{
    QStringList list;
    const QList<QHostAddress> all = QNetworkInterface::allAddresses();
    for (const QHostAddress& address : all)
        list << address.toString();
    return list;
}

QStringList CLanScaning::filterAddresses(const QStringList& all)
{
    QStringList list;
    QStringList prefixes;
    for (const QString& address : all) {
        if (address.startsWith(QLatin1String("127")) || address.contains(QLatin1Char(':')))
            continue;
        const QString prefix = address.left(address.lastIndexOf(QLatin1Char('.')));
        if (prefixes.contains(prefix))
            continue;
        prefixes << prefix;
        list << address;
    }
    return list;
}

QStringList CLanScaning::localAddresses() const
{
    return filterAddresses(m_addressProvider());
}

QString CLanScaning::candidate(const QString& ownAddress, int host)
{
    return ownAddress.left(ownAddress.lastIndexOf(QLatin1Char('.')) + 1) + QString::number(host);
}

bool CLanScaning::connectProbe(const QString& address, int port, int timeoutMs)
{
    if (!LoopbackGuard::allowHost(address))
        return false;
    QTcpSocket socket;
    socket.connectToHost(address, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    // Blocks without an event loop, so a cancel takes effect only after this probe ends or times
    // out.
    const bool connected = socket.waitForConnected(timeoutMs);
    if (connected)
        socket.close();
    return connected;
}

bool CLanScaning::probeHost(const QString& address)
{
    return m_probe(address, m_port, m_timeout);
}

bool CLanScaning::takeCancel()
{
    QMutexLocker lock(&m_mutex);
    const bool cancelled = m_bCancel;
    m_bCancel = false;
    return cancelled;
}

// The closing pause shows the last legend; abort() ends it at once.
void CLanScaning::finish()
{
    {
        QMutexLocker lock(&m_mutex);
        // The loop guards against early wake-ups. wait() releases the mutex while sleeping, which
        // lets abort() get in; a plain cancel() does not shorten the pause.
        QDeadlineTimer deadline(m_endPauseMs);
        while (!m_bAbort && !deadline.hasExpired())
            m_done.wait(&m_mutex, deadline);
        m_done.wakeAll();
    }
    emit ScanigDone();
}

void CLanScaning::run()
{
    {
        QMutexLocker lock(&m_mutex);
        // Drops a cancel left from an earlier run, but keeps one set by abort() before the thread
        // got going.
        if (!m_bAbort)
            m_bCancel = false;
    }
    const QStringList list = localAddresses();
    if (list.isEmpty()) {
        emit SetLegend(QCoreApplication::translate("QObject", "Failed: there are no LAN or WLAN connections."));
        finish();
        return;
    }
    const int total = list.size() * 255;
    int lastPercentage = 0;
    int index = 0;
    int host = 1;
    for (;;) {
        if (takeCancel()) {
            emit SetLegend(QCoreApplication::translate("QObject", "Canceled"));
            finish();
            return;
        }
        if (host == 255) {
            if (++index == list.size())
                break;
            host = 1;
        }
        const QString& own = list.at(index);
        const QString address = candidate(own, host);
        // The computer's own address is not probed, yet it still counts towards the progress.
        if (QString::number(host) != own.mid(own.lastIndexOf(QLatin1Char('.')) + 1)) {
            emit SetLegend(tr("Scaning... (%1)").arg(address));
            if (probeHost(address))
                emit SetIP(address);
        }
        ++host;
        // host is already the next one here. With two networks the total is 510: the first ends at
        // 255 * 100 / 510 = 50, the second at 510 * 100 / 510 = 100.
        const int percentage = (index * 255 + host) * 100 / total;
        if (percentage != lastPercentage) {
            emit SetProgress(percentage);
            lastPercentage = percentage;
        }
    }
    emit SetLegend(QCoreApplication::translate("QObject", "Done"));
    finish();
}
