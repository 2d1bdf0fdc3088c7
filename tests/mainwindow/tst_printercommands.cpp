// The main window's printer commands against the printer peer: the
// connection dialogs, the dashboard's wiring and docks, Send G-Code, the
// firmware chooser and the camera window.
#include "PyFtpServer.h"
#include "app/CGlobalSettings.h"
#include "dashboard/CControlForm.h"
#include "dashboard/CFtpControl.h"
#include "dashboard/CJogControl.h"
#include "dashboard/CMjpegWebDlg.h"
#include "dashboard/CRoundButtons.h"
#include "dashboard/CTemperatureBar.h"
#include "dashboard/CTemperatureControl.h"
#include "eventWait.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "printer/CConnectionForm.h"
#include "printer/CPrinterController.h"
#include "printer/CRpcController.h"
#include "printer/CScaningLanForm.h"
#include "printer/CSendFileMainForm.h"
#include "printer/CUsbCommandSender.h"
#include "printer/CUsbSendThread.h"
#include "printerWindowFixture.h"
#include "ui_controlForm.h"
#include "uploadFixtures.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include <signal.h>

using namespace printerWindow;

namespace {

// An upper bound and not a delay: the waits that take it return as soon as their condition holds,
// so the long value costs time only in a row that fails.
constexpr int kWaitMs = 30000;
// A serial reply late on a loaded machine is still a reply: three missed ones
// end the link, and the rows poll every 100 ms.
constexpr int kSerialReplyWaitMs = 2000;
// The index given to roundButtons()->setChecked() to switch the camera on. docks() relies on it
// being off in a fresh window, and networkLink() and cameraWindow() on the stream starting once it
// is on.
constexpr int kCameraSector = 6;
constexpr int kDashboardSector = 2;
// The response time of the long upload rows: three of them pass in each upload.
constexpr int kResponseMs = 800;
// A real cable's pace, which the printer peer keeps for every byte.
constexpr int kCableBaud = 115200;

// Takes the first jog control below the panel, so the result depends on child order. The panel
// must hold at least one jog control with a pushButtonPlus, because neither the list nor the
// returned pointer is checked.
QPushButton* jogPlus(CControlForm* panel)
{
    return panel->findChildren<CJogControl*>().at(0)->findChild<QPushButton*>("pushButtonPlus");
}

} // namespace

// One printer peer and one FTP server serve the whole run, while every row gets a new window and a
// new directory. CGlobalSettings and the dialog and port hooks are static and outlive a window, so
// init() sets them and cleanup() takes the hooks back. A row that destroys its printer must start
// a process of its own.
class tst_printercommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() once before the first test, and init() and cleanup() around
    // every row of every test, including rows that fail.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data is not a test itself: Qt Test calls it first to build the rows for
    // the slot of the same name, which reads them with QFETCH.
    void networkLink_data();
    void networkLink();
    void cableLink();
    void pendingConnectEndsWithItsDialog();
    void docks();
    void sendGCode();
    void sendWithoutPreparation();
    void sendOnAnEmptyPlateOffersOnlyAPick();
    void failedPreparationOpensNoChooser();
    void plateNamedTempKeepsTheEngineFile();
    void firmware();
    void aLongUploadKeepsTheLink_data();
    void aLongUploadKeepsTheLink();
    void sendAfterTheLinkEnded_data();
    void sendAfterTheLinkEnded();
    void cameraWindow();
    void maintenanceKeys_data();
    void maintenanceKeys();
    void linkEndsUnderAnOpenBox_data();
    void linkEndsUnderAnOpenBox();
    void printerGoneMidPrint_data();
    void printerGoneMidPrint();
    void statusAfterRefusedLogin();
    void printerActionTips();
    void connectionDialogsBelongToTheWindow();
    void printerDialogsBelongToTheWindow();

private:
    // Finds a dock by its object name. The result is null for a wrong name, and the callers use it
    // without a check.
    QDockWidget* dock(const char* name) const { return m_window->findChild<QDockWidget*>(name); }
    // The link through the window's network or cable dialog, as the user opens it;
    // dialogReceivers() while the dialog ran.
    QList<int> connectThroughDialog(bool bWifi);
    bool connectDirectly(bool bWifi);
    // Receivers of the printer controller's ConnectionEstablished, FileHadSent and WifiConnectionProblem.
    QList<int> dialogReceivers() const;
    // The checks inside this helper and writeTempGCode() return from the helper alone. After a
    // failure there the calling test is marked failed but still runs on.
    void loadPlate(const QString& stl);
    void writeTempGCode(const QByteArray& text);
    // Asks the peer anew on each call, so the count can be polled while a stream is starting.
    int cameraRequests() { return received(*m_peer, "cam").size(); }
    // A modal widget's class, marked when the main window is not among its parents.
    QString seen(QWidget* modal) const;
    // The link's state in the status line.
    QString linkStatus() const { return m_window->findChild<QLabel*>("labelLink")->text(); }

    // Shared by all rows, and therefore reset at the start of each. Tests that kill the printer or
    // pull its cable use a local PeerProcess, since this one has to last until the end of the run.
    std::unique_ptr<PeerProcess> m_peer;
    // Must stay declared before m_ftp: members are destroyed in reverse order, so the server goes
    // away before the directory it serves is removed.
    QTemporaryDir m_storage;
    PyFtpServer m_ftp;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ConnectWarningGuard> m_guard;
    // Owned here without a smart pointer: init() creates the window and cleanup() deletes it,
    // ahead of the guard and the hooks it may still use.
    MainWindow* m_window = nullptr;
    MainWindowAccess a{nullptr};
};

// The storage tree is laid out before the FTP server starts on it. Its one G-code file,
// sd/PART1/cube.gcode, is the entry networkLink() later expects the storage browser to select. The
// peer gets the FTP server's password, so one password fits both.
void tst_printercommands::initTestCase()
{
    CGlobalSettings::initFolders();
    CUsbCommandSender::setReplyWaitMs(kSerialReplyWaitMs);
    m_peer = std::make_unique<PeerProcess>(QStringList{"--rpc", "0", "--xfer", "0", "--cam", "0", "--serial"},
                                           PyFtpServer::password());
    QVERIFY(m_peer->start());
    QVERIFY(QDir(m_storage.path()).mkpath("sd/PART1"));
    QVERIFY(writeFile(m_storage.filePath("sd/PART1/cube.gcode"), "G28\n"));
    QVERIFY2(m_ftp.start(m_storage.path()), qPrintable(m_ftp.errorText()));
}

void tst_printercommands::init()
{
    // Clears what the previous row left in the shared peer. Tests compare exact request counts:
    // both rows of networkLink() expect one move_axis, which would be two in the second row if the
    // first row's requests were still listed.
    QCOMPARE(m_peer->control({{"cmd", "reset"}}).value("ok"), QJsonValue(true));
    m_peer->applySettings();
    // The flag picks the set of ports: false is the local one, true the one used together with
    // useSshConnection, which networkLink() fills in for its route row.
    CGlobalSettings::setFtpPort(false, m_ftp.port());
    CGlobalSettings::rpcConnectionTimeout = 3000;
    CGlobalSettings::UID = "K-1";
    // These flags are static and would carry a link over from the previous row, so they are
    // cleared before the new window is built.
    CGlobalSettings::bWifiConnected = CGlobalSettings::bUsbConnected = false;
    // Offers the peer's terminal as the one serial port, so the row does not depend on the ports
    // of the machine. The path is copied into the lambda, which therefore needs neither the peer
    // nor this object later.
    CUsbSendThread::setPortProvider([tty = m_peer->ttyPath()] { return QStringList{tty}; });
    QDir().mkpath(CGlobalSettings::tempDir + "/projects");
    m_dir = std::make_unique<QTemporaryDir>();
    m_guard = std::make_unique<ConnectWarningGuard>();
    m_window = new MainWindow();
    a.w = m_window;
    // The window must really be on screen: isVisible() is true for a child only when all its
    // parents are shown, and many checks below ask just that of the dashboard button and the
    // docks.
    m_window->show();
    QVERIFY(waitExposed(m_window));
    a.sliceByHand();
    // Polls stay out of the way of the requests under test.
    CControlForm::Timing timing;
    // One minute is longer than the waits in these tests, so a test that counts requests sees its
    // own. Tests that need live polling set 100 ms themselves before they connect.
    timing.pollMs = 60000;
    a.controlForm()->setTiming(timing);
}

