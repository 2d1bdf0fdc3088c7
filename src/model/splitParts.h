#pragma once

#include <QVector>

#include <glm/vec3.hpp>

class CPrintableObject;

// Brings the first mesh's vertices in use into the split worker's part-by-part
// order (ordered holds exactly those vertices) and derives its normals and
// plate-space vertices again.
void applySplitOrder(CPrintableObject* obj, const QVector<glm::vec3>& ordered);

// A new object of the vertex range [first, last) of source's first mesh, with
// that mesh's extruder and source's placement and names; null without memory.
CPrintableObject* makeSplitPart(const CPrintableObject* source, int first, int last);
