// Menus and actions, the progress bar, the recent-file menus, the machine
// preferences, and the new, reset, engine-log and help commands.
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include "app/CGlobalSettings.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileWatcher.h"
#include "slicing/CEngineLogDialog.h"
#include "slicing/CSlicer.h"
#include "view/GLWidget.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

// Links menu commands, recent-file entries, workspace signals and machine choices to this window's
// slots. It uses the progress bar, the dashboard button and the workspace directly, so all three
// must exist before it runs.
void MainWindow::connectActions()
{
    // The member-pointer type admits only slots without arguments. A new menu command needs just a
    // row here; the checked state that triggered carries is dropped.
    const std::pair<QAction*, void (MainWindow::*)()> commands[] = {
        {ui->actionNew, &MainWindow::onNewJob},
        {ui->actionOpenProject, &MainWindow::onLoadProjectFile},
        {ui->actionSaveProject, &MainWindow::onSaveProjectFile},
        {ui->actionSaveProjectAs, &MainWindow::onSaveAsProjectFile},
        {ui->actionLoadModel, &MainWindow::onLoadModelFile},
        {ui->actionSaveModel, &MainWindow::onSaveModelFile},
        {ui->actionSaveModelAs, &MainWindow::onSaveAsModelFile},
        {ui->actionEncryptModel, &MainWindow::onEncryptModelFile},
        {ui->actionPrint, &MainWindow::onPrint},
        {ui->actionSaveGCode, &MainWindow::onSaveGCode},
        {ui->actionEncryptGCode, &MainWindow::onEncryptGCode},
        {ui->actionShowSliceEngineLog, &MainWindow::onShowSliceEngineLog},
        {ui->actionOpenProfile, &MainWindow::onOpenProfile},
        {ui->actionSaveProfile, &MainWindow::onSaveProfile},
        {ui->actionResetProfileToDefaut, &MainWindow::onResetProfileToDefault},
        {ui->actionPreferences, &MainWindow::onPreference},
        {ui->actionOptions, &MainWindow::onOptions},
        {ui->actionSaveCurrentSettings, &MainWindow::onSaveCurrentSettings},
        {ui->actionDeletePredefinedSettings, &MainWindow::onDeletePredefenedSettings},
        {ui->actionQuitter, &MainWindow::onQuit},
        {ui->actionWifi, &MainWindow::onWifi},
        {ui->actionCable, &MainWindow::onCable},
        {ui->actionVideo, &MainWindow::onShowVideo},
        {ui->actionOpenExperts, &MainWindow::onOpenExpertSettings},
        {ui->actionInstallDefaultMarlin, &MainWindow::onInstallDefaultMarlin},
        {ui->actionOnlineDocumentation, &MainWindow::onOnlineDocumentation},
        {ui->actionReportProblem, &MainWindow::onReportPorblem},
        {ui->actionCheckForUpdate, &MainWindow::onCheckForUpdate},
        {ui->actionAboutBrelo, &MainWindow::onAboutBrelo},
    };
    for (const auto& [action, slot] : commands)
        connect(action, &QAction::triggered, this, slot);

    // The loop variable is a reference to the array slot, so the new action lands in the member
    // array. Entries join the menu in index order, which puts entry 0 on top, and stay hidden
    // until updateRecentActions gives them a file.
    for (QAction*& action : m_recentFileActions) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::openRecentFile);
        ui->menuRecentModels->addAction(action);
    }
    for (QAction*& action : m_recentProjectActions) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::onOpenRecentProjectFile);
        ui->menuRecent_projects->addAction(action);
    }

    glWidgetContainer* ws = workspace();
    connect(ws, &glWidgetContainer::ShowProgress, m_pProgressBar, &QWidget::setVisible);
    connect(ws, &glWidgetContainer::SetProgress, m_pProgressBar, &QProgressBar::setValue);
    // A lambda is needed because showMessage takes a second parameter, the timeout, whose default
    // value is lost when the method is connected by pointer. With the default the text stays until
    // another replaces it.
    connect(ws, &glWidgetContainer::SetStatusMessage, statusBar(),
            [this](const QString& text) { statusBar()->showMessage(text); });
    // Drawing layers uses the same bar and the same closing of the G-code actions as a job; the
    // stop signal brings the outcome that sets how long the bar stays.
    connect(ws, &glWidgetContainer::StartRenderingLayer, this, &MainWindow::showProgressBar);
    connect(ws, &glWidgetContainer::StopRenderingLayer, this, &MainWindow::hideProgressBar);
    connect(ws, &glWidgetContainer::ModelOpened, this, &MainWindow::updateFileMenu);
    // Lets eventFilter see the view's paint events, which is where a plate changed since its slice
    // gets noticed.
    ws->getGLWidget()->installEventFilter(this);

    for (QAction* machine : {ui->actionKorvalinder, ui->actionKorvalinderPlus, ui->actionKorvalinderDual})
        connect(machine, &QAction::triggered, this, &MainWindow::onChangeMachine);
    connect(m_pDashboardButton, &QPushButton::clicked, this, &MainWindow::onShowControlForm);

    // Both updates write to the actions created above, so they must come after the two loops.
    updateRecentFileActions();
    updateRecentProjectActions();
}

