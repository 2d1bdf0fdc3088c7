#include "eventWait.h"
#include "model/CPrintableObject.h"
#include "model/CSupportHelper.h"
#include "model/CSupportObject.h"
#include "model/MeshLoader.h"
#include "model/StlLoader.h"
#include "model/mesh.h"
#include "modelFixtures.h"
#include "profiles/CProfile.h"
#include "profiles/defaultProfileLoader.h"
#include "stlFixtures.h"

#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <random>

Q_DECLARE_METATYPE(glm::vec3)
Q_DECLARE_METATYPE(QVector<glm::vec3>)
Q_DECLARE_METATYPE(QVector<QVector<glm::vec3>>)
Q_DECLARE_METATYPE(QVector<float>)
Q_DECLARE_METATYPE(CSupportHelper::Job)

namespace {

using Triangles = QVector<glm::vec3>;

// A first layer as thick as users print it, for the rods read back.
constexpr float kThickFirstLayer = 0.5f;

// The twelve outward-facing triangles of the box lo..hi.
Triangles box(const glm::vec3& lo, const glm::vec3& hi)
{
    mesh m;
    fillBox(&m, lo, hi);
    return m.getVertices();
}

// A downward-facing plate over lo.x..hi.x, lo.y..hi.y at height z, split
// into cells x cells squares.
Triangles finePlate(const glm::vec2& lo, const glm::vec2& hi, float z, int cells)
{
    Triangles t;
    auto at = [&](int i, int j) {
        return glm::vec3(lo.x + (hi.x - lo.x) * float(i) / float(cells), lo.y + (hi.y - lo.y) * float(j) / float(cells),
                         z);
    };
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            t << at(i, j) << at(i + 1, j + 1) << at(i + 1, j);
            t << at(i, j) << at(i, j + 1) << at(i + 1, j + 1);
        }
    return t;
}

// A ball of radius r resting on the plate at (x, y), in rings x segments quads:
// its lower half an overhang down to the plate.
Triangles ball(float x, float y, float r, int rings, int segments)
{
    Triangles t;
    auto at = [&](int i, int j) {
        const double polar = M_PI * i / rings, around = 2.0 * M_PI * j / segments;
        return glm::vec3(x + float(r * std::sin(polar) * std::cos(around)),
                         y + float(r * std::sin(polar) * std::sin(around)), r + float(r * std::cos(polar)));
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            t << at(i, j) << at(i + 1, j) << at(i + 1, j + 1);
            t << at(i, j) << at(i + 1, j + 1) << at(i, j + 1);
        }
    return t;
}

// An upward-facing triangle on the plate: no overhang, no wall.
Triangles groundTriangle()
{
    return {{-1, -1, 0}, {0, -1, 0}, {-1, 0, 0}};
}

QVector<glm::vec4> placeRods(const Triangles& mesh, float distance, float diameter, int* areas = nullptr)
{
    CSupportHelper helper(0, &mesh);
    helper.prepareOverhang();
    if (areas)
        *areas = helper.getAreaCount();
    QVector<glm::vec4> rods;
    helper.computeSupports(&rods, distance, diameter, 0.0f);
    return rods;
}

// Coordinate c (0 x, 1 y) of the rods whose other coordinate equals at, sorted.
QVector<float> rodsAlong(const QVector<glm::vec4>& rods, int c, float at)
{
    QVector<float> values;
    for (const glm::vec4& r : rods)
        if (r[1 - c] == at)
            values << r[c];
    std::sort(values.begin(), values.end());
    return values;
}

bool sameValues(const QVector<float>& a, const QVector<float>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-4f)
            return false;
    return true;
}

QByteArray text(const QVector<float>& values)
{
    QByteArray t;
    for (float v : values)
        t += QByteArray::number(v, 'g', 6) + " ";
    return t;
}

// An object whose meshes hold the given triangles; the object stands on the
// plate with its placement at the origin.
CPrintableObject* makeObject(const QVector<Triangles>& meshes)
{
    auto* obj = new CPrintableObject(QStringLiteral("supports"));
    for (int i = 0; i < meshes.size(); ++i) {
        mesh* m = i == 0 ? obj->getLastMesh() : obj->addEmptyMesh();
        m->allocate(meshes[i].size() / 3);
        for (int v = 0; v + 2 < meshes[i].size(); v += 3)
            m->addTriangle(meshes[i][v], meshes[i][v + 1], meshes[i][v + 2]);
    }
    obj->prepareAfterLoad();
    return obj;
}

