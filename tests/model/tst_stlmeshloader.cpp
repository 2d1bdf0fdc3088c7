/*
 * Exercises mesh loading and saving through MeshLoader and the free STL save functions, using
 * small generated models in a temporary directory. The queue tests feed project entries in and
 * drain them through loadNext() and the take functions. The load tests write a file, read it back
 * into a CPrintableObject and count vertices and rods. The save tests go the other way and compare
 * the bytes on disk. The test of support files changes the same few files step by step, so its
 * blocks depend on their order.
 */
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/MeshLoader.h"
#include "model/StlLoader.h"
#include "model/mesh.h"
#include "profiles/printSettings.h"
#include "stlFixtures.h"

#include <QtTest>

#include <cstring>

namespace {

// Facets of the one rod that withRod() adds: a long rod has 24.
constexpr int kRodFacets = 24;

// Puts one rod of length 5 on the object, at the object's own plate position. The expectations
// elsewhere rest on these numbers: kRodFacets on the rod's shape, and the refusal message "the
// value 5 of length" on the {5.0f} argument.
void addRod(CPrintableObject* obj)
{
    supportSettings s;
    s.BaseDiameter = 5.0;
    s.BaseHeight = 1.0;
    s.HeadDiameter = 1.0;
    s.HeadHeight = 1.0;
    s.RodDiameter = 2.0;
    s.DistanceBetweenRod = 5.0;
    float x, y;
    obj->getPosition(&x, &y);
    const float pos[2] = {x, y};
    obj->addSupports(pos, {glm::vec2(1.0f, 1.0f)}, {5.0f}, {0.0f}, {s}, nullptr);
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, not just every test function, so no row
// sees files written by another.
class tst_stlmeshloader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // Runs after a failed row too, so each row ends with the same password setting whatever
    // happened in it.
    void cleanup() { setStlPassword(QString()); }

    void filters();
    void projectQueue_data();
    void projectQueue();
    void emptyQueue();
    void pathRules_data();
    void pathRules();
    void loadByExtension_data();
    void loadByExtension();
    void supportFileBesideModel();
    void progress();
    void saveWithSupports_data();
    void saveWithSupports();
    void saveSupportAsStl_data();
    void saveSupportAsStl();

private:
    // Valid only after init() has created the directory. The name is joined to the directory
    // without checking that such a file exists.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Owns the directory on disk: destroying the QTemporaryDir removes it with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_stlmeshloader::init()
{
    // Replacing the pointer deletes the previous row's directory, so files such as s.stl or
    // rod.stl cannot be left over to satisfy or break an existence check.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_stlmeshloader::filters()
{
    MeshLoader loader;
    QCOMPARE(loader.getOpenFilter(), QStringLiteral("Mesh files ( *.stl *.STL);;STL Files (*.stl *.STL)"));
    QCOMPARE(loader.getSaveFilter(), QStringLiteral("STL Files (*.stl)"));
    QCOMPARE(loader.getWriteExtensions(), QStringLiteral("stl"));
}

// An entry has the form path:extruder:mergeFlag. The expected lists hold what remains after
// entries that are not models have been dropped.
void tst_stlmeshloader::projectQueue_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<int>>("extruders");
    QTest::addColumn<QList<int>>("mergeFlags");
    QTest::newRow("entry") << QStringList{"/p/files/part_1.stl:1:1"} << QStringList{"/p/files/part_1.stl"}
                           << QList<int>{1} << QList<int>{1};
    QTest::newRow("not a model") << QStringList{"/p/files/notes.txt:0:0"} << QStringList() << QList<int>()
                                 << QList<int>();
    // The queue matches the suffix case-sensitively and drops this entry, whereas fileSuffix()
    // turns "part.STL" into "stl" in pathRules().
    QTest::newRow("upper-case suffix") << QStringList{"/p/A.STL:1:0"} << QStringList() << QList<int>() << QList<int>();
    // Splitting at the first colon would give "/home/u/a"; the path has to keep its own colon and
    // lose just the two trailing fields.
    QTest::newRow("colon in the path") << QStringList{"/home/u/a:b/x.stl:2:0"} << QStringList{"/home/u/a:b/x.stl"}
                                       << QList<int>{2} << QList<int>{0};
    QTest::newRow("no merge flag") << QStringList{"/p/x.stl:1"} << QStringList{"/p/x.stl"} << QList<int>{1}
                                   << QList<int>{0};
    // The number lists are empty here, so the take loops in projectQueue() do not run and the row
    // checks the path alone.
    QTest::newRow("path only") << QStringList{"/p/x.stl"} << QStringList{"/p/x.stl"} << QList<int>() << QList<int>();
    // Text that is not a number counts as 0 and does not cost the entry its place in the queue.
    QTest::newRow("not numbers") << QStringList{"/p/x.stl:one:two"} << QStringList{"/p/x.stl"} << QList<int>{0}
                                 << QList<int>{0};
    // A dropped entry must take its numbers with it. If the 1:1 of readme.md stayed queued, it
    // would be handed out as the numbers of b.stl.
    QTest::newRow("several") << QStringList{"/p/a.stl:0:0", "/p/readme.md:1:1", "/p/b.stl:1:1"}
                             << QStringList{"/p/a.stl", "/p/b.stl"} << QList<int>{0, 1} << QList<int>{0, 1};
}

void tst_stlmeshloader::projectQueue()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, files);
    QFETCH(QList<int>, extruders);
    QFETCH(QList<int>, mergeFlags);
    MeshLoader loader(entries);
    QStringList queued;
    LogCapture log; // the files do not exist
    // getNextFile() only peeks, so calling it twice per round is harmless; loadNext() is what
    // moves the queue on. The limit of 10 ends the loop even if the queue never empties.
    for (int i = 0; i < 10 && !loader.getNextFile().isEmpty(); ++i) {
        queued << loader.getNextFile();
        CPrintableObject obj(QStringLiteral("q"));
        // Loading fails because the file is missing, yet the entry must still leave the queue, or
        // the same path would be collected again.
        QVERIFY(!loader.loadNext(&obj));
    }
    QCOMPARE(queued, files);
    QList<int> e, m;
    // Extruders and merge flags are taken after the files are used up, so loading a file must not
    // consume them.
    for (int i = 0; i < extruders.size(); ++i)
        e << loader.takeNextExtruder();
    for (int i = 0; i < mergeFlags.size(); ++i)
        m << loader.takeNextMergeFlag();
    QCOMPARE(e, extruders);
    QCOMPARE(m, mergeFlags);
}

