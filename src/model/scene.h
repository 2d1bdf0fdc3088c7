#pragma once

#include "profiles/PlateAdhesion.h"
#include "profiles/PlateArea.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

#include <glm/vec3.hpp>

#include <functional>

class CPrintableObject;

CPrintableObject* createPrintableObject(const QString& name);
void deletePrintableObject(CPrintableObject* obj);
// The file name without folders (either separator) and without the last suffix.
QString baseFileName(const QString& path);

// The build plate and the objects on it. The origin is the plate centre; an
// object's footprint is its X and Y size centred on its position. Every change
// that can make objects overlap ends in a push-apart or an arrangement, and
// those end in StartSlicer() while objects remain.
class scene : public QObject
{
    Q_OBJECT
public:
    scene();
    ~scene() override;

    int getObjectCount() const { return m_objects.count(); }
    CPrintableObject* getObject(int i) const;
    CPrintableObject* findObjectById(int id) const;
    // The scene owns obj from now on. Unless noArrange, it is placed as
    // addArranged places one object.
    void addObject(CPrintableObject* obj, bool noArrange);
    // Adds the objects as one after another, each with an arrangement: the
    // plate is packed with the new object, else with those clear on it and
    // the new object; when neither fits, the new object stands beside the
    // plate and the plate stays as it was. Runs of new objects are packed at
    // once (what does not fit with fewer objects is taken not to fit with
    // more); each object moves once, and one slice is asked for.
    void addArranged(const QList<CPrintableObject*>& objects);
    // Adds up to count copies of source as addArranged places them; only
    // the copies with room on the plate are made, by makeCopy(i) for the
    // i-th (from 1), and a null one ends them. Returns the copies made.
    QList<CPrintableObject*> addCopies(const CPrintableObject* source, int count,
                                       const std::function<CPrintableObject*(int)>& makeCopy);
    // Deletes obj unless keep.
    void removeObject(CPrintableObject* obj, bool keep);
    void clear();
    void setObjectOrder(const QVector<int>& ids);

    void getPlatformSize(float* x, float* y, float* z) const;
    void setPlatformSize(float x, float y, float z);
    void setDistanceBetweenParts(float x, float y);
    void setPrinterHeadSize(float xMin, float xMax, float yMin, float yMax, float gantryHeight);
    // The gap kept around footprints in the current mode.
    void getPartsDistance(float* x, float* y, CPrintableObject* obj) const;
    void setOneByOne(bool on);
    bool isOneByOne() const { return m_bOneByOne; }
    bool getDrawRectangleForAllParts() const { return m_bDrawRectangleForAllParts; }
    void setDrawRectangleForAllParts(bool on) { m_bDrawRectangleForAllParts = on; }

    // The adhesion the engine prints around what stands on the plate; the
    // plate's edges keep its reach free.
    void setAdhesion(const PlateAdhesion& adhesion);
    const PlateAdhesion& getAdhesion() const { return m_adhesion; }
    // How far the adhesion prints past obj's footprint.
    float adhesionReach(CPrintableObject* obj) const;
    // Whether obj and its adhesion stand on the plate and obj within the height.
    bool isInsidePlatform(CPrintableObject* obj) const;
    // The first of obj's rods that, with the adhesion around the rods that
    // stand on the plate unless withAdhesion is false, lies off the plate,
    // reaches above the build volume or stays below the plate; -1 when there
    // is none.
    int rodOutsidePlatform(CPrintableObject* obj, bool withAdhesion = true) const;
    // Whether the object's size fits the build volume, wherever it stands.
    bool fitsPlatform(CPrintableObject* obj) const;
    // The prime tower that a print with both extruders has; the arrangement
    // keeps objects out of its square.
    void setPrimeTower(const PrimeTower& tower) { m_primeTower = tower; }
    const PrimeTower& getPrimeTower() const { return m_primeTower; }
    // Whether obj's footprint meets the prime tower's square.
    bool meetsPrimeTower(CPrintableObject* obj) const;
    bool isOverlapping(CPrintableObject* a, CPrintableObject* b) const;
    bool pushApart();
    void resolveOverlaps(bool skip);
    // The packer's limits from this plate; then overlaps are resolved and
    // the plate is sliced again.
    void updatePackerLimits();
    void centerObjects();
    CPrintableObject* findNearestOverlapping(CPrintableObject* obj) const;

    void mergeObjects(CPrintableObject* target, CPrintableObject* other);
    void unmergeObject(CPrintableObject* obj);
    // Gathers the objects (all, or those inside the platform) into target as
    // its parts, with their rods. With share the parts share the objects'
    // vertex arrays instead of copying them: a snapshot that later edits of
    // the plate leave as it was, cheap enough for the GUI thread.
    bool mergeAllObjects(CPrintableObject* target, bool onlyInside, bool share = false);
    // Default file name for saving the plate; with insideOnly, of the objects
    // inside the platform only, which are those its G-code holds.
    QString getObjectsName(bool* single, bool baseName, bool insideOnly = false) const;

