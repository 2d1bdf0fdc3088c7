// Placement of one moved object: it keeps its place and pushes the footprints
// it overlaps out of its way; pushed footprints push on in turn.
#include "model/CPartsPacker.h"

#include "model/packerLimits.h"

#include <QDebug>

#include <cmath>

namespace {

float sign(float v)
{
    return v >= 0.0f ? 1.0f : -1.0f;
}

// The footprint's extent along one axis, as the single-precision edges give it.
float extent(double lo, double size)
{
    return std::fabs(float(lo + size) - float(lo));
}

// Drops the fraction, so 20.7 gives 20: pushes are worked out from whole-millimetre sizes and may
// leave footprints overlapping by less than a millimetre.
float wholeMillimetres(float v)
{
    return std::fabs(std::trunc(v));
}

} // namespace

void CPartsPacker::initAtPositions(int* objectIndex, float* x, float* y, float* width, float* depth, float* height,
                                   int n)
{
    index = QVector<int>(objectIndex, objectIndex + n);
    count = n;
    shelves.clear();
    clearPlaced();
    clearInputs();
    for (int k = 0; k < n; ++k)
        appendInput(QRectF(x[k] - width[k] / 2.0f, y[k] - depth[k] / 2.0f, width[k], depth[k]), objectIndex[k],
                    height[k]);
}

// The moved object becomes the first placed footprint; the others stay inputs until something
// pushes them.
bool CPartsPacker::placeMoved(int objectIndex, float x, float y, float width, float depth, float height, bool oneByOne)
{
    shelves.clear();
    clearPlaced();
    placedRects.append(QRectF(x - width / 2.0f, y - depth / 2.0f, width, depth));
    placedIndex.append(objectIndex);
    placedHeights.append(height);

    int tall = 0;
    // Runs backwards because removeInput shortens the lists. Tall objects are counted before the
    // moved object's own entry goes, so tall includes it.
    for (int j = inputRects.size() - 1; j >= 0; --j) {
        if (inputHeights.at(j) >= packerGantryHeight)
            ++tall;
        if (inputIndex.at(j) == objectIndex)
            removeInput(j);
    }
    // With the moved object's entry gone, fewer inputs than tall means that all objects are tall:
    // three tall ones leave 2 < 3 and get push(1). With two tall ones out of three, 2 < 2 fails
    // and pushOneByOne takes the mixture.
    if (!oneByOne || tall <= 1)
        push(2);
    else if (inputRects.size() < tall)
        push(1);
    else
        pushOneByOne();
    return true;
}

// Where a footprint goes when a pusher that has not moved itself pushes it.
QPointF CPartsPacker::pushedCentre(const QRectF& pusher, const QRectF& pushed, int mode) const
{
    const float pcx = pusher.x() + pusher.width() / 2.0;
    const float pcy = pusher.y() + pusher.height() / 2.0;
    const float rcx = pushed.x() + pushed.width() / 2.0;
    const float rcy = pushed.y() + pushed.height() / 2.0;
    const float pWi = wholeMillimetres(extent(pusher.x(), pusher.width()));
    const float pHi = wholeMillimetres(extent(pusher.y(), pusher.height()));
    const float rWi = wholeMillimetres(extent(pushed.x(), pushed.width()));
    const float rHi = wholeMillimetres(extent(pushed.y(), pushed.height()));
    const float sx = (rWi + pWi) / 2.0f;
    const float sy = (rHi + pHi) / 2.0f;

    // With coinciding centres there is no direction to follow and len would be 0, so the push goes
    // towards +X.
    if (std::fabs(pcx - rcx) <= 1e-12f && std::fabs(pcy - rcy) <= 1e-12f)
        return QPointF(pcx + sx, rcy);

    const float len = std::sqrt((pcx - rcx) * (pcx - rcx) + (pcy - rcy) * (pcy - rcy));
    const float ux = (rcx - pcx) / len;
    const float uy = (rcy - pcy) / len;
    // Mode 0 moves along X, mode 1 along Y where the centres differ in Y; mode 2 goes on to the
    // choice by overlap.
    switch (mode) {
    case 0: return QPointF(pcx + sign(ux) * sx, rcy);
    case 1:
        if (uy == 0.0f)
            return QPointF(pcx + sx, rcy);
        return QPointF(rcx, pcy + sign(uy) * sy);
    default: break;
    }
    // These two cases come first because the last lines divide by uy and by ux.
    if (uy == 0.0f)
        return QPointF(pcx + sign(ux) * sx, rcy);
    if (ux == 0.0f)
        return QPointF(rcx, pcy + sign(uy) * sy);
    const QRectF a(pcx - pWi / 2.0f, pcy - pHi / 2.0f, pWi, pHi);
    const QRectF b(rcx - rWi / 2.0f, rcy - rHi / 2.0f, rWi, rHi);
    // Trace with two 20 x 20 footprints, pusher at (0, 0), pushed at (6, 12): sx and sy are 20,
    // the overlap is 14 wide and 8 high, so it leaves along Y to (20 * 6 / 12, 20) = (10, 20),
    // still on the line through both centres.
    const QRectF overlap = a.intersected(b);
    // Leave along the axis of the smaller overlap, keeping the direction.
    if (overlap.height() <= overlap.width())
        return QPointF(pcx + sign(ux) * std::fabs(sy * ux / uy), pcy + sign(uy) * sy);
    return QPointF(pcx + sign(ux) * sx, pcy + sign(uy) * std::fabs(sx * uy / ux));
}

