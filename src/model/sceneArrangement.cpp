// The plate's automatic arrangement, the placement of a moved object and the
// one-by-one print groups, all built on object footprints.
#include "model/scene.h"

#include "model/plateFingerprint.h"

#include "model/CPartsPacker.h"
#include "model/CPrintableObject.h"
#include "model/oneByOneGroups.h"

#include <QVector>

void scene::arrangeModels()
{
    const int n = m_objects.count();
    if (n < 2) {
        centerObjects();
        if (n == 1)
            emit StartSlicer();
        return;
    }
    QVector<int> index(n);
    QVector<float> widths(n), depths(n), heights(n);
    for (int i = 0; i < n; ++i) {
        float sx, sy, sz;
        m_objects.at(i)->getSize(&sx, &sy, &sz);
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
    for (int obj = packer.firstPlaced(); obj >= 0; obj = packer.nextPlaced()) {
        const QPointF p = packer.currentCentre(nullptr, false);
        m_objects.at(obj)->setPosition(float(p.x()), float(p.y()), true);
    }
    centerObjects();
    emit StartSlicer();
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
