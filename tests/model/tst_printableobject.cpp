/*
 * Checks how a printable object is built, turned, scaled, centred, copied, merged and taken apart,
 * using boxes whose results can be worked out by hand. A slot whose name ends in _data fills the
 * table for the slot named without it, which then runs once per row. Model space holds the mesh
 * coordinates, centred on the origin after loading and read by modelBox; plate space adds
 * rotation, scale and position and is read by plateBox. The calls that turn, scale or place an
 * object end in a flag; with false, the recalculation waits for a later call with true.
 */
#include "model/CPrintableObject.h"
#include "model/mesh.h"
#include "modelFixtures.h"

#include <QPointer>
#include <QtTest>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <memory>

// Makes the vector types known to Qt's meta-type system, without which addColumn and QFETCH could
// not store them in a test table. The macros have to stand outside any namespace.
Q_DECLARE_METATYPE(glm::vec3)
Q_DECLARE_METATYPE(glm::vec4)

namespace {

// Degrees about X, Y and Z as the object reports them. They come back rounded to whole numbers,
// which is why the tests can compare them exactly.
glm::vec3 rotation(const CPrintableObject& obj)
{
    glm::vec3 r;
    obj.getRotation(&r.x, &r.y, &r.z);
    return r;
}

// Component order is x, y, z, w, so the identity reads (0, 0, 0, 1). A glm::vec4 holds it so that
// tests can subtract and compare component by component.
glm::vec4 quaternion(const CPrintableObject& obj)
{
    float q[4];
    obj.getQuaternion(q);
    return glm::vec4(q[0], q[1], q[2], q[3]);
}

// Extents of the box on the plate, with rotation and scale included; getOriginalSize gives those
// of the model itself.
glm::vec3 size(const CPrintableObject& obj)
{
    glm::vec3 s;
    obj.getSize(&s.x, &s.y, &s.z);
    return s;
}

glm::vec3 scale(const CPrintableObject& obj)
{
    glm::vec3 s;
    obj.getScale(&s.x, &s.y, &s.z);
    return s;
}

// The scale remembered by the last setScale that ran with its update flag set. setScale without
// update and setScaleAxis leave it as it was, while a successful scaleToMax changes it too.
glm::vec3 prevScale(const CPrintableObject& obj)
{
    glm::vec3 s;
    obj.getPrevScale(&s.x, &s.y, &s.z);
    return s;
}

glm::vec2 position(const CPrintableObject& obj)
{
    glm::vec2 p;
    obj.getPosition(&p.x, &p.y);
    return p;
}

// The model-space box of every mesh.
void modelBox(const CPrintableObject& obj, glm::vec3* lo, glm::vec3* hi)
{
    *lo = *hi = glm::vec3(0.0f);
    // The first vertex seeds both corners. Starting from zero instead would stretch the box to the
    // origin for a model lying wholly to one side of it. Without vertices both corners stay zero.
    bool first = true;
    for (int i = 0; i < obj.getMeshCount(); ++i) {
        for (const glm::vec3& v : obj.getMesh(i)->getVertices()) {
            *lo = first ? v : glm::min(*lo, v);
            *hi = first ? v : glm::max(*hi, v);
            first = false;
        }
    }
}

} // namespace

// The tests build their objects afresh, so nothing passes from one to the next except the static
// counter s_iNextId. That is why IDs are compared with each other and not with fixed numbers.
class tst_printableobject : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void rotate_data();
    void rotate();
    void rotationRounding_data();
    void rotationRounding();
    void rotationMatrices();
    void updateCentresBox_data();
    void updateCentresBox();
    void scaleAxis();
    void scaleToMax_data();
    void scaleToMax();
    void selectionAndExtruders();
    void prepareAfterLoadOffset();
    void emptyMeshes_data();
    void emptyMeshes();
    void layFlatKeepsOrientation();
    void copyFromRange();
    void copyProperties();
    void merge_data();
    void merge();
    void insertMeshFrom_data();
    void insertMeshFrom();
    void removeMeshBookkeeping();
    void destructorAndMergedObjects_data();
    void destructorAndMergedObjects();
};

