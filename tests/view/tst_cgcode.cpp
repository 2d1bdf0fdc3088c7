/*
 * Parses G-code through CGCode on the calling thread and compares the layers, progress figures and
 * cache file with expected values. Small cases are literal strings read from a buffer; the large
 * one is a stored engine file. The tests share one temporary folder and one profile, which
 * initTestCase() prepares before a CGCode is made, so a test that changes the profile or the
 * global folder has to put it back.
 */
#include "app/CGlobalSettings.h"
#include "gcodeDescription.h"
#include "profiles/CProfile.h"
#include "view/CGCode.h"
#include "view/gcode/LayerCache.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// Made once by the slicing engine from tee.stl (a 4 x 4 x 5 mm pillar under a
// 14 x 14 x 1.6 mm slab) on the two-extruder machine with a 225 x 203 mm plate,
// 0.2 mm layers and support everywhere, printed by extruder 1.
const QString engineFile = QStringLiteral(KORV_TEST_DATA_DIR "/tee_dual.gcode");

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Handing over the buffer beside the stream selects whole-file reading; a null device leaves the
// stream alone to read from.
bool parseBytes(CGCode* gcode, const QByteArray& data, bool wholeFile)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QTextStream stream(&buffer);
    return gcode->parseGCode(&stream, wholeFile ? &buffer : nullptr);
}
} // namespace

class TestCGCode : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tempDir;
    CProfile m_profile;

