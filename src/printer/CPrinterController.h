#pragma once

#include <QObject>
#include <QString>

class CRpcController;

// The link to one printer over the network or the cable; no link at start.
class CPrinterController : public QObject
{
    Q_OBJECT
public:
    explicit CPrinterController(QObject* parent = nullptr);
    ~CPrinterController() override;

    CRpcController* commandController() const { return m_pRpcController; }

    // The command controller of the current connection attempt; null when there is none.
    CRpcController* m_pRpcController = nullptr;

signals:
    void ConnectionEstablished(bool bWifi, bool bConnect, QString statStr);
};
