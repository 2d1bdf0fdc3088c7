#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct EngineDefinitions;

// A model of an earlier one-at-a-time group, handed to the engine as a copy
// moved by the plate-centre offset (the engine offsets only the last group).
struct ShiftedModel {
    QString source;
    QString copy;
};

struct EngineRun {
    QStringList arguments;
    QList<ShiftedModel> shiftedModels;
    double shiftX = 0;
    double shiftY = 0;
    int raftLayers = 0; // layers the engine writes but leaves out of its layer count
};

// Turns the driver's command line into one the engine takes as meant:
// global values of settings the extruder definitions define are copied into
// each extruder scope that lacks them, unsent settings whose formula names
// a sent setting get the formula's value in that scope, "concentric_3d"
// becomes "concentric", "support_type=none" is dropped, and the models of
// every group but the last of a "--next" run are named by shifted copies.
EngineRun adaptEngineArguments(const QStringList& arguments, const EngineDefinitions& definitions);

// Name of the shifted copy of a model file.
QString shiftedModelName(const QString& model);
