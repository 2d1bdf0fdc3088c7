#include "app/CGlobalSettings.h"
#include "model/CPrintableObject.h"
#include "model/packerLimits.h"
#include "model/scene.h"
#include "modelFixtures.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVector3D>
#include <QtTest>

#include <glm/vec2.hpp>

#include <memory>

namespace {

glm::vec2 position(const CPrintableObject* obj)
{
    glm::vec2 p;
    obj->getPosition(&p.x, &p.y);
    return p;
}

#define COMPARE_POS(obj, px, py)                                                                                       \
    do {                                                                                                               \
        const glm::vec2 p_ = position(obj);                                                                            \
        QVERIFY2(std::fabs(p_.x - (px)) <= 1e-3f && std::fabs(p_.y - (py)) <= 1e-3f,                                   \
                 qPrintable(QStringLiteral("at (%1, %2), expected (%3, %4)").arg(p_.x).arg(p_.y).arg(px).arg(py)));    \
    } while (false)

// A 20 mm tower put at (x, y) in its settings, held on the 225 x 203 plate
// with a skirt's reach.
PrimeTower towerAt(double x, double y)
{
    return PrimeTower::held(true, x, y, 20, 4.04, 225, 203);
}

// A w x d x h box standing at (x, y).
CPrintableObject* box(float x, float y, float w, float d, float h = 10.0f)
{
    CPrintableObject* obj = makeBoxObject(glm::vec3(0.0f), glm::vec3(w, d, h));
    obj->setPosition(x, y, true);
    return obj;
}

} // namespace

class tst_arrangescene : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void arrangeRow();
    void arrangeOneByOneUsesClearance();
    void arrangeRandomPlates();
    void secondCopyWithoutRoom_data();
    void secondCopyWithoutRoom();
    void arrangeKeepsWhatFits();
    void addedTogetherAsOneByOne();
    void overlapsOnAFullPlateGoBeside();
    void clearOfThePrimeTower_data();
    void clearOfThePrimeTower();
    void clearOfThePrimeTowerOnRandomPlates();
    void onThePrimeTowerOfAFullPlate();
    void placeObject();
    void placeObjectSmallPlates();
    void oneByOneGroups();

private:
    QTemporaryDir m_temp;
};

void tst_arrangescene::init()
{
    CGlobalSettings::tempDir = m_temp.path();
}

// Two objects in one shelf, deepest first at the left, the group centred.
void tst_arrangescene::arrangeRow()
{
    scene s;
    s.setOneByOne(false);
    CPrintableObject* small = box(80, 50, 20, 10);
    CPrintableObject* large = box(-60, 30, 30, 20);
    s.addObject(small, true);
    s.addObject(large, true);
    QSignalSpy spy(&s, &scene::StartSlicer);
    s.arrangeModels();
    COMPARE_POS(large, -11, 0);
    COMPARE_POS(small, 16, 0);
    QCOMPARE(spy.count(), 1);
}

// Footprints include the head clearance; two low objects go through the
// floor packing, side by side.
void tst_arrangescene::arrangeOneByOneUsesClearance()
{
    scene s;
    s.updatePackerLimits(); // the limits are shared; make them this plate's
    CPrintableObject* a = box(0, 0, 20, 20);
    CPrintableObject* b = box(5, 5, 20, 20);
    s.addObject(a, true);
    s.addObject(b, true);
    s.arrangeModels();
    COMPARE_POS(a, -28, 0);
    COMPARE_POS(b, 28, 0);
}

// With room on the plate no two objects overlap after arranging.
void tst_arrangescene::arrangeRandomPlates()
{
    QRandomGenerator rng(3);
    for (int round = 0; round < 30; ++round) {
        scene s;
        s.setOneByOne(false);
        s.setDistanceBetweenParts(rng.bounded(4), rng.bounded(4));
        const int n = 2 + rng.bounded(25);
        for (int i = 0; i < n; ++i)
            s.addObject(box(rng.bounded(100) - 50, rng.bounded(100) - 50, 3 + rng.bounded(300) / 10.0f,
                            3 + rng.bounded(300) / 10.0f),
                        true);
        s.arrangeModels();
        for (int a = 0; a < n; ++a) {
            QVERIFY(s.isInsidePlatform(s.getObject(a)));
            for (int b = a + 1; b < n; ++b)
                QVERIFY2(!s.isOverlapping(s.getObject(a), s.getObject(b)),
                         qPrintable(QStringLiteral("round %1: %2 and %3").arg(round).arg(a).arg(b)));
        }
    }
}

