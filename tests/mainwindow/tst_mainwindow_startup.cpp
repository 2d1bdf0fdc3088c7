// Files named on the command line and dropped on the window, the window-layout
// file, the language switch and the printer maintenance keys.
#include "app/CApplication.h"
#include "app/CGlobalSettings.h"
#include "eventWait.h"
#include "guiTestHelpers.h"
#include "irregularFile.h"
#include "mainWindowAccess.h"
#include "mainwindow/projectfiles/WindowLayoutFile.h"
#include "qtStandardTexts.h"
#include "stlFixtures.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Substring search over the lines captured so far, so callers may pass a fragment of a message. A
// false result means only that no line holds it at the moment of the call.
bool logHas(const LogCapture& log, const QString& text)
{
    for (const QString& line : log.lines())
        if (line.contains(text))
            return true;
    return false;
}

// Answers the question whether to clear the plate.
void answerYes()
{
    // The answer has to be in place before the code that raises the question runs, because the
    // modal dialog would otherwise block the test. Call this just ahead of that step.
    answerNextModalDialog(QDialog::Accepted, [](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        // A failing check here leaves only this lambda, not the test that called answerYes.
        QVERIFY(box);
        box->button(QMessageBox::Yes)->click();
    });
}

// A window's geometry block as Qt writes it (format 3.0): the same frame,
// normal and inner rectangle, on screen 0 of this width, not maximized.
QByteArray geometryBlock(const QRect& rect)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // A fixed stream version keeps the byte layout of the rectangles independent of the default of
    // the Qt in use.
    stream.setVersion(QDataStream::Qt_4_0);
    // The order and the integer widths are the format: 4 + 2 + 2 bytes, two rectangles of 16 each,
    // 4 + 1 + 1 + 4, and a last rectangle of 16 make 66 bytes. Changing a cast shifts everything
    // after it, and restoreGeometry would then read other values.
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << rect << rect << qint32(0) << quint8(0) << quint8(0)
           << qint32(QGuiApplication::primaryScreen()->geometry().width()) << rect;
    return bytes;
}

// The caller owns the result and must keep it alive as long as the events built on it, since drag
// and drop events hold only a pointer. Strings with "://" become URLs as they stand, others become
// local file URLs.
QMimeData* urlData(const QStringList& paths)
{
    auto* data = new QMimeData();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << (path.contains("://") ? QUrl(path) : QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

} // namespace

// Drives a real MainWindow through its start-up inputs. The window reads the layout file while it
// is constructed and writes it when it is deleted, so the order of deleting, writing the file and
// constructing decides what a layout test sees. initTestCase prepares a project file and reference
// layout blocks once, init gives each test and data row a fresh folder, and each test calls
// newWindow itself, except that the drop rows pass one window along.
class tst_mainwindow_startup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandLineFiles_data();
    void commandLineFiles();
    void commandLineInTheWindow();
    void drops_data();
    void drops();
    void dropsDuringAJob();

    void layoutFileRoundTrip();
    void layoutFileErrors_data();
    void layoutFileErrors();
    void layoutFileKeptOnScreen_data();
    void layoutFileKeptOnScreen();
    void frameKeptOnScreenByTheWindowManager_data();
    void frameKeptOnScreenByTheWindowManager();
    void removeFolderContents();

    void languageChange();
    void qtTexts_data();
    void qtTexts();
    void maintenanceKeys();

private:
    // Valid only between init and cleanup, which create and remove the folder. The file need not
    // exist: some tests use names that are never written.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Unshown, so that its size is the form's or the layout file's.
    void newWindow();
    // Model loads need the view.
    void showWindow()
    {
        m_window->show();
        QVERIFY(waitExposed(m_window));
    }
    // Both conditions count: with files still queued, the end of one load is not the end of the
    // work. The wait runs the event loop, which lets the jobs finish. A timeout marks the test as
    // failed but returns only from this helper.
    void waitIdle() { QTRY_VERIFY_WITH_TIMEOUT(!a.busy() && a.pending().isEmpty(), 60000); }
    // Lies in the data folder and not in the test's own one, so it outlasts m_dir and cleanup has
    // to remove it by hand.
    QString layoutFile() const { return CGlobalSettings::dataDir + "/windows/mwsettings.dat"; }

    std::unique_ptr<QTemporaryDir> m_dir;
    // The form's size, and the layout blocks of a window resized to 900 x 650.
    QSize m_formSize;
    // Taken once in initTestCase, these serve as known good blocks from which layoutFileErrors
    // builds damaged files.
    QByteArray m_geometry;
    QByteArray m_state;
    // Lives as long as the test object, unlike m_dir, so the project in it can be opened by every
    // test.
    QTemporaryDir m_fixtures;
    QString m_project;
    // Owned here and deleted by hand. Null means that no window is open, which drops() uses to
    // decide whether to build one. After each delete it must be reset, or newWindow would delete
    // the same window twice.
    MainWindow* m_window = nullptr;
    MainWindowAccess a{nullptr};
};

