#pragma once

#include "profiles/printSettings.h"

#include <QString>
#include <QStringList>

// Base of the profile loaders and home of every compiled-in profile value:
// the three quality presets, the limit records, the default support
// record, the materials table, the default G-code and the preset names.
// Its own file operations are no-ops or load preset 0; txtProfileLoader
// overrides them. Loaders live on the stack of the function using them.
class defaultProfileLoader
{
public:
    defaultProfileLoader() = default;
    virtual ~defaultProfileLoader() = default;

    // Option-list texts (entries joined by "; "), engine or display form.
    virtual QString getSupportTypes(bool engineValues);
    virtual QString getPlatformAdhesionTypes(bool engineValues);
    virtual QString getSectionalShapes(bool engineValues);
    virtual QString getCombingTypes(bool engineValues);
    virtual QString getStructureTypes(bool engineValues);
    virtual QString getMaterialTable();
    virtual QString getMaterials(bool engineValues);
    virtual QString getMaterialPrintTemperatures();
    virtual QString getMaterialBedTemperatures();
    virtual QString getMaterialCostsPerKg();
    virtual QString getMaterialCostsPerMetre();
    virtual QString getMaterialDensities();
    virtual QString getInfillTypes(bool engineValues);

    virtual QStringList getPredefinedSettingsNames();
    // Imports one settings file for both extruders.
    virtual void importSettings(const QString& path, const profileLoaderStruct& extruder0,
                                const profileLoaderStruct& extruder1);
    // Writes a whole settings file: extruder 0, support, G-code, extruder 1.
    virtual bool writeSettingsFile(const QString& path, const profileLoaderStruct& extruder0,
                                   const profileLoaderStruct& extruder1);
    // Display name of a quality preset; "" for a negative preset.
    virtual QString getPresetName(int preset);
    // Fills the three per-extruder records with preset 0, 1 or 2; false
    // and nothing changed for any other preset.
    virtual bool getPresetSettings(int preset, profileLoaderStruct* settings);
    // Resets the base record to material 0, 215 °C, 70 °C, then applies
    // row iMaterial of the materials table when there is one. The name is
    // not used.
    virtual bool applyMaterialSettings(const QString& material, profileLoaderStruct* settings);
    virtual void loadSettings(const QString& name, const profileLoaderStruct& settings);
    virtual bool saveUserSettings(const QString& name, const profileLoaderStruct& extruder0,
                                  const profileLoaderStruct& extruder1);
    virtual void deleteUserSettings(const QStringList& names);
    virtual void restoreUserSettings(const QStringList& names);
    virtual void getBaseSettingsLimits(baseSettings* min, baseSettings* max);
    virtual void getAdvancedSettingsLimits(advancedSettings* min, advancedSettings* max);
    virtual void getExpertSettingsLimits(expertSettings* min, expertSettings* max);
    virtual void getSupportSettingsLimits(supportSettings* min, supportSettings* max, supportSettings* def);
    // Entry 0 one extruder, entry 1 two extruders.
    virtual void getDefaultGCode(QStringList* start, QStringList* end);

    // Name of the settings last loaded.
    QString m_sSettingsName;
};
