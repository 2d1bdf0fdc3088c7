/*
 * Builds the main window and connects its parts: the view container, the undo stack, the profile
 * with its watcher, the slicer, the printer controller and the docks. The order of construction
 * matters, because later steps use pointers made by earlier ones. Changes in the forms go to the
 * watcher by signal; the scene's StartSlicer starts the slicer, whose signals bring progress and
 * results back to the view and the window. The destructor ends running work first and then frees
 * each part before the parts it points to. Messages about failed writes go through
 * warnWriteFailed(), which logs them when a signal ended the program.
 */
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include "app/CGlobalSettings.h"
#include "app/FrameOnScreen.h"
#include "app/MessageBoxes.h"
#include "app/SystemReason.h"
#include "app/TerminationSignals.h"
#include "app/processCores.h"
#include "dashboard/CControlForm.h"
#include "dashboard/CMjpegWebForm.h"
#include "dialogs/CStartEndGCodeForm.h"
#include "mainwindow/ElidedLabel.h"
#include "model/CPrintableObject.h"
#include "model/MeshLoader.h"
#include "model/StlCipher.h"
#include "model/scene.h"
#include "popups/CSupportForm.h"
#include "printer/CPrinterController.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileWatcher.h"
#include "slicing/CSlicer.h"
#include "view/GLWidget.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QThreadPool>
#include <QTimer>
#include <QUndoStack>

// Pixels the status bar's item frames reach beyond their widgets.
constexpr int kStatusFrameRoom = 3;

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in a function at file scope.
// applyStyle() calls this before it opens the style sheet.
static void initStyleResource()
{
    Q_INIT_RESOURCE(style);
}

// The program's languages, ":/lang/<code>".
static void initLanguageResource()
{
    Q_INIT_RESOURCE(lang);
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent, Qt::WindowFlags()), ui(new Ui::MainWindow)
{
    // Creates the widgets and actions behind ui; workspace() and everything below depend on it.
    ui->setupUi(this);
    // Loads and openings run on the pool: as many threads as cores the process
    // may use, not the machine's count, so that the window's thread keeps a share.
    QThreadPool::globalInstance()->setMaxThreadCount(processCores());
    initLanguageResource();
    setWindowIcon(QIcon(QStringLiteral(":/new/prefix/Images/icon.png")));
    // An empty name leaves the window with the default locale.
    if (!CGlobalSettings::numberLocaleName.isEmpty())
        setLocale(QLocale(CGlobalSettings::numberLocaleName));
    restoreWindowSettings();
    new FrameOnScreen(this);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
    // A child of the window, so it is deleted only after the destructor's body has run; the
    // destructor has to cut its signals for that reason.
    m_pUndoStack = new QUndoStack(this);
    createActionsAndStatusWidgets();
    // Has no parent here: the destructor deletes it, after the slicer that points to it.
    m_pScene = new scene();
    // Needs the undo stack and the view container, and has to come before createSlicer() and
    // createDocks(), which read m_pProfile.
    createProfile();
    connectActions();
    createSlicer();
    m_pPrinterController = new CPrinterController(nullptr);
    m_pPrinterController->setDialogWindow(this);
    connect(m_pPrinterController, &CPrinterController::ConnectionEstablished, this, &MainWindow::connectionEstablished);
    // A connect still unanswered counts as a link: the cable one waits.
    connect(m_pPrinterController, &CPrinterController::Connecting, ui->actionCable,
            [this] { ui->actionCable->setEnabled(false); });
    // Reads the extruder count and the heated bed from the profile, whose initial settings are
    // loaded by now.
    createDocks();
    updateGuiAfterChangePreference();
    workspace()->setScene(m_pScene);
    workspace()->setUndoStack(m_pUndoStack);
    // The first model's frames are made ready while the window waits for it.
    workspace()->getGLWidget()->warmUp();
    // These start out disabled and have to be enabled elsewhere once they can be used.
    for (QAction* action : {ui->actionVideo, ui->actionPrint, ui->actionSaveGCode, ui->actionEncryptGCode,
                            ui->actionInstallDefaultMarlin})
        action->setEnabled(false);
    // Qt menus do not show the tooltips of their actions unless told to.
    for (QMenu* menu : {ui->menuFichier, ui->menuConnexion, ui->menuMode_expert})
        menu->setToolTipsVisible(true);
    updatePrinterTips();
    updateFileMenu(false);
    applyStyle();
    setAcceptDrops(true);
    m_pTerminationSignals = new TerminationSignals(this);
    connect(m_pTerminationSignals, &TerminationSignals::terminationRequested, this, &MainWindow::endOnSignal);
    // A timer of 0 ms fires from the event loop, so the box opens after the constructor has
    // returned.
    if (!CGlobalSettings::dataDirFailure.isNull())
        QTimer::singleShot(0, this, &MainWindow::showDataFolderWarning);
}

