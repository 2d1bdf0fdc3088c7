#pragma once

#include "dashboard/CProgressBar.h"
#include "dashboard/DialMath.h"

// A gauge whose ring turns from cold blue to hot red as the value rises.
class CTemperatureBar : public CProgressBar
{
    Q_OBJECT
public:
    explicit CTemperatureBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The coloured ring, the background and, while pressed, the pressed disc.
    void paintGauge(QPainter& painter) const;

    int m_iGradientAngle = 90;
    QColor m_cold{0, 121, 194, 255};
    QColor m_hot{199, 9, 11, 255};
};

// The temperature while printing: the reading, and a requested target kept
// within a window until the readings settle near it.
class CTemperatureBar2 : public CTemperatureBar
{
    Q_OBJECT
public:
    explicit CTemperatureBar2(QWidget* parent = nullptr);

    int value2(bool* ok = nullptr) const;
    // The reading's text as drawn.
    QString temperatureText() const;
    bool isTargetMode() const { return m_settling.targetMode; }
    void setClickable(bool clickable) { m_bClickable = clickable; }

signals:
    void clicked();

public slots:
    void setRange2(int minimum, int maximum);
    void setValue(int value);
    // A reading, or none: the ring drops to the minimum and the text shows a dash.
    void setReading(std::optional<int> reading);
    void setValue2(int value, int value2);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawTemperatureText(QPainter& painter) const;

    int m_iWindowLow = 180;
    int m_iWindowHigh = 240;
    DialMath::Settling m_settling; // target, target mode, settle and reading counts
    bool m_bClickable = true;
    bool m_bReadingKnown = true;
};
