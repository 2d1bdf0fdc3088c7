// The ".kvpro" container and the project index, without a window.
#include "fileSizeLimit.h"
#include "mainwindow/projectfiles/CProjectContainer.h"
#include "mainwindow/projectfiles/ProjectIndex.h"

#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Builds a length field of the container: eight bytes, little-endian, signed. For example 4
// becomes 04 followed by seven zero bytes, and -1 becomes eight FF bytes, which the hostile rows
// use.
QByteArray number(qint64 value)
{
    char bytes[8];
    qToLittleEndian<qint64>(value, bytes);
    return QByteArray(bytes, 8);
}

// The record layout is name length, name, data length, data, with no separators. A wrong length
// therefore shifts the reading of everything behind it.
QByteArray fileRecord(const QByteArray& name, const QByteArray& data)
{
    return number(name.size()) + name + number(data.size()) + data;
}

// A folder is a record whose data length is zero, byte for byte the same as fileRecord(name, "").
QByteArray folderRecord(const QByteArray& name)
{
    return number(name.size()) + name + number(0);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array, so the tests compare against contents
// that are not empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file and folder below root, relative, sorted; files with their contents.
QStringList tree(const QString& root)
{
    QStringList entries;
    // Hidden and system entries are listed too, so a stray file cannot escape a comparison.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        // A folder ends in "/", a file reads "name=contents". Latin-1 turns each byte into one
        // character, so contents that are not valid UTF-8 still compare exactly.
        entries << (it.fileInfo().isDir() ? rel + "/" : rel + "=" + QString::fromLatin1(readFile(path)));
    }
    // QDirIterator promises no order, so the expected lists in the data rows are written in sorted
    // order.
    entries.sort();
    return entries;
}

} // namespace

// QtTest calls the private slots by name: a slot ending in _data fills the rows for the slot it is
// named after, and init() runs before each row, so no row sees files left by another.
class tst_projectcontainer : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void headerByteForByte();
    void roundTripWithProgress();
    void readerCases_data();
    void readerCases();
    void hostileContainers_data();
    void hostileContainers();
    void nameEncodings();
    void packerRefusesWhatCannotReadBack_data();
    void packerRefusesWhatCannotReadBack();
    void failedPackKeepsTheOldFile();

    void index_data();
    void index();

private:
    // Unpacks bytes into "work" inside a fresh root.
    bool unpackBytes(const QByteArray& bytes);
    QString work() const { return m_root->filePath("work"); }

    // Owns the temporary folder of the current row. Assigning a new one in init() deletes the old
    // folder from disk.
    std::unique_ptr<QTemporaryDir> m_root;
};

void tst_projectcontainer::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_root->path()).mkdir("work"));
}

// The container is written beside "work" and removed again after unpacking, so that
// hostileContainers() can expect "work" to be the only entry in the root.
bool tst_projectcontainer::unpackBytes(const QByteArray& bytes)
{
    const QString file = m_root->filePath("in.kvpro");
    if (!writeFile(file, bytes))
        return false;
    CProjectContainer container;
    const bool ok = container.unpack(file, work());
    QFile::remove(file);
    return ok;
}

void tst_projectcontainer::headerByteForByte()
{
    const QByteArray header = CProjectContainer::header();
    QCOMPARE(header.size(), 100);
    // The two text lines take 25 + 12 = 37 bytes, the zero byte sits at offset 37, and 62 newlines
    // fill offsets 38 to 99.
    QCOMPARE(header.left(37), QByteArray("korvalinder_project_file\nversion_2.0\n"));
    QCOMPARE(header.at(37), '\0');
    QCOMPARE(header.mid(38), QByteArray(62, '\n'));
}