void tst_arrangescene::secondCopyWithoutRoom_data()
{
    QTest::addColumn<bool>("oneByOne");
    QTest::addColumn<QVector3D>("size");
    QTest::newRow("104 x 111 x 5") << true << QVector3D(104, 111, 5);
    QTest::newRow("110 x 110") << true << QVector3D(110, 110, 10);
    QTest::newRow("188 x 88") << true << QVector3D(188, 88, 10);
    QTest::newRow("100 x 100 x 100") << true << QVector3D(100, 100, 100);
    QTest::newRow("143 x 141") << true << QVector3D(143, 141, 10);
    QTest::newRow("143 x 141, all at once") << false << QVector3D(143, 141, 10);
}

// A model loaded beside one it cannot stand next to: the first stays where
// it stood on the plate, the second stands beside the plate, clear of it;
// arranging then changes neither.
void tst_arrangescene::secondCopyWithoutRoom()
{
    QFETCH(bool, oneByOne);
    QFETCH(QVector3D, size);
    scene s;
    s.setOneByOne(oneByOne);
    s.updatePackerLimits();
    CPrintableObject* first = box(0, 0, size.x(), size.y(), size.z());
    s.addObject(first, false);
    QVERIFY(s.isInsidePlatform(first));
    const glm::vec2 stood = position(first);
    CPrintableObject* second = box(0, 0, size.x(), size.y(), size.z());
    QSignalSpy slice(&s, &scene::StartSlicer);
    s.addObject(second, false);
    QCOMPARE(slice.count(), 1);
    QVERIFY(s.isInsidePlatform(first));
    COMPARE_POS(first, stood.x, stood.y);
    QVERIFY(!s.isInsidePlatform(second));
    QVERIFY(!s.isOverlapping(first, second));
    const glm::vec2 beside = position(second);
    QVERIFY(beside.x - size.x() / 2 > 225 / 2.0f);

    s.arrangeModels();
    COMPARE_POS(first, stood.x, stood.y);
    COMPARE_POS(second, beside.x, beside.y);
}

// Arranging a plate whose objects do not all fit: those on the plate stay on
// it, as many others as there is room for join them, the rest stand beside.
void tst_arrangescene::arrangeKeepsWhatFits()
{
    scene s;
    s.setOneByOne(false);
    s.updatePackerLimits();
    CPrintableObject* large = box(-50, 0, 120, 150);
    CPrintableObject* offLarge = box(300, 0, 120, 150);
    CPrintableObject* offSmall = box(-300, 0, 30, 30);
    for (CPrintableObject* obj : {offLarge, large, offSmall})
        s.addObject(obj, true);
    s.arrangeModels();
    QVERIFY(s.isInsidePlatform(large));
    QVERIFY(s.isInsidePlatform(offSmall));
    QVERIFY(!s.isInsidePlatform(offLarge));
    QVERIFY(!s.isOverlapping(large, offSmall));
    for (CPrintableObject* obj : {large, offSmall})
        QVERIFY(!s.isOverlapping(obj, offLarge));
}

// A full plate on which a new model has room only beside the first one,
// while two others overlap each other where that first one stood: the
// arrangement moves the first one away, and the two go beside the plate.
void tst_arrangescene::overlapsOnAFullPlateGoBeside()
{
    scene s;
    s.setOneByOne(false);
    s.updatePackerLimits();
    CPrintableObject* first = box(80, -70, 55, 55);
    CPrintableObject* a = box(70, -50, 30, 30);
    CPrintableObject* b = box(75, -45, 30, 30);
    for (CPrintableObject* obj : {first, a, b}) {
        s.addObject(obj, true);
        QVERIFY(s.isInsidePlatform(obj));
    }
    CPrintableObject* added = box(0, 0, 160, 190);
    s.addArranged({added});
    QVERIFY(s.isInsidePlatform(first));
    QVERIFY(s.isInsidePlatform(added));
    for (int i = 0; i < s.getObjectCount(); ++i) {
        for (int j = i + 1; j < s.getObjectCount(); ++j) {
            const bool bothOn = s.isInsidePlatform(s.getObject(i)) && s.isInsidePlatform(s.getObject(j));
            QVERIFY2(!bothOn || !s.isOverlapping(s.getObject(i), s.getObject(j)),
                     qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
        }
    }
}

// Models the arrangement would centre on the prime tower stand clear of it,
// all on the plate: arranged, loaded one after another, or multiplied.
void tst_arrangescene::clearOfThePrimeTower_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QPointF>("tower");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("count");
    const QPointF corner(180, 180), centre(122.5, 111.5);
    QTest::newRow("a block into the back-right corner, arranged") << "arrange" << corner << QSizeF(80, 80) << 4;
    QTest::newRow("a block into the back-right corner, multiplied") << "multiply" << corner << QSizeF(80, 80) << 4;
    QTest::newRow("one model, the tower at the centre") << "load" << centre << QSizeF(30, 30) << 1;
    QTest::newRow("a row across the centre, arranged") << "arrange" << centre << QSizeF(50, 40) << 3;
    QTest::newRow("a row across the centre, loaded") << "load" << centre << QSizeF(50, 40) << 3;
    QTest::newRow("a row across the centre, multiplied") << "multiply" << centre << QSizeF(50, 40) << 3;
}

