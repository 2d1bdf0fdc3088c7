/*
 * Builds the view's matrices from turn, pan and distance, and converts between widget positions
 * and plate points. look must run with the projection and viewport already set, because it stores
 * all three from GL; the conversions, the stamp and the box test work on that stored copy, so a
 * later turn or pan shows in them only after the next look.
 */
#include "view/ViewCamera.h"

#include "gl/GLFunctionTable.h"
#include "gl/glDrawing.h"
#include "model/mesh.h"
#include "view/DrawStamp.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

void ViewCamera::loadProjection(int w, int h, const PlateSize& plate)
{
    glLoadIdentity();
    // A window without height gets an aspect of 1 instead of a division by zero. The far plane for
    // a plate of 225 x 203 is 20 * 225 = 4500.
    setPerspective(45, h > 0 ? double(w) / h : 1.0, 1, 20 * std::max(plate.width, plate.depth));
}

void ViewCamera::look()
{
    // GL applies the last call to a point first: the pan, then the turn, then the move away from
    // the eye.
    glTranslatef(0, 0, -m_fDistance);
    turn();
    glTranslatef(-m_fPanX, -m_fPanY, 0);
    glGetIntegerv(GL_VIEWPORT, m_viewport);
    glGetFloatv(GL_MODELVIEW_MATRIX, m_modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, m_projection);
}

void ViewCamera::turn() const
{
    glRotatef(-float(m_iElevation), 1, 0, 0);
    glRotatef(m_fRotationY, 0, 1, 0);
    glRotatef(m_fRotationZ, 0, 0, 1);
}

void ViewCamera::setTurn(int elevation, float rotationY, float rotationZ)
{
    m_iElevation = elevation;
    m_fRotationY = rotationY;
    m_fRotationZ = rotationZ;
}

void ViewCamera::turnBy(int elevation, float rotationZ)
{
    m_iElevation += elevation;
    m_fRotationZ += rotationZ;
}

void ViewCamera::panBy(float x, float y)
{
    m_fPanX += x;
    m_fPanY += y;
}

void ViewCamera::setDistance(float distance, float nearest, const PlateSize& plate)
{
    // A plate of 225 x 203 x 220 allows up to 675. nearest must not exceed this, as std::clamp
    // requires ordered bounds.
    const float largest = 3 * std::max({plate.width, plate.depth, plate.height});
    m_fDistance = std::clamp(distance, nearest, largest);
}

void ViewCamera::stamp(DrawStamp* stamp) const
{
    stamp->addCamera(m_modelview, m_projection, m_viewport);
}

void ViewCamera::unproject(float x, float y, float depth, float out[3]) const
{
    unProject(x, y, depth, m_modelview, m_projection, m_viewport, out);
}

void ViewCamera::screenRay(int x, int y, float nearPoint[3], float farPoint[3]) const
{
    // Widget y runs down and window y up: in a viewport of height 600 starting at 0, y = 10
    // becomes 590.
    const float wy = float(m_viewport[1] + m_viewport[3] - y);
    unproject(float(x), wy, -1, nearPoint);
    unproject(float(x), wy, 1, farPoint);
}

glm::vec3 ViewCamera::platePoint(int x, int y) const
{
    float n[3] = {0, 0, 0}, f[3] = {0, 0, 0};
    screenRay(x, y, n, f);
    const glm::vec3 a(n[0], n[1], n[2]), b(f[0], f[1], f[2]);
    // Solves for z = 0 along the ray. With a.z = 100 and b.z = -300, t is -0.25, and the point
    // lies a quarter of the way from a to b.
    const float t = a.z / (b.z - a.z);
    return a - t * (b - a);
}

float ViewCamera::plateSpan(int x1, int y1, int x2, int y2) const
{
    const glm::vec3 v = platePoint(x2, y2) - platePoint(x1, y1);
    // Parts of a millimetre are cut off, not rounded: extents of 3.9 and -5.7 give 5.
    return std::max(std::fabs(std::trunc(v.x)), std::fabs(std::trunc(v.y)));
}

bool ViewCamera::boxCoversPixel(const glm::vec3& box0, const glm::vec3& box1, int x, int y) const
{
    const glm::mat4 mvp = glm::make_mat4(m_projection) * glm::make_mat4(m_modelview);
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (int c = 0; c < 8; ++c) {
        // Each bit of c picks a side on one axis: c = 5 takes box1.x, box0.y and box1.z.
        const glm::vec4 clip =
            mvp * glm::vec4(c & 1 ? box1.x : box0.x, c & 2 ? box1.y : box0.y, c & 4 ? box1.z : box0.z, 1.0f);
        // A corner level with or behind the eye has no usable window position, so the box counts
        // as covering the pixel.
        if (clip.w <= 0.0f)
            return true;
        const float wx = m_viewport[0] + (clip.x / clip.w + 1) / 2 * m_viewport[2];
        const float wy = m_viewport[1] + (clip.y / clip.w + 1) / 2 * m_viewport[3];
        lo[0] = std::min(lo[0], wx);
        lo[1] = std::min(lo[1], wy);
        hi[0] = std::max(hi[0], wx);
        hi[1] = std::max(hi[1], wy);
    }
    // The pixel is the square from (x, y) to (x + 1, y + 1), with y from the bottom; touching the
    // box's edge is enough.
    return x + 1 >= lo[0] && x <= hi[0] && y + 1 >= lo[1] && y <= hi[1];
}
