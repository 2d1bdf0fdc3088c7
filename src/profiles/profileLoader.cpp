/*
 * Runs each profile operation and option-list query on a txtProfileLoader built for that one call,
 * so no loader object outlives a call. Results leave through the caller's records and lists or as
 * the return value; the loader's settings name and write failure are copied into this object's
 * members where a caller may want them afterwards. Option lists and material columns arrive as one
 * joined text, which is split here into a list or indexed through entryAt. A material's row number
 * is what ties its name, temperatures, costs and file together, so the columns must keep the same
 * order.
 */
#include "profiles/profileLoader.h"

#include "profiles/txtProfileLoader.h"

namespace {

// Both characters must match: "a;b; c" splits into "a;b" and "c". Names and number columns share
// this separator, so an entry must not contain it, or all later rows shift by one.
const QString kSeparator = QStringLiteral("; ");

// Gives entry index of a joined list: for "a; b", index 1 gives "b", while 2 and -1 give an empty
// string. A caller cannot tell an index outside the list from an entry that is itself empty.
QString entryAt(const QString& list, int index)
{
    const QStringList entries = list.split(kSeparator);
    return index >= 0 && index < entries.size() ? entries[index] : QString();
}

} // namespace

profileLoader::profileLoader(QObject* parent) : QObject(parent)
{}

// Only for an object created with new; the caller must not touch it afterwards. An object on the
// stack, or one that a smart pointer owns, would be destroyed twice.
void profileLoader::close()
{
    delete this;
}

void profileLoader::getSupportTypeList(QStringList* list, bool engineValues)
{
    txtProfileLoader loader;
    // Appends and does not clear, so a second call with the same list doubles its entries. An
    // empty text still adds one empty entry, since split keeps empty parts. The other calls below
    // that append to list work the same way.
    list->append(loader.getSupportTypes(engineValues).split(kSeparator));
}

QString profileLoader::getSupportType(int index, bool engineValues)
{
    txtProfileLoader loader;
    return entryAt(loader.getSupportTypes(engineValues), index);
}

void profileLoader::getPlatformAdhesionTypeList(QStringList* list, bool engineValues)
{
    txtProfileLoader loader;
    list->append(loader.getPlatformAdhesionTypes(engineValues).split(kSeparator));
}

QString profileLoader::getPlatformAdhesionType(int index, bool engineValues)
{
    txtProfileLoader loader;
    return entryAt(loader.getPlatformAdhesionTypes(engineValues), index);
}

// Returns the whole joined text, not a list; a caller that wants entries must split it on "; " or
// ask getCombingType for one.
QString profileLoader::getCombingTypes(bool engineValues)
{
    txtProfileLoader loader;
    return loader.getCombingTypes(engineValues);
}

QString profileLoader::getCombingType(int index, bool engineValues)
{
    return entryAt(getCombingTypes(engineValues), index);
}

QString profileLoader::getStructureTypes(bool engineValues)
{
    txtProfileLoader loader;
    return loader.getStructureTypes(engineValues);
}

QString profileLoader::getStructureType(int index, bool engineValues)
{
    return entryAt(getStructureTypes(engineValues), index);
}

void profileLoader::getInfillTypeList(QStringList* list, bool engineValues)
{
    txtProfileLoader loader;
    list->append(loader.getInfillTypes(engineValues).split(kSeparator));
}

QString profileLoader::getInfillType(int index, bool engineValues)
{
    txtProfileLoader loader;
    return entryAt(loader.getInfillTypes(engineValues), index);
}

// Has no engineValues choice: the loader is asked with false every time.
void profileLoader::getSectionalShapeList(QStringList* list)
{
    txtProfileLoader loader;
    list->append(loader.getSectionalShapes(false).split(kSeparator));
}

void profileLoader::getMaterialList(QStringList* list, bool engineValues)
{
    // A null list is accepted here and does nothing, unlike in the other list getters.
    if (!list)
        return;
    txtProfileLoader loader;
    list->append(loader.getMaterials(engineValues).split(kSeparator));
}

// With engineValues true this gives the same text that loadPreset uses as the material file for
// that row.
QString profileLoader::getMaterialName(int index, bool engineValues)
{
    txtProfileLoader loader;
    return entryAt(loader.getMaterials(engineValues), index);
}

