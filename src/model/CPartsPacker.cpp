/*
 * Arranges rectangular footprints in shelves across the area given by packerAreaWidth and
 * packerAreaDepth. init copies the parts, normally sorted deepest first; arrange packs them,
 * centres the shelves and leaves the result to be read with firstPlaced, nextPlaced and the
 * current... methods. A shelf is filled along its floor from the left and along its ceiling from
 * the right. The input lists run parallel by position, and so do the placed lists. The area
 * variables are shared, and arrange changes them while it tries smaller areas.
 */
#include "model/CPartsPacker.h"

#include "model/packerLimits.h"

#include <algorithm>
#include <cmath>
#include <utility>

bool packerShelf::ceilingFits(const QRectF& footprint, const QList<QRectF>& placed) const
{
    const float W = packerAreaWidth;
    const float D = packerAreaDepth;
    const float w = float(footprint.width());
    const float d = float(footprint.height());
    // Same position as placeOnShelf gives a ceiling part, so the two must change together.
    // Touching edges do not count as intersecting, which lets parts sit side by side.
    const QRectF candidate(W - (ceilingWidth + w), D - (base + height + 1.0f), w, d);
    for (const QRectF& r : placed) {
        if (candidate.intersects(r))
            return false;
    }
    // Keeps the ceiling row clear of the shelf's first part: width 100, ceiling 20 and first part
    // 30 leave room for at most 50.
    return w <= W - ceilingWidth - firstWidth;
}

// Tests overlap only; packFloorCeiling has checked width and height before it calls this.
bool packerShelf::floorFits(const QRectF& footprint, const QList<QRectF>& placed) const
{
    const float d = float(footprint.height());
    const QRectF candidate(floorWidth, packerAreaDepth - (base + d + 1.0f), float(footprint.width()), d);
    return std::none_of(placed.cbegin(), placed.cend(),
                        [&candidate](const QRectF& r) { return candidate.intersects(r); });
}

// Computes the position and books the width without checking the fit. Shelves are stacked from y =
// D downwards. With D 200, base 50 and height 40, a part of depth 30 covers y 119 to 149 on the
// floor and 109 to 139 at the ceiling.
QRectF placeOnShelf(packerShelf& shelf, const QRectF& footprint, bool onFloor, bool fromLeft)
{
    const float W = packerAreaWidth;
    const float D = packerAreaDepth;
    const float w = float(footprint.width());
    const float d = float(footprint.height());
    float x;
    float y;
    if (onFloor) {
        y = D - (shelf.base + d + 1.0f);
        if (fromLeft) {
            x = shelf.floorWidth;
        } else {
            x = W - (shelf.ceilingWidth + w);
            // A floor part set from the right takes room from both rows, so it counts in both
            // widths.
            shelf.ceilingWidth += w;
        }
        shelf.floorWidth += w;
    } else {
        x = W - (shelf.ceilingWidth + w);
        y = D - (shelf.base + shelf.height + 1.0f);
        shelf.ceilingWidth += w;
    }
    return QRectF(x, y, w, d);
}

// Sorts key ascending between left and right, both inclusive, and moves the other arrays along;
// second may be null. Equal keys may change order, and an empty range (right < left) does nothing.
void quickSort4(float* key, float* first, float* second, int* idx, int left, int right)
{
    while (left < right) {
        const float pivot = key[(left + right) / 2];
        int i = left;
        int j = right;
        while (i <= j) {
            while (key[i] < pivot)
                ++i;
            while (key[j] > pivot)
                --j;
            // Swaps even when i equals j, because both must move on or the loop would not end.
            if (i <= j) {
                std::swap(key[i], key[j]);
                std::swap(first[i], first[j]);
                if (second)
                    std::swap(second[i], second[j]);
                std::swap(idx[i], idx[j]);
                ++i;
                --j;
            }
        }
        if (left < j)
            quickSort4(key, first, second, idx, left, j);
        // The right part is sorted by the next pass of the loop, only the left one by recursion.
        left = i;
    }
}

