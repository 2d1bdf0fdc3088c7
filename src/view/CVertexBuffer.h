#pragma once

// GPU vertex buffer of one drawable. A mesh takes ownership of the buffer the
// 3D view creates for it and releases it with deleteBuffers() before deleting it.
class CVertexBuffer
{
public:
    // Empties and deletes the buffer objects; runs with the view's GL context
    // current. A buffer without buffer objects has nothing to release.
    void deleteBuffers();
};