// The G-code actions follow the flag: "temp.gcode" must be the plate's.
void MainWindow::updateFileMenu(bool bEnabled)
{
    // The flag falls before the actions are set, so updateSendAction at the end already sees it
    // down: sending then stays open only for an empty plate with a printer connected.
    if (!bEnabled)
        m_bGCodeCurrent = false;
    for (QAction* action :
         {ui->actionSaveProject, ui->actionSaveProjectAs, ui->actionSaveGCode, ui->actionEncryptGCode,
          ui->actionSaveModel, ui->actionSaveModelAs, ui->actionEncryptModel, ui->actionShowSliceEngineLog}) {
        const bool gcode = action == ui->actionSaveGCode || action == ui->actionEncryptGCode;
        // With objects on the plate but no current slice, bEnabled is true and the flag false:
        // Save Model opens while Save G-Code stays closed. Only the two G-code actions ask
        // gcodeCurrent.
        action->setEnabled(bEnabled && (!gcode || gcodeCurrent()));
    }
    updateSendAction();
}

// "Send G-Code..." sends "temp.gcode" only while it is the plate's; with an
// empty plate it offers any file. A printer must be connected.
void MainWindow::updateSendAction()
{
    // The video action's enabled state doubles as the sign that a printer is connected;
    // updatePrinterTips and showProgressBar read it the same way. Whoever changes it should call
    // this and updatePrinterTips afterwards.
    ui->actionPrint->setEnabled(ui->actionVideo->isEnabled() && gcodeOffered());
}

void MainWindow::updatePrinterTips()
{
    const bool connected = ui->actionVideo->isEnabled();
    const QString waiting = tr("Connect a printer first: Connection > Wifi or Cable.");
    // An empty tip makes Qt fall back to the action's own text, so with a printer connected Print
    // and Install Marlin show their menu names again.
    const std::pair<QAction*, QString> tips[] = {
        {ui->actionPrint, QString()},
        {ui->actionVideo, tr("Show video stream")},
        {ui->actionInstallDefaultMarlin, QString()},
    };
    for (const auto& [action, tip] : tips)
        action->setToolTip(connected ? tip : waiting);
}

bool MainWindow::gcodeCurrent()
{
    // More than a query: the first call after a plate change also drops the flag and closes the
    // G-code actions. The slicer is asked only while the flag is up, and this check never raises
    // it again, so changing the plate back does not reopen them.
    if (m_bGCodeCurrent && !m_pSlicer->isPlateAsSliced())
        gcodeOutdated();
    return m_bGCodeCurrent;
}

bool MainWindow::gcodeOffered()
{
    // For an empty plate the answer comes before gcodeCurrent is asked, so the flag is neither
    // checked nor dropped here.
    return m_pScene->getObjectCount() == 0 || gcodeCurrent();
}

void MainWindow::setBusy(bool busy)
{
    // onNewJob and onResetProfileToDefault test this flag themselves, besides having their actions
    // disabled below.
    m_bBusy = busy;
    workspace()->setActionsEnabled(!busy);
    // Saving actions for the plate are not in the list below; at the end of a job updateFileMenu
    // reopens them, and only when the plate holds something to save.
    if (!busy && m_pScene->getObjectCount() > 0)
        updateFileMenu(true);
    for (QAction* action : {ui->actionNew, ui->actionOpenProject, ui->actionLoadModel, ui->actionOpenProfile,
                            ui->actionSaveProfile, ui->actionResetProfileToDefaut, ui->actionPreferences,
                            ui->actionSaveCurrentSettings, ui->actionDeletePredefinedSettings, ui->actionOpenExperts})
        action->setEnabled(!busy);
}

