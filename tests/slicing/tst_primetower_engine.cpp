// The prime tower of a two-extruder print, sliced by the real engine through
// the launcher: wherever its settings put it, it prints on the plate with its
// adhesion, a tower too large for the plate is refused, and the arrangement
// keeps the models out of it.
#include "engineGCode.h"
#include "installedEngine.h"
#include "slicerFixtures.h"

#include "app/CGlobalSettings.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "slicing/CSlicer.h"
#include "slicing/launcher/GCodeExtent.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const float kPlateWidth = 225.0f;
const float kPlateDepth = 203.0f;
const float kCube = 20.0f;
// Low: the engine's G-code stays short.
const float kHeight = 3.0f;

// Where the extruding moves of the given kind (all others when exclude) lie.
QRectF extentOf(const GCode& g, const QString& type, bool exclude = false)
{
    QRectF r;
    bool first = true;
    for (const Extrusion& m : g.moves) {
        if ((m.type == type) == exclude)
            continue;
        if (first)
            r = QRectF(QPointF(m.x, m.y), QPointF(m.x, m.y));
        r.setCoords(qMin(r.left(), m.x), qMin(r.top(), m.y), qMax(r.right(), m.x), qMax(r.bottom(), m.y));
        first = false;
    }
    return r;
}

// The printing moves of the layers, raft layers included; the start G-code
// primes at the plate's corner.
GCodeExtent layersExtent(const QString& path)
{
    QFile file(path);
    GCodeExtent extent;
    if (!file.open(QIODevice::ReadOnly))
        return extent;
    const QByteArray gcode = file.readAll();
    const int layers = gcode.indexOf("\n;LAYER:");
    if (layers >= 0)
        extent.addLines(gcode.constData() + layers, gcode.constData() + gcode.size());
    return extent;
}

QString text(const QRectF& r)
{
    return QStringLiteral("X %1 to %2, Y %3 to %4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

} // namespace

class tst_primetower_engine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void heldOnThePlate_data();
    void heldOnThePlate();
    void tooLargeForThePlate_data();
    void tooLargeForThePlate();
    void clearOfTheModels_data();
    void clearOfTheModels();

private:
    // A kCube x kCube x kHeight box standing at (x, y), printed by the extruder.
    CPrintableObject* addCube(const QString& name, float x, float y, int extruder);
    // The plate takes the settings, as the main window gives them, and is
    // sliced; the last status text.
    QString slice(bool* ok);
    QString gcodeFile() const { return CGlobalSettings::tempDir + "/temp.gcode"; }

    std::unique_ptr<scene> m_scene;
    std::unique_ptr<CProfile> m_profile;
    std::unique_ptr<CSlicer> m_slicer;
};

