/*
 * Checks that CSplitThread divides a triangle list into connected parts, where triangles belong
 * together if they share a vertex. runSplit() runs the thread to its end and gathers the sorted
 * vertices, the part starts, the progress values and the text. referenceSplit() works out the same
 * result with a plain search over pairs, asking the thread class's own sharesVertex() whether two
 * triangles touch, so both can be compared value by value. Other tests fix the order of the walk,
 * the progress values and what a stop leaves behind.
 */
#include "model/CSplitThread.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

// parts_data() uses a vertex list as a column type, and QTest accepts only types known to Qt's
// meta-type system there.
Q_DECLARE_METATYPE(glm::vec3)
Q_DECLARE_METATYPE(QVector<glm::vec3>)

namespace {

// starts holds the first vertex index of each part plus one closing entry, so n parts give n + 1
// values: two tetrahedra give 0, 12, 24.
struct SplitResult
{
    QVector<glm::vec3> output;
    QVector<int> starts;
    QList<int> progress;
    QString text;
};

// Runs the split thread; with cancelAt >= 0 it is stopped from the first
// progress value at or above cancelAt.
SplitResult runSplit(const QVector<glm::vec3>& source, int cancelAt = -1, bool stopFirst = false)
{
    SplitResult r;
    // The output gets its full size before the thread starts. Vertices that belong to no whole
    // triangle stay zero here, as they do in referenceSplit().
    r.output.fill(glm::vec3(0.0f), source.size());
    CSplitThread thread(&source, &r.output, &r.starts);
    // The direct connection runs the lambda in the worker, inside the emit, so stop() takes effect
    // at exactly that progress value. A queued call would not arrive: this thread sits in wait()
    // without an event loop. That wait also keeps r from being used by two threads at once.
    QObject::connect(
        &thread, &CSplitThread::progress, &thread,
        [&](int v) {
            r.progress << v;
            if (cancelAt >= 0 && v >= cancelAt)
                thread.stop();
        },
        Qt::DirectConnection);
    QObject::connect(
        &thread, &CSplitThread::setText, &thread, [&](const QString& t) { r.text = t; }, Qt::DirectConnection);
    // Here the stop comes before start(), so the request has to survive the start of the thread.
    if (stopFirst)
        thread.stop();
    thread.start();
    thread.wait();
    return r;
}

// The straightforward split: every ordered pair of triangles is compared.
SplitResult referenceSplit(const QVector<glm::vec3>& source)
{
    SplitResult r;
    r.output.fill(glm::vec3(0.0f), source.size());
    // Used just for sharesVertex(); it is not started, hence the null outputs.
    CSplitThread shares(&source, nullptr, nullptr);
    // Integer division drops one or two trailing vertices, so 8 vertices count as 2 triangles.
    const int n = source.size() / 3;
    int last = 0;
    // Drops repeats and steps back. As last begins at 0, a value of 0 is not recorded either.
    auto report = [&](int v) {
        if (v > last) {
            last = v;
            r.progress << v;
        }
    };
    auto percent = [n](int done) { return int(double(done) / n * 50.0); };
    QVector<QVector<int>> lists(n);
    for (int i = 0; i < n; ++i) {
        // j starts at 1 because triangle 0 is taken first of all and is not needed as a neighbour
        // later. A triangle may list itself, which does no harm since it is visited by then.
        for (int j = 1; j < n; ++j)
            if (shares.sharesVertex(i, j))
                lists[i] << j;
        report(percent(i));
    }
    QVector<bool> visited(n, false);
    int w = 0;
    for (int pos = 0; pos < n; ++pos) {
        if (visited[pos])
            continue;
        QList<int> queue;
        // Marks the triangle when it is queued, not when it is taken off, so that one reached from
        // two neighbours is written once.
        auto take = [&](int t) {
            visited[t] = true;
            queue << t;
            for (int k = 0; k < 3; ++k)
                r.output[w++] = source[3 * t + k];
        };
        r.starts << w;
        take(pos);
        // This value comes from the position in the source, the one in the loop below from the
        // number of triangles written. The first can therefore fall behind, and report() then
        // skips it.
        report(percent(pos) + 50);
        while (!queue.isEmpty()) {
            const int t = queue.takeFirst();
            for (int u : qAsConst(lists[t]))
                if (!visited[u]) {
                    take(u);
                    report(percent(w / 3) + 50);
                }
        }
    }
    r.starts << w;
    // Added without report(), so 100 appears twice when the last triangle was reached from a
    // neighbour.
    r.progress << 100;
    return r;
}

// Adds 4 faces, 12 vertices. Any two faces share an edge, so the tetrahedron is one part.
void addTetra(QVector<glm::vec3>* v, const glm::vec3& o)
{
    const glm::vec3 a = o, b = o + glm::vec3(1, 0, 0), c = o + glm::vec3(0, 1, 0), d = o + glm::vec3(0, 0, 1);
    *v << a << c << b << a << b << d << b << c << d << c << a << d;
}

// count separate triangles in a row, each 10 mm from the next.
QVector<glm::vec3> separateTriangles(int count)
{
    QVector<glm::vec3> v;
    v.reserve(3 * count);
    for (int i = 0; i < count; ++i) {
        const float x = 10.0f * float(i);
        v << glm::vec3(x, 0, 0) << glm::vec3(x + 1, 0, 0) << glm::vec3(x, 1, 0);
    }
    return v;
}

// Compares bits, not values: -0.0 and 0.0 count as different, and a NaN equals its own copy, which
// == would deny.
bool sameVertices(const QVector<glm::vec3>& a, const QVector<glm::vec3>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        for (int k = 0; k < 3; ++k)
            if (std::memcmp(&a[i][k], &b[i][k], sizeof(float)) != 0)
                return false;
    return true;
}

} // namespace

