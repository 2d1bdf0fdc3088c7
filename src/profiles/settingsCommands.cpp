/*
 * Undo commands for profile changes. Apart from the deletion command, each takes its own copies of
 * the old and new values when constructed, and undo() and redo() pass one of the two sets to a
 * common apply(). That writes into the profile obtained from the watcher and then notifies, so
 * listeners find the new values in place. QUndoStack::push() calls redo() at once, so pushing a
 * command also applies it. The deletion command keeps only names and leaves removing and restoring
 * to profileLoader.
 */
#include "profiles/settingsCommands.h"

#include "app/shownNumber.h"
#include "profiles/CProfileWatcher.h"
#include "profiles/profileLoader.h"
#include "profiles/settingsCopy.h"

#include <QObject>

// ---- base, advanced and expert records

CChangeSettings::CChangeSettings(CProfileWatcher* watcher, QVector<profileLoaderStruct*>* oldSettings,
                                 QVector<profileLoaderStruct*>* newSettings, QUndoCommand* parent)
    : QUndoCommand(parent), m_pWatcher(watcher)
{
    // Records at most two entries, and no more than both vectors hold: three old and one new give
    // one. The entries themselves must not be null, as they are dereferenced unchecked.
    for (int i = 0; i < oldSettings->size() && i < newSettings->size() && i < 2; ++i) {
        const profileLoaderStruct* before = oldSettings->at(i);
        const profileLoaderStruct* after = newSettings->at(i);
        copyExpertSettings(&m_OldExpert[i], before->pExpertSettings);
        copyBaseSettings(&m_OldBase[i], before->pBaseSettings);
        copyAdvancedSettings(&m_OldAdvanced[i], before->pAdvancedSettings);
        copyExpertSettings(&m_NewExpert[i], after->pExpertSettings);
        copyBaseSettings(&m_NewBase[i], after->pBaseSettings);
        copyAdvancedSettings(&m_NewAdvanced[i], after->pAdvancedSettings);
        ++m_iCount;
    }
    // Support settings and G-code exist once per profile, so they are taken from entry 0 alone.
    if (m_iCount > 0)
        keepShared(oldSettings->at(0), newSettings->at(0));
    setText(QObject::tr("Change settings"));
}

void CChangeSettings::keepShared(const profileLoaderStruct* before, const profileLoaderStruct* after)
{
    for (const profileLoaderStruct* bundle : {before, after}) {
        // If either side lacks one of these parts, nothing shared is recorded, and apply() leaves
        // the profile's support settings and G-code alone.
        if (!bundle->pSupportSettings || !bundle->pStartGCode || !bundle->pEndGCode)
            return;
    }
    // Equal shared parts are not recorded either. Undoing a pure record change then neither
    // overwrites support settings and G-code nor announces a change to them.
    if (!differs(*before->pSupportSettings, *after->pSupportSettings) && *before->pStartGCode == *after->pStartGCode
        && *before->pEndGCode == *after->pEndGCode)
        return;
    m_bShared = true;
    m_OldShared = {*before->pSupportSettings, *before->pStartGCode, *before->pEndGCode};
    m_NewShared = {*after->pSupportSettings, *after->pStartGCode, *after->pEndGCode};
}

void CChangeSettings::apply(const expertSettings* expert, const baseSettings* base, const advancedSettings* advanced,
                            const Shared& shared)
{
    // Fetched anew on each step instead of being stored, so the command works on the profile the
    // watcher has at that moment.
    CProfile* profile = m_pWatcher->profile();
    for (int i = 0; i < m_iCount; ++i) {
        copyExpertSettings(profile->getExpertSettings(i), &expert[i]);
        copyBaseSettings(profile->getBaseSettings(i), &base[i]);
        copyAdvancedSettings(profile->getAdvancedSettings(i), &advanced[i]);
    }
    // Has to follow the loop, so that the records are already replaced when it runs.
    profile->publishLayerHeights();
    if (m_bShared) {
        copySupportSettings(&profile->m_SupportSettings, &shared.support);
        profile->m_lStartGCode = shared.start;
        profile->m_lEndGCode = shared.end;
        m_pWatcher->notifyChanged(CProfileWatcher::SupportAndGCodeChanged, -1);
    }
    // Every step, undone or done again, changes what the plate is sliced with.
    m_pWatcher->notifyChanged(CProfileWatcher::PrintSettingsChanged, -1);
}

