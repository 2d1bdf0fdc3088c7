// The layer preview end to end: the slicing engine driver wired to the
// workspace as the main window wires them, with the real engine.
#include "../slicing/slicerFixtures.h"
#include "eventWait.h"

#include "app/CGlobalSettings.h"
#include "guiTestHelpers.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "slicing/CSlicer.h"
#include "view/CGCode.h"
#include "view/CLayerLineArray.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTextStream>
#include <QtTest>

#include <memory>

class tst_preview_engine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(pictures);
        if (QStandardPaths::findExecutable(QStringLiteral("CuraEngine")).isEmpty())
            QFAIL("CuraEngine is not installed: run scripts/install-deps.sh");
        CGlobalSettings::initFolders();
        CGlobalSettings::appDir = QStringLiteral(KORV_PROGRAM_DIR);
        // A loaded test machine may take more than the usual second to start the launcher.
        CSlicer::setProbeTimeout(60000);
    }

    void cubeInTheLayerView_data()
    {
        QTest::addColumn<bool>("raft");
        QTest::newRow("plain") << false;
        QTest::newRow("raft") << true;
    }

    // Slicing a cube with the layer view open fills the line view with every
    // segment of the engine's G-code; the slider's maximum, raft layers
    // counted, shows the top layer, a lower value limits what is drawn, and a
    // second visit reads the cache.
    void cubeInTheLayerView()
    {
        QFETCH(bool, raft);
        scene plate;
        CProfile profile;
        loadDefaultProfile(&profile);
        profile.getBaseSettings(0)->PrintPartsOneByOne = false;
        profile.getBaseSettings(0)->platformAdhesionType = raft ? 2 : 0;
        profile.m_PreferenceSettings.LayerViewAnimation = false;
        plate.addObject(makePlacedBox(0, 0, 20, 20), true);

        glWidgetContainer workspace(nullptr);
        workspace.setProfile(&profile);
        workspace.setScene(&plate);
        workspace.resize(900, 700);
        workspace.show();
        QVERIFY(waitExposed(&workspace));
        CSlicer slicer(&plate, &profile);
        connect(&slicer, &CSlicer::SetStatusMessage, &workspace, &glWidgetContainer::setStatusMessage);
        connect(&slicer, &CSlicer::SetLayerCount, &workspace, &glWidgetContainer::setLayerCount);
        connect(&slicer, &CSlicer::SliceDone, &workspace, &glWidgetContainer::sliceDone);
        connect(&slicer, &CSlicer::SetInfoString, &workspace, &glWidgetContainer::setInfo);

        QSignalSpy status(&workspace, &glWidgetContainer::SetStatusMessage);
        QSignalSpy done(workspace.getGCode(), &CGCode::RunDone);
        // The layer view's first run finds no G-code yet.
        for (QAction* action : workspace.findChildren<QAction*>())
            if (action->text() == "Layers")
                action->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kEventWaitMs);
        status.clear();
        const int before = done.count();
        // As the scene's slice request does.
        workspace.sliceStart();
        slicer.runSlicer();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), before + 2, 240000);
        QCOMPARE(done.last(), QList<QVariant>({false, true}));

        CGCode parsed(&profile);
        QFile file(parsed.gcodePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextStream stream(&file);
        QVERIFY(parsed.parseGCode(&stream, &file));
        // The engine numbers raft layers below 0.
        QVERIFY(file.seek(0));
        QCOMPARE(file.readAll().contains(";LAYER:-"), raft);
        int segments = 0;
        for (const GCodeLayer& layer : parsed.layers())
            for (const GCodePath& path : layer.paths)
                if (path.pathType != 0 && path.moveKind != 0)
                    segments += path.points.size() - 1;
        QVERIFY(segments > 100);
        CLayerLineArray* lines = workspace.getGLWidget()->getLineView();
        QCOMPARE(lines->getWriteCursor(), 2 * segments);
        // The spy sees a run's end on the preview thread; the workspace's done
        // text follows once that end has reached the GUI thread.
        const auto doneTexts = [&status] {
            QStringList texts;
            for (const QList<QVariant>& arguments : status)
                if (arguments.at(0).toString().contains("done"))
                    texts << arguments.at(0).toString();
            return texts;
        };
        QTRY_COMPARE_WITH_TIMEOUT(
            doneTexts(), QStringList({"Rendering layers done.", "Preparing layers for rendering done"}), kEventWaitMs);

        QSlider* slider = workspace.findChild<QSlider*>();
        QVERIFY(slider && slider->maximum() > 2);
        QCOMPARE(slider->maximum(), parsed.layers().size());
        slider->setValue(1);
        QVERIFY(lines->getVisibleVertexCount() < 2 * segments);
        slider->setValue(slider->maximum());
        QCOMPARE(lines->getVisibleVertexCount(), 2 * segments);

        QVERIFY(QFile::exists(parsed.cachePath()));
        for (const QString mode : {"Normal", "Layers"})
            for (QAction* action : workspace.findChildren<QAction*>())
                if (action->text() == mode)
                    action->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), before + 3, kEventWaitMs);
        QCOMPARE(lines->getWriteCursor(), 2 * segments);
    }
};

QTEST_MAIN(tst_preview_engine)
#include "tst_preview_engine.moc"