void MainWindow::gcodeOutdated()
{
    // Must come before updateSendAction, which goes through gcodeOffered back to gcodeCurrent.
    // With the flag still up, that would find the same changed plate and call this method again
    // without end.
    m_bGCodeCurrent = false;
    ui->actionSaveGCode->setEnabled(false);
    ui->actionEncryptGCode->setEnabled(false);
    updateSendAction();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Set on the view only.
    if (event->type() == QEvent::Paint)
        gcodeCurrent();
    // The event is passed on in every case, so the view still paints. While the flag is down the
    // check costs next to nothing, which matters on a path run at each redraw.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::sliceFinished(bool bOk)
{
    // Only the flag is raised; the G-code actions open when hideProgressBar or updateFileMenu next
    // consults it. A failed slice leaves the flag as it was.
    if (bOk)
        m_bGCodeCurrent = true;
}

// ---- progress bar

void MainWindow::showProgressBar()
{
    m_pProgressBar->setValue(0);
    m_pProgressBar->show();
    // A hide still pending from the previous job, up to two seconds away, would otherwise take the
    // bar down in the middle of this one.
    m_pProgressTimer->stop();
    if (ui->actionVideo->isEnabled())
        ui->actionPrint->setEnabled(false);
    ui->actionSaveGCode->setEnabled(false);
    ui->actionEncryptGCode->setEnabled(false);
}

void MainWindow::hideProgressBar(bool bOk)
{
    // The bar is not hidden here but by onProgressBarTimer: after 2 seconds on success, so the
    // finished bar can be seen, and after 0.1 seconds on failure.
    m_pProgressTimer->start(bOk ? 2000 : 100);
    // Undoes the closing done by showProgressBar, but only as far as the printer and the plate
    // allow; the two G-code actions follow under the same flag.
    updateSendAction();
    if (m_pScene && m_pScene->getObjectCount() > 0 && gcodeCurrent()) {
        ui->actionSaveGCode->setEnabled(true);
        ui->actionEncryptGCode->setEnabled(true);
    }
}

void MainWindow::onProgressBarTimer()
{
    m_pProgressBar->hide();
    m_pProgressBar->setValue(0);
    // An empty message clears the status bar, so a text shown at the end of a successful job lasts
    // about as long as the bar.
    statusBar()->showMessage(QString(), 500);
    // A QTimer repeats unless set to single shot; stopping it here gives one hide for each
    // hideProgressBar.
    m_pProgressTimer->stop();
}

// ---- recent files

QString MainWindow::strippedName(const QString& path) const
{
    return QFileInfo(path).fileName();
}

void MainWindow::updateRecentActions(CGlobalSettings::FileType type, QAction* const* actions, QMenu* menu,
                                     const char* logText)
{
    const QStringList files = CGlobalSettings::getRecentFiles(type);
    // Files beyond the number of prepared actions are not shown. With two files, entries 0 and 1
    // read "1 name" and "2 name", the digit being the keyboard shortcut, and the rest are hidden.
    const int n = qMin(CGlobalSettings::kMaxRecentFiles, files.size());
    qDebug() << logText << files;
    for (int i = 0; i < n; ++i) {
        actions[i]->setText(tr("&%1 %2").arg(i + 1).arg(strippedName(files.at(i))));
        // The label shows only the bare file name, so the full path travels as the action's data.
        actions[i]->setData(files.at(i));
        actions[i]->setVisible(true);
    }
    for (int i = n; i < CGlobalSettings::kMaxRecentFiles; ++i)
        actions[i]->setVisible(false);
    menu->setEnabled(n > 0);
}

void MainWindow::updateRecentFileActions()
{
    updateRecentActions(CGlobalSettings::ModelFile, m_recentFileActions, ui->menuRecentModels, "update recent file");
}

void MainWindow::updateRecentProjectActions()
{
    updateRecentActions(CGlobalSettings::ProjectFile, m_recentProjectActions, ui->menuRecent_projects,
                        "update recent project");
}

void MainWindow::addRecentFile(QString path, bool isProject)
{
    // The list is stored first because each window's update reads it back from the settings. Being
    // static, the method has no window of its own and refreshes every main window it finds.
    CGlobalSettings::addRecentFile(isProject ? CGlobalSettings::ProjectFile : CGlobalSettings::ModelFile, path);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow*>(widget)) {
            if (isProject)
                window->updateRecentProjectActions();
            else
                window->updateRecentFileActions();
        }
    }
}