void quickSort3(float* key, float* first, int* idx, int left, int right)
{
    quickSort4(key, first, nullptr, idx, left, right);
}

void reverseArray(int* a, int n)
{
    for (int k = 0; k < n / 2; ++k)
        std::swap(a[k], a[n - 1 - k]);
}

void reverseArray(float* a, int n)
{
    for (int k = 0; k < n / 2; ++k)
        std::swap(a[k], a[n - 1 - k]);
}

// The arrays are reversed together after an ascending sort, so entries stay matched: keys 3, 9, 5
// become 3, 5, 9 and then 9, 5, 3.
void quickSortDescending(float* key, float* first, float* second, int* idx, int n)
{
    quickSort4(key, first, second, idx, 0, n - 1);
    reverseArray(key, n);
    reverseArray(first, n);
    if (second)
        reverseArray(second, n);
    reverseArray(idx, n);
}

// A limit of 0 or less means no limit.
CPartsPacker::CPartsPacker(int shelfLimit) : maxShelves(shelfLimit)
{}

// Unless keepOrder is set, the caller's own arrays are reordered too. Deepest first matters
// because a shelf takes its height from its first part.
void CPartsPacker::init(int* objectIndex, float* width, float* depth, float* height, int n, bool keepOrder)
{
    count = n;
    if (!keepOrder)
        quickSortDescending(depth, width, height, objectIndex, n);
    index = QVector<int>(objectIndex, objectIndex + n);
    widths = QVector<float>(width, width + n);
    depths = QVector<float>(depth, depth + n);
    heights = QVector<float>(height, height + n);
    reset();
}

// Rebuilds the inputs from the copies made by init, so parts taken out by removeInput come back.
void CPartsPacker::reset()
{
    shelves.clear();
    clearPlaced();
    clearInputs();
    for (int k = 0; k < count; ++k)
        appendInput(QRectF(0.0, 0.0, widths[k], depths[k]), index[k], heights[k]);
}

void CPartsPacker::clearPlaced()
{
    placedIndex.clear();
    placedRects.clear();
    placedHeights.clear();
    placedShelf.clear();
}

void CPartsPacker::clearInputs()
{
    inputRects.clear();
    inputIndex.clear();
    inputHeights.clear();
}

void CPartsPacker::appendInput(const QRectF& rect, int objectIndex, float height)
{
    inputRects.append(rect);
    inputIndex.append(objectIndex);
    inputHeights.append(height);
}

// The caller appends the matching rectangle to placedRects; entry k of the four placed lists must
// describe the same part.
void CPartsPacker::recordPlacement(int input, int shelf)
{
    placedIndex.append(inputIndex.at(input));
    placedHeights.append(inputHeights.at(input));
    placedShelf.append(shelf);
}

void CPartsPacker::removeInput(int i)
{
    // Each list is tested by its own size; an index out of range is ignored.
    if (i >= 0 && i < inputRects.size())
        inputRects.removeAt(i);
    if (i >= 0 && i < inputIndex.size())
        inputIndex.removeAt(i);
    if (i >= 0 && i < inputHeights.size())
        inputHeights.removeAt(i);
}

void CPartsPacker::openShelf(int i, float firstWidth)
{
    packerShelf shelf;
    if (!shelves.isEmpty())
        shelf.base = shelves.last().base + shelves.last().height;
    shelf.height = inputDepth(i);
    shelf.firstWidth = firstWidth;
    placedRects.append(placeOnShelf(shelf, inputRects.at(i), true, true));
    shelves.append(shelf);
    // Must follow the append, since the new shelf's index is the size less one.
    recordPlacement(i, shelves.size() - 1);
}

