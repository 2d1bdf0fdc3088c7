/*
 * Drives the round eight-sector menu with synthetic presses and releases and checks it by its
 * rendered pixels, its clicked signal and the number of repaints. Most tests fix the size at 408
 * by 408, so the centre is (204, 204) and the radii follow from the width. Points come from
 * polar(), whose angles start at the right and run clockwise on screen: sector n spans n x 45 to
 * (n + 1) x 45 degrees. A press marks or flips a sector, and the release that follows emits the
 * signal if the sector is enabled.
 */
#include "dashboard/CRoundButtons.h"
#include "dialTestSupport.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace DialTest;

namespace {

// Translates every text of the menu into a long row of W.
class WideTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QByteArray(context) == "CRoundButtons" ? QString(20, 'W') : QString::fromUtf8(source);
    }
};

} // namespace

class tst_roundbuttons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void nothingBeforeTheFirstResize();
    void geometryAt408();
    void pressOutsideTheBandDoesNothing();
    void plainSectorShowsOnUntilRelease();
    void checkableSectorFlipsOnPress();
    void settersIgnoreBadIndexes();
    void languageChangeRelabels();

private:
    // Middle of a sector at 0.3 of the width: sector 2 of a 408 wide menu gives 2.5 x 45 = 112.5
    // degrees at radius 122.4, inside the ring that ends at 183.
    static QPoint sectorPoint(const CRoundButtons& menu, int sector)
    {
        return polar(QPointF(menu.width() / 2.0, menu.height() / 2.0), (sector + 0.5) * 45, 0.3 * menu.width());
    }
};

void tst_roundbuttons::nothingBeforeTheFirstResize()
{
    CRoundButtons menu;
    QVERIFY(!menu.hasBackground());
    QVERIFY(menu.outline(0).isEmpty());
    QCOMPARE(menu.gap(), 10.0f);

    // An empty size builds no picture, and a resize back builds it again.
    resizeNow(menu, QSize(408, 408));
    QVERIFY(menu.hasBackground());
    resizeNow(menu, QSize(0, 0));
    QVERIFY(!menu.hasBackground());
}

void tst_roundbuttons::geometryAt408()
{
    CRoundButtons menu;
    menu.resize(408, 408);
    // Qt holds back the resize event of a hidden widget, so the menu is rendered before anything
    // that depends on its size is checked.
    const QImage image = render(menu);
    QVERIFY(menu.hasBackground());
    QFontMetrics metrics(QFont("times", 15));
    QCOMPARE(menu.gap(), float(int(metrics.height() * 0.8f)));

    // Straight up runs between two sectors: the white ring from 61 to 183,
    // shadow inside and outside.
    const QPointF c(204, 204);
    for (double r : {62.0, 120.0, 182.0})
        QVERIFY2(near(at(image, c, 270, r), QColor("white"), 3), qPrintable(QString::number(r)));
    QVERIFY(qRed(at(image, c, 270, 58)) < 235);
    // A transparent pixel has red 0 and would pass the darkness check alone, so alpha is checked
    // too.
    QVERIFY(qRed(at(image, c, 270, 187)) < 235 && qAlpha(at(image, c, 270, 187)) > 0);
    // A sector in the middle of its band is sector blue.
    QVERIFY(anyNear(image, polar(c, 22.5, 0.3 * 408 - 34), 2, QColor(68, 120, 190), 4));

    // Pictures are scaled by 408 / 480 and centred in the band.
    const QImage off(":/home/Images/build_level_off.png");
    QCOMPARE(menu.pictureSize(0), QSize(int(off.width() * 0.85f), int(off.height() * 0.85f)));
    const double bisector = 2.5 * 0.7853975;
    // Works out to (157, 317): the cosine of 112.5 degrees takes 46.8 off 204, the sine adds
    // 113.1, and int() cuts the fractions.
    QCOMPARE(menu.pictureRect(2).center(),
             QPoint(int(204 + std::cos(bisector) * 0.3 * 408), int(204 + std::sin(bisector) * 0.3 * 408)));
}

