#pragma once

#include "model/CPrintableObject.h"
#include "model/mesh.h"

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

// An object whose meshes hold the given counting facets, mesh i on extruder
// i % 2, placed so that its plate-space vertices are ready for writing.
inline CPrintableObject* objectWith(const QVector<int>& facetsPerMesh)
{
    auto* obj = new CPrintableObject(QStringLiteral("part"));
    for (int m = 0; m < facetsPerMesh.size(); ++m) {
        mesh* target = m == 0 ? obj->getLastMesh() : obj->addEmptyMesh();
        obj->setExtruder(m, m % 2);
        target->allocate(facetsPerMesh.at(m));
        const QVector<float> v = countingFacets(facetsPerMesh.at(m));
        for (int f = 0; f < facetsPerMesh.at(m); ++f)
            target->addTriangle(v.constData() + 9 * f);
    }
    obj->prepareAfterLoad();
    return obj;
}

// The plate-space vertices of m as the bytes a plain STL holds.
inline QByteArray plateBytes(const mesh* m)
{
    return QByteArray(reinterpret_cast<const char*>(m->getTransformedVertices().constData()), m->getVertexCount() * 12);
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
