#include "CMergeCommands.h"

#include "CPrintableObject.h"
#include "CVertexBuffer.h"
#include "GLWidget.h"
#include "glWidgetContainer.h"
#include "mesh.h"
#include "scene.h"
#include "splitParts.h"

#include <QDebug>
#include <QObject>

#include <algorithm>

namespace {

// The index of the merged-part record of obj with the ID; -1 when none.
int recordIndex(const CPrintableObject* obj, int id)
{
    for (int i = 0; i < obj->getMergedObjectCount(); ++i) {
        if (obj->getMergedObject(i)->m_iId == id)
            return i;
    }
    return -1;
}

// Deletes the meshes first .. first + count - 1 of obj, whose vertices are
// in file coordinates, with their merged-part records; the coordinates stay
// so, unmeasured.
void dropMeshes(CPrintableObject* obj, int first, int count)
{
    for (int i = first + count - 1; i >= first; --i) {
        if (i == obj->getMeshCount() - 1) {
            obj->removeLastMesh(false);
        } else {
            obj->removeMesh(i);
            obj->restoreOriginalCoordinates();
        }
    }
}

} // namespace

// ---------------------------------------------------------------- merge

CUndoMergeObject::CUndoMergeObject(const PlatePositions& snapshot, glWidgetContainer* workspace,
                                   QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_positions(snapshot)
    , m_pWorkspace(workspace)
{
    const scene* plate = workspace->getScene();
    for (int i = 0; i < snapshot.count(); ++i) {
        const CPrintableObject* obj = plate->getObject(i);
        m_plateIds.append(obj ? obj->m_iId : 0);
    }
    const GLWidget* view = workspace->getGLWidget();
    if (const CPrintableObject* current = view->getCurrentObject()) {
        MergedAway away{current->m_iId, current->getExtruder(0), {}};
        for (int i = 0; i < current->getMergedObjectCount(); ++i)
            away.parts.append({i, current->getExtruder(i + 1), current->getMergedObject(i)->m_iId});
        m_mergedAway.append(away);
    }
    if (const CPrintableObject* partner = view->getMergePartner())
        m_iTargetId = partner->m_iId;
    setText(QObject::tr("merge parts"));
}

void CUndoMergeObject::redo()
{
    scene* plate = m_pWorkspace->getScene();
    for (const MergedAway& away : qAsConst(m_mergedAway)) {
        CPrintableObject* obj = plate->findObjectById(away.id);
        CPrintableObject* target = plate->findObjectById(m_iTargetId);
        if (!obj || !target)
            continue;
        plate->mergeObjects(target, obj);
        plate->placeObject(target);
        plate->removeObject(obj, true);
    }
    selectObject(m_pWorkspace, m_iReselectId);
    refreshView(m_pWorkspace);
    plate->profileChanged();
}

CPrintableObject* CUndoMergeObject::takeBack(CPrintableObject* target, const MergedAway& away) const
{
    const int r = recordIndex(target, away.id);
    CPrintableObject* obj = r >= 0 ? target->getMergedObject(r) : nullptr;
    if (!obj || !obj->addMeshFrom(target, r + 1)) {
        qDebug() << "error here";
        return nullptr;
    }
    obj->setExtruder(0, away.firstExtruder);
    for (int j = 0; j < away.parts.count(); ++j) {
        const PartRecord& part = away.parts.at(j);
        const int at = recordIndex(target, part.id);
        obj->restoreOriginalCoordinates();
        if (at < 0 || !obj->addMeshFrom(target, at + 1)) {
            qDebug() << "error here";
            continue;
        }
        obj->setExtruder(obj->getMeshCount() - 1, part.extruder);
        obj->addMergedObject(target->getMergedObject(at));
    }
    dropMeshes(target, r + 1, away.parts.count() + 1);
    return obj;
}

void CUndoMergeObject::undo()
{
    scene* plate = m_pWorkspace->getScene();
    m_iReselectId = currentObjectId(m_pWorkspace);
    CPrintableObject* target = plate->findObjectById(m_iTargetId);
    if (!target)
        return;
    target->restoreOriginalCoordinates();
    for (int k = m_mergedAway.count() - 1; k >= 0; --k) {
        if (CPrintableObject* obj = takeBack(target, m_mergedAway.at(k)))
            plate->addObject(obj, true);
    }
    target->prepareAfterChange();
    placeById(plate, m_plateIds, m_positions);
    restoreOrder(plate, m_plateIds);
    refreshView(m_pWorkspace);
    plate->profileChanged();
}

// ---------------------------------------------------------------- unmerge

CUndoUnmergeObject::CUndoUnmergeObject(const PlatePositions& snapshot, int partIndex,
                                       glWidgetContainer* workspace, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_pWorkspace(workspace)
    , m_iPartIndex(partIndex)
    , m_positions(snapshot)
{
    const scene* plate = workspace->getScene();
    for (int i = 0; i < snapshot.count(); ++i) {
        const CPrintableObject* obj = plate->getObject(i);
        m_plateIds.append(obj ? obj->m_iId : 0);
    }
    if (const CPrintableObject* obj = workspace->getGLWidget()->getCurrentObject()) {
        m_iObjectId = obj->m_iId;
        const int meshCount = obj->getMeshCount();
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
        obj->setSelectedMesh(m_iPartIndex);
        plate->unmergeObject(obj);
    }
    m_pWorkspace->getGLWidget()->setCurrentObject(obj);
    refreshView(m_pWorkspace);
    plate->profileChanged();
}

// ---------------------------------------------------------------- split

CChangeSplitObject::CChangeSplitObject(const QVector<CPrintableObject*>& objects,
                                       const QVector<int>& boundaries, const PlatePositions& snapshot,
                                       glWidgetContainer* workspace, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_positionsBefore(snapshot)
    , m_positionsAfter(platePositions(workspace->getScene()))
    , m_boundaries(boundaries)
    , m_pWorkspace(workspace)
{
    for (const CPrintableObject* obj : objects)
        m_objectIds.append(obj->m_iId);
    setText(QObject::tr("split object (ID: %1)").arg(uint(m_objectIds.value(0))));
}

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