class tst_Split : public QObject
{
    Q_OBJECT
private slots:
    void parts_data();
    void parts();
    void breadthFirstOrder();
    void matchesAllPairsReference();
    void progressNeverDecreases();
    void stopBeforeStart();
    void stopWhileRunning_data();
    void stopWhileRunning();
};

void tst_Split::parts_data()
{
    QTest::addColumn<QVector<glm::vec3>>("source");
    QTest::addColumn<QVector<int>>("starts");

    const glm::vec3 o(0.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QVector<glm::vec3> tetras;
    addTetra(&tetras, o);
    addTetra(&tetras, glm::vec3(5, 0, 0));
    QTest::newRow("two tetrahedra") << tetras << QVector<int>{0, 12, 24};
    QTest::newRow("empty") << QVector<glm::vec3>() << QVector<int>{0};
    // Two vertices make no triangle, so the closing entry 0 is all that is left.
    QTest::newRow("two loose vertices") << QVector<glm::vec3>{o, o} << QVector<int>{0};
    QTest::newRow("single triangle") << QVector<glm::vec3>{o, {1, 0, 0}, {0, 1, 0}} << QVector<int>{0, 3};
    // One common corner, (1, 0, 0), is enough to join two triangles.
    QTest::newRow("touch at one corner") << QVector<glm::vec3>{o, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}
                                         << QVector<int>{0, 6};
    // Vertices have to be equal; there is no tolerance that would join near ones.
    QTest::newRow("0.0001 apart") << QVector<glm::vec3>{o, {1, 0, 0}, {0, 1, 0}, {1.0001f, 0, 0}, {2, 0, 0}, {2, 1, 0}}
                                  << QVector<int>{0, 3, 6};
    // The two vertices left over equal a corner of the first triangle, yet they neither join it
    // nor move the end past 6.
    QTest::newRow("trailing vertices ignored")
        << QVector<glm::vec3>{o, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {6, 5, 5}, {5, 6, 5}, o, o} << QVector<int>{0, 3, 6};
    QTest::newRow("-0.0 equals 0.0") << QVector<glm::vec3>{{-0.0f, 0, 0},    {1, 0, 0},  {0, 1, 0},
                                                           {0.0f, -0.0f, 0}, {-1, 0, 0}, {0, -1, 0}}
                                     << QVector<int>{0, 6};
    QTest::newRow("NaN never matches") << QVector<glm::vec3>{{nan, 0, 0}, {1, 0, 0},  {0, 1, 0},
                                                             {nan, 0, 0}, {-1, 0, 0}, {0, -1, 0}}
                                       << QVector<int>{0, 3, 6};
    QTest::newRow("all-NaN triangle") << QVector<glm::vec3>{{nan, nan, nan}, {nan, nan, nan}, {nan, nan, nan}}
                                      << QVector<int>{0, 3};
}

void tst_Split::parts()
{
    QFETCH(QVector<glm::vec3>, source);
    QFETCH(QVector<int>, starts);

    const SplitResult r = runSplit(source);
    QCOMPARE(r.starts, starts);
    QCOMPARE(r.progress.last(), 100);
    // The leading line break matters: without it "2 parts" would also be found in "12 parts".
    QVERIFY(r.text.contains(QString("\n%1 parts").arg(starts.size() - 1)));
    const SplitResult ref = referenceSplit(source);
    QCOMPARE(ref.starts, starts);
    QVERIFY(sameVertices(r.output, ref.output));
}

void tst_Split::breadthFirstOrder()
{
    // A chain A - B - C stored as A, C, B, then a separate triangle D: the
    // walk from A reaches B (index 2) before C (index 1).
    const glm::vec3 a0(0, 0, 0), a1(1, 0, 0), a2(0, 1, 0);
    const glm::vec3 b1(2, 0, 0), b2(2, 1, 0), c1(3, 0, 0), c2(3, 1, 0);
    const QVector<glm::vec3> source{a0, a1, a2, b2, c1, c2, a1, b1, b2, {9, 9, 9}, {8, 9, 9}, {9, 8, 9}};
    const SplitResult r = runSplit(source);
    QCOMPARE(r.starts, (QVector<int>{0, 9, 12}));
    // Triangles move as a whole; the three vertices inside each keep their order.
    const QVector<glm::vec3> expected{a0, a1, a2, a1, b1, b2, b2, c1, c2, {9, 9, 9}, {8, 9, 9}, {9, 8, 9}};
    QVERIFY(sameVertices(r.output, expected));
}

void tst_Split::matchesAllPairsReference()
{
    // The fixed seed repeats the same rounds on each run, so a failing round number can be looked
    // up again.
    std::mt19937 rng(20261212);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int round = 0; round < 60; ++round) {
        const int n = std::uniform_int_distribution<int>(0, 250)(rng);
        // A small pool of positions makes random connections; a few spare
        // vertices, -0.0 and NaN coordinates keep the corner cases in play.
        const int pool = std::max(1, std::uniform_int_distribution<int>(n / 2, 3 * n + 1)(rng));
        QVector<glm::vec3> positions;
        for (int p = 0; p < pool; ++p)
            positions << glm::vec3(float(p % 7), float(p / 7), 0.0f);
        // Positions 0 and 1 are equal by value but differ in their bits, so triangles using one of
        // each must still join.
        positions[0] = glm::vec3(-0.0f, 0.0f, 0.0f);
        if (pool > 2)
            positions[1] = glm::vec3(0.0f, -0.0f, 0.0f);
        if (pool > 3)
            positions[2] = glm::vec3(nan, 1.0f, 2.0f);
        std::uniform_int_distribution<int> pick(0, pool - 1);
        QVector<glm::vec3> source;
        for (int v = 0; v < 3 * n + round % 3; ++v)
            source << positions[pick(rng)];

        const SplitResult r = runSplit(source);
        const SplitResult ref = referenceSplit(source);
        const QByteArray where = "round " + QByteArray::number(round);
        QVERIFY2(r.starts == ref.starts, where);
        QVERIFY2(sameVertices(r.output, ref.output), where);
        // Compares the whole sequence of values, so the thread has to report at the same steps as
        // the reference.
        QVERIFY2(r.progress == ref.progress, where);
    }
}

