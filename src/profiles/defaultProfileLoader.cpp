/*
 * Supplies the compiled-in settings. The per-field tables behind settingsFields drive two
 * templates, one copying a preset column into a record and one copying the limits, so the record
 * functions need no field names. G-code is assembled from text lines for one or two extruders, and
 * the option lists come straight from profileOptionLists. The load and import functions here
 * ignore their path or name and go through getPresetSettings with preset 0.
 */
#include "profiles/defaultProfileLoader.h"

#include "profiles/profileOptionLists.h"

#include <QObject>

#include <type_traits>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Copies one preset column into the record, converting each table value to the field's own type.
// The preset indexes info.preset unchecked, so callers must keep it in range, as getPresetSettings
// does with 0 to 2.
template <class Record>
void fillPreset(Record* record, int preset)
{
    settingsFields<Record>::forEach(
        [preset](const FieldInfo& info, auto& field) {
            field = static_cast<std::decay_t<decltype(field)>>(info.preset[preset]);
        },
        *record);
}

template <class Record>
void fillLimits(Record* min, Record* max)
{
    settingsFields<Record>::forEach(
        [](const FieldInfo& info, auto& low, auto& high) {
            using T = std::decay_t<decltype(low)>;
            // A field without limits is left untouched in both records, so it keeps whatever the
            // caller had put there. Callers must not read such a field as a limit unless they
            // initialised it.
            if (!info.hasLimits)
                return;
            low = static_cast<T>(info.min);
            high = static_cast<T>(info.max);
        },
        *min, *max);
}

// The lines shared by both start G-codes. Names in braces stay in the text as placeholders, and
// the empty last entry becomes a blank line before the priming lines that startGCode appends.
QStringList startGCodeHead()
{
    return {
        QStringLiteral(";Sliced at: {day} {date} {time}"),
        QStringLiteral(";Basic settings: Layer height: {layer_height} Walls: {wall_thickness} Fill: {fill_density}"),
        QStringLiteral(";Print time: {print_time}"),
        QStringLiteral(";Filament used: {filament_amount}m {filament_weight}g"),
        QStringLiteral(";Filament cost: {filament_cost}"),
        QStringLiteral("G21        ;metric values"),
        QStringLiteral("G90        ;absolute positioning"),
        QStringLiteral("M107       ;start with the fan off"),
        QString(),
        QStringLiteral("G28 X0 Y0  ;move X/Y to min endstops"),
        QStringLiteral("G28 Z0     ;move Z to min endstops"),
        QString(),
        QStringLiteral("G1 Z15.0 F{travel_speed} ;move the platform down 15mm"),
        QString(),
    };
}

QString startGCode(int extruders)
{
    QStringList lines = startGCodeHead();
    if (extruders == 1) {
        lines << QStringLiteral("G92 E0                  ;zero the extruded length")
              << QStringLiteral("G1 F200 E3              ;extrude 3mm of feed stock")
              << QStringLiteral("G92 E0                  ;zero the extruded length again")
              << QStringLiteral("G1 F{travel_speed}") << QStringLiteral("M117 Printing...");
    } else {
        // Extruder T1 is primed first and its filament pulled back by {retraction_dual_amount}
        // before T0 is primed, so the code ends with T0 selected and its length zeroed. Swapping
        // the two blocks would leave the other extruder active.
        lines << QStringLiteral("T1") << QStringLiteral("G92 E0                  ;zero the extruded length")
              << QStringLiteral("G1 F200 E10             ;extrude 10mm of feed stock")
              << QStringLiteral("G92 E0                  ;zero the extruded length again")
              << QStringLiteral("G1 F200 E-{retraction_dual_amount}") << QString() << QStringLiteral("T0")
              << QStringLiteral("G92 E0                  ;zero the extruded length")
              << QStringLiteral("G1 F200 E10             ;extrude 10mm of feed stock")
              << QStringLiteral("G92 E0                  ;zero the extruded length again")
              << QStringLiteral("G1 F{travel_speed}") << QStringLiteral("M117 Printing...");
    }
    // The join puts a line break between lines but none after the last one, whereas endGCode ends
    // its last line with one too.
    return lines.join(kCrLf);
}

