#pragma once

#include "model/CPrintableObject.h"
#include "model/mesh.h"

#include <QByteArray>

#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vector_relational.hpp>

inline bool near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-5f)
{
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(eps)));
}

inline QByteArray text(const glm::vec3& v)
{
    return QByteArray::number(v.x, 'g', 8) + ", " + QByteArray::number(v.y, 'g', 8) + ", "
           + QByteArray::number(v.z, 'g', 8);
}

// Fails the test function unless actual is within eps of expected in every coordinate.
#define COMPARE_VEC(actual, expected, eps)                                                                             \
    QVERIFY2(near((actual), (expected), (eps)), "got (" + text(actual) + "), expected (" + text(expected) + ")")

// Fills m with the twelve triangles of the axis-aligned box lo..hi.
inline void fillBox(mesh* m, const glm::vec3& lo, const glm::vec3& hi)
{
    const glm::vec3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                            {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    m->allocate(12);
    for (const auto& f : faces)
        m->addTriangle(c[f[0]], c[f[1]], c[f[2]]);
}

// An object loaded from a file that held the box lo..hi.
inline CPrintableObject* makeBoxObject(const glm::vec3& lo, const glm::vec3& hi, const QString& name = QString())
{
    auto* obj = new CPrintableObject(name);
    fillBox(obj->getLastMesh(), lo, hi);
    obj->prepareAfterLoad();
    return obj;
}

// A size x size x height box standing at (x, y) on the plate.
inline CPrintableObject* makePlacedBox(float x, float y, float size, float height = 10.0f)
{
    CPrintableObject* obj = makeBoxObject(glm::vec3(0.0f), glm::vec3(size, size, height));
    obj->setPosition(x, y, true);
    return obj;
}

// A table: a pillar and a top that reaches out over the plate.
inline CPrintableObject* makeTable()
{
    auto* obj = new CPrintableObject(QStringLiteral("table.stl"));
    mesh pillar, top;
    fillBox(&pillar, glm::vec3(0, 0, 0), glm::vec3(10, 20, 20));
    fillBox(&top, glm::vec3(0, 0, 20), glm::vec3(50, 20, 25));
    mesh* m = obj->getLastMesh();
    m->allocate(24);
    for (const mesh* part : {&pillar, &top})
        for (int t = 0; t < 12; ++t)
            m->addTriangle(part->getVertices()[3 * t], part->getVertices()[3 * t + 1], part->getVertices()[3 * t + 2]);
    obj->prepareAfterLoad();
    obj->setPosition(0, 0, true);
    return obj;
}

// A UV sphere of the radius about the origin, `rings` bands from pole to pole.
inline void fillSphere(mesh* m, float radius, int rings)
{
    const int sectors = 2 * rings;
    m->allocate(2 * rings * sectors);
    auto point = [&](int ring, int sector) {
        const float theta = 3.1415927f * ring / rings;
        const float phi = 2 * 3.1415927f * sector / sectors;
        return glm::vec3(radius * std::sin(theta) * std::cos(phi), radius * std::sin(theta) * std::sin(phi),
                         radius * std::cos(theta));
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sectors; ++s) {
            const glm::vec3 a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
            m->addTriangle(a, b, c);
            m->addTriangle(a, c, d);
        }
}

inline CPrintableObject* makeSphereObject(float x, float y, float radius, int rings = 24)
{
    auto* obj = new CPrintableObject(QStringLiteral("sphere"));
    fillSphere(obj->getLastMesh(), radius, rings);
    obj->prepareAfterLoad();
    obj->setPosition(x, y, true);
    return obj;
}

// Smallest and largest plate-space vertex of every mesh.
inline void plateBox(const CPrintableObject* obj, glm::vec3* lo, glm::vec3* hi)
{
    *lo = *hi = glm::vec3(0.0f);
    bool first = true;
    for (int i = 0; i < obj->getMeshCount(); ++i) {
        const mesh* m = obj->getMesh(i);
        for (int v = 0; v < m->getVertexCount(); ++v) {
            const glm::vec3& p = m->getTransformedVertices().at(v);
            *lo = first ? p : glm::min(*lo, p);
            *hi = first ? p : glm::max(*hi, p);
            first = false;
        }
    }
}