// With last 0 it starts afresh and puts input 0 on the first shelf; otherwise it goes on after
// input last with the shelves as they stand. Each part tries the floors, then the ceilings, then a
// new shelf. On false, the parts placed so far remain in the lists.
bool CPartsPacker::packFloorCeiling(int last)
{
    const float W = packerAreaWidth;
    const float D = packerAreaDepth;
    if (last == 0) {
        shelves.clear();
        clearPlaced();
        if (inputRects.isEmpty())
            return true;
        openShelf(0, inputWidth(0));
    }
    for (int i = last + 1; i < inputRects.size(); ++i) {
        const QRectF& footprint = inputRects.at(i);
        const float w = inputWidth(i);
        const float d = inputDepth(i);

        int best = -1;
        float bestFree = 0.0f;
        for (int s = 0; s < shelves.size(); ++s) {
            const packerShelf& shelf = shelves.at(s);
            const float freeFloor = W - shelf.floorWidth;
            // Best fit: with free floors of 40 and 25, a part 20 wide goes to the 25. The overlap
            // test is needed only once the shelf has ceiling parts.
            if (shelf.height >= d && freeFloor >= w && (best < 0 || freeFloor < bestFree)
                && (shelf.ceilingWidth <= 0.0f || shelf.floorFits(footprint, placedRects))) {
                best = s;
                bestFree = freeFloor;
            }
        }
        if (best >= 0) {
            placedRects.append(placeOnShelf(shelves[best], footprint, true, true));
            recordPlacement(i, best);
            continue;
        }

        float bestWidth = std::trunc(W);
        for (int s = 0; s < shelves.size(); ++s) {
            const packerShelf& shelf = shelves.at(s);
            if (shelf.height < d || !shelf.ceilingFits(footprint, placedRects))
                continue;
            const float freeWidth = W - shelf.ceilingWidth - shelf.firstWidth;
            if (freeWidth < bestWidth) {
                best = s;
                // The stored value is truncated, so a later shelf must be below the whole number:
                // after 37.8 is kept as 37, a shelf with 37.5 does not replace it.
                bestWidth = std::trunc(freeWidth);
            }
        }
        if (best >= 0) {
            placedRects.append(placeOnShelf(shelves[best], footprint, false, true));
            recordPlacement(i, best);
            continue;
        }

        if (maxShelves > 0 && shelves.size() >= maxShelves)
            return false;
        openShelf(i, w);
    }
    // The stack's depth is checked only here, after the parts have been placed.
    return shelves.isEmpty() || shelves.last().base + shelves.last().height <= D;
}

// Uses floors only. Depths must not increase along the inputs, because a part is not compared with
// the height of the shelf it joins.
bool CPartsPacker::packFloors()
{
    const float W = packerAreaWidth;
    shelves.clear();
    clearPlaced();
    if (inputRects.isEmpty())
        return true;
    openShelf(0, 0.0f);
    for (int i = 1; i < inputRects.size(); ++i) {
        const float w = inputWidth(i);
        int best = -1;
        float bestFree = 0.0f;
        for (int s = 0; s < shelves.size(); ++s) {
            const float freeFloor = W - shelves.at(s).floorWidth;
            if (freeFloor >= w && (best < 0 || freeFloor < bestFree)) {
                best = s;
                bestFree = freeFloor;
            }
        }
        if (best < 0) {
            openShelf(i, 0.0f);
        } else {
            placedRects.append(placeOnShelf(shelves[best], inputRects.at(i), true, true));
            recordPlacement(i, best);
        }
    }
    return shelves.last().base + shelves.last().height <= packerAreaDepth;
}

