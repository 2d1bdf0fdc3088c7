// The engine's G-code through the layer preview's runs: the parse-and-cache
// run (in chunks on several threads) writes the layer cache, the load run
// feeds the layers from it, and a cache damaged in the middle falls back to
// the G-code. The runs are done in the fuzzing thread, as the preview thread
// does them (a thread per run would cost more than the run). The layers fed
// must be those of the G-code read as text lines (the runs read it as split
// lines), and the cache must be the one of that list.
#include "fuzzInput.h"

#include "profiles/CProfile.h"
#include "view/CGCode.h"
#include "view/gcode/LayerCache.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdlib>

namespace {
CProfile& profile()
{
    static CProfile instance;
    return instance;
}

// One preview for every input; a load run's feed is taken at once.
class Preview : public CGCode
{
public:
    Preview() : CGCode(&profile())
    {
        // Small blocks: the file's parse is cut into many chunks.
        setParseThreads(3, 61);
        connect(
            this, &CGCode::SetPathCount, this, [this] { resume(); }, Qt::DirectConnection);
        connect(
            this, &CGCode::SetGCodeLayer, this,
            [this](QSharedPointer<GCodeLayer> layer) {
                m_fed << *layer;
                resume();
            },
            Qt::DirectConnection);
    }

    // The layers fed by the run (none for a parse-and-cache run).
    QVector<GCodeLayer> runHere(bool parseAndCache)
    {
        m_fed.clear();
        // A small maximum: the progress figures are worked out too.
        runInCallingThread(parseAndCache, 3);
        return std::move(m_fed);
    }

private:
    QVector<GCodeLayer> m_fed;
};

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
    static Preview* const preview = new Preview;
    QByteArray input = fuzzInput::bytes(data, size);
    QBuffer device(&input);
    device.open(QIODevice::ReadOnly);
    QTextStream stream(&device);
    // Its layers go with the input, so that no allocation outlives it.
    CGCode parser(&profile());
    parser.parseGCode(&stream, nullptr);
    const QVector<GCodeLayer>& layers = parser.layers();

    writeBytes(preview->gcodePath(), input);
    preview->runHere(true);
    const QByteArray cache = fileBytes(preview->cachePath());
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    if (!LayerCache::write(&buffer, layers))
        std::abort();
    // No cache only when it would pass its limit.
    if (cache.isEmpty() ? quint64(expected.size()) <= CGCode::cacheLimit(qint64(size)) : cache != expected)
        std::abort();
    if (preview->runHere(false) != layers)
        std::abort();
    if (cache.size() > 8) {
        QByteArray damaged = cache;
        damaged[damaged.size() / 2] = char(damaged.at(damaged.size() / 2) ^ 0x20);
        writeBytes(preview->cachePath(), damaged);
        if (!endsWith(preview->runHere(false), layers))
            std::abort();
    }
    return 0;
}
