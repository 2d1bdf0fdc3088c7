#pragma once

#include "CExpertSettingsForm.h"
#include "defaultProfileLoader.h"
#include "printSettings.h"
#include "profileOptionLists.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <memory>

template<class T> T* child(const QWidget* parent, const QString& name)
{
    T* widget = parent->findChild<T*>(name);
    if (!widget)
        qFatal("missing widget %s", qPrintable(name));
    return widget;
}

inline void clickButton(const QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"))->button(which)->click();
}

struct ExpertLimits
{
    expertSettings min;
    expertSettings max;
};

inline ExpertLimits compiledInLimits()
{
    ExpertLimits limits;
    defaultProfileLoader().getExpertSettingsLimits(&limits.min, &limits.max);
    return limits;
}

inline expertSettings presetRecord(int preset)
{
    expertSettings record;
    profileLoaderStruct settings{nullptr, nullptr, &record};
    defaultProfileLoader().getPresetSettings(preset, &settings);
    return record;
}

// Names of the fields in which a and b differ.
inline QStringList differingFields(const expertSettings& a, const expertSettings& b)
{
    QStringList names;
    settingsFields<expertSettings>::forEach(
        [&names](const FieldInfo& info, const auto& x, const auto& y) {
            if (!(x == y))
                names << QString::fromLatin1(info.name);
        },
        a, b);
    return names;
}

// A field of the record by its name in the field table, as a double.
inline double fieldValue(const expertSettings& record, const QString& name)
{
    double value = 0;
    bool found = false;
    settingsFields<expertSettings>::forEach(
        [&](const FieldInfo& info, const auto& field) {
            if (name == QLatin1String(info.name)) {
                value = static_cast<double>(field);
                found = true;
            }
        },
        record);
    if (!found)
        qFatal("no expert field %s", qPrintable(name));
    return value;
}

inline void setFieldValue(expertSettings& record, const QString& name, double value)
{
    bool found = false;
    settingsFields<expertSettings>::forEach(
        [&](const FieldInfo& info, auto& field) {
            if (name == QLatin1String(info.name)) {
                field = static_cast<std::decay_t<decltype(field)>>(value);
                found = true;
            }
        },
        record);
    if (!found)
        qFatal("no expert field %s", qPrintable(name));
}

// A dialog on the compiled-in option lists, set up for the two records.
inline std::unique_ptr<CExpertSettingsForm> openDialog(int extruderCount, const ExpertLimits& limits,
                                                       expertSettings* left, expertSettings* right)
{
    auto dialog = std::make_unique<CExpertSettingsForm>(false, profileOptionLists::structureTypes,
                                                        profileOptionLists::combingTypes);
    dialog->setAll(extruderCount, &limits.min, &limits.max, left, right);
    return dialog;
}
