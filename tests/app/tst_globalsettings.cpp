/*
 * Checks the program's folders, unpacked machine definitions, settings file and per-instance
 * temporary folder against real files. The tests share the static state of CGlobalSettings:
 * initTestCase builds the folders once, the first test looks at the fresh state, and later tests
 * change fields and mostly put them back. Settings tests write the file, call loadSettings and
 * compare the fields. Folder tests use temporary roots of their own, and tables supply the
 * damaged, irregular and out-of-range cases.
 */
#include "app/CGlobalSettings.h"
#include "app/InstanceTempDir.h"
#include "irregularFile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The files expected in the resources folder after unpacking: three machine definitions, then the
// generic and extruder ones. Each is also compared with the resource of the same name.
const QStringList kDefinitionFiles = {"Korvalinder.def.json",
                                      "Korvalinder_Plus.def.json",
                                      "Korvalinder_Dual.def.json",
                                      "fdmprinter.def.json",
                                      "fdmextruder.def.json",
                                      "Korvalinder_Dual_extruder_left.def.json",
                                      "Korvalinder_Dual_extruder_right.def.json"};

// Worked out at each call, because some tests point dataDir to another folder for a while.
QString resourcesDir()
{
    return CGlobalSettings::dataDir + "/resources";
}

// The old file goes first, so keys of an earlier call do not remain and count as present. The
// values reach the disk at the latest when s is destroyed on return, before the caller loads them.
void writeIni(const QMap<QString, QVariant>& values)
{
    QFile::remove(CGlobalSettings::settingsFilePath());
    QSettings s(CGlobalSettings::settingsFilePath(), QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        s.setValue(it.key(), it.value());
}

} // namespace

class TestGlobalSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CGlobalSettings::initFolders(); }

    // Has to run before the tests that load or set values, because it compares the defaults that
    // initFolders left.
    void firstStartBuildsTheTree()
    {
        const QString base = qEnvironmentVariable("KORVALINDER_DATA_DIR");
        QCOMPARE(CGlobalSettings::dataDir, base + "/.zuruduvudedadudoro/2.0.7");
        for (const char* sub : {"profile", "profile/materials", "machine", "windows", "resources"})
            QVERIFY2(QDir(CGlobalSettings::dataDir + "/" + sub).exists(), sub);
        // The plugins folder is not made at the start, although lastPluginsDir below already names
        // it.
        QVERIFY(!QDir(CGlobalSettings::dataDir + "/plugins").exists());
        for (const QString& name : kDefinitionFiles)
            QVERIFY2(QFileInfo(resourcesDir() + "/" + name).size() > 0, qPrintable(name));
        QVERIFY(QDir(CGlobalSettings::getProjectsDir()).exists());
        QVERIFY(CGlobalSettings::docsDir.endsWith("/zuruduvudedadudoro"));
        QVERIFY(QDir(CGlobalSettings::docsDir).exists());
        QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::ModelFile), CGlobalSettings::docsDir);
        QCOMPARE(CGlobalSettings::lastPluginsDir, CGlobalSettings::dataDir + "/plugins");
        QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::ScreenshotFile), QString());
        // The materials have indexes 0 to 3; index 4 is past the end and gives an empty string.
        QCOMPARE(CGlobalSettings::getLastMaterial(3), QString("PLA"));
        QCOMPARE(CGlobalSettings::getLastMaterial(4), QString());
        QCOMPARE(CGlobalSettings::getFormRect(CGlobalSettings::TranslationForm), QRect(0, 0, 1, 1));
        QVERIFY(CGlobalSettings::bMaxmized);
        QCOMPARE(CGlobalSettings::getSendFilePort(), 51234);
        QCOMPARE(CGlobalSettings::getRemoteControlPort(), 51235);
        QCOMPARE(CGlobalSettings::getMjpegStreamerPort(), 8080);
        QCOMPARE(CGlobalSettings::getFtpPort(), 21);
    }

    void extractedFilesMatchTheResources()
    {
        for (const QString& name : kDefinitionFiles) {
            QFile resource(":/json/resources/" + name);
            QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(name));
            QFile extracted(resourcesDir() + "/" + name);
            QVERIFY(extracted.open(QIODevice::ReadOnly));
            // Compared byte for byte, so a file cut short or changed in unpacking does not pass.
            QCOMPARE(extracted.readAll(), resource.readAll());
        }
        QFile model(resourcesDir() + "/Korvalinder_Dual.def.json");
        QVERIFY(model.open(QIODevice::ReadOnly));
        const QByteArray text = model.readAll();
        // The three bytes are the UTF-8 form of the ellipsis, which unpacking must not convert to
        // another encoding.
        QVERIFY(text.contains("M117 Printing\xe2\x80\xa6"));
        QVERIFY(!text.contains("END_"));
    }

    void secondInitChangesNothing()
    {
        const QString data = CGlobalSettings::dataDir;
        const QString temp = CGlobalSettings::tempDir;
        // A marker value: if the second call set the defaults again, this folder would turn back
        // into docsDir.
        CGlobalSettings::lastModelDir = "/somewhere/else";
        CGlobalSettings::initFolders();
        QCOMPARE(CGlobalSettings::dataDir, data);
        QCOMPARE(CGlobalSettings::tempDir, temp);
        QCOMPARE(CGlobalSettings::lastModelDir, QString("/somewhere/else"));
        // Put back for the tests that follow.
        CGlobalSettings::lastModelDir = CGlobalSettings::docsDir;
    }

    void machineDefinitionFiles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::newRow("one extruder") << 0 << "Korvalinder.def.json";
        QTest::newRow("plus") << 1 << "Korvalinder_Plus.def.json";
        QTest::newRow("dual") << 2 << "Korvalinder_Dual.def.json";
    }

    void machineDefinitionFiles()
    {
        QFETCH(int, type);
        QFETCH(QString, file);
        const QString path = resourcesDir() + "/" + file;
        // Both the machine's own file and a generic one are removed. The call returns only the
        // machine's path, but has to restore both.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::remove(resourcesDir() + "/fdmprinter.def.json"));
        QCOMPARE(CGlobalSettings::unpackMachineDefinition(CGlobalSettings::MachineDefinition(type)), path);
        for (const QString& name : kDefinitionFiles)
            QVERIFY2(QFile::exists(resourcesDir() + "/" + name), qPrintable(name));
    }

    // Other types name the folder and unpack nothing; a machine's own type
    // makes every definition it inherits whole, the generic ones too.
    void otherTypesGiveTheFolderAndExtractNothing()
    {
        // The missing file serves as a detector: it stays away after type 5, which is none of the
        // three machines, and returns after a real type. This also leaves the folder complete for
        // later tests.
        QVERIFY(QFile::remove(resourcesDir() + "/fdmextruder.def.json"));
        // The path ends with a slash and no file name.
        QCOMPARE(CGlobalSettings::unpackMachineDefinition(CGlobalSettings::MachineDefinition(5)), resourcesDir() + "/");
        QVERIFY(!QFile::exists(resourcesDir() + "/fdmextruder.def.json"));
        CGlobalSettings::unpackMachineDefinition(CGlobalSettings::MachineDual);
        QVERIFY(QFile::exists(resourcesDir() + "/fdmextruder.def.json"));
    }

    void definitionsMadeWholeWhereTheyCan_data()
    {
        QTest::addColumn<QString>("damaged"); // left in the data folder, "" for none
        // A number is the size to which the file is cut, so "0" leaves an empty file and "4096"
        // its first 4096 bytes.
        QTest::addColumn<QString>("damage");  // "gone", "zeros" (a block, same size) or the bytes kept
        // A folder that cannot be made is below a regular file: no one, root included, can make it.
        QTest::addColumn<bool>("dataMade");
        QTest::addColumn<bool>("tempMade");
        QTest::addColumn<QString>("holder"); // the folder that ends up holding them, "" for none
        const QString data = QStringLiteral("data"), temp = QStringLiteral("temp");
        QTest::newRow("generic printer missing") << "fdmprinter.def.json"
                                                 << "gone" << true << true << data;
        QTest::newRow("generic printer cut short") << "fdmprinter.def.json"
                                                   << "4096" << true << true << data;
        QTest::newRow("generic printer zeroed in place") << "fdmprinter.def.json"
                                                         << "zeros" << true << true << data;
        QTest::newRow("generic extruder cut short") << "fdmextruder.def.json"
                                                    << "0" << true << true << data;
        QTest::newRow("extruder train cut short") << "Korvalinder_Dual_extruder_right.def.json"
                                                  << "100" << true << true << data;
        // With the data folder out of reach, the definitions must land in the temporary folder
        // instead.
        QTest::newRow("data folder unwritable") << QString() << QString() << false << true << temp;
        QTest::newRow("no folder takes them") << QString() << QString() << false << false << QString();
    }

    void definitionsMadeWholeWhereTheyCan()
    {
        QFETCH(QString, damaged);
        QFETCH(QString, damage);
        QFETCH(bool, dataMade);
        QFETCH(bool, tempMade);
        QFETCH(QString, holder);
        // "blocker" is made below as a regular file, so a path through it fails with ENOTDIR
        // whatever rights the user has.
        const QString data = dataMade ? QStringLiteral("data") : QStringLiteral("blocker/data");
        const QString temp = tempMade ? QStringLiteral("temp") : QStringLiteral("blocker/temp");
        QTemporaryDir work;
        QFile blocker(work.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Both folders are static and used by the other tests, so they are kept here and put back
        // right after the call, before the checks on its result can leave the function.
        const QString savedData = CGlobalSettings::dataDir, savedTemp = CGlobalSettings::tempDir;
        CGlobalSettings::dataDir = work.filePath(data);
        CGlobalSettings::tempDir = work.filePath(temp);
        if (!damaged.isEmpty()) {
            // A complete set is unpacked first, so that there is a file to damage and only that
            // one is wrong.
            QCOMPARE(CGlobalSettings::unpackDefinitions(), resourcesDir());
            QFile file(resourcesDir() + "/" + damaged);
            if (damage == "gone")
                QVERIFY(file.remove());
            else if (damage == "zeros")
                QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(1000) && file.write(QByteArray(512, 0)) == 512);
            else
                QVERIFY(file.resize(damage.toInt()));
        }
        QString failure;
        // Asks for the dual machine, which needs the damaged generic and extruder files as well as
        // its own.
        const QString definition = CGlobalSettings::unpackMachineDefinition(CGlobalSettings::MachineDual, &failure);
        CGlobalSettings::dataDir = savedData;
        CGlobalSettings::tempDir = savedTemp;

        if (holder.isEmpty()) {
            // Each folder named, with the reason.
            QCOMPARE(definition, work.filePath(data) + "/resources/Korvalinder_Dual.def.json");
            // %3 stands twice in the pattern and is filled by one argument, as both folders fail
            // for the same reason.
            QCOMPARE(failure, QStringLiteral("%1/resources: %3; %2/resources: %3")
                                  .arg(work.filePath(data), work.filePath(temp),
                                       QString::fromLocal8Bit(std::strerror(ENOTDIR))));
            return;
        }
        QCOMPARE(failure, QString());
        QCOMPARE(definition, work.filePath(holder) + "/resources/Korvalinder_Dual.def.json");
        // The whole set is compared, not just the damaged file: the engine needs the inherited
        // files from the same folder.
        for (const QString& name : kDefinitionFiles) {
            QFile resource(":/json/resources/" + name);
            QFile unpacked(work.filePath(holder) + "/resources/" + name);
            QVERIFY(resource.open(QIODevice::ReadOnly));
            QVERIFY2(unpacked.open(QIODevice::ReadOnly), qPrintable(name));
            QVERIFY2(unpacked.readAll() == resource.readAll(), qPrintable(name));
        }
    }

    void dataFilesThatAreNoRegularFiles_data()
    {
        QTest::addColumn<QString>("file");    // in the data folder
        QTest::addColumn<QByteArray>("kind"); // as makeIrregularFile takes it; "->folder" a folder elsewhere
        for (const char* file :
             {"resources/Korvalinder_Dual.def.json", "resources/fdmprinter.def.json", "windows/gsettings.ini"}) {
            // Three files with four kinds each make 12 rows. A fifo would block a plain reader,
            // /dev/zero would never end, and /dev/null reads as empty.
            for (const char* kind : {"fifo", "->/dev/zero", "->/dev/null", "->folder"})
                QTest::addRow("%s %s", file, kind) << file << QByteArray(kind);
        }
    }

    // Read as missing or damaged: nothing waits on it or reads it without
    // end. Written anew, it is replaced, never what a link leads to.
    void dataFilesThatAreNoRegularFiles()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, kind);
        QTemporaryDir elsewhere;
        const QString path = CGlobalSettings::dataDir + "/" + file;
        // Clears the name first; the file need not exist, so the result is not checked.
        QFile::remove(path);
        // "->folder" is turned into a link to this row's own temporary folder, which must still be
        // empty at the end.
        QVERIFY(makeIrregularFile(path, kind == "->folder" ? "->" + QFile::encodeName(elsewhere.path()) : kind));
        const bool device = kind.startsWith("->/dev/");

        if (file.endsWith(".def.json")) {
            QCOMPARE(CGlobalSettings::unpackMachineDefinition(CGlobalSettings::MachineDual),
                     resourcesDir() + "/Korvalinder_Dual.def.json");
            QFile resource(":/json/resources/" + QFileInfo(file).fileName());
            QFile unpacked(path);
            QVERIFY(resource.open(QIODevice::ReadOnly));
            // A remaining link is not opened: reading through one to /dev/zero would never end.
            // The next line then reports the link as a failure.
            QVERIFY(!unpacked.symLinkTarget().isEmpty() || unpacked.open(QIODevice::ReadOnly));
            QVERIFY2(unpacked.symLinkTarget().isEmpty() && unpacked.readAll() == resource.readAll(), kind);
            // Readable by the engine, writable by its owner only, whatever stood there.
            QCOMPARE(unpacked.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::WriteGroup),
                     QFile::ReadOther);
        } else {
            const QString savedIp = CGlobalSettings::IP;
            // Differs from the default, so the check below proves that loading set the field and
            // did not just leave it alone.
            CGlobalSettings::IP = "10.0.0.7";
            CGlobalSettings::loadSettings();
            // Gone before anything can fail: a later save through a link to a
            // device as root could replace the device.
            if (device)
                QVERIFY(QFile::remove(path));
            QCOMPARE(CGlobalSettings::IP, QString("192.168.1.1")); // as without the key
            // Only the fifo and the link to a folder go on to a save. The result must be a regular
            // file under the same name, whose value can be read back.
            if (!device) {
                CGlobalSettings::IP = "10.0.0.8";
                QVERIFY(CGlobalSettings::saveSettings());
                QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
                // Cleared so that the value compared next can only come from the file.
                CGlobalSettings::IP.clear();
                CGlobalSettings::loadSettings();
                QCOMPARE(CGlobalSettings::IP, QString("10.0.0.8"));
            }
            QFile::remove(path);
            CGlobalSettings::IP = savedIp;
        }
        // Nothing may have been written through the link into the folder it leads to.
        QVERIFY(QDir(elsewhere.path()).isEmpty());
        struct stat st;
        // mid(2) takes the "->" off, which leaves the device's path. The device must still be a
        // character device and not have been replaced by a file.
        QVERIFY(!device || (stat(kind.mid(2).constData(), &st) == 0 && S_ISCHR(st.st_mode)));
    }

    void removeTempFiles()
    {
        // Called with no files present, to show that missing ones are accepted.
        CGlobalSettings::removeTempFiles(); // nothing there: no error
        for (const char* name : {"temp.gcode", "temp.stl", "temp.bin"}) {
            // Opening for writing creates the empty file, and the end of the loop body closes it.
            QFile f(CGlobalSettings::tempDir + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        CGlobalSettings::removeTempFiles();
        QVERIFY(!QFile::exists(CGlobalSettings::tempDir + "/temp.gcode"));
        QVERIFY(!QFile::exists(CGlobalSettings::tempDir + "/temp.stl"));
        // Only the two known names are removed; another file in the folder stays.
        QVERIFY(QFile::exists(CGlobalSettings::tempDir + "/temp.bin"));
    }

    void tempFolderIsPrivateAndPerInstance()
    {
        const QFileInfo instance(CGlobalSettings::tempDir);
        // The process ID names the instance's folder, inside a parent folder shared by the user's
        // instances.
        QCOMPARE(instance.fileName(), QString::number(getpid()));
        struct stat st;
        // lstat looks at the entry itself, so a link in place of the folder would not pass with
        // its target's rights.
        QCOMPARE(lstat(QFile::encodeName(instance.absolutePath()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QCOMPARE(st.st_uid, getuid());
        QCOMPARE(instance.absolutePath(), QDir::tempPath() + "/zuruduvudedadudoro-" + QString::number(getuid()));
    }

    void staleInstancesAreRemoved()
    {
        QTemporaryDir root;
        const QString base = InstanceTempDir::userBase(root.path());
        // Linux gives out no process ID as high as this, so the folder counts as left by an
        // instance that has ended.
        const QString stale = base + "/999999999";
        const QString alive = base + "/1"; // init always runs
        QVERIFY(QDir().mkpath(stale + "/projects"));
        QVERIFY(QDir().mkpath(alive));
        // A link named like an instance that ended: neither followed nor taken for a folder.
        QTemporaryDir outside;
        QFile keep(outside.filePath("keep"));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        // Its number belongs to no process either, so the clean-up looks at it. Following the link
        // would delete the file outside, which is checked at the end.
        QVERIFY(QFile::link(outside.path(), base + "/999999998"));
        // Creating a new instance's folder is what removes the stale ones; there is no separate
        // call for it.
        const QString mine = InstanceTempDir::create(root.path());
        QCOMPARE(mine, base + "/" + QString::number(getpid()));
        QVERIFY(QDir(mine).exists());
        QVERIFY(!QDir(stale).exists());
        QVERIFY(QDir(alive).exists());
        QVERIFY(QFile::exists(keep.fileName()));
    }

    void foreignOrSymlinkedBaseIsRefused_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a symlink") << true;
        QTest::newRow("another user's") << false;
    }

    // The instance takes a fresh private folder instead, and leaves nothing
    // behind once its folder is removed.
    void foreignOrSymlinkedBaseIsRefused()
    {
        QFETCH(bool, link);
        QTemporaryDir root, elsewhere;
        // The name that userBase would normally use, built here by hand so that it can be occupied
        // first.
        const QString usual = root.path() + "/zuruduvudedadudoro-" + QString::number(getuid());
        if (link) {
            QVERIFY(QFile::link(elsewhere.path(), usual));
        } else {
            QVERIFY(QDir().mkdir(usual));
            // Changing the owner needs root, so for other users this row is skipped and only the
            // symlink row runs. lchown changes the entry itself and not what a link leads to.
            if (lchown(QFile::encodeName(usual).constData(), getuid() + 1, getgid()) != 0)
                QSKIP("Only root gives a folder to another user");
        }
        // An empty string tells that the usual folder is refused; create then still has to return
        // a folder.
        QCOMPARE(InstanceTempDir::userBase(root.path()), QString());
        const QString dir = InstanceTempDir::create(root.path());
        QVERIFY(!dir.isEmpty());
        // Not in it; a fresh name may begin with the usual one's characters.
        QVERIFY2(dir != usual && !dir.startsWith(usual + "/"), qPrintable(dir));
        struct stat st;
        QCOMPARE(lstat(QFile::encodeName(dir).constData(), &st), 0);
        // A real folder, not a link to one, open to its owner only.
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(int(st.st_mode & 0777), 0700);
        // In the symlink row this shows that nothing was made behind the link.
        QVERIFY(QDir(elsewhere.path()).isEmpty());

        InstanceTempDir::remove(dir);
        // The occupied name must be the only entry left, untouched. Hidden and system entries are
        // listed too, so no leftover can escape the check.
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{QFileInfo(usual).fileName()});
    }

    void killedInstancesFolderIsRemoved_data()
    {
        QTest::addColumn<bool>("usualNameTaken");
        QTest::newRow("usual folder") << false;
        QTest::newRow("usual name taken") << true; // a regular file there refuses it, root too
    }

    // The probe ends without removing its folder, as a killed instance does:
    // the next start removes it, whichever folder it had.
    void killedInstancesFolderIsRemoved()
    {
        QFETCH(bool, usualNameTaken);
        QTemporaryDir root, data;
        const QString usual = root.path() + "/zuruduvudedadudoro-" + QString::number(getuid());
        // The fresh folder of an instance that still runs (init always does).
        const QString running = usual + ".1.abcdef";
        if (usualNameTaken) {
            QFile taken(usual);
            QVERIFY(taken.open(QIODevice::WriteOnly));
            QVERIFY(QDir().mkdir(running));
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // TMPDIR makes the probe use this test's root as its temporary folder; the data folder is
        // replaced too, so the shared one is not touched.
        env.insert("TMPDIR", root.path());
        env.insert("KORVALINDER_DATA_DIR", data.path());
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(KORV_FOLDERS_PROBE, QStringList());
        // -1 waits without a time limit, so only a failed start or an exit code other than 0 fails
        // here.
        QVERIFY2(probe.waitForFinished(-1) && probe.exitCode() == 0, qPrintable(probe.errorString()));
        // Lists everything below the root as it is at the time of the call. It is sorted because
        // the iterator gives no fixed order.
        const auto left = [&] {
            QStringList all;
            QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                all << it.next();
            all.sort();
            return all;
        };
        // The usual name, the probe's folder and its projects folder, and the running one's.
        QCOMPARE(left().size(), usualNameTaken ? 4 : 3);

        const QString mine = InstanceTempDir::create(root.path());
        // After the next start only the usual name and this instance's folder may remain, and in
        // the second row also the folder of the running instance.
        QStringList kept{usual, mine};
        if (usualNameTaken)
            kept << running;
        kept.sort();
        QCOMPARE(left(), kept);
        InstanceTempDir::remove(mine);
    }

    void removingTheFolderNeverFollowsSymlinks()
    {
        QTemporaryDir root, outside;
        QFile keep(outside.path() + "/keep.txt");
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        const QString dir = InstanceTempDir::create(root.path());
        QVERIFY(QDir().mkpath(dir + "/projects/p1"));
        // A hidden file is easily missed when listing a folder, and would keep the folder from
        // being removed.
        QFile hidden(dir + "/projects/p1/.hidden");
        QVERIFY(hidden.open(QIODevice::WriteOnly));
        hidden.close();
        QVERIFY(QFile::link(outside.path(), dir + "/link"));
        // The link is passed directly first, while its target still holds the file. The second
        // call meets the link as an entry while emptying the folder, if it is still there.
        InstanceTempDir::remove(dir + "/link"); // a link to a folder is no folder to empty
        QVERIFY(QFile::exists(outside.path() + "/keep.txt"));
        InstanceTempDir::remove(dir);
        QVERIFY(!QFileInfo::exists(dir));
        QVERIFY(QFile::exists(outside.path() + "/keep.txt"));
    }

    void settingsFallbacks()
    {
        // These keys are present with a zero or empty value, which is not the same as missing: a
        // stored time-out of 0 gives 2000, a missing one 6000.
        writeIni({{"remoteControlPortP", 0},
                  {"serialPortName", ""},
                  {"LastMaterials", QStringList{"ABS", "PETG"}},
                  {"rpcConnectionTimeout", 0},
                  {"IP", ""},
                  {"sOnlineManualUrl", ""}});
        CGlobalSettings::loadSettings();
        QCOMPARE(CGlobalSettings::remoteControlPortP, 51235);
        // A stored empty port name stays empty; only a missing key gives "auto", as checked at the
        // end.
        QCOMPARE(CGlobalSettings::serialPortName, QString());
        QCOMPARE(CGlobalSettings::LastMaterials, QStringList({"ABS", "PETG"}));
        // The stored list has two materials and is not filled up to four, so index 2 gives an
        // empty string.
        QCOMPARE(CGlobalSettings::getLastMaterial(1), QString("PETG"));
        QCOMPARE(CGlobalSettings::getLastMaterial(2), QString());
        QCOMPARE(CGlobalSettings::rpcConnectionTimeout, 2000);
        QCOMPARE(CGlobalSettings::IP, QString("192.168.1.1"));
        QCOMPARE(CGlobalSettings::sOnlineManualUrl, CGlobalSettings::makerWebAddress);
        // Missing keys
        QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::ModelFile), QString());
        QCOMPARE(CGlobalSettings::lastProfileName, QString());
        QCOMPARE(CGlobalSettings::getFormRect(CGlobalSettings::TranslationForm), QRect());
        QCOMPARE(CGlobalSettings::timeOut, 0);
        QCOMPARE(CGlobalSettings::bMaxmized, true);
        QCOMPARE(CGlobalSettings::usePredefinedPorts, true);
        QCOMPARE(CGlobalSettings::sScreenshotsPath, QDir::homePath());
        QCOMPARE(CGlobalSettings::getFtpPort(), 21);
        QCOMPARE(CGlobalSettings::getMjpegStreamerPort(), 8080);

        // This file lacks the materials and the time-out, so both take their defaults for a
        // missing key.
        writeIni({{"serialPortName", "/dev/ttyUSB0"}});
        CGlobalSettings::loadSettings();
        QCOMPARE(CGlobalSettings::LastMaterials, QStringList({"PLA", "PLA", "PLA", "PLA"}));
        QCOMPARE(CGlobalSettings::rpcConnectionTimeout, 6000);
        // The file needs some key other than serialPortName, to show what that one gives when it
        // is missing.
        writeIni({{"timeOut", 5}});
        CGlobalSettings::loadSettings();
        QCOMPARE(CGlobalSettings::serialPortName, QString("auto"));
    }

    void valuesReadWithinWhatTheProgramWrites_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("read");
        const QString timeOut = "rpcConnectionTimeout";
        // Time-outs are brought into the range 2000 to 30000: too large gives the upper end, -5
        // the lower, and 9000 stays.
        QTest::newRow("time-out overflowing its progress step")
            << QByteArray("rpcConnectionTimeout=1000000000") << timeOut << QVariant(30000);
        QTest::newRow("time-out below the dialog's")
            << QByteArray("rpcConnectionTimeout=-5") << timeOut << QVariant(2000);
        QTest::newRow("time-out as written") << QByteArray("rpcConnectionTimeout=9000") << timeOut << QVariant(9000);
        // A port outside the range is replaced by its default, not by the nearest allowed number:
        // 70000 gives 21 and not 65535.
        QTest::newRow("no port") << QByteArray("ftpPortP=70000") << "ftpPortP" << QVariant(21);
        QTest::newRow("negative port") << QByteArray("sendFilePortR=-1") << "sendFilePortR" << QVariant(51234);
        QTest::newRow("highest port") << QByteArray("mjpegStreamerPort=65535") << "mjpegStreamerPort"
                                      << QVariant(65535);
        // The corner is limited to 32767 and -32767, the oversized width becomes 0, and the height
        // of 100 is kept.
        QTest::newRow("rectangle beyond any screen")
            << QByteArray("rectScaleForm=@Rect(2000000000 -2000000000 2000000000 100)") << "rectScaleForm"
            << QVariant(QRect(32767, -32767, 0, 100));
        QTest::newRow("rectangle as written") << QByteArray("rectScaleForm=@Rect(-40 30 300 200)") << "rectScaleForm"
                                              << QVariant(QRect(-40, 30, 300, 200));
        // Only the first five of the seven entries are kept.
        QTest::newRow("long recent list") << QByteArray("recentGCodeFile=1, 2, 3, 4, 5, 6, 7") << "recentGCodeFile"
                                          << QVariant(QStringList{"1", "2", "3", "4", "5"});
    }

    // A damaged or edited settings file gives only values the program
    // itself would write there.
    void valuesReadWithinWhatTheProgramWrites()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, key);
        QFETCH(QVariant, read);
        QFile file(CGlobalSettings::settingsFilePath());
        // Opening for writing only empties the file, so the row's line is the only key in it.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + line + "\n");
        // QSettings keeps what it read of a file while the file's size and time
        // stay, and two rows' lines may be as long: each write gets a time of its own.
        QVERIFY(file.flush());
        // Static, so the time goes on from row to row; a fresh current time could be the same for
        // two quick rows.
        static QDateTime stamp = QDateTime::currentDateTime();
        stamp = stamp.addSecs(1);
        // Set after the flush, since a later write would change the file's time again.
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        file.close();
        CGlobalSettings::loadSettings();
        // Collects the fields under their keys, so that one comparison serves all rows. Ports that
        // a row does not name are read but not compared.
        const QMap<QString, QVariant> values{
            {"rpcConnectionTimeout", CGlobalSettings::rpcConnectionTimeout},
            {"ftpPortP", CGlobalSettings::ftpPortP},
            {"sendFilePortR", CGlobalSettings::sendFilePortR},
            {"mjpegStreamerPort", CGlobalSettings::mjpegStreamerPort},
            {"rectScaleForm", CGlobalSettings::getFormRect(CGlobalSettings::ScaleForm)},
            {"recentGCodeFile", CGlobalSettings::recentGCodeFile}};
        QCOMPARE(values.value(key), read);
    }

    void settingsFileSizeLimit_data()
    {
        QTest::addColumn<int>("past"); // bytes past the settings file's limit of 1 MiB
        QTest::addColumn<QString>("ip");
        QTest::newRow("at the limit") << 0 << "10.0.0.7";
        QTest::newRow("a byte past it") << 1 << "192.168.1.1";
    }

    // A settings file larger than its limit reads as one without keys, and says so.
    void settingsFileSizeLimit()
    {
        QFETCH(int, past);
        QFETCH(QString, ip);
        constexpr int kLimit = 1024 * 1024;
        QByteArray text = "[General]\nIP=10.0.0.7\n;";
        // The text before the filler has 23 bytes. At the limit, 1048576 - 23 - 1 = 1048552 x and
        // a newline bring the file to exactly 1048576 bytes. The semicolon makes the filler a
        // comment, so it adds no key.
        text += QByteArray(kLimit + past - text.size() - 1, 'x') + '\n';
        QFile file(CGlobalSettings::settingsFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), qint64(kLimit + past));
        file.close();
        // Has to be announced before loading. The test also fails if the warning does not come, so
        // the message itself is checked.
        if (past > 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(" cannot be read: it is larger than 1048576 bytes$"));
        // Neither of the two expected addresses, so a load that leaves the field alone fails in
        // both rows.
        CGlobalSettings::IP = "unset";
        CGlobalSettings::loadSettings();
        QCOMPARE(CGlobalSettings::IP, ip);
        // Removed so that the oversized file does not reach the next test.
        QVERIFY(QFile::remove(CGlobalSettings::settingsFilePath()));
    }

    void saveAndLoadRoundTrip()
    {
        CGlobalSettings::lastModelDir = "/models";
        CGlobalSettings::recentModelFile = QStringList{"/a.stl", "/b.stl"};
        CGlobalSettings::setFormRect(CGlobalSettings::SupportForm, QRect(10, 20, 300, 200));
        CGlobalSettings::UID = "printer-7";
        CGlobalSettings::Password = "s3cret";
        CGlobalSettings::bMaxmized = false;
        CGlobalSettings::setFtpPort(false, 2121);
        CGlobalSettings::saveSettings();
        // Qt keeps owner, user, group and others in one hexadecimal digit each. The mask drops the
        // owner digit and leaves the other three, of which only the user's may be set.
        QCOMPARE(QFileInfo(CGlobalSettings::settingsFilePath()).permissions() & 0x0777,
                 QFile::ReadUser | QFile::WriteUser);
        // The fields are emptied or flipped between saving and loading, so the values compared
        // afterwards must have come from the file.
        CGlobalSettings::lastModelDir.clear();
        CGlobalSettings::recentModelFile.clear();
        CGlobalSettings::setFormRect(CGlobalSettings::SupportForm, QRect());
        CGlobalSettings::UID.clear();
        CGlobalSettings::bMaxmized = true;
        CGlobalSettings::ftpPortP = 0;
        CGlobalSettings::loadSettings();
        QCOMPARE(CGlobalSettings::lastModelDir, QString("/models"));
        QCOMPARE(CGlobalSettings::recentModelFile, QStringList({"/a.stl", "/b.stl"}));
        QCOMPARE(CGlobalSettings::getFormRect(CGlobalSettings::SupportForm), QRect(10, 20, 300, 200));
        QCOMPARE(CGlobalSettings::UID, QString("printer-7"));
        QCOMPARE(CGlobalSettings::Password, QString("s3cret"));
        QCOMPARE(CGlobalSettings::bMaxmized, false);
        QCOMPARE(CGlobalSettings::ftpPortP, 2121);
        // A file left readable by others (an earlier run) becomes private at the next save
        QFile::setPermissions(CGlobalSettings::settingsFilePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        CGlobalSettings::saveSettings();
        QCOMPARE(QFileInfo(CGlobalSettings::settingsFilePath()).permissions() & 0x0777,
                 QFile::ReadUser | QFile::WriteUser);
    }

    void portChoice_data()
    {
        QTest::addColumn<bool>("ssh");
        QTest::addColumn<bool>("predefined");
        QTest::addColumn<int>("expected");
        // The number is the last digit of the port expected below: 1 for the predefined, 2 for the
        // user's and 3 for the route's. With a route in use, the predefined setting makes no
        // difference.
        QTest::newRow("route wins") << true << true << 3;
        QTest::newRow("route without predefined") << true << false << 3;
        QTest::newRow("predefined") << false << true << 1;
        QTest::newRow("user's") << false << false << 2;
    }

    void portChoice()
    {
        QFETCH(bool, ssh);
        QFETCH(bool, predefined);
        QFETCH(int, expected);
        CGlobalSettings::useSshConnection = ssh;
        CGlobalSettings::usePredefinedPorts = predefined;
        // Each source gets its own number for all four services: 1001 is predefined, 1002 the
        // user's, set with false, and 1003 the route's, set with true. The returned port thus
        // tells which source was chosen.
        CGlobalSettings::ftpPort = 1001;
        CGlobalSettings::sendFilePort = 1001;
        CGlobalSettings::remoteControlPort = 1001;
        CGlobalSettings::mjpegStreamerPort = 1001;
        CGlobalSettings::setFtpPort(false, 1002);
        CGlobalSettings::setSendFilePort(false, 1002);
        CGlobalSettings::setRemoteControlPort(false, 1002);
        CGlobalSettings::setMjpegStreamerPort(false, 1002);
        CGlobalSettings::setFtpPort(true, 1003);
        CGlobalSettings::setSendFilePort(true, 1003);
        CGlobalSettings::setRemoteControlPort(true, 1003);
        CGlobalSettings::setMjpegStreamerPort(true, 1003);
        for (int port : {CGlobalSettings::getFtpPort(), CGlobalSettings::getSendFilePort(),
                         CGlobalSettings::getRemoteControlPort(), CGlobalSettings::getMjpegStreamerPort()})
            QCOMPARE(port, 1000 + expected);
        // Back to the state without a route and with predefined ports, which the other tests
        // expect.
        CGlobalSettings::useSshConnection = false;
        CGlobalSettings::usePredefinedPorts = true;
    }

    void fileTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        // Capitals in the suffix make no difference.
        QTest::newRow("stl capitals") << "/x/Part.STL" << int(CGlobalSettings::ModelFile);
        QTest::newRow("gcode") << "a.gcode" << int(CGlobalSettings::GCodeFile);
        // The last suffix decides, so .gcode in the middle of the name does not count.
        QTest::newRow("gcode with a further suffix") << "a.gcode.bak" << int(CGlobalSettings::OtherFile);
        QTest::newRow("ecode") << "a.Ecode" << int(CGlobalSettings::ECodeFile);
        QTest::newRow("profile") << "p.veduv" << int(CGlobalSettings::ProfileFile);
        QTest::newRow("project") << "p.kvpro" << int(CGlobalSettings::ProjectFile);
        QTest::newRow("key file") << "k.pkey" << int(CGlobalSettings::OtherFile);
        QTest::newRow("no suffix") << "README" << int(CGlobalSettings::OtherFile);
    }

    void fileTypes()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QCOMPARE(int(CGlobalSettings::getFileType(name)), type);
    }

    void outOfRangeIndexes()
    {
        // As a number read from elsewhere may be.
        const auto pastTheLast = CGlobalSettings::FormIndex(CGlobalSettings::kFormCount);
        QCOMPARE(CGlobalSettings::getFormRect(pastTheLast), QRect());
        QCOMPARE(CGlobalSettings::getFormRect(CGlobalSettings::FormIndex(-1)), QRect());
        // Must neither store the rectangle nor write past the end.
        CGlobalSettings::setFormRect(pastTheLast, QRect(1, 1, 5, 5)); // ignored
        QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::OtherFile), CGlobalSettings::docsDir);
        // OtherFile has no folder of its own: reading gives docsDir, and setting is ignored.
        CGlobalSettings::setLastDir(CGlobalSettings::OtherFile, "/ignored");
        QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::OtherFile), CGlobalSettings::docsDir);
        // With one material in the list, index 3 does not exist, and setting it must leave the
        // list at its length.
        CGlobalSettings::setLastMaterials({"A"});
        CGlobalSettings::setLastMaterial(3, "B"); // never grows
        QCOMPARE(CGlobalSettings::LastMaterials, QStringList{"A"});
        QCOMPARE(CGlobalSettings::getLastMaterial(-1), QString());
    }

    void resourceIsLinked()
    {
        QFile generic(":/json/resources/fdmprinter.def.json");
        QVERIFY(generic.open(QIODevice::ReadOnly));
        // The size shows that the resource has content and is more than an entry with an empty
        // file behind it.
        QVERIFY(generic.size() > 1000);
    }
};

QTEST_GUILESS_MAIN(TestGlobalSettings)
#include "tst_globalsettings.moc"