void tst_roundbuttons::pressOutsideTheBandDoesNothing()
{
    CRoundButtons menu;
    menu.resize(408, 408);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    PaintCounter counter(menu);
    // Reading the count here discards the paints caused by showing the window, as the loop expects
    // 0.
    counter.paints();
    QSignalSpy clicked(&menu, &CRoundButtons::clicked);

    // The centre lies in the hole of the ring, and (404, 204) is 200 away from it, past the outer
    // edge at 183.
    for (QPoint p : {QPoint(204, 204), QPoint(404, 204)}) {
        press(menu, p);
        QCOMPARE(menu.pressedIndex(), -1);
        QCOMPARE(counter.paints(), 0);
        release(menu, p);
    }
    QCOMPARE(clicked.count(), 0);

    press(menu, sectorPoint(menu, 4));
    QCOMPARE(menu.pressedIndex(), 4);
    QVERIFY(counter.paints() > 0);
}

void tst_roundbuttons::plainSectorShowsOnUntilRelease()
{
    CRoundButtons menu;
    menu.resize(408, 408);
    const QPointF c(204, 204);
    const QPoint band = polar(c, 2.5 * 45 + 12, 0.3 * 408 + 30); // blue fill, clear of the picture
    QVERIFY(near(render(menu).pixel(band), QColor(68, 120, 190), 4));

    QSignalSpy clicked(&menu, &CRoundButtons::clicked);
    press(menu, sectorPoint(menu, 2));
    QVERIFY(near(render(menu).pixel(band), QColor("white"), 3));
    // The click belongs to the sector that was pressed, wherever the button is let go.
    release(menu, QPoint(-50, 900)); // outside the widget
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 2);
    QVERIFY(near(render(menu).pixel(band), QColor(68, 120, 190), 4));

    // A disabled sector shows disabled blue and does not emit.
    menu.setButtonEnabled(2, false, true);
    QVERIFY(near(render(menu).pixel(band), QColor(159, 194, 229), 4));
    press(menu, sectorPoint(menu, 2));
    release(menu, sectorPoint(menu, 2));
    QCOMPARE(clicked.count(), 1);
}

void tst_roundbuttons::checkableSectorFlipsOnPress()
{
    CRoundButtons menu;
    menu.resize(408, 408);
    render(menu);
    menu.setCheckable(6, true);
    QSignalSpy clicked(&menu, &CRoundButtons::clicked);
    bool ok = false;

    press(menu, sectorPoint(menu, 6));
    QVERIFY(menu.isChecked(6, &ok) && ok);
    release(menu, sectorPoint(menu, 6));
    QCOMPARE(clicked.count(), 1);

    // Disabled: the press still flips, the release stays silent.
    menu.setButtonEnabled(6, false, false);
    // Two presses without a release between them flip twice, from on to off and back to on.
    press(menu, sectorPoint(menu, 6));
    QVERIFY(!menu.isChecked(6, &ok));
    press(menu, sectorPoint(menu, 6));
    release(menu, sectorPoint(menu, 6));
    QVERIFY(menu.isChecked(6, &ok));
    QCOMPARE(clicked.count(), 1);
}

void tst_roundbuttons::settersIgnoreBadIndexes()
{
    CRoundButtons menu;
    // Valid sectors are 0 to 7; these are the nearest indexes on either side.
    for (int index : {-1, 8}) {
        menu.setChecked(index, true);
        menu.setButtonEnabled(index, false, true);
        menu.setCheckable(index, true);
        // Starts true so that only a write by isChecked() can make it false.
        bool ok = true;
        QVERIFY(!menu.isChecked(index, &ok));
        QVERIFY(!ok);
        QVERIFY(!menu.isChecked(index, nullptr));
    }
    bool ok = false;
    QVERIFY(!menu.isChecked(7, &ok) && ok);
}

void tst_roundbuttons::languageChangeRelabels()
{
    CRoundButtons menu;
    menu.resize(408, 408);
    render(menu);
    const QPointF c(204, 204);
    // Runs through the middle of the outermost gap-wide strip: 408 x 0.9 = 367.2, cut to 367 and
    // halved to 183, less half the gap.
    const int labelRadius = int(408 * 0.9) / 2 - int(menu.gap()) / 2;
    // Past the end of "dashboard", on the border to the next sector.
    const QPoint beyond = polar(c, 135, labelRadius);
    QVERIFY(!anyNear(render(menu), beyond, 3, QColor("black"), 90));

    // Label 7 has to come through unchanged, even though the translator widens any text looked up
    // in the menu's context.
    const QString shopLabel = menu.label(7);
    WideTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&menu, &change);
    QCOMPARE(menu.label(2), QString(20, 'W'));
    QCOMPARE(menu.label(7), shopLabel);
    QVERIFY(anyNear(render(menu), beyond, 3, QColor("black"), 90));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(tst_roundbuttons)
#include "tst_roundbuttons.moc"
