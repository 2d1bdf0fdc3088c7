/*
 * Checks the calculations behind the round controls: which menu sector or LED segment a point or
 * angle falls in, the gradient stops of the two rings, the jog and pre-heat steps, and how a
 * temperature settles and is shown. Table-driven tests take their rows from the _data function of
 * the same name, while the stepwise ones feed each returned state into the next call. Angles run
 * clockwise from 3 o'clock because y grows downwards. The test functions share no state.
 */
#include "dashboard/DialMath.h"
#include "printer/NoTemperature.h"

#include <QtTest>

#include <cmath>

using namespace DialMath;

// The dials' arithmetic, table by table.
class tst_dialmath : public QObject
{
    Q_OBJECT
private slots:
    void roundMenuSector_data();
    void roundMenuSector();
    void roundMenuBandLimitsCountInside();
    void roundMenuOutlineAngles();
    void colourRing_data();
    void colourRing();
    void openRing_data();
    void openRing();
    void ledSegment_data();
    void ledSegment();
    void angleWrapping();
    void knobHit();
    void jog();
    void preheatStep_data();
    void preheatStep();
    void preheatHold();
    void settling();
    void temperatureReading_data();
    void temperatureReading();
};

void tst_dialmath::roundMenuSector_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("sector");
    // 408 x 408 with a gap of 13: the band runs from 74.2 to 170.6.
    QTest::newRow("straight right") << 304 << 204 << 0;
    QTest::newRow("down") << 204 << 304 << 2;
    QTest::newRow("straight left") << 104 << 204 << 4;
    // Straight up sits on the edge between sectors 5 and 6. The computed angle falls just short of
    // 270 degrees, so the lower sector gets it.
    QTest::newRow("straight up is 269.99992") << 204 << 104 << 5;
    QTest::newRow("lower right") << 274 << 254 << 0;
    QTest::newRow("upper right") << 254 << 117 << 6;
    // One pixel above the axis gives about 359.4 degrees, which belongs to the last sector and not
    // the first.
    QTest::newRow("just above 3 o'clock") << 304 << 203 << 7;
    QTest::newRow("hole") << 204 << 204 << -1;
    QTest::newRow("inner shadow") << 204 << 274 << -1;
    QTest::newRow("outside") << 404 << 204 << -1;
}

void tst_dialmath::roundMenuSector()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, sector);
    QCOMPARE(DialMath::roundMenuSector(x, y, 408, 408, 13), sector);
}

void tst_dialmath::roundMenuBandLimitsCountInside()
{
    // At 400 x 400 with a gap of 10 the limits are whole: 70 and 170.
    const float m = 400, g = 10;
    // The floor checks guard the premise of this test: only when a limit is whole can a whole
    // pixel land exactly on it.
    const float inner = g + m * 0.3f * 0.5f;
    const float outer = m * 0.9f * 0.5f - g;
    QCOMPARE(inner, std::floor(inner));
    QCOMPARE(outer, std::floor(outer));
    const int c = 200;
    QCOMPARE(DialMath::roundMenuSector(c + int(inner), c, m, m, g), 0);
    // At 69 from the centre the point is already in the hole, just as 171 below is past the outer
    // limit.
    QCOMPARE(DialMath::roundMenuSector(c + int(inner) - 1, c, m, m, g), -1);
    QCOMPARE(DialMath::roundMenuSector(c, c + int(outer), m, m, g), 2);
    QCOMPARE(DialMath::roundMenuSector(c, c + int(outer) + 1, m, m, g), -1);
}

void tst_dialmath::roundMenuOutlineAngles()
{
    // Sector 6 starts a tenth of a degree late, in line with straight up counting as sector 5. The
    // wider tolerance for starts leaves room for that tenth; the ends have to lie on multiples of
    // 45.
    QCOMPARE(roundMenuStartAngle(6), 270.1f);
    for (int k = 0; k < 8; ++k) {
        QVERIFY(std::abs(roundMenuStartAngle(k) - 45 * k) < 0.11f);
        QVERIFY(std::abs(roundMenuEndAngle(k) - 45 * (k + 1)) < 0.01f);
    }
}

