/*
 * Checks what a scene does with the objects on its plate: pushing them apart, testing them against
 * the edges, the adhesion and the prime tower, and naming, ordering, merging and unmerging them.
 * The origin is the plate's centre, so the default 225 x 203 mm plate reaches from -112.5 to 112.5
 * and from -101.5 to 101.5. A scene starts in one-by-one mode, whose head clearance keeps objects
 * far apart; tests that need plain gaps switch it off first. Objects handed to addObject belong to
 * the scene until they are taken out again. Counting StartSlicer signals shows which changes ask
 * for new slicing.
 */
#include "app/CGlobalSettings.h"
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/mesh.h"
#include "model/packerLimits.h"
#include "model/scene.h"
#include "modelFixtures.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <glm/vec2.hpp>

#include <memory>

// Lets pushApart keep its positions in table columns.
Q_DECLARE_METATYPE(glm::vec2)

namespace {

glm::vec2 position(const CPrintableObject* obj)
{
    glm::vec2 p;
    obj->getPosition(&p.x, &p.y);
    return p;
}

// Allows eps on each axis, since pushed positions are float sums such as 10.9 + 5.1 that may miss
// the expected value by a rounding error.
bool near(const glm::vec2& a, const glm::vec2& b, float eps = 1e-4f)
{
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

// This is a macro because QVERIFY2 returns from the function it stands in: a wrong position ends
// the calling test and is reported with that test's line. The do-while makes it one statement, and
// p_ reads the position only once.
#define COMPARE_POS(obj, ex, ey)                                                                                       \
    do {                                                                                                               \
        const glm::vec2 p_ = position(obj);                                                                            \
        QVERIFY2(near(p_, glm::vec2((ex), (ey))),                                                                      \
                 qPrintable(QStringLiteral("at (%1, %2), expected (%3, %4)").arg(p_.x).arg(p_.y).arg(ex).arg(ey)));    \
    } while (false)

// A plate in normal mode without gaps.
void normalMode(scene& s)
{
    // With the mode off, the gap is the one given to setDistanceBetweenParts, which starts at 0.
    s.setOneByOne(false);
}

} // namespace

class tst_scene : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void defaults();
    void headSizeAndPackerLimits();
    void pushApart_data();
    void pushApart();
    void overlapUsesGapOfMode();
    void pushApartChain();
    void insidePlatform_data();
    void insidePlatform();
    void adhesionAtTheEdges_data();
    void adhesionAtTheEdges();
    void adhesionAroundRods();
    void primeTowerHeld_data();
    void primeTowerHeld();
    void primeTowerMeets();
    void findNearestOverlapping();
    void centerObjects();
    void arrangeSmallPlates();
    void removeAndClear();
    void setObjectOrder();
    void baseFileName_data();
    void baseFileName();
    void objectsName_data();
    void objectsName();
    void objectsNameOfTheSlice();
    void mergeAndUnmergeAll();
    void unmergeSelectedPart();
    void unmergeWithoutRecord_data();
    void unmergeWithoutRecord();
    void mergeAllObjects();

private:
    // One folder serves the whole run; it is removed from the disk together with the test object.
    QTemporaryDir m_temp;
};

// QtTest calls init before each test function and each table row. The scene deletes temp.stl from
// this folder when the plate becomes empty, so the path has to lead to the test's own folder
// before a scene is used.
void tst_scene::init()
{
    CGlobalSettings::tempDir = m_temp.path();
}

void tst_scene::defaults()
{
    scene s;
    QSignalSpy spy(&s, &scene::StartSlicer);
    float x, y, z;
    s.getPlatformSize(&x, &y, &z);
    QCOMPARE(x, 225.0f);
    QCOMPARE(y, 203.0f);
    QCOMPARE(z, 220.0f);
    // Null is accepted for values the caller does not want.
    s.getPlatformSize(nullptr, nullptr, nullptr);
    s.getPartsDistance(&x, &y, nullptr); // one-by-one mode is on
    QCOMPARE(x, 34.0f);
    QCOMPARE(y, 37.5f);
    QVERIFY(s.getDrawRectangleForAllParts());
    // With an empty plate there is nothing to slice, so a changed profile sends no signal.
    s.profileChanged();
    QCOMPARE(spy.count(), 0);

    s.setOneByOne(false);
    s.getPartsDistance(&x, &y, nullptr);
    QCOMPARE(x, 0.0f);
    QCOMPARE(y, 0.0f);
    QCOMPARE(spy.count(), 0); // nothing on the plate

    // The true keeps the object where it is and sends no signal, so the count of 1 below comes
    // from profileChanged alone. With false the scene would arrange the plate.
    s.addObject(makePlacedBox(0, 0, 10), true);
    s.profileChanged();
    QCOMPARE(spy.count(), 1);
    QVERIFY(!s.getObject(1) && !s.getObject(-1));
    QVERIFY(!s.findObjectById(-5));
    QCOMPARE(s.findObjectById(s.getObject(0)->m_iId), s.getObject(0));
}

