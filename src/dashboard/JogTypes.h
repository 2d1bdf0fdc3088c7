#pragma once

#include <QMetaType>

// A jog request: the axis mask and the signed step on the jogged axis.
struct StructExtruderMovement
{
    int iAxis = 0; // X 1, Y 2, Z 4
    int iFlag1 = 1;
    int iFlag2 = 0;
    int iDirection = 1; // the sign is in the step
    float fX = 0;
    float fY = 0;
    float fZ = 0;
};

// The axis of a home request, as the jog axis mask.
enum JogAxis { JogAxisX = 1, JogAxisY = 2, JogAxisZ = 4 };

// The tool of a home request.
enum CurrentExtruder { FirstExtruder = 0, SecondExtruder = 1 };

Q_DECLARE_METATYPE(StructExtruderMovement)
Q_DECLARE_METATYPE(JogAxis)
Q_DECLARE_METATYPE(CurrentExtruder)
