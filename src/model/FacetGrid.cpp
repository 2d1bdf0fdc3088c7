/*
 * Finds the triangles whose x/y boxes meet a given rectangle without going through the whole mesh.
 * build lays a stack of grids over the model, each with cells twice as wide as the one before, and
 * enters a triangle on the finest level where it touches at most 2 by 2 cells. All levels share
 * one offset table and one item list. query visits the matching cells of each level in use and
 * returns triangle indexes in ascending order, without duplicates. The results are candidates by
 * box only, so an exact test is left to the caller.
 */
#include "model/FacetGrid.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace {

const int kMaxSide = 2048;
// Triangles between two looks at the stop request.
const int kStopCheckEvery = 4096;

bool finite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool hasNan(const glm::vec3* p)
{
    for (int k = 0; k < 3; ++k)
        if (std::isnan(p[k].x) || std::isnan(p[k].y) || std::isnan(p[k].z))
            return true;
    return false;
}

// The x/y box of a triangle widened by margin: (x0, y0, x1, y1).
struct Box
{
    float x0, y0, x1, y1;
};

Box widenedBox(const glm::vec3* p, float margin)
{
    const glm::vec3 lo = glm::min(glm::min(p[0], p[1]), p[2]);
    const glm::vec3 hi = glm::max(glm::max(p[0], p[1]), p[2]);
    return {lo.x - margin, lo.y - margin, hi.x + margin, hi.y + margin};
}

// Clamps to the border cells, so points outside the grid and infinite coordinates still get a
// valid index. The result never falls as the coordinate grows; since place and query both use it,
// overlapping ranges are sure to share a cell.
int cellOf(float at, double origin, double cell, int count)
{
    const double f = (double(at) - origin) / cell;
    // Written as a negation so that NaN also ends in cell 0; the range is checked before the cast
    // because int cannot hold every double.
    if (!(f >= 0.0))
        return 0;
    return f >= double(count) ? count - 1 : int(f);
}

} // namespace

FacetGrid::Span FacetGrid::span(const Level& level, float x0, float y0, float x1, float y1) const
{
    return {cellOf(x0, m_minX, level.cell, level.columns), cellOf(x1, m_minX, level.cell, level.columns),
            cellOf(y0, m_minY, level.cell, level.rows), cellOf(y1, m_minY, level.cell, level.rows)};
}

bool FacetGrid::place(int t, int* level, Span* cells) const
{
    const glm::vec3* p = m_triangles.constData() + 3 * t;
    if (hasNan(p))
        return false;
    const Box b = widenedBox(p, m_margin);
    // The top level has one cell: every triangle fits there.
    for (int k = 0; k < int(m_levels.size()); ++k) {
        *cells = span(m_levels[size_t(k)], b.x0, b.y0, b.x1, b.y1);
        // A box no wider than a cell can straddle one cell border per direction, hence two cells.
        // From x = 4 to 16 with origin 0, cells of 5 give columns 0 to 3 and are refused; cells of
        // 10 give 0 to 1 and are taken.
        if (cells->c1 - cells->c0 <= 1 && cells->r1 - cells->r0 <= 1) {
            *level = k;
            return true;
        }
    }
    return false;
}

void FacetGrid::clear()
{
    // Swapping with empty vectors releases the memory, which a plain clear of a std::vector would
    // keep.
    m_triangles = QVector<glm::vec3>();
    std::vector<Level>().swap(m_levels);
    std::vector<uint32_t>().swap(m_cellStart);
    std::vector<int>().swap(m_items);
}

