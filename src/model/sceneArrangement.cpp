// The plate's automatic arrangement, the placement of a moved object and the
// one-by-one print groups, all built on object footprints.
#include "model/scene.h"

#include "model/plateFingerprint.h"

#include "model/CPartsPacker.h"
#include "model/CPrintableObject.h"
#include "model/oneByOneGroups.h"

#include <QRectF>
#include <QVector>

#include <algorithm>

namespace {

// Kept around each footprint by the arrangement, on top of the gap.
constexpr float kArrangeMargin = 2.0f;

} // namespace

void scene::arrangeModels()
{
    const int n = m_objects.count();
    QVector<QPointF> centres = packOnPlate(m_objects);
    if (n < 2) {
        if (centres.isEmpty())
            centerObjects();
        else
            moveTo(m_objects, centres);
        if (n == 1)
            emit StartSlicer();
        return;
    }
    if (!centres.isEmpty()) {
        moveTo(m_objects, centres);
    } else {
        // The objects clear on the plate have the first claim on it; the
        // plate is packed anew only when it keeps as many.
        const QList<CPrintableObject*> clear = clearOnPlate();
        QList<CPrintableObject*> order = clear;
        for (CPrintableObject* obj : qAsConst(m_objects)) {
            if (!clear.contains(obj))
                order.append(obj);
        }
        QList<CPrintableObject*> kept = packInOrder(order, &centres);
        if (!kept.isEmpty() && kept.size() >= clear.size())
            moveTo(kept, centres);
        else
            kept = clear;
        // With nothing on the plate the objects stay where they stand.
        QList<CPrintableObject*> left;
        for (CPrintableObject* obj : qAsConst(m_objects)) {
            if (!kept.isEmpty() && !kept.contains(obj))
                left.append(obj);
        }
        lineUpBeside(left);
    }
    emit StartSlicer();
}

void scene::addArranged(const QList<CPrintableObject*>& objects)
{
    // As an arrangement after each object would place them; the packing
    // needs sizes alone, so every object moves once.
    QList<CPrintableObject*> kept = clearOnPlate();
    QVector<QPointF> centres;
    bool packed = false;
    for (CPrintableObject* obj : objects) {
        m_objects.append(obj);
        if (m_objects.count() == 1) {
            // The only object is centred, whether it fits or not.
            kept = m_objects;
            centres = packOnPlate(kept);
            if (centres.isEmpty())
                centres = {QPointF()};
            packed = true;
            continue;
        }
        QList<CPrintableObject*> trial = m_objects;
        QVector<QPointF> placed = packOnPlate(trial);
        if (placed.isEmpty()) {
            // Those clear on the plate with obj, the others where they stand.
            trial = kept;
            trial.append(obj);
            placed = packOnPlate(trial);
        }
        if (!placed.isEmpty()) {
            kept = trial;
            centres = placed;
            packed = true;
        }
    }
    if (packed)
        moveTo(kept, centres);
    // The new objects without room go beside the plate, and so do those
    // that overlapped on it or reach over the kept ones.
    for (CPrintableObject* obj : qAsConst(m_objects)) {
        if (kept.contains(obj))
            continue;
        bool inTheWay = objects.contains(obj) || isInsidePlatform(obj);
        for (CPrintableObject* other : qAsConst(kept))
            inTheWay = inTheWay || isOverlapping(obj, other);
        if (inTheWay)
            putBesidePlate(obj);
    }
    emit StartSlicer();
}

QList<CPrintableObject*> scene::clearOnPlate() const
{
    QList<CPrintableObject*> clear;
    for (CPrintableObject* obj : qAsConst(m_objects)) {
        if (!isInsidePlatform(obj) || meetsPrimeTower(obj))
            continue;
        bool overlaps = false;
        for (CPrintableObject* other : qAsConst(clear))
            overlaps = overlaps || isOverlapping(obj, other);
        if (!overlaps)
            clear.append(obj);
    }
    return clear;
}

QVector<QPointF> scene::packOnPlate(const QList<CPrintableObject*>& objects) const
{
    const int n = objects.count();
    QVector<QPointF> centres(n);
    if (n > 1) {
        QVector<int> index(n);
        QVector<float> widths(n), depths(n), heights(n);
        for (int i = 0; i < n; ++i) {
            float sx, sy, sz;
            objects.at(i)->getSize(&sx, &sy, &sz);
            index[i] = i;
            widths[i] = sx + gapX() + kArrangeMargin;
            depths[i] = sy + gapY() + kArrangeMargin;
            heights[i] = sz;
        }
        CPartsPacker packer;
        packer.init(index.data(), widths.data(), depths.data(), heights.data(), n, false);
        if (m_bOneByOne)
            packer.arrangeOneByOne();
        else
            packer.arrange();
        int placed = 0;
        for (int i = packer.firstPlaced(); i >= 0; i = packer.nextPlaced(), ++placed)
            centres[i] = packer.currentCentre(nullptr, false);
        if (placed != n)
            return {};
    }
    // The centre offsets are the same for every rectangle; centring the
    // group takes them out. The only object stands at the centre.
    const QRectF group = groupRect(objects, centres);
    const QPointF shift = group.center();
    for (QPointF& centre : centres)
        centre -= shift;
    for (const QPointF& detour : towerDetours(group.translated(-shift))) {
        QVector<QPointF> moved = centres;
        for (QPointF& centre : moved)
            centre += detour;
        if (standClear(objects, moved))
            return moved;
    }
    return {};
}

QRectF scene::groupRect(const QList<CPrintableObject*>& objects, const QVector<QPointF>& centres)
{
    QRectF group;
    for (int i = 0; i < objects.count(); ++i) {
        float sx, sy, sz;
        objects.at(i)->getSize(&sx, &sy, &sz);
        const QRectF footprint(centres.at(i).x() - sx / 2.0f, centres.at(i).y() - sy / 2.0f, sx, sy);
        group = i == 0 ? footprint : group.united(footprint);
    }
    return group;
}

