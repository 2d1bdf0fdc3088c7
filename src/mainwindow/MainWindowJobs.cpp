// The one background job slot and the file-name seam.
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include "app/CFileDialog.h"
#include "profiles/profileLoader.h"
#include "slicing/CSlicer.h"

#include <QProgressBar>
#include <QStatusBar>
#include <QThreadPool>
#include <QtConcurrent>

MainWindow::SaveFileDialog MainWindow::s_saveFileDialog;
MainWindow::OpenFilesDialog MainWindow::s_openFilesDialog;

void MainWindow::setFileDialogs(SaveFileDialog saveDialog, OpenFilesDialog openDialog)
{
    s_saveFileDialog = std::move(saveDialog);
    s_openFilesDialog = std::move(openDialog);
}

QString MainWindow::saveFileName(const QString& caption, const QString& path, const QString& filter)
{
    if (s_saveFileDialog)
        return s_saveFileDialog(this, caption, path, filter);
    return CFileDialog::saveFileName(this, caption, path, filter);
}

QStringList MainWindow::openFileNames(const QString& caption, const QString& path, const QString& filter)
{
    if (s_openFilesDialog)
        return s_openFilesDialog(this, caption, path, filter);
    return CFileDialog::openFileNames(this, caption, path, filter);
}

QString MainWindow::openFileName(const QString& caption, const QString& path, const QString& filter)
{
    if (s_openFilesDialog)
        return s_openFilesDialog(this, caption, path, filter).value(0);
    return CFileDialog::openFileName(this, caption, path, filter);
}

// A job touches only what it is handed; everything else waits for endSlot.
void MainWindow::startJob(std::function<bool()> job, void (MainWindow::*endSlot)())
{
    delete m_pFutureWatcher;
    m_jobFailure = WriteFailure();
    m_pFutureWatcher = new QFutureWatcher<bool>();
    connect(m_pFutureWatcher, &QFutureWatcher<bool>::finished, this, endSlot);
    m_future = QtConcurrent::run(QThreadPool::globalInstance(), std::move(job));
    m_pFutureWatcher->setFuture(m_future);
    setBusy(true);
}

void MainWindow::startGCodeJob(const QString& startText, std::function<bool(profileLoader*)> job,
                               void (MainWindow::*endSlot)())
{
    auto* loader = new profileLoader();
    loader->m_sFilamentText = m_pSlicer->getFilamentText();
    loader->m_sPrintTimeText = m_pSlicer->getPrintTimeText();
    loader->m_meshNames = m_pSlicer->meshNames();
    connect(loader, &profileLoader::progress, m_pProgressBar, &QProgressBar::setValue);
    connect(this, &MainWindow::fileSaved, loader, &profileLoader::close);
    // The job runs first: showing its start waits for the display server.
    // Its progress is queued to this thread, so it never comes before the 0.
    startJob(
        [this, loader, job] {
            const bool ok = job(loader);
            if (!ok)
                m_jobFailure = loader->m_writeFailure;
            return ok;
        },
        endSlot);
    statusBar()->showMessage(startText, 2000);
    workspace()->showMessage(startText, -1);
    m_pProgressBar->show();
    m_pProgressBar->setValue(0);
}

// The outcome of a job in the status bar and the balloons.
void MainWindow::reportOutcome(bool ok, const QString& okText, const QString& failText, const WriteFailure& failure)
{
    if (ok) {
        statusBar()->showMessage(okText, 2000);
        workspace()->showMessage(okText, 5000);
    } else {
        statusBar()->showMessage(failText, 2000);
        workspace()->closeMessage();
        workspace()->showWarning(failureText(failText, failure));
    }
}

// The slot is free again: models queued meanwhile start now; a close that
// waited goes on once they are all in.
void MainWindow::endJob()
{
    setBusy(false);
    loadNextPendingModel();
    if (!m_bBusy && m_pendingClose != PendingClose::None)
        QMetaObject::invokeMethod(this, &MainWindow::closeAfterJob, Qt::QueuedConnection);
}
