/*
 * Drives the editing commands of the 3D view on small box models and checks the objects, the plate
 * and the signals that result. A test fills a ViewSetup with boxes, opens it, chooses the current
 * object, and for group edits the selection and the hovered object, then calls a command and reads
 * its effect back through the object, the plate, the view's probe and QSignalSpy. The commands
 * have finished when they return, so results are compared on the next line without waiting. The
 * order of the setup matters: most commands act on the current object, and a merge also looks at
 * selection and hover. Helpers at the top build the two shapes that split and merge need.
 */
#include "gl/CVertexBuffer.h"
#include "model/CSplitThread.h"
#include "model/CSupportObject.h"
#include "view/objectRotater.h"
#include "view/objectScaler.h"
#include "viewTestBase.h"

#include <QScopeGuard>
#include <QThread>

namespace {

// Two disjoint cubes in one mesh, their triangles interleaved.
void fillTwoCubes(mesh* m, const glm::vec3& a, const glm::vec3& b, float size)
{
    // Interleaving makes a split work for its result: the first 36 vertices of the mesh come from
    // both cubes, so cutting the array in half would not separate them.
    mesh first, second;
    fillBox(&first, a, a + glm::vec3(size));
    fillBox(&second, b, b + glm::vec3(size));
    // Room for both cubes, 12 triangles each. The boxes are built in local meshes and copied from
    // there, triangle by triangle.
    m->allocate(24);
    const QVector<glm::vec3>& p = first.getVertices();
    const QVector<glm::vec3>& q = second.getVertices();
    for (int t = 0; t < 12; ++t) {
        // For t = 1 corners 3, 4 and 5 of each cube are copied, which become triangles 2 and 3 of
        // the mesh: even triangles belong to the first cube, odd ones to the second.
        m->addTriangle(p[3 * t], p[3 * t + 1], p[3 * t + 2]);
        m->addTriangle(q[3 * t], q[3 * t + 1], q[3 * t + 2]);
    }
}

glm::vec3 plateSize(const CPrintableObject* obj)
{
    glm::vec3 lo, hi;
    plateBox(obj, &lo, &hi);
    return hi - lo;
}

// Sums over all meshes of the object, so parts merged into it count too: two cubes in one mesh and
// a box in another give 72 + 36 = 108.
int vertexTotal(const CPrintableObject* obj)
{
    int n = 0;
    for (int i = 0; i < obj->getMeshCount(); ++i)
        n += obj->getMesh(i)->getVertexCount();
    return n;
}

// A merged object: a box of size 20 with a second part of size 10, merged by the view.
CPrintableObject* mergedPair(ViewSetup& s)
{
    // Adds two objects to whatever the plate already holds and leaves one more than before, since
    // the part joins the target. Both callers open the view first.
    CPrintableObject* target = s.add(makePlacedBox(-30, 0, 20));
    CPrintableObject* part = s.add(makePlacedBox(30, 0, 10));
    s.mergeLikeTheCommand();
    s.view->setCurrentObject(part);
    s.view->probe().setHoveredObject(nullptr);
    s.view->probe().setSelection({target});
    // The hovered object is the one that survives a merge if it is also selected, so hovering the
    // target makes the box of size 20 keep its identity although the part is current.
    s.view->probe().setHoveredObject(target);
    s.view->mergeModels();
    return target;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the test it is named after. The tests share no plate or view: each builds its own
// ViewSetup, so one can be changed or run alone.
class tst_viewedits : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test run, once per data row, and
    // cleanup() also follows a failed check that returned early. The guard therefore lives for
    // exactly one run and is freed each time.
    void init() { m_guard = new ConnectWarningGuard; }
    void cleanup() { delete m_guard; }
    void modesExclusiveAndNeedCurrentObject();
    void reportsComeBeforeChanges();
    void rotationReportOnlyFromHandle();
    void translateAndScaleAxes();
    void scaleBoxAfterSingleAxisScale();
    void handleDragGoesOnFromObjectFactors();
    void multiplyNames_data();
    void multiplyNames();
    void multiplyCounterAndFit();
    void multipliedMergedObjectOwnsItsRecords();
    void splitTwoCubes();
    void splitMergedObjectKeepsOtherParts();
    void cancelledSplitChangesNothing();
    void mergeModelsPartnerRules();
    void supportControlReports();
    void editSequencesWithSelection();
    void objectsLeavingThePlateLeaveTheView();

private:
    ConnectWarningGuard* m_guard = nullptr;
};

void tst_viewedits::modesExclusiveAndNeedCurrentObject()
{
    ViewSetup s;
    CPrintableObject* box = s.add(makePlacedBox(0, 0, 20));
    s.open();
    QSignalSpy reports(s.view.get(), &GLWidget::ChangeModel);
    // Nothing is current yet. The requests for rotation and scaling are refused and leave
    // translation mode on, and none of the three sends a report.
    s.view->setTranslationMode(true);
    s.view->setRotationMode(true);
    s.view->setScalingMode(true);
    QVERIFY(s.view->probe().isTranslationMode() && !s.view->probe().isRotationMode()
            && !s.view->probe().isScalingMode());
    QCOMPARE(reports.count(), 0);
    float x, y;
    // Without a current object these edits have no target. The box is on the plate but must not be
    // picked up instead, so its x stays 0.
    s.view->rotateModel(30, 'z');
    s.view->translateModel(10, 'x');
    s.view->scaleModel(2, 'a');
    s.view->resetRotation();
    box->getPosition(&x, &y);
    QCOMPARE(x, 0.0f);

    QSignalSpy index(s.view.get(), &GLWidget::ChangeModelIndex);
    s.view->setCurrentObject(box);
    QCOMPARE(index.count(), 1);
    s.view->setRotationMode(true);
    QVERIFY(s.view->probe().isRotationMode() && !s.view->probe().isTranslationMode());
    s.view->setScalingMode(true);
    QVERIFY(s.view->probe().isScalingMode() && !s.view->probe().isRotationMode());
    // A tool chosen before support mode is entered does not survive the switch: entering the mode
    // puts the control back to SupportNoTool.
    s.view->setSupportControl(SupportRemoveRod);
    s.view->setSupportMode(true);
    QVERIFY(s.view->probe().isSupportMode() && !s.view->probe().isScalingMode());
    QCOMPARE(s.view->getSupportControlType(), SupportNoTool);
    // The spy has listened since before the refused requests, so the two reports are those of the
    // accepted rotation and scaling modes. Entering support mode adds none here.
    QCOMPARE(reports.count(), 2);
    QCOMPARE(reports.at(0).at(0).value<ChangeObject>(), Rotate);
    QCOMPARE(reports.at(1).at(0).value<ChangeObject>(), ChangeObject::Scale);
    // An object that is not listed becomes current without a report.
    CPrintableObject loose(QStringLiteral("loose"));
    s.view->setCurrentObject(&loose);
    QCOMPARE(index.count(), 1);
    // The loose object is declared after the setup and so is destroyed before it. The view has to
    // let go of the pointer while the object still exists.
    s.view->setCurrentObject(nullptr);
}

void tst_viewedits::reportsComeBeforeChanges()
{
    ViewSetup s;
    CPrintableObject* a = s.add(makePlacedBox(-40, 0, 20));
    s.add(makePlacedBox(40, 0, 20));
    s.open();
    s.view->setCurrentObject(a);
    // Gives the object a state to lose: a report sent after the reset would show 0 instead of 30.
    a->rotate(30, 'z', true);
    QString seen;
    // The slot runs inside the emitting call, so it records the plate and the current object as
    // they are at that moment. Each entry reads type:objects on plate:meshes of current:z
    // rotation.
    connect(s.view.get(), &GLWidget::ChangeModel, this, [&](ChangeObject type, float, float, float, char, void*) {
        float ax, ay, az;
        CPrintableObject* current = s.view->getCurrentObject();
        if (current)
            current->getRotation(&ax, &ay, &az);
        // The angles are filled in only when there is a current object; otherwise the entry ends
        // in 0 meshes and -1.
        seen += QStringLiteral("%1:%2:%3:%4 ")
                    .arg(type)
                    .arg(s.plate->getObjectCount())
                    .arg(current ? current->getMeshCount() : 0)
                    .arg(current ? az : -1);
    });
    s.view->resetRotation();
    QCOMPARE(seen, QStringLiteral("5:2:1:30 "));
    seen.clear();
    CPrintableObject* target = mergedPair(s);
    // Two objects plus the two from mergedPair() make 4 at the time of the report, and 3 once the
    // merge is done. The unmerge below goes the other way, reported at 3 objects and 2 meshes,
    // then 4 objects.
    QCOMPARE(seen, QStringLiteral("14:4:1:0 "));
    QCOMPARE(s.plate->getObjectCount(), 3);
    seen.clear();
    s.view->setCurrentObject(target);
    s.view->unmergeModels();
    QCOMPARE(seen, QStringLiteral("15:3:2:0 "));
    QCOMPARE(s.plate->getObjectCount(), 4);
    seen.clear();
    s.view->deleteModel();
    QCOMPARE(seen, QStringLiteral("9:4:1:0 "));
    QCOMPARE(s.plate->getObjectCount(), 3);
    seen.clear();
    s.view->clearPlatform();
    // The plate still holds its 3 objects when the clearing is reported, but there is no current
    // object any more, hence 0 meshes and -1.
    QCOMPARE(seen, QStringLiteral("10:3:0:-1 "));
    QCOMPARE(s.plate->getObjectCount(), 0);
}

void tst_viewedits::rotationReportOnlyFromHandle()
{
    ViewSetup s;
    CPrintableObject* box = s.add(makePlacedBox(0, 0, 20));
    s.open();
    s.view->setCurrentObject(box);
    QSignalSpy rotation(s.view.get(), &GLWidget::Rotation);
    // The counter is static and shared by all buffers, so only the difference from here on says
    // anything. Turning an object must not send its vertices again.
    const qint64 uploads = CVertexBuffer::uploadedBytes();
    s.view->rotateModel(40, 'z');
    QCOMPARE(rotation.count(), 0);
    // Emits the handle's own signal in place of a mouse drag. The object ends at 45 and not at 40
    // + 45 = 85: the value sets the angle, it is not added.
    emit s.view->probe().rotater()->SetValue(45, 'z');
    QCOMPARE(rotation.count(), 1);
    QCOMPARE(rotation.at(0).at(0).toFloat(), 45.0f);
    QCOMPARE(rotation.at(0).at(1).value<char>(), 'z');
    float ax, ay, az;
    box->getRotation(&ax, &ay, &az);
    QCOMPARE(az, 45.0f);
    QCOMPARE(CVertexBuffer::uploadedBytes(), uploads);
}

void tst_viewedits::translateAndScaleAxes()
{
    ViewSetup s;
    CPrintableObject* box = s.add(makePlacedBox(0, 0, 20));
    s.open();
    s.view->setCurrentObject(box);
    float x, y, sx, sy, sz;
    // The z axis has no part in the position on the plate, so this call must leave x and y alone.
    // The calls below also show that an upper-case axis letter is accepted.
    s.view->translateModel(5, 'z');
    box->getPosition(&x, &y);
    QCOMPARE(QPointF(x, y), QPointF(0, 0));
    s.view->translateModel(5, 'x');
    s.view->translateModel(-7, 'Y');
    box->getPosition(&x, &y);
    QCOMPARE(QPointF(x, y), QPointF(5, -7));
    s.view->scaleModel(2, 'x');
    box->getScale(&sx, &sy, &sz);
    QCOMPARE(QVector<float>({sx, sy, sz}), QVector<float>({2, 1, 1}));
    // Factors are absolute. Scaling all axes by 2 after x alone was scaled by 2 gives 2, 2, 2,
    // with x not doubled again to 4.
    s.view->scaleModel(2, 'a');
    box->getScale(&sx, &sy, &sz);
    QCOMPARE(QVector<float>({sx, sy, sz}), QVector<float>({2, 2, 2}));
    QSignalSpy scale(s.view.get(), &GLWidget::Scale);
    s.view->resetScale();
    QCOMPARE(scale.count(), 0);
    // Of the two, only the scaling to the maximum sends a report, as its factor is worked out by
    // the view and not known to the caller. It must be the factor the object then has.
    s.view->toMax();
    QCOMPARE(scale.count(), 1);
    box->getScale(&sx, &sy, &sz);
    QCOMPARE(scale.at(0).at(0).toDouble(), double(sx));
    QVERIFY(sx > 5);
}

void tst_viewedits::scaleBoxAfterSingleAxisScale()
{
    ViewSetup s;
    CPrintableObject* box = s.add(makePlacedBox(0, 0, 20, 10));
    s.open();
    s.view->setCurrentObject(box);
    s.view->scaleModel(2, 'x');
    s.view->scaleModel(3, 'z');
    // The limits start reversed, so the first vertex replaces both and no corner of the box can be
    // missed.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& v : s.view->probe().scaler()->getBoxVertices()) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // The box is 5 % larger than the object would be: 40 x 20 x 30.
    COMPARE_VEC(hi - lo, glm::vec3(42, 21, 31.5f), 1e-3f);
}

void tst_viewedits::handleDragGoesOnFromObjectFactors()
{
    ViewSetup s;
    CPrintableObject* box = s.add(makePlacedBox(0, 0, 20, 20));
    s.open();
    s.view->setCurrentObject(box);
    s.view->setScalingMode(true);
    // A factor typed into the pop-up, then a handle drag that starts where it pressed.
    s.view->scaleModel(1.5, 'a');
    s.view->paintFrame();
    QSignalSpy scale(s.view.get(), &GLWidget::Scale);
    // The first move of a drag must report the 1.5 the object already has, not jump to another
    // factor. The second round shows that a finished drag leaves nothing behind that would shift
    // the next one.
    for (int round = 0; round < 2; ++round) {
        // The axis is set directly, so the test does not depend on where the handle is drawn. The
        // press that follows then starts the drag on it.
        s.view->probe().scaler()->setActiveAxis(1);
        const QPointF at(100, 100);
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s.view.get(), &press);
        // For a move Qt names no button as the cause and lists the left one as held; with an empty
        // list it would be plain hovering and not a drag.
        QMouseEvent move(QEvent::MouseMove, at + QPointF(0, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s.view.get(), &move);
        QCOMPARE(scale.count(), round + 1);
        QCOMPARE(scale.last().at(0).toDouble(), 1.5);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s.view.get(), &release);
    }
}