// The packer's limits are global variables. The scene's setters have to keep them in step with the
// plate size, the head and the mode, so they are read back here after each group of changes.
void tst_scene::headSizeAndPackerLimits()
{
    scene s;
    s.setPrinterHeadSize(20, 30, 40, 10, 25);
    float x, y;
    s.getPartsDistance(&x, &y, nullptr);
    QCOMPARE(x, 30.0f);
    QCOMPARE(y, 40.0f);
    // In one-by-one mode the area is the plate less 2 mm plus the head clearance: 225 - 2 + 30 =
    // 253 and 203 - 2 + 40 = 241.
    QCOMPARE(packerAreaWidth, 225.0f - 2 + 30);
    QCOMPARE(packerAreaDepth, 203.0f - 2 + 40);
    QCOMPARE(packerGantryHeight, 25.0f);
    QCOMPARE(packerClearanceX, 30.0f);
    QCOMPARE(packerClearanceY, 40.0f);

    // The normal gap can be set while one-by-one mode is still on; it takes effect with the
    // switch.
    s.setDistanceBetweenParts(3, 4);
    s.setOneByOne(false);
    // In normal mode no clearance is added to the area: 300 - 2 = 298 and 200 - 2 = 198.
    s.setPlatformSize(300, 200, 100);
    QCOMPARE(packerAreaWidth, 298.0f);
    QCOMPARE(packerAreaDepth, 198.0f);
    QCOMPARE(packerDistanceX, 3.0f);
    QCOMPARE(packerDistanceY, 4.0f);
    s.getPartsDistance(&x, &y, nullptr);
    QCOMPARE(x, 3.0f);
    QCOMPARE(y, 4.0f);
}

void tst_scene::pushApart_data()
{
    QTest::addColumn<glm::vec2>("a");
    QTest::addColumn<glm::vec2>("b");
    QTest::addColumn<glm::vec2>("movedA");
    QTest::addColumn<glm::vec2>("movedB");
    QTest::addColumn<float>("size");
    // Square footprints, no gap; the separation is the size + 1.1.
    QTest::newRow("10.9 apart counts as 10")
        << glm::vec2(0, 0) << glm::vec2(10.9f, 0) << glm::vec2(-5.1f, 0) << glm::vec2(16, 0) << 20.0f;
    // With no distance on either axis this is a tie as well, and each object moves by 21.1 / 2 =
    // 10.55.
    QTest::newRow("same place: first to +Y")
        << glm::vec2(0, 0) << glm::vec2(0, 0) << glm::vec2(0, 10.55f) << glm::vec2(0, -10.55f) << 20.0f;
    // The distances 5.5 and 5.9 both count as 5. Each object moves (21.1 - 5.9) / 2 = 7.6 along Y,
    // to 13.5 and -7.6.
    QTest::newRow("tie of whole mm goes to Y")
        << glm::vec2(5.5f, 5.9f) << glm::vec2(0, 0) << glm::vec2(5.5f, 13.5f) << glm::vec2(0, -7.6f) << 20.0f;
    // The distances are 12 in X and 7 in Y, so each object moves (21.1 - 12) / 2 = 4.55 along X
    // and keeps its Y.
    QTest::newRow("X wins") << glm::vec2(-2, 8) << glm::vec2(10, 1) << glm::vec2(-6.55f, 8) << glm::vec2(14.55f, 1)
                            << 20.0f;
    // 20.8 apart counts as 20, below 20.6.
    QTest::newRow("20.6 wide, 20.8 apart")
        << glm::vec2(0, 0) << glm::vec2(20.8f, 0) << glm::vec2(-0.45f, 0) << glm::vec2(21.25f, 0) << 20.6f;
}

void tst_scene::pushApart()
{
    QFETCH(glm::vec2, a);
    QFETCH(glm::vec2, b);
    QFETCH(glm::vec2, movedA);
    QFETCH(glm::vec2, movedB);
    QFETCH(float, size);
    scene s;
    normalMode(s);
    QSignalSpy spy(&s, &scene::StartSlicer);
    CPrintableObject* oa = makePlacedBox(a.x, a.y, size);
    CPrintableObject* ob = makePlacedBox(b.x, b.y, size);
    s.addObject(oa, true);
    s.addObject(ob, true);
    QVERIFY(s.isOverlapping(oa, ob));
    // An object does not count as overlapping itself, or it would have to be pushed away from its
    // own place.
    QVERIFY(!s.isOverlapping(oa, oa));
    s.resolveOverlaps(false);
    COMPARE_POS(oa, movedA.x, movedA.y);
    COMPARE_POS(ob, movedB.x, movedB.y);
    QVERIFY(!s.isOverlapping(oa, ob));
    // Two objects were moved, but the plate as a whole signals once.
    QCOMPARE(spy.count(), 1);

    // skip only signals.
    s.getObject(0)->setPosition(b.x, b.y, true);
    s.getObject(1)->setPosition(b.x, b.y, true);
    s.resolveOverlaps(true);
    QCOMPARE(spy.count(), 2);
    QVERIFY(s.isOverlapping(oa, ob));
}

void tst_scene::overlapUsesGapOfMode()
{
    scene s;
    // The gap of 2 is stored but has no effect while one-by-one mode is on.
    s.setDistanceBetweenParts(2, 2);
    CPrintableObject* a = makePlacedBox(0, 0, 20);
    CPrintableObject* b = makePlacedBox(40, 0, 20);
    s.addObject(a, true);
    s.addObject(b, true);
    QVERIFY(s.isOverlapping(a, b)); // one-by-one: 40 < 34 + 20
    s.setOneByOne(false);
    QVERIFY(!s.isOverlapping(a, b)); // normal: 40 >= 2 + 20
    // Leaving one-by-one mode needs less room, so nothing is moved.
    QCOMPARE(position(a), glm::vec2(0, 0));

    // Switching one-by-one on pushes them apart by the head clearance.
    QSignalSpy spy(&s, &scene::StartSlicer);
    // The centres have to be 34 + 20 + 1.1 = 55.1 apart, shared evenly around their middle at x =
    // 20, which makes 27.55 to each side.
    s.setOneByOne(true);
    QVERIFY(!s.isOverlapping(a, b));
    COMPARE_POS(a, 20 - 27.55f, 0);
    COMPARE_POS(b, 20 + 27.55f, 0);
    // This one switch signals twice, whereas a call of resolveOverlaps alone signals once.
    QCOMPARE(spy.count(), 2);
}

