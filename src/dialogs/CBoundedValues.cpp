/*
 * Remembers the value last given to each spin box apart from the value its range lets it show.
 * User edits arrive through valueChanged and take, while set and setRange go through show, which
 * raises m_bShowing so that their own changes are not recorded as given. A box must be added
 * before it is used in another call.
 */
#include "dialogs/CBoundedValues.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {

double valueOf(const QAbstractSpinBox* box)
{
    if (auto* spin = qobject_cast<const QSpinBox*>(box))
        return spin->value();
    return static_cast<const QDoubleSpinBox*>(box)->value();
}

int decimalsOf(const QAbstractSpinBox* box)
{
    auto* spin = qobject_cast<const QDoubleSpinBox*>(box);
    return spin ? spin->decimals() : 0;
}

} // namespace

// The value the box holds now counts as its first given value.
void CBoundedValues::add(QAbstractSpinBox* box)
{
    m_entries.append({box, valueOf(box)});
    if (auto* spin = qobject_cast<QSpinBox*>(box))
        connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, [this, box](int value) { take(box, value); });
    else
        connect(static_cast<QDoubleSpinBox*>(box), qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                [this, box](double value) { take(box, value); });
}

// A value the box shows because of its range is not one given to it.
void CBoundedValues::take(QAbstractSpinBox* box, double value)
{
    if (m_bShowing)
        return;
    m_entries[indexOf(box)].given = value;
    emit valueGiven();
}

void CBoundedValues::set(QAbstractSpinBox* box, double value)
{
    Entry& e = m_entries[indexOf(box)];
    e.given = value;
    show(e);
}

void CBoundedValues::setRange(QAbstractSpinBox* box, double minimum, double maximum)
{
    // Narrowing a range can make Qt change the value and emit valueChanged at once, which would
    // overwrite the given value without the flag.
    m_bShowing = true;
    if (auto* spin = qobject_cast<QSpinBox*>(box))
        spin->setRange(int(minimum), int(maximum));
    else
        static_cast<QDoubleSpinBox*>(box)->setRange(minimum, maximum);
    m_bShowing = false;
    // With 80 given, a range of 0 to 50 shows 50, and widening it to 0 to 100 shows 80 again.
    show(m_entries.at(indexOf(box)));
}

void CBoundedValues::show(const Entry& e)
{
    m_bShowing = true;
    // The bound is applied as a double, before the cast, so a value beyond int cannot overflow.
    // The double box bounds its value itself.
    if (auto* spin = qobject_cast<QSpinBox*>(e.box))
        spin->setValue(int(qBound<double>(spin->minimum(), e.given, spin->maximum())));
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(e.box))
        spin->setValue(e.given);
    m_bShowing = false;
}

double CBoundedValues::given(const QAbstractSpinBox* box) const
{
    return m_entries.at(indexOf(box)).given;
}

QList<QAbstractSpinBox*> CBoundedValues::bounded() const
{
    QList<QAbstractSpinBox*> boxes;
    for (const Entry& e : m_entries) {
        // The box rounds to its decimals: only a larger difference is the range's.
        if (std::abs(valueOf(e.box) - e.given) > 0.5 * std::pow(10.0, -decimalsOf(e.box)))
            boxes << e.box;
    }
    return boxes;
}

int CBoundedValues::indexOf(const QAbstractSpinBox* box) const
{
    const auto it = std::find_if(m_entries.cbegin(), m_entries.cend(), [box](const Entry& e) { return e.box == box; });
    // Asking for a box that was not added is a caller's error, caught only in builds with
    // assertions.
    Q_ASSERT(it != m_entries.cend());
    return int(it - m_entries.cbegin());
}
