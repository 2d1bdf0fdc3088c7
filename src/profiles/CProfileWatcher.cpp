/*
 * Stands between the windows and one CProfile: it loads, changes and saves the profile's settings
 * and emits signals so that the views follow. It works through pointers into the profile, so
 * loaders and setters write straight into the live records. Most edits of settings are also pushed
 * onto a shared undo stack, and for preferences and print settings the push has to come before the
 * live record is overwritten. A second copy of the preferences remembers what was last stored and
 * decides whether a save is needed. Loading fills the records first and emits the signals about
 * them afterwards.
 */
#include "profiles/CProfileWatcher.h"

#include "app/CGlobalSettings.h"
#include "app/preferenceLoader.h"
#include "profiles/defaultProfileLoader.h"
#include "profiles/settingsCommands.h"
#include "profiles/settingsCopy.h"
#include "profiles/txtProfileLoader.h"

#include <QUndoStack>
#include <QtDebug>

// A settings name containing this text means a built-in preset; other names belong to saved
// settings. The check is a plain search, so the marker may stand anywhere in the name.
const QString CProfileWatcher::PresetMarker = QStringLiteral("@$@$%");

namespace {

// Preset number after the last "_" of a preset name; 0 when it is not a number.
int presetNumber(const QString& name)
{
    // The marker followed by _3 gives 3. Without an underscore the search returns -1, so the whole
    // name is tried as a number.
    return name.mid(name.lastIndexOf(QLatin1Char('_')) + 1).toInt();
}

// The settings name of a loaded built-in preset.
QString presetSettingsName(int preset)
{
    // Writes the form that presetNumber reads back, so a preset survives being stored as a name.
    return CProfileWatcher::PresetMarker + QLatin1Char('_') + QString::number(preset);
}

// The preferences that reach neither the plate nor the engine: the
// program's looks, language and input, and the printer link.
bool otherPreferencesDiffer(const preferenceSettings& a, const preferenceSettings& b)
{
    bool differ = a.MousePan != b.MousePan || a.MouseRotate != b.MouseRotate || a.MouseZoom != b.MouseZoom
                  || a.MouseObjDrag != b.MouseObjDrag || a.MouseObjRot != b.MouseObjRot
                  || a.MouseObjScale != b.MouseObjScale || a.MouseObjMultipleSelection != b.MouseObjMultipleSelection
                  || a.MouseObjMerge != b.MouseObjMerge || a.SerilPort != b.SerilPort || a.Baudrate != b.Baudrate
                  || a.Language != b.Language || a.UsingStyle != b.UsingStyle
                  || a.UsingDotDecimalMark != b.UsingDotDecimalMark
                  || a.DrawRectangleForAllParts != b.DrawRectangleForAllParts || a.DebugMode != b.DebugMode
                  || a.LayerViewAnimation != b.LayerViewAnimation;
    for (int i = 0; i < 5; ++i) {
        if (a.ModelColor[i] != b.ModelColor[i])
            differ = true;
    }
    return differ;
}

} // namespace

// Compares the preferences that matter to the plate or the engine. Together with
// otherPreferencesDiffer it decides whether anything changed, and alone whether the scene is
// refreshed, so a new preference field has to be added to one of the two or its change goes
// unnoticed.
bool CProfileWatcher::slicedPreferencesDiffer(const preferenceSettings& a, const preferenceSettings& b)
{
    bool differ = a.E_Step != b.E_Step || a.MachineWidth != b.MachineWidth || a.MachineDepth != b.MachineDepth
                  || a.MachineHeight != b.MachineHeight || a.ExtruderCount != b.ExtruderCount
                  || a.HeatedBed != b.HeatedBed || !(a.HeadSizeXmin == b.HeadSizeXmin)
                  || !(a.HeadSizeYmin == b.HeadSizeYmin) || !(a.HeadSizeXmax == b.HeadSizeXmax)
                  || !(a.HeadSizeYmax == b.HeadSizeYmax) || !(a.GantryHeight == b.GantryHeight)
                  || a.Density != b.Density || a.CostKg != b.CostKg || a.CostM != b.CostM
                  || a.GcodeFlavorType != b.GcodeFlavorType || a.DistanceBetweenPartsX != b.DistanceBetweenPartsX
                  || a.DistanceBetweenPartsY != b.DistanceBetweenPartsY;
    for (int i = 0; i < 3; ++i) {
        if (!(a.ExtruderOffset_X[i] == b.ExtruderOffset_X[i]) || !(a.ExtruderOffset_Y[i] == b.ExtruderOffset_Y[i]))
            differ = true;
    }
    return differ;
}

