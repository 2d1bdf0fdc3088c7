/*
 * Checks the geometry helpers that place supports, and the FacetGrid index that speeds them up.
 * The first tests run each helper on hand-made facets with known answers, including the values
 * written on a miss. The later ones use random meshes: queries through the grid must equal those
 * over the full mesh, and the grid's answer must equal a plain scan of every triangle. A mesh is a
 * flat list of vertices, three to a triangle, and the grid hands out triangle numbers into that
 * list.
 */
#include "model/FacetGrid.h"
#include "model/supportGeometry.h"
#include "modelFixtures.h"

#include <QtTest>

#include <glm/common.hpp>

#include <cmath>
#include <limits>
#include <random>

// QTest columns and QFETCH carry values as QVariant, which needs these types registered. The macro
// has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(glm::vec2)
Q_DECLARE_METATYPE(glm::vec3)
Q_DECLARE_METATYPE(QVector<glm::vec3>)

namespace {

// A counter-clockwise square 0..4 x 0..4 at height z, as two triangles.
QVector<glm::vec3> square(float z)
{
    // The triangles share the diagonal from (0, 0) to (4, 4). A point such as (1, 1) therefore
    // lies in both, while (1, 3) lies in the second alone, which the range rows of
    // areaHeightAt_data() use.
    return {{0, 0, z}, {4, 0, z}, {4, 4, z}, {0, 0, z}, {4, 4, z}, {0, 4, z}};
}

// Random triangles over 0..100 x 0..depth: small ones, the two fan caps of
// a round base over the whole model, and slivers from one side to the other.
QVector<glm::vec3> indexTestMesh(int small, int fanSegments, int slivers, float depth, std::mt19937* rng)
{
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto at = [&](float u, float v) { return glm::vec3(100.0f * u, depth * v, 10.0f * unit(*rng)); };
    QVector<glm::vec3> t;
    for (int i = 0; i < small; ++i) {
        const glm::vec3 a = at(unit(*rng), unit(*rng));
        // The legs are at most 1 long in x and 1% of the depth in y, so these triangles stay small
        // in a thin strip as well.
        t << a << a + glm::vec3(unit(*rng), 0.0f, 0.0f) << a + glm::vec3(0.0f, depth * 0.01f * unit(*rng), 1.0f);
    }
    const glm::vec3 centre(50.0f, 0.5f * depth, 0.0f);
    for (int i = 0; i < fanSegments; ++i) {
        auto rim = [&](int k) {
            const float a = 6.2831855f * float(k) / float(fanSegments);
            return centre + glm::vec3(50.0f * std::cos(a), 0.5f * depth * std::sin(a), 0.0f);
        };
        // The lower cap runs from rim(i + 1) to rim(i) and so faces down; the upper one, 5 higher,
        // runs the other way and faces up. Each segment adds two triangles, so 600 segments give
        // 1200.
        t << centre << rim(i + 1) << rim(i);
        t << centre + glm::vec3(0, 0, 5) << rim(i) + glm::vec3(0, 0, 5) << rim(i + 1) + glm::vec3(0, 0, 5);
    }
    // Slivers cross the model alternately in x and in y. They are 0.01 wide, but a slanted one has
    // a box that can cover much of the model.
    for (int i = 0; i < slivers; ++i) {
        const bool alongX = i % 2 == 0;
        const glm::vec3 a = alongX ? at(0.0f, unit(*rng)) : at(unit(*rng), 0.0f);
        const glm::vec3 b = alongX ? at(1.0f, unit(*rng)) : at(unit(*rng), 1.0f);
        t << a << b << b + glm::vec3(0.01f, 0.0f, 0.0f);
    }
    return t;
}

// Every triangle without NaN whose box widened by margin meets the rectangle.
std::vector<int> scan(const QVector<glm::vec3>& t, float margin, float x0, float y0, float x1, float y1)
{
    std::vector<int> out;
    for (int i = 0; i + 2 < t.size(); i += 3) {
        const glm::vec3* p = t.constData() + i;
        // A NaN in any coordinate makes the whole sum NaN, so one test covers all nine. A single
        // infinite coordinate leaves the sum infinite, and such a triangle is kept with a box that
        // reaches to infinity.
        if (std::isnan(p[0].x + p[0].y + p[0].z + p[1].x + p[1].y + p[1].z + p[2].x + p[2].y + p[2].z))
            continue;
        const glm::vec3 lo = glm::min(glm::min(p[0], p[1]), p[2]);
        const glm::vec3 hi = glm::max(glm::max(p[0], p[1]), p[2]);
        // Touching counts as meeting, on all four sides. Results come out in ascending order
        // without repeats, which the comparison with the grid relies on.
        if (lo.x - margin <= x1 && hi.x + margin >= x0 && lo.y - margin <= y1 && hi.y + margin >= y0)
            out.push_back(i / 3);
    }
    return out;
}

} // namespace

