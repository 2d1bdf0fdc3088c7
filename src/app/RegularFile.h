#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Files read as data are regular files (links followed), opened without
// waiting on them: the open of a named pipe waits for a writer, a device
// may never end, a folder holds no bytes. Header only: the engine launcher
// reads its definitions the same way.
namespace RegularFile {

enum class Status { Ok, Missing, Irregular, TooLarge, Unreadable };

// Something stands at path that is no regular file: a folder, a pipe, a
// device or a socket. Links are followed.
inline bool isIrregular(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

inline QString irregularReason()
{
    return QStringLiteral("it is not a regular file");
}

// Opens the regular file at path read-only into file, never waiting on it;
// reason then tells why not.
inline Status open(QFile* file, const QString& path, QString* reason = nullptr)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(error));
        if (error == ENOENT)
            return Status::Missing;
        return error == ENXIO ? Status::Irregular : Status::Unreadable; // ENXIO: a socket
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (reason)
            *reason = irregularReason();
        return Status::Irregular;
    }
    file->setFileName(path);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = file->errorString();
        return Status::Unreadable;
    }
    return Status::Ok;
}

// Reads the rest of an open file when it holds at most maxBytes more.
inline Status readAll(QFile* file, qint64 maxBytes, QByteArray* bytes, QString* reason = nullptr)
{
    bytes->clear();
    char block[1 << 16];
    qint64 n = 0;
    while ((n = file->read(block, sizeof block)) > 0) {
        if (bytes->size() + n > maxBytes) {
            bytes->clear();
            if (reason)
                *reason = QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
            return Status::TooLarge;
        }
        bytes->append(block, int(n));
    }
    if (n < 0) {
        if (reason)
            *reason = file->errorString();
        return Status::Unreadable;
    }
    return Status::Ok;
}

// Reads the whole regular file at path when it holds at most maxBytes.
inline Status read(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* reason = nullptr)
{
    QFile file;
    const Status status = open(&file, path, reason);
    return status == Status::Ok ? readAll(&file, maxBytes, bytes, reason) : status;
}

// Clears path for a writer that makes a regular file there, so that it
// replaces what stands there instead of writing through it: removes a pipe,
// a device or a socket, or a link to one or to a folder, never what a link
// points at. A folder stays, and so does a link to a regular file.
inline void removeIrregular(const QString& path)
{
    const QFileInfo info(path);
    if (isIrregular(path) && (info.isSymLink() || !info.isDir()))
        QFile::remove(path);
}

} // namespace RegularFile
