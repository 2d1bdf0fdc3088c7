#include "eventWait.h"
#include "fillPathRows.h"
#include "gl/CVertexBuffer.h"
#include "gl/GLFunctionTable.h"
#include "guiTestHelpers.h"

#include <QOpenGLContext>
#include <QtConcurrent>

#include <limits>
#include <memory>

#include <QtTest>

namespace {

const float kTriangle[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
const float kNormals[9] = {0, 0, 1, 0, 0, 1, 0, 0, 1};

VertexArrays triangle()
{
    VertexArrays a;
    a.vertices = kTriangle;
    a.normals = kNormals;
    a.vertexCount = 3;
    return a;
}

// A visible GL widget whose context is current and resolved.
QGLWidget* openContext()
{
    auto* w = new QGLWidget;
    w->resize(64, 64);
    w->show();
    if (!waitExposed(w))
        return w;
    w->makeCurrent();
    resolveGLFunctions(w->context());
    return w;
}

} // namespace

class tst_vertexbuffer : public QObject
{
    Q_OBJECT
private slots:
    void resolvesOnMesa();
    void uploadsOnlyChangedArrays();
    void drawsReallocatedArrays();
    void indexedDrawLeavesNoBufferBound();
    void deleteAfterContextIsGone();
    void deleteInOtherContext();
    void workerContextSharesTheView();
    void fillsInBackground_data() { addFillPathRows(); }
    void fillsInBackground();
    void fillOvertakenByAChange_data() { addFillPathRows(); }
    void fillOvertakenByAChange();
    void fillStopsWithItsStorage_data() { addFillPathRows(); }
    void fillStopsWithItsStorage();
    void cleanup() { CVertexBuffer::setWorkerStorageFrom(CVertexBuffer::kWorkerStorageBytes); }

private:
};

void tst_vertexbuffer::resolvesOnMesa()
{
    QScopedPointer<QGLWidget> w(openContext());
    QVERIFY(resolveGLFunctions(w->context()));
    QVERIFY(glFunctions.hasBufferFunctions());
    QVERIFY(glFunctions.hasFramebufferFunctions());
    QVERIFY(checkGLExtensions());
}

void tst_vertexbuffer::uploadsOnlyChangedArrays()
{
    QScopedPointer<QGLWidget> w(openContext());
    const qint64 before = CVertexBuffer::uploadedBytes();
    CVertexBuffer buffer;
    buffer.create(triangle(), 7);
    QVERIFY(buffer.usesBufferObjects());
    QCOMPARE(CVertexBuffer::uploadedBytes() - before, qint64(3 * 12 * 2));
    QVERIFY(buffer.refresh(triangle(), 7));
    QCOMPARE(CVertexBuffer::uploadedBytes() - before, qint64(3 * 12 * 2));
    QVERIFY(buffer.refresh(triangle(), 8));
    QCOMPARE(CVertexBuffer::uploadedBytes() - before, qint64(3 * 12 * 4));
    buffer.deleteBuffers();
}

void tst_vertexbuffer::drawsReallocatedArrays()
{
    QScopedPointer<QGLWidget> w(openContext());
    // A quad covering the window, first white then (after the arrays moved) red.
    QVector<float> quad = {-1, -1, 0, 1, -1, 0, -1, 1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
    VertexArrays a;
    a.vertices = quad.constData();
    a.vertexCount = 6;
    CVertexBuffer buffer;
    buffer.create(a, 1);
    // Shrink the quad to the lower-left quarter in a reallocated array.
    QVector<float> moved = quad;
    for (int i = 0; i < moved.size(); ++i)
        moved[i] = i % 3 == 2 ? 0 : (moved[i] - 1) / 2;
    quad = QVector<float>(); // the first array is gone
    a.vertices = moved.constData();
    QVERIFY(buffer.refresh(a, 2));
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    buffer.draw(GL_TRIANGLES);
    COMPARE_PIXEL(readGLPixel(8, 8), QColor(Qt::white), 2);
    COMPARE_PIXEL(readGLPixel(56, 56), QColor(Qt::black), 2);
    buffer.deleteBuffers();
}

void tst_vertexbuffer::indexedDrawLeavesNoBufferBound()
{
    // A later client-array draw would read its pointers as offsets into a bound buffer.
    QScopedPointer<QGLWidget> w(openContext());
    const unsigned int indices[3] = {0, 1, 2};
    VertexArrays a = triangle();
    a.indices = indices;
    a.indexCount = 3;
    CVertexBuffer buffer;
    buffer.create(a);
    buffer.draw(GL_TRIANGLES);
    GLint arrayBinding = -1, elementBinding = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBinding);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBinding);
    QCOMPARE(arrayBinding, 0);
    QCOMPARE(elementBinding, 0);
    buffer.deleteBuffers();
}

