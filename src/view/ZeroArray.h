#pragma once

#include <cstdlib>
#include <limits>

// A fixed-size array of trivially copyable elements reserved as zero pages:
// reserving millions of elements costs nothing until they are written.
template<typename T>
class ZeroArray
{
public:
    ZeroArray() = default;
    ~ZeroArray() { std::free(m_pData); }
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
        m_pData = static_cast<T*>(std::calloc(size_t(count), sizeof(T)));
        if (!m_pData)
            return false;
        m_iSize = int(count);
        return true;
    }
    void release()
    {
        std::free(m_pData);
        m_pData = nullptr;
        m_iSize = 0;
    }
    int size() const { return m_iSize; }
    T* data() { return m_pData; }
    const T* data() const { return m_pData; }
    T& operator[](int i) { return m_pData[i]; }
    const T& operator[](int i) const { return m_pData[i]; }

private:
    T* m_pData = nullptr;
    int m_iSize = 0;
};
