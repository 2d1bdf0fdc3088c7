#pragma once

#include "profiles/printSettings.h"

#include <QString>
#include <QVector>

// Keeps the print settings that come from files within the program's own
// limits: every number finite, every field with a range (its compiled-in
// minimum below its maximum) within it, option indexes from 0 to 255 and
// extruder numbers from -1 to 1.
namespace settingsLimits {
// A value of a file that is not taken: its key, the value as read, why,
// and the extruder whose records hold it.
struct Fault
{
    enum Reason { OutsideLimits, Unreadable };
    QString field;
    QString value;
    Reason reason = OutsideLimits;
    int extruder = 0;
    bool isNull() const { return field.isEmpty(); }
};

// The first field of the records (base, advanced, expert, support; absent
// ones are passed over) that is outside its limits; a null fault when none is.
Fault check(const profileLoaderStruct& settings);

// Takes each field of read into settings when it lies within its limits and
// is not named in unreadable; each other keeps the value settings hold and
// is returned, in field order.
QVector<Fault> takeWithin(const profileLoaderStruct& read, const profileLoaderStruct& settings,
                          const QVector<Fault>& unreadable);

// Brings every field of the records within its limits: the nearest limit,
// the lower one for what is not a number. Each change is logged with source.
void clamp(const profileLoaderStruct& settings, const QString& source);
} // namespace settingsLimits