void tst_mainwindow_startup::initTestCase()
{
    newWindow();
    m_formSize = m_window->size();
    m_window->resize(900, 650);
    // The layout tests tell a restored window from an unrestored one by its size alone, so the two
    // sizes must differ.
    QVERIFY(m_formSize != m_window->size());
    m_geometry = m_window->saveGeometry();
    m_state = m_window->saveState(0);

    // A project of one cube.
    const QString cube = m_fixtures.filePath("cube.stl");
    QVERIFY(writeFile(cube, binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20))));
    m_project = m_fixtures.filePath("p.kvpro");
    showWindow();
    m_window->loadModelFile(cube);
    waitIdle();
    // Stands in for the save dialog and returns the project path without user input. It stays
    // installed until the empty functions below replace it.
    MainWindow::setFileDialogs([this](QWidget*, const QString&, const QString&, const QString&) { return m_project; },
                               {});
    a.ui()->actionSaveProjectAs->trigger();
    waitIdle();
    MainWindow::setFileDialogs({}, {});
    QVERIFY(QFileInfo(m_project).size() > 100);
    // Deletes the window and then the layout file it wrote on closing. Without this the first test
    // would open at 900 x 650 instead of the form's size.
    cleanup();
}

// Tests build the window they need.
void tst_mainwindow_startup::init()
{
    // Replaces the folder for each data row too, so files written by one row are never seen by the
    // next.
    m_dir = std::make_unique<QTemporaryDir>();
    for (const char* name : {"a.stl", "b.stl", "c.stl", "d.stl"})
        QVERIFY(writeFile(path(name), binaryStlOf(boxFacets(0, 0, 0, 10, 10, 10))));
}

void tst_mainwindow_startup::newWindow()
{
    // The old window goes first, because closing it writes the layout file that the new one reads
    // in its constructor. Tests that plant their own layout file delete the window beforehand,
    // which makes this a harmless delete of null.
    delete m_window;
    // The previous window removed the temporary folder.
    QDir().mkpath(CGlobalSettings::tempDir + "/projects");
    m_window = new MainWindow();
    // Has to follow each new window, since the helpers reach the window through this pointer.
    // Between a delete and the next newWindow it must not be used.
    a.w = m_window;
}

void tst_mainwindow_startup::cleanup()
{
    // The drop rows share one window.
    if (QTest::currentTestFunction() != QLatin1String("drops")) {
        delete m_window;
        m_window = nullptr;
    }
    // Comes after the window's deletion, which writes this file again. The first call removes a
    // file, pipe or link, the second a folder that a test put in its place.
    QFile::remove(layoutFile());
    QDir(layoutFile()).removeRecursively();
    m_dir.reset();
}

// ---- command line and drops

void tst_mainwindow_startup::commandLineFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QStringList>("projects");
    // "-o" starts collecting and any other option stops it: a.stl and b.stl are taken, "-x" makes
    // c.stl skipped, and the second "-o" brings d.stl in.
    QTest::newRow("options pause collecting")
        << QStringList{"prog", "-o", "a.stl", "b.stl", "-x", "c.stl", "-o", "d.stl"}
        << QStringList{"a.stl", "b.stl", "d.stl"} << QStringList{};
    QTest::newRow("model and project") << QStringList{"prog", "-o", "a.stl", "p.kvpro", "q.kvpro"}
                                       << QStringList{"a.stl"} << QStringList{"p.kvpro", "q.kvpro"};
    QTest::newRow("no -o") << QStringList{"prog", "a.stl", "p.kvpro"} << QStringList{} << QStringList{};
    QTest::newRow("-o then only options") << QStringList{"prog", "-o", "-x", "-y"} << QStringList{} << QStringList{};
    QTest::newRow("-o is case-sensitive and whole")
        << QStringList{"prog", "-O", "a.stl", "-oa", "b.stl", "-o=c.stl"} << QStringList{} << QStringList{};
    // Suffixes match in any case, names of other types are passed over, and a second "-o" while
    // already collecting changes nothing, so e.stl is still taken.
    QTest::newRow("types by suffix") << QStringList{"prog",   "-o",      "A.STL", "x.gcode",
                                                    "folder", "Q.KvPro", "-o",    "e.stl"}
                                     << QStringList{"A.STL", "e.stl"} << QStringList{"Q.KvPro"};
    // With a single argument the first and the last one are the same, so both log checks of the
    // test look for argument 0.
    QTest::newRow("program path only") << QStringList{"/opt/x.stl"} << QStringList{} << QStringList{};
}

