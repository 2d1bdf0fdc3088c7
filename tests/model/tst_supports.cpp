/*
 * Checks support rods from their geometry to their files. Rods are built directly or through a
 * CPrintableObject, which holds them relative to its own position, and the vertices they take on
 * the plate are compared with values worked out by hand. The same objects save and load ".sup"
 * files, whose bytes are read at fixed offsets or deliberately altered to see which files are
 * refused and with what words. The last test drives the preview rod, which follows a settings
 * struct that the caller goes on changing.
 */
#include "irregularFile.h"
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/CSupportRodPreview.h"
#include "model/mesh.h"
#include "modelFixtures.h"
#include "profiles/CProfile.h"
#include "stlFixtures.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <limits>
#include <memory>

namespace {

// The height of the machine and of the first layer the rods are loaded for.
constexpr float kMachineHeight = 200;
// The refusal texts expected in damagedSupFile_data spell this value out as "0.3 mm", and the
// tests on either side of it use 0.29 and exactly this constant, so a new value has to be carried
// into those rows.
constexpr float kFirstLayer = 0.3f;

// With the default base and head, the two end sections take 1 + 1 = 2 mm, the length at which a
// rod changes from one section to three. The other numbers lie within the limits that loading a
// file applies, so a rod made from these settings can be saved and read back.
supportSettings rodSettings(double diameter = 2.0, double base = 1.0, double head = 1.0)
{
    supportSettings s;
    s.SectionalShape = 0;
    s.BaseDiameter = 5;
    s.BaseHeight = base;
    s.HeadDiameter = 1;
    s.HeadHeight = head;
    s.RodDiameter = diameter;
    s.DistanceBetweenRod = 5;
    return s;
}

// Returns the vertices by value, so a test can keep the result, move or update the object, and
// compare it with a second call.
QVector<glm::vec3> plateVertices(const CSupportObject* rod)
{
    return rod->getMesh()->getTransformedVertices();
}

// Copies the bytes instead of casting the pointer, since an offset into the array need not be
// aligned for T. T must be trivially copyable, and the offset is not checked here: compare the
// size of the array first, as supFileLayout does.
template <class T>
T readAt(const QByteArray& bytes, int offset)
{
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value; // the test machine is little-endian, like the file
}

} // namespace

// The slots share nothing but the temporary folder. Each one writes the files it reads, so a slot
// can run alone or in another order.
class tst_supports : public QObject
{
    Q_OBJECT
private slots:
    void rodShape_data();
    void rodShape();
    void rodCorners();
    void addSupportPlacesRod();
    void rodFollowsRotatedObject();
    void rodsOfAJustLoadedObject();
    void rodList();
    void copySupports();
    void supFileLayout();
    void supFileRoundTrip();
    void damagedSupFile_data();
    void damagedSupFile();
    void distantRods_data();
    void distantRods();
    void supFileThatIsNoRegularFile_data();
    void supFileThatIsNoRegularFile();
    void preview();

private:
    // Removed with its content when the test object is destroyed. File names have to stay distinct
    // between slots, and "missing.sup" must not be created by any of them, since damagedSupFile
    // relies on its absence.
    QTemporaryDir m_dir;
};

// A section has four sides of two triangles: a short rod is one section, 8 triangles, and a longer
// one has base, shaft and head, 24 triangles. The heights of a long rod are bottom, bottom + 1,
// top - 1 and top, so 7.001 over 5 gives 5, 6, 6.001 and 7.001. In the upside-down row the length
// counts as 1.5, under the limit of 2, hence a short rod.
void tst_supports::rodShape_data()
{
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("bottom");
    QTest::addColumn<int>("triangles");
    QTest::addColumn<QList<float>>("heights");
    QTest::newRow("exactly base plus head: short") << 2.0f << 0.0f << 8 << QList<float>{0, 2};
    QTest::newRow("just longer") << 7.001f << 5.0f << 24 << QList<float>{5, 6, 6.001f, 7.001f};
    QTest::newRow("standing on the plate") << 10.0f << 0.0f << 24 << QList<float>{0, 1, 9, 10};
    QTest::newRow("upside down heights count by size") << 0.0f << 1.5f << 8 << QList<float>{0, 1.5f};
}

