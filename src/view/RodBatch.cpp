#include "RodBatch.h"

#include "CPrintableObject.h"
#include "CSupportObject.h"
#include "mesh.h"

#include <glm/common.hpp>

#include <algorithm>

RodBatch::~RodBatch()
{
    if (m_buffer)
        m_buffer->deleteBuffers();
}

void RodBatch::update(const CPrintableObject* obj)
{
    if (m_buffer && obj->supportRevision() == m_revision)
        return;
    m_revision = obj->supportRevision();
    const int rods = obj->getSupportCount();
    const auto countOf = [](const mesh* m) {
        return std::min({m->getVertexCount(), m->getVertices().size(), m->getNormals().size()});
    };
    m_firsts.resize(1);
    for (int i = 0; i < rods; ++i)
        m_firsts.append(m_firsts.last() + countOf(obj->getSupport(i)->getMesh()));
    m_vertices.resize(m_firsts.last());
    m_normals.resize(m_firsts.last());
    m_boxes.resize(2 * rods);
    for (int i = 0; i < rods; ++i) {
        const mesh* m = obj->getSupport(i)->getMesh();
        const int n = countOf(m);
        const glm::vec3* v = m->getVertices().constData();
        std::copy(v, v + n, m_vertices.begin() + m_firsts.at(i));
        std::copy(m->getNormals().constData(), m->getNormals().constData() + n, m_normals.begin() + m_firsts.at(i));
        glm::vec3 lo = n > 0 ? v[0] : glm::vec3(0.0f), hi = lo;
        for (int k = 1; k < n; ++k) {
            lo = glm::min(lo, v[k]);
            hi = glm::max(hi, v[k]);
        }
        m_boxes[2 * i] = lo;
        m_boxes[2 * i + 1] = hi;
    }
    if (m_buffer)
        m_buffer->deleteBuffers();
    m_buffer.reset(new CVertexBuffer);
    m_buffer->create(arrays(), m_revision);
    if (m_buffer->usesBufferObjects()) {
        m_vertices = QVector<glm::vec3>();
        m_normals = QVector<glm::vec3>();
    }
}

void RodBatch::draw(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, rodCount());
    if (!m_buffer || first >= last)
        return;
    m_buffer->drawRange(GL_TRIANGLES, m_firsts.at(first), m_firsts.at(last) - m_firsts.at(first), arrays());
}

VertexArrays RodBatch::arrays() const
{
    VertexArrays a;
    a.vertices = reinterpret_cast<const float*>(m_vertices.constData());
    a.normals = reinterpret_cast<const float*>(m_normals.constData());
    a.vertexCount = m_vertices.size();
    return a;
}

void RodBatch::box(int index, glm::vec3* lo, glm::vec3* hi) const
{
    *lo = m_boxes.at(2 * index);
    *hi = m_boxes.at(2 * index + 1);
}

RodBatch* RodBatches::of(const CPrintableObject* obj)
{
    if (!obj->hasSupports()) {
        forget(obj);
        return nullptr;
    }
    std::unique_ptr<RodBatch>& batch = m_batches[obj];
    if (!batch)
        batch.reset(new RodBatch);
    batch->update(obj);
    return batch.get();
}

void RodBatches::forget(const CPrintableObject* obj)
{
    m_batches.erase(obj);
}

void RodBatches::clear()
{
    m_batches.clear();
}
