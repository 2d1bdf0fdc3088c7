#pragma once

#include <QFuture>
#include <QThreadPool>
#include <QVector>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>

// Runs body(i) for every i in [0, count) on this thread and on helpers from
// the global pool, each taking the next index. A helper waits in the pool's
// queue while the pool is busy (a job that has just ended may still hold a
// thread) rather than being given up, and one that starts after the work is
// done finds nothing left; so a call from a pool thread never waits for a
// free one.
template <typename Body>
void sideBySide(int count, const Body& body)
{
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int i = next++; i < count; i = next++)
            body(i);
    };
    QVector<QFuture<void>> helpers;
    const int helperCount = std::min(count, QThreadPool::globalInstance()->maxThreadCount()) - 1;
    for (int i = 0; i < helperCount; ++i)
        helpers.append(QtConcurrent::run(work));
    work();
    for (QFuture<void>& helper : helpers)
        helper.waitForFinished();
}
