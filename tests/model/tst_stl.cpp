/*
 * Tests the reading and writing of STL files: StlLoader in its binary and ASCII forms, and the
 * functions that save a whole object or a single mesh. Test data is built in memory and read from
 * there or through a temporary directory that init() renews for each row; the loaded mesh is then
 * compared. The tests also fix exact log lines, the error text and the progress values. Offsets
 * follow the binary layout: 80 header bytes, a 4 byte count, then 50 bytes a facet, made of a 12
 * byte normal, 36 bytes of vertices and a 2 byte attribute.
 */
#include "fileSizeLimit.h"
#include "model/CPrintableObject.h"
#include "model/StlLoader.h"
#include "model/StlWriter.h"
#include "model/mesh.h"
#include "stlFixtures.h"

#include <QtTest>

#include <cmath>
#include <limits>

class tst_stl : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this before each test function and each data row.
    void init();

    void readBinaryIsBitExact();
    void binaryFiles_data();
    void binaryFiles();
    void solidHeaderOnBinaryFile_data();
    void solidHeaderOnBinaryFile();
    void asciiFiles_data();
    void asciiFiles();
    void asciiLoadByContent();
    void filesWithoutFacets_data();
    void filesWithoutFacets();
    void progress_data();
    void progress();
    void loadMissingFileOrObject();
    void sizeBeyondAnyPrinter_data();
    void sizeBeyondAnyPrinter();

    void writerSizes_data();
    void writerSizes();
    void saveObjectNothingToWrite();
    void saveMeshAsStl_data();
    void saveMeshAsStl();
    void writeReadRoundTrip();
    void failedOverwriteKeepsOldFile_data();
    void failedOverwriteKeepsOldFile();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Replacing the pointer deletes the old directory with its files, so a check that a file does
    // not exist can't be misled by an earlier row.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_stl::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Set again each time because saveMeshAsStl() changes it, and its value would otherwise carry
    // over into later rows.
    setStlPassword(QString());
}

void tst_stl::readBinaryIsBitExact()
{
    // 18 floats make 2 facets, 72 bytes. Among them are -0.0, denormals such as 1e-40 and the
    // largest float, which a conversion on the way would be likely to change.
    const QVector<float> v = {0.1f,        -0.0f,    1e-40f,   3.4028235e38f, -3.4028235e38f, 123456.789f,
                              1.0f / 3.0f, -2.5e-7f, 7.0f,     42.0f,         1e-30f,         -1e30f,
                              0.0f,        1.5f,     -99.125f, 6.02e23f,      1e-45f,         2.0f};
    QByteArray bytes = binaryStl(v, kFacetsInFile, QByteArray(80, '\0'), 9.0f);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CPrintableObject obj(QStringLiteral("exact"));
    StlLoader loader;
    loader.setTargetObject(&obj);
    QVERIFY(loader.readBinary(&buffer));
    const QVector<glm::vec3>& read = obj.getLastMesh()->getVertices();
    QCOMPARE(read.size(), 6);
    // Bytes are compared because == would take 0.0 for -0.0.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(read.constData()), 72),
             QByteArray(reinterpret_cast<const char*>(v.constData()), 72));
}

