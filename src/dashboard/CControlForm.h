#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

// The printer dashboard shown in the main window's CONTROL dock.
class CControlForm : public QWidget
{
    Q_OBJECT
public:
    explicit CControlForm(QWidget* parent = nullptr);

    // The fixed height of the hide button; the second value is not used.
    void setHideButtonHeight(int height, int);

signals:
    void SetTitle(QString title);
    void HideMe();
    void ShowCameraForm();
    void HideCameraForm();

public slots:
    void machineTypeChanged(int iExtruderCount, bool bHeatedBed);
    void showCameraForm();
    void hideCameraForm();

private:
    QPushButton* m_pHideButton;
    int m_iExtruderCount = 1;
    bool m_bHeatedBed = false;
};