void tst_primetower_engine::initTestCase()
{
    const QString missing = useInstalledEngine();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

// The first start's settings on the two-extruder printer, all at once.
void tst_primetower_engine::init()
{
    m_scene.reset(new scene);
    m_scene->setOneByOne(false);
    m_profile.reset(new CProfile);
    loadDefaultProfile(m_profile.get());
    m_profile->getBaseSettings(0)->PrintPartsOneByOne = false;
    m_profile->m_PreferenceSettings.ExtruderCount = 2;
    QVERIFY(m_profile->getExpertSettings(0)->PrimeTowerEnable);
}

void tst_primetower_engine::cleanup()
{
    m_slicer.reset();
    m_scene.reset();
    m_profile.reset();
}

CPrintableObject* tst_primetower_engine::addCube(const QString& name, float x, float y, int extruder)
{
    CPrintableObject* cube = makeBoxObject(glm::vec3(0), glm::vec3(kCube, kCube, kHeight), "/models/" + name);
    cube->setExtruder(0, extruder);
    cube->setPosition(x, y, true);
    m_scene->addObject(cube, true);
    return cube;
}

QString tst_primetower_engine::slice(bool* ok)
{
    m_scene->setAdhesion(m_profile->getPlateAdhesion());
    m_scene->setPrimeTower(m_profile->getPrimeTower());
    // The G-code lives as long as its slicer.
    m_slicer.reset(new CSlicer(m_scene.get(), m_profile.get()));
    QSignalSpy done(m_slicer.get(), &CSlicer::SliceDone);
    QSignalSpy status(m_slicer.get(), &CSlicer::SetStatusMessage);
    m_slicer->runSlicer();
    *ok = done.wait(240000) && done.first().at(0).toBool();
    return status.isEmpty() ? QString() : status.last().at(0).toString();
}

// The two cubes, one on each extruder; the tower at a place of its
// settings. Where the tower with its adhesion would cross an edge, the print
// reaches that edge to within the slack: the skirt's lines are counted as
// around the tower alone, where the engine lays them around the whole plate.
void tst_primetower_engine::heldOnThePlate_data()
{
    QTest::addColumn<int>("adhesion");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("edges"); // those the print reaches
    QTest::addColumn<double>("slack");
    QTest::newRow("skirt, at its default") << int(AdhesionSkirt) << QPointF(180, 180) << "back" << 1.5;
    QTest::newRow("brim, at its default") << int(AdhesionBrim) << QPointF(180, 180) << "back" << 1.0;
    QTest::newRow("raft, at its default") << int(AdhesionRaft) << QPointF(180, 180) << "back" << 0.3;
    QTest::newRow("on the plate, where it is") << int(AdhesionSkirt) << QPointF(100, 60) << "" << 0.0;
    QTest::newRow("front-left corner") << int(AdhesionBrim) << QPointF(0, 0) << "left front" << 1.0;
    QTest::newRow("front-right corner") << int(AdhesionSkirt) << QPointF(225, 0) << "right front" << 1.5;
    QTest::newRow("back-left corner") << int(AdhesionRaft) << QPointF(0, 203) << "left back" << 0.3;
    QTest::newRow("back-right corner") << int(AdhesionBrim) << QPointF(225, 203) << "right back" << 1.0;
    QTest::newRow("beyond the plate") << int(AdhesionSkirt) << QPointF(1000, 1000) << "right back" << 1.5;
}

void tst_primetower_engine::heldOnThePlate()
{
    QFETCH(int, adhesion);
    QFETCH(QPointF, at);
    QFETCH(QString, edges);
    QFETCH(double, slack);
    m_profile->getBaseSettings(0)->platformAdhesionType = adhesion;
    expertSettings* e = m_profile->getExpertSettings(0);
    e->PrimeTowerXPos = at.x();
    e->PrimeTowerYPos = at.y();
    addCube("left.stl", -20, 0, 0);
    addCube("right.stl", 20, 0, 1);
    bool ok = false;
    const QString status = slice(&ok);
    QVERIFY2(ok, qPrintable(status));
    // The stored settings stay as they were.
    QCOMPARE(QPointF(e->PrimeTowerXPos, e->PrimeTowerYPos), at);

    const GCodeExtent printed = layersExtent(gcodeFile());
    const QRectF all(QPointF(printed.lowest(0), printed.lowest(1)), QPointF(printed.highest(0), printed.highest(1)));
    QVERIFY2(QRectF(0, 0, kPlateWidth, kPlateDepth).contains(all), qPrintable(text(all)));
    const bool reaches[] = {all.left() <= slack, all.right() >= kPlateWidth - slack, all.top() <= slack,
                            all.bottom() >= kPlateDepth - slack};
    const char* sides[] = {"left", "right", "front", "back"};
    for (int side = 0; side < 4; ++side) {
        if (edges.contains(sides[side]))
            QVERIFY2(reaches[side], qPrintable(QString("%1: %2").arg(sides[side], text(all))));
    }

    // The whole square prints; where it fits, where its settings put it
    // (its right and front edges).
    const QRectF tower = extentOf(readGCode(gcodeFile()), QStringLiteral("PRIME-TOWER"));
    const double size = e->PrimeTowerSize;
    QVERIFY2(tower.width() > size - 0.5 && tower.height() > size - 0.5, qPrintable(text(tower)));
    if (edges.isEmpty())
        QVERIFY2(std::fabs(tower.right() - at.x()) < 0.25 && std::fabs(tower.top() - at.y()) < 0.25,
                 qPrintable(text(tower)));
}

// A tower that cannot stand on the plate with its adhesion is refused with
// its size named when both extruders print; with one, no tower prints.
void tst_primetower_engine::tooLargeForThePlate_data()
{
    QTest::addColumn<int>("rightExtruder");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("both extruders") << 1
                                    << "Slicing failed: the prime tower (Prime Tower Size 1000.0 mm) with its platform "
                                       "adhesion, 4.04 mm around it, does not fit the plate (225.0 x 203.0 mm)";
    QTest::newRow("one extruder") << 0 << QString();
}

void tst_primetower_engine::tooLargeForThePlate()
{
    QFETCH(int, rightExtruder);
    QFETCH(QString, refusal);
    m_profile->getExpertSettings(0)->PrimeTowerSize = 1000;
    addCube("left.stl", -20, 0, 0);
    addCube("right.stl", 20, 0, rightExtruder);
    bool ok = false;
    const QString status = slice(&ok);
    if (!refusal.isEmpty()) {
        QCOMPARE(status, refusal);
        QVERIFY(!ok);
        QVERIFY(!QFile::exists(gcodeFile()));
        return;
    }
    QVERIFY2(ok, qPrintable(status));
    QVERIFY(extentOf(readGCode(gcodeFile()), QStringLiteral("PRIME-TOWER")).isNull());
}

// A model on R where the tower stands: placed there by hand it is refused
// with the model named; arranged or multiplied, the models stand clear of
// the tower, and no model prints inside its square.
void tst_primetower_engine::clearOfTheModels_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("placed by hand") << "hand"
                                    << "Slicing failed: right.stl stands on the prime tower (20.0 mm square at X "
                                       "180.00, Y 177.92 mm); move the model or the tower";
    QTest::newRow("arranged") << "arrange" << QString();
    QTest::newRow("multiplied") << "multiply" << QString();
}