float scene::towerClearance() const
{
    return std::max(m_fDistanceX, m_fDistanceY) + kArrangeMargin;
}

QVector<QPointF> scene::towerDetours(const QRectF& group) const
{
    // The group where it stands, else moved past one side of the tower's square, the shortest way first.
    QVector<QPointF> detours{QPointF()};
    if (!m_primeTower.enabled)
        return detours;
    const QRectF tower = m_primeTower.square();
    const double c = double(towerClearance());
    QVector<QPointF> sides{{tower.left() - c - group.right(), 0},
                           {tower.right() + c - group.left(), 0},
                           {0, tower.top() - c - group.bottom()},
                           {0, tower.bottom() + c - group.top()}};
    std::sort(sides.begin(), sides.end(),
              [](const QPointF& a, const QPointF& b) { return a.manhattanLength() < b.manhattanLength(); });
    return detours + sides;
}

bool scene::standClear(const QList<CPrintableObject*>& objects, const QVector<QPointF>& centres) const
{
    for (int i = 0; i < objects.count(); ++i) {
        float sx, sy, sz;
        objects.at(i)->getSize(&sx, &sy, &sz);
        const float x = float(centres.at(i).x()), y = float(centres.at(i).y());
        if (!footprintInside(x, y, sx, sy, sz)
            || m_primeTower.meets(x - sx / 2.0f, y - sy / 2.0f, x + sx / 2.0f, y + sy / 2.0f, towerClearance()))
            return false;
    }
    return true;
}

QList<CPrintableObject*> scene::packInOrder(const QList<CPrintableObject*>& order, QVector<QPointF>* centres) const
{
    QList<CPrintableObject*> kept;
    centres->clear();
    for (CPrintableObject* obj : order) {
        kept.append(obj);
        const QVector<QPointF> packed = packOnPlate(kept);
        if (packed.isEmpty())
            kept.removeLast();
        else
            *centres = packed;
    }
    return kept;
}

void scene::moveTo(const QList<CPrintableObject*>& objects, const QVector<QPointF>& centres)
{
    for (int i = 0; i < objects.count() && i < centres.count(); ++i)
        objects.at(i)->setPosition(float(centres.at(i).x()), float(centres.at(i).y()), true);
}

float scene::standBeside(CPrintableObject* obj, float right)
{
    float sx = 0, sy = 0, sz = 0;
    obj->getSize(&sx, &sy, &sz);
    const float left = right + gapX() + kArrangeMargin;
    obj->setPosition(left + sx / 2.0f, 0.0f, true);
    return left + sx;
}

void scene::putBesidePlate(CPrintableObject* obj)
{
    float right = m_fPlatformX / 2.0f;
    for (const CPrintableObject* other : qAsConst(m_objects)) {
        if (other == obj)
            continue;
        float x = 0, y = 0, sx = 0, sy = 0, sz = 0;
        other->getPosition(&x, &y);
        other->getSize(&sx, &sy, &sz);
        right = std::max(right, x + sx / 2.0f);
    }
    standBeside(obj, right);
}

void scene::lineUpBeside(const QList<CPrintableObject*>& objects)
{
    float right = m_fPlatformX / 2.0f;
    for (CPrintableObject* obj : objects)
        right = standBeside(obj, right);
}

void scene::placeObject(CPrintableObject* obj, bool onlyOnChange)
{
    if (m_objects.isEmpty())
        return;
    const QByteArray before = onlyOnChange ? plateFingerprint(this) : QByteArray();
    placeAmongOthers(obj);
    if (!onlyOnChange || plateFingerprint(this) != before)
        emit StartSlicer();
}

void scene::placeAmongOthers(CPrintableObject* obj)
{
    const int n = m_objects.count();
    if (n < 2)
        return;
    const int moved = m_objects.indexOf(obj ? obj : m_objects.first());
    if (moved < 0)
        return;
    QVector<int> index(n);
    QVector<float> x(n), y(n), widths(n), depths(n), heights(n);
    for (int i = 0; i < n; ++i) {
        const CPrintableObject* o = m_objects.at(i);
        float sx, sy, sz;
        o->getPosition(&x[i], &y[i]);
        o->getSize(&sx, &sy, &sz);
        index[i] = i;
        widths[i] = sx + gapX() + 1.5f;
        depths[i] = sy + gapY() + 1.5f;
        heights[i] = sz;
    }
    CPartsPacker packer;
    packer.initAtPositions(index.data(), x.data(), y.data(), widths.data(), depths.data(), heights.data(), n);
    packer.placeMoved(moved, x[moved], y[moved], widths[moved], depths[moved], heights[moved], m_bOneByOne);
    for (int placed = packer.firstPlaced(); placed >= 0; placed = packer.nextPlaced()) {
        const QPointF p = packer.currentCentre(nullptr, true);
        m_objects.at(placed)->setPosition(float(p.x()), float(p.y()), true);
    }
}

void scene::getOneByOneGroups(QList<int>* groups, QList<int>* order)
{
    QVector<oneByOneFootprint> footprints;
    footprints.reserve(m_objects.count());
    for (const CPrintableObject* o : qAsConst(m_objects)) {
        oneByOneFootprint f;
        o->getPosition(&f.x, &f.y);
        o->getSize(&f.sizeX, &f.sizeY, &f.sizeZ);
        footprints.append(f);
    }
    const float clearance[2] = {m_fHeadClearanceX, m_fHeadClearanceY};
    groupObjectsOneByOne(footprints, groups, order, m_fGantryHeight, clearance);
}
