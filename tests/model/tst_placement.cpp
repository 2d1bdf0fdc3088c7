#include "packerFixtures.h"

#include <QPointF>
#include <QtTest>

// An object's footprint centred on its position, with its height.
struct placedObject
{
    float x;
    float y;
    float width;
    float depth;
    float height;
};
Q_DECLARE_METATYPE(QList<placedObject>)
Q_DECLARE_METATYPE(QList<QPointF>)

namespace {

// Places object `moved` among the others and gives every object's centre
// afterwards: placed objects at their rectangle's centre, the others where
// they were.
QList<QPointF> place(const QList<placedObject>& objects, int moved, bool oneByOne)
{
    const int n = objects.size();
    QVector<int> index(n);
    QVector<float> x(n), y(n), w(n), d(n), h(n);
    for (int i = 0; i < n; ++i) {
        index[i] = i;
        x[i] = objects[i].x;
        y[i] = objects[i].y;
        w[i] = objects[i].width;
        d[i] = objects[i].depth;
        h[i] = objects[i].height;
    }
    CPartsPacker packer;
    packer.initAtPositions(index.data(), x.data(), y.data(), w.data(), d.data(), h.data(), n);
    packer.placeMoved(moved, x[moved], y[moved], w[moved], d[moved], h[moved], oneByOne);
    QList<QPointF> centres;
    for (int i = 0; i < n; ++i)
        centres << QPointF(x[i], y[i]);
    for (int obj = packer.firstPlaced(); obj >= 0; obj = packer.nextPlaced())
        centres[obj] = packer.currentCentre(nullptr, true);
    return centres;
}

QString describePoints(const QList<QPointF>& points)
{
    QStringList parts;
    for (const QPointF& p : points)
        parts << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return parts.join(QLatin1Char(' '));
}

bool samePoints(const QList<QPointF>& a, const QList<QPointF>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::fabs(a[i].x() - b[i].x()) > 1e-3 || std::fabs(a[i].y() - b[i].y()) > 1e-3)
            return false;
    }
    return true;
}

// A 20 x 20 object in normal mode without gaps: 21.5 x 21.5 footprint.
placedObject box(float x, float y, float height = 10.0f)
{
    return placedObject{x, y, 21.5f, 21.5f, height};
}

const float tall = 50.0f;

} // namespace

class tst_placement : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void pushes_data();
    void pushes();
    void findOverlap_data();
    void findOverlap();
};

void tst_placement::init()
{
    setPackerLimits(253.0f, 235.5f, 28.0f);
}

void tst_placement::pushes_data()
{
    QTest::addColumn<QList<placedObject>>("objects");
    QTest::addColumn<int>("moved");
    QTest::addColumn<bool>("oneByOne");
    QTest::addColumn<QList<QPointF>>("centres");

    QTest::newRow("nothing touched") << QList<placedObject>{box(0, 0), box(30, 0), box(0, -40)} << 0 << false
                                     << QList<QPointF>{{0, 0}, {30, 0}, {0, -40}};
    // Same centre: to +X by half the whole-millimetre widths, (21 + 21) / 2.
    QTest::newRow("same centre") << QList<placedObject>{box(0, 0), box(0, 0)} << 1 << false
                                 << QList<QPointF>{{21, 0}, {0, 0}};
    QTest::newRow("along +X") << QList<placedObject>{box(0, 0), box(10, 0)} << 0 << false
                              << QList<QPointF>{{0, 0}, {21, 0}};
    QTest::newRow("along -X") << QList<placedObject>{box(0, 0), box(-10, 0)} << 0 << false
                              << QList<QPointF>{{0, 0}, {-21, 0}};
    QTest::newRow("along -Y") << QList<placedObject>{box(0, 0), box(0, -3)} << 0 << false
                              << QList<QPointF>{{0, 0}, {0, -21}};
    // Diagonal: leaves along the axis of the smaller overlap, on the line
    // from the pusher's centre.
    QTest::newRow("diagonal, X") << QList<placedObject>{box(0, 0), box(10, 5)} << 0 << false
                                 << QList<QPointF>{{0, 0}, {21, 10.5}};
    QTest::newRow("diagonal, Y") << QList<placedObject>{box(0, 0), box(-5, 10)} << 0 << false
                                 << QList<QPointF>{{0, 0}, {-10.5, 21}};
    // B is pushed by 11; E, pushed by B, moves by exactly the same.
    QTest::newRow("chain") << QList<placedObject>{box(0, 0), box(10, 0), box(35, 2)} << 0 << false
                           << QList<QPointF>{{0, 0}, {21, 0}, {46, 2}};
    // Sizes count in whole millimetres: 21.9 and 20.4 give (21 + 20) / 2.
    QTest::newRow("whole millimetres") << QList<placedObject>{{0, 0, 21.9f, 21.9f, 10}, {5, 0, 20.4f, 20.4f, 10}} << 0
                                       << false << QList<QPointF>{{0, 0}, {20.5, 0}};
    // Every object tall: rows, pushed along Y only, even without X overlap.
    QTest::newRow("rows") << QList<placedObject>{box(0, 0, tall), box(50, 10, tall), box(0, -5, tall)} << 0 << true
                          << QList<QPointF>{{0, 0}, {50, 21}, {0, -21}};
    // A low object moved among tall ones: along X only.
    QTest::newRow("low moved") << QList<placedObject>{box(0, 0), box(5, 10, tall), box(100, 100, tall)} << 0 << true
                               << QList<QPointF>{{0, 0}, {21, 10}, {100, 100}};
    // Normal pushes when at most one object is tall.
    QTest::newRow("one tall") << QList<placedObject>{box(0, 0, tall), box(5, 10)} << 0 << true
                              << QList<QPointF>{{0, 0}, {10.5, 21}};
    // The tall object moved: the two low ones, pushed along X to the same
    // spot, overlap; the second of the pair stays and pushes the others,
    // the moved one included, which lands back where it was.
    QTest::newRow("repair") << QList<placedObject>{box(0, 0, tall), box(5, 5), box(5, -5), box(100, 100, tall)} << 0
                            << true << QList<QPointF>{{0, 0}, {21, 5}, {42, -5}, {100, 100}};
    // Tall objects are first separated along Y, then the low one along X.
    QTest::newRow("tall among low") << QList<placedObject>{box(0, 0, tall), box(3, 8, tall), box(-6, 0)} << 0 << true
                                    << QList<QPointF>{{0, 0}, {3, 21}, {-21, 0}};
}

