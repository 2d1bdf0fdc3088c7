#pragma once

#include <QHash>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include "slicing/launcher/FileStamp.h"

// What the launcher needs from the engine's definition files: every
// setting's type and formula, the default values the engine starts from,
// the keys a printer file overrides and the keys the extruder definitions
// define (the engine takes those from the extruder, never from the global
// settings).
struct EngineDefinitions
{
    struct Setting
    {
        QString type;
        QString formula;   // the definition's "value", empty when it has none
        QStringList names; // setting names the formula mentions
    };
    QHash<QString, Setting> settings;
    QHash<QString, QJsonValue> defaults;
    QSet<QString> machineOverrides;
    QSet<QString> extruderKeys;
    // Every file looked for, found or not, with the checksum of the bytes
    // taken from it and its stamp from before they were read.
    struct Source
    {
        QString path;
        bool found = false;
        quint64 hash = 0;
        FileStamp stamp;
    };
    QVector<Source> sources;
    // Far more than any definition holds; a larger file is a damaged one.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

    // Reads a printer definition file, its parents and its extruder trains
    // from the file's folder. Returns false when the file cannot be read.
    bool load(const QString& definitionFile);
    // Whether stat still gives every file's settled stamp (and a missing file
    // is still missing): the files still hold what these came from.
    bool stampsCurrent() const;

private:
    bool loadFile(const QString& folder, const QString& id, bool extruderTrain, int depth);
    void addSettings(const QJsonObject& tree, bool extruderTrain);
};
