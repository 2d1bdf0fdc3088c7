/*
 * Turns preference files into a preferenceSettings record and back, with one "$name: value" line a
 * field. Loading fills the record with defaults, then matches each line of the file against a
 * table whose entries convert, check and store a value. Saving goes through a list of text lines
 * that is written as a whole; saving changes merges three such lists by position. A field
 * therefore has to stand both in the reader's table and in the list of lines. When loading the
 * current or default file fails, it is written anew from the record, after an attempt to keep a
 * copy.
 */
#include "app/preferenceLoader.h"

#include "app/CGlobalSettings.h"
#include "app/TextFiles.h"

#include <QStringList>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Stores a value text into a field when it converts and lies within the
// field's range; returns whether it did. A failed store leaves the field alone.
using Store = std::function<bool(const QString&)>;

// One row of the reader's table: the marker to look for in a line and the way to take the rest of
// that line.
struct KeyEntry
{
    QString key;
    // Whether a converted value makes the file count as read.
    bool counts;
    // Refers to a field of the record given to readerKeys, so that record must outlive the entry.
    Store store;
};

// Whole numbers; a decimal with a whole value, such as 220.0, counts too.
Store intField(int& field, int lowest, int highest)
{
    return [&field, lowest, highest](const QString& value) {
        bool ok = false;
        double number = value.toInt(&ok);
        if (!ok)
            number = value.toDouble(&ok);
        // The range test is a negation so that NaN, which fails both comparisons, is refused too.
        // "220.0" fails toInt, converts to 220 as a double and is stored; "220.5" is refused by
        // the trunc test, not rounded.
        if (!ok || !(number >= lowest && number <= highest) || number != std::trunc(number))
            return false;
        field = int(number);
        return true;
    };
}

// Takes any whole number: 0 gives false, others such as 1 or 2 give true. The word "true" does not
// convert and is refused.
Store boolField(bool& field)
{
    return [&field](const QString& value) {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (ok)
            field = number != 0;
        return ok;
    };
}

// Both limits are inclusive. NaN fails the negated range test and infinity lies outside the finite
// limits readerKeys passes, so neither reaches the field.
Store floatField(float& field, float lowest, float highest)
{
    return [&field, lowest, highest](const QString& value) {
        bool ok = false;
        const float number = value.toFloat(&ok);
        if (!ok || !(number >= lowest && number <= highest))
            return false;
        field = number;
        return true;
    };
}

// Takes any text, the empty one included, so a text line can be refused only by the checks
// readFile makes before storing.
Store textField(QString& field)
{
    return [&field](const QString& value) {
        field = value;
        return true;
    };
}

Store colourField(QColor& field)
{
    return [&field](const QString& value) {
        // Colours are written opaque with 8 bits a channel: one with
        // transparency is refused, finer channels are taken as written.
        const QColor colour(value);
        // Storing through rgb() keeps 8 bits a channel, so the field holds just what name() can
        // write back.
        const bool opaque = colour.isValid() && colour.alpha() == 255;
        if (opaque)
            field = QColor(colour.rgb());
        return opaque;
    };
}

// Builds a line's marker, such as "$MachineWidth: ". The "$" in front and the ": " at the end keep
// one name from being found inside another, longer one.
QString key(const char* name)
{
    return QStringLiteral("$%1: ").arg(QLatin1String(name));
}

// Index 0 gives "$ModelColor_0: "; the file counts from 0 like the arrays.
QString indexedKey(const char* name, int index)
{
    return QStringLiteral("$%1_%2: ").arg(QLatin1String(name)).arg(index);
}

// The limits the preferences dialog keeps.
constexpr int kMaxMachineSize = 1000;
constexpr float kMaxHeadSize = 999.99f;
constexpr int kMaxMouseCode = 255;