void CPartsPacker::centreShelf(int shelf)
{
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    bool any = false;
    const int n = std::min(placedRects.size(), placedShelf.size());
    for (int k = 0; k < n; ++k) {
        if (placedShelf.at(k) != shelf)
            continue;
        const QRectF& r = placedRects.at(k);
        const float x = float(r.x());
        const float y = float(r.y());
        const float right = x + float(r.width());
        const float top = y + float(r.height());
        // The first part sets the bounds; the initial zeros would otherwise count as an edge.
        minX = any ? std::min(minX, x) : x;
        maxX = any ? std::max(maxX, right) : right;
        minY = any ? std::min(minY, y) : y;
        maxY = any ? std::max(maxY, top) : top;
        any = true;
    }
    if (!any)
        return;
    // Centres the shelf on x = 0: an extent of 10 to 50 gives -30 and becomes -20 to 20.
    const float dx = -(minX + maxX) / 2.0f;
    const float half = (maxY - minY) / 2.0f;
    const bool floorsOnly = shelves.at(shelf).ceilingWidth <= 0.0f;
    for (int k = 0; k < n; ++k) {
        if (placedShelf.at(k) != shelf)
            continue;
        QRectF& r = placedRects[k];
        const float h = float(r.height());
        const float x = float(r.x()) + dx;
        // Moves floor parts from a common edge to a common middle line. In a shelf covering 119 to
        // 149, a part 20 deep goes from 129 to 124 and is centred on 134. With ceiling parts y
        // stays, as a shift could make the two rows overlap.
        const float y = floorsOnly ? float(r.y()) + h / 2.0f - half : float(r.y());
        r = QRectF(x, y, r.width(), r.height());
    }
}

void CPartsPacker::centreAllShelves()
{
    for (int s = 0; s < shelves.size(); ++s)
        centreShelf(s);
}

bool CPartsPacker::arrange()
{
    if (inputIndex.isEmpty() && (!inputRects.isEmpty() || !inputHeights.isEmpty()))
        return false;
    const float W = packerAreaWidth;
    const float D = packerAreaDepth;
    static const float trials[6][2] = {{0.33f, 0.33f}, {0.5f, 0.33f},  {0.5f, 0.5f},
                                       {0.66f, 0.5f},  {0.66f, 0.66f}, {1.0f, 0.66f}};
    bool packed = false;
    // Smaller areas come first, so the first success gives a compact layout: 300 by 200 starts at
    // about 99 by 66. Each try clears the one before.
    for (const auto& f : trials) {
        packerAreaWidth = W * f[0];
        packerAreaDepth = D * f[1];
        if (packFloorCeiling(0)) {
            packed = true;
            break;
        }
    }
    // Restored after success and failure alike, before the try with the full area.
    packerAreaWidth = W;
    packerAreaDepth = D;
    if (!packed)
        packed = packFloorCeiling(0);
    // Also done for a partial result. The rectangles no longer agree with the shelf widths
    // afterwards, so the next packing has to start from 0.
    centreAllShelves();
    return packed;
}

// Starts a walk that nextPlaced continues until it returns -1; an empty result gives -1 at once.
int CPartsPacker::firstPlaced()
{
    cursor = 0;
    return placedIndex.isEmpty() ? -1 : placedIndex.first();
}

int CPartsPacker::nextPlaced()
{
    ++cursor;
    if (cursor < 0 || cursor >= placedIndex.size()) {
        // The cursor rests at -1, so one more call would begin again at the first part.
        cursor = -1;
        return -1;
    }
    return placedIndex.at(cursor);
}

QRectF CPartsPacker::currentRect(bool* atEnd) const
{
    const bool end = cursor < 0 || cursor >= placedRects.size();
    if (atEnd)
        *atEnd = end;
    return end ? QRectF(0.0, 0.0, 0.0, 0.0) : placedRects.at(cursor);
}

QPointF CPartsPacker::currentCentre(bool* atEnd, bool plain) const
{
    bool end = false;
    const QRectF r = currentRect(&end);
    if (atEnd)
        *atEnd = end;
    if (end)
        return QPointF(0.0, 0.0);
    const float x = float(r.x());
    const float y = float(r.y());
    const float w = float(r.width());
    const float h = float(r.height());
    if (plain)
        return QPointF(x + w / 2.0f, y + h / 2.0f);
    // Takes the clearance off the size and moves y by half the area's depth. With clearances of 4
    // and depth 200, a 40 by 30 rectangle at (-20, 119) gives (-2, 32).
    return QPointF(x + (w - packerClearanceX) / 2.0f, y + (h - packerClearanceY - packerAreaDepth) / 2.0f);
}
