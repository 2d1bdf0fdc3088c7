/*
 * Checks that meshes and support rods reach the engine with the same facets whether they go
 * through a binary STL file or a named pipe. makeObject() builds a part with known facet counts,
 * and streamOf() writes a collected set into memory to get the bytes expected of both ways. Files
 * are brought into that layout by stlAsStream(), pipes are read by readFifo(). initTestCase() must
 * come first, as it sets the global folder in which pipe names are resolved. Pipe jobs run in the
 * global thread pool, so the pipe tests wait for it before they end.
 */
#include "app/CGlobalSettings.h"
#include "eventWait.h"
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/StlCipher.h"
#include "model/mesh.h"
#include "profiles/CProfile.h"
#include "slicing/CNamedPipeServer.h"
#include "slicing/meshHandover.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <cstring>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// count facets, each a small triangle of its own, starting at height base.
void fillFacets(mesh* m, int count, float base)
{
    m->allocate(count);
    // The corners depend on the height, so no two facets of a mesh are alike, and a swapped or
    // missing one shows when bytes are compared.
    for (int i = 0; i < count; ++i) {
        const float z = base + float(i);
        m->addTriangle(glm::vec3(0, 0, z), glm::vec3(1 + z, 0, z), glm::vec3(0, 2 + z, z));
    }
}

// Mesh 0: a box (12 facets) on extruder 0; meshes 1 and 2: 10 and 20 facets on extruder 1.
constexpr int kTwoExtruders = 2;

// The three meshes start at heights 100, 0 and 50, so their facets cannot be mistaken for one
// another. The position is off the origin, so that coordinates left in model space would differ
// from the placed ones.
std::unique_ptr<CPrintableObject> makeObject()
{
    auto obj = std::make_unique<CPrintableObject>("part");
    fillFacets(obj->getLastMesh(), 12, 100.0f);
    fillFacets(obj->addEmptyMesh(), 10, 0.0f);
    fillFacets(obj->addEmptyMesh(), 20, 50.0f);
    obj->setExtruder(1, 1);
    obj->setExtruder(2, 1);
    obj->prepareAfterLoad();
    obj->setPosition(12.5f, -7.0f, true);
    return obj;
}

// A QVERIFY that fails here leaves only this helper: the test is marked as failed, but its
// function goes on.
void addRods(CPrintableObject* obj, int count)
{
    CProfile profile;
    profile.m_SupportSettings.RodDiameter = 2;
    profile.m_SupportSettings.BaseHeight = 1;
    profile.m_SupportSettings.HeadHeight = 1;
    for (int i = 0; i < count; ++i)
        QVERIFY(obj->addSupport(glm::vec4(float(i), 1, 8, 0), &profile));
}

QByteArray vertexBytes(const mesh* m)
{
    // A vertex is three floats of 4 bytes, so 12 bytes each and 36 per facet.
    return QByteArray(reinterpret_cast<const char*>(m->getTransformedVertices().constData()), m->getVertexCount() * 12);
}

// Facet count as it opens the stream, lowest byte first: 30 becomes 1E 00 00 00.
QByteArray countBytes(quint32 n)
{
    char bytes[4];
    qToLittleEndian(n, bytes);
    return QByteArray(bytes, 4);
}

QByteArray streamOf(const EngineMeshSet& set)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool ok = writeEngineStream(set, [&](const char* d, int n) { return buffer.write(d, n) == n; });
    // A stream is 4 + 36 * n bytes long, so these 6 bytes cannot pass for one.
    return ok ? buffer.data() : QByteArray("failed");
}

// The facets of a binary STL as the stream would carry them; the normals and
// attribute bytes must be zero.
QByteArray stlAsStream(const QByteArray& stl)
{
    // 80 bytes of header and 4 of facet count come before the first record.
    if (stl.size() < 84 || stl.left(80) != QByteArray(80, '\0'))
        return "bad header";
    QByteArray out = stl.mid(80, 4);
    // A record has 50 bytes: 12 of normal, 36 of corners and 2 of attributes. Only the corners are
    // kept, so 30 facets shrink from 1584 bytes to 1084.
    for (int at = 84; at + 50 <= stl.size(); at += 50) {
        if (stl.mid(at, 12) != QByteArray(12, '\0') || stl.mid(at + 48, 2) != QByteArray(2, '\0'))
            return "bad record";
        out += stl.mid(at + 12, 36);
    }
    return out;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray readFifo(const QString& path)
{
    QByteArray bytes;
    // Opening a pipe for reading blocks until the job opens it for writing. The read loop ends
    // when the writer closes its end, so the result is one whole transfer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return "no fifo";
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, int(n));
    ::close(fd);
    return bytes;
}

} // namespace

