/*
 * Finds the overhangs of one mesh and works out where support rods go. A preparation job picks the
 * facets that face down, sorts them into connected areas, collects the walls and builds search
 * grids. A placement job then sets rods along each area's border and on a grid inside it, each as
 * x, y, top and bottom. Both jobs run on worker threads over the same members without a lock, so
 * each start waits for both jobs to end first. The preparation has to come before placement and
 * point queries, because these read its areas and grids.
 */
#include "model/CSupportHelper.h"

#include "model/supportGeometry.h"

#include <QDebug>
#include <QtConcurrent>

#include <glm/geometric.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

namespace {

std::function<void(CSupportHelper::Job)> s_jobHook;

// Truncates a non-negative count; values beyond int become INT_MAX.
int truncatedCount(float value)
{
    // As a float, INT_MAX rounds up to 2147483648, so the test with >= also catches the first
    // value an int can't hold, whose conversion would be undefined.
    return value >= float(INT_MAX) ? INT_MAX : int(value);
}

// The debug line for the exception being handled; nothing leaves it.
void logJobFailure(const char* job)
{
    try {
        try {
            // Rethrows what the caller's catch block is handling, so this may be called only from
            // inside such a block; elsewhere the bare throw would end the program. The outer try
            // catches what the logging itself may throw.
            throw;
        } catch (const std::exception& e) {
            qDebug() << job << "failed:" << e.what();
        } catch (...) {
            qDebug() << job << "failed";
        }
    } catch (...) {
    }
}

} // namespace

// One hook serves all generators. It is called inside the job's try block, so an exception it
// throws is handled like a failure of the job itself.
void CSupportHelper::setJobHook(std::function<void(Job)> hook)
{
    s_jobHook = std::move(hook);
}

CSupportHelper::CSupportHelper(int index, const QVector<glm::vec3>* vertices) : m_pVertices(vertices), m_iIndex(index)
{}

CSupportHelper::~CSupportHelper()
{
    // The flag comes first to keep the waits short. The waits must come before the deletes and
    // before the members go, because a running job still writes to them and to the pending result.
    m_bAbort = true;
    m_prepareFuture.waitForFinished();
    m_computeFuture.waitForFinished();
    delete m_pPrepareWatcher;
    delete m_pComputeWatcher;
    delete m_pPendingResult;
}

// ---------------------------------------------------------------- jobs

void CSupportHelper::startPrepareOverhang()
{
    // The jobs share the generator's data: one at a time.
    m_computeFuture.waitForFinished();
    m_prepareFuture.waitForFinished();
    delete m_pPrepareWatcher;
    m_pPrepareWatcher = new QFutureWatcher<int>();
    // Connected before setFuture, so that a job which ends at once can't finish unheard. Deleting
    // the old watcher also drops a report it had not delivered yet.
    connect(m_pPrepareWatcher, &QFutureWatcher<int>::finished, this, &CSupportHelper::prepareOverhandFinished);
    // Closes findSupportPoint while the job rebuilds the data it reads.
    m_bPrepared = false;
    // The job reads a copy taken now: the mesh may go before a queued job runs.
    if (m_pVertices)
        m_mesh = *m_pVertices;
    m_prepareFuture = QtConcurrent::run([this] { return prepareCopiedMesh(); });
    m_pPrepareWatcher->setFuture(m_prepareFuture);
}

// Takes over out. It stays in m_pPendingResult until the finished report hands it on; the next
// start or the destructor frees it if that never happens.
void CSupportHelper::startComputeSupports(QVector<glm::vec4>* out, float distance, float diameter, float minSpacing)
{
    m_prepareFuture.waitForFinished();
    m_computeFuture.waitForFinished();
    delete m_pComputeWatcher;
    delete m_pPendingResult; // a result that was never handed on
    m_pComputeWatcher = new QFutureWatcher<QVector<glm::vec4>*>();
    connect(m_pComputeWatcher, &QFutureWatcher<QVector<glm::vec4>*>::finished, this,
            &CSupportHelper::getAllSupportsCoordinatesFinished);
    m_bComputed = false;
    m_pPendingResult = out;
    m_computeFuture = QtConcurrent::run([=] { return computeSupports(out, distance, diameter, minSpacing); });
    m_pComputeWatcher->setFuture(m_computeFuture);
}