// Keeps addresses inside the profile, not copies, so the profile must outlive this object,
// including its destructor, which may still save through them. The stored preferences are a real
// copy, the baseline for later comparisons.
CProfileWatcher::CProfileWatcher(CProfile* profile, QUndoStack* stack, QObject* parent)
    : QObject(parent),
      m_pPreferenceSettings(&profile->m_PreferenceSettings),
      m_pSupportSettings(&profile->m_SupportSettings),
      m_pStartGCode(&profile->m_lStartGCode),
      m_pEndGCode(&profile->m_lEndGCode),
      m_pMaterials(&profile->m_mMaterials),
      m_pProfile(profile),
      m_storedPreferences(profile->m_PreferenceSettings),
      m_pUndoStack(stack)
{}

// Saves only if saveOnQuit has not run yet. Failures are dropped here, so a caller that wants to
// show them has to call saveOnQuit beforehand.
CProfileWatcher::~CProfileWatcher()
{
    if (!m_bSavedOnQuit)
        saveOnQuit();
    purgeDeletedSettings();
}

QList<WriteFailure> CProfileWatcher::saveOnQuit()
{
    // Set before the attempts, so the destructor does not save again even when one of them fails.
    m_bSavedOnQuit = true;
    QList<WriteFailure> failures;
    WriteFailure failure;
    if (!storePreferences(&failure))
        failures << failure;
    // Tried even if the preferences could not be written, so one failure does not cost the user
    // the settings as well.
    if (!saveSettingsToProject(txtProfileLoader::lastSettingsPath(), &failure))
        failures << failure;
    return failures;
}

// Returns true without writing when nothing differs from the stored copy.
bool CProfileWatcher::storePreferences(WriteFailure* failure)
{
    if (!slicedPreferencesDiffer(*m_pPreferenceSettings, m_storedPreferences)
        && !otherPreferencesDiffer(*m_pPreferenceSettings, m_storedPreferences))
        return true;
    if (!preferenceLoader().saveCurrentPreferenceChanges(m_storedPreferences, *m_pPreferenceSettings, failure))
        return false;
    // The baseline moves only after a successful write; after a failure the difference remains and
    // the next call tries again.
    m_storedPreferences = *m_pPreferenceSettings;
    return true;
}

CProfile* CProfileWatcher::profile() const
{
    return m_pProfile;
}

const SettingsFileRepair& CProfileWatcher::lastSettingsRepair() const
{
    return m_lastSettingsRepair;
}

// Gathers pointers to the live records of one extruder, so whatever a loader writes through the
// result lands in the profile. Support settings and G-code exist once for both extruders and are
// set only when shared is true.
profileLoaderStruct CProfileWatcher::bundle(int extruder, bool shared, int material) const
{
    profileLoaderStruct settings;
    settings.pBaseSettings = m_pProfile->getBaseSettings(extruder);
    settings.pAdvancedSettings = m_pProfile->getAdvancedSettings(extruder);
    settings.pExpertSettings = m_pProfile->getExpertSettings(extruder);
    if (shared) {
        settings.pSupportSettings = m_pSupportSettings;
        settings.pStartGCode = m_pStartGCode;
        settings.pEndGCode = m_pEndGCode;
    }
    settings.iExtruder = extruder;
    settings.iMaterial = material;
    return settings;
}

