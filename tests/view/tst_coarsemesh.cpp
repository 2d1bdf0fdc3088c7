// The coarse copies the view draws while a big mesh cannot be drawn yet:
// their shape against the mesh's, and their making on workers.
#include "eventWait.h"
#include "glViewFixtures.h"
#include "model/mesh.h"
#include "view/CoarseMesh.h"

#include <QSignalSpy>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

namespace {

// A flat grid of n x n squares, two triangles each, over w x d mm at height z.
void fillSheet(mesh* m, int n, float w, float d, float z)
{
    m->allocate(2 * n * n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const glm::vec3 a(w * i / n, d * j / n, z), b(w * (i + 1) / n, d * j / n, z),
                c(w * (i + 1) / n, d * (j + 1) / n, z), e(w * i / n, d * (j + 1) / n, z);
            m->addTriangle(a, b, c);
            m->addTriangle(a, c, e);
        }
}

// A closed box of w x d x h mm, each side a grid of n x n squares.
void fillGridBox(mesh* m, int n, float w, float d, float h)
{
    m->allocate(12 * n * n);
    const glm::vec3 size(w, d, h);
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto at = [&](int i, int j) {
                glm::vec3 p(0.0f);
                p[axis] = side * size[axis];
                p[u] = size[u] * i / n;
                p[v] = size[v] * j / n;
                return p;
            };
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    m->addTriangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
                    m->addTriangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
                }
        }
}

// n x n x layers separate closed boxes of 0.4 mm, 0.5 mm apart.
void fillBoxes(mesh* m, int n, int layers)
{
    m->allocate(12 * n * n * layers);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < layers; ++k) {
                const glm::vec3 lo(0.5f * i, 0.5f * j, 0.5f * k), hi = lo + glm::vec3(0.4f);
                const auto at = [&](int c) {
                    return glm::vec3(c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z);
                };
                for (const auto& f : {std::array<int, 3>{0, 2, 3},
                                      {0, 3, 1},
                                      {4, 5, 7},
                                      {4, 7, 6},
                                      {0, 1, 5},
                                      {0, 5, 4},
                                      {2, 6, 7},
                                      {2, 7, 3},
                                      {0, 4, 6},
                                      {0, 6, 2},
                                      {1, 3, 7},
                                      {1, 7, 5}})
                    m->addTriangle(at(f[0]), at(f[1]), at(f[2]));
            }
}

void box(const QVector<glm::vec3>& points, int count, glm::vec3* lo, glm::vec3* hi)
{
    *lo = *hi = points.at(0);
    for (int i = 1; i < count; ++i) {
        *lo = glm::min(*lo, points.at(i));
        *hi = glm::max(*hi, points.at(i));
    }
}

double flux(const QVector<glm::vec3>& vertices, const QVector<glm::vec3>& normals, int count)
{
    double sum = 0;
    for (int t = 0; t + 2 < count; t += 3) {
        const glm::vec3 a = vertices.at(t), b = vertices.at(t + 1), c = vertices.at(t + 2);
        const float area = glm::length(glm::cross(b - a, c - a)) / 2;
        sum += area * glm::dot(normals.at(t), (a + b + c) / 3.0f);
    }
    return sum;
}

} // namespace

class tst_coarsemesh : public QObject
{
    Q_OBJECT
private slots:
    void keepsTheShape_data();
    void keepsTheShape();
    void manySmallBodiesStayFewTriangles();
    void nothingToMerge();
    void madeOnAWorkerForTheMeshAsItIs();
    void madeAheadIsTakenWhileItMatches();
    void madeOnEveryPoolThreadAtOnce();
};

void tst_coarsemesh::keepsTheShape_data()
{
    QTest::addColumn<QString>("shape");
    // The fewest source vertices per coarse one.
    QTest::addColumn<int>("reduction");
    // Parts tallied side by side.
    QTest::addColumn<int>("parts");
    QTest::newRow("ball") << "ball" << 3 << 1;
    QTest::newRow("flat sheet") << "sheet" << 4 << 1;
    // Finer than the grid along its length only.
    QTest::newRow("thin strip") << "strip" << 2 << 1;
    QTest::newRow("big ball in parts") << "big ball" << 3 << 4;
}

