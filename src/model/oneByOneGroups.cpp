/*
 * Finds an order for printing objects one after the other and the places where that order can be
 * cut into separate groups. The objects are first cut into bands along Y; a group that still holds
 * several is divided by height and X order, low objects are split off its front, and what remains
 * is run through the same function again. Throughout, idx holds the current order and bounds the
 * positions in it where groups start, so the two must change together.
 */
#include "model/oneByOneGroups.h"

#include "model/CPartsPacker.h"

#include <algorithm>
#include <cmath>

// With clearance[1] = 37.5 and two objects 20 deep the limit is 57.5; a distance of 57.9 truncates
// to 57, so they are too close. An object is recognised as itself by address, so equal copies do
// conflict.
bool objectsTooClose(const oneByOneFootprint& a, const oneByOneFootprint& b, const float* clearance, bool yOnly)
{
    if (&a == &b)
        return false;
    if (!yOnly && !(std::fabs(std::trunc(a.x - b.x)) < clearance[0] + (a.sizeX + b.sizeX) / 2.0f))
        return false;
    return std::fabs(std::trunc(a.y - b.y)) < clearance[1] + (a.sizeY + b.sizeY) / 2.0f;
}

namespace {

// Every group of two or more whose first object is low loses that object to a
// group of its own, again and again.
void peelLowObjects(QList<int>& bounds, const QVector<int>& idx, const QVector<oneByOneFootprint>& objects,
                    float gantryHeight)
{
    // bounds grows inside the loop, so the remainder is looked at next: low, low, tall with bounds
    // 0 3 becomes 0 1 3 and then 0 1 2 3. A tall first object ends the peeling of its group.
    for (int t = 0; t + 1 < bounds.size(); ++t) {
        const int s = bounds.at(t);
        if (bounds.at(t + 1) - s >= 2 && objects.at(idx.at(s)).sizeZ < gantryHeight)
            bounds.insert(t + 1, s + 1);
    }
}

} // namespace