// ---- preferences, machine, new job, reset

float MainWindow::plateMargin(const baseSettings& base, const expertSettings& expert)
{
    if (base.platformAdhesionType == AdhesionRaft)
        return static_cast<float>(expert.ExtraMargin);
    // The brim's width is its lines side by side: 20 lines at a shell thickness of 0.8 give 16.
    if (base.platformAdhesionType == AdhesionBrim)
        return static_cast<float>(expert.BrimLineAmount * base.ShellThickness);
    // Any type other than raft and brim is measured as lines at a distance from the object: 1 line
    // of 0.8 starting 3 away reaches 3.8.
    return static_cast<float>(static_cast<float>(expert.LineCount * base.ShellThickness) + expert.StartDistance);
}

void MainWindow::applyPlateAdhesion()
{
    // Shared by profileChanged and updateGuiAfterChangePreference, so a settings edit and a
    // machine change reach the plate the same way.
    m_pScene->setAdhesion(m_pProfile->getPlateAdhesion());
    m_pScene->setPrimeTower(m_pProfile->getPrimeTower());
}

void MainWindow::profileChanged()
{
    applyPlateAdhesion();
    m_pScene->profileChanged();
}

void MainWindow::updateGuiAfterChangePreference()
{
    const preferenceSettings& prefs = m_pProfile->m_PreferenceSettings;
    // All three are unchecked first because some combinations match no entry: two extruders
    // without a heated bed check none. setChecked does not emit triggered, so onChangeMachine is
    // not started again from here.
    for (QAction* machine : {ui->actionKorvalinder, ui->actionKorvalinderPlus, ui->actionKorvalinderDual})
        machine->setChecked(false);
    if (prefs.HeatedBed) {
        if (prefs.ExtruderCount == 1)
            ui->actionKorvalinderPlus->setChecked(true);
        else if (prefs.ExtruderCount == 2)
            ui->actionKorvalinderDual->setChecked(true);
    } else if (prefs.ExtruderCount == 1) {
        ui->actionKorvalinder->setChecked(true);
    }

    baseSettings* base = m_pProfile->getBaseSettings(0);
    // The extruder count lives in the preferences and is copied into the live base settings, so
    // this method changes the profile as well as the display.
    base->numExtrusion = prefs.ExtruderCount;
    const float margin = plateMargin(*base, *m_pProfile->getExpertSettings(0));
    // The margin widens the head on all four sides, since adhesion sticks out around an object: a
    // side of 20 with a brim of 16 counts as 36. The gantry height is vertical and takes none.
    m_pScene->setPrinterHeadSize(prefs.HeadSizeXmin + margin, prefs.HeadSizeXmax + margin, prefs.HeadSizeYmin + margin,
                                 prefs.HeadSizeYmax + margin, prefs.GantryHeight);
    m_pScene->setPlatformSize(prefs.MachineWidth, prefs.MachineDepth, prefs.MachineHeight);
    m_pScene->setDistanceBetweenParts(prefs.DistanceBetweenPartsX, prefs.DistanceBetweenPartsY);
    m_pScene->setOneByOne(m_pProfile->isPrintPartsOneByOne());
    m_pScene->setDrawRectangleForAllParts(prefs.DrawRectangleForAllParts);
    applyPlateAdhesion();

    // Scene and workspace are each told the platform size; setting only one would let the plate's
    // rules and the drawn plate differ.
    workspace()->setPlatformSize(prefs.MachineWidth, prefs.MachineDepth, prefs.MachineHeight);
    workspace()->setExtruderColors(prefs.ModelColor);
    workspace()->setDualExtruderVisible(prefs.ExtruderCount > 1);
    workspace()->getGLWidget()->setModelColors(prefs.ModelColor);
    workspace()->getGLWidget()->updateSupportRodModel();
}

