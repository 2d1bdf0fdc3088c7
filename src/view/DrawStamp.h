#pragma once

#include <QByteArray>

#include <functional>

class CPrintableObject;
class mesh;

// What a pass of the view drew from: the camera and the objects, each with
// its placement, its meshes' arrays and whether their buffers draw yet. A
// stamp with a buffer ready to draw but not drawing yet matches nothing. A
// pass whose stamp equals that of an earlier one draws the same pixels, so
// its result can be kept. The view clears its stamps when an object leaves,
// so that a new object at the old one's address is not taken for it.
class DrawStamp
{
public:
    void addCamera(const float modelview[16], const float projection[16], const int viewport[4]);
    // The object as drawObject draws it, without its rods; meshes for which
    // shownAnyway is true count as drawing whatever their buffers.
    void addObject(const CPrintableObject* obj, const std::function<bool(const mesh*)>& shownAnyway = nullptr);
    template <typename T>
    void add(const T& value)
    {
        m_bytes.append(reinterpret_cast<const char*>(&value), int(sizeof value));
    }
    void clear()
    {
        m_bytes.clear();
        m_bUnsettled = false;
    }
    // An empty stamp matches nothing, itself included.
    bool matches(const DrawStamp& other) const
    {
        return !m_bUnsettled && !other.m_bUnsettled && !m_bytes.isEmpty() && m_bytes == other.m_bytes;
    }

private:
    QByteArray m_bytes;
    bool m_bUnsettled = false;
};
