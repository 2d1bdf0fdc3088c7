/*
 * Checks the command lines that CSlicer builds for the slicing engine, and the model files it
 * writes along with them, without running a slice. Each test sets up the profile and the scene,
 * makes a slicer on them and compares the arguments with a list put together from the same
 * profile. A FakeEngine stands in for the installed one, and init() and cleanup() renew everything
 * around each test. The profile has to be complete before the expected list is built, as its
 * settings are read at that moment. Model files share the temp_f prefix in the temporary folder
 * and are removed after each test, since some tests check that a file does not exist.
 */
#include "slicerFixtures.h"

#include "eventWait.h"

#include "model/CSupportObject.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "slicing/CNamedPipeServer.h"
#include "slicing/CSlicer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThreadPool>
#include <QVector3D>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// A 20 mm box on extruder 0 with a second 10 mm part on extruder 1.
CPrintableObject* makeTwoPartBox()
{
    return makeTwoPartObject(glm::vec3(0), glm::vec3(20), glm::vec3(0), glm::vec3(10));
}

// Adds a single rod, so each list holds one entry. The object's position is read here and handed
// on, so the object must already stand in its place.
void addRod(CPrintableObject* obj)
{
    supportSettings rod{};
    rod.RodDiameter = 2.0;
    rod.BaseHeight = 1.0;
    rod.HeadHeight = 1.0;
    float x, y;
    obj->getPosition(&x, &y);
    const float pos[2] = {x, y};
    obj->addSupports(pos, {glm::vec2(1.0f, 1.0f)}, {5.0f}, {0.0f}, {rod}, nullptr);
}

// X of the first vertex of a binary STL file.
float firstVertexX(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0.0f;
    const QByteArray bytes = f.readAll();
    float x = 0.0f;
    // A binary STL has an 80-byte header and a 4-byte count, then facets that begin with a 12-byte
    // normal. The first X therefore lies at byte 96, and the file needs at least 100 bytes. A
    // missing or shorter file gives 0.
    if (bytes.size() >= 84 + 16)
        memcpy(&x, bytes.constData() + 84 + 12, sizeof(x));
    return x;
}

// Collects the file name after each "-l" without its folder, in command-line order. The loop ends
// one short of the list, so a trailing "-l" without a value is passed over.
QStringList modelNames(const QStringList& args)
{
    QStringList names;
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args.at(i) == "-l")
            names << QFileInfo(args.at(i + 1)).fileName();
    }
    return names;
}

} // namespace

class tst_slicerarguments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneExtruder_data();
    void oneExtruder();
    void twoExtrudersMerged();
    void oneExtruderPrintsEveryPart();
    void supports_data();
    void supports();
    void disabledExtruderIsHandedOverButNotNamed();
    void objectsOffThePlate();
    void oneAtATime_data();
    void oneAtATime();
    void pipeNamesWhenTheEngineReadsPipes();
    void legacyArguments();

private:
    // The slicer belongs to m_slicer; the returned pointer is valid until the next call or
    // cleanup().
    CSlicer* makeSlicer();
    // The expected start of every command line for the current engine: the options, the machine
    // definition, the output file and the global settings.
    QStringList head(int machine) const;
    // Full path of a model file; the ending carries the object's position number and the extruder,
    // as in "_0_1.stl", with an "s" added for supports.
    QString model(const QString& ending) const { return m_sTemp + "/temp_f" + ending; }

    std::unique_ptr<FakeEngine> m_engine;
    std::unique_ptr<scene> m_scene;
    std::unique_ptr<CProfile> m_profile;
    std::unique_ptr<CSlicer> m_slicer;
    QString m_sTemp;
};

void tst_slicerarguments::initTestCase()
{
    // The folders are set up before tempDir is copied, since the expected paths are all built from
    // that copy.
    CGlobalSettings::initFolders();
    m_sTemp = CGlobalSettings::tempDir;
    CSlicer::setProbeTimeout(kEventWaitMs);
}

