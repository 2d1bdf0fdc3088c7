#pragma once

#include "FileStamp.h"
#include "GCodeExtent.h"

#include <QString>

#include <optional>

// The printed extent of a G-code file, kept in a small file beside it by the
// pass that reads it anyway, so that the writers need not read it once more.
// The record holds the file's stamp and stands for the file only while the
// stamp still does; a record that is damaged or out of date is not used.
namespace GCodeExtentRecord {

QString pathFor(const QString& gcodePath);
// Keeps the extent of the file in the state the stamp says; nothing is kept
// for a stamp that is not settled. False when nothing was kept.
bool write(const QString& gcodePath, const FileStamp& stamp, const GCodeExtent& extent);
// The kept extent when the record is whole and the file unchanged since.
std::optional<GCodeExtent> read(const QString& gcodePath);
// The kept extent, or else the one read from the file now.
GCodeExtent extentOf(const QString& gcodePath);

} // namespace GCodeExtentRecord
