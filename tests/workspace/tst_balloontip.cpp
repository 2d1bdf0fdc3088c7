/*
 * Checks where balloon tips are placed, how they close, what their mask covers and how they refit
 * a changed text. Each test makes its balloon on the heap as a child of the shared parent widget,
 * shows it where the test needs that, measures it, then closes it. Closing only schedules the
 * deletion, so the tests flush deferred deletes at the end, which keeps one test's balloon out of
 * the next. Expected positions are computed from the balloon's own size, so they don't depend on
 * the font.
 */
#include "eventWait.h"
#include "workspace/CBalloonTip.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

int availableWidth()
{
    return QGuiApplication::primaryScreen()->availableGeometry().width();
}

QLabel* messageLabel(CBalloonTip* balloon)
{
    // The message is the last label added: after the icon and the title.
    const QList<QLabel*> labels = balloon->findChildren<QLabel*>();
    // The search returns children in the order they were added, so this breaks if a label is ever
    // added after the message. The list must not be empty for last().
    return labels.last();
}

// Whether every line of the label's text fits in the label.
bool showsWholeText(QLabel* label)
{
    // The text is laid out again at the label's present width, in a rectangle so high that height
    // never limits it. The height it then needs is compared with the height the label has.
    const QRect room = label->contentsRect();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, label->text());
    return needed.height() <= room.height();
}

// Deferred deletes normally wait for the event loop. Sending them here destroys closed balloons at
// once, so a QPointer to one reads null right after.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

enum Closing { TimeOut, LeftClick, RightClick, CloseButton };

} // namespace

// Makes the enum usable as a test data column. The macro has to stand at global scope, hence
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Closing)

class tst_balloontip : public QObject
{
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void placementOnScreen_data();
    void placementOnScreen();
    void closing_data();
    void closing();
    void zeroTimeKeepsOpen_data();
    void zeroTimeKeepsOpen();
    void messageOnlyWidth();
    void maskLeavesLowestRows();
    void titleWithoutIconSpansTwoColumns();
    void longerTextFitsAgain_data();
    void longerTextFitsAgain();

private:
    QWidget m_parent;
};

void tst_balloontip::placement_data()
{
    QTest::addColumn<bool>("titled");
    QTest::addColumn<bool>("arrow");
    QTest::newRow("message, above") << false << true;
    QTest::newRow("message, below") << false << false;
    QTest::newRow("titled, above") << true << true;
    QTest::newRow("titled, below") << true << false;
}

void tst_balloontip::placement()
{
    QFETCH(bool, titled);
    QFETCH(bool, arrow);
    auto* balloon = titled ? new CBalloonTip(&m_parent, QIcon(), "Title", "Some message\n\n")
                           : new CBalloonTip(&m_parent, "Some message\n\n");
    // An odd x, so that the halving in the expected position is tested with its rounding.
    const QPoint point(401, 300);

    balloon->showBalloon(point, 0, arrow, nullptr);

    const QSize size = balloon->sizeHint();
    QCOMPARE(balloon->size(), size);
    // The balloon is centred 9 pixels left of the point: with a width of 200 it starts at 401 -
    // 109 = 292. Above the point its lower end touches y 300, below the point its top does.
    QCOMPARE(balloon->x(), point.x() - (size.width() + 18) / 2);
    QCOMPARE(balloon->y(), arrow ? point.y() - size.height() : point.y());
    QCOMPARE(balloon->windowFlags() & (Qt::Tool | Qt::FramelessWindowHint), Qt::Tool | Qt::FramelessWindowHint);
    balloon->close();
    flushDeletes();
}

enum ArrowSide { NoArrow, ArrowLeft, ArrowRight };

void tst_balloontip::placementOnScreen_data()
{
    QTest::addColumn<int>("pointX");
    QTest::addColumn<bool>("arrow");
    QTest::addColumn<int>("side");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTest::newRow("room to the right") << screen.center().x() << true << int(ArrowLeft);
    // Nearer to the edge than the arrow's 18 pixels, so the balloon can't put its arrow on the
    // point and is held at the edge instead.
    QTest::newRow("at the left edge") << screen.left() + 5 << true << int(ArrowLeft);
    QTest::newRow("at the right edge") << screen.right() - 10 << true << int(ArrowRight);
    QTest::newRow("no arrow") << screen.center().x() << false << int(NoArrow);
}

