#pragma once

// The two-core machine of the speed goals on a larger one: the last two
// cores this process may run on, for taskset and for this process itself.

#include <QString>

#include <sched.h>

#include <vector>

inline std::vector<int> allowedCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cores;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &set))
                cores.push_back(cpu);
    return cores;
}

// "6,7" on eight cores; empty with fewer than two.
inline QString twoCores()
{
    const std::vector<int> cores = allowedCores();
    if (cores.size() < 2)
        return QString();
    return QStringLiteral("%1,%2").arg(cores[cores.size() - 2]).arg(cores.back());
}

// "two cores (taskset -c 6,7)" or "all 8 cores" for a row of figures.
inline QString coresLabel(const QString& cores)
{
    return cores.isEmpty() ? QStringLiteral("all %1 cores").arg(allowedCores().size())
                           : QStringLiteral("two cores (taskset -c %1)").arg(cores);
}
