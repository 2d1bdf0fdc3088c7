#include "gl/BufferFill.h"

#include "app/processCores.h"
#include "gl/GLFunctionTable.h"
#include "gl/WorkerGLContext.h"

#include <QOpenGLContext>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <cstring>

namespace {

// Between two looks at the stop flag.
const qint64 kChunkBytes = 1 << 20;

// Hands each chunk of bytes to step, until stop is set; true when all went.
template <typename Step>
bool inChunks(qint64 bytes, const std::atomic<bool>& stop, Step step)
{
    for (qint64 at = 0; at < bytes; at += kChunkBytes) {
        if (stop.load(std::memory_order_relaxed))
            return false;
        step(at, std::min(kChunkBytes, bytes - at));
    }
    return true;
}

// The threads of background GL work: as many as the cores this process may
// run on, less one for the window's thread. Fills and pictures started
// together then queue rather than share the window's core among them, and
// while queued they hold no thread of the global pool's jobs.
QThreadPool* backgroundPool()
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(std::max(1, processCores() - 1));
        return true;
    }();
    Q_UNUSED(sized);
    return &pool;
}

} // namespace

BufferFill::Work BufferFill::copying(std::vector<Copy> copies)
{
    return [copies = std::move(copies)](const std::atomic<bool>& stop) {
        for (const Copy& part : copies) {
            auto* to = static_cast<char*>(part.to);
            const auto* from = static_cast<const char*>(part.from);
            if (!inChunks(part.bytes, stop, [&](qint64 at, qint64 n) { std::memcpy(to + at, from + at, size_t(n)); }))
                return false;
        }
        return true;
    };
}

BufferFill::Work BufferFill::storing(const WorkerGLContext* worker, std::vector<Store> stores)
{
    return [worker, stores = std::move(stores)](const std::atomic<bool>& stop) {
        return worker->run([&] {
            bool whole = true;
            for (auto part = stores.begin(); whole && part != stores.end(); ++part) {
                glFunctions.glBindBuffer(GL_ARRAY_BUFFER, part->buffer);
                glFunctions.glBufferData(GL_ARRAY_BUFFER, part->bytes, nullptr, GL_STATIC_DRAW);
                const auto* from = static_cast<const char*>(part->from);
                whole = inChunks(part->bytes, stop, [&](qint64 at, qint64 n) {
                    glFunctions.glBufferSubData(GL_ARRAY_BUFFER, at, n, from + at);
                });
            }
            glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
            return whole;
        });
    };
}

BufferFill::BufferFill(QOpenGLContext* context, Work work, std::shared_ptr<const void> keep)
{
    if (context)
        m_contextGone = QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, [this] { stop(); });
    m_future = QtConcurrent::run(backgroundPool(), [this, work = std::move(work), keep = std::move(keep)]() mutable {
        // One stopped while queued ends without work.
        const bool done = !m_stop && work(m_stop);
        keep.reset(); // before the end is reported
        return done;
    });
    m_watcher.setFuture(m_future);
}

BufferFill::~BufferFill()
{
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
    // The watcher reports work that ended before this call as well.
    QObject::connect(&m_watcher, &QFutureWatcherBase::finished, receiver, std::move(done));
}
