/*
 * Feeds short G-code texts to the parser and compares the layers it builds with a compact text
 * form. A layer reads number[paths], a path moveKind/pathType/tool(points), and a point x,y,z:e,
 * where e is the line's own E value after flow, or 0 without an E word. Every row is parsed in
 * both reader modes and must give the same text. A last test calls the parser line by line to
 * check when it reports a new layer.
 */
#include "gcodeDescription.h"
#include "serialParse.h"
#include "view/gcode/GCodeLineReader.h"
#include "view/gcode/GCodeParser.h"

#include <QBuffer>
#include <QtTest>

namespace {
// Half plate 100 x 50; tool 0's offsets must never apply.
GCodeParser::Settings testSettings()
{
    GCodeParser::Settings settings;
    settings.layerHeight = 0.25f;
    // Half the plate is taken off absolute coordinates, so X110 Y60 becomes 10,10 in the expected
    // texts.
    settings.halfWidth = 100.0f;
    settings.halfDepth = 50.0f;
    settings.toolOffsetX[0] = 9.0f;
    settings.toolOffsetY[0] = 9.0f;
    // The offsets differ by tool and axis, so a result tells which was added: X110 Y60 gives 11,20
    // with tool 1 and 12,30 with tool 2.
    settings.toolOffsetX[1] = 1.0f;
    settings.toolOffsetY[1] = 10.0f;
    settings.toolOffsetX[2] = 2.0f;
    settings.toolOffsetY[2] = 20.0f;
    return settings;
}

QVector<GCodeLayer> parse(const QByteArray& gcode, GCodeLineReader::Mode mode = GCodeLineReader::Mode::SplitLines)
{
    return serialParse(gcode, testSettings(), mode);
}
} // namespace

