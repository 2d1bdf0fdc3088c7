#include "app/processCores.h"
#include "slicing/launcher/GCodeExtent.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A file read in chunks on several threads. A chunk after the first does not
// know the position and extrusion it starts with: it reads its lines from an
// unknown state, in absolute modes and without offsets, until its own moves
// have set them all, and its bounds from there on. In file order, the lines
// before that point are read again from the state the chunks before left,
// and where that state is the one the chunk assumed (the same modes and
// offsets above all), its bounds and end state are taken; otherwise the
// chunk is read again as one pass reads it.

namespace {

constexpr qint64 kReadBlock = 1 << 20;

// Reads [from, to) in blocks; false on a read error or a file cut short.
bool readRange(int fd, qint64 from, qint64 to, WholeLines* lines)
{
    std::unique_ptr<char[]> block(new char[size_t(std::min(kReadBlock, std::max<qint64>(to - from, 1)))]);
    while (from < to) {
        const ssize_t n = pread(fd, block.get(), size_t(std::min(kReadBlock, to - from)), from);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        lines->add(block.get(), block.get() + n);
        from += n;
    }
    lines->finish();
    return true;
}

bool addRange(int fd, qint64 from, qint64 to, GCodeExtent* extent)
{
    WholeLines lines([extent](const char* begin, const char* end) { extent->addLines(begin, end); });
    return readRange(fd, from, to, &lines);
}

// The first line start at or after offset, size when there is none; -1 on
// a read error.
qint64 lineStartFrom(int fd, qint64 offset, qint64 size)
{
    if (offset <= 0)
        return 0;
    char buffer[4096];
    for (qint64 at = offset - 1; at < size;) {
        const ssize_t n = pread(fd, buffer, size_t(std::min<qint64>(sizeof buffer, size - at)), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return -1;
        if (const void* newline = std::memchr(buffer, '\n', size_t(n)))
            return at + (static_cast<const char*>(newline) - buffer) + 1;
        at += n;
    }
    return size;
}

} // namespace

struct GCodeExtent::Chunk
{
    qint64 begin = 0;
    qint64 end = 0;
    bool first = false; // starts in the file's first state
    bool ok = true;
    qint64 known = -1; // where its state became known; -1: nowhere
    GCodeExtent state; // the state it assumed there
    GCodeExtent rest;  // from there to its end
};

void GCodeExtent::readChunk(int fd, Chunk* chunk)
{
    if (chunk->first) {
        chunk->known = chunk->begin;
        chunk->ok = addRange(fd, chunk->begin, chunk->end, &chunk->rest);
        return;
    }
    GCodeExtent probe = unknownState();
    qint64 at = chunk->begin;
    WholeLines lines([&](const char* begin, const char* end) {
        const char* p = begin;
        while (chunk->known < 0 && p < end) {
            const void* newline = std::memchr(p, '\n', size_t(end - p));
            const char* next = newline ? static_cast<const char*>(newline) + 1 : end;
            probe.addLines(p, next);
            at += next - p;
            p = next;
            if (probe.stateKnown()) {
                chunk->known = at;
                chunk->state = probe;
                chunk->rest = probe.stateOnly();
            }
        }
        if (p < end)
            chunk->rest.addLines(p, end);
        at += end - p;
    });
    chunk->ok = readRange(fd, chunk->begin, chunk->end, &lines);
}

std::optional<GCodeExtent> GCodeExtent::read(const QString& path, int threads, qint64 leastChunk)
{
    return GCodeExtent().readOn(path, 0, threads, leastChunk);
}

std::optional<GCodeExtent> GCodeExtent::readOn(const QString& path, qint64 from, int threads, qint64 leastChunk) const
{
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    if (fstat(fd, &info) != 0 || info.st_size < from) {
        close(fd);
        return std::nullopt;
    }
    const qint64 size = info.st_size;
    posix_fadvise(fd, from, 0, POSIX_FADV_SEQUENTIAL);
    const qint64 most = std::max<qint64>(1, (size - from) / std::max<qint64>(leastChunk, 1));
    const int count = int(std::min<qint64>(threads > 0 ? threads : processCores(), most));
    std::vector<Chunk> chunks(static_cast<size_t>(count));
    bool ok = true;
    for (size_t i = 0; i < chunks.size(); ++i) {
        chunks[i].first = i == 0;
        chunks[i].begin = i == 0 ? from : lineStartFrom(fd, from + (size - from) * qint64(i) / count, size);
        ok = ok && chunks[i].begin >= 0;
    }
    // The first chunk goes on from this extent's state.
    chunks[0].state = stateOnly();
    chunks[0].rest = stateOnly();
    for (size_t i = 0; i < chunks.size(); ++i)
        chunks[i].end = i + 1 < chunks.size() ? std::max(chunks[i + 1].begin, chunks[i].begin) : size;
    if (ok) {
        std::vector<std::thread> workers;
        for (size_t i = 1; i < chunks.size(); ++i)
            workers.emplace_back(readChunk, fd, &chunks[i]);
        readChunk(fd, &chunks[0]);
        for (std::thread& worker : workers)
            worker.join();
    }
    GCodeExtent extent = *this;
    for (const Chunk& chunk : chunks) {
        if (!ok)
            break;
        const qint64 known = chunk.known < 0 ? chunk.end : chunk.known;
        ok = chunk.ok && addRange(fd, chunk.first ? known : chunk.begin, known, &extent);
        if (ok && chunk.known >= 0 && extent.sameState(chunk.state))
            extent.absorb(chunk.rest);
        else if (ok && chunk.known >= 0)
            ok = addRange(fd, chunk.known, chunk.end, &extent);
    }
    close(fd);
    return ok ? std::optional<GCodeExtent>(extent) : std::nullopt;
}

GCodeExtent GCodeExtent::ofFile(const QString& path)
{
    return read(path).value_or(GCodeExtent());
}