// The second placement: above the point, on the point's screen, an arrow
// from its bottom to the point on the side where the balloon has room.
void tst_balloontip::placementOnScreen()
{
    QFETCH(int, pointX);
    QFETCH(bool, arrow);
    QFETCH(int, side);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint point(pointX, screen.center().y());
    auto* balloon = new CBalloonTip(&m_parent, QIcon(), "Title", "Some message");
    balloon->showBalloonOnScreen(point, 0, arrow);

    // The bottom margin is 18 more than the top one, which keeps the contents out of the rows that
    // belong to the arrow.
    QCOMPARE(balloon->contentsMargins(), QMargins(4, 3, 4, 21));
    const int w = balloon->width();
    const int h = balloon->height();
    QCOMPARE(balloon->size(), balloon->sizeHint());
    QCOMPARE(balloon->y(), point.y() - h);
    // The arrow sits 18 pixels in from the balloon's side, and the balloon stays 2 pixels off the
    // screen's edge. On a screen from 0 to 1919 with a width of 200, a point at 5 gives max(-13,
    // 2) = 2, and a point at 1909 gives min(1727, 1717) = 1717.
    const int left =
        side == ArrowRight ? qMin(point.x() - w + 18, screen.right() - w - 2) : qMax(point.x() - 18, screen.left() + 2);
    QCOMPARE(balloon->x(), left);
    QVERIFY(screen.contains(balloon->geometry()));

    // The arrow's point is the balloon's lowest row; the rows beside it stay out.
    const QRegion mask = balloon->mask();
    const int tip = side == ArrowRight ? w - 18 : 18;
    QCOMPARE(mask.contains(QPoint(tip, h - 1)), side != NoArrow);
    QVERIFY(!mask.contains(QPoint(w / 2, h - 1)));
    QVERIFY(mask.contains(QPoint(w / 2, h - 19)));
    // Only a balloon that was not held at the edge has its arrow exactly over the point.
    if (side == ArrowLeft && point.x() - 18 == left)
        QCOMPARE(balloon->mapToGlobal(QPoint(tip, h - 1)).x(), point.x());
    // The mask only says which pixels may show. The rendered image proves that the arrow and the
    // bubble are also painted there; the arrow is sampled one pixel inwards and a little above its
    // tip.
    const QImage shown = balloon->grab().toImage();
    const int inside = side == ArrowRight ? w - 19 : 19;
    QCOMPARE(shown.pixelColor(inside, h - 4).alpha() > 0, side != NoArrow);
    QVERIFY(shown.pixelColor(w / 2, h / 4).alpha() > 0);
    balloon->close();
    flushDeletes();
}

void tst_balloontip::closing_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<bool>("clickReported");
    QTest::newRow("time-out") << TimeOut << false;
    QTest::newRow("left click") << LeftClick << true;
    QTest::newRow("right click") << RightClick << false;
    QTest::newRow("close button") << CloseButton << false;
}

// Closes a balloon in four ways and checks which signals it sends, that the caller's pointer is
// cleared and that the balloon is deleted.
void tst_balloontip::closing()
{
    QFETCH(Closing, closing);
    QFETCH(bool, clickReported);
    // showBalloon() gets the address of this pointer and the balloon must null it on closing. The
    // QPointer beside it follows the object itself, so the test can still reach the balloon and
    // see its deletion.
    CBalloonTip* owner = new CBalloonTip(&m_parent, QIcon(), "Title", "Message\n\n");
    QPointer<CBalloonTip> balloon = owner;
    bool closedBeforeReport = false;
    // Records whether the balloon was already hidden when the click was reported. It stays false
    // without a report, so one expected value serves both checks below.
    connect(balloon, &CBalloonTip::MessageClicked, this, [&] { closedBeforeReport = !balloon->isVisible(); });
    QSignalSpy clicked(balloon, &CBalloonTip::MessageClicked);
    QSignalSpy manually(balloon, &CBalloonTip::ManuallyClosed);

    // The long time keeps the time-out from closing the balloon before the simulated click does.
    balloon->showBalloon(QPoint(300, 300), closing == TimeOut ? 1 : 60000, true, &owner);
    switch (closing) {
    // Polling runs the event loop, which may already delete the balloon, so a null pointer counts
    // as closed too.
    case TimeOut: QTRY_VERIFY_WITH_TIMEOUT(!balloon || !balloon->isVisible(), kEventWaitMs); break;
    case LeftClick: QTest::mouseClick(balloon, Qt::LeftButton, {}, QPoint(20, 5)); break;
    case RightClick: QTest::mouseClick(balloon, Qt::RightButton, {}, QPoint(20, 5)); break;
    case CloseButton: QTest::mouseClick(balloon->findChild<QPushButton*>(), Qt::LeftButton); break;
    }

    QCOMPARE(owner, nullptr);
    QCOMPARE(clicked.count(), clickReported ? 1 : 0);
    QCOMPARE(closedBeforeReport, clickReported);
    QCOMPARE(manually.count(), closing == CloseButton ? 1 : 0);
    flushDeletes();
    QVERIFY(!balloon);
}

void tst_balloontip::zeroTimeKeepsOpen_data()
{
    QTest::addColumn<int>("msecs");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
}

// Shows a balloon with a short time, then again with zero or a negative one. The second call has
// to cancel the time-out that the first one started.
void tst_balloontip::zeroTimeKeepsOpen()
{
    QFETCH(int, msecs);
    QPointer<CBalloonTip> balloon = new CBalloonTip(&m_parent, "Kept\n\n");
    balloon->showBalloon(QPoint(300, 300), 1, true, nullptr);
    balloon->showBalloon(QPoint(300, 300), msecs, true, nullptr);
    // Started later with the same time, so its time-out comes after the first one's.
    QPointer<CBalloonTip> reference = new CBalloonTip(&m_parent, "Reference\n\n");
    reference->showBalloon(QPoint(300, 300), 1, true, nullptr);

    QTRY_VERIFY_WITH_TIMEOUT(!reference || !reference->isVisible(), kEventWaitMs);
    // Had the balloon closed, its deletion would be carried out here and the pointer below would
    // be null.
    flushDeletes();

    QVERIFY(balloon);
    QVERIFY(balloon->isVisible());
    balloon->close();
    flushDeletes();
}

