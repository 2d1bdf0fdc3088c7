// The scene edits' undo steps: the workspace's dispatch of the view's
// reports and the commands it pushes, on a stack of the test's own.
#include "WorkspaceProbe.h"
#include "eventWait.h"
#include "gl/CVertexBuffer.h"
#include "guiTestHelpers.h"
#include "model/MeshLoader.h"
#include "model/StlCipher.h"
#include "model/StlLoader.h"
#include "popups/CMultiplyForm.h"
#include "popups/rotateModelForm.h"
#include "popups/scaleModelForm.h"
#include "sceneEditFixture.h"
#include "view/ViewMode.h"
#include "workspace/CBalloonTip.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QVector4D>

namespace {

// The three arrays of every mesh of an object.
QVector<const void*> storage(const CPrintableObject* obj)
{
    // Addresses are collected, not values. Equal lists show that an object holds the very arrays
    // it had before, where comparing the contents would also accept arrays that were rebuilt.
    QVector<const void*> data;
    for (int i = 0; i < obj->getMeshCount(); ++i) {
        const mesh* m = obj->getMesh(i);
        data << m->getVertices().constData() << m->getTransformedVertices().constData() << m->getNormals().constData();
    }
    return data;
}

// One extruder per mesh: the object's own part comes first, then the merged parts in the order
// they were merged, for example {0, 1, 2, 0}.
QVector<int> meshExtruders(const CPrintableObject* obj)
{
    QVector<int> extruders;
    for (int i = 0; i < obj->getMeshCount(); ++i)
        extruders << obj->getExtruder(i);
    return extruders;
}

// The IDs of the objects merged into this one, in merge order. An object without merged parts
// gives an empty list.
QVector<int> recordIds(const CPrintableObject* obj)
{
    QVector<int> ids;
    for (int i = 0; i < obj->getMergedObjectCount(); ++i)
        ids << obj->getMergedObject(i)->m_iId;
    return ids;
}

// The rods of an object, in an order of their own.
QStringList rodSet(const CPrintableObject* obj)
{
    QStringList rods;
    for (int i = 0; i < obj->getSupportCount(); ++i) {
        const CSupportObject* rod = obj->getSupport(i);
        float p[2];
        rod->getPosition(p);
        // arg() writes a float with six significant digits, so tiny rounding differences in a
        // rod's place do not make two texts differ.
        rods << QString("%1,%2 %3-%4").arg(p[0]).arg(p[1]).arg(rod->getTopZ()).arg(rod->getBottomZ());
    }
    // Sorting makes two objects with the same rods compare equal whatever order they hold them in.
    rods.sort();
    return rods;
}

// One object of 5 mm tall slabs, each (x, y, w, d) in the file's coordinates.
CPrintableObject* makeSlabs(const QVector<QVector4D>& slabs)
{
    auto* obj = new CPrintableObject(QStringLiteral("slabs.stl"));
    mesh* m = obj->getLastMesh();
    // A box has 12 triangles, so four slabs need room for 48.
    m->allocate(12 * slabs.size());
    // Each slab is filled into a mesh of its own and copied over triangle by triangle. The object
    // ends with one mesh of several separate bodies, which is what a split takes apart.
    for (const QVector4D& s : slabs) {
        mesh slab;
        // Width and depth become the far corner: (105, 0, 100, 70) reaches from (105, 0, 0) to
        // (205, 70, 5).
        fillBox(&slab, glm::vec3(s.x(), s.y(), 0), glm::vec3(s.x() + s.z(), s.y() + s.w(), 5));
        const QVector<glm::vec3>& v = slab.getVertices();
        for (int t = 0; t < 12; ++t)
            m->addTriangle(v[3 * t], v[3 * t + 1], v[3 * t + 2]);
    }
    obj->prepareAfterLoad();
    obj->setPosition(0, 0, true);
    return obj;
}

// A 5 mm tall box from (x, y, w, d): its centre and size.
CPrintableObject* makeFlatBox(const QVector4D& box)
{
    // The box is built at the origin with its size only; x and y are used afterwards as its
    // position on the plate.
    CPrintableObject* obj = makeBoxObject(glm::vec3(0), glm::vec3(box.z(), box.w(), 5), QStringLiteral("box.stl"));
    obj->setPosition(box.x(), box.y(), true);
    return obj;
}

// The texts of the warning balloons open on the workspace.
QStringList warningTexts(const glWidgetContainer* workspace)
{
    QStringList texts;
    for (const CBalloonTip* balloon : workspace->findChildren<CBalloonTip*>()) {
        QString text;
        // A balloon spreads its text over several labels. They are joined with spaces, and
        // simplified() below reduces the gaps, so that a test can compare one line beginning with
        // "Warning!".
        for (const QLabel* label : balloon->findChildren<QLabel*>())
            text += label->text() + ' ';
        // A hidden balloon is still a child of the workspace and would otherwise be counted as
        // open.
        if (balloon->isVisible())
            texts << text.simplified();
    }
    return texts;
}

// A settings change of the profile watcher's kind, for the stack's top.
class OtherStep : public QUndoCommand
{
public:
    // The class keeps QUndoCommand's default id of -1, so the stack does not try to merge it with
    // a neighbouring step.
    OtherStep() { setText("settings change"); }
    void undo() override {}
    void redo() override {}
};

} // namespace

// The tests act on the view or the workspace as a user would, then walk the undo stack and compare
// plateState() texts taken before and after. Object pointers are kept across an undo only where a
// test relies on the same object coming back; elsewhere the object is looked up by its ID or its
// index.
class tst_sceneedits : public QObject
{
    Q_OBJECT
private slots:
    // The pictures have to be registered before the first fixture builds a workspace.
    void initTestCase() { Q_INIT_RESOURCE(pictures); }
    // Runs before each test and each data row, so every one starts with a plate and a stack of its
    // own.
    void init() { m_f = std::make_unique<SceneEditFixture>(); }
    void cleanup()
    {
        // The fixture goes first, while the settings it ran with still stand; the two lines below
        // then restore what is shared by the whole process.
        m_f.reset();
        setStlPassword(QString());
        // supportQuestion() installs a function that refers to its own local variables. It must
        // not stay in place once that test has returned.
        glWidgetContainer::s_runQuestion = [](QMessageBox& box) { return box.exec(); };
    }

    void dragIsOneStepAndUndoBringsPushedObjectsBack();
    void rotationUndoAndRedo();
    void changeTexts_data();
    void changeTexts();
    void multiplyIsOneStep();
    void deleteAndClearBringObjectsBackWithoutFiles();
    void loadRedoneAfterTheFileWentAway();
    void mergeUndoneGivesPartsBack();
    void mergeThenTargetDeletedUndoBoth();
    void mergeUndoneAndRedoneSwapsObjectsWhole();
    void dragMergeTakesTheMoveBack();
    void dragMergeKeepsAnotherTopStep();
    void unmergeOnePartUndone();
    void unmergeWholeObjectKeepsPartOrder();
    void splitUndoRedoKeepsIds();
    void splitObjectMergedAndBack_data();
    void splitObjectMergedAndBack();
    void editsWithoutRoomKeepThePlateClear_data();
    void editsWithoutRoomKeepThePlateClear();
    void multiplyIsOneArrangement_data();
    void multiplyIsOneArrangement();
    void rodsAddedAndRemoved();
    void removeAllRodsTakesCurrentOnly();
    void rodStepAfterDeleteAndUndo();
    void supportQuestion();
    void mergeWithRodsAnsweredYes();
    void randomEditsUndoAndRedoClean();
    void rodClicks_data();
    void rodClicks();
    void switchWithToolOpen_data();
    void switchWithToolOpen();
    void editsThatChangeNothingLeaveTheStack();
    void mergeWithItselfIsNoStepNorOffered();

private:
    std::unique_ptr<SceneEditFixture> m_f;
};

