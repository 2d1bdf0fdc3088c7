/*
 * Drives a CProfileWatcher over a real CProfile, a QUndoStack and a temporary data folder, and
 * checks what it does to the records, the undo stack, its signals and the files on disk. init()
 * points the global settings at a fresh folder and builds the three objects; a test then acts
 * through the watcher, often with a SignalLog noting the order and arguments of the emissions.
 * Tests that need loaded settings call loadInitialSettings() themselves. For a quit and a new
 * start, profileCopy holds the records, restart() rebuilds the objects on the same folder, and the
 * two states are compared record by record.
 */
#include "app/CGlobalSettings.h"
#include "app/preferenceLoader.h"
#include "fileSizeLimit.h"
#include "profileTestFiles.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileWatcher.h"
#include "profiles/defaultProfileLoader.h"
#include "profiles/profileLoader.h"
#include "profiles/settingsCopy.h"
#include "profiles/txtProfileLoader.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

class tst_watcher : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each row where a
    // slot of the same name ending in _data supplies rows. A test therefore starts with its own
    // folder, profile and stack, whatever the one before it left.
    void init();
    void cleanup();
    void startUp_data();
    void startUp();
    void startUpWithStoredMaterialTexts();
    void supportEditMergesPerField();
    void supportEditSignals_data();
    void supportEditSignals();
    void expertSettingsChangeAndUndo();
    void settings2AlwaysPushesAndUndoesPerExtruder();
    void settings2CarriesSupportAndGCode();
    void preferenceChangeAndUndo();
    void preferenceFieldsAllCompared_data();
    void preferenceFieldsAllCompared();
    void gcodeChanged_data();
    void gcodeChanged();
    void saveDeleteUndoRedoOnDisk();
    void deletingSettingsKeepsLiveEdits_data();
    void deletingSettingsKeepsLiveEdits();
    void presetsWithMaterialFiles();
    void deletingNothingChangesNothing();
    void saveKeepsNameWhenRefused();
    void loadPresetByName();
    void presetSupportDefaultsKeptInLimits();
    void importLoadsBothExtrudersFromOneCopy();
    void projectFileRoundTrip();
    void destructorWritesPreferencesAndPurges();
    void failedSaveNamesFileAndReason_data();
    void failedSaveNamesFileAndReason();
    void quitSavesReportFailures();
    void quitWritesOnlyThisCopysChanges_data();
    void quitWritesOnlyThisCopysChanges();
    void lastSettingsKeepEveryValueWithinLimits_data();
    void lastSettingsKeepEveryValueWithinLimits();
    void lastSettingsOfEveryPresetAndMaterialAreTaken();

private:
    QString profilePath(const QString& name) const;
    QStringList profileFiles() const;
    void writeSettingsFile(const QString& path, double layer0, double layer1);
    void removeMaterialFiles();
    // Quits and starts again on the same data folder.
    void restart();

    // The watcher is built on raw pointers to the profile and the stack, and its destructor writes
    // into the folder. This order of declaration destroys the watcher first and the folder last,
    // should cleanup() not have run.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CProfile> m_profile;
    std::unique_ptr<QUndoStack> m_stack;
    std::unique_ptr<CProfileWatcher> m_watcher;
};

namespace {

// The shown names are asked from the loader rather than spelled out, so a changed preset title
// does not break the comparisons. The index is the number at the end of a preset's internal name:
// "@$@$%_2" goes with getPresetName(2).
const QString kPreset0Name = defaultProfileLoader().getPresetName(0);
const QString kPreset1Name = defaultProfileLoader().getPresetName(1);
const QString kPreset2Name = defaultProfileLoader().getPresetName(2);

// Records every signal of a watcher in emission order, with its arguments
// taken while the emission runs.
struct SignalLog
{
    // Holds the name of the signal for each emission, so one comparison checks both which signals
    // came and in what order. Tests clear it between steps to look at a single undo or redo.
    QStringList order;
    QList<int> fillTypes;
    QList<QStringList> fillLists;
    QList<double> defaultSupportRods; // min, max per emission
    // The last record handed out by setSupportSettings or setDefaultSupport. Tests compare the
    // address with the profile's own record, which shows that receivers get the live record and
    // not a copy.
    supportSettings* supportTarget = nullptr;
    // Mixed on purpose: setSupportSettings adds whether its ok pointer was null, fillList its
    // index, setGCode the number of texts in both lists together, and setExtruderCount and
    // enableHeatedBed their argument. The other signals add nothing, so positions here do not
    // match those in order.
    QList<QVariant> values; // the argument of each value signal
    QString profileName;

    // The lambdas capture this, while the connections belong to w and end with it. A log must
    // therefore stay at the address where it was built for as long as w may emit to it.
    explicit SignalLog(CProfileWatcher* w)
    {
        // Runs the lambda inside the emit, while the pointers passed along, such as the list and
        // the limit records, still point at what the sender filled in.
        const auto direct = Qt::DirectConnection;
        QObject::connect(
            w, &CProfileWatcher::setSupportSettings, w,
            [this](supportSettings* s, bool* ok) {
                order << "setSupportSettings";
                supportTarget = s;
                values << QVariant(ok == nullptr);
            },
            direct);
        QObject::connect(
            w, &CProfileWatcher::fillList, w,
            [this](ListType type, QStringList* list, int ind) {
                order << "fillList";
                fillTypes << int(type);
                // Copies the strings; keeping the pointer would tie the log to a list owned by the
                // sender.
                fillLists << *list;
                values << ind;
            },
            direct);
        QObject::connect(
            w, &CProfileWatcher::setDefaultSupport, w,
            [this](supportSettings* min, supportSettings* max, supportSettings* s) {
                order << "setDefaultSupport";
                // One field stands for the whole limit records: startUp() expects the pair 1 and
                // 10 for the rod diameter.
                defaultSupportRods << min->RodDiameter << max->RodDiameter;
                supportTarget = s;
            },
            direct);
        QObject::connect(w, &CProfileWatcher::setGCode, w, [this](QStringList start, QStringList end) {
            order << "setGCode";
            values << start.size() + end.size();
        });
        QObject::connect(w, &CProfileWatcher::setExtruderCount, w, [this](int count) {
            order << "setExtruderCount";
            values << count;
        });
        QObject::connect(w, &CProfileWatcher::enableHeatedBed, w, [this](bool on) {
            order << "enableHeatedBed";
            values << on;
        });
        QObject::connect(w, &CProfileWatcher::updateGUI, w, [this] { order << "updateGUI"; });
        QObject::connect(w, &CProfileWatcher::updateScene, w, [this] { order << "updateScene"; });
        QObject::connect(w, &CProfileWatcher::setProfileName, w, [this](QString name) {
            order << "setProfileName";
            profileName = name;
        });
        QObject::connect(w, &CProfileWatcher::setDefaultExpert, w, [this] { order << "setDefaultExpert"; });
        QObject::connect(w, &CProfileWatcher::enableRetraction, w, [this] { order << "enableRetraction"; });
    }
};

// The loader hands out limits and defaults in one call. Only the defaults in s are wanted here, so
// the two limit records are filled and dropped.
void setSupportDefaults(supportSettings* s)
{
    supportSettings min, max;
    defaultProfileLoader().getSupportSettingsLimits(&min, &max, s);
}

// Every field a value of its own within its limits, as a file keeps it: a
// third into a range, 1 for an option or an extruder, flags turned over.
template <class R>
void fillWithinLimits(R* record)
{
    // forEach calls the lambda once per field with its description and a reference to it, so a
    // field added to the table is covered without a change here.
    settingsFields<R>::forEach(
        [](const FieldInfo& info, auto& field) {
            using T = std::decay_t<decltype(field)>;
            // Flags come first, since they must turn over whatever their limits say. A range of 1
            // to 10 then gives 4, and 0 to 100 gives 33.3333: going through text cuts the number
            // to six significant digits, so that it can compare equal after being written to a
            // file and read back. For an int field the conversion drops the fraction.
            if constexpr (std::is_same_v<T, bool>)
                field = !field;
            else if (info.hasLimits && info.min < info.max)
                field = T(QStringLiteral("%1").arg(info.min + (info.max - info.min) / 3).toDouble());
            else
                field = T(1);
        },
        *record);
}

// The profile's records with the support record and the G-code lists.
struct profileCopy
{
    // The index is the extruder. Support and the G-code lists exist once and serve both extruders.
    baseSettings base[2];
    advancedSettings advanced[2];
    expertSettings expert[2];
    supportSettings support;
    QStringList start, end;

    // Copies the records by value, so edits made to the profile afterwards, or its replacement by
    // restart(), leave this copy as it was.
    explicit profileCopy(CProfile* profile)
    {
        for (int e = 0; e < 2; ++e) {
            base[e] = *profile->getBaseSettings(e);
            advanced[e] = *profile->getAdvancedSettings(e);
            expert[e] = *profile->getExpertSettings(e);
        }
        support = profile->m_SupportSettings;
        start = profile->m_lStartGCode;
        end = profile->m_lEndGCode;
    }

