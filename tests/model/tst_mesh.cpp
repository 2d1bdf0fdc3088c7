/*
 * Tests a triangle mesh that holds three parallel arrays: vertices in model space, the same
 * vertices placed on the plate, and normals. allocate() sets the array length, addTriangle() fills
 * model space from the front, and translate(), transform() and computeNormals() write the other
 * arrays up to a settable vertex count. Around that path come sharing between meshes, change
 * counters and ownership of the vertex buffer; two free functions, for meeting a plane and mapping
 * window points back, follow. The tests build their own meshes but share the global thread pool,
 * which one of them shrinks and restores.
 */
#include "gl/CVertexBuffer.h"
#include "model/mesh.h"
#include "modelFixtures.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QtConcurrent>
#include <QtTest>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cstring>
#include <limits>

// The data tables store their columns as QVariant values, so the vector type has to be known to
// Qt's meta-type system.
Q_DECLARE_METATYPE(glm::vec3)

namespace {

// Four triangles with distinct vertices 0..11: vertex i is (i, 2i, 3i).
void fillCounting(mesh* m)
{
    // Room for 12 vertices; addTriangle() drops whatever goes beyond the allocation.
    m->allocate(4);
    for (int t = 0; t < 4; ++t) {
        glm::vec3 p[3];
        for (int k = 0; k < 3; ++k) {
            // Running vertex number: triangle 2, corner 1 gives 7 and so the vertex (7, 14, 21). A
            // wrong index in a test shows up as a wrong value.
            const float i = float(3 * t + k);
            p[k] = glm::vec3(i, 2 * i, 3 * i);
        }
        m->addTriangle(p[0], p[1], p[2]);
    }
}

// The longest a pass may take before it counts as hung.
constexpr int kHangMs = 60000;

// The identity reads the same by rows and by columns. The other matrices here are column-major,
// with the move in elements 12 to 14.
const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

} // namespace

// Qt Test runs the private slots in the order declared here, and a test once per row of the slot
// with the same name plus _data. Rename such a pair together, or QFETCH finds no columns.
class tst_mesh : public QObject
{
    Q_OBJECT
private slots:
    void allocate_data();
    void allocate();
    void addTriangleOnlyWithinAllocation();
    void normals_data();
    void normals();
    void normalsOfEveryWrittenTriangle();
    void copyFrom_data();
    void copyFrom();
    void transformIsSecondTimesFirst();
    void translate_data();
    void translate();
    void vertexCountLimitsProcessing();
    void largeMeshPassesMatchOneLoop();
    void chunkedPassOnTheOnlyPoolThread();
    void passesLeaveASharedCopyAlone_data();
    void passesLeaveASharedCopyAlone();
    void clearKeepsBuffer();
    void destructorReleasesBuffer();
    void changeCountFollowsModelSpaceWrites();
    void intersect_data();
    void intersect();
    void unProjectIdentity_data();
    void unProjectIdentity();
    void unProjectInvertsProjection();
    void unProjectAtInfinityLeavesOut();
};

void tst_mesh::allocate_data()
{
    QTest::addColumn<int>("triangles");
    QTest::addColumn<bool>("ok");
    QTest::newRow("none") << 0 << true;
    QTest::newRow("two") << 2 << true;
    // 600 M vertices of 12 bytes do not fit one array.
    QTest::newRow("too many for an array") << 200000000 << false;
    // Three vertices per triangle make 2147483649, two more than a 32-bit int can hold.
    QTest::newRow("count overflows int") << 715827883 << false;
    QTest::newRow("negative") << -1 << false;
}

void tst_mesh::allocate()
{
    QFETCH(int, triangles);
    QFETCH(bool, ok);
    mesh m;
    QCOMPARE(m.allocate(triangles), ok);
    const int expected = ok ? 3 * triangles : 0;
    QCOMPARE(m.getVertices().size(), expected);
    QCOMPARE(m.getTransformedVertices().size(), expected);
    QCOMPARE(m.getNormals().size(), expected);
    QCOMPARE(m.getVertexCount(), expected);
    for (const glm::vec3& v : m.getVertices())
        QCOMPARE(v, glm::vec3(0.0f));

    // A failed allocation leaves a usable empty mesh; a later one succeeds.
    QVERIFY(m.allocate(1));
    QCOMPARE(m.getVertexCount(), 3);
}

