#pragma once

// The G-code floors, GNU "wc -l" and "cat" run as processes, and the spread of ratios against it.

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Wall-clock and this thread's CPU nanoseconds of a piece of work. On a busy
// machine the CPU time leaves out the waits for a core.
struct Cost
{
    double wallNs = 0.0;
    double cpuNs = 0.0;
};

inline double threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

template <typename Work>
Cost costOf(Work&& work)
{
    QElapsedTimer timer;
    const double cpu = threadCpuNs();
    timer.start();
    work();
    return {double(timer.nsecsElapsed()), threadCpuNs() - cpu};
}

// One run of a GNU tool as a process on the file, its output dropped: the
// wall time from its start to its end, and the CPU time it took.
inline Cost fileToolCost(std::vector<std::string> command, const QString& path)
{
    command.push_back(QFile::encodeName(path).toStdString());
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    int status = -1;
    rusage usage{};
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0
        || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s %s failed\n", argv[0], argv[argv.size() - 2]);
        std::abort();
    }
    const double wall = double(timer.nsecsElapsed());
    posix_spawn_file_actions_destroy(&actions);
    const auto ns = [](const timeval& t) { return double(t.tv_sec) * 1e9 + double(t.tv_usec) * 1e3; };
    return {wall, ns(usage.ru_utime) + ns(usage.ru_stime)};
}

// GNU "wc -l" of the file, its count dropped.
inline Cost lineCountCost(const QString& path)
{
    return fileToolCost({"wc", "-l"}, path);
}

// GNU "cat" of the file into /dev/null: reading it whole, no more.
inline Cost catCost(const QString& path)
{
    return fileToolCost({"cat"}, path);
}

// Ratios of measured runs to their floors, each run alternated with its floor.
class RatioSpread
{
public:
    void add(double measured, double floor) { m_ratios.push_back(measured / floor); }
    bool empty() const { return m_ratios.empty(); }
    double min() const { return *std::min_element(m_ratios.begin(), m_ratios.end()); }
    double max() const { return *std::max_element(m_ratios.begin(), m_ratios.end()); }
    double median() const
    {
        std::vector<double> sorted = m_ratios;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    // "1.23-1.45x (median 1.30, n runs)"
    void print(const char* what) const
    {
        std::printf("%s: %.2f-%.2fx (median %.2f, %zu runs)\n", what, min(), max(), median(), m_ratios.size());
    }

private:
    std::vector<double> m_ratios;
};
