#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QMetaObject>
#include <qopengl.h>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QOpenGLContext;
class WorkerGLContext;

// GL work on the global thread pool: filling GPU storage, so that neither
// the copy nor the first touch of the storage's pages falls on the GUI
// thread, or drawing a picture in a worker's context. The work
// stops early, and is waited for, when it is deleted or the context that
// owns the storage is about to go.
class BufferFill
{
public:
    // Looks at stop between its steps; true when it ran to its end.
    using Work = std::function<bool(const std::atomic<bool>& stop)>;

    struct Copy
    {
        void* to;
        const void* from;
        qint64 bytes;
    };
    // Copies into storage mapped by the caller.
    static Work copying(std::vector<Copy> copies);

    struct Store
    {
        GLuint buffer;
        const void* from;
        qint64 bytes;
    };
    // Gives each buffer object new storage and fills it, all in the worker's context.
    static Work storing(const WorkerGLContext* worker, std::vector<Store> stores);

    // keep holds the sources alive until the work has ended.
    BufferFill(QOpenGLContext* context, Work work, std::shared_ptr<const void> keep);
    ~BufferFill();
    BufferFill(const BufferFill&) = delete;
    BufferFill& operator=(const BufferFill&) = delete;

    // The work has returned, whatever its outcome.
    bool isFinished() const { return m_future.isFinished(); }
    // The work ran to its end (false once stopped).
    bool isDone() const { return m_future.isFinished() && !m_stop.load() && m_future.result(); }
    // done runs on receiver's thread once the work has ended, unless receiver is gone.
    void whenDone(QObject* receiver, std::function<void()> done);

private:
    void stop();

    std::atomic<bool> m_stop{false};
    QFuture<bool> m_future;
    QFutureWatcher<bool> m_watcher;
    QMetaObject::Connection m_contextGone;
};