void tst_supports::rodShape()
{
    QFETCH(float, top);
    QFETCH(float, bottom);
    QFETCH(int, triangles);
    QFETCH(QList<float>, heights);
    const supportSettings s = rodSettings();
    const float objectPos[2] = {0, 0};
    const float position[2] = {0, 0};
    CSupportObject rod(objectPos, position, top, bottom, &s);
    QCOMPARE(rod.getMesh()->getVertexCount(), 3 * triangles);
    // Collects the distinct heights in thousandths of a millimetre: float noise falls together,
    // while 6 and 6.001 stay apart as 6000 and 6001.
    QSet<int> seen;
    for (const glm::vec3& v : rod.getMesh()->getVertices()) {
        bool known = false;
        for (float h : heights)
            known = known || std::fabs(v.z - h) < 1e-5f;
        QVERIFY2(known, qPrintable(QString::number(v.z)));
        seen.insert(qRound(v.z * 1000));
    }
    // The loop shows that no vertex lies at an unexpected height; this shows that no expected
    // height is left out.
    QCOMPARE(seen.count(), heights.count());
    // No caps: every normal is horizontal.
    for (const glm::vec3& n : rod.getMesh()->getNormals())
        QVERIFY(std::fabs(n.z) < 1e-5f);
}

// The rod is 7 mm long, so it has three sections and 24 triangles, 6 of them to a side. Side j
// therefore starts at vertex 6 * 3 * j = 18 * j, which is how the loop finds the four corners.
void tst_supports::rodCorners()
{
    const supportSettings s = rodSettings(2.0);
    const float objectPos[2] = {0, 0};
    const float position[2] = {0, 0};
    CSupportObject rod(objectPos, position, 10, 3, &s);
    const QVector<glm::vec3>& v = rod.getMesh()->getVertices();
    // A diameter of 2 puts the corners on a circle of radius 1, at 45 degrees to the axes: cos 45°
    // = 0.7071 in x and in y.
    const float c = 0.70710677f;
    COMPARE_VEC(v.at(0), glm::vec3(c, c, 3), 1e-5f);
    // Clockwise seen from above: (+x, +y), (+x, -y), (-x, -y), (-x, +y).
    const glm::vec3 corners[4] = {{c, c, 3}, {c, -c, 3}, {-c, -c, 3}, {-c, c, 3}};
    for (int j = 0; j < 4; ++j)
        COMPARE_VEC(v.at(18 * j), corners[j], 1e-5f);
    // The first two vertices are neighbouring corners at the same height, so they lie a side of
    // the square apart: 2 * 0.7071 = 1.4142.
    const float side = glm::distance(v.at(0), v.at(1));
    QVERIFY(std::fabs(side - 1.41421f) < 1e-4f);
    float out[2];
    rod.getPosition(out);
    QCOMPARE(out[0], 0.0f);
    QCOMPARE(rod.getTopZ(), 10.0f);
    QCOMPARE(rod.getBottomZ(), 3.0f);
    QCOMPARE(rod.getSettings()->RodDiameter, 2.0);
}

void tst_supports::addSupportPlacesRod()
{
    CProfile profile;
    profile.m_SupportSettings = rodSettings(2.0);
    std::unique_ptr<CPrintableObject> obj(makePlacedBox(10, 20, 6));
    // The four numbers are x and y on the plate, then top and bottom. The object stands at (10,
    // 20), so the rod is stored at (12 - 10, 25 - 20) = (2, 5), while its vertices still surround
    // x = 12.
    CSupportObject* rod = obj->addSupport(glm::vec4(12, 25, 8, 0), &profile);
    QVERIFY(rod);
    QCOMPARE(obj->getSupportCount(), 1);
    QCOMPARE(obj->getSupport(0), rod);
    float position[2];
    rod->getPosition(position);
    QCOMPARE(position[0], 2.0f);
    QCOMPARE(position[1], 5.0f);
    QCOMPARE(rod->getTopZ(), 8.0f);
    QCOMPARE(rod->getBottomZ(), 0.0f);
    // Start values beyond any coordinate here, so the first vertex replaces both.
    float minX = 1e9f, maxX = -1e9f;
    for (const glm::vec3& v : plateVertices(rod)) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    QVERIFY(std::fabs(minX - (12 - 0.70711f)) < 1e-4f);
    QVERIFY(std::fabs(maxX - (12 + 0.70711f)) < 1e-4f);

    // The rod keeps the settings it was made with.
    profile.m_SupportSettings.RodDiameter = 9;
    QCOMPARE(rod->getSettings()->RodDiameter, 2.0);
    // Without a profile there are no settings to build from: the call returns null and adds no
    // rod.
    QVERIFY(!obj->addSupport(glm::vec4(0), nullptr));

    // None lower than the first layer, which its file could not bring back.
    profile.getBaseSettings(0)->BottomTopThickness = 1;
    // Sets the height that the next two calls are measured against: a top at 0.29 is turned down,
    // one at exactly 0.3 is taken. The count of 2 is the rod from above plus the accepted one.
    profile.getAdvancedSettings(0)->InitialLayerThickness = kFirstLayer;
    QVERIFY(!obj->addSupport(glm::vec4(12, 25, 0.29f, 0), &profile));
    QVERIFY(obj->addSupport(glm::vec4(12, 25, kFirstLayer, 0), &profile));
    QCOMPARE(obj->getSupportCount(), 2);
}