// Compares the two ways to construct an object. With a source name, even an empty one, it gets an
// ID and one mesh to fill; the default constructor makes a bare snapshot without a mesh and takes
// no ID. An empty source name becomes None in both name fields.
void tst_printableobject::construction()
{
    CPrintableObject a(QString{});
    CPrintableObject b(QStringLiteral("/m/cube.stl"));
    QCOMPARE(a.m_sName, QStringLiteral("None"));
    QCOMPARE(a.m_sSourceName, QStringLiteral("None"));
    QCOMPARE(b.m_sSourceName, QStringLiteral("/m/cube.stl"));
    QCOMPARE(b.m_iId, a.m_iId + 1);
    QCOMPARE(CPrintableObject::s_iNextId, b.m_iId + 1);
    QCOMPARE(a.getMeshCount(), 1);
    QVERIFY(a.getMesh(0));
    QCOMPARE(a.getLastMesh(), a.getMesh(0));
    QVERIFY(!a.getMesh(1) && !a.getMesh(-1));
    QCOMPARE(a.getExtruder(0), 0);
    QCOMPARE(a.getSelectedMesh(), -1);
    QCOMPARE(quaternion(a), glm::vec4(0, 0, 0, 1));
    QCOMPARE(scale(a), glm::vec3(1));

    // The counter must read the same before and after the default constructor runs; a snapshot
    // that took an ID would shift those of later objects.
    const int next = CPrintableObject::s_iNextId;
    CPrintableObject snapshot;
    QCOMPARE(CPrintableObject::s_iNextId, next);
    QCOMPARE(snapshot.getMeshCount(), 0);
    QVERIFY(!snapshot.getLastMesh());
    QCOMPARE(snapshot.m_sName, QStringLiteral("None"));
}

// A turn names the angle an axis should end at, not a step: X90 followed by x120 adds only the
// missing 30 degrees. The letter works in either case. The sign of Y is reversed, so Y30 is stored
// and reported as -30.
void tst_printableobject::rotate_data()
{
    QTest::addColumn<QString>("turns"); // axis letter and degrees, space separated
    QTest::addColumn<glm::vec4>("q");
    QTest::addColumn<glm::vec3>("degrees");
    QTest::addColumn<glm::vec3>("image"); // where the rotation takes (1, 0, 0)
    // Quaternion parts are the sine and cosine of half the angle: h30 and c30 are sin 15 and cos
    // 15 degrees for a turn by 30, and r is both of them for a turn by 90.
    const float h30 = 0.25881905f, c30 = 0.96592583f, r = 0.70710678f;
    QTest::newRow("X 90") << "X90" << glm::vec4(r, 0, 0, r) << glm::vec3(90, 0, 0) << glm::vec3(1, 0, 0);
    QTest::newRow("X 90 then 120 turns 30 more")
        << "X90 x120" << glm::vec4(0.8660254f, 0, 0, 0.5f) << glm::vec3(120, 0, 0) << glm::vec3(1, 0, 0);
    // Turning by -30 about Y takes (1, 0, 0) to (cos 30, 0, sin 30) = (0.866, 0, 0.5), so a
    // positive Y angle lifts the +X side.
    QTest::newRow("Y 30 turns by -30") << "Y30" << glm::vec4(0, -h30, 0, c30) << glm::vec3(0, -30, 0)
                                       << glm::vec3(0.8660254f, 0, 0.5f);
    QTest::newRow("Z 90") << "z90" << glm::vec4(0, 0, r, r) << glm::vec3(0, 0, 90) << glm::vec3(0, 1, 0);
    // The X turn comes after the Z turn, about the plate's X axis.
    QTest::newRow("Z 90 then X 90") << "Z90 X90" << glm::vec4(0.5f, -0.5f, 0.5f, 0.5f) << glm::vec3(90, 0, 90)
                                    << glm::vec3(0, 0, 1);
    QTest::newRow("other letters change nothing")
        << "Z90 Q45" << glm::vec4(0, 0, r, r) << glm::vec3(0, 0, 90) << glm::vec3(0, 1, 0);
}

// Applies the turns one by one and checks the quaternion, the reported degrees and the matrix. The
// image tells the order of turns apart: Z 90 then X 90 takes (1, 0, 0) to (0, 1, 0) and on to (0,
// 0, 1), while X first would end at (0, 1, 0).
void tst_printableobject::rotate()
{
    QFETCH(QString, turns);
    QFETCH(glm::vec4, q);
    QFETCH(glm::vec3, degrees);
    QFETCH(glm::vec3, image);
    CPrintableObject obj(QStringLiteral("t"));
    for (const QString& turn : turns.split(' '))
        obj.rotate(turn.mid(1).toFloat(), turn.at(0).toLatin1(), true);
    const glm::vec4 got = quaternion(obj);
    // The sign counts here: q and -q mean the same rotation, yet only the one in the table passes.
    QVERIFY2(glm::all(glm::lessThanEqual(glm::abs(got - q), glm::vec4(1e-5f))),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(got.x).arg(got.y).arg(got.z).arg(got.w)));
    QCOMPARE(rotation(obj), degrees);
    // The matrix is stored column by column, so its first three values are the place where (1, 0,
    // 0) ends up.
    float m[9];
    obj.getRotationMatrix3(m);
    COMPARE_VEC(glm::vec3(m[0], m[1], m[2]), image, 1e-5f);
}

