/*
 * Types a burst of keys into the start G-code editor, wired to a slicer with a fake engine, and
 * checks that the whole burst leads to one slicing run.
 */
#include "../slicing/slicerFixtures.h"
#include "editorWiring.h"
#include "eventWait.h"

#include <QElapsedTimer>
#include <QtTest>

class tst_gcodeediting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void burstOfKeystrokesSlicesOnce();
};

void tst_gcodeediting::initTestCase()
{
    CGlobalSettings::initFolders();
}

void tst_gcodeediting::burstOfKeystrokesSlicesOnce()
{
    FakeEngine engine;
    EditorWiring wiring(longTemplate(2000));
    QSignalSpy started(&wiring.slicer, &CSlicer::SliceStarted);
    QSignalSpy done(&wiring.slicer, &CSlicer::SliceDone);
    wiring.workspace.getStartEndForm()->show();
    QTextEdit* edit = wiring.edit();
    edit->moveCursor(QTextCursor::End);

    QElapsedTimer sinceLast;
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(edit, Qt::Key_A);
        sinceLast.start();
        QCoreApplication::processEvents();
    }

    // The profile has the full text before any slicing starts.
    QCOMPARE(wiring.profile.m_lStartGCode[0], longTemplate(2000) + QString(20, 'a'));
    QVERIFY(started.wait(kEventWaitMs));
    // The timer restarts with each key, so this measures the pause after the last one: slicing
    // waits at least a second.
    QVERIFY(sinceLast.elapsed() >= 1000);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kEventWaitMs);
    QCOMPARE(started.count(), 1);
    QCOMPARE(engine.runs(), 1);
}

QTEST_MAIN(tst_gcodeediting)
#include "tst_gcodeediting.moc"
