/*
 * Builds the side walls of one square rod and keeps them in step with the object the rod belongs
 * to. The constructor copies the settings, then makes the mesh from the relative position, the two
 * heights and that copy. Later moves of the object only shift the finished mesh, so relative
 * position and heights stay as constructed.
 */
#include "model/CSupportObject.h"

#include "model/mesh.h"

#include <glm/vec3.hpp>

#include <cmath>

CSupportObject::CSupportObject(const float objectPos[2], const float position[2], float topZ, float bottomZ,
                               const supportSettings* settings)
    : m_objectPosition{objectPos[0], objectPos[1]},
      m_position{position[0], position[1]},
      m_fTopZ(topZ),
      m_fBottomZ(bottomZ),
      m_pSettings(new supportSettings(*settings))
{
    buildMesh();
}

CSupportObject::~CSupportObject()
{
    delete m_pSettings;
    delete m_pMesh;
}

void CSupportObject::getPosition(float out[2]) const
{
    out[0] = m_position[0];
    out[1] = m_position[1];
}

void CSupportObject::getPlatePosition(float out[2]) const
{
    out[0] = m_position[0] + m_objectPosition[0];
    out[1] = m_position[1] + m_objectPosition[1];
}

void CSupportObject::setObjectPosition(float x, float y, bool update)
{
    if (!update)
        return;
    m_objectPosition[0] = x;
    m_objectPosition[1] = y;
    // Takes the whole new object position, not the difference from the old one.
    m_pMesh->translate(glm::vec3(x, y, 0.0f), true);
}

void CSupportObject::buildMesh()
{
    const float x = m_position[0];
    const float y = m_position[1];
    const float top = m_fTopZ;
    const float bottom = m_fBottomZ;
    // Distance from the axis to a corner, not to a side: a diameter of 2 gives sides about 1.41
    // long.
    const float r = float(m_pSettings->RodDiameter * 0.5);

    // Corners of the cross-section, clockwise from (+x, +y); the fifth closes the loop.
    float cx[5];
    float cy[5];
    cx[0] = x + r * 0.7071067966408575f;
    cy[0] = y + r * 0.7071067657322372f;
    for (int k = 1; k < 5; ++k) {
        const float a = float(k) * 6.2831855f * 0.25f + 0.7853982f;
        cx[k] = x + r * std::sin(a);
        cy[k] = y + r * std::cos(a);
    }
    auto corner = [&](int k, float z) { return glm::vec3(cx[k], cy[k], z); };

    // A rod no longer than base plus head leaves no room for a middle band. One band is 4 sides of
    // 2 triangles, 8 in all; three bands make 24.
    const bool isShort = m_pSettings->BaseHeight + m_pSettings->HeadHeight >= std::fabs(top - bottom);
    m_pMesh = new mesh();
    m_pMesh->allocate(isShort ? 8 : 24);
    if (isShort) {
        for (int j = 1; j <= 4; ++j) {
            m_pMesh->addTriangle(corner(j - 1, bottom), corner(j, bottom), corner(j, top));
            m_pMesh->addTriangle(corner(j - 1, top), corner(j - 1, bottom), corner(j, top));
        }
    } else {
        const float z1 = bottom + float(m_pSettings->BaseHeight);
        // With bottom 0, top 10, base height 2 and head height 1, z1 is 2, z2 is 2 + 7 = 9 and z3
        // is 10. The bands share one cross-section, and the ends stay open.
        const float z2 = z1 + float(top - m_pSettings->HeadHeight - m_pSettings->BaseHeight - bottom);
        const float z3 = z2 + float(m_pSettings->HeadHeight);
        const float bands[3][2] = {{bottom, z1}, {z1, z2}, {z2, z3}};
        for (int j = 1; j <= 4; ++j) {
            for (const auto& band : bands) {
                m_pMesh->addTriangle(corner(j - 1, band[0]), corner(j, band[0]), corner(j, band[1]));
                m_pMesh->addTriangle(corner(j - 1, band[1]), corner(j - 1, band[0]), corner(j, band[1]));
            }
        }
    }
    m_pMesh->computeNormals();
    m_pMesh->translate(glm::vec3(m_objectPosition[0], m_objectPosition[1], 0.0f), true);
}
