/*
 * Keeps the program's shared state in static members: its folders, saved settings, recent files
 * and language list. The first object constructed runs initFolders, which sets the folder paths
 * that the settings file and the machine definitions depend on, so it has to come before
 * loadSettings and saveSettings. Settings travel between the members and an INI file in the data
 * folder. Recent files also go to a second store, written by a worker thread through RecentStore.
 * The small helpers map an enum value to the member it stands for, so that each getter and setter
 * pair shares one table.
 */
#include "app/CGlobalSettings.h"

#include "app/InstanceTempDir.h"
#include "app/RegularFile.h"
#include "app/TextFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThreadPool>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// Stands outside the namespaces because Q_INIT_RESOURCE cannot be used inside one. Resources
// linked in from a static library are not registered without it.
static void initResources()
{
    Q_INIT_RESOURCE(json);
    Q_INIT_RESOURCE(pictures);
}

namespace {

// Names both the hidden folder below the data base and the visible one below the user's documents.
const QString kProgramFolder = QStringLiteral("zuruduvudedadudoro");
// Part of the data path: another value here makes the program start with an empty data folder.
const QString kVersionFolder = QStringLiteral("2.0.7");
const QStringList kDefaultMaterials = QStringLiteral("PLA;PLA;PLA;PLA").split(';');
const QRect kInitialFormRect(0, 0, 1, 1);
constexpr int kMaxPort = 65535;
constexpr qint64 kMaxWindowCoordinate = 32767;
// The connection time-outs the preferences offer, in milliseconds.
constexpr int kMinConnectionTimeout = 2000;
constexpr int kMaxConnectionTimeout = 30000;
// Entries a recent-file list keeps.
// Far more than the settings file holds: its recent lists are short.
constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

// The machine definitions first, in the order of their types.
const char* const kDefinitionFiles[] = {
    "Korvalinder.def.json",
    "Korvalinder_Plus.def.json",
    "Korvalinder_Dual.def.json",
    "fdmprinter.def.json",
    "fdmextruder.def.json",
    "Korvalinder_Dual_extruder_left.def.json",
    "Korvalinder_Dual_extruder_right.def.json",
};

// Makes one level only, so parent has to exist. A failure is not reported.
void makeSubfolder(const QString& parent, const QString& name)
{
    if (!QDir(parent + "/" + name).exists())
        QDir(parent).mkdir(name);
}

// The folder that holds ".zuruduvudedadudoro/2.0.7": an explicit override, else
// "Korvalinder" below the user's data folder. Never beside the executable,
// where deleting a build folder would take the user's data with it.
QString dataBase()
{
    const QString overrideDir = qEnvironmentVariable("KORVALINDER_DATA_DIR");
    if (!overrideDir.isEmpty()) {
        // The result is not checked here: initFolders probes the folders below and reports what
        // cannot be written.
        QDir().mkpath(overrideDir);
        return overrideDir;
    }
    QString userData = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset or empty variable is not an absolute path either, so it takes the default as well.
    if (!QDir::isAbsolutePath(userData))
        userData = QDir::homePath() + "/.local/share";
    const QString base = userData + "/Korvalinder";
    QDir().mkpath(base);
    return base;
}

// Makes folder and the folders above it that are missing; the reason of
// the first that cannot be made, or empty.
QString makeFolders(const QString& folder)
{
    // "/a/b" splits into "", "a" and "b", and path grows from "/" to "/a/" to "/a/b/". The empty
    // part only contributes the leading slash.
    const QStringList parts = QDir::cleanPath(folder).split(QLatin1Char('/'));
    QString path;
    for (const QString& part : parts) {
        path += part + QLatin1Char('/');
        if (part.isEmpty() || QFileInfo(path).isDir())
            continue;
        // The plain system call leaves the cause in errno, which is read before another call can
        // change it. EEXIST is let through because another process may have made the folder since
        // the check above; the umask narrows 0777.
        if (mkdir(QFile::encodeName(path).constData(), 0777) != 0 && errno != EEXIST)
            return QString::fromLocal8Bit(std::strerror(errno));
    }
    return QString();
}

// Why no file can be made in folder; empty when one can. A folder missing
// for a failure to make it gives that failure's reason.
QString folderFailureReason(const QString& folder, const QString& makeFailure)
{
    // The earlier failure explains a folder only while it is missing. One that exists is judged by
    // the probe alone.
    if (!makeFailure.isEmpty() && !QFileInfo(folder).isDir())
        return makeFailure;
    // Really making a file also catches what permission bits do not show, such as a file system
    // mounted read-only. The probe removes its file when it goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("/.probe-XXXXXX"));
    return probe.open() ? QString() : probe.errorString();
}

// Whole is as the program carries it: a definition cut short or damaged,
// or anything but a regular file, is none.
bool definitionIsWhole(const QString& name, const QString& folder)
{
    // The copy built into the program is the reference, and the file on disk has to match it byte
    // for byte. A name the program does not carry therefore counts as not whole.
    QFile source(QStringLiteral(":/json/resources/%1").arg(name));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray carried = source.readAll();
    QByteArray unpacked;
    return RegularFile::read(QStringLiteral("%1/%2").arg(folder, name), carried.size(), &unpacked)
               == RegularFile::Status::Ok
           && unpacked == carried;
}

bool definitionsAreWhole(const QString& folder)
{
    for (const char* name : kDefinitionFiles) {
        if (!definitionIsWhole(QString::fromLatin1(name), folder))
            return false;
    }
    return true;
}

// Makes every definition in folder whole; the reason of the first that cannot be, else empty.
QString unpackDefinitionsInto(const QString& folder)
{
    // Files that are already whole are left untouched, so a repeated call writes only what is
    // missing or damaged. On a failure, the files written before it stay in place.
    const QString failure = makeFolders(folder);
    if (!failure.isEmpty())
        return failure;
    for (const char* name : kDefinitionFiles) {
        const QString file = QString::fromLatin1(name);
        if (definitionIsWhole(file, folder))
            continue;
        QString reason = CGlobalSettings::extractResource(file, folder);
        // Reads the file back even after a write that reported success, so that an empty reason
        // means the content on disk was compared.
        if (reason.isEmpty() && !definitionIsWhole(file, folder))
            reason = QStringLiteral("%1 does not read back as written").arg(file);
        if (!reason.isEmpty())
            return reason;
    }
    return QString();
}

// Gives the list in memory and sets key to its name in the recent-file store. For a type without a
// list, such as PluginFile, it returns null and leaves key alone. The names are stored data: a
// changed one no longer finds the list saved under the old name.
QStringList* recentList(CGlobalSettings::FileType fileType, QString* key)
{
    switch (fileType) {
    case CGlobalSettings::ModelFile: *key = QStringLiteral("recentModelFile"); return &CGlobalSettings::recentModelFile;
    case CGlobalSettings::GCodeFile: *key = QStringLiteral("recentGCodeFile"); return &CGlobalSettings::recentGCodeFile;
    case CGlobalSettings::ECodeFile: *key = QStringLiteral("recentECodeFile"); return &CGlobalSettings::recentECodeFile;
    case CGlobalSettings::ProfileFile:
        *key = QStringLiteral("recentProfileFile");
        return &CGlobalSettings::recentProfileFile;
    case CGlobalSettings::ProjectFile:
        *key = QStringLiteral("recentProjectFile");
        return &CGlobalSettings::recentProjectFile;
    case CGlobalSettings::KeyFile: *key = QStringLiteral("recentKeyFile"); return &CGlobalSettings::recentKeyFile;
    default: return nullptr;
    }
}

// Points at the member itself, so getLastDir reads and setLastDir writes through the same table. A
// type without a folder of its own, such as OtherFile, gives null, which both callers check.
QString* lastDir(CGlobalSettings::FileType type)
{
    switch (type) {
    case CGlobalSettings::ModelFile: return &CGlobalSettings::lastModelDir;
    case CGlobalSettings::GCodeFile: return &CGlobalSettings::lastGcodeDir;
    case CGlobalSettings::ECodeFile: return &CGlobalSettings::lastEcodeDir;
    case CGlobalSettings::ProfileFile: return &CGlobalSettings::lastProfileDir;
    case CGlobalSettings::PluginFile: return &CGlobalSettings::lastPluginsDir;
    case CGlobalSettings::ScreenshotFile: return &CGlobalSettings::sScreenshotsPath;
    case CGlobalSettings::ProjectFile: return &CGlobalSettings::lastProjectDir;
    case CGlobalSettings::KeyFile: return &CGlobalSettings::lastKeyDir;
    default: return nullptr;
    }
}

// A new form needs its case here, or getFormRect gives a null rectangle and setFormRect drops the
// value. It also needs its lines in saveSettings and loadSettings to outlast the session.
QRect* formRect(CGlobalSettings::FormIndex index)
{
    switch (index) {
    case CGlobalSettings::TranslationForm: return &CGlobalSettings::rectTranslationForm;
    case CGlobalSettings::RotationForm: return &CGlobalSettings::rectRotationForm;
    case CGlobalSettings::ScaleForm: return &CGlobalSettings::rectScaleForm;
    case CGlobalSettings::SupportForm: return &CGlobalSettings::rectSupportForm;
    case CGlobalSettings::SettingsForm: return &CGlobalSettings::rectSettingsForm;
    case CGlobalSettings::ControlForm: return &CGlobalSettings::rectControlForm;
    case CGlobalSettings::PluginsForm: return &CGlobalSettings::rectPluginsForm;
    case CGlobalSettings::StartEndGCodeForm: return &CGlobalSettings::rectStartEndGCodeForm;
    case CGlobalSettings::MultiplyForm: return &CGlobalSettings::rectMultiplyForm;
    default: return nullptr;
    }
}

// Port of one service: the Internet route's, the predefined one or the user's.
int choosePort(int predefined, int route, int user)
{
    // The SSH route is asked first, so it wins even when usePredefinedPorts is set. The members
    // follow one pattern: a plain name is the predefined port, the ending R the route's and the
    // ending P the user's.
    if (CGlobalSettings::useSshConnection)
        return route;
    return CGlobalSettings::usePredefinedPorts ? predefined : user;
}

// A value that is no port, 0 included, gives the fallback.
int portOr(const QVariant& value, int fallback)
{
    // Text that is no number converts to 0 and so takes the fallback, as 70000 does for being
    // above the limit.
    const int port = value.toInt();
    return port < 1 || port > kMaxPort ? fallback : port;
}

// A window's geometry as a window system holds it: coordinates and sizes
// in 16 bits, sizes not negative. A null rectangle stays null.
QRect windowRect(const QRect& rect)
{
    // Works in 64 bits because right minus left can exceed an int when the stored corners lie far
    // apart.
    const auto bound = [](qint64 value, qint64 lowest) {
        return int(qBound<qint64>(lowest, value, kMaxWindowCoordinate));
    };
    // QRect's right edge is left + width - 1, hence the + 1: a rectangle one pixel wide at 0 has
    // right 0 and gives 0 - 0 + 1 = 1. A left of 40000 becomes 32767, and an inverted rectangle,
    // whose width comes out negative, gets 0.
    return QRect(bound(rect.left(), -kMaxWindowCoordinate), bound(rect.top(), -kMaxWindowCoordinate),
                 bound(qint64(rect.right()) - rect.left() + 1, 0), bound(qint64(rect.bottom()) - rect.top() + 1, 0));
}

QString textOr(const QVariant& value, const QString& fallback)
{
    // An empty text counts as missing, so a setting read this way cannot be kept empty: it comes
    // back as the fallback.
    const QString text = value.toString();
    return text.isEmpty() ? fallback : text;
}

} // namespace

