#pragma once

#include "view/PageReserve.h"
#include "view/gcode/GCodeLayer.h"

#include <QtGlobal>

#include <glm/vec4.hpp>

// One end of a preview line as GL draws it: position in millimetres and the
// shaded colour as four bytes (red first).
struct LineVertex
{
    float x, y, z;
    quint32 rgba;
};
static_assert(sizeof(LineVertex) == 16, "GL reads the vertices with a stride of 16 bytes");

// The line view's vertices, reserved for the announced segments and written
// once, layer by layer, by whichever thread feeds them; GL takes its copy
// straight from here. Not locked: the feed's handshake keeps the writer and
// the readers of a range apart. Its memory comes from the page reserve and
// goes back there; only the vertices written are ever read.
class LayerLineStore
{
public:
    LayerLineStore() = default;
    ~LayerLineStore();
    LayerLineStore(const LayerLineStore&) = delete;
    LayerLineStore& operator=(const LayerLineStore&) = delete;

    static constexpr int typeCount = GCodePath::PathTypeCount;
    static constexpr int toolCount = GCodePath::ToolCount;
    using Palette = glm::vec4[typeCount][toolCount];

    // False when the memory cannot be had. With bound, segments is the most
    // the layers may hold: the room past what is written is never touched.
    bool reserve(long long segments, int layerCount, const Palette& colours, bool bound = false);

    // Writes the layer's extrusion segments as far as there is room; the
    // vertices written so far.
    int append(const GCodeLayer& layer);
    // Writes them from vertex `at` on, as append() would when the store held
    // `at` vertices, and gives where they end; from any thread, into a range
    // no other thread touches.
    int writeAt(const GCodeLayer& layer, int at);
    // The layers written by writeAt() up to end count as written.
    int setWritten(int end);
    int written() const { return m_iWritten; }
    int capacity() const { return m_iCapacity; }
    const LineVertex* data() const { return reinterpret_cast<const LineVertex*>(m_memory.data); }

    // Gives the pages wholly below vertex `end` back to the system, once GL
    // holds its own copy of them; they read as zeros afterwards.
    void discardBelow(int end);
    // Whether any page has been given back.
    bool hasDiscarded() const { return m_iDiscardedBytes > 0; }

private:
    void release();

    PageReserve::Block m_memory;
    int m_iCapacity = 0;
    Palette m_colours{};
    int m_iLayerCount = 0;
    int m_iWritten = 0;
    size_t m_iDiscardedBytes = 0;
};
