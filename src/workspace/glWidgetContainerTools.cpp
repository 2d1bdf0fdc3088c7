/*
 * Turns menu, tool bar and key commands into calls on the view and the scene, and keeps the
 * pop-ups in step with the current object. Rotate, scale, translate and support are toggles, one
 * open at a time: opening one, or an edit other than arranging, closes the open one through
 * closeActiveTool, which calls that tool's own toggle. Rotating, scaling and merging ask
 * confirmSupportRemoval, and a true answer calls them off. modelIndexChanged works the other way,
 * filling the pop-ups and enabling the actions from the object at the given index.
 */
#include "workspace/glWidgetContainer.h"

#include "model/scene.h"
#include "popups/CMultiplyForm.h"
#include "popups/rotateModelForm.h"
#include "popups/scaleModelForm.h"
#include "popups/translateModelForm.h"
#include "view/GLWidget.h"
#include "workspace/roomTexts.h"
#include "workspace/sceneCommandHelpers.h"

#include <QAction>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <memory>

// The tool commands: the transform pop-ups' toggles, the one-shot edits, the
// context menu, the keys and the tracking of the view's current object.

void glWidgetContainer::closeActiveTool()
{
    // Each toggle tests its own open flag first and returns after closing, so calling it here
    // closes the tool and does not come back to this method.
    if (m_tools.isOpen(WorkspaceTools::Rotate))
        onRotateModel();
    else if (m_tools.isOpen(WorkspaceTools::Translate))
        onTranslateModel();
    else if (m_tools.isOpen(WorkspaceTools::Scale))
        onScaleModel();
    else if (m_tools.isOpen(WorkspaceTools::Support))
        onSupport();
}

// Common toggle of the three transform tools; setToolMode is the view's member function that
// switches the matching mode. The open flag in m_tools, not the action's check mark, decides
// whether the call opens or closes.
void glWidgetContainer::toggleTransformTool(WorkspaceTools::Tool tool, QAction* action, CPopupFormBase* popup,
                                            void (GLWidget::*setToolMode)(bool), const char* closingLine,
                                            bool asksAboutSupports)
{
    // Opening or closing a tool is no edit: only a slice it asks for, when the
    // placement moves something, outdates the figures.
    const auto setToolModeKeepingFigures = [&](bool on) {
        m_tools.setToggling(true);
        (m_pGLWidget->*setToolMode)(on);
        m_tools.setToggling(false);
    };
    if (m_tools.isOpen(tool)) {
        qDebug() << closingLine;
        // Needed when closeActiveTool makes the call: no trigger has then changed this action's
        // check mark.
        action->setChecked(false);
        popup->hide();
        m_tools.setOpen(tool, false);
        setToolModeKeepingFigures(false);
        m_pGLWidget->update();
        return;
    }
    // Runs before the question, so the tool open until now stays closed even if the user keeps the
    // rods.
    closeActiveTool();
    if (asksAboutSupports && confirmSupportRemoval()) {
        // The trigger checked the action; the tool stays closed.
        action->setChecked(false);
        return;
    }
    popup->show();
    action->setChecked(true);
    m_tools.setOpen(tool, true);
    setToolModeKeepingFigures(true);
    m_pGLWidget->update();
}

void glWidgetContainer::onRotateModel()
{
    toggleTransformTool(WorkspaceTools::Rotate, m_pRotateAction, m_pRotateForm, &GLWidget::setRotationMode,
                        "close rotation dlg", true);
}

void glWidgetContainer::onScaleModel()
{
    toggleTransformTool(WorkspaceTools::Scale, m_pScaleAction, m_pScaleForm, &GLWidget::setScalingMode,
                        "close scaling dlg", true);
}

void glWidgetContainer::onTranslateModel()
{
    toggleTransformTool(WorkspaceTools::Translate, m_pTranslateAction, m_pTranslateForm, &GLWidget::setTranslationMode,
                        "close translation dlg", false);
}

