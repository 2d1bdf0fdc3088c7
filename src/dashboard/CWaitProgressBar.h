/*
 * Declares a timer-driven ring that turns between onStart() and onStop().
 */
#pragma once

#include "dashboard/CProgressBar.h"

#include <QTimer>

// A spinner: a blue shade running round the ring.
class CWaitProgressBar : public CProgressBar
{
    Q_OBJECT
public:
    explicit CWaitProgressBar(QWidget* parent = nullptr);

    int rotation() const { return m_iRotation; }

public slots:
    void onStart();
    void onStop();
    void onTimer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Degrees per tick: with 100 ms between ticks, 18 ticks or 1.8 seconds make one turn.
    int m_iStep = 20;
    int m_iRotation = 0;
    int m_iInterval = 100;
    QColor m_white{255, 255, 255, 255};
    QColor m_blue{68, 120, 190, 255};
    QTimer m_timer;
};
