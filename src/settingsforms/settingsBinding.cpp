/*
 * Carries one number between a control and its record field, in either direction, and compares the
 * two. The ValueRow methods find the control's kind by cast: double spin boxes use the value as it
 * is, check boxes stand for 0 or 1, and spin boxes and sliders go through withIntControl with the
 * fraction cut off.
 */
#include "settingsforms/settingsBinding.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

namespace {

// The integer controls: spin boxes and sliders.
template <class F>
bool withIntControl(QWidget* control, F&& f)
{
    // QSpinBox and QAbstractSlider share no base that has value(), so f is a generic lambda
    // compiled once for each.
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        return f(spin), true;
    if (auto* slider = qobject_cast<QAbstractSlider*>(control))
        return f(slider), true;
    return false;
}

} // namespace

void ValueRow::show(const profileLoaderStruct& bundle) const
{
    const double value = field.read(bundle);
    if (auto* box = qobject_cast<QDoubleSpinBox*>(control))
        box->setValue(value);
    else if (auto* check = qobject_cast<QCheckBox*>(control))
        check->setChecked(value != 0);
    else
        withIntControl(control, [value](auto* c) { c->setValue(int(value)); });
}

void ValueRow::commit(const profileLoaderStruct& bundle) const
{
    if (auto* box = qobject_cast<QDoubleSpinBox*>(control))
        field.write(bundle, box->value());
    else if (auto* check = qobject_cast<QCheckBox*>(control))
        field.write(bundle, check->isChecked() ? 1 : 0);
    else
        withIntControl(control, [&](auto* c) { field.write(bundle, c->value()); });
}

void ValueRow::setRange(const profileLoaderStruct& min, const profileLoaderStruct& max) const
{
    const double low = field.read(min);
    const double high = field.read(max);
    if (auto* box = qobject_cast<QDoubleSpinBox*>(control))
        box->setRange(low, high);
    else
        withIntControl(control, [&](auto* c) { c->setRange(int(low), int(high)); });
}

bool ValueRow::matches(const profileLoaderStruct& bundle) const
{
    const double value = field.read(bundle);
    if (auto* box = qobject_cast<QDoubleSpinBox*>(control))
        return box->value() == value;
    if (auto* check = qobject_cast<QCheckBox*>(control))
        return (check->isChecked() ? 1 : 0) == int(value);
    // Stays false for a control of an unsupported kind. For the others a stored 59.7 counts as 59,
    // the number show() put there.
    bool same = false;
    withIntControl(control, [&](auto* c) { same = c->value() == int(value); });
    return same;
}