void tst_slicerarguments::init()
{
    // The fake engine is put in place before any slicer is made, and cleanup() removes it after
    // the slicer is gone.
    m_engine.reset(new FakeEngine);
    m_scene.reset(new scene);
    m_profile.reset(new CProfile);
    m_profile->getBaseSettings(0)->PrintPartsOneByOne = false;
    // Both extruders are switched on, because a disabled one is left out of the arguments. Only
    // the test of that case turns one off.
    m_profile->getExpertSettings(0)->FilamentEnable = true;
    m_profile->getExpertSettings(1)->FilamentEnable = true;
}

void tst_slicerarguments::cleanup()
{
    m_slicer.reset();
    m_scene.reset();
    m_profile.reset();
    m_engine.reset();
    // The pattern takes in the STL files and the single file of the legacy arguments, which is
    // named just temp_f.
    for (const QString& file : QDir(m_sTemp).entryList({"temp_f*"}, QDir::Files))
        QFile::remove(m_sTemp + "/" + file);
}

CSlicer* tst_slicerarguments::makeSlicer()
{
    m_slicer.reset(new CSlicer(m_scene.get(), m_profile.get()));
    return m_slicer.get();
}

QStringList tst_slicerarguments::head(int machine) const
{
    return QStringList{"slice",
                       "-v",
                       "-p",
                       "-j",
                       CGlobalSettings::unpackMachineDefinition(CGlobalSettings::MachineDefinition(machine)),
                       "-o",
                       m_sTemp + "/temp.gcode"}
           + m_profile->getSettingsList(CProfile::GlobalSettings);
}

void tst_slicerarguments::oneExtruder_data()
{
    // The machine number is the definition that head() unpacks: 0 for the plain printer, 1 with a
    // heated bed. Tests with two extruders use 2.
    QTest::addColumn<bool>("heatedBed");
    QTest::addColumn<int>("machine");
    QTest::newRow("plain") << false << 0;
    QTest::newRow("heated bed") << true << 1;
}

void tst_slicerarguments::oneExtruder()
{
    QFETCH(bool, heatedBed);
    QFETCH(int, machine);

    m_profile->m_PreferenceSettings.HeatedBed = heatedBed;
    m_scene->addObject(makePlacedBox(0, 0, 20), true);
    CSlicer* slicer = makeSlicer();
    // "-e0" comes twice: first ahead of the extruder's settings, then ahead of the model it
    // prints, whose mesh settings follow the file name.
    const QStringList expected = head(machine) + QStringList{"-e0"}
                                 + m_profile->getSettingsList(CProfile::ExtruderSettings)
                                 + QStringList{"-e0", "-l", model("_0_0.stl")} + m_profile->getMeshSettingsList(0);
    QCOMPARE(slicer->buildArguments(), expected);
    // Twelve facets as binary STL.
    QCOMPARE(QFileInfo(model("_0_0.stl")).size(), qint64(84 + 50 * 12));
}

void tst_slicerarguments::twoExtrudersMerged()
{
    m_profile->m_PreferenceSettings.ExtruderCount = 2;
    // A speed of its own makes the second extruder's list differ from the first. With equal lists
    // the comparison would pass even if the two were swapped, which is why the last check makes
    // sure that they differ.
    m_profile->getBaseSettings(1)->PrintSpeed = 77;
    m_scene->addObject(makeTwoPartBox(), true);
    CSlicer* slicer = makeSlicer();
    const QStringList expected = head(2) + QStringList{"-e0"} + m_profile->getSettingsList(CProfile::ExtruderSettings)
                                 + QStringList{"-e1"} + m_profile->getSettingsList(CProfile::SecondExtruderSettings)
                                 + QStringList{"-e0", "-l", model("_0_0.stl")} + m_profile->getMeshSettingsList(0)
                                 + QStringList{"-e1", "-l", model("_0_1.stl")} + m_profile->getMeshSettingsList(1);
    QCOMPARE(slicer->buildArguments(), expected);
    QVERIFY(m_profile->getSettingsList(CProfile::ExtruderSettings)
            != m_profile->getSettingsList(CProfile::SecondExtruderSettings));
}