void tst_sceneedits::dragIsOneStepAndUndoBringsPushedObjectsBack()
{
    SceneEditFixture& f = *m_f;
    // Two 30 mm boxes with their centres 100 mm apart: there are 70 mm between them, so only the
    // drag can bring them together.
    CPrintableObject* a = f.add(makePlacedBox(-50, 0, 30));
    CPrintableObject* b = f.add(makePlacedBox(50, 0, 30));
    // The view is turned and drawn before any point is taken, because f.at() gives widget
    // positions for the camera as it stands.
    f.view->onTopView();
    f.paintFrame();
    const QPointF a0 = positionOf(a), b0 = positionOf(b);
    // Dropped onto b, a pushes b aside.
    f.drag(f.at(-50, 0, 10), f.at(45, 0, 10));
    QCOMPARE(f.stack.count(), 1);
    QVERIFY(f.stack.text(0).startsWith(QString("move of %1 to ").arg(QFileInfo(a->m_sName).fileName())));
    QVERIFY(positionOf(b) != b0);
    // The objects have moved, so the view is drawn again before the next press has to find a in
    // its new place.
    f.paintFrame();
    const QPointF a1 = positionOf(a);
    f.drag(f.at(float(a1.x()), float(a1.y()), 10), f.at(float(a1.x()), 60, 10));
    // The second drag of the same object joined the first step. The single undo below therefore
    // takes back both drags and the push that b received.
    QCOMPARE(f.stack.count(), 1);
    const QPointF a2 = positionOf(a), b2 = positionOf(b);

    // A changed plate needs a new slice, so undo and redo must each ask for one.
    QSignalSpy slicing(&f.plate, &scene::StartSlicer);
    f.stack.undo();
    QCOMPARE(positionOf(a), a0);
    QCOMPARE(positionOf(b), b0);
    QVERIFY(!slicing.isEmpty());
    slicing.clear();
    f.stack.redo();
    QCOMPARE(positionOf(a), a2);
    QCOMPARE(positionOf(b), b2);
    QVERIFY(!slicing.isEmpty());
}

void tst_sceneedits::rotationUndoAndRedo()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* obj = f.add(makePlacedBox(0, 0, 20));
    f.view->setCurrentObject(obj);
    float q0[4], q1[4], angles[3];
    obj->getQuaternion(q0);
    // The press reports the old state, the release the new one: one step.
    f.view->setRotationMode(true);
    // The test turns the object itself, as the view does during a drag, and only then reports the
    // result through changeModel().
    obj->rotate(30, 'Z', true);
    obj->getQuaternion(q1);
    obj->getRotation(&angles[0], &angles[1], &angles[2]);
    f.workspace->changeModel(Rotate, angles[0], angles[1], angles[2], 'a', q1);
    QCOMPARE(f.stack.count(), 1);
    QVERIFY(f.stack.text(0).startsWith("rotation of "));

    // A failing QCOMPARE in here leaves only the lambda, so the test goes on to its next line, but
    // the failure is still counted.
    auto check = [&](float z, const float* q) {
        float a[3], now[4];
        obj->getRotation(&a[0], &a[1], &a[2]);
        obj->getQuaternion(now);
        QCOMPARE(a[2], z);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(now[i], q[i]);
    };
    f.stack.undo();
    check(0, q0);
    f.stack.redo();
    check(30, q1);

    // The push's redo leaves the object as the view made it.
    f.stack.clear();
    f.view->setCurrentObject(obj);
    // Half of 60 degrees is 30: the Z part is sin 30 = 0.5 and the last value is cos 30 =
    // 0.8660254.
    float q2[4] = {0, 0, 0.5f, 0.8660254f};
    f.workspace->changeModel(Rotate, 0, 0, 60, 'a', q2);
    // The report of 60 degrees came without turning the object, which still stands at 30. This
    // shows that pushing the step applies nothing; only the redo after an undo sets the 60.
    check(30, q1);
    f.stack.undo();
    check(30, q1);
    f.stack.redo();
    check(60, q2);
}

void tst_sceneedits::changeTexts_data()
{
    // The kind travels as an int and is cast back to ChangeObject in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<char>("axis");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("numberLocale");
    const QString point;
    QTest::newRow("move") << int(Move) << 12.5f << -4.0f << 'a' << "move of part.stl to 12.5, -4" << point;
    // With axis 'a' the rotation text names no angle, and the scaling text of the next row not
    // even the object.
    QTest::newRow("rotation") << int(Rotate) << 10.0f << 0.0f << 'a' << "rotation of part.stl" << point;
    QTest::newRow("scaling") << int(Scale) << 2.0f << 2.0f << 'a' << "scaling factor" << point;
    QTest::newRow("rotation about x") << int(Rotate) << 45.0f << 0.0f << 'x'
                                      << "rotation of part.stl by 45 degrees around x" << point;
    // The axis picks the value that is named: for 'Y' it is y = 1.5, and x = 0 does not show up in
    // the text.
    QTest::newRow("scaling along Y") << int(Scale) << 0.0f << 1.5f << 'Y' << "scaling of part.stl by 1.5 along Y"
                                     << point;
    QTest::newRow("reset rotation") << int(ResetRotation) << 0.0f << 0.0f << '\0' << "reset rotation" << point;
    // The window's decimal mark.
    QTest::newRow("move, German mark") << int(Move) << 12.5f << -4.0f << 'a' << "move of part.stl to 12,5, -4"
                                       << "de";
    QTest::newRow("scaling along Y, German mark")
        << int(Scale) << 0.0f << 1.5f << 'Y' << "scaling of part.stl by 1,5 along Y"
        << "de";
}

void tst_sceneedits::changeTexts()
{
    QFETCH(int, kind);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(char, axis);
    QFETCH(QString, text);
    QFETCH(QString, numberLocale);
    CGlobalSettings::numberLocaleName = numberLocale;
    // The guard also runs when a comparison fails and returns early, so the decimal mark does not
    // leak into other tests.
    const auto restore = qScopeGuard([] { CGlobalSettings::numberLocaleName.clear(); });
    SceneEditFixture& f = *m_f;
    CPrintableObject* obj = f.add(makePlacedBox(0, 0, 20));
    // The user knows an object by its file's name, not by its folder or its ID.
    obj->m_sName = "/models/part.stl";
    obj->rotate(30, 'Z', true); // so that a reset changes something
    f.view->setCurrentObject(obj);
    f.workspace->changeModel(ChangeObject(kind), x, y, 0, axis, nullptr);
    QCOMPARE(f.stack.text(0), text);
}

void tst_sceneedits::multiplyIsOneStep()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* source = f.add(makePlacedBox(0, 0, 20));
    source->m_sName = source->m_sSourceName = "cube.stl";
    f.view->setCurrentObject(source);
    f.view->multiplyModel(3);
    // Three copies and their source.
    QCOMPARE(f.plate.getObjectCount(), 4);
    QCOMPARE(f.stack.count(), 1);
    QCOMPARE(f.stack.text(0), QString("multiply cube.stl"));
    // The state has one text per object: the source at index 0, the copies at 1 to 3.
    const QStringList three = plateState(f.plate);
    QVERIFY(three.at(3).contains("cube_3.stl"));
    // The file-name label names the last listed object.
    QCOMPARE(f.workspace->findChild<QLabel*>("labelFileName")->text(), QString("cube_3.stl\n"));

    f.stack.undo();
    QCOMPARE(f.plate.getObjectCount(), 1);
    f.stack.redo();
    QCOMPARE(plateState(f.plate), three);

    // The copies come back from what the step kept, the source gone or not.
    f.stack.undo();
    // The source is taken off without a step, which leaves the stack believing it is still there.
    // The redo must then manage with what the step itself kept.
    f.plate.removeObject(source, false);
    f.stack.redo();
    QCOMPARE(f.plate.getObjectCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.plate.getObject(i)->m_sName, QString("cube_%1.stl").arg(i + 1));
        // With the source gone copy i stands at index i, but its saved text is still at i + 1. The
        // same ID shows that the redo made no new objects.
        QVERIFY(three.at(i + 1).startsWith(QString("id %1 ").arg(f.plate.getObject(i)->m_iId)));
    }
}

