#pragma once

#include <glm/vec3.hpp>

// The arithmetic of the rotation and scale handles, apart from their drawing.
namespace handleMaths {

// Angle of the point (a, b) in degrees, in (-180, 180].
float polarAngle(float a, float b);

// Ring codes: 0 none, 1 Y, 2 X, 3 Z.
enum Ring { NoRing = 0, RingY = 1, RingX = 2, RingZ = 3 };

// The first ring in reach in the order Z, Y, X, from each ring's distance of
// the hit from the centre; a ring without a hit (negative distance) is never in reach.
int ringInReach(float distanceX, float distanceY, float distanceZ, float radius, float inner, float outer);

// The whole multiple of 5 degrees the cursor is past the press angle.
float rotationStep(float angle, float pressAngle);

// The new absolute angle base + step, wrapped once into [-180, 180].
float wrappedAngle(int base, float step);

// The uniform factor of a face drag along one axis: q the press hit, h the
// current hit, centre the object centre, size the size at the press, factor
// the factor at the press; z always grows upward. At least 0.01.
float scaleFactor(int axis, float q, float h, float centre, float size, float factor);

} // namespace handleMaths