// Rounding goes to the nearest whole degree, as -2.6 to -3 shows. An angle may not be read back
// bit for bit, so a value on the edge can fall to the lower side: 45.5 shows as 45.
void tst_printableobject::rotationRounding_data()
{
    QTest::addColumn<float>("degrees");
    QTest::addColumn<float>("shown");
    QTest::newRow("90") << 90.0f << 90.0f;
    QTest::newRow("-30") << -30.0f << -30.0f;
    QTest::newRow("89.49") << 89.49f << 89.0f;
    QTest::newRow("45.5 reads back just below the half") << 45.5f << 45.0f;
    QTest::newRow("-2.6 away from zero") << -2.6f << -3.0f;
    QTest::newRow("0.2") << 0.2f << 0.0f;
}

void tst_printableobject::rotationRounding()
{
    QFETCH(float, degrees);
    QFETCH(float, shown);
    CPrintableObject obj(QStringLiteral("t"));
    // setRotation takes the three angles and the quaternion as separate values and does not derive
    // one from the other: here the angles change beside an identity quaternion.
    obj.setRotation(degrees, degrees, degrees, 0, 0, 0, 1, true);
    QCOMPARE(rotation(obj), glm::vec3(shown));
}

void tst_printableobject::rotationMatrices()
{
    CPrintableObject obj(QStringLiteral("t"));
    // Neither this call nor the next one updates the object; getModelMatrix has to show the new
    // rotation and scale all the same.
    obj.rotate(90, 'Z', false);
    obj.setScale(2, 3, 4, false);
    // Stored column by column: entries 0 to 2, 4 to 6 and 8 to 10 are the images of the X, Y and Z
    // axes. Because the scale follows the rotation, its factors act along the plate's axes and not
    // along the model's own.
    float model[16];
    obj.getModelMatrix(model);
    // Scale x rotation: (1, 0, 0) -> (0, 1, 0) -> (0, 3, 0); (0, 1, 0) -> (-1, 0, 0) -> (-2, 0, 0).
    COMPARE_VEC(glm::vec3(model[0], model[1], model[2]), glm::vec3(0, 3, 0), 1e-5f);
    COMPARE_VEC(glm::vec3(model[4], model[5], model[6]), glm::vec3(-2, 0, 0), 1e-5f);
    COMPARE_VEC(glm::vec3(model[8], model[9], model[10]), glm::vec3(0, 0, 4), 1e-5f);
    QCOMPARE(model[15], 1.0f);

    // The quaternion is not normalised before the matrix is built.
    obj.setRotation(0, 0, 0, 1, 0, 0, 1, false);
    // For the quaternion (1, 0, 0, 1) the second column is (2(xy - zw), 1 - 2(xx + zz), 2(yz +
    // xw)) = (0, -1, 2). Dividing by its length first would have given a plain turn by 90 degrees
    // and (0, 0, 1).
    float m[9];
    obj.getRotationMatrix3(m);
    QCOMPARE(glm::vec3(m[3], m[4], m[5]), glm::vec3(0, -1, 2));
    // Has to clear both the quaternion and the angles, since they are stored apart.
    obj.resetRotation();
    QCOMPARE(quaternion(obj), glm::vec4(0, 0, 0, 1));
    QCOMPARE(rotation(obj), glm::vec3(0));
}

void tst_printableobject::updateCentresBox_data()
{
    QTest::addColumn<glm::vec3>("turns"); // degrees about X, Y, Z, applied in that order
    QTest::addColumn<glm::vec3>("factors");
    QTest::newRow("unrotated") << glm::vec3(0) << glm::vec3(1);
    QTest::newRow("Z 30") << glm::vec3(0, 0, 30) << glm::vec3(1);
    QTest::newRow("X 45 Y 20 Z 70, scaled") << glm::vec3(45, 20, 70) << glm::vec3(1.5f, 0.5f, 2);
    QTest::newRow("upside down") << glm::vec3(180, 0, 0) << glm::vec3(1);
}

