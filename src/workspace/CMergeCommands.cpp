/*
 * Undo and redo for merging, unmerging and splitting objects on the plate. The commands store
 * object IDs, not pointers, and look them up in the scene at each step, because objects are
 * removed and made again in between. They differ in when they are made: merge before the change,
 * which its first redo carries out; unmerge also before it, but the view does the work after the
 * push; split afterwards, with the parts already on the plate.
 */
#include "workspace/CMergeCommands.h"

#include "gl/CVertexBuffer.h"
#include "model/CPrintableObject.h"
#include "model/mesh.h"
#include "model/scene.h"
#include "model/splitParts.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include <QObject>

#include <algorithm>

// ---------------------------------------------------------------- merge

CUndoMergeObject::CUndoMergeObject(const PlatePositions& snapshot, glWidgetContainer* workspace, QUndoCommand* parent)
    : QUndoCommand(parent), m_positions(snapshot), m_pWorkspace(workspace)
{
    const scene* plate = workspace->getScene();
    // Cut to the snapshot's length so that IDs and positions pair up index by index.
    m_plateIds = plateIds(plate).mid(0, snapshot.count());
    const GLWidget* view = workspace->getGLWidget();
    if (const CPrintableObject* current = view->getCurrentObject())
        m_mergedAwayIds.append(current->m_iId);
    if (const CPrintableObject* partner = view->getMergePartner())
        m_iTargetId = partner->m_iId;
    setText(QObject::tr("merge parts"));
}

// Merges each recorded object into the target, whose ID survives. keep comes before mergeObjects
// and removeObject, while the parts are still whole; the plate's IDs and positions are taken last,
// after placeObject, for later redos.
void CUndoMergeObject::merge(scene* plate)
{
    CPrintableObject* target = plate->findObjectById(m_iTargetId);
    if (!target)
        return;
    m_before.keep(target);
    for (int id : qAsConst(m_mergedAwayIds)) {
        CPrintableObject* obj = plate->findObjectById(id);
        if (!obj || obj == target)
            continue;
        m_before.keep(obj);
        plate->mergeObjects(target, obj);
        plate->placeObject(target);
        plate->removeObject(obj, true);
    }
    m_mergedPlateIds = plateIds(plate);
    m_mergedPositions = platePositions(plate);
}

void CUndoMergeObject::redo()
{
    scene* plate = m_pWorkspace->getScene();
    // m_merged is empty until an undo has filled it, so the first call does the real merge. Later
    // calls swap: the separate parts go to m_before for the next undo, and the merged object comes
    // back from m_merged without merging again.
    if (m_merged.isEmpty()) {
        merge(plate);
    } else {
        for (int id : m_mergedAwayIds + QVector<int>{m_iTargetId}) {
            if (CPrintableObject* obj = plate->findObjectById(id))
                m_before.hold(plate, obj);
        }
        m_merged.putBack(plate);
        // Placing the merged object may have pushed others aside.
        placeById(plate, m_mergedPlateIds, m_mergedPositions);
        restoreOrder(plate, m_mergedPlateIds);
    }
    selectObject(m_pWorkspace, m_iReselectId);
    refreshView(m_pWorkspace);
    plate->profileChanged();
}

void CUndoMergeObject::undo()
{
    scene* plate = m_pWorkspace->getScene();
    m_iReselectId = currentObjectId(m_pWorkspace);
    CPrintableObject* target = plate->findObjectById(m_iTargetId);
    if (!target || m_before.isEmpty())
        return;
    // The merged target and the original one share an ID, so the merged one goes into m_merged
    // before m_before puts the originals back.
    m_merged.hold(plate, target);
    m_before.putBack(plate);
    // Stand-ins come without GPU buffers: theirs go up off the GUI thread.
    GLWidget* view = m_pWorkspace->getGLWidget();
    for (int id : qAsConst(m_plateIds)) {
        if (CPrintableObject* obj = plate->findObjectById(id))
            view->uploadInBackground(obj);
    }
    placeById(plate, m_plateIds, m_positions);
    restoreOrder(plate, m_plateIds);
    refreshView(m_pWorkspace);
    plate->profileChanged();
}

// ---------------------------------------------------------------- unmerge

CUndoUnmergeObject::CUndoUnmergeObject(const PlatePositions& snapshot, int partIndex, glWidgetContainer* workspace,
                                       QUndoCommand* parent)
    : QUndoCommand(parent), m_pWorkspace(workspace), m_iPartIndex(partIndex), m_positions(snapshot)
{
    const scene* plate = workspace->getScene();
    m_plateIds = plateIds(plate).mid(0, snapshot.count());
    if (const CPrintableObject* obj = workspace->getGLWidget()->getCurrentObject()) {
        m_iObjectId = obj->m_iId;
        const int meshCount = obj->getMeshCount();
        // Below 1 means all merged parts, otherwise just that one. With 4 meshes, 0 gives k = 1 to
        // 3, 2 gives only 2, and 5 gives none, as last is held at 3. Mesh 0 is the object's own,
        // so mesh k goes with record k - 1.
        const int first = partIndex < 1 ? 1 : partIndex;
        const int last = partIndex < 1 ? meshCount - 1 : std::min(partIndex, meshCount - 1);
        for (int k = first; k <= last; ++k) {
            if (const CPrintableObject* record = obj->getMergedObject(k - 1))
                m_parts.append(qMakePair(k, record->m_iId));
        }
    }
    setText(QObject::tr("unmerge part"));
}

