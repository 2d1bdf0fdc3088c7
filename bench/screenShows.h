#pragma once

// "Shown" as the screen shows it: a model on screen fills much of the
// rectangle its box projects to with coloured pixels.

#include "glViewFixtures.h"
#include "model/CPrintableObject.h"
#include "model/scene.h"
#include "screenPixels.h"
#include "view/GLWidget.h"

#include <algorithm>

// Share of coloured pixels in the screen rectangle that obj's box projects
// to in the view's last frame; 0 when the rectangle is off the view.
inline double screenShareOf(const GLWidget* view, const CPrintableObject* obj)
{
    float x = 0, y = 0, sx = 0, sy = 0, sz = 0;
    obj->getPosition(&x, &y);
    obj->getSize(&sx, &sy, &sz);
    QRect box;
    for (int corner = 0; corner < 8; ++corner) {
        const QPoint gl =
            projectInView(view, x + (corner & 1 ? sx : -sx) / 2, y + (corner & 2 ? sy : -sy) / 2, corner & 4 ? sz : 0);
        box |= QRect(gl.x(), view->height() - 1 - gl.y(), 1, 1);
    }
    box &= view->rect();
    if (box.isEmpty())
        return 0;
    const QImage shot = screenArea(QRect(view->mapToGlobal(box.topLeft()), box.size()));
    return double(colouredPixels(shot)) / (qint64(shot.width()) * shot.height());
}

// A model fills at least this share of its box's rectangle on screen.
constexpr double kShownShare = 0.2;

// The smallest share of any object of the plate (1 with none).
inline double leastScreenShare(const GLWidget* view, const scene* plate)
{
    double least = 1;
    for (int i = 0; i < plate->getObjectCount(); ++i)
        least = std::min(least, screenShareOf(view, plate->getObject(i)));
    return least;
}
