/*
 * Reads and writes the profile text files below profileDir: the default profile, one file per
 * material, the option lists and the settings users save. A file is read whole into a string, and
 * its sections are then found by name and parsed into the caller's records. When a file is missing
 * or unusable, compiled-in values take its place, and m_bListsLoaded or m_bProfilesLoaded may be
 * cleared so that the destructor writes the files anew. Ordinary loads clamp what they read, while
 * checkSettingsFile and takeSettingsFile refuse bad values instead. Deleting only renames a file,
 * so it can be restored until purgeDeletedSettings runs.
 */
#include "profiles/txtProfileLoader.h"

#include "app/CGlobalSettings.h"
#include "app/TextFiles.h"
#include "profiles/profileOptionLists.h"
#include "profiles/profileTextFormat.h"
#include "profiles/settingsLimits.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kDefaultProfile = QStringLiteral("defprofile");
const QString kListSettings = QStringLiteral("listsettings");
// Stands in front of kUserPrefix in a deleted file's name. The name then no longer begins with
// kUserPrefix, which takes the file out of the settings list.
const QString kDeletedMark = QStringLiteral("_del_");
// Tells user-saved files from the others in the same directory, such as "defprofile" and
// "lastsettings". Changing it would hide every file saved so far.
const QString kUserPrefix = QStringLiteral("_@b$M_");
// A settings file being written; no saved name gives a file of this form.
const QString kUnfinishedSave = QStringLiteral("saving-XXXXXX");
const QString kStartGCode = QStringLiteral("START_GCODE");
const QString kFinishGCode = QStringLiteral("FINISH_GCODE");
const QString kSupportDef = QStringLiteral("SUPPORT_SETTINGS_DEF_0");
const int kWriteAttempts = 3;

QString profilePath(const QString& name)
{
    return txtProfileLoader::profileDir() + QLatin1Char('/') + name;
}

QString materialPath(const QString& material)
{
    return txtProfileLoader::profileDir() + QStringLiteral("/materials/") + material;
}

// Rewinds and searches a section.
bool seekSection(QTextStream* stream, const QString& name)
{
    stream->seek(0);
    return findSection(stream, name);
}

// For values that are used as soon as they are loaded. Paths that must refuse a value rather than
// move it to a limit call settingsLimits directly.
void clampLoaded(const profileLoaderStruct& settings, const QString& source)
{
    settingsLimits::clamp(settings, source);
}

// The first number fills %1 and the second %2: "BASE_SETTINGS_DEF_%1_%2" with 2 and 1 gives
// "BASE_SETTINGS_DEF_2_1", preset 2 of extruder 1.
QString sectionName(const char* format, int a, int b)
{
    return QString::fromLatin1(format).arg(a).arg(b);
}

// When the section is not found the reader does not run, and the record keeps what it held.
template <class Record, class Reader>
bool readSection(QTextStream* stream, const QString& name, Record* record, Reader reader,
                 QVector<settingsLimits::Fault>* unreadable = nullptr)
{
    return seekSection(stream, name) && reader(stream, record, false, unreadable);
}

// The base, advanced and expert sections of one extruder under a preset number.
bool readRecordSections(QTextStream* stream, int preset, const profileLoaderStruct& settings,
                        QVector<settingsLimits::Fault>* unreadable = nullptr)
{
    // Stops at the first unusable section, so on false the records before it may already hold
    // values from the file. Callers that fill live records must overwrite them with a preset
    // afterwards.
    const int e = settings.iExtruder;
    return readSection(stream, sectionName("BASE_SETTINGS_DEF_%1_%2", preset, e), settings.pBaseSettings,
                       readBaseSettings, unreadable)
           && readSection(stream, sectionName("ADVANCED_SETTINGS_DEF_%1_%2", preset, e), settings.pAdvancedSettings,
                          readAdvancedSettings, unreadable)
           && readSection(stream, sectionName("EXPERT_SETTINGS_DEF_%1_%2", preset, e), settings.pExpertSettings,
                          readExpertSettings, unreadable);
}

// Sections prefix + "_MIN" and prefix + "_MAX" of "defprofile"; false when
// the file cannot be read or either section is unusable.
template <class Record, class Reader>
bool readLimitSections(const QString& prefix, Record* min, Record* max, Reader reader)
{
    // Expects min and max to hold usable values already: if the "_MAX" section fails, min has been
    // read from the file while max may still be the caller's.
    QString text;
    if (!TextFiles::read(profilePath(kDefaultProfile), &text))
        return false;
    QTextStream stream(&text, QIODevice::ReadOnly);
    return readSection(&stream, prefix + QStringLiteral("_MIN"), min, reader)
           && readSection(&stream, prefix + QStringLiteral("_MAX"), max, reader);
}

// The three records of one extruder, owned.
struct recordSet
{
    baseSettings base;
    advancedSettings advanced;
    expertSettings expert;

