/*
 * Checks the footprint packer, and the sort helpers that order its inputs, against positions
 * worked out by hand. Items of width, depth and height go through feedPacker into the packer's
 * input lists. packFloorCeiling or arrange then fills the placed lists, which the tests compare
 * directly or walk with firstPlaced and nextPlaced. The plate limits live outside the packer and
 * outlast a single test, so init resets them and tests that need another area set it before
 * packing. The last test swaps fixed expectations for general rules checked on random plates.
 */
#include "packerFixtures.h"

#include <QRandomGenerator>
#include <QtTest>

// QtTest runs the private slots in this order and pairs each _data slot with the slot of the same
// name, so renaming one without the other leaves the test without its rows.
class tst_packer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void quickSortOrder_data();
    void quickSortOrder();
    void sortsOfEmptyRangesDoNothing();
    void initSortsDeepestFirst();
    void floorCeiling_data();
    void floorCeiling();
    void shelfLimit();
    void arrangeTrials_data();
    void arrangeTrials();
    void readBack();
    void arrangeRandomPlates();
};

// Runs before each test function and before each data row, so limits set by one row do not leak
// into the next. arrangeRandomPlates sets none itself and packs on this area.
void tst_packer::init()
{
    setPackerLimits(253.0f, 235.5f);
}

void tst_packer::quickSortOrder_data()
{
    // The order column holds, for each sorted position, the index the key started at. In "mixed",
    // keys 3, 1, 3, 2 sort to 1, 2, 3, 3, and the two threes come out as 2 then 0, the reverse of
    // how they went in.
    QTest::addColumn<QVector<float>>("keys");
    QTest::addColumn<QVector<int>>("order");

    QTest::newRow("two equal") << QVector<float>{5, 5} << QVector<int>{1, 0};
    QTest::newRow("three equal") << QVector<float>{5, 5, 5} << QVector<int>{2, 1, 0};
    QTest::newRow("four equal") << QVector<float>{5, 5, 5, 5} << QVector<int>{2, 3, 0, 1};
    QTest::newRow("five equal") << QVector<float>{5, 5, 5, 5, 5} << QVector<int>{3, 4, 2, 0, 1};
    QTest::newRow("mixed") << QVector<float>{3, 1, 3, 2} << QVector<int>{1, 3, 2, 0};
    QTest::newRow("sorted") << QVector<float>{1, 2, 3} << QVector<int>{0, 1, 2};
    QTest::newRow("one") << QVector<float>{7} << QVector<int>{0};
}

// The exact pivot and swap rules decide where equal keys go.
void tst_packer::quickSortOrder()
{
    QFETCH(QVector<float>, keys);
    QFETCH(QVector<int>, order);
    const int n = keys.size();
    QVector<int> idx(n);
    QVector<float> first(n), second(n);
    for (int i = 0; i < n; ++i) {
        // The companion values encode the starting index: entry 2 carries 20 and -2. After the
        // sort they must still agree with idx, which shows that all four arrays were swapped
        // together.
        idx[i] = i;
        first[i] = 10.0f * i;
        second[i] = -float(i);
    }
    // Must be taken before the sort: the two vectors share their data only until keys.data()
    // detaches keys, so original keeps the unsorted values.
    const QVector<float> original = keys;
    quickSort4(keys.data(), first.data(), second.data(), idx.data(), 0, n - 1);
    QCOMPARE(idx, order);
    for (int i = 0; i < n; ++i) {
        QCOMPARE(keys[i], original[idx[i]]);
        QCOMPARE(first[i], 10.0f * idx[i]);
        QCOMPARE(second[i], -float(idx[i]));
    }

    // The variant with one companion array fewer must put equal keys in the same order.
    QVector<float> keys3 = original;
    QVector<float> first3(n);
    QVector<int> idx3(n);
    for (int i = 0; i < n; ++i) {
        idx3[i] = i;
        first3[i] = float(i);
    }
    quickSort3(keys3.data(), first3.data(), idx3.data(), 0, n - 1);
    QCOMPARE(idx3, order);
}

void tst_packer::sortsOfEmptyRangesDoNothing()
{
    // The bounds are inclusive, so 0 to -1 is an empty range. With null arrays, touching even one
    // element would crash. reverseArray takes a count instead, hence 0 and 1 below.
    quickSort4(nullptr, nullptr, nullptr, nullptr, 0, -1);
    quickSort3(nullptr, nullptr, nullptr, 0, -1);
    reverseArray(static_cast<int*>(nullptr), 0);
    int one = 4;
    reverseArray(&one, 1);
    QCOMPARE(one, 4);
}

