/*
 * Declares the colour ring widget, whose state is a knob angle and an on/off flag. The user
 * changes both with the mouse and getBlinkLed reports the result; setBlinkLed sets them from
 * outside.
 */
#pragma once

#include <QColor>
#include <QPixmap>
#include <QVector>
#include <QWidget>

// The LED colour ring: 24 colour segments with a knob dragged round them and
// an on/off switch in the centre.
class CBlinkLedControl : public QWidget
{
    Q_OBJECT
public:
    explicit CBlinkLedControl(QWidget* parent = nullptr);
    ~CBlinkLedControl() override;

    bool isOff() const { return m_bOff; }
    double knobAngle() const { return m_dKnobAngle; }
    int knobRadius() const { return m_iKnobRadius; }
    double knobSpan() const { return m_dKnobSpan; }
    bool isDragging() const { return m_bDragging; }
    // An index outside the table gives an invalid QColor.
    QColor colour(int index) const { return m_colours.value(index); }

signals:
    // Sent on mouse release, not during a drag; 0, 0, 0 means off.
    void getBlinkLed(uchar iRed, uchar iGreen, uchar iBlue);

public slots:
    void setBlinkLed(uchar iRed, uchar iGreen, uchar iBlue);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap* ringPicture(bool coloured);
    void emitKnobColour();
    double pointerAngle(const QPoint& pos) const;

    // Both pictures are owned here and stay null until the widget has an area.
    QPixmap* m_pColoured = nullptr;
    QPixmap* m_pGrey = nullptr;
    QPixmap m_knob;
    float m_fWidth = 100;
    float m_fHeight = 100;
    float m_fInnerRatio = 0.75f;
    float m_fOuterRatio = 0.9f;
    int m_iMargin = 2;
    float m_fRotation = 0;
    int m_iColourCount = 0;
    QVector<QColor> m_colours;
    // In radians, clockwise on screen from the right.
    double m_dKnobAngle = 0;
    double m_dLastAngle = 0;
    // Knob size divided by knob radius, in radians; ringPicture sets it.
    double m_dKnobSpan = 0;
    float m_fKnobSize = 50;
    int m_iKnobRadius = 0;
    bool m_bDragging = false;
    bool m_bOff = false;
    bool m_bCentrePressed = false;
    // In pixels; it does not grow with the widget.
    int m_iCentreRadius = 50;
};