// Has to stay above the web address members further down that copy it: statics of one source file
// are initialised in the order of their definitions. The same holds for kInitialFormRect and
// kDefaultMaterials.
const QString CGlobalSettings::makerWebAddress = QStringLiteral("https://example.invalid/");

// Empty until initFolders has run, which uses that as its sign that the work is still to be done.
QString CGlobalSettings::dataDir;
QString CGlobalSettings::tempDir;
// Holds the first data folder that cannot be written and the reason; initFolders goes on
// regardless.
WriteFailure CGlobalSettings::dataDirFailure;
QString CGlobalSettings::docsDir;
QString CGlobalSettings::appDir;

QString CGlobalSettings::lastProfileName = QStringLiteral("@$@$%_0");
QString CGlobalSettings::lastProfileFileName = QStringLiteral("@$@$%_0");
QString CGlobalSettings::lastModelDir;
QString CGlobalSettings::lastProjectDir;
QString CGlobalSettings::lastGcodeDir;
QString CGlobalSettings::lastEcodeDir;
QString CGlobalSettings::lastKeyDir;
QString CGlobalSettings::lastProfileDir;
QString CGlobalSettings::lastPluginsDir;
QStringList CGlobalSettings::recentModelFile;
QStringList CGlobalSettings::recentProfileFile;
QStringList CGlobalSettings::recentGCodeFile;
QStringList CGlobalSettings::recentECodeFile;
QStringList CGlobalSettings::recentKeyFile;
QStringList CGlobalSettings::recentProjectFile;
QRect CGlobalSettings::rectRotationForm = kInitialFormRect;
QRect CGlobalSettings::rectTranslationForm = kInitialFormRect;
QRect CGlobalSettings::rectScaleForm = kInitialFormRect;
QRect CGlobalSettings::rectSupportForm = kInitialFormRect;
QRect CGlobalSettings::rectSettingsForm = kInitialFormRect;
QRect CGlobalSettings::rectControlForm = kInitialFormRect;
QRect CGlobalSettings::rectPluginsForm = kInitialFormRect;
QRect CGlobalSettings::rectStartEndGCodeForm = kInitialFormRect;
QRect CGlobalSettings::rectMultiplyForm = kInitialFormRect;
int CGlobalSettings::timeOut = 100;
int CGlobalSettings::waitTime = 10;
int CGlobalSettings::tryNum = 0;
int CGlobalSettings::rate = 0;
int CGlobalSettings::dataBits = 0;
int CGlobalSettings::parity = 0;
int CGlobalSettings::stopBits = 0;
int CGlobalSettings::flowControl = 10;
QString CGlobalSettings::serialPortName = QStringLiteral("auto");
QString CGlobalSettings::IP = QStringLiteral("192.168.1.1");
int CGlobalSettings::sendFilePort = 51234;
int CGlobalSettings::remoteControlPort = 51235;
int CGlobalSettings::ftpPort = 21;
QString CGlobalSettings::IPR = QStringLiteral("192.168.1.1");
int CGlobalSettings::sendFilePortR = 51234;
int CGlobalSettings::remoteControlPortR = 51235;
int CGlobalSettings::ftpPortR = 21;
int CGlobalSettings::sendFilePortP = 51234;
int CGlobalSettings::remoteControlPortP = 51235;
int CGlobalSettings::ftpPortP = 21;
QString CGlobalSettings::UID;
QString CGlobalSettings::Password;
bool CGlobalSettings::bMaxmized = true;
QString CGlobalSettings::sOnlineManualUrl = CGlobalSettings::makerWebAddress;
QString CGlobalSettings::sOnlineManualPluginsUrl = CGlobalSettings::makerWebAddress;
QString CGlobalSettings::sReportProblemsUrl = CGlobalSettings::makerWebAddress;
QString CGlobalSettings::sScreenshotsPath;
int CGlobalSettings::mjpegStreamerPort = 8080;
int CGlobalSettings::mjpegStreamerPortR = 8080;
int CGlobalSettings::mjpegStreamerPortP = 8080;
bool CGlobalSettings::useSshConnection = false;
int CGlobalSettings::rpcConnectionTimeout = 6000;
QStringList CGlobalSettings::LastMaterials = kDefaultMaterials;
bool CGlobalSettings::usePredefinedPorts = true;

