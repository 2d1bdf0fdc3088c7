// Projects in the real window: Save, Save As, opening, the recent menu, and
// openings that fail without touching the plate.
#include "app/CGlobalSettings.h"
#include "eventWait.h"
#include "fileSizeLimit.h"
#include "guiTestHelpers.h"
#include "irregularFile.h"
#include "mainWindowAccess.h"
#include "mainwindow/projectfiles/CProjectContainer.h"
#include "model/CSupportObject.h"
#include "view/GLWidget.h"
#include "workspace/CBalloonTip.h"
#include "workspace/glWidgetContainer.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// What a test compares of an object: parts with extruders, position, rods.
QString describe(CPrintableObject* obj)
{
    float x = 0, y = 0;
    obj->getPosition(&x, &y);
    QString text = QString("at %1,%2 parts").arg(x, 0, 'f', 2).arg(y, 0, 'f', 2);
    for (int m = 0; m < obj->getMeshCount(); ++m)
        text += QString(" %1").arg(obj->getExtruder(m));
    text += " rods";
    for (int r = 0; r < obj->getSupportCount(); ++r) {
        float p[2];
        obj->getSupport(r)->getPosition(p);
        text += QString(" %1,%2").arg(p[0], 0, 'f', 2).arg(p[1], 0, 'f', 2);
    }
    return text;
}

QStringList describe(scene* plate)
{
    QStringList objects;
    for (int i = 0; i < plate->getObjectCount(); ++i)
        objects << describe(plate->getObject(i));
    return objects;
}

// Files below root with their sizes' presence, relative and sorted.
QStringList files(const QString& root)
{
    QStringList names;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(root).relativeFilePath(it.next());
    names.sort();
    return names;
}

} // namespace

class tst_projects : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoPartObjectRoundTrip();
    void copiesKeepTheirPlacesAndRods();
    void saveWritesTheKnownFileWithoutDialog();
    void handMadeIndexes_data();
    void handMadeIndexes();
    void failedOpeningChangesNothing_data();
    void failedOpeningChangesNothing();
    void noRegularFileIsOpened_data();
    void noRegularFileIsOpened();
    void refusedSupportsToldInOrder();
    void rodsAreJudgedWithTheWholeObject();
    void failedSaveKeepsTheOldProject_data();
    void failedSaveKeepsTheOldProject();
    void dotNamesOpenAgain();
    void namesTheReaderRefusesOpenAgain_data();
    void namesTheReaderRefusesOpenAgain();
    void saveModelAfterOpeningAsksForAName();
    void undoNamesTheModelFile();
    void openedPlateIsDrawn();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    void waitIdle();
    void loadModels(const QStringList& models);
    // Saves the plate through Save As under name.
    void saveAs(const QString& name);
    // Opens a project, answering the clear question with yes.
    void open(const QString& file);
    // Unpacks a project into a folder, lets edit change it and packs it again.
    void rewrite(const QString& project, const QString& target, const std::function<void(const QDir&)>& edit);
    bool showed(const QString& text) const { return m_messages->showed(text); }
    // The plate of the first test: one object of two parts with a rod, at (30, -20).
    void buildTwoPartObject();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ConnectWarningGuard> m_guard;
    std::unique_ptr<StatusMessages> m_messages;
    MainWindow* m_window = nullptr;
    MainWindowAccess a{nullptr};
    int m_saveDialogs = 0;
    QString m_saveName;
};

void tst_projects::initTestCase()
{
    CGlobalSettings::initFolders();
}

void tst_projects::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(writeFile(path("cube.stl"), binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20))));
    QVERIFY(writeFile(path("bar.stl"), binaryStlOf(boxFacets(0, 0, 0, 30, 8, 5))));
    m_guard = std::make_unique<ConnectWarningGuard>();
    m_window = new MainWindow();
    a.w = m_window;
    m_window->show();
    QVERIFY(waitExposed(m_window));
    a.sliceByHand();
    m_messages = std::make_unique<StatusMessages>(m_window);
    m_saveDialogs = 0;
    MainWindow::setFileDialogs(
        [this](QWidget*, const QString&, const QString&, const QString&) {
            ++m_saveDialogs;
            return m_saveName;
        },
        {});
}

