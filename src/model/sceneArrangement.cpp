// The plate's automatic arrangement, the placement of a moved object and the
// one-by-one print groups, all built on object footprints.
#include "model/scene.h"

#include "model/plateFingerprint.h"

#include "model/CPartsPacker.h"
#include "model/CPrintableObject.h"
#include "model/oneByOneGroups.h"

#include <QRectF>
#include <QVector>

#include <algorithm>
#include <numeric>

namespace {

// Kept around each footprint by the arrangement, on top of the gap.
constexpr float kArrangeMargin = 2.0f;

// Entry i of the result belongs to entry i of objects. packOnPlate keeps that order in its
// centres, so moveTo can pair objects and places by index alone.
QVector<glm::vec3> sizesOf(const QList<CPrintableObject*>& objects)
{
    QVector<glm::vec3> sizes(objects.size());
    for (int i = 0; i < objects.size(); ++i)
        objects.at(i)->getSize(&sizes[i].x, &sizes[i].y, &sizes[i].z);
    return sizes;
}

} // namespace

void scene::arrangeModels()
{
    const int n = m_objects.count();
    QVector<QPointF> centres = packOnPlate(sizesOf(m_objects));
    // packOnPlate gives no centres in two cases here: the plate has no objects, or its one object
    // does not fit. Both end in centerObjects(), and a slice is asked for only when there is an
    // object.
    if (n < 2) {
        if (centres.isEmpty())
            centerObjects();
        else
            moveTo(m_objects, centres);
        if (n == 1)
            emit StartSlicer();
        return;
    }
    if (!centres.isEmpty()) {
        moveTo(m_objects, centres);
    } else {
        // The objects clear on the plate have the first claim on it; the
        // plate is packed anew only when it keeps as many.
        const QList<CPrintableObject*> clear = clearOnPlate();
        // packInOrder tries objects one after another, so this order decides who gets the room:
        // first the objects clear on the plate, then the rest in list order.
        QList<CPrintableObject*> order = clear;
        for (CPrintableObject* obj : qAsConst(m_objects)) {
            if (!clear.contains(obj))
                order.append(obj);
        }
        QList<CPrintableObject*> kept = packInOrder(order, &centres);
        // With three objects clear on the plate and a new packing that holds only two, kept falls
        // back to those three and nothing on the plate moves. With equal counts the new packing
        // wins.
        if (!kept.isEmpty() && kept.size() >= clear.size())
            moveTo(kept, centres);
        else
            kept = clear;
        // With nothing on the plate the objects stay where they stand.
        QList<CPrintableObject*> left;
        for (CPrintableObject* obj : qAsConst(m_objects)) {
            if (!kept.isEmpty() && !kept.contains(obj))
                left.append(obj);
        }
        lineUpBeside(left);
    }
    emit StartSlicer();
}

void scene::addArranged(const QList<CPrintableObject*>& objects)
{
    // The plan has to be made before the append, because planArrangement takes everything in
    // m_objects as already on the plate. The new objects would otherwise be counted twice.
    const NewObjectsPlan plan = planArrangement(sizesOf(objects));
    QList<CPrintableObject*> kept = plan.kept;
    for (int i : plan.placed)
        kept.append(objects.at(i));
    m_objects.append(objects);
    placeArranged(kept, plan.centres, objects);
}

QList<CPrintableObject*> scene::addCopies(const CPrintableObject* source, int count,
                                          const std::function<CPrintableObject*(int)>& makeCopy)
{
    glm::vec3 size;
    source->getSize(&size.x, &size.y, &size.z);
    // The copies are planned by size alone, before one exists, so makeCopy runs only for places
    // that were found. A negative count plans for none.
    const NewObjectsPlan plan = planArrangement(QVector<glm::vec3>(std::max(count, 0), size));
    QList<CPrintableObject*> made;
    for (int i = 0; i < plan.placed.size(); ++i) {
        CPrintableObject* copy = makeCopy(i + 1);
        if (!copy)
            break;
        made.append(copy);
    }
    // If makeCopy ended early, made is shorter than the plan. The copies come last in the centres,
    // so moveTo still pairs every object with its own place and the places left over stay empty.
    m_objects.append(made);
    placeArranged(plan.kept + made, plan.centres, made);
    return made;
}