// The one extruder prints the part given to the second; the part keeps it,
// and two extruders print it there again.
void tst_slicerarguments::oneExtruderPrintsEveryPart()
{
    CPrintableObject* obj = makeTwoPartBox();
    m_scene->addObject(obj, true);
    const QStringList args = makeSlicer()->buildArguments();
    const QStringList expected = head(0) + QStringList{"-e0"} + m_profile->getSettingsList(CProfile::ExtruderSettings)
                                 + QStringList{"-e0", "-l", model("_0_0.stl")} + m_profile->getMeshSettingsList(0);
    QCOMPARE(args, expected);
    // Both parts are merged into one file: 24 facets of 50 bytes after 84 bytes of header and
    // count make 1284 bytes.
    QCOMPARE(QFileInfo(model("_0_0.stl")).size(), qint64(84 + 50 * 24));
    QCOMPARE(obj->getExtruder(1), 1);

    // The same scene is sliced again with two extruders. The first file must shrink back to 12
    // facets, 684 bytes, which shows that merging left the parts themselves alone.
    m_profile->m_PreferenceSettings.ExtruderCount = 2;
    QCOMPARE(modelNames(makeSlicer()->buildArguments()), (QStringList{"temp_f_0_0.stl", "temp_f_0_1.stl"}));
    QCOMPARE(QFileInfo(model("_0_0.stl")).size(), qint64(84 + 50 * 12));
}

void tst_slicerarguments::supports_data()
{
    QTest::addColumn<int>("extruderCount");
    QTest::addColumn<int>("supportExtruder");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("extruder 0") << 1 << 0 << QStringList{"temp_f_0_0.stl", "temp_f_0_0s.stl"};
    // With one extruder there is no extruder 1 to print the support, so its mesh is expected to be
    // left out and not moved to extruder 0.
    QTest::newRow("extruder 1 of one") << 1 << 1 << QStringList{"temp_f_0_0.stl"};
    QTest::newRow("extruder 1 of two") << 2 << 1 << QStringList{"temp_f_0_0.stl", "temp_f_0_1s.stl"};
}

void tst_slicerarguments::supports()
{
    QFETCH(int, extruderCount);
    QFETCH(int, supportExtruder);
    QFETCH(QStringList, names);

    m_profile->m_PreferenceSettings.ExtruderCount = extruderCount;
    m_profile->getExpertSettings(0)->SupportExtruderNr = supportExtruder;
    CPrintableObject* obj = makePlacedBox(0, 0, 20);
    addRod(obj);
    m_scene->addObject(obj, true);
    const QStringList args = makeSlicer()->buildArguments();
    QCOMPARE(modelNames(args), names);
    // Finds the support mesh by the "s" before its extension. The index is -1 when there is none,
    // so it is used only if two names are expected.
    const int at = args.indexOf(QRegularExpression(".*s\\.stl$"));
    if (names.size() == 2) {
        QCOMPARE(args.mid(at + 1, 4),
                 (QStringList{"-s", "support_mesh=true", "-s", QString("extruder_nr=%1").arg(supportExtruder)}));
        const QString e = QString("-e%1").arg(supportExtruder);
        // Two uses of "-eN" are expected beyond those in the head. Extruder 0 has one for its
        // settings and one for the model, which the support shares; extruder 1 has one for its
        // settings and one for the support.
        QCOMPARE(args.count(e), head(extruderCount > 1 ? 2 : 0).count(e) + 2);
    }
}

void tst_slicerarguments::disabledExtruderIsHandedOverButNotNamed()
{
    m_profile->m_PreferenceSettings.ExtruderCount = 2;
    m_profile->getExpertSettings(1)->FilamentEnable = false;
    m_scene->addObject(makeTwoPartBox(), true);
    const QStringList args = makeSlicer()->buildArguments();
    // The machine stays the one with two extruders, but there is no "-e1" block, neither settings
    // nor model. The second part's file is still written.
    const QStringList expected = head(2) + QStringList{"-e0"} + m_profile->getSettingsList(CProfile::ExtruderSettings)
                                 + QStringList{"-e0", "-l", model("_0_0.stl")} + m_profile->getMeshSettingsList(0);
    QCOMPARE(args, expected);
    QVERIFY(QFile::exists(model("_0_1.stl")));
}

