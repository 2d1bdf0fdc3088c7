#pragma once

#include <cstddef>
#include <limits>

#include <sys/mman.h>

// A fixed-size array of trivially copyable elements reserved as zero pages:
// reserving millions of elements costs nothing until they are written. The
// pages are asked for as huge pages, so filling the array takes few faults.
template <typename T>
class ZeroArray
{
public:
    ZeroArray() = default;
    ~ZeroArray() { release(); }
    ZeroArray(const ZeroArray&) = delete;
    ZeroArray& operator=(const ZeroArray&) = delete;

    // Replaces the contents with count zero elements; false (and empty) when
    // the memory cannot be had.
    bool allocate(long long count)
    {
        release();
        if (count <= 0)
            return count == 0;
        if (count > std::numeric_limits<int>::max())
            return false;
        // Room to start the array on a huge-page boundary.
        const size_t bytes = size_t(count) * sizeof(T) + hugePage;
        void* mapping = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping == MAP_FAILED)
            return false;
        m_pMapping = mapping;
        m_mappingBytes = bytes;
        const size_t start = (reinterpret_cast<size_t>(mapping) + hugePage - 1) & ~(hugePage - 1);
        madvise(reinterpret_cast<void*>(start), bytes - (start - reinterpret_cast<size_t>(mapping)), MADV_HUGEPAGE);
        m_pData = reinterpret_cast<T*>(start);
        m_iSize = int(count);
        return true;
    }
    void release()
    {
        if (m_pMapping)
            munmap(m_pMapping, m_mappingBytes);
        m_pMapping = nullptr;
        m_mappingBytes = 0;
        m_pData = nullptr;
        m_iSize = 0;
    }
    int size() const { return m_iSize; }
    T* data() { return m_pData; }
    const T* data() const { return m_pData; }
    T& operator[](int i) { return m_pData[i]; }
    const T& operator[](int i) const { return m_pData[i]; }

private:
    static constexpr size_t hugePage = size_t(2) << 20;

    void* m_pMapping = nullptr;
    size_t m_mappingBytes = 0;
    T* m_pData = nullptr;
    int m_iSize = 0;
};
