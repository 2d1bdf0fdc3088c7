#pragma once

#include "profiles/printSettings.h"
#include "profiles/settingsLimits.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QTextStream;

// Section codec of the profile files. A section is its name on a line of
// its own, key lines "$" key ": " value, then "END_" and the name, then an
// empty line; every line ends with a single LF. With no stream every
// operation does nothing and reports false.

// Reads lines until one contains name (case-sensitive); that line is consumed.
bool findSection(QTextStream* stream, const QString& name);

// Record readers: read from the current position, store every key found
// (the first key of the section that a line contains wins, all its
// occurrences are removed, the rest is the value) and stop at the first
// keyless line containing "END_". Values are stored even when the section
// is rejected; missing keys keep their values. Accepted when at least
// 16 / 15 / 43 / 7 keys were read, or whenever acceptPartial is set.
// A value that does not convert to its field's kind (no number; for an
// integer field a fraction or a number no int holds; for a flag or an
// integer read as a number one that is not finite) stores what the
// conversion gives and is appended to unreadable when given.
bool readBaseSettings(QTextStream* stream, baseSettings* settings, bool acceptPartial,
                      QVector<settingsLimits::Fault>* unreadable = nullptr);
bool readAdvancedSettings(QTextStream* stream, advancedSettings* settings, bool acceptPartial,
                          QVector<settingsLimits::Fault>* unreadable = nullptr);
bool readExpertSettings(QTextStream* stream, expertSettings* settings, bool acceptPartial,
                        QVector<settingsLimits::Fault>* unreadable = nullptr);
bool readSupportSettings(QTextStream* stream, supportSettings* settings,
                         QVector<settingsLimits::Fault>* unreadable = nullptr);

// Reads "$SettingsName: " and "$UseHardcodedName: " up to a line with "END_".
void readSettingsName(QTextStream* stream, QString* name, bool* useHardcodedName);

// Rewinds, then appends blocks sectionName_0 and sectionName_1 to list.
// A block ends at the line "END_" + block name exactly; each line read is
// appended with a LF. Reports whether block 0 was found.
bool readGCodeList(QTextStream* stream, QStringList* list, const QString& sectionName);

// Writers append a whole section and report false on a stream error.
bool writeBaseSettings(QTextStream* stream, const baseSettings* settings, const QString& sectionName);
bool writeAdvancedSettings(QTextStream* stream, const advancedSettings* settings, const QString& sectionName);
bool writeExpertSettings(QTextStream* stream, const expertSettings* settings, const QString& sectionName);
bool writeSupportSettings(QTextStream* stream, const supportSettings* settings, const QString& sectionName);
bool writeSettingsName(QTextStream* stream, const QString& name, bool useHardcodedName, const QString& sectionName);
// One block per entry, named sectionName_i; stream errors go unnoticed.
bool writeGCodeList(QTextStream* stream, const QStringList& texts, const QString& sectionName);