    // Calls the base class on a temporary object, so the values are the compiled-in ones whatever
    // the files on disk say.
    void fill(int preset)
    {
        profileLoaderStruct records{&base, &advanced, &expert};
        defaultProfileLoader().getPresetSettings(preset, &records);
    }
};

// One extruder's records with the support record and the G-code lists,
// owned: a settings file is read into them before anything is taken.
struct extruderCopy
{
    // Null records in the source bundle give default-constructed ones here. The G-code lists are
    // not copied and start empty, since readUserSettings clears and refills them anyway.
    recordSet records;
    supportSettings support;
    QStringList start;
    QStringList end;

    extruderCopy() = default;
    // Starts from the values of settings that it holds.
    explicit extruderCopy(const profileLoaderStruct& settings)
    {
        records.base = settings.pBaseSettings ? *settings.pBaseSettings : baseSettings();
        records.advanced = settings.pAdvancedSettings ? *settings.pAdvancedSettings : advancedSettings();
        records.expert = settings.pExpertSettings ? *settings.pExpertSettings : expertSettings();
        support = settings.pSupportSettings ? *settings.pSupportSettings : supportSettings();
    }

    // The bundle points into this object, so it must not be used after the object is gone.
    profileLoaderStruct bundle(int extruder)
    {
        return {&records.base, &records.advanced, &records.expert, &support, &start, &end, extruder};
    }
};

// Start values of the material fields that no file holds, so that their
// presence in a file shows.
const int kNoMaterial = -1;

// NaN differs from everything, itself included, so a comparison with the start value would not
// find it; doubles need this overload of their own.
bool isAbsent(double value)
{
    return std::isnan(value);
}

template <class T>
bool isAbsent(T value)
{
    return value == T(kNoMaterial);
}

// Numbers compare as the profile writer writes them.
bool sameAsWritten(double a, double b)
{
    // Formats both numbers with arg's default of six significant digits. A preset value of 1/3 is
    // written as 0.333333 and reads back slightly different, yet still counts as unchanged here.
    return QStringLiteral("%1").arg(a) == QStringLiteral("%1").arg(b);
}

template <class T>
bool sameAsWritten(T a, T b)
{
    return a == b;
}

// These are the fields for which loadMaterialFile sets absent markers; the two lists must stay the
// same.
bool isMaterialField(const FieldInfo& info)
{
    return qstrcmp(info.name, "Material") == 0 || qstrcmp(info.name, "PrintingTemperature") == 0
           || qstrcmp(info.name, "PrintBedTemperature") == 0;
}

// A material file changes only its material's own values: the material and
// its two temperatures whenever the file holds them, any other field only
// when its value differs from compiled-in preset 0, which is what the
// first start writes into every material file.
template <class Record>
void takeMaterialValues(const Record& read, const Record& preset0, Record* target)
{
    if (!target)
        return;
    settingsFields<Record>::forEach(
        [](const FieldInfo& info, const auto& value, const auto& preset, auto& field) {
            // A PrintingTemperature of 215 in the file is taken even if preset 0 also has 215,
            // whereas another field equal to preset 0 leaves the target's value alone. The choice
            // is made by name at run time, so isAbsent and sameAsWritten must both compile for
            // every field type.
            if (isMaterialField(info) ? !isAbsent(value) : !sameAsWritten(value, preset))
                field = value;
        },
        read, preset0, *target);
}

// One extruder's sections, the support section and both G-code blocks of a
// user-saved file; false when any of them is unusable. The G-code lists are
// replaced only once the sections before them were usable. Values that do
// not read go to unreadable when given.
bool readUserSettings(QString text, const profileLoaderStruct& settings,
                      QVector<settingsLimits::Fault>* unreadable = nullptr)
{
    // Saved files use preset number 0 in their section names, as writeExtruderSections does. The
    // text is passed by value because the stream needs a string it may modify.
    QTextStream stream(&text, QIODevice::ReadOnly);
    if (!readRecordSections(&stream, 0, settings, unreadable) || !seekSection(&stream, kSupportDef))
        return false;
    // There is one support section and one pair of G-code blocks per file, so reading either
    // extruder gives the same values for them.
    const bool supportRead = readSupportSettings(&stream, settings.pSupportSettings, unreadable);
    if (!supportRead || !settings.pStartGCode || !settings.pEndGCode)
        return false;
    settings.pStartGCode->clear();
    settings.pEndGCode->clear();
    return readGCodeList(&stream, settings.pStartGCode, kStartGCode)
           && readGCodeList(&stream, settings.pEndGCode, kFinishGCode);
}

} // namespace

// Writes the files that could not be used during the run, so that the next start finds them. A
// cleared m_bProfilesLoaded rewrites the default profile and the material files together, even if
// only one section of "defprofile" was unusable. A missing material file alone does not clear the
// flag.
txtProfileLoader::~txtProfileLoader()
{
    if (!m_bListsLoaded)
        writeListSettings();
    if (!m_bProfilesLoaded) {
        writeDefaultProfile();
        writeMaterialFiles();
    }
}

