// The engine's report through the launcher's filter: the input, read in
// pieces whose size its first byte gives, then the end of the output with
// the layers counted in the input taken as the written G-code (or, by the
// second byte, none), which is also checked for being whole. The filter
// passes on at most one layer count and the elapsed time only as the very
// last line.
#include "fuzzInput.h"

#include "slicing/launcher/EngineLogFilter.h"
#include "slicing/launcher/GCodeCheck.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    if (size < 2)
        return 0;
    const int piece = 1 + data[0] * 16;
    const QByteArray output = fuzzInput::bytes(data + 2, size - 2);
    EngineLogFilter filter;
    QList<QByteArray> lines;
    for (int at = 0; at < output.size(); at += piece)
        lines += filter.feed(output.constData() + at, qMin(piece, output.size() - at));
    GCodeExpectation expected;
    expected.setEndGCode(QStringLiteral("M104 S0\nG28 X0\n"));
    const WrittenGCode gcode =
        readWrittenGCode(fuzzInput::file(data + 2, size - 2, QStringLiteral("gcode")), 64 + data[0]);
    const int written = gcode.layers;
    if (written < 0 || gcode.firstLine.size() > WrittenGCode::kFirstLineBytes)
        std::abort();
    incompleteCause(gcode, expected);
    lines += filter.finish(data[1] & 8 ? -1 : written);
    int layerCounts = 0;
    for (int i = 0; i < lines.size(); ++i) {
        layerCounts += lines[i].startsWith("Layer count:");
        if (lines[i].contains('\n') || (lines[i].startsWith("Total time elapsed") && i != lines.size() - 1))
            std::abort();
    }
    if (layerCounts > 1)
        std::abort();
    return 0;
}
