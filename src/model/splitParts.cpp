#include "splitParts.h"

#include "CPrintableObject.h"
#include "mesh.h"
#include "scene.h"

#include <algorithm>

void applySplitOrder(CPrintableObject* obj, const QVector<glm::vec3>& ordered)
{
    mesh* m = obj->getMesh(0);
    if (!m || ordered.size() > m->getVertices().size())
        return;
    std::copy(ordered.cbegin(), ordered.cend(), m->getVertices().begin());
    m->computeNormals();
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