void tst_printercommands::cleanup()
{
    // The window goes first, while the guard, the hooks and the row's directory still exist. Runs
    // after a failed init() too, where deleting a null window does nothing.
    delete m_window;
    m_window = nullptr;
    m_guard.reset();
    // The hooks are static and hold lambdas with paths into this row's directory. Left in place,
    // they would answer the next row's dialogs with files that are gone.
    MainWindow::setFileDialogs({}, {});
    CSendFileMainForm::setFileDialog({});
    CUsbSendThread::setPortProvider({});
    CGlobalSettings::useSshConnection = false;
    // A leftover engine file would change what Send G-Code offers:
    // sendOnAnEmptyPlateOffersOnlyAPick() starts by checking that there is none.
    QFile::remove(CGlobalSettings::tempDir + "/temp.gcode");
    m_dir.reset();
}

QList<int> tst_printercommands::dialogReceivers() const
{
    QList<int> counts;
    // The order of this list is the order of the numbers in the result. With no dialog open a
    // linked window gives {1, 0, 0}; the network dialog raises that to {2, 1, 1} and the cable
    // dialog to {2, 0, 0}.
    for (const char* signal : {SIGNAL(ConnectionEstablished(bool, bool, QString)), SIGNAL(FileHadSent()),
                               SIGNAL(WifiConnectionProblem(int))})
        counts << SignalReceivers::count(a.printer(), signal);
    return counts;
}

QList<int> tst_printercommands::connectThroughDialog(bool bWifi)
{
    // Filled by the callback while the dialog runs inside trigger() below. The driver must be in
    // place before that call, which does not return until the dialog is closed. If no connection
    // dialog appears the list stays empty, and the callers' comparison fails.
    QList<int> during;
    driveModals([&](QWidget* modal) {
        auto* form = qobject_cast<CConnectionForm*>(modal);
        if (!form)
            return false;
        // Counted before Connect is pressed, while the dialog's own connections are still in
        // place.
        during = dialogReceivers();
        if (bWifi)
            child<QLineEdit>(form, "lineEditIP")->setText("127.0.0.1");
        clickLater(form, bWifi ? "pushButtonConnectWifi" : "pushButtonConnectSerial");
        return true;
    });
    (bWifi ? a.ui()->actionWifi : a.ui()->actionCable)->trigger();
    return during;
}

bool tst_printercommands::connectDirectly(bool bWifi)
{
    // The spy must exist before the call, because the report may come before connectToPrinter()
    // returns. For the same reason the list is checked first: wait() notices only signals that
    // arrive after it starts.
    QSignalSpy reported(a.printer(), &CPrinterController::ConnectionEstablished);
    // The last argument asks for a link; with false the same call ends it, as the tests do further
    // down.
    a.printer()->connectToPrinter("uid", CGlobalSettings::Password, bWifi, true);
    if (reported.isEmpty() && !reported.wait(kWaitMs))
        return false;
    // The second argument of the report tells whether the link is up. A refused login and a
    // timeout both give false here, so callers cannot tell them apart by the result.
    return reported.last().at(1).toBool();
}

void tst_printercommands::loadPlate(const QString& stl)
{
    // Writes a cube of 20 on a side and loads it through the menu action, with the file dialog
    // replaced by one that returns this path. The file's base name matters: cube.stl later gives
    // send/cube.gcode as the prepared file.
    QVERIFY(writeFile(stl, binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20))));
    MainWindow::setFileDialogs(
        {}, [stl](QWidget*, const QString&, const QString&, const QString&) { return QStringList{stl}; });
    a.ui()->actionLoadModel->trigger();
    // Both conditions are needed. Not being busy could also hold before the load has begun, and
    // the object count alone says nothing about the load having finished.
    QTRY_VERIFY_WITH_TIMEOUT(!a.busy() && a.plate()->getObjectCount() == 1, 60000);
}

void tst_printercommands::writeTempGCode(const QByteArray& text)
{
    // Stands in for a finished slicing run: the engine's output file is written first and then
    // announced, so whoever reacts to SliceDone finds it on disk.
    QVERIFY(writeFile(CGlobalSettings::tempDir + "/temp.gcode", text));
    emit a.slicer()->SliceDone(true);
}

// ---- connection

void tst_printercommands::networkLink_data()
{
    QTest::addColumn<bool>("ssh");
    QTest::newRow("local, through the dialog") << false;
    QTest::newRow("route address") << true;
}

void tst_printercommands::networkLink()
{
    // Follows one network link through its life: connect, see the actions and the dashboard open
    // up, jog, camera, storage browser, and disconnect. The route row skips the dialog and checks
    // that the second address and its own set of ports are used throughout.
    QFETCH(bool, ssh);
    Ui::MainWindow* ui = a.ui();
    if (ssh) {
        // Anything sent to the local address would be refused by the loopback guard.
        CGlobalSettings::useSshConnection = true;
        // The two addresses differ on purpose, with only IPR leading to the peer. A request that
        // took IP by mistake would not arrive, and its check below would time out.
        CGlobalSettings::IP = "192.168.1.1";
        CGlobalSettings::IPR = "127.0.0.1";
        CGlobalSettings::setRemoteControlPort(true, m_peer->port("rpc"));
        CGlobalSettings::setMjpegStreamerPort(true, m_peer->port("cam"));
        CGlobalSettings::setFtpPort(true, m_ftp.port());
        QVERIFY(connectDirectly(true));
    } else {
        // The dialog's four connections exist only while it runs.
        QCOMPARE(connectThroughDialog(true), QList<int>({2, 1, 1}));
        // Back to the one receiver that stays without the dialog. A higher number would mean that
        // a closed dialog still listens to the controller.
        QCOMPARE(dialogReceivers(), QList<int>({1, 0, 0}));
        QVERIFY(CGlobalSettings::bWifiConnected);
    }
    QVERIFY(!ui->actionCable->isEnabled());
    QVERIFY(ui->actionWifi->isEnabled());
    for (QAction* action : {ui->actionVideo, ui->actionInstallDefaultMarlin, ui->actionPrint})
        QVERIFY(action->isEnabled());
    QVERIFY(a.dashboardButton()->isVisible());
    QVERIFY(a.controlForm()->isPolling());

    // A second report of the same link wires nothing twice: one jog, one move.
    emit a.printer()->ConnectionEstablished(true, true, "Connected");
    // The command controller exists only while a link is up, so this spy can be set only after
    // connecting. Once the link ends, commandController() returns null.
    QSignalSpy moved(a.printer()->commandController(), &CRpcController::ResponseMoveAxis);
    jogPlus(a.controlForm())->click();
    QVERIFY(moved.wait(kWaitMs));
    // Time for a second move to show up. Had the repeated report wired the jog button twice, the
    // counts below would be 2.
    QTest::qWait(100);
    QCOMPARE(rpcMethods(*m_peer).count("move_axis"), 1);
    QCOMPARE(moved.count(), 1);

    // The camera and the storage browser reach the printer's address.
    a.controlForm()->roundButtons()->setChecked(kCameraSector, true);
    // The camera sector was switched on just before this click: opening the dashboard starts the
    // stream only if the sector is on by then, as docks() shows.
    a.dashboardButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(cameraRequests() > 0, kWaitMs);
    QVERIFY(received(*m_peer, "cam").first().startsWith("GET / HTTP/1.1"));
    // The dock draws the stream's frames at half size.
    auto* cameraLabel = dock("cameraDock")->findChild<QLabel*>(QStringLiteral("label"));
    QTRY_COMPARE_WITH_TIMEOUT(cameraLabel->pixmap(Qt::ReturnByValue).size(), QSize(320, 240), kWaitMs);
    // The browser has to log in, walk into sd/PART1 and select the file by itself; the test
    // presses nothing but this button.
    a.controlForm()->form()->pushButtonSD->click();
    auto* list = a.controlForm()->ftpControl()->findChild<QTreeWidget*>();
    QTRY_VERIFY_WITH_TIMEOUT(list->currentItem() && list->currentItem()->text(0) == "cube.gcode", kWaitMs);

    // Losing the link closes everything again.
    a.printer()->connectToPrinter("uid", CGlobalSettings::Password, true, false);
    // There is no waiting here or in the checks that follow: ending a link takes full effect
    // before connectToPrinter() returns.
    QVERIFY(!CGlobalSettings::bWifiConnected);
    QVERIFY(!dock("controlDock")->isVisible() && !dock("cameraDock")->isVisible());
    QVERIFY(!a.dashboardButton()->isVisible());
    QVERIFY(ui->actionCable->isEnabled());
    for (QAction* action : {ui->actionVideo, ui->actionInstallDefaultMarlin, ui->actionPrint})
        QVERIFY(!action->isEnabled());
    QVERIFY(!a.controlForm()->isPolling());
}

