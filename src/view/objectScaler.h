#pragma once

#include <QObject>
#include <QVector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class CVertexBuffer;
struct VertexArrays;

// A translucent box slightly larger than the current object; hovering
// highlights the pair of faces under the cursor (found by colour picking) and
// dragging a face scales the object uniformly. All points are plate space.
class objectScaler : public QObject
{
    Q_OBJECT
public:
    // Creates the box's GPU buffer in the current context, if any.
    explicit objectScaler(QObject* parent = nullptr);
    ~objectScaler() override;

    // Takes effect at the next rebuild.
    void setCenter(const float centre[3]);
    void setSize(float x, float y, float z);
    // y from the bottom of the window.
    void setHoverPoint(int x, int y);
    // Draws the box in its picking colours and reads the face under the hover point.
    void pick();
    void press(const float near[3], const float far[3]);
    void drag(const float near[3], const float far[3]);
    void release();
    void draw();

    // 0 none, 1 Z faces, 2 X faces, 3 Y faces.
    int getActiveAxis() const { return m_iActiveAxis; }
    void setActiveAxis(int axis) { m_iActiveAxis = axis; }
    // The active axis a picked colour stands for.
    static int axisOfColour(unsigned red, unsigned green, unsigned blue);
    bool isInDrag() const { return m_bInDrag; }
    const QVector<glm::vec3>& getBoxVertices() const { return m_boxVertices; }

signals:
    void SetValue(double x, char axis);
    void SetValues(double x, double y, double z);

public slots:
    void setScale(float x, char axis);
    void setScales(float x, float y, float z);

private:
    void rebuild();
    void scaleAlong(int axis, const glm::vec3& q, const glm::vec3& h);
    // The box arrays as they are now.
    VertexArrays arrays() const;

    bool m_bInDrag = false;
    int m_iActiveAxis = 0;
    int m_hoverPoint[2] = {-1, -1};
    glm::vec3 m_size{0.0f};
    glm::vec3 m_pressSize{0.0f};
    glm::vec3 m_pressFactors{0.0f};
    glm::vec3 m_pressHit[3];
    bool m_pressHitFound[3] = {false, false, false};
    float m_colorSets[5][24 * 4];
    const float* m_colorSetPointers[5];
    glm::vec3 m_halfExtents{0.0f};
    glm::vec3 m_center{0.0f};
    glm::vec3 m_factors{0.0f};
    QVector<glm::vec3> m_boxVertices;
    quint64 m_iRevision = 1;
    CVertexBuffer* m_pBuffer = nullptr;
};
