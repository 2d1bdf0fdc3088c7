#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>

// Memory for the layer-line store, asked for as huge pages. Writing pages
// the process holds already is cheap; fresh ones cost the system's clearing
// (in some virtual machines ten to forty times a copy of the same bytes).
// While a slice runs, the store's mapping is kept when it is released and
// filled ahead from the engine's growing output, so that the store written
// after the slice meets pages that are there already.
class PageReserve
{
public:
    struct Block
    {
        void* mapping = nullptr;
        size_t mappingBytes = 0;
        // Huge-page aligned; may hold an earlier array's bytes.
        char* data = nullptr;
    };

    static PageReserve& instance();

    // Room for bytes: the kept mapping when it is large enough (its pages
    // past bytes are given back), a fresh one otherwise. No data when the
    // memory cannot be had. Keeping ends. Room that is only a bound, most of
    // it never written, is not counted against the system's memory.
    Block take(size_t bytes, bool bound = false);
    // A block taken before: kept while keeping, freed otherwise.
    void give(Block block);
    // Blocks given from now on are kept, until take() or drop().
    void keep();
    // Touches the kept mapping's pages up to bytes (making one when none is
    // kept); returns early once stop is set or keeping has ended.
    void warm(size_t bytes, const std::atomic<bool>& stop);
    // Frees the kept mapping; keeping ends.
    void drop();

private:
    PageReserve() = default;
    static Block map(size_t bytes, bool noReserve);
    static void unmap(const Block& block);
    static void unmapAside(const Block& block);
    // Makes the kept mapping room for bytes; false when it cannot grow.
    bool grow(size_t bytes);

    // The lock for a caller other than the warming thread, which lets such
    // a caller in between its steps instead of taking the lock straight back.
    std::unique_lock<std::mutex> lockForCaller();

    std::mutex m_mutex;
    std::atomic<int> m_callersWaiting{0};
    Block m_kept;
    // Bytes of the kept mapping filled since it was kept.
    size_t m_touched = 0;
    bool m_bKeeping = false;
};