void tst_scene::pushApartChain()
{
    // Three objects in one place: each push may cause the next.
    scene s;
    normalMode(s);
    for (int i = 0; i < 3; ++i)
        s.addObject(makePlacedBox(0, 0, 20), true);
    QSignalSpy spy(&s, &scene::StartSlicer);
    s.resolveOverlaps(false);
    // Slicing is asked for once, after the plate has settled, and not after each push.
    QCOMPARE(spy.count(), 1);
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 3; ++j)
            QVERIFY(!s.isOverlapping(s.getObject(i), s.getObject(j)));
    }
}

// The furthest places are 112.5 - 10 = 102.5 in X and 101.5 - 10 = 91.5 in Y. Touching an edge, or
// reaching the full height of 220, still counts as inside.
void tst_scene::insidePlatform_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("height");
    QTest::addColumn<bool>("inside");
    // A 20 x 20 footprint on the 225 x 203 x 220 plate.
    QTest::newRow("centre") << 0.0f << 0.0f << 10.0f << true;
    QTest::newRow("touching +X") << 102.5f << 0.0f << 10.0f << true;
    QTest::newRow("touching -X") << -102.5f << 0.0f << 10.0f << true;
    QTest::newRow("touching +Y") << 0.0f << 91.5f << 10.0f << true;
    QTest::newRow("touching -Y") << 0.0f << -91.5f << 10.0f << true;
    QTest::newRow("0.01 over +X") << 102.51f << 0.0f << 10.0f << false;
    QTest::newRow("0.01 over -Y") << 0.0f << -91.51f << 10.0f << false;
    QTest::newRow("as tall as the plate") << 0.0f << 0.0f << 220.0f << true;
    QTest::newRow("taller than the plate") << 0.0f << 0.0f << 220.01f << false;
}

void tst_scene::insidePlatform()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, height);
    QFETCH(bool, inside);
    scene s;
    std::unique_ptr<CPrintableObject> obj(makePlacedBox(x, y, 20, height));
    QCOMPARE(s.isInsidePlatform(obj.get()), inside);
    // A null object counts as not inside, so callers need no check of their own.
    QVERIFY(!s.isInsidePlatform(nullptr));
}

// Has to come before the first table that uses the type as a column.
Q_DECLARE_METATYPE(PlateAdhesion)

void tst_scene::adhesionAtTheEdges_data()
{
    QTest::addColumn<PlateAdhesion>("adhesion");
    QTest::addColumn<float>("width"); // of a footprint 20 mm deep
    QTest::addColumn<float>("reach");
    // The engine's lines on the first layer, 0.52 mm wide, around an outline
    // 0.3 mm inside the footprint; what it printed for these settings:
    // centre lines 2.96, 3.48 and 9.84 mm past the footprint, a raft 4.68 mm.
    const auto skirt = [](float gap, int lines) { return PlateAdhesion{-0.3f, gap, 0.52f, lines, 150}; };
    // The brim starts right at the outline: -0.3 + 20 x 0.52 = 10.1. The raft has no lines of its
    // own and reaches -0.3 + 5 = 4.7.
    const PlateAdhesion brim{-0.3f, 0, 0.52f, 20, 150};
    const PlateAdhesion raft{-0.3f, 5, 0, 0, 0};
    // Outline, gap and one line add up to -0.3 + 3 + 0.52 = 3.22.
    QTest::newRow("skirt") << skirt(3, 1) << 100.0f << 3.22f;
    // One line around a 10 x 20 footprint is only some 84 mm long, short of the 150 required, so a
    // second one is added: 3.22 + 0.52 = 3.74. Around a 100 mm wide model the first line is
    // already long enough.
    QTest::newRow("skirt of a small model, lengthened") << skirt(3, 1) << 10.0f << 3.74f;
    QTest::newRow("skirt of 3 lines") << skirt(3, 3) << 100.0f << 4.26f;
    // Three lines around the small model already exceed 150 mm together, so none is added.
    QTest::newRow("skirt past a small model's minimal length") << skirt(3, 3) << 10.0f << 4.26f;
    QTest::newRow("brim") << brim << 100.0f << 10.1f;
    // The last field comes on top of the skirt: 3.22 + 0.52 = 3.74.
    QTest::newRow("skirt and the other extruder's prime line")
        << PlateAdhesion{-0.3f, 3, 0.52f, 1, 150, 0.52f} << 100.0f << 3.74f;
    QTest::newRow("raft") << raft << 100.0f << 4.7f;
    QTest::newRow("raft of a wider first layer") << PlateAdhesion{0.3f, 8, 0, 0, 0} << 100.0f << 8.3f;
    // The sum would be -0.3. A negative reach would let the footprint stick out over the edge, so
    // it is held at 0.
    QTest::newRow("nothing inside the footprint") << PlateAdhesion{-0.3f, 0, 0, 0, 0} << 100.0f << 0.0f;
}

