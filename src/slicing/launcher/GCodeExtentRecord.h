#pragma once

#include "slicing/launcher/FileStamp.h"
#include "slicing/launcher/GCodeExtent.h"

#include <QString>

#include <optional>

// The printed extent of a G-code file, kept in a small file beside it by the
// pass that reads it anyway, so that the writers need not read it once more.
// The record holds the file's stamp and stands for the file only while the
// stamp still does; a record that is damaged or out of date is not used.
// It may cover the file's first bytes only (up to a line start): the
// writers then read the rest.
namespace GCodeExtentRecord {

// An extent kept for a file: that of its first bytesRead bytes.
struct Kept
{
    GCodeExtent extent;
    qint64 bytesRead = 0;
    qint64 fileBytes = 0;
};

QString pathFor(const QString& gcodePath);
// Keeps the extent of the first bytesRead bytes of the file in the state the
// stamp says; nothing is kept for a stamp that is not settled, nor for more
// bytes than it gives. False when nothing was kept.
bool write(const QString& gcodePath, const FileStamp& stamp, qint64 bytesRead, const GCodeExtent& extent);
// The kept extent when the record is whole and the file unchanged since.
std::optional<Kept> read(const QString& gcodePath);
// The extent of the whole file: the kept one taken on over the bytes it does
// not cover, or else the one read from the file now.
GCodeExtent extentOf(const QString& gcodePath);

} // namespace GCodeExtentRecord
