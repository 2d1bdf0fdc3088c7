#pragma once

#include <QRect>

class QWidget;

// A window's rectangle kept on a screen's available area: no larger than
// the area and moved inside it. A size below minimumSize, or of no width or
// height, is a damaged one and takes fallbackSize, itself no smaller than
// minimumSize and bounded.
QRect fittedToArea(const QRect& rect, const QRect& area, const QSize& fallbackSize,
                   const QSize& minimumSize = QSize(1, 1));

// The rectangle of a window at geometry whose frame is at frame, moved and
// bounded so that the frame, title bar included, is kept on the area as
// fittedToArea keeps a rectangle.
QRect withFrameOnArea(const QRect& geometry, const QRect& frame, const QRect& area);

// The smallest size the widget's own minimum and layout let it take.
QSize smallestSize(const QWidget* widget);

// The available area of the screen that holds the rectangle's centre, or of
// the primary screen when none does.
QRect availableAreaAt(const QRect& rect);