void tst_primetower_engine::clearOfTheModels()
{
    QFETCH(QString, how);
    QFETCH(QString, refusal);
    m_scene->setPrimeTower(m_profile->getPrimeTower());
    if (how == QLatin1String("hand")) {
        addCube("left.stl", 0, 0, 0);
        addCube("right.stl", 57.5f, 75, 1);
    } else {
        // Slabs whose block, centred on the plate, reaches into the tower's corner.
        const auto slab = [](int extruder) {
            CPrintableObject* obj = makeBoxObject(glm::vec3(0), glm::vec3(80, 80, kHeight), "/models/slab.stl");
            obj->setExtruder(0, extruder);
            return obj;
        };
        m_scene->addObject(slab(1), true);
        QList<CPrintableObject*> more;
        for (int extruder : {0, 1, 0})
            more << slab(extruder);
        if (how == QLatin1String("arrange")) {
            for (CPrintableObject* obj : qAsConst(more))
                m_scene->addObject(obj, true);
            m_scene->arrangeModels();
        } else {
            m_scene->addArranged(more);
        }
        for (int i = 0; i < m_scene->getObjectCount(); ++i)
            QVERIFY(m_scene->isInsidePlatform(m_scene->getObject(i)));
    }
    bool ok = false;
    const QString status = slice(&ok);
    if (!refusal.isEmpty()) {
        QCOMPARE(status, refusal);
        QVERIFY(!ok);
        return;
    }
    QVERIFY2(ok, qPrintable(status));
    const GCode g = readGCode(gcodeFile());
    const QRectF tower = extentOf(g, QStringLiteral("PRIME-TOWER"));
    QVERIFY(!tower.isNull());
    for (const Extrusion& m : g.moves) {
        if (m.type != QLatin1String("PRIME-TOWER") && m.type != QLatin1String("SKIRT"))
            QVERIFY2(!tower.contains(m.x, m.y), qPrintable(QString("%1 at %2, %3").arg(m.type).arg(m.x).arg(m.y)));
    }
}

QTEST_MAIN(tst_primetower_engine)
#include "tst_primetower_engine.moc"