void tst_mesh::addTriangleOnlyWithinAllocation()
{
    mesh m;
    m.allocate(1);
    const float facet[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Nine floats are three corners of x, y, z: corner 2 comes from elements 6 to 8, (7, 8, 9).
    m.addTriangle(facet);
    m.addTriangle(glm::vec3(9), glm::vec3(9), glm::vec3(9)); // beyond the allocation: dropped
    QCOMPARE(m.getVertices().size(), 3);
    QCOMPARE(m.getVertices().at(0), glm::vec3(1, 2, 3));
    QCOMPARE(m.getVertices().at(2), glm::vec3(7, 8, 9));
    QCOMPARE(m.getTransformedVertices().at(0), glm::vec3(0.0f)); // untouched
}

void tst_mesh::normals_data()
{
    QTest::addColumn<glm::vec3>("p");
    QTest::addColumn<glm::vec3>("q");
    QTest::addColumn<glm::vec3>("r");
    QTest::addColumn<glm::vec3>("normal");
    const float k = 0.99831f; // 1 / sqrt(1) after the estimate and one Newton step
    // The sign fixes the order of the cross product: (r - p) x (q - p) is (0, 1, 0) x (1, 0, 0) =
    // (0, 0, -1). Swapping the factors would flip every normal, which the reversed row below also
    // shows.
    QTest::newRow("unit xy") << glm::vec3(0, 0, 0) << glm::vec3(1, 0, 0) << glm::vec3(0, 1, 0) << glm::vec3(0, 0, -k);
    QTest::newRow("unit yz") << glm::vec3(0, 0, 0) << glm::vec3(0, 1, 0) << glm::vec3(0, 0, 1) << glm::vec3(-k, 0, 0);
    QTest::newRow("reversed winding") << glm::vec3(0, 0, 0) << glm::vec3(0, 1, 0) << glm::vec3(1, 0, 0)
                                      << glm::vec3(0, 0, k);
    // Edges on one line have a zero cross product. The expected result is the zero vector, not the
    // NaN that a plain division by the length would give.
    QTest::newRow("degenerate line") << glm::vec3(0, 0, 0) << glm::vec3(1, 1, 1) << glm::vec3(2, 2, 2)
                                     << glm::vec3(0.0f);
    QTest::newRow("degenerate point") << glm::vec3(3, 3, 3) << glm::vec3(3, 3, 3) << glm::vec3(3, 3, 3)
                                      << glm::vec3(0.0f);
}

void tst_mesh::normals()
{
    QFETCH(glm::vec3, p);
    QFETCH(glm::vec3, q);
    QFETCH(glm::vec3, r);
    QFETCH(glm::vec3, normal);
    mesh m;
    m.allocate(1);
    m.addTriangle(p, q, r);
    m.computeNormals();
    // Shading is flat: the three corners of a triangle carry the same normal.
    for (int i = 0; i < 3; ++i)
        COMPARE_VEC(m.getNormals().at(i), normal, 1e-5f);
}

void tst_mesh::normalsOfEveryWrittenTriangle()
{
    // Two triangles of different sizes and slopes: every normal is within
    // 0.18 % of unit length and perpendicular to its triangle.
    mesh m;
    m.allocate(3);
    m.addTriangle(glm::vec3(0, 0, 0), glm::vec3(40, 0, 0), glm::vec3(0, 0.5f, 3));
    m.addTriangle(glm::vec3(1, 1, 1), glm::vec3(1, 3, 2), glm::vec3(-7, 2, 5));
    m.computeNormals();
    for (int t = 0; t < 2; ++t) {
        const glm::vec3* v = m.getVertices().constData() + 3 * t;
        for (int i = 0; i < 3; ++i) {
            const glm::vec3 n = m.getNormals().at(3 * t + i);
            // Exact unit length would be too strict: the estimate already gives 0.99831 for a
            // length of 1, which is 0.00169 off and just inside the limit.
            QVERIFY(std::fabs(glm::length(n) - 1.0f) <= 0.0018f);
            // Two edges from one corner span the triangle's plane, so a normal perpendicular to
            // both is perpendicular to the whole triangle.
            QVERIFY(std::fabs(glm::dot(n, v[1] - v[0])) < 1e-4f);
            QVERIFY(std::fabs(glm::dot(n, v[2] - v[0])) < 1e-4f);
        }
    }
    // The third triangle was never written: its normals stay zero.
    for (int i = 6; i < 9; ++i)
        QCOMPARE(m.getNormals().at(i), glm::vec3(0.0f));
}

// first and last are vertex indices, with last excluded. A negative value opens that end, and a
// last beyond the array is cut to its length: 9 to 100 takes vertices 9, 10 and 11 of the 12.
void tst_mesh::copyFrom_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("count");
    QTest::newRow("middle range") << 3 << 9 << 3 << 6;
    QTest::newRow("all") << -1 << -1 << 0 << 12;
    QTest::newRow("to the end") << 6 << -1 << 6 << 6;
    // A first above last gives an empty copy, not a negative length; from is then not used, as
    // there is nothing to compare.
    QTest::newRow("empty range") << 9 << 3 << 0 << 0;
    QTest::newRow("past the end") << 9 << 100 << 9 << 3;
}

