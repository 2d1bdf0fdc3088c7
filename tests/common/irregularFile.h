#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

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
