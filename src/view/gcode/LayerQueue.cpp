/*
 * Hands layers between threads under one mutex and one condition variable: push() blocks while the
 * byte budget is used up, pop() blocks while nothing is held, and every change wakes both sides.
 * end() lets pop() drain what is left, while drop() empties the queue and makes both calls fail.
 */
#include "view/gcode/LayerQueue.h"

#include <utility>

bool LayerQueue::push(GCodeLayer&& layer)
{
    const size_t bytes = bytesOf(layer);
    std::unique_lock<std::mutex> lock(m_mutex);
    // An empty queue takes a layer of any size, so one larger than the limit cannot wait forever.
    m_changed.wait(lock, [&] { return m_bDropped || m_items.empty() || m_bytes + bytes <= m_maxBytes; });
    if (m_bDropped)
        return false;
    m_items.push_back({std::move(layer), bytes});
    m_bytes += bytes;
    m_changed.notify_all();
    return true;
}

bool LayerQueue::pop(GCodeLayer* layer)
{
    Item item;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_bDropped || m_bEnded || !m_items.empty(); });
        // After end() the layers still held come out first.
        if (m_bDropped || m_items.empty())
            return false;
        item = std::move(m_items.front());
        m_items.pop_front();
        m_bytes -= item.bytes;
        m_changed.notify_all();
    }
    *layer = std::move(item.layer);
    return true;
}

void LayerQueue::end()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bEnded = true;
    m_changed.notify_all();
}

void LayerQueue::drop()
{
    std::deque<Item> held;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bDropped = true;
        held.swap(m_items);
        m_bytes = 0;
        m_changed.notify_all();
    }
    // Freed outside the lock.
}

size_t LayerQueue::bytesOf(const GCodeLayer& layer)
{
    size_t bytes = sizeof(GCodeLayer);
    for (const GCodePath& path : layer.paths)
        bytes += sizeof(GCodePath) + size_t(path.points.size()) * sizeof(QVector3D)
                 + size_t(path.values.size()) * sizeof(float);
    return bytes;
}