void tst_viewedits::multiplyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("copies");
    // The copy's number goes in front of each dot, so "a.b.stl" becomes "a_1.b_1.stl", and a name
    // without a dot stays as it is. The length of the list is also the number of copies asked for.
    QTest::newRow("cube.stl") << "cube.stl" << QStringList{"cube_1.stl", "cube_2.stl", "cube_3.stl"};
    QTest::newRow("a.b.stl") << "a.b.stl" << QStringList{"a_1.b_1.stl"};
    QTest::newRow("no dot") << "cube" << QStringList{"cube", "cube"};
}

void tst_viewedits::multiplyNames()
{
    QFETCH(QString, name);
    QFETCH(QStringList, copies);
    ViewSetup s;
    CPrintableObject* box = s.add(makePlacedBox(0, 0, 10));
    box->m_sName = name;
    s.open();
    s.view->setCurrentObject(box);
    QSignalSpy added(s.view.get(), &GLWidget::ChangeObjectCount);
    s.view->multiplyModel(copies.size());
    QCOMPARE(added.count(), copies.size());
    for (int i = 0; i < copies.size(); ++i) {
        auto* copy = added.at(i).at(2).value<CPrintableObject*>();
        QCOMPARE(copy->m_sName, copies.at(i));
        QCOMPARE(copy->m_sSourceName, name);
        QCOMPARE(copy->m_iSourceId, box->m_iId);
        // This argument is the same for all copies of one call, so it tells calls apart and not
        // copies.
        QCOMPARE(added.at(i).at(1).toUInt(), 1u);
    }
    QCOMPARE(s.view->getCurrentObject(), box);
}

