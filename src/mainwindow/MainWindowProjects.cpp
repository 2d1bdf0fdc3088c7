// Projects: Save and Save As write a work folder and pack it in a job;
// opening unpacks in a job, reads the index, checks the profile and loads
// one mesh per job, and changes the plate only when everything succeeded.
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include "app/CGlobalSettings.h"
#include "app/InstanceTempDir.h"
#include "app/MessageBoxes.h"
#include "app/SaveFileCommit.h"
#include "app/TextFiles.h"
#include "app/sideBySide.h"
#include "mainwindow/projectfiles/CProjectContainer.h"
#include "mainwindow/projectfiles/ProjectIndex.h"
#include "model/CPrintableObject.h"
#include "model/MeshLoader.h"
#include "model/StlLoader.h"
#include "model/scene.h"
#include "profiles/CProfileWatcher.h"
#include "profiles/profileLoader.h"
#include "view/GLWidget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QRectF>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <atomic>
#include <numeric>
#include <utility>

namespace {

const char kProjectExtension[] = ".kvpro";
// A larger index is no index this program wrote.
constexpr qint64 kMaxIndexSize = 16 << 20;

QString meshFileName(const QString& base, int meshIndex)
{
    return meshIndex == 0 ? base + QLatin1String(".stl") : QStringLiteral("%1__%2.stl").arg(base).arg(meshIndex);
}

// The longest byte count of a name in a project.
constexpr int kMaxName = int(CProjectContainer::MaxNameLength);

// A name the project gives back as it is, of at most kMaxName bytes with its tail.
QString storableName(const QString& name, const QString& tail)
{
    return ProjectIndex::storableName(name, kMaxName - tail.toUtf8().size()) + tail;
}

// The object's name up to its first dot, made storable, with "_2", "_3", ...
// appended until none of its files is used yet in this save.
QString uniqueBase(const CPrintableObject* obj, QSet<QString>* used)
{
    QString stem = QFileInfo(obj->m_sName).baseName();
    if (stem.isEmpty())
        stem = QStringLiteral("model");
    // The longest name of the object's files past its base.
    const QString longestTail =
        obj->getMeshCount() > 1 ? meshFileName(QString(), obj->getMeshCount() - 1) : QStringLiteral(".stl");
    for (int n = 1;; ++n) {
        const QString number = n == 1 ? QString() : QStringLiteral("_%1").arg(n);
        const QString base = storableName(stem, number + longestTail).chopped(longestTail.size());
        QStringList names{(base + QLatin1String(".sup")).toLower()};
        for (int m = 0; m < obj->getMeshCount(); ++m)
            names << meshFileName(base, m).toLower();
        bool free = true;
        for (const QString& name : qAsConst(names))
            free = free && !used->contains(name);
        if (free) {
            for (const QString& name : qAsConst(names))
                used->insert(name);
            return base;
        }
    }
}

QRectF footprint(const CPrintableObject* obj)
{
    float x = 0, y = 0, width = 0, depth = 0;
    obj->getPosition(&x, &y);
    obj->getSize(&width, &depth, nullptr);
    return QRectF(x - width / 2, y - depth / 2, width, depth);
}

// A fresh folder of its own inside the projects folder; "" when none can be made.
QString makeWorkFolder()
{
    const QString projects = CGlobalSettings::getProjectsDir();
    QDir().mkpath(projects);
    QTemporaryDir dir(projects + QLatin1String("/work-XXXXXX"));
    dir.setAutoRemove(false);
    return dir.isValid() ? dir.path() : QString();
}

void removeWorkFolder(QString* folder)
{
    if (!folder->isEmpty())
        InstanceTempDir::remove(*folder);
    folder->clear();
}

} // namespace

// ---- saving

