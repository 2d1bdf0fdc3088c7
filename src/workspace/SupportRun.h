#pragma once

#include <QMap>
#include <QSet>
#include <QUndoCommand>
#include <QVector>

#include <memory>
#include <utility>

class WorkspaceProbe;

// The support tool's operation on the objects concerned (by ID): their
// preparation's progress, which of them has ended it, and the step of rods
// for all overhangs while they place theirs.
class SupportRun
{
public:
    // A preparation begins: no object is concerned yet.
    void begin();
    // The object is concerned, at 0 %.
    void add(int id) { m_progress[uint(id)] = 0; }
    // Rods are placed on the prepared objects: each starts again at 0 %.
    void restart();
    bool isPrepared(int id) const { return m_progress.contains(uint(id)); }
    // The object's progress in percent; the average over all objects when
    // it changed with this, else -1. Objects not concerned are ignored.
    int setProgress(uint id, int progress);
    // Every object concerned is at 100 %.
    bool isDone() const;
    // The object's operation ended; false when it had ended already.
    bool end(int id);

    // The step of rods for all overhangs, holding the removed rods, while
    // the objects place theirs.
    QUndoCommand* step() const { return m_pStep.get(); }
    void startStep(std::unique_ptr<QUndoCommand> step) { m_pStep = std::move(step); }
    std::unique_ptr<QUndoCommand> takeStep() { return std::move(m_pStep); }
    void addPlacing(int id) { m_placing.append(id); }
    int placingCount() const { return m_placing.size(); }
    // Every object placing its rods has ended.
    bool isPlaced() const;
    // The objects that were placing their rods.
    QVector<int> takePlacing() { return std::exchange(m_placing, {}); }

    // A slice stopped by the tool runs again once its rods are placed.
    bool reslicesAfter() const { return m_bResliceAfter; }
    void setReslicesAfter(bool reslice) { m_bResliceAfter = reslice; }
    bool isForAllObjects() const { return m_bAllObjects; }

private:
    friend class WorkspaceProbe;

    // Preparation per object ID, in percent.
    QMap<uint, int> m_progress;
    bool m_bResliceAfter = false;
    bool m_bAllObjects = false;
    // IDs of the objects whose end of the running operation has arrived.
    QSet<int> m_ended;
    std::unique_ptr<QUndoCommand> m_pStep;
    QVector<int> m_placing;
};
