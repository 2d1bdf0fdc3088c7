#pragma once

#include <QVector>

#include <glm/vec3.hpp>

class CPrintableObject;

// Brings the first mesh's vertices in use into the split worker's part-by-part
// order (ordered holds exactly those vertices), derives its normals again and
// keeps its first `keep` vertices in use, placed anew. When ordered is as
// long as the mesh's array the two arrays are swapped rather than copied.
void applySplitOrder(CPrintableObject* obj, QVector<glm::vec3>* ordered, int keep);

// A new object of the vertex range [first, last) of source's first mesh, with
// that mesh's extruder and source's placement and names; null without memory.
CPrintableObject* makeSplitPart(const CPrintableObject* source, int first, int last);
