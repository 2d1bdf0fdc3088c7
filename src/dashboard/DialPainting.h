#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QRect>

class QPainter;

// Drawing pieces shared by the dashboard's dials.
namespace DialPainting {

// The annulus between two circles around a centre.
QPainterPath annulus(const QPointF& centre, qreal outer, qreal inner);

// A bevelled rim of radius r and width `margin` around the centre of a
// width x height area, shaded diagonally from `from` to `to`.
void drawBevelRim(QPainter& painter, float width, float height, int r, int margin, const QColor& from,
                  const QColor& to);

// The background of a round gauge: an outer rim raised and an inner rim sunk,
// at the given fractions of the smaller side. Null for an empty size.
QPixmap* bevelledBackground(const QSize& size, float outerRatio, float innerRatio, int margin, const QColor& dark,
                            const QColor& light);

// A rectangle of the given size centred on a point.
QRectF centredRect(const QPointF& centre, qreal width, qreal height);

// The darker and lighter rim colours of every dial.
const QColor kRimDark(0, 0, 0, 180);
const QColor kRimLight(255, 255, 255, 128);
// A pressed centre, and the pre-heat ring's centre while heating.
const QColor kPressedCentre(1, 57, 92, 255);

} // namespace DialPainting
