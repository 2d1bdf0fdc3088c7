#include "slicing/launcher/GCodeCheck.h"

#include "slicing/launcher/LauncherReport.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Small enough to come from the heap: the launcher reads once per process,
// and each fresh page of a larger block costs more than the reads it saves.
constexpr size_t kBlockBytes = 1 << 16;
// A mark is a line start: the file's start counts as one, as if after a
// newline. ':' after it makes a layer (";LAYER_COUNT:" is none).
const char kMark[] = "\n;LAYER";
constexpr size_t kMarkBytes = sizeof kMark - 1;
// What a mark needs after it in the same buffer: the ':'.
constexpr size_t kLookahead = 1;
const char kHead[] = ";FLAVOR:";
const char kSettingsLine[] = ";SETTING_3 ";
// Below the G-code's own precision: a move this close to the edge is on it.
constexpr double kEdgeTolerance = 0.001;

// Counts the marks in [at, end); returns where the rest to keep begins: a
// mark whose ':' may come in the next block, or else the last bytes, which
// may start a mark.
const char* scanMarks(const char* at, const char* end, bool last, WrittenGCode* out)
{
    while (const void* hit = memmem(at, size_t(end - at), kMark, kMarkBytes)) {
        const char* mark = static_cast<const char*>(hit);
        const char* next = mark + kMarkBytes;
        if (!last && size_t(end - next) < kLookahead)
            return mark;
        if (next < end && *next == ':')
            ++out->layers;
        at = next;
    }
    return end - std::min(size_t(end - at), kMarkBytes - 1);
}

QList<QByteArray> trimmedLines(const QByteArray& text)
{
    QList<QByteArray> lines;
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray t = line.trimmed();
        if (!t.isEmpty())
            lines.append(t);
    }
    return lines;
}

} // namespace

WrittenGCode readWrittenGCode(const QString& gcodePath, int tailBytes)
{
    WrittenGCode out;
    const int fd = open(QFile::encodeName(gcodePath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return out;
    out.layers = 0;
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // A block, or the whole file when it is smaller; never zeroed, only read into.
    struct stat info;
    const bool sized = fstat(fd, &info) == 0 && info.st_size >= 0;
    const size_t block = sized ? std::min(kBlockBytes, size_t(info.st_size) + 1) : kBlockBytes;
    const qint64 tailStart = sized ? std::max<qint64>(0, qint64(info.st_size) - tailBytes) : 0;
    std::unique_ptr<char[]> buffer(new char[block + kMarkBytes + kLookahead]);
    buffer[0] = '\n';
    size_t kept = 1;
    qint64 offset = 0; // of the next byte read
    for (;;) {
        const ssize_t n = read(fd, buffer.get() + kept, block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        const char* data = buffer.get() + kept;
        if (offset == 0)
            out.firstLine = QByteArray(data, int(std::min<ssize_t>(n, WrittenGCode::kFirstLineBytes)));
        if (offset + n > tailStart && tailBytes > 0) {
            const qint64 skip = std::max<qint64>(0, tailStart - offset);
            out.tail.append(data + skip, int(n - skip));
            // A file that grew since its size was taken keeps its last bytes only.
            if (out.tail.size() > 2 * tailBytes)
                out.tail.remove(0, out.tail.size() - tailBytes);
        }
        offset += n;
        const char* end = data + n;
        const char* rest = scanMarks(buffer.get(), end, false, &out);
        kept = size_t(end - rest);
        std::memmove(buffer.get(), rest, kept);
    }
    close(fd);
    scanMarks(buffer.get(), buffer.get() + kept, true, &out);
    const int newline = out.firstLine.indexOf('\n');
    if (newline >= 0)
        out.firstLine.truncate(newline);
    if (offset > out.tail.size()) {
        // The tail starts at a line start.
        const int newlineInTail = out.tail.indexOf('\n');
        out.tail.remove(0, newlineInTail < 0 ? out.tail.size() : newlineInTail + 1);
    }
    return out;
}

void GCodeExpectation::setEndGCode(const QString& endGCode)
{
    endLines.clear();
    for (const QByteArray& line : trimmedLines(endGCode.toLocal8Bit())) {
        // The engine fills placeholders its own way.
        if (!line.contains('{') && !line.contains('}'))
            endLines.append(line);
    }
}

int GCodeExpectation::tailBytes() const
{
    int bytes = 4096;
    for (const QByteArray& line : endLines)
        bytes += 2 * (line.size() + 2);
    return std::max(bytes, int(kBlockBytes));
}

QByteArray incompleteCause(const WrittenGCode& gcode, const GCodeExpectation& expected)
{
    if (gcode.layers < 0)
        return "it cannot be read";
    QList<QByteArray> causes;
    if (!gcode.firstLine.startsWith(kHead))
        causes << "it does not begin with the G-code head";
    if (gcode.layers == 0)
        causes << LauncherReport::kNoLayersCause;

    // After the last layer: the end G-code's lines in order, then the closing line.
    const QByteArray& tail = gcode.tail;
    const int lastLayer =
        tail.startsWith(";LAYER:") ? std::max(0, tail.lastIndexOf("\n;LAYER:")) : tail.lastIndexOf("\n;LAYER:");
    QList<QByteArray> lines = trimmedLines(lastLayer < 0 ? tail : tail.mid(lastLayer));
    while (!lines.isEmpty() && lines.constLast().startsWith(kSettingsLine))
        lines.removeLast();
    int found = 0;
    for (const QByteArray& line : qAsConst(lines)) {
        if (found < expected.endLines.size() && line == expected.endLines.at(found))
            ++found;
    }
    if (found < expected.endLines.size())
        causes << "the end G-code is missing";
    if (lines.isEmpty() || lines.constLast() != kEngineClosingLine)
        causes << "the engine's closing lines are missing";
    QByteArray text;
    for (const QByteArray& cause : qAsConst(causes))
        text += (text.isEmpty() ? "" : "; ") + cause;
    return text;
}

QByteArray offPlateCause(const GCodeExtent& printed, const GCodePlate& plate)
{
    if (!plate.isKnown())
        return QByteArray();
    if (printed.printsAtUnknownPoint())
        return QByteArray(LauncherReport::kOffPlateText) + LauncherReport::kUnknownPointCause;
    if (printed.isEmpty())
        return QByteArray();
    const double lo[2] = {plate.minX, plate.minY}, hi[2] = {plate.maxX, plate.maxY};
    double past = 0;
    for (int axis = 0; axis < 2; ++axis)
        past = std::max({past, lo[axis] - double(printed.lowest(axis)), double(printed.highest(axis)) - hi[axis]});
    if (past <= kEdgeTolerance)
        return QByteArray();
    const auto mm = [](double v) { return QByteArray::number(v, 'f', 2); };
    return LauncherReport::kOffPlateText + mm(past) + " mm past its edge (it prints from X " + mm(printed.lowest(0))
           + " to " + mm(printed.highest(0)) + ", Y " + mm(printed.lowest(1)) + " to " + mm(printed.highest(1))
           + " mm; the plate reaches from X " + mm(plate.minX) + " to " + mm(plate.maxX) + ", Y " + mm(plate.minY)
           + " to " + mm(plate.maxY) + " mm)";
}
