#pragma once

#include "app/CGlobalSettings.h"
#include "app/WriteFailure.h"
#include "printer/CSendFileMainForm.h"
#include "profiles/settingsLimits.h"
#include "view/CoarseMesh.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CControlForm;
struct baseSettings;
struct expertSettings;
class CMjpegWebForm;
class CPrintableObject;
class CPrinterController;
class CProfile;
class CProfileWatcher;
class CSlicer;
class ElidedLabel;
class MeshLoader;
class TerminationSignals;
class QAction;
class QDialog;
class QDir;
class QLabel;
class QMenu;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QTimer;
class QUndoStack;
class glWidgetContainer;
class profileLoader;
class scene;
struct StartFiles;

namespace Ui {
class MainWindow;
}

// The program's main window: builds and wires every subsystem and runs the
// file, profile, printer and help commands. Reading and writing files runs
// as background jobs in the one job slot.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void loadModelFile(QString path);
    // Opens a ".kvpro" project: asks to clear the plate, then unpacks and loads it.
    void openProjectFile(const QString& fileName);
    static void addRecentFile(QString path, bool isProject);

    // File dialogs: (parent, caption, start path, filter) -> the chosen
    // path(s), empty when cancelled. Tests replace the real ones; empty
    // functions restore them.
    using SaveFileDialog = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    using OpenFilesDialog = std::function<QStringList(QWidget*, const QString&, const QString&, const QString&)>;
    static void setFileDialogs(SaveFileDialog saveDialog, OpenFilesDialog openDialog);

signals:
    void saveSettings(QString name);
    void deletePredefinedSettings(QStringList names);
    void SetLanguage(bool bOk, QString langName);
    void fileSaved();
    void progress(int);
    void showControlForm();
    void hideControlForm();
    void playVideoInDock();
    void stopVideoInDock();
    void machineTypeChanged(int iExtruderCount, bool bHeatedBed);
    // The close went through: the program ends with it, whatever window is
    // still shown or comes up before its event loop returns.
    void closed();

public slots:
    void onNewJob();
    void onQuit();
    void onLoadProjectFile();
    void onSaveProjectFile();
    void onSaveAsProjectFile();
    void onOpenRecentProjectFile();
    void unpackProjecFinished();
    void loadProjectFinished();
    void onLoadModelFile();
    void onSaveModelFile();
    void onSaveAsModelFile();
    void onEncryptModelFile();
    void openRecentFile();
    void loadModelFinished();
    void openFileOnStart();
    void onPrint();
    void onSaveGCode();
    void saveGCodeFinished();
    void onEncryptGCode();
    void encryptGCodeFinished();
    void onOpenSendingFileDialog();
    void onShowSliceEngineLog();
    void onOpenProfile();
    void onSaveProfile();
    void onResetProfileToDefault();
    void onPreference();
    void onOptions();
    void onSaveCurrentSettings();
    void onDeletePredefenedSettings();
    void onChangeMachine();
    void onWifi();
    void onCable();
    void onShowVideo();
    void onOpenExpertSettings();
    void onInstallDefaultMarlin();
    void onOnlineDocumentation();
    void onReportPorblem();
    void onCheckForUpdate();
    void onAboutBrelo();
    void showProgressBar();
    void hideProgressBar(bool bOk);
    void onProgressBarTimer();
    void updateGuiAfterChangePreference();
    // The plate takes the live settings' adhesion, whose reach it keeps free
    // at its edges, and their prime tower, which it keeps clear of objects.
    void applyPlateAdhesion();
    // Settings changed: the plate takes them first, then is sliced again.
    void profileChanged();
    void updateFileMenu(bool bEnabled);
    void updateSendAction();
    // Without a printer, the printer actions' tips say that one must be connected first.
    void updatePrinterTips();
    void connectionEstablished(bool bWifi, bool bConnect, QString statStr);
    void onHideControlForm();
    void hideControlFormTimeout();
    void onShowControlForm();
    void onSetNewLanguage(QString langName);
    void setProfileName(QString name);
    void onShowDebugModeMessage();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Every plate edit redraws the view, also one that asks for no slice.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Asks before unsaved plate edits are lost; while a job runs, the close
    // waits for its end.
    void closeEvent(QCloseEvent* event) override;

private slots:
    void saveModelFinished();
    void saveProjectFinished();
    // The plate changed or a slice started: "temp.gcode" is no longer the plate's.
    void gcodeOutdated();
    void sliceFinished(bool bOk);
    void showObjectsLeftOut();
    // SIGTERM or SIGHUP: ends as Quit does, without questions or dialogs.
    void endOnSignal();
    void showSettingsNotSaved(const QString& name, const WriteFailure& failure);
    // Once at start: the data folder cannot be made or written.
    void showDataFolderWarning();
    // Once at start: what of the settings in use at the last quit was left out.
    void showLastSettingsRepair();
    // The answer to the close question: save, discard or stay.
    void closeQuestionAnswered(int answer);
    // The close that waited for the job slot, now free.
    void closeAfterJob();

