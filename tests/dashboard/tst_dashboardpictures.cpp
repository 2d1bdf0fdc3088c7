/*
 * Builds one table row for each picture path and decodes it as an image, so a renamed or missing
 * resource fails under its own path. loads_data writes out the paths, many of them from a name
 * pattern and a list of states, and loads then checks the size and transparency of one decoded
 * picture per row.
 */
#include "dialTestSupport.h"

#include <QImage>
#include <QtTest>

// Every picture the dashboard names loads from the resources, by the name
// the code uses: with or without suffix, blank included.
class tst_dashboardpictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DialTest::initResources(); }
    void loads_data();
    void loads();
};

void tst_dashboardpictures::loads_data()
{
    QTest::addColumn<QString>("path");
    QStringList paths{":/home/Images/logo.png"};
    // Eight stems with three states each give 24 rows, from build_level_off.png to
    // vendaro_dis.png.
    for (const char* stem :
         {"build_level", "fillament", "dashboard", "settings", "select_file", "jog_mode", "camera", "vendaro"})
        for (const char* state : {"off", "on", "dis"})
            paths << QStringLiteral(":/home/Images/%1_%2.png").arg(stem, state);
    for (const char* name : {"x", "y", "z", "plus", "minus", "home_position"})
        paths << QStringLiteral(":/jog/images/%1.png").arg(name) << QStringLiteral(":/jog/images/%1_on.png").arg(name);
    for (const char* name : {"bouton_pl", "bouton_mn"})
        paths << QStringLiteral(":/preheat/Images/%1.png").arg(name)
              << QStringLiteral(":/preheat/Images/%1_on.png").arg(name);
    // QImage opens a name without a suffix as it stands or, failing that, with the extensions it
    // can read, so the circle rows hold either way.
    paths << ":/blinkled/images/bottom circle.png"
          << ":/blinkled/images/circle"
          << ":/blinkled/images/circle_off";
    paths << ":/ftp/images/folder.png"
          << ":/ftp/images/file.png"
          << ":/ftp/images/folder_up.png";
    for (const char* name : {"blink_led", "pre_heat", "parameter"})
        for (int state : {2, 3, 4})
            paths << QStringLiteral(":/settings/Images/%1_%2.png").arg(name).arg(state);
    paths << ":/common/Images/home.png"
          << ":/common/Images/home-on.png"
          << ":/common/Images/setting.png"
          << ":/common/Images/setting-on.png";
    for (const char* name : {"wifi", "sd_card"})
        paths << QStringLiteral(":/select_file/Images/%1.png").arg(name)
              << QStringLiteral(":/select_file/Images/%1_on.png").arg(name);
    // The empty state gives the plain name, so play yields play.png, play_off.png and play_on.png.
    for (const char* name : {"play", "pause", "stop"})
        for (const char* state : {"", "_off", "_on"})
            paths << QStringLiteral(":/dashboard/Images/%1%2.png").arg(name, state);
    for (const char* name :
         {"check", "check-ok", "check-error", "bottom_off", "bottom_on", "bottom_stop", "bottom_disable"})
        paths << QStringLiteral(":/buildlevel/images/%1").arg(name);
    paths << ":/changefilament/images/extruder.png"
          << ":/changefilament/images/extruder_on.png";
    // The path doubles as the row name, so a failure names its picture.
    for (const QString& path : qAsConst(paths))
        QTest::newRow(qPrintable(path)) << path;
}

void tst_dashboardpictures::loads()
{
    QFETCH(QString, path);
    const QImage image(path);
    // A missing or undecodable file gives a null image and no error, so this comes before any
    // pixel is read.
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= 16 && image.height() >= 16);
    // Some ink, and transparent corners or margins round it.
    int opaque = 0;
    // Counts pixels with any alpha, faint ones too. Without an alpha channel each pixel reads as
    // 255, so a 16 x 16 picture gives 256 of 256 and fails below.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 0;
    QVERIFY(opaque > 0 && opaque < image.width() * image.height());
}

QTEST_MAIN(tst_dashboardpictures)
#include "tst_dashboardpictures.moc"
