#pragma once

#include <QFuture>
#include <QPointer>
#include <QVector>

#include <glm/vec3.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class CPrintableObject;
class QObject;
class mesh;

// A coarse copy of a triangle mesh: a grid over the mesh's box merges the
// vertices of each cell into their mean, and the triangles whose corners
// fall into fewer than three cells go; while too many triangles are left,
// the cells are merged eight into one. Triangles one after another, each
// vertex with its face's normal.
struct CoarseArrays
{
    // A copy with more triangles is made again with half the cells along
    // each axis (many small bodies span more cells than they merge): the
    // copies of a plate of parts are drawn in one frame.
    static const int kMostTriangles;

    QVector<glm::vec3> vertices;
    QVector<glm::vec3> normals;

    // The copy of count vertices (whole triangles) with cells cells along
    // each axis of their box, a big mesh's triangles tallied in up to parts
    // parts side by side; empty once stop is set.
    static CoarseArrays of(const glm::vec3* vertices, int count, int cells, const std::atomic<bool>& stop,
                           int parts = 1);
};

// A coarse copy made ahead, on the thread that read its mesh.
struct CoarseCopy
{
    const mesh* source = nullptr;
    quint64 revision = 0;
    std::shared_ptr<const CoarseArrays> arrays;
};

// Coarse copies of big meshes, made on worker threads, that the view draws
// while a mesh cannot be drawn itself yet. ready runs on receiver's thread
// once a copy has been made.
class CoarseMeshes
{
public:
    // Cells along each axis of a mesh's box, before any merging.
    static const int kCells;
    // Parts of a copy made ahead: a load's job waits for it.
    static const int kAheadParts;

    CoarseMeshes(QObject* receiver, std::function<void()> ready) : m_receiver(receiver), m_ready(std::move(ready)) {}
    CoarseMeshes(const CoarseMeshes&) = delete;
    CoarseMeshes& operator=(const CoarseMeshes&) = delete;
    ~CoarseMeshes() { clear(); }

    // The copy of the mesh's model-space vertices as they are now; null
    // while it is made, and its making starts unless it is under way.
    std::shared_ptr<const CoarseArrays> of(const mesh* m);
    // The copy when it is made, without starting one.
    std::shared_ptr<const CoarseArrays> made(const mesh* m) const;
    // Copies of the object's meshes of at least fromVertices vertices, made
    // at once on the calling thread, which may be any.
    static std::vector<CoarseCopy> copiesOf(const CPrintableObject* obj, int fromVertices);
    // Takes the copies made ahead of the object's meshes that still match them.
    void adopt(const CPrintableObject* obj, const std::vector<CoarseCopy>& ahead);
    // Stops and drops the copy of the mesh.
    void forget(const mesh* m);
    void clear();

private:
    struct Copy
    {
        // Another mesh may come at the address of one gone.
        QPointer<const mesh> source;
        quint64 revision = 0;
        std::shared_ptr<std::atomic<bool>> stop;
        QFuture<std::shared_ptr<const CoarseArrays>> future;
    };
    const Copy* current(const mesh* m) const;
    // The mesh's entry, any earlier copy of it stopped and dropped.
    Copy& freshCopy(const mesh* m, quint64 revision);

    QObject* m_receiver;
    std::function<void()> m_ready;
    std::unordered_map<const mesh*, Copy> m_copies;
};
