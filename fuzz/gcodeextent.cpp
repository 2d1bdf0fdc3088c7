// The engine's G-code as the G-code writers scan it for the printed extent
// of the head bounds.
#include "fuzzInput.h"

#include "GCodeExtent.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    const GCodeExtent extent = GCodeExtent::ofFile(fuzzInput::file(data, size, QStringLiteral("gcode")));
    for (const char* line : {";MINX:0", ";MAXZ:0", ";MINQ:1"})
        extent.boundLine(QString::fromLatin1(line));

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
    return 0;
}
