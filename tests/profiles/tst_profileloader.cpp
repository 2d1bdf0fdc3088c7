/*
 * Checks how profileLoader serves its option lists, material columns and presets from the text
 * files of a profile folder. The tests write those files, call the getters or loadPreset, and
 * compare the answers and, for the list file, also what stands on disk afterwards. The option
 * lists are static members of profileOptionLists, shared by all loader objects, so init has to
 * empty them before a test can expect a fresh read. A test that uses a profileFolder creates it
 * before the loader.
 */
#include "profileTestFiles.h"
#include "profiles/defaultProfileLoader.h"
#include "profiles/profileLoader.h"
#include "profiles/profileOptionLists.h"

#include <QPointer>
#include <QtTest>

class tst_profileLoader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstListRequestWritesListSettings();
    void sectionalShapesComeWithAnotherList();
    void incompleteListFileIsReadAgainNotRewritten();
    void shortMaterialRowsAreSkipped();
    void indexLookups_data();
    void indexLookups();
    void materialColumns();
    void loadPresetPicksMaterialFile_data();
    void loadPresetPicksMaterialFile();
    void presetsWithMaterialFiles_data();
    void presetsWithMaterialFiles();
    void closeDeletesAtOnce();
};

void tst_profileLoader::init()
{
    // The option lists are process-wide; every test starts like a new process.
    using L = profileOptionLists;
    // The lists are plain static QStrings, so one loop over their addresses can reach them. A list
    // left out here would carry its text into the next test and could hide whether that test read
    // its file.
    for (QString* list :
         {&L::supportTypes, &L::supportTypesEngine, &L::platformAdhesionTypes, &L::platformAdhesionTypesEngine,
          &L::sectionalShapes, &L::combingTypes, &L::combingTypesEngine, &L::structureTypes, &L::structureTypesEngine,
          &L::infillTypes, &L::infillTypesEngine, &L::materialsEngine, &L::materialNames, &L::materialPrintTemperatures,
          &L::materialBedTemperatures, &L::materialCostsPerKg, &L::materialCostsPerMetre, &L::materialDensities})
        list->clear();
}

void tst_profileLoader::firstListRequestWritesListSettings()
{
    profileFolder folder;
    profileLoader front;
    QStringList list;
    // No test file was written, so this request has to give the built-in entries and create
    // listsettings as well.
    front.getSupportTypeList(&list, false);
    QCOMPARE(list, (QStringList{QStringLiteral("None"), QStringLiteral("Everywhere"),
                                QStringLiteral("Touching buildplate")}));
    QCOMPARE(folder.read(QStringLiteral("listsettings")), profileFolder::fixture(QStringLiteral("listsettings")));
    QVERIFY(!folder.exists(QStringLiteral("defprofile")));

    list.clear();
    front.getMaterialList(&list, false);
    QCOMPARE(list, (QStringList{"PLA", "PLA - HR", "PETG", "PP", "ABS", "PC", "PA-CF", "PVA", "Hips"}));
    front.getMaterialList(nullptr, false);
    QCOMPARE(front.getProfileExtension(), QStringLiteral(".veduv"));
}

void tst_profileLoader::sectionalShapesComeWithAnotherList()
{
    profileFolder folder;
    folder.installFixtures();
    profileLoader front;
    QStringList shapes;
    // Although the fixtures are installed, this getter does not load them itself: it gives one
    // empty entry, not an empty list.
    front.getSectionalShapeList(&shapes);
    QCOMPARE(shapes, QStringList{QString()});

    QStringList types;
    front.getSupportTypeList(&types, true);
    shapes.clear();
    front.getSectionalShapeList(&shapes);
    QCOMPARE(shapes, (QStringList{"triangle", "square", "hexagon", "circle"}));
}

void tst_profileLoader::incompleteListFileIsReadAgainNotRewritten()
{
    profileFolder folder;
    QByteArray text = profileFolder::fixture(QStringLiteral("listsettings"));
    // Renaming the key leaves the engine infill list without a value, while the altered support
    // type marks the file: if the loader replaced it with the built-in text, None would come back
    // instead of Nowhere.
    text.replace("$Infill Type Private: ", "$Unknown: ");
    text.replace("$Support Type: None; Everywhere", "$Support Type: Nowhere; Everywhere");
    folder.write(QStringLiteral("listsettings"), text);

    profileLoader front;
    QCOMPARE(front.getSupportType(0, false), QStringLiteral("Nowhere"));
    QCOMPARE(front.getInfillType(6, false), QStringLiteral("Octet"));
    // Infill has 13 entries, 0 to 12. With the engine list missing each index gives an empty
    // string, though the shown names from the same file still work.
    for (int i = 0; i < 13; ++i)
        QCOMPARE(front.getInfillType(i, true), QString());

    // Every request for the incomplete list reads the file again.
    folder.write(QStringLiteral("listsettings"), text + "$Infill Type Private: a; b\n");
    QCOMPARE(front.getInfillType(1, true), QStringLiteral("b"));
    QCOMPARE(folder.read(QStringLiteral("listsettings")), text + "$Infill Type Private: a; b\n");
}