void tst_supports::rodFollowsRotatedObject()
{
    CProfile profile;
    profile.m_SupportSettings = rodSettings(2.0);
    // An L-shaped object: its box centre moves when it turns.
    std::unique_ptr<CPrintableObject> obj(makeBoxObject(glm::vec3(0), glm::vec3(30, 5, 5)));
    // The second box makes the L: it covers y from 5 to 20 over only the first 5 mm of x. The
    // object has to be prepared again after a mesh is filled directly.
    fillBox(obj->addEmptyMesh(), glm::vec3(0, 5, 0), glm::vec3(5, 20, 5));
    obj->prepareAfterChange();
    obj->rotate(30, 'Z', true);
    obj->setPosition(-12, 7, true);
    float cx, cy;
    obj->getCenter(&cx, &cy, nullptr);
    // Guards the test itself: with the box centre still at zero, a rod placed without regard to
    // that offset would pass as well.
    QVERIFY(std::fabs(cx) > 0.1f || std::fabs(cy) > 0.1f);

    CSupportObject* rod = obj->addSupport(glm::vec4(-10, 9, 5, 0), &profile);
    const QVector<glm::vec3> before = plateVertices(rod);
    COMPARE_VEC(before.at(0), glm::vec3(-10 + 0.70711f, 9 + 0.70711f, 0), 1e-4f);
    // An update without a change in placement must leave the rod exactly where it was, so the
    // vertices are compared for equality and not within a tolerance.
    obj->update();
    QCOMPARE(plateVertices(rod), before);

    // From x = -12 to x = -2 the object moves by 10, and each vertex of the rod has to move by the
    // same 10, with y and z unchanged.
    obj->setPosition(-2, 7, true);
    for (int i = 0; i < before.count(); ++i)
        COMPARE_VEC(plateVertices(rod).at(i), before.at(i) + glm::vec3(10, 0, 0), 1e-4f);
}

void tst_supports::rodsOfAJustLoadedObject()
{
    // Rods read or placed before the first update of a loaded object stand
    // where that update keeps them.
    CProfile profile;
    profile.m_SupportSettings = rodSettings(2.0);
    std::unique_ptr<CPrintableObject> source(makePlacedBox(0, 0, 10));
    source->addSupport(glm::vec4(1, 2, 7, 0), &profile);
    const QString path = m_dir.filePath(QStringLiteral("loaded.sup"));
    QVERIFY(source->saveSupports(path));

    // This box is centred on (15, 35) and has not been updated. The rod saved at (1, 2) from its
    // object's position must land at 15 + 1 = 16 and 35 + 2 = 37.
    std::unique_ptr<CPrintableObject> obj(makeBoxObject(glm::vec3(10, 30, 0), glm::vec3(20, 40, 10)));
    float cx, cy, bottom;
    obj->getCenter(&cx, &cy, &bottom);
    QCOMPARE(glm::vec3(cx, cy, bottom), glm::vec3(0, 0, -5)); // the centred model's box
    QVERIFY(obj->loadSupports(path, kMachineHeight, kFirstLayer));
    // A rod added by hand is given in plate coordinates, so it stands at (12, 33) itself, without
    // the object's position added.
    CSupportObject* added = obj->addSupport(glm::vec4(12, 33, 5, 0), &profile);
    const CSupportObject* loaded = obj->getSupport(0);
    COMPARE_VEC(plateVertices(loaded).at(0), glm::vec3(16 + 0.70711f, 37 + 0.70711f, 0), 1e-4f);
    COMPARE_VEC(plateVertices(added).at(0), glm::vec3(12 + 0.70711f, 33 + 0.70711f, 0), 1e-4f);
    const QVector<glm::vec3> before = plateVertices(loaded);
    const QVector<glm::vec3> addedBefore = plateVertices(added);
    // Both rods were placed before this first update. If loading or adding used another origin
    // than the update does, they would jump here.
    obj->update();
    QCOMPARE(plateVertices(loaded), before);
    QCOMPARE(plateVertices(added), addedBefore);
}

