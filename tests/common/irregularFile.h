#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Puts at path what a user may pick that is no regular file: "fifo" a named
// pipe without a writer, "dir" a folder, "->target" a link to target (such
// as "->/dev/zero"). False for any other kind or when it cannot be made.
inline bool makeIrregularFile(const QString& path, const QByteArray& kind)
{
    if (kind == "fifo")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == "dir")
        return QDir().mkdir(path);
    if (kind.startsWith("->"))
        return QFile::link(QString::fromLocal8Bit(kind.mid(2)), path);
    return false;
}

// Whether something has the named pipe at path open for reading, or waits in
// opening it for a writer. A writer comes and goes at once: a reader waiting
// in its open goes on and reads the pipe's end.
inline bool releaseFifoReaders(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false; // no reader
    ::close(fd);
    return true;
}