void tst_viewedits::multiplyCounterAndFit()
{
    ViewSetup s;
    CPrintableObject* box = s.add(makePlacedBox(0, 0, 80));
    s.open();
    s.view->setCurrentObject(box);
    QSignalSpy added(s.view.get(), &GLWidget::ChangeObjectCount);
    QSignalSpy prepare(s.view.get(), &GLWidget::PrepareAddingObgect);
    // A request for no copies adds nothing but still uses up a number: the copies of the next call
    // carry 2, as checked at the end.
    s.view->multiplyModel(0);
    QCOMPARE(added.count(), 0);
    s.view->multiplyModel(20);
    // Only as many copies as the plate takes, placed at once after one snapshot.
    QVERIFY(added.count() >= 1 && added.count() < 20);
    QCOMPARE(prepare.count(), 1);
    QCOMPARE(s.plate->getObjectCount(), added.count() + 1);
    QCOMPARE(added.at(0).at(1).toUInt(), 2u);
}

void tst_viewedits::multipliedMergedObjectOwnsItsRecords()
{
    ViewSetup s;
    s.open();
    CPrintableObject* target = mergedPair(s);
    QCOMPARE(target->getMergedObjectCount(), 1);
    s.view->setCurrentObject(target);
    QSignalSpy added(s.view.get(), &GLWidget::ChangeObjectCount);
    s.view->multiplyModel(1);
    QCOMPARE(added.count(), 1);
    auto* copy = added.at(0).at(2).value<CPrintableObject*>();
    // The copy needs a record and an id of its own. With a shared record, deleting the source
    // would leave the copy pointing at freed memory.
    QVERIFY(copy->getMergedObject(0) != target->getMergedObject(0));
    QVERIFY(copy->getMergedObject(0)->m_iId != target->getMergedObject(0)->m_iId);
    // Deleting the source frees only its own records; the copy unmerges after it.
    s.view->deleteModel();
    // The commands act on the current object, which was the source until it was deleted. The copy
    // has to be made current before it can be unmerged.
    s.view->setCurrentObject(copy);
    s.view->unmergeModels();
    QCOMPARE(copy->getMeshCount(), 1);
    s.view->deleteModel();
    s.view->clearPlatform();
}

