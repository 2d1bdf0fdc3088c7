#pragma once

// The one way tests and benchmarks reach the 3D view's own state: what only
// its events or its frames set, read and set through its parts.

#include "view/GLWidget.h"
#include "view/objectRotater.h"
#include "view/objectScaler.h"

class GLWidgetProbe
{
public:
    explicit GLWidgetProbe(GLWidget* view) : m_view(view) {}

    // Camera.
    float distance() const { return camera().m_fDistance; }
    void setDistance(float distance) { camera().m_fDistance = distance; }
    float panX() const { return camera().m_fPanX; }
    float panY() const { return camera().m_fPanY; }
    void setPanX(float x) { camera().m_fPanX = x; }
    int elevation() const { return camera().m_iElevation; }
    void setElevation(int elevation) { camera().m_iElevation = elevation; }
    float rotationZ() const { return camera().m_fRotationZ; }
    void setRotationZ(float rotation) { camera().m_fRotationZ = rotation; }
    // The camera set up for a frame, with or without its backdrop.
    void setupCamera(bool withBackground) { m_view->setupCamera(withBackground); }

    // Warm-up and kept frames.
    bool isWarmUpPictureStarted() const { return m_view->m_warmUp.m_picture.isStarted(); }
    bool isBackBufferKept() const { return m_view->m_keptFrame.m_bBackBufferKept; }

    // Layer-line drawing.
    void setLineNsPerVertex(double ns) { m_view->m_lines.m_fLineNsPerVertex = ns; }
    void setFrameBudgetNs(double ns) { m_view->m_lines.m_fFrameBudgetNs = ns; }
    void setLineStepMin(int vertices) { m_view->m_lines.m_iLineStepMin = vertices; }
    bool isInteracting() const { return m_view->m_lines.m_bInteracting; }

    // Picking and mouse.
    void moveCursor(int x, int y) { m_view->m_pointer.moveTo(x, y); }
    void setHoveredObject(CPrintableObject* obj) { m_view->m_pointer.setHoveredObject(obj); }
    QRect zoomRect() const { return m_view->m_zoom.rect(); }
    void setZoomRect(const QRect& rect) { m_view->m_zoom.m_rect = rect; }

    // Object passes and the worker's picture.
    void setPictureFromVertices(int vertices) { m_view->m_pictures.m_iFromVertices = vertices; }
    void setCoarseFromVertices(int vertices) { m_view->m_iCoarseFromVertices = vertices; }
    bool isPlatePictureStarted() const { return m_view->m_pictures.m_picture.isStarted(); }
    bool isPlatePictureDone() const { return m_view->m_pictures.m_picture.isDone(); }
    bool hasPictureDue() const { return m_view->m_pictures.hasDue(); }
    bool isCoarseCopyMade(const mesh* m) const { return m_view->m_coarseMeshes.made(m) != nullptr; }
    void startPlatePicture() { m_view->startPlatePicture(); }
    // The next frame draws every pass anew.
    void forgetKeptPasses() { m_view->forgetKeptPasses(); }
    void setShaderFolder(const QString& folder) { m_view->m_shaderFolder = folder; }
    QGLShaderProgram* objectProgram() const { return m_view->m_pObjectProgram; }
    // One frame drawn into the current buffer, without the paint around it.
    void paintGL() { m_view->paintGL(); }

    // Edits and their tools.
    bool isRotationMode() const { return m_view->m_bRotationMode; }
    bool isScalingMode() const { return m_view->m_bScalingMode; }
    bool isSupportMode() const { return m_view->m_bSupportMode; }
    bool isTranslationMode() const { return m_view->m_bTranslationMode; }
    const QVector<CPrintableObject*>& selection() const { return m_view->m_selection; }
    void setSelection(const QVector<CPrintableObject*>& objects) { m_view->m_selection = objects; }
    void addToSelection(CPrintableObject* obj) { m_view->m_selection.append(obj); }
    void setMergePartner(CPrintableObject* obj) { m_view->m_pMergePartner = obj; }
    objectRotater* rotater() const { return m_view->m_pRotater; }
    objectScaler* scaler() const { return m_view->m_pScaler; }
    // The split's steps apart: the source prepared, the worker's output, its parts applied.
    QVector<glm::vec3> prepareSplit(const mesh* first) { return m_view->prepareSplit(first); }
    QVector<glm::vec3>* splitVertices() { return &m_view->m_splitVertices; }
    QVector<int>* splitBoundaries() { return &m_view->m_splitBoundaries; }
    void applySplitResult(CPrintableObject* obj) { m_view->applySplitResult(obj); }
    // Off: frames stay in the back buffer, unswapped, for reading.
    void setAutoBufferSwap(bool on) { m_view->setAutoBufferSwap(on); }

private:
    ViewCamera& camera() const { return m_view->m_camera; }

    GLWidget* m_view;
};
