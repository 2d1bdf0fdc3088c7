/*
 * Finds where lines meet lists of triangles and how near a point is to a wall. The facet queries
 * share one path: a public overload hands a worker either no index list or the caller's, visit
 * picks the triangles, meetPlane intersects the line with the plane, and inside checks that point
 * against the edges. areaHeightIn works out its own intersection along a vertical line. The wall
 * test measures in 2-D first and confirms with the 3-D facet test. No state is kept between calls.
 */
#include "model/supportGeometry.h"
#include "model/fastInvSqrt.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Points on an edge count as inside.
bool inside(const glm::vec3& n, const glm::vec3* v, const glm::vec3& p)
{
    // The point is inside when it lies on the same side of all three edges, whichever way n
    // points. A zero normal makes each s zero and would pass, so callers must first rule out
    // degenerate triangles, as meetPlane and the e0 test do.
    bool allNeg = true, allPos = true;
    for (int k = 0; k < 3; ++k) {
        const glm::vec3& a = v[k];
        const glm::vec3& b = v[(k + 1) % 3];
        const float s = glm::dot(n, glm::cross(b - a, p - a));
        allNeg = allNeg && s <= 0.0f;
        allPos = allPos && s >= 0.0f;
    }
    return allNeg || allPos;
}

// Where the line through f and g meets the triangle's plane; false when it
// runs parallel (or the triangle is degenerate).
bool meetPlane(const glm::vec3& n, const glm::vec3& v0, const glm::vec3& f, const glm::vec3& g, glm::vec3* p)
{
    // Signed distances of f and g from the plane, scaled by n's length, which cancels in the
    // ratio. With the plane at z = 4, f at z = 10 and g at z = 0, d1 = 6 and d2 = -4, so p lies
    // 0.6 of the way to g, at z = 4.
    const float d1 = glm::dot(n, f - v0);
    const float d2 = glm::dot(n, g - v0);
    if (d1 == d2)
        return false;
    *p = f + (-d1 / (d2 - d1)) * (g - f);
    return true;
}

int triangleCount(const QVector<glm::vec3>& v)
{
    return v.size() / 3;
}

// Calls fn for triangles first..end-1 in order, or for the listed ones among them.
template <typename Fn>
void visit(const std::vector<int>* which, int first, int end, Fn fn)
{
    if (!which) {
        for (int t = std::max(first, 0); t < end; ++t)
            fn(t);
        return;
    }
    // The list's own order is kept. Workers that let the last match win therefore need ascending
    // indices to agree with the unlisted form.
    for (int t : *which)
        if (t >= first && t < end)
            fn(t);
}

bool castDownIn(const QVector<glm::vec3>& triangles, const std::vector<int>* which, const glm::vec3& from,
                const glm::vec3& to, glm::vec3* point)
{
    *point = glm::vec3(0.0f);
    const float top = std::max(from.z, to.z);
    // For a vertical line both ends share x and y, so the maximum is simply that position. The
    // bounding-box rejection below relies on this; it would not suit a slanted line.
    const float px = std::max(from.x, to.x);
    const float py = std::max(from.y, to.y);
    float best = -1.0f;
    bool hit = false;
    visit(which, 0, triangleCount(triangles), [&](int t) {
        const glm::vec3* v = triangles.constData() + 3 * t;
        const glm::vec3 lo = glm::min(glm::min(v[0], v[1]), v[2]);
        const glm::vec3 hi = glm::max(glm::max(v[0], v[1]), v[2]);
        if (lo.z > top || px < lo.x || px > hi.x || py < lo.y || py > hi.y)
            return;
        const glm::vec3 n = unitNormal(v[0], v[1], v[2]);
        glm::vec3 p;
        if (!meetPlane(n, v[0], from, to, &p))
            return;
        if (inside(n, v, p) && p.z < top) {
            hit = true;
            // The strict comparison keeps the first visited point among equal heights.
            if (p.z > best) {
                *point = p;
                best = p.z;
            }
        }
    });
    return hit;
}

bool areaHeightIn(const QVector<glm::vec3>& facets, const std::vector<int>* which, int firstFacet, int endFacet,
                  float x, float y, float z0, float* z)
{
    *z = z0;
    // The line runs from z = 0 to zTop, and h is where the signed distance changes sign. With z0 =
    // 4 and a level facet at z = 2, zTop is 5, e0 = -2 and e1 = 3, giving h = 5 * 2/5 = 2.
    const float zTop = z0 + 1.0f;
    bool found = false;
    visit(which, firstFacet, std::min(endFacet, triangleCount(facets)), [&](int f) {
        const glm::vec3* v = facets.constData() + 3 * f;
        const glm::vec3 n = unitNormal(v[0], v[1], v[2]);
        const float e0 = glm::dot(n, glm::vec3(x, y, 0.0f) - v[0]);
        const float e1 = glm::dot(n, glm::vec3(x, y, zTop) - v[0]);
        // Equal distances mean a vertical facet, which has no single height here. A plane that
        // passes exactly through either end of the line is skipped as well.
        if (e0 == 0.0f || e1 == 0.0f || e0 == e1)
            return;
        const float h = zTop * (-e0 / (e1 - e0));
        if (inside(n, v, glm::vec3(x, y, h))) {
            *z = h;
            found = true;
        }
    });
    return found;
}

