#pragma once

#include <QString>
#include <QtGlobal>

// What stat says of a file: device, inode, size and change times. A write,
// a replacement or a removal changes it, except a write within the clock
// tick of the file's last change: only a stamp whose times lie before the
// tick it was taken in ("settled") stands for the file's content.
struct FileStamp
{
    bool found = false;
    bool settled = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    static FileStamp of(const QString& path);
    static FileStamp ofOpen(int fd);
    // The coarse clock that file times come from, in nanoseconds: a file
    // changed from now on gets a time at or past it.
    static qint64 clockTick();

    // The same file in the same state, as far as stat tells.
    bool sameAs(const FileStamp& other) const;
    // Last changed before the given clock tick.
    bool changedBefore(qint64 tickNs) const;
};
