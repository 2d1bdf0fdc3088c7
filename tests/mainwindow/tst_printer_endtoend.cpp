// The whole road of a print through the program's window, with the real
// engine, the printer peer and a real FTP server: connect through the
// network dialog, open the dashboard and see the dock's camera, print a file
// from the printer's storage, pause and stop it, then slice a plate and send
// it with Print. Every step waits on what the user would see, never on the
// timing of the dashboard's polls.
#include "PyFtpServer.h"
#include "app/CGlobalSettings.h"
#include "dashboard/CControlForm.h"
#include "dashboard/CFtpControl.h"
#include "dashboard/CMjpegWebForm.h"
#include "dashboard/CRoundButtons.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "printer/CConnectionForm.h"
#include "printer/CPrinterController.h"
#include "printer/CRpcController.h"
#include "printer/CSendFileMainForm.h"
#include "printerWindowFixture.h"
#include "ui_controlForm.h"
#include "uploadFixtures.h"

#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace printerWindow;

class tst_printer_endtoend : public QObject
{
    Q_OBJECT
private slots:
    void wholeRoadOfAPrint();
};

void tst_printer_endtoend::wholeRoadOfAPrint()
{
    // Generous: the engine, the peer, the FTP server and the web view share
    // the machine with other test programs.
    constexpr int kWaitMs = 60000;
    // When a step fails, the log tells how long each one before it took.
    QElapsedTimer clock;
    clock.start();
    const auto reached = [&clock](const char* step) { qInfo("%s after %lld ms", step, clock.elapsed()); };
    if (QStandardPaths::findExecutable(QStringLiteral("CuraEngine")).isEmpty())
        QFAIL("CuraEngine is not installed: run scripts/install-deps.sh");
    CGlobalSettings::initFolders();
    CGlobalSettings::appDir = QStringLiteral(KORV_PROGRAM_DIR);
    // A loaded test machine may take more than the usual second to start the launcher.
    CSlicer::setProbeTimeout(60000);
    QDir().mkpath(CGlobalSettings::tempDir + "/projects");
    QTemporaryDir dir, storage;
    QVERIFY(QDir(storage.path()).mkpath("sd/PART1"));
    QVERIFY(writeFile(storage.filePath("sd/PART1/cube.gcode"), "G28\n"));
    PyFtpServer ftp;
    QVERIFY2(ftp.start(storage.path()), qPrintable(ftp.errorText()));
    PeerProcess peer({"--rpc", "0", "--xfer", "0", "--cam", "0"}, PyFtpServer::password());
    QVERIFY(peer.start());
    peer.applySettings();
    CGlobalSettings::setFtpPort(false, ftp.port());
    QVERIFY(peer.set({{"state", 5}}));

    MainWindow window;
    MainWindowAccess a{&window};
    window.resize(1400, 1000);
    window.show();
    QVERIFY(waitExposed(&window));
    reached("window shown");

    // Connect through the network dialog, to the address typed in.
    CGlobalSettings::IP = "10.9.9.9";
    driveModals([](QWidget* modal) {
        auto* form = qobject_cast<CConnectionForm*>(modal);
        if (!form)
            return false;
        child<QLineEdit>(form, "lineEditIP")->setText("127.0.0.1");
        clickLater(form, "pushButtonConnectWifi");
        return true;
    });
    a.ui()->actionWifi->trigger();
    QVERIFY(CGlobalSettings::bWifiConnected);
    QVERIFY(a.dashboardButton()->isVisible());
    // No request of the user's may go unsent or be refused on the way.
    QSignalSpy notCarriedOut(a.printer()->commandController(), &CRpcController::RequestFailed);
    reached("connected");

    // A report box would hold the run up: close it.
    QTimer* boxWatch = driveModals([](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->reject();
        return false;
    });

    // The dashboard opened with the camera sector on starts the dock's
    // stream by itself, once: the running stream shows in the dock.
    CControlForm* panel = a.controlForm();
    Ui::controlForm* ui = panel->form();
    panel->roundButtons()->setChecked(6, true);
    a.dashboardButton()->click();
    QVERIFY(window.findChild<QDockWidget*>("controlDock")->isVisible());
    auto* picture = a.cameraForm()->findChild<QLabel*>(QStringLiteral("label"));
    QTRY_VERIFY_WITH_TIMEOUT(!picture->pixmap(Qt::ReturnByValue).isNull(), kWaitMs);
    reached("camera stream shown");

    // A file from the printer's storage: select, Print, Pause, Stop.
    ui->pushButtonSD->click();
    auto* list = panel->ftpControl()->findChild<QTreeWidget*>();
    QTRY_VERIFY_WITH_TIMEOUT(list->currentItem() && list->currentItem()->text(0) == "cube.gcode", kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(ui->pushButtonOpenFile->isEnabled(), kWaitMs);
    ui->pushButtonOpenFile->click();
    QTRY_VERIFY_WITH_TIMEOUT(ui->labelProgName->text().contains(">CUBE<") && ui->pushButtonPrint->isEnabled(), kWaitMs);
    ui->pushButtonPrint->click();
    QTRY_VERIFY_WITH_TIMEOUT(ui->pushButtonPause->isEnabled() && !ui->pushButtonPause->isChecked(), kWaitMs);
    ui->pushButtonPause->click();
    QTRY_VERIFY_WITH_TIMEOUT(ui->pushButtonPause->isChecked() && ui->pushButtonPause->isEnabled(), kWaitMs);
    ui->pushButtonStop->click();
    QTRY_VERIFY_WITH_TIMEOUT(ui->pushButtonPrint->isEnabled(), kWaitMs);
    QCOMPARE(rpcMethods(peer).count("select_file"), 1);
    QCOMPARE(rpcMethods(peer).count("printing"), 3);
    reached("storage file printed and stopped");

    // Slice a plate and send it with Print.
    const QString cube = dir.filePath("cube.stl");
    QVERIFY(writeFile(cube, binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20))));
    MainWindow::setFileDialogs(
        {}, [cube](QWidget*, const QString&, const QString&, const QString&) { return QStringList{cube}; });
    QSignalSpy sliced(a.slicer(), &CSlicer::SliceDone);
    a.ui()->actionLoadModel->trigger();
    QVERIFY(sliced.wait(240000));
    QCOMPARE(sliced.first().at(0).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(a.ui()->actionPrint->isEnabled() && !a.busy(), 60000);
    reached("plate sliced");
    QByteArray sent;
    UploadSteps upload;
    bool chooserSeen = false;
    driveModals([&](QWidget* modal) {
        if (auto* chooser = qobject_cast<CSendFileMainForm*>(modal)) {
            if (!chooserSeen) {
                chooserSeen = true;
                sent = readFile(a.sendFileName());
                clickLater(chooser, "pushButtonSend");
            }
            return false;
        }
        auto* form = qobject_cast<CSendFileForm*>(modal);
        return form && upload.step(form, true);
    });
    a.ui()->actionPrint->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(chooserSeen && !QApplication::activeModalWidget() && a.sendFileName().isEmpty(), 60000);
    reached("upload done");
    QVERIFY(sent.contains(";LAYER:0"));
    QCOMPARE(uploadFixtures::peerFiles(peer).value("cube.gcode"), uploadFixtures::sha256(sent));
    // Print without a delay starts the print at once: the dashboard shows it running.
    QTRY_VERIFY_WITH_TIMEOUT(ui->pushButtonPause->isEnabled() && !ui->pushButtonPause->isChecked(), kWaitMs);
    const QList<QByteArray> requests = received(peer, "rpc");
    QCOMPARE(countContaining(requests, "\"printing\""), 4);
    QCOMPARE(countContaining(requests, "\"start\" : 0"), 1);
    QVERIFY2(notCarriedOut.isEmpty(), qPrintable(notCarriedOut.value(0).value(1).toString()));
    delete boxWatch;
    MainWindow::setFileDialogs({}, {});
}

QTEST_MAIN(tst_printer_endtoend)
#include "tst_printer_endtoend.moc"
