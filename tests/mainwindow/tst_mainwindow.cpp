// The main window: its state after construction, wiring, menus, progress
// bar, recent menus, machine and help commands, model and G-code files and
// shutdown.
#include "../view/GLWidgetProbe.h"
#include "app/CGlobalSettings.h"
#include "app/preferenceLoader.h"
#include "ecodeDecoder.h"
#include "eventWait.h"
#include "fileSizeLimit.h"
#include "guiTestHelpers.h"
#include "irregularFile.h"
#include "mainWindowAccess.h"
#include "model/CSupportObject.h"
#include "popups/rotateModelForm.h"
#include "popups/scaleModelForm.h"
#include "popups/translateModelForm.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileWatcher.h"
#include "slicing/CEncryptGcodeForm.h"
#include "view/GLWidget.h"
#include "workspace/CBalloonTip.h"
#include "workspace/glWidgetContainer.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVector3D>
#include <QtTest>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Answers the next text prompt; a null text cancels it. then, when given,
// runs once the prompt is answered, so a later answerer never takes it.
void answerNextPrompt(const QString& value, QString* label = nullptr, std::function<void()> then = {})
{
    // The choice rests on isNull(), not on isEmpty(): an empty but non-null text accepts the
    // prompt with nothing typed. The answerer runs later, from the event loop, so value and then
    // are captured as copies, while label must point to a string that still lives at that time.
    answerNextModalDialog(value.isNull() ? QDialog::Rejected : QDialog::Accepted,
                          [value, label, then](QDialog* dialog) {
                              auto* input = qobject_cast<QInputDialog*>(dialog);
                              // Stops the answerer when the dialog that came up is something other
                              // than a text prompt, before the null pointer is used.
                              QVERIFY(input);
                              if (label)
                                  *label = input->labelText();
                              // The text must be in the field before the prompt is accepted. then
                              // typically registers the answerer for a message box that follows
                              // the prompt; registered together with this one it could take the
                              // prompt itself.
                              input->setTextValue(value);
                              if (then)
                                  then();
                          });
}

// Receives links in place of the desktop's browser. QDesktopServices calls the handler's slot by
// its name, so the class needs Q_OBJECT, and open() has to stay a slot with one QUrl parameter.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

// Every test gets a new window, a new folder and a cube file from init(), and cleanup() takes them
// away again. Mostly the tests trigger menu actions, answer dialogs through registered answerers
// and emit the slicer's signals themselves. A test that replaces the window must change m_window
// and a.w together, since the helpers use both.
class tst_mainwindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stateAfterConstruction();
    void docksStayHiddenWhateverTheLayoutFileHolds();
    void menusAndToolBars();
    void oneProfileChangeSlicesOnce();
    void busySwitch();
    void withoutStyleNothingIsStyled();

    void progressTimer();
    void printFollowsConnection();
    void recentMenus();
    void machineMenu_data();
    void machineMenu();
    void machineCommands();
    void adhesionMargin_data();
    void adhesionMargin();
    void newJob();
    void profileReset();
    void aboutAndHelp();

    void loadsQueuedFilesOneAfterAnother();
    void headerFollowsThePlate();
    void toolWithoutChangeKeepsTheSlice_data();
    void toolWithoutChangeKeepsTheSlice();
    void figuresGoWithEveryPlateEdit();
    void figuresOfThePlateTheEngineTook();
    void headerLabelsKeepApart_data();
    void headerLabelsKeepApart();
    void objectsOffThePlateAreNamed();
    void objectsWithoutTheirFilamentAreNamed();
    void leftOutObjectStandsBesideNoFigures();
    void loadFailuresSayWhy_data();
    void loadFailuresSayWhy();
    void loadTellsEveryFailure();
    void leftOutNoticeFollowsThePlate();
    void objectToolsNeedAnObject();
    void actionsFollowEveryUndoStep_data();
    void actionsFollowEveryUndoStep();
    void refusedSupportFileKeepsTheModel_data();
    void refusedSupportFileKeepsTheModel();
    void distantRodsAreRefused_data();
    void distantRodsAreRefused();
    void secondCopyWithoutRoomIsLeftOff_data();
    void secondCopyWithoutRoomIsLeftOff();
    void passwordPrompt_data();
    void passwordPrompt();
    void saveAsNames_data();
    void saveAsNames();
    void saveWritesTheSourceOrAsks();
    void encryptModel();
    void commandsWaitWhileBusy();

    void saveGCode();
    void saveGCodeProposalAndMissingSource();
    void gcodeActionsFollowTheSlice();
    void unwritableDestinationKeepsTheOldFile();
    void encryptGCode();
    void encryptGCodeWritesNothingWithoutKeyOrCopies();
    void unusableKeyFileIsExplained_data();
    void unusableKeyFileIsExplained();

    void closingDuringLoadAndWithObjects();
    void quitWithUnsavedPlate_data();
    void quitWithUnsavedPlate();
    void closeWaitsForTheJob_data();
    void closeWaitsForTheJob();

    void undoStackHoldsOnlyChanges();

private:
    // The full path of a file in this test's own folder; the file need not exist.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    void writeTempGCode();
    // Loads files through the menu command and waits for the queue to drain.
    void loadThroughMenu(const QStringList& files);
    // Picks the files in the menu command's dialog, without waiting.
    void startLoadThroughMenu(const QStringList& files);
    void waitIdle();
    // The running job has ended and the calls its end queued have run.
    bool jobEnded();
    // A slice that ended well, and the layer rendering that follows it.
    void sliceDone();
    bool showed(const QString& text) const { return m_messages->showed(text); }
    // MainWindow::setFileDialogs() sets both dialogs at once. The fixture therefore remembers each
    // of them, so that replacing the save dialog keeps the open dialog, and the reverse in
    // startLoadThroughMenu().
    void setSaveDialog(MainWindow::SaveFileDialog dialog)
    {
        m_saveDialog = std::move(dialog);
        MainWindow::setFileDialogs(m_saveDialog, m_openDialog);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    MainWindow::SaveFileDialog m_saveDialog;
    MainWindow::OpenFilesDialog m_openDialog;
    std::unique_ptr<ConnectWarningGuard> m_guard;
    std::unique_ptr<StatusMessages> m_messages;
    // Owned by the fixture and deleted in cleanup(). A test may delete it earlier, but then has to
    // assign a new window or null.
    MainWindow* m_window = nullptr;
    MainWindowAccess a{nullptr};
    // The path of a binary STL file of a 20 mm cube: 12 facets, thus 84 + 12 * 50 = 684 bytes.
    QString m_cube;
};

void tst_mainwindow::initTestCase()
{
    // Runs once, before the first window is built.
    CGlobalSettings::initFolders();
}

void tst_mainwindow::init()
{
    // The temporary folder goes away with a window, so it is made anew before each window is
    // built; tests that build a second window repeat this step.
    QDir().mkpath(CGlobalSettings::tempDir + "/projects");
    m_dir = std::make_unique<QTemporaryDir>();
    m_cube = path("cube.stl");
    QVERIFY(writeFile(m_cube, binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20))));
    m_guard = std::make_unique<ConnectWarningGuard>();
    m_window = new MainWindow();
    a.w = m_window;
    m_window->show();
    QVERIFY(waitExposed(m_window));
    a.sliceByHand();
    // Made for this window. The tests that replace m_window do not call showed() afterwards, as
    // this object was set up with the first one.
    m_messages = std::make_unique<StatusMessages>(m_window);
}

void tst_mainwindow::cleanup()
{
    // The message recorder goes before the window it was made for.
    m_messages.reset();
    // Also right when a test has already deleted its window and left null here.
    delete m_window;
    m_window = nullptr;
    // The dialogs are static and outlive the window, and many of them hold references to locals of
    // the finished test. They have to be gone before the next test can open one.
    MainWindow::setFileDialogs({}, {});
    m_saveDialog = {};
    m_openDialog = {};
    m_guard.reset();
    // Checks on behalf of every test that no wait cursor and no STL password are left behind; both
    // are global and would change the tests that follow.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(stlPassword(), QString());
    m_dir.reset();
}

void tst_mainwindow::waitIdle()
{
    // Both conditions are needed: with files still queued, the end of one job is not the end of
    // the load. A failure here returns from this function only, so the calling test runs on,
    // already marked as failed.
    QVERIFY2(QTest::qWaitFor([this] { return !a.busy() && a.pending().isEmpty(); }, kEventWaitMs),
             "the jobs and the queued model files never ended");
}

bool tst_mainwindow::jobEnded()
{
    // Waits for the job alone and reports the result instead of checking it, so the caller can
    // word its own failure. The posted events are delivered even after a timeout;
    // closeWaitsForTheJob() needs them, as the pending close goes on through a queued call.
    const bool ended = QTest::qWaitFor([this] { return !a.busy(); }, kEventWaitMs);
    QCoreApplication::sendPostedEvents();
    return ended;
}

void tst_mainwindow::startLoadThroughMenu(const QStringList& files)
{
    // The lambda keeps its own copy of the list, because it stays installed after this function
    // has returned.
    m_openDialog = [files](QWidget*, const QString&, const QString&, const QString&) { return files; };
    MainWindow::setFileDialogs(m_saveDialog, m_openDialog);
    a.ui()->actionLoadModel->trigger();
}

void tst_mainwindow::loadThroughMenu(const QStringList& files)
{
    // The window asks for the files as it does for a user, so the menu action, the dialog hook and
    // the queue are all part of each load.
    startLoadThroughMenu(files);
    waitIdle();
}

void tst_mainwindow::sliceDone()
{
    // Plays the engine's successful end. The progress bar is hidden only after the layer rendering
    // that follows, so waiting for the bar means waiting for that job too; without it the next
    // command could meet a busy window.
    emit a.slicer()->SliceDone(true);
    QTRY_VERIFY_WITH_TIMEOUT(!a.progressBar()->isVisible(), kEventWaitMs);
}

void tst_mainwindow::writeTempGCode()
{
    // The sliced file as the save commands find it. Its marks for time and filament are replaced
    // while saving, so the tests look for ";LAYER:0" to see that the body arrived and for the
    // absence of the marks to see that they were filled in.
    QVERIFY(writeFile(CGlobalSettings::tempDir + "/temp.gcode",
                      ";FLAVOR:Marlin\n;Print time: #P_TIME#\n;Filament used: #F_AMNT#m #F_WGHT#g\n"
                      ";LAYER:0\nG1 X10 Y10 E1\n"));
}

// ---- construction and form

void tst_mainwindow::stateAfterConstruction()
{
    Ui::MainWindow* ui = a.ui();
    for (QAction* hidden : {ui->actionRunFirstRunWizard, ui->actionRunBedLevelingWizard, ui->actionCheckForUpdate})
        QVERIFY(!hidden->isVisible());
    // The actions that need a plate, a slice or a printer. An action that starts out disabled has
    // to be added here, or the loop below fails on it.
    const QList<QAction*> disabled = {ui->actionVideo,
                                      ui->actionPrint,
                                      ui->actionSaveGCode,
                                      ui->actionEncryptGCode,
                                      ui->actionInstallDefaultMarlin,
                                      ui->actionSaveProject,
                                      ui->actionSaveProjectAs,
                                      ui->actionSaveModel,
                                      ui->actionSaveModelAs,
                                      ui->actionEncryptModel,
                                      ui->actionShowSliceEngineLog};
    // The pattern picks the actions by their object names. The comparison demands that an action
    // is enabled exactly when it is not listed: a listed one that is off gives false != true,
    // which passes. Invisible actions are passed over, as they were checked above.
    for (QAction* action : m_window->findChildren<QAction*>(QRegularExpression("^action")))
        if (action->isVisible())
            QVERIFY2(action->isEnabled() != disabled.contains(action), qPrintable(action->objectName()));
    QVERIFY(!a.progressBar()->isVisible());
    QVERIFY(!a.busy());
    QVERIFY(m_window->acceptDrops());
    QVERIFY(!a.progressTimer()->isActive());
    QCOMPARE(m_window->windowTitle(), QString("Korvalinder desktop"));
    // The defaults: one extruder without a heated bed.
    QVERIFY(ui->actionKorvalinder->isChecked());
}

