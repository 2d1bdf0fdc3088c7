/*
 * Checks what prepareDisplayPlatform does to the environment and to the high-DPI attribute. The
 * table rows set or unset two variables, make the call and compare QT_QPA_PLATFORM with the
 * expected value, where "-" stands for a variable that is not set.
 */
#include "app/displayPlatform.h"

#include <QCoreApplication>
#include <QtTest>

// Runs without an application object: the settings must precede it.
class tst_displayplatform : public QObject
{
    Q_OBJECT
private slots:
    void platform_data();
    void platform();
    void highDpiPixmaps();
};

void tst_displayplatform::platform_data()
{
    QTest::addColumn<QByteArray>("platform"); // "-" unset
    QTest::addColumn<QByteArray>("wayland");  // "-" unset
    QTest::addColumn<QByteArray>("expected"); // "-" unset

    QTest::newRow("wayland session") << QByteArray("-") << QByteArray("wayland-0") << QByteArray("xcb");
    QTest::newRow("chosen platform kept")
        << QByteArray("offscreen") << QByteArray("wayland-0") << QByteArray("offscreen");
    QTest::newRow("X session") << QByteArray("-") << QByteArray("-") << QByteArray("-");
    // A variable that is set but empty counts as no Wayland session, so no platform is chosen.
    QTest::newRow("empty wayland display") << QByteArray("-") << QByteArray("") << QByteArray("-");
}

void tst_displayplatform::platform()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, expected);
    // Unsetting has to differ from setting an empty value, since the rows test both.
    auto set = [](const char* name, const QByteArray& value) {
        if (value == "-")
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("QT_QPA_PLATFORM", platform);
    set("WAYLAND_DISPLAY", wayland);

    prepareDisplayPlatform();

    if (expected == "-")
        QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    else
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected);
}

void tst_displayplatform::highDpiPixmaps()
{
    // Cleared first because the platform rows have already made the call, and the attribute would
    // still be set from them.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, false);
    prepareDisplayPlatform();
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps));
}

QTEST_APPLESS_MAIN(tst_displayplatform)
#include "tst_displayplatform.moc"
