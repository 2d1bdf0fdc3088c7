/*
 * Gives vertices at the same position one group number, counted up in order of first appearance.
 * add() finds the group by open addressing: m_slots holds group numbers, and a group is compared
 * through its first vertex. finish() drops that table and builds the member lists, so it must
 * follow the last add(), and begin() and end() need it.
 */
#include "model/PositionGroups.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Positions that samePosition() calls equal must hash alike, or add() could miss the group and
// open a second one.
std::uint32_t keyBits(float f)
{
    if (f == 0.0f)
        f = 0.0f; // -0.0 and 0.0 are the same position
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

size_t hashPosition(const glm::vec3& p)
{
    std::uint64_t h = keyBits(p.x);
    h = h * 0x9E3779B97F4A7C15ull ^ keyBits(p.y);
    h = h * 0xC2B2AE3D27D4EB4Full ^ keyBits(p.z);
    h *= 0x165667B19E3779F9ull;
    return static_cast<size_t>(h ^ (h >> 32));
}

} // namespace

PositionGroups::PositionGroups(const glm::vec3* vertices, int count)
    : m_vertices(vertices), m_groupOf(static_cast<size_t>(count), -1)
{
    // A power of two lets m_mask wrap the slot number; a count of 100 gives 256. At most half the
    // slots get taken, so the probing in add() always reaches a free one.
    size_t capacity = 16;
    while (capacity < 2 * static_cast<size_t>(count))
        capacity *= 2;
    m_slots.assign(capacity, -1);
    m_mask = capacity - 1;
}

void PositionGroups::add(int vertex)
{
    const glm::vec3& p = m_vertices[vertex];
    if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z))
        return;
    size_t slot = hashPosition(p) & m_mask;
    while (m_slots[slot] >= 0) {
        const int group = m_slots[slot];
        const glm::vec3& q = m_vertices[m_firstVertex[static_cast<size_t>(group)]];
        if (samePosition(q, p)) {
            m_groupOf[static_cast<size_t>(vertex)] = group;
            return;
        }
        slot = (slot + 1) & m_mask;
    }
    const int group = static_cast<int>(m_firstVertex.size());
    m_slots[slot] = group;
    m_firstVertex.push_back(vertex);
    m_groupOf[static_cast<size_t>(vertex)] = group;
}

void PositionGroups::finish()
{
    m_slots.clear();
    m_slots.shrink_to_fit();
    // Counts go one place up, so that the running sum turns them into start offsets. Groups {0, 1,
    // 0} give {0, 2, 1}, then {0, 2, 3}, and the members become {0, 2, 1}.
    m_memberStart.assign(m_firstVertex.size() + 1, 0);
    for (int g : m_groupOf)
        if (g >= 0)
            ++m_memberStart[static_cast<size_t>(g) + 1];
    for (size_t g = 1; g < m_memberStart.size(); ++g)
        m_memberStart[g] += m_memberStart[g - 1];
    m_members.resize(static_cast<size_t>(m_memberStart.back()));
    std::vector<int> fill(m_memberStart.begin(), m_memberStart.end() - 1);
    for (size_t v = 0; v < m_groupOf.size(); ++v) {
        const int g = m_groupOf[v];
        if (g >= 0)
            m_members[static_cast<size_t>(fill[static_cast<size_t>(g)]++)] = static_cast<int>(v);
    }
}