private slots:
    void initTestCase()
    {
        QVERIFY(m_tempDir.isValid());
        CGlobalSettings::tempDir = m_tempDir.path();
        // The two heights differ so that a mix-up shows: the tests expect 0.2 on every path they
        // check, those of extruder 1 included.
        m_profile.getBaseSettings(0)->LayerHeight = 0.2;
        m_profile.getBaseSettings(1)->LayerHeight = 0.3;
        m_profile.publishLayerHeights();
    }

    void paths()
    {
        CGCode gcode(&m_profile);
        QCOMPARE(gcode.gcodePath(), m_tempDir.path() + "/temp.gcode");
        QCOMPARE(gcode.cachePath(), m_tempDir.path() + "/temp.bin");
        QVERIFY(gcode.layers().isEmpty());
    }

    // The default 225 x 203 plate: the engine's centre is (112.5, 101.5).
    void plateCentreAndToolOffsets()
    {
        m_profile.m_PreferenceSettings.ExtruderOffset_X[1] = 3.0f;
        m_profile.m_PreferenceSettings.ExtruderOffset_Y[1] = -2.0f;
        CGCode gcode(&m_profile);
        // The centre is subtracted, so X112.5 Y101.5 becomes 0,0. After T1 the move with only E
        // stays at 0,0; the next one with X and Y adds the offset and lands at 3,-2.
        QVERIFY(parseBytes(&gcode, ";LAYER:0\nG1 X112.5 Y101.5 Z0.3 E1\nT1\nG1 E2\nG1 X112.5 Y101.5 E3\n", true));
        // Later tests use the same profile, so the offsets must not stay in it.
        m_profile.m_PreferenceSettings = preferenceSettings();
        QCOMPARE(describeLayers(gcode.layers()),
                 QString("1[0/0/0(0,0,0:0) 1/0/0(0,0,0:0 0,0,0.3:1 0,0,0.3:2 3,-2,0.3:3)]"));
        QCOMPARE(gcode.layers().at(0).paths.at(1).layerHeight, 0.2f);
    }

    void engineFileLayersAndTypes()
    {
        CGCode gcode(&m_profile);
        QFile file(engineFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextStream stream(&file);
        QVERIFY(gcode.parseGCode(&stream, &file));
        const QVector<GCodeLayer>& layers = gcode.layers();

        // One layer per ";LAYER:" comment.
        QCOMPARE(layers.size(), 33);
        // Counts extrusion paths of two or more points, indexed by pathType 0 to 5.
        QVector<int> extrusionPaths(6);
        // Not reset between layers, so the join is checked across their borders as well.
        const GCodePath* previous = nullptr;
        for (int i = 0; i < layers.size(); ++i) {
            QCOMPARE(layers.at(i).number, i + 1);
            for (const GCodePath& path : layers.at(i).paths) {
                QVERIFY(!path.points.isEmpty());
                QCOMPARE(path.values.size(), path.points.size());
                QCOMPARE(path.layerHeight, 0.2f);
                // Consecutive paths join, across layers too.
                if (previous) {
                    QCOMPARE(path.points.first(), previous->points.last());
                    QCOMPARE(path.values.first(), previous->values.last());
                }
                previous = &path;
                if (path.moveKind == 1 && path.points.size() >= 2)
                    ++extrusionPaths[path.pathType];
                // Support lines come from extruder 1 (zero-length primes keep the type they follow).
                if (path.pathType == 4 && path.moveKind == 1 && path.points.first() != path.points.last())
                    QCOMPARE(path.tool, 1);
            }
        }
        QCOMPARE(extrusionPaths, QVector<int>({0, 443, 33, 38, 157, 8}));

        // The top layer's outer wall: the 14 mm slab less half a line, centred on the plate.
        QVector3D low(1e9f, 1e9f, 1e9f), high(-1e9f, -1e9f, -1e9f);
        // The limits start far outside the plate, so the first wall point replaces them; with no
        // wall path at all the checks below fail.
        for (const GCodePath& path : layers.last().paths) {
            if (path.pathType != 1 || path.moveKind != 1)
                continue;
            for (const QVector3D& p : path.points) {
                low = QVector3D(qMin(low.x(), p.x()), qMin(low.y(), p.y()), qMin(low.z(), p.z()));
                high = QVector3D(qMax(high.x(), p.x()), qMax(high.y(), p.y()), qMax(high.z(), p.z()));
            }
        }
        // Half of 14 mm is 7 mm, less 0.2 mm for half a line: the wall runs from -6.8 to 6.8.
        QVERIFY2(qAbs(low.x() + 6.8f) < 1e-3f && qAbs(high.x() - 6.8f) < 1e-3f,
                 qPrintable(QString("%1 %2").arg(low.x()).arg(high.x())));
        QVERIFY2(qAbs(low.y() + 6.8f) < 1e-3f && qAbs(high.y() - 6.8f) < 1e-3f,
                 qPrintable(QString("%1 %2").arg(low.y()).arg(high.y())));
        // Equal limits show that the whole wall lies in one plane.
        QCOMPARE(low.z(), 6.7f);
        QCOMPARE(high.z(), 6.7f);
    }

    // Whole-file and stream reading give the same layers, with "\r\n" line ends too.
    void readingModesAgree()
    {
        const QByteArray lf = fileBytes(engineFile);
        QVERIFY(!lf.isEmpty());
        QByteArray crlf = lf;
        crlf.replace("\n", "\r\n");
        CGCode reference(&m_profile);
        QVERIFY(parseBytes(&reference, lf, true));
        // Four combinations against one reference, the first of them a plain repeat of the
        // reference parse.
        for (const QByteArray& data : {lf, crlf}) {
            for (bool wholeFile : {true, false}) {
                CGCode gcode(&m_profile);
                QVERIFY(parseBytes(&gcode, data, wholeFile));
                QVERIFY(gcode.layers() == reference.layers());
            }
        }
    }

    void progressFigures_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QVariantList>("figures");
        QTest::newRow("no maximum") << 0 << QVariantList();
        // Each mark after the first reports the layers completed so far: 1 * 100 / 4 = 25, up to 5
        // * 100 / 4 = 125, which is not capped. The end of the parse then reports 100.
        QTest::newRow("maximum 4") << 4 << QVariantList{25, 50, 75, 100, 125, 100};
        // Integer division rounds down: 2 * 100 / 300 gives 0, and 3 to 5 layers give 1.
        QTest::newRow("maximum 300") << 300 << QVariantList{0, 0, 1, 1, 1, 100};
    }

    void progressFigures()
    {
        QFETCH(int, maximum);
        QFETCH(QVariantList, figures);
        CGCode gcode(&m_profile);
        gcode.setProgressMaximum(maximum);
        QSignalSpy progress(&gcode, &CGCode::SetProgress);
        QSignalSpy status(&gcode, &CGCode::SetStatusMessage);
        QVERIFY(parseBytes(&gcode, ";LAYER:0\n;LAYER:1\n;LAYER:2\n;LAYER:3\n;LAYER:4\n;LAYER:5\n", true));
        QVariantList emitted;
        for (const QList<QVariant>& arguments : progress)
            emitted << arguments.at(0);
        QCOMPARE(emitted, figures);
        // The status message comes once, even when no maximum is set and no figures are sent.
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toString(), QString("Preparing layers for rendering..."));
    }

    void stopFlag()
    {
        CGCode gcode(&m_profile);
        const QByteArray data = fileBytes(engineFile);

        // Set before the run: the first line is never parsed.
        gcode.stop();
        QVERIFY(!parseBytes(&gcode, data, true));
        QVERIFY(gcode.layers().isEmpty());
        // The first refused run does not use up the stop; a second parse is refused too.
        QVERIFY(!parseBytes(&gcode, data, false));

        // Set while the tenth layer starts: the run ends before the next
        // line, keeping the layers completed so far (the moves before the
        // first layer never make one).
        CGCode stopped(&m_profile);
        // With 33 as the maximum, 8 completed layers give 24 and 9 give 900 / 33 = 27, the figure
        // that triggers the stop.
        stopped.setProgressMaximum(33);
        // Sender and receiver share a thread, so the slot runs inside the emit and the flag is set
        // before the next line is read.
        connect(&stopped, &CGCode::SetProgress, &stopped, [&stopped](int figure) {
            if (figure >= 27)
                stopped.stop();
        });
        QVERIFY(!parseBytes(&stopped, data, true));
        QCOMPARE(stopped.layers().size(), 9);
        QCOMPARE(stopped.layers().first().number, 1);
        QCOMPARE(stopped.layers().last().number, 9);
    }

    void cacheRoundTrip()
    {
        CGCode gcode(&m_profile);
        QVERIFY(parseBytes(&gcode, fileBytes(engineFile), true));
        QVERIFY(gcode.writeCache());

        // The file starts with a 4-byte layer count. A path of 2 points and 2 values then adds 28
        // + 48 + 16 = 92 bytes.
        qint64 size = 4;
        for (const GCodeLayer& layer : gcode.layers()) {
            // Number, path count and the closing sum.
            size += 12;
            for (const GCodePath& path : layer.paths)
                size += 28 + 24 * path.points.size() + 8 * path.values.size();
        }
        QFile cache(gcode.cachePath());
        QCOMPARE(cache.size(), size);

        CGCode reader(&m_profile);
        QVERIFY(cache.open(QIODevice::ReadOnly));
        QVERIFY(reader.readCache(&cache));
        QVERIFY(reader.layers() == gcode.layers());

        // A truncated cache is rejected and leaves no layers.
        QByteArray truncated = fileBytes(gcode.cachePath());
        // Only the end of the last layer's sum is missing, yet all layers must go, including those
        // the reader holds from the successful read above.
        truncated.chop(1);
        QBuffer buffer(&truncated);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(!reader.readCache(&buffer));
        QVERIFY(reader.layers().isEmpty());
    }

    void cacheNotWritable()
    {
        // The paths are fixed when the object is made, so the missing folder is set only around
        // the constructor and the global is restored before a check can leave the test.
        CGlobalSettings::tempDir = m_tempDir.path() + "/missing";
        CGCode gcode(&m_profile);
        CGlobalSettings::tempDir = m_tempDir.path();
        QVERIFY(!gcode.writeCache());
        QVERIFY(!QFile::exists(gcode.cachePath()));
    }
};

QTEST_GUILESS_MAIN(TestCGCode)
#include "tst_cgcode.moc"
