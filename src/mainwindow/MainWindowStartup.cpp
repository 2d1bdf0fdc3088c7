// Files named on the command line or dropped on the window, and the printer
// maintenance keys.
#include "mainwindow/MainWindowStartup.h"

#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include "app/CGlobalSettings.h"
#include "printer/CPrinterController.h"
#include "printer/CRpcController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

// Order within each list is kept; a path of another type is dropped without a message.
void StartFiles::add(const QString& path)
{
    const CGlobalSettings::FileType type = CGlobalSettings::getFileType(path);
    if (type == CGlobalSettings::ModelFile)
        models << path;
    else if (type == CGlobalSettings::ProjectFile)
        projects << path;
}

StartFiles commandLineFiles(const QStringList& arguments)
{
    StartFiles files;
    // Off at the start, so the program's own path is not taken. With "app -o a.stl -x b.stl -o
    // c.kvpro" the result is the model a.stl and the project c.kvpro; b.stl is skipped because -x
    // ended the collecting.
    bool collecting = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        qDebug() << "The" << i << "th argument is" << argument;
        // Tested before the dash test below, which would otherwise let a repeated "-o" end the
        // collecting.
        if (argument == QLatin1String("-o")) {
            collecting = true;
        } else if (collecting) {
            if (argument.startsWith('-')) {
                collecting = false;
            } else {
                qDebug() << "Command list file:" << argument;
                files.add(argument);
            }
        }
    }
    return files;
}

void MainWindow::openFileOnStart()
{
    openStartFiles(commandLineFiles(QCoreApplication::arguments()));
}

// A project wins over models. While a job runs, models join the queue that
// its end starts, and a project is refused.
bool MainWindow::openStartFiles(const StartFiles& files)
{
    if (!files.projects.isEmpty()) {
        if (m_bBusy) {
            statusBar()->showMessage(tr("Wait until the current job has ended."), 2000);
            return false;
        }
        // Models still waiting are given up here, and models or further projects that came along
        // with this project are ignored.
        m_pendingModelFiles.clear();
        qDebug() << "Try to open the first project file:" << files.projects.first();
        openProjectFile(files.projects.first());
        return true;
    }
    // Appending before taking keeps older entries in front. Three models given to an idle window
    // with an empty queue load the first and leave two waiting.
    m_pendingModelFiles += files.models;
    if (!m_bBusy && !m_pendingModelFiles.isEmpty())
        loadModelFile(m_pendingModelFiles.takeFirst());
    // Also true for models that were only queued, so a drop during a job still counts as accepted.
    return !files.models.isEmpty();
}

static StartFiles droppedFiles(const QMimeData* data)
{
    StartFiles files;
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        qDebug() << "Dropped file:" << path;
        files.add(path);
    }
    return files;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Looks at the file types only, not at m_bBusy: a project can be accepted on entering and
    // still be refused by dropEvent.
    const StartFiles files = droppedFiles(event->mimeData());
    if (!files.models.isEmpty() || !files.projects.isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (openStartFiles(droppedFiles(event->mimeData())))
        event->acceptProposedAction();
}

// Shift+Q, R, M and V: shutdown, reboot, main-board and camera reset of the
// connected printer. The four letters never reach the base class.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    qDebug() << "event->key()" << event->key();
    // The switch only picks the request, so the condition for sending it stands once below. The
    // default case returns, which keeps the pointer from being null there.
    void (CRpcController::*request)() = nullptr;
    switch (event->key()) {
    case Qt::Key_Q: request = &CRpcController::requestShutdown; break;
    case Qt::Key_R: request = &CRpcController::requestReboot; break;
    case Qt::Key_M: request = &CRpcController::requestResetMainBoard; break;
    case Qt::Key_V: request = &CRpcController::requestResetCamera; break;
    default: QMainWindow::keyPressEvent(event); return;
    }
    CRpcController* controller = m_pPrinterController->commandController();
    // Other modifiers may be held along with Shift. When one of the three conditions fails, the
    // key is swallowed and nothing is sent.
    if (event->modifiers().testFlag(Qt::ShiftModifier) && ui->actionVideo->isEnabled() && controller)
        (controller->*request)();
}
