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
    if (m_bSupportMode) {
        qDebug() << "close support dlg";
        pushSupportStep();
        m_pSupportAction->setChecked(false);
        m_pSupportForm->hide();
        m_bSupportMode = false;
        m_pGLWidget->setSupportMode(false);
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
    if (m_bSlicing) {
        emit AbortSlice();
        m_bSlicing = false;
        m_bResliceAfterSupport = true;
    } else {
        m_bResliceAfterSupport = false;
    }
    m_pSupportForm->countDown(false);
    m_pSupportForm->show();
    m_pSupportAction->setChecked(true);
    m_bSupportMode = true;
    m_pGLWidget->setSupportMode(true);

    QVector<CPrintableObject*> targets;
    if (m_bSupportAllObjects) {
        for (int i = 0; m_pScene && i < m_pScene->getObjectCount(); ++i)
            targets.append(m_pScene->getObject(i));
    } else {
        targets = supportTargets();
    }
    // The buttons stay disabled until every preparation has ended.
    m_pSupportForm->m_iPendingOperations = targets.size();
    m_supportProgress.clear();
    m_supportEnded.clear();
    for (CPrintableObject* obj : targets) {
        m_supportProgress[uint(obj->m_iId)] = 0;
        obj->createSupportHelpers(true);
        connect(obj, &CPrintableObject::supportOperationDone, this, &glWidgetContainer::objectSupportDone,
                Qt::UniqueConnection);
        connect(obj, &CPrintableObject::supportProgress, this, &glWidgetContainer::supportProgress,
                Qt::UniqueConnection);
    }
    // In list order for all objects; otherwise the selection first, the current object last.
    if (!m_bSupportAllObjects && m_pGLWidget->getCurrentObject())
        targets.append(targets.takeFirst());
    for (CPrintableObject* obj : qAsConst(targets))
        obj->startPrepareOverhang();
    emit ShowProgress(true);
    showMessage(tr("Preparing overhanging areas..."), -1);
    m_pGLWidget->update();
}

void glWidgetContainer::setSupportControl(int type)
{
    if (supportControlFromSignal(type) != SupportAllOverhangs)
        return;
    if (m_bSlicing) {
        emit AbortSlice();
        m_bSlicing = false;
    }
    for (int& progress : m_supportProgress)
        progress = 0;
    m_supportEnded.clear();
    // The view removes the rods of these objects and places new ones on the
    // prepared ones: one step records both. The buttons stay disabled until
    // each has placed its rods; the pop-up counts its own click down after this.
    pushSupportStep();
    QVector<ObjectSupportRecord> removed;
    for (CPrintableObject* obj : supportTargets()) {
        if (obj->hasSupports())
            removed.append(ObjectSupportRecord::of(obj));
        if (m_supportProgress.contains(uint(obj->m_iId)))
            m_supportPlacing.append(obj->m_iId);
    }
    m_pSupportStep.reset(new QUndoCommand(tr("add support")));
    if (!removed.isEmpty())
        new changeDeleteSupport(this, removed, m_pSupportStep.get());
    m_pSupportForm->setButtonsEnabled(false);
    m_pSupportForm->m_iPendingOperations = m_supportPlacing.size() + 1;
    m_bResliceAfterSupport = true;
    emit ShowProgress(true);
    showMessage(tr("Adding support..."), -1);
}

void glWidgetContainer::supportProgress(uint ID, int progress)
{
    const auto entry = m_supportProgress.find(ID);
    if (entry == m_supportProgress.end())
        return;
    const int previous = entry.value();
    entry.value() = progress;
    int sum = 0;
    for (auto it = m_supportProgress.cbegin(); it != m_supportProgress.cend(); ++it)
        if (it.key() != ID)
            sum += it.value();
    const int n = m_supportProgress.size();
    const int average = (progress + sum) / n;
    if (average == (previous + sum) / n)
        return;
    qDebug() << "Preparing overhanding mesh to add support..." << average << "%";
    emit SetProgress(average);
}

void glWidgetContainer::objectSupportDone()
{
    auto* obj = qobject_cast<CPrintableObject*>(sender());
    if (!obj || m_supportEnded.contains(obj->m_iId))
        return;
    m_supportEnded.insert(obj->m_iId);
    m_pSupportForm->supportAllDone();
    if (m_pSupportStep) {
        bool placed = true;
        for (int id : qAsConst(m_supportPlacing))
            placed = placed && m_supportEnded.contains(id);
        if (placed)
            pushSupportStep();
    }
    supportAllDone();
}

void glWidgetContainer::pushSupportStep()
{
    if (!m_pSupportStep)
        return;
    QVector<ObjectSupportRecord> placed;
    for (int id : qAsConst(m_supportPlacing)) {
        const CPrintableObject* obj = m_pScene ? m_pScene->findObjectById(id) : nullptr;
        if (obj && obj->hasSupports())
            placed.append(ObjectSupportRecord::of(obj));
    }
    m_supportPlacing.clear();
    if (!placed.isEmpty())
        new changeAddSupport(this, placed, m_pSupportStep.get());
    std::unique_ptr<QUndoCommand> step = std::move(m_pSupportStep);
    // Nothing removed and nothing placed is no step.
    if (step->childCount() > 0 && m_pUndoStack)
        m_pSteps->push(step.release());
}

void glWidgetContainer::supportAllDone()
{
    for (int progress : qAsConst(m_supportProgress))
        if (progress != 100)
            return;
    closeMessage();
    emit ShowProgress(false);
    if (m_bResliceAfterSupport)
        m_pGLWidget->supportDone();
    m_pGLWidget->update();
}
