#pragma once

#include <QVector3D>
#include <QVector>
#include <QtGlobal>

// One typed polyline of the layer preview. Points are in millimetres, x and y
// centred on the plate; values hold one figure per point (the move's E times
// the flow factor).
struct GCodePath
{
    // 0 no extrusion, 1 extrusion, 2 retraction.
    int moveKind = 0;
    // 0 none, 1 outer wall or skin, 2 inner wall, 3 fill, 4 support, 5 skirt.
    int pathType = 0;
    int tool = 0;
    float layerHeight = 0.0f;
    QVector<QVector3D> points;
    QVector<float> values;

    bool operator==(const GCodePath& other) const
    {
        return moveKind == other.moveKind && pathType == other.pathType && tool == other.tool
               && layerHeight == other.layerHeight && points == other.points && values == other.values;
    }
};
Q_DECLARE_TYPEINFO(GCodePath, Q_MOVABLE_TYPE);

// One printed layer, numbered from 1.
struct GCodeLayer
{
    int number = 0;
    QVector<GCodePath> paths;

    bool operator==(const GCodeLayer& other) const { return number == other.number && paths == other.paths; }
};
Q_DECLARE_TYPEINFO(GCodeLayer, Q_MOVABLE_TYPE);
