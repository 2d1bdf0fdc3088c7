/*
 * Runs the profile loaders against a profile folder on disk and checks both the records they fill
 * and the files they leave. Most tests fill a liveSettings, save it or damage a file by hand, load
 * through txtProfileLoader or profileLoader, and compare the result with the compiled-in values of
 * defaultProfileLoader. Tests of damaged input edit the fixture or saved bytes with withValue and
 * withoutSection. The option lists are state shared by the whole process, so init() empties them
 * before a test begins.
 */
#include "profileTestFiles.h"
#include "profiles/profileLoader.h"
#include "profiles/profileOptionLists.h"
#include "profiles/txtProfileLoader.h"

#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

// Qt Test runs the private slots in the order declared here. A slot ending in _data supplies the
// rows for the slot named like it without that ending, and init() runs before each of those rows
// as well as before each plain test.
class tst_txtProfileLoader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstStartWritesProfileFiles();
    void damagedDefaultProfile_data();
    void damagedDefaultProfile();
    void presetFromFile();
    void unknownPresetRegeneratesNothing();
    void loadClampsToLimits();
    void saveWritesWholeFileAndLoadsBack();
    void gcodeWithEndMarkerSurvivesSaveAndLoad();
    void missingSecondExtruderKeepsGCode();
    void missingSettingsFileFallsBackToPreset();
    void refusedNames_data();
    void refusedNames();
    void writeFailureIsReported();
    void predefinedNamesAreSorted();
    void savedNamesAreListed_data();
    void savedNamesAreListed();
    void markRestoreAndPurge();
    void importNamesTheCopyAndMarksIt();
    void importKeepingLaterLeavesTheCopyToTheCaller();
    void checkSettingsFile_data();
    void checkSettingsFile();
    void valuesOutOfLimits_data();
    void valuesOutOfLimits();
    void unreadableValuesAreRefused_data();
    void unreadableValuesAreRefused();
    void materialFile();
    void materialFileTakesChangedValues_data();
    void materialFileTakesChangedValues();
};

namespace {

const QString kDefProfile = QStringLiteral("defprofile");

// A record set with values of its own for each extruder.
void fillDistinct(liveSettings* s)
{
    // Extruder 0 starts from preset 1 and extruder 1 from preset 2, then a few fields get values
    // that depend on e: FillDensity 20 and 21, NozzleSize 0.6 and 1.6. A loader that mixed up the
    // extruders would therefore fail a comparison.
    for (int e = 0; e < 2; ++e) {
        profileLoaderStruct b = s->records(e);
        defaultProfileLoader().getPresetSettings(e + 1, &b);
        s->base[e].FillDensity = 20 + e;
        s->advanced[e].NozzleSize = 0.6 + e;
        s->expert[e].SupportAngle = 60 + e;
        s->expert[e].SolidInfillBottom = e == 0;
    }
    // The call is made for its third argument, which receives the default support record; the
    // limits are dropped.
    supportSettings min, max;
    defaultProfileLoader().getSupportSettingsLimits(&min, &max, &s->support);
    // Differs from the default of 3, so a load that ignored the saved support section would be
    // noticed.
    s->support.RodDiameter = 2.5;
    // The second entry of each list spans two lines, so the save and load tests also cover line
    // breaks inside a G-code block.
    s->start = QStringList{QStringLiteral("G28"), QStringLiteral("T1\nG28")};
    s->end = QStringList{QStringLiteral("M84"), QStringLiteral("M84\nM104 S0")};
}

// The value of the field named name in extruder 0's records.
double fieldValue(liveSettings* s, const QByteArray& name)
{
    // Stays NaN when no field has the name, and NaN equals no finite expected value, so a misspelt
    // key fails the caller's comparison instead of passing by chance.
    double value = qQNaN();
    // A generic lambda, because the fields have different types; each is widened to double so that
    // one return type serves flags, counts and lengths. Support fields are not searched.
    auto pick = [&](const FieldInfo& info, const auto& field) {
        if (name == info.name)
            value = double(field);
    };
    settingsFields<baseSettings>::forEach(pick, s->base[0]);
    settingsFields<advancedSettings>::forEach(pick, s->advanced[0]);
    settingsFields<expertSettings>::forEach(pick, s->expert[0]);
    return value;
}

// The name of the file a save of name writes before it takes the name: the
// folder's first new name that is not the finished file's; empty for none.
QString unfinishedSaveName(const profileFolder& folder, const QString& name, liveSettings* live)
{
    // The watch has to exist before the save starts, as inotify reports only what happens
    // afterwards. IN_NONBLOCK makes the later read return at once when nothing was reported,
    // instead of hanging the test.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, QFile::encodeName(folder.path(QString())).constData(), IN_CREATE) < 0)
        return QString();
    // This is a complete, real save: on success the finished file for name is in the folder too,
    // which callers must count in their expectations.
    const bool saved = profileLoader().saveUserSettings(name, live->bundle(0), live->bundle(1));
    QString found;
    // The buffer is read through inotify_event pointers below, so it needs that type's alignment.
    alignas(inotify_event) char events[4096];
    const ssize_t size = read(watch, events, sizeof events);
    // Events have varying lengths and lie back to back. A failed read gives size -1 and a failed
    // save clears the condition, so in both cases the loop is skipped and the result is empty.
    for (ssize_t at = 0; saved && at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        // len is 0 for an event without a name, and then the name field must not be read.
        const QString created = QFile::decodeName(event->len > 0 ? event->name : "");
        if (found.isEmpty() && !created.isEmpty() && created != QStringLiteral("_@b$M_") + name)
            found = created;
        // len counts the name with its padding, so header plus len is the start of the next event:
        // a 16-byte header with a 32-byte name field moves on by 48.
        at += ssize_t(sizeof(inotify_event)) + event->len;
    }
    close(watch);
    return found;
}

} // namespace

void tst_txtProfileLoader::init()
{
    // The option lists are process-wide; every test starts like a new process.
    for (QString* list : {&profileOptionLists::supportTypes, &profileOptionLists::supportTypesEngine,
                          &profileOptionLists::materialNames, &profileOptionLists::materialsEngine})
        list->clear();
}

