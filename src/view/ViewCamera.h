#pragma once

#include <QSize>

#include <glm/vec3.hpp>

class DrawStamp;
class GLWidgetProbe;

// The build volume in mm.
struct PlateSize
{
    float width = 225.0f;
    float depth = 203.0f;
    float height = 220.0f;
};

// Where the view looks at the plate from, its perspective, and the matrices
// and viewport of the last set-up, with which window pixels and plate
// points are turned into each other.
class ViewCamera
{
public:
    // Identity, then the perspective for a window of w x h over the plate.
    static void loadProjection(int w, int h, const PlateSize& plate);
    // Turns the current modelview matrix to the camera, then keeps the
    // matrices and the viewport.
    void look();
    // The camera's turn alone, without its distance and pan.
    void turn() const;

    void setTurn(int elevation, float rotationY, float rotationZ);
    void turnBy(int elevation, float rotationZ);
    void resetPan() { m_fPanX = m_fPanY = 0.0f; }
    void panBy(float x, float y);
    float distance() const { return m_fDistance; }
    // The distance, kept between nearest and three times the plate's largest side.
    void setDistance(float distance, float nearest, const PlateSize& plate);

    // The last set-up (column-major matrices).
    const float* modelview() const { return m_modelview; }
    const float* projection() const { return m_projection; }
    const int* viewport() const { return m_viewport; }
    QSize viewportSize() const { return QSize(m_viewport[2], m_viewport[3]); }
    void stamp(DrawStamp* stamp) const;

    // The plate point at the window point (y from the bottom) and depth.
    void unproject(float x, float y, float depth, float out[3]) const;
    // The cursor ray of a widget position (y down), near to far.
    void screenRay(int x, int y, float nearPoint[3], float farPoint[3]) const;
    // Where the cursor ray of a widget position meets the plate plane z = 0.
    glm::vec3 platePoint(int x, int y) const;
    // The larger plate extent, in whole mm, between two widget positions.
    float plateSpan(int x1, int y1, int x2, int y2) const;
    // Whether the window box of the plate-space box lo-hi covers the pixel.
    bool boxCoversPixel(const glm::vec3& lo, const glm::vec3& hi, int x, int y) const;

private:
    friend class GLWidgetProbe;

    float m_fRotationZ = 210.0f;
    float m_fRotationY = 0.0f;
    int m_iElevation = 60;
    float m_fDistance = 297.68161f;
    float m_fPanX = 0.0f;
    float m_fPanY = 0.0f;
    int m_viewport[4] = {0, 0, 0, 0};
    float m_modelview[16] = {};
    float m_projection[16] = {};
};