void tst_stl::binaryFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    // An empty message means that nothing may be logged.
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("facets");

    const QByteArray two = binaryStl(countingFacets(2));
    QTest::newRow("exact length") << two << true << QString() << 2;
    // Bytes after the last counted facet are ignored.
    QTest::newRow("trailing bytes") << two + QByteArray(7, 'x') << true << QString() << 2;
    // The last attribute pair may be missing, since no vertex is lost with it: 182 of 184 bytes
    // are enough.
    QTest::newRow("no final attribute pair") << two.left(two.size() - 2) << true << QString() << 2;
    QTest::newRow("header cut") << two.left(50) << false << "Failed to skip Header of binary STL" << 0;
    // 82 bytes hold the whole header but only half of the count.
    QTest::newRow("count cut") << two.left(82) << false << "Wrong file format" << 0;
    QTest::newRow("count 0 over a facet") << binaryStl(countingFacets(1), 0) << false << "Wrong file format" << 0;
    QTest::newRow("count -1") << binaryStl(countingFacets(1), -1) << false << "Wrong file format" << 0;
    QTest::newRow("count past limit") << binaryStl(countingFacets(1), 715827881) << false << "Wrong file format" << 0;
    // The largest count passes the count test; the short file then fails
    // before the mesh is sized for it.
    QTest::newRow("count at limit, one facet")
        << binaryStl(countingFacets(1), 715827880) << false << "Failed to read the Normal of binary STL" << 0;
    // The count promises 3 facets, but the file ends right after it.
    QTest::newRow("count only") << binaryStl({}, 3) << false << "Failed to read the Normal of binary STL" << 0;
    // Ends 5 bytes into the second facet's normal.
    QTest::newRow("inside a normal") << two.left(84 + 50 + 5) << false << "Failed to read the Normal of binary STL"
                                     << 0;
    QTest::newRow("between facets") << two.left(84 + 50) << false << "Failed to read the Normal of binary STL" << 0;
    // One attribute byte of the first facet is missing. The error names the normal, as it is the
    // next facet that can't be read.
    QTest::newRow("inside an attribute pair")
        << two.left(84 + 49) << false << "Failed to read the Normal of binary STL" << 0;
    // Ends after 20 of the second facet's 36 vertex bytes.
    QTest::newRow("inside a vertex") << two.left(84 + 50 + 12 + 20) << false
                                     << "Failed to read the Vertex of binary STL" << 0;
    // Three bytes less than the full size removes the attribute pair and one byte of the last
    // coordinate, so this fails where the row without the pair loads.
    QTest::newRow("last vertex cut") << two.left(two.size() - 3) << false << "Failed to read the Vertex of binary STL"
                                     << 0;
    const float inf = std::numeric_limits<float>::infinity();
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), inf, -inf}) {
        QVector<float> v = countingFacets(3);
        // Each facet has 9 floats, so index 13 is the y of the second vertex in the second facet.
        // The message counts facets from 0 and calls it facet 1.
        v[9 + 4] = bad;
        QTest::addRow("%g in the second facet", double(bad))
            << binaryStl(v) << false << "Coordinate not a finite number in facet 1 of binary STL" << 0;
    }
}

void tst_stl::binaryFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(int, facets);
    // Through a file, a seekable buffer and a device of unknown length.
    QVERIFY(writeBytes(path("b.stl"), bytes));
    for (int way = 0; way < 3; ++way) {
        // Object, loader and log are new in each pass, so no pass can succeed on what the one
        // before left.
        CPrintableObject obj(QStringLiteral("b"));
        StlLoader loader;
        LogCapture log;
        bool result;
        if (way == 0) {
            result = loader.loadMesh(&obj, path("b.stl"));
        } else {
            QBuffer buffer(&bytes);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            QProcess cat;
            QIODevice* device = &buffer;
            if (way == 2) {
                // A process is a sequential device: it can't seek or tell its full length. Waiting
                // for its end first means that all bytes are there before the reader asks for
                // them.
                cat.start(QStringLiteral("cat"), {path("b.stl")});
                QVERIFY(cat.waitForFinished());
                device = &cat;
            }
            loader.setTargetObject(&obj);
            result = loader.readBinary(device);
        }
        QCOMPARE(result, ok);
        QCOMPARE(log.lines(), message.isEmpty() ? QStringList() : QStringList{message});
        // A refused file must leave the mesh without vertices, even if whole facets came before
        // the fault.
        QCOMPARE(obj.getLastMesh()->getVertices().size(), facets * 3);
    }
}

void tst_stl::solidHeaderOnBinaryFile_data()
{
    QTest::addColumn<int>("facets");
    QTest::newRow("small") << 3;
    // No line end in 4.5 MB of data.
    QTest::newRow("one long line") << 90000;
}

