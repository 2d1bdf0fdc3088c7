/*
 * Keeps a one-channel mask texture the size of the viewport and paints a halo around whatever it
 * holds. begin binds the mask's framebuffer and pushes GL state, the caller draws, and end undoes
 * both before handing over to paint. maskFromStencil also goes through begin, but fills the mask
 * itself and leaves the painting to a later paint call. All of them share m_area, which limits
 * drawing and painting alike, and m_bMask, which tells paint whether there is a finished mask to
 * read.
 */
#include "view/SilhouetteOutline.h"

#include "gl/GLFunctionTable.h"
#include "gl/glDrawing.h"

#include <QGLShaderProgram>

namespace {

// Pixels of the mask within the radius: (dx, dy) with dx² + dy² <= radius² + 1.
const char kFragmentShader[] = R"(
uniform sampler2D mask;
uniform vec2 size;
uniform vec4 colour;
void main()
{
    float near = 0.0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (dx * dx + dy * dy <= 5)
                near = max(near, texture2D(mask, (gl_FragCoord.xy + vec2(float(dx), float(dy))) / size).r);
    if (near < 0.5)
        discard;
    gl_FragColor = colour;
}
)";

} // namespace

// The shader's limit of 5 is 2² + 1: offset (2, 1) gives 5 and counts, (2, 2) gives 8 and does
// not, so 21 of the 25 texels are read and the halo's corners come out rounded.
static_assert(SilhouetteOutline::kRadius == 2, "the fragment shader's loops hold the radius");

SilhouetteOutline::~SilhouetteOutline()
{
    delete m_pProgram;
}

void SilhouetteOutline::release()
{
    if (m_framebuffer)
        glFunctions.glDeleteFramebuffersEXT(1, &m_framebuffer);
    if (m_texture)
        glDeleteTextures(1, &m_texture);
    // With the names at zero and the size empty, the next prepare builds everything anew, and
    // paint refuses to run without its program.
    m_framebuffer = m_texture = 0;
    m_size = QSize();
    m_bMask = false;
    delete m_pProgram;
    m_pProgram = nullptr;
}

bool SilhouetteOutline::prepare(const QGLContext* context, const QSize& viewport)
{
    if (!glFunctions.hasFramebufferFunctions())
        return false;
    if (!m_pProgram) {
        m_pProgram = new QGLShaderProgram(context);
        if (!m_pProgram->addShaderFromSourceCode(QGLShader::Vertex, kWindowPassVertexShader)
            || !m_pProgram->addShaderFromSourceCode(QGLShader::Fragment, kFragmentShader) || !m_pProgram->link()) {
            // Dropping the half-made program makes the next call try again instead of taking it
            // for a linked one.
            release();
            return false;
        }
    }
    // m_size is set only after the framebuffer was found complete, so a match means the mask can
    // be used as it is.
    if (m_size == viewport && m_framebuffer)
        return true;
    if (!m_texture)
        glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // The default minifying filter expects mipmaps, which this single-level texture does not have.
    setNearestFilter();
    // A changed viewport gives the same texture name new storage; only the first call makes the
    // name.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE8, viewport.width(), viewport.height(), 0, GL_LUMINANCE,
                 GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!m_framebuffer)
        glFunctions.glGenFramebuffersEXT(1, &m_framebuffer);
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_framebuffer);
    glFunctions.glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, m_texture, 0);
    const bool complete = glFunctions.glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    if (!complete) {
        release();
        return false;
    }
    m_size = viewport;
    return true;
}

bool SilhouetteOutline::begin(const QGLContext* context, const QSize& viewport, const QRect& area)
{
    // The former mask is given up before anything can fail, so paint draws nothing after a begin
    // that returned false.
    m_bMask = false;
    // For a viewport of 800 x 600, an area at (-10, 590) of 50 x 50 becomes (0, 590) of 40 x 10.
    m_area = area.intersected(QRect(QPoint(0, 0), viewport));
    if (m_area.isEmpty() || !prepare(context, viewport))
        return false;
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_framebuffer);
    // These groups cover all that is changed below: the enables, the scissor box, the clear colour
    // and the current colour.
    glPushAttrib(GL_ENABLE_BIT | GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
    // The scissor confines glClear as well as the drawing.
    glEnable(GL_SCISSOR_TEST);
    glScissor(m_area.x(), m_area.y(), m_area.width(), m_area.height());
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // With lighting, texturing and blending off, shapes drawn in the current white store 1, well
    // over the shader's threshold of 0.5.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    return true;
}

// Call it only after a begin that returned true, since it pops the attributes pushed there.
void SilhouetteOutline::end(const QColor& colour)
{
    // The caller's stencil test has to be back before paint runs, because it decides which halo
    // pixels reach the window.
    glPopAttrib();
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    m_bMask = true;
    paint(colour);
}

bool SilhouetteOutline::maskFromStencil(const QGLContext* context, const QSize& viewport, const QRect& area,
                                        GLuint stencil, GLuint bits)
{
    if (!stencil || !begin(context, viewport, area))
        return false;
    glFunctions.glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_STENCIL_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                                             stencil);
    // The borrowed renderbuffer may not go together with the mask texture, in size or format; the
    // mask then stays unfinished, but the clean-up below still runs.
    const bool complete = glFunctions.glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    if (complete) {
        // begin saved the stencil enable but not the function and operations, so they get a push
        // of their own.
        glPushAttrib(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
        // With bits 6, a stencil value of 7 passes (7 & 6 is 6) and a value of 2 fails (2 & 6 is
        // 2).
        glStencilFunc(GL_EQUAL, GLint(bits), bits);
        // The stencil belongs to the caller and is only read.
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        // Identity matrices make the quad's coordinates count as clip coordinates, whatever camera
        // is loaded.
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        drawWindowQuad();
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopAttrib();
    }
    // The mask's framebuffer goes back to its colour alone.
    glFunctions.glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_STENCIL_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, 0);
    // Matches the push in begin, as end is not called on this path.
    glPopAttrib();
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    m_bMask = complete;
    return complete;
}

bool SilhouetteOutline::paint(const QColor& colour)
{
    if (!m_bMask)
        return false;
    // The stencil test is left as the caller set it, and the push keeps the caller's scissor.
    glPushAttrib(GL_ENABLE_BIT | GL_SCISSOR_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(m_area.x(), m_area.y(), m_area.width(), m_area.height());
    glBindTexture(GL_TEXTURE_2D, m_texture);
    m_pProgram->bind();
    m_pProgram->setUniformValue("mask", 0);
    // The shader divides window coordinates by this size to get texture coordinates, so mask and
    // window pixels match one to one.
    m_pProgram->setUniformValue("size", GLfloat(m_size.width()), GLfloat(m_size.height()));
    m_pProgram->setUniformValue("colour", colour);
    drawWindowQuad();
    m_pProgram->release();
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopAttrib();
    return true;
}
