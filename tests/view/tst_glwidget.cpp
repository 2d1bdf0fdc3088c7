#include "eventWait.h"
#include "fillPathRows.h"
#include "gl/CVertexBuffer.h"
#include "gl/GLFunctionTable.h"
#include "glViewFixtures.h"
#include "guiTestHelpers.h"
#include "model/CSupportObject.h"
#include "model/scene.h"
#include "paintCounter.h"
#include "profiles/CProfile.h"
#include "view/CLayerLineArray.h"
#include "view/LayerLineBuffer.h"
#include "view/RodBatch.h"
#include "view/ViewMode.h"
#include "view/gcode/GCodeLayer.h"

#include "../model/modelFixtures.h"

#include <QOpenGLContext>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

Q_DECLARE_METATYPE(ViewMode)

namespace {

const int kSize = 200;

// The camera matrix of distance, elevation and the two rotations, pan 0.
glm::mat4 cameraMatrix(float distance, float elevation, float rotationY, float rotationZ)
{
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -distance));
    m = glm::rotate(m, glm::radians(-elevation), glm::vec3(1, 0, 0));
    m = glm::rotate(m, glm::radians(rotationY), glm::vec3(0, 1, 0));
    return glm::rotate(m, glm::radians(rotationZ), glm::vec3(0, 0, 1));
}

bool matrixNear(const float* actual, const glm::mat4& expected)
{
    const float* e = glm::value_ptr(expected);
    for (int i = 0; i < 16; ++i)
        if (std::fabs(actual[i] - e[i]) > 1e-3f * std::max(1.0f, std::fabs(e[i])))
            return false;
    return true;
}

QColor pixelAt(ProbeView& view, const QPoint& p)
{
    return readGLPixel(p.x(), p.y());
}

// Layer 1 or 2 of the striped test job: count red (tool 1 outer wall) lines
// across x < 0 on layer 1, count fill lines on x > 0 on layer 2.
GCodeLayer stripedLayer(int layer, int count)
{
    GCodeLayer l;
    l.number = layer;
    for (int i = 0; i < count; ++i) {
        GCodePath p;
        p.moveKind = 1;
        p.pathType = layer == 1 ? 1 : 3;
        p.tool = 1;
        const float x0 = layer == 1 ? -40 : 10, y = -30 + i * 0.5f;
        p.points = {QVector3D(x0, y, 0.2f * layer), QVector3D(x0 + 30, y, 0.2f * layer)};
        l.paths.append(p);
    }
    return l;
}

} // namespace

class tst_glwidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cameraDefaultsAndPresets();
    void zoomClamps();
    void programsLink();
    void brokenShaderDrawsWithoutPrograms();
    void xrayCountsEvenAndOdd();
    void outlineOnlyOutsideSilhouettes();
    void outlineKeptUntilSomethingMoves();
    void pickRepeatedOnlyAfterAChange();
    void objectsKeptUnderNewRods();
    void hoveredRodBrighterAndRemovedByClick();
    void rodsBuiltAsideGoneRodsLeftOut();
    void keptObjectsDrawnAnewOnChange();
    void warmUpLeavesThePlateAsItWas();
    void objectOffThePlateIsGrey();
    void overhangOnUndersideAboveThePlate();
    void selectedPartAtFullColour();
    void captionInLayerModes();
    void zoomRectangleDrawn();
    void exposeShowsTheLastFrame();
    void newSizeShownWhole();
    void lineViewColoursAndUploads_data();
    void lineViewColoursAndUploads();
    void lineViewAcrossBufferPieces_data();
    void lineViewAcrossBufferPieces();
    void budgetedLineFrameKeepsTheNewest();
    void fullDetailBuiltInPieces();
    void fullDetailBuiltBetweenFrames();
    void fullDetailStartsAgainOnChange_data();
    void fullDetailStartsAgainOnChange();
    void repaintDueAfterFrameTimes();
    void placementChangesUploadNothing();
    void turnedObjectDrawnAtItsPlateVertices();
    void viewDeletedBeforeScene();
    void objectUploadedInBackgroundDrawnOnceCopied();
    void quickFillDrawnByTheNextFrame_data();
    void quickFillDrawnByTheNextFrame();
    void firstPictureDrawnOnAWorker_data();
    void firstPictureDrawnOnAWorker();
    void stalePictureNeverShown();
    void hiddenViewStartsNoPicture();
    void failedPictureLeavesTheMeshToTheView();
    void pictureStoppedByItsObjectOrView_data();
    void pictureStoppedByItsObjectOrView();
    void picturedMeshFilledAfterItsFrame_data();
    void picturedMeshFilledAfterItsFrame();
    void modelDuringWarmUpPictureShown();
    void loadingMeshShownInEveryFrameOfAMove();
    void newMeshPicturedBeforeItsFrame_data();
    void newMeshPicturedBeforeItsFrame();

private:
    std::unique_ptr<scene> m_scene;
    std::unique_ptr<ProbeView> m_view;
    std::unique_ptr<CProfile> m_profile;
    ConnectWarningGuard* m_guard = nullptr;

    void openView(const QString& shaderFolder = QString());
    // The view from the top at distance 150, with current as its current object.
    void openTopView(CPrintableObject* current);
    // Rows of the GPU copy taken by copying or over the store's pages.
    static void copyRows();
    // Sets up the row's way of taking the copy: the bytes each vertex
    // copies, or -1 where software GL cannot read buffer data in place.
    qint64 useRowCopy();
    void openPiecedLines();
    // A view whose first frames fill obj's storage in the background; meshes
    // of at least pictureFrom vertices get their first picture from a worker.
    void openLoadingView(CPrintableObject* obj, int pictureFrom);
    // A sphere whose first picture a worker draws, in a loading view shown from the top.
    CPrintableObject* showPicturedSphere();
    CPrintableObject* add(CPrintableObject* obj)
    {
        m_scene->addObject(obj, true);
        return obj;
    }
};

void tst_glwidget::init()
{
    m_guard = new ConnectWarningGuard;
    m_scene.reset(new scene);
    m_profile.reset(new CProfile);
}

void tst_glwidget::cleanup()
{
    LayerLineBuffer::setPinningAllowed(true);
    CVertexBuffer::setWorkerStorageFrom(CVertexBuffer::kWorkerStorageBytes);
    RodBatch::setWorkerVerticesFrom(RodBatch::kWorkerVertices);
    m_view.reset();
    m_scene.reset();
    m_profile.reset();
    delete m_guard;
}

void tst_glwidget::openView(const QString& shaderFolder)
{
    m_view.reset(new ProbeView);
    if (!shaderFolder.isEmpty())
        m_view->probe().setShaderFolder(shaderFolder);
    m_view->setScene(m_scene.get());
    m_view->setProfile(m_profile.get());
    m_view->resize(kSize, kSize);
    m_view->show();
    QVERIFY(waitExposed(m_view.get()));
}

void tst_glwidget::openTopView(CPrintableObject* current)
{
    openView();
    m_view->setCurrentObject(current);
    m_view->onTopView();
    m_view->probe().setDistance(150);
}

// The layer lines from the top over three buffer objects. Layer 1: red
// stripes on x < 0, lines far off the plate filling two buffer objects, then
// fill lines across the stripes at their height; layer 2: fill lines on x > 0.
void tst_glwidget::openPiecedLines()
{
    openView();
    m_view->setViewMode(ViewLayerLines);
    m_view->onTopView();
    // The line width a frame leaves behind is the one every later frame draws with.
    m_view->paintFrame();
    const int count = 121, filler = LayerLineBuffer::chunkVertices;
    GCodeLayer first = stripedLayer(1, count);
    GCodePath far;
    far.moveKind = 1;
    far.pathType = 3;
    for (int i = 0; i <= filler; ++i)
        far.points.append(QVector3D(-5000, i * 0.01f, 0));
    first.paths.append(far);
    for (float x : {-32.5f, -17.5f}) {
        GCodePath across = far;
        across.points = {QVector3D(x, -30, 0.2f), QVector3D(x, 40, 0.2f)};
        first.paths.append(across);
    }
    GCodeLayer second = stripedLayer(2, count);
    CLayerLineArray* lines = m_view->getLineView();
    lines->allocate(count + filler + 2 + count, 2);
    lines->addGCodeLayer(&first);
    lines->addGCodeLayer(&second);
    m_view->layerLinesAdded();
    m_view->setCurrentLayer(5, true);
    QCOMPARE(lines->getVisibleVertexCount(), 2 * LayerLineBuffer::chunkVertices + 2 * (2 * count + 2));
}

