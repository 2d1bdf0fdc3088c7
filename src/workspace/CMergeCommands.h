#pragma once

#include "workspace/CObjectSnapshots.h"
#include "workspace/sceneCommandHelpers.h"

#include <QUndoCommand>
#include <QVector>

class CPrintableObject;
class glWidgetContainer;

// Undo step of merging the view's current object into its merge partner.
// The push's redo makes the merge: the merged-away object then lives on,
// mesh-less, as the target's merged-part record, and the step keeps
// stand-ins of it and of the target as they were. Undo and redo then swap
// the objects before and the merged object on the plate whole, nothing
// computed again; each side keeps its arrays and GPU buffers meanwhile.
class CUndoMergeObject : public QUndoCommand
{
public:
    CUndoMergeObject(const PlatePositions& snapshot, glWidgetContainer* workspace, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return 5680; }
    bool mergeWith(const QUndoCommand*) override { return false; }

private:
    // The push's redo.
    void merge(scene* plate);

    QVector<int> m_mergedAwayIds;
    QVector<int> m_plateIds;
    QVector<int> m_mergedPlateIds; // the plate's order and positions once merged
    PlatePositions m_mergedPositions;
    PlatePositions m_positions;
    int m_iTargetId = 0;
    int m_iReselectId = 0;
    glWidgetContainer* m_pWorkspace;
    CObjectSnapshots m_before; // the target and the merged-away objects while merged
    CObjectSnapshots m_merged; // the merged target while undone
};

// Undo step of giving the parts of the current merged object back to their
// own objects: one selected part, or all of them.
class CUndoUnmergeObject : public QUndoCommand
{
public:
    CUndoUnmergeObject(const PlatePositions& snapshot, int partIndex, glWidgetContainer* workspace,
                       QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return 5681; }

private:
    glWidgetContainer* m_pWorkspace;
    int m_iObjectId = 0;
    int m_iPartIndex;
    // The parts that leave, in part order: their index in the object and
    // the ID of the object they go back to.
    QVector<QPair<int, int>> m_parts;
    QVector<int> m_plateIds;
    PlatePositions m_positions;
    bool m_bFirstRedo = true;
};

// Undo step of splitting an object into its connected parts. The split
// object's first mesh keeps all its vertices, part after part; only its
// vertex count is cut to the first part.
class CChangeSplitObject : public QUndoCommand
{
public:
    // objects: the split object, then each new part; boundaries: the first
    // vertex of each part in the split object's first mesh, then its count.
    CChangeSplitObject(const QVector<CPrintableObject*>& objects, const QVector<int>& boundaries,
                       const PlatePositions& snapshot, glWidgetContainer* workspace, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return 5678; }

private:
    void cutFirstMesh(CPrintableObject* obj, int count) const;

    PlatePositions m_positionsBefore;
    PlatePositions m_positionsAfter;
    QVector<int> m_objectIds;
    QVector<int> m_boundaries;
    glWidgetContainer* m_pWorkspace;
};
