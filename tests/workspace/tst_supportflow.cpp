// The support tool of the workspace with the real support generators: the
// mode, the preparation's progress, rods for all overhangs as one undo step
// and the slicing runs around them.
#include "balloonMessage.h"
#include "eventWait.h"
#include "model/CSupportHelper.h"
#include "model/CSupportObject.h"
#include "popups/CSupportForm.h"
#include "workspace/CBalloonTip.h"
#include "workspaceFixture.h"

#include <QPushButton>
#include <QSemaphore>
#include <QThreadPool>
#include <QtTest>

#include <algorithm>

namespace {

using Rod = std::array<float, 4>; // x, y relative to the object, top, bottom

// Lists the object's rods as plain values, sorted by x, then y, top and bottom. The sorting makes
// two lists comparable even if undo or redo put the rods back in another order. Values are
// compared exactly, so a restored rod must match to the last bit.
QVector<Rod> rodsOf(const CPrintableObject* obj)
{
    QVector<Rod> rods;
    for (int i = 0; i < obj->getSupportCount(); ++i) {
        const CSupportObject* rod = obj->getSupport(i);
        float p[2];
        rod->getPosition(p);
        rods.append({p[0], p[1], rod->getTopZ(), rod->getBottomZ()});
    }
    std::sort(rods.begin(), rods.end());
    return rods;
}

// Holds the support jobs of one kind on the pool until released.
class JobGate
{
public:
    // Installs a hook that blocks jobs of the held kind, while others pass. The semaphore starts
    // empty, so a held job waits in acquire until release is called. The hook is global and the
    // destructor clears it, so two gates must not overlap.
    explicit JobGate(CSupportHelper::Job held)
    {
        CSupportHelper::setJobHook([this, held](CSupportHelper::Job job) {
            if (job == held)
                m_open.acquire();
        });
    }
    // The held jobs end before the hook goes.
    ~JobGate()
    {
        // The order matters: waiting before the release would block for good on a held job, and
        // clearing the hook or destroying the semaphore before the jobs end would pull them away
        // from a thread still using them.
        release();
        QThreadPool::globalInstance()->waitForDone();
        CSupportHelper::setJobHook(nullptr);
    }
    // Hands out far more permits than the tests have jobs, so jobs that reach the hook later pass
    // too. A second call, such as the one from the destructor, just adds more.
    void release() { m_open.release(1000); }

private:
    QSemaphore m_open;
};

} // namespace