void tst_glwidget::cameraDefaultsAndPresets()
{
    openView();
    m_view->paintFrame();
    QVERIFY(matrixNear(m_view->getModelviewMatrix(), cameraMatrix(297.68161f, 60, 0, 210)));
    // Projection: 45 degrees, square window, far plane 20 x 225.
    const float* p = m_view->getProjectionMatrix();
    QVERIFY(qAbs(p[5] - 1.0f / std::tan(3.1415927f / 8)) < 1e-4f);
    QVERIFY(qAbs(p[14] - (-2.0f * 4500 * 1 / (4500 - 1))) < 1e-3f);

    const struct
    {
        void (GLWidget::*slot)();
        float elevation, rotationY, rotationZ;
    } presets[] = {
        {&GLWidget::onTopView, 0, 0, 180},    {&GLWidget::onBottomView, 0, 180, 180},
        {&GLWidget::onRightView, 90, 0, 90},  {&GLWidget::onLeftView, 90, 0, 270},
        {&GLWidget::onFrontView, 90, 0, 180}, {&GLWidget::onBehindView, 90, 0, 0},
        {&GLWidget::onResetView, 60, 0, 210},
    };
    m_view->onZoomPlus();
    const float distance = 297.68161f * 0.9f;
    for (const auto& preset : presets) {
        (m_view.get()->*preset.slot)();
        m_view->paintFrame();
        QVERIFY(matrixNear(m_view->getModelviewMatrix(),
                           cameraMatrix(distance, preset.elevation, preset.rotationY, preset.rotationZ)));
    }
}

void tst_glwidget::zoomClamps()
{
    openView();
    for (int i = 0; i < 100; ++i)
        m_view->onZoomPlus();
    m_view->paintFrame();
    QCOMPARE(-m_view->getModelviewMatrix()[14], 1.0f);
    for (int i = 0; i < 100; ++i)
        m_view->onZoomMinus();
    m_view->paintFrame();
    QCOMPARE(-m_view->getModelviewMatrix()[14], 675.0f);
}

void tst_glwidget::programsLink()
{
    openView();
    m_view->paintFrame();
    QVERIFY(m_view->areShadersReady());
}

void tst_glwidget::brokenShaderDrawsWithoutPrograms()
{
    QTemporaryDir dir;
    for (const char* name : {"objectShader.vsh", "objectShader.fsh", "objectLoadShader.vsh", "objectLoadShader.fsh",
                             "objectOverhangShader.vsh", "objectOverhangShader.fsh"})
        QVERIFY(QFile::copy(QStringLiteral(":/new/prefix/shaders/") + name, dir.filePath(name)));
    QFile broken(dir.filePath("objectLoadShader.fsh"));
    QVERIFY(broken.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("#version 120\nvoid main() { gl_FragColor = undefinedThing; }\n");
    broken.close();
    add(makePlacedBox(0, 0, 60));
    openView(dir.path() + "/");
    m_view->onTopView();
    m_view->paintFrame();
    QVERIFY(!m_view->areShadersReady());
    // Unlit fixed-function colour: plain yellow.
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(5, 5, 10)), QColor(255, 255, 0), 3);
}

void tst_glwidget::xrayCountsEvenAndOdd()
{
    add(makePlacedBox(-40, 0, 40));
    // A single square: one surface.
    auto* sheet = new CPrintableObject(QStringLiteral("sheet"));
    mesh* m = sheet->getLastMesh();
    m->allocate(2);
    m->addTriangle(glm::vec3(0, 0, 0), glm::vec3(40, 0, 0), glm::vec3(40, 40, 0));
    m->addTriangle(glm::vec3(0, 0, 0), glm::vec3(40, 40, 0), glm::vec3(0, 40, 0));
    sheet->prepareAfterLoad();
    sheet->setPosition(40, 0, true);
    add(sheet);
    openView();
    m_view->setViewMode(ViewXRay);
    m_view->onTopView();
    m_view->paintFrame();
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(-45, 5, 5)), QColor::fromRgbF(0.2, 0.2, 0.4), 3);
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(45, 5, 0)), QColor::fromRgbF(0.1, 0, 0), 3);
}

void tst_glwidget::outlineOnlyOutsideSilhouettes()
{
    CPrintableObject* box = add(makePlacedBox(0, 0, 60));
    add(makePlacedBox(-70, 0, 30));
    openTopView(box);
    m_view->paintFrame();
    // 1.6 pixels a millimetre: the 4-pixel halo reaches about 1.2 mm out.
    const QPoint outside = m_view->project(31, 5, 10);
    const QPoint inside = m_view->project(28, 5, 10);
    const QColor magenta(255, 0, 255);
    COMPARE_PIXEL(pixelAt(*m_view, outside), magenta, 8);
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(5, -31, 10)), magenta, 8);
    const QColor object = pixelAt(*m_view, inside);
    QVERIFY2(object.blue() < 40 && object.red() > 200, qPrintable(object.name()));
    // Not farther out, and not around the object that is not selected.
    QVERIFY(!colourNear(pixelAt(*m_view, m_view->project(34, 5, 10)), magenta, 60));
    QVERIFY(!colourNear(pixelAt(*m_view, m_view->project(-54, 5, 10)), magenta, 60));
    // Without a current object there is no halo.
    m_view->setCurrentObject(nullptr);
    m_view->paintFrame();
    QVERIFY(!colourNear(pixelAt(*m_view, outside), magenta, 60));
}

void tst_glwidget::outlineKeptUntilSomethingMoves()
{
    CPrintableObject* box = add(makePlacedBox(0, 0, 60));
    CPrintableObject* other = add(makePlacedBox(-50, 0, 20));
    openTopView(box);
    m_view->paintFrame();
    const QColor magenta(255, 0, 255);
    // An unchanged frame draws no box again: the objects and the halo's mask are kept.
    const qint64 before = CVertexBuffer::drawnVertices();
    m_view->paintFrame();
    QCOMPARE(CVertexBuffer::drawnVertices(), before);
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(31, 5, 10)), magenta, 8);
    // Each change draws the halo where the selection now is, and only there,
    // drawing each box once: the halo's mask comes from the objects' stencil.
    const qint64 boxes = box->getMesh(0)->getVertexCount() + other->getMesh(0)->getVertexCount();
    const struct
    {
        const char* change;
        std::function<void()> apply;
        QVector3D haloAt, plainAt;
    } changes[] = {
        {"box moved", [&] { box->setPosition(10, 0, true); }, {41, 5, 10}, {-25, 5, 10}},
        // Seen from above, a box's sides face the centre: its halo lies on the other side.
        {"other selected", [&] { m_view->setCurrentObject(other); }, {-50, 11, 10}, {41, 5, 10}},
        {"box selected", [&] { m_view->setCurrentObject(box); }, {41, 5, 10}, {-50, 11, 10}},
        {"camera zoomed", [&] { m_view->probe().setDistance(120); }, {41, 5, 10}, {44, 5, 10}},
        {"camera panned", [&] { m_view->probe().setPanX(5); }, {41, 5, 10}, {44, 5, 10}},
        // A diamond about (10, 0): beside an edge, and where a corner of the square was.
        {"box turned", [&] { box->rotate(45, 'z', true); }, {31.8f, 21.6f, 10}, {38, 28, 10}},
    };
    for (const auto& c : changes) {
        c.apply();
        const qint64 drawn = CVertexBuffer::drawnVertices();
        m_view->paintFrame();
        QCOMPARE(CVertexBuffer::drawnVertices() - drawn, boxes);
        const QColor halo = pixelAt(*m_view, m_view->project(c.haloAt.x(), c.haloAt.y(), c.haloAt.z()));
        const QColor plain = pixelAt(*m_view, m_view->project(c.plainAt.x(), c.plainAt.y(), c.plainAt.z()));
        QVERIFY2(colourNear(halo, magenta, 8), qPrintable(QString(c.change) + " " + halo.name() + " " + plain.name()));
        QVERIFY2(!colourNear(plain, magenta, 60), c.change);
    }
}

void tst_glwidget::pickRepeatedOnlyAfterAChange()
{
    CPrintableObject* box = add(makePlacedBox(0, 0, 60));
    openView();
    m_view->onTopView();
    m_view->paintFrame();
    const ViewMouse mouse{m_view.get()};
    mouse.hover(mouse.at(0, 0, 10));
    QCOMPARE(m_view->getHoveredObject(), box);
    // The cursor and the plate stay: the frame draws the box neither to pick nor to show it.
    const qint64 before = CVertexBuffer::drawnVertices();
    m_view->paintFrame();
    QCOMPARE(CVertexBuffer::drawnVertices(), before);
    QCOMPARE(m_view->getHoveredObject(), box);
    // The box leaves the still cursor: the next frame picks anew.
    box->setPosition(80, 0, true);
    m_view->paintFrame();
    QCOMPARE(m_view->getHoveredObject(), nullptr);
    mouse.hover(mouse.at(80, 0, 10));
    QCOMPARE(m_view->getHoveredObject(), box);
}

