// The printer key file of the ".ecode" writer and the public keys its lines
// hold, read while a one-line G-code file is enciphered, and by the check
// made before encrypting.
#include "fuzzInput.h"

#include "profiles/profileLoader.h"
#include "slicing/PrinterKeyFile.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    static const QString gcode = [] {
        const QString path = fuzzInput::folder() + QStringLiteral("/input.gcode");
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write("G1 X1 Y1\n") != 9)
            std::abort();
        return path;
    }();
    const QString keys = fuzzInput::file(data, size, QStringLiteral("key"));
    PrinterKeyFile::problem(keys);
    profileLoader loader;
    loader.encryptGCode(gcode, fuzzInput::folder() + QStringLiteral("/output.ecode"), keys, 3);
    return 0;
}