// The serial link: its dialog has two connections, and the dashboard's
// requests travel over the terminal.
void tst_printercommands::cableLink()
{
    Ui::MainWindow* ui = a.ui();
    // Against the {1, 0, 0} that remains afterwards, the cable dialog adds one receiver, for
    // ConnectionEstablished, and none for the sent file or the network problem.
    QCOMPARE(connectThroughDialog(false), QList<int>({2, 0, 0}));
    QCOMPARE(dialogReceivers(), QList<int>({1, 0, 0}));
    QVERIFY(CGlobalSettings::bUsbConnected);
    QVERIFY(!ui->actionWifi->isEnabled());
    QVERIFY(ui->actionCable->isEnabled());
    QVERIFY(ui->actionPrint->isEnabled());
    QVERIFY(a.dashboardButton()->isVisible());

    jogPlus(a.controlForm())->click();
    // One jog must arrive as exactly one command on the terminal. The serial traffic is searched
    // as text here, where the network tests compare method names.
    QTRY_COMPARE_WITH_TIMEOUT(countContaining(received(*m_peer, "serial"), "move_axis"), 1, kWaitMs);

    a.printer()->connectToPrinter("uid", CGlobalSettings::Password, false, false);
    QVERIFY(!CGlobalSettings::bUsbConnected);
    QVERIFY(ui->actionWifi->isEnabled());
    QVERIFY(!a.dashboardButton()->isVisible());
}