void tst_mainwindow::docksStayHiddenWhateverTheLayoutFileHolds()
{
    emit m_window->showControlForm();
    const QList<QDockWidget*> docks = m_window->findChildren<QDockWidget*>();
    QCOMPARE(docks.size(), 2);
    for (QDockWidget* dock : docks)
        QTRY_VERIFY_WITH_TIMEOUT(dock->isVisible(), kEventWaitMs);
    // The hiding is checked without a wait, unlike the showing above: the docks must be gone when
    // the signal returns.
    emit m_window->hideControlForm();
    for (QDockWidget* dock : docks)
        QVERIFY(!dock->isVisible());
    // Shown once more, because the layout is stored when the window is destroyed. The new window
    // then reads a file that says "visible" and must start with hidden docks all the same.
    emit m_window->showControlForm();
    delete m_window; // the layout file now holds the docks shown
    QDir().mkpath(CGlobalSettings::tempDir);
    m_window = new MainWindow();
    a.w = m_window;
    m_window->show();
    QVERIFY(waitExposed(m_window));
    const QStringList titles = {"CONTROL", "CAMERA"};
    for (QDockWidget* dock : m_window->findChildren<QDockWidget*>()) {
        QVERIFY(titles.contains(dock->windowTitle()));
        QVERIFY(!dock->isVisible());
        // The vertical title bar is the only feature: the docks can be neither closed, moved nor
        // floated by the user, and the right side is their only place.
        QCOMPARE(dock->features(), QDockWidget::DockWidgetVerticalTitleBar);
        QCOMPARE(dock->allowedAreas(), Qt::RightDockWidgetArea);
        QCOMPARE(m_window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    }
}

void tst_mainwindow::menusAndToolBars()
{
    // Describes a menu as a list of names: "-" for a separator, the menu's own name for a submenu,
    // otherwise the action's name. The lists below therefore fix the order and the grouping of the
    // entries as well as their presence.
    auto entries = [](QMenu* menu) {
        QStringList names;
        for (QAction* action : menu->actions())
            names << (action->isSeparator() ? "-"
                      : action->menu()      ? action->menu()->objectName()
                                            : action->objectName());
        return names;
    };
    Ui::MainWindow* ui = a.ui();
    QStringList menus;
    for (QAction* action : ui->menuBar->actions())
        menus << action->menu()->objectName();
    QCOMPARE(menus,
             QStringList({"menuFichier", "menuMachine", "menuEdit", "menuConnexion", "menuMode_expert", "menuAide"}));
    QCOMPARE(entries(ui->menuFichier), QStringList({"actionNew",
                                                    "actionOpenProject",
                                                    "actionSaveProject",
                                                    "actionSaveProjectAs",
                                                    "menuRecent_projects",
                                                    "-",
                                                    "actionLoadModel",
                                                    "actionSaveModel",
                                                    "actionSaveModelAs",
                                                    "actionEncryptModel",
                                                    "menuRecentModels",
                                                    "-",
                                                    "actionPrint",
                                                    "actionSaveGCode",
                                                    "actionEncryptGCode",
                                                    "actionShowSliceEngineLog",
                                                    "-",
                                                    "actionOpenProfile",
                                                    "actionSaveProfile",
                                                    "-",
                                                    "actionSaveCurrentSettings",
                                                    "actionDeletePredefinedSettings",
                                                    "actionResetProfileToDefaut",
                                                    "-",
                                                    "actionPreferences",
                                                    "-",
                                                    "actionQuitter"}));
    QCOMPARE(entries(ui->menuConnexion), QStringList({"actionWifi", "actionCable", "actionVideo"}));
    QCOMPARE(entries(ui->menuMachine),
             QStringList({"-", "actionKorvalinder", "actionKorvalinderPlus", "actionKorvalinderDual"}));
    QCOMPARE(entries(ui->menuMode_expert), QStringList({"actionOpenExperts", "-", "actionInstallDefaultMarlin", "-",
                                                        "actionRunFirstRunWizard", "actionRunBedLevelingWizard"}));
    QCOMPARE(entries(ui->menuAide), QStringList({"actionOnlineDocumentation", "actionReportProblem",
                                                 "actionCheckForUpdate", "actionAboutBrelo"}));
    QCOMPARE(ui->menuEdit->actions().size(), 2);
    QCOMPARE(ui->menuEdit->actions().at(0)->text(), QString("&Undo"));
    // All five entries exist from the start, since actions() counts the hidden ones too;
    // recentMenus() checks which of them show.
    QCOMPARE(ui->menuRecentModels->actions().size(), 5);
    QCOMPARE(ui->menuRecent_projects->actions().size(), 5);
    QVERIFY(ui->actionAboutBrelo->toolTip() == "About Korvalinder Zozevod");

    // The main window's actions on the workspace's bars, in the order added.
    QList<QAction*> placed;
    // The bars also hold the workspace's own tools. Only actions whose parent is the main window
    // are collected, so a new tool in the workspace does not disturb the count.
    for (QToolBar* bar : a.workspace()->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->parent() == m_window && action->objectName().startsWith("action"))
                placed << action;
    // Together with the loop below this fixes the set: eight entries, and each of the eight
    // expected actions among them, leave no room for a duplicate or a stranger.
    QCOMPARE(placed.size(), 8);
    for (QAction* action : {ui->actionNew, ui->actionLoadModel, ui->actionSaveGCode, ui->actionPrint, ui->actionWifi,
                            ui->actionVideo, ui->actionSaveProject, ui->actionSaveProjectAs})
        QVERIFY(placed.contains(action));
    // associatedWidgets() lists the widgets in the order in which the action was added to them.
    // Entry 0 is taken to be the File menu and entry 1 the tool bar; value() gives null when there
    // is no second one, and the check below reports it.
    QToolBar* gcodeBar = qobject_cast<QToolBar*>(ui->actionSaveGCode->associatedWidgets().value(1));
    QVERIFY(gcodeBar);
    QList<QAction*> own;
    for (QAction* action : gcodeBar->actions())
        if (action->parent() == m_window)
            own << action;
    QCOMPARE(own, QList<QAction*>({ui->actionSaveGCode, ui->actionPrint, ui->actionWifi}));
}

void tst_mainwindow::oneProfileChangeSlicesOnce()
{
    // A window whose slicer is wired; it finds no engine here.
    delete m_window;
    QDir().mkpath(CGlobalSettings::tempDir);
    m_window = new MainWindow();
    a.w = m_window;
    m_window->show();
    QVERIFY(waitExposed(m_window));
    // Set up before the load, because the slice that the load asks for may end while
    // loadThroughMenu() is still waiting.
    QSignalSpy runs(a.slicer(), &CSlicer::SliceDone);
    loadThroughMenu({m_cube});
    QTRY_VERIFY_WITH_TIMEOUT(!runs.isEmpty(), kEventWaitMs); // perhaps while the load was waited for
    QCOMPARE(a.plate()->getObjectCount(), 1);
    // Forgets the runs of the load, so that what is counted below belongs to the one profile
    // change.
    runs.clear();
    QSignalSpy starts(a.plate(), &scene::StartSlicer);
    bool slicerFirst = false;
    // Settings whose brim and prime tower the plate has not taken yet.
    a.profile()->getBaseSettings(0)->platformAdhesionType = AdhesionBrim;
    // These values are written straight into the profile, so the plate learns of them only through
    // updateScene() below.
    a.profile()->m_PreferenceSettings.ExtruderCount = 2;
    a.profile()->getExpertSettings(0)->PrimeTowerEnable = true;
    PlateAdhesion adhesionAtSlice;
    PrimeTower towerAtSlice;
    // The receiver of the lambda connection. It is declared after the variables that the lambda
    // writes, so it is destroyed before them and the connection ends while they still exist.
    QObject listening; // leaves with the locals it writes
    connect(a.plate(), &scene::StartSlicer, &listening, [&] {
        // Connected last: the slicer and the workspace have run.
        slicerFirst = a.workspace()->getInfoBalloon() && a.workspace()->getInfoBalloon()->isVisible();
        // Copies taken at the moment of the request: they show that the plate already had the new
        // brim and tower when the slicer was asked to run, and not just some time later.
        adhesionAtSlice = a.plate()->getAdhesion();
        towerAtSlice = a.plate()->getPrimeTower();
    });
    emit a.watcher()->updateScene();
    // Three settings have changed, but a single request goes out.
    QCOMPARE(starts.count(), 1);
    QVERIFY(slicerFirst);
    QCOMPARE(adhesionAtSlice.lines, a.profile()->getExpertSettings(0)->BrimLineAmount);
    QVERIFY(towerAtSlice.enabled);
    a.profile()->m_PreferenceSettings.ExtruderCount = 1;
    // The G-code of the earlier slice no longer matches the plate, so saving is off as soon as the
    // new slice is requested.
    QVERIFY(!a.ui()->actionSaveGCode->isEnabled());
    QVERIFY(runs.wait(kEventWaitMs)); // one run of the slicer after its delay
    // A wait that is meant to time out: for 1.5 seconds no second run may end. The test spends
    // this time on every successful run.
    QVERIFY(!QTest::qWaitFor([&] { return runs.count() > 1; }, 1500));

    // The end of slicing reaches the bar first: the layer rendering that the
    // workspace then starts stops the bar's hide timer.
    emit a.slicer()->SliceDone(true);
    // The bar is still up and its hide timer is stopped: the timer was started by the end of
    // slicing and stopped again by the start of the rendering. In the opposite order the timer
    // would keep running and could hide the bar in the middle of the job.
    QVERIFY(a.progressBar()->isVisible());
    QVERIFY(!a.progressTimer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!a.progressBar()->isVisible(), kEventWaitMs);
    QVERIFY(a.ui()->actionSaveGCode->isEnabled());
}

void tst_mainwindow::busySwitch()
{
    Ui::MainWindow* ui = a.ui();
    const QList<QAction*> switched = {
        ui->actionNew,         ui->actionOpenProject,         ui->actionLoadModel,
        ui->actionOpenProfile, ui->actionSaveProfile,         ui->actionResetProfileToDefaut,
        ui->actionPreferences, ui->actionSaveCurrentSettings, ui->actionDeletePredefinedSettings,
        ui->actionOpenExperts};
    // Switches the file actions on although the plate is empty, so that an action which the busy
    // switch must not touch has a state that could be lost.
    m_window->updateFileMenu(true);
    a.setBusy(true);
    for (QAction* action : switched)
        QVERIFY(!action->isEnabled());
    QVERIFY(ui->actionSaveModel->isEnabled()); // left as it was
    // Back to the state of an empty plate before the window becomes idle again; the last loop
    // checks that the end of the job does not switch these actions on.
    m_window->updateFileMenu(false);
    a.setBusy(false);
    for (QAction* action : switched)
        QVERIFY(action->isEnabled());
    // An empty plate enables none of the file actions.
    for (QAction* action : {ui->actionSaveProject, ui->actionSaveModel, ui->actionSaveGCode, ui->actionEncryptModel})
        QVERIFY(!action->isEnabled());
}

void tst_mainwindow::withoutStyleNothingIsStyled()
{
    // The defaults turn the style on.
    QVERIFY(!qApp->styleSheet().isEmpty());
    qApp->setStyleSheet(QString()); // uncovers the style under the sheet
    // The embedded style is in use under the sheet, which style() shows only once the sheet is
    // gone.
    QCOMPARE(QApplication::style()->objectName(), QString("plastique"));
    delete m_window;
    // Set while no window exists. The next window is built with the style preference off and must
    // leave both the style and the empty sheet as they are here.
    QApplication::setStyle("fusion");
    qApp->setStyleSheet(QString());
    preferenceSettings prefs;
    prefs.UsingStyle = false;
    // The new window reads its preferences from the file, so the changed value has to be saved
    // before it is built.
    preferenceLoader().saveCurrentPreference(&prefs);
    QDir().mkpath(CGlobalSettings::tempDir);
    m_window = new MainWindow();
    a.w = m_window;
    QCOMPARE(QApplication::style()->objectName(), QString("fusion"));
    QVERIFY(qApp->styleSheet().isEmpty());
    // The rest undoes the test: the preference file and the application's style outlive the
    // window, and later tests expect the defaults. Building one more window turns the style on
    // again and leaves cleanup() something to delete.
    delete m_window;
    m_window = nullptr;
    prefs.UsingStyle = true;
    preferenceLoader().saveCurrentPreference(&prefs);
    QDir().mkpath(CGlobalSettings::tempDir);
    m_window = new MainWindow();
    a.w = m_window;
}

// ---- progress bar, recent menus, machine, new, reset, help

void tst_mainwindow::progressTimer()
{
    m_window->showProgressBar();
    QVERIFY(a.progressBar()->isVisible());
    m_window->hideProgressBar(true);
    // After a success the full bar stays for 2000 ms, so that it can be seen; after a failure,
    // checked below, it goes after 100 ms.
    QCOMPARE(a.progressTimer()->interval(), 2000);
    QVERIFY(a.progressTimer()->isActive());
    m_window->showProgressBar(); // a new start keeps the bar up
    // Without this stop the timer of the job before would hide the bar of the one just started.
    QVERIFY(!a.progressTimer()->isActive());
    m_window->hideProgressBar(false);
    QCOMPARE(a.progressTimer()->interval(), 100);
    QTRY_VERIFY_WITH_TIMEOUT(!a.progressBar()->isVisible(), kEventWaitMs);
    QVERIFY(!a.progressTimer()->isActive());
}

void tst_mainwindow::printFollowsConnection()
{
    Ui::MainWindow* ui = a.ui();
    m_window->hideProgressBar(true);
    QVERIFY(!ui->actionPrint->isEnabled()); // no printer connected
    // actionVideo is enabled by hand here because hideProgressBar() takes its state as the sign of
    // a connected printer when it decides about actionPrint.
    ui->actionVideo->setEnabled(true);
    m_window->hideProgressBar(true);
    QVERIFY(ui->actionPrint->isEnabled());
    // A running job switches printing off even with a printer connected.
    m_window->showProgressBar();
    QVERIFY(!ui->actionPrint->isEnabled());
}

void tst_mainwindow::recentMenus()
{
    // No project was opened yet: an empty list disables the menu.
    QVERIFY(CGlobalSettings::getRecentFiles(CGlobalSettings::ProjectFile).isEmpty());
    QVERIFY(!a.ui()->menuRecent_projects->isEnabled());
    QVERIFY(!a.recentProjects()[0]->isVisible());
    // Added from 7 down to 1, so that number 1 is the newest. The menu has five entries, newest
    // first, so files 1 to 5 are shown and 6 and 7 have dropped out of it.
    for (int i = 7; i >= 1; --i)
        MainWindow::addRecentFile(QString("/d%1/m%1.stl").arg(i), false);
    QAction* const* files = a.recentFiles();
    for (int i = 0; i < 5; ++i) {
        QVERIFY(files[i]->isVisible());
        // The first entry reads "&1 m1.stl" and carries "/d1/m1.stl" as its data: the number is
        // the keyboard shortcut, and the full path is kept beside the short text.
        QCOMPARE(files[i]->text(), QString("&%1 m%1.stl").arg(i + 1));
        QCOMPARE(files[i]->data().toString(), QString("/d%1/m%1.stl").arg(i + 1));
    }
    QVERIFY(a.ui()->menuRecentModels->isEnabled());

    // Two projects with the same file name in different folders have the same text apart from the
    // number, so only the path in the data tells them apart. The second argument puts them into
    // the project list instead of the model list.
    MainWindow::addRecentFile("/one/p.kvpro", true);
    MainWindow::addRecentFile("/two/p.kvpro", true);
    QAction* const* projects = a.recentProjects();
    QCOMPARE(projects[0]->text(), QString("&1 p.kvpro"));
    QCOMPARE(projects[1]->text(), QString("&2 p.kvpro"));
    QCOMPARE(projects[0]->data().toString(), QString("/two/p.kvpro"));
    QCOMPARE(projects[1]->data().toString(), QString("/one/p.kvpro"));
    QVERIFY(!projects[2]->isVisible());
    QVERIFY(a.ui()->menuRecent_projects->isEnabled());
}

void tst_mainwindow::machineMenu_data()
{
    QTest::addColumn<int>("extruders");
    QTest::addColumn<bool>("heatedBed");
    QTest::addColumn<QString>("checked");
    QTest::newRow("one") << 1 << false << "actionKorvalinder";
    QTest::newRow("one heated") << 1 << true << "actionKorvalinderPlus";
    QTest::newRow("two heated") << 2 << true << "actionKorvalinderDual";
    // An empty name equals no entry's name, so the test then demands that no machine is checked.
    // Two extruders without a heated bed and three extruders match none of the three machines in
    // the menu.
    QTest::newRow("two without bed") << 2 << false << "";
    QTest::newRow("three") << 3 << true << "";
}

void tst_mainwindow::machineMenu()
{
    QFETCH(int, extruders);
    QFETCH(bool, heatedBed);
    QFETCH(QString, checked);
    a.profile()->m_PreferenceSettings.ExtruderCount = extruders;
    a.profile()->m_PreferenceSettings.HeatedBed = heatedBed;
    m_window->updateGuiAfterChangePreference();
    // Compares the check mark of each machine with the expected name, so a second checked entry
    // fails as well as a missing one.
    for (QAction* machine : a.ui()->menuMachine->actions())
        if (!machine->isSeparator())
            QCOMPARE(machine->isChecked(), machine->objectName() == checked);
    // The base settings keep an extruder count of their own, which has to follow the preference.
    QCOMPARE(a.profile()->getBaseSettings(0)->numExtrusion, extruders);
}

void tst_mainwindow::machineCommands()
{
    QSignalSpy machine(m_window, &MainWindow::machineTypeChanged);
    QSignalSpy count(a.watcher(), &CProfileWatcher::setExtruderCount);
    expertSettings* expert = a.profile()->getExpertSettings(0);
    // Values that differ from those of a one-extruder machine, so that the tests below can tell a
    // reset from a value left alone.
    expert->SupportExtruderNr = 1;
    expert->FilamentEnable = false;
    a.ui()->actionKorvalinderDual->trigger();
    // takeFirst() removes the recorded call, so the same expression further down sees the signal
    // of the next command. The arguments are the extruder count and whether the bed is heated.
    QCOMPARE(machine.takeFirst(), QVariantList({2, true}));
    QCOMPARE(count.takeFirst(), QVariantList({2}));
    QVERIFY(a.ui()->actionKorvalinderDual->isChecked());
    QCOMPARE(expert->SupportExtruderNr, 1); // the dual machine keeps the expert values
    // A change of machine is not a step that can be undone.
    QCOMPARE(a.undoStack()->count(), 0);

    a.ui()->actionKorvalinderPlus->trigger();
    QCOMPARE(machine.takeFirst(), QVariantList({1, true}));
    // With one extruder left, support and adhesion can no longer be printed by the second one, so
    // their extruder numbers go back to 0, and the filament of the first is switched on.
    QCOMPARE(expert->SupportExtruderNr, 0);
    QCOMPARE(expert->AdhesionExtruderNr, 0);
    QVERIFY(expert->FilamentEnable);
    // Triggering the checked entry unchecks it; the command checks it again.
    a.ui()->actionKorvalinderPlus->trigger();
    // A checkable action toggles on each trigger, so choosing the current machine again would
    // leave the menu without a mark.
    QVERIFY(a.ui()->actionKorvalinderPlus->isChecked());
    QVERIFY(!a.ui()->actionKorvalinder->isChecked());
}

void tst_mainwindow::adhesionMargin_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("margin");
    // Line count 2, shell 1.2, start distance 3, brim lines 20, extra margin 3.
    QTest::newRow("raft") << 2 << 3.0f;
    // The brim is as wide as its lines: 20 * 1.2 = 24 mm. The skirt takes its lines and its
    // distance: 2 * 1.2 + 3 = 5.4 mm. The raft uses the extra margin of 3 mm.
    QTest::newRow("brim") << 1 << float(20 * 1.2);
    QTest::newRow("skirt") << 0 << float(float(2 * 1.2) + 3.0);
    // An unknown adhesion type is treated like the skirt.
    QTest::newRow("other") << 5 << float(float(2 * 1.2) + 3.0);
}

