/*
 * Formats numbers with the locale named in the global settings, read at each call, so a changed
 * name applies at once.
 */
#include "app/shownNumber.h"

#include "app/CGlobalSettings.h"

QLocale shownNumberLocale()
{
    const QString& code = CGlobalSettings::numberLocaleName;
    QLocale locale = code.isEmpty() ? QLocale::c() : QLocale(code);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString shownNumber(double value, char format, int precision)
{
    return shownNumberLocale().toString(value, format, precision);
}
