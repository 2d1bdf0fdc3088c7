// Slices a 20 mm cube with the real engine and our machine definitions.
#include "app/CGlobalSettings.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes a box centred on the origin in X and Y and standing on Z 0, as a binary STL. Six faces of
// two triangles make 12 triangles, so the file has 80 + 4 + 12 * 50 = 684 bytes. A failed QVERIFY
// in here leaves only this function, not the calling test.
void writeCube(const QString& path, float half, float height)
{
    using V = std::array<float, 3>;
    // Splits the face a, b, c, d along the diagonal from a to c. The corners run counter-clockwise
    // seen from outside, which makes both triangles face outwards.
    auto q = [](QVector<std::array<V, 3>>& t, V a, V b, V c, V d) {
        t.append({a, b, c});
        t.append({a, c, d});
    };
    const float h = half, z = height;
    QVector<std::array<V, 3>> t;
    q(t, {-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0});
    q(t, {-h, -h, z}, {h, -h, z}, {h, h, z}, {-h, h, z});
    q(t, {-h, -h, 0}, {h, -h, 0}, {h, -h, z}, {-h, -h, z});
    q(t, {-h, h, 0}, {-h, h, z}, {h, h, z}, {h, h, 0});
    q(t, {-h, -h, 0}, {-h, -h, z}, {-h, h, z}, {-h, h, 0});
    q(t, {h, -h, 0}, {h, h, 0}, {h, h, z}, {h, -h, z});
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QDataStream out(&f);
    // Binary STL is little-endian with 4-byte floats; at the stream's default double precision
    // each float would take 8 bytes.
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out.writeRawData(QByteArray(80, '\0').constData(), 80);
    out << quint32(t.size());
    for (const auto& tri : t) {
        // The normal is left at zero, as a reader can work it out from the corner order.
        out << 0.0f << 0.0f << 0.0f;
        for (const V& v : tri)
            out << v[0] << v[1] << v[2];
        // The attribute byte count that closes each 50-byte triangle record.
        out << quint16(0);
    }
}

} // namespace

class TestEngineDefinitions : public QObject
{
    Q_OBJECT
private slots:
    void cubeLandsInTheMiddleOfThePlate()
    {
        // The folders must be known before unpackMachineDefinition is called for the engine's
        // arguments below.
        CGlobalSettings::initFolders();
        QTemporaryDir work;
        const QString stl = work.filePath("cube.stl");
        const QString gcode = work.filePath("out.gcode");
        // A half width of 10 and a height of 20 give the 20 mm cube.
        writeCube(stl, 10.0f, 20.0f);

        QProcess engine;
        engine.start("CuraEngine",
                     {"slice", "-v", "-p", "-j", CGlobalSettings::unpackMachineDefinition(CGlobalSettings::MachineDual),
                      "-l", stl, "-o", gcode});
        // Also fails when the engine could not be started at all.
        QVERIFY2(engine.waitForFinished(120000), "engine did not finish");
        QVERIFY2(engine.exitStatus() == QProcess::NormalExit && engine.exitCode() == 0,
                 engine.readAllStandardError().right(2000).constData());

        QFile out(gcode);
        QVERIFY(out.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(out.readAll()).split('\n');
        QVERIFY(lines.contains("M1001"));

        // Outer wall extents of a layer half-way up the cube.
        const QRegularExpression move("^G1 .*X([-\\d.]+) Y([-\\d.]+) E");
        // The limits start reversed, so the first matching move sets all four. If no move matches,
        // they stay far outside the tolerance and the test fails.
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        bool inLayer = false, outerWall = false;
        int layerCount = 0;
        for (const QString& line : lines) {
            // The count has to come before the layers. With 100 layers, the layer numbered 50 is
            // measured.
            if (line.startsWith(";LAYER_COUNT:"))
                layerCount = line.mid(13).toInt();
            if (line.startsWith(";LAYER:"))
                inLayer = layerCount > 0 && line.mid(7).toInt() == layerCount / 2;
            // Any other type line ends the outer wall, so infill and inner walls are left out.
            if (line.startsWith(";TYPE:"))
                outerWall = line == ";TYPE:WALL-OUTER";
            if (!inLayer || !outerWall)
                continue;
            const auto m = move.match(line);
            if (m.hasMatch()) {
                minX = qMin(minX, m.captured(1).toDouble());
                maxX = qMax(maxX, m.captured(1).toDouble());
                minY = qMin(minY, m.captured(2).toDouble());
                maxY = qMax(maxY, m.captured(2).toDouble());
            }
        }
        QVERIFY(layerCount > 10);
        // Centre of the 225 x 220 plate of the definition is (112.5, 110); walls are
        // drawn half a line width inside the 20 mm cube.
        const double tolerance = 0.5;
        // 112.5 - 10 = 102.5 and 112.5 + 10 = 122.5 are the cube's sides in X; in Y, 110 gives 100
        // and 120. The half line width has to fit into the tolerance.
        QVERIFY2(qAbs(minX - 102.5) < tolerance && qAbs(maxX - 122.5) < tolerance,
                 qPrintable(QString("x %1..%2").arg(minX).arg(maxX)));
        QVERIFY2(qAbs(minY - 100.0) < tolerance && qAbs(maxY - 120.0) < tolerance,
                 qPrintable(QString("y %1..%2").arg(minY).arg(maxY)));
    }
};

QTEST_GUILESS_MAIN(TestEngineDefinitions)
#include "tst_enginedefinitions.moc"
