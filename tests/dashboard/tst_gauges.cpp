/*
 * Exercises the ring gauges by setting values, simulating presses and advancing timers by hand,
 * then checks state, emitted signals and pixels of rendered images. Slots build their own gauges,
 * so no widget state passes from one to another; they share the expected colours and the resources
 * loaded at the start. Pixel probes are polar: a centre, an angle in degrees and a radius. Angle 0
 * is 3 o'clock and angles grow clockwise, so 90 is 6 o'clock and -90 is 12 o'clock.
 */
#include "dashboard/CBuildLevelBar.h"
#include "dashboard/CJogBar.h"
#include "dashboard/CMultiProgressBar.h"
#include "dashboard/CProgressBar.h"
#include "dashboard/CTemperatureBar.h"
#include "dashboard/CWaitProgressBar.h"
#include "dialTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace DialTest;

namespace {
// Expected ring colours: the plain arc, then the temperature ring at the low and high ends of its
// range. Comparisons allow a small tolerance.
const QColor kArc(68, 120, 190);
const QColor kCold(0, 121, 194);
const QColor kHot(199, 9, 11);
} // namespace

// The ring gauges: values and ranges, the arc and colour ring, the centre clicks.
class tst_gauges : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the test slots, so the resources are set up before a gauge is
    // built.
    void initTestCase() { initResources(); }
    void valueAndRange();
    void valueArc();
    void colourRing();
    void multiBar();
    void jogDial();
    void temperatureTarget();
    void temperatureCentreClick();
    void spinner();
    void buildLevel();
};

// The default range is 0 to 100 and values outside it are clamped.
void tst_gauges::valueAndRange()
{
    CProgressBar bar;
    bar.setValue(150);
    QCOMPARE(bar.value(), 100);
    bar.setValue(-3);
    QCOMPARE(bar.value(), 0);
    bar.setValue(40);
    // 40 would still fit in 0 to 80, yet the value becomes 0: changing a limit resets the value to
    // the minimum instead of keeping it. The next two range changes give 10 and 20 the same way.
    bar.setMaximum(80);
    QCOMPARE(bar.value(), 0);
    bar.setValue(40);
    bar.setMinimum(10);
    QCOMPARE(bar.value(), 10);
    bar.setValue(40);
    bar.setRange(20, 60);
    QCOMPARE(bar.value(), 20);
    // Maximum below minimum clamps to the reversed range.
    bar.setRange(60, 20);
    QCOMPARE(bar.value(), 20);
    bar.setValue(70);
    QCOMPARE(bar.value(), 60);
    // With equal limits there is no span to scale by, so the angle has to come out as 0 instead of
    // a division by zero.
    bar.setRange(5, 5);
    bar.setValue(9);
    QCOMPARE(bar.angle(), 0.0f);
}

// Radius 58 on a 130 pixel gauge lies 7 pixels inside the edge, on the ring. A quarter value
// sweeps 90 degrees from 12 o'clock, so -45 is painted while 90 stays fully transparent.
void tst_gauges::valueArc()
{
    CProgressBar bar;
    bar.resize(130, 130);
    // The background does not exist until the first render builds it.
    QVERIFY(!bar.hasBackground());
    const QPointF c(65, 65);
    bar.setValue(25); // 12 to 3 o'clock
    QImage image = render(bar);
    QVERIFY(bar.hasBackground());
    QVERIFY(near(at(image, c, -45, 58), kArc, 6));
    QVERIFY(qAlpha(at(image, c, 90, 58)) == 0);
    bar.setValue(100); // full ring
    image = render(bar);
    QVERIFY(near(at(image, c, 90, 58), kArc, 6));
    QVERIFY(near(at(image, c, 200, 58), kArc, 6));
    // The previous image was a full ring, so a transparent probe also shows that the old arc is
    // gone.
    bar.setRange(5, 5); // no arc
    image = render(bar);
    QVERIFY(qAlpha(at(image, c, -45, 58)) == 0);

    resizeNow(bar, QSize(0, 0));
    QVERIFY(!bar.hasBackground());
}

