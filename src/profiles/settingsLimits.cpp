/*
 * Holds the one rule for which values a settings field may have, and applies it in three ways:
 * check reports the first bad field, takeWithin copies the good ones, and clamp changes the bad
 * ones in place. Each walks the records through settingsFields in the order base, advanced,
 * expert, support, and null records are skipped. The range comes from rangeOf, so a change there
 * affects all three.
 */
#include "profiles/settingsLimits.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr double kMaxOptionIndex = 255;

// The range a field must keep.
void rangeOf(const FieldInfo& info, double* lowest, double* highest)
{
    // Compiled-in limits win over the name. A field whose minimum equals its maximum counts as
    // having none, so it falls through to the name test and then to 0..255. The 10 is the length
    // of "ExtruderNr".
    const size_t length = std::strlen(info.name);
    if (info.hasLimits && info.min < info.max) {
        *lowest = info.min;
        *highest = info.max;
    } else if (length >= 10 && std::strcmp(info.name + length - 10, "ExtruderNr") == 0) {
        *lowest = -1;
        *highest = 1;
    } else {
        *lowest = 0;
        *highest = kMaxOptionIndex;
    }
}

bool within(const FieldInfo& info, double value)
{
    double lowest = 0, highest = 0;
    rangeOf(info, &lowest, &highest);
    // The finite test refuses NaN and both infinities; the limits themselves are inside the range.
    return std::isfinite(value) && value >= lowest && value <= highest;
}

template <class T>
double asNumber(T value)
{
    return double(value);
}

// Flags hold no range.
bool isFlag(const FieldInfo& info)
{
    return info.kind == FieldKind::Bool || info.kind == FieldKind::BoolFromDouble;
}

template <class T>
bool isOutside(const FieldInfo& info, T value)
{
    return !isFlag(info) && !within(info, asNumber(value));
}

// Leaves reason at OutsideLimits and extruder at 0; a caller that handles two extruders sets the
// number itself.
template <class T>
settingsLimits::Fault outsideFault(const FieldInfo& info, T value)
{
    return {QString::fromLatin1(info.name), QString::number(asNumber(value), 'g', 10)};
}

template <class Record>
void checkRecord(const Record* record, settingsLimits::Fault* fault)
{
    // A fault found in an earlier record stops the later ones from being searched.
    if (!record || !fault->isNull())
        return;
    settingsFields<Record>::forEach(
        [fault](const FieldInfo& info, const auto& value) {
            // forEach cannot be left early, so this test keeps the first fault from being
            // overwritten by later fields.
            if (fault->isNull() && isOutside(info, value))
                *fault = outsideFault(info, value);
        },
        *record);
}

template <class Record>
void takeRecord(const Record* read, Record* target, const QVector<settingsLimits::Fault>& unreadable,
                QVector<settingsLimits::Fault>* kept)
{
    if (!read || !target)
        return;
    settingsFields<Record>::forEach(
        [&unreadable, kept](const FieldInfo& info, const auto& value, auto& field) {
            const QLatin1String name(info.name);
            const auto refused = std::find_if(unreadable.cbegin(), unreadable.cend(),
                                              [name](const settingsLimits::Fault& f) { return f.field == name; });
            // A field named in unreadable is refused before its range is looked at, because the
            // number left in the read record did not come from the file.
            if (refused != unreadable.cend())
                kept->append(*refused);
            else if (isOutside(info, value))
                kept->append(outsideFault(info, value));
            else
                field = value;
        },
        *read, *target);
}

template <class Record>
void clampRecord(Record* record, const QString& source)
{
    if (!record)
        return;
    settingsFields<Record>::forEach(
        [&source](const FieldInfo& info, auto& value) {
            const double old = asNumber(value);
            if (isFlag(info) || within(info, old))
                return;
            double lowest = 0, highest = 0;
            rangeOf(info, &lowest, &highest);
            // NaN has no nearest limit and gets the lower one. Otherwise the closer end is used:
            // an extruder number of 4 becomes 1, and an option index of 300 becomes 255.
            const double fixed = std::isnan(old) ? lowest : qBound(lowest, old, highest);
            value = static_cast<std::remove_reference_t<decltype(value)>>(fixed);
            // The last argument is read back from the field, so the log shows what was stored
            // after the cast to the field's type.
            qDebug().noquote() << QStringLiteral("%1: %2 %3 is outside %4..%5, set to %6")
                                      .arg(source, QLatin1String(info.name))
                                      .arg(old)
                                      .arg(lowest)
                                      .arg(highest)
                                      .arg(asNumber(value));
        },
        *record);
}
} // namespace

namespace settingsLimits {
Fault check(const profileLoaderStruct& settings)
{
    Fault fault;
    checkRecord(settings.pBaseSettings, &fault);
    checkRecord(settings.pAdvancedSettings, &fault);
    checkRecord(settings.pExpertSettings, &fault);
    checkRecord(settings.pSupportSettings, &fault);
    return fault;
}

QVector<Fault> takeWithin(const profileLoaderStruct& read, const profileLoaderStruct& settings,
                          const QVector<Fault>& unreadable)
{
    QVector<Fault> kept;
    takeRecord(read.pBaseSettings, settings.pBaseSettings, unreadable, &kept);
    takeRecord(read.pAdvancedSettings, settings.pAdvancedSettings, unreadable, &kept);
    takeRecord(read.pExpertSettings, settings.pExpertSettings, unreadable, &kept);
    takeRecord(read.pSupportSettings, settings.pSupportSettings, unreadable, &kept);
    return kept;
}

void clamp(const profileLoaderStruct& settings, const QString& source)
{
    clampRecord(settings.pBaseSettings, source);
    clampRecord(settings.pAdvancedSettings, source);
    clampRecord(settings.pExpertSettings, source);
    clampRecord(settings.pSupportSettings, source);
}
} // namespace settingsLimits
