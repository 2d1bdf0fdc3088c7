#pragma once

#include <QHash>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>

// What the launcher needs from the engine's definition files: every
// setting's type and formula, the default values the engine starts from,
// the keys a printer file overrides and the keys the extruder definitions
// define (the engine takes those from the extruder, never from the global
// settings).
struct EngineDefinitions {
    struct Setting {
        QString type;
        QString formula;       // the definition's "value", empty when it has none
        QStringList names;     // setting names the formula mentions
    };
    QHash<QString, Setting> settings;
    QHash<QString, QJsonValue> defaults;
    QSet<QString> machineOverrides;
    QSet<QString> extruderKeys;
    QStringList sources;       // every file looked for, found or not

    // Reads a printer definition file, its parents and its extruder trains
    // from the file's folder. Returns false when the file cannot be read.
    bool load(const QString& definitionFile);

private:
    bool loadFile(const QString& folder, const QString& id, bool extruderTrain, int depth);
    void addSettings(const QJsonObject& tree, bool extruderTrain);
};
