/*
 * Lets a test look at a single record's written text: the record's type picks the profile writer
 * at compile time, and a type other than the three named ones goes to the support writer.
 */
#pragma once

#include "profiles/profileTextFormat.h"

#include <QString>
#include <QTextStream>

#include <type_traits>

// The section the record's writer produces under sectionName.
template <class R>
QString writtenSection(const R& record, const QString& sectionName)
{
    QString text;
    QTextStream s(&text);
    if constexpr (std::is_same_v<R, baseSettings>)
        writeBaseSettings(&s, &record, sectionName);
    else if constexpr (std::is_same_v<R, advancedSettings>)
        writeAdvancedSettings(&s, &record, sectionName);
    else if constexpr (std::is_same_v<R, expertSettings>)
        writeExpertSettings(&s, &record, sectionName);
    else
        writeSupportSettings(&s, &record, sectionName);
    s.flush();
    return text;
}
