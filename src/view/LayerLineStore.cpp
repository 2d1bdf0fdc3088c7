/*
 * Turns the drawn paths of layers into one flat array of coloured line vertices, two per segment,
 * in memory from the page reserve. reserve() comes first: it sets the room, the palette and the
 * layer count that writeAt() reads. append() goes on from the written count; writeAt() leaves that
 * count alone, so that ranges can be filled apart and then declared with setWritten().
 */
#include "view/LayerLineStore.h"

#include "view/CLayerBase.h"
#include "view/gcode/GCodeLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include <sys/mman.h>

namespace {
quint32 packColour(const glm::vec4& c)
{
    unsigned char rgba[4];
    for (int k = 0; k < 4; ++k)
        rgba[k] = static_cast<unsigned char>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
    quint32 packed;
    // Copying the bytes keeps red first in memory whatever the machine's byte order; shifts would
    // not.
    std::memcpy(&packed, rgba, 4);
    return packed;
}

constexpr size_t pageBytes = size_t(2) << 20;
} // namespace

LayerLineStore::~LayerLineStore()
{
    release();
}

void LayerLineStore::release()
{
    PageReserve::instance().give(std::exchange(m_memory, PageReserve::Block()));
    m_iCapacity = 0;
}

bool LayerLineStore::reserve(long long segments, int layerCount, const Palette& colours, bool bound)
{
    release();
    m_iWritten = 0;
    m_iDiscardedBytes = 0;
    m_iLayerCount = layerCount;
    std::memcpy(m_colours, colours, sizeof m_colours);
    // Vertices are counted in ints, two a segment, so 1073741823 segments are the most.
    if (segments < 0 || 2 * segments > std::numeric_limits<int>::max())
        return false;
    // Nothing to hold is a success without memory: capacity stays 0 and writeAt() writes nothing.
    if (segments == 0)
        return true;
    m_memory = PageReserve::instance().take(size_t(2 * segments) * sizeof(LineVertex), bound);
    if (!m_memory.data)
        return false;
    m_iCapacity = int(2 * segments);
    return true;
}

int LayerLineStore::append(const GCodeLayer& layer)
{
    m_iWritten = writeAt(layer, m_iWritten);
    return m_iWritten;
}

int LayerLineStore::setWritten(int end)
{
    m_iWritten = end;
    return m_iWritten;
}

int LayerLineStore::writeAt(const GCodeLayer& layer, int at)
{
    // A shaded colour depends only on type, tool and layer: one table per layer.
    quint32 table[typeCount][toolCount];
    for (int type = 0; type < typeCount; ++type)
        for (int tool = 0; tool < toolCount; ++tool)
            table[type][tool] =
                packColour(CLayerBase::shadeForLayer(m_colours[type][tool], layer.number, m_iLayerCount));
    const int room = capacity();
    LineVertex* out = reinterpret_cast<LineVertex*>(m_memory.data);
    int written = at;
    for (const GCodePath& path : layer.paths) {
        if (!path.isDrawn())
            continue;
        // Types and tools outside the table fall back to NoType and tool 0, so the lookup stays in
        // range.
        const int type = path.pathType >= 0 && path.pathType < typeCount ? path.pathType : GCodePath::NoType;
        const int tool = path.tool >= 0 && path.tool < toolCount ? path.tool : 0;
        const quint32 colour = table[type][tool];
        const QVector3D* p = path.points.constData();
        // An empty path gives -1 and the loop does not run. Room counts vertices: with 5 left, 2
        // segments fit and the rest of the path is dropped.
        const int segments = std::min(path.points.size() - 1, (room - written) / 2);
        for (int k = 0; k < segments; ++k, written += 2) {
            out[written] = {p[k].x(), p[k].y(), p[k].z(), colour};
            out[written + 1] = {p[k + 1].x(), p[k + 1].y(), p[k + 1].z(), colour};
        }
    }
    return written;
}

void LayerLineStore::discardBelow(int end)
{
    const size_t start = reinterpret_cast<size_t>(m_memory.data);
    const size_t from = std::max((start + pageBytes - 1) & ~(pageBytes - 1), start + m_iDiscardedBytes);
    // Rounded down, so a page still holding vertices from end on stays. With aligned data, end
    // 300000 is 4800000 bytes: two pages go, and vertices from 262144 on remain.
    const size_t to = (start + size_t(std::clamp(end, 0, capacity())) * sizeof(LineVertex)) & ~(pageBytes - 1);
    if (to <= from)
        return;
    madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    m_iDiscardedBytes = to - start;
}