void dropHelpers(CPrintableObject* obj)
{
    obj->createSupportHelpers(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The straightforward grouping: every dequeued vertex is compared with every
// unvisited vertex from the current facet on.
int referenceAreas(Triangles* facets, QVector<int>* starts)
{
    const int n = facets->size();
    Triangles grouped;
    QVector<bool> visited(n, false);
    int count = 0;
    for (int p = 0; p + 2 < n; p += 3) {
        if (visited[p])
            continue;
        starts->append(grouped.size());
        QList<int> queue;
        auto take = [&](int t) {
            for (int k = 0; k < 3; ++k) {
                visited[t + k] = true;
                queue << t + k;
                grouped << facets->at(t + k);
            }
        };
        take(p);
        while (!queue.isEmpty()) {
            const int q = queue.takeFirst();
            for (int i = p; i < n; ++i)
                if (!visited[i] && samePosition(facets->at(i), facets->at(q)))
                    take(i - i % 3);
        }
        ++count;
    }
    starts->append(n);
    *facets = grouped;
    return count;
}

// Border edges of facets [start, end) with the quadratic shared-edge test.
Triangles referenceBoundary(const Triangles& f, int start, int end)
{
    auto shared = [&](int facet, const glm::vec3& p, const glm::vec3& q) {
        for (int g = start; g + 2 < end; g += 3) {
            if (g == facet)
                continue;
            int k = 0; // only the first vertex equal to p counts
            while (k < 3 && !samePosition(f[g + k], p))
                ++k;
            if (k < 3 && (samePosition(f[g + (k + 1) % 3], q) || samePosition(f[g + (k + 2) % 3], q)))
                return true;
        }
        return false;
    };
    Triangles out;
    for (int v = start; v + 2 < end; v += 3) {
        const int edges[3][2] = {{v, v + 1}, {v + 1, v + 2}, {v + 2, v}};
        for (const auto& e : edges)
            if (!shared(v, f[e[0]], f[e[1]]))
                out << f[e[0]] << f[e[1]];
    }
    return out;
}

} // namespace

class tst_SupportHelper : public QObject
{
    Q_OBJECT
private slots:
    void withoutVertices();
    void restingCubeGetsNoRods();
    void floatingCube();
    void overhangAngle_data();
    void overhangAngle();
    void areaGrouping_data();
    void areaGrouping();
    void areasMatchReference();
    void borderRods_data();
    void borderRods();
    void gridSpacing_data();
    void gridSpacing();
    void handPlacement_data();
    void handPlacement();
    void objectProgressAndRods_data();
    void objectProgressAndRods();
    void destroyingOneGeneratorSparesOthers();
    void destroyingAnObjectStopsItsGenerators();
    void droppedGeneratorOutlivesItsMesh();
    void failingJobs_data();
    void failingJobs();
    void generatedRodsReloadWithTheirModel_data();
    void generatedRodsReloadWithTheirModel();
};

void tst_SupportHelper::withoutVertices()
{
    CSupportHelper helper(0, nullptr);
    QSignalSpy progress(&helper, &CSupportHelper::progress);
    QCOMPARE(helper.prepareOverhang(), 0);
    QVERIFY(helper.isPrepared());
    QCOMPARE(helper.getAreaCount(), 0);
    QVector<glm::vec4> rods{glm::vec4(1.0f)};
    QCOMPARE(helper.computeSupports(&rods, 3.0f, 0.8f, 0.0f), &rods);
    QCOMPARE(rods.size(), 1); // left as it was
    glm::vec4 point(1, 1, 5, 0);
    QVERIFY(!helper.findSupportPoint(&point));
    QCOMPARE(progress.count(), 0);
}

void tst_SupportHelper::restingCubeGetsNoRods()
{
    int areas = 0;
    const QVector<glm::vec4> rods = placeRods(box({0, 0, 0}, {10, 10, 10}), 3.0f, 0.8f, &areas);
    QCOMPARE(areas, 1); // the bottom face, at height 0
    QVERIFY(rods.isEmpty());
}

void tst_SupportHelper::floatingCube()
{
    const Triangles cube = box({0, 0, 10}, {10, 10, 20});
    CSupportHelper helper(0, &cube);
    helper.prepareOverhang();
    QCOMPARE(helper.getAreaCount(), 1);
    QCOMPARE(helper.getAreaStarts(), (QVector<int>{0, 6}));
    QCOMPARE(helper.getWallFacets().size(), 8 * 3);

    QVector<glm::vec3> boundary;
    QVERIFY(helper.getAreaBoundary(0, &boundary));
    QCOMPARE(boundary.size(), 8);
    for (int k = 0; k < boundary.size(); k += 2) {
        // Outer edges only: each runs along x or along y; the diagonal is shared.
        const glm::vec3 d = glm::abs(boundary[k + 1] - boundary[k]);
        QVERIFY((d.x == 10 && d.y == 0) || (d.x == 0 && d.y == 10));
    }
    QVERIFY(!helper.getAreaBoundary(1, &boundary));
    QVERIFY(!helper.getAreaBoundary(0, nullptr));

    QVector<glm::vec4> rods;
    const glm::vec3* overhang = helper.getOverhangFacets().constData();
    helper.computeSupports(&rods, 3.0f, 0.8f, 0.0f);
    // The placement reads the arrays its search grids share: no copy of them.
    QCOMPARE(helper.getOverhangFacets().constData(), overhang);
    QVERIFY(rods.size() > 4);
    for (const glm::vec4& r : qAsConst(rods)) {
        QVERIFY2(std::abs(r.z - 10.0f) < 1e-4f && r.w == 0.0f, QByteArray::number(r.z));
        QVERIFY(r.x >= 0 && r.x <= 10 && r.y >= 0 && r.y <= 10);
    }
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(10, 0), glm::vec2(10, 10), glm::vec2(0, 10)})
        QVERIFY(std::any_of(rods.begin(), rods.end(),
                            [&](const glm::vec4& r) { return r.x == corner.x && r.y == corner.y; }));
}

