/*
 * Shows balloon tips over a full-screen view of one colour and reads the real screen back, to
 * check what appears in the balloon's lowest rows. The view is shown once before the tests and is
 * the parent of each balloon. A data row sets the balloon's kind, place and text, and may give a
 * second text that replaces the first while the balloon is up. The test lets size and screen
 * settle, grabs the balloon's rectangle, and judges each pixel by whether the balloon's mask
 * covers it.
 */
#include "eventWait.h"
#include "workspace/CBalloonTip.h"

#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QScreen>
#include <QtTest>

namespace {

const QColor kViewColor(51, 153, 217);

// A 3D view of one colour behind the balloons.
class ColorView : public QOpenGLWidget, protected QOpenGLFunctions
{
protected:
    void initializeGL() override { initializeOpenGLFunctions(); }
    void paintGL() override
    {
        // OpenGL takes channels from 0 to 1, so 51, 153 and 217 become 0.2, 0.6 and about 0.85.
        glClearColor(kViewColor.redF(), kViewColor.greenF(), kViewColor.blueF(), 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

// A channel may be off by up to 24, which leaves room for colour conversion on the way to the
// screen. Black still fails against the view's colour, as its red alone differs by 51.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 24 && qAbs(a.green() - b.green()) <= 24 && qAbs(a.blue() - b.blue()) <= 24;
}

QImage grabScreen(const QRect& rect)
{
    // Window id 0 grabs the screen itself, so the image holds the view and the balloon as they are
    // composed there, not what one widget would draw.
    return QGuiApplication::primaryScreen()->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
}

enum Placement { Above, Below, OnScreen };

} // namespace

class tst_balloonpixels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsBelowBubbleShowView_data();
    void rowsBelowBubbleShowView();

private:
    ColorView m_view;
};

void tst_balloonpixels::initTestCase()
{
    // The view fills the screen so that a pixel the balloon leaves free shows the known colour and
    // not the desktop.
    m_view.setGeometry(QGuiApplication::primaryScreen()->geometry());
    m_view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_view));
}

void tst_balloonpixels::rowsBelowBubbleShowView_data()
{
    QTest::addColumn<bool>("titled");
    QTest::addColumn<int>("placement");
    QTest::addColumn<int>("pointY");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("laterText");
    // A point 40 pixels above the screen's lower end: 1040 on a screen 1080 high.
    const int bottom = QGuiApplication::primaryScreen()->geometry().height() - 40;
    const QString shortText = "\nSlicing...\n\n";
    const QString longText = "\n" + QString("Slicing failed: the engine ended early. ").repeated(12) + "\n\n";
    // An empty last column means that the text stays as it is while the balloon is shown.
    QTest::newRow("message above") << false << int(Above) << 500 << shortText << QString();
    QTest::newRow("message above, long, low") << false << int(Above) << bottom << longText << QString();
    QTest::newRow("warning below") << true << int(Below) << 100 << shortText << QString();
    QTest::newRow("warning below, long") << true << int(Below) << 100 << longText << QString();
    QTest::newRow("on screen, arrow") << true << int(OnScreen) << bottom << shortText << QString();
    QTest::newRow("message shrinks while shown") << false << int(Above) << 500 << longText << shortText;
    QTest::newRow("warning shrinks while shown") << true << int(Below) << 100 << longText << shortText;
    QTest::newRow("warning grows while shown") << true << int(Below) << 100 << shortText << longText;
}

// Every pixel of the balloon's lowest rows shows the bubble where the mask
// lets it through and the view behind elsewhere: never an unpainted black.
void tst_balloonpixels::rowsBelowBubbleShowView()
{
    QFETCH(bool, titled);
    QFETCH(int, placement);
    QFETCH(int, pointY);
    QFETCH(QString, text);
    QFETCH(QString, laterText);
    auto* balloon = titled ? new CBalloonTip(&m_view, QIcon(), "Warning!", text) : new CBalloonTip(&m_view, text);
    const QPoint point(QGuiApplication::primaryScreen()->geometry().center().x(), pointY);
    if (placement == OnScreen)
        balloon->showBalloonOnScreen(point, 0, true);
    else
        balloon->showBalloon(point, 0, placement == Above, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(balloon));
    if (!laterText.isEmpty()) {
        // A new text fitted while shown: the next layout pass resizes the balloon.
        balloon->setText(laterText);
        QTRY_COMPARE_WITH_TIMEOUT(balloon->size(), balloon->sizeHint(), kEventWaitMs);
    }
    balloon->repaint();
    m_view.repaint();
    // A repaint may reach the screen after the call returns, so the view's corner pixel is polled
    // before the grab that counts.
    QTRY_VERIFY_WITH_TIMEOUT(near(grabScreen(QRect(0, 0, 1, 1)).pixelColor(0, 0), kViewColor), kEventWaitMs);

    const QRect shown = balloon->geometry();
    const QImage screen = grabScreen(shown);
    const QRegion mask = balloon->mask();
    // The texts end in empty lines: no letters in these rows.
    const int firstRow = shown.height() - 28;
    QString fault;
    int faults = 0;
    // These 28 rows take in the end of the bubble and the strip below it, where only an arrow may
    // show.
    for (int y = firstRow; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = screen.pixelColor(x, y);
            const bool inside = mask.contains(QPoint(x, y));
            const bool black = qMax(pixel.red(), qMax(pixel.green(), pixel.blue())) < 40;
            // Inside the mask a pixel fails when its brightest channel is below 40, so (30, 30,
            // 30) is a fault. Outside it fails when it is not near the view's colour.
            if (inside ? black : !near(pixel, kViewColor)) {
                if (faults++ == 0)
                    fault = QString("(%1, %2) of %3 x %4, %5 the mask: %6")
                                .arg(x)
                                .arg(y)
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(inside ? "inside" : "outside")
                                .arg(pixel.name());
            }
        }
    // The balloon is closed and deleted before the verdict, since a failed check returns at once
    // and would leave it over the view for the next row.
    balloon->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(faults == 0, qPrintable(QString("%1 pixels wrong, first %2").arg(faults).arg(fault)));
}

QTEST_MAIN(tst_balloonpixels)
#include "tst_balloonpixels.moc"
