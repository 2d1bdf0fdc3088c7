/*
 * Turns the drawn paths of each G-code layer into coloured, lit ribbons, in arrays that allocate
 * has reserved beforehand. For each segment addGCodeLayer calls buildMesh, which writes vertices
 * and normals at m_iWriteCursor, and then addColors, which fills the colours at the same place and
 * moves the cursor on. Both skip a segment that no longer fits, so the arrays stay in step. The
 * mesh also owns its GPU buffer and deletes it along with itself.
 */
#include "view/CLayerMesh.h"

#include "gl/CVertexBuffer.h"
#include "model/fastInvSqrt.h"
#include "view/gcode/GCodeLayer.h"

#include <glm/geometric.hpp>

CLayerMesh::CLayerMesh() : CLayerBase(6)
{}

CLayerMesh::CLayerMesh(int verticesPerSegment) : CLayerBase(verticesPerSegment)
{}

CLayerMesh::~CLayerMesh()
{
    deleteVertexBuffer();
}

void CLayerMesh::allocate(int pathCount)
{
    m_iWriteCursor = 0;
    reserve(pathCount, &m_normals);
}

void CLayerMesh::releaseBuffers()
{
    CLayerBase::releaseBuffers();
    m_normals.release();
    m_iWriteCursor = 0;
}

void CLayerMesh::clear()
{
    releaseBuffers();
    deleteVertexBuffer();
}

void CLayerMesh::setVertexBuffer(CVertexBuffer* buffer)
{
    m_pVertexBuffer = buffer;
}

void CLayerMesh::deleteVertexBuffer()
{
    if (!m_pVertexBuffer)
        return;
    // The destructor of CVertexBuffer frees just its own memory, so the GL objects have to be
    // released first.
    m_pVertexBuffer->deleteBuffers();
    delete m_pVertexBuffer;
    m_pVertexBuffer = nullptr;
}

glm::vec3 CLayerMesh::triangleNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
{
    // The operand order picks the side: a = (0,0,0), b = (1,0,0), c = (0,0,1) give (0,1,0), and
    // swapping the operands would give (0,-1,0).
    const glm::vec3 n = glm::cross(c - a, b - a);
    return n * fastInvSqrt(glm::dot(n, n));
}

void CLayerMesh::addGCodeLayer(GCodeLayer* pLayer)
{
    for (const GCodePath& path : pLayer->paths) {
        if (!path.isDrawn() || path.points.size() < 2)
            continue;
        const QVector3D* p = path.points.constData();
        for (int k = 0; k + 1 < path.points.size(); ++k) {
            buildMesh(glm::vec3(p[k].x(), p[k].y(), p[k].z()), glm::vec3(p[k + 1].x(), p[k + 1].y(), p[k + 1].z()),
                      path.layerHeight);
            addColors(path.pathType, path.tool);
        }
    }
    m_iLayerCount = pLayer->number;
    // A layer without drawn segments repeats the end of the layer before it.
    m_layerEnds.append(m_iWriteCursor);
}

void CLayerMesh::writeRibbon(int at, const glm::vec3& a, const glm::vec3& b, float h)
{
    const glm::vec3 a2(a.x, a.y, a.z + h);
    const glm::vec3 b2(b.x, b.y, a.z + h);
    const glm::vec3 corners[6] = {a, b, a2, b, a2, b2};
    const glm::vec3 normal = triangleNormal(a, b, a2);
    for (int i = 0; i < 6; ++i) {
        m_vertices[at + i] = corners[i];
        m_normals[at + i] = normal;
    }
}

void CLayerMesh::buildMesh(const glm::vec3& a, const glm::vec3& b, float h)
{
    if (m_iWriteCursor + 6 > getVertexCount())
        return;
    writeRibbon(m_iWriteCursor, a, b, h);
    m_iVisibleVertexCount += 6;
}

void CLayerMesh::addColors(int pathType, int tool)
{
    if (m_iWriteCursor + m_iVerticesPerSegment > getVertexCount())
        return;
    const glm::vec4 colour = segmentColor(pathType, tool);
    for (int i = 0; i < m_iVerticesPerSegment; ++i)
        m_colors[m_iWriteCursor + i] = colour;
    m_iWriteCursor += m_iVerticesPerSegment;
}
