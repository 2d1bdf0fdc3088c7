/*
 * Decides what stands on the plate and where the prime tower goes. PrimeTower::held fills in a
 * tower and, if fits() allows, clamps its position; square() then converts the corner-based
 * position to plate-centred coordinates, which meets() needs for its comparison.
 */
#include "profiles/PlateArea.h"

#include <algorithm>
#include <cmath>

bool standsOnPlate(float loX, float loY, float hiX, float hiY, float reach, float width, float depth)
{
    const float halfX = width / 2.0f - reach, halfY = depth / 2.0f - reach;
    return -halfX <= loX && hiX <= halfX && -halfY <= loY && hiY <= halfY;
}

PrimeTower PrimeTower::held(bool enabled, double x, double y, double size, double reach, float plateWidth,
                            float plateDepth)
{
    PrimeTower tower;
    tower.enabled = enabled;
    tower.size = size;
    // To the hundredth of a millimetre, away from the plate's edges.
    tower.reach = std::ceil(reach * 100.0) / 100.0;
    tower.plateWidth = plateWidth;
    tower.plateDepth = plateDepth;
    tower.x = x;
    tower.y = y;
    if (tower.fits()) {
        // The fits() check keeps each lower bound at or below its upper one, which std::clamp
        // requires. With size 20, reach 3 and a 200 mm wide plate, x, the right edge, stays within
        // 23 to 197.
        tower.x = std::clamp(x, size + tower.reach, double(plateWidth) - tower.reach);
        tower.y = std::clamp(y, tower.reach, double(plateDepth) - size - tower.reach);
    }
    return tower;
}

bool PrimeTower::fits() const
{
    return size + 2.0 * reach <= double(plateWidth) && size + 2.0 * reach <= double(plateDepth);
}

QRectF PrimeTower::square() const
{
    return QRectF(x - size - plateWidth / 2.0, y - plateDepth / 2.0, size, size);
}

bool PrimeTower::meets(float loX, float loY, float hiX, float hiY, float gap) const
{
    if (!enabled)
        return false;
    const QRectF s = square();
    return double(loX) < s.right() + gap && s.left() - gap < double(hiX) && double(loY) < s.bottom() + gap
           && s.top() - gap < double(hiY);
}
