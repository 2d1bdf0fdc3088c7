// The profile folder's own files as the program reads them: "defprofile"
// with its presets, limit sections, support defaults and G-code blocks, and
// a material file. Whatever they hold, every record loaded keeps within
// the program's limits.
#include "fuzzInput.h"

#include "app/CGlobalSettings.h"
#include "profiles/settingsLimits.h"
#include "profiles/txtProfileLoader.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

void mustKeepLimits(const profileLoaderStruct& records)
{
    if (!settingsLimits::check(records).isNull())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    static const bool folders = [] {
        CGlobalSettings::dataDir = fuzzInput::folder();
        return QDir().mkpath(txtProfileLoader::profileDir() + QStringLiteral("/materials"));
    }();
    if (!folders)
        std::abort();
    const QByteArray input = fuzzInput::bytes(data, size);
    put(txtProfileLoader::profileDir() + QStringLiteral("/defprofile"), input);
    put(txtProfileLoader::profileDir() + QStringLiteral("/materials/PLA"), input);

    baseSettings base, baseMin, baseMax;
    advancedSettings advanced, advancedMin, advancedMax;
    expertSettings expert, expertMin, expertMax;
    supportSettings supportMin, supportMax, support;
    QStringList start, end;
    const profileLoaderStruct records{&base, &advanced, &expert, &support, &start, &end, 0};
    txtProfileLoader loader;
    // The presets differ only in their section names: one per input.
    loader.loadPresetSettings(int(size % 3), records);
    mustKeepLimits({&base, &advanced, &expert});
    loader.loadMaterialFile(QStringLiteral("PLA"), records);
    mustKeepLimits({&base, &advanced, &expert});
    loader.getBaseSettingsLimits(&baseMin, &baseMax);
    loader.getAdvancedSettingsLimits(&advancedMin, &advancedMax);
    loader.getExpertSettingsLimits(&expertMin, &expertMax);
    loader.getSupportSettingsLimits(&supportMin, &supportMax, &support);
    mustKeepLimits({&baseMin, &advancedMin, &expertMin, &supportMin});
    mustKeepLimits({&baseMax, &advancedMax, &expertMax, &supportMax});
    mustKeepLimits({nullptr, nullptr, nullptr, &support});
    loader.getDefaultGCode(&start, &end);
    // The repair writes the compiled-in files whatever the input was: once
    // per process is enough, by an input whose coverage counts (libFuzzer
    // counts none of the empty input it tries first).
    static bool repaired = false;
    if (repaired)
        loader.m_bProfilesLoaded = true;
    else
        repaired = size > 0 && !loader.m_bProfilesLoaded;
    return 0;
}
