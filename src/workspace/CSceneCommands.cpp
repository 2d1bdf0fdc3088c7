#include "workspace/CSceneCommands.h"

#include "app/shownNumber.h"
#include "model/CPrintableObject.h"
#include "model/scene.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include <QFileInfo>
#include <QObject>

#include <algorithm>
#include <cstring>

namespace {

// Shifts ASCII lower case only: 'y' becomes 'Y', and any other character comes back as it is.
char upperAxis(char axis)
{
    return axis >= 'a' && axis <= 'z' ? char(axis - 'a' + 'A') : axis;
}

// The axis' index 0 to 2; -1 for any other letter (all axes).
int axisIndex(char axis)
{
    switch (upperAxis(axis)) {
    case 'X': return 0;
    case 'Y': return 1;
    case 'Z': return 2;
    default: return -1;
    }
}

QString figure(float value)
{
    return shownNumber(double(value), 'g', 6);
}

// Sets the scale with update unless the object has it already.
void applyScale(CPrintableObject* obj, const float scale[3])
{
    float now[3], prev[3];
    obj->getScale(&now[0], &now[1], &now[2]);
    obj->getPrevScale(&prev[0], &prev[1], &prev[2]);
    // The previous scale has to match as well, so an object whose current scale is right but whose
    // previous one differs still gets the update. The comparison is exact, without a tolerance.
    if (std::equal(now, now + 3, scale) && std::equal(prev, prev + 3, scale))
        return;
    obj->setScale(scale[0], scale[1], scale[2], true);
}

} // namespace

// ---------------------------------------------------------------- change

CChangeObjectInScene::CChangeObjectInScene(ChangeObject kind, float x, float y, float z, int axis,
                                           glWidgetContainer* workspace, const float* quaternion, QUndoCommand* parent)
    : QUndoCommand(parent), m_kind(kind), m_axis(char(axis)), m_pWorkspace(workspace)
{
    // Four floats are read. With null the identity 0, 0, 0, 1 stays, which is also what redo then
    // applies for a rotation kind.
    if (quaternion)
        std::memcpy(m_newQuaternion, quaternion, sizeof m_newQuaternion);
    const CPrintableObject* obj = workspace->getGLWidget()->getCurrentObject();
    // ID 0 marks a step built without a current object; changesObject answers false for it.
    m_iObjectId = obj ? obj->m_iId : 0;
    m_sObjectName = obj ? shownName(obj) : QString();
    const int a = axisIndex(m_axis);
    if (obj) {
        switch (kind) {
        case Move:
            obj->getPosition(&m_oldPosition[0], &m_oldPosition[1]);
            std::copy(m_oldPosition, m_oldPosition + 2, m_newPosition);
            // The coordinate of the other axis is ignored: from 10, 20 with axis Y and arguments
            // 5, 30 the new position is 10, 30. Z or an unknown letter takes both.
            if (a != 1)
                m_newPosition[0] = x;
            if (a != 0)
                m_newPosition[1] = y;
            break;
        case Rotate:
            obj->getRotation(&m_oldAngles[0], &m_oldAngles[1], &m_oldAngles[2]);
            obj->getQuaternion(m_oldQuaternion);
            std::copy(m_oldAngles, m_oldAngles + 3, m_newAngles);
            if (a >= 0) {
                // A single angle comes in x whatever the axis is: old angles 10, 0, 5 with axis Y
                // and x = 30 give 10, 30, 5. Scale differs, reading the argument that belongs to
                // its axis.
                m_newAngles[a] = x;
            } else {
                m_newAngles[0] = x;
                m_newAngles[1] = y;
                m_newAngles[2] = z;
            }
            break;
        case Scale: {
            obj->getScale(&m_oldScale[0], &m_oldScale[1], &m_oldScale[2]);
            std::copy(m_oldScale, m_oldScale + 3, m_newScale);
            const float given[3] = {x, y, z};
            if (a >= 0)
                m_newScale[a] = given[a];
            else
                std::copy(given, given + 3, m_newScale);
            break;
        }
        // The new angles keep their initial 0, 0, 0, which is the state redo sets. ResetScale
        // relies on the initial 1, 1, 1 in the same way.
        case ResetRotation:
            obj->getRotation(&m_oldAngles[0], &m_oldAngles[1], &m_oldAngles[2]);
            obj->getQuaternion(m_oldQuaternion);
            break;
        case ResetScale: obj->getScale(&m_oldScale[0], &m_oldScale[1], &m_oldScale[2]); break;
        case LayFlat:
            m_newAngles[0] = x;
            m_newAngles[1] = y;
            m_newAngles[2] = z;
            obj->getRotation(&m_oldAngles[0], &m_oldAngles[1], &m_oldAngles[2]);
            obj->getQuaternion(m_oldQuaternion);
            break;
        // Only the old scale is recorded; redo works out the new one from the platform size.
        case ScaleToMax: obj->getScale(&m_oldScale[0], &m_oldScale[1], &m_oldScale[2]); break;
        default: break;
        }
    }
    // Both lists start from the plate as it stands now. A merge replaces only the redo list, and
    // undo refreshes it.
    m_redoPositions = m_undoPositions = platePositions(workspace->getScene());
    updateText();
}