void tst_supports::rodList()
{
    CProfile profile;
    profile.m_SupportSettings = rodSettings();
    std::unique_ptr<CPrintableObject> obj(makePlacedBox(0, 0, 10));
    std::unique_ptr<CPrintableObject> other(makePlacedBox(40, 0, 10));
    QVERIFY(!obj->hasSupports());
    CSupportObject* a = obj->addSupport(glm::vec4(1, 1, 5, 0), &profile);
    CSupportObject* b = obj->addSupport(glm::vec4(2, 2, 5, 0), &profile);
    CSupportObject* foreign = other->addSupport(glm::vec4(40, 1, 5, 0), &profile);
    QVERIFY(obj->hasSupports());
    // An index past the end or below zero gives null, so callers can probe without comparing with
    // the count first.
    QVERIFY(!obj->getSupport(2));
    QVERIFY(!obj->getSupport(-1));

    // A rod that belongs to another object is ignored: neither list may change.
    obj->removeSupport(foreign);
    QCOMPARE(obj->getSupportCount(), 2);
    QCOMPARE(other->getSupportCount(), 1);
    obj->removeSupport(a);
    QCOMPARE(obj->getSupportCount(), 1);
    QCOMPARE(obj->getSupport(0), b);

    QVector<CSupportObject*> created;
    const float objectPos[2] = {0, 0};
    // New rods go to the end of the list. With b at index 0, the two created here are at 1 and 2,
    // and the output vector receives them in the order given.
    obj->addSupports(objectPos, {glm::vec2(1, 1), glm::vec2(2, 2)}, {5, 6}, {0, 1}, {rodSettings(), rodSettings(3)},
                     &created);
    QCOMPARE(created.count(), 2);
    QCOMPARE(obj->getSupport(2), created.at(1));
    QCOMPARE(created.at(1)->getSettings()->RodDiameter, 3.0);
    // Vectors of unequal length: only whole entries make rods.
    obj->addSupports(objectPos, {glm::vec2(1, 1), glm::vec2(2, 2)}, {5}, {0, 1}, {rodSettings(), rodSettings()},
                     nullptr);
    // Only one top was passed for two positions, so a single rod joined the three already there.
    // The null output vector shows that the list of created rods is optional.
    QCOMPARE(obj->getSupportCount(), 4);
    obj->removeAllSupports();
    QVERIFY(!obj->hasSupports());
}

void tst_supports::copySupports()
{
    CProfile profile;
    profile.m_SupportSettings = rodSettings();
    std::unique_ptr<CPrintableObject> source(makePlacedBox(5, 5, 10));
    CSupportObject* rod = source->addSupport(glm::vec4(6, 6, 4, 0), &profile);
    std::unique_ptr<CPrintableObject> copy(new CPrintableObject(QStringLiteral("copy")));
    // The copy takes over the placement first; only then can the stored offset (6 - 5, 6 - 5) =
    // (1, 1) lead to the same plate vertices as in the source.
    copy->copyFrom(source.get(), -1, -1);
    copy->copySupports(source.get());
    QCOMPARE(copy->getSupportCount(), 1);
    float position[2];
    copy->getSupport(0)->getPosition(position);
    QCOMPARE(position[0], 1.0f);
    QCOMPARE(position[1], 1.0f);
    QCOMPARE(plateVertices(copy->getSupport(0)), plateVertices(rod));
}

