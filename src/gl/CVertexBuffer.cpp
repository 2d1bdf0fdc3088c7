/*
 * Keeps vertex, normal, colour and index arrays in GL buffer objects and draws from them, or from
 * the caller's arrays where buffer objects can't be used. Storage is filled at once by create(),
 * or by fillInBackground(), which lets a worker's context or a copy into mapped storage do the
 * work. After a background fill, drawing is held back until finishUpload() has ended the fill and
 * checked its result. A revision number tells refresh() and finishUpload() whether the stored data
 * is still current. Work on existing buffers happens under a ContextGuard, which makes the owning
 * context current and then restores the earlier one.
 */
#include "gl/CVertexBuffer.h"

#include "gl/GLFunctionTable.h"

#include <QOpenGLContext>

#include <algorithm>
#include <utility>
#include <vector>

std::atomic<qint64> CVertexBuffer::s_uploadedBytes{0};
std::atomic<qint64> CVertexBuffer::s_drawnVertices{0};
// Below this, making the storage here costs less than a worker's context.
const qint64 CVertexBuffer::kWorkerStorageBytes = 4 << 20;
// Starts at the constant's 4 MiB. At 24 bytes for a vertex with its normal that is reached from
// 174763 vertices, at 12 bytes without normals from 349526.
qint64 CVertexBuffer::s_workerStorageBytes = kWorkerStorageBytes;

// Makes the context current for the guard's lifetime. Without a context or a surface the guard
// stays invalid, and callers must test isValid() before any GL call.
ContextGuard::ContextGuard(QOpenGLContext* context)
{
    if (!context || !context->surface())
        return;
    m_pPrevious = QOpenGLContext::currentContext();
    // Already current: nothing to switch, so the destructor has nothing to restore.
    if (m_pPrevious == context) {
        m_bValid = true;
        return;
    }
    m_pPreviousSurface = m_pPrevious ? m_pPrevious->surface() : nullptr;
    // Set before makeCurrent(), so that the destructor restores the earlier context even when the
    // switch fails.
    m_bSwitched = true;
    m_bValid = context->makeCurrent(context->surface());
}

ContextGuard::~ContextGuard()
{
    if (!m_bSwitched)
        return;
    // With no earlier context to return to, the thread is left without a current one, as it was
    // found.
    if (m_pPrevious && m_pPreviousSurface)
        m_pPrevious->makeCurrent(m_pPreviousSurface);
    else if (QOpenGLContext::currentContext())
        QOpenGLContext::currentContext()->doneCurrent();
}

// Frees the array of names only. The buffer objects themselves are released by deleteBuffers(),
// which needs their context.
CVertexBuffer::~CVertexBuffer()
{
    delete[] m_colorBuffers;
}

// With sub set, overwrites the start of existing storage, which must hold at least that many
// bytes; otherwise makes new storage of that size. Null data then reserves the storage without
// filling it, and is counted as 0 bytes uploaded.
void CVertexBuffer::upload(GLenum target, GLuint name, qint64 bytes, const void* data, bool sub)
{
    glFunctions.glBindBuffer(target, name);
    if (sub)
        glFunctions.glBufferSubData(target, 0, bytes, data);
    else
        glFunctions.glBufferData(target, bytes, data, GL_STATIC_DRAW);
    glFunctions.glBindBuffer(target, 0);
    countUpload(data ? bytes : 0);
}

void CVertexBuffer::create(const VertexArrays& a, quint64 revision)
{
    makeBuffers(a, revision, Storage::Filled);
}

