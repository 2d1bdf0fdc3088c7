#pragma once

#include <cstdint>
#include <cstring>

// Approximate 1 / sqrt(s): the bit-pattern estimate and one Newton step.
// Gives a huge finite value for s = 0, so a zero vector stays zero.
inline float fastInvSqrt(float s)
{
    std::uint32_t bits;
    std::memcpy(&bits, &s, sizeof bits);
    bits = 0x5f375a86u - (bits >> 1);
    float y;
    std::memcpy(&y, &bits, sizeof y);
    return y * (1.5f - 0.5f * s * y * y);
}
