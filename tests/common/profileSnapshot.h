#pragma once

// Copies of a profile's settings, to compare before and after an edit.

#include "profileTestFiles.h"
#include "profiles/CProfile.h"
#include "profiles/settingsCopy.h"

// Both extruders' records, the support record and the G-code lists.
inline liveSettings snapshotOf(CProfile* profile)
{
    liveSettings out;
    for (int e : {0, 1}) {
        copyBaseSettings(&out.base[e], profile->getBaseSettings(e));
        copyAdvancedSettings(&out.advanced[e], profile->getAdvancedSettings(e));
        copyExpertSettings(&out.expert[e], profile->getExpertSettings(e));
    }
    copySupportSettings(&out.support, &profile->m_SupportSettings);
    out.start = profile->m_lStartGCode;
    out.end = profile->m_lEndGCode;
    return out;
}

inline bool sameSettings(const liveSettings& a, const liveSettings& b)
{
    for (int e : {0, 1})
        if (differs(a.base[e], b.base[e]) || differs(a.advanced[e], b.advanced[e]) || differs(a.expert[e], b.expert[e]))
            return false;
    return !differs(a.support, b.support) && a.start == b.start && a.end == b.end;
}