    // The records of extruder, support included, as the loaders take them.
    profileLoaderStruct bundle(int extruder)
    {
        // Only pointers into this copy are handed over, so the bundle is good for as long as the
        // copy lives. The bundles of extruder 0 and 1 share the same support record and lists, and
        // a write through one shows in the other.
        return {&base[extruder], &advanced[extruder], &expert[extruder], &support, &start, &end, extruder};
    }

    // Sets the field named name of extruder's records to from's value.
    void takeField(const QByteArray& name, int extruder, profileCopy& from)
    {
        // Walks two records of the same type in step and assigns where the name matches. A name
        // that no record has changes nothing, and one found in several record types would be taken
        // in each of them. The support record is looked through whatever the extruder.
        auto take = [&name](const FieldInfo& info, auto& field, const auto& value) {
            if (name == info.name)
                field = value;
        };
        settingsFields<baseSettings>::forEach(take, base[extruder], from.base[extruder]);
        settingsFields<advancedSettings>::forEach(take, advanced[extruder], from.advanced[extruder]);
        settingsFields<expertSettings>::forEach(take, expert[extruder], from.expert[extruder]);
        settingsFields<supportSettings>::forEach(take, support, from.support);
    }

    // The first record of the profile that differs, empty when none does.
    QString differenceFrom(CProfile* profile) const
    {
        // Returns a label rather than a bool, so that comparing the result with an empty string
        // makes a failing test print which record differs, such as "expert 1". The search stops at
        // the first difference; later ones stay unreported.
        for (int e = 0; e < 2; ++e) {
            if (differs(base[e], *profile->getBaseSettings(e)))
                return QStringLiteral("base %1").arg(e);
            if (differs(advanced[e], *profile->getAdvancedSettings(e)))
                return QStringLiteral("advanced %1").arg(e);
            if (differs(expert[e], *profile->getExpertSettings(e)))
                return QStringLiteral("expert %1").arg(e);
        }
        if (differs(support, profile->m_SupportSettings))
            return QStringLiteral("support");
        return start == profile->m_lStartGCode && end == profile->m_lEndGCode ? QString() : QStringLiteral("G-code");
    }
};

} // namespace

QString tst_watcher::profilePath(const QString& name) const
{
    return m_dir->path() + QStringLiteral("/profile/") + name;
}

QStringList tst_watcher::profileFiles() const
{
    // QDir::Files leaves out the materials folder, and sorting by name gives a fixed order that
    // tests can compare with a literal list.
    return QDir(m_dir->path() + QStringLiteral("/profile")).entryList(QDir::Files, QDir::Name);
}

// A settings file whose extruders differ in LayerHeight.
void tst_watcher::writeSettingsFile(const QString& path, double layer0, double layer1)
{
    // A scratch profile, apart from the one under test, supplies the records. The bundles only
    // point into it, so it has to live until the file is written.
    CProfile source;
    profileLoaderStruct bundles[2];
    for (int e = 0; e < 2; ++e) {
        bundles[e] = {source.getBaseSettings(e),
                      source.getAdvancedSettings(e),
                      source.getExpertSettings(e),
                      &source.m_SupportSettings,
                      &source.m_lStartGCode,
                      &source.m_lEndGCode,
                      e,
                      0};
        // Preset 1 fills the records with valid values first. The layer heights and texts that a
        // test looks for are set after it, as the preset would overwrite them.
        defaultProfileLoader().getPresetSettings(1, &bundles[e]);
    }
    source.getBaseSettings(0)->LayerHeight = layer0;
    source.getBaseSettings(1)->LayerHeight = layer1;
    setSupportDefaults(&source.m_SupportSettings);
    // 4 is inside the limits of 1 to 10 and differs from the default of 3, so a test that finds 4
    // knows it came from this file.
    source.m_SupportSettings.RodDiameter = 4;
    source.m_lStartGCode = QStringList{"START ONE\n", "START TWO\n"};
    source.m_lEndGCode = QStringList{"END ONE\n", "END TWO\n"};
    // A failing QVERIFY in a helper marks the test as failed but returns only from the helper; the
    // calling test runs on.
    QVERIFY(profileLoader().saveSettingsFile(path, bundles[0], bundles[1]));
}

// Without material files a preset load keeps the preset's own temperatures
// as well.
void tst_watcher::removeMaterialFiles()
{
    QStringList start, end;
    profileLoader().getDefaultGCode(&start, &end); // writes "defprofile" and the material files
    QDir materials(m_dir->path() + QStringLiteral("/profile/materials"));
    // With its default filter QDir::count() includes "." and "..", so an empty folder already
    // gives 2. More than 2 proves that there were files to remove.
    QVERIFY(materials.count() > 2);
    for (const QString& file : materials.entryList(QDir::Files))
        QVERIFY(materials.remove(file));
}

void tst_watcher::restart()
{
    // The watcher goes before the profile and stack it points to are replaced, and its destructor
    // does its writing while the old profile still exists. A test that wants the last settings on
    // disk calls saveOnQuit() before this.
    m_watcher.reset();
    m_profile = std::make_unique<CProfile>();
    m_stack = std::make_unique<QUndoStack>();
    m_watcher = std::make_unique<CProfileWatcher>(m_profile.get(), m_stack.get());
    // init() is not run again, so the folder and the values in CGlobalSettings carry over, as they
    // would for a user who starts the program a second time.
    m_watcher->loadInitialSettings();
}

void tst_watcher::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The data folder is a global that the loaders read, so it is set before anything is built or
    // loaded. Otherwise a test would work on the folder of the test before it.
    CGlobalSettings::dataDir = m_dir->path();
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("profile/materials")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("machine")));
    // These globals outlive a test, and several tests change them. Setting them here gives each
    // test the same start: preset 0 and PLA in all four places.
    CGlobalSettings::lastProfileName = QStringLiteral("@$@$%_0");
    CGlobalSettings::lastProfileFileName = QStringLiteral("@$@$%_0");
    CGlobalSettings::LastMaterials = QStringList{"PLA", "PLA", "PLA", "PLA"};

    m_profile = std::make_unique<CProfile>();
    m_stack = std::make_unique<QUndoStack>();
    // Nothing is loaded yet. Tests that skip loadInitialSettings() work on the profile as its
    // constructor leaves it.
    m_watcher = std::make_unique<CProfileWatcher>(m_profile.get(), m_stack.get());
}

void tst_watcher::cleanup()
{
    // The watcher's destructor writes the preferences and removes marked files, so profile and
    // folder must still exist. The stack goes before the profile, because its commands act on the
    // profile's records. A test may have reset the watcher already; a second reset does nothing.
    m_watcher.reset();
    m_stack.reset();
    m_profile.reset();
    m_dir.reset();
}

void tst_watcher::startUp_data()
{
    // fileName selects what is loaded, while settingsName is the other remembered name. The rows
    // give the two different values to show that the number in fileName decides: 2 leads to a
    // layer height of 0.3, and 7, which no preset has, leads to the 0.1 of preset 0.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("settingsName");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<double>("layer0");
    QTest::addColumn<double>("layer1");
    QTest::addColumn<QString>("shownName");
    QTest::newRow("first start, preset 0") << "@$@$%_0"
                                           << "@$@$%_0" << false << 0.1 << 0.1 << kPreset0Name;
    QTest::newRow("preset 2") << "@$@$%_2"
                              << "@$@$%" << false << 0.3 << 0.3 << kPreset2Name;
    QTest::newRow("unknown preset falls back to preset 0") << "@$@$%_7"
                                                           << "@$@$%" << false << 0.1 << 0.1 << kPreset0Name;
    QTest::newRow("saved settings") << "mine"
                                    << "mine" << true << 0.15 << 0.25 << "mine";
}

