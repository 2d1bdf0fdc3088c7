// The real window with the program folder's launcher and the real engine:
// load a cube, see it, have it sliced, save its G-code, close.
#include "app/CGlobalSettings.h"
#include "engineGCode.h"
#include "eventWait.h"
#include "glViewFixtures.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "popups/rotateModelForm.h"
#include "popups/scaleModelForm.h"
#include "popups/translateModelForm.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The colour at a plate point in a freshly painted and shown frame of the view.
QColor colourAt(GLWidget* view, float x, float y, float z)
{
    view->repaint();
    const QImage frame = view->grabFrameBuffer();
    const QPoint p = projectInView(view, x, y, z);
    return frame.pixelColor(p.x(), frame.height() - 1 - p.y());
}

bool modelHue(const QColor& c)
{
    return c.red() > c.green() + 20 && c.green() > c.blue() + 20;
}

} // namespace

class tst_mainwindow_endtoend : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadSliceSaveAndClose();
    void closingDuringASliceLeavesNoEngine();
    void gcodeActionsFollowThePlateAndSettings_data();
    void gcodeActionsFollowThePlateAndSettings();
    void raftSupportAndAdaptiveLayersOffered();

private:
    // Loads the cube through the menu command; returns the window's status texts meanwhile.
    QStringList loadCube();
    // Save, Encrypt and Send (a printer being connected), each enabled or not.
    QList<bool> gcodeActions() const;
    // One quick-settings step: the first extruder's layer height.
    void changeLayerHeight(double height);
    void changeExpertSettings();
    // A plate edit that asks for no slice (in the open tool, if any), after
    // which the G-code is offered nowhere; then the request of the next slice.
    void editWithoutSlice(const QString& edit, QAction* tool);

    QTemporaryDir m_dir;
    MainWindow* m_window = nullptr;
    MainWindowAccess a{nullptr};
};

void tst_mainwindow_endtoend::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("CuraEngine")).isEmpty())
        QFAIL("CuraEngine is not installed: run scripts/install-deps.sh");
    CGlobalSettings::initFolders();
    CGlobalSettings::appDir = QStringLiteral(KORV_PROGRAM_DIR);
    // A loaded test machine may take more than the usual second to start the launcher.
    CSlicer::setProbeTimeout(60000);
    QVERIFY(writeFile(m_dir.filePath("cube.stl"), binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20))));
}

void tst_mainwindow_endtoend::init()
{
    QDir().mkpath(CGlobalSettings::tempDir + "/projects");
    m_window = new MainWindow();
    a.w = m_window;
    m_window->resize(1200, 900);
    m_window->show();
    QVERIFY(waitExposed(m_window));
}

void tst_mainwindow_endtoend::cleanup()
{
    delete m_window;
    m_window = nullptr;
    MainWindow::setFileDialogs({}, {});
}

QStringList tst_mainwindow_endtoend::loadCube()
{
    const QString cube = m_dir.filePath("cube.stl");
    MainWindow::setFileDialogs(
        {}, [cube](QWidget*, const QString&, const QString&, const QString&) { return QStringList{cube}; });
    QSignalSpy messages(m_window->statusBar(), &QStatusBar::messageChanged);
    a.ui()->actionLoadModel->trigger();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!a.busy(), 60000); }();
    QStringList texts;
    for (const QList<QVariant>& m : messages)
        texts << m.at(0).toString();
    return texts;
}