// The keys in the order the reader looks for them.
std::vector<KeyEntry> readerKeys(preferenceSettings* r)
{
    // Half the largest machine size, so an extruder offset may run from -500 to 500.
    const float offset = kMaxMachineSize / 2.0f;
    // The order decides which key wins on a line that holds several; the order in the file comes
    // from lines(). The flag is true for the machine's figures and the extruder offsets, and false
    // for texts, mouse codes, colours and the other settings.
    std::vector<KeyEntry> keys = {
        {key("E_Step"), true, intField(r->E_Step, 0, 1000)},
        {key("MachineWidth"), true, intField(r->MachineWidth, 1, kMaxMachineSize)},
        {key("MachineDepth"), true, intField(r->MachineDepth, 1, kMaxMachineSize)},
        {key("MachineHeight"), true, intField(r->MachineHeight, 1, kMaxMachineSize)},
        {key("ExtruderCount"), true, intField(r->ExtruderCount, 1, 2)},
        {key("HeatedBed"), true, boolField(r->HeatedBed)},
        {key("HeadSizeXmin"), true, floatField(r->HeadSizeXmin, 0.0f, kMaxHeadSize)},
        {key("HeadSizeYmin"), true, floatField(r->HeadSizeYmin, 0.0f, kMaxHeadSize)},
        {key("HeadSizeXmax"), true, floatField(r->HeadSizeXmax, 0.0f, kMaxHeadSize)},
        {key("HeadSizeYmax"), true, floatField(r->HeadSizeYmax, 0.0f, kMaxHeadSize)},
        {key("GantryHeight"), true, floatField(r->GantryHeight, 0.0f, kMaxMachineSize)},
        {key("Density"), false, textField(r->Density)},
        {key("CostKg"), false, textField(r->CostKg)},
        {key("CostM"), false, textField(r->CostM)},
        {key("SerilPort"), false, textField(r->SerilPort)},
        {key("Baudrate"), false, textField(r->Baudrate)},
        {key("GcodeFlavorType"), false, intField(r->GcodeFlavorType, 0, 255)},
        {key("MousePan"), false, intField(r->MousePan, 0, kMaxMouseCode)},
        {key("MouseRotate"), false, intField(r->MouseRotate, 0, kMaxMouseCode)},
        {key("MouseZoom"), false, intField(r->MouseZoom, 0, kMaxMouseCode)},
        {key("MouseObjDrag"), false, intField(r->MouseObjDrag, 0, kMaxMouseCode)},
        {key("MouseObjRot"), false, intField(r->MouseObjRot, 0, kMaxMouseCode)},
        {key("Language"), false, textField(r->Language)},
        {key("UsingStyle"), false, boolField(r->UsingStyle)},
        {key("UsingDotDecimalMark"), false, boolField(r->UsingDotDecimalMark)},
        {key("DistanceBetweenPartsX"), false, intField(r->DistanceBetweenPartsX, 1, kMaxMachineSize / 10)},
        {key("DistanceBetweenPartsY"), false, intField(r->DistanceBetweenPartsY, 1, kMaxMachineSize / 10)},
        {key("DrawRectangleForAllParts"), false, boolField(r->DrawRectangleForAllParts)},
        {key("DebugMode"), false, boolField(r->DebugMode)},
        {key("LayerViewAnimation"), false, boolField(r->LayerViewAnimation)},
        {key("MouseObjScale"), false, intField(r->MouseObjScale, 0, kMaxMouseCode)},
        {key("MouseObjMultipleSelection"), false, intField(r->MouseObjMultipleSelection, 0, kMaxMouseCode)},
        {key("MouseObjMerge"), false, intField(r->MouseObjMerge, 0, kMaxMouseCode)},
    };
    // There are five colours but only three pairs of offsets, hence the inner bound.
    for (int i = 0; i < 5; ++i) {
        if (i < 3) {
            keys.push_back(
                {indexedKey("ExtruderOffset_X", i), true, floatField(r->ExtruderOffset_X[i], -offset, offset)});
            keys.push_back(
                {indexedKey("ExtruderOffset_Y", i), true, floatField(r->ExtruderOffset_Y[i], -offset, offset)});
        }
        keys.push_back({indexedKey("ModelColor", i), false, colourField(r->ModelColor[i])});
    }
    return keys;
}

// Six significant digits hide a float's binary tail: 28.1f is about 28.1000004 as a double and is
// written as "28.1". The decimal mark is a point in every locale, as toFloat expects when reading
// it back.
QString numberText(float value)
{
    return QString::number(double(value), 'g', 6);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString mouseText(int code)
{
    return QString::number(uint(code));
}

} // namespace

bool defaultPreferenceLoader::load(const QString& path, preferenceSettings* out)
{
    *out = preferenceSettings();
    return true;
}

// Does nothing, as the defaults are part of the program and have no file.
void defaultPreferenceLoader::save(const QString& path, const preferenceSettings* record)
{}

txtPreferenceLoader::txtPreferenceLoader()
{
    m_sExtension = QStringLiteral(".ampre");
}

bool txtPreferenceLoader::load(const QString& path, preferenceSettings* out)
{
    // Resets the whole record first, so fields that the file lacks or gives wrongly hold defaults
    // and not values from an earlier load.
    defaultPreferenceLoader::load(path, out);
    return readFile(path, out);
}