// Works like a queue: placedRects grows while e walks it, so each pushed footprint becomes a
// pusher in its turn. An input moves to the placed lists once, which ends the loop; inputs that
// nothing meets stay inputs.
bool CPartsPacker::push(int mode)
{
    if (inputRects.isEmpty() || placedRects.isEmpty())
        return true;
    QVector<QPointF> disp(placedRects.size(), QPointF(0.0, 0.0));
    for (int e = 0; e < placedRects.size(); ++e) {
        const QRectF P = placedRects.at(e);
        const float pcx = P.x() + P.width() / 2.0;
        const float pcy = P.y() + P.height() / 2.0;
        const float pW = extent(P.x(), P.width());
        const float pH = extent(P.y(), P.height());
        for (int j = inputRects.size() - 1; j >= 0; --j) {
            const QRectF R = inputRects.at(j);
            const float rcy = R.y() + R.height() / 2.0;
            const float rH = extent(R.y(), R.height());
            const float dy = rcy - pcy;
            if (!(std::fabs(dy) < (rH + pH) / 2.0f) || inputIndex.at(j) == placedIndex.at(e))
                continue;
            const float rcx = R.x() + R.width() / 2.0;
            const float rW = extent(R.x(), R.width());
            const float dx = rcx - pcx;
            // Mode 1 ignores X: a footprint sharing the pusher's Y range is pushed even when it
            // stands clear to the side.
            if (!(std::fabs(dx) < (rW + pW) / 2.0f) && mode != 1)
                continue;

            float ddx = float(disp.at(e).x());
            float ddy = float(disp.at(e).y());
            // A pusher that moved itself hands on its own displacement: if it moved by (15, 0),
            // what it now meets moves by (15, 0) too, and the two keep the spacing they had
            // before.
            if (ddx == 0.0f && ddy == 0.0f) {
                const QPointF c = pushedCentre(P, R, mode);
                ddx = float(c.x()) - rcx;
                ddy = float(c.y()) - rcy;
            }
            const float w = float(R.width());
            const float h = float(R.height());
            placedRects.append(QRectF(rcx + ddx - w / 2.0f, rcy + ddy - h / 2.0f, w, h));
            placedIndex.append(inputIndex.at(j));
            placedHeights.append(inputHeights.at(j));
            disp.append(QPointF(ddx, ddy));
            removeInput(j);
        }
    }
    return true;
}

// Tall objects are separated first, with the low ones set aside; then the low ones return and the
// X push runs over what is still an input. A low moved object needs only the X push. After 100
// repair rounds the loop gives up, and overlaps may remain.
bool CPartsPacker::pushOneByOne()
{
    const float G = packerGantryHeight;
    if (placedHeights.first() < G) {
        push(0);
        return true;
    }
    QList<QRectF> lowRects;
    QList<int> lowIndex;
    QList<float> lowHeights;
    for (int j = inputRects.size() - 1; j >= 0; --j) {
        if (inputHeights.at(j) < G) {
            lowRects.append(inputRects.at(j));
            lowIndex.append(inputIndex.at(j));
            lowHeights.append(inputHeights.at(j));
            removeInput(j);
        }
    }
    push(1);
    for (int k = lowRects.size() - 1; k >= 0; --k)
        appendInput(lowRects.at(k), lowIndex.at(k), lowHeights.at(k));
    push(0);
    for (int repair = 0; repair < 100; ++repair) {
        if (!findOverlap())
            break;
        push(0);
    }
    return true;
}

// Gathers all footprints in the placed lists and looks for the first overlapping pair. On a hit
// one of the two stays placed and the rest become inputs, so the next push starts from it; on
// false the inputs are empty.
bool CPartsPacker::findOverlap()
{
    for (int j = inputRects.size() - 1; j >= 0; --j) {
        placedRects.append(inputRects.at(j));
        placedIndex.append(inputIndex.at(j));
        placedHeights.append(inputHeights.at(j));
    }
    clearInputs();

    // Whole-millimetre pushes leave touching footprints; the shrink keeps
    // them from counting as overlaps.
    auto shrunk = [](const QRectF& r) { return QRectF(r.x(), r.y(), r.width() - 0.5, r.height() - 0.5); };
    for (int p = 0; p < placedRects.size(); ++p) {
        const QRectF a = shrunk(placedRects.at(p));
        for (int q = p + 1; q < placedRects.size(); ++q) {
            if (!a.intersects(shrunk(placedRects.at(q))))
                continue;
            qDebug() << "intersected rect:" << placedRects.at(p) << placedRects.at(q);
            const int keep = placedHeights.at(p) > packerGantryHeight ? p : q;
            for (int k = placedRects.size() - 1; k >= 0; --k) {
                if (k == keep)
                    continue;
                appendInput(placedRects.at(k), placedIndex.at(k), placedHeights.at(k));
                placedIndex.removeAt(k);
                placedHeights.removeAt(k);
                placedRects.removeAt(k);
            }
            return true;
        }
    }
    return false;
}
