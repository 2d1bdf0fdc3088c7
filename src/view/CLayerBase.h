#pragma once

#include "view/ZeroArray.h"
#include "view/gcode/GCodeLayer.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Preview geometry of the sliced layers as flat arrays the 3D view draws:
// vertices and one colour per vertex, reserved by allocate and filled layer by
// layer.
class CLayerBase : public QObject
{
    Q_OBJECT
public:
    explicit CLayerBase(int verticesPerSegment = 6);

    // A tool's wall colours; tools outside the ones the views tell apart are ignored.
    virtual void setColor(int index, const QColor& colour);
    virtual int getVertexCount() const { return m_vertices.size(); }
    virtual int getColorCount() const { return m_colors.size(); }
    virtual int getVisibleVertexCount() const { return m_iVisibleVertexCount; }
    virtual int getLayerCount() const { return m_iLayerCount; }
    virtual float* getVertices() { return reinterpret_cast<float*>(m_vertices.data()); }
    virtual float* getColors() { return reinterpret_cast<float*>(m_colors.data()); }
    virtual void clear();
    virtual void setVisibleLayer(int layer) {}
    virtual void allocate(int pathCount) {}
    virtual void releaseBuffers();

    bool hasFailed() const { return m_bFailed; }
    QString getErrorText() const { return m_sErrorText; }
    int getVerticesPerSegment() const { return m_iVerticesPerSegment; }
    // Changes whenever the arrays are reserved or released.
    int getGeneration() const { return m_iGeneration; }

    // Colour of a segment of the path type and tool, alpha 1.
    glm::vec4 segmentColor(int pathType, int tool) const;
    // The colour with its HSV value raised for layer number `layer` of `count`.
    static glm::vec4 shadeForLayer(const glm::vec4& colour, int layer, int count);

protected:
    // Sizes the vertex and colour arrays (and normals when given) for the
    // segments, zero-filled; reports a failure.
    bool reserve(long long pathCount, ZeroArray<glm::vec3>* normals);
    // Starts an allocation: no failure, a new generation.
    void beginAllocation();
    // Sets the failure and its text and releases the arrays.
    void failAllocation();
    void showLayers(int layer);

    bool m_bFailed = false;
    QString m_sErrorText;
    ZeroArray<glm::vec3> m_vertices;
    ZeroArray<glm::vec4> m_colors;
    QVector<int> m_layerEnds;
    QColor m_supportColor{0, 204, 0, 255};
    QColor m_skirtColor{102, 102, 0, 255};
    QColor m_fillColor{0, 204, 204, 255};
    QColor m_innerWallColors[GCodePath::ToolCount];
    QColor m_outerWallColors[GCodePath::ToolCount];
    int m_iVisibleVertexCount = 0;
    int m_iLayerCount = 0;
    int m_iVerticesPerSegment;
    int m_iGeneration = 0;
};
