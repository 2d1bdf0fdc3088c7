#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include "profiles/printSettings.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class mesh;
class CProfile;
class CSupportHelper;
class CSupportObject;

// One object on the build plate: one mesh per part, each printed with its own
// extruder, placed by position, rotation (quaternion x, y, z, w) and scale.
// Every placement change ends in update(), which makes the plate-space
// vertices: scale x rotation x model vertex, moved so that the bounding box is
// centred on the position and stands on z = 0.
class CPrintableObject : public QObject
{
    Q_OBJECT
public:
    explicit CPrintableObject(const QString& name);
    // Snapshot for undo: no mesh and no ID drawn from the counter.
    CPrintableObject();
    ~CPrintableObject() override;

    // Parts and extruders
    int getMeshCount() const { return m_meshes.count(); }
    mesh* getMesh(int i) const;
    mesh* getLastMesh() const;
    mesh* addEmptyMesh();
    void setExtruder(int meshIndex, int extruder);
    int getExtruder(int meshIndex) const;
    // The extruder that prints the part on a printer of extruderCount
    // extruders: its own, or the first where the printer has no such one.
    int getPrintingExtruder(int meshIndex, int extruderCount) const;
    int getSelectedMesh() const { return m_iSelectedMesh; }
    void setSelectedMesh(int i);
    void selectNextMesh();
    int getMergedObjectCount() const { return m_mergedObjects.count(); }
    CPrintableObject* getMergedObject(int i, bool* ok = nullptr) const;
    void addMergedObject(CPrintableObject* obj) { m_mergedObjects.append(obj); }
    // Replaces the merged-part records with copies of their own, new IDs
    // included, so that no other object shares them.
    void ownMergedObjects();

    // Placement and geometry; null pointers are skipped
    void getPosition(float* x, float* y) const;
    void setPosition(float x, float y, bool update);
    void getSize(float* x, float* y, float* z) const;
    void getOriginalSize(float* x, float* y, float* z) const;
    void getCenter(float* x, float* y, float* bottomZ) const;
    float getRadius() const { return m_fRadius; }
    void getScale(float* x, float* y, float* z) const;
    void getPrevScale(float* x, float* y, float* z) const;
    void setScale(float x, float y, float z, bool update);
    void setScaleAxis(float value, char axis, bool uniform, bool update);
    void scaleToMax(const glm::vec3& platform);
    // Rotation angles in whole degrees.
    void getRotation(float* x, float* y, float* z) const;
    float* getQuaternion(float out[4]) const;
    // degrees is the new absolute angle about the axis; the object turns by the difference.
    void rotate(float degrees, char axis, bool update);
    void setRotation(float ax, float ay, float az, float qx, float qy, float qz, float qw, bool update);
    void resetRotation();
    void updateRotationMatrix(bool update);
    void getRotationMatrix3(float out[9]) const;
    // Scale matrix x rotation matrix.
    void getModelMatrix(float out[16]) const;
    void update();
    // Computes and logs two tilt angles; the orientation is left as it was.
    void layFlat(bool apply, float* angleY, float* angleX, float* angleZ);

    // Life-cycle and composition
    void prepareAfterLoad();
    // Centres again after parts came or went; the normals, which a move
    // leaves as they were, are kept.
    void prepareAfterChange();
    void restoreOriginalCoordinates();
    void copyProperties(const CPrintableObject* other);
    void copyFrom(const CPrintableObject* other, int first, int last);
    // Becomes a stand-in of other for undo: the same ID, copy-source ID,
    // names, placement, extruders and rods, meshes sharing other's vertex
    // arrays (no GPU buffer), and mesh-less copies of the merged-part records,
    // with their IDs, which it owns. Meant for an object made mesh-less.
    void shareFrom(const CPrintableObject* other);
    void merge(CPrintableObject* other, bool keepParts);
    bool addMeshFrom(CPrintableObject* other, int meshIndex);
    bool insertMeshFrom(CPrintableObject* other, int meshIndex, int position);
    void removeMesh(int i);
    void removeLastMesh(bool recompute);
    void deleteAllMeshes();

