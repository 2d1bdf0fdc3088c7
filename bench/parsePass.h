#pragma once

// The parse of the preview's G-code: every line of the file through the
// parser, each completed layer handed to a sink that drops it; on one thread
// line by line, or as the preview runs it, in chunks on several threads.

#include "view/CGCode.h"
#include "view/gcode/GCodeLineReader.h"
#include "view/gcode/GCodeParser.h"
#include "view/gcode/ParallelParse.h"

#include <QFile>

inline GCodeParser::Settings benchParserSettings()
{
    GCodeParser::Settings s;
    s.layerHeight = 0.2f;
    s.halfWidth = 112.5f;
    s.halfDepth = 101.5f;
    return s;
}

// The number of layers parsed.
inline int parseDroppingLayers(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    GCodeParser parser(benchParserSettings());
    parser.setLayerSink([](GCodeLayer&&) {});
    GCodeLineReader reader(&file, CGCode::readsWholeFile(file.size()) ? GCodeLineReader::Mode::SplitLines
                                                                      : GCodeLineReader::Mode::TextLines);
    std::string_view line;
    while (reader.next(&line))
        parser.parseLine(line);
    parser.finish();
    return parser.layerCounter();
}

// The same in chunks on the given threads.
inline int parseDroppingLayersInChunks(const QString& path, int threads = ParallelParse::defaultThreads())
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    ParallelParse parse(benchParserSettings(),
                        CGCode::readsWholeFile(file.size()) ? GCodeLineReader::Mode::SplitLines
                                                            : GCodeLineReader::Mode::TextLines,
                        threads);
    const std::atomic<bool> stop{false};
    parse.run(file.handle(), 0, file.size(), stop, [](GCodeLayer&&) {});
    return parse.layerCounter();
}