void tst_projects::cleanup()
{
    m_messages.reset();
    delete m_window;
    m_window = nullptr;
    MainWindow::setFileDialogs({}, {});
    m_guard.reset();
    QVERIFY(!QApplication::overrideCursor());
    // Every work folder is gone.
    QCOMPARE(QDir(CGlobalSettings::getProjectsDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    m_dir.reset();
}

void tst_projects::waitIdle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!a.busy() && a.pending().isEmpty(), 60000);
}

void tst_projects::loadModels(const QStringList& models)
{
    for (const QString& model : models) {
        m_window->loadModelFile(model);
        waitIdle();
    }
}

void tst_projects::saveAs(const QString& name)
{
    m_saveName = name;
    a.ui()->actionSaveProjectAs->trigger();
    waitIdle();
}

void tst_projects::open(const QString& file)
{
    if (a.plate()->getObjectCount() > 0)
        clickInNextMessageBox(QMessageBox::Yes);
    m_window->openProjectFile(file);
    waitIdle();
}

void tst_projects::rewrite(const QString& project, const QString& target, const std::function<void(const QDir&)>& edit)
{
    QTemporaryDir work;
    QVERIFY(CProjectContainer().unpack(project, work.path()));
    edit(QDir(work.path()));
    QVERIFY(CProjectContainer().pack(work.path(), target));
}

void tst_projects::buildTwoPartObject()
{
    loadModels({path("cube.stl"), path("bar.stl")});
    CPrintableObject* obj = a.plate()->getObject(0);
    a.plate()->mergeObjects(obj, a.plate()->getObject(1));
    a.plate()->removeObject(a.plate()->getObject(1), true);
    obj->setExtruder(1, 1);
    obj->setPosition(30, -20, true);
    QVERIFY(obj->addSupport(glm::vec4(32, -18, 4, 0), a.profile()));
    a.undoStack()->clear();
}

// ---- tests

void tst_projects::twoPartObjectRoundTrip()
{
    buildTwoPartObject();
    const QStringList plate = describe(a.plate());
    QVERIFY(plate.first().startsWith("at 30.00,-20.00 parts 0 1 rods "));

    saveAs(path("job"));
    const QString project = path("job.kvpro");
    QVERIFY(showed("Project: job saved."));
    QCOMPARE(a.projectFileName(), project);
    QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::ProjectFile).value(0), project);

    QTemporaryDir inside;
    QVERIFY(CProjectContainer().unpack(project, inside.path()));
    QCOMPARE(files(inside.path()),
             QStringList({"files/cube.stl", "files/cube.sup", "files/cube__1.stl", "files/job.veduv", "job.kvpro"}));
    QCOMPARE(readFile(inside.filePath("job.kvpro")), QByteArray("/cube.stl:0:0\n/cube__1.stl:1:1\n/job.veduv\n"));

    // Opened from the recent menu over a changed plate and settings.
    baseSettings* base = a.profile()->getBaseSettings(0);
    const double layer = base->LayerHeight;
    base->LayerHeight = layer + 0.05;
    a.plate()->getObject(0)->setPosition(-40, 10, true);
    a.projectFileName().clear();
    clickInNextMessageBox(QMessageBox::Yes);
    a.recentProjects()[0]->trigger();
    waitIdle();
    QCOMPARE(describe(a.plate()), plate);
    QCOMPARE(base->LayerHeight, layer);
    QCOMPARE(a.projectFileName(), project);
    QVERIFY(showed("Project: job loaded."));
    QCOMPARE(a.undoStack()->count(), 1);

    // Undo all and redo all give the plate as opened, parts not doubled.
    a.undoStack()->setIndex(0);
    QCOMPARE(a.plate()->getObjectCount(), 0);
    a.undoStack()->setIndex(a.undoStack()->count());
    QCOMPARE(describe(a.plate()), plate);
}

