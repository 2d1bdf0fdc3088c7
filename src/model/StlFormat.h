#pragma once

#include <QString>
#include <QtEndian>

#include <cstring>

class QIODevice;

// Binary STL layout: 80-byte header, signed 32-bit facet count, then one
// 50-byte record per facet (normal, three vertices, two attribute bytes).
namespace StlFormat {

constexpr int kHeaderSize = 80;
constexpr int kCountSize = 4;
constexpr int kDataStart = kHeaderSize + kCountSize;
constexpr int kNormalSize = 12;
constexpr int kVertexBytes = 36;
constexpr int kFacetSize = 50;
constexpr qint32 kMaxFacets = 715827880;

// The first length bytes of device, cut at the first zero byte, trimmed and
// lower-cased; the device is left where the bytes end.
QString headerText(QIODevice* device, int length);

// The 36 vertex bytes of a facet as nine floats, and back (little-endian).
inline void bytesToFloats(const char* bytes, float out[9])
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    std::memcpy(out, bytes, kVertexBytes);
#else
    for (int i = 0; i < 9; ++i) {
        const quint32 bits = qFromLittleEndian<quint32>(bytes + 4 * i);
        std::memcpy(out + i, &bits, 4);
    }
#endif
}

inline void floatsToBytes(const float* in, int count, char* bytes)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    std::memcpy(bytes, in, size_t(count) * 4);
#else
    for (int i = 0; i < count; ++i) {
        quint32 bits;
        std::memcpy(&bits, in + i, 4);
        qToLittleEndian<quint32>(bits, bytes + 4 * i);
    }
#endif
}

} // namespace StlFormat

// The quoted file name followed by " doesn't exist", the line every STL
// operation logs when a file cannot be opened.
void logMissingFile(const QString& file);