void CSupportHelper::getAllSupportsCoordinatesFinished()
{
    // Set before the signal, because the receiver may ask all generators whether they are done and
    // must count this one. The pending pointer is cleared before it too: the receiver destroys the
    // vector, and keeping the pointer would free it twice.
    m_bComputed = true;
    QVector<glm::vec4>* result = m_computeFuture.result();
    m_pPendingResult = nullptr;
    emit allSupportFinished(result);
}

// Runs the preparation in the calling thread, on the mesh as it is now.
int CSupportHelper::prepareOverhang()
{
    if (m_pVertices)
        m_mesh = *m_pVertices;
    return prepareCopiedMesh();
}

int CSupportHelper::prepareCopiedMesh()
{
    // A failed preparation leaves no areas: the placement then finds none.
    try {
        if (m_pVertices) {
            findOverhangFacets();
            // Puts the facets in area order, so it must run before indexOverhangs, whose grid and
            // position groups refer to facets by their index.
            m_iAreaCount = defineOverhangAreas();
            if (!aborted()) {
                findVerticalFacets();
                if (s_jobHook)
                    s_jobHook(Job::Preparation);
                if (!indexOverhangs())
                    forgetPreparation();
            }
        }
    } catch (...) {
        logJobFailure("Support preparation");
        forgetPreparation();
    }
    // Set after a failure as well, since the job is over then too; the area count of 0 makes a
    // later placement return at once.
    m_bPrepared = true;
    return 0;
}

void CSupportHelper::forgetPreparation()
{
    m_iAreaCount = 0;
    m_overhangFacets = QVector<glm::vec3>();
    m_areaStarts = QVector<int>();
    m_wallLines = QVector<glm::vec3>();
    m_wallFacets = QVector<glm::vec3>();
    m_meshGrid.clear();
    m_overhangGrid.clear();
    m_overhangPositions.reset();
}

// ---------------------------------------------------------------- preparation

void CSupportHelper::findOverhangFacets()
{
    m_overhangFacets.clear();
    m_areaStarts.clear();
    // A facet is an overhang when its normal is less than 90 degrees minus the overhang angle away
    // from straight down. With an angle of 30 the threshold is cos 60 = 0.5: a facet facing
    // straight down gives 1 and counts, a wall gives 0 and does not. The test relies on the
    // winding, as reversed vertices turn the normal round.
    const double threshold = std::cos((90.0 - double(m_fOverhangAngle)) * 3.14159 / 180.0);
    if (m_mesh.isEmpty() || aborted())
        return;
    const glm::vec3* v = m_mesh.constData();
    for (int t = 0, n = m_mesh.size() / 3; t < n; ++t, v += 3) {
        if (t > 0 && aborted())
            return;
        const glm::dvec3 m = glm::cross(glm::dvec3(v[1] - v[0]), glm::dvec3(v[2] - v[0]));
        // A degenerate facet gives NaN here and is no overhang.
        if (-m.z / glm::length(m) > threshold)
            m_overhangFacets << v[0] << v[1] << v[2];
    }
}