// An exhausted queue answers with an empty name and zeros, and loadNext() reports failure instead
// of touching a missing entry.
void tst_stlmeshloader::emptyQueue()
{
    MeshLoader loader;
    CPrintableObject obj(QStringLiteral("e"));
    QCOMPARE(loader.getNextFile(), QString());
    QCOMPARE(loader.takeNextExtruder(), 0);
    QCOMPARE(loader.takeNextMergeFlag(), 0);
    QVERIFY(!loader.loadNext(&obj));
}

// The two functions cut at different dots: the suffix starts after the first dot of the file name,
// the support name replaces what follows the last one. For lid.old.stl that gives "old.stl" and
// "lid.old.sup".
void tst_stlmeshloader::pathRules_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("supports");
    QTest::newRow("two dots") << "/m/lid.old.stl"
                              << "old.stl"
                              << "/m/lid.old.sup";
    QTest::newRow("dot folder") << "/home/u/.cfg/part.STL"
                                << "stl"
                                << "/home/u/.cfg/part.sup";
    // Dots in folder names must not count. Searching the whole path would find a suffix of
    // "local/model" here.
    QTest::newRow("dot folder, no suffix") << "/home/u/.local/model"
                                           << ""
                                           << "";
    QTest::newRow("dotted folder, no suffix") << "/data/v1.2/model"
                                              << ""
                                              << "";
    QTest::newRow("relative") << "parts/gear.stl"
                              << "stl"
                              << "parts/gear.sup";
    QTest::newRow("no dot") << "model"
                            << ""
                            << "";
}

void tst_stlmeshloader::pathRules()
{
    QFETCH(QString, model);
    QFETCH(QString, suffix);
    QFETCH(QString, supports);
    QCOMPARE(MeshLoader::fileSuffix(model), suffix);
    QCOMPARE(MeshLoader::supportFileName(model), supports);
}

void tst_stlmeshloader::loadByExtension_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::newRow("stl") << "stl" << true << QString();
    // fileSuffix() returns "old.stl" for a name like lid.old.stl, so load() has to accept it as
    // STL.
    QTest::newRow("old.stl") << "old.stl" << true << QString();
    // A known but unsupported format logs a message, while the unknown one in the next row fails
    // silently.
    QTest::newRow("obj") << "obj" << false << "Sorry, this feature is not yet implemented.";
    QTest::newRow("other") << "txt" << false << QString();
}

