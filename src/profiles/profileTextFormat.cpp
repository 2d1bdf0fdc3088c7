/*
 * Reads and writes profile sections as text, with one generic reader and writer for the four
 * settings records and separate code for settings names and G-code blocks. The settingsFields
 * description of a record supplies names, kinds and key positions, from which orderedKeys() builds
 * the key texts used in both directions. The record readers start at the current stream position,
 * so a caller normally positions the stream with findSection() first; readGCodeList() rewinds and
 * searches by itself. Overloads of assignValue() and formatValue() choose the conversion by field
 * type.
 */
#include "profiles/profileTextFormat.h"

#include <QDebug>
#include <QTextStream>

#include <climits>
#include <cmath>

namespace {

// Record and name readers look for this anywhere in a line without a key, while readGCodeList()
// compares the whole end line.
const QString kEndMark = QStringLiteral("END_");
const QString kSettingsNameKey = QStringLiteral("$SettingsName: ");
const QString kUseHardcodedNameKey = QStringLiteral("$UseHardcodedName: ");

QString keyText(const char* name)
{
    return QLatin1Char('$') + QLatin1String(name) + QLatin1String(": ");
}

// Key texts of a record in key-line order.
template <class Record>
const QStringList& orderedKeys()
{
    // Built once per record type. The slots are created first because fields are stored by
    // keyOrder, not in visiting order. The keyOrder values must cover 0 to count - 1 without
    // repeats: a slot left empty would match every line, as contains() is true for an empty
    // string.
    static const QStringList keys = [] {
        QStringList list;
        for (int i = 0; i < settingsFields<Record>::count; ++i)
            list.append(QString());
        // Exists only because forEach() needs an object to visit; its values are not read.
        Record unused;
        settingsFields<Record>::forEach(
            [&list](const FieldInfo& info, const auto&) { list[info.keyOrder] = keyText(info.name); }, unused);
        return list;
    }();
    return keys;
}

int truncatedInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    if (value <= double(INT_MIN))
        return INT_MIN;
    if (value >= double(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

// The longest value text a fault shows: a damaged line may be long.
constexpr int kShownTextLength = 40;

settingsLimits::Fault unreadableValue(const FieldInfo& info, const QString& text)
{
    const QString trimmed = text.trimmed();
    // A cut text is 40 characters plus an ellipsis, 41 in all.
    const QString shown = trimmed.size() > kShownTextLength ? trimmed.left(kShownTextLength) + QChar(0x2026) : trimmed;
    return {QString::fromLatin1(info.name), shown, settingsLimits::Fault::Unreadable};
}

// Each conversion stores what the format gives for any text and tells
// whether the text was a number of the field's kind.
bool assignValue(double& field, FieldKind, const QString& text)
{
    bool ok = false;
    field = text.toDouble(&ok);
    return ok;
}

bool assignValue(int& field, FieldKind kind, const QString& text)
{
    bool ok = false;
    // The kind decides how a fraction is treated: "3.7" in a plain integer field stores 0 and
    // reports failure, but as IntFromDouble it stores 3 and succeeds.
    if (kind != FieldKind::IntFromDouble) {
        field = text.toInt(&ok);
        return ok;
    }
    const double value = text.toDouble(&ok);
    field = truncatedInt(value);
    // The range is checked after truncation, so 2147483647.5 still counts as readable and is
    // stored as 2147483647.
    return ok && std::isfinite(value) && std::trunc(value) >= double(INT_MIN) && std::trunc(value) <= double(INT_MAX);
}

bool assignValue(bool& field, FieldKind kind, const QString& text)
{
    bool ok = false;
    // Read as a number, "0.5" is true; read as an integer, it fails to convert and stores false.
    // "nan" compares unequal to 0, so it stores true yet is reported as unreadable.
    if (kind == FieldKind::BoolFromDouble) {
        const double value = text.toDouble(&ok);
        field = value != 0;
        return ok && std::isfinite(value);
    }
    field = text.toInt(&ok) != 0;
    return ok;
}

QString formatValue(double value)
{
    return QStringLiteral("%1").arg(value);
}

QString formatValue(int value)
{
    return QString::number(value);
}

QString formatValue(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Reads key lines into record; returns the number of key lines read.
template <class Record>
int readRecordLines(QTextStream* stream, Record* record, QVector<settingsLimits::Fault>* unreadable)
{
    const QStringList& keys = orderedKeys<Record>();
    int matches = 0;
    QString line;
    while (stream->readLineInto(&line)) {
        int hit = -1;
        // Keys are tested before the end mark, so a value that happens to contain "END_" does not
        // end the section.
        for (int i = 0; i < keys.size(); ++i) {
            if (line.contains(keys[i])) {
                hit = i;
                break;
            }
        }
        if (hit < 0) {
            if (line.contains(kEndMark))
                break;
            continue;
        }
        line.remove(keys[hit]);
        settingsFields<Record>::forEach(
            [hit, &line, unreadable](const FieldInfo& info, auto& field) {
                // assignValue() has to stand before the test of unreadable: the value is then
                // stored even when the caller wants no fault list.
                if (info.keyOrder == hit && !assignValue(field, info.kind, line) && unreadable)
                    unreadable->append(unreadableValue(info, line));
            },
            *record);
        // Counts lines, not distinct keys: a repeated key counts twice towards the threshold, and
        // its last value stays.
        ++matches;
    }
    return matches;
}

template <class Record>
bool readRecord(QTextStream* stream, Record* record, int threshold, bool acceptPartial,
                QVector<settingsLimits::Fault>* unreadable)
{
    if (!stream || !record)
        return false;
    const int matches = readRecordLines(stream, record, unreadable);
    // With acceptPartial even a section without a single key is accepted.
    return acceptPartial || matches >= threshold;
}

template <class Record>
bool writeRecord(QTextStream* stream, const Record* record, const QString& sectionName, const char* errorText)
{
    if (!stream || !record)
        return false;
    // A copy of the shared key list. The first change detaches it, so appending values here leaves
    // the static keys intact.
    QStringList lines = orderedKeys<Record>();
    settingsFields<Record>::forEach(
        [&lines](const FieldInfo& info, const auto& field) { lines[info.keyOrder] += formatValue(field); }, *record);
    *stream << sectionName << '\n';
    for (const QString& line : qAsConst(lines))
        *stream << line << '\n';
    *stream << kEndMark << sectionName << "\n\n";
    // The status of a QTextStream stays set until it is reset, so an earlier error on the same
    // stream also makes this report false.
    if (stream->status() == QTextStream::Ok)
        return true;
    qDebug().noquote() << errorText + sectionName;
    return false;
}

} // namespace

bool findSection(QTextStream* stream, const QString& name)
{
    if (!stream)
        return false;
    // One line buffer for the whole search.
    QString line;
    // Matches by containment and only from the current position on. Started inside a section, the
    // search would also stop at that section's own "END_" line. When nothing matches, the stream
    // is left at its end.
    while (stream->readLineInto(&line)) {
        if (line.contains(name))
            return true;
    }
    return false;
}

bool readBaseSettings(QTextStream* stream, baseSettings* settings, bool acceptPartial,
                      QVector<settingsLimits::Fault>* unreadable)
{
    return readRecord(stream, settings, 16, acceptPartial, unreadable);
}

bool readAdvancedSettings(QTextStream* stream, advancedSettings* settings, bool acceptPartial,
                          QVector<settingsLimits::Fault>* unreadable)
{
    return readRecord(stream, settings, 15, acceptPartial, unreadable);
}

bool readExpertSettings(QTextStream* stream, expertSettings* settings, bool acceptPartial,
                        QVector<settingsLimits::Fault>* unreadable)
{
    return readRecord(stream, settings, 43, acceptPartial, unreadable);
}

bool readSupportSettings(QTextStream* stream, supportSettings* settings, QVector<settingsLimits::Fault>* unreadable)
{
    // Partial acceptance is fixed to false here, so support settings need their seven key lines in
    // every case.
    return readRecord(stream, settings, 7, false, unreadable);
}

void readSettingsName(QTextStream* stream, QString* name, bool* useHardcodedName)
{
    if (!stream)
        return;
    while (!stream->atEnd()) {
        QString line = stream->readLine();
        // The name key is tested first, so a settings name containing "END_" is read as a name and
        // does not stop the loop.
        if (line.contains(kSettingsNameKey)) {
            if (name)
                *name = line.remove(kSettingsNameKey);
        } else if (line.contains(kUseHardcodedNameKey)) {
            if (useHardcodedName)
                *useHardcodedName = line.remove(kUseHardcodedNameKey).toInt() != 0;
        } else if (line.contains(kEndMark)) {
            break;
        }
    }
}

bool readGCodeList(QTextStream* stream, QStringList* list, const QString& sectionName)
{
    if (!stream || !list)
        return false;
    // The blocks may lie before the current position. Block 1 is then searched from the end of
    // block 0 without another rewind, so the file must hold them in that order.
    stream->seek(0);
    bool firstFound = false;
    for (int block = 0; block < 2; ++block) {
        const QString blockName = sectionName + QLatin1Char('_') + QString::number(block);
        // If block 0 is missing, block 1 is not searched for, and list stays unchanged.
        if (!findSection(stream, blockName))
            break;
        if (block == 0)
            firstFound = true;
        const QString endLine = kEndMark + blockName;
        QString text;
        QString line;
        while (stream->readLineInto(&line)) {
            // The exact comparison lets G-code lines that merely contain "END_" stay part of the
            // text. Without the end line, the block runs to the end of the stream.
            if (line == endLine)
                break;
            text += line + QLatin1Char('\n');
        }
        // The writer ends every block with one line break of its own: drop it, so
        // that saving and loading again gives back the same text.
        text.chop(1);
        // "G28\nG1" is written with one more line break, collected here as "G28\nG1\n", and cut
        // back to "G28\nG1". An empty text is written as one empty line and comes back empty.
        list->append(text);
    }
    return firstFound;
}

bool writeBaseSettings(QTextStream* stream, const baseSettings* settings, const QString& sectionName)
{
    return writeRecord(stream, settings, sectionName, "Error writing base ");
}

bool writeAdvancedSettings(QTextStream* stream, const advancedSettings* settings, const QString& sectionName)
{
    return writeRecord(stream, settings, sectionName, "Error writing advanced ");
}

bool writeExpertSettings(QTextStream* stream, const expertSettings* settings, const QString& sectionName)
{
    return writeRecord(stream, settings, sectionName, "Error writing expert ");
}

bool writeSupportSettings(QTextStream* stream, const supportSettings* settings, const QString& sectionName)
{
    return writeRecord(stream, settings, sectionName, "Error writing support ");
}

bool writeSettingsName(QTextStream* stream, const QString& name, bool useHardcodedName, const QString& sectionName)
{
    if (!stream)
        return false;
    *stream << sectionName << '\n';
    *stream << kSettingsNameKey << name << '\n';
    *stream << kUseHardcodedNameKey << (useHardcodedName ? 1 : 0) << '\n';
    *stream << kEndMark << sectionName << "\n\n";
    if (stream->status() == QTextStream::Ok)
        return true;
    qDebug().noquote() << "Error writing settings name " + sectionName;
    return false;
}

bool writeGCodeList(QTextStream* stream, const QStringList& texts, const QString& sectionName)
{
    if (!stream)
        return false;
    // The numbering from 0 matches the block names readGCodeList() builds. An empty list writes
    // nothing and still returns true.
    for (int i = 0; i < texts.size(); ++i) {
        const QString blockName = sectionName + QLatin1Char('_') + QString::number(i);
        *stream << blockName << '\n' << texts[i] << '\n' << kEndMark << blockName << "\n\n";
    }
    return true;
}