void tst_profileLoader::shortMaterialRowsAreSkipped()
{
    profileFolder folder;
    // A and C hold a name and five numbers; B has only four numbers and drops out of the names and
    // both temperature columns together, so those three still share one index. The engine list is
    // not filtered, so index 1 means C among the names and b for the engine.
    folder.write(QStringLiteral("listsettings"), "#Add comment\n\n"
                                                 "$Material: A,1,2,3,4,5; B,1,2,3,4; C,6,7,8.5,9,10\n"
                                                 "$Material Private: a; b; c\n");
    profileLoader front;
    QStringList names;
    QList<int> print, bed;
    front.getMaterialTemperatures(&names, &print, &bed);
    QCOMPARE(names, (QStringList{"A", "C"}));
    QCOMPARE(print, (QList<int>{1, 6}));
    QCOMPARE(bed, (QList<int>{2, 7}));
    // The engine list no longer lines up with the names.
    QCOMPARE(front.getMaterialName(1, true), QStringLiteral("b"));
}

void tst_profileLoader::indexLookups_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("engine");
    QTest::addColumn<QString>("entry");
    QTest::newRow("support 3") << "support" << 3 << true << "";
    QTest::newRow("support -1") << "support" << -1 << false << "";
    QTest::newRow("support 2") << "support" << 2 << true << "buildplate";
    QTest::newRow("adhesion none") << "adhesion" << 0 << true << "skirt";
    QTest::newRow("combing 2") << "combing" << 2 << true << "noskin";
    QTest::newRow("combing 1 shown") << "combing" << 1 << false << "All";
    QTest::newRow("structure 4") << "structure" << 4 << true << "concentric_3d";
    // The shown and the engine list can differ in wording at one index: infill 6 is Octet as shown
    // name and tetrahedral for the engine.
    QTest::newRow("infill octet") << "infill" << 6 << true << "tetrahedral";
    QTest::newRow("infill 13") << "infill" << 13 << false << "";
    QTest::newRow("material 9") << "material" << 9 << false << "";
    QTest::newRow("material 2") << "material" << 2 << true << "PETG";
}

void tst_profileLoader::indexLookups()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(bool, engine);
    QFETCH(QString, entry);
    profileFolder folder;
    profileLoader front;
    QString got;
    if (list == QLatin1String("support"))
        got = front.getSupportType(index, engine);
    else if (list == QLatin1String("adhesion"))
        got = front.getPlatformAdhesionType(index, engine);
    else if (list == QLatin1String("combing"))
        got = front.getCombingType(index, engine);
    else if (list == QLatin1String("structure"))
        got = front.getStructureType(index, engine);
    else if (list == QLatin1String("infill"))
        got = front.getInfillType(index, engine);
    else
        got = front.getMaterialName(index, engine);
    QCOMPARE(got, entry);
}

void tst_profileLoader::materialColumns()
{
    profileFolder folder;
    profileLoader front;
    QList<int> print, bed;
    // A null names pointer is skipped while the two temperature lists are still filled.
    front.getMaterialTemperatures(nullptr, &print, &bed);
    QCOMPARE(print, (QList<int>{215, 240, 0, 215, 240, 260, 260, 215, 0}));
    QCOMPARE(bed, (QList<int>{60, 60, 0, 60, 110, 110, 60, 60, 0}));

    // The old entry must be gone afterwards: nine names, not ten, show that the getter replaces
    // the content.
    QStringList names{QStringLiteral("old")};
    QList<double> densities, kg, metre;
    front.getMaterialProperties(&names, &densities, &kg, &metre);
    QCOMPARE(names.size(), 9);
    QCOMPARE(names.last(), QStringLiteral("Hips"));
    QCOMPARE(densities.last(), 1030.0);
    QCOMPARE(kg.last(), 35.0);
    QCOMPARE(metre, QVector<double>(9, 0.0).toList());
    QCOMPARE(front.getCombingTypes(true), QStringLiteral("off; all; noskin"));
    QCOMPARE(front.getStructureTypes(false),
             QStringLiteral("Grid; Lines; Triangles; Concentric; Concentric 3D; Zig Zag; Cross"));
}

