#pragma once

#include "CVertexBuffer.h"

#include <QVector>

#include <glm/vec3.hpp>

#include <memory>
#include <unordered_map>

class CPrintableObject;

// All rods of one object in one GPU buffer, made again only when the
// object's rods change: their model-space vertices one rod after another, so
// that a run of rods takes one draw call. Keeps each rod's box for the picks.
class RodBatch
{
public:
    RodBatch() = default;
    RodBatch(const RodBatch&) = delete;
    RodBatch& operator=(const RodBatch&) = delete;
    ~RodBatch();

    // Builds from the object's rods unless they are those of the last build;
    // a context must be current.
    void update(const CPrintableObject* obj);
    int rodCount() const { return m_firsts.size() - 1; }
    // Rods first to last - 1 in one call, in the colour set before.
    void draw(int first, int last);
    // The model-space box of rod index.
    void box(int index, glm::vec3* lo, glm::vec3* hi) const;

private:
    VertexArrays arrays() const;

    quint64 m_revision = 0;
    QVector<int> m_firsts{0}; // each rod's first vertex, then the vertex count
    QVector<glm::vec3> m_boxes; // low and high corner of each rod
    // Kept only while the buffer draws from client arrays.
    QVector<glm::vec3> m_vertices;
    QVector<glm::vec3> m_normals;
    std::unique_ptr<CVertexBuffer> m_buffer;
};

// The rod batches of the plate's objects, one for each object with rods.
class RodBatches
{
public:
    // The object's batch brought up to date, or null when it has no rods; a
    // context must be current.
    RodBatch* of(const CPrintableObject* obj);
    void forget(const CPrintableObject* obj);
    void clear();

private:
    std::unordered_map<const CPrintableObject*, std::unique_ptr<RodBatch>> m_batches;
};