void tst_arrangescene::clearOfThePrimeTower()
{
    QFETCH(QString, how);
    QFETCH(QPointF, tower);
    QFETCH(QSizeF, size);
    QFETCH(int, count);
    scene s;
    s.setOneByOne(false);
    s.updatePackerLimits();
    s.setPrimeTower(towerAt(tower.x(), tower.y()));
    QList<CPrintableObject*> models;
    for (int i = 0; i < count; ++i)
        models << box(0, 0, float(size.width()), float(size.height()));
    if (how == QLatin1String("arrange")) {
        for (CPrintableObject* obj : qAsConst(models))
            s.addObject(obj, true);
        s.arrangeModels();
    } else if (how == QLatin1String("load")) {
        for (CPrintableObject* obj : qAsConst(models))
            s.addObject(obj, false);
    } else {
        s.addObject(models.takeFirst(), false);
        s.addArranged(models);
    }
    for (int i = 0; i < s.getObjectCount(); ++i) {
        CPrintableObject* obj = s.getObject(i);
        const glm::vec2 p = position(obj);
        const QString at = QStringLiteral("%1 at (%2, %3)").arg(i).arg(p.x).arg(p.y);
        QVERIFY2(s.isInsidePlatform(obj), qPrintable(at));
        QVERIFY2(!s.meetsPrimeTower(obj), qPrintable(at));
        for (int j = i + 1; j < s.getObjectCount(); ++j)
            QVERIFY(!s.isOverlapping(obj, s.getObject(j)));
    }
}

// However full the plate and wherever the tower stands, what the arrangement
// keeps on the plate stands clear of the tower and of each other.
void tst_arrangescene::clearOfThePrimeTowerOnRandomPlates()
{
    QRandomGenerator rng(5);
    for (int round = 0; round < 30; ++round) {
        scene s;
        s.setOneByOne(round % 3 == 0);
        s.updatePackerLimits();
        s.setPrimeTower(towerAt(20 + rng.bounded(205), rng.bounded(183)));
        const int n = 2 + rng.bounded(20);
        QList<CPrintableObject*> copies;
        for (int i = 0; i < n; ++i) {
            CPrintableObject* obj = box(rng.bounded(100) - 50, rng.bounded(100) - 50, 3 + rng.bounded(600) / 10.0f,
                                        3 + rng.bounded(600) / 10.0f);
            if (round % 2 == 0)
                s.addObject(obj, true);
            else
                copies << obj;
        }
        if (round % 2 == 0)
            s.arrangeModels();
        else
            s.addArranged(copies);
        for (int a = 0; a < n; ++a) {
            CPrintableObject* obj = s.getObject(a);
            if (!s.isInsidePlatform(obj))
                continue;
            QVERIFY2(!s.meetsPrimeTower(obj), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(a)));
            for (int b = a + 1; b < n; ++b)
                QVERIFY2(!s.isInsidePlatform(s.getObject(b)) || !s.isOverlapping(obj, s.getObject(b)),
                         qPrintable(QStringLiteral("round %1: %2 and %3").arg(round).arg(a).arg(b)));
        }
    }
}

// A model put on the tower by hand is in the way as an overlapping one is:
// a new model without room on the full plate takes both beside it.
void tst_arrangescene::onThePrimeTowerOfAFullPlate()
{
    scene s;
    s.setOneByOne(false);
    s.updatePackerLimits();
    s.setPrimeTower(towerAt(180, 180));
    const QRectF tower = s.getPrimeTower().square();
    CPrintableObject* slab = box(0, -20, 200, 150);
    CPrintableObject* onTower = box(float(tower.center().x()), float(tower.center().y()), 20, 20);
    for (CPrintableObject* obj : {slab, onTower})
        s.addObject(obj, true);
    QVERIFY(s.isInsidePlatform(onTower));
    QVERIFY(s.meetsPrimeTower(onTower));
    CPrintableObject* added = box(0, 0, 150, 150);
    s.addArranged({added});
    QVERIFY(s.isInsidePlatform(slab));
    QVERIFY(!s.isInsidePlatform(onTower));
    QVERIFY(!s.isInsidePlatform(added));
}

