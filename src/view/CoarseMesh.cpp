#include "view/CoarseMesh.h"

#include "model/CPrintableObject.h"
#include "model/mesh.h"

#include <QMetaObject>
#include <QtConcurrent>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

// Triangles between two looks at the stop flag.
constexpr int kStopCheckTriangles = 1 << 16;
// A cell's key takes this many bits of a triangle's key.
constexpr int kKeyBits = 21;
// Triangles below which a copy is not split into parts.
constexpr int kPartTriangles = 1 << 18;

quint64 triangleKey(quint32 a, quint32 b, quint32 c)
{
    // Three keys of 21 bits fill 63 of the 64 bits, so distinct triangles have distinct keys, and
    // equal ones end up side by side when sorted.
    return (quint64(a) << (2 * kKeyBits)) | (quint64(b) << kKeyBits) | c;
}

// The triangle's cells with the least first, or false when two are one.
bool orderedCells(quint32 k[3])
{
    if (k[0] == k[1] || k[1] == k[2] || k[0] == k[2])
        return false;
    // Rotating, unlike sorting, keeps the winding: (7, 2, 5) becomes (2, 5, 7), while the opposite
    // face (7, 5, 2) becomes (2, 7, 5) and stays a triangle of its own.
    std::rotate(k, std::min_element(k, k + 3), k + 3);
    return true;
}

struct Grid
{
    glm::vec3 lo;
    glm::vec3 scale;
    int cells;

    quint32 cellOf(const glm::vec3& p) const
    {
        // The key counts x fastest, then y, then z: with 64 cells, cell (1, 2, 3) has the key (3 *
        // 64 + 2) * 64 + 1 = 12417.
        quint32 key = 0;
        for (int a = 2; a >= 0; --a) {
            const float t = (p[a] - lo[a]) * scale[a];
            // The box's far side and a NaN go to the nearest cell.
            key = key * quint32(cells) + quint32(t >= 0.0f ? std::min(t, float(cells - 1)) : 0.0f);
        }
        return key;
    }
};

// A run of triangles: each cell's vertices summed, and the triangles across
// three cells by their cells, whichever corner comes first.
struct Tally
{
    int cells = 0;
    std::vector<glm::vec3> sums;
    std::vector<int> counts;
    std::vector<quint64> triangles;
    bool stopped = false;

    void dropRepeatedTriangles()
    {
        std::sort(triangles.begin(), triangles.end());
        triangles.erase(std::unique(triangles.begin(), triangles.end()), triangles.end());
    }

    // Each cell of half as many along each axis sums its eight.
    void halveCells()
    {
        // Rounded up so that an odd count keeps its last cell: 5 cells become 3.
        const int half = (cells + 1) / 2;
        const auto halved = [this, half](quint64 key) {
            const quint64 x = key % quint64(cells), y = key / quint64(cells) % quint64(cells),
                          z = key / quint64(cells) / quint64(cells);
            // Going from 64 cells to 32, key 12417 is cell (1, 2, 3), which lands in (0, 1, 1)
            // with the key (1 * 32 + 1) * 32 + 0 = 1056.
            return quint32((z / 2 * quint64(half) + y / 2) * quint64(half) + x / 2);
        };
        std::vector<glm::vec3> halfSums(size_t(half) * half * half, glm::vec3(0.0f));
        std::vector<int> halfCounts(halfSums.size(), 0);
        for (size_t c = 0; c < sums.size(); ++c) {
            // Sums and counts are added rather than means averaged, so each vertex keeps the same
            // weight in the merged cell.
            halfSums[halved(c)] += sums[c];
            halfCounts[halved(c)] += counts[c];
        }
        const quint64 mask = (quint64(1) << kKeyBits) - 1;
        size_t kept = 0;
        for (const quint64 triangle : triangles) {
            quint32 k[3];
            for (int j = 0; j < 3; ++j)
                k[j] = halved((triangle >> ((2 - j) * kKeyBits)) & mask);
            // Merging can change which corner has the least key, so the corners are put in order
            // again. The survivors are packed into the same vector; kept cannot overtake the
            // triangle being read.
            if (orderedCells(k))
                triangles[kept++] = triangleKey(k[0], k[1], k[2]);
        }
        triangles.resize(kept);
        dropRepeatedTriangles();
        sums.swap(halfSums);
        counts.swap(halfCounts);
        // Changed last, because halved reads the old count through this.
        cells = half;
    }