void tst_stlmeshloader::loadByExtension()
{
    QFETCH(QString, ext);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    // The file name has no suffix, so the format can come only from the ext argument. Two facets
    // give the 6 vertices expected below.
    QVERIFY(writeBytes(path("model"), binaryStl(countingFacets(2))));
    CPrintableObject obj(QStringLiteral("l"));
    MeshLoader loader;
    LogCapture log;
    QCOMPARE(loader.load(&obj, path("model"), ext), ok);
    QCOMPARE(log.lines(), message.isEmpty() ? QStringList() : QStringList{message});
    // getLastMesh() is dereferenced after a failed load as well, so the object must have a mesh
    // even then, with no vertices in it.
    QCOMPARE(obj.getLastMesh()->getVertexCount(), ok ? 6 : 0);
}

void tst_stlmeshloader::supportFileBesideModel()
{
    QScopedPointer<CPrintableObject> source(objectWith({3}));
    addRod(source.data());
    QVERIFY(source->saveSupports(path("lid.old.sup")));
    // Saved without rods, so a rod found after loading can come only from the .sup file.
    QVERIFY(saveObjectAsStl(source.data(), path("lid.old.stl"), false, -1));
    // Three facets need 84 + 3 * 50 = 234 bytes. Cutting at 150 ends the file 16 bytes into the
    // second facet.
    QVERIFY(writeBytes(path("broken.stl"), binaryStl(countingFacets(3)).left(150)));
    QVERIFY(QFile::copy(path("lid.old.sup"), path("broken.sup")));

    MeshLoader loader;
    loader.setMachineHeight(200);
    CPrintableObject loaded(QStringLiteral("lid"));
    QVERIFY(loader.load(&loaded, path("lid.old.stl"), MeshLoader::fileSuffix(path("lid.old.stl"))));
    QCOMPARE(loaded.getSupportCount(), 1);

    // The 5 mm rod on a machine 4 mm high.
    loader.setMachineHeight(4);
    CPrintableObject low(QStringLiteral("low"));
    QVERIFY(loader.load(&low, path("lid.old.stl"), QStringLiteral("stl")));
    // Refused rods do not fail the load: it returns true and the reason is kept in
    // supportRefusal(). The message counts rods from 1, while getSupport() counts from 0.
    QCOMPARE(low.getSupportCount(), 0);
    QCOMPARE(loader.supportRefusal(), QStringLiteral("The supports in lid.old.sup were not loaded: "
                                                     "the value 5 of length of rod 1 is outside its limits."));
    // The same loader serves the remaining loads, which would otherwise refuse the rod for its
    // length.
    loader.setMachineHeight(200);

    // Looked for even when the mesh cannot be read.
    CPrintableObject broken(QStringLiteral("broken"));
    LogCapture log;
    QVERIFY(!loader.load(&broken, path("broken.stl"), QStringLiteral("stl")));
    QCOMPARE(broken.getSupportCount(), 1);

    // No file beside the model: no rods.
    QVERIFY(QFile::remove(path("lid.old.sup")));
    CPrintableObject plain(QStringLiteral("plain"));
    QVERIFY(loader.load(&plain, path("lid.old.stl"), QStringLiteral("stl")));
    QCOMPARE(plain.getSupportCount(), 0);
    QVERIFY(loader.supportRefusal().isEmpty());

    // A rod no printer could make: the model comes without its rods, and the
    // user is told which file and which value.
    QByteArray absurd = readBytes(path("broken.sup"));
    const float negative = -2.0f;
    // Overwrites the four bytes at offset 48 with -2. The message expected below names that float
    // as RodDiameter of rod 1, so a change to the .sup layout has to be followed here.
    std::memcpy(absurd.data() + 12 + 36, &negative, 4);
    QVERIFY(writeBytes(path("lid.old.sup"), absurd));
    CPrintableObject refused(QStringLiteral("refused"));
    QVERIFY(loader.load(&refused, path("lid.old.stl"), QStringLiteral("stl")));
    QCOMPARE(refused.getLastMesh()->getVertexCount(), 9);
    QCOMPARE(refused.getSupportCount(), 0);
    QCOMPARE(loader.supportRefusal(), QStringLiteral("The supports in lid.old.sup were not loaded: "
                                                     "the value -2 of RodDiameter of rod 1 is outside its limits."));
    // The next load starts afresh.
    QVERIFY(QFile::remove(path("lid.old.sup")));
    CPrintableObject next(QStringLiteral("next"));
    QVERIFY(loader.load(&next, path("lid.old.stl"), QStringLiteral("stl")));
    QVERIFY(loader.supportRefusal().isEmpty());
}

