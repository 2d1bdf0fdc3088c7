/*
 * Drives a shown view with synthetic mouse and wheel events and checks what comes of them: object
 * positions, selection, camera values and emitted signals. A test fills the plate through
 * ViewSetup, calls open(), sets the camera and paints, and only then turns plate points into
 * pixels with at(). Signal spies record what the view reports, and the probe gives the camera and
 * selection state behind it. Two tests also compare the count of uploaded vertex bytes around a
 * drag, so that moving or turning an object does not refill buffers.
 */
#include "eventWait.h"
#include "gl/CVertexBuffer.h"
#include "model/CSupportObject.h"
#include "view/objectRotater.h"
#include "viewTestBase.h"

#include <QWheelEvent>

namespace {

// Window side in pixels. Some checks depend on it: a 50 pixel rectangle is a quarter of the width,
// and x = kSize + 20 lies outside.
const int kSize = 200;

} // namespace

class tst_viewmouse : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void leftDragMovesOrPans();
    void rightDragTurnsRightClickReports();
    void ctrlDragMergesOrDrops();
    void shiftClickSelection();
    void wheelSteps_data();
    void wheelSteps();
    void rectangleZoom();
    void picksIdsAndNothingInLayerModes();
    void editLock();
    void rotationHandleDragUploadsNothing();
    void rodAddedWhereTheCursorShows();
    void frameAfterSelectingAndTurning();

private:
    // Made in init() and deleted in cleanup(), so each test, and each row of a data-driven one,
    // starts with an empty plate.
    ViewSetup* m_s = nullptr;
    ConnectWarningGuard* m_guard = nullptr;
    // Null until the test has called m_s->open(), which creates the view; objects can be added
    // before that, but spies and camera calls must come after.
    ProbeView* view() { return m_s->view.get(); }

    // Built anew for each call, so it always works on the view that open() made last.
    ViewMouse mouse() { return ViewMouse{view()}; }
    // Gives the pixel at which a plate point appears. Take points after the camera is set: a pixel
    // kept across a camera change no longer marks the same place.
    QPoint at(float x, float y, float z) { return mouse().at(x, y, z); }
    // Follows Qt's convention: button is the one that caused the event, buttons those held after
    // it. A press names the button in both, a move has NoButton with the button still held, and a
    // release names the button but no longer holds it.
    void send(QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse().send(type, p, button, buttons, modifiers);
    }
    void hover(const QPoint& p) { mouse().hover(p); }
    void drag(const QPoint& from, const QPoint& to, Qt::MouseButton button,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier, int steps = 10)
    {
        mouse().drag(from, to, button, modifiers, steps);
    }
    void click(const QPoint& p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse().click(p, button, modifiers);
    }
    QPointF position(CPrintableObject* obj)
    {
        float x, y;
        obj->getPosition(&x, &y);
        return QPointF(x, y);
    }
};

void tst_viewmouse::init()
{
    // The guard is made before the setup and deleted after it, so it spans the connections made
    // while the scene, profile and view are built and torn down.
    m_guard = new ConnectWarningGuard;
    m_s = new ViewSetup;
}

void tst_viewmouse::cleanup()
{
    delete m_s;
    delete m_guard;
}