void CProfileWatcher::loadInitialSettings()
{
    preferenceLoader().loadCurrentPreference(m_pPreferenceSettings);
    // What has just been loaded becomes the baseline, so quitting without a change writes no
    // preferences.
    m_storedPreferences = *m_pPreferenceSettings;

    profileLoader loader;
    // Only when all three texts are empty do the material values come from the loader, and the
    // texts are then built from them. One filled text is enough to have the stored ones parsed
    // instead.
    if (m_pPreferenceSettings->Density.isEmpty() && m_pPreferenceSettings->CostKg.isEmpty()
        && m_pPreferenceSettings->CostM.isEmpty()) {
        QStringList names;
        QList<double> densities, costsPerKg, costsPerMetre;
        loader.getMaterialProperties(&names, &densities, &costsPerKg, &costsPerMetre);
        m_pProfile->setMaterialValues(&names, &densities, &costsPerKg, &costsPerMetre);
        const QString costM = m_pProfile->updateCostMText();
        const QString costKg = m_pProfile->updateCostKgText();
        const QString density = m_pProfile->updateDensityText();
        qDebug() << density << costKg << costM;
    } else {
        m_pProfile->parseMaterialText(m_pPreferenceSettings->Density, m_pPreferenceSettings->CostKg,
                                      m_pPreferenceSettings->CostM);
    }

    QStringList list;
    loader.getSupportTypeList(&list, false);
    // The receiver gets the address of a local list that is cleared and reused below, so it has to
    // take the entries while the signal is being handled.
    if (!list.isEmpty())
        emit fillList(SupportTypeList, &list, 0);
    list.clear();
    loader.getSectionalShapeList(&list);
    if (!list.isEmpty())
        emit fillList(SectionalShapeList, &list, 0);

    m_sSettingsName = CGlobalSettings::lastProfileName;
    // The stored file name decides whether a preset was in use, not the settings name taken above.
    const bool isPreset = CGlobalSettings::lastProfileFileName.contains(PresetMarker);

    // Filled by the loader now and sent with setDefaultSupport at the end, once the support
    // settings have their final values.
    supportSettings min, max;
    loadSupportDefaults(&loader, &min, &max);

    if (isPreset) {
        // An unknown preset number would leave the fresh records empty.
        int preset = presetNumber(CGlobalSettings::lastProfileFileName);
        if (!loadPresetRecords(&loader, preset)) {
            preset = 0;
            loadPresetRecords(&loader, preset);
        }
        m_sSettingsName = presetSettingsName(preset);
    } else {
        for (int e = 0; e < 2; ++e)
            loader.loadSettings(m_sSettingsName, bundle(e, true, 0));
    }
    // The settings in use at the last quit, edits not saved by name included.
    m_lastSettingsRepair =
        loader.takeSettingsFile(txtProfileLoader::lastSettingsPath(), bundle(0, true, 0), bundle(1, true, 0));
    // Done after the last settings file has been applied, so the published heights are those of
    // the final records. The signals below follow for the same reason.
    m_pProfile->publishLayerHeights();

    emit setDefaultSupport(&min, &max, m_pSupportSettings);
    emit setGCode(*m_pStartGCode, *m_pEndGCode);
    emit setExtruderCount(m_pPreferenceSettings->ExtruderCount);
    emit enableHeatedBed(m_pPreferenceSettings->HeatedBed);
    emit setProfileName(getDisplayName());
}

void CProfileWatcher::loadSupportDefaults(profileLoader* loader, supportSettings* min, supportSettings* max)
{
    // The loader keeps the rod values within their compiled-in limits.
    loader->getSupportSettingsLimits(min, max, m_pSupportSettings);
}

// Loads the preset for both extruders, each with its own last material, then the default G-code.
// The bundles leave out the shared parts, so support settings are not touched here and callers
// deal with them through loadSupportDefaults. False means that at least one extruder failed; the
// call stands left of the && so that the second is loaded even after the first fails.
bool CProfileWatcher::loadPresetRecords(profileLoader* loader, int preset)
{
    bool loaded = true;
    for (int e = 0; e < 2; ++e)
        loaded = loader->loadPreset(preset, bundle(e, false, getMaterialIndex(e, loader))) && loaded;
    loader->getDefaultGCode(m_pStartGCode, m_pEndGCode);
    return loaded;
}

