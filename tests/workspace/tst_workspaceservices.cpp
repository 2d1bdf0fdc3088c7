// The workspace's services to the main window and its side of the layer
// preview, with the real preview thread.
#include "../model/modelFixtures.h"
#include "../view/glViewFixtures.h"
#include "eventWait.h"

#include "WorkspaceProbe.h"
#include "app/CGlobalSettings.h"
#include "app/screenArea.h"
#include "balloonMessage.h"
#include "dialogs/CStartEndGCodeForm.h"
#include "guiTestHelpers.h"
#include "model/scene.h"
#include "popups/CMultiplyForm.h"
#include "popups/CSupportForm.h"
#include "popups/rotateModelForm.h"
#include "popups/scaleModelForm.h"
#include "popups/translateModelForm.h"
#include "profiles/CProfile.h"
#include "settingsforms/CSettingsDualForm.h"
#include "settingsforms/CSettingsForm2.h"
#include "view/CGCode.h"
#include "view/CLayerLineArray.h"
#include "view/GLWidget.h"
#include "workspace/CBalloonTip.h"
#include "workspace/glWidgetContainer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

const QString engineFile = QStringLiteral(KORV_SOURCE_DIR "/tests/view/data/tee_dual.gcode");

class ProbeWorkspace : public glWidgetContainer
{
public:
    ProbeWorkspace() : glWidgetContainer(nullptr) {}

    WorkspaceProbe probe() { return WorkspaceProbe(this); }

