/*
 * Builds the shared pieces of the round dials. bevelledBackground makes a transparent pixmap and
 * has drawBevelRim paint two rims on it, each an annulus filled with a diagonal gradient.
 */
#include "dashboard/DialPainting.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace DialPainting {

QPainterPath annulus(const QPointF& centre, qreal outer, qreal inner)
{
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    QPainterPath hole;
    hole.addEllipse(centre, inner, inner);
    return ring.subtracted(hole);
}

void drawBevelRim(QPainter& painter, float width, float height, int r, int margin, const QColor& from, const QColor& to)
{
    const QPointF centre(int(width * 0.5f), int(height * 0.5f));
    const QPointF corner(int(width * 0.5f - r), int(height * 0.5f - r));
    // The gradient runs between opposite corners of the circle's bounding square. A circle meets
    // that diagonal at (1 - 0.7071) / 2 = 0.1464 and 0.8536 of its length, so the full colours sit
    // at the rim and fade to nothing halfway.
    QLinearGradient gradient(corner, corner + QPointF(2 * r - 1, 2 * r - 1));
    gradient.setColorAt(0, from);
    gradient.setColorAt(0.1464, from);
    gradient.setColorAt(0.5, QColor(0, 0, 0, 0));
    gradient.setColorAt(0.8536, to);
    gradient.setColorAt(1, to);
    painter.fillPath(annulus(centre, r, r - margin), gradient);
}

// The caller owns the returned pixmap.
QPixmap* bevelledBackground(const QSize& size, float outerRatio, float innerRatio, int margin, const QColor& dark,
                            const QColor& light)
{
    if (size.width() <= 0 || size.height() <= 0)
        return nullptr;
    auto* background = new QPixmap(size);
    // A new pixmap's contents are undefined until filled.
    background->fill(Qt::transparent);
    QPainter painter(background);
    painter.setRenderHint(QPainter::Antialiasing);
    const float w = size.width();
    const float h = size.height();
    const float m = std::min(w, h);
    drawBevelRim(painter, w, h, int(m * 0.5f * outerRatio), margin, dark, light);
    // Swapping the colours turns the shading round for the inner rim.
    drawBevelRim(painter, w, h, int(m * 0.5f * innerRatio), margin, light, dark);
    return background;
}

QRectF centredRect(const QPointF& centre, qreal width, qreal height)
{
    return QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

} // namespace DialPainting
