#pragma once

#include "printer/NetConnectionParam.h"
#include "printer/RouteLookupServers.h"

#include <QDialog>
#include <QFuture>
#include <QFutureWatcher>
#include <QTimer>
#include <QVector>

namespace Ui {
class connectionForm;
}

// The dialog that connects to one printer, or disconnects it: over the network
// (a local address, or the routes an Internet lookup finds for the printer's
// UID) or over the serial link. The printer controller opens and closes the
// link; the dialog asks through ConnectToPrinter and hears back through
// connectionEstablished() and wifiConnectionProblem().
class CConnectionForm : public QDialog
{
    Q_OBJECT
public:
    // The dialog's waits, in milliseconds.
    struct Timings
    {
        int dbFallbackMs = 1500; // from a failed web lookup to the database lookup
        int nextRouteMs = 500;   // from a failed route to the next one
        int selfCloseMs = 1000;  // from a connection to the dialog closing itself
    };

    CConnectionForm(bool bUseStyle, bool bWifi, QWidget* parent = nullptr);
    ~CConnectionForm() override;

    void setTimings(const Timings& timings) { m_timings = timings; }
    const QVector<NetConnectionParam>& routes() const { return m_routes; }
    bool lookupRunning() const { return m_future.isRunning(); }

    // Turns a web reply into the three candidate routes; 0 when they were appended, 1 when refused.
    static int parseVpsReply(const QString& sReply, QVector<NetConnectionParam>* pRoutes);
    // The database's result row (VPS address, router address, the four ports, ok flag) as
    // the three candidate routes; 0 when they were appended, 1 when the row says no.
    static int routesFromRow(const QVariantList& row, QVector<NetConnectionParam>* pRoutes);
    // Looks the UID up in the database (on a pool thread); a result code 0 to 3.
    int queryVpsParameters(RouteLookupServers servers, QVector<NetConnectionParam>* pRoutes, QString sUID);
    // The web service's URL for the UID.
    static QString vpsRequestUrl(const QString& webHost, const QString& uid);

signals:
    void ConnectToPrinter(QString sUID, QString sPassword, bool bWifi, bool bConnect);
    void GettingSshPortProgress(QString sLeg);

public slots:
    void connectionEstablished(bool bWifi, bool bConnect, QString statStr);
    void wifiConnectionProblem(int iCode);
    void onWifiConnection();
    void onSerialConnection();
    void onCheckSshConnection();
    void onScanLan();
    void wifiConnect();
    void wifiDisconnect();
    void startGettingSshPort();
    void startWebServiceGettingSshPort();
    void gettingSshPortProgress(QString sLeg);
    void gettingSshPortFinished();
    void gettingSshPortWebServiceFinished(QString sRetStr, bool bError);
    void connectionTimer();
    void onCheckPredifenedPorts();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setPredefinedPorts(bool bPredefined, bool bSave);
    void startTryingRoutes();
    void showBusy(const QString& status);
    static void appendRoutes(QVector<NetConnectionParam>* pRoutes, QString vps, QString router, int ftp, int rpc,
                             int stream, int file);

    Ui::connectionForm* ui;
    bool m_bConnected = false;
    int m_iRouteIndex = 0;
    QVector<NetConnectionParam> m_routes;
    QFuture<int> m_future;
    QFutureWatcher<int>* m_watcher = nullptr;
    QTimer m_timer{this};
    Timings m_timings;
    // The database worker's last error, read after its watcher's finished().
    QString m_dbErrorNumber;
    QString m_dbErrorText;
};