// The slots carry the names of the functions they test, so the calls inside them need the leading
// :: to reach the free functions.
class tst_SupportGeometry : public QObject
{
    Q_OBJECT
private slots:
    void unitNormalOfFacets();
    void lineThroughPoints_data();
    void lineThroughPoints();
    void pointLineDistance_data();
    void pointLineDistance();
    void castDown_data();
    void castDown();
    void areaHeightAt_data();
    void areaHeightAt();
    void hitOverhangAt_data();
    void hitOverhangAt();
    void isNearWall_data();
    void isNearWall();
    void indexedQueriesMatchFullOnes();
    void indexMatchesScan_data();
    void indexMatchesScan();
    void indexBuildStops();
};

void tst_SupportGeometry::unitNormalOfFacets()
{
    // The expected length is 0.99831, not 1, and the tolerance of 1e-4 tells the two apart. Code
    // that uses unitNormal() must not count on an exact length of 1.
    COMPARE_VEC(unitNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), glm::vec3(0, 0, 0.99831f), 1e-4f);
    // Points on one line have no normal; the result is an exact zero vector and not NaN.
    QCOMPARE(unitNormal({1, 1, 1}, {2, 2, 2}, {3, 3, 3}), glm::vec3(0.0f));
}

// A line is stored as (a, b, c) with a*x + b*y + c = 0, and its coefficients are not normalised.
// For (1, 2) and (3, 8) they are -1/2, 1/6 and 1/2 - 2/6 = 1/6. A line along an axis has a single
// coefficient of 1 instead, which avoids dividing by zero.
void tst_SupportGeometry::lineThroughPoints_data()
{
    QTest::addColumn<glm::vec2>("a");
    QTest::addColumn<glm::vec2>("b");
    QTest::addColumn<glm::vec3>("line");
    QTest::addColumn<bool>("valid");
    QTest::newRow("diagonal") << glm::vec2(0, 0) << glm::vec2(2, 2) << glm::vec3(-0.5f, 0.5f, 0) << true;
    QTest::newRow("along x") << glm::vec2(1, 5) << glm::vec2(4, 5) << glm::vec3(0, 1, -5) << true;
    QTest::newRow("along y") << glm::vec2(3, 1) << glm::vec2(3, 4) << glm::vec3(1, 0, -3) << true;
    QTest::newRow("same point") << glm::vec2(3, 1) << glm::vec2(3, 1) << glm::vec3(0) << false;
    QTest::newRow("slanted") << glm::vec2(1, 2) << glm::vec2(3, 8) << glm::vec3(-0.5f, 1 / 6.0f, 1 / 6.0f) << true;
}

void tst_SupportGeometry::lineThroughPoints()
{
    QFETCH(glm::vec2, a);
    QFETCH(glm::vec2, b);
    QFETCH(glm::vec3, line);
    QFETCH(bool, valid);
    // Starts at 7 so that the "same point" row proves that zeros are written even when the
    // function returns false.
    glm::vec3 got(7.0f);
    QCOMPARE(::lineThroughPoints(a, b, &got), valid);
    COMPARE_VEC(got, line, 1e-4f);
    if (valid) {
        // Comparing coefficients allows an error of 1e-4 in each; putting both points into the
        // equation shows that the line really passes through them.
        QVERIFY(std::abs(got.x * a.x + got.y * a.y + got.z) < 1e-5f);
        QVERIFY(std::abs(got.x * b.x + got.y * b.y + got.z) < 1e-5f);
    }
}

