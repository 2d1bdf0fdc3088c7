/*
 * Collects the layer lines in two offscreen targets, a preview and a full picture, and merges them
 * into the window by depth. prepare() readies the targets and forgets earlier progress when the
 * scene differs; the caller then draws lines between beginPreview() and endPreview(), and further
 * pieces between beginFull() and endFull(), which adds up the vertices drawn. show() can follow
 * after any piece, but needs the program from prepareProgram(). While the full picture is
 * incomplete the preview fills its gaps; after that it is left out.
 */
#include "view/LayerLineImage.h"

#include "gl/GLFunctionTable.h"
#include "gl/glDrawing.h"
#include "view/LayerLineStore.h"

#include <QGLShaderProgram>

namespace {

// The nearer of the two pictures at this pixel, the full one on a tie;
// nothing where neither holds a line.
const char kFragmentShader[] = R"(
uniform sampler2D fullColour;
uniform sampler2D fullDepth;
uniform sampler2D previewColour;
uniform sampler2D previewDepth;
uniform bool withPreview;
uniform vec2 size;
void main()
{
    vec2 at = gl_FragCoord.xy / size;
    float depth = texture2D(fullDepth, at).r;
    vec4 colour = texture2D(fullColour, at);
    if (withPreview) {
        float nearer = texture2D(previewDepth, at).r;
        if (nearer < depth) {
            depth = nearer;
            colour = texture2D(previewColour, at);
        }
    }
    if (depth >= 1.0)
        discard;
    gl_FragDepth = depth;
    gl_FragColor = colour;
}
)";

} // namespace

LayerLineImage::~LayerLineImage()
{
    delete m_pProgram;
}

// Takes its size from m_size, which must be set first. The names stay in target even when the
// framebuffer is incomplete, so that release() can free them.
bool LayerLineImage::makeTarget(Target* target)
{
    const int w = m_size.width(), h = m_size.height();
    glGenTextures(1, &target->colour);
    glBindTexture(GL_TEXTURE_2D, target->colour);
    setNearestFilter();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Depth and stencil in one, as the window has them: lines drawn with the
    // stencil test on meet the same counts.
    glGenTextures(1, &target->depth);
    glBindTexture(GL_TEXTURE_2D, target->depth);
    setNearestFilter();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8_EXT, w, h, 0, GL_DEPTH_STENCIL_EXT, GL_UNSIGNED_INT_24_8_EXT,
                 nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFunctions.glGenFramebuffersEXT(1, &target->framebuffer);
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, target->framebuffer);
    glFunctions.glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, target->colour,
                                          0);
    // One packed texture serves both attachments, depth here and stencil below.
    glFunctions.glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_TEXTURE_2D, target->depth, 0);
    glFunctions.glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_STENCIL_ATTACHMENT_EXT, GL_TEXTURE_2D, target->depth,
                                          0);
    const bool complete = glFunctions.glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    // A format this GL lacks leaves an error behind: not for later calls to find.
    while (glGetError() != GL_NO_ERROR) {
    }
    return complete;
}

void LayerLineImage::freeTarget(Target* target)
{
    if (target->framebuffer)
        glFunctions.glDeleteFramebuffersEXT(1, &target->framebuffer);
    for (GLuint* texture : {&target->colour, &target->depth})
        if (*texture)
            glDeleteTextures(1, texture);
    *target = Target();
}

bool LayerLineImage::prepareProgram(const QGLContext* context)
{
    // The program is built at most once: a failure is remembered, so calls in later frames return
    // false without compiling again.
    if (m_pProgram || m_bProgramFailed)
        return m_pProgram;
    m_pProgram = new QGLShaderProgram(context);
    if (m_pProgram->addShaderFromSourceCode(QGLShader::Vertex, kWindowPassVertexShader)
        && m_pProgram->addShaderFromSourceCode(QGLShader::Fragment, kFragmentShader) && m_pProgram->link())
        return true;
    delete m_pProgram;
    m_pProgram = nullptr;
    m_bProgramFailed = true;
    return false;
}