// A network connect still waiting for the printer greys Cable; closing its
// dialog ends the attempt.
void tst_printercommands::pendingConnectEndsWithItsDialog()
{
    // The peer keeps back its answer to echo, so the connect attempt hangs in the middle for as
    // long as the dialog stays open.
    QVERIFY(m_peer->fault("rpc", "hold", {{"method", "echo"}}));
    bool clicked = false;
    // Starts as true, the wrong answer, so the test also fails if the callback never gets as far
    // as sampling it.
    bool cableWhilePending = true;
    driveModals([&](QWidget* modal) {
        auto* form = qobject_cast<CConnectionForm*>(modal);
        if (!form)
            return false;
        // The callback is called again and again for the same dialog. The first call fills in the
        // address and presses Connect; the later ones wait until the printer has received echo,
        // which shows that the attempt is really under way, before the dialog is closed.
        if (!clicked) {
            clicked = true;
            child<QLineEdit>(form, "lineEditIP")->setText("127.0.0.1");
            clickLater(form, "pushButtonConnectWifi");
            return false;
        }
        if (!rpcMethods(*m_peer).contains("echo"))
            return false;
        cableWhilePending = a.ui()->actionCable->isEnabled();
        form->reject();
        return true;
    });
    a.ui()->actionWifi->trigger();
    QVERIFY(!cableWhilePending);
    // Closing the dialog must drop the half-made connection at once: no controller is left, and
    // neither the status line nor the flags claim a link.
    QVERIFY(!a.printer()->commandController());
    QCOMPARE(linkStatus(), QString("Disconnected"));
    QVERIFY(a.ui()->actionCable->isEnabled());
    QVERIFY(!CGlobalSettings::bWifiConnected);
    // Looks at the other end of the connection: the peer records a "disconnected" event when its
    // client goes. That record comes with a delay, so it is polled.
    const auto closedByUs = [this] {
        const QJsonArray events = m_peer->transcript("rpc");
        return std::any_of(events.begin(), events.end(), [](const QJsonValue& e) {
            return e.toObject().value("event").toString() == "disconnected";
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(closedByUs(), kWaitMs);
}

void tst_printercommands::docks()
{
    QVERIFY(connectDirectly(true));
    QSignalSpy showCamera(a.controlForm(), &CControlForm::ShowCameraForm);
    QSignalSpy hideCamera(a.controlForm(), &CControlForm::HideCameraForm);
    QElapsedTimer clock;
    clock.start();
    a.dashboardButton()->click();
    QVERIFY(!a.dashboardButton()->isVisible());
    QVERIFY(dock("controlDock")->isVisible() && dock("cameraDock")->isVisible());
    // The camera sector is off: no camera.
    QTest::qWait(1200);
    // The 1200 ms just waited are longer than the delay of about a second measured below, so a
    // camera start would have been seen by now.
    QCOMPARE(showCamera.count(), 0);

    emit a.controlForm()->HideMe();
    // Still visible right after the signal: the docks are hidden a little later and not inside the
    // emit, hence the polling on the next line.
    QVERIFY(dock("controlDock")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!dock("controlDock")->isVisible() && !dock("cameraDock")->isVisible(), kEventWaitMs);
    QVERIFY(a.dashboardButton()->isVisible());
    QVERIFY(!a.dashboardButton()->isChecked());

    a.controlForm()->roundButtons()->setChecked(kCameraSector, true);
    clock.restart();
    a.dashboardButton()->click();
    QVERIFY(showCamera.wait(kWaitMs));
    // The camera starts about one second after the dashboard opens, not with the click. The limit
    // leaves 10 ms of tolerance for a one-second timer.
    QVERIFY(clock.elapsed() >= 990);
    emit a.controlForm()->HideMe();
    QVERIFY(hideCamera.wait(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(a.dashboardButton()->isVisible(), kEventWaitMs);
}

// ---- sending

void tst_printercommands::sendGCode()
{
    // Sends the same plate twice from one chooser, first without printing and then with a start
    // delay. The stages are: 0 the chooser, 1 the plain upload, 2 the chooser again, 3 the upload
    // that prints.
    loadPlate(m_dir->filePath("cube.stl"));
    // The #P_TIME# mark is what makes the preparation visible: it is in the engine's file and must
    // be gone from the bytes that are sent.
    writeTempGCode(";Print time: #P_TIME#\n;LAYER:0\nG1 X10 Y10 E1\n");
    QVERIFY(connectDirectly(true));
    QSignalSpy messages(m_window->statusBar(), &QStatusBar::messageChanged);
    QString prepared;
    QByteArray bytes;
    int stage = 0;
    UploadSteps upload;
    driveModals([&](QWidget* modal) {
        auto* chooser = qobject_cast<CSendFileMainForm*>(modal);
        auto* form = qobject_cast<CSendFileForm*>(modal);
        switch (stage) {
        case 0: // the chooser: Send
        case 2: // the chooser again after an upload without Print
            if (!chooser)
                return false;
            // The prepared file is read while the chooser is open, because it is deleted when the
            // chooser closes and could not be compared afterwards.
            if (stage == 0) {
                prepared = a.sendFileName();
                bytes = readFile(prepared);
            }
            clickLater(chooser, "pushButtonSend");
            // Moves on in the same call as the click. The callback sees this chooser again before
            // the upload dialog opens and would otherwise press Send twice.
            ++stage;
            return false;
        case 1:
            if (form && upload.step(form, false))
                ++stage;
            return false;
        default: return form && upload.step(form, true, QTime(0, 30));
        }
    });
    a.ui()->actionPrint->trigger();
    // Preparation runs in the background: trigger() has returned, but the chooser has not opened
    // yet. The next two waits cover first the preparation with both uploads, and then the closing
    // of the dialogs and the clearing of the file name.
    QVERIFY(a.busy());
    QTRY_VERIFY_WITH_TIMEOUT(!a.busy() && stage == 3, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget() && a.sendFileName().isEmpty(), kWaitMs);

    QCOMPARE(messages.first().at(0).toString(), QString("Prepareing G-Code for sending..."));
    QCOMPARE(prepared, CGlobalSettings::tempDir + "/send/cube.gcode");
    QVERIFY(bytes.contains(";LAYER:0") && !bytes.contains("#P_TIME#"));
    QVERIFY(!QFile::exists(prepared));
    // The comparison is with the bytes read in stage 0, so the printer holds the prepared text and
    // not the engine's raw file.
    QCOMPARE(uploadFixtures::peerFiles(*m_peer).value("cube.gcode"), uploadFixtures::sha256(bytes));
    QTRY_VERIFY_WITH_TIMEOUT(countContaining(received(*m_peer, "rpc"), "\"start\" : 1800") == 1, kWaitMs);
    // Two uploads but one print request: the first upload asked for none. The delay of QTime(0,
    // 30) is 30 minutes, which reaches the printer as 30 * 60 = 1800 seconds.
    QCOMPARE(rpcMethods(*m_peer).count("printing"), 1);
}

// Nothing to prepare: the chooser opens at once on the engine's file, and
// closing it deletes nothing.
void tst_printercommands::sendWithoutPreparation()
{
    QVERIFY(connectDirectly(true));
    writeTempGCode("G28\n");
    QString label;
    QString line;
    // Starts as true so that a chooser that never opened fails the check below, instead of passing
    // with an untouched value.
    bool busyMeanwhile = true;
    driveModals([&](QWidget* modal) {
        auto* chooser = qobject_cast<CSendFileMainForm*>(modal);
        if (!chooser)
            return false;
        label = child<QLabel>(chooser, "labelCurrentFile")->text();
        line = child<QLineEdit>(chooser, "lineEditOpenFile")->text();
        busyMeanwhile = a.busy();
        chooser->reject();
        return true;
    });
    a.ui()->actionPrint->trigger();
    QCOMPARE(label, QString("Current Parts"));
    QCOMPARE(line, CGlobalSettings::tempDir + "/temp.gcode");
    QVERIFY(!busyMeanwhile);
    // Here the chooser works on the engine's own file. Deleting it on close, as is done with a
    // prepared copy, would lose the sliced result.
    QVERIFY(QFile::exists(CGlobalSettings::tempDir + "/temp.gcode"));
}

// An empty plate with no G-code: the chooser offers no "Current Parts", only
// a file to pick, and sends the one picked.
void tst_printercommands::sendOnAnEmptyPlateOffersOnlyAPick()
{
    QVERIFY(connectDirectly(true));
    // The precondition of the test: with an engine file present the chooser would have something
    // of its own to send.
    QVERIFY(!QFile::exists(CGlobalSettings::tempDir + "/temp.gcode"));
    const QString picked = m_dir->filePath("picked.gcode");
    QVERIFY(writeFile(picked, "G28\n"));
    CSendFileMainForm::setFileDialog([picked](QWidget*) { return picked; });
    QList<bool> shown;
    QList<QList<QVariant>> sent;
    driveModals([&](QWidget* modal) {
        auto* chooser = qobject_cast<CSendFileMainForm*>(modal);
        if (!chooser)
            return false;
        shown = {child<QCheckBox>(chooser, "checkBox")->isVisible(),
                 child<QLabel>(chooser, "labelCurrentFile")->isVisible(),
                 child<QLineEdit>(chooser, "lineEditOpenFile")->isVisible()};
        // Must come before the spy is created, because disconnecting the signal from all receivers
        // would cut off the spy as well.
        disconnect(chooser, &CSendFileMainForm::SendFileToPrinter, nullptr, nullptr); // no upload here
        QSignalSpy send(chooser, &CSendFileMainForm::SendFileToPrinter);
        // With nothing picked this press must emit nothing. The comparison at the end expects a
        // single emission, from the second press, so a signal sent here would show up as an extra
        // entry.
        child<QPushButton>(chooser, "pushButtonSend")->click(); // nothing picked yet
        child<QPushButton>(chooser, "pushButtonOpenFile")->click();
        child<QPushButton>(chooser, "pushButtonSend")->click();
        // Copied out, since the spy is local to the callback and its list goes with it.
        sent = send;
        chooser->reject();
        return true;
    });
    a.ui()->actionPrint->trigger();
    QCOMPARE(shown, (QList<bool>{false, false, true}));
    QCOMPARE(sent, (QList<QList<QVariant>>{{true, picked}}));
}

void tst_printercommands::failedPreparationOpensNoChooser()
{
    loadPlate(m_dir->filePath("cube.stl"));
    writeTempGCode("G28\n");
    // A file in the way of the send folder.
    QVERIFY(writeFile(CGlobalSettings::tempDir + "/send", "x"));
    QSignalSpy messages(m_window->statusBar(), &QStatusBar::messageChanged);
    bool opened = false;
    // This callback returns false each time, so it keeps watching through the whole preparation.
    // It refers to a local variable and is therefore deleted by hand before the test ends.
    QTimer* watch = driveModals([&](QWidget* modal) {
        opened = opened || qobject_cast<CSendFileMainForm*>(modal);
        return false;
    });
    m_window->onPrint();
    QTRY_VERIFY_WITH_TIMEOUT(!a.busy(), kWaitMs);
    // A chooser opened just after the busy state ended would still be caught in this time.
    QTest::qWait(100);
    delete watch;
    QVERIFY(!opened);
    QVERIFY(std::any_of(messages.begin(), messages.end(), [](const QList<QVariant>& m) {
        return m.at(0).toString() == "Failed to prepare G-Code for sending.";
    }));
    // The temporary folder is shared by all rows. If the file stayed, no later test could create
    // the send folder.
    QVERIFY(QFile::remove(CGlobalSettings::tempDir + "/send"));
}

void tst_printercommands::plateNamedTempKeepsTheEngineFile()
{
    // With the plate named temp, the prepared copy has the same file name as the engine's
    // temp.gcode. The two are kept apart only by the send folder, and this test checks that
    // deleting the copy leaves the engine's file alone.
    loadPlate(m_dir->filePath("temp.stl"));
    const QByteArray engine = ";LAYER:0\nG1 X1 Y1 E1\n";
    writeTempGCode(engine);
    // Two rounds, because damage done on closing the first chooser would show at the latest when
    // the second one has to prepare the same file again.
    for (int round = 0; round < 2; ++round) {
        QString prepared;
        driveModals([&](QWidget* modal) {
            auto* chooser = qobject_cast<CSendFileMainForm*>(modal);
            if (!chooser)
                return false;
            prepared = a.sendFileName();
            chooser->findChild<QPushButton*>("pushButtonExit")->click();
            return true;
        });
        m_window->onPrint();
        QTRY_VERIFY_WITH_TIMEOUT(!prepared.isEmpty() && !QApplication::activeModalWidget(), kWaitMs);
        QCOMPARE(prepared, CGlobalSettings::tempDir + "/send/temp.gcode");
        QVERIFY(!QFile::exists(prepared));
        QCOMPARE(readFile(CGlobalSettings::tempDir + "/temp.gcode"), engine);
    }
    const QString saved = m_dir->filePath("saved.gcode");
    MainWindow::setFileDialogs([saved](QWidget*, const QString&, const QString&, const QString&) { return saved; }, {});
    // Saving reads the engine's result once more, so it also proves that the two discarded sends
    // left it usable.
    m_window->onSaveGCode();
    QTRY_VERIFY_WITH_TIMEOUT(!a.busy(), kWaitMs);
    QVERIFY(readFile(saved).contains(";LAYER:0"));
}

void tst_printercommands::firmware()
{
    QVERIFY(connectDirectly(true));
    const QString board = m_dir->filePath("board.sbin");
    QVERIFY(writeFile(board, uploadFixtures::patternBytes(5000)));
    CSendFileMainForm::setFileDialog([board](QWidget*) { return board; });

    bool opened = false;
    // Watches for any modal widget, not just the chooser: while the window is busy the command
    // must open nothing at all. The watcher is deleted before the real run, so that two callbacks
    // do not act on the same dialogs.
    QTimer* watch = driveModals([&](QWidget* modal) {
        opened = opened || modal;
        return false;
    });
    a.setBusy(true);
    m_window->onInstallDefaultMarlin();
    QTest::qWait(50);
    delete watch;
    QVERIFY(!opened);
    a.setBusy(false);

    // Stage 0 picks the file and presses Send, stage 1 drives the upload dialog, and stage 2
    // closes the chooser that shows again after it. A chooser seen during stage 1 is left alone,
    // as its click is still being carried out.
    int stage = 0;
    QString legend;
    UploadSteps upload;
    driveModals([&](QWidget* modal) {
        if (auto* chooser = qobject_cast<CSendFileMainForm*>(modal)) {
            if (stage == 0) {
                legend = child<QLabel>(chooser, "labelLegend")->text();
                chooser->findChild<QPushButton*>("pushButtonOpenFile")->click();
                clickLater(chooser, "pushButtonSend");
                stage = 1;
            } else if (stage == 2) {
                chooser->accept();
                return true;
            }
        } else if (auto* form = qobject_cast<CSendFileForm*>(modal)) {
            if (stage == 1 && upload.step(form, true))
                stage = 2;
        }
        return false;
    });
    a.ui()->actionInstallDefaultMarlin->trigger();
    QCOMPARE(stage, 2);
    QCOMPARE(legend, QString("Firmware File:"));
    QCOMPARE(uploadFixtures::peerFiles(*m_peer).value("board.sbin"),
             uploadFixtures::sha256(uploadFixtures::patternBytes(5000)));
    // Time for a print request to arrive, so that the count of zero below means something.
    QTest::qWait(100);
    QCOMPARE(rpcMethods(*m_peer).count("printing"), 0);
    // The firmware file belongs to the user. Unlike a prepared copy of the plate, it must survive
    // the upload.
    QVERIFY(QFile::exists(board));
}

// An upload longer than three response times while the dashboard polls:
// over a serial line at a cable's pace, held paused in its dialog as long, and
// over the network with the printer pausing as long. The printer stays linked,
// the whole file arrives, the dialog ends "Done." and the dashboard's
// temperatures come back after it. While a serial upload holds the line the
// dashboard says why it reads nothing.
void tst_printercommands::aLongUploadKeepsTheLink_data()
{
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<bool>("paused"); // held paused in the dialog for the three response times
    // The serial sizes are chosen by time. A line of 1041 bytes at 10 bits a byte takes 10410 /
    // 115200 s, or about 90 ms, so 48 of them take some 4.3 s, against three response times of 2.4
    // s.
    QTest::addColumn<int>("size");
    // 512 bytes go as a line of 1041 bytes: 90 ms each at the cable's pace.
    QTest::newRow("serial at 115200 baud") << false << false << 48 * 512;
    // At the same pace 16 lines take only about 1.4 s. The rest of the time comes from the pause
    // in the dialog, so this row tests a held upload and not a slow one.
    QTest::newRow("serial, paused in the dialog") << false << true << 16 * 512;
    // Larger than the socket buffers take, so the printer's pause holds the upload.
    QTest::newRow("network, the printer pausing") << true << false << (8 << 20);
}

void tst_printercommands::aLongUploadKeepsTheLink()
{
    QFETCH(bool, wifi);
    QFETCH(bool, paused);
    QFETCH(int, size);
    // With the values above this is 2400 + 400 = 2800 ms, half a response time more than the three
    // that would end an idle link.
    const int longMs = 3 * kResponseMs + kResponseMs / 2;
    if (wifi)
        QVERIFY(m_peer->fault("xfer", "pause", {{"at", 4096}, {"ms", longMs}}));
    else
        QVERIFY(m_peer->fault("serial", "pace", {{"baud", kCableBaud}}));
    QVERIFY(m_peer->set({{"t1", 180}}));
    CRpcController::Timing link;
    link.responseMs = kResponseMs;
    a.printer()->setLinkTiming(link);
    CControlForm::Timing timing;
    timing.pollMs = 100;
    CControlForm* panel = a.controlForm();
    panel->setTiming(timing);
    QVERIFY(connectDirectly(wifi));
    a.dashboardButton()->click();
    emit panel->roundButtons()->clicked(kDashboardSector);
    auto* dial = panel->findChild<CTemperatureControl*>()->findChild<CTemperatureBar2*>();
    // A first reading before the upload. It proves that polling works, so the 215 expected at the
    // end can only come from a later poll.
    QTRY_COMPARE_WITH_TIMEOUT(dial->temperatureText(), QString("TEMPERATURE\n180 \u00b0C"), kWaitMs);

    // Created after the link is up, so any report it catches means that the link changed during
    // the upload. The test expects none.
    QSignalSpy reported(a.printer(), &CPrinterController::ConnectionEstablished);
    const QByteArray bytes = uploadFixtures::patternBytes(size);
    const QString file = m_dir->filePath("long.gcode");
    QVERIFY(writeFile(file, bytes));
    CSendFileMainForm::setFileDialog([file](QWidget*) { return file; });
    const QString receiving = "The printer's state could not be read: The printer is receiving a file";
    bool toldReceiving = false;
    // Holds the peer's confirmation that the nozzle value was changed while the upload dialog was
    // open. Without the change, an old 180 left on the dial could pass for a fresh reading.
    bool warmer = false;
    // Set once Cancel has been seen enabled. Cancel is disabled both before and after an upload,
    // and without this flag the state before the start would be taken for the end.
    bool running = false;
    QString status;
    QElapsedTimer upload;
    // Not valid until the pause begins, which also limits the test to one pause. The pause waits
    // for progress above zero, so that the file is held in the middle and not before its first
    // bytes.
    QElapsedTimer held;
    int stage = 0;
    driveModals([&](QWidget* modal) {
        auto* chooser = qobject_cast<CSendFileMainForm*>(modal);
        auto* form = qobject_cast<CSendFileForm*>(modal);
        if (chooser && stage == 0) {
            child<QPushButton>(chooser, "pushButtonOpenFile")->click();
            clickLater(chooser, "pushButtonSend");
            stage = 1;
        } else if (form && stage == 1) {
            upload.start();
            clickLater(form, "pushButtonSend");
            warmer = m_peer->set({{"t1", 215}});
            stage = 2;
        } else if (form && stage == 2) {
            // Remembered across calls, because the message is on the dashboard only while the
            // upload holds the line and is gone by the time of the checks.
            toldReceiving = toldReceiving || panel->form()->labelTextMessage->text() == receiving;
            auto* cancel = child<QPushButton>(form, "pushButtonCancel");
            running = running || cancel->isEnabled();
            auto* pause = child<QPushButton>(form, "pushButtonPause");
            if (paused && !held.isValid() && child<QProgressBar>(form, "progressBar")->value() > 0) {
                pause->click();
                held.start();
            } else if (held.isValid() && pause->isChecked() && held.elapsed() > longMs) {
                // The button is a toggle: this second click resumes the upload, after at least
                // longMs of silence.
                pause->click();
            }
            if (running && !cancel->isEnabled()) {
                status = child<QLabel>(form, "labelStatus")->text();
                form->close();
                stage = 3;
            }
        } else if (chooser && stage == 3) {
            clickLater(chooser, "pushButtonExit");
            return true;
        }
        return false;
    });
    a.ui()->actionPrint->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(stage == 3 && !QApplication::activeModalWidget(), kWaitMs);
    QVERIFY(warmer);
    QCOMPARE(status, QString("Done."));
    // Guards the test itself: an upload that finished faster than three response times would not
    // have put the link at risk.
    QVERIFY2(upload.elapsed() > 3 * kResponseMs, qPrintable(QString::number(upload.elapsed())));
    QCOMPARE(reported.count(), 0);
    QVERIFY(a.printer()->commandController());
    QVERIFY(linkStatus().startsWith("Connected"));
    QCOMPARE(uploadFixtures::peerFiles(*m_peer).value("long.gcode"), uploadFixtures::sha256(bytes));
    QTRY_COMPARE_WITH_TIMEOUT(dial->temperatureText(), QString("TEMPERATURE\n215 \u00b0C"), kWaitMs);
    // The message belongs to the serial link, where the file and the polls share one line. Over
    // the network the dashboard must not show it.
    QCOMPARE(toldReceiving, !wifi);
}

// The link ends while the Send G-Code chooser is open: Send says that the
// printer is not connected, no upload starts, and the chooser still closes.
void tst_printercommands::sendAfterTheLinkEnded_data()
{
    QTest::addColumn<bool>("wifi");
    QTest::newRow("serial, cable pulled") << false;
    QTest::newRow("network, closed by the printer") << true;
}

void tst_printercommands::sendAfterTheLinkEnded()
{
    QFETCH(bool, wifi);
    // A pulled cable is for good: that printer has a terminal of its own.
    std::unique_ptr<PeerProcess> own;
    PeerProcess* printer = m_peer.get();
    if (!wifi) {
        own = std::make_unique<PeerProcess>(QStringList{"--serial"});
        QVERIFY(own->start());
        printer = own.get();
        CUsbSendThread::setPortProvider([tty = printer->ttyPath()] { return QStringList{tty}; });
    }
    // Polling is kept brisk so that the end of the link is noticed soon. The polls also supply the
    // request after which the network peer closes its connection.
    CControlForm::Timing timing;
    timing.pollMs = 100;
    a.controlForm()->setTiming(timing);
    QVERIFY(connectDirectly(wifi));
    const QString file = m_dir->filePath("part.gcode");
    QVERIFY(writeFile(file, "G28\n"));
    CSendFileMainForm::setFileDialog([file](QWidget*) { return file; });
    QSignalSpy reported(a.printer(), &CPrinterController::ConnectionEstablished);
    QSignalSpy uploads(a.printer(), &CPrinterController::FileHadSent);
    QString box;
    bool linkEnded = false;
    bool uploadOpened = false;
    QElapsedTimer sent;
    // Stage 0 picks a file and cuts the link, stage 1 waits until the loss is reported before
    // pressing Send, stage 2 waits for the message box, and stage 3 closes the chooser.
    int stage = 0;
    driveModals([&](QWidget* modal) {
        uploadOpened = uploadOpened || qobject_cast<CSendFileForm*>(modal);
        if (auto* chooser = qobject_cast<CSendFileMainForm*>(modal)) {
            if (stage == 0) {
                child<QPushButton>(chooser, "pushButtonOpenFile")->click();
                linkEnded =
                    wifi ? printer->fault("rpc", "close_after", {{"requests", 1}}) : printer->fault("serial", "unplug");
                stage = 1;
            } else if (stage == 1 && !reported.isEmpty()) {
                clickLater(chooser, "pushButtonSend");
                sent.start();
                // If no box appears within kEventWaitMs, the chooser is closed from stage 2
                // instead. The test then fails on the empty box text and does not hang in the open
                // dialog.
                stage = 2;
            } else if (stage == 3 || (stage == 2 && sent.elapsed() > kEventWaitMs)) {
                clickLater(chooser, "pushButtonExit");
                return true;
            }
        } else if (auto* message = qobject_cast<QMessageBox*>(modal); message && stage == 2) {
            box = message->text();
            message->button(QMessageBox::Ok)->click();
            stage = 3;
        }
        return false;
    });
    a.ui()->actionPrint->trigger();
    QVERIFY(linkEnded);
    QCOMPARE(box, QString("The printer is not connected."));
    // The last report is the loss of the link. The checks below then cover both sides: the window
    // opened no upload dialog and reported no sent file, and the printer holds none.
    QCOMPARE(reported.last().at(1).toBool(), false);
    QVERIFY(!uploadOpened);
    QVERIFY(uploads.isEmpty());
    QVERIFY(!uploadFixtures::peerFiles(*printer).contains("part.gcode"));
}

// ---- camera window

void tst_printercommands::cameraWindow()
{
    QVERIFY(connectDirectly(true));
    a.controlForm()->roundButtons()->setChecked(kCameraSector, true);
    a.dashboardButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(cameraRequests() > 0, kWaitMs);
    // Set after the dashboard's stream has started, so that start is not counted. From here one
    // hide belongs to the opening of the camera window and one show to its closing.
    QSignalSpy showCamera(a.controlForm(), &CControlForm::ShowCameraForm);
    QSignalSpy hideCamera(a.controlForm(), &CControlForm::HideCameraForm);
    bool stoppedMeanwhile = false;
    QPointer<CMjpegWebDlg> opened;
    QElapsedTimer shown;
    driveModals([&](QWidget* modal) {
        auto* dialog = qobject_cast<CMjpegWebDlg*>(modal);
        if (!dialog)
            return false;
        if (!opened) {
            opened = dialog;
            shown.start();
        }
        // Sampled again on each call, so the value that counts is the last one before the window
        // closes: the dashboard's stream was stopped once and had not restarted in the meantime.
        stoppedMeanwhile = hideCamera.count() == 1 && showCamera.isEmpty();
        // Past the dialog's own start of the stream.
        if (shown.elapsed() < 800)
            return false;
        dialog->reject();
        return true;
    });
    a.ui()->actionVideo->trigger();
    QVERIFY(stoppedMeanwhile);
    QCOMPARE(showCamera.count(), 1);
    // The dialog object still exists when the action returns and is deleted shortly after. The
    // next line waits for that, since a window left behind would pile up with each use.
    QVERIFY(opened);
    QTRY_VERIFY_WITH_TIMEOUT(opened.isNull(), kEventWaitMs);
}

// ---- keys

void tst_printercommands::maintenanceKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("method");
    QTest::newRow("Shift+Q") << int(Qt::Key_Q) << "shutdown";
    QTest::newRow("Shift+R") << int(Qt::Key_R) << "reboot";
    QTest::newRow("Shift+M") << int(Qt::Key_M) << "reset_main_board";
    QTest::newRow("Shift+V") << int(Qt::Key_V) << "reset_camera";
}

void tst_printercommands::maintenanceKeys()
{
    QFETCH(int, key);
    QFETCH(QString, method);
    QVERIFY(connectDirectly(true));
    // The dashboard reports the printer's answer in a message box.
    QTimer* boxes = driveModals([](QWidget* modal) {
        // Closes the boxes as they come, because an open one is modal and would block the window.
        // The callback returns false each time to catch more than one, so the watcher is deleted
        // at the end.
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->reject();
        return false;
    });
    QTest::keyClick(m_window, Qt::Key(key), Qt::ShiftModifier);
    // Exactly one request for one key press, under the method name of that key and no other.
    QTRY_COMPARE_WITH_TIMEOUT(rpcMethods(*m_peer).count(method), 1, kWaitMs);
    QTest::qWait(100);
    delete boxes;
}

// Every box a maintenance reply opens (the command done, or refused past its
// retries) while the printer closes the link or stops answering, over both
// links (a shutdown, reboot or board reset carried out always closes the
// network link), and once while the link ends after the command: the box
// keeps its text, OK closes it, the status line tells the end, and the link
// comes back through the connection dialog.
void tst_printercommands::linkEndsUnderAnOpenBox_data()
{
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("refused"); // the printer refuses the command: the warning after the retries
    QTest::addColumn<QString>("end");  // "close", "hang" or "service" (the link ends after the command)
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("status");
    struct Command
    {
        int key;
        const char* method;
        QString done;
        QString failed;
        bool closesLink; // carried out, it closes the network link itself
    };
    const QString later = "\nYou will be able to reconnect after about 2-3 minutes.";
    const QList<Command> commands{
        {Qt::Key_Q, "shutdown", "The machine is turned off.", "Failed to turn off the machine!", true},
        {Qt::Key_R, "reboot", "The machine is rebooted." + later, "Failed to reboot the machine!", true},
        {Qt::Key_M, "reset_main_board", "The main board of the machine is reset." + later,
         "Failed to reset the main board of the machine!", true},
        {Qt::Key_V, "reset_camera", "The video camera has been successfully reset.",
         "Failed to reset the video camera.", false},
    };
    const QString silent = "Connection lost: no answer from the printer";
    // Four commands, done or refused, with two ways to end give 16 rows for each link. The network
    // loses three of them, the confirmed shutdown, reboot and board reset that then fall silent,
    // so the table has 13 + 16 + 1 = 30 rows.
    for (const bool wifi : {true, false}) {
        const QString closed =
            wifi ? "Connection lost: the printer closed the connection" : "Connection lost: the serial port is gone";
        for (const Command& command : commands) {
            for (const bool refused : {false, true}) {
                for (const QString& end : {QStringLiteral("close"), QStringLiteral("hang")}) {
                    // Having carried out such a command, the printer closes the connection itself,
                    // so it cannot stay connected and silent.
                    if (wifi && command.closesLink && !refused && end == "hang")
                        continue;
                    // Gives names such as "network, Shift+Q refused, closed". The key codes of
                    // letters equal their capital letters, so QChar turns the code into the
                    // letter.
                    const QString name = QStringLiteral("%1, Shift+%2%3, %4")
                                             .arg(wifi ? "network" : "serial", QChar(command.key),
                                                  refused ? " refused" : "", end == "close" ? "closed" : "silent");
                    QTest::newRow(qPrintable(name))
                        << wifi << command.key << QString(command.method) << refused << end
                        << (refused ? command.failed : command.done) << (end == "close" ? closed : silent);
                }
            }
        }
    }
    // Here the link is ended by the program's own timer after the command. That counts as a normal
    // end, and the status line therefore shows plain "Disconnected" and no lost connection.
    QTest::newRow("serial, Shift+Q, ended")
        << false << int(Qt::Key_Q) << "shutdown" << false << "service" << commands.first().done << "Disconnected";
}

void tst_printercommands::linkEndsUnderAnOpenBox()
{
    QFETCH(bool, wifi);
    QFETCH(int, key);
    QFETCH(QString, method);
    QFETCH(bool, refused);
    QFETCH(QString, end);
    QFETCH(QString, box);
    QFETCH(QString, status);
    // A pulled cable is for good: that printer has a terminal of its own.
    std::unique_ptr<PeerProcess> own;
    PeerProcess* printer = m_peer.get();
    // Just the rows that pull the cable need their own printer. A closed network connection or a
    // silent printer can be undone by resetting the shared peer.
    if (!wifi && end == "close") {
        own = std::make_unique<PeerProcess>(QStringList{"--serial"});
        QVERIFY(own->start());
        printer = own.get();
        CUsbSendThread::setPortProvider([tty = printer->ttyPath()] { return QStringList{tty}; });
    }
    // The count of -1 keeps the refusal in force for the repeated attempts too. The warning box
    // comes only after the retries, so a single refusal would end in success.
    if (refused)
        QVERIFY(wifi ? printer->fault("rpc", "refuse", {{"method", method}}, -1)
                     : printer->fault("serial", "error_reply", {{"method", method}}, -1));
    // Only the printer, or the row's end, ends the link.
    CRpcController::Timing link;
    // For the row named "service" the link ends 100 ms after the command. In the others the timer
    // stands at ten minutes, far beyond any wait here, so an ending must come from the printer.
    link.serviceDisconnectMs = end == "service" ? 100 : 600000;
    a.printer()->setLinkTiming(link);
    CControlForm::Timing timing;
    timing.pollMs = 100;
    // Short retries bring the refused rows to their warning box quickly.
    timing.retryMs = 50;
    a.controlForm()->setTiming(timing);
    QVERIFY(connectDirectly(wifi));

    QSignalSpy reported(a.printer(), &CPrinterController::ConnectionEstablished);
    QTest::keyClick(m_window, Qt::Key(key), Qt::ShiftModifier);
    QPointer<QMessageBox> open;
    // The assignment inside the condition is intended: it keeps the box found by the successful
    // poll. The QPointer turns null when the box is deleted, which the checks below use to tell an
    // open box from one that is gone.
    QTRY_VERIFY_WITH_TIMEOUT((open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())), kWaitMs);
    QCOMPARE(open->text(), box);
    // After a confirmed service command the printer closes the network link by itself.
    if (end == "close" && !wifi)
        QVERIFY(printer->fault("serial", "unplug"));
    else if (end == "close")
        QVERIFY(printer->fault("rpc", "close_after", {{"requests", 1}}));
    else if (end == "hang")
        QVERIFY(printer->fault(wifi ? "rpc" : "serial", wifi ? "no_reply" : "late", {{"ms", 600000}}, -1));
    // The box is still open while this waits, so the loss is handled inside the box's own event
    // loop. That is the case under test: the box must survive it with its text unchanged.
    QTRY_VERIFY_WITH_TIMEOUT(!reported.isEmpty(), kWaitMs);
    QCOMPARE(reported.last().at(1).toBool(), false);
    QVERIFY(!a.printer()->commandController());
    QVERIFY(open && open->isVisible());
    QCOMPARE(open->text(), box);

    open->button(QMessageBox::Ok)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!open, kEventWaitMs);
    QTest::qWait(100);
    // Closing the box must not report the loss a second time.
    QCOMPARE(reported.size(), 1);
    QCOMPARE(linkStatus(), status);

    // Takes back the faults set on the shared peer and points the port list at it again, so that
    // the new link is made to a working printer even in rows that used up their own.
    QVERIFY(m_peer->resetState());
    CUsbSendThread::setPortProvider([tty = m_peer->ttyPath()] { return QStringList{tty}; });
    connectThroughDialog(wifi);
    QVERIFY(linkStatus().startsWith("Connected"));
    QVERIFY(a.controlForm()->form()->stackedWidget->isEnabled());
    // A command goes through; a reply late on a loaded machine is tried again.
    QSignalSpy answered(a.printer()->commandController(), &CRpcController::ResponseResetCamera);
    QTest::keyClick(m_window, Qt::Key_V, Qt::ShiftModifier);
    // Looks at the last answer and not the first, so a first attempt that came back as failed does
    // not matter as long as a retry succeeds.
    QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty() && answered.last().first().toBool(), kWaitMs);
}

// ---- the link lost

void tst_printercommands::printerGoneMidPrint_data()
{
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<bool>("hangs");     // the printer stops answering instead of going away
    QTest::addColumn<QString>("status"); // the status line afterwards
    QTest::newRow("network, killed") << true << false << "Connection lost: the printer closed the connection";
    QTest::newRow("network, hung") << true << true << "Connection lost: no answer from the printer";
    QTest::newRow("serial, killed") << false << false << "Connection lost: the serial port is gone";
}

// A printer that dies or hangs while printing: the window shows the link as
// lost, nothing on the dashboard passes for live, and the dialog offers to
// connect again, with the password hidden.
void tst_printercommands::printerGoneMidPrint()
{
    QFETCH(bool, wifi);
    QFETCH(bool, hangs);
    QFETCH(QString, status);
    // This printer is killed or frozen below, so it is a process of its own. applySettings() then
    // points the program's global settings at it, and after its end the same call on m_peer points
    // them back.
    auto printer = std::make_unique<PeerProcess>(QStringList{"--rpc", "0", "--serial"}, PyFtpServer::password());
    QVERIFY(printer->start());
    printer->applySettings();
    CUsbSendThread::setPortProvider([tty = printer->ttyPath()] { return QStringList{tty}; });
    QVERIFY(printer->set({{"state", 6}, {"state_str", "Printing"}, {"programm", "cube.gcode"}}));
    CControlForm::Timing timing;
    timing.pollMs = 100;
    CControlForm* panel = a.controlForm();
    panel->setTiming(timing);
    // Three unanswered polls end a hung link, sooner than the default times allow.
    CRpcController::Timing link;
    // With 2 s for each reply, three missed ones end the link after roughly 6 s, well within
    // kWaitMs. The rows that kill the printer keep the default times, since a closed connection is
    // noticed without them.
    if (hangs)
        link.responseMs = 2000;
    a.printer()->setLinkTiming(link);
    QVERIFY(connectDirectly(wifi));
    a.dashboardButton()->click();
    panel->roundButtons()->clicked(2); // the dashboard page
    Ui::controlForm* form = panel->form();
    // The dashboard has to show a running print first. Otherwise the later checks for an empty
    // name and disabled buttons would pass on a panel that had never been filled.
    QTRY_COMPARE_WITH_TIMEOUT(form->labelTextMessage->text(), QString("Printing"), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(form->pushButtonPause->isEnabled(), kWaitMs);

    QSignalSpy reported(a.printer(), &CPrinterController::ConnectionEstablished);
    // A stopped process keeps its socket open but answers nothing, so the loss can be found only
    // through missing replies. Ending the process closes the connection itself.
    if (hangs)
        QCOMPARE(::kill(pid_t(printer->process().processId()), SIGSTOP), 0);
    else
        printer->stop();
    QVERIFY(reported.wait(kWaitMs));
    QCOMPARE(reported.last().at(1).toBool(), false);
    // Takes pictures of the panel only when the variable names a directory. The page is set back
    // to 0 afterwards, so the checks below see the same panel either way.
    if (qEnvironmentVariableIsSet("KORV_SHOT_DIR") && !hangs && wifi) {
        const QString shots = qEnvironmentVariable("KORV_SHOT_DIR");
        panel->grab().save(shots + "/49-dashboard-printer-gone.png");
        form->stackedWidget->setCurrentIndex(4); // the dashboard page, which the user can no longer open
        panel->grab().save(shots + "/49-dashboard-page-printer-gone.png");
        form->stackedWidget->setCurrentIndex(0);
    }

    QVERIFY(!CGlobalSettings::bWifiConnected && !CGlobalSettings::bUsbConnected);
    QVERIFY(!a.printer()->commandController());
    QCOMPARE(linkStatus(), status);
    QVERIFY(!a.dashboardButton()->isVisible() && !dock("controlDock")->isVisible());
    QVERIFY(a.ui()->actionWifi->isEnabled() && a.ui()->actionCable->isEnabled());
    QVERIFY(!a.ui()->actionPrint->isEnabled());
    QVERIFY(!panel->isPolling());
    // Nothing from the last poll may remain: the message, the program's name and the state of the
    // print buttons would all look like a printer that is still working.
    QVERIFY(form->labelTextMessage->text() != "Printing");
    QVERIFY(form->labelProgName->text().isEmpty());
    for (QPushButton* button : {form->pushButtonPrint, form->pushButtonPause, form->pushButtonStop})
        QVERIFY(!button->isEnabled() && !button->isChecked());
    QVERIFY(!form->stackedWidget->isEnabled());
    // Three poll periods of 100 ms. A poll that was still running would have reported the loss
    // again by now.
    QTest::qWait(300);
    QCOMPARE(reported.count(), 1);
    // SIGKILL ends a stopped process, whereas a gentler signal would stay pending until the
    // process was continued.
    if (hangs)
        ::kill(pid_t(printer->process().processId()), SIGKILL);
    printer.reset();

    // The dialog offers to connect again, the password hidden, and the link
    // comes back live.
    m_peer->applySettings();
    CUsbSendThread::setPortProvider([tty = m_peer->ttyPath()] { return QStringList{tty}; });
    QString offered;
    // Starts as the visible mode, so the check for a hidden password fails if the dialog was never
    // seen.
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    driveModals([&](QWidget* modal) {
        auto* dialog = qobject_cast<CConnectionForm*>(modal);
        if (!dialog)
            return false;
        auto* button = child<QPushButton>(dialog, wifi ? "pushButtonConnectWifi" : "pushButtonConnectSerial");
        offered = button->text();
        echo = child<QLineEdit>(dialog, "lineEditPassword")->echoMode();
        if (wifi)
            child<QLineEdit>(dialog, "lineEditIP")->setText("127.0.0.1");
        clickLater(dialog, wifi ? "pushButtonConnectWifi" : "pushButtonConnectSerial");
        return true;
    });
    (wifi ? a.ui()->actionWifi : a.ui()->actionCable)->trigger();
    QCOMPARE(offered, QString("Connect"));
    QCOMPARE(echo, QLineEdit::Password);
    QVERIFY(wifi ? CGlobalSettings::bWifiConnected : CGlobalSettings::bUsbConnected);
    QVERIFY(linkStatus().startsWith("Connected"));
    QVERIFY(form->stackedWidget->isEnabled());
    // The page must be usable again and have no graphics effect left on it from the time without a
    // link.
    QVERIFY(!form->stackedWidget->graphicsEffect());
}

// A refused login leaves the status line saying so until the next link is up,
// and a slicer's message does not hide the link's state.
void tst_printercommands::statusAfterRefusedLogin()
{
    // The password is a static setting, so the right one is kept and put back before the second
    // connect, which has to succeed.
    const QString password = CGlobalSettings::Password;
    CGlobalSettings::Password = "wrong";
    QVERIFY(!connectDirectly(true));
    QVERIFY(linkStatus().startsWith("Disconnected"));
    CGlobalSettings::Password = password;
    QVERIFY(connectDirectly(true));
    // An exact comparison: nothing of the refused login's text may remain after the word.
    QCOMPARE(linkStatus(), QString("Connected"));
    // A temporary status bar message hides ordinary widgets in the bar while it shows, but not
    // permanent ones. The next check therefore fails if the link label is added as an ordinary
    // widget.
    m_window->statusBar()->showMessage("Slicing...");
    QVERIFY(m_window->findChild<QLabel*>("labelLink")->isVisible());
    a.printer()->connectToPrinter("uid", CGlobalSettings::Password, true, false);
    QCOMPARE(linkStatus(), QString("Disconnected"));
}

// The moc output needs just the class declaration above, so the member definitions that follow can
// stay below this point.
QTEST_MAIN(tst_printercommands)
#include "tst_printercommands.moc"

// ---- dialog owners

QString tst_printercommands::seen(QWidget* modal) const
{
    // Walks up the chain of parents, so a box owned by a dialog that the window owns counts as
    // belonging to the window. The name is that of the actual class: a network upload gives
    // "CNetSendFileForm" although the tests cast it to CSendFileForm. The argument must not be
    // null.
    for (QWidget* parent = modal->parentWidget(); parent; parent = parent->parentWidget())
        if (parent == m_window)
            return modal->metaObject()->className();
    return modal->metaObject()->className() + QStringLiteral(" without the window");
}

// The network dialog, its LAN scan and its "Unable to connect" box all belong
// to the main window: a click on the window leaves none behind it.
void tst_printercommands::connectionDialogsBelongToTheWindow()
{
    // A wrong password is the way to the "Unable to connect" box: the printer is reachable but
    // refuses the login.
    CGlobalSettings::Password = "wrong";
    QStringList modals;
    QString boxText;
    QPointer<CConnectionForm> form;
    driveModals([&](QWidget* modal) {
        // Notes a dialog only when it differs from the last one noted, as the callback sees each
        // one many times. One that comes back after another is noted again, which is why
        // CConnectionForm is expected twice.
        if (!modal || (!modals.isEmpty() && modals.last() == seen(modal)))
            return false;
        modals << seen(modal);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The text is read before the box is closed. The box goes first and the connection
            // dialog under it second, from the innermost modal outwards.
            boxText = box->text();
            box->done(QMessageBox::Ok);
            form->reject();
            return true;
        }
        if (auto* scan = qobject_cast<CScaningLanForm*>(modal)) {
            scan->reject();
        } else if (!form) {
            // The first sight of the dialog starts the scan. When it comes back on top after the
            // scan was rejected, form is already set, and the other branch connects.
            form = qobject_cast<CConnectionForm*>(modal);
            clickLater(form, "pushButtonScan");
        } else {
            child<QLineEdit>(form, "lineEditIP")->setText("127.0.0.1");
            clickLater(form, "pushButtonConnectWifi");
        }
        return false;
    });
    a.ui()->actionWifi->trigger();
    QCOMPARE(modals, (QStringList{"CConnectionForm", "CScaningLanForm", "CConnectionForm", "QMessageBox"}));
    QVERIFY2(boxText.startsWith("Unable to connect to the machine."), qPrintable(boxText));
}

// Send G-Code's chooser and upload, and the camera window and its failure box,
// belong to the main window.
void tst_printercommands::printerDialogsBelongToTheWindow()
{
    QVERIFY(connectDirectly(true));
    const QString file = m_dir->filePath("part.gcode");
    QVERIFY(writeFile(file, "G28\n"));
    CSendFileMainForm::setFileDialog([file](QWidget*) { return file; });
    // Shared by both halves of the test, so the final comparison covers the whole sequence. The
    // second callback calls last() on it without a check for empty and relies on the first half
    // having added entries.
    QStringList modals;
    QPointer<QDialog> opened;
    driveModals([&](QWidget* modal) {
        if (!modal || (!modals.isEmpty() && modals.last() == seen(modal)))
            return false;
        modals << seen(modal);
        if (auto* chooser = qobject_cast<CSendFileMainForm*>(modal)) {
            opened = chooser;
            chooser->findChild<QPushButton*>("pushButtonOpenFile")->click();
            clickLater(chooser, "pushButtonSend");
        } else if (auto* upload = qobject_cast<CSendFileForm*>(modal)) {
            upload->close();
            // The chooser is rejected from the event loop and not right here, so the upload dialog
            // on top of it can finish closing first.
            QTimer::singleShot(0, opened, &QDialog::reject);
            return true;
        }
        return false;
    });
    a.ui()->actionPrint->trigger();

    // A camera that cannot be reached opens its warning over the camera window.
    CGlobalSettings::setMjpegStreamerPort(false, printerLinkFixtures::closedPort());
    driveModals([&](QWidget* modal) {
        if (!modal || modals.last() == seen(modal))
            return false;
        modals << seen(modal);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->done(QMessageBox::Ok);
            opened->reject();
            return true;
        }
        // Reached for the camera window itself, the first dialog of this half. It is kept so that
        // it can be closed after its warning box.
        opened = qobject_cast<QDialog*>(modal);
        return false;
    });
    a.ui()->actionVideo->trigger();
    QCOMPARE(modals, (QStringList{"CSendFileMainForm", "CNetSendFileForm", "CMjpegWebDlg", "QMessageBox"}));
}