void CChangeSettings::redo()
{
    apply(m_NewExpert, m_NewBase, m_NewAdvanced, m_NewShared);
}

void CChangeSettings::undo()
{
    apply(m_OldExpert, m_OldBase, m_OldAdvanced, m_OldShared);
}

// ---- expert records

CChangeExpertSettings::CChangeExpertSettings(CProfileWatcher* watcher, QVector<expertSettings*>* oldSettings,
                                             QVector<expertSettings*>* newSettings, QUndoCommand* parent)
    : QUndoCommand(parent), m_pWatcher(watcher), m_iCount(qMin(qMin(oldSettings->size(), newSettings->size()), 2))
{
    // m_iCount is the smaller of the two sizes, capped at 2, so neither vector is read past its
    // end.
    for (int i = 0; i < m_iCount; ++i) {
        copyExpertSettings(&m_OldExpert[i], oldSettings->at(i));
        copyExpertSettings(&m_NewExpert[i], newSettings->at(i));
    }
    setText(QObject::tr("Change expert settings"));
}

void CChangeExpertSettings::apply(const expertSettings* records)
{
    for (int i = 0; i < m_iCount; ++i)
        copyExpertSettings(m_pWatcher->profile()->getExpertSettings(i), &records[i]);
    m_pWatcher->notifyChanged(CProfileWatcher::PrintSettingsChanged, -1);
}

void CChangeExpertSettings::redo()
{
    apply(m_NewExpert);
}

void CChangeExpertSettings::undo()
{
    apply(m_OldExpert);
}

// ---- one support field

CChangeSupportSettings::CChangeSupportSettings(int kind, CProfileWatcher* watcher, supportSettings* oldValues,
                                               supportSettings* newValues, QUndoCommand* parent)
    : QUndoCommand(parent), m_iKind(kind), m_pWatcher(watcher)
{
    copySupportSettings(&m_OldSettings, oldValues);
    copySupportSettings(&m_NewSettings, newValues);
    updateText();
}

void CChangeSupportSettings::updateText()
{
    const auto number = [](double value) { return shownNumber(value, 'g', 6); };
    const supportSettings& s = m_NewSettings;
    // m_iKind picks only the text shown for the step, which names the new value. An unknown kind
    // gives an empty text, but the command still applies.
    switch (m_iKind) {
    case 0: setText(QObject::tr("Set sectional shape (%1)").arg(s.SectionalShape)); break;
    case 1: setText(QObject::tr("Set base diameter (%1)").arg(number(s.BaseDiameter))); break;
    case 2: setText(QObject::tr("Set base height (%1)").arg(number(s.BaseHeight))); break;
    case 3: setText(QObject::tr("Set head diameter (%1)").arg(number(s.HeadDiameter))); break;
    case 4: setText(QObject::tr("Set head height (%1)").arg(number(s.HeadHeight))); break;
    case 5: setText(QObject::tr("Set rod diameter (%1)").arg(number(s.RodDiameter))); break;
    case 6: setText(QObject::tr("Set distance between rod (%1)").arg(number(s.DistanceBetweenRod))); break;
    default: setText(QString()); break;
    }
}

void CChangeSupportSettings::apply(const supportSettings* values)
{
    // Copies the whole record, not just the field named by m_iKind. The old and new records must
    // therefore agree in their other fields, or those change as well.
    copySupportSettings(&m_pWatcher->profile()->m_SupportSettings, values);
    m_pWatcher->notifyChanged(CProfileWatcher::SupportChanged, -1);
}

