/*
 * Turns parsed layers into text, so that a test can compare a whole parse with one literal string
 * and a mismatch can be read. Layer heights are left out, so tests check those separately.
 */
#pragma once

#include "view/gcode/GCodeLayer.h"

#include <QString>
#include <QStringList>

// One line per layer: "number[path path ...]", a path as
// "kind/type/tool(x,y,z:value ...)".
inline QString describeLayers(const QVector<GCodeLayer>& layers)
{
    QStringList lines;
    for (const GCodeLayer& layer : layers) {
        QStringList paths;
        for (const GCodePath& path : layer.paths) {
            QStringList points;
            for (int i = 0; i < path.points.size(); ++i) {
                const QVector3D& p = path.points.at(i);
                // A point without a value of its own shows "-", so arrays of unequal length stay
                // visible.
                points << QString("%1,%2,%3:%4")
                              .arg(p.x())
                              .arg(p.y())
                              .arg(p.z())
                              .arg(i < path.values.size() ? QString::number(path.values.at(i)) : "-");
            }
            paths << QString("%1/%2/%3(%4)").arg(path.moveKind).arg(path.pathType).arg(path.tool).arg(points.join(' '));
        }
        lines << QString("%1[%2]").arg(layer.number).arg(paths.join(' '));
    }
    return lines.join('\n');
}
