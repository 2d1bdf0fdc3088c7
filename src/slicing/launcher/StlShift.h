#pragma once

#include <QString>

// Writes a copy of a binary STL file with every vertex moved by (dx, dy).
// Returns false when the source is no binary STL or a file fails.
bool writeShiftedStl(const QString& source, const QString& target, double dx, double dy);
