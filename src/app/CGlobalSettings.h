#pragma once

#include "app/WriteFailure.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

// Process-wide application settings: folders, last-used folders, recent files,
// pop-up geometry, connection settings. Everything is static; main() creates
// the single instance, whose lifetime brackets the temporary folder.
class CGlobalSettings : public QObject
{
    Q_OBJECT
public:
    explicit CGlobalSettings(QObject* parent = nullptr);
    ~CGlobalSettings() override;

    // Folders
    static QString dataDir;
    static QString tempDir;
    static QString docsDir;
    static QString appDir;

    static void initFolders();
    // The data folder, or the first of its folders, that could not be made
    // or written at start, with the reason; null when all are usable.
    static WriteFailure dataDirFailure;
    // The user's documents folder itself, created when missing; home when there is none.
    static QString personalDocumentsFolder();
    // Makes every engine definition whole, as the program carries it, in the
    // data folder, else in the temporary folder, unpacking again what is
    // missing or damaged. Returns the folder that holds them; empty when no
    // folder can take them, failure then naming each folder and the reason.
    static QString unpackDefinitions(QString* failure = nullptr);
    // One definition into the folder, in place of whatever stands at its
    // name; the reason, leaving that as it was, when it cannot be written,
    // else empty.
    static QString extractResource(const QString& name, const QString& folder);
    // The printers' own machine definitions: one extruder, one extruder with
    // a heated bed, two extruders.
    enum MachineDefinition : int { MachineSingle = 0, MachinePlus = 1, MachineDual = 2 };
    // Makes the definition and every definition it needs whole first, and
    // returns where it was unpacked. Where none can be, the data folder's
    // path, and failure as unpackDefinitions gives it. A value outside the
    // enum names the folder alone.
    static QString unpackMachineDefinition(MachineDefinition type, QString* failure = nullptr);
    static void removeTempFiles();
    static QString getProjectsDir();
    // Empties and removes this instance's temporary folder.
    static void removeTempDir();

    // Settings file "gsettings.ini"
    static QString settingsFilePath();
    static void loadSettings();
    // False when the file could not be written; failure then names it and the reason.
    static bool saveSettings(WriteFailure* failure = nullptr);

    // Kinds of file with a last folder, a recent-file list or a suffix of their own.
    enum FileType : int {
        ModelFile = 0,
        GCodeFile = 1,
        ECodeFile = 2,
        ProfileFile = 3,
        PluginFile = 4,
        ScreenshotFile = 5,
        ProjectFile = 6,
        KeyFile = 7,
        OtherFile = 8
    };
    // Pop-ups whose rectangle is kept.
    enum FormIndex : int {
        TranslationForm = 0,
        RotationForm = 1,
        ScaleForm = 2,
        SupportForm = 3,
        SettingsForm = 4,
        ControlForm = 5,
        PluginsForm = 6,
        StartEndGCodeForm = 7,
        MultiplyForm = 8
    };
    static constexpr int kFormCount = MultiplyForm + 1;

    static QString getLastDir(FileType type);
    static void setLastDir(FileType type, const QString& dir);
    static FileType getFileType(const QString& fileName);
    static QRect getFormRect(FormIndex index);
    static void setFormRect(FormIndex index, const QRect& rect);
    static QString getLastMaterial(int index);
    static void setLastMaterial(int index, const QString& name);
    static void setLastMaterials(const QStringList& list);
    static int getSendFilePort();
    static int getRemoteControlPort();
    static int getMjpegStreamerPort();
    static int getFtpPort();
    static void setSendFilePort(bool remote, int port);
    static void setRemoteControlPort(bool remote, int port);
    static void setMjpegStreamerPort(bool remote, int port);
    static void setFtpPort(bool remote, int port);
    static void setScannedIPList(const QStringList& list);

    // Installed translations
    static QString getTranslationsDir();
    static void scanTranslations();
    static QStringList getLanguageNames();
    static QString getLanguageCode(int index);

    // Recent-file lists
    // The list changes at once; the store is written in the background.
    static constexpr int kMaxRecentFiles = 5;
    static void addRecentFile(FileType fileType, const QString& path);
    // Returns once every list added has reached the store.
    static void waitForRecentFileWrites();
    static QStringList getRecentFiles(FileType fileType);

    // Stored in "gsettings.ini"
    static QString lastProfileName;
    static QString lastProfileFileName;
    static QString lastModelDir;
    static QString lastProjectDir;
    static QString lastGcodeDir;
    static QString lastEcodeDir;
    static QString lastKeyDir;
    static QString lastProfileDir;
    static QString lastPluginsDir;
    static QStringList recentModelFile;
    static QStringList recentProfileFile;
    static QStringList recentGCodeFile;
    static QStringList recentECodeFile;
    static QStringList recentKeyFile;
    static QStringList recentProjectFile;
    static QRect rectRotationForm;
    static QRect rectTranslationForm;
    static QRect rectScaleForm;
    static QRect rectSupportForm;
    static QRect rectSettingsForm;
    static QRect rectControlForm;
    static QRect rectPluginsForm;
    static QRect rectStartEndGCodeForm;
    static QRect rectMultiplyForm;
    static int timeOut;
    static int waitTime;
    static int tryNum;
    static int rate;
    static int dataBits;
    static int parity;
    static int stopBits;
    static int flowControl;
    static QString serialPortName;
    static QString IP;
    static int sendFilePort;
    static int remoteControlPort;
    static int ftpPort;
    static QString IPR;
    static int sendFilePortR;
    static int remoteControlPortR;
    static int ftpPortR;
    static int sendFilePortP;
    static int remoteControlPortP;
    static int ftpPortP;
    static QString UID;
    static QString Password;
    static bool bMaxmized;
    static QString sOnlineManualUrl;
    static QString sOnlineManualPluginsUrl;
    static QString sReportProblemsUrl;
    static QString sScreenshotsPath;
    static int mjpegStreamerPort;
    static int mjpegStreamerPortR;
    static int mjpegStreamerPortP;
    static bool useSshConnection;
    static int rpcConnectionTimeout;
    static QStringList LastMaterials;
    static bool usePredefinedPorts;

    // Run-time only
    static QStringList languageCodes;
    static QStringList languageNames;
    static QString numberLocaleName;
    static QString debugLogFileName;
    static QStringList scannedIPList;
    static bool bUsbConnected;
    static bool bWifiConnected;

    static const QString makerWebAddress;
};
