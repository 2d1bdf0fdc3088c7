#pragma once

#include "app/WriteFailure.h"
#include "profiles/SettingsFileRepair.h"
#include "profiles/printSettings.h"
#include "profiles/settingsLimits.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Which option list a form receives.
enum ListType { SupportTypeList = 0, SectionalShapeList = 1 };

// Front object for every profile-file operation and the option lists.
// Usually created on the caller's stack; each call runs one loader
// operation, so any file regeneration is done when the call returns.
class profileLoader : public QObject
{
    Q_OBJECT
public:
    explicit profileLoader(QObject* parent = nullptr);

    // Option lists; the list pointers must not be null, lists are split on
    // "; " keeping empty parts, index look-ups give "" outside the list.
    void getSupportTypeList(QStringList* list, bool engineValues);
    QString getSupportType(int index, bool engineValues);
    void getPlatformAdhesionTypeList(QStringList* list, bool engineValues);
    QString getPlatformAdhesionType(int index, bool engineValues);
    QString getCombingTypes(bool engineValues);
    QString getCombingType(int index, bool engineValues);
    QString getStructureTypes(bool engineValues);
    QString getStructureType(int index, bool engineValues);
    void getInfillTypeList(QStringList* list, bool engineValues);
    QString getInfillType(int index, bool engineValues);
    // Loads nothing itself: filled once any other list was asked for.
    void getSectionalShapeList(QStringList* list);
    void getMaterialList(QStringList* list, bool engineValues);
    QString getMaterialName(int index, bool engineValues);
    void getMaterialTemperatures(QStringList* names, QList<int>* printTemps, QList<int>* bedTemps);
    void getMaterialProperties(QStringList* names, QList<double>* densities, QList<double>* costsPerKg,
                               QList<double>* costsPerMetre);

    // "default" followed by the user-saved names, sorted.
    void getPredefinedSettingsList(QStringList* list);
    // Extension of exported profile files; the profile folder's own files carry none.
    QString getProfileExtension();

    // One extruder: quality preset, then the material file of iMaterial
    // (when > 0) or of the loaded Material; false only for an unknown preset.
    bool loadPreset(int preset, const profileLoaderStruct& settings);
    bool loadMaterialSettings(const QString& material, const profileLoaderStruct& settings);
    // One extruder of the user-saved settings called name.
    void loadSettings(const QString& name, const profileLoaderStruct& settings);
    // Both extruders into one file; false when nothing was written.
    bool saveUserSettings(const QString& name, const profileLoaderStruct& extruder0,
                          const profileLoaderStruct& extruder1);
    bool saveSettingsFile(const QString& path, const profileLoaderStruct& extruder0,
                          const profileLoaderStruct& extruder1);
    // Imports a settings file once and loads both extruders from it.
    void importSettings(const QString& path, const profileLoaderStruct& extruder0,
                        const profileLoaderStruct& extruder1);
    // The same, but the copy marked deleted is left to the caller: the
    // file path it goes to.
    QString importSettingsKeepingLater(const QString& path, const profileLoaderStruct& extruder0,
                                       const profileLoaderStruct& extruder1);
    // True when the file at path would load as a user-saved settings file
    // for both extruders with every value read and within its limits;
    // changes nothing. The first value that is not is named in fault.
    bool checkSettingsFile(const QString& path, settingsLimits::Fault* fault = nullptr);
    // Both extruders from a settings file, value by value (txtProfileLoader).
    SettingsFileRepair takeSettingsFile(const QString& path, const profileLoaderStruct& extruder0,
                                        const profileLoaderStruct& extruder1);
    void deleteUserSettings(const QStringList& names);
    void restoreUserSettings(const QStringList& names);
    void getBaseSettingsLimits(baseSettings* min, baseSettings* max);
    void getAdvancedSettingsLimits(advancedSettings* min, advancedSettings* max);
    void getExpertSettingsLimits(expertSettings* min, expertSettings* max);
    void getSupportSettingsLimits(supportSettings* min, supportSettings* max, supportSettings* def);
    void getDefaultGCode(QStringList* start, QStringList* end);

    // G-code jobs, run on the global thread pool; they emit progress and end
    // with progress(100). The destination is replaced only on success.
    // The user's G-code file from the engine's output.
    bool saveGCode(QString outFile, QString gcodeFile, bool bDual);
    // An ".ecode" file for at most copies keys of the ".pkey" keyFile.
    bool encryptGCode(QString gcodeFile, QString outFile, QString keyFile, int copies);
    // Why the last G-code job failed: the file and the system's reason.
    QString gcodeError() const
    {
        return m_writeFailure.isNull()
                   ? QString()
                   : QDir::toNativeSeparators(m_writeFailure.file) + QLatin1String(": ") + m_writeFailure.reason;
    }

    QString m_sSettingsName = QStringLiteral("default");
    // The file and the reason of the last write that failed: settings, G-code.
    WriteFailure m_writeFailure;
    QString m_sFilamentText;
    QString m_sPrintTimeText;
    // The model of each file the engine's ";MESH:" comments name.
    QHash<QString, QString> m_meshNames;

signals:
    void progress(int val);

public slots:
    // Destroys the object at once.
    void close();
};
