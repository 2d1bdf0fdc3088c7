#pragma once

#include "gl/BufferFill.h"
#include "gl/WorkerGLContext.h"

#include <QPointer>
#include <QtOpenGL/qgl.h>

#include <atomic>
#include <functional>
#include <memory>

class QObject;
class QOpenGLContext;

// The arrays one drawable holds now: three floats per vertex and normal, four
// per colour. The buffer keeps no pointer to them; its owner passes them again
// at every upload and, when drawing from client arrays, at every draw.
struct VertexArrays
{
    const float* vertices = nullptr;
    const float* normals = nullptr;
    const float* const* colourSets = nullptr;
    int colourSetCount = 0;
    const unsigned int* indices = nullptr;
    int vertexCount = 0;
    int indexCount = 0;
};

// The storage of a buffer with vertices and normals only, for drawing from
// another context that shares it; or, without storage, the client arrays.
struct StoredArrays
{
    GLuint vertices = 0;
    GLuint normals = 0;
    const float* vertexData = nullptr;
    const float* normalData = nullptr;
    int vertexCount = 0;

    bool isValid() const { return vertices != 0 || vertexData != nullptr; }
    // Triangles from count vertices at first, in the current context.
    void draw(int first, int count) const;
};

// The GPU copy of one drawable's arrays: buffer objects when the context
// offers them, otherwise the client arrays given at each draw. Its owner calls
// deleteBuffers() before deleting it.
class CVertexBuffer
{
public:
    CVertexBuffer() = default;
    CVertexBuffer(const CVertexBuffer&) = delete;
    CVertexBuffer& operator=(const CVertexBuffer&) = delete;
    ~CVertexBuffer();

    // Needs a current context, which the buffer remembers; revision names the
    // state of the arrays uploaded.
    void create(const VertexArrays& arrays, quint64 revision = 0);
    // Leaves the upload to fillInBackground(); nothing is drawn until finishUpload().
    void createInBackground() { m_bPending = true; }
    bool isUploadPending() const { return m_bPending; }
    bool isFilling() const { return m_fill != nullptr; }
    // Makes the buffer objects for the arrays and copies the vertices and
    // normals into them on a worker thread (a current context is needed);
    // keep holds the arrays alive until the copy has ended. Where a worker
    // context can share the current one, the storage is made there too;
    // otherwise it is made here and mapped, and without mapped storage the
    // arrays go up at once.
    void fillInBackground(const VertexArrays& arrays, quint64 revision, std::shared_ptr<const void> keep);
    // The copy has ended; finishUpload() may follow.
    bool isFilled() const;
    // done runs on receiver's thread once the copy has ended.
    void whenFilled(QObject* receiver, std::function<void()> done);
    // Ends the upload (a current context is needed): the buffer draws from
    // now on. Arrays of another revision than the one filled go up at once.
    void finishUpload(const VertexArrays& arrays, quint64 revision);
    // Without buffer objects only the client arrays of current are used.
    void draw(GLenum mode, const VertexArrays& current = VertexArrays());
    // Draws count vertices (or indices) from first; a negative count draws to the end.
    void drawRange(GLenum mode, int first, int count, const VertexArrays& current = VertexArrays());
    void setColorSet(int index);
    int getColorSet() const { return m_iColorSet; }
    // Takes the arrays and their count and uploads them.
    void setArrays(const VertexArrays& current);
    // Only the number of vertices drawn.
    bool setDrawCount(int count, bool);
    // Uploads when revision differs from that of the last upload; false
    // without buffer objects.
    bool refresh(const VertexArrays& current, quint64 revision);
    bool updateBuffers(const VertexArrays& current);
    // Deletes the buffer objects in the context they were made in, which is
    // made current for that; nothing when that context is gone.
    void deleteBuffers();

    bool usesBufferObjects() const { return m_bUsesBufferObjects; }
    // Binds the vertices' and normals' storage (normals when not 0) as the
    // arrays drawn; the client states are the caller's.
    static void bindStorage(GLuint vertices, GLuint normals);
    // Invalid for client arrays, colours, indices or an upload not yet ended.
    StoredArrays stored() const;
    int getVertexCount() const { return m_iVertexCount; }

    // Bytes handed to GL by every buffer of the process.
    static qint64 uploadedBytes() { return s_uploadedBytes; }
    static void countUpload(qint64 bytes) { s_uploadedBytes += bytes; }
    // Vertices (or indices) handed to draw calls by every buffer of the process.
    static qint64 drawnVertices() { return s_drawnVertices; }
    // Fills of at least this many bytes of vertices and normals make their
    // storage in a worker's context; smaller ones make it here and map it.
    static const qint64 kWorkerStorageBytes;
    static void setWorkerStorageFrom(qint64 bytes) { s_workerStorageBytes = bytes; }

private:
    void upload(GLenum target, GLuint name, qint64 bytes, const void* data, bool sub);
    // What the vertices and normals get when their buffer objects are made.
    enum class Storage { Filled, Empty, None };
    void makeBuffers(const VertexArrays& arrays, quint64 revision, Storage storage);
    // Uploads all of the arrays, into new storage when there are more
    // vertices or newStorage is set.
    void replaceArrays(const VertexArrays& current, bool newStorage = false);
    void* map(GLuint name);
    bool unmap(GLuint name);

    int m_iVertexCount = 0;
    int m_iIndexCount = 0;
    int m_iColorSetCount = 0;
    int m_iColorSet = 0;
    bool m_bHasNormals = false;
    bool m_bHasColors = false;
    bool m_bHasIndices = false;
    bool m_bUsesBufferObjects = false;
    GLuint m_vertexBuffer = 0;
    GLuint m_normalBuffer = 0;
    GLuint m_indexBuffer = 0;
    GLuint* m_colorBuffers = nullptr;
    quint64 m_revision = 0;
    bool m_bPending = false; // not drawn until the upload has ended
    // Declared before the fill, which uses it and goes first.
    std::unique_ptr<WorkerGLContext> m_worker;
    std::unique_ptr<BufferFill> m_fill;
    QPointer<QOpenGLContext> m_context;

    static std::atomic<qint64> s_uploadedBytes;
    static std::atomic<qint64> s_drawnVertices;
    static qint64 s_workerStorageBytes;
};

// Makes a context current for a scope when it exists and is not current yet,
// restoring the previous one afterwards. isValid() is false when the context is gone.
class ContextGuard
{
public:
    explicit ContextGuard(QOpenGLContext* context);
    ~ContextGuard();
    ContextGuard(const ContextGuard&) = delete;
    ContextGuard& operator=(const ContextGuard&) = delete;
    bool isValid() const { return m_bValid; }

private:
    QOpenGLContext* m_pPrevious = nullptr;
    class QSurface* m_pPreviousSurface = nullptr;
    bool m_bSwitched = false;
    bool m_bValid = false;
};