void MainWindow::onChangeMachine()
{
    preferenceSettings& prefs = m_pProfile->m_PreferenceSettings;
    // The choice is read from the signal's sender, so this works only as a slot of the three
    // machine actions. Called directly, it changes no machine but still runs the notifications at
    // the end.
    QObject* source = sender();
    if (source == ui->actionKorvalinder || source == ui->actionKorvalinderPlus) {
        prefs.ExtruderCount = 1;
        prefs.HeatedBed = source == ui->actionKorvalinderPlus;
        expertSettings* expert = m_pProfile->getExpertSettings(0);
        // With one extruder left, adhesion and support must not stay assigned to a second one, so
        // both return to extruder 0.
        expert->AdhesionExtruderNr = 0;
        expert->SupportExtruderNr = 0;
        expert->FilamentEnable = true;
        updateGuiAfterChangePreference();
    } else if (source == ui->actionKorvalinderDual) {
        prefs.ExtruderCount = 2;
        prefs.HeatedBed = true;
        updateGuiAfterChangePreference();
    }
    m_pProfileWatcher->updateExtruderCount();
    emit machineTypeChanged(prefs.ExtruderCount, prefs.HeatedBed);
    // Another machine: another engine definition.
    m_pScene->profileChanged();
}

void MainWindow::onNewJob()
{
    // An empty plate ends here because askToClearPlate would answer yes for it; New then leaves
    // the project name and the undo history alone.
    if (m_pScene->getObjectCount() == 0 || m_bBusy)
        return;
    if (askToClearPlate())
        clearPlate();
}

// True for an empty plate or a yes.
bool MainWindow::askToClearPlate()
{
    if (m_pScene->getObjectCount() == 0)
        return true;
    // No is the default button, so pressing Enter by habit keeps the plate.
    const auto answer = QMessageBox::question(this, tr("Attention"),
                                              tr("This operation will clear the platform.\nDo you want to continue?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void MainWindow::clearPlate()
{
    m_sProjectFileName.clear();
    workspace()->getGLWidget()->clearPlatform();
    // Cleared after the plate, so no undo step can reach back to the removed objects, nor one that
    // the clearing itself might have pushed.
    m_pUndoStack->clear();
}

void MainWindow::onResetProfileToDefault()
{
    if (m_bBusy)
        return;
    const auto answer = QMessageBox::question(
        this, tr("Profile reset"),
        tr("This will reset all profile settings to defaults.\nUnless you have saved your current profile, all "
           "settings will be lost!\nDo you really want to reset?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        m_pProfileWatcher->LoadPredefinedSettings(CProfileWatcher::PresetMarker + "_0");
}

void MainWindow::setProfileName(QString name)
{
    m_pProfile->setProfileName(name);
}

void MainWindow::onShowSliceEngineLog()
{
    // The dialog gets the log joined into one text at this moment. It has no parent to free it,
    // hence the delete once exec returns.
    auto* dialog = new CEngineLogDialog(m_pProfile->m_PreferenceSettings.UsingStyle,
                                        m_pSlicer->getEngineLog().join("\r\n"), nullptr);
    prepareDialog(dialog);
    dialog->exec();
    delete dialog;
}

// ---- help and about

void MainWindow::onOnlineDocumentation()
{
    // Tolerant mode lets Qt correct small faults in the address, such as a stray percent sign,
    // instead of rejecting it.
    QDesktopServices::openUrl(QUrl(CGlobalSettings::sOnlineManualUrl, QUrl::TolerantMode));
}

void MainWindow::onReportPorblem()
{
    QDesktopServices::openUrl(QUrl(CGlobalSettings::sReportProblemsUrl, QUrl::TolerantMode));
}

void MainWindow::onCheckForUpdate()
{}

void MainWindow::onOptions()
{}

void MainWindow::onAboutBrelo()
{
    // The two-argument arg fills both places in one pass, giving "Korvalinder Zozevod Version
    // 2.0.7 (portable)" when untranslated.
    QMessageBox::about(this, tr("About"),
                       tr("Korvalinder Zozevod Version %1 %2").arg(QStringLiteral("2.0.7"), tr("(portable)")));
}
