// A user-saved settings file read by its name, as the program loads the
// settings picked in the list or used at the last quit. Whatever the file
// holds, both extruders' records keep within the program's limits, and the
// name is kept only for a file that passes the import check.
#include "fuzzInput.h"

#include "app/CGlobalSettings.h"
#include "liveSettings.h"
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
    const QString name = QStringLiteral("fuzzed");
    const QString path = txtProfileLoader::profileDir() + QStringLiteral("/_@b$M_") + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(fuzzInput::bytes(data, size)) != qint64(size))
        std::abort();
    file.close();

    liveSettings records;
    for (int e = 0; e < 2; ++e) {
        txtProfileLoader loader;
        loader.loadSettings(name, records.bundle(e));
        if (!settingsLimits::check(records.bundle(e)).isNull())
            std::abort();
    }
    return 0;
}
