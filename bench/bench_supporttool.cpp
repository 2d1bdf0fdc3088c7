// The workspace's support tool on a 1,000,000-facet table: opening the tool
// (overhang preparation) and "Support All Overhangs" (rod placement), with
// the largest lateness of a 10 ms timer on the GUI thread meanwhile, each as
// a ratio to a bare generator's preparation and placement of the same mesh
// run just before it. Argument: the rounds (3). Prints the spread of the
// ratios; run under Xvfb by scripts/bench.sh.
#include "app/CGlobalSettings.h"
#include "app/memoryPolicy.h"
#include "gl/CVertexBuffer.h"
#include "lineCount.h"
#include "model/CSupportHelper.h"
#include "model/mesh.h"
#include "model/scene.h"
#include "popups/CSupportForm.h"
#include "profiles/CProfile.h"
#include "requireGL.h"
#include "supportTable.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

double ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

CPrintableObject* makeObject(const Triangles& triangles)
{
    auto* obj = new CPrintableObject(QStringLiteral("table.stl"));
    mesh* m = obj->getLastMesh();
    m->allocate(triangles.size() / 3);
    for (int i = 0; i + 2 < triangles.size(); i += 3)
        m->addTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
    obj->prepareAfterLoad();
    return obj;
}

// Milliseconds until done() holds, and the largest lateness of a 10 ms timer meanwhile.
struct Phase
{
    double ms = 0.0;
    double maxLatenessMs = 0.0;
};

Phase runUntil(const std::function<void()>& start, const std::function<bool()>& done)
{
    Phase phase;
    QElapsedTimer tick, total;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        phase.maxLatenessMs = qMax(phase.maxLatenessMs, ms(tick) - 10.0);
        tick.restart();
    });
    total.start();
    tick.start();
    ticker.start();
    start();
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    phase.ms = ms(total);
    // Lateness counts up to the end, the last tick included.
    phase.maxLatenessMs = qMax(phase.maxLatenessMs, ms(tick) - 10.0);
    return phase;
}

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory(); // as the program starts
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    if (!requireGL(argv[0]))
        return 1;
    QTemporaryDir dir;
    CGlobalSettings::tempDir = dir.path();

    const Triangles triangles = table(500, 0.0f);
    CProfile profile;
    scene plate;
    QUndoStack stack;
    glWidgetContainer workspace(nullptr);
    workspace.setProfile(&profile);
    workspace.setScene(&plate);
    workspace.setUndoStack(&stack);
    workspace.resize(1200, 900);
    workspace.show();
    if (!QTest::qWaitForWindowExposed(&workspace))
        return 1;
    CPrintableObject* obj = makeObject(triangles);
    plate.addObject(obj, true);
    // The object goes up to the GPU and is drawn, as after a load, before
    // anything is measured.
    GLWidget* view = workspace.getGLWidget();
    view->uploadInBackground(obj);
    view->setCurrentObject(obj);
    view->update();
    const CVertexBuffer* buffer = obj->getMesh(0)->getVertexBuffer();
    QElapsedTimer drawn;
    drawn.start();
    while (buffer->isUploadPending() && drawn.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QTest::qWait(200);
    // The least a GUI block takes whenever the view draws a frame of the object.
    QElapsedTimer frame;
    frame.start();
    view->repaint();
    const double frameMs = ms(frame);

    const supportSettings& rods = profile.m_SupportSettings;
    QAction* supportAction = nullptr;
    for (QAction* action : workspace.findChildren<QAction*>())
        if (action->text() == QLatin1String("Support"))
            supportAction = action;
    auto* supportAll = workspace.getSupportForm()->findChild<QPushButton*>(QStringLiteral("pushButtonSupportAll"));
    if (!supportAction || !supportAll)
        return 1;
    // Each round runs the bare generator right before the tool, so that both
    // meet the machine as it is then; once with the workspace hidden, so that
    // only the tool's own work is on the GUI thread, then with the view
    // drawing its frames.
    const int rounds = argc > 1 ? qMax(1, std::atoi(argv[1])) : 3;
    std::printf("object: %d facets; a frame of it %.0f ms; %d rounds\n", int(triangles.size() / 3), frameMs, rounds);
    for (bool shown : {false, true}) {
        workspace.setVisible(shown);
        RatioSpread prepareRatio, placeRatio;
        double prepareLateness = 0, placeLateness = 0;
        int bareRods = 0;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            CSupportHelper bare(0, &obj->getMesh(0)->getTransformedVertices());
            bare.prepareOverhang();
            const double barePrepare = ms(timer);
            timer.restart();
            QVector<glm::vec4> out;
            bare.computeSupports(&out, float(rods.DistanceBetweenRod), float(rods.RodDiameter), 0.0f);
            const double barePlace = ms(timer);
            bareRods = out.size();
            const Phase prepare = runUntil([&] { supportAction->trigger(); }, [&] { return supportAll->isEnabled(); });
            const Phase place = runUntil([&] { supportAll->click(); }, [&] { return supportAll->isEnabled(); });
            supportAction->trigger();
            // The tool's generators go once closed, before the user opens it again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            prepareRatio.add(prepare.ms, barePrepare);
            placeRatio.add(place.ms, barePlace);
            prepareLateness = qMax(prepareLateness, prepare.maxLatenessMs);
            placeLateness = qMax(placeLateness, place.maxLatenessMs);
        }
        std::printf("%s:\n", shown ? "workspace shown, view drawing" : "workspace hidden, no frames");
        prepareRatio.print("  preparation, tool per bare generator (target <= 1.5)");
        placeRatio.print("  placement, tool per bare generator (target <= 1.5)");
        std::printf("  largest lateness of a 10 ms timer: preparation %.1f ms, placement %.1f ms (target <= 100)\n",
                    prepareLateness, placeLateness);
        std::printf("  %d rods placed by the tool, %d by the bare generator; undo steps %d\n", obj->getSupportCount(),
                    bareRods, stack.count());
    }
    return 0;
}
