#pragma once

// Scenes and a probe for tests and benchmarks of the 3D view.

#include "../model/modelFixtures.h"
#include "GLWidgetProbe.h"
#include "model/CPrintableObject.h"
#include "model/mesh.h"
#include "view/GLWidget.h"

#include <QMouseEvent>
#include <QtTest>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include <cmath>

// Window pixel (x from the left, y from the bottom) of a plate point in the view's last frame.
inline QPoint projectInView(const GLWidget* view, float x, float y, float z)
{
    const glm::vec4 clip = glm::make_mat4(view->getProjectionMatrix()) * glm::make_mat4(view->getModelviewMatrix())
                           * glm::vec4(x, y, z, 1.0f);
    const int* vp = view->getViewport();
    return QPoint(int(std::lround(vp[0] + (clip.x / clip.w + 1) / 2 * vp[2] - 0.5)),
                  int(std::lround(vp[1] + (clip.y / clip.w + 1) / 2 * vp[3] - 0.5)));
}

// Mouse input to a view at the widget positions of plate points; a frame,
// whose picks see the cursor, is painted wherever a gesture starts.
struct ViewMouse
{
    GLWidget* view;

    // The widget position (y down) of a plate point in the last frame.
    QPoint at(float x, float y, float z) const
    {
        const QPoint gl = projectInView(view, x, y, z);
        return QPoint(gl.x(), view->height() - gl.y());
    }
    void send(QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QMouseEvent event(type, QPointF(p), view->mapToGlobal(p), button, buttons, modifiers);
        QCoreApplication::sendEvent(view, &event);
    }
    // Moves the cursor there and paints, so that the picks see it.
    void hover(const QPoint& p) const
    {
        send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        view->repaint();
    }
    void drag(const QPoint& from, const QPoint& to, Qt::MouseButton button,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier, int steps = 10) const
    {
        hover(from);
        send(QEvent::MouseButtonPress, from, button, button, modifiers);
        for (int i = 1; i <= steps; ++i)
            send(QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, button, modifiers);
        send(QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
    }
    void click(const QPoint& p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        drag(p, p, button, modifiers, 0);
    }
};

// A GLWidget painted frame by frame for tests, its state reached through its probe.
class ProbeView : public GLWidget
{
public:
    using GLWidget::GLWidget;

    // Paints one frame into the back buffer, which stays unswapped for reading.
    void paintFrame()
    {
        setAutoBufferSwap(false);
        repaint();
        makeCurrent();
    }
    // Paints frames until the layer lines show in full detail; the number
    // painted, or 0 when they never got there.
    int paintDetailed()
    {
        for (int frames = 1; frames <= 100; ++frames) {
            paintFrame();
            if (!isLineDetailPending())
                return frames;
        }
        return 0;
    }
    QPoint project(float x, float y, float z) const { return projectInView(this, x, y, z); }
    GLWidgetProbe probe() { return GLWidgetProbe(this); }
};
