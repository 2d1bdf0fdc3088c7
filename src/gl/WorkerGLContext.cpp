#include "WorkerGLContext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <qopengl.h>

std::unique_ptr<WorkerGLContext> WorkerGLContext::sharingWith(QOpenGLContext* context)
{
    if (!context || !QOpenGLContext::supportsThreadedOpenGL())
        return nullptr;
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(context->format());
    surface->create();
    if (!surface->isValid())
        return nullptr;
    return std::unique_ptr<WorkerGLContext>(new WorkerGLContext(context, std::move(surface)));
}

WorkerGLContext::WorkerGLContext(QOpenGLContext* share, std::unique_ptr<QOffscreenSurface> surface)
    : m_pShare(share), m_format(share->format()), m_surface(std::move(surface))
{
}

WorkerGLContext::~WorkerGLContext() = default;

bool WorkerGLContext::run(const std::function<bool()>& work) const
{
    // Made on this thread, so that it may be current here.
    QOpenGLContext context;
    context.setFormat(m_format);
    context.setShareContext(m_pShare);
    if (!context.create() || !QOpenGLContext::areSharing(&context, m_pShare) || !context.makeCurrent(m_surface.get()))
        return false;
    const bool done = work();
    // What this context wrote is complete before another context reads it.
    glFinish();
    context.doneCurrent();
    return done;
}