// Works on indexes into sizes and moves nothing. With two objects on the plate and three new ones,
// entries 0 and 1 are the plate's and 2 to 4 the new ones; if kept ends as 0, 1, 3, the plan keeps
// both old objects and placed holds 1, the second new object.
scene::NewObjectsPlan scene::planArrangement(const QVector<glm::vec3>& newSizes) const
{
    // Entries: the plate's objects, then the new ones.
    QVector<glm::vec3> sizes = sizesOf(m_objects);
    const int old = sizes.size();
    sizes += newSizes;
    const int end = sizes.size();
    QVector<int> all(old);
    std::iota(all.begin(), all.end(), 0);
    QVector<int> kept;
    for (CPrintableObject* obj : clearOnPlate())
        kept.append(m_objects.indexOf(obj));
    QVector<QPointF> centres;
    int next = old;
    if (old == 0 && next < end) {
        // The only object is centred, past the prime tower where it meets it, whether it fits or not.
        centres = packOnPlate({sizes.at(next)});
        if (centres.isEmpty())
            centres = {QPointF()};
        all = kept = {next++};
    }
    // Packed with every object while they fit; after that with those kept.
    const int run = next < end ? longestRun(all, next, end, sizes, &centres) : 0;
    for (int k = 0; k < run; ++k)
        all.append(next++);
    // This also takes in plate objects that clearOnPlate left out, since the packing that
    // succeeded gave each of them a place. When run is 0, kept stays as it was, and so do the
    // centres.
    if (run > 0)
        kept = all;
    // A size without room finds none until the kept objects change; with
    // every object kept, the next one has just found none.
    QVector<glm::vec3> refused;
    if (next < end && kept.size() == all.size())
        refused.append(sizes.at(next));
    // Each pass moves next on by at least one, either past a refused size or past the run just
    // packed, so the loop ends.
    while (next < end) {
        // Many copies of one size that has no room cost a single packing attempt; the others are
        // skipped by comparing sizes.
        if (refused.contains(sizes.at(next))) {
            ++next;
            continue;
        }
        const int packed = longestRun(kept, next, end, sizes, &centres);
        if (packed == 0)
            refused.append(sizes.at(next++));
        for (int k = 0; k < packed; ++k)
            kept.append(next++);
        if (packed > 0)
            refused.clear();
    }
    // The plate's objects come first in kept, as in the centres.
    NewObjectsPlan plan;
    for (int i : qAsConst(kept)) {
        if (i < old)
            plan.kept.append(m_objects.at(i));
        else
            plan.placed.append(i - old);
    }
    plan.centres = centres;
    return plan;
}

// Needs first < end, which both calls in planArrangement ensure. It returns 0 and leaves centres
// untouched when not even the first entry fits with base.
int scene::longestRun(const QVector<int>& base, int first, int end, const QVector<glm::vec3>& sizes,
                      QVector<QPointF>* centres) const
{
    auto packs = [&](int count) {
        QVector<glm::vec3> trial;
        trial.reserve(base.size() + count);
        for (int i : base)
            trial.append(sizes.at(i));
        for (int i = first; i < first + count; ++i)
            trial.append(sizes.at(i));
        const QVector<QPointF> placed = packOnPlate(trial);
        // Written only on success. The successful trials grow in count during the search, so the
        // last one written is the run that is returned.
        if (!placed.isEmpty())
            *centres = placed;
        return !placed.isEmpty();
    };
    // Mostly all of them fit or none does: both are tried first, then the
    // run is halved between the longest that fits and the shortest that does not.
    int fits = 0, fails = end - first;
    if (packs(fails))
        return fails;
    // When only one entry was offered, the call above has already tried it, so it is not packed a
    // second time.
    if (fails == 1 || !packs(1))
        return 0;
    fits = 1;
    // fits has been packed and fails has been refused throughout. With ten entries of which six
    // fit, the bounds go from 1 and 10 to 5 and 10, 5 and 7, then 6 and 7, and 6 is returned.
    while (fails - fits > 1) {
        const int middle = (fits + fails) / 2;
        if (packs(middle))
            fits = middle;
        else
            fails = middle;
    }
    return fits;
}

