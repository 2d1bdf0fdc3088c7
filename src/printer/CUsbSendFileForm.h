#pragma once

#include "printer/CSendFileForm.h"

#include <QPointer>

class CUsbSendThread;

// Uploads the first entry through the serial link worker. The worker goes
// with the link, which may end while the dialog is open.
class CUsbSendFileForm : public CSendFileForm
{
    Q_OBJECT
public:
    explicit CUsbSendFileForm(bool bGCode, QWidget* parent = nullptr);
    ~CUsbSendFileForm() override;

    bool setUsbThread(CUsbSendThread* thread);

public slots:
    void onStartSending() override;

private:
    QPointer<CUsbSendThread> m_pUsbThread;
};