// The footprint and the adhesion's reach touching an edge stand on the
// plate; 0.01 mm further they do not, whichever edge it is.
void tst_scene::adhesionAtTheEdges()
{
    QFETCH(PlateAdhesion, adhesion);
    QFETCH(float, width);
    QFETCH(float, reach);
    scene s;
    s.setAdhesion(adhesion);
    std::unique_ptr<CPrintableObject> obj(makeBoxObject(glm::vec3(0), glm::vec3(width, 20, 5)));
    // The reach may be off by less than 0.001, well below the 0.01 steps tried at the edges.
    QVERIFY(std::fabs(s.adhesionReach(obj.get()) - reach) < 0.001f);
    // These are the furthest centre positions at which footprint and reach still fit. For the
    // first skirt row X is 112.5 - 50 - 3.22 = 59.28.
    const float edgeX = 112.5f - width / 2 - reach, edgeY = 101.5f - 10 - reach;
    const QPointF edges[] = {{edgeX, 0}, {-edgeX, 0}, {0, edgeY}, {0, -edgeY}};
    for (const QPointF& at : edges) {
        // Moves the point 0.01 outward along its non-zero coordinate; the one that is 0 stays.
        const QPointF further = at
                                + QPointF(at.x() > 0   ? 0.01
                                          : at.x() < 0 ? -0.01
                                                       : 0,
                                          at.y() > 0   ? 0.01
                                          : at.y() < 0 ? -0.01
                                                       : 0);
        obj->setPosition(float(at.x()), float(at.y()), true);
        QVERIFY2(s.isInsidePlatform(obj.get()), qPrintable(QString("at %1, %2").arg(at.x()).arg(at.y())));
        obj->setPosition(float(further.x()), float(further.y()), true);
        QVERIFY2(!s.isInsidePlatform(obj.get()), qPrintable(QString("at %1, %2").arg(further.x()).arg(further.y())));
    }
    // The arrangement keeps the reach free too.
    s.addObject(obj.release(), false);
    // release passed the object to the scene, so obj is empty now and the object is looked up
    // there.
    QVERIFY(s.isInsidePlatform(s.getObject(0)));
}

// Rods that stand on the plate get the adhesion around them; rods that
// stand on their model do not.
void tst_scene::adhesionAroundRods()
{
    scene s;
    s.setAdhesion(PlateAdhesion{-0.3f, 3, 0.52f, 1, 150});
    std::unique_ptr<CPrintableObject> obj(makeBoxObject(glm::vec3(0), glm::vec3(100, 20, 30)));
    obj->setPosition(50, 0, true); // 3.22 mm of skirt fit to its right
    const float base[2] = {50, 0};
    supportSettings rod;
    rod.RodDiameter = 2; // its sides 0.71 mm from its axis: it ends at x 110.71
    // The rod's axis is at 50 + 60 = 110. It starts at height 10, on the model, so only its own
    // side at 110.71 counts against the edge at 112.5.
    obj->addSupports(base, {glm::vec2(60, 0)}, {20}, {10}, {rod}, nullptr);
    QCOMPARE(s.rodOutsidePlatform(obj.get()), -1);
    // The same rod starting at height 0 stands on the plate and carries the skirt: 110.71 + 3.22 =
    // 113.93, past the edge. The result is the index of that rod, which is 1 because the first rod
    // is still there as 0; -1 means that no rod is outside.
    obj->addSupports(base, {glm::vec2(60, 0)}, {20}, {0}, {rod}, nullptr);
    QCOMPARE(s.rodOutsidePlatform(obj.get()), 1);
    s.setAdhesion(PlateAdhesion());
    QCOMPARE(s.rodOutsidePlatform(obj.get()), -1);
}

void tst_scene::primeTowerHeld_data()
{
    QTest::addColumn<QPointF>("at"); // its right and front edges, from the plate's front-left corner
    QTest::addColumn<double>("size");
    QTest::addColumn<QPointF>("held");
    QTest::addColumn<bool>("fits");
    // On the 225 x 203 plate, with 4.04 mm of adhesion around it.
    QTest::newRow("where it fits") << QPointF(100, 100) << 20.0 << QPointF(100, 100) << true;
    QTest::newRow("its default") << QPointF(180, 180) << 20.0 << QPointF(180, 178.96) << true;
    QTest::newRow("front-left corner") << QPointF(0, 0) << 20.0 << QPointF(24.04, 4.04) << true;
    QTest::newRow("back-right, beyond the plate") << QPointF(1000, 1000) << 20.0 << QPointF(220.96, 178.96) << true;
    // The largest size with room in depth is 203 - 2 x 4.04 = 194.92, which leaves the front edge
    // a single place, 4.04.
    QTest::newRow("as deep as the plate") << QPointF(180, 180) << 194.92 << QPointF(198.96, 4.04) << true;
    QTest::newRow("deeper than the plate") << QPointF(180, 180) << 195.0 << QPointF(180, 180) << false;
    QTest::newRow("size 1000") << QPointF(180, 180) << 1000.0 << QPointF(180, 180) << false;
}

// The tower moves inward just as far as its square with the adhesion needs;
// its settings' place is kept when it fits, and when it cannot fit at all.
void tst_scene::primeTowerHeld()
{
    QFETCH(QPointF, at);
    QFETCH(double, size);
    QFETCH(QPointF, held);
    QFETCH(bool, fits);
    const PrimeTower tower = PrimeTower::held(true, at.x(), at.y(), size, 4.04, 225, 203);
    QCOMPARE(tower.fits(), fits);
    QVERIFY2(std::fabs(tower.x - held.x()) < 1e-9 && std::fabs(tower.y - held.y()) < 1e-9,
             qPrintable(QString("held at %1, %2").arg(tower.x).arg(tower.y)));
}

