#pragma once

// Small fixed-function helpers of the 3D view.

// The glFrustum bounds (left, right, bottom, top, near, far) of a perspective.
void perspectiveBounds(double fovY, double aspect, double zNear, double zFar, double out[6]);
// Multiplies the current matrix by a perspective projection.
void setPerspective(double fovY, double aspect, double zNear, double zFar);

// A pass over the whole window: a vertex shader that takes the quad as it
// is, the quad from corner (-1, -1) to (1, 1), and a texture read pixel for
// pixel (the bound 2D texture: nearest filter, clamped).
extern const char kWindowPassVertexShader[];
void drawWindowQuad();
void setNearestFilter();

// The plate's backdrop behind everything, for a window of w x h with the
// view's projection and an identity modelview (restored after); leaves the
// depth test on.
void drawBackdrop(int w, int h);

// Radius of a disc of the given diameter; 0 gives the default disc.
float discRadius(float diameter);
// A lit disc in the xy plane, 64 segments, in the disc material.
void drawDisc(float x, float y, float z, float diameter);
void setDiscMaterial(float ar, float ag, float ab, float dr, float dg, float db, float sr, float sg, float sb);

// A disc remembered for drawing later; a diameter of 0 becomes 12.5.
class DiscMarker
{
public:
    void set(float x, float y, float z, float diameter);
    void draw() const;
    float getDiameter() const { return m_fDiameter; }

private:
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fZ = 0.0f;
    float m_fDiameter = 12.5f;
};