void tst_watcher::startUp()
{
    QFETCH(QString, fileName);
    QFETCH(QString, settingsName);
    QFETCH(bool, saved);
    QFETCH(double, layer0);
    QFETCH(double, layer1);
    QFETCH(QString, shownName);
    // Settings saved under a name are kept in the profile folder as "_@b$M_" followed by that
    // name. The heights repeat those of the row, one for each extruder, so that swapped extruders
    // would show.
    if (saved)
        writeSettingsFile(profilePath(QStringLiteral("_@b$M_mine")), 0.15, 0.25);
    removeMaterialFiles();
    CGlobalSettings::lastProfileFileName = fileName;
    CGlobalSettings::lastProfileName = settingsName;
    // Position is the extruder: PETG for 0 and ABS for 1, which the checks below find again as
    // material rows 2 and 4.
    CGlobalSettings::LastMaterials = QStringList{"PETG", "ABS", "PLA", "PLA"};

    SignalLog log(m_watcher.get());
    m_watcher->loadInitialSettings();

    // Compares the complete sequence, so an additional, dropped or reordered signal fails the
    // test. The lists and limits of the support controls arrive before the name of the settings is
    // shown.
    QCOMPARE(log.order, (QStringList{"fillList", "fillList", "setDefaultSupport", "setGCode", "setExtruderCount",
                                     "enableHeatedBed", "setProfileName"}));
    QCOMPARE(log.fillTypes, (QList<int>{SupportTypeList, SectionalShapeList}));
    QCOMPARE(log.fillLists.at(0).value(0), QStringLiteral("None"));
    QCOMPARE(log.fillLists.at(1), (QStringList{"triangle", "square", "hexagon", "circle"}));
    QCOMPARE(log.defaultSupportRods, (QList<double>{1, 10}));
    QCOMPARE(log.supportTarget, &m_profile->m_SupportSettings);
    QCOMPARE(log.profileName, shownName);
    QCOMPARE(m_watcher->getDisplayName(), shownName);
    // Loading at the start is no edit, so there must be nothing to undo.
    QCOMPARE(m_stack->count(), 0);

    QCOMPARE(m_profile->getBaseSettings(0)->LayerHeight, layer0);
    QCOMPARE(m_profile->getBaseSettings(1)->LayerHeight, layer1);
    QCOMPARE(m_profile->m_lStartGCode.size(), 2);
    QCOMPARE(m_profile->m_lEndGCode.size(), 2);
    if (saved) {
        QCOMPARE(m_profile->m_SupportSettings.RodDiameter, 4.0);
        QVERIFY(m_profile->m_lStartGCode.at(0).contains(QStringLiteral("START ONE")));
    } else {
        // The last materials pick the material rows of the engine list.
        QCOMPARE(m_profile->getBaseSettings(0)->Material, 2);
        QCOMPARE(m_profile->getBaseSettings(1)->Material, 4);
    }
    // The material map and its texts come from the materials table.
    QCOMPARE(m_profile->m_mMaterials.value(QStringLiteral("PLA")).dDensity, 1240.0);
    QVERIFY(m_profile->m_PreferenceSettings.Density.contains(QStringLiteral("PLA-1240")));

    // The layer height is also read from another thread, through a value published for that
    // purpose. join() completes before seen is compared, so the plain float needs no lock.
    float seen = 0;
    std::thread reader([&] { seen = m_profile->getLayerHeight(1); });
    reader.join();
    QCOMPARE(seen, float(layer1));
}

void tst_watcher::startUpWithStoredMaterialTexts()
{
    preferenceSettings stored;
    // The text is a list of name-value pairs divided by semicolons. Wood appears only in the
    // density text and still has to become an entry of the map, while PLA takes its cost from the
    // second text.
    stored.Density = QStringLiteral("PLA-1000; Wood-700");
    stored.CostKg = QStringLiteral("PLA-20");
    stored.ExtruderCount = 2;
    stored.HeatedBed = true;
    // Must be on disk before loadInitialSettings(), which reads the stored preferences.
    preferenceLoader().saveCurrentPreference(&stored);

    SignalLog log(m_watcher.get());
    m_watcher->loadInitialSettings();
    QCOMPARE(m_profile->m_mMaterials.keys(), (QStringList{"PLA", "Wood"}));
    QCOMPARE(m_profile->m_mMaterials.value(QStringLiteral("PLA")).dCostKg, 20.0);
    // The extruder count and the heated bed are the last signals that add a value, since
    // setProfileName adds none. The last two entries are therefore 2 and true, whatever came
    // before them.
    QCOMPARE(log.values.mid(log.values.size() - 2), (QList<QVariant>{2, true}));
}

void tst_watcher::supportEditMergesPerField()
{
    setSupportDefaults(&m_profile->m_SupportSettings);
    const double before = m_profile->m_SupportSettings.BaseHeight;

    m_watcher->setBaseHeight(before); // already held: nothing
    QCOMPARE(m_stack->count(), 0);

    // Two edits of the same field in a row become one command: its text carries the last value, 3,
    // and undo goes back past 2 to the height before the first edit.
    m_watcher->setBaseHeight(2.0);
    m_watcher->setBaseHeight(3.0);
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(m_stack->text(0), QStringLiteral("Set base height (3)"));
    QCOMPARE(m_profile->m_SupportSettings.BaseHeight, 3.0);
    m_stack->undo();
    QCOMPARE(m_profile->m_SupportSettings.BaseHeight, before);
    m_stack->redo();
    QCOMPARE(m_profile->m_SupportSettings.BaseHeight, 3.0);

    // Empties the history without touching the record, so the next counts begin at 0 while the
    // height stays at 3.
    m_stack->clear();
    m_watcher->setBaseHeight(4.0);
    // An edit of another field between two height edits keeps them apart. That makes three
    // commands, and a single undo goes from 4.5 back to 4 and leaves the head diameter at 2.5.
    m_watcher->setHeadDiameter(2.5);
    m_watcher->setBaseHeight(4.5);
    QCOMPARE(m_stack->count(), 3);
    QCOMPARE(m_stack->text(1), QStringLiteral("Set head diameter (2.5)"));
    m_stack->undo();
    QCOMPARE(m_profile->m_SupportSettings.BaseHeight, 4.0);
    QCOMPARE(m_profile->m_SupportSettings.HeadDiameter, 2.5);
}

void tst_watcher::supportEditSignals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // The shape and the rod diameter announce a second updateGUI; the other fields send one.
    QTest::addColumn<int>("guiUpdates");
    QTest::newRow("sectional shape") << 0 << "Set sectional shape (2)" << 2;
    QTest::newRow("base diameter") << 1 << "Set base diameter (2.25)" << 1;
    QTest::newRow("base height") << 2 << "Set base height (2.25)" << 1;
    QTest::newRow("head diameter") << 3 << "Set head diameter (2.25)" << 1;
    QTest::newRow("head height") << 4 << "Set head height (2.25)" << 1;
    QTest::newRow("rod diameter") << 5 << "Set rod diameter (2.25)" << 2;
    QTest::newRow("distance between rods") << 6 << "Set distance between rod (2.25)" << 1;
}

void tst_watcher::supportEditSignals()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, guiUpdates);
    setSupportDefaults(&m_profile->m_SupportSettings);
    SignalLog log(m_watcher.get());
    const double value = 2.25;
    // The numbers are those of the rows in supportEditSignals_data(). The shape takes a list index
    // and so has its own value, 2, in place of 2.25; row 6 is served by the default branch.
    switch (kind) {
    case 0: m_watcher->setSectionalShape(2); break;
    case 1: m_watcher->setBaseDiameter(value); break;
    case 2: m_watcher->setBaseHeight(value); break;
    case 3: m_watcher->setHeadDiameter(value); break;
    case 4: m_watcher->setHeadHeight(value); break;
    case 5: m_watcher->setRodDiameter(value); break;
    default: m_watcher->setDistanceBetweenRod(value); break;
    }
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(m_stack->text(0), text);
    QCOMPARE(log.order.count(QStringLiteral("updateGUI")), guiUpdates);
    // Only the first two signals are fixed in order, because the number of updateGUI emissions
    // differs between fields.
    QCOMPARE(log.order.mid(0, 2), (QStringList{"updateGUI", "setSupportSettings"}));
    QCOMPARE(log.supportTarget, &m_profile->m_SupportSettings);
    QCOMPARE(log.values.value(0), QVariant(true)); // a null bOk
    QVERIFY(!log.order.contains(QStringLiteral("updateScene")));
}

void tst_watcher::expertSettingsChangeAndUndo()
{
    for (int e = 0; e < 2; ++e) {
        // The base and advanced pointers stay null, so the preset is asked for the expert record
        // alone. Both extruders get preset 0 and so begin with the same values, which the check of
        // extruder 0 against oldAngle relies on.
        profileLoaderStruct s{nullptr, nullptr, m_profile->getExpertSettings(e)};
        defaultProfileLoader().getPresetSettings(0, &s);
    }
    expertSettings left, right;
    copyExpertSettings(&left, m_profile->getExpertSettings(0));
    copyExpertSettings(&right, m_profile->getExpertSettings(1));
    SignalLog log(m_watcher.get());

    // Records equal to the current ones, and an empty list, must leave the stack and the scene
    // alone; an undo step without effect would only confuse the user.
    m_watcher->setExpertSettings({&left, &right});
    m_watcher->setExpertSettings({});
    QCOMPARE(m_stack->count(), 0);
    QVERIFY(log.order.isEmpty());

    const double oldAngle = right.SupportAngle;
    right.SupportAngle = 33;
    // The list holds one record more than there are extruders. It must be tolerated, and the
    // change still makes exactly one command.
    m_watcher->setExpertSettings({&left, &right, &right});
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(m_stack->text(0), QStringLiteral("Change expert settings"));
    QCOMPARE(log.order, QStringList{"updateScene"});
    QCOMPARE(m_profile->getExpertSettings(1)->SupportAngle, 33.0);
    QCOMPARE(m_profile->getExpertSettings(0)->SupportAngle, oldAngle);

    // Undo and redo each announce the change, so the plate is sliced again.
    log.order.clear();
    m_stack->undo();
    QCOMPARE(m_profile->getExpertSettings(1)->SupportAngle, oldAngle);
    m_stack->redo();
    QCOMPARE(m_profile->getExpertSettings(1)->SupportAngle, 33.0);
    QCOMPARE(log.order, (QStringList{"updateScene", "updateScene"}));
}

