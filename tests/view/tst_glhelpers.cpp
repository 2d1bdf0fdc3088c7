/*
 * Tests small drawing helpers that need no GL context: the search for an extension name, the
 * bounds of a perspective view, the radius of a disc marker and the choice of a colour set in a
 * vertex buffer. The tests share no state, and the first and third take their cases from tables.
 */
#include "gl/CVertexBuffer.h"
#include "gl/GLFunctionTable.h"
#include "gl/glDrawing.h"

#include <QtTest>

class tst_glhelpers : public QObject
{
    Q_OBJECT
private slots:
    void extensionWord_data();
    void extensionWord();
    void perspective();
    void discRadius_data();
    void discRadius();
    void colourSetChoice();
};

void tst_glhelpers::extensionWord_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("found");
    QTest::newRow("exact word at the end") << QByteArray("GL_ARB_a GL_EXT_framebuffer_object") << true;
    QTest::newRow("exact word in the middle") << QByteArray("GL_ARB_a GL_EXT_framebuffer_object GL_ARB_b") << true;
    // The name is only the start of a longer word here; a plain substring search would wrongly
    // find it.
    QTest::newRow("longer word only") << QByteArray("GL_EXT_framebuffer_object_sRGB GL_ARB_b") << false;
    QTest::newRow("prefix only") << QByteArray("GL_EXT_framebuffer GL_ARB_b") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void tst_glhelpers::extensionWord()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, found);
    QCOMPARE(extensionListed(list.constData(), "GL_EXT_framebuffer_object"), found);
    // A context without an extension list lists nothing.
    QVERIFY(!extensionListed(nullptr, "GL_EXT_framebuffer_object"));
}

void tst_glhelpers::perspective()
{
    double b[6];
    perspectiveBounds(45, 2, 1, 100, b);
    // Left, right, bottom, top, near, far. Half the height at distance 1 is tan(22.5 degrees) =
    // 0.41421, and the aspect of 2 doubles it to 0.82843 for the width.
    const double expected[6] = {-0.82843, 0.82843, -0.41421, 0.41421, 1, 100};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(qAbs(b[i] - expected[i]) < 1e-5, qPrintable(QString::number(i)));
}

void tst_glhelpers::discRadius_data()
{
    QTest::addColumn<float>("diameter");
    QTest::addColumn<float>("radius");
    // A diameter of 0 stands for the default of 12.5, hence the radius 6.25.
    QTest::newRow("default") << 0.0f << 6.25f;
    QTest::newRow("10") << 10.0f << 5.0f;
    QTest::newRow("25") << 25.0f << 12.5f;
}

void tst_glhelpers::discRadius()
{
    QFETCH(float, diameter);
    QFETCH(float, radius);
    // The :: is needed because the slot of the same name hides the function.
    QCOMPARE(::discRadius(diameter), radius);
    DiscMarker marker;
    marker.set(1, 2, 3, diameter);
    QCOMPARE(marker.getDiameter(), diameter == 0.0f ? 12.5f : diameter);
}

void tst_glhelpers::colourSetChoice()
{
    // Without a context the buffer draws from client arrays but keeps its colour sets.
    const float v[3] = {0, 0, 0};
    const float c[4] = {1, 1, 1, 1};
    // All five sets may share one colour, as only the chosen index is checked.
    const float* sets[5] = {c, c, c, c, c};
    VertexArrays arrays;
    arrays.vertices = v;
    arrays.vertexCount = 1;
    arrays.colourSets = sets;
    arrays.colourSetCount = 5;
    CVertexBuffer buffer;
    buffer.create(arrays);
    QVERIFY(!buffer.usesBufferObjects());
    buffer.setColorSet(4);
    QCOMPARE(buffer.getColorSet(), 4);
    // Valid indices are 0 to 4; one outside them selects set 0 and does not keep the last choice.
    buffer.setColorSet(5);
    QCOMPARE(buffer.getColorSet(), 0);
    buffer.setColorSet(-1);
    QCOMPARE(buffer.getColorSet(), 0);
    buffer.deleteBuffers();
}

QTEST_GUILESS_MAIN(tst_glhelpers)
#include "tst_glhelpers.moc"