QString txtProfileLoader::profileDir()
{
    return CGlobalSettings::dataDir + QStringLiteral("/profile");
}

// The name "fine" becomes "_@b$M_fine" in the profile directory. The name goes into the path
// unchanged, so names that a user types must pass isValidSettingsName first.
QString txtProfileLoader::userFilePath(const QString& name) const
{
    return profilePath(kUserPrefix + name);
}

// Puts the mark before the whole file name, prefix included: "fine" becomes "_del__@b$M_fine".
// purgeDeletedSettings looks for exactly this beginning.
QString txtProfileLoader::deletedFilePath(const QString& name) const
{
    return profilePath(kDeletedMark + kUserPrefix + name);
}

// ---- option lists

QString txtProfileLoader::optionList(const QString* display, const QString* engine, bool engineValues)
{
    // The lists are shared statics that are filled on first use. They come in as pointers because
    // readListSettings fills the strings behind them, and the return below must see the new
    // content. One empty list of the pair is enough to read the file again.
    if (display->isEmpty() || engine->isEmpty()) {
        if (!readListSettings())
            m_bListsLoaded = false;
    }
    return engineValues ? *engine : *display;
}

// The display and engine lists are loaded as a pair, and engineValues only picks which of them is
// returned. The getters below work the same way.
QString txtProfileLoader::getSupportTypes(bool engineValues)
{
    return optionList(&profileOptionLists::supportTypes, &profileOptionLists::supportTypesEngine, engineValues);
}

QString txtProfileLoader::getPlatformAdhesionTypes(bool engineValues)
{
    return optionList(&profileOptionLists::platformAdhesionTypes, &profileOptionLists::platformAdhesionTypesEngine,
                      engineValues);
}

QString txtProfileLoader::getCombingTypes(bool engineValues)
{
    return optionList(&profileOptionLists::combingTypes, &profileOptionLists::combingTypesEngine, engineValues);
}

QString txtProfileLoader::getStructureTypes(bool engineValues)
{
    return optionList(&profileOptionLists::structureTypes, &profileOptionLists::structureTypesEngine, engineValues);
}

QString txtProfileLoader::getMaterials(bool engineValues)
{
    return optionList(&profileOptionLists::materialNames, &profileOptionLists::materialsEngine, engineValues);
}

QString txtProfileLoader::getInfillTypes(bool engineValues)
{
    return optionList(&profileOptionLists::infillTypes, &profileOptionLists::infillTypesEngine, engineValues);
}

// False means that the file could not be read, not that the lists are empty: the compiled-in ones
// are loaded by then. The caller uses the result to have the file written at exit.
bool txtProfileLoader::readListSettings()
{
    QString text;
    if (!TextFiles::read(profilePath(kListSettings), &text)) {
        profileOptionLists::loadCompiledIn();
        return false;
    }
    QTextStream stream(&text, QIODevice::ReadOnly);
    profileOptionLists::readFile(&stream);
    return true;
}

void txtProfileLoader::writeListSettings()
{
    if (!TextFiles::writeAtomically(profilePath(kListSettings), profileOptionLists::fileText()))
        qDebug().noquote() << QStringLiteral("Error create file: ") + kListSettings;
}

// ---- default profile and material files