// The header has 12 bytes: x and y of the object as floats and the number of rods as a 32-bit
// integer. A rod takes 44 bytes, eleven fields of four bytes, all floats except the shape at
// offset 16. Files already saved depend on these offsets.
void tst_supports::supFileLayout()
{
    std::unique_ptr<CPrintableObject> obj(makePlacedBox(3.5f, -2, 10));
    const float objectPos[2] = {3.5f, -2};
    supportSettings second = rodSettings(3);
    second.SectionalShape = 1;
    second.DistanceBetweenRod = 0.1;
    obj->addSupports(objectPos, {glm::vec2(1, 2), glm::vec2(-3, 4)}, {8, 9}, {0, 1.5f}, {rodSettings(), second},
                     nullptr);
    const QString path = m_dir.filePath(QStringLiteral("layout.sup"));
    QVERIFY(obj->saveSupports(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Checked before any field is read, because readAt does not look at the length of the array.
    QCOMPARE(bytes.size(), 12 + 44 * 2);
    QCOMPARE(readAt<float>(bytes, 0), 3.5f);
    QCOMPARE(readAt<float>(bytes, 4), -2.0f);
    QCOMPARE(readAt<qint32>(bytes, 8), 2);
    // Reading the second rod also checks the stride: its fields are only found at 56 and beyond if
    // the first rod took exactly 44 bytes. Its position, heights, shape and diameter differ from
    // the first rod's.
    const int r = 12 + 44; // the second rod
    QCOMPARE(readAt<float>(bytes, r + 0), -3.0f);
    QCOMPARE(readAt<float>(bytes, r + 4), 4.0f);
    QCOMPARE(readAt<float>(bytes, r + 8), 9.0f);
    QCOMPARE(readAt<float>(bytes, r + 12), 1.5f);
    QCOMPARE(readAt<qint32>(bytes, r + 16), 1);
    QCOMPARE(readAt<float>(bytes, r + 20), 5.0f);
    QCOMPARE(readAt<float>(bytes, r + 24), 1.0f);
    QCOMPARE(readAt<float>(bytes, r + 28), 1.0f);
    QCOMPARE(readAt<float>(bytes, r + 32), 1.0f);
    QCOMPARE(readAt<float>(bytes, r + 36), 3.0f);
    QCOMPARE(readAt<float>(bytes, r + 40), 0.1f);

    std::unique_ptr<CPrintableObject> empty(makePlacedBox(-1, 1, 10));
    const QString emptyPath = m_dir.filePath(QStringLiteral("empty.sup"));
    QVERIFY(empty->saveSupports(emptyPath));
    // An object without rods still writes a file, made of the header alone with a count of 0.
    QCOMPARE(QFileInfo(emptyPath).size(), 12);
    // Saving does not create folders; a path into a missing one makes it return false.
    QVERIFY(!empty->saveSupports(m_dir.filePath(QStringLiteral("no/such/folder.sup"))));
}

void tst_supports::supFileRoundTrip()
{
    CProfile profile;
    profile.m_SupportSettings = rodSettings();
    profile.m_SupportSettings.DistanceBetweenRod = 0.1;
    std::unique_ptr<CPrintableObject> source(makePlacedBox(0, 0, 10));
    source->addSupport(glm::vec4(1, 2, 7, 0), &profile);
    source->addSupport(glm::vec4(-2, 1, 6, 2), &profile);
    const QString path = m_dir.filePath(QStringLiteral("two.sup"));
    QVERIFY(source->saveSupports(path));

    std::unique_ptr<CPrintableObject> target(makePlacedBox(0, 0, 10));
    for (int i = 0; i < 3; ++i)
        target->addSupport(glm::vec4(0, 0, 5, 0), &profile);
    // Loading appends to the rods already there: 3 placed above and 2 from the file make 5, so
    // index 4 is the second rod of the file.
    QVERIFY(target->loadSupports(path, kMachineHeight, kFirstLayer));
    QCOMPARE(target->getSupportCount(), 5);
    const CSupportObject* loaded = target->getSupport(4);
    // The setting is a double but the file holds a float, so 0.1 comes back as the nearest float
    // widened again. The comparison is tight enough to tell this value from 0.1.
    QCOMPARE(loaded->getSettings()->DistanceBetweenRod, 0.10000000149011612);
    QCOMPARE(loaded->getTopZ(), 6.0f);
    QCOMPARE(loaded->getBottomZ(), 2.0f);
    QCOMPARE(plateVertices(loaded), plateVertices(source->getSupport(1)));

    const QString emptyPath = m_dir.filePath(QStringLiteral("none.sup"));
    std::unique_ptr<CPrintableObject> bare(makePlacedBox(0, 0, 10));
    QVERIFY(bare->saveSupports(emptyPath));
    // A file with a count of 0 is a success, not a refusal, and must not clear the rods the object
    // has.
    QVERIFY(target->loadSupports(emptyPath, kMachineHeight, kFirstLayer));
    QCOMPARE(target->getSupportCount(), 5);
}

// Each row is a whole file with the outcome expected of it. Faults in the header or the size are
// reported only as damage; a bad value within a rod is reported with its field and the number of
// the rod, counted from 1.
void tst_supports::damagedSupFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("loaded");     // rods of a file that loads; 0: refused
    QTest::addColumn<QString>("reason"); // why it is refused
    // Leaves the position at zero and puts the count at byte 8, in the byte order of the machine.
    auto header = [](qint32 count) {
        QByteArray b(12, '\0');
        std::memcpy(b.data() + 8, &count, 4);
        return b;
    };
    // count sound rods, one field of one of them set to value.
    auto rods = [&](qint32 count, int offset = -1, float value = 0.0f) {
        // The offset counts from the start of the file, not of the rod: field f of rod n, counted
        // from 0, is at 12 + 44 * n + f. For example 12 + 2 * 44 + 8 is the top of the third rod.
        // A negative offset leaves all rods sound.
        QByteArray rod(44, '\0');
        const float sound[] = {1, 2, 8, 0, 0, 5, 1, 1, 1, 2, 5}; // the shape is the int 0
        std::memcpy(rod.data(), sound, sizeof sound);
        QByteArray b = header(count) + rod.repeated(count);
        if (offset >= 0)
            std::memcpy(b.data() + offset, &value, 4);
        return b;
    };
    // Needs its own helper because the shape is an integer: the float that rods() writes would
    // leave other bits there. It changes the second of two rods, which is why the reasons name rod
    // 2.
    auto shape = [&](qint32 value) {
        QByteArray b = rods(2);
        std::memcpy(b.data() + 12 + 44 + 16, &value, 4);
        return b;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const QString damaged = "it is damaged";
    auto outside = [](const char* value, const char* field, int rod) {
        // The first arg() call fills %1 and %2 in one pass, the second fills %3 with the number of
        // the rod.
        return QString("the value %1 of %2 of rod %3 is outside its limits").arg(value, field).arg(rod);
    };
    QTest::newRow("shorter than its header") << QByteArray(7, '\0') << 0 << damaged;
    // A count of 2 needs 12 + 88 = 100 bytes and the file has 56.
    QTest::newRow("one rod short") << header(2) + QByteArray(44, '\1') << 0 << damaged;
    QTest::newRow("a few bytes short") << header(1) + QByteArray(40, '\1') << 0 << damaged;
    // This count times 44 does not fit in 32 bits, so a size worked out in int could wrap and seem
    // to match.
    QTest::newRow("huge count") << header(0x7fffffff) + QByteArray(44, '\1') << 0 << damaged;
    QTest::newRow("negative count") << header(-1) << 0 << damaged;
    QTest::newRow("100000 rods, the limit") << rods(100000) << 100000 << QString();
    QTest::newRow("100001 rods") << rods(100001) << 0 << damaged;
    // Offset 0 lies in the header, outside any rod, so the reason can name neither a field nor a
    // rod.
    QTest::newRow("NaN position at saving") << rods(1, 0, nan) << 0 << damaged;
    QTest::newRow("NaN top of the last rod") << rods(3, 12 + 2 * 44 + 8, nan) << 0 << outside("nan", "top z", 3);
    QTest::newRow("infinite rod diameter") << rods(3, 12 + 44 + 36, inf) << 0 << outside("inf", "RodDiameter", 2);
    QTest::newRow("-infinite x") << rods(1, 12, -inf) << 0 << outside("-inf", "x", 1);
    // Finite but far beyond a plate: a test for NaN and infinity alone would let these rows
    // through.
    QTest::newRow("x at 3e38") << rods(1, 12, 3e38f) << 0 << outside("3e+38", "x", 1);
    QTest::newRow("y at -3e38") << rods(2, 12 + 44 + 4, -3e38f) << 0 << outside("-3e+38", "y", 2);
    QTest::newRow("top at 3e38") << rods(1, 12 + 8, 3e38f) << 0 << outside("3e+38", "top z", 1);
    QTest::newRow("bottom at -3e38") << rods(1, 12 + 12, -3e38f) << 0 << outside("-3e+38", "bottom z", 1);
    QTest::newRow("negative rod diameter") << rods(1, 12 + 36, -2) << 0 << outside("-2", "RodDiameter", 1);
    QTest::newRow("zero spacing") << rods(1, 12 + 40, 0) << 0 << outside("0", "DistanceBetweenRod", 1);
    QTest::newRow("zero head height") << rods(1, 12 + 32, 0) << 0 << outside("0", "HeadHeight", 1);
    QTest::newRow("base diameter at 3e38") << rods(1, 12 + 20, 3e38f) << 0 << outside("3e+38", "BaseDiameter", 1);
    QTest::newRow("negative shape") << shape(-1) << 0 << outside("-1", "SectionalShape", 2);
    QTest::newRow("shape past the option indexes") << shape(256) << 0 << outside("256", "SectionalShape", 2);
    QTest::newRow("last option index as shape") << shape(255) << 2 << QString();
    // Each end is within its own limit here, so it is the length that is refused: 8 - (-100000) =
    // 100008.
    QTest::newRow("bottom at minus the limit") << rods(1, 12 + 12, -100000) << 0 << outside("100008", "length", 1);
    QTest::newRow("a rod of 99,999 mm") << rods(1, 12 + 8, 99999) << 0 << outside("99999", "length", 1);
    QTest::newRow("a rod as long as the machine is high") << rods(1, 12 + 8, kMachineHeight) << 1 << QString();
    QTest::newRow("a rod 0.5 mm longer") << rods(1, 12 + 8, kMachineHeight + 0.5f) << 0
                                         << outside("200.5", "length", 1);
    // The bottom at 9 lies over the top at 8, which gives a length of -1. Unlike a rod built
    // directly, a rod in a file may not be upside down.
    QTest::newRow("top below the bottom") << rods(1, 12 + 12, 9) << 0 << outside("-1", "length", 1);
    // A rod wholly below the plate prints nothing; one that reaches up from below it prints above it.
    QByteArray below = rods(1, 12 + 8, -10);
    // With the top at -10 the length is a sound 40 mm, so only a check of the top itself can
    // refuse this rod.
    const float lowest = -50;
    std::memcpy(below.data() + 12 + 12, &lowest, 4);
    QTest::newRow("a rod wholly below the plate") << below << 0 << outside("-10", "top z", 1);
    QTest::newRow("a rod with its top on the plate") << rods(1, 12 + 8, 0) << 0 << outside("0", "top z", 1);
    QTest::newRow("a rod reaching up from below the plate") << rods(1, 12 + 12, -2) << 1 << QString();
    // Nor does one lower than the first layer.
    const auto lower = [](const char* value, int rod) {
        return QString("the value %1 of top z of rod %2 is lower than the first layer (0.3 mm)").arg(value).arg(rod);
    };
    QTest::newRow("a rod 0.01 mm high") << rods(1, 12 + 8, 0.01f) << 0 << lower("0.01", 1);
    QTest::newRow("a rod just lower than the first layer") << rods(2, 12 + 44 + 8, 0.29f) << 0 << lower("0.29", 2);
    QTest::newRow("a rod as high as the first layer") << rods(1, 12 + 8, kFirstLayer) << 1 << QString();
    // The top at 0.2 and the bottom at -50 make a rod 50.2 mm long. What counts is the part above
    // the plate, 0.2 mm, which is less than the first layer.
    QByteArray fromBelow = rods(1, 12 + 8, 0.2f);
    std::memcpy(fromBelow.data() + 12 + 12, &lowest, 4);
    QTest::newRow("a rod from below the plate to under the first layer") << fromBelow << 0 << lower("0.2", 1);
    // The limits are inclusive: 10 loads and 10.5 does not.
    QTest::newRow("rod diameter at its limit") << rods(1, 12 + 36, 10) << 1 << QString();
    QTest::newRow("rod diameter past its limit") << rods(1, 12 + 36, 10.5f) << 0 << outside("10.5", "RodDiameter", 1);
    QTest::newRow("base diameter below its limit") << rods(1, 12 + 20, 0.5f) << 0 << outside("0.5", "BaseDiameter", 1);
}

void tst_supports::damagedSupFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, loaded);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("damaged.sup"));
    QFile file(path);
    // All rows use the same path, so the file is truncated; otherwise the tail of a longer row
    // before it would remain.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    std::unique_ptr<CPrintableObject> obj(makePlacedBox(0, 0, 10));
    // A marker rather than an empty string: it shows that a successful load does not write to the
    // refusal at all.
    QString refusal = QStringLiteral("untouched");
    QCOMPARE(obj->loadSupports(path, kMachineHeight, kFirstLayer, &refusal), loaded > 0);
    // A refused file adds nothing, even when the rods ahead of the bad one are sound, as in the
    // row whose third rod has a NaN top.
    QCOMPARE(obj->getSupportCount(), loaded);
    QCOMPARE(refusal, loaded > 0 ? QStringLiteral("untouched") : reason);
    // No file is the usual case of a model without rods: nothing to tell.
    refusal.clear();
    QVERIFY(!obj->loadSupports(m_dir.filePath(QStringLiteral("missing.sup")), kMachineHeight, kFirstLayer, &refusal));
    QVERIFY(refusal.isEmpty());
}

