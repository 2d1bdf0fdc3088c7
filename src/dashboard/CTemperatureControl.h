#pragma once

#include "dashboard/CHoldRepeatPanel.h"

class CTemperatureBar2;
namespace Ui {
class speedControl;
}

// One heater's temperature while printing: plus and minus change the target
// within the dial's window, the release sends it.
class CTemperatureControl : public CHoldRepeatPanel
{
    Q_OBJECT
public:
    CTemperatureControl(int tool, QString title, float minimum, float maximum, QWidget* parent = nullptr);
    ~CTemperatureControl() override;

    CTemperatureBar2* dial() const { return m_pDial; }
    void setClickable(bool clickable);
    void setTitle(QString title);

signals:
    void ChangeTempWhilePrinting(int tool, float temp);
    void clicked(int tool);

public slots:
    void showButtons(bool bShow);
    void setButtonsEnabled(bool bEnable);
    void setCurrentTemperature(float T);
    void onClicked();

private:
    void stepOnce() override;
    void sendResult() override;

    Ui::speedControl* ui;
    int m_iTool;
    CTemperatureBar2* m_pDial;
};
