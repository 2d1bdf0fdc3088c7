/*
 * Declares a progress bar that works as a button, with its value as the position and one axis's
 * picture in the middle.
 */
#pragma once

#include "dashboard/CProgressBar.h"

// The jog step selector: a click in the centre cycles 0.1, 1, 10 and 100 mm.
class CJogBar : public CProgressBar
{
    Q_OBJECT
public:
    explicit CJogBar(int axis, QWidget* parent = nullptr);

    float step() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_bJogPressed = false;
    int m_iAxis;
    QColor m_pressedCentre{1, 57, 92, 255};
    QPixmap m_axisPicture;
    QPixmap m_axisPictureOn;
    // Height of the unpressed picture, 0 when none was loaded; paintEvent() uses it to put the
    // text lower.
    int m_iPictureHeight = 0;
};
