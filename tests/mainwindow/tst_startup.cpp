/*
 * Starts a separate probe program with chosen arguments and environments and checks what each run
 * leaves behind: exit code, output, settings, window layout, logs and temporary folders. runProbe
 * blocks until the process has ended, so the tests read the disk only after the probe has finished
 * writing. Preferences travel to the probe through files: a test saves a record, and the next run
 * picks it up. Most runs use the same data folder as this process, so what one test leaves there
 * is the starting state of the next.
 */
#include "app/CGlobalSettings.h"
#include "app/preferenceLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int exitCode = 0;
    QString output;
};

// An empty tempRoot keeps the inherited TMPDIR, and an empty workDir keeps the caller's working
// directory. The two error codes, -1000 and -2000, lie outside the 0 to 255 of a Unix exit status,
// so no real exit can be mistaken for them.
Run runProbe(const QStringList& args = {}, const QString& tempRoot = QString(), const QString& workDir = QString(),
             QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
{
    QProcess probe;
    // Debug messages on standard error and text on standard output end up in one string, which the
    // tests search as a whole.
    probe.setProcessChannelMode(QProcess::MergedChannels);
    if (!tempRoot.isEmpty())
        env.insert("TMPDIR", tempRoot);
    probe.setProcessEnvironment(env);
    probe.setWorkingDirectory(workDir);
    probe.start(QStringLiteral(KORV_STARTUP_PROBE), args);
    Run run;
    // Two minutes. On this early return the destructor of QProcess kills a probe that still runs.
    if (!probe.waitForFinished(120000))
        return {-1000, "timed out"};
    // exitCode() means something only after a normal exit, so a crash gets its own number.
    run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -2000;
    run.output = QString::fromUtf8(probe.readAll());
    return run;
}

QString logFolder()
{
    return QDir::homePath() + "/Documents";
}

QStringList logFiles()
{
    // Gives bare file names, to be joined with logFolder() before opening; a missing folder gives
    // an empty list.
    return QDir(logFolder()).entryList({"korvalinder_log_*.txt"}, QDir::Files);
}

// Saves a fresh record, so every other preference goes back to its default as well, such as a
// decimal mark set by systemLanguage.
void setDebugMode(bool on)
{
    preferenceSettings record;
    record.DebugMode = on;
    preferenceLoader().saveCurrentPreference(&record);
}

// Every file and folder below dir.
QStringList tree(const QString& dir)
{
    QStringList entries;
    // Hidden matters because the data folder has a component that starts with a dot; without it
    // that part would go unseen.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    // QDirIterator promises no order, and two listings are compared element by element.
    entries.sort();
    return entries;
}

QString tempBase()
{
    // The parent of this process's own folder: for tempDir "base/4711" it gives "base", where each
    // running instance has a folder named by its process id.
    return QFileInfo(CGlobalSettings::tempDir).absolutePath();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and the tests rely on it: the first one
// needs a data folder in which no run has saved settings yet.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CGlobalSettings::initFolders(); }

    void withoutOpenGLNothingButTheFoldersIsWritten()
    {
        const Run run = runProbe({"--no-gl"});
        QCOMPARE(run.exitCode, 255);
        QVERIFY(!QFile::exists(CGlobalSettings::settingsFilePath()));
        QVERIFY(!QFile::exists(CGlobalSettings::dataDir + "/windows/mwsettings.dat"));
        QVERIFY(QFile::exists(CGlobalSettings::dataDir + "/machine/curPreference"));
        QVERIFY(logFiles().isEmpty());
        // Only this test process's own instance folder remains.
        QCOMPARE(QDir(tempBase()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QString::number(QCoreApplication::applicationPid())});
    }

    void unusableTemporaryFolderCreatesNothingElsewhere()
    {
        QTemporaryDir work;
        // A plain file where the temporary folder should be: no folder can be created below it,
        // whatever the user's rights.
        QFile notAFolder(work.filePath("tmp"));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.close();
        // The working directory is the same folder, so anything created through a relative path
        // would show up beside "tmp".
        const Run run = runProbe({"--no-gl"}, notAFolder.fileName(), work.path());
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"tmp"});
    }

    void normalRunSavesAndCleansUp()
    {
        setDebugMode(false);
        const Run run = runProbe();
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QVERIFY(QFile::exists(CGlobalSettings::settingsFilePath()));
        // The first run opens maximised and stores that before the settings are written.
        QCOMPARE(QSettings(CGlobalSettings::settingsFilePath(), QSettings::IniFormat).value("bMaxmized").toString(),
                 QString("true"));
        // size() is 0 for a missing file, so this checks both that the layout exists and that it
        // has content.
        QVERIFY(QFileInfo(CGlobalSettings::dataDir + "/windows/mwsettings.dat").size() > 1);
        QVERIFY(logFiles().isEmpty());
        // The one folder left is this test process's own; the probe has removed its folder.
        QCOMPARE(QDir(tempBase()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        QVERIFY(!run.output.contains("probe closing")); // debug lines are dropped without debug mode
        QVERIFY2(!run.output.contains("message box:"), qPrintable(run.output));
    }

    void windowNotMaximisedLastTimeOpensRestored()
    {
        // As left by a run that ended with a normal-sized window.
        QSettings(CGlobalSettings::settingsFilePath(), QSettings::IniFormat).setValue("bMaxmized", false);
        // The temporary QSettings above has already written its file when destroyed. With the
        // layout gone too, only that value tells of the last window state.
        QFile::remove(CGlobalSettings::dataDir + "/windows/mwsettings.dat");
        const Run run = runProbe();
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        // Compared as text because a missing key gives an empty string, while toBool() would turn
        // it into false.
        QCOMPARE(QSettings(CGlobalSettings::settingsFilePath(), QSettings::IniFormat).value("bMaxmized").toString(),
                 QString("false"));
    }

    // Without an override the data lives below the data home, never in the
    // folder of the program, which may be a build folder.
    void dataFolderBelowTheDataHome()
    {
        QTemporaryDir dataHome;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("KORVALINDER_DATA_DIR");
        env.insert("XDG_DATA_HOME", dataHome.path());
        const QString programDir = QFileInfo(QStringLiteral(KORV_STARTUP_PROBE)).absolutePath();
        // The program's folder may already hold other files, so it is compared with itself before
        // the run instead of with an empty list.
        const QStringList before = tree(programDir);
        const Run run = runProbe({}, QString(), QString(), env);
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QCOMPARE(tree(programDir), before);
        const QString data = dataHome.path() + "/Korvalinder/.zuruduvudedadudoro/2.0.7";
        QVERIFY(QFile::exists(data + "/machine/curPreference"));
        QVERIFY(QFile::exists(data + "/windows/gsettings.ini"));
        QVERIFY(QDir(data + "/profile/materials").exists());
    }

    // The language "sys" takes the system's: the window comes up in it and,
    // with the dot mark off, spin boxes show the language's decimal mark.
    void systemLanguage_data()
    {
        // Each row expects a menu title and a number. Italian "File" equals the English word, so
        // there the comma tells the difference; Japanese uses a point even with the dot mark off.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("dotMark");
        QTest::addColumn<QString>("shown");
        QTest::newRow("de") << "de_DE.UTF-8" << false << "Datei|0,20";
        QTest::newRow("fr") << "fr_FR.UTF-8" << false << "Fichier|0,20";
        QTest::newRow("es") << "es_ES.UTF-8" << false << "Archivo|0,20";
        QTest::newRow("it") << "it_IT.UTF-8" << false << "File|0,20";
        QTest::newRow("ja") << "ja_JP.UTF-8" << false << QString::fromUtf8("ファイル|0.20");
        QTest::newRow("ru") << "ru_RU.UTF-8" << false << QString::fromUtf8("Файл|0,20");
        QTest::newRow("de, dot mark") << "de_DE.UTF-8" << true << "Datei|0.20";
    }

    void systemLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(bool, dotMark);
        QFETCH(QString, shown);
        preferenceSettings record;
        // The record is saved with its default language, so this default must be "sys" for the
        // test to mean anything.
        QCOMPARE(record.Language, QString("sys"));
        record.UsingDotDecimalMark = dotMark;
        preferenceLoader().saveCurrentPreference(&record);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL outranks the other locale variables, so a setting inherited from the caller
        // cannot win.
        env.insert("LC_ALL", locale);
        env.insert("LANG", locale);
        const Run run = runProbe({"--shown"}, QString(), QString(), env);
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        // The newline closes the match: "0,20" does not pass for "0,200".
        QVERIFY2(run.output.contains("shown: " + shown + "\n"), qPrintable(run.output));
    }

    // The log file stays after this test, so tests that expect no log must be declared before it.
    void debugModeWritesTheLog()
    {
        setDebugMode(true);
        const Run run = runProbe();
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        const QStringList logs = logFiles();
        QCOMPARE(logs.size(), 1);
        QFile log(logFolder() + "/" + logs.first());
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        // Matches a line that begins like "09:05:07.123 : ".
        const QRegularExpression format("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} : ");
        for (const QString& line : lines)
            QVERIFY2(format.match(line).hasMatch(), qPrintable(line));
        QVERIFY(!lines.first().endsWith(": start"));
        QVERIFY(!lines.first().contains("korvalinder_log_"));
        QVERIFY(lines.join('\n').contains("probe closing"));
        // Messages sent before the handler was installed, or after the log was
        // closed, went to standard error.
        QVERIFY(run.output.contains("start"));
        QVERIFY(run.output.contains("window destroyed"));
        QVERIFY(!lines.join('\n').contains("window destroyed"));
        // The box that tells where the log goes (the probe shows it at once).
        QVERIFY2(run.output.contains("message box: information, OK||Debugging information will be stored to the "
                                     "file:\n"
                                     + log.fileName() + "\n"),
                 qPrintable(run.output));
        // The preference is on disk and would otherwise apply to the next test's run.
        setDebugMode(false);
    }

    // The real OpenGL check on a platform that has no OpenGL at all: offscreen
    // without an X display to borrow GLX from.
    void platformWithoutOpenGLEndsQuietly()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("DISPLAY");
        const QString layout = CGlobalSettings::dataDir + "/windows/mwsettings.dat";
        // Earlier runs have left a layout; only after removing it does its absence show that this
        // run wrote none.
        QFile::remove(layout);
        const Run run = runProbe({}, QString(), QString(), env);
        QVERIFY2(run.exitCode == 255, qPrintable(run.output));
        QVERIFY(!QFile::exists(layout));
    }
};

// Needs no display for the test process itself; windows exist only in the probe.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