class TestGCodeParser : public QObject
{
    Q_OBJECT

private slots:
    void layers_data()
    {
        QTest::addColumn<QByteArray>("gcode");
        QTest::addColumn<QString>("layers");

        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("no layer comment") << QByteArray("G1 X110 E1\n") << QString();
        QTest::newRow("layer count is no layer") << QByteArray(";LAYER_COUNT:2\nG1 X110 E1\n") << QString();

        // The sign of the line's E value picks the kind: below zero 2, above zero 1, zero or
        // absent 0. A new path starts with the last point of the one before it, so the paths join
        // up.
        QTest::newRow("move kinds")
            << QByteArray(";LAYER:0\n;TYPE:WALL-OUTER\nG1 X110 Y60 E-1\nG1 X120 E1\nG0 X130\nG1 X140 E0\n")
            << "1[2/1/0(0,0,0:0 10,10,0:-1) 1/1/0(10,10,0:-1 20,10,0:1) 0/1/0(20,10,0:1 30,10,0:0 40,10,0:0)]";
        QTest::newRow("last word wins, one axis alone") << QByteArray(";LAYER:0\nG1 X10 X120 Y60\nG1 Y70\n")
                                                        << "1[0/0/0(0,0,0:0) 0/0/0(0,0,0:0 20,10,0:0 20,20,0:0)]";
        // X1X2 is read as 12, and 12 - 100 = -88.
        QTest::newRow("every key removed")
            << QByteArray(";LAYER:0\nG1 X1X2 Y50\n") << "1[0/0/0(0,0,0:0) 0/0/0(0,0,0:0 -88,0,0:0)]";
        // Relative moves add to the position without taking off half the plate: 0 + 5 = 5 and 0.3
        // + 0.2 = 0.5.
        QTest::newRow("relative moves") << QByteArray(";LAYER:0\nG1 Z0.3\nG91\nG1 X5 Z0.2\nG90\nG1 X100\n")
                                        << "1[0/0/0(0,0,0:0) 0/0/0(0,0,0:0 0,0,0.3:0 5,0,0.5:0 0,0,0.5:0)]";
        // 5 inches are 127 mm, and 127 - 100 = 27.
        QTest::newRow("inches") << QByteArray(";LAYER:0\nG20\nG1 X5\nG21\nG1 Y51\n")
                                << "1[0/0/0(0,0,0:0) 0/0/0(0,0,0:0 27,0,0:0 27,1,0:0)]";
        // G28 X brings both x and y to 0. After G92 X5, the absolute X10 gives 10 - 5 - 100 = -95.
        QTest::newRow("home and set position")
            << QByteArray(";LAYER:0\nG1 X110 Y60 Z1\nG28 X\nG92 E0\nG1 Z2\nG92 X5\nG1 X10\n")
            << "1[0/0/0(0,0,0:0) 0/0/0(0,0,0:0 10,10,1:0 0,0,2:0 -95,0,2:0)]";
        QTest::newRow("skipped lines") << QByteArray(
            ";LAYER:0\ng1 X150\n G1 X150\nGx X150\nG4 S1\nM400 X150\nX150\nG1 X110 ;X150\n")
                                       << "1[0/0/0(0,0,0:0) 0/0/0(0,0,0:0 10,0,0:0)]";
        // A comment needs no blank before it, so Y70 is not read. A G1 with no words left still
        // adds a point, at the same place.
        QTest::newRow("comment right after a word") << QByteArray(";LAYER:0\nG1 X110;Y70\nG1 Y60;\nG1 ;X150\n")
                                                    << "1[0/0/0(0,0,0:0) 0/0/0(0,0,0:0 10,0,0:0 10,10,0:0 10,10,0:0)]";
        QTest::newRow("carriage returns")
            << QByteArray(";LAYER:0\r\n;TYPE:SKIN\r\nG1 X110 E1\r\n") << "1[0/0/0(0,0,0:0) 1/1/0(0,0,0:0 10,0,0:1)]";
        // PRIME-TOWER does not end the path begun under SKIN, and FILL-SUPPORT counts as support
        // (4), not as fill (3).
        QTest::newRow("types") << QByteArray(";LAYER:0\n;TYPE:SKIN\nG1 X101 E1\n;TYPE:PRIME-TOWER\nG1 X102 E2\n"
                                             ";TYPE:WALL-INNER\nG1 X103 E3\n;TYPE:FILL-SUPPORT\nG1 X104 E4\n"
                                             ";TYPE:SKIRT\nG1 X105 E5\n;TYPE:SUPPORT-INTERFACE\nG1 X106 E6\n")
                               << "1[1/1/0(0,0,0:0 1,0,0:1 2,0,0:2) 1/2/0(2,0,0:2 3,0,0:3) 1/4/0(3,0,0:3 4,0,0:4) "
                                  "1/5/0(4,0,0:4 5,0,0:5) 1/4/0(5,0,0:5 6,0,0:6)]";
        // The path keeps tool 0 throughout, while the offsets follow each T line at once. T0 and
        // T7 add nothing: both give 10,10.
        QTest::newRow("tool offsets")
            << QByteArray(";LAYER:0\nG1 X110 Y60 E1\nT1\nG1 X110 Y60 E2\nT2\nG1 X110 Y60 E3\n"
                          "T0; right tool\nG1 X110 Y60 E4\nT7\nG1 X110 Y60 E5\n")
            << "1[0/0/0(0,0,0:0) 1/0/0(0,0,0:0 10,10,0:1 11,20,0:2 12,30,0:3 10,10,0:4 10,10,0:5)]";
        // An offset reaches only the axis that the move names: x is 110 - 100 + 1 = 11, y stays 0.
        QTest::newRow("tool taken when a path starts")
            << QByteArray(";LAYER:0\nT1\nG1 X110 E1\n") << "1[0/0/0(0,0,0:0) 1/0/1(0,0,0:0 11,0,0:1)]";
        // M221 without S keeps the 50 percent, so E2 gives 1 twice; 200 percent then gives 4.
        QTest::newRow("flow") << QByteArray(
            ";LAYER:0\nM221 S50\nG1 X110 E2\nM221\nG1 X111 E2\nM221 S200 T0\nG1 X112 E2\n")
                              << "1[0/0/0(0,0,0:0) 1/0/0(0,0,0:0 10,0,0:1 11,0,0:1 12,0,0:4)]";
        // Layers are numbered by counting their comments, not by the number written there. Moves
        // before the first one give no layer but set where it starts, here 50,0,0:1.
        QTest::newRow("layers and groups")
            << QByteArray("G1 X150 Y50 E1\n;LAYER:0\nG1 X110 E2\n;LAYER:1\n;LAYER:0\n;TYPE:LAYER:9\nG1 X120 E3\n")
            << "1[1/0/0(50,0,0:1) 1/0/0(50,0,0:1 10,0,0:2)]\n"
               "2[1/0/0(10,0,0:2) 1/0/0(10,0,0:2)]\n"
               "3[1/0/0(10,0,0:2) 1/0/0(10,0,0:2 20,0,0:3)]";
        QTest::newRow("layer comment anywhere in a comment")
            << QByteArray("; next LAYER:5\nG1 X110\n") << "1[0/0/0(0,0,0:0) 0/0/0(0,0,0:0 10,0,0:0)]";
        // The one-point path that opens a layer stays while only one path follows it, as in layer
        // 1, and goes once a second one starts.
        QTest::newRow("single-point path removed when the next closes")
            << QByteArray(";LAYER:0\nG1 X110 E1\n;LAYER:1\n;TYPE:FILL\nG1 X120 E2\nG0 X130\n")
            << "1[0/0/0(0,0,0:0) 1/0/0(0,0,0:0 10,0,0:1)]\n"
               "2[1/3/0(10,0,0:1 20,0,0:2) 0/3/0(20,0,0:2 30,0,0:0)]";
        // 44 is the full byte count, NULs included. The first NUL hides X150 E1, the second hides
        // a layer comment.
        QTest::newRow("NUL ends a line") << QByteArray(";LAYER:0\nG1 X110\0 X150 E1\n;\0LAYER:1\nG1 X120\n", 44)
                                         << "1[0/0/0(0,0,0:0) 0/0/0(0,0,0:0 10,0,0:0 20,0,0:0)]";
        QTest::newRow("last line without a break")
            << QByteArray(";LAYER:0\nG1 X110\n;LAYER:1")
            << "1[0/0/0(0,0,0:0) 0/0/0(0,0,0:0 10,0,0:0)]\n2[0/0/0(10,0,0:0) 0/0/0(10,0,0:0)]";
    }

    void layers()
    {
        QFETCH(QByteArray, gcode);
        QFETCH(QString, layers);
        const QVector<GCodeLayer> parsed = parse(gcode);
        QCOMPARE(describeLayers(parsed), layers);
        // Lines read as text give the same layers (huge files are read so).
        QCOMPARE(describeLayers(parse(gcode, GCodeLineReader::Mode::TextLines)), layers);
        // The described text does not show the layer height, so it is checked path by path.
        for (const GCodeLayer& layer : parsed)
            for (const GCodePath& path : layer.paths)
                QCOMPARE(path.layerHeight, 0.25f);
    }

    // parseLine returns true only for lines that open a layer, and the counter grows with them;
    // LAYER_COUNT must do neither.
    void layerChangesAreReported()
    {
        GCodeParser parser(testSettings());
        QVERIFY(!parser.parseLine("G1 X5"));
        QVERIFY(parser.parseLine(";LAYER:0"));
        QVERIFY(!parser.parseLine(";LAYER_COUNT:3"));
        QVERIFY(parser.parseLine(";LAYER:1"));
        QCOMPARE(parser.layerCounter(), 2);
    }
};

QTEST_GUILESS_MAIN(TestGCodeParser)
#include "tst_gcodeparser.moc"
