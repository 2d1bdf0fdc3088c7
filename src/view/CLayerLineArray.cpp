#include "CLayerLineArray.h"

#include "GCodeLayer.h"

#include <cstdlib>

CLayerLineArray::CLayerLineArray() : CLayerBase(2) {}

void CLayerLineArray::allocate(int pathCount, int layerCount)
{
    m_iWriteCursor = 0;
    if (reserve(pathCount, nullptr))
        m_iLayerCount = layerCount;
}

void CLayerLineArray::clear()
{
    m_iWriteCursor = 0;
    releaseBuffers();
}

void CLayerLineArray::addGCodeLayer(GCodeLayer* pLayer)
{
    // A shaded colour depends only on type, tool and layer: one table per layer.
    glm::vec4 table[7][4];
    for (int type = 0; type < 7; ++type)
        for (int tool = 0; tool < 4; ++tool)
            table[type][tool] = shadeForLayer(segmentColor(type, tool), pLayer->number, m_iLayerCount);
    const int room = getVertexCount();
    glm::vec3* vertices = m_vertices.data();
    glm::vec4* colors = m_colors.data();
    for (const GCodePath& path : pLayer->paths) {
        if (path.pathType == 0 || path.moveKind == 0)
            continue;
        const int type = std::abs(path.pathType) <= 6 ? std::abs(path.pathType) : 0;
        const int tool = path.tool >= 0 && path.tool <= 3 ? path.tool : 0;
        const glm::vec4 colour = table[type][tool];
        const QVector3D* p = path.points.constData();
        for (int k = 0; k + 1 < path.points.size(); ++k) {
            if (m_iWriteCursor + 2 > room)
                break;
            vertices[m_iWriteCursor] = glm::vec3(p[k].x(), p[k].y(), p[k].z());
            vertices[m_iWriteCursor + 1] = glm::vec3(p[k + 1].x(), p[k + 1].y(), p[k + 1].z());
            m_iVisibleVertexCount += 2;
            colors[m_iWriteCursor] = colour;
            colors[m_iWriteCursor + 1] = colour;
            m_iWriteCursor += 2;
        }
    }
    m_layerEnds.append(m_iWriteCursor);
}