void tst_SupportGeometry::pointLineDistance_data()
{
    QTest::addColumn<glm::vec3>("line");
    QTest::addColumn<glm::vec2>("p");
    QTest::addColumn<float>("distance");
    QTest::addColumn<glm::vec2>("foot");
    QTest::newRow("horizontal line") << glm::vec3(0, 1, -5) << glm::vec2(2, 7) << 2.0f << glm::vec2(2, 5);
    // The line is not of unit length, so the distance has to be divided by it: -0.5 * 2 + 0.5 * 0
    // = -1, and 1 / 0.7071 = 1.4142. The foot is (1, 1).
    QTest::newRow("diagonal line") << glm::vec3(-0.5f, 0.5f, 0) << glm::vec2(2, 0) << float(std::sqrt(2.0))
                                   << glm::vec2(1, 1);
    QTest::newRow("on the line") << glm::vec3(1, 0, -3) << glm::vec2(3, 9) << 0.0f << glm::vec2(3, 9);
    // The zero line that lineThroughPoints() leaves for equal points is infinitely far away, so a
    // "closer than" test on it fails without a special case. The foot is then the point itself.
    QTest::newRow("no line") << glm::vec3(0) << glm::vec2(3, 9) << std::numeric_limits<float>::infinity()
                             << glm::vec2(3, 9);
}

void tst_SupportGeometry::pointLineDistance()
{
    QFETCH(glm::vec3, line);
    QFETCH(glm::vec2, p);
    QFETCH(float, distance);
    QFETCH(glm::vec2, foot);
    glm::vec2 gotFoot;
    const float d = ::pointLineDistance(line, p, &gotFoot);
    // Infinity minus infinity is NaN, which would fail the tolerance check, so this case is tested
    // apart.
    if (std::isinf(distance))
        QVERIFY(std::isinf(d));
    else
        QVERIFY2(std::abs(d - distance) < 1e-5f, QByteArray::number(d));
    COMPARE_VEC(glm::vec3(gotFoot, 0), glm::vec3(foot, 0), 1e-4f);
}

void tst_SupportGeometry::castDown_data()
{
    QTest::addColumn<QVector<glm::vec3>>("triangles");
    QTest::addColumn<glm::vec3>("from");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<glm::vec3>("point");
    const QVector<glm::vec3> stacked = square(2) + square(6);
    QTest::newRow("plane below") << square(4) << glm::vec3(1, 1, 10) << true << glm::vec3(1, 1, 4);
    // A facet at the starting height is no hit; it has to lie below the start.
    QTest::newRow("top on the plane") << square(4) << glm::vec3(1, 1, 4) << false << glm::vec3(0);
    QTest::newRow("highest of two") << stacked << glm::vec3(1, 3, 9) << true << glm::vec3(1, 3, 6);
    QTest::newRow("upper one above the top") << stacked << glm::vec3(1, 3, 5) << true << glm::vec3(1, 3, 2);
    // x = 4 is the border of the square, and borders belong to the facet.
    QTest::newRow("on an edge") << square(4) << glm::vec3(4, 2, 10) << true << glm::vec3(4, 2, 4);
    QTest::newRow("beside the footprint") << square(4) << glm::vec3(5, 1, 10) << false << glm::vec3(0);
    // Seen from above, a vertical facet is just a line, so a ray straight down has no single
    // height to report.
    QTest::newRow("vertical facet") << QVector<glm::vec3>{{0, 1, 0}, {4, 1, 0}, {2, 1, 5}} << glm::vec3(2, 1, 10)
                                    << false << glm::vec3(0);
    // The plane is z = x / 2, so at (2, 1) the hit is at height 1.
    QTest::newRow("tilted") << QVector<glm::vec3>{{0, 0, 0}, {4, 0, 2}, {0, 4, 0}} << glm::vec3(2, 1, 10) << true
                            << glm::vec3(2, 1, 1);
    // Two vertices are left over after the last full triangle, here after none, and must not be
    // read as a facet.
    QTest::newRow("trailing vertices ignored")
        << QVector<glm::vec3>{{0, 0, 4}, {4, 0, 4}} << glm::vec3(1, 0, 10) << false << glm::vec3(0);
}

