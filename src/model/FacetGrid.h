#pragma once

#include <QVector>

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <vector>

// Buckets triangles (three vertices each) by their x/y boxes, so that the
// triangles that may lie over a point or meet a rectangle are found without
// walking the whole list. Boxes are widened by margin() to cover rounding in
// the callers' exact tests; triangles with a NaN coordinate are left out (no
// exact test accepts them).
//
// The grids form a hierarchy: level 0 has about one cell per triangle, every
// further level cells twice as wide, up to one cell over everything. A
// triangle goes to the lowest level where its box meets at most 2 x 2 cells,
// so the index holds at most four entries per triangle whatever the shapes.
class FacetGrid
{
public:
    // False, leaving the index empty, when stopped() turns true during the build.
    bool build(const QVector<glm::vec3>& triangles, const std::function<bool()>& stopped = {});
    void clear();
    // Triangles whose widened box meets [x0, x1] x [y0, y1], ascending, each once.
    void query(float x0, float y0, float x1, float y1, std::vector<int>* out) const;
    void query(float x, float y, std::vector<int>* out) const { query(x, y, x, y, out); }

    float margin() const { return m_margin; }
    size_t entryCount() const { return m_items.size(); }
    size_t cellCount() const { return m_cellStart.empty() ? 0 : m_cellStart.size() - 1; }

private:
    struct Level
    {
        double cell;
        int columns;
        int rows;
        size_t firstCell;
        bool empty;
    };
    struct Span
    {
        int c0, c1, r0, r1;
    };

    Span span(const Level& level, float x0, float y0, float x1, float y1) const;
    // The level and cells of triangle t; false for a triangle left out.
    bool place(int t, int* level, Span* cells) const;

    QVector<glm::vec3> m_triangles;
    double m_minX = 0.0;
    double m_minY = 0.0;
    float m_margin = 0.0f;
    std::vector<Level> m_levels;
    std::vector<uint32_t> m_cellStart; // per cell of every level, then the end
    std::vector<int> m_items;
};
