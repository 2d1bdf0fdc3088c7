#pragma once

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QVector>
#include <QtEndian>

#include <cstring>
#include <limits>

// Binary STL bytes: header, count (the number of facets unless given) and
// 50-byte records with the given normal and zero attribute bytes.
constexpr qint64 kFacetsInFile = std::numeric_limits<qint64>::min();

inline QByteArray binaryStl(const QVector<float>& vertices, qint64 count = kFacetsInFile,
                            const QByteArray& header = QByteArray(80, '\0'), float normal = 0.0f)
{
    const int facets = vertices.size() / 9;
    QByteArray bytes = header.leftJustified(80, '\0', true);
    char c[4];
    qToLittleEndian<qint32>(qint32(count == kFacetsInFile ? facets : count), c);
    bytes.append(c, 4);
    for (int f = 0; f < facets; ++f) {
        for (int i = 0; i < 3; ++i) {
            qToLittleEndian<float>(normal, c);
            bytes.append(c, 4);
        }
        for (int i = 0; i < 9; ++i) {
            qToLittleEndian<float>(vertices.at(9 * f + i), c);
            bytes.append(c, 4);
        }
        bytes.append(2, '\0');
    }
    return bytes;
}

// Facets whose vertices are (i, i + 0.5, -i) for i = 0, 1, 2, ...
inline QVector<float> countingFacets(int facets)
{
    QVector<float> v;
    for (int i = 0; i < facets * 3; ++i)
        v << float(i) << float(i) + 0.5f << -float(i);
    return v;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline qint32 countField(const QByteArray& stl)
{
    return stl.size() >= 84 ? qFromLittleEndian<qint32>(stl.constData() + 80) : -1;
}

// Collects the debug lines written while it exists (from any thread).
class LogCapture
{
public:
    LogCapture()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        QMutexLocker lock(&s_current->m_mutex);
        s_current->m_lines << text;
    }

    static inline LogCapture* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};
