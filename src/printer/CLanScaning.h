#pragma once

#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <functional>

// Looks for printers on the computer's /24 networks: one connect probe per host
// on the JSON-RPC port, one network per own address prefix.
class CLanScaning : public QThread
{
    Q_OBJECT
public:
    // The computer's addresses as text, in the system's order.
    using AddressProvider = std::function<QStringList()>;
    // Whether address accepts a connection on port within timeoutMs.
    using Probe = std::function<bool(const QString& address, int port, int timeoutMs)>;

    CLanScaning(int port, bool bFast, int timeout, QObject* parent = nullptr);
    ~CLanScaning() override;

    void cancel();
    // Cancels and ends the closing pause at once; for a scan that is being destroyed.
    void abort();

    QStringList localAddresses() const;
    bool probeHost(const QString& address);

    void setAddressProvider(AddressProvider provider) { m_addressProvider = std::move(provider); }
    void setProbe(Probe probe) { m_probe = std::move(probe); }
    void setEndPause(int ms) { m_endPauseMs = ms; }

    // One own address per network prefix; loopback and IPv6 addresses skipped.
    static QStringList filterAddresses(const QStringList& all);
    // The own address up to its last "." followed by host.
    static QString candidate(const QString& ownAddress, int host);
    static QStringList systemAddresses();
    static bool connectProbe(const QString& address, int port, int timeoutMs);

signals:
    void SetProgress(int val);
    void SetLegend(QString sLeg);
    void SetIP(QString sIP);
    void ScanigDone();

protected:
    void run() override;

private:
    bool takeCancel();
    void finish();

    QWaitCondition m_done;
    int m_port;
    bool m_bFast;
    int m_timeout;
    bool m_bCancel = false;
    bool m_bAbort = false;
    QMutex m_mutex;
    int m_endPauseMs = 2000;
    AddressProvider m_addressProvider;
    Probe m_probe;
};