void tst_sceneedits::deleteAndClearBringObjectsBackWithoutFiles()
{
    SceneEditFixture& f = *m_f;
    // A file read plainly, a file read with a password, and an object split in two.
    const QString plainFile = f.dir.filePath("plain.stl"), secretFile = f.dir.filePath("secret.stl");
    // This cube serves only to write the two files and never goes onto the plate.
    std::unique_ptr<CPrintableObject> cube(makeBoxObject(glm::vec3(0), glm::vec3(12, 8, 6)));
    cube->setPosition(0, 0, true);
    QVERIFY(saveObjectAsStl(cube.get(), plainFile, false, -1));
    MeshLoader loader;
    auto* plain = new CPrintableObject(plainFile);
    auto* secret = new CPrintableObject(secretFile);
    QVERIFY2(loader.load(plain, plainFile, "stl"), qPrintable(loader.errorText()));
    // Set before the saving and kept through the loading, since both the writing and the reading
    // of this file use it.
    setStlPassword("a long secret");
    QVERIFY(saveObjectAsStl(cube.get(), secretFile, false, -1));
    QVERIFY2(loader.load(secret, secretFile, "stl"), qPrintable(loader.errorText()));
    // Cleared at once, so that an undo which read the file again would have no password for it.
    setStlPassword(QString());
    f.add(plain);
    f.add(secret);
    plain->setPosition(-60, 40, true);
    secret->setPosition(0, 40, true);
    CPrintableObject* split = f.add(makeCubes(2, 40, -40));
    f.view->setCurrentObject(split);
    f.view->splitModel();
    QCOMPARE(f.plate.getObjectCount(), 4);
    // Index 0 is plain, 1 is secret, and the split leaves its two parts at 2 and 3.
    CPrintableObject* part = f.plate.getObject(3);
    // A merged part on its own extruder, other first-part extruders, rods.
    CPrintableObject* extra = f.add(makePlacedBox(-60, -40, 10));
    // Set before the merge, so that the part brings an extruder different from that of its target.
    extra->setExtruder(0, 1);
    f.merge(extra, plain);
    secret->setExtruder(0, 2);
    f.addRod(part, 1, 1, 10);
    f.addRod(part, -2, 2, 10);
    // With both files gone, undo can bring the objects back only from what the steps hold in
    // memory.
    QVERIFY(QFile::remove(plainFile) && QFile::remove(secretFile));

    const QStringList before = plateState(f.plate);
    // Makes sure that the state text lists merged parts at all; without it the comparisons below
    // could miss a lost part.
    QVERIFY(before.join('\n').contains(" part "));
    QVector<QVector<const void*>> arrays;
    for (int i = 0; i < f.plate.getObjectCount(); ++i)
        arrays << storage(f.plate.getObject(i));
    const int steps = f.stack.count();
    // Undo has to give the objects their old IDs. A counter that moved on would show that new ones
    // were handed out.
    const int nextId = CPrintableObject::s_iNextId;

    // Clearing with no object current is a step too.
    f.view->setCurrentObject(nullptr);
    f.view->clearPlatform();
    QCOMPARE(f.stack.count(), steps + 1);
    QCOMPARE(f.stack.text(steps), QString("clear platform"));
    QCOMPARE(f.plate.getObjectCount(), 0);
    // The second round checks that a redo keeps the objects as well as the first clearing did.
    for (int round = 0; round < 2; ++round) {
        f.stack.undo();
        QCOMPARE(plateState(f.plate), before);
        for (int i = 0; i < f.plate.getObjectCount(); ++i)
            QCOMPARE(storage(f.plate.getObject(i)), arrays.at(i));
        f.stack.redo();
        QCOMPARE(f.plate.getObjectCount(), 0);
    }
    f.stack.undo();

    // The objects on the plate now are the ones the step kept.
    f.view->setCurrentObject(f.plate.getObject(1));
    // The name is read before the deletion, since the object may not be used after it.
    const QString deleted = QFileInfo(f.plate.getObject(1)->m_sName).fileName();
    f.view->deleteModel();
    QCOMPARE(f.stack.text(steps), "delete " + deleted);
    f.stack.undo();
    QCOMPARE(plateState(f.plate), before);
    QCOMPARE(CPrintableObject::s_iNextId, nextId);
}

void tst_sceneedits::loadRedoneAfterTheFileWentAway()
{
    SceneEditFixture& f = *m_f;
    f.add(makePlacedBox(0, 0, 20));
    const QString file = f.dir.filePath("model.stl");
    std::unique_ptr<CPrintableObject> cube(makeBoxObject(glm::vec3(0), glm::vec3(12, 8, 6)));
    cube->setPosition(0, 0, true);
    QVERIFY(saveObjectAsStl(cube.get(), file, false, -1));
    // As the main window adds a file it read.
    f.workspace->prepareAddingObject();
    auto* obj = new CPrintableObject(file);
    QVERIFY(MeshLoader().load(obj, file, "stl"));
    f.plate.addObject(obj, false);
    // Reported once the object is on the plate. Together with prepareAddingObject() before the
    // change it encloses the load, and this call pushes the step.
    f.workspace->changeObjectCount(LoadFile, 0, obj);
    QCOMPARE(f.stack.text(0), QString("load file model.stl"));
    const QStringList loaded = plateState(f.plate);

    f.stack.undo();
    QCOMPARE(f.plate.getObjectCount(), 1);
    // Removed between undo and redo, so the redo cannot read the model from disk a second time.
    QVERIFY(QFile::remove(file));
    f.stack.redo();
    QCOMPARE(plateState(f.plate), loaded);
}

void tst_sceneedits::mergeUndoneGivesPartsBack()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* a = f.add(makePlacedBox(-60, 0, 10));
    CPrintableObject* inner = f.add(makePlacedBox(0, 0, 14));
    CPrintableObject* b = f.add(makePlacedBox(60, 0, 20));
    const int aId = a->m_iId, innerId = inner->m_iId;
    // Different extruders make the parts distinguishable, so a swapped order after the undo would
    // show.
    a->setExtruder(0, 1);
    inner->setExtruder(0, 2);
    const QStringList start = plateState(f.plate);
    // inner into a, then a (with its part) into b.
    f.merge(inner, a);
    const QStringList merged = plateState(f.plate);
    QCOMPARE(a->getMeshCount(), 2);
    f.merge(a, b);
    QCOMPARE(f.plate.getObjectCount(), 1);
    // a already carries inner, so b receives two meshes beside its own: 1 + 2 = 3.
    QCOMPARE(b->getMeshCount(), 3);
    QCOMPARE(stackTexts(f.stack), QStringList({"merge parts", "merge parts"}));
    QCOMPARE(f.view->getCurrentObject(), nullptr);

    // Objects come back by their IDs; the plate holds what the steps kept.
    f.stack.undo();
    QCOMPARE(plateState(f.plate), merged);
    // The first undo takes back the outer merge only; a must still have its record of inner.
    QCOMPARE(recordIds(f.plate.findObjectById(aId)), QVector<int>({innerId}));
    QCOMPARE(meshExtruders(f.plate.findObjectById(aId)), QVector<int>({1, 2}));
    f.stack.undo();
    QCOMPARE(plateState(f.plate), start);
    f.stack.redo();
    f.stack.redo();
    QCOMPARE(b->getMeshCount(), 3);
    QCOMPARE(f.plate.getObjectCount(), 1);
}

void tst_sceneedits::mergeThenTargetDeletedUndoBoth()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* a = f.add(makePlacedBox(-40, 0, 10));
    CPrintableObject* b = f.add(makePlacedBox(40, 0, 20));
    const QStringList start = plateState(f.plate);
    f.merge(a, b);
    // The view frees the merged-away object with its target.
    f.view->setCurrentObject(b);
    f.view->deleteModel();
    QCOMPARE(f.plate.getObjectCount(), 0);
    // Brings back the deleted target with the merged part in it, the state in which the merge step
    // can be undone in turn.
    f.stack.undo();
    QCOMPARE(f.plate.getObject(0)->getMeshCount(), 2);
    f.stack.undo();
    QCOMPARE(plateState(f.plate), start);
    f.stack.redo();
    f.stack.redo();
    QCOMPARE(f.plate.getObjectCount(), 0);
}

void tst_sceneedits::mergeUndoneAndRedoneSwapsObjectsWhole()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* a = f.add(makePlacedBox(-40, 0, 10));
    CPrintableObject* b = f.add(makePlacedBox(40, 0, 20));
    // Where the merged object goes, so that placing it pushes this one aside.
    CPrintableObject* c = f.add(makePlacedBox(0, 0, 10));
    const int aId = a->m_iId, bId = b->m_iId;
    // Drawn before the merge, so that the objects have been through the view by the time the step
    // takes them over.
    f.paintFrame();
    const QStringList start = plateState(f.plate);
    const QVector<const void*> aArrays = storage(a), bArrays = storage(b);
    f.merge(a, b);
    const QStringList merged = plateState(f.plate);
    float cx, cy;
    c->getPosition(&cx, &cy);
    // c stood at the origin, halfway between a and b, so a change in either coordinate shows that
    // it was pushed.
    QVERIFY(cx != 0.0f || cy != 0.0f);
    const QVector<const void*> mergedArrays = storage(b);
    f.paintFrame();
    // Mesh 1 is the part that came from a. Its buffer exists only after the merged object has been
    // drawn, hence the frame before.
    const CVertexBuffer* mergedBuffer = b->getMesh(1)->getVertexBuffer();
    QVERIFY(mergedBuffer);
    for (int round = 0; round < 2; ++round) {
        // Undo brings the objects back with the very arrays they had.
        f.stack.undo();
        QCOMPARE(plateState(f.plate), start);
        QCOMPARE(storage(f.plate.findObjectById(aId)), aArrays);
        QCOMPARE(storage(f.plate.findObjectById(bId)), bArrays);
        // Draws the separate objects between the steps, so the buffers of the merged object have
        // to survive a frame without it.
        f.paintFrame();
        // Redo brings back the merged object itself, its GPU buffers included.
        f.stack.redo();
        QCOMPARE(plateState(f.plate), merged);
        // The same pointer, not merely an equal object: the redo puts the kept object back instead
        // of merging again.
        QCOMPARE(f.plate.findObjectById(bId), b);
        QCOMPARE(storage(b), mergedArrays);
        QCOMPARE(b->getMesh(1)->getVertexBuffer(), mergedBuffer);
        QCOMPARE(recordIds(b), QVector<int>({aId}));
    }
}

