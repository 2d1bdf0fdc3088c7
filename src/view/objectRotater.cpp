/*
 * Turns view rays into rotations about three rings round a centre, and draws the rings with
 * OpenGL. hover(), press() and drag() first intersect the ray with the three ring planes; press()
 * then picks a ring and records the angle there, drag() emits SetValue in steps of 5 degrees from
 * that angle, and release() clears the drag. A drag does not change the stored angles: they are
 * the base for the emitted values and are set through setAngles() and setRotation().
 */
#include "view/objectRotater.h"

#include "model/mesh.h"
#include "view/handleMaths.h"

#include <QDebug>
#include <QtOpenGL/qgl.h>

#include <cmath>

using namespace handleMaths;

objectRotater::objectRotater(QObject* parent) : QObject(parent)
{}

objectRotater::~objectRotater() = default;

void objectRotater::setCenter(const float centre[3])
{
    m_center = glm::vec3(centre[0], centre[1], centre[2]);
}

void objectRotater::setAngles(int x, int y, int z)
{
    m_fAngleX = float(x);
    m_fAngleY = float(y);
    m_fAngleZ = float(z);
}

void objectRotater::setRotation(int x, char axis)
{
    switch (axis) {
    case 'X':
    case 'x': m_fAngleX = float(x); break;
    case 'Y':
    case 'y': m_fAngleY = float(x); break;
    case 'Z':
    case 'z': m_fAngleZ = float(x); break;
    default: break;
    }
}

// Stores each hit relative to the centre, with its distance from the centre within the ring's
// plane. A miss leaves the hit of an earlier ray in place, so a distance must be checked for being
// negative before its hit is used.
void objectRotater::intersectRings(const float nearPoint[3], const float farPoint[3])
{
    const glm::vec3 a(nearPoint[0], nearPoint[1], nearPoint[2]);
    const glm::vec3 b(farPoint[0], farPoint[1], farPoint[2]);
    const glm::vec3 o = m_center;
    const float r = m_fRadius;
    const glm::vec3 ex(r, 0, 0), ey(0, r, 0), ez(0, 0, r);
    glm::vec3 hit;
    // A ray parallel to a ring's plane leaves that ring out of reach.
    m_fDistanceX = m_fDistanceY = m_fDistanceZ = -1.0f;
    // Ring X lies in the YZ plane through the centre, so its distance is taken from y and z; the
    // other two follow the same pattern.
    if (intersectSegmentPlane(o, o + ey, o + ez, a, b, &hit)) {
        m_hitX = hit - o;
        m_fDistanceX = std::sqrt(m_hitX.y * m_hitX.y + m_hitX.z * m_hitX.z);
    }
    if (intersectSegmentPlane(o, o + ex, o + ez, a, b, &hit)) {
        m_hitY = hit - o;
        m_fDistanceY = std::sqrt(m_hitY.x * m_hitY.x + m_hitY.z * m_hitY.z);
    }
    if (intersectSegmentPlane(o, o + ex, o + ey, a, b, &hit)) {
        m_hitZ = hit - o;
        m_fDistanceZ = std::sqrt(m_hitZ.x * m_hitZ.x + m_hitZ.y * m_hitZ.y);
    }
}

int objectRotater::ringInReach() const
{
    // The qualified name is needed: unqualified, the call would find this member, which takes no
    // arguments.
    return handleMaths::ringInReach(m_fDistanceX, m_fDistanceY, m_fDistanceZ, m_fRadius, m_fInnerBand, m_fOuterBand);
}

void objectRotater::hover(const float nearPoint[3], const float farPoint[3])
{
    intersectRings(nearPoint, farPoint);
    // While a press angle is held, the ring chosen by press() stays active even when the cursor
    // passes over another.
    if (m_fPressAngle == 0.0f)
        m_iActiveRing = ringInReach();
}

void objectRotater::press(const float nearPoint[3], const float farPoint[3])
{
    intersectRings(nearPoint, farPoint);
    const int ring = ringInReach();
    if (ring == NoRing) {
        m_bInDrag = false;
        m_fPressAngle = m_fCurrentAngle = 0.0f;
    } else {
        m_iActiveRing = ring;
        // Each angle is measured in the ring's own plane: Z from x towards y, Y from x towards z,
        // X from y towards z. drag() must use the same pairs, or the difference to the press angle
        // means nothing.
        const float angle = ring == RingZ   ? polarAngle(m_hitZ.x, m_hitZ.y)
                            : ring == RingY ? polarAngle(m_hitY.x, m_hitY.z)
                                            : polarAngle(m_hitX.y, m_hitX.z);
        m_fPressAngle = m_fCurrentAngle = angle;
        m_bInDrag = true;
    }
    qDebug() << m_fAngleX << m_fAngleY << m_fAngleZ << "angl:" << m_fPressAngle << m_fPressAngle;
}