// A header that begins with "solid" looks like ASCII. The loader tries that first, logs that it
// failed, and then has to read the same file from its start as binary.
void tst_stl::solidHeaderOnBinaryFile()
{
    QFETCH(int, facets);
    // 1.0f is stored as 00 00 80 3F, without a line feed byte, so the ASCII attempt meets one huge
    // line. The facets have no area, which must not stop them from loading.
    const QVector<float> v(9 * facets, 1.0f);
    QVERIFY(writeBytes(path("solid.stl"), binaryStl(v, kFacetsInFile, "solid made by a CAD program")));
    CPrintableObject obj(QStringLiteral("s"));
    StlLoader loader;
    LogCapture log;
    QVERIFY(loader.loadMesh(&obj, path("solid.stl")));
    QCOMPARE(log.lines(), QStringList{"wrong file format try to open as binary"});
    QCOMPARE(obj.getLastMesh()->getVertexCount(), 3 * facets);
}

void tst_stl::asciiFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    // An empty message in a row that fails means that the reader refuses the text without logging.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QVector<float>>("vertices");

    // The numbers cover the accepted spellings: an exponent, a leading point, a plus sign and a
    // trailing point.
    const QByteArray facet = "facet normal 0 0 1\n outer loop\n  vertex 1 2 3\n  vertex 4.5 -5e1 6\n"
                             "  vertex .25 +8 9.\n endloop\nendfacet\n";
    const QVector<float> one = {1, 2, 3, 4.5f, -50, 6, 0.25f, 8, 9};
    QTest::newRow("one facet") << "solid x\n" + facet + "endsolid x\n" << true << QString() << one;
    QTest::newRow("upper case, CRLF, no final line end")
        << "  SOLID X\r\n" + facet.toUpper().replace("\n", "\r\n") + "ENDSOLID" << true << QString() << one;
    // Vertex lines alone are enough; solid, facet and loop lines are not required.
    QTest::newRow("several spaces") << QByteArray("vertex    1     2  3\nvertex 4.5 -5e1 6\n"
                                                  "vertex .25  +8   9.\n")
                                    << true << QString() << one;
    // The keyword is noticed inside a line too, and makes the line an error instead of one to
    // skip. Line numbers in the messages start at 0.
    QTest::newRow("text before the keyword") << QByteArray("v1: vertex 1 2 3\nvertex 4 5 6\nvertex 7 8 9\n") << false
                                             << "Error at line 0" << QVector<float>();
    // Only spaces separate the numbers, so a line with tabs is refused.
    QTest::newRow("tabs") << QByteArray("solid t\nvertex\t1\t2\t3\nvertex 4 5 6\nvertex 7 8 9\n") << false
                          << "Error at line 1" << QVector<float>();
    QTest::newRow("commas") << QByteArray("solid t\n\nvertex 1,2,3\n") << false << "Error at line 2"
                            << QVector<float>();
    QTest::newRow("keyword alone") << QByteArray("vertex\nvertex 1 2 3\nvertex 1 2 3\n") << false << "Error at line 0"
                                   << QVector<float>();
    QTest::newRow("keyword and one number")
        << QByteArray("vertex 1\nvertex 1 2 3\nvertex 1 2 3\n") << false << "Error at line 0" << QVector<float>();
    QTest::newRow("four numbers") << QByteArray("vertex 1 2 3 4\nvertex 1 2 3\nvertex 1 2 3\n") << false
                                  << "Error at line 0" << QVector<float>();
    // The line has the right number of fields, but one does not convert. Unlike a wrong number of
    // fields, this is not logged.
    QTest::newRow("third number not a number")
        << QByteArray("vertex 1 2 3\nvertex 1 2 x3\nvertex 1 2 3\n") << false << QString() << QVector<float>();
    QTest::newRow("decimal comma") << QByteArray("vertex 1 2 3\nvertex 1 2 3,5\nvertex 1 2 3\n") << false << QString()
                                   << QVector<float>();
    // Vertices are taken in threes, and the seventh is dropped.
    QTest::newRow("seven vertices give two facets")
        << QByteArray("vertex 1 1 1\nvertex 2 2 2\nvertex 3 3 3\nvertex 4 4 4\nvertex 5 5 5\n"
                      "vertex 6 6 6\nvertex 7 7 7\n")
        << true << QString() << QVector<float>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6};
    QTest::newRow("one vertex") << QByteArray("solid a\nvertex 1 2 3\nendsolid\n") << false << "Wrong file format"
                                << QVector<float>();
    QTest::newRow("two vertices") << QByteArray("vertex 1 2 3\nvertex 1 2 3\n") << false << "Wrong file format"
                                  << QVector<float>();
    // These spellings can be read as floats by common parsers, but a coordinate has to be finite,
    // as in binary files.
    for (const char* bad : {"nan", "inf", "infinity", "nan(1)", "-INF"})
        QTest::addRow("%s", bad) << "vertex 1 2 3\nvertex 1 " + QByteArray(bad) + " 3\nvertex 1 2 3\n"
                                 << false << "Wrong file format" << QVector<float>();
    // Denormals have to be kept, not refused as underflow or turned into 0.
    QTest::newRow("largest and denormal numbers")
        << QByteArray("vertex 1e38 -3.4028235e38 1e-40\nvertex 1.4e-45 -1e-45 2\nvertex 0 0 0\n") << true << QString()
        << QVector<float>{1e38f, -3.4028235e38f, 1e-40f, 1.4e-45f, -1e-45f, 2, 0, 0, 0};
}

