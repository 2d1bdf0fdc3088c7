#pragma once

#include <glm/vec3.hpp>

#include <vector>

// Exact comparison of two positions: -0.0 equals 0.0, NaN equals nothing.
inline bool samePosition(const glm::vec3& a, const glm::vec3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Numbers the distinct positions of a vertex list (exact comparison, -0.0
// equal to 0.0) through a hash table. A vertex with a NaN coordinate equals
// nothing and gets no group (-1). After finish(), every group lists its
// vertices in ascending order.
class PositionGroups
{
public:
    // vertices must outlive the groups; count is the number to be added.
    PositionGroups(const glm::vec3* vertices, int count);

    // Vertices are added in ascending order, each once.
    void add(int vertex);
    void finish();

    int groupCount() const { return static_cast<int>(m_firstVertex.size()); }
    int groupOf(int vertex) const { return m_groupOf[static_cast<size_t>(vertex)]; }
    const int* begin(int group) const { return m_members.data() + m_memberStart[static_cast<size_t>(group)]; }
    const int* end(int group) const { return m_members.data() + m_memberStart[static_cast<size_t>(group) + 1]; }

private:
    const glm::vec3* m_vertices;
    std::vector<int> m_groupOf;
    std::vector<int> m_slots;
    size_t m_mask = 0;
    std::vector<int> m_firstVertex;
    std::vector<int> m_memberStart;
    std::vector<int> m_members;
};
