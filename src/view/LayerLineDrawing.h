#pragma once

#include "view/CLayerLineArray.h"
#include "view/LayerLineBuffer.h"
#include "view/LayerLineImage.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class GLWidgetProbe;
class KeptFrame;
class QElapsedTimer;
class QGLWidget;
class QTimer;
class ViewCamera;

// The layer-line view of the 3D view: its lines, their GPU copy, and frames
// that draw them within a time budget, or in full detail a piece a frame.
class LayerLineDrawing
{
public:
    // The lines are drawn in view's frames and context, timed on the view's
    // frame clock; detailDue asks, between frames, for the next piece of
    // the full picture (see buildDetail).
    LayerLineDrawing(QGLWidget* view, const QElapsedTimer& clock, std::function<void()> detailDue);

    CLayerLineArray* lines() const { return m_pLines.get(); }
    // Releases the GPU copy and the picture, in the view's context.
    void release();
    // Hands the newly added layer to the GPU.
    void linesAdded();
    // See GLWidget::setDrawingBudgeted and setSettleTime.
    void setBudgeted(bool on);
    void setSettleTime(int ms);
    // The user moves the view: budgeted frames until it settles.
    void noteInteraction();
    bool isDetailPending() const { return m_bLineDetailPending; }

    // A paint begins: no lines drawn in it yet.
    void beginPaint()
    {
        m_iLineVerticesDrawn = 0;
        m_iLineNs = 0;
    }
    // A paint of the lines took ns in all: what it spent besides them.
    void endPaint(qint64 ns) { m_fFrameRestNs = double(ns - m_iLineNs); }
    // A frame begins: a GPU copy of arrays released or reserved anew goes.
    void beginFrame();
    // The picture's targets go: the view shows no layer lines.
    void releaseImage() { m_lineImage.release(); }
    void draw(bool shadersReady, const ViewCamera& camera);
    // Between frames, while the view is still: the next piece of the full
    // picture, with all of a frame's time for lines; a frame to show it
    // once it is complete. What it draws over leaves keptFrame lost.
    void buildDetail(KeptFrame* keptFrame);

private:
    friend class GLWidgetProbe;

    // The full detail of count line vertices from the offscreen picture, a
    // piece more each frame; false when it is drawn directly instead (it
    // fits the frame, or the picture cannot be had).
    bool drawLineImage(int count, bool shadersReady, const ViewCamera& camera);
    // What a line vertex costs to draw, as last seen.
    double lineNsPerVertex() const;
    // The line vertices a frame may draw besides its other parts.
    int lineBudget() const;
    // Draws count vertices from first, waits for GL and counts them and
    // their time to this frame's; the vertices drawn.
    int drawLineStep(int first, int count);
    // Draws the ranges in order, step by step, until line time budgetNs is
    // spent; the vertices drawn.
    int drawLineRanges(const std::vector<LayerLineBuffer::Range>& ranges, double budgetNs);
    // The next piece of the full picture, drawn in buffer order.
    void drawLineDetailPiece(double budgetNs);

    QGLWidget* m_pView;
    const QElapsedTimer& m_frameClock;
    const std::unique_ptr<CLayerLineArray> m_pLines;
    LayerLineBuffer m_lineBuffer;
    LayerLineImage m_lineImage;
    bool m_bDrawingBudgeted = false;
    bool m_bInteracting = false;
    QTimer* m_pSettleTimer;
    QTimer* m_pLineDetailTimer;
    // What a frame drawing layer lines may take, whatever else it draws.
    double m_fFrameBudgetNs = 50e6;
    // What a layer-line vertex cost in the last step of lines drawn, and
    // what the last layer-line frame spent besides its lines: picks,
    // backdrop, picture copy, platform, caption and the swap.
    double m_fLineNsPerVertex = 0;
    double m_fFrameRestNs = 0;
    // This frame's lines and the time they took, GL's work included.
    qint64 m_iLineVerticesDrawn = 0;
    qint64 m_iLineNs = 0;
    // The fewest line vertices a frame draws, whatever its budget.
    int m_iLineStepMin = 2048;
    bool m_bLineDetailPending = false;
    // The last frame drew fewer of all the layer lines than it meant to.
    bool m_bLineDrawCut = false;
};
