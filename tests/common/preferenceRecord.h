#pragma once

#include "app/preferenceSettings.h"

#include <QString>

#include <array>

// The machine part of a preference record and its material prices.
struct machineValues
{
    int eStep;
    int width;
    int depth;
    int height;
    int extruders;
    bool heatedBed;
    std::array<float, 4> head; // x min, y min, x max, y max
    float gantryHeight;
    // "name-value" entries joined by "; ".
    QString density;
    QString costKg;
    QString costM;
};

inline void setMachine(preferenceSettings& r, const machineValues& m)
{
    r.E_Step = m.eStep;
    r.MachineWidth = m.width;
    r.MachineDepth = m.depth;
    r.MachineHeight = m.height;
    r.ExtruderCount = m.extruders;
    r.HeatedBed = m.heatedBed;
    r.HeadSizeXmin = m.head[0];
    r.HeadSizeYmin = m.head[1];
    r.HeadSizeXmax = m.head[2];
    r.HeadSizeYmax = m.head[3];
    r.GantryHeight = m.gantryHeight;
    r.Density = m.density;
    r.CostKg = m.costKg;
    r.CostM = m.costM;
}

// The mouse bindings in the record's order: pan, rotate, zoom, then object
// drag, rotate, scale, multiple selection and merge.
inline void setMouseBindings(preferenceSettings& r, const std::array<int, 8>& codes)
{
    r.MousePan = codes[0];
    r.MouseRotate = codes[1];
    r.MouseZoom = codes[2];
    r.MouseObjDrag = codes[3];
    r.MouseObjRot = codes[4];
    r.MouseObjScale = codes[5];
    r.MouseObjMultipleSelection = codes[6];
    r.MouseObjMerge = codes[7];
}

// The offsets of extruders 2, 3 and 4.
inline void setExtruderOffsets(preferenceSettings& r, const std::array<float, 3>& x, const std::array<float, 3>& y)
{
    for (size_t i = 0; i < x.size(); ++i) {
        r.ExtruderOffset_X[i] = x[i];
        r.ExtruderOffset_Y[i] = y[i];
    }
}
