/*
 * Checks the lists of recently used files, which live twice: in static members of CGlobalSettings
 * and in the QSettings store. Additions go to both, and waitForRecentFileWrites() is called before
 * the store is read or cleared, as a write may still be under way. init() empties both sides, so
 * the tests do not depend on their order.
 */
#include "app/CGlobalSettings.h"

#include <QSettings>
#include <QtTest>

class TestRecentFiles : public QObject
{
    Q_OBJECT
    static QStringList stored(const QString& key)
    {
        CGlobalSettings::waitForRecentFileWrites();
        return QSettings("Korvalinder", "zuruduvudedadudoro").value(key).toStringList();
    }

private slots:
    void init()
    {
        // A write left over from the previous test must land before the store is cleared, not
        // after it.
        CGlobalSettings::waitForRecentFileWrites();
        QSettings("Korvalinder", "zuruduvudedadudoro").clear();
        CGlobalSettings::recentModelFile.clear();
        CGlobalSettings::recentKeyFile.clear();
    }

    void newestFirstWithoutDuplicates()
    {
        for (const char* path : {"/m/a.stl", "/m/b.stl", "/m/c.stl"})
            CGlobalSettings::addRecentFile(CGlobalSettings::ModelFile, path);
        // The list was c, b, a. Adding a again moves it to the front instead of repeating it,
        // giving a, c, b.
        CGlobalSettings::addRecentFile(CGlobalSettings::ModelFile, "/m/a.stl");
        const QStringList expected{"/m/a.stl", "/m/c.stl", "/m/b.stl"};
        QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::ModelFile), expected);
        QCOMPARE(stored("recentModelFile"), expected);
    }

    void atMostFiveAndCaseSensitive()
    {
        // Six additions to a list of five push out the oldest, 1.pkey.
        for (int i = 1; i <= 6; ++i)
            CGlobalSettings::addRecentFile(CGlobalSettings::KeyFile, QString("/k/%1.pkey").arg(i));
        QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::KeyFile),
                 QStringList({"/k/6.pkey", "/k/5.pkey", "/k/4.pkey", "/k/3.pkey", "/k/2.pkey"}));
        // Paths differing only in case are separate entries, so the old one moves to second place.
        CGlobalSettings::addRecentFile(CGlobalSettings::KeyFile, "/k/6.PKEY");
        QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::KeyFile).first(), QString("/k/6.PKEY"));
        QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::KeyFile).at(1), QString("/k/6.pkey"));
    }

    void storeIsTheMaster()
    {
        // The in-memory list from the settings file shows until the first addition.
        CGlobalSettings::recentModelFile = QStringList{"/from/ini.stl"};
        // Written straight to the store, so memory and store now disagree.
        QSettings("Korvalinder", "zuruduvudedadudoro").setValue("recentModelFile", QStringList{"/native.stl"});
        QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::ModelFile), QStringList{"/from/ini.stl"});
        CGlobalSettings::addRecentFile(CGlobalSettings::ModelFile, "/new.stl");
        // The addition builds on the stored list and replaces the one in memory, so
        // "/from/ini.stl" is gone.
        QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::ModelFile), QStringList({"/new.stl", "/native.stl"}));
    }

    void typesWithoutAList()
    {
        CGlobalSettings::addRecentFile(CGlobalSettings::ModelFile, "/m/a.stl");
        // Plugin and other files have no list: adding them changes nothing, and asking for plugins
        // or screenshots returns the model list.
        CGlobalSettings::addRecentFile(CGlobalSettings::PluginFile, "/plugin.so");
        CGlobalSettings::addRecentFile(CGlobalSettings::OtherFile, "/other.txt");
        QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::PluginFile), QStringList{"/m/a.stl"});
        QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::ScreenshotFile),
                 CGlobalSettings::getRecentFiles(CGlobalSettings::ModelFile));
        QVERIFY(stored("recentPluginsFile").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
