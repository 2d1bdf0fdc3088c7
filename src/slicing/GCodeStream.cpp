/*
 * Copies a source block by block, sending untouched lines on as long byte runs and the others
 * singly through the filter. copy() cuts each block at line ends where progress is due,
 * copyLines() looks for bytes that could matter to a rule, and takeApart() turns one line into
 * text. The order of the output rests on flushing the open run before any single line is written.
 * Filter state stays right because a line skips process() only when mayChange() says no.
 */
#include "slicing/GCodeStream.h"

#include "slicing/GCodeFiles.h"
#include "slicing/GCodeLineFilter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The values index m_next, whose size has to equal kNotableKinds.
enum Notable { kSemicolon, kHash, kCarriageReturn, kNonAscii, kNotableKinds };

// Not found is end rather than null, so that nextNotable() can take the smallest of the results.
const char* findByte(const char* p, const char* end, char c)
{
    const void* at = std::memchr(p, c, size_t(end - p));
    return at ? static_cast<const char*>(at) : end;
}

const char* findNonAscii(const char* p, const char* end)
{
#ifdef __SSE2__
    // The mask collects the top bit of 16 bytes at once. The loop only finds the block; the byte
    // loop below finds the exact place and covers the tail.
    for (; end - p >= 16; p += 16) {
        if (_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))))
            break;
    }
#else
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    for (std::uint64_t word; end - p >= 8; p += 8) {
        std::memcpy(&word, p, 8);
        if (word & kHighBits)
            break;
    }
#endif
    while (p < end && uchar(*p) < 0x80)
        ++p;
    return p;
}

} // namespace

GCodeStream::GCodeStream(GCodeLineFilter* filter, Sink* sink) : m_pFilter(filter), m_pSink(sink)
{}

bool GCodeStream::copy(GCodeSource* source, const Progress& progress)
{
    // At least 1, because step is a divisor below and a source under 100 bytes would give 0.
    const qint64 step = std::max<qint64>(source->size() / 100, 1);
    qint64 nextReport = step;
    const char* begin = nullptr;
    const char* end = nullptr;
    while (source->readLines(&begin, &end)) {
        const qint64 blockStart = source->bytesRead() - (end - begin);
        m_blockBegin = begin;
        m_iBlockOffset = blockStart;
        for (const char* p = begin; p < end;) {
            // Cut where a report is due, at the end of a line.
            const char* cut = end;
            // nextReport lies beyond everything copied so far, so the search starts at or after p
            // and each cut moves forward.
            if (nextReport - blockStart < end - begin) {
                cut = findByte(begin + (nextReport - blockStart), end, '\n');
                cut = cut < end ? cut + 1 : end;
            }
            copyLines(p, cut);
            p = cut;
            const qint64 done = blockStart + (p - begin);
            if (done >= nextReport) {
                progress(done);
                // Goes to the next multiple of step, however far the line ran over: with step 10
                // and done 345 it is 350.
                nextReport = (done / step + 1) * step;
            }
        }
    }
    // Reports the rest after the last multiple reached. A source of 1000 bytes that ended on a
    // report at 1000 has nextReport 1010 and is not reported again.
    if (source->bytesRead() > nextReport - step)
        progress(source->bytesRead());
    return !source->failed();
}

void GCodeStream::copyLines(const char* p, const char* end)
{
    // A last line without its "\n" is always taken apart.
    const char* whole = end;
    if (p < end && end[-1] != '\n') {
        const void* last = memrchr(p, '\n', size_t(end - p));
        whole = last ? static_cast<const char*>(last) + 1 : p;
    }
    // The stored positions point into the range of the previous call, perhaps into another block.
    std::fill(std::begin(m_next), std::end(m_next), nullptr);
    const char* run = p; // lines from here on go out as they are
    while (p < end) {
        const char* lineBegin = whole;
        if (p < whole) {
            const char* notable = m_pFilter->takesEveryLine() ? p : nextNotable(p, whole);
            if (notable < whole) {
                const void* before = memrchr(p, '\n', size_t(notable - p));
                lineBegin = before ? static_cast<const char*>(before) + 1 : p;
            }
        }
        if (lineBegin == end)
            break;
        const char* lineEnd = findByte(lineBegin, end, '\n');
        const bool ended = lineEnd < end;
        const int length = int(lineEnd - lineBegin);
        // A notable byte is only a hint: an ordinary comment that no rule touches stays in the
        // run. The length test keeps lineEnd[-1] from reading before an empty line.
        const bool plain = ended && (length == 0 || lineEnd[-1] != '\r') && findNonAscii(lineBegin, lineEnd) == lineEnd
                           && !m_pFilter->mayChange(lineBegin, length);
        if (!plain) {
            // The lines before this one must reach the sink first, or the output would change
            // order.
            if (lineBegin > run)
                m_pSink->writeLines(run, lineBegin - run, m_iBlockOffset + (run - m_blockBegin));
            takeApart(lineBegin, lineEnd, ended);
            run = ended ? lineEnd + 1 : end;
        }
        p = ended ? lineEnd + 1 : end;
    }
    if (end > run)
        m_pSink->writeLines(run, end - run, m_iBlockOffset + (run - m_blockBegin));
}

const char* GCodeStream::nextNotable(const char* p, const char* end)
{
    const char* first = end;
    for (int kind = 0; kind < kNotableKinds; ++kind) {
        if (kind == kHash && !m_pFilter->markersOpen())
            continue;
        const char*& next = m_next[kind];
        // A position at or after p is still the nearest of its kind, and end means none is left.
        // This keeps a rare byte from being searched for again at every line.
        if (!next || next < p) {
            switch (kind) {
            case kSemicolon: next = findByte(p, end, ';'); break;
            case kHash: next = findByte(p, end, '#'); break;
            case kCarriageReturn: next = findByte(p, end, '\r'); break;
            default: next = findNonAscii(p, end); break;
            }
        }
        first = std::min(first, next);
    }
    return first;
}

void GCodeStream::takeApart(const char* begin, const char* end, bool ended)
{
    // "\r" goes only together with the "\n".
    if (ended && end > begin && end[-1] == '\r')
        --end;
    const int length = int(end - begin);
    QString line =
        findNonAscii(begin, end) == end ? QString::fromLatin1(begin, length) : QString::fromUtf8(begin, length);
    if (m_pFilter->process(&line))
        m_pSink->writeLine(line);
}
