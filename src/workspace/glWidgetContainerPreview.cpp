/*
 * Runs the layer preview as a handshake between this widget and the CGCode thread object. A run
 * announces its counts, the widget allocates the views that fit m_viewMode and calls resume(), and
 * the layers delivered are stored and answered with a further resume() until RunDone settles the
 * outcome. Runs come in two kinds: parse-and-cache, which can fill the line view while parsing,
 * and feed-only, which shows layers afterwards. m_preview carries the state between the slots,
 * above all whether delivered layers are still accepted. setProfile has to come first, because it
 * creates the thread object.
 */
#include "workspace/glWidgetContainer.h"

#include "app/MessageBoxes.h"
#include "model/scene.h"
#include "popups/CPopupFormBase.h"
#include "profiles/CProfile.h"
#include "view/CGCode.h"
#include "view/CLayerLineArray.h"
#include "view/CLayerMesh.h"
#include "view/CTopLayerMesh.h"
#include "view/GLWidget.h"
#include "view/ViewMode.h"

#include <QAction>
#include <QMessageBox>
#include <QSlider>
#include <QToolButton>

// The workspace's side of the layer preview: it starts the preview thread's
// runs, allocates the layer views for the feed and adds the fed layers.

namespace {

// How long the balloon tells why a preview was given up.
constexpr int kPreviewEndMs = 5000;

} // namespace

// The profile must not be null, as its preferences are read here. Signals emitted from the run's
// own thread are queued to this widget, so a slot can run after its run was stopped; that is why
// the receiving slots check m_preview first.
void glWidgetContainer::setProfile(CProfile* profile)
{
    m_pProfile = profile;
    m_pGLWidget->setProfile(profile);
    m_pGCode = new CGCode(profile);
    connect(m_pGCode, &CGCode::SetPathCount, this, &glWidgetContainer::setPathCount);
    connect(m_pGCode, &CGCode::SetLineBound, this, &glWidgetContainer::reserveLinesWhileCaching);
    connect(m_pGCode, &CGCode::SetGCodeLayer, this, &glWidgetContainer::receiveGCodeLayer);
    connect(m_pGCode, &CGCode::SetLineLayers, this, &glWidgetContainer::receiveLineLayers);
    connect(m_pGCode, &CGCode::FeedTimedOut, this, [this] { m_preview.setFeedTimedOut(true); });
    connect(m_pGCode, &CGCode::SetProgress, this, &glWidgetContainer::setProgress);
    connect(m_pGCode, &CGCode::SetStatusMessage, this, &glWidgetContainer::setStatusMessage);
    connect(m_pGCode, &CGCode::RunDone, this, &glWidgetContainer::previewRunDone);
    // Closes the window that previewRunDone opens when a parse-and-cache run reports: until the
    // thread finishes, a feed-only report counts as the tail of that same run.
    connect(m_pGCode, &QThread::finished, this, [this] { m_preview.setCacheRunEnding(false); });
    CPopupFormBase::s_bUseStyle = profile->m_PreferenceSettings.UsingStyle;
}

void glWidgetContainer::prepareLayerViewData(bool bStart)
{
    if (!m_pGCode)
        return;
    if (bStart) {
        emit StartRenderingLayer();
        // Ties the run's result to the plate now shown. objectLeft takes the mark back, and
        // previewRunDone then no longer reports the run as a success.
        m_preview.setCacheRunCurrent(true);
        // The line view showing is fed as the G-code is parsed.
        m_pGCode->startRun(true, m_pLayerSlider->maximum(), m_viewMode == ViewLayerLines);
    } else {
        emit StopRenderingLayer(false);
        m_pGCode->stop();
    }
}

