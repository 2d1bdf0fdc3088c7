#pragma once

#include <QByteArray>
#include <QString>

// How long a piped model may take to appear: the driver's pool job makes the pipe.
constexpr int kPipeWaitMs = 30000;

// Why a model copy was not made: the source could not be read, or the copy
// not written.
struct ModelCopyOutcome
{
    QByteArray failure;  // the system's words; empty when the copy was made
    bool inCopy = false; // the copy failed, not the source
    bool made() const { return failure.isEmpty(); }
};

// Writes the binary STL copy of a model with every vertex moved by (dx, dy).
// The source is a binary STL file or a pipe stream (isPipeModel), whose pipe
// is awaited for at most pipeWaitMs. A copy not made leaves no file.
ModelCopyOutcome writeModelCopy(const QString& source, const QString& target, double dx, double dy,
                                int pipeWaitMs = kPipeWaitMs);
