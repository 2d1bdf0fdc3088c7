// The launcher's cache of what the definition files define: the input is a
// cache file without its closing checksum, which the target adds so that the
// reader gets past it. A file the cache names and that does not exist reads
// as unchanged when the cache says it was missing.
#include "fuzzInput.h"
#include "leakCheckPause.h"

#include "slicing/launcher/EngineDefinitions.h"
#include "slicing/launcher/EngineDefinitionsCache.h"

#include <QDataStream>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    QByteArray bytes = fuzzInput::bytes(data, size);
    const quint64 sum = EngineDefinitionsCache::checksum(bytes.constData(), bytes.size());
    QDataStream(&bytes, QIODevice::Append) << sum;
    EngineDefinitions definitions;
    bool taken = false;
    {
        // Qt 5.15's JSON parser leaks the first value of a key an object repeats.
        const LeakCheckPause qtJsonLeaks;
        taken = EngineDefinitionsCache::fromBytes(bytes, &definitions);
    }
    if (taken && definitions.sources.isEmpty())
        std::abort();
    return 0;
}
