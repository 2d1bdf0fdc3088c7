/*
 * Keeps a printable object's meshes, their extruders, its scale, rotation and position, the
 * records of merged objects and the support rods in step. Placement setters store values and
 * rebuild a matrix; update() then turns model vertices into plate vertices, measures their box,
 * moves the meshes to the position and lets the rods follow. Loading and edits of the mesh list go
 * through centreModel, which rewrites the model vertices around the origin before that path runs
 * again. Entry i of the extruder list belongs to mesh i, so the two lists must change together.
 * Rod positions are kept relative to the object, and the support stream is checked in full before
 * a rod is made from it.
 */
#include "model/CPrintableObject.h"

#include "app/RegularFile.h"
#include "app/SaveFileCommit.h"
#include "app/shownNumber.h"
#include "model/CSupportHelper.h"
#include "model/CSupportObject.h"
#include "model/mesh.h"
#include "model/modelLimits.h"
#include "profiles/CProfile.h"
#include "profiles/defaultProfileLoader.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

// The named constructor takes its id from here. shareFrom copies the source's id instead, so two
// objects can carry the same one.
int CPrintableObject::s_iNextId = 1;

namespace {

const float kDegToRad = 0.017453292f;

// Both matrices are column-major, so elements 0, 5, 10 and 15 are the diagonal and 12 to 14 would
// be a translation.
void setIdentity(float m[16])
{
    std::memset(m, 0, 16 * sizeof(float));
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

// Degrees rounded to a whole number, halves away from zero.
float roundedDegrees(float radians)
{
    const float a = radians * 57.295776f;
    // trunc cuts towards zero, so the half is added with the value's own sign: 44.6 becomes 45.1
    // and then 45, while -44.6 becomes -45.1 and then -45.
    return std::trunc(a < 0.0f ? a - 0.5f : a + 0.5f);
}

// Lets the getters accept null for the components a caller does not want.
void setIfNotNull(float* out, float value)
{
    if (out)
        *out = value;
}

void copyOut(const glm::vec3& v, float* x, float* y, float* z)
{
    setIfNotNull(x, v.x);
    setIfNotNull(y, v.y);
    setIfNotNull(z, v.z);
}

// Size, centre (x, y and bottom z) and half diagonal of the box lo..hi.
void measureBox(const glm::vec3& lo, const glm::vec3& hi, glm::vec3* size, glm::vec3* center, float* radius)
{
    *size = glm::abs(hi - lo);
    *center = glm::vec3((lo.x + hi.x) / 2.0f, (lo.y + hi.y) / 2.0f, lo.z);
    *radius = std::sqrt(size->x * size->x + size->y * size->y + size->z * size->z) / 2.0f;
}

} // namespace

// A named object starts with one empty mesh on extruder 0. copyFrom fills that mesh before it
// appends others.
CPrintableObject::CPrintableObject(const QString& name)
    : m_sName(name.isEmpty() ? QStringLiteral("None") : name), m_sSourceName(m_sName), m_iId(s_iNextId++)
{
    setIdentity(m_rotationMatrix);
    setIdentity(m_scaleMatrix);
    addEmptyMesh();
}

// Draws no id and adds no mesh. shareFrom builds its records this way and then gives them the ids
// of the source's records.
CPrintableObject::CPrintableObject() : m_sName(QStringLiteral("None")), m_sSourceName(m_sName)
{
    setIdentity(m_rotationMatrix);
    setIdentity(m_scaleMatrix);
}

CPrintableObject::~CPrintableObject()
{
    // The support generators read the meshes: stop them and wait for their jobs first.
    qDeleteAll(m_supportHelpers);
    m_supportHelpers.clear();
    while (!m_meshes.isEmpty()) {
        delete m_meshes.takeLast();
        if (!m_extruders.isEmpty())
            m_extruders.removeLast();
    }
    // copyFrom and merge store pointers to objects that were not made here, and deleting those
    // would leave dangling pointers in other lists. shareFrom makes its own records and sets this
    // flag.
    if (m_bDeleteMergedObjects) {
        while (!m_mergedObjects.isEmpty())
            delete m_mergedObjects.takeLast();
    }
    removeAllSupports();
}

// ---------------------------------------------------------------- parts

mesh* CPrintableObject::getMesh(int i) const
{
    // Callers use the null result as the range check, as addMeshFrom and insertMeshFrom do.
    return i >= 0 && i < m_meshes.count() ? m_meshes.at(i) : nullptr;
}

mesh* CPrintableObject::getLastMesh() const
{
    return m_meshes.isEmpty() ? nullptr : m_meshes.last();
}

// Grows both lists at once, which keeps the extruder at the same index as its mesh.
mesh* CPrintableObject::addEmptyMesh()
{
    mesh* m = new mesh();
    m_meshes.append(m);
    m_extruders.append(0);
    return m;
}

void CPrintableObject::setExtruder(int meshIndex, int extruder)
{
    // A negative index addresses every mesh; an index past the end is ignored.
    if (meshIndex < 0) {
        for (int& e : m_extruders)
            e = extruder;
    } else if (meshIndex < m_extruders.count()) {
        m_extruders[meshIndex] = extruder;
    }
}

int CPrintableObject::getExtruder(int meshIndex) const
{
    return m_extruders.value(meshIndex, 0);
}

// Falls back to extruder 0 when the stored one does not exist on the machine: extruder 2 with a
// count of 2 gives 0. The stored choice stays, so it applies again with a larger count.
int CPrintableObject::getPrintingExtruder(int meshIndex, int extruderCount) const
{
    const int extruder = getExtruder(meshIndex);
    return extruder >= 0 && extruder < extruderCount ? extruder : 0;
}

void CPrintableObject::setSelectedMesh(int i)
{
    // -1 stands for no selection, and any index outside the list ends up there too.
    m_iSelectedMesh = (i >= m_meshes.count() || i < -1) ? -1 : i;
}

// Steps through the meshes and then through no selection: with two meshes the order is -1, 0, 1,
// -1.
void CPrintableObject::selectNextMesh()
{
    const int next = m_iSelectedMesh + 1;
    m_iSelectedMesh = next < m_meshes.count() ? next : -1;
}

CPrintableObject* CPrintableObject::getMergedObject(int i, bool* ok) const
{
    const bool inRange = i >= 0 && i < m_mergedObjects.count();
    if (ok)
        *ok = inRange;
    return inRange ? m_mergedObjects.at(i) : nullptr;
}

// Finds a mesh whose first vertex can seed a box. Reading vertex 0 of an empty mesh would run past
// its data.
mesh* CPrintableObject::firstFilledMesh() const
{
    for (mesh* m : m_meshes) {
        if (m->processedCount() > 0)
            return m;
    }
    return nullptr;
}

// ---------------------------------------------------------------- placement

void CPrintableObject::getPosition(float* x, float* y) const
{
    setIfNotNull(x, m_position.x);
    setIfNotNull(y, m_position.y);
}

void CPrintableObject::setPosition(float x, float y, bool update)
{
    // z stays 0 because update() puts the bottom of the box at this height. Without update the
    // meshes and rods keep their old place until the next update().
    m_position = glm::vec3(x, y, 0.0f);
    if (update)
        this->update();
}

void CPrintableObject::getSize(float* x, float* y, float* z) const
{
    copyOut(m_size, x, y, z);
}

// Measured by centreModel on the model vertices, so later scaling and turning do not show in it.
void CPrintableObject::getOriginalSize(float* x, float* y, float* z) const
{
    copyOut(m_originalSize, x, y, z);
}

// This is the centre update() measures before it moves the meshes, not the place on the plate;
// that is m_position.
void CPrintableObject::getCenter(float* x, float* y, float* bottomZ) const
{
    copyOut(m_center, x, y, bottomZ);
}

void CPrintableObject::getScale(float* x, float* y, float* z) const
{
    copyOut(m_scale, x, y, z);
}

// The scale last stored by setScale with update on. Changing one axis through setScaleAxis leaves
// it alone.
void CPrintableObject::getPrevScale(float* x, float* y, float* z) const
{
    copyOut(m_prevScale, x, y, z);
}

void CPrintableObject::rebuildScaleMatrix()
{
    setIdentity(m_scaleMatrix);
    m_scaleMatrix[0] = m_scale.x;
    m_scaleMatrix[5] = m_scale.y;
    m_scaleMatrix[10] = m_scale.z;
}

void CPrintableObject::setScale(float x, float y, float z, bool update)
{
    m_scale = glm::vec3(x, y, z);
    rebuildScaleMatrix();
    // Without update the previous scale is kept, so it still tells the last scale applied this way
    // while m_scale already holds the new value.
    if (update) {
        m_prevScale = m_scale;
        this->update();
    }
}

void CPrintableObject::setScaleAxis(float value, char axis, bool uniform, bool update)
{
    if (uniform) {
        setScale(value, value, value, update);
        return;
    }
    // An unknown letter changes no factor, but the matrix is still rebuilt and the update still
    // runs.
    switch (axis) {
    case 'X':
    case 'x': m_scale.x = value; break;
    case 'Y':
    case 'y': m_scale.y = value; break;
    case 'Z':
    case 'z': m_scale.z = value; break;
    default: break;
    }
    rebuildScaleMatrix();
    if (update)
        this->update();
}

// Finds the largest uniform scale at which the object, growing around its present position, stays
// within a platform centred on the origin.
void CPrintableObject::scaleToMax(const glm::vec3& platform)
{
    // Both values are saved because setScale with update on overwrites the previous scale as well,
    // and the fallback at the end needs them.
    const glm::vec3 scale = m_scale;
    const glm::vec3 prevScale = m_prevScale;
    // At scale 1 the box gives the bare extents, so each ratio below is itself the factor at which
    // one limit is reached.
    setScale(1.0f, 1.0f, 1.0f, true);
    const float hx = (m_boxMax.x - m_boxMin.x) / 2.0f;
    const float hy = (m_boxMax.y - m_boxMin.y) / 2.0f;
    const float h = m_boxMax.z - m_boxMin.z;
    const float x = m_position.x;
    const float y = m_position.y;
    // Room from the position to each of the four edges, over the half extent, then height over
    // height. With a platform 200 wide, x = 50 and hx = 20, the right edge allows (100 - 50) / 20
    // = 2.5 and the left edge (100 + 50) / 20 = 7.5.
    const float ratios[] = {(platform.x / 2.0f - x) / hx, (platform.y / 2.0f - y) / hy, (platform.x / 2.0f + x) / hx,
                            (platform.y / 2.0f + y) / hy, platform.z / h};
    // The tightest limit decides, 2.5 in the example above.
    float f = ratios[0];
    for (float r : ratios) {
        if (r < f)
            f = r;
    }
    // A position beyond an edge gives a negative ratio. 0 / 0 in the first ratio stays in f as
    // NaN, since no comparison with it holds, and isfinite rejects it here.
    if (std::isfinite(f) && f > 0.0f) {
        setScale(f, f, f, true);
        return;
    }
    // A flat or misplaced object has no sensible factor: keep the scale it had.
    m_scale = scale;
    m_prevScale = prevScale;
    rebuildScaleMatrix();
    update();
}

// Reports the stored angles in whole degrees. The meshes are turned by the quaternion, which keeps
// its full precision.
void CPrintableObject::getRotation(float* x, float* y, float* z) const
{
    setIfNotNull(x, roundedDegrees(m_angles.x));
    setIfNotNull(y, roundedDegrees(m_angles.y));
    setIfNotNull(z, roundedDegrees(m_angles.z));
}

float* CPrintableObject::getQuaternion(float out[4]) const
{
    if (!out)
        return nullptr;
    out[0] = m_quaternion.x;
    out[1] = m_quaternion.y;
    out[2] = m_quaternion.z;
    out[3] = m_quaternion.w;
    return out;
}

// Takes the new absolute angle for one axis and turns the object by the difference from the stored
// one. Turns are composed in the order they arrive, so the three angles are a tally per axis:
// setting X, then Y, then X back to 0 does not in general restore the orientation.
void CPrintableObject::rotate(float degrees, char axis, bool update)
{
    glm::vec3 turnAxis(0.0f);
    float h = 0.0f;
    switch (axis) {
    case 'X':
    case 'x': {
        const float previous = m_angles.x / kDegToRad;
        m_angles.x = degrees * kDegToRad;
        turnAxis.x = 1.0f;
        // Half the turn, as a quaternion needs it: going from 30 to 45 degrees turns by 15, so h
        // is 7.5 degrees in radians.
        h = (degrees - previous) * kDegToRad / 2.0f;
        break;
    }
    case 'Y':
    case 'y': {
        // The Y angle is kept negated.
        const float previous = m_angles.y / kDegToRad;
        // Passing 30 stores -30, and the turn from 0 is then -30 degrees around the positive Y
        // axis. The previous value read above already carries this sign, so the difference stays
        // consistent.
        m_angles.y = -degrees * kDegToRad;
        turnAxis.y = 1.0f;
        h = (-degrees - previous) * kDegToRad / 2.0f;
        break;
    }
    case 'Z':
    case 'z': {
        const float previous = m_angles.z / kDegToRad;
        m_angles.z = degrees * kDegToRad;
        turnAxis.z = 1.0f;
        h = (degrees - previous) * kDegToRad / 2.0f;
        break;
    }
    // Returns before the quaternion is touched, so an unknown axis also skips the update.
    default: return;
    }
    // d (x) q with d on the left: the turn comes after the present orientation.
    const glm::vec3 dv = turnAxis * std::sin(h);
    const float dw = std::cos(h);
    const glm::vec3 qv(m_quaternion.x, m_quaternion.y, m_quaternion.z);
    const float qw = m_quaternion.w;
    // The vector part of the quaternion product; the next line adds the scalar part. Both factors
    // have length 1, hence so does the product up to rounding, and the matrix formula depends on
    // that length.
    const glm::vec3 v = dw * qv + qw * dv + glm::cross(dv, qv);
    m_quaternion = glm::vec4(v, dw * qw - glm::dot(dv, qv));
    updateRotationMatrix(update);
}

// Stores both descriptions as given, without checking that they agree. The quaternion alone shapes
// the matrix, and the Y angle must come with the sign it is stored with, because it is not negated
// here as it is in rotate.
void CPrintableObject::setRotation(float ax, float ay, float az, float qx, float qy, float qz, float qw, bool update)
{
    m_quaternion = glm::vec4(qx, qy, qz, qw);
    m_angles = glm::vec3(ax, ay, az) * kDegToRad;
    updateRotationMatrix(update);
}

void CPrintableObject::resetRotation()
{
    m_quaternion = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    m_angles = glm::vec3(0.0f);
    updateRotationMatrix(true);
}

// Rebuilds the matrix from the quaternion column by column. A quarter turn around Z has z = w =
// 0.7071, which gives m[0] = 0, m[1] = 1 and m[4] = -1, so the X axis lands on Y.
void CPrintableObject::updateRotationMatrix(bool update)
{
    const float x = m_quaternion.x, y = m_quaternion.y, z = m_quaternion.z, w = m_quaternion.w;
    float* m = m_rotationMatrix;
    setIdentity(m);
    m[0] = 1.0f - 2.0f * y * y - 2.0f * z * z;
    m[1] = 2.0f * x * y + 2.0f * z * w;
    m[2] = 2.0f * x * z - 2.0f * y * w;
    m[4] = 2.0f * x * y - 2.0f * z * w;
    m[5] = 1.0f - 2.0f * x * x - 2.0f * z * z;
    m[6] = 2.0f * y * z + 2.0f * x * w;
    m[8] = 2.0f * x * z + 2.0f * y * w;
    m[9] = 2.0f * y * z - 2.0f * x * w;
    m[10] = 1.0f - 2.0f * x * x - 2.0f * y * y;
    if (update)
        this->update();
}

// Drops the fourth row and column; the result is column-major like its source.
void CPrintableObject::getRotationMatrix3(float out[9]) const
{
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r)
            out[3 * c + r] = m_rotationMatrix[4 * c + r];
    }
}