// CSceneSteps::report takes false as the opening of an edit and lets the report wait until a
// merged later one turns the answer to true. mergeWith uses the same answer to drop a step that
// returned to its start.
bool CChangeObjectInScene::changesObject() const
{
    if (m_iObjectId == 0)
        return false;
    switch (m_kind) {
    case Move: return !std::equal(m_oldPosition, m_oldPosition + 2, m_newPosition);
    case Rotate:
    case ResetRotation:
    case LayFlat:
        // A difference in either form counts, since undo and redo hand both the angles and the
        // quaternion to setRotation.
        return !std::equal(m_oldAngles, m_oldAngles + 3, m_newAngles)
               || !std::equal(m_oldQuaternion, m_oldQuaternion + 4, m_newQuaternion);
    case Scale:
    case ResetScale: return !std::equal(m_oldScale, m_oldScale + 3, m_newScale);
    default: return true; // the new state is worked out by the edit itself
    }
}

bool CChangeObjectInScene::isRotation() const
{
    return m_kind == Rotate || m_kind == ResetRotation || m_kind == LayFlat;
}

// ScaleToMax belongs here for undo, which restores the old scale; redo handles it in a branch of
// its own.
bool CChangeObjectInScene::isScaling() const
{
    return m_kind == Scale || m_kind == ResetScale || m_kind == ScaleToMax;
}

// Runs again after each merge, so the text shows the merged figures instead of those of the first
// report.
void CChangeObjectInScene::updateText()
{
    const QString& name = m_sObjectName;
    const int a = axisIndex(m_axis);
    const QString axis = QString(QChar(m_axis));
    switch (m_kind) {
    case Move:
        setText(QObject::tr("move of %1 to %2, %3").arg(name, figure(m_newPosition[0]), figure(m_newPosition[1])));
        break;
    case Rotate:
        setText(a < 0 ? QObject::tr("rotation of %1").arg(name)
                      : QObject::tr("rotation of %1 by %2 degrees around %3").arg(name, figure(m_newAngles[a]), axis));
        break;
    case Scale:
        setText(a < 0 ? QObject::tr("scaling factor")
                      : QObject::tr("scaling of %1 by %2 along %3").arg(name, figure(m_newScale[a]), axis));
        break;
    case ResetPosition: setText(QObject::tr("reset position")); break;
    case ResetRotation: setText(QObject::tr("reset rotation")); break;
    case ResetScale: setText(QObject::tr("reset scaling factor")); break;
    case LayFlat: setText(QObject::tr("lay flat")); break;
    case ScaleToMax: setText(QObject::tr("scale to max")); break;
    default: break;
    }
}

void CChangeObjectInScene::undo()
{
    scene* plate = m_pWorkspace->getScene();
    m_iReselectId = currentObjectId(m_pWorkspace);
    // Live positions are read before anything is restored, so redo can return to the plate as it
    // was just before this undo, objects pushed aside included.
    for (int i = 0; i < m_redoPositions.count(); ++i) {
        if (const CPrintableObject* obj = plate->getObject(i))
            obj->getPosition(&m_redoPositions[i].first, &m_redoPositions[i].second);
    }
    CPrintableObject* obj = plate->findObjectById(m_iObjectId);
    if (!obj)
        return;
    // Moves and position resets match neither branch; the positions placed below are all they
    // need.
    if (isScaling())
        applyScale(obj, m_oldScale);
    else if (isRotation())
        obj->setRotation(m_oldAngles[0], m_oldAngles[1], m_oldAngles[2], m_oldQuaternion[0], m_oldQuaternion[1],
                         m_oldQuaternion[2], m_oldQuaternion[3], true);
    placeByIndex(plate, m_undoPositions);
    m_pWorkspace->getGLWidget()->setCurrentObject(obj);
    refreshView(m_pWorkspace);
    plate->profileChanged();
}