// Begins with a folder that has no default profile. Loading preset 0 must still succeed and must
// leave the default profile, listsettings and the material files on disk, byte for byte like the
// fixtures.
void tst_txtProfileLoader::firstStartWritesProfileFiles()
{
    profileFolder folder;
    liveSettings live;
    // A value from before the load; the comparison with preset 0 below fails if it survives.
    live.base[0].Material = 3;
    // Has to be registered before the call that logs. Qt Test also fails the test if the message
    // never comes, so this line checks that the missing file is reported.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Error: ") + folder.path(kDefProfile)
                                                + QStringLiteral(" file not found.")));
    QVERIFY(profileLoader().loadPreset(0, live.records(0)));

    // The expected record is the compiled-in preset 0 with one change: loading a preset through
    // profileLoader also applies the material's values, which sets the bed temperature to 60.
    baseSettings preset0;
    profileLoaderStruct p{&preset0};
    defaultProfileLoader().getPresetSettings(0, &p);
    preset0.PrintBedTemperature = 60; // PLA, applied from the compiled-in table
    QVERIFY(!differs(live.base[0], preset0));

    QCOMPARE(folder.read(kDefProfile), profileFolder::fixture(kDefProfile));
    QCOMPARE(folder.read(QStringLiteral("listsettings")), profileFolder::fixture(QStringLiteral("listsettings")));
    const QStringList materials = QDir(folder.path(QStringLiteral("materials"))).entryList(QDir::Files, QDir::Name);
    QCOMPARE(materials, profileFolder::fixtureMaterials());
    // Pins the number of materials, since two empty lists would also pass the comparison above.
    QCOMPARE(materials.size(), 9);
    for (const QString& material : materials) {
        const QString name = QStringLiteral("materials/") + material;
        QCOMPARE(folder.read(name), profileFolder::fixture(name));
    }
}

void tst_txtProfileLoader::damagedDefaultProfile_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("operation");
    // Whether the damage makes the loader write the default profile and the material files anew.
    // That happens only when the operation needs the broken section.
    QTest::addColumn<bool>("regenerated");
    QTest::newRow("preset name") << QByteArray("SETTINGS_NAME_1") << "preset" << true;
    QTest::newRow("preset expert") << QByteArray("EXPERT_SETTINGS_DEF_1_0") << "preset" << true;
    // Loading preset 1 never needs this section of preset 2, so the damage goes unnoticed and the
    // user's edits stay.
    QTest::newRow("other preset") << QByteArray("BASE_SETTINGS_DEF_2_0") << "preset" << false;
    QTest::newRow("base max") << QByteArray("BASE_SETTINGS_MAX") << "limits" << true;
    QTest::newRow("support default") << QByteArray("SUPPORT_SETTINGS_DEF_0") << "support" << true;
    // Missing finish G-code is replaced by the compiled-in text in memory only; the file keeps its
    // gap.
    QTest::newRow("finish gcode") << QByteArray("FINISH_GCODE_0") << "gcode" << false;
}

void tst_txtProfileLoader::damagedDefaultProfile()
{
    QFETCH(QByteArray, section);
    QFETCH(QString, operation);
    QFETCH(bool, regenerated);

    profileFolder folder;
    folder.installFixtures();
    QByteArray damaged = withoutSection(profileFolder::fixture(kDefProfile), section);
    // The two edits tell the sources apart: 0.15 and 3 can come only from this file, while the
    // compiled-in values differ.
    damaged = withValue(damaged, "BASE_SETTINGS_DEF_1_0", "LayerHeight", "0.15");
    damaged = withValue(damaged, "BASE_SETTINGS_MIN", "PrintSpeed", "3");
    // Confirms that a section was really cut; with a misspelt section name the rows would test an
    // undamaged file.
    QVERIFY(damaged.size() < profileFolder::fixture(kDefProfile).size());
    folder.write(kDefProfile, damaged);
    // A marker in a material file, to see whether regenerating the default profile rewrites the
    // materials as well.
    folder.write(QStringLiteral("materials/PETG"), "edited");

    liveSettings live;
    {
        txtProfileLoader loader;
        if (operation == QLatin1String("preset")) {
            QVERIFY(loader.loadPresetSettings(1, live.records(0)));
            // A usable section keeps its file value, a broken one gives the compiled-in preset.
            QCOMPARE(live.base[0].LayerHeight, regenerated ? 0.2 : 0.15);
        } else if (operation == QLatin1String("limits")) {
            // Minimum and maximum are settled separately: the intact minimum section still gives
            // the edited 3, while the cut maximum section gives the compiled-in 1000, although the
            // file is regenerated in the same call.
            baseSettings min, max;
            loader.getBaseSettingsLimits(&min, &max);
            QCOMPARE(min.PrintSpeed, 3.0);
            QCOMPARE(max.PrintSpeed, 1000.0);
        } else if (operation == QLatin1String("support")) {
            supportSettings min, max, def;
            loader.getSupportSettingsLimits(&min, &max, &def);
            QCOMPARE(def.RodDiameter, 3.0);
        } else {
            QStringList start, end;
            loader.getDefaultGCode(&start, &end);
            QStringList compiledStart, compiledEnd;
            defaultProfileLoader().getDefaultGCode(&compiledStart, &compiledEnd);
            QCOMPARE(end, compiledEnd);
        }
    }
    // Compares two truth values: the file must equal the fixture when regenerated is true and must
    // differ from it when false, so both directions are checked.
    QCOMPARE(folder.read(kDefProfile) == profileFolder::fixture(kDefProfile), regenerated);
    QCOMPARE(folder.read(QStringLiteral("materials/PETG")) == "edited", !regenerated);
}

