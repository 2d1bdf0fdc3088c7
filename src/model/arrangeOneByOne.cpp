// One-by-one arrangement: the tall objects stand in a column of shelves, the
// low objects are packed onto those shelves or, failing that, filled in on a
// skyline of 1 mm cells; plain shelf packing is the fall-back.
#include "model/CPartsPacker.h"

#include "model/packerLimits.h"

#include <algorithm>
#include <cmath>

// Leaves only the inputs at least packerGantryHeight high. The loop runs from the end because a
// removal shifts the indices behind it.
void CPartsPacker::keepTallInputs()
{
    for (int j = inputHeights.size() - 1; j >= 0; --j) {
        if (inputHeights.at(j) < packerGantryHeight)
            removeInput(j);
    }
}

// Gives input 0 and each input in chosen a shelf of its own, in that order. The numbers in chosen
// are positions in the current input lists, so this must run before moveToFront renumbers them.
bool CPartsPacker::packColumn(const QList<int>& chosen)
{
    shelves.clear();
    clearPlaced();
    openShelf(0, 0.0f);
    for (int e : chosen)
        openShelf(e, 0.0f);
    return true;
}

// Reorders the three input lists alike: input 0, the chosen ones in column order, then the rest in
// their old order. With six inputs and chosen {5, 4} the new order is 0, 5, 4, 1, 2, 3.
void CPartsPacker::moveToFront(const QList<int>& chosen)
{
    QList<QRectF> rects;
    QList<int> indices;
    QList<float> heights;
    auto take = [&](int i) {
        rects.append(inputRects.at(i));
        indices.append(inputIndex.at(i));
        heights.append(inputHeights.at(i));
    };
    take(0);
    for (int e : chosen)
        take(e);
    for (int i = 1; i < inputRects.size(); ++i) {
        if (!chosen.contains(i))
            take(i);
    }
    inputRects = rects;
    inputIndex = indices;
    inputHeights = heights;
}

// Looks for a column of tall objects, input 0 always among them, that leaves room for the other
// tall ones beside it. A true result leaves the placement in the members for packLowParts or
// restackShelves; every false return has called reset first.
bool CPartsPacker::packTallParts()
{
    const float D = packerAreaDepth;
    keepTallInputs();
    const int n = inputRects.size();
    if (n < 2) {
        reset();
        return false;
    }
    // Every reset followed by the tall-only filter gives these same inputs.
    QVector<float> depth(n);
    // L, k and m are positions in the unshuffled tall list. The depths are copied here so that
    // they stay valid while moveToFront reorders the inputs.
    for (int i = 0; i < n; ++i)
        depth[i] = inputDepth(i);
    auto resetTall = [this] {
        reset();
        keepTallInputs();
    };
    // After the move the column fills positions 0 to column.size(), so that argument is the
    // position of its last member. A failed try leaves the inputs reordered, and resetTall must
    // run before L is used again.
    auto tryColumn = [this](const QList<int>& column) {
        packColumn(column);
        moveToFront(column);
        return packFloorCeiling(column.size());
    };

    float sum = depth[0];
    int k = -1;
    QList<int> L;
    // Collects members from the end of the list while the total stays below D. With D = 200 and
    // depths 80, 60, 50, 40 the totals are 120, 170 and 230, so L becomes {3, 2} and k is 2.
    for (int j = n - 1; j >= 1; --j) {
        sum = sum + depth[j];
        if (sum >= D)
            break;
        k = j;
        L.append(j);
    }
    // The loop reached input 1, so all tall objects stand in the column and none is left to place
    // beside it.
    if (k == 1) {
        packColumn(L);
        return true;
    }
    // Not even the last input stacks with input 0, so there is no column to build on.
    if (k == -1) {
        reset();
        return false;
    }
    // One shelf for each column member, input 0 included. arrangeOneByOne puts the limit back to
    // -1 before its fall-back.
    maxShelves = L.size() + 1;
    if (tryColumn(L))
        return true;

    int lastSwap = -1;
    float dm = 0.0f;
    for (;;) {
        resetTall();
        sum = sum - depth[k];
        for (int m = 1; m <= n - 1; ++m) {
            // No candidate ahead of k is left. The column loses its last member, the new last one
            // becomes k, and the search ends once L is empty.
            if (m == k) {
                reset();
                L.removeLast();
                if (L.isEmpty())
                    return false;
                keepTallInputs();
                lastSwap = -1;
                k = L.last();
            }
            // Candidates up to lastSwap have already stood in for k.
            if (m <= lastSwap)
                continue;
            if (double(sum) + double(depth[m]) <= double(D))
                continue;

            lastSwap = m;
            L.last() = m;
            dm = depth[m];
            if (tryColumn(L))
                return true;
            resetTall();

            // Rotate the column: the first member steps out, k steps back in.
            int f = L.takeFirst();
            L.insert(std::max(0, L.size() - 1), k);
            float sum2 = ((dm + sum) - depth[f]) + depth[k];
            int t = 0;
            const int limit = L.size() - 1;
            // Leaves out each earlier member in turn while k fills in and m stays last. From L =
            // {5, 4, 1} and k = 3 it tries {4, 3, 1} and {5, 3, 1}, then ends on {5, 4, 1} again.
            // A sum2 of at most D stops it sooner.
            for (;;) {
                if (sum2 <= D)
                    break;
                if (tryColumn(L))
                    return true;
                resetTall();
                L.insert(t, f);
                const int inserted = f;
                f = L.takeAt(t + 1);
                ++t;
                sum2 = (sum2 - depth[f]) + depth[inserted];
                if (t >= limit)
                    break;
            }
            break;
        }
    }
}