void tst_mesh::copyFrom()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, from);
    QFETCH(int, count);
    mesh source;
    fillCounting(&source);
    source.computeNormals();
    // Sets the plate-space vertices 100 apart from the model ones, so a copy taken from the wrong
    // array cannot pass.
    source.translate(glm::vec3(100, 0, 0), true);
    source.setVertexBuffer(new CVertexBuffer);

    mesh copy;
    // A buffer the copy held is released (the sanitizer build reports a leak otherwise).
    copy.setVertexBuffer(new CVertexBuffer);
    copy.copyFrom(&source, first, last);
    QCOMPARE(copy.getVertexCount(), count);
    QCOMPARE(copy.getVertices().size(), count);
    QCOMPARE(copy.getTransformedVertices().size(), count);
    QCOMPARE(copy.getNormals().size(), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(copy.getVertices().at(i), source.getVertices().at(from + i));
        QCOMPARE(copy.getTransformedVertices().at(i), source.getTransformedVertices().at(from + i));
        QCOMPARE(copy.getNormals().at(i), source.getNormals().at(from + i));
    }
    // A mesh deletes the buffer it holds. Were the pointer copied too, both destructors would
    // delete the same object, so the copy ends without one and the source keeps its own.
    QVERIFY(!copy.getVertexBuffer());
    QVERIFY(source.getVertexBuffer());

    // The copy's written count is its length: normals cover exactly the copied triangles.
    copy.computeNormals();
}

void tst_mesh::transformIsSecondTimesFirst()
{
    // first: 90 degrees about Z; second: scale (2, 3, 4) and a move by (10, 20, 30).
    const float rotation[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The move sits in the second matrix and is therefore not rotated. In the opposite order (1,
    // 0, 0) would become (12, 20, 30) and then (-20, 12, 30).
    const float scale[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 10, 20, 30, 1};
    mesh m;
    m.allocate(1);
    m.addTriangle(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1));
    m.transform(rotation, scale);
    // Rotated first, then scaled: (1, 0, 0) -> (0, 1, 0) -> (0, 3, 0).
    COMPARE_VEC(m.getTransformedVertices().at(0), glm::vec3(10, 23, 30), 1e-5f);
    // (0, 1, 0) turns to (-1, 0, 0), scales to (-2, 0, 0) and moves to (8, 20, 30).
    COMPARE_VEC(m.getTransformedVertices().at(1), glm::vec3(8, 20, 30), 1e-5f);
    COMPARE_VEC(m.getTransformedVertices().at(2), glm::vec3(10, 20, 34), 1e-5f);

    // No division by w.
    const float weighted[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2};
    // The last element makes w = 2 for each vertex; a division by it would give (0.5, 0, 0).
    m.transform(kIdentity, weighted);
    QCOMPARE(m.getTransformedVertices().at(0), glm::vec3(1, 0, 0));
}

// From the model, the second move replaces the first: (1, 2, 3) + (3, 3, 3) = (4, 5, 6). From the
// plate, it adds to it: (11, 2, 3) + (3, 3, 3) = (14, 5, 6).
void tst_mesh::translate_data()
{
    QTest::addColumn<bool>("fromModel");
    QTest::addColumn<glm::vec3>("expected");
    QTest::newRow("from model") << true << glm::vec3(4, 5, 6);
    QTest::newRow("from plate") << false << glm::vec3(14, 5, 6);
}

void tst_mesh::translate()
{
    QFETCH(bool, fromModel);
    QFETCH(glm::vec3, expected);
    mesh m;
    m.allocate(1);
    m.addTriangle(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3), glm::vec3(1, 2, 3));
    m.translate(glm::vec3(10, 0, 0), true);
    m.translate(glm::vec3(3, 3, 3), fromModel);
    QCOMPARE(m.getTransformedVertices().at(1), expected);
    QCOMPARE(m.getVertices().at(1), glm::vec3(1, 2, 3));
}

