// The engine's G-code as the G-code writers scan it for the printed extent
// of the head bounds.
#include "fuzzInput.h"

#include "GCodeExtent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    const GCodeExtent extent = GCodeExtent::ofFile(fuzzInput::file(data, size, QStringLiteral("gcode")));
    for (const char* line : {";MINX:0", ";MAXZ:0", ";MINQ:1"})
        extent.boundLine(QString::fromLatin1(line));
    return 0;
}