void tst_profileLoader::loadPresetPicksMaterialFile_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("iMaterial");
    QTest::addColumn<double>("fillDensity");
    QTest::addColumn<int>("material");
    // In the first row the bundle's material 2 selects the PETG file, giving 12. In the second the
    // bundle says 0, and the file is ABS from the preset's own row 4, giving 14, while the record
    // still ends with 0. A negative bundle value leaves the stored material at the preset's 4 as
    // well.
    QTest::newRow("bundle material") << 0 << 2 << 12.0 << 2;
    QTest::newRow("preset material") << 1 << 0 << 14.0 << 0;
    QTest::newRow("negative material") << 1 << -1 << 14.0 << 4;
}

void tst_profileLoader::loadPresetPicksMaterialFile()
{
    QFETCH(int, preset);
    QFETCH(int, iMaterial);
    QFETCH(double, fillDensity);
    QFETCH(int, material);

    profileFolder folder;
    folder.installFixtures();
    // Preset 1 names ABS (row 4) as its material.
    folder.write(QStringLiteral("defprofile"), withValue(profileFolder::fixture(QStringLiteral("defprofile")),
                                                         "BASE_SETTINGS_DEF_1_0", "Material", "4"));
    // Each file holds a density of its own, so the resulting FillDensity tells which of them was
    // read.
    folder.write(QStringLiteral("materials/PETG"), "BASE_SETTINGS_DEF_0_0\n$FillDensity: 12\nEND_\n");
    folder.write(QStringLiteral("materials/ABS"), "BASE_SETTINGS_DEF_0_0\n$FillDensity: 14\nEND_\n");

    liveSettings live;
    profileLoader front;
    QVERIFY(front.loadPreset(preset, live.records(0, iMaterial)));
    QCOMPARE(front.m_sSettingsName, preset == 0 ? QStringLiteral("Qualité Fine") : QStringLiteral("Qualité Normale"));
    QCOMPARE(live.base[0].FillDensity, fillDensity);
    QCOMPARE(live.base[0].Material, material);
    QCOMPARE(live.base[0].LayerHeight, preset == 0 ? 0.1 : 0.2);
}

void tst_profileLoader::presetsWithMaterialFiles_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("material");
    for (int preset = 0; preset < 3; ++preset) {
        for (const char* material : {"PLA", "ABS", "PETG", "Hips"})
            QTest::addRow("preset %d, %s", preset, material) << preset << QString::fromLatin1(material);
    }
}

// Names of the fields of got that differ from want.
template <class Record>
QStringList differingFields(const Record& got, const Record& want)
{
    QStringList names;
    settingsFields<Record>::forEach(
        [&names](const FieldInfo& info, const auto& a, const auto& b) {
            // The comparison is exact, without tolerance, and a NaN would be listed because it
            // equals nothing.
            if (!(a == b))
                names.append(QString::fromLatin1(info.name));
        },
        got, want);
    return names;
}

// With the first-start material files in place a preset keeps every value
// of its own but the material and its two temperatures.
void tst_profileLoader::presetsWithMaterialFiles()
{
    QFETCH(int, preset);
    QFETCH(QString, material);
    profileFolder folder;
    folder.installFixtures();
    profileLoader front;
    QStringList names;
    QList<int> print, bed;
    front.getMaterialTemperatures(&names, &print, &bed);
    QStringList engineNames;
    front.getMaterialList(&engineNames, true);
    // The position in the engine list is used as index into both temperature lists, which works
    // only while the lists line up. The check below stops a name that is not found, as -1 must not
    // reach at().
    const int row = engineNames.indexOf(material);
    QVERIFY(row >= 0);

    liveSettings live, want;
    // The expected records come straight from defaultProfileLoader, bypassing the files, and then
    // get the three values that the material choice may change.
    profileLoaderStruct expected = want.records(0);
    defaultProfileLoader().getPresetSettings(preset, &expected);
    want.base[0].Material = row;
    want.base[0].PrintingTemperature = print.at(row);
    want.base[0].PrintBedTemperature = bed.at(row);

    QVERIFY(front.loadPreset(preset, live.records(0, row)));
    QCOMPARE(differingFields(live.base[0], want.base[0]), QStringList());
    QCOMPARE(differingFields(live.advanced[0], want.advanced[0]), QStringList());
    QCOMPARE(differingFields(live.expert[0], want.expert[0]), QStringList());
}

void tst_profileLoader::closeDeletesAtOnce()
{
    // The loader must be on the heap because close deletes it. No event loop runs before the
    // check, so a deletion put off with deleteLater would leave the QPointer set and fail.
    QPointer<profileLoader> front = new profileLoader;
    front->close();
    QVERIFY(front.isNull());
}

QTEST_GUILESS_MAIN(tst_profileLoader)
#include "tst_profileloader.moc"
