#pragma once

#include <QtOpenGL/qgl.h>

#include <QSize>

// A copy of the window's colour, depth and stencil taken after part of a
// frame was drawn, put back in a later frame instead of drawing that part
// again. Needs framebuffer objects, their blit and packed depth-stencil, in
// the formats of the window's own buffers; keep() says when they are not there.
class KeptLayer
{
public:
    KeptLayer() = default;
    KeptLayer(const KeptLayer&) = delete;
    KeptLayer& operator=(const KeptLayer&) = delete;

    // Copies the window's buffers of the given size (scissor test off);
    // false, with nothing kept, when they cannot be copied.
    bool keep(const QSize& size);
    // Puts the copy back; false, with nothing changed, when none of this size is kept.
    bool restore(const QSize& size);
    // Takes renderbuffers of the given size, drawn like the window's buffers
    // (possibly in a context sharing this one), as the copy; false, with them
    // deleted, when they cannot be used.
    bool adopt(GLuint colour, GLuint depthStencil, const QSize& size);
    // Frees the GL objects; the context that made them must be current.
    void release();
    // The renderbuffer holding the kept depth and stencil; 0 when none is kept.
    GLuint depthStencil() const { return m_bKept ? m_depthStencil : 0; }

    // Gives the renderbuffers storage in the copy's formats.
    static void allocateTargets(GLuint colour, GLuint depthStencil, const QSize& size);
    // Attaches them to the framebuffer, which stays bound; true when complete.
    static bool attachTargets(GLuint framebuffer, GLuint colour, GLuint depthStencil);

private:
    bool prepare(const QSize& size);
    bool isUsable() const;
    // A framebuffer for the renderbuffers held; false, with all freed, when incomplete.
    bool attach(const QSize& size);
    // Copies all three buffers from one framebuffer to the other.
    void blit(GLuint from, GLuint to) const;

    GLuint m_framebuffer = 0;
    GLuint m_colour = 0;
    GLuint m_depthStencil = 0;
    QSize m_size;
    bool m_bKept = false;
    bool m_bUnusable = false; // a copy failed once: the window's formats differ
};
