#pragma once

#include <QList>
#include <QVector>

class CPrintableObject;
class scene;

// Objects an undo command keeps while they are off the plate: stand-ins that
// share the plate objects' vertex arrays (CPrintableObject::shareFrom) and
// carry no GPU buffer, or plate objects taken off whole. Putting them back
// returns the very objects, IDs included; the ones still held are deleted
// with the holder, their merged-part records with them.
class CObjectSnapshots
{
public:
    CObjectSnapshots() = default;
    ~CObjectSnapshots();
    CObjectSnapshots(const CObjectSnapshots&) = delete;
    CObjectSnapshots& operator=(const CObjectSnapshots&) = delete;

    // Keeps a stand-in of obj, which stays where it is.
    void keep(const CPrintableObject* obj);
    // Takes obj off the plate as it is, GPU buffers and merged-part records
    // included, and keeps it.
    void hold(scene* plate, CPrintableObject* obj);
    // Keeps a stand-in of each listed object on the plate, in the order of
    // ids, and deletes the plate object.
    void takeOff(scene* plate, const QVector<int>& ids);
    // Appends the stand-ins to the plate in the order kept; the plate owns
    // them from then on. Returns the last one, or null.
    CPrintableObject* putBack(scene* plate);
    // Hands over the stand-in with the ID, or null.
    CPrintableObject* take(int id);
    bool isEmpty() const { return m_objects.isEmpty(); }

private:
    QList<CPrintableObject*> m_objects;
};