// A model touching the tower's square is clear of it; 0.01 mm into it, it
// meets it. A tower the engine does not print meets nothing.
void tst_scene::primeTowerMeets()
{
    scene s;
    s.setPrimeTower(PrimeTower::held(true, 100, 100, 20, 4.04, 225, 203)); // x -32.5 .. -12.5, y -1.5 .. 18.5
    // The box's left side is at -2.5 - 10 = -12.5, exactly the tower's right side. The 4.04 mm of
    // adhesion around the tower does not count here, only the square itself.
    std::unique_ptr<CPrintableObject> obj(makePlacedBox(-2.5f, 8.5f, 20));
    QVERIFY(!s.meetsPrimeTower(obj.get()));
    obj->setPosition(-2.51f, 8.5f, true);
    QVERIFY(s.meetsPrimeTower(obj.get()));
    // Now the box is behind the tower: its front side at 28.5 - 10 = 18.5 is where the tower ends.
    obj->setPosition(-22.5f, 28.5f, true);
    QVERIFY(!s.meetsPrimeTower(obj.get()));
    obj->setPosition(-22.5f, 28.49f, true);
    QVERIFY(s.meetsPrimeTower(obj.get()));
    s.setPrimeTower(PrimeTower::held(false, 100, 100, 20, 4.04, 225, 203));
    QVERIFY(!s.meetsPrimeTower(obj.get()));
}

// The scene stays in one-by-one mode, yet objects 20 mm apart are not found: unlike isOverlapping,
// this search compares the bare footprints without the head clearance. Distances are cut to whole
// millimetres here too, so 20.5 counts as 20.
void tst_scene::findNearestOverlapping()
{
    scene s;
    CPrintableObject* dropped = makePlacedBox(0, 0, 20);
    CPrintableObject* farther = makePlacedBox(15.5f, 0, 20); // 15 < 20: overlaps
    CPrintableObject* nearer = makePlacedBox(0, -12, 20);
    CPrintableObject* apart = makePlacedBox(0, 20.5f, 20); // 20 is not < 20
    for (CPrintableObject* obj : {dropped, farther, nearer, apart})
        s.addObject(obj, true);
    // Both farther and nearer overlap the dropped object; 12 mm away beats 15.5, although farther
    // was added first.
    QCOMPARE(s.findNearestOverlapping(dropped), nearer);
    nearer->setPosition(0, -30, true);
    QCOMPARE(s.findNearestOverlapping(dropped), farther);
    farther->setPosition(30, 0, true);
    QVERIFY(!s.findNearestOverlapping(dropped));
}

void tst_scene::centerObjects()
{
    scene s;
    s.centerObjects(); // empty: nothing
    normalMode(s);
    CPrintableObject* a = makePlacedBox(10, 10, 20);
    CPrintableObject* b = makePlacedBox(50, 40, 10);
    s.addObject(a, true);
    s.addObject(b, true);
    // Both objects get the same shift of (-27.5, -22.5), so the distance of (40, 30) between them
    // is kept.
    s.centerObjects();
    // The group spans x 0..55 and y 0..45.
    COMPARE_POS(a, 10 - 27.5f, 10 - 22.5f);
    COMPARE_POS(b, 50 - 27.5f, 40 - 22.5f);
}

// Arranging an empty plate sends no signal. A single object goes to the centre wherever it stood,
// with one signal.
void tst_scene::arrangeSmallPlates()
{
    scene s;
    QSignalSpy spy(&s, &scene::StartSlicer);
    s.arrangeModels();
    QCOMPARE(spy.count(), 0);
    CPrintableObject* obj = makePlacedBox(40, -30, 20);
    s.addObject(obj, false);
    COMPARE_POS(obj, 0, 0);
    QCOMPARE(spy.count(), 1);
}

// removeObject deletes the object unless its second argument is true; then the caller owns it
// again. The scene also deletes temp.stl when the last object leaves, be it through removeObject
// or through clear.
void tst_scene::removeAndClear()
{
    const QString tempStl = m_temp.filePath(QStringLiteral("temp.stl"));
    auto touch = [&] {
        QFile f(tempStl);
        QVERIFY(f.open(QIODevice::WriteOnly));
    };

    scene s;
    normalMode(s);
    // A QPointer tells whether the scene has deleted the object without touching freed memory.
    QPointer<CPrintableObject> a = makePlacedBox(-50, 0, 10);
    QPointer<CPrintableObject> b = makePlacedBox(50, 0, 10);
    s.addObject(a, true);
    s.addObject(b, true);
    touch();
    // An object the scene does not hold has to be ignored. Deleting it there would make the
    // unique_ptr delete it a second time.
    std::unique_ptr<CPrintableObject> foreign(makePlacedBox(0, 0, 5));
    s.removeObject(foreign.get(), false);
    QCOMPARE(s.getObjectCount(), 2);
    s.removeObject(a, false);
    QVERIFY(a.isNull());
    QVERIFY(QFile::exists(tempStl)); // the plate is not empty yet
    s.removeObject(b, true);
    QVERIFY(!b.isNull());
    QCOMPARE(s.getObjectCount(), 0);
    QVERIFY(!QFile::exists(tempStl));

    // b survived its removal, so it can be added again; this time clear deletes it.
    s.addObject(b, true);
    touch();
    s.clear();
    QVERIFY(b.isNull());
    QVERIFY(!QFile::exists(tempStl));
}

