#pragma once

#include <QMetaType>

// The support pop-up's rod tool, as the view takes it. The two whole-plate
// tools act once and fall back to no tool.
enum SupportControl : int {
    SupportNoTool = 0,
    SupportAddRod = 1,
    SupportAllOverhangs = 2,
    SupportRemoveRod = 3,
    SupportRemoveAll = 4
};
Q_DECLARE_METATYPE(SupportControl)
