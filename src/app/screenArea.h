#pragma once

#include <QRect>

// A window's rectangle kept on a screen's available area: no larger than
// the area and moved inside it. A size of no width or height takes
// fallbackSize, itself bounded.
QRect fittedToArea(const QRect& rect, const QRect& area, const QSize& fallbackSize);

// The available area of the screen that holds the rectangle's centre, or of
// the primary screen when none does.
QRect availableAreaAt(const QRect& rect);