    void add(const Tally& other)
    {
        // Both tallies come from the same grid, so their arrays have equal sizes and the same
        // index means the same cell.
        for (size_t c = 0; c < sums.size(); ++c) {
            sums[c] += other.sums[c];
            counts[c] += other.counts[c];
        }
        // Both sorted without repeats.
        const auto middle = triangles.insert(triangles.end(), other.triangles.cbegin(), other.triangles.cend());
        std::inplace_merge(triangles.begin(), middle, triangles.end());
        triangles.erase(std::unique(triangles.begin(), triangles.end()), triangles.end());
        stopped = stopped || other.stopped;
    }
};

Tally tallied(const glm::vec3* v, int first, int end, const Grid& grid, const std::atomic<bool>& stop)
{
    Tally tally;
    tally.cells = grid.cells;
    tally.sums.assign(size_t(grid.cells) * grid.cells * grid.cells, glm::vec3(0.0f));
    tally.counts.assign(tally.sums.size(), 0);
    for (int t = first; t < end; t += 3) {
        // The first triangle is checked as well, so a part that starts after the stop does no
        // tallying. Relaxed order is enough, as no other data is passed along with the flag.
        if ((t - first) % (3 * kStopCheckTriangles) == 0 && stop.load(std::memory_order_relaxed)) {
            tally.stopped = true;
            return tally;
        }
        quint32 k[3];
        for (int j = 0; j < 3; ++j) {
            k[j] = grid.cellOf(v[t + j]);
            // Vertices count even when their triangle is dropped below, and a vertex shared by
            // several triangles counts once for each.
            tally.sums[k[j]] += v[t + j];
            ++tally.counts[k[j]];
        }
        if (orderedCells(k))
            tally.triangles.push_back(triangleKey(k[0], k[1], k[2]));
    }
    tally.dropRepeatedTriangles();
    return tally;
}

} // namespace

const int CoarseArrays::kMostTriangles = 12000;
const int CoarseMeshes::kCells = 64;
const int CoarseMeshes::kAheadParts = 4;

