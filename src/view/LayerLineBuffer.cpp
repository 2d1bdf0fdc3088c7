/*
 * Keeps a copy of a view's line vertices in buffer objects of chunkVertices each and draws ranges
 * of it. An upload compares generations, starts over on a mismatch, then extends the copy to the
 * view's write cursor, by making buffer objects over the store's pages or by copying. Both ways
 * append to the same list and advance the same count, so vertex v lies in buffer object v /
 * chunkVertices however it got there.
 */
#include "view/LayerLineBuffer.h"

#include "gl/CVertexBuffer.h"
#include "gl/GLFunctionTable.h"
#include "view/CLayerLineArray.h"

#include <algorithm>

bool LayerLineBuffer::isCurrentFor(const CLayerLineArray* view) const
{
    return m_iGeneration == view->getGeneration();
}

namespace {

// GL_AMD_pinned_memory's target: buffer data made there is the given memory itself.
constexpr GLenum kPinnedTarget = 0x9160;

bool s_pinningAllowed = true;

// Software GL keeps buffer data in system memory anyway: where it reads the
// store's pages in place, that saves a copy. A graphics card would read them
// over its bus in every frame instead of once.
bool drawsFromSystemMemory()
{
    return rendersInSoftware()
           && extensionListed(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_AMD_pinned_memory");
}

} // namespace

void LayerLineBuffer::setPinningAllowed(bool allowed)
{
    s_pinningAllowed = allowed;
}

void LayerLineBuffer::upload(CLayerLineArray* view)
{
    if (!isCurrentFor(view)) {
        // This sets the generation to -1 and the count to 0, so it has to come before the new
        // generation is stored.
        release();
        m_iGeneration = view->getGeneration();
        m_bPinning = s_pinningAllowed && view->store() && drawsFromSystemMemory();
        if (m_bPinning)
            m_pinnedStore = view->store();
    }
    const int end = view->getWriteCursor();
    // A refused pin() leaves m_iUploaded at the start of the refused piece, and copy() goes on
    // from there: with two pieces in place and the third refused, from vertex 131072.
    if (!m_bPinning || !pin(end))
        copy(view->lineVertices(), end);
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Pages GL reads in place stay.
    if (!isPinned())
        if (QSharedPointer<LayerLineStore> store = view->store())
            store->discardBelow(m_iUploaded);
}

// Each buffer object covers its whole piece of the store, not just the part written, so vertices
// added to that piece later need no GL call. The last piece is cut at the capacity: a store of
// 100000 vertices gives 65536 and 34464.
bool LayerLineBuffer::pin(int end)
{
    const int capacity = m_pinnedStore->capacity();
    while (int(m_chunks.size()) * chunkVertices < end) {
        const int first = int(m_chunks.size()) * chunkVertices;
        GLuint name = 0;
        glFunctions.glGenBuffers(1, &name);
        glFunctions.glBindBuffer(kPinnedTarget, name);
        // An error left by an earlier call would be taken for a refusal by the check below.
        while (glGetError() != GL_NO_ERROR) {
        }
        glFunctions.glBufferData(kPinnedTarget, qint64(std::min(capacity - first, chunkVertices)) * 16,
                                 m_pinnedStore->data() + first, GL_STREAM_DRAW);
        glFunctions.glBindBuffer(kPinnedTarget, 0);
        if (glGetError() != GL_NO_ERROR) {
            glFunctions.glDeleteBuffers(1, &name);
            m_bPinning = false;
            m_iUploaded = first;
            // Without a piece in place, the store's pages go back as they are copied.
            if (m_chunks.empty())
                m_pinnedStore.reset();
            return false;
        }
        m_chunks.push_back(name);
    }
    m_iUploaded = end;
    return true;
}

// Cuts the new vertices at buffer object borders: going from 65000 to 70000 writes 536 at the end
// of the first and 4464 at the start of the second.
void LayerLineBuffer::copy(const LineVertex* vertices, int end)
{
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
}

namespace {

// The caller has the vertex and colour arrays enabled. With a buffer bound, the pointers are byte
// offsets into a 16-byte vertex: position at 0, colour at 12.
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
        // Counts back from the newest: 600000 vertices in 10 buffer objects with a budget of
        // 200000 show 3 at a stride of 3.33, those with index 9, 6 and 3.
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
    // Left bound, it would turn client addresses passed to glVertexPointer later into offsets.
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
    return std::max(end - first, 0);
}

void LayerLineBuffer::release()
{
    // Pages GL reads in place are given up only once it has drawn from them.
    if (isPinned())
        glFinish();
    if (!m_chunks.empty() && glFunctions.glDeleteBuffers)
        glFunctions.glDeleteBuffers(GLsizei(m_chunks.size()), m_chunks.data());
    m_chunks.clear();
    m_pinnedStore.reset();
    m_bPinning = false;
    m_iGeneration = -1;
    m_iUploaded = 0;
}
