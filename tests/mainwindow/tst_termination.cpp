#include "app/CGlobalSettings.h"
#include "mainWindowAccess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

class tst_termination : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CGlobalSettings::initFolders(); }

    // SIGTERM (a desktop logout) and SIGHUP end the program as Quit does:
    // a normal exit that writes the settings, and a Preferences change made
    // before it is there at the next start.
    void signalEndsLikeQuit_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("startAgain");
        QTest::newRow("SIGTERM") << int(SIGTERM) << true;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
    }
    void signalEndsLikeQuit()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, startAgain);
        QFile::remove(CGlobalSettings::settingsFilePath());

        QProcess running;
        running.start(KORV_TERMINATION_PROBE, {"--change"});
        QString changed;
        while (!changed.contains('\n')) {
            QVERIFY2(running.waitForReadyRead(-1), qPrintable(running.readAllStandardError()));
            changed += QString::fromUtf8(running.readAllStandardOutput());
        }
        QVERIFY2(changed.startsWith("changed: "), qPrintable(changed));
        ::kill(pid_t(running.processId()), signalNumber);
        QVERIFY(running.waitForFinished(-1));
        QCOMPARE(running.exitStatus(), QProcess::NormalExit);
        QCOMPARE(running.exitCode(), 0);
        QVERIFY(QFile::exists(CGlobalSettings::settingsFilePath()));
        if (!startAgain)
            return;

        QProcess next;
        next.start(KORV_TERMINATION_PROBE, {"--show"});
        QVERIFY(next.waitForFinished(-1));
        QCOMPARE(next.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(next.readAllStandardOutput()).trimmed(),
                 changed.trimmed().replace("changed", "shown"));
    }

    // A close answered Discard as the layers of a slice are prepared for the
    // view, whose end then shows its balloon: the program ends all the same,
    // writing the window layout and the settings and removing its
    // temporary folder.
    void discardedCloseEndsTheProgram_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("the window's close") << "--window";
        QTest::newRow("a log-out closing every window") << "--all";
    }
    void discardedCloseEndsTheProgram()
    {
        QFETCH(QString, close);
        QTemporaryDir dir;
        const QString cube = dir.filePath("cube.stl");
        QVERIFY(writeFile(cube, binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20))));
        const QString layout = CGlobalSettings::dataDir + "/windows/mwsettings.dat";
        QFile::remove(layout);
        QFile::remove(CGlobalSettings::settingsFilePath());

        QProcess running;
        running.start(KORV_CLOSE_PROBE, {close, "-o", cube});
        QVERIFY(running.waitForFinished(-1));
        const QString out = QString::fromUtf8(running.readAllStandardOutput());
        QVERIFY2(out.contains("asked: The platform holds changes that are not saved in a project."), qPrintable(out));
        QVERIFY2(out.contains("shown after the answer: Preparing layers for rendering done"), qPrintable(out));
        QVERIFY2(!out.contains("idle with no window"), qPrintable(out));
        QCOMPARE(running.exitStatus(), QProcess::NormalExit);
        QCOMPARE(running.exitCode(), 0);
        QVERIFY(QFile::exists(layout));
        QVERIFY(QFile::exists(CGlobalSettings::settingsFilePath()));
        const QString temp = out.section("temp: ", 1).section('\n', 0, 0);
        QVERIFY2(!temp.isEmpty() && !QDir(temp).exists(), qPrintable(temp));
    }
};

QTEST_GUILESS_MAIN(tst_termination)
#include "tst_termination.moc"