void tst_SupportGeometry::castDown()
{
    QFETCH(QVector<glm::vec3>, triangles);
    QFETCH(glm::vec3, from);
    QFETCH(bool, hit);
    QFETCH(glm::vec3, point);
    // Starts at 7 so that a miss has to overwrite it with the zero vector expected by the rows
    // with no hit.
    glm::vec3 got(7.0f);
    QCOMPARE(::castDown(triangles, from, glm::vec3(from.x, from.y, 0), &got), hit);
    COMPARE_VEC(got, point, 1e-4f);
}

void tst_SupportGeometry::areaHeightAt_data()
{
    QTest::addColumn<QVector<glm::vec3>>("facets");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::addColumn<glm::vec2>("xy");
    QTest::addColumn<bool>("found");
    QTest::addColumn<float>("z");
    // z = 0.5·x + 3 over a footprint that holds (2, 0).
    const QVector<glm::vec3> slope{{0, -2, 3}, {4, -2, 5}, {0, 2, 3}};
    QTest::newRow("sloped facet") << slope << 0 << 1 << glm::vec2(2, 0) << true << 4.0f;
    QTest::newRow("beside it") << slope << 0 << 1 << glm::vec2(5, 0) << false << 10.0f;
    // On a miss the height is set to z0, which the test passes as 10.
    QTest::newRow("facet at z = 0") << square(0) << 0 << 2 << glm::vec2(1, 1) << false << 10.0f;
    // A plane exactly at z0 + 1 = 11 is not found, although the one at 30 further down is.
    QTest::newRow("plane through z0 + 1") << square(11) << 0 << 2 << glm::vec2(1, 1) << false << 10.0f;
    // The last matching facet in list order decides, not the highest or the nearest. The order of
    // the facets is therefore part of the result, and an index has to keep it.
    QTest::newRow("later facet wins") << square(3) + square(7) << 0 << 4 << glm::vec2(1, 3) << true << 7.0f;
    // The end is exclusive: facets 0 and 1 are the square at 3, facets 2 and 3 the one at 7.
    QTest::newRow("only the range") << square(3) + square(7) << 0 << 2 << glm::vec2(1, 3) << true << 3.0f;
    QTest::newRow("above z0 + 1") << square(30) << 0 << 2 << glm::vec2(1, 3) << true << 30.0f;
    // The end may exceed the number of facets. Starting at 1 still finds (1, 3), which lies in the
    // second triangle.
    QTest::newRow("range past the end") << square(3) << 1 << 9 << glm::vec2(1, 3) << true << 3.0f;
}

void tst_SupportGeometry::areaHeightAt()
{
    QFETCH(QVector<glm::vec3>, facets);
    QFETCH(int, first);
    QFETCH(int, end);
    QFETCH(glm::vec2, xy);
    QFETCH(bool, found);
    QFETCH(float, z);
    float got = -1.0f;
    QCOMPARE(::areaHeightAt(facets, first, end, xy.x, xy.y, 10.0f, &got), found);
    QVERIFY2(std::abs(got - z) < 1e-4f, QByteArray::number(got));
}

void tst_SupportGeometry::hitOverhangAt_data()
{
    QTest::addColumn<QVector<glm::vec3>>("facets");
    QTest::addColumn<float>("pick");
    QTest::addColumn<bool>("found");
    QTest::addColumn<float>("z");
    // A facet counts when the pick is within a small distance of it in height: 0.15 is accepted
    // and 0.25 is not. It may lie above the pick too, unlike in castDown().
    QTest::newRow("0.15 above") << square(5) << 5.15f << true << 5.0f;
    QTest::newRow("0.25 above") << square(5) << 5.25f << false << 0.0f;
    QTest::newRow("0.15 below") << square(5) << 4.85f << true << 5.0f;
    // Both facets are within reach of 5.0. The later one is returned even though the first fits
    // exactly.
    QTest::newRow("last facet wins") << square(5) + square(5.1f) << 5.0f << true << 5.1f;
}

