#include "view/LayerLineDrawing.h"

#include "gl/CVertexBuffer.h"
#include "gl/GLFunctionTable.h"
#include "view/KeptFrame.h"
#include "view/ViewCamera.h"

#include <QElapsedTimer>
#include <QGLWidget>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

// Steps smaller than this teach nothing reliable about the cost of a line.
const int kLearningStep = 512;

} // namespace

LayerLineDrawing::LayerLineDrawing(QGLWidget* view, const QElapsedTimer& clock, std::function<void()> detailDue)
    : m_pView(view),
      m_frameClock(clock),
      m_pLines(std::make_unique<CLayerLineArray>()),
      m_pSettleTimer(new QTimer(view)),
      m_pLineDetailTimer(new QTimer(view))
{
    m_pSettleTimer->setSingleShot(true);
    m_pSettleTimer->setInterval(300);
    QObject::connect(m_pSettleTimer, &QTimer::timeout, view, [this] {
        m_bInteracting = false;
        m_pView->update();
    });
    m_pLineDetailTimer->setSingleShot(true);
    m_pLineDetailTimer->setInterval(0);
    QObject::connect(m_pLineDetailTimer, &QTimer::timeout, view, std::move(detailDue));
}

void LayerLineDrawing::release()
{
    ContextGuard guard(m_pView->context()->contextHandle());
    if (guard.isValid()) {
        m_lineBuffer.release();
        m_lineImage.release();
    }
}

void LayerLineDrawing::linesAdded()
{
    ContextGuard guard(m_pView->context()->contextHandle());
    if (guard.isValid() && checkGLExtensions())
        m_lineBuffer.upload(m_pLines.get());
}

void LayerLineDrawing::setBudgeted(bool on)
{
    if (m_bDrawingBudgeted && !on)
        m_pView->update();
    m_bDrawingBudgeted = on;
}

void LayerLineDrawing::setSettleTime(int ms)
{
    m_pSettleTimer->setInterval(ms);
}

void LayerLineDrawing::noteInteraction()
{
    m_bInteracting = true;
    m_pSettleTimer->start();
}

void LayerLineDrawing::beginFrame()
{
    m_bLineDetailPending = false;
    if (!m_lineBuffer.isCurrentFor(m_pLines.get()))
        m_lineBuffer.release();
}

double LayerLineDrawing::lineNsPerVertex() const
{
    // Until a frame has shown what a line costs, one buffer object's worth a frame.
    return m_fLineNsPerVertex > 0 ? m_fLineNsPerVertex : m_fFrameBudgetNs / LayerLineBuffer::chunkVertices;
}

int LayerLineDrawing::lineBudget() const
{
    const double budget = (m_fFrameBudgetNs - m_fFrameRestNs) / lineNsPerVertex();
    return std::max(int(std::clamp(budget, 0.0, double(INT_MAX))) & ~1, m_iLineStepMin);
}

int LayerLineDrawing::drawLineStep(int first, int count)
{
    const qint64 start = m_frameClock.nsecsElapsed();
    const int drawn = m_lineBuffer.drawRange(first, count);
    // Software GL rasterises here: the step's whole cost.
    glFinish();
    const qint64 ns = m_frameClock.nsecsElapsed() - start;
    m_iLineNs += ns;
    m_iLineVerticesDrawn += drawn;
    if (drawn >= kLearningStep)
        m_fLineNsPerVertex = double(ns) / drawn;
    return drawn;
}

int LayerLineDrawing::drawLineRanges(const std::vector<LayerLineBuffer::Range>& ranges, double budgetNs)
{
    // Each step takes half the line time left at the cost the last one
    // showed, and at most twice the vertices of the one before, so the
    // frame ends near its budget however the cost changes along the lines
    // or since the last frame; the first step is drawn whatever the time.
    int drawn = 0;
    int step = m_iLineStepMin;
    for (LayerLineBuffer::Range range : ranges) {
        while (range.count > 0) {
            const double leftNs = budgetNs - double(m_iLineNs);
            const double perVertex = lineNsPerVertex();
            if (drawn > 0 && leftNs < m_iLineStepMin * perVertex)
                return drawn;
            if (drawn > 0)
                step = std::clamp(int(std::min(leftNs / perVertex / 2, 2.0 * step)) & ~1, m_iLineStepMin, INT_MAX);
            const int n = drawLineStep(range.first, std::min(step, range.count));
            drawn += n;
            if (n < std::min(step, range.count))
                return drawn;
            range.first += n;
            range.count -= n;
        }
    }
    return drawn;
}