void tst_watcher::settings2AlwaysPushesAndUndoesPerExtruder()
{
    for (int e = 0; e < 2; ++e) {
        profileLoaderStruct s{m_profile->getBaseSettings(e), m_profile->getAdvancedSettings(e),
                              m_profile->getExpertSettings(e)};
        // Preset e goes to extruder e, which gives them different layer heights, 0.1 and 0.2. An
        // undo that mixed up the extruders would be seen.
        defaultProfileLoader().getPresetSettings(e, &s);
    }
    baseSettings base[2];
    advancedSettings advanced[2];
    expertSettings expert[2];
    profileLoaderStruct bundles[2];
    QVector<profileLoaderStruct*> both;
    for (int e = 0; e < 2; ++e) {
        copyBaseSettings(&base[e], m_profile->getBaseSettings(e));
        copyAdvancedSettings(&advanced[e], m_profile->getAdvancedSettings(e));
        copyExpertSettings(&expert[e], m_profile->getExpertSettings(e));
        // The pointers after the expert record stay null, so these commands carry neither support
        // nor G-code.
        bundles[e] = {&base[e], &advanced[e], &expert[e]};
        both << &bundles[e];
    }
    SignalLog log(m_watcher.get());

    // Unlike setExpertSettings(), this call pushes a command even when nothing differs.
    m_watcher->setSettings2(both); // nothing changed, still one step
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(m_stack->text(0), QStringLiteral("Change settings"));
    QCOMPARE(log.order, QStringList{"updateScene"});

    // One change or more in each kind of record, spread over both extruders, so a single undo has
    // to bring back all three kinds.
    base[0].LayerHeight = 0.15;
    base[1].LayerHeight = 0.35;
    advanced[1].NozzleSize = 0.6;
    expert[0].LineCount = 7;
    m_watcher->setSettings2(both);
    QCOMPARE(m_profile->getBaseSettings(1)->LayerHeight, 0.35);
    QCOMPARE(m_profile->getExpertSettings(0)->LineCount, 7);
    m_stack->undo();
    QCOMPARE(m_profile->getBaseSettings(0)->LayerHeight, 0.1);
    QCOMPARE(m_profile->getBaseSettings(1)->LayerHeight, 0.2);
    QCOMPARE(m_profile->getAdvancedSettings(1)->NozzleSize, 0.4);
    QCOMPARE(m_profile->getExpertSettings(0)->LineCount, 1);
    // The height for other threads is a separate published value. Undo has to renew it along with
    // the record, or the reader would still see 0.35.
    float seen = 0;
    std::thread reader([&] { seen = m_profile->getLayerHeight(1); });
    reader.join();
    QCOMPARE(seen, 0.2f); // undo published the restored height

    // One bundle: extruder 1 is left alone by the command.
    m_stack->clear();
    base[0].LayerHeight = 0.05;
    // Extruder 1 is set to 0.3 before the command and to 0.31 after it, both times around the
    // watcher. Had the command stored extruder 1 as well, undo would bring back 0.3; finding 0.31
    // after undo and redo shows that it holds extruder 0 only.
    m_profile->getBaseSettings(1)->LayerHeight = 0.3;
    m_watcher->setSettings2({&bundles[0]});
    m_profile->getBaseSettings(1)->LayerHeight = 0.31;
    m_stack->undo();
    QCOMPARE(m_profile->getBaseSettings(0)->LayerHeight, 0.1);
    QCOMPARE(m_profile->getBaseSettings(1)->LayerHeight, 0.31);
    m_stack->redo();
    QCOMPARE(m_profile->getBaseSettings(0)->LayerHeight, 0.05);
    QCOMPARE(m_profile->getBaseSettings(1)->LayerHeight, 0.31);
}

// Bundle 0's support record and G-code lists join the one command only
// when they differ; undo and redo swap them and announce them.
void tst_watcher::settings2CarriesSupportAndGCode()
{
    setSupportDefaults(&m_profile->m_SupportSettings);
    m_profile->m_lStartGCode = QStringList{"START A\n", "START B\n"};
    m_profile->m_lEndGCode = QStringList{"END A\n", "END B\n"};
    baseSettings base;
    advancedSettings advanced;
    expertSettings expert;
    supportSettings support;
    copyBaseSettings(&base, m_profile->getBaseSettings(0));
    copyAdvancedSettings(&advanced, m_profile->getAdvancedSettings(0));
    copyExpertSettings(&expert, m_profile->getExpertSettings(0));
    // The bundle points to copies. Pointing it at the live records would make new and old the same
    // object, and no difference could be found.
    copySupportSettings(&support, &m_profile->m_SupportSettings);
    QStringList start = m_profile->m_lStartGCode;
    QStringList end = m_profile->m_lEndGCode;
    profileLoaderStruct bundle{&base, &advanced, &expert, &support, &start, &end, 0, 0};

    SignalLog log(m_watcher.get());
    m_watcher->setSettings2({&bundle}); // equal: the records only
    QCOMPARE(log.order, QStringList{"updateScene"});
    QCOMPARE(m_stack->count(), 1);

    const double oldRod = support.RodDiameter;
    support.RodDiameter = oldRod + 1;
    // One text of each list is changed, at different positions, so both lists have to be compared
    // and exchanged in full.
    start[0] = QStringLiteral("NEW START\n");
    end[1] = QStringLiteral("NEW END\n");
    base.LayerHeight = 0.3;
    log.order.clear();
    QList<QStringList> gcodes;
    // SignalLog keeps only the number of G-code texts, so this second connection records the lists
    // themselves, the start list and then the end list for each emission. Taking entries from the
    // front leaves the list empty again before the undo.
    connect(m_watcher.get(), &CProfileWatcher::setGCode, this, [&](QStringList s, QStringList e) { gcodes << s << e; });
    m_watcher->setSettings2({&bundle});
    QCOMPARE(m_stack->count(), 2);
    QCOMPARE(log.order, (QStringList{"updateGUI", "setSupportSettings", "setGCode", "updateScene"}));
    QCOMPARE(log.supportTarget, &m_profile->m_SupportSettings);
    QCOMPARE(m_profile->m_SupportSettings.RodDiameter, oldRod + 1);
    QCOMPARE(m_profile->m_lStartGCode, start);
    QCOMPARE(m_profile->m_lEndGCode, end);
    QCOMPARE(m_profile->getBaseSettings(0)->LayerHeight, 0.3);
    QCOMPARE(gcodes.takeFirst(), start);
    QCOMPARE(gcodes.takeFirst(), end);

    log.order.clear();
    m_stack->undo();
    // Undo announces itself with the same signals as the change, so the support controls and the
    // G-code editor follow it.
    QCOMPARE(log.order, (QStringList{"updateGUI", "setSupportSettings", "setGCode", "updateScene"}));
    QCOMPARE(m_profile->m_SupportSettings.RodDiameter, oldRod);
    QCOMPARE(m_profile->m_lStartGCode, (QStringList{"START A\n", "START B\n"}));
    QCOMPARE(m_profile->m_lEndGCode, (QStringList{"END A\n", "END B\n"}));
    QCOMPARE(gcodes.takeFirst(), m_profile->m_lStartGCode);
    QCOMPARE(gcodes.takeFirst(), m_profile->m_lEndGCode);
    // The height before the edit is whatever the new profile held, as no preset was loaded. The
    // test therefore only asks that 0.3 is gone.
    QVERIFY(m_profile->getBaseSettings(0)->LayerHeight != 0.3);

    m_stack->redo();
    QCOMPARE(m_profile->m_SupportSettings.RodDiameter, oldRod + 1);
    QCOMPARE(m_profile->m_lStartGCode, start);
    QCOMPARE(m_profile->m_lEndGCode, end);
    QCOMPARE(m_profile->getBaseSettings(0)->LayerHeight, 0.3);
}