// Fewer triangles in the mesh's box, spanning it to within a cell, facing
// the way the mesh's own faces do and enclosing about its volume.
void tst_coarsemesh::keepsTheShape()
{
    QFETCH(QString, shape);
    QFETCH(int, reduction);
    QFETCH(int, parts);
    mesh m;
    if (shape == "ball")
        fillSphere(&m, 40, 150);
    else if (shape == "big ball")
        fillSphere(&m, 40, 400);
    else if (shape == "sheet")
        fillSheet(&m, 300, 80, 50, 3);
    else
        fillGridBox(&m, 128, 6.7f, 427.9f, 5.3f);
    m.computeNormals();
    const std::atomic<bool> stop{false};
    const int cells = CoarseMeshes::kCells;
    const CoarseArrays coarse = CoarseArrays::of(m.getVertices().constData(), m.getVertexCount(), cells, stop, parts);
    const int count = coarse.vertices.size();
    QCOMPARE(coarse.normals.size(), count);
    QCOMPARE(count % 3, 0);
    QVERIFY2(count > 0 && count <= m.getVertexCount() / reduction, qPrintable(QString::number(count)));

    glm::vec3 lo, hi, coarseLo, coarseHi;
    box(m.getVertices(), m.getVertexCount(), &lo, &hi);
    box(coarse.vertices, count, &coarseLo, &coarseHi);
    const glm::vec3 cell = (hi - lo) / float(cells) + glm::vec3(1e-3f);
    for (int a = 0; a < 3; ++a) {
        QVERIFY(coarseLo[a] >= lo[a] - 1e-3f && coarseHi[a] <= hi[a] + 1e-3f);
        QVERIFY2(coarseLo[a] <= lo[a] + cell[a] && coarseHi[a] >= hi[a] - cell[a],
                 qPrintable(QString("axis %1: %2 to %3 of %4 to %5")
                                .arg(a)
                                .arg(coarseLo[a])
                                .arg(coarseHi[a])
                                .arg(lo[a])
                                .arg(hi[a])));
    }
    // The flux of the position through the faces as their normals point: three
    // times the volume of a closed shape, the height times the area of the sheet.
    const double source = flux(m.getVertices(), m.getNormals(), m.getVertexCount());
    const double ratio = flux(coarse.vertices, coarse.normals, count) / source;
    QVERIFY2(ratio > 0.9 && ratio < 1.1, qPrintable(QString("%1 of %2").arg(ratio).arg(source)));
}

// Bodies smaller than a cell span more cells than they merge: the copy is
// made again with fewer cells until it is small, and still fills the box.
void tst_coarsemesh::manySmallBodiesStayFewTriangles()
{
    mesh m;
    fillBoxes(&m, 60, 4);
    const std::atomic<bool> stop{false};
    const CoarseArrays coarse =
        CoarseArrays::of(m.getVertices().constData(), m.getVertexCount(), CoarseMeshes::kCells, stop);
    const int count = coarse.vertices.size();
    QVERIFY2(count > 0 && count <= 3 * CoarseArrays::kMostTriangles, qPrintable(QString::number(count)));
    glm::vec3 lo, hi, coarseLo, coarseHi;
    box(m.getVertices(), m.getVertexCount(), &lo, &hi);
    box(coarse.vertices, count, &coarseLo, &coarseHi);
    for (int a = 0; a < 3; ++a)
        QVERIFY2(coarseLo[a] >= lo[a] - 1e-3f && coarseHi[a] <= hi[a] + 1e-3f
                     && coarseHi[a] - coarseLo[a] > (hi[a] - lo[a]) / 2,
                 qPrintable(QString("axis %1: %2 to %3 of %4 to %5")
                                .arg(a)
                                .arg(coarseLo[a])
                                .arg(coarseHi[a])
                                .arg(lo[a])
                                .arg(hi[a])));
}

