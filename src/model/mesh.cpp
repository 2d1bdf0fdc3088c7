/*
 * Holds a triangle mesh as three parallel arrays: model vertices, transformed vertices and
 * normals. allocate sizes them, addTriangle fills the model vertices and computeNormals derives
 * the normals; translate and transform then produce the transformed vertices that extendBox
 * measures. Arrays can be shared between meshes, so the bulk passes take ownership before they
 * fetch raw pointers and split the work into chunks. Two counters record changes to the model and
 * to the transformed data. Two free functions at the end handle unprojection and plane
 * intersection.
 */
#include "model/mesh.h"
#include "app/sideBySide.h"
#include "model/fastInvSqrt.h"
#include "model/pageMapping.h"

#include "gl/CVertexBuffer.h"

#include <QCoreApplication>
#include <QDebug>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

namespace {

// (r - p) x (q - p), scaled to about unit length; zero for a degenerate triangle.
glm::vec3 faceNormal(const glm::vec3& p, const glm::vec3& q, const glm::vec3& r)
{
    // The operand order sets the sign: for p = (0,0,0), q = (1,0,0), r = (0,1,0) the result points
    // to -z.
    const glm::vec3 n = glm::cross(r - p, q - p);
    return n * fastInvSqrt(glm::dot(n, n));
}

// Vertices one pool thread takes at a time in the per-vertex passes.
constexpr int kChunkVertices = 1 << 18;

int chunkCount(int n)
{
    // Rounds up: 262144 vertices make one chunk, 262145 make two, and 0 makes none. The vertex
    // limit in allocate keeps the sum within int.
    return (n + kChunkVertices - 1) / kChunkVertices;
}

// Runs body(first, last, chunk) over [0, n) in chunks side by side.
template <typename Body>
void forChunks(int n, const Body& body)
{
    sideBySide(chunkCount(n), [&](int c) { body(c * kChunkVertices, std::min(n, (c + 1) * kChunkVertices), c); });
}

// Makes array the caller's own before a write. A shared array is left to
// its other owners and replaced by a fresh one, mapped in one call, that
// holds the old contents only when keep: a write over all of it needs none.
void ownArray(QVector<glm::vec3>* array, bool keep)
{
    if (array->isDetached())
        return;
    QVector<glm::vec3> fresh;
    // reserve fixes the address, so the pages can be mapped before resize and the copy touch them.
    // Raw pointers taken before this function runs may point to the old array afterwards.
    fresh.reserve(array->size());
    mapForWriting(fresh.data(), size_t(array->size()) * sizeof(glm::vec3));
    fresh.resize(array->size());
    if (keep)
        std::copy(array->constBegin(), array->constEnd(), fresh.begin());
    array->swap(fresh);
}

} // namespace

mesh::mesh() = default;

mesh::~mesh()
{
    releaseVertexBuffer();
}

// Resets the pointer, so repeated calls do nothing.
void mesh::releaseVertexBuffer()
{
    if (m_pVertexBuffer) {
        m_pVertexBuffer->deleteBuffers();
        delete m_pVertexBuffer;
        m_pVertexBuffer = nullptr;
    }
}

// Gives all three arrays room for triangles * 3 vertices, or empties the mesh and returns false
// with an error text. m_iWrittenCount is not changed on success; clear is what sets it to 0.
bool mesh::allocate(int triangles)
{
    ++m_changeCount;
    ++m_transformedChangeCount;
    m_bAllocationError = false;
    m_sErrorText.clear();
    // One array of a QVector holds less than 2 GiB, its header included.
    const qint64 maxVertices = (std::numeric_limits<int>::max() - 64) / qint64(sizeof(glm::vec3));
    // The product is taken in 64 bits so that a huge count is refused instead of wrapping. The
    // limit is 178956965 vertices, or 59652321 triangles.
    const qint64 vertices = qint64(triangles) * 3;
    bool ok = triangles >= 0 && vertices <= maxVertices;
    if (ok) {
        try {
            m_vertices.resize(int(vertices));
            m_transformedVertices.resize(int(vertices));
            m_normals.resize(int(vertices));
        } catch (const std::bad_alloc&) {
            // Any of the three resizes can throw; the clear below then gives back those that
            // succeeded. It leaves the error text and flag in place.
            ok = false;
        }
    }
    if (!ok) {
        qDebug() << "Could not allocate memory for part.";
        m_sErrorText = QCoreApplication::translate("mesh", "Could not allocate memory for part.");
        m_bAllocationError = true;
        clear();
        return false;
    }
    m_iVertexCount = int(vertices);
    return true;
}

