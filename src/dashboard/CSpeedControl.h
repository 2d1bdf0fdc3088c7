/*
 * Joins a two-bar dial to the minus and plus buttons of its base class through the stepOnce() and
 * sendResult() overrides.
 */
#pragma once

#include "dashboard/CHoldRepeatPanel.h"

class CMultiProgressBar;
namespace Ui {
class speedControl;
}

// Print speed and fan speed on one dial; its centre switches between them.
class CSpeedControl : public CHoldRepeatPanel
{
    Q_OBJECT
public:
    explicit CSpeedControl(QWidget* parent = nullptr);
    ~CSpeedControl() override;

    CMultiProgressBar* dial() const { return m_pDial; }
    Ui::speedControl* form() const { return ui; }

signals:
    void getSpeedAdvance(int val);
    void getFanSpeed(int val);

public slots:
    void setSpeed(int iPrintingSpeed, int iFanSpeed);
    void setButtonsEnabled(bool bEnable);

private:
    void stepOnce() override;
    void sendResult() override;

    Ui::speedControl* ui;
    CMultiProgressBar* m_pDial;
    // The last pair given to setSpeed(), not what the dial shows after a step; the constructor
    // fills both bars from them.
    int m_iSpeed = 100;
    int m_iFan = 100;
};