// The added objects must already be in m_objects, because the loop walks that list. Empty centres
// leave the kept objects where they stand.
void scene::placeArranged(const QList<CPrintableObject*>& kept, const QVector<QPointF>& centres,
                          const QList<CPrintableObject*>& added)
{
    // The kept objects move first, so the overlap tests below see their final places.
    moveTo(kept, centres);
    // The new objects without room go beside the plate, and so do those
    // that overlapped on it or reach over the kept ones.
    for (CPrintableObject* obj : qAsConst(m_objects)) {
        if (kept.contains(obj))
            continue;
        // An old object that already stands off the plate and touches no kept one is left alone.
        bool inTheWay = added.contains(obj) || isInsidePlatform(obj);
        for (CPrintableObject* other : qAsConst(kept))
            inTheWay = inTheWay || isOverlapping(obj, other);
        if (inTheWay)
            putBesidePlate(obj);
    }
    emit StartSlicer();
}

QList<CPrintableObject*> scene::clearOnPlate() const
{
    QList<CPrintableObject*> clear;
    for (CPrintableObject* obj : qAsConst(m_objects)) {
        if (!isInsidePlatform(obj) || meetsPrimeTower(obj))
            continue;
        bool overlaps = false;
        // Compared only with the objects accepted so far. If A overlaps B and B overlaps C, but A
        // is clear of C, then A and C are returned and B is not.
        for (CPrintableObject* other : qAsConst(clear))
            overlaps = overlaps || isOverlapping(obj, other);
        if (!overlaps)
            clear.append(obj);
    }
    return clear;
}

// All or nothing: the result has one centre for each size, in the same order, or is empty. Nothing
// moves here, so planning can call it as often as it needs.
QVector<QPointF> scene::packOnPlate(const QVector<glm::vec3>& sizes) const
{
    const int n = sizes.count();
    QVector<QPointF> centres(n);
    if (n > 1) {
        QVector<int> index(n);
        QVector<float> widths(n), depths(n), heights(n);
        for (int i = 0; i < n; ++i) {
            index[i] = i;
            // The packer gets rectangles grown by the gap and the margin. With a gap of 0, a 20
            // wide footprint takes 22, which leaves 1 free on either side and 2 between
            // neighbours.
            widths[i] = sizes.at(i).x + gapX() + kArrangeMargin;
            depths[i] = sizes.at(i).y + gapY() + kArrangeMargin;
            heights[i] = sizes.at(i).z;
        }
        CPartsPacker packer;
        packer.init(index.data(), widths.data(), depths.data(), heights.data(), n, false);
        if (m_bOneByOne)
            packer.arrangeOneByOne();
        else
            packer.arrange();
        int placed = 0;
        // The packer reports rectangles in its own order; the index it hands back puts each centre
        // at the entry of its size.
        for (int i = packer.firstPlaced(); i >= 0; i = packer.nextPlaced(), ++placed)
            centres[i] = packer.currentCentre(nullptr, false);
        if (placed != n)
            return {};
    }
    // The centre offsets are the same for every rectangle; centring the
    // group takes them out. The only object stands at the centre.
    const QRectF group = groupRect(sizes, centres);
    // The group is measured on the bare sizes, without the margins. Two 20 wide footprints at 11
    // and 33 span 1 to 43, so the shift is 22 and they end at -11 and 11.
    const QPointF shift = group.center();
    for (QPointF& centre : centres)
        centre -= shift;
    // The first shift that passes wins, and the centred place is tried first. standClear tests
    // single footprints, so a group may stay centred with the tower in a space between its
    // objects.
    for (const QPointF& detour : towerDetours(group.translated(-shift))) {
        QVector<QPointF> moved = centres;
        for (QPointF& centre : moved)
            centre += detour;
        if (standClear(sizes, moved))
            return moved;
    }
    return {};
}

