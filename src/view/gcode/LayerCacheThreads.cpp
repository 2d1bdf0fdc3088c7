#include "LayerCacheThreads.h"

#include <utility>

namespace LayerCache
{
WriterThread::WriterThread(QIODevice* device, quint64 byteLimit, const std::atomic<bool>& stop, size_t queueBytes)
    : m_writer(device, byteLimit), m_stop(stop), m_queue(queueBytes), m_thread(&WriterThread::write, this)
{
}

WriterThread::~WriterThread()
{
    m_queue.drop();
    if (m_thread.joinable())
        m_thread.join();
}

bool WriterThread::add(GCodeLayer&& layer)
{
    return !m_bGivenUp && m_queue.push(std::move(layer));
}

bool WriterThread::finish()
{
    m_queue.end();
    if (m_thread.joinable())
        m_thread.join();
    // The thread has ended: the writer is this thread's now.
    return !m_bGivenUp && !m_stop && m_writer.finish();
}

void WriterThread::write()
{
    GCodeLayer layer;
    while (m_queue.pop(&layer)) {
        if (m_stop.load(std::memory_order_relaxed)) {
            m_bGivenUp = true;
        } else if (!m_writer.add(layer)) {
            m_bOverLimit = true;
            m_bGivenUp = true;
        }
        if (m_bGivenUp) {
            m_queue.drop();
            return;
        }
    }
}

ReaderThread::ReaderThread(QIODevice* device, size_t queueBytes) : m_reader(device), m_queue(queueBytes) {}

ReaderThread::~ReaderThread()
{
    m_queue.drop();
    if (m_thread.joinable())
        m_thread.join();
}

bool ReaderThread::begin(int* layerCount)
{
    if (!m_reader.begin(layerCount))
        return false;
    m_thread = std::thread(&ReaderThread::read, this, *layerCount);
    return true;
}

bool ReaderThread::next(GCodeLayer* layer)
{
    return m_queue.pop(layer);
}

void ReaderThread::read(int layerCount)
{
    for (int i = 0; i < layerCount; ++i) {
        GCodeLayer layer;
        // A damaged layer ends the queue there.
        if (!m_reader.next(&layer) || !m_queue.push(std::move(layer)))
            break;
    }
    m_queue.end();
}
} // namespace LayerCache