// Checks what an update guarantees: the plate box is centred on the position in X and Y, rests on
// Z = 0 and has the extents getSize reports. With two different boxes in the model, turning the
// corners of its overall box would give too large a size in the tilted rows; only a box around the
// turned vertices passes.
void tst_printableobject::updateCentresBox()
{
    QFETCH(glm::vec3, turns);
    QFETCH(glm::vec3, factors);
    std::unique_ptr<CPrintableObject> obj(makeBoxObject(glm::vec3(3, -4, 1), glm::vec3(13, 16, 6)));
    obj->addEmptyMesh(); // an empty part takes no part in the box
    fillBox(obj->addEmptyMesh(), glm::vec3(13, -4, 1), glm::vec3(20, 0, 30));
    // The meshes were filled directly through their pointers, so the grown model is not centred
    // any more. This centres it again before it is turned.
    obj->prepareAfterChange();
    obj->rotate(turns.x, 'X', false);
    obj->rotate(turns.y, 'Y', false);
    obj->rotate(turns.z, 'Z', false);
    obj->setScale(factors.x, factors.y, factors.z, false);
    // Only this last call updates, and its one recalculation takes in the three turns and the
    // scale before it.
    obj->setPosition(-40, 25, true);

    glm::vec3 lo, hi;
    plateBox(obj.get(), &lo, &hi);
    // The factor (1, 1, 0) drops Z from the comparison, because in Z the box stands on the plate
    // instead of being centred.
    COMPARE_VEC((lo + hi) / 2.0f * glm::vec3(1, 1, 0), glm::vec3(-40, 25, 0), 1e-4f);
    QVERIFY(std::fabs(lo.z) < 1e-4f);
    COMPARE_VEC(hi - lo, size(*obj), 1e-4f);
    const glm::vec3 s = size(*obj);
    // Half the diagonal of the box, so a sphere of this radius around its centre holds the whole
    // object.
    QCOMPARE(obj->getRadius(), std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z) / 2.0f);
}

void tst_printableobject::scaleAxis()
{
    std::unique_ptr<CPrintableObject> obj(makeBoxObject(glm::vec3(0), glm::vec3(10)));
    obj->setScale(2, 2, 2, true);
    // The arguments are the factor, the axis letter, whether all three axes take the factor, and
    // whether to update.
    obj->setScaleAxis(3, 'y', false, true);
    QCOMPARE(scale(*obj), glm::vec3(2, 3, 2));
    QCOMPARE(prevScale(*obj), glm::vec3(2)); // only setScale with update stores it
    COMPARE_VEC(size(*obj), glm::vec3(20, 30, 20), 1e-4f);

    // An unknown letter changes no factor but still updates.
    obj->setPosition(50, 60, false);
    // The position set without update is taken in here. The centre lands on (50, 60), and at Z 10
    // because the object is 20 high and stands on the plate.
    obj->setScaleAxis(7, 'q', false, true);
    QCOMPARE(scale(*obj), glm::vec3(2, 3, 2));
    glm::vec3 lo, hi;
    plateBox(obj.get(), &lo, &hi);
    COMPARE_VEC((lo + hi) / 2.0f, glm::vec3(50, 60, 10), 1e-4f);

    // With the third argument true the factor goes to all three axes, though only x is named.
    obj->setScaleAxis(0.5f, 'x', true, false);
    QCOMPARE(scale(*obj), glm::vec3(0.5f));
    QCOMPARE(prevScale(*obj), glm::vec3(2));
}

// The object grows around its position, so half its extent is weighed against the room to the
// nearer edge. At the centre X allows 112.5 / 5 = 22.5, Y 101.5 / 5 = 20.3 and the height 220 / 10
// = 22; the smallest wins. At x = 50 only 62.5 mm remain to the right edge, and 62.5 / 5 = 12.5.
void tst_printableobject::scaleToMax_data()
{
    QTest::addColumn<glm::vec3>("lo");
    QTest::addColumn<glm::vec3>("hi");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("factor"); // 0: the scale stays as it was
    QTest::newRow("10 mm cube at the centre: Y limit") << glm::vec3(0) << glm::vec3(10) << 0.0f << 20.3f;
    QTest::newRow("off centre: X limit") << glm::vec3(0) << glm::vec3(10) << 50.0f << 12.5f;
    // An axis without extent sets no limit; dividing by it would give no usable factor.
    QTest::newRow("flat in Z: height ignored") << glm::vec3(0) << glm::vec3(10, 10, 0) << 0.0f << 20.3f;
    QTest::newRow("a single point") << glm::vec3(2) << glm::vec3(2) << 0.0f << 0.0f;
    // A lower corner above the upper one marks the row whose mesh the test leaves unfilled.
    QTest::newRow("no vertices") << glm::vec3(1) << glm::vec3(-1) << 0.0f << 0.0f;
    // The position lies 87.5 mm past the edge at 112.5, so no positive factor can fit.
    QTest::newRow("off the plate") << glm::vec3(0) << glm::vec3(10) << 200.0f << 0.0f;
}

