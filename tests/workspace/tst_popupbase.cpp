/*
 * Tests the base of the popup forms: placing next to an anchor widget, staying on the screen,
 * margins and background, and dragging by the title bar. Most placing tests build a parent window
 * with an anchor, give the popup its anchor and offsets, then trigger the placing through
 * updateWindowPos() or show(). Expected positions start from the anchor's top left corner on the
 * screen. A drag suspends the placing until the popup is hidden or shown again.
 */
#include "popups/CPopupFormBase.h"

#include <QMouseEvent>
#include <QScreen>
#include <QSizeGrip>
#include <QtTest>

// A parent window with one tool bar standing in for the workspace's anchor.
struct AnchorFixture
{
    AnchorFixture()
    {
        parent.setGeometry(100, 50, 600, 400);
        anchor = new QWidget(&parent);
        anchor->setGeometry(10, 20, 30, 140);
        parent.show();
    }
    // The anchor's position is relative to the parent, so the parent has to do the mapping to the
    // screen.
    QPoint anchorCorner() const { return parent.mapToGlobal(anchor->pos()); }

    QWidget parent;
    QWidget* anchor;
};

class tst_popupbase : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void placement_data();
    void placement();
    void placementKinds_data();
    void placementKinds();
    void keptOnScreen_data();
    void keptOnScreen();
    void withoutAnchorPositionKept();
    void layoutMargins();
    void background_data();
    void background();
    void sizeGrip();
    void formGeometry();
    void dragKeepsPositionUntilShowOrHide();
    void plainClickKeepsPlacing();
};

// The style switch is static and shared by all popups. It is reset after each test, even a failed
// one, so that the plain background does not carry over.
void tst_popupbase::cleanup()
{
    CPopupFormBase::s_bUseStyle = true;
}

void tst_popupbase::placement_data()
{
    // The distances follow two sums. Across it is the offset plus half of (anchor width - offset),
    // and down it is the anchor's height of 140 times the fraction, plus 2.
    QTest::addColumn<int>("anchorWidth");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("xOffset");
    QTest::addColumn<QPoint>("distance");

    // Down: 140 * 2 / 7 = 40, plus 2 is 42. Across, width and offset are equal and nothing is
    // added.
    QTest::newRow("offset equals width, 2/7") << 30 << 2 << 7 << 30 << QPoint(30, 42);
    QTest::newRow("narrower anchor") << 30 << 0 << 1 << 40 << QPoint(35, 2);
    // (33 - 40) / 2 is -3 in integer division, so 40 becomes 37. Rounding down would give 36.
    QTest::newRow("halving truncates") << 33 << 0 << 1 << 40 << QPoint(37, 2);
    QTest::newRow("wider anchor") << 50 << 0 << 1 << 40 << QPoint(45, 2);
    QTest::newRow("wider, truncating toward zero") << 47 << 0 << 1 << 40 << QPoint(43, 2);
    // A denominator of 0 must not divide: 140 * 3 / 1 + 2 = 422. Across, 10 + (30 - 10) / 2 = 20.
    QTest::newRow("denominator 0 placed as 1") << 30 << 3 << 0 << 10 << QPoint(20, 422);
    // 140 / 3 is cut to 46, plus 2 is 48.
    QTest::newRow("fraction truncated") << 30 << 1 << 3 << 30 << QPoint(30, 48);
}

void tst_popupbase::placement()
{
    QFETCH(int, anchorWidth);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, xOffset);
    QFETCH(QPoint, distance);
    AnchorFixture fixture;
    fixture.anchor->resize(anchorWidth, 140);
    CPopupFormBase popup(0, &fixture.parent);
    popup.resize(200, 100);

    popup.setAnchor(fixture.anchor, numerator, denominator, xOffset);
    popup.updateWindowPos();

    QCOMPARE(popup.pos(), fixture.anchorCorner() + distance);
}

// The adjustment comes on top of the plain place that kind 0 gets. An unknown kind is placed like
// kind 0.
void tst_popupbase::placementKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("adjustment");

    QTest::newRow("0 none") << 0 << QPoint(0, 0);
    // The popup's width of 200 plus a gap of 2, so it ends left of the point.
    QTest::newRow("1 left of the point") << 1 << QPoint(-202, 0);
    // The height of 150 plus 2. With the 2 already in the plain place, the popup ends exactly at
    // the anchor's top.
    QTest::newRow("2 above the point") << 2 << QPoint(0, -152);
    QTest::newRow("3 lower") << 3 << QPoint(0, 12);
    QTest::newRow("other none") << 7 << QPoint(0, 0);
}

