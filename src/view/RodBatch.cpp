/*
 * Joins the meshes of an object's support rods into one vertex buffer, so that a run of rods takes
 * a single draw call. update() starts a build when the support revision is neither shown nor
 * pending; the arrays then pass from start() through fill() to show(), or straight to show() when
 * they are small. Until show() swaps them, the earlier rods stay drawable. RodBatches owns one
 * batch per object and updates it whenever it is asked for.
 */
#include "view/RodBatch.h"

#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/mesh.h"

#include <QOpenGLContext>
#include <QSet>
#include <QtConcurrent>

#include <glm/common.hpp>

#include <algorithm>

namespace {

// A rod's arrays shared with its mesh, safe to read on a worker.
struct RodSource
{
    // Serves as an identity only: the build stores the pointer and does not look behind it.
    const CSupportObject* rod;
    QVector<glm::vec3> vertices;
    QVector<glm::vec3> normals;
    int count;
};

std::shared_ptr<RodArrays> buildArrays(const QVector<RodSource>& sources)
{
    auto a = std::make_shared<RodArrays>();
    const int rods = sources.size();
    a->rods.reserve(rods);
    for (const RodSource& s : sources) {
        a->rods.append(s.rod);
        // Each entry is where the next rod starts, so firsts needs its leading entry beforehand.
        // After a 0, rods of 36 and 24 vertices add 36 and 60.
        a->firsts.append(a->firsts.last() + s.count);
    }
    a->vertices.resize(a->firsts.last());
    a->normals.resize(a->firsts.last());
    a->boxes.resize(2 * rods);
    for (int i = 0; i < rods; ++i) {
        const RodSource& s = sources.at(i);
        const glm::vec3* v = s.vertices.constData();
        std::copy(v, v + s.count, a->vertices.begin() + a->firsts.at(i));
        std::copy(s.normals.constData(), s.normals.constData() + s.count, a->normals.begin() + a->firsts.at(i));
        // A rod without vertices gets an empty box at the origin.
        glm::vec3 lo = s.count > 0 ? v[0] : glm::vec3(0.0f), hi = lo;
        for (int k = 1; k < s.count; ++k) {
            lo = glm::min(lo, v[k]);
            hi = glm::max(hi, v[k]);
        }
        a->boxes[2 * i] = lo;
        a->boxes[2 * i + 1] = hi;
    }
    return a;
}

VertexArrays vertexArrays(const RodArrays& a)
{
    VertexArrays v;
    v.vertices = reinterpret_cast<const float*>(a.vertices.constData());
    v.normals = reinterpret_cast<const float*>(a.normals.constData());
    v.vertexCount = a.vertices.size();
    return v;
}

} // namespace

// About 450 long rods: put together and uploaded in a few milliseconds.
const int RodBatch::kWorkerVertices = 32768;
int RodBatch::s_workerVertices = kWorkerVertices;

RodBatch::RodBatch(QObject* receiver, std::function<void()> ready)
    : m_receiver(receiver), m_ready(std::move(ready)), m_shown(std::make_shared<RodArrays>())
{
    // The arrays go on to the GPU at once, in the context the build began
    // in; a dropped build ends unseen.
    QObject::connect(&m_watcher, &QFutureWatcherBase::finished, receiver, [this] {
        // Already false when the build was dropped or when update() collected the result before
        // this signal arrived.
        if (!m_bBuilding)
            return;
        // The signal comes outside a frame, so the build's context is made current first. If that
        // fails, the build stays marked and the next update() fetches it.
        ContextGuard guard(m_context);
        if (guard.isValid())
            fill();
    });
}

RodBatch::~RodBatch()
{
    dropPending();
    if (m_buffer)
        m_buffer->deleteBuffers();
}

void RodBatch::update(const CPrintableObject* obj)
{
    const quint64 revision = obj->supportRevision();
    // Checking the pending revision too keeps a frame from restarting the build that is under way
    // for it.
    if (revision != m_shownRevision && revision != m_pendingRevision)
        start(obj);
    if (m_bBuilding && m_build.isFinished())
        fill();
    // Ready when the upload needed no background fill, or when that fill has ended.
    if (m_filling && (!m_filling->isUploadPending() || m_filling->isFilled())) {
        m_filling->finishUpload(vertexArrays(*m_pending), m_pendingRevision);
        show(std::move(m_filling), std::move(m_pending), m_pendingRevision);
    }
}