// Drops the outcome; savePreference calls writeFile directly to learn it.
void txtPreferenceLoader::save(const QString& path, const preferenceSettings* record)
{
    writeFile(path, record);
}

// Lays the file's values over what the record already holds, and leaves it alone if the file
// cannot be read. Lines without a known key are skipped and missing keys are no error. When a key
// is repeated, its last valid value stays.
bool txtPreferenceLoader::readFile(const QString& path, preferenceSettings* out)
{
    QString text;
    if (!TextFiles::read(path, &text))
        return false;

    const std::vector<KeyEntry> keys = readerKeys(out);
    bool anyNumber = false;
    bool allGood = true;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        // Splitting a file with CRLF line ends leaves a carriage return on the line, which would
        // otherwise become part of a text value.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A key counts wherever it stands in the line, and the first match in table order wins.
        auto entry = keys.cbegin();
        while (entry != keys.cend() && !line.contains(entry->key))
            ++entry;
        if (entry == keys.cend())
            continue;

        // Written back, a value holding a key would be read as that key, and
        // a carriage return in it would go with the line end.
        const QString value = QString(line).remove(entry->key);
        // The entry's own key is tested too, since removing it can join the text around it into a
        // new one. "$Language: a$E_Step: 5" matches E_Step first, leaves "$Language: a5" and is
        // refused, so neither field changes.
        const bool holdsKey = std::any_of(keys.cbegin(), keys.cend(),
                                          [&value](const KeyEntry& other) { return value.contains(other.key); });
        // The store comes last because it changes the record; a value refused by the other two
        // tests must not reach it.
        if (!holdsKey && !value.contains(QLatin1Char('\r')) && entry->store(value)) {
            anyNumber = anyNumber || entry->counts;
        } else {
            allGood = false;
            qDebug().noquote() << QStringLiteral(
                                      "Preference file %1, line %2: \"%3\" is not valid; the default is used.")
                                      .arg(path)
                                      .arg(n + 1)
                                      .arg(line.left(200));
        }
    }
    // An empty file, or one with only texts and colours, has no refused value but still gives
    // false, because no counting entry was stored.
    return anyNumber && allGood;
}

bool txtPreferenceLoader::writeFile(const QString& path, const preferenceSettings* record, QString* error)
{
    return writeLines(path, lines(record), error);
}

// Writes a line for every field, even when its value is empty, so any two records give lists of
// the same length and order. saveCurrentPreferenceChanges relies on that when it compares them by
// index.
QStringList txtPreferenceLoader::lines(const preferenceSettings* r)
{
    QStringList text;
    auto line = [&text](const QString& key, const QString& value) { text << key + value; };
    line(key("E_Step"), QString::number(r->E_Step));
    line(key("MachineWidth"), QString::number(r->MachineWidth));
    line(key("MachineDepth"), QString::number(r->MachineDepth));
    line(key("MachineHeight"), QString::number(r->MachineHeight));
    line(key("ExtruderCount"), QString::number(r->ExtruderCount));
    line(key("HeatedBed"), boolText(r->HeatedBed));
    line(key("HeadSizeXmin"), numberText(r->HeadSizeXmin));
    line(key("HeadSizeYmin"), numberText(r->HeadSizeYmin));
    line(key("HeadSizeXmax"), numberText(r->HeadSizeXmax));
    line(key("HeadSizeYmax"), numberText(r->HeadSizeYmax));
    line(key("GantryHeight"), numberText(r->GantryHeight));
    line(key("Density"), r->Density);
    line(key("CostKg"), r->CostKg);
    line(key("CostM"), r->CostM);
    line(key("SerilPort"), r->SerilPort);
    line(key("Baudrate"), r->Baudrate);
    line(key("GcodeFlavorType"), QString::number(r->GcodeFlavorType));
    line(key("MousePan"), mouseText(r->MousePan));
    line(key("MouseRotate"), mouseText(r->MouseRotate));
    line(key("MouseZoom"), mouseText(r->MouseZoom));
    line(key("MouseObjDrag"), mouseText(r->MouseObjDrag));
    line(key("MouseObjRot"), mouseText(r->MouseObjRot));
    line(key("MouseObjScale"), mouseText(r->MouseObjScale));
    line(key("MouseObjMultipleSelection"), mouseText(r->MouseObjMultipleSelection));
    line(key("MouseObjMerge"), mouseText(r->MouseObjMerge));
    line(key("Language"), r->Language);
    line(key("UsingStyle"), boolText(r->UsingStyle));
    line(key("UsingDotDecimalMark"), boolText(r->UsingDotDecimalMark));
    line(key("DistanceBetweenPartsX"), QString::number(r->DistanceBetweenPartsX));
    line(key("DistanceBetweenPartsY"), QString::number(r->DistanceBetweenPartsY));
    line(key("DrawRectangleForAllParts"), boolText(r->DrawRectangleForAllParts));
    line(key("DebugMode"), boolText(r->DebugMode));
    line(key("LayerViewAnimation"), boolText(r->LayerViewAnimation));
    for (int i = 0; i < 3; ++i) {
        line(indexedKey("ExtruderOffset_X", i), numberText(r->ExtruderOffset_X[i]));
        line(indexedKey("ExtruderOffset_Y", i), numberText(r->ExtruderOffset_Y[i]));
    }
    // name() gives "#rrggbb"; the first default colour (255, 201, 36) becomes "#ffc924".
    for (int i = 0; i < 5; ++i)
        line(indexedKey("ModelColor", i), r->ModelColor[i].name());
    return text;
}