// The order is given by object IDs and not by list positions. Unknown IDs, such as -7, and
// repeated ones are passed over.
void tst_scene::setObjectOrder()
{
    scene s;
    normalMode(s);
    QList<CPrintableObject*> objects;
    for (int i = 0; i < 3; ++i) {
        objects << makePlacedBox(-60 + 60 * i, 0, 10);
        s.addObject(objects.last(), true);
    }
    s.setObjectOrder({objects[2]->m_iId, -7, objects[1]->m_iId, objects[0]->m_iId});
    QCOMPARE(s.getObject(0), objects[2]);
    QCOMPARE(s.getObject(1), objects[1]);
    QCOMPARE(s.getObject(2), objects[0]);

    // An object whose ID is left out leaves the list without being deleted.
    s.setObjectOrder({objects[0]->m_iId, objects[0]->m_iId, objects[2]->m_iId});
    QCOMPARE(s.getObjectCount(), 2);
    QCOMPARE(s.getObject(0), objects[0]);
    QCOMPARE(s.getObject(1), objects[2]);
    // The scene has let go of this object, so the test has to delete it.
    delete objects[1];
}

// The name starts after the last slash or backslash, whichever comes later, and ends before the
// last dot. The folder has to go first: in /m.d/cube the only dot belongs to the folder and must
// not cut the name.
void tst_scene::baseFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("posix") << "/home/u/m/part.old.stl"
                           << "part.old";
    QTest::newRow("windows") << "C:\\m\\part.old.stl"
                             << "part.old";
    QTest::newRow("mixed") << "C:\\m/x\\cube.stl"
                           << "cube";
    QTest::newRow("no folder") << "cube.stl"
                               << "cube";
    QTest::newRow("no suffix") << "/m/cube"
                               << "cube";
    QTest::newRow("dot in folder only") << "/m.d/cube"
                                        << "cube";
}

void tst_scene::baseFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    // The leading colons pick the free function; without them the test's own member of the same
    // name would be meant.
    QCOMPARE(::baseFileName(path), name);
}

// Several sources give their base names in order of first appearance, joined by hyphens, with a
// count after those used more than once. This form uses base names even when baseName is false.
// The source none is skipped, while None is treated as a normal name.
void tst_scene::objectsName_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<bool>("baseName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("single");
    QTest::newRow("empty plate") << QStringList() << false << QString() << false;
    QTest::newRow("one, full path") << QStringList{"C:\\m\\cube.stl"} << false << "C:\\m\\cube.stl" << true;
    QTest::newRow("one, base name") << QStringList{"C:\\m\\cube.stl"} << true << "cube" << true;
    QTest::newRow("counted parts") << QStringList{"C:\\m\\cube.stl", "C:\\m\\cube.stl", "C:\\m\\ring.stl"} << false
                                   << "cube(2 parts)-ring" << false;
    QTest::newRow("order of first occurrence")
        << QStringList{"/m/ring.stl", "/m/cube.stl", "/m/ring.stl", "/m/ring.stl"} << false << "ring(3 parts)-cube"
        << false;
    QTest::newRow("none skipped, None kept") << QStringList{"none", "None", "/a/b.stl"} << false << "None-b" << false;
    // Unlike an empty plate, a plate whose objects are all skipped gets the name undefined and
    // counts as single.
    QTest::newRow("only none") << QStringList{"none"} << false << "undefined" << true;
}

void tst_scene::objectsName()
{
    QFETCH(QStringList, sources);
    QFETCH(bool, baseName);
    QFETCH(QString, name);
    QFETCH(bool, single);
    scene s;
    normalMode(s);
    float x = -100;
    for (const QString& source : sources) {
        CPrintableObject* obj = makePlacedBox(x, 0, 10);
        obj->m_sSourceName = source;
        s.addObject(obj, true);
        x += 30;
    }
    bool gotSingle = false;
    QCOMPARE(s.getObjectsName(&gotSingle, baseName), name);
    QCOMPARE(gotSingle, single);
    // The flag pointer may be null when only the name is wanted.
    s.getObjectsName(nullptr, baseName);
}

// The G-code's name counts only the objects inside the platform.
void tst_scene::objectsNameOfTheSlice()
{
    scene s;
    normalMode(s);
    for (int i = 0; i < 7; ++i) {
        // The first three boxes stand at y = 400, far past the edge at 101.5. The other four, at x
        // = -10, 20, 50 and 80, are inside.
        CPrintableObject* obj = makePlacedBox(-100 + 30 * i, i < 3 ? 400 : 0, 10);
        obj->m_sSourceName = "/models/tshape.stl";
        s.addObject(obj, true);
    }
    CPrintableObject* away = makePlacedBox(0, -400, 10);
    away->m_sSourceName = "/models/my_really_long_model_name.stl";
    s.addObject(away, true);
    bool single = true;
    QCOMPARE(s.getObjectsName(&single, true, true), QString("tshape(4 parts)"));
    QVERIFY(!single);
    QCOMPARE(s.getObjectsName(&single, true), QString("tshape(7 parts)-my_really_long_model_name"));
    // Sends three of the four inside boxes off the plate. Only the one at x = 80 is left, so the
    // count in brackets disappears and single turns true.
    for (int i = 3; i < 6; ++i)
        s.getObject(i)->setPosition(30 * i, 400, true);
    QCOMPARE(s.getObjectsName(&single, true, true), QString("tshape"));
    QVERIFY(single);
}

