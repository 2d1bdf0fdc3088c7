// The engine's G-code with the user's start and end G-code, as the G-code
// writers scan it for the printed extent of the head bounds and the launcher
// for the plate check, and the input as the extent's record kept beside it.
#include "fuzzInput.h"

#include "slicing/launcher/GCodeCheck.h"
#include "slicing/launcher/GCodeExtent.h"
#include "slicing/launcher/GCodeExtentRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    const QString path = fuzzInput::file(data, size, QStringLiteral("gcode"));
    const GCodeExtent extent = GCodeExtent::ofFile(path);
    for (const char* line : {";MINX:0", ";MAXZ:0", ";MINQ:1"})
        extent.boundLine(QString::fromLatin1(line));
    offPlateCause(extent, GCodePlate{0, 0, 225, 203});

    // Lines read in place leave the extent as reading each on its own does.
    const char* text = reinterpret_cast<const char*>(data);
    const char* end = text + size;
    GCodeExtent inPlace;
    inPlace.addLines(text, end);
    GCodeExtent oneByOne;
    for (const char* p = text; p < end;) {
        const void* newline = std::memchr(p, '\n', size_t(end - p));
        const char* lineEnd = newline ? static_cast<const char*>(newline) : end;
        oneByOne.addLine(p, int(lineEnd - p));
        p = lineEnd + 1;
    }
    if (!(inPlace == oneByOne))
        std::abort();

    // Blocks cut inside lines give the same extent; the state goes to bytes
    // and back unchanged.
    GCodeExtent cut;
    WholeLines feed([&cut](const char* begin, const char* end) { cut.addLines(begin, end); });
    const size_t block = 1 + (size ? data[0] % 61 : 0);
    for (size_t at = 0; at < size; at += block)
        feed.add(text + at, text + std::min(size, at + block));
    feed.finish();
    const std::optional<GCodeExtent> back = GCodeExtent::fromBytes(inPlace.toBytes());
    if (!(cut == inPlace) || !back || !(*back == inPlace))
        std::abort();
    // Chunks on several threads give the extent of one pass.
    const std::optional<GCodeExtent> chunked =
        GCodeExtent::read(path, 1 + (size ? data[size - 1] % 4 : 0), 1 + size / 5);
    if (!chunked || !(*chunked == inPlace))
        std::abort();
    // So do the file's first lines taken on over the rest.
    const void* middle = std::memchr(text + size / 2, '\n', size - size / 2);
    const size_t from = middle ? size_t(static_cast<const char*>(middle) - text) + 1 : size;
    GCodeExtent before;
    before.addLines(text, text + from);
    const std::optional<GCodeExtent> takenOn = before.readOn(path, qint64(from), 2, 1 + size / 7);
    if (!takenOn || !(*takenOn == inPlace))
        std::abort();

    // The input as a record: only one that stands for the file is taken.
    const QString record = GCodeExtentRecord::pathFor(path);
    fuzzInput::file(record.mid(record.lastIndexOf(QLatin1Char('/')) + 1), data, size);
    if (const std::optional<GCodeExtentRecord::Kept> kept = GCodeExtentRecord::read(path))
        GCodeExtent::fromBytes(kept->extent.toBytes());
    return 0;
}
