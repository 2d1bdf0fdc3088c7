#pragma once

#include "printer/CSendFileForm.h"

// Uploads the entries over TCP, one new transfer thread per upload.
class CNetSendFileForm : public CSendFileForm
{
    Q_OBJECT
public:
    explicit CNetSendFileForm(bool bGCode, QWidget* parent = nullptr);

    // Takes a dotted IPv4 address only; a refused one is shown and blocks Send.
    bool setAddress(const QString& ip, int port);

public slots:
    void onStartSending() override;
    void threadFinished() override;

private:
    QString m_sRefusedAddress;
    bool m_bAddressSet = false;
};
