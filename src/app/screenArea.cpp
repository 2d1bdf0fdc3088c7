#include "app/screenArea.h"

#include <QGuiApplication>
#include <QScreen>

QRect fittedToArea(const QRect& rect, const QRect& area, const QSize& fallbackSize)
{
    const QSize wanted = rect.isEmpty() ? fallbackSize : rect.size();
    QRect fitted(rect.topLeft(), wanted.boundedTo(area.size()).expandedTo(QSize(1, 1)));
    fitted.moveLeft(qBound(area.left(), fitted.left(), area.right() + 1 - fitted.width()));
    fitted.moveTop(qBound(area.top(), fitted.top(), area.bottom() + 1 - fitted.height()));
    return fitted;
}

QRect availableAreaAt(const QRect& rect)
{
    const QScreen* screen = QGuiApplication::screenAt(rect.center());
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}
