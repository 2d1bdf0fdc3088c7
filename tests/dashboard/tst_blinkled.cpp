/*
 * Drives a CBlinkLedControl of 280 x 280 pixels with synthetic mouse events and checks its knob
 * angle, off state, drawn pixels and emitted colours. Each test builds its own Fixture, so no
 * widget state passes from one test to the next. Pointer positions are angles on a ring of radius
 * 115 around (140, 140), turned into whole pixels before they are sent.
 */
#include "dashboard/CBlinkLedControl.h"
#include "dashboard/DialMath.h"
#include "dialTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace DialTest;

class tst_blinkled : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void geometryAt280();
    void setBlinkLed();
    void centreClickToggles();
    void ignoredPresses();
    void dragAcrossThreeOClock_data();
    void dragAcrossThreeOClock();

private:
    struct Fixture
    {
        Fixture()
        {
            led.resize(280, 280);
            // A hidden widget gets its pending resize with its first render, so without this the
            // size-dependent geometry would not be ready for the tests.
            render(led);
        }
        QPoint onRing(double radians, double radius = 115) const
        {
            return polar(QPointF(140, 140), radians * 180 / M_PI, radius);
        }
        CBlinkLedControl led;
    };
    using Colour = QList<QVariant>;
    // One emission as QSignalSpy records it, so all three channels compare in one step.
    static Colour rgb(int r, int g, int b) { return {uchar(r), uchar(g), uchar(b)}; }
};

void tst_blinkled::geometryAt280()
{
    Fixture f;
    QCOMPARE(f.led.knobRadius(), 115);
    QVERIFY(std::abs(f.led.knobSpan() - 50.0 / 115) < 1e-6);
    // Segment colours around the ring, grey when off.
    const QImage on = render(f.led);
    // A segment spans 360 / 24 = 15 degrees; adding 7.5 probes its middle, here 142.5 degrees,
    // clear of the borders to its neighbours.
    QVERIFY(near(at(on, QPointF(140, 140), 15 * 9 + 7.5, 115), f.led.colour(9), 6));
    QVERIFY(near(at(on, QPointF(140, 140), 15 * 20 + 7.5, 115), f.led.colour(20), 6));
    f.led.setBlinkLed(0, 0, 0);
    QVERIFY(near(at(render(f.led), QPointF(140, 140), 15 * 9 + 7.5, 115), QColor("grey"), 6));
}

void tst_blinkled::setBlinkLed()
{
    Fixture f;
    f.led.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.led));
    PaintCounter counter(f.led);
    // The result is dropped on purpose: it takes the paints from showing the window out of the
    // next count.
    counter.paints();

    f.led.setBlinkLed(254, 130, 24);
    // The colour belongs to segment 15, and the knob sits at its middle: 15.5 of 24 parts, or
    // 232.5 degrees.
    QCOMPARE(f.led.knobAngle(), 15.5 * DialMath::kTwoPi / 24);
    QVERIFY(!f.led.isOff());
    QVERIFY(counter.paints() > 0);

    f.led.setBlinkLed(0, 0, 0);
    QVERIFY(f.led.isOff());
    f.led.setBlinkLed(0, 0, 0);
    QVERIFY(f.led.isOff());

    f.led.setBlinkLed(10, 20, 30); // not in the table
    QCOMPARE(f.led.knobAngle(), 0.0);
    QVERIFY(!f.led.isOff());

    f.led.setBlinkLed(254, 130, 24);
    counter.paints();
    // Unlike the unknown colour set while off, one set while on leaves the knob where it was and
    // causes no repaint.
    f.led.setBlinkLed(1, 2, 3);
    QCOMPARE(f.led.knobAngle(), 15.5 * DialMath::kTwoPi / 24);
    QVERIFY(!f.led.isOff());
    QCOMPARE(counter.paints(), 0);
}