void tst_mainwindow_startup::commandLineFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, models);
    QFETCH(QStringList, projects);
    LogCapture log;
    // The leading "::" is needed: inside the class the plain name would find the test method
    // instead of the free function.
    const StartFiles files = ::commandLineFiles(arguments);
    QCOMPARE(files.models, models);
    QCOMPARE(files.projects, projects);
    QVERIFY(logHas(log, QString("The 0 th argument is \"%1\"").arg(arguments.first())));
    // Arguments are logged from index 0 to size - 1, so the last index shows that the whole list
    // was walked, skipped entries included.
    QVERIFY(logHas(log, QString("The %1 th argument is").arg(arguments.size() - 1)));
}

void tst_mainwindow_startup::commandLineInTheWindow()
{
    newWindow();
    showWindow();
    // The test's own arguments hold no "-o".
    m_window->openFileOnStart();
    QVERIFY(!a.busy());
    QCOMPARE(a.plate()->getObjectCount(), 0);

    a.openStartFiles(
        ::commandLineFiles({"prog", "-o", path("a.stl"), path("b.stl"), "-x", path("c.stl"), "-o", path("d.stl")}));
    waitIdle();
    QCOMPARE(a.plate()->getObjectCount(), 3);
    // The list runs from newest to oldest. Loading in the order a, b, d therefore gives d, b, a,
    // and only the first three are compared because older entries may follow.
    QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::ModelFile).mid(0, 3),
             (QStringList{path("d.stl"), path("b.stl"), path("a.stl")}));

    LogCapture log;
    // The plate holds three objects by now, so opening a project asks before clearing it.
    answerYes();
    // Once a project is among the files, the models are dropped and only the first project opens.
    // That is why nothing is pending, the second project need not exist, and the count below falls
    // from 3 to the project's single cube.
    a.openStartFiles(::commandLineFiles({"prog", "-o", path("a.stl"), m_project, path("q.kvpro")}));
    QVERIFY(a.pending().isEmpty());
    QVERIFY(logHas(log, QString("Try to open the first project file: \"%1\"").arg(m_project)));
    waitIdle();
    QCOMPARE(a.plate()->getObjectCount(), 1);
    QCOMPARE(a.projectFileName(), m_project);
}

void tst_mainwindow_startup::drops_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("queued"); // left pending right after the drop
    QTest::addColumn<int>("objects");
    QTest::addColumn<QString>("project");
    QTest::newRow("folder") << QStringList{"."} << false << 0 << 0 << QString();
    QTest::newRow("gcode") << QStringList{"x.gcode"} << false << 0 << 0 << QString();
    QTest::newRow("remote url") << QStringList{"http://127.0.0.1/a.stl"} << false << 0 << 0 << QString();
    QTest::newRow("gcode beside a model") << QStringList{"x.gcode", "a.stl"} << true << 0 << 1 << QString();
    // The first model starts loading during the drop itself, so two of the three are still queued
    // right after it.
    QTest::newRow("three models") << QStringList{"a.stl", "b.stl", "c.stl"} << true << 2 << 3 << QString();
    // The project (of one cube) replaces the plate.
    QTest::newRow("model with project") << QStringList{"a.stl", "p.kvpro", "q.kvpro"} << true << 0 << 1 << "p.kvpro";
}

