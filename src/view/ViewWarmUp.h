#pragma once

#include "view/PlatePicture.h"

#include <memory>

class GLWidgetProbe;
class scene;

// The course of the view's warm-up: asked for, begun after a frame that set
// GL up, then one pass per event-loop turn until done. The view draws each
// pass; this holds the step, the warm-up's own plate and the worker's
// picture of it.
class ViewWarmUp
{
public:
    // In order, each on a turn of its own: the worker's picture of the plate
    // (drawn while the next passes come), the object drawn by its program with
    // its stencil marks, then as the object pass draws an unselected object (a
    // plate of several parts has them), the object pass keeping that layer,
    // then restoring it, the footprint of the current object, the halo's mask
    // from the kept stencil, the footprint's edges, the halo, a frame's
    // backdrop after it; then the picture again: software GL links a program
    // for a later context from its cache only once it has linked it twice.
    enum Pass {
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
    static constexpr int kPassGapMs = 50;

    ViewWarmUp();
    ~ViewWarmUp();

    void ask();
    // An asked-for warm-up begins its passes: true once.
    bool begin();
    bool isRunning() const { return m_iStep >= 0; }
    bool isDone() const { return m_iStep == kDone; }
    Pass pass() const { return Pass(m_iStep); }
    // On to the next pass; false when none is left.
    bool next() { return ++m_iStep != kWarmUpPasses; }
    // The plate with the warm-up's object, made on first use at like's size.
    scene* plate(const scene& like);
    PlatePicture& picture() { return m_picture; }
    // Done: the plate, if made, goes to the caller, whose context its buffers need.
    std::unique_ptr<scene> finish();

private:
    friend class GLWidgetProbe;

    // Not asked for, asked for, or done; else the next pass.
    static constexpr int kNotAsked = -1;
    static constexpr int kAsked = -3;
    static constexpr int kDone = -2;
    int m_iStep = kNotAsked;
    std::unique_ptr<scene> m_pPlate;
    PlatePicture m_picture;
};