void tst_SupportGeometry::hitOverhangAt()
{
    QFETCH(QVector<glm::vec3>, facets);
    QFETCH(float, pick);
    QFETCH(bool, found);
    QFETCH(float, z);
    glm::vec3 got(0.0f);
    QCOMPARE(::hitOverhangAt(facets, {1, 2, pick}, {1, 2, 0}, &got), found);
    // The point is compared only after a hit; these rows say nothing about its value after a miss.
    if (found)
        COMPARE_VEC(got, glm::vec3(1, 2, z), 1e-4f);
}

void tst_SupportGeometry::isNearWall_data()
{
    QTest::addColumn<QVector<glm::vec3>>("facet");
    QTest::addColumn<glm::vec3>("line");
    QTest::addColumn<glm::vec2>("xy");
    QTest::addColumn<float>("top");
    QTest::addColumn<bool>("near");
    const QVector<glm::vec3> wall{{-10, 0, 0}, {10, 0, 0}, {0, 0, 20}};
    const QVector<glm::vec3> high{{-10, 0, 10}, {10, 0, 10}, {0, 0, 20}};
    const glm::vec3 line(0, 1, 0);
    QTest::newRow("close to the wall") << wall << line << glm::vec2(1, 0.5f) << 10.0f << true;
    // The facet starts at 10, above 10 - 0.3 = 9.7, so it is not near. In the next row 10.3 - 0.3
    // = 10 just reaches its lower edge.
    QTest::newRow("wall starts higher") << high << line << glm::vec2(1, 0.5f) << 10.0f << false;
    QTest::newRow("wall reaches top - 0.3") << high << line << glm::vec2(1, 0.5f) << 10.3f << true;
    // A wall along Y, met by the test line in x direction, starting 0.25 below the top.
    QTest::newRow("side wall starts within 0.3 below the top")
        << QVector<glm::vec3>{{0, -10, 10}, {0, 10, 10}, {0, 0, 20}} << glm::vec3(1, 0, 0) << glm::vec2(0.5f, 1)
        << 10.25f << false;
    // The test passes a distance of 3, and the limit is half of it, inclusive: 1.5 from the line y
    // = 0 is near, 1.6 is not.
    QTest::newRow("half the distance away") << wall << line << glm::vec2(1, 1.5f) << 10.0f << true;
    QTest::newRow("too far") << wall << line << glm::vec2(1, 1.6f) << 10.0f << false;
    QTest::newRow("past the wall's end") << wall << line << glm::vec2(14, 0.5f) << 10.0f << false;
    // 20.5 - 0.3 = 20.2 is higher than the facet's top vertex at 20, so there is no wall at that
    // height.
    QTest::newRow("wall above the top") << wall << line << glm::vec2(1, 0.5f) << 20.5f << false;
    QTest::newRow("facet without a line") << wall << glm::vec3(0) << glm::vec2(1, 0.5f) << 10.0f << false;
}

void tst_SupportGeometry::isNearWall()
{
    QFETCH(QVector<glm::vec3>, facet);
    QFETCH(glm::vec3, line);
    QFETCH(glm::vec2, xy);
    QFETCH(float, top);
    QFETCH(bool, near);
    // Lines and facets are passed side by side, one line for the one facet.
    QCOMPARE(::isNearWall({line}, facet, xy.x, xy.y, top, 3.0f), near);
}