void tst_projects::copiesKeepTheirPlacesAndRods()
{
    loadModels({path("cube.stl"), path("cube.stl")});
    a.plate()->getObject(0)->setPosition(-30, 0, true);
    a.plate()->getObject(1)->setPosition(30, 10, true);
    QVERIFY(a.plate()->getObject(1)->addSupport(glm::vec4(31, 11, 3, 0), a.profile()));
    const QStringList plate = describe(a.plate());
    saveAs(path("two.kvpro"));
    QTemporaryDir inside;
    QVERIFY(CProjectContainer().unpack(path("two.kvpro"), inside.path()));
    QCOMPARE(files(inside.path()), QStringList({"files/cube.stl", "files/cube.sup", "files/cube_2.stl",
                                                "files/cube_2.sup", "files/two.veduv", "two.kvpro"}));
    open(path("two.kvpro"));
    QCOMPARE(describe(a.plate()), plate);
    QCOMPARE(a.undoStack()->count(), 2);
}

void tst_projects::saveWritesTheKnownFileWithoutDialog()
{
    loadModels({path("cube.stl"), path("bar.stl")});
    saveAs(path("p.kvpro"));
    QCOMPARE(m_saveDialogs, 1);
    QVERIFY(showed("Project: p saved."));

    // A second save of a smaller plate holds no stale file.
    a.plate()->removeObject(a.plate()->getObject(1), false);
    a.ui()->actionSaveProject->trigger();
    waitIdle();
    QCOMPARE(m_saveDialogs, 1);
    QTemporaryDir first;
    QVERIFY(CProjectContainer().unpack(path("p.kvpro"), first.path()));
    QCOMPARE(files(first.path()), QStringList({"files/cube.stl", "files/cube.sup", "files/p.veduv", "p.kvpro"}));

    // After opening, Save writes the opened file.
    QVERIFY(QFile::copy(path("p.kvpro"), path("q.kvpro")));
    open(path("q.kvpro"));
    a.plate()->getObject(0)->setPosition(12, 13, true);
    const QByteArray before = readFile(path("q.kvpro"));
    a.ui()->actionSaveProject->trigger();
    waitIdle();
    QCOMPARE(m_saveDialogs, 1);
    QVERIFY(readFile(path("q.kvpro")) != before);
    open(path("q.kvpro"));
    QVERIFY(describe(a.plate()).first().startsWith("at 12.00,13.00"));
}

void tst_projects::handMadeIndexes_data()
{
    QTest::addColumn<QString>("openedAs");
    QTest::addColumn<QByteArray>("index");  // empty: as saved
    QTest::addColumn<QStringList>("plate"); // parts per object
    QTest::newRow("renamed project") << "renamed.kvpro" << QByteArray() << QStringList{"0 1", "0"};
    QTest::newRow("backslashes") << "job.kvpro"
                                 << QByteArray("\\cube.stl:0:0\n\\cube__1.stl:1:1\n\\bar.stl:0:0\n\\job.veduv\n")
                                 << QStringList{"0 1", "0"};
    QTest::newRow("index 2 after index 1")
        << "job.kvpro" << QByteArray("/cube.stl:0:0\n/cube__1.stl:1:1\n/bar.stl:1:2\n/job.veduv\n")
        << QStringList{"0 1 1"};
}

void tst_projects::handMadeIndexes()
{
    QFETCH(QString, openedAs);
    QFETCH(QByteArray, index);
    QFETCH(QStringList, plate);
    buildTwoPartObject();
    loadModels({path("bar.stl")});
    saveAs(path("job.kvpro"));
    rewrite(path("job.kvpro"), path(openedAs), [&](const QDir& work) {
        if (!index.isEmpty())
            QVERIFY(writeFile(work.filePath("job.kvpro"), index));
    });
    open(path(openedAs));
    QCOMPARE(a.projectFileName(), path(openedAs));
    QStringList parts;
    for (const QString& object : describe(a.plate()))
        parts << object.section(" parts ", 1).section(" rods", 0, 0);
    QCOMPARE(parts, plate);
    QCOMPARE(a.undoStack()->count(), plate.size());
}

