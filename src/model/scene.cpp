/*
 * Holds the objects of one plate in order, deletes them at its end and keeps them apart. The
 * setters for plate size, gaps, head size and one-by-one mode store their values and go through
 * applyLimits, which writes the packer's shared limits and, on a change, pushes overlapping
 * objects apart and emits StartSlicer. Objects dropped by removal, clearing or reordering are
 * announced with objectLeaving while they still exist. The merge functions turn whole objects into
 * parts of another, and unmerging puts the objects recorded for those parts back on the plate.
 */
#include "model/scene.h"

#include "app/CGlobalSettings.h"
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/mesh.h"
#include "model/packerLimits.h"

#include <QDebug>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <new>

float packerAreaWidth = 253.0f;
float packerAreaDepth = 235.5f;
float packerGantryHeight = 28.0f;
float packerClearanceY = 37.5f;
float packerClearanceX = 34.0f;
float packerDistanceX = 3.0f;
float packerDistanceY = 3.0f;

namespace {

// x and y are the centre, w and d full sizes: the edges lie at x - w / 2 and x + w / 2.
struct Footprint
{
    float x = 0.0f, y = 0.0f, w = 0.0f, d = 0.0f, h = 0.0f;
};

Footprint footprintOf(const CPrintableObject* obj)
{
    Footprint f;
    obj->getPosition(&f.x, &f.y);
    obj->getSize(&f.w, &f.d, &f.h);
    return f;
}

} // namespace

CPrintableObject* createPrintableObject(const QString& name)
{
    return new (std::nothrow) CPrintableObject(name);
}

void deletePrintableObject(CPrintableObject* obj)
{
    delete obj;
}

