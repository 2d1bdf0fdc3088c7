#pragma once

#include "app/preferenceSettings.h"
#include "profiles/CProfile.h"
#include "profiles/printSettings.h"

#include <QMap>
#include <QStringList>
#include <QUndoCommand>
#include <QVector>

class CProfileWatcher;

// Undoable changes of the live profile. Each keeps value copies of the
// data before and after the change and copies one set or the other into
// the watcher's profile.

// Base, advanced and expert records of up to two extruders; with them the
// support record and the start and end G-code of bundle 0 when those are
// given and differ from the profile's.
class CChangeSettings : public QUndoCommand
{
public:
    CChangeSettings(CProfileWatcher* watcher, QVector<profileLoaderStruct*>* oldSettings,
                    QVector<profileLoaderStruct*>* newSettings, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    // The support record and G-code lists, kept only when they change.
    struct Shared
    {
        supportSettings support;
        QStringList start;
        QStringList end;
    };
    void keepShared(const profileLoaderStruct* before, const profileLoaderStruct* after);
    void apply(const expertSettings* expert, const baseSettings* base, const advancedSettings* advanced,
               const Shared& shared);

    CProfileWatcher* m_pWatcher;
    bool m_bShared = false;
    Shared m_OldShared;
    Shared m_NewShared;
    expertSettings m_OldExpert[2];
    expertSettings m_NewExpert[2];
    baseSettings m_OldBase[2];
    baseSettings m_NewBase[2];
    advancedSettings m_OldAdvanced[2];
    advancedSettings m_NewAdvanced[2];
    int m_iCount = 0;
};

// Expert records of up to two extruders; emits nothing.
class CChangeExpertSettings : public QUndoCommand
{
public:
    CChangeExpertSettings(CProfileWatcher* watcher, QVector<expertSettings*>* oldSettings,
                          QVector<expertSettings*>* newSettings, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const expertSettings* records);

    CProfileWatcher* m_pWatcher;
    expertSettings m_OldExpert[2];
    expertSettings m_NewExpert[2];
    int m_iCount = 0;
};

// One support-rod field; consecutive edits of the same field merge into
// one command that keeps the values from before the first edit.
class CChangeSupportSettings : public QUndoCommand
{
public:
    // kind: 0 SectionalShape, 1 BaseDiameter, 2 BaseHeight, 3 HeadDiameter,
    // 4 HeadHeight, 5 RodDiameter, 6 DistanceBetweenRod.
    CChangeSupportSettings(int kind, CProfileWatcher* watcher, supportSettings* oldValues, supportSettings* newValues,
                           QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

    static const int Id = 7234;

private:
    void apply(const supportSettings* values);
    void updateText();

    int m_iKind;
    CProfileWatcher* m_pWatcher;
    supportSettings m_OldSettings;
    supportSettings m_NewSettings;
};

// The preference record together with the material map.
class CChangePreferenceSettings : public QUndoCommand
{
public:
    CChangePreferenceSettings(CProfileWatcher* watcher, preferenceSettings* oldSettings,
                              preferenceSettings* newSettings, QMap<QString, materialProperties>* oldMaterials,
                              QMap<QString, materialProperties>* newMaterials, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const preferenceSettings* settings, const QMap<QString, materialProperties>* materials);

    CProfileWatcher* m_pWatcher;
    preferenceSettings m_OldSettings;
    preferenceSettings m_NewSettings;
    QMap<QString, materialProperties> m_OldMaterials;
    QMap<QString, materialProperties> m_NewMaterials;
};

// Deletion of user-saved settings. The watcher marks the files deleted
// before the push, so the first redo does nothing.
class CDeleteSettings : public QUndoCommand
{
public:
    CDeleteSettings(CProfileWatcher* watcher, QStringList names, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    CProfileWatcher* m_pWatcher;
    QStringList m_lNames;
    bool m_bSkipRedo = true;
};
