#pragma once

#include "gl/CVertexBuffer.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QOpenGLContext>
#include <QPointer>
#include <QVector>

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <unordered_map>

class CPrintableObject;
class CSupportObject;

// The rods of an object one after another: their model-space vertices,
// where each rod starts and its box, and the rods they were made from.
struct RodArrays
{
    QVector<const CSupportObject*> rods;
    QVector<glm::vec3> vertices;
    QVector<glm::vec3> normals;
    QVector<int> firsts{0};   // each rod's first vertex, then the vertex count
    QVector<glm::vec3> boxes; // low and high corner of each rod
};

// All rods of one object in one GPU buffer, made again only when the
// object's rods change, so that a run of rods takes one draw call. Many rods
// are put together and copied to the GPU on worker threads, the rods built
// before staying drawn meanwhile; ready runs on receiver's thread once such
// a copy has ended, and the next update() draws from it.
class RodBatch
{
public:
    // Rods with fewer vertices than kWorkerVertices in all (or the number
    // set) are built at once.
    static const int kWorkerVertices;
    static void setWorkerVerticesFrom(int vertices) { s_workerVertices = vertices; }

    RodBatch(QObject* receiver, std::function<void()> ready);
    RodBatch(const RodBatch&) = delete;
    RodBatch& operator=(const RodBatch&) = delete;
    ~RodBatch();

    // Starts a build of the object's rods unless they are those built or
    // being built, and ends a build that is ready; a context must be current.
    void update(const CPrintableObject* obj);
    // The rods drawn: those of the last build ended.
    const QVector<const CSupportObject*>& rods() const { return m_shown->rods; }
    int rodCount() const { return m_shown->rods.size(); }
    // The object's revision of the rods drawn; 0 before any.
    quint64 shownRevision() const { return m_shownRevision; }
    // For each rod drawn, whether the object still has it.
    QVector<bool> stillThere(const CPrintableObject* obj) const;
    // Rods first to last - 1 in one call, in the colour set before.
    void draw(int first, int last);
    // The model-space box of rod index.
    void box(int index, glm::vec3* lo, glm::vec3* hi) const;

private:
    void start(const CPrintableObject* obj);
    void fill();
    // Draws from buffer and arrays from now on.
    void show(std::unique_ptr<CVertexBuffer> buffer, std::shared_ptr<RodArrays> arrays, quint64 revision);
    void dropPending();

    static int s_workerVertices;

    QObject* m_receiver;
    std::function<void()> m_ready;
    std::unique_ptr<CVertexBuffer> m_buffer;
    std::shared_ptr<RodArrays> m_shown;
    quint64 m_shownRevision = 0;
    // The build under way: put together, then copied to the GPU.
    quint64 m_pendingRevision = 0;
    bool m_bBuilding = false;
    QFuture<std::shared_ptr<RodArrays>> m_build;
    QFutureWatcher<std::shared_ptr<RodArrays>> m_watcher;
    QPointer<QOpenGLContext> m_context;
    std::shared_ptr<RodArrays> m_pending;
    std::unique_ptr<CVertexBuffer> m_filling;
};

// The rod batches of the plate's objects, one for each object with rods.
class RodBatches
{
public:
    // ready runs on receiver's thread once rods built aside are on the GPU.
    RodBatches(QObject* receiver, std::function<void()> ready) : m_receiver(receiver), m_ready(std::move(ready)) {}

    // The object's batch brought up to date as far as it can be, or null
    // when it has no rods; a context must be current.
    RodBatch* of(const CPrintableObject* obj);
    quint64 shownRevision(const CPrintableObject* obj) const;
    void forget(const CPrintableObject* obj);
    void clear();

private:
    QObject* m_receiver;
    std::function<void()> m_ready;
    std::unordered_map<const CPrintableObject*, std::unique_ptr<RodBatch>> m_batches;
};