void tst_scene::mergeAndUnmergeAll()
{
    scene s;
    normalMode(s);
    // Three parts that stood side by side in their files.
    CPrintableObject* target = makeBoxObject(glm::vec3(0), glm::vec3(10));
    CPrintableObject* second = makeBoxObject(glm::vec3(20, 0, 0), glm::vec3(30, 5, 5));
    CPrintableObject* third = makeBoxObject(glm::vec3(0, 20, 0), glm::vec3(4, 24, 4));
    // The second part gets an extruder and a rotation of its own, to see that both survive merging
    // and unmerging.
    second->setExtruder(0, 1);
    second->rotate(45, 'Z', true);
    for (CPrintableObject* obj : {target, second, third})
        s.addObject(obj, true);
    s.resolveOverlaps(false);

    std::unique_ptr<CPrintableObject> stranger(makeBoxObject(glm::vec3(0), glm::vec3(1)));
    s.mergeObjects(target, stranger.get()); // not on the plate: nothing
    QCOMPARE(target->getMeshCount(), 1);

    s.mergeObjects(target, second);
    // The source has to leave the scene without being deleted, because the target's record points
    // to it. Unmerging later gives the part back to this very object.
    s.removeObject(second, true); // as the merge command does
    s.mergeObjects(target, third);
    s.removeObject(third, true);
    QCOMPARE(s.getObjectCount(), 1);
    QCOMPARE(target->getMeshCount(), 3);
    QCOMPARE(target->getMergedObjectCount(), 2);
    float w, d, h;
    target->getSize(&w, &d, &h);
    // The parts are joined at their file positions: X 0 to 30, Y 0 to 24, Z 0 to 10. Neither the
    // pushing apart above nor the second part's 45 degrees has an influence on this.
    QCOMPARE(glm::vec3(w, d, h), glm::vec3(30, 24, 10));

    QSignalSpy spy(&s, &scene::StartSlicer);
    // With no single part selected, unmerging takes out all the merged ones.
    target->setSelectedMesh(-1);
    s.unmergeObject(target);
    QCOMPARE(s.getObjectCount(), 3);
    QCOMPARE(target->getMeshCount(), 1);
    QCOMPARE(target->getMergedObjectCount(), 0);
    QCOMPARE(s.getObject(1), third); // the last part goes back first
    QCOMPARE(s.getObject(2), second);
    QCOMPARE(second->getMeshCount(), 1);
    QCOMPARE(second->getExtruder(0), 1);
    QVERIFY(spy.count() >= 2); // arranged after each part
    // Each object is its old self again, with its own rotation.
    target->getSize(&w, &d, &h);
    QCOMPARE(glm::vec3(w, d, h), glm::vec3(10));
    third->getSize(&w, &d, &h);
    QCOMPARE(glm::vec3(w, d, h), glm::vec3(4));
    float rx, ry, rz;
    second->getRotation(&rx, &ry, &rz);
    QCOMPARE(rz, 45.0f);
    glm::vec3 lo, hi;
    plateBox(second, &lo, &hi);
    // A 10 x 5 footprint turned by 45 degrees is (10 + 5) / sqrt(2) = 10.61 wide.
    QVERIFY(std::fabs((hi.x - lo.x) - 15.0f / std::sqrt(2.0f)) < 1e-3f);
}

// With one part selected, only that part is taken out and the object stays merged with the others.
void tst_scene::unmergeSelectedPart()
{
    scene s;
    normalMode(s);
    CPrintableObject* target = makeBoxObject(glm::vec3(0), glm::vec3(10));
    CPrintableObject* a = makeBoxObject(glm::vec3(20, 0, 0), glm::vec3(22, 2, 2));
    CPrintableObject* b = makeBoxObject(glm::vec3(40, 0, 0), glm::vec3(43, 3, 3));
    for (CPrintableObject* obj : {target, a, b})
        s.addObject(obj, true);
    s.mergeObjects(target, a);
    s.removeObject(a, true);
    s.mergeObjects(target, b);
    s.removeObject(b, true);

    target->setSelectedMesh(1);
    s.unmergeObject(target);
    QCOMPARE(s.getObjectCount(), 2);
    QCOMPARE(s.getObject(1), a);
    QCOMPARE(target->getMeshCount(), 2);
    // The record of a is gone and that of b has moved from index 1 to 0. It still matches its
    // mesh, which has moved from 2 to 1.
    QCOMPARE(target->getMergedObjectCount(), 1);
    QCOMPARE(target->getMergedObject(0), b);
    float w, d, h;
    a->getSize(&w, &d, &h);
    QCOMPARE(glm::vec3(w, d, h), glm::vec3(2));
    target->getSize(&w, &d, &h);
    // What remains is the target's own box at X 0 to 10 and b at 40 to 43, so the width is 43.
    QCOMPARE(glm::vec3(w, d, h), glm::vec3(43, 10, 10));
    target->m_bDeleteMergedObjects = true; // b lives on only as its record
}

void tst_scene::unmergeWithoutRecord_data()
{
    QTest::addColumn<int>("selected");
    QTest::newRow("whole object") << -1;
    QTest::newRow("second part") << 1;
    QTest::newRow("first part") << 0;
}

