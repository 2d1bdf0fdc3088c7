#pragma once

#include "dashboard/CTemperatureProgressBar.h"

#include <QString>

#include <optional>

// The pre-heat dial: the target over the measured temperature, and a centre
// that switches heating on and off.
class CPreheatBar : public CTemperatureProgressBar
{
    Q_OBJECT
public:
    explicit CPreheatBar(QWidget* parent = nullptr);

    bool isHeating() const { return m_bHeating; }
    void setPointSize(int pointSize) { m_iPointSize = pointSize; }
    void setTitle(const QString& title) { m_sTitle = title; }
    QString title() const { return m_sTitle; }
    // The measured temperature's text as drawn.
    QString readingText() const;

signals:
    void Heating(bool bHeating);

public slots:
    void heating(bool bHeating);
    void reset(bool bHeating);
    void setValue(int value);
    // A measured temperature, or none: the ring drops to the minimum and the text shows a dash.
    void setReading(std::optional<int> reading);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_bHeating = false;
    QColor m_heatingColour{1, 57, 92, 255};
    int m_iPointSize = 25;
    QString m_sTitle;
    bool m_bReadingKnown = true;
};
