/*
 * Runs a thread that reads a file's size at every poll and has the page reserve warmed to that
 * many bytes. stop only raises m_bStop and wakes the thread; the waiting is done by join, from
 * start and the destructor.
 */
#include "view/StoreWarmer.h"

#include "view/PageReserve.h"

#include <QFileInfo>

#include <chrono>

StoreWarmer::StoreWarmer(const QString& gcodePath, int pollMs) : m_sGCodePath(gcodePath), m_iPollMs(pollMs)
{}

StoreWarmer::~StoreWarmer()
{
    stop(true);
    join();
}

void StoreWarmer::start()
{
    PageReserve::instance().keep();
    if (m_thread.joinable() && !m_bStop)
        return;
    // A stopped thread may still be finishing; it must end before m_bStop is cleared, or it would
    // carry on.
    join();
    m_bStop = false;
    m_thread = std::thread(&StoreWarmer::run, this);
}

void StoreWarmer::stop(bool keep)
{
    {
        // Setting the flag under the mutex keeps the wake-up from falling between run's test and
        // its sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    // The filling ends at its next page; no need to wait for it here.
    if (!keep)
        PageReserve::instance().drop();
}

void StoreWarmer::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void StoreWarmer::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop) {
        // Unlocked during the fill, so that stop never waits for it.
        lock.unlock();
        const qint64 bytes = QFileInfo(m_sGCodePath).size();
        PageReserve::instance().warm(size_t(qMax<qint64>(bytes, 0)), m_bStop);
        lock.lock();
        m_wake.wait_for(lock, std::chrono::milliseconds(m_iPollMs), [this] { return bool(m_bStop); });
    }
}