// The storage mode affects vertices and normals alone: Filled copies them now, Empty reserves
// their full size, None makes buffers of 0 bytes for a worker to size. Colours and indices are
// uploaded here in each mode.
void CVertexBuffer::makeBuffers(const VertexArrays& a, quint64 revision, Storage storage)
{
    m_revision = revision;
    m_iVertexCount = a.vertexCount;
    m_iIndexCount = a.indexCount;
    m_bHasNormals = a.normals != nullptr;
    m_bHasColors = a.colourSets != nullptr && a.colourSetCount > 0;
    m_bHasIndices = a.indices != nullptr;
    m_iColorSetCount = m_bHasColors ? a.colourSetCount : 0;
    m_iColorSet = 0;
    m_context = QOpenGLContext::currentContext();
    // Without a current context or the needed extensions no buffers are made, and drawRange()
    // reads the caller's arrays.
    m_bUsesBufferObjects = m_context && checkGLExtensions();
    if (!m_bUsesBufferObjects)
        return;
    const qint64 count = a.vertexCount;
    // A vertex or normal is three floats, 12 bytes, and a colour four floats, 16 bytes. 1000
    // vertices take 12000 bytes, plus 16000 for each colour set.
    const qint64 bytes = storage == Storage::None ? 0 : count * 12;
    const bool withData = storage == Storage::Filled;
    glFunctions.glGenBuffers(1, &m_vertexBuffer);
    upload(GL_ARRAY_BUFFER, m_vertexBuffer, bytes, withData ? a.vertices : nullptr, false);
    if (m_bHasNormals) {
        glFunctions.glGenBuffers(1, &m_normalBuffer);
        upload(GL_ARRAY_BUFFER, m_normalBuffer, bytes, withData ? a.normals : nullptr, false);
    }
    if (m_bHasColors) {
        m_colorBuffers = new GLuint[m_iColorSetCount];
        glFunctions.glGenBuffers(m_iColorSetCount, m_colorBuffers);
        for (int i = 0; i < m_iColorSetCount; ++i)
            upload(GL_ARRAY_BUFFER, m_colorBuffers[i], count * 16, a.colourSets[i], false);
    }
    if (m_bHasIndices) {
        glFunctions.glGenBuffers(1, &m_indexBuffer);
        upload(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer, qint64(a.indexCount) * 4, a.indices, false);
    }
}

// The storage stays mapped after the buffer is unbound, so another thread can write through the
// pointer without a context. Null means that mapping isn't available or failed.
void* CVertexBuffer::map(GLuint name)
{
    if (!glFunctions.glMapBuffer || !glFunctions.glUnmapBuffer)
        return nullptr;
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, name);
    void* storage = glFunctions.glMapBuffer(GL_ARRAY_BUFFER, GL_WRITE_ONLY);
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
    return storage;
}

// False means that the driver lost the contents while they were mapped, and they must be uploaded
// again.
bool CVertexBuffer::unmap(GLuint name)
{
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, name);
    const bool intact = glFunctions.glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
    return intact;
}

// Needs the owning context current. The caller's arrays are read after this returns, so keep must
// hold them alive until the fill has ended.
void CVertexBuffer::fillInBackground(const VertexArrays& a, quint64 revision, std::shared_ptr<const void> keep)
{
    m_bPending = true;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // Mesa fills new storage with zeros where it is made: on the worker if it can.
    const qint64 storage = qint64(a.vertexCount) * (a.normals ? 24 : 12);
    m_worker = storage >= s_workerStorageBytes && context && checkGLExtensions() ? WorkerGLContext::sharingWith(context)
                                                                                 : nullptr;
    // The buffer names must exist before the fill is set up, since the worker or the mapping
    // refers to them.
    makeBuffers(a, revision, m_worker ? Storage::None : Storage::Empty);
    if (!m_bUsesBufferObjects) {
        m_bPending = false; // drawn from the client arrays
        return;
    }
    const qint64 bytes = qint64(a.vertexCount) * 12;
    if (m_worker) {
        std::vector<BufferFill::Store> stores{{m_vertexBuffer, a.vertices, bytes}};
        if (m_bHasNormals)
            stores.push_back({m_normalBuffer, a.normals, bytes});
        m_fill.reset(
            new BufferFill(m_context, BufferFill::storing(m_worker.get(), std::move(stores)), std::move(keep)));
        return;
    }
    std::vector<BufferFill::Copy> copies;
    if (void* to = map(m_vertexBuffer))
        copies.push_back({to, a.vertices, bytes});
    if (m_bHasNormals) {
        if (void* to = map(m_normalBuffer))
            copies.push_back({to, a.normals, bytes});
    }
    // A background copy starts only if every array it needs was mapped: two with normals, one
    // without.
    if (copies.size() == (m_bHasNormals ? 2u : 1u)) {
        m_fill.reset(new BufferFill(m_context, BufferFill::copying(std::move(copies)), std::move(keep)));
        return;
    }
    // No mapped storage: all at once.
    if (!copies.empty())
        unmap(m_vertexBuffer);
    m_bPending = false;
    updateBuffers(a);
}

