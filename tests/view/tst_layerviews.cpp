/*
 * Checks how three views turn the paths of G-code layers into vertex arrays: lines with 2 vertices
 * for a segment, ribbons with 6 and bands with 12. The tests follow one order of calls: set the
 * tool colours where they matter, allocate room for a number of segments, add the layers, then
 * read the arrays or choose the visible layer. They cover what is written, what is left out for
 * lack of room, the colours and their shading by height, and segments without a direction of their
 * own. No window or GL context is made.
 */
#include "view/CLayerLineArray.h"
#include "view/CLayerMesh.h"
#include "view/CTopLayerMesh.h"
#include "view/gcode/GCodeLayer.h"

#include <QVector2D>
#include <QtTest>

#include <climits>
#include <cmath>
#include <cstring>

namespace {

GCodePath path(int type, int tool, QVector<QVector3D> points, int moveKind = 1)
{
    GCodePath p;
    p.pathType = type;
    p.tool = tool;
    p.moveKind = moveKind;
    p.layerHeight = 0.2f;
    p.points = points;
    return p;
}

GCodeLayer layer(int number, QVector<GCodePath> paths)
{
    GCodeLayer l;
    l.number = number;
    l.paths = paths;
    return l;
}

// One segment of each kind that adds nothing, and one two-segment wall.
GCodeLayer mixedLayer(int number)
{
    // The first three paths are a single point, a path of move kind 0 and one of path type 0, and
    // none of them gives a vertex. The last has three points, hence two segments, so a layer fills
    // exactly an allocation of 2.
    return layer(number,
                 {path(1, 0, {{0, 0, 0}}), path(1, 0, {{0, 0, 0}, {1, 0, 0}}, 0), path(0, 0, {{0, 0, 0}, {1, 0, 0}}),
                  path(1, 0, {{0, 0, 0.2f}, {10, 0, 0.2f}, {10, 10, 0.2f}})});
}

template <typename View>
void setToolColours(View* view)
{
    // Five tools get a colour. The order matters to the expected values in the tests: tool 0 is
    // yellow, 1 red, 2 green, 3 blue.
    const char* names[] = {"yellow", "red", "green", "blue", "magenta"};
    for (int i = 0; i < 5; ++i)
        view->setColor(i, QColor(names[i]));
}

bool finite(const float* values, int count)
{
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

} // namespace

class tst_layerviews : public QObject
{
    Q_OBJECT
private slots:
    void verticesPerSegment();
    void segmentColours_data();
    void segmentColours();
    void layerShading_data();
    void layerShading();
    void lineViewColoursShadedByLayer();
    void visibleLayerBounds();
    void allocateNothing();
    void allocateBeyondAnyArrayFails();
    void coincidentPointsGiveZeroNormal();
    void verticalSegmentWritesNoNaN();
    void bandCrossesItsSegment_data();
    void bandCrossesItsSegment();
    void clearEmptiesAndForgets();
};

void tst_layerviews::verticesPerSegment()
{
    CLayerLineArray lines;
    CLayerMesh ribbons;
    CTopLayerMesh bands;
    lines.allocate(2, 1);
    ribbons.allocate(2);
    bands.allocate(2);
    GCodeLayer l = mixedLayer(1);
    lines.addGCodeLayer(&l);
    ribbons.addGCodeLayer(&l);
    bands.addGCodeLayer(&l);
    // Two segments at 2, 6 and 12 vertices each.
    QCOMPARE(lines.getVisibleVertexCount(), 4);
    QCOMPARE(ribbons.getVisibleVertexCount(), 12);
    QCOMPARE(bands.getVisibleVertexCount(), 24);
    QCOMPARE(ribbons.getVertexCount(), 12);
    QCOMPARE(bands.getColorCount(), 24);
    // The segments beyond the reserved room are not written.
    GCodeLayer more = mixedLayer(2);
    lines.addGCodeLayer(&more);
    ribbons.addGCodeLayer(&more);
    QCOMPARE(lines.getVisibleVertexCount(), 4);
    QCOMPARE(ribbons.getVisibleVertexCount(), 12);
    // The second layer counts although there was no room for any of its vertices.
    QCOMPARE(ribbons.getLayerCount(), 2);
    // The ribbon rises by the layer height from the path.
    const float* v = ribbons.getVertices();
    // The path lies at z = 0.2 and the layer height is 0.2, so the upper edge is at 0.4. Positions
    // take three floats, hence index 2 * 3 + 2 for the z of vertex 2.
    QCOMPARE(v[2 * 3 + 2], 0.4f);
    QCOMPARE(v[5 * 3 + 0], 10.0f);
}

void tst_layerviews::segmentColours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QColor>("expected");
    // Qt's "green" is (0, 128, 0), so this is the tool's full colour and not a darkened one.
    QTest::newRow("outer wall tool 2") << 1 << 2 << QColor(0, 128, 0);
    QTest::newRow("inner wall tool 1 at half") << 2 << 1 << QColor(128, 0, 0);
    QTest::newRow("tool 7 uses tool 0") << 1 << 7 << QColor(255, 255, 0);
    // The tool is blue here, so white shows that an unknown type does not fall back to the tool's
    // colour.
    QTest::newRow("negative type") << -1 << 3 << QColor(255, 255, 255);
    QTest::newRow("fill") << 3 << 0 << QColor(0, 204, 204);
    QTest::newRow("support") << 4 << 0 << QColor(0, 204, 0);
    QTest::newRow("skirt") << 5 << 0 << QColor(102, 102, 0);
    QTest::newRow("past the last kind") << int(GCodePath::PathTypeCount) << 0 << QColor(255, 255, 255);
    QTest::newRow("other") << 9 << 0 << QColor(255, 255, 255);
}

