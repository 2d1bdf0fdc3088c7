#pragma once

#include <QString>

#include <functional>

class GCodeLineFilter;
class GCodeSource;

// The engine's G-code through the line rules as a stream: runs of lines that
// no rule can change go to the sink as they were read; only the lines that
// may change, or that are not plain ASCII with a "\n", are taken apart as
// text.
class GCodeStream
{
public:
    class Sink
    {
    public:
        virtual ~Sink() = default;
        // Whole ASCII lines as they were read, each with its "\n", from
        // the given offset of the source.
        virtual void writeLines(const char* bytes, qint64 length, qint64 sourceOffset) = 0;
        // A line as the rules left it, without its line end; a split travel
        // move holds a "\n".
        virtual void writeLine(const QString& line) = 0;
    };
    // Told the bytes of the source copied so far, at least at every
    // hundredth of it.
    using Progress = std::function<void(qint64 bytes)>;

    GCodeStream(GCodeLineFilter* filter, Sink* sink);

    // False on a read error.
    bool copy(GCodeSource* source, const Progress& progress);

private:
    // Copies the lines of [p, end); end is a line end or the source's end.
    void copyLines(const char* p, const char* end);
    // The first byte at or after p, before end, that makes its line one to
    // look at; end when there is none.
    const char* nextNotable(const char* p, const char* end);
    // Gives the line [begin, end) (end at its "\n" or the source's end)
    // through the rules to the sink.
    void takeApart(const char* begin, const char* end, bool ended);

    GCodeLineFilter* m_pFilter;
    Sink* m_pSink;
    // The block being copied and its offset in the source.
    const char* m_blockBegin = nullptr;
    qint64 m_iBlockOffset = 0;
    // The next ';', '#', '\r' and byte outside ASCII, searched again only
    // once passed.
    const char* m_next[4] = {};
};