QRectF scene::groupRect(const QVector<glm::vec3>& sizes, const QVector<QPointF>& centres)
{
    QRectF group;
    for (int i = 0; i < sizes.count(); ++i) {
        const glm::vec3& s = sizes.at(i);
        const QRectF footprint(centres.at(i).x() - s.x / 2.0f, centres.at(i).y() - s.y / 2.0f, s.x, s.y);
        group = i == 0 ? footprint : group.united(footprint);
    }
    return group;
}

// The larger distance serves both axes: distances of 3 and 5 give 7. It comes from the set
// distances, not from gapX() and gapY().
float scene::towerClearance() const
{
    return std::max(m_fDistanceX, m_fDistanceY) + kArrangeMargin;
}

QVector<QPointF> scene::towerDetours(const QRectF& group) const
{
    // The group where it stands, else moved past one side of the tower's square, the shortest way first.
    QVector<QPointF> detours{QPointF()};
    if (!m_primeTower.enabled)
        return detours;
    const QRectF tower = m_primeTower.square();
    const double c = double(towerClearance());
    // Each shift leaves the group's edge exactly c from the tower. For a tower from 60 to 80, c of
    // 2 and a group from -20 to 70 in X, the shifts are -12, which puts the right edge at 58, and
    // 102, which puts the left edge at 82.
    QVector<QPointF> sides{{tower.left() - c - group.right(), 0},
                           {tower.right() + c - group.left(), 0},
                           {0, tower.top() - c - group.bottom()},
                           {0, tower.bottom() + c - group.top()}};
    // One coordinate of each shift is zero, so the Manhattan length is the distance moved.
    std::sort(sides.begin(), sides.end(),
              [](const QPointF& a, const QPointF& b) { return a.manhattanLength() < b.manhattanLength(); });
    return detours + sides;
}

bool scene::standClear(const QVector<glm::vec3>& sizes, const QVector<QPointF>& centres) const
{
    for (int i = 0; i < sizes.count(); ++i) {
        const glm::vec3& s = sizes.at(i);
        // The same conversion to float as in moveTo, so the places tested are those the objects
        // are given.
        const float x = float(centres.at(i).x()), y = float(centres.at(i).y());
        if (!footprintInside(x, y, s.x, s.y, s.z)
            || m_primeTower.meets(x - s.x / 2.0f, y - s.y / 2.0f, x + s.x / 2.0f, y + s.y / 2.0f, towerClearance()))
            return false;
    }
    return true;
}

// An object that does not fit is dropped and the later ones are still tried, so a small object can
// get in after a large one was refused. Each try packs all the kept objects again, so their places
// can change until the end.
QList<CPrintableObject*> scene::packInOrder(const QList<CPrintableObject*>& order, QVector<QPointF>* centres) const
{
    QList<CPrintableObject*> kept;
    centres->clear();
    for (CPrintableObject* obj : order) {
        kept.append(obj);
        const QVector<QPointF> packed = packOnPlate(sizesOf(kept));
        if (packed.isEmpty())
            kept.removeLast();
        else
            *centres = packed;
    }
    return kept;
}

void scene::moveTo(const QList<CPrintableObject*>& objects, const QVector<QPointF>& centres)
{
    // Stops at the shorter list, which placeArranged relies on when a plan has no centres or has
    // more centres than objects.
    for (int i = 0; i < objects.count() && i < centres.count(); ++i)
        objects.at(i)->setPosition(float(centres.at(i).x()), float(centres.at(i).y()), true);
}

float scene::standBeside(CPrintableObject* obj, float right)
{
    float sx = 0, sy = 0, sz = 0;
    obj->getSize(&sx, &sy, &sz);
    // With right at 112.5 and no gap, a 20 wide object gets its left edge at 114.5 and its centre
    // at 124.5, and 134.5 is returned for the next in the row.
    const float left = right + gapX() + kArrangeMargin;
    obj->setPosition(left + sx / 2.0f, 0.0f, true);
    return left + sx;
}