QStringList CGlobalSettings::languageCodes;
QStringList CGlobalSettings::languageNames;
QString CGlobalSettings::numberLocaleName;
QString CGlobalSettings::debugLogFileName;
QStringList CGlobalSettings::scannedIPList;
bool CGlobalSettings::bUsbConnected = false;
bool CGlobalSettings::bWifiConnected = false;

CGlobalSettings::CGlobalSettings(QObject* parent) : QObject(parent)
{
    initFolders();
}

CGlobalSettings::~CGlobalSettings()
{
    // The temporary folder is shared through a static member, so the object has to outlive every
    // use of files in it.
    removeTempDir();
}

// ---------------------------------------------------------------- folders

void CGlobalSettings::initFolders()
{
    // Later objects reuse the folders. Running on would create a second temporary folder and reset
    // the last-used folders to their defaults.
    if (!dataDir.isEmpty())
        return;
    // Must precede unpackDefinitions, which reads the definitions from the ":/json" resources.
    initResources();

    const QString documents = personalDocumentsFolder();

    // By default this gives ~/.local/share/Korvalinder/.zuruduvudedadudoro/2.0.7.
    dataDir = dataBase() + "/." + kProgramFolder + "/" + kVersionFolder;
    // The first folder that cannot be made tells why; below it, the others are only missing.
    QString makeFailure;
    for (const char* name : {"", "/profile", "/profile/materials", "/machine", "/windows"}) {
        const QString failure = makeFolders(dataDir + QString::fromLatin1(name));
        if (makeFailure.isEmpty())
            makeFailure = failure;
    }
    // A second pass, since the folders can be probed only after all of them have been tried. It
    // stops at the first bad one, so a single cause is reported once and not five times.
    for (const char* name : {"", "/profile", "/profile/materials", "/machine", "/windows"}) {
        const QString folder = dataDir + QString::fromLatin1(name);
        const QString reason = folderFailureReason(folder, makeFailure);
        if (!reason.isEmpty()) {
            dataDirFailure = {folder, reason};
            qWarning().noquote() << QStringLiteral("The data folder %1 cannot be written: %2").arg(folder, reason);
            break;
        }
    }

    // An empty result means no folder could be made. The projects folder is then skipped, and
    // unpackDefinitions leaves this place out.
    tempDir = InstanceTempDir::create(QDir::tempPath());
    if (tempDir.isEmpty())
        qDebug() << "could not create a temporary folder below" << QDir::tempPath();
    else if (!QDir(getProjectsDir()).exists())
        QDir(tempDir).mkdir(QStringLiteral("projects"));
    // After the temporary folder: it takes them when the data folder cannot.
    unpackDefinitions();

    makeSubfolder(documents, kProgramFolder);
    docsDir = documents + "/" + kProgramFolder;

    // Starting values only: loadSettings replaces them when a settings file exists.
    lastModelDir = lastGcodeDir = lastEcodeDir = lastProfileDir = lastProjectDir = lastKeyDir = docsDir;
    lastPluginsDir = dataDir + "/plugins";
}