// The rows fit a middle stop that crosses the range once in each half turn. In the first half it
// is cold at twice the turn's share, so a quarter gives 2 * 0.25 = 0.5. In the second it is hot at
// twice the share less one, so three quarters give 1.5 - 1 = 0.5.
void tst_dialmath::colourRing_data()
{
    QTest::addColumn<float>("angle");
    QTest::addColumn<QGradientStops>("stops");
    const QColor cold(0, 0, 255), hot(255, 0, 0);
    QTest::newRow("minimum: all cold") << 0.0f << QGradientStops{{0, cold}, {1, cold}};
    QTest::newRow("quarter") << float(M_PI / 2) << QGradientStops{{0, hot}, {0.5, cold}, {1, cold}};
    QTest::newRow("three quarters") << float(3 * M_PI / 2) << QGradientStops{{0, hot}, {0.5, hot}, {1, cold}};
    // The hot stop is held at 0.999 here, so it does not meet the cold stop at 1.
    QTest::newRow("full turn") << float(2 * M_PI) << QGradientStops{{0, hot}, {0.999, hot}, {1, cold}};
}

void tst_dialmath::colourRing()
{
    QFETCH(float, angle);
    QFETCH(QGradientStops, stops);
    const QGradientStops result = colourRingStops(angle, QColor(0, 0, 255), QColor(255, 0, 0));
    QCOMPARE(result.size(), stops.size());
    for (int i = 0; i < stops.size(); ++i) {
        QVERIFY(std::abs(result[i].first - stops[i].first) < 1e-5);
        QCOMPARE(result[i].second, stops[i].second);
    }
    // The value at the maximum leaves at most a sliver of cold.
    const QGradientStops top = colourRingStops(6.28318f, QColor(0, 0, 255), QColor(255, 0, 0));
    QVERIFY(top[1].second == QColor(255, 0, 0) && top[1].first > 0.998);
}

// The arc covers 300 of 360 degrees, so t is 0.8333. A fill of 0.5 puts the cool end at 0.4167, a
// fill of 1 brings it to the end of the arc, and a fill of 2 has the whole arc hot. The cool stop
// at t + 0.01 closes the gradient just past the arc.
void tst_dialmath::openRing_data()
{
    QTest::addColumn<float>("fill");
    QTest::addColumn<QGradientStops>("stops");
    const QColor cool(0, 0, 255), hot(255, 0, 0);
    const float t = 300.0f / 360;
    QTest::newRow("empty") << 0.0f << QGradientStops{{0, cool}, {t + 0.01, cool}, {1, cool}};
    QTest::newRow("half") << 0.5f << QGradientStops{{0, hot}, {0.5 * t, cool}, {t + 0.01, cool}, {1, cool}};
    QTest::newRow("one") << 1.0f << QGradientStops{{0, hot}, {t + 0.01, cool}, {1, cool}};
    QTest::newRow("full") << 2.0f << QGradientStops{{0, hot}, {t, hot}, {t + 0.01, cool}, {1, cool}};
}

void tst_dialmath::openRing()
{
    QFETCH(float, fill);
    QFETCH(QGradientStops, stops);
    const QGradientStops result = openRingStops(fill, 300.0f / 360, QColor(0, 0, 255), QColor(255, 0, 0));
    QCOMPARE(result.size(), stops.size());
    for (int i = 0; i < stops.size(); ++i) {
        QVERIFY(std::abs(result[i].first - stops[i].first) < 1e-5);
        QCOMPARE(result[i].second, stops[i].second);
    }
}

