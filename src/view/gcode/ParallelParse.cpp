#include "view/gcode/ParallelParse.h"

#include "app/processCores.h"
#include "view/gcode/ByteBuffer.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {
using Mode = GCodeLineReader::Mode;

// Bytes read at a time.
constexpr size_t pieceBytes = size_t(1) << 20;
// Lines parsed between two looks at the stop flags.
constexpr int linesPerStopCheck = 4096;

// Reads whole lines of a file forward from a line start, a piece at a time,
// through pread, and gives each with the offset where it starts.
class FileLines
{
public:
    FileLines(int fd, qint64 to, Mode mode, ByteBuffer* buffer) : m_fd(fd), m_to(to), m_mode(mode), m_buffer(*buffer)
    {
        if (m_buffer.size() < pieceBytes)
            m_buffer.resize(pieceBytes);
    }

    // Goes to pos; first: the file's first line starts there.
    void seek(qint64 pos, bool first = false)
    {
        m_base = pos;
        m_begin = m_end = 0;
        m_bFirst = first;
        m_bHasNul = false;
    }

    // The next line, valid until the following call, and where it starts;
    // false at the end, or when the file could not be read (failed()).
    bool next(std::string_view* line, qint64* start)
    {
        while (true) {
            const char* begin = m_buffer.data() + m_begin;
            if (const char* lineEnd = static_cast<const char*>(std::memchr(begin, '\n', m_end - m_begin))) {
                *start = m_base + qint64(m_begin);
                m_begin = size_t(lineEnd - m_buffer.data()) + 1;
                *line = GCodeLineReader::lineText(begin, lineEnd, m_mode, std::exchange(m_bFirst, false), m_bHasNul);
                return true;
            }
            if (!refill())
                break;
        }
        // The piece after the last line break; an empty one changes nothing.
        if (m_bFailed || m_begin == m_end)
            return false;
        *start = m_base + qint64(m_begin);
        *line = GCodeLineReader::lineText(m_buffer.data() + m_begin, m_buffer.data() + m_end, m_mode,
                                          std::exchange(m_bFirst, false), m_bHasNul);
        m_begin = m_end;
        return true;
    }

    bool failed() const { return m_bFailed; }

private:
    bool refill()
    {
        if (m_bFailed || m_base + qint64(m_end) >= m_to)
            return false;
        // Keep the unfinished line, and make room when it fills the buffer.
        const size_t kept = m_end - m_begin;
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, kept);
        m_base += qint64(m_begin);
        m_begin = 0;
        m_end = kept;
        if (m_end == m_buffer.size())
            m_buffer.resize(m_buffer.size() * 2);
        const size_t wanted = size_t(std::min<qint64>(qint64(m_buffer.size() - m_end), m_to - m_base - qint64(m_end)));
        const ssize_t got = pread(m_fd, m_buffer.data() + m_end, wanted, m_base + qint64(m_end));
        if (got <= 0) {
            m_bFailed = true;
            return false;
        }
        m_end += size_t(got);
        m_bHasNul = m_mode == Mode::SplitLines && std::memchr(m_buffer.data(), '\0', m_end) != nullptr;
        return true;
    }

    const int m_fd;
    const qint64 m_to;
    const Mode m_mode;
    ByteBuffer& m_buffer;
    qint64 m_base = 0;
    size_t m_begin = 0;
    size_t m_end = 0;
    bool m_bFirst = false;
    bool m_bHasNul = false;
    bool m_bFailed = false;
};

// The parsed layers of one block.
struct Chunk
{
    // No layer change starts in the block.
    bool empty = false;
    bool failed = false;
    bool stopped = false;
    // Where the chunk's first layer change is.
    qint64 start = 0;
    // Whether the start was guessed; then where the parse of the layer
    // before left it.
    bool guessed = false;
    GCodeParser::LayerStart guess;
    // The layers, numbered from firstNumber on.
    int firstNumber = 0;
    std::vector<GCodeLayer> layers;
    // Where the layer change after the chunk leaves the parse; unset when
    // the chunk runs to the end of the file.
    bool reachedEnd = false;
    GCodeParser::LayerStart end;
};

