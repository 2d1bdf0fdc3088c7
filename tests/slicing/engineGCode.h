/*
 * Turns the engine's G-code into data that tests can measure, and looks for engine processes that
 * are still running. readGCode() goes through the file once, carrying tool, layer, position and
 * extruder value from line to line, and records the moves that extrude. outerWall() then works on
 * those records alone. enginesUsing() is independent of both and needs a /proc folder, as on
 * Linux.
 */
#pragma once

// Reads the engine's G-code back in tests, and finds running engines.

#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// One extruding move of the engine's G-code.
struct Extrusion
{
    // The end point of the move; its start is not kept.
    double x;
    double y;
    int tool;
    int layer;
    int group; // counts the ";LAYER:0" lines
    QString type;
};

struct GCode
{
    QVector<Extrusion> moves;
    QMap<int, QSet<int>> temperatures; // per tool, every M104/M109 target above 0
    double maxE = 0.0;
};

// Returns the number behind a letter: 'X' in "G1 X10.5 E2" gives 10.5. A missing word also returns
// 0.0, so callers must look at found to tell it from a real zero.
inline double word(const QString& line, QChar letter, bool* found)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9.]+"));
    *found = false;
    for (const QString& w : line.split(' ', Qt::SkipEmptyParts)) {
        if (w.at(0) == letter) {
            const QRegularExpressionMatch m = number.match(w.mid(1));
            if (m.hasMatch()) {
                *found = true;
                return m.captured().toDouble();
            }
        }
    }
    return 0.0;
}

inline GCode readGCode(const QString& file)
{
    GCode g;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return g;
    // Layer -1 stands for everything before the first ";LAYER:" line. Group starts at -1 too, so
    // the first ";LAYER:0" makes it 0.
    int tool = 0, layer = -1, group = -1;
    double e = 0.0, x = 0.0, y = 0.0;
    QString type;
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    for (QString line : lines) {
        if (line.startsWith(";LAYER:")) {
            layer = line.mid(7).toInt();
            if (layer == 0)
                ++group;
            continue;
        }
        if (line.startsWith(";TYPE:")) {
            type = line.mid(6).trimmed();
            continue;
        }
        line = line.section(';', 0, 0).trimmed();
        bool has = false;
        if (QRegularExpression("^T\\d$").match(line).hasMatch()) {
            tool = line.mid(1).toInt();
        } else if (line.startsWith("M104") || line.startsWith("M109")) {
            const double s = word(line, 'S', &has);
            // A target of 0 turns the heater off and is not recorded.
            if (has && s > 0) {
                bool hasT = false;
                const int t = int(word(line, 'T', &hasT));
                g.temperatures[hasT ? t : tool].insert(int(s));
            }
        } else if (line.startsWith("G92")) {
            // G92 sets the counter without moving: after "G92 E0", a move to E1 counts as
            // extruding even if E was 50 before.
            const double v = word(line, 'E', &has);
            if (has)
                e = v;
        } else if (line.startsWith("G0 ") || line.startsWith("G1 ")) {
            const double nx = word(line, 'X', &has);
            if (has)
                x = nx;
            const double ny = word(line, 'Y', &has);
            if (has)
                y = ny;
            const double ne = word(line, 'E', &has);
            if (has) {
                // E is read as an absolute value, so only a rise extrudes; retractions and travel
                // moves are left out.
                if (ne > e && layer >= 0)
                    g.moves.append({x, y, tool, layer, group, type});
                e = ne;
                g.maxE = qMax(g.maxE, e);
            }
        }
    }
    return g;
}

// X and Y range of the outer walls on one layer of one group.
inline QRectF outerWall(const GCode& g, int layer, int group = 0)
{
    QRectF r;
    bool first = true;
    for (const Extrusion& m : g.moves) {
        if (m.layer != layer || m.group != group || m.type != "WALL-OUTER")
            continue;
        // Starts the range at the first point. From the default rectangle it would always include
        // the origin.
        if (first)
            r = QRectF(QPointF(m.x, m.y), QPointF(m.x, m.y));
        r.setLeft(qMin(r.left(), m.x));
        r.setRight(qMax(r.right(), m.x));
        r.setTop(qMin(r.top(), m.y));
        r.setBottom(qMax(r.bottom(), m.y));
        first = false;
    }
    return r;
}

// Engine processes whose command line names the folder.
inline QList<int> enginesUsing(const QString& folder)
{
    QList<int> pids;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = entry.toInt(&number);
        QFile cmdline("/proc/" + entry + "/cmdline");
        // Folders in /proc whose name is not a number are not processes, and a process may end
        // before its file is opened.
        if (!number || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = cmdline.readAll();
        if (text.startsWith("CuraEngine") || text.contains("/CuraEngine")) {
            if (text.contains(folder.toUtf8()))
                pids << pid;
        }
    }
    return pids;
}