void CPrintableObject::getModelMatrix(float out[16]) const
{
    // The rotation acts first and the scale second, so the scale factors stretch along the plate's
    // axes and not the model's. The position is not part of this matrix.
    const glm::mat4 m = glm::make_mat4(m_scaleMatrix) * glm::make_mat4(m_rotationMatrix);
    std::memcpy(out, glm::value_ptr(m), 16 * sizeof(float));
}

// Brings all derived data up to date: plate vertices, box, size, centre, radius and rod places. It
// starts again from the matrices each time, so a setter may skip it and a later call catches up.
void CPrintableObject::update()
{
    if (m_meshes.isEmpty())
        return;
    for (mesh* m : m_meshes)
        m->transform(m_rotationMatrix, m_scaleMatrix);

    glm::vec3 lo(0.0f);
    glm::vec3 hi(0.0f);
    if (const mesh* first = firstFilledMesh()) {
        // Seeding from a real vertex matters, because a box started at zero would take in the
        // origin even when the object lies away from it. With no filled mesh the box stays at
        // zero.
        lo = hi = first->getTransformedVertices().at(0);
        for (const mesh* m : m_meshes)
            m->extendBox(&lo, &hi);
    }
    // The box is stored before the move below, so it describes the object around its own
    // coordinates, the same ones in which rod positions are kept.
    m_boxMin = lo;
    m_boxMax = hi;
    measureBox(lo, hi, &m_size, &m_center, &m_fRadius);

    // The centre carries the bottom z and the position has z = 0, so the object ends up standing
    // on the plate. A box from x = 10 to 30 with position 100 has centre 20 and moves by 80, to 90
    // to 110.
    const glm::vec3 offset = m_position - m_center;
    for (mesh* m : m_meshes)
        m->translate(offset, false);

    // Has to follow the new centre: turning or scaling changes m_center, and the rods' base is
    // derived from it.
    const glm::vec2 base = supportBase();
    for (CSupportObject* rod : qAsConst(m_supports))
        rod->setObjectPosition(base.x, base.y, true);
}