QString endGCode(int extruders)
{
    const QStringList lines = {
        QStringLiteral(";End GCode"),
        QStringLiteral("M104 S0                     ;extruder heater off"),
        QStringLiteral("M140 S0                     ;heated bed heater off (if you have it)"),
        QString(),
        QStringLiteral("G91                                    ;relative positioning"),
        QStringLiteral("G1 E-1 F300                            ;retract the filament a bit before lifting "
                       "the nozzle, to release some of the pressure"),
        QStringLiteral("G1 Z+0.5 E-5 X-20 Y-20 F{travel_speed} ;move Z up a bit and retract filament even more"),
        QStringLiteral("G28 X0 Y0                              ;move X/Y to min endstops, so the head is out "
                       "of the way"),
        extruders == 1 ? QStringLiteral("G0 Z200. F1500 ") : QStringLiteral("G0 Z200. F1500"),
        QStringLiteral("M84                         ;steppers off"),
        QStringLiteral("G90                         ;absolute positioning"),
    };
    QString text;
    for (const QString& line : lines)
        text += line + kCrLf;
    return text;
}

} // namespace

QString defaultProfileLoader::getSupportTypes(bool engineValues)
{
    return engineValues ? profileOptionLists::supportTypesEngine : profileOptionLists::supportTypes;
}

QString defaultProfileLoader::getPlatformAdhesionTypes(bool engineValues)
{
    return engineValues ? profileOptionLists::platformAdhesionTypesEngine : profileOptionLists::platformAdhesionTypes;
}

QString defaultProfileLoader::getSectionalShapes(bool)
{
    // Sectional shapes have a single list, so the engine form and the display form are the same
    // text.
    return profileOptionLists::sectionalShapes;
}

QString defaultProfileLoader::getCombingTypes(bool engineValues)
{
    return engineValues ? profileOptionLists::combingTypesEngine : profileOptionLists::combingTypes;
}

QString defaultProfileLoader::getStructureTypes(bool engineValues)
{
    return engineValues ? profileOptionLists::structureTypesEngine : profileOptionLists::structureTypes;
}

QString defaultProfileLoader::getMaterialTable()
{
    return profileOptionLists::materialTable();
}

QString defaultProfileLoader::getMaterials(bool engineValues)
{
    return engineValues ? profileOptionLists::materialsEngine : profileOptionLists::materialNames;
}

QString defaultProfileLoader::getMaterialPrintTemperatures()
{
    return profileOptionLists::materialPrintTemperatures;
}

QString defaultProfileLoader::getMaterialBedTemperatures()
{
    return profileOptionLists::materialBedTemperatures;
}

QString defaultProfileLoader::getMaterialCostsPerKg()
{
    return profileOptionLists::materialCostsPerKg;
}

QString defaultProfileLoader::getMaterialCostsPerMetre()
{
    return profileOptionLists::materialCostsPerMetre;
}

QString defaultProfileLoader::getMaterialDensities()
{
    return profileOptionLists::materialDensities;
}

QString defaultProfileLoader::getInfillTypes(bool engineValues)
{
    return engineValues ? profileOptionLists::infillTypesEngine : profileOptionLists::infillTypes;
}

QStringList defaultProfileLoader::getPredefinedSettingsNames()
{
    return {QStringLiteral("default")};
}

void defaultProfileLoader::importSettings(const QString&, const profileLoaderStruct& extruder0,
                                          const profileLoaderStruct& extruder1)
{
    // The parameters are const, while getPresetSettings takes a pointer to a changeable struct.
    // The local copies hold the same record pointers, so the preset still lands in the caller's
    // records.
    profileLoaderStruct first = extruder0;
    profileLoaderStruct second = extruder1;
    getPresetSettings(0, &first);
    getPresetSettings(0, &second);
}

bool defaultProfileLoader::writeSettingsFile(const QString&, const profileLoaderStruct&, const profileLoaderStruct&)
{
    return false;
}