void CUndoUnmergeObject::undo()
{
    scene* plate = m_pWorkspace->getScene();
    CPrintableObject* obj = plate->findObjectById(m_iObjectId);
    if (!obj)
        return;
    // Parts are found by the IDs their merged records had; one no longer on the plate is passed
    // over. Going up in mesh index puts each mesh back at its old place, as the lower ones are
    // already in.
    for (const auto& part : qAsConst(m_parts)) {
        CPrintableObject* back = plate->findObjectById(part.second);
        if (!back)
            continue;
        back->restoreOriginalCoordinates();
        obj->restoreOriginalCoordinates();
        obj->insertMeshFrom(back, 0, part.first);
        plate->removeObject(back, true);
    }
    placeById(plate, m_plateIds, m_positions);
    restoreOrder(plate, m_plateIds);
    refreshView(m_pWorkspace);
    plate->profileChanged();
}

void CUndoUnmergeObject::redo()
{
    if (m_bFirstRedo) {
        m_bFirstRedo = false;
        return; // the view unmerges after the push
    }
    scene* plate = m_pWorkspace->getScene();
    CPrintableObject* obj = plate->findObjectById(m_iObjectId);
    if (obj) {
        // unmergeObject takes no part index, so the selection has to be set first.
        obj->setSelectedMesh(m_iPartIndex);
        plate->unmergeObject(obj);
    }
    m_pWorkspace->getGLWidget()->setCurrentObject(obj);
    refreshView(m_pWorkspace);
    plate->profileChanged();
}

// ---------------------------------------------------------------- split

CChangeSplitObject::CChangeSplitObject(const QVector<CPrintableObject*>& objects, const QVector<int>& boundaries,
                                       const PlatePositions& snapshot, glWidgetContainer* workspace,
                                       QUndoCommand* parent)
    : QUndoCommand(parent),
      m_positionsBefore(snapshot),
      m_positionsAfter(platePositions(workspace->getScene())),
      m_boundaries(boundaries),
      m_pWorkspace(workspace)
{
    for (const CPrintableObject* obj : objects)
        m_objectIds.append(obj->m_iId);
    if (!objects.isEmpty())
        setText(QObject::tr("split %1").arg(shownName(objects.first())));
}

// Moves only the vertex count, in the mesh and in its GPU buffer. The vertices past it have to
// stay in place, since undo raises the count again and redo makes the parts from that range.
void CChangeSplitObject::cutFirstMesh(CPrintableObject* obj, int count) const
{
    mesh* first = obj->getMesh(0);
    if (!first)
        return;
    first->setVertexCount(count);
    if (CVertexBuffer* buffer = first->getVertexBuffer())
        buffer->setDrawCount(count, false);
}

void CChangeSplitObject::undo()
{
    scene* plate = m_pWorkspace->getScene();
    CPrintableObject* obj = plate->findObjectById(m_objectIds.value(0));
    if (!obj)
        return;
    cutFirstMesh(obj, m_boundaries.value(m_boundaries.count() - 1));
    for (int i = 1; i < m_objectIds.count(); ++i) {
        if (CPrintableObject* part = plate->findObjectById(m_objectIds.at(i)))
            plate->removeObject(part, false);
    }
    // These positions go by plate index, not by ID, so the parts have to be off the plate first.
    placeByIndex(plate, m_positionsBefore);
    obj->updateRotationMatrix(true);
    m_pWorkspace->getGLWidget()->setCurrentObject(obj);
    refreshView(m_pWorkspace);
    plate->profileChanged();
}

void CChangeSplitObject::redo()
{
    scene* plate = m_pWorkspace->getScene();
    if (anyOnPlate(plate, m_objectIds.mid(1)))
        return; // the push's call: the parts are there
    CPrintableObject* obj = plate->findObjectById(m_objectIds.value(0));
    if (!obj || m_boundaries.count() < 2)
        return;
    cutFirstMesh(obj, m_boundaries.at(1));
    obj->update();
    // Part k spans boundary k to k + 1: with 0, 300, 900 the first object keeps 300 vertices, part
    // 1 gets 300 to 900, and undo sets the count back to 900.
    for (int k = 1; k < m_objectIds.count() && k + 1 < m_boundaries.count(); ++k) {
        CPrintableObject* part = makeSplitPart(obj, m_boundaries.at(k), m_boundaries.at(k + 1));
        if (!part)
            continue;
        // The part takes its recorded ID back; the one it drew returns to the counter.
        --CPrintableObject::s_iNextId;
        part->m_iId = m_objectIds.at(k);
        plate->addObject(part, true);
    }
    placeByIndex(plate, m_positionsAfter);
    refreshView(m_pWorkspace);
    plate->profileChanged();
}
