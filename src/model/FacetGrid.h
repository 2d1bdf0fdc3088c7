#pragma once

#include <QVector>

#include <glm/vec3.hpp>

#include <vector>

// Buckets triangles (three vertices each) by their x/y boxes on a uniform
// grid, so that the triangles that may lie over a point or meet a rectangle
// are found without walking the whole list. Boxes are widened by a margin
// that covers rounding in the callers' exact tests; triangles with a NaN
// coordinate are left out (no exact test accepts them).
class FacetGrid
{
public:
    void build(const QVector<glm::vec3>& triangles);
    // Triangles whose box may meet [x0, x1] x [y0, y1], ascending, each once.
    void query(float x0, float y0, float x1, float y1, std::vector<int>* out) const;
    void query(float x, float y, std::vector<int>* out) const { query(x, y, x, y, out); }

private:
    int column(float x) const;
    int row(float y) const;

    float m_minX = 0.0f;
    float m_minY = 0.0f;
    float m_cell = 1.0f;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<int> m_cellStart;
    std::vector<int> m_items;
};