QString defaultProfileLoader::getPresetName(int preset)
{
    if (preset < 0)
        return QString();
    // The three names are one translatable text, so a translation has to keep both line breaks.
    // With only two lines, preset 2 would fall through to the numbered name below, as preset 3
    // does with "Default Settings (3)".
    const QStringList names = QObject::tr("Qualité Fine\nQualité Normale\nQualité Grossière").split(QLatin1Char('\n'));
    if (preset < names.size())
        return names[preset];
    return QObject::tr("Default Settings (%1)").arg(preset);
}

bool defaultProfileLoader::getPresetSettings(int preset, profileLoaderStruct* settings)
{
    // This range check protects the unchecked table index in fillPreset. A null record pointer is
    // simply skipped and the result is still true, so a caller may ask for just some of the
    // records. The support record is not filled here.
    if (preset < 0 || preset > 2 || !settings)
        return false;
    if (settings->pBaseSettings)
        fillPreset(settings->pBaseSettings, preset);
    if (settings->pAdvancedSettings)
        fillPreset(settings->pAdvancedSettings, preset);
    if (settings->pExpertSettings)
        fillPreset(settings->pExpertSettings, preset);
    return true;
}

bool defaultProfileLoader::applyMaterialSettings(const QString&, profileLoaderStruct* settings)
{
    if (!settings || !settings->pBaseSettings)
        return false;
    baseSettings* base = settings->pBaseSettings;
    const QStringList rows = getMaterialTable().split(QStringLiteral("; "));
    // The row has to be read before iMaterial is reset on the next line. The defaults are then set
    // first, so an unknown row or one with fewer than three columns still leaves a consistent
    // material: row 99 of a shorter table gives material 0 at 215 and 70 degrees.
    const int row = settings->iMaterial;
    settings->iMaterial = 0;
    base->Material = 0;
    base->PrintingTemperature = 215;
    base->PrintBedTemperature = 70;
    if (row >= 0 && row < rows.size()) {
        const QStringList columns = rows[row].split(QLatin1Char(','));
        if (columns.size() >= 3) {
            settings->iMaterial = row;
            base->Material = row;
            base->PrintingTemperature = columns[1].toDouble();
            base->PrintBedTemperature = columns[2].toDouble();
        }
    }
    return true;
}

void defaultProfileLoader::loadSettings(const QString&, const profileLoaderStruct& settings)
{
    profileLoaderStruct target = settings;
    getPresetSettings(0, &target);
}

bool defaultProfileLoader::saveUserSettings(const QString& name, const profileLoaderStruct& extruder0,
                                            const profileLoaderStruct& extruder1)
{
    // Goes through the virtual writeSettingsFile, so a derived loader that overrides just that one
    // also changes what saving does. With the version above, the result is false.
    return writeSettingsFile(name, extruder0, extruder1);
}

void defaultProfileLoader::deleteUserSettings(const QStringList&)
{}

void defaultProfileLoader::restoreUserSettings(const QStringList&)
{}

void defaultProfileLoader::getBaseSettingsLimits(baseSettings* min, baseSettings* max)
{
    fillLimits(min, max);
}

void defaultProfileLoader::getAdvancedSettingsLimits(advancedSettings* min, advancedSettings* max)
{
    fillLimits(min, max);
}

void defaultProfileLoader::getExpertSettingsLimits(expertSettings* min, expertSettings* max)
{
    fillLimits(min, max);
}

void defaultProfileLoader::getSupportSettingsLimits(supportSettings* min, supportSettings* max, supportSettings* def)
{
    fillLimits(min, max);
    // The defaults come from preset 0 of the support table. Unlike the records in
    // getPresetSettings, def is not checked for null, and neither are min and max.
    fillPreset(def, 0);
}

void defaultProfileLoader::getDefaultGCode(QStringList* start, QStringList* end)
{
    // Clearing first keeps the position meaningful: whatever the lists held before, the entry for
    // n extruders ends up at index n - 1.
    start->clear();
    end->clear();
    *start << startGCode(1) << startGCode(2);
    *end << endGCode(1) << endGCode(2);
}
