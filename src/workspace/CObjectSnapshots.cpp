/*
 * Keeps objects that are off the plate in one ordered list, filled by keep, hold and takeOff and
 * emptied by putBack or take, and owns whatever is still in it.
 */
#include "workspace/CObjectSnapshots.h"

#include "model/CPrintableObject.h"
#include "model/scene.h"

CObjectSnapshots::~CObjectSnapshots()
{
    for (CPrintableObject* obj : qAsConst(m_objects)) {
        obj->m_bDeleteMergedObjects = true; // the holder was their only holder
        delete obj;
    }
}

void CObjectSnapshots::keep(const CPrintableObject* obj)
{
    auto* standIn = new CPrintableObject();
    standIn->shareFrom(obj);
    m_objects.append(standIn);
}

void CObjectSnapshots::hold(scene* plate, CPrintableObject* obj)
{
    // The flag true leaves obj alive so that it can be listed; takeOff passes false.
    plate->removeObject(obj, true);
    m_objects.append(obj);
}

void CObjectSnapshots::takeOff(scene* plate, const QVector<int>& ids)
{
    for (int id : ids) {
        if (CPrintableObject* obj = plate->findObjectById(id)) {
            keep(obj);
            plate->removeObject(obj, false);
        }
    }
}

CPrintableObject* CObjectSnapshots::putBack(scene* plate)
{
    CPrintableObject* last = nullptr;
    for (CPrintableObject* obj : qAsConst(m_objects)) {
        plate->addObject(obj, true);
        last = obj;
    }
    // Left in the list, the objects would be deleted here and by the plate.
    m_objects.clear();
    return last;
}

CPrintableObject* CObjectSnapshots::take(int id)
{
    for (int i = 0; i < m_objects.count(); ++i) {
        if (m_objects.at(i)->m_iId == id)
            return m_objects.takeAt(i);
    }
    return nullptr;
}