void tst_sceneedits::dragMergeTakesTheMoveBack()
{
    SceneEditFixture& f = *m_f;
    f.add(makePlacedBox(-50, 0, 30));
    CPrintableObject* b = f.add(makePlacedBox(50, 0, 30));
    const QStringList start = plateState(f.plate);
    f.view->onTopView();
    f.paintFrame();
    // The merge binding drops a onto b.
    f.drag(f.at(-50, 0, 10), f.at(50, 5, 10), Qt::ControlModifier);
    QCOMPARE(b->getMeshCount(), 2);
    // Dragging a onto b also moves it, yet only the merge is left on the stack. Its undo has to
    // return a to the place where the drag began.
    QCOMPARE(stackTexts(f.stack), QStringList({"merge parts"}));
    f.stack.undo();
    QCOMPARE(plateState(f.plate), start);
}

void tst_sceneedits::dragMergeKeepsAnotherTopStep()
{
    SceneEditFixture& f = *m_f;
    f.add(makePlacedBox(-50, 0, 30));
    CPrintableObject* b = f.add(makePlacedBox(50, 0, 30));
    f.view->onTopView();
    f.paintFrame();
    // A step of another kind arrives during the drag. The merge may take back a move of its own,
    // but must not take this step for one.
    f.drag(f.at(-50, 0, 10), f.at(50, 5, 10), Qt::ControlModifier, [&] { f.stack.push(new OtherStep); });
    QCOMPARE(b->getMeshCount(), 2);
    QCOMPARE(stackTexts(f.stack), QStringList({"settings change", "merge parts"}));
    // Both steps count as done, so the next undo starts with the merge.
    QCOMPARE(f.stack.index(), 2);
}

void tst_sceneedits::unmergeOnePartUndone()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* t = f.add(makePlacedBox(0, 0, 20));
    CPrintableObject* p1 = f.add(makePlacedBox(-60, 0, 10));
    CPrintableObject* p2 = f.add(makePlacedBox(60, 0, 12, 8));
    p1->setExtruder(0, 1);
    p2->setExtruder(0, 2);
    f.merge(p1, t);
    f.merge(p2, t);
    const QStringList merged = plateState(f.plate);
    f.view->setCurrentObject(t);
    // Mesh 0 is t's own, 1 came from p1 and 2 from p2.
    t->setSelectedMesh(2);
    f.view->unmergeModels();
    QCOMPARE(f.stack.text(2), QString("unmerge part"));
    QCOMPARE(t->getMeshCount(), 2);
    // t, which keeps p1, and p2 standing by itself again.
    QCOMPARE(f.plate.getObjectCount(), 2);
    f.stack.undo();
    QCOMPARE(plateState(f.plate), merged);
    // The parts have to return in merge order, because a mesh index such as the 2 above refers to
    // it.
    QCOMPARE(recordIds(t), QVector<int>({p1->m_iId, p2->m_iId}));
    t->setSelectedMesh(1); // the redo takes the recorded part, not the selected one
    f.stack.redo();
    QCOMPARE(f.plate.findObjectById(p2->m_iId), p2);
    QCOMPARE(t->getMeshCount(), 2);
}

void tst_sceneedits::unmergeWholeObjectKeepsPartOrder()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* t = f.add(makePlacedBox(0, 0, 20));
    QVector<int> ids;
    for (int i = 1; i <= 3; ++i) {
        // The parts differ in place and size: 8 by 5 mm at x = -20, 10 by 6 at 20, 12 by 7 at 60.
        // Two of them mixed up would change the state text.
        CPrintableObject* part = f.add(makePlacedBox(-60 + 40 * i, 60, 6 + 2 * i, 4 + i));
        // Gives the extruders 1, 2 and 0 in turn.
        part->setExtruder(0, i % 3);
        ids << part->m_iId;
        f.merge(part, t);
    }
    const QStringList merged = plateState(f.plate);
    QCOMPARE(meshExtruders(t), QVector<int>({0, 1, 2, 0}));
    f.view->setCurrentObject(t);
    // No part was selected, so all three leave the object in one step.
    f.view->unmergeModels();
    QCOMPARE(f.plate.getObjectCount(), 4);
    f.stack.undo();
    QCOMPARE(plateState(f.plate), merged);
    // Undo has to merge the parts again in their first order, not in the order in which they were
    // taken off.
    QCOMPARE(recordIds(t), ids);
    f.stack.redo();
    QCOMPARE(f.plate.getObjectCount(), 4);
    QCOMPARE(t->getMeshCount(), 1);
}

void tst_sceneedits::splitUndoRedoKeepsIds()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* other = f.add(makePlacedBox(-60, 0, 20));
    CPrintableObject* obj = f.add(makeCubes(4, 30, 0));
    const QStringList start = plateState(f.plate);
    // A move of another object, then the split: two steps.
    f.move(other, -70, 10);
    f.view->setCurrentObject(obj);
    f.view->splitModel();
    // The other box and the four cubes.
    QCOMPARE(f.plate.getObjectCount(), 5);
    QCOMPARE(stackTexts(f.stack).at(1), "split " + QFileInfo(obj->m_sName).fileName());
    const QStringList split = plateState(f.plate);
    // Taken after the split handed out IDs to the parts; the redo must use those again and leave
    // the counter alone.
    const int nextId = CPrintableObject::s_iNextId;
    f.stack.undo();
    QCOMPARE(f.plate.getObjectCount(), 2);
    // The undo leaves obj whole again: four cubes of 36 vertices each, 144 in all.
    QCOMPARE(obj->getMesh(0)->getVertexCount(), 4 * 36);
    f.stack.redo();
    QCOMPARE(plateState(f.plate), split);
    QCOMPARE(CPrintableObject::s_iNextId, nextId);
    f.stack.undo();
    f.stack.undo();
    QCOMPARE(plateState(f.plate), start);
}

void tst_sceneedits::editsWithoutRoomKeepThePlateClear_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QVector<QVector4D>>("slabs");
    QTest::addColumn<QVector<QVector4D>>("boxes");
    // The number of objects expected inside the plate at the end, whatever stands beside it.
    QTest::addColumn<int>("onPlate");
    // An empty text means that the row does not look at the balloons.
    QTest::addColumn<QString>("warning");
    // Centred at x = 300 and 200 mm wide, this box spans x from 200 to 400 and stays off the plate
    // in each row that uses it.
    const QVector4D besideWithoutRoom(300, 0, 200, 180);
    // The plate prints one by one: the head's clearance keeps the models apart.
    const QString clearance(" Printed one by one, the models keep the print head's clearance from each other: 34 mm "
                            "along X and 37.5 mm along Y.");
    // Two of the slabs fit the plate with the head's clearance, the others not.
    QTest::newRow("split of four slabs")
        << "split" << QVector<QVector4D>{{0, 0, 100, 70}, {105, 0, 100, 70}, {0, 75, 100, 70}, {105, 75, 100, 70}}
        << QVector<QVector4D>{} << 2
        << "Warning! There is no room for 2 of the 4 parts of slabs.stl beside the models on the plate: they stand "
           "beside the plate and are left out of the slice."
               + clearance;
    // One part left over gives the singular form of the warning, where the row above has two.
    QTest::newRow("split of three slabs")
        << "split" << QVector<QVector4D>{{0, 0, 60, 150}, {65, 0, 60, 150}, {130, 0, 60, 150}} << QVector<QVector4D>{}
        << 2
        << "Warning! There is no room for one of the 3 parts of slabs.stl beside the models on the plate: it stands "
           "beside the plate and is left out of the slice."
               + clearance;
    // The small box and its two copies make 3; the large one must not hinder them from being
    // placed around the centre.
    QTest::newRow("multiply beside a model without room")
        << "multiply" << QVector<QVector4D>{} << QVector<QVector4D>{{0, 0, 20, 20}, besideWithoutRoom} << 3
        << QString();
    // The source stays alone on the plate: not even one copy fits, so the warning speaks of none.
    QTest::newRow("multiply without room")
        << "multiply" << QVector<QVector4D>{} << QVector<QVector4D>{{0, 0, 150, 140}} << 1
        << "Warning! There is no room for the 2 copies of box.stl beside the models on the plate: none of them is "
           "made."
               + clearance;
    QTest::newRow("load beside a model without room")
        << "load" << QVector<QVector4D>{} << QVector<QVector4D>{{0, 0, 20, 20}, besideWithoutRoom} << 2 << QString();
    // Three of the models lie on top of each other and one stands outside. Arranging brings two
    // onto the plate and has to set the others apart beside it.
    QTest::newRow("arrange of overlapping models")
        << "arrange" << QVector<QVector4D>{}
        << QVector<QVector4D>{{0, 0, 100, 70}, {0, 0, 100, 70}, {0, 0, 100, 70}, {300, 0, 100, 70}} << 2 << QString();
    QTest::newRow("arrange with a model left off")
        << "arrange" << QVector<QVector4D>{}
        << QVector<QVector4D>{{-60, -50, 40, 40}, {50, 40, 40, 40}, besideWithoutRoom} << 2 << QString();
}