// False as well when there is no fill, or when it was stopped.
bool CVertexBuffer::isFilled() const
{
    return m_fill && m_fill->isDone();
}

// Does nothing without a background fill. The callback also runs after a fill that was stopped
// early.
void CVertexBuffer::whenFilled(QObject* receiver, std::function<void()> done)
{
    if (m_fill)
        m_fill->whenDone(receiver, std::move(done));
}

// Must be called before a buffer filled in the background can be drawn. Called too early, it stops
// the fill and uploads everything on this thread instead.
void CVertexBuffer::finishUpload(const VertexArrays& a, quint64 revision)
{
    if (!m_bPending)
        return;
    m_bPending = false;
    if (!m_fill)
        return; // nothing made yet: drawn from arrays made at the first draw
    // Read before the reset below, which destroys the fill and with it the result.
    const bool filled = m_fill->isDone();
    const bool mapped = !m_worker;
    // Deleting the fill waits for its thread. That has to come before the worker goes, whose
    // context the work uses, and before unmapping, which ends the validity of the pointers it
    // writes through.
    m_fill.reset();
    m_worker.reset();
    ContextGuard guard(m_context);
    if (!guard.isValid())
        return;
    bool intact = true;
    if (mapped) {
        intact = unmap(m_vertexBuffer);
        // unmap() stands first so that the normals are unmapped even when the vertices were lost.
        if (m_bHasNormals)
            intact = unmap(m_normalBuffer) && intact;
    }
    // The fill counts only if it ran to its end, the contents survived and the data is unchanged
    // since. A fill begun at revision 7 is replaced when the caller is now at 8.
    if (filled && intact && revision == m_revision) {
        countUpload(qint64(m_iVertexCount) * (m_bHasNormals ? 24 : 12));
        return;
    }
    m_revision = revision;
    // Storage a worker did not end may be missing.
    replaceArrays(a, !mapped && !filled);
}

// Rewrites vertices, normals and the first colour set in place; other colour sets and the indices
// keep their contents. The arrays must hold m_iVertexCount entries.
bool CVertexBuffer::updateBuffers(const VertexArrays& a)
{
    const qint64 count = m_iVertexCount;
    upload(GL_ARRAY_BUFFER, m_vertexBuffer, count * 12, a.vertices, true);
    if (m_bHasNormals)
        upload(GL_ARRAY_BUFFER, m_normalBuffer, count * 12, a.normals, true);
    if (m_bHasColors && a.colourSets)
        upload(GL_ARRAY_BUFFER, m_colorBuffers[0], count * 16, a.colourSets[0], true);
    return true;
}

// False tells the caller that the buffers can't be used. An equal revision costs no upload.
bool CVertexBuffer::refresh(const VertexArrays& current, quint64 revision)
{
    if (!m_bUsesBufferObjects)
        return false;
    if (revision == m_revision)
        return true;
    if (m_bPending)
        return true; // finishUpload() compares the revision
    m_revision = revision;
    ContextGuard guard(m_context);
    if (!guard.isValid())
        return false;
    replaceArrays(current);
    return true;
}