void tst_projectcontainer::roundTripWithProgress()
{
    QTemporaryDir source;
    QDir dir(source.path());
    QVERIFY(writeFile(dir.filePath("job.kvpro"), "/cube.stl:0:0\n/job.veduv\n"));
    QVERIFY(dir.mkdir("files"));
    // The odd 7 bytes past 3 MiB leave a partial last block for any copy loop that works in
    // power-of-two blocks.
    QVERIFY(writeFile(dir.filePath("files/cube.stl"), QByteArray(3 * 1024 * 1024 + 7, 'x')));
    QVERIFY(writeFile(dir.filePath("files/cube.sup"), "rods"));
    QVERIFY(writeFile(dir.filePath("files/job.veduv"), "profile"));

    const QString file = m_root->filePath("job.kvpro");
    CProjectContainer packer;
    QSignalSpy packed(&packer, &CProjectContainer::progress);
    QVERIFY(packer.pack(source.path(), file));
    QCOMPARE(packed.last().at(0).toInt(), 100);

    // The index comes first and alone at the top, then the folder record.
    const QByteArray bytes = readFile(file);
    QCOMPARE(bytes.left(100), CProjectContainer::header());
    const QByteArray index("/cube.stl:0:0\n/job.veduv\n");
    // The index is 14 + 11 = 25 bytes, so its record spans 8 + 9 + 8 + 25 = 50 bytes, from offset
    // 100 to 149. The folder record must start at 150.
    QCOMPARE(bytes.mid(100, 8 + 9 + 8 + index.size()), fileRecord("job.kvpro", index));
    QCOMPARE(bytes.mid(100 + 8 + 9 + 8 + index.size(), 8 + 5 + 8), folderRecord("files"));

    CProjectContainer unpacker;
    QSignalSpy spy(&unpacker, &CProjectContainer::progress);
    QVERIFY(unpacker.unpack(file, work()));
    QCOMPARE(tree(work()), tree(source.path()));
    // Progress is a percentage that must rise with every signal, so 0 to 100 allows at most 101
    // signals however large the data is. Starting from -1 lets 0 be the first value.
    QVERIFY(spy.size() <= 101);
    int last = -1;
    for (const QList<QVariant>& signal : spy) {
        QVERIFY(signal.at(0).toInt() > last);
        last = signal.at(0).toInt();
    }
    QCOMPARE(last, 100);
}

void tst_projectcontainer::readerCases_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("result");
    const QByteArray header = CProjectContainer::header();
    QByteArray v3 = header;
    // Both version strings have the same length, so the header stays 100 bytes long and the record
    // still starts where the reader expects it.
    v3.replace("version_2.0", "version_3.0");
    QByteArray zeroPadded = header.left(38) + QByteArray(62, '\0');
    QTest::newRow("header only") << header << QStringList();
    QTest::newRow("version 3.0") << v3 + fileRecord("a", "1") << QStringList{"a=1"};
    QTest::newRow("zero padding") << zeroPadded + fileRecord("a", "1") << QStringList{"a=1"};
    // Folders do not nest: both land at the top, and a file belongs to the folder record read
    // last, hence "two/f=2".
    QTest::newRow("two folder records in a row")
        << header + folderRecord("one") + folderRecord("two") + fileRecord("f", "2")
        << QStringList{"one/", "two/", "two/f=2"};
    QTest::newRow("files at the top and in a folder")
        << header + fileRecord("i", "x") + folderRecord("d") + fileRecord("f", "y")
        << QStringList{"d/", "d/f=y", "i=x"};
    // The explicit 8 keeps the bytes behind the zero, which the plain constructor would drop. The
    // record claims all 8, yet the file must be called just "ok".
    QTest::newRow("a NUL cuts the name") << header + fileRecord(QByteArray("ok\0/../x", 8), "z") << QStringList{"ok=z"};
}

void tst_projectcontainer::readerCases()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, result);
    QVERIFY(unpackBytes(bytes));
    QCOMPARE(tree(work()), result);
}

