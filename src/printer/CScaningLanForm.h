#pragma once

#include "printer/CLanScaning.h"

#include <QDialog>
#include <QStringList>

class QListWidgetItem;
namespace Ui {
class ScanForm;
}

// What a scan dialog hands to each scan it starts: where the computer's
// addresses come from, how a host is probed, the probe time-outs and the pause
// that shows the final legend.
struct LanScanSetup
{
    CLanScaning::AddressProvider addresses = &CLanScaning::systemAddresses;
    CLanScaning::Probe probe = &CLanScaning::connectProbe;
    int fastTimeoutMs = 200;
    int slowTimeoutMs = 2000;
    int endPauseMs = 2000;
};

// Runs a LAN scan and lets the user pick one of the addresses found.
class CScaningLanForm : public QDialog
{
    Q_OBJECT
public:
    explicit CScaningLanForm(int port, QWidget* parent = nullptr);
    ~CScaningLanForm() override;

    void setIPList(const QStringList& list);
    void setCurrentIP(const QString& ip);
    QString selectedIP() const { return m_selectedIP; }
    QStringList ipList() const { return m_ipList; }

    void setScanSetup(const LanScanSetup& setup) { m_setup = setup; }
    CLanScaning* scanner() const { return m_scanner; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    void setProgress(int val);
    void setLegend(QString sLeg);
    void setIP(QString sIP);
    void scanigDone();
    void scaningThreadFinished();
    void itemChanged(QListWidgetItem* item);
    void onScan();
    void onCancel();
    void onSelect();
    void onClose();

private:
    void connectScanner(bool bConnect);
    void takeCurrentRow();

    Ui::ScanForm* ui;
    CLanScaning* m_scanner = nullptr;
    int m_port;
    QStringList m_ipList;
    QString m_selectedIP;
    bool m_bScanning = false;
    bool m_bWaitCursor = false;
    LanScanSetup m_setup;
};