bool LayerLineImage::prepareTargets(const QSize& size)
{
    if (!glFunctions.hasFramebufferFunctions() || !glFunctions.glActiveTexture || size.isEmpty())
        return false;
    // For an unchanged size the earlier result stands, a failure included, so a size GL refused is
    // not tried again in every frame. release() empties m_size, hence the new size is stored after
    // it.
    if (m_size != size) {
        release();
        m_size = size;
        m_bUsable = makeTarget(&m_preview) && makeTarget(&m_full);
        if (m_bUsable && m_pProgram)
            prime();
    }
    return m_bUsable;
}

void LayerLineImage::prime()
{
    // A short line at the origin, cleared again: what the picture shows is empty.
    const LineVertex line[2] = {{0, 0, 0, 0}, {1, 0, 0, 0}};
    // The pointers set below lead to a local array. Restoring the client state keeps them from
    // outliving this call, and gives the caller its own arrays back.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(LineVertex), line);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(LineVertex), &line->rgba);
    for (const Target* target : {&m_preview, &m_full}) {
        bind(*target, true);
        glDrawArrays(GL_LINES, 0, 2);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glPopClientAttrib();
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    show();
}

bool LayerLineImage::prepare(const Scene& scene)
{
    if (!prepareTargets(scene.size))
        return false;
    // Targets made anew have reset m_scene in release(), so they too start without a preview and
    // at vertex 0.
    if (!(m_scene == scene)) {
        m_scene = scene;
        m_bPreviewed = false;
        m_iDrawn = 0;
    }
    return true;
}

void LayerLineImage::bind(const Target& target, bool clear)
{
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, target.framebuffer);
    if (clear)
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void LayerLineImage::beginPreview()
{
    // The full picture starts empty with it.
    bind(m_full, true);
    // Bound last, so the lines the caller draws next land in the preview.
    bind(m_preview, true);
}

void LayerLineImage::beginFull()
{
    // Not cleared: each piece adds to the colour and depth of those before it.
    bind(m_full, false);
}

void LayerLineImage::endPreview()
{
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    m_bPreviewed = true;
}

void LayerLineImage::endFull(int drawn)
{
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    m_iDrawn += drawn;
}

void LayerLineImage::show()
{
    const bool withPreview = !isComplete();
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_DEPTH_TEST);
    // GL writes depth only while the depth test is on, so it stays enabled but passes everything.
    // Each pixel the shader keeps replaces the window's colour and depth; with full depth 0.40 and
    // preview depth 0.35, it takes the preview's.
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    const GLuint textures[4] = {m_full.colour, m_full.depth, m_preview.colour, m_preview.depth};
    for (int i = 0; i < (withPreview ? 4 : 2); ++i) {
        glFunctions.glActiveTexture(GL_TEXTURE0 + GLenum(i));
        glBindTexture(GL_TEXTURE_2D, textures[i]);
    }
    m_pProgram->bind();
    m_pProgram->setUniformValue("fullColour", 0);
    m_pProgram->setUniformValue("fullDepth", 1);
    m_pProgram->setUniformValue("previewColour", 2);
    m_pProgram->setUniformValue("previewDepth", 3);
    m_pProgram->setUniformValue("withPreview", GLint(withPreview));
    m_pProgram->setUniformValue("size", GLfloat(m_size.width()), GLfloat(m_size.height()));
    drawWindowQuad();
    m_pProgram->release();
    // Runs downwards so that unit 0 is the active one at the end; glPopAttrib() would not bring it
    // back, as texture state was not pushed.
    for (int i = (withPreview ? 3 : 1); i >= 0; --i) {
        glFunctions.glActiveTexture(GL_TEXTURE0 + GLenum(i));
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glPopAttrib();
}

// Needs the context current. The program stays, since it does not depend on the size. With m_size
// empty, the next prepareTargets() makes both targets again, even for the size they had.
void LayerLineImage::release()
{
    freeTarget(&m_preview);
    freeTarget(&m_full);
    m_size = QSize();
    m_bUsable = false;
    m_scene = Scene();
    m_bPreviewed = false;
    m_iDrawn = 0;
}
