#pragma once

#include <QByteArray>
#include <QString>

struct EngineDefinitions;

// What the launcher takes from the definition files, kept in a binary file
// beside the printer definition. The cache holds a hash and a stamp of every
// file it was made from and is taken only while each file still has that
// content: a settled stamp that stat still gives stands for it, else the
// file is read.
namespace EngineDefinitionsCache {

QString pathFor(const QString& definitionFile);
// The checksum that ends a cache file, over every byte before it.
quint64 checksum(const char* data, qint64 size);
// staleStamps, when given, tells that a file had to be read and now has a
// settled stamp that a rewritten cache could keep.
bool read(const QString& cacheFile, EngineDefinitions* definitions, bool* staleStamps = nullptr);
// The same for the cache's bytes.
bool fromBytes(const QByteArray& bytes, EngineDefinitions* definitions, bool* staleStamps = nullptr);
// Best effort: a folder that cannot be written keeps no cache.
void write(const QString& cacheFile, const EngineDefinitions& definitions);

// The cache when it is current, else the files (and a fresh cache).
bool load(const QString& definitionFile, EngineDefinitions* definitions);

} // namespace EngineDefinitionsCache