void objectRotater::drag(const float nearPoint[3], const float farPoint[3])
{
    if (!m_bInDrag)
        return;
    intersectRings(nearPoint, farPoint);
    float angle;
    char axis;
    int base;
    switch (m_iActiveRing) {
    case RingZ:
        // Without a hit on the active ring's plane nothing is emitted and the last angle stays.
        if (m_fDistanceZ < 0.0f)
            return;
        angle = polarAngle(m_hitZ.x, m_hitZ.y);
        axis = 'z';
        base = int(m_fAngleZ);
        break;
    case RingY:
        if (m_fDistanceY < 0.0f)
            return;
        angle = polarAngle(m_hitY.x, m_hitY.z);
        axis = 'y';
        base = int(m_fAngleY);
        break;
    case RingX:
        if (m_fDistanceX < 0.0f)
            return;
        angle = polarAngle(m_hitX.y, m_hitX.z);
        axis = 'x';
        base = int(m_fAngleX);
        break;
    default: return;
    }
    // The step counts from the press, not from the previous drag, so base must still be the angle
    // held at the press. Pressed at 30, a cursor at 42 gives step 10.
    const float step = rotationStep(angle, m_fPressAngle);
    // Emits only when the snapped angle changes: after 42, a move to 44 still snaps to 40.
    // Crossing 180 is absorbed by the wrap: from 170 to -170 the step is -340, which on base 0
    // becomes 20.
    if (m_fPressAngle + step != m_fCurrentAngle)
        emit SetValue(wrappedAngle(base, step), axis);
    m_fCurrentAngle = m_fPressAngle + step;
}

void objectRotater::release()
{
    // The active ring is left as it is; with the press angle back at 0, the next hover() chooses
    // it anew.
    m_bInDrag = false;
    m_fPressAngle = m_fCurrentAngle = 0.0f;
}

namespace {

enum Plane { PlaneXY, PlaneYZ, PlaneXZ };

void ringLoop(Plane plane)
{
    glBegin(GL_LINE_LOOP);
    // 64 points, 5.625 degrees apart, on a unit circle; the caller's scale gives the size.
    for (int k = 0; k < 64; ++k) {
        const float t = k * 3.1415927f / 32;
        const float c = std::cos(t), s = std::sin(t);
        if (plane == PlaneXY)
            glVertex3f(c, s, 0);
        else if (plane == PlaneYZ)
            glVertex3f(0, c, s);
        else
            glVertex3f(c, 0, s);
    }
    glEnd();
}

// Two spokes from the centre to `tip`, turned about `axis` by each angle.
void spokes(const float tip[3], const float axis[3], float first, float second)
{
    for (float angle : {first, second}) {
        // The matrix is restored after each spoke, so the second angle is not added to the first.
        glPushMatrix();
        glRotatef(angle, axis[0], axis[1], axis[2]);
        glBegin(GL_LINES);
        glVertex3f(0, 0, 0);
        glVertex3f(tip[0], tip[1], tip[2]);
        glEnd();
        glPopMatrix();
    }
}

} // namespace

void objectRotater::draw()
{
    glDisable(GL_LIGHTING);
    // Without the depth test the rings show through whatever was drawn before.
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    const float s = m_fRingScale * m_fRadius;
    // m_center is not applied here, so the current matrix must already have its origin at the
    // centre.
    glScalef(s, s, s);
    glLineWidth(2);
    const bool pressed = m_fPressAngle != 0.0f;

    const float xTip[3] = {1, 0, 0}, yTip[3] = {0, 1, 0};
    // A positive turn about +y takes x towards -z, while ring Y's angles run from x towards z;
    // hence the negated axis.
    const float zAxis[3] = {0, 0, 1}, xAxis[3] = {1, 0, 0}, minusY[3] = {0, -1, 0};
    if (m_iActiveRing == RingZ) {
        glColor4ub(64, 64, 255, 128);
        if (pressed)
            spokes(xTip, zAxis, m_fPressAngle, m_fCurrentAngle);
    } else {
        glColor4ub(0, 0, 128, 255);
    }
    ringLoop(PlaneXY);

    if (m_iActiveRing == RingX) {
        glColor4ub(255, 64, 64, 255);
        if (pressed)
            spokes(yTip, xAxis, m_fPressAngle, m_fCurrentAngle);
    } else {
        glColor4ub(128, 0, 0, 255);
    }
    ringLoop(PlaneYZ);

    if (m_iActiveRing == RingY) {
        glColor4ub(64, 255, 64, 255);
        if (pressed) {
            spokes(xTip, minusY, m_fPressAngle, m_fCurrentAngle);
            glColor4ub(0, 255, 0, 255);
        }
    } else {
        glColor4ub(0, 128, 0, 255);
    }
    ringLoop(PlaneXZ);

    // The scale, line width, blend function and disabled lighting remain in force after the
    // return.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LINE_SMOOTH);
}