void RodBatch::start(const CPrintableObject* obj)
{
    dropPending();
    QVector<RodSource> sources;
    int total = 0;
    for (int i = 0; i < obj->getSupportCount(); ++i) {
        const CSupportObject* rod = obj->getSupport(i);
        const mesh* m = rod->getMesh();
        // The smallest of the three counts keeps the copying inside both arrays when they differ
        // in length.
        const int n = std::min({m->getVertexCount(), m->getVertices().size(), m->getNormals().size()});
        sources.append({rod, m->getVertices(), m->getNormals(), n});
        total += n;
    }
    // Few vertices are joined and uploaded right here, so the new rods show in this very call.
    if (total < s_workerVertices) {
        std::shared_ptr<RodArrays> arrays = buildArrays(sources);
        std::unique_ptr<CVertexBuffer> buffer(new CVertexBuffer);
        buffer->create(vertexArrays(*arrays), obj->supportRevision());
        show(std::move(buffer), std::move(arrays), obj->supportRevision());
        return;
    }
    m_pendingRevision = obj->supportRevision();
    m_context = QOpenGLContext::currentContext();
    m_bBuilding = true;
    m_build = QtConcurrent::run(buildArrays, sources);
    m_watcher.setFuture(m_build);
}

void RodBatch::fill()
{
    m_bBuilding = false;
    m_pending = m_build.result();
    // Lets go of the future's reference to the arrays, which show() may want to empty.
    m_build = QFuture<std::shared_ptr<RodArrays>>();
    m_filling.reset(new CVertexBuffer);
    m_filling->fillInBackground(vertexArrays(*m_pending), m_pendingRevision, m_pending);
    if (m_filling->isUploadPending())
        m_filling->whenFilled(m_receiver, m_ready);
}

void RodBatch::show(std::unique_ptr<CVertexBuffer> buffer, std::shared_ptr<RodArrays> arrays, quint64 revision)
{
    // The old buffer goes only now that its successor is ready, so there is no gap without rods.
    if (m_buffer)
        m_buffer->deleteBuffers();
    m_buffer = std::move(buffer);
    m_shown = std::move(arrays);
    m_shownRevision = revision;
    // Zero stands for nothing pending.
    m_pendingRevision = 0;
    // Buffer objects hold the vertices now; client arrays are drawn from here.
    if (m_buffer->usesBufferObjects()) {
        // The rod list, the offsets and the boxes stay, as draw(), box() and stillThere() go on
        // reading them.
        m_shown->vertices = QVector<glm::vec3>();
        m_shown->normals = QVector<glm::vec3>();
    }
}

void RodBatch::dropPending()
{
    // A build running on goes unused.
    m_build = QFuture<std::shared_ptr<RodArrays>>();
    // Makes the finished handler ignore a build that is still running; the shown batch is not
    // touched.
    m_bBuilding = false;
    if (m_filling)
        m_filling->deleteBuffers();
    m_filling.reset();
    m_pending.reset();
    m_pendingRevision = 0;
}

// The batch shown can lag behind the object while a new one is made. This tells which of its rods
// the object still has, comparing pointers only, since a removed rod may no longer exist.
QVector<bool> RodBatch::stillThere(const CPrintableObject* obj) const
{
    QVector<bool> there(rodCount(), true);
    if (obj->supportRevision() == m_shownRevision)
        return there;
    QSet<const CSupportObject*> now;
    for (int i = 0; i < obj->getSupportCount(); ++i)
        now.insert(obj->getSupport(i));
    for (int k = 0; k < rodCount(); ++k)
        there[k] = now.contains(m_shown->rods.at(k));
    return there;
}

// Draws the rods from first up to, but not including, last, cut to the rods there are. With
// offsets 0, 36 and 60, draw(1, 2) takes 24 vertices from vertex 36.
void RodBatch::draw(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, rodCount());
    if (!m_buffer || first >= last)
        return;
    const QVector<int>& firsts = m_shown->firsts;
    m_buffer->drawRange(GL_TRIANGLES, firsts.at(first), firsts.at(last) - firsts.at(first), vertexArrays(*m_shown));
}

// The index must be that of a rod shown; it is not clamped as in draw().
void RodBatch::box(int index, glm::vec3* lo, glm::vec3* hi) const
{
    *lo = m_shown->boxes.at(2 * index);
    *hi = m_shown->boxes.at(2 * index + 1);
}

// Gives the object's batch, brought up to date, or null when it has no supports. The batch remains
// owned by the map, so the pointer ends with forget() or clear().
RodBatch* RodBatches::of(const CPrintableObject* obj)
{
    if (!obj->hasSupports()) {
        forget(obj);
        return nullptr;
    }
    std::unique_ptr<RodBatch>& batch = m_batches[obj];
    if (!batch)
        batch.reset(new RodBatch(m_receiver, m_ready));
    batch->update(obj);
    return batch.get();
}

quint64 RodBatches::shownRevision(const CPrintableObject* obj) const
{
    // Looks up without adding an entry, unlike the indexing in of().
    const auto it = m_batches.find(obj);
    return it == m_batches.end() ? 0 : it->second->shownRevision();
}

void RodBatches::forget(const CPrintableObject* obj)
{
    // Destroys the batch, whose destructor deletes its buffers; an object without one is no error.
    m_batches.erase(obj);
}

void RodBatches::clear()
{
    m_batches.clear();
}