void tst_stl::asciiFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(QVector<float>, vertices);
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CPrintableObject obj(QStringLiteral("a"));
    StlLoader loader;
    loader.setTargetObject(&obj);
    LogCapture log;
    // Calls the ASCII reader directly, so no second attempt as binary adds to the log or hides a
    // failure.
    QCOMPARE(loader.readAscii(&buffer), ok);
    QCOMPARE(log.lines(), message.isEmpty() ? QStringList() : QStringList{message});
    if (ok) {
        const QVector<glm::vec3>& read = obj.getLastMesh()->getVertices();
        // This has to come before the next comparison, which reads vertices.size() floats through
        // a raw pointer.
        QCOMPARE(read.size(), vertices.size() / 3);
        QCOMPARE(QVector<float>(reinterpret_cast<const float*>(read.constData()),
                                reinterpret_cast<const float*>(read.constData()) + vertices.size()),
                 vertices);
    }
}

void tst_stl::asciiLoadByContent()
{
    QByteArray text = "solid part\n";
    for (int i = 0; i < 5; ++i)
        text += "facet normal 0 0 0\nouter loop\nvertex 0 0 0\nvertex 10 0 0\nvertex 0 0 20\nendloop\nendfacet\n";
    text += "endsolid part\n";
    QVERIFY(writeBytes(path("a.stl"), text));
    CPrintableObject obj(QStringLiteral("a"));
    StlLoader loader;
    QVERIFY(loader.loadMesh(&obj, path("a.stl")));
    QCOMPARE(obj.getLastMesh()->getVertexCount(), 15);
    float x, y, z;
    // All five facets are alike, so the box around them is that of one: 10 wide and 20 high.
    obj.getSize(&x, &y, &z);
    QCOMPARE(x, 10.0f);
    QCOMPARE(z, 20.0f);

    // An ASCII file without vertex lines is tried as binary.
    QVERIFY(writeBytes(path("empty.stl"), "solid nothing\nendsolid nothing\n"));
    LogCapture log;
    QVERIFY(!loader.loadMesh(&obj, path("empty.stl")));
    QCOMPARE(log.lines(),
             (QStringList{"wrong file format try to open as binary", "Failed to skip Header of binary STL"}));
}

void tst_stl::filesWithoutFacets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QString none = QStringLiteral("it holds no facets");
    const QString notStl = QStringLiteral("it is not an STL file");
    QTest::newRow("binary, count 0") << binaryStl({}, 0) << none;
    QTest::newRow("ascii") << QByteArray("solid x\nendsolid x\n") << none;
    QTest::newRow("ascii in capitals") << QByteArray("SOLID X\r\nENDSOLID X\r\n") << none;
    // Too long to be told from a binary file by its length. The empty line, the indent and the
    // missing final line end must not matter either.
    QTest::newRow("ascii, longer than a binary header")
        << "solid " + QByteArray(100, 'n') + "\n\n  endsolid " + QByteArray(100, 'n') << none;
    // Extra bytes are accepted after counted facets, but not after a count of 0.
    QTest::newRow("binary, count 0 and more bytes") << binaryStl({}, 0) + "more" << notStl;
    // Without the endsolid line the file may have been cut short, so it is not reported as an
    // empty model.
    QTest::newRow("ascii, not closed") << QByteArray("solid x\n") << notStl;
}