void tst_txtProfileLoader::presetFromFile()
{
    profileFolder folder;
    QByteArray text = profileFolder::fixture(kDefProfile);
    // The section name ends in preset and extruder, so 2_1 is what loading preset 2 into
    // records(1) reads.
    text = withValue(text, "BASE_SETTINGS_DEF_2_1", "LayerHeight", "0.25");
    // The escape \xe8 ends at the r only because r is no hex digit. A following letter from a to f
    // would be taken into the escape and change the byte.
    text = withValue(text, "SETTINGS_NAME_2", "SettingsName", "Grossi\xe8re X"); // Windows-1252
    folder.write(kDefProfile, text);

    liveSettings live;
    txtProfileLoader loader;
    QVERIFY(loader.loadPresetSettings(2, live.records(1)));
    QCOMPARE(live.base[1].LayerHeight, 0.25);
    // A field that was not edited keeps preset 2's value, so the edits above did not push the
    // expert section back to another preset.
    QCOMPARE(live.expert[1].BrimLineAmount, 30);
    QCOMPARE(loader.m_sSettingsName, QStringLiteral("Grossière X"));

    // Built from text, so the file still holds the edited SettingsName; UseHardcodedName set to 1
    // must win over it and give the compiled-in name. The same loader object is used again, which
    // shows that it reads the file anew for each load.
    folder.write(kDefProfile, withValue(text, "SETTINGS_NAME_2", "UseHardcodedName", "1"));
    QVERIFY(loader.loadPresetSettings(2, live.records(1)));
    QCOMPARE(loader.m_sSettingsName, QStringLiteral("Qualité Grossière"));
    QVERIFY(loader.m_bProfilesLoaded);
}

void tst_txtProfileLoader::unknownPresetRegeneratesNothing()
{
    profileFolder folder;
    folder.installFixtures();
    // The extra line feed leaves the file usable but different from the fixture, so a rewrite
    // would show in the last comparison.
    const QByteArray edited = profileFolder::fixture(kDefProfile) + "\n";
    folder.write(kDefProfile, edited);
    liveSettings live;
    // A value to recognise the record by: a refused preset must leave it as it was.
    live.base[0].LayerHeight = 0.33;
    profileLoader front;
    QVERIFY(!front.loadPreset(5, live.records(0)));
    QCOMPARE(live.base[0].LayerHeight, 0.33);
    QCOMPARE(folder.read(kDefProfile), edited);
}

void tst_txtProfileLoader::loadClampsToLimits()
{
    profileFolder folder;
    folder.installFixtures();
    liveSettings live;
    fillDistinct(&live);
    // The values lie on both sides of their ranges. Saving accepts them, and the limits take
    // effect on loading: 500 becomes 100, a RodDiameter of 0.2 becomes 1 and a BaseHeight of 50
    // becomes 10.
    live.base[0].LayerHeight = 500;
    live.base[0].FillDensity = 150;
    live.support.RodDiameter = 0.2;
    live.support.DistanceBetweenRod = 11;
    live.support.BaseHeight = 50;
    live.support.HeadHeight = 0.5;
    live.support.BaseDiameter = 20;
    QVERIFY(profileLoader().saveUserSettings(QStringLiteral("wide"), live.bundle(0), live.bundle(1)));

    liveSettings loaded;
    profileLoader().loadSettings(QStringLiteral("wide"), loaded.bundle(0));
    QCOMPARE(loaded.base[0].LayerHeight, 100.0);
    QCOMPARE(loaded.base[0].FillDensity, 100.0);
    QCOMPARE(loaded.support.RodDiameter, 1.0);
    QCOMPARE(loaded.support.DistanceBetweenRod, 10.0);
    QCOMPARE(loaded.support.BaseHeight, 10.0);
    QCOMPARE(loaded.support.HeadHeight, 1.0);
    QCOMPARE(loaded.support.BaseDiameter, 10.0);

    // Presets read from the default profile are limited too, not just saved settings: a
    // LayerHeight of 0 comes back as the minimum of 0.01.
    folder.write(kDefProfile,
                 withValue(profileFolder::fixture(kDefProfile), "BASE_SETTINGS_DEF_0_0", "LayerHeight", "0"));
    QVERIFY(txtProfileLoader().loadPresetSettings(0, loaded.records(0)));
    QCOMPARE(loaded.base[0].LayerHeight, 0.01);
}

void tst_txtProfileLoader::saveWritesWholeFileAndLoadsBack()
{
    profileFolder folder;
    folder.installFixtures();
    liveSettings live;
    fillDistinct(&live);
    profileLoader front;
    QVERIFY(front.saveUserSettings(QStringLiteral("Mine"), live.bundle(0), live.bundle(1)));
    // Saving does not select the settings; the name is set by loading, as checked further down.
    QCOMPARE(front.m_sSettingsName, QString());

    const QByteArray file = folder.read(QStringLiteral("_@b$M_Mine"));
    // The file's layout: all of extruder 0, then the support and G-code blocks shared by both,
    // then extruder 1. missingSecondExtruderKeepsGCode relies on this order when it cuts the file.
    const QList<QByteArray> order = {"BASE_SETTINGS_DEF_0_0\n",   "ADVANCED_SETTINGS_DEF_0_0\n",
                                     "EXPERT_SETTINGS_DEF_0_0\n", "SUPPORT_SETTINGS_DEF_0\n",
                                     "START_GCODE_0\n",           "START_GCODE_1\n",
                                     "FINISH_GCODE_0\n",          "FINISH_GCODE_1\n",
                                     "BASE_SETTINGS_DEF_0_1\n",   "ADVANCED_SETTINGS_DEF_0_1\n",
                                     "EXPERT_SETTINGS_DEF_0_1\n"};
    QVERIFY(file.startsWith(order.first()));
    int at = 0;
    for (const QByteArray& name : order) {
        // Each search starts where the last one ended, so a section in the wrong place is not
        // found. indexOf then gives -1, which is below at and fails with the section's name.
        const int next = file.indexOf(name, at);
        QVERIFY2(next >= at, name.constData());
        at = next;
    }
    QVERIFY(file.endsWith("END_EXPERT_SETTINGS_DEF_0_1\n\n"));

    // Exporting to any path writes the same bytes.
    QVERIFY(front.saveSettingsFile(folder.path(QStringLiteral("export")), live.bundle(0), live.bundle(1)));
    QCOMPARE(folder.read(QStringLiteral("export")), file);

    liveSettings loaded;
    // Loading must replace the G-code lists; appending would leave this entry in front and break
    // the comparison with live.start.
    loaded.start = QStringList{QStringLiteral("stale")};
    front.loadSettings(QStringLiteral("Mine"), loaded.bundle(0));
    QCOMPARE(front.m_sSettingsName, QStringLiteral("Mine"));
    front.loadSettings(QStringLiteral("Mine"), loaded.bundle(1));
    QCOMPARE(front.m_sSettingsName, QStringLiteral("Mine"));
    for (int e = 0; e < 2; ++e) {
        QVERIFY(!differs(loaded.base[e], live.base[e]));
        QVERIFY(!differs(loaded.advanced[e], live.advanced[e]));
        QVERIFY(!differs(loaded.expert[e], live.expert[e]));
    }
    QVERIFY(!differs(loaded.support, live.support));
    QCOMPARE(loaded.start, live.start);
    QCOMPARE(loaded.end, live.end);
}