int CProfileWatcher::getMaterialIndex(int extruder, profileLoader* loader)
{
    const QString name = CGlobalSettings::getLastMaterial(extruder);
    if (!loader || name.isEmpty())
        return 0;
    qDebug() << "---------------------------------" << name;
    QStringList materials;
    loader->getMaterialList(&materials, true);
    // A material that is no longer in the list gives -1, which becomes 0, the first entry.
    return qMax(0, materials.indexOf(name));
}

int CProfileWatcher::getMaterialIndex(int extruder)
{
    profileLoader loader;
    return getMaterialIndex(extruder, &loader);
}

void CProfileWatcher::updateExtruderCount()
{
    emit setExtruderCount(m_pPreferenceSettings->ExtruderCount);
}

// Presets are stored by number, so their readable name is looked up each time; saved settings show
// their own name.
QString CProfileWatcher::getDisplayName()
{
    if (m_sSettingsName.contains(PresetMarker))
        return defaultProfileLoader().getPresetName(presetNumber(m_sSettingsName));
    return m_sSettingsName;
}

// Maps a kind of change to the signals that bring the views up to date, reading the live records
// at that moment. A kind without a case emits nothing.
void CProfileWatcher::notifyChanged(ChangeKind kind, int extruder)
{
    Q_UNUSED(extruder)
    switch (kind) {
    case PreferencesChanged:
        emit updateGUI();
        emit setExtruderCount(m_pPreferenceSettings->ExtruderCount);
        emit enableHeatedBed(m_pPreferenceSettings->HeatedBed);
        emit updateScene();
        break;
    case SupportChanged:
    case SettingsDeleted:
    case SupportAndGCodeChanged:
        emit updateGUI();
        emit setSupportSettings(m_pSupportSettings, nullptr);
        // G-code texts are sent again only for the kind that includes them; the other two leave
        // the text fields alone.
        if (kind == SupportAndGCodeChanged)
            emit setGCode(*m_pStartGCode, *m_pEndGCode);
        break;
    case PrintSettingsChanged: emit updateScene(); break;
    case UnslicedPreferencesChanged: emit updateGUI(); break;
    default: break;
    }
}

// Returns false, with no undo step, when no preference differs. Otherwise it records the step,
// copies the new values into the live record and refreshes the scene only for preferences that
// affect the plate or the engine.
bool CProfileWatcher::setPreferenceSettings(preferenceSettings* newPrefs,
                                            QMap<QString, materialProperties>* newMaterials)
{
    if (newPrefs->ExtruderCount != m_pPreferenceSettings->ExtruderCount)
        emit setExtruderCount(newPrefs->ExtruderCount);
    if (newPrefs->HeatedBed != m_pPreferenceSettings->HeatedBed)
        emit enableHeatedBed(newPrefs->HeatedBed);
    const bool sliced = slicedPreferencesDiffer(*newPrefs, *m_pPreferenceSettings);
    if (!sliced && !otherPreferencesDiffer(*newPrefs, *m_pPreferenceSettings))
        return false;

    // Pushed before the copy below because the command is given the live record as the old state;
    // after the copy, old and new would be equal. QUndoStack runs the command's redo during the
    // push.
    m_pUndoStack->push(
        new CChangePreferenceSettings(this, m_pPreferenceSettings, newPrefs, m_pMaterials, newMaterials));
    copyPreferenceSettings(m_pPreferenceSettings, newPrefs);
    if (sliced)
        emit updateScene();
    return true;
}

