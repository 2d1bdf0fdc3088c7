#pragma once

#include "profiles/printSettings.h"

#include <QString>

// Keeps the print settings that come from files within the program's own
// limits: every number finite, every field with a range (its compiled-in
// minimum below its maximum) within it, option indexes from 0 to 255 and
// extruder numbers from -1 to 1.
namespace settingsLimits {
// A field outside its limits: its key and the value as read.
struct Fault
{
    QString field;
    QString value;
    bool isNull() const { return field.isEmpty(); }
};

// The first field of the records (base, advanced, expert, support; absent
// ones are passed over) that is outside its limits; a null fault when none is.
Fault check(const profileLoaderStruct& settings);

// Brings every field of the records within its limits: the nearest limit,
// the lower one for what is not a number. Each change is logged with source.
void clamp(const profileLoaderStruct& settings, const QString& source);
} // namespace settingsLimits
