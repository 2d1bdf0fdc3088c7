#include "workspace/CSceneSteps.h"

#include "workspace/CSceneCommands.h"

#include <QUndoStack>

CSceneSteps::CSceneSteps(QObject* parent) : QObject(parent)
{}

CSceneSteps::~CSceneSteps() = default;

void CSceneSteps::setStack(QUndoStack* stack)
{
    if (m_pStack)
        disconnect(m_pStack, nullptr, this, nullptr);
    m_pStack = stack;
    m_pWaiting.reset();
    // An undo, a redo or a settings step moves the stack on: the waiting
    // report describes a state that may be gone.
    if (stack)
        connect(stack, &QUndoStack::indexChanged, this, [this] {
            if (!m_bPushing)
                m_pWaiting.reset();
        });
}

void CSceneSteps::report(std::unique_ptr<CChangeObjectInScene> change)
{
    // A report of another object or kind: the waiting one saw no change.
    if (m_pWaiting && !m_pWaiting->mergeWith(change.get()))
        m_pWaiting.reset();
    // A report that holds a change of its own (a drop) opens no edit.
    const bool fresh = !change->changesObject();
    if (!m_pWaiting) {
        if (fresh)
            m_pWaiting = std::move(change);
        else
            pushNow(change.release());
    } else if (m_pWaiting->changesObject()) {
        pushNow(m_pWaiting.release());
        if (fresh)
            m_pWaiting = std::move(change);
    } else if (fresh) {
        m_pWaiting = std::move(change); // the same state, as it stands now
    }
}

void CSceneSteps::push(QUndoCommand* step)
{
    m_pWaiting.reset();
    pushNow(step);
}

void CSceneSteps::takeBackMoveOf(int objectId)
{
    if (m_pWaiting && m_pWaiting->isMoveOf(objectId)) {
        m_pWaiting->undo();
        m_pWaiting.reset();
    }
}

void CSceneSteps::pushNow(QUndoCommand* step)
{
    if (!m_pStack) {
        delete step;
        return;
    }
    m_bPushing = true;
    m_pStack->push(step);
    m_bPushing = false;
}