void tst_mainwindow_startup::drops()
{
    QFETCH(QStringList, files);
    QFETCH(bool, accepted);
    QFETCH(int, queued);
    QFETCH(int, objects);
    QFETCH(QString, project);
    QStringList paths;
    // The project is the one from initTestCase, while the other names point into this row's
    // folder. There "." stands for the folder itself.
    for (const QString& file : files)
        paths << (file.contains("://") ? file : file == "p.kvpro" ? m_project : path(file));
    // Declared before the events so that it outlives them.
    std::unique_ptr<QMimeData> data(urlData(paths));
    if (!m_window) {
        newWindow();
        showWindow();
    }
    // The window is shared between the rows, so earlier rows may have left objects on the plate
    // and the counts are taken relative to this.
    const int before = a.plate()->getObjectCount();
    // An empty plate raises no question, so an answer is prepared only when one will be asked.
    if (!project.isEmpty() && before > 0)
        answerYes();

    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window, &enter);
    QCOMPARE(enter.isAccepted(), accepted);

    // The drop reaches only a window that accepted the drag.
    LogCapture log;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window, &drop);
    QCOMPARE(drop.isAccepted(), accepted);
    // Must be checked before waitIdle, which drains the queue.
    QCOMPARE(a.pending().size(), queued);
    QCOMPARE(logHas(log, "Dropped file:"), accepted);
    QCOMPARE(logHas(log, "Try to open the first project file: \"" + m_project + "\""), !project.isEmpty());
    waitIdle();
    // Models add to what was there, a project replaces it: after three models on a plate of one
    // object there are 4, after the project there is 1.
    QCOMPARE(a.plate()->getObjectCount(), project.isEmpty() ? before + objects : objects);
    if (!project.isEmpty())
        QCOMPARE(a.projectFileName(), m_project);
}

// One window goes through all the steps, so the counts build on each other: 3 after the first
// loads, 4 after the save, 2 once the project has replaced the plate and b.stl has joined it, and
// 3 at the end.
void tst_mainwindow_startup::dropsDuringAJob()
{
    // Sends both events directly, without running the event loop in between, so that the job under
    // way is still busy when the files arrive. The result tells whether the drop was accepted.
    auto dropFiles = [this](const QStringList& names) {
        QStringList paths;
        for (const QString& name : names)
            paths << path(name);
        std::unique_ptr<QMimeData> data(urlData(paths));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window, &drop);
        return drop.isAccepted();
    };
    newWindow();
    showWindow();

    // Models dropped while a model loads wait for it.
    m_window->loadModelFile(path("a.stl"));
    QVERIFY(a.busy());
    QVERIFY(dropFiles({"b.stl", "c.stl"}));
    QCOMPARE(a.pending(), (QStringList{path("b.stl"), path("c.stl")}));
    waitIdle();
    QCOMPARE(a.plate()->getObjectCount(), 3);
    QCOMPARE(CGlobalSettings::getRecentFiles(CGlobalSettings::ModelFile).mid(0, 3),
             (QStringList{path("c.stl"), path("b.stl"), path("a.stl")}));

    // A model dropped during a save loads when the save ends.
    MainWindow::setFileDialogs(
        [this](QWidget*, const QString&, const QString&, const QString&) { return path("all.stl"); }, {});
    a.ui()->actionSaveModelAs->trigger();
    QVERIFY(a.busy());
    QVERIFY(dropFiles({"d.stl"}));
    QCOMPARE(a.pending(), QStringList{path("d.stl")});
    waitIdle();
    MainWindow::setFileDialogs({}, {});
    // A binary STL starts with an 80-byte header and a 4-byte facet count, so more than 84 bytes
    // means that at least one facet was written.
    QVERIFY(QFileInfo(path("all.stl")).size() > 84);
    QCOMPARE(a.plate()->getObjectCount(), 4);

    // A model dropped while a project opens loads after it.
    answerYes();
    m_window->openProjectFile(m_project);
    QVERIFY(a.busy());
    QVERIFY(dropFiles({"b.stl"}));
    waitIdle();
    QCOMPARE(a.projectFileName(), m_project);
    QCOMPARE(a.plate()->getObjectCount(), 2);

    // A project dropped during a job is refused, with the models beside it.
    m_window->loadModelFile(path("a.stl"));
    LogCapture log;
    // The refusal covers the whole drop: b.stl is not queued either, and the final count rises
    // only by the a.stl already loading, from 2 to 3.
    QVERIFY(!dropFiles({"b.stl", "p.kvpro"}));
    QCOMPARE(m_window->statusBar()->currentMessage(), QString("Wait until the current job has ended."));
    QVERIFY(a.pending().isEmpty());
    QVERIFY(!logHas(log, "Try to open"));
    waitIdle();
    QCOMPARE(a.plate()->getObjectCount(), 3);
}