// After each edit the objects on the plate stand clear of each other,
// packed around its centre; the others stand beside it, clear of all.
void tst_sceneedits::editsWithoutRoomKeepThePlateClear()
{
    QFETCH(QString, edit);
    QFETCH(QVector<QVector4D>, slabs);
    QFETCH(QVector<QVector4D>, boxes);
    QFETCH(int, onPlate);
    QFETCH(QString, warning);
    SceneEditFixture& f = *m_f;
    f.plate.updatePackerLimits();
    // The slabs become one object with several bodies, while each box further down becomes an
    // object of its own.
    CPrintableObject* first = slabs.isEmpty() ? nullptr : f.add(makeSlabs(slabs));
    for (const QVector4D& box : qAsConst(boxes)) {
        CPrintableObject* obj = f.add(makeFlatBox(box));
        // The first object added becomes the current one, which is the one split or multiplied.
        first = first ? first : obj;
    }
    f.view->setCurrentObject(first);
    const QStringList before = plateState(f.plate);
    if (edit == "split") {
        f.view->splitModel();
    } else if (edit == "multiply") {
        // The answer is prepared before the action is triggered, because the pop-up is modal and
        // trigger() returns only after it has closed.
        answerNextModalDialog(QDialog::Accepted, [](QDialog* dialog) {
            QVERIFY(qobject_cast<CMultiplyForm*>(dialog));
            static_cast<CMultiplyForm*>(dialog)->setCopies(2);
        });
        WorkspaceProbe(f.workspace.get()).multiplyAction()->trigger();
    } else if (edit == "load") {
        f.plate.addObject(makeFlatBox(QVector4D(0, 0, 20, 20)), false);
    } else {
        f.workspace->onArrangeModels();
    }

    // The smallest rectangle around the objects inside the plate. Uniting with the empty start
    // value gives the first object's own rectangle.
    QRectF group;
    int inside = 0;
    for (int i = 0; i < f.plate.getObjectCount(); ++i) {
        CPrintableObject* a = f.plate.getObject(i);
        float x, y, w, d, h;
        a->getPosition(&x, &y);
        a->getSize(&w, &d, &h);
        if (f.plate.isInsidePlatform(a)) {
            ++inside;
            // The position is the centre of an object, so half its size is taken off to get the
            // corner.
            group |= QRectF(x - w / 2, y - d / 2, w, d);
        }
        // Starting at i + 1 checks each pair once, objects beside the plate included.
        for (int j = i + 1; j < f.plate.getObjectCount(); ++j)
            QVERIFY2(!f.plate.isOverlapping(a, f.plate.getObject(j)), qPrintable(QString("%1 and %2").arg(i).arg(j)));
    }
    QCOMPARE(inside, onPlate);
    // The centre may be 0.001 mm off, which allows for rounding in the float positions.
    QVERIFY2(std::hypot(group.center().x(), group.center().y()) < 1e-3,
             qPrintable(QString("group centred at %1, %2").arg(group.center().x()).arg(group.center().y())));
    // The balloon may open after the edit has returned, so the text is waited for.
    if (!warning.isEmpty())
        QTRY_COMPARE(warningTexts(f.workspace.get()), QStringList{warning});
    // The parts left beside the plate belong to the split's step too, so undo and redo have to
    // cover them.
    if (edit == "split") {
        const QStringList after = plateState(f.plate);
        f.stack.undo();
        QCOMPARE(plateState(f.plate), before);
        f.stack.redo();
        QCOMPARE(plateState(f.plate), after);
    }
}

void tst_sceneedits::multiplyIsOneArrangement_data()
{
    QTest::addColumn<bool>("oneByOne");
    QTest::addColumn<int>("boxes");  // 20 mm boxes arranged on the plate, the first one multiplied
    QTest::addColumn<int>("copies"); // asked for in the pop-up
    QTest::addColumn<bool>("allMade");
    QTest::newRow("x3 side by side") << false << 1 << 3 << true;
    QTest::newRow("x100 onto 40 boxes side by side") << false << 40 << 100 << false;
    QTest::newRow("x100 onto 3 boxes one by one") << true << 3 << 100 << false;
    // With 20 boxes there is no room for even one copy, the case in which no step may be pushed.
    QTest::newRow("x1 onto a full plate one by one") << true << 20 << 1 << false;
}

// The copies go onto the plate in one arrangement: one slice request and one
// undo step, the plate clear after it, and no room left for one copy more
// when some were not made.
void tst_sceneedits::multiplyIsOneArrangement()
{
    QFETCH(bool, oneByOne);
    QFETCH(int, boxes);
    QFETCH(int, copies);
    QFETCH(bool, allMade);
    SceneEditFixture& f = *m_f;
    f.plate.setOneByOne(oneByOne);
    f.plate.updatePackerLimits();
    for (int i = 0; i < boxes; ++i)
        f.add(makeFlatBox(QVector4D(0, 0, 20, 20)));
    // The boxes were all added at the same spot; this spreads them out before the multiplying is
    // measured.
    f.plate.arrangeModels();
    f.view->setCurrentObject(f.plate.getObject(0));
    const QStringList before = plateState(f.plate);
    // Used a second time below to ask for one copy more after some were refused.
    auto multiply = [&](int wanted) {
        answerNextModalDialog(QDialog::Accepted,
                              [wanted](QDialog* dialog) { static_cast<CMultiplyForm*>(dialog)->setCopies(wanted); });
        WorkspaceProbe(f.workspace.get()).multiplyAction()->trigger();
    };
    // Created after the arranging, so that it counts only the requests that the multiplying makes.
    QSignalSpy slicing(&f.plate, &scene::StartSlicer);
    multiply(copies);

    const int made = f.plate.getObjectCount() - boxes;
    QCOMPARE(made == copies, allMade);
    QCOMPARE(slicing.count(), 1);
    // A request that makes nothing must leave the stack empty, as an undo of it would do nothing.
    QCOMPARE(stackTexts(f.stack), made > 0 ? QStringList{"multiply box.stl"} : QStringList());
    for (int i = 0; i < f.plate.getObjectCount(); ++i) {
        CPrintableObject* a = f.plate.getObject(i);
        // Only the copies, from index boxes on, have to be inside. The original boxes may already
        // have been left beside the plate by the arranging.
        QVERIFY2(i < boxes || f.plate.isInsidePlatform(a), qPrintable(a->m_sName));
        for (int j = i + 1; j < f.plate.getObjectCount(); ++j)
            QVERIFY2(!f.plate.isOverlapping(a, f.plate.getObject(j)), qPrintable(QString("%1 and %2").arg(i).arg(j)));
    }
    const QStringList after = plateState(f.plate);
    if (!allMade) {
        QTRY_COMPARE(warningTexts(f.workspace.get()).size(), 1);
        // If the first request stopped too early, this copy would find a place and change the
        // state.
        multiply(1);
        QCOMPARE(plateState(f.plate), after);
    }
    // No step was pushed, so there is nothing to undo.
    if (made == 0)
        return;
    // One undo has to reach the state before all copies, which also shows that the refused extra
    // copy left no step behind.
    f.stack.undo();
    QCOMPARE(plateState(f.plate), before);
    f.stack.redo();
    QCOMPARE(plateState(f.plate), after);
}