QString CGlobalSettings::personalDocumentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist yet, so it is made on demand. The
    // home folder serves when there is no name or it cannot be made.
    if (!docs.isEmpty() && (QDir(docs).exists() || QDir().mkpath(docs)))
        return docs;
    return QDir::homePath();
}

// Returns the folder that holds every definition whole, or an empty string, with failure filled
// in, when no place could take them. The data folder is preferred to the temporary one in both
// passes.
QString CGlobalSettings::unpackDefinitions(QString* failure)
{
    QStringList folders;
    for (const QString& base : {dataDir, tempDir}) {
        // An empty base would turn into "/resources" at the root of the file system.
        if (!base.isEmpty())
            folders << base + QStringLiteral("/resources");
    }
    // Looks at all places before writing to any. With a read-only data folder, the first call
    // fills the temporary one, and later calls find it here without trying the data folder again
    // or repeating the warning.
    for (const QString& folder : qAsConst(folders)) {
        if (definitionsAreWhole(folder))
            return folder;
    }
    QStringList reasons;
    for (const QString& folder : qAsConst(folders)) {
        const QString reason = unpackDefinitionsInto(folder);
        if (reason.isEmpty())
            return folder;
        qWarning().noquote()
            << QStringLiteral("The machine definitions cannot be unpacked into %1: %2").arg(folder, reason);
        // Every place's reason is collected, but failure receives them only if all places fail.
        // When the second one succeeds, the first one's trouble shows in the log alone.
        reasons << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), reason);
    }
    if (failure)
        *failure = reasons.join(QStringLiteral("; "));
    return QString();
}