bool hitOverhangIn(const QVector<glm::vec3>& facets, const std::vector<int>* which, const glm::vec3& from,
                   const glm::vec3& to, glm::vec3* point)
{
    bool found = false;
    visit(which, 0, triangleCount(facets), [&](int f) {
        const glm::vec3* v = facets.constData() + 3 * f;
        const glm::vec3 n = unitNormal(v[0], v[1], v[2]);
        glm::vec3 p;
        if (!meetPlane(n, v[0], from, to, &p))
            return;
        // Unlike the other two workers, this one leaves *point untouched when nothing matches.
        if (inside(n, v, p) && std::abs(from.z - p.z) <= 0.2f) {
            *point = p;
            found = true;
        }
    });
    return found;
}

} // namespace

glm::vec3 unitNormal(const glm::vec3& v0, const glm::vec3& v1, const glm::vec3& v2)
{
    const glm::vec3 m = glm::cross(v1 - v0, v2 - v0);
    const float q = glm::dot(m, m);
    if (q == 0.0f)
        return glm::vec3(0.0f);
    return m * fastInvSqrt(q);
}

bool lineThroughPoints(const glm::vec2& a, const glm::vec2& b, glm::vec3* line)
{
    // Both divisions need differing coordinates, hence the separate axis-parallel cases below. For
    // (1, 0) and (3, 4) the line is (-0.5, 0.25, 0.5). The coefficients are not normalised.
    if (a.x != b.x && a.y != b.y) {
        const float la = 1.0f / (a.x - b.x);
        const float lb = 1.0f / (b.y - a.y);
        *line = glm::vec3(la, lb, -a.x * la - a.y * lb);
        return true;
    }
    if (a.x != b.x) {
        *line = glm::vec3(0.0f, 1.0f, -a.y);
        return true;
    }
    if (a.y != b.y) {
        *line = glm::vec3(1.0f, 0.0f, -a.x);
        return true;
    }
    *line = glm::vec3(0.0f);
    return false;
}

float pointLineDistance(const glm::vec3& line, const glm::vec2& p, glm::vec2* foot)
{
    const float norm = line.x * line.x + line.y * line.y;
    if (norm == 0.0f) {
        *foot = p;
        return std::numeric_limits<float>::infinity();
    }
    // Dividing by the squared length allows for unnormalised lines: (2, 0, -4) and p = (5, 3) give
    // k = 6/4 = 1.5, foot (2, 3) and distance 3.
    const float k = (line.x * p.x + line.y * p.y + line.z) / norm;
    *foot = p - k * glm::vec2(line.x, line.y);
    return glm::length(p - *foot);
}

bool castDown(const QVector<glm::vec3>& triangles, const glm::vec3& from, const glm::vec3& to, glm::vec3* point)
{
    return castDownIn(triangles, nullptr, from, to, point);
}

bool areaHeightAt(const QVector<glm::vec3>& facets, int firstFacet, int endFacet, float x, float y, float z0, float* z)
{
    return areaHeightIn(facets, nullptr, firstFacet, endFacet, x, y, z0, z);
}

bool hitOverhangAt(const QVector<glm::vec3>& facets, const glm::vec3& from, const glm::vec3& to, glm::vec3* point)
{
    return hitOverhangIn(facets, nullptr, from, to, point);
}

bool crossesWallFacet(const glm::vec3* facet, const glm::vec3& from, const glm::vec3& to)
{
    if (to.z > std::max({facet[0].z, facet[1].z, facet[2].z}))
        return false;
    const glm::vec3 n = unitNormal(facet[0], facet[1], facet[2]);
    glm::vec3 p;
    return meetPlane(n, facet[0], from, to, &p) && inside(n, facet, p);
}

bool isNearWall(const QVector<glm::vec3>& wallLines, const QVector<glm::vec3>& wallFacets, float x, float y, float top,
                float distance)
{
    const float z = top - 0.3f;
    const int n = std::min(wallLines.size(), triangleCount(wallFacets));
    for (int i = 0; i < n; ++i) {
        glm::vec2 foot;
        const float d = pointLineDistance(wallLines[i], glm::vec2(x, y), &foot);
        // Written as a negation so that a NaN distance is skipped too; the infinite distance of an
        // all-zero line also fails here.
        if (!(distance * 0.5f >= d))
            continue;
        const glm::vec3* facet = wallFacets.constData() + 3 * i;
        // The foot lies on an endless line and may be beyond the facet, so it is probed in 3-D.
        // Two directions are needed because a wall parallel to one axis is never met by the probe
        // along that axis.
        if (crossesWallFacet(facet, {foot.x - distance, foot.y, z}, {foot.x + distance, foot.y, z})
            || crossesWallFacet(facet, {foot.x, foot.y - distance, z}, {foot.x, foot.y + distance, z}))
            return true;
    }
    return false;
}

bool castDown(const QVector<glm::vec3>& triangles, const std::vector<int>& which, const glm::vec3& from,
              const glm::vec3& to, glm::vec3* point)
{
    return castDownIn(triangles, &which, from, to, point);
}

bool areaHeightAt(const QVector<glm::vec3>& facets, const std::vector<int>& which, int firstFacet, int endFacet,
                  float x, float y, float z0, float* z)
{
    return areaHeightIn(facets, &which, firstFacet, endFacet, x, y, z0, z);
}

bool hitOverhangAt(const QVector<glm::vec3>& facets, const std::vector<int>& which, const glm::vec3& from,
                   const glm::vec3& to, glm::vec3* point)
{
    return hitOverhangIn(facets, &which, from, to, point);
}