void tst_mainwindow::adhesionMargin()
{
    QFETCH(int, type);
    QFETCH(float, margin);
    baseSettings* base = a.profile()->getBaseSettings(0);
    expertSettings* expert = a.profile()->getExpertSettings(0);
    base->platformAdhesionType = type;
    base->ShellThickness = 1.2;
    // Printing one part after another is what brings the head's size into the distance between the
    // parts.
    base->PrintPartsOneByOne = true;
    expert->LineCount = 2;
    expert->StartDistance = 3;
    expert->BrimLineAmount = 20;
    expert->ExtraMargin = 3;
    preferenceSettings& prefs = a.profile()->m_PreferenceSettings;
    // The two sides of the head differ on purpose. The larger one counts on each axis: 12 of 10
    // and 12 along X, 14 of 14 and 11 along Y. With the brim of 24 mm the distances are thus 36
    // and 38 mm.
    prefs.HeadSizeXmin = 10;
    prefs.HeadSizeXmax = 12;
    prefs.HeadSizeYmin = 14;
    prefs.HeadSizeYmax = 11;
    m_window->updateGuiAfterChangePreference();
    float x = 0, y = 0;
    a.plate()->getPartsDistance(&x, &y, nullptr);
    QCOMPARE(x, 12 + margin);
    QCOMPARE(y, 14 + margin);
}

void tst_mainwindow::newJob()
{
    // Called directly, without an answerer: a question here would have nobody to close it.
    m_window->onNewJob(); // an empty plate: no question
    QVERIFY(!QApplication::activeModalWidget());

    loadThroughMenu({m_cube});
    // Set by hand, so that the check at the end can see the name being cleared.
    a.projectFileName() = "p.kvpro";
    QString text;
    // Each click answers one box only, so it is registered anew before each trigger. No must leave
    // the plate as it was.
    clickInNextMessageBox(QMessageBox::No, &text);
    a.ui()->actionNew->trigger();
    QCOMPARE(text, QString("This operation will clear the platform.\nDo you want to continue?"));
    QCOMPARE(a.plate()->getObjectCount(), 1);
    clickInNextMessageBox(QMessageBox::Yes);
    a.ui()->actionNew->trigger();
    QCOMPARE(a.plate()->getObjectCount(), 0);
    // Clearing the plate by New also empties the undo stack, unlike the clear tool, whose step can
    // be undone.
    QCOMPARE(a.undoStack()->count(), 0);
    QVERIFY(a.projectFileName().isEmpty());
}

void tst_mainwindow::profileReset()
{
    baseSettings* base = a.profile()->getBaseSettings(0);
    const double preset = base->LayerHeight;
    // Any value other than the preset will do; it must survive the answer No and be gone after
    // Yes.
    base->LayerHeight = preset + 0.17;
    QString text;
    clickInNextMessageBox(QMessageBox::No, &text);
    a.ui()->actionResetProfileToDefaut->trigger();
    QVERIFY(text.startsWith("This will reset all profile settings to defaults."));
    QCOMPARE(base->LayerHeight, preset + 0.17);
    clickInNextMessageBox(QMessageBox::Yes);
    a.ui()->actionResetProfileToDefaut->trigger();
    QCOMPARE(base->LayerHeight, preset);
}

void tst_mainwindow::aboutAndHelp()
{
    QString text;
    clickInNextMessageBox(QMessageBox::Ok, &text);
    a.ui()->actionAboutBrelo->trigger();
    QCOMPARE(text, QString("Korvalinder Zozevod Version 2.0.7 (portable)"));

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    // The space in the address shows that it is encoded before it is handed on: the catcher has to
    // receive "%20".
    CGlobalSettings::sOnlineManualUrl = "https://127.0.0.1/manual page";
    CGlobalSettings::sReportProblemsUrl = "https://127.0.0.1/report";
    a.ui()->actionOnlineDocumentation->trigger();
    a.ui()->actionReportProblem->trigger();
    // The handlers are removed before the comparison, which returns on failure. The catcher is a
    // local, so a handler left behind would point to a destroyed object.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    QCOMPARE(catcher.urls, QList<QUrl>({QUrl("https://127.0.0.1/manual%20page"), QUrl("https://127.0.0.1/report")}));
}

// ---- model files

void tst_mainwindow::loadsQueuedFilesOneAfterAnother()
{
    const QVector<float> box = boxFacets(0, 0, 0, 10, 10, 10);
    QVERIFY(writeFile(path("ascii.stl"), asciiStlOf(box)));
    // One file of each kind: binary, ASCII and enciphered. The last one needs the prompt, which
    // has to be answered while the queue is being worked through.
    QVERIFY(encipherStl(m_cube, path("enc.stl"), "secret1"));
    QSignalSpy loaded(a.plate(), &scene::StartSlicer);
    answerNextPrompt("secret1");
    loadThroughMenu({m_cube, path("ascii.stl"), path("enc.stl")});
    QCOMPARE(a.plate()->getObjectCount(), 3);
    // Each file is an undo step of its own, although all three were chosen in one dialog.
    QCOMPARE(a.undoStack()->count(), 3);
    // The list is newest first, so the file loaded last stands at its head.
    QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::ModelFile).first(), path("enc.stl"));
    QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::ModelFile), m_dir->path());
    QVERIFY(showed(QString("Model was loaded.")));
    QVERIFY(a.ui()->actionSaveModel->isEnabled());
    QVERIFY(!a.ui()->actionSaveGCode->isEnabled()); // nothing sliced yet
}

// The name and figures shown are those of the plate as it is: gone with a
// change until its slice ends, and with the last object.
// Opening and closing a transform tool without a change asks for no slice
// and leaves the G-code and the figures; a value typed in it asks for one
// when the tool closes.
void tst_mainwindow::toolWithoutChangeKeepsTheSlice_data()
{
    QTest::addColumn<int>("tool"); // in toolActionsOfObject()
    // These tests rely on the order of toolActionsOfObject(): 0 is the position, 1 the scale and 2
    // the rotation; further down 3 and 5 turn by 90 degrees about X and Z, 8 deletes and 9 clears
    // the plate. A tool inserted in between shifts all these numbers.
    QTest::newRow("scale") << 1;
    QTest::newRow("rotation") << 2;
    QTest::newRow("position") << 0;
}
void tst_mainwindow::toolWithoutChangeKeepsTheSlice()
{
    QFETCH(int, tool);
    auto* info = a.workspace()->findChild<QLabel*>("labelInfo");
    const QString figures = "Printing time: 16 min\tCost: 0.42 € \nFilament Info: 1.20 m 3.60 g";
    loadThroughMenu({m_cube, m_cube});
    writeTempGCode();
    // The figures and the end of a slice, emitted by hand, give the state that opening a tool must
    // not disturb.
    emit a.slicer()->SetInfoString(figures);
    sliceDone();
    QVERIFY(a.ui()->actionSaveGCode->isEnabled());
    QSignalSpy requested(a.plate(), &scene::StartSlicer);
    QAction* action = a.workspace()->toolActionsOfObject().at(tool);
    QCOMPARE(action->isCheckable(), true);
    // The first trigger opens the tool and the second closes it. A second round shows that the
    // first has left nothing pending that would count as a change.
    for (int round = 0; round < 2; ++round) {
        action->trigger();
        QVERIFY(action->isChecked());
        action->trigger();
        QVERIFY(!action->isChecked());
    }
    QCOMPARE(requested.count(), 0);
    QCOMPARE(info->text(), figures);
    QVERIFY(a.ui()->actionSaveGCode->isEnabled());

    // Opened a third time, now with a value entered while the tool is open. The form's signal is
    // emitted in place of the typing, with the axis as a letter.
    action->trigger();
    glWidgetContainer* ws = a.workspace();
    if (tool == 1)
        emit ws->findChild<scaleModelForm*>()->SetValue(1.2, 'a');
    else if (tool == 2)
        emit ws->findChild<rotateModelForm*>()->SetValue(30.0f, 'z');
    else
        emit ws->findChild<translateModelForm*>()->SetValue(-60.0, 'X');
    action->trigger();
    // At least one request is demanded and not exactly one, as the number is not what is tested
    // here.
    QVERIFY(!requested.isEmpty());
    QCOMPARE(info->text(), QString());
}

void tst_mainwindow::headerFollowsThePlate()
{
    auto* name = a.workspace()->findChild<QLabel*>("labelFileName");
    auto* info = a.workspace()->findChild<QLabel*>("labelInfo");
    QVERIFY(name && info);
    const QString figures = "Printing time: 16 min\tCost: 0.42 € \nFilament Info: 1.20 m 3.60 g";
    loadThroughMenu({m_cube});
    // The label keeps a line break after the name, so the comparisons with its text have to
    // include it.
    QCOMPARE(name->text(), QString("cube.stl\n"));
    emit a.slicer()->SetInfoString(figures);
    sliceDone();
    QCOMPARE(info->text(), figures);

    // An edit outdates the figures at once, also while its pop-up is open;
    // opening the pop-up is no edit.
    QAction* rotate = a.workspace()->toolActionsOfObject().at(2);
    rotate->trigger();
    QCOMPARE(info->text(), figures);
    emit a.workspace()->findChild<rotateModelForm*>()->SetValue(45.0f, 'z');
    QCOMPARE(info->text(), QString());
    rotate->trigger();
    // New figures after the tool has closed, so that the check after New has something that can
    // disappear.
    emit a.slicer()->SetInfoString(figures);
    sliceDone();

    clickInNextMessageBox(QMessageBox::Yes);
    a.ui()->actionNew->trigger();
    // Only the line break may be left, hence trimmed().
    QCOMPARE(name->text().trimmed(), QString());
    QCOMPARE(info->text(), QString());
}

