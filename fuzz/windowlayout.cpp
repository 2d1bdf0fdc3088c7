// The window-layout file as the main window reads it at start: a length
// byte, the geometry block, the window state. Whatever the bytes, the file
// reads back whole within its bound, the parts lie within the bytes, and a
// file that decodes is the one the writer makes.
#include "fuzzInput.h"

#include "app/RegularFile.h"
#include "mainwindow/projectfiles/WindowLayoutFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    QByteArray bytes;
    const RegularFile::Status status =
        RegularFile::read(fuzzInput::file(data, size, QStringLiteral("dat")), WindowLayoutFile::kMaxBytes, &bytes);
    if (qint64(size) <= WindowLayoutFile::kMaxBytes
            ? status != RegularFile::Status::Ok || bytes != fuzzInput::bytes(data, size)
            : status != RegularFile::Status::TooLarge)
        std::abort();
    QByteArray geometry, state;
    if (!WindowLayoutFile::decode(bytes, &geometry, &state))
        return 0;
    if (state.isEmpty() || geometry.size() + state.size() + 1 != bytes.size()
        || WindowLayoutFile::encode(geometry, state) != bytes)
        std::abort();
    return 0;
}