    // Support rods. A rod is placed relative to the object's position minus
    // its box centre, the base it is moved with at every update.
    CSupportObject* getSupport(int index) const;
    int getSupportCount() const { return m_supports.count(); }
    bool hasSupports() const { return !m_supports.isEmpty(); }
    // hit: x, y, top z, bottom z on the plate; none when the top is lower
    // than the profile's first layer.
    CSupportObject* addSupport(const glm::vec4& hit, CProfile* profile);
    void addSupports(const float objectPos[2], const QVector<glm::vec2>& positions, const QVector<float>& tops,
                     const QVector<float>& bottoms, const QVector<supportSettings>& settings,
                     QVector<CSupportObject*>* created);
    void copySupports(const CPrintableObject* other);
    void removeSupport(CSupportObject* rod);
    void removeAllSupports();
    // -1 when the rod is not this object's.
    int indexOfSupport(const CSupportObject* rod) const;
    // Changes whenever a rod is added or removed; no two states of any
    // objects' rods share a value.
    quint64 supportRevision() const { return m_iSupportRevision; }
    // The ".sup" file; false when it cannot be written or read whole. A file
    // that is damaged or holds a rod beyond the rod settings' limits, longer
    // than the machine is high or lower than the first layer adds no rod,
    // and refusal, when given, receives the reason for the user.
    bool saveSupports(const QString& fileName) const;
    bool loadSupports(const QString& fileName, float machineHeight, float firstLayer, QString* refusal = nullptr);
    // Why the rods cannot be this object's, for the user: the first rod
    // whose axis stands far outside the footprint; empty when none does.
    QString distantRodReason() const;

    // Support generation: defined with the support generator.
    void createSupportHelpers(bool create);
    void startPrepareOverhang();
    void computeSupports(CProfile* profile);
    bool findSupportPoint(float x, float y, float z, glm::vec4* out);
    CSupportObject* addSupportAt(float x, float y, float z, CProfile* profile);

    QString m_sName;
    QString m_sSourceName;
    int m_iSourceId = 0;
    int m_iId = 0;
    bool m_bDeleteMergedObjects = false;

    static int s_iNextId;

signals:
    void supportOperationDone();
    void supportProgress(uint id, int progress);

public slots:
    // From the support generators: a preparation ended, a mesh's progress,
    // a placement's rod points (taken over and destroyed here).
    void prepareOverhandFinished();
    void supportMeshProgress(int ID, int progress);
    void allSupportFinished(QVector<glm::vec4>* coords);

private:
    // Moves the model-space vertices so that the box of the plate-space ones
    // is centred, as update() measures it, and places the object there.
    void centreModel();
    // The first non-empty mesh, or null.
    mesh* firstFilledMesh() const;
    void rebuildScaleMatrix();
    // Box, size, transforms, names; the selection is reset.
    void copyPlacement(const CPrintableObject* other);
    void appendMeshCopy(const CPrintableObject* other, int meshIndex);
    glm::vec2 supportBase() const;
    static quint64 nextSupportRevision();

    QList<mesh*> m_meshes;
    QList<int> m_extruders;
    int m_iSelectedMesh = -1;
    glm::vec3 m_boxMin{0.0f};
    glm::vec3 m_boxMax{0.0f};
    glm::vec3 m_size{0.0f};
    glm::vec3 m_originalSize{0.0f};
    glm::vec3 m_center{0.0f};
    glm::vec3 m_originOffset{0.0f};
    float m_fRadius = 0.0f;
    float m_rotationMatrix[16];
    float m_scaleMatrix[16];
    glm::vec3 m_angles{0.0f};
    glm::vec3 m_position{0.0f};
    glm::vec3 m_scale{1.0f};
    glm::vec3 m_prevScale{1.0f};
    glm::vec4 m_quaternion{0.0f, 0.0f, 0.0f, 1.0f};
    QList<CSupportObject*> m_supports;
    quint64 m_iSupportRevision = nextSupportRevision();
    QVector<CSupportHelper*> m_supportHelpers;
    QVector<int> m_supportProgress;
    int m_iPreparing = 0; // generators whose preparation has not reported yet
    QList<CPrintableObject*> m_mergedObjects;
};