void profileLoader::getMaterialTemperatures(QStringList* names, QList<int>* printTemps, QList<int>* bedTemps)
{
    QStringList localNames;
    QList<int> localPrint, localBed;
    names = names ? names : &localNames;
    printTemps = printTemps ? printTemps : &localPrint;
    bedTemps = bedTemps ? bedTemps : &localBed;
    // Unlike the option-list getters, this replaces what the caller's lists held, so that entry i
    // of each list is row i of the materials.
    names->clear();
    printTemps->clear();
    bedTemps->clear();

    txtProfileLoader loader;
    names->append(loader.getMaterials(false).split(kSeparator));
    const QStringList print = loader.getMaterialPrintTemperatures().split(kSeparator);
    const QStringList bed = loader.getMaterialBedTemperatures().split(kSeparator);
    // Stops at the shorter column, so both temperature lists end up equally long. The names are
    // not cut: 4 names with 3 print and 2 bed temperatures give 4 names and 2 pairs, so check the
    // size before indexing by a name's row.
    for (int i = 0; i < print.size() && i < bed.size(); ++i) {
        // toInt gives 0 for text that is not a whole number, such as "215.5". The row is still
        // added, which keeps the later rows aligned.
        printTemps->append(print[i].toInt());
        bedTemps->append(bed[i].toInt());
    }
}

void profileLoader::getMaterialProperties(QStringList* names, QList<double>* densities, QList<double>* costsPerKg,
                                          QList<double>* costsPerMetre)
{
    QStringList localNames;
    QList<double> localDensities, localKg, localMetre;
    names = names ? names : &localNames;
    densities = densities ? densities : &localDensities;
    costsPerKg = costsPerKg ? costsPerKg : &localKg;
    costsPerMetre = costsPerMetre ? costsPerMetre : &localMetre;
    names->clear();
    densities->clear();
    costsPerKg->clear();
    costsPerMetre->clear();

    txtProfileLoader loader;
    names->append(loader.getMaterials(false).split(kSeparator));
    const QStringList kg = loader.getMaterialCostsPerKg().split(kSeparator);
    const QStringList metre = loader.getMaterialCostsPerMetre().split(kSeparator);
    const QStringList density = loader.getMaterialDensities().split(kSeparator);
    // A row is added only when all three number columns have it, so these lists stay equally long
    // but may be shorter than names.
    for (int i = 0; i < kg.size() && i < metre.size() && i < density.size(); ++i) {
        costsPerKg->append(kg[i].toDouble());
        costsPerMetre->append(metre[i].toDouble());
        densities->append(density[i].toDouble());
    }
}

void profileLoader::getPredefinedSettingsList(QStringList* list)
{
    txtProfileLoader loader;
    list->append(loader.getPredefinedSettingsNames());
}

QString profileLoader::getProfileExtension()
{
    return QStringLiteral(".veduv");
}

bool profileLoader::loadPreset(int preset, const profileLoaderStruct& settings)
{
    txtProfileLoader loader;
    // An unknown preset ends the call here, before the material step, and leaves m_sSettingsName
    // as it was.
    if (!loader.loadPresetSettings(preset, settings))
        return false;
    m_sSettingsName = loader.m_sSettingsName;
    // Must follow loadPresetSettings, because the fallback reads the Material that the records
    // hold after the preset. iMaterial 2 picks row 2 of the materials; -1 picks the row in
    // Material.
    const int material = settings.iMaterial > 0 ? settings.iMaterial : settings.pBaseSettings->Material;
    // Comes after the preset so that the material's values are applied on top of it. The result is
    // not looked at: a material that fails to load does not make the preset fail.
    loader.loadMaterialFile(entryAt(loader.getMaterials(true), material), settings);
    // Written last, so the caller's row stands whatever the two loads put into Material; a
    // negative iMaterial leaves Material alone.
    if (settings.iMaterial >= 0)
        settings.pBaseSettings->Material = settings.iMaterial;
    return true;
}

// Takes the material's name rather than its row, and returns the loader's result, which loadPreset
// ignores. It does not set Material or m_sSettingsName itself.
bool profileLoader::loadMaterialSettings(const QString& material, const profileLoaderStruct& settings)
{
    txtProfileLoader loader;
    return loader.loadMaterialFile(material, settings);
}

