// The 3D view as it is on screen, in the real window with the real engine:
// a big model shows from its load on, while the engine slices it and the
// cores are busy, and in every frame of a camera turn and of zoom steps; a
// plate emptied in the layer view shows no tool paths.
#include "app/CApplication.h"
#include "app/CGlobalSettings.h"
#include "app/processCores.h"
#include "eventWait.h"
#include "glViewFixtures.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "screenPixels.h"
#include "view/CGCode.h"
#include "view/CLayerLineArray.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include <QAction>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// Every core this process may run on kept busy while it lives.
class BusyCores
{
public:
    BusyCores()
    {
        for (int i = 0; i < processCores(); ++i)
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyCores()
    {
        m_stop = true;
        for (std::thread& t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

} // namespace

class tst_view_onscreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void bigModelShownWhileSlicedAndMoved();
    void emptiedPlateShowsNoToolPaths_data();
    void emptiedPlateShowsNoToolPaths();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void load(const QString& name);
    GLWidget* view() const { return a.workspace()->getGLWidget(); }
    // The screen position of a plate point in the view's last frame.
    QPoint onScreen(float x, float y, float z) const;
    // The screen rectangle around the object's box in the view's last frame.
    QRect screenBox(CPrintableObject* obj) const;
    // The view's next frame, on screen.
    void showFrame() const;
    void setViewMode(const QString& name) const;

    QTemporaryDir m_dir;
    MainWindow* m_window = nullptr;
    MainWindowAccess a{nullptr};
};

void tst_view_onscreen::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("CuraEngine")).isEmpty())
        QFAIL("CuraEngine is not installed: run scripts/install-deps.sh");
    CGlobalSettings::appDir = QStringLiteral(KORV_PROGRAM_DIR);
    // A million facets, 80 mm across.
    QVERIFY(writeFile(path("ball.stl"), ballStl(500, 40)));
    QVERIFY(writeFile(path("cube.stl"), binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20))));
}

void tst_view_onscreen::init()
{
    QDir().mkpath(CGlobalSettings::tempDir + "/projects");
    m_window = new MainWindow();
    a.w = m_window;
    m_window->resize(1024, 720);
    m_window->show();
    QVERIFY(waitExposed(m_window));
}

void tst_view_onscreen::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void tst_view_onscreen::load(const QString& name)
{
    StartFiles files;
    files.add(path(name));
    a.openStartFiles(files);
    a.waitIdle();
}

QPoint tst_view_onscreen::onScreen(float x, float y, float z) const
{
    const QPoint gl = projectInView(view(), x, y, z);
    return view()->mapToGlobal(QPoint(gl.x(), view()->height() - 1 - gl.y()));
}

QRect tst_view_onscreen::screenBox(CPrintableObject* obj) const
{
    float x = 0, y = 0, sx = 0, sy = 0, sz = 0;
    obj->getPosition(&x, &y);
    obj->getSize(&sx, &sy, &sz);
    QRect box;
    for (int c = 0; c < 8; ++c)
        box |= QRect(onScreen(x + (c & 1 ? sx : -sx) / 2, y + (c & 2 ? sy : -sy) / 2, c & 4 ? sz : 0), QSize(1, 1));
    return box.adjusted(-10, -10, 10, 10);
}

void tst_view_onscreen::showFrame() const
{
    view()->repaint();
    QCoreApplication::processEvents();
}

void tst_view_onscreen::setViewMode(const QString& name) const
{
    for (QAction* action : a.workspace()->findChildren<QAction*>())
        if (action->text() == name)
            action->trigger();
}