void tst_viewmouse::leftDragMovesOrPans()
{
    CPrintableObject* a = m_s->add(makePlacedBox(-40, 0, 30));
    CPrintableObject* b = m_s->add(makePlacedBox(40, 0, 30));
    m_s->open(kSize);
    view()->onTopView();
    view()->paintFrame();
    view()->setCurrentObject(a);
    QSignalSpy moves(view(), &GLWidget::ChangeModel);
    QSignalSpy index(view(), &GLWidget::ChangeModelIndex);
    // The object is already current, so this first drag tests moving alone; the second one below
    // also has to change the current object.
    const QPoint from = at(-40, 0, 0), to = at(-40, 40, 0);
    hover(from);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Read after the press, so that only the moves, the release and the repaint count against it.
    const qint64 uploads = CVertexBuffer::uploadedBytes();
    // Multiplying before dividing keeps the steps even, because QPoint rounds to whole pixels: for
    // a 40 pixel path, i = 50 gives 2000 / 100 = 20, whereas 40 / 100 would round to 0 and the
    // cursor would never leave the start.
    for (int i = 1; i <= 100; ++i)
        send(QEvent::MouseMove, from + (to - from) * i / 100, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    view()->paintFrame();
    QCOMPARE(CVertexBuffer::uploadedBytes(), uploads);
    QVERIFY(std::fabs(position(a).y() - 40) < 3);
    // One report for the press and one for the drop, none for the hundred moves between. The drop
    // is entry 1, and its argument 2 is the new y.
    QCOMPARE(moves.count(), 2);
    QCOMPARE(moves.at(1).at(2).toFloat(), float(position(a).y()));
    QCOMPARE(view()->probe().panX(), 0.0f);

    view()->paintFrame();
    drag(at(40, 0, 0), at(40, -40, 0), Qt::LeftButton);
    QCOMPARE(view()->getCurrentObject(), b);
    QCOMPARE(index.last().at(0).toInt(), 1);
    QVERIFY(std::fabs(position(b).y() + 40) < 3);

    view()->paintFrame();
    const QPointF before = position(a);
    // By now the boxes stand near (-40, 40) and (40, -40), so this path along x = 0 starts on bare
    // plate. The camera pans and no object moves; dragging by +20 in y takes panY to about -20.
    drag(at(0, -80, 0), at(0, -60, 0), Qt::LeftButton);
    QCOMPARE(position(a), before);
    QVERIFY(std::fabs(view()->probe().panY() + 20) < 2);
}

void tst_viewmouse::rightDragTurnsRightClickReports()
{
    m_s->add(makePlacedBox(0, 0, 30));
    m_s->open(kSize);
    view()->paintFrame();
    QSignalSpy menu(view(), &GLWidget::ShowContextMenu);
    const int elevation = view()->probe().elevation();
    const float turn = view()->probe().rotationZ();
    // 12 pixels right and 5 up, at one degree a pixel: rotation grows by 12 and elevation by 5,
    // since window y runs downwards. A right drag must not open the menu on release.
    drag(QPoint(20, 150), QPoint(32, 145), Qt::RightButton);
    QCOMPARE(view()->probe().rotationZ(), turn + 12);
    QCOMPARE(view()->probe().elevation(), elevation + 5);
    QCOMPARE(menu.count(), 0);
    // Undoes the turn before the clicks. The menu signal's second argument tells whether the click
    // hit an object: true on the box, false in the corner.
    view()->onResetView();
    view()->paintFrame();
    click(at(0, 0, 10), Qt::RightButton);
    QCOMPARE(menu.count(), 1);
    QCOMPARE(menu.at(0).at(1).toBool(), true);
    click(QPoint(5, 5), Qt::RightButton);
    QCOMPARE(menu.count(), 2);
    QCOMPARE(menu.at(1).at(1).toBool(), false);
}

void tst_viewmouse::ctrlDragMergesOrDrops()
{
    CPrintableObject* a = m_s->add(makePlacedBox(-40, 0, 30));
    CPrintableObject* b = m_s->add(makePlacedBox(40, 0, 30));
    m_s->open(kSize);
    // Must follow open(), because it connects to the view, which does not exist earlier.
    m_s->mergeLikeTheCommand();
    view()->onTopView();
    view()->paintFrame();
    QSignalSpy reports(view(), &GLWidget::ChangeModel);
    // Onto nothing: a plain drop.
    drag(at(-40, 0, 30), at(-40, 50, 30), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(m_s->plate->getObjectCount(), 2);
    QCOMPARE(reports.count(), 2);
    QCOMPARE(reports.at(1).at(0).value<ChangeObject>(), Move);
    view()->paintFrame();
    // Read again because the first drop moved the object to about y = 50; a drag from its old
    // place would miss it.
    const QPointF from = position(a);
    drag(at(from.x(), from.y(), 30), at(40, 5, 30), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(reports.count(), 4);
    // Entries 2 and 3 belong to the second drag. The connected handler merges the dragged object
    // into the one beneath it and takes it off the plate, so one object with two meshes remains
    // and nothing is current.
    QCOMPARE(reports.at(3).at(0).value<ChangeObject>(), MergeReplacingLast);
    QCOMPARE(m_s->plate->getObjectCount(), 1);
    QCOMPARE(b->getMeshCount(), 2);
    QCOMPARE(view()->getCurrentObject(), nullptr);
}

void tst_viewmouse::shiftClickSelection()
{
    CPrintableObject* a = m_s->add(makePlacedBox(-60, 0, 30));
    CPrintableObject* b = m_s->add(makePlacedBox(0, 0, 30));
    CPrintableObject* c = m_s->add(makePlacedBox(60, 0, 30));
    m_s->open(kSize);
    view()->onTopView();
    view()->paintFrame();
    view()->setCurrentObject(a);
    const QPoint pa = at(-60, 0, 30), pb = at(0, 0, 30), pc = at(60, 0, 30);
    click(pb, Qt::LeftButton, Qt::ShiftModifier);
    click(pc, Qt::LeftButton, Qt::ShiftModifier);
    // The current object is not listed in the selection: with a current, shift-clicking b and c
    // gives {b, c} in click order. A second shift-click on b takes it out again.
    QCOMPARE(view()->probe().selection(), QVector<CPrintableObject*>({b, c}));
    click(pb, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(view()->probe().selection(), QVector<CPrintableObject*>({c}));
    // Shift-clicking the current object gives it up, and the remaining selected one, c, becomes
    // current and leaves the list.
    click(pa, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(view()->getCurrentObject(), c);
    QVERIFY(view()->probe().selection().isEmpty());
    click(pb, Qt::LeftButton, Qt::ShiftModifier);
    click(QPoint(5, 5), Qt::LeftButton);
    QVERIFY(view()->probe().selection().isEmpty());
}

void tst_viewmouse::wheelSteps_data()
{
    // The rows pin down a step of two per unit of delta, capped at 8: delta 3 moves by 6, while 4
    // and 120 both move by 8. The last two rows check the limits: 10.2 - 8 stops at 10 and 670 + 8
    // stops at 675.
    QTest::addColumn<float>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<float>("expected");
    QTest::newRow("notch in") << 200.0f << 120 << 192.0f;
    QTest::newRow("notch out") << 200.0f << -120 << 208.0f;
    QTest::newRow("4") << 200.0f << 4 << 192.0f;
    QTest::newRow("3") << 200.0f << 3 << 194.0f;
    QTest::newRow("-3") << 200.0f << -3 << 206.0f;
    QTest::newRow("floor") << 10.2f << 120 << 10.0f;
    QTest::newRow("ceiling") << 670.0f << -120 << 675.0f;
}

void tst_viewmouse::wheelSteps()
{
    QFETCH(float, start);
    QFETCH(int, delta);
    QFETCH(float, expected);
    m_s->open(kSize);
    view()->probe().setDistance(start);
    // Only the angle delta is filled; the pixel delta stays null, as with an ordinary mouse wheel.
    QWheelEvent wheel(QPointF(100, 100), view()->mapToGlobal(QPoint(100, 100)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view(), &wheel);
    QVERIFY(std::fabs(view()->probe().distance() - expected) < 1e-3f);
}

void tst_viewmouse::rectangleZoom()
{
    m_s->open(kSize);
    view()->onTopView();
    view()->onZoomRect();
    view()->paintFrame();
    const float distance = view()->probe().distance();
    const struct
    {
        QPoint from, to;
        bool zooms;
    } cases[] = {
        {{50, 50}, {60, 59}, false},
        {{150, 150}, {50, 60}, false},
        {{50, 50}, {100, 80}, true},
    };
    for (const auto& c : cases) {
        drag(c.from, c.to, Qt::LeftButton);
        QCOMPARE(view()->probe().zoomRect(), QRect(0, 0, 0, 0));
        QCOMPARE(view()->probe().distance() != distance, c.zooms);
    }
    // A rectangle a quarter of the window wide: the distance halves.
    QVERIFY(view()->probe().distance() < distance * 0.6f && view()->probe().distance() > distance * 0.4f);
}

void tst_viewmouse::picksIdsAndNothingInLayerModes()
{
    CPrintableObject* objs[3] = {m_s->add(makePlacedBox(-60, 0, 30)), m_s->add(makePlacedBox(0, 0, 30)),
                                 m_s->add(makePlacedBox(60, 0, 30))};
    m_s->open(kSize);
    view()->onTopView();
    view()->paintFrame();
    for (CPrintableObject* obj : objs) {
        float x, y;
        obj->getPosition(&x, &y);
        hover(at(x, y, 10));
        QCOMPARE(view()->getHoveredObject(), obj);
    }
    hover(QPoint(5, 5));
    QCOMPARE(view()->getHoveredObject(), nullptr);
    // Outside the window (a drag leaving it) nothing is under the cursor.
    hover(at(0, 0, 10));
    // Starts from a hover over the middle box, so a null result means the hovered object was
    // really cleared.
    send(QEvent::MouseMove, QPoint(kSize + 20, 100), Qt::NoButton, Qt::NoButton);
    view()->paintFrame();
    QCOMPARE(view()->getHoveredObject(), nullptr);
    view()->setViewMode(ViewLayerMeshes);
    hover(at(0, 0, 10));
    QCOMPARE(view()->getHoveredObject(), nullptr);
    click(at(0, 0, 10), Qt::LeftButton);
    QCOMPARE(view()->getCurrentObject(), nullptr);
}

void tst_viewmouse::editLock()
{
    CPrintableObject* a = m_s->add(makePlacedBox(-40, 0, 30));
    CPrintableObject* b = m_s->add(makePlacedBox(40, 0, 30));
    m_s->open(kSize);
    view()->onTopView();
    view()->paintFrame();
    view()->setCurrentObject(a);
    view()->setEditLocked(true);
    QSignalSpy reports(view(), &GLWidget::ChangeModel);
    const QPointF at_b = position(b);
    // With editing locked, pressing on another object neither selects nor moves it, and adds no
    // report to the count checked below.
    drag(at(40, 0, 30), at(40, 30, 30), Qt::LeftButton);
    QCOMPARE(view()->getCurrentObject(), a);
    QCOMPARE(position(b), at_b);
    // The current object still moves; the drop is reported, the press is not.
    view()->paintFrame();
    drag(at(-40, 0, 30), at(-40, 30, 30), Qt::LeftButton);
    QVERIFY(position(a).y() > 20);
    QCOMPARE(reports.count(), 1);
}

void tst_viewmouse::rotationHandleDragUploadsNothing()
{
    CPrintableObject* box = m_s->add(makePlacedBox(0, 0, 20));
    m_s->open(kSize);
    view()->onTopView();
    view()->setCurrentObject(box);
    view()->setRotationMode(true);
    view()->paintFrame();
    QSignalSpy rotation(view(), &GLWidget::Rotation);
    QSignalSpy reports(view(), &GLWidget::ChangeModel);
    // The distance from the box's centre at which the handle ring is grabbed. The loop then
    // follows a quarter circle of this radius, so i = 50 is at 45 degrees and i = 100 at 90.
    const float r = 1.5f * box->getRadius();
    const qint64 uploads = CVertexBuffer::uploadedBytes();
    hover(at(r, 0, 5));
    send(QEvent::MouseButtonPress, at(r, 0, 5), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 100; ++i) {
        const float angle = 3.1415927f / 2 * i / 100;
        send(QEvent::MouseMove, at(r * std::cos(angle), r * std::sin(angle), 5), Qt::NoButton, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, at(0, r, 5), Qt::LeftButton, Qt::NoButton);
    QVERIFY(rotation.count() > 5);
    QCOMPARE(reports.count(), 2);
    QCOMPARE(CVertexBuffer::uploadedBytes(), uploads);
    float ax, ay, az;
    box->getRotation(&ax, &ay, &az);
    // The outer fabs accepts a turn in either direction; the 6 degrees allow for the whole-pixel
    // cursor path.
    QVERIFY(std::fabs(std::fabs(az) - 90) < 6);
}

void tst_viewmouse::rodAddedWhereTheCursorShows()
{
    CPrintableObject* table = m_s->add(makeTable());
    m_s->open(kSize);
    view()->onBottomView();
    view()->setCurrentObject(table);
    view()->setSupportMode(true);
    view()->setSupportControl(SupportAddRod);
    // The support tool prepares the overhangs when it opens.
    QSignalSpy prepared(table, &CPrintableObject::supportOperationDone);
    // The spy above must exist before the preparation starts, or its end could go unseen and the
    // wait would time out.
    table->createSupportHelpers(true);
    table->startPrepareOverhang();
    QVERIFY(prepared.wait(kEventWaitMs));
    view()->paintFrame();
    // Under the outer end of the top: its plate point from the plate-space vertices.
    glm::vec3 lo, hi;
    plateBox(table, &lo, &hi);
    // 8 in from the table's outer edge, midway across, at the height of the top's underside. The
    // rod must end there, so its top is checked against 20 and its position against this x and y.
    const glm::vec3 under(hi.x - 8, (lo.y + hi.y) / 2, 20);
    QSignalSpy support(view(), &GLWidget::ChangeSupport);
    click(at(under.x, under.y, under.z), Qt::LeftButton);
    QCOMPARE(support.count(), 1);
    QCOMPARE(support.at(0).at(1).value<CPrintableObject*>(), table);
    auto* rod = support.at(0).at(2).value<CSupportObject*>();
    QVERIFY(rod);
    QCOMPARE(table->getSupportCount(), 1);
    float p[2];
    rod->getPosition(p);
    QVERIFY2(std::fabs(rod->getTopZ() - 20) < 1.5f, qPrintable(QString::number(rod->getTopZ())));
    QVERIFY2(std::fabs(p[0] - under.x) < 2 && std::fabs(p[1] - under.y) < 2,
             qPrintable(QStringLiteral("%1 %2").arg(p[0]).arg(p[1])));
}

void tst_viewmouse::frameAfterSelectingAndTurning()
{
    CPrintableObject* a = m_s->add(makePlacedBox(-50, 0, 40, 20));
    CPrintableObject* b = m_s->add(makePlacedBox(50, 0, 40, 20));
    m_s->open(400);
    view()->paintFrame();
    click(at(50, 0, 20), Qt::LeftButton);
    QCOMPARE(view()->getCurrentObject(), b);
    view()->setRotationMode(true);
    // Emits the handle's own signal instead of dragging it, which gives exactly 30 degrees; the
    // release then ends the turn, and the hover leaves the cursor away from both boxes.
    emit view()->probe().rotater()->SetValue(30, 'z');
    send(QEvent::MouseButtonRelease, QPoint(1, 1), Qt::LeftButton, Qt::NoButton);
    hover(QPoint(1, 1));
    const QImage frame = view()->grabFrameBuffer();
    // Kept for looking at by eye; the test does not depend on the save succeeding.
    frame.save(QDir::temp().filePath(QStringLiteral("korv-view-turned.png")));
    // The turned current object is drawn in full colour with its handle rings about it.
    const QPoint centre = at(50, 0, 20);
    const QColor inside = frame.pixelColor(centre.x(), centre.y());
    QVERIFY2(inside.red() > 180 && inside.green() > 180 && inside.blue() < 80, qPrintable(inside.name()));
    float ax, ay, az;
    b->getRotation(&ax, &ay, &az);
    QCOMPARE(az, 30.0f);
    Q_UNUSED(a);
}

QTEST_MAIN(tst_viewmouse)
#include "tst_viewmouse.moc"
