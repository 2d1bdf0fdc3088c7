/*
 * Copies a drawable's vertices, normals, colours and indices into GL buffer objects and draws from
 * them, or from the caller's own arrays when buffer objects cannot be used. create uploads the
 * arrays in one go, while uploadSlice spreads a big mesh over several calls, each adding a smaller
 * CVertexBuffer to m_slices. refresh compares revisions to decide whether the stored data must be
 * replaced, and joinSlices turns slices back into one whole buffer. Work that may start under
 * another context goes through ContextGuard, which switches to the buffer's context and back
 * again.
 */
#include "CVertexBuffer.h"

#include "GLFunctionTable.h"

#include <QOpenGLContext>

#include <algorithm>

std::atomic<qint64> CVertexBuffer::s_uploadedBytes{0};

ContextGuard::ContextGuard(QOpenGLContext* context)
{
    // A context without a surface cannot be made current here; the guard stays invalid and its
    // destructor changes nothing.
    if (!context || !context->surface())
        return;
    m_pPrevious = QOpenGLContext::currentContext();
    // With the wanted context already current nothing is switched, so the destructor must leave it
    // alone too.
    if (m_pPrevious == context) {
        m_bValid = true;
        return;
    }
    m_pPreviousSurface = m_pPrevious ? m_pPrevious->surface() : nullptr;
    m_bSwitched = true;
    m_bValid = context->makeCurrent(context->surface());
}

ContextGuard::~ContextGuard()
{
    if (!m_bSwitched)
        return;
    // This also runs after a failed makeCurrent, because m_bSwitched is set before the attempt. If
    // no context was current earlier, the present one is released.
    if (m_pPrevious && m_pPreviousSurface)
        m_pPrevious->makeCurrent(m_pPreviousSurface);
    else if (QOpenGLContext::currentContext())
        QOpenGLContext::currentContext()->doneCurrent();
}

CVertexBuffer::~CVertexBuffer()
{
    // Frees the array of names alone. The GL objects behind the names go in deleteBuffers, which
    // has to run before this.
    delete[] m_colorBuffers;
}

void CVertexBuffer::upload(GLenum target, GLuint name, qint64 bytes, const void* data, bool sub)
{
    glFunctions.glBindBuffer(target, name);
    // glBufferSubData writes into existing storage and cannot enlarge it, so with sub the bytes
    // must fit what an earlier glBufferData made.
    if (sub)
        glFunctions.glBufferSubData(target, 0, bytes, data);
    else
        glFunctions.glBufferData(target, bytes, data, GL_STATIC_DRAW);
    glFunctions.glBindBuffer(target, 0);
    // Null data sets the size of the storage without a transfer, so it counts as no bytes.
    countUpload(data ? bytes : 0);
}