// Flood fill over shared positions that rewrites the facets so that each area lies in one piece.
// Area a runs from m_areaStarts[a] to m_areaStarts[a + 1], counted in vertices: areas of two and
// one facets give 0, 6, 9. On abort it returns 0, and that count keeps the unfinished starts from
// being used.
int CSupportHelper::defineOverhangAreas()
{
    const int n = m_overhangFacets.size();
    if (n / 3 == 0)
        return 0;
    const glm::vec3* facets = m_overhangFacets.constData();
    QVector<glm::vec3> grouped(n, glm::vec3(0.0f));
    std::vector<char> visited(size_t(n), 0);
    std::vector<int> queue;
    queue.reserve(size_t(n));
    int w = 0, count = 0;
    unsigned lastProgress = 0;
    if (aborted())
        return 0;

    PositionGroups positions(facets, n);
    for (int i = 0; i < n; ++i)
        positions.add(i);
    positions.finish();
    std::vector<char> positionDone(size_t(positions.groupCount()), 0);

    auto take = [&](int t) {
        for (int k = 0; k < 3; ++k) {
            visited[size_t(t + k)] = 1;
            queue.push_back(t + k);
            grouped[w + k] = facets[t + k];
        }
        w += 3;
        // The product is formed in 64 bits, since 32 bits would overflow above some 42 million
        // vertices. A signal goes out only when the whole percentage changes.
        const unsigned value = unsigned(quint64(w) * 100u / quint64(n));
        if (value != lastProgress) {
            lastProgress = value;
            emit progress(m_iIndex, int(value));
        }
    };
    for (int p = 0; p + 2 < n; p += 3) {
        if (visited[size_t(p)])
            continue;
        m_areaStarts.append(w);
        take(p);
        // Vertices are visited in ascending order per position; once a
        // position has been looked at, every vertex at it is visited.
        for (size_t head = queue.size() - 3; head < queue.size(); ++head) {
            if (aborted())
                return 0;
            const int g = positions.groupOf(queue[head]);
            if (g < 0 || positionDone[size_t(g)])
                continue;
            positionDone[size_t(g)] = 1;
            for (const int* i = positions.begin(g); i != positions.end(g); ++i) {
                if (aborted())
                    return 0;
                // Steps back to the facet's first vertex, for example from 7 to 6. take marks all
                // three corners, so the facet can't be added again through another one.
                if (!visited[size_t(*i)])
                    take(*i - *i % 3);
            }
        }
        queue.clear();
        ++count;
    }
    m_areaStarts.append(n);
    m_overhangFacets = grouped;
    qDebug() << "Define Specific Area Count:" << count << "performed time:" << 0 << "ms";
    return count;
}

void CSupportHelper::findVerticalFacets()
{
    m_wallLines.clear();
    m_wallFacets.clear();
    const glm::vec3* v = m_mesh.constData();
    for (int t = 0, n = m_mesh.size() / 3; t < n; ++t, v += 3)
        if (std::abs(unitNormal(v[0], v[1], v[2]).z) <= 0.0001f)
            m_wallFacets << v[0] << v[1] << v[2];
    // Seen from above, a wall shrinks to a line, and line i belongs to wall facet i. Where the
    // first two vertices stand one above the other they give no direction, so the third is used:
    // (0,0,0), (0,0,5), (4,0,0) gives the line along x.
    for (int f = 0; f + 2 < m_wallFacets.size(); f += 3) {
        const glm::vec3& v0 = m_wallFacets[f];
        const glm::vec3& v1 = m_wallFacets[f + 1];
        const glm::vec3& b = v1.x == v0.x && v1.y == v0.y ? m_wallFacets[f + 2] : v1;
        glm::vec3 line;
        lineThroughPoints(glm::vec2(v0), glm::vec2(b), &line);
        m_wallLines << line; // (0, 0, 0) when there is none: it never matches
    }
}

bool CSupportHelper::indexOverhangs()
{
    const auto stopped = [this] { return aborted(); };
    if (!m_meshGrid.build(m_mesh, stopped) || !m_overhangGrid.build(m_overhangFacets, stopped))
        return false;
    // The groups work on the facet array through a plain pointer, so the array must not be changed
    // or reallocated while they are in use.
    m_overhangPositions.reset(new PositionGroups(m_overhangFacets.constData(), m_overhangFacets.size()));
    for (int i = 0; i < m_overhangFacets.size(); ++i)
        m_overhangPositions->add(i);
    m_overhangPositions->finish();
    return !aborted();
}

// ---------------------------------------------------------------- queries

bool CSupportHelper::getAreaBoundary(int area, QVector<glm::vec3>* out) const
{
    if (!out) {
        qDebug() << "The pointer for Overhanging Poligons array is not defined";
        return false;
    }
    if (area < 0 || area >= m_iAreaCount || area + 1 >= m_areaStarts.size()) {
        qDebug() << "overhangingAreaInd out of range";
        return false;
    }
    // The boundary is the set of edges that no other facet of the area has, stored as loose point
    // pairs and not as a chain. Two facets forming a square have six edges; the diagonal drops out
    // twice, leaving four edges or eight points.
    out->clear();
    const int start = m_areaStarts[area], end = m_areaStarts[area + 1];
    for (int f = start; f + 2 < end; f += 3) {
        const int edges[3][2] = {{f, f + 1}, {f + 1, f + 2}, {f + 2, f}};
        for (const auto& e : edges)
            if (!isEdgeShared(f, e[0], e[1], start, end))
                *out << m_overhangFacets[e[0]] << m_overhangFacets[e[1]];
    }
    return true;
}