void tst_dialmath::ledSegment_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("segment");
    const double w = kTwoPi / 24;
    QTest::newRow("3 o'clock") << 0.0 << 0;
    QTest::newRow("middle of 15") << ledSegmentMiddle(15) << 15;
    QTest::newRow("last") << kTwoPi - 1e-9 << 23;
    // Half a segment below zero still truncates to 0, while one and a half gives -1. Past a turn
    // 24.5 would truncate to 24, which is beyond the last segment, 23, and the result is -1 as
    // well.
    QTest::newRow("just below 0, truncated toward zero") << -0.5 * w << 0;
    QTest::newRow("a segment below 0") << -1.5 * w << -1;
    QTest::newRow("past a turn") << kTwoPi + 0.5 * w << -1;
}

void tst_dialmath::ledSegment()
{
    QFETCH(double, angle);
    QFETCH(int, segment);
    QCOMPARE(DialMath::ledSegment(angle), segment);
}

void tst_dialmath::angleWrapping()
{
    QVERIFY(std::abs(normalisedAngle(-0.1) - (kTwoPi - 0.1)) < 1e-9);
    QVERIFY(std::abs(normalisedAngle(kTwoPi + 0.2) - 0.2) < 1e-9);
    QCOMPARE(normalisedAngle(1.0), 1.0);
    // With y growing downwards, 0, -1 points straight up, three quarters of a turn clockwise from
    // 3 o'clock.
    QVERIFY(std::abs(screenAngle(0, -1) - (kTwoPi - M_PI / 2)) < 1e-5);
    QCOMPARE(screenAngle(1, 0), 0.0);
}

void tst_dialmath::knobHit()
{
    // Lower edge excluded, upper edge included.
    QVERIFY(!onKnob(0.75, 1.0, 0.5));
    // The width of 0.5 lies half on each side of 1.0. Both edges, 0.75 and 1.25, are exact in
    // binary, so they test the comparison and not rounding.
    QVERIFY(onKnob(1.25, 1.0, 0.5));
    QVERIFY(onKnob(1.0, 1.0, 0.5));
    QVERIFY(!onKnob(1.3, 1.0, 0.5));
}

void tst_dialmath::jog()
{
    // The jog value is the exponent of the step: 10 to the power -1 is 0.1, and 10 to the power 2
    // is 100.
    QCOMPARE(jogStep(-1), 0.1f);
    QCOMPARE(jogStep(0), 1.0f);
    QCOMPARE(jogStep(1), 10.0f);
    QCOMPARE(jogStep(2), 100.0f);
    QCOMPARE(nextJogValue(-1, -2, 2), 0);
    QCOMPARE(nextJogValue(1, -2, 2), 2);
    // After the upper limit the value starts again one above the lower limit passed in, so the
    // cycle is -1, 0, 1, 2.
    QCOMPARE(nextJogValue(2, -2, 2), -1);
}

// Direction 2 raises the target and 1 lowers it, within 0 to 300. The repeats column is the count
// before the call.
void tst_dialmath::preheatStep_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("expectedStep");
    QTest::newRow("plus") << 200 << 0 << 1 << 2 << 201 << 1;
    QTest::newRow("minus") << 200 << 0 << 1 << 1 << 199 << 1;
    QTest::newRow("25th repeat") << 225 << 24 << 1 << 2 << 226 << 1;
    // With 25 repeats behind it the step turns to 5 and 226 is first cut to 225, so up gives 230
    // and down gives 220.
    QTest::newRow("26th repeat rounds down first") << 226 << 25 << 1 << 2 << 230 << 5;
    QTest::newRow("26th repeat down") << 226 << 25 << 1 << 1 << 220 << 5;
    QTest::newRow("held at the maximum") << 300 << 3 << 1 << 2 << 300 << 1;
    QTest::newRow("fives past the maximum") << 298 << 30 << 5 << 2 << 300 << 5;
    QTest::newRow("held at the minimum") << 0 << 3 << 1 << 1 << 0 << 1;
    QTest::newRow("fives past the minimum") << 3 << 30 << 5 << 1 << 0 << 5;
}

