#include "profiles/PlateAdhesion.h"

#include <algorithm>

namespace {

const float kPi = 3.14159265f;
// Settings that would take more lines than this describe no print.
const int kMostLines = 10000;

// Lines of the width around the outline, from start on, until they are
// minimalLength long together; at least the wanted ones.
int linesAround(float outline, float start, float width, int wanted, float minimalLength)
{
    float length = 0;
    int n = 0;
    for (; n < wanted; ++n) {
        const float step = outline + 2.0f * kPi * (start + (float(n) + 0.5f) * width);
        length += step;
        if (n + 1 == wanted && length < minimalLength && step > 0 && wanted < kMostLines)
            ++wanted;
    }
    return n;
}

} // namespace

float PlateAdhesion::reachAround(float w, float d) const
{
    // The engine rounds every line around the first layer's outline and adds
    // lines while the lines together are shorter than the minimal length.
    const float outline =
        2.0f * (std::max(0.0f, w + 2.0f * firstLayerOffset) + std::max(0.0f, d + 2.0f * firstLayerOffset));
    const float own = distance + float(linesAround(outline, distance, lineWidth, lines, minimalLength)) * lineWidth;
    const float prime =
        primeLineWidth > 0 ? float(linesAround(outline, own, primeLineWidth, 1, minimalLength)) * primeLineWidth : 0;
    return std::max(0.0f, firstLayerOffset + own + prime);
}
