// The engine's standard error, as one batch of complete lines.
#include "fuzzInput.h"

#include "CSlicer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    CSlicer slicer(nullptr, nullptr);
    slicer.parseErrorOutput(QString::fromLocal8Bit(fuzzInput::bytes(data, size)));
    return 0;
}