// A whole STL that holds no facet is told as such, not as a file of another kind.
void tst_stl::filesWithoutFacets()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QVERIFY(writeBytes(path("none.stl"), bytes));
    CPrintableObject obj(QStringLiteral("n"));
    StlLoader loader;
    QVERIFY(!loader.loadMesh(&obj, path("none.stl")));
    QCOMPARE(loader.errorText(), reason);
}

void tst_stl::progress_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("values");
    // The value is the share of facets read, the current one included: 1 of 4 gives 25.
    QTest::newRow("binary, 4 facets") << binaryStl(countingFacets(4)) << QList<int>{25, 50, 75, 100};
    QTest::newRow("binary, 1 facet") << binaryStl(countingFacets(1)) << QList<int>{100};
    QList<int> all;
    for (int i = 1; i <= 100; ++i)
        all << i;
    // With more facets than percent steps, each value may be sent once only, and the 0 of the
    // first three facets is not sent at all.
    QTest::newRow("binary, 301 facets") << binaryStl(countingFacets(301)) << all;
    // Five lines: the percentage of lines before the one being read.
    QTest::newRow("ascii") << QByteArray("solid a\nvertex 1 2 3\nvertex 1 2 4\nvertex 1 5 3\nendsolid\n")
                           << QList<int>{20, 40, 60, 80};
}

void tst_stl::progress()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, values);
    QVERIFY(writeBytes(path("p.stl"), bytes));
    CPrintableObject obj(QStringLiteral("p"));
    StlLoader loader;
    QSignalSpy spy(&loader, &StlLoader::progress);
    QVERIFY(loader.loadMesh(&obj, path("p.stl")));
    QList<int> got;
    for (const QList<QVariant>& args : spy)
        got << args.at(0).toInt();
    QCOMPARE(got, values);
}

void tst_stl::sizeBeyondAnyPrinter_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error"); // empty: loads
    const QVector<float> wide = {0, 0, 0, 100000, 0, 0, 0, 20, 10};
    // Index 3 is the x of the second vertex, which sets the width: 100000 mm still loads, 100001
    // mm does not.
    QVector<float> wider = wide;
    wider[3] = 100001;
    // Each coordinate fits a float, but the width of 6e38 is above the float limit of about
    // 3.4e38. To print it, the size has to be worked out in a wider type.
    QTest::newRow("one facet at +-3e38") << binaryStl({-3e38f, -3e38f, -3e38f, 3e38f, 3e38f, 3e38f, 3e38f, -3e38f, 0})
                                         << "its size of 6e+38 x 6e+38 x 6e+38 mm is beyond any printable size";
    QTest::newRow("a kilometre high") << binaryStl({0, 0, 0, 1, 0, 0, 0, 1, 1e6f})
                                      << "its size of 1 x 1 x 1e+06 mm is beyond any printable size";
    QTest::newRow("100 m wide, the limit") << binaryStl(wide) << QString();
    QTest::newRow("just wider") << binaryStl(wider) << "its size of 100001 x 20 x 10 mm is beyond any printable size";
    // The limit holds for ASCII files as well, and one axis beyond it is enough.
    QTest::newRow("ascii, far apart") << QByteArray(
        "solid s\nfacet normal 0 0 1\nouter loop\nvertex -2e30 0 0\nvertex 2e30 0 0\n"
        "vertex 0 1 0\nendloop\nendfacet\nendsolid s\n")
                                      << "its size of 4e+30 x 1 x 0 mm is beyond any printable size";
}

