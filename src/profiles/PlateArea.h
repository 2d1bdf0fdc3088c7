#pragma once

#include <QRectF>

// Whether the rectangle lo..hi, grown by reach on every side, stands on a
// width x depth plate centred on the origin; touching an edge is on it.
bool standsOnPlate(float loX, float loY, float hiX, float hiY, float reach, float width, float depth);

// The prime tower of a two-extruder print: a square that the engine places by
// its right and front edges, counted from the plate's front-left corner.
struct PrimeTower
{
    bool enabled = false; // the engine prints it in a run that uses both extruders
    double size = 0;
    double x = 0;     // the right edge, as the engine takes it
    double y = 0;     // the front edge
    double reach = 0; // how far its adhesion prints past the square
    float plateWidth = 0;
    float plateDepth = 0;

    // The square placed at (x, y), moved inward just as far as the square
    // with its reach needs to stand on the plate; a square that cannot fit
    // stays where it is.
    static PrimeTower held(bool enabled, double x, double y, double size, double reach, float plateWidth,
                           float plateDepth);
    // Whether the square with its reach fits the plate.
    bool fits() const;
    // The square on the plate centred on the origin.
    QRectF square() const;
    // Whether the rectangle lo..hi, plate-centred, comes nearer to an
    // enabled tower's square than gap; touching it is clear of it.
    bool meets(float loX, float loY, float hiX, float hiY, float gap = 0) const;
};
