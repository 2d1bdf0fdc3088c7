/*
 * Reorders an object's first mesh after a split and cuts vertex ranges of that mesh out into
 * objects of their own; both functions finish with update() on the object they changed.
 */
#include "model/splitParts.h"

#include "model/CPrintableObject.h"
#include "model/mesh.h"
#include "model/scene.h"

#include <algorithm>

void applySplitOrder(CPrintableObject* obj, QVector<glm::vec3>* ordered, int keep)
{
    mesh* m = obj->getMesh(0);
    if (!m || ordered->size() > m->getVertices().size())
        return;
    QVector<glm::vec3>& vertices = m->getVertices();
    // After the swap, ordered holds the mesh's former vertices; the copy leaves ordered alone and
    // the array's tail unchanged.
    if (ordered->size() == vertices.size())
        vertices.swap(*ordered);
    else
        std::copy(ordered->cbegin(), ordered->cend(), vertices.begin());
    m->computeNormals();
    m->setVertexCount(keep);
    obj->update();
}

CPrintableObject* makeSplitPart(const CPrintableObject* source, int first, int last)
{
    CPrintableObject* part = createPrintableObject(QStringLiteral("None"));
    if (!part)
        return nullptr;
    part->copyProperties(source);
    part->addEmptyMesh()->copyFrom(source->getMesh(0), first, last);
    part->setExtruder(0, source->getExtruder(0));
    part->update();
    return part;
}
