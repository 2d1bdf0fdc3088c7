#pragma once

#include <QObject>

#include <memory>

class CChangeObjectInScene;
class QUndoCommand;
class QUndoStack;

// The scene's way onto the undo stack. The view reports an object's
// position, rotation or scale before and after each edit; the report that
// opens an edit waits here and becomes a step only once a later report of
// the same object and kind shows it changed. A click that only selects thus
// leaves the stack as it was, its redo part too.
class CSceneSteps : public QObject
{
    Q_OBJECT

public:
    explicit CSceneSteps(QObject* parent = nullptr);
    ~CSceneSteps() override;

    void setStack(QUndoStack* stack);

    // One report of an object's state (a move, rotation or scaling).
    void report(std::unique_ptr<CChangeObjectInScene> change);
    // Any other step; the waiting report is dropped.
    void push(QUndoCommand* step);
    // A drag of the object that ends in a merge: its objects go back where
    // the waiting move found them, and the move is no step.
    void takeBackMoveOf(int objectId);

private:
    void pushNow(QUndoCommand* step);

    QUndoStack* m_pStack = nullptr;
    std::unique_ptr<CChangeObjectInScene> m_pWaiting;
    bool m_bPushing = false;
};
