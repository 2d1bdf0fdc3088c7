// Showing each quick settings pop-up with 50 saved settings files
// (setHeatedBed and setSettings) against the loader calls it makes, run
// alone in the same process: three presets with their default G-code and
// support records, and 50 saved settings, for each extruder it edits.
#include "app/CGlobalSettings.h"
#include "profiles/profileLoader.h"
#include "settingsforms/CSettingsDualForm.h"
#include "settingsforms/CSettingsForm2.h"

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

void loaderCallsAlone(int extruders)
{
    for (int preset = 0; preset < 3; ++preset) {
        for (int e = 0; e < extruders; ++e) {
            Records r;
            profileLoader loader;
            loader.loadPreset(preset, r.bundle(e));
            loader.getDefaultGCode(&r.start, &r.end);
            supportSettings min, max;
            loader.getSupportSettingsLimits(&min, &max, &r.support);
        }
    }
    for (int i = 0; i < 50; ++i) {
        for (int e = 0; e < extruders; ++e) {
            Records r;
            profileLoader().loadSettings(QStringLiteral("Saved %1").arg(i, 2, 10, QLatin1Char('0')), r.bundle(e));
        }
    }
}

void report(const char* popup, double alone, double showing)
{
    std::printf("%s: loader calls alone %.1f ms, showing (setHeatedBed + setSettings) %.1f ms, ratio %.2f\n", popup,
                alone, showing, showing / alone);
}

double msOf(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Medians of both, measured in turns so that a change of machine load
// during the run weighs on both alike.
void compare(const char* popup, const std::function<void()>& alone, const std::function<void()>& showing)
{
    const int repeats = 15;
    std::vector<double> aloneTimes, showingTimes;
    for (int i = 0; i < repeats; ++i) {
        aloneTimes.push_back(msOf(alone));
        showingTimes.push_back(msOf(showing));
    }
    report(popup, median(aloneTimes), median(showingTimes));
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
        profileLoader().saveUserSettings(QStringLiteral("Saved %1").arg(i, 2, 10, QLatin1Char('0')), other.bundle(0),
                                         other.bundle(1));
    }

    loaderCallsAlone(2); // warm the file cache

    CSettingsForm2 popup(true, false, nullptr);
    compare(
        "one extruder", [] { loaderCallsAlone(1); },
        [&] {
            Records copy = live;
            profileLoaderStruct bundle = copy.bundle(0, 0);
            popup.setHeatedBed(false);
            popup.setSettings(QStringLiteral("@$@$%_1"), &bundle);
            popup.reject(); // the showing ends with its records
        });

    CSettingsDualForm dual(true, true, nullptr);
    compare(
        "two extruders", [] { loaderCallsAlone(2); },
        [&] {
            Records left = live;
            Records right = live;
            profileLoaderStruct bundles[2] = {left.bundle(0, 0), right.bundle(1, 0)};
            // One support record and one pair of G-code lists, as the
            // workspace hands them over.
            bundles[1].pSupportSettings = &left.support;
            bundles[1].pStartGCode = &left.start;
            bundles[1].pEndGCode = &left.end;
            dual.setHeatedBed(true);
            dual.setSettings(QStringLiteral("@$@$%_1"), &bundles[0], &bundles[1]);
            dual.reject();
        });
    return 0;
}
