#include "LayerLineBuffer.h"

#include "CLayerLineArray.h"
#include "CVertexBuffer.h"
#include "GLFunctionTable.h"

#include <algorithm>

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
    const LineVertex* vertices = view->lineVertices();
    while (m_iUploaded < end) {
        const int chunk = m_iUploaded / chunkVertices;
        const int offset = m_iUploaded % chunkVertices;
        const int count = std::min(end - m_iUploaded, chunkVertices - offset);
        const LineVertex* piece = vertices + m_iUploaded;
        if (chunk == int(m_chunks.size())) {
            GLuint name = 0;
            glFunctions.glGenBuffers(1, &name);
            glFunctions.glBindBuffer(GL_ARRAY_BUFFER, name);
            // A whole buffer's worth goes in with its making, not over a cleared one.
            const bool whole = count == chunkVertices;
            glFunctions.glBufferData(GL_ARRAY_BUFFER, qint64(chunkVertices) * 16, whole ? piece : nullptr,
                                     GL_STATIC_DRAW);
            m_chunks.push_back(name);
            if (!whole)
                glFunctions.glBufferSubData(GL_ARRAY_BUFFER, 0, qint64(count) * 16, piece);
        } else {
            glFunctions.glBindBuffer(GL_ARRAY_BUFFER, m_chunks[size_t(chunk)]);
            glFunctions.glBufferSubData(GL_ARRAY_BUFFER, qint64(offset) * 16, qint64(count) * 16, piece);
        }
        CVertexBuffer::countUpload(qint64(count) * 16);
        m_iUploaded += count;
    }
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (QSharedPointer<LayerLineStore> store = view->store())
        store->discardBelow(m_iUploaded);
}

namespace {

void drawChunk(GLuint name, int first, int count)
{
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, name);
    glVertexPointer(3, GL_FLOAT, 16, nullptr);
    glColorPointer(4, GL_UNSIGNED_BYTE, 16, reinterpret_cast<const void*>(12));
    glDrawArrays(GL_LINES, first, count);
}

} // namespace

std::vector<LayerLineBuffer::Range> LayerLineBuffer::share(int count, int budget) const
{
    count = std::min(count, m_iUploaded);
    if (budget >= count)
        return {{0, count}};
    if (budget < chunkVertices) {
        const int newest = std::max(budget & ~1, 2);
        return {{count - newest, newest}};
    }
    const int chunks = (count + chunkVertices - 1) / chunkVertices;
    const int shown = std::min(budget / chunkVertices, chunks);
    const double stride = double(chunks) / shown;
    std::vector<Range> ranges;
    for (int j = 0; j < shown; ++j) {
        const int i = chunks - 1 - int(j * stride);
        ranges.push_back({i * chunkVertices, std::min(count - i * chunkVertices, chunkVertices)});
    }
    return ranges;
}

int LayerLineBuffer::drawRange(int first, int count) const
{
    const int end = std::min(first + count, m_iUploaded);
    for (int at = first; at < end;) {
        const int offset = at % chunkVertices;
        const int n = std::min(end - at, chunkVertices - offset);
        drawChunk(m_chunks[size_t(at / chunkVertices)], offset, n);
        at += n;
    }
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
    return std::max(end - first, 0);
}

void LayerLineBuffer::release()
{
    if (!m_chunks.empty() && glFunctions.glDeleteBuffers)
        glFunctions.glDeleteBuffers(GLsizei(m_chunks.size()), m_chunks.data());
    m_chunks.clear();
    m_iGeneration = -1;
    m_iUploaded = 0;
}
