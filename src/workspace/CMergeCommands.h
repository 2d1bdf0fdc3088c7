#pragma once

#include "CObjectSnapshots.h"
#include "sceneCommandHelpers.h"

#include <QUndoCommand>
#include <QVector>

class CPrintableObject;
class glWidgetContainer;

// Undo step of merging the view's current object into its merge partner.
// The push's redo makes the merge: the merged-away object then lives on,
// mesh-less, as the target's merged-part record, and the step keeps a
// stand-in of it as it was, which undo puts back on the plate.
class CUndoMergeObject : public QUndoCommand
{
public:
    CUndoMergeObject(const PlatePositions& snapshot, glWidgetContainer* workspace,
                     QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return 5680; }
    bool mergeWith(const QUndoCommand*) override { return false; }

private:
    // Takes the meshes of the merged-away object standIn stands for out of
    // target and deletes its records there; false when target holds none.
    bool takeOut(CPrintableObject* target, const CPrintableObject* standIn) const;

    QVector<int> m_mergedAwayIds;
    QVector<int> m_plateIds;
    PlatePositions m_positions;
    int m_iTargetId = 0;
    int m_iReselectId = 0;
    glWidgetContainer* m_pWorkspace;
    CObjectSnapshots m_mergedAway;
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
                       const PlatePositions& snapshot, glWidgetContainer* workspace,
                       QUndoCommand* parent = nullptr);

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