// Fills the model vertices only. The transformed ones follow when transform, or translate with
// fromModel, is called.
void mesh::addTriangle(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3)
{
    if (m_iWrittenCount + 3 > m_vertices.size())
        return; // more triangles than were allocated
    ++m_changeCount;
    glm::vec3* v = m_vertices.data() + m_iWrittenCount;
    v[0] = p1;
    v[1] = p2;
    v[2] = p3;
    m_iWrittenCount += 3;
}

void mesh::addTriangle(const float facet[9])
{
    addTriangle(glm::vec3(facet[0], facet[1], facet[2]), glm::vec3(facet[3], facet[4], facet[5]),
                glm::vec3(facet[6], facet[7], facet[8]));
}

void mesh::computeNormals()
{
    ++m_changeCount;
    const glm::vec3* v = m_vertices.constData();
    glm::vec3* n = m_normals.data();
    // Only triangles already added are covered, so this belongs after the last addTriangle. All
    // three corners get the same normal, which gives flat faces.
    for (int i = 0; i + 3 <= m_iWrittenCount; i += 3) {
        const glm::vec3 normal = faceNormal(v[i], v[i + 1], v[i + 2]);
        n[i] = normal;
        n[i + 1] = normal;
        n[i + 2] = normal;
    }
}

// Copies the vertices from first up to but not including last; a negative last means the end of
// the source. From 900 vertices, first = -5 and last = 1200 give 0 to 900. The range is clamped to
// m_vertices alone, so the source's three arrays must be equally long.
void mesh::copyFrom(const mesh* source, int first, int last)
{
    if (last < 0)
        last = source->m_iVertexCount;
    if (first < 0)
        first = 0;
    last = std::min(last, source->m_vertices.size());
    const int count = std::max(last - first, 0);
    // Each array is reserved and mapped in one go, then filled in bulk.
    auto append = [first, count](QVector<glm::vec3>* to, const QVector<glm::vec3>& from) {
        const int size = to->size();
        to->reserve(size + count);
        mapForWriting(to->data() + size, size_t(count) * sizeof(glm::vec3));
        to->resize(size + count);
        const glm::vec3* range = from.constData() + first;
        std::copy(range, range + count, to->data() + size);
    };
    append(&m_vertices, source->m_vertices);
    append(&m_transformedVertices, source->m_transformedVertices);
    append(&m_normals, source->m_normals);
    m_iVertexCount = m_iWrittenCount = count;
    ++m_changeCount;
    ++m_transformedChangeCount;
    releaseVertexBuffer();
}

// QVector shares its data on assignment, so no vertices are copied until one of the meshes writes.
// The old vertex buffer goes because it belongs to the previous contents.
void mesh::shareFrom(const mesh* source)
{
    releaseVertexBuffer();
    m_vertices = source->m_vertices;
    m_transformedVertices = source->m_transformedVertices;
    m_normals = source->m_normals;
    m_iVertexCount = source->m_iVertexCount;
    m_iWrittenCount = source->m_iWrittenCount;
    ++m_changeCount;
    ++m_transformedChangeCount;
}

int mesh::processedCount() const
{
    // Keeps the passes inside the transformed array even if the recorded count is larger.
    return std::min(m_iVertexCount, m_transformedVertices.size());
}

// With fromModel the result is model plus offset; without it, moves add up. For a model x of 5, a
// transformed x of 8 and an offset of 2, the results are 7 and 10.
void mesh::translate(const glm::vec3& offset, bool fromModel)
{
    ++m_transformedChangeCount;
    const int n = processedCount();
    // Old values are needed when they are the source, or when elements beyond n must survive. Both
    // pointers are fetched afterwards because this call may replace the array.
    ownArray(&m_transformedVertices, !fromModel || n < m_transformedVertices.size());
    const glm::vec3* src = fromModel ? m_vertices.constData() : m_transformedVertices.constData();
    glm::vec3* dst = m_transformedVertices.data();
    forChunks(n, [=](int first, int last, int) {
        for (int i = first; i < last; ++i)
            dst[i] = src[i] + offset;
    });
}

