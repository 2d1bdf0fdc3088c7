#pragma once

#include <QByteArray>

class scene;

// What a slice of the plate depends on, as bytes to compare: per object its
// ID, position, turn, scale, size, parts with their extruders and rod count.
// Equal bytes mean the same plate to slice.
QByteArray plateFingerprint(const scene* plate);
