/*
 * Moves a window back when its frame ends up outside the available screen area. The event filter
 * sits on the widget for good and on its native window from Show to the first exposure. Both
 * triggers go through keepSoon() to keep().
 */
#include "app/FrameOnScreen.h"

#include "app/screenArea.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {

constexpr Qt::WindowStates kEnlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

FrameOnScreen::FrameOnScreen(QWidget* window) : QObject(window), m_pWindow(window)
{
    window->installEventFilter(this);
}

bool FrameOnScreen::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* handle = m_pWindow->windowHandle();
    if (watched == m_pWindow) {
        if (event->type() == QEvent::Show && handle)
            handle->installEventFilter(this);
        else if (event->type() == QEvent::WindowStateChange
                 && (static_cast<QWindowStateChangeEvent*>(event)->oldState() & kEnlarged)
                 && !(m_pWindow->windowState() & kEnlarged))
            keepSoon();
    } else if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
        // Once each showing.
        handle->removeEventFilter(this);
        keepSoon();
    }
    // The events are only observed; the window still handles them.
    return false;
}

void FrameOnScreen::keepSoon()
{
    QTimer::singleShot(0, this, &FrameOnScreen::keep);
}

void FrameOnScreen::keep()
{
    // The state may have changed before the timer fired; a maximised, full-screen or minimised
    // window is left alone.
    if (m_pWindow->windowState() != Qt::WindowNoState)
        return;
    const QRect frame = m_pWindow->frameGeometry();
    // setGeometry() takes the rectangle without the frame, so both rectangles are passed.
    const QRect kept = withFrameOnArea(m_pWindow->geometry(), frame, availableAreaAt(frame));
    if (kept != m_pWindow->geometry())
        m_pWindow->setGeometry(kept);
}
