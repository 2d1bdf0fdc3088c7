#pragma once

#include "app/preferenceSettings.h"
#include "profiles/PlateAdhesion.h"
#include "profiles/PlateArea.h"
#include "profiles/printSettings.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

// Value of the material map, keyed by the material's display name.
struct materialProperties
{
    QString sName;
    double dCostKg = 0.0;
    double dCostM = 0.0;
    double dDensity = 0.0;
};

// The print profile in memory. The three record vectors hold two records
// each (extruder 0, extruder 1) for the profile's whole life, so pointers
// taken from the accessors stay valid. Everything runs on the GUI thread
// except getLayerHeight, which the layer preview's parser also calls.
class CProfile : public QObject
{
    Q_OBJECT

public:
    CProfile();
    ~CProfile() override;

    // Record i; record 0 for an index outside the vector.
    baseSettings* getBaseSettings(int i);
    advancedSettings* getAdvancedSettings(int i);
    expertSettings* getExpertSettings(int i);

    // From any thread: off the GUI thread it answers with the copy taken at
    // the last publishLayerHeights().
    float getLayerHeight(int i);
    // Takes the copies of LayerHeight that other threads read; called
    // whenever the base records changed.
    void publishLayerHeights();

    float getFilamentDiameter(int i);
    bool isPrintPartsOneByOne();
    float getSupportAngle();
    int getSupportDualExtrusionType();
    void setProfileName(const QString& name);
    QString getProfileName();

    // Line width of the walls, number of wall lines, number of solid layers.
    double getEdgeWidth(int i);
    int getWallLineCount(int i);
    // The first layer's height in millimetres, as the engine is given it.
    double getFirstLayerHeight();
    int getSolidLayerCount(int i);
    // The extruder that prints the platform adhesion.
    int getAdhesionExtruder();
    // The adhesion the engine prints around the models with these settings.
    PlateAdhesion getPlateAdhesion();
    // The prime tower as the engine gets it: held on the plate with its adhesion.
    PrimeTower getPrimeTower();
    // Bits 0..7: the event matches MousePan, MouseRotate, MouseZoom,
    // MouseObjDrag, MouseObjRot, MouseObjScale, MouseObjMultipleSelection,
    // MouseObjMerge.
    int getMouseActionMask(int buttons, int modifiers);

    // Material texts "name-value" joined by "; ", stored in the preferences.
    QString updateDensityText();
    QString updateCostKgText();
    QString updateCostMText();
    // One material value of every material as the preference text holds it, e.g. "PLA-1.24; ABS-1.04".
    static QString materialText(const QMap<QString, materialProperties>& materials, double materialProperties::*value);
    // Rebuilds the map unless it already holds as many entries as names.
    void setMaterialValues(const QStringList* names, const QList<double>* densities, const QList<double>* costsPerKg,
                           const QList<double>* costsPerMetre);
    void parseMaterialText(const QString& density, const QString& costKg, const QString& costM);
    // Material of extruder n, n counted from 1; 0 when it is unknown.
    double getMaterialDensity(int n);
    double getMaterialCostKg(int n);
    double getMaterialCostM(int n);

    // The kinds of getSettingsList; extruder k's is ExtruderSettings + k.
    enum SettingsKind : int {
        LegacySettings = 1,
        GlobalSettings = 2,
        GlobalSettingsWithoutMachine = 3,
        ExtruderSettings = 4,
        SecondExtruderSettings = 5
    };

    // Slicing engine arguments: "-s" then "key=value" per setting; any other
    // kind gives an empty list.
    QStringList getSettingsList(SettingsKind kind);
    QStringList getGlobalSettingsList(bool withMachine);
    QStringList getLegacySettingsList();
    // Empty for an extruder without records.
    QStringList getExtruderSettingsList(int extruder);
    QStringList getMeshSettingsList(int extruder);

    // Start and end G-code: machine prefix lines, placeholders filled.
    QString prepareStartGCode(QString startGCode);
    QString fillPlaceholders(QString text);

    QVector<baseSettings*> m_vBaseSettings;
    QVector<advancedSettings*> m_vAdvancedSettings;
    QVector<expertSettings*> m_vExpertSettings;
    supportSettings m_SupportSettings;
    preferenceSettings m_PreferenceSettings;
    QStringList m_lStartGCode;
    QStringList m_lEndGCode;
    QString m_sProfileName;
    QMap<QString, materialProperties> m_mMaterials;

private:
    int extruderIndex(int i) const;
    QString materialText(double materialProperties::*value) const;
    const materialProperties* materialOfExtruder(int n, const QStringList& materialNames);

    std::atomic<float> m_aLayerHeight[2];
};
