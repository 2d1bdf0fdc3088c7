// The engine's standard error as the slicer takes it from the process: in
// chunks of a size the first byte chooses, buffered up to line ends, then
// parsed in batches. One slicer serves every input, as one serves every run.
#include "fuzzInput.h"

#include "CSlicer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    static CSlicer slicer(nullptr, nullptr);
    if (size == 0)
        return 0;
    const QByteArray input = fuzzInput::bytes(data + 1, size - 1);
    const int chunk = 1 + data[0] * 64;
    for (int at = 0; at < input.size(); at += chunk)
        slicer.takeErrorOutput(input.mid(at, chunk));
    // The log grows over inputs as over a run, up to its cap: a cap that
    // fails keeps it growing, so a look every few inputs finds it.
    static int inputs = 0;
    if (inputs++ % 64 != 0)
        return 0;
    int kept = 0;
    const QStringList log = slicer.getEngineLog();
    for (const QString& entry : log)
        kept += entry.size();
    if (kept > CSlicer::kMaxEngineLogChars)
        std::abort();
    return 0;
}