void tst_txtProfileLoader::gcodeWithEndMarkerSurvivesSaveAndLoad()
{
    profileFolder folder;
    liveSettings live;
    fillDistinct(&live);
    // A G-code line containing END_ must not be taken for the end of its block, and the final line
    // feed must survive as well. Loading extruder 0 alone returns both extruders' finish G-code,
    // so the whole list can be compared.
    live.end[0] = QStringLiteral("M104 S0\n;END_OF_PRINT\nM84\n");
    QVERIFY(profileLoader().saveUserSettings(QStringLiteral("marker"), live.bundle(0), live.bundle(1)));
    liveSettings loaded;
    profileLoader().loadSettings(QStringLiteral("marker"), loaded.bundle(0));
    QCOMPARE(loaded.end, live.end);
}

void tst_txtProfileLoader::missingSecondExtruderKeepsGCode()
{
    profileFolder folder;
    folder.installFixtures();
    liveSettings live;
    fillDistinct(&live);
    QVERIFY(profileLoader().saveUserSettings(QStringLiteral("single"), live.bundle(0), live.bundle(1)));
    QByteArray file = folder.read(QStringLiteral("_@b$M_single"));
    // Cuts from the second extruder's first section to the end. The G-code blocks come earlier in
    // the file and stay intact.
    file.truncate(file.indexOf("BASE_SETTINGS_DEF_0_1\n"));
    folder.write(QStringLiteral("_@b$M_single"), file);

    liveSettings loaded;
    profileLoader front;
    front.loadSettings(QStringLiteral("single"), loaded.bundle(0));
    const QStringList start = loaded.start;
    QCOMPARE(start.size(), 2);
    // Extruder 1 has no sections now, so it falls back to preset 0 under the name default, and the
    // G-code from the first load must be neither replaced nor doubled.
    front.loadSettings(QStringLiteral("single"), loaded.bundle(1));
    QCOMPARE(front.m_sSettingsName, QStringLiteral("default"));
    QCOMPARE(loaded.start, start);
    QCOMPARE(loaded.end.size(), 2);

    baseSettings preset0;
    profileLoaderStruct p{&preset0};
    defaultProfileLoader().getPresetSettings(0, &p);
    QVERIFY(!differs(loaded.base[1], preset0));
}

void tst_txtProfileLoader::missingSettingsFileFallsBackToPreset()
{
    profileFolder folder;
    folder.installFixtures();
    liveSettings loaded;
    loaded.start = QStringList{QStringLiteral("stale")};
    profileLoader front;
    // With no file at all the fallback is preset 0 under its own name, unlike the name default
    // given when the file exists but lacks sections. The default G-code then replaces the stale
    // list, one entry for each extruder.
    front.loadSettings(QStringLiteral("nothing"), loaded.bundle(1));
    QCOMPARE(front.m_sSettingsName, QStringLiteral("Qualité Fine"));
    QCOMPARE(loaded.base[1].LayerHeight, 0.1);
    QCOMPARE(loaded.start.size(), 2);
    QVERIFY(loaded.start[0].startsWith(QStringLiteral(";Sliced at: {day} {date} {time}\n")));
}

void tst_txtProfileLoader::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << "a/b";
    QTest::newRow("backslash") << "a\\b";
    // Joined from parts because a plain C string would end at the NUL, and the row would then test
    // the harmless name a.
    QTest::newRow("nul") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    QTest::newRow("line feed") << "a\nb";
    // Delete is a control character outside the range below the space, so a check of that range
    // alone would let it through.
    QTest::newRow("delete") << "a\x7f";
    QTest::newRow("parent") << "../x";
}

void tst_txtProfileLoader::refusedNames()
{
    QFETCH(QString, name);
    profileFolder folder;
    liveSettings live;
    fillDistinct(&live);
    QVERIFY(!profileLoader().saveUserSettings(name, live.bundle(0), live.bundle(1)));
    // The name is refused before anything is created, so the folder holds not even a partial file.
    QCOMPARE(folder.files(), QStringList());
    // Spaces, brackets and accented letters are allowed, and they reach the file name unchanged.
    QVERIFY(profileLoader().saveUserSettings(QStringLiteral("a b (2) é"), live.bundle(0), live.bundle(1)));
    QCOMPARE(folder.files(), QStringList{QStringLiteral("_@b$M_a b (2) é")});
}

void tst_txtProfileLoader::writeFailureIsReported()
{
    profileFolder folder;
    liveSettings live;
    fillDistinct(&live);
    // One registration covers one message, which is why it is repeated before the second failing
    // save.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error writing settings file ")));
    QVERIFY(!profileLoader().saveSettingsFile(folder.path(QStringLiteral("missing/dir/file")), live.bundle(0),
                                              live.bundle(1)));
    // A changed copy of the bundle: without a support record the save cannot write its support
    // section and must report failure, leaving no file under the finished name.
    profileLoaderStruct noSupport = live.bundle(0);
    noSupport.pSupportSettings = nullptr;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error writing settings file ")));
    QVERIFY(!profileLoader().saveUserSettings(QStringLiteral("x"), noSupport, live.bundle(1)));
    QVERIFY(!folder.exists(QStringLiteral("_@b$M_x")));
}

