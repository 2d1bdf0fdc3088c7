// Model files: background loading with its queue and password prompt, and
// the plate written back as one STL file.
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include "app/CGlobalSettings.h"
#include "app/MessageBoxes.h"
#include "app/RegularFile.h"
#include "model/MeshLoader.h"
#include "model/StlCipher.h"
#include "model/StlLoader.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "view/GLWidget.h"
#include "workspace/roomTexts.h"

#include <QAction>
#include <QDebug>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

void MainWindow::onLoadModelFile()
{
    if (m_bBusy)
        return;
    const MeshLoader filters;
    const QStringList files = openFileNames(tr("Open a file"), CGlobalSettings::getLastDir(CGlobalSettings::ModelFile),
                                            filters.getOpenFilter());
    if (files.isEmpty())
        return;
    m_pendingModelFiles = files.mid(1);
    loadModelFile(files.first());
}

void MainWindow::openRecentFile()
{
    if (m_bBusy)
        return;
    if (auto* action = qobject_cast<QAction*>(sender()))
        loadModelFile(action->data().toString());
}

// The file is opened by the job only: its open may block.
void MainWindow::loadModelFile(QString path)
{
    CPrintableObject* obj = createPrintableObject(path);
    if (!obj) {
        qDebug() << "Error create printable object";
        m_pProgressBar->hide();
        workspace()->closeMessage();
        delete m_pMeshLoader;
        m_pMeshLoader = nullptr;
        return;
    }
    setStlPassword(QString());
    m_pMeshLoader = new MeshLoader(nullptr);
    m_pMeshLoader->setMachineHeight(m_pProfile->m_PreferenceSettings.MachineHeight);
    m_pMeshLoader->setFirstLayerHeight(float(m_pProfile->getFirstLayerHeight()));
    m_pMeshLoader->setPasswordCheck(true);
    m_pProgressBar->show();
    workspace()->showMessage(tr("Loading model..."), -1);
    m_pProgressBar->setValue(0);
    connect(m_pMeshLoader, &MeshLoader::progress, m_pProgressBar, &QProgressBar::setValue);
    startModelJob(obj, path);
}

void MainWindow::startModelJob(CPrintableObject* obj, const QString& path)
{
    MeshLoader* loader = m_pMeshLoader;
    const QString ext = MeshLoader::fileSuffix(path);
    const int coarseFrom = workspace()->getGLWidget()->coarseFromVertices();
    m_loadedCoarseCopies.clear();
    startJob(
        [this, loader, obj, path, ext, coarseFrom] {
            if (!loader->load(obj, path, ext))
                return false;
            // The view shows these from the first frame the model is in.
            m_loadedCoarseCopies = CoarseMeshes::copiesOf(obj, coarseFrom);
            return true;
        },
        &MainWindow::loadModelFinished);
}

// The job slot stays taken while the prompt is open: the queue waits.
void MainWindow::askStlPassword()
{
    auto* prompt = new QInputDialog(this);
    prompt->setWindowTitle(tr("Password"));
    prompt->setLabelText(tr("The stl file is encrypted,\nplease enter the password:"));
    prompt->setTextEchoMode(QLineEdit::Password);
    prompt->setAttribute(Qt::WA_DeleteOnClose);
    connect(prompt, &QInputDialog::finished, this, [this, prompt](int result) {
        const QString password = prompt->textValue();
        if (result != QDialog::Accepted) {
            dropModelLoad();
        } else if (password.isEmpty()) {
            refuseStlPassword();
        } else {
            setStlPassword(password);
            startModelJob(m_pMeshLoader->getObject(), m_pMeshLoader->getCurrentFile());
        }
    });
    prompt->open();
}

void MainWindow::refuseStlPassword()
{
    openMessageBox(this, QMessageBox::Warning, tr("Warning"), tr("Unable open STL file."));
    dropModelLoad();
}

void MainWindow::dropModelLoad()
{
    setStlPassword(QString());
    deletePrintableObject(m_pMeshLoader->getObject());
    delete m_pMeshLoader;
    m_pMeshLoader = nullptr;
    endJob();
}

void MainWindow::loadNextPendingModel()
{
    if (!m_pendingModelFiles.isEmpty()) {
        loadModelFile(m_pendingModelFiles.takeFirst());
        return;
    }
    m_pProgressBar->hide();
    if (m_loadFailures.isEmpty())
        return;
    // One warning for the whole load, a line per file: balloons in one place
    // hide each other. The status bar has one line.
    statusBar()->showMessage(m_loadFailures.join(QLatin1Char(' ')), 2000);
    workspace()->closeMessage();
    workspace()->showWarning(m_loadFailures.join(QLatin1Char('\n')));
    m_loadFailures.clear();
}

