#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What one read of the engine's G-code file finds: the layers it writes, the
// layers it announces, its first line and its last bytes.
struct WrittenGCode {
    int layers = -1;        // ";LAYER:" lines; -1 when the file cannot be read
    qint64 announced = 0;   // the sum of its ";LAYER_COUNT:" lines
    int layerCounts = 0;    // how many ";LAYER_COUNT:" lines (one per print group)
    QByteArray firstLine;   // at most kFirstLineBytes
    QByteArray tail;        // the file's last bytes, starting at a line start when it can
    bool tailAfterLayer = false; // the last ";LAYER:" line lies before the tail

    static constexpr int kFirstLineBytes = 256;
};

// Reads the file once: the layer marks of every block, and the last tailBytes.
WrittenGCode readWrittenGCode(const QString& gcodePath, int tailBytes);

// What a whole G-code of a run holds beside its layers.
struct GCodeExpectation {
    int raftLayers = 0;         // per print group, left out of its announced count
    bool adaptiveLayers = false; // each group may announce one layer more than it writes
    QList<QByteArray> endLines; // the end G-code's lines that the engine writes as they are

    // The end G-code as the driver hands it over: its lines without
    // placeholders, trimmed.
    void setEndGCode(const QString& endGCode);
    // The tail a read must keep to find the end G-code and the closing lines.
    int tailBytes() const;
};

// Why the G-code is not whole, in words for the engine log; empty when it is.
QByteArray incompleteCause(const WrittenGCode& gcode, const GCodeExpectation& expected);

// The line the engine closes every G-code with.
constexpr char kEngineClosingLine[] = ";End of Gcode";
