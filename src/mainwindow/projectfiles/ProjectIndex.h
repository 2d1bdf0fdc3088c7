#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The index file of a project: one line per mesh, "/file:extruder:index"
// (index 0 starts an object, i >= 1 joins the object before it), then
// "/profile file"; lines end with a single line feed.
namespace ProjectIndex {

// name as a file name that the container and the index give back as it
// was: "/", "\" and control characters become "_", and the name is cut to
// at most maxBytes bytes of UTF-8.
QString storableName(QString name, int maxBytes);

QString meshLine(const QString& fileName, int extruder, int meshIndex);
QString profileLine(const QString& fileName);

// Reads the index text: the bytes up to the first zero byte, split at line
// feeds keeping empty parts, at least three parts. Lines may start with "/"
// or "\" and use either separator. Gives the mesh entries
// "path:extruder:index" and the profile path, both inside filesFolder.
// False for too few lines, a malformed mesh line, or a path that is absolute
// or holds a ".." component.
bool read(const QByteArray& bytes, const QString& filesFolder, QStringList* meshEntries, QString* profileFile);

} // namespace ProjectIndex