// Whatever the edit and whether it asks for a slice or not, the figures of
// the plate before it go, and figures that arrive later are shown only for
// a slice requested after it. The edits run one after another on one plate.
void tst_mainwindow::figuresGoWithEveryPlateEdit()
{
    using Edit = std::function<void(glWidgetContainer*)>;
    // Makes an edit out of a tool's number in toolActionsOfObject().
    auto action = [](int index) {
        return Edit([index](glWidgetContainer* ws) { ws->toolActionsOfObject().at(index)->trigger(); });
    };
    // The order matters, as each edit works on the plate left by the one before: arranging needs
    // the copy that multiplying made, and deleting comes last because it takes an object away.
    const QList<QPair<const char*, Edit>> edits = {
        {"rotate 90 about x", action(3)},
        {"multiply", [](glWidgetContainer* ws) { ws->getGLWidget()->multiplyModel(1); }},
        {"rotate 90 about z", action(5)},
        {"typed position",
         [](glWidgetContainer* ws) { emit ws->findChild<translateModelForm*>()->SetValue(30.0, 'X'); }},
        {"typed turn", [](glWidgetContainer* ws) { emit ws->findChild<rotateModelForm*>()->SetValue(45.0f, 'z'); }},
        {"lay flat", [](glWidgetContainer* ws) { emit ws->findChild<rotateModelForm*>()->LayFlat(); }},
        {"scale to the plate", [](glWidgetContainer* ws) { emit ws->findChild<scaleModelForm*>()->ToMax(); }},
        {"arrange", [](glWidgetContainer* ws) { ws->onArrangeModels(); }},
        {"delete", action(8)},
    };
    auto* info = a.workspace()->findChild<QLabel*>("labelInfo");
    const QString figures = "Printing time: 16 min\tCost: 0.42 € \nFilament Info: 1.20 m 3.60 g";
    loadThroughMenu({m_cube});
    for (const auto& edit : edits) {
        // A requested slice, its figures and its end bring the header back to a valid state before
        // each edit, whatever the edit before has done.
        a.plate()->profileChanged(); // a slice of the plate as it is
        emit a.slicer()->SetInfoString(figures);
        sliceDone();
        QVERIFY2(info->text() == figures, edit.first);

        // Created after profileChanged(), so that it counts only requests which come from the edit
        // itself.
        QSignalSpy requested(a.plate(), &scene::StartSlicer);
        edit.second(a.workspace());
        // Retried, since not every edit has to finish within the call.
        QTRY_VERIFY2(info->text().isEmpty(), edit.first);
        // Saves a picture of the window only when KORV_SHOT_DIR is set, and only for the first
        // edit; it has no part in the checks.
        if (qEnvironmentVariableIsSet("KORV_SHOT_DIR") && edit.first == edits.first().first)
            m_window->grab().save(qEnvironmentVariable("KORV_SHOT_DIR") + "/49-header-after-rotate-90.png");
        emit a.slicer()->SetInfoString(figures);
        // Late figures are compared with what the edit has done: if it asked for a slice they may
        // belong to the new plate and are shown, otherwise they come from the old one and the
        // label stays empty.
        QVERIFY2(info->text() == (requested.isEmpty() ? QString() : figures), edit.first);
    }
}

// The engine's start is reported a little after it took the plate: an edit
// in between makes the run's figures belong to the plate before it.
void tst_mainwindow::figuresOfThePlateTheEngineTook()
{
    auto* info = a.workspace()->findChild<QLabel*>("labelInfo");
    const QString figures = "Printing time: 16 min\tCost: 0.42 € \nFilament Info: 1.20 m 3.60 g";
    loadThroughMenu({m_cube});
    // This request stands for the moment at which the engine takes the plate.
    a.plate()->profileChanged();
    QSignalSpy requested(a.plate(), &scene::StartSlicer);
    a.workspace()->toolActionsOfObject().at(3)->trigger(); // 90° about x, no slice asked
    QVERIFY(requested.isEmpty());
    // The start is reported after the turn above. If the header took this signal as the moment at
    // which the plate was read, it would accept the figures below for a plate that was never
    // sliced.
    emit a.slicer()->SliceStarted();
    emit a.slicer()->SetInfoString(figures);
    QCOMPARE(info->text(), QString());
    sliceDone();
}

void tst_mainwindow::headerLabelsKeepApart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("extruders");
    QTest::newRow("short, one extruder") << "box.stl" << 1;
    QTest::newRow("long, two extruders") << "bracket_for_the_left_side_of_the_printer_frame_v12_final.stl" << 2;
    // 150 wide letters and the extension make 154 characters, more than the header can hold, so
    // this name has to be shortened.
    QTest::newRow("very long, two extruders") << QString(150, 'w') + ".stl" << 2;
}

// No header label is cut or runs into another, whatever the name and the
// machine; a cut name is whole in its tooltip.
void tst_mainwindow::headerLabelsKeepApart()
{
    QFETCH(QString, name);
    QFETCH(int, extruders);
    a.profile()->m_PreferenceSettings.ExtruderCount = extruders;
    m_window->updateGuiAfterChangePreference();
    // The cube under another name: only the length of the name matters here, not the model.
    QVERIFY(QFile::copy(m_cube, path(name)));
    loadThroughMenu({path(name)});
    emit a.slicer()->SetInfoString("Printing time: 12 hours 41 min\tCost: 12.34 € \n"
                                   "Filament Info: 112.40 m 335.20 g 23.10 m 68.90 g");
    sliceDone();
    // Delivers the layout requests of the new texts, so that the widths and positions below are
    // the final ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QList<QWidget*> row;
    for (const char* object : {"labelFileName", "labelInfo", "labelFilamentL", "labelFilamentR"}) {
        auto* label = a.workspace()->findChild<QLabel*>(object);
        QVERIFY2(label, object);
        // The two filament labels belong to a two-extruder machine and must be hidden otherwise;
        // the name and the figures are shown for both.
        QCOMPARE(label->isVisible(), extruders == 2 || !QByteArray(object).startsWith("labelFilament"));
        if (!label->isVisible())
            continue;
        QVERIFY2(label->width() >= label->sizeHint().width(), object);
        row << label;
    }
    // Compares each pair once. geometry() is relative to the parent widget, so the comparison has
    // a meaning only while the labels share one parent.
    for (int i = 0; i < row.size(); ++i)
        for (int j = i + 1; j < row.size(); ++j)
            QVERIFY2(!row[i]->geometry().intersects(row[j]->geometry()),
                     qPrintable(row[i]->objectName() + " " + row[j]->objectName()));
    auto* label = a.workspace()->findChild<QLabel*>("labelFileName");
    // The whole name stands in the tooltip also when the label itself shows it uncut.
    QCOMPARE(label->toolTip(), name);
    if (qEnvironmentVariableIsSet("KORV_SHOT_DIR") && extruders == 2 && name.size() < 100)
        m_window->grab().save(qEnvironmentVariable("KORV_SHOT_DIR") + "/49-header-long-name-dual.png");
}

// Objects a change leaves off the plate are named until they are back.
void tst_mainwindow::objectsOffThePlateAreNamed()
{
    auto* notice = m_window->findChild<QLabel*>("labelLeftOut");
    QVERIFY(notice);
    loadThroughMenu({m_cube});
    QVERIFY(!notice->isVisible());
    CPrintableObject* obj = a.plate()->getObject(0);
    float x = 0, y = 0;
    obj->getPosition(&x, &y);
    // X = 400 lies outside the plate, while Y is kept, so that moving back restores the exact
    // place.
    obj->setPosition(400, y, true);
    // setPosition() alone does not update the notice; the plate has to be told that it has
    // changed.
    a.plate()->profileChanged();
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QString("Not on the plate, left out of the slice: cube.stl"));
    obj->setPosition(x, y, true);
    a.plate()->profileChanged();
    QVERIFY(!notice->isVisible());
}

// An object whose extruder's filament is not enabled is named beside those
// off the plate, until one extruder prints it.
void tst_mainwindow::objectsWithoutTheirFilamentAreNamed()
{
    auto* notice = m_window->findChild<QLabel*>("labelLeftOut");
    a.ui()->actionKorvalinderDual->trigger();
    const QString right = path("right.stl");
    QVERIFY(QFile::copy(m_cube, right));
    loadThroughMenu({m_cube, right});
    QCOMPARE(a.plate()->getObjectCount(), 2);
    CPrintableObject* cube = a.plate()->getObject(0);
    CPrintableObject* onRight = a.plate()->getObject(1);
    // Finds out which object came from which file by its name instead of relying on the order on
    // the plate.
    if (QFileInfo(cube->m_sName).fileName() != "cube.stl")
        std::swap(cube, onRight);
    // Extruders are numbered from 0, so 1 is the second one, whose filament is switched off in the
    // next line.
    onRight->setExtruder(0, 1);
    a.profile()->getExpertSettings(1)->FilamentEnable = false;
    a.plate()->profileChanged();
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->toolTip(), QString("Filament not enabled, left out of the slice: right.stl"));

    float x = 0, y = 0;
    cube->getPosition(&x, &y);
    cube->setPosition(400, y, true);
    a.plate()->profileChanged();
    // Both reasons appear together, separated by a semicolon, with the objects off the plate
    // first.
    QCOMPARE(notice->toolTip(), QString("Not on the plate, left out of the slice: cube.stl; "
                                        "Filament not enabled, left out of the slice: right.stl"));
    cube->setPosition(x, y, true);
    a.ui()->actionKorvalinderPlus->trigger();
    QVERIFY(!notice->isVisible());
    // The choice of extruder stays with the object although the machine now has one. The notice is
    // gone because that one extruder prints everything, and not because the object was changed.
    QCOMPARE(onRight->getExtruder(0), 1);
}

// The header names an object the figures include; the status line's notice
// of left-out objects fits the window, whole in its tooltip.
void tst_mainwindow::leftOutObjectStandsBesideNoFigures()
{
    auto* name = a.workspace()->findChild<QLabel*>("labelFileName");
    auto* info = a.workspace()->findChild<QLabel*>("labelInfo");
    auto* notice = m_window->findChild<QLabel*>("labelLeftOut");
    const QString figures = "Printing time: 3 hr 13 min\tCost: 0.42 € \nFilament Info: 1.20 m 3.60 g";
    QStringList strips;
    for (int i = 0; i < 6; ++i) {
        strips << path(QString("strip-%1-with-a-long-name-from-the-supplier.stl").arg(i));
        QVERIFY(QFile::copy(m_cube, strips.last()));
    }
    // The cube goes first, so that it is object 0, the one left on the plate; the six strips are
    // objects 1 to 6.
    loadThroughMenu(QStringList{m_cube} + strips);
    // As a user has it: filling the screen, without a size grip.
    m_window->setWindowState(Qt::WindowMaximized);
    QStringList out;
    // Moves each strip beyond the plate, to X = 430, 460 and so on up to 580, and collects the
    // names in the order in which the notice has to list them.
    for (int i = 1; i < a.plate()->getObjectCount(); ++i) {
        CPrintableObject* obj = a.plate()->getObject(i);
        float x = 0, y = 0;
        obj->getPosition(&x, &y);
        obj->setPosition(400 + 30 * i, y, true);
        out << QFileInfo(obj->m_sName).fileName();
    }
    a.plate()->profileChanged();
    emit a.slicer()->SetInfoString(figures);
    sliceDone();
    QCOMPARE(info->text(), figures);
    // With a strip as the current object the name line is empty: a name beside the figures would
    // suggest that they include it.
    QCOMPARE(name->text(), QString("\n"));
    GLWidget* view = a.workspace()->getGLWidget();
    // Selecting another strip must not bring a name back; selecting the cube, which was sliced,
    // does.
    view->setCurrentObject(a.plate()->getObject(2));
    QCOMPARE(name->text(), QString("\n"));
    view->setCurrentObject(a.plate()->getObject(0));
    QCOMPARE(name->text(), QString("cube.stl\n"));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // However long the notice, the window fits the screen.
    QVERIFY(m_window->minimumSizeHint().width() <= m_window->screen()->availableGeometry().width());
    // The notice's rectangle in the window's coordinates, whatever widgets lie in between.
    const QRect shown(notice->mapTo(m_window, QPoint(0, 0)), notice->size());
    QVERIFY2(m_window->rect().contains(shown), qPrintable(QString("notice ends at %1").arg(shown.right())));
    // The status line draws a frame just around the notice: its right side
    // is on screen, a dark line beside the text.
    for (int round = 0; round < 3; ++round) {
        // Several rounds, because handling one event may post others, such as a layout followed by
        // a repaint, and the picture below is taken from the screen itself.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // The pixel just to the right of the notice, at its upper edge, in screen coordinates.
    const QPoint beside = m_window->mapToGlobal(QPoint(shown.right() + 1, shown.top()));
    const QImage strip =
        QGuiApplication::primaryScreen()->grabWindow(0, beside.x(), beside.y(), 3, shown.height()).toImage();
    bool side = false;
    // Looks at up to three columns, but at none beyond the window's right edge, where other things
    // on the screen could be mistaken for a frame.
    for (int x = 0; x < strip.width() && shown.right() + 1 + x < m_window->width(); ++x) {
        int dark = 0;
        // A pixel counts as dark below a lightness of 160. A column in which more than half of the
        // pixels are dark is taken for the frame's side; stray dark pixels do not reach that
        // share.
        for (int y = 0; y < strip.height(); ++y)
            dark += strip.pixelColor(x, y).lightness() < 160;
        side = side || dark > strip.height() / 2;
    }
    QVERIFY2(side, "no frame right of the notice");
    QCOMPARE(notice->toolTip(), "Not on the plate, left out of the slice: " + out.join(", "));
    // The visible text ends in an ellipsis and fits into the label, while the tooltip checked
    // above names all six strips.
    QVERIFY2(notice->text().endsWith(QChar(0x2026)), qPrintable(notice->text()));
    QVERIFY(notice->fontMetrics().horizontalAdvance(notice->text()) <= notice->contentsRect().width());
}

void tst_mainwindow::loadFailuresSayWhy_data()
{
    QTest::addColumn<QString>("name");
    // null: no file; "dir": a folder; "fifo": a named pipe; "->target": a link
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray cube = binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20));
    QByteArray nan = cube;
    // Facet 4 begins after the 84 bytes of header and count and three facets of 50 bytes, and its
    // normal takes 12 bytes more: 84 + 150 + 12 = 246. Four bytes of 0xff form a NaN as a float.
    std::memset(nan.data() + 84 + 3 * 50 + 12, 0xff, 4); // facet 4's first x
    QTest::newRow("missing") << "gone.stl" << QByteArray() << "the file does not exist";
    QTest::newRow("folder") << "folder.stl" << QByteArray("dir") << "it is a folder, not a file";
    QTest::newRow("named pipe") << "fifo.stl" << QByteArray("fifo") << "it is not a regular file";
    QTest::newRow("endless device") << "zero.stl" << QByteArray("->/dev/zero") << "it is not a regular file";
    QTest::newRow("empty device") << "null.stl" << QByteArray("->/dev/null") << "it is not a regular file";
    // An empty but non-null array: the test writes a file of no bytes. The null array of the row
    // "missing" writes no file at all.
    QTest::newRow("empty") << "empty.stl" << QByteArray("") << "the file is empty";
    QTest::newRow("text") << "notes.stl" << QByteArray("not a model") << "it is not an STL file";
    // The contents are a good binary STL, so it is the extension alone that leads to the refusal.
    QTest::newRow("other extension") << "cube.obj" << cube << "it is not an STL file";
    // 84 + 7 * 50 + 20 = 454 bytes: seven whole facets and the first 20 bytes of the next, so the
    // damage is reported at facet 8.
    QTest::newRow("cut binary") << "cut.stl" << cube.left(84 + 50 * 7 + 20) << "it is damaged at facet 8";
    QTest::newRow("binary NaN") << "nan.stl" << nan << "it is damaged at facet 4";
    // Each coordinate is finite, but the width of 6e+38 exceeds the largest float, about 3.4e+38.
    // The number in the message therefore needs a wider type for the subtraction.
    QTest::newRow("beyond any printer") << "far.stl" << binaryStlOf({-3e38f, 0, 0, 3e38f, 0, 0, 0, 1, 1})
                                        << "its size of 6e+38 x 1 x 1 mm is beyond any printable size";
    QTest::newRow("ascii bad number") << "bad.stl"
                                      << asciiStlOf(boxFacets(0, 0, 0, 1, 1, 1)).replace("   vertex 1", "   vertex x")
                                      << "it is damaged at facet 1";
}