void tst_Split::progressNeverDecreases()
{
    // Triangles 0 and 2 form one part, 1 another: the walk reaches 2 before
    // it starts the part at 1.
    const QVector<glm::vec3> source{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {9, 9, 9}, {8, 9, 9},
                                    {9, 8, 9}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}};
    // By the reference's formula the values are 16, 33, 50, 83, 100. Triangle 2 is the second one
    // written and gives 83; the part at index 1 would then give 66, which must not be sent.
    const SplitResult r = runSplit(source);
    QCOMPARE(r.starts, (QVector<int>{0, 6, 9}));
    QVERIFY(!r.progress.isEmpty());
    for (int i = 1; i < r.progress.size(); ++i)
        QVERIFY2(r.progress[i] >= r.progress[i - 1], qPrintable(QString::number(i)));
    QCOMPARE(r.progress.last(), 100);
}

void tst_Split::stopBeforeStart()
{
    const SplitResult r = runSplit(separateTriangles(10), -1, true);
    // Stopped before any work, the thread still closes the list with 0, writes its text and
    // reports 100.
    QCOMPARE(r.starts, QVector<int>{0});
    QVERIFY(r.text.contains("\n0 parts"));
    QCOMPARE(r.progress, QList<int>{100});
}

void tst_Split::stopWhileRunning_data()
{
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<bool>("inStepTwo");
    QTest::newRow("neighbour search") << 10 << false;
    QTest::newRow("flood fill") << 60 << true;
}

void tst_Split::stopWhileRunning()
{
    QFETCH(int, cancelAt);
    QFETCH(bool, inStepTwo);
    // One percent covers 400 triangles here, so both 10 and 60 occur exactly, at triangle 4000 of
    // their step.
    const int n = 20000;
    const SplitResult r = runSplit(separateTriangles(n), cancelAt);
    QCOMPARE(r.progress.last(), 100);
    QVERIFY(r.progress.size() >= 2);
    // After the stop no value may follow except the closing 100.
    QCOMPARE(r.progress[r.progress.size() - 2], cancelAt);
    if (!inStepTwo) {
        QCOMPARE(r.starts, QVector<int>{0});
        return;
    }
    // Stopped inside the fill: incomplete parts, every start below the end.
    QVERIFY(r.starts.size() >= 2);
    QVERIFY(r.starts.last() < 3 * n);
    QVERIFY(r.text.contains(QString("\n%1 parts").arg(r.starts.size() - 1)));
}

// The moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_Split)
#include "tst_split.moc"