void tst_SupportHelper::overhangAngle_data()
{
    QTest::addColumn<double>("tilt");
    QTest::addColumn<bool>("facingDown");
    QTest::addColumn<int>("areas");
    QTest::newRow("flat, facing down") << 0.0 << true << 1;
    QTest::newRow("29 degrees") << 29.0 << true << 1;
    QTest::newRow("30 degrees") << 30.0 << true << 0;
    QTest::newRow("flat, facing up") << 0.0 << false << 0;
}

void tst_SupportHelper::overhangAngle()
{
    QFETCH(double, tilt);
    QFETCH(bool, facingDown);
    QFETCH(int, areas);
    const double t = std::tan(tilt * M_PI / 180.0);
    const glm::vec3 a(0, 0, 5), b(0, 10, 5), c(10, 0, float(5 + 10 * t));
    const Triangles facet = facingDown ? Triangles{a, b, c} : Triangles{a, c, b};
    CSupportHelper helper(0, &facet);
    helper.prepareOverhang();
    QCOMPARE(helper.getAreaCount(), areas);
}

void tst_SupportHelper::areaGrouping_data()
{
    QTest::addColumn<Triangles>("facets");
    QTest::addColumn<int>("areas");
    const Triangles first{{0, 0, 5}, {0, 1, 5}, {1, 0, 5}};
    QTest::newRow("corner to corner") << first + Triangles{{1, 0, 5}, {2, 0, 5}, {1, -1, 5}} << 1;
    QTest::newRow("0.0001 apart") << first + Triangles{{1.0001f, 0, 5}, {2, 0, 5}, {1, -1, 5}} << 2;
    QTest::newRow("-0.0 meets 0.0") << first + Triangles{{-0.0f, 0, 5}, {0, -1, 5}, {-1, 0, 5}} << 1;
    // Facets 0 and 2 meet only through facet 1, listed after both.
    QTest::newRow("through a later facet")
        << first + Triangles{{5, 0, 5}, {5, 1, 5}, {6, 0, 5}} + Triangles{{1, 0, 5}, {5, 1, 5}, {3, -1, 5}} << 1;
}