void profileLoader::loadSettings(const QString& name, const profileLoaderStruct& settings)
{
    txtProfileLoader loader;
    loader.loadSettings(name, settings);
    // There is no success result; the name the loader ended with is the one thing kept here for
    // the caller to look at.
    m_sSettingsName = loader.m_sSettingsName;
}

bool profileLoader::saveUserSettings(const QString& name, const profileLoaderStruct& extruder0,
                                     const profileLoaderStruct& extruder1)
{
    txtProfileLoader loader;
    const bool saved = loader.saveUserSettings(name, extruder0, extruder1);
    m_sSettingsName = loader.m_sSettingsName;
    // Copied after every save, not just a failed one, so the member describes this save and not an
    // earlier one. It must be taken before the loader goes out of scope.
    m_writeFailure = loader.m_writeFailure;
    return saved;
}

bool profileLoader::saveSettingsFile(const QString& path, const profileLoaderStruct& extruder0,
                                     const profileLoaderStruct& extruder1)
{
    txtProfileLoader loader;
    const bool saved = loader.writeSettingsFile(path, extruder0, extruder1);
    m_sSettingsName = loader.m_sSettingsName;
    m_writeFailure = loader.m_writeFailure;
    return saved;
}

void profileLoader::importSettings(const QString& path, const profileLoaderStruct& extruder0,
                                   const profileLoaderStruct& extruder1)
{
    txtProfileLoader loader;
    loader.importSettings(path, extruder0, extruder1);
    m_sSettingsName = loader.m_sSettingsName;
}

QString profileLoader::importSettingsKeepingLater(const QString& path, const profileLoaderStruct& extruder0,
                                                  const profileLoaderStruct& extruder1)
{
    txtProfileLoader loader;
    const QString kept = loader.importSettingsKeepingLater(path, extruder0, extruder1);
    m_sSettingsName = loader.m_sSettingsName;
    return kept;
}

// Unlike the import calls, this leaves m_sSettingsName unchanged; the outcome is in the returned
// SettingsFileRepair alone.
SettingsFileRepair profileLoader::takeSettingsFile(const QString& path, const profileLoaderStruct& extruder0,
                                                   const profileLoaderStruct& extruder1)
{
    txtProfileLoader loader;
    return loader.takeSettingsFile(path, extruder0, extruder1);
}

bool profileLoader::checkSettingsFile(const QString& path, settingsLimits::Fault* fault)
{
    txtProfileLoader loader;
    return loader.checkSettingsFile(path, fault);
}

// Does not touch m_sSettingsName, which may go on naming settings that were just deleted.
void profileLoader::deleteUserSettings(const QStringList& names)
{
    txtProfileLoader loader;
    loader.deleteUserSettings(names);
}

void profileLoader::restoreUserSettings(const QStringList& names)
{
    txtProfileLoader loader;
    loader.restoreUserSettings(names);
}

// Fields whose table row has hasLimits false, such as AutoLevel, keep what the caller's min and
// max held, so fill both records before the call if those fields are read.
void profileLoader::getBaseSettingsLimits(baseSettings* min, baseSettings* max)
{
    txtProfileLoader loader;
    loader.getBaseSettingsLimits(min, max);
}

void profileLoader::getAdvancedSettingsLimits(advancedSettings* min, advancedSettings* max)
{
    txtProfileLoader loader;
    loader.getAdvancedSettingsLimits(min, max);
}

void profileLoader::getExpertSettingsLimits(expertSettings* min, expertSettings* max)
{
    txtProfileLoader loader;
    loader.getExpertSettingsLimits(min, max);
}

void profileLoader::getSupportSettingsLimits(supportSettings* min, supportSettings* max, supportSettings* def)
{
    txtProfileLoader loader;
    loader.getSupportSettingsLimits(min, max, def);
}

void profileLoader::getDefaultGCode(QStringList* start, QStringList* end)
{
    // Emptied first because position carries meaning: entry 0 is the code for one extruder and
    // entry 1 for two, and old entries would shift them. Neither pointer may be null.
    start->clear();
    end->clear();
    txtProfileLoader loader;
    loader.getDefaultGCode(start, end);
}