// Copies one definition out of the program. The result is the reason of a failure, so an empty
// string means success.
QString CGlobalSettings::extractResource(const QString& name, const QString& folder)
{
    QFile source(QStringLiteral(":/json/resources/%1").arg(name));
    const QString target = QStringLiteral("%1/%2").arg(folder, name);
    if (!source.open(QIODevice::ReadOnly)) {
        qDebug() << "could not open file" << source.fileName() << "for read";
        return source.errorString();
    }
    if (RegularFile::isIrregular(target))
        qWarning().noquote()
            << QStringLiteral("The machine definition %1 is not a regular file: it is written anew").arg(target);
    // A new file renamed onto the name: one cut short never takes it, and a
    // pipe or a link there is replaced, never written through.
    QString reason;
    // The permissions amount to 0644: the owner writes, everyone reads.
    if (!TextFiles::writeAtomicallyAs(target, QStringLiteral(".%1-XXXXXX").arg(name), source.readAll(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther,
                                      &reason))
        qDebug() << "could not write resource to file" << target << reason;
    return reason;
}

QString CGlobalSettings::unpackMachineDefinition(MachineDefinition type, QString* failure)
{
    // A type outside the range unpacks nothing and gets the bare folder, with a slash at its end.
    if (type < MachineSingle || type > MachineDual)
        return dataDir + "/resources/";
    // Checks and unpacks the whole set, not just the file asked for.
    QString folder = unpackDefinitions(failure);
    // The path is returned even if nothing could be unpacked, so a caller learns of the failure
    // from the failure text and not from an empty result.
    if (folder.isEmpty())
        folder = dataDir + "/resources";
    // The type is used directly as an index, so the machine files must stay at the start of
    // kDefinitionFiles in the order of the enum.
    return folder + "/" + QString::fromLatin1(kDefinitionFiles[type]);
}

void CGlobalSettings::removeTempFiles()
{
    // A file that does not exist makes remove return false, which is of no interest here.
    QFile::remove(tempDir + "/temp.gcode");
    QFile::remove(tempDir + "/temp.gcode.extent"); // the printed extent kept beside it
    QFile::remove(tempDir + "/temp.stl");
}

QString CGlobalSettings::getProjectsDir()
{
    // Valid once tempDir is set; initFolders calls it right after that to make the folder.
    return QStringLiteral("%1%2projects").arg(tempDir, QDir::separator());
}

void CGlobalSettings::removeTempDir()
{
    InstanceTempDir::remove(tempDir);
}

// ---------------------------------------------------------- settings file

QString CGlobalSettings::settingsFilePath()
{
    // Lies in the "windows" folder that initFolders makes, and depends on dataDir being set.
    return QStringLiteral("%1/%2").arg(dataDir + "/windows", QStringLiteral("gsettings.ini"));
}

bool CGlobalSettings::saveSettings(WriteFailure* failure)
{
    const QString path = settingsFilePath();
    // The file holds the printer's password: keep it private to the user.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // QSettings reads the old file before it writes: one it cannot read whole is written anew.
    if (RegularFile::isIrregular(path) || QFileInfo(path).size() > kMaxSettingsBytes) {
        qWarning().noquote() << QStringLiteral("The settings file %1 is damaged: it is written anew").arg(path);
        // An oversized ordinary file is simply deleted. Anything that is not a file goes to
        // RegularFile instead.
        if (QFileInfo(path).isFile())
            QFile::remove(path);
        else
            RegularFile::removeIrregular(path);
    }
    // A new file is created empty and narrowed to its owner before QSettings puts the settings
    // into it.
    if (!QFile::exists(path)) {
        QFile create(path);
        if (create.open(QIODevice::WriteOnly))
            create.setPermissions(ownerOnly);
    }
    {
        // The inner block ends the life of the QSettings object, whose destructor may still write,
        // before the permissions are set for the last time.
        QSettings s(path, QSettings::IniFormat);
        // Each key has to be spelled exactly as in loadSettings. A key written here but not read
        // there is lost at the next start.
        s.setValue("lastProfileName", lastProfileName);
        s.setValue("lastProfileFileName", lastProfileFileName);
        s.setValue("lastModelDir", lastModelDir);
        s.setValue("lastProjectDir", lastProjectDir);
        s.setValue("lastGcodeDir", lastGcodeDir);
        s.setValue("lastEcodeDir", lastEcodeDir);
        s.setValue("lastKeyDir", lastKeyDir);
        s.setValue("lastProfileDir", lastProfileDir);
        s.setValue("lastPluginsDir", lastPluginsDir);
        s.setValue("recentModelFile", recentModelFile);
        s.setValue("recentProfileFile", recentProfileFile);
        s.setValue("recentGCodeFile", recentGCodeFile);
        s.setValue("recentECodeFile", recentECodeFile);
        s.setValue("recentKeyFile", recentKeyFile);
        s.setValue("recentProjectFile", recentProjectFile);
        s.setValue("rectRotationForm", rectRotationForm);
        s.setValue("rectTranslationForm", rectTranslationForm);
        s.setValue("rectScaleForm", rectScaleForm);
        s.setValue("rectSupportForm", rectSupportForm);
        s.setValue("rectSettingsForm", rectSettingsForm);
        s.setValue("rectControlForm", rectControlForm);
        s.setValue("rectPluginsForm", rectPluginsForm);
        s.setValue("rectStartEndGCodeForm", rectStartEndGCodeForm);
        s.setValue("rectMultiplyForm", rectMultiplyForm);
        s.setValue("timeOut", timeOut);
        s.setValue("waitTime", waitTime);
        s.setValue("tryNum", tryNum);
        s.setValue("rate", rate);
        s.setValue("dataBits", dataBits);
        s.setValue("parity", parity);
        s.setValue("stopBits", stopBits);
        s.setValue("flowControl", flowControl);
        s.setValue("serialPortName", serialPortName);
        s.setValue("IP", IP);
        s.setValue("sendFilePort", sendFilePort);
        s.setValue("remoteControlPort", remoteControlPort);
        s.setValue("ftpPort", ftpPort);
        s.setValue("IPR", IPR);
        s.setValue("sendFilePortR", sendFilePortR);
        s.setValue("remoteControlPortR", remoteControlPortR);
        s.setValue("ftpPortR", ftpPortR);
        s.setValue("sendFilePortP", sendFilePortP);
        s.setValue("remoteControlPortP", remoteControlPortP);
        s.setValue("ftpPortP", ftpPortP);
        s.setValue("UID", UID);
        s.setValue("Password", Password);
        s.setValue("bMaxmized", bMaxmized);
        s.setValue("sOnlineManualUrl", sOnlineManualUrl);
        s.setValue("sOnlineManualPluginsUrl", sOnlineManualPluginsUrl);
        s.setValue("sReportProblemsUrl", sReportProblemsUrl);
        s.setValue("sScreenshotsPath", sScreenshotsPath);
        s.setValue("mjpegStreamerPort", mjpegStreamerPort);
        s.setValue("mjpegStreamerPortR", mjpegStreamerPortR);
        s.setValue("mjpegStreamerPortP", mjpegStreamerPortP);
        s.setValue("useSshConnection", useSshConnection);
        s.setValue("rpcConnectionTimeout", rpcConnectionTimeout);
        s.setValue("LastMaterials", LastMaterials);
        s.setValue("usePredefinedPorts", usePredefinedPorts);
        // Writes now instead of at some later time, so that status() tells the outcome while it
        // can still be reported.
        s.sync();
        if (s.status() != QSettings::NoError) {
            // QSettings tells no reason: the same replacement, tried again, does.
            QString reason = TextFiles::replaceFailureReason(path);
            // The second attempt may succeed or name no cause, and the caller still needs a text
            // to show.
            if (reason.isEmpty())
                reason = QStringLiteral("The settings could not be written.");
            qWarning().noquote() << QStringLiteral("Error writing %1: %2").arg(path, reason);
            if (failure)
                *failure = {path, reason};
            return false;
        }
    }
    // Repeated after the write, because the file may have existed before with wider permissions.
    QFile::setPermissions(path, ownerOnly);
    return true;
}

void CGlobalSettings::loadSettings()
{
    const QString path = settingsFilePath();
    QByteArray bytes;
    QString reason;
    const RegularFile::Status status = RegularFile::read(path, kMaxSettingsBytes, &bytes, &reason);
    // A missing file, as at a first start, leaves the members as initFolders and their
    // initialisers set them. An unreadable one goes on, and each member takes the fallback given
    // below.
    if (status == RegularFile::Status::Missing)
        return;
    // What cannot be read whole reads as a file without keys.
    if (status != RegularFile::Status::Ok)
        qWarning().noquote() << QStringLiteral("The settings file %1 cannot be read: %2").arg(path, reason);
    // QSettings reads from a path: it gets a private copy of what was read.
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/gsettings-XXXXXX.ini"));
    // The flush matters because QSettings opens the file by its name and would not see bytes still
    // in this object's buffer. QTemporaryFile makes the file readable by its owner only, which
    // suits the password in it.
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
        qWarning().noquote() << QStringLiteral("The settings file %1 cannot be read: %2").arg(path, copy.errorString());
        return;
    }
    // Declared after copy and so destroyed before it: the file exists for as long as QSettings may
    // read it.
    QSettings s(copy.fileName(), QSettings::IniFormat);
    // The readers from here on differ in how they treat a missing key: text gives an empty string,
    // list and recent an empty list, number gives 0.
    auto text = [&s](const char* key) { return s.value(key).toString(); };
    auto list = [&s](const char* key) { return s.value(key).toStringList(); };
    auto recent = [&s](const char* key) {
        // Cuts a list that is longer in the file than the program keeps.
        return s.value(key).toStringList().mid(0, CGlobalSettings::kMaxRecentFiles);
    };
    // A missing key yields a null rectangle, which windowRect passes on as null: its right edge of
    // -1 gives a width of -1 - 0 + 1 = 0.
    auto rect = [&s](const char* key) { return windowRect(s.value(key).toRect()); };
    auto number = [&s](const char* key) { return s.value(key).toInt(); };

    lastProfileName = text("lastProfileName");
    lastProfileFileName = text("lastProfileFileName");
    lastModelDir = text("lastModelDir");
    lastProjectDir = text("lastProjectDir");
    lastGcodeDir = text("lastGcodeDir");
    lastEcodeDir = text("lastEcodeDir");
    lastKeyDir = text("lastKeyDir");
    lastProfileDir = text("lastProfileDir");
    lastPluginsDir = text("lastPluginsDir");
    recentModelFile = recent("recentModelFile");
    recentProfileFile = recent("recentProfileFile");
    recentGCodeFile = recent("recentGCodeFile");
    recentECodeFile = recent("recentECodeFile");
    recentKeyFile = recent("recentKeyFile");
    recentProjectFile = recent("recentProjectFile");
    rectRotationForm = rect("rectRotationForm");
    rectTranslationForm = rect("rectTranslationForm");
    rectScaleForm = rect("rectScaleForm");
    rectSupportForm = rect("rectSupportForm");
    rectSettingsForm = rect("rectSettingsForm");
    rectControlForm = rect("rectControlForm");
    rectPluginsForm = rect("rectPluginsForm");
    rectStartEndGCodeForm = rect("rectStartEndGCodeForm");
    rectMultiplyForm = rect("rectMultiplyForm");
    timeOut = number("timeOut");
    waitTime = number("waitTime");
    tryNum = number("tryNum");
    rate = number("rate");
    dataBits = number("dataBits");
    parity = number("parity");
    stopBits = number("stopBits");
    flowControl = number("flowControl");
    // This fallback applies only if the key is missing; a port name stored as empty stays empty,
    // unlike the address below.
    serialPortName = s.value("serialPortName", QStringLiteral("auto")).toString();
    IP = textOr(s.value("IP"), QStringLiteral("192.168.1.1"));
    // The fallbacks of the ports repeat the initial values of the members above. Change both
    // together, or a missing settings file and a missing key will give different ports.
    sendFilePort = portOr(s.value("sendFilePort"), 51234);
    remoteControlPort = portOr(s.value("remoteControlPort"), 51235);
    ftpPort = portOr(s.value("ftpPort"), 21);
    IPR = textOr(s.value("IPR"), QStringLiteral("192.168.1.1"));
    sendFilePortR = portOr(s.value("sendFilePortR"), 51234);
    remoteControlPortR = portOr(s.value("remoteControlPortR"), 51235);
    ftpPortR = portOr(s.value("ftpPortR"), 21);
    sendFilePortP = portOr(s.value("sendFilePortP"), 51234);
    remoteControlPortP = portOr(s.value("remoteControlPortP"), 51235);
    ftpPortP = portOr(s.value("ftpPortP"), 21);
    UID = text("UID");
    Password = text("Password");
    bMaxmized = s.value("bMaxmized", true).toBool();
    sOnlineManualUrl = textOr(s.value("sOnlineManualUrl"), makerWebAddress);
    sOnlineManualPluginsUrl = textOr(s.value("sOnlineManualPluginsUrl"), makerWebAddress);
    sReportProblemsUrl = textOr(s.value("sReportProblemsUrl"), makerWebAddress);
    sScreenshotsPath = textOr(s.value("sScreenshotsPath"), QDir::homePath());
    mjpegStreamerPort = portOr(s.value("mjpegStreamerPort"), 8080);
    mjpegStreamerPortR = portOr(s.value("mjpegStreamerPortR"), 8080);
    mjpegStreamerPortP = portOr(s.value("mjpegStreamerPortP"), 8080);
    useSshConnection = s.value("useSshConnection", false).toBool();
    // A missing key gives 6000. A stored 500 is raised to 2000, 60000 is lowered to 30000, and
    // text that is no number reads as 0 and ends at 2000.
    rpcConnectionTimeout =
        qBound(kMinConnectionTimeout, s.value("rpcConnectionTimeout", 6000).toInt(), kMaxConnectionTimeout);
    LastMaterials = list("LastMaterials");
    // getLastMaterial and setLastMaterial work only on entries that exist, so an empty list would
    // leave no slot to store a material in.
    if (LastMaterials.isEmpty())
        LastMaterials = kDefaultMaterials;
    usePredefinedPorts = s.value("usePredefinedPorts", true).toBool();
}