void tst_projects::failedOpeningChangesNothing_data()
{
    QTest::addColumn<QString>("broken"); // the file inside the container to spoil
    QTest::addColumn<bool>("meshFails");
    QTest::addColumn<QByteArray>("keyLine"); // the profile's line put in place of its key's, else the whole file
    QTest::newRow("container") << "" << false << QByteArray();
    QTest::newRow("profile") << "files/job.veduv" << false << QByteArray();
    QTest::newRow("profile's line count nan") << "files/job.veduv" << false << QByteArray("$LineCount: nan");
    QTest::newRow("second mesh") << "files/bar.stl" << true << QByteArray();
    QTest::newRow("index") << "job.kvpro" << false << QByteArray();
}

void tst_projects::failedOpeningChangesNothing()
{
    QFETCH(QString, broken);
    QFETCH(bool, meshFails);
    QFETCH(QByteArray, keyLine);
    loadModels({path("cube.stl"), path("bar.stl")});
    saveAs(path("job.kvpro"));
    QString detail;
    if (broken.isEmpty()) {
        QVERIFY(writeFile(path("bad.kvpro"), readFile(path("job.kvpro")).left(300)));
    } else if (!keyLine.isEmpty()) {
        rewrite(path("job.kvpro"), path("bad.kvpro"), [&](const QDir& work) {
            QByteArray text = readFile(work.filePath(broken));
            const int colon = keyLine.indexOf(": ");
            const int at = text.indexOf(keyLine.left(colon + 2));
            QVERIFY(at >= 0);
            text.replace(at, text.indexOf('\n', at) - at, keyLine);
            QVERIFY(writeFile(work.filePath(broken), text));
            detail =
                QString("\nThe value %1 of %2 cannot be read.")
                    .arg(QString::fromLatin1(keyLine.mid(colon + 2)), QString::fromLatin1(keyLine.mid(1, colon - 1)));
        });
    } else {
        rewrite(path("job.kvpro"), path("bad.kvpro"), [&](const QDir& work) {
            QVERIFY(writeFile(work.filePath(broken),
                              broken.endsWith(".kvpro") ? "/../x.stl:0:0\n/job.veduv\n\n" : "not what it should be"));
        });
    }

    // The user's state: one object, two undo steps, changed settings, the project name.
    a.plate()->removeObject(a.plate()->getObject(1), false);
    a.plate()->getObject(0)->setPosition(5, 6, true);
    baseSettings* base = a.profile()->getBaseSettings(0);
    base->LayerHeight += 0.05;
    const double layer = base->LayerHeight;
    const QStringList plate = describe(a.plate());
    const int steps = a.undoStack()->count();

    QString text;
    clickInNextMessageBox(QMessageBox::Yes);
    if (!meshFails)
        clickInNextMessageBox(QMessageBox::Ok, &text);
    m_window->openProjectFile(path("bad.kvpro"));
    waitIdle();
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kEventWaitMs);
    QCOMPARE(describe(a.plate()), plate);
    QCOMPARE(a.undoStack()->count(), steps);
    QCOMPARE(base->LayerHeight, layer);
    QCOMPARE(a.projectFileName(), path("job.kvpro"));
    if (meshFails)
        QCOMPARE(a.warnings().size(), 1);
    else
        QCOMPARE(text, "Unable open korvalinder project file." + detail);
    QVERIFY(!a.progressBar()->isVisible());
}

void tst_projects::noRegularFileIsOpened_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("named pipe") << QByteArray("fifo");
    QTest::newRow("folder") << QByteArray("dir");
    QTest::newRow("device") << QByteArray("->/dev/zero");
}

// A project that is no regular file is refused before the plate question
// and unopened: a pipe's open would wait for a writer, for good.
void tst_projects::noRegularFileIsOpened()
{
    QFETCH(QByteArray, kind);
    const QString project = path("odd.kvpro");
    QVERIFY(makeIrregularFile(project, kind));
    loadModels({path("cube.stl")});
    QString text;
    clickInNextMessageBox(QMessageBox::Ok, &text);
    m_window->openProjectFile(project);
    QVERIFY(!a.busy());
    QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), kEventWaitMs);
    QCOMPARE(text, "Unable open korvalinder project file.\n" + project + " is not a regular file.");
    QCOMPARE(a.plate()->getObjectCount(), 1);
}

