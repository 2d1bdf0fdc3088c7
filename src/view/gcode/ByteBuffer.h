#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

// Leaves the elements a vector adds uninitialised when no value is given: a
// block buffer then costs no clearing, and its pages are touched only as
// they are filled.
template <typename T>
struct DefaultInitAllocator : std::allocator<T>
{
    template <typename U>
    struct rebind
    {
        using other = DefaultInitAllocator<U>;
    };

    DefaultInitAllocator() = default;
    template <typename U>
    DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept
    {}

    template <typename U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// Bytes read or written in blocks.
using ByteBuffer = std::vector<char, DefaultInitAllocator<char>>;
