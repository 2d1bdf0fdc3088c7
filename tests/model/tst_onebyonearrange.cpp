#include "packerFixtures.h"

#include <QRandomGenerator>
#include <QtTest>

Q_DECLARE_METATYPE(QList<QVector3D>)

class tst_onebyonearrange : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void moveToFront();
    void columnSearch_data();
    void columnSearch();
    void arrangeOneByOne_data();
    void arrangeOneByOne();
    void skylineFill_data();
    void skylineFill();
    void restackShelves();
    void randomPlates();
};

void tst_onebyonearrange::init()
{
    setPackerLimits(253.0f, 235.5f);
}

void tst_onebyonearrange::moveToFront()
{
    CPartsPacker packer;
    feedPacker(packer, {{1, 9, 1}, {2, 8, 2}, {3, 7, 3}, {4, 6, 4}, {5, 5, 5}}, true);
    packer.moveToFront({3, 1});
    QCOMPARE(packer.inputIndex, (QList<int>{0, 3, 1, 2, 4}));
    QCOMPARE(packer.inputHeights, (QList<float>{1, 4, 2, 3, 5}));
    QCOMPARE(packer.inputRects.at(1), QRectF(0, 0, 4, 6));
}

void tst_onebyonearrange::columnSearch_data()
{
    QTest::addColumn<QList<QVector3D>>("items"); // width, depth, object height
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<QRectF>>("placed");
    QTest::addColumn<int>("shelfLimit");

    // The column of the shallowest fails; the first swap puts the 40 deep
    // object into the column and the rest fits on its floors.
    QTest::newRow("swap") << QList<QVector3D>{{60, 40, 50}, {40, 10, 50}, {40, 30, 50}, {30, 60, 50}}
                          << QList<int>{3, 0, 2, 1}
                          << QList<QRectF>{{0, 39, 30, 60}, {0, -1, 60, 40}, {60, 9, 40, 30}, {30, 89, 40, 10}} << 2;
    // The swapped column fails too; the rotation's first column fits.
    QTest::newRow("rotation") << QList<QVector3D>{{70, 30, 50}, {60, 60, 50}, {40, 10, 50}, {70, 10, 50}}
                              << QList<int>{1, 3, 0, 2}
                              << QList<QRectF>{{0, 39, 60, 60}, {0, 29, 70, 10}, {0, -1, 70, 30}, {60, 89, 40, 10}}
                              << 3;
    // The rotation needs a second step: the first column member steps back in.
    QTest::newRow("rotation step")
        << QList<QVector3D>{{90, 50, 50}, {50, 10, 50}, {90, 20, 50}, {90, 10, 50}, {50, 20, 50}}
        << QList<int>{0, 3, 4, 2, 1}
        << QList<QRectF>{{0, 49, 90, 50}, {0, 39, 90, 10}, {0, 19, 50, 20}, {0, -1, 90, 20}, {50, 29, 50, 10}} << 4;
}

// The search over the column's members, read back before any centring.
void tst_onebyonearrange::columnSearch()
{
    QFETCH(QList<QVector3D>, items);
    QFETCH(QList<int>, order);
    QFETCH(QList<QRectF>, placed);
    QFETCH(int, shelfLimit);
    setPackerLimits(100.0f, 100.0f);
    CPartsPacker packer;
    feedPacker(packer, items, false);
    QVERIFY(packer.packTallParts());
    QCOMPARE(packer.placedIndex, order);
    COMPARE_RECTS(packer.placedRects, placed);
    QCOMPARE(packer.maxShelves, shelfLimit);
}