// The parts are read side by side: each refused support file is told, in
// the project's order, and its part opens without rods.
void tst_projects::refusedSupportsToldInOrder()
{
    // The large part first: it finishes loading well after the small one.
    QVERIFY(writeFile(path("large.stl"), boxGridStl(72000, 30)));
    loadModels({path("large.stl"), path("bar.stl")});
    saveAs(path("job.kvpro"));
    QByteArray rod(44, '\0');
    const float fields[] = {1, 1, 8, 0, 0, 5, 1, 1, 1, 2, 0}; // no spacing between rods
    std::memcpy(rod.data(), fields, sizeof fields);
    const qint32 count = 1;
    const QByteArray refused = QByteArray(8, '\0') + QByteArray(reinterpret_cast<const char*>(&count), 4) + rod;
    rewrite(path("job.kvpro"), path("rods.kvpro"), [&](const QDir& work) {
        QVERIFY(writeFile(work.filePath("files/large.sup"), refused));
        QVERIFY(writeFile(work.filePath("files/bar.sup"), refused));
    });
    open(path("rods.kvpro"));
    QCOMPARE(a.plate()->getObjectCount(), 2);
    QCOMPARE(a.plate()->getObject(0)->getSupportCount() + a.plate()->getObject(1)->getSupportCount(), 0);
    QStringList told;
    for (CBalloonTip* warning : a.warnings()) {
        QString shown;
        for (const QLabel* label : warning->findChildren<QLabel*>())
            shown += label->text() + ' ';
        told << shown.section(" were not loaded", 0, 0).section(' ', -1);
    }
    QCOMPARE(told, QStringList({"large.sup", "bar.sup"}));
}

// A rod under the second part of a merged object, far from the first part
// whose file carries the rods, comes back; a rod far from its object,
// written into the project, is refused and named.
void tst_projects::rodsAreJudgedWithTheWholeObject()
{
    QVERIFY(writeFile(path("far.stl"), binaryStlOf(boxFacets(100, 0, 0, 130, 8, 5))));
    loadModels({path("cube.stl"), path("far.stl")});
    CPrintableObject* obj = a.plate()->getObject(0);
    a.plate()->mergeObjects(obj, a.plate()->getObject(1));
    a.plate()->removeObject(a.plate()->getObject(1), true);
    obj->setPosition(0, 0, true);
    // The parts span x 0..130 and y 0..20 of their files: the far part's
    // middle is 50 mm right of the object's and 6 mm nearer.
    QVERIFY(obj->addSupport(glm::vec4(50, -6, 5, 0), a.profile()));
    const QStringList plate = describe(a.plate());
    saveAs(path("job.kvpro"));
    open(path("job.kvpro"));
    QCOMPARE(describe(a.plate()), plate);
    QCOMPARE(a.warnings().size(), 0);

    QByteArray rod(44, '\0');
    const float fields[] = {250, 0, 8, 0, 0, 5, 1, 1, 1, 2, 5};
    std::memcpy(rod.data(), fields, sizeof fields);
    const qint32 count = 1;
    rewrite(path("job.kvpro"), path("far.kvpro"), [&](const QDir& work) {
        QVERIFY(writeFile(work.filePath("files/cube.sup"),
                          QByteArray(8, '\0') + QByteArray(reinterpret_cast<const char*>(&count), 4) + rod));
    });
    open(path("far.kvpro"));
    QCOMPARE(a.plate()->getObjectCount(), 1);
    QCOMPARE(a.plate()->getObject(0)->getSupportCount(), 0);
    QCOMPARE(a.warnings().size(), 1);
    QString shown;
    for (const QLabel* label : a.warnings().first()->findChildren<QLabel*>())
        shown += label->text() + ' ';
    QCOMPARE(shown.simplified(), QString("Warning! The supports in cube.sup were not loaded: the value 250 of x of rod "
                                         "1 lies more than 130 mm outside the object (-65 to 65 mm)."));
}

