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

void scene::arrangeModels()
{
    const int n = m_objects.count();
    if (n < 2) {
        centerObjects();
        if (n == 1)
            emit StartSlicer();
        return;
    }
    QVector<QPointF> centres = packOnPlate(m_objects);
    if (!centres.isEmpty()) {
        moveTo(m_objects, centres);
    } else {
        const QList<CPrintableObject*> kept = mostOnPlate(&centres);
        int onPlate = 0;
        for (CPrintableObject* obj : qAsConst(m_objects))
            onPlate += isInsidePlatform(obj);
        if (!kept.isEmpty() && kept.size() >= onPlate) {
            moveTo(kept, centres);
            for (CPrintableObject* obj : qAsConst(m_objects)) {
                if (!kept.contains(obj))
                    putBesidePlate(obj);
            }
        }
    }
    emit StartSlicer();
}

QVector<QPointF> scene::packOnPlate(const QList<CPrintableObject*>& objects) const
{
    const int n = objects.count();
    QVector<int> index(n);
    QVector<float> widths(n), depths(n), heights(n);
    for (int i = 0; i < n; ++i) {
        float sx, sy, sz;
        objects.at(i)->getSize(&sx, &sy, &sz);
        index[i] = i;
        widths[i] = sx + gapX() + 2.0f;
        depths[i] = sy + gapY() + 2.0f;
        heights[i] = sz;
    }
    CPartsPacker packer;
    packer.init(index.data(), widths.data(), depths.data(), heights.data(), n, false);
    if (m_bOneByOne)
        packer.arrangeOneByOne();
    else
        packer.arrange();
    // The centre offsets are the same for every rectangle; centring the
    // group below takes them out.
    QVector<QPointF> centres(n);
    int placed = 0;
    for (int i = packer.firstPlaced(); i >= 0; i = packer.nextPlaced(), ++placed)
        centres[i] = packer.currentCentre(nullptr, false);
    if (placed != n)
        return {};
    QRectF group;
    for (int i = 0; i < n; ++i) {
        float sx, sy, sz;
        objects.at(i)->getSize(&sx, &sy, &sz);
        const QRectF footprint(centres.at(i).x() - sx / 2.0f, centres.at(i).y() - sy / 2.0f, sx, sy);
        group = i == 0 ? footprint : group.united(footprint);
    }
    const QPointF shift = group.center();
    for (int i = 0; i < n; ++i) {
        float sx, sy, sz;
        objects.at(i)->getSize(&sx, &sy, &sz);
        centres[i] -= shift;
        if (!footprintInside(float(centres.at(i).x()), float(centres.at(i).y()), sx, sy, sz))
            return {};
    }
    return centres;
}

QList<CPrintableObject*> scene::mostOnPlate(QVector<QPointF>* centres) const
{
    QList<CPrintableObject*> order;
    for (CPrintableObject* obj : qAsConst(m_objects)) {
        if (isInsidePlatform(obj))
            order.append(obj);
    }
    for (CPrintableObject* obj : qAsConst(m_objects)) {
        if (!order.contains(obj))
            order.append(obj);
    }
    QList<CPrintableObject*> kept;
    centres->clear();
    for (CPrintableObject* obj : qAsConst(order)) {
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
    float sx = 0, sy = 0, sz = 0;
    obj->getSize(&sx, &sy, &sz);
    obj->setPosition(right + gapX() + 2.0f + sx / 2.0f, 0.0f, true);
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