bool CSupportHelper::isEdgeShared(int facet, int p, int q, int areaStart, int areaEnd) const
{
    const int g = m_overhangPositions->groupOf(p);
    if (g < 0)
        return false;
    const glm::vec3* v = m_overhangFacets.constData();
    const glm::vec3& pp = v[p];
    const glm::vec3& qq = v[q];
    for (const int* i = m_overhangPositions->begin(g); i != m_overhangPositions->end(g); ++i) {
        const int other = *i - *i % 3;
        if (other == facet || other < areaStart || other >= areaEnd)
            continue;
        int k = 0; // only the first vertex equal to p counts
        // Group g lists vertices by position, so this facet has a corner at p and the loop ends
        // within its three vertices.
        while (!samePosition(v[other + k], pp))
            ++k;
        if (samePosition(v[other + (k + 1) % 3], qq) || samePosition(v[other + (k + 2) % 3], qq))
            return true;
    }
    return false;
}

bool CSupportHelper::areaHeightAt(int area, float x, float y, float z0, float* z) const
{
    *z = z0;
    if (area < 0 || area >= m_iAreaCount)
        return false;
    std::vector<int> near;
    m_overhangGrid.query(x, y, &near);
    // The starts count vertices while the grid answers in facets, hence the division: an area from
    // vertex 6 to 9 is facet 2 alone.
    return ::areaHeightAt(m_overhangFacets, near, m_areaStarts[area] / 3, m_areaStarts[area + 1] / 3, x, y, z0, z);
}

// Looks straight down from z for the surface the rod will stand on, and gives 0, the plate, when
// the mesh has none there. Callers start 1 below the rod's top so that the overhang itself is not
// hit.
float CSupportHelper::rodBottom(float x, float y, float z, const Box* box) const
{
    std::vector<int> near;
    m_meshGrid.query(x, y, &near);
    if (box) {
        // Only the triangles around the area, as the border rods see them.
        const glm::vec3* v = m_mesh.constData();
        near.erase(std::remove_if(near.begin(), near.end(),
                                  [&](int t) {
                                      const glm::vec3* p = v + 3 * t;
                                      const glm::vec3 lo = glm::min(glm::min(p[0], p[1]), p[2]);
                                      const glm::vec3 hi = glm::max(glm::max(p[0], p[1]), p[2]);
                                      // There is no lower limit for z, because anything beneath
                                      // the area may carry the rod.
                                      return !(lo.z <= box->maxZ && lo.x <= box->maxX && hi.x >= box->minX
                                               && lo.y <= box->maxY && hi.y >= box->minY);
                                  }),
                   near.end());
    }
    glm::vec3 hit;
    return castDown(m_mesh, near, glm::vec3(x, y, z), glm::vec3(x, y, 0.0f), &hit) ? hit.z : 0.0f;
}

bool CSupportHelper::isNearWall(float x, float y, float top, float distance) const
{
    return ::isNearWall(m_wallLines, m_wallFacets, x, y, top, distance);
}

bool CSupportHelper::nearPlacedRod(float x, float y, float d) const
{
    // The test is a square, not a circle: with d = 2, a point at (2, 2) is near a rod at (0, 0)
    // although it is 2.83 away.
    for (const glm::vec2& rod : m_placedRods)
        if (rod.x - d <= x && x <= rod.x + d && rod.y - d <= y && y <= rod.y + d)
            return true;
    return false;
}

bool CSupportHelper::findSupportPoint(glm::vec4* point) const
{
    if (point->z <= 0.0f || !m_bPrepared)
        return false;
    const glm::vec3 from(point->x, point->y, point->z);
    const glm::vec3 to(point->x, point->y, 0.0f);
    std::vector<int> near;
    m_overhangGrid.query(from.x, from.y, &near);
    glm::vec3 surface;
    if (!hitOverhangAt(m_overhangFacets, near, from, to, &surface))
        return false;
    point->z = surface.z;
    // Cast from 1 below the top, as for generated rods: from a pick just
    // above the overhang the cast would meet the overhang itself.
    m_meshGrid.query(from.x, from.y, &near);
    glm::vec3 below;
    // With nothing below, w keeps the caller's value; CPrintableObject passes 0, which is the
    // plate.
    if (castDown(m_mesh, near, glm::vec3(from.x, from.y, surface.z - 1.0f), to, &below))
        point->w = below.z;
    return true;
}