// With false this ends the feed and empties the views; with true it starts a feed-only run, but
// not during a slice. renderingLayerDone calls it again once the slicing flag is down.
void glWidgetContainer::updateLayerView(bool bStart)
{
    if (!m_pGCode)
        return;
    if (!bStart) {
        // A parse-and-cache run goes on: its cache serves the next visit.
        m_pGCode->stopRendering();
        m_pGCode->stopWarming(false);
        m_preview.setFeeding(false);
        clearLayerViews();
    }
    // An empty plate has no tool paths, whatever the layer cache still holds.
    if (!isLayerViewMode(m_viewMode) || m_preview.isSlicing() || !bStart || !hasObjects())
        return;
    emit StartRenderingLayer();
    // The flag goes down before the views are cleared, so layers still queued from an earlier run
    // are dropped instead of landing in empty views. setPathCount raises it again when the new run
    // has its room.
    m_preview.setFeeding(false);
    clearLayerViews();
    m_pGCode->startRun(false, m_pLayerSlider->maximum());
}

void glWidgetContainer::onViewMode()
{
    const QObject* action = sender();
    ViewMode mode = ViewNormal;
    QString icon = "modeview.png";
    if (action == m_pLayersModeAction) {
        mode = ViewLayerLines;
        icon = "layer.png";
    } else if (action == m_pOverhangModeAction) {
        mode = ViewOverhang;
        icon = "over.png";
    } else if (action == m_pTransparentModeAction) {
        mode = ViewTransparent;
        icon = "transparent.png";
    } else if (action == m_pXRayModeAction) {
        mode = ViewXRay;
        icon = "x-ray.png";
    }
    m_pGLWidget->setViewMode(mode);
    // Has to be set before updateLayerView, which reads it to decide whether a run may start and
    // which views to clear.
    m_viewMode = mode;
    m_pViewModeButton->setIcon(QIcon(":/new/prefix/Images/" + icon));
    const bool layerMode = mode == ViewLayerLines;
    // The last entry is the layer slider's action and behaves opposite to the rest: with five
    // entries, 0 to 3 show outside the layer mode and 4 only in it.
    for (int i = 0; i < m_toolActions.size(); ++i)
        m_toolActions.at(i)->setVisible(i + 1 < m_toolActions.size() ? !layerMode : layerMode);
    updateLayerView(layerMode);
    m_pGLWidget->updateGL();
}

void glWidgetContainer::setPathCount(int iPathCount, int iLayerCount)
{
    if (m_viewMode == ViewLayerLines) {
        CLayerLineArray* lines = m_pGLWidget->getLineView();
        lines->allocate(iPathCount, iLayerCount);
        if (lines->hasFailed()) {
            layerViewFailed(lines->getErrorText());
            return;
        }
        // The run writes straight into this store; receiveLineLayers later compares the pointer to
        // recognise deliveries meant for an older one.
        m_pGCode->setLineStore(lines->store());
    } else if (m_viewMode == ViewLayerMeshes) {
        for (CLayerBase* view :
             std::initializer_list<CLayerBase*>{m_pGLWidget->getLayerMeshView(), m_pGLWidget->getTopLayerView(),
                                                m_pGLWidget->getSecondTopLayerView()}) {
            view->allocate(iPathCount);
            if (view->hasFailed()) {
                layerViewFailed(view->getErrorText());
                return;
            }
        }
    } else {
        return;
    }
    // Reached only when the allocation succeeded; from here on the receiving slots accept layers.
    // The drawing budget set below stays until previewRunDone lifts it.
    m_preview.setFeeding(true);
    m_preview.setFeedTimedOut(false);
    m_pGLWidget->setDrawingBudgeted(true);
    m_pGCode->resume();
}

// The final number of segments is not known while parsing, so room is reserved for an upper bound.
// Failure here opens no message box: the view is emptied, parsing goes on, and renderingLayerDone
// starts a feed-only run instead. resume() is called on every path because the run waits for the
// answer.
void glWidgetContainer::reserveLinesWhileCaching(int iSegmentBound, int iLayerCount)
{
    if (m_viewMode == ViewLayerLines && m_preview.isCacheRunCurrent()) {
        CLayerLineArray* lines = m_pGLWidget->getLineView();
        lines->allocate(iSegmentBound, iLayerCount, true);
        if (lines->hasFailed()) {
            lines->clear();
        } else {
            m_pGCode->setLineStore(lines->store());
            m_preview.setLinesWhileCaching(true);
            m_preview.setFeeding(true);
            m_pGLWidget->setDrawingBudgeted(true);
        }
    }
    m_pGCode->resume();
}

