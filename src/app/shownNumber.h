#pragma once

#include <QLocale>
#include <QString>

// Figures as the window shows them: with the decimal mark of the number
// locale (CGlobalSettings::numberLocaleName; a point while it is empty) and
// without digit groups. Files and the engine keep the point.
QLocale shownNumberLocale();
QString shownNumber(double value, char format, int precision);
