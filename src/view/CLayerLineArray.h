#pragma once

#include "view/CLayerBase.h"
#include "view/LayerLineStore.h"

#include <QSharedPointer>

struct GCodeLayer;

// Every extrusion segment as one line, shaded darker on lower layers. The
// vertices live in a store the feed may fill from its own thread; the view
// takes the layers written there with takeWrittenLayers.
class CLayerLineArray : public CLayerBase
{
    Q_OBJECT
public:
    CLayerLineArray();

    using CLayerBase::allocate;
    // Reserves the store for pathCount segments, or for at most pathCount
    // with bound; failed and the error text tell the outcome.
    void allocate(int pathCount, int layerCount, bool bound = false);
    void releaseBuffers() override;
    int getVertexCount() const override { return m_store ? m_store->capacity() : 0; }
    int getColorCount() const override { return getVertexCount(); }
    void setVisibleLayer(int layer) override { showLayers(layer); }
    // Vertices written so far.
    int getWriteCursor() const { return m_iWriteCursor; }
    // Layers taken so far.
    int getLayerEndCount() const { return m_layerEnds.size(); }
    // The store of the present arrays; null when there are none.
    QSharedPointer<LayerLineStore> store() const { return m_store; }
    const LineVertex* lineVertices() const { return m_store ? m_store->data() : nullptr; }
    // Takes further layers from the store, each given by the vertices written after it.
    void takeWrittenLayers(const QVector<int>& layerEnds);

public slots:
    void addGCodeLayer(GCodeLayer* pLayer);

private:
    QSharedPointer<LayerLineStore> m_store;
    int m_iWriteCursor = 0;
};