// No value is set before the first passes, so they see the ring at the bottom of its range. The
// probes at 3, 9 and 12 o'clock must agree, since the ring has one colour that follows the value.
void tst_gauges::colourRing()
{
    CTemperatureBar bar;
    bar.resize(130, 130);
    const QPointF c(65, 65);
    const double angles[] = {0, 180, 270};
    bar.setRange(0, 300);
    for (int pass = 0; pass < 2; ++pass) { // a repaint without a new value changes nothing
        const QImage image = render(bar);
        for (double a : angles)
            QVERIFY2(near(at(image, c, a, 58), kCold, 8), qPrintable(QString::number(a)));
    }
    bar.setValue(300);
    for (int pass = 0; pass < 2; ++pass) {
        const QImage image = render(bar);
        for (double a : angles)
            QVERIFY2(near(at(image, c, a, 58), kHot, 8), qPrintable(QString::number(a)));
    }
}

void tst_gauges::multiBar()
{
    CMultiProgressBar bar;
    bar.resize(130, 130);
    // Rendering must also work while no bar has been added.
    render(bar);
    bar.addBar(0, 200, "SPEED\n%1%", "");
    bar.addBar(0, 100, "FAN\n%1%", "");
    QCOMPARE(bar.currentBar(), 1); // the bar just added
    QVERIFY(bar.setCurentBar(0));
    QVERIFY(!bar.setCurentBar(2));
    QCOMPARE(bar.currentBar(), 0);

    // Values are clamped to the range of the addressed bar: 150 becomes 100 here, while 180 is
    // accepted below by the bar that runs to 200.
    bar.setBarValue(1, 150);
    QCOMPARE(bar.barValue(1), 100);
    bar.setValue(-5);
    QCOMPARE(bar.barValue(0), 0);
    bar.setValue(180);
    QCOMPARE(bar.value(), 180);
    // An index past the last bar yields the current bar's value.
    QCOMPARE(bar.barValue(7), 180);

    // Only a centre press and its release switch: speed, fan, speed.
    press(bar, QPoint(125, 65));
    release(bar, QPoint(125, 65));
    QCOMPARE(bar.currentBar(), 0);
    const int switched[] = {1, 0};
    for (int expected : switched) {
        press(bar, QPoint(65, 65));
        release(bar, QPoint(65, 65));
        QCOMPARE(bar.currentBar(), expected);
    }
    // After the round trip the first bar has its own value and label back.
    QCOMPARE(bar.value(), 180);
    QCOMPARE(bar.textFormat(), QStringLiteral("SPEED\n%1%"));
}

void tst_gauges::jogDial()
{
    CJogBar dial(1);
    QCOMPARE(dial.size(), QSize(144, 144));
    render(dial);
    QCOMPARE(dial.step(), 0.1f);
    // Starting at 0.1, four centre clicks run through the steps and wrap back to 0.1.
    const float steps[] = {1, 10, 100, 0.1f};
    for (float step : steps) {
        press(dial, QPoint(72, 72));
        release(dial, QPoint(72, 72));
        QCOMPARE(dial.step(), step);
    }
    press(dial, QPoint(140, 72)); // on the ring: no step change
    release(dial, QPoint(140, 72));
    QCOMPARE(dial.step(), 0.1f);
    QVERIFY(qAlpha(at(render(dial), QPointF(72, 72), -60, 66)) > 0); // a quarter arc from 12 o'clock
}

void tst_gauges::temperatureTarget()
{
    CTemperatureBar2 bar;
    bar.setRange(0, 300);
    bar.setRange2(180, 240);
    bar.setValue(25);
    bar.setValue(25);
    // Without a target, the second value simply follows the reading.
    QCOMPARE(bar.value2(), 25);
    bar.setValue2(25, 200); // 25 lies outside 170..250
    QVERIFY(!bar.isTargetMode());
    QCOMPARE(bar.value2(), 25);

    bar.setValue(200);
    // The reading of 200 is close enough to the 180 to 240 window for a target to be accepted, and
    // 260 is cut to 240.
    bar.setValue2(200, 260);
    QVERIFY(bar.isTargetMode());
    bool ok = false;
    QCOMPARE(bar.value2(&ok), 240);
    QVERIFY(ok);

    // The target shows in red below the reading while off by more than 3.
    bar.setTextFormat("TEMPERATURE\n%1 %2");
    bar.resize(130, 130);
    // The row is worked out from the metrics of the 10 point font, so the probe does not depend on
    // a fixed font height.
    const QFontMetrics metrics([&] {
        QFont f = bar.font();
        f.setPointSize(10);
        return f;
    }());
    // The fifth of five centred lines, well inside the ring.
    const int line = 65 + 2 * metrics.height();
    // Scans a strip one line high and 25 pixels to either side of the centre. One reddish pixel is
    // enough, because glyph shapes differ between fonts.
    auto hasRed = [&](const QImage& image) {
        for (int y = line - metrics.height() / 2; y <= line + metrics.height() / 2; ++y)
            for (int x = 40; x <= 90; ++x)
                if (near(image.pixel(x, y), QColor("red"), 40))
                    return true;
        return false;
    };
    QVERIFY(hasRed(render(bar)));

    // Being 3 away on either side hides the red target but does not end target mode; reaching 240
    // exactly does.
    for (int reading : {237, 243}) {
        bar.setValue(reading);
        QVERIFY(bar.isTargetMode());
    }
    QVERIFY(!hasRed(render(bar))); // 243 is within 3
    bar.setValue(240);
    QVERIFY(!bar.isTargetMode());
}