// Objects added together stand where adding them one after another puts them.
void tst_arrangescene::addedTogetherAsOneByOne()
{
    QRandomGenerator rng(7);
    for (int round = 0; round < 20; ++round) {
        scene together, oneByOne;
        const bool byClearance = round % 2 == 0;
        QList<CPrintableObject*> added;
        for (scene* s : {&together, &oneByOne}) {
            s->setOneByOne(byClearance);
            s->updatePackerLimits();
        }
        const int first = rng.bounded(3), more = 2 + rng.bounded(6);
        for (int i = 0; i < first + more; ++i) {
            const float w = 10 + rng.bounded(120), d = 10 + rng.bounded(120);
            CPrintableObject* a = box(0, 0, w, d);
            CPrintableObject* b = box(0, 0, w, d);
            oneByOne.addObject(b, false);
            if (i < first)
                together.addObject(a, false);
            else
                added.append(a);
        }
        together.addArranged(added);
        for (int i = 0; i < first + more; ++i) {
            const glm::vec2 p = position(oneByOne.getObject(i));
            COMPARE_POS(together.getObject(i), p.x, p.y);
        }
    }
}

void tst_arrangescene::placeObject()
{
    scene s;
    s.setOneByOne(false);
    CPrintableObject* a = box(0, 0, 20, 20);
    CPrintableObject* b = box(0, 0, 20, 20);
    CPrintableObject* far = box(-80, 60, 20, 20);
    s.addObject(a, true);
    s.addObject(b, true);
    s.addObject(far, true);
    QSignalSpy spy(&s, &scene::StartSlicer);
    // Footprints of 21.5: the other one goes 21 to +X; the group is not centred.
    s.placeObject(b);
    COMPARE_POS(b, 0, 0);
    COMPARE_POS(a, 21, 0);
    COMPARE_POS(far, -80, 60);
    QCOMPARE(spy.count(), 1);

    // Null places the first object.
    b->setPosition(25, 0, true);
    s.placeObject(nullptr);
    COMPARE_POS(a, 21, 0);
    COMPARE_POS(b, 42, 0);

    // An object not on the plate places nothing.
    std::unique_ptr<CPrintableObject> stranger(box(21, 0, 20, 20));
    s.placeObject(stranger.get());
    COMPARE_POS(a, 21, 0);
    COMPARE_POS(b, 42, 0);
    QCOMPARE(spy.count(), 3);

    // One by one, every object tall: footprints of 55.5 x 59 with the head
    // clearance; the other one leaves along Y only, though it stands clear
    // along X.
    scene tall;
    tall.updatePackerLimits(); // the gantry height is shared; make it this plate's
    CPrintableObject* moved = box(0, 0, 20, 20, 40);
    CPrintableObject* other = box(60, 10, 20, 20, 40);
    tall.addObject(moved, true);
    tall.addObject(other, true);
    tall.placeObject(moved);
    COMPARE_POS(moved, 0, 0);
    COMPARE_POS(other, 60, 59);
}

void tst_arrangescene::placeObjectSmallPlates()
{
    scene s;
    QSignalSpy spy(&s, &scene::StartSlicer);
    s.placeObject(nullptr);
    QCOMPARE(spy.count(), 0);
    CPrintableObject* only = box(40, 30, 20, 20);
    s.addObject(only, true);
    s.placeObject(only);
    COMPARE_POS(only, 40, 30);
    QCOMPARE(spy.count(), 1);
}

// Default head clearances 34 / 37.5 and gantry height 28.
void tst_arrangescene::oneByOneGroups()
{
    scene s;
    QList<int> groups, order;
    s.getOneByOneGroups(&groups, &order);
    QCOMPARE(groups, (QList<int>{0, 0}));
    QVERIFY(order.isEmpty());

    s.addObject(box(-20, 0, 20, 20, 40), true);
    s.addObject(box(20, 0, 20, 20, 40), true);
    s.addObject(box(0, -90, 20, 20, 5), true);
    groups.clear();
    s.getOneByOneGroups(&groups, &order);
    QCOMPARE(groups, (QList<int>{0, 2, 3}));
    QCOMPARE(order, (QList<int>{1, 0, 2}));
}

QTEST_GUILESS_MAIN(tst_arrangescene)
#include "tst_arrangescene.moc"
