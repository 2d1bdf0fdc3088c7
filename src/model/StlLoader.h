#pragma once

#include "model/StlCipher.h"

#include <QObject>
#include <QString>

class CPrintableObject;
class QIODevice;

// Reads binary or ASCII STL into the last mesh of an object and writes an
// object as one binary STL. Made for one operation; the cipher is the one in
// force when the loader is made.
class StlLoader : public QObject
{
    Q_OBJECT
public:
    explicit StlLoader(QObject* parent = nullptr);

    bool loadMesh(CPrintableObject* obj, const QString& file);
    // Why the last read failed, for the user; empty after a success.
    QString errorText() const { return m_sError; }
    // The readers fill the last mesh of the target object from an open device.
    void setTargetObject(CPrintableObject* obj) { m_pObject = obj; }
    bool readBinary(QIODevice* device);
    bool readAscii(QIODevice* device);
    // Meshes of one extruder (all when extruder < 0), then the support rods'
    // meshes when withSupports is set.
    bool saveObject(CPrintableObject* obj, const QString& file, bool withSupports, int extruder,
                    QString* error = nullptr);

signals:
    void progress(int val);

private:
    bool readBinaryFrom(QIODevice* device);
    bool readAsciiFrom(QIODevice* device);
    // Emits progress when the percentage done of total has changed.
    void reportProgress(qint64 done, qint64 total);
    // Records the reason of a failed read; returns false.
    bool fail(const QString& reason);
    bool notStl() { return fail(tr("it is not an STL file")); }
    bool noFacets() { return fail(tr("it holds no facets")); }
    bool damagedAt(qint64 facet) { return fail(tr("it is damaged at facet %1").arg(facet + 1)); }
    bool tooLarge() { return fail(tr("it has too many facets to load")); }
    // Refuses a model larger than any printer prints, giving its size.
    bool withinPrintableSize(const CPrintableObject& obj);

    CPrintableObject* m_pObject = nullptr;
    QString m_sFileName;
    QString m_sError;
    StlCipher m_cipher;
    int m_iLastProgress = 0;
    qint64 m_iNextProgressAt = 0;
};

// error receives the system's reason when the file could not be written.
bool saveObjectAsStl(CPrintableObject* obj, const QString& file, bool withSupports, int extruder,
                     QString* error = nullptr);
// One mesh or one support rod's mesh of obj, plain, as a temporary file.
bool saveMeshAsStl(CPrintableObject* obj, int meshIndex, const QString& file, QString* error = nullptr);
bool saveSupportAsStl(CPrintableObject* obj, int supportIndex, const QString& file);
