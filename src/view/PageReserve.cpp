#include "view/PageReserve.h"

#include <algorithm>
#include <thread>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace {
constexpr size_t hugePage = size_t(2) << 20;
constexpr size_t smallPage = size_t(4) << 10;

size_t roundUp(size_t bytes, size_t unit)
{
    return (bytes + unit - 1) & ~(unit - 1);
}

// The most a warm fills: half the machine's memory.
size_t warmLimit()
{
    return size_t(sysconf(_SC_PHYS_PAGES)) * size_t(sysconf(_SC_PAGESIZE)) / 2;
}

size_t usableBytes(const PageReserve::Block& block)
{
    return block.data ? block.mappingBytes - size_t(block.data - static_cast<char*>(block.mapping)) : 0;
}
} // namespace

PageReserve& PageReserve::instance()
{
    static PageReserve reserve;
    return reserve;
}

PageReserve::Block PageReserve::map(size_t bytes, bool noReserve)
{
    Block block;
    // Room to start on a huge page.
    const size_t mappingBytes = roundUp(bytes, hugePage) + hugePage;
    void* mapping = mmap(nullptr, mappingBytes, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | (noReserve ? MAP_NORESERVE : 0), -1, 0);
    if (mapping == MAP_FAILED)
        return block;
    block.mapping = mapping;
    block.mappingBytes = mappingBytes;
    block.data = reinterpret_cast<char*>(roundUp(reinterpret_cast<size_t>(mapping), hugePage));
    madvise(block.data, usableBytes(block), MADV_HUGEPAGE);
    return block;
}

void PageReserve::unmap(const Block& block)
{
    if (block.mapping)
        munmap(block.mapping, block.mappingBytes);
}

void PageReserve::unmapAside(const Block& block)
{
    // Giving back hundreds of megabytes takes the system long: not on the
    // caller's thread, often the window's.
    if (block.mapping)
        std::thread([block] { unmap(block); }).detach();
}

PageReserve::Block PageReserve::take(size_t bytes, bool bound)
{
    const auto lock = lockForCaller();
    m_bKeeping = false;
    Block block = std::exchange(m_kept, Block());
    m_touched = 0;
    if (usableBytes(block) < bytes) {
        unmapAside(block);
        return map(bytes, bound);
    }
    const size_t end = roundUp(bytes, hugePage);
    if (usableBytes(block) > end)
        madvise(block.data + end, usableBytes(block) - end, MADV_DONTNEED);
    return block;
}

void PageReserve::give(Block block)
{
    const auto lock = lockForCaller();
    // The array wrote most of its pages: it is kept when they outnumber
    // those filled ahead. Filling it again passes over them quickly.
    if (m_bKeeping && usableBytes(block) > m_touched) {
        std::swap(block, m_kept);
        m_touched = 0;
    }
    unmapAside(block);
}

std::unique_lock<std::mutex> PageReserve::lockForCaller()
{
    ++m_callersWaiting;
    std::unique_lock<std::mutex> lock(m_mutex);
    --m_callersWaiting;
    return lock;
}

void PageReserve::keep()
{
    const auto lock = lockForCaller();
    m_bKeeping = true;
}

void PageReserve::warm(size_t bytes, const std::atomic<bool>& stop)
{
    bytes = roundUp(std::min(bytes, warmLimit()), smallPage);
    for (;;) {
        // A huge page a step: a caller waits for one step at most.
        while (m_callersWaiting.load() > 0)
            std::this_thread::yield();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (stop || !m_bKeeping)
            return;
        if (!m_kept.data) {
            m_kept = map(warmLimit(), true);
            m_touched = 0;
            if (!m_kept.data)
                return;
        }
        if (bytes > usableBytes(m_kept) && !grow(warmLimit()))
            return;
        const size_t end = std::min(bytes, usableBytes(m_kept));
        if (m_touched >= end)
            return;
        const size_t stepEnd = std::min(end, m_touched + hugePage);
        for (size_t at = m_touched; at < stepEnd && !stop.load(std::memory_order_relaxed); at += smallPage) {
            m_kept.data[at] = 0;
            m_touched = at + smallPage;
        }
    }
}

bool PageReserve::grow(size_t bytes)
{
    // The room before the data is a mapping area of its own (the huge-page
    // advice split it off), and one area is all mremap moves: it goes first.
    char* const start = static_cast<char*>(m_kept.mapping);
    if (m_kept.data > start) {
        munmap(start, size_t(m_kept.data - start));
        m_kept.mappingBytes -= size_t(m_kept.data - start);
        m_kept.mapping = m_kept.data;
    }
    // The pages move with the area; the data stays at its start.
    const size_t mappingBytes = roundUp(bytes, hugePage);
    void* moved = mremap(m_kept.mapping, m_kept.mappingBytes, mappingBytes, MREMAP_MAYMOVE);
    if (moved == MAP_FAILED)
        return false;
    m_kept.mapping = moved;
    m_kept.mappingBytes = mappingBytes;
    m_kept.data = static_cast<char*>(moved);
    madvise(m_kept.data, mappingBytes, MADV_HUGEPAGE);
    return true;
}

void PageReserve::drop()
{
    const auto lock = lockForCaller();
    m_bKeeping = false;
    unmapAside(std::exchange(m_kept, Block()));
    m_touched = 0;
}