// Overwrites the buffer names without releasing them, so a buffer that already has objects must go
// through deleteBuffers first, as joinSlices does.
void CVertexBuffer::create(const VertexArrays& a, quint64 revision)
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
    m_bUsesBufferObjects = m_context && checkGLExtensions();
    // The counts and flags above are set on this path too, because draw needs them for the client
    // arrays.
    if (!m_bUsesBufferObjects)
        return;
    // The sizes are computed in 64 bits: 200 million vertices at 12 bytes make 2.4 billion bytes,
    // more than an int holds. A position or normal is three floats, a colour four.
    const qint64 count = a.vertexCount;
    glFunctions.glGenBuffers(1, &m_vertexBuffer);
    upload(GL_ARRAY_BUFFER, m_vertexBuffer, count * 12, a.vertices, false);
    if (m_bHasNormals) {
        glFunctions.glGenBuffers(1, &m_normalBuffer);
        upload(GL_ARRAY_BUFFER, m_normalBuffer, count * 12, a.normals, false);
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

// Uploads what the budget in bytes allows and returns what is left of it, so that one budget can
// be passed on from buffer to buffer.
qint64 CVertexBuffer::uploadSlice(const VertexArrays& a, quint64 revision, qint64 budget)
{
    if (!hasSlicesLeft())
        return budget;
    if (m_slices.empty()) {
        const qint64 bytes = qint64(a.vertexCount) * (a.normals ? 24 : 12);
        if (bytes <= budget) { // small enough to go at once
            m_iPendingFrom = -1;
            create(a, revision);
            return budget - bytes;
        }
        m_revision = revision;
        m_iVertexCount = a.vertexCount;
        m_bHasNormals = a.normals != nullptr;
        m_context = QOpenGLContext::currentContext();
        m_bUsesBufferObjects = m_context && checkGLExtensions();
        if (!m_bUsesBufferObjects) {
            m_iPendingFrom = -1; // drawn from the client arrays
            return budget;
        }
    } else if (revision != m_revision) {
        joinSlices(a, revision); // the arrays changed under the upload
        // The whole mesh went up whatever the budget was, so nothing is left to pass on.
        return 0;
    }
    // With normals and a budget of 1000 bytes, 1000 / 24 gives 41 vertices, cut to 39 for whole
    // triangles; 936 bytes are used and 64 returned. A negative budget counts as zero.
    const qint64 stride = m_bHasNormals ? 24 : 12;
    const int first = m_iPendingFrom;
    // Whole triangles: each slice is drawn on its own.
    const int count = int(std::min<qint64>(m_iVertexCount - first, std::max<qint64>(budget, 0) / stride / 3 * 3));
    if (count > 0) {
        VertexArrays part;
        // The slice reads from the caller's arrays, three floats further on for each vertex that
        // earlier slices took.
        part.vertices = a.vertices + 3 * qint64(first);
        part.normals = m_bHasNormals ? a.normals + 3 * qint64(first) : nullptr;
        part.vertexCount = count;
        m_slices.emplace_back(new CVertexBuffer);
        m_slices.back()->create(part, revision);
    }
    m_iPendingFrom = first + count;
    return budget - count * stride;
}

void CVertexBuffer::joinSlices(const VertexArrays& a, quint64 revision)
{
    // Must come before create: it drops the slices and their GL objects, and create then sets the
    // flags and names anew for the whole arrays.
    deleteBuffers();
    m_iPendingFrom = -1;
    create(a, revision);
}

bool CVertexBuffer::updateBuffers(const VertexArrays& a)
{
    // While there are slices this buffer has no objects under its own names, so there is nothing
    // to overwrite in place.
    if (!m_slices.empty()) {
        joinSlices(a, m_revision);
        return true;
    }
    const qint64 count = m_iVertexCount;
    upload(GL_ARRAY_BUFFER, m_vertexBuffer, count * 12, a.vertices, true);
    if (m_bHasNormals)
        upload(GL_ARRAY_BUFFER, m_normalBuffer, count * 12, a.normals, true);
    if (m_bHasColors && a.colourSets)
        upload(GL_ARRAY_BUFFER, m_colorBuffers[0], count * 16, a.colourSets[0], true);
    return true;
}

bool CVertexBuffer::refresh(const VertexArrays& current, quint64 revision)
{
    if (!m_bUsesBufferObjects)
        return false;
    // An unchanged revision ends here, before the cost of switching contexts.
    if (revision == m_revision)
        return true;
    m_revision = revision;
    ContextGuard guard(m_context);
    if (!guard.isValid())
        return false;
    if (!m_slices.empty()) {
        joinSlices(current, revision);
        return true;
    }
    // A count above the storage made at creation needs new storage.
    if (current.vertexCount > m_iVertexCount) {
        m_iVertexCount = current.vertexCount;
        upload(GL_ARRAY_BUFFER, m_vertexBuffer, qint64(m_iVertexCount) * 12, current.vertices, false);
        if (m_bHasNormals)
            upload(GL_ARRAY_BUFFER, m_normalBuffer, qint64(m_iVertexCount) * 12, current.normals, false);
        return true;
    }
    // An equal or smaller count fits the present storage, which keeps its size and is overwritten
    // from the start.
    m_iVertexCount = current.vertexCount;
    return updateBuffers(current);
}

void CVertexBuffer::setArrays(const VertexArrays& current)
{
    m_iVertexCount = current.vertexCount;
    if (!m_bUsesBufferObjects)
        return;
    ContextGuard guard(m_context);
    if (guard.isValid())
        updateBuffers(current);
}

bool CVertexBuffer::setDrawCount(int count, bool)
{
    m_iVertexCount = count;
    return true;
}

void CVertexBuffer::setColorSet(int index)
{
    // An index out of range, such as 2 with two sets, selects the first set.
    m_iColorSet = index >= 0 && index < m_iColorSetCount ? index : 0;
}

// Each slice draws its share of the vertex count.
void CVertexBuffer::drawSlices(GLenum mode)
{
    int left = m_iVertexCount;
    for (const auto& slice : m_slices) {
        const int stored = slice->m_iVertexCount;
        // The slice's count is lowered just for this draw and then put back, so a later, larger
        // draw count shows it whole again. With slices of 39, 39 and 12 vertices and a count of
        // 60, they draw 39, 21 and 0.
        slice->m_iVertexCount = std::min(stored, left);
        if (slice->m_iVertexCount > 0)
            slice->draw(mode);
        left -= slice->m_iVertexCount;
        slice->m_iVertexCount = stored;
    }
}

void CVertexBuffer::draw(GLenum mode, const VertexArrays& current)
{
    if (m_iPendingFrom >= 0)
        return;
    if (!m_slices.empty()) {
        drawSlices(mode);
        return;
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    if (m_bUsesBufferObjects) {
        glFunctions.glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        // With a buffer bound the pointer argument is a byte offset, so null means its start. The
        // call also records the buffer bound at that moment, which is why each array binds its own
        // buffer just before.
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        if (m_bHasNormals) {
            glEnableClientState(GL_NORMAL_ARRAY);
            glFunctions.glBindBuffer(GL_ARRAY_BUFFER, m_normalBuffer);
            glNormalPointer(GL_FLOAT, 0, nullptr);
        }
        if (m_bHasColors) {
            glEnableClientState(GL_COLOR_ARRAY);
            glFunctions.glBindBuffer(GL_ARRAY_BUFFER, m_colorBuffers[m_iColorSet]);
            glColorPointer(4, GL_FLOAT, 0, nullptr);
        }
        // An indexed draw goes by m_iIndexCount, so setDrawCount shortens unindexed draws alone.
        if (m_bHasIndices) {
            glFunctions.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
            glDrawElements(mode, m_iIndexCount, GL_UNSIGNED_INT, nullptr);
        } else {
            glDrawArrays(mode, 0, m_iVertexCount);
        }
    } else if (current.vertices) {
        glVertexPointer(3, GL_FLOAT, 0, current.vertices);
        if (m_bHasNormals && current.normals) {
            glEnableClientState(GL_NORMAL_ARRAY);
            glNormalPointer(GL_FLOAT, 0, current.normals);
        }
        // Without indices the lesser count is drawn, so that a count larger than the caller's
        // present arrays does not read past their end.
        if (m_bHasIndices && current.indices)
            glDrawElements(mode, m_iIndexCount, GL_UNSIGNED_INT, current.indices);
        else
            glDrawArrays(mode, 0, std::min(m_iVertexCount, current.vertexCount));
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
    if (!m_bUsesBufferObjects)
        return;
    // Cleared at once, so that a second call returns at the check above.
    m_bUsesBufferObjects = false;
    if (!m_slices.empty()) {
        // Each slice holds its own names and context and makes that context current itself, so no
        // guard is needed here.
        for (const auto& slice : m_slices)
            slice->deleteBuffers();
        m_slices.clear();
        m_iPendingFrom = -1;
        return;
    }
    ContextGuard guard(m_context);
    if (!guard.isValid()) {
        delete[] m_colorBuffers;
        m_colorBuffers = nullptr;
        return; // the context took its buffer objects with it
    }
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