// The message names the file and the reason, and the next file of the
// same load still comes. A pipe without a writer is never opened: the
// window goes on meanwhile.
void tst_mainwindow::loadFailuresSayWhy()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // The special contents ask for a folder, a pipe or a link in place of a regular file.
    if (bytes == "dir" || bytes == "fifo" || bytes.startsWith("->"))
        QVERIFY(makeIrregularFile(path(name), bytes));
    else if (!bytes.isNull())
        QVERIFY(writeFile(path(name), bytes));
    // A timer of 0 ms fires on each pass of the event loop, so its count shows whether the
    // window's thread kept running during the load.
    QTimer turn;
    QSignalSpy turned(&turn, &QTimer::timeout);
    turn.start(0);
    // Only started here. The wait below replaces waitIdle(), because it has to look after the pipe
    // at the same time.
    startLoadThroughMenu({path(name), m_cube});
    // A reader of the pipe would wait for a writer for ever, and the window's
    // end for it: it is let through, and the check fails once the load ends.
    bool pipeOpened = false;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     // The release stands before the || so that it is tried on every pass, also
                     // once pipeOpened is true. In the reverse order it would be skipped from then
                     // on, and a later reader of the pipe would stay blocked.
                     pipeOpened = (bytes == "fifo" && releaseFifoReaders(path(name))) || pipeOpened;
                     return !a.busy() && a.pending().isEmpty();
                 },
                 kEventWaitMs),
             "the load never ended");
    QVERIFY2(!pipeOpened, "the load opened the named pipe");
    QVERIFY(!turned.isEmpty());
    // The one object is the cube, loaded after the bad file in the same queue.
    QCOMPARE(a.plate()->getObjectCount(), 1);
    QVERIFY(a.pending().isEmpty());
    const QString text = QString("Failed to load model %1: %2.").arg(name, reason);
    QVERIFY2(showed(text), qPrintable(text));
    // One load gives one warning.
    QCOMPARE(a.warnings().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!a.progressBar()->isVisible(), kEventWaitMs);
}

// Four bad files among five: one warning names each with its reason, in
// the order given, and the good file is on the plate.
void tst_mainwindow::loadTellsEveryFailure()
{
    QVERIFY(QDir(m_dir->path()).mkdir("folder.stl"));
    QVERIFY(writeFile(path("empty.stl"), QByteArray()));
    QVERIFY(writeFile(path("garbage.stl"), QByteArray("not a model")));
    // The good file stands last, so it is reached only if none of the four failures ends the
    // queue.
    loadThroughMenu({path("folder.stl"), path("empty.stl"), path("garbage.stl"), path("gone.stl"), m_cube});
    QCOMPARE(a.plate()->getObjectCount(), 1);
    const QStringList lines = {"Failed to load model folder.stl: it is a folder, not a file.",
                               "Failed to load model empty.stl: the file is empty.",
                               "Failed to load model garbage.stl: it is not an STL file.",
                               "Failed to load model gone.stl: the file does not exist."};
    QCOMPARE(a.warnings().size(), 1);
    QStringList texts;
    // The warning is made of several labels, so the texts of all of them are gathered and one must
    // hold the whole list.
    for (QLabel* label : a.warnings().first()->findChildren<QLabel*>())
        texts << label->text();
    // The warning puts each failure on a line of its own, with a line break at the end, while the
    // status line joins the same sentences with spaces.
    QVERIFY2(texts.contains(lines.join('\n') + '\n'), qPrintable(texts.join(" | ")));
    QVERIFY(showed(lines.join(' ')));

    // The next load tells only its own failure.
    loadThroughMenu({path("gone.stl")});
    // Only the sentence about gone.stl is shown, without those of the load before.
    QVERIFY(showed(lines.last()));
}

// The notice of objects left out goes with them, whether the change asks
// for a slice or not: deleted, undone, or the plate cleared by New.
void tst_mainwindow::leftOutNoticeFollowsThePlate()
{
    auto* notice = m_window->findChild<QLabel*>("labelLeftOut");
    loadThroughMenu({m_cube});
    // Moves object 0 off the plate by setting its position directly, which puts no step on the
    // undo stack; the undo further down thus takes back the deletion.
    auto moveOff = [this] {
        CPrintableObject* obj = a.plate()->getObject(0);
        float x = 0, y = 0;
        obj->getPosition(&x, &y);
        obj->setPosition(400, y, true);
        a.plate()->profileChanged();
    };
    moveOff();
    QVERIFY(notice->isVisible());
    a.workspace()->toolActionsOfObject().at(8)->trigger(); // delete
    QCOMPARE(a.plate()->getObjectCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), kEventWaitMs);
    // The object comes back at its place beside the plate, so the notice has to come back with it.
    a.undoStack()->undo();
    QCOMPARE(a.plate()->getObjectCount(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), kEventWaitMs);

    clickInNextMessageBox(QMessageBox::Yes);
    a.ui()->actionNew->trigger();
    QCOMPARE(a.plate()->getObjectCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), kEventWaitMs);
}

// Rods no printer could make: the model comes without them, and a warning
// names the file and the value. A rod as long as the machine is high loads.
void tst_mainwindow::refusedSupportFileKeepsTheModel_data()
{
    QTest::addColumn<float>("top"); // of the rod standing on 0; 0: as high as the machine
    QTest::addColumn<float>("spacing");
    QTest::addColumn<QString>("refusal");
    // The refusal names the field, its value and the rod, counted from 1. An empty refusal means
    // that the rod has to be loaded.
    QTest::newRow("no spacing between rods") << 8.0f << 0.0f << "the value 0 of DistanceBetweenRod of rod 1";
    QTest::newRow("a rod of 99,999 mm") << 99999.0f << 5.0f << "the value 99999 of length of rod 1";
    QTest::newRow("a rod as high as the machine") << 0.0f << 5.0f << QString();
}
void tst_mainwindow::refusedSupportFileKeepsTheModel()
{
    QFETCH(float, top);
    QFETCH(float, spacing);
    QFETCH(QString, refusal);
    QVERIFY(QFile::copy(m_cube, path("lid.stl")));
    // A rod in the file is 44 bytes long: the 11 floats filled in below, with no gaps.
    QByteArray rod(44, '\0');
    const float height = a.profile()->m_PreferenceSettings.MachineHeight;
    // The third float is the top of the rod and the last one the spacing. The rod starts at 0, so
    // its length equals its top: a top of 99999 gives the refused length of 99999. A top of 0 in
    // the row stands for the machine's height, the largest length still accepted.
    const float fields[] = {1, 1, top > 0 ? top : height, 0, 0, 5, 1, 1, 1, 2, spacing};
    std::memcpy(rod.data(), fields, sizeof fields);
    // The file consists of 8 bytes of zeros, the number of rods as a 32-bit integer and the rods:
    // 8 + 4 + 44 = 56 bytes. It is found by its name, which equals the model's apart from the
    // extension.
    const qint32 count = 1;
    QVERIFY(
        writeFile(path("lid.sup"), QByteArray(8, '\0') + QByteArray(reinterpret_cast<const char*>(&count), 4) + rod));
    loadThroughMenu({path("lid.stl")});
    QCOMPARE(a.plate()->getObjectCount(), 1);
    QCOMPARE(a.plate()->getObject(0)->getSupportCount(), refusal.isEmpty() ? 1 : 0);
    // The model counts as loaded with or without its rods.
    QVERIFY(showed("Model was loaded."));
    QCOMPARE(a.warnings().size(), refusal.isEmpty() ? 0 : 1);
    if (refusal.isEmpty())
        return;
    // Joins the labels of the warning; simplified() then evens out their line breaks and spaces
    // for the comparison.
    QString shown;
    for (const QLabel* label : a.warnings().first()->findChildren<QLabel*>())
        shown += label->text() + ' ';
    QCOMPARE(shown.simplified(),
             "Warning! The supports in lid.sup were not loaded: " + refusal + " is outside its limits.");
}

void tst_mainwindow::distantRodsAreRefused_data()
{
    QTest::addColumn<float>("x"); // of the rod, relative to the 20 mm cube
    QTest::addColumn<QString>("refusal");
    // The cube reaches from -10 to 10 mm around its middle, and a rod may stand up to 20 mm
    // outside. X = 10 and X = 29 are therefore accepted, as the limit is 30, while 150 is refused.
    QTest::newRow("at the edge of the cube") << 10.0f << QString();
    QTest::newRow("within the reach") << 29.0f << QString();
    QTest::newRow("150 mm away")
        << 150.0f << "the value 150 of x of rod 1 lies more than 20 mm outside the object (-10 to 10 mm)";
}

// A ".sup" file that belongs to another model (an old one beside a smaller
// model of the same name): its rods are not loaded, and the warning names
// the file, the rod and the field.
void tst_mainwindow::distantRodsAreRefused()
{
    QFETCH(float, x);
    QFETCH(QString, refusal);
    QVERIFY(QFile::copy(m_cube, path("lid.stl")));
    QByteArray rod(44, '\0');
    // The same 11 floats as in the test above, but with X taken from the row and ordinary values
    // for height and spacing, so that the place of the rod is the only reason for a refusal.
    const float fields[] = {x, 0, 8, 0, 0, 5, 1, 1, 1, 2, 5};
    std::memcpy(rod.data(), fields, sizeof fields);
    const qint32 count = 1;
    QVERIFY(
        writeFile(path("lid.sup"), QByteArray(8, '\0') + QByteArray(reinterpret_cast<const char*>(&count), 4) + rod));
    loadThroughMenu({path("lid.stl")});
    QCOMPARE(a.plate()->getObjectCount(), 1);
    QCOMPARE(a.plate()->getObject(0)->getSupportCount(), refusal.isEmpty() ? 1 : 0);
    QCOMPARE(a.warnings().size(), refusal.isEmpty() ? 0 : 1);
    if (refusal.isEmpty())
        return;
    QString shown;
    for (const QLabel* label : a.warnings().first()->findChildren<QLabel*>())
        shown += label->text() + ' ';
    QCOMPARE(shown.simplified(), "Warning! The supports in lid.sup were not loaded: " + refusal + ".");
}

void tst_mainwindow::secondCopyWithoutRoomIsLeftOff_data()
{
    QTest::addColumn<QVector3D>("size");
    QTest::newRow("104 x 111 x 5") << QVector3D(104, 111, 5);
    QTest::newRow("143 x 141 x 5") << QVector3D(143, 141, 5);
}

// The same model loaded twice where two do not fit: the first stays where
// it stood, the second stands beside the plate, and the user is told.
void tst_mainwindow::secondCopyWithoutRoomIsLeftOff()
{
    QFETCH(QVector3D, size);
    QVERIFY(writeFile(path("A.stl"), binaryStlOf(boxFacets(0, 0, 0, size.x(), size.y(), size.z()))));
    loadThroughMenu({path("A.stl")});
    CPrintableObject* first = a.plate()->getObject(0);
    QVERIFY(a.plate()->isInsidePlatform(first));
    // Remembered to show that looking for room for the second copy does not move the first one.
    float x = 0, y = 0;
    first->getPosition(&x, &y);
    loadThroughMenu({path("A.stl")});
    QCOMPARE(a.plate()->getObjectCount(), 2);
    float nowX = 0, nowY = 0;
    first->getPosition(&nowX, &nowY);
    QCOMPARE(QPointF(nowX, nowY), QPointF(x, y));
    QVERIFY(!a.plate()->isInsidePlatform(a.plate()->getObject(1)));
    // One warning, and the lasting notice in the status line checked below: the first may be
    // closed, the second stays as long as the object is off the plate.
    QCOMPARE(a.warnings().size(), 1);
    QString shown;
    for (const QLabel* label : a.warnings().first()->findChildren<QLabel*>())
        shown += label->text() + ' ';
    // The window prints one by one: the head's clearance keeps the models apart.
    QCOMPARE(shown.simplified(), QString("Warning! There is no room for A.stl beside the models on the plate: it "
                                         "stands beside the plate and is left out of the slice. Printed one by one, "
                                         "the models keep the print head's clearance from each other: 38.2 mm along X "
                                         "and 41.7 mm along Y."));
    auto* notice = m_window->findChild<QLabel*>("labelLeftOut");
    QCOMPARE(notice->text(), QString("Not on the plate, left out of the slice: A.stl"));
}