void tst_SupportHelper::areaGrouping()
{
    QFETCH(Triangles, facets);
    QFETCH(int, areas);
    CSupportHelper helper(0, &facets);
    helper.prepareOverhang();
    QCOMPARE(helper.getAreaCount(), areas);
    QCOMPARE(helper.getAreaStarts().size(), areas + 1);
    QCOMPARE(helper.getAreaStarts().last(), facets.size());
}

void tst_SupportHelper::areasMatchReference()
{
    std::mt19937 rng(1212);
    for (int round = 0; round < 40; ++round) {
        // Flat downward facets over a small pool of corners, so that they
        // touch in many ways, twice over one edge, and sometimes not at all.
        const int side = std::uniform_int_distribution<int>(2, 6)(rng);
        std::uniform_int_distribution<int> corner(0, side * side - 1);
        const int count = std::uniform_int_distribution<int>(1, 60)(rng);
        Triangles facets;
        while (facets.size() < 3 * count) {
            glm::vec3 v[3];
            for (auto& p : v) {
                const int c = corner(rng);
                const float x = float(c % side);
                p = glm::vec3(x == 0.0f && c % 2 ? -0.0f : x, float(c / side), 5.0f);
            }
            const float z = glm::cross(v[1] - v[0], v[2] - v[0]).z;
            if (z == 0.0f)
                continue;
            if (z > 0.0f)
                std::swap(v[1], v[2]);
            facets << v[0] << v[1] << v[2];
        }
        CSupportHelper helper(0, &facets);
        helper.prepareOverhang();
        Triangles grouped = facets;
        QVector<int> starts;
        const int areas = referenceAreas(&grouped, &starts);
        const QByteArray where = "round " + QByteArray::number(round);
        QVERIFY2(helper.getAreaCount() == areas, where);
        QVERIFY2(helper.getAreaStarts() == starts, where);
        QVERIFY2(helper.getOverhangFacets() == grouped, where);
        for (int a = 0; a < areas; ++a) {
            Triangles boundary;
            QVERIFY(helper.getAreaBoundary(a, &boundary));
            QVERIFY2(boundary == referenceBoundary(grouped, starts[a], starts[a + 1]), where);
        }
    }
}

void tst_SupportHelper::borderRods_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("distance");
    QTest::addColumn<float>("diameter");
    QTest::addColumn<QVector<float>>("alongFront"); // x of the rods at y = 0
    QTest::addColumn<QVector<float>>("alongRight"); // y of the rods at x = 10
    QTest::addColumn<int>("total");                 // -1: not checked

    // A 10 x width plate at z = 10. Its border runs (10,w)->(10,0) (length w),
    // (10,0)->(0,0) (length 10), (0,0)->(0,w), (0,w)->(10,w).
    QTest::newRow("steps of an edge of 10 and of 1")
        << 1.0f << 3.0f << 0.8f << QVector<float>{0, 3.0666668f, 6.5333333f, 10} << QVector<float>{0, 1} << -1;
    QTest::newRow("first point exactly one diameter from a rod")
        << 0.8f << 3.0f << 0.8f << QVector<float>{0, 3.0666668f, 6.5333333f} << QVector<float>{0.8f} << -1;
    QTest::newRow("distance 0: first points only, no grid")
        << 1.0f << 0.0f << 0.0f << QVector<float>{0, 10} << QVector<float>{0, 1} << 4;
    QTest::newRow("negative distance") << 1.0f << -1.0f << 0.0f << QVector<float>{0, 10} << QVector<float>{0, 1} << 4;
    QTest::newRow("distance 0, grid at the diameter")
        << 1.0f << 0.0f << 0.8f << QVector<float>{0, 10} << QVector<float>{0, 1} << -1;
}

