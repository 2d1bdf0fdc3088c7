#pragma once

// The threads a run could use: the cores this process may run on and the
// threads of the global pool, which runs the jobs and their chunked passes.
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <sched.h>

inline void reportThreads(benchmark::State& state)
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    state.counters["cores"] = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 0;
    state.counters["pool_threads"] = QThreadPool::globalInstance()->maxThreadCount();
}
