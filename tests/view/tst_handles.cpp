/*
 * Checks the angle, ring-reach and scale arithmetic behind the rotate and scale handles, then the
 * two handle classes that turn cursor rays into value signals. The arithmetic is tested directly,
 * mostly from data tables. The classes are driven as a user would: hover or choose a face, press,
 * drag, release, with a signal spy recording what is emitted. Each test builds its own handle
 * object, so no state passes between tests, but within a test the order of those calls matters.
 */
#include "view/handleMaths.h"
#include "view/objectRotater.h"
#include "view/objectScaler.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace handleMaths;

namespace {

// A vertical cursor ray through the point at `degrees` on a circle of the radius about the origin.
void verticalRay(float degrees, float radius, float near[3], float far[3])
{
    // Since x and y are the same at both ends, the ray meets z = 0 exactly `radius` from the
    // origin. It runs parallel to the planes x = 0 and y = 0, so a ring in either of those gets no
    // hit from it.
    const float t = degrees * 3.1415927f / 180.0f;
    near[0] = far[0] = radius * std::cos(t);
    near[1] = far[1] = radius * std::sin(t);
    near[2] = 100.0f;
    far[2] = -100.0f;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in `_data` fills the table for the slot
// of the same name, which then runs once per row, so the two must be renamed together.
class tst_handles : public QObject
{
    Q_OBJECT
private slots:
    void polarAngles_data();
    void polarAngles();
    void ringOrder_data();
    void ringOrder();
    void rotationSteps();
    void rotationWrapsOnce();
    void missedPressEmitsNothing();
    void rayParallelToRingsGivesNoHit();
    void scaleFactors_data();
    void scaleFactors();
    void scaleDragEmitsUniformFactor();
    void pickedColours_data();
    void pickedColours();
    void pickReadsNothingWithoutHoverOrInDrag();
};

void tst_handles::polarAngles_data()
{
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("angle");
    QTest::newRow("(0, 1)") << 0.0f << 1.0f << 90.0f;
    QTest::newRow("(0, -1)") << 0.0f << -1.0f << -90.0f;
    QTest::newRow("(0, 0)") << 0.0f << 0.0f << 0.0f;
    QTest::newRow("(1, 0)") << 1.0f << 0.0f << 0.0f;
    QTest::newRow("(1, 1)") << 1.0f << 1.0f << 45.0f;
    QTest::newRow("(-1, 1)") << -1.0f << 1.0f << 135.0f;
    QTest::newRow("(-1, -1)") << -1.0f << -1.0f << -135.0f;
    // The negative a axis gives +180, not -180, and the origin row gives 0 instead of an undefined
    // angle.
    QTest::newRow("(-1, 0)") << -1.0f << 0.0f << 180.0f;
}

void tst_handles::polarAngles()
{
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, angle);
    // An absolute tolerance is used because some expected angles are 0, where a relative float
    // comparison leaves no room for rounding.
    QVERIFY(qAbs(polarAngle(a, b) - angle) < 1e-4f);
}

void tst_handles::ringOrder_data()
{
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<float>("dz");
    QTest::addColumn<int>("ring");
    // Radius 10: in reach from 13 to 17.
    QTest::newRow("Z beats X") << 15.0f << 0.0f << 15.0f << int(RingZ);
    QTest::newRow("Y beats X") << 15.0f << 15.0f << 0.0f << int(RingY);
    // 13.0 sits on the lower limit and still counts, while 12.9 and 17.1 fall just outside on
    // either side.
    QTest::newRow("X alone") << 13.0f << 12.9f << 17.1f << int(RingX);
    QTest::newRow("none") << 12.0f << 18.0f << -1.0f << int(NoRing);
}

void tst_handles::ringOrder()
{
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(float, dz);
    QFETCH(int, ring);
    QCOMPARE(ringInReach(dx, dy, dz, 10.0f, 1.3f, 1.7f), ring);
}

void tst_handles::rotationSteps()
{
    objectRotater rotater;
    rotater.m_fRadius = 10.0f;
    rotater.setAngles(0, 0, 30);
    QSignalSpy spy(&rotater, &objectRotater::SetValue);
    float near[3], far[3];
    verticalRay(10.0f, 15.0f, near, far);
    rotater.press(near, far);
    QCOMPARE(rotater.getActiveRing(), int(RingZ));
    QVERIFY(qAbs(rotater.getPressAngle() - 10.0f) < 1e-3f);

    // Expected values are 30 plus the cursor's offset from the press at 10, rounded down to a
    // multiple of 5. 14.9 gives 0, so nothing changes; 15.05 gives 5, so 35; 16 gives 35 again and
    // is not repeated; 9.5 gives -5, so 25. An `emitted` of -1 means no signal is expected.
    const struct
    {
        float cursor;
        int emitted;
    } steps[] = {{14.9f, -1}, {15.05f, 35}, {16.0f, -1}, {9.5f, 25}};
    for (const auto& step : steps) {
        // Clearing here makes the count and the first record belong to this step alone.
        spy.clear();
        verticalRay(step.cursor, 15.0f, near, far);
        rotater.drag(near, far);
        if (step.emitted < 0) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toFloat(), float(step.emitted));
            QCOMPARE(spy.at(0).at(1).value<char>(), 'z');
        }
    }
    // Hovering out of reach during the drag keeps the ring.
    verticalRay(10.0f, 30.0f, near, far);
    rotater.hover(near, far);
    QCOMPARE(rotater.getActiveRing(), int(RingZ));
    rotater.release();
    QVERIFY(!rotater.isInDrag());
    QCOMPARE(rotater.getPressAngle(), 0.0f);
    QCOMPARE(rotater.getActiveRing(), int(RingZ));
}