void CChangeSupportSettings::redo()
{
    apply(&m_NewSettings);
}

void CChangeSupportSettings::undo()
{
    apply(&m_OldSettings);
}

int CChangeSupportSettings::id() const
{
    // QUndoStack offers a command for merging only when both ids are equal and not -1. The
    // static_cast in mergeWith() depends on no other command class returning this id.
    return Id;
}

bool CChangeSupportSettings::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const CChangeSupportSettings*>(other);
    // Only steps on the same field merge. Base diameter 2 to 3, then 3 to 4, becomes one step from
    // 2 to 4: m_OldSettings stays, so a single undo returns to 2.
    if (next->m_iKind != m_iKind)
        return false;
    // Copied by value because the stack deletes the other command after a successful merge.
    copySupportSettings(&m_NewSettings, &next->m_NewSettings);
    updateText();
    return true;
}

// ---- preferences and material map

CChangePreferenceSettings::CChangePreferenceSettings(CProfileWatcher* watcher, preferenceSettings* oldSettings,
                                                     preferenceSettings* newSettings,
                                                     QMap<QString, materialProperties>* oldMaterials,
                                                     QMap<QString, materialProperties>* newMaterials,
                                                     QUndoCommand* parent)
    : QUndoCommand(parent), m_pWatcher(watcher)
{
    copyPreferenceSettings(&m_OldSettings, oldSettings);
    copyPreferenceSettings(&m_NewSettings, newSettings);
    copyMaterialMap(&m_OldMaterials, oldMaterials);
    copyMaterialMap(&m_NewMaterials, newMaterials);
    setText(QObject::tr("Change preference settings"));
}

void CChangePreferenceSettings::apply(const preferenceSettings* settings,
                                      const QMap<QString, materialProperties>* materials)
{
    CProfile* profile = m_pWatcher->profile();
    // Must be worked out before the copy below; afterwards both sides would be equal and the
    // difference lost. It selects which of the two notifications is sent.
    const bool sliced = CProfileWatcher::slicedPreferencesDiffer(profile->m_PreferenceSettings, *settings);
    copyPreferenceSettings(&profile->m_PreferenceSettings, settings);
    copyMaterialMap(&profile->m_mMaterials, materials);
    m_pWatcher->notifyChanged(
        sliced ? CProfileWatcher::PreferencesChanged : CProfileWatcher::UnslicedPreferencesChanged, -1);
}

void CChangePreferenceSettings::redo()
{
    apply(&m_NewSettings, &m_NewMaterials);
}

void CChangePreferenceSettings::undo()
{
    apply(&m_OldSettings, &m_OldMaterials);
}

// ---- deleted user-saved settings

CDeleteSettings::CDeleteSettings(CProfileWatcher* watcher, QStringList names, QUndoCommand* parent)
    : QUndoCommand(parent), m_pWatcher(watcher), m_lNames(std::move(names))
{
    // Reads m_lNames, since names has already been moved from.
    setText(QObject::tr("Delete predefined settings (%1)").arg(m_lNames.join(QStringLiteral(", "))));
}

void CDeleteSettings::redo()
{
    // With the flag set, the redo() made by push() does nothing and sends no notification. The
    // flag is cleared on that call, so a redo after an undo really deletes.
    if (m_bSkipRedo) {
        m_bSkipRedo = false;
        return;
    }
    profileLoader().deleteUserSettings(m_lNames);
    m_pWatcher->notifyChanged(CProfileWatcher::SettingsDeleted, 0);
}

void CDeleteSettings::undo()
{
    // Only the names are kept here, so undo depends on profileLoader still being able to bring
    // back the settings stored under them.
    profileLoader().restoreUserSettings(m_lNames);
    m_pWatcher->notifyChanged(CProfileWatcher::SettingsDeleted, 0);
}