void tst_txtProfileLoader::predefinedNamesAreSorted()
{
    profileFolder folder;
    QStringList names;
    profileLoader().getPredefinedSettingsList(&names);
    // The entry default is listed even when the folder holds no saved settings.
    QCOMPARE(names, QStringList{QStringLiteral("default")});

    // Written out of order to show the sorting. The marked file, the one without the prefix and
    // the folder made below must not be listed, and v1.2 must keep what follows its dot.
    for (const char* file : {"_@b$M_zeta", "_@b$M_Alpha", "_@b$M_beta", "_@b$M_v1.2", "_del__@b$M_gone", "other"})
        folder.write(QString::fromLatin1(file), "x");
    QDir().mkpath(folder.path(QStringLiteral("_@b$M_folder")));
    // The call adds to the caller's list, so an entry already there stays in front and is not
    // sorted in.
    names = QStringList{QStringLiteral("kept")};
    profileLoader().getPredefinedSettingsList(&names);
    QCOMPARE(names, (QStringList{QStringLiteral("kept"), QStringLiteral("default"), QStringLiteral("Alpha"),
                                 QStringLiteral("beta"), QStringLiteral("v1.2"), QStringLiteral("zeta")}));
}

void tst_txtProfileLoader::savedNamesAreListed_data()
{
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QString>("unfinished"); // a save whose unfinished file a crash left
    QTest::addColumn<QStringList>("listed");
    // A dot and six letters is also the shape of the suffix QTemporaryFile adds by default, so a
    // listing that skipped unfinished files by that shape alone would hide these names.
    const QStringList dotted = {"PLA.normal", "v1.abcdef"};
    QTest::newRow("names with a dot and six letters") << dotted << QString() << dotted;
    QTest::newRow("a name and the same with a dot and six letters")
        << QStringList{"PLA", "PLA.normal"} << QString() << QStringList{"PLA", "PLA.normal"};
    // PETG is expected in the list because the helper that finds the unfinished name completes a
    // real save of it; only the leftover beside it must stay hidden.
    QTest::newRow("a save's unfinished file") << QStringList{"PLA"} << "PETG" << QStringList{"PETG", "PLA"};
}

// Every name saved is listed, whatever it ends in; a save's unfinished
// file is not, and a finished save leaves none.
void tst_txtProfileLoader::savedNamesAreListed()
{
    QFETCH(QStringList, saved);
    QFETCH(QString, unfinished);
    QFETCH(QStringList, listed);
    profileFolder folder;
    liveSettings live;
    fillDistinct(&live);
    QStringList files;
    for (const QString& name : saved) {
        QVERIFY(profileLoader().saveUserSettings(name, live.bundle(0), live.bundle(1)));
        files << "_@b$M_" + name;
    }
    QCOMPARE(folder.files(), files);
    if (!unfinished.isEmpty()) {
        // The unfinished file of a real save, left as a crash before its end would leave it.
        const QString leftover = unfinishedSaveName(folder, unfinished, &live);
        QVERIFY(!leftover.isEmpty());
        folder.write(leftover, "x");
    }

    QStringList names;
    profileLoader().getPredefinedSettingsList(&names);
    QCOMPARE(names, QStringList{"default"} + listed);
}

void tst_txtProfileLoader::markRestoreAndPurge()
{
    profileFolder folder;
    // Two names contain _del_ without beginning with it. They must survive the purge, which goes
    // by the start of the name.
    for (const char* file : {"_@b$M_a", "_@b$M_b", "_@b$M_my_del_set", "notes_del_x", "materials/PLA"})
        folder.write(QString::fromLatin1(file), "x");
    // A read-only settings file must still be marked and purged.
    QFile::setPermissions(folder.path(QStringLiteral("_@b$M_b")), QFile::ReadOwner);

    // Deleting only renames the file with a _del_ prefix, which takes it off the list and lets
    // restoreUserSettings bring it back. A name without a file is passed over.
    profileLoader().deleteUserSettings({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("absent")});
    QStringList names;
    profileLoader().getPredefinedSettingsList(&names);
    QCOMPARE(names, (QStringList{QStringLiteral("default"), QStringLiteral("my_del_set")}));
    QVERIFY(folder.exists(QStringLiteral("_del__@b$M_a")));

    profileLoader().restoreUserSettings({QStringLiteral("a")});
    names.clear();
    profileLoader().getPredefinedSettingsList(&names);
    QCOMPARE(names, (QStringList{QStringLiteral("default"), QStringLiteral("a"), QStringLiteral("my_del_set")}));

    // By now a is restored and b still marked, so b is the one file to go.
    purgeDeletedSettings();
    QCOMPARE(folder.files(), (QStringList{QStringLiteral("_@b$M_a"), QStringLiteral("_@b$M_my_del_set"),
                                          QStringLiteral("notes_del_x")}));
    QVERIFY(folder.exists(QStringLiteral("materials/PLA")));
    // The purge must not change the permissions of files it keeps. Only the owner's bits are
    // compared, because those of group and others depend on the umask.
    QCOMPARE(QFile::permissions(folder.path(QStringLiteral("notes_del_x")))
                 & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
             QFile::ReadOwner | QFile::WriteOwner);
}