// ---- window-layout file

void tst_mainwindow_startup::layoutFileRoundTrip()
{
    newWindow();
    m_window->resize(900, 650);
    const QByteArray geometry = m_window->saveGeometry();
    const QByteArray state = m_window->saveState(0);
    // Closing writes the layout file, which is then compared with the blocks taken just before.
    delete m_window;
    m_window = nullptr;

    const QByteArray bytes = readFile(layoutFile());
    // The file is one length byte, the geometry, then the state up to the end with no length of
    // its own. For a geometry of 66 bytes the first byte is 66 and the state begins at offset 67.
    // A single byte can express no length above 255.
    QCOMPARE(bytes.left(1), QByteArray(1, char(geometry.size())));
    QCOMPARE(bytes.mid(1, geometry.size()), geometry);
    QCOMPARE(bytes.mid(1 + geometry.size()), state);

    LogCapture log;
    newWindow();
    // Checked without showing the window, so the size must already be restored by the constructor.
    QCOMPARE(m_window->size(), QSize(900, 650));
    QVERIFY(!logHas(log, "mwsettings.dat"));
}

void tst_mainwindow_startup::layoutFileErrors_data()
{
    QTest::addColumn<QString>("content"); // G the geometry, S the state, N its length byte, x junk
    QTest::addColumn<QString>("logged");
    QTest::addColumn<bool>("geometryRestored");
    QTest::newRow("length beyond the end") << "\xff G S"
                                           << "Error reading" << false;
    // The geometry is complete here, yet it must not be applied: a file that ends before the state
    // counts as unreadable as a whole.
    QTest::newRow("no state") << "N G"
                              << "Error reading" << false;
    QTest::newRow("length byte only") << "N"
                                      << "Error reading" << false;
    QTest::newRow("empty") << ""
                           << "Error reading" << false;
    // The length 5 matches the five bytes of "junk!", so splitting the file succeeds and it is the
    // geometry itself that gets rejected.
    QTest::newRow("junk geometry") << "\x05 x S"
                                   << "Error reading" << false;
    // The geometry is applied before the state is tried, so the window takes the saved size
    // although an error is logged.
    QTest::newRow("junk state") << "N G x"
                                << "Error reading" << true;
    QTest::newRow("unreadable") << "folder"
                                << "Failed to open" << false;
    // A pipe could block the reader and /dev/zero never ends, so these have to be turned down at
    // opening rather than while reading. "->" marks a link to what follows it.
    for (const char* kind : {"fifo", "->/dev/zero", "->/dev/null", "->folder"})
        QTest::newRow(kind) << kind << "Failed to open" << false;
}