void tst_mesh::vertexCountLimitsProcessing()
{
    mesh m;
    fillCounting(&m);
    // Ends inside the second triangle: the count is in vertices and need not be a multiple of
    // three.
    m.setVertexCount(5);
    m.translate(glm::vec3(1, 1, 1), true);
    const float scale[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    m.transform(kIdentity, scale);
    for (int i = 0; i < 12; ++i) {
        // transform() starts from model space, so the move before it leaves no trace: vertex 4
        // goes from (4, 8, 12) to (8, 16, 24). Vertex 5 was reached by neither pass and is still
        // zero.
        const glm::vec3 expected = i < 5 ? 2.0f * m.getVertices().at(i) : glm::vec3(0.0f);
        QCOMPARE(m.getTransformedVertices().at(i), expected);
    }
    // A count beyond the arrays touches nothing outside them.
    m.setVertexCount(1000);
    m.translate(glm::vec3(1, 1, 1), true);
    QCOMPARE(m.getTransformedVertices().at(11), m.getVertices().at(11) + glm::vec3(1));
}

// Large meshes go through the passes in chunks: the results are those of one
// loop, a chunk's first vertex holding the minimum or a NaN included.
// A load job runs on a pool thread: its passes over many chunks must not wait
// for another, which a single-processor machine's pool does not have.
void tst_mesh::chunkedPassOnTheOnlyPoolThread()
{
    mesh m;
    QVERIFY(m.allocate(300000)); // over three chunks of vertices
    for (int t = 0; t < 300000; ++t)
        m.addTriangle(glm::vec3(t, 0, 0), glm::vec3(t, 1, 0), glm::vec3(t, 0, 1));
    // Tells the test thread that the job has really begun on the pool, before it waits for the
    // end.
    QSemaphore started;
    const glm::mat4 shift = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 5));
    const glm::mat4 identity(1.0f);
    QFuture<void> job;
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    // The job itself takes up this one thread, so work that the pass hands to the pool and waits
    // for would not get to run.
    pool->setMaxThreadCount(1);
    // A pass that waits for a second thread ends once the pool has its
    // threads back: the job is over before its data goes.
    const auto restore = qScopeGuard([&] {
        // Threads first, wait second: with the pool still at one thread, waiting for a stuck pass
        // would block for good. The guard is declared after everything the job refers to, so it
        // runs before those objects are destroyed.
        pool->setMaxThreadCount(threads);
        job.waitForFinished();
    });
    job = QtConcurrent::run([&] {
        started.release();
        m.transform(glm::value_ptr(identity), glm::value_ptr(shift));
    });
    // On the pool's thread, not stolen by a wait for the job.
    QVERIFY2(started.tryAcquire(1, kHangMs), "the job did not start on the pool's only thread");
    // Polls with a time limit, because waitForFinished() would hang the test along with the pass.
    QVERIFY2(QTest::qWaitFor([&] { return job.isFinished(); }, kHangMs),
             "the pass on the pool's only thread waits for another");
    // The very last vertex, (299999, 0, 1) moved by 5 in z, lies in the last chunk.
    QCOMPARE(m.getTransformedVertices().at(3 * 299999 + 2), glm::vec3(299999, 0, 6));
}