void tst_printableobject::scaleToMax()
{
    QFETCH(glm::vec3, lo);
    QFETCH(glm::vec3, hi);
    QFETCH(float, x);
    QFETCH(float, factor);
    std::unique_ptr<CPrintableObject> obj(new CPrintableObject(QStringLiteral("t")));
    if (lo.x <= hi.x)
        fillBox(obj->getLastMesh(), lo, hi);
    obj->prepareAfterLoad();
    obj->setPosition(x, 0, false);
    // The remembered scale becomes 3 and the current one 2. With two different values, the test
    // sees whether a refused scaleToMax changed either of them.
    obj->setScale(3, 3, 3, true);
    obj->setScale(2, 2, 2, false);
    obj->scaleToMax(glm::vec3(225, 203, 220));
    if (factor > 0.0f) {
        COMPARE_VEC(scale(*obj), glm::vec3(factor), 1e-4f);
        COMPARE_VEC(prevScale(*obj), glm::vec3(factor), 1e-4f);
    } else {
        QCOMPARE(scale(*obj), glm::vec3(2));
        QCOMPARE(prevScale(*obj), glm::vec3(3));
    }
    // A division by a zero extent would show up here as infinite or undefined coordinates.
    for (const glm::vec3& v : obj->getMesh(0)->getTransformedVertices())
        QVERIFY(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
}

// Works on three meshes, 0 to 2. The selection -1 stands for no single mesh; it is one step of the
// cycle, and an index out of range, such as 3 or -2, falls back to it.
void tst_printableobject::selectionAndExtruders()
{
    CPrintableObject obj(QStringLiteral("t"));
    obj.addEmptyMesh();
    obj.addEmptyMesh();
    QList<int> seen;
    for (int i = 0; i < 5; ++i) {
        seen << obj.getSelectedMesh();
        obj.selectNextMesh();
    }
    QCOMPARE(seen, (QList<int>{-1, 0, 1, 2, -1}));
    obj.setSelectedMesh(3);
    QCOMPARE(obj.getSelectedMesh(), -1);
    obj.setSelectedMesh(-2);
    QCOMPARE(obj.getSelectedMesh(), -1);
    obj.setSelectedMesh(2);
    QCOMPARE(obj.getSelectedMesh(), 2);

    // Mesh -1 sets the extruder of all meshes at once, so it has to come before the setting for a
    // single mesh, which it would overwrite.
    obj.setExtruder(-1, 1);
    obj.setExtruder(2, 3);
    obj.setExtruder(3, 4); // out of range: nothing
    QCOMPARE(obj.getExtruder(0), 1);
    QCOMPARE(obj.getExtruder(1), 1);
    QCOMPARE(obj.getExtruder(2), 3);
    // A mesh that does not exist reads as extruder 0, the same as a new mesh, so the result cannot
    // tell whether the mesh is there.
    QCOMPARE(obj.getExtruder(5), 0);
    QCOMPARE(obj.getExtruder(-1), 0);
}

// Loading moves the vertices so that the model's centre becomes the origin, and keeps the offset.
// The file's centre (15, 35, 10) gives the plate position (15, 35), while the height is dropped
// onto the plate: Z 5 to 15 becomes 0 to 10.
void tst_printableobject::prepareAfterLoadOffset()
{
    std::unique_ptr<CPrintableObject> obj(makeBoxObject(glm::vec3(10, 30, 5), glm::vec3(20, 40, 15)));
    glm::vec3 lo, hi;
    modelBox(*obj, &lo, &hi);
    QCOMPARE(lo, glm::vec3(-5));
    QCOMPARE(hi, glm::vec3(5));
    QCOMPARE(position(*obj), glm::vec2(15, 35));
    float x, y, z;
    obj->getOriginalSize(&x, &y, &z);
    QCOMPARE(glm::vec3(x, y, z), glm::vec3(10));
    plateBox(obj.get(), &lo, &hi);
    QCOMPARE(lo, glm::vec3(10, 30, 0));
    QCOMPARE(hi, glm::vec3(20, 40, 10));
    // The normals were computed; the bottom face's normal, -(e1 x e2), points up.
    QVERIFY(obj->getMesh(0)->getNormals().at(0).z > 0.99f);

    // Adds the kept offset back to the vertices. Merging relies on this to line up parts from
    // different files.
    obj->restoreOriginalCoordinates();
    modelBox(*obj, &lo, &hi);
    QCOMPARE(lo, glm::vec3(10, 30, 5));
    QCOMPARE(hi, glm::vec3(20, 40, 15));

    // prepareAfterChange centres again and keeps the placement.
    obj->rotate(90, 'Z', false);
    obj->setPosition(-7, 8, true);
    obj->prepareAfterChange();
    modelBox(*obj, &lo, &hi);
    QCOMPARE(lo, glm::vec3(-5));
    // Unlike loading, this does not take the position from the file's centre, which would be (15,
    // 35).
    QCOMPARE(position(*obj), glm::vec2(-7, 8));
    QCOMPARE(rotation(*obj), glm::vec3(0, 0, 90));
}

void tst_printableobject::emptyMeshes_data()
{
    QTest::addColumn<bool>("filledSecond");
    QTest::newRow("all meshes empty") << false;
    QTest::newRow("first mesh empty") << true;
}

// An object without vertices has to pass through centring, placing and turning with no box to work
// from, and must end with zero sizes.
void tst_printableobject::emptyMeshes()
{
    QFETCH(bool, filledSecond);
    // As after an ASCII file with fewer than three vertex lines.
    CPrintableObject obj(QStringLiteral("t"));
    obj.getLastMesh()->allocate(0);
    if (filledSecond)
        fillBox(obj.addEmptyMesh(), glm::vec3(10, 20, 30), glm::vec3(14, 24, 34));
    obj.prepareAfterLoad();
    obj.setPosition(5, 5, true);
    obj.layFlat(false, nullptr, nullptr, nullptr); // first mesh empty: returns at once
    obj.rotate(30, 'Z', true);
    if (filledSecond) {
        // The box starts at the first vertex of the second mesh, not at zero.
        float x, y, z;
        // The filled box measures 4 each way; had the empty first mesh added the origin, the
        // result would be 14, 24 and 34.
        obj.getOriginalSize(&x, &y, &z);
        QCOMPARE(glm::vec3(x, y, z), glm::vec3(4));
        glm::vec3 lo, hi;
        modelBox(obj, &lo, &hi);
        QCOMPARE(lo, glm::vec3(-2));
    } else {
        QCOMPARE(size(obj), glm::vec3(0));
        QCOMPARE(obj.getRadius(), 0.0f);
    }
}

// layFlat hands back its angles through the pointers, here in the order Y, X, Z, and leaves the
// object's quaternion alone. Each pointer may be null.
void tst_printableobject::layFlatKeepsOrientation()
{
    std::unique_ptr<CPrintableObject> obj(makeBoxObject(glm::vec3(0), glm::vec3(10, 20, 30)));
    obj->rotate(30, 'Z', true);
    const glm::vec4 q = quaternion(*obj);
    // -99 marks a value that layFlat has not written.
    float ay = -99, ax = -99, az = -99;
    obj->layFlat(false, &ay, &ax, &az);
    QCOMPARE(rotation(*obj), glm::vec3(0, 0, 30));
    QCOMPARE(quaternion(*obj), q);
    QVERIFY(std::isfinite(ay) && std::isfinite(ax));
    QCOMPARE(az, 0.0f);

    // With true the reported angles go to zero while the quaternion stays, so from here on the two
    // no longer describe the same turn.
    obj->layFlat(true, nullptr, nullptr, nullptr);
    QCOMPARE(rotation(*obj), glm::vec3(0));
    QCOMPARE(quaternion(*obj), q);

    // A part smaller than 5 mm has no vertex far enough from the lowest one.
    std::unique_ptr<CPrintableObject> tiny(makeBoxObject(glm::vec3(0), glm::vec3(2)));
    tiny->rotate(40, 'X', true);
    // The longest distance within a 2 mm cube is its diagonal, 3.46 mm. layFlat then returns
    // without writing, so a caller has to give the variable a value beforehand.
    ay = -99;
    tiny->layFlat(false, &ay, nullptr, nullptr);
    QCOMPARE(ay, -99.0f);
    QCOMPARE(rotation(*tiny), glm::vec3(40, 0, 0));
}

// The range counts vertices of the first mesh, from the first index up to but not including the
// second: 3 to 9 gives 6 vertices, which are two whole triangles.
void tst_printableobject::copyFromRange()
{
    std::unique_ptr<CPrintableObject> source(makeBoxObject(glm::vec3(0), glm::vec3(10)));
    fillBox(source->addEmptyMesh(), glm::vec3(0), glm::vec3(5));
    source->setExtruder(0, 1);
    source->setExtruder(1, 2);
    source->rotate(20, 'X', false);
    source->setScale(2, 2, 2, true);
    source->setPosition(30, 40, true);
    CPrintableObject record;
    // Records are plain pointers, also after copying: source and copy both point at this one
    // object on the stack, which neither of them may delete.
    source->addMergedObject(&record);
    source->m_iSourceId = 77;

    CPrintableObject copy(QStringLiteral("copy"));
    copy.copyFrom(source.get(), 3, 9);
    QCOMPARE(copy.getMeshCount(), 2);
    QCOMPARE(copy.getMesh(0)->getVertexCount(), 6);
    QCOMPARE(copy.getMesh(0)->getVertices().at(0), source->getMesh(0)->getVertices().at(3));
    QCOMPARE(copy.getMesh(1)->getVertexCount(), 36); // the range applies to the first mesh only
    QCOMPARE(copy.getExtruder(0), 1);
    QCOMPARE(copy.getExtruder(1), 2);
    QCOMPARE(copy.getMergedObject(0), &record);
    QCOMPARE(copy.m_sName, source->m_sName);
    QCOMPARE(position(copy), glm::vec2(30, 40));
    QCOMPARE(quaternion(copy), quaternion(*source));
    QCOMPARE(scale(copy), glm::vec3(2));
    QCOMPARE(rotation(copy), glm::vec3(20, 0, 0));
    // Identity is not copied: the copy keeps its own ID, and its source ID stays 0 although the
    // original has 77.
    QVERIFY(copy.m_iId != source->m_iId);
    QCOMPARE(copy.m_iSourceId, 0);

    // Into an object without meshes every mesh is copied whole.
    CPrintableObject snapshot;
    snapshot.copyFrom(source.get(), 3, 9);
    QCOMPARE(snapshot.getMeshCount(), 2);
    QCOMPARE(snapshot.getMesh(0)->getVertexCount(), 36);
}

// copyProperties takes over placement and size but no meshes, and it drops the meshes, records and
// selection the target had. The size of 10 is therefore a number taken from the source, with no
// vertices behind it.
void tst_printableobject::copyProperties()
{
    std::unique_ptr<CPrintableObject> source(makeBoxObject(glm::vec3(0), glm::vec3(10)));
    source->setPosition(1, 2, true);
    std::unique_ptr<CPrintableObject> target(makeBoxObject(glm::vec3(0), glm::vec3(3)));
    CPrintableObject record;
    target->addMergedObject(&record);
    target->setSelectedMesh(0);
    target->copyProperties(source.get());
    QCOMPARE(target->getMeshCount(), 0);
    QCOMPARE(target->getMergedObjectCount(), 0);
    QCOMPARE(target->getSelectedMesh(), -1);
    QCOMPARE(position(*target), glm::vec2(1, 2));
    QCOMPARE(size(*target), glm::vec3(10));
}

void tst_printableobject::merge_data()
{
    QTest::addColumn<bool>("keepParts");
    QTest::newRow("keep parts") << true;
    QTest::newRow("without records") << false;
}

// merge moves the meshes with their extruders out of other. With keepParts, other itself becomes a
// record of the target, followed by the records it carried; otherwise neither is kept. In both
// cases other stays alive and belongs to this test.
void tst_printableobject::merge()
{
    QFETCH(bool, keepParts);
    std::unique_ptr<CPrintableObject> target(makeBoxObject(glm::vec3(0), glm::vec3(10)));
    std::unique_ptr<CPrintableObject> other(makeBoxObject(glm::vec3(20, 0, 0), glm::vec3(30, 4, 4)));
    other->setExtruder(0, 1);
    CPrintableObject older; // a record other carries from an earlier merge
    other->addMergedObject(&older);
    // By now both models are centred on their own origins and would overlap there. Going back to
    // file coordinates puts them side by side again, X 0 to 10 and X 20 to 30.
    target->restoreOriginalCoordinates();
    other->restoreOriginalCoordinates();
    target->merge(other.get(), keepParts);

    QCOMPARE(target->getMeshCount(), 2);
    QCOMPARE(target->getExtruder(1), 1);
    QCOMPARE(other->getMeshCount(), 0);
    QCOMPARE(other->getMergedObjectCount(), 0);
    glm::vec3 lo, hi;
    modelBox(*target, &lo, &hi);
    if (keepParts) {
        QCOMPARE(target->getMergedObjectCount(), 2);
        QCOMPARE(target->getMergedObject(0), other.get());
        QCOMPARE(target->getMergedObject(1), &older);
        // The parts line up as in their files, centred together.
        QCOMPARE(lo, glm::vec3(-15, -5, -5));
        // Together the parts span X 0 to 30, Y 0 to 10 and Z 0 to 10, and the centre (15, 5, 5)
        // has become the origin.
        QCOMPARE(hi, glm::vec3(15, 5, 5));
        QCOMPARE(size(*target), glm::vec3(30, 10, 10));
    } else {
        QCOMPARE(target->getMergedObjectCount(), 0);
        QCOMPARE(lo, glm::vec3(0)); // not centred again
        QCOMPARE(hi, glm::vec3(30, 10, 10));
    }
    // Starts as true so that the failing lookup has to clear it.
    bool ok = true;
    QVERIFY(!target->getMergedObject(2, &ok));
    QVERIFY(!ok);

    // Merging an object into itself changes nothing.
    target->merge(target.get(), true);
    QCOMPARE(target->getMeshCount(), 2);
}

// Record i belongs to mesh i + 1, because mesh 0 is the object's own and has no record. A mesh put
// at 1 therefore gets record 0. Position 5 is held to the end, giving mesh 2 and record 1; -3 is
// held to 0, where no record is made.
void tst_printableobject::insertMeshFrom_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("meshAt");
    QTest::addColumn<int>("recordAt"); // -1: no record
    QTest::newRow("front") << 0 << 0 << -1;
    QTest::newRow("middle") << 1 << 1 << 0;
    QTest::newRow("past the end") << 5 << 2 << 1;
    QTest::newRow("negative") << -3 << 0 << -1;
}