void tst_glwidget::objectsKeptUnderNewRods()
{
    CPrintableObject* box = add(makePlacedBox(0, 0, 60));
    openTopView(box);
    m_view->paintFrame();
    const QColor top = pixelAt(*m_view, m_view->project(0, 0, 10));
    // One rod beside the box, one under its top.
    m_profile->m_SupportSettings.RodDiameter = 4;
    const CSupportObject* beside = box->addSupport(glm::vec4(40, 0, 20, 0), m_profile.get());
    const CSupportObject* under = box->addSupport(glm::vec4(20, 0, 5, 0), m_profile.get());
    QVERIFY(beside && under);
    const qint64 before = CVertexBuffer::drawnVertices();
    m_view->paintFrame();
    // The box comes from the kept frame, depth included: only the rods are drawn.
    QCOMPARE(CVertexBuffer::drawnVertices() - before,
             qint64(beside->getMesh()->getVertexCount() + under->getMesh()->getVertexCount()));
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(0, 0, 10)), top, 2);
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(20, 0, 10)), top, 2);
    const QColor rod = pixelAt(*m_view, m_view->project(40, 0, 20));
    QVERIFY2(rod.green() >= 40 && rod.red() < 20 && rod.blue() < 20, qPrintable(rod.name()));
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(31, 5, 10)), QColor(255, 0, 255), 8);
}

void tst_glwidget::hoveredRodBrighterAndRemovedByClick()
{
    // Two rods standing out of a wide box, seen from the top, in the control that removes rods.
    CPrintableObject* box = add(makePlacedBox(0, 0, 100));
    openTopView(box);
    m_view->setSupportMode(true);
    m_view->setSupportControl(SupportRemoveRod);
    m_profile->m_SupportSettings.RodDiameter = 4;
    CSupportObject* left = box->addSupport(glm::vec4(40, -15, 30, 0), m_profile.get());
    CSupportObject* right = box->addSupport(glm::vec4(40, 15, 30, 0), m_profile.get());
    QVERIFY(left && right);
    const int rodVertices = right->getMesh()->getVertexCount();
    m_view->paintFrame();
    const ViewMouse mouse{m_view.get()};
    const QPoint rightAt = m_view->project(40, 15, 30);
    mouse.hover(mouse.at(-40, -40, 10));
    m_view->paintFrame();
    QCOMPARE(m_view->getHoveredRod(), nullptr);
    const QColor plain = pixelAt(*m_view, rightAt);
    QVERIFY2(plain.green() >= 40 && plain.red() < 20, qPrintable(plain.name()));

    mouse.hover(mouse.at(40, 15, 30));
    QCOMPARE(m_view->getHoveredRod(), right);
    m_view->paintFrame();
    const QColor hovered = pixelAt(*m_view, rightAt);
    // Lit the same, a fifth brighter or more.
    QVERIFY2(hovered.green() * 10 >= plain.green() * 12 && hovered.red() < 20,
             qPrintable(hovered.name() + " " + plain.name()));
    // Nothing moved: the frame draws the rods and picks none again.
    const qint64 before = CVertexBuffer::drawnVertices();
    m_view->paintFrame();
    QCOMPARE(CVertexBuffer::drawnVertices() - before, qint64(2 * rodVertices));
    QCOMPARE(m_view->getHoveredRod(), right);

    // A click removes the hovered rod alone; the next frame shows none there.
    mouse.click(mouse.at(40, 15, 30), Qt::LeftButton);
    QCOMPARE(box->getSupportCount(), 1);
    QCOMPARE(box->getSupport(0), left);
    m_view->paintFrame();
    QCOMPARE(m_view->getHoveredRod(), nullptr);
    const QColor gone = pixelAt(*m_view, rightAt);
    QVERIFY2(gone.red() > 150, qPrintable(gone.name()));
    // Put back, as an undo does: drawn, and picked under the still cursor.
    CSupportObject* back = box->addSupport(glm::vec4(40, 15, 30, 0), m_profile.get());
    m_view->paintFrame();
    QCOMPARE(m_view->getHoveredRod(), back);
    COMPARE_PIXEL(pixelAt(*m_view, rightAt), hovered, 2);
}

void tst_glwidget::rodsBuiltAsideGoneRodsLeftOut()
{
    // Every set of rods is built on workers here.
    RodBatch::setWorkerVerticesFrom(0);
    CPrintableObject* box = add(makePlacedBox(0, 0, 100));
    openTopView(box);
    m_view->paintFrame();
    const QPoint leftAt = m_view->project(40, -15, 30), rightAt = m_view->project(40, 15, 30);
    const auto isRod = [this](const QPoint& p) {
        const QColor c = pixelAt(*m_view, p);
        return c.green() >= 40 && c.red() < 20;
    };
    m_profile->m_SupportSettings.RodDiameter = 4;
    box->addSupport(glm::vec4(40, -15, 30, 0), m_profile.get());
    CSupportObject* right = box->addSupport(glm::vec4(40, 15, 30, 0), m_profile.get());
    const auto drawn = [&] {
        m_view->paintFrame();
        return isRod(leftAt) && isRod(rightAt);
    };
    QTRY_VERIFY_WITH_TIMEOUT(drawn(), kEventWaitMs);
    // The removed rod goes from the next frame on, the other stays while they are built again.
    box->removeSupport(right);
    m_view->paintFrame();
    QVERIFY(!isRod(rightAt));
    QVERIFY(isRod(leftAt));
    CSupportObject* back = box->addSupport(glm::vec4(40, 15, 30, 0), m_profile.get());
    QTRY_VERIFY_WITH_TIMEOUT(drawn(), kEventWaitMs);
    QCOMPARE(box->getSupport(1), back);
}

// The warm-up's passes of the view's own object leave nothing behind: the
// empty plate shows no object, nothing is current or hovered, and the first
// model after them is drawn with its halo.
void tst_glwidget::warmUpLeavesThePlateAsItWas()
{
    m_view.reset(new ProbeView);
    m_view->setScene(m_scene.get());
    m_view->setProfile(m_profile.get());
    m_view->resize(kSize, kSize);
    m_view->warmUp();
    m_view->show();
    QVERIFY(waitExposed(m_view.get()));
    QTRY_VERIFY_WITH_TIMEOUT(m_view->isWarmedUp(), kEventWaitMs);
    QCOMPARE(m_view->getCurrentObject(), nullptr);
    QCOMPARE(m_view->getHoveredObject(), nullptr);
    m_view->onTopView();
    m_view->paintFrame();
    const QPoint centre = m_view->project(0, 0, 10);
    const auto isBox = [](const QColor& c) { return c.red() > 150 && c.blue() < 40; };
    const QColor plate = pixelAt(*m_view, centre);
    QVERIFY2(!isBox(plate), qPrintable(plate.name()));
    CPrintableObject* box = add(makePlacedBox(0, 0, 60));
    m_view->setCurrentObject(box);
    m_view->paintFrame();
    const QColor drawn = pixelAt(*m_view, centre);
    QVERIFY2(isBox(drawn), qPrintable(drawn.name()));
    bool halo = false;
    for (int x = centre.x(); x < kSize && !halo; ++x)
        halo = colourNear(pixelAt(*m_view, QPoint(x, centre.y())), QColor(255, 0, 255), 60);
    QVERIFY(halo);
}

void tst_glwidget::keptObjectsDrawnAnewOnChange()
{
    CPrintableObject* box = add(makePlacedBox(0, 0, 60));
    openView();
    m_view->onTopView();
    m_view->paintFrame();
    const ViewMouse mouse{m_view.get()};
    QColor blue[5];
    std::fill(blue, blue + 5, QColor(Qt::blue));
    const auto isBox = [](const QColor& c) { return c.red() > 150 && c.blue() < 40; };
    const struct
    {
        const char* change;
        std::function<void()> apply;
        QVector3D at;
        std::function<bool(const QColor&)> shows;
    } changes[] = {
        {"box moved", [&] { box->setPosition(20, 0, true); }, {45, 5, 10}, isBox},
        {"box hovered",
         [&] { mouse.hover(mouse.at(20, 0, 10)); },
         {20, 0, 10},
         [](const QColor& c) { return c.red() == 255 && c.green() == 255 && c.blue() < 40; }},
        {"colours changed",
         [&] { m_view->setModelColors(blue); },
         {20, 0, 10},
         [](const QColor& c) { return c.blue() > 150 && c.red() < 40; }},
        {"box grown",
         [&] { box->setScale(1.5f, 1.5f, 1.0f, true); },
         {60, 5, 10},
         [](const QColor& c) { return c.blue() > 150 && c.red() < 40; }},
    };
    for (const auto& c : changes) {
        c.apply();
        m_view->paintFrame();
        const QColor seen = pixelAt(*m_view, m_view->project(c.at.x(), c.at.y(), c.at.z()));
        QVERIFY2(c.shows(seen), qPrintable(QString(c.change) + ": " + seen.name()));
    }
}