bool CPartsPacker::packLowParts(bool append)
{
    if (!append)
        return skylineFill();
    // The tall inputs are all placed by now, so packFloorCeiling gets the position of the last one
    // and the low objects follow behind it.
    const int last = inputRects.size() - 1;
    for (int k = 0; k < count; ++k) {
        if (heights[k] < packerGantryHeight)
            appendInput(QRectF(0.0, 0.0, widths[k], depths[k]), index[k], heights[k]);
    }
    return packFloorCeiling(last);
}

// Reorders the shelves widest first by moving the placed rectangles; the entries in shelves keep
// their old bases. A shelf with anything on its ceiling counts as full width.
void CPartsPacker::restackShelves()
{
    const int n = shelves.size();
    if (n < 3)
        return;
    QVector<float> key(n), height(n), base(n);
    QVector<int> shelf(n);
    for (int s = 0; s < n; ++s) {
        const packerShelf& sh = shelves.at(s);
        key[s] = sh.ceilingWidth != 0.0f ? packerAreaWidth : sh.floorWidth;
        height[s] = sh.height;
        base[s] = sh.base;
        shelf[s] = s;
    }
    quickSortDescending(key.data(), height.data(), base.data(), shelf.data(), n);

    float acc = 0.0f;
    const int placed = std::min(placedRects.size(), placedShelf.size());
    for (int s = 0; s < n; ++s) {
        for (int k = 0; k < placed; ++k) {
            if (placedShelf.at(k) != shelf[s])
                continue;
            QRectF& r = placedRects[k];
            // y falls as the base grows, so adding the old base and subtracting the new one moves
            // the shelf. A shelf going from base 50 to base 0 shifts by +50.
            r.moveTop(float(r.y()) + base[s] - acc);
        }
        acc += height[s];
    }
}