void tst_vertexbuffer::deleteAfterContextIsGone()
{
    auto* w = openContext();
    CVertexBuffer buffer;
    buffer.create(triangle());
    QVERIFY(buffer.usesBufferObjects());
    delete w;
    // No context: the buffer objects went with it and no GL call is made.
    buffer.deleteBuffers();
    QVERIFY(!QOpenGLContext::currentContext());
}

void tst_vertexbuffer::deleteInOtherContext()
{
    QScopedPointer<QGLWidget> first(openContext());
    CVertexBuffer buffer;
    buffer.create(triangle());
    QScopedPointer<QGLWidget> second(openContext());
    QOpenGLContext* current = QOpenGLContext::currentContext();
    buffer.deleteBuffers();
    // The buffer's own context was used and the current one restored.
    QCOMPARE(QOpenGLContext::currentContext(), current);
}

// A quad covering the window, uploaded a triangle a call.
namespace {

// A quad over the whole 64 x 64 viewport, or over its lower-left quarter.
QVector<float> quadArrays(bool quarter)
{
    QVector<float> quad = {-1, -1, 0, 1, -1, 0, -1, 1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
    if (quarter) {
        for (int i = 0; i < quad.size(); ++i)
            quad[i] = i % 3 == 2 ? 0 : (quad[i] - 1) / 2;
    }
    return quad;
}

VertexArrays arraysOf(const QVector<float>& vertices, const QVector<float>& normals)
{
    VertexArrays a;
    a.vertices = vertices.constData();
    a.normals = normals.constData();
    a.vertexCount = vertices.size() / 3;
    return a;
}

// Whether the buffer drawn in white over black covers the pixel.
bool drawnAt(CVertexBuffer& buffer, int x, int y)
{
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    buffer.draw(GL_TRIANGLES);
    return readGLPixel(x, y) == QColor(Qt::white);
}

} // namespace

void tst_vertexbuffer::workerContextSharesTheView()
{
    // Otherwise the worker rows below would test the mapped path twice.
    QScopedPointer<QGLWidget> w(openContext());
    const auto worker = WorkerGLContext::sharingWith(QOpenGLContext::currentContext());
    QVERIFY(worker);
    GLuint name = 0;
    glFunctions.glGenBuffers(1, &name);
    const float value = 0.25f;
    bool ran = false;
    QVERIFY(QtConcurrent::run([&] {
                return worker->run([&] {
                    ran = QOpenGLContext::currentContext() != nullptr;
                    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, name);
                    glFunctions.glBufferData(GL_ARRAY_BUFFER, sizeof value, &value, GL_STATIC_DRAW);
                    return true;
                });
            }).result());
    QVERIFY(ran);
    // Run here, as by a thread that waits for a queued job and so takes it
    // over: the view's context stays current for the rest of its frame.
    QOpenGLContext* view = QOpenGLContext::currentContext();
    QVERIFY(worker->run([&] { return QOpenGLContext::currentContext() != view; }));
    QCOMPARE(QOpenGLContext::currentContext(), view);
    // The view's context sees what the worker stored.
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, name);
    const auto* stored = static_cast<const float*>(glFunctions.glMapBuffer(GL_ARRAY_BUFFER, GL_READ_ONLY));
    QVERIFY(stored);
    QCOMPARE(*stored, value);
    glFunctions.glUnmapBuffer(GL_ARRAY_BUFFER);
    glFunctions.glBindBuffer(GL_ARRAY_BUFFER, 0);
    glFunctions.glDeleteBuffers(1, &name);
}