void CVertexBuffer::replaceArrays(const VertexArrays& current, bool newStorage)
{
    // A count above the storage made at creation needs new storage.
    if (newStorage || current.vertexCount > m_iVertexCount) {
        m_iVertexCount = current.vertexCount;
        upload(GL_ARRAY_BUFFER, m_vertexBuffer, qint64(m_iVertexCount) * 12, current.vertices, false);
        if (m_bHasNormals)
            upload(GL_ARRAY_BUFFER, m_normalBuffer, qint64(m_iVertexCount) * 12, current.normals, false);
        return;
    }
    // The existing storage is reused: 900 vertices after 1000 rewrite the first 10800 bytes, and
    // draws then stop at 900.
    m_iVertexCount = current.vertexCount;
    updateBuffers(current);
}

void CVertexBuffer::setArrays(const VertexArrays& current)
{
    m_iVertexCount = current.vertexCount;
    if (!m_bUsesBufferObjects || m_bPending)
        return;
    ContextGuard guard(m_context);
    if (guard.isValid())
        updateBuffers(current);
}

// Changes how many vertices are drawn without touching the storage. Indexed draws go by the index
// count instead.
bool CVertexBuffer::setDrawCount(int count, bool)
{
    m_iVertexCount = count;
    return true;
}

void CVertexBuffer::setColorSet(int index)
{
    // An index out of range selects set 0, so the lookup in drawRange() stays inside the array.
    m_iColorSet = index >= 0 && index < m_iColorSetCount ? index : 0;
}

// Each pointer call records the buffer bound at that moment, so every bind must come right before
// its pointer call. The null pointer means offset 0 in that buffer. The last buffer stays bound,
// and callers unbind it.
void CVertexBuffer::bindStorage(GLuint vertices, GLuint normals)
{
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    if (normals) {
        glFunctions.glBindBuffer(GL_ARRAY_BUFFER, normals);
        glNormalPointer(GL_FLOAT, 0, nullptr);
    }
}

StoredArrays CVertexBuffer::stored() const
{
    // StoredArrays draws plain triangles from vertices and normals, so buffers with colours or
    // indices, or still being filled, give an empty result.
    if (!m_bUsesBufferObjects || m_bPending || m_bHasColors || m_bHasIndices)
        return StoredArrays();
    StoredArrays stored;
    stored.vertices = m_vertexBuffer;
    stored.normals = m_bHasNormals ? m_normalBuffer : 0;
    stored.vertexCount = m_iVertexCount;
    return stored;
}

