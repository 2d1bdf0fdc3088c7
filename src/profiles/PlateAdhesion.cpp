#include "profiles/PlateAdhesion.h"

#include <algorithm>

namespace {

const float kPi = 3.14159265f;
// Settings that would take more lines than this describe no print.
const int kMostLines = 10000;

} // namespace

float PlateAdhesion::reachAround(float w, float d) const
{
    // The engine rounds every line around the first layer's outline and adds
    // lines while the lines together are shorter than the minimal length.
    const float outline =
        2.0f * (std::max(0.0f, w + 2.0f * firstLayerOffset) + std::max(0.0f, d + 2.0f * firstLayerOffset));
    float length = 0;
    int n = 0;
    for (int wanted = lines; n < wanted; ++n) {
        const float step = outline + 2.0f * kPi * (distance + (float(n) + 0.5f) * lineWidth);
        length += step;
        if (n + 1 == wanted && length < minimalLength && step > 0 && wanted < kMostLines)
            ++wanted;
    }
    return std::max(0.0f, firstLayerOffset + distance + float(n) * lineWidth);
}
