#pragma once

#include <sched.h>

#include <algorithm>

// The cores this process may run on: its affinity, not the machine's count.
inline int processCores()
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    return sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? std::max(1, CPU_COUNT(&cpus)) : 1;
}
