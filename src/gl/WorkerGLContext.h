#pragma once

#include <QSurfaceFormat>

#include <functional>
#include <memory>

class QOffscreenSurface;
class QOpenGLContext;

// GL work on a worker thread in a context of its own that shares the objects
// of a given context. Made and deleted on the GUI thread (its surface needs
// it); run() is called on one worker thread at a time, and the shared
// context must outlive every run.
class WorkerGLContext
{
public:
    // Null where the platform has no GL for other threads or no offscreen surface.
    static std::unique_ptr<WorkerGLContext> sharingWith(QOpenGLContext* context);
    ~WorkerGLContext();
    WorkerGLContext(const WorkerGLContext&) = delete;
    WorkerGLContext& operator=(const WorkerGLContext&) = delete;

    // Runs work with the worker's context current and waits for GL to end
    // its calls; false when no sharing context could be made, or from work.
    bool run(const std::function<bool()>& work) const;

private:
    WorkerGLContext(QOpenGLContext* share, std::unique_ptr<QOffscreenSurface> surface);

    QOpenGLContext* m_pShare;
    QSurfaceFormat m_format;
    std::unique_ptr<QOffscreenSurface> m_surface;
};
