// The printer link's JSON reader on the input as UTF-8 text; what it reads is written back.
#include "fuzzInput.h"

#include "printer/JsonCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    bool success = false;
    const QVariant value = JsonCodec::fromJson(QString::fromUtf8(fuzzInput::bytes(data, size)), success);
    if (success)
        JsonCodec::toJson(value);
    return 0;
}
