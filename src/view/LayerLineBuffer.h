#pragma once

#include <QtOpenGL/qgl.h>

#include <vector>

class CLayerLineArray;

// The line view's GPU copy, per vertex three floats and four colour bytes, in
// buffer objects of a fixed size made only as the vertices arrive: no call
// reserves or uploads more than a bounded piece, whatever the view's size.
class LayerLineBuffer
{
public:
    // Vertices a buffer object holds; even, so no line spans two of them.
    static constexpr int chunkVertices = 1 << 16;
    // Vertices packed and handed to GL at a time.
    static constexpr int pieceVertices = 1 << 14;

    LayerLineBuffer() = default;
    LayerLineBuffer(const LayerLineBuffer&) = delete;
    LayerLineBuffer& operator=(const LayerLineBuffer&) = delete;

    // Uploads the vertices written since the last call; arrays reserved anew
    // start a new copy. Needs the context current and buffer objects.
    void upload(CLayerLineArray* view);
    // Whether the copy belongs to the view's current arrays.
    bool isCurrentFor(const CLayerLineArray* view) const;
    // Draws the first count vertices of those uploaded; buffer objects current.
    void draw(int count) const;
    // Deletes the buffer objects; the context they were made in is current.
    void release();
    int getUploadedCount() const { return m_iUploaded; }

private:
    std::vector<GLuint> m_chunks;
    std::vector<quint32> m_piece;
    int m_iGeneration = -1;
    int m_iUploaded = 0;
};