// The folder is cut off first, so a dot in its name does not count, and only the last extension
// goes: a.b/part.v2.stl gives part.v2.
QString baseFileName(const QString& path)
{
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    QString name = path.mid(slash + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

scene::scene() = default;

scene::~scene()
{
    while (!m_objects.isEmpty())
        deleteWithRecords(m_objects.takeLast());
}

void scene::deleteWithRecords(CPrintableObject* obj)
{
    // A plate object is the only holder of its merged-part records.
    obj->m_bDeleteMergedObjects = true;
    delete obj;
}

CPrintableObject* scene::getObject(int i) const
{
    return m_objects.value(i, nullptr);
}

CPrintableObject* scene::findObjectById(int id) const
{
    for (CPrintableObject* obj : m_objects) {
        if (obj->m_iId == id)
            return obj;
    }
    return nullptr;
}

// With noArrange the object joins where it stands: no overlap is resolved and no StartSlicer is
// emitted.
void scene::addObject(CPrintableObject* obj, bool noArrange)
{
    if (noArrange)
        m_objects.append(obj);
    else
        addArranged({obj});
}

void scene::removeObject(CPrintableObject* obj, bool keep)
{
    const int i = m_objects.indexOf(obj);
    if (i >= 0) {
        // Sent while the object is alive and listed; listeners must not alter the list, as i was
        // looked up before. With keep the caller owns the object afterwards.
        emit objectLeaving(obj);
        m_objects.removeAt(i);
        if (!keep)
            deleteWithRecords(obj);
    }
    if (m_objects.isEmpty())
        CGlobalSettings::removeTempFiles();
}

void scene::clear()
{
    for (CPrintableObject* obj : qAsConst(m_objects))
        emit objectLeaving(obj);
    while (!m_objects.isEmpty())
        deleteWithRecords(m_objects.takeLast());
    CGlobalSettings::removeTempFiles();
}

// Objects not named in ids leave the list but are not deleted; unknown and repeated ids are
// skipped. Objects 1 2 3 with ids 3 1 3 become 3 1, and 2 is announced as leaving.
void scene::setObjectOrder(const QVector<int>& ids)
{
    QList<CPrintableObject*> old = m_objects;
    m_objects.clear();
    for (int id : ids) {
        for (int i = 0; i < old.count(); ++i) {
            if (old.at(i)->m_iId == id) {
                m_objects.append(old.takeAt(i));
                break;
            }
        }
    }
    for (CPrintableObject* obj : qAsConst(old))
        emit objectLeaving(obj);
}

// ---------------------------------------------------------------- plate and gaps

void scene::getPlatformSize(float* x, float* y, float* z) const
{
    if (x)
        *x = m_fPlatformX;
    if (y)
        *y = m_fPlatformY;
    if (z)
        *z = m_fPlatformZ;
}

void scene::setPlatformSize(float x, float y, float z)
{
    const bool changed = x != m_fPlatformX || y != m_fPlatformY || z != m_fPlatformZ;
    m_fPlatformX = x;
    m_fPlatformY = y;
    m_fPlatformZ = z;
    applyLimits(changed);
}

void scene::setDistanceBetweenParts(float x, float y)
{
    const bool changed = x != m_fDistanceX || y != m_fDistanceY;
    m_fDistanceX = x;
    m_fDistanceY = y;
    applyLimits(changed);
}

void scene::setPrinterHeadSize(float xMin, float xMax, float yMin, float yMax, float gantryHeight)
{
    const float clearanceX = std::max(xMin, xMax), clearanceY = std::max(yMin, yMax);
    const bool changed =
        clearanceX != m_fHeadClearanceX || clearanceY != m_fHeadClearanceY || gantryHeight != m_fGantryHeight;
    m_fHeadClearanceX = clearanceX;
    m_fHeadClearanceY = clearanceY;
    m_fGantryHeight = gantryHeight;
    applyLimits(changed);
}

float scene::gapX() const
{
    return m_bOneByOne ? m_fHeadClearanceX : m_fDistanceX;
}

float scene::gapY() const
{
    return m_bOneByOne ? m_fHeadClearanceY : m_fDistanceY;
}

void scene::getPartsDistance(float* x, float* y, CPrintableObject*) const
{
    if (x)
        *x = gapX();
    if (y)
        *y = gapY();
}

void scene::setOneByOne(bool on)
{
    // Both flags need the old mode, while the new one must be stored before applyLimits, which
    // reads it for the area and the gaps.
    const bool switchedOn = on && !m_bOneByOne;
    const bool changed = on != m_bOneByOne;
    m_bOneByOne = on;
    applyLimits(changed);
    if (switchedOn)
        resolveOverlaps(false);
}

void scene::applyLimits(bool changed)
{
    // The limits are shared by every plate: they are always made this one's.
    if (changed)
        updatePackerLimits();
    else
        setPackerLimits();
}

void scene::updatePackerLimits()
{
    setPackerLimits();
    resolveOverlaps(false);
}

void scene::setPackerLimits()
{
    // The adhesion around a group as large as the plate keeps the edges free.
    const float edges = 2.0f * m_adhesion.reachAround(m_fPlatformX, m_fPlatformY);
    // With a 255 mm plate and no adhesion edge the area is 253 mm wide; one-by-one mode with a
    // head clearance of 34 makes it 287.
    packerAreaWidth = m_fPlatformX - 2.0f - edges;
    packerAreaDepth = m_fPlatformY - 2.0f - edges;
    if (m_bOneByOne) {
        packerAreaWidth += m_fHeadClearanceX;
        packerAreaDepth += m_fHeadClearanceY;
    }
    packerGantryHeight = m_fGantryHeight;
    packerClearanceY = m_fHeadClearanceY;
    packerClearanceX = m_fHeadClearanceX;
    packerDistanceX = m_fDistanceX;
    packerDistanceY = m_fDistanceY;
}

// ---------------------------------------------------------------- overlaps

bool scene::isInsidePlatform(CPrintableObject* obj) const
{
    if (!obj)
        return false;
    const Footprint f = footprintOf(obj);
    return footprintInside(f.x, f.y, f.w, f.d, f.h);
}

// Unlike the setters that go through applyLimits, this moves no object and emits no StartSlicer;
// only the packer's limits follow.
void scene::setAdhesion(const PlateAdhesion& adhesion)
{
    m_adhesion = adhesion;
    setPackerLimits();
}

float scene::adhesionReach(CPrintableObject* obj) const
{
    if (!obj)
        return 0.0f;
    const Footprint f = footprintOf(obj);
    return m_adhesion.reachAround(f.w, f.d);
}

bool scene::footprintInside(float x, float y, float w, float d, float h) const
{
    return areaOnPlate(x - w / 2.0f, y - d / 2.0f, x + w / 2.0f, y + d / 2.0f, m_adhesion.reachAround(w, d))
           && h <= m_fPlatformZ;
}

bool scene::areaOnPlate(float loX, float loY, float hiX, float hiY, float reach) const
{
    return standsOnPlate(loX, loY, hiX, hiY, reach, m_fPlatformX, m_fPlatformY);
}

bool scene::meetsPrimeTower(CPrintableObject* obj) const
{
    if (!obj)
        return false;
    const Footprint f = footprintOf(obj);
    return m_primeTower.meets(f.x - f.w / 2.0f, f.y - f.d / 2.0f, f.x + f.w / 2.0f, f.y + f.d / 2.0f);
}

// Gives the index of the first rod that leaves the plate, judged by the box around its plate-space
// vertices, or -1 when none does or obj is null. A rod lying wholly at or below height 0 counts as
// outside too.
int scene::rodOutsidePlatform(CPrintableObject* obj, bool withAdhesion) const
{
    // The adhesion goes around the rods that stand on the plate, as around their object.
    const float reach = withAdhesion ? adhesionReach(obj) : 0.0f;
    for (int r = 0; obj && r < obj->getSupportCount(); ++r) {
        const mesh* m = obj->getSupport(r)->getMesh();
        if (!m || m->processedCount() == 0)
            continue;
        glm::vec3 lo = m->getTransformedVertices().at(0);
        glm::vec3 hi = lo;
        m->extendBox(&lo, &hi);
        if (!areaOnPlate(lo.x, lo.y, hi.x, hi.y, lo.z <= 0.0f ? reach : 0.0f) || hi.z > m_fPlatformZ || hi.z <= 0.0f)
            return r;
    }
    return -1;
}

// Compares sizes only: position and adhesion play no part, and obj must not be null.
bool scene::fitsPlatform(CPrintableObject* obj) const
{
    const Footprint f = footprintOf(obj);
    return f.w <= m_fPlatformX && f.d <= m_fPlatformY && f.h <= m_fPlatformZ;
}

// Both axes must be too close. With a gap of 3 and two objects 20 wide the limit is 23: a distance
// of 23.8 truncates to 23 and is clear, 22.9 becomes 22 and is not.
bool scene::isOverlapping(CPrintableObject* a, CPrintableObject* b) const
{
    if (a == b)
        return false;
    const Footprint fa = footprintOf(a);
    const Footprint fb = footprintOf(b);
    return std::fabs(std::trunc(fa.x - fb.x)) < gapX() + (fa.w + fb.w) / 2.0f
           && std::fabs(std::trunc(fa.y - fb.y)) < gapY() + (fa.d + fb.d) / 2.0f;
}

// Separates the first overlapping pair and returns. That pair may now run into a third object, so
// resolveOverlaps calls again until nothing overlaps or its steps run out.
bool scene::pushApart()
{
    for (CPrintableObject* a : qAsConst(m_objects)) {
        for (CPrintableObject* b : qAsConst(m_objects)) {
            if (!isOverlapping(a, b))
                continue;
            const Footprint fa = footprintOf(a);
            const Footprint fb = footprintOf(b);
            const float dx = fa.x - fb.x;
            float dy = fa.y - fb.y;
            // Coinciding centres give no side to move to, so dy becomes 1 and the pair parts along
            // Y.
            if (dx == 0.0f && dy == 0.0f)
                dy = 1.0f;
            Footprint na = fa;
            Footprint nb = fb;
            if (std::fabs(std::trunc(dx)) <= std::fabs(std::trunc(dy))) {
                const float m = (fa.y + fb.y) / 2.0f;
                // The extra 1.1 outweighs the truncation in isOverlapping: a limit of 23.5 gives s
                // = 24.6, which truncates to 24 and is clear.
                float s = gapY() + (fa.d + fb.d) / 2.0f + 1.1f;
                if (dy < 0.0f)
                    s = -s;
                // Each ends half of s from the midpoint, on the side it was on: y 10 and 0 with s
                // = 24.1 become 17.05 and -7.05.
                na.y = m + s / 2.0f;
                nb.y = m - s / 2.0f;
            } else {
                const float m = (fa.x + fb.x) / 2.0f;
                float s = gapX() + (fa.w + fb.w) / 2.0f + 1.1f;
                if (dx < 0.0f)
                    s = -s;
                na.x = m + s / 2.0f;
                nb.x = m - s / 2.0f;
            }
            a->setPosition(na.x, na.y, true);
            b->setPosition(nb.x, nb.y, true);
            return true;
        }
    }
    return false;
}

void scene::resolveOverlaps(bool skip)
{
    if (!skip) {
        // The work is done in the condition. The cap of 101 steps ends the loop on a crowded
        // plate, where overlaps may remain.
        for (int step = 0; step < 101 && pushApart(); ++step) {
        }
    }
    if (!m_objects.isEmpty())
        emit StartSlicer();
}

// One common offset keeps the objects' spacing: objects 20 wide at x 10 and 50 span 0 to 60, so 30
// comes off and they end at -20 and 20.
void scene::centerObjects()
{
    if (m_objects.isEmpty())
        return;
    const Footprint first = footprintOf(m_objects.first());
    float minX = first.x - first.w / 2.0f, maxX = first.x + first.w / 2.0f;
    float minY = first.y - first.d / 2.0f, maxY = first.y + first.d / 2.0f;
    for (const CPrintableObject* obj : qAsConst(m_objects)) {
        const Footprint f = footprintOf(obj);
        minX = std::min(minX, f.x - f.w / 2.0f);
        maxX = std::max(maxX, f.x + f.w / 2.0f);
        minY = std::min(minY, f.y - f.d / 2.0f);
        maxY = std::max(maxY, f.y + f.d / 2.0f);
    }
    const float cx = (minX + maxX) / 2.0f;
    const float cy = (minY + maxY) / 2.0f;
    for (CPrintableObject* obj : qAsConst(m_objects)) {
        const Footprint f = footprintOf(obj);
        obj->setPosition(f.x - cx, f.y - cy, true);
    }
}

CPrintableObject* scene::findNearestOverlapping(CPrintableObject* obj) const
{
    if (!obj)
        return nullptr;
    const Footprint f = footprintOf(obj);
    // The plate's squared diagonal is the starting bound, so an overlapping object with its centre
    // further away is not found.
    float best = m_fPlatformX * m_fPlatformX + m_fPlatformY * m_fPlatformY;
    CPrintableObject* nearest = nullptr;
    for (CPrintableObject* other : m_objects) {
        if (other == obj)
            continue;
        const Footprint g = footprintOf(other);
        const float dx = f.x - g.x;
        const float dy = f.y - g.y;
        if (std::fabs(std::trunc(dx)) < (f.w + g.w) / 2.0f && std::fabs(std::trunc(dy)) < (f.d + g.d) / 2.0f) {
            const float distance = dx * dx + dy * dy;
            if (distance < best) {
                best = distance;
                nearest = other;
            }
        }
    }
    return nearest;
}

// ---------------------------------------------------------------- merge

void scene::mergeObjects(CPrintableObject* target, CPrintableObject* other)
{
    if (!m_objects.contains(target) || !m_objects.contains(other) || target == other)
        return;
    other->restoreOriginalCoordinates();
    target->restoreOriginalCoordinates();
    target->merge(other, true);
}

void scene::unmergeObject(CPrintableObject* obj)
{
    if (!obj)
        return;
    const int selected = obj->getSelectedMesh();
    const int meshCount = obj->getMeshCount();
    // Parts 1.. go back to the objects recorded for them; a part merged
    // without a record stays. With nothing to give back the object is left
    // untouched (its file coordinates must not be restored twice).
    const int firstPart = selected <= 0 ? 1 : selected;
    // Part k belongs to record k - 1, part 0 being the object's own. With four parts and none
    // selected the range is 1 to 3; with part 2 selected it is 2 to 2.
    const int lastPart = selected <= 0 ? meshCount - 1 : std::min(selected, meshCount - 1);
    bool anyRecord = false;
    for (int k = firstPart; k <= lastPart; ++k)
        anyRecord = anyRecord || obj->getMergedObject(k - 1);
    if (!anyRecord)
        return;

    CPrintableObject* copy = createPrintableObject(QStringLiteral("None"));
    if (!copy) {
        qDebug() << "unmerge: Error create copy of printable object";
        return;
    }
    // obj loses parts in the loop below, so the copy keeps each one at its old index for
    // addMeshFrom.
    copy->copyFrom(obj, -1, -1);
    copy->restoreOriginalCoordinates();
    obj->restoreOriginalCoordinates();

    bool recentred = false;
    // Backwards, so that removing part k leaves the lower indexes valid.
    for (int k = lastPart; k >= firstPart; --k) {
        CPrintableObject* record = obj->getMergedObject(k - 1);
        if (!record)
            continue;
        record->removeLastMesh(false);
        record->addMeshFrom(copy, k);
        if (k == obj->getMeshCount() - 1 && selected <= 0) {
            // Here only the removal of part 1 passes true. With three parts and a record for part
            // 2 alone, part 2 goes with false, part 1 is skipped, and prepareAfterChange is called
            // after the loop instead.
            recentred = k == 1;
            obj->removeLastMesh(recentred);
        } else {
            obj->removeMesh(k);
            recentred = true;
        }
        m_objects.append(record);
        arrangeModels();
    }
    if (!recentred)
        obj->prepareAfterChange();
    // Deleted without the flag that deleteWithRecords sets: the records, now on the plate or still
    // with obj, must outlive the copy.
    deletePrintableObject(copy);
}

// Gathers the parts and rods of the taken objects into target, which is not added to the plate's
// list. With share the parts use the same arrays through shareFrom, otherwise copyFrom fills each
// one. A false result leaves target untouched.
bool scene::mergeAllObjects(CPrintableObject* target, bool onlyInside, bool share)
{
    if (m_objects.isEmpty()) {
        qDebug() << "Objects list is empty";
        return false;
    }
    QList<CPrintableObject*> taken;
    for (CPrintableObject* obj : qAsConst(m_objects)) {
        if (!onlyInside || isInsidePlatform(obj))
            taken.append(obj);
    }
    if (taken.isEmpty())
        return false;
    const CPrintableObject* first = taken.first();
    target->copyProperties(first);
    for (int i = 0; i < first->getMergedObjectCount(); ++i)
        target->addMergedObject(first->getMergedObject(i));
    for (const CPrintableObject* obj : qAsConst(taken)) {
        for (int m = 0; m < obj->getMeshCount(); ++m) {
            mesh* part = target->addEmptyMesh();
            if (share)
                part->shareFrom(obj->getMesh(m));
            else
                part->copyFrom(obj->getMesh(m), -1, -1);
            target->setExtruder(target->getMeshCount() - 1, obj->getExtruder(m));
        }
        target->copySupports(obj);
    }
    return true;
}

// Untranslated, two objects from a.stl and one from b.stl give a(2 parts)-b, in order of first
// appearance. Sources named none are left out, and if no name remains the result is undefined.
// With no object taken the result is empty and single is not written.
QString scene::getObjectsName(bool* single, bool baseName, bool insideOnly) const
{
    QList<CPrintableObject*> objects;
    for (CPrintableObject* obj : m_objects) {
        if (!insideOnly || isInsidePlatform(obj))
            objects.append(obj);
    }
    if (objects.isEmpty())
        return QString();
    const bool one = objects.count() == 1;
    if (single)
        *single = one;

    QStringList names;
    QMap<QString, int> counts;
    for (const CPrintableObject* obj : qAsConst(objects)) {
        const QString name = (baseName || !one) ? baseFileName(obj->m_sSourceName) : obj->m_sSourceName;
        if (name == QLatin1String("none"))
            continue;
        if (counts[name]++ == 0)
            names.append(name);
    }
    for (QString& name : names) {
        const int n = counts.value(name);
        if (n > 1)
            name += tr("(%1 parts)").arg(n);
    }
    if (names.isEmpty())
        return tr("undefined");
    return names.join(QLatin1Char('-'));
}

// Positions and limits stay as they are; an empty plate emits nothing.
void scene::profileChanged()
{
    if (!m_objects.isEmpty())
        emit StartSlicer();
}
