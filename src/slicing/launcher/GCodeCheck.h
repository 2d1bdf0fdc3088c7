#pragma once

#include "slicing/launcher/EngineArguments.h"
#include "slicing/launcher/GCodeExtent.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What one read of the engine's G-code file finds: the layers it writes (raft
// layers and every print group's included), its first line and its last bytes.
struct WrittenGCode
{
    int layers = -1;             // ";LAYER:" lines; -1 when the file cannot be read
    QByteArray firstLine;        // at most kFirstLineBytes
    QByteArray tail;             // the file's last bytes, starting at a line start when it can
    bool tailAfterLayer = false; // the last ";LAYER:" line lies before the tail

    static constexpr int kFirstLineBytes = 256;
};

// Reads the file once: its layer marks, and the last tailBytes.
WrittenGCode readWrittenGCode(const QString& gcodePath, int tailBytes);

// What a whole G-code of a run holds after its layers. Its layer count tells
// nothing: the engine leaves out layers it finds empty (a pointed top, a gap
// below a part) and, with adaptive layers, announces more than it writes.
struct GCodeExpectation
{
    QList<QByteArray> endLines; // the end G-code's lines that the engine writes as they are

    // The end G-code as the driver hands it over: its lines without
    // placeholders, trimmed.
    void setEndGCode(const QString& endGCode);
    // The tail a read must keep to find the end G-code and the closing lines.
    int tailBytes() const;
};

// Why the G-code is not whole, in words for the engine log; empty when it is.
QByteArray incompleteCause(const WrittenGCode& gcode, const GCodeExpectation& expected);

// How far the printing moves leave the plate, or that one goes where a
// position is not a number, in words for the engine log; empty when they
// stay on it.
QByteArray offPlateCause(const GCodeExtent& printed, const GCodePlate& plate);

// The line the engine closes every G-code with.
constexpr char kEngineClosingLine[] = ";End of Gcode";