bool CPartsPacker::skylineFill()
{
    const float W = packerAreaWidth;
    const float D = packerAreaDepth;

    clearInputs();
    QVector<int> lowIndex;
    QVector<float> lowWidth, lowDepth;
    for (int k = 0; k < count; ++k) {
        if (heights[k] < packerGantryHeight) {
            lowIndex.append(index[k]);
            lowWidth.append(widths[k]);
            lowDepth.append(depths[k]);
        }
    }
    const int m = lowIndex.size();
    // Deepest first, then widest first; equal widths keep the order the quick sort leaves.
    quickSortDescending(lowDepth.data(), lowWidth.data(), nullptr, lowIndex.data(), m);
    quickSortDescending(lowWidth.data(), lowDepth.data(), nullptr, lowIndex.data(), m);
    for (int k = 0; k < m; ++k) {
        inputRects.append(QRectF(0.0, 0.0, lowWidth[k], lowDepth[k]));
        inputIndex.append(lowIndex[k]);
    }

    int cellCount = 0;
    // Rounds the width up to whole cells: 200.5 gives 201.
    while (float(cellCount) < W)
        ++cellCount;
    QVector<int> cell(cellCount, 0);
    // The extra 1 leaves a gap of up to 1 mm behind each part: a depth of 20.4 on level 0 gives
    // 21, and so does 20.
    auto raise = [&cell](int i, float h) { cell[i] = int(std::trunc(float(cell[i]) + h + 1.0f)); };

    for (const QRectF& r : placedRects) {
        const float x = float(r.x());
        const float right = x + float(r.width());
        const float h = float(r.height());
        const int from = std::max(0, int(std::trunc(x)) + 1);
        const int to = std::min(cellCount - 1, int(std::trunc(right)));
        for (int i = from; i <= to; ++i)
            raise(i, h);
    }

    while (!inputRects.isEmpty()) {
        if (cellCount == 0)
            return false;
        int g = 0;
        // The strict comparison picks the leftmost of equally low cells, so the cell to the left
        // of g is always higher.
        for (int i = 1; i < cellCount; ++i) {
            if (cell[i] < cell[g])
                g = i;
        }
        int gapEnd = g + 1;
        while (gapEnd < cellCount && cell[gapEnd] == cell[g])
            ++gapEnd;
        const int gapWidth = gapEnd - g;

        int chosen = -1;
        float bestRatio = 0.0f;
        for (int j = 0; j < inputRects.size(); ++j) {
            const float ratio = inputWidth(j) / float(gapWidth);
            // A part must be narrower than the gap, and the widest such part wins. In a gap of 50,
            // widths 60, 45 and 30 give ratios 1.2, 0.9 and 0.6, so 45 is taken.
            if (ratio < 1.0f && (chosen < 0 || ratio > bestRatio)) {
                chosen = j;
                bestRatio = ratio;
            }
        }

        if (chosen >= 0) {
            const float w = inputWidth(chosen);
            const float h = inputDepth(chosen);
            placedRects.append(QRectF(g, std::trunc(D - (float(cell[g]) + h)), std::trunc(w), std::trunc(h)));
            placedIndex.append(inputIndex.at(chosen));
            // The cells raised reach 1 mm past the part, which keeps the next one at a distance.
            for (int i = g; float(i) < float(g) + w + 1.0f && i < cellCount; ++i)
                raise(i, h);
            removeInput(chosen);
            continue;
        }

        // Nothing fits: lift the gap to its neighbours' level.
        int level;
        // A gap over the full width has no neighbour to rise to, so the parts left are too wide.
        // Otherwise both neighbours are higher, so each lift makes progress and the loop ends.
        if (g == 0 && gapEnd == cellCount)
            return false;
        if (g == 0)
            level = cell[gapEnd];
        else if (gapEnd == cellCount)
            level = cell[g - 1];
        else
            level = std::min(cell[g - 1], cell[gapEnd]);
        for (int i = g; i < gapEnd; ++i)
            cell[i] = level;
    }

    // Depth is checked only here, after all parts are placed. The top level includes the gap of
    // the last part, so a stack exactly 200 deep ends at 201 and must pass for D = 200.
    const int ceiling = int(std::trunc(D + 1.0f));
    return std::all_of(cell.cbegin(), cell.cend(), [ceiling](int c) { return c <= ceiling; });
}

bool CPartsPacker::arrangeOneByOne()
{
    if (inputIndex.isEmpty() && (!inputRects.isEmpty() || !inputHeights.isEmpty()))
        return false;
    if (packTallParts()) {
        if (packLowParts(true)) {
            centreAllShelves();
            return true;
        }
        // The failed attempt changed the placement, so the same tall column is built again from
        // fresh inputs before the skyline fills around it.
        reset();
        packTallParts();
        restackShelves();
        if (skylineFill())
            return true;
    }

    reset();
    maxShelves = -1;
    const float W = packerAreaWidth;
    const float D = packerAreaDepth;
    // Smaller areas come first, for a compact layout. A 300 by 200 area is tried as 150 by 133.3,
    // 150 by 200, 200 by 200 and 300 by 200. The area members are overwritten meanwhile, so each
    // way out must restore W and D.
    const float trials[4][2] = {{W / 2.0f, (D + D) / 3.0f}, {W / 2.0f, D}, {(W + W) / 3.0f, D}, {W, D}};
    for (const auto& area : trials) {
        packerAreaWidth = area[0];
        packerAreaDepth = area[1];
        if (packFloors()) {
            centreAllShelves();
            packerAreaWidth = W;
            packerAreaDepth = D;
            return true;
        }
    }
    packerAreaWidth = W;
    packerAreaDepth = D;
    const bool packed = packFloorCeiling(0);
    centreAllShelves();
    return packed;
}