void txtProfileLoader::writeDefaultProfile()
{
    QString text;
    QTextStream stream(&text, QIODevice::WriteOnly);
    stream << "#Add comment\n\n";
    for (int q = 0; q < 3; ++q)
        writeSettingsName(&stream, getPresetName(q), false, QStringLiteral("SETTINGS_NAME_%1").arg(q));
    stream << "\n";

    baseSettings base[3], baseMin, baseMax;
    advancedSettings advanced[3], advancedMin, advancedMax;
    expertSettings expert[3], expertMin, expertMax;
    // These calls name the base class on purpose. The limit getters of this class read
    // "defprofile", the very file being written here, and would carry its old content into the new
    // one.
    for (int q = 0; q < 3; ++q) {
        profileLoaderStruct preset{&base[q], &advanced[q], &expert[q]};
        defaultProfileLoader::getPresetSettings(q, &preset);
    }
    defaultProfileLoader::getBaseSettingsLimits(&baseMin, &baseMax);
    defaultProfileLoader::getAdvancedSettingsLimits(&advancedMin, &advancedMax);
    defaultProfileLoader::getExpertSettingsLimits(&expertMin, &expertMax);

    writeBaseSettings(&stream, &baseMin, QStringLiteral("BASE_SETTINGS_MIN"));
    writeBaseSettings(&stream, &baseMax, QStringLiteral("BASE_SETTINGS_MAX"));
    for (int q = 0; q < 3; ++q) {
        // Both extruders get a section of their own with the same values, because
        // readRecordSections looks for the extruder number in the section name.
        for (int e = 0; e < 2; ++e)
            writeBaseSettings(&stream, &base[q], sectionName("BASE_SETTINGS_DEF_%1_%2", q, e));
    }
    writeAdvancedSettings(&stream, &advancedMin, QStringLiteral("ADVANCED_SETTINGS_MIN"));
    writeAdvancedSettings(&stream, &advancedMax, QStringLiteral("ADVANCED_SETTINGS_MAX"));
    for (int q = 0; q < 3; ++q) {
        for (int e = 0; e < 2; ++e)
            writeAdvancedSettings(&stream, &advanced[q], sectionName("ADVANCED_SETTINGS_DEF_%1_%2", q, e));
    }
    writeExpertSettings(&stream, &expertMin, QStringLiteral("EXPERT_SETTINGS_MIN"));
    writeExpertSettings(&stream, &expertMax, QStringLiteral("EXPERT_SETTINGS_MAX"));
    for (int q = 0; q < 3; ++q) {
        for (int e = 0; e < 2; ++e)
            writeExpertSettings(&stream, &expert[q], sectionName("EXPERT_SETTINGS_DEF_%1_%2", q, e));
    }

    supportSettings supportMin, supportMax, supportDef;
    defaultProfileLoader::getSupportSettingsLimits(&supportMin, &supportMax, &supportDef);
    writeSupportSettings(&stream, &supportMin, QStringLiteral("SUPPORT_SETTINGS_MIN"));
    writeSupportSettings(&stream, &supportMax, QStringLiteral("SUPPORT_SETTINGS_MAX"));
    writeSupportSettings(&stream, &supportDef, kSupportDef);

    QStringList start, end;
    defaultProfileLoader::getDefaultGCode(&start, &end);
    writeGCodeList(&stream, start, kStartGCode);
    writeGCodeList(&stream, end, kFinishGCode);
    stream.flush();
    TextFiles::writeAtomically(profilePath(kDefaultProfile), text);
}

void txtProfileLoader::writeMaterialFiles()
{
    baseSettings base;
    advancedSettings advanced;
    expertSettings expert;
    profileLoaderStruct preset{&base, &advanced, &expert};
    defaultProfileLoader::getPresetSettings(0, &preset);

    // Entries are separated by "; " and their columns by commas: name, printing temperature, bed
    // temperature. An entry "X,200,60" gives the file "X" with 200 and 60; one with fewer than
    // three columns gets 215 and 70.
    const QStringList entries = getMaterialTable().split(QStringLiteral("; "));
    int n = 0;
    for (const QString& entry : entries) {
        const QStringList columns = entry.split(QLatin1Char(','));
        const bool hasTemperatures = columns.size() >= 3;
        // The same base record serves every material, so all three material fields must be set on
        // each pass or they would carry over from the entry before. Everything else stays at
        // preset 0, which is what lets takeMaterialValues tell a changed value from an untouched
        // one.
        base.PrintingTemperature = hasTemperatures ? columns[1].toDouble() : 215;
        base.PrintBedTemperature = hasTemperatures ? columns[2].toDouble() : 70;
        base.Material = n;

        QString text;
        QTextStream stream(&text, QIODevice::WriteOnly);
        writeBaseSettings(&stream, &base, QStringLiteral("BASE_SETTINGS_DEF_0_0"));
        writeAdvancedSettings(&stream, &advanced, QStringLiteral("ADVANCED_SETTINGS_DEF_0_0"));
        writeExpertSettings(&stream, &expert, QStringLiteral("EXPERT_SETTINGS_DEF_0_0"));
        stream.flush();
        if (TextFiles::writeAtomically(materialPath(columns[0]), text))
            ++n;
    }
}

// ---- presets and materials

bool txtProfileLoader::loadPresetSettings(int preset, const profileLoaderStruct& settings)
{
    // Fills the records of the extruder given by settings.iExtruder. The compiled-in name is set
    // first so that the fallback paths below already have the right one.
    m_sSettingsName = getPresetName(preset);
    // Only the struct of pointers is copied, because getPresetSettings wants one it may modify;
    // the values still land in the caller's records.
    profileLoaderStruct target = settings;
    const QString path = profilePath(kDefaultProfile);
    QString text;
    if (!TextFiles::read(path, &text)) {
        qDebug().noquote() << QStringLiteral("Error: ") + path + QStringLiteral(" file not found.");
        m_bProfilesLoaded = false;
        return getPresetSettings(preset, &target);
    }
    QTextStream stream(&text, QIODevice::ReadOnly);
    const bool found = readRecordSections(&stream, preset, settings)
                       && seekSection(&stream, QStringLiteral("SETTINGS_NAME_%1").arg(preset));
    if (found) {
        bool useHardcodedName = true;
        // The name section can ask for the built-in name instead of its own text, in which case
        // whatever was read into m_sSettingsName is replaced.
        readSettingsName(&stream, &m_sSettingsName, &useHardcodedName);
        if (useHardcodedName)
            m_sSettingsName = getPresetName(preset);
        clampLoaded(settings, path);
        return true;
    }
    qDebug().noquote() << QStringLiteral("Error in the ") + path + QStringLiteral(" file.");
    // The sections that did read have already changed the records, so the preset is loaded over
    // them. The flag is cleared only when that works: a preset number that getPresetSettings
    // refuses does not cause the files to be rewritten.
    const bool result = getPresetSettings(preset, &target);
    if (result)
        m_bProfilesLoaded = false;
    return result;
}