void scene::putBesidePlate(CPrintableObject* obj)
{
    // The origin is the plate centre, so half the width is the plate's right edge. Objects left of
    // it do not count.
    float right = m_fPlatformX / 2.0f;
    for (const CPrintableObject* other : qAsConst(m_objects)) {
        // Its own old position must not push the object further out.
        if (other == obj)
            continue;
        float x = 0, y = 0, sx = 0, sy = 0, sz = 0;
        other->getPosition(&x, &y);
        other->getSize(&sx, &sy, &sz);
        right = std::max(right, x + sx / 2.0f);
    }
    standBeside(obj, right);
}

void scene::lineUpBeside(const QList<CPrintableObject*>& objects)
{
    // Looks at no other object, so the caller has to pass all those that belong beside the plate;
    // an object already standing there could be covered.
    float right = m_fPlatformX / 2.0f;
    for (CPrintableObject* obj : objects)
        right = standBeside(obj, right);
}

void scene::placeObject(CPrintableObject* obj, bool onlyOnChange)
{
    if (m_objects.isEmpty())
        return;
    // Taken before the placement, so only what placeAmongOthers changes can count as a change.
    const QByteArray before = onlyOnChange ? plateFingerprint(this) : QByteArray();
    placeAmongOthers(obj);
    if (!onlyOnChange || plateFingerprint(this) != before)
        emit StartSlicer();
}

void scene::placeAmongOthers(CPrintableObject* obj)
{
    const int n = m_objects.count();
    if (n < 2)
        return;
    // A null obj stands for the first object. One that is not in the scene gives -1, and nothing
    // moves.
    const int moved = m_objects.indexOf(obj ? obj : m_objects.first());
    if (moved < 0)
        return;
    QVector<int> index(n);
    QVector<float> x(n), y(n), widths(n), depths(n), heights(n);
    for (int i = 0; i < n; ++i) {
        const CPrintableObject* o = m_objects.at(i);
        float sx, sy, sz;
        o->getPosition(&x[i], &y[i]);
        o->getSize(&sx, &sy, &sz);
        index[i] = i;
        // The margin is 1.5 here against 2 in packOnPlate, so footprints packed there have 0.5 to
        // spare and need not be pushed apart again.
        widths[i] = sx + gapX() + 1.5f;
        depths[i] = sy + gapY() + 1.5f;
        heights[i] = sz;
    }
    CPartsPacker packer;
    packer.initAtPositions(index.data(), x.data(), y.data(), widths.data(), depths.data(), heights.data(), n);
    packer.placeMoved(moved, x[moved], y[moved], widths[moved], depths[moved], heights[moved], m_bOneByOne);
    for (int placed = packer.firstPlaced(); placed >= 0; placed = packer.nextPlaced()) {
        // Used as it comes, without the centring of packOnPlate, because the plate's layout is to
        // stay where it is around the moved object.
        const QPointF p = packer.currentCentre(nullptr, true);
        m_objects.at(placed)->setPosition(float(p.x()), float(p.y()), true);
    }
}

void scene::getOneByOneGroups(QList<int>* groups, QList<int>* order)
{
    QVector<oneByOneFootprint> footprints;
    footprints.reserve(m_objects.count());
    // The footprints go in list order and with their bare sizes; the head clearance is handed over
    // separately, X before Y, instead of being added to them.
    for (const CPrintableObject* o : qAsConst(m_objects)) {
        oneByOneFootprint f;
        o->getPosition(&f.x, &f.y);
        o->getSize(&f.sizeX, &f.sizeY, &f.sizeZ);
        footprints.append(f);
    }
    const float clearance[2] = {m_fHeadClearanceX, m_fHeadClearanceY};
    groupObjectsOneByOne(footprints, groups, order, m_fGantryHeight, clearance);
}