void tst_sceneedits::splitObjectMergedAndBack_data()
{
    QTest::addColumn<bool>("splitIsTarget");
    // The two rows differ in the role of the split object: it either receives the other box or is
    // itself merged into it.
    QTest::newRow("merged into") << true;
    QTest::newRow("merged away") << false;
}

// The vertices a split keeps behind the first part survive a merge and its undo.
void tst_sceneedits::splitObjectMergedAndBack()
{
    QFETCH(bool, splitIsTarget);
    SceneEditFixture& f = *m_f;
    CPrintableObject* other = f.add(makePlacedBox(-60, 0, 12));
    CPrintableObject* obj = f.add(makeCubes(3, 30, 0));
    const QStringList start = plateState(f.plate);
    f.view->setCurrentObject(obj);
    f.view->splitModel();
    QCOMPARE(f.plate.getObjectCount(), 4);
    if (splitIsTarget)
        f.merge(other, obj);
    else
        f.merge(obj, other);
    // The first undo takes back the merge, the second the split. The second works only if the
    // merge gave the split object back complete.
    f.stack.undo();
    f.stack.undo();
    QCOMPARE(plateState(f.plate), start);
}

void tst_sceneedits::rodsAddedAndRemoved()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* obj = f.add(makePlacedBox(0, 0, 20));
    CPrintableObject* other = f.add(makePlacedBox(60, 0, 20));
    other->addSupport(glm::vec4(60, 0, 20, 0), &f.profile); // no step of its own
    // Includes the rod on the other object, so a step that touched the wrong object would show as
    // well.
    const QStringList bare = plateState(f.plate);
    f.addRod(obj, 2, 3, 20);
    QCOMPARE(stackTexts(f.stack), QStringList({"add support"}));
    const QStringList withRod = plateState(f.plate);
    f.stack.undo();
    QCOMPARE(plateState(f.plate), bare);
    f.stack.redo();
    QCOMPARE(plateState(f.plate), withRod);
    f.stack.undo();
    QCOMPARE(plateState(f.plate), bare);
    f.stack.redo();

    // A click that places nothing is no step.
    f.workspace->changeSupport(true, obj, nullptr);
    QCOMPARE(f.stack.count(), 1);

    // One rod removed by a click, then undone and redone.
    CSupportObject* rod = obj->getSupport(0);
    // The step is recorded while the rod is still on the object; taking it off is left to the
    // caller, on the next line.
    f.workspace->changeSupport(false, obj, rod);
    obj->removeSupport(rod);
    QCOMPARE(f.stack.text(1), QString("remove support"));
    // Created after the removal, so that the one request counted below is that of the undo.
    QSignalSpy slices(&f.plate, &scene::StartSlicer);
    f.stack.undo();
    QCOMPARE(plateState(f.plate), withRod);
    QCOMPARE(slices.count(), 1); // the rod is back: a new slice
    f.stack.redo();
    QCOMPARE(plateState(f.plate), bare);
}

void tst_sceneedits::removeAllRodsTakesCurrentOnly()
{
    SceneEditFixture& f = *m_f;
    QVector<CPrintableObject*> objects;
    for (int i = 0; i < 3; ++i) {
        // Three boxes at x = -60, 0 and 60, each with two rods.
        CPrintableObject* obj = f.add(makePlacedBox(-60 + 60 * i, 0, 20));
        f.addRod(obj, 1, 1, 20);
        f.addRod(obj, -3, 2, 20);
        objects << obj;
    }
    // Drops the steps of adding the rods, so that the removal stands alone on the stack.
    f.stack.clear();
    const QStringList rods = plateState(f.plate);
    f.view->setCurrentObject(objects.at(1));
    // Choosing this mode acts at once, without a click on the plate, and on the current object.
    f.view->setSupportControl(SupportRemoveAll);
    QCOMPARE(stackTexts(f.stack), QStringList({"remove support"}));
    QCOMPARE(objects.at(1)->getSupportCount(), 0);
    f.stack.undo();
    QCOMPARE(plateState(f.plate), rods);
}

void tst_sceneedits::rodStepAfterDeleteAndUndo()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* obj = f.add(makePlacedBox(0, 0, 20));
    f.add(makePlacedBox(60, 0, 20));
    const QStringList bare = plateState(f.plate);
    // Noted now because the delete and its undo may leave another object in the place of obj.
    const int id = obj->m_iId;
    f.addRod(obj, 1, 1, 20);
    f.view->setCurrentObject(obj);
    f.view->deleteModel();
    f.stack.undo();
    // The rod's step is older than the deletion. It has to find the object that the undo brought
    // back, not rely on the one it was made with.
    f.stack.undo();
    QCOMPARE(plateState(f.plate), bare);
    f.stack.redo();
    QCOMPARE(f.plate.findObjectById(id)->getSupportCount(), 1);
}

void tst_sceneedits::supportQuestion()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* obj = f.add(makePlacedBox(0, 0, 20));
    f.view->setCurrentObject(obj);
    // The result tells the caller to stop: true when rods stay because the answer was No, false
    // when there were none or they have been removed.
    QVERIFY(!f.workspace->confirmSupportRemoval()); // no rods: nothing asked
    f.addRod(obj, 1, 1, 20);
    f.stack.clear();
    int answer = QMessageBox::No;
    int asked = 0;
    // Replaces the running of the message box, which would otherwise wait for a user. The
    // variables are held by reference, so changing answer later changes the next reply.
    glWidgetContainer::s_runQuestion = [&](QMessageBox& box) {
        ++asked;
        // A failing QCOMPARE executes a plain return, which a function returning an int does not
        // allow. The inner lambda returns nothing and can therefore hold the checks.
        [&] {
            QCOMPARE(box.windowTitle(), QString("Attention"));
            QCOMPARE(box.text(), QString("This operation will remove the supports.\nDo you want to continue?"));
            QCOMPARE(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            // The default is No, so pressing Enter by mistake keeps the rods.
            QCOMPARE(box.defaultButton(), box.button(QMessageBox::No));
            QVERIFY(!box.parent());
        }();
        return answer;
    };
    QVERIFY(f.workspace->confirmSupportRemoval());
    QCOMPARE(asked, 1);
    QCOMPARE(obj->getSupportCount(), 1);
    QCOMPARE(f.stack.count(), 0);
    answer = QMessageBox::Yes;
    // The Yes has already removed the rods as a step of their own when the call returns.
    QVERIFY(!f.workspace->confirmSupportRemoval());
    QCOMPARE(obj->getSupportCount(), 0);
    QCOMPARE(stackTexts(f.stack), QStringList({"remove support"}));
    f.stack.undo();
    QCOMPARE(obj->getSupportCount(), 1);
}

void tst_sceneedits::mergeWithRodsAnsweredYes()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* a = f.add(makePlacedBox(-40, 0, 20));
    CPrintableObject* b = f.add(makePlacedBox(40, 0, 20));
    f.addRod(a, 1, 1, 20);
    f.stack.clear();
    const QStringList start = plateState(f.plate);
    glWidgetContainer::s_runQuestion = [](QMessageBox&) { return int(QMessageBox::Yes); };
    f.view->setCurrentObject(a);
    // The rods are removed before the merge, and each is a step. Two undos are needed to get the
    // rods back.
    QVERIFY(!f.workspace->confirmSupportRemoval());
    f.merge(a, b);
    QCOMPARE(stackTexts(f.stack), QStringList({"remove support", "merge parts"}));
    f.stack.undo();
    f.stack.undo();
    QCOMPARE(plateState(f.plate), start);
}

