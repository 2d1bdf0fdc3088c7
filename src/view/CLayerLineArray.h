#pragma once

#include "CLayerBase.h"

struct GCodeLayer;

// Every extrusion segment as one line, shaded darker on lower layers.
class CLayerLineArray : public CLayerBase
{
    Q_OBJECT
public:
    CLayerLineArray();

    using CLayerBase::allocate;
    // Reserves the arrays for pathCount segments; failed and the error text tell the outcome.
    void allocate(int pathCount, int layerCount);
    void clear() override;
    void setVisibleLayer(int layer) override { showLayers(layer); }
    // Vertices written so far.
    int getWriteCursor() const { return m_iWriteCursor; }

public slots:
    void addGCodeLayer(GCodeLayer* pLayer);

private:
    int m_iWriteCursor = 0;
};