// Nothing restored leaves the form's size.
void tst_mainwindow_startup::layoutFileErrors()
{
    QFETCH(QString, content);
    QFETCH(QString, logged);
    QFETCH(bool, geometryRestored);
    QByteArray bytes;
    // The named tokens are tested before the single-character case, which would otherwise take G,
    // S, N and x as raw bytes. Longer words such as "folder" add nothing, since they choose the
    // kind of file further down.
    for (const QString& part : content.split(' ', Qt::SkipEmptyParts)) {
        if (part == "G")
            bytes += m_geometry;
        else if (part == "S")
            bytes += m_state;
        else if (part == "N")
            bytes += char(m_geometry.size());
        else if (part == "x")
            bytes += "junk!";
        else if (part.size() == 1)
            bytes += char(part.at(0).unicode());
    }
    // A window left by the drop rows would write its own layout when it closes.
    delete m_window;
    m_window = nullptr;
    QFile::remove(layoutFile());
    // Serves as the target of the folder link. It must still be empty at the end, which shows that
    // the layout was not written through the link.
    const QString elsewhere = path("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    if (content == "folder")
        QVERIFY(QDir().mkpath(layoutFile()));
    else if (content == "->folder")
        QVERIFY(makeIrregularFile(layoutFile(), "->" + QFile::encodeName(elsewhere)));
    else if (content == "fifo" || content.startsWith("->"))
        QVERIFY(makeIrregularFile(layoutFile(), content.toLatin1()));
    else
        QVERIFY(writeFile(layoutFile(), bytes));

    // Started before the window is built, because the layout is read and its errors are logged
    // during construction.
    LogCapture log;
    newWindow();
    // Gone before anything can fail: the window writes its layout when it
    // closes, and a write through a link to a device as root could replace
    // the device.
    if (content.startsWith("->/dev/"))
        QVERIFY(QFile::remove(layoutFile()));
    QVERIFY(logHas(log, logged + " " + layoutFile()));
    QCOMPARE(m_window->size(), geometryRestored ? QSize(900, 650) : m_formSize);
    // The next window to close writes its layout again, which a folder in
    // its place would refuse with a warning box.
    if (content == "folder")
        QVERIFY(QDir(layoutFile()).removeRecursively());
    // The layout written at the close replaces a pipe or a link.
    delete m_window;
    m_window = nullptr;
    const QFileInfo written(layoutFile());
    // isFile() follows links and would be true for a link to a file, so the link has to be ruled
    // out separately.
    QVERIFY(written.isFile() && !written.isSymLink());
    QVERIFY(QDir(elsewhere).isEmpty());
}

void tst_mainwindow_startup::layoutFileKeptOnScreen_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QString>("size"); // "kept", "bounded" to the screen, or the "form"'s when damaged
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("from a bigger screen") << QRect(0, 0, 3841, 2161) << "bounded";
    // One pixel too many in height: only the height is cut, and the width stays at 900 on a screen
    // at least that wide.
    QTest::newRow("a little taller than the screen") << QRect(100, 50, 900, area.height() + 1) << "bounded";
    QTest::newRow("absurd") << QRect(0, 0, 30000, 30000) << "bounded";
    QTest::newRow("negative size") << QRect(200, 100, -500, -300) << "form";
    // Only 101 columns and 51 rows of the window would be visible here. The size fits, so the
    // window has to be moved rather than resized.
    QTest::newRow("beyond the lower right") << QRect(area.right() - 100, area.bottom() - 50, 900, 650) << "kept";
    QTest::newRow("far off the screen") << QRect(-30000, 30000, 900, 650) << "kept";
    // Below the window's minimum, which would grow it off the screen.
    QTest::newRow("1 x 1 far off") << QRect(5000, 5000, 1, 1) << "form";
    const int nanBits = 0x7fc00000;
    // Equal corners make a rectangle of 1 x 1, because a QRect includes both of its corner points.
    // Its position is far beyond any screen.
    QTest::newRow("NaN bits") << QRect(QPoint(nanBits, nanBits), QPoint(nanBits, nanBits)) << "form";
    // Starting 9 pixels before the last column and row, it lies wholly on the screen, so it is the
    // size alone that brings back the form's.
    QTest::newRow("10 x 10 in the lower right") << QRect(area.right() - 9, area.bottom() - 9, 10, 10) << "form";
}

// Whatever size and place the layout file holds, the window opens whole on
// the screen.
void tst_mainwindow_startup::layoutFileKeptOnScreen()
{
    QFETCH(QRect, saved);
    QFETCH(QString, size);
    delete m_window;
    m_window = nullptr;
    // The state is a good one, so whatever differs from the saved rectangle comes from the
    // handling of the geometry.
    QVERIFY(writeFile(layoutFile(), WindowLayoutFile::encode(geometryBlock(saved), m_state)));

    newWindow();

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A kept size must come back unchanged. The other two are limited in width and height
    // separately, the form's included, since a small screen may not hold it.
    const QSize expected =
        size == "kept" ? saved.size() : (size == "form" ? m_formSize : saved.size()).boundedTo(area.size());
    QCOMPARE(m_window->size(), expected);
    QVERIFY(area.contains(m_window->geometry()));
    showWindow();
    // After showing, the outer frame is checked as well, and the size once more, in case showing
    // the window changed either.
    QVERIFY(area.contains(m_window->frameGeometry()));
    QCOMPARE(m_window->size(), expected);
}

void tst_mainwindow_startup::frameKeptOnScreenByTheWindowManager_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::newRow("shown") << false;
    QTest::newRow("opened maximized, then restored") << true;
}

