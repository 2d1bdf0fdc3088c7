#pragma once

#include <QMetaType>

// The kinds of plate edits the 3D view reports for undo.
enum ChangeObject {
    Move = 0,
    Rotate = 1,
    Scale = 2,
    ResetPosition = 4,
    ResetRotation = 5,
    ResetScale = 6,
    LayFlat = 7,
    ScaleToMax = 8,
    DeleteObject = 9,
    ClearPlatform = 10,
    LoadFile = 11,
    Multiply = 12,
    MergeReplacingLast = 13,
    Merge = 14,
    Unmerge = 15,
};
Q_DECLARE_METATYPE(ChangeObject)