QString CGlobalSettings::getLastDir(FileType type)
{
    const QString* dir = lastDir(type);
    // Types without a remembered folder start in the program's documents folder.
    return dir ? *dir : docsDir;
}

void CGlobalSettings::setLastDir(FileType type, const QString& dir)
{
    if (QString* target = lastDir(type))
        *target = dir;
}

CGlobalSettings::FileType CGlobalSettings::getFileType(const QString& fileName)
{
    // Only the part after the last dot counts, in any case: "Part.STL" is a ModelFile, while
    // "temp.gcode.extent" has the suffix "extent" and is an OtherFile. Key, plugin and screenshot
    // files are not recognised by name.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("stl"))
        return ModelFile;
    if (suffix == QLatin1String("gcode"))
        return GCodeFile;
    if (suffix == QLatin1String("ecode"))
        return ECodeFile;
    if (suffix == QLatin1String("veduv"))
        return ProfileFile;
    if (suffix == QLatin1String("kvpro"))
        return ProjectFile;
    return OtherFile;
}

QRect CGlobalSettings::getFormRect(FormIndex index)
{
    const QRect* rect = formRect(index);
    // A null rectangle tells the caller that the form has no stored geometry.
    return rect ? *rect : QRect();
}

void CGlobalSettings::setFormRect(FormIndex index, const QRect& rect)
{
    if (QRect* target = formRect(index))
        *target = rect;
}

