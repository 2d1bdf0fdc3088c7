#include "slicing/GCodeFiles.h"

#include "app/SaveFileCommit.h"

#include <cstring>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

constexpr int kReadBlock = 1 << 20;
constexpr int kWriteBlock = 1 << 16;
constexpr qint64 kWriteBackStep = 16 << 20;
// The disk writes started this many steps ago are waited for, and their pages
// leave the system's file cache: the file's later bytes then go to pages just
// freed instead of fresh ones, which cost far more than the copy (some
// virtual machines clear them on first use), and the cache holds a few steps
// of the file instead of all of it.
constexpr int kDropBehindSteps = 2;

} // namespace

GCodeSource::GCodeSource(const QString& path) : m_file(path)
{}

bool GCodeSource::open()
{
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_iBlockSize = int(qBound<qint64>(4096, m_file.size() + 1, kReadBlock));
    m_block.reserve(m_iBlockSize + 4096); // kept when the block empties
    return true;
}

QString GCodeSource::errorString() const
{
    return m_file.errorString();
}

bool GCodeSource::readLines(const char** begin, const char** end)
{
    // The unfinished line of the last block comes first in this one.
    m_block.remove(0, m_iPos);
    m_iPos = 0;
    int searched = 0; // bytes before this hold no "\n"
    for (;;) {
        if (!m_bAtEnd) {
            const int kept = m_block.size();
            m_block.resize(kept + m_iBlockSize);
            const qint64 n = m_file.read(m_block.data() + kept, m_iBlockSize);
            m_block.resize(kept + int(qMax<qint64>(n, 0)));
            m_bAtEnd = n <= 0;
        }
        if (failed())
            return false;
        const char* bytes = m_block.constData();
        const void* last = memrchr(bytes + searched, '\n', size_t(m_block.size() - searched));
        if (last || m_bAtEnd) {
            m_iPos = last ? int(static_cast<const char*>(last) - bytes) + 1 : m_block.size();
            break;
        }
        searched = m_block.size();
    }
    if (m_iPos == 0)
        return false;
    *begin = m_block.constData();
    *end = *begin + m_iPos;
    m_iHandedOut += m_iPos;
    return true;
}

GCodeOutput::GCodeOutput(const QString& path) : m_file(path)
{}

bool GCodeOutput::open()
{
    m_buffer.reserve(kWriteBlock + 1024);
    // Buffered here: a short write of the device's own buffer would give no
    // reason for the failure.
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    fail();
    return false;
}

QString GCodeOutput::errorString() const
{
    return m_sError;
}

void GCodeOutput::fail()
{
    if (m_sError.isEmpty())
        m_sError = m_file.errorString();
}

void GCodeOutput::writeLine(const QString& line)
{
    // At most one byte per UTF-16 code unit, and the "\n".
    const int start = m_buffer.size();
    m_buffer.resize(start + line.size() + 1);
    char* out = m_buffer.data() + start;
    const QChar* c = line.constData();
    const QChar* end = c + line.size();
    for (; c != end; ++c) {
        const ushort u = c->unicode();
        if (u < 0x80) {
            *out++ = char(u);
            continue;
        }
        // One '?' per character, also for a surrogate pair.
        if (c->isHighSurrogate() && c + 1 != end && (c + 1)->isLowSurrogate())
            ++c;
        *out++ = '?';
    }
    *out++ = '\n';
    m_buffer.resize(int(out - m_buffer.constData()));
    if (m_buffer.size() >= kWriteBlock)
        flushBuffer();
}

void GCodeOutput::writeLine(const char* bytes, int length)
{
    const int start = m_buffer.size();
    m_buffer.resize(start + length + 1);
    char* out = m_buffer.data() + start;
    std::memcpy(out, bytes, size_t(length));
    out[length] = '\n';
    if (m_buffer.size() >= kWriteBlock)
        flushBuffer();
}

void GCodeOutput::writeLines(const char* bytes, qint64 length)
{
    if (length < kWriteBlock) {
        m_buffer.append(bytes, int(length));
        if (m_buffer.size() >= kWriteBlock)
            flushBuffer();
        return;
    }
    // Large runs go to the file as they are, without a copy.
    flushBuffer();
    writeAll(bytes, length);
}

void GCodeOutput::copyLines(const GCodeSource& source, qint64 offset, const char* bytes, qint64 length)
{
    if (length < kWriteBlock || !m_bCopies || !m_sError.isEmpty()) {
        writeLines(bytes, length);
        return;
    }
    flushBuffer();
    qint64 copied = 0;
    m_bCopies = copyAll(source.handle(), offset, length, &copied);
    // What the system did not copy, the source cut short included, goes
    // out from memory.
    writeAll(bytes + copied, length - copied);
}

bool GCodeOutput::copyAll(int sourceHandle, qint64 offset, qint64 length, qint64* copied)
{
#ifdef Q_OS_LINUX
    loff_t from = offset;
    while (*copied < length && m_sError.isEmpty()) {
        // Written at and past the file's own position, as write() writes.
        const ssize_t n = copy_file_range(sourceHandle, &from, m_file.handle(), nullptr, size_t(length - *copied), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF)
                return false;
            m_sError = qt_error_string(errno);
            return true;
        }
        if (n == 0)
            break;
        *copied += n;
        written(n);
    }
    return true;
#else
    Q_UNUSED(sourceHandle)
    Q_UNUSED(offset)
    Q_UNUSED(length)
    Q_UNUSED(copied)
    return false;
#endif
}

void GCodeOutput::flushBuffer()
{
    writeAll(m_buffer.constData(), m_buffer.size());
    m_buffer.resize(0);
}

void GCodeOutput::writeAll(const char* bytes, qint64 length)
{
    // A short write gives no reason; writing the rest again fails with one.
    while (m_sError.isEmpty() && length > 0) {
        const qint64 n = m_file.write(bytes, length);
        if (n <= 0) {
            fail();
            return;
        }
        bytes += n;
        length -= n;
        written(n);
    }
}

void GCodeOutput::written(qint64 length)
{
    m_iWritten += length;
    if (m_iWritten - m_iWrittenBack >= kWriteBackStep)
        startWriteBack();
}

void GCodeOutput::startWriteBack()
{
#ifdef Q_OS_LINUX
    // Only a hint: the commit's sync waits for every byte and reports its
    // failures.
    const int fd = m_file.handle();
    sync_file_range(fd, m_iWrittenBack, m_iWritten - m_iWrittenBack, SYNC_FILE_RANGE_WRITE);
    const qint64 dropTo = m_iWrittenBack - (kDropBehindSteps - 1) * kWriteBackStep;
    if (dropTo > m_iDropped && m_sError.isEmpty()) {
        // A failed disk write that this wait reports is not reported again
        // by the commit's sync.
        constexpr unsigned int wait = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
        if (sync_file_range(fd, m_iDropped, dropTo - m_iDropped, wait) != 0) {
            if (errno != EINVAL && errno != ESPIPE && errno != ENOSYS)
                m_sError = qt_error_string(errno);
        } else {
            posix_fadvise(fd, m_iDropped, dropTo - m_iDropped, POSIX_FADV_DONTNEED);
            m_iDropped = dropTo;
        }
    }
#endif
    m_iWrittenBack = m_iWritten;
}

bool GCodeOutput::commit()
{
    flushBuffer();
    if (!commitSaveFile(m_file, m_sError.isEmpty()) && m_sError.isEmpty())
        fail();
    return m_sError.isEmpty();
}