void tst_projects::failedSaveKeepsTheOldProject_data()
{
    QTest::addColumn<QString>("failing");
    QTest::newRow("the container") << "container";
    QTest::newRow("the profile file") << "profile";
    QTest::newRow("the supports file") << "supports";
}

void tst_projects::failedSaveKeepsTheOldProject()
{
    QFETCH(QString, failing);
    // Each plate and limit lets every write before the failing one through:
    // two large meshes and a container beyond the limit; a small mesh and a
    // profile file beyond it; a small mesh whose rods make a supports file
    // beyond a limit that a container without that file would fit under.
    QVector<float> facets;
    for (int i = 0; i < 2000; ++i)
        facets += boxFacets(0, 0, 0, 20, 20, 20 + i % 7);
    const QByteArray big = binaryStlOf(facets);
    QVERIFY(writeFile(path("big.stl"), big));
    qint64 limit = 1024;
    if (failing == "container") {
        loadModels({path("big.stl"), path("big.stl")});
        limit = big.size() + 4096;
    } else {
        loadModels({path("cube.stl")});
    }
    if (failing == "supports") {
        QTemporaryDir scratch;
        QVERIFY(a.watcher()->saveSettingsToProject(scratch.filePath("p.veduv")));
        limit = QFileInfo(scratch.filePath("p.veduv")).size() + 4096;
        CPrintableObject* obj = a.plate()->getObject(0);
        // 44 bytes a rod.
        for (int r = 0; r * 44 < 2 * limit; ++r)
            QVERIFY(obj->addSupport(glm::vec4(r % 10, r / 10 % 10, 3, 0), a.profile()));
    }
    const QStringList plate = describe(a.plate());
    const QByteArray old("the old project");
    QVERIFY(writeFile(path("old.kvpro"), old));
    a.projectFileName() = "earlier.kvpro";
    QString text;
    clickInNextMessageBox(QMessageBox::Ok, &text);
    {
        FileSizeLimit fileLimit(limit);
        saveAs(path("old.kvpro"));
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kEventWaitMs);
    }
    // The text names the file that could not be written, in the temporary
    // folder only the folder, and the system's reason.
    const QString failed = failing == "container" ? path("old.kvpro") : CGlobalSettings::tempDir;
    QCOMPARE(text, QString("Unable save korvalinder project file.\n\n%1\n%2")
                       .arg(QDir::toNativeSeparators(failed), QString::fromLocal8Bit(std::strerror(EFBIG))));
    QCOMPARE(readFile(path("old.kvpro")), old);
    QCOMPARE(files(m_dir->path()), QStringList({"bar.stl", "big.stl", "cube.stl", "old.kvpro"}));
    QCOMPARE(a.projectFileName(), QString("earlier.kvpro"));
    QVERIFY(!CGlobalSettings::getRecentFiles(CGlobalSettings::ProjectFile).contains(path("old.kvpro")));
    QVERIFY(!showed("Project: old saved."));
    QCOMPARE(describe(a.plate()), plate);
}

// Neither name gives the work folder: both open, and the temporary folder keeps its other files.
void tst_projects::dotNamesOpenAgain()
{
    QVERIFY(QDir().mkpath(CGlobalSettings::tempDir));
    const QString marker = CGlobalSettings::tempDir + "/keep.me";
    QVERIFY(writeFile(marker, "x"));
    loadModels({path("cube.stl")});
    const QStringList plate = describe(a.plate());
    for (const QString name : {"...kvpro", ".kvpro"}) {
        saveAs(path(name));
        QVERIFY(QFile::exists(path(name)));
        open(path(name));
        QCOMPARE(describe(a.plate()), plate);
        QCOMPARE(a.projectFileName(), path(name));
    }
    QVERIFY(QFile::exists(marker));
    QVERIFY(QDir(CGlobalSettings::getProjectsDir()).exists());
}

