/*
 * Builds twelve vertices per segment, six for a flat band along it and six for the upright ribbon.
 * buildMesh fills both at the inherited write cursor, which the inherited addColors then moves on
 * by twelve.
 */
#include "view/CTopLayerMesh.h"

#include <cmath>

CTopLayerMesh::CTopLayerMesh() : CLayerMesh(12)
{}

float* CTopLayerMesh::getVertices()
{
    return CLayerMesh::getVertices() + 3 * m_iFirstVisibleVertex;
}

float* CTopLayerMesh::getColors()
{
    return CLayerMesh::getColors() + 4 * m_iFirstVisibleVertex;
}

float* CTopLayerMesh::getNormals()
{
    return CLayerMesh::getNormals() + 3 * m_iFirstVisibleVertex;
}

void CTopLayerMesh::clear()
{
    m_iFirstVisibleVertex = 0;
    CLayerMesh::clear();
}

void CTopLayerMesh::setVisibleLayer(int layer)
{
    showLayers(layer);
    m_iFirstVisibleVertex = 0;
}

void CTopLayerMesh::buildMesh(const glm::vec3& a, const glm::vec3& b, float h)
{
    if (m_iWriteCursor + 12 > getVertexCount())
        return;
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // A pure z move has no band direction: its band has no width.
    const float S = d > 0.0f ? 2 * h * std::fabs(dx) / d : 0.0f;
    const float U = d > 0.0f ? 2 * h * std::fabs(dy) / d : 0.0f;
    // The sign makes the offset (U, sy * S) perpendicular to the segment: dx = 3, dy = 4, h = 0.5
    // give d = 5, S = 0.6, U = 0.8 and sy = -1, so the offset is (0.8, -0.6), which is 2h = 1 long
    // to each side.
    const float sy = (dx < 0 && dy > 0) || (dx > 0 && dy < 0) ? 1.0f : -1.0f;
    const glm::vec3 A1(a.x + U, a.y + sy * S, a.z);
    const glm::vec3 B1(b.x + U, b.y + sy * S, b.z);
    const glm::vec3 A2(a.x - U, a.y - sy * S, a.z);
    const glm::vec3 B2(b.x - U, b.y - sy * S, b.z);
    const glm::vec3 band[6] = {A1, B1, A2, B1, A2, B2};
    const glm::vec3 normal = triangleNormal(A1, B1, A2);
    for (int i = 0; i < 6; ++i) {
        m_vertices[m_iWriteCursor + i] = band[i];
        m_normals[m_iWriteCursor + i] = normal;
    }
    writeRibbon(m_iWriteCursor + 6, a, b, h);
    m_iVisibleVertexCount += 12;
}