void CPrintableObject::layFlat(bool apply, float* angleY, float* angleX, float* angleZ)
{
    const mesh* m = getMesh(0);
    const int n = m ? m->processedCount() : 0;
    if (n == 0)
        return;
    const glm::vec3* model = m->getVertices().constData();

    // The lowest model vertex is the pivot from which the slopes are measured.
    glm::vec3 p = model[0];
    for (int i = 1; i < n; ++i) {
        if (model[i].z < p.z)
            p = model[i];
    }
    const glm::vec3 remembered = m_angles;

    float s = 1.0f;
    bool found = false;
    for (int i = 0; i < n; ++i) {
        const glm::vec3 d = model[i] - p;
        // Skips vertices nearer than 5 to the pivot, and with them the pivot itself, whose
        // distance is 0.
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 5.0f)
            continue;
        // The sine of the slope seen along Y: d.x = 4 and d.z = 3 give 3 / 5 = 0.6, about 36.9
        // degrees. The least steep vertex wins. One lying straight along Y gives 0 / 0, and the
        // comparison with that NaN is false.
        const float candidate = d.z / std::sqrt(d.x * d.x + d.z * d.z);
        if (std::fabs(candidate) < std::fabs(s)) {
            s = candidate;
            found = true;
        }
    }
    // Happens when no vertex is far enough away or less than vertical; the angles and the outputs
    // are still untouched here.
    if (!found) {
        qDebug() << "return 1";
        return;
    }
    const float a1 = std::asin(s);
    m_angles = glm::vec3(0.0f, a1 * 180.0f / 3.14159f, 0.0f);
    updateRotationMatrix(true);

    const glm::vec3* plate = m->getTransformedVertices().constData();
    float t = 1.0f;
    float dy = 0.0f;
    found = false;
    for (int i = 0; i < n; ++i) {
        const glm::vec3 d = plate[i] - p;
        const float dist = std::sqrt(d.y * d.y + d.z * d.z);
        if (dist < 5.0f)
            continue;
        // The same measure seen along X, with d.y in the place of d.x.
        const float candidate = d.z / dist;
        if (std::fabs(candidate) < std::fabs(t)) {
            t = candidate;
            dy = d.y;
            found = true;
        }
    }
    if (!found) {
        qDebug() << "return2";
        return;
    }
    float a2 = std::asin(t);
    // The sine comes from the height alone and does not tell on which side in Y the vertex lies,
    // so a vertex on the negative side flips the sign.
    if (dy < 0.0f)
        a2 = -a2;
    qDebug() << -a1 * 180.0f / 3.14f << a2 * 180.0f / 3.14f;

    m_angles = glm::vec3(0.0f, -a2 * 180.0f / 3.14159f, 0.0f);
    if (apply) {
        m_angles.y = 0.0f;
        return;
    }
    m_angles = remembered;
    updateRotationMatrix(true);
    setIfNotNull(angleY, -a1 * 180.0f / 3.14159f);
    setIfNotNull(angleX, a2 * 180.0f / 3.14159f);
    setIfNotNull(angleZ, 0.0f);
}