// Lays a material's values over the caller's current settings and leaves the rest as it is. A
// missing file still returns true, since applyMaterialSettings then supplies the values; false
// means that a file was there but did not read completely.
bool txtProfileLoader::loadMaterialFile(const QString& material, const profileLoaderStruct& settings)
{
    const QString path = materialPath(material);
    qDebug().noquote() << QStringLiteral("Loading material profile file ") + path;
    QString text;
    if (!TextFiles::read(path, &text)) {
        qDebug().noquote() << QStringLiteral("Error: ") + path + QStringLiteral(" file not found.");
        profileLoaderStruct target = settings;
        applyMaterialSettings(material, &target);
        return true;
    }
    // Both sets begin as preset 0. A field that the file does not set therefore compares equal to
    // the preset later and is not taken.
    recordSet preset0, read;
    preset0.fill(0);
    read.fill(0);
    // Preset 0 has values for these three as well, so without the markers a file lacking them
    // would overwrite the caller's material and temperatures with the preset's.
    read.base.Material = kNoMaterial;
    read.base.PrintingTemperature = std::numeric_limits<double>::quiet_NaN();
    read.base.PrintBedTemperature = std::numeric_limits<double>::quiet_NaN();
    QTextStream stream(&text, QIODevice::ReadOnly);
    // The chain stops at the first missing record, section or failed read. What was read up to
    // then is still applied below, and ok only decides the log entry and the result.
    const bool ok = settings.pBaseSettings && seekSection(&stream, QStringLiteral("BASE_SETTINGS_DEF_0_0"))
                    && readBaseSettings(&stream, &read.base, true) && settings.pAdvancedSettings
                    && seekSection(&stream, QStringLiteral("ADVANCED_SETTINGS_DEF_0_0"))
                    && readAdvancedSettings(&stream, &read.advanced, true) && settings.pExpertSettings
                    && seekSection(&stream, QStringLiteral("EXPERT_SETTINGS_DEF_0_0"))
                    && readExpertSettings(&stream, &read.expert, true);
    takeMaterialValues(read.base, preset0.base, settings.pBaseSettings);
    takeMaterialValues(read.advanced, preset0.advanced, settings.pAdvancedSettings);
    takeMaterialValues(read.expert, preset0.expert, settings.pExpertSettings);
    // The record pointers that are null here are passed over by the clamping.
    clampLoaded({settings.pBaseSettings, settings.pAdvancedSettings, settings.pExpertSettings}, path);
    if (!ok)
        qDebug().noquote() << QStringLiteral("Error in the ") + path + QStringLiteral(" file.");
    return ok;
}

// ---- limits and default G-code

void txtProfileLoader::getBaseSettingsLimits(baseSettings* min, baseSettings* max)
{
    // The compiled-in limits go in first, so a field that the file does not set still has a usable
    // limit. The advanced, expert and support versions follow the same order.
    defaultProfileLoader::getBaseSettingsLimits(min, max);
    if (!readLimitSections(QStringLiteral("BASE_SETTINGS"), min, max, readBaseSettings))
        m_bProfilesLoaded = false;
    // Limits from the file are themselves held within the compiled-in ones: the file can narrow a
    // field's range but not widen it. The bundle's other pointers are null and are skipped.
    clampLoaded({min}, kDefaultProfile);
    clampLoaded({max}, kDefaultProfile);
}

void txtProfileLoader::getAdvancedSettingsLimits(advancedSettings* min, advancedSettings* max)
{
    defaultProfileLoader::getAdvancedSettingsLimits(min, max);
    if (!readLimitSections(QStringLiteral("ADVANCED_SETTINGS"), min, max, readAdvancedSettings))
        m_bProfilesLoaded = false;
    // The position in the braces decides which record is meant, so the leading null is needed to
    // reach the advanced slot; the expert and support versions use two and three.
    clampLoaded({nullptr, min}, kDefaultProfile);
    clampLoaded({nullptr, max}, kDefaultProfile);
}

void txtProfileLoader::getExpertSettingsLimits(expertSettings* min, expertSettings* max)
{
    defaultProfileLoader::getExpertSettingsLimits(min, max);
    if (!readLimitSections(QStringLiteral("EXPERT_SETTINGS"), min, max, readExpertSettings))
        m_bProfilesLoaded = false;
    clampLoaded({nullptr, nullptr, min}, kDefaultProfile);
    clampLoaded({nullptr, nullptr, max}, kDefaultProfile);
}