void tst_txtProfileLoader::importNamesTheCopyAndMarksIt()
{
    profileFolder folder;
    folder.installFixtures();
    liveSettings live;
    fillDistinct(&live);
    // The file lies outside the profile folder, so whatever appears inside comes from the import.
    QVERIFY(profileLoader().saveSettingsFile(folder.path(QStringLiteral("../job")), live.bundle(0), live.bundle(1)));
    // With job and job(1) taken, the import has to count on to job(2).
    folder.write(QStringLiteral("_@b$M_job"), "x");
    folder.write(QStringLiteral("_@b$M_job(1)"), "x");

    liveSettings loaded;
    profileLoader front;
    front.importSettings(folder.path(QStringLiteral("../job")), loaded.bundle(0), loaded.bundle(1));
    QCOMPARE(front.m_sSettingsName, QStringLiteral("job(2)"));
    QVERIFY(!differs(loaded.base[0], live.base[0]));
    QVERIFY(!differs(loaded.base[1], live.base[1]));
    QVERIFY(!differs(loaded.expert[1], live.expert[1]));
    QCOMPARE(loaded.start.size(), 2);

    // The same file again: the marked copy keeps its name, so no copy stays unmarked.
    front.importSettings(folder.path(QStringLiteral("../job")), loaded.bundle(0), loaded.bundle(1));
    QCOMPARE(front.m_sSettingsName, QStringLiteral("job(3)"));
    // Both copies carry the _del_ mark, so the next purgeDeletedSettings() removes them unless
    // they are restored first.
    QCOMPARE(folder.files().filter(QStringLiteral("job")),
             (QStringList{QStringLiteral("_@b$M_job"), QStringLiteral("_@b$M_job(1)"),
                          QStringLiteral("_del__@b$M_job(2)"), QStringLiteral("_del__@b$M_job(3)")}));
}

// The settings and name of a plain import; the marked copy is only named,
// and the next import takes the next name once the caller has made it.
void tst_txtProfileLoader::importKeepingLaterLeavesTheCopyToTheCaller()
{
    profileFolder folder;
    folder.installFixtures();
    liveSettings live;
    fillDistinct(&live);
    const QString job = folder.path(QStringLiteral("../job"));
    QVERIFY(profileLoader().saveSettingsFile(job, live.bundle(0), live.bundle(1)));
    folder.write(QStringLiteral("_@b$M_job"), "x");

    liveSettings loaded;
    profileLoader front;
    // Returns the path at which the caller is to make the marked copy. The settings are loaded at
    // once, but the folder does not change yet, as the file list below confirms.
    const QString kept = front.importSettingsKeepingLater(job, loaded.bundle(0), loaded.bundle(1));
    QCOMPARE(front.m_sSettingsName, QStringLiteral("job(1)"));
    QVERIFY(!differs(loaded.base[0], live.base[0]));
    QVERIFY(!differs(loaded.base[1], live.base[1]));
    QVERIFY(!differs(loaded.expert[1], live.expert[1]));
    QCOMPARE(loaded.start.size(), 2);
    // Both sides are made absolute, so a different spelling of the same path does not fail the
    // test.
    QCOMPARE(QFileInfo(kept).absoluteFilePath(),
             QFileInfo(folder.path(QStringLiteral("_del__@b$M_job(1)"))).absoluteFilePath());
    QCOMPARE(folder.files().filter(QStringLiteral("job")), QStringList{QStringLiteral("_@b$M_job")});

    // Plays the caller's part. Names are chosen by the files present, so the next import moves on
    // to job(2) only because this copy now exists.
    QVERIFY(QFile::copy(job, kept));
    liveSettings again;
    front.importSettingsKeepingLater(job, again.bundle(0), again.bundle(1));
    QCOMPARE(front.m_sSettingsName, QStringLiteral("job(2)"));
}

void tst_txtProfileLoader::checkSettingsFile_data()
{
    QTest::addColumn<QByteArray>("cut");
    QTest::addColumn<bool>("usable");
    QTest::newRow("whole file") << QByteArray() << true;
    QTest::newRow("no second extruder") << QByteArray("BASE_SETTINGS_DEF_0_1") << false;
    QTest::newRow("no second expert") << QByteArray("EXPERT_SETTINGS_DEF_0_1") << false;
    QTest::newRow("no support") << QByteArray("SUPPORT_SETTINGS_DEF_0") << false;
    QTest::newRow("no start G-code") << QByteArray("START_GCODE_0") << false;
    QTest::newRow("no finish G-code") << QByteArray("FINISH_GCODE_0") << false;
    // The second extruder's finish block may be missing, whereas the first one's may not.
    QTest::newRow("second finish block only") << QByteArray("FINISH_GCODE_1") << true;
}

// The check answers as loading the file for both extruders would, and
// touches neither the profile folder nor the file.
void tst_txtProfileLoader::checkSettingsFile()
{
    QFETCH(QByteArray, cut);
    QFETCH(bool, usable);
    profileFolder folder;
    folder.installFixtures();
    liveSettings live;
    fillDistinct(&live);
    QVERIFY(profileLoader().saveSettingsFile(folder.path(QStringLiteral("job")), live.bundle(0), live.bundle(1)));
    const QByteArray file =
        cut.isEmpty() ? folder.read(QStringLiteral("job")) : withoutSection(folder.read(QStringLiteral("job")), cut);
    folder.write(QStringLiteral("job"), file);
    const QStringList before = folder.files();

    QCOMPARE(profileLoader().checkSettingsFile(folder.path(QStringLiteral("job"))), usable);
    QCOMPARE(folder.files(), before);
    QCOMPARE(folder.read(QStringLiteral("job")), file);

    // Loading agrees: names the settings only when both extruders load.
    folder.write(QStringLiteral("_@b$M_job"), file);
    liveSettings loaded;
    profileLoader front;
    front.loadSettings(QStringLiteral("job"), loaded.bundle(0));
    // Kept in a variable because the second load sets the name again; a file is usable only if
    // both loads report job.
    const bool first = front.m_sSettingsName == QLatin1String("job");
    front.loadSettings(QStringLiteral("job"), loaded.bundle(1));
    QCOMPARE(first && front.m_sSettingsName == QLatin1String("job"), usable);

    QVERIFY(!profileLoader().checkSettingsFile(folder.path(QStringLiteral("missing"))));
    folder.write(QStringLiteral("empty"), QByteArray());
    QVERIFY(!profileLoader().checkSettingsFile(folder.path(QStringLiteral("empty"))));
}