QString CGlobalSettings::getLastMaterial(int index)
{
    return index >= 0 && index < LastMaterials.size() ? LastMaterials.at(index) : QString();
}

void CGlobalSettings::setLastMaterial(int index, const QString& name)
{
    // An index beyond the list is ignored; the list does not grow here. Its length comes from
    // setLastMaterials or the settings file.
    if (index >= 0 && index < LastMaterials.size())
        LastMaterials[index] = name;
}

void CGlobalSettings::setLastMaterials(const QStringList& list)
{
    LastMaterials = list;
}

int CGlobalSettings::getSendFilePort()
{
    // The argument order is predefined, route, user. Swapping two of them would compile without
    // complaint.
    return choosePort(sendFilePort, sendFilePortR, sendFilePortP);
}

int CGlobalSettings::getRemoteControlPort()
{
    return choosePort(remoteControlPort, remoteControlPortR, remoteControlPortP);
}

int CGlobalSettings::getMjpegStreamerPort()
{
    return choosePort(mjpegStreamerPort, mjpegStreamerPortR, mjpegStreamerPortP);
}

int CGlobalSettings::getFtpPort()
{
    return choosePort(ftpPort, ftpPortR, ftpPortP);
}

// Sets the route's port or the user's, never the predefined one. With remote false,
// getSendFilePort returns the new value only while useSshConnection and usePredefinedPorts are
// both off. The other three setters work alike.
void CGlobalSettings::setSendFilePort(bool remote, int port)
{
    (remote ? sendFilePortR : sendFilePortP) = port;
}

void CGlobalSettings::setRemoteControlPort(bool remote, int port)
{
    (remote ? remoteControlPortR : remoteControlPortP) = port;
}

void CGlobalSettings::setMjpegStreamerPort(bool remote, int port)
{
    (remote ? mjpegStreamerPortR : mjpegStreamerPortP) = port;
}

void CGlobalSettings::setFtpPort(bool remote, int port)
{
    (remote ? ftpPortR : ftpPortP) = port;
}

void CGlobalSettings::setScannedIPList(const QStringList& list)
{
    scannedIPList = list;
}

// ------------------------------------------------------- recent-file lists

namespace {
// The recent lists' store, written on a thread of its own: each write locks
// and syncs files, which a busy disk makes the window wait for. A list on
// its way to the store reads as stored.
class RecentStore
{
    // These two names select the store on disk, so value and writePending must use the same pair.
    static constexpr const char* kOrganization = "Korvalinder";
    static constexpr const char* kApplication = "zuruduvudedadudoro";

public:
    static RecentStore& instance()
    {
        // Created at first use; C++ guarantees that this happens once even if threads arrive
        // together.
        static RecentStore store;
        return store;
    }

    QStringList value(const QString& key)
    {
        {
            // Held only for the look into the map, not while the disk is read below. A list leaves
            // m_pending after it has been written, so a key not found here can be read from the
            // store in its latest form.
            QMutexLocker lock(&m_mutex);
            const auto pending = m_pending.constFind(key);
            if (pending != m_pending.constEnd())
                return *pending;
        }
        return QSettings(kOrganization, kApplication).value(key).toStringList();
    }

