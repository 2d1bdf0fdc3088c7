#pragma once

#include "profiles/printSettings.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class mesh;

// The rod the 3D view draws under the pointer while rods are added by hand:
// a unit rod (a diamond from z = -1 to +1, capped at the bottom) stretched
// between the bottom and top of the picked point.
class CSupportRodPreview
{
public:
    explicit CSupportRodPreview(supportSettings* settings);
    ~CSupportRodPreview();
    CSupportRodPreview(const CSupportRodPreview&) = delete;
    CSupportRodPreview& operator=(const CSupportRodPreview&) = delete;

    void buildMesh();
    // Follows a change of the support settings.
    void update();
    // hit: x, y, top z, bottom z.
    void setPoint(const glm::vec4& hit);
    mesh* getMesh() const { return m_pMesh; }
    void getMatrix3(float out[9]) const;

private:
    void placeMesh();

    float m_fRadius = 1.0f;
    float m_fBottomZ = 0.0f;
    float m_fTopZ = 1.0f;
    supportSettings* m_pSettings;
    mesh* m_pMesh = nullptr;
    glm::mat4 m_placement{1.0f};
    glm::vec3 m_position{0.0f};
};
