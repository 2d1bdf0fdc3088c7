// The view's warm-up: frames of a small object of its own, drawn but never
// shown, before the first model comes. Software GL makes its code for each
// pass on first use and the kept layer takes fresh memory for its targets;
// paid here, a step a turn, neither falls on the first frame with a model.
#include "GLWidget.h"

#include "CPrintableObject.h"
#include "mesh.h"
#include "scene.h"

#include <QTimer>

#include <utility>

namespace {

// The frames drawn: the object alone; current and under the cursor; the
// same again from the kept passes.
constexpr int kWarmUpFrames = 3;

// A 20 mm cube on the plate's centre.
CPrintableObject* makeWarmUpObject()
{
    auto* obj = new CPrintableObject(QStringLiteral("warm-up"));
    mesh* m = obj->getLastMesh();
    m->allocate(12);
    const float s = 10.0f;
    const glm::vec3 c[8] = {{-s, -s, -s}, {s, -s, -s}, {s, s, -s}, {-s, s, -s},
                            {-s, -s, s},  {s, -s, s},  {s, s, s},  {-s, s, s}};
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    for (const auto& f : faces)
        m->addTriangle(c[f[0]], c[f[1]], c[f[2]]);
    obj->prepareAfterLoad();
    obj->setPosition(0.0f, 0.0f, true);
    return obj;
}

} // namespace

void GLWidget::warmUp()
{
    if (m_iWarmUpStep == kNoWarmUp)
        m_iWarmUpStep = kWarmUpAsked;
}

void GLWidget::startWarmUpAfterFrame()
{
    if (m_iWarmUpStep != kWarmUpAsked)
        return;
    m_iWarmUpStep = 0;
    QTimer::singleShot(0, this, &GLWidget::warmUpStep);
}

void GLWidget::warmUpStep()
{
    if (m_iWarmUpStep < 0)
        return;
    if (!drawWarmUpFrame()) {
        // The user was quicker: a model's own frames pay what is left.
        endWarmUp();
        return;
    }
    if (++m_iWarmUpStep == kWarmUpFrames)
        endWarmUp();
    else
        QTimer::singleShot(0, this, &GLWidget::warmUpStep);
}

bool GLWidget::drawWarmUpFrame()
{
    const bool idle = m_pScene && m_pScene->getObjectCount() == 0 && (m_iViewMode == 0 || m_iViewMode == 1)
        && !m_bRotationMode && !m_bScalingMode && !m_bSupportMode && !m_bRectZoomMode && m_pictureDue.isEmpty()
        && m_pictureShown.isEmpty() && !m_platePicture.isStarted();
    if (!idle || !isValid() || !m_bShadersReady)
        return false;
    makeCurrent();
    if (!m_pWarmUpPlate) {
        m_pWarmUpPlate = new scene;
        float w, d, h;
        m_pScene->getPlatformSize(&w, &d, &h);
        m_pWarmUpPlate->setPlatformSize(w, d, h);
        m_pWarmUpPlate->addObject(makeWarmUpObject(), true);
    }
    CPrintableObject* obj = m_pWarmUpPlate->getObject(0);
    const bool current = m_iWarmUpStep > 0;
    // The view's own state for this frame only: no event comes between.
    scene* plate = std::exchange(m_pScene, m_pWarmUpPlate);
    CPrintableObject* wasCurrent = std::exchange(m_pCurrentObject, current ? obj : nullptr);
    CPrintableObject* wasHovered = m_pHoveredObject;
    const QVector<CPrintableObject*> selection = std::exchange(m_selection, {});
    const int mode = std::exchange(m_iViewMode, 0);
    const int x = std::exchange(m_iLastX, current ? width() / 2 : -1);
    const int y = std::exchange(m_iLastY, current ? height() / 2 : -1);
    if (m_iWarmUpStep != 2)
        forgetKeptPasses();
    paintGL();
    glFinish();
    m_pScene = plate;
    m_pCurrentObject = wasCurrent;
    m_pHoveredObject = wasHovered;
    m_selection = selection;
    m_iViewMode = mode;
    m_iLastX = x;
    m_iLastY = y;
    // None of their passes may serve the view's own frames; the next one
    // here may draw from them.
    if (m_iWarmUpStep != 1)
        forgetKeptPasses();
    m_bFrameInBackBuffer = false;
    return true;
}

void GLWidget::endWarmUp()
{
    m_iWarmUpStep = kWarmUpDone;
    if (m_pWarmUpPlate) {
        makeCurrent();
        m_rodBatches.forget(m_pWarmUpPlate->getObject(0));
        delete m_pWarmUpPlate; // its buffers with it
        m_pWarmUpPlate = nullptr;
        forgetKeptPasses();
    }
    update();
}
