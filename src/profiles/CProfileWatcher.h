#pragma once

#include "app/preferenceSettings.h"
#include "profiles/CProfile.h"
#include "profiles/printSettings.h"
#include "profiles/profileLoader.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QUndoStack;

// The one entry point for changes of the live profile: loads it at
// start-up, turns edits into undo commands on the main window's stack,
// loads, saves, imports and deletes predefined settings and announces the
// results. Connect its pointer-carrying signals (fillList,
// setDefaultSupport, setSupportSettings) directly: the pointers are valid
// only during the emission.
class CProfileWatcher : public QObject
{
    Q_OBJECT

public:
    // The marker that names a built-in quality preset ("@$@$%_0" is preset 0).
    static const QString PresetMarker;

    CProfileWatcher(CProfile* profile, QUndoStack* stack, QObject* parent = nullptr);
    // Saves as at quit unless saveOnQuit() ran, then purges the settings
    // files marked deleted.
    ~CProfileWatcher() override;

    // Writes the preferences that this copy changed to "curPreference" and
    // the settings in use to the last-settings file; returns the writes that failed.
    QList<WriteFailure> saveOnQuit();
    // Writes to "curPreference" only the preferences changed since this copy
    // read or wrote them, keeping what another copy wrote meanwhile.
    bool storePreferences(WriteFailure* failure = nullptr);

    // The start-up load; emits fillList (support types, sectional shapes),
    // setDefaultSupport, setGCode, setExtruderCount, enableHeatedBed and
    // setProfileName, in this order.
    void loadInitialSettings();
    void updateExtruderCount();
    // Pushes a preference change when any field differs; true when it did.
    bool setPreferenceSettings(preferenceSettings* newPrefs, QMap<QString, materialProperties>* newMaterials);
    // The settings name; for a built-in preset ("@$@$%_2") the preset's own name.
    QString getDisplayName();
    // What an undo command changed in the profile.
    enum ChangeKind : int {
        PreferencesChanged = 3,
        SupportChanged = 4,
        SettingsDeleted = 5,
        SupportAndGCodeChanged = 6,
        PrintSettingsChanged = 7, // the plate is sliced again
        // Preferences that reach neither the plate nor the engine (language, looks, input).
        UnslicedPreferencesChanged = 8
    };
    // Called by the undo commands after they changed the profile.
    void notifyChanged(ChangeKind kind, int extruder);
    // Whether preferences that reach the plate's arrangement, the engine or
    // the G-code's texts differ.
    static bool slicedPreferencesDiffer(const preferenceSettings& a, const preferenceSettings& b);
    // Position of the extruder's last material in the engine material list.
    static int getMaterialIndex(int extruder, profileLoader* loader);
    static int getMaterialIndex(int extruder);

    CProfile* profile() const;
    // What of the settings in use at the last quit the start-up load left
    // out, each value left out keeping the value of the settings named.
    const SettingsFileRepair& lastSettingsRepair() const;

signals:
    void setSupportSettings(supportSettings* pSettings, bool* bOk);
    void fillList(ListType type, QStringList* lst, int ind);
    void setDefaultExpert(expertSettings* SettingsMin, expertSettings* SettingsMax, expertSettings* Settings);
    void setDefaultSupport(supportSettings* SettingsMin, supportSettings* SettingsMax, supportSettings* Settings);
    void setGCode(QStringList startGCode, QStringList endGCode);
    void setExtruderCount(int count);
    void enableRetraction(bool bEnable);
    void enableHeatedBed(bool bEnable);
    void updateGUI();
    void updateScene();
    void setProfileName(QString name);
    // "Save current settings" could not write the settings called name.
    void settingsNotSaved(QString name, WriteFailure failure);

public slots:
    void setSectionalShape(int SectionalShape);
    void setBaseDiameter(double BaseDiameter);
    void setBaseHeight(double BaseHeight);
    void setHeadDiameter(double HeadDiameter);
    void setHeadHeight(double HeadHeight);
    void setRodDiameter(double RodDiameter);
    void setDistanceBetweenRod(double DistanceBetweenRod);
    // A preset name (marker, "_", number) or the path of a settings file
    // to import; not undoable. With keptCopy, an imported file's copy marked
    // deleted is left to the caller, which gets its path there.
    void LoadPredefinedSettings(QString name, QString* keptCopy = nullptr);
    // Keeps the current name when the settings cannot be saved, and emits settingsNotSaved.
    void saveSettings(QString name);
    // Writes the settings file of a project; false when it could not be
    // written, with the file and the reason in failure.
    bool saveSettingsToProject(QString name, WriteFailure* failure = nullptr);
    void setSettingsName(QString name);
    void deletePredefinedSettings(QStringList names);
    void setExpertSettings(QVector<expertSettings*> Settings);
    // One undoable change of the bundles' records; bundle 0's support record
    // and G-code lists join it when they differ from the profile's.
    void setSettings2(QVector<profileLoaderStruct*> Settings);
    // type 0 start, 1 end G-code; entry extruderInd becomes gcodeLst.
    void gcodeChanged(int type, int extruderInd, QString gcodeLst);

private:
    // Pushes the change of one support field; false when it held the value.
    template <class T>
    bool changeSupportField(int kind, T supportSettings::*field, T value);
    // Extruder e's records; with shared, also the support record and G-code.
    profileLoaderStruct bundle(int extruder, bool shared, int material) const;
    // Both extruders' records from a quality preset, then the default G-code.
    // Returns false when the preset is unknown (the records are left alone).
    bool loadPresetRecords(profileLoader* loader, int preset);
    // The default support record of "defprofile" into the profile, its rod
    // dimensions kept within their compiled-in limits; min and max as read.
    void loadSupportDefaults(profileLoader* loader, supportSettings* min, supportSettings* max);
    void announceLoaded();

    preferenceSettings* m_pPreferenceSettings;
    supportSettings* m_pSupportSettings;
    QStringList* m_pStartGCode;
    QStringList* m_pEndGCode;
    QMap<QString, materialProperties>* m_pMaterials;
    CProfile* m_pProfile;
    // The preferences as this copy last read or wrote them.
    preferenceSettings m_storedPreferences;
    QUndoStack* m_pUndoStack;
    QString m_sSettingsName;
    SettingsFileRepair m_lastSettingsRepair;
    bool m_bSavedOnQuit = false;
};
