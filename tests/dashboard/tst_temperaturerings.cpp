/*
 * Checks the temperature ring widgets by rendered pixels, repaint counts and signals. A value and
 * a maximum give a fill from 0 to 2, and that fill decides how much of the arc is drawn hot. A
 * press in the centre of a CPreheatBar switches heating at once, while a CFilamentBar ends its own
 * heating when its extruder comes close enough to the target. A hidden widget takes its size only
 * when it is rendered, as Qt delays its resize event.
 */
#include "dashboard/CFilamentBar.h"
#include "dashboard/CPreheatBar.h"
#include "dialTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace DialTest;

namespace {
const QColor kCool(0, 45, 66);
const QColor kHot(199, 9, 11);
} // namespace

// The open temperature rings: fill, texts, repaints and the heating switch.
class tst_temperaturerings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void fillFollowsTheTarget();
    void textColours();
    void repaintFlag();
    void heatingSwitch();
    void filamentHeatingDone();
};

void tst_temperaturerings::fillFollowsTheTarget()
{
    CPreheatBar bar;
    bar.resize(164, 164);
    const QPointF c(82, 82);
    // The widget is hidden, so its resize event is still pending and no background exists yet.
    QVERIFY(!bar.hasBackground());

    // No target: all cool, whatever the value; the value is kept as given.
    bar.setMaximum(0);
    bar.setValue(50);
    QCOMPARE(bar.value(), 50);
    QCOMPARE(bar.maximum(), 0);
    // A maximum of 0 counts as no target and gives fill 0 instead of a quotient.
    QCOMPARE(bar.fill(), 0.0f);
    QImage image = render(bar);
    for (double a : {45.0, 270.0, 130.0})
        QVERIFY(near(at(image, c, a, 75), kCool, 10));
    QVERIFY(qAlpha(at(image, c, 90, 75)) == 0); // the gap at the bottom

    // A value above the target fills the whole arc.
    bar.setMaximum(200);
    bar.setValue(250);
    QCOMPARE(bar.value(), 250);
    // The fill stops at 2, the full arc, although value() still reports 250.
    QCOMPARE(bar.fill(), 2.0f);
    image = render(bar);
    for (double a : {45.0, 270.0, 130.0})
        QVERIFY(near(at(image, c, a, 75), kHot, 10));
}

void tst_temperaturerings::textColours()
{
    CPreheatBar bar;
    bar.resize(164, 164);
    bar.setPointSize(18);
    auto redPixels = [&] {
        const QImage image = render(bar);
        int count = 0;
        // The 84 by 84 square reaches at most 60 pixels from the centre, so it stays clear of
        // radius 75, where the other test samples the ring.
        for (int y = 40; y < 124; ++y)
            for (int x = 40; x < 124; ++x)
                count += near(image.pixel(x, y), QColor("red"), 30);
        return count;
    };
    bar.setMaximum(200);
    bar.setValue(199);
    QCOMPARE(redPixels(), 0);
    bar.setValue(200); // the target reached exactly
    QVERIFY(redPixels() > 30);
    bar.heating(true); // white while heating
    QCOMPARE(redPixels(), 0);
}

void tst_temperaturerings::repaintFlag()
{
    CTemperatureProgressBar plain;
    CPreheatBar preheat;
    // The two pointers differ in type, and a braced list in a range for needs one common type.
    for (CTemperatureProgressBar* ring : {&plain, static_cast<CTemperatureProgressBar*>(&preheat)}) {
        ring->resize(130, 130);
        ring->show();
        QVERIFY(QTest::qWaitForWindowExposed(ring));
    }
    PaintCounter plainPaints(plain);
    PaintCounter preheatPaints(preheat);
    plainPaints.paints();
    preheatPaints.paints();

    plain.setRepaintOnChange(false);
    plain.setValue(40);
    QCOMPARE(plain.value(), 40);
    QCOMPARE(plainPaints.paints(), 0);
    plain.setRepaintOnChange(true);
    plain.setValue(41);
    QVERIFY(plainPaints.paints() > 0);

    // CPreheatBar repaints even with the flag off.
    preheat.setRepaintOnChange(false);
    preheat.setValue(40);
    QVERIFY(preheatPaints.paints() > 0);
}

void tst_temperaturerings::heatingSwitch()
{
    CPreheatBar bar;
    bar.resize(164, 164);
    render(bar);
    QSignalSpy heating(&bar, &CPreheatBar::Heating);
    press(bar, QPoint(82, 6)); // on the ring
    QVERIFY(!bar.isHeating());
    press(bar, QPoint(82, 82));
    release(bar, QPoint(82, 82));
    QVERIFY(bar.isHeating());
    // Heating switches on the press itself, so a second press needs no release to turn it off, and
    // two presses make two signals.
    press(bar, QPoint(90, 75));
    QVERIFY(!bar.isHeating());
    QCOMPARE(heating.count(), 2);
    QCOMPARE(heating.at(0).at(0).toBool(), true);
    QCOMPARE(heating.at(1).at(0).toBool(), false);
    // The heating disc fills the centre.
    bar.heating(true);
    QVERIFY(near(render(bar).pixel(82, 128), QColor(1, 57, 92), 6));
}

void tst_temperaturerings::filamentHeatingDone()
{
    CFilamentBar bar(1);
    bar.resize(130, 130);
    bar.setMaximum(200);
    QSignalSpy done(&bar, &CFilamentBar::HeatingDone);
    QSignalSpy selected(&bar, &CFilamentBar::ExtruderSelected);
    bar.startHeating(1, true);
    // The bar was built for extruder 1 and ignores values addressed to extruder 0.
    bar.setValue(0, 200); // another extruder
    QCOMPARE(bar.value(), 0);
    bar.setValue(1, 159); // below 200 x (1 - 2 x 0.1)
    QVERIFY(bar.isHeating());
    // 160 is exactly the limit, 200 x 0.8, and already counts as reached.
    bar.setValue(1, 160);
    QVERIFY(!bar.isHeating());
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toInt(), 1);
    QVERIFY(qAlpha(at(render(bar), QPointF(65, 65), 0, 58)) > 0);
    press(bar, QPoint(65, 65));
    QVERIFY(bar.isSelected());
    QCOMPARE(selected.count(), 1);
}

QTEST_MAIN(tst_temperaturerings)
#include "tst_temperaturerings.moc"
