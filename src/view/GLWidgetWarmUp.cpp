// The view's warm-up: the passes of a first model's frames drawn once each
// for a small object of its own, never shown, before a model comes. Software
// GL makes its code for each state on first use; paid here a pass a turn,
// it neither falls on the first frame with a model nor holds the window's
// events up for long.
#include "GLWidget.h"

#include "CPrintableObject.h"
#include "mesh.h"
#include "scene.h"

#include <QGLShaderProgram>
#include <QOpenGLContext>
#include <QTimer>

#include <utility>

namespace {

// In order, each on a turn of its own: the worker's picture of the plate
// (drawn while the next passes come), the object drawn by its program with
// its stencil marks, then as the object pass draws an unselected object (a
// plate of several parts has them), the object pass keeping that layer,
// then restoring it,
// the footprint of the current object, the halo's mask from the kept
// stencil, the footprint's edges, the halo, a frame's backdrop after it;
// then the picture again: software GL links a program for a later context
// from its cache only once it has linked it twice.
enum WarmUpPass {
    kPicturePass,
    kObjectDraw,
    kUnselectedObjectDraw,
    kObjectPass,
    kObjectRestorePass,
    kFootprintPass,
    kHaloMaskPass,
    kFootprintEdgePass,
    kHaloPass,
    kBackdropAfterHaloPass,
    kSecondPicturePass,
    kWarmUpPasses
};

// Between two passes: the window's own events, timers and replies come first.
constexpr int kPassGapMs = 50;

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
    m_iWarmUpStep = kPicturePass;
    QTimer::singleShot(0, this, &GLWidget::warmUpStep);
}

void GLWidget::warmUpStep()
{
    if (m_iWarmUpStep < 0)
        return;
    if (!drawWarmUpPass()) {
        // The user was quicker: a model's own frames pay what is left.
        endWarmUp();
        return;
    }
    if (++m_iWarmUpStep == kWarmUpPasses)
        endWarmUp();
    else if (!m_warmUpPicture.isStarted())
        QTimer::singleShot(kPassGapMs, this, &GLWidget::warmUpStep);
    // Else the picture's end brings the next pass: on one core the two
    // would share it, and the pass would hold the window's events up longer.
}

bool GLWidget::drawWarmUpPass()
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
    // The view's own state for this pass only: no event comes between.
    scene* plate = std::exchange(m_pScene, m_pWarmUpPlate);
    CPrintableObject* current = std::exchange(m_pCurrentObject, obj);
    CPrintableObject* hovered = std::exchange(m_pHoveredObject, nullptr);
    const QVector<CPrintableObject*> selection = std::exchange(m_selection, {});
    const int mode = std::exchange(m_iViewMode, 0);
    drawWarmUpPass(obj);
    glFinish();
    m_pScene = plate;
    m_pCurrentObject = current;
    m_pHoveredObject = hovered;
    m_selection = selection;
    m_iViewMode = mode;
    // None of its passes may serve the view's own frames.
    forgetKeptPasses();
    m_bFrameInBackBuffer = false;
    return true;
}

// Each pass in the state a frame draws it in.
void GLWidget::drawWarmUpPass(CPrintableObject* obj)
{
    setupCamera(false);
    switch (m_iWarmUpStep) {
    case kPicturePass:
    case kSecondPicturePass:
        startWarmUpPicture(obj);
        break;
    case kObjectDraw:
        // As the object pass draws it before keeping the layer.
        drawMarkedObject(obj, kSelectedBit);
        break;
    case kUnselectedObjectDraw:
        glEnable(GL_DEPTH_TEST);
        drawMarkedObject(obj, kObjectBit);
        break;
    case kObjectPass:
        glEnable(GL_STENCIL_TEST);
        drawObjectPass();
        break;
    case kObjectRestorePass:
        // Again from the layer it keeps, as the frame taking a picture over does.
        for (int i = 0; i < 2; ++i) {
            glEnable(GL_STENCIL_TEST);
            drawObjectPass();
        }
        break;
    case kFootprintPass:
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_BLEND);
        drawFootprint(obj, true);
        break;
    case kHaloMaskPass:
        beginOutlineState();
        m_outline.maskFromStencil(context(), m_camera.viewportSize(), selectionArea(),
                                  m_objectLayer.depthStencil(), kSelectedBit);
        endOutlineState();
        break;
    case kFootprintEdgePass:
        beginOutlineState();
        drawFootprintEdges();
        endOutlineState();
        break;
    case kHaloPass:
        beginOutlineState();
        m_outline.paint(haloColour());
        endOutlineState();
        break;
    case kBackdropAfterHaloPass:
        // As a frame begins after one that ended with a halo.
        glEnable(GL_STENCIL_TEST);
        setupCamera(true);
        break;
    }
}

void GLWidget::drawMarkedObject(CPrintableObject* obj, GLuint stencilBit)
{
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    glStencilFunc(GL_ALWAYS, GLint(stencilBit), 255);
    glStencilMask(stencilBit);
    m_pObjectProgram->bind();
    drawPassObject(obj, m_pObjectProgram, false);
    m_pObjectProgram->release();
    glStencilMask(255);
    glDisable(GL_STENCIL_TEST); // as a frame leaves it
}

void GLWidget::startWarmUpPicture(CPrintableObject* obj)
{
    // One still under way is not waited for.
    PlatePicture::Scene scene;
    if (m_warmUpPicture.isStarted() || !plateScene(&scene) || scene.items.size() != 1)
        return;
    // From a copy, as a new mesh's first picture is drawn: the warm-up's
    // buffers may go before the picture ends.
    scene.items.front().arrays = copiedArrays(obj->getMesh(0), &scene);
    // Once more with the other stencil mark: a plate has selected and unselected parts.
    PlatePicture::Item other = scene.items.front();
    other.stencilBit = scene.items.front().stencilBit == kObjectBit ? kSelectedBit : kObjectBit;
    scene.items.push_back(other);
    if (!m_warmUpPicture.start(QOpenGLContext::currentContext(), std::move(scene), DrawStamp()))
        return;
    // Its targets go on the next turn; their memory serves the next picture.
    m_warmUpPicture.whenDone(this, [this] {
        QTimer::singleShot(0, this, [this] {
            m_warmUpPicture.cancel();
            if (m_iWarmUpStep >= 0)
                QTimer::singleShot(kPassGapMs, this, &GLWidget::warmUpStep);
        });
    });
}

void GLWidget::endWarmUp()
{
    m_iWarmUpStep = kWarmUpDone;
    if (!m_pWarmUpPlate)
        return;
    makeCurrent();
    m_rodBatches.forget(m_pWarmUpPlate->getObject(0));
    delete m_pWarmUpPlate; // its buffers with it
    m_pWarmUpPlate = nullptr;
    forgetKeptPasses();
}