void tst_printableobject::insertMeshFrom()
{
    QFETCH(int, position);
    QFETCH(int, meshAt);
    QFETCH(int, recordAt);
    std::unique_ptr<CPrintableObject> obj(makeBoxObject(glm::vec3(0), glm::vec3(10)));
    fillBox(obj->addEmptyMesh(), glm::vec3(0), glm::vec3(3));
    CPrintableObject first;
    obj->addMergedObject(&first);
    std::unique_ptr<CPrintableObject> part(makeBoxObject(glm::vec3(0), glm::vec3(1, 2, 3)));
    part->setExtruder(0, 3);

    // The part has a single mesh, so index 1 fails. The failed call must not change the object, or
    // the counts below would be off.
    QVERIFY(!obj->insertMeshFrom(part.get(), 1, position));
    QVERIFY(obj->insertMeshFrom(part.get(), 0, position));
    QCOMPARE(obj->getMeshCount(), 3);
    QCOMPARE(part->getMeshCount(), 0);
    QCOMPARE(obj->getExtruder(meshAt), 3);
    QCOMPARE(obj->getMesh(meshAt)->getVertexCount(), 36);
    QCOMPARE(obj->getMergedObjectCount(), recordAt < 0 ? 1 : 2);
    if (recordAt >= 0)
        QCOMPARE(obj->getMergedObject(recordAt), part.get());
}