void tst_sceneedits::randomEditsUndoAndRedoClean()
{
    SceneEditFixture& f = *m_f;
    // These objects are added without steps, so undoing the whole stack must lead back to exactly
    // this plate.
    f.add(makePlacedBox(-60, -40, 20));
    f.add(makeCubes(2, 0, -40));
    f.add(makePlacedBox(60, -40, 14, 8));
    f.add(makeCubes(3, -40, 40));
    const QStringList first = plateState(f.plate);
    // A fixed seed, so that a failing run can be repeated.
    QRandomGenerator random(20261212);
    // Gives null on an empty plate, since bounded() needs a range that is not empty.
    auto pick = [&]() -> CPrintableObject* {
        const int n = f.plate.getObjectCount();
        return n ? f.plate.getObject(random.bounded(n)) : nullptr;
    };
    for (int step = 0; step < 80; ++step) {
        CPrintableObject* obj = pick();
        // 0 to 10 edit an object, 11 and 12 undo, and 13 redoes. Undoing is thus twice as likely
        // as redoing, which often leaves a redo part for the next edit to cut off.
        const int edit = random.bounded(14);
        // On an empty plate an edit has nothing to act on; an undo is made instead to bring
        // objects back.
        if (!obj && edit < 11) {
            f.stack.undo();
            continue;
        }
        switch (edit) {
        case 0: f.move(obj, float(random.bounded(-80, 80)), float(random.bounded(-60, 60))); break;
        case 1: {
            f.view->setCurrentObject(obj);
            // Entering the mode reports the old state, which changeModel() below completes to a
            // step. The turning has to lie between the two.
            f.view->setRotationMode(true);
            obj->rotate(float(random.bounded(-180, 180)), "XYZ"[random.bounded(3)], true);
            float a[3], q[4];
            obj->getRotation(&a[0], &a[1], &a[2]);
            obj->getQuaternion(q);
            f.workspace->changeModel(Rotate, a[0], a[1], a[2], 'a', q);
            // The turned object may overlap its neighbours, so it is placed again after the step
            // was pushed; the step has to take in this move too.
            f.plate.placeObject(obj);
            break;
        }
        case 2: {
            f.view->setCurrentObject(obj);
            f.view->setScalingMode(true);
            // Gives factors from 0.5 to 1.4.
            const float s = 0.5f + float(random.bounded(10)) / 10;
            obj->setScale(s, s, s, true);
            f.workspace->changeModel(ChangeObject::Scale, s, s, s, 'a', nullptr);
            f.plate.placeObject(obj);
            break;
        }
        case 3:
            f.view->setCurrentObject(obj);
            f.view->deleteModel();
            break;
        case 4:
            // Clearing has to work with and without a current object, so half of the draws leave
            // none.
            f.view->setCurrentObject(random.bounded(2) ? obj : nullptr);
            f.view->clearPlatform();
            break;
        case 5:
            f.view->setCurrentObject(obj);
            f.view->multiplyModel(1 + random.bounded(2));
            break;
        case 6: {
            CPrintableObject* target = pick();
            // Both picks may hit the same object, and merging it with itself is skipped.
            if (target != obj)
                f.merge(obj, target);
            break;
        }
        case 7:
            if (obj->getMeshCount() > 1) {
                f.view->setCurrentObject(obj);
                // bounded() leaves out its upper end, so this draws from -1 to the index of the
                // last mesh.
                obj->setSelectedMesh(random.bounded(-1, obj->getMeshCount()));
                f.view->unmergeModels();
            }
            break;
        case 8:
            f.view->setCurrentObject(obj);
            f.view->splitModel();
            break;
        case 9: f.addRod(obj, float(random.bounded(-3, 3)), float(random.bounded(-3, 3)), 6); break;
        case 10:
            // An object with rods loses one of them; one without is sent through the remove-all
            // mode, which then finds nothing to take off.
            if (obj->hasSupports()) {
                CSupportObject* rod = obj->getSupport(random.bounded(obj->getSupportCount()));
                f.workspace->changeSupport(false, obj, rod);
                obj->removeSupport(rod);
            } else {
                f.view->setCurrentObject(obj);
                f.view->setSupportControl(SupportRemoveAll);
            }
            break;
        case 11:
        case 12: f.stack.undo(); break;
        default: f.stack.redo(); break;
        }
    }
    // The loop may end in the middle of the stack. This redoes what is left, so that last is the
    // state after the final step.
    f.stack.setIndex(f.stack.count());
    const QStringList last = plateState(f.plate);
    const QStringList texts = stackTexts(f.stack);
    // Guards against a run in which hardly any edit made a step, where the comparisons below would
    // prove little.
    QVERIFY2(f.stack.count() > 20, qPrintable(QString::number(f.stack.count())));
    // Undoes all steps in one go.
    f.stack.setIndex(0);
    QCOMPARE(plateState(f.plate), first);
    f.stack.setIndex(f.stack.count());
    QCOMPARE(plateState(f.plate), last);
    // Walking up and down the stack must not add, drop or rename a step.
    QCOMPARE(stackTexts(f.stack), texts);
}

// Rod clicks in "Add Rod" and "Remove Rod" mode on a table with two
// rods, seen from below to add and from the front to remove (the rods' open
// ends show nothing): only a left click that adds or removes a rod is a step.
void tst_sceneedits::rodClicks_data()
{
    QTest::addColumn<SupportControl>("mode");
    QTest::addColumn<float>("x"); // relative to the table's position
    // The test also uses this value to tell whether a rod should be hovered: only 10 counts as on
    // a rod.
    QTest::addColumn<float>("z"); // 10 on a rod's axis
    QTest::addColumn<int>("button");
    // The rods expected after the click. The table starts with two, so 2 means that nothing
    // happened, 3 that one was added and 1 that one was removed.
    QTest::addColumn<int>("rods");
    QTest::newRow("add, beside the table") << SupportAddRod << 80.0f << 0.0f << int(Qt::LeftButton) << 2;
    QTest::newRow("add, under the top") << SupportAddRod << 0.0f << 20.0f << int(Qt::LeftButton) << 3;
    QTest::newRow("add, right-button turn over the top") << SupportAddRod << 0.0f << 20.0f << int(Qt::RightButton) << 2;
    QTest::newRow("add, middle-button turn over the top")
        << SupportAddRod << 0.0f << 20.0f << int(Qt::MiddleButton) << 2;
    QTest::newRow("remove, beside the rods") << SupportRemoveRod << 0.0f << 20.0f << int(Qt::LeftButton) << 2;
    QTest::newRow("remove, on a rod") << SupportRemoveRod << 10.0f << 10.0f << int(Qt::LeftButton) << 1;
    QTest::newRow("remove, right-button turn over a rod")
        << SupportRemoveRod << 10.0f << 10.0f << int(Qt::RightButton) << 2;
}

void tst_sceneedits::rodClicks()
{
    QFETCH(SupportControl, mode);
    QFETCH(float, x);
    QFETCH(float, z);
    QFETCH(int, button);
    QFETCH(int, rods);
    SceneEditFixture& f = *m_f;
    CPrintableObject* table = f.add(makeTable());
    // The spy exists before the preparation starts, so that its signal cannot be missed.
    QSignalSpy prepared(table, &CPrintableObject::supportOperationDone);
    table->createSupportHelpers(true);
    table->startPrepareOverhang();
    QVERIFY(prepared.wait(kEventWaitMs));
    const QPointF at = positionOf(table);
    supportSettings& shape = f.profile.m_SupportSettings;
    // Rods 3 mm thick, set before they are added.
    shape.RodDiameter = 3;
    shape.BaseDiameter = shape.HeadDiameter = 1;
    shape.BaseHeight = shape.HeadHeight = 2;
    // The rods stand 10 and 18 mm from the table's position. At 3 mm thickness this leaves 5 mm
    // between them, so a point at x = 10 meets only the first.
    for (float rodX : {10.0f, 18.0f})
        QVERIFY(table->addSupport(glm::vec4(float(at.x()) + rodX, float(at.y()), 20, 0), &f.profile));
    const QStringList before = rodSet(table);
    mode == SupportAddRod ? f.view->onBottomView() : f.view->onFrontView();
    f.view->setCurrentObject(table);
    f.view->setSupportMode(true);
    f.view->setSupportControl(mode);
    // The buffers are brought up to date after the mode is set and before the frame, so that the
    // rods are there to be found under the pointer.
    f.view->updateObjectBuffers();
    f.paintFrame();

    const QPoint p = f.at(float(at.x()) + x, float(at.y()), z);
    // Moves the pointer without a button and draws a frame, so that the view knows the rod under
    // it before the click arrives.
    f.send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    f.paintFrame();
    QCOMPARE(f.view->getHoveredRod() != nullptr, z == 10.0f);
    if (button == Qt::LeftButton)
        f.click(p);
    else
        f.turn(p, Qt::MouseButton(button));
    QCOMPARE(table->getSupportCount(), rods);
    // An unchanged number of rods means an empty stack. Undo and redo then do nothing, and the
    // comparisons below hold for those rows as well.
    QCOMPARE(f.stack.count(), rods == 2 ? 0 : 1);
    const QStringList after = rodSet(table);
    f.stack.undo();
    QCOMPARE(rodSet(table), before);
    f.stack.redo();
    QCOMPARE(rodSet(table), after);
}

