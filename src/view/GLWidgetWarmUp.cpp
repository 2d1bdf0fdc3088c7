// The view's warm-up: the passes of a first model's frames drawn once each
// for a small object of its own, never shown, before a model comes. Software
// GL makes its code for each state on first use; paid here a pass a turn,
// it neither falls on the first frame with a model nor holds the window's
// events up for long.
#include "view/GLWidget.h"

#include "model/CPrintableObject.h"
#include "model/scene.h"

#include <QGLShaderProgram>
#include <QOpenGLContext>
#include <QTimer>

#include <utility>

void GLWidget::warmUp()
{
    m_warmUp.ask();
}

void GLWidget::startWarmUpAfterFrame()
{
    if (m_warmUp.begin())
        QTimer::singleShot(0, this, &GLWidget::warmUpStep);
}

void GLWidget::warmUpStep()
{
    if (!m_warmUp.isRunning())
        return;
    if (!drawWarmUpPass()) {
        // The user was quicker: a model's own frames pay what is left.
        endWarmUp();
        return;
    }
    if (!m_warmUp.next())
        endWarmUp();
    else if (!m_warmUp.picture().isStarted())
        QTimer::singleShot(ViewWarmUp::kPassGapMs, this, &GLWidget::warmUpStep);
    // Else the picture's end brings the next pass: on one core the two
    // would share it, and the pass would hold the window's events up longer.
}

bool GLWidget::drawWarmUpPass()
{
    const bool idle = m_pScene && m_pScene->getObjectCount() == 0
                      && (m_viewMode == ViewNormal || m_viewMode == ViewOverhang) && !m_bRotationMode && !m_bScalingMode
                      && !m_bSupportMode && !m_zoom.isOn() && !m_pictures.hasDue() && !m_pictures.hasShown()
                      && !m_pictures.picture().isStarted();
    if (!idle || !isValid() || !m_bShadersReady)
        return false;
    makeCurrent();
    scene* warmUpPlate = m_warmUp.plate(*m_pScene);
    CPrintableObject* obj = warmUpPlate->getObject(0);
    // The view's own state for this pass only: no event comes between.
    scene* plate = std::exchange(m_pScene, warmUpPlate);
    CPrintableObject* current = std::exchange(m_pCurrentObject, obj);
    CPrintableObject* hovered = m_pointer.hoveredObject();
    m_pointer.setHoveredObject(nullptr);
    const QVector<CPrintableObject*> selection = std::exchange(m_selection, {});
    const ViewMode mode = std::exchange(m_viewMode, ViewNormal);
    drawWarmUpPass(obj);
    glFinish();
    m_pScene = plate;
    m_pCurrentObject = current;
    m_pointer.setHoveredObject(hovered);
    m_selection = selection;
    m_viewMode = mode;
    // None of its passes may serve the view's own frames.
    forgetKeptPasses();
    m_keptFrame.lose();
    return true;
}

// Each pass in the state a frame draws it in.
void GLWidget::drawWarmUpPass(CPrintableObject* obj)
{
    setupCamera(false);
    switch (m_warmUp.pass()) {
    case ViewWarmUp::kPicturePass:
    case ViewWarmUp::kSecondPicturePass: startWarmUpPicture(obj); break;
    case ViewWarmUp::kObjectDraw:
        // As the object pass draws it before keeping the layer.
        drawMarkedObject(obj, ObjectLayer::kSelectedBit);
        break;
    case ViewWarmUp::kUnselectedObjectDraw:
        glEnable(GL_DEPTH_TEST);
        drawMarkedObject(obj, ObjectLayer::kObjectBit);
        break;
    case ViewWarmUp::kObjectPass:
        glEnable(GL_STENCIL_TEST);
        drawObjectPass();
        break;
    case ViewWarmUp::kObjectRestorePass:
        // Again from the layer it keeps, as the frame taking a picture over does.
        for (int i = 0; i < 2; ++i) {
            glEnable(GL_STENCIL_TEST);
            drawObjectPass();
        }
        break;
    case ViewWarmUp::kFootprintPass:
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_BLEND);
        drawFootprint(obj, true);
        break;
    case ViewWarmUp::kHaloMaskPass:
        beginOutlineState();
        m_outline.maskFromStencil(context(), m_camera.viewportSize(), selectionArea(), m_objectLayer.depthStencil(),
                                  ObjectLayer::kSelectedBit);
        endOutlineState();
        break;
    case ViewWarmUp::kFootprintEdgePass:
        beginOutlineState();
        drawFootprintEdges();
        endOutlineState();
        break;
    case ViewWarmUp::kHaloPass:
        beginOutlineState();
        m_outline.paint(haloColour());
        endOutlineState();
        break;
    case ViewWarmUp::kBackdropAfterHaloPass:
        // As a frame begins after one that ended with a halo.
        glEnable(GL_STENCIL_TEST);
        setupCamera(true);
        break;
    case ViewWarmUp::kWarmUpPasses: break;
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
    PlatePicture& picture = m_warmUp.picture();
    if (picture.isStarted() || !plateScene(&scene) || scene.items.size() != 1)
        return;
    // From a copy, as a new mesh's first picture is drawn: the warm-up's
    // buffers may go before the picture ends.
    scene.items.front().arrays = copiedArrays(obj->getMesh(0), &scene);
    // Once more with the other stencil mark: a plate has selected and unselected parts.
    PlatePicture::Item other = scene.items.front();
    other.stencilBit =
        scene.items.front().stencilBit == ObjectLayer::kObjectBit ? ObjectLayer::kSelectedBit : ObjectLayer::kObjectBit;
    scene.items.push_back(other);
    if (!picture.start(QOpenGLContext::currentContext(), std::move(scene), DrawStamp()))
        return;
    // Its targets go on the next turn; their memory serves the next picture.
    picture.whenDone(this, [this] {
        QTimer::singleShot(0, this, [this] {
            m_warmUp.picture().cancel();
            if (m_warmUp.isRunning())
                QTimer::singleShot(ViewWarmUp::kPassGapMs, this, &GLWidget::warmUpStep);
        });
    });
}

void GLWidget::endWarmUp()
{
    std::unique_ptr<scene> plate = m_warmUp.finish();
    if (!plate)
        return;
    makeCurrent();
    m_rodBatches.forget(plate->getObject(0));
    plate.reset(); // its buffers with it
    forgetKeptPasses();
}
