// The layer cache of the preview, read from memory.
#include "fuzzInput.h"

#include "CGCode.h"
#include "CProfile.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    static CProfile profile;
    CGCode gcode(&profile);
    QByteArray bytes = fuzzInput::bytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    gcode.readCache(&buffer);
    return 0;
}
