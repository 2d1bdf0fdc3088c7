#pragma once

#include "view/CLayerBase.h"

class CVertexBuffer;
struct GCodeLayer;

// Every segment as a vertical ribbon one layer high, lit by one normal per vertex.
class CLayerMesh : public CLayerBase
{
    Q_OBJECT
public:
    CLayerMesh();
    ~CLayerMesh() override;

    void allocate(int pathCount) override;
    void clear() override;
    void releaseBuffers() override;
    void setVisibleLayer(int layer) override { showLayers(layer); }

    // The view's GPU buffer of this mesh, owned from now on.
    virtual void setVertexBuffer(CVertexBuffer* buffer);
    virtual CVertexBuffer* getVertexBuffer() const { return m_pVertexBuffer; }
    virtual float* getNormals() { return reinterpret_cast<float*>(m_normals.data()); }
    virtual void deleteVertexBuffer();

    static glm::vec3 triangleNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

public slots:
    void addGCodeLayer(GCodeLayer* pLayer);

protected:
    explicit CLayerMesh(int verticesPerSegment);
    virtual void buildMesh(const glm::vec3& a, const glm::vec3& b, float h);
    virtual void addColors(int pathType, int tool);
    // The ribbon of a segment at vertex `at`.
    void writeRibbon(int at, const glm::vec3& a, const glm::vec3& b, float h);

    ZeroArray<glm::vec3> m_normals;
    CVertexBuffer* m_pVertexBuffer = nullptr;
    int m_iWriteCursor = 0;
};