void tst_balloontip::messageOnlyWidth()
{
    auto* balloon = new CBalloonTip(&m_parent, "Word");
    // Even a single word gets half the available width, 960 of 1920, so the width does not follow
    // the text. It is already set before the balloon is shown.
    QCOMPARE(messageLabel(balloon)->width(), availableWidth() / 2);
    QVERIFY(messageLabel(balloon)->wordWrap());
    balloon->close();
    flushDeletes();
}

void tst_balloontip::maskLeavesLowestRows()
{
    auto* balloon = new CBalloonTip(&m_parent, QIcon(), "Title", "Line one\nLine two\n\n");
    balloon->showBalloon(QPoint(300, 300), 0, true, nullptr);
    const QRegion mask = balloon->mask();
    const int w = balloon->width();
    const int h = balloon->height();

    // With a height of 100, row 81 is in the mask and rows 82 to 99 are out. The columns keep
    // clear of the rounded corners.
    for (int x : {20, w / 2, w - 20}) {
        QVERIFY(mask.contains(QPoint(x, h - 19)));
        for (int y = h - 18; y < h; ++y)
            QVERIFY2(!mask.contains(QPoint(x, y)), qPrintable(QString("x %1, y %2").arg(x).arg(y)));
    }
    QVERIFY(mask.contains(QPoint(w / 2, 0)));
    QVERIFY(!mask.contains(QPoint(0, 0))); // a rounded corner
    balloon->close();
    flushDeletes();
}

void tst_balloontip::titleWithoutIconSpansTwoColumns()
{
    for (bool withIcon : {false, true}) {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::red);
        auto* balloon = new CBalloonTip(&m_parent, withIcon ? QIcon(pixmap) : QIcon(), "Title", "Message");
        auto* grid = qobject_cast<QGridLayout*>(balloon->layout());
        QLabel* title = nullptr;
        for (QLabel* label : balloon->findChildren<QLabel*>())
            if (label->text() == "Title")
                title = label;
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(title), &row, &column, &rowSpan, &columnSpan);

        // Row, column and column span: with an icon the title moves to column 1, and without one
        // it takes the icon's column as well. The close button stays in column 2 either way.
        QCOMPARE(QList<int>({row, column, columnSpan}), withIcon ? QList<int>({0, 1, 1}) : QList<int>({0, 0, 2}));
        grid->getItemPosition(grid->indexOf(balloon->findChild<QPushButton*>()), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column}), QList<int>({0, 2}));
        QCOMPARE(balloon->findChild<QPushButton*>()->size(), QSize(15, 15));
        balloon->close();
        flushDeletes();
    }
}

void tst_balloontip::longerTextFitsAgain_data()
{
    QTest::addColumn<bool>("titled");
    QTest::newRow("message only") << false;
    QTest::newRow("titled") << true;
}

// Changes the text of a shown balloon and shows it again, first longer and then short. Both size
// and mask must follow in both directions, so the last height has to equal the first.
void tst_balloontip::longerTextFitsAgain()
{
    QFETCH(bool, titled);
    auto* balloon =
        titled ? new CBalloonTip(&m_parent, QIcon(), "Title", "Short\n\n") : new CBalloonTip(&m_parent, "Short\n\n");
    balloon->showBalloon(QPoint(300, 300), 0, true, nullptr);
    const int firstHeight = balloon->height();
    QString longer = "Slicing: 42 %\nPrint time: 1 h 20 min\nFilament: 3.2 m\n";
    longer += QString("word ").repeated(120) + "\n\n";

    balloon->setText(longer);
    balloon->showBalloon(QPoint(300, 300), 0, true, nullptr);

    QLabel* label = messageLabel(balloon);
    QVERIFY(showsWholeText(label));
    // The message may take a third of the available width beside a title and half of it alone: 640
    // or 960 of 1920.
    QVERIFY(label->width() <= availableWidth() / (titled ? 3 : 2));
    QVERIFY(balloon->height() > firstHeight);
    // QRect's bottom() is the last row inside, so height - 19 leaves 18 rows below the bubble.
    QCOMPARE(balloon->mask().boundingRect().bottom(), balloon->height() - 19);

    // And a short text again takes the short balloon.
    balloon->setText("Short\n\n");
    balloon->showBalloon(QPoint(300, 300), 0, true, nullptr);
    QCOMPARE(balloon->height(), firstHeight);
    QCOMPARE(balloon->mask().boundingRect().bottom(), firstHeight - 19);
    balloon->close();
    flushDeletes();
}

QTEST_MAIN(tst_balloontip)
#include "tst_balloontip.moc"