// Switches the support mode on and off with real generators working on the thread pool. Turning
// the mode on prepares the overhangs of the chosen objects; the pop-up's button then places rods
// for all of them. ShowProgress brackets each of these phases, once to show and once to hide, so
// the tests count it to learn which phase has ended. Where a test must act in the middle of a
// phase, a JobGate holds the jobs.
class tst_supportflow : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_setup.reset(new WorkspaceSetup); }
    void cleanup() { m_setup.reset(); }

    void sliceAbortedAndRunAgain_data()
    {
        QTest::addColumn<bool>("slicing");
        QTest::newRow("while slicing") << true;
        QTest::newRow("no slice") << false;
    }

    // Turning the mode on aborts a running slice, and the end of the preparation starts it again.
    // Without a slice neither happens.
    void sliceAbortedAndRunAgain()
    {
        QFETCH(bool, slicing);
        WorkspaceSetup& s = *m_setup;
        CPrintableObject* table = makeTable();
        s.plate->addObject(table, true);
        s.open();
        ToolsWorkspace& ws = *s.ws;
        s.view()->setCurrentObject(table);
        if (slicing)
            ws.sliceStart();
        // The spies are made after sliceStart, so the first run is not counted and the later
        // figures belong to the support mode.
        QSignalSpy aborts(&ws, &glWidgetContainer::AbortSlice);
        QSignalSpy runs(s.plate.get(), &scene::StartSlicer);
        QSignalSpy shown(&ws, &glWidgetContainer::ShowProgress);
        ws.probe().supportAction()->trigger();
        QCOMPARE(aborts.count(), slicing ? 1 : 0);
        QVERIFY(!ws.probe().isSlicing());
        QVERIFY(ws.probe().supportAction()->isChecked() && ws.probe().supportForm()->isVisible());
        QVERIFY(s.viewMode(&GLWidgetProbe::isSupportMode));
        // The preparation has been announced but not finished: its end is seen once the event loop
        // runs below.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(balloonMessage(ws.getInfoBalloon()), "Preparing overhanging areas...");

        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, kEventWaitMs);
        QCOMPARE(shown.last().at(0).toBool(), false);
        QVERIFY(!ws.getInfoBalloon());
        // Just the aborted run is started again; with no slice before, none is started.
        QCOMPARE(runs.count(), slicing ? 1 : 0);

        ws.probe().supportAction()->trigger();
        QVERIFY(!ws.probe().supportAction()->isChecked() && !ws.probe().supportForm()->isVisible());
        // Leaving the mode without having placed rods starts no further run and, as checked next,
        // leaves no undo step.
        QCOMPARE(runs.count(), slicing ? 1 : 0);
        QCOMPARE(s.stack->count(), 0);
    }

    // Feeds hand-made reports into the workspace and checks the combined figure for two objects,
    // including repeated means and an unknown object.
    void progressIsTheMeanOfTheObjects()
    {
        WorkspaceSetup& s = *m_setup;
        CPrintableObject* a = s.addBox(-40, 0);
        CPrintableObject* b = s.addBox(40, 0);
        s.open();
        ToolsWorkspace& ws = *s.ws;
        s.view()->setCurrentObject(a);
        GLWidgetProbe(s.view()).addToSelection(b);
        ws.probe().supportAction()->trigger();
        auto* supportAll = ws.probe().supportForm()->findChild<QPushButton*>("pushButtonSupportAll");
        QTRY_VERIFY_WITH_TIMEOUT(supportAll->isEnabled(), kEventWaitMs); // both prepared

        // Rods for all overhangs start the figure again from 0.
        QSignalSpy shown(&ws, &glWidgetContainer::ShowProgress);
        ws.setSupportControl(SupportAllOverhangs);
        // One entry for each object, both set back to 0 although the preparation had finished.
        QCOMPARE(ws.probe().supportProgress().values(), QList<int>({0, 0}));
        QSignalSpy progress(&ws, &glWidgetContainer::SetProgress);
        const uint idA = uint(a->m_iId), idB = uint(b->m_iId);
        // With A and B at 0, A 50 gives a mean of 25. B 1 and B 2 give 25.5 and 26, which together
        // bring just one new figure, 26. The report for idA + idB belongs to neither object and is
        // ignored. A 100 gives (100 + 2) / 2 = 51 and B 100 gives 100.
        const QVector<QPair<uint, int>> reports{{idA, 50}, {idB, 1}, {idB, 2}, {idA + idB, 90}, {idA, 100}, {idB, 100}};
        for (const auto& report : reports)
            ws.supportProgress(report.first, report.second);
        QList<int> figures;
        for (const QList<QVariant>& arguments : progress)
            figures << arguments.at(0).toInt();
        QCOMPARE(figures, QList<int>({25, 26, 51, 100}));
        QCOMPARE(shown.count(), 1); // shown again for the rods
        // The end of the placement hides the progress, which is the second ShowProgress.
        ws.supportAllDone();
        QCOMPARE(shown.count(), 2);
        QCOMPARE(shown.last().at(0).toBool(), false);
    }

    // The box stands on the plate but is not chosen, so there is nothing to prepare. A report must
    // then be ignored, since the mean of no objects would divide by zero.
    void noObjectNoProgress()
    {
        WorkspaceSetup& s = *m_setup;
        s.addBox(0, 0);
        s.open();
        ToolsWorkspace& ws = *s.ws;
        ws.probe().supportAction()->trigger();
        QVERIFY(ws.probe().supportProgress().isEmpty());
        QSignalSpy progress(&ws, &glWidgetContainer::SetProgress);
        ws.supportProgress(1, 50);
        QCOMPARE(progress.count(), 0);
    }

    void buttonsWaitForEveryObject()
    {
        // Made first, before any job can start: the real preparations are held back, so the ends
        // emitted below are the ones that count. As a local it also waits for the jobs before
        // cleanup destroys the boxes.
        JobGate gate(CSupportHelper::Job::Preparation);
        WorkspaceSetup& s = *m_setup;
        CPrintableObject* boxes[3] = {s.addBox(-60, 0), s.addBox(0, 0), s.addBox(60, 0)};
        s.open();
        ToolsWorkspace& ws = *s.ws;
        s.view()->setCurrentObject(boxes[0]);
        // The current object and the two selected ones are all awaited.
        GLWidgetProbe(s.view()).setSelection({boxes[1], boxes[2]});
        ws.probe().supportAction()->trigger();
        auto* supportAll = ws.probe().supportForm()->findChild<QPushButton*>("pushButtonSupportAll");
        QVERIFY(!supportAll->isEnabled());
        // An object may report its end twice: it counts once.
        emit boxes[2]->supportOperationDone();
        // Boxes 2, 2 and 0 make three signals but two objects, so the button must stay disabled. A
        // plain counter up to three would enable it here; the end of box 1 is the one that may.
        emit boxes[2]->supportOperationDone();
        emit boxes[0]->supportOperationDone();
        QVERIFY(!supportAll->isEnabled());
        emit boxes[1]->supportOperationDone();
        QVERIFY(supportAll->isEnabled());
        gate.release();
    }

    // Runs the whole path: preparation, placement by the button, undo and redo, then closing the
    // pop-up. The new rods replace those placed by hand, and undo has to bring the old ones back.
    void supportAllOverhangs()
    {
        WorkspaceSetup& s = *m_setup;
        CPrintableObject* table = makeTable();
        s.plate->addObject(table, true);
        s.open();
        ToolsWorkspace& ws = *s.ws;
        s.view()->setCurrentObject(table);
        // Rods placed by hand before.
        table->addSupport(glm::vec4(20, 3, 20, 0), &s.profile);
        table->addSupport(glm::vec4(22, 5, 20, 0), &s.profile);
        const QVector<Rod> byHand = rodsOf(table);
        QSignalSpy shown(&ws, &glWidgetContainer::ShowProgress);
        ws.probe().supportAction()->trigger();
        // Two signals mean shown and hidden again: the preparation is over and the button can be
        // used.
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, kEventWaitMs);

        QSignalSpy progress(&ws, &glWidgetContainer::SetProgress);
        QSignalSpy runs(s.plate.get(), &scene::StartSlicer);
        auto* supportAll = ws.probe().supportForm()->findChild<QPushButton*>("pushButtonSupportAll");
        supportAll->click();
        QCOMPARE(balloonMessage(ws.getInfoBalloon()), "Adding support...");
        QVERIFY(!supportAll->isEnabled());
        // Two more signals, for the placement, make four.
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 4, kEventWaitMs);
        QVERIFY(supportAll->isEnabled());
        QVERIFY(!progress.isEmpty());
        // A first figure below 100 shows that progress was reported on the way and not just at the
        // end.
        QVERIFY(progress.first().at(0).toInt() < 100);
        QCOMPARE(progress.last().at(0).toInt(), 100);
        QVERIFY(runs.count() >= 1);
        const QVector<Rod> generated = rodsOf(table);
        QVERIFY(!generated.isEmpty());
        QVERIFY(generated != byHand);

        // Removing the old rods and adding the new ones is a single step, so one undo returns to
        // byHand and one redo to the generated set.
        QCOMPARE(s.stack->count(), 1);
        QCOMPARE(s.stack->text(0), "add support");
        s.stack->undo();
        QCOMPARE(rodsOf(table), byHand);
        s.stack->redo();
        QCOMPARE(rodsOf(table), generated);
        s.stack->undo();
        QCOMPARE(rodsOf(table), byHand);

        // The pop-up's close control switches the mode off.
        ws.probe().supportForm()->closeForm();
        QVERIFY(!ws.probe().supportAction()->isChecked() && !ws.probe().supportForm()->isVisible());
        QCOMPARE(s.stack->count(), 1);
    }

    // Leaves the support mode while the rods are still being computed. The old rods are already
    // gone by then, and that removal must be undoable.
    void closedDuringPlacement()
    {
        WorkspaceSetup& s = *m_setup;
        CPrintableObject* table = makeTable();
        s.plate->addObject(table, true);
        s.open();
        ToolsWorkspace& ws = *s.ws;
        s.view()->setCurrentObject(table);
        table->addSupport(glm::vec4(20, 3, 20, 0), &s.profile);
        const QVector<Rod> byHand = rodsOf(table);
        QSignalSpy shown(&ws, &glWidgetContainer::ShowProgress);
        ws.probe().supportAction()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, kEventWaitMs);
        {
            // The gate's scope ends with this block, where its destructor lets the held jobs run
            // out before the checks below.
            JobGate gate(CSupportHelper::Job::Placement);
            ws.probe().supportForm()->findChild<QPushButton*>("pushButtonSupportAll")->click();
            // The button removes the existing rods at once, before any new one is placed.
            QVERIFY(rodsOf(table).isEmpty());
            ws.probe().supportAction()->trigger();
        }
        // The one step covers the removal alone: undo brings the rod placed by hand back, and redo
        // leads to no rods instead of a generated set.
        QCOMPARE(s.stack->count(), 1);
        s.stack->undo();
        QCOMPARE(rodsOf(table), byHand);
        s.stack->redo();
        QVERIFY(rodsOf(table).isEmpty());
    }

private:
    std::unique_ptr<WorkspaceSetup> m_setup;
};

QTEST_MAIN(tst_supportflow)
#include "tst_supportflow.moc"
