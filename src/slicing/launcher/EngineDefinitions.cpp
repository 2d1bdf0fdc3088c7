/*
 * Collects settings, default values and override keys from a printer definition and the JSON files
 * it refers to. load() splits the path into folder and id, loadFile() recurses into the parent and
 * the extruder trains, and addSettings() walks the nested setting trees. A parent is read before
 * the file's own entries, so the child's values replace inherited ones. Extruder trains add only
 * keys, never types, formulas or defaults.
 */
#include "slicing/launcher/EngineDefinitions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

#include "app/RegularFile.h"
#include "slicing/launcher/EngineDefinitionsCache.h"
#include "slicing/launcher/SettingFormula.h"

namespace {
const QString kSuffix = QStringLiteral(".def.json");
}

bool EngineDefinitions::load(const QString& definitionFile)
{
    const QFileInfo info(definitionFile);
    QString id = info.fileName();
    // "printer.def.json" becomes the id "printer", the form in which parents and trains are named
    // too; loadFile() puts the suffix back.
    if (id.endsWith(kSuffix))
        id.chop(kSuffix.size());
    return loadFile(info.absolutePath(), id, false, 0);
}

bool EngineDefinitions::stampsCurrent() const
{
    // A found file whose stamp was not settled fails here even if nothing has changed since. With
    // no sources recorded the result is true, so it means something only after a load.
    return std::all_of(sources.begin(), sources.end(), [](const Source& source) {
        const FileStamp now = FileStamp::of(source.path);
        return source.found ? source.stamp.settled && now.sameAs(source.stamp) : !now.found;
    });
}

bool EngineDefinitions::loadFile(const QString& folder, const QString& id, bool extruderTrain, int depth)
{
    // Ends definitions that inherit from each other in a loop. Along a chain of parents the false
    // fails the whole load.
    if (depth > 16)
        return false;
    QFile file;
    Source source;
    source.path = folder + "/" + id + kSuffix;
    source.found = RegularFile::open(&file, source.path) == RegularFile::Status::Ok;
    // Stamped before the bytes are read, so that a change made during the reading shows up as a
    // different stamp later.
    if (source.found)
        source.stamp = FileStamp::ofOpen(file.handle());
    QByteArray bytes;
    if (source.found)
        RegularFile::readAll(&file, kMaxFileBytes, &bytes);
    source.hash = EngineDefinitionsCache::checksum(bytes.constData(), bytes.size());
    // Recorded before the return for a missing file, so that stampsCurrent() notices when that
    // file appears.
    sources.append(source);
    if (!source.found)
        return false;
    const QJsonObject doc = QJsonDocument::fromJson(bytes).object();
    // Bytes that do not parse and a top level that is not an object also arrive here as an empty
    // object.
    if (doc.isEmpty())
        return false;

    const QString parent = doc.value(QStringLiteral("inherits")).toString();
    if (!parent.isEmpty() && !loadFile(folder, parent, extruderTrain, depth + 1))
        return false;

    const QJsonObject trains =
        doc.value(QStringLiteral("metadata")).toObject().value(QStringLiteral("machine_extruder_trains")).toObject();
    // A train that cannot be read does not fail the load; its keys are just not added. The
    // parent's trains were read in the call above, so keys add up along the chain.
    for (auto it = trains.begin(); it != trains.end(); ++it)
        loadFile(folder, it.value().toString(), true, depth + 1);

    const QJsonObject tree = doc.value(QStringLiteral("settings")).toObject();
    // The top-level entries only group settings: their own keys are not recorded, just what lies
    // under "children".
    for (auto it = tree.begin(); it != tree.end(); ++it)
        addSettings(it.value().toObject().value(QStringLiteral("children")).toObject(), extruderTrain);

    const QJsonObject overrides = doc.value(QStringLiteral("overrides")).toObject();
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        if (extruderTrain) {
            extruderKeys.insert(it.key());
            continue;
        }
        // The key counts as overridden even when the override has no "default_value"; the
        // setting's formula stays as it was.
        machineOverrides.insert(it.key());
        const QJsonObject o = it.value().toObject();
        if (o.contains(QStringLiteral("default_value")))
            defaults.insert(it.key(), o.value(QStringLiteral("default_value")));
    }
    return true;
}

void EngineDefinitions::addSettings(const QJsonObject& tree, bool extruderTrain)
{
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        if (extruderTrain) {
            extruderKeys.insert(it.key());
        } else {
            // A key met again gets the new type, but keeps its earlier formula and names unless
            // the new entry has a string "value".
            Setting& s = settings[it.key()];
            s.type = o.value(QStringLiteral("type")).toString();
            const QJsonValue value = o.value(QStringLiteral("value"));
            if (value.isString()) {
                s.formula = value.toString();
                s.names = SettingFormula::namesIn(s.formula);
            }
            if (o.contains(QStringLiteral("default_value")))
                defaults.insert(it.key(), o.value(QStringLiteral("default_value")));
        }
        addSettings(o.value(QStringLiteral("children")).toObject(), extruderTrain);
    }
}
