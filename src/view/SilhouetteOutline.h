#pragma once

#include <QtOpenGL/qgl.h>

#include <QColor>
#include <QRect>
#include <QSize>

class QGLContext;
class QGLShaderProgram;

// The halo around selected objects, drawn from their silhouette: the caller
// draws the silhouettes between begin and end (into an offscreen mask), and
// end paints every pixel within kRadius pixels of the mask, as the stencil
// state set by the caller lets it. Costs one pass over the area, whatever the
// meshes' size. Needs a current context with framebuffer objects and shaders.
class SilhouetteOutline
{
public:
    static constexpr int kRadius = 2;

    SilhouetteOutline() = default;
    SilhouetteOutline(const SilhouetteOutline&) = delete;
    SilhouetteOutline& operator=(const SilhouetteOutline&) = delete;
    ~SilhouetteOutline();

    // Starts the mask of a viewport of the given size; only area is drawn
    // and painted. False (nothing changed) when the mask cannot be made.
    // end restores the state begin found, the stencil test included.
    bool begin(const QGLContext* context, const QSize& viewport, const QRect& area);
    void end(const QColor& colour);
    // Paints the halo of the mask the last end() completed again, as end()
    // does; false (nothing painted) without such a mask.
    bool paint(const QColor& colour);
    // Makes the mask, without drawing any mesh, from the stencil renderbuffer
    // of a viewport's size: the pixels where all of bits are set. Then
    // paint() draws its halo. False, with no mask, when it cannot be made.
    bool maskFromStencil(const QGLContext* context, const QSize& viewport, const QRect& area, GLuint stencil,
                         GLuint bits);
    // Frees the GL objects; the context that made them must be current.
    void release();

private:
    bool prepare(const QGLContext* context, const QSize& viewport);

    GLuint m_framebuffer = 0;
    GLuint m_texture = 0;
    QSize m_size;
    QRect m_area;
    bool m_bMask = false;
    QGLShaderProgram* m_pProgram = nullptr;
};
