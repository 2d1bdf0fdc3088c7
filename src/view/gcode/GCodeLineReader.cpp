/*
 * Cuts the bytes of a device into lines while holding little more than one block of them. next
 * looks for a line break between m_begin and m_end and hands out a view into the buffer. When it
 * finds none, refill moves the unfinished line to the front and reads more behind it, so earlier
 * views no longer hold. lineText then trims the line by the mode's rules and keeps no state of its
 * own.
 */
#include "view/gcode/GCodeLineReader.h"

#include <QIODevice>

#include <cstring>
#include <utility>

namespace {
bool startsWithByteOrderMark(const char* begin, const char* end)
{
    return end - begin >= 3 && begin[0] == '\xEF' && begin[1] == '\xBB' && begin[2] == '\xBF';
}
} // namespace

GCodeLineReader::GCodeLineReader(QIODevice* device, Mode mode, int blockSize)
    : m_pDevice(device), m_mode(mode), m_buffer(bufferSize(device, blockSize))
{}

size_t GCodeLineReader::bufferSize(QIODevice* device, int blockSize)
{
    // A small file takes no whole block: one byte more than it holds reads it at once.
    qint64 size = blockSize;
    // The spare byte leaves room for the read that finds the end: a 300-byte file gets 301, so
    // that read does not double the buffer.
    if (device && !device->isSequential())
        size = qMin<qint64>(size, device->size() - device->pos() + 1);
    // Never empty: refill doubles a full buffer, and twice nothing would still leave no room to
    // read into.
    return size_t(qMax<qint64>(size, 16));
}

bool GCodeLineReader::next(std::string_view* line)
{
    while (!m_bDone) {
        const char* begin = m_buffer.data() + m_begin;
        const char* end = m_buffer.data() + m_end;
        if (const char* lineEnd = static_cast<const char*>(std::memchr(begin, '\n', size_t(end - begin)))) {
            m_begin = size_t(lineEnd - m_buffer.data()) + 1;
            *line = lineText(begin, lineEnd, m_mode, std::exchange(m_bAtStart, false), m_bHasNul);
            return true;
        }
        if (refill())
            continue;
        // The rest after the last line break (refilling may have moved it).
        m_bDone = true;
        begin = m_buffer.data() + m_begin;
        end = m_buffer.data() + m_end;
        if (m_mode == Mode::TextLines && begin == end)
            return false;
        *line = lineText(begin, end, m_mode, std::exchange(m_bAtStart, false), m_bHasNul);
        return true;
    }
    return false;
}

bool GCodeLineReader::refill()
{
    if (m_bDeviceDone || !m_pDevice)
        return false;
    // Keep the unfinished line, and make room when it fills the buffer.
    const size_t kept = m_end - m_begin;
    if (m_begin > 0)
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, kept);
    m_begin = 0;
    m_end = kept;
    if (m_end == m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2);
    const qint64 got = m_pDevice->read(m_buffer.data() + m_end, qint64(m_buffer.size() - m_end));
    // A read error counts as the end too: what came before it is still handed out as lines.
    if (got <= 0) {
        m_bDeviceDone = true;
        return false;
    }
    m_end += size_t(got);
    // Looks through the kept line as well, which may hold a NUL from an earlier block.
    m_bHasNul = std::memchr(m_buffer.data(), '\0', m_end) != nullptr;
    return true;
}

std::string_view GCodeLineReader::lineText(const char* begin, const char* end, Mode mode, bool first, bool mayHaveNul)
{
    if (mode == Mode::SplitLines) {
        if (mayHaveNul)
            if (const char* nul = static_cast<const char*>(std::memchr(begin, '\0', size_t(end - begin))))
                end = nul;
        if (startsWithByteOrderMark(begin, end))
            begin += 3;
    } else {
        if (end > begin && end[-1] == '\r')
            --end;
        if (first && startsWithByteOrderMark(begin, end))
            begin += 3;
    }
    return std::string_view(begin, size_t(end - begin));
}