// Loaded while the engine slices it and every core is busy, the model shows
// within a few seconds; then every frame of a turn and of ten zoom steps
// shows it, the picture of its first frames under way or not.
void tst_view_onscreen::bigModelShownWhileSlicedAndMoved()
{
    QSignalSpy started(a.slicer(), &CSlicer::SliceStarted);
    QSignalSpy done(a.slicer(), &CSlicer::SliceDone);
    CPrintableObject* ball = nullptr;
    float x = 0, y = 0;
    const auto centre = [&] { return onScreen(x, y, 40); };
    const auto ballShown = [&] {
        const QColor c = screenArea(QRect(centre(), QSize(1, 1))).pixelColor(0, 0);
        return c.red() > 150 && c.green() > 100 && c.blue() < 100;
    };
    {
        const BusyCores busy;
        load("ball.stl");
        QCOMPARE(a.plate()->getObjectCount(), 1);
        ball = a.plate()->getObject(0);
        ball->getPosition(&x, &y);
        QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), 60000);
        QTRY_VERIFY2_WITH_TIMEOUT(ballShown(), "the ball never showed", 120000);
        QVERIFY2(done.isEmpty(), "the ball showed only once the engine had sliced it");
    }
    const ViewMouse mouse{view()};
    QPoint at = mouse.at(x, y, 40);
    mouse.send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    for (int step = 1; step <= 8; ++step) {
        at += QPoint(20, step % 2 ? 6 : -6);
        mouse.send(QEvent::MouseMove, at, Qt::NoButton, Qt::RightButton);
        showFrame();
        QVERIFY2(ballShown(), qPrintable(QString("turn step %1").arg(step)));
    }
    mouse.send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    for (int step = 1; step <= 10; ++step) {
        const QPoint p = mouse.at(x, y, 40);
        QWheelEvent wheel(QPointF(p), QPointF(view()->mapToGlobal(p)), QPoint(), QPoint(0, step <= 5 ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view(), &wheel);
        showFrame();
        QVERIFY2(ballShown(), qPrintable(QString("zoom step %1").arg(step)));
    }
}

void tst_view_onscreen::emptiedPlateShowsNoToolPaths_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("New") << "new";
    QTest::newRow("last object deleted") << "delete";
    QTest::newRow("load undone") << "undo";
}

// The sliced cube's tool paths in the layer view go with the plate's last
// object, the slider moves through no layer, and the layer view entered
// again shows none from the cache left behind.
void tst_view_onscreen::emptiedPlateShowsNoToolPaths()
{
    QFETCH(QString, how);
    setViewMode("Layers");
    load("cube.stl");
    CPrintableObject* cube = a.plate()->getObject(0);
    auto* slider = a.workspace()->findChild<QSlider*>();
    QTRY_VERIFY_WITH_TIMEOUT(slider->maximum() > 0 && a.slicer()->isPlateAsSliced(), 120000);
    showFrame();
    const QRect area = screenBox(cube);
    QTRY_VERIFY2_WITH_TIMEOUT(colouredPixels(screenArea(area)) > 100, "no tool paths showed", 120000);

    if (how == "new") {
        answerNextModalDialog(QDialog::Rejected, [](QDialog* dialog) {
            qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Yes)->click();
        });
        a.ui()->actionNew->trigger();
    } else if (how == "delete") {
        view()->setCurrentObject(cube);
        a.workspace()->onDelete();
    } else {
        a.undoStack()->undo();
    }
    QCOMPARE(a.plate()->getObjectCount(), 0);
    QCoreApplication::processEvents();
    showFrame();
    QCOMPARE(colouredPixels(screenArea(area)), 0);
    QCOMPARE(slider->maximum(), 0);

    setViewMode("Normal");
    setViewMode("Layers");
    // A run stopped with the plate ends; none of the cache left behind comes.
    QTRY_VERIFY_WITH_TIMEOUT(!a.workspace()->getGCode()->isRunning(), kEventWaitMs);
    QCOMPARE(view()->getLineView()->getVisibleVertexCount(), 0);
    showFrame();
    QCOMPARE(colouredPixels(screenArea(area)), 0);
    QCOMPARE(slider->maximum(), 0);
}

int main(int argc, char** argv)
{
    CGlobalSettings::initFolders();
    CApplication app(argc, argv);
    tst_view_onscreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_view_onscreen.moc"