void glWidgetContainer::onRotateModel90()
{
    closeActiveTool();
    if (confirmSupportRemoval())
        return;
    const QObject* source = sender();
    // A sender that is neither the z nor the y action, or no sender at all, turns about x.
    const char axis = source == m_pRotate90ZAction ? 'z' : source == m_pRotate90YAction ? 'y' : 'x';
    const int angle = m_pRotateForm->rotationValue(axis);
    // Keeps the angle within -180 to 180: 60 becomes 150 and 90 becomes 180, while 120 would pass
    // the limit and becomes 120 - 270 = -150, the same position as 210.
    const int turned = angle + 90 <= 180 ? angle + 90 : angle - 270;
    m_pRotateForm->setRotation(float(turned), axis);
    // The view gets the resulting angle, not the step of 90, and the pop-up was given the same
    // value.
    m_pGLWidget->rotateModel(float(turned), axis);
}

void glWidgetContainer::onMirrorModel()
{
    closeActiveTool();
}

void glWidgetContainer::onMultiply()
{
    closeActiveTool();
    m_pMultiplyForm->setCopies(1);
    m_pMultiplyForm->updateWindowPos();
    if (m_pMultiplyForm->exec() != QDialog::Accepted)
        return;
    // Taken before the copies are made, since the warning names the object that was multiplied.
    const CPrintableObject* source = m_pGLWidget->getCurrentObject();
    const int wanted = m_pMultiplyForm->copies();
    const int before = m_pScene ? m_pScene->getObjectCount() : 0;
    m_pGLWidget->multiplyModel(wanted);
    // Counted from the scene, because multiplyModel may place fewer than asked for. With 2 objects
    // before, 5 wanted and 6 afterwards, made is 4 and the warning follows.
    const int made = m_pScene ? m_pScene->getObjectCount() - before : 0;
    if (!source || !m_pScene || made >= wanted)
        return;
    // The balloon opens on a turn of its own: the window is not held for the multiply and it together.
    const QString warning = RoomTexts::copies(made, wanted, shownName(source), *m_pScene);
    // The text is built beforehand and captured by value, so the delayed call needs neither the
    // object nor the scene. With this as context, Qt drops the call if the workspace is destroyed
    // first.
    QTimer::singleShot(0, this, [this, warning] { showWarning(warning); });
}

void glWidgetContainer::onSplit()
{
    closeActiveTool();
    m_pGLWidget->splitModel();
}

void glWidgetContainer::onDelete()
{
    closeActiveTool();
    m_pGLWidget->deleteModel();
    // The last object of the list becomes the current one, so deleting repeatedly works through
    // the plate. An emptied plate gets no current object here.
    if (m_pScene && m_pScene->getObjectCount() > 0) {
        m_pGLWidget->setCurrentObject(m_pScene->getObject(m_pScene->getObjectCount() - 1));
        m_pGLWidget->updateGL();
    }
}

void glWidgetContainer::onClearPlatform()
{
    closeActiveTool();
    m_pGLWidget->clearPlatform();
}

void glWidgetContainer::onMergeDualExtrusion()
{
    // Asked first: keeping the rods leaves an open tool open.
    if (confirmSupportRemoval())
        return;
    closeActiveTool();
    m_pGLWidget->mergeModels();
}

void glWidgetContainer::onUnmergeDualExtrusion()
{
    closeActiveTool();
    m_pGLWidget->unmergeModels();
}

void glWidgetContainer::onArrangeModels()
{
    // Leaves an open tool open. The one-by-one warning's balloon also leads here when it is
    // clicked.
    if (m_pScene)
        m_pScene->arrangeModels();
}

void glWidgetContainer::showContextMenu(QPoint point, bool bFull, bool bMerge, bool bUnmerge)
{
    // The full menu offers the object's edits, with merge and unmerge only where the caller allows
    // them. The short one offers arranging and clearing, and on an empty plate no menu appears.
    QList<QAction*> actions;
    if (bFull) {
        actions << m_pScaleAction << m_pRotateAction << m_pMultiplyAction << m_pSplitAction << m_pDeleteAction;
        if (bMerge)
            actions << m_pMergeAction;
        if (bUnmerge)
            actions << m_pUnmergeAction;
        actions << m_pClearPlatformAction << m_pArrangeAction;
    } else if (m_pScene && m_pScene->getObjectCount() > 0) {
        actions << m_pArrangeAction << m_pClearPlatformAction;
    }
    if (actions.isEmpty())
        return;
    // The actions stay the workspace's; the menu goes when it closes.
    std::unique_ptr<QMenu> menu(new QMenu(this));
    menu->addActions(actions);
    // exec() returns only when the menu has closed, so the pointer deletes it after the choice has
    // been made.
    menu->exec(point);
}