void MainWindow::onSaveAsProjectFile()
{
    if (m_pScene->getObjectCount() == 0 || m_bBusy)
        return;
    QString proposed = CGlobalSettings::getLastDir(CGlobalSettings::ProjectFile);
    bool single = false;
    const QString names = m_pScene->getObjectsName(&single, true);
    if (!names.isEmpty())
        proposed += QDir::separator() + names + QLatin1String(kProjectExtension);
    QString name = saveFileName(tr("Save korvalinder project file"), proposed,
                                QLatin1String("*") + QLatin1String(kProjectExtension));
    if (name.isEmpty())
        return;
    if (!name.contains(QLatin1String(".kvpro")) && !name.contains(QLatin1String(".KVPRO")))
        name += QLatin1String(kProjectExtension);
    saveProjectTo(name);
}

void MainWindow::onSaveProjectFile()
{
    if (m_pScene->getObjectCount() == 0 || m_bBusy)
        return;
    if (m_sProjectFileName.isEmpty())
        onSaveAsProjectFile();
    else
        saveProjectTo(m_sProjectFileName);
}

// The GUI thread writes the work folder; a job packs it.
void MainWindow::saveProjectTo(const QString& projectFile)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_sWorkFolder = makeWorkFolder();
    WriteFailure failure;
    if (m_sWorkFolder.isEmpty())
        failure = {CGlobalSettings::tempDir,
                   TextFiles::replaceFailureReason(CGlobalSettings::getProjectsDir() + QLatin1String("/work"))};
    const bool written = !m_sWorkFolder.isEmpty() && saveProjectFolder(m_sWorkFolder, projectFile, &failure);
    QApplication::restoreOverrideCursor();
    if (!written) {
        removeWorkFolder(&m_sWorkFolder);
        openMessageBox(this, QMessageBox::Warning, tr("Warning"), projectFailureText(failure, false));
        return;
    }
    m_sSavingProject = projectFile;
    m_pProgressBar->setValue(0);
    m_pProgressBar->show();
    connect(this, &MainWindow::progress, m_pProgressBar, &QProgressBar::setValue, Qt::UniqueConnection);
    const QString folder = m_sWorkFolder;
    startJob([this, folder, projectFile] { return packProjectFile(folder, projectFile); },
             &MainWindow::saveProjectFinished);
}

bool MainWindow::saveProjectFolder(const QString& folder, const QString& projectFile, WriteFailure* failure)
{
    // Every file here lies in the temporary folder: a failure names that folder.
    auto fail = [failure](const QString& file, QString reason) {
        if (reason.isEmpty())
            reason = TextFiles::replaceFailureReason(file);
        *failure = {CGlobalSettings::tempDir, reason};
        return false;
    };
    const QDir work(folder);
    if (!work.mkpath(QStringLiteral("files")))
        return fail(work.filePath(QStringLiteral("files")), QString());
    const QString files = work.filePath(QStringLiteral("files")) + QLatin1Char('/');
    QString index;
    QSet<QString> used;
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        const QString base = uniqueBase(obj, &used);
        for (int m = 0; m < obj->getMeshCount(); ++m) {
            const QString name = meshFileName(base, m);
            index += ProjectIndex::meshLine(name, obj->getExtruder(m), m);
            QString reason;
            if (!saveMeshAsStl(obj, m, files + name, &reason)) {
                qDebug() << "Error saving mesh";
                return fail(files + name, reason);
            }
        }
        const QString supports = files + base + QLatin1String(".sup");
        if (!obj->saveSupports(supports))
            return fail(supports, QString());
    }
    const QString profile = storableName(QFileInfo(projectFile).baseName(), profileLoader().getProfileExtension());
    WriteFailure profileFailure;
    if (!m_pProfileWatcher->saveSettingsToProject(files + profile, &profileFailure))
        return fail(files + profile, profileFailure.reason);
    index += ProjectIndex::profileLine(profile);
    // A project opened under another name finds its index as the one file at the top.
    QFile file(work.filePath(storableName(QFileInfo(projectFile).fileName(), QString())));
    const QByteArray bytes = index.toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    return fail(file.fileName(), file.isOpen() ? writeErrorString(file) : file.errorString());
}

