#pragma once

#include <QList>
#include <QVector>

// What the one-by-one grouping knows of an object: its plate position and size.
struct oneByOneFootprint
{
    float x = 0.0f;
    float y = 0.0f;
    float sizeX = 0.0f;
    float sizeY = 0.0f;
    float sizeZ = 0.0f;
};

// Whether two objects stand too close for the head (clearance[0] along X,
// clearance[1] along Y) to print one after the other; yOnly ignores X.
// Centre distances count in whole millimetres, truncated toward zero.
bool objectsTooClose(const oneByOneFootprint& a, const oneByOneFootprint& b, const float* clearance, bool yOnly);

// Splits the objects into print groups for one-by-one printing: appends to
// order the objects' list positions in print order and to groups the
// boundaries of consecutive groups within order, from 0 to the object count.
// A group of several objects cannot be separated. False (nothing appended)
// when groups or order is null.
bool groupObjectsOneByOne(const QVector<oneByOneFootprint>& objects, QList<int>* groups, QList<int>* order,
                          float gantryHeight, const float* clearance);