// Shared body of the support setters, with the field chosen by a member pointer. An equal value
// returns false and leaves no undo step. The kind tells the undo command which field changed, and
// each setter passes its own number, from 0 to 6.
template <class T>
bool CProfileWatcher::changeSupportField(int kind, T supportSettings::*field, T value)
{
    if (m_pSupportSettings->*field == value)
        return false;
    supportSettings old;
    // The old state is copied first because the live record is passed as the new state and has
    // already changed when the command is created.
    copySupportSettings(&old, m_pSupportSettings);
    m_pSupportSettings->*field = value;
    m_pUndoStack->push(new CChangeSupportSettings(kind, this, &old, m_pSupportSettings));
    return true;
}

void CProfileWatcher::setSectionalShape(int SectionalShape)
{
    if (changeSupportField(0, &supportSettings::SectionalShape, SectionalShape))
        emit updateGUI();
}

void CProfileWatcher::setBaseDiameter(double BaseDiameter)
{
    changeSupportField(1, &supportSettings::BaseDiameter, BaseDiameter);
}

void CProfileWatcher::setBaseHeight(double BaseHeight)
{
    changeSupportField(2, &supportSettings::BaseHeight, BaseHeight);
}

void CProfileWatcher::setHeadDiameter(double HeadDiameter)
{
    changeSupportField(3, &supportSettings::HeadDiameter, HeadDiameter);
}

void CProfileWatcher::setHeadHeight(double HeadHeight)
{
    changeSupportField(4, &supportSettings::HeadHeight, HeadHeight);
}

void CProfileWatcher::setRodDiameter(double RodDiameter)
{
    if (changeSupportField(5, &supportSettings::RodDiameter, RodDiameter))
        emit updateGUI();
}

void CProfileWatcher::setDistanceBetweenRod(double DistanceBetweenRod)
{
    changeSupportField(6, &supportSettings::DistanceBetweenRod, DistanceBetweenRod);
}

void CProfileWatcher::setExpertSettings(QVector<expertSettings*> Settings)
{
    // There are two extruders' records to change, so further entries are cut off. The list is
    // passed by value, so the caller's stays as long as it was.
    Settings.resize(qMin(Settings.size(), 2));
    QVector<expertSettings*> current;
    bool changed = false;
    for (int i = 0; i < Settings.size(); ++i) {
        current.append(m_pProfile->getExpertSettings(i));
        // A difference in one extruder is enough to record and copy both as a single undo step.
        if (differs(*Settings[i], *current[i]))
            changed = true;
    }
    if (!changed)
        return;

    m_pUndoStack->push(new CChangeExpertSettings(this, &current, &Settings)); // announces it
    // The copy waits until after the push because current points at the live records, which have
    // to show the old values while the command is created.
    for (int i = 0; i < Settings.size(); ++i)
        copyExpertSettings(current[i], Settings[i]);
}

void CProfileWatcher::setSettings2(QVector<profileLoaderStruct*> Settings)
{
    // The shared parts are given once, with extruder 0. These bundles point at the live records
    // too, so the push again comes before the copies.
    profileLoaderStruct current[2] = {bundle(0, true, 0), bundle(1, false, 0)};
    QVector<profileLoaderStruct*> oldSettings = {&current[0], &current[1]};
    m_pUndoStack->push(new CChangeSettings(this, &oldSettings, &Settings)); // announces it

    // Only the base, advanced and expert records are copied here. Fewer than two entries leave the
    // remaining extruder as it is.
    for (int i = 0; i < qMin(Settings.size(), 2); ++i) {
        copyExpertSettings(current[i].pExpertSettings, Settings[i]->pExpertSettings);
        copyBaseSettings(current[i].pBaseSettings, Settings[i]->pBaseSettings);
        copyAdvancedSettings(current[i].pAdvancedSettings, Settings[i]->pAdvancedSettings);
    }
    m_pProfile->publishLayerHeights();
}

// Type 0 changes the start code and 1 the end code; another type, or an extruder without an entry,
// is ignored. The text is written directly, without an undo step.
void CProfileWatcher::gcodeChanged(int type, int extruderInd, QString gcodeLst)
{
    QStringList* list = type == 0 ? m_pStartGCode : type == 1 ? m_pEndGCode : nullptr;
    if (!list || extruderInd < 0 || extruderInd >= list->size())
        return;
    (*list)[extruderInd] = gcodeLst;
    emit updateScene();
}

