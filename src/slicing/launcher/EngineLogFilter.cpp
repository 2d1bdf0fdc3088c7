#include "EngineLogFilter.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Small enough to come from the heap: the launcher counts once per process,
// and each fresh page of a larger block costs more than the reads it saves.
constexpr size_t kBlockBytes = 1 << 16;

bool replacePrefix(QByteArray* text, const char* prefix, const char* replacement)
{
    if (!text->startsWith(prefix))
        return false;
    text->replace(0, static_cast<int>(qstrlen(prefix)), replacement);
    return true;
}

} // namespace

EngineLogFilter::EngineLogFilter(int raftLayers) : m_raftLayers(raftLayers) {}

QList<QByteArray> EngineLogFilter::line(const QByteArray& text)
{
    const bool progress = text.startsWith("Progress:");
    if (m_inDump && !progress)
        return {};
    m_inDump = false;
    if (text.startsWith("[WARNING]  -s ")) {
        m_inDump = true;
        return {};
    }
    if (text.startsWith("Total time elapsed")) {
        m_totalTime = text;
        return {};
    }

    QByteArray out = text;
    if (progress && text.contains(" accomplished in ")) {
        replacePrefix(&out, "Progress: ", "Stage ") || replacePrefix(&out, "Progress:", "Stage ");
    } else if (text.startsWith("Layer count:")) {
        // Adaptive layers make the engine announce one layer more than it
        // writes: the count waits for the end.
        m_layerCountSeen = true;
        const qint64 sum = qint64(m_reportedLayers) + text.mid(12).trimmed().toInt() + m_raftLayers;
        m_reportedLayers = int(qBound<qint64>(std::numeric_limits<int>::min(), sum, std::numeric_limits<int>::max()));
        return {};
    } else {
        replacePrefix(&out, "Print time (s):", "Print time:") || replacePrefix(&out, "Filament (mm^3):", "Filament:");
    }
    return {out};
}

QList<QByteArray> EngineLogFilter::feed(const char* data, int size)
{
    const int scanned = m_pending.size();
    m_pending.append(data, size);
    QList<QByteArray> out;
    int start = 0;
    for (int nl = m_pending.indexOf('\n', scanned); nl >= 0; nl = m_pending.indexOf('\n', start)) {
        if (!m_cutting)
            out += line(m_pending.mid(start, qMin(nl - start, kMaxLineBytes)));
        m_cutting = false;
        start = nl + 1;
    }
    m_pending.remove(0, start);
    if (m_pending.size() > kMaxLineBytes) {
        if (!m_cutting)
            out += line(m_pending.left(kMaxLineBytes));
        m_cutting = true;
        m_pending.clear();
    }
    return out;
}

QList<QByteArray> EngineLogFilter::finish(int layersWritten)
{
    QList<QByteArray> out;
    if (!m_pending.isEmpty() && !m_cutting)
        out = line(m_pending);
    m_pending.clear();
    m_cutting = false;
    if (m_layerCountSeen)
        out.append("Layer count: " + QByteArray::number(layersWritten >= 0 ? layersWritten : m_reportedLayers));
    m_layerCountSeen = false;
    m_reportedLayers = 0;
    if (!m_totalTime.isEmpty())
        out.append(m_totalTime);
    m_totalTime.clear();
    return out;
}

int countWrittenLayers(const QString& gcodePath)
{
    const int fd = open(QFile::encodeName(gcodePath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // A mark is a line start: the file's start counts as one, as if after a newline.
    static const char kMark[] = "\n;LAYER:";
    constexpr size_t kMarkBytes = sizeof kMark - 1;
    // A block, or the whole file when it is smaller; never zeroed, only read into.
    struct stat info;
    const size_t block = fstat(fd, &info) == 0 && info.st_size >= 0
        ? std::min(kBlockBytes, size_t(info.st_size) + 1) : kBlockBytes;
    std::unique_ptr<char[]> buffer(new char[block + kMarkBytes]);
    buffer[0] = '\n';
    size_t kept = 1;
    int layers = 0;
    for (;;) {
        const ssize_t n = read(fd, buffer.get() + kept, block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        const size_t length = kept + size_t(n);
        const char* at = buffer.get();
        const char* const end = at + length;
        while (const void* hit = memmem(at, size_t(end - at), kMark, kMarkBytes)) {
            ++layers;
            at = static_cast<const char*>(hit) + kMarkBytes;
        }
        // A mark cut by the block's end is completed by the next block; the
        // mark holds its first byte only once, so no mark counts twice.
        kept = std::min(length, kMarkBytes - 1);
        std::memmove(buffer.get(), end - kept, kept);
    }
    close(fd);
    return layers;
}