void tst_slicerarguments::objectsOffThePlate()
{
    // The middle object lies off the plate. Numbers follow the position in the scene and are not
    // closed up, so the third object keeps 2 and no file is written for 1.
    m_scene->addObject(makePlacedBox(-40, 0, 20), true);
    m_scene->addObject(makePlacedBox(400, 0, 20), true);
    m_scene->addObject(makePlacedBox(40, 0, 20), true);
    QCOMPARE(modelNames(makeSlicer()->buildArguments()), (QStringList{"temp_f_0_0.stl", "temp_f_2_0.stl"}));
    QVERIFY(!QFile::exists(model("_1_0.stl")));
}

void tst_slicerarguments::oneAtATime_data()
{
    QTest::addColumn<QVector<QVector3D>>("boxes"); // x, y, height of 20 mm boxes
    // Group k takes the print positions from bounds[k] up to, but not including, bounds[k + 1]. In
    // {0, 1, 3} the first group holds position 0, the low box, and the second holds positions 1
    // and 2, the tall pair.
    QTest::addColumn<QList<int>>("bounds");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("nexts"); // groups handed over, less one

    // Low boxes side by side: one group each, smaller left edge first.
    QTest::newRow("three groups") << QVector<QVector3D>{{60, 0, 10}, {0, 0, 10}, {-60, 0, 10}} << QList<int>{0, 1, 2, 3}
                                  << QStringList{"temp_f_0_0.stl", "temp_f_1_0.stl", "temp_f_2_0.stl"} << 2;
    // Two tall boxes too close for the head share a group.
    QTest::newRow("two groups") << QVector<QVector3D>{{-60, 0, 30}, {-35, 0, 30}, {60, 0, 10}} << QList<int>{0, 1, 3}
                                << QStringList{"temp_f_0_0.stl", "temp_f_1_0.stl", "temp_f_2_0.stl"} << 1;
    // The object off the plate keeps its position number; its group, the
    // first, is left out, so the engine starts the G-code with the next one.
    QTest::newRow("first group off the plate")
        << QVector<QVector3D>{{60, 0, 10}, {0, 0, 10}, {-400, 0, 10}} << QList<int>{0, 1, 2, 3}
        << QStringList{"temp_f_1_0.stl", "temp_f_2_0.stl"} << 1;
}

void tst_slicerarguments::oneAtATime()
{
    QFETCH(QVector<QVector3D>, boxes);
    QFETCH(QList<int>, bounds);
    QFETCH(QStringList, names);
    QFETCH(int, nexts);

    m_profile->getBaseSettings(0)->PrintPartsOneByOne = true;
    for (const QVector3D& b : boxes)
        m_scene->addObject(makePlacedBox(b.x(), b.y(), 20, b.z()), true);
    QList<int> groups, order;
    // The grouping is asked of the scene directly, so a wrong grouping shows up before the
    // arguments made from it are examined.
    m_scene->getOneByOneGroups(&groups, &order);
    QCOMPARE(groups, bounds);

    CSlicer* slicer = makeSlicer();
    QSignalSpy unable(slicer, &CSlicer::UnablePrintOneByOne);
    const QStringList args = slicer->buildArguments();
    // There is one more bound than groups, so bounds no longer than the boxes mean that some boxes
    // share a group, and the slicer must signal this once. Three boxes with bounds {0, 1, 3} give
    // 1; with {0, 1, 2, 3} they give 0.
    QCOMPARE(unable.count(), bounds.size() <= boxes.size() ? 1 : 0);
    QCOMPARE(modelNames(args), names);
    QCOMPARE(args.count("--next"), nexts);
    // A separator stands only between groups, never before the first model or after the last, even
    // when the first group is left out.
    QVERIFY(args.indexOf("-l") < args.indexOf("--next"));
    QVERIFY(args.indexOf("--next") < args.lastIndexOf("-l"));

    // Each "--next" is followed by the global list without the machine part.
    const QStringList nextList = m_profile->getSettingsList(CProfile::GlobalSettingsWithoutMachine);
    for (int i = args.indexOf("--next"); i >= 0; i = args.indexOf("--next", i + 1))
        QCOMPARE(args.mid(i + 1, nextList.size()), nextList);
    // Position p in print order names the object order[p].
    for (int p = 0; p < order.size(); ++p) {
        const QString file = model(QString("_%1_0.stl").arg(p));
        // An object off the plate has no file, so its position is skipped. For the others, the
        // first vertex lies on the left edge of a 20 mm box: a box at 60 starts at 50, and adding
        // 10 gives its centre again.
        if (QFile::exists(file))
            QCOMPARE(qRound(firstVertexX(file) + 10.0f), qRound(boxes.at(order.at(p)).x()));
    }
}