void tst_dialmath::preheatStep()
{
    QFETCH(int, target);
    QFETCH(int, repeats);
    QFETCH(int, step);
    QFETCH(int, direction);
    QFETCH(int, expected);
    QFETCH(int, expectedStep);
    const PreheatStep next = DialMath::preheatStep({target, repeats, step}, direction, 0.0f, 300.0f);
    QCOMPARE(next.target, expected);
    QCOMPARE(next.step, expectedStep);
    // The count goes up even when the target is held at a limit.
    QCOMPARE(next.repeatCount, repeats + 1);
}

void tst_dialmath::preheatHold()
{
    // The press's step, then the repeats after the first-press delay reset the count.
    PreheatStep state = DialMath::preheatStep({200, 0, 1}, 2, 0, 300);
    QCOMPARE(state.target, 201);
    // Without this reset the press would count as a repeat, and the fives would begin one call
    // earlier, at 225 instead of 226.
    state.repeatCount = 0;
    state.step = 1;
    for (int i = 0; i < 25; ++i)
        state = DialMath::preheatStep(state, 2, 0, 300);
    QCOMPARE(state.target, 226);
    state = DialMath::preheatStep(state, 2, 0, 300);
    QCOMPARE(state.target, 230);
    state = DialMath::preheatStep(state, 2, 0, 300);
    QCOMPARE(state.target, 235);
}

void tst_dialmath::settling()
{
    Settling s;
    s = settle(s, 25);
    s = settle(s, 25);
    QCOMPARE(s.target, 25);
    QVERIFY(!s.targetMode);

    // In target mode, three readings within 3 leave it; the first two are counted.
    s.targetMode = true;
    s.settleCount = 0;
    s.target = 240;
    // 200 is 40 away and does not count as near. 237 and 243 are exactly 3 away and do, so the
    // limit itself is inside.
    for (int reading : {200, 237, 243}) {
        s = settle(s, reading);
        QVERIFY(s.targetMode);
    }
    s = settle(s, 240);
    QVERIFY(!s.targetMode);
    QCOMPARE(s.target, 240);
    QCOMPARE(s.settleCount, 1);
    QCOMPARE(s.readingCount, 0);

    // Far readings are counted; the one after more than 20 leaves target mode.
    s = Settling{240, true, 0, 0};
    // The 22nd far reading, which finds a count of 21, ends the mode; the 21 in this loop do not.
    for (int i = 0; i < 21; ++i)
        s = settle(s, 100);
    QVERIFY(s.targetMode);
    QCOMPARE(s.readingCount, 21);
    s = settle(s, 100);
    QVERIFY(!s.targetMode);
    QCOMPARE(s.settleCount, 0);
    // Out of target mode the target follows the reading again.
    s = settle(s, 100);
    QCOMPARE(s.target, 100);
}

// What the link reports for no reading is no temperature, and the dial shows a dash.
void tst_dialmath::temperatureReading_data()
{
    QTest::addColumn<float>("celsius");
    QTest::addColumn<QString>("figure");
    QTest::newRow("the link's no-temperature") << kNoTemperature << QString("\u2013");
    QTest::newRow("not a number") << float(std::nan("")) << QString("\u2013");
    QTest::newRow("room") << 24.5f << QString("24");
    QTest::newRow("below zero") << -12.0f << QString("-12");
    // The limit itself already counts as no reading.
    QTest::newRow("hottest") << kHottestReading << QString("\u2013");
}

void tst_dialmath::temperatureReading()
{
    QFETCH(float, celsius);
    QFETCH(QString, figure);
    QCOMPARE(readingFigure(DialMath::temperatureReading(celsius)), figure);
}

// No application object is made, so code tested here must not need an event loop.
QTEST_APPLESS_MAIN(tst_dialmath)
#include "tst_dialmath.moc"
