#include "CVertexBuffer.h"

void CVertexBuffer::deleteBuffers()
{
    // This buffer draws from client arrays only: it owns no buffer objects.
}