    // Packs every object onto the plate, the group centred. When they do not
    // all fit, as many as fit are packed, those clear on the plate first, and
    // the rest stand in a row beside the plate; a plate that would keep fewer
    // objects clear on it than it has stays as it is.
    void arrangeModels();
    // Defined with the moved-object placement and the one-by-one grouping.
    // With onlyOnChange the slice is asked for only when the plate moved.
    void placeObject(CPrintableObject* obj, bool onlyOnChange = false);
    void getOneByOneGroups(QList<int>* groups, QList<int>* order);

public slots:
    void profileChanged();

signals:
    void StartSlicer();
    // obj leaves the list; sent before it is deleted, if it is.
    void objectLeaving(CPrintableObject* obj);

private:
    // Where an arrangement of new objects puts them: the plate's objects
    // kept on it, the new ones with room (their indexes), and the centres of
    // both in that order; no centres when nothing is packed.
    struct NewObjectsPlan
    {
        QList<CPrintableObject*> kept;
        QVector<int> placed;
        QVector<QPointF> centres;
    };

    static void deleteWithRecords(CPrintableObject* obj);
    // The packer's limits from this plate alone.
    void setPackerLimits();
    // The packer's limits; overlaps resolved, and the plate sliced again,
    // only when a limit of this plate changed.
    void applyLimits(bool changed);
    // Moves obj, or the others, so that no two overlap.
    void placeAmongOthers(CPrintableObject* obj);
    float gapX() const;
    float gapY() const;
    // The footprint w x d at (x, y), with the adhesion's reach around it,
    // on the plate, and h within the height.
    bool footprintInside(float x, float y, float w, float d, float h) const;
    // The rectangle lo..hi, grown by reach on every side, on the plate.
    bool areaOnPlate(float loX, float loY, float hiX, float hiY, float reach) const;
    // Where the packer puts footprints of these sizes, the group centred on
    // the plate or, when it meets the prime tower, moved past it; empty when
    // one of them would not stand inside the plate clear of the tower.
    QVector<QPointF> packOnPlate(const QVector<glm::vec3>& sizes) const;
    // The rectangle around the footprints of these sizes at these centres.
    static QRectF groupRect(const QVector<glm::vec3>& sizes, const QVector<QPointF>& centres);
    // Kept by the arrangement between a footprint and the prime tower.
    float towerClearance() const;
    // The shifts of a group that the packing tries: none, then past each
    // side of the prime tower, the shortest first.
    QVector<QPointF> towerDetours(const QRectF& group) const;
    // Whether footprints of these sizes at these centres stand inside the
    // plate, clear of the prime tower.
    bool standClear(const QVector<glm::vec3>& sizes, const QVector<QPointF>& centres) const;
    // The plan of addArranged for new objects of these sizes.
    NewObjectsPlan planArrangement(const QVector<glm::vec3>& newSizes) const;
    // How many of the entries first..end-1 (indexes into sizes, as base's)
    // pack onto the plate with base, the longest run that does; centres
    // receives the places of base and that run.
    int longestRun(const QVector<int>& base, int first, int end, const QVector<glm::vec3>& sizes,
                   QVector<QPointF>* centres) const;
    // Moves kept to the centres, stands beside the plate the objects in the
    // way (of the added ones, those not kept) and asks for a slice.
    void placeArranged(const QList<CPrintableObject*>& kept, const QVector<QPointF>& centres,
                       const QList<CPrintableObject*>& added);
    // The objects inside the plate, off the prime tower, that overlap none
    // listed before them.
    QList<CPrintableObject*> clearOnPlate() const;
    // The objects that the packing takes onto the plate, tried in the given
    // order; centres receives their places.
    QList<CPrintableObject*> packInOrder(const QList<CPrintableObject*>& order, QVector<QPointF>* centres) const;
    void moveTo(const QList<CPrintableObject*>& objects, const QVector<QPointF>& centres);
    // Stands obj beside the plate, its left edge a gap right of right;
    // returns its right edge.
    float standBeside(CPrintableObject* obj, float right);
    // Stands obj beside the plate, right of every object.
    void putBesidePlate(CPrintableObject* obj);
    // Stands the objects in a row beside the plate, from its right edge.
    void lineUpBeside(const QList<CPrintableObject*>& objects);

    float m_fPlatformX = 225.0f;
    float m_fPlatformY = 203.0f;
    float m_fPlatformZ = 220.0f;
    float m_fDistanceX = 0.0f;
    float m_fDistanceY = 0.0f;
    float m_fHeadClearanceX = 34.0f;
    float m_fHeadClearanceY = 37.5f;
    float m_fGantryHeight = 28.0f;
    QList<CPrintableObject*> m_objects;
    bool m_bOneByOne = true;
    bool m_bDrawRectangleForAllParts = true;
    PlateAdhesion m_adhesion;
    PrimeTower m_primeTower;
};