// A partly filled view does not count: with 200 layers allocated and 180 layer ends taken this is
// false, and the layers are fed again from the start.
bool glWidgetContainer::linesFedWhileCaching() const
{
    const CLayerLineArray* lines = m_pGLWidget->getLineView();
    return m_preview.hasLinesWhileCaching() && m_viewMode == ViewLayerLines && lines->store()
           && lines->getLayerEndCount() == lines->getLayerCount();
}

void glWidgetContainer::receiveGCodeLayer(QSharedPointer<GCodeLayer> pLayer)
{
    // A layer of a feed that stopped, failed or was cleared is dropped.
    if (m_preview.isFeeding())
        addGCodeLayer(pLayer.data());
}

void glWidgetContainer::receiveLineLayers(QSharedPointer<LayerLineStore> store, QVector<int> layerEnds)
{
    CLayerLineArray* lines = m_pGLWidget->getLineView();
    if (!m_preview.isFeeding() || m_viewMode != ViewLayerLines || store != lines->store())
        return;
    // Kept because one delivery can carry several layers, so the repaint test below must compare
    // the counts before and after it.
    const int before = lines->getLayerEndCount();
    lines->takeWrittenLayers(layerEnds);
    // The feed writes only beyond these layers: it goes on while GL takes them.
    m_pGCode->resume();
    m_pGLWidget->layerLinesAdded();
    // Slow frames (software GL, huge previews) must not stall the feed: a
    // repaint sooner than four frame times after the last one is skipped.
    const int step = int(lines->getLayerCount() / 100.0);
    const bool animate = m_pProfile && m_pProfile->m_PreferenceSettings.LayerViewAnimation;
    // Repaints when the count crosses a multiple of step. With 250 layers step is 2: going from 3
    // to 4 layers changes the quotient from 1 to 2 and repaints. Below 100 layers step is 0, and
    // testing it first avoids a division by zero.
    if (step >= 1 && animate && before / step != lines->getLayerEndCount() / step && m_pGLWidget->isRepaintDue(4))
        m_pGLWidget->update();
}

// The layer is borrowed from the shared pointer held by receiveGCodeLayer. The closing resume()
// asks for the next one, so it must follow the storing.
void glWidgetContainer::addGCodeLayer(GCodeLayer* pLayer)
{
    const bool animate = m_pProfile && m_pProfile->m_PreferenceSettings.LayerViewAnimation;
    if (m_viewMode == ViewLayerLines) {
        CLayerLineArray* lines = m_pGLWidget->getLineView();
        lines->addGCodeLayer(pLayer);
        m_pGLWidget->layerLinesAdded();
        // Slow frames (software GL, huge previews) must not stall the feed: a
        // repaint sooner than four frame times after the last one is skipped.
        const int step = int(lines->getLayerCount() / 100.0);
        if (step >= 1 && pLayer->number % step == 0 && animate && m_pGLWidget->isRepaintDue(4))
            m_pGLWidget->update();
    } else if (m_viewMode == ViewLayerMeshes) {
        m_pGLWidget->getLayerMeshView()->addGCodeLayer(pLayer);
        m_pGLWidget->getTopLayerView()->addGCodeLayer(pLayer);
        // This view takes a layer only while it is empty, so it keeps the first one fed and
        // ignores the later ones.
        CTopLayerMesh* first = m_pGLWidget->getSecondTopLayerView();
        if (first->getLayerCount() == 0)
            first->addGCodeLayer(pLayer);
        if (animate)
            m_pGLWidget->update();
    } else {
        return;
    }
    m_pGCode->resume();
}

void glWidgetContainer::layerViewFailed(const QString& text)
{
    // Stop comes before resume, so a run waiting for its room wakes up already told to end.
    // Feeding is switched off before the message box opens, which keeps late layers out of the
    // failed views.
    m_pGCode->stop();
    m_pGCode->resume();
    m_preview.setFeeding(false);
    openMessageBox(this, QMessageBox::Warning, tr("Warning"), text);
    emit SetProgress(100);
    showPreviewEnd(text);
    emit StopRenderingLayer(true);
    clearLayerViews();
}

