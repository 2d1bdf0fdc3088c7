#pragma once

#include "profiles/settingsLimits.h"

#include <QString>
#include <QVector>

// A settings file taken over the settings in use value by value, and what
// of it was left out.
struct SettingsFileRepair
{
    // The file is there but does not read whole: nothing of it is taken.
    bool unusable = false;
    // The values not taken, extruder 0's first; a fault both extruders
    // share is named once, as extruder 0's.
    QVector<settingsLimits::Fault> reset;
    // The file as it was, kept beside it; empty when it could not be kept.
    QString keptCopy;

    bool isNull() const { return !unusable && reset.isEmpty(); }
};