// Starts with four meshes, with r1 to r3 as the records of meshes 1 to 3. A removed mesh has to
// take its record and its extruder along, or the lists would slip against each other.
void tst_printableobject::removeMeshBookkeeping()
{
    std::unique_ptr<CPrintableObject> obj(makeBoxObject(glm::vec3(0), glm::vec3(10)));
    CPrintableObject r1, r2, r3;
    for (CPrintableObject* r : {&r1, &r2, &r3}) {
        fillBox(obj->addEmptyMesh(), glm::vec3(0), glm::vec3(2));
        obj->addMergedObject(r);
    }
    obj->setExtruder(2, 2);
    // Mesh 2 goes together with record 1, which is r2. Mesh 3 moves down to index 2 and brings its
    // extruder 0, so the 2 set above is gone.
    obj->removeMesh(2);
    QCOMPARE(obj->getMeshCount(), 3);
    QCOMPARE(obj->getMergedObjectCount(), 2);
    QCOMPARE(obj->getMergedObject(1), &r3);
    QCOMPARE(obj->getExtruder(2), 0);
    obj->removeMesh(7);
    QCOMPARE(obj->getMeshCount(), 3);

    // The last mesh, by now number 2, takes r3 with it.
    obj->removeLastMesh(false);
    QCOMPARE(obj->getMergedObjectCount(), 1);
    QCOMPARE(obj->getMergedObject(0), &r1);
    obj->removeMesh(0); // the object's own mesh: no record goes
    QCOMPARE(obj->getMergedObjectCount(), 1);
    obj->removeLastMesh(true);
    QCOMPARE(obj->getMeshCount(), 0);
    obj->removeLastMesh(true); // nothing left: no effect
    obj->update();
    QCOMPARE(obj->getMeshCount(), 0);

    std::unique_ptr<CPrintableObject> other(makeBoxObject(glm::vec3(0), glm::vec3(1)));
    QVERIFY(!obj->addMeshFrom(other.get(), 1));
    QVERIFY(obj->addMeshFrom(other.get(), 0));
    QCOMPARE(other->getMeshCount(), 1); // addMeshFrom copies
    obj->deleteAllMeshes();
    QCOMPARE(obj->getMeshCount(), 0);
}

