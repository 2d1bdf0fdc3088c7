#include "CSplitThread.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

bool samePosition(const glm::vec3& a, const glm::vec3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

std::uint32_t keyBits(float f)
{
    if (f == 0.0f)
        f = 0.0f; // -0.0 and 0.0 are the same position
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Numbers the distinct vertex positions of a triangle list. Vertices with a
// NaN coordinate never equal anything and get no group (-1).
class PositionGroups
{
public:
    explicit PositionGroups(const glm::vec3* vertices, int count)
        : m_vertices(vertices), m_groupOf(static_cast<size_t>(count), -1)
    {
        size_t capacity = 16;
        while (capacity < 2 * static_cast<size_t>(count))
            capacity *= 2;
        m_slots.assign(capacity, -1);
        m_mask = capacity - 1;
    }

    void add(int vertex)
    {
        const glm::vec3& p = m_vertices[vertex];
        if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z))
            return;
        size_t slot = hash(p) & m_mask;
        while (m_slots[slot] >= 0) {
            const int group = m_slots[slot];
            if (samePosition(m_vertices[m_firstVertex[static_cast<size_t>(group)]], p)) {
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

    // Lists the triangles of every group in ascending order (a triangle may
    // appear twice when two of its corners coincide).
    void buildMembers()
    {
        m_slots.clear();
        m_slots.shrink_to_fit();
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
                m_members[static_cast<size_t>(fill[static_cast<size_t>(g)]++)] = static_cast<int>(v / 3);
        }
    }

    int groupCount() const { return static_cast<int>(m_firstVertex.size()); }
    int groupOf(int vertex) const { return m_groupOf[static_cast<size_t>(vertex)]; }
    const int* membersBegin(int group) const { return m_members.data() + m_memberStart[static_cast<size_t>(group)]; }
    const int* membersEnd(int group) const { return m_members.data() + m_memberStart[static_cast<size_t>(group) + 1]; }

private:
    static size_t hash(const glm::vec3& p)
    {
        std::uint64_t h = keyBits(p.x);
        h = h * 0x9E3779B97F4A7C15ull ^ keyBits(p.y);
        h = h * 0xC2B2AE3D27D4EB4Full ^ keyBits(p.z);
        h *= 0x165667B19E3779F9ull;
        return static_cast<size_t>(h ^ (h >> 32));
    }

    const glm::vec3* m_vertices;
    std::vector<int> m_groupOf;
    std::vector<int> m_slots;
    size_t m_mask = 0;
    std::vector<int> m_firstVertex;
    std::vector<int> m_memberStart;
    std::vector<int> m_members;
};

} // namespace

CSplitThread::CSplitThread(const QVector<glm::vec3>* source, QVector<glm::vec3>* output,
                           QVector<int>* partStarts)
    : m_pSource(source), m_pOutput(output), m_pPartStarts(partStarts)
{
}

CSplitThread::~CSplitThread() = default;

bool CSplitThread::sharesVertex(int i, int j) const
{
    const glm::vec3* v = m_pSource->constData();
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            if (samePosition(v[3 * i + a], v[3 * j + b]))
                return true;
    return false;
}

void CSplitThread::run()
{
    const int n = m_pSource->size() / 3;
    const glm::vec3* src = m_pSource->constData();
    int lastProgress = 0;
    // Only rising values are reported, so the bar never moves back.
    auto report = [&](int value) {
        if (value > lastProgress) {
            lastProgress = value;
            emit progress(value);
        }
    };
    auto percent = [n](int done) { return static_cast<int>(static_cast<double>(done) / n * 50.0); };

    // Step 1: group the vertices by position.
    const bool index = n > 0 && !m_bCancel;
    PositionGroups groups(src, index ? 3 * n : 0);
    emit setText(tr("Splitting model into parts (step 1)"));
    bool indexed = false;
    if (index) {
        for (int i = 0; i < n; ++i) {
            groups.add(3 * i);
            groups.add(3 * i + 1);
            groups.add(3 * i + 2);
            report(percent(i));
            if (i == n - 1)
                indexed = true;
            else if (m_bCancel)
                break;
        }
        if (indexed)
            groups.buildMembers();
    }

    // Step 2: breadth-first flood fill, neighbours in ascending order.
    emit setText(tr("Splitting model into parts (step 2)"));
    int w = 0;
    int parts = 0;
    if (n > 0 && indexed && !m_bCancel) {
        if (m_pOutput->size() < 3 * n)
            m_pOutput->resize(3 * n);
        glm::vec3* out = m_pOutput->data();
        std::vector<char> visited(static_cast<size_t>(n), 0);
        std::vector<char> groupDone(static_cast<size_t>(groups.groupCount()), 0);
        std::vector<int> queue;
        queue.reserve(static_cast<size_t>(n));
        std::vector<int> found;
        auto take = [&](int t) {
            visited[static_cast<size_t>(t)] = 1;
            queue.push_back(t);
            std::copy(src + 3 * t, src + 3 * t + 3, out + w);
            w += 3;
        };
        for (int pos = 0; pos < n && !m_bCancel; ++pos) {
            if (visited[static_cast<size_t>(pos)])
                continue;
            m_pPartStarts->append(w);
            take(pos);
            report(percent(pos) + 50);
            size_t head = queue.size() - 1;
            while (head < queue.size() && !m_bCancel) {
                const int t = queue[head++];
                // Once a position has been looked at, all triangles at it are
                // visited, so each position needs looking at only once.
                found.clear();
                for (int k = 0; k < 3; ++k) {
                    const int g = groups.groupOf(3 * t + k);
                    if (g < 0 || groupDone[static_cast<size_t>(g)])
                        continue;
                    groupDone[static_cast<size_t>(g)] = 1;
                    for (const int* m = groups.membersBegin(g); m != groups.membersEnd(g); ++m)
                        if (!visited[static_cast<size_t>(*m)])
                            found.push_back(*m);
                }
                std::sort(found.begin(), found.end());
                found.erase(std::unique(found.begin(), found.end()), found.end());
                for (int u : found) {
                    take(u);
                    report(percent(w / 3) + 50);
                }
            }
            ++parts;
        }
    }

    m_pPartStarts->append(w);
    qDebug() << "obj count" << parts << m_pPartStarts->size();
    emit setText(tr("The split of the model into parts have been done\n%1 parts have been found.")
                     .arg(parts));
    emit progress(100);
}