// A window as tall as the screen (a damaged layout's form size on a screen no
// taller than it, or a layout of a taller screen) under a window manager,
// which frames it: the frame stays on the screen, title bar included, as the
// window shows and after the window manager's restore, which puts back the
// rectangle of before the maximising.
void tst_mainwindow_startup::frameKeptOnScreenByTheWindowManager()
{
    QFETCH(bool, maximized);
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        QFAIL("openbox is not installed: run scripts/install-deps.sh");
    QProcess manager;
    manager.setProcessChannelMode(QProcess::MergedChannels);
    manager.start(QStringLiteral("openbox"), {"--sm-disable", "--startup", "echo managing"});
    // Stops the window manager on every way out, failed checks included. Being declared after the
    // process, it runs before the process object is destroyed.
    const auto stop = qScopeGuard([&manager] {
        manager.terminate();
        manager.waitForFinished(-1);
    });
    QByteArray said;
    // The startup command prints the word once the manager is running. Output may arrive in
    // pieces, so it is gathered until the word is complete. If the process ends early, the wait
    // returns false and the gathered text, with the error channel merged in, becomes the failure
    // message.
    while (!said.contains("managing")) {
        QVERIFY2(manager.waitForReadyRead(-1), said.constData());
        said += manager.readAll();
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    delete m_window;
    m_window = nullptr;
    // The inner rectangle alone fills the height of the screen, so any title bar added by the
    // manager would push the frame off it unless the window gives way.
    QVERIFY(writeFile(layoutFile(),
                      WindowLayoutFile::encode(geometryBlock(QRect(100, area.top(), 900, area.height())), m_state)));
    newWindow();

    // Frame and inner geometry are equal until the manager has put its decoration around the
    // window.
    const auto framed = [this] { return m_window->frameGeometry() != m_window->geometry(); };
    // Stays a null rectangle when the window is simply shown, so the comparison at the end holds
    // at once. After maximising it carries the maximised geometry, and the comparison then waits
    // until the restore has really taken effect.
    QRect before;
    if (maximized) {
        m_window->showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(framed() && m_window->frameGeometry().size() == area.size(), kEventWaitMs);
        before = m_window->geometry();
        m_window->showNormal();
    } else {
        m_window->show();
    }
    QTRY_VERIFY2_WITH_TIMEOUT(framed() && m_window->geometry() != before && area.contains(m_window->frameGeometry()),
                              qPrintable(QString("frame at %1, %2, %3 x %4")
                                             .arg(m_window->frameGeometry().x())
                                             .arg(m_window->frameGeometry().y())
                                             .arg(m_window->frameGeometry().width())
                                             .arg(m_window->frameGeometry().height())),
                              kEventWaitMs);
}

void tst_mainwindow_startup::removeFolderContents()
{
    newWindow();
    const QString root = path("work");
    const QString outside = path("outside");
    QVERIFY(QDir().mkpath(root + "/sub/.hidden"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(writeFile(outside + "/keep.txt", "keep"));
    QVERIFY(writeFile(root + "/.hidden.txt", "x"));
    QVERIFY(writeFile(root + "/sub/.hidden/f.txt", "x"));
    // The two links, one to a folder and one to a file, must be removed as links. Following either
    // would delete keep.txt outside the tree.
    QVERIFY(QFile::link(outside, root + "/link"));
    QVERIFY(QFile::link(outside + "/keep.txt", root + "/sub/filelink"));
    a.removeFolderContents(root);
    // The folder itself goes too, not just its contents, and hidden entries do not hold it back.
    QVERIFY(!QFileInfo::exists(root));
    QCOMPARE(readFile(outside + "/keep.txt"), QByteArray("keep"));
}

// ---- language and keys

void tst_mainwindow_startup::languageChange()
{
    newWindow();
    // The program's own languages step aside: ":/lang/de" is the test's file.
    Q_CLEANUP_RESOURCE(lang);
    MainWindow::addRecentFile(path("a.stl"), false);
    // Undo and Redo are found by position, as the last two entries of the Edit menu, so an entry
    // added after them would break this test.
    QAction* undo = a.ui()->menuEdit->actions().at(a.ui()->menuEdit->actions().size() - 2);
    QAction* redo = a.ui()->menuEdit->actions().last();
    QCOMPARE(undo->text(), QString("&Undo"));
    QCOMPARE(redo->text(), QString("&Redo"));
    const QString recent = a.recentFiles()[0]->text();
    QCOMPARE(recent, QString("&1 a.stl"));
    QSignalSpy language(m_window, &MainWindow::SetLanguage);

    m_window->onSetNewLanguage("de");
    // takeFirst also empties the spy, so the next check sees only the signal of the next switch.
    QCOMPARE(language.takeFirst(), (QVariantList{true, "de"}));
    // The application posts the language change to its windows.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), QString("Korvalinder Arbeitsplatz"), kEventWaitMs);
    QCOMPARE(a.ui()->actionNew->text(), QString("Neu"));
    // These two keep their English text although the German file has an entry for "&Undo" in the
    // MainWindow context, as the translate call further down shows.
    QCOMPARE(undo->text(), QString("&Undo"));
    QCOMPARE(redo->text(), QString("&Redo"));
    QCOMPARE(a.dashboardButton()->text(), QString("<< Dashboard machine"));
    QCOMPARE(a.recentFiles()[0]->text(), recent);
    QCOMPARE(tr("&Undo"), QString("&Undo")); // other contexts untouched

    // Other codes look for the system locale's file among the installed ones.
    m_window->onSetNewLanguage("xx");
    QCOMPARE(language.takeFirst(), (QVariantList{true, "xx"}));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), QString("Korvalinder desktop"), kEventWaitMs);
    QCOMPARE(a.ui()->actionNew->text(), QString("New"));

    const QString appDir = CGlobalSettings::appDir;
    // Points the search for installed translations at the test's folder. The file copied there
    // carries the system locale's name, so the unknown code "xx" now finds German where it found
    // nothing before.
    CGlobalSettings::appDir = m_dir->path();
    QVERIFY(QDir().mkpath(CGlobalSettings::getTranslationsDir()));
    QVERIFY(QFile::copy(":/lang/de",
                        CGlobalSettings::getTranslationsDir() + "zuruduvudedadudoro_" + QLocale::system().name()));
    QVERIFY(a.loadLanguage("xx"));
    CGlobalSettings::appDir = appDir;
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), QString("Korvalinder Arbeitsplatz"), kEventWaitMs);
    QCOMPARE(QCoreApplication::translate("MainWindow", "&Undo"), QString("&Rückgängig"));

    // ":/lang/en" does not exist: English is the source text.
    QVERIFY(a.loadLanguage("en"));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), QString("Korvalinder desktop"), kEventWaitMs);
    Q_INIT_RESOURCE(lang);
}