class tst_meshhandover : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void streamLayout();
    void facetCounts_data();
    void facetCounts();
    void fileMatchesStream_data();
    void fileMatchesStream();
    void fileNeverEnciphered();
    void nothingToHandOver();
    void pipeServesSnapshot();
    void pipeStartsEvenWhenItFails();
    void cancelReleasesPipeJobs();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

void tst_meshhandover::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CGlobalSettings::tempDir = m_dir.path();
}

void tst_meshhandover::streamLayout()
{
    auto obj = makeObject();
    const QByteArray stream = streamOf(engineMeshesOf(*obj, 1, kTwoExtruders));
    // Mesh 1 and mesh 2 have 10 + 20 = 30 facets: 4 + 30 * 36 = 1084.
    QCOMPARE(stream.size(), 1084);
    QCOMPARE(stream, countBytes(30) + vertexBytes(obj->getMesh(1)) + vertexBytes(obj->getMesh(2)));
    // Plate space: the first float is the placed x of the first vertex.
    float x;
    // Skips the 4 count bytes. Copying avoids reading a float through a pointer to characters.
    std::memcpy(&x, stream.constData() + 4, 4);
    QCOMPARE(x, obj->getMesh(1)->getTransformedVertices().at(0).x);

    // A vertex count that ends inside a facet: the stream still holds whole
    // facets only, as many as it counts.
    obj->getMesh(1)->setVertexCount(29);
    const QByteArray cut = streamOf(engineMeshesOf(*obj, 1, kTwoExtruders));
    QCOMPARE(cut.size(), 4 + 36 * 29);
    QCOMPARE(cut.left(4), countBytes(29));
}

void tst_meshhandover::facetCounts_data()
{
    QTest::addColumn<int>("extruder");
    QTest::addColumn<int>("extruders");
    QTest::addColumn<int>("rods");
    QTest::addColumn<int>("emptyRods");
    QTest::addColumn<int>("facets");
    // An extruder of -1 in the rows below selects the support rods instead of the meshes.
    QTest::newRow("extruder 0") << 0 << 2 << 0 << 0 << 12;
    QTest::newRow("extruder 1") << 1 << 2 << 0 << 0 << 30;
    // One extruder prints every part, whatever extruder it was given.
    QTest::newRow("extruder 0 of one") << 0 << 1 << 0 << 0 << 42;
    // Rods: 24 facets each; rods without vertices add nothing.
    QTest::newRow("rods") << -1 << 2 << 3 << 0 << 72;
    QTest::newRow("rods, one without vertices") << -1 << 2 << 3 << 1 << 48;
    QTest::newRow("rods without vertices") << -1 << 2 << 2 << 2 << 0;
}

void tst_meshhandover::facetCounts()
{
    QFETCH(int, extruder);
    QFETCH(int, extruders);
    QFETCH(int, rods);
    QFETCH(int, emptyRods);
    QFETCH(int, facets);
    auto obj = makeObject();
    addRods(obj.get(), rods);
    // Clears the first rods added, so a row must not name more empty rods than rods.
    for (int i = 0; i < emptyRods; ++i)
        obj->getSupport(i)->getMesh()->clear();
    const EngineMeshSet set = extruder < 0 ? engineSupportsOf(*obj) : engineMeshesOf(*obj, extruder, extruders);
    QCOMPARE(set.facetCount, quint32(facets));
    const QByteArray stream = streamOf(set);
    QCOMPARE(stream.size(), 4 + 36 * facets);
    QCOMPARE(stream.left(4), countBytes(quint32(facets)));

    // The row's name is part of the file name, so a row cannot read what an earlier one wrote.
    const QString file = path(QString("count_%1.stl").arg(QTest::currentDataTag()));
    QVERIFY(extruder < 0 ? saveSupportsForEngine(obj.get(), file, false)
                         : saveMeshesForEngine(obj.get(), extruder, extruders, file, false));
    const QByteArray stl = readFile(file);
    QCOMPARE(stl.size(), 84 + 50 * facets);
}

void tst_meshhandover::fileMatchesStream_data()
{
    QTest::addColumn<bool>("supports");
    QTest::newRow("meshes") << false;
    QTest::newRow("supports") << true;
}

void tst_meshhandover::fileMatchesStream()
{
    QFETCH(bool, supports);
    auto obj = makeObject();
    addRods(obj.get(), 2);
    const QString file = path("temp_f_0_0.stl");
    QVERIFY(supports ? saveSupportsForEngine(obj.get(), file, false)
                     : saveMeshesForEngine(obj.get(), 1, kTwoExtruders, file, false));
    const EngineMeshSet set = supports ? engineSupportsOf(*obj) : engineMeshesOf(*obj, 1, kTwoExtruders);
    QCOMPARE(stlAsStream(readFile(file)), streamOf(set));
}