void tst_onebyonearrange::arrangeOneByOne_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("depth");
    QTest::addColumn<QList<QVector3D>>("items"); // width, depth, object height
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<QRectF>>("placed");
    QTest::addColumn<bool>("result");

    // One tall object: no column; floors only, first trial (50 x 66.7) too
    // shallow, the second (50 x 100) holds the three shelves.
    QTest::newRow("one tall") << 100.0f << 100.0f << QList<QVector3D>{{30, 30, 50}, {40, 20, 10}, {40, 20, 10}}
                              << QList<int>{0, 1, 2}
                              << QList<QRectF>{{-15, 69, 30, 30}, {-20, 49, 40, 20}, {-20, 29, 40, 20}} << true;
    // Every tall object fits in the column; the low ones go onto its floors
    // and the rows are centred.
    QTest::newRow("column")
        << 200.0f << 200.0f << QList<QVector3D>{{50, 50, 50}, {40, 40, 50}, {30, 30, 50}, {20, 10, 10}, {20, 10, 10}}
        << QList<int>{0, 2, 1, 4, 3}
        << QList<QRectF>{{-45, 149, 50, 50}, {-15, 119, 30, 30}, {-20, 79, 40, 40}, {5, 169, 20, 10}, {25, 169, 20, 10}}
        << true;
    // An object exactly as tall as the gantry is tall: it stays in the column
    // and is not packed again with the low ones.
    QTest::newRow("as tall as the gantry")
        << 200.0f << 200.0f << QList<QVector3D>{{50, 50, 50}, {40, 40, 50}, {30, 30, 28}, {20, 10, 10}, {20, 10, 10}}
        << QList<int>{0, 2, 1, 4, 3}
        << QList<QRectF>{{-45, 149, 50, 50}, {-15, 119, 30, 30}, {-20, 79, 40, 40}, {5, 169, 20, 10}, {25, 169, 20, 10}}
        << true;
    // The column holds two; the other two tall objects go onto its shelves.
    QTest::newRow("column and shelves")
        << 100.0f << 100.0f << QList<QVector3D>{{50, 50, 50}, {30, 30, 50}, {30, 30, 50}, {30, 30, 50}}
        << QList<int>{0, 2, 1, 3}
        << QList<QRectF>{{-40, 49, 50, 50}, {-30, 19, 30, 30}, {10, 59, 30, 30}, {0, 19, 30, 30}} << true;
    // Two tall objects as deep as the plate together: floors only.
    QTest::newRow("tall too deep") << 100.0f << 100.0f << QList<QVector3D>{{60, 60, 50}, {50, 40, 50}}
                                   << QList<int>{0, 1} << QList<QRectF>{{-30, 39, 60, 60}, {-25, -1, 50, 40}} << true;
    // The low object fits no shelf but stands in the skyline's widest gap;
    // nothing is centred.
    QTest::newRow("skyline") << 100.0f << 100.0f << QList<QVector3D>{{40, 40, 50}, {30, 30, 50}, {20, 45, 10}}
                             << QList<int>{0, 1, 2} << QList<QRectF>{{0, 59, 40, 40}, {0, 29, 30, 30}, {41, 55, 20, 45}}
                             << true;
    // Neither the shelves nor the skyline take the low object: floors only,
    // the last trial (the whole area) holds them.
    QTest::newRow("skyline full") << 100.0f << 100.0f << QList<QVector3D>{{40, 40, 50}, {30, 30, 50}, {70, 35, 10}}
                                  << QList<int>{0, 2, 1}
                                  << QList<QRectF>{{-20, 59, 40, 40}, {-50, 24, 70, 35}, {20, 26.5, 30, 30}} << true;
    // The search swaps and rotates a one-entry column until it runs empty;
    // nothing fits, so the full area is packed anyway.
    QTest::newRow("search gives up")
        << 100.0f << 100.0f << QList<QVector3D>{{60, 50, 50}, {60, 30, 50}, {60, 30, 50}, {60, 30, 50}}
        << QList<int>{0, 1, 3, 2}
        << QList<QRectF>{{-30, 49, 60, 50}, {-30, 19, 60, 30}, {-30, -11, 60, 30}, {-30, -41, 60, 30}} << false;
}

void tst_onebyonearrange::arrangeOneByOne()
{
    QFETCH(float, width);
    QFETCH(float, depth);
    QFETCH(QList<QVector3D>, items);
    QFETCH(QList<int>, order);
    QFETCH(QList<QRectF>, placed);
    QFETCH(bool, result);
    setPackerLimits(width, depth);
    CPartsPacker packer;
    feedPacker(packer, items, false);
    QCOMPARE(packer.arrangeOneByOne(), result);
    QCOMPARE(packer.placedIndex, order);
    COMPARE_RECTS(packer.placedRects, placed);
    QCOMPARE(packerAreaWidth, width);
    QCOMPARE(packerAreaDepth, depth);
}

