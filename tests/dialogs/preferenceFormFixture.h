/*
 * Helpers for testing the preferences dialog by object name. controlValues() takes a snapshot of
 * the controls as a name-to-value map, and setControlValue() puts one such value back, choosing
 * the setter by the control's type. Lookups by name go through child(), which ends the run on a
 * missing name or a control of another type.
 */
#pragma once

#include "app/CGlobalSettings.h"
#include "app/preferenceSettings.h"
#include "dialogs/preferenceSettingsForm.h"
#include "expertFormFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariantMap>

#include <memory>

inline QSpinBox* spin(const QWidget* dialog, const char* name)
{
    return child<QSpinBox>(dialog, QLatin1String(name));
}

inline QDoubleSpinBox* dspin(const QWidget* dialog, const char* name)
{
    return child<QDoubleSpinBox>(dialog, QLatin1String(name));
}

inline QComboBox* combo(const QWidget* dialog, const char* name)
{
    return child<QComboBox>(dialog, QLatin1String(name));
}

inline QCheckBox* check(const QWidget* dialog, const char* name)
{
    return child<QCheckBox>(dialog, QLatin1String(name));
}

inline QLineEdit* addressEdit(const QWidget* dialog)
{
    return child<QLineEdit>(dialog, QStringLiteral("lineEditIP"));
}

// The value every editable control shows, by object name.
inline QVariantMap controlValues(const QWidget* dialog)
{
    QVariantMap values;
    // findChildren() searches all levels, so controls on pages that are not showing are included.
    for (auto* box : dialog->findChildren<QSpinBox*>())
        values.insert(box->objectName(), box->value());
    for (auto* box : dialog->findChildren<QDoubleSpinBox*>())
        values.insert(box->objectName(), box->value());
    for (auto* box : dialog->findChildren<QCheckBox*>())
        values.insert(box->objectName(), box->isChecked());
    // The index is kept, not the text, so the snapshot does not change with the language.
    for (auto* box : dialog->findChildren<QComboBox*>())
        values.insert(box->objectName(), box->currentIndex());
    // Added by name because spin boxes hold line edits of their own, which a search by type would
    // also find.
    values.insert(QStringLiteral("lineEditIP"), addressEdit(dialog)->text());
    return values;
}

// Sets a control named in controlValues() to a value of the same kind.
inline void setControlValue(const QWidget* dialog, const QString& name, const QVariant& value)
{
    QWidget* widget = child<QWidget>(dialog, name);
    // QSpinBox and QDoubleSpinBox are siblings, so the order of these casts does not matter. A
    // name of another kind has to be a line edit, since that is what the last branch takes it for.
    if (auto* box = qobject_cast<QSpinBox*>(widget))
        box->setValue(value.toInt());
    else if (auto* box = qobject_cast<QDoubleSpinBox*>(widget))
        box->setValue(value.toDouble());
    else if (auto* box = qobject_cast<QCheckBox*>(widget))
        box->setChecked(value.toBool());
    else if (auto* box = qobject_cast<QComboBox*>(widget))
        box->setCurrentIndex(value.toInt());
    else
        qobject_cast<QLineEdit*>(widget)->setText(value.toString());
}

// Shows a section of a tab as a click in the list would.
inline void showSection(const QWidget* dialog, int tab, int row)
{
    child<QTabWidget>(dialog, QStringLiteral("tabWidget"))->setCurrentIndex(tab);
    child<QListWidget>(dialog, QStringLiteral("listWidget"))->setCurrentRow(row);
}

inline std::unique_ptr<preferenceSettingsForm> openPreferences(preferenceSettings* record)
{
    auto dialog = std::make_unique<preferenceSettingsForm>(false);
    dialog->setAll(record);
    return dialog;
}