bool txtPreferenceLoader::writeLines(const QString& path, const QStringList& lines, QString* error)
{
    // The reader finds no key in the heading, the blank line or the empty piece after the last
    // line end, so it skips all three.
    const QString text = QStringLiteral("#Add comment\n\n") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!TextFiles::writeAtomically(path, text, error)) {
        qDebug("Error writing preferences ");
        return false;
    }
    return true;
}

// The record is usable whatever happens here: a failed load leaves defaults in place of refused
// values, and a failed rewrite does not touch it. With rewriting on, a missing file is created.
void preferenceLoader::loadPreference(const QString& path, preferenceSettings* out)
{
    txtPreferenceLoader loader;
    if (loader.load(path, out) || !m_bRewriteOnFailure)
        return;
    // The user's file stays beside the rewritten one.
    const QString kept = TextFiles::keepDamaged(path);
    if (!kept.isEmpty())
        qDebug().noquote()
            << QStringLiteral("Preference file %1 is rewritten; the file as it was is kept as %2.").arg(path, kept);
    // Has to follow the copy, since this write replaces the file that the copy is made from.
    loader.writeFile(path, out);
}

// The flag stays set, so a later loadPreference on the same object rewrites as well.
void preferenceLoader::loadCurrentPreference(preferenceSettings* out)
{
    m_bRewriteOnFailure = true;
    loadPreference(CGlobalSettings::dataDir + QStringLiteral("/machine/curPreference"), out);
}

void preferenceLoader::loadDefaultPreference(preferenceSettings* out)
{
    m_bRewriteOnFailure = true;
    loadPreference(CGlobalSettings::dataDir + QStringLiteral("/machine/defPreference"), out);
}

// The failure record is filled only when the write fails, and may be null if the caller needs just
// the result.
bool preferenceLoader::savePreference(const QString& path, const preferenceSettings* record, WriteFailure* failure)
{
    QString reason;
    if (txtPreferenceLoader().writeFile(path, record, &reason))
        return true;
    if (failure)
        *failure = {path, reason};
    return false;
}

bool preferenceLoader::saveCurrentPreference(const preferenceSettings* record, WriteFailure* failure)
{
    return savePreference(CGlobalSettings::dataDir + QStringLiteral("/machine/curPreference"), record, failure);
}

// Merges by lines of text. If base has DistanceBetweenPartsX 3, record has 5, and the file
// meanwhile got MachineWidth 300 where base has 225, the result holds 5 and 300. Floats that agree
// to six digits count as unchanged.
bool preferenceLoader::saveCurrentPreferenceChanges(const preferenceSettings& base, const preferenceSettings& record,
                                                    WriteFailure* failure)
{
    const QString path = CGlobalSettings::dataDir + QStringLiteral("/machine/curPreference");
    preferenceSettings stored;
    // The result is not needed: a missing or partly refused file still gives a full record, with
    // defaults filling the gaps.
    txtPreferenceLoader().load(path, &stored);
    const QStringList was = txtPreferenceLoader::lines(&base);
    const QStringList now = txtPreferenceLoader::lines(&record);
    QStringList merged = txtPreferenceLoader::lines(&stored);
    // Index i means the same field in all three lists, as lines() fixes their order.
    for (int i = 0; i < merged.size(); ++i) {
        if (now.at(i) != was.at(i))
            merged[i] = now.at(i);
    }
    QString reason;
    if (txtPreferenceLoader::writeLines(path, merged, &reason))
        return true;
    if (failure)
        *failure = {path, reason};
    return false;
}
