// The engine's G-code through the layer preview as the program runs it: the
// parse-and-cache run writes the layer cache, the load run feeds the layers
// from it, and a cache damaged in the middle falls back to the G-code. The
// layers fed must be those of the parser's whole list, read as split lines
// and as text lines alike, and the cache must be the one of that list.
#include "fuzzInput.h"

#include "CGCode.h"
#include "CGlobalSettings.h"
#include "CProfile.h"
#include "LayerCache.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdlib>

namespace
{
CProfile& profile()
{
    static CProfile instance;
    return instance;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Written through the descriptor kept for the name, where the preview reads it.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    if (fuzzInput::file(QFileInfo(path).fileName(), bytes.constData(), size_t(bytes.size())) != path)
        std::abort();
}

// One run of a fresh preview thread; a load run's feed is taken at once.
QVector<GCodeLayer> run(bool parseAndCache)
{
    CGCode gcode(&profile());
    QVector<GCodeLayer> fed;
    QObject::connect(&gcode, &CGCode::SetPathCount, &gcode, [&gcode] { gcode.resume(); }, Qt::DirectConnection);
    QObject::connect(&gcode, &CGCode::SetGCodeLayer, &gcode, [&](QSharedPointer<GCodeLayer> layer) {
        fed << *layer;
        gcode.resume();
    }, Qt::DirectConnection);
    gcode.startRun(parseAndCache, 0);
    gcode.wait();
    return fed;
}

// The fed layers end with the whole list (a fall-back feeds it after the
// layers taken from the cache).
bool endsWith(const QVector<GCodeLayer>& fed, const QVector<GCodeLayer>& layers)
{
    return fed.size() >= layers.size() && fed.mid(fed.size() - layers.size()) == layers;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    QByteArray input = fuzzInput::bytes(data, size);
    CGCode parser(&profile());
    QBuffer device(&input);
    device.open(QIODevice::ReadOnly);
    parser.parseGCode(nullptr, &device);
    const QVector<GCodeLayer> layers = parser.layers();
    device.seek(0);
    QTextStream stream(&device);
    parser.parseGCode(&stream, nullptr);
    if (parser.layers() != layers)
        std::abort();

    writeBytes(parser.gcodePath(), input);
    run(true);
    const QByteArray cache = fileBytes(parser.cachePath());
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    if (!LayerCache::write(&buffer, layers))
        std::abort();
    // No cache only when it would pass its limit.
    if (cache.isEmpty() ? quint64(expected.size()) <= CGCode::cacheLimit(qint64(size)) : cache != expected)
        std::abort();
    if (run(false) != layers)
        std::abort();
    if (cache.size() > 8) {
        QByteArray damaged = cache;
        damaged[damaged.size() / 2] = char(damaged.at(damaged.size() / 2) ^ 0x20);
        writeBytes(parser.cachePath(), damaged);
        if (!endsWith(run(false), layers))
            std::abort();
    }
    QFile::remove(parser.cachePath());
    return 0;
}
