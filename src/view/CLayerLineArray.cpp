/*
 * Keeps layers as lines, two vertices a segment, in a store that allocate() creates; layers
 * written there beforehand and layers added singly both pass through takeWrittenLayers().
 */
#include "view/CLayerLineArray.h"

#include "view/gcode/GCodeLayer.h"

CLayerLineArray::CLayerLineArray() : CLayerBase(2)
{}

void CLayerLineArray::allocate(int pathCount, int layerCount, bool bound)
{
    releaseBuffers();
    beginAllocation();
    LayerLineStore::Palette colours;
    for (int type = 0; type < LayerLineStore::typeCount; ++type)
        for (int tool = 0; tool < LayerLineStore::toolCount; ++tool)
            colours[type][tool] = segmentColor(type, tool);
    auto store = QSharedPointer<LayerLineStore>::create();
    if (!store->reserve(pathCount, layerCount, colours, bound)) {
        failAllocation();
        return;
    }
    m_store = store;
    m_iLayerCount = layerCount;
}

void CLayerLineArray::releaseBuffers()
{
    CLayerBase::releaseBuffers();
    m_store.reset();
    m_iWriteCursor = 0;
}

void CLayerLineArray::takeWrittenLayers(const QVector<int>& layerEnds)
{
    for (int end : layerEnds) {
        // Ends may not run backwards or past the vertices: with the cursor at 10, an end of 4
        // becomes 10 and adds an empty layer.
        end = qBound(m_iWriteCursor, end, getVertexCount());
        m_iVisibleVertexCount += end - m_iWriteCursor;
        m_iWriteCursor = end;
        m_layerEnds.append(end);
    }
}

void CLayerLineArray::addGCodeLayer(GCodeLayer* pLayer)
{
    // Without a store the layer ends at the cursor, so it still gets its entry in m_layerEnds.
    takeWrittenLayers({m_store ? m_store->append(*pLayer) : m_iWriteCursor});
}