// ---------------------------------------------------------------- life-cycle

void CPrintableObject::prepareAfterLoad()
{
    for (mesh* m : m_meshes)
        m->computeNormals();
    centreModel();
}

// Rewrites the model vertices so that their box is centred on the origin in x, y and z. It takes
// them from the transformed vertices, so the matrices should be identity on entry; otherwise their
// effect would become part of the model and be applied again later.
void CPrintableObject::centreModel()
{
    glm::vec3 lo(0.0f);
    glm::vec3 hi(0.0f);
    bool any = false;
    for (const mesh* m : m_meshes) {
        for (const glm::vec3& v : m->getVertices()) {
            if (!any) {
                lo = hi = v;
                any = true;
            }
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
    }
    m_originalSize = glm::abs(hi - lo);
    // Puts the object where its own coordinates placed it, so the update() below shifts it in z
    // only.
    m_position = glm::vec3((lo.x + hi.x) / 2.0f, (lo.y + hi.y) / 2.0f, 0.0f);
    update();

    const mesh* first = firstFilledMesh();
    if (!first)
        return;
    // From plate coordinates to centred ones. A model from x = 10 to 30 and z = 5 to 15 is set on
    // the plate at z = 0 to 10; the shift of 20 and 5 then gives x = -10 to 10 and z = -5 to 5.
    const glm::vec3 shift(m_center.x, m_center.y, (m_boxMax.z - m_boxMin.z) / 2.0f);
    // The way back to the loaded coordinates, 20 in x and 10 in z for that example. One vertex is
    // enough because all of them move alike, and it must be read before the loop overwrites the
    // model.
    m_originOffset = first->getVertices().at(0) - (first->getTransformedVertices().at(0) - shift);
    // The vertices a split keeps behind the count move with the others.
    const glm::vec3 placed = m_position - m_center;
    for (mesh* m : m_meshes) {
        const int n = m->processedCount();
        const glm::vec3* plate = m->getTransformedVertices().constData();
        QVector<glm::vec3>& vertices = m->getVertices();
        glm::vec3* model = vertices.data();
        for (int i = 0; i < n; ++i)
            model[i] = plate[i] - shift;
        // The transformed vertices are read up to the count only, so here both moves are applied
        // by hand: the offset update() used, then the shift.
        for (int i = n; i < vertices.size(); ++i)
            model[i] = (model[i] + placed) - shift;
    }
    // The box now describes the centred model, exactly as the next update
    // finds it, so that rods made before that update keep their place.
    m_boxMin = (m_boxMin + placed) - shift;
    m_boxMax = (m_boxMax + placed) - shift;
    measureBox(m_boxMin, m_boxMax, &m_size, &m_center, &m_fRadius);
}

// Re-centres the model after its meshes changed while keeping rotation, scale and position. Edits
// of the mesh list end here.
void CPrintableObject::prepareAfterChange()
{
    float rotation[16];
    float scale[16];
    std::memcpy(rotation, m_rotationMatrix, sizeof rotation);
    std::memcpy(scale, m_scaleMatrix, sizeof scale);
    const glm::vec3 position = m_position;
    // centreModel writes transformed vertices back as model vertices. With the real matrices still
    // in place, rotation and scale would be built into the model and applied a second time by the
    // last update().
    setIdentity(m_rotationMatrix);
    setIdentity(m_scaleMatrix);
    m_position = glm::vec3(0.0f);
    centreModel();
    std::memcpy(m_rotationMatrix, rotation, sizeof rotation);
    std::memcpy(m_scaleMatrix, scale, sizeof scale);
    // centreModel replaced the position with the model's own centre, so the saved one must go back
    // before update() places the meshes.
    m_position = position;
    update();
}

void CPrintableObject::restoreOriginalCoordinates()
{
    // Adds the offset recorded by centreModel to the model coordinates. No update follows, so the
    // box and the rods are left as they were.
    for (mesh* m : m_meshes)
        m->moveModel(m_originOffset);
}

// Copies placement, measured box and names, but no ids, meshes, extruders or rods. The selection
// is cleared because its index referred to this object's own mesh list.
void CPrintableObject::copyPlacement(const CPrintableObject* other)
{
    m_boxMin = other->m_boxMin;
    m_boxMax = other->m_boxMax;
    m_size = other->m_size;
    m_originalSize = other->m_originalSize;
    m_center = other->m_center;
    m_originOffset = other->m_originOffset;
    m_fRadius = other->m_fRadius;
    std::memcpy(m_rotationMatrix, other->m_rotationMatrix, sizeof m_rotationMatrix);
    std::memcpy(m_scaleMatrix, other->m_scaleMatrix, sizeof m_scaleMatrix);
    m_angles = other->m_angles;
    m_position = other->m_position;
    m_scale = other->m_scale;
    m_prevScale = other->m_prevScale;
    m_quaternion = other->m_quaternion;
    m_sName = other->m_sName;
    m_sSourceName = other->m_sSourceName;
    m_iSelectedMesh = -1;
}

// Makes a record of the other object: its placement and measured size remain, while the meshes
// held here are deleted.
void CPrintableObject::copyProperties(const CPrintableObject* other)
{
    copyPlacement(other);
    deleteAllMeshes();
}

void CPrintableObject::appendMeshCopy(const CPrintableObject* other, int meshIndex)
{
    mesh* m = addEmptyMesh();
    m->copyFrom(other->m_meshes.at(meshIndex), -1, -1);
    m_extruders.last() = other->getExtruder(meshIndex);
}

// Reuses the first mesh when both sides have one and appends copies for the rest. The range first
// to last applies to that reused mesh alone. Merged records are copied as pointers, so both
// objects then refer to the same ones, and the id stays this object's own.
void CPrintableObject::copyFrom(const CPrintableObject* other, int first, int last)
{
    copyPlacement(other);
    m_mergedObjects.append(other->m_mergedObjects);
    int next = 0;
    if (!m_meshes.isEmpty() && !other->m_meshes.isEmpty()) {
        m_meshes.first()->copyFrom(other->m_meshes.first(), first, last);
        m_extruders.first() = other->getExtruder(0);
        next = 1;
    }
    for (int i = next; i < other->m_meshes.count(); ++i)
        appendMeshCopy(other, i);
}

// Makes this object a counterpart of the other, with the same ids, meshes filled through
// mesh::shareFrom and its own copies of records and rods. It expects an object without meshes:
// meshes are appended but the extruder list is replaced, so the two would otherwise fall out of
// step.
void CPrintableObject::shareFrom(const CPrintableObject* other)
{
    copyPlacement(other);
    m_iId = other->m_iId;
    m_iSourceId = other->m_iSourceId;
    for (const mesh* source : other->m_meshes) {
        mesh* m = new mesh();
        m->shareFrom(source);
        m_meshes.append(m);
    }
    m_extruders = other->m_extruders;
    for (const CPrintableObject* record : other->m_mergedObjects) {
        auto* own = new CPrintableObject();
        own->copyProperties(record);
        own->m_iId = record->m_iId;
        own->m_iSourceId = record->m_iSourceId;
        m_mergedObjects.append(own);
    }
    // The records were created just above and belong to this object, so the destructor has to
    // delete them.
    m_bDeleteMergedObjects = true;
    copySupports(other);
}

// Replaces each record by a copy without meshes. Unlike in shareFrom, every copy gets a new id and
// keeps only the source id. The former records are let go of, not deleted.
void CPrintableObject::ownMergedObjects()
{
    for (CPrintableObject*& record : m_mergedObjects) {
        auto* own = new CPrintableObject(record->m_sName);
        own->copyProperties(record);
        own->m_iSourceId = record->m_iSourceId;
        record = own;
    }
}

void CPrintableObject::merge(CPrintableObject* other, bool keepParts)
{
    if (!other || other == this)
        return;
    // The parts move over whole; other is left without meshes either way.
    while (!other->m_meshes.isEmpty()) {
        // The extruder is read before the first entry is removed below. Taking parts from the
        // front keeps their order.
        m_extruders.append(other->getExtruder(0));
        m_meshes.append(other->m_meshes.takeFirst());
        if (!other->m_extruders.isEmpty())
            other->m_extruders.removeFirst();
    }
    if (keepParts) {
        m_mergedObjects.append(other);
        // The record of mesh i sits at i - 1, as mesh 0 has none. Merging an object with meshes B
        // and C, and one record for C, into a single mesh A gives meshes A, B, C and records for B
        // and C in that order.
        m_mergedObjects.append(other->m_mergedObjects);
        prepareAfterChange();
    }
    // Also clears the other's list of records, so it must come after that list was appended above.
    other->deleteAllMeshes();
}

bool CPrintableObject::addMeshFrom(CPrintableObject* other, int meshIndex)
{
    if (!other || !other->getMesh(meshIndex))
        return false;
    // Copies the mesh and leaves the other object whole. No record is added; insertMeshFrom does
    // that itself.
    appendMeshCopy(other, meshIndex);
    prepareAfterChange();
    return true;
}

// Copies one mesh out of the other object, deletes all of the other's meshes and, for any place
// but the first, keeps the emptied object as the record of the new mesh.
bool CPrintableObject::insertMeshFrom(CPrintableObject* other, int meshIndex, int position)
{
    if (!other || other == this || !other->getMesh(meshIndex))
        return false;
    if (position >= m_meshes.count()) {
        addMeshFrom(other, meshIndex);
        other->deleteAllMeshes();
        m_mergedObjects.append(other);
        return true;
    }
    position = std::max(position, 0);
    mesh* m = new mesh();
    m->copyFrom(other->m_meshes.at(meshIndex), -1, -1);
    // Must be read now, since deleteAllMeshes clears the extruder list as well.
    const int extruder = other->getExtruder(meshIndex);
    other->deleteAllMeshes();
    m_meshes.insert(position, m);
    m_extruders.insert(position, extruder);
    if (position > 0)
        m_mergedObjects.insert(std::min(position - 1, m_mergedObjects.count()), other);
    prepareAfterChange();
    return true;
}

void CPrintableObject::removeMesh(int i)
{
    if (i < 0 || i >= m_meshes.count())
        return;
    delete m_meshes.takeAt(i);
    m_extruders.removeAt(i);
    // Takes out the record that belongs to this mesh, so the records behind it keep matching their
    // meshes. The record itself is not deleted.
    if (i > 0 && i - 1 < m_mergedObjects.count())
        m_mergedObjects.removeAt(i - 1);
    prepareAfterChange();
}

void CPrintableObject::removeLastMesh(bool recompute)
{
    if (m_meshes.isEmpty())
        return;
    // Taken before the mesh goes, because the record to remove is found from the old index.
    const int last = m_meshes.count() - 1;
    delete m_meshes.takeLast();
    m_extruders.removeLast();
    if (last > 0 && last - 1 < m_mergedObjects.count())
        m_mergedObjects.removeAt(last - 1);
    // Without recompute the box and the centring still include the removed mesh until
    // prepareAfterChange runs.
    if (recompute)
        prepareAfterChange();
}

// The merged records are dropped from the list but not deleted; the box and placement stay, which
// copyProperties relies on.
void CPrintableObject::deleteAllMeshes()
{
    while (!m_meshes.isEmpty())
        delete m_meshes.takeLast();
    m_extruders.clear();
    m_mergedObjects.clear();
}

// ---------------------------------------------------------------- support rods

namespace {

// The ".sup" stream: little-endian, every float and double as 4 bytes.
void setUpSupportStream(QDataStream& stream)
{
    // Fixes the format, so that a different default in the Qt library in use cannot change how the
    // file is read.
    stream.setVersion(QDataStream::Qt_5_15);
    stream.setByteOrder(QDataStream::LittleEndian);
    // By default QDataStream writes even a float as 8 bytes, and the record size below would then
    // not hold.
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

// Two floats for the position and a 32-bit count: 3 x 4 bytes.
const qint64 kSupportHeaderSize = 12;
// Eleven fields of 4 bytes: position x and y, top, bottom, the shape and six sizes. A field added
// to the stream has to be counted here too.
const qint64 kSupportRecordSize = 44;
// Far more rods than any plate holds; each becomes a mesh of about 77 times
// its record's size.
const qint32 kMaxSupportRods = 100000;

// The profile readers take a sectional shape up to the last option index.
const qint32 kMaxSectionalShape = 255;

// A field of a ".sup" rod record outside what a rod can be.
struct RodFault
{
    // Null means that no fault was found; loadSupports tests this and not the value.
    const char* field = nullptr;
    double value = 0;
};

// What a rod of this program can be: as thick as the rod settings' limits
// allow, and no longer than the machine is high.
struct RodLimits
{
    explicit RodLimits(float height) : machineHeight(height)
    {
        supportSettings preset;
        // The call fills three sets of settings, of which the preset is not used here.
        defaultProfileLoader().getSupportSettingsLimits(&min, &max, &preset);
    }
    supportSettings min;
    supportSettings max;
    double machineHeight;
};

// Positions finite and within any printable size; the top above the plate,
// since a rod wholly below it prints nothing; the rod no longer than
// the machine is high, its base and head too and more than nothing; the
// shape an option index; the diameters within their limits; the spacing
// more than nothing and within any printable size.
RodFault checkRod(const glm::vec2& position, float top, float bottom, const supportSettings& s, const RodLimits& limits)
{
    const double most = kMaxModelExtent, height = limits.machineHeight;
    const supportSettings &min = limits.min, &max = limits.max;
    // One row per check, in the order they are tried; the first row that fails is the one
    // reported.
    const struct
    {
        const char* field;
        double value, min, max;
        // False makes the lower bound exclusive: a top at exactly 0 is refused, while a length of
        // exactly 0 is accepted.
        bool minAllowed;
    } fields[] = {{"x", position.x, -most, most, true},
                  {"y", position.y, -most, most, true},
                  {"top z", top, 0, most, false},
                  {"bottom z", bottom, -most, most, true},
                  {"length", double(top) - double(bottom), 0, height, true},
                  {"SectionalShape", double(s.SectionalShape), 0, kMaxSectionalShape, true},
                  {"BaseDiameter", s.BaseDiameter, min.BaseDiameter, max.BaseDiameter, true},
                  {"BaseHeight", s.BaseHeight, 0, height, false},
                  {"HeadDiameter", s.HeadDiameter, min.HeadDiameter, max.HeadDiameter, true},
                  {"HeadHeight", s.HeadHeight, 0, height, false},
                  {"RodDiameter", s.RodDiameter, min.RodDiameter, max.RodDiameter, true},
                  {"DistanceBetweenRod", s.DistanceBetweenRod, 0, most, false}};
    for (const auto& f : fields) {
        const bool aboveMin = f.minAllowed ? f.value >= f.min : f.value > f.min;
        // Written as a negated condition so that NaN is refused, since both comparisons are false
        // for it.
        if (!(aboveMin && f.value <= f.max))
            return {f.field, f.value};
    }
    return {};
}

// A rod's axis stands under its object: one farther outside the footprint
// than the footprint's larger side, or than this for a small object, was
// made for another model.
const float kMinRodReach = 10.0f;

} // namespace

// Returns the reason for the first rod too far from the object, or an empty string when there is
// none. Rod positions and the stored box share the object's own coordinates, so they compare
// directly.
QString CPrintableObject::distantRodReason() const
{
    // One reach serves both axes. A footprint of 80 x 30 gives 80, so with x from -40 to 40 a rod
    // may stand from -120 to 120; a footprint of 4 x 6 gets 10.
    const float reach = std::max({kMinRodReach, m_boxMax.x - m_boxMin.x, m_boxMax.y - m_boxMin.y});
    for (int r = 0; r < m_supports.count(); ++r) {
        float position[2];
        m_supports.at(r)->getPosition(position);
        for (int axis = 0; axis < 2; ++axis) {
            const float lo = m_boxMin[axis], hi = m_boxMax[axis];
            if (position[axis] < lo - reach || position[axis] > hi + reach)
                return tr("the value %1 of %2 of rod %3 lies more than %4 mm outside the object (%5 to %6 mm)")
                    .arg(double(position[axis]))
                    .arg(QLatin1String(axis == 0 ? "x" : "y"))
                    .arg(r + 1)
                    .arg(double(reach))
                    .arg(double(lo))
                    .arg(double(hi));
        }
    }
    return QString();
}

glm::vec2 CPrintableObject::supportBase() const
{
    // The x and y part of the offset by which update() moves the meshes. With position 100 and
    // centre 20 it is 80, and a rod kept at 15 stands at 95 on the plate.
    return glm::vec2(m_position.x - m_center.x, m_position.y - m_center.y);
}

CSupportObject* CPrintableObject::getSupport(int index) const
{
    return m_supports.value(index, nullptr);
}

int CPrintableObject::indexOfSupport(const CSupportObject* rod) const
{
    // The cast is needed for the list search alone; the rod is not changed. Null and unknown rods
    // both give -1.
    return rod ? m_supports.indexOf(const_cast<CSupportObject*>(rod)) : -1;
}

quint64 CPrintableObject::nextSupportRevision()
{
    // Shared by all objects: an object made at a gone one's address never
    // shows that one's revision.
    static std::atomic<quint64> last{0};
    // Revisions start at 1 and are not handed out twice, even when several threads ask at once.
    return ++last;
}

// Takes a hit in plate coordinates, with the rod's top in z and its bottom in w. Null means that
// no rod was added.
CSupportObject* CPrintableObject::addSupport(const glm::vec4& hit, CProfile* profile)
{
    // A rod lower than the first layer is taken into no layer; its file would be refused.
    if (!profile || hit.z < float(profile->getFirstLayerHeight()))
        return nullptr;
    const glm::vec2 base = supportBase();
    const float objectPos[2] = {base.x, base.y};
    // Stored relative to the object so that the rod follows it: a hit at x = 95 with base 80 is
    // kept as 15.
    const float position[2] = {hit.x - base.x, hit.y - base.y};
    auto* rod = new CSupportObject(objectPos, position, hit.z, hit.w, &profile->m_SupportSettings);
    m_supports.append(rod);
    m_iSupportRevision = nextSupportRevision();
    return rod;
}

void CPrintableObject::addSupports(const float objectPos[2], const QVector<glm::vec2>& positions,
                                   const QVector<float>& tops, const QVector<float>& bottoms,
                                   const QVector<supportSettings>& settings, QVector<CSupportObject*>* created)
{
    // The four lists run in parallel; if their lengths differ, the surplus entries are ignored.
    const int n = std::min({positions.count(), tops.count(), bottoms.count(), settings.count()});
    for (int i = 0; i < n; ++i) {
        const float position[2] = {positions.at(i).x, positions.at(i).y};
        auto* rod = new CSupportObject(objectPos, position, tops.at(i), bottoms.at(i), &settings.at(i));
        m_supports.append(rod);
        if (created)
            created->append(rod);
    }
    // One new revision covers the whole batch, and an empty batch leaves the revision as it was.
    if (n > 0)
        m_iSupportRevision = nextSupportRevision();
}

// Appends copies of the other's rods to those already here, each with its own settings entry.
void CPrintableObject::copySupports(const CPrintableObject* other)
{
    QVector<glm::vec2> positions;
    QVector<float> tops;
    QVector<float> bottoms;
    QVector<supportSettings> settings;
    for (const CSupportObject* rod : other->m_supports) {
        float position[2];
        rod->getPosition(position);
        positions.append(glm::vec2(position[0], position[1]));
        tops.append(rod->getTopZ());
        bottoms.append(rod->getBottomZ());
        settings.append(*rod->getSettings());
    }
    // The rods are placed with the other object's base; the next update() of this object sets them
    // to its own.
    const glm::vec2 base = other->supportBase();
    const float objectPos[2] = {base.x, base.y};
    addSupports(objectPos, positions, tops, bottoms, settings, nullptr);
}

void CPrintableObject::removeSupport(CSupportObject* rod)
{
    // A rod that is not in this object's list is neither deleted nor counted as a change.
    const int i = m_supports.indexOf(rod);
    if (i < 0)
        return;
    delete m_supports.takeAt(i);
    m_iSupportRevision = nextSupportRevision();
}

void CPrintableObject::removeAllSupports()
{
    // With nothing to remove the revision stays, so observers of it see no change.
    if (m_supports.isEmpty())
        return;
    while (!m_supports.isEmpty())
        delete m_supports.takeLast();
    m_iSupportRevision = nextSupportRevision();
}

bool CPrintableObject::saveSupports(const QString& fileName) const
{
    // QSaveFile writes to a temporary file, so an existing file keeps its content until the commit
    // at the end.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << fileName << " doesn't exist";
        return false;
    }
    QDataStream stream(&file);
    setUpSupportStream(stream);
    // This header and the field order of the records must match what loadSupports reads.
    stream << m_position.x << m_position.y << qint32(m_supports.count());
    for (const CSupportObject* rod : m_supports) {
        float position[2];
        rod->getPosition(position);
        const supportSettings* s = rod->getSettings();
        stream << position[0] << position[1] << rod->getTopZ() << rod->getBottomZ() << qint32(s->SectionalShape)
               << s->BaseDiameter << s->BaseHeight << s->HeadDiameter << s->HeadHeight << s->RodDiameter
               << s->DistanceBetweenRod;
    }
    return commitSaveFile(file, stream.status() == QDataStream::Ok);
}

// Reads and checks the whole file before making a rod, so a refused file changes nothing. Accepted
// rods are added to those already present.
bool CPrintableObject::loadSupports(const QString& fileName, float machineHeight, float firstLayer, QString* refusal)
{
    // The open of a pipe waits for a writer.
    if (RegularFile::isIrregular(fileName)) {
        if (refusal)
            *refusal = tr("it is not a regular file");
        return false;
    }
    QFile file(fileName);
    // A file that cannot be opened returns false without setting the refusal text, unlike the
    // cases below.
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << fileName << " doesn't exist";
        return false;
    }
    // Logs the reason, passes it on if wanted and returns false, so a check can end the load in
    // one statement.
    auto refuse = [&](const QString& reason) {
        qDebug().noquote() << "Support file" << fileName << "refused:" << reason;
        if (refusal)
            *refusal = reason;
        return false;
    };
    QDataStream stream(&file);
    setUpSupportStream(stream);
    float savedX = 0.0f;
    float savedY = 0.0f;
    qint32 count = 0;
    stream >> savedX >> savedY >> count; // the position at saving is not needed
    // Every rod takes 44 bytes: a count the file cannot hold, or past the
    // limit, is refused; so is a position that is not a number.
    if (stream.status() != QDataStream::Ok || count < 0 || count > kMaxSupportRods
        || kSupportHeaderSize + kSupportRecordSize * count > file.size() || !std::isfinite(savedX)
        || !std::isfinite(savedY))
        return refuse(tr("it is damaged"));
    // Allocated after the count was checked against the file size, so a damaged count cannot ask
    // for more entries than the file holds: 3 rods need 12 + 3 x 44 = 144 bytes.
    QVector<glm::vec2> positions(count);
    QVector<float> tops(count);
    QVector<float> bottoms(count);
    QVector<supportSettings> settings(count);
    // Built once before the loop, because it has the default profile's limits read.
    const RodLimits limits(machineHeight);
    for (int i = 0; i < count; ++i) {
        // The shape is read into a 32-bit integer of its own to match the 4 bytes saveSupports
        // writes, and is then assigned to the settings.
        qint32 shape = 0;
        supportSettings& s = settings[i];
        stream >> positions[i].x >> positions[i].y >> tops[i] >> bottoms[i] >> shape >> s.BaseDiameter >> s.BaseHeight
            >> s.HeadDiameter >> s.HeadHeight >> s.RodDiameter >> s.DistanceBetweenRod;
        s.SectionalShape = shape;
        // Checked before the values are looked at, since a failed read leaves none to judge.
        if (stream.status() != QDataStream::Ok)
            return refuse(tr("it is damaged"));
        const RodFault fault = checkRod(positions[i], tops[i], bottoms[i], s, limits);
        if (fault.field)
            return refuse(tr("the value %1 of %2 of rod %3 is outside its limits")
                              .arg(fault.value)
                              .arg(QLatin1String(fault.field))
                              .arg(i + 1));
        // Such a rod is taken into no layer.
        if (tops[i] < firstLayer)
            return refuse(tr("the value %1 of top z of rod %2 is lower than the first layer (%3 mm)")
                              .arg(shownNumber(double(tops[i]), 'g', 6), QString::number(i + 1),
                                   shownNumber(double(firstLayer), 'g', 6)));
    }
    // The rods stand where the object's next update would put them.
    const glm::vec2 base = supportBase();
    const float objectPos[2] = {base.x, base.y};
    addSupports(objectPos, positions, tops, bottoms, settings, nullptr);
    return true;
}
