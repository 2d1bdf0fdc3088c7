#include "slicing/launcher/StlShift.h"

#include "slicing/launcher/EngineArguments.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kHeaderBytes = 84;
constexpr int kFacetBytes = 50;
constexpr int kStreamFacetBytes = 36;
// Facets taken from the stream at a time.
constexpr int kChunkFacets = 16384;
// Room the pipe's writer may fill ahead of the reader.
constexpr int kPipeBytes = 1 << 20;

void shiftFloat(char* at, double delta)
{
    quint32 bits;
    std::memcpy(&bits, at, 4);
    bits = qFromLittleEndian(bits);
    float v;
    std::memcpy(&v, &bits, 4);
    v = static_cast<float>(v + delta);
    std::memcpy(&bits, &v, 4);
    bits = qToLittleEndian(bits);
    std::memcpy(at, &bits, 4);
}

bool waitForPipe(const QString& path, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(path)) {
        if (clock.hasExpired(timeoutMs))
            return false;
        QThread::msleep(2);
    }
    return true;
}

// The facet count at the start of data, when data holds exactly that many facets.
bool facetCount(const QByteArray& data, int header, int facetBytes, quint32* count)
{
    if (data.size() < header)
        return false;
    *count = qFromLittleEndian<quint32>(data.constData() + header - 4);
    return static_cast<quint64>(data.size()) == header + quint64(facetBytes) * *count;
}

void shiftFacets(char* facet, quint32 count, double dx, double dy)
{
    if (dx == 0 && dy == 0)
        return;
    for (quint32 i = 0; i < count; ++i, facet += kFacetBytes) {
        for (int v = 0; v < 3; ++v) {
            shiftFloat(facet + 12 + 12 * v, dx);
            shiftFloat(facet + 16 + 12 * v, dy);
        }
    }
}

// Reads up to size bytes, fewer only at the end of the stream; -1 on an error.
qint64 readFull(int fd, char* data, qint64 size)
{
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size_t(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

const char kNoModel[] = "it holds no whole model";

// Writes every byte to an unbuffered file. After a short write a further
// one fails with the system's reason, which the file then gives.
bool writeWhole(QFile* out, const char* data, qint64 size)
{
    while (size > 0) {
        const qint64 n = out->write(data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// A pipe stream (the facet count, nine floats a facet) written to out as a
// binary STL with zero header, normals and attributes, a chunk at a time as
// it arrives; fails when the stream holds other than its count of facets.
ModelCopyOutcome copyStream(int in, QFile* out, double dx, double dy)
{
    const auto failedCopy = [out] { return ModelCopyOutcome{out->errorString().toLocal8Bit(), true}; };
    char count[4];
    if (readFull(in, count, sizeof count) != qint64(sizeof count))
        return {kNoModel};
    const quint32 facets = qFromLittleEndian<quint32>(count);
    char header[kHeaderBytes] = {};
    std::memcpy(header + kHeaderBytes - 4, count, 4);
    if (!writeWhole(out, header, kHeaderBytes))
        return failedCopy();
    // No more room than the facets take: fresh pages cost more than the copy of a small model.
    const quint32 chunk = std::min<quint32>(kChunkFacets, facets);
    std::unique_ptr<char[]> stream(new char[size_t(chunk) * kStreamFacetBytes + 1]);
    QByteArray stl(int(chunk) * kFacetBytes, '\0');
    for (quint32 done = 0;;) {
        const quint32 n = std::min(chunk, facets - done);
        const qint64 bytes = qint64(n) * kStreamFacetBytes;
        // With the last facets, one byte more shows a stream that runs on.
        const bool last = done + n == facets;
        if (readFull(in, stream.get(), bytes + (last ? 1 : 0)) != bytes)
            return {kNoModel};
        for (quint32 i = 0; i < n; ++i)
            std::memcpy(stl.data() + i * kFacetBytes + 12, stream.get() + i * kStreamFacetBytes, kStreamFacetBytes);
        shiftFacets(stl.data(), n, dx, dy);
        if (!writeWhole(out, stl.constData(), qint64(n) * kFacetBytes))
            return failedCopy();
        if (last)
            return {};
        done += n;
    }
}

ModelCopyOutcome copyFile(const QString& source, QFile* out, double dx, double dy)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {in.errorString().toLocal8Bit()};
    QByteArray data = in.readAll();
    quint32 count;
    if (!facetCount(data, kHeaderBytes, kFacetBytes, &count))
        return {kNoModel};
    shiftFacets(data.data() + kHeaderBytes, count, dx, dy);
    if (!out->open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeWhole(out, data.constData(), data.size()))
        return {out->errorString().toLocal8Bit(), true};
    return {};
}

} // namespace

ModelCopyOutcome writeModelCopy(const QString& source, const QString& target, double dx, double dy, int pipeWaitMs)
{
    const bool piped = isPipeModel(source);
    if (piped && !waitForPipe(source, pipeWaitMs))
        return {"it was not handed over"};
    // A scratch file that the engine reads once and the launcher then
    // removes: written plainly, without the sync of a file that must last.
    QFile out(target);
    ModelCopyOutcome outcome;
    if (piped) {
        const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
        if (in < 0)
            return {strerror(errno)};
        fcntl(in, F_SETPIPE_SZ, kPipeBytes);
        outcome = out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                      ? copyStream(in, &out, dx, dy)
                      : ModelCopyOutcome{out.errorString().toLocal8Bit(), true};
        ::close(in);
    } else {
        outcome = copyFile(source, &out, dx, dy);
    }
    if (!outcome.made())
        out.remove();
    return outcome;
}