// Layers handed on at once by a parse on the calling thread from a known
// start, numbered from number on.
struct Handing
{
    const GCodeParser::LayerSink& sink;
    int number;
    int handed = 0;
};
} // namespace

class ParallelParse::Run
{
public:
    Run(const ParallelParse& owner, int fd, qint64 to, const std::atomic<bool>& stop)
        : m_owner(owner), m_fd(fd), m_to(to), m_stop(stop)
    {}

    ~Run()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bCancel = true;
            m_changed.notify_all();
        }
        for (std::thread& worker : m_workers)
            worker.join();
    }

    // Parses up to and with the first layer change, where the chunks begin.
    Result parseHead(qint64 from, const GCodeParser::LayerSink& sink, int* layerCounter)
    {
        GCodeParser parser(m_owner.m_settings);
        parser.setLayerSink(sink);
        FileLines lines(m_fd, m_to, m_owner.m_mode, &m_buffer);
        lines.seek(from, true);
        std::string_view line;
        qint64 start = 0;
        for (int n = 0; lines.next(&line, &start); ++n) {
            if (n % linesPerStopCheck == 0 && m_stop.load(std::memory_order_relaxed))
                return Result::Stopped;
            if (parser.parseLine(line)) {
                m_firstChange = start;
                m_head = parser.layerStart();
                *layerCounter = 1;
                return Result::Done;
            }
        }
        if (lines.failed())
            return Result::ReadFailed;
        // No layer change: the moves make no layer.
        parser.finish();
        m_firstChange = m_to;
        return Result::Done;
    }

    Result parseChunks(const GCodeParser::LayerSink& sink, int* layerCounter, int* reparsed)
    {
        if (m_firstChange >= m_to)
            return Result::Done;
        const qint64 blockBytes = m_owner.m_iBlockBytes;
        m_iBlocks = int((m_to - m_firstChange + blockBytes - 1) / blockBytes);
        m_chunks.resize(size_t(m_iBlocks));
        m_ready.assign(size_t(m_iBlocks), false);
        const int workers = std::min(m_owner.m_iThreads - 1, m_iBlocks - 1);
        m_iAhead = 2 * workers + 2;
        for (int i = 0; i < workers; ++i)
            m_workers.emplace_back([this] { work(); });

        GCodeParser::LayerStart actual = m_head;
        int number = 1;
        for (int k = 0; k < m_iBlocks; ++k) {
            Handing handing{sink, number};
            Chunk chunk = take(k, actual, &handing);
            if (chunk.failed)
                return Result::ReadFailed;
            if (chunk.stopped || m_stop)
                return Result::Stopped;
            if (chunk.empty)
                continue;
            if (chunk.guessed && !chunk.guess.sameAs(actual)) {
                ++*reparsed;
                chunk = parseFrom(k, chunk.start, actual, &m_buffer, &handing);
                if (chunk.failed)
                    return Result::ReadFailed;
                if (chunk.stopped)
                    return Result::Stopped;
            }
            for (GCodeLayer& layer : chunk.layers) {
                layer.number += number - chunk.firstNumber;
                if (m_stop)
                    return Result::Stopped;
                sink(std::move(layer));
            }
            number += handing.handed + int(chunk.layers.size());
            *layerCounter = number - 1;
            if (chunk.reachedEnd)
                break;
            actual = chunk.end;
        }
        return m_stop ? Result::Stopped : Result::Done;
    }

