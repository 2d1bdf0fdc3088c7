// A settings file from outside as the program takes it in: the check that
// an import or a project's profile passes first, then the import itself
// into both extruders' records. Whatever the file holds, the records that
// result keep within the program's limits, and a file the check passes
// loads as it was checked.
#include "fuzzInput.h"

#include "app/CGlobalSettings.h"
#include "liveSettings.h"
#include "profiles/settingsLimits.h"
#include "profiles/txtProfileLoader.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    static const bool folders = [] {
        CGlobalSettings::dataDir = fuzzInput::folder();
        return QDir().mkpath(txtProfileLoader::profileDir());
    }();
    if (!folders)
        std::abort();
    const QString path = fuzzInput::file(data, size, QStringLiteral("veduv"));

    settingsLimits::Fault fault;
    const bool passed = txtProfileLoader().checkSettingsFile(path, &fault);
    if (passed && !fault.isNull())
        std::abort();

    liveSettings records;
    {
        txtProfileLoader loader;
        loader.importSettings(path, records.bundle(0), records.bundle(1));
        if (passed && loader.m_sSettingsName == QLatin1String("default"))
            std::abort();
    }
    purgeDeletedSettings();
    for (int e = 0; e < 2; ++e)
        if (!settingsLimits::check(records.bundle(e)).isNull())
            std::abort();
    return 0;
}
