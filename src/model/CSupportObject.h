#pragma once

#include "profiles/printSettings.h"

class mesh;

// One support rod: a square prism from its bottom z to its top z, standing at
// a position relative to its object. The rod mesh's model-space vertices hold
// the relative position and the absolute heights; the plate-space vertices add
// the object position. Rods never rotate or scale with their object.
class CSupportObject
{
public:
    CSupportObject(const float objectPos[2], const float position[2], float topZ, float bottomZ,
                   const supportSettings* settings);
    ~CSupportObject();
    CSupportObject(const CSupportObject&) = delete;
    CSupportObject& operator=(const CSupportObject&) = delete;

    mesh* getMesh() const { return m_pMesh; }
    // The rod axis relative to the object position.
    void getPosition(float out[2]) const;
    // The rod axis on the plate.
    void getPlatePosition(float out[2]) const;
    float getTopZ() const { return m_fTopZ; }
    float getBottomZ() const { return m_fBottomZ; }
    // The rod's own copy of the settings it was made with.
    supportSettings* getSettings() const { return m_pSettings; }
    // Moves the rod with its object; nothing happens unless update.
    void setObjectPosition(float x, float y, bool update);

private:
    void buildMesh();

    float m_objectPosition[2]; // added to every model-space vertex of the mesh
    float m_position[2];
    float m_fTopZ;
    float m_fBottomZ;
    supportSettings* m_pSettings;
    mesh* m_pMesh = nullptr;
};