void CChangeObjectInScene::redo()
{
    scene* plate = m_pWorkspace->getScene();
    const bool first = m_bFirstRedo;
    // Cleared before the lookup, so the push's call counts as the first even if the object is not
    // found.
    m_bFirstRedo = false;
    CPrintableObject* obj = plate->findObjectById(m_iObjectId);
    if (!obj)
        return;
    // Runs on the push's call too; applyScale does nothing if the view has already set this scale.
    if (m_kind == Scale || m_kind == ResetScale) {
        applyScale(obj, m_newScale);
    } else if (isRotation() && !first) {
        obj->setRotation(m_newAngles[0], m_newAngles[1], m_newAngles[2], m_newQuaternion[0], m_newQuaternion[1],
                         m_newQuaternion[2], m_newQuaternion[3], true);
    } else if (m_kind == ScaleToMax) {
        // Computed anew on every redo, the push's included, because no resulting scale is stored.
        glm::vec3 size;
        plate->getPlatformSize(&size.x, &size.y, &size.z);
        obj->scaleToMax(size);
    }
    placeByIndex(plate, m_redoPositions);
    // Zero until an undo has noted the selection, so the push's call leaves the view's selection
    // alone.
    if (m_iReselectId != 0) {
        selectObject(m_pWorkspace, m_iReselectId);
        refreshView(m_pWorkspace);
        m_iReselectId = 0;
    }
    // The push's call comes with the view's own edit, which starts its run.
    if (!first)
        plate->profileChanged();
}

bool CChangeObjectInScene::mergeWith(const QUndoCommand* other)
{
    // The cast does real work: CChangeSplitObject returns the same id(), so the stack can offer
    // one here. CSceneSteps::report also calls this directly on its waiting report.
    const auto* change = dynamic_cast<const CChangeObjectInScene*>(other);
    if (!change || change->m_kind != m_kind || change->m_axis != m_axis || change->m_iObjectId != m_iObjectId)
        return false;
    // Only the new side is taken over. The old values and m_undoPositions stay, so a move from 0
    // to 10 merged with one from 10 to 25 is undone from 25 to 0.
    std::copy(change->m_newPosition, change->m_newPosition + 2, m_newPosition);
    std::copy(change->m_newScale, change->m_newScale + 3, m_newScale);
    std::copy(change->m_newAngles, change->m_newAngles + 3, m_newAngles);
    std::copy(change->m_newQuaternion, change->m_newQuaternion + 4, m_newQuaternion);
    m_redoPositions = change->m_redoPositions;
    m_iReselectId = change->m_iReselectId;
    m_iObjectId = change->m_iObjectId;
    m_pWorkspace = change->m_pWorkspace;
    updateText();
    // Edits that end where they began leave no step.
    setObsolete(!changesObject());
    // True even for an obsolete step: the stack then deletes both commands.
    return true;
}

// ---------------------------------------------------------------- add

changeAddObjectToScene::changeAddObjectToScene(ChangeObject kind, uint actionNumber, CPrintableObject* added,
                                               const PlatePositions& snapshot, glWidgetContainer* workspace,
                                               QUndoCommand* parent)
    : QUndoCommand(parent),
      m_kind(kind),
      m_positionsBefore(snapshot),
      m_positionsAfter(platePositions(workspace->getScene())),
      m_addedIds{added->m_iId},
      m_iActionNumber(actionNumber),
      m_iReselectId(currentObjectId(workspace)),
      m_sFileName(shownName(added)),
      m_sSourceName(QFileInfo(added->m_sSourceName).fileName()),
      m_pWorkspace(workspace)
{
    // The step is built once the object is on the plate: the positions after are read from the
    // plate, those before come from the caller.
    updateText();
}