// The current object changes while the rotation or scaling tool is open;
// a value typed then is one step of the new object, undone on it.
void tst_sceneedits::switchWithToolOpen_data()
{
    QTest::addColumn<bool>("rotation");
    QTest::addColumn<QString>("how");
    // Two tools and three ways of switching make six rows, named like "rotation, Tab".
    for (bool rotation : {true, false})
        for (const char* how : {"Tab", "Shift-click", "click"})
            QTest::addRow("%s, %s", rotation ? "rotation" : "scaling", how) << rotation << QString(how);
}

void tst_sceneedits::switchWithToolOpen()
{
    QFETCH(bool, rotation);
    QFETCH(QString, how);
    SceneEditFixture& f = *m_f;
    CPrintableObject* a = f.add(makePlacedBox(-50, 0, 20));
    CPrintableObject* b = f.add(makePlacedBox(50, 0, 20));
    f.view->onTopView();
    f.paintFrame();
    const QPointF pa = positionOf(a), pb = positionOf(b);
    f.view->setCurrentObject(a);
    // Selects b beside the current a, while the tool is still closed. The later Shift-click on a
    // then takes a out of the selection and leaves b as the current object.
    if (how == "Shift-click")
        f.click(f.at(float(pb.x()), float(pb.y()), 10), Qt::LeftButton, Qt::ShiftModifier);
    // The same call opens the tool and, further down, closes it.
    rotation ? f.workspace->onRotateModel() : f.workspace->onScaleModel();
    const QStringList start = plateState(f.plate);
    QSignalSpy index(f.view, &GLWidget::ChangeModelIndex);

    if (how == "Tab")
        QTest::keyClick(f.workspace.get(), Qt::Key_Tab);
    else if (how == "Shift-click") // on the current object: the selected one becomes current
        f.click(f.at(float(pa.x()), float(pa.y()), 10), Qt::LeftButton, Qt::ShiftModifier);
    else
        f.click(f.at(float(pb.x()), float(pb.y()), 10));
    QCOMPARE(f.view->getCurrentObject(), b);
    QVERIFY(!index.isEmpty());
    // b was added second, so its index is 1.
    QCOMPARE(index.last().at(0).toInt(), 1);
    QCOMPARE(plateState(f.plate), start);
    // Changing the object with the tool open must not push a step for the one that was left.
    QCOMPARE(f.stack.count(), 0);

    // The value goes into the tool's own field, as if typed, and has to reach b, although the tool
    // was opened for a.
    if (rotation)
        f.workspace->findChild<rotateModelForm*>()->findChild<QDoubleSpinBox*>("spinBoxRotateZ")->setValue(40);
    else
        f.workspace->findChild<scaleModelForm*>()->findChild<QDoubleSpinBox*>("doubleSpinBoxX")->setValue(1.5);
    QVERIFY(plateState(f.plate) != start);
    QCOMPARE(f.stack.count(), 1);
    f.stack.undo();
    QCOMPARE(plateState(f.plate), start);
    f.stack.redo();
    // Closing the tool applies the edit in full: no step of its own.
    rotation ? f.workspace->onRotateModel() : f.workspace->onScaleModel();
    QCOMPARE(f.stack.count(), 1);
    const QStringList typed = plateState(f.plate);
    // The first text belongs to a, which the edit of b must leave as it was.
    QCOMPARE(typed.first(), start.first());
    f.stack.undo();
    QCOMPARE(plateState(f.plate), start);
    f.stack.redo();
    QCOMPARE(plateState(f.plate), typed);
}

// Clicks that only select, and edits that end where they began, leave the
// stack as it was, its redo part too.
void tst_sceneedits::editsThatChangeNothingLeaveTheStack()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* a = f.add(makePlacedBox(-50, 0, 20));
    f.add(makePlacedBox(50, 0, 20));
    f.view->onTopView();
    f.paintFrame();
    const QPointF pa = positionOf(a);
    f.move(a, float(pa.x()), 40);
    const QStringList moved = plateState(f.plate);
    // The undone move stays on the stack as its redo part. Any step pushed below would cut it off,
    // which makes it a sensitive test for unwanted steps.
    f.stack.undo();
    const QStringList start = plateState(f.plate);
    // Both points are worked out once for the camera as it stands now, so an edit that moves the
    // camera would spoil them for those after it.
    const QPoint overA = f.at(float(pa.x()), float(pa.y()), 10), overB = f.at(50, 0, 10);
    // The order matters, as each edit starts with the current object that the one before it left:
    // the second click on b is a click on the current object only because the first made it so.
    const QList<QPair<QString, std::function<void()>>> edits = {
        {"click on an object", [&] { f.click(overA); }},
        {"click on another object", [&] { f.click(overB); }},
        {"click on the current object", [&] { f.click(overB); }},
        {"Shift-click on another object", [&] { f.click(overA, Qt::LeftButton, Qt::ShiftModifier); }},
        {"Shift-click on the current object", [&] { f.click(overB, Qt::LeftButton, Qt::ShiftModifier); }},
        {"click on the plate", [&] { f.click(f.at(0, 80, 0)); }},
        {"rotation tool opened and closed",
         [&] {
             f.workspace->onRotateModel();
             f.click(overB);
             f.workspace->onRotateModel();
         }},
        {"scaling tool opened and closed",
         [&] {
             f.workspace->onScaleModel();
             f.click(overA);
             f.workspace->onScaleModel();
         }},
        {"Tab with the rotation tool open",
         [&] {
             f.workspace->onRotateModel();
             QTest::keyClick(f.workspace.get(), Qt::Key_Tab);
             f.workspace->onRotateModel();
         }},
        {"reset rotation of an upright object", [&] { f.view->resetRotation(); }},
        {"unmerge of a one-part object", [&] { f.view->unmergeModels(); }},
        {"right-button turn", [&] { f.turn(overA, Qt::RightButton); }}, // last: the camera moves
    };
    for (const auto& edit : edits) {
        edit.second();
        // One step that is not done: nothing was pushed, and the undone move is still there to be
        // redone.
        QVERIFY2(f.stack.count() == 1 && f.stack.index() == 0, qPrintable(edit.first));
        QVERIFY2(plateState(f.plate) == start, qPrintable(edit.first));
    }
    // The redo part is not only counted but must still work after all those edits.
    f.stack.redo();
    QCOMPARE(plateState(f.plate), moved);
}

// The selection holds the current object only: Merge has no partner, is
// not offered and pushes nothing.
void tst_sceneedits::mergeWithItselfIsNoStepNorOffered()
{
    SceneEditFixture& f = *m_f;
    CPrintableObject* a = f.add(makePlacedBox(-50, 0, 20));
    CPrintableObject* b = f.add(makePlacedBox(50, 0, 20));
    f.view->onTopView();
    f.paintFrame();
    // Without the workspace listening no menu opens and waits for a choice; the spy alone receives
    // the request.
    QObject::disconnect(f.view, &GLWidget::ShowContextMenu, f.workspace.get(), &glWidgetContainer::showContextMenu);
    QSignalSpy menus(f.view, &GLWidget::ShowContextMenu);
    const QPoint overA = f.at(-50, 0, 10), overB = f.at(50, 0, 10);
    f.view->setCurrentObject(a);
    f.click(overB, Qt::LeftButton, Qt::ShiftModifier);
    f.click(overA, Qt::RightButton);
    QCOMPARE(menus.count(), 1);
    // The third argument of the signal tells whether merging is offered.
    QCOMPARE(menus.last().at(2).toBool(), true); // a with b selected

    // Tab moves on to b and reduces the selection to it, so the same kind of click must now offer
    // no merge.
    QTest::keyClick(f.workspace.get(), Qt::Key_Tab);
    QCOMPARE(f.view->getCurrentObject(), b);
    QCOMPARE(GLWidgetProbe(f.view).selection(), QVector<CPrintableObject*>({b}));
    f.click(overB, Qt::RightButton);
    QCOMPARE(menus.count(), 2);
    QCOMPARE(menus.last().at(2).toBool(), false);

    const QStringList start = plateState(f.plate);
    // Tries the merge twice: through the workspace's action, then in the view directly with the
    // current object set as its own partner. Neither may push a step.
    f.workspace->onMergeDualExtrusion();
    GLWidgetProbe(f.view).setMergePartner(b);
    f.view->mergeModel(true);
    QCOMPARE(f.stack.count(), 0);
    QCOMPARE(plateState(f.plate), start);
}

QTEST_MAIN(tst_sceneedits)
#include "tst_sceneedits.moc"
