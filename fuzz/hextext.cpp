// The hexadecimal text decoders, on the input as Latin-1 text.
#include "fuzzInput.h"

#include "crypto/hexText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    const QString text = QString::fromLatin1(fuzzInput::bytes(data, size));
    hexToBytes(text);
    hexToString(text);
    char buffer[64];
    fromHexBytes(text, buffer, int(sizeof buffer));
    return 0;
}
