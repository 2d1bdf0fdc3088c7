/*
 * Declares the base gauge: it holds the range, value and texts, and offers its subclasses the
 * geometry and drawing steps. Subclasses read and write the protected fields directly, so value
 * and angle stay in step only if changes go through setValue().
 */
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

// A round gauge: a blue arc growing clockwise from 12 o'clock with the value,
// bevelled rims, a centre that can show pressed, and centred texts.
class CProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit CProgressBar(QWidget* parent = nullptr);
    ~CProgressBar() override;

    int value() const { return m_iValue; }
    int minimum() const { return m_iMinimum; }
    int maximum() const { return m_iMaximum; }
    float angle() const { return m_fAngle; }
    bool isPressed() const { return m_bPressed; }
    QString title() const { return m_sTitle; }
    QString textFormat() const { return m_sFormat; }
    bool hasBackground() const { return m_pBackground != nullptr; }

    // These four setters only store; the change is seen at the next repaint.
    void setTextFormat(const QString& format) { m_sFormat = format; }
    void setTitle(const QString& title) { m_sTitle = title; }
    void setShowValue(bool show) { m_bShowValue = show; }
    void setShowTitle(bool show) { m_bShowTitle = show; }

public slots:
    // Brings the value into the range, updates the angle and repaints.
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
    bool inCentre(const QPoint& pos) const; // within the inner rim
    void drawValueArc(QPainter& painter) const;
    void drawColourRing(QPainter& painter, int gradientAngle, const QColor& cold, const QColor& hot) const;
    void drawPressedDisc(QPainter& painter, const QColor& colour) const;
    void drawValueText(QPainter& painter) const;
    void drawTitle(QPainter& painter) const;

    // Owned; null until the first resizeEvent().
    QPixmap* m_pBackground = nullptr;
    // Copies of the widget's size, taken at each resize; the drawing and the centre test use them.
    float m_fWidth = 100;
    float m_fHeight = 100;
    // Both ratios are diameters as a share of the shorter side: 0.8 of 100 is a circle 80 wide.
    float m_fInnerRatio = 0.8f;
    float m_fOuterRatio = 1.0f;
    int m_iMargin = 2;
    QColor m_rimDark{0, 0, 0, 180};
    QColor m_rimLight{255, 255, 255, 128};
    QColor m_arcColour{68, 120, 190, 255};
    // In radians from the start angle, 0 at the minimum and about 6.283 at the maximum.
    float m_fAngle = 0;
    // Three quarters of a turn clockwise from 3 o'clock, which is 12 o'clock.
    float m_fStartAngle = 4.712385f;
    QString m_sFormat = QStringLiteral("%1 %");
    int m_iMinimum = 0;
    int m_iMaximum = 100;
    int m_iValue = 0;
    bool m_bShowValue = true;
    // 1 lets the value arc grow clockwise, -1 would turn it round.
    int m_iDirection = 1;
    bool m_bShowTitle = false;
    QString m_sTitle;
    bool m_bPressed = false;
};