void tst_watcher::preferenceChangeAndUndo()
{
    // Fills the material map but not the density text of the preferences. That is why the text is
    // expected to be empty after the undo further down, although PLA is in the map.
    m_profile->parseMaterialText(QStringLiteral("PLA-1240"), QString(), QString());
    preferenceSettings prefs;
    copyPreferenceSettings(&prefs, &m_profile->m_PreferenceSettings);
    QMap<QString, materialProperties> materials;
    copyMaterialMap(&materials, &m_profile->m_mMaterials);
    SignalLog log(m_watcher.get());

    // The result tells whether anything differed. Equal preferences and materials give false, with
    // no signal and no command.
    QVERIFY(!m_watcher->setPreferenceSettings(&prefs, &materials));
    QVERIFY(log.order.isEmpty());
    QCOMPARE(m_stack->count(), 0);

    prefs.MachineWidth = 300;
    QVERIFY(m_watcher->setPreferenceSettings(&prefs, &materials));
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(m_stack->text(0), QStringLiteral("Change preference settings"));
    QCOMPARE(log.order,
             (QStringList{"updateGUI", "setExtruderCount", "enableHeatedBed", "updateScene", "updateScene"}));
    QCOMPARE(m_profile->m_PreferenceSettings.MachineWidth, 300);

    log.order.clear();
    log.values.clear();
    prefs.ExtruderCount = 2;
    prefs.Density = QStringLiteral("PLA-1300; PC-1200");
    // The values after the name follow the order of the struct's members; the last one is the
    // density, in line with the text "PC-1200" above.
    materials.insert(QStringLiteral("PC"), {QStringLiteral("PC"), 0, 0, 1200});
    QVERIFY(m_watcher->setPreferenceSettings(&prefs, &materials));
    // The new count is announced during the comparison and again by the redo.
    QCOMPARE(log.order, (QStringList{"setExtruderCount", "updateGUI", "setExtruderCount", "enableHeatedBed",
                                     "updateScene", "updateScene"}));
    // The two entries of 2 are the count announced twice, and false is the heated bed.
    QCOMPARE(log.values, (QList<QVariant>{2, 2, false}));
    QCOMPARE(m_profile->m_mMaterials.keys(), (QStringList{"PC", "PLA"}));

    log.order.clear();
    log.values.clear();
    // Takes back only the second command. Count, text and material map return together, while the
    // width of 300 belongs to the first command and stays until the next undo.
    m_stack->undo();
    QCOMPARE(m_profile->m_PreferenceSettings.ExtruderCount, 1);
    QCOMPARE(m_profile->m_PreferenceSettings.MachineWidth, 300);
    QCOMPARE(m_profile->m_PreferenceSettings.Density, QString());
    QCOMPARE(m_profile->m_mMaterials.keys(), QStringList{"PLA"});
    QCOMPARE(log.order, (QStringList{"updateGUI", "setExtruderCount", "enableHeatedBed", "updateScene"}));
    QCOMPARE(log.values, (QList<QVariant>{1, false}));
    m_stack->undo();
    QCOMPARE(m_profile->m_PreferenceSettings.MachineWidth, preferenceSettings().MachineWidth);
}

namespace {

using Edit = std::function<void(preferenceSettings&)>;

// One entry for each way a preference can differ, keyed by the name that the test row gets. Each
// edit changes a single field, so a comparison that overlooks this field fails in its own row; a
// field added to the preferences needs an entry here to be covered. Arrays are represented by one
// element away from the easy case, such as ModelColor[4]. The NaN entry checks that a value which
// equals nothing, not even itself, counts as a change.
const QMap<QString, Edit>& preferenceEdits()
{
    static const QMap<QString, Edit> edits{
        {"E_Step", [](preferenceSettings& p) { p.E_Step += 1; }},
        {"MachineWidth", [](preferenceSettings& p) { p.MachineWidth += 1; }},
        {"MachineDepth", [](preferenceSettings& p) { p.MachineDepth += 1; }},
        {"MachineHeight", [](preferenceSettings& p) { p.MachineHeight += 1; }},
        {"ExtruderCount", [](preferenceSettings& p) { p.ExtruderCount += 1; }},
        {"HeatedBed", [](preferenceSettings& p) { p.HeatedBed = !p.HeatedBed; }},
        {"HeadSizeXmin", [](preferenceSettings& p) { p.HeadSizeXmin += 1; }},
        {"HeadSizeYmin", [](preferenceSettings& p) { p.HeadSizeYmin += 1; }},
        {"HeadSizeXmax", [](preferenceSettings& p) { p.HeadSizeXmax += 1; }},
        {"HeadSizeYmax", [](preferenceSettings& p) { p.HeadSizeYmax += 1; }},
        {"GantryHeight", [](preferenceSettings& p) { p.GantryHeight += 1; }},
        {"GantryHeight NaN", [](preferenceSettings& p) { p.GantryHeight = std::numeric_limits<float>::quiet_NaN(); }},
        {"Density", [](preferenceSettings& p) { p.Density += "x"; }},
        {"CostKg", [](preferenceSettings& p) { p.CostKg += "x"; }},
        {"CostM", [](preferenceSettings& p) { p.CostM += "x"; }},
        {"MousePan", [](preferenceSettings& p) { p.MousePan += 1; }},
        {"MouseRotate", [](preferenceSettings& p) { p.MouseRotate += 1; }},
        {"MouseZoom", [](preferenceSettings& p) { p.MouseZoom += 1; }},
        {"MouseObjDrag", [](preferenceSettings& p) { p.MouseObjDrag += 1; }},
        {"MouseObjRot", [](preferenceSettings& p) { p.MouseObjRot += 1; }},
        {"MouseObjScale", [](preferenceSettings& p) { p.MouseObjScale += 1; }},
        {"MouseObjMultipleSelection", [](preferenceSettings& p) { p.MouseObjMultipleSelection += 1; }},
        {"MouseObjMerge", [](preferenceSettings& p) { p.MouseObjMerge += 1; }},
        {"ExtruderOffset_X[2]", [](preferenceSettings& p) { p.ExtruderOffset_X[2] += 1; }},
        {"ExtruderOffset_Y[0]", [](preferenceSettings& p) { p.ExtruderOffset_Y[0] += 1; }},
        {"GcodeFlavorType", [](preferenceSettings& p) { p.GcodeFlavorType += 1; }},
        {"ModelColor[4]", [](preferenceSettings& p) { p.ModelColor[4] = QColor(1, 2, 3); }},
        {"SerilPort", [](preferenceSettings& p) { p.SerilPort += "x"; }},
        {"Baudrate", [](preferenceSettings& p) { p.Baudrate += "x"; }},
        {"Language", [](preferenceSettings& p) { p.Language += "x"; }},
        {"UsingStyle", [](preferenceSettings& p) { p.UsingStyle = !p.UsingStyle; }},
        {"UsingDotDecimalMark", [](preferenceSettings& p) { p.UsingDotDecimalMark = !p.UsingDotDecimalMark; }},
        {"DistanceBetweenPartsX", [](preferenceSettings& p) { p.DistanceBetweenPartsX += 1; }},
        {"DistanceBetweenPartsY", [](preferenceSettings& p) { p.DistanceBetweenPartsY += 1; }},
        {"DrawRectangleForAllParts",
         [](preferenceSettings& p) { p.DrawRectangleForAllParts = !p.DrawRectangleForAllParts; }},
        {"DebugMode", [](preferenceSettings& p) { p.DebugMode = !p.DebugMode; }},
        {"LayerViewAnimation", [](preferenceSettings& p) { p.LayerViewAnimation = !p.LayerViewAnimation; }},
    };
    return edits;
}

} // namespace

void tst_watcher::preferenceFieldsAllCompared_data()
{
    QTest::addColumn<QString>("field");
    // The rows are made from the map's keys, so the row list and the edits cannot drift apart. The
    // functions stay in the map and only the name travels through the data table.
    for (const QString& field : preferenceEdits().keys())
        QTest::newRow(qPrintable(field)) << field;
}

void tst_watcher::preferenceFieldsAllCompared()
{
    QFETCH(QString, field);
    preferenceSettings prefs;
    copyPreferenceSettings(&prefs, &m_profile->m_PreferenceSettings);
    // Looking up an unknown key would give an empty function, and calling that throws. The rows
    // come from the same map, so the key is there.
    preferenceEdits().value(field)(prefs);
    QMap<QString, materialProperties> materials;
    QVERIFY(m_watcher->setPreferenceSettings(&prefs, &materials));
    QCOMPARE(m_stack->count(), 1);
}

void tst_watcher::gcodeChanged_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("end");
    // Type 0 addresses the start list and type 1 the end list. Another type, or an index beyond
    // the two texts or below zero, must leave both lists as they were.
    QTest::newRow("start 1") << 0 << 1 << QStringList{"s0", "new"} << QStringList{"e0", "e1"};
    QTest::newRow("end 0") << 1 << 0 << QStringList{"s0", "s1"} << QStringList{"new", "e1"};
    QTest::newRow("type 2") << 2 << 0 << QStringList{"s0", "s1"} << QStringList{"e0", "e1"};
    QTest::newRow("index 5") << 0 << 5 << QStringList{"s0", "s1"} << QStringList{"e0", "e1"};
    QTest::newRow("index -1") << 1 << -1 << QStringList{"s0", "s1"} << QStringList{"e0", "e1"};
}

void tst_watcher::gcodeChanged()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QStringList, start);
    QFETCH(QStringList, end);
    m_profile->m_lStartGCode = QStringList{"s0", "s1"};
    m_profile->m_lEndGCode = QStringList{"e0", "e1"};
    SignalLog log(m_watcher.get());
    m_watcher->gcodeChanged(type, index, QStringLiteral("new"));
    QCOMPARE(m_profile->m_lStartGCode, start);
    QCOMPARE(m_profile->m_lEndGCode, end);
    // The expected lists contain the new text only in rows with a valid target, so this tells from
    // the row itself whether a scene update is due.
    const bool changed = start.contains("new") || end.contains("new");
    QCOMPARE(log.order, changed ? QStringList{"updateScene"} : QStringList{});
    // G-code edits made this way do not become undo steps.
    QCOMPARE(m_stack->count(), 0);
}