void tst_glwidget::objectOffThePlateIsGrey()
{
    add(makePlacedBox(-40, 0, 30));
    add(makePlacedBox(100, 0, 40));
    openView();
    m_view->onTopView();
    m_view->paintFrame();
    const QColor on = pixelAt(*m_view, m_view->project(-45, 5, 10));
    const QColor off = pixelAt(*m_view, m_view->project(95, 5, 10));
    QVERIFY2(on.red() > 200 && on.blue() < 30, qPrintable(on.name()));
    QVERIFY2(qAbs(off.red() - off.blue()) <= 3 && qAbs(off.green() - off.blue()) <= 3 && off.red() > 100
                 && off.red() < 200,
             qPrintable(off.name()));
}

void tst_glwidget::overhangOnUndersideAboveThePlate()
{
    // Radius 50, support angle 60: faces within 30 degrees of straight down
    // are marked, i.e. up to 25 mm from the axis; those within 1 mm of the
    // plate (up to about 10 mm from the axis) are not.
    m_profile->getExpertSettings(0)->SupportAngle = 60;
    add(makeSphereObject(0, 0, 50, 48));
    openView();
    m_view->setViewMode(ViewOverhang);
    m_view->onBottomView();
    m_view->paintFrame();
    // Seen through the half-transparent plate grid: marked red turns pink.
    const QColor marked = pixelAt(*m_view, m_view->project(16.9f, 15.2f, 3));
    QVERIFY2(marked.red() > 200 && marked.green() < 150 && marked.blue() < 150, qPrintable(marked.name()));
    for (const QPointF& at : {QPointF(4, 4), QPointF(28.1, 25.4)}) {
        const QColor plain = pixelAt(*m_view, m_view->project(at.x(), at.y(), 1));
        QVERIFY2(plain.green() > 180, qPrintable(plain.name()));
    }
}

void tst_glwidget::selectedPartAtFullColour()
{
    auto* obj = new CPrintableObject(QStringLiteral("two parts"));
    fillBox(obj->getLastMesh(), glm::vec3(-40, -20, 0), glm::vec3(-5, 20, 20));
    fillBox(obj->addEmptyMesh(), glm::vec3(5, -20, 0), glm::vec3(40, 20, 20));
    obj->prepareAfterLoad();
    obj->setPosition(0, 0, true);
    add(obj);
    openView();
    m_view->setCurrentObject(obj);
    obj->setSelectedMesh(0);
    m_view->onTopView();
    m_view->paintFrame();
    const QColor selected = pixelAt(*m_view, m_view->project(-25, 5, 20));
    const QColor faded = pixelAt(*m_view, m_view->project(25, 5, 20));
    QVERIFY2(selected.red() > 200 && selected.blue() < 30, qPrintable(selected.name()));
    QVERIFY2(faded.blue() > 100, qPrintable(faded.name()));
}

void tst_glwidget::captionInLayerModes()
{
    add(makePlacedBox(0, 0, 60));
    openView();
    for (ViewMode mode : {ViewLayerMeshes, ViewLayerLines}) {
        m_view->setViewMode(mode);
        m_view->onTopView();
        m_view->paintFrame();
        // The caption's glyphs reach into the bottom rows, right of the centre.
        int dark = 0;
        for (int y = 0; y < 6; ++y)
            for (int x = kSize / 2; x < kSize / 2 + 80; x += 2)
                dark += colourNear(readGLPixel(x, y), QColor(60, 60, 60), 40) ? 1 : 0;
        QVERIFY2(dark > 0, qPrintable(QString::number(mode)));
        // No object in the layer modes.
        const QColor centre = pixelAt(*m_view, m_view->project(5, 5, 10));
        QVERIFY2(centre.blue() > 150, qPrintable(centre.name()));
    }
}

// Uncovering part of the window draws no frame where the renderer keeps the
// last one in its back buffer: it is shown again. A new size draws one.
void tst_glwidget::exposeShowsTheLastFrame()
{
    openView();
    m_view->repaint();
    if (!m_view->probe().isBackBufferKept())
        QSKIP("the renderer does not keep the back buffer");
    PaintCounter paints(*m_view);
    QTRY_VERIFY_WITH_TIMEOUT(paints.paints() == 0, kEventWaitMs);
    const QPoint points[] = {
        {10, 10}, {kSize / 4, kSize / 3}, {kSize / 2 - 5, kSize / 2 - 5}, {kSize - 10, kSize - 10}};
    const auto shown = [this] { return m_view->screen()->grabWindow(m_view->winId()).toImage(); };
    const QImage before = shown();
    struct ExposeCount : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Expose;
            return false;
        }
    } exposes;
    m_view->windowHandle()->installEventFilter(&exposes);
    QWidget cover(nullptr, Qt::ToolTip);
    cover.setStyleSheet("background: black");
    cover.setGeometry(QRect(m_view->mapToGlobal(QPoint(0, 0)), QSize(kSize / 2, kSize / 2)));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    QTRY_COMPARE_WITH_TIMEOUT(shown().pixelColor(points[0]), QColor(Qt::black), kEventWaitMs);
    exposes.count = 0;
    cover.hide();
    QTRY_VERIFY_WITH_TIMEOUT(exposes.count > 0, kEventWaitMs);
    for (const QPoint& p : points)
        QTRY_VERIFY2(colourNear(shown().pixelColor(p), before.pixelColor(p), 2),
                     qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    QCOMPARE(paints.paints(), 0);

    m_view->resize(kSize + 20, kSize);
    QTRY_VERIFY_WITH_TIMEOUT(paints.count() > 0, kEventWaitMs);
}

// The renderer may size its buffers only at the swap: a frame at a new size
// is drawn again, and the window shows the whole plate. So at the start, in
// a window whose layout sizes the view after it made its context current.
void tst_glwidget::newSizeShownWhole()
{
    QWidget window;
    auto* view = new ProbeView(&window);
    view->setScene(m_scene.get());
    view->setProfile(m_profile.get());
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    window.resize(kSize, kSize);
    window.show();
    QVERIFY(waitExposed(&window));
    const auto shown = [&window] {
        return window.screen()->grabWindow(window.winId()).toImage().pixelColor(kSize / 2, kSize / 2);
    };
    QTRY_VERIFY2(shown().lightness() > 200, qPrintable(shown().name()));
    view->setScene(nullptr);
}

void tst_glwidget::zoomRectangleDrawn()
{
    openView();
    m_view->probe().setZoomRect(QRect(40, 40, 100, 80));
    m_view->onZoomRect();
    m_view->paintFrame();
    // The dashed pen starts with a dash at the corner; y counts from the top in the rectangle.
    COMPARE_PIXEL(readGLPixel(41, kSize - 1 - 40), QColor(Qt::black), 40);
    QVERIFY(!colourNear(readGLPixel(90, kSize - 1 - 80), QColor(Qt::black), 60));
    m_view->onZoomRect();
    m_view->paintFrame();
    QVERIFY(!colourNear(readGLPixel(41, kSize - 1 - 40), QColor(Qt::black), 60));
}

void tst_glwidget::copyRows()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("copied") << false;
    QTest::newRow("in place") << true;
}