void tst_txtProfileLoader::valuesOutOfLimits_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    // The value as the fault reports it. It is formatted from the number read, so 1e308 comes back
    // as 1e+308.
    QTest::addColumn<QString>("named");
    // Extruder 0's value after loading the file as the user's own; -1 means there is nothing to
    // compare, as fieldValue looks at extruder 0 only.
    QTest::addColumn<double>("clamped");
    QTest::newRow("line count -1") << QByteArray("EXPERT_SETTINGS_DEF_0_0") << QByteArray("LineCount")
                                   << QByteArray("-1") << QStringLiteral("-1") << 0.0;
    // NaN is neither below nor above a limit, so it needs a rule of its own: it becomes the
    // minimum, here 0.01.
    QTest::newRow("line width NaN") << QByteArray("EXPERT_SETTINGS_DEF_0_0") << QByteArray("LineWidth")
                                    << QByteArray("nan") << QStringLiteral("nan") << 0.01;
    QTest::newRow("temperature 1e308") << QByteArray("BASE_SETTINGS_DEF_0_0") << QByteArray("PrintingTemperature")
                                       << QByteArray("1e308") << QStringLiteral("1e+308") << 260.0;
    QTest::newRow("second extruder's speed") << QByteArray("ADVANCED_SETTINGS_DEF_0_1") << QByteArray("TravelSpeed")
                                             << QByteArray("inf") << QStringLiteral("inf") << -1.0;
    QTest::newRow("support extruder 5") << QByteArray("EXPERT_SETTINGS_DEF_0_0") << QByteArray("SupportExtruderNr")
                                        << QByteArray("5") << QStringLiteral("5") << 1.0;
}

// A file from outside with a value out of its limits is refused with the
// field named; the user's own stored file is brought within them.
void tst_txtProfileLoader::valuesOutOfLimits()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, named);
    QFETCH(double, clamped);
    profileFolder folder;
    folder.installFixtures();
    liveSettings live;
    fillDistinct(&live);
    QVERIFY(profileLoader().saveSettingsFile(folder.path(QStringLiteral("job")), live.bundle(0), live.bundle(1)));
    // The unedited file passes first, so the refusal below can come only from the one changed
    // value.
    QVERIFY(profileLoader().checkSettingsFile(folder.path(QStringLiteral("job"))));
    const QByteArray file = withValue(folder.read(QStringLiteral("job")), section, key, value);
    // Shows that withValue found the section and key; a misspelt row would otherwise test the
    // unchanged file.
    QVERIFY(file != folder.read(QStringLiteral("job")));
    folder.write(QStringLiteral("job"), file);

    settingsLimits::Fault fault;
    QVERIFY(!profileLoader().checkSettingsFile(folder.path(QStringLiteral("job")), &fault));
    QCOMPARE(fault.field, QString::fromLatin1(key));
    QCOMPARE(fault.value, named);

    folder.write(QStringLiteral("_@b$M_job"), file);
    liveSettings loaded;
    profileLoader().loadSettings(QStringLiteral("job"), loaded.bundle(0));
    if (clamped >= 0)
        QCOMPARE(fieldValue(&loaded, key), clamped);
    // Whatever was wrong in the file, the loaded records of either extruder must pass the limits
    // check.
    for (int e = 0; e < 2; ++e) {
        profileLoader().loadSettings(QStringLiteral("job"), loaded.bundle(e));
        QVERIFY(settingsLimits::check(loaded.bundle(e)).isNull());
    }
}

void tst_txtProfileLoader::unreadableValuesAreRefused_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("extruder");
    const QByteArray base = "BASE_SETTINGS_DEF_0_0", expert = "EXPERT_SETTINGS_DEF_0_0";
    // One more than 2147483647, the largest 32-bit int, so the text cannot be held by the field at
    // all.
    QTest::newRow("line count past an int") << expert << QByteArray("LineCount") << QByteArray("2147483648") << 0;
    // For a whole-number field nan is unreadable. In valuesOutOfLimits the same text in LineWidth,
    // a fractional field, is read and then found out of its limits.
    QTest::newRow("line count nan") << expert << QByteArray("LineCount") << QByteArray("nan") << 0;
    QTest::newRow("brim lines nan") << expert << QByteArray("BrimLineAmount") << QByteArray("nan") << 0;
    QTest::newRow("surface layers inf") << expert << QByteArray("SurfaceLayers") << QByteArray("inf") << 0;
    QTest::newRow("second extruder's fan speed 1.5")
        << QByteArray("EXPERT_SETTINGS_DEF_0_1") << QByteArray("FanSpeedMax") << QByteArray("1.5") << 1;
    QTest::newRow("retraction choice yes") << base << QByteArray("enableRetraction") << QByteArray("yes") << 0;
    QTest::newRow("flag 0.5") << base << QByteArray("AutoLevel") << QByteArray("0.5") << 0;
    // The support section is written once for both extruders, and its faults are reported under
    // extruder 0.
    QTest::newRow("sectional shape x") << QByteArray("SUPPORT_SETTINGS_DEF_0") << QByteArray("SectionalShape")
                                       << QByteArray("x") << 0;
    QTest::newRow("layer height abc") << base << QByteArray("LayerHeight") << QByteArray("abc") << 0;
}

// A settings file from outside (an import, a project's profile) with a
// value that does not read as its field's kind is refused with the field
// and the value as written named, as one out of its limits is.
void tst_txtProfileLoader::unreadableValuesAreRefused()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(int, extruder);
    profileFolder folder;
    folder.installFixtures();
    liveSettings live;
    fillDistinct(&live);
    QVERIFY(profileLoader().saveSettingsFile(folder.path(QStringLiteral("job")), live.bundle(0), live.bundle(1)));
    const QByteArray file = withValue(folder.read(QStringLiteral("job")), section, key, value);
    QVERIFY(file != folder.read(QStringLiteral("job")));
    folder.write(QStringLiteral("job"), file);

    settingsLimits::Fault fault;
    QVERIFY(!profileLoader().checkSettingsFile(folder.path(QStringLiteral("job")), &fault));
    QCOMPARE(fault.field, QString::fromLatin1(key));
    // Here the text is reported exactly as written, since there is no number to format.
    QCOMPARE(fault.value, QString::fromLatin1(value));
    QCOMPARE(fault.reason, settingsLimits::Fault::Unreadable);
    QCOMPARE(fault.extruder, extruder);
}