void tst_projectcontainer::hostileContainers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray header = CProjectContainer::header();
    QByteArray magicAfterZero = header;
    // Prepending one byte and chopping one keeps the length at 100, so only the shifted magic can
    // cause the refusal.
    magicAfterZero.prepend('\0').chop(1);
    const QByteArray good = fileRecord("a", "data");
    QTest::newRow("magic after a zero byte") << magicAfterZero + good;
    QTest::newRow("short header") << header.left(99);
    for (const char* name : {"../x", "/x", "a/b", "a\\b", "..", ".", ""}) {
        QTest::addRow("file named \"%s\"", name) << header + fileRecord(name, "data");
        // The good record behind the folder keeps the rest of the container well formed, which
        // leaves the folder name as the reason to fail.
        QTest::addRow("folder named \"%s\"", name) << header + folderRecord(name) + good;
    }
    QTest::newRow("name length -1") << header + number(-1) + "a" + number(1) + "x";
    // All 300 name bytes are present, so the refusal must come from the length itself and not from
    // running out of input.
    QTest::newRow("name length 300") << header + fileRecord(QByteArray(300, 'n'), "x");
    QTest::newRow("name length 2^62") << header + number(qint64(1) << 62) + "a" + number(1) + "x";
    QTest::newRow("name length beyond the end") << header + number(20) + "abc";
    // The record claims 1 GiB of data and holds three bytes.
    QTest::newRow("data length beyond the end") << header + number(1) + "a" + number(1 << 30) + "xyz";
    QTest::newRow("data length -5") << header + number(1) + "a" + number(-5) + "xyz";
    QTest::newRow("cut in a name length") << header + number(1).left(5);
    QTest::newRow("cut in a name") << header + number(4) + "ab";
    QTest::newRow("cut in a data length") << header + number(1) + "a" + number(1).left(3);
    // The good record is 8 + 1 + 8 + 4 = 21 bytes; the cut leaves two of its four data bytes.
    QTest::newRow("cut in the data") << header + good.left(good.size() - 2);
    QTest::newRow("one folder record twice") << header + folderRecord("d") + folderRecord("d");
    QTest::newRow("a file then a folder of its name") << header + good + folderRecord("a");
}

// Each row fails, and nothing lands beside the target folder.
void tst_projectcontainer::hostileContainers()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!unpackBytes(bytes));
    QCOMPARE(QDir(m_root->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"work"});
    // What a failed unpack leaves inside "work" is not fixed here, except that no path or content
    // may hold "..".
    for (const QString& entry : tree(work()))
        QVERIFY2(!entry.contains(".."), qPrintable(entry));
}

void tst_projectcontainer::nameEncodings()
{
    const QByteArray header = CProjectContainer::header();
    // The first name is valid UTF-8. In the second, E8 followed by "s" is not, so it must be read
    // as Latin-1. Both sit in one container, so the choice is made per name.
    QVERIFY(unpackBytes(header + fileRecord("caf\xc3\xa9.stl", "u") + fileRecord("tr\xe8s.stl", "l")));
    QCOMPARE(QDir(work()).entryList(QDir::Files, QDir::Name),
             QStringList({QString::fromUtf8("café.stl"), QString::fromUtf8("très.stl")}));
    // The packer writes UTF-8.
    const QString file = m_root->filePath("names.kvpro");
    QVERIFY(CProjectContainer().pack(work(), file));
    QVERIFY(readFile(file).contains("caf\xc3\xa9.stl"));
}

void tst_projectcontainer::packerRefusesWhatCannotReadBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // An empty file would read back as a folder record.
    QTest::newRow("empty file") << "empty" << QByteArray() << "The file is empty: a project cannot hold it.";
    QTest::newRow("backslash") << "a\\b.stl" << QByteArray("x") << "A project cannot hold a name with \"\\\".";
    QTest::newRow("backslash in a folder")
        << "files\\x/b.stl" << QByteArray("x") << "A project cannot hold a name with \"\\\".";
}

// The refusal names the file and why, before anything is written.
void tst_projectcontainer::packerRefusesWhatCannotReadBack()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QVERIFY(QDir(work()).mkpath(QFileInfo(work() + "/" + file).path()));
    QVERIFY(writeFile(work() + "/" + file, bytes));
    CProjectContainer packer;
    QVERIFY(!packer.pack(work(), m_root->filePath("p.kvpro")));
    QVERIFY(!QFile::exists(m_root->filePath("p.kvpro")));
    // The failure names the entry that carries the bad name. For "files\x/b.stl" that is the
    // folder, not the file in it.
    const QString named = file.contains('/') ? QFileInfo(work() + "/" + file).path() : work() + "/" + file;
    QCOMPARE(packer.failure().file, named);
    QCOMPARE(packer.failure().reason, reason);
}

