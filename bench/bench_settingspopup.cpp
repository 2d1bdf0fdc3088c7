// Showing the one-extruder quick settings pop-up with 50 saved settings
// files (setHeatedBed and setSettings) against the loader calls it makes,
// run alone in the same process: three presets with their default G-code
// and support records, and 50 saved settings.
#include "CGlobalSettings.h"
#include "CSettingsForm2.h"
#include "profileLoader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Records
{
    baseSettings base{};
    advancedSettings advanced{};
    expertSettings expert{};
    supportSettings support{};
    QStringList start;
    QStringList end;
    profileLoaderStruct bundle(int extruder, int material = -1)
    {
        return {&base, &advanced, &expert, &support, &start, &end, extruder, material};
    }
};

void loaderCallsAlone()
{
    for (int preset = 0; preset < 3; ++preset) {
        Records r;
        profileLoader loader;
        loader.loadPreset(preset, r.bundle(0));
        loader.getDefaultGCode(&r.start, &r.end);
        supportSettings min, max;
        loader.getSupportSettingsLimits(&min, &max, &r.support);
    }
    for (int i = 0; i < 50; ++i) {
        Records r;
        profileLoader().loadSettings(QStringLiteral("Saved %1").arg(i, 2, 10, QLatin1Char('0')), r.bundle(0));
    }
}

double medianMs(const std::function<void()>& run, int repeats)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    CGlobalSettings::dataDir = dir.path();
    QDir(dir.path()).mkpath(QStringLiteral("profile/materials"));

    Records live;
    profileLoader().loadPreset(1, live.bundle(0));
    profileLoader().getDefaultGCode(&live.start, &live.end);
    for (int i = 0; i < 50; ++i) {
        Records other = live;
        other.advanced.TravelSpeed = 100 + i;
        profileLoader().saveUserSettings(QStringLiteral("Saved %1").arg(i, 2, 10, QLatin1Char('0')),
                                         other.bundle(0), other.bundle(1));
    }

    CSettingsForm2 popup(true, false, nullptr);
    const int repeats = 15;
    loaderCallsAlone(); // warm the file cache
    const double alone = medianMs(loaderCallsAlone, repeats);
    const double showing = medianMs(
        [&] {
            Records copy = live;
            profileLoaderStruct bundle = copy.bundle(0, 0);
            popup.setHeatedBed(false);
            popup.setSettings(QStringLiteral("@$@$%_1"), &bundle);
        },
        repeats);
    std::printf("loader calls alone: %.1f ms\nshowing (setHeatedBed + setSettings): %.1f ms\nratio: %.2f\n", alone,
                showing, showing / alone);
    return 0;
}
