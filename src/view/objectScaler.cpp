/*
 * Builds a box round the current object, finds the face pair under the cursor by drawing the box
 * in flat colours and reading one pixel back, and turns a drag on that pair into one scale factor.
 * A gesture needs setCenter and setSize first, then pick to set the active axis, then press, drag
 * and release. The factor leaves through SetValue; drag itself does not change the box. The active
 * axis selects both the highlight in draw and the plane in drag.
 */
#include "view/objectScaler.h"

#include "gl/CVertexBuffer.h"
#include "model/mesh.h"
#include "view/handleMaths.h"

#include <QtOpenGL/qgl.h>

namespace {

const float kCube[24][3] = {
    {-1, 1, 1},  {1, 1, 1},    {1, -1, 1},   {-1, -1, 1},  // +Z
    {1, 1, -1},  {-1, 1, -1},  {-1, -1, -1}, {1, -1, -1},  // -Z
    {-1, 1, -1}, {1, 1, -1},   {1, 1, 1},    {-1, 1, 1},   // +Y
    {1, -1, -1}, {-1, -1, -1}, {-1, -1, 1},  {1, -1, 1},   // -Y
    {-1, 1, -1}, {-1, 1, 1},   {-1, -1, 1},  {-1, -1, -1}, // -X
    {1, 1, 1},   {1, 1, -1},   {1, -1, -1},  {1, -1, 1},   // +X
};
const float kFaceNormals[6][3] = {{0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};

float g_cubeNormals[24 * 3];
unsigned int g_indices[36];

void makeCubeTables()
{
    for (int v = 0; v < 24; ++v)
        for (int k = 0; k < 3; ++k)
            g_cubeNormals[3 * v + k] = kFaceNormals[v / 4][k];
    // The corners of a face are listed clockwise as seen from outside; this index order makes two
    // counter-clockwise triangles of them. Face 1 starts at b = 4 and gives 4, 7, 5 and 5, 7, 6.
    for (int f = 0; f < 6; ++f) {
        const unsigned b = 4 * f;
        const unsigned tri[6] = {b, b + 3, b + 1, b + 1, b + 3, b + 2};
        std::copy(tri, tri + 6, g_indices + 6 * f);
    }
}

} // namespace

objectScaler::objectScaler(QObject* parent) : QObject(parent)
{
    makeCubeTables();
    const glm::vec4 grey(0.5f, 0.5f, 0.5f, 0.5f);
    // Per set, the colours of the Z, Y and X face pairs.
    const glm::vec4 sets[5][3] = {
        {grey, grey, grey},
        {{0, 0, 0.5f, 0.5f}, grey, grey},
        {grey, grey, {0.5f, 0, 0, 0.5f}},
        {grey, {0, 0.5f, 0, 0.5f}, grey},
        {{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}},
    };
    for (int s = 0; s < 5; ++s) {
        m_colorSetPointers[s] = m_colorSets[s];
        for (int v = 0; v < 24; ++v) {
            // Eight vertices make one face pair, so v / 8 follows the order of kCube: vertex 17
            // gives 2, the X pair.
            const glm::vec4& c = sets[s][v / 8];
            for (int k = 0; k < 4; ++k)
                m_colorSets[s][4 * v + k] = c[k];
        }
    }
    for (const auto& corner : kCube)
        m_boxVertices.append(glm::vec3(corner[0], corner[1], corner[2]));
    m_pBuffer = new CVertexBuffer;
    m_pBuffer->create(arrays(), m_iRevision);
    m_pBuffer->setColorSet(0);
}

objectScaler::~objectScaler()
{
    m_pBuffer->deleteBuffers();
    delete m_pBuffer;
}

// Holds pointers into this object and the shared tables, not copies. Ask for it afresh at each
// use: writing to m_boxVertices can move its storage when a copy of the vector is shared.
VertexArrays objectScaler::arrays() const
{
    VertexArrays a;
    a.vertices = reinterpret_cast<const float*>(m_boxVertices.constData());
    a.normals = g_cubeNormals;
    a.colourSets = m_colorSetPointers;
    a.colourSetCount = 5;
    a.indices = g_indices;
    a.vertexCount = 24;
    a.indexCount = 36;
    return a;
}

void objectScaler::setCenter(const float centre[3])
{
    m_center = glm::vec3(centre[0], centre[1], centre[2]);
}

// The box is 5% larger than the object, so a size of 100 gives a half extent of 52.5. The factors
// are overwritten too, so factors from setScales last only until the next setSize.
void objectScaler::setSize(float x, float y, float z)
{
    m_size = glm::vec3(x, y, z);
    m_halfExtents = m_size * 1.05f / 2.0f;
    m_factors = m_halfExtents;
    rebuild();
}

void objectScaler::setScales(float x, float y, float z)
{
    m_factors = glm::vec3(x, y, z);
    rebuild();
}

void objectScaler::setScale(float x, char axis)
{
    switch (axis) {
    case 'X':
    case 'x': m_factors.x = x; break;
    case 'Y':
    case 'y': m_factors.y = x; break;
    case 'Z':
    case 'z': m_factors.z = x; break;
    // Takes in 'a', the letter scaleAlong sends: one factor for all three axes.
    default: m_factors = glm::vec3(x); break;
    }
    rebuild();
}

void objectScaler::rebuild()
{
    for (int i = 0; i < 24; ++i)
        m_boxVertices[i] =
            m_center
            + glm::vec3(m_halfExtents.x * kCube[i][0], m_halfExtents.y * kCube[i][1], m_halfExtents.z * kCube[i][2]);
    m_pBuffer->refresh(arrays(), ++m_iRevision);
}

void objectScaler::setHoverPoint(int x, int y)
{
    m_hoverPoint[0] = x;
    m_hoverPoint[1] = y;
}

int objectScaler::axisOfColour(unsigned red, unsigned green, unsigned blue)
{
    if (blue > 128 && red == 0 && green == 0)
        return 1;
    if (red > 128 && green == 0 && blue == 0)
        return 2;
    if (green > 128 && red == 0 && blue == 0)
        return 3;
    return 0;
}

void objectScaler::pick()
{
    // During a drag the axis stays the one that was pressed, even when the cursor leaves its
    // faces.
    if (m_bInDrag || m_hoverPoint[0] < 0 || m_hoverPoint[1] < 0)
        return;
    // Blending has to be off, or the faces would mix with what lies behind them and axisOfColour,
    // which wants two channels at exactly 0, would find no match.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    m_pBuffer->setColorSet(4);
    m_pBuffer->draw(GL_TRIANGLES, arrays());
    GLuint pixel = 0;
    glReadPixels(m_hoverPoint[0], m_hoverPoint[1], 1, 1, GL_RGBA, GL_UNSIGNED_INT_8_8_8_8, &pixel);
    // This packed format puts red in the top byte: a Z face reads as 0x0000ffff, so blue is 255
    // and the axis is 1.
    m_iActiveAxis = axisOfColour(pixel >> 24, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff);
}

void objectScaler::press(const float nearPoint[3], const float farPoint[3])
{
    if (m_iActiveAxis == 0)
        return;
    const glm::vec3 a(nearPoint[0], nearPoint[1], nearPoint[2]);
    const glm::vec3 b(farPoint[0], farPoint[1], farPoint[2]);
    const glm::vec3 o = m_center;
    const glm::vec3 ex(m_size.x, 0, 0), ey(0, m_size.y, 0), ez(0, 0, m_size.z);
    for (int i = 0; i < 3; ++i) {
        m_pressHit[i] = glm::vec3(0.0f);
        m_pressHitFound[i] = false;
    }
    m_pressHitFound[0] = intersectSegmentPlane(o, o + ex, o + ey, a, b, &m_pressHit[0]);
    m_pressHitFound[1] = intersectSegmentPlane(o, o + ez, o + ey, a, b, &m_pressHit[1]);
    m_pressHitFound[2] = intersectSegmentPlane(o, o + ex, o + ez, a, b, &m_pressHit[2]);
    m_bInDrag = true;
    m_pressSize = m_size;
    m_pressFactors = m_factors;
}

void objectScaler::drag(const float nearPoint[3], const float farPoint[3])
{
    if (!m_bInDrag)
        return;
    const glm::vec3 a(nearPoint[0], nearPoint[1], nearPoint[2]);
    const glm::vec3 b(farPoint[0], farPoint[1], farPoint[2]);
    const glm::vec3 o = m_center;
    const glm::vec3 ex(m_size.x, 0, 0), ey(0, m_size.y, 0), ez(0, 0, m_size.z);
    // The planes through the centre: z = cz, x = cx, y = cy, as at the press.
    const glm::vec3 planes[3][2] = {{o + ex, o + ey}, {o + ez, o + ey}, {o + ex, o + ez}};
    // Per active axis: the scaled axis and the preferred and fallback planes.
    struct Choice
    {
        int axis;
        int first;
        int second;
    };
    // Both planes in a row contain the scaled axis, so a hit in either can be measured along it.
    // For the Z faces (1) these are x = cx, then y = cy, with axis 2. Row 0 only fills the place
    // of "no axis".
    static const Choice choices[4] = {{0, 0, 0}, {2, 1, 2}, {0, 0, 2}, {1, 1, 0}};
    if (m_iActiveAxis < 1 || m_iActiveAxis > 3)
        return;
    const Choice& c = choices[m_iActiveAxis];
    // Chosen by the press hit, not by the present ray, so that the press and drag points lie in
    // one plane throughout the gesture.
    const int plane = m_pressHitFound[c.first] ? c.first : c.second;
    if (!m_pressHitFound[plane])
        return;
    glm::vec3 h;
    if (!intersectSegmentPlane(o, planes[plane][0], planes[plane][1], a, b, &h))
        return;
    scaleAlong(c.axis, m_pressHit[plane], h);
}

void objectScaler::scaleAlong(int axis, const glm::vec3& q, const glm::vec3& h)
{
    const float factor =
        handleMaths::scaleFactor(axis, q[axis], h[axis], m_center[axis], m_pressSize[axis], m_pressFactors[axis]);
    emit SetValue(double(factor), 'a');
}

void objectScaler::release()
{
    m_bInDrag = false;
}

void objectScaler::draw()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Sets 1 to 3 highlight the pair with the same number and set 0 is all grey, so the axis
    // serves as the index. This also replaces the picking colours that pick leaves selected.
    m_pBuffer->setColorSet(m_iActiveAxis);
    m_pBuffer->draw(GL_TRIANGLES, arrays());

