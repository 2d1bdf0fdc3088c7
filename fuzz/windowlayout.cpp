// The window-layout file as the main window reads it at start: a length
// byte, the geometry block, the window state. Whatever the bytes, the parts
// lie within them, and a file that reads back is the one the writer makes.
#include "fuzzInput.h"

#include "mainwindow/projectfiles/WindowLayoutFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    const QByteArray bytes = fuzzInput::bytes(data, size);
    QByteArray geometry, state;
    if (!WindowLayoutFile::decode(bytes, &geometry, &state))
        return 0;
    if (state.isEmpty() || geometry.size() + state.size() + 1 != bytes.size()
        || WindowLayoutFile::encode(geometry, state) != bytes)
        std::abort();
    return 0;
}