void tst_layerviews::segmentColours()
{
    QFETCH(int, type);
    QFETCH(int, tool);
    QFETCH(QColor, expected);
    CLayerMesh ribbons;
    setToolColours(&ribbons);
    ribbons.allocate(1);
    GCodeLayer l = layer(1, {path(type, tool, {{0, 0, 0}, {1, 0, 0}})});
    ribbons.addGCodeLayer(&l);
    const float* c = ribbons.getColors();
    for (int vertex = 0; vertex < 6; ++vertex) {
        // Half of red is 0.5, while the expected 128 / 255 is 0.50196. The tolerance lets this
        // rounding pass, yet it is smaller than one 8-bit step of 0.0039.
        QVERIFY(qAbs(c[4 * vertex] - float(expected.redF())) < 0.003f);
        QVERIFY(qAbs(c[4 * vertex + 1] - float(expected.greenF())) < 0.003f);
        QVERIFY(qAbs(c[4 * vertex + 2] - float(expected.blueF())) < 0.003f);
        QCOMPARE(c[4 * vertex + 3], 1.0f);
    }
}

void tst_layerviews::layerShading_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<int>("layer");
    QTest::addColumn<double>("value");
    // For white the value climbs evenly from 0.5 at layer 0 to 1 at the top: 0.5 + 0.5 * 1 / 10 =
    // 0.55.
    QTest::newRow("white, first of 10") << QColor(Qt::white) << 1 << 0.55;
    QTest::newRow("white, top") << QColor(Qt::white) << 10 << 1.0;
    QTest::newRow("white, layer 0") << QColor(Qt::white) << 0 << 0.5;
    // A dark colour is lifted, here from 0.2 to 0.6, so the shading is no plain darkening. The
    // next row shows that a brighter base also starts from 0.5.
    QTest::newRow("value 0.2, layer 5") << QColor::fromHsvF(0.5, 1.0, 0.2) << 5 << 0.6;
    QTest::newRow("value 0.9, layer 0") << QColor::fromHsvF(0.5, 1.0, 0.9) << 0 << 0.5;
}