// A running job ends first, then the engine and the plate go while the view
// can still free their buffers; then the settings are saved and the rest
// released.
MainWindow::~MainWindow()
{
    // Cut before the wait, so that the end of the job calls no slot of a window being taken down.
    if (m_pFutureWatcher)
        m_pFutureWatcher->disconnect();
    // Returns at once when no job was started.
    m_future.waitForFinished();
    m_fileWork.waitForFinished();
    // The loader's object is fetched through the loader, so it has to be freed first.
    if (m_pMeshLoader)
        deletePrintableObject(m_pMeshLoader->getObject());
    delete m_pMeshLoader;
    // Parts still in this list are freed here, like the object held for saving below.
    for (const OpenedPart& part : qAsConst(m_openedParts))
        deletePrintableObject(part.obj);
    deletePrintableObject(m_pSaveObject);
    emit fileSaved();
    setStlPassword(QString());

    // No slot may run on its signals from here on, as the window and the view are being taken
    // apart.
    m_pSlicer->disconnect();
    // The stack goes with the window's children and empties itself then.
    m_pUndoStack->disconnect(this);
    // The check is a lambda that reads m_pSlicer; it has to go before the slicer does.
    workspace()->setPlateCheck(nullptr);
    // The slicer was given the scene and the profile, so it goes before both.
    delete m_pSlicer;
    // The view lets go of the scene before the scene is deleted.
    workspace()->setScene(nullptr);
    delete m_pScene;
    m_pScene = nullptr;

    // Runs while the profile and its watcher still exist.
    const QList<WriteFailure> failures = saveOnQuit();
    // All failures go into one box: two of them give the headline and two paragraphs below it.
    if (!failures.isEmpty()) {
        QString text = tr("Some settings could not be saved.");
        for (const WriteFailure& failure : failures)
            text = failureText(text, failure);
        // The window is going: the box must be answered before it goes.
        warnWriteFailed(text, WriteFailure(), BoxWait::UntilAnswered);
    }
    delete m_pFutureWatcher;
    delete ui;
    // The watcher was made with a pointer to the profile and therefore goes first.
    delete m_pProfileWatcher;
    delete m_pProfile;
    delete m_pPrinterController;
    if (!CGlobalSettings::tempDir.isEmpty()) // QDir("") would be the working folder
        removeFolderContents(QDir(CGlobalSettings::tempDir));
}

glWidgetContainer* MainWindow::workspace() const
{
    // Reads through ui, so it must not be called before setupUi() or after the destructor has
    // deleted ui.
    return ui->widget;
}

