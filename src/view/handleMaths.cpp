/*
 * Stateless float arithmetic for ring and face drags, with angles in degrees.
 */
#include "view/handleMaths.h"

#include <cmath>

namespace handleMaths {

float polarAngle(float a, float b)
{
    if (a == 0.0f)
        return b < 0.0f ? -90.0f : b > 0.0f ? 90.0f : 0.0f;
    const float t = std::atan(b / a) * 180.0f / 3.1415927f;
    if (a > 0.0f)
        return t;
    if (b < 0.0f)
        return t - 180.0f;
    if (b > 0.0f)
        return t + 180.0f;
    // b is zero and a negative here, where atan gives 0 for a point at 180.
    return 180.0f;
}

int ringInReach(float distanceX, float distanceY, float distanceZ, float radius, float inner, float outer)
{
    auto inReach = [&](float d) { return d >= inner * radius && d <= outer * radius; };
    if (inReach(distanceZ))
        return RingZ;
    if (inReach(distanceY))
        return RingY;
    if (inReach(distanceX))
        return RingX;
    return NoRing;
}

float rotationStep(float angle, float pressAngle)
{
    // floor rounds towards minus infinity: 2 degrees past the press gives 0, 2 degrees before it
    // gives -5.
    return std::floor((angle - pressAngle) / 5.0f) * 5.0f;
}

float wrappedAngle(int base, float step)
{
    float v = float(base) + step;
    if (v > 180.0f)
        v -= 360.0f;
    if (v < -180.0f)
        v += 360.0f;
    return v;
}

float scaleFactor(int axis, float q, float h, float centre, float size, float factor)
{
    // On axes 0 and 1 a press below the centre flips the sign, so dragging outward grows: factor
    // 1, size 10, 1 unit outward gives 1.2.
    const float grow = axis != 2 && q < centre ? q - h : h - q;
    const float result = factor * (1.0f + 2.0f * grow / size);
    return result < 0.01f ? 0.01f : result;
}

} // namespace handleMaths
