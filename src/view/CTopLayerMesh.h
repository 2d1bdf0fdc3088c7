#pragma once

#include "view/CLayerMesh.h"

// The ribbon of every segment with a flat band 4h wide beneath it.
class CTopLayerMesh : public CLayerMesh
{
    Q_OBJECT
public:
    CTopLayerMesh();

    float* getVertices() override;
    float* getColors() override;
    float* getNormals() override;
    void clear() override;
    void setVisibleLayer(int layer) override;

protected:
    void buildMesh(const glm::vec3& a, const glm::vec3& b, float h) override;

private:
    int m_iFirstVisibleVertex = 0;
};