// A model no printer could print is refused before anything sizes a form or
// a view by it, and the user learns its size.
void tst_stl::sizeBeyondAnyPrinter()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QVERIFY(writeBytes(path("big.stl"), bytes));
    CPrintableObject obj(QStringLiteral("big"));
    StlLoader loader;
    QCOMPARE(loader.loadMesh(&obj, path("big.stl")), error.isEmpty());
    QCOMPARE(loader.errorText(), error);
}

void tst_stl::loadMissingFileOrObject()
{
    StlLoader loader;
    LogCapture log;
    // Only the null object is logged although x.stl doesn't exist either, so the object is tested
    // before the file.
    QVERIFY(!loader.loadMesh(nullptr, path("x.stl")));
    CPrintableObject obj(QStringLiteral("m"));
    QVERIFY(!loader.loadMesh(&obj, path("missing.stl")));
    QCOMPARE(log.lines(), (QStringList{"CPrintableObject *obj is Null pointer",
                                       QStringLiteral("\"%1\" doesn't exist").arg(path("missing.stl"))}));
}

void tst_stl::writerSizes_data()
{
    QTest::addColumn<QVector<int>>("meshes");
    QTest::addColumn<int>("extruder");
    QTest::addColumn<int>("facets");
    QTest::newRow("one mesh") << QVector<int>{5} << -1 << 5;
    QTest::newRow("all meshes") << QVector<int>{5, 3, 7} << -1 << 15;
    // Extruder 0 gets the meshes of 5 and 7 facets, extruder 1 the one of 3; -1 selects all
    // meshes.
    QTest::newRow("extruder 0") << QVector<int>{5, 3, 7} << 0 << 12;
    QTest::newRow("extruder 1") << QVector<int>{5, 3, 7} << 1 << 3;
    QTest::newRow("large") << QVector<int>{50001} << -1 << 50001;
}

void tst_stl::writerSizes()
{
    QFETCH(QVector<int>, meshes);
    QFETCH(int, extruder);
    QFETCH(int, facets);
    QScopedPointer<CPrintableObject> obj(objectWith(meshes));
    QVERIFY(saveObjectAsStl(obj.data(), path("w.stl"), false, extruder));
    const QByteArray bytes = readBytes(path("w.stl"));
    // The exact size also shows that the facets of several meshes share a single header and count.
    QCOMPARE(bytes.size(), 84 + 50 * facets);
    QCOMPARE(bytes.left(80), QByteArray(80, '\0'));
    QCOMPARE(countField(bytes), facets);

    // Records: zero normal, the plate-space vertices of the chosen meshes in
    // order, zero attribute bytes.
    QByteArray expected;
    for (int m = 0; m < obj->getMeshCount(); ++m) {
        // The same choice as the writer has to make: a negative extruder keeps every mesh.
        if (extruder >= 0 && obj->getExtruder(m) != extruder)
            continue;
        const QByteArray plate = plateBytes(obj->getMesh(m));
        // One facet is 3 vertices of 12 bytes, hence the steps of 36.
        for (int f = 0; f < plate.size() / 36; ++f)
            expected += QByteArray(12, '\0') + plate.mid(36 * f, 36) + QByteArray(2, '\0');
    }
    QCOMPARE(bytes.mid(84), expected);
}

void tst_stl::saveObjectNothingToWrite()
{
    // Extruder 1 has a mesh without facets and extruder 3 has none; both give the same message,
    // and no file may be created.
    QScopedPointer<CPrintableObject> obj(objectWith({4, 0}));
    LogCapture log;
    QVERIFY(!saveObjectAsStl(obj.data(), path("none.stl"), false, 1));
    QVERIFY(!saveObjectAsStl(obj.data(), path("none.stl"), false, 3));
    QVERIFY(!saveObjectAsStl(nullptr, path("none.stl"), false, -1));
    QCOMPARE(log.lines(), (QStringList{"There is no mesh for extruder: 1", "There is no mesh for extruder: 3",
                                       "CPrintableObject *obj is Null pointer"}));
    QVERIFY(!QFile::exists(path("none.stl")));
}