void tst_popupbase::placementKinds()
{
    QFETCH(int, kind);
    QFETCH(QPoint, adjustment);
    AnchorFixture fixture;
    // Room on every side of the point.
    fixture.parent.move(250, 200);
    CPopupFormBase popup(kind, &fixture.parent);
    popup.resize(200, 150);

    popup.setAnchor(fixture.anchor, 0, 1, 30);
    popup.updateWindowPos();

    QCOMPARE(popup.pos(), fixture.anchorCorner() + QPoint(30, 2) + adjustment);
}

void tst_popupbase::keptOnScreen_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("anchorY");
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // On an area 1080 high the popup is 980 high and would start near 252, so it has to move up
    // although it fits the screen.
    QTest::newRow("taller than the room below the anchor") << 0 << QSize(300, screen.height() - 100) << 200;
    QTest::newRow("larger than the screen") << 0 << screen + QSize(200, 200) << 20;
    QTest::newRow("absurd") << 0 << QSize(30000, 30000) << 20;
    // With 1870 of 1920 pixels, a place left of the point would begin far outside the screen's
    // left edge.
    QTest::newRow("left of the point, wider than the room") << 1 << QSize(screen.width() - 50, 200) << 20;
    QTest::newRow("above the point, taller than the room") << 2 << QSize(300, screen.height() - 50) << 20;
}

// Placed next to its anchor as far as the screen lets it; larger than the
// screen, it takes the screen's size.
void tst_popupbase::keptOnScreen()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(int, anchorY);
    AnchorFixture fixture;
    fixture.anchor->move(10, anchorY);
    CPopupFormBase popup(kind, &fixture.parent);
    popup.resize(size);
    popup.setAnchor(fixture.anchor, 0, 1, 30);

    static_cast<CPopupFormBase&>(popup).show();

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(area.contains(popup.frameGeometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                  .arg(popup.x())
                                                                  .arg(popup.y())
                                                                  .arg(popup.frameGeometry().width())
                                                                  .arg(popup.frameGeometry().height())));
    // boundedTo() takes the smaller value for width and height separately, so a popup that fits
    // keeps its size and 30000 x 30000 shrinks to the area.
    QCOMPARE(popup.size(), size.boundedTo(area.size()));
    // A kind 0 popup that fits is moved in height alone, so its x must still be the anchored one.
    if (kind == 0 && size.height() <= area.height() && size.width() <= area.width())
        QCOMPARE(popup.x(), fixture.anchorCorner().x() + 30);
}

// With no anchor set, show() must leave the popup where it was moved.
void tst_popupbase::withoutAnchorPositionKept()
{
    AnchorFixture fixture;
    CPopupFormBase popup(0, &fixture.parent);
    popup.move(321, 123);

    static_cast<CPopupFormBase&>(popup).show();

    QCOMPARE(popup.pos(), QPoint(321, 123));
}