void glWidgetContainer::showPreviewEnd(const QString& text)
{
    emit SetStatusMessage(text);
    showMessage(text, kPreviewEndMs);
}

// A parse-and-cache run that also fed the line view reports twice: first as (true, true), which
// reaches renderingLayerDone, then as (false, true) for the end of its feed. If the view did not
// keep those layers, the second report is ignored without touching the feeding flag, since a new
// feed may already have begun.
void glWidgetContainer::previewRunDone(bool bParseAndCache, bool bCompleted)
{
    if (bParseAndCache) {
        m_preview.setCacheRunEnding(true);
        m_preview.setCacheRunFedLines(false);
    } else if (m_preview.isCacheRunEnding()) {
        // The feed's end of the parse-and-cache run: void unless the view
        // still holds its layers.
        if (!m_preview.hasCacheRunFedLines())
            return;
        m_preview.setCacheRunFedLines(false);
    }
    m_preview.setFeeding(false);
    m_pGLWidget->setDrawingBudgeted(false);
    // A stopped run, or one that belongs to a plate sliced again since, is
    // no success.
    const bool current = bParseAndCache ? m_preview.isCacheRunCurrent() : !m_preview.isSlicing();
    if (!bCompleted || !current) {
        if (!bParseAndCache && m_preview.hasFeedTimedOut())
            showPreviewEnd(tr("The layer view stopped: the layers could not be shown in time."));
        // Cleared so that the next run does not inherit this timeout.
        m_preview.setFeedTimedOut(false);
        emit StopRenderingLayer(false);
        return;
    }
    if (bParseAndCache)
        m_preview.setCacheRunCurrent(false);
    renderingLayerDone();
}

void glWidgetContainer::renderingLayerDone()
{
    // Chosen before the slicing flag is cleared below, because the wording depends on it.
    const QString message = m_viewMode == ViewLayerMeshes || (m_viewMode == ViewLayerLines && m_preview.isSlicing())
                                ? tr("Rendering layers done.")
                                : tr("Preparing layers for rendering done");
    emit SetStatusMessage(message);
    emit SetProgress(100);
    if (m_preview.isSlicing()) {
        m_preview.setSlicing(false);
        // Fed as they were parsed, the layers' feed ends next, with its frame.
        m_preview.setCacheRunFedLines(linesFedWhileCaching());
        if (isLayerViewMode(m_viewMode) && !m_preview.hasCacheRunFedLines())
            updateLayerView(true);
    }
    emit StopRenderingLayer(true);
    // When the lines were fed during parsing, the frame is left to the second report, which comes
    // back here with the flag cleared.
    if (!m_preview.hasCacheRunFedLines())
        m_pGLWidget->updateGL();
    showMessage(message, 3000);
}

void glWidgetContainer::objectLeft()
{
    if (hasObjects())
        return;
    if (m_pGCode) {
        m_pGCode->stop();
        m_pGCode->stopWarming(false);
    }
    m_preview.setFeeding(false);
    // Without this, a run that completed just before the plate emptied would still announce
    // success.
    m_preview.setCacheRunCurrent(false);
    clearLayerViews();
    setLayerCount(0);
    m_pGLWidget->update();
}

bool glWidgetContainer::hasObjects() const
{
    return m_pScene && m_pScene->getObjectCount() > 0;
}

void glWidgetContainer::clearLayerViews()
{
    // Once the views are emptied, linesFedWhileCaching must not claim that the line view is
    // filled.
    m_preview.setLinesWhileCaching(false);
    if (m_viewMode == ViewLayerMeshes) {
        m_pGLWidget->getLayerMeshView()->clear();
        m_pGLWidget->getTopLayerView()->clear();
        m_pGLWidget->getSecondTopLayerView()->clear();
    } else {
        m_pGLWidget->getLineView()->clear();
    }
}