void tst_mesh::largeMeshPassesMatchOneLoop()
{
    const int triangles = 200000;
    mesh m;
    QVERIFY(m.allocate(triangles));
    quint32 seed = 1;
    // A fixed seed and unsigned wrap-around give the same vertices on each run. The upper 24 bits
    // fit a float exactly and are scaled to the range from -100 to below 100.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1 << 24) * 200.0f - 100.0f;
    };
    for (int t = 0; t < triangles; ++t) {
        float facet[9];
        for (float& f : facet)
            f = next();
        m.addTriangle(facet);
    }
    // 599993 vertices: not a multiple of three, and seven short of the arrays, which leaves some
    // to check behind the count.
    const int count = 3 * triangles - 7;
    m.setVertexCount(count);
    // Other vertices lie at most about 173 from the origin. This one turns to roughly (-342, -641,
    // -471), so it stays the minimum on all three axes after the rotation and the positive scale.
    m.getVertices()[262144] = glm::vec3(-500, -500, -500);
    m.getVertices()[524288] = glm::vec3(std::numeric_limits<float>::quiet_NaN());

    const glm::mat4 rotation = glm::rotate(glm::mat4(1.0f), 0.7f, glm::vec3(0.3f, 0.5f, 0.8f));
    const glm::mat4 scale = glm::scale(glm::mat4(1.0f), glm::vec3(1.5f, 0.75f, 2.25f));
    m.transform(glm::value_ptr(rotation), glm::value_ptr(scale));
    const glm::mat4 both = scale * rotation;
    const float* e = glm::value_ptr(both);
    const glm::vec3 offset(3.25f, -7.5f, 0.125f);
    QVector<glm::vec3> expected = m.getVertices();
    for (int i = 0; i < count; ++i) {
        const glm::vec3 v = expected.at(i);
        // The comparisons below are by bytes, and adding the terms in another order could change
        // the last bit.
        expected[i] =
            glm::vec3(e[0] * v.x + e[4] * v.y + e[8] * v.z + e[12], e[1] * v.x + e[5] * v.y + e[9] * v.z + e[13],
                      e[2] * v.x + e[6] * v.y + e[10] * v.z + e[14]);
    }
    const glm::vec3 first = expected.at(0);
    glm::vec3 lo = first, hi = first;
    for (int i = 0; i < count; ++i) {
        // The running value must stay the first argument: glm::min and glm::max return it when the
        // comparison with a NaN is false. Swapped, the NaN would take over the box.
        lo = glm::min(lo, expected.at(i));
        hi = glm::max(hi, expected.at(i));
    }
    glm::vec3 boxLo = first, boxHi = first;
    m.extendBox(&boxLo, &boxHi);
    QVERIFY(std::memcmp(&boxLo, &lo, sizeof lo) == 0);
    QVERIFY(std::memcmp(&boxHi, &hi, sizeof hi) == 0);

    // Adds to the result of the transform; with true it would start again from model space and the
    // transform would be lost.
    m.translate(offset, false);
    for (int i = 0; i < count; ++i)
        expected[i] += offset;
    const QVector<glm::vec3>& placed = m.getTransformedVertices();
    // Compares bytes because vertex 524288 is NaN in both arrays, and NaN does not equal itself
    // under ==.
    QVERIFY(std::memcmp(placed.constData(), expected.constData(), sizeof(glm::vec3) * count) == 0);
    // Vertices behind the count stay as they were.
    QCOMPARE(placed.at(count), glm::vec3(0.0f));
}

void tst_mesh::passesLeaveASharedCopyAlone_data()
{
    QTest::addColumn<int>("pass");
    QTest::newRow("translate from model") << 0;
    QTest::newRow("translate from plate") << 1;
    QTest::newRow("transform") << 2;
    QTest::newRow("move model") << 3;
}