void tst_popupbase::layoutMargins()
{
    CPopupFormBase kind0(0, nullptr);
    CPopupFormBase kind1(1, nullptr);

    QCOMPARE(kind0.layout()->contentsMargins(), QMargins(21, 0, 9, 12));
    QCOMPARE(kind1.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(kind0.layout()->spacing(), 6);
    QCOMPARE(kind0.findChild<CWindowTitleBar*>()->height(), 33);
}

void tst_popupbase::background_data()
{
    QTest::addColumn<bool>("useStyle");
    QTest::newRow("styled") << true;
    QTest::newRow("plain") << false;
}

// Samples single pixels of the popup's picture, with and without the style. The popup is rendered
// by grab() and need not be shown.
void tst_popupbase::background()
{
    QFETCH(bool, useStyle);
    CPopupFormBase::s_bUseStyle = useStyle;
    CPopupFormBase popup(0, nullptr);
    popup.resize(200, 150);

    const QImage image = popup.grab().toImage();

    // A channel may differ by 3, which allows for small rounding in the painted shades.
    auto near = [&](QPoint at, QColor expected) {
        const QColor actual = image.pixelColor(at);
        return qAbs(actual.red() - expected.red()) <= 3 && qAbs(actual.green() - expected.green()) <= 3
               && qAbs(actual.blue() - expected.blue()) <= 3;
    };
    const QColor window = popup.palette().color(QPalette::Window);
    const QColor border(220, 222, 223);
    if (useStyle) {
        QVERIFY(near({1, 10}, border)); // band's left edge
        // The title band gets darker downwards, from 254 near its top to 245 just above its lower
        // edge.
        QVERIFY(near({100, 2}, QColor(254, 254, 254)));
        QVERIFY(near({100, 31}, QColor(245, 245, 245)));
        QVERIFY(near({100, 33}, border)); // band's lower edge, 33 pixels down
        QVERIFY(near({1, 80}, border));   // body's border
        QVERIFY(near({100, 80}, QColor(241, 241, 241)));
        QVERIFY(near({0, 80}, window)); // outside the border
    } else {
        // Without the style the title band takes the palette's light colour up to its edge, and
        // the body has the window colour with no border.
        const QColor light = popup.palette().color(QPalette::Light);
        QVERIFY(near({1, 10}, light));
        QVERIFY(near({100, 80}, window));
        QVERIFY(near({1, 80}, window));
    }
}

void tst_popupbase::sizeGrip()
{
    CPopupFormBase popup(0, nullptr);
    popup.resize(200, 150);
    static_cast<CPopupFormBase&>(popup).show();

    // The grip of 32 x 32 sits in the lower right corner: 200 - 32 = 168 and 150 - 32 = 118.
    QCOMPARE(popup.findChild<QSizeGrip*>()->geometry(), QRect(168, 118, 32, 32));
}

void tst_popupbase::formGeometry()
{
    CPopupFormBase popup(0, nullptr);
    popup.setGeometry(40, 50, 260, 170);

    // A rectangle with no width or no height is ignored as a whole: its position is not applied
    // either.
    popup.setFormGeometry(QRect(10, 20, 0, 300));
    popup.setFormGeometry(QRect(10, 20, 300, 0));
    QCOMPARE(popup.geometry(), QRect(40, 50, 260, 170));

    popup.setFormGeometry(QRect(10, 20, 300, 200));
    QCOMPARE(popup.geometry(), QRect(10, 20, 300, 200));
}

namespace {

// The button that changed is the left one for press and release alike; held gives the buttons down
// after the event, so a release passes none.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButtons held)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

void tst_popupbase::dragKeepsPositionUntilShowOrHide()
{
    AnchorFixture fixture;
    CPopupFormBase popup(0, &fixture.parent);
    popup.resize(200, 150);
    popup.setAnchor(fixture.anchor, 0, 1, 30);
    CPopupFormBase& base = popup;
    base.show();
    auto* bar = popup.findChild<CWindowTitleBar*>();
    QSignalSpy moved(bar, &CWindowTitleBar::FormWasMoved);

    sendMouse(bar, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    QCOMPARE(bar->cursor().shape(), Qt::SizeAllCursor);
    // Taken before the move, because the bar travels with the popup and the same local point maps
    // elsewhere afterwards.
    const QPoint pressGlobal = bar->mapToGlobal(QPoint(10, 10));
    // Built by hand, as a move has no button of its own, only the held one, and needs its screen
    // position 50 right and 30 down from the press.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 40), QPointF(pressGlobal + QPoint(50, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
    sendMouse(bar, QEvent::MouseButtonRelease, {60, 40}, Qt::NoButton);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(bar->cursor().shape(), Qt::ArrowCursor);
    // The grabbed point stays under the pointer.
    const QPoint dragged = popup.pos();
    QCOMPARE(dragged, fixture.anchorCorner() + QPoint(30, 2) + QPoint(50, 30));
    QCOMPARE(bar->mapToGlobal(QPoint(10, 10)), pressGlobal + QPoint(50, 30));

    // After a drag this call must not pull the popup back to its anchor.
    popup.updateWindowPos();
    QCOMPARE(popup.pos(), dragged);

    // Hiding ends the hold, so the next update places the popup by its anchor again.
    base.hide();
    popup.updateWindowPos();
    QCOMPARE(popup.pos(), fixture.anchorCorner() + QPoint(30, 2));
}

// A press and release in one place is no drag: nothing is reported and the popup still follows its
// anchor.
void tst_popupbase::plainClickKeepsPlacing()
{
    AnchorFixture fixture;
    CPopupFormBase popup(0, &fixture.parent);
    popup.setAnchor(fixture.anchor, 0, 1, 30);
    static_cast<CPopupFormBase&>(popup).show();
    auto* bar = popup.findChild<CWindowTitleBar*>();
    QSignalSpy moved(bar, &CWindowTitleBar::FormWasMoved);

    sendMouse(bar, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
    // The anchor goes 60 pixels down, so the check below fails if the popup has stopped following
    // it.
    fixture.anchor->move(10, 80);
    popup.updateWindowPos();

    QCOMPARE(moved.count(), 0);
    QCOMPARE(popup.pos(), fixture.anchorCorner() + QPoint(30, 2));
}

QTEST_MAIN(tst_popupbase)
#include "tst_popupbase.moc"