void tst_layerviews::layerShading()
{
    QFETCH(QColor, base);
    QFETCH(int, layer);
    QFETCH(double, value);
    // The alpha of 0.5 goes in to show that the shading returns an opaque colour whatever it was
    // given.
    const glm::vec4 c(base.redF(), base.greenF(), base.blueF(), 0.5f);
    const glm::vec4 shaded = CLayerBase::shadeForLayer(c, layer, 10);
    const QColor result = QColor::fromRgbF(shaded.r, shaded.g, shaded.b);
    QVERIFY2(qAbs(result.valueF() - value) < 0.005, qPrintable(QString::number(result.valueF())));
    QCOMPARE(shaded.a, 1.0f);
    // White has no hue, for which Qt returns -1, so only coloured bases are compared.
    if (base.saturation() > 0)
        QVERIFY(qAbs(result.hueF() - base.hueF()) < 0.01);
}

void tst_layerviews::lineViewColoursShadedByLayer()
{
    CLayerLineArray lines;
    setToolColours(&lines);
    lines.allocate(2, 4);
    GCodeLayer first = layer(1, {path(1, 1, {{0, 0, 0}, {1, 0, 0}})});
    GCodeLayer top = layer(4, {path(1, 1, {{0, 0, 0}, {1, 0, 0}})});
    lines.addGCodeLayer(&first);
    lines.addGCodeLayer(&top);
    auto channel = [&](int vertex, int k) {
        unsigned char rgba[4];
        // Copies the packed colour byte by byte, so the test checks the order in memory (red,
        // green, blue, alpha) on any byte order of the machine.
        std::memcpy(rgba, &lines.lineVertices()[vertex].rgba, 4);
        return int(rgba[k]);
    };
    // Red (value 1) on layer 1 of 4: value 0.625; on the top layer full red.
    QCOMPARE(channel(0, 0), 159);
    QCOMPARE(channel(1, 1), 0);
    QCOMPARE(channel(2, 0), 255);
    QCOMPARE(channel(3, 3), 255);
    QCOMPARE(lines.getLayerCount(), 4);
}

void tst_layerviews::visibleLayerBounds()
{
    CLayerLineArray lines;
    // Choosing a layer before anything is allocated must not look into an empty table.
    lines.setVisibleLayer(3);
    QCOMPARE(lines.getVisibleVertexCount(), 0);
    lines.allocate(6, 3);
    for (int n = 1; n <= 3; ++n) {
        GCodeLayer l = mixedLayer(n);
        lines.addGCodeLayer(&l);
    }
    // The index counts from 0 and includes the layers below it, so 0 shows the 4 vertices of the
    // first layer. An index past the last layer shows all 12.
    const int table[][2] = {{0, 4}, {1, 8}, {2, 12}, {3, 12}, {100, 12}};
    for (const auto& row : table) {
        lines.setVisibleLayer(row[0]);
        QCOMPARE(lines.getVisibleVertexCount(), row[1]);
    }
}

void tst_layerviews::allocateNothing()
{
    CTopLayerMesh bands;
    bands.allocate(0);
    // No room asked for is a valid state, not a failed allocation; layers may still be added and
    // are counted.
    QVERIFY(!bands.hasFailed());
    QCOMPARE(bands.getVertexCount(), 0);
    GCodeLayer l = mixedLayer(1);
    bands.addGCodeLayer(&l);
    QCOMPARE(bands.getVisibleVertexCount(), 0);
    bands.setVisibleLayer(0);
    QCOMPARE(bands.getVisibleVertexCount(), 0);
    QCOMPARE(bands.getLayerCount(), 1);
}

void tst_layerviews::allocateBeyondAnyArrayFails()
{
    // Twelve vertices for each of INT_MAX segments overflow any int count.
    CTopLayerMesh bands;
    bands.allocate(INT_MAX);
    QVERIFY(bands.hasFailed());
    QCOMPARE(bands.getErrorText(), QString("Could not allocate memory to draw the parts in this mode."));
    QCOMPARE(bands.getVertexCount(), 0);
    CLayerLineArray lines;
    // Two vertices for each of 1,073,741,824 segments make 2,147,483,648, just one more than an
    // int can hold.
    lines.allocate(INT_MAX / 2 + 1, 5);
    QVERIFY(lines.hasFailed());
    QCOMPARE(lines.getLayerCount(), 0);
    // The next allocate starts over.
    lines.allocate(1, 5);
    QVERIFY(!lines.hasFailed());
    QVERIFY(lines.getErrorText().isEmpty());
}

