#pragma once

#include <QSize>

class GLWidgetProbe;

// Whether the back buffer still holds the view's last frame whole, so that
// an expose of the window can show it again without drawing.
class KeptFrame
{
public:
    // GL set up: whether the renderer keeps the back buffer when it shows a frame.
    void setUp(bool backBufferKept)
    {
        m_bBackBufferKept = backBufferKept;
        m_bInBackBuffer = false;
    }
    // The buffers were cleared or drawn over outside a frame.
    void lose() { m_bInBackBuffer = false; }
    // A frame was painted at size; kept when its swap left it in the back buffer.
    void painted(bool kept, const QSize& size)
    {
        m_bInBackBuffer = kept;
        m_size = size;
    }
    // The last frame was painted at this size.
    bool isAt(const QSize& size) const { return size == m_size; }
    bool canShowAgain(const QSize& size) const { return m_bBackBufferKept && m_bInBackBuffer && size == m_size; }

private:
    friend class GLWidgetProbe;

    bool m_bBackBufferKept = false;
    bool m_bInBackBuffer = false;
    QSize m_size;
};