void txtProfileLoader::getSupportSettingsLimits(supportSettings* min, supportSettings* max, supportSettings* def)
{
    defaultProfileLoader::getSupportSettingsLimits(min, max, def);
    QString text;
    if (!TextFiles::read(profilePath(kDefaultProfile), &text)) {
        m_bProfilesLoaded = false;
        return;
    }
    QTextStream stream(&text, QIODevice::ReadOnly);
    // On a failure the records not yet reached keep their compiled-in values, so all three can be
    // used whatever ok says.
    const bool ok = seekSection(&stream, QStringLiteral("SUPPORT_SETTINGS_MIN")) && readSupportSettings(&stream, min)
                    && seekSection(&stream, QStringLiteral("SUPPORT_SETTINGS_MAX")) && readSupportSettings(&stream, max)
                    && seekSection(&stream, kSupportDef) && readSupportSettings(&stream, def);
    if (!ok)
        m_bProfilesLoaded = false;
    clampLoaded({nullptr, nullptr, nullptr, min}, kDefaultProfile);
    clampLoaded({nullptr, nullptr, nullptr, max}, kDefaultProfile);
    clampLoaded({nullptr, nullptr, nullptr, def}, kDefaultProfile);
}

void txtProfileLoader::getDefaultGCode(QStringList* start, QStringList* end)
{
    start->clear();
    end->clear();
    QString text;
    if (!TextFiles::read(profilePath(kDefaultProfile), &text)) {
        defaultProfileLoader::getDefaultGCode(start, end);
        m_bProfilesLoaded = false;
        return;
    }
    QTextStream stream(&text, QIODevice::ReadOnly);
    // If either block is unusable both lists are asked from the compiled-in G-code, rather than
    // pairing a start from the file with a built-in end. This case leaves m_bProfilesLoaded as it
    // is.
    if (!readGCodeList(&stream, start, kStartGCode) || !readGCodeList(&stream, end, kFinishGCode))
        defaultProfileLoader::getDefaultGCode(start, end);
}

// ---- user-saved settings

bool txtProfileLoader::writeExtruderSections(QTextStream* stream, const profileLoaderStruct& settings)
{
    const int e = settings.iExtruder;
    bool ok =
        writeBaseSettings(stream, settings.pBaseSettings, sectionName("BASE_SETTINGS_DEF_%1_%2", 0, e))
        && writeAdvancedSettings(stream, settings.pAdvancedSettings, sectionName("ADVANCED_SETTINGS_DEF_%1_%2", 0, e))
        && writeExpertSettings(stream, settings.pExpertSettings, sectionName("EXPERT_SETTINGS_DEF_%1_%2", 0, e));
    // The support record and G-code are common to both extruders and are written once, with
    // extruder 0. A file saved without a bundle whose iExtruder is 0 would lack them, and
    // readUserSettings would then reject it.
    if (ok && e == 0) {
        ok = settings.pStartGCode && settings.pEndGCode
             && writeSupportSettings(stream, settings.pSupportSettings, kSupportDef)
             && writeGCodeList(stream, *settings.pStartGCode, kStartGCode)
             && writeGCodeList(stream, *settings.pEndGCode, kFinishGCode);
    }
    return ok;
}

// Builds the complete text in memory before touching the disk, so incomplete settings never reach
// the file. On failure m_writeFailure keeps the path and the reason of the last attempt.
bool txtProfileLoader::writeSettingsFile(const QString& path, const profileLoaderStruct& extruder0,
                                         const profileLoaderStruct& extruder1)
{
    QString reason;
    // Each attempt starts with an empty text; reusing the string would append a second set of
    // sections to the first.
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        QString text;
        QTextStream stream(&text, QIODevice::WriteOnly);
        const bool built = writeExtruderSections(&stream, extruder0) && writeExtruderSections(&stream, extruder1);
        stream.flush();
        if (!built)
            reason = QStringLiteral("The settings are incomplete.");
        else if (TextFiles::writeAtomicallyAs(path, kUnfinishedSave, text.toUtf8(), &reason))
            return true;
    }
    qDebug().noquote() << QStringLiteral("Error writing settings file ") + path + QStringLiteral(": ") + reason;
    m_writeFailure = {path, reason};
    return false;
}

bool txtProfileLoader::saveUserSettings(const QString& name, const profileLoaderStruct& extruder0,
                                        const profileLoaderStruct& extruder1)
{
    // The name becomes part of a path, so "a/b" would point into a subdirectory instead of naming
    // a file. It is refused before any path is built, and the failure record then holds the name
    // in place of a path.
    if (!isValidSettingsName(name)) {
        qDebug().noquote() << QStringLiteral("Invalid settings name ") + name;
        m_writeFailure = {name, QStringLiteral("A name cannot contain \"/\", \"\\\" or control characters.")};
        return false;
    }
    return writeSettingsFile(userFilePath(name), extruder0, extruder1);
}