void mesh::transform(const float first[16], const float second[16])
{
    ++m_transformedChangeCount;
    // Column-major matrices: first acts on the vertex before second, and e[12] to e[14] hold the
    // translation. The bottom row is ignored, so only affine matrices give correct results.
    const glm::mat4 m = glm::make_mat4(second) * glm::make_mat4(first);
    const float* e = glm::value_ptr(m);
    const int n = processedCount();
    ownArray(&m_transformedVertices, n < m_transformedVertices.size());
    // Reading the model vertices means that repeated calls replace the placement and do not
    // accumulate.
    const glm::vec3* src = m_vertices.constData();
    glm::vec3* dst = m_transformedVertices.data();
    forChunks(n, [=](int begin, int end, int) {
        for (int i = begin; i < end; ++i) {
            const float x = src[i].x, y = src[i].y, z = src[i].z;
            dst[i] = glm::vec3(e[0] * x + e[4] * y + e[8] * z + e[12], e[1] * x + e[5] * y + e[9] * z + e[13],
                               e[2] * x + e[6] * y + e[10] * z + e[14]);
        }
    });
}

// Shifts the model vertices only; the transformed ones keep their place until they are next
// derived. Normals do not depend on position.
void mesh::moveModel(const glm::vec3& offset)
{
    ++m_changeCount;
    ownArray(&m_vertices, true);
    glm::vec3* v = m_vertices.data();
    forChunks(m_vertices.size(), [=](int first, int last, int) {
        for (int i = first; i < last; ++i)
            v[i] += offset;
    });
}

// Each chunk starts from the box given, and the chunks' boxes fold in order:
// the result is that of one loop over all vertices.
void mesh::extendBox(glm::vec3* lo, glm::vec3* hi) const
{
    const int n = processedCount();
    const glm::vec3* v = m_transformedVertices.constData();
    const int chunks = chunkCount(n);
    // Each chunk writes only its own slot, so no locking is needed. An empty mesh has no chunks
    // and leaves the box as it was.
    QVector<glm::vec3> los(chunks, *lo), his(chunks, *hi);
    forChunks(n, [&](int first, int last, int c) {
        glm::vec3 l = los[c], h = his[c];
        for (int i = first; i < last; ++i) {
            l = glm::min(l, v[i]);
            h = glm::max(h, v[i]);
        }
        los[c] = l;
        his[c] = h;
    });
    for (int c = 0; c < chunks; ++c) {
        *lo = glm::min(*lo, los.at(c));
        *hi = glm::max(*hi, his.at(c));
    }
}

void mesh::clear()
{
    ++m_changeCount;
    ++m_transformedChangeCount;
    // Assigning a new vector releases this mesh's hold on the memory, where a resize to 0 could
    // keep it. Meshes sharing the data are unaffected.
    m_vertices = QVector<glm::vec3>();
    m_transformedVertices = QVector<glm::vec3>();
    m_normals = QVector<glm::vec3>();
    m_iWrittenCount = 0;
    m_iVertexCount = 0;
}

// Maps a window position and depth back through the inverse of projection times modelview. In a
// viewport 800 wide starting at 0, winX = 400 becomes 0 and 800 becomes 1; depth 0 to 1 becomes -1
// to 1.
void unProject(float winX, float winY, float winZ, const float modelview[16], const float projection[16],
               const int viewport[4], float out[3])
{
    const glm::mat4 a = glm::inverse(glm::make_mat4(projection) * glm::make_mat4(modelview));
    const glm::vec4 ndc(2.0f * (winX - viewport[0]) / viewport[2] - 1.0f,
                        2.0f * (winY - viewport[1]) / viewport[3] - 1.0f, 2.0f * winZ - 1.0f, 1.0f);
    const glm::vec4 p = a * ndc;
    // out is left unwritten here and nothing reports it, so callers should set it beforehand.
    if (p.w == 0.0f)
        return;
    out[0] = p.x / p.w;
    out[1] = p.y / p.w;
    out[2] = p.z / p.w;
}

// Finds where the line through a and b meets the plane of the triangle. The scale of the normal
// cancels in t, so its approximate length does no harm.
bool intersectSegmentPlane(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& a,
                           const glm::vec3& b, glm::vec3* out)
{
    const glm::vec3 n = faceNormal(p0, p1, p2);
    const float da = glm::dot(n, a - p0);
    const float db = glm::dot(n, b - p0);
    // Refuses an end point on the plane and a line parallel to it. A degenerate triangle has a
    // zero normal, so both distances are 0 and it ends here too.
    if (da == 0.0f || db == 0.0f || da == db)
        return false;
    // Distances 2 and -1 give t = 2/3, between the points. t is not limited to that range: 2 and 1
    // give t = 2, a point beyond b.
    const float t = da / (da - db);
    *out = a + t * (b - a);
    return true;
}
