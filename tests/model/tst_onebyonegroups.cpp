#include "model/oneByOneGroups.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

Q_DECLARE_METATYPE(QVector<oneByOneFootprint>)

namespace {

const float gantry = 28.0f;
const float clearance[3] = {10.0f, 10.0f, 0.0f};

// A 20 x 20 object at (x, y); tall objects reach the gantry.
oneByOneFootprint low(float x, float y)
{
    return oneByOneFootprint{x, y, 20.0f, 20.0f, 10.0f};
}

oneByOneFootprint tall(float x, float y)
{
    return oneByOneFootprint{x, y, 20.0f, 20.0f, gantry};
}

} // namespace

class tst_onebyonegroups : public QObject
{
    Q_OBJECT
private slots:
    void nullLists();
    void groups_data();
    void groups();
    void tooClose_data();
    void tooClose();
    void appendsToGivenLists();
    void randomPlates();
};

void tst_onebyonegroups::nullLists()
{
    QList<int> list;
    QVERIFY(!groupObjectsOneByOne({low(0, 0)}, nullptr, &list, gantry, clearance));
    QVERIFY(!groupObjectsOneByOne({low(0, 0)}, &list, nullptr, gantry, clearance));
    QVERIFY(list.isEmpty());
}

void tst_onebyonegroups::groups_data()
{
    QTest::addColumn<QVector<oneByOneFootprint>>("objects");
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<QList<int>>("order");

    QTest::newRow("empty plate") << QVector<oneByOneFootprint>{} << QList<int>{0, 0} << QList<int>{};
    QTest::newRow("one object") << QVector<oneByOneFootprint>{tall(5, 5)} << QList<int>{0, 1} << QList<int>{0};
    // Bands that do not meet: one group each, from +Y to -Y.
    QTest::newRow("separate bands") << QVector<oneByOneFootprint>{tall(0, 0), low(0, 100), tall(50, 50)}
                                    << QList<int>{0, 1, 2, 3} << QList<int>{1, 2, 0};
    // Each band is compared with the object just before it, not the group:
    // the last tall object lies wholly below the low one before it and starts
    // a group, though the deep tall object's band reaches over it.
    QTest::newRow("previous band only") << QVector<oneByOneFootprint>{oneByOneFootprint{0, 0, 20, 100, gantry},
                                                                      low(40, 30), tall(80, -6)}
                                        << QList<int>{0, 1, 2, 3} << QList<int>{1, 0, 2};
    // Side by side, low: each on its own, smaller left edge first.
    QTest::newRow("two low") << QVector<oneByOneFootprint>{low(50, 0), low(0, 0)} << QList<int>{0, 1, 2}
                             << QList<int>{1, 0};
    QTest::newRow("low beside tall") << QVector<oneByOneFootprint>{tall(0, 0), low(50, 0)} << QList<int>{0, 1, 2}
                                     << QList<int>{1, 0};
    // Too close: one group, larger left edge first.
    QTest::newRow("two tall") << QVector<oneByOneFootprint>{tall(0, 0), tall(25, 0)} << QList<int>{0, 2}
                              << QList<int>{1, 0};
    // The tall ones keep clear along Y: the low one first, then one each.
    QTest::newRow("low between tall") << QVector<oneByOneFootprint>{tall(0, 0), low(0, 25), tall(0, 50)}
                                      << QList<int>{0, 1, 2, 3} << QList<int>{1, 2, 0};
    // Bands that just meet, tall objects exactly at the clearance: the split
    // leaves an empty group first, and the recursion reaches it.
    QTest::newRow("empty group") << QVector<oneByOneFootprint>{tall(0, 0), tall(0, 30)} << QList<int>{0, 0, 1, 2}
                                 << QList<int>{1, 0};
    // The low object linking the band is peeled off; the rest is grouped
    // again on its own, which splits the far tall object from the close pair.
    QTest::newRow("recursion") << QVector<oneByOneFootprint>{tall(0, 0), low(-40, 25), tall(60, 50), tall(30, 0)}
                               << QList<int>{0, 1, 2, 4} << QList<int>{1, 2, 3, 0};
}

void tst_onebyonegroups::groups()
{
    QFETCH(QVector<oneByOneFootprint>, objects);
    QFETCH(QList<int>, groups);
    QFETCH(QList<int>, order);
    QList<int> actualGroups, actualOrder;
    QVERIFY(groupObjectsOneByOne(objects, &actualGroups, &actualOrder, gantry, clearance));
    QCOMPARE(actualGroups, groups);
    QCOMPARE(actualOrder, order);
}

void tst_onebyonegroups::tooClose_data()
{
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<bool>("yOnly");
    QTest::addColumn<bool>("close");

    // Limits: 10 + (20 + 21) / 2 = 30.5 along each axis; centre distances
    // count in whole millimetres.
    QTest::newRow("30.9 counts as 30") << 0.0f << 30.9f << true << true;
    QTest::newRow("31 is not below") << 0.0f << 31.0f << true << false;
    QTest::newRow("negative") << 0.0f << -30.9f << true << true;
    QTest::newRow("far in x, yOnly") << 100.0f << 0.0f << true << true;
    QTest::newRow("far in x") << 100.0f << 0.0f << false << false;
    QTest::newRow("x truncated") << 30.9f << 5.0f << false << true;
    QTest::newRow("x not below") << 31.0f << 0.0f << false << false;
}

void tst_onebyonegroups::tooClose()
{
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(bool, yOnly);
    QFETCH(bool, close);
    const oneByOneFootprint a = tall(1.0f, 2.0f);
    const oneByOneFootprint b{1.0f + dx, 2.0f + dy, 21.0f, 21.0f, gantry};
    QCOMPARE(objectsTooClose(a, b, clearance, yOnly), close);
    QCOMPARE(objectsTooClose(b, a, clearance, yOnly), close);
    QVERIFY(!objectsTooClose(a, a, clearance, yOnly));
}

void tst_onebyonegroups::appendsToGivenLists()
{
    QList<int> groups{7}, order{8};
    QVERIFY(groupObjectsOneByOne({low(50, 0), low(0, 0)}, &groups, &order, gantry, clearance));
    QCOMPARE(groups, (QList<int>{7, 0, 1, 2}));
    QCOMPARE(order, (QList<int>{8, 1, 0}));
}

// On any plate: order is a permutation and the group bounds rise from 0 to n.
void tst_onebyonegroups::randomPlates()
{
    QRandomGenerator rng(5);
    for (int round = 0; round < 500; ++round) {
        const int n = rng.bounded(25);
        QVector<oneByOneFootprint> objects;
        for (int i = 0; i < n; ++i)
            objects << oneByOneFootprint{float(rng.bounded(200)) - 100, float(rng.bounded(200)) - 100,
                                         5 + rng.bounded(400) / 10.0f, 5 + rng.bounded(400) / 10.0f,
                                         rng.bounded(2) ? 40.0f : 10.0f};
        QList<int> groups, order;
        QVERIFY(groupObjectsOneByOne(objects, &groups, &order, gantry, clearance));
        QList<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < n; ++i)
            QCOMPARE(sorted.value(i), i);
        QCOMPARE(order.size(), n);
        QVERIFY(groups.size() >= 2);
        QCOMPARE(groups.first(), 0);
        QCOMPARE(groups.last(), n);
        QVERIFY(std::is_sorted(groups.cbegin(), groups.cend()));
    }
}

QTEST_GUILESS_MAIN(tst_onebyonegroups)
#include "tst_onebyonegroups.moc"
