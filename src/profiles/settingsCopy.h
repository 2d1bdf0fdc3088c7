#pragma once

#include "app/preferenceSettings.h"
#include "profiles/CProfile.h"
#include "profiles/printSettings.h"

#include <QMap>
#include <QString>

// Whole-record copies. Copying a record onto itself leaves it as it is.
void copyPreferenceSettings(preferenceSettings* dst, const preferenceSettings* src);
void copyBaseSettings(baseSettings* dst, const baseSettings* src);
void copyAdvancedSettings(advancedSettings* dst, const advancedSettings* src);
void copyExpertSettings(expertSettings* dst, const expertSettings* src);
void copySupportSettings(supportSettings* dst, const supportSettings* src);
// dst becomes an independent copy of src.
void copyMaterialMap(QMap<QString, materialProperties>* dst, const QMap<QString, materialProperties>* src);
