#pragma once

#include "model/FacetGrid.h"
#include "model/PositionGroups.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QVector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// Support generator of one mesh. The preparation job takes the downward
// facing ("overhang") facets, groups them into connected areas and collects
// the vertical walls; the placement job puts rods along every area's border
// and on a grid over it. Both run on the global thread pool and work on the
// plate-space vertices as they were when the preparation started. A rod
// point is (x, y, top z, bottom z); bottom 0 is the build plate.
class CSupportHelper : public QObject
{
    Q_OBJECT
public:
    // Test seam: called on the pool thread before the preparation builds its
    // index and before the placement takes each area; the program sets none.
    enum class Job { Preparation, Placement };
    static void setJobHook(std::function<void(Job)> hook);

    CSupportHelper(int index, const QVector<glm::vec3>* vertices);
    // Stops this generator's jobs and waits for them.
    ~CSupportHelper() override;

    void startPrepareOverhang();
    // out is handed back through allSupportFinished.
    void startComputeSupports(QVector<glm::vec4>* out, float distance, float diameter, float minSpacing);
    int prepareOverhang();
    QVector<glm::vec4>* computeSupports(QVector<glm::vec4>* out, float distance, float diameter, float minSpacing);
    // point = (x, y, picked z, bottom): on success z becomes the overhang's
    // height and w the highest surface more than 1 below it, when there is
    // one. Always false while a preparation runs.
    bool findSupportPoint(glm::vec4* point) const;

    bool isPrepared() const { return m_bPrepared; }
    bool isComputed() const { return m_bComputed; }
    int getAreaCount() const { return m_iAreaCount; }
    const QVector<glm::vec3>& getOverhangFacets() const { return m_overhangFacets; }
    const QVector<int>& getAreaStarts() const { return m_areaStarts; }
    const QVector<glm::vec3>& getWallFacets() const { return m_wallFacets; }
    // The area's border edges, two points each.
    bool getAreaBoundary(int area, QVector<glm::vec3>* out) const;

signals:
    void prepareOverhandFinished();
    void allSupportFinished(QVector<glm::vec4>* coords);
    void progress(int id, int val);

public slots:
    void getAllSupportsCoordinatesFinished();

private:
    struct Box
    {
        float minX, maxX, minY, maxY, maxZ;
    };

    // The preparation on the copy of the vertices already taken. No job
    // lets an exception out: a failed one logs it and leaves no result.
    int prepareCopiedMesh();
    void forgetPreparation();
    void placeRods(QVector<glm::vec4>* out, float distance, float diameter, float minSpacing);
    void findOverhangFacets();
    int defineOverhangAreas();
    void findVerticalFacets();
    // False when the job was told to stop.
    bool indexOverhangs();
    // Whether another facet of the area [areaStart, areaEnd) has the edge
    // from vertex p to vertex q of the facet starting at vertex facet.
    bool isEdgeShared(int facet, int p, int q, int areaStart, int areaEnd) const;
    bool areaHeightAt(int area, float x, float y, float z0, float* z) const;
    // Rod bottom under (x, y) from z: the surface below, or 0. With a box,
    // only triangles near the area count.
    float rodBottom(float x, float y, float z, const Box* near) const;
    bool isNearWall(float x, float y, float top, float distance) const;
    bool nearPlacedRod(float x, float y, float d) const;
    bool probeGridPoint(int area, float x, float y, float z0, float d, glm::vec4* point);
    // False when the job was told to stop.
    bool placeBorderRods(int area, const QVector<glm::vec3>& boundary, const Box& box, float distance, float diameter,
                         QVector<glm::vec4>* out);
    void placeGridRods(int area, const Box& box, float distance, float diameter, float minSpacing,
                       QVector<glm::vec4>* out);
    bool aborted() const { return m_bAbort.load(std::memory_order_relaxed); }

    const float m_fOverhangAngle = 60.0f;
    int m_iAreaCount = 0;
    const QVector<glm::vec3>* m_pVertices;
    QVector<glm::vec3> m_mesh; // copy taken when the preparation starts
    QVector<glm::vec3> m_overhangFacets;
    QVector<int> m_areaStarts;
    QVector<glm::vec3> m_wallLines;
    QVector<glm::vec3> m_wallFacets;
    QVector<glm::vec2> m_placedRods;
    FacetGrid m_meshGrid;
    FacetGrid m_overhangGrid;
    std::unique_ptr<PositionGroups> m_overhangPositions; // over the grouped facets
    QFuture<int> m_prepareFuture;
    QFutureWatcher<int>* m_pPrepareWatcher = nullptr;
    QFuture<QVector<glm::vec4>*> m_computeFuture;
    QFutureWatcher<QVector<glm::vec4>*>* m_pComputeWatcher = nullptr;
    QVector<glm::vec4>* m_pPendingResult = nullptr; // not yet handed on
    std::atomic<bool> m_bPrepared{true};
    bool m_bComputed = true;
    std::atomic<bool> m_bAbort{false};
    int m_iIndex;
};
