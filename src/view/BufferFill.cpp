/*
 * Runs a list of memory copies on a pool thread, in chunks of 1 MiB, and looks at a stop flag
 * before each chunk. The worker uses this object's members and writes to storage it does not own,
 * so both the destructor and the end of the context set the flag and wait for the worker to
 * return. That wait lasts about one chunk at most once the worker is running.
 */
#include "BufferFill.h"

#include <QOpenGLContext>
#include <QtConcurrent>

#include <algorithm>
#include <cstring>

namespace {

// Between two looks at the stop flag.
const qint64 kChunkBytes = 1 << 20;

} // namespace

BufferFill::BufferFill(QOpenGLContext* context, std::vector<Copy> copies, std::shared_ptr<const void> keep)
{
    if (context)
        m_contextGone = QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, [this] { stop(); });
    m_future = QtConcurrent::run([this, copies = std::move(copies), keep = std::move(keep)]() mutable {
        copy(copies);
        keep.reset(); // before the end is reported
    });
    m_watcher.setFuture(m_future);
}

void BufferFill::copy(const std::vector<Copy>& copies) const
{
    for (const Copy& part : copies) {
        auto* to = static_cast<char*>(part.to);
        const auto* from = static_cast<const char*>(part.from);
        for (qint64 at = 0; at < part.bytes; at += kChunkBytes) {
            if (m_stop.load(std::memory_order_relaxed))
                return;
            std::memcpy(to + at, from + at, size_t(std::min(kChunkBytes, part.bytes - at)));
        }
    }
}

BufferFill::~BufferFill()
{
    // Comes first, so that the context can no longer call stop() on an object that is going away.
    QObject::disconnect(m_contextGone);
    stop();
}

void BufferFill::stop()
{
    m_stop = true;
    m_future.waitForFinished();
}

void BufferFill::whenDone(QObject* receiver, std::function<void()> done)
{
    // The watcher reports a copy that ended before this call as well.
    QObject::connect(&m_watcher, &QFutureWatcherBase::finished, receiver, std::move(done));
}
