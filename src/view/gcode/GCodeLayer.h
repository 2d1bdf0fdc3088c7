#pragma once

#include <QVector3D>
#include <QVector>
#include <QtGlobal>

// One typed polyline of the layer preview. Points are in millimetres, x and y
// centred on the plate; values hold one figure per point (the move's E times
// the flow factor).
struct GCodePath
{
    // What the path's moves do with the filament, from the sign of their E.
    enum MoveKind { Travel, Extrusion, Retraction, MoveKindCount };
    // What the engine's ";TYPE:" comments say the path prints; skin draws as
    // the outer wall. The values are those of the layer cache.
    enum PathType { NoType, OuterWall, InnerWall, Infill, Support, SkirtBrim, PathTypeCount };
    // The tools the layer views colour apart; a path of another tool takes tool 0's colours.
    static constexpr int ToolCount = 4;

    int moveKind = Travel;
    int pathType = NoType;
    int tool = 0;
    float layerHeight = 0.0f;
    QVector<QVector3D> points;
    QVector<float> values;

    // The layer views draw its segments.
    bool isDrawn() const { return pathType != NoType && moveKind != Travel; }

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
