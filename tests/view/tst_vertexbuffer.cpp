#include "CVertexBuffer.h"
#include "GLFunctionTable.h"
#include "guiTestHelpers.h"

#include <QOpenGLContext>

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
    void uploadsInSlices();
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
void tst_vertexbuffer::uploadsInSlices()
{
    QScopedPointer<QGLWidget> w(openContext());
    const QVector<float> quad = {-1, -1, 0, 1, -1, 0, -1, 1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
    VertexArrays a;
    a.vertices = quad.constData();
    a.vertexCount = 6;
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    auto drawn = [](CVertexBuffer& buffer, int x, int y) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor4f(1, 1, 1, 1);
        buffer.draw(GL_TRIANGLES);
        return readGLPixel(x, y) == QColor(Qt::white);
    };

    const qint64 before = CVertexBuffer::uploadedBytes();
    CVertexBuffer buffer;
    buffer.createInSlices();
    QVERIFY(buffer.isUploadPending());
    QVERIFY(!drawn(buffer, 8, 8));
    QCOMPARE(buffer.uploadSlice(a, 1, 40), qint64(4)); // one triangle
    QCOMPARE(CVertexBuffer::uploadedBytes() - before, qint64(36));
    QVERIFY(!drawn(buffer, 8, 8));
    QCOMPARE(buffer.uploadSlice(a, 1, 30), qint64(30)); // less than a triangle: nothing
    QVERIFY(buffer.hasSlicesLeft());
    buffer.uploadSlice(a, 1, 36);
    QVERIFY(!buffer.hasSlicesLeft());
    QCOMPARE(CVertexBuffer::uploadedBytes() - before, qint64(72));
    QVERIFY(!drawn(buffer, 56, 56)); // all up, not drawn before finishUpload()
    buffer.finishUpload();
    QVERIFY(drawn(buffer, 8, 8));
    QVERIFY(drawn(buffer, 56, 56));
    // The draw count spans the slices: the first triangle alone.
    buffer.setDrawCount(3, false);
    QVERIFY(drawn(buffer, 8, 8));
    QVERIFY(!drawn(buffer, 56, 56));
    // New arrays go up at once, in one buffer.
    buffer.setDrawCount(6, false);
    QVERIFY(buffer.refresh(a, 2));
    QCOMPARE(CVertexBuffer::uploadedBytes() - before, qint64(72 * 2));
    QVERIFY(drawn(buffer, 56, 56));
    buffer.deleteBuffers();

    // What fits the budget goes at once and draws.
    CVertexBuffer small;
    small.createInSlices();
    QCOMPARE(small.uploadSlice(a, 1, 100), qint64(100 - 72));
    QVERIFY(!small.isUploadPending());
    QVERIFY(drawn(small, 56, 56));
    small.deleteBuffers();
}

QTEST_MAIN(tst_vertexbuffer)
#include "tst_vertexbuffer.moc"
