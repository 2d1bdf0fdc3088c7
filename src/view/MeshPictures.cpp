#include "view/MeshPictures.h"

#include "gl/CVertexBuffer.h"
#include "model/mesh.h"

bool MeshPictures::takesPicture(const mesh* m) const
{
    // One a picture shows already only waits for its fill.
    const CVertexBuffer* buffer = m->getVertexBuffer();
    return buffer && buffer->isUploadPending() && !buffer->isFilling() && !m_due.contains(m) && !m_shown.contains(m)
           && m->getVertexCount() >= m_iFromVertices;
}
