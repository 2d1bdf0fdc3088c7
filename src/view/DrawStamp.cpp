/*
 * Turns the camera and an object into a run of bytes, appended in call order, so two passes must
 * add the same things in the same order for their stamps to match.
 */
#include "view/DrawStamp.h"

#include "gl/CVertexBuffer.h"
#include "model/CPrintableObject.h"
#include "model/mesh.h"

void DrawStamp::addCamera(const float modelview[16], const float projection[16], const int viewport[4])
{
    // The parameters are pointers, so sizeof on them would give a pointer's size. The lengths are
    // written out: 64 + 64 + 16 bytes with 4-byte floats and ints.
    m_bytes.append(reinterpret_cast<const char*>(modelview), 16 * int(sizeof(float)));
    m_bytes.append(reinterpret_cast<const char*>(projection), 16 * int(sizeof(float)));
    m_bytes.append(reinterpret_cast<const char*>(viewport), 4 * int(sizeof(int)));
}

void DrawStamp::addObject(const CPrintableObject* obj, const std::function<bool(const mesh*)>& shownAnyway)
{
    // Field by field: a struct's padding would hold stray bytes.
    float place[5], matrix[16];
    obj->getPosition(&place[0], &place[1]);
    obj->getCenter(&place[2], &place[3], &place[4]);
    obj->getModelMatrix(matrix);
    add(obj);
    add(place);
    add(matrix);
    add(obj->getMeshCount());
    for (int i = 0; i < obj->getMeshCount(); ++i) {
        const mesh* m = obj->getMesh(i);
        const CVertexBuffer* buffer = m->getVertexBuffer();
        add(m);
        add(m->changeCount());
        add(m->getVertexCount());
        add(buffer);
        if (shownAnyway && shownAnyway(m)) {
            // The same byte as for a buffer that draws; skipping the rest keeps a pending buffer
            // from unsettling the stamp.
            add(true);
            continue;
        }
        add(buffer && !buffer->isUploadPending());
        // A filled buffer ends its upload in the next frame that draws its mesh.
        m_bUnsettled = m_bUnsettled || (buffer && buffer->isUploadPending() && buffer->isFilled());
    }
}
