#pragma once

#include <QRect>

class GLWidgetProbe;

// The rectangle zoom: while it is on, a left drag draws the rectangle of the
// window that the view then zooms to.
class ZoomRectangle
{
public:
    bool isOn() const { return m_bOn; }
    void toggle() { m_bOn = !m_bOn; }
    const QRect& rect() const { return m_rect; }
    void begin(const QPoint& corner) { m_rect = QRect(corner, corner); }
    void extendTo(const QPoint& corner) { m_rect.setBottomRight(corner); }
    void clear() { m_rect = QRect(0, 0, 0, 0); }

private:
    friend class GLWidgetProbe;

    bool m_bOn = false;
    QRect m_rect;
};