private:
    friend struct MainWindowAccess; // tests

    // How a close waits for the running job: it asks then, or it goes
    // through once the project save it waits for left the plate saved.
    enum class PendingClose { None, Ask, IfSaved };

    void createActionsAndStatusWidgets();
    void closeWhenIdle(PendingClose how);
    // The close question, shown without waiting in it.
    void askBeforeClosing();
    void createProfile();
    void connectActions();
    void createSlicer();
    void createDocks();
    void applyStyle();
    void setBusy(bool busy);
    glWidgetContainer* workspace() const;

    // The one job slot: replaces the watcher, runs job on the global pool
    // and calls endSlot on the GUI thread when it ends.
    void startJob(std::function<bool()> job, void (MainWindow::*endSlot)());
    // The start of a G-code job: texts, progress bar, the job's loader.
    void startGCodeJob(const QString& startText, std::function<bool(profileLoader*)> job,
                       void (MainWindow::*endSlot)());
    // Busy off, progress bar hidden.
    void endJob();
    // The G-code copy of "temp.gcode" to target, ending in saveGCodeFinished.
    void startGCodeCopy(const QString& startText, const QString& target);
    QString saveFileName(const QString& caption, const QString& path, const QString& filter);
    QStringList openFileNames(const QString& caption, const QString& path, const QString& filter);
    // One file; a test's open dialog gives its first entry.
    QString openFileName(const QString& caption, const QString& path, const QString& filter);
    // The rough width of extruder 0's adhesion, added to the print head's
    // size: the gap between objects printed one by one.
    static float plateMargin(const baseSettings& base, const expertSettings& expert);
    // A failed job's text names the file and the reason when failure does.
    void reportOutcome(bool ok, const QString& okText, const QString& failText,
                       const WriteFailure& failure = WriteFailure());
    // text, then the failure's file and reason on lines of their own.
    static QString failureText(const QString& text, const WriteFailure& failure);
    // Whether a warning box holds its caller until it is answered.
    enum class BoxWait { No, UntilAnswered };
    // A failed write shown in a warning box; logged instead once a signal ends the program.
    void warnWriteFailed(const QString& text, const WriteFailure& failure, BoxWait wait = BoxWait::No);
    // The project's failure text; a failed Save of an opened project suggests Save As.
    QString projectFailureText(const WriteFailure& failure, bool savingOpenedProject) const;
    // The load job of the loader's object; an enciphered file without its
    // password stops before reading, for the prompt.
    void startModelJob(CPrintableObject* obj, const QString& path);
    // The password prompt, shown without waiting in it.
    void askStlPassword();
    // A refused password's warning, then the load dropped.
    void refuseStlPassword();
    // The load under way ends without an object; the queue goes on.
    void dropModelLoad();
    // Starts the next queued model file; when none is left, hides the bar
    // and tells the failures of the load.
    void loadNextPendingModel();
    // A loaded model's folder, recent entry and outcome; ends the job.
    void recordLoadedModel(const QString& file);

    // Model saves: the dialog with its extension rule, then the job.
    QString askModelFileName(const QString& caption);
    // remember: update the last model folder and the recent list.
    void saveModelTo(const QString& name, bool remember);

    void updateRecentFileActions();
    void updateRecentProjectActions();
    void updateRecentActions(CGlobalSettings::FileType type, QAction* const* actions, QMenu* menu, const char* logText);
    QString strippedName(const QString& path) const;
    QString tempGCodeFile() const;
    // "temp.gcode" is the plate's; a plate changed since its slice closes the
    // G-code actions until the next slice, also when it changes back.
    bool gcodeCurrent();
    // G-code to save or send: the plate's, or with an empty plate any file.
    bool gcodeOffered();

    // New's question and its clearing, apart: opening a project asks first
    // and clears only once the project has been read.
    bool askToClearPlate();
    void clearPlate();

    // Projects: the work folder is written on the GUI thread, packed and
    // unpacked in jobs; opening changes nothing until every mesh has loaded.
    void saveProjectTo(const QString& projectFile);
    // A failure names the temporary folder and the reason.
    bool saveProjectFolder(const QString& folder, const QString& projectFile, WriteFailure* failure);
    bool packProjectFile(const QString& folder, const QString& projectFile);
    bool unpackProjectFile(const QString& projectFile, const QString& folder);
    bool readProjectIndex(QStringList* meshes, QString* profile) const;
    // Reads every mesh of the project at once, in one job; false when the
    // opening failed.
    bool loadProjectModels(const QStringList& meshes);
    void finishOpening();
    void keepProfileAndRemoveWorkFolder(const QString& keptProfile);
    void failOpening(bool meshFailed, const QString& detail = QString());
    // The sentence naming a profile value that is not taken and why.
    static QString valueFaultText(const settingsLimits::Fault& fault);
    // The same on a line of its own; empty for none.
    static QString limitFaultText(const settingsLimits::Fault& fault);
    // A line naming a file that is there but no regular file (a folder, a
    // pipe, a device), which is never opened: a pipe's open waits for a
    // writer. Empty for a regular or a missing file.
    static QString irregularFileText(const QString& file);
    // A window's dialog: number fields follow the number locale.
    void prepareDialog(QDialog* dialog) const;
    // The printer dialogs: they belong to the window; their connections last
    // for exec() only.
    void runConnectionDialog(bool bWifi);
    void runSendDialog(CSendFileMainForm::FileType fileType, const QString& fileName);

    QString windowSettingsPath() const;
    bool saveWindowSettings(WriteFailure* failure = nullptr);
    // What Quit writes: the layout, the application settings, the
    // preferences and the last settings. Returns the writes that failed.
    QList<WriteFailure> saveOnQuit();
    void restoreWindowSettings();
    void readWindowSettings();

    // Queues the models or opens the first project; a project waits for no
    // running job. Returns whether the files were taken.
    bool openStartFiles(const StartFiles& files);
    // Empties and removes a folder; links are removed, never followed.
    void removeFolderContents(QDir dir);
    bool loadLanguage(QString code);

    Ui::MainWindow* ui;
    CProfile* m_pProfile = nullptr;
    CProfileWatcher* m_pProfileWatcher = nullptr;
    scene* m_pScene = nullptr;
    CSlicer* m_pSlicer = nullptr;
    CPrinterController* m_pPrinterController = nullptr;
    QUndoStack* m_pUndoStack = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_pDashboardButton = nullptr;
    // Names the objects off the plate, which the slice leaves out.
    ElidedLabel* m_pLeftOutLabel = nullptr;
    // The printer link's state, from its last report.
    QLabel* m_pLinkLabel = nullptr;
    QTimer* m_pProgressTimer = nullptr;
    MeshLoader* m_pMeshLoader = nullptr;
    // The loaded model's coarse copies, made by the load's job.
    std::vector<CoarseCopy> m_loadedCoarseCopies;
    QFuture<bool> m_future;
    QFutureWatcher<bool>* m_pFutureWatcher = nullptr;
    QAction* m_recentFileActions[CGlobalSettings::kMaxRecentFiles] = {};
    QAction* m_recentProjectActions[CGlobalSettings::kMaxRecentFiles] = {};
    QString m_sProjectFileName;
    bool m_bSendAfterSave = false;
    bool m_bBusy = false;
    QString m_sSendFileName;
    QStringList m_pendingModelFiles;
    // Why each file of the load under way failed, told together at its end.
    QStringList m_loadFailures;
    CControlForm* m_pControlForm = nullptr;
    CMjpegWebForm* m_pCameraForm = nullptr;

    // "temp.gcode" holds the G-code of the plate as it is now.
    bool m_bGCodeCurrent = false;
    // The model save in progress: the merged copy of the plate and where it goes.
    CPrintableObject* m_pSaveObject = nullptr;
    QString m_sSaveFileName;
    bool m_bSaveRemember = false;

    // The project being saved or opened, its work folder, and the opening's
    // profile and meshes (merge: joins the object before it), each with the
    // reader that loads it.
    struct OpenedPart
    {
        CPrintableObject* obj;
        bool merge;
        QString file;
        std::shared_ptr<MeshLoader> loader;
        // Made by the opening's job beside the reading.
        std::shared_ptr<std::vector<CoarseCopy>> coarse = std::make_shared<std::vector<CoarseCopy>>();
    };
    QString m_sSavingProject;
    QString m_sOpeningProject;
    QString m_sOpeningProfile;
    QString m_sWorkFolder;
    QList<OpenedPart> m_openedParts;
    // An opening's last file work: the profile's kept copy, the work folder's removal.
    QFuture<void> m_fileWork;

    // Set by a job that failed to write, before it ends.
    WriteFailure m_jobFailure;
    TerminationSignals* m_pTerminationSignals = nullptr;
    bool m_bEndedBySignal = false;

    PendingClose m_pendingClose = PendingClose::None;
    QPointer<QMessageBox> m_pCloseQuestion;
    // Discard was answered: the next close goes through.
    bool m_bCloseAgreed = false;

    static SaveFileDialog s_saveFileDialog;
    static OpenFilesDialog s_openFilesDialog;
};