// ---------------------------------------------------------------- placement

QVector<glm::vec4>* CSupportHelper::computeSupports(QVector<glm::vec4>* out, float distance, float diameter,
                                                    float minSpacing)
{
    // A failed placement delivers an empty result.
    try {
        placeRods(out, distance, diameter, minSpacing);
    } catch (...) {
        logJobFailure("Support placement");
        *out = QVector<glm::vec4>();
    }
    m_placedRods = QVector<glm::vec2>();
    return out;
}

void CSupportHelper::placeRods(QVector<glm::vec4>* out, float distance, float diameter, float minSpacing)
{
    if (m_iAreaCount == 0)
        return;
    m_placedRods.clear();
    // Each area has two steps, one for its border and one for its grid. With four areas a step is
    // 12.5, reported as 12, 25, 37 and so on. An area without a boundary takes only one, so 100 is
    // sent at the end.
    const float step = 100.0f / float(2 * m_iAreaCount);
    float acc = 0.0f;
    if (aborted()) {
        out->clear();
        return;
    }
    QVector<glm::vec3> boundary;
    for (int a = 0; a < m_iAreaCount; ++a) {
        if (s_jobHook)
            s_jobHook(Job::Placement);
        acc += step;
        emit progress(m_iIndex, int(acc));
        if (getAreaBoundary(a, &boundary) && !boundary.isEmpty()) {
            Box box{boundary[0].x, boundary[0].x, boundary[0].y, boundary[0].y, boundary[0].z};
            for (const glm::vec3& p : qAsConst(boundary)) {
                box.minX = std::min(box.minX, p.x);
                box.maxX = std::max(box.maxX, p.x);
                box.minY = std::min(box.minY, p.y);
                box.maxY = std::max(box.maxY, p.y);
                box.maxZ = std::max(box.maxZ, p.z);
            }
            // Border rods go first and are recorded in m_placedRods, so the grid rods keep clear
            // of them. The call returns false only on abort.
            if (boundary.size() >= 2 && !placeBorderRods(a, boundary, box, distance, diameter, out)) {
                out->clear();
                return;
            }
            acc += step;
            emit progress(m_iIndex, int(acc));
            placeGridRods(a, box, distance, diameter, minSpacing, out);
        }
        if (a != m_iAreaCount - 1 && aborted()) {
            out->clear();
            return;
        }
    }
    emit progress(m_iIndex, 100);
}

bool CSupportHelper::placeBorderRods(int area, const QVector<glm::vec3>& boundary, const Box& box, float distance,
                                     float diameter, QVector<glm::vec4>* out)
{
    if (aborted())
        return false;
    for (int k = 0; k + 1 < boundary.size(); k += 2) {
        const glm::vec3& a = boundary[k];
        const glm::vec3& b = boundary[k + 1];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // Without a positive rod distance an edge gets only its first rod.
        int steps = distance > 0.0f ? truncatedCount(len / distance + 0.5f) : 1;
        // An edge from (0,0) to (10,0) with distance 4 gives 3 steps of (10 - 0.4) / 3 = 3.2, so
        // rods are tried at x = 0, 3.2 and 6.4. The far end is left out here. An edge too short
        // for one step still gets its first rod.
        if (steps == 0)
            steps = 1;
        glm::vec3 line;
        lineThroughPoints(glm::vec2(a), glm::vec2(b), &line);

        float x = a.x, y = a.y;
        const float z = a.z;
        const float bottom = rodBottom(x, y, z - 1.0f, &box);
        // Edges meet at corners, so a rod may already stand here from an earlier edge or area. A
        // start lower than 1 gets none.
        if (z >= 1.0f && !nearPlacedRod(x, y, diameter)) {
            *out << glm::vec4(x, y, z, bottom);
            m_placedRods << glm::vec2(x, y);
        }

        const float stepX = (dx - 0.4f) / float(steps), stepY = (dy - 0.4f) / float(steps);
        // Lowers a slanted line by 0.2 in y, as y is solved from the line below. Edges parallel to
        // an axis are not moved.
        if (line.x != 0.0f && line.y != 0.0f)
            line.z += 0.2f * line.y;
        for (int i = 1; i < steps; ++i) {
            if (line.x == 0.0f) {
                x += stepX;
            } else if (line.y == 0.0f) {
                y += stepY;
            } else {
                x += stepX;
                y = -(line.x * x + line.z) / line.y;
            }
            float top;
            if (!areaHeightAt(area, x, y, box.maxZ, &top))
                continue;
            const float rodFoot = rodBottom(x, y, top - 1.0f, &box);
            if (!isNearWall(x, y, top, distance) && top > 1.0f)
                *out << glm::vec4(x, y, top, rodFoot);
            // Recorded even where the wall or height test refused the rod, so the grid keeps away
            // from this spot too.
            m_placedRods << glm::vec2(x, y);
        }
        if (aborted())
            return false;
    }
    return true;
}

