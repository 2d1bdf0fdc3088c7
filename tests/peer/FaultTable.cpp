/*
 * Looks through the armed faults in arming order, copies out the first match and spends one use of
 * it.
 */
#include "FaultTable.h"

bool FaultTable::take(const QString& service, const QStringList& kinds, Fault* found, const QString& method)
{
    return takeIf(service, kinds, found, [&method](const Fault& f) {
        const QString only = f.params.value("method").toString();
        return only.isEmpty() || only == method;
    });
}

bool FaultTable::takeIf(const QString& service, const QStringList& kinds, Fault* found,
                        const std::function<bool(const Fault&)>& ready)
{
    for (int i = 0; i < m_faults.size(); ++i) {
        Fault& f = m_faults[i];
        if (f.service != service || !kinds.contains(f.kind) || !ready(f))
            continue;
        *found = f;
        // The copy comes first because removeAt ends the life of f; a count of 2 drops to 1, and
        // -1 is left alone.
        if (f.remaining > 0 && --f.remaining == 0)
            m_faults.removeAt(i);
        return true;
    }
    return false;
}
