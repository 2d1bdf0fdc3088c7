/*
 * Copies the window's buffers into an offscreen framebuffer and back by blitting. The targets come
 * either from prepare(), which makes them at the asked size, or from adopt(), which takes over
 * finished ones; both go through attach(), which builds the framebuffer and sets m_size. restore()
 * trusts only m_bKept and m_size, so whatever drops or replaces the targets has to reset these
 * through release(). After a failed attach or copy, m_bUnusable stops further tries.
 */
#include "view/KeptLayer.h"

#include "gl/GLFunctionTable.h"

void KeptLayer::release()
{
    if (m_framebuffer)
        glFunctions.glDeleteFramebuffersEXT(1, &m_framebuffer);
    const GLuint renderbuffers[2] = {m_colour, m_depthStencil};
    if (m_colour)
        glFunctions.glDeleteRenderbuffersEXT(2, renderbuffers);
    m_framebuffer = m_colour = m_depthStencil = 0;
    m_size = QSize();
    // m_bUnusable is left as it stands, so a failure is remembered after the objects are gone.
    m_bKept = false;
}

bool KeptLayer::prepare(const QSize& size)
{
    if (!isUsable())
        return false;
    // attach() sets m_size only for a complete framebuffer, so a matching size means the targets
    // can be reused as they are.
    if (m_framebuffer && m_size == size)
        return true;
    release();
    glFunctions.glGenRenderbuffersEXT(1, &m_colour);
    glFunctions.glGenRenderbuffersEXT(1, &m_depthStencil);
    allocateTargets(m_colour, m_depthStencil, size);
    return attach(size);
}

bool KeptLayer::isUsable() const
{
    return !m_bUnusable && glFunctions.hasFramebufferFunctions() && glFunctions.glBlitFramebufferEXT;
}

void KeptLayer::allocateTargets(GLuint colour, GLuint depthStencil, const QSize& size)
{
    glFunctions.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, colour);
    glFunctions.glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_RGBA8, size.width(), size.height());
    glFunctions.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, depthStencil);
    glFunctions.glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_DEPTH24_STENCIL8_EXT, size.width(), size.height());
    glFunctions.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, 0);
}

bool KeptLayer::attachTargets(GLuint framebuffer, GLuint colour, GLuint depthStencil)
{
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);
    glFunctions.glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_RENDERBUFFER_EXT, colour);
    glFunctions.glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                                             depthStencil);
    // The format packs depth and stencil together, so the same renderbuffer goes to both
    // attachment points.
    glFunctions.glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_STENCIL_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                                             depthStencil);
    return glFunctions.glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
}

bool KeptLayer::attach(const QSize& size)
{
    glFunctions.glGenFramebuffersEXT(1, &m_framebuffer);
    const bool complete = attachTargets(m_framebuffer, m_colour, m_depthStencil);
    // The window's framebuffer is bound again before the result is looked at, so a failure leaves
    // it bound too.
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    if (!complete) {
        release();
        m_bUnusable = true;
        return false;
    }
    m_size = size;
    return true;
}

bool KeptLayer::adopt(GLuint colour, GLuint depthStencil, const QSize& size)
{
    // The old targets go first; the new names are then stored before any check, so that release()
    // deletes them on failure.
    release();
    m_colour = colour;
    m_depthStencil = depthStencil;
    if (!isUsable() || !attach(size)) {
        release();
        return false;
    }
    m_bKept = true;
    return true;
}

void KeptLayer::blit(GLuint from, GLuint to) const
{
    // The scissor test would clip the blit to its rectangle, so it is off for the copy and put
    // back afterwards.
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glFunctions.glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, from);
    glFunctions.glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, to);
    const int w = m_size.width(), h = m_size.height();
    // Depth and stencil can only be blitted with GL_NEAREST.
    glFunctions.glBlitFramebufferEXT(0, 0, w, h, 0, 0, w, h,
                                     GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    if (scissored)
        glEnable(GL_SCISSOR_TEST);
}

bool KeptLayer::keep(const QSize& size)
{
    // Cleared first, so that a failure below cannot leave an older copy marked as valid.
    m_bKept = false;
    if (!prepare(size))
        return false;
    // Errors of earlier calls are not this copy's.
    for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
    }
    blit(0, m_framebuffer);
    // The window's depth and stencil must match the copy's formats exactly.
    if (glGetError() != GL_NO_ERROR) {
        release();
        m_bUnusable = true;
        return false;
    }
    m_bKept = true;
    return true;
}

bool KeptLayer::restore(const QSize& size)
{
    if (!m_bKept || m_size != size)
        return false;
    blit(m_framebuffer, 0);
    return true;
}
