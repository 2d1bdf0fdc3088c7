// The engine's G-code as "Save G-Code...", "Send G-Code..." and "Encrypt
// G-Code..." copy it: read in blocks, the header lines filtered and the
// placeholders filled; and the start/end G-code templates with their
// placeholders filled as the engine gets them.
#include "fuzzInput.h"

#include "app/TextFiles.h"
#include "profiles/CProfile.h"
#include "profiles/profileLoader.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    const QString source = fuzzInput::file(data, size, QStringLiteral("gcode"));
    const QString target = fuzzInput::folder() + QStringLiteral("/copy.gcode");
    profileLoader loader;
    loader.saveGCode(target, source, false);
    QFile::remove(target);

    static CProfile profile;
    profile.fillPlaceholders(TextFiles::decode(fuzzInput::bytes(data, size)));
    return 0;
}