void tst_slicerarguments::pipeNamesWhenTheEngineReadsPipes()
{
    // The answer to the probe must be in place before the slicer is made, as the wait below relies
    // on a probe that is already under way.
    m_engine->set("probe.txt", "Vidazedeviv\n");
    m_profile->m_PreferenceSettings.ExtruderCount = 2;
    m_scene->addObject(makeTwoPartBox(), true);
    CSlicer* slicer = makeSlicer();
    // Whether models go by pipe or by file is settled by the probe, so the arguments are built
    // only after it has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!slicer->isProbing(), 60000);
    QVERIFY(slicer->isEngineFound());
    const QStringList args = slicer->buildArguments();
    QStringList names;
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args.at(i) == "-l")
            names << args.at(i + 1);
    }
    QCOMPARE(names, (QStringList{m_sTemp + "/quenda_temp_f_0_0.bin", m_sTemp + "/quenda_temp_f_0_1.bin"}));
    // Nobody reads these pipes: releasing them must not wait for a reader.
    QElapsedTimer clock;
    // waitForDone() also returns when its time is up, so the elapsed time and the count of active
    // threads are both checked: together they show that the pipe workers really ended.
    clock.start();
    m_slicer.reset();
    QThreadPool::globalInstance()->waitForDone(5000);
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(QThreadPool::globalInstance()->activeThreadCount() == 0);
}

void tst_slicerarguments::legacyArguments()
{
    m_profile->m_PreferenceSettings.ExtruderCount = 2;
    // Supports go to the second extruder, so the rod must end up in the second block of the model
    // file.
    m_profile->getExpertSettings(0)->SupportExtruderNr = 1;
    CPrintableObject* obj = makeTwoPartBox();
    addRod(obj);
    m_scene->addObject(obj, true);
    m_scene->addObject(makePlacedBox(400, 0, 20), true); // off the plate
    CSlicer* slicer = makeSlicer();
    const QStringList args = slicer->buildLegacyArguments();
    const QStringList expected =
        QStringList{"-v", "-p"} + m_profile->getSettingsList(CProfile::LegacySettings)
        + QStringList{"-o", m_sTemp + "/temp.gcode", "-b", m_sTemp + "/temp_f", "--", "#", "#", "-s", "autoCenter=0"};
    QCOMPARE(args, expected);

    QFile file(m_sTemp + "/temp_f");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    // QDataStream reads big-endian numbers and 8-byte floats unless told otherwise, while this
    // file holds little-endian values and 4-byte floats.
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    const mesh* rod = obj->getSupport(0)->getMesh();
    // One block for each extruder: the first part alone, then the second part together with the
    // rod. The box off the plate adds to neither.
    const int counts[2] = {obj->getMesh(0)->getVertexCount(),
                           obj->getMesh(1)->getVertexCount() + rod->getVertexCount()};
    for (int k = 0; k < 2; ++k) {
        quint32 count = 0;
        in >> count;
        QCOMPARE(int(count), counts[k]);
        float first[3];
        in >> first[0] >> first[1] >> first[2];
        // The first vertex of each block must come from the part itself, so in the second block
        // the part is written ahead of the rod.
        const glm::vec3 expected = obj->getMesh(k)->getTransformedVertices().at(0);
        QCOMPARE(first[0], expected.x);
        QCOMPARE(first[2], expected.z);
        // A vertex takes 12 bytes and the first has been read already: a block of 36 vertices
        // leaves 36 * 12 - 12 = 420 bytes to skip.
        in.skipRawData(int(count) * 12 - 12);
    }
    // Nothing may follow the two blocks, which also shows that the box off the plate was not
    // written.
    QVERIFY(in.atEnd());
}

QTEST_GUILESS_MAIN(tst_slicerarguments)
#include "tst_slicerarguments.moc"