void tst_watcher::saveDeleteUndoRedoOnDisk()
{
    m_watcher->loadInitialSettings();
    SignalLog log(m_watcher.get());
    m_watcher->saveSettings(QStringLiteral("alpha"));
    // Saving also makes the name current, so beta is in use when alpha is deleted below.
    m_watcher->saveSettings(QStringLiteral("beta"));
    QCOMPARE(log.order, (QStringList{"setProfileName", "setProfileName"}));
    QCOMPARE(log.profileName, QStringLiteral("beta"));
    QVERIFY(QFile::exists(profilePath(QStringLiteral("_@b$M_alpha"))));
    QCOMPARE(m_stack->count(), 0);

    m_profile->getBaseSettings(0)->LayerHeight = 0.27;
    log.order.clear();
    m_watcher->deletePredefinedSettings({QStringLiteral("alpha")});
    // Deletion only renames: "_del_" is put in front of the file name, which lets undo bring the
    // file back. The listing is sorted, and "@" sorts before "d", so beta comes first while alpha
    // is marked.
    const QStringList marked{"_@b$M_beta", "_del__@b$M_alpha"};
    const QStringList restored{"_@b$M_alpha", "_@b$M_beta"};
    // A marked file still contains "_@b$M_", so the filter finds both states and leaves out files
    // such as "defprofile".
    auto settingsFiles = [this] { return profileFiles().filter(QStringLiteral("_@b$M_")); };
    QCOMPARE(settingsFiles(), marked);
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(m_stack->text(0), QStringLiteral("Delete predefined settings (alpha)"));
    // The current settings are still listed: the profile stays as it is.
    QCOMPARE(m_profile->getBaseSettings(0)->LayerHeight, 0.27);
    QVERIFY(log.order.isEmpty());

    m_stack->undo();
    QCOMPARE(settingsFiles(), restored);
    QCOMPARE(log.order, (QStringList{"updateGUI", "setSupportSettings"}));
    m_stack->redo();
    QCOMPARE(settingsFiles(), marked);
    m_stack->undo();
    QCOMPARE(settingsFiles(), restored);
}

void tst_watcher::deletingSettingsKeepsLiveEdits_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("fallsBack");
    QTest::addColumn<QString>("shownName");
    QTest::newRow("preset current") << "@$@$%_1" << false << kPreset1Name;
    // Only this row deletes the settings that are in use, and only then may the live profile be
    // replaced, by preset 0.
    QTest::newRow("saved settings current and deleted") << "alpha" << true << kPreset0Name;
    QTest::newRow("saved settings current and kept") << "beta" << false << "beta";
}

void tst_watcher::deletingSettingsKeepsLiveEdits()
{
    QFETCH(QString, current);
    QFETCH(bool, fallsBack);
    QFETCH(QString, shownName);
    m_watcher->loadInitialSettings();
    m_watcher->saveSettings(QStringLiteral("alpha"));
    m_watcher->saveSettings(QStringLiteral("beta"));
    // The two saves left beta current. A preset has to be loaded to be the one in use, while for a
    // saved name setting the name is enough, as both files hold the same values.
    if (current.contains(CProfileWatcher::PresetMarker))
        m_watcher->LoadPredefinedSettings(current);
    m_watcher->setSettingsName(current);
    // Unsaved edits of the live profile.
    m_profile->getBaseSettings(1)->LayerHeight = 0.27;
    m_profile->m_SupportSettings.RodDiameter = 7;
    m_profile->m_lStartGCode.clear();
    // The fallback has to replace this remembered name as well, or the next start would look for
    // settings that were deleted.
    CGlobalSettings::lastProfileName = current;

    SignalLog log(m_watcher.get());
    m_watcher->deletePredefinedSettings({QStringLiteral("alpha")});
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(m_watcher->getDisplayName(), shownName);
    if (fallsBack) {
        QCOMPARE(log.order, (QStringList{"setSupportSettings", "setGCode", "updateScene"}));
        // 0.1 is the height of preset 0 and 3 the default rod diameter, so the edits to 0.27 and 7
        // are gone. In the other rows these edits have to survive.
        QCOMPARE(m_profile->getBaseSettings(1)->LayerHeight, 0.1);
        QCOMPARE(m_profile->m_SupportSettings.RodDiameter, 3.0);
        QCOMPARE(m_profile->m_lStartGCode.size(), 2);
        QCOMPARE(CGlobalSettings::lastProfileName, QStringLiteral("@$@$%_0"));
    } else {
        QVERIFY(log.order.isEmpty());
        QCOMPARE(m_profile->getBaseSettings(1)->LayerHeight, 0.27);
        QCOMPARE(m_profile->m_SupportSettings.RodDiameter, 7.0);
        QVERIFY(m_profile->m_lStartGCode.isEmpty());
        QCOMPARE(CGlobalSettings::lastProfileName, current);
    }
}

void tst_watcher::deletingNothingChangesNothing()
{
    m_watcher->loadInitialSettings();
    // An unsaved edit that reloading the profile would wipe out, so finding it again proves that
    // no load took place.
    m_profile->getBaseSettings(0)->LayerHeight = 0.27;
    SignalLog log(m_watcher.get());
    m_watcher->deletePredefinedSettings({});
    QCOMPARE(m_profile->getBaseSettings(0)->LayerHeight, 0.27);
    QVERIFY(log.order.isEmpty());
    QCOMPARE(m_stack->count(), 0);
}

void tst_watcher::saveKeepsNameWhenRefused()
{
    m_watcher->setSettingsName(QStringLiteral("kept"));
    SignalLog log(m_watcher.get());
    // A slash would lead into another folder and a tab is a control character; both names are
    // turned down before a file appears.
    m_watcher->saveSettings(QStringLiteral("a/b"));
    m_watcher->saveSettings(QStringLiteral("tab\there"));
    QCOMPARE(m_watcher->getDisplayName(), QStringLiteral("kept"));
    // The log does not listen to settingsNotSaved, which reports the refusal, so it stays empty.
    // failedSaveNamesFileAndReason() looks at that signal.
    QVERIFY(log.order.isEmpty());
    QVERIFY(profileFiles().filter(QStringLiteral("_@b$M_")).isEmpty());
}

void tst_watcher::loadPresetByName()
{
    m_watcher->loadInitialSettings();
    // Has to follow loadInitialSettings(), and the helper writes the files once more before it
    // removes them. What is loaded next then comes from the preset alone.
    removeMaterialFiles();
    // Away from the default, so that 3 after the load shows that a preset also resets the support
    // record.
    m_profile->m_SupportSettings.RodDiameter = 7;
    SignalLog log(m_watcher.get());
    m_watcher->LoadPredefinedSettings(QStringLiteral("@$@$%_2"));
    QCOMPARE(log.order, (QStringList{"setSupportSettings", "setGCode", "updateScene", "setProfileName"}));
    QCOMPARE(log.profileName, kPreset2Name);
    QCOMPARE(m_watcher->getDisplayName(), kPreset2Name);
    QCOMPARE(m_profile->getBaseSettings(0)->LayerHeight, 0.3);
    QCOMPARE(m_profile->getBaseSettings(1)->LayerHeight, 0.3);
    QCOMPARE(m_profile->m_SupportSettings.RodDiameter, 3.0);
    QCOMPARE(m_stack->count(), 0);
}

// The material files the first start writes act only on the temperatures.
void tst_watcher::presetsWithMaterialFiles()
{
    QStringList start, end;
    profileLoader().getDefaultGCode(&start, &end); // writes "defprofile" and the material files
    QVERIFY(QFile::exists(profilePath(QStringLiteral("materials/ABS"))));
    CGlobalSettings::lastProfileFileName = QStringLiteral("@$@$%_2");
    // Extruder 0 gets PLA and extruder 1 ABS, which shows below as 215 and 240 degrees. Layer
    // height and brim lines must still be those of preset 2 for both.
    CGlobalSettings::LastMaterials = QStringList{"PLA", "ABS", "PLA", "PLA"};
    m_watcher->loadInitialSettings();
    for (int e = 0; e < 2; ++e) {
        QCOMPARE(m_profile->getBaseSettings(e)->LayerHeight, 0.3);
        QCOMPARE(m_profile->getExpertSettings(e)->BrimLineAmount, 30);
    }
    QCOMPARE(m_profile->getBaseSettings(0)->PrintingTemperature, 215.0);
    QCOMPARE(m_profile->getBaseSettings(1)->PrintingTemperature, 240.0);
    QCOMPARE(m_watcher->getDisplayName(), kPreset2Name);

    // Loading another preset changes the heights to 0.2 but applies the materials again, so the
    // bed of extruder 1 ends at the 110 degrees of ABS.
    m_watcher->LoadPredefinedSettings(QStringLiteral("@$@$%_1"));
    for (int e = 0; e < 2; ++e) {
        QCOMPARE(m_profile->getBaseSettings(e)->LayerHeight, 0.2);
        QCOMPARE(m_profile->getAdvancedSettings(e)->InsetxSpeed, 40.0);
    }
    QCOMPARE(m_profile->getBaseSettings(1)->PrintBedTemperature, 110.0);
    QCOMPARE(m_watcher->getDisplayName(), kPreset1Name);
}

