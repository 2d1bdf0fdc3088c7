#include "CoarseMesh.h"

#include "mesh.h"

#include <QMetaObject>
#include <QtConcurrent>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Triangles between two looks at the stop flag.
constexpr int kStopCheckTriangles = 1 << 16;
// A cell's key takes this many bits of a triangle's key.
constexpr int kKeyBits = 21;

} // namespace

const int CoarseMeshes::kCells = 64;

CoarseArrays CoarseArrays::of(const glm::vec3* v, int count, int cells, const std::atomic<bool>& stop)
{
    CoarseArrays coarse;
    const int n = count - count % 3;
    if (n <= 0 || cells < 1 || qint64(cells) * cells * cells > (qint64(1) << kKeyBits))
        return coarse;
    glm::vec3 lo = v[0], hi = v[0];
    for (int i = 1; i < n; ++i) {
        lo = glm::min(lo, v[i]);
        hi = glm::max(hi, v[i]);
    }
    glm::vec3 scale(0.0f);
    for (int a = 0; a < 3; ++a)
        scale[a] = hi[a] > lo[a] ? float(cells) / (hi[a] - lo[a]) : 0.0f;
    const auto cellOf = [&](const glm::vec3& p) {
        quint32 key = 0;
        for (int a = 2; a >= 0; --a) {
            const float t = (p[a] - lo[a]) * scale[a];
            // The box's far side and a NaN go to the nearest cell.
            key = key * quint32(cells) + quint32(t >= 0.0f ? std::min(t, float(cells - 1)) : 0.0f);
        }
        return key;
    };
    // Each cell's vertices summed, and the triangles across three cells by
    // their cells, whichever corner comes first.
    std::vector<glm::vec3> sums(size_t(cells) * cells * cells, glm::vec3(0.0f));
    std::vector<int> counts(sums.size(), 0);
    std::vector<quint64> triangles;
    for (int t = 0; t < n; t += 3) {
        if (t % (3 * kStopCheckTriangles) == 0 && stop.load(std::memory_order_relaxed))
            return coarse;
        quint32 k[3];
        for (int j = 0; j < 3; ++j) {
            k[j] = cellOf(v[t + j]);
            sums[k[j]] += v[t + j];
            ++counts[k[j]];
        }
        if (k[0] == k[1] || k[1] == k[2] || k[0] == k[2])
            continue;
        std::rotate(k, std::min_element(k, k + 3), k + 3);
        triangles.push_back((quint64(k[0]) << (2 * kKeyBits)) | (quint64(k[1]) << kKeyBits) | k[2]);
    }
    std::sort(triangles.begin(), triangles.end());
    triangles.erase(std::unique(triangles.begin(), triangles.end()), triangles.end());
    const quint64 mask = (quint64(1) << kKeyBits) - 1;
    coarse.vertices.reserve(3 * int(triangles.size()));
    coarse.normals.reserve(3 * int(triangles.size()));
    for (const quint64 triangle : triangles) {
        glm::vec3 p[3];
        for (int j = 0; j < 3; ++j) {
            const size_t cell = size_t((triangle >> ((2 - j) * kKeyBits)) & mask);
            p[j] = sums[cell] / float(counts[cell]);
        }
        // The mesh's own rule: (r - p) x (q - p).
        const glm::vec3 cross = glm::cross(p[2] - p[0], p[1] - p[0]);
        const float length = glm::length(cross);
        const glm::vec3 normal = length > 0.0f ? cross / length : glm::vec3(0.0f);
        for (const glm::vec3& corner : p) {
            coarse.vertices.append(corner);
            coarse.normals.append(normal);
        }
    }
    return coarse;
}

const CoarseMeshes::Copy* CoarseMeshes::current(const mesh* m) const
{
    const auto it = m_copies.find(m);
    if (it == m_copies.end() || it->second.source != m || it->second.revision != m->changeCount())
        return nullptr;
    return &it->second;
}

std::shared_ptr<const CoarseArrays> CoarseMeshes::made(const mesh* m) const
{
    const Copy* copy = current(m);
    return copy && copy->future.isFinished() ? copy->future.result() : nullptr;
}

std::shared_ptr<const CoarseArrays> CoarseMeshes::of(const mesh* m)
{
    if (const Copy* copy = current(m))
        return copy->future.isFinished() ? copy->future.result() : nullptr;
    forget(m);
    Copy& copy = m_copies[m];
    copy.source = m;
    copy.revision = m->changeCount();
    copy.stop = std::make_shared<std::atomic<bool>>(false);
    // Shared with the mesh: what the worker reads stays as it is while the mesh changes.
    const QVector<glm::vec3> vertices = m->getVertices();
    const int count = std::min(m->getVertexCount(), vertices.size());
    QObject* receiver = m_receiver;
    const std::function<void()> ready = m_ready;
    copy.future = QtConcurrent::run([vertices, count, stop = copy.stop, receiver, ready] {
        auto coarse = std::make_shared<const CoarseArrays>(CoarseArrays::of(vertices.constData(), count, kCells, *stop));
        if (!stop->load())
            QMetaObject::invokeMethod(receiver, ready, Qt::QueuedConnection);
        return std::shared_ptr<const CoarseArrays>(coarse);
    });
    return nullptr;
}

void CoarseMeshes::forget(const mesh* m)
{
    const auto it = m_copies.find(m);
    if (it == m_copies.end())
        return;
    it->second.stop->store(true);
    it->second.future.waitForFinished();
    m_copies.erase(it);
}

void CoarseMeshes::clear()
{
    for (auto& entry : m_copies)
        entry.second.stop->store(true);
    for (auto& entry : m_copies)
        entry.second.future.waitForFinished();
    m_copies.clear();
}
