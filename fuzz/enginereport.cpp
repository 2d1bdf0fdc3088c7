// The engine's standard error as the slicer takes it from the process: in
// chunks of a size the first byte chooses, buffered up to line ends, then
// parsed in batches. A fresh slicer per input, as a run starts afresh; no
// engine is installed, so making one starts no process.
#include "fuzzInput.h"

#include "slicing/CSlicer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    if (size == 0)
        return 0;
    CSlicer slicer(nullptr, nullptr);
    const QByteArray input = fuzzInput::bytes(data + 1, size - 1);
    const int chunk = 1 + data[0] * 64;
    for (int at = 0; at < input.size(); at += chunk)
        slicer.takeErrorOutput(input.mid(at, chunk));
    int kept = 0;
    const QStringList log = slicer.getEngineLog();
    for (const QString& entry : log)
        kept += entry.size();
    if (kept > CSlicer::kMaxEngineLogChars)
        std::abort();
    return 0;
}
