#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct EngineDefinitions;

// A model the engine gets as a binary STL copy: one the driver serves through
// a pipe (a ".bin" name), or one of an earlier one-at-a-time group, moved by
// the plate-centre offset (the engine offsets only the last group).
struct ModelCopy
{
    QString source;
    QString copy;
    bool shifted = false;
};

// The build plate in the G-code's coordinates.
struct GCodePlate
{
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    bool isKnown() const { return maxX > minX && maxY > minY; }
};

struct EngineRun
{
    QStringList arguments;
    QList<ModelCopy> modelCopies;
    double shiftX = 0;
    double shiftY = 0;
    QString endGCode; // as given for the whole machine
    GCodePlate plate;
};

// Turns the driver's command line into one the engine takes as meant:
// global values of settings the extruder definitions define are copied into
// each extruder scope that lacks them, unsent settings whose formula names
// a sent setting get the formula's value in that scope, "concentric_3d"
// becomes "concentric", "support_type=none" is dropped, and the models of
// every group but the last of a "--next" run are named by shifted copies, and
// piped models by their copies.
EngineRun adaptEngineArguments(const QStringList& arguments, const EngineDefinitions& definitions);

// A model the driver serves through a pipe: a facet count, then nine floats a facet.
bool isPipeModel(const QString& model);

// Name of the copy of a model file.
QString modelCopyName(const QString& model, bool shifted);