void tst_layerviews::coincidentPointsGiveZeroNormal()
{
    CLayerMesh ribbons;
    ribbons.allocate(1);
    GCodeLayer l = layer(1, {path(1, 0, {{3, 3, 0}, {3, 3, 0}})});
    ribbons.addGCodeLayer(&l);
    const float* n = ribbons.getNormals();
    // Six vertices with three floats each. Normalising a direction of length zero would give NaN,
    // which fails this comparison; the fuzzy comparison with 0 also accepts nothing but zero.
    for (int i = 0; i < 18; ++i)
        QCOMPARE(n[i], 0.0f);
}

void tst_layerviews::verticalSegmentWritesNoNaN()
{
    CTopLayerMesh bands;
    bands.allocate(2);
    GCodeLayer l = layer(1, {path(1, 0, {{5, 5, 0}, {5, 5, 1}, {15, 5, 1}})});
    bands.addGCodeLayer(&l);
    // The vertical segment has no length in x and y but keeps its 12 vertices, so the segment
    // after it starts at vertex 12.
    QCOMPARE(bands.getVisibleVertexCount(), 24);
    QVERIFY(finite(bands.getVertices(), 24 * 3));
    QVERIFY(finite(bands.getNormals(), 24 * 3));
    // The band of the z move has no width and a zero normal.
    const float* v = bands.getVertices();
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(v[3 * i], 5.0f);
        QCOMPARE(v[3 * i + 1], 5.0f);
        QCOMPARE(bands.getNormals()[3 * i + 2], 0.0f);
    }
    // The band of the x move lies 2h to either side: 0.4 mm for h = 0.2.
    const float* second = v + 12 * 3;
    QVERIFY(qAbs(qAbs(second[1] - 5.0f) - 0.4f) < 1e-5f);
    QVERIFY(qAbs(second[0] - 5.0f) < 1e-5f);
}

// A diagonal band lies across its segment, 2h to either side, whichever way it slopes.
void tst_layerviews::bandCrossesItsSegment_data()
{
    QTest::addColumn<QVector3D>("to");
    QTest::newRow("rising") << QVector3D(10, 10, 0);
    QTest::newRow("falling") << QVector3D(10, -10, 0);
}

void tst_layerviews::bandCrossesItsSegment()
{
    QFETCH(QVector3D, to);
    CTopLayerMesh bands;
    bands.allocate(1);
    GCodeLayer l = layer(1, {path(1, 0, {{0, 0, 0}, to})});
    bands.addGCodeLayer(&l);
    // Vertices 0 and 2 are the band's corners at the segment's start.
    const float* v = bands.getVertices();
    // The segment starts at the origin, so the corner's position is itself the offset to the side.
    // For the rising segment both parts are about 0.283 in size with opposite signs, which gives a
    // length of 0.4.
    const QVector2D side(v[0], v[1]);
    QVERIFY(qAbs(QVector2D::dotProduct(side, to.toVector2D())) < 1e-4f);
    QVERIFY(qAbs(side.length() - 0.4f) < 1e-5f);
    // The opposite corner mirrors the first about the path, so the two add up to zero.
    QVERIFY((QVector2D(v[6], v[7]) + side).length() < 1e-5f);
}

void tst_layerviews::clearEmptiesAndForgets()
{
    CTopLayerMesh bands;
    bands.allocate(2);
    GCodeLayer l = mixedLayer(3);
    bands.addGCodeLayer(&l);
    bands.clear();
    QCOMPARE(bands.getVertexCount(), 0);
    QCOMPARE(bands.getVisibleVertexCount(), 0);
    QCOMPARE(bands.getLayerCount(), 0);
    // If the table of layer ends outlived clear(), this call would bring back a vertex count for
    // arrays that are gone.
    bands.setVisibleLayer(5);
    QCOMPARE(bands.getVisibleVertexCount(), 0);
    QVERIFY(!bands.getVertexBuffer());
}

QTEST_GUILESS_MAIN(tst_layerviews)
#include "tst_layerviews.moc"