void MainWindow::createActionsAndStatusWidgets()
{
    for (QAction* action : {ui->actionRunFirstRunWizard, ui->actionRunBedLevelingWizard, ui->actionCheckForUpdate})
        action->setVisible(false);

    // Actions made by the stack follow it by themselves: they are enabled only while there is a
    // step to undo or redo, and their text names that step.
    QAction* undo = m_pUndoStack->createUndoAction(this, tr("&Undo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = m_pUndoStack->createRedoAction(this, tr("&Redo"));
    redo->setShortcuts(QKeySequence::Redo);
    ui->menuEdit->addAction(undo);
    ui->menuEdit->addAction(redo);

    // The view beside the top row makes each widget of the row a native
    // window, and showing or hiding one waits for the display server: the
    // bar comes and goes inside a holder that stays shown.
    auto* progressHolder = new QWidget;
    auto* progressLayout = new QHBoxLayout(progressHolder);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    m_pProgressBar = new QProgressBar(progressHolder);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setOrientation(Qt::Horizontal);
    m_pProgressBar->setFixedHeight(16);
    m_pProgressBar->setFixedWidth(300);
    progressLayout->addWidget(m_pProgressBar);
    workspace()->addToolBarWidget(progressHolder);
    // Only the bar is hidden; its holder stays shown in the row.
    m_pProgressBar->hide();

    m_pDashboardButton = new QPushButton(this);
    // Takes the height of the tool bar, so that the button fits in the row.
    m_pDashboardButton->setFixedHeight(workspace()->getToolBarHeight());
    m_pDashboardButton->setText(tr("<< Dashboard machine"));
    workspace()->addToolBarWidget(m_pDashboardButton);
    m_pDashboardButton->hide();
    m_pDashboardButton->setCheckable(true);

    // Made here but connected in createSlicer(), so it has no effect before that.
    m_pProgressTimer = new QTimer(this);

    // Made without a parent: addPermanentWidget() hands it to the status bar, which then deletes
    // it. The same holds for the link label.
    m_pLeftOutLabel = new ElidedLabel;
    m_pLeftOutLabel->setObjectName("labelLeftOut");
    statusBar()->addPermanentWidget(m_pLeftOutLabel);
    // Room for the frame the bar draws around its last widget, also where no
    // size grip follows it (a maximized window).
    statusBar()->setContentsMargins(0, 0, kStatusFrameRoom, 0);
    m_pLeftOutLabel->hide();
    m_pLinkLabel = new QLabel;
    m_pLinkLabel->setObjectName("labelLink");
    statusBar()->addPermanentWidget(m_pLinkLabel);
    m_pLinkLabel->hide();

    // Pairs of a tool bar number and the action it gets. Actions with the same number are added in
    // the order listed: bar 6 gets G-code saving, then printing, then Wi-Fi.
    const std::pair<int, QAction*> placements[] = {
        {0, ui->actionNew},  {4, ui->actionLoadModel}, {6, ui->actionSaveGCode},   {6, ui->actionPrint},
        {6, ui->actionWifi}, {7, ui->actionVideo},     {1, ui->actionSaveProject}, {2, ui->actionSaveProjectAs}};
    for (const auto& [bar, action] : placements)
        workspace()->addToolBarAction(bar, action);
}

// Makes the profile and its watcher and connects them in two stages around the first load of the
// settings, then gives the loaded profile to the view.
void MainWindow::createProfile()
{
    m_pProfile = new CProfile();
    // Gets the undo stack as well as the profile, so the stack has to exist by now.
    m_pProfileWatcher = new CProfileWatcher(m_pProfile, m_pUndoStack, nullptr);

    CSupportForm* support = workspace()->getSupportForm();
    CStartEndGCodeForm* editor = workspace()->getStartEndForm();
    CProfileWatcher* watcher = m_pProfileWatcher;
    // Up to RodDiameter and DistanceBetweenRod, each value of the support form has its own slot in
    // the watcher; the connections after them carry the watcher's values back into the form.
    connect(support, &CSupportForm::SectionalShape, watcher, &CProfileWatcher::setSectionalShape);
    connect(support, &CSupportForm::BaseDiameter, watcher, &CProfileWatcher::setBaseDiameter);
    connect(support, &CSupportForm::BaseHeight, watcher, &CProfileWatcher::setBaseHeight);
    connect(support, &CSupportForm::HeadDiameter, watcher, &CProfileWatcher::setHeadDiameter);
    connect(support, &CSupportForm::HeadHeight, watcher, &CProfileWatcher::setHeadHeight);
    connect(support, &CSupportForm::RodDiameter, watcher, &CProfileWatcher::setRodDiameter);
    connect(support, &CSupportForm::DistanceBetweenRod, watcher, &CProfileWatcher::setDistanceBetweenRod);
    connect(watcher, &CProfileWatcher::setSupportSettings, support, &CSupportForm::setAll);
    connect(watcher, &CProfileWatcher::fillList, support, &CSupportForm::fillComboBox);
    connect(watcher, &CProfileWatcher::setDefaultSupport, support, &CSupportForm::setDefault);
    connect(watcher, &CProfileWatcher::setGCode, editor, &CStartEndGCodeForm::setAll);
    connect(watcher, &CProfileWatcher::setExtruderCount, editor, &CStartEndGCodeForm::setExtruderCount);
    connect(editor, &CStartEndGCodeForm::GCodeChanged, watcher, &CProfileWatcher::gcodeChanged);
    connect(workspace(), &glWidgetContainer::Setting2Changed, watcher, &CProfileWatcher::setSettings2);
    connect(workspace(), &glWidgetContainer::SaveSettings, watcher, &CProfileWatcher::saveSettings);
    connect(workspace(), &glWidgetContainer::SetSettingsName, watcher, &CProfileWatcher::setSettingsName);
    connect(watcher, &CProfileWatcher::setProfileName, this, &MainWindow::setProfileName);
    connect(watcher, &CProfileWatcher::settingsNotSaved, this, &MainWindow::showSettingsNotSaved);

    // Comes after the connections above, so that the forms and the profile's name receive the
    // loaded values, and before updateGUI and updateScene are connected: the window's slots for
    // those are not called during the load, when there is no slicer yet.
    watcher->loadInitialSettings();
    // Told later, from the event loop, when the constructor is done.
    if (!watcher->lastSettingsRepair().isNull())
        QTimer::singleShot(0, this, &MainWindow::showLastSettingsRepair);

    connect(this, &MainWindow::saveSettings, watcher, &CProfileWatcher::saveSettings);
    connect(this, &MainWindow::deletePredefinedSettings, watcher, &CProfileWatcher::deletePredefinedSettings);
    connect(watcher, &CProfileWatcher::updateGUI, this, &MainWindow::updateGuiAfterChangePreference);
    connect(watcher, &CProfileWatcher::updateScene, this, &MainWindow::profileChanged);

    workspace()->setProfile(m_pProfile);
}

// Makes the slicer and connects it with the scene, the view and the progress bar. Slots connected
// directly to one signal run in the order of their connection, so moving a line here can change
// what happens first.
void MainWindow::createSlicer()
{
    // Keeps no parent; the destructor deletes it before the scene and the profile.
    m_pSlicer = new CSlicer(m_pScene, m_pProfile, nullptr);
    glWidgetContainer* ws = workspace();
    connect(m_pSlicer, &CSlicer::SetStatusMessage, ws, &glWidgetContainer::setStatusMessage);
    connect(m_pSlicer, &CSlicer::SetProgress, m_pProgressBar, &QProgressBar::setValue);
    connect(m_pSlicer, &CSlicer::SetInfoString, ws, &glWidgetContainer::setInfo);
    connect(m_pSlicer, &CSlicer::SetLayerCount, ws, &glWidgetContainer::setLayerCount);
    connect(m_pScene, &scene::StartSlicer, m_pSlicer, &CSlicer::runSlicer);
    // gcodeOutdated() is connected to the start of a slice and, below, to StartSlicer too, so it
    // also runs when the slicer is asked but starts nothing.
    connect(m_pSlicer, &CSlicer::SliceStarted, this, &MainWindow::gcodeOutdated);
    connect(m_pSlicer, &CSlicer::SliceStarted, this, &MainWindow::showProgressBar);
    // Captures the window and reads m_pSlicer at each call; the destructor takes the check away
    // before it deletes the slicer.
    ws->setPlateCheck([this] { return m_pSlicer->isPlateAsSliced(); });
    // Connected before hideProgressBar() and the view's sliceDone(), so for direct calls the
    // window handles the result first.
    connect(m_pSlicer, &CSlicer::SliceDone, this, &MainWindow::sliceFinished);
    connect(m_pSlicer, &CSlicer::SliceDone, this, &MainWindow::hideProgressBar);
    connect(m_pProgressTimer, &QTimer::timeout, this, &MainWindow::onProgressBarTimer);
    connect(m_pScene, &scene::StartSlicer, ws, &glWidgetContainer::sliceStart);
    connect(m_pScene, &scene::StartSlicer, this, &MainWindow::gcodeOutdated);
    // The plate may change without a slice: an empty one is not sliced.
    connect(m_pScene, &scene::StartSlicer, this, &MainWindow::showObjectsLeftOut);
    // Undo and redo can move objects on or off the plate, so the notice is worked out again at
    // each step.
    connect(m_pUndoStack, &QUndoStack::indexChanged, this, &MainWindow::showObjectsLeftOut);
    // Queued, so that the list is read only after the code that announced the leaving has returned
    // to the event loop.
    connect(m_pScene, &scene::objectLeaving, this, &MainWindow::showObjectsLeftOut, Qt::QueuedConnection);
    connect(m_pSlicer, &CSlicer::SliceDone, ws, &glWidgetContainer::sliceDone);
    connect(ws, &glWidgetContainer::AbortSlice, m_pSlicer, &CSlicer::abortSlicer);
    connect(m_pSlicer, &CSlicer::UnablePrintOneByOne, ws, &glWidgetContainer::unablePrintOneByOne);
}

// Works the notice out anew from the scene at each call and keeps no state, so it may be called at
// any time while the scene and the slicer exist.
void MainWindow::showObjectsLeftOut()
{
    QStringList offPlate;
    QStringList filamentOff;
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        const QString name = QFileInfo(obj->m_sName).fileName();
        // An object off the plate is named only for that, even when its filament is off too; no
        // name stands in both lists for the same object.
        if (!m_pScene->isInsidePlatform(obj))
            offPlate << name;
        else if (m_pSlicer->hasPartWithFilamentOff(*obj))
            filamentOff << name;
    }
    const QString separator = QStringLiteral(", ");
    QStringList notices;
    if (!offPlate.isEmpty())
        notices << tr("Not on the plate, left out of the slice: %1").arg(offPlate.join(separator));
    if (!filamentOff.isEmpty())
        notices << tr("Filament not enabled, left out of the slice: %1").arg(filamentOff.join(separator));
    // With a.stl off the plate and b.stl without filament, the label holds both notices, joined by
    // "; ". The label cuts a long text and keeps it whole in the tooltip.
    m_pLeftOutLabel->setFullText(notices.join(QStringLiteral("; ")));
    // Hidden when there is nothing to tell, so an old notice does not stay behind.
    m_pLeftOutLabel->setVisible(!notices.isEmpty());
}

// The CONTROL dock with the dashboard and the CAMERA dock with the camera
// view: right side only, fixed, hidden, shown and hidden together.
void MainWindow::createDocks()
{
    // Used for both docks, so that they get the same area, features and hidden start.
    auto placeDock = [this](QDockWidget* dock, QWidget* form) {
        dock->setAllowedAreas(Qt::RightDockWidgetArea);
        dock->setWidget(form);
        // Replaces the whole set of features: without the flags for closing, moving and floating
        // the user can do none of these.
        dock->setFeatures(QDockWidget::DockWidgetVerticalTitleBar);
        dock->hide();
        addDockWidget(Qt::RightDockWidgetArea, dock);
    };

    auto* controlDock = new QDockWidget(tr("CONTROL"), this, Qt::WindowFlags());
    // QMainWindow tells docks apart by object name when it saves or restores their state, so each
    // needs a fixed name of its own.
    controlDock->setObjectName(QStringLiteral("controlDock"));
    m_pControlForm = new CControlForm(controlDock);
    m_pControlForm->setHideButtonHeight(workspace()->getToolBarHeight(), workspace()->getToolBarHeight());
    const preferenceSettings& prefs = m_pProfile->m_PreferenceSettings;
    // Called directly for the first values, because the signal is connected only below; later
    // changes arrive through machineTypeChanged.
    m_pControlForm->machineTypeChanged(prefs.ExtruderCount, prefs.HeatedBed);
    placeDock(controlDock, m_pControlForm);
    connect(this, &MainWindow::machineTypeChanged, m_pControlForm, &CControlForm::machineTypeChanged);
    connect(m_pControlForm, &CControlForm::SetTitle, controlDock, &QWidget::setWindowTitle);
    // The same two signals are connected to the camera dock further down, which keeps both docks
    // shown or hidden together.
    connect(this, &MainWindow::showControlForm, controlDock, &QWidget::show);
    connect(this, &MainWindow::hideControlForm, controlDock, &QWidget::hide);
    // The form only asks to be hidden; onHideControlForm() in the window decides what follows.
    connect(m_pControlForm, &CControlForm::HideMe, this, &MainWindow::onHideControlForm);
    connect(this, &MainWindow::playVideoInDock, m_pControlForm, &CControlForm::showCameraForm);
    connect(this, &MainWindow::stopVideoInDock, m_pControlForm, &CControlForm::hideCameraForm);

    auto* cameraDock = new QDockWidget(tr("CAMERA"), this, Qt::WindowFlags());
    cameraDock->setObjectName(QStringLiteral("cameraDock"));
    m_pCameraForm = new CMjpegWebForm(cameraDock);
    placeDock(cameraDock, m_pCameraForm);
    connect(this, &MainWindow::showControlForm, cameraDock, &QWidget::show);
    connect(this, &MainWindow::hideControlForm, cameraDock, &QWidget::hide);
    // The button is in the control form but the stream belongs to the camera form, so starting and
    // stopping pass from one to the other here.
    connect(m_pControlForm, &CControlForm::ShowCameraForm, m_pCameraForm, &CMjpegWebForm::loadStream);
    connect(m_pControlForm, &CControlForm::HideCameraForm, m_pCameraForm, &CMjpegWebForm::stopStream);
}

void MainWindow::applyStyle()
{
    // Without the preference neither the style nor the sheet is touched, and the platform's look
    // stays.
    if (!m_pProfile->m_PreferenceSettings.UsingStyle)
        return;
    initStyleResource();
    // A name the style factory does not know leaves the current style in place.
    QApplication::setStyle(QStringLiteral("plastique"));
    QFile sheet(QStringLiteral(":/new/prefix/qss/style.qss"));
    QByteArray text;
    // If the sheet cannot be opened, the text stays empty and no sheet rules apply.
    if (sheet.open(QIODevice::ReadOnly))
        text = sheet.readAll();
    // Only the part before the first zero byte is used: for 9 bytes of rules followed by a zero,
    // end is 9 and left(9) keeps the rules. Without a zero byte indexOf gives -1 and the whole
    // text is taken.
    const int end = text.indexOf('\0');
    qApp->setStyleSheet(QString::fromLatin1(end < 0 ? text : text.left(end)));
}

// A dialog is a window of its own and does not inherit the main window's locale, so the number
// locale has to be set on each one.
void MainWindow::prepareDialog(QDialog* dialog) const
{
    if (!CGlobalSettings::numberLocaleName.isEmpty())
        dialog->setLocale(QLocale(CGlobalSettings::numberLocaleName));
}

QString MainWindow::failureText(const QString& text, const WriteFailure& failure)
{
    // Returns the text unchanged for a null failure; otherwise the failure's own text follows
    // after an empty line. The destructor applies it repeatedly to gather several failures in one
    // text.
    return failure.isNull() ? text : text + QStringLiteral("\n\n") + failure.text().trimmed();
}

void MainWindow::warnWriteFailed(const QString& text, const WriteFailure& failure, BoxWait wait)
{
    const QString message = failureText(text, failure);
    // When a signal ended the program, nobody may be there to answer a box, and waiting for an
    // answer would hold up the end; the message goes to the log instead.
    if (m_bEndedBySignal) {
        qWarning().noquote() << message;
        return;
    }
    // The static call runs its own event loop until the box is answered. It has no parent, because
    // the destructor uses this path while the window is going.
    if (wait == BoxWait::UntilAnswered)
        QMessageBox::warning(nullptr, tr("Warning"), message, QMessageBox::Ok);
    else
        openMessageBox(this, QMessageBox::Warning, tr("Warning"), message);
}

// The settings file's name is the program's own: the text names its folder.
void MainWindow::showSettingsNotSaved(const QString& name, const WriteFailure& failure)
{
    // A copy, because the failure comes in as a const reference and only the file shown changes.
    WriteFailure shown = failure;
    // "/data/set.ini" is shown as "/data"; a name that is not absolute stays as it is, since its
    // folder is not known from it.
    if (QFileInfo(failure.file).isAbsolute())
        shown.file = QFileInfo(failure.file).absolutePath();
    warnWriteFailed(tr("Unable to save the current settings as \"%1\".").arg(name), shown);
}

// Called through a timer from the constructor, and only when dataDirFailure is set.
void MainWindow::showDataFolderWarning()
{
    const WriteFailure& failure = CGlobalSettings::dataDirFailure;
    // Both values go into one arg() call, which fills the two places in a single pass: a "%2"
    // inside the folder's name is not taken for a placeholder.
    openMessageBox(this, QMessageBox::Warning, tr("Warning"),
                   tr("The data folder %1 cannot be made or written (%2): settings will not be kept.")
                       .arg(QDir::toNativeSeparators(failure.file), SystemReason::shown(failure.reason)));
}

// Shown from a timer: open(), not a nested event loop.
void MainWindow::onShowDebugModeMessage()
{
    // On the heap, since open() returns at once and the box has to outlive this method.
    auto* box = new QMessageBox(
        QMessageBox::Information, QString(),
        QStringLiteral("Debugging information will be stored to the file:\n%1").arg(CGlobalSettings::debugLogFileName),
        QMessageBox::Ok, this);
    // Deletes the box when it is closed; otherwise each message would stay with the window until
    // its end.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
