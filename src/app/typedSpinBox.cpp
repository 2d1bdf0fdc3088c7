/*
 * Tells a well-formed number beyond a range from malformed text, by matching its form first and
 * comparing its value after.
 */
#include "app/typedSpinBox.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

bool numberOutsideRange(const QString& text, const QLocale& locale, int decimals, double minimum, double maximum,
                        double* number)
{
    // With two decimals and a point as the mark, "12." and "12.34" match but "12.345" does not.
    const QString fraction =
        decimals > 0
            ? QStringLiteral("(%1[0-9]{0,%2})?").arg(QRegularExpression::escape(locale.decimalPoint())).arg(decimals)
            : QString();
    const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+%1$").arg(fraction));
    if (!pattern.match(text).hasMatch())
        return false;
    bool ok = false;
    *number = locale.toDouble(text, &ok);
    return ok && std::isfinite(*number) && (*number < minimum || *number > maximum);
}