void tst_mainwindow_endtoend::loadSliceSaveAndClose()
{
    GLWidget* view = a.workspace()->getGLWidget();
    const QColor empty = colourAt(view, 0, 0, 10);
    QVERIFY2(!modelHue(empty), qPrintable(empty.name()));

    QSignalSpy sliced(a.slicer(), &CSlicer::SliceDone);
    QVERIFY(loadCube().contains("Model was loaded."));
    QCOMPARE(a.plate()->getObjectCount(), 1);
    QCOMPARE(a.undoStack()->count(), 1);
    float x = 0, y = 0;
    a.plate()->getObject(0)->getPosition(&x, &y);
    // Drawn once its storage is filled, on a thread that the view's warm-up may still hold.
    QColor model;
    QTRY_VERIFY2_WITH_TIMEOUT(modelHue(model = colourAt(view, x, y, 20)), qPrintable(model.name()), 60000);

    // The slice may have ended while the frame was waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!sliced.isEmpty(), 240000);
    QCOMPARE(sliced.first().at(0).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(a.ui()->actionSaveGCode->isEnabled() && !a.progressBar()->isVisible(), 60000);

    const QString out = m_dir.filePath("cube.gcode");
    MainWindow::setFileDialogs([out](QWidget*, const QString&, const QString&, const QString&) { return out; }, {});
    QSignalSpy messages(m_window->statusBar(), &QStatusBar::messageChanged);
    a.ui()->actionSaveGCode->trigger();
    QVERIFY(a.busy());
    QVERIFY(a.progressBar()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!a.busy(), 60000);
    QCOMPARE(messages.last().at(0).toString(), QString("G-Code was saved."));

    const QByteArray text = readFile(out);
    QVERIFY(text.contains(";LAYER:0"));
    QVERIFY(!text.contains("#P_TIME#"));
    // The plate's centre is the machine's centre.
    const GCode g = readGCode(out);
    QVERIFY(!g.moves.isEmpty());
    const double cx = 225 / 2.0 + x, cy = 203 / 2.0 + y;
    for (const Extrusion& m : g.moves) {
        if (m.type == "SKIRT")
            continue;
        QVERIFY2(std::fabs(m.x - cx) <= 10.01 && std::fabs(m.y - cy) <= 10.01,
                 qPrintable(QString("%1 %2 (%3)").arg(m.x).arg(m.y).arg(m.type)));
    }

    const QString temp = CGlobalSettings::tempDir;
    delete m_window;
    m_window = nullptr;
    QVERIFY(enginesUsing(temp).isEmpty());
    QVERIFY(!QDir(temp).exists());
}

void tst_mainwindow_endtoend::closingDuringASliceLeavesNoEngine()
{
    // Enough fine layers to keep the engine busy for a while.
    a.profile()->getBaseSettings(0)->LayerHeight = 0.05;
    QVERIFY(writeFile(m_dir.filePath("cube.stl"), binaryStlOf(boxFacets(0, 0, 0, 150, 150, 200))));
    QSignalSpy started(a.slicer(), &CSlicer::SliceStarted);
    loadCube();
    // The run may have started while the load was waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), kEventWaitMs);
    const QString temp = CGlobalSettings::tempDir;
    QTRY_VERIFY_WITH_TIMEOUT(!enginesUsing(temp).isEmpty(), kEventWaitMs);
    delete m_window;
    m_window = nullptr;
    QVERIFY(enginesUsing(temp).isEmpty());
}

QList<bool> tst_mainwindow_endtoend::gcodeActions() const
{
    return {a.ui()->actionSaveGCode->isEnabled(), a.ui()->actionEncryptGCode->isEnabled(),
            a.ui()->actionPrint->isEnabled()};
}

void tst_mainwindow_endtoend::changeLayerHeight(double height)
{
    CProfile* profile = a.profile();
    baseSettings base = *profile->getBaseSettings(0);
    advancedSettings advanced = *profile->getAdvancedSettings(0);
    expertSettings expert = *profile->getExpertSettings(0);
    base.LayerHeight = height;
    profileLoaderStruct bundle{&base, &advanced, &expert};
    a.watcher()->setSettings2({&bundle});
}

void tst_mainwindow_endtoend::changeExpertSettings()
{
    expertSettings expert = *a.profile()->getExpertSettings(0);
    expert.LineCount += 1;
    a.watcher()->setExpertSettings({&expert});
}

void tst_mainwindow_endtoend::editWithoutSlice(const QString& edit, QAction* tool)
{
    glWidgetContainer* ws = a.workspace();
    float x = 0, y = 0;
    a.plate()->getObject(0)->getPosition(&x, &y);
    QSignalSpy requested(a.plate(), &scene::StartSlicer);
    int asked = 0;
    MainWindow::setFileDialogs(
        [&asked](QWidget*, const QString&, const QString&, const QString&) {
            ++asked;
            return QString();
        },
        {});
    if (edit == "turn 90")
        ws->toolActionsOfObject().at(5)->trigger();
    else if (edit.startsWith("position"))
        emit ws->findChild<translateModelForm*>()->SetValue(double(x) + 30, 'X');
    else if (edit == "turn")
        emit ws->findChild<rotateModelForm*>()->SetValue(45.0f, 'z');
    else
        emit ws->findChild<scaleModelForm*>()->SetValue(1.5, 'a');
    // Before the view shows the edit, a command that bypasses its action saves nothing.
    a.ui()->actionSaveGCode->trigger();
    MainWindow::setFileDialogs({}, {});
    QCOMPARE(asked, 0);
    QTRY_COMPARE_WITH_TIMEOUT(gcodeActions(), QList<bool>({false, false, false}), kEventWaitMs);
    // Back where it was sliced, the plate gets its G-code again only from a new slice.
    if (edit == "position and back") {
        emit ws->findChild<translateModelForm*>()->SetValue(double(x), 'X');
        QTest::qWait(200);
        QCOMPARE(gcodeActions(), QList<bool>({false, false, false}));
    }
    QVERIFY(requested.isEmpty());
    if (tool)
        tool->trigger(); // closing the tool asks for the slice
    else
        a.plate()->profileChanged(); // the next edit that asks for one
    QVERIFY(!requested.isEmpty());
}

// Every edit of the plate or the settings, done, undone or done again, takes
// Save, Encrypt and Send away at once; they come back only with the G-code of
// the plate and settings as they are now.
void tst_mainwindow_endtoend::gcodeActionsFollowThePlateAndSettings_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("undo of a quick settings step") << "undo";
    QTest::newRow("undo of an expert step") << "expert undo";
    QTest::newRow("plate edit while a slice runs") << "plate";
    QTest::newRow("turn by 90 degrees") << "turn 90";
    QTest::newRow("position typed") << "position";
    QTest::newRow("position typed and typed back") << "position and back";
    QTest::newRow("turn typed in the open tool") << "turn";
    QTest::newRow("scale typed in the open tool") << "scale";
}
void tst_mainwindow_endtoend::gcodeActionsFollowThePlateAndSettings()
{
    QFETCH(QString, edit);
    const QList<bool> none{false, false, false}, all{true, true, true};
    a.ui()->actionVideo->setEnabled(true); // as when a printer is connected
    QSignalSpy done(a.slicer(), &CSlicer::SliceDone);
    QSignalSpy started(a.slicer(), &CSlicer::SliceStarted);
    const auto slicedAgain = [&] {
        done.clear();
        QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty() && done.last().at(0).toBool(), 240000);
        QTRY_COMPARE_WITH_TIMEOUT(gcodeActions(), all, 60000);
    };
    if (edit == "plate") {
        // Enough fine layers to keep the engine busy while the plate is edited.
        a.profile()->getBaseSettings(0)->LayerHeight = 0.05;
        QVERIFY(writeFile(m_dir.filePath("cube.stl"), binaryStlOf(boxFacets(0, 0, 0, 100, 100, 120))));
        loadCube();
        // The slice may have started while the load was waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), kEventWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!enginesUsing(CGlobalSettings::tempDir).isEmpty(), kEventWaitMs);
        QCOMPARE(gcodeActions(), none);
        // The run after the edit is a quick one.
        a.profile()->getBaseSettings(0)->LayerHeight = 0.3;
        done.clear();
        a.plate()->arrangeModels();
    } else if (edit == "undo" || edit == "expert undo") {
        QVERIFY(writeFile(m_dir.filePath("cube.stl"), binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20))));
        loadCube();
        slicedAgain();
        if (edit == "expert undo")
            changeExpertSettings();
        else
            changeLayerHeight(0.3);
        QCOMPARE(gcodeActions(), none);
        slicedAgain();
        a.undoStack()->undo();
    } else {
        QVERIFY(writeFile(m_dir.filePath("cube.stl"), binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20))));
        loadCube();
        const QList<QAction*> tools = a.workspace()->toolActionsOfObject();
        QAction* tool = edit == "turn" ? tools.at(2) : edit == "scale" ? tools.at(1) : nullptr;
        if (tool)
            tool->trigger(); // open before the slice
        slicedAgain();
        editWithoutSlice(edit, tool);
        if (QTest::currentTestFailed())
            return;
    }
    // The next run is said started from here on, however long the checks
    // below take on a loaded machine.
    started.clear();
    // At once, and within the slicer's delay: the old G-code is offered nowhere.
    QCOMPARE(gcodeActions(), none);
    a.ui()->actionPrint->trigger();
    QVERIFY(!QApplication::activeModalWidget());
    QTest::qWait(500);
    QCOMPARE(gcodeActions(), none);
    // A run stopped by the edit enables nothing; the next one does.
    bool early = false;
    QMetaObject::Connection watch = connect(a.slicer(), &CSlicer::SliceDone, this,
                                            [&] { early = early || (started.isEmpty() && gcodeActions() != none); });
    slicedAgain();
    disconnect(watch);
    QVERIFY(!early);
    QCOMPARE(started.size(), 1);
}

