#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// An open ring of 300 degrees that fills red from its lower right end as the
// value approaches the maximum. Its own paint draws nothing.
class CTemperatureProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit CTemperatureProgressBar(QWidget* parent = nullptr);
    ~CTemperatureProgressBar() override;

    int value() const { return m_iValue; }
    int minimum() const { return m_iMinimum; }
    int maximum() const { return m_iMaximum; }
    float fill() const { return m_fFill; }
    bool hasBackground() const { return m_pBackground != nullptr; }
    // While off, a value change does not repaint.
    void setRepaintOnChange(bool repaint) { m_bRepaint = repaint; }

public slots:
    void setValue(int value);
    void reset();
    void setMaximum(int maximum);
    void setMinimum(int minimum);
    void setRange(int minimum, int maximum);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    float side() const;
    QPointF centre() const;
    bool inCentre(const QPoint& pos) const;
    void drawOpenRing(QPainter& painter) const;

    QPixmap* m_pBackground = nullptr;
    float m_fWidth = 100;
    float m_fHeight = 100;
    float m_fInnerRatio = 0.72f;
    float m_fOuterRatio = 1.0f;
    int m_iMargin = 2;
    int m_iGapAngle = 60;
    QColor m_rimDark{0, 0, 0, 180};
    QColor m_rimLight{255, 255, 255, 128};
    QColor m_cool{0, 45, 66, 255};
    QColor m_hot{199, 9, 11, 255};
    float m_fFill = 0;
    int m_iMinimum = 0;
    int m_iMaximum = 100;
    int m_iValue = 0;
    bool m_bRepaint = true;
};