void txtProfileLoader::loadSettings(const QString& name, const profileLoaderStruct& settings)
{
    loadSettingsFrom(userFilePath(name), name, settings);
}

// Loads one extruder and always leaves usable records: the file's values, or preset 0 if the file
// is missing or unusable. name only labels the result and need not match the path, which
// importSettingsKeepingLater relies on.
void txtProfileLoader::loadSettingsFrom(const QString& path, const QString& name, const profileLoaderStruct& settings)
{
    m_sSettingsName = QStringLiteral("default");
    QString text;
    if (!TextFiles::read(path, &text)) {
        qDebug().noquote() << QStringLiteral("Error ") + name
                                  + QStringLiteral(" Try to load default settings from ini file");
        // Replaces m_sSettingsName with the preset's name, so "default" remains only when the file
        // exists but cannot be used. The G-code has to be fetched separately because
        // loadPresetSettings does not touch the lists.
        loadPresetSettings(0, settings);
        if (settings.pStartGCode && settings.pEndGCode)
            getDefaultGCode(settings.pStartGCode, settings.pEndGCode);
        return;
    }
    if (readUserSettings(text, settings)) {
        m_sSettingsName = name;
    } else {
        // readUserSettings may have filled some of the records before it failed; preset 0 goes
        // over that mixture.
        profileLoaderStruct target = settings;
        defaultProfileLoader::getPresetSettings(0, &target);
    }
    clampLoaded(settings, path);
}

// Tests a file without changing any live settings. When the file cannot be read or a section is
// unusable it returns false and leaves fault untouched, so a caller that passes in a null fault
// can tell this from a single refused value.
bool txtProfileLoader::checkSettingsFile(const QString& path, settingsLimits::Fault* fault)
{
    QString text;
    if (!TextFiles::read(path, &text))
        return false;
    for (int e = 0; e < 2; ++e) {
        // A fresh copy for each extruder, so that values read for extruder 0 cannot stand in for
        // ones missing from extruder 1.
        extruderCopy records;
        QVector<settingsLimits::Fault> unreadable;
        const profileLoaderStruct read = records.bundle(e);
        if (!readUserSettings(text, read, &unreadable))
            return false;
        // A value that does not read is reported ahead of one outside its limits, even if the
        // other field comes first in the records.
        settingsLimits::Fault found = unreadable.isEmpty() ? settingsLimits::check(read) : unreadable.first();
        if (!found.isNull()) {
            qDebug().noquote() << QStringLiteral("%1: %2 %3 is not taken (%4)")
                                      .arg(path, found.field, found.value,
                                           found.reason == settingsLimits::Fault::Unreadable
                                               ? QStringLiteral("it does not read")
                                               : QStringLiteral("outside its limits"));
            // The limit check sees a single bundle and does not fill in its extruder, so the
            // number is added here.
            found.extruder = e;
            if (fault)
                *fault = found;
            return false;
        }
    }
    return true;
}

// Takes what is usable from a damaged file and reports the rest. Both extruders are read into
// copies before the first live record changes, so a file that is unusable for extruder 1 leaves
// extruder 0 alone too.
SettingsFileRepair txtProfileLoader::takeSettingsFile(const QString& path, const profileLoaderStruct& extruder0,
                                                      const profileLoaderStruct& extruder1)
{
    SettingsFileRepair repair;
    QString text;
    if (!TextFiles::read(path, &text))
        return repair;
    const profileLoaderStruct* targets[] = {&extruder0, &extruder1};
    // The copies start from the live values, so a field that the reader leaves alone is written
    // back unchanged.
    extruderCopy read[] = {extruderCopy(extruder0), extruderCopy(extruder1)};
    QVector<settingsLimits::Fault> unreadable[2];
    // The read stands on the left of the || so that it runs for both extruders; once set, unusable
    // stays true.
    for (int e = 0; e < 2; ++e)
        repair.unusable = !readUserSettings(text, read[e].bundle(e), &unreadable[e]) || repair.unusable;
    for (int e = 0; e < 2 && !repair.unusable; ++e) {
        const profileLoaderStruct& target = *targets[e];
        const QVector<settingsLimits::Fault> left =
            settingsLimits::takeWithin(read[e].bundle(e), target, unreadable[e]);
        for (settingsLimits::Fault fault : left) {
            // Both extruders read the same support section, so a bad value there turns up twice
            // but is reported once. The comparison leaves out the extruder: an equal fault in the
            // base, advanced or expert records of both is also listed once, under extruder 0.
            const bool shared = std::any_of(repair.reset.cbegin(), repair.reset.cend(), [&fault](const auto& first) {
                return first.field == fault.field && first.value == fault.value && first.reason == fault.reason;
            });
            fault.extruder = e;
            if (!shared)
                repair.reset.append(fault);
        }
        // The G-code has no limits to check and is taken as a whole, but only where the target has
        // both lists.
        if (target.pStartGCode && target.pEndGCode) {
            *target.pStartGCode = read[e].start;
            *target.pEndGCode = read[e].end;
        }
    }
    // A null repair returns before anything is logged and before keepDamaged is called.
    if (repair.isNull())
        return repair;
    for (const settingsLimits::Fault& fault : qAsConst(repair.reset))
        qDebug().noquote() << QStringLiteral("%1: %2 %3 of extruder %4 is not taken")
                                  .arg(path, fault.field, fault.value)
                                  .arg(fault.extruder);
    if (repair.unusable)
        qDebug().noquote() << QStringLiteral("%1 does not read whole: it is not taken").arg(path);
    repair.keptCopy = TextFiles::keepDamaged(path);
    return repair;
}