bool FacetGrid::build(const QVector<glm::vec3>& triangles, const std::function<bool()>& stopped)
{
    clear();
    // QVector shares its data until one side changes, so this copies no vertices, and later edits
    // by the caller do not reach the grid.
    m_triangles = triangles;
    const int n = triangles.size() / 3;
    const glm::vec3* v = triangles.constData();
    glm::vec3 lo(0.0f), hi(0.0f);
    bool any = false;
    for (int i = 0; i < 3 * n; ++i) {
        // An infinite vertex would make the cell size infinite, so only finite ones shape the
        // extent.
        if (!finite(v[i]))
            continue;
        lo = any ? glm::min(lo, v[i]) : v[i];
        hi = any ? glm::max(hi, v[i]) : v[i];
        any = true;
    }
    const float reach = std::max({std::abs(lo.x), std::abs(lo.y), std::abs(hi.x), std::abs(hi.y)});
    // Grows with the coordinates because float rounding does: a reach of 100 gives about 0.011. It
    // is never 0, so even a flat or empty model has a positive width and height to divide by.
    m_margin = 1e-3f + 1e-4f * reach;
    // In double: the extent of coordinates near the float limit stays finite.
    m_minX = double(lo.x) - double(m_margin);
    m_minY = double(lo.y) - double(m_margin);
    const double w = double(hi.x) - double(lo.x) + 2.0 * double(m_margin);
    const double h = double(hi.y) - double(lo.y) + 2.0 * double(m_margin);
    // About one level-0 cell per triangle, at most as many columns or rows
    // as triangles, so that thin models get no more cells either.
    const double count = double(std::max(n, 1));
    // For an extent of 100 by 25 and 100 triangles the square root gives 5, so level 0 has 20 by 5
    // cells. The following levels have 10 by 3, 5 by 2, 3 by 1, 2 by 1 and 1 by 1.
    double cell = std::max({std::sqrt(w * h / count), w / count, h / count, w / kMaxSide, h / kMaxSide});
    size_t cells = 0;
    for (;;) {
        const int columns = int(std::min(double(kMaxSide), std::ceil(w / cell)));
        const int rows = int(std::min(double(kMaxSide), std::ceil(h / cell)));
        m_levels.push_back({cell, columns, rows, cells, true});
        cells += size_t(columns) * size_t(rows);
        if (columns == 1 && rows == 1)
            break;
        cell *= 2.0;
    }

    // Two passes: count the entries per cell, then fill them in triangle
    // order. At most four entries per triangle, and fewer than 2^31 / 3
    // triangles: every offset fits 32 bits.
    m_cellStart.assign(cells + 1, 0);
    std::vector<uint32_t> fill;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            // Counts were stored one place up, so the running sum turns them into starts: counts
            // 2, 0, 3 become 0, 2, 2, 5, and cell c owns the items from entry c up to entry c + 1.
            for (size_t c = 1; c < m_cellStart.size(); ++c)
                m_cellStart[c] += m_cellStart[c - 1];
            m_items.resize(m_cellStart.back());
            // A separate write position per cell leaves the starts intact for query.
            fill.assign(m_cellStart.begin(), m_cellStart.end() - 1);
        }
        for (int t = 0; t < n; ++t) {
            // Asked at triangle 0 of both passes too, so small meshes can also be stopped. A
            // stopped grid is emptied, and query then finds nothing.
            if (t % kStopCheckEvery == 0 && stopped && stopped()) {
                clear();
                return false;
            }
            int k;
            Span s;
            if (!place(t, &k, &s))
                continue;
            Level& level = m_levels[size_t(k)];
            level.empty = false;
            for (int r = s.r0; r <= s.r1; ++r)
                for (int c = s.c0; c <= s.c1; ++c) {
                    const size_t at = level.firstCell + size_t(r) * size_t(level.columns) + size_t(c);
                    if (pass == 0)
                        ++m_cellStart[at + 1];
                    else
                        m_items[fill[at]++] = t;
                }
        }
    }
    return true;
}

void FacetGrid::query(float x0, float y0, float x1, float y1, std::vector<int>* out) const
{
    out->clear();
    if (m_items.empty())
        return;
    const glm::vec3* v = m_triangles.constData();
    int sources = 0; // cells that gave entries: one gives them in order
    for (const Level& level : m_levels) {
        if (level.empty)
            continue;
        const Span s = span(level, x0, y0, x1, y1);
        for (int r = s.r0; r <= s.r1; ++r)
            for (int c = s.c0; c <= s.c1; ++c) {
                const size_t at = level.firstCell + size_t(r) * size_t(level.columns) + size_t(c);
                const size_t before = out->size();
                for (uint32_t i = m_cellStart[at]; i < m_cellStart[at + 1]; ++i) {
                    const int t = m_items[i];
                    // Cells are coarser than the boxes, and border cells also collect what lies
                    // outside, so each entry is checked against the rectangle itself.
                    const Box b = widenedBox(v + 3 * t, m_margin);
                    if (b.x0 <= x1 && b.x1 >= x0 && b.y0 <= y1 && b.y1 >= y0)
                        out->push_back(t);
                }
                sources += out->size() != before;
            }
    }
    // A triangle can sit in up to four cells. Entries from a single cell are already ascending and
    // unique, since build filled it in triangle order.
    if (sources > 1) {
        std::sort(out->begin(), out->end());
        out->erase(std::unique(out->begin(), out->end()), out->end());
    }
}
