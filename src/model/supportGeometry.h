#pragma once

#include <QVector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

// Geometric queries of the support generator over triangle lists (three
// vertices per triangle, a trailing incomplete triangle is not read). A 2-D
// line (a, b, c) stands for a·x + b·y + c = 0. Lines through two points
// (casts) are infinite: meeting points are not limited to the segment.

// Unit normal of (v0, v1, v2) through the fast inverse square root of the
// mesh normals; zero for a degenerate triangle.
glm::vec3 unitNormal(const glm::vec3& v0, const glm::vec3& v1, const glm::vec3& v2);

// Line through a and b; false (and (0, 0, 0)) when the points coincide.
bool lineThroughPoints(const glm::vec2& a, const glm::vec2& b, glm::vec3* line);

// Distance from p to the line and the foot of the perpendicular. A line with
// a = b = 0 is infinitely far from everything (foot = p).
float pointLineDistance(const glm::vec3& line, const glm::vec2& p, glm::vec2* foot);

// Highest surface point strictly below the top of the vertical line from..to.
bool castDown(const QVector<glm::vec3>& triangles, const glm::vec3& from, const glm::vec3& to, glm::vec3* point);

// Height at (x, y) of facets firstFacet..endFacet-1; the last facet that
// contains the point wins. z is z0 when nothing is found.
bool areaHeightAt(const QVector<glm::vec3>& facets, int firstFacet, int endFacet, float x, float y, float z0, float* z);

// Whether the picked point from lies within 0.2 (in z) of a facet on the line
// from..to; the last such facet wins.
bool hitOverhangAt(const QVector<glm::vec3>& facets, const glm::vec3& from, const glm::vec3& to, glm::vec3* point);

// Whether the line from..to meets the facet (three vertices) inside it; never
// when to lies above the facet.
bool crossesWallFacet(const glm::vec3* facet, const glm::vec3& from, const glm::vec3& to);

// Whether (x, y) lies within distance / 2 of the footprint of a wall facet
// that reaches down to top - 0.3 there. Wall line i belongs to wall facet i.
bool isNearWall(const QVector<glm::vec3>& wallLines, const QVector<glm::vec3>& wallFacets, float x, float y, float top,
                float distance);

// The same queries restricted to the listed triangles (ascending indices),
// for callers that narrow the list through an index first.
bool castDown(const QVector<glm::vec3>& triangles, const std::vector<int>& which, const glm::vec3& from,
              const glm::vec3& to, glm::vec3* point);
bool areaHeightAt(const QVector<glm::vec3>& facets, const std::vector<int>& which, int firstFacet, int endFacet,
                  float x, float y, float z0, float* z);
bool hitOverhangAt(const QVector<glm::vec3>& facets, const std::vector<int>& which, const glm::vec3& from,
                   const glm::vec3& to, glm::vec3* point);