void tst_stl::saveMeshAsStl_data()
{
    QTest::addColumn<int>("index");
    // Expected file size in bytes, or -1 if the save has to fail and leave no file.
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("message");
    QTest::newRow("filled mesh") << 0 << 84 + 50 * 4 << QString();
    // A single empty mesh is saved as a bare header with count 0, while saveObjectAsStl() refuses
    // to write one.
    QTest::newRow("empty mesh") << 1 << 84 << QString();
    QTest::newRow("index = count") << 2 << -1 << "Failed to save the STL wrong mesh number";
    QTest::newRow("negative index") << -1 << -1 << "Failed to save the STL wrong mesh number";
}

void tst_stl::saveMeshAsStl()
{
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(QString, message);
    QScopedPointer<CPrintableObject> obj(objectWith({4, 0}));
    // A password is set to show that this function ignores it: the header stays zero and the
    // vertices are stored plainly.
    setStlPassword(QStringLiteral("never used here"));
    LogCapture log;
    // The :: is needed because the test method of the same name hides the free function.
    QCOMPARE(::saveMeshAsStl(obj.data(), index, path("m.stl")), size >= 0);
    QCOMPARE(log.lines(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(QFile::exists(path("m.stl")), size >= 0);
    if (size >= 0) {
        const QByteArray bytes = readBytes(path("m.stl"));
        QCOMPARE(bytes.size(), size);
        QCOMPARE(bytes.left(80), QByteArray(80, '\0'));
        QCOMPARE(countField(bytes), (size - 84) / 50);
        // Offset 96 is the first vertex, after header, count and normal. For the empty mesh both
        // sides are empty, as its file ends at 84.
        QCOMPARE(bytes.mid(84 + 12, 36), plateBytes(obj->getMesh(index)).left(36));
    }
}

void tst_stl::writeReadRoundTrip()
{
    QScopedPointer<CPrintableObject> obj(objectWith({6, 2}));
    QVERIFY(saveObjectAsStl(obj.data(), path("r.stl"), false, -1));
    QFile file(path("r.stl"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    CPrintableObject back(QStringLiteral("r"));
    StlLoader loader;
    loader.setTargetObject(&back);
    QVERIFY(loader.readBinary(&file));
    // 6 + 2 facets give 24 vertices of 12 bytes. The file doesn't record where one mesh ends, so
    // both come back as one, in their old order.
    const QByteArray read(reinterpret_cast<const char*>(back.getLastMesh()->getVertices().constData()), 24 * 12);
    QCOMPARE(read, plateBytes(obj->getMesh(0)) + plateBytes(obj->getMesh(1)));
}

void tst_stl::failedOverwriteKeepsOldFile_data()
{
    QTest::addColumn<int>("facets");
    // 100 facets need 5084 bytes and 30000 need 1500084, both above the limit of 2000 set in the
    // test. The small file may fail only when buffered data is flushed, so that result has to be
    // checked too.
    QTest::newRow("fails when the file is flushed") << 100;
    QTest::newRow("fails in a block write") << 30000;
}

void tst_stl::failedOverwriteKeepsOldFile()
{
    QFETCH(int, facets);
    const QByteArray old = binaryStl(countingFacets(3));
    // Written before the limit applies; with 234 bytes it would fit anyway.
    QVERIFY(writeBytes(path("old.stl"), old));
    QScopedPointer<CPrintableObject> obj(objectWith({facets}));

    // Result and log lines are kept outside the block so that the checks run after the limit and
    // the log capture have ended.
    bool ok;
    QStringList lines;
    {
        FileSizeLimit limit(2000);
        LogCapture log;
        ok = saveObjectAsStl(obj.data(), path("old.stl"), false, -1);
        lines = log.lines();
    }

    QVERIFY(!ok);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.at(0).startsWith("Failed to save"));
    // The old file must survive byte for byte, so new data can't go straight into it.
    QCOMPARE(readBytes(path("old.stl")), old);
    // No partly written file may stay in the directory either.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"old.stl"});
}

QTEST_GUILESS_MAIN(tst_stl)
#include "tst_stl.moc"
