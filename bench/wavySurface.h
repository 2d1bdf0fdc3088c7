#pragma once

#include "model/CPrintableObject.h"
#include "model/mesh.h"

#include <algorithm>

// Facet i of a wavy surface in rows of 1000 facets, 0.1 mm apart, so that the
// box and normals are not trivial.
inline void wavyFacet(int i, float v[9])
{
    const float x = float(i % 1000) * 0.1f;
    const float y = float(i / 1000) * 0.1f;
    const float z = float((unsigned(i) * 7919u) % 100u) * 0.01f;
    const float p[9] = {x, y, z, x + 0.1f, y, z + 0.05f, x, y + 0.1f, z - 0.05f};
    std::copy(p, p + 9, v);
}

// An object loaded with the first facets of the wavy surface.
inline CPrintableObject* makeWavyObject(int facets)
{
    auto* obj = new CPrintableObject(QStringLiteral("bench"));
    mesh* m = obj->getLastMesh();
    m->allocate(facets);
    for (int i = 0; i < facets; ++i) {
        float v[9];
        wavyFacet(i, v);
        m->addTriangle(v);
    }
    obj->prepareAfterLoad();
    return obj;
}