void StoredArrays::draw(int first, int count) const
{
    const bool withNormals = normals || normalData;
    glEnableClientState(GL_VERTEX_ARRAY);
    if (withNormals)
        glEnableClientState(GL_NORMAL_ARRAY);
    if (vertices) {
        CVertexBuffer::bindStorage(vertices, normals);
    } else {
        glVertexPointer(3, GL_FLOAT, 0, vertexData);
        if (normalData)
            glNormalPointer(GL_FLOAT, 0, normalData);
    }
    glDrawArrays(GL_TRIANGLES, first, count);
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (withNormals)
        glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void CVertexBuffer::draw(GLenum mode, const VertexArrays& current)
{
    drawRange(mode, 0, -1, current);
}

void CVertexBuffer::drawRange(GLenum mode, int first, int count, const VertexArrays& current)
{
    // Up to the end when count is negative, never past it.
    const auto span = [&](int total) {
        // With 100 in total, first 90 and count 30 give 10 from 90; first 120 gives none.
        const int from = std::clamp(first, 0, total);
        return std::make_pair(from, count < 0 ? total - from : std::min(count, total - from));
    };
    // The storage may still be mapped or without data, so nothing is drawn until finishUpload().
    if (m_bPending)
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    if (m_bUsesBufferObjects) {
        if (m_bHasNormals)
            glEnableClientState(GL_NORMAL_ARRAY);
        bindStorage(m_vertexBuffer, m_bHasNormals ? m_normalBuffer : 0);
        if (m_bHasColors) {
            glEnableClientState(GL_COLOR_ARRAY);
            glFunctions.glBindBuffer(GL_ARRAY_BUFFER, m_colorBuffers[m_iColorSet]);
            glColorPointer(4, GL_FLOAT, 0, nullptr);
        }
        const auto [from, n] = span(m_bHasIndices ? m_iIndexCount : m_iVertexCount);
        if (m_bHasIndices) {
            glFunctions.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
            // With an index buffer bound, the last argument is a byte offset: starting at index 6
            // means byte 24.
            glDrawElements(mode, n, GL_UNSIGNED_INT, reinterpret_cast<const void*>(from * sizeof(GLuint)));
        } else {
            glDrawArrays(mode, from, n);
        }
        s_drawnVertices += n;
    } else if (current.vertices) {
        glVertexPointer(3, GL_FLOAT, 0, current.vertices);
        if (m_bHasNormals && current.normals) {
            glEnableClientState(GL_NORMAL_ARRAY);
            glNormalPointer(GL_FLOAT, 0, current.normals);
        }
        const bool indexed = m_bHasIndices && current.indices;
        // The smaller count applies, so that a caller's array shorter than the stored count isn't
        // read past its end.
        const auto [from, n] = span(indexed ? m_iIndexCount : std::min(m_iVertexCount, current.vertexCount));
        if (indexed)
            glDrawElements(mode, n, GL_UNSIGNED_INT, current.indices + from);
        else
            glDrawArrays(mode, from, n);
        s_drawnVertices += n;
    }
    if (m_bHasNormals)
        glDisableClientState(GL_NORMAL_ARRAY);
    if (m_bHasColors)
        glDisableClientState(GL_COLOR_ARRAY);
    if (m_bUsesBufferObjects) {
        // Both targets go back to 0 so that later client-array draws read memory.
        if (m_bHasIndices)
            glFunctions.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    glDisableClientState(GL_VERTEX_ARRAY);
}

void CVertexBuffer::deleteBuffers()
{
    // This also waits for the work to end, so nothing writes once the buffers are released.
    m_fill.reset(); // the storage it writes to goes with the buffers
    m_worker.reset();
    if (!m_bUsesBufferObjects)
        return;
    // Makes a second call return early and sends later draws to the caller's arrays.
    m_bUsesBufferObjects = false;
    ContextGuard guard(m_context);
    if (!guard.isValid()) {
        delete[] m_colorBuffers;
        m_colorBuffers = nullptr;
        return; // the context took its buffer objects with it
    }
    // Replaces the storage with an empty one before deleting the name, then zeroes the name so
    // that it can't be used again.
    auto release = [](GLenum target, GLuint* name) {
        glFunctions.glBindBuffer(target, *name);
        glFunctions.glBufferData(target, 0, nullptr, GL_STATIC_DRAW);
        glFunctions.glDeleteBuffers(1, name);
        *name = 0;
    };
    release(GL_ARRAY_BUFFER, &m_vertexBuffer);
    if (m_bHasNormals)
        release(GL_ARRAY_BUFFER, &m_normalBuffer);
    if (m_bHasColors) {
        glFunctions.glBindBuffer(GL_ARRAY_BUFFER, m_colorBuffers[0]);
        glFunctions.glBufferData(GL_ARRAY_BUFFER, 0, nullptr, GL_STATIC_DRAW);
        glFunctions.glDeleteBuffers(m_iColorSetCount, m_colorBuffers);
        delete[] m_colorBuffers;
        m_colorBuffers = nullptr;
    }
    if (m_bHasIndices)
        release(GL_ELEMENT_ARRAY_BUFFER, &m_indexBuffer);
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
}