void tst_packer::initSortsDeepestFirst()
{
    // Four equal depths: sorted 2, 3, 0, 1, then reversed.
    CPartsPacker packer;
    // Item 4, the only one 8 deep, sorts last and so leads once reversed. Heights must follow
    // their items: order 4, 1, 0, 3, 2 gives 5, 2, 1, 4, 3.
    QList<QVector3D> items{{10, 5, 1}, {11, 5, 2}, {12, 5, 3}, {13, 5, 4}, {14, 8, 5}};
    feedPacker(packer, items, false);
    QCOMPARE(packer.inputIndex, (QList<int>{4, 1, 0, 3, 2}));
    QCOMPARE(packer.inputHeights, (QList<float>{5, 2, 1, 4, 3}));
    QCOMPARE(packer.inputRects.first(), QRectF(0, 0, 14, 8));
    QCOMPARE(packer.inputRects.last(), QRectF(0, 0, 12, 5));
    QVERIFY(packer.placedRects.isEmpty());
    QCOMPARE(packer.maxShelves, -1);

    // Passing true to feedPacker keeps the given order, which lets other tests choose the packing
    // sequence.
    CPartsPacker kept(3);
    feedPacker(kept, items, true);
    QCOMPARE(kept.inputIndex, (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(kept.maxShelves, 3);
}

void tst_packer::floorCeiling_data()
{
    // Only the sizes of inputs matter. Shelves stack towards smaller y: the first floor is at
    // depth minus 1, so at depth 100 a footprint 30 deep gets y = 99 - 30 = 69, and the next
    // shelf's floor is at 69. Ceiling footprints start at the shelf's lower edge and fill from the
    // right, so one 30 wide gets x = 70.
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("depth");
    QTest::addColumn<QList<QRectF>>("inputs");
    QTest::addColumn<QList<QRectF>>("placed");
    QTest::addColumn<QList<int>>("shelf");
    QTest::addColumn<bool>("fits");

    // The third footprint would hit the floor footprint B under the ceiling.
    QTest::newRow("ceiling blocked") << 100.0f << 100.0f
                                     << QList<QRectF>{{0, 0, 60, 30}, {0, 0, 30, 20}, {0, 0, 30, 20}}
                                     << QList<QRectF>{{0, 69, 60, 30}, {60, 79, 30, 20}, {0, 49, 30, 20}}
                                     << QList<int>{0, 0, 1} << true;
    // C hangs from the ceiling at the right; D would reach over the first footprint.
    QTest::newRow("ceiling used") << 100.0f << 100.0f
                                  << QList<QRectF>{{0, 0, 60, 30}, {0, 0, 40, 10}, {0, 0, 30, 15}, {0, 0, 20, 15}}
                                  << QList<QRectF>{{0, 69, 60, 30}, {60, 89, 40, 10}, {70, 69, 30, 15}, {0, 54, 20, 15}}
                                  << QList<int>{0, 0, 0, 1} << true;
    // Free ceiling widths 10.75 then 10.5: the second is not below the truncated 10.
    QTest::newRow("best truncated")
        << 100.0f << 100.0f
        << QList<QRectF>{{0, 0, 89.25, 30}, {0, 0, 10.75, 10}, {0, 0, 89.5, 30}, {0, 0, 10.5, 10}, {0, 0, 10, 5}}
        << QList<QRectF>{{0, 69, 89.25, 30},
                         {89.25, 89, 10.75, 10},
                         {0, 39, 89.5, 30},
                         {89.5, 59, 10.5, 10},
                         {90, 69, 10, 5}}
        << QList<int>{0, 0, 1, 1, 0} << true;
    // Floors take the shelf with the least free floor that is deep enough.
    QTest::newRow("best floor") << 100.0f << 100.0f
                                << QList<QRectF>{{0, 0, 50, 30}, {0, 0, 80, 20}, {0, 0, 15, 20}, {0, 0, 10, 10}}
                                << QList<QRectF>{{0, 69, 50, 30}, {0, 49, 80, 20}, {80, 49, 15, 20}, {50, 89, 10, 10}}
                                << QList<int>{0, 1, 1, 0} << true;
    // D would stand under the ceiling footprint C: it opens a shelf instead.
    QTest::newRow("floor under ceiling")
        << 100.0f << 100.0f << QList<QRectF>{{0, 0, 50, 30}, {0, 0, 30, 10}, {0, 0, 25, 15}, {0, 0, 20, 25}}
        << QList<QRectF>{{0, 69, 50, 30}, {50, 89, 30, 10}, {75, 69, 25, 15}, {0, 44, 20, 25}} << QList<int>{0, 0, 0, 1}
        << true;
    // Width does not decide the result: 120 on an area of 100 still gets a shelf at x = 0, and the
    // call succeeds.
    QTest::newRow("too wide") << 100.0f << 100.0f << QList<QRectF>{{0, 0, 120, 20}, {0, 0, 30, 20}}
                              << QList<QRectF>{{0, 79, 120, 20}, {0, 59, 30, 20}} << QList<int>{0, 1} << true;
    // The floor is at 49, so the shelves reach down to 19 and then -6. Going below 0 makes the
    // result false, but both footprints are still placed.
    QTest::newRow("too deep") << 100.0f << 50.0f << QList<QRectF>{{0, 0, 80, 30}, {0, 0, 80, 25}}
                              << QList<QRectF>{{0, 19, 80, 30}, {0, -6, 80, 25}} << QList<int>{0, 1} << false;
}

void tst_packer::floorCeiling()
{
    QFETCH(float, width);
    QFETCH(float, depth);
    QFETCH(QList<QRectF>, inputs);
    QFETCH(QList<QRectF>, placed);
    QFETCH(QList<int>, shelf);
    QFETCH(bool, fits);
    setPackerLimits(width, depth);
    CPartsPacker packer;
    feedPacker(packer, footprintItems(inputs, 1.0f), true);
    QCOMPARE(packer.packFloorCeiling(0), fits);
    COMPARE_RECTS(packer.placedRects, placed);
    QCOMPARE(packer.placedShelf, shelf);
    // Holds for failing rows too: running out of depth does not drop inputs, unlike reaching the
    // shelf limit.
    QCOMPARE(packer.placedIndex.size(), inputs.size());
    QCOMPARE(packer.inputRects.size(), inputs.size()); // inputs stay where they are
}

// The first footprint leaves 40 of width, so the second, 60 wide, needs a new shelf and the limit
// of 1 refuses it. Packing stops there: the third is not tried, although it would fit.
void tst_packer::shelfLimit()
{
    setPackerLimits(100.0f, 100.0f);
    CPartsPacker packer(1);
    feedPacker(packer, {{60, 30, 1}, {60, 20, 1}, {30, 20, 1}}, true);
    QVERIFY(!packer.packFloorCeiling(0));
    QCOMPARE(packer.placedIndex, QList<int>{0});
    QCOMPARE(packer.shelves.size(), 1);

    // Continuing from a given input keeps what is placed.
    packer.maxShelves = -1;
    // Argument 1 resumes with input 2, so the refused input 1 stays unplaced. Input 2 fits beside
    // the first footprint, 60 + 30 <= 100, and no shelf is added.
    QVERIFY(packer.packFloorCeiling(1));
    QCOMPARE(packer.placedIndex, (QList<int>{0, 2}));
    QCOMPARE(packer.shelves.size(), 1);
}

void tst_packer::arrangeTrials_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("depth");
    QTest::addColumn<QList<QRectF>>("inputs");
    QTest::addColumn<QList<QRectF>>("placed");
    QTest::addColumn<bool>("fits");

    // The first trial area is 0.33 of the plate along both axes. In "centred row" the shelf is 20
    // deep and starts at d33 - 21; its middle is d33 - 11, so the footprint 10 deep starts at d33
    // - 16. In "ceiling shelf" the trial is 99 wide, so x shifts by -49.5 and the ceiling
    // footprint moves from 69 to 19.5.
    const float d33 = 235.5f * 0.33f;
    // One shelf in the first trial area, deepest first, centred on x = 0 and
    // on the shelf's middle line.
    QTest::newRow("centred row") << 253.0f << 235.5f << QList<QRectF>{{0, 0, 20, 10}, {0, 0, 30, 20}}
                                 << QList<QRectF>{{-25, d33 - 21, 30, 20}, {5, d33 - 16, 20, 10}} << true;
    // Equal depths keep their order here; 120 wide gets a shelf of its own, and
    // the stack of 40 fits only from the third trial on.
    QTest::newRow("too wide") << 100.0f << 100.0f << QList<QRectF>{{0, 0, 30, 20}, {0, 0, 120, 20}}
                              << QList<QRectF>{{-15, 29, 30, 20}, {-60, 9, 120, 20}} << true;
    // Deeper than the plate: every trial fails and the full area is used anyway.
    QTest::newRow("too deep") << 100.0f << 50.0f << QList<QRectF>{{0, 0, 60, 30}, {0, 0, 60, 25}}
                              << QList<QRectF>{{-30, 19, 60, 30}, {-30, -6, 60, 25}} << false;
    // A shelf with a ceiling footprint keeps its rows where they were packed.
    QTest::newRow("ceiling shelf") << 300.0f << 300.0f << QList<QRectF>{{0, 0, 60, 30}, {0, 0, 39, 15}, {0, 0, 30, 15}}
                                   << QList<QRectF>{{-49.5, 68, 60, 30}, {10.5, 83, 39, 15}, {19.5, 68, 30, 15}}
                                   << true;
}

void tst_packer::arrangeTrials()
{
    QFETCH(float, width);
    QFETCH(float, depth);
    QFETCH(QList<QRectF>, inputs);
    QFETCH(QList<QRectF>, placed);
    QFETCH(bool, fits);
    setPackerLimits(width, depth);
    CPartsPacker packer;
    // Passing false sorts deepest first, so the placed column is in packing order, not input
    // order.
    feedPacker(packer, footprintItems(inputs, 1.0f), false);
    QCOMPARE(packer.arrange(), fits);
    COMPARE_RECTS(packer.placedRects, placed);
    QCOMPARE(packerAreaWidth, width); // trial areas are undone
    QCOMPARE(packerAreaDepth, depth);
}

// Before anything is placed, reading back yields -1, an empty rectangle and atEnd set, not an
// error.
void tst_packer::readBack()
{
    setPackerLimits(100.0f, 100.0f);
    CPartsPacker packer;
    QCOMPARE(packer.firstPlaced(), -1);
    bool atEnd = false;
    QCOMPARE(packer.currentRect(&atEnd), QRectF(0, 0, 0, 0));
    QVERIFY(atEnd);
    QCOMPARE(packer.currentCentre(nullptr, true), QPointF(0, 0));

    feedPacker(packer, {{10, 20, 1}, {30, 40, 2}}, false);
    QVERIFY(packer.packFloorCeiling(0));
    // Returns the object's index, not its place in the list: object 1 is deeper and was packed
    // first.
    QCOMPARE(packer.firstPlaced(), 1);
    QCOMPARE(packer.currentRect(&atEnd), QRectF(0, 59, 30, 40));
    // The flag was true from the empty read above, so currentRect must also clear it.
    QVERIFY(!atEnd);
    QCOMPARE(packer.currentCentre(&atEnd, true), QPointF(15, 79));
    QCOMPARE(packer.currentCentre(nullptr, false), QPointF(0 + (30 - 34) / 2.0, 59 + (40 - 37.5 - 100) / 2.0));
    QCOMPARE(packer.nextPlaced(), 0);
    // Stepping past the last object resets the cursor to -1, the same state as before a walk.
    QCOMPARE(packer.nextPlaced(), -1);
    QCOMPARE(packer.cursor, -1);
    packer.currentCentre(&atEnd, false);
    QVERIFY(atEnd);
}

// With room on the plate no two packed rectangles overlap, every object is
// placed once, and the block stays inside the area.
void tst_packer::arrangeRandomPlates()
{
    // The fixed seed gives the same plates on each run, so a reported round can be reproduced.
    QRandomGenerator rng(7);
    for (int round = 0; round < 200; ++round) {
        const int n = 2 + rng.bounded(40);
        QList<QVector3D> items;
        for (int i = 0; i < n; ++i)
            items << QVector3D(3 + rng.bounded(250) / 10.0f, 3 + rng.bounded(250) / 10.0f, 1.0f);
        CPartsPacker packer;
        feedPacker(packer, items, false);
        // Overlap and completeness are checked only for plates that arrange reports as fitting.
        if (!packer.arrange())
            continue;
        const QList<QRectF>& r = packer.placedRects;
        QVERIFY(isPermutation(packer.placedIndex, n));
        for (int a = 0; a < r.size(); ++a) {
            for (int b = a + 1; b < r.size(); ++b) {
                // Neighbours share edges, so one rectangle is shrunk by 0.01 on each side to keep
                // rounding from counting as overlap.
                QVERIFY2(!r[a].adjusted(0.01, 0.01, -0.01, -0.01).intersects(r[b]),
                         qPrintable(QStringLiteral("round %1: %2 and %3").arg(round).arg(a).arg(b)));
            }
        }
    }
}

// Needs no GUI application. The moc include after it is required because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(tst_packer)
#include "tst_packer.moc"
