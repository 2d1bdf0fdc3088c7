// Settings files that cannot be written: the data folder below a regular
// file (a folder that cannot be made, also as root) and a file-size limit
// (a full disk). Each failure names the file and the system's reason, and
// the old file stays as it was.
#include "app/CGlobalSettings.h"
#include "app/TextFiles.h"
#include "app/preferenceLoader.h"
#include "fileSizeLimit.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {

// The expected text is asked from the C library at run time, so the comparisons do not depend on
// the wording or language of its messages.
QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A file that cannot be opened gives a marker instead of an empty array, so a failed comparison
// tells a lost file from an emptied one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// The functions share the static folders of CGlobalSettings. initTestCase() leaves dataDir at a
// path that cannot be made, and several functions count on that. Those that need a writable folder
// point dataDir elsewhere for a while and must put it back for the ones after them.
class tst_writefailures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // An empty regular file is enough: making a folder at blocker/data has to pass through it
        // and fails with ENOTDIR, which no permission can override.
        QFile blocker(m_dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Has to be set before initFolders(), whose recorded failure the next function compares.
        qputenv("KORVALINDER_DATA_DIR", m_dir.filePath("blocker/data").toLocal8Bit());
        CGlobalSettings::initFolders();
    }

    void startNamesTheDataFolderThatCannotBeMade()
    {
        QCOMPARE(CGlobalSettings::dataDirFailure.file, CGlobalSettings::dataDir);
        QCOMPARE(CGlobalSettings::dataDirFailure.reason, reason(ENOTDIR));
    }

    // A read-only home (a read-only mount of its own): the start gives the
    // reason the first folder could not be made, not that the next is missing.
    void readOnlyHomeGivesTheFirstReason()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        // systemEnvironment() includes the variable that initTestCase() set in this process. It
        // and XDG_DATA_HOME have to go, or the probe's folder would not follow from HOME.
        env.remove("KORVALINDER_DATA_DIR");
        env.remove("XDG_DATA_HOME");
        QProcess probe;
        probe.setProcessEnvironment(env);
        // The user namespace lets an ordinary user mount. In the script $0 is the home folder and
        // $1 the probe; exec puts the probe in the shell's place, so the exit code is the probe's
        // own. When the mount fails, && keeps the probe from running against a writable home.
        probe.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c",
                                "mount -t tmpfs -o ro tmpfs \"$0\" && exec \"$1\"", home.path(), KORV_FOLDERS_PROBE});
        QVERIFY2(probe.waitForFinished(-1), qPrintable(probe.errorString()));
        const QString output = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
        // Both conditions count: a refused namespace or mount prints nothing on standard output,
        // while a probe that printed something goes on to the comparison whatever its exit code.
        if (probe.exitCode() != 0 && output.isEmpty())
            QSKIP(qPrintable("No read-only mount of its own here: " + probe.readAllStandardError()));
        // The home is an empty read-only mount, so making .local fails with EROFS. Going on to
        // .local/share would fail with ENOENT, as its parent is missing, and that reason must not
        // replace the first.
        QCOMPARE(output, home.path() + "/.local/share/Korvalinder/.zuruduvudedadudoro/2.0.7|" + reason(EROFS));
    }

    // The engine definitions go to the temporary folder, and slicing works.
    void engineDefinitionsUnpackedWhereTheyCanBe()
    {
        // dataDir still lies below the blocker file here, so the definition can only land in the
        // temporary folder.
        const QString file = CGlobalSettings::unpackMachineDefinition(CGlobalSettings::MachineDual);
        QCOMPARE(file, CGlobalSettings::tempDir + "/resources/Korvalinder_Dual.def.json");
        const QStringList unpacked{"Korvalinder_Dual.def.json", "fdmprinter.def.json", "fdmextruder.def.json",
                                   "Korvalinder_Dual_extruder_left.def.json"};
        // QFileInfo gives size 0 for a file that does not exist, so one check covers both missing
        // and nearly empty files.
        for (const QString& name : unpacked)
            QVERIFY2(QFileInfo(CGlobalSettings::tempDir + "/resources/" + name).size() > 100, qPrintable(name));
        QCOMPARE(CGlobalSettings::unpackMachineDefinition(CGlobalSettings::MachineSingle),
                 CGlobalSettings::tempDir + "/resources/Korvalinder.def.json");
    }

    // Where nothing can be written whole, no definition is left cut short.
    void fullDiskLeavesNoDefinitionCutShort()
    {
        const QString saved = CGlobalSettings::dataDir, savedTemp = CGlobalSettings::tempDir;
        // Both folders can be written here, so the size limit alone makes the unpacking fail.
        CGlobalSettings::dataDir = m_dir.filePath("full");
        CGlobalSettings::tempDir = m_dir.filePath("fulltemp");
        QVERIFY(QDir().mkpath(CGlobalSettings::dataDir) && QDir().mkpath(CGlobalSettings::tempDir));
        {
            // The inner block ends the limit before the folders are inspected.
            FileSizeLimit full(4096);
            CGlobalSettings::unpackMachineDefinition(CGlobalSettings::MachineSingle);
        }
        CGlobalSettings::dataDir = saved;
        CGlobalSettings::tempDir = savedTemp;
        for (const QString& folder : QStringList{"full/resources", "fulltemp/resources"}) {
            // A write cut off by the limit ends at 4096 bytes exactly, so a smaller file was not
            // cut by it. A folder that was never made lists nothing and passes.
            for (const QFileInfo& left : QDir(m_dir.filePath(folder)).entryInfoList(QDir::Files))
                QVERIFY2(left.size() < 4096, qPrintable(left.filePath())); // whole, as it fits
            QVERIFY(!QFile::exists(m_dir.filePath(folder) + "/fdmprinter.def.json"));
        }
    }

    void settingsAndPreferencesNameTheirFileAndReason()
    {
        WriteFailure failure;
        QVERIFY(!CGlobalSettings::saveSettings(&failure));
        QCOMPARE(failure.file, CGlobalSettings::settingsFilePath());
        // Only the presence of a reason is checked here; fullDiskKeepsTheOldFile() compares the
        // exact text for this file.
        QVERIFY2(!failure.reason.isEmpty(), qPrintable(failure.reason));

        preferenceSettings record;
        // Cleared so that the file and reason left by saveSettings() cannot pass for those of the
        // preference record.
        failure = WriteFailure();
        QVERIFY(!preferenceLoader().saveCurrentPreference(&record, &failure));
        QCOMPARE(failure.file, CGlobalSettings::dataDir + "/machine/curPreference");
        QCOMPARE(failure.reason, reason(ENOTDIR));
    }

    // A full disk: the settings file through QSettings and a text file
    // through the atomic writer keep their old bytes.
    void fullDiskKeepsTheOldFile()
    {
        const QString saved = CGlobalSettings::dataDir;
        CGlobalSettings::dataDir = m_dir.filePath("data");
        // QFile makes no folders, so they must exist before the old files are written.
        QVERIFY(QDir().mkpath(CGlobalSettings::dataDir + "/windows"));
        // Taken while dataDir points at the writable folder, since dataDir is back at its old
        // value when the paths are compared.
        const QString settings = CGlobalSettings::settingsFilePath();
        const QString text = m_dir.filePath("data/text");
        const QString named = m_dir.filePath("data/named");
        for (const QString& file : {settings, text, named}) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // These are 22 bytes, more than the limit of 16 below: a file rewritten in place could
            // not come out the same. Leaving the loop body closes the file and flushes it before
            // the limit starts.
            old.write("[General]\nIP=10.0.0.9\n");
        }
        WriteFailure failure;
        QString textReason, namedReason;
        {
            FileSizeLimit full(16);
            QVERIFY(!CGlobalSettings::saveSettings(&failure));
            QVERIFY(!TextFiles::writeAtomically(text, QString(100, 'x'), &textReason));
            QVERIFY(!TextFiles::writeAtomicallyAs(named, "saving-XXXXXX", QByteArray(100, 'x'), &namedReason));
        }
        // Put back before the comparisons, because a failing one returns from the function at
        // once.
        CGlobalSettings::dataDir = saved;
        QCOMPARE(failure.file, settings);
        // A file-size limit is reported as EFBIG, where a disk that is really full gives ENOSPC.
        QCOMPARE(failure.reason, reason(EFBIG));
        QCOMPARE(textReason, reason(EFBIG));
        QCOMPARE(namedReason, reason(EFBIG));
        for (const QString& file : {settings, text, named})
            QCOMPARE(contents(file), QByteArray("[General]\nIP=10.0.0.9\n"));
        // No temporary file such as saving-XXXXXX may stay behind. entryList() sorts by name,
        // hence this order.
        QCOMPARE(QDir(m_dir.filePath("data")).entryList(QDir::Files), (QStringList{"named", "text"}));
    }

    // The common reasons read in the user's language; any other as the system gave it.
    void reasonsInTheUserLanguage_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("german");
        QString missing;
        // This reason comes from a real failed write, so the row also shows that the text the
        // writer reports is one the translation knows.
        QVERIFY(!TextFiles::writeAtomically(m_dir.filePath("missing/file"), QString("x"), &missing));
        QTest::newRow("no such folder, from a write") << missing << "Datei oder Ordner nicht gefunden";
        QTest::newRow("no permission") << qt_error_string(EACCES) << "Keine Berechtigung";
        QTest::newRow("disk full") << qt_error_string(ENOSPC) << "Auf dem Gerät ist kein Speicherplatz mehr frei";
        QTest::newRow("read-only") << qt_error_string(EROFS) << "Das Dateisystem ist nur lesbar";
        // The same text on both sides: a reason without a translation must come through unchanged.
        QTest::newRow("another reason") << qt_error_string(EIO) << qt_error_string(EIO);
    }

    void reasonsInTheUserLanguage()
    {
        QFETCH(QString, reason);
        QFETCH(QString, german);
        // Registers the compiled-in resource explicitly, which is needed when it is linked from a
        // static library.
        Q_INIT_RESOURCE(lang);
        const WriteFailure failure{"/data/file", reason};
        QCOMPARE(failure.text(), "/data/file\n" + reason);
        QTranslator translator;
        QVERIFY(translator.load(":/lang/de"));
        QCoreApplication::installTranslator(&translator);
        // The record was made before the translator was installed, so text() has to translate when
        // called. The result is kept and the translator removed first, so a failed comparison
        // cannot leave it installed.
        const QString shown = failure.text();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, "/data/file\n" + german);
    }

private:
    QTemporaryDir m_dir;
};

// A core application is enough for the translator and needs no display.
QTEST_GUILESS_MAIN(tst_writefailures)
#include "tst_writefailures.moc"