void tst_vertexbuffer::fillsInBackground()
{
    useFillPathOfRow();
    QScopedPointer<QGLWidget> w(openContext());
    const QVector<float> normals(18, 0.0f);
    const qint64 before = CVertexBuffer::uploadedBytes();
    CVertexBuffer buffer;
    buffer.createInBackground();
    QVERIFY(buffer.isUploadPending());
    QVERIFY(!buffer.isFilling());
    QVERIFY(!drawnAt(buffer, 8, 8));
    {
        // The caller's arrays go before the copy has ended: the kept ones are read.
        auto kept = std::make_shared<const QVector<float>>(quadArrays(false));
        buffer.fillInBackground(arraysOf(*kept, normals), 1, kept);
    }
    QVERIFY(buffer.isFilling());
    bool told = false;
    QObject receiver;
    buffer.whenFilled(&receiver, [&told] { told = true; });
    QTRY_VERIFY_WITH_TIMEOUT(told, kEventWaitMs);
    QVERIFY(buffer.isFilled());
    // Filled but not drawn before finishUpload(), nor counted.
    QVERIFY(!drawnAt(buffer, 56, 56));
    QCOMPARE(CVertexBuffer::uploadedBytes() - before, qint64(0));
    const QVector<float> quad = quadArrays(false);
    buffer.finishUpload(arraysOf(quad, normals), 1);
    QVERIFY(!buffer.isUploadPending());
    QVERIFY(drawnAt(buffer, 8, 8));
    QVERIFY(drawnAt(buffer, 56, 56));
    QCOMPARE(CVertexBuffer::uploadedBytes() - before, qint64(6 * 24));
    // Afterwards it is an ordinary buffer: new arrays go up in place.
    const QVector<float> quarter = quadArrays(true);
    QVERIFY(buffer.refresh(arraysOf(quarter, normals), 2));
    QVERIFY(drawnAt(buffer, 8, 8));
    QVERIFY(!drawnAt(buffer, 56, 56));
    buffer.deleteBuffers();
}

void tst_vertexbuffer::fillOvertakenByAChange()
{
    useFillPathOfRow();
    QScopedPointer<QGLWidget> w(openContext());
    const QVector<float> normals(18, 0.0f);
    CVertexBuffer buffer;
    buffer.createInBackground();
    auto kept = std::make_shared<const QVector<float>>(quadArrays(false));
    buffer.fillInBackground(arraysOf(*kept, normals), 1, kept);
    // A refresh meanwhile waits for the end of the upload.
    const QVector<float> quarter = quadArrays(true);
    QVERIFY(buffer.refresh(arraysOf(quarter, normals), 2));
    QTRY_VERIFY_WITH_TIMEOUT(buffer.isFilled(), kEventWaitMs);
    // The arrays changed since the copy began: the current ones are drawn.
    buffer.finishUpload(arraysOf(quarter, normals), 2);
    QVERIFY(drawnAt(buffer, 8, 8));
    QVERIFY(!drawnAt(buffer, 56, 56));
    buffer.deleteBuffers();
}

void tst_vertexbuffer::fillStopsWithItsStorage()
{
    useFillPathOfRow();
    // 32 MB of vertices and normals: still copying when the storage goes.
    const QVector<float> big(4 << 20, 0.5f);
    auto kept = std::make_shared<const QVector<float>>(big);
    for (bool contextFirst : {false, true}) {
        auto* w = openContext();
        auto* buffer = new CVertexBuffer;
        buffer->createInBackground();
        buffer->fillInBackground(arraysOf(*kept, *kept), 1, kept);
        QVERIFY(buffer->isFilling());
        // The copy stops before the storage it writes to is freed.
        if (contextFirst)
            delete w;
        buffer->deleteBuffers();
        delete buffer;
        if (!contextFirst)
            delete w;
    }
    QCOMPARE(kept.use_count(), 1L);
}

QTEST_MAIN(tst_vertexbuffer)
#include "tst_vertexbuffer.moc"