    glPushMatrix();
    glLineWidth(1);
    glTranslatef(m_center.x, m_center.y, m_center.z);
    glDisable(GL_BLEND);
    // Slightly outside the box's 1.05, so the lines don't coincide with its faces. A size of 100
    // gives 53: corner strokes run from 53 in to 39.75, axis marks from 53 out to about 70.7.
    const float a = m_size.x * 1.06f / 2, b = m_size.y * 1.06f / 2, e = m_size.z * 1.06f / 2;
    glColor4ub(255, 255, 255, 0);
    glBegin(GL_LINES);
    const float corners[4][2] = {{a, b}, {-a, b}, {a, -b}, {-a, -b}};
    for (float z : {e, -e})
        for (const auto& xy : corners) {
            const float x = xy[0], y = xy[1];
            const float ends[3][3] = {{x, y, 0.75f * z}, {x, 0.75f * y, z}, {0.75f * x, y, z}};
            for (const auto& end : ends) {
                glVertex3f(x, y, z);
                glVertex3f(end[0], end[1], end[2]);
            }
        }
    glEnd();
    const struct
    {
        GLubyte r, g, b;
        float length;
        glm::vec3 dir;
    } marks[3] = {{255, 0, 0, a, {1, 0, 0}}, {0, 255, 0, b, {0, 1, 0}}, {0, 0, 255, e, {0, 0, 1}}};
    for (const auto& m : marks) {
        glColor4ub(m.r, m.g, m.b, 0);
        glBegin(GL_LINES);
        for (float sign : {-1.0f, 1.0f}) {
            const glm::vec3 from = m.dir * (sign * m.length);
            const glm::vec3 to = m.dir * (sign * m.length * 4.0f / 3.0f);
            glVertex3f(from.x, from.y, from.z);
            glVertex3f(to.x, to.y, to.z);
        }
        glEnd();
    }
    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
}