void tst_placement::pushes()
{
    QFETCH(QList<placedObject>, objects);
    QFETCH(int, moved);
    QFETCH(bool, oneByOne);
    QFETCH(QList<QPointF>, centres);
    const QList<QPointF> actual = place(objects, moved, oneByOne);
    QVERIFY2(samePoints(actual, centres),
             qPrintable(QStringLiteral("got    %1\nwanted %2").arg(describePoints(actual), describePoints(centres))));
}

void tst_placement::findOverlap_data()
{
    QTest::addColumn<float>("secondX");
    QTest::addColumn<float>("firstHeight");
    QTest::addColumn<float>("secondHeight");
    QTest::addColumn<bool>("overlap");
    QTest::addColumn<int>("kept");

    // 0.5 mm of overlap is what whole-millimetre pushes leave: not counted.
    QTest::newRow("touching") << 21.0f << tall << 10.0f << false << -1;
    QTest::newRow("first tall") << 20.9f << tall << 10.0f << true << 0;
    QTest::newRow("second tall") << 20.9f << 10.0f << tall << true << 1;
    QTest::newRow("both tall") << 20.9f << tall << tall << true << 0;
    QTest::newRow("both low") << 20.9f << 10.0f << 10.0f << true << 1;
    // Strictly above the gantry height.
    QTest::newRow("first at gantry") << 20.9f << 28.0f << 10.0f << true << 1;
}

void tst_placement::findOverlap()
{
    QFETCH(float, secondX);
    QFETCH(float, firstHeight);
    QFETCH(float, secondHeight);
    QFETCH(bool, overlap);
    QFETCH(int, kept);
    CPartsPacker packer;
    packer.placedRects = {{0, 0, 21.5, 21.5}};
    packer.placedIndex = {7};
    packer.placedHeights = {firstHeight};
    packer.inputRects = {{secondX, 0, 21.5, 21.5}, {100, 100, 21.5, 21.5}};
    packer.inputIndex = {9, 3};
    packer.inputHeights = {secondHeight, 10};
    // Inputs become placed from the last: 7, 3, 9.
    if (overlap)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^intersected rect:"));
    QCOMPARE(packer.findOverlap(), overlap);
    if (!overlap) {
        QCOMPARE(packer.placedIndex, (QList<int>{7, 3, 9}));
        QVERIFY(packer.inputIndex.isEmpty());
        return;
    }
    const int keptIndex = kept == 0 ? 7 : 9;
    QCOMPARE(packer.placedIndex, QList<int>{keptIndex});
    QCOMPARE(packer.placedRects.size(), 1);
    QCOMPARE(packer.placedHeights.size(), 1);
    QCOMPARE(packer.inputIndex.size(), 2);
    QCOMPARE(packer.inputRects.size(), 2);
}

QTEST_GUILESS_MAIN(tst_placement)
#include "tst_placement.moc"
