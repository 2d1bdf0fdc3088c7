#pragma once

#include <QObject>

#include <glm/vec3.hpp>

// Three rings around the current object; dragging one turns the object about
// its axis in steps of 5 degrees. All points are plate space.
class objectRotater : public QObject
{
    Q_OBJECT
public:
    explicit objectRotater(QObject* parent = nullptr);
    ~objectRotater() override;

    void setCenter(const float centre[3]);
    // near and far: the plate-space ends of the cursor ray.
    void hover(const float near[3], const float far[3]);
    void press(const float near[3], const float far[3]);
    void drag(const float near[3], const float far[3]);
    void release();
    // Expects the matrix translated to the object centre.
    void draw();

    int getActiveRing() const { return m_iActiveRing; }
    float getPressAngle() const { return m_fPressAngle; }
    float getCurrentAngle() const { return m_fCurrentAngle; }
    bool isInDrag() const { return m_bInDrag; }

    float m_fRadius = 250.0f;

signals:
    void SetValue(float x, char axis);

public slots:
    void setRotation(int x, char axis);
    void setAngles(int x, int y, int z);

private:
    void intersectRings(const float near[3], const float far[3]);
    int ringInReach() const;

    float m_fRingScale = 1.5f;
    float m_fInnerBand = 1.3f;
    float m_fOuterBand = 1.7f;
    int m_iActiveRing = 0;
    float m_fPressAngle = 0.0f;
    float m_fCurrentAngle = 0.0f;
    bool m_bInDrag = false;
    glm::vec3 m_hitX{0.0f}, m_hitY{0.0f}, m_hitZ{0.0f};
    // -1 when the ray misses the ring's plane.
    float m_fDistanceX = -1.0f, m_fDistanceY = -1.0f, m_fDistanceZ = -1.0f;
    glm::vec3 m_center{0.0f};
    float m_fAngleX = 0.0f, m_fAngleY = 0.0f, m_fAngleZ = 0.0f;
};