void tst_SupportHelper::borderRods()
{
    QFETCH(float, width);
    QFETCH(float, distance);
    QFETCH(float, diameter);
    QFETCH(QVector<float>, alongFront);
    QFETCH(QVector<float>, alongRight);
    QFETCH(int, total);

    const Triangles plate{{0, 0, 10}, {10, width, 10}, {10, 0, 10}, {0, 0, 10}, {0, width, 10}, {10, width, 10}};
    const QVector<glm::vec4> rods = placeRods(plate, distance, diameter);
    QVERIFY2(sameValues(rodsAlong(rods, 0, 0.0f), alongFront), text(rodsAlong(rods, 0, 0.0f)));
    QVERIFY2(sameValues(rodsAlong(rods, 1, 10.0f), alongRight), text(rodsAlong(rods, 1, 10.0f)));
    if (total >= 0)
        QCOMPARE(rods.size(), total);
    if (diameter > 0 && distance <= 0)
        QVERIFY(rods.size() > 4); // the grid still runs at the rod diameter
    for (const glm::vec4& r : rods)
        QVERIFY(std::abs(r.z - 10.0f) < 1e-4f && r.w == 0.0f);
}

void tst_SupportHelper::gridSpacing_data()
{
    QTest::addColumn<float>("diameter");
    QTest::addColumn<float>("spacing");
    QTest::addColumn<QVector<float>>("present");
    QTest::addColumn<QVector<float>>("absent");
    // Grid points one diameter from a rod are turned away, so with spacing 4
    // every other point of the middle row stays empty.
    QTest::newRow("rod distance") << 0.8f << 3.0f << QVector<float>{20, 23, 17, 26} << QVector<float>{};
    QTest::newRow("rod diameter") << 4.0f << 4.0f << QVector<float>{20, 28, 12} << QVector<float>{24, 16, 23};
}

void tst_SupportHelper::gridSpacing()
{
    QFETCH(float, diameter);
    QFETCH(float, spacing);
    QFETCH(QVector<float>, present);
    QFETCH(QVector<float>, absent);
    // Centre (20, 20): the middle row of the grid lies at y = 20.
    const QVector<float> row = rodsAlong(placeRods(box({0, 0, 10}, {40, 40, 12}), 3.0f, diameter), 0, 20.0f);
    for (float x : present)
        QVERIFY2(row.contains(x), text(row));
    for (float x : absent)
        QVERIFY2(!row.contains(x), text(row));
    for (float x : row)
        if (x != 0.0f && x != 40.0f) // not a border rod
            QVERIFY2(std::fmod(std::abs(x - 20.0f), spacing) == 0.0f, text(row));
}

void tst_SupportHelper::handPlacement_data()
{
    QTest::addColumn<glm::vec3>("pick");
    QTest::addColumn<bool>("found");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("bottom"); // NaN: not checked

    const float unchecked = std::nanf("");
    QTest::newRow("0.1 below the overhang") << glm::vec3(5, 5, 9.9f) << true << 10.0f << 4.0f;
    // The rod's bottom is the pedestal, not the overhang just under the pick.
    QTest::newRow("0.1 above it") << glm::vec3(5, 5, 10.1f) << true << 10.0f << 4.0f;
    QTest::newRow("0.3 above it") << glm::vec3(5, 5, 10.3f) << false << 0.0f << unchecked;
    QTest::newRow("beside it") << glm::vec3(15, 5, 9.9f) << false << 0.0f << unchecked;
    QTest::newRow("on the plate") << glm::vec3(5, 5, 0.0f) << false << 0.0f << unchecked;
    QTest::newRow("over the plate") << glm::vec3(2, 25, 6.9f) << true << 7.0f << 0.0f;
}

void tst_SupportHelper::handPlacement()
{
    QFETCH(glm::vec3, pick);
    QFETCH(bool, found);
    QFETCH(float, top);
    QFETCH(float, bottom);
    // A floating cube over a pedestal 4 high, and a small one at z 7 over the plate.
    const Triangles scene = box({0, 0, 10}, {10, 10, 20}) + box({0, 0, 0}, {10, 10, 4}) + box({0, 20, 7}, {5, 30, 8});
    CSupportHelper helper(0, &scene);
    helper.prepareOverhang();
    glm::vec4 point(pick, 0.0f);
    QCOMPARE(helper.findSupportPoint(&point), found);
    if (!found)
        return;
    QVERIFY2(std::abs(point.z - top) < 1e-4f, QByteArray::number(point.z));
    if (!std::isnan(bottom))
        QVERIFY2(std::abs(point.w - bottom) < 1e-4f, QByteArray::number(point.w));
    QCOMPARE(point.x, pick.x);
    QCOMPARE(point.y, pick.y);
}

