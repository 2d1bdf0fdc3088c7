#pragma once

#include <QString>
#include <QVector>

#include <glm/vec3.hpp>

#include <functional>

class CPrintableObject;

// Hands one object's meshes to the slicing engine, either as a binary STL
// file written here on the caller's thread (never enciphered, written
// directly), or through a FIFO of that name served by a job on the global
// thread pool: the facet count as unsigned 32-bit little-endian, then the
// plate-space vertex floats, 4 + 36 * n bytes.
// False (and a debug line) when nothing is handed over; with usePipe, true only
// says that the job was started.

// The meshes of obj that extruder prints on a printer of extruderCount extruders.
bool saveMeshesForEngine(CPrintableObject* obj, int extruder, int extruderCount, QString name, bool usePipe);
// The meshes of all support rods of obj, whatever their extruder.
bool saveSupportsForEngine(CPrintableObject* obj, QString name, bool usePipe);

// The plate-space facets of one hand-over, taken on the caller's thread. The
// arrays are shared with the meshes, not copied (a mesh that changes later
// gets its own copy), so a pipe job never reads an object that the GUI thread
// edits or deletes meanwhile.
struct EngineMeshSet
{
    QString objectName;
    int partCount = 0;  // meshes (or rods) of the object, for the log
    QVector<int> parts; // index in the object of each array below
    QVector<QVector<glm::vec3>> vertices;
    QVector<int> facets; // facets to hand over from each array
    quint32 facetCount = 0;
};

EngineMeshSet engineMeshesOf(const CPrintableObject& obj, int extruder, int extruderCount);
EngineMeshSet engineSupportsOf(const CPrintableObject& obj);

// The pipe stream of set through write (bytes, length), which must write all
// bytes or fail; logs and returns false at the first failed write.
bool writeEngineStream(const EngineMeshSet& set, const std::function<bool(const char*, int)>& write);

// The pool-thread body: serves the FIFO pipeName with the stream of set.
bool writeMeshesToPipe(const EngineMeshSet& set, const QString& pipeName);
