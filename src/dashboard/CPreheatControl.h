/*
 * Declares the panel for one heater, which reports a new target and a switch of heating by
 * signals.
 */
#pragma once

#include "dashboard/CHoldRepeatPanel.h"

class CPreheatBar;
namespace Ui {
class preheatControl;
}

// One heater's pre-heat panel: plus and minus change the target, the dial's
// centre switches heating.
class CPreheatControl : public CHoldRepeatPanel
{
    Q_OBJECT
public:
    CPreheatControl(int id, int width, int height, QString title, QWidget* parent = nullptr);
    ~CPreheatControl() override;

    CPreheatBar* dial() const { return m_pDial; }
    Ui::preheatControl* form() const { return ui; }

signals:
    void PreheatTemperature(int T);
    void Heating(bool bHeating);

public slots:
    void setRange(float minVal, float maxVal);
    void setPreheatTemperature(float T);
    void setCurrentTemperature(float T);
    void setHeating(bool bHeating);
    void setBlocked(bool bBlocked) override;
    void setTitle(QString str);

private:
    void stepOnce() override;
    void sendResult() override;
    // Changes the target on the dial and keeps its measured value; emits nothing.
    void setTarget(int target);

    int m_iId;
    // Owned here and deleted by the destructor, while the dial is a child widget that Qt deletes.
    Ui::preheatControl* ui;
    CPreheatBar* m_pDial;
    // Limits for the plus and minus steps until setRange() is called.
    float m_fMaximum = 300.0f;
    float m_fMinimum = 0.0f;
};