void tst_SupportHelper::objectProgressAndRods_data()
{
    QTest::addColumn<int>("meshes");
    QTest::addColumn<QList<int>>("progress");
    // Mesh 0 has one area of two facets (50, then 100); the others have no
    // overhang and report nothing.
    QTest::newRow("one mesh") << 1 << QList<int>{50, 100};
    QTest::newRow("two meshes") << 2 << QList<int>{25, 50};
    QTest::newRow("three meshes") << 3 << QList<int>{16, 33};
}

void tst_SupportHelper::objectProgressAndRods()
{
    QFETCH(int, meshes);
    QFETCH(QList<int>, progress);
    QVector<Triangles> parts{box({0, 0, 10}, {10, 10, 20}) + groundTriangle()};
    while (parts.size() < meshes)
        parts << groundTriangle();
    std::unique_ptr<CPrintableObject> obj(makeObject(parts));
    QSignalSpy done(obj.get(), &CPrintableObject::supportOperationDone);
    QSignalSpy progressSpy(obj.get(), &CPrintableObject::supportProgress);

    obj->createSupportHelpers(true);
    obj->startPrepareOverhang();
    QVERIFY(done.wait(kEventWaitMs));
    // The other generators' reports may still be on their way: take them
    // now, so that only the placement's "done" is counted below.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QList<int> values;
    for (const QList<QVariant>& args : qAsConst(progressSpy)) {
        QCOMPARE(args.at(0).toUInt(), uint(obj->m_iId));
        values << args.at(1).toInt();
    }
    QCOMPARE(values, progress);

    // A pick just under the overhang; nothing where there is none.
    glm::vec4 point;
    float cx, cy, cz;
    obj->getCenter(&cx, &cy, &cz);
    QVERIFY(!obj->findSupportPoint(cx + 100, cy, 9.9f, &point));
    CProfile profile;
    profile.m_SupportSettings.DistanceBetweenRod = 3;
    profile.m_SupportSettings.RodDiameter = 0.8;
    CSupportObject* byHand = obj->addSupportAt(cx, cy, 9.9f, &profile);
    QVERIFY(byHand);
    QVERIFY(std::abs(byHand->getTopZ() - 10.0f) < 1e-3f);
    obj->removeAllSupports();

    done.clear();
    obj->computeSupports(&profile);
    QVERIFY(done.wait(kEventWaitMs));
    QTest::qWait(50);
    QCOMPARE(done.count(), 1); // once, for the last generator to deliver
    QVERIFY(obj->getSupportCount() > 4);
    for (int i = 0; i < obj->getSupportCount(); ++i) {
        QVERIFY(std::abs(obj->getSupport(i)->getTopZ() - 10.0f) < 1e-3f);
        QCOMPARE(obj->getSupport(i)->getBottomZ(), 0.0f);
    }
    dropHelpers(obj.get());
}

void tst_SupportHelper::destroyingOneGeneratorSparesOthers()
{
    // Finely meshed overhangs keep the placement busy for a while.
    const QVector<Triangles> parts{finePlate({0, 0}, {60, 60}, 10, 120) + groundTriangle()};
    std::unique_ptr<CPrintableObject> first(makeObject(parts));
    std::unique_ptr<CPrintableObject> second(makeObject(parts));
    CProfile profile;
    profile.m_SupportSettings.DistanceBetweenRod = 1;
    profile.m_SupportSettings.RodDiameter = 0.8;

    QSignalSpy firstDone(first.get(), &CPrintableObject::supportOperationDone);
    QSignalSpy secondDone(second.get(), &CPrintableObject::supportOperationDone);
    for (CPrintableObject* obj : {first.get(), second.get()}) {
        obj->createSupportHelpers(true);
        obj->startPrepareOverhang();
    }
    QVERIFY(firstDone.wait(kEventWaitMs) || firstDone.count() > 0);
    QTRY_VERIFY_WITH_TIMEOUT(secondDone.count() > 0, kEventWaitMs);

    // Alone, the second object gets this many rods.
    secondDone.clear();
    second->computeSupports(&profile);
    QVERIFY(secondDone.wait(kEventWaitMs));
    const int alone = second->getSupportCount();
    QVERIFY(alone > 100);
    second->removeAllSupports();

    // Now the first object's generator goes while both placements run.
    secondDone.clear();
    firstDone.clear();
    first->computeSupports(&profile);
    second->computeSupports(&profile);
    dropHelpers(first.get());
    QVERIFY(secondDone.wait(kEventWaitMs));
    QCOMPARE(second->getSupportCount(), alone);
    QCOMPARE(first->getSupportCount(), 0);
    QCOMPARE(firstDone.count(), 0);
    dropHelpers(second.get());
}