bool groupObjectsOneByOne(const QVector<oneByOneFootprint>& objects, QList<int>* groups, QList<int>* order,
                          float gantryHeight, const float* clearance)
{
    if (!groups || !order)
        return false;
    const int n = objects.size();
    if (n == 0) {
        *groups << 0 << 0;
        return true;
    }
    if (n == 1) {
        *groups << 0 << 1;
        *order << 0;
        return true;
    }
    const float cx = clearance[0];
    const float cy = clearance[1];
    auto isTall = [&](int object) { return objects.at(object).sizeZ >= gantryHeight; };

    // Bands along Y, the one reaching furthest towards +Y first.
    QVector<int> idx(n);
    // Indexed by position in idx, not by object. The clearance is added on the upper side only, so
    // each gap counts once.
    QVector<float> lo(n), hi(n);
    for (int i = 0; i < n; ++i) {
        const oneByOneFootprint& o = objects.at(i);
        lo[i] = o.y - o.sizeY / 2.0f;
        hi[i] = o.y + o.sizeY / 2.0f + cy;
        idx[i] = i;
    }
    quickSortDescending(hi.data(), lo.data(), nullptr, idx.data(), n);

    // A group starts wherever a band lies wholly below its predecessor's.
    QList<int> bounds;
    bounds << 0;
    float prev = lo[0];
    for (int i = 1; i < n; ++i) {
        // With cy = 37.5 and objects 20 deep at y 100 and 30, prev is 90 and hi is 77.5, so a
        // group starts at the second. Bands that just touch stay together.
        if (prev > hi[i])
            bounds << i;
        prev = lo[i];
    }
    bounds << n;

    if (bounds.size() != n + 1) {
        // Groups whose tall objects keep clear of each other along Y.
        QList<QPair<int, int>> separable;
        for (int g = 0; g + 1 < bounds.size(); ++g) {
            const int s = bounds.at(g);
            const int e = bounds.at(g + 1);
            if (e - s == 1)
                continue;
            bool apart = true;
            for (int i = s; apart && i <= e - 2; ++i) {
                for (int j = i + 1; apart && j <= e - 1; ++j) {
                    if (isTall(idx[i]) && isTall(idx[j])
                        && objectsTooClose(objects.at(idx[i]), objects.at(idx[j]), clearance, true))
                        apart = false;
                }
            }
            if (apart)
                separable.append(qMakePair(s, e));
        }

        // The low objects stay one group; every tall one gets a group of its own.
        for (int r = separable.size() - 1; r >= 0; --r) {
            const int s = separable.at(r).first;
            const int e = separable.at(r).second;
            QVector<int> low, tall;
            for (int k = s; k < e; ++k)
                (isTall(idx[k]) ? tall : low).append(idx[k]);
            std::copy(low.cbegin(), low.cend(), idx.begin() + s);
            std::copy(tall.cbegin(), tall.cend(), idx.begin() + s + low.size());
            if (tall.isEmpty())
                continue;
            // With s = 0, two low and two tall objects, bounds 0 4 becomes 0 2 3 4.
            const int at = bounds.lastIndexOf(s);
            for (int k = 0; k < tall.size(); ++k)
                bounds.insert(at + 1 + k, s + low.size() + k);
        }

        // Left to right inside every group.
        for (int g = 0; g + 1 < bounds.size(); ++g) {
            const int s = bounds.at(g);
            const int e = bounds.at(g + 1);
            if (e - s == 1)
                continue;
            for (int k = s; k < e; ++k) {
                const oneByOneFootprint& o = objects.at(idx[k]);
                lo[k] = o.x - o.sizeX / 2.0f;
                hi[k] = o.x + o.sizeX / 2.0f + cx;
            }
            quickSort3(lo.data(), hi.data(), idx.data(), s, e - 1);
        }

        peelLowObjects(bounds, idx, objects, gantryHeight);
        if (bounds.size() != n + 1) {
            // Right to left inside every group, then peel again.
            for (int g = 0; g + 1 < bounds.size(); ++g) {
                const int s = bounds.at(g);
                const int e = bounds.at(g + 1);
                if (e - s < 2)
                    continue;
                // Peeling stops at a tall object, so turning the group round gives the low ones at
                // its other end their chance.
                std::reverse(idx.begin() + s, idx.begin() + e);
            }
            peelLowObjects(bounds, idx, objects, gantryHeight);

            // Each group on its own may split further.
            if (bounds.size() > 2) {
                // At least two groups exist here, so each sub-list is shorter than objects and the
                // recursion ends.
                for (int t = 0; t + 1 < bounds.size(); ++t) {
                    const int s = bounds.at(t);
                    const int e = bounds.at(t + 1);
                    if (e - s == 1)
                        continue;
                    QVector<oneByOneFootprint> sub;
                    for (int k = s; k < e; ++k)
                        sub.append(objects.at(idx[k]));
                    QList<int> subGroups, subOrder;
                    groupObjectsOneByOne(sub, &subGroups, &subOrder, gantryHeight, clearance);
                    if (subGroups.size() <= 2)
                        continue;
                    const int inner = subGroups.size() - 2;
                    for (int b = 0; b < inner; ++b)
                        bounds.insert(t + 1 + b, s + subGroups.at(1 + b));
                    // subOrder counts from 0 within the group, so it is read against a copy of the
                    // old order while idx is overwritten.
                    const QVector<int> before = idx.mid(s, e - s);
                    for (int u = 0; u < subOrder.size(); ++u)
                        idx[s + u] = before.at(subOrder.at(u));
                    // Steps over the groups just inserted, which already came out of the
                    // recursion.
                    t += inner;
                }
            }
        }
    }

    *groups << bounds;
    for (int i = 0; i < n; ++i)
        *order << idx[i];
    return true;
}
