// A settings file from outside as the program takes it in: the check that
// an import or a project's profile passes first, then the import itself
// into both extruders' records, then the file taken value by value over a
// preset as the settings at the last quit are. Whatever the file holds, the
// records that result keep within the program's limits, and a file the
// check passes loads as it was checked and is taken whole.
#include "fuzzInput.h"

#include "app/CGlobalSettings.h"
#include "liveSettings.h"
#include "profiles/defaultProfileLoader.h"
#include "profiles/settingsLimits.h"
#include "profiles/txtProfileLoader.h"

#include <QDir>
#include <QFile>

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

    liveSettings last;
    for (int e = 0; e < 2; ++e) {
        profileLoaderStruct preset = last.bundle(e);
        defaultProfileLoader().getPresetSettings(0, &preset);
    }
    supportSettings min, max;
    defaultProfileLoader().getSupportSettingsLimits(&min, &max, &last.support);
    const SettingsFileRepair repair = txtProfileLoader().takeSettingsFile(path, last.bundle(0), last.bundle(1));
    if (passed && !repair.isNull())
        std::abort();
    QFile::remove(repair.keptCopy);
    for (int e = 0; e < 2; ++e)
        if (!settingsLimits::check(last.bundle(e)).isNull())
            std::abort();
    return 0;
}