void tst_mainwindow_startup::qtTexts_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"de", "fr", "es", "it", "ja", "ru", "en"})
        QTest::newRow(code) << code;
}

// Qt's own buttons and dialogs follow a language switch, and back to English.
void tst_mainwindow_startup::qtTexts()
{
    QFETCH(QString, code);
    newWindow();
    QVERIFY(a.loadLanguage(code));
    QCOMPARE(qtStandardTexts(), installedQtStandardTexts(code));
    // Guards against both sides being English, which would make the comparison above pass without
    // any translation loaded.
    if (code != "en")
        QVERIFY(qtStandardTexts()[1] != "Cancel");
}

void tst_mainwindow_startup::maintenanceKeys()
{
    newWindow();
    a.ui()->actionVideo->setEnabled(true); // as when connected, but no command controller here
    for (int key : {Qt::Key_Q, Qt::Key_R, Qt::Key_M, Qt::Key_V}) {
        for (Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
              Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)}) {
            // A key event starts out accepted, and QWidget's default handler ignores it. Still
            // being accepted afterwards means that the window handled the key itself, here for
            // each of the 4 keys with 3 sets of modifiers.
            QKeyEvent press(QEvent::KeyPress, key, modifiers);
            QApplication::sendEvent(m_window, &press);
            QVERIFY2(press.isAccepted(), qPrintable(QKeySequence(key | int(modifiers)).toString()));
        }
    }
    // Other keys must fall through to the default handler even with Shift held, so that the window
    // does not swallow keys it has no use for.
    for (int key : {Qt::Key_A, Qt::Key_Z, Qt::Key_F5}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier);
        QApplication::sendEvent(m_window, &press);
        QVERIFY(!press.isAccepted());
    }
}

int main(int argc, char** argv)
{
    CGlobalSettings::initFolders();
    CApplication app(argc, argv);
    // Declared after the application so that it is destroyed first, while the application object
    // still exists.
    tst_mainwindow_startup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_startup.moc"