qint64 tst_glwidget::useRowCopy()
{
    QFETCH(bool, inPlace);
    LayerLineBuffer::setPinningAllowed(inPlace);
    if (!inPlace)
        return 16;
    m_view->makeCurrent();
    const bool software = QByteArray(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).contains("llvmpipe");
    if (!software
        || !extensionListed(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_AMD_pinned_memory"))
        return -1;
    return 0;
}

void tst_glwidget::lineViewColoursAndUploads_data()
{
    copyRows();
}

void tst_glwidget::lineViewColoursAndUploads()
{
    openView();
    const qint64 bytesPerVertex = useRowCopy();
    if (bytesPerVertex < 0)
        QSKIP("GL reads no buffer data in place here");
    m_view->setViewMode(ViewLayerLines);
    m_view->onTopView();
    CLayerLineArray* lines = m_view->getLineView();
    const int count = 121;
    lines->allocate(2 * count, 2);
    const qint64 before = CVertexBuffer::uploadedBytes();
    for (int layer = 1; layer <= 2; ++layer) {
        GCodeLayer l = stripedLayer(layer, count);
        lines->addGCodeLayer(&l);
        m_view->layerLinesAdded();
        QCOMPARE(CVertexBuffer::uploadedBytes() - before, layer * count * 2 * bytesPerVertex);
    }
    m_view->setCurrentLayer(5, true);
    m_view->paintFrame();
    m_view->paintFrame();
    QCOMPARE(CVertexBuffer::uploadedBytes() - before, 2 * count * 2 * bytesPerVertex);
    // Red at half value on layer 1 of 2: 0.5 + 0.5 / 2.
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(-25, 0.1f, 0.2f)), QColor::fromRgbF(0.75, 0, 0), 4);
    // Fill (value 0.8, just below the bright threshold) on the top layer: full value.
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(25, 0.1f, 0.4f)), QColor(0, 255, 255), 4);
    // Layer 0 shows only the first layer.
    m_view->setCurrentLayer(0, true);
    m_view->paintFrame();
    QVERIFY(!colourNear(pixelAt(*m_view, m_view->project(25, 0.1f, 0.4f)), QColor(0, 255, 255), 40));
}

void tst_glwidget::lineViewAcrossBufferPieces_data()
{
    copyRows();
}

// Lines in a later piece of the GPU copy are drawn, and a layer limit that
// falls inside a later piece holds.
void tst_glwidget::lineViewAcrossBufferPieces()
{
    openView();
    const qint64 bytesPerVertex = useRowCopy();
    if (bytesPerVertex < 0)
        QSKIP("GL reads no buffer data in place here");
    m_view->setViewMode(ViewLayerLines);
    m_view->onTopView();
    CLayerLineArray* lines = m_view->getLineView();
    // Far off the plate, ending 10 segments before the first piece does.
    const int filler = LayerLineBuffer::chunkVertices / 2 - 10;
    const int count = 121;
    lines->allocate(filler + 2 * count, 2);
    const qint64 before = CVertexBuffer::uploadedBytes();
    GCodeLayer layers[2];
    GCodePath far;
    far.moveKind = 1;
    far.pathType = 3;
    for (int i = 0; i <= filler; ++i)
        far.points.append(QVector3D(-5000, i * 0.01f, 0));
    for (int layer = 1; layer <= 2; ++layer) {
        layers[layer - 1] = stripedLayer(layer, count);
        if (layer == 1)
            layers[0].paths.prepend(far);
        lines->addGCodeLayer(&layers[layer - 1]);
        m_view->layerLinesAdded();
    }
    QCOMPARE(CVertexBuffer::uploadedBytes() - before, (filler + 2 * count) * 2 * bytesPerVertex);
    m_view->setCurrentLayer(5, true);
    QVERIFY(m_view->paintDetailed());
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(-25, 0.1f, 0.2f)), QColor::fromRgbF(0.75, 0, 0), 4);
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(25, 0.1f, 0.4f)), QColor(0, 255, 255), 4);
    m_view->setCurrentLayer(0, true);
    QVERIFY(m_view->paintDetailed());
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(-25, 0.1f, 0.2f)), QColor::fromRgbF(0.75, 0, 0), 4);
    QVERIFY(!colourNear(pixelAt(*m_view, m_view->project(25, 0.1f, 0.4f)), QColor(0, 255, 255), 40));
}

// A budgeted frame draws the newest piece of the GPU copy and drops older
// ones; with the budget off every layer shows again.
void tst_glwidget::budgetedLineFrameKeepsTheNewest()
{
    openView();
    m_view->setViewMode(ViewLayerLines);
    m_view->onTopView();
    CLayerLineArray* lines = m_view->getLineView();
    const int count = 121;
    // Layer 1 fills the first piece: red lines on x < 0, the rest far off the plate.
    const int filler = LayerLineBuffer::chunkVertices / 2 - count;
    lines->allocate(filler + 2 * count, 2);
    for (int layer = 1; layer <= 2; ++layer) {
        GCodeLayer l = stripedLayer(layer, count);
        if (layer == 1)
            for (int i = 0; i < filler; ++i) {
                GCodePath far;
                far.moveKind = 1;
                far.pathType = 3;
                far.points = {QVector3D(-5000, i * 0.01f, 0), QVector3D(-5000, i * 0.01f + 0.005f, 0)};
                l.paths.append(far);
            }
        lines->addGCodeLayer(&l);
    }
    m_view->layerLinesAdded();
    m_view->setCurrentLayer(5, true);
    const QColor redLine = QColor::fromRgbF(0.75, 0, 0), fillLine(0, 255, 255);
    m_view->setDrawingBudgeted(true);
    // One piece's worth of time per frame.
    m_view->probe().setLineNsPerVertex(50e6 / LayerLineBuffer::chunkVertices);
    m_view->paintFrame();
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(25, 0.1f, 0.4f)), fillLine, 4);
    QVERIFY(!colourNear(pixelAt(*m_view, m_view->project(-25, 0.1f, 0.2f)), redLine, 40));
    m_view->setDrawingBudgeted(false);
    QVERIFY(m_view->paintDetailed());
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(-25, 0.1f, 0.2f)), redLine, 4);
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(25, 0.1f, 0.4f)), fillLine, 4);

    // A turn of the wheel (that leaves the camera where it is) budgets the
    // frames until the view has been still for the settle time.
    m_view->setSettleTime(50);
    QWheelEvent still(QPointF(10, 10), QPointF(m_view->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_view.get(), &still);
    m_view->probe().setLineNsPerVertex(50e6 / LayerLineBuffer::chunkVertices);
    m_view->paintFrame();
    QVERIFY(!colourNear(pixelAt(*m_view, m_view->project(-25, 0.1f, 0.2f)), redLine, 40));
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->probe().isInteracting(), kEventWaitMs);
    QVERIFY(m_view->paintDetailed());
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(-25, 0.1f, 0.2f)), redLine, 4);
}

// Full detail that does not fit a frame is built offscreen a buffer object a
// frame after the budgeted share, and ends as the direct drawing does:
// stripes drawn before the lines across them at the same depth stay on top.
void tst_glwidget::fullDetailBuiltInPieces()
{
    openPiecedLines();
    // The last one is empty plate, where the new targets were tried out.
    const QPoint points[] = {m_view->project(-25, 0.1f, 0.2f),  m_view->project(-32.5f, 0.1f, 0.2f),
                             m_view->project(-32.5f, 35, 0.2f), m_view->project(25, 0.1f, 0.4f),
                             m_view->project(0, 35, 0.4f),      m_view->project(0.5f, 0, 0)};
    const QColor redLine = QColor::fromRgbF(0.75, 0, 0), lowerFill(0, 230, 230), topFill(0, 255, 255);
    // A frame budget that holds every line: the direct drawing.
    m_view->probe().setLineNsPerVertex(1);
    m_view->probe().setFrameBudgetNs(1e15);
    QCOMPARE(m_view->paintDetailed(), 1);
    QColor direct[6];
    for (int i = 0; i < 6; ++i)
        direct[i] = pixelAt(*m_view, points[i]);
    COMPARE_PIXEL(direct[0], redLine, 4);
    COMPARE_PIXEL(direct[1], redLine, 4);
    COMPARE_PIXEL(direct[2], lowerFill, 4);
    COMPARE_PIXEL(direct[3], topFill, 4);

    // One buffer object a frame: the newest as the budgeted frames show it,
    // then the three in order.
    m_view->probe().setFrameBudgetNs(1);
    m_view->probe().setLineStepMin(LayerLineBuffer::chunkVertices);
    m_view->paintFrame();
    QVERIFY(m_view->isLineDetailPending());
    COMPARE_PIXEL(pixelAt(*m_view, points[3]), topFill, 4);
    COMPARE_PIXEL(pixelAt(*m_view, points[2]), lowerFill, 4);
    QVERIFY(!colourNear(pixelAt(*m_view, points[0]), redLine, 40));
    QCOMPARE(m_view->paintDetailed(), 3);
    for (int i = 0; i < 6; ++i)
        COMPARE_PIXEL(pixelAt(*m_view, points[i]), direct[i], 2);
    // The finished picture stays without drawing a line.
    const qint64 before = CVertexBuffer::uploadedBytes();
    QCOMPARE(m_view->paintDetailed(), 1);
    QCOMPARE(CVertexBuffer::uploadedBytes(), before);
    COMPARE_PIXEL(pixelAt(*m_view, points[1]), direct[1], 2);
}

