#pragma once

#include "profiles/printSettings.h"

#include <QStringList>

// Both extruders' records, the support record and the G-code lists.
struct liveSettings
{
    baseSettings base[2];
    advancedSettings advanced[2];
    expertSettings expert[2];
    supportSettings support;
    QStringList start;
    QStringList end;

    profileLoaderStruct bundle(int extruder, int material = 0)
    {
        return {&base[extruder], &advanced[extruder], &expert[extruder], &support, &start, &end, extruder, material};
    }

    // Only the three records, as preset loads hand them over.
    profileLoaderStruct records(int extruder, int material = 0)
    {
        return {&base[extruder], &advanced[extruder], &expert[extruder], nullptr, nullptr, nullptr, extruder, material};
    }
};
