#include "FacetGrid.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace {

const int kMaxSide = 2048;

bool finite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool hasNan(const glm::vec3& v)
{
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

} // namespace

int FacetGrid::column(float x) const
{
    const float f = (x - m_minX) / m_cell;
    if (!(f >= 0.0f))
        return 0;
    return f >= float(m_columns) ? m_columns - 1 : int(f);
}

int FacetGrid::row(float y) const
{
    const float f = (y - m_minY) / m_cell;
    if (!(f >= 0.0f))
        return 0;
    return f >= float(m_rows) ? m_rows - 1 : int(f);
}

void FacetGrid::build(const QVector<glm::vec3>& triangles)
{
    const int n = triangles.size() / 3;
    const glm::vec3* v = triangles.constData();
    glm::vec3 lo(0.0f), hi(0.0f);
    bool any = false;
    for (int i = 0; i < 3 * n; ++i) {
        if (!finite(v[i]))
            continue;
        lo = any ? glm::min(lo, v[i]) : v[i];
        hi = any ? glm::max(hi, v[i]) : v[i];
        any = true;
    }
    const float reach = std::max({std::abs(lo.x), std::abs(lo.y), std::abs(hi.x), std::abs(hi.y)});
    const float margin = 1e-3f + 1e-4f * reach;
    m_minX = lo.x - margin;
    m_minY = lo.y - margin;
    const float w = hi.x - lo.x + 2 * margin, h = hi.y - lo.y + 2 * margin;
    m_cell = std::max({std::sqrt(w * h / float(std::max(n, 1))), w / kMaxSide, h / kMaxSide});
    m_columns = std::max(1, std::min(kMaxSide, int(std::ceil(w / m_cell))));
    m_rows = std::max(1, std::min(kMaxSide, int(std::ceil(h / m_cell))));

    // Two passes: count the entries per cell, then fill them in triangle order.
    m_cellStart.assign(size_t(m_columns) * size_t(m_rows) + 1, 0);
    m_items.clear();
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> fill;
        if (pass == 1) {
            for (size_t c = 1; c < m_cellStart.size(); ++c)
                m_cellStart[c] += m_cellStart[c - 1];
            m_items.resize(size_t(m_cellStart.back()));
            fill.assign(m_cellStart.begin(), m_cellStart.end() - 1);
        }
        for (int t = 0; t < n; ++t) {
            const glm::vec3* p = v + 3 * t;
            if (hasNan(p[0]) || hasNan(p[1]) || hasNan(p[2]))
                continue;
            const glm::vec3 tlo = glm::min(glm::min(p[0], p[1]), p[2]);
            const glm::vec3 thi = glm::max(glm::max(p[0], p[1]), p[2]);
            const int c0 = column(tlo.x - margin), c1 = column(thi.x + margin);
            const int r0 = row(tlo.y - margin), r1 = row(thi.y + margin);
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    const size_t cell = size_t(r) * size_t(m_columns) + size_t(c);
                    if (pass == 0)
                        ++m_cellStart[cell + 1];
                    else
                        m_items[size_t(fill[cell]++)] = t;
                }
        }
    }
}

void FacetGrid::query(float x0, float y0, float x1, float y1, std::vector<int>* out) const
{
    out->clear();
    if (m_items.empty())
        return;
    const int c0 = column(x0), c1 = column(x1), r0 = row(y0), r1 = row(y1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const size_t cell = size_t(r) * size_t(m_columns) + size_t(c);
            out->insert(out->end(), m_items.begin() + m_cellStart[cell],
                        m_items.begin() + m_cellStart[cell + 1]);
        }
    if (c0 != c1 || r0 != r1) {
        std::sort(out->begin(), out->end());
        out->erase(std::unique(out->begin(), out->end()), out->end());
    }
}
