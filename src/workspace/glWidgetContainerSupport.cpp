/*
 * Runs support work as a set of jobs, one per object, tracked by m_support: opening the tool
 * prepares the targets, and the all-overhangs control awaits rods on the prepared ones. The
 * objects report back by signal; objectSupportDone ticks them off, and supportAllDone takes the
 * message and the progress display down at the end. Rods removed and rods placed form one undo
 * step, opened by setSupportControl and pushed when all are placed, when the tool closes or when
 * the next request begins.
 */
#include "workspace/glWidgetContainer.h"

#include "model/scene.h"
#include "popups/CSupportForm.h"
#include "profiles/CProfile.h"
#include "view/GLWidget.h"
#include "workspace/CBalloonTip.h"
#include "workspace/CSceneSteps.h"
#include "workspace/CSupportCommands.h"

#include <QAction>
#include <QDebug>

// The support tool: the mode, the overhang preparation of the objects
// concerned, rods for all overhangs and one progress figure for them all.

QVector<CPrintableObject*> glWidgetContainer::supportTargets() const
{
    // The current object goes first, and onSupport relies on that when it moves it to the end. An
    // object both current and selected is listed once.
    QVector<CPrintableObject*> targets;
    if (CPrintableObject* current = m_pGLWidget->getCurrentObject())
        targets.append(current);
    for (int i = 0; CPrintableObject* obj = m_pGLWidget->getSelectedObjectAt(i); ++i)
        if (!targets.contains(obj))
            targets.append(obj);
    return targets;
}

void glWidgetContainer::onSupport()
{
    if (m_tools.isOpen(WorkspaceTools::Support)) {
        qDebug() << "close support dlg";
        // A step still open is pushed with the rods placed so far. The signals are cut below, so
        // an end reported later would no longer push it.
        pushSupportStep();
        m_pSupportAction->setChecked(false);
        m_pSupportForm->hide();
        m_tools.setOpen(WorkspaceTools::Support, false);
        m_pGLWidget->setSupportMode(false);
        // Goes through the whole scene rather than the targets, as the selection may have changed
        // since the tool opened. Disconnecting an object that was never connected does nothing.
        for (int i = 0; m_pScene && i < m_pScene->getObjectCount(); ++i) {
            CPrintableObject* obj = m_pScene->getObject(i);
            obj->createSupportHelpers(false);
            disconnect(obj, &CPrintableObject::supportOperationDone, this, &glWidgetContainer::objectSupportDone);
            disconnect(obj, &CPrintableObject::supportProgress, this, &glWidgetContainer::supportProgress);
        }
        emit ShowProgress(false);
        m_pGLWidget->update();
        return;
    }

    closeActiveTool();
    // Remembers that a slice was aborted, so that supportAllDone calls the view's supportDone once
    // the preparation has ended. Without a running slice the preparation ends without that call.
    if (m_preview.isSlicing()) {
        emit AbortSlice();
        m_preview.setSlicing(false);
        m_support.setReslicesAfter(true);
    } else {
        m_support.setReslicesAfter(false);
    }
    m_pSupportForm->countDown(false);
    m_pSupportForm->show();
    m_pSupportAction->setChecked(true);
    m_tools.setOpen(WorkspaceTools::Support, true);
    m_pGLWidget->setSupportMode(true);

    QVector<CPrintableObject*> targets;
    if (m_support.isForAllObjects()) {
        for (int i = 0; m_pScene && i < m_pScene->getObjectCount(); ++i)
            targets.append(m_pScene->getObject(i));
    } else {
        targets = supportTargets();
    }
    // The buttons stay disabled until every preparation has ended.
    m_pSupportForm->m_iPendingOperations = targets.size();
    // Every target is registered and connected before the first preparation starts, so an early
    // end cannot pass for the end of them all.
    m_support.begin();
    for (CPrintableObject* obj : targets) {
        m_support.add(obj->m_iId);
        obj->createSupportHelpers(true);
        connect(obj, &CPrintableObject::supportOperationDone, this, &glWidgetContainer::objectSupportDone,
                Qt::UniqueConnection);
        connect(obj, &CPrintableObject::supportProgress, this, &glWidgetContainer::supportProgress,
                Qt::UniqueConnection);
    }
    // In list order for all objects; otherwise the selection first, the current object last.
    if (!m_support.isForAllObjects() && m_pGLWidget->getCurrentObject())
        targets.append(targets.takeFirst());
    // With A current and B and C selected, supportTargets gave A, B, C and the order here is B, C,
    // A.
    for (CPrintableObject* obj : qAsConst(targets))
        obj->startPrepareOverhang();
    emit ShowProgress(true);
    showMessage(tr("Preparing overhanging areas..."), -1);
    m_pGLWidget->update();
}