void tst_handles::rotationWrapsOnce()
{
    // 178 + 5 = 183, which becomes 183 - 360 = -177. The third case shows that exactly 180 is left
    // as it is.
    QCOMPARE(wrappedAngle(178, 5.0f), -177.0f);
    QCOMPARE(wrappedAngle(-178, -5.0f), 177.0f);
    QCOMPARE(wrappedAngle(175, 5.0f), 180.0f);
    // Steps round down, not towards zero: half a degree backwards is already a full -5, while 4.9
    // forwards is still 0.
    QCOMPARE(rotationStep(9.5f, 10.0f), -5.0f);
    QCOMPARE(rotationStep(14.9f, 10.0f), 0.0f);
}

void tst_handles::missedPressEmitsNothing()
{
    objectRotater rotater;
    rotater.m_fRadius = 10.0f;
    QSignalSpy spy(&rotater, &objectRotater::SetValue);
    float near[3], far[3];
    verticalRay(0.0f, 15.0f, near, far);
    rotater.hover(near, far);
    QCOMPARE(rotater.getActiveRing(), int(RingZ));
    verticalRay(0.0f, 30.0f, near, far);
    rotater.press(near, far);
    QVERIFY(!rotater.isInDrag());
    // A missed press keeps the ring the hover chose.
    QCOMPARE(rotater.getActiveRing(), int(RingZ));
    // A quarter turn is far beyond one 5-degree step, so a drag wrongly started by the missed
    // press would show up as a signal.
    verticalRay(90.0f, 15.0f, near, far);
    rotater.drag(near, far);
    QCOMPARE(spy.count(), 0);
}

void tst_handles::rayParallelToRingsGivesNoHit()
{
    objectRotater rotater;
    rotater.m_fRadius = 10.0f;
    float near[3], far[3];
    verticalRay(0.0f, 15.0f, near, far);
    rotater.press(near, far);
    QSignalSpy spy(&rotater, &objectRotater::SetValue);
    // A horizontal ray in the plane z = 0: parallel to the Z ring's plane.
    const float n[3] = {-100, 30, 0}, f[3] = {100, 30, 0};
    rotater.drag(n, f);
    QCOMPARE(spy.count(), 0);
    // The release has to come before the hover, because hovering during a drag keeps the current
    // ring.
    rotater.release();
    rotater.hover(n, f);
    QCOMPARE(rotater.getActiveRing(), int(NoRing));
}