void CProfileWatcher::setSettingsName(QString name)
{
    m_sSettingsName = name;
    emit setProfileName(getDisplayName());
}

// Common end of a load: call it once the records are filled, since it sends their current
// contents. The profile name is not part of it.
void CProfileWatcher::announceLoaded()
{
    m_pProfile->publishLayerHeights();
    emit setSupportSettings(m_pSupportSettings, nullptr);
    emit setGCode(*m_pStartGCode, *m_pEndGCode);
    emit updateScene();
}

// Loads a preset when the name carries the marker, otherwise saved settings, overwriting the
// current ones without an undo step. A keptCopy pointer selects the import that reports a name
// back through it; for a preset it is left untouched.
void CProfileWatcher::LoadPredefinedSettings(QString name, QString* keptCopy)
{
    profileLoader loader;
    if (name.contains(PresetMarker)) {
        // The whole name is kept, so that the shown name is the loaded preset's.
        m_sSettingsName = name;
        loadPresetRecords(&loader, presetNumber(name));
        // The limits themselves are not used; the call is made for its effect on the current
        // support settings.
        supportSettings min, max;
        loadSupportDefaults(&loader, &min, &max);
    } else if (keptCopy) {
        *keptCopy = loader.importSettingsKeepingLater(name, bundle(0, true, 0), bundle(1, true, 0));
        // The name is taken from the loader after the import, because the argument need not be the
        // name the settings end up with.
        m_sSettingsName = loader.m_sSettingsName;
    } else {
        loader.importSettings(name, bundle(0, true, 0), bundle(1, true, 0));
        m_sSettingsName = loader.m_sSettingsName;
    }
    announceLoaded();
    emit setProfileName(getDisplayName());
}

void CProfileWatcher::saveSettings(QString name)
{
    profileLoader loader;
    // On failure the current name stays, so the display does not claim settings that were not
    // written.
    if (!loader.saveUserSettings(name, bundle(0, true, 0), bundle(1, true, 0))) {
        emit settingsNotSaved(name, loader.m_writeFailure);
        return;
    }
    m_sSettingsName = name;
    emit setProfileName(name);
}

// Writes the same two bundles as saveSettings but leaves the current name alone, which lets
// saveOnQuit use it for the last settings file. The failure pointer may be null if the reason is
// not wanted.
bool CProfileWatcher::saveSettingsToProject(QString name, WriteFailure* failure)
{
    profileLoader loader;
    if (loader.saveSettingsFile(name, bundle(0, true, 0), bundle(1, true, 0)))
        return true;
    if (failure)
        *failure = loader.m_writeFailure;
    return false;
}

void CProfileWatcher::deletePredefinedSettings(QStringList names)
{
    // Nothing picked: neither an undo step nor a fall-back that would drop
    // the current settings.
    if (names.isEmpty())
        return;
    profileLoader loader;
    loader.deleteUserSettings(names);

    // Only saved settings that this deletion removed give way to preset 0;
    // a current preset, or saved settings that stay, keep unsaved edits.
    QStringList remaining;
    // The list is read again after the deletion, so a name that could not be removed still appears
    // and its settings stay current.
    loader.getPredefinedSettingsList(&remaining);
    const bool currentRemoved = !m_sSettingsName.contains(PresetMarker) && names.contains(m_sSettingsName)
                                && !remaining.contains(m_sSettingsName);
    if (currentRemoved) {
        loadPresetRecords(&loader, 0);
        m_sSettingsName = presetSettingsName(0);
        // The remembered name is changed too, so that it no longer refers to the deleted settings.
        CGlobalSettings::lastProfileName = m_sSettingsName;
        supportSettings min, max;
        loadSupportDefaults(&loader, &min, &max);
        announceLoaded();
    }
    // One step covers all the names and is pushed whether or not the current settings were among
    // them.
    m_pUndoStack->push(new CDeleteSettings(this, names));
}
