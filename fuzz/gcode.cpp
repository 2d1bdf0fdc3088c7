// The engine's G-code through the layer preview's parser, read both as split
// lines (a device) and as text lines (a stream). The layers the parser hands
// on one at a time, cached as the parse-and-cache run writes them, must be
// byte-identical to the cache of the parser's whole list, and read back and
// counted as the load reads and counts them.
#include "fuzzInput.h"

#include "CGCode.h"
#include "CProfile.h"
#include "GCodeLineReader.h"
#include "GCodeParser.h"
#include "LayerCache.h"

#include <QBuffer>
#include <QTextStream>

#include <cstdlib>
#include <optional>

namespace
{
// The cache of the input's layers, written as each completes when streamed,
// else from the whole list; segments counts those the layer views take.
QByteArray cacheOf(QByteArray input, bool wholeFile, bool streamed, qint64* segments)
{
    QBuffer source(&input);
    source.open(QIODevice::ReadOnly);
    QByteArray cache;
    QBuffer target(&cache);
    target.open(QIODevice::ReadWrite);
    std::optional<LayerCache::Writer> writer;
    if (streamed)
        writer.emplace(&target);
    GCodeParser::Settings settings;
    settings.layerHeight = 0.2f;
    settings.halfWidth = 112.5f;
    settings.halfDepth = 101.5f;
    GCodeParser parser(settings);
    *segments = 0;
    if (streamed)
        parser.setLayerSink([&](GCodeLayer&& layer) {
            for (const GCodePath& path : layer.paths)
                if (path.pathType != 0 && path.moveKind != 0 && path.points.size() > 1)
                    *segments += path.points.size() - 1;
            writer->add(layer);
        });
    // A small first block, grown for longer lines, keeps the runs fast.
    GCodeLineReader reader(&source, wholeFile ? GCodeLineReader::Mode::SplitLines : GCodeLineReader::Mode::TextLines,
                           4096);
    std::string_view line;
    while (reader.next(&line))
        parser.parseLine(line);
    parser.finish();
    const bool written = streamed ? writer->finish() : LayerCache::write(&target, parser.takeLayers());
    if (!written)
        std::abort();
    return cache;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    static CProfile profile;
    CGCode gcode(&profile);
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    for (bool wholeFile : {true, false}) {
        QByteArray bytes = fuzzInput::bytes(data, size);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QTextStream stream(&buffer);
        gcode.parseGCode(&stream, wholeFile ? &buffer : nullptr);

        qint64 segments = 0, unused = 0;
        QByteArray cache = cacheOf(input, wholeFile, true, &segments);
        if (cache != cacheOf(input, wholeFile, false, &unused))
            std::abort();
        QBuffer cached(&cache);
        cached.open(QIODevice::ReadOnly);
        qint64 counted = 0;
        int layers = 0;
        QVector<GCodeLayer> read;
        if (!LayerCache::count(&cached, &counted, &layers) || counted != segments || !cached.seek(0)
            || !LayerCache::read(&cached, &read) || read.size() != layers)
            std::abort();
    }
    return 0;
}