void tst_onebyonearrange::skylineFill_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("depth");
    QTest::addColumn<QList<QRectF>>("tall"); // already placed
    QTest::addColumn<QList<QVector3D>>("low");
    QTest::addColumn<QList<QRectF>>("filled");
    QTest::addColumn<bool>("result");

    // Cell 0 is a gap of one cell: raised to its right neighbour first.
    QTest::newRow("raised gap") << 10.0f << 50.0f << QList<QRectF>{{0, 0, 3, 20}} << QList<QVector3D>{{4.5, 5.5, 10}}
                                << QList<QRectF>{{4, 44, 4, 5}} << true;
    // A gap exactly as wide as the object is raised to the lower neighbour.
    QTest::newRow("equal width") << 20.0f << 50.0f << QList<QRectF>{{0, 0, 3, 20}, {9, 0, 3, 10}}
                                 << QList<QVector3D>{{6, 5, 10}} << QList<QRectF>{{13, 45, 6, 5}} << true;
    // The widest object below the gap width goes first.
    QTest::newRow("largest ratio") << 10.0f << 50.0f << QList<QRectF>{} << QList<QVector3D>{{8, 4, 10}, {9, 2, 10}}
                                   << QList<QRectF>{{0, 48, 9, 2}, {0, 43, 8, 4}} << true;
    // One gap over every cell and nothing narrower: the fill ends.
    QTest::newRow("no way forward") << 5.0f << 50.0f << QList<QRectF>{} << QList<QVector3D>{{5, 5, 10}}
                                    << QList<QRectF>{} << false;
    QTest::newRow("too high") << 10.0f << 10.0f << QList<QRectF>{} << QList<QVector3D>{{4, 20, 10}}
                              << QList<QRectF>{{0, -10, 4, 20}} << false;
    // A rectangle whose right edge reaches past the last cell raises only existing cells.
    QTest::newRow("edge") << 10.0f << 50.0f << QList<QRectF>{{5, 0, 8, 10}} << QList<QVector3D>{{5, 3, 10}}
                          << QList<QRectF>{{0, 47, 5, 3}} << true;
}

void tst_onebyonearrange::skylineFill()
{
    QFETCH(float, width);
    QFETCH(float, depth);
    QFETCH(QList<QRectF>, tall);
    QFETCH(QList<QVector3D>, low);
    QFETCH(QList<QRectF>, filled);
    QFETCH(bool, result);
    setPackerLimits(width, depth);
    CPartsPacker packer;
    feedPacker(packer, footprintItems(tall, 50) + low, true);
    packer.placedRects = tall;
    QCOMPARE(packer.skylineFill(), result);
    COMPARE_RECTS(packer.placedRects.mid(tall.size()), filled);
    QCOMPARE(packer.placedIndex.size(), filled.size());
    QVERIFY(packer.placedHeights.isEmpty());
}

void tst_onebyonearrange::restackShelves()
{
    setPackerLimits(100.0f, 100.0f);
    CPartsPacker packer;
    packerShelf s0{0, 30, 20, 0, 0};
    packerShelf s1{30, 20, 50, 0, 0};
    packerShelf s2{50, 10, 0, 0, 5};
    packer.shelves = {s0, s1};
    packer.placedRects = {{0, 69, 20, 30}, {0, 49, 50, 20}, {95, 39, 5, 10}};
    packer.placedShelf = {0, 1, 2};
    const QList<QRectF> before = packer.placedRects;
    packer.restackShelves();
    QCOMPARE(packer.placedRects, before);

    // Fullest first: the ceiling shelf counts as full, then 50 before 20.
    packer.shelves << s2;
    packer.restackShelves();
    COMPARE_RECTS(packer.placedRects, (QList<QRectF>{{0, 39, 20, 30}, {0, 69, 50, 20}, {95, 89, 5, 10}}));
    QCOMPARE(packer.shelves.at(0).base, 0.0f);
}

// Every path ends with each object placed once and the area restored.
void tst_onebyonearrange::randomPlates()
{
    QRandomGenerator rng(11);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + rng.bounded(30);
        QList<QVector3D> items;
        for (int i = 0; i < n; ++i)
            items << QVector3D(5 + rng.bounded(600) / 10.0f, 5 + rng.bounded(600) / 10.0f,
                               rng.bounded(3) ? 50.0f : 10.0f);
        const float width = 100 + rng.bounded(200);
        const float depth = 100 + rng.bounded(200);
        setPackerLimits(width, depth);
        CPartsPacker packer;
        feedPacker(packer, items, false);
        packer.arrangeOneByOne();
        QVERIFY2(isPermutation(packer.placedIndex, n), qPrintable(QString::number(round)));
        QCOMPARE(packer.placedRects.size(), n);
        QCOMPARE(packerAreaWidth, width);
        QCOMPARE(packerAreaDepth, depth);
    }
}

QTEST_GUILESS_MAIN(tst_onebyonearrange)
#include "tst_onebyonearrange.moc"
