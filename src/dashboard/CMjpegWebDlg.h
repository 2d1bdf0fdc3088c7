#pragma once

#include <QDialog>

class CMjpegWebForm;

// The camera in a window of its own: one full-size view that starts loading
// url 500 ms after construction.
class CMjpegWebDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CMjpegWebDlg(const QString& url, QWidget* parent = nullptr);

private:
    CMjpegWebForm* m_pForm;
};