void tst_blinkled::centreClickToggles()
{
    Fixture f;
    f.led.setBlinkLed(254, 130, 24);
    QSignalSpy chosen(&f.led, &CBlinkLedControl::getBlinkLed);
    // About 11 pixels off the exact centre, which must still count as a centre click.
    press(f.led, QPoint(150, 145));
    release(f.led, QPoint(150, 145));
    QVERIFY(f.led.isOff());
    press(f.led, QPoint(140, 140));
    release(f.led, QPoint(140, 140));
    QVERIFY(!f.led.isOff());
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(0), rgb(0, 0, 0));
    // Switching on again sends the colour held before switching off.
    QCOMPARE(chosen.at(1), rgb(254, 130, 24));
}

void tst_blinkled::ignoredPresses()
{
    Fixture f;
    f.led.setBlinkLed(254, 130, 24);
    const double knob = f.led.knobAngle();
    QSignalSpy chosen(&f.led, &CBlinkLedControl::getBlinkLed);

    press(f.led, f.onRing(knob), Qt::RightButton); // right button
    QVERIFY(!f.led.isDragging());
    press(f.led, f.onRing(knob + 1.0)); // on the ring, away from the knob
    QVERIFY(!f.led.isDragging());
    release(f.led, f.onRing(knob + 1.0));

    f.led.setBlinkLed(0, 0, 0); // off: the ring takes no press
    press(f.led, f.onRing(knob));
    QVERIFY(!f.led.isDragging());
    release(f.led, f.onRing(knob));
    // Covers the setBlinkLed call above too: setting a colour from code emits nothing.
    QCOMPARE(chosen.count(), 0);
}

void tst_blinkled::dragAcrossThreeOClock_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<double>("grab"); // pointer angle relative to the knob
    QTest::addColumn<QList<double>>("moves");
    QTest::addColumn<int>("segment");
    // The knob crosses 3 o'clock while the pointer stays on its side.
    QTest::newRow("back below 3 o'clock") << 0 << 0.15 << QList<double>{0.1, 0.05} << 23;
    // The knob ends at 6.2 + 0.15 = 6.35, which is 0.067 after taking off a full turn, so in
    // segment 0.
    QTest::newRow("forward past 3 o'clock") << 23 << -0.15 << QList<double>{6.1, 6.2} << 0;
    // The pointer crosses and comes back.
    QTest::newRow("across and back") << 0 << 0.15 << QList<double>{0.1, -0.1, -0.4, 0.45} << 1;
}

void tst_blinkled::dragAcrossThreeOClock()
{
    QFETCH(int, start);
    QFETCH(double, grab);
    QFETCH(QList<double>, moves);
    QFETCH(int, segment);
    Fixture f;
    const QColor first = f.led.colour(start);
    f.led.setBlinkLed(uchar(first.red()), uchar(first.green()), uchar(first.blue()));
    QSignalSpy chosen(&f.led, &CBlinkLedControl::getBlinkLed);

    // A grab 0.15 rad off the knob's angle is about 17 pixels along the ring; the drag must keep
    // this offset rather than jump to the pointer.
    press(f.led, f.onRing(f.led.knobAngle() + grab));
    QVERIFY(f.led.isDragging());
    for (double a : moves)
        move(f.led, f.onRing(a));
    release(f.led, f.onRing(moves.last()));

    // The knob stays within one turn and sends the colour it is drawn on.
    const double knob = f.led.knobAngle();
    QVERIFY(knob >= 0 && knob < DialMath::kTwoPi);
    // Rounding the press and the last move to whole pixels can shift the angle by about 0.012 in
    // all, within the 0.02 allowed.
    QVERIFY(std::abs(knob - DialMath::normalisedAngle(moves.last() - grab)) < 0.02);
    QCOMPARE(DialMath::ledSegment(knob), segment);
    // The moves emit nothing by themselves: one drag gives one colour.
    QCOMPARE(chosen.count(), 1);
    const QColor c = f.led.colour(segment);
    QCOMPARE(chosen.at(0), rgb(c.red(), c.green(), c.blue()));
}

QTEST_MAIN(tst_blinkled)
#include "tst_blinkled.moc"
