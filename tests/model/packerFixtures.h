/*
 * Sets the packer's global limits, turns lists of footprints into the parallel arrays its init
 * takes, and compares lists of rectangles within a tolerance. The limits outlive a test, so one
 * that relies on them sets them itself. Rectangles can go through footprintItems to feedPacker,
 * which drops their positions and keeps only their sizes.
 */
#pragma once

#include "model/CPartsPacker.h"
#include "model/packerLimits.h"

#include <QList>
#include <QRectF>
#include <QStringList>
#include <QVector3D>
#include <QVector>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(QList<QRectF>)

// Puts every packer limit to a known state; tests share these globals.
inline void setPackerLimits(float width, float depth, float gantry = 28.0f)
{
    packerAreaWidth = width;
    packerAreaDepth = depth;
    packerGantryHeight = gantry;
    // The clearances and distances are the same for every caller; only plate size and gantry
    // height vary.
    packerClearanceX = 34.0f;
    packerClearanceY = 37.5f;
    packerDistanceX = 3.0f;
    packerDistanceY = 3.0f;
}

// Feeds footprints (width, depth, object height) to the packer; object
// indices are list positions.
inline void feedPacker(CPartsPacker& packer, const QList<QVector3D>& items, bool keepOrder)
{
    QVector<int> index;
    QVector<float> width, depth, height;
    for (int i = 0; i < items.size(); ++i) {
        index << i;
        width << items[i].x();
        depth << items[i].y();
        height << items[i].z();
    }
    // The arrays are locals, so these pointers are valid only until this function returns.
    packer.init(index.data(), width.data(), depth.data(), height.data(), items.size(), keepOrder);
}

// Items for feedPacker: the rectangles' sizes, all of one object height.
inline QList<QVector3D> footprintItems(const QList<QRectF>& rects, float height)
{
    QList<QVector3D> items;
    for (const QRectF& r : rects)
        items << QVector3D(r.width(), r.height(), height);
    return items;
}

inline QString describeRects(const QList<QRectF>& rects)
{
    QStringList parts;
    for (const QRectF& r : rects)
        parts << QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return parts.join(QLatin1Char(' '));
}

// Order counts: equal rectangles at different list positions do not match. An x of 10.0005 matches
// 10, while 10.002 does not.
inline bool sameRects(const QList<QRectF>& a, const QList<QRectF>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::fabs(a[i].x() - b[i].x()) > 1e-3 || std::fabs(a[i].y() - b[i].y()) > 1e-3
            || std::fabs(a[i].width() - b[i].width()) > 1e-3 || std::fabs(a[i].height() - b[i].height()) > 1e-3)
            return false;
    }
    return true;
}

// Each argument appears twice in the expansion, so pass expressions without side effects.
#define COMPARE_RECTS(actual, expected)                                                                                \
    QVERIFY2(sameRects((actual), (expected)),                                                                          \
             qPrintable(QStringLiteral("got    %1\nwanted %2").arg(describeRects(actual), describeRects(expected))))

// Takes the list by value, so sorting leaves the caller's order alone.
inline bool isPermutation(QList<int> values, int n)
{
    std::sort(values.begin(), values.end());
    // Sorted, {2, 0, 1} reads 0, 1, 2 and passes; {0, 1, 1} fails at index 2.
    for (int i = 0; i < values.size(); ++i) {
        if (values[i] != i)
            return false;
    }
    // Catches a list that is too short: {0, 1} passes the loop but fails for n = 3.
    return values.size() == n;
}
