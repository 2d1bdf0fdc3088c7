#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QMetaObject>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QOpenGLContext;

// Copies arrays into mapped GPU storage on the global thread pool, so that
// neither the copy nor the first touch of the storage's pages falls on the
// GUI thread. The copy stops early, and is waited for, when the fill is
// deleted or the context that owns the storage is about to go.
class BufferFill
{
public:
    struct Copy
    {
        void* to;
        const void* from;
        qint64 bytes;
    };

    // keep holds the sources alive until the copy has ended.
    BufferFill(QOpenGLContext* context, std::vector<Copy> copies, std::shared_ptr<const void> keep);
    ~BufferFill();
    BufferFill(const BufferFill&) = delete;
    BufferFill& operator=(const BufferFill&) = delete;

    // The copy ran to its end (false once stopped).
    bool isDone() const { return m_future.isFinished() && !m_stop.load(); }
    // done runs on receiver's thread once the copy has ended, unless receiver is gone.
    void whenDone(QObject* receiver, std::function<void()> done);

private:
    void copy(const std::vector<Copy>& copies) const;
    void stop();

    std::atomic<bool> m_stop{false};
    QFuture<void> m_future;
    QFutureWatcher<void> m_watcher;
    QMetaObject::Connection m_contextGone;
};