// ---- tips

// The greyed printer actions say, where the window shows their tips (menu and
// tool bar), that a printer must be connected first; once one is, their own tips.
void tst_printercommands::printerActionTips()
{
    Ui::MainWindow* ui = a.ui();
    const QString waiting = "Connect a printer first: Connection > Wifi or Cable.";
    const QList<std::pair<QAction*, QString>> actions{{ui->actionPrint, "Send G-Code"},
                                                      {ui->actionVideo, "Show video stream"},
                                                      {ui->actionInstallDefaultMarlin, "Install default firmware"}};
    // Collects the tips as the user would get them, in the order of the actions. A menu shows tips
    // only if toolTipsVisible() is set, so one without it yields a "no tips in" text that fails
    // the comparison. In a tool bar the tip is read from the button made for the action.
    const auto shownTips = [&] {
        QStringList tips;
        for (const auto& [action, tip] : actions) {
            for (QWidget* shown : action->associatedWidgets()) {
                if (auto* menu = qobject_cast<QMenu*>(shown))
                    tips << (menu->toolTipsVisible() ? action->toolTip() : "no tips in " + menu->title());
                else if (auto* bar = qobject_cast<QToolBar*>(shown))
                    tips << bar->widgetForAction(action)->toolTip();
            }
        }
        return tips;
    };
    // Send G-Code and Video are in a menu and a tool bar, the firmware in a menu.
    QCOMPARE(shownTips(), QStringList({waiting, waiting, waiting, waiting, waiting}));
    QVERIFY(connectDirectly(true));
    // The same five places as before, two for each of the first two actions and one for the
    // firmware, now with the actions' own tips.
    QCOMPARE(shownTips(), (QStringList{"Send G-Code", "Send G-Code", "Show video stream", "Show video stream",
                                       "Install default firmware"}));
    // Ending the link must bring the hint back, so the tips follow the link in both directions and
    // are not just set once.
    a.printer()->connectToPrinter("uid", CGlobalSettings::Password, true, false);
    QCOMPARE(shownTips(), QStringList({waiting, waiting, waiting, waiting, waiting}));
}