void tst_watcher::presetSupportDefaultsKeptInLimits()
{
    m_watcher->loadInitialSettings();
    // loadInitialSettings() has written this file, and presets are read from it, so editing it
    // changes what the next load finds.
    QFile file(profilePath(QStringLiteral("defprofile")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const int section = text.indexOf(QStringLiteral("SUPPORT_SETTINGS_DEF_0"));
    QVERIFY(section > 0);
    // Only the text from the support section on is edited, so an equal line in an earlier section
    // stays as it is.
    QString tail = text.mid(section);
    tail.replace(QStringLiteral("$RodDiameter: 3\n"), QStringLiteral("$RodDiameter: 0\n"));
    tail.replace(QStringLiteral("$HeadHeight: 5\n"), QStringLiteral("$HeadHeight: 50\n"));
    tail.replace(QStringLiteral("$DistanceBetweenRod: 5\n"), QStringLiteral("$DistanceBetweenRod: nan\n"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((text.left(section) + tail).toUtf8());
    file.close();

    m_watcher->LoadPredefinedSettings(QStringLiteral("@$@$%_0"));
    // The values are brought into their limits one by one: 0 rises to 1, 50 drops to 10 and nan
    // ends as 1. The untouched base height of 5 shows that one bad value does not reset the whole
    // section.
    QCOMPARE(m_profile->m_SupportSettings.RodDiameter, 1.0);
    QCOMPARE(m_profile->m_SupportSettings.HeadHeight, 10.0);
    QCOMPARE(m_profile->m_SupportSettings.DistanceBetweenRod, 1.0);
    QCOMPARE(m_profile->m_SupportSettings.BaseHeight, 5.0);
}

void tst_watcher::importLoadsBothExtrudersFromOneCopy()
{
    m_watcher->loadInitialSettings();
    // A folder beside the data folder, so the name passed on is a full path and is taken as an
    // import, not as the name of a preset or saved settings.
    QTemporaryDir outside;
    const QString path = outside.path() + QStringLiteral("/job");
    writeSettingsFile(path, 0.15, 0.25);

    SignalLog log(m_watcher.get());
    m_watcher->LoadPredefinedSettings(path);
    QCOMPARE(log.order, (QStringList{"setSupportSettings", "setGCode", "updateScene", "setProfileName"}));
    QCOMPARE(log.profileName, QStringLiteral("job"));
    QCOMPARE(m_profile->getBaseSettings(0)->LayerHeight, 0.15);
    QCOMPARE(m_profile->getBaseSettings(1)->LayerHeight, 0.25);
    QCOMPARE(m_profile->m_SupportSettings.RodDiameter, 4.0);
    QVERIFY(m_profile->m_lEndGCode.value(1).contains(QStringLiteral("END TWO")));
    // One copy, marked once: no saved entry is left behind.
    QCOMPARE(profileFiles().filter(QStringLiteral("_@b$M_")), QStringList{"_del__@b$M_job"});
    QStringList listed;
    profileLoader().getPredefinedSettingsList(&listed);
    QCOMPARE(listed, QStringList{"default"});

    m_watcher->LoadPredefinedSettings(path);
    // The marked copy of the first import still occupies the name job, so the second one gets a
    // number.
    QCOMPARE(log.profileName, QStringLiteral("job(1)"));
    listed.clear();
    profileLoader().getPredefinedSettingsList(&listed);
    QCOMPARE(listed, QStringList{"default"});
    QCOMPARE(m_stack->count(), 0);
}

void tst_watcher::projectFileRoundTrip()
{
    m_watcher->loadInitialSettings();
    m_profile->getBaseSettings(1)->LayerHeight = 0.22;
    QTemporaryDir outside;
    const QString path = outside.path() + QStringLiteral("/project");
    SignalLog log(m_watcher.get());
    QVERIFY(m_watcher->saveSettingsToProject(path));
    // Announces the debug message that the failing save below prints. It must come before the
    // call, and the test fails if the message does not appear.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error writing settings file ")));
    QVERIFY(!m_watcher->saveSettingsToProject(outside.path() + QStringLiteral("/missing/project")));
    QVERIFY(log.order.isEmpty());
    // Writing into a project neither renames the current settings nor sends a signal, whether it
    // succeeds or not.
    QCOMPARE(m_watcher->getDisplayName(), kPreset0Name);

    // Replaces the stored value first, so 0.22 after loading can only have come from the project
    // file.
    m_profile->getBaseSettings(1)->LayerHeight = 0.1;
    m_watcher->LoadPredefinedSettings(path);
    QCOMPARE(m_profile->getBaseSettings(1)->LayerHeight, 0.22);
}

void tst_watcher::destructorWritesPreferencesAndPurges()
{
    QFile keep(profilePath(QStringLiteral("_@b$M_keep")));
    QFile marked(profilePath(QStringLiteral("_del__@b$M_gone")));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    QVERIFY(marked.open(QIODevice::WriteOnly));
    keep.close();
    marked.close();

    // Set directly in the record, without an undo command: the destructor writes what the profile
    // holds at that moment.
    m_profile->m_PreferenceSettings.MachineWidth = 321;
    m_profile->m_PreferenceSettings.Density = QStringLiteral("PLA-999");
    // Runs the destructor in the middle of the test. The profile and the folder are still there
    // for it, and cleanup() copes with the empty pointer.
    m_watcher.reset();

    preferenceSettings written;
    preferenceLoader().loadCurrentPreference(&written);
    QCOMPARE(written.MachineWidth, 321);
    QCOMPARE(written.Density, QStringLiteral("PLA-999"));
    // Only the file with the deletion mark is purged; the ordinary saved settings next to it
    // remain.
    QVERIFY(!marked.exists());
    QVERIFY(keep.exists());
}

void tst_watcher::failedSaveNamesFileAndReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("reason");
    // The two rows fail at different points: the first because the name itself is refused, the
    // second while writing. A write past the process's file size limit fails with EFBIG, which
    // takes the place of a full disk here.
    QTest::newRow("name with a slash") << QStringLiteral("a/b") << false << QStringLiteral("cannot contain");
    QTest::newRow("disk full") << QStringLiteral("full") << true << QString::fromLocal8Bit(std::strerror(EFBIG));
}

// "Save current settings" that cannot write tells the name, the file and
// why; the name in use and the old file stay.
void tst_watcher::failedSaveNamesFileAndReason()
{
    QFETCH(QString, name);
    QFETCH(bool, diskFull);
    QFETCH(QString, reason);
    // Needed before the spy is created, since QSignalSpy can store an argument only if its type is
    // known to the meta-object system.
    qRegisterMetaType<WriteFailure>();
    m_watcher->setSettingsName(QStringLiteral("kept"));
    const QString file = profilePath(QStringLiteral("_@b$M_") + name);
    // Puts an older file in the way. It is closed at the end of the block, before the limit
    // applies, so its three bytes are on disk when the save begins.
    if (diskFull) {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QSignalSpy failed(m_watcher.get(), &CProfileWatcher::settingsNotSaved);
    {
        // The block keeps the limit to this one save; the file checks and the test's own output
        // come after it.
        FileSizeLimit limit(diskFull ? 64 : RLIM_INFINITY);
        m_watcher->saveSettings(name);
    }
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), name);
    const WriteFailure failure = failed.at(0).at(1).value<WriteFailure>();
    QVERIFY2(failure.reason.contains(reason), qPrintable(failure.reason));
    QCOMPARE(m_watcher->getDisplayName(), QStringLiteral("kept"));
    if (diskFull) {
        QCOMPARE(failure.file, file);
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The failed write must not have emptied or shortened the file, so the new content cannot
        // simply be written over the old.
        QCOMPARE(old.readAll(), QByteArray("old"));
    }
}

void tst_watcher::quitSavesReportFailures()
{
    m_profile->m_PreferenceSettings.MachineWidth = 321;
    QList<WriteFailure> failures;
    {
        FileSizeLimit limit(64);
        // Both writes are attempted even though the first one fails, and each failure is reported:
        // the preferences first, then the last settings.
        failures = m_watcher->saveOnQuit();
    }
    QCOMPARE(failures.size(), 2);
    QCOMPARE(failures.at(0).file, CGlobalSettings::dataDir + QStringLiteral("/machine/curPreference"));
    QCOMPARE(failures.at(1).file, txtProfileLoader::lastSettingsPath());
    for (const WriteFailure& failure : failures)
        QCOMPARE(failure.reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
}

void tst_watcher::quitWritesOnlyThisCopysChanges_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("writtenWidth");
    // A width of 0 stands for no change by this copy, so the 300 written by the other copy has to
    // remain. A width of 321 wins over it, as this copy changed the field itself.
    QTest::newRow("nothing changed here") << 0 << 300;
    QTest::newRow("the width changed here") << 321 << 321;
}

// Another copy of the program accepted preferences after this one started:
// this copy's quit keeps them, writing only what it changed itself.
void tst_watcher::quitWritesOnlyThisCopysChanges()
{
    QFETCH(int, width);
    QFETCH(int, writtenWidth);
    m_watcher->loadInitialSettings();
    // Taken after loading, so both copies start from the same values and differ only in what is
    // set next.
    preferenceSettings other = m_profile->m_PreferenceSettings;
    other.MachineWidth = 300;
    other.MachineHeight = 250;
    QVERIFY(preferenceLoader().saveCurrentPreference(&other));
    if (width > 0)
        m_profile->m_PreferenceSettings.MachineWidth = width;

    QVERIFY(m_watcher->saveOnQuit().isEmpty());
    preferenceSettings written;
    preferenceLoader().loadCurrentPreference(&written);
    QCOMPARE(written.MachineWidth, writtenWidth);
    // The height was changed only by the other copy, so it must survive in both rows. In the
    // second row the file ends up with 321 from here and 250 from there, which shows that fields
    // are merged one by one.
    QCOMPARE(written.MachineHeight, 250);
}

void tst_watcher::lastSettingsKeepEveryValueWithinLimits_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key"); // empty: the section is cut out
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("named"); // the value as the user is told it
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("extruder");
    // Kept as int, because the column has that type and is compared with the converted reason.
    const int outside = settingsLimits::Fault::OutsideLimits, unreadable = settingsLimits::Fault::Unreadable;
    // The last number of these section names is the extruder, which is why the rows for the second
    // extruder use names ending in _1. The support section has no such number, and its fault is
    // reported under extruder 0.
    const QByteArray base = "BASE_SETTINGS_DEF_0_0", expert = "EXPERT_SETTINGS_DEF_0_0";
    QTest::newRow("raft margin 1e308") << expert << QByteArray("ExtraMargin") << QByteArray("1e308") << "1e+308"
                                       << outside << 0;
    QTest::newRow("skirt distance nan") << expert << QByteArray("StartDistance") << QByteArray("nan") << "nan"
                                        << outside << 0;
    QTest::newRow("brim lines -5") << expert << QByteArray("BrimLineAmount") << QByteArray("-5") << "-5" << outside
                                   << 0;
    // One more than the largest 32-bit int. The text cannot become a value of the field at all, so
    // the reason is Unreadable, whereas -5 is a valid int that lies outside the limits.
    QTest::newRow("line count past an int")
        << expert << QByteArray("LineCount") << QByteArray("2147483648") << "2147483648" << unreadable << 0;
    QTest::newRow("adhesion choice 300") << base << QByteArray("platformAdhesionType") << QByteArray("300") << "300"
                                         << outside << 0;
    // The same text, nan, counts as outside the limits for a distance but as unreadable for a
    // flag.
    QTest::newRow("flag nan") << base << QByteArray("AutoLevel") << QByteArray("nan") << "nan" << unreadable << 0;
    QTest::newRow("rod diameter negative") << QByteArray("SUPPORT_SETTINGS_DEF_0") << QByteArray("RodDiameter")
                                           << QByteArray("-1") << "-1" << outside << 0;
    QTest::newRow("second extruder's travel speed inf")
        << QByteArray("ADVANCED_SETTINGS_DEF_0_1") << QByteArray("TravelSpeed") << QByteArray("inf") << "inf" << outside
        << 1;
    QTest::newRow("second extruder's expert section cut")
        << QByteArray("EXPERT_SETTINGS_DEF_0_1") << QByteArray() << QByteArray() << QString() << 0 << 0;
}

// The settings at the last quit with one value a file may not hold: every
// other value is taken, that one keeps the preset's and is named, and the
// file as it was stays beside; a file that does not read whole is taken as
// nothing and said. What is taken survives the next quit and start.
void tst_watcher::lastSettingsKeepEveryValueWithinLimits()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, named);
    QFETCH(int, reason);
    QFETCH(int, extruder);
    m_watcher->loadInitialSettings();
    QVERIFY(m_watcher->lastSettingsRepair().isNull());
    // Taken before the records are changed: these are the values that a rejected field, or a file
    // that is rejected as a whole, falls back to.
    profileCopy preset(m_profile.get());
    for (int e = 0; e < 2; ++e) {
        fillWithinLimits(m_profile->getBaseSettings(e));
        fillWithinLimits(m_profile->getAdvancedSettings(e));
        fillWithinLimits(m_profile->getExpertSettings(e));
    }
    fillWithinLimits(&m_profile->m_SupportSettings);
    m_profile->m_lStartGCode = QStringList{"G28 ; mine", "G28 ; mine too"};
    profileCopy saved(m_profile.get());
    // Makes sure that the filled-in values are acceptable themselves. Otherwise the repair would
    // list more than the one value damaged below.
    for (int e = 0; e < 2; ++e)
        QVERIFY(settingsLimits::check(saved.bundle(e)).isNull());
    QVERIFY(m_watcher->saveOnQuit().isEmpty());

    const QString path = txtProfileLoader::lastSettingsPath();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    const QByteArray damaged =
        key.isEmpty() ? withoutSection(written, section) : withValue(written, section, key, value);
    // Fails here if the section or key was not found in the file, instead of letting the test pass
    // on an undamaged one.
    QVERIFY(damaged != written);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(damaged);
    file.close();

    restart();
    const SettingsFileRepair repair = m_watcher->lastSettingsRepair();
    QCOMPARE(repair.unusable, key.isEmpty());
    // For one bad value the expectation is what was saved with that field taken from the preset:
    // with BrimLineAmount at -5, only this amount goes back. With a section cut out it is the
    // preset in full, even for the sections still present.
    profileCopy expected = key.isEmpty() ? preset : saved;
    if (!key.isEmpty()) {
        // Checked before the entries are read, as at(0) on an empty list would abort the test
        // program.
        QCOMPARE(repair.reset.size(), 1);
        QCOMPARE(repair.reset.at(0).field, QString::fromLatin1(key));
        QCOMPARE(repair.reset.at(0).value, named);
        QCOMPARE(int(repair.reset.at(0).reason), reason);
        QCOMPARE(repair.reset.at(0).extruder, extruder);
        expected.takeField(key, extruder, preset);
    }
    QCOMPARE(expected.differenceFrom(m_profile.get()), QString());
    QCOMPARE(repair.keptCopy, path + QStringLiteral(".bad"));
    QFile kept(repair.keptCopy);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The copy beside the file has to hold the damaged bytes exactly, so nothing of the user's
    // settings is lost by the repair.
    QCOMPARE(kept.readAll(), damaged);

    // This quit writes the repaired records, so the next start finds nothing to report and the
    // same values again.
    QVERIFY(m_watcher->saveOnQuit().isEmpty());
    restart();
    QVERIFY(m_watcher->lastSettingsRepair().isNull());
    QCOMPARE(expected.differenceFrom(m_profile.get()), QString());
}

