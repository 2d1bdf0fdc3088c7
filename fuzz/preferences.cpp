// The key-per-line preference file.
#include "fuzzInput.h"

#include "preferenceLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    const QString path = fuzzInput::file(data, size, QStringLiteral("txt"));
    preferenceSettings settings;
    txtPreferenceLoader().readFile(path, &settings);
    return 0;
}