// While the view is still, the picture fills in between frames, and the
// frame asked for once it is complete shows what the direct drawing does.
void tst_glwidget::fullDetailBuiltBetweenFrames()
{
    openPiecedLines();
    const QPoint points[] = {m_view->project(-25, 0.1f, 0.2f), m_view->project(-32.5f, 0.1f, 0.2f),
                             m_view->project(-32.5f, 35, 0.2f), m_view->project(25, 0.1f, 0.4f)};
    m_view->probe().setLineNsPerVertex(1);
    m_view->probe().setFrameBudgetNs(1e15);
    QCOMPARE(m_view->paintDetailed(), 1);
    QColor direct[4];
    for (int i = 0; i < 4; ++i)
        direct[i] = pixelAt(*m_view, points[i]);

    // One buffer object a step: three steps after the preview's frame.
    m_view->probe().setFrameBudgetNs(1);
    m_view->probe().setLineStepMin(LayerLineBuffer::chunkVertices);
    m_view->paintFrame();
    QVERIFY(m_view->isLineDetailPending());
    PaintCounter paints(*m_view);
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->isLineDetailPending(), kEventWaitMs);
    // Frames alone would take one a piece and one to show the whole.
    QVERIFY(paints.count() < 3);
    m_view->makeCurrent();
    for (int i = 0; i < 4; ++i)
        COMPARE_PIXEL(pixelAt(*m_view, points[i]), direct[i], 2);
}

void tst_glwidget::fullDetailStartsAgainOnChange_data()
{
    QTest::addColumn<bool>("camera");
    QTest::newRow("camera") << true;
    QTest::newRow("layer range") << false;
}

// A picture of another camera or layer range is not shown: the frame after
// the change starts the picture again.
void tst_glwidget::fullDetailStartsAgainOnChange()
{
    QFETCH(bool, camera);
    openPiecedLines();
    m_view->probe().setFrameBudgetNs(1);
    m_view->probe().setLineStepMin(LayerLineBuffer::chunkVertices);
    QVERIFY(m_view->paintDetailed() > 1);
    const QColor redLine = QColor::fromRgbF(0.75, 0, 0), topFill(0, 255, 255);
    const QPoint stripe = m_view->project(-25, 0.1f, 0.2f), top = m_view->project(25, 0.1f, 0.4f);
    COMPARE_PIXEL(pixelAt(*m_view, stripe), redLine, 4);
    COMPARE_PIXEL(pixelAt(*m_view, top), topFill, 4);
    if (camera)
        m_view->probe().setPanX(30);
    else
        m_view->setCurrentLayer(0, true);
    m_view->paintFrame();
    QVERIFY(m_view->isLineDetailPending());
    // Where the stripes were is empty plate now, and the top layer is gone.
    QVERIFY(!colourNear(pixelAt(*m_view, camera ? stripe : top), camera ? redLine : topFill, 40));
    QVERIFY(m_view->paintDetailed() > 1);
    COMPARE_PIXEL(pixelAt(*m_view, m_view->project(-25, 0.1f, 0.2f)), redLine, 4);
    QVERIFY(!colourNear(pixelAt(*m_view, camera ? stripe : top), camera ? redLine : topFill, 40));
}

// A repaint is due only four frame times after the last frame ended; frames
// that end early, as those of the layer modes do, are timed too.
void tst_glwidget::repaintDueAfterFrameTimes()
{
    openView();
    m_view->setViewMode(ViewLayerLines);
    m_view->paintFrame();
    QVERIFY(!m_view->isRepaintDue(1000000));
    QTRY_VERIFY_WITH_TIMEOUT(m_view->isRepaintDue(4), kEventWaitMs);
}

void tst_glwidget::placementChangesUploadNothing()
{
    CPrintableObject* a = add(makePlacedBox(-40, 0, 30));
    CPrintableObject* b = add(makePlacedBox(40, 0, 30));
    openView();
    m_view->setCurrentObject(a);
    m_view->paintFrame();
    const qint64 first = CVertexBuffer::uploadedBytes();
    a->setPosition(-30, 10, true);
    a->rotate(30, 'z', true);
    a->setScale(1.5f, 1.5f, 1.5f, true);
    m_view->updateObjectBuffers();
    m_view->updateGL();
    m_view->paintFrame();
    QCOMPARE(CVertexBuffer::uploadedBytes(), first);
    // The moved object is drawn where its plate-space vertices are.
    m_view->onTopView();
    m_view->setCurrentObject(nullptr);
    m_view->paintFrame();
    QVERIFY(pixelAt(*m_view, m_view->project(-30, 16, 22)).blue() < 40);

    // Only the changed mesh goes up again.
    mesh* changed = b->getMesh(0);
    changed->getVertices()[0] += glm::vec3(1, 0, 0);
    m_view->updateObjectBuffers();
    QCOMPARE(CVertexBuffer::uploadedBytes() - first, qint64(changed->getVertexCount()) * 24);
}

void tst_glwidget::turnedObjectDrawnAtItsPlateVertices()
{
    // A right-angled prism turned by 45 degrees: its box centre leaves the model origin.
    auto* prism = new CPrintableObject(QStringLiteral("prism"));
    mesh* m = prism->getLastMesh();
    const glm::vec3 a(-20, -20, 0), b(20, -20, 0), c(-20, 20, 0), up(0, 0, 10);
    m->allocate(8);
    m->addTriangle(a, c, b);
    m->addTriangle(a + up, b + up, c + up);
    const glm::vec3 ring[4] = {a, b, c, a};
    for (int i = 0; i < 3; ++i) {
        m->addTriangle(ring[i], ring[i + 1], ring[i + 1] + up);
        m->addTriangle(ring[i], ring[i + 1] + up, ring[i] + up);
    }
    prism->prepareAfterLoad();
    prism->setPosition(0, 0, true);
    prism->rotate(45, 'z', true);
    add(prism);
    glm::vec3 centroid(0.0f);
    for (int i = 0; i < 3; ++i)
        centroid += m->getTransformedVertices().at(i) / 3.0f;
    openView();
    m_view->onTopView();
    m_view->paintFrame();
    const QColor at = pixelAt(*m_view, m_view->project(centroid.x, centroid.y, 10));
    QVERIFY2(at.red() > 200 && at.blue() < 40, qPrintable(at.name()));
}

void tst_glwidget::viewDeletedBeforeScene()
{
    CPrintableObject* box = add(makePlacedBox(0, 0, 30));
    openView();
    m_view->setCurrentObject(box);
    m_view->paintFrame();
    QVERIFY(box->getMesh(0)->getVertexBuffer());
    m_view.reset();
    // The meshes release their buffers with no context left to call.
    m_scene.reset();
    QVERIFY(!QOpenGLContext::currentContext());
}

void tst_glwidget::newMeshPicturedBeforeItsFrame_data()
{
    QTest::addColumn<bool>("cameraMoved");
    QTest::newRow("plate as pictured") << false;
    QTest::newRow("camera moved before the frame") << true;
}

// A mesh added to a shown view is pictured at once, no frame asking: the
// first frame after the picture has ended shows it, and frames while it
// draws leave it going; one for a camera moved since is drawn again.
void tst_glwidget::newMeshPicturedBeforeItsFrame()
{
    QFETCH(bool, cameraMoved);
    openView();
    m_view->onTopView();
    m_view->paintFrame();
    m_view->probe().setPictureFromVertices(1);
    CPrintableObject* sphere = add(makeSphereObject(0, 0, 40, 300));
    const mesh* m = sphere->getMesh(0);
    m_view->uploadInBackground(sphere);
    m_view->setCurrentObject(sphere);
    m_view->pictureNewMeshes();
    QVERIFY(m_view->probe().isPlatePictureStarted());
    QVERIFY(!m_view->showsMesh(m));
    const QPoint first = m_view->project(0, 0, 40);
    if (cameraMoved)
        m_view->probe().setPanX(50);
    m_view->paintFrame();
    if (cameraMoved) {
        QVERIFY(!m_view->probe().isPlatePictureStarted()); // another starts on a later turn
    } else {
        QVERIFY(m_view->probe().isPlatePictureStarted() || m_view->showsMesh(m));
        QTRY_VERIFY_WITH_TIMEOUT(!m_view->probe().isPlatePictureStarted() || m_view->probe().isPlatePictureDone(),
                                 kEventWaitMs);
        m_view->paintFrame();
        QVERIFY(m_view->showsMesh(m));
    }
    QTRY_VERIFY_WITH_TIMEOUT((m_view->paintFrame(), m_view->showsMesh(m)), kEventWaitMs);
    const auto sphereAt = [this](const QPoint& p) {
        const QColor c = pixelAt(*m_view, p);
        return c.red() > 200 && c.blue() < 40;
    };
    QVERIFY(sphereAt(m_view->project(0, 0, 40)));
    QCOMPARE(sphereAt(first), !cameraMoved);
}

