/*
 * Compares two settings records field by field through settingsFields, with one overload per
 * record type.
 */
#include "profiles/printSettings.h"

namespace {

template <class Record>
bool recordsDiffer(const Record& a, const Record& b)
{
    bool different = false;
    settingsFields<Record>::forEach(
        [&different](const FieldInfo&, const auto& x, const auto& y) {
            // The visit runs on after a difference, so the flag is only ever raised, never
            // cleared. A floating-point NaN counts as different even from itself.
            if (!(x == y))
                different = true;
        },
        a, b);
    return different;
}

} // namespace

bool differs(const baseSettings& a, const baseSettings& b)
{
    return recordsDiffer(a, b);
}
bool differs(const advancedSettings& a, const advancedSettings& b)
{
    return recordsDiffer(a, b);
}
bool differs(const expertSettings& a, const expertSettings& b)
{
    return recordsDiffer(a, b);
}
bool differs(const supportSettings& a, const supportSettings& b)
{
    return recordsDiffer(a, b);
}