// Without a record there is no object to give the part back to, so unmergeObject has to leave
// meshes and coordinates as they are, whatever is selected.
void tst_scene::unmergeWithoutRecord()
{
    QFETCH(int, selected);
    scene s;
    normalMode(s);
    CPrintableObject* target = makeBoxObject(glm::vec3(0), glm::vec3(10));
    std::unique_ptr<CPrintableObject> other(makeBoxObject(glm::vec3(20, 0, 0), glm::vec3(22, 2, 2)));
    s.addObject(target, true);
    target->merge(other.get(), false); // two parts, no record
    // Saved before the attempt: an unmerge that went back to file coordinates and then gave up
    // would show as shifted vertices.
    const QVector<glm::vec3> before = target->getMesh(1)->getVertices();
    target->setSelectedMesh(selected);
    s.unmergeObject(target);
    QCOMPARE(s.getObjectCount(), 1);
    QCOMPARE(target->getMeshCount(), 2);
    QCOMPARE(target->getMesh(1)->getVertices(), before);

    // A one-part object: nothing to take apart, and its coordinates stay.
    CPrintableObject* single = makePlacedBox(60, 0, 10);
    s.addObject(single, true);
    const QVector<glm::vec3> own = single->getMesh(0)->getVertices();
    // This object has only mesh 0, so a selection of 1 is brought down to 0 while -1 stays.
    single->setSelectedMesh(selected <= 0 ? selected : 0);
    s.unmergeObject(single);
    QCOMPARE(single->getMesh(0)->getVertices(), own);
}

// mergeAllObjects gathers the plate's meshes, extruders and supports into one object, in list
// order, and leaves the objects on the plate as they were. It returns false when there is nothing
// to take.
void tst_scene::mergeAllObjects()
{
    scene s;
    normalMode(s);
    std::unique_ptr<CPrintableObject> target(new CPrintableObject(QStringLiteral("plate")));
    QVERIFY(!s.mergeAllObjects(target.get(), false));

    CPrintableObject* a = makePlacedBox(-60, 0, 10);
    CPrintableObject* b = makeBoxObject(glm::vec3(0), glm::vec3(5));
    fillBox(b->addEmptyMesh(), glm::vec3(0), glm::vec3(2));
    b->setExtruder(1, 1);
    b->prepareAfterChange();
    b->setPosition(0, 0, true);
    CPrintableObject* c = makePlacedBox(300, 0, 10); // off the plate
    c->setExtruder(0, 2);
    for (CPrintableObject* obj : {a, b, c})
        s.addObject(obj, true);
    // The vertices of c as they stand on the plate, taken before the merges so that later results
    // can be compared with them.
    const QVector<glm::vec3> plateOfC = c->getMesh(0)->getTransformedVertices();
    supportSettings rod{};
    rod.RodDiameter = 2;
    const float objectPos[2] = {-60, 0};
    a->addSupports(objectPos, {glm::vec2(1, 1)}, {5}, {0}, {rod}, nullptr);
    c->addSupports(objectPos, {glm::vec2(2, 2), glm::vec2(3, 3)}, {5, 6}, {0, 0}, {rod, rod}, nullptr);

    QVERIFY(s.mergeAllObjects(target.get(), false));
    // One mesh comes from a, two from b and one from c. The empty mesh the target was created with
    // is not among them.
    QCOMPARE(target->getMeshCount(), 4);
    QCOMPARE(target->getExtruder(2), 1);
    QCOMPARE(target->getExtruder(3), 2);
    QCOMPARE(target->getMesh(3)->getTransformedVertices(), plateOfC);
    QCOMPARE(target->getSupportCount(), 3);
    // The rods, meshes and positions of the originals are still there, so the target was given
    // copies.
    QCOMPARE(c->getSupportCount(), 2);
    QCOMPARE(s.getObjectCount(), 3);
    QCOMPARE(c->getMeshCount(), 1);
    QCOMPARE(b->getMeshCount(), 2);
    COMPARE_POS(c, 300, 0);

    std::unique_ptr<CPrintableObject> inside(new CPrintableObject(QStringLiteral("plate")));
    // With true, objects outside the platform are left out: here c, with its mesh and its two
    // rods.
    QVERIFY(s.mergeAllObjects(inside.get(), true));
    QCOMPARE(inside->getMeshCount(), 3);
    QCOMPARE(inside->getSupportCount(), 1);

    // A shared snapshot keeps the plate as it was when taken.
    std::unique_ptr<CPrintableObject> snapshot(new CPrintableObject(QStringLiteral("plate")));
    QVERIFY(s.mergeAllObjects(snapshot.get(), false, true));
    QCOMPARE(snapshot->getMeshCount(), 4);
    QCOMPARE(snapshot->getExtruder(3), 2);
    QCOMPARE(snapshot->getSupportCount(), 3);
    // Moving c changes its own plate vertices; the snapshot must go on showing the old ones.
    c->setPosition(250, 0, true);
    QCOMPARE(snapshot->getMesh(3)->getTransformedVertices(), plateOfC);
    QVERIFY(c->getMesh(0)->getTransformedVertices() != plateOfC);

    // Only c is left, and it stands off the plate, so a merge limited to the platform finds
    // nothing.
    s.removeObject(a, false);
    s.removeObject(b, false);
    std::unique_ptr<CPrintableObject> none(new CPrintableObject(QStringLiteral("plate")));
    QVERIFY(!s.mergeAllObjects(none.get(), true));
}

// No test here opens a window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_scene)
#include "tst_scene.moc"
