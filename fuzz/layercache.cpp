// The layer cache read as the preview's load reads it: the counting pass over
// the headers, then one layer at a time, or each record alone at the bounds
// counted. Where the whole read takes the cache too, they must agree: the
// same layers, and the counted segments and layers those the layer views
// take.
#include "fuzzInput.h"

#include "view/gcode/LayerCache.h"

#include <QBuffer>

#include <cstdlib>

namespace {
qint64 segmentsOf(const GCodeLayer& layer)
{
    qint64 segments = 0;
    for (const GCodePath& path : layer.paths)
        if (path.pathType != 0 && path.moveKind != 0 && path.points.size() > 1)
            segments += path.points.size() - 1;
    return segments;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    QByteArray bytes = fuzzInput::bytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    qint64 segments = 0;
    int layerCount = 0;
    LayerCache::Index index;
    const bool counted = LayerCache::count(&buffer, &segments, &layerCount, &index);
    QVector<GCodeLayer> whole;
    buffer.seek(0);
    const bool read = LayerCache::read(&buffer, &whole);
    // The counting pass rejects only what the whole read rejects too.
    if (read && !counted)
        std::abort();
    if (!counted)
        return 0;

    buffer.seek(0);
    LayerCache::Reader reader(&buffer);
    int layers = 0;
    if (!reader.begin(&layers) || layers != layerCount)
        std::abort();
    qint64 fed = 0;
    int i = 0;
    for (GCodeLayer layer; i < layers; ++i, layer = GCodeLayer()) {
        const bool next = reader.next(&layer);
        GCodeLayer record;
        const qint64 at = index.recordBounds.at(size_t(i));
        const size_t recordSize = size_t(index.recordBounds.at(size_t(i) + 1) - at);
        if (LayerCache::readRecord(bytes.constData() + at, recordSize, &record) != next
            || (next && (!(record == layer) || segmentsOf(layer) != index.segments.at(size_t(i)))))
            std::abort();
        if (!next)
            break;
        if (read && !(layer == whole.at(i)))
            std::abort();
        fed += segmentsOf(layer);
    }
    if (read && (i != layers || fed != segments || whole.size() != layers))
        std::abort();
    return 0;
}