void glWidgetContainer::setSupportControl(SupportControl type)
{
    if (type != SupportAllOverhangs)
        return;
    if (m_preview.isSlicing()) {
        emit AbortSlice();
        m_preview.setSlicing(false);
    }
    m_support.restart();
    // The view removes the rods of these objects and places new ones on the
    // prepared ones: one step records both. The buttons stay disabled until
    // each has placed its rods; the pop-up counts its own click down after this.
    pushSupportStep();
    // The records are taken while the rods are still there. Of two targets with rods of which one
    // is prepared, both are recorded as removed, but rods are awaited on one only.
    QVector<ObjectSupportRecord> removed;
    for (CPrintableObject* obj : supportTargets()) {
        if (obj->hasSupports())
            removed.append(ObjectSupportRecord::of(obj));
        if (m_support.isPrepared(obj->m_iId))
            m_support.addPlacing(obj->m_iId);
    }
    m_support.startStep(std::make_unique<QUndoCommand>(tr("add support")));
    // The command becomes a child of the step, which owns and deletes it.
    if (!removed.isEmpty())
        new changeDeleteSupport(this, removed, m_support.step());
    m_pSupportForm->setButtonsEnabled(false);
    // Two prepared objects give 3: one end for each and one for the click.
    m_pSupportForm->m_iPendingOperations = m_support.placingCount() + 1;
    m_support.setReslicesAfter(true);
    emit ShowProgress(true);
    showMessage(tr("Adding support..."), -1);
}

void glWidgetContainer::supportProgress(uint ID, int progress)
{
    // A negative result is no figure to show and is dropped.
    const int average = m_support.setProgress(ID, progress);
    if (average < 0)
        return;
    qDebug() << "Preparing overhanding mesh to add support..." << average << "%";
    emit SetProgress(average);
}

void glWidgetContainer::objectSupportDone()
{
    // Serves preparation and placing alike. It depends on sender(), so it works only as a slot of
    // the object's signal, and an id that end() turns down changes nothing.
    auto* obj = qobject_cast<CPrintableObject*>(sender());
    if (!obj || !m_support.end(obj->m_iId))
        return;
    m_pSupportForm->supportAllDone();
    // During preparation there is normally no step and this is passed over. After placing, the
    // step is pushed before supportAllDone can call on the view.
    if (m_support.step() && m_support.isPlaced())
        pushSupportStep();
    supportAllDone();
}

void glWidgetContainer::pushSupportStep()
{
    if (!m_support.step())
        return;
    // Only ids were kept, so each object is looked up again: one that has left the scene or got no
    // rods is left out.
    QVector<ObjectSupportRecord> placed;
    for (int id : m_support.takePlacing()) {
        const CPrintableObject* obj = m_pScene ? m_pScene->findObjectById(id) : nullptr;
        if (obj && obj->hasSupports())
            placed.append(ObjectSupportRecord::of(obj));
    }
    if (!placed.isEmpty())
        new changeAddSupport(this, placed, m_support.step());
    // The step is owned here from now on: it is either released to the push or deleted on return
    // together with its children.
    std::unique_ptr<QUndoCommand> step = m_support.takeStep();
    // Nothing removed and nothing placed is no step.
    if (step->childCount() > 0 && m_pUndoStack)
        m_pSteps->push(step.release());
}

void glWidgetContainer::supportAllDone()
{
    if (!m_support.isDone())
        return;
    closeMessage();
    emit ShowProgress(false);
    if (m_support.reslicesAfter())
        m_pGLWidget->supportDone();
    m_pGLWidget->update();
}