void CSupportHelper::placeGridRods(int area, const Box& box, float distance, float diameter, float minSpacing,
                                   QVector<glm::vec4>* out)
{
    // The box knows only border points, but a vertex inside the area can lie higher, so all of its
    // vertices are looked at.
    float maxZ = box.maxZ;
    // Read only: the arrays are shared with the search grids, and writable
    // access would copy them whole.
    for (int i = m_areaStarts.at(area); i < m_areaStarts.at(area + 1); ++i)
        maxZ = std::max(maxZ, m_overhangFacets.at(i).z);
    const float cx = box.minX + (box.maxX - box.minX) * 0.5f;
    const float cy = box.minY + (box.maxY - box.minY) * 0.5f;
    const float s = std::max({distance, diameter, minSpacing});
    // Stops a zero spacing, and a NaN as well, before the divisions below.
    if (!(s > 0.0f))
        return;
    // Columns are counted from the centre outwards: a width of 20 with spacing 4 gives 10 / 4 + 1
    // = 3.5, cut to 3. They stand at 0, 4 and 8 on the plus side and at -4, -8 and -12 on the
    // minus side. Points outside the area are dropped by the probe.
    const int nx = truncatedCount(std::abs(box.maxX - cx) / s + 1.0f);
    const int ny = truncatedCount(std::abs(box.maxY - cy) / s + 1.0f);
    auto probe = [&](float x, float y) {
        glm::vec4 point;
        if (probeGridPoint(area, x, y, maxZ, diameter, &point)) {
            m_placedRods << glm::vec2(x, y);
            *out << point;
        }
    };
    for (int i = 0; i < nx && !aborted(); ++i) {
        const float xPlus = cx + float(i) * s, xMinus = cx - float(i + 1) * s;
        for (int j = 0; j < ny; ++j) {
            const float yPlus = cy + float(j) * s, yMinus = cy - float(j) * s;
            probe(xPlus, yPlus);
            // In row 0 both y values are the centre line, so the second probe would repeat the
            // first.
            if (j != 0)
                probe(xPlus, yMinus);
            probe(xMinus, yPlus);
            if (i != 0 || j != 0)
                probe(xMinus, yMinus);
        }
    }
}

bool CSupportHelper::probeGridPoint(int area, float x, float y, float z0, float d, glm::vec4* point)
{
    const float h = d / 2.0f;
    float top;
    // Tries the centre, then the four points half a diameter away, and stops at the first hit,
    // whose height becomes the top. A rod is thus kept when only its rim reaches the area, but it
    // still stands at x, y.
    if (!areaHeightAt(area, x, y, z0, &top) && !areaHeightAt(area, x + h, y, z0, &top)
        && !areaHeightAt(area, x - h, y, z0, &top) && !areaHeightAt(area, x, y + h, z0, &top)
        && !areaHeightAt(area, x, y - h, z0, &top))
        return false;
    // Rods set earlier, border rods included, win over this point. The foot is then sought in the
    // whole mesh, without the box that limits border rods.
    if (nearPlacedRod(x, y, d))
        return false;
    *point = glm::vec4(x, y, top, rodBottom(x, y, top - 1.0f, nullptr));
    return true;
}