bool MainWindow::packProjectFile(const QString& folder, const QString& projectFile)
{
    CProjectContainer container;
    connect(&container, &CProjectContainer::progress, this, &MainWindow::progress);
    if (container.pack(folder, projectFile))
        return true;
    m_jobFailure = container.failure();
    return false;
}

QString MainWindow::projectFailureText(const WriteFailure& failure, bool savingOpenedProject) const
{
    QString text = failureText(tr("Unable save korvalinder project file."), failure);
    if (savingOpenedProject && failure.file == m_sProjectFileName)
        text += QStringLiteral("\n\n") + tr("Use \"Save project as...\" to save the project in another folder.");
    return text;
}

void MainWindow::saveProjectFinished()
{
    removeWorkFolder(&m_sWorkFolder);
    endJob();
    const QString file = m_sSavingProject;
    m_sSavingProject.clear();
    if (!m_future.result()) {
        openMessageBox(this, QMessageBox::Warning, tr("Warning"),
                       projectFailureText(m_jobFailure, file == m_sProjectFileName));
        return;
    }
    m_sProjectFileName = file;
    m_pUndoStack->setClean();
    CGlobalSettings::setLastDir(CGlobalSettings::ProjectFile, QFileInfo(file).absolutePath());
    addRecentFile(file, true);
    statusBar()->showMessage(tr("Project: %1 saved.").arg(QFileInfo(file).baseName()), 2000);
    workspace()->showMessage(tr("Project was saved."), -1);
}

// ---- quitting

QList<WriteFailure> MainWindow::saveOnQuit()
{
    QList<WriteFailure> failures;
    WriteFailure failure;
    if (!saveWindowSettings(&failure))
        failures << failure;
    workspace()->savePopupsGeometry();
    CGlobalSettings::bMaxmized = isMaximized();
    if (!CGlobalSettings::saveSettings(&failure))
        failures << failure;
    failures += m_pProfileWatcher->saveOnQuit();
    // Below a data folder that failed at start, that failure is the reason:
    // the files' own would only say that their folder is missing.
    const WriteFailure& folder = CGlobalSettings::dataDirFailure;
    for (WriteFailure& each : failures) {
        if (!folder.isNull() && each.file.startsWith(folder.file + QLatin1Char('/')))
            each.reason = folder.reason;
    }
    return failures;
}

// The event loops end, nested ones too; the window's destruction then
// writes what Quit writes. Nobody is there to answer a question.
void MainWindow::endOnSignal()
{
    m_bEndedBySignal = true;
    qWarning() << "Ending on a termination signal";
    QCoreApplication::exit(0);
}

// The program ends with its last window, once the main window agreed to close.
void MainWindow::onQuit()
{
    if (close())
        QApplication::closeAllWindows();
}

// Objects on the plate with edits since the project was last saved or
// opened get the question first. A running job ends before the window goes.
void MainWindow::closeEvent(QCloseEvent* event)
{
    const bool unsaved = m_pScene->getObjectCount() > 0 && !m_pUndoStack->isClean();
    if (!m_bBusy && (m_bCloseAgreed || !unsaved)) {
        event->accept();
        emit closed();
        return;
    }
    event->ignore();
    if (m_bBusy)
        closeWhenIdle(PendingClose::Ask);
    else
        askBeforeClosing();
}

// A second close keeps what the first one waits for.
void MainWindow::closeWhenIdle(PendingClose how)
{
    if (m_pendingClose == PendingClose::None)
        m_pendingClose = how;
    statusBar()->showMessage(tr("The window closes when the running job has ended."));
}

