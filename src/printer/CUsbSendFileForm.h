#pragma once

#include "CSendFileForm.h"

class CUsbSendThread;

// Uploads the first entry through the serial link worker, which outlives the dialog.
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
    CUsbSendThread* m_pUsbThread = nullptr;
};