CoarseArrays CoarseArrays::of(const glm::vec3* v, int count, int cells, const std::atomic<bool>& stop, int parts)
{
    CoarseArrays coarse;
    const int n = count - count % 3;
    // A cell key must fit its 21 bits, which allows up to 128 cells along each axis. Input without
    // one whole triangle gives an empty copy.
    if (n <= 0 || cells < 1 || qint64(cells) * cells * cells > (qint64(1) << kKeyBits))
        return coarse;
    Grid grid{v[0], glm::vec3(0.0f), cells};
    glm::vec3 hi = v[0];
    for (int i = 1; i < n; ++i) {
        grid.lo = glm::min(grid.lo, v[i]);
        hi = glm::max(hi, v[i]);
    }
    // Cells per unit of length. An axis on which the mesh is flat gets 0, which puts all vertices
    // in its first cell and avoids dividing by zero.
    for (int a = 0; a < 3; ++a)
        grid.scale[a] = hi[a] > grid.lo[a] ? float(cells) / (hi[a] - grid.lo[a]) : 0.0f;

    // Whole triangles to each part.
    parts = qBound(1, qMin(parts, n / 3 / kPartTriangles), n / 3);
    // Sized before the threads start, so each part writes its own element without a lock and none
    // of them moves.
    std::vector<Tally> tallies(static_cast<size_t>(parts));
    const auto tallyPart = [&](int i) {
        // Dividing triangles before multiplying by 3 keeps them whole: 10 triangles in 3 parts
        // split at 0, 3, 6 and 10, that is at vertices 0, 9, 18 and 30.
        tallies[size_t(i)] = tallied(v, n / 3 * i / parts * 3, n / 3 * (i + 1) / parts * 3, grid, stop);
    };
    // Threads of their own: the caller may be one of a pool whose every
    // thread waits for such a copy.
    std::vector<std::thread> helpers;
    for (int i = 1; i < parts; ++i)
        helpers.emplace_back(tallyPart, i);
    tallyPart(0);
    for (std::thread& helper : helpers)
        helper.join();
    Tally& tally = tallies.front();
    for (size_t i = 1; i < tallies.size(); ++i)
        tally.add(tallies[i]);
    if (tally.stopped)
        return coarse;
    // Ends at the latest with one cell, where no triangle has three different cells and none is
    // left.
    while (tally.triangles.size() > size_t(kMostTriangles) && tally.cells > 1)
        tally.halveCells();
    const std::vector<quint64>& triangles = tally.triangles;
    const quint64 mask = (quint64(1) << kKeyBits) - 1;
    coarse.vertices.reserve(3 * int(triangles.size()));
    coarse.normals.reserve(3 * int(triangles.size()));
    for (const quint64 triangle : triangles) {
        glm::vec3 p[3];
        for (int j = 0; j < 3; ++j) {
            const size_t cell = size_t((triangle >> ((2 - j) * kKeyBits)) & mask);
            // The count is at least one, since a triangle names just the cells its own corners
            // fell into.
            p[j] = tally.sums[cell] / float(tally.counts[cell]);
        }
        // The mesh's own rule: (r - p) x (q - p).
        const glm::vec3 cross = glm::cross(p[2] - p[0], p[1] - p[0]);
        const float length = glm::length(cross);
        // Three means can lie on one line; the normal is then zero instead of a division by zero.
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
    // The source check catches a mesh that has been destroyed, which empties the QPointer, and the
    // revision check one that has changed since.
    if (it == m_copies.end() || it->second.source != m || it->second.revision != m->changeCount())
        return nullptr;
    return &it->second;
}

CoarseMeshes::Copy& CoarseMeshes::freshCopy(const mesh* m, quint64 revision)
{
    // Stops and waits for an earlier worker of this mesh before its entry is replaced.
    forget(m);
    Copy& copy = m_copies[m];
    copy.source = m;
    copy.revision = revision;
    copy.stop = std::make_shared<std::atomic<bool>>(false);
    return copy;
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
    Copy& copy = freshCopy(m, m->changeCount());
    // Shared with the mesh: what the worker reads stays as it is while the mesh changes.
    const QVector<glm::vec3> vertices = m->getVertices();
    const int count = std::min(m->getVertexCount(), vertices.size());
    QObject* receiver = m_receiver;
    const std::function<void()> ready = m_ready;
    // The worker shares ownership of the stop flag and has its own copy of ready, so it reads
    // nothing from the map entry. Once stopped, it posts no call to the receiver.
    copy.future = QtConcurrent::run([vertices, count, stop = copy.stop, receiver, ready] {
        auto coarse =
            std::make_shared<const CoarseArrays>(CoarseArrays::of(vertices.constData(), count, kCells, *stop));
        if (!stop->load())
            QMetaObject::invokeMethod(receiver, ready, Qt::QueuedConnection);
        return std::shared_ptr<const CoarseArrays>(coarse);
    });
    return nullptr;
}

std::vector<CoarseCopy> CoarseMeshes::copiesOf(const CPrintableObject* obj, int fromVertices)
{
    std::vector<CoarseCopy> copies;
    const std::atomic<bool> noStop{false};
    for (int k = 0; k < obj->getMeshCount(); ++k) {
        const mesh* m = obj->getMesh(k);
        if (m->getVertexCount() < fromVertices)
            continue;
        const QVector<glm::vec3>& vertices = m->getVertices();
        const int count = std::min(m->getVertexCount(), vertices.size());
        // The revision is stored with the copy so that adopt can tell whether the mesh has changed
        // in the meantime.
        copies.push_back({m, m->changeCount(),
                          std::make_shared<const CoarseArrays>(
                              CoarseArrays::of(vertices.constData(), count, kCells, noStop, kAheadParts))});
    }
    return copies;
}

void CoarseMeshes::adopt(const CPrintableObject* obj, const std::vector<CoarseCopy>& ahead)
{
    for (const CoarseCopy& made : ahead) {
        bool own = false;
        // Compares pointers alone. The source is dereferenced below only if the object still holds
        // it, as it may have been deleted since the copy was made.
        for (int k = 0; k < obj->getMeshCount() && !own; ++k)
            own = obj->getMesh(k) == made.source;
        if (!own || made.revision != made.source->changeCount() || current(made.source))
            continue;
        Copy& copy = freshCopy(made.source, made.revision);
        // Wraps the ready arrays in a future that is already finished, so that of and made treat
        // them like a worker's result.
        QFutureInterface<std::shared_ptr<const CoarseArrays>> done(QFutureInterfaceBase::Started);
        done.reportFinished(&made.arrays);
        copy.future = done.future();
    }
}

void CoarseMeshes::forget(const mesh* m)
{
    const auto it = m_copies.find(m);
    if (it == m_copies.end())
        return;
    // The flag goes first to cut the wait short, and the entry is erased only when the worker has
    // ended, so no worker outlives its entry.
    it->second.stop->store(true);
    it->second.future.waitForFinished();
    m_copies.erase(it);
}

void CoarseMeshes::clear()
{
    // All flags are set before the first wait, so the workers wind down side by side and not one
    // after another.
    for (auto& entry : m_copies)
        entry.second.stop->store(true);
    for (auto& entry : m_copies)
        entry.second.future.waitForFinished();
    m_copies.clear();
}
