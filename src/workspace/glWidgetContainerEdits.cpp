// The scene edit dispatch: the view's edit reports become undo steps.
#include "workspace/glWidgetContainer.h"

#include "model/scene.h"
#include "view/GLWidget.h"
#include "workspace/CMergeCommands.h"
#include "workspace/CSceneCommands.h"
#include "workspace/CSceneSteps.h"
#include "workspace/CSupportCommands.h"
#include "workspace/roomTexts.h"
#include "workspace/sceneCommandHelpers.h"

#include <QMessageBox>
#include <QUndoStack>

std::function<int(QMessageBox&)> glWidgetContainer::s_runQuestion = [](QMessageBox& box) { return box.exec(); };

void glWidgetContainer::changeModel(ChangeObject type, float x, float y, float z, char axis, void* pVoid)
{
    CPrintableObject* current = m_pGLWidget->getCurrentObject();
    // An edit under way outdates the figures shown, also while its pop-up holds
    // it; a click that leaves the plate as sliced keeps them.
    if (!m_tools.isToggling() && (!m_isPlateAsSliced || !m_isPlateAsSliced()))
        setInfo(QString());
    // Clearing the plate is a step with or without a current object.
    if (!m_pUndoStack || !m_pScene || (!current && type != ClearPlatform))
        return;
    if (axis == 'C' && m_pUndoStack->index() > 0)
        m_pUndoStack->setIndex(m_pUndoStack->index() - 1);
    switch (type) {
    case ClearPlatform:
        if (m_pScene->getObjectCount() == 0)
            return;
        Q_FALLTHROUGH();
    case DeleteObject:
        prepareAddingObject();
        m_pSteps->push(new CUndoDeleteObjectFromScene(type, m_positionSnapshot, this));
        break;
    case MergeReplacingLast:
        // The drag that ends in the merge is no move of its own.
        m_pSteps->takeBackMoveOf(current->m_iId);
        Q_FALLTHROUGH();
    case Merge:
        prepareAddingObject();
        m_pSteps->push(new CUndoMergeObject(m_positionSnapshot, this));
        break;
    case Unmerge:
        prepareAddingObject();
        m_pSteps->push(new CUndoUnmergeObject(m_positionSnapshot, int(x), this));
        break;
    case Move:
    case Rotate:
    case ChangeObject::Scale:
        m_pSteps->report(
            std::make_unique<CChangeObjectInScene>(type, x, y, z, int(axis), this, static_cast<const float*>(pVoid)));
        break;
    default: {
        auto change =
            std::make_unique<CChangeObjectInScene>(type, x, y, z, int(axis), this, static_cast<const float*>(pVoid));
        if (change->changesObject())
            m_pSteps->push(change.release());
        break;
    }
    }
}

void glWidgetContainer::setUndoStack(QUndoStack* stack)
{
    if (m_pUndoStack)
        disconnect(m_pUndoStack, nullptr, this, nullptr);
    m_pUndoStack = stack;
    m_pSteps->setStack(stack);
    if (stack)
        connect(stack, &QUndoStack::indexChanged, this, &glWidgetContainer::followPlate);
}

// Undo and redo take objects off and put them back without the view's
// reports: without a current object the object tools go, and the file
// actions follow the plate.
void glWidgetContainer::followPlate()
{
    if (!m_pScene)
        return;
    if (!m_pGLWidget->getCurrentObject())
        modelIndexChanged(-1);
    if (m_pScene->getObjectCount() > 0)
        emit ModelOpened(true);
}

void glWidgetContainer::prepareAddingObject()
{
    m_positionSnapshot = m_pScene ? platePositions(m_pScene) : PlatePositions();
}

void glWidgetContainer::changeObjectCount(ChangeObject type, uint curClone, CPrintableObject* pObj)
{
    if (!m_pUndoStack || !m_pScene || !pObj)
        return;
    m_pSteps->push(new changeAddObjectToScene(type, curClone, pObj, m_positionSnapshot, this));
    const int count = m_pScene->getObjectCount();
    nameObject(count > 0 ? m_pScene->getObject(count - 1) : nullptr);
}

void glWidgetContainer::changeSplitModel(QVector<CPrintableObject*> Objects, QVector<int> objPosInArray)
{
    if (!m_pScene || Objects.isEmpty())
        return;
    if (m_pUndoStack)
        m_pSteps->push(new CChangeSplitObject(Objects, objPosInArray, m_positionSnapshot, this));
    int left = 0;
    for (CPrintableObject* part : qAsConst(Objects))
        left += !m_pScene->isInsidePlatform(part);
    if (left > 0)
        showWarning(RoomTexts::parts(left, Objects.size(), shownName(Objects.first()), *m_pScene));
}

void glWidgetContainer::changeSupport(bool bAdd, CPrintableObject* pObj, CSupportObject* pSupObj)
{
    if (!m_pUndoStack || !m_pScene)
        return;
    // A rod reported with its object must still be one of its rods.
    if (pObj && pSupObj) {
        bool found = false;
        for (int i = 0; i < pObj->getSupportCount() && !found; ++i)
            found = pObj->getSupport(i) == pSupObj;
        if (!found)
            return;
    }
    if (bAdd) {
        // A click that placed nothing, and the generated rods (recorded by
        // the support tool once placed), are no step here.
        if (pObj && pSupObj)
            m_pSteps->push(new changeAddSupport(this, pObj, pSupObj));
        return;
    }
    if (pObj) {
        // A click that removed no rod is no step.
        if (pSupObj)
            m_pSteps->push(new changeDeleteSupport(this, pObj, pSupObj));
        return;
    }
    // "Remove all rods" takes those of the current object and the selection.
    QVector<CPrintableObject*> objects;
    if (CPrintableObject* current = m_pGLWidget->getCurrentObject())
        objects.append(current);
    for (int i = 0; i < m_pGLWidget->getSelectedObjectCount(); ++i) {
        CPrintableObject* obj = m_pGLWidget->getSelectedObject(i);
        if (obj && !objects.contains(obj))
            objects.append(obj);
    }
    QVector<ObjectSupportRecord> records;
    for (const CPrintableObject* obj : qAsConst(objects)) {
        if (obj->hasSupports())
            records.append(ObjectSupportRecord::of(obj));
    }
    if (!records.isEmpty())
        m_pSteps->push(new changeDeleteSupport(this, records));
}

bool glWidgetContainer::confirmSupportRemoval()
{
    CPrintableObject* current = m_pGLWidget->getCurrentObject();
    if (!current || !current->hasSupports())
        return false;
    QMessageBox box(QMessageBox::Question, tr("Attention"),
                    tr("This operation will remove the supports.\nDo you want to continue?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    if (s_runQuestion(box) != QMessageBox::Yes)
        return true;
    if (m_pUndoStack)
        m_pSteps->push(new changeDeleteSupport(this, current, nullptr));
    current->removeAllSupports();
    return false;
}
