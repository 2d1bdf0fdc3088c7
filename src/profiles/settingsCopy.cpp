/*
 * Copies whole setting records and the material map between objects the caller owns. The four
 * print setting records go through one field-by-field template, while the preference record uses
 * its own assignment.
 */
#include "profiles/settingsCopy.h"

namespace {

// Reaches the fields that settingsFields lists for the record type, so a field missing from that
// list is not copied.
template <class Record>
void copyRecord(Record* dst, const Record* src)
{
    if (dst == src)
        return;
    settingsFields<Record>::forEach([](const FieldInfo&, auto& to, const auto& from) { to = from; }, *dst, *src);
}

} // namespace

void copyPreferenceSettings(preferenceSettings* dst, const preferenceSettings* src)
{
    if (dst != src)
        *dst = *src;
}

void copyBaseSettings(baseSettings* dst, const baseSettings* src)
{
    copyRecord(dst, src);
}
void copyAdvancedSettings(advancedSettings* dst, const advancedSettings* src)
{
    copyRecord(dst, src);
}
void copyExpertSettings(expertSettings* dst, const expertSettings* src)
{
    copyRecord(dst, src);
}
void copySupportSettings(supportSettings* dst, const supportSettings* src)
{
    copyRecord(dst, src);
}

void copyMaterialMap(QMap<QString, materialProperties>* dst, const QMap<QString, materialProperties>* src)
{
    // Without this test a self-copy would clear the source before the loop reads it.
    if (dst == src)
        return;
    dst->clear();
    for (auto it = src->cbegin(); it != src->cend(); ++it)
        dst->insert(it.key(), it.value());
}