void tst_gauges::temperatureCentreClick()
{
    CTemperatureBar2 bar;
    bar.resize(130, 130);
    render(bar);
    QSignalSpy clicked(&bar, &CTemperatureBar2::clicked);
    press(bar, QPoint(65, 65));
    QVERIFY(bar.isPressed());
    // The press decides: a release far from the centre still completes the click.
    release(bar, QPoint(0, 0));
    QCOMPARE(clicked.count(), 1);
    press(bar, QPoint(128, 65)); // on the ring
    release(bar, QPoint(128, 65));
    QCOMPARE(clicked.count(), 1);
    bar.setClickable(false);
    press(bar, QPoint(65, 65));
    release(bar, QPoint(65, 65));
    QCOMPARE(clicked.count(), 1);
}

void tst_gauges::spinner()
{
    CWaitProgressBar spinner;
    spinner.resize(130, 130);
    QVERIFY(qAlpha(at(render(spinner), QPointF(65, 65), 90, 58)) > 0);
    // Ticks are sent by hand, so nothing waits on a clock. At 20 degrees each, 18 ticks reach 360,
    // which is kept as 360; the next tick wraps to 20.
    for (int i = 0; i < 18; ++i)
        spinner.onTimer();
    QCOMPARE(spinner.rotation(), 360);
    spinner.onTimer();
    QCOMPARE(spinner.rotation(), 20);
}

void tst_gauges::buildLevel()
{
    CBuildLevelBar dial;
    dial.resize(164, 164);
    render(dial);
    QSignalSpy start(&dial, &CBuildLevelBar::getBuildLevel);
    QSignalSpy stop(&dial, &CBuildLevelBar::stopBuidLevel);

    press(dial, QPoint(82, 82));
    release(dial, QPoint(82, 82));
    QVERIFY(dial.isChecking() && dial.isHeating());
    QCOMPARE(start.count(), 1);
    QCOMPARE(start.at(0).at(0).toBool(), true);

    dial.setHeatingDone();
    dial.clicked(); // checking without heating: nothing
    QVERIFY(dial.isChecking());
    QCOMPARE(stop.count(), 0);

    // A status above 1 advances the arc counter-clockwise from 8 o'clock.
    dial.setBuildLevelStatus(0, BuildLevelCheckError);
    // The arc grows by 120 per point: an error at index 0 gives 120 and one at index 1 gives 240.
    // An OK at index 0 takes it back to 0.
    QCOMPARE(dial.value(), 120);
    QVERIFY(near(at(render(dial), QPointF(82, 82), 180, 68), QColor(164, 162, 162), 8));
    dial.setBuildLevelStatus(0, BuildLevelCheckOk);
    QCOMPARE(dial.value(), 0);
    dial.setBuildLevelStatus(1, BuildLevelCheckError);
    QCOMPARE(dial.value(), 240);
    // Ending the check also puts the point statuses back to their initial state.
    dial.setBuildLevel(false);
    QVERIFY(!dial.isChecking());
    QCOMPARE(dial.status(1), BuildLevelCheck);

    dial.setRemoteStart();
    QVERIFY(dial.isHeating());
    dial.clicked(); // while heating: back to idle
    QVERIFY(!dial.isChecking() && !dial.isHeating());
    QCOMPARE(stop.count(), 1);
}

// Supplies main with the application object that widgets need. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_gauges)
#include "tst_gauges.moc"
