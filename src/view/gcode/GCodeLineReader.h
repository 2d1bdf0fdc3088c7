#pragma once

#include "view/gcode/ByteBuffer.h"

#include <QtGlobal>

#include <string_view>

class QIODevice;

// Hands out the lines of a G-code file one at a time, reading the device in
// blocks so that the whole file is never held at once.
class GCodeLineReader
{
public:
    enum class Mode {
        // The lines of the whole text split at "\n": "\r" stays, each line
        // ends at its first NUL byte and loses a leading byte order mark, and
        // the empty piece after a final line break counts as a line.
        SplitLines,
        // The lines QTextStream::readLine gives: "\n" or "\r\n" ends a line,
        // a byte order mark goes only at the start of the file, and a final
        // line break adds no line.
        TextLines
    };

    GCodeLineReader(QIODevice* device, Mode mode, int blockSize = 1 << 20);

    // The next line, valid until the following call; false at the end.
    bool next(std::string_view* line);

    // The line the reader gives for the bytes from a line's start up to its
    // "\n" or the end of the text; first: the first line read. Without
    // mayHaveNul the bytes are known to hold no NUL.
    static std::string_view lineText(const char* begin, const char* end, Mode mode, bool first, bool mayHaveNul = true);

private:
    static size_t bufferSize(QIODevice* device, int blockSize);
    bool refill();

    QIODevice* m_pDevice;
    Mode m_mode;
    ByteBuffer m_buffer;
    size_t m_begin = 0;
    size_t m_end = 0;
    bool m_bHasNul = false;
    bool m_bAtStart = true;
    bool m_bDeviceDone = false;
    bool m_bDone = false;
};