void tst_handles::scaleFactors_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<float>("q");
    QTest::addColumn<float>("h");
    QTest::addColumn<float>("factor");
    // With size 20 and scale 1, moving 5 outward adds 5 / 10 to the factor, giving 1.5. Reaching
    // the centre would give 0, so the result is held at 0.01. On a negative face outward means
    // towards smaller values, but for axis 2 upward grows the object even when the press was below
    // the centre.
    QTest::newRow("positive face outward") << 0 << 10.0f << 15.0f << 1.5f;
    QTest::newRow("to the centre line") << 0 << 10.0f << 0.0f << 0.01f;
    QTest::newRow("negative face outward") << 1 << -10.0f << -15.0f << 1.5f;
    QTest::newRow("z grows upward from below the centre") << 2 << -10.0f << -5.0f << 1.5f;
}

void tst_handles::scaleFactors()
{
    QFETCH(int, axis);
    QFETCH(float, q);
    QFETCH(float, h);
    QFETCH(float, factor);
    QVERIFY(qAbs(scaleFactor(axis, q, h, 0.0f, 20.0f, 1.0f) - factor) < 1e-5f);
}

void tst_handles::scaleDragEmitsUniformFactor()
{
    objectScaler scaler;
    const float centre[3] = {0, 0, 10};
    scaler.setCenter(centre);
    scaler.setSize(20, 20, 20);
    scaler.setScales(1, 1, 1);
    // Half the size plus a margin of 0.5 around the centre: 0 + 10 + 0.5 and 10 + 10 + 0.5.
    QCOMPARE(scaler.getBoxVertices().at(1), glm::vec3(10.5f, 10.5f, 20.5f));
    QSignalSpy spy(&scaler, &objectScaler::SetValue);
    float near[3], far[3];
    verticalRay(0.0f, 10.0f, near, far);
    scaler.press(near, far);
    QVERIFY(!scaler.isInDrag()); // no face active
    // Face numbers differ from the axis indices passed to `scaleFactor`: here 1 is Z, 2 is X, 3 is
    // Y and 0 is no face, so this selects the X faces.
    scaler.setActiveAxis(2);
    scaler.press(near, far);
    QVERIFY(scaler.isInDrag());
    verticalRay(0.0f, 15.0f, near, far);
    scaler.drag(near, far);
    verticalRay(0.0f, 0.0f, near, far);
    near[0] = far[0] = 0.0f;
    scaler.drag(near, far);
    QCOMPARE(spy.count(), 2);
    QVERIFY(qAbs(spy.at(0).at(0).toDouble() - 1.5) < 1e-5);
    QCOMPARE(spy.at(0).at(1).value<char>(), 'a');
    QVERIFY(qAbs(spy.at(1).at(0).toDouble() - 0.01) < 1e-6);
}

void tst_handles::pickedColours_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("axis");
    QTest::newRow("blue: Z faces") << 0 << 0 << 255 << 1;
    QTest::newRow("red: X faces") << 255 << 0 << 0 << 2;
    QTest::newRow("green: Y faces") << 0 << 255 << 0 << 3;
    // Colours must match exactly; a weaker blue or a trace of red gives 0, no face.
    QTest::newRow("dim blue") << 0 << 0 << 128 << 0;
    QTest::newRow("mixed") << 1 << 0 << 255 << 0;
}

void tst_handles::pickedColours()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(int, axis);
    QCOMPARE(objectScaler::axisOfColour(r, g, b), axis);
}

void tst_handles::pickReadsNothingWithoutHoverOrInDrag()
{
    // No GL context here: a pick that read would fail.
    objectScaler scaler;
    scaler.setActiveAxis(3);
    scaler.pick();
    QCOMPARE(scaler.getActiveAxis(), 3);
    scaler.setSize(10, 10, 10);
    float near[3], far[3];
    verticalRay(0.0f, 3.0f, near, far);
    scaler.press(near, far);
    // Set after the press, so this pick has a hover point and the press is what must keep it from
    // reading.
    scaler.setHoverPoint(5, 5);
    scaler.pick();
    QCOMPARE(scaler.getActiveAxis(), 3);
}

// No test needs a window, so a core application without a GUI is enough. The moc output is
// included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(tst_handles)
#include "tst_handles.moc"