private:
    bool stopping() const
    {
        return m_stop.load(std::memory_order_relaxed) || m_bCancel.load(std::memory_order_relaxed);
    }

    void work()
    {
        ByteBuffer buffer;
        while (true) {
            int k = 0;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock,
                               [&] { return m_bCancel || m_iNext >= m_iBlocks || m_iNext < m_iTaken + m_iAhead; });
                if (m_bCancel || m_iNext >= m_iBlocks)
                    return;
                k = m_iNext++;
            }
            Chunk chunk = parseBlock(k, nullptr, &buffer, nullptr);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_chunks[size_t(k)] = std::move(chunk);
            m_ready[size_t(k)] = true;
            m_changed.notify_all();
        }
    }

    // The chunk of block k, from a worker or, when none has taken it yet,
    // parsed here from where the chunks before left the parse.
    Chunk take(int k, const GCodeParser::LayerStart& actual, Handing* handing)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_ready[size_t(k)]) {
            if (m_iNext == k) {
                ++m_iNext;
                lock.unlock();
                Chunk chunk = parseBlock(k, &actual, &m_buffer, handing);
                lock.lock();
                m_chunks[size_t(k)] = std::move(chunk);
                break;
            }
            // The stop flag comes without a notification.
            m_changed.wait_for(lock, std::chrono::milliseconds(10));
            if (m_stop) {
                Chunk stopped;
                stopped.stopped = true;
                return stopped;
            }
        }
        m_iTaken = k + 1;
        m_changed.notify_all();
        return std::move(m_chunks[size_t(k)]);
    }

    qint64 blockStart(int k) const { return m_firstChange + qint64(k) * m_owner.m_iBlockBytes; }

    // Block k's chunk, from a known start, or else from a guessed one.
    Chunk parseBlock(int k, const GCodeParser::LayerStart* known, ByteBuffer* buffer, Handing* handing)
    {
        if (k == 0)
            return parseFrom(0, m_firstChange, m_head, buffer, handing);
        Chunk chunk;
        const qint64 blockEnd = blockStart(k + 1);
        FileLines lines(m_fd, m_to, m_owner.m_mode, buffer);
        // The part of a line before the block's start is no line of it.
        lines.seek(blockStart(k) - 1);
        std::string_view line;
        qint64 start = 0;
        lines.next(&line, &start);
        chunk.empty = true;
        while (lines.next(&line, &start) && start < blockEnd) {
            if (GCodeParser::isLayerChange(line)) {
                chunk.empty = false;
                break;
            }
        }
        chunk.failed = lines.failed();
        if (chunk.empty || chunk.failed)
            return chunk;
        chunk.start = start;
        if (known)
            return parseFrom(k, start, *known, buffer, handing);
        const qint64 before = previousLayerChange(start, buffer);
        if (before < 0) {
            chunk.failed = true;
            return chunk;
        }

        // The layer before, from where the first layer began.
        GCodeParser parser(m_owner.m_settings);
        bool keep = false;
        parser.setLayerSink([&](GCodeLayer&& layer) {
            if (keep)
                chunk.layers.push_back(std::move(layer));
        });
        parser.resumeAt(m_head, 1);
        lines.seek(before);
        lines.next(&line, &start);
        qint64 at = 0;
        while (lines.next(&line, &at)) {
            parser.parseLine(line);
            if (at == chunk.start)
                break;
        }
        if (lines.failed() || at != chunk.start) {
            chunk.failed = true;
            return chunk;
        }
        chunk.guessed = true;
        chunk.guess = parser.layerStart();
        keep = true;
        parseRest(&parser, &lines, blockEnd, &chunk);
        return chunk;
    }

    // The chunk of block k from its first layer change at start, the parse
    // resumed there from a known start; its layers are kept, or handed on
    // at once.
    Chunk parseFrom(int k, qint64 start, const GCodeParser::LayerStart& from, ByteBuffer* buffer, Handing* handing)
    {
        Chunk chunk;
        chunk.start = start;
        GCodeParser parser(m_owner.m_settings);
        parser.setLayerSink([&](GCodeLayer&& layer) {
            if (!handing) {
                chunk.layers.push_back(std::move(layer));
            } else if (!m_stop) {
                layer.number += handing->number - 1;
                handing->sink(std::move(layer));
                ++handing->handed;
            }
        });
        parser.resumeAt(from, 1);
        FileLines lines(m_fd, m_to, m_owner.m_mode, buffer);
        lines.seek(start);
        std::string_view line;
        qint64 at = 0;
        lines.next(&line, &at);
        parseRest(&parser, &lines, blockStart(k + 1), &chunk);
        return chunk;
    }

    // Parses on to the first layer change at or after blockEnd, or to the end.
    void parseRest(GCodeParser* parser, FileLines* lines, qint64 blockEnd, Chunk* chunk)
    {
        chunk->firstNumber = parser->layerCounter();
        std::string_view line;
        qint64 start = 0;
        for (int n = 1; lines->next(&line, &start); ++n) {
            if (n % linesPerStopCheck == 0 && stopping()) {
                chunk->stopped = true;
                return;
            }
            if (parser->parseLine(line) && start >= blockEnd) {
                chunk->end = parser->layerStart();
                return;
            }
        }
        chunk->failed = lines->failed();
        parser->finish();
        chunk->reachedEnd = true;
    }

    // Where the last layer change line before the one at `before` starts;
    // the first layer change is one. -1 when the file could not be read.
    qint64 previousLayerChange(qint64 before, ByteBuffer* buffer) const
    {
        for (qint64 reach = qint64(pieceBytes);; reach *= 2) {
            const qint64 from = std::max(m_firstChange, before - reach);
            const size_t size = size_t(before - from);
            if (buffer->size() < size)
                buffer->resize(size);
            for (size_t done = 0; done < size;) {
                const ssize_t got = pread(m_fd, buffer->data() + done, size - done, from + qint64(done));
                if (got <= 0)
                    return -1;
                done += size_t(got);
            }
            // Lines back from the line break that ends the one before.
            const char* const data = buffer->data();
            size_t lineEnd = size - 1;
            while (true) {
                const void* found = memrchr(data, '\n', lineEnd);
                if (!found && from > m_firstChange)
                    break; // the line starts before the bytes read
                const size_t lineStart = found ? size_t(static_cast<const char*>(found) - data) + 1 : 0;
                if (!found
                    || GCodeParser::isLayerChange(
                        GCodeLineReader::lineText(data + lineStart, data + lineEnd, m_owner.m_mode, false)))
                    return from + qint64(lineStart);
                lineEnd = lineStart - 1;
            }
        }
    }

    const ParallelParse& m_owner;
    const int m_fd;
    const qint64 m_to;
    const std::atomic<bool>& m_stop;
    ByteBuffer m_buffer;
    qint64 m_firstChange = 0;
    GCodeParser::LayerStart m_head;

    int m_iBlocks = 0;
    int m_iAhead = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by the mutex.
    std::vector<Chunk> m_chunks;
    std::vector<bool> m_ready;
    int m_iNext = 0;
    int m_iTaken = 0;
    std::atomic<bool> m_bCancel{false};
    std::vector<std::thread> m_workers;
};

int ParallelParse::defaultThreads()
{
    return processCores();
}

ParallelParse::ParallelParse(const GCodeParser::Settings& settings, GCodeLineReader::Mode mode, int threads,
                             qint64 blockBytes)
    : m_settings(settings),
      m_mode(mode),
      m_iThreads(std::max(1, threads)),
      m_iBlockBytes(std::max<qint64>(1, blockBytes))
{}

ParallelParse::Result ParallelParse::run(int fd, qint64 from, qint64 to, const std::atomic<bool>& stop,
                                         const GCodeParser::LayerSink& sink)
{
    m_iLayerCounter = 0;
    m_iReparsed = 0;
    Run run(*this, fd, to, stop);
    const Result head = run.parseHead(from, sink, &m_iLayerCounter);
    if (head != Result::Done)
        return head;
    return run.parseChunks(sink, &m_iLayerCounter, &m_iReparsed);
}
