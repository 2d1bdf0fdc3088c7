/*
 * Keeps window rectangles inside a screen's available area by bounding the size first and shifting
 * the position after. withFrameOnArea does this to the outer frame, then takes the frame's margins
 * off again to get the inner geometry. availableAreaAt supplies an area to fit into.
 */
#include "app/screenArea.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

QRect fittedToArea(const QRect& rect, const QRect& area, const QSize& fallbackSize, const QSize& minimumSize)
{
    const bool damaged = rect.width() < minimumSize.width() || rect.height() < minimumSize.height();
    const QSize wanted = (rect.isEmpty() || damaged ? fallbackSize : rect.size()).expandedTo(minimumSize);
    QRect fitted(rect.topLeft(), wanted.boundedTo(area.size()).expandedTo(QSize(1, 1)));
    // QRect's right() is left() + width() - 1, hence the + 1: on an area 1920 wide from 0, a width
    // of 800 allows a left edge up to 1120.
    fitted.moveLeft(qBound(area.left(), fitted.left(), area.right() + 1 - fitted.width()));
    fitted.moveTop(qBound(area.top(), fitted.top(), area.bottom() + 1 - fitted.height()));
    return fitted;
}

QRect withFrameOnArea(const QRect& geometry, const QRect& frame, const QRect& area)
{
    const QMargins margins(geometry.left() - frame.left(), geometry.top() - frame.top(),
                           frame.right() - geometry.right(), frame.bottom() - geometry.bottom());
    return fittedToArea(frame, area, frame.size()).marginsRemoved(margins);
}

QRect availableAreaAt(const QRect& rect)
{
    const QScreen* screen = QGuiApplication::screenAt(rect.center());
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

QSize smallestSize(const QWidget* widget)
{
    return QLayout::closestAcceptableSize(widget, QSize(0, 0));
}
