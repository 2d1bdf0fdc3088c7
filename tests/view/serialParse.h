/*
 * Runs a GCodeLineReader and a GCodeParser over bytes in memory and returns the layers, as a plain
 * result to compare other ways of parsing with.
 */
#pragma once

#include "view/gcode/GCodeLineReader.h"
#include "view/gcode/GCodeParser.h"

#include <QBuffer>
#include <QByteArray>

#include <string_view>

// One parse of gcode from the start, line by line.
inline QVector<GCodeLayer> serialParse(const QByteArray& gcode, const GCodeParser::Settings& settings,
                                       GCodeLineReader::Mode mode, int* layerCounter = nullptr)
{
    QByteArray bytes = gcode;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    GCodeLineReader reader(&buffer, mode);
    GCodeParser parser(settings);
    std::string_view line;
    while (reader.next(&line))
        parser.parseLine(line);
    // Ends the parse before its results are read; the layers are taken last, after the counter.
    parser.finish();
    if (layerCounter)
        *layerCounter = parser.layerCounter();
    return parser.takeLayers();
}