void changeAddObjectToScene::updateText()
{
    if (m_kind == LoadFile)
        setText(QObject::tr("load file %1").arg(m_sFileName));
    else if (m_kind == Multiply)
        setText(QObject::tr("multiply %1").arg(m_sSourceName));
}

bool changeAddObjectToScene::mergeWith(const QUndoCommand* other)
{
    const auto* add = dynamic_cast<const changeAddObjectToScene*>(other);
    // Only the newcomer's kind is tested, so a later file load always stays a step of its own,
    // while copies join if they share the action number.
    if (!add || add->m_kind == LoadFile || add->m_iActionNumber != m_iActionNumber)
        return false;
    // The newcomer has not merged with anything yet, so it holds exactly one ID.
    m_addedIds.append(add->m_addedIds.first());
    m_positionsAfter = platePositions(m_pWorkspace->getScene());
    m_kind = add->m_kind;
    updateText();
    return true;
}

void changeAddObjectToScene::undo()
{
    scene* plate = m_pWorkspace->getScene();
    // The added objects leave first, because the positions before are matched by list index and
    // describe the plate without them.
    m_removed.takeOff(plate, m_addedIds);
    placeByIndex(plate, m_positionsBefore);
    selectObject(m_pWorkspace, m_iReselectId);
    refreshView(m_pWorkspace);
    plate->profileChanged();
}

void changeAddObjectToScene::redo()
{
    scene* plate = m_pWorkspace->getScene();
    if (anyOnPlate(plate, m_addedIds))
        return; // the push's call: the objects are there
    m_removed.putBack(plate);
    placeByIndex(plate, m_positionsAfter);
    plate->profileChanged();
    selectObject(m_pWorkspace, m_iReselectId);
    refreshView(m_pWorkspace);
}

// ---------------------------------------------------------------- delete

CUndoDeleteObjectFromScene::CUndoDeleteObjectFromScene(ChangeObject kind, const PlatePositions& snapshot,
                                                       glWidgetContainer* workspace, QUndoCommand* parent)
    : QUndoCommand(parent), m_positions(snapshot), m_pWorkspace(workspace)
{
    const scene* plate = workspace->getScene();
    // Cut to the snapshot's length so that each ID has a position beside it: with five objects and
    // four positions the fifth ID is left out.
    m_plateIds = plateIds(plate).mid(0, snapshot.count());
    QList<const CPrintableObject*> leaving;
    if (kind == DeleteObject) {
        if (const CPrintableObject* current = workspace->getGLWidget()->getCurrentObject())
            leaving.append(current);
    } else if (kind == ClearPlatform) {
        for (int i = 0; i < plate->getObjectCount(); ++i)
            leaving.append(plate->getObject(i));
    }
    for (const CPrintableObject* obj : qAsConst(leaving)) {
        m_deletedIds.append(obj->m_iId);
        m_deleted.keep(obj);
    }
    if (kind == DeleteObject && !leaving.isEmpty())
        setText(QObject::tr("delete %1").arg(shownName(leaving.first())));
    else if (kind == ClearPlatform)
        setText(QObject::tr("clear platform"));
}

void CUndoDeleteObjectFromScene::redo()
{
    if (m_bFirstRedo) {
        m_bFirstRedo = false;
        return; // the view deletes the objects itself
    }
    scene* plate = m_pWorkspace->getScene();
    m_deleted.takeOff(plate, m_deletedIds);
    selectObject(m_pWorkspace, m_iReselectId);
    refreshView(m_pWorkspace);
    plate->profileChanged();
}

void CUndoDeleteObjectFromScene::undo()
{
    scene* plate = m_pWorkspace->getScene();
    // Noted before the selection changes below; redo selects this object again.
    m_iReselectId = currentObjectId(m_pWorkspace);
    CPrintableObject* last = m_deleted.putBack(plate);
    // The returned objects sit at the end of the list, so positions go by ID here, not by index.
    // Deleting 2 from 1, 2, 3 and undoing gives 1, 3, 2 until restoreOrder makes it 1, 2, 3 again.
    placeById(plate, m_plateIds, m_positions);
    restoreOrder(plate, m_plateIds);
    // After a single deletion this is the deleted object, after a clear the last one in list
    // order, and null if nothing was kept.
    m_pWorkspace->getGLWidget()->setCurrentObject(last);
    refreshView(m_pWorkspace);
    plate->profileChanged();
}