// A pass over a mesh whose arrays a copy shares writes arrays of the mesh's
// own: the copy keeps what it had, the mesh the vertices behind its count.
void tst_mesh::passesLeaveASharedCopyAlone()
{
    QFETCH(int, pass);
    mesh m;
    fillCounting(&m);
    m.translate(glm::vec3(1, 1, 1), true);
    // Seven vertices stay outside the passes. A mesh that gets arrays of its own must still bring
    // those along, not just the five it writes.
    m.setVertexCount(5);
    mesh copy;
    copy.shareFrom(&m);
    const QVector<glm::vec3> model = copy.getVertices();
    const QVector<glm::vec3> plate = copy.getTransformedVertices();
    const glm::vec3 d(10, 20, 30);
    const float shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, d.x, d.y, d.z, 1};
    switch (pass) {
    case 0: m.translate(d, true); break;
    case 1: m.translate(d, false); break;
    case 2: m.transform(kIdentity, shift); break;
    default: m.moveModel(d); break;
    }
    QCOMPARE(copy.getVertices(), model);
    QCOMPARE(copy.getTransformedVertices(), plate);
    for (int i = 0; i < 12; ++i) {
        // moveModel() ignores the count and shifts all 12 model vertices, while the plate-space
        // ones stay: vertex 11 goes from (11, 22, 33) to (21, 42, 63).
        if (pass == 3) {
            QCOMPARE(m.getVertices().at(i), model.at(i) + d);
            QCOMPARE(m.getTransformedVertices().at(i), plate.at(i));
        } else {
            // Only the move from the plate builds on the earlier placement: vertex 4 ends at (15,
            // 29, 43) there and at (14, 28, 42) in the other two passes. Vertex 5 keeps (6, 11,
            // 16).
            const glm::vec3 from = pass == 1 ? plate.at(i) : model.at(i);
            QCOMPARE(m.getTransformedVertices().at(i), i < 5 ? from + d : plate.at(i));
        }
    }
}

void tst_mesh::clearKeepsBuffer()
{
    mesh m;
    fillCounting(&m);
    auto* buffer = new CVertexBuffer;
    m.setVertexBuffer(buffer);
    m.clear();
    QVERIFY(m.getVertices().isEmpty());
    QVERIFY(m.getTransformedVertices().isEmpty());
    QVERIFY(m.getNormals().isEmpty());
    QCOMPARE(m.getVertexCount(), 0);
    // The mesh still owns the buffer after clear() and deletes it at the end of the test, so
    // nothing is deleted here.
    QCOMPARE(m.getVertexBuffer(), buffer);
    // After a clear the write position is back at the start.
    m.allocate(1);
    m.addTriangle(glm::vec3(7), glm::vec3(8), glm::vec3(9));
    QCOMPARE(m.getVertices().at(0), glm::vec3(7));
}

void tst_mesh::destructorReleasesBuffer()
{
    // The sanitizer build reports a leak if the mesh does not delete its buffer.
    auto* m = new mesh;
    m->setVertexBuffer(new CVertexBuffer);
    delete m;
}

void tst_mesh::changeCountFollowsModelSpaceWrites()
{
    mesh m;
    fillCounting(&m);
    // On a const mesh the const accessors are chosen. The non-const ones hand out a writable array
    // and count as a write.
    const mesh& view = m;
    quint64 count = m.changeCount();
    quint64 placed = m.transformedChangeCount();
    // Placement writes only plate-space vertices.
    m.translate(glm::vec3(1, 0, 0), true);
    // Even an identity matrix counts as a placement. The counters are compared for growth, not for
    // an exact step.
    m.transform(kIdentity, kIdentity);
    QCOMPARE(m.changeCount(), count);
    QVERIFY(m.transformedChangeCount() > placed);
    // Reads through the const accessors are no writes.
    view.getVertices();
    view.getNormals();
    QCOMPARE(m.changeCount(), count);

    m.getVertices()[0] = glm::vec3(5);
    QVERIFY(m.changeCount() > count);
    count = m.changeCount();
    m.computeNormals();
    QVERIFY(m.changeCount() > count);
    count = m.changeCount();
    // No vertex changes here, but fewer of them are in use, so whoever watches the counter has to
    // see it.
    m.setVertexCount(3);
    QVERIFY(m.changeCount() > count);
}

// The first three points span a plane, not a bounded triangle, and b does not end the line: from z
// = 5 to z = 3 the plane z = 1 is met at t = (5 - 1) / (5 - 3) = 2, giving (0.7, 1.4, 1).
void tst_mesh::intersect_data()
{
    QTest::addColumn<glm::vec3>("a");
    QTest::addColumn<glm::vec3>("b");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<glm::vec3>("expected");
    // The plane z = 1 through (0, 0, 1), (1, 0, 1), (0, 1, 1).
    QTest::newRow("beyond b") << glm::vec3(0.3f, 0.4f, 5) << glm::vec3(0.5f, 0.9f, 3) << true
                              << glm::vec3(0.7f, 1.4f, 1);
    QTest::newRow("crossing") << glm::vec3(2, 3, 0) << glm::vec3(2, 3, 4) << true << glm::vec3(2, 3, 1);
    // An end exactly on the plane is reported as no hit, like a parallel segment, and the -9 shows
    // that the output was left alone.
    QTest::newRow("a on the plane") << glm::vec3(5, 5, 1) << glm::vec3(0, 0, 3) << false << glm::vec3(-9);
    QTest::newRow("b on the plane") << glm::vec3(0, 0, 3) << glm::vec3(5, 5, 1) << false << glm::vec3(-9);
    QTest::newRow("parallel") << glm::vec3(0, 0, 2) << glm::vec3(5, 3, 2) << false << glm::vec3(-9);
}

