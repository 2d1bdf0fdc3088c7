/*
 * Records support rods by value and lets an undo stack take them away or build them again. The
 * commands hold no pointer to a rod or an object: removeRods and buildRods look each object up by
 * its ID and skip one that is gone. QUndoStack::push calls redo at once, and both commands let
 * that call pass without effect, because adding is done before it and deleting after it. Records
 * must therefore be taken while the rods stand, and the caller has to do its own half of the work.
 */
#include "workspace/CSupportCommands.h"

#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/scene.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include <QObject>

SupportRodRecord SupportRodRecord::of(const CSupportObject* rod)
{
    SupportRodRecord record;
    float position[2];
    rod->getPosition(position);
    record.position = glm::vec2(position[0], position[1]);
    record.top = rod->getTopZ();
    record.bottom = rod->getBottomZ();
    record.settings = *rod->getSettings();
    return record;
}

// Compares floats exactly, without a tolerance, so a rod whose place or height changed after it
// was recorded is no longer found. The settings are left out: two rods with equal place and
// heights count as the same one.
bool SupportRodRecord::describes(const CSupportObject* rod) const
{
    float p[2];
    rod->getPosition(p);
    return p[0] == position.x && p[1] == position.y && rod->getTopZ() == top && rod->getBottomZ() == bottom;
}

ObjectSupportRecord ObjectSupportRecord::of(const CPrintableObject* obj)
{
    ObjectSupportRecord record;
    record.objectId = obj->m_iId;
    for (int i = 0; i < obj->getSupportCount(); ++i)
        record.rods.append(SupportRodRecord::of(obj->getSupport(i)));
    return record;
}

// ---------------------------------------------------------------- base

changeSupportBase::changeSupportBase(int kind, glWidgetContainer* workspace, CPrintableObject* obj, CSupportObject* rod,
                                     QUndoCommand* parent)
    : QUndoCommand(parent), m_iKind(kind), m_pWorkspace(workspace)
{
    // A rod passed without its object does not count: the last branch then records the whole
    // plate.
    if (obj && rod) {
        m_objects.append({obj->m_iId, {SupportRodRecord::of(rod)}});
    } else if (obj) {
        m_objects.append(ObjectSupportRecord::of(obj));
    } else {
        const scene* plate = workspace->getScene();
        for (int i = 0; i < plate->getObjectCount(); ++i)
            m_objects.append(ObjectSupportRecord::of(plate->getObject(i)));
    }
}

changeSupportBase::changeSupportBase(int kind, glWidgetContainer* workspace,
                                     const QVector<ObjectSupportRecord>& objects, QUndoCommand* parent)
    : QUndoCommand(parent), m_objects(objects), m_iKind(kind), m_pWorkspace(workspace)
{}

changeSupportBase::~changeSupportBase() = default;

// An object without rods still gets a record with an empty list, so a non-empty m_objects does not
// prove that there are rods.
bool changeSupportBase::hasRods() const
{
    for (const ObjectSupportRecord& record : m_objects) {
        if (!record.rods.isEmpty())
            return true;
    }
    return false;
}

void changeSupportBase::removeRods()
{
    const scene* plate = m_pWorkspace->getScene();
    for (const ObjectSupportRecord& record : qAsConst(m_objects)) {
        CPrintableObject* obj = plate->findObjectById(record.objectId);
        if (!obj)
            continue;
        for (const SupportRodRecord& rod : record.rods) {
            for (int i = 0; i < obj->getSupportCount(); ++i) {
                if (rod.describes(obj->getSupport(i))) {
                    obj->removeSupport(obj->getSupport(i));
                    // One record takes one rod: two equal rods have two equal records, and each
                    // removes one. Stopping here also keeps the loop from going on over a list
                    // that has just changed.
                    break;
                }
            }
        }
    }
    m_pWorkspace->getGLWidget()->updateGL();
}

void changeSupportBase::buildRods()
{
    const scene* plate = m_pWorkspace->getScene();
    for (const ObjectSupportRecord& record : qAsConst(m_objects)) {
        CPrintableObject* obj = plate->findObjectById(record.objectId);
        if (!obj || record.rods.isEmpty())
            continue;
        // Four parallel lists: entry i of each belongs to the same rod, so they must be filled
        // together.
        QVector<glm::vec2> positions;
        QVector<float> tops;
        QVector<float> bottoms;
        QVector<supportSettings> settings;
        for (const SupportRodRecord& rod : record.rods) {
            positions.append(rod.position);
            tops.append(rod.top);
            bottoms.append(rod.bottom);
            settings.append(rod.settings);
        }
        // Rods stand at the object's position less its box centre, as its next update puts them.
        float x, y, cx, cy;
        obj->getPosition(&x, &y);
        obj->getCenter(&cx, &cy, nullptr);
        // An object at x = 50 with its box centre at x = 10 gives a base x of 40. The base is
        // taken from where the object is now, not from where it was when recorded.
        const float base[2] = {x - cx, y - cy};
        obj->addSupports(base, positions, tops, bottoms, settings, nullptr);
    }
    m_pWorkspace->getGLWidget()->updateGL();
}

// ---------------------------------------------------------------- add

changeAddSupport::changeAddSupport(glWidgetContainer* workspace, CPrintableObject* obj, CSupportObject* rod,
                                   QUndoCommand* parent)
    : changeSupportBase(0, workspace, obj, rod, parent)
{
    setText(QObject::tr("add support"));
}

changeAddSupport::changeAddSupport(glWidgetContainer* workspace, const QVector<ObjectSupportRecord>& objects,
                                   QUndoCommand* parent)
    : changeSupportBase(0, workspace, objects, parent)
{
    setText(QObject::tr("add support"));
}

void changeAddSupport::undo()
{
    removeRods();
    m_pWorkspace->getScene()->profileChanged();
    // Arms redo, which does nothing until an undo has run.
    m_bUndone = true;
}

void changeAddSupport::redo()
{
    if (!m_bUndone)
        return; // the push's call: the rods are there
    buildRods();
    m_pWorkspace->getScene()->profileChanged();
    m_bUndone = false;
}

// ---------------------------------------------------------------- delete

changeDeleteSupport::changeDeleteSupport(glWidgetContainer* workspace, CPrintableObject* obj, CSupportObject* rod,
                                         QUndoCommand* parent)
    : changeSupportBase(1, workspace, obj, rod, parent)
{
    setText(QObject::tr("remove support"));
}

changeDeleteSupport::changeDeleteSupport(glWidgetContainer* workspace, const QVector<ObjectSupportRecord>& objects,
                                         QUndoCommand* parent)
    : changeSupportBase(1, workspace, objects, parent)
{
    setText(QObject::tr("remove support"));
}

void changeDeleteSupport::redo()
{
    if (m_bFirstRedo) {
        m_bFirstRedo = false;
        return; // the caller removes the rods after the push
    }
    removeRods();
    m_pWorkspace->getScene()->profileChanged();
}

// Does not check whether the rods still stand, so it relies on the caller having removed them
// after the push.
void changeDeleteSupport::undo()
{
    buildRods();
    m_pWorkspace->getScene()->profileChanged();
}
