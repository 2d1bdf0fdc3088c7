#pragma once

#include "slicing/launcher/GCodeCheck.h"
#include "slicing/launcher/GCodeExtent.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// The printed extent of a G-code file that another process is writing, read
// as the file grows: a thread of its own reads what was added since its last
// look, a pause apart, so that little is left to read once the writer has
// ended. A file that is replaced, or cut shorter than what was read of it,
// is read again from its start.
class GCodeExtentFollower
{
public:
    static constexpr int kPauseMs = 20;

    // Starts following; the file need not exist yet.
    explicit GCodeExtentFollower(const QString& gcodePath, int pauseMs = kPauseMs);
    // Stops the thread.
    ~GCodeExtentFollower();
    GCodeExtentFollower(const GCodeExtentFollower&) = delete;
    GCodeExtentFollower& operator=(const GCodeExtentFollower&) = delete;

    // The writer has ended: the thread reads on without pauses.
    void writerEnded();
    // Once the writer has ended: stops the thread where it is, looks at the
    // file once more (whether it was replaced or cut short, and a block of
    // what it holds past what was read), and keeps the extent of what was
    // read beside the file (GCodeExtentRecord), all of it when the file's
    // end was reached. False when nothing was kept.
    bool keep();
    // Bytes read so far.
    qint64 bytesRead() const { return m_iBytesRead; }

private:
    void follow();
    // Reads what the file holds past what was read, until its end or, once
    // stopped, a block; false when nothing more is there for now.
    bool readOn();
    // Opens the file when it is there, or again when it was replaced or cut
    // short, and then reads it from its start.
    bool openCurrent();
    void restart();

    static constexpr size_t kBlockBytes = 1 << 20;

    const QString m_sPath;
    const int m_iPauseMs;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bWriterEnded = false; // guarded by m_mutex
    std::atomic<bool> m_bStop{false};
    std::atomic<qint64> m_iBytesRead{0};
    // The thread's until it ends.
    std::unique_ptr<char[]> m_block;
    int m_iFd = -1;
    bool m_bFailed = false;
    qint64 m_iOffset = 0;
    GCodeExtent m_extent;
    std::optional<WholeLines> m_lines;
    std::thread m_thread;
};

// The launcher's read after a run: the check's read of the G-code, while the
// follower reads what the engine wrote last; then the extent it read is kept
// for the G-code writers.
WrittenGCode readWrittenGCodeKeepingExtent(const QString& gcodePath, int tailBytes, GCodeExtentFollower* follower);