void MainWindow::askBeforeClosing()
{
    if (m_pCloseQuestion)
        return;
    m_pCloseQuestion = new QMessageBox(
        QMessageBox::Question, tr("Attention"),
        tr("The platform holds changes that are not saved in a project.\nDo you want to save them before quitting?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    m_pCloseQuestion->setDefaultButton(QMessageBox::Save);
    m_pCloseQuestion->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_pCloseQuestion, &QMessageBox::finished, this, &MainWindow::closeQuestionAnswered);
    m_pCloseQuestion->open();
}

void MainWindow::closeQuestionAnswered(int answer)
{
    if (answer == QMessageBox::Discard) {
        m_bCloseAgreed = true;
        onQuit();
    } else if (answer == QMessageBox::Save) {
        onSaveProjectFile();
        if (m_bBusy)
            closeWhenIdle(PendingClose::IfSaved);
    }
}

// Queued from the end of a job, once its end slot is through.
void MainWindow::closeAfterJob()
{
    if (m_bBusy || m_pendingClose == PendingClose::None)
        return;
    const bool needsSave = std::exchange(m_pendingClose, PendingClose::None) == PendingClose::IfSaved;
    statusBar()->clearMessage();
    if (!needsSave || m_pUndoStack->isClean())
        onQuit();
}

// ---- opening

void MainWindow::onLoadProjectFile()
{
    if (m_bBusy)
        return;
    const QString file = openFileName(tr("Open korvalinder project file"),
                                      CGlobalSettings::getLastDir(CGlobalSettings::ProjectFile), tr("*.kvpro"));
    if (!file.isEmpty())
        openProjectFile(file);
}

void MainWindow::onOpenRecentProjectFile()
{
    if (m_bBusy)
        return;
    if (auto* action = qobject_cast<QAction*>(sender()))
        openProjectFile(action->data().toString());
}

void MainWindow::openProjectFile(const QString& fileName)
{
    if (m_bBusy)
        return;
    const QString irregular = irregularFileText(fileName);
    if (!irregular.isEmpty()) {
        openMessageBox(this, QMessageBox::Warning, tr("Warning"),
                       tr("Unable open korvalinder project file.") + irregular);
        return;
    }
    if (!askToClearPlate())
        return;
    // One wait cursor for the whole chain.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_sOpeningProject = fileName;
    m_sWorkFolder = makeWorkFolder();
    if (m_sWorkFolder.isEmpty()) {
        failOpening(false);
        return;
    }
    m_pProgressBar->setValue(0);
    connect(this, &MainWindow::progress, m_pProgressBar, &QProgressBar::setValue, Qt::UniqueConnection);
    // The job runs first: showing its start waits for the display server.
    const QString folder = m_sWorkFolder;
    startJob([this, fileName, folder] { return unpackProjectFile(fileName, folder); },
             &MainWindow::unpackProjecFinished);
    statusBar()->showMessage(tr("Unpacking project file..."), 2000);
    workspace()->showMessage(tr("Unpacking project file..."), -1);
}

bool MainWindow::unpackProjectFile(const QString& projectFile, const QString& folder)
{
    CProjectContainer container;
    connect(&container, &CProjectContainer::progress, this, &MainWindow::progress);
    return container.unpack(projectFile, folder);
}

void MainWindow::unpackProjecFinished()
{
    if (!m_future.result()) {
        qDebug() << "Error unpacking project";
        failOpening(false);
        return;
    }
    QStringList meshes;
    settingsLimits::Fault fault;
    if (!readProjectIndex(&meshes, &m_sOpeningProfile)
        || !profileLoader().checkSettingsFile(m_sOpeningProfile, &fault)) {
        failOpening(false, limitFaultText(fault));
        return;
    }
    if (!loadProjectModels(meshes))
        return;
    workspace()->showMessage(tr("Loading korvalinder project file..."), -1);
    m_pProgressBar->show();
}

// The index is named like the project file; a renamed project's index is
// the one file at the top of the work folder.
bool MainWindow::readProjectIndex(QStringList* meshes, QString* profile) const
{
    const QDir work(m_sWorkFolder);
    QString index = work.filePath(QFileInfo(m_sOpeningProject).fileName());
    if (!QFileInfo(index).isFile()) {
        const QStringList top = work.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        if (top.size() != 1)
            return false;
        index = work.filePath(top.first());
    }
    QFile file(index);
    if (file.size() > kMaxIndexSize || !file.open(QIODevice::ReadOnly))
        return false;
    return ProjectIndex::read(file.readAll(), work.filePath(QStringLiteral("files")), meshes, profile);
}

bool MainWindow::loadProjectModels(const QStringList& meshes)
{
    MeshLoader queue(meshes);
    bool made = true;
    while (made && !queue.getNextFile().isEmpty()) {
        const QString file = queue.takeNextFile();
        CPrintableObject* obj = createPrintableObject(file);
        made = obj != nullptr;
        if (made) {
            obj->setExtruder(0, queue.takeNextExtruder());
            auto loader = std::make_shared<MeshLoader>();
            loader->setMachineHeight(m_pProfile->m_PreferenceSettings.MachineHeight);
            loader->setFirstLayerHeight(float(m_pProfile->getFirstLayerHeight()));
            m_openedParts.append({obj, queue.takeNextMergeFlag() != 0, file, loader});
        }
    }
    // An index without meshes fails as well.
    if (!made || m_openedParts.isEmpty()) {
        qDebug() << "Error create printable object";
        failOpening(true);
        return false;
    }
    // The bar shows the parts' mean.
    auto percents = std::make_shared<QVector<int>>(m_openedParts.size(), 0);
    for (int i = 0; i < m_openedParts.size(); ++i) {
        connect(m_openedParts.at(i).loader.get(), &MeshLoader::progress, this, [this, percents, i](int percent) {
            (*percents)[i] = percent;
            m_pProgressBar->setValue(std::accumulate(percents->cbegin(), percents->cend(), 0) / percents->size());
        });
    }
    m_pProgressBar->setValue(0);
    // The parts side by side on the pool, each placed where the project puts it.
    const int coarseFrom = workspace()->getGLWidget()->coarseFromVertices();
    startJob(
        [parts = m_openedParts, coarseFrom] {
            std::atomic<bool> ok{true};
            sideBySide(parts.size(), [&](int i) {
                const OpenedPart& part = parts.at(i);
                if (!ok || !part.loader->load(part.obj, part.file, QStringLiteral("stl"))) {
                    ok = false;
                    return;
                }
                *part.coarse = CoarseMeshes::copiesOf(part.obj, coarseFrom);
                float x = 0, y = 0;
                part.obj->getPosition(&x, &y);
                part.obj->setPosition(x, y, true);
            });
            return bool(ok);
        },
        &MainWindow::loadProjectFinished);
    return true;
}

void MainWindow::loadProjectFinished()
{
    if (!m_future.result()) {
        qDebug() << "Error loading mesh";
        failOpening(true);
        return;
    }
    for (const OpenedPart& part : qAsConst(m_openedParts)) {
        if (!part.loader->supportRefusal().isEmpty())
            workspace()->showWarning(part.loader->supportRefusal());
    }
    statusBar()->showMessage(tr("Model: %1 loaded").arg(QFileInfo(m_openedParts.last().file).baseName()), 2000);
    workspace()->showMessage(tr("Model was loaded."), 5000);
    finishOpening();
}

// Everything was read: the plate, the undo stack, the settings and the
// project name change here in one go.
void MainWindow::finishOpening()
{
    clearPlate();
    QString keptProfile;
    m_pProfileWatcher->LoadPredefinedSettings(m_sOpeningProfile, &keptProfile);
    statusBar()->showMessage(tr("Profile: %1 loaded").arg(QFileInfo(m_sOpeningProfile).baseName()), 2000);

    // Parts join the object before them; each finished object is one add
    // step. Its rods, from the file of its first part, are judged whole.
    CPrintableObject* current = nullptr;
    QString currentFile;
    QStringList refusals;
    const auto addStep = [&] {
        refusals << MeshLoader::refuseDistantRods(current, currentFile);
        workspace()->changeObjectCount(LoadFile, 0, current);
    };
    QSet<const CPrintableObject*> merged;
    for (const OpenedPart& part : qAsConst(m_openedParts)) {
        CPrintableObject* obj = part.obj;
        if (!part.merge || !current) {
            if (current)
                addStep();
            workspace()->prepareAddingObject();
            current = obj;
            currentFile = part.file;
        }
        m_pScene->addObject(obj, true); // placed by its load
        if (obj != current) {
            // The merged object stands where its parts stood together.
            const QPointF centre = footprint(current).united(footprint(obj)).center();
            m_pScene->mergeObjects(current, obj);
            merged << current << obj;
            m_pScene->removeObject(obj, true);
            current->setPosition(float(centre.x()), float(centre.y()), true);
        }
    }
    if (current)
        addStep();
    refusals.removeAll(QString());
    if (!refusals.isEmpty())
        workspace()->showWarning(refusals.join(QLatin1Char('\n')));
    // A merge moves its parts' meshes: their copies are made again.
    std::vector<CoarseCopy> coarse;
    for (const OpenedPart& part : qAsConst(m_openedParts)) {
        if (!merged.contains(part.obj))
            coarse.insert(coarse.end(), part.coarse->cbegin(), part.coarse->cend());
    }
    m_openedParts.clear();

    m_sProjectFileName = m_sOpeningProject;
    m_sOpeningProject.clear();
    keepProfileAndRemoveWorkFolder(keptProfile);
    QApplication::restoreOverrideCursor();
    CGlobalSettings::setLastDir(CGlobalSettings::ProjectFile, QFileInfo(m_sProjectFileName).absolutePath());
    addRecentFile(m_sProjectFileName, true);
    statusBar()->showMessage(tr("Project: %1 loaded.").arg(QFileInfo(m_sProjectFileName).baseName()), 2000);
    m_pProgressBar->hide();
    workspace()->showMessage(tr("Project was loaded."), 5000);
    updateFileMenu(true);
    m_pScene->profileChanged();
    GLWidget* view = workspace()->getGLWidget();
    view->updateObjectBuffers();
    // As a loaded model's: no frame copies the opened meshes to the GPU itself.
    for (int i = 0; i < m_pScene->getObjectCount(); ++i)
        view->uploadInBackground(m_pScene->getObject(i), coarse);
    view->setCurrentObject(current);
    view->pictureNewMeshes();
    view->updateGL();
    m_pUndoStack->setClean();
    endJob();
}

// File work on a thread of its own: the window waits for it only when it goes.
void MainWindow::keepProfileAndRemoveWorkFolder(const QString& keptProfile)
{
    const QString profile = m_sOpeningProfile;
    const QString folder = std::exchange(m_sWorkFolder, QString());
    m_fileWork.waitForFinished(); // an earlier opening's, as good as done
    m_fileWork = QtConcurrent::run([profile, keptProfile, folder] {
        if (!keptProfile.isEmpty())
            QFile::copy(profile, keptProfile);
        InstanceTempDir::remove(folder);
    });
}

// Nothing of the user's plate, settings or project name has changed yet.
void MainWindow::failOpening(bool meshFailed, const QString& detail)
{
    for (const OpenedPart& part : qAsConst(m_openedParts))
        deletePrintableObject(part.obj);
    m_openedParts.clear();
    m_sOpeningProject.clear();
    removeWorkFolder(&m_sWorkFolder);
    QApplication::restoreOverrideCursor();
    workspace()->closeMessage();
    endJob();
    if (meshFailed)
        workspace()->showWarning(tr("Failed to load project."));
    else
        openMessageBox(this, QMessageBox::Warning, tr("Warning"), tr("Unable open korvalinder project file.") + detail);
}
