/*
 * Hands tests the workspace's bars, actions, forms and labels, plus a few values from its preview
 * and support tools, through one thin wrapper around a glWidgetContainer pointer. Nothing is
 * cached: each call reads the workspace as it stands at that moment. Renaming a workspace member
 * therefore means changing one accessor here and not the tests.
 */
#pragma once

// The one way tests reach the workspace's own state: its bars, actions,
// pop-ups and widgets, and where its tools and preview stand.

#include "workspace/glWidgetContainer.h"

class WorkspaceProbe
{
public:
    // The workspace is not owned and not checked for null, so it must outlive the probe.
    explicit WorkspaceProbe(glWidgetContainer* workspace) : m_ws(workspace) {}

    // Accessors are const yet return plain pointers, so a test can trigger an action or change a
    // widget through a const probe.
    QToolBar* cameraBar() const { return m_ws->m_pCameraBar; }
    QToolBar* gcodeBar() const { return m_ws->m_pGcodeBar; }
    QToolBar* modelBar() const { return m_ws->m_pModelBar; }
    QToolBar* settingsBar() const { return m_ws->m_pSettingsBar; }
    QToolBar* toolsBar() const { return m_ws->m_pToolsBar; }
    QToolBar* videoBar() const { return m_ws->m_pVideoBar; }
    QAction* arrangeAction() const { return m_ws->m_pArrangeAction; }
    QAction* clearPlatformAction() const { return m_ws->m_pClearPlatformAction; }
    QAction* deleteAction() const { return m_ws->m_pDeleteAction; }
    QAction* mergeAction() const { return m_ws->m_pMergeAction; }
    QAction* multiplyAction() const { return m_ws->m_pMultiplyAction; }
    QAction* rotate90XAction() const { return m_ws->m_pRotate90XAction; }
    QAction* rotate90YAction() const { return m_ws->m_pRotate90YAction; }
    QAction* rotate90ZAction() const { return m_ws->m_pRotate90ZAction; }
    QAction* rotateAction() const { return m_ws->m_pRotateAction; }
    QAction* scaleAction() const { return m_ws->m_pScaleAction; }
    QAction* settingsAction() const { return m_ws->m_pSettingsAction; }
    QAction* splitAction() const { return m_ws->m_pSplitAction; }
    QAction* startEndGCodeAction() const { return m_ws->m_pStartEndGCodeAction; }
    QAction* supportAction() const { return m_ws->m_pSupportAction; }
    QAction* translateAction() const { return m_ws->m_pTranslateAction; }
    QAction* unmergeAction() const { return m_ws->m_pUnmergeAction; }
    // Forms come back just as the workspace holds them; asking for one neither creates nor shows
    // it.
    CMultiplyForm* multiplyForm() const { return m_ws->m_pMultiplyForm; }
    rotateModelForm* rotateForm() const { return m_ws->m_pRotateForm; }
    scaleModelForm* scaleForm() const { return m_ws->m_pScaleForm; }
    CSettingsDualForm* settingsDualForm() const { return m_ws->m_pSettingsDualForm; }
    CSettingsForm2* settingsForm() const { return m_ws->m_pSettingsForm; }
    CStartEndGCodeForm* startEndForm() const { return m_ws->m_pStartEndForm; }
    CSupportForm* supportForm() const { return m_ws->m_pSupportForm; }
    translateModelForm* translateForm() const { return m_ws->m_pTranslateForm; }
    QPushButton* colorButtonL() const { return m_ws->m_pColorButtonL; }
    QPushButton* colorButtonR() const { return m_ws->m_pColorButtonR; }
    QLabel* filamentLabelL() const { return m_ws->m_pFilamentLabelL; }
    QLabel* filamentLabelR() const { return m_ws->m_pFilamentLabelR; }
    QLabel* fileNameLabel() const { return m_ws->m_pFileNameLabel; }
    QSlider* layerSlider() const { return m_ws->m_pLayerSlider; }
    QMenu* viewModeMenu() const { return m_ws->m_pViewModeMenu; }
    // A reference to the workspace's own list, not a copy: it follows later changes and must not
    // be used after the workspace is gone.
    const QList<QAction*>& toolActions() const { return m_ws->m_toolActions; }

    bool isSlicing() const { return m_ws->m_preview.isSlicing(); }
    // Also a live reference, so take a copy to compare progress before and after an operation.
    const QMap<uint, int>& supportProgress() const { return m_ws->m_support.m_progress; }
    int widestSideToolBar() const { return m_ws->widestSideToolBar(); }
    // Unlike the accessors, this runs the workspace's own code to change what it shows, hence not
    // const.
    void showFileName(const QString& path) { m_ws->showFileName(path); }

private:
    glWidgetContainer* m_ws;
};
