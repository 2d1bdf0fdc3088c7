#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// Fills the page reserve ahead of the layer-line store while the engine
// writes its G-code: at every poll, up to the bytes the file holds then (the
// store takes about as many bytes as the engine's lines it draws).
class StoreWarmer
{
public:
    explicit StoreWarmer(const QString& gcodePath, int pollMs = 50);
    // Stops and waits for the thread.
    ~StoreWarmer();
    StoreWarmer(const StoreWarmer&) = delete;
    StoreWarmer& operator=(const StoreWarmer&) = delete;

    // Keeps released stores and starts filling; a fill under way goes on.
    void start();
    // Ends the filling without waiting for it. With keep, the pages stay for
    // the next store; otherwise they are freed (once the page under way is).
    void stop(bool keep);

private:
    void run();
    void join();

    const QString m_sGCodePath;
    const int m_iPollMs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};