void glWidgetContainer::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Tab gets this far only because focusNextPrevChild returns false; otherwise Qt would use it
    // to move the focus.
    case Qt::Key_Tab: selectNextObject(); break;
    case Qt::Key_Delete: onDelete(); break;
    default: QWidget::keyPressEvent(event);
    }
}

bool glWidgetContainer::focusNextPrevChild(bool)
{
    // False tells Qt that no focus move took place, and the key is then delivered to
    // keyPressEvent.
    return false;
}

void glWidgetContainer::selectNextObject()
{
    if (!m_pScene || m_pScene->getObjectCount() == 0)
        return;
    const int count = m_pScene->getObjectCount();
    CPrintableObject* current = m_pGLWidget->getCurrentObject();
    // Stays 0 when there is no current object or it is not in the scene, so the first object is
    // chosen.
    int next = 0;
    for (int i = 0; current && i < count; ++i)
        if (m_pScene->getObject(i) == current) {
            // Wraps round at the end: of 3 objects, index 2 leads to (2 + 1) % 3 = 0. A single
            // object follows itself.
            next = (i + 1) % count;
            break;
        }
    m_pGLWidget->changeCurrentObject(m_pScene->getObject(next));
    m_pGLWidget->updateGL();
}

void glWidgetContainer::modelIndexChanged(int curIndex)
{
    // All three pop-ups are filled below, so nothing is done until they exist.
    if (!m_pRotateForm || !m_pTranslateForm || !m_pScaleForm)
        return;
    // Kept even without a scene. An index outside the list, such as the -1 from setScene, means no
    // current object.
    m_iCurrentIndex = curIndex;
    if (!m_pScene)
        return;
    const int count = m_pScene->getObjectCount();
    // An empty plate also runs on to the end of the method, where the object actions are disabled.
    if (count == 0) {
        m_pInfoLabel->setText(QString());
        nameObject(nullptr);
        emit ModelOpened(false);
    } else if (curIndex >= 0 && curIndex < count) {
        CPrintableObject* obj = m_pScene->getObject(curIndex);
        // The translate action stands for the whole list, which is switched together here and in
        // setActionsEnabled.
        if (!m_pTranslateAction->isEnabled())
            for (QAction* action : toolActionsOfObject())
                action->setEnabled(true);
        nameObject(obj);
        float sx, sy, sz, ax, ay, az;
        obj->getOriginalSize(&sx, &sy, &sz);
        obj->getRotation(&ax, &ay, &az);
        m_pRotateForm->setObjectSize(sx, sy, sz);
        m_pRotateForm->setRotation(ax, 'x');
        m_pRotateForm->setRotation(ay, 'y');
        m_pRotateForm->setRotation(az, 'z');
        float px, py;
        obj->getPosition(&px, &py);
        // getPosition yields x and y only, so the height is given as 0.
        m_pTranslateForm->setTranslation(px, py, 0);
        // Cleared before the size, ranges and scale are filled in, as these values come from the
        // object and are no edit by the user.
        m_pScaleForm->setEmitFlag(false);
        m_pScaleForm->setObjectSize(sx, sy, sz);
        m_pScaleForm->setRanges();
        float kx, ky, kz;
        obj->getScale(&kx, &ky, &kz);
        m_pScaleForm->setScale(kx, ky, kz);
        return;
    }
    for (QAction* action : toolActionsOfObject())
        action->setEnabled(false);
    // Without a current object, a lone object is still named in the header; with several, the name
    // stays empty.
    nameObject(count == 1 ? m_pScene->getObject(0) : nullptr);
}

QList<QAction*> glWidgetContainer::toolActionsOfObject() const
{
    // Returned by value, so setActionsEnabled can append merge and unmerge to its own copy.
    // Arranging is not in the list, as it needs no current object.
    return {m_pTranslateAction, m_pScaleAction,         m_pRotateAction,   m_pRotate90XAction,
            m_pRotate90YAction, m_pRotate90ZAction,     m_pMultiplyAction, m_pSplitAction,
            m_pDeleteAction,    m_pClearPlatformAction, m_pSupportAction};
}

void glWidgetContainer::rectZoomingDone()
{
    // setChecked emits toggled but not triggered, so a slot on triggered is not run again by this.
    m_pZoomAction->setChecked(false);
}
