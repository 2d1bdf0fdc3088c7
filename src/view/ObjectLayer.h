#pragma once

#include "view/DrawStamp.h"
#include "view/KeptLayer.h"
#include "view/PlatePicture.h"

class GLWidgetProbe;

// The plate with the objects (without their rods) of an earlier frame, and
// what it was drawn from: a frame whose objects draw from the same puts it
// back instead of drawing them.
class ObjectLayer
{
public:
    // Stencil bits of the layer: any object, and a selected one.
    static constexpr GLuint kObjectBit = 1;
    static constexpr GLuint kSelectedBit = 2;

    // An object pass begins: its objects are not in the stencil yet.
    void beginPass() { m_bSelectionInStencil = false; }
    // Puts back the layer kept for what stamp describes; whether it did.
    bool restore(const DrawStamp& stamp, const QSize& size)
    {
        return m_bSelectionInStencil = stamp.matches(m_stamp) && m_layer.restore(size);
    }
    // Keeps the objects just drawn, planned from `planned` and found as
    // `drawn` once drawn; whether they are kept. A later frame restores them
    // only when the two match: a coarse copy or a fill that a worker ended
    // during the drawing would have the stamp claim what is not there.
    bool keep(const QSize& size, const DrawStamp& planned, const DrawStamp& drawn)
    {
        m_bSelectionInStencil = m_layer.keep(size);
        m_stamp = m_bSelectionInStencil && drawn.matches(planned) ? drawn : DrawStamp();
        return m_bSelectionInStencil;
    }
    // A finished picture drawn from stamp becomes the layer; false when it cannot.
    bool adopt(PlatePicture& picture, const DrawStamp& stamp)
    {
        if (!picture.handTo(m_layer))
            return false;
        m_stamp = stamp;
        return true;
    }
    // No frame restores the layer until it is kept again.
    void forget() { m_stamp.clear(); }
    // Frees the GL objects; the context that made them must be current.
    void release() { m_layer.release(); }
    // This frame's objects came through the layer, the selected ones marked in its stencil.
    bool isSelectionInStencil() const { return m_bSelectionInStencil; }
    GLuint depthStencil() const { return m_layer.depthStencil(); }

private:
    friend class GLWidgetProbe;

    KeptLayer m_layer;
    DrawStamp m_stamp;
    bool m_bSelectionInStencil = false;
};
