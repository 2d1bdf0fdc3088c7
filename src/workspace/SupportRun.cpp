/*
 * Tracks a support operation over several objects by ID, as a percentage per object and a set of
 * those that have ended; begin forgets the objects, while restart keeps them at 0.
 */
#include "workspace/SupportRun.h"

void SupportRun::begin()
{
    m_progress.clear();
    m_ended.clear();
}

void SupportRun::restart()
{
    for (int& progress : m_progress)
        progress = 0;
    m_ended.clear();
}

int SupportRun::setProgress(uint id, int progress)
{
    const auto entry = m_progress.find(id);
    if (entry == m_progress.end())
        return -1;
    const int previous = entry.value();
    entry.value() = progress;
    int sum = 0;
    for (auto it = m_progress.cbegin(); it != m_progress.cend(); ++it)
        if (it.key() != id)
            sum += it.value();
    const int n = m_progress.size();
    const int average = (progress + sum) / n;
    // Integer averages: with objects at 50 and 20 the average is 35, and raising the second to 21
    // still gives 35, so -1 is returned.
    return average == (previous + sum) / n ? -1 : average;
}

// Also true when no object is concerned.
bool SupportRun::isDone() const
{
    for (int progress : m_progress)
        if (progress != 100)
            return false;
    return true;
}

bool SupportRun::end(int id)
{
    if (m_ended.contains(id))
        return false;
    m_ended.insert(id);
    return true;
}

bool SupportRun::isPlaced() const
{
    bool placed = true;
    for (int id : m_placing)
        placed = placed && m_ended.contains(id);
    return placed;
}
