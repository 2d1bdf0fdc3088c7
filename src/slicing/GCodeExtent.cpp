/*
 * Measures the box that extruding moves cover and puts it into a file's bound comments. ofFile()
 * passes lines to addLine(), which carries position, E value and E mode from one to the next, so
 * they must come in file order. A file that cannot be opened gives an empty extent.
 */
#include "GCodeExtent.h"

#include "GCodeFiles.h"

#include <QStringList>

#include <algorithm>

GCodeExtent GCodeExtent::ofFile(const QString& path)
{
    GCodeExtent extent;
    GCodeSource source(path);
    if (!source.open())
        return extent;
    QString line;
    while (source.readLine(&line))
        extent.addLine(line);
    return extent;
}

void GCodeExtent::addLine(const QString& line)
{
    // Without a ";" indexOf gives -1, and leftRef then returns the whole line.
    const QStringRef code = line.leftRef(line.indexOf(QLatin1Char(';'))).trimmed();
    if (code == QLatin1String("M82") || code == QLatin1String("M83")) {
        m_bRelativeE = code == QLatin1String("M83");
        return;
    }
    const QVector<QStringRef> words = code.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QStringRef command = words.first();
    const bool move = command == QLatin1String("G0") || command == QLatin1String("G1");
    // G92 sets the position and E without moving, so it is followed but never counts as extruding.
    if (!move && command != QLatin1String("G92"))
        return;
    float to[3] = {m_pos[0], m_pos[1], m_pos[2]};
    bool extrudes = false;
    for (int i = 1; i < words.size(); ++i) {
        bool ok = false;
        const float value = words[i].mid(1).toFloat(&ok);
        if (!ok || words[i].isEmpty())
            continue;
        const int axis = QStringLiteral("XYZ").indexOf(words[i].at(0));
        if (axis >= 0) {
            to[axis] = value;
        } else if (words[i].at(0) == QLatin1Char('E')) {
            // With absolute E, going from 5.0 to 5.2 extrudes and going back to 4.0 does not.
            extrudes = move && (m_bRelativeE ? value > 0 : value > m_fE);
            if (!m_bRelativeE)
                m_fE = value;
        }
    }
    if (extrudes) {
        // The start point takes the target's height, so a move from Z 10 down to 0.2 does not
        // raise the box to 10.
        widen(m_pos[0], m_pos[1], to[2]);
        widen(to[0], to[1], to[2]);
    }
    std::copy(to, to + 3, m_pos);
}

void GCodeExtent::widen(float x, float y, float z)
{
    const float p[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        m_min[i] = m_bEmpty ? p[i] : std::min(m_min[i], p[i]);
        m_max[i] = m_bEmpty ? p[i] : std::max(m_max[i], p[i]);
    }
    m_bEmpty = false;
}

// Other lines come back unchanged, and a bound line of an empty extent becomes a null string.
// ";MAXY:" is key 4 and reads m_max[1], so 12.5 gives ";MAXY:12.50".
QString GCodeExtent::boundLine(const QString& line) const
{
    static const QStringList keys{QStringLiteral(";MINX:"), QStringLiteral(";MINY:"), QStringLiteral(";MINZ:"),
                                  QStringLiteral(";MAXX:"), QStringLiteral(";MAXY:"), QStringLiteral(";MAXZ:")};
    const int key = keys.indexOf(line.left(6));
    if (key < 0)
        return line;
    if (m_bEmpty)
        return QString();
    const float value = key < 3 ? m_min[key] : m_max[key - 3];
    return keys[key] + QString::number(double(value), 'f', 2);
}
