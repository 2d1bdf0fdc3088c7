#include "LayerLineBuffer.h"

#include "CLayerLineArray.h"
#include "CVertexBuffer.h"
#include "GLFunctionTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
quint32 packColour(const float* c)
{
    unsigned char rgba[4];
    for (int k = 0; k < 4; ++k)
        rgba[k] = static_cast<unsigned char>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
    quint32 packed;
    std::memcpy(&packed, rgba, 4);
    return packed;
}
} // namespace

bool LayerLineBuffer::isCurrentFor(const CLayerLineArray* view) const
{
    return m_iGeneration == view->getGeneration();
}

void LayerLineBuffer::upload(CLayerLineArray* view)
{
    if (!isCurrentFor(view)) {
        release();
        m_iGeneration = view->getGeneration();
    }
    const int end = view->getWriteCursor();
    m_piece.resize(size_t(pieceVertices) * 4);
    const float* vertices = view->getVertices();
    const float* colours = view->getColors();
    // Neighbouring vertices mostly share a colour: convert each colour once.
    float lastColour[4] = {-1, -1, -1, -1};
    quint32 lastPacked = 0;
    while (m_iUploaded < end) {
        const int chunk = m_iUploaded / chunkVertices;
        const int offset = m_iUploaded % chunkVertices;
        const int count = std::min({end - m_iUploaded, chunkVertices - offset, pieceVertices});
        if (chunk == int(m_chunks.size())) {
            GLuint name = 0;
            glFunctions.glGenBuffers(1, &name);
            glFunctions.glBindBuffer(GL_ARRAY_BUFFER, name);
            glFunctions.glBufferData(GL_ARRAY_BUFFER, qint64(chunkVertices) * 16, nullptr, GL_STATIC_DRAW);
            m_chunks.push_back(name);
        } else {
            glFunctions.glBindBuffer(GL_ARRAY_BUFFER, m_chunks[size_t(chunk)]);
        }
        const float* v = vertices + 3 * qint64(m_iUploaded);
        const float* c = colours + 4 * qint64(m_iUploaded);
        quint32* out = m_piece.data();
        for (int i = 0; i < count; ++i, v += 3, c += 4, out += 4) {
            std::memcpy(out, v, 12);
            if (std::memcmp(c, lastColour, 16) != 0) {
                std::memcpy(lastColour, c, 16);
                lastPacked = packColour(c);
            }
            out[3] = lastPacked;
        }
        glFunctions.glBufferSubData(GL_ARRAY_BUFFER, qint64(offset) * 16, qint64(count) * 16, m_piece.data());
        CVertexBuffer::countUpload(qint64(count) * 16);
        m_iUploaded += count;
    }
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void LayerLineBuffer::draw(int count) const
{
    count = std::min(count, m_iUploaded);
    for (size_t i = 0; i < m_chunks.size() && count > 0; ++i) {
        glFunctions.glBindBuffer(GL_ARRAY_BUFFER, m_chunks[i]);
        glVertexPointer(3, GL_FLOAT, 16, nullptr);
        glColorPointer(4, GL_UNSIGNED_BYTE, 16, reinterpret_cast<const void*>(12));
        glDrawArrays(GL_LINES, 0, std::min(count, chunkVertices));
        count -= chunkVertices;
    }
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void LayerLineBuffer::release()
{
    if (!m_chunks.empty() && glFunctions.glDeleteBuffers)
        glFunctions.glDeleteBuffers(GLsizei(m_chunks.size()), m_chunks.data());
    m_chunks.clear();
    m_piece = std::vector<quint32>();
    m_iGeneration = -1;
    m_iUploaded = 0;
}