// A slab on a pillar, then Raft and Support ticked in the settings pop-up,
// then adaptive layers: each slice is offered for saving.
void tst_mainwindow_endtoend::raftSupportAndAdaptiveLayersOffered()
{
    QVERIFY(writeFile(m_dir.filePath("cube.stl"),
                      binaryStlOf(boxFacets(7.5, 7.5, 0, 12.5, 12.5, 10) + boxFacets(0, 0, 10, 20, 20, 15))));
    a.ui()->actionVideo->setEnabled(true); // as when a printer is connected
    QSignalSpy done(a.slicer(), &CSlicer::SliceDone);
    const auto offered = [&] {
        QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty() && done.last().at(0).toBool(), 240000);
        QTRY_COMPARE_WITH_TIMEOUT(gcodeActions(), QList<bool>({true, true, true}), 60000);
    };
    loadCube();
    offered();
    QAction* settings = nullptr;
    for (QAction* action : a.workspace()->findChildren<QAction*>()) {
        if (action->isCheckable() && action->text() == QLatin1String("Settings"))
            settings = action;
    }
    QVERIFY(settings);
    answerNextModalDialog(QDialog::Accepted, [](QDialog* popup) {
        popup->findChild<QCheckBox*>("checkBoxRaft")->click();
        popup->findChild<QCheckBox*>("checkBoxSupport")->click();
        popup->findChild<QPushButton*>("pushButtonPrint")->click();
    });
    done.clear();
    settings->trigger();
    QCOMPARE(a.profile()->getBaseSettings(0)->platformAdhesionType, 2);
    QVERIFY(a.profile()->getBaseSettings(0)->supportType != 0);
    offered();
    QVERIFY(readFile(CGlobalSettings::tempDir + "/temp.gcode").contains("\n;LAYER:-1\n"));

    expertSettings expert = *a.profile()->getExpertSettings(0);
    expert.AdaptiveLayerHeightEnabled = true;
    done.clear();
    a.watcher()->setExpertSettings({&expert});
    offered();
}

QTEST_MAIN(tst_mainwindow_endtoend)
#include "tst_mainwindow_endtoend.moc"
