#pragma once

// The in-process stand-in for "wc -l", and the spread of ratios against it.

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

// The file read in 1 MiB blocks and its line breaks counted; -1 when unreadable.
inline qint64 countLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    std::vector<char> block(1 << 20);
    qint64 lines = 0;
    for (qint64 n; (n = file.read(block.data(), qint64(block.size()))) > 0;)
        lines += std::count(block.data(), block.data() + n, '\n');
    return lines;
}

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

template<typename Work>
Cost costOf(Work&& work)
{
    QElapsedTimer timer;
    const double cpu = threadCpuNs();
    timer.start();
    work();
    return {double(timer.nsecsElapsed()), threadCpuNs() - cpu};
}

// One line count of the file.
inline Cost lineCountCost(const QString& path)
{
    return costOf([&] {
        volatile qint64 lines = countLines(path);
        (void)lines;
    });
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