void tst_coarsemesh::nothingToMerge()
{
    mesh m;
    fillSphere(&m, 10, 100);
    std::atomic<bool> stop{false};
    const glm::vec3* v = m.getVertices().constData();
    QVERIFY(CoarseArrays::of(v, 2, CoarseMeshes::kCells, stop).vertices.isEmpty());
    // A point: every corner in one cell.
    const QVector<glm::vec3> point(6, glm::vec3(1, 2, 3));
    QVERIFY(CoarseArrays::of(point.constData(), 6, CoarseMeshes::kCells, stop).vertices.isEmpty());
    stop = true;
    QVERIFY(CoarseArrays::of(v, m.getVertexCount(), CoarseMeshes::kCells, stop).vertices.isEmpty());
}

// The copy comes after its worker has ended and asked for a frame; one of a
// mesh changed since is made again, and a forgotten one is gone.
void tst_coarsemesh::madeOnAWorkerForTheMeshAsItIs()
{
    QObject receiver;
    int asked = 0;
    CoarseMeshes copies(&receiver, [&asked] { ++asked; });
    mesh m;
    fillSphere(&m, 40, 150);
    QVERIFY(!copies.of(&m));
    QVERIFY(!copies.made(&m));
    QTRY_VERIFY_WITH_TIMEOUT(asked > 0, kEventWaitMs);
    const auto first = copies.made(&m);
    QVERIFY(first && !first->vertices.isEmpty());
    QCOMPARE(copies.of(&m), first);

    m.getVertices()[0] += glm::vec3(0, 0, 1);
    QVERIFY(!copies.made(&m));
    QVERIFY(!copies.of(&m));
    QTRY_VERIFY_WITH_TIMEOUT(copies.made(&m), kEventWaitMs);
    QVERIFY(copies.made(&m) != first);

    copies.forget(&m);
    QVERIFY(!copies.made(&m));
}

// A load's copies are taken at once, only for the object's own meshes as
// they still are.
void tst_coarsemesh::madeAheadIsTakenWhileItMatches()
{
    const std::unique_ptr<CPrintableObject> obj(makeSphereObject(0, 0, 40, 150));
    const std::unique_ptr<CPrintableObject> other(makeSphereObject(0, 0, 20, 150));
    mesh* m = obj->getMesh(0);
    QVERIFY(CoarseMeshes::copiesOf(obj.get(), m->getVertexCount() + 1).empty());
    const std::vector<CoarseCopy> ahead = CoarseMeshes::copiesOf(obj.get(), 1);
    QCOMPARE(int(ahead.size()), 1);
    QVERIFY(ahead.front().source == m && !ahead.front().arrays->vertices.isEmpty());

    QObject receiver;
    CoarseMeshes copies(&receiver, [] {});
    copies.adopt(other.get(), ahead);
    QVERIFY(!copies.made(m));
    copies.adopt(obj.get(), ahead);
    QCOMPARE(copies.made(m), ahead.front().arrays);
    QCOMPARE(copies.of(m), ahead.front().arrays);

    copies.forget(m);
    m->getVertices()[0] += glm::vec3(0, 0, 1);
    copies.adopt(obj.get(), ahead);
    QVERIFY(!copies.made(m));
}

// An opening makes its parts' copies on pool threads, a big one in parts:
// with every thread of the pool making one at once, each ends.
void tst_coarsemesh::madeOnEveryPoolThreadAtOnce()
{
    mesh m;
    fillSphere(&m, 40, 400);
    const std::atomic<bool> stop{false};
    QVector<int> counts(QThreadPool::globalInstance()->maxThreadCount() + 1, 0);
    const QFuture<void> all = QtConcurrent::map(counts, [&](int& count) {
        count = CoarseArrays::of(m.getVertices().constData(), m.getVertexCount(), CoarseMeshes::kCells, stop,
                                 CoarseMeshes::kAheadParts)
                    .vertices.size();
    });
    QTRY_VERIFY2_WITH_TIMEOUT(all.isFinished(), "the copies wait for each other", 300000);
    for (const int count : qAsConst(counts))
        QVERIFY(count > 0);
}

QTEST_MAIN(tst_coarsemesh)
#include "tst_coarsemesh.moc"
