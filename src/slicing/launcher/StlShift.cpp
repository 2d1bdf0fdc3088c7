#include "StlShift.h"

#include "EngineArguments.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtEndian>
#include <cstring>

namespace {

constexpr int kHeaderBytes = 84;
constexpr int kFacetBytes = 50;
constexpr int kStreamFacetBytes = 36;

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

// A pipe stream as a binary STL: zero header, normals and attributes.
QByteArray stlOfStream(const QByteArray& stream)
{
    quint32 count;
    if (!facetCount(stream, 4, kStreamFacetBytes, &count))
        return QByteArray();
    QByteArray stl(kHeaderBytes + qsizetype(kFacetBytes) * count, '\0');
    std::memcpy(stl.data() + kHeaderBytes - 4, stream.constData(), 4);
    const char* from = stream.constData() + 4;
    char* to = stl.data() + kHeaderBytes;
    for (quint32 i = 0; i < count; ++i, from += kStreamFacetBytes, to += kFacetBytes)
        std::memcpy(to + 12, from, kStreamFacetBytes);
    return stl;
}

} // namespace

bool writeModelCopy(const QString& source, const QString& target, double dx, double dy, int pipeWaitMs)
{
    const bool piped = isPipeModel(source);
    if (piped && !waitForPipe(source, pipeWaitMs))
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = piped ? stlOfStream(in.readAll()) : in.readAll();
    quint32 count;
    if (!facetCount(data, kHeaderBytes, kFacetBytes, &count))
        return false;
    if (dx != 0 || dy != 0) {
        char* facet = data.data() + kHeaderBytes;
        for (quint32 i = 0; i < count; ++i, facet += kFacetBytes) {
            for (int v = 0; v < 3; ++v) {
                shiftFloat(facet + 12 + 12 * v, dx);
                shiftFloat(facet + 16 + 12 * v, dy);
            }
        }
    }
    // A scratch file that the engine reads once and the launcher then
    // removes: written plainly, without the sync of a file that must last.
    QFile out(target);
    if (out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.flush())
        return true;
    out.remove();
    return false;
}