// The limit on each axis is half the box plus the reach. For size 20 that is 10 + 20 = 30, so 30
// passes and 31 does not; for size 2 it is 1 + 10 = 11, so 11 passes and 12 does not.
void tst_supports::distantRods_data()
{
    QTest::addColumn<float>("size");  // of the box standing at (40, -30)
    QTest::addColumn<QPointF>("rod"); // relative to the object
    QTest::addColumn<QString>("reason");
    // A footprint reaches out by its larger side, and by 10 mm at least.
    QTest::newRow("under the object") << 20.0f << QPointF(3, -9) << QString();
    QTest::newRow("at the reach") << 20.0f << QPointF(30, -30) << QString();
    QTest::newRow("past the reach in x")
        << 20.0f << QPointF(31, 0)
        << "the value 31 of x of rod 2 lies more than 20 mm outside the object (-10 to 10 mm)";
    QTest::newRow("150 mm away in y") << 20.0f << QPointF(0, -150)
                                      << "the value -150 of y of rod 2 lies more than 20 mm outside the object "
                                         "(-10 to 10 mm)";
    QTest::newRow("a small object's least reach") << 2.0f << QPointF(-11, 11) << QString();
    QTest::newRow("past it") << 2.0f << QPointF(12, 0)
                             << "the value 12 of x of rod 2 lies more than 10 mm outside the object (-1 to 1 mm)";
}

