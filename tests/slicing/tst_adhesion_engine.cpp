// The platform adhesion near the plate's edges, sliced by the real engine
// through the launcher: what the plate check lets through prints on the
// plate, and a G-code that would print past its edge is refused, its start
// and end G-code read as the printer moves.
#include "installedEngine.h"
#include "slicerFixtures.h"

#include "app/CGlobalSettings.h"
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/mesh.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "slicing/CSlicer.h"
#include "slicing/launcher/GCodeExtent.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Settings = std::function<void(baseSettings*, expertSettings*)>;

const float kPlateRight = 112.5f; // of the 225 mm plate, centred

} // namespace

Q_DECLARE_METATYPE(Settings)

class tst_adhesion_engine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void atTheEdge_data();
    void atTheEdge();
    void tooWideWithItsAdhesion();
    void startAndEndGCode_data();
    void startAndEndGCode();
    void rodWithinTheBrimsReach();

private:
    // Slices the plate; the last status text.
    QString slice(bool* ok);

    std::unique_ptr<scene> m_scene;
    std::unique_ptr<CProfile> m_profile;
    std::unique_ptr<CSlicer> m_slicer;
};

void tst_adhesion_engine::initTestCase()
{
    const QString missing = useInstalledEngine();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void tst_adhesion_engine::init()
{
    m_scene.reset(new scene);
    m_profile.reset(new CProfile);
    loadDefaultProfile(m_profile.get());
    m_profile->getBaseSettings(0)->PrintPartsOneByOne = false;
}

void tst_adhesion_engine::cleanup()
{
    m_slicer.reset();
    m_scene.reset();
    m_profile.reset();
}

QString tst_adhesion_engine::slice(bool* ok)
{
    // The G-code lives as long as its slicer.
    m_slicer.reset(new CSlicer(m_scene.get(), m_profile.get()));
    QSignalSpy done(m_slicer.get(), &CSlicer::SliceDone);
    QSignalSpy status(m_slicer.get(), &CSlicer::SetStatusMessage);
    m_slicer->runSlicer();
    *ok = done.wait(240000) && done.first().at(0).toBool();
    return status.isEmpty() ? QString() : status.last().at(0).toString();
}

// The first start's settings (a skirt, 0.52 mm lines on the first layer,
// whose outline lies 0.3 mm inside the model) and others; a 100 mm slab
// unless a narrower one takes more skirt lines.
void tst_adhesion_engine::atTheEdge_data()
{
    QTest::addColumn<int>("adhesion");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("printedPast");  // the outermost line's centre past the slab, as the engine prints it
    QTest::addColumn<bool>("bothExtruders"); // a cube on the right extruder too, which primes around the adhesion
    const Settings asSet = [](baseSettings*, expertSettings*) {};
    QTest::newRow("skirt") << int(AdhesionSkirt) << asSet << 100.0f << 2.96f << false;
    QTest::newRow("skirt lengthened around a small model") << int(AdhesionSkirt) << asSet << 10.0f << 3.48f << false;
    QTest::newRow("skirt around a wider first layer")
        << int(AdhesionSkirt)
        << Settings([](baseSettings*, expertSettings* e) { e->InitialLayerHorisontalExpansion = 0.3; }) << 100.0f
        << 3.56f << false;
    QTest::newRow("brim") << int(AdhesionBrim) << asSet << 100.0f << 9.84f << false;
    QTest::newRow("brim of wider lines") << int(AdhesionBrim) << Settings([](baseSettings*, expertSettings* e) {
        e->InitialLayerLineWidthFactor = 150;
    }) << 100.0f << 11.4f << false;
    QTest::newRow("raft") << int(AdhesionRaft) << asSet << 100.0f << 4.68f << false;
    QTest::newRow("raft of a wider margin")
        << int(AdhesionRaft) << Settings([](baseSettings*, expertSettings* e) { e->ExtraMargin = 8; }) << 100.0f
        << 7.68f << false;
    QTest::newRow("skirt, both extruders") << int(AdhesionSkirt) << asSet << 100.0f << 3.48f << true;
    QTest::newRow("brim, both extruders") << int(AdhesionBrim) << asSet << 100.0f << 10.36f << true;
}

// A slab whose adhesion just reaches the right edge slices and prints up to
// that edge; with the plate check told of no adhesion, the slab touching the
// edge reaches the engine, and the G-code it writes is refused with how far
// it prints past the edge.
void tst_adhesion_engine::atTheEdge()
{
    QFETCH(int, adhesion);
    QFETCH(Settings, settings);
    QFETCH(float, width);
    QFETCH(float, printedPast);
    QFETCH(bool, bothExtruders);
    m_profile->getBaseSettings(0)->platformAdhesionType = adhesion;
    if (bothExtruders) {
        m_profile->m_PreferenceSettings.ExtruderCount = 2;
        CPrintableObject* cube = makeBoxObject(glm::vec3(0), glm::vec3(10, 10, 5), "/models/cube.stl");
        cube->setExtruder(0, 1);
        cube->setPosition(-60, 0, true);
        m_scene->addObject(cube, true);
    }
    settings(m_profile->getBaseSettings(0), m_profile->getExpertSettings(0));
    m_scene->setAdhesion(m_profile->getPlateAdhesion());
    CPrintableObject* slab = makeBoxObject(glm::vec3(0), glm::vec3(width, 20, 5), "/models/slab.stl");
    m_scene->addObject(slab, true);
    const float reach = m_scene->adhesionReach(slab);
    slab->setPosition(kPlateRight - width / 2 - reach, 0, true);
    QVERIFY(m_scene->isInsidePlatform(slab));
    bool ok = false;
    QString status = slice(&ok);
    QVERIFY2(ok, qPrintable(status));
    const GCodeExtent printed = GCodeExtent::ofFile(CGlobalSettings::tempDir + "/temp.gcode");
    const float right = printed.highest(0);
    QVERIFY2(right <= 225.0f && right > 225.0f - 0.6f, qPrintable(QString::number(double(right))));

    m_scene->setAdhesion(PlateAdhesion());
    slab->setPosition(kPlateRight - width / 2, 0, true);
    status = slice(&ok);
    QVERIFY(!ok);
    const QRegularExpressionMatch m =
        QRegularExpression("^Slicing failed: the print leaves the plate: ([0-9.]+) mm past its edge \\(it prints "
                           "from X .* to ([0-9.]+), Y .*; the plate reaches from X 0.00 to 225.00, Y 0.00 to "
                           "203.00 mm\\)$")
            .match(status);
    QVERIFY2(m.hasMatch(), qPrintable(status));
    QVERIFY2(std::fabs(m.captured(1).toFloat() - printedPast) < 0.05f, qPrintable(status));
    QVERIFY2(std::fabs(m.captured(2).toFloat() - 225.0f - m.captured(1).toFloat()) < 0.011f, qPrintable(status));
    QVERIFY(!QFile::exists(CGlobalSettings::tempDir + "/temp.gcode"));
}

// A slab that fits the plate but not with its skirt is named before the
// engine runs.
void tst_adhesion_engine::tooWideWithItsAdhesion()
{
    m_scene->setAdhesion(m_profile->getPlateAdhesion());
    m_scene->addObject(makeBoxObject(glm::vec3(0), glm::vec3(222, 20, 5), "/models/slab.stl"), false);
    QVERIFY(!m_scene->isInsidePlatform(m_scene->getObject(0)));
    bool ok = true;
    QCOMPARE(slice(&ok), "Slicing failed: slab.stl (222.0 x 20.0 mm) with its platform adhesion, 3.22 mm around it, "
                         "does not fit the plate (225.0 x 203.0 mm)");
    QVERIFY(!ok);
}

// Lines a user adds to the start and end G-code in their editor, in the
// forms the printer reads, each printing on the plate and past its edge; the
// refusal's cause, or nothing when the slice passes. The default start code
// leaves the head homed (at the plate's origin) with nothing extruded.
void tst_adhesion_engine::startAndEndGCode_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("end");
    QTest::addColumn<QString>("refused");
    const QString past = QStringLiteral("the print leaves the plate: %1 mm past its edge");
    const auto form = [&](const char* name, const QStringList& onStart, const QStringList& offStart,
                          const QStringList& onEnd, const QStringList& offEnd, const QString& cause) {
        QTest::addRow("%s, on the plate", name) << onStart << onEnd << QString();
        QTest::addRow("%s, past its edge", name) << offStart << offEnd << cause;
    };
    const auto startForm = [&](const char* name, const QStringList& on, const QStringList& off, const QString& cause) {
        form(name, on, off, {}, {}, cause);
    };
    startForm("relative moves", {"G91", "G1 X100 E1", "G90"}, {"G91", "G1 X200 E1", "G1 X50 E1", "G90"},
              past.arg("25.00"));
    startForm("offset", {"G1 X10", "G92 X0", "G1 X200 E1", "G28 X0"}, {"G1 X10", "G92 X0", "G1 X240 E1", "G28 X0"},
              past.arg("25.00"));
    startForm("arc", {"G2 X20 Y0 I10 J0 E1"}, {"G2 X250 Y100 I10 J0 E1"}, past.arg("25.00"));
    startForm("arc bulging out", {"G0 X195 Y100", "G3 X195 Y140 I0 J20 E1"}, {"G0 X215 Y100", "G3 X215 Y140 I0 J20 E1"},
              past.arg("10.00"));
    startForm("G01", {"G01 X200 E1"}, {"G01 X250 E1"}, past.arg("25.00"));
    startForm("line number and checksum", {"N10 G1 X200 E1*23"}, {"N10 G1 X250 E1*23"}, past.arg("25.00"));
    startForm("lower case", {"g1 x200 e1"}, {"g1 x250 e1"}, past.arg("25.00"));
    startForm("words without spaces", {"G1X200E1"}, {"G1X250E1"}, past.arg("25.00"));
    startForm("tabs", {"G1\tX200\tE1"}, {"G1\tX250\tE1"}, past.arg("25.00"));
    startForm("comment", {"G1 X200 E1 ; G1 X250 E2"}, {"G1 X250 E1 ; G1 X200 E2"}, past.arg("25.00"));
    startForm("exponent, an E word", {"G1 X3.5e38 E1"}, {"G1 X250e1 E1"}, past.arg("25.00"));
    startForm("number beyond the float range", {"G1 X200.00000000000000000000000000000000000000001 E1"},
              {"G1 X1000000000000000000000000000000000000000 E1"},
              "the print leaves the plate: a printing move goes to a position that is not a number");
    form("relative wipe in the end code", {}, {}, {"G90", "G0 X10 Y10", "M83", "G91", "G1 X-5 Y-5 E0.5", "G90", "M82"},
         {"G90", "G0 X10 Y10", "M83", "G91", "G1 X-15 Y-5 E0.5", "G90", "M82"}, past.arg("5.00"));
}