    QList<QToolBar*> bars() const { return findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly); }
    int barActionCount() const
    {
        int count = 0;
        for (QToolBar* bar : bars())
            count += bar->actions().size();
        return count;
    }
    QAction* action(const QString& text) const
    {
        for (QAction* a : findChildren<QAction*>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    QList<CBalloonTip*> openBalloons() const
    {
        QList<CBalloonTip*> open;
        for (CBalloonTip* balloon : findChildren<CBalloonTip*>())
            if (balloon->isVisible())
                open << balloon;
        return open;
    }
    CLayerLineArray* lines() const { return getGLWidget()->getLineView(); }
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList texts(const QSignalSpy& spy)
{
    QStringList list;
    for (const QList<QVariant>& arguments : spy)
        list << arguments.at(0).toString();
    return list;
}

// The segments the line view takes for a G-code.
int segmentsOf(CProfile* profile, const QString& path)
{
    CGCode gcode(profile);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QTextStream stream(&file);
    gcode.parseGCode(&stream, &file);
    int segments = 0;
    for (const GCodeLayer& layer : gcode.layers())
        for (const GCodePath& path : layer.paths)
            if (path.pathType != 0 && path.moveKind != 0)
                segments += path.points.size() - 1;
    return segments;
}

// How the information balloon's window is closed from outside.
enum class OutsideClose { WindowManager, WidgetClose, AllWindows };

} // namespace

Q_DECLARE_METATYPE(OutsideClose)

class tst_workspaceservices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(pictures);
        QVERIFY(m_tempDir.isValid());
        CGlobalSettings::tempDir = m_tempDir.path();
        m_profile.getBaseSettings(0)->LayerHeight = 0.2;
        m_profile.publishLayerHeights();
        m_profile.m_PreferenceSettings.LayerViewAnimation = false;
        m_plate.addObject(makePlacedBox(0, 0, 20), true);
    }

    void init()
    {
        QFile::remove(cachePath());
        QVERIFY(writeFile(gcodePath(), fileBytes(engineFile)));
        m_workspace = std::make_unique<ProbeWorkspace>();
        m_workspace->setProfile(&m_profile);
        m_workspace->setScene(&m_plate);
        m_workspace->resize(900, 700);
        m_workspace->show();
        QVERIFY(waitExposed(m_workspace.get()));
    }

    void cleanup() { m_workspace.reset(); }

    void informationBalloon()
    {
        ProbeWorkspace& ws = *m_workspace;
        ws.closeMessage(); // none open
        ws.showMessage("first", 100);
        CBalloonTip* balloon = ws.getInfoBalloon();
        QVERIFY(balloon);
        ws.showMessage("second", -1);
        QCOMPARE(ws.getInfoBalloon(), balloon);
        QTest::qWait(300);
        QCOMPARE(ws.getInfoBalloon(), balloon);
        QCOMPARE(ws.openBalloons().size(), 1);

        // After a time-out the next message makes a new balloon.
        ws.showMessage("third", 50);
        QTRY_VERIFY_WITH_TIMEOUT(!ws.getInfoBalloon(), kEventWaitMs);
        ws.showMessage("fourth", -1);
        QVERIFY(ws.getInfoBalloon());
        ws.closeMessage();
        QVERIFY(!ws.getInfoBalloon());
    }

    void infoBalloonClosedFromOutside_data()
    {
        QTest::addColumn<OutsideClose>("closing");
        QTest::newRow("window manager") << OutsideClose::WindowManager;
        QTest::newRow("close() of its window") << OutsideClose::WidgetClose;
        QTest::newRow("log-out closing all windows") << OutsideClose::AllWindows;
    }

    // However the information balloon's window is closed, the workspace lets
    // go of it and the next message shows in a new balloon.
    void infoBalloonClosedFromOutside()
    {
        QFETCH(OutsideClose, closing);
        ProbeWorkspace& ws = *m_workspace;
        ws.showMessage("Loading model...", -1);
        QPointer<CBalloonTip> balloon = ws.getInfoBalloon();
        QVERIFY(balloon && balloon->isVisible());
        switch (closing) {
        case OutsideClose::WindowManager: {
            // What the window system delivers for a close asked of the window.
            QCloseEvent close;
            QCoreApplication::sendEvent(balloon->windowHandle(), &close);
            break;
        }
        case OutsideClose::WidgetClose: balloon->close(); break;
        case OutsideClose::AllWindows: {
            // What a log-out's save request does by default.
            QGuiApplication::setQuitOnLastWindowClosed(false);
            QApplication::closeAllWindows();
            QGuiApplication::setQuitOnLastWindowClosed(true);
            ws.show();
            QVERIFY(waitExposed(&ws));
            break;
        }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!balloon);
        QVERIFY(!ws.getInfoBalloon());

        ws.showMessage("Starting inset+skin...", -1);
        QVERIFY(ws.getInfoBalloon());
        QCOMPARE(balloonMessage(ws.getInfoBalloon()), QString("Starting inset+skin..."));
        QCOMPARE(ws.openBalloons(), QList<CBalloonTip*>{ws.getInfoBalloon()});
    }

    void warningsStack()
    {
        ProbeWorkspace& ws = *m_workspace;
        ws.showWarning("one");
        ws.showWarning("two");
        const QList<CBalloonTip*> open = ws.openBalloons();
        QCOMPARE(open.size(), 2);
        QVERIFY(!ws.getInfoBalloon());

        // One by one off: nothing; on: the failure text, titled.
        m_profile.getBaseSettings(0)->PrintPartsOneByOne = false;
        ws.unablePrintOneByOne();
        QCOMPARE(ws.openBalloons().size(), 2);
        m_profile.getBaseSettings(0)->PrintPartsOneByOne = true;
        ws.unablePrintOneByOne();
        m_profile.getBaseSettings(0)->PrintPartsOneByOne = false;
        QCOMPARE(ws.openBalloons().size(), 3);
    }

    void layerCountAndFileName()
    {
        ProbeWorkspace& ws = *m_workspace;
        ws.setLayerCount(0);
        QCOMPARE(ws.probe().layerSlider()->minimum(), 0);
        QCOMPARE(ws.probe().layerSlider()->maximum(), 0);
        QCOMPARE(ws.probe().layerSlider()->value(), 0);
        ws.setLayerCount(40);
        QCOMPARE(ws.probe().layerSlider()->maximum(), 40);
        QCOMPARE(ws.probe().layerSlider()->value(), 40);

        const QList<QPair<QString, QString>> names{{"C:\\models\\cube.stl", "cube.stl\n"},
                                                   {"/home/a\\b\\cube.stl", "a\\b\\cube.stl\n"},
                                                   {"cube.stl", "cube.stl\n"},
                                                   {"", "\n"}};
        for (const auto& name : names) {
            ws.probe().showFileName(name.first);
            QCOMPARE(ws.probe().fileNameLabel()->text(), name.second);
        }
    }

    void toolBarsAndBusyLock()
    {
        ProbeWorkspace& ws = *m_workspace;
        scene empty;
        ws.setScene(&empty);
        const int before = ws.barActionCount();
        QAction extra("extra");
        ws.addToolBarAction(8, &extra);
        ws.addToolBarAction(-1, &extra);
        QCOMPARE(ws.barActionCount(), before);
        ws.addToolBarAction(5, &extra);
        QCOMPARE(ws.barActionCount(), before + 1);

        ws.setActionsEnabled(false);
        for (const QString text : {"Translation", "Scale", "rotation", "Multiply", "Split", "Delete", "Clear platform",
                                   "Support", "Merge", "Unmerge", "Settings", "Start/End G-Code"})
            QVERIFY2(!ws.action(text)->isEnabled(), qPrintable(text));
        QVERIFY(ws.action("Arrange models")->isEnabled());
        // Unlocked with an empty plate: only the actions that need no object.
        ws.setActionsEnabled(true);
        QVERIFY(ws.action("Settings")->isEnabled());
        QVERIFY(!ws.action("Scale")->isEnabled() && !ws.action("Merge")->isEnabled());
    }

    // The right colour button gives extruder 1 to the current object's part
    // and to part 0 of both objects selected besides it, and the plate is
    // sliced again, once per change. While the actions are disabled a drag
    // neither picks nor moves another object.
    void colourButtonsAndEditLock()
    {
        ProbeWorkspace& ws = *m_workspace;
        scene plate;
        CPrintableObject* a = makePlacedBox(-60, 0, 30);
        CPrintableObject* b = makePlacedBox(0, 0, 30);
        CPrintableObject* c = makePlacedBox(60, 0, 30);
        for (CPrintableObject* object : {a, b, c})
            plate.addObject(object, true);
        ws.setScene(&plate);
        GLWidget* view = ws.getGLWidget();
        const ViewMouse mouse{view};
        view->onTopView();
        view->repaint();
        view->setCurrentObject(a);
        mouse.click(mouse.at(0, 0, 10), Qt::LeftButton, Qt::ShiftModifier);
        mouse.click(mouse.at(60, 0, 10), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(view->getSelectedObjectCount(), 2);
        QCOMPARE(a->getSelectedMesh(), -1);

        QSignalSpy slices(&plate, &scene::StartSlicer);
        ws.probe().colorButtonR()->click();
        for (CPrintableObject* object : {a, b, c})
            QCOMPARE(object->getExtruder(0), 1);
        QCOMPARE(slices.count(), 1);
        ws.probe().colorButtonR()->click();
        QCOMPARE(slices.count(), 1);
        ws.probe().colorButtonL()->click();
        for (CPrintableObject* object : {a, b, c})
            QCOMPARE(object->getExtruder(0), 0);
        QCOMPARE(slices.count(), 2);

        float x, y;
        for (bool enabled : {false, true}) {
            ws.setActionsEnabled(enabled);
            view->repaint();
            b->getPosition(&x, &y);
            mouse.drag(mouse.at(x, y, 10), mouse.at(x, y + 30, 10), Qt::LeftButton);
            b->getPosition(&x, &y);
            QCOMPARE(view->getCurrentObject() == b, enabled);
            QVERIFY2(enabled == (y > 20), qPrintable(QString::number(y)));
        }
        m_workspace.reset();
    }

    // The build volume reaches the view's plate and the scale pop-up.
    void platformSize()
    {
        ProbeWorkspace& ws = *m_workspace;
        scene plate;
        CPrintableObject* far = makePlacedBox(140, 0, 20);
        plate.addObject(far, true);
        ws.setScene(&plate);
        QVERIFY(!ws.getGLWidget()->isInsidePlatform(far));
        ws.setPlatformSize(400, 300, 250);
        QVERIFY(ws.getGLWidget()->isInsidePlatform(far));
        ws.probe().scaleForm()->setRanges();
        QCOMPARE(ws.probe().scaleForm()->findChild<QDoubleSpinBox*>("doubleSpinBoxZmm")->maximum(), 500.0);
        m_workspace.reset();
    }

    // Rectangle 4 keeps the settings pop-up of the machine's extruder count.
    void savedPopupRectangles()
    {
        ProbeWorkspace& ws = *m_workspace;
        ws.probe().settingsForm()->setGeometry(10, 10, 300, 200);
        ws.probe().settingsDualForm()->setGeometry(40, 40, 300, 200);
        for (int count : {1, 2}) {
            m_profile.m_PreferenceSettings.ExtruderCount = count;
            ws.savePopupsGeometry();
            QCOMPARE(CGlobalSettings::getFormRect(CGlobalSettings::SettingsForm),
                     count == 2 ? ws.probe().settingsDualForm()->geometry() : ws.probe().settingsForm()->geometry());
        }
        m_profile.m_PreferenceSettings.ExtruderCount = 1;
        QCOMPARE(CGlobalSettings::getFormRect(CGlobalSettings::RotationForm), ws.probe().rotateForm()->geometry());
        QCOMPARE(CGlobalSettings::getFormRect(CGlobalSettings::MultiplyForm), ws.probe().multiplyForm()->geometry());
        QCOMPARE(CGlobalSettings::getFormRect(CGlobalSettings::StartEndGCodeForm),
                 ws.probe().startEndForm()->geometry());
    }

    void savedPopupRectangleKeptOnTheScreens_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QRect>("saved");
        QTest::newRow("rotation beyond the screens")
            << int(CGlobalSettings::RotationForm) << QRect(30000, 30000, 32767, 32767);
        // As the settings file bounds "-99999 40 10 100000".
        QTest::newRow("settings narrower than its minimum")
            << int(CGlobalSettings::SettingsForm) << QRect(-32767, 40, 10, 32767);
    }

    // A saved rectangle beyond the screens or below the pop-up's minimum, as
    // a damaged or foreign settings file gives, places its pop-up on them at
    // no more than their size and no less than its minimum.
    void savedPopupRectangleKeptOnTheScreens()
    {
        QFETCH(int, number);
        QFETCH(QRect, saved);
        const auto index = CGlobalSettings::FormIndex(number);
        m_workspace.reset();
        const QRect kept = CGlobalSettings::getFormRect(index);
        CGlobalSettings::setFormRect(index, saved);
        m_workspace = std::make_unique<ProbeWorkspace>();
        CGlobalSettings::setFormRect(index, kept);
        const QRect desktop = QGuiApplication::primaryScreen()->availableVirtualGeometry();
        const CPopupFormBase* popup = index == CGlobalSettings::RotationForm
                                          ? static_cast<CPopupFormBase*>(m_workspace->probe().rotateForm())
                                          : m_workspace->probe().settingsForm();
        const QRect placed = popup->geometry();
        const QString shown =
            QString("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height());
        QVERIFY2(desktop.contains(placed), qPrintable(shown));
        const QSize minimum = smallestSize(popup);
        QVERIFY2(placed.width() >= minimum.width() && placed.height() >= minimum.height(), qPrintable(shown));
    }

    // A failed slice shows no success text: the driver's failure text stands,
    // a "Slicing..." balloon goes.
    void failedSlice()
    {
        ProbeWorkspace& ws = *m_workspace;
        QSignalSpy stop(&ws, &glWidgetContainer::StopRenderingLayer);
        ws.sliceStart();
        QCOMPARE(balloonMessage(ws.getInfoBalloon()), QString("Slicing..."));
        ws.setStatusMessage("Slicing failed: engine crashed");
        ws.sliceDone(false);
        QCOMPARE(balloonMessage(ws.getInfoBalloon()), QString("Slicing failed: engine crashed"));
        QVERIFY(ws.getInfoBalloon());
        QCOMPARE(stop.count(), 1);
        QCOMPARE(stop.first().at(0).toBool(), false);

        ws.sliceStart();
        ws.sliceDone(false);
        QVERIFY(!ws.getInfoBalloon());
    }

    // The layer view fills the line view with every segment of the G-code;
    // the slider limits what is drawn; leaving it clears the view.
    void layerViewFromGCodeAndCache()
    {
        ProbeWorkspace& ws = *m_workspace;
        const int segments = segmentsOf(&m_profile, gcodePath());
        ws.setLayerCount(33);
        QSignalSpy status(&ws, &glWidgetContainer::SetStatusMessage);
        QSignalSpy stop(&ws, &glWidgetContainer::StopRenderingLayer);
        ws.action("Layers")->trigger();
        QVERIFY(!ws.probe().toolActions().first()->isVisible());
        QVERIFY(ws.probe().toolActions().last()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(stop.count(), 1, kEventWaitMs);
        QCOMPARE(stop.first().at(0).toBool(), true);
        QCOMPARE(ws.lines()->getWriteCursor(), 2 * segments);
        QVERIFY(texts(status).contains("Rendering layers..."));
        QCOMPARE(texts(status).last(), QString("Preparing layers for rendering done"));

        ws.probe().layerSlider()->setValue(5);
        const int shown = ws.lines()->getVisibleVertexCount();
        QVERIFY(shown > 0 && shown < 2 * segments);

        ws.action("Normal")->trigger();
        QCOMPARE(ws.lines()->getVertexCount(), 0);
        QVERIFY(ws.probe().toolActions().first()->isVisible());
    }

    // A line view that gets no memory says so in a box of the workspace that
    // leaves the feed's slot at once, and in the balloon; the preview ends
    // stopped and empty.
    void layerViewWithoutMemory()
    {
        ProbeWorkspace& ws = *m_workspace;
        ws.setLayerCount(33);
        QSignalSpy stop(&ws, &glWidgetContainer::StopRenderingLayer);
        ws.action("Layers")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(stop.count(), 1, kEventWaitMs);
        QSignalSpy status(&ws, &glWidgetContainer::SetStatusMessage);
        QString boxText;
        QWidget* boxParent = nullptr;
        int loopLevel = -1;
        answerNextModalDialog(QMessageBox::Ok, [&](QDialog* box) {
            boxText = qobject_cast<QMessageBox*>(box)->text();
            boxParent = box->parentWidget();
            loopLevel = QThread::currentThread()->loopLevel();
        });
        // The feed's word before it asks for the views' memory.
        ws.setStatusMessage("Rendering layers...");
        ws.setPathCount(INT_MAX / 2 + 1, 5);
        const QString text("Could not allocate memory to draw the parts in this mode.");
        // The balloon no longer promises layers.
        QCOMPARE(balloonMessage(ws.getInfoBalloon()), text);
        QTRY_VERIFY_WITH_TIMEOUT(!boxText.isEmpty(), kEventWaitMs);
        QCOMPARE(boxText, text);
        QCOMPARE(boxParent, &ws);
        QCOMPARE(loopLevel, 0);
        QCOMPARE(texts(status).last(), text);
        QCOMPARE(stop.count(), 2);
        QCOMPARE(ws.lines()->getVertexCount(), 0);
        ws.action("Normal")->trigger();
    }

    // Layers, Normal, Layers at once: the second visit waits for the first
    // run to end and then shows the layers.
    void quickReturnToTheLayerView()
    {
        ProbeWorkspace& ws = *m_workspace;
        const int segments = segmentsOf(&m_profile, gcodePath());
        QSignalSpy done(ws.getGCode(), &CGCode::RunDone);
        ws.action("Layers")->trigger();
        ws.action("Normal")->trigger();
        ws.action("Layers")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty() && done.last() == QList<QVariant>({false, true}), kEventWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(ws.lines()->getWriteCursor(), 2 * segments, kEventWaitMs);
    }

    // After a slice with the layer view open: the cache is made, then fed.
    void sliceWithTheLayerViewOpen()
    {
        ProbeWorkspace& ws = *m_workspace;
        const int segments = segmentsOf(&m_profile, gcodePath());
        QSignalSpy finished(ws.getGCode(), &QThread::finished);
        QSignalSpy done(ws.getGCode(), &CGCode::RunDone);
        ws.action("Layers")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kEventWaitMs);
        waitForRunEnd(finished);
        QSignalSpy status(&ws, &glWidgetContainer::SetStatusMessage);
        ws.sliceStart();
        QCOMPARE(ws.lines()->getVertexCount(), 0);
        ws.sliceDone(true);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, kEventWaitMs);
        QVERIFY(QFile::exists(cachePath()));
        QCOMPARE(ws.lines()->getWriteCursor(), 2 * segments);
        // The texts come queued from the preview thread, possibly after its run reports.
        const auto doneTexts = [&] {
            QStringList found;
            for (const QString& text : texts(status))
                if (text.contains("done"))
                    found << text;
            return found;
        };
        QTRY_COMPARE_WITH_TIMEOUT(
            doneTexts(), QStringList({"Rendering layers done.", "Preparing layers for rendering done"}), kEventWaitMs);

        // Leaving and coming back reads the cache.
        ws.action("Normal")->trigger();
        ws.action("Layers")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 4, kEventWaitMs);
        QCOMPARE(ws.lines()->getWriteCursor(), 2 * segments);
    }

    // A slice request during a parse-and-cache run stops it: no stale cache,
    // no done text, and the next plate is shown.
    void editDuringParseAndCache()
    {
        ProbeWorkspace& ws = *m_workspace;
        openLayerView();
        QVERIFY(writeFile(gcodePath(), fileBytes(engineFile).repeated(150)));
        QSignalSpy done(ws.getGCode(), &CGCode::RunDone);
        ws.sliceStart();
        ws.sliceDone(true);
        QSignalSpy status(&ws, &glWidgetContainer::SetStatusMessage);
        ws.sliceStart();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kEventWaitMs);
        QCOMPARE(done.first(), QList<QVariant>({true, false}));
        QVERIFY(!QFile::exists(cachePath()));
        for (const QString& text : texts(status))
            QVERIFY2(!text.contains("done"), qPrintable(text));

        QVERIFY(
            writeFile(gcodePath(), ";LAYER:0\n;TYPE:FILL\nG1 X10 Y10 E1\nG1 X20 Y10 E2\n;LAYER:1\nG1 X20 Y20 E3\n"));
        ws.sliceDone(true);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, kEventWaitMs);
        QCOMPARE(ws.lines()->getWriteCursor(), 2 * 3);
    }

    // Leaving the layer view during a parse-and-cache run keeps that run.
    void leavingDuringParseAndCacheKeepsTheCache()
    {
        ProbeWorkspace& ws = *m_workspace;
        openLayerView();
        QVERIFY(writeFile(gcodePath(), fileBytes(engineFile).repeated(50)));
        QSignalSpy done(ws.getGCode(), &CGCode::RunDone);
        ws.sliceStart();
        ws.sliceDone(true);
        ws.action("Normal")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kEventWaitMs);
        QCOMPARE(done.first(), QList<QVariant>({true, true}));
        QVERIFY(QFile::exists(cachePath()));
    }

    // With the engine's layer count known, the slice's parse-and-cache run
    // feeds the open line view as it parses, in many small batches: no feed
    // run follows, the run reports the feed's end after its own, the done
    // texts come as after a feed, the cache is kept, and the lines are the
    // very bytes a feed from that cache writes.
    void sliceFeedsTheLayerViewWhileCaching()
    {
        ProbeWorkspace& ws = *m_workspace;
        const int segments = segmentsOf(&m_profile, gcodePath());
        openLayerView();
        ws.setLayerCount(33);
        ws.getGCode()->setBatchLimits(1, 600000);
        QSignalSpy done(ws.getGCode(), &CGCode::RunDone);
        QSignalSpy announced(ws.getGCode(), &CGCode::SetPathCount);
        QSignalSpy batches(ws.getGCode(), &CGCode::SetLineLayers);
        QSignalSpy status(&ws, &glWidgetContainer::SetStatusMessage);
        ws.sliceStart();
        ws.sliceDone(true);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 60000);
        QCOMPARE(done.first(), QList<QVariant>({true, true}));
        QCOMPARE(done.last(), QList<QVariant>({false, true}));
        QCOMPARE(ws.lines()->getLayerEndCount(), 33);
        QCOMPARE(ws.lines()->getWriteCursor(), 2 * segments);
        QVERIFY(batches.count() > 1);
        QVERIFY(QFile::exists(cachePath()));
        // The texts come from the run's end slot, queued on this thread.
        const auto doneTexts = [&status] {
            QStringList done;
            for (const QString& text : texts(status))
                if (text.contains("done"))
                    done << text;
            return done;
        };
        QTRY_COMPARE_WITH_TIMEOUT(
            doneTexts(), QStringList({"Rendering layers done.", "Preparing layers for rendering done"}), kEventWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(ws.getGCode()->isFinished(), kEventWaitMs);
        QVERIFY(announced.isEmpty());
        QCOMPARE(done.count(), 2);

        const auto bytes = [&ws] {
            return QByteArray(reinterpret_cast<const char*>(ws.lines()->lineVertices()),
                              ws.lines()->getWriteCursor() * int(sizeof(LineVertex)));
        };
        const QByteArray fedWhileCaching = bytes();
        ws.action("Normal")->trigger();
        ws.action("Layers")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, 60000);
        QCOMPARE(done.last(), QList<QVariant>({false, true}));
        QVERIFY(bytes() == fedWhileCaching);
    }

    // Layers other than the announced ones: the lines fed while caching are
    // left short, and the feed after the run shows exactly the G-code's.
    void layerCountOtherThanAnnounced_data()
    {
        QTest::addColumn<int>("announced");
        QTest::newRow("fewer") << 32;
        QTest::newRow("more") << 34;
    }

    void layerCountOtherThanAnnounced()
    {
        QFETCH(int, announced);
        ProbeWorkspace& ws = *m_workspace;
        const int segments = segmentsOf(&m_profile, gcodePath());
        openLayerView();
        ws.setLayerCount(announced);
        QSignalSpy done(ws.getGCode(), &CGCode::RunDone);
        QSignalSpy status(&ws, &glWidgetContainer::SetStatusMessage);
        ws.sliceStart();
        ws.sliceDone(true);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 60000);
        QCOMPARE(done.last(), QList<QVariant>({false, true}));
        QCOMPARE(ws.lines()->getLayerEndCount(), 33);
        QCOMPARE(ws.lines()->getWriteCursor(), 2 * segments);
        QTRY_COMPARE_WITH_TIMEOUT(texts(status).last(), QString("Preparing layers for rendering done"), kEventWaitMs);
    }

    // A slice request while the parse-and-cache run feeds the view stops
    // both: no cache, no lines, no done text; the next slice is shown.
    void sliceDuringTheFeedWhileCaching()
    {
        ProbeWorkspace& ws = *m_workspace;
        openLayerView();
        QVERIFY(writeFile(gcodePath(), fileBytes(engineFile).repeated(150)));
        ws.setLayerCount(150 * 33);
        ws.getGCode()->setBatchLimits(1, 600000);
        QSignalSpy done(ws.getGCode(), &CGCode::RunDone);
        ws.sliceStart();
        ws.sliceDone(true);
        QTRY_VERIFY_WITH_TIMEOUT(ws.lines()->getLayerEndCount() > 0, 60000);
        QSignalSpy status(&ws, &glWidgetContainer::SetStatusMessage);
        ws.sliceStart();
        QCOMPARE(ws.lines()->getWriteCursor(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 60000);
        QCOMPARE(done.first(), QList<QVariant>({true, false}));
        QVERIFY(!QFile::exists(cachePath()));
        QCOMPARE(ws.lines()->getWriteCursor(), 0);
        for (const QString& text : texts(status))
            QVERIFY2(!text.contains("done"), qPrintable(text));

        QVERIFY(
            writeFile(gcodePath(), ";LAYER:0\n;TYPE:FILL\nG1 X10 Y10 E1\nG1 X20 Y10 E2\n;LAYER:1\nG1 X20 Y20 E3\n"));
        ws.setLayerCount(2);
        ws.sliceDone(true);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, 60000);
        QCOMPARE(ws.lines()->getWriteCursor(), 2 * 3);
        QCOMPARE(ws.lines()->getLayerEndCount(), 2);
    }

    // Leaving and coming back while the parse-and-cache run feeds the view:
    // the run keeps caching, and the view is fed from the cache after it.
    void returnDuringTheFeedWhileCaching()
    {
        ProbeWorkspace& ws = *m_workspace;
        openLayerView();
        QVERIFY(writeFile(gcodePath(), fileBytes(engineFile).repeated(100)));
        const int segments = segmentsOf(&m_profile, gcodePath());
        ws.setLayerCount(100 * 33);
        QSignalSpy done(ws.getGCode(), &CGCode::RunDone);
        ws.sliceStart();
        ws.sliceDone(true);
        QTRY_VERIFY_WITH_TIMEOUT(ws.lines()->getLayerEndCount() > 0, 60000);
        ws.action("Normal")->trigger();
        ws.action("Layers")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 60000);
        QCOMPARE(done.first(), QList<QVariant>({true, true}));
        QCOMPARE(done.last(), QList<QVariant>({false, true}));
        QVERIFY(QFile::exists(cachePath()));
        QCOMPARE(ws.lines()->getLayerEndCount(), 100 * 33);
        QCOMPARE(ws.lines()->getWriteCursor(), 2 * segments);
    }

    // The shortest extrusion lines fill the room reserved from the G-code's
    // size, and give a cache past its limit: the view still takes every
    // line while the G-code is parsed, and no cache is kept.
    void shortestLinesFedWhenTheCacheIsTooLarge()
    {
        ProbeWorkspace& ws = *m_workspace;
        const int perLayer = 40000;
        const QByteArray moves = QByteArray("G1 E1\n").repeated(perLayer);
        QByteArray gcode = ";TYPE:FILL\n;LAYER:0\n" + moves + ";LAYER:1\n" + moves;
        gcode.chop(1);
        QVERIFY(writeFile(gcodePath(), gcode));
        QVERIFY(CGCode::segmentBound(gcode.size()) < 2 * perLayer + 10);
        openLayerView();
        ws.setLayerCount(2);
        QSignalSpy done(ws.getGCode(), &CGCode::RunDone);
        ws.sliceStart();
        ws.sliceDone(true);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 60000);
        QCOMPARE(done.first(), QList<QVariant>({true, true}));
        QCOMPARE(done.last(), QList<QVariant>({false, true}));
        QCOMPARE(ws.lines()->getLayerEndCount(), 2);
        QCOMPARE(ws.lines()->getWriteCursor(), 2 * 2 * perLayer);
        QVERIFY(!QFile::exists(cachePath()));
        QTRY_VERIFY_WITH_TIMEOUT(ws.getGCode()->isFinished(), kEventWaitMs);
        QCOMPARE(done.count(), 2);
    }

    // Through the feed the layers show in their types' colours, shaded by
    // layer, and the slider limits them; the same after batches of one layer.
    void layerViewPixels_data()
    {
        QTest::addColumn<int>("batchVertices");
        QTest::newRow("one batch") << (1 << 20);
        QTest::newRow("a batch per layer") << 1;
    }

    void layerViewPixels()
    {
        QFETCH(int, batchVertices);
        ProbeWorkspace& ws = *m_workspace;
        // Layer 1: outer wall (tool 0, yellow) on x < 0; layer 2: fill on x > 0;
        // dense parallel lines, in plate coordinates centred on the plate.
        const double cx = m_profile.m_PreferenceSettings.MachineWidth / 2.0;
        const double cy = m_profile.m_PreferenceSettings.MachineDepth / 2.0;
        QByteArray gcode = "M82\nG90\n";
        double e = 0;
        for (int layer = 0; layer < 2; ++layer) {
            gcode += QString(";LAYER:%1\n;TYPE:%2\nG0 Z%3\n")
                         .arg(layer)
                         .arg(layer == 0 ? "WALL-OUTER" : "FILL")
                         .arg(0.2 * (layer + 1))
                         .toLatin1();
            const double x0 = layer == 0 ? -40 : 10;
            for (int i = 0; i <= 300; ++i) {
                const double y = -30 + i * 0.2;
                gcode += QString("G0 X%1 Y%2\nG1 X%3 Y%2 E%4\n")
                             .arg(cx + x0, 0, 'f', 3)
                             .arg(cy + y, 0, 'f', 3)
                             .arg(cx + x0 + 30, 0, 'f', 3)
                             .arg(e += 0.5, 0, 'f', 3)
                             .toLatin1();
            }
        }
        QVERIFY(writeFile(gcodePath(), gcode));
        ws.getGCode()->setBatchLimits(batchVertices, 600000);
        ws.setLayerCount(2);
        QSignalSpy stop(&ws, &glWidgetContainer::StopRenderingLayer);
        ws.action("Layers")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(stop.count(), 1, kEventWaitMs);
        QCOMPARE(stop.first().at(0).toBool(), true);
        QCOMPARE(ws.lines()->getLayerEndCount(), 2);

        GLWidget* view = ws.getGLWidget();
        view->onTopView();
        // Frames stay in the back buffer, unswapped, for reading.
        GLWidgetProbe(view).setAutoBufferSwap(false);
        const auto pixel = [view](float x, float y, float z) {
            view->repaint();
            view->makeCurrent();
            const QPoint p = projectInView(view, x, y, z);
            return readGLPixel(p.x(), p.y());
        };
        const QColor wall = QColor::fromRgbF(0.75, 0.75, 0), fill(0, 255, 255);
        // Yellow at value 0.5 + 0.5 / 2 on layer 1 of 2; the fill on the top layer at full value.
        COMPARE_PIXEL(pixel(-25, 0.1f, 0.2f), wall, 4);
        COMPARE_PIXEL(pixel(25, 0.1f, 0.4f), fill, 4);
        ws.probe().layerSlider()->setValue(1);
        ws.probe().layerSlider()->setValue(0);
        COMPARE_PIXEL(pixel(-25, 0.1f, 0.2f), wall, 4);
        QVERIFY(!colourNear(pixel(25, 0.1f, 0.4f), fill, 40));
        ws.probe().layerSlider()->setValue(1);
        COMPARE_PIXEL(pixel(25, 0.1f, 0.4f), fill, 4);
        GLWidgetProbe(view).setAutoBufferSwap(true);
    }

    // A view slower than the feed's wait ends the preview stopped: the user
    // is told so, and no done text says otherwise.
    void slowViewEndsThePreviewAndSaysSo()
    {
        ProbeWorkspace& ws = *m_workspace;
        CGCode* gcode = ws.getGCode();
        gcode->setWaitTimes(60000, 1);
        QSemaphore ended;
        connect(
            gcode, &CGCode::RunDone, gcode, [&ended] { ended.release(); }, Qt::DirectConnection);
        // Once the views are allocated, the GUI thread is busy until the run has ended.
        connect(gcode, &CGCode::SetPathCount, &ws, [&ended] {
            if (ended.tryAcquire(1, 20000))
                ended.release();
        });
        QSignalSpy status(&ws, &glWidgetContainer::SetStatusMessage);
        QSignalSpy stop(&ws, &glWidgetContainer::StopRenderingLayer);
        ws.action("Layers")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(stop.count(), 1, kEventWaitMs);
        QCOMPARE(stop.first().at(0).toBool(), false);
        const QString text("The layer view stopped: the layers could not be shown in time.");
        QCOMPARE(texts(status).last(), text);
        QVERIFY(!texts(status).contains("Preparing layers for rendering done"));
        QVERIFY(ws.getInfoBalloon());
    }

    // Layers of a feed that was stopped are dropped unread.
    void layerAfterItsFeedIsDropped()
    {
        ProbeWorkspace& ws = *m_workspace;
        ws.action("Layers")->trigger();
        QSignalSpy done(ws.getGCode(), &CGCode::RunDone);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kEventWaitMs);
        const int written = ws.lines()->getWriteCursor();
        auto layer = QSharedPointer<GCodeLayer>::create();
        layer->number = 1;
        GCodePath path;
        path.moveKind = 1;
        path.pathType = 3;
        path.points = {QVector3D(0, 0, 0), QVector3D(1, 0, 0)};
        path.values = {0, 1};
        layer->paths << path;
        QVERIFY(QMetaObject::invokeMethod(&ws, "receiveGCodeLayer", Q_ARG(QSharedPointer<GCodeLayer>, layer)));
        QCOMPARE(ws.lines()->getWriteCursor(), written);
    }

    void deletedMidFeedReturnsPromptly()
    {
        QVERIFY(writeFile(gcodePath(), fileBytes(engineFile).repeated(60)));
        m_workspace->action("Layers")->trigger();
        QSignalSpy counts(m_workspace->getGCode(), &CGCode::SetPathCount);
        QTRY_VERIFY_WITH_TIMEOUT(!counts.isEmpty(), kEventWaitMs);
        QElapsedTimer timer;
        timer.start();
        m_workspace.reset();
        QVERIFY(timer.elapsed() < 5000);
    }

private:
    // Shows the layer view and waits for its first run to end.
    void openLayerView()
    {
        QSignalSpy finished(m_workspace->getGCode(), &QThread::finished);
        m_workspace->action("Layers")->trigger();
        waitForRunEnd(finished);
    }

    // The run reports from its thread; the preview takes a next start only once
    // the thread's end has reached the GUI thread.
    static void waitForRunEnd(const QSignalSpy& finished)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), kEventWaitMs);
        QCoreApplication::processEvents();
    }

    QString gcodePath() const { return m_tempDir.path() + "/temp.gcode"; }
    QString cachePath() const { return m_tempDir.path() + "/temp.bin"; }

    QTemporaryDir m_tempDir;
    CProfile m_profile;
    // The plate the G-code is of: an empty plate shows no tool paths.
    scene m_plate;
    std::unique_ptr<ProbeWorkspace> m_workspace;
};

QTEST_MAIN(tst_workspaceservices)
#include "tst_workspaceservices.moc"
