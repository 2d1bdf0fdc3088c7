#include "app/CGlobalSettings.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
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
};

QTEST_GUILESS_MAIN(tst_termination)
#include "tst_termination.moc"
