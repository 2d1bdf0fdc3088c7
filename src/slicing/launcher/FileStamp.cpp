/*
 * Fills a stamp from stat or fstat and judges whether its times are old enough to rely on. of()
 * and ofOpen() both go through fromStat(), which leaves a default stamp with found false when the
 * call failed.
 */
#include "slicing/launcher/FileStamp.h"

#include <QFile>

#include <ctime>
#include <sys/stat.h>

namespace {

qint64 nanoseconds(const timespec& t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

FileStamp fromStat(bool ok, const struct stat& info)
{
    FileStamp stamp;
    if (!ok)
        return stamp;
    stamp.found = true;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = nanoseconds(info.st_mtim);
    stamp.changedNs = nanoseconds(info.st_ctim);
    stamp.settled = stamp.changedBefore(FileStamp::clockTick());
    return stamp;
}

} // namespace

FileStamp FileStamp::of(const QString& path)
{
    struct stat info;
    const bool ok = ::stat(QFile::encodeName(path).constData(), &info) == 0;
    return fromStat(ok, info);
}

FileStamp FileStamp::ofOpen(int fd)
{
    struct stat info;
    const bool ok = ::fstat(fd, &info) == 0;
    return fromStat(ok, info);
}

qint64 FileStamp::clockTick()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return nanoseconds(now);
}

bool FileStamp::sameAs(const FileStamp& other) const
{
    // The settled flag is left out: stamps of an unchanged file can differ in it just because one
    // was taken later.
    return found == other.found && device == other.device && inode == other.inode && size == other.size
           && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

bool FileStamp::changedBefore(qint64 tickNs) const
{
    // Strictly less: a time equal to the tick leaves room for another write that gets the same
    // time.
    return qMax(modifiedNs, changedNs) < tickNs;
}