void tst_txtProfileLoader::materialFile()
{
    profileFolder folder;
    // The expert section is left out on purpose, and LayerHeight is given preset 0's own 0.1,
    // which must not replace the 0.3 of preset 2.
    QByteArray text =
        "BASE_SETTINGS_DEF_0_0\n$PrintingTemperature: 231\n$LayerHeight: 0.1\nEND_BASE_SETTINGS_DEF_0_0\n\n"
        "ADVANCED_SETTINGS_DEF_0_0\n$RetractionDistance: 4\nEND_ADVANCED_SETTINGS_DEF_0_0\n\n";
    folder.write(QStringLiteral("materials/Mine"), text);
    liveSettings live;
    profileLoaderStruct b = live.records(0);
    defaultProfileLoader().getPresetSettings(2, &b);

    // A missing section fails after what was read, taken under the material-file rule.
    QVERIFY(!profileLoader().loadMaterialSettings(QStringLiteral("Mine"), live.records(0)));
    QCOMPARE(live.base[0].PrintingTemperature, 231.0);
    QCOMPARE(live.base[0].LayerHeight, 0.3);
    QCOMPARE(live.base[0].Material, 0);
    QCOMPARE(live.advanced[0].RetractionDistance, 4.0);

    // An expert section without any values is enough: each section has to be present, but its
    // fields may be missing.
    folder.write(QStringLiteral("materials/Mine"), text + "EXPERT_SETTINGS_DEF_0_0\nEND_EXPERT_SETTINGS_DEF_0_0\n");
    QVERIFY(profileLoader().loadMaterialSettings(QStringLiteral("Mine"), live.records(0)));

    // A missing file applies the bundle's row of the compiled-in table.
    QVERIFY(profileLoader().loadMaterialSettings(QStringLiteral("Absent"), live.records(0, 4)));
    QCOMPARE(live.base[0].PrintingTemperature, 240.0);
    QCOMPARE(live.base[0].PrintBedTemperature, 110.0);
    QCOMPARE(live.base[0].Material, 4);
    // Loading a material must not create the default profile, even when the material's own file is
    // absent.
    QVERIFY(!folder.exists(kDefProfile));
}

void tst_txtProfileLoader::materialFileTakesChangedValues_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<double>("expected");
    // Over preset 2: LayerHeight 0.3, PrintingTemperature 225, InsetxSpeed 40, BrimLineAmount 30.
    QTest::newRow("layer height of preset 0")
        << QByteArray("BASE") << QByteArray("LayerHeight") << QByteArray("0.1") << 0.3;
    // Values are compared with a tolerance, so a tiny rounding difference from 0.1 does not count
    // as a change.
    QTest::newRow("layer height written alike")
        << QByteArray("BASE") << QByteArray("LayerHeight") << QByteArray("0.1000000001") << 0.3;
    QTest::newRow("layer height of its own")
        << QByteArray("BASE") << QByteArray("LayerHeight") << QByteArray("0.25") << 0.25;
    // 215 is preset 0's own temperature, yet it replaces the 225 of preset 2, because temperatures
    // are taken whether or not they differ.
    QTest::newRow("print temperature of preset 0")
        << QByteArray("BASE") << QByteArray("PrintingTemperature") << QByteArray("215") << 215.0;
    QTest::newRow("material") << QByteArray("BASE") << QByteArray("Material") << QByteArray("3") << 3.0;
    QTest::newRow("outer-shell speed of preset 0")
        << QByteArray("ADVANCED") << QByteArray("InsetxSpeed") << QByteArray("30") << 40.0;
    QTest::newRow("retraction distance of its own")
        << QByteArray("ADVANCED") << QByteArray("RetractionDistance") << QByteArray("4") << 4.0;
    QTest::newRow("brim lines of preset 0")
        << QByteArray("EXPERT") << QByteArray("BrimLineAmount") << QByteArray("20") << 30.0;
    QTest::newRow("brim lines of its own")
        << QByteArray("EXPERT") << QByteArray("BrimLineAmount") << QByteArray("25") << 25.0;
    QTest::newRow("filament diameter of its own")
        << QByteArray("EXPERT") << QByteArray("FilamentDiameter") << QByteArray("2.85") << 2.85;
    QTest::newRow("spiralize of its own")
        << QByteArray("EXPERT") << QByteArray("SpiralizeOuterContour") << QByteArray("1") << 1.0;
}

// A material file changes a preset only where it differs from preset 0,
// apart from the material and its temperatures.
void tst_txtProfileLoader::materialFileTakesChangedValues()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(double, expected);
    QByteArray text;
    // All three sections are written, as the load fails if one is missing, but only the row's
    // section receives a value.
    for (const QByteArray name : {"BASE", "ADVANCED", "EXPERT"}) {
        const QByteArray title = name + "_SETTINGS_DEF_0_0";
        text += title + '\n';
        if (name == section)
            text += "$" + key + ": " + value + '\n';
        text += "END_" + title + "\n\n";
    }
    profileFolder folder;
    folder.write(QStringLiteral("materials/Mine"), text);
    liveSettings live;
    profileLoaderStruct b = live.records(0);
    // Preset 2 differs from preset 0 in the fields tested for being skipped. A skipped InsetxSpeed
    // of 30 therefore shows as 40 and cannot be confused with one that was taken.
    defaultProfileLoader().getPresetSettings(2, &b);
    QVERIFY(profileLoader().loadMaterialSettings(QStringLiteral("Mine"), live.records(0)));
    QCOMPARE(fieldValue(&live, key), expected);
}

// Creates a QCoreApplication, so the tests run without a display. The moc file has to be included
// after the class because Q_OBJECT is used in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_txtProfileLoader)
#include "tst_txtprofileloader.moc"
