/*
 * Draws the 3D view's simple shapes with immediate-mode OpenGL and sets up its projection and
 * texture sampling. All of it acts on the current context and its current matrix. The disc
 * material is state shared by the whole process: setDiscMaterial() replaces it, and each later
 * drawDisc(), also one through DiscMarker, uses it.
 */
#include "gl/glDrawing.h"

#include <QtOpenGL/qgl.h>

#include <algorithm>
#include <cmath>

namespace {

const float kPi = 3.1415927f;

// Three RGB triples in a row: ambient, diffuse, specular. drawDisc() adds an alpha of 1 to each.
float g_discMaterial[9] = {0.1f, 0.18725f, 0.1745f, 0.396f, 0.74151f, 0.69102f, 0.297254f, 0.30829f, 0.306678f};

} // namespace

const char kWindowPassVertexShader[] = R"(
void main()
{
    gl_Position = gl_Vertex;
}
)";

void drawWindowQuad()
{
    glBegin(GL_QUADS);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(1, 1);
    glVertex2f(-1, 1);
    glEnd();
}

void setNearestFilter()
{
    // The default minifying filter reads mipmaps, and a texture without them would count as
    // incomplete and not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void perspectiveBounds(double fovY, double aspect, double zNear, double zFar, double out[6])
{
    // Half the angle in radians: degrees / 2 * pi / 180. For fovY 90 the tangent is 1, so h equals
    // zNear; with aspect 2 and zNear 1 the bounds are -2, 2, -1, 1.
    const double h = zNear * std::tan(fovY / 360.0 * double(kPi));
    out[0] = -aspect * h;
    out[1] = aspect * h;
    out[2] = -h;
    out[3] = h;
    out[4] = zNear;
    out[5] = zFar;
}

void setPerspective(double fovY, double aspect, double zNear, double zFar)
{
    double b[6];
    perspectiveBounds(fovY, aspect, zNear, zFar, b);
    glFrustum(b[0], b[1], b[2], b[3], b[4], b[5]);
}

float discRadius(float diameter)
{
    // 6.25 is half of 12.5, the diameter DiscMarker stores for 0, so both ways give the same
    // default disc.
    return diameter == 0.0f ? 6.25f : diameter * 0.5f;
}

void setDiscMaterial(float ar, float ag, float ab, float dr, float dg, float db, float sr, float sg, float sb)
{
    const float values[9] = {ar, ag, ab, dr, dg, db, sr, sg, sb};
    std::copy(values, values + 9, g_discMaterial);
}

void drawDisc(float x, float y, float z, float diameter)
{
    const float r = discRadius(diameter);
    const float* m = g_discMaterial;
    const float ambient[4] = {m[0], m[1], m[2], 1.0f};
    const float diffuse[4] = {m[3], m[4], m[5], 1.0f};
    const float specular[4] = {m[6], m[7], m[8], 1.0f};
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glPushMatrix();
    glTranslatef(x, y, z);
    // The fan below has radius 1; the scale gives it its real size.
    glScalef(r, r, r);
    glBegin(GL_TRIANGLES);
    // 64 steps of pi/32 make the full circle; step 16 starts at pi/2, the point (0, 1).
    for (int i = 0; i < 64; ++i) {
        glNormal3f(0.0f, 1.0f, 0.0f);
        glVertex3f(0.0f, 0.0f, 0.0f);
        glVertex3f(std::cos(i * kPi / 32), std::sin(i * kPi / 32), 0.0f);
        glVertex3f(std::cos((i + 1) * kPi / 32), std::sin((i + 1) * kPi / 32), 0.0f);
    }
    glEnd();
    glPopMatrix();
}

void DiscMarker::set(float x, float y, float z, float diameter)
{
    m_fX = x;
    m_fY = y;
    m_fZ = z;
    m_fDiameter = diameter == 0.0f ? 12.5f : diameter;
}

void DiscMarker::draw() const
{
    drawDisc(m_fX, m_fY, m_fZ, m_fDiameter);
}

void drawBackdrop(int w, int h)
{
    glPushMatrix();
    glTranslatef(0, 0, -2);
    // Stretches the longer side: a window of 1200 x 600 scales x by 2, one of 600 x 1200 scales y
    // by 2.
    if (w > h)
        glScalef(float(w) / h, 1, 1);
    else
        glScalef(1, float(h) / w, 1);
    // With the test off no depth is written either, so what is drawn later covers the backdrop at
    // any depth.
    glDisable(GL_DEPTH_TEST);
    glBegin(GL_QUADS);
    // White for the two upper corners and light grey for the lower ones; GL blends between them
    // under smooth shading.
    glColor4ub(255, 255, 255, 255);
    glVertex2f(-0.9f, 0.7f);
    glVertex2f(0.9f, 0.7f);
    glColor4ub(227, 227, 227, 255);
    glVertex2f(0.9f, -1.0f);
    glVertex2f(-0.9f, -1.0f);
    glEnd();
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();
}
