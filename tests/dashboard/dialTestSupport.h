#pragma once

#include "paintCounter.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWidget>

#include <cmath>

// Offscreen helpers for the dial tests: rendering, pixel probes, synthetic
// mouse events and a paint counter.
// The program's pictures (declared outside any namespace, as the resource requires).
inline void initDialResources()
{
    Q_INIT_RESOURCE(pictures);
}

namespace DialTest {

inline void initResources()
{
    initDialResources();
}

// The widget rendered on a transparent image of its size.
inline QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Resizes at once, hidden or not (a hidden widget otherwise waits for its
// first render, which an empty size never brings).
inline void resizeNow(QWidget& widget, QSize size)
{
    const QSize old = widget.size();
    widget.resize(size);
    QResizeEvent event(size, old);
    QCoreApplication::sendEvent(&widget, &event);
}

inline bool near(QRgb pixel, const QColor& expected, int tolerance = 12)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance
           && std::abs(qGreen(pixel) - expected.green()) <= tolerance
           && std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// The pixel at a screen angle (degrees, clockwise from 3 o'clock) and radius from a centre.
inline QRgb at(const QImage& image, QPointF centre, double degrees, double radius)
{
    const double a = degrees * M_PI / 180;
    return image.pixel(int(centre.x() + std::cos(a) * radius), int(centre.y() + std::sin(a) * radius));
}

// Whether any pixel of a small square around p is close to the colour.
inline bool anyNear(const QImage& image, QPoint p, int half, const QColor& colour, int tolerance)
{
    for (int y = p.y() - half; y <= p.y() + half; ++y)
        for (int x = p.x() - half; x <= p.x() + half; ++x)
            if (image.valid(x, y) && qAlpha(image.pixel(x, y)) > 200 && near(image.pixel(x, y), colour, tolerance))
                return true;
    return false;
}

inline void mouse(QWidget& widget, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget.mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}
inline void press(QWidget& w, QPoint pos, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, pos, b);
}
inline void release(QWidget& w, QPoint pos, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonRelease, pos, b);
}
inline void move(QWidget& w, QPoint pos)
{
    mouse(w, QEvent::MouseMove, pos);
}

inline QPoint polar(QPointF centre, double degrees, double radius)
{
    const double a = degrees * M_PI / 180;
    return QPoint(qRound(centre.x() + std::cos(a) * radius), qRound(centre.y() + std::sin(a) * radius));
}

} // namespace DialTest