// A small cube in the plate's middle, sliced with the lines added to the
// profile's start and end G-code as the editor stores them.
void tst_adhesion_engine::startAndEndGCode()
{
    QFETCH(QStringList, start);
    QFETCH(QStringList, end);
    QFETCH(QString, refused);
    const QString line = QStringLiteral("\n");
    if (!start.isEmpty())
        m_profile->m_lStartGCode[0] += line + start.join(line);
    if (!end.isEmpty())
        m_profile->m_lEndGCode[0] = end.join(line) + line + m_profile->m_lEndGCode[0];
    m_scene->addObject(makeBoxObject(glm::vec3(0), glm::vec3(5, 5, 1), "/models/cube.stl"), true);
    bool ok = false;
    const QString status = slice(&ok);
    if (refused.isEmpty()) {
        QVERIFY2(ok, qPrintable(status));
    } else {
        QVERIFY2(!ok, qPrintable(status));
        QVERIFY2(status.startsWith("Slicing failed: " + refused), qPrintable(status));
    }
}

// A rod standing on the plate gets the brim around it: one too near the
// edge for the brim is refused before the engine runs, the brim named; 12 mm
// farther in, the engine prints it and its brim on the plate.
void tst_adhesion_engine::rodWithinTheBrimsReach()
{
    m_profile->getBaseSettings(0)->platformAdhesionType = AdhesionBrim;
    m_scene->setAdhesion(m_profile->getPlateAdhesion());
    CPrintableObject* box = makeBoxObject(glm::vec3(0), glm::vec3(20, 20, 10), "/models/box.stl");
    m_scene->addObject(box, true);
    const float base[2] = {0, 0};
    supportSettings rod = m_profile->m_SupportSettings;
    rod.RodDiameter = 3;
    box->addSupports(base, {glm::vec2(42, 0)}, {8}, {0}, {rod}, nullptr);
    box->setPosition(60, 0, true);
    const mesh* rodMesh = box->getSupport(0)->getMesh();
    glm::vec3 lo = rodMesh->getTransformedVertices().at(0), hi = lo;
    rodMesh->extendBox(&lo, &hi);
    const float reach = m_scene->adhesionReach(box);
    QVERIFY2(hi.x < kPlateRight - 5 && hi.x + reach > kPlateRight, qPrintable(QString::number(double(hi.x))));
    bool ok = true;
    QCOMPARE(slice(&ok), QString("Slicing failed: rod 1 of box.stl (at 102.0, 0.0 mm, 8.0 mm high) stands too near "
                                 "the edge of the plate (225.0 x 203.0 mm) for the platform adhesion, %1 mm around it")
                             .arg(double(reach), 0, 'f', 2));
    QVERIFY(!ok);

    box->removeAllSupports();
    box->addSupports(base, {glm::vec2(30, 0)}, {8}, {0}, {rod}, nullptr);
    box->update();
    const QString status = slice(&ok);
    QVERIFY2(ok, qPrintable(status));
    const GCodeExtent printed = GCodeExtent::ofFile(CGlobalSettings::tempDir + "/temp.gcode");
    QVERIFY2(printed.highest(0) <= 225.0f, qPrintable(QString::number(double(printed.highest(0)))));
}

QTEST_MAIN(tst_adhesion_engine)
#include "tst_adhesion_engine.moc"
