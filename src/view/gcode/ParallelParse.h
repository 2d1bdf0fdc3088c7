#pragma once

#include "view/gcode/GCodeLineReader.h"
#include "view/gcode/GCodeParser.h"

#include <QtGlobal>

#include <atomic>

// Parses a G-code file on several threads, handing on exactly the layers of
// one parse from the start, in file order.
//
// The file is cut into blocks; each block's chunk runs from the first layer
// change at or after the block's start to the first one at or after the
// next block's start, and is parsed on a thread of its own. Its start (where
// the layer before it leaves the parse) is guessed by parsing that layer
// first from where the first layer began. Chunks are taken in order; one
// whose guessed start differs to the bit from where the chunk before it
// ended is parsed again from there.
class ParallelParse
{
public:
    enum class Result { Done, Stopped, ReadFailed };

    static constexpr qint64 defaultBlockBytes = 8 << 20;
    // The cores this process may run on.
    static int defaultThreads();

    ParallelParse(const GCodeParser::Settings& settings, GCodeLineReader::Mode mode, int threads = defaultThreads(),
                  qint64 blockBytes = defaultBlockBytes);

    // Parses the file's bytes from `from` to `to` (a line start and the
    // end), read from the descriptor with pread. Each layer goes to the sink
    // on the calling thread; the run ends at the next layer once stop is set.
    Result run(int fd, qint64 from, qint64 to, const std::atomic<bool>& stop, const GCodeParser::LayerSink& sink);

    // The layer changes parsed, as GCodeParser::layerCounter() counts them.
    int layerCounter() const { return m_iLayerCounter; }
    // Chunks parsed again because their guessed start was wrong.
    int reparsedChunks() const { return m_iReparsed; }

private:
    class Run;

    GCodeParser::Settings m_settings;
    GCodeLineReader::Mode m_mode;
    int m_iThreads;
    qint64 m_iBlockBytes;
    int m_iLayerCounter = 0;
    int m_iReparsed = 0;
};
