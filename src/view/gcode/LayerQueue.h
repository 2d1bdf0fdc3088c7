#pragma once

#include "view/gcode/GCodeLayer.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

// Layers passed from one thread to another, bounded in bytes: push() waits
// while the layers held take the limit (one layer is always taken).
class LayerQueue
{
public:
    explicit LayerQueue(size_t maxBytes) : m_maxBytes(maxBytes) {}

    // False once the queue is dropped; the layer is not taken then.
    bool push(GCodeLayer&& layer);
    // Waits for the next layer; false once the queue is dropped, or ended
    // and empty.
    bool pop(GCodeLayer* layer);
    // No more layers come: pop() gives those held, then false.
    void end();
    // Drops the layers held; push() and pop() return false from then on.
    void drop();

    // The memory a layer holds, as the limit counts it.
    static size_t bytesOf(const GCodeLayer& layer);

private:
    struct Item
    {
        GCodeLayer layer;
        size_t bytes = 0;
    };

    const size_t m_maxBytes;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Item> m_items;
    size_t m_bytes = 0;
    bool m_bEnded = false;
    bool m_bDropped = false;
};