void tst_meshhandover::fileNeverEnciphered()
{
    auto obj = makeObject();
    setStlPassword("secret password");
    QVERIFY(stlCipherFlag());
    const QString file = path("plain_while_cipher_on.stl");
    // The result is kept and checked only after the password is cleared. A QVERIFY failing before
    // that would leave the function with the cipher still on for the tests that follow.
    const bool ok = saveMeshesForEngine(obj.get(), 1, kTwoExtruders, file, false);
    setStlPassword(QString());
    QVERIFY(ok);
    QCOMPARE(stlAsStream(readFile(file)), streamOf(engineMeshesOf(*obj, 1, kTwoExtruders)));
}

void tst_meshhandover::nothingToHandOver()
{
    auto obj = makeObject();
    const QString file = path("nothing.stl");
    for (bool usePipe : {false, true}) {
        // Each message has to be announced before the call that prints it, and the test also fails
        // if it does not come.
        QTest::ignoreMessage(QtDebugMsg, "No mesh for extruder 2");
        QVERIFY(!saveMeshesForEngine(obj.get(), 2, kTwoExtruders, file, usePipe));
        QTest::ignoreMessage(QtDebugMsg, "obj has no support");
        QVERIFY(!saveSupportsForEngine(obj.get(), file, usePipe));
        QTest::ignoreMessage(QtDebugMsg, "CPrintableObject *obj is Null pointer");
        QVERIFY(!saveMeshesForEngine(nullptr, 0, kTwoExtruders, file, usePipe));
        QTest::ignoreMessage(QtDebugMsg, "CPrintableObject *obj is Null pointer");
        QVERIFY(!saveSupportsForEngine(nullptr, file, usePipe));
    }
    // A job in the pool could still create the file later, so the pool has to be idle before
    // looking for it.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(!QFileInfo::exists(file));

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("doesn't exist$"));
    QVERIFY(!saveMeshesForEngine(obj.get(), 1, kTwoExtruders, path("no/such/folder.stl"), false));
}

void tst_meshhandover::pipeServesSnapshot()
{
    auto obj = makeObject();
    addRods(obj.get(), 2);
    // The expected bytes are taken now, since the object is destroyed before the pipes are read.
    const QByteArray meshes = streamOf(engineMeshesOf(*obj, 1, kTwoExtruders));
    const QByteArray rods = streamOf(engineSupportsOf(*obj));
    QVERIFY(saveMeshesForEngine(obj.get(), 1, kTwoExtruders, "pipe_0_1.stl", true));
    QVERIFY(saveSupportsForEngine(obj.get(), "pipe_0_1s.stl", true));
    // The jobs hand over what the object was when they were started.
    obj.reset();
    // The job makes its pipe in another thread; reading before it exists would give "no fifo".
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path("pipe_0_1.stl")), kEventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path("pipe_0_1s.stl")), kEventWaitMs);
    QCOMPARE(readFifo(path("pipe_0_1.stl")), meshes);
    QCOMPARE(readFifo(path("pipe_0_1s.stl")), rods);
    // The pipe is removed by the job after the transfer, so its end has to be awaited first.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(!QFileInfo::exists(path("pipe_0_1.stl")));
}

void tst_meshhandover::pipeStartsEvenWhenItFails()
{
    auto obj = makeObject();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Make named pipe failed"));
    // True only means that the job was started. Its failure shows as the message above, and
    // waiting for the pool lets that arrive before the test ends.
    QVERIFY(saveMeshesForEngine(obj.get(), 0, kTwoExtruders, "no/such/folder/pipe", true));
    QThreadPool::globalInstance()->waitForDone();
}

void tst_meshhandover::cancelReleasesPipeJobs()
{
    auto obj = makeObject();
    QVERIFY(saveMeshesForEngine(obj.get(), 0, kTwoExtruders, "unread.stl", true));
    // The pipe has to exist before the cancel, so that a job which nobody reads from is what gets
    // released.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path("unread.stl")), kEventWaitMs);
    QElapsedTimer timer;
    timer.start();
    CNamedPipeServer::cancelAll();
    // Returns false if a job is still running after 5 seconds, as one left waiting for a reader
    // would be.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
    QVERIFY(timer.elapsed() < 5000);
    QVERIFY(!QFileInfo::exists(path("unread.stl")));
}

QTEST_GUILESS_MAIN(tst_meshhandover)
#include "tst_meshhandover.moc"