// Has no user prefix, so getPredefinedSettingsNames does not list it among the saved settings.
QString txtProfileLoader::lastSettingsPath()
{
    return profileDir() + QStringLiteral("/lastsettings");
}

QStringList txtProfileLoader::getPredefinedSettingsNames()
{
    QStringList names;
    const QStringList files = QDir(profileDir()).entryList(QDir::Files);
    // A save's unfinished file, even one a crash left, is not of this form.
    for (const QString& file : files) {
        // Strips the prefix again: "_@b$M_fine" is listed as "fine", while "_del__@b$M_fine" does
        // not begin with the prefix and is left out.
        if (file.startsWith(kUserPrefix))
            names.append(file.mid(kUserPrefix.size()));
    }
    std::sort(names.begin(), names.end());
    // Added after the sort so that it stays first whatever the other names are.
    names.prepend(QStringLiteral("default"));
    return names;
}

// Renames instead of removing, which is what lets restoreUserSettings bring the same names back.
void txtProfileLoader::deleteUserSettings(const QStringList& names)
{
    for (const QString& name : names)
        QFile::rename(userFilePath(name), deletedFilePath(name));
}

// Works only until purgeDeletedSettings has removed the marked files.
void txtProfileLoader::restoreUserSettings(const QStringList& names)
{
    for (const QString& name : names)
        QFile::rename(deletedFilePath(name), userFilePath(name));
}

// Copies the file into the profile directory, loads both extruders from the copy and then marks
// the copy deleted. The import therefore stays out of the settings list, but restoreUserSettings
// can bring it back under the candidate name. Marking must come last, because loadSettings looks
// for the unmarked path.
void txtProfileLoader::importSettings(const QString& path, const profileLoaderStruct& extruder0,
                                      const profileLoaderStruct& extruder1)
{
    const QString candidate = freeImportName(path);
    QFile::copy(path, userFilePath(candidate));
    loadSettings(candidate, extruder0);
    loadSettings(candidate, extruder1);
    deleteUserSettings({candidate});
}

// Loads straight from the given path and writes nothing to the profile directory. The result is
// the path a copy marked as deleted would have, so a caller that puts the file there gets the same
// state as after importSettings.
QString txtProfileLoader::importSettingsKeepingLater(const QString& path, const profileLoaderStruct& extruder0,
                                                     const profileLoaderStruct& extruder1)
{
    const QString candidate = freeImportName(path);
    loadSettingsFrom(path, candidate, extruder0);
    loadSettingsFrom(path, candidate, extruder1);
    return deletedFilePath(candidate);
}

QString txtProfileLoader::freeImportName(const QString& path) const
{
    // Only the last part of the path is used, extension included. If "fine.txt" is taken,
    // "fine.txt(1)" is tried next and then "fine.txt(2)"; the number is always added to the
    // original name, so the suffixes do not pile up.
    const QString name = QFileInfo(path).fileName();
    QString candidate = name;
    // A name is free only when neither the copy nor its deleted mark exists,
    // so that marking the copy cannot fail.
    for (int i = 1; QFile::exists(userFilePath(candidate)) || QFile::exists(deletedFilePath(candidate)); ++i)
        candidate = name + QStringLiteral("(%1)").arg(i);
    return candidate;
}

// Removes for good what deleteUserSettings and importSettings marked, so it must not run while an
// undo may still need those files.
void purgeDeletedSettings()
{
    const QString dir = txtProfileLoader::profileDir();
    const QString mark = kDeletedMark + kUserPrefix;
    const QStringList files = QDir(dir).entryList(QDir::Files);
    for (const QString& file : files) {
        const QString path = dir + QLatin1Char('/') + file;
        // Comes before the removal because Windows does not delete a read-only file. It applies to
        // each file in the directory, so the unmarked ones also become readable and writable for
        // their owner.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        if (file.startsWith(mark))
            QFile::remove(path);
    }
}

bool txtProfileLoader::isValidSettingsName(const QString& name)
{
    // Refuses both slash forms on every platform, so a name accepted on one system does not turn
    // into a path on another.
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}