QTEST_MAIN(tst_glwidget)
// About 26 MB of vertices and normals: copied on a worker thread, then the
// view asks for the frame that draws them.
void tst_glwidget::objectUploadedInBackgroundDrawnOnceCopied()
{
    CPrintableObject* sphere = add(makeSphereObject(0, 0, 30, 300));
    const qint64 meshBytes = qint64(sphere->getMesh(0)->getVertexCount()) * 24;
    const qint64 before = CVertexBuffer::uploadedBytes();
    m_view.reset(new ProbeView);
    m_view->uploadInBackground(sphere);
    m_view->setScene(m_scene.get());
    m_view->setProfile(m_profile.get());
    m_view->resize(kSize, kSize);
    m_view->onTopView();
    auto drawn = [this] {
        const QColor c = pixelAt(*m_view, m_view->project(0, 0, 30));
        return c.red() > 200 && c.blue() < 30;
    };
    CVertexBuffer* buffer = sphere->getMesh(0)->getVertexBuffer();
    QVERIFY(buffer->isUploadPending());
    QVERIFY(!buffer->usesBufferObjects());
    m_view->show();
    QVERIFY(waitExposed(m_view.get()));
    // A frame starts the copy; its end asks for the frame that ends the
    // upload, and the picture's end for the frame that shows it.
    QTRY_VERIFY_WITH_TIMEOUT(!buffer->isUploadPending(), 120000);
    QTRY_VERIFY_WITH_TIMEOUT((m_view->paintFrame(), drawn()), 120000);
    // Once, beside the view's own small drawables.
    QVERIFY(CVertexBuffer::uploadedBytes() - before >= meshBytes);
    QVERIFY(CVertexBuffer::uploadedBytes() - before < meshBytes + meshBytes / 100);
}

void tst_glwidget::quickFillDrawnByTheNextFrame_data()
{
    addFillPathRows();
}

// A small mesh's copy may end within the frame that starts it, before that
// frame's objects are kept: a later frame still draws it.
void tst_glwidget::quickFillDrawnByTheNextFrame()
{
    useFillPathOfRow();
    CPrintableObject* box = add(makePlacedBox(0, 0, 40));
    m_view.reset(new ProbeView);
    m_view->uploadInBackground(box);
    m_view->setScene(m_scene.get());
    m_view->setProfile(m_profile.get());
    m_view->resize(kSize, kSize);
    m_view->onTopView();
    m_view->show();
    QVERIFY(waitExposed(m_view.get()));
    const CVertexBuffer* buffer = box->getMesh(0)->getVertexBuffer();
    QTRY_VERIFY_WITH_TIMEOUT(!buffer->isUploadPending(), kEventWaitMs);
    m_view->paintFrame();
    const QColor c = pixelAt(*m_view, m_view->project(0, 0, 10));
    QVERIFY2(c.red() > 200 && c.blue() < 40, qPrintable(c.name()));
}

void tst_glwidget::openLoadingView(CPrintableObject* obj, int pictureFrom)
{
    m_view.reset(new ProbeView);
    m_view->probe().setPictureFromVertices(pictureFrom);
    m_view->uploadInBackground(obj);
    m_view->setScene(m_scene.get());
    m_view->setProfile(m_profile.get());
    m_view->resize(kSize, kSize);
}

CPrintableObject* tst_glwidget::showPicturedSphere()
{
    CPrintableObject* sphere = add(makeSphereObject(0, 0, 40, 300));
    openLoadingView(sphere, 1);
    m_view->onTopView();
    m_view->show();
    return sphere;
}

void tst_glwidget::firstPictureDrawnOnAWorker_data()
{
    QTest::addColumn<ViewMode>("viewMode");
    QTest::newRow("normal") << ViewNormal;
    QTest::newRow("overhang") << ViewOverhang;
}

// The first frames of a big new mesh leave it out while a worker draws the
// plate with it; that picture, outline included, looks as the view's own
// drawing does, and later frames keep it.
void tst_glwidget::firstPictureDrawnOnAWorker()
{
    QFETCH(ViewMode, viewMode);
    m_profile->getExpertSettings(0)->SupportAngle = 60;
    add(makePlacedBox(-60, 0, 20));
    CPrintableObject* sphere = add(makeSphereObject(20, 0, 40, 48));
    const int sphereVertices = sphere->getMesh(0)->getVertexCount();
    openLoadingView(sphere, sphereVertices);
    m_view->setViewMode(viewMode);
    // From below the overhang marks show.
    if (viewMode == ViewOverhang)
        m_view->onBottomView();
    else
        m_view->onTopView();
    m_view->probe().setDistance(200);
    m_view->setCurrentObject(sphere);
    const qint64 before = CVertexBuffer::drawnVertices();
    m_view->show();
    QVERIFY(waitExposed(m_view.get()));
    QTRY_VERIFY_WITH_TIMEOUT((m_view->paintFrame(), m_view->showsMesh(sphere->getMesh(0))), kEventWaitMs);
    QVERIFY(CVertexBuffer::drawnVertices() - before < sphereVertices);
    const QPoint centre = m_view->project(20, 0, 40);
    // A few points of the plate, then a row across the sphere's edge and its halo.
    QVector<QPoint> points = {m_view->project(45, 20, 20), m_view->project(-60, 0, 10), m_view->project(20, -42, 20),
                              m_view->project(80, 80, 0)};
    for (int x = centre.x() + 20; x < std::min(centre.x() + 80, kSize); ++x)
        points << QPoint(x, centre.y());
    const auto colours = [&] {
        QVector<QColor> seen;
        for (const QPoint& p : points)
            seen << pixelAt(*m_view, p);
        return seen;
    };
    const QVector<QColor> pictured = colours();
    const auto isHalo = [](const QColor& c) { return colourNear(c, QColor(255, 0, 255), 60); };
    QVERIFY(std::any_of(pictured.begin(), pictured.end(), isHalo));
    const qint64 kept = CVertexBuffer::drawnVertices();
    m_view->paintFrame();
    QCOMPARE(CVertexBuffer::drawnVertices(), kept);
    // The same frame drawn by the view itself.
    m_view->probe().setPictureFromVertices(std::numeric_limits<int>::max());
    m_view->probe().forgetKeptPasses();
    m_view->paintFrame();
    QVERIFY(CVertexBuffer::drawnVertices() - kept >= sphereVertices);
    const QVector<QColor> drawn = colours();
    for (int i = 0; i < points.size(); ++i)
        QVERIFY2(colourNear(drawn[i], pictured[i], 2), qPrintable(QString("(%1, %2): %3 drawn, %4 pictured")
                                                                      .arg(points[i].x())
                                                                      .arg(points[i].y())
                                                                      .arg(drawn[i].name(), pictured[i].name())));
}

// A picture drawn for a camera that has moved since is drawn again, and so
// is one shown while the mesh's storage still fills.
void tst_glwidget::stalePictureNeverShown()
{
    CPrintableObject* sphere = showPicturedSphere();
    QVERIFY(waitExposed(m_view.get()));
    const auto sphereAt = [this](const QPoint& p) {
        const QColor c = pixelAt(*m_view, p);
        return c.red() > 200 && c.blue() < 40;
    };
    m_view->paintFrame();
    // Started on the turn after the frame.
    QTRY_VERIFY_WITH_TIMEOUT(m_view->probe().isPlatePictureStarted(), kEventWaitMs);
    for (float pan : {50.0f, -50.0f}) {
        const QPoint before = m_view->project(0, 0, 40);
        m_view->probe().setPanX(pan);
        m_view->paintFrame();
        QTRY_VERIFY_WITH_TIMEOUT((m_view->paintFrame(), m_view->showsMesh(sphere->getMesh(0))), kEventWaitMs);
        QVERIFY(sphereAt(m_view->project(0, 0, 40)));
        QVERIFY(!sphereAt(before));
    }
}

