#pragma once

#include "profiles/printSettings.h"

#include <QUndoCommand>
#include <QVector>

#include <glm/vec2.hpp>

class CPrintableObject;
class CSupportObject;
class glWidgetContainer;

// One rod as the support commands keep it. A rod built from it again has
// the same position, heights and settings, so it is found by them.
struct SupportRodRecord
{
    glm::vec2 position; // relative to the object
    float top = 0.0f;
    float bottom = 0.0f;
    supportSettings settings;

    static SupportRodRecord of(const CSupportObject* rod);
    bool describes(const CSupportObject* rod) const;
};

// Rods of one object, which is found again by its ID.
struct ObjectSupportRecord
{
    int objectId = 0;
    QVector<SupportRodRecord> rods;

    // Every rod of obj.
    static ObjectSupportRecord of(const CPrintableObject* obj);
};

// The record both support commands start from: one rod of an object, all
// rods of an object, or all rods of every object on the plate.
class changeSupportBase : public QUndoCommand
{
public:
    // kind: 0 add, 1 remove. With no object every object on the plate is
    // recorded, with no rod every rod of the object.
    changeSupportBase(int kind, glWidgetContainer* workspace, CPrintableObject* obj, CSupportObject* rod,
                      QUndoCommand* parent = nullptr);
    changeSupportBase(int kind, glWidgetContainer* workspace, const QVector<ObjectSupportRecord>& objects,
                      QUndoCommand* parent = nullptr);
    ~changeSupportBase() override;

    const QVector<ObjectSupportRecord>& records() const { return m_objects; }
    bool hasRods() const;

protected:
    // Takes the recorded rods off their objects: the first rod each record describes.
    void removeRods();
    // Builds the recorded rods again on their objects.
    void buildRods();

    QVector<ObjectSupportRecord> m_objects;
    int m_iKind;
    glWidgetContainer* m_pWorkspace;
};

// Undo step of rods added: the push finds them on the plate already.
class changeAddSupport : public changeSupportBase
{
public:
    changeAddSupport(glWidgetContainer* workspace, CPrintableObject* obj, CSupportObject* rod,
                     QUndoCommand* parent = nullptr);
    changeAddSupport(glWidgetContainer* workspace, const QVector<ObjectSupportRecord>& objects,
                     QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return 5674; }

private:
    bool m_bUndone = false;
};

// Undo step of rods removed: the push comes first, the caller then removes them.
class changeDeleteSupport : public changeSupportBase
{
public:
    changeDeleteSupport(glWidgetContainer* workspace, CPrintableObject* obj, CSupportObject* rod,
                        QUndoCommand* parent = nullptr);
    changeDeleteSupport(glWidgetContainer* workspace, const QVector<ObjectSupportRecord>& objects,
                        QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return 5675; }

private:
    bool m_bFirstRedo = true;
};
