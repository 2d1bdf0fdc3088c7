#include "gcodeDescription.h"
#include "serialParse.h"
#include "view/gcode/GCodeLineReader.h"
#include "view/gcode/GCodeParser.h"
#include "view/gcode/ParallelParse.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryFile>
#include <QtTest>

#include <atomic>

using Mode = GCodeLineReader::Mode;
Q_DECLARE_METATYPE(Mode)

namespace {
const char* const engineFile = KORV_TEST_DATA_DIR "/tee_dual.gcode";

GCodeParser::Settings testSettings()
{
    GCodeParser::Settings settings;
    settings.layerHeight = 0.2f;
    settings.halfWidth = 100.0f;
    settings.halfDepth = 50.0f;
    settings.toolOffsetX[1] = 1.5f;
    settings.toolOffsetY[1] = 10.0f;
    return settings;
}

// One parse from the start, line by line.
QVector<GCodeLayer> serialLayers(const QByteArray& gcode, Mode mode, int* layerCounter)
{
    return serialParse(gcode, testSettings(), mode, layerCounter);
}

struct Parsed
{
    ParallelParse::Result result = ParallelParse::Result::Done;
    QVector<GCodeLayer> layers;
    int layerCounter = 0;
    int reparsed = 0;
};

Parsed parallelLayers(const QByteArray& gcode, Mode mode, int threads, qint64 blockBytes, qint64 from = 0,
                      qint64 extraBytes = 0)
{
    QTemporaryFile file;
    if (!file.open() || file.write(gcode) != gcode.size() || !file.flush())
        qFatal("no temporary file");
    ParallelParse parse(testSettings(), mode, threads, blockBytes);
    std::atomic<bool> stop{false};
    Parsed parsed;
    parsed.result = parse.run(file.handle(), from, gcode.size() + extraBytes, stop,
                              [&](GCodeLayer&& layer) { parsed.layers.append(std::move(layer)); });
    parsed.layerCounter = parse.layerCounter();
    parsed.reparsed = parse.reparsedChunks();
    return parsed;
}

QByteArray engineBytes()
{
    QFile file(engineFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Layers whose state the layer before does not set whole: relative moves,
// a tool change and a flow change in the middle of the file.
QByteArray driftingLayers()
{
    QByteArray gcode = "G1 X10 Y10 Z0.2\n;LAYER:0\nG91\n";
    for (int layer = 1; layer < 40; ++layer) {
        gcode += ";LAYER:" + QByteArray::number(layer) + "\n;TYPE:FILL\n";
        gcode += "G1 X1.25 Y-0.5 E0.1\nG0 X0.5\nG1 Y2 E0.2\n";
        if (layer == 17)
            gcode += "T1\nM221 S90\nG90\nG92 X0 Y0\n";
    }
    return gcode;
}
} // namespace

class TestParallelParse : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the blocks and threads, the layers are those of one parse.
    void sameLayersAsOneParse_data()
    {
        QTest::addColumn<QByteArray>("gcode");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<qint64>("blockBytes");
        QTest::addColumn<bool>("mayReparse");

        const QByteArray engine = engineBytes();
        QVERIFY(engine.size() > 50000);
        for (const qint64 block : {qint64(97), qint64(4096), qint64(1) << 30}) {
            QTest::addRow("engine output, text lines, blocks of %lld", block)
                << engine << Mode::TextLines << block << false;
            QTest::addRow("engine output, split lines, blocks of %lld", block)
                << engine << Mode::SplitLines << block << false;
        }
        // Blocks as long as the first layer end where the second layer
        // change begins; a byte shorter or longer cuts its line before and after.
        const QByteArray boundary = "G1 X1 Y1\nT1\n;LAYER:0\nG1 X2\n;LAYER:1\nG1 X3 E1\n;LAYER:2\nG1 Y4 E1";
        const qint64 layer = boundary.indexOf(";LAYER:1") - boundary.indexOf(";LAYER:0");
        for (const qint64 block : {layer - 1, layer, layer + 1})
            QTest::addRow("layer change at a block's end, blocks of %lld", block)
                << boundary << Mode::TextLines << block << false;
        QTest::newRow("no layer change") << QByteArray("G1 X1 E1\nG1 X2 E2\n") << Mode::TextLines << qint64(4) << false;
        QTest::newRow("layer changes only")
            << QByteArray(";LAYER:0\n;LAYER:1\n;LAYER:2\n") << Mode::TextLines << qint64(1) << false;
        QTest::newRow("drifting state") << driftingLayers() << Mode::TextLines << qint64(64) << true;
        QTest::newRow("CRLF and a byte order mark") << QByteArray(
            "\xEF\xBB\xBF;LAYER:0\r\nG1 X1 E1\r\n;LAYER:1\r\nG1 X2 E1\r\n\xEF\xBB\xBF;LAYER:2\r\nG1 X3\r\n")
                                                    << Mode::TextLines << qint64(5) << false;
        QTest::newRow("byte order marks and NULs in split lines")
            << QByteArray(";LAYER:0\nG1 X1 E1\n\xEF\xBB\xBF;LAYER:1\nG1 X2\0 X9\n;\0LAYER:9\n;LAYER:2\nG1 X3\n", 59)
            << Mode::SplitLines << qint64(5) << false;
    }

    void sameLayersAsOneParse()
    {
        QFETCH(QByteArray, gcode);
        QFETCH(Mode, mode);
        QFETCH(qint64, blockBytes);
        QFETCH(bool, mayReparse);
        int layerCounter = 0;
        const QVector<GCodeLayer> expected = serialLayers(gcode, mode, &layerCounter);
        for (const int threads : {1, 4}) {
            const Parsed parsed = parallelLayers(gcode, mode, threads, blockBytes);
            QCOMPARE(parsed.result, ParallelParse::Result::Done);
            QCOMPARE(describeLayers(parsed.layers), describeLayers(expected));
            // To the bit: the cache is written from these.
            QVERIFY(parsed.layers == expected);
            QCOMPARE(parsed.layerCounter, layerCounter);
            // The engine's layers set what the next one needs: no chunk of
            // its output is parsed twice.
            if (!mayReparse)
                QCOMPARE(parsed.reparsed, 0);
        }
    }

    // Parsed from a line in the middle, the first line read is the file's
    // first (its byte order mark goes).
    void startsAtAnOffset()
    {
        const QByteArray head = "G1 X50 Y50\n;LAYER:0\n";
        const QByteArray rest = "\xEF\xBB\xBF;LAYER:0\nG1 X1 E1\n;LAYER:1\nG1 X2 E1\n";
        int layerCounter = 0;
        const QVector<GCodeLayer> expected = serialLayers(rest, Mode::TextLines, &layerCounter);
        QCOMPARE(expected.size(), 2);
        const Parsed parsed = parallelLayers(head + rest, Mode::TextLines, 2, 8, head.size());
        QCOMPARE(describeLayers(parsed.layers), describeLayers(expected));
    }

    void stopsAndFails()
    {
        const QByteArray engine = engineBytes();
        QTemporaryFile file;
        QVERIFY(file.open());
        QCOMPARE(file.write(engine), qint64(engine.size()));
        QVERIFY(file.flush());

        // A stop set at a layer ends the run there, none handed on after.
        ParallelParse parse(testSettings(), Mode::TextLines, 4, 512);
        std::atomic<bool> stop{false};
        int handed = 0;
        const auto stopAtFive = [&](GCodeLayer&&) { stop = ++handed == 5; };
        QCOMPARE(parse.run(file.handle(), 0, engine.size(), stop, stopAtFive), ParallelParse::Result::Stopped);
        QCOMPARE(handed, 5);

        // Bytes the file does not hold are a failure, not a short parse.
        const Parsed shortFile = parallelLayers(engine, Mode::TextLines, 4, 4096, 0, 100);
        QCOMPARE(shortFile.result, ParallelParse::Result::ReadFailed);
    }
};

QTEST_GUILESS_MAIN(TestParallelParse)
#include "tst_parallelparse.moc"