void tst_SupportGeometry::indexedQueriesMatchFullOnes()
{
    // The fixed seed makes a failure repeatable, and the round and query numbers in the message
    // point to it.
    std::mt19937 rng(4242);
    std::uniform_real_distribution<float> coord(-10.0f, 10.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int round = 0; round < 20; ++round) {
        // Random triangles, some flat, some vertical, some degenerate, one with NaN.
        QVector<glm::vec3> tris;
        for (int t = 0; t < 200; ++t) {
            glm::vec3 v[3];
            for (auto& p : v)
                p = glm::vec3(coord(rng), coord(rng), coord(rng));
            // Facets that give a ray no clear height are mixed in on purpose: a flat one, one with
            // an upright edge and one with two equal corners make up three in every five.
            switch (t % 5) {
            case 1: v[1].z = v[2].z = v[0].z; break; // flat
            case 2:
                v[1].x = v[0].x;
                v[1].y = v[0].y;
                break;                  // vertical
            case 3: v[2] = v[1]; break; // degenerate
            default: break;
            }
            tris << v[0] << v[1] << v[2];
        }
        tris[3 * 7].x = nan;
        FacetGrid grid;
        grid.build(tris);
        for (int q = 0; q < 300; ++q) {
            // Points at vertices, on edges and anywhere.
            const glm::vec3& a = tris[(q * 7) % tris.size()];
            const glm::vec3& b = tris[(q * 7 + 1) % tris.size()];
            const glm::vec2 xy = q % 3 == 0   ? glm::vec2(a)
                                 : q % 3 == 1 ? glm::vec2(0.5f * (a + b))
                                              : glm::vec2(coord(rng), coord(rng));
            std::vector<int> near;
            grid.query(xy.x, xy.y, &near);
            // The start lies between 0 and 20 while the facets reach from -10 to 10, so rays start
            // both above and among them.
            const glm::vec3 from(xy, coord(rng) + 10.0f), to(xy, 0.0f);
            const QByteArray where = "round " + QByteArray::number(round) + " query " + QByteArray::number(q);

            glm::vec3 full, indexed;
            QVERIFY2(::castDown(tris, from, to, &full) == ::castDown(tris, near, from, to, &indexed), where);
            // Compared exactly, with no tolerance: the index may leave out facets that cannot
            // matter, but it must not change which facet wins or how its height is computed.
            QVERIFY2(full == indexed, where);
            float zFull, zIndexed;
            QVERIFY2(::areaHeightAt(tris, 0, 200, xy.x, xy.y, from.z, &zFull)
                         == ::areaHeightAt(tris, near, 0, 200, xy.x, xy.y, from.z, &zIndexed),
                     where);
            QVERIFY2(zFull == zIndexed, where);
            // The calls above write their result even on a miss, so they needed no starting value.
            // For hitOverhangAt() both results are reset first, so that a miss compares equal.
            full = indexed = glm::vec3(0.0f);
            QVERIFY2(::hitOverhangAt(tris, from, to, &full) == ::hitOverhangAt(tris, near, from, to, &indexed), where);
            QVERIFY2(full == indexed, where);
        }
    }
}

// Large boxes are the hard case for a grid, since a fan or sliver triangle listed in every cell it
// covers would swell the index. The rows mix them with small triangles, a strip 10000 times as
// wide as deep, and a mesh of a single triangle.
void tst_SupportGeometry::indexMatchesScan_data()
{
    QTest::addColumn<int>("small");
    QTest::addColumn<int>("fanSegments");
    QTest::addColumn<int>("slivers");
    QTest::addColumn<float>("depth");
    QTest::addColumn<bool>("nonFinite");
    QTest::newRow("small triangles") << 3000 << 0 << 0 << 100.0f << false;
    QTest::newRow("fan caps") << 300 << 600 << 0 << 100.0f << false;
    QTest::newRow("slivers across the model") << 300 << 0 << 400 << 100.0f << false;
    QTest::newRow("all of them") << 3000 << 600 << 400 << 100.0f << false;
    QTest::newRow("thin strip") << 600 << 100 << 100 << 0.01f << false;
    QTest::newRow("NaN and infinite vertices") << 600 << 50 << 50 << 100.0f << true;
    QTest::newRow("one triangle") << 1 << 0 << 0 << 100.0f << false;
}

