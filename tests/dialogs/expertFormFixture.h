/*
 * Helpers for testing the expert settings dialog: they build it on compiled-in option lists, find
 * its controls by object name and press its buttons. Records are read, written and compared by
 * field name through settingsFields, so a new field in that table needs no change here. A wrong
 * control or field name ends the run through qFatal(), so callers use the results without a null
 * check.
 */
#pragma once

#include "dialogs/CExpertSettingsForm.h"
#include "profiles/defaultProfileLoader.h"
#include "profiles/printSettings.h"
#include "profiles/profileOptionLists.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <memory>
#include <type_traits>

template <class T>
T* child(const QWidget* parent, const QString& name)
{
    T* widget = parent->findChild<T*>(name);
    if (!widget)
        qFatal("missing widget %s", qPrintable(name));
    return widget;
}

// The dialog must have a buttonBox holding this standard button, as button() returns null for one
// it lacks.
inline void clickButton(const QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"))->button(which)->click();
}

// Presses a button of the dialog once its exec() runs; returns exec()'s result.
inline int execPressing(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    // A click made before exec() would come too early and exec() would then wait for good; the
    // zero timer fires inside its event loop.
    QTimer::singleShot(0, dialog, [dialog, which] { clickButton(dialog, which); });
    return dialog->exec();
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
    // The other two pointers stay null, so just the expert part of the preset is asked for.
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
            // Compared exactly, without tolerance, so a value changed by rounding in a spin box
            // shows up.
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
            // Clamping comes before the cast because converting a double outside the integer's
            // range is undefined: 1e12 becomes the largest int. Inside the range the cast drops
            // the fraction, so 12.7 gives 12.
            if (name == QLatin1String(info.name)) {
                using Field = std::decay_t<decltype(field)>;
                // A whole-number field takes the nearest value it can hold.
                if constexpr (std::is_integral_v<Field>)
                    field = Field(std::clamp(value, double(std::numeric_limits<Field>::lowest()),
                                             double(std::numeric_limits<Field>::max())));
                else
                    field = Field(value);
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
    // The form writes to left and right on OK, so both have to outlive it. The limits may be a
    // temporary, so they count only during this call.
    dialog->setAll(extruderCount, &limits.min, &limits.max, left, right);
    return dialog;
}