void tst_viewedits::splitTwoCubes()
{
    ViewSetup s;
    auto* obj = new CPrintableObject(QStringLiteral("two.stl"));
    fillTwoCubes(obj->getLastMesh(), glm::vec3(0), glm::vec3(40, 0, 0), 10);
    obj->prepareAfterLoad();
    obj->setPosition(0, 0, true);
    s.add(obj);
    s.open();
    s.view->setCurrentObject(obj);
    s.view->paintFrame();
    QSignalSpy split(s.view.get(), &GLWidget::SplitModel);
    QSignalSpy index(s.view.get(), &GLWidget::ChangeModelIndex);
    s.view->splitModel();
    QCOMPARE(split.count(), 1);
    const auto objects = split.at(0).at(0).value<QVector<CPrintableObject*>>();
    // The boundaries are vertex offsets: body k covers the range from entry k up to entry k + 1,
    // here 0 to 35 and 36 to 71. The first body stays in the original object, the second moves to
    // a new one.
    QCOMPARE(split.at(0).at(1).value<QVector<int>>(), QVector<int>({0, 36, 72}));
    QCOMPARE(objects.size(), 2);
    QCOMPARE(objects.at(0), obj);
    QCOMPARE(s.plate->getObjectCount(), 2);
    QCOMPARE(s.view->getCurrentObject(), nullptr);
    QCOMPARE(index.last().at(0).toInt(), -1);
    for (CPrintableObject* part : objects) {
        QCOMPARE(vertexTotal(part), 36);
        COMPARE_VEC(plateSize(part), glm::vec3(10), 1e-4f);
        // A cube of its own: every vertex within 10 of every other on each axis.
        glm::vec3 lo(1e9f), hi(-1e9f);
        // Only the 36 vertices in use are read, as the kept part's array may be longer. Had the
        // triangles not been regrouped, this range would span both cubes, 50 along x instead of
        // 10.
        for (int v = 0; v < 36; ++v) {
            lo = glm::min(lo, part->getMesh(0)->getVertices().at(v));
            hi = glm::max(hi, part->getMesh(0)->getVertices().at(v));
        }
        COMPARE_VEC(hi - lo, glm::vec3(10), 1e-4f);
    }
    // The buffer has to cover the 36 vertices in use; it may be larger, so the check is not for
    // equality.
    QCOMPARE(obj->getMesh(0)->getVertexBuffer()->getVertexCount() >= 36, true);

    // The kept part holds one body: splitting it again changes nothing.
    s.view->setCurrentObject(obj);
    s.view->splitModel();
    QCOMPARE(split.count(), 1);
    QCOMPARE(s.plate->getObjectCount(), 2);
    QCOMPARE(vertexTotal(obj), 36);
    // A copy of the kept part takes only the vertices in use.
    QSignalSpy added(s.view.get(), &GLWidget::ChangeObjectCount);
    s.view->multiplyModel(1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(vertexTotal(added.at(0).at(2).value<CPrintableObject*>()), 36);
}

void tst_viewedits::splitMergedObjectKeepsOtherParts()
{
    ViewSetup s;
    auto* obj = new CPrintableObject(QStringLiteral("two.stl"));
    fillTwoCubes(obj->getLastMesh(), glm::vec3(0), glm::vec3(40, 0, 0), 10);
    // A second mesh makes this an object with a further part. Only the two cubes of the first mesh
    // are to be separated.
    fillBox(obj->addEmptyMesh(), glm::vec3(0, 20, 0), glm::vec3(5, 25, 5));
    obj->setExtruder(1, 1);
    obj->prepareAfterLoad();
    s.add(obj);
    s.open();
    s.view->setCurrentObject(obj);
    QSignalSpy split(s.view.get(), &GLWidget::SplitModel);
    s.view->splitModel();
    QCOMPARE(split.count(), 1);
    CPrintableObject* part = split.at(0).at(0).value<QVector<CPrintableObject*>>().at(1);
    QCOMPARE(part->getMeshCount(), 1);
    QCOMPARE(vertexTotal(part), 36);
    QCOMPARE(part->getMergedObjectCount(), 0);
    QCOMPARE(obj->getMeshCount(), 2);
    // Of the 108 vertices 36 leave with the second cube. The first cube and the untouched box
    // remain, 36 each.
    QCOMPARE(vertexTotal(obj), 72);
}

void tst_viewedits::cancelledSplitChangesNothing()
{
    ViewSetup s;
    // Two bodies: an accepted split would change the plate.
    auto* both = new CPrintableObject(QStringLiteral("two.stl"));
    fillTwoCubes(both->getLastMesh(), glm::vec3(0), glm::vec3(40, 0, 0), 10);
    both->prepareAfterLoad();
    s.add(both);
    s.open();
    s.view->setCurrentObject(both);
    QSignalSpy split(s.view.get(), &GLWidget::SplitModel);
    const int before = both->getMesh(0)->getVertexCount();
    // The worker does nothing until stopped, so Cancel comes before its end.
    CSplitThread::holdUntilStopped(true);
    // The hold is a static switch that would outlast this test. The scope guard releases it even
    // when a failed check returns early, so that later splits do not hang.
    const auto release = qScopeGuard([] { CSplitThread::holdUntilStopped(false); });
    // Must be arranged before the split starts, because splitModel() does not return until its
    // dialog has been answered.
    answerNextModalDialog(QDialog::Rejected, 1);
    s.view->splitModel();
    QCOMPARE(split.count(), 0);
    QCOMPARE(s.plate->getObjectCount(), 1);
    QCOMPARE(s.view->getCurrentObject(), both);
    QCOMPARE(both->getMesh(0)->getVertexCount(), before);
    // The worker was stopped and waited for: deleting a running thread would have aborted.
    QCOMPARE(*s.view->probe().splitBoundaries(), QVector<int>{0});
}

void tst_viewedits::mergeModelsPartnerRules()
{
    for (bool overSelected : {true, false}) {
        ViewSetup s;
        CPrintableObject* a = s.add(makePlacedBox(-60, 0, 20));
        CPrintableObject* b = s.add(makePlacedBox(0, 0, 20));
        CPrintableObject* c = s.add(makePlacedBox(60, 0, 20));
        s.open();
        // Comes before mergeModels() here, as in the other tests that join objects.
        s.mergeLikeTheCommand();
        QSignalSpy reports(s.view.get(), &GLWidget::ChangeModel);
        s.view->setCurrentObject(a);
        s.view->probe().setSelection({b, c});
        s.view->probe().setHoveredObject(overSelected ? b : nullptr);
        s.view->mergeModels();
        // The hovered object survives if it is part of the selection; with nothing hovered the
        // current object does. Either way all three end up in one, so a is merged into b in the
        // first round although it is not in the selection.
        CPrintableObject* partner = overSelected ? b : a;
        QCOMPARE(s.view->getCurrentObject(), partner);
        QCOMPARE(s.plate->getObjectCount(), 1);
        QCOMPARE(s.plate->getObject(0), partner);
        QCOMPARE(partner->getMeshCount(), 3);
        // Three objects become one, so two join the partner, with one report for each.
        QCOMPARE(reports.count(), 2);
        QVERIFY(s.view->probe().selection().isEmpty());
    }
}

void tst_viewedits::supportControlReports()
{
    ViewSetup s;
    CPrintableObject* a = s.add(makePlacedBox(-60, 0, 20));
    CPrintableObject* b = s.add(makePlacedBox(0, 0, 20));
    CPrintableObject* c = s.add(makePlacedBox(60, 0, 20));
    s.open();
    s.view->setCurrentObject(a);
    s.view->probe().setSelection({b, c});
    QSignalSpy support(s.view.get(), &GLWidget::ChangeSupport);
    // The rod tools stay chosen until replaced and only wait for a click, so choosing them reports
    // nothing.
    s.view->setSupportControl(SupportAddRod);
    s.view->setSupportControl(SupportRemoveRod);
    QCOMPARE(support.count(), 0);
    QCOMPARE(s.view->getSupportControlType(), SupportRemoveRod);
    s.view->setSupportControl(SupportAllOverhangs);
    // This control acts at once on the current object and the two selected ones, 1 + 2 = 3
    // reports, and does not stay chosen as a tool.
    QCOMPARE(support.count(), 3);
    QCOMPARE(s.view->getSupportControlType(), SupportNoTool);
    s.view->setSupportControl(SupportRemoveAll);
    // Removing everything takes a single report, with false and no object, rather than one for
    // each object.
    QCOMPARE(support.count(), 4);
    QCOMPARE(support.last().at(0).toBool(), false);
    QCOMPARE(support.last().at(1).value<CPrintableObject*>(), nullptr);
}

void tst_viewedits::editSequencesWithSelection()
{
    // Runs the edits one after another on the same plate, where each starts from what the last one
    // left in the selection, the hover and the current object.
    ViewSetup s;
    auto* two = new CPrintableObject(QStringLiteral("two.stl"));
    fillTwoCubes(two->getLastMesh(), glm::vec3(0), glm::vec3(40, 0, 0), 10);
    two->prepareAfterLoad();
    s.add(two);
    CPrintableObject* b = s.add(makePlacedBox(-60, 40, 15));
    CPrintableObject* c = s.add(makePlacedBox(60, 40, 15));
    s.open();
    s.mergeLikeTheCommand();
    s.view->setCurrentObject(two);
    s.view->splitModel();
    // The split leaves no current object, so one has to be chosen before the copies can be made.
    s.view->setCurrentObject(b);
    s.view->multiplyModel(2);
    s.view->probe().setSelection({c, two});
    s.view->probe().setHoveredObject(c);
    s.view->mergeModels();
    QCOMPARE(s.view->getCurrentObject(), c);
    s.view->probe().setSelection({b});
    s.view->deleteModel();
    QVERIFY(s.view->probe().selection().isEmpty() || s.plate->getObjectCount() > 0);
    // The plate is not empty here: the second half of the split object took no part in the merge
    // or the deletion.
    s.view->setCurrentObject(s.plate->getObject(0));
    s.view->probe().setSelection({s.plate->getObject(s.plate->getObjectCount() - 1)});
    s.view->paintFrame();
    s.view->clearPlatform();
    QVERIFY(s.view->probe().selection().isEmpty());
    QCOMPARE(s.view->getHoveredObject(), nullptr);
    // Paints once more with an empty plate, where a leftover pointer to a deleted object would be
    // followed.
    s.view->paintFrame();
}

void tst_viewedits::objectsLeavingThePlateLeaveTheView()
{
    ViewSetup s;
    CPrintableObject* a = s.add(makePlacedBox(-60, 0, 20));
    CPrintableObject* b = s.add(makePlacedBox(0, 0, 20));
    CPrintableObject* c = s.add(makePlacedBox(60, 0, 20));
    s.open();
    s.view->setCurrentObject(b);
    s.view->probe().setSelection({a, c});
    s.view->probe().setHoveredObject(a);
    // An undo of an added object, a reorder that drops one, and a clear.
    s.plate->removeObject(a, false);
    QCOMPARE(s.view->probe().selection(), QVector<CPrintableObject*>({c}));
    QCOMPARE(s.view->getHoveredObject(), nullptr);
    // The new order names only b, so c leaves the plate and with it the selection. It is not
    // deleted by this, which is why the test frees it itself.
    s.plate->setObjectOrder({b->m_iId});
    QVERIFY(s.view->probe().selection().isEmpty());
    delete c;
    QCOMPARE(s.view->getCurrentObject(), b);
    // Clears the plate directly and not through the view's own command; the view must still notice
    // that its current object is gone.
    s.plate->clear();
    QCOMPARE(s.view->getCurrentObject(), nullptr);
    // With nothing on the plate these three calls have no result to compare. The test passes if
    // they return without touching the objects removed above.
    s.view->paintFrame();
    s.view->deleteModel();
    s.view->mergeModels();
}

// Creates the application object that widgets need before any test runs. The moc output is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_viewedits)
#include "tst_viewedits.moc"