void tst_projects::namesTheReaderRefusesOpenAgain_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("merged");
    QTest::addColumn<QString>("project");
    QTest::newRow("backslash in the model") << "part\\1.stl" << false << "p.kvpro";
    QTest::newRow("line break in the model") << "line\nbreak.stl" << false << "p.kvpro";
    QTest::newRow("backslash in the project") << "cube.stl" << false << "a\\b.kvpro";
    QTest::newRow("line break in the project") << "cube.stl" << false << "a\nb.kvpro";
    // Its second part's file would be longer than a project's names may be.
    QTest::newRow("long name, two parts") << QString(250, 'm') + ".stl" << true << "p.kvpro";
}

// Every project the program saves opens again with the same plate.
void tst_projects::namesTheReaderRefusesOpenAgain()
{
    QFETCH(QString, model);
    QFETCH(bool, merged);
    QFETCH(QString, project);
    QVERIFY(writeFile(path(model), binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20))));
    loadModels({path(model)});
    if (merged) {
        loadModels({path("bar.stl")});
        CPrintableObject* obj = a.plate()->getObject(0);
        a.plate()->mergeObjects(obj, a.plate()->getObject(1));
        a.plate()->removeObject(a.plate()->getObject(1), true);
        obj->setExtruder(1, 1);
    }
    a.plate()->getObject(0)->setPosition(12, -7, true);
    const QStringList plate = describe(a.plate());

    const QString name = QFileInfo(project).baseName();
    saveAs(path(project));
    QVERIFY(showed(QString("Project: %1 saved.").arg(name)));
    a.plate()->getObject(0)->setPosition(-40, 10, true);
    open(path(project));
    QVERIFY(showed(QString("Project: %1 loaded.").arg(name)));
    QCOMPARE(describe(a.plate()), plate);
    QCOMPARE(a.projectFileName(), path(project));
}

// The opened objects' files lay in the project's work folder: Save of the
// model asks where to write it.
void tst_projects::saveModelAfterOpeningAsksForAName()
{
    loadModels({path("cube.stl")});
    saveAs(path("m.kvpro"));
    open(path("m.kvpro"));
    QCOMPARE(a.plate()->getObjectCount(), 1);
    m_saveName = path("back.stl");
    a.ui()->actionSaveModel->trigger();
    waitIdle();
    QCOMPARE(m_saveDialogs, 2);
    QCOMPARE(readFile(path("back.stl")).size(), 84 + 12 * 50);
}

// The opened models come from the project's working folder; Edit names
// them by their file names alone.
void tst_projects::undoNamesTheModelFile()
{
    loadModels({path("cube.stl")});
    saveAs(path("u.kvpro"));
    open(path("u.kvpro"));
    QAction* undo = a.ui()->menuEdit->actions().at(0);
    QCOMPARE(undo->text(), QString("&Undo load file cube.stl"));
    a.workspace()->toolActionsOfObject().at(8)->trigger(); // delete
    QCOMPARE(undo->text(), QString("&Undo delete cube.stl"));
}

QTEST_MAIN(tst_projects)
// A big part, which the view first shows as a picture drawn on a worker,
// merged with a small one, which it uploads: once opened, frames come to
// draw both.
void tst_projects::openedPlateIsDrawn()
{
    QVERIFY(writeFile(path("big.stl"), boxGridStl(72000, 30)));
    loadModels({path("big.stl"), path("bar.stl")});
    a.plate()->mergeObjects(a.plate()->getObject(0), a.plate()->getObject(1));
    a.plate()->removeObject(a.plate()->getObject(1), true);
    a.undoStack()->clear();
    saveAs(path("drawn.kvpro"));
    open(path("drawn.kvpro"));
    GLWidget* view = a.workspace()->getGLWidget();
    CPrintableObject* obj = a.plate()->getObject(0);
    QCOMPARE(obj->getMeshCount(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(view->showsMesh(obj->getMesh(0)) && view->showsMesh(obj->getMesh(1)), 60000);
}

#include "tst_projects.moc"