// No object tool works on an empty plate, also after a failed load; they
// come with the first object and go with the last.
void tst_mainwindow::objectToolsNeedAnObject()
{
    // Counts the enabled tools; a bool adds 0 or 1.
    const auto enabled = [this] {
        int n = 0;
        for (QAction* action : a.workspace()->toolActionsOfObject())
            n += action->isEnabled();
        return n;
    };
    QCOMPARE(enabled(), 0);
    // A load that fails passes through the same start and end of a job as a good one, and its end
    // must not enable the tools.
    QVERIFY(writeFile(path("broken.stl"), "not a model"));
    loadThroughMenu({path("broken.stl")});
    QCOMPARE(a.plate()->getObjectCount(), 0);
    QCOMPARE(enabled(), 0);
    loadThroughMenu({m_cube});
    // With one object on the plate 11 tools are enabled. A new object tool changes this number.
    QCOMPARE(enabled(), 11);
    clickInNextMessageBox(QMessageBox::Yes);
    a.ui()->actionNew->trigger();
    QCOMPARE(a.plate()->getObjectCount(), 0);
    QCOMPARE(enabled(), 0);
    // The end of a job enables actions again, but it has to ask the plate first: with nothing on
    // it the tools stay off.
    a.setBusy(true);
    a.setBusy(false);
    QCOMPARE(enabled(), 0);
}

void tst_mainwindow::actionsFollowEveryUndoStep_data()
{
    QTest::addColumn<QStringList>("steps");
    // The plate holds 1, 0, 1, 0 and 1 objects after these steps, so the actions have to change at
    // every step after the first.
    QTest::newRow("delete, undo, redo") << QStringList{"load", "delete", "undo", "redo", "undo"};
    QTest::newRow("load, undo, redo") << QStringList{"load", "undo", "redo", "undo"};
    QTest::newRow("clear, undo, redo") << QStringList{"load", "load", "clear", "undo", "redo", "undo"};
    QTest::newRow("delete one of two, undo all")
        << QStringList{"load", "load", "delete", "undo", "undo", "undo", "redo", "redo"};
}

// Undo and redo put objects back and take them off: the file actions are
// there exactly while the plate holds an object, and an empty plate leaves
// no object tool.
void tst_mainwindow::actionsFollowEveryUndoStep()
{
    QFETCH(QStringList, steps);
    Ui::MainWindow* ui = a.ui();
    const QList<QAction*> fileActions = {ui->actionSaveProject, ui->actionSaveProjectAs, ui->actionSaveModel,
                                         ui->actionSaveModelAs, ui->actionEncryptModel,  ui->actionShowSliceEngineLog};
    // Index 8 in this list deletes the current object and index 9 clears the plate.
    const QList<QAction*> tools = a.workspace()->toolActionsOfObject();
    QStringList done;
    for (const QString& step : qAsConst(steps)) {
        if (step == "load")
            loadThroughMenu({m_cube});
        else if (step == "delete")
            tools.at(8)->trigger();
        else if (step == "clear")
            tools.at(9)->trigger();
        else if (step == "undo")
            a.undoStack()->undo();
        else
            a.undoStack()->redo();
        // The steps so far are part of each failure message, so it shows at which step of the row
        // the actions went wrong.
        done << step;
        const bool holds = a.plate()->getObjectCount() > 0;
        // The file actions must match in both directions, on with objects and off without them.
        for (QAction* action : fileActions)
            QVERIFY2(action->isEnabled() == holds, qPrintable(done.join(", ") + ": " + action->objectName()));
        // Checked in one direction only: on an empty plate every tool is off, while with objects
        // some may be off for reasons of their own.
        for (QAction* action : tools)
            QVERIFY2(holds || !action->isEnabled(), qPrintable(done.join(", ") + ": " + action->text()));
    }
}

void tst_mainwindow::passwordPrompt_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("objects");
    // The counts include the plain cube that follows in the queue: 2 with the right password,
    // otherwise 1.
    QTest::newRow("right") << "secret1" << 2;
    QTest::newRow("wrong") << "secret2" << 1;
    // A null text makes answerNextPrompt() cancel the prompt.
    QTest::newRow("cancelled") << QString() << 1;
}

// The enciphered file comes first; the queue goes on whatever the answer.
void tst_mainwindow::passwordPrompt()
{
    QFETCH(QString, answer);
    QFETCH(int, objects);
    QVERIFY(encipherStl(m_cube, path("enc.stl"), "secret1"));
    QString label;
    answerNextPrompt(answer, &label);
    // Only a wrong password is answered by a message box; after cancelling, an answerer would find
    // nothing to click.
    if (answer == "secret2")
        clickInNextMessageBox(QMessageBox::Ok);
    loadThroughMenu({path("enc.stl"), m_cube});
    QCOMPARE(label, QString("The stl file is encrypted,\nplease enter the password:"));
    QCOMPARE(a.plate()->getObjectCount(), objects);
    QTRY_VERIFY_WITH_TIMEOUT(!a.progressBar()->isVisible(), kEventWaitMs);
}

void tst_mainwindow::saveAsNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // The extension is added unless the name already contains ".stl" in lower case, at any place.
    // "model.STL" does not contain it and becomes "model.STL.stl", while "a.stl.bak" does and
    // stays as it is.
    QTest::newRow("no extension") << "model"
                                  << "model.stl";
    QTest::newRow("upper case") << "model.STL"
                                << "model.STL.stl";
    QTest::newRow("inside") << "a.stl.bak"
                            << "a.stl.bak";
}

void tst_mainwindow::saveAsNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    loadThroughMenu({m_cube});
    const QString target = path(chosen);
    setSaveDialog([target](QWidget*, const QString&, const QString&, const QString&) { return target; });
    a.ui()->actionSaveModelAs->trigger();
    waitIdle();
    QVERIFY(QFile::exists(path(written)));
    // 684 bytes: a binary file with the cube's 12 facets.
    QCOMPARE(readFile(path(written)).size(), 84 + 12 * 50);
    QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::ModelFile).first(), path(written));
    // baseName() ends at the first dot, so the message names "model" for "model.STL.stl" and "a"
    // for "a.stl.bak".
    QVERIFY(showed(QString("Model: %1 saved").arg(QFileInfo(written).baseName())));
}

void tst_mainwindow::saveWritesTheSourceOrAsks()
{
    int asked = 0;
    // Counts the questions and answers each with an empty name, which means cancelled, so nothing
    // is written through the dialog.
    setSaveDialog([&asked](QWidget*, const QString&, const QString&, const QString&) {
        ++asked;
        return QString();
    });
    const QString copy = path("copy.stl");
    QVERIFY(QFile::copy(m_cube, copy));
    QVERIFY(writeFile(copy + ".old", readFile(copy)));
    loadThroughMenu({copy});
    // Saving over the source must not touch the last folder, so it is set to a value that can be
    // recognised afterwards.
    CGlobalSettings::setLastDir(CGlobalSettings::ModelFile, "/elsewhere");
    // The file on disk is spoilt after the load, so a size of 684 bytes afterwards proves that it
    // was written anew from the plate.
    QVERIFY(writeFile(copy, "stale"));
    a.ui()->actionSaveModel->trigger();
    waitIdle();
    QCOMPARE(asked, 0);
    QCOMPARE(readFile(copy).size(), 84 + 12 * 50);
    QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::ModelFile), QString("/elsewhere"));
    // A source gone since the loading is no place to save to.
    QFile::remove(copy);
    a.ui()->actionSaveModel->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(!QFile::exists(copy));

    loadThroughMenu({m_cube});
    a.ui()->actionSaveModel->trigger();
    // The first object is still on the plate, so there are now two, and no single source file
    // stands for both.
    QCOMPARE(asked, 2); // two objects

    clickInNextMessageBox(QMessageBox::Yes);
    a.ui()->actionNew->trigger();
    QVERIFY(encipherStl(m_cube, path("enc.stl"), "secret1"));
    // Kept to compare every byte after the save command: the model is in memory unprotected, and
    // writing it over this file would remove the protection.
    const QByteArray enciphered = readFile(path("enc.stl"));
    answerNextPrompt("secret1");
    loadThroughMenu({path("enc.stl")});
    QCOMPARE(a.plate()->getObjectCount(), 1);
    a.ui()->actionSaveModel->trigger();
    waitIdle();
    QCOMPARE(asked, 3); // an enciphered source is never overwritten in the clear
    QCOMPARE(readFile(path("enc.stl")), enciphered);
}

void tst_mainwindow::encryptModel()
{
    loadThroughMenu({m_cube});
    // The program's own file dialog says what the command does.
    setSaveDialog({});
    QString title;
    answerNextModalDialog(QDialog::Rejected, [&](QDialog* dialog) { title = dialog->windowTitle(); });
    a.ui()->actionEncryptModel->trigger();
    QCOMPARE(title, QString("Save encrypted model file"));

    const QString target = path("secret.stl");
    setSaveDialog([target](QWidget*, const QString&, const QString&, const QString&) { return target; });
    QString text;
    // The message box follows the prompt, so its answerer is registered through the third
    // argument, once the prompt has been answered.
    answerNextPrompt("abc", nullptr, [&text] { clickInNextMessageBox(QMessageBox::Ok, &text); });
    a.ui()->actionEncryptModel->trigger();
    // "abc" has 3 characters. Neither a short password nor a cancelled prompt may leave a file
    // behind.
    QCOMPARE(text, QString("The password must have at least 6 characters."));
    QVERIFY(!QFile::exists(target));
    answerNextPrompt(QString());
    a.ui()->actionEncryptModel->trigger();
    QVERIFY(!QFile::exists(target));

    answerNextPrompt("secret9");
    a.ui()->actionEncryptModel->trigger();
    waitIdle();
    QVERIFY(showed(QString("Model: secret saved")));
    QVERIFY(isEncryptedStl(target, "stl"));
    // The password is a global value. It is cleared so that the two loads below have to ask for it
    // instead of using the one just typed.
    setStlPassword(QString());
    QCOMPARE(stlPassword(), QString());
    // Loads back only with its password.
    QString refusal;
    answerNextPrompt("secret8", nullptr, [&refusal] { clickInNextMessageBox(QMessageBox::Ok, &refusal); });
    loadThroughMenu({target});
    // The refusal is not waited for by the load: it is answered before the next prompt is looked for.
    QTRY_COMPARE_WITH_TIMEOUT(refusal, QString("Unable open STL file."), kEventWaitMs);
    // The wrong password has added nothing: the one object is the cube from the beginning.
    QCOMPARE(a.plate()->getObjectCount(), 1);
    answerNextPrompt("secret9");
    loadThroughMenu({target});
    QCOMPARE(a.plate()->getObjectCount(), 2);
}

void tst_mainwindow::commandsWaitWhileBusy()
{
    loadThroughMenu({m_cube});
    writeTempGCode();
    sliceDone();
    int asked = 0;
    // Both dialogs raise the same counter and return nothing chosen, so a command that did ask
    // would show in asked without writing a file.
    auto count = [&asked](QWidget*, const QString&, const QString&, const QString&) {
        ++asked;
        return QString();
    };
    MainWindow::setFileDialogs(count, [&asked](QWidget*, const QString&, const QString&, const QString&) {
        ++asked;
        return QStringList();
    });
    a.setBusy(true);
    // The slots are called directly, since the menu entries of some of these commands are disabled
    // meanwhile and a trigger would not get through to the check inside the command.
    m_window->onLoadModelFile();
    m_window->onSaveModelFile();
    m_window->onSaveAsModelFile();
    m_window->onEncryptModelFile();
    m_window->onSaveGCode();
    m_window->onEncryptGCode();
    m_window->onNewJob();
    m_window->onResetProfileToDefault();
    QCOMPARE(asked, 0);
    // New and the profile reset ask by message box and not by file dialog, so the counter would
    // miss them.
    QVERIFY(!QApplication::activeModalWidget());
    a.setBusy(false);
}

// ---- G-code files

void tst_mainwindow::saveGCode()
{
    loadThroughMenu({m_cube});
    writeTempGCode();
    sliceDone();
    QString proposed;
    // The extension is again compared with its case: "x.GCODE" does not count as G-code by name,
    // and the file becomes "x.GCODE.gcode".
    const QString target = path("x.GCODE");
    setSaveDialog([&](QWidget*, const QString& caption, const QString& start, const QString& filter) {
        proposed = start;
        // The caption and the filter are checked through the answer: if one of them differs, an
        // empty name cancels the save and the check for a busy window below fails.
        return caption == "Save G-code file" && filter == "*.gcode" ? target : QString();
    });
    CGlobalSettings::setLastDir(CGlobalSettings::GCodeFile, m_dir->path());
    // Two rounds, because each save connects a listener to fileSaved for its own job. One left
    // over from the first round would act again in the second; the count before and after shows
    // that it is removed.
    for (int round = 0; round < 2; ++round) {
        QSignalSpy saved(m_window, &MainWindow::fileSaved);
        const int listeners = a.fileSavedReceivers();
        a.ui()->actionSaveGCode->trigger();
        // The saving runs as a job after the trigger has returned.
        QVERIFY(a.busy());
        QCOMPARE(a.fileSavedReceivers(), listeners + 1); // this job's loader
        waitIdle();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(a.fileSavedReceivers(), listeners);
    }
    // The proposal consists of the last G-code folder and the model's name with the new extension.
    QCOMPARE(proposed, m_dir->path() + QDir::separator() + "cube.gcode");
    const QByteArray text = readFile(target + ".gcode");
    QVERIFY(text.contains(";LAYER:0"));
    QVERIFY(!text.contains("#P_TIME#"));
    QVERIFY(!text.contains("#F_AMNT#"));
    QVERIFY(showed(QString("G-Code was saved.")));
    QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::GCodeFile), m_dir->path());
    QTRY_VERIFY_WITH_TIMEOUT(!a.progressBar()->isVisible(), kEventWaitMs);
}

