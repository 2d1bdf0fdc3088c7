// G-code files: the engine's "temp.gcode" copied with its header filled, or
// enciphered for the printer keys of a key file.
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include "app/CGlobalSettings.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "profiles/profileLoader.h"
#include "slicing/CEncryptGcodeForm.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

// Saves, prepares for sending or enciphers the G-code in the temporary folder, each as a
// background job in the window's one job slot. A command settles names and options on the GUI
// thread, checks that the source exists and hands copies of the values to a profileLoader job.
// Saving and sending share one end slot, where m_bSendAfterSave tells them apart. Both end slots
// emit fileSaved, report the outcome and call endJob last.
QString MainWindow::tempGCodeFile() const
{
    return CGlobalSettings::tempDir + "/temp.gcode";
}

// Each G-code command checks the actions' gate itself, also for a trigger that
// comes before the view's redraw after an edit.
void MainWindow::onSaveGCode()
{
    if (m_bBusy || !gcodeOffered())
        return;
    const QString folder = CGlobalSettings::getLastDir(CGlobalSettings::GCodeFile);
    bool single = false;
    const QString names = m_pScene->getObjectsName(&single, true, true);
    const QString proposed = names.isEmpty() ? folder : folder + QDir::separator() + names + ".gcode";
    QString name = saveFileName(tr("Save G-code file"), proposed, QStringLiteral("*") + ".gcode");
    if (name.isEmpty())
        return;
    // A typed "plate" becomes "plate.gcode"; a name with ".gcode" anywhere in it stays as it is.
    if (!name.contains(QLatin1String(".gcode")))
        name += QLatin1String(".gcode");
    if (!QFileInfo::exists(tempGCodeFile()))
        return;
    m_bSendAfterSave = false;
    CGlobalSettings::setLastDir(CGlobalSettings::GCodeFile, QFileInfo(name).absolutePath());
    startGCodeCopy(tr("Saving G-Code..."), name);
}

// The send copy is prepared in its own folder, so it is never the engine's
// "temp.gcode" itself, whatever the plate is called.
void MainWindow::onPrint()
{
    if (m_bBusy || !gcodeOffered())
        return;
    bool single = false;
    const QString names = m_pScene->getObjectsName(&single, true, true);
    // With no G-code or no object names there is nothing to copy: the dialog opens at once,
    // without a job and with an empty send name.
    if (!QFileInfo::exists(tempGCodeFile()) || names.isEmpty()) {
        m_sSendFileName.clear();
        onOpenSendingFileDialog();
        return;
    }
    const QString folder = CGlobalSettings::tempDir + QStringLiteral("/send");
    QDir().mkpath(folder);
    m_sSendFileName = folder + QDir::separator() + names + ".gcode";
    startGCodeCopy(tr("Prepareing G-Code for sending..."), m_sSendFileName);
    // Still in time after the start: the watcher's finished signal reaches this thread through the
    // event loop, after this method has returned.
    m_bSendAfterSave = true;
}

void MainWindow::startGCodeCopy(const QString& startText, const QString& target)
{
    const QString source = tempGCodeFile();
    // Read here, on the GUI thread, so that the job need not touch the profile; an ExtruderCount
    // of 2 gives true, 1 gives false.
    const bool dual = m_pProfile->m_PreferenceSettings.ExtruderCount > 1;
    startGCodeJob(
        startText, [target, source, dual](profileLoader* loader) { return loader->saveGCode(target, source, dual); },
        &MainWindow::saveGCodeFinished);
}

void MainWindow::saveGCodeFinished()
{
    emit fileSaved();
    const bool ok = m_future.result();
    if (m_bSendAfterSave) {
        reportOutcome(ok, tr("G-Code was prepared."), tr("Failed to prepare G-Code for sending."), m_jobFailure);
        // The timer fires from the event loop, so the dialog opens after endJob below has released
        // the slot.
        if (ok)
            QTimer::singleShot(10, this, &MainWindow::onOpenSendingFileDialog);
        m_bSendAfterSave = false;
    } else {
        reportOutcome(ok, tr("G-Code was saved."), tr("Failed to save G-Code."), m_jobFailure);
    }
    // Must come last: endJob may start a queued model load, and startJob then resets m_jobFailure
    // and replaces m_future.
    endJob();
}

void MainWindow::onEncryptGCode()
{
    if (m_bBusy || !gcodeOffered())
        return;
    bool single = false;
    const QString names = m_pScene->getObjectsName(&single, true, true);
    auto* dialog = new CEncryptGcodeForm(m_pProfile->m_PreferenceSettings.UsingStyle, names, nullptr);
    dialog->exec();
    QString output = dialog->getOutputFileName();
    const QString keyFile = dialog->getKeyFileName();
    const int copies = dialog->getCopyCount();
    delete dialog;
    // The result of exec() is not consulted; an empty file name or 0 copies ends the command.
    if (output.isEmpty() || keyFile.isEmpty() || copies == 0)
        return;
    if (!output.contains(QLatin1String(".ecode")))
        output += QLatin1String(".ecode");
    const QString source = tempGCodeFile();
    if (!QFileInfo::exists(source) || !QFileInfo::exists(keyFile))
        return;
    // Folders and key file are remembered before the job runs, so they stay remembered even if it
    // fails.
    CGlobalSettings::setLastDir(CGlobalSettings::ECodeFile, QFileInfo(output).absolutePath());
    CGlobalSettings::setLastDir(CGlobalSettings::KeyFile, QFileInfo(keyFile).absolutePath());
    CGlobalSettings::addRecentFile(CGlobalSettings::KeyFile, keyFile);
    startGCodeJob(
        tr("Saving encoded G-Code..."),
        [source, output, keyFile, copies](profileLoader* loader) {
            return loader->encryptGCode(source, output, keyFile, copies);
        },
        &MainWindow::encryptGCodeFinished);
}

void MainWindow::encryptGCodeFinished()
{
    emit fileSaved();
    reportOutcome(m_future.result(), tr("G-Code was encrypted and saved."), tr("Failed to encrypt G-Code."),
                  m_jobFailure);
    endJob();
}
