#pragma once

#include "view/ChangeObject.h"
#include "workspace/CObjectSnapshots.h"
#include "workspace/sceneCommandHelpers.h"

#include <QString>
#include <QUndoCommand>
#include <QVector>

class CPrintableObject;
class glWidgetContainer;

// Undo step of a move, rotation, scaling or reset of the view's current
// object. It is pushed after the view's report; every object's position is
// kept, since placing one object can push others aside.
class CChangeObjectInScene : public QUndoCommand
{
public:
    // quaternion: x, y, z, w, copied here; may be null.
    CChangeObjectInScene(ChangeObject kind, float x, float y, float z, int axis, glWidgetContainer* workspace,
                         const float* quaternion, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return 5678; }
    bool mergeWith(const QUndoCommand* other) override;

    // A move of the object with this ID.
    bool isMoveOf(int objectId) const { return m_kind == Move && m_iObjectId == objectId; }
    // The object's new state differs from the one it had.
    bool changesObject() const;

private:
    bool isRotation() const;
    bool isScaling() const;
    void updateText();

    ChangeObject m_kind;
    char m_axis;
    float m_oldPosition[2] = {0.0f, 0.0f};
    float m_newPosition[2] = {0.0f, 0.0f};
    float m_newScale[3] = {1.0f, 1.0f, 1.0f};
    float m_oldScale[3] = {1.0f, 1.0f, 1.0f};
    float m_newAngles[3] = {0.0f, 0.0f, 0.0f};
    float m_oldAngles[3] = {0.0f, 0.0f, 0.0f};
    float m_newQuaternion[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float m_oldQuaternion[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    PlatePositions m_redoPositions;
    PlatePositions m_undoPositions;
    int m_iReselectId = 0;
    int m_iObjectId = 0;
    QString m_sObjectName;
    glWidgetContainer* m_pWorkspace;
    // The push's redo: the view has made the edit already.
    bool m_bFirstRedo = true;
};

// Undo step of objects added by loading a file or by one multiply action
// (all its copies join one step). Undo takes the objects off the plate and
// keeps them; redo puts the kept objects back.
class changeAddObjectToScene : public QUndoCommand
{
public:
    changeAddObjectToScene(ChangeObject kind, uint actionNumber, CPrintableObject* added,
                           const PlatePositions& snapshot, glWidgetContainer* workspace,
                           QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return 5677; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void updateText();

    ChangeObject m_kind;
    PlatePositions m_positionsBefore;
    PlatePositions m_positionsAfter;
    QVector<int> m_addedIds;
    uint m_iActionNumber;
    int m_iReselectId;
    // File names, without the folder.
    QString m_sFileName;
    // That of the object a copy was made from.
    QString m_sSourceName;
    glWidgetContainer* m_pWorkspace;
    CObjectSnapshots m_removed;
};

// Undo step of deleting the current object or clearing the plate. It is
// pushed before the view deletes; it keeps the objects that leave and puts
// them back on undo, with their IDs, list order and positions.
class CUndoDeleteObjectFromScene : public QUndoCommand
{
public:
    CUndoDeleteObjectFromScene(ChangeObject kind, const PlatePositions& snapshot, glWidgetContainer* workspace,
                               QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return 5679; }

private:
    PlatePositions m_positions;
    QVector<int> m_plateIds;
    QVector<int> m_deletedIds;
    CObjectSnapshots m_deleted;
    int m_iReselectId = 0;
    glWidgetContainer* m_pWorkspace;
    bool m_bFirstRedo = true;
};