// A rod's axis stands under its object: one far outside the footprint came
// with another model.
void tst_supports::distantRods()
{
    QFETCH(float, size);
    QFETCH(QPointF, rod);
    QFETCH(QString, reason);
    std::unique_ptr<CPrintableObject> obj(makePlacedBox(40, -30, size));
    const float base[2] = {40, -30};
    // The first rod stands at the centre and is always within reach, so a reason has to name rod
    // 2. The base equals the object's position, which makes the offsets in the rows relative to
    // the box centre.
    obj->addSupports(base, {glm::vec2(0, 0), glm::vec2(float(rod.x()), float(rod.y()))}, {8, 8}, {0, 0},
                     {rodSettings(), rodSettings()}, nullptr);
    QCOMPARE(obj->distantRodReason(), reason);
}

// A folder cannot be read as a file, and /dev/zero would deliver bytes without end, so reading
// until the end is no option for these rows.
void tst_supports::supFileThatIsNoRegularFile_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("named pipe") << QByteArray("fifo");
    QTest::newRow("folder") << QByteArray("dir");
    QTest::newRow("device") << QByteArray("->/dev/zero");
}

// Refused unopened: a pipe's open would wait for a writer, for good.
void tst_supports::supFileThatIsNoRegularFile()
{
    QFETCH(QByteArray, kind);
    // Named after the row, so each kind of entry gets a path of its own in the shared folder.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".sup");
    QVERIFY(makeIrregularFile(path, kind));
    std::unique_ptr<CPrintableObject> obj(makePlacedBox(0, 0, 10));
    QString refusal;
    QVERIFY(!obj->loadSupports(path, kMachineHeight, kFirstLayer, &refusal));
    // Unlike a missing file, which is refused without a word, something that exists but cannot be
    // a rod file has to be explained.
    QCOMPARE(refusal, QStringLiteral("it is not a regular file"));
    QCOMPARE(obj->getSupportCount(), 0);
}

