// The engine's G-code through the layer preview's parser, read both as split
// lines (a device) and as text lines (a stream).
#include "fuzzInput.h"

#include "CGCode.h"
#include "CProfile.h"

#include <QBuffer>
#include <QTextStream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    static CProfile profile;
    CGCode gcode(&profile);
    for (bool wholeFile : {true, false}) {
        QByteArray bytes = fuzzInput::bytes(data, size);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QTextStream stream(&buffer);
        gcode.parseGCode(&stream, wholeFile ? &buffer : nullptr);
    }
    return 0;
}