void tst_mesh::intersect()
{
    QFETCH(glm::vec3, a);
    QFETCH(glm::vec3, b);
    QFETCH(bool, hit);
    QFETCH(glm::vec3, expected);
    glm::vec3 out(-9.0f);
    QCOMPARE(intersectSegmentPlane(glm::vec3(0, 0, 1), glm::vec3(1, 0, 1), glm::vec3(0, 1, 1), a, b, &out), hit);
    COMPARE_VEC(out, expected, 1e-5f);
}

void tst_mesh::unProjectIdentity_data()
{
    QTest::addColumn<float>("winX");
    QTest::addColumn<float>("winY");
    QTest::addColumn<float>("winZ");
    QTest::addColumn<glm::vec3>("expected");
    // Viewport (10, 20, 200, 100).
    QTest::newRow("centre") << 110.0f << 70.0f << 0.5f << glm::vec3(0, 0, 0);
    // Window values are taken relative to the viewport and mapped from 0..1 to -1..1. For the
    // centre row, x is (110 - 10) / 200 = 0.5 and so 0; this corner gives 0 and so -1.
    QTest::newRow("lower left near") << 10.0f << 20.0f << 0.0f << glm::vec3(-1, -1, -1);
    QTest::newRow("upper right far") << 210.0f << 120.0f << 1.0f << glm::vec3(1, 1, 1);
}

void tst_mesh::unProjectIdentity()
{
    QFETCH(float, winX);
    QFETCH(float, winY);
    QFETCH(float, winZ);
    QFETCH(glm::vec3, expected);
    const int viewport[4] = {10, 20, 200, 100};
    float out[3] = {-9, -9, -9};
    unProject(winX, winY, winZ, kIdentity, kIdentity, viewport, out);
    COMPARE_VEC(glm::make_vec3(out), expected, 1e-6f);
}

void tst_mesh::unProjectInvertsProjection()
{
    const glm::mat4 view = glm::lookAt(glm::vec3(100, -250, 180), glm::vec3(0, 0, 20), glm::vec3(0, 0, 1));
    const glm::mat4 projection = glm::perspective(glm::radians(30.0f), 1.5f, 10.0f, 1000.0f);
    const glm::vec4 viewport(0, 0, 900, 600);
    const glm::vec3 point(12.5f, -30.0f, 7.0f);
    const glm::vec3 win = glm::project(point, view, projection, viewport);
    const int vp[4] = {0, 0, 900, 600};
    float out[3];
    unProject(win.x, win.y, win.z, glm::value_ptr(view), glm::value_ptr(projection), vp, out);
    // The tolerance is wide because perspective crowds the depth: this point is about 292 in front
    // of the eye but has a window depth near 0.9755, so small rounding errors there grow on the
    // way back.
    COMPARE_VEC(glm::make_vec3(out), point, 0.05f);
}

void tst_mesh::unProjectAtInfinityLeavesOut()
{
    // A projection that swaps z and w: the window depth 0.5 maps to w = 0.
    float projection[16] = {};
    // With x and y passed through, the matrix is its own inverse. It can be inverted, so the case
    // tested is the zero w of the result: depth 0.5 maps to z = 0, which the swap turns into w.
    projection[0] = projection[5] = 1.0f;
    projection[11] = projection[14] = 1.0f;
    const int viewport[4] = {0, 0, 100, 100};
    float out[3] = {-9, -9, -9};
    unProject(50, 50, 0.5f, kIdentity, projection, viewport, out);
    QCOMPARE(glm::make_vec3(out), glm::vec3(-9));
}

// Runs on a QCoreApplication, without a window system.
QTEST_GUILESS_MAIN(tst_mesh)
#include "tst_mesh.moc"
