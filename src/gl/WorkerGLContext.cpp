#include "gl/WorkerGLContext.h"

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
{}

WorkerGLContext::~WorkerGLContext() = default;

namespace {

// Makes the context current on this thread at its making current again at
// its end: a queued job that a waiting thread takes over (QFuture runs it
// there) leaves that thread's frame drawing into its own context.
class KeepCurrentContext
{
public:
    KeepCurrentContext() : m_pContext(QOpenGLContext::currentContext())
    {
        if (m_pContext)
            m_pSurface = m_pContext->surface();
    }
    ~KeepCurrentContext()
    {
        if (m_pContext && m_pSurface)
            m_pContext->makeCurrent(m_pSurface);
    }
    KeepCurrentContext(const KeepCurrentContext&) = delete;
    KeepCurrentContext& operator=(const KeepCurrentContext&) = delete;

private:
    QOpenGLContext* m_pContext;
    QSurface* m_pSurface = nullptr;
};

} // namespace

bool WorkerGLContext::run(const std::function<bool()>& work) const
{
    // Ends after the worker's context is gone.
    const KeepCurrentContext keep;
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