    void setValue(const QString& key, const QStringList& files)
    {
        QMutexLocker lock(&m_mutex);
        // A newer list replaces one still waiting under the same key, so quick changes are merged
        // into one write.
        m_pending[key] = files;
        // Starts a job only if none is running. A running one looks at m_pending again before it
        // ends and takes this list along.
        if (!m_bWriting) {
            m_bWriting = true;
            m_writer.start([this] { writePending(); });
        }
    }

    // Blocks without a time limit until the worker has written everything.
    void flush() { m_writer.waitForDone(); }

private:
    RecentStore()
    {
        // A job clears m_bWriting shortly before it returns, so the next may be queued while it is
        // still finishing. With one thread the two cannot overlap.
        m_writer.setMaxThreadCount(1);
        // Nothing written is lost when the program ends.
        qAddPostRoutine(+[] { RecentStore::instance().flush(); });
    }

    // Runs on the worker thread. Each round copies the waiting lists, writes them without holding
    // the lock and then drops those that were written.
    void writePending()
    {
        for (;;) {
            QMap<QString, QStringList> due;
            {
                QMutexLocker lock(&m_mutex);
                // The check and the clearing of the flag share one lock. Otherwise setValue could
                // add a list in between, see the flag still set and start no job, and the list
                // would stay unwritten.
                if (m_pending.isEmpty()) {
                    m_bWriting = false;
                    return;
                }
                due = m_pending;
            }
            {
                // The destructor at the end of this block brings the values to disk before the
                // entries are removed from m_pending. Until then value answers from the map.
                QSettings store(kOrganization, kApplication);
                for (auto list = due.cbegin(); list != due.cend(); ++list)
                    store.setValue(list.key(), list.value());
            }
            // Lists changed meanwhile stay due.
            QMutexLocker lock(&m_mutex);
            // Compares contents, not just keys. If [a] was written while [b, a] arrived under the
            // same key, the two differ, the entry stays, and the next round writes it.
            for (auto list = due.cbegin(); list != due.cend(); ++list)
                if (m_pending.value(list.key()) == list.value())
                    m_pending.remove(list.key());
        }
    }

    // Guards m_pending and m_bWriting, which the calling threads and the worker share.
    QMutex m_mutex;
    QMap<QString, QStringList> m_pending;
    bool m_bWriting = false;
    // Declared last and so destroyed first: its destructor waits for the worker, which still needs
    // the mutex and the map.
    QThreadPool m_writer;
};
} // namespace

void CGlobalSettings::addRecentFile(FileType fileType, const QString& path)
{
    QString key;
    // Types without a recent list end here with no effect.
    QStringList* memory = recentList(fileType, &key);
    if (!memory)
        return;
    RecentStore& store = RecentStore::instance();
    // Starts from the store, not from the list in memory, which loadSettings fills from the
    // settings file.
    QStringList files = store.value(key);
    // Removing before prepending keeps each path once and moves it to the front: adding b to [a,
    // b, c] gives [b, a, c]. Paths are compared as exact text, so two spellings of one file make
    // two entries.
    files.removeAll(path);
    files.prepend(path);
    // The oldest entries stand at the end and go first.
    while (files.size() > CGlobalSettings::kMaxRecentFiles)
        files.removeLast();
    store.setValue(key, files);
    *memory = files;
}

void CGlobalSettings::waitForRecentFileWrites()
{
    // For callers that need the lists on disk before they go on; it may wait as long as the disk
    // does.
    RecentStore::instance().flush();
}

QStringList CGlobalSettings::getRecentFiles(FileType fileType)
{
    QString key;
    const QStringList* memory = recentList(fileType, &key);
    // Answers from memory without touching the store. A type without a list of its own gets the
    // model files.
    return memory ? *memory : recentModelFile;
}

// ------------------------------------------------------------ translations

QString CGlobalSettings::getTranslationsDir()
{
    // Ends with a separator, so callers append a file name directly. The result depends on appDir,
    // which CApplication's constructor sets.
    return QStringLiteral("%1%2translations%2").arg(appDir, QDir::separator());
}

void CGlobalSettings::scanTranslations()
{
    // Sorting by name gives the languages the same order on every run.
    const QStringList files = QDir(getTranslationsDir()).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (QString name : files) {
        if (!name.contains(QLatin1String("zuruduvudedadudoro")))
            continue;
        name.remove(QLatin1String(".qm"));
        // "zuruduvudedadudoro_de.qm" loses its ending, and the text after the last underscore
        // gives "de".
        const int underscore = name.lastIndexOf('_');
        if (underscore < 0)
            continue;
        const QString code = name.mid(underscore + 1);
        // An ending of no or one character is not taken for a language code.
        if (code.size() > 1) {
            // Both lists grow together, so one index means the same language in each.
            // getLanguageCode relies on this to turn a position among the names into a code.
            languageCodes.append(code);
            languageNames.append(QLocale(code).nativeLanguageName());
        }
    }
}

QStringList CGlobalSettings::getLanguageNames()
{
    // Scans on demand for callers that come before CApplication::loadTranslations, which scans as
    // well.
    if (languageNames.isEmpty())
        scanTranslations();
    return languageNames;
}

QString CGlobalSettings::getLanguageCode(int index)
{
    if (languageNames.isEmpty())
        scanTranslations();
    // An index outside the list means the system's language: CApplication::languageCode resolves
    // "sys" to it.
    return index >= 0 && index < languageCodes.size() ? languageCodes.at(index) : QStringLiteral("sys");
}