void tst_stlmeshloader::progress()
{
    QVERIFY(writeBytes(path("four.stl"), binaryStl(countingFacets(4))));
    // Allocated on the heap because the destructor emits too: four facets give 25, 50, 75 and 100,
    // and deleting the loader adds the second 100. The spy must outlive the loader to record it.
    auto* loader = new MeshLoader;
    QSignalSpy spy(loader, &MeshLoader::progress);
    CPrintableObject obj(QStringLiteral("p"));
    QVERIFY(loader->load(&obj, path("four.stl"), QStringLiteral("stl")));
    delete loader;
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values << args.at(0).toInt();
    QCOMPARE(values, (QList<int>{25, 50, 75, 100, 100}));

    // A loader that never ran a job still fills the progress bar.
    auto* idle = new MeshLoader;
    QSignalSpy idleSpy(idle, &MeshLoader::progress);
    delete idle;
    QCOMPARE(idleSpy.count(), 1);
    QCOMPARE(idleSpy.at(0).at(0).toInt(), 100);
}

// With extruder -1 the mesh is written; with 1 its three facets are left out, but the rods still
// go in if asked for. A facets value of -1 means that save() must fail.
void tst_stlmeshloader::saveWithSupports_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<bool>("withSupports");
    QTest::addColumn<int>("extruder");
    QTest::addColumn<int>("facets");
    QTest::newRow("plate with rods") << "stl" << true << -1 << 3 + kRodFacets;
    QTest::newRow("without rods") << "stl" << false << -1 << 3;
    QTest::newRow("rods only") << "stl" << true << 1 << kRodFacets;
    QTest::newRow("nothing") << "stl" << false << 1 << -1;
    QTest::newRow("other extension") << "obj" << true << -1 << -1;
}

void tst_stlmeshloader::saveWithSupports()
{
    QFETCH(QString, ext);
    QFETCH(bool, withSupports);
    QFETCH(int, extruder);
    QFETCH(int, facets);
    QScopedPointer<CPrintableObject> obj(objectWith({3}));
    addRod(obj.data());
    MeshLoader loader;
    LogCapture log;
    QCOMPARE(loader.save(obj.data(), path("s.stl"), ext, withSupports, extruder), facets > 0);
    // A failed save must leave no file behind, not even an empty one.
    QCOMPARE(QFile::exists(path("s.stl")), facets > 0);
    if (facets > 0) {
        const QByteArray bytes = readBytes(path("s.stl"));
        QCOMPARE(bytes.size(), 84 + 50 * facets);
        QCOMPARE(countField(bytes), facets);
        // Rods come after the meshes, with their plate-space vertices.
        const mesh* rod = obj->getSupport(0)->getMesh();
        // Skips the 84 bytes of header and count, the mesh facets and the 12-byte normal of the
        // rod's first facet: with 3 mesh facets that is 84 + 150 + 12 = 246. The next 36 bytes are
        // three vertices of three floats, compared bit for bit.
        if (withSupports)
            QCOMPARE(bytes.mid(84 + 50 * (facets - kRodFacets) + 12, 36),
                     QByteArray(reinterpret_cast<const char*>(rod->getTransformedVertices().constData()), 36));
    }
}

void tst_stlmeshloader::saveSupportAsStl_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("ok");
    QTest::newRow("first rod") << 0 << true;
    QTest::newRow("index = count") << 1 << false;
    QTest::newRow("negative") << -1 << false;
}

void tst_stlmeshloader::saveSupportAsStl()
{
    QFETCH(int, index);
    QFETCH(bool, ok);
    QScopedPointer<CPrintableObject> obj(objectWith({3}));
    addRod(obj.data());
    LogCapture log;
    // The leading :: is needed because the test slot of the same name hides the free function.
    QCOMPARE(::saveSupportAsStl(obj.data(), index, path("rod.stl")), ok);
    QCOMPARE(log.lines(), ok ? QStringList() : QStringList{"Failed to save the STL wrong support index"});
    QCOMPARE(QFile::exists(path("rod.stl")), ok);
    // 84 + 50 * 24 = 1284 bytes: the rod alone, without the object's three facets.
    if (ok)
        QCOMPARE(readBytes(path("rod.stl")).size(), 84 + 50 * kRodFacets);
}

QTEST_GUILESS_MAIN(tst_stlmeshloader)
#include "tst_stlmeshloader.moc"