void LayerLineDrawing::draw(bool shadersReady, const ViewCamera& camera)
{
    // The picture's GL objects are made as the view enters the mode, before
    // there are lines to draw: their making takes a while.
    if (shadersReady && m_lineImage.prepareProgram(m_pView->context()))
        m_lineImage.prepareTargets(camera.viewportSize());
    const int visible = m_pLines->getVisibleVertexCount();
    if (visible == 0)
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    if (!m_lineBuffer.isCurrentFor(m_pLines.get())) {
        const LineVertex* vertices = m_pLines->lineVertices();
        glVertexPointer(3, GL_FLOAT, sizeof(LineVertex), vertices);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(LineVertex), &vertices->rgba);
        glDrawArrays(GL_LINES, 0, visible);
    } else if (!drawLineImage(visible, shadersReady, camera)) {
        const int count = std::min(visible, m_lineBuffer.getUploadedCount());
        const bool budgeted = m_bDrawingBudgeted || m_bInteracting;
        glFinish();
        // A buffer object's worth, or all without the picture to go on
        // with, is drawn whole; more that was to fit and did not goes on in
        // the picture in the frames after.
        const bool whole = count <= LayerLineBuffer::chunkVertices || !shadersReady || m_lineImage.hasFailed();
        const double budgetNs = m_fFrameBudgetNs - m_fFrameRestNs;
        const int drawn = budgeted ? drawLineRanges(m_lineBuffer.share(count, lineBudget()), budgetNs)
                          : whole  ? drawLineStep(0, count)
                                   : drawLineRanges({{0, count}}, budgetNs);
        m_bLineDetailPending = drawn < visible;
        m_bLineDrawCut = !budgeted && drawn < count;
        if (m_bLineDrawCut)
            m_pView->update();
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

bool LayerLineDrawing::drawLineImage(int count, bool shadersReady, const ViewCamera& camera)
{
    if (!shadersReady || m_lineImage.hasFailed() || m_bDrawingBudgeted || m_bInteracting)
        return false;
    LayerLineImage::Scene scene;
    scene.size = camera.viewportSize();
    std::copy(camera.modelview(), camera.modelview() + 16, scene.camera.begin());
    std::copy(camera.projection(), camera.projection() + 16, scene.camera.begin() + 16);
    scene.generation = m_pLines->getGeneration();
    scene.vertices = std::min(count, m_lineBuffer.getUploadedCount());
    // What fits half a frame, or a buffer object's worth, is drawn directly,
    // unless the last frame had to cut it short.
    const int budget = lineBudget();
    const bool fits = scene.vertices <= std::max(budget / 2, LayerLineBuffer::chunkVertices) && !m_bLineDrawCut;
    if (!m_lineImage.isCompleteFor(scene) && fits)
        return false;
    if (!m_lineImage.prepare(scene))
        return false;
    m_bLineDrawCut = false;
    glFinish();
    const double budgetNs = m_fFrameBudgetNs - m_fFrameRestNs;
    if (!m_lineImage.hasPreview()) {
        // The budgeted frames' share first: the picture only fills in from there.
        m_lineImage.beginPreview();
        drawLineRanges(m_lineBuffer.share(scene.vertices, budget), budgetNs);
        m_lineImage.endPreview();
    } else if (!m_lineImage.isComplete()) {
        drawLineDetailPiece(budgetNs);
    }
    m_lineImage.show();
    m_bLineDetailPending = !m_lineImage.isComplete() || scene.vertices < count;
    if (!m_lineImage.isComplete())
        m_pLineDetailTimer->start();
    return true;
}

void LayerLineDrawing::drawLineDetailPiece(double budgetNs)
{
    const int first = m_lineImage.getDrawnCount();
    m_lineImage.beginFull();
    m_lineImage.endFull(drawLineRanges({{first, m_lineImage.scene().vertices - first}}, budgetNs));
}

void LayerLineDrawing::buildDetail(KeptFrame* keptFrame)
{
    if (m_bDrawingBudgeted || m_bInteracting || !m_lineImage.hasPreview() || m_lineImage.isComplete())
        return;
    ContextGuard guard(m_pView->context()->contextHandle());
    if (!guard.isValid())
        return;
    keptFrame->lose(); // an expose meanwhile draws a frame
    // Lines released, added or cut to other layers since the last frame: the
    // next one starts the picture again.
    const LayerLineImage::Scene& scene = m_lineImage.scene();
    if (!m_lineBuffer.isCurrentFor(m_pLines.get()) || scene.generation != m_pLines->getGeneration()
        || scene.vertices != std::min(m_pLines->getVisibleVertexCount(), m_lineBuffer.getUploadedCount())) {
        m_pView->update();
        return;
    }
    // The picture's camera, and the state the frames draw the lines in:
    // whatever the last frame left, with the depth and stencil tests on.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadMatrixf(scene.camera.data() + 16);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadMatrixf(scene.camera.data());
    glPushAttrib(GL_ENABLE_BIT | GL_VIEWPORT_BIT);
    glViewport(0, 0, scene.size.width(), scene.size.height());
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_STENCIL_TEST);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    m_iLineNs = 0;
    // Half a frame: a frame asked for meanwhile may follow at once, and the
    // two together still leave the event loop within a frame's budget and a half.
    drawLineDetailPiece(m_fFrameBudgetNs / 2);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopAttrib();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    if (m_lineImage.isComplete())
        m_pView->update();
    else
        m_pLineDetailTimer->start();
}