void MainWindow::loadModelFinished()
{
    switch (m_pMeshLoader->passwordStop()) {
    case MeshLoader::PasswordStop::Missing: askStlPassword(); return;
    case MeshLoader::PasswordStop::Wrong: refuseStlPassword(); return;
    case MeshLoader::PasswordStop::None: break;
    }
    setStlPassword(QString());
    CPrintableObject* obj = m_pMeshLoader->getObject();
    const QString file = m_pMeshLoader->getCurrentFile();
    const QString reason = m_pMeshLoader->errorText();
    QStringList warnings(m_pMeshLoader->supportRefusal());
    delete m_pMeshLoader;
    m_pMeshLoader = nullptr;
    if (!m_future.result()) {
        qDebug() << "Error loading mesh";
        deletePrintableObject(obj);
        m_loadFailures << tr("Failed to load model %1: %2.").arg(QFileInfo(file).fileName(), reason);
        // The other files of the same load still come.
        endJob();
        return;
    }

    warnings << MeshLoader::refuseDistantRods(obj, file);
    workspace()->prepareAddingObject();
    m_pScene->addObject(obj, false);
    if (m_pScene->getObjectCount() > 1 && !m_pScene->isInsidePlatform(obj))
        warnings << RoomTexts::model(QFileInfo(file).fileName(), *m_pScene);
    workspace()->changeObjectCount(LoadFile, 0, obj);
    GLWidget* view = workspace()->getGLWidget();
    view->updateObjectBuffers();
    view->uploadInBackground(obj, m_loadedCoarseCopies);
    m_loadedCoarseCopies.clear();
    view->setCurrentObject(obj);
    view->pictureNewMeshes();
    view->updateGL();
    warnings.removeAll(QString());
    if (!warnings.isEmpty())
        workspace()->showWarning(warnings.join(QLatin1Char('\n')));
    // The settings store is written on a turn of its own: a frame and input
    // come between (a queued call would run with the frame's request, in
    // one pass). The slot stays busy until then.
    QTimer::singleShot(0, this, [this, file] { recordLoadedModel(file); });
}

void MainWindow::recordLoadedModel(const QString& file)
{
    CGlobalSettings::setLastDir(CGlobalSettings::ModelFile, QFileInfo(file).absolutePath());
    addRecentFile(file, false);
    reportOutcome(true, tr("Model was loaded."), QString());
    updateFileMenu(true);
    endJob();
}

QString MainWindow::askModelFileName(const QString& caption)
{
    const MeshLoader filters;
    QString name =
        saveFileName(caption, CGlobalSettings::getLastDir(CGlobalSettings::ModelFile), filters.getSaveFilter());
    if (!name.isEmpty() && !name.contains(QLatin1String(".stl")))
        name += QLatin1String(".stl");
    return name;
}

// The GUI thread takes a snapshot of the plate whose parts share the
// objects' vertex arrays; the job writes it.
void MainWindow::saveModelTo(const QString& name, bool remember)
{
    CPrintableObject* copy = createPrintableObject(name);
    if (!copy) {
        setStlPassword(QString());
        return;
    }
    m_pScene->mergeAllObjects(copy, false, true);
    m_pSaveObject = copy;
    m_sSaveFileName = name;
    m_bSaveRemember = remember;
    m_pProgressBar->setValue(0);
    m_pProgressBar->show();
    startJob(
        [this, copy, name] {
            QString reason;
            if (saveObjectAsStl(copy, name, true, -1, &reason))
                return true;
            m_jobFailure = {name, reason};
            return false;
        },
        &MainWindow::saveModelFinished);
}

void MainWindow::saveModelFinished()
{
    setStlPassword(QString());
    deletePrintableObject(m_pSaveObject);
    m_pSaveObject = nullptr;
    if (m_future.result()) {
        if (m_bSaveRemember)
            CGlobalSettings::setLastDir(CGlobalSettings::ModelFile, QFileInfo(m_sSaveFileName).absolutePath());
        statusBar()->showMessage(tr("Model: %1 saved").arg(QFileInfo(m_sSaveFileName).baseName()), 2000);
        workspace()->showMessage(tr("Model was saved."), 5000);
        if (m_bSaveRemember)
            addRecentFile(m_sSaveFileName, false);
    } else {
        qDebug() << "Error saving mesh";
        reportOutcome(false, QString(), tr("Failed to save model."), m_jobFailure);
    }
    endJob();
}

void MainWindow::onSaveAsModelFile()
{
    if (m_pScene->getObjectCount() == 0 || m_bBusy)
        return;
    const QString name = askModelFileName(tr("Save a file"));
    if (!name.isEmpty())
        saveModelTo(name, true);
}

namespace {

// A source file Save may write back to: one that still exists as a regular
// file (a pipe's open would wait for a writer) and lies outside the
// program's own temporary folders (a project's models come from its work
// folder, gone once the project is open).
bool isUserFile(const QString& name)
{
    const QFileInfo file(name);
    if (name.isEmpty() || !file.exists() || RegularFile::isIrregular(name))
        return false;
    const QString own = QFileInfo(CGlobalSettings::tempDir).canonicalFilePath();
    return own.isEmpty() || !file.canonicalFilePath().startsWith(own + QLatin1Char('/'));
}

} // namespace

// One model from a plain file of the user's goes back to it; an enciphered
// source is never overwritten in the clear.
void MainWindow::onSaveModelFile()
{
    if (m_pScene->getObjectCount() == 0 || m_bBusy)
        return;
    bool single = false;
    const QString name = m_pScene->getObjectsName(&single, false);
    if (single && isUserFile(name) && !isEncryptedStl(name, MeshLoader::fileSuffix(name)))
        saveModelTo(name, false);
    else
        onSaveAsModelFile();
}

void MainWindow::onEncryptModelFile()
{
    if (m_pScene->getObjectCount() == 0 || m_bBusy)
        return;
    const QString name = askModelFileName(tr("Save encrypted model file"));
    if (name.isEmpty())
        return;
    bool accepted = false;
    const QString password = QInputDialog::getText(this, tr("Password"), tr("Enter the password:"),
                                                   QLineEdit::PasswordEchoOnEdit, QString(), &accepted);
    if (!accepted)
        return;
    if (password.size() < 6) {
        QMessageBox::warning(this, tr("Warning"), tr("The password must have at least 6 characters."));
        return;
    }
    setStlPassword(password);
    saveModelTo(name, true);
}
