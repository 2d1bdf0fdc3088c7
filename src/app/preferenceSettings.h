#pragma once

#include <QColor>
#include <QString>

// Machine and interface preferences, with their compiled-in defaults.
// Each field is named by its key in the preference files.
struct preferenceSettings
{
    int E_Step = 0;
    int MachineWidth = 225;
    int MachineDepth = 203;
    int MachineHeight = 220;
    int ExtruderCount = 1;
    bool HeatedBed = false;
    float HeadSizeXmin = 28.0f;
    float HeadSizeYmin = 32.5f;
    float HeadSizeXmax = 34.0f;
    float HeadSizeYmax = 37.5f;
    float GantryHeight = 28.0f;
    // Per-material texts: "name-value" entries joined by "; ".
    QString Density;
    QString CostKg;
    QString CostM;
    // Mouse bindings: button bits (left 1, right 2, middle 4, next 8) plus
    // 16 without modifier, else Shift 32, Control 64, Alt 128.
    int MousePan = 17;
    int MouseRotate = 18;
    int MouseZoom = 24;
    int MouseObjDrag = 17;
    int MouseObjRot = 17;
    int MouseObjScale = 17;
    int MouseObjMultipleSelection = 33;
    int MouseObjMerge = 65;
    // Offsets of extruders 2, 3 and 4.
    float ExtruderOffset_X[3] = {0.0f, 0.0f, 0.0f};
    float ExtruderOffset_Y[3] = {0.0f, 0.0f, 0.0f};
    int GcodeFlavorType = 0;
    QColor ModelColor[5] = {QColor(255, 201, 36), QColor(203, 48, 48), QColor(221, 217, 60), QColor(69, 80, 211),
                            QColor(0, 127, 255)};
    QString SerilPort = QStringLiteral("AUTO");
    QString Baudrate = QStringLiteral("AUTO");
    QString Language = QStringLiteral("sys");
    bool UsingStyle = true;
    bool UsingDotDecimalMark = false;
    int DistanceBetweenPartsX = 3;
    int DistanceBetweenPartsY = 3;
    bool DrawRectangleForAllParts = true;
    bool DebugMode = false;
    bool LayerViewAnimation = true;
};