// A view hidden before the picture its frame asked for has started starts
// none (no frame would take it); shown again, it draws the mesh.
void tst_glwidget::hiddenViewStartsNoPicture()
{
    CPrintableObject* sphere = showPicturedSphere();
    QVERIFY(waitExposed(m_view.get()));
    m_view->paintFrame();
    m_view->hide();
    QCoreApplication::processEvents();
    QVERIFY(!m_view->probe().isPlatePictureStarted());
    m_view->show();
    QVERIFY(waitExposed(m_view.get()));
    QTRY_VERIFY_WITH_TIMEOUT((m_view->paintFrame(), m_view->showsMesh(sphere->getMesh(0))), kEventWaitMs);
    const QColor c = pixelAt(*m_view, m_view->project(0, 0, 40));
    QVERIFY2(c.red() > 200 && c.blue() < 40, qPrintable(c.name()));
}

// A worker that cannot draw (here: no shader files for its programs) leaves
// the mesh to the view's own pass.
void tst_glwidget::failedPictureLeavesTheMeshToTheView()
{
    CPrintableObject* sphere = showPicturedSphere();
    QVERIFY(waitExposed(m_view.get()));
    m_view->paintFrame();
    // Started on the turn after the frame.
    QTRY_VERIFY_WITH_TIMEOUT(m_view->probe().isPlatePictureStarted(), kEventWaitMs);
    // The picture under way is drawn again, now without its programs.
    m_view->probe().setShaderFolder(QStringLiteral("/nonexistent/"));
    m_view->probe().forgetKeptPasses();
    QTRY_VERIFY_WITH_TIMEOUT((m_view->paintFrame(), m_view->showsMesh(sphere->getMesh(0))), kEventWaitMs);
    QVERIFY(!m_view->probe().isPlatePictureStarted());
    const QColor c = pixelAt(*m_view, m_view->project(0, 0, 40));
    QVERIFY2(c.red() > 200 && c.blue() < 40, qPrintable(c.name()));
}

void tst_glwidget::pictureStoppedByItsObjectOrView_data()
{
    QTest::addColumn<bool>("closeView");
    QTest::newRow("object removed") << false;
    QTest::newRow("view closed") << true;
}

// A picture under way stops when an object it draws leaves or the view's
// context goes; nothing it made outlives them.
void tst_glwidget::pictureStoppedByItsObjectOrView()
{
    QFETCH(bool, closeView);
    CPrintableObject* sphere = showPicturedSphere();
    QVERIFY(waitExposed(m_view.get()));
    m_view->paintFrame();
    // Started on the turn after the frame.
    QTRY_VERIFY_WITH_TIMEOUT(m_view->probe().isPlatePictureStarted(), kEventWaitMs);
    if (closeView) {
        m_view.reset();
        return;
    }
    m_scene->removeObject(sphere, false);
    QVERIFY(!m_view->probe().isPlatePictureStarted());
    m_view->paintFrame();
    const QColor c = pixelAt(*m_view, m_view->project(0, 0, 0));
    QVERIFY2(!(c.red() > 200 && c.blue() < 40), qPrintable(c.name()));
}

void tst_glwidget::picturedMeshFilledAfterItsFrame_data()
{
    QTest::addColumn<bool>("frameFirst");
    QTest::newRow("no frame after it") << false;
    QTest::newRow("a frame before the fill's turn") << true;
}

// The frame that takes a picture over leaves its mesh's fill to a later
// turn, which starts it without another frame; a frame before that turn
// starts the fill and draws no second picture.
void tst_glwidget::picturedMeshFilledAfterItsFrame()
{
    QFETCH(bool, frameFirst);
    CPrintableObject* sphere = showPicturedSphere();
    QVERIFY(waitExposed(m_view.get()));
    const mesh* m = sphere->getMesh(0);
    const CVertexBuffer* buffer = m->getVertexBuffer();
    m_view->paintFrame();
    QTRY_VERIFY_WITH_TIMEOUT(m_view->probe().isPlatePictureStarted(), kEventWaitMs);
    // Frames without the event loop, until one takes the picture over.
    const auto frame = [this] {
        m_view->makeCurrent();
        m_view->probe().paintGL();
    };
    while (!m_view->showsMesh(m))
        frame();
    QVERIFY(!buffer->isFilling());
    if (frameFirst) {
        frame();
        QVERIFY(!m_view->probe().hasPictureDue());
        QVERIFY(!m_view->probe().isPlatePictureStarted());
        QVERIFY(buffer->isFilling());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(buffer->isFilling() || !buffer->isUploadPending(), kEventWaitMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT((m_view->paintFrame(), !buffer->isUploadPending()), kEventWaitMs);
    QVERIFY(!m_view->probe().isPlatePictureStarted());
    const QColor c = pixelAt(*m_view, m_view->project(0, 0, 40));
    QVERIFY2(c.red() > 200 && c.blue() < 40, qPrintable(c.name()));
}

// A model that comes while the warm-up's picture is under way gets a
// picture of its own; the warm-up's picture ends and its targets go.
void tst_glwidget::modelDuringWarmUpPictureShown()
{
    m_view.reset(new ProbeView);
    m_view->probe().setPictureFromVertices(1);
    m_view->setScene(m_scene.get());
    m_view->setProfile(m_profile.get());
    m_view->resize(kSize, kSize);
    m_view->onTopView();
    m_view->warmUp();
    m_view->show();
    QVERIFY(waitExposed(m_view.get()));
    QTRY_VERIFY_WITH_TIMEOUT(m_view->probe().isWarmUpPictureStarted(), kEventWaitMs);
    CPrintableObject* sphere = makeSphereObject(0, 0, 40, 300);
    m_view->uploadInBackground(sphere);
    add(sphere);
    QTRY_VERIFY_WITH_TIMEOUT((m_view->paintFrame(), m_view->showsMesh(sphere->getMesh(0))), kEventWaitMs);
    const QColor c = pixelAt(*m_view, m_view->project(0, 0, 40));
    QVERIFY2(c.red() > 200 && c.blue() < 40, qPrintable(c.name()));
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->probe().isWarmUpPictureStarted(), kEventWaitMs);
    QVERIFY(m_view->isWarmedUp());
}

// A big mesh still loading shows in every frame while the camera moves: from
// its coarse copy while its picture is due, and in full from its storage
// once the storage has filled, also when the fill ends after the camera has
// moved away from the picture.
void tst_glwidget::loadingMeshShownInEveryFrameOfAMove()
{
    m_view.reset(new ProbeView);
    m_view->probe().setPictureFromVertices(1);
    m_view->probe().setCoarseFromVertices(1);
    m_view->setScene(m_scene.get());
    m_view->setProfile(m_profile.get());
    m_view->resize(kSize, kSize);
    m_view->onTopView();
    m_view->show();
    QVERIFY(waitExposed(m_view.get()));
    // Frames alone from here, without the event loop: no picture starts unasked.
    const auto frame = [this] {
        m_view->makeCurrent();
        m_view->probe().paintGL();
    };
    const auto sphereAt = [this] {
        const QColor c = pixelAt(*m_view, m_view->project(0, 0, 40));
        return c.red() > 200 && c.blue() < 40;
    };
    frame();
    CPrintableObject* sphere = makeSphereObject(0, 0, 40, 100);
    const mesh* m = sphere->getMesh(0);
    m_view->uploadInBackground(sphere);
    add(sphere);
    // Its coarse copy comes from a worker.
    while (!m_view->probe().isCoarseCopyMade(m))
        frame();
    frame();
    QVERIFY(sphereAt());
    for (int step = 0; step < 8; ++step) {
        m_view->probe().setRotationZ(m_view->probe().rotationZ() + 20);
        m_view->probe().setElevation(8 * step);
        frame();
        QVERIFY2(sphereAt(), qPrintable(QString("turn %1").arg(step)));
    }
    for (int step = 0; step < 10; ++step) {
        m_view->onZoomPlus();
        frame();
        QVERIFY2(sphereAt(), qPrintable(QString("zoom %1").arg(step)));
    }
    const CVertexBuffer* buffer = m->getVertexBuffer();
    QVERIFY(buffer->isUploadPending() && !buffer->isFilling());
    // The picture for the camera as it now stands.
    m_view->probe().startPlatePicture();
    QVERIFY(m_view->probe().isPlatePictureStarted());
    while (!m_view->showsMesh(m))
        frame();
    // The storage fills from the frame after the one that took the picture
    // over, while the camera moves on, and ends after it has moved.
    for (int step = 0; buffer->isUploadPending() && !buffer->isFilled(); ++step) {
        if (step % 2)
            m_view->onZoomPlus();
        else
            m_view->onZoomMinus();
        frame();
        QVERIFY2(sphereAt(), qPrintable(QString("while filling %1").arg(step)));
    }
    m_view->onZoomMinus();
    frame();
    QVERIFY(!buffer->isUploadPending());
    QVERIFY(m_view->showsMesh(m));
    QVERIFY(sphereAt());
}

#include "tst_glwidget.moc"