void tst_printableobject::destructorAndMergedObjects_data()
{
    QTest::addColumn<bool>("deleteMerged");
    QTest::newRow("records stay") << false;
    QTest::newRow("records deleted") << true;
}

// m_bDeleteMergedObjects decides at destruction whether the merged parts go with the object. A
// QPointer turns null when its QObject is destroyed, so it can still be asked after the delete.
void tst_printableobject::destructorAndMergedObjects()
{
    QFETCH(bool, deleteMerged);
    auto* obj = makeBoxObject(glm::vec3(0), glm::vec3(10));
    auto* a = makeBoxObject(glm::vec3(0), glm::vec3(2));
    auto* b = makeBoxObject(glm::vec3(0), glm::vec3(3));
    obj->merge(a, true);
    obj->merge(b, true);
    QPointer<CPrintableObject> pa(a), pb(b);
    obj->m_bDeleteMergedObjects = deleteMerged;
    delete obj;
    QCOMPARE(pa.isNull(), deleteMerged);
    QCOMPARE(pb.isNull(), deleteMerged);
    // With the flag off the parts outlive the object, and whoever still holds them has to delete
    // them.
    if (!deleteMerged) {
        delete a;
        delete b;
    }
}

// Generates a main() that runs the slots under a QCoreApplication, so no display is needed. The
// moc output is included after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_printableobject)
#include "tst_printableobject.moc"
