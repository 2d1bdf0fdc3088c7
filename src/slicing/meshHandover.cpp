/*
 * Picks the meshes of an object that one extruder prints, or its support rods, and hands them to
 * the slicing engine as a temporary STL file or as a pipe stream. The file is written before the
 * call returns, straight from the object's meshes. For the pipe, a snapshot is taken first on the
 * caller's thread, and a pool job then serves it without touching the object again. The save
 * functions return false before anything is started when there is no object or nothing to hand
 * over.
 */
#include "slicing/meshHandover.h"

#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/StlWriter.h"
#include "model/mesh.h"
#include "slicing/CNamedPipeServer.h"
#include "slicing/EngineMeshNames.h"

#include <QDebug>
#include <QFileInfo>
#include <QtConcurrent>
#include <QtEndian>

#include <algorithm>

// The stream carries the vertex floats as they lie in memory.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the pipe stream is little-endian");
static_assert(sizeof(glm::vec3) == 12, "vertices must be three packed floats");

namespace {

// Three vertices of 12 bytes; the stream has no normals or attribute bytes.
constexpr int kFacetBytes = 36;
// Largest single write: a whole number of facets below 2^30 bytes.
constexpr qint64 kMaxWrite = (qint64(1) << 30) / kFacetBytes * kFacetBytes;

// The meshes of one hand-over with their index in the object.
struct Selection
{
    // Borrowed from the object, so a Selection must not outlive it or be passed to the pool job.
    QVector<const mesh*> meshes;
    QVector<int> parts;
    int partCount = 0;
};

Selection meshesFor(const CPrintableObject& obj, int extruder, int extruderCount)
{
    Selection s;
    s.partCount = obj.getMeshCount();
    for (int i = 0; i < s.partCount; ++i) {
        if (obj.getPrintingExtruder(i, extruderCount) == extruder) {
            s.meshes.append(obj.getMesh(i));
            s.parts.append(i);
        }
    }
    return s;
}

Selection rodsOf(const CPrintableObject& obj)
{
    Selection s;
    s.partCount = obj.getSupportCount();
    for (int i = 0; i < s.partCount; ++i) {
        s.meshes.append(obj.getSupport(i)->getMesh());
        s.parts.append(i);
    }
    return s;
}

EngineMeshSet snapshot(const CPrintableObject& obj, const Selection& s)
{
    EngineMeshSet set;
    set.objectName = obj.m_sName;
    set.partCount = s.partCount;
    for (int i = 0; i < s.meshes.size(); ++i) {
        const int facets = StlWriter::facetCount(s.meshes.at(i));
        // Skipping an empty mesh here keeps parts, vertices and facets parallel, so one index
        // serves all three.
        if (facets == 0)
            continue;
        set.parts.append(s.parts.at(i));
        set.vertices.append(s.meshes.at(i)->getTransformedVertices());
        set.facets.append(facets);
        set.facetCount += quint32(facets);
    }
    return set;
}

void startPipeJob(EngineMeshSet set, const QString& name)
{
    // Read on the caller's thread, before the job is queued: a cancel that changes the generation
    // while the job waits makes the two values differ, and no pipe is created.
    const unsigned generation = CNamedPipeServer::cancelGeneration();
    QtConcurrent::run([set = std::move(set), name, generation] {
        // Cancelled while it waited in the pool's queue.
        if (CNamedPipeServer::cancelGeneration() != generation)
            return false;
        return writeMeshesToPipe(set, name);
    });
}

bool handOver(const CPrintableObject& obj, const Selection& s, const QString& name, bool usePipe)
{
    EngineMeshNames::note(name, QFileInfo(obj.m_sName).fileName());
    if (usePipe) {
        startPipeJob(snapshot(obj, s), name);
        return true;
    }
    return writeStlFile(name, s.meshes, StlFileKind::Temporary);
}

} // namespace

EngineMeshSet engineMeshesOf(const CPrintableObject& obj, int extruder, int extruderCount)
{
    return snapshot(obj, meshesFor(obj, extruder, extruderCount));
}

EngineMeshSet engineSupportsOf(const CPrintableObject& obj)
{
    return snapshot(obj, rodsOf(obj));
}

bool saveMeshesForEngine(CPrintableObject* obj, int extruder, int extruderCount, QString name, bool usePipe)
{
    if (!obj) {
        qDebug() << "CPrintableObject *obj is Null pointer";
        return false;
    }
    const Selection s = meshesFor(*obj, extruder, extruderCount);
    // Checked before the hand-over because the pipe way returns true whatever its job later does.
    if (StlWriter::facetCount(s.meshes) == 0) {
        qDebug() << "No mesh for extruder" << extruder;
        return false;
    }
    return handOver(*obj, s, name, usePipe);
}

bool saveSupportsForEngine(CPrintableObject* obj, QString name, bool usePipe)
{
    if (!obj) {
        qDebug() << "CPrintableObject *obj is Null pointer";
        return false;
    }
    if (!obj->hasSupports()) {
        qDebug() << "obj has no support";
        return false;
    }
    return handOver(*obj, rodsOf(*obj), name, usePipe);
}

bool writeEngineStream(const EngineMeshSet& set, const std::function<bool(const char*, int)>& write)
{
    char count[4];
    // The total goes first and must equal the sum of facets. With meshes of 12 and 20 facets it is
    // 32, followed by 432 and 720 bytes, 1156 in all.
    qToLittleEndian<quint32>(set.facetCount, count);
    if (!write(count, sizeof count)) {
        qDebug() << "Failed to save the number of facets of binary STL";
        return false;
    }
    for (int i = 0; i < set.vertices.size(); ++i) {
        const char* bytes = reinterpret_cast<const char*>(set.vertices.at(i).constData());
        // Counted in 64 bits, as a large mesh exceeds an int: 60,000,000 facets take 2,160,000,000
        // bytes, sent as two writes of 1,073,741,796 and one of 12,516,408.
        for (qint64 left = qint64(set.facets.at(i)) * kFacetBytes; left > 0;) {
            const int length = int(std::min(left, kMaxWrite));
            if (!write(bytes, length)) {
                qDebug() << "Failed to save mesh" << set.parts.at(i) << "from" << set.partCount << set.objectName;
                return false;
            }
            bytes += length;
            left -= length;
        }
    }
    return true;
}

bool writeMeshesToPipe(const EngineMeshSet& set, const QString& pipeName)
{
    CNamedPipeServer server;
    if (!server.create(pipeName) || !server.connectClient())
        return false;
    const bool ok =
        writeEngineStream(set, [&server](const char* data, int length) { return server.write(data, length); });
    // Reached after a failed write too, since the result is kept in ok instead of being returned
    // at once.
    server.disconnectClient();
    return ok;
}
