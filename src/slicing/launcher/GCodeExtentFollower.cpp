#include "slicing/launcher/GCodeExtentFollower.h"

#include "slicing/launcher/FileStamp.h"
#include "slicing/launcher/GCodeExtentRecord.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A stamp's tick is a few milliseconds; a file still changing gets no record.
constexpr int kSettleTries = 100;
constexpr long kSettlePauseNs = 200000;

// The stamp of an open file once its times lie before the clock's tick,
// which the writer's last change may share.
FileStamp settledStamp(int fd)
{
    FileStamp stamp = FileStamp::ofOpen(fd);
    for (int i = 0; i < kSettleTries && stamp.found && !stamp.settled; ++i) {
        const timespec pause{0, kSettlePauseNs};
        nanosleep(&pause, nullptr);
        stamp = FileStamp::ofOpen(fd);
    }
    return stamp;
}

} // namespace

GCodeExtentFollower::GCodeExtentFollower(const QString& gcodePath, int pauseMs)
    : m_sPath(gcodePath), m_iPauseMs(pauseMs), m_block(new char[kBlockBytes])
{
    restart();
    m_thread = std::thread(&GCodeExtentFollower::follow, this);
}

GCodeExtentFollower::~GCodeExtentFollower()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
    if (m_iFd >= 0)
        close(m_iFd);
}

void GCodeExtentFollower::writerEnded()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bWriterEnded = true;
    m_changed.notify_all();
}

void GCodeExtentFollower::follow()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop) {
        const bool ended = m_bWriterEnded;
        lock.unlock();
        const bool more = readOn();
        lock.lock();
        if (ended && !more)
            return;
        if (!more)
            m_changed.wait_for(lock, std::chrono::milliseconds(m_iPauseMs),
                               [this] { return m_bStop || m_bWriterEnded; });
    }
}

void GCodeExtentFollower::restart()
{
    m_iOffset = 0;
    m_iBytesRead = 0;
    m_extent = GCodeExtent();
    m_lines.emplace([this](const char* begin, const char* end) { m_extent.addLines(begin, end); });
}

bool GCodeExtentFollower::openCurrent()
{
    struct stat atPath, open;
    const QByteArray path = QFile::encodeName(m_sPath);
    if (m_iFd >= 0 && fstat(m_iFd, &open) == 0 && open.st_size >= m_iOffset
        && (stat(path.constData(), &atPath) != 0 || (atPath.st_dev == open.st_dev && atPath.st_ino == open.st_ino)))
        return true;
    if (m_iFd >= 0)
        close(m_iFd);
    restart();
    m_iFd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (m_iFd < 0)
        return false;
    // Only a file that ends where its writer ended can be followed.
    if (fstat(m_iFd, &open) != 0 || !S_ISREG(open.st_mode)) {
        m_bFailed = true;
        return false;
    }
    posix_fadvise(m_iFd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return true;
}

bool GCodeExtentFollower::readOn()
{
    if (m_bFailed || !openCurrent())
        return false;
    bool any = false;
    for (;;) {
        const ssize_t n = read(m_iFd, m_block.get(), kBlockBytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            m_bFailed = true;
        if (n <= 0)
            return any;
        m_lines->add(m_block.get(), m_block.get() + n);
        m_iOffset += n;
        m_iBytesRead = m_iOffset;
        any = true;
        if (m_bStop.load(std::memory_order_relaxed))
            return true;
    }
}

bool GCodeExtentFollower::keep()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
    // A last look at the file as it is now: whether it was replaced or cut
    // short since, and a block of what it holds past what was read.
    readOn();
    if (m_bFailed || m_iFd < 0)
        return false;
    // The record names the file at the path, as it was read.
    const FileStamp stamp = settledStamp(m_iFd);
    if (!stamp.sameAs(FileStamp::of(m_sPath)) || stamp.size < m_iOffset)
        return false;
    // At the file's end its last line is whole, "\n" or not.
    if (m_iOffset == stamp.size)
        m_lines->finish();
    return GCodeExtentRecord::write(m_sPath, stamp, m_iOffset - m_lines->waiting(), m_extent);
}

WrittenGCode readWrittenGCodeKeepingExtent(const QString& gcodePath, int tailBytes, GCodeExtentFollower* follower)
{
    follower->writerEnded();
    const WrittenGCode gcode = readWrittenGCode(gcodePath, tailBytes);
    follower->keep();
    return gcode;
}