void tst_mainwindow::saveGCodeProposalAndMissingSource()
{
    QString proposed;
    int asked = 0;
    setSaveDialog([&](QWidget*, const QString&, const QString& start, const QString&) {
        ++asked;
        proposed = start;
        return path("out.gcode");
    });
    CGlobalSettings::setLastDir(CGlobalSettings::GCodeFile, m_dir->path());
    // Without the sliced file there is nothing to save, even though a target was chosen.
    QFile::remove(CGlobalSettings::tempDir + "/temp.gcode");
    // Called directly, because the menu entry is disabled while nothing is sliced. The dialog
    // still comes, but neither a job nor a file may follow.
    m_window->onSaveGCode(); // empty plate: only the folder, and no source
    QCOMPARE(asked, 1);
    QCOMPARE(proposed, m_dir->path());
    QVERIFY(!a.busy());
    QVERIFY(!QFile::exists(path("out.gcode")));
}

void tst_mainwindow::gcodeActionsFollowTheSlice()
{
    Ui::MainWindow* ui = a.ui();
    loadThroughMenu({m_cube});
    QVERIFY(!ui->actionSaveGCode->isEnabled()); // loaded, not sliced
    emit a.slicer()->SliceStarted();
    // A slice that has failed leaves no G-code worth saving, so both actions stay off.
    emit a.slicer()->SliceDone(false);
    QVERIFY(!ui->actionSaveGCode->isEnabled());
    QVERIFY(!ui->actionEncryptGCode->isEnabled());
    emit a.slicer()->SliceStarted();
    sliceDone();
    QVERIFY(ui->actionSaveGCode->isEnabled());
    QVERIFY(ui->actionEncryptGCode->isEnabled());
    // A failed layer rendering alone leaves the G-code current.
    emit a.workspace()->StartRenderingLayer();
    // The layers shown in the view are made from the G-code, not the other way round, so their
    // failure says nothing against the file.
    emit a.workspace()->StopRenderingLayer(false);
    QVERIFY(ui->actionSaveGCode->isEnabled());
    // An edit: disabled during the delay before the slice starts.
    a.plate()->profileChanged();
    QVERIFY(!ui->actionSaveGCode->isEnabled());
    // Neither the end of a job nor an update of the file menu may switch the action on again while
    // the slice is outdated; the model's own actions are on regardless.
    a.setBusy(true);
    a.setBusy(false);
    m_window->updateFileMenu(true);
    QVERIFY(!ui->actionSaveGCode->isEnabled());
    QVERIFY(ui->actionSaveModel->isEnabled());
}

void tst_mainwindow::unwritableDestinationKeepsTheOldFile()
{
    loadThroughMenu({m_cube});
    writeTempGCode();
    QFile source(CGlobalSettings::tempDir + "/temp.gcode");
    // Adds 64 KiB, so that the source is four times as large as the limit of 16 KiB set below and
    // writing it has to fail partway.
    QVERIFY(source.open(QIODevice::Append));
    source.write(QByteArray(64 * 1024, ';'));
    source.close();
    sliceDone();
    const QString target = path("old.gcode");
    QVERIFY(writeFile(target, "old contents"));
    setSaveDialog([target](QWidget*, const QString&, const QString&, const QString&) { return target; });
    {
        // The limit holds until the end of this block. The wait is inside it as well, because the
        // saving goes on after the trigger has returned.
        FileSizeLimit limit(16 * 1024);
        a.ui()->actionSaveGCode->trigger();
        waitIdle();
    }
    // The old file is whole: a failed save may not cut or replace it.
    QCOMPARE(readFile(target), QByteArray("old contents"));
    QVERIFY(showed(QString("Failed to save G-Code.")));
    QCOMPARE(a.warnings().size(), 1);
}

void tst_mainwindow::encryptGCode()
{
    loadThroughMenu({m_cube});
    writeTempGCode();
    sliceDone();
    const TestRsaKey key = TestRsaKey::generate(1024);
    // The second number after the colon is the count of keys that follow in the file, here one.
    QVERIFY(writeFile(path("k.pkey"), keyFile({key.spkiPem}, "7:1")));
    // The encryption dialog has file dialogs of its own, separate from those of the main window.
    // The output name comes without an extension; ".ecode" is added to it.
    CEncryptGcodeForm::setFileDialogs(
        [this](QWidget*, const QString&, const QString&, const QString&) { return path("out"); },
        [this](QWidget*, const QString&, const QString&, const QString&) { return path("k.pkey"); });
    // Goes through the form as a user does: both file buttons, each answered by a lambda above,
    // and then Save.
    answerNextModalDialog(QDialog::Rejected, [](QDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("pushButtonOutputFile"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>("pushButtonKeyFile"), Qt::LeftButton);
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
    });
    a.ui()->actionEncryptGCode->trigger();
    waitIdle();
    // The lambdas hold this test object and are static in the form, so they are removed as soon as
    // the work is done.
    CEncryptGcodeForm::setFileDialogs({}, {});
    QVERIFY(showed(QString("G-Code was encrypted and saved.")));
    // Deciphers the file with the private half of the key, which shows that the holder of the key
    // gets the complete G-code with its marks filled in.
    const DecodedEcode d = decodeEcode(readFile(path("out.ecode")), {&key});
    QVERIFY(d.wellFormed);
    QVERIFY(d.body.contains(";LAYER:0"));
    QVERIFY(!d.body.join("\n").contains("#P_TIME#"));
    QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::ECodeFile), m_dir->path());
    QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::KeyFile), m_dir->path());
    QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::KeyFile).value(0), path("k.pkey"));
}

void tst_mainwindow::encryptGCodeWritesNothingWithoutKeyOrCopies()
{
    loadThroughMenu({m_cube});
    writeTempGCode();
    sliceDone();
    // Without an action for the dialog it is simply closed; neither a job nor a file nor a warning
    // may come of it.
    answerNextModalDialog(QDialog::Rejected);
    a.ui()->actionEncryptGCode->trigger(); // cancelled
    QVERIFY(!a.busy());
    QVERIFY(!QFile::exists(path("out.ecode")));
    QVERIFY(a.warnings().isEmpty());
}

void tst_mainwindow::unusableKeyFileIsExplained_data()
{
    static const TestRsaKey key = TestRsaKey::generate(1024);
    QTest::addColumn<QByteArray>("bytes"); // null: the file goes away
    QTest::addColumn<QString>("reason");
    QTest::newRow("gone") << QByteArray() << "The key file k.pkey does not exist.";
    // 2 << 20 is 2097152 bytes, the number that the message has to show.
    QTest::newRow("too large") << QByteArray(2 << 20, 'A')
                               << "The key file k.pkey is too large (2097152 bytes) to be a printer key file.";
    QTest::newRow("PEM public key") << key.spkiPem.toLatin1()
                                    << "The key file k.pkey holds a plain PEM key, not a printer key file.";
    QTest::newRow("private key")
        << key.privatePem.toLatin1()
        << "The key file k.pkey holds a private key; a printer key file holds public keys only.";
    QTest::newRow("no header") << QByteArray("x\n")
                               << "The key file k.pkey does not begin with the printer key header.";
    // "7" has no colon with a count behind it, so the number of keys is not known.
    QTest::newRow("no count") << keyFile({key.spkiPem}, "7") << "The key file k.pkey has no key count line.";
    // The count of two is right, but the second entry is no key; the message counts keys from 1.
    QTest::newRow("second key not a key")
        << keyFile({key.spkiPem, "not a key"}, "7:2") << "Key 2 of the key file k.pkey is not an RSA public key.";
}

// Encrypt & Save with a key file it cannot use says why and what a printer
// key file holds; the dialog stays open and nothing is written.
void tst_mainwindow::unusableKeyFileIsExplained()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    loadThroughMenu({m_cube});
    writeTempGCode();
    sliceDone();
    // For the row "gone" a file is written all the same, since it must exist when it is chosen in
    // the form. It is removed in the handler below, between choosing and saving.
    QVERIFY(writeFile(path("k.pkey"), bytes.isNull() ? QByteArray("x") : bytes));
    CEncryptGcodeForm::setFileDialogs(
        [this](QWidget*, const QString&, const QString&, const QString&) { return path("out"); },
        [this](QWidget*, const QString&, const QString&, const QString&) { return path("k.pkey"); });
    QString text;
    bool stayedOpen = false;
    answerNextModalDialog(QDialog::Rejected, [&](QDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("pushButtonOutputFile"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>("pushButtonKeyFile"), Qt::LeftButton);
        if (bytes.isNull())
            QFile::remove(path("k.pkey"));
        // Registered before the click on Save, because the message box opens within that click.
        clickInNextMessageBox(QMessageBox::Ok, &text);
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
        // Read directly after the message box has closed: the form must still be open, so that
        // another key file can be chosen.
        stayedOpen = dialog->isVisible();
    });
    a.ui()->actionEncryptGCode->trigger();
    CEncryptGcodeForm::setFileDialogs({}, {});
    QVERIFY(stayedOpen);
    // The reason comes first and an explanation of the file format follows; only the beginning of
    // the latter is compared.
    QVERIFY2(text.startsWith(reason + "\n\nA printer key file is text: "), qPrintable(text));
    QVERIFY(!a.busy());
    QVERIFY(!QFile::exists(path("out.ecode")));
}

// ---- shutdown

void tst_mainwindow::closingDuringLoadAndWithObjects()
{
    loadThroughMenu({m_cube});
    // About 2,000,000 facets: one box copied over and over.
    const QByteArray box = binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20)).mid(84);
    // 2000000 / 12 rounds down to 166666 boxes, that is 1999992 facets and about 100 MB. The size
    // keeps the load running long enough for the window to be deleted in the middle of it.
    const int copies = 2000000 / 12;
    QByteArray big = binaryStlOf({}).left(80);
    char count[4];
    // A binary STL stores its number of facets as a little-endian 32-bit integer after the 80
    // bytes of its header, whatever the byte order of the machine.
    qToLittleEndian<qint32>(copies * 12, count);
    big.append(count, 4);
    big.reserve(84 + copies * box.size());
    for (int i = 0; i < copies; ++i)
        big.append(box);
    QVERIFY(writeFile(path("big.stl"), big));
    // Frees the memory of the file's contents before the program reads them again.
    big.clear();
    MainWindow::setFileDialogs(
        {}, [this](QWidget*, const QString&, const QString&, const QString&) { return QStringList{path("big.stl")}; });
    a.ui()->actionLoadModel->trigger();
    // Makes sure that the deletion below really meets a running load; a load that had ended
    // already would test nothing.
    QVERIFY(a.jobRunning());
    const QString temp = CGlobalSettings::tempDir;
    delete m_window; // waits for the load, drops the new object, frees the plate
    // cleanup() deletes m_window again, which is harmless only with null.
    m_window = nullptr;
    QVERIFY(!QDir(temp).exists());
}

// ---- the undo stack of a session

