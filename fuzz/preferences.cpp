// The key-per-line preference file as the program loads it at start: read
// over the defaults, and rewritten when anything in it was refused. The
// rewritten file must read back as it was written, with the same record.
#include "fuzzInput.h"

#include "app/CGlobalSettings.h"
#include "app/preferenceLoader.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

bool sameRecord(const preferenceSettings& a, const preferenceSettings& b)
{
    bool same = a.E_Step == b.E_Step && a.MachineWidth == b.MachineWidth && a.MachineDepth == b.MachineDepth
                && a.MachineHeight == b.MachineHeight && a.ExtruderCount == b.ExtruderCount
                && a.HeatedBed == b.HeatedBed && a.Density == b.Density && a.MousePan == b.MousePan
                && a.DistanceBetweenPartsX == b.DistanceBetweenPartsX && a.Language == b.Language;
    for (int i = 0; i < 5; ++i)
        same = same && a.ModelColor[i] == b.ModelColor[i];
    return same;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    CGlobalSettings::dataDir = fuzzInput::folder();
    const QString machine = fuzzInput::folder() + QStringLiteral("/machine");
    QDir().mkpath(machine);
    const QString path = machine + QStringLiteral("/curPreference");
    QFile::remove(path + QStringLiteral(".bad"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(fuzzInput::bytes(data, size)) != qint64(size))
        std::abort();
    file.close();

    preferenceSettings loaded;
    preferenceLoader().loadCurrentPreference(&loaded);
    // Whatever the file held, the program's limits hold.
    if (loaded.ExtruderCount < 1 || loaded.ExtruderCount > 2 || loaded.MachineWidth < 1 || loaded.MachineWidth > 1000
        || !(loaded.HeadSizeXmin >= 0.0f && loaded.HeadSizeXmin < 1000.0f))
        std::abort();
    preferenceSettings again;
    if (!txtPreferenceLoader().load(path, &again) || !sameRecord(loaded, again))
        std::abort();
    return 0;
}