void tst_SupportGeometry::indexMatchesScan()
{
    QFETCH(int, small);
    QFETCH(int, fanSegments);
    QFETCH(int, slivers);
    QFETCH(float, depth);
    QFETCH(bool, nonFinite);
    // Seeding from the counts gives a row the same mesh and queries on every run.
    std::mt19937 rng(small + fanSegments + slivers);
    QVector<glm::vec3> tris = indexTestMesh(small, fanSegments, slivers, depth, &rng);
    if (nonFinite) {
        const float inf = std::numeric_limits<float>::infinity();
        // Spoils one corner each in triangles 5, 6 and 7, so a row that sets nonFinite needs at
        // least 8 triangles.
        tris[3 * 5].x = std::numeric_limits<float>::quiet_NaN();
        tris[3 * 6 + 1].y = inf;
        tris[3 * 7 + 2].x = -inf;
    }
    FacetGrid grid;
    QVERIFY(grid.build(tris));
    const size_t n = size_t(tris.size() / 3);
    // The index must grow in step with the mesh. With all kinds together there are 3000 + 1200 +
    // 400 = 4600 triangles, which allows 18400 entries and 27616 cells.
    QVERIFY2(grid.entryCount() <= 4 * n, QByteArray::number(qulonglong(grid.entryCount())));
    QVERIFY2(grid.cellCount() <= 6 * n + 16, QByteArray::number(qulonglong(grid.cellCount())));

    // Starting points reach 5% beyond the model on each side, so queries outside it are covered.
    std::uniform_real_distribution<float> u(-5.0f, 105.0f), v(-0.05f * depth, 1.05f * depth);
    std::uniform_real_distribution<float> extent(0.0f, 1.0f);
    std::uniform_int_distribution<int> vertex(0, tris.size() - 1);
    for (int q = 0; q < 600; ++q) {
        // Points at vertices and anywhere, small and wide rectangles.
        float x0 = u(rng), y0 = v(rng);
        if (q % 4 == 0) {
            x0 = tris[vertex(rng)].x;
            // Dividing and multiplying by 3 rounds down to a triangle's first corner, for example
            // 19 to 18. The infinite y sits in a second corner, so y0 stays finite, while x0 may
            // become NaN or infinite.
            y0 = tris[vertex(rng) / 3 * 3].y;
        }
        float x1 = x0, y1 = y0;
        // One query in three stays a single point, one grows to at most 3% of the model in each
        // direction, and one may span it entirely.
        if (q % 3 == 1) {
            x1 += 3.0f * extent(rng);
            y1 += 0.03f * depth * extent(rng);
        } else if (q % 3 == 2) {
            x1 += 100.0f * extent(rng);
            y1 += depth * extent(rng);
        }
        std::vector<int> indexed;
        grid.query(x0, y0, x1, y1, &indexed);
        // The margin is read from the grid because the scan must widen the boxes by the same
        // amount. Comparing whole lists also demands ascending order and no triangle listed twice,
        // even if it lies in several cells.
        QVERIFY2(indexed == scan(tris, grid.margin(), x0, y0, x1, y1),
                 "query " + QByteArray::number(q) + ": " + QByteArray::number(x0) + " " + QByteArray::number(y0) + " "
                     + QByteArray::number(x1) + " " + QByteArray::number(y1));
    }
}

void tst_SupportGeometry::indexBuildStops()
{
    std::mt19937 rng(7);
    const QVector<glm::vec3> tris = indexTestMesh(20000, 0, 0, 100.0f, &rng);
    FacetGrid grid;
    int asked = 0;
    // The callback asks to stop on its second call, and build() then returns false. The mesh has
    // 20000 triangles so that the work is long enough for a second question.
    QVERIFY(!grid.build(tris, [&asked] { return ++asked == 2; }));
    QCOMPARE(asked, 2); // nothing more after the stop
    // A stopped build leaves an empty grid that can still be queried, not one that silently lacks
    // some of the triangles.
    QCOMPARE(grid.entryCount(), size_t(0));
    std::vector<int> near;
    grid.query(-1000, -1000, 1000, 1000, &near);
    QVERIFY(near.empty());

    // The same grid can be built again after a stop. The rectangle covers the whole model, so
    // every triangle must be listed exactly once.
    QVERIFY(grid.build(tris, [] { return false; }));
    grid.query(-1000, -1000, 1000, 1000, &near);
    QCOMPARE(near.size(), size_t(20000));
}

QTEST_GUILESS_MAIN(tst_SupportGeometry)
#include "tst_supportgeometry.moc"