void tst_supports::preview()
{
    supportSettings s = rodSettings(3);
    // The preview keeps hold of the settings passed to it: changes to s below take effect at the
    // next update(), so s has to outlive it.
    CSupportRodPreview rod(&s);
    QVERIFY(rod.getMesh());
    QCOMPARE(rod.getMesh()->getVertices().size(), 96);
    // Twelve triangles fill vertices 0 to 35, so 36 is the first one left at zero.
    QCOMPARE(rod.getMesh()->getVertices().at(36), glm::vec3(0)); // 12 of 32 triangles written
    rod.update();                                                // radius 1.5
    s.RodDiameter = 1;
    rod.update(); // radius 0.5
    // Maps the unit shape, z from -1 to 1, onto the span from 2 to 10: half the length is 4 and
    // the middle is at 6, so -1 becomes 6 - 4 = 2 and 1 becomes 10. In x and y the radius 0.5 is
    // the scale, giving 3 + 0.5 = 3.5 and 4 + 0.5 = 4.5.
    rod.setPoint(glm::vec4(3, 4, 10, 2));
    const QVector<glm::vec3>& v = rod.getMesh()->getTransformedVertices();
    COMPARE_VEC(v.at(2), glm::vec3(3.5f, 4, 2), 1e-5f);  // unit vertex (1, 0, -1)
    COMPARE_VEC(v.at(6), glm::vec3(3, 4.5f, 10), 1e-5f); // unit vertex (0, 1, 1)
    float m[9];
    // The diagonal holds the scales: the radius 0.5 twice, then half the length, (10 - 2) / 2 = 4.
    rod.getMatrix3(m);
    QCOMPARE(m[0], 0.5f);
    QCOMPARE(m[4], 0.5f);
    QCOMPARE(m[8], 4.0f);

    // A shape other than 0 rebuilds the mesh; the placement is kept.
    s.SectionalShape = 1;
    rod.update();
    QVERIFY(rod.getMesh());

    // Without settings no mesh is made, and both calls below have to cope with that instead of
    // reaching for it.
    CSupportRodPreview orphan(nullptr);
    QVERIFY(!orphan.getMesh());
    orphan.update();
    orphan.setPoint(glm::vec4(1, 1, 2, 0));
}

QTEST_GUILESS_MAIN(tst_supports)
#include "tst_supports.moc"
