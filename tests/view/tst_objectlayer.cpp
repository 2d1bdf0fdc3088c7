/*
 * Checks that a drawing kept in an ObjectLayer is restored only if the stamp planned before the
 * drawing equals the one found after it, and is then asked for by that same stamp.
 */
#include "gl/GLFunctionTable.h"
#include "guiTestHelpers.h"
#include "view/ObjectLayer.h"

#include <QtTest>

namespace {

DrawStamp stamp(int value)
{
    DrawStamp s;
    s.add(value);
    return s;
}

} // namespace

class tst_objectlayer : public QObject
{
    Q_OBJECT
private slots:
    void keptOnlyForWhatWasDrawn_data();
    void keptOnlyForWhatWasDrawn();
};

void tst_objectlayer::keptOnlyForWhatWasDrawn_data()
{
    QTest::addColumn<int>("planned");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<bool>("restored");
    QTest::newRow("unchanged during the drawing") << 1 << 1 << true;
    // A worker ended a coarse copy between the plan and the drawing's end.
    QTest::newRow("changed during the drawing") << 1 << 2 << false;
}

void tst_objectlayer::keptOnlyForWhatWasDrawn()
{
    QFETCH(int, planned);
    QFETCH(int, drawn);
    QFETCH(bool, restored);
    QGLWidget w;
    w.resize(64, 64);
    w.show();
    QVERIFY(waitExposed(&w));
    // The GL functions are resolved for the current context, so this must come first, and the
    // context must stay current until release().
    w.makeCurrent();
    QVERIFY(resolveGLFunctions(w.context()));
    const QSize size(64, 64);
    ObjectLayer layer;
    // Keeping succeeds in both rows; a changed stamp shows only when restoring.
    QVERIFY(layer.keep(size, stamp(planned), stamp(drawn)));
    QCOMPARE(layer.restore(stamp(drawn), size), restored);
    QVERIFY(!layer.restore(stamp(3), size));
    layer.release();
}

QTEST_MAIN(tst_objectlayer)
#include "tst_objectlayer.moc"
