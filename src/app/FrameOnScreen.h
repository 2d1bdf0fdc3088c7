#pragma once

#include <QObject>

class QWidget;

// Keeps a top-level window's frame, title bar included, on the available
// area of its screen where the window manager leaves it off: as it shows
// (a window as tall as the area), and after a restore from maximised or full
// screen, which puts back the rectangle the window had before. Only then is
// the frame known.
class FrameOnScreen : public QObject
{
public:
    explicit FrameOnScreen(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // On the next turn: the window manager's own change goes through first.
    void keepSoon();
    void keep();

    QWidget* m_pWindow;
};