void tst_projectcontainer::failedPackKeepsTheOldFile()
{
    QTemporaryDir source;
    QVERIFY(writeFile(source.filePath("p.kvpro"), QByteArray(256 * 1024, 'i')));
    const QString target = m_root->filePath("old.kvpro");
    const QByteArray old("the old project");
    QVERIFY(writeFile(target, old));
    {
        // The source holds 256 KiB against a limit of 64 KiB, so packing must fail. The block ends
        // the limit's life before the checks below.
        FileSizeLimit limit(64 * 1024);
        QVERIFY(!CProjectContainer().pack(source.path(), target));
    }
    QCOMPARE(readFile(target), old);
    // The listing also proves that no partial or temporary file stays beside the target.
    QCOMPARE(QDir(m_root->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.kvpro"});

    // A folder that cannot be written, for root too: its path passes through a file.
    QVERIFY(!CProjectContainer().pack(source.path(), target + "/inner.kvpro"));
    QCOMPARE(readFile(target), old);
    QCOMPARE(QDir(m_root->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.kvpro"});
}

void tst_projectcontainer::index_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("meshes"); // empty: the index is refused
    QTest::addColumn<QString>("profile");
    const QString f = "/w/files/";
    QTest::newRow("slashes") << QByteArray("/cube.stl:0:0\n/cube__1.stl:1:1\n/job.veduv\n")
                             << QStringList{f + "cube.stl:0:0", f + "cube__1.stl:1:1"} << f + "job.veduv";
    // Backslashes come out as slashes. The last line has no newline and is accepted here, whereas
    // the same ending is refused in the first slash row below.
    QTest::newRow("backslashes") << QByteArray("\\cube.stl:1:0\n\\sub\\a.stl:0:1\n\\job.veduv")
                                 << QStringList{f + "cube.stl:1:0", f + "sub/a.stl:0:1"} << f + "job.veduv";
    // Only the last two colons split off the numbers, so the name keeps its own.
    QTest::newRow("colon in a name") << QByteArray("/c:d.stl:0:0\n/p.veduv\n") << QStringList{f + "c:d.stl:0:0"}
                                     << f + "p.veduv";
    // The explicit length carries the array past the zero byte; the mesh behind it must be
    // ignored.
    QTest::newRow("text after a zero byte")
        << QByteArray("/a.stl:0:0\n/p.veduv\n\0/b.stl:0:0\n", 31) << QStringList{f + "a.stl:0:0"} << f + "p.veduv";
    QTest::newRow("Latin-1") << QByteArray("/tr\xe8s.stl:0:0\n/p.veduv\n")
                             << QStringList{f + QString::fromUtf8("très.stl:0:0")} << f + "p.veduv";
    // These rows cover a missing final newline, an absent profile or mesh, paths that climb out or
    // start with two slashes, missing, non-numeric or negative numbers, and wrong endings.
    for (const char* bad :
         {"/a.stl:0:0\n/p.veduv", "/a.stl:0:0\n\n", "/p.veduv\n\n", "/../a.stl:0:0\n/p.veduv\n",
          "//etc/a.stl:0:0\n/p.veduv\n", "/a.stl:0:0\n/x/../../p.veduv\n", "/a.stl:0\n/p.veduv\n",
          "/a.stl:x:0\n/p.veduv\n", "/a.stl:0:-1\n/p.veduv\n", "/a.obj:0:0\n/p.veduv\n", "/a.stl:0:0\n/files/\n"})
        QTest::addRow("refused %s", QByteArray(bad).replace('\n', '|').constData())
            << QByteArray(bad) << QStringList() << QString();
}

void tst_projectcontainer::index()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, meshes);
    QFETCH(QString, profile);
    QStringList readMeshes;
    QString readProfile;
    const bool ok = ProjectIndex::read(text, "/w/files", &readMeshes, &readProfile);
    QCOMPARE(ok, !meshes.isEmpty());
    // A refused index must also leave both outputs empty, since those rows expect an empty list
    // and string.
    QCOMPARE(readMeshes, meshes);
    QCOMPARE(readProfile, profile);
}

QTEST_GUILESS_MAIN(tst_projectcontainer)
#include "tst_projectcontainer.moc"
