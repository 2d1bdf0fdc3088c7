#pragma once

// Meshes for the support benchmarks: a table whose top slab has a finely
// meshed underside.

#include <QVector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Triangles = QVector<glm::vec3>;

// cells x cells squares over lo..hi at height z, facing down or up.
inline void addGrid(Triangles* t, const glm::vec2& lo, const glm::vec2& hi, float z, int cells, bool down)
{
    auto at = [&](int i, int j) {
        return glm::vec3(lo.x + (hi.x - lo.x) * float(i) / float(cells), lo.y + (hi.y - lo.y) * float(j) / float(cells),
                         z);
    };
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const glm::vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            if (down)
                *t << a << c << b << a << d << c;
            else
                *t << a << b << c << a << c << d;
        }
}

inline void addBox(Triangles* t, const glm::vec3& lo, const glm::vec3& hi)
{
    const glm::vec3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                            {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    for (const auto& f : faces)
        *t << c[f[0]] << c[f[1]] << c[f[2]];
}

// A 100 x 100 slab at z 20..22 on four legs from z = foot; the slab's
// underside and top are cells x cells grids: 354 give about 500,000 facets.
inline Triangles table(int cells, float foot)
{
    Triangles v;
    addGrid(&v, {-50, -50}, {50, 50}, 20, cells, true);
    addGrid(&v, {-50, -50}, {50, 50}, 22, cells, false);
    addBox(&v, {-50, -50, 20}, {50, -49.999f, 22}); // thin side walls
    addBox(&v, {-50, 49.999f, 20}, {50, 50, 22});
    for (float x : {-45.0f, 40.0f})
        for (float y : {-45.0f, 40.0f})
            addBox(&v, {x, y, foot}, {x + 5, y + 5, 19.5f});
    return v;
}
