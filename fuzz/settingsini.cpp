// The application settings file "gsettings.ini" as the program loads it at
// start, then written back as at shutdown.
#include "fuzzInput.h"

#include "app/CGlobalSettings.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

// Puts the input bytes where settingsFilePath() points, runs loadSettings(), asks for the last
// folder of every type from ModelFile to OtherFile and for each form's rectangle, then calls
// saveSettings().
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    CGlobalSettings::dataDir = fuzzInput::folder();
    const QString path = CGlobalSettings::settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(fuzzInput::bytes(data, size)) != qint64(size))
        std::abort();
    // Closing flushes what QFile still buffers, so the whole input is on disk before
    // loadSettings() runs.
    file.close();
    CGlobalSettings::loadSettings();
    for (int type = CGlobalSettings::ModelFile; type <= CGlobalSettings::OtherFile; ++type)
        CGlobalSettings::getLastDir(CGlobalSettings::FileType(type));
    for (int index = 0; index < CGlobalSettings::kFormCount; ++index)
        CGlobalSettings::getFormRect(CGlobalSettings::FormIndex(index));
    CGlobalSettings::saveSettings();
    return 0;
}
