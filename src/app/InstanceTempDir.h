#pragma once

#include <QString>

// The program's temporary folder: a per-user folder (mode 0700, never a symlink
// or another user's) below the system's temporary folder, holding one folder
// per running instance named by its process id.
namespace InstanceTempDir {

// Returns the private per-user base below tempRoot, or "" when it cannot be
// made or is another user's or a symlink.
QString userBase(const QString& tempRoot);

// Removes the instance folders whose process no longer runs.
void removeStaleInstances(const QString& base);

// Creates this process's folder (after clearing stale ones) and returns it;
// without a usable per-user base, a fresh private folder below tempRoot
// (after clearing the fresh folders of instances that ended).
// Removing the returned folder leaves nothing of the instance behind.
QString create(const QString& tempRoot);

// Empties and removes a folder without following symlinks; a link to a
// folder is left as it is.
void remove(const QString& dir);

} // namespace InstanceTempDir
