#pragma once

#include <QString>

// How long a piped model may take to appear: the driver's pool job makes the pipe.
constexpr int kPipeWaitMs = 30000;

// Writes the binary STL copy of a model with every vertex moved by (dx, dy).
// The source is a binary STL file or a pipe stream (isPipeModel), whose pipe
// is awaited for at most pipeWaitMs. Returns false when the source is neither
// or a file fails.
bool writeModelCopy(const QString& source, const QString& target, double dx, double dy,
                    int pipeWaitMs = kPipeWaitMs);
