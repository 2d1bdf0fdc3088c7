#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <glm/vec3.hpp>

class CVertexBuffer;

// One part of a model as a plain triangle list: three consecutive vertices
// form a triangle. The triangles are kept in model space and in plate space,
// with one normal per vertex, and the part's GPU buffer once the view has
// attached one.
class mesh : public QObject
{
public:
    mesh();
    ~mesh() override;

    // Sizes the three arrays for a known number of triangles; false (and an
    // empty mesh) when the memory cannot be had.
    bool allocate(int triangles);
    void addTriangle(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3);
    void addTriangle(const float facet[9]);
    void computeNormals();
    // Appends the vertex range [first, last) of source; -1 stands for its start /
    // its vertex count (the data a split cut away behind the count stays behind).
    void copyFrom(const mesh* source, int first, int last);
    // Takes source's three arrays through implicit sharing, with its counts;
    // nothing is copied and no GPU buffer comes along.
    void shareFrom(const mesh* source);
    // The per-vertex passes run in chunks on the global thread pool for large
    // meshes; an array shared with a copy is replaced, not copied, where the
    // pass writes all of it.
    void translate(const glm::vec3& offset, bool fromModel);
    // Moves all model-space vertices, those a split keeps behind the count too.
    void moveModel(const glm::vec3& offset);
    // Plate-space vertex = second x first x model-space vertex (column-major).
    void transform(const float first[16], const float second[16]);
    // Widens lo and hi to the plate-space vertices in use.
    void extendBox(glm::vec3* lo, glm::vec3* hi) const;
    void clear();

    // The non-const accessors count as writes (see changeCount).
    QVector<glm::vec3>& getVertices()
    {
        ++m_changeCount;
        return m_vertices;
    }
    const QVector<glm::vec3>& getVertices() const { return m_vertices; }
    QVector<glm::vec3>& getTransformedVertices()
    {
        ++m_transformedChangeCount;
        return m_transformedVertices;
    }
    const QVector<glm::vec3>& getTransformedVertices() const { return m_transformedVertices; }
    QVector<glm::vec3>& getNormals()
    {
        ++m_changeCount;
        return m_normals;
    }
    const QVector<glm::vec3>& getNormals() const { return m_normals; }
    int getVertexCount() const { return m_iVertexCount; }
    void setVertexCount(int count)
    {
        ++m_changeCount;
        m_iVertexCount = count;
    }
    // Raised by every write to the model-space vertices, the normals or the
    // vertex count: the GPU copy is current while it matches.
    quint64 changeCount() const { return m_changeCount; }
    // The same for the plate-space vertices.
    quint64 transformedChangeCount() const { return m_transformedChangeCount; }
    // The mesh owns the buffer from now on.
    void setVertexBuffer(CVertexBuffer* buffer) { m_pVertexBuffer = buffer; }
    CVertexBuffer* getVertexBuffer() const { return m_pVertexBuffer; }
    // Vertices in use (transformed, measured, written): the vertex count,
    // at most the arrays' length.
    int processedCount() const;

private:
    // Deletes the attached GPU buffer, if any.
    void releaseVertexBuffer();

    QVector<glm::vec3> m_vertices;
    QVector<glm::vec3> m_transformedVertices;
    QVector<glm::vec3> m_normals;
    CVertexBuffer* m_pVertexBuffer = nullptr;
    quint64 m_changeCount = 1;
    quint64 m_transformedChangeCount = 1;
    int m_iWrittenCount = 0;
    int m_iVertexCount = 0;
    bool m_bAllocationError = false;
    QString m_sErrorText;
};

// Window coordinates to plate coordinates (the classic GL unprojection).
// out is left unchanged when the point lies at infinity (w = 0).
void unProject(float winX, float winY, float winZ, const float modelview[16], const float projection[16],
               const int viewport[4], float out[3]);

// Where the line through a and b meets the plane through p0, p1 and p2; false
// (out unchanged) when the line is parallel to the plane or a or b lies in it.
bool intersectSegmentPlane(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& a,
                           const glm::vec3& b, glm::vec3* out);
