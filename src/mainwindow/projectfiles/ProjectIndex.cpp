/*
 * Builds the lines of a project's index and parses them back into paths below a given folder.
 * Reading normalises separators first, then checks the paths, and only then joins them to the
 * folder. The results are assigned after the last check, so a false return leaves the caller's
 * variables untouched.
 */
#include "mainwindow/projectfiles/ProjectIndex.h"

#include "mainwindow/projectfiles/CProjectContainer.h"

#include <QDir>

namespace {

// A path that stays inside the folder it is joined to.
bool isInside(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    // Whole components are compared: "a..b.stl" passes, "sub/../b.stl" does not. An empty last
    // part, as in "sub/", names no file.
    return !parts.contains(QLatin1String("..")) && !parts.last().isEmpty();
}

bool isCount(const QString& text)
{
    bool ok = false;
    // toInt gives 0 for empty, non-numeric or overflowing text, so ok has to be tested as well.
    return text.toInt(&ok) >= 0 && ok;
}

} // namespace

namespace ProjectIndex {

QString storableName(QString name, int maxBytes)
{
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // Cuts from the end, the extension included, and never splits a surrogate pair. With maxBytes
    // 2, "añb" (4 bytes) loses b, then ñ, and "a" remains.
    while (name.toUtf8().size() > maxBytes)
        name.chop(name.size() > 1 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    return name;
}

QString meshLine(const QString& fileName, int extruder, int meshIndex)
{
    return QStringLiteral("/%1:%2:%3\n").arg(fileName).arg(extruder).arg(meshIndex);
}

QString profileLine(const QString& fileName)
{
    return QStringLiteral("/%1\n").arg(fileName);
}

bool read(const QByteArray& bytes, const QString& filesFolder, QStringList* meshEntries, QString* profileFile)
{
    const int nul = bytes.indexOf('\0');
    const QStringList parts = CProjectContainer::decodeName(nul < 0 ? bytes : bytes.left(nul)).split(QLatin1Char('\n'));
    // The empty part after a final line feed counts: one mesh line and one profile line, both
    // ended, make three.
    if (parts.size() < 3)
        return false;
    QStringList lines;
    for (QString line : parts) {
        if (line.isEmpty())
            continue;
        // Only one separator goes: "//x" becomes "/x", which isInside refuses as absolute.
        if (line.startsWith(QLatin1Char('/')) || line.startsWith(QLatin1Char('\\')))
            line.remove(0, 1);
        lines << line.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    if (lines.size() < 2 || !isInside(lines.last()))
        return false;
    const QString folder = filesFolder + QLatin1Char('/');
    QStringList entries;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        // From the right: the file itself may hold ":".
        const QString& line = lines.at(i);
        // For "part:2.stl:0:1" the colons found are at 12 and 10, which leaves "part:2.stl" as the
        // file.
        const int flagColon = line.lastIndexOf(QLatin1Char(':'));
        // A start of -1 would make lastIndexOf search from the end again, hence the test for
        // flagColon > 0.
        const int extruderColon = flagColon > 0 ? line.lastIndexOf(QLatin1Char(':'), flagColon - 1) : -1;
        if (extruderColon < 0)
            return false;
        const QString file = line.left(extruderColon);
        // The mesh loader takes only entries that name an STL file.
        if (!isInside(file) || !file.contains(QLatin1String("stl"))
            || !isCount(line.mid(extruderColon + 1, flagColon - extruderColon - 1))
            || !isCount(line.mid(flagColon + 1)))
            return false;
        entries << folder + line;
    }
    *meshEntries = entries;
    *profileFile = folder + lines.last();
    return true;
}

} // namespace ProjectIndex
