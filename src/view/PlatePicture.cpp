/*
 * Draws a plate scene into two renderbuffers on a worker thread and passes them to a kept layer.
 * start() launches a job that runs draw() in a context sharing objects with the view's; handTo()
 * gives the result away, and cancel() stops the job and frees what it made. The job and this
 * object share the target, whose names are read here only after the job has ended.
 */
#include "view/PlatePicture.h"

#include "gl/GLFunctionTable.h"
#include "gl/glDrawing.h"
#include "view/KeptLayer.h"

#include <QMatrix3x3>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>

#include <algorithm>

// A multiple of three: chunks end between triangles. Each chunk goes to the
// rasterizer on its own, so that a software one bins a chunk at a time in
// memory it reuses rather than a whole big mesh in fresh memory.
const int PlatePicture::kChunkVertices = 3 << 12;

bool PlatePicture::start(QOpenGLContext* context, Scene scene, const DrawStamp& stamp)
{
    cancel();
    m_worker = WorkerGLContext::sharingWith(context);
    if (!m_worker)
        return false;
    m_pContext = context;
    m_stamp = stamp;
    m_size = scene.size;
    m_target = std::make_shared<Target>();
    // The job holds its own reference to the target, but only a plain pointer to the worker: the
    // worker must outlive the job, which is why the job is reset first everywhere.
    auto target = m_target;
    const WorkerGLContext* worker = m_worker.get();
    m_job.reset(new BufferFill(
        context,
        [worker, scene = std::move(scene), target](const std::atomic<bool>& stop) {
            return worker->run([&] { return draw(scene, *target, stop); });
        },
        nullptr));
    return true;
}

void PlatePicture::whenDone(QObject* receiver, std::function<void()> done)
{
    if (m_job)
        m_job->whenDone(receiver, std::move(done));
}

bool PlatePicture::handTo(KeptLayer& layer)
{
    // A picture still being drawn, failed or never started ends here alike; cancel() waits for a
    // running job.
    if (!isDone()) {
        cancel();
        return false;
    }
    m_job.reset();
    m_worker.reset();
    const Target target = *m_target;
    // With the target gone, a later cancel() finds no names and cannot delete renderbuffers handed
    // to the layer.
    m_target.reset();
    m_stamp.clear();
    return layer.adopt(target.colour, target.depthStencil, m_size);
}

void PlatePicture::cancel()
{
    m_job.reset(); // stops and waits
    m_worker.reset();
    // The colour name is zero when draw() failed, as it has then freed its renderbuffers itself.
    if (m_target && m_target->colour) {
        ContextGuard guard(m_pContext);
        if (guard.isValid()) {
            const GLuint names[2] = {m_target->colour, m_target->depthStencil};
            glFunctions.glDeleteRenderbuffersEXT(2, names);
        }
    }
    m_target.reset();
    m_stamp.clear();
}

// Runs on the worker with its context current. Returns true only for a complete picture; otherwise
// the target is back to zero names.
bool PlatePicture::draw(const Scene& scene, Target& target, const std::atomic<bool>& stop)
{
    const int w = scene.size.width(), h = scene.size.height();
    GLuint framebuffer = 0;
    glFunctions.glGenRenderbuffersEXT(1, &target.colour);
    glFunctions.glGenRenderbuffersEXT(1, &target.depthStencil);
    KeptLayer::allocateTargets(target.colour, target.depthStencil, scene.size);
    // Contexts share renderbuffers but not framebuffers, so this one is made and deleted here and
    // only the renderbuffers outlive the call.
    glFunctions.glGenFramebuffersEXT(1, &framebuffer);
    bool whole = KeptLayer::attachTargets(framebuffer, target.colour, target.depthStencil);
    const QString folder = scene.shaderFolder;
    QOpenGLShaderProgram program;
    whole = whole
            && program.addShaderFromSourceFile(
                QOpenGLShader::Vertex, folder + (scene.overhang ? "objectOverhangShader.vsh" : "objectShader.vsh"))
            && program.addShaderFromSourceFile(
                QOpenGLShader::Fragment, folder + (scene.overhang ? "objectOverhangShader.fsh" : "objectShader.fsh"))
            && program.link();
    if (whole) {
        // The state the view's frame sets before its object pass.
        glViewport(0, 0, w, h);
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(scene.projection);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const GLfloat light[4] = {0.2f, 0.2f, 1.0f, 1.0f};
        // GL transforms the light position by the model-view matrix of this moment, so the
        // identity has to be loaded before it.
        glLightfv(GL_LIGHT0, GL_POSITION, light);
        glClearColor(1, 1, 1, 0);
        glClearStencil(0);
        glClearDepth(1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        drawBackdrop(w, h);
        glEnable(GL_STENCIL_TEST);
        // Replacing on depth failure too marks an object's pixels even where something nearer
        // hides it.
        glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
        program.bind();
        if (scene.overhang)
            program.setUniformValue("cosAngle", scene.cosAngle);
    }
    for (auto item = scene.items.begin(); whole && item != scene.items.end(); ++item) {
        glStencilFunc(GL_ALWAYS, GLint(item->stencilBit), 255);
        // The mask keeps the bits of earlier items: bit 2 written over a pixel holding 1 leaves 3.
        glStencilMask(item->stencilBit);
        glColor4fv(item->colour);
        // Loading the camera anew drops the previous item's matrices. A vertex then meets the
        // item's matrix first, the translation next and the camera last.
        glLoadMatrixf(scene.camera);
        glTranslatef(item->translation[0], item->translation[1], item->translation[2]);
        glMultMatrixf(item->model);
        if (scene.overhang) {
            program.setUniformValue("rotMatrix", QMatrix3x3(item->rotation));
            program.setUniformValue("zRow", item->zRow[0], item->zRow[1], item->zRow[2], item->zRow[3]);
            program.setUniformValue("lowestZ", item->lowestZ);
        }
        const int count = item->arrays.vertexCount;
        // 30000 vertices go as 12288, 12288 and 5424, with a look at the stop flag before each
        // chunk.
        for (int first = 0; first < count; first += kChunkVertices) {
            if (stop.load(std::memory_order_relaxed)) {
                // This also ends the loop over the items, and the unfinished picture is freed
                // below.
                whole = false;
                break;
            }
            item->arrays.draw(first, std::min(kChunkVertices, count - first));
            glFlush();
        }
    }
    program.release();
    glFunctions.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glFunctions.glDeleteFramebuffersEXT(1, &framebuffer);
    if (!whole) {
        const GLuint names[2] = {target.colour, target.depthStencil};
        glFunctions.glDeleteRenderbuffersEXT(2, names);
        target = Target();
    }
    return whole;
}
