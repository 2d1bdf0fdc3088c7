#pragma once

#include "profiles/printSettings.h"

#include <functional>
#include <vector>

class QWidget;

// One record field of a bundle, read and written as a number (ints are
// truncated, bools are 0 or 1).
struct FieldRef
{
    std::function<double(const profileLoaderStruct&)> read;
    std::function<void(const profileLoaderStruct&, double)> write;
};

template <class T>
FieldRef field(T baseSettings::*f)
{
    return {[f](const profileLoaderStruct& b) { return double(b.pBaseSettings->*f); },
            [f](const profileLoaderStruct& b, double v) { b.pBaseSettings->*f = T(v); }};
}

template <class T>
FieldRef field(T advancedSettings::*f)
{
    return {[f](const profileLoaderStruct& b) { return double(b.pAdvancedSettings->*f); },
            [f](const profileLoaderStruct& b, double v) { b.pAdvancedSettings->*f = T(v); }};
}

template <class T>
FieldRef field(T expertSettings::*f)
{
    return {[f](const profileLoaderStruct& b) { return double(b.pExpertSettings->*f); },
            [f](const profileLoaderStruct& b, double v) { b.pExpertSettings->*f = T(v); }};
}

// A plain value row: a spin box, double spin box, slider or check box bound
// to one field. An integer control shows and compares the truncated value.
struct ValueRow
{
    enum Compare { Never, Always, WhenAdaptive };

    QWidget* control;
    FieldRef field;
    Compare compare = Never;

    void show(const profileLoaderStruct& bundle) const;
    void commit(const profileLoaderStruct& bundle) const;
    // Range from the same field of the minimum and maximum records; check
    // boxes have none.
    void setRange(const profileLoaderStruct& min, const profileLoaderStruct& max) const;
    bool matches(const profileLoaderStruct& bundle) const;
    // Whether an entry comparison takes this row.
    bool compared(bool adaptiveLayers) const
    {
        return compare == Always || (compare == WhenAdaptive && adaptiveLayers);
    }
};

using ValueRows = std::vector<ValueRow>;
