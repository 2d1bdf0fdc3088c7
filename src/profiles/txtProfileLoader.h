#pragma once

#include "app/WriteFailure.h"
#include "profiles/SettingsFileRepair.h"
#include "profiles/defaultProfileLoader.h"
#include "profiles/settingsLimits.h"

class QTextStream;

// File-backed profile loader over the profile folder (data folder +
// "/profile"): "defprofile", "listsettings", the material files under
// "materials" and the user-saved settings files "_@b$M_" + name. Missing
// or damaged files fall back to the compiled-in values; when "defprofile"
// or "listsettings" was unusable, the destructor writes them again.
// One loader serves one operation of the front object profileLoader.
class txtProfileLoader : public defaultProfileLoader
{
public:
    txtProfileLoader() = default;
    ~txtProfileLoader() override;

    // A saved-settings name is a file name: no "/", backslash or control characters.
    static bool isValidSettingsName(const QString& name);

    QString getSupportTypes(bool engineValues) override;
    QString getPlatformAdhesionTypes(bool engineValues) override;
    QString getCombingTypes(bool engineValues) override;
    QString getStructureTypes(bool engineValues) override;
    QString getMaterials(bool engineValues) override;
    QString getInfillTypes(bool engineValues) override;

    // "default" followed by the user-saved names, sorted.
    QStringList getPredefinedSettingsNames() override;
    // Copies the file in under a free name ("name", "name(1)", ...), loads
    // both extruders from that copy and marks the copy deleted.
    void importSettings(const QString& path, const profileLoaderStruct& extruder0,
                        const profileLoaderStruct& extruder1) override;
    // The same settings and name, read from path itself; the copy marked
    // deleted is left to the caller, which gets where it goes.
    QString importSettingsKeepingLater(const QString& path, const profileLoaderStruct& extruder0,
                                       const profileLoaderStruct& extruder1);
    // Builds the whole file and commits it at once; up to three attempts.
    bool writeSettingsFile(const QString& path, const profileLoaderStruct& extruder0,
                           const profileLoaderStruct& extruder1) override;
    // One extruder of the user-saved settings with fall-backs to preset 0.
    void loadSettings(const QString& name, const profileLoaderStruct& settings) override;
    // Whether loading the settings file at path as a user-saved file would
    // succeed for both extruders with every value read and within its
    // limits; reads into scratch records only. The first value that does
    // not read, else the first out of its limits, is named in fault.
    bool checkSettingsFile(const QString& path, settingsLimits::Fault* fault = nullptr);
    // Both extruders from the settings file at path over the records as they
    // are: each value that reads and lies within its limits is taken, any
    // other keeps the record's value; a file that does not read whole
    // leaves the records alone. Whenever anything is left out, the file as
    // it was is kept beside it. A missing file gives a null repair.
    SettingsFileRepair takeSettingsFile(const QString& path, const profileLoaderStruct& extruder0,
                                        const profileLoaderStruct& extruder1);
    // The settings in use at the last quit, named or not.
    static QString lastSettingsPath();
    // Refuses names holding "/", "\" or control characters.
    bool saveUserSettings(const QString& name, const profileLoaderStruct& extruder0,
                          const profileLoaderStruct& extruder1) override;
    void deleteUserSettings(const QStringList& names) override;
    void restoreUserSettings(const QStringList& names) override;
    void getBaseSettingsLimits(baseSettings* min, baseSettings* max) override;
    void getAdvancedSettingsLimits(advancedSettings* min, advancedSettings* max) override;
    void getExpertSettingsLimits(expertSettings* min, expertSettings* max) override;
    void getSupportSettingsLimits(supportSettings* min, supportSettings* max, supportSettings* def) override;
    void getDefaultGCode(QStringList* start, QStringList* end) override;

    // Quality preset of one extruder from "defprofile", else compiled in.
    bool loadPresetSettings(int preset, const profileLoaderStruct& settings);
    // Material file over the records; compiled-in values when it is missing.
    bool loadMaterialFile(const QString& material, const profileLoaderStruct& settings);
    void writeDefaultProfile();
    void writeMaterialFiles();
    // Fills the option lists from "listsettings"; false (and the
    // compiled-in lists) when the file cannot be opened.
    bool readListSettings();
    void writeListSettings();

    static QString profileDir();

    bool m_bListsLoaded = true;
    bool m_bProfilesLoaded = true;
    // The file of the last failed settings write and the reason.
    WriteFailure m_writeFailure;

private:
    // The option list of a request, reading "listsettings" when either
    // form is still empty.
    QString optionList(const QString* display, const QString* engine, bool engineValues);
    // One extruder's sections of a settings file.
    bool writeExtruderSections(QTextStream* stream, const profileLoaderStruct& settings);
    QString userFilePath(const QString& name) const;
    QString deletedFilePath(const QString& name) const;
    // The file's name, or with "(1)", "(2)", ... until neither its copy
    // nor its deleted mark exists.
    QString freeImportName(const QString& path) const;
    // One extruder from the settings file at path, named name when it reads.
    void loadSettingsFrom(const QString& path, const QString& name, const profileLoaderStruct& settings);
};

// Removes the user-saved settings files marked deleted.
void purgeDeletedSettings();