// What the program writes at quit with any preset and material is taken
// whole at the next start.
void tst_watcher::lastSettingsOfEveryPresetAndMaterialAreTaken()
{
    m_watcher->loadInitialSettings(); // writes the profile and material files
    QStringList materials;
    profileLoader().getMaterialList(&materials, true);
    QVERIFY(materials.size() > 2);
    for (int preset = 0; preset < 3; ++preset) {
        for (const QString& material : qAsConst(materials)) {
            // The number replaces %1, while the "%" before the underscore is no place marker and
            // stays: preset 2 gives "@$@$%_2".
            CGlobalSettings::lastProfileFileName = QStringLiteral("@$@$%_%1").arg(preset);
            CGlobalSettings::LastMaterials = QStringList{material, material, material, material};
            // Without this the restart would take the settings of the previous round instead of
            // the preset and material chosen above.
            QFile::remove(txtProfileLoader::lastSettingsPath());
            restart();
            // What the preset and material give after loading. A second quit and start must bring
            // back exactly this, without a repair.
            const profileCopy loaded(m_profile.get());
            QVERIFY(m_watcher->saveOnQuit().isEmpty());
            restart();
            // Names the combination in the failure message, since these loops run inside one test
            // without rows.
            const QString where = QStringLiteral("preset %1, %2").arg(preset).arg(material);
            QVERIFY2(m_watcher->lastSettingsRepair().isNull(), qPrintable(where));
            QVERIFY2(loaded.differenceFrom(m_profile.get()).isEmpty(), qPrintable(where));
        }
    }
}

// Creates a QCoreApplication, so the tests run without a display. The moc output is included
// afterwards because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_watcher)
#include "tst_watcher.moc"
