/*
 * Loads pictures from the resources built into the program and checks their pixels. The list of
 * tool-bar names feeds two tests: picture_data() turns each name into a normal and a double-size
 * row for picture(), and toolBarIconsDistinct() compares the normal files with one another. A name
 * added to the list is thus covered by both. The resources are registered once in initTestCase(),
 * before an image is opened. Ink is measured by one helper, which needs to know whether blank
 * canvas shows as transparency or as white.
 */
#include <QImage>
#include <QSet>
#include <QtTest>

// Every picture the program names, embedded at its path with its size and
// visible ink; tool-bar icons are distinct and carry their "@2x" files.
class tst_pictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void picture_data();
    void picture();
    void toolBarIconsDistinct();
    void densityPictures();

private:
    static QString path(const QString& file) { return QStringLiteral(":/new/prefix/Images/") + file; }
    static QStringList toolBarIcons();
};

namespace {

// Share of the canvas that carries ink: any opacity in a PNG, any colour
// but white in a JPEG.
double inkCoverage(const QImage& image, bool opaque)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // JPEG compression is lossy and shifts white a little, so a pixel is white when its
            // three channels are above 245: 250, 250, 250 is blank, while 250, 250, 240 is ink.
            const bool white = qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
            ink += opaque ? !white : qAlpha(pixel) > 0;
        }
    }
    // The cast comes before the division, which would otherwise be a whole-number one and give 0
    // for a partly filled canvas. The image must have pixels: picture() makes sure with isNull(),
    // densityPictures() by comparing the size.
    return double(ink) / (image.width() * image.height());
}

} // namespace

QStringList tst_pictures::toolBarIcons()
{
    return {"settings.png",     "startendgcode.png", "translation.png",  "scale.png",         "rotation.png",
            "rotation_90X.png", "rotation_90Y.png",  "rotation_90Z.png", "mul.png",           "div.png",
            "delete.png",       "clear.png",         "modeview.png",     "layer.png",         "over.png",
            "transparent.png",  "x-ray.png",         "support.png",      "isometricview.png", "frontview.png",
            "rightview.png",    "leftview.png",      "topview.png",      "bottomview.png",    "behindview.png",
            "zoom_pl.png",      "zoom_mn.png",       "zoom_rect.png",    "cross.png",         "save.png",
            "save_as.png",      "new.png",           "plus.png",         "send.png",          "connect.png",
            "video.png"};
}

void tst_pictures::initTestCase()
{
    Q_INIT_RESOURCE(pictures);
}

void tst_pictures::picture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");

    const QStringList icons = toolBarIcons();
    for (const QString& file : icons) {
        QTest::newRow(qPrintable(file)) << file << 24;
        QString twice = file;
        twice.insert(twice.lastIndexOf('.'), QStringLiteral("@2x"));
        QTest::newRow(qPrintable(twice)) << twice << 48;
    }
    QTest::newRow("mirror.jpg") << "mirror.jpg" << 32;
    QTest::newRow("rotation.jpg") << "rotation.jpg" << 32;
    QTest::newRow("icon.png") << "icon.png" << 512;
}

void tst_pictures::picture()
{
    QFETCH(QString, file);
    QFETCH(int, size);

    const QImage image(path(file));
    QVERIFY2(!image.isNull(), qPrintable(path(file)));
    QCOMPARE(image.size(), QSize(size, size));
    // A JPEG has no alpha channel and reads as fully opaque; judged by opacity it would count as
    // all ink.
    const double coverage = inkCoverage(image, file.endsWith(QLatin1String(".jpg")));
    // The bounds catch blank and filled canvases. A 24 by 24 icon has 576 pixels, so between 18
    // and 518 of them must carry ink.
    QVERIFY2(coverage >= 0.03 && coverage <= 0.9, qPrintable(QString::number(coverage)));
}

void tst_pictures::toolBarIconsDistinct()
{
    QHash<QByteArray, QString> seen;
    const QStringList icons = toolBarIcons();
    for (const QString& file : icons) {
        // One pixel format for all makes the bytes comparable: the same drawing stored with a
        // palette and in full colour would otherwise differ.
        const QImage image = QImage(path(file)).convertToFormat(QImage::Format_ARGB32);
        const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
        QVERIFY2(!seen.contains(pixels), qPrintable(file + " equals " + seen.value(pixels)));
        seen.insert(pixels, file);
    }
}

// The density buttons: opaque white squares whose lattice thickens with the
// percentage, grey when off and black when on.
void tst_pictures::densityPictures()
{
    double previous = 0;
    for (const char* percent : {"10", "25", "50", "75", "100"}) {
        const QImage off(path(QString::fromLatin1(percent) + "_off.png"));
        const QImage on(path(QString::fromLatin1(percent) + "_on.png"));
        // The loops below read a fixed 64 by 64 square, so the sizes must be settled first.
        QCOMPARE(off.size(), QSize(64, 64));
        QCOMPARE(on.size(), QSize(64, 64));
        QCOMPARE(qAlpha(off.pixel(32, 32)), 255);
        const double coverage = inkCoverage(on, true);
        // Starting from 0, this also demands some ink in the 10 percent picture.
        QVERIFY2(coverage > previous, percent);
        previous = coverage;
        int darkest = 255;
        int darkestOff = 255;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                darkest = qMin(darkest, qGray(on.pixel(x, y)));
                darkestOff = qMin(darkestOff, qGray(off.pixel(x, y)));
            }
        }
        QVERIFY2(darkest < 30, percent);
        QVERIFY2(darkestOff > 100 && darkestOff < 200, percent);
        QCOMPARE(qGray(on.pixel(1, 1)), darkest); // the frame
    }
}

QTEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