namespace {

// The 3D view of the window, driven as a user's mouse does.
struct ViewUser
{
    static void paintFrame(GLWidget* v)
    {
        // The buffer swap is off so that the drawn frame stays where it is. repaint() draws at
        // once, unlike update(), so the matrices that at() reads belong to the current view when
        // this returns.
        GLWidgetProbe(v).setAutoBufferSwap(false);
        v->repaint();
        v->makeCurrent();
    }
    // Widget position of a plate point in the last frame.
    static QPoint at(const GLWidget* v, float x, float y, float z)
    {
        // The projection times the model view times the point, as the graphics pipeline does it.
        // The result is valid for the last painted frame only, so a frame has to be drawn after
        // each change of the view.
        const glm::vec4 clip = glm::make_mat4(v->getProjectionMatrix()) * glm::make_mat4(v->getModelviewMatrix())
                               * glm::vec4(x, y, z, 1.0f);
        const int* vp = v->getViewport();
        // After the division by w the visible range is -1 to 1, which is spread over the viewport.
        // With a viewport from 0 and 800 wide, a point in the middle gives (0 + 1) / 2 * 800 - 0.5
        // = 399.5, rounded to 400.
        const int gx = int(std::lround(vp[0] + (clip.x / clip.w + 1) / 2 * vp[2] - 0.5));
        const int gy = int(std::lround(vp[1] + (clip.y / clip.w + 1) / 2 * vp[3] - 0.5));
        // OpenGL counts rows from the bottom and Qt from the top, hence the subtraction.
        return QPoint(gx, v->height() - gy);
    }
    static void send(GLWidget* v, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The event is built by hand with its local and global position and sent synchronously, so
        // the view has handled it when send() returns.
        QMouseEvent event(type, QPointF(p), v->mapToGlobal(p), button, buttons, modifiers);
        QCoreApplication::sendEvent(v, &event);
    }
    // A left press at from, moves to to, release there (a click when they are one place).
    static void drag(GLWidget* v, const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers)
    {
        // A move without a button, followed by a frame, lets the view see what lies under the
        // cursor before the press arrives.
        send(v, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        paintFrame(v);
        send(v, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        // Four equal steps: a way of 40 pixels gives moves at 10, 20, 30 and 40. If from and to
        // are equal, all the moves stay in place and the view sees a click.
        for (int i = 1; i <= 4; ++i)
            send(v, QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, Qt::LeftButton, modifiers);
        send(v, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
};

// What an undo step may change: the objects and their rods, and the rod settings.
QStringList sessionState(scene* plate, CProfile* profile)
{
    QStringList lines{
        QString("rods %1 %2").arg(profile->m_SupportSettings.RodDiameter).arg(profile->m_SupportSettings.HeadDiameter)};
    for (int i = 0; i < plate->getObjectCount(); ++i) {
        const CPrintableObject* obj = plate->getObject(i);
        float x, y, ax, ay, az;
        obj->getPosition(&x, &y);
        obj->getRotation(&ax, &ay, &az);
        lines << QString("id %1 at %2,%3 turn %4,%5,%6 rods %7")
                     .arg(obj->m_iId)
                     .arg(x, 0, 'f', 3)
                     .arg(y, 0, 'f', 3)
                     .arg(ax)
                     .arg(ay)
                     .arg(az)
                     .arg(obj->getSupportCount());
    }
    return lines;
}

} // namespace

// A seeded session of loads, clicks, drags, rod edits, tool switches and
// settings changes: every step on the stack changes something, and undoing
// them all gives back the empty plate and the first settings.
void tst_mainwindow::undoStackHoldsOnlyChanges()
{
    GLWidget* view = a.workspace()->getGLWidget();
    QUndoStack* stack = a.undoStack();
    // Opening the rotation tool over rods removes them.
    glWidgetContainer::s_runQuestion = [](QMessageBox&) { return int(QMessageBox::Yes); };
    // The hook is static and would otherwise answer Yes in the tests that follow. The guard
    // restores the real question on every way out, including a failed check.
    const auto restore =
        qScopeGuard([] { glWidgetContainer::s_runQuestion = [](QMessageBox& box) { return box.exec(); }; });
    const QStringList first = sessionState(a.plate(), a.profile());
    // Seen from above, objects standing side by side do not hide each other, so a click at an
    // object's place meets that object.
    view->onTopView();
    ViewUser::paintFrame(view);
    // The fixed seed makes each run take the same choices, so a failure can be repeated.
    QRandomGenerator random(20261213);
    // Null on an empty plate; the loop below turns such a step into a load, so the other edits can
    // rely on an object.
    auto pick = [&]() -> CPrintableObject* {
        const int n = a.plate()->getObjectCount();
        return n ? a.plate()->getObject(random.bounded(n)) : nullptr;
    };
    // The point in the middle of the object, 10 mm up: half the height of the 20 mm cube.
    auto over = [&](const CPrintableObject* obj) {
        float x, y;
        obj->getPosition(&x, &y);
        return ViewUser::at(view, x, y, 10);
    };
    QStringList script;
    for (int step = 0; step < 60; ++step) {
        CPrintableObject* obj = pick();
        // Values from 0 to 10; the last one has no case of its own and is the undo in the default
        // branch.
        int edit = random.bounded(11);
        if (!obj || (edit == 0 && a.plate()->getObjectCount() < 4))
            edit = 0;
        // The script is part of the failure messages, so the sequence that led to a useless step
        // can be read from them.
        script << QString::number(edit);
        switch (edit) {
        case 0: loadThroughMenu({m_cube}); break;
        case 1: // a click that selects
            ViewUser::drag(view, over(obj), over(obj), Qt::NoModifier);
            break;
        case 2: ViewUser::drag(view, over(obj), over(obj), Qt::ShiftModifier); break;
        case 3: // a click on the empty plate
            ViewUser::drag(view, ViewUser::at(view, 0, 95, 0), ViewUser::at(view, 0, 95, 0), Qt::NoModifier);
            break;
        case 4: {
            const QPoint from = over(obj);
            // A move of -60 to 59 pixels on each axis. It may be very short or end off the plate;
            // in each case the stack has to hold either a real change or nothing.
            ViewUser::drag(view, from, from + QPoint(random.bounded(-60, 60), random.bounded(-60, 60)), Qt::NoModifier);
            break;
        }
        case 5: {
            float x, y;
            obj->getPosition(&x, &y);
            // The rod is added to the object first and reported to the workspace afterwards, which
            // makes the undo step for it.
            CSupportObject* rod = obj->addSupport(glm::vec4(x + 2, y + 2, 6, 0), a.profile());
            a.workspace()->changeSupport(true, obj, rod);
            break;
        }
        case 6: // "remove all rods" of the current object: a step only when it had rods
            // The click selects the object, as the command works on the current one. The object
            // often has no rods, and then no step may appear.
            ViewUser::drag(view, over(obj), over(obj), Qt::NoModifier);
            view->setSupportControl(SupportRemoveAll);
            break;
        case 7: // the rotation tool opened, the object switched, the tool closed
            ViewUser::drag(view, over(obj), over(obj), Qt::NoModifier);
            a.workspace()->onRotateModel();
            // Changing the object while the tool is open is the delicate case: closing it must not
            // record a turn for an object that was not turned.
            a.workspace()->selectNextObject();
            a.workspace()->onRotateModel();
            break;
        case 8: a.watcher()->setRodDiameter(a.profile()->m_SupportSettings.RodDiameter + 0.1); break;
        case 9: a.watcher()->setHeadDiameter(a.profile()->m_SupportSettings.HeadDiameter + 0.1); break;
        default: stack->undo(); break;
        }
        // Loads run as jobs, so each step has to be finished before the next one looks at the
        // plate.
        waitIdle();
    }
    const QString where = script.join(' ');
    // Guards the test itself: with only a few steps on the stack the check below would prove
    // little.
    QVERIFY2(stack->count() > 10, qPrintable(where));
    // The script contains undo steps, so the stack may stand below its top. Going to the end first
    // includes the steps that were undone last.
    stack->setIndex(stack->count());
    QStringList after = sessionState(a.plate(), a.profile());
    for (int i = stack->count(); i > 0; --i) {
        // One step back at a time. The state before step i - 1 must differ from the state after
        // it; if both are equal, the step has recorded nothing, and the message names it with its
        // text and the script.
        stack->setIndex(i - 1);
        const QStringList before = sessionState(a.plate(), a.profile());
        QVERIFY2(
            before != after,
            qPrintable(QString("step %1 \"%2\" changes nothing; script %3").arg(i - 1).arg(stack->text(i - 1), where)));
        after = before;
    }
    // After all the steps are undone, the plate and the rod settings are those from before the
    // first edit.
    QCOMPARE(a.plate()->getObjectCount(), 0);
    QCOMPARE(sessionState(a.plate(), a.profile()), first);
}

void tst_mainwindow::quitWithUnsavedPlate_data()
{
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<int>("answer"); // 0: no question expected
    QTest::addColumn<bool>("closes");
    QTest::newRow("cancel") << false << int(QMessageBox::Cancel) << false;
    QTest::newRow("discard") << false << int(QMessageBox::Discard) << true;
    QTest::newRow("save") << false << int(QMessageBox::Save) << true;
    // Remove
    QTest::newRow("saved in a project") << true << 0 << true;
}

// Quitting with plate edits that no project holds asks first, as New does.
void tst_mainwindow::quitWithUnsavedPlate()
{
    QFETCH(bool, savedBefore);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    const QString project = path("plate.kvpro");
    setSaveDialog([project](QWidget*, const QString&, const QString&, const QString&) { return project; });
    loadThroughMenu({m_cube});
    // Saves the project and deletes its file again. The plate then counts as saved, and a project
    // file found at the end could only have been written by the quitting.
    if (savedBefore) {
        a.ui()->actionSaveProject->trigger();
        waitIdle();
        QVERIFY(QFile::exists(project));
        QFile::remove(project);
    }
    QString question;
    // Used when no question is expected: it records message boxes, so that an unexpected one shows
    // up in its list.
    std::unique_ptr<BoxWatch> none;
    if (answer)
        clickInNextMessageBox(QMessageBox::StandardButton(answer), &question);
    else
        none = std::make_unique<BoxWatch>();
    a.ui()->actionQuitter->trigger();
    if (answer) {
        // The question waits in no event loop of its own.
        QTRY_VERIFY_WITH_TIMEOUT(!question.isEmpty(), kEventWaitMs);
        QCOMPARE(question, QString("The platform holds changes that are not saved in a project.\n"
                                   "Do you want to save them before quitting?"));
    } else {
        QCOMPARE(none->texts, QStringList());
    }
    // Saving before quitting is a job, so the window may close some time after the answer.
    if (closes)
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), kEventWaitMs);
    waitIdle();
    // Checked again after everything has come to rest, which covers Cancel as well: there the
    // window has to be open still.
    QCOMPARE(!m_window->isVisible(), closes);
    // The project exists exactly when Save was the answer.
    QCOMPARE(QFile::exists(project), answer == QMessageBox::Save);
}

void tst_mainwindow::closeWaitsForTheJob_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("answer"); // 0: no question expected
    QTest::addColumn<bool>("closes");
    QTest::newRow("model load, cancel") << "load" << int(QMessageBox::Cancel) << false;
    QTest::newRow("G-code save, save the project") << "gcode" << int(QMessageBox::Save) << true;
    QTest::newRow("project save") << "save" << 0 << true;
    // No question is expected although the plate has unsaved edits when the opening starts: the
    // opened project replaces them, and the plate then equals its file.
    QTest::newRow("project open") << "open" << 0 << true;
}

// A close while a job runs waits for its end, twice asked or once; then the
// plate's unsaved edits get the question as without the job.
void tst_mainwindow::closeWaitsForTheJob()
{
    QFETCH(QString, job);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    const QString project = path("plate.kvpro");
    const QString gcode = path("plate.gcode");
    // One dialog serves both kinds of saving and tells them apart by the filter.
    setSaveDialog([=](QWidget*, const QString&, const QString&, const QString& filter) {
        return filter == "*.gcode" ? gcode : project;
    });
    loadThroughMenu({m_cube});
    if (job == "open") {
        // Prepares the case: a project with one object is saved, then a second object is loaded.
        // After the opening the count of objects tells the project, with 1, from the plate before,
        // with 2.
        a.ui()->actionSaveProject->trigger();
        waitIdle();
        loadThroughMenu({m_cube});
        m_openDialog = [project](QWidget*, const QString&, const QString&, const QString&) {
            return QStringList{project};
        };
        MainWindow::setFileDialogs(m_saveDialog, m_openDialog);
        clickInNextMessageBox(QMessageBox::Yes); // to clear the plate
        a.ui()->actionOpenProject->trigger();
    } else if (job == "gcode") {
        // The sliced file must exist and the slice must count as done, or the save action would be
        // disabled and its trigger would start no job.
        writeTempGCode();
        sliceDone();
        a.ui()->actionSaveGCode->trigger();
    } else if (job == "save") {
        a.ui()->actionSaveProject->trigger();
    } else {
        m_openDialog = [this](QWidget*, const QString&, const QString&, const QString&) { return QStringList{m_cube}; };
        MainWindow::setFileDialogs(m_saveDialog, m_openDialog);
        a.ui()->actionLoadModel->trigger();
    }
    // The whole test depends on a job that still runs when the window is closed.
    QVERIFY(a.busy());

    // What the question found: the job ended, its work on the plate and on disk.
    QString question;
    // Starts as true, so that a question which never came cannot pass for one that found the
    // window idle.
    bool busyAtQuestion = true;
    int objectsAtQuestion = 0;
    std::unique_ptr<BoxWatch> none;
    // The answerer's timer may be gone before the test ends, which the QPointer notices. If the
    // question never comes, the guard deletes the timer, because its handler writes to locals of
    // this test.
    QPointer<QTimer> answering;
    const auto stopAnswering = qScopeGuard([&answering] { delete answering; });
    if (answer) {
        answering = answerNextModalDialog(QDialog::Rejected, [&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            question = box->text();
            // The state is read while the question is on screen: the job must have ended by then,
            // and its result must be on the plate.
            busyAtQuestion = a.busy();
            objectsAtQuestion = a.plate()->getObjectCount();
            box->button(QMessageBox::StandardButton(answer))->click();
        });
    } else {
        none = std::make_unique<BoxWatch>();
    }
    // close() returns false because the window refuses to close while the job runs. The second
    // call must not lead to a second question later.
    QVERIFY(!m_window->close());
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    QVERIFY(showed("The window closes when the running job has ended."));

    // The close goes on as the job ends.
    QVERIFY2(jobEnded(), "the job never ended");
    if (answer) {
        // Checked before waiting: the question has to be open as soon as the calls queued by the
        // end of the job have been delivered.
        QVERIFY2(QApplication::activeModalWidget(), "no question once the job had ended");
        QVERIFY(QTest::qWaitFor([&] { return !question.isEmpty(); }, kEventWaitMs));
        QCOMPARE(question, QString("The platform holds changes that are not saved in a project.\n"
                                   "Do you want to save them before quitting?"));
        QVERIFY(!busyAtQuestion);
        // After the load the plate holds the cube from the beginning and the new one; with the
        // G-code save it is still the one cube.
        QCOMPARE(objectsAtQuestion, job == "load" ? 2 : 1);
        // Saving the project is a job of its own.
        QVERIFY2(jobEnded(), "the project's save never ended");
    }
    // On Cancel the window stays, and with it the plate; in the other rows it is already closed
    // here, without any further wait.
    QVERIFY2(m_window->isVisible() != closes,
             closes ? "the window stayed once the job had ended" : "the window closed on Cancel");
    waitIdle();
    QCOMPARE(!m_window->isVisible(), closes);
    if (none)
        QCOMPARE(none->texts, QStringList());
    if (job == "load")
        QCOMPARE(a.plate()->getObjectCount(), 2);
    // The G-code file is complete although the window was told to close while it was being
    // written.
    if (job == "gcode")
        QVERIFY(readFile(gcode).contains(";LAYER:0"));
    if (job == "open")
        QCOMPARE(a.plate()->getObjectCount(), 1);
    // Everything the plate held is in the project when the window is gone.
    QCOMPARE(a.undoStack()->isClean(), closes);
    // In the three rows that close the project file exists, written by the job, by the preparation
    // or by the answer Save. After Cancel there is none.
    QCOMPARE(QFile::exists(project), closes);
}

// Supplies main() with a QApplication. The moc file is included below because the classes with
// Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