void tst_SupportHelper::destroyingAnObjectStopsItsGenerators()
{
    // The object's meshes go with it: its generators must stop before they do.
    const QVector<Triangles> parts{finePlate({0, 0}, {60, 60}, 10, 120) + groundTriangle()};
    std::unique_ptr<CPrintableObject> obj(makeObject(parts));
    CProfile profile;
    profile.m_SupportSettings.DistanceBetweenRod = 1;
    profile.m_SupportSettings.RodDiameter = 0.8;
    QSignalSpy done(obj.get(), &CPrintableObject::supportOperationDone);
    obj->createSupportHelpers(true);
    obj->startPrepareOverhang();
    QVERIFY(done.wait(kEventWaitMs) || done.count() > 0);
    obj->computeSupports(&profile);
    obj.reset();
    QTest::qWait(50);
}

void tst_SupportHelper::droppedGeneratorOutlivesItsMesh()
{
    // Every pool thread is busy, so the preparation is still queued when the
    // tool closes and the object goes; the job runs only after that.
    QThreadPool* pool = QThreadPool::globalInstance();
    QSemaphore release;
    for (int i = 0; i < pool->maxThreadCount(); ++i)
        QtConcurrent::run([&release] { release.acquire(); });
    auto* obj = makeObject({box({0, 0, 10}, {10, 10, 20})});
    obj->createSupportHelpers(true);
    obj->startPrepareOverhang();
    obj->createSupportHelpers(false);
    delete obj;
    release.release(pool->maxThreadCount());
    pool->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_SupportHelper::failingJobs_data()
{
    QTest::addColumn<CSupportHelper::Job>("failing");
    QTest::newRow("preparation") << CSupportHelper::Job::Preparation;
    QTest::newRow("placement") << CSupportHelper::Job::Placement;
}

void tst_SupportHelper::failingJobs()
{
    QFETCH(CSupportHelper::Job, failing);
    struct HookReset
    {
        ~HookReset() { CSupportHelper::setJobHook({}); }
    } reset;
    // Two floating cubes: the placement fails at the second area, after
    // rods for the first.
    std::unique_ptr<CPrintableObject> obj(
        makeObject({box({0, 0, 10}, {10, 10, 20}) + box({30, 0, 10}, {40, 10, 20}) + groundTriangle()}));
    CProfile profile;
    profile.m_SupportSettings.DistanceBetweenRod = 3;
    profile.m_SupportSettings.RodDiameter = 0.8;
    QSignalSpy done(obj.get(), &CPrintableObject::supportOperationDone);
    std::atomic<int> areas{0};
    CSupportHelper::setJobHook([&](CSupportHelper::Job job) {
        if (job == failing && (job == CSupportHelper::Job::Preparation || ++areas == 2))
            throw std::bad_alloc();
    });

    for (const bool fails : {true, false}) {
        // The second round runs on new generators, without the failure.
        obj->createSupportHelpers(true);
        LogCapture log;
        obj->startPrepareOverhang();
        QVERIFY(done.wait(kEventWaitMs));
        glm::vec4 point;
        QCOMPARE(obj->findSupportPoint(5, 5, 9.9f, &point), !fails || failing != CSupportHelper::Job::Preparation);
        done.clear();
        obj->computeSupports(&profile);
        QVERIFY(done.wait(kEventWaitMs));
        QCOMPARE(obj->hasSupports(), !fails);
        QCOMPARE(log.lines().filter(QStringLiteral("failed: std::bad_alloc")).size(), fails ? 1 : 0);
        obj->removeAllSupports();
        done.clear();
        dropHelpers(obj.get());
        CSupportHelper::setJobHook({});
    }
}

void tst_SupportHelper::generatedRodsReloadWithTheirModel_data()
{
    QTest::addColumn<QVector<Triangles>>("meshes");
    QTest::addColumn<float>("turn"); // about z, before the rods are made
    QTest::addColumn<QPointF>("at");
    const Triangles table = box({0, 0, 0}, {10, 20, 20}) + box({0, 0, 20}, {50, 20, 25});
    QTest::newRow("a table") << QVector<Triangles>{table} << 0.0f << QPointF(0, 0);
    QTest::newRow("a table turned and moved") << QVector<Triangles>{table} << 37.0f << QPointF(60, -50);
    QTest::newRow("a plate held high at a corner")
        << QVector<Triangles>{finePlate({0, 0}, {80, 80}, 30, 16) + box({0, 0, 0}, {5, 5, 30})} << 0.0f
        << QPointF(-40, 30);
    QTest::newRow("two parts, the overhang on the second")
        << QVector<Triangles>{box({0, 0, 0}, {10, 10, 10}), box({60, 0, 15}, {90, 30, 18})} << 0.0f << QPointF(10, 10);
    // Overhangs that reach down to the plate.
    QTest::newRow("a ball") << QVector<Triangles>{ball(0, 0, 15, 40, 60)} << 0.0f << QPointF(0, 0);
    QTest::newRow("a table on a ball") << QVector<Triangles>{table, ball(70, 10, 8, 24, 36)} << 20.0f
                                       << QPointF(-20, 10);
}

// What the generator and a pick under an overhang make, saved as a project
// saves them (the plate's mesh and the ".sup" file) and read back: every rod
// comes back, none judged far from its model nor lower than the first layer.
void tst_SupportHelper::generatedRodsReloadWithTheirModel()
{
    QFETCH(QVector<Triangles>, meshes);
    QFETCH(float, turn);
    QFETCH(QPointF, at);
    std::unique_ptr<CPrintableObject> obj(makeObject(meshes));
    obj->rotate(turn, 'z', true);
    obj->setPosition(float(at.x()), float(at.y()), true);
    CProfile profile;
    supportSettings least, most;
    defaultProfileLoader().getSupportSettingsLimits(&least, &most, &profile.m_SupportSettings);
    profile.m_SupportSettings.DistanceBetweenRod = 3;
    profile.m_SupportSettings.RodDiameter = most.RodDiameter; // the thickest stands out farthest
    QSignalSpy done(obj.get(), &CPrintableObject::supportOperationDone);
    obj->createSupportHelpers(true);
    obj->startPrepareOverhang();
    QTRY_VERIFY_WITH_TIMEOUT(done.count() > 0, kEventWaitMs);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    done.clear();
    obj->computeSupports(&profile);
    QVERIFY(done.wait(kEventWaitMs));
    const int generated = obj->getSupportCount();
    QVERIFY(generated > 0);
    // By hand, under the outermost generated rod.
    float outer[2];
    obj->getSupport(generated - 1)->getPlatePosition(outer);
    QVERIFY(obj->addSupportAt(outer[0], outer[1], obj->getSupport(generated - 1)->getTopZ() - 0.1f, &profile));
    dropHelpers(obj.get());

    QTemporaryDir dir;
    const QString model = dir.filePath("part.stl");
    QVERIFY(saveObjectAsStl(obj.get(), model, false, -1));
    QVERIFY(obj->saveSupports(dir.filePath("part.sup")));
    auto* back = new CPrintableObject(model);
    std::unique_ptr<CPrintableObject> owned(back);
    MeshLoader loader;
    loader.setMachineHeight(200);
    loader.setFirstLayerHeight(kThickFirstLayer);
    QVERIFY(loader.load(back, model, "stl"));
    QCOMPARE(loader.supportRefusal(), QString());
    QCOMPARE(MeshLoader::refuseDistantRods(back, model), QString());
    QCOMPARE(back->getSupportCount(), generated + 1);
}

QTEST_GUILESS_MAIN(tst_SupportHelper)
#include "tst_supporthelper.moc"
