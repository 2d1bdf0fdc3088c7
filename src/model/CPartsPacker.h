#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

// One horizontal strip of the packing area. Shelves stack from y = D towards
// y = 0: the floor line lies at D - base - 1, the ceiling line at
// D - base - height - 1.
struct packerShelf
{
    float base = 0.0f;
    float height = 0.0f;
    float floorWidth = 0.0f;   // used from x = 0 along the floor line
    float firstWidth = 0.0f;   // the footprint that opened the shelf; ceilings keep clear of it
    float ceilingWidth = 0.0f; // used from x = W

    // Whether a footprint hung from the ceiling at the right end intersects
    // none of the placed rectangles and stays clear of the first footprint.
    bool ceilingFits(const QRectF& footprint, const QList<QRectF>& placed) const;
    // Whether a footprint stood on the floor from the left intersects none of
    // the placed rectangles (a ceiling footprint may hang above the floor).
    bool floorFits(const QRectF& footprint, const QList<QRectF>& placed) const;
};

// Places a footprint on the shelf's floor (from the left or the right) or
// hanging from its ceiling (always from the right) and books its width.
QRectF placeOnShelf(packerShelf& shelf, const QRectF& footprint, bool onFloor, bool fromLeft);

// Ascending quick sort of key[left..right] that applies every swap to the
// companion arrays too (second may be null); the order of equal keys follows
// from its exact steps. An empty range is left alone.
void quickSort4(float* key, float* first, float* second, int* idx, int left, int right);
void quickSort3(float* key, float* first, int* idx, int left, int right);
void reverseArray(int* a, int n);
void reverseArray(float* a, int n);
// Descending order of key[0..n-1]: the ascending sort, then every array of
// the set reversed.
void quickSortDescending(float* key, float* first, float* second, int* idx, int n);

// Packs object footprints (width x depth rectangles with the object height)
// into the area W x D given by packerAreaWidth and packerAreaDepth. Built for
// one arrangement or one placement; the placed rectangles are then read back
// in placement order with firstPlaced / nextPlaced / currentCentre.
class CPartsPacker
{
public:
    explicit CPartsPacker(int shelfLimit = -1);

    // Takes the footprints; unless keepOrder, sorts the given arrays deepest first.
    void init(int* objectIndex, float* width, float* depth, float* height, int n, bool keepOrder);
    // Every footprint an input again, nothing placed.
    void reset();
    void recordPlacement(int input, int shelf);
    void removeInput(int i);

    bool packFloorCeiling(int last);
    bool packFloors();
    void centreShelf(int shelf);
    // Normal-mode arrangement.
    bool arrange();

    // One-by-one arrangement: tall objects in a column, low objects around them.
    bool arrangeOneByOne();
    bool packTallParts();
    bool packColumn(const QList<int>& chosen);
    void moveToFront(const QList<int>& chosen);
    bool packLowParts(bool append);
    void restackShelves();
    bool skylineFill();

    // Placement of one moved object: footprints centred on the object positions.
    void initAtPositions(int* objectIndex, float* x, float* y, float* width, float* depth, float* height, int n);
    bool placeMoved(int objectIndex, float x, float y, float width, float depth, float height, bool oneByOne);
    // 0: along X only, 1: rows (along Y only), 2: freely.
    bool push(int mode);
    bool pushOneByOne();
    bool findOverlap();

    int firstPlaced();
    int nextPlaced();
    QRectF currentRect(bool* atEnd) const;
    QPointF currentCentre(bool* atEnd, bool plain) const;

    QList<packerShelf> shelves;
    QList<int> inputIndex;
    QList<QRectF> inputRects;
    QList<float> inputHeights;
    QList<int> placedIndex;
    QList<QRectF> placedRects;
    QList<float> placedHeights;
    QList<int> placedShelf;
    int cursor = 0;
    int maxShelves = -1;

private:
    void clearPlaced();
    void clearInputs();
    void appendInput(const QRectF& rect, int index, float height);
    float inputWidth(int i) const { return float(inputRects.at(i).width()); }
    float inputDepth(int i) const { return float(inputRects.at(i).height()); }
    // Opens a shelf on top of the stack for input i and places it on the floor.
    void openShelf(int i, float firstWidth);
    void centreAllShelves();
    void keepTallInputs();
    QPointF pushedCentre(const QRectF& pusher, const QRectF& pushed, int mode) const;

    // The footprints in packing order.
    QVector<int> index;
    QVector<float> widths;
    QVector<float> depths;
    QVector<float> heights;
    int count = 0;
};
