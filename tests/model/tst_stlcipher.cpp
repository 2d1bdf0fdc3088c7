/*
 * Checks password-protected binary STL files from save to reload. A save with a password set puts
 * "encrypted:" and the password's digest in the 80-byte header and XORs each facet's 36 vertex
 * bytes with an RC4 keystream. The password and the cipher flag are state outside the test class,
 * shared by saving, detection, checking and loading. Order therefore matters: detection clears the
 * password, so it has to be set again before the check and the load. The helpers build marked
 * headers, cut out facets and reload files so that the tests can compare exact bytes.
 */
#include "crypto/Rc4Key.h"
#include "crypto/rc4.h"
#include "model/CPrintableObject.h"
#include "model/StlCipher.h"
#include "model/StlLoader.h"
#include "model/mesh.h"
#include "stlFixtures.h"

#include <QtConcurrent>
#include <QtTest>

#include <atomic>

namespace {

const QString kPassword = QStringLiteral("secret-pass");
// Seven Cyrillic characters: keys as six "?".
const QString kOutsideLatin1 = QString::fromUtf8("\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c\xd0\xb9");

// Three facets, the first and the last with the same vertices.
CPrintableObject* sampleObject()
{
    // The caller owns the returned object; the tests hold it in a QScopedPointer.
    auto* obj = new CPrintableObject(QStringLiteral("sample"));
    // Nine floats per facet. Facet 1 has fractions and negative values, and facets 0 and 2 are
    // equal so that a keystream running on from facet to facet would show up as different bytes.
    const QVector<float> v = {0,     0,  0, 10, 0, 0, 0, 10, 0, 1.5f, -2, 3,  4, 5,
                              6.25f, -7, 8, 9,  0, 0, 0, 10, 0, 0,    0,  10, 0};
    obj->getLastMesh()->allocate(3);
    for (int f = 0; f < 3; ++f)
        obj->getLastMesh()->addTriangle(v.constData() + 9 * f);
    obj->prepareAfterLoad();
    return obj;
}

// A binary STL has an 80-byte header and a 4-byte count, then 50 bytes per facet: 12 for the
// normal, 36 for the vertices, 2 for the attribute. Facet 1 thus has its vertices at 84 + 50 + 12
// = 146.
QByteArray vertexBytes(const QByteArray& stl, int facet)
{
    return stl.mid(84 + 50 * facet + 12, 36);
}

// XOR undoes itself, so this both enciphers and deciphers. The stream repeats when it is shorter
// than the data and must not be empty, as its size is the divisor. The argument is taken by value,
// so the caller's bytes stay as they were.
QByteArray xored(QByteArray bytes, const QByteArray& stream)
{
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ stream[i % stream.size()]);
    return bytes;
}

// Model-space vertices as readBinary leaves them, before prepareAfterLoad.
QByteArray readVertices(const QString& file)
{
    // A file that can't be opened or read gives an empty array, which then fails the comparison
    // with the expected vertices.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    CPrintableObject obj(QStringLiteral("read"));
    StlLoader loader;
    loader.setTargetObject(&obj);
    if (!loader.readBinary(&f))
        return QByteArray();
    const mesh* m = obj.getLastMesh();
    // Three 4-byte floats make 12 bytes per vertex. The constructor copies them, so the result
    // outlives the local object.
    return QByteArray(reinterpret_cast<const char*>(m->getVertices().constData()), m->getVertexCount() * 12);
}

// Pads with zero bytes or cuts to exactly 80, since the count must start at offset 80. The mark
// and a 32-character digest take 42 bytes, leaving 38 zeros; an empty text gives an all-zero
// header.
QByteArray markedHeader(const QByteArray& text)
{
    return text.leftJustified(80, '\0', true);
}

} // namespace

class tst_stlcipher : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // Runs after a failed test too, so a password left set can't reach the next one.
    void cleanup() { setStlPassword(QString()); }

    void digest();
    void roundTrip_data();
    void roundTrip();
    void wrongPasswordRefused();
    void detectionAndCheck_data();
    void detectionAndCheck();
    void detectionResetsState();
    void checkFailures();
    void shortPasswordNotWritten_data();
    void shortPasswordNotWritten();
    void shortPasswordFileStillReads();
    void outsideLatin1FileStillReads();
    void emptyPasswordWritesPlain();
    void loadBesideRandomKeyUse();
    // Runs for real where the crypto library offers no MD5 (see CMakeLists).
    void missingDigestRefusesEveryPassword();

private:
    // Usable only once init() has created the directory.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_stlcipher::init()
{
    // Runs before every data row as well, so rows that reuse a file name never see each other's
    // files.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    setStlPassword(QString());
}

void tst_stlcipher::digest()
{
    // MD5 of the UTF-16LE code units.
    QCOMPARE(stlPasswordDigest(QStringLiteral("password")), QStringLiteral("B0047D206013EA56A72A765E2530F165"));
}

void tst_stlcipher::roundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("ascii") << kPassword;
    // The shortest length that can be written; shortPasswordNotWritten() has five characters
    // refused.
    QTest::newRow("six characters") << QStringLiteral("abcdef");
    // Two characters above ASCII but within Latin-1, so the save must accept them.
    QTest::newRow("latin-1") << QString::fromUtf8("p\xc3\xa4ssw\xc3\xb6rd");
}

void tst_stlcipher::roundTrip()
{
    QFETCH(QString, password);
    QScopedPointer<CPrintableObject> obj(sampleObject());
    setStlPassword(password);
    QVERIFY(saveObjectAsStl(obj.data(), path("e.stl"), false, -1));
    setStlPassword(QString());

    const QByteArray stl = readBytes(path("e.stl"));
    QCOMPARE(stl.size(), 84 + 3 * 50);
    QCOMPARE(stl.left(80), markedHeader("encrypted:" + stlPasswordDigest(password).toLatin1()));
    QCOMPARE(countField(stl), 3);
    // 36 bytes cover one facet's vertices, so the stream never wraps here and each facet is
    // compared from its start.
    const QByteArray stream = Rc4Key::fromText(password).keystream(36);
    const QByteArray plate = plateBytes(obj->getLastMesh());
    for (int f = 0; f < 3; ++f) {
        // Only the vertices are enciphered: the normal and the attribute bytes stay zero.
        QCOMPARE(stl.mid(84 + 50 * f, 12), QByteArray(12, '\0'));
        QCOMPARE(vertexBytes(stl, f), xored(plate.mid(36 * f, 36), stream));
        QCOMPARE(stl.mid(84 + 50 * f + 48, 2), QByteArray(2, '\0'));
    }
    // The same keystream for every facet.
    QCOMPARE(vertexBytes(stl, 0), vertexBytes(stl, 2));

    // The main window's sequence: detect, set the password, check, load.
    QVERIFY(isEncryptedStl(path("e.stl"), QStringLiteral("stl")));
    // Has to come after detection, which empties the stored password.
    setStlPassword(password);
    QVERIFY(checkStlPassword(path("e.stl"), QStringLiteral("stl")));
    QCOMPARE(readVertices(path("e.stl")), plate);
    CPrintableObject loaded(QStringLiteral("loaded"));
    StlLoader loader;
    QVERIFY(loader.loadMesh(&loaded, path("e.stl")));
    float x, y, z, ox, oy, oz;
    loaded.getSize(&x, &y, &z);
    obj->getSize(&ox, &oy, &oz);
    QCOMPARE(x, ox);
    QCOMPARE(z, oz);
}

void tst_stlcipher::wrongPasswordRefused()
{
    QScopedPointer<CPrintableObject> obj(sampleObject());
    setStlPassword(QStringLiteral("password1"));
    QVERIFY(saveObjectAsStl(obj.data(), path("one.stl"), false, -1));
    setStlPassword(QStringLiteral("password2"));
    QVERIFY(saveObjectAsStl(obj.data(), path("two.stl"), false, -1));

    // The password in force is still "password2", while the file carries the digest of
    // "password1".
    QVERIFY(!checkStlPasswordHeader(path("one.stl")));
    // Differs only in the case of one letter, which must be enough for a refusal.
    setStlPassword(QStringLiteral("Password1"));
    QVERIFY(!checkStlPasswordHeader(path("one.stl")));
    setStlPassword(QStringLiteral("password1"));
    QVERIFY(checkStlPasswordHeader(path("one.stl")));

    // Only the last character differs: the facets are the same, the digests not.
    const QByteArray one = readBytes(path("one.stl"));
    const QByteArray two = readBytes(path("two.stl"));
    QVERIFY(one.left(80) != two.left(80));
    // From offset 80 on, count and facets match: the ninth character doesn't change the keystream,
    // so the header digest is what tells the two passwords apart.
    QCOMPARE(one.mid(80), two.mid(80));
}

void tst_stlcipher::detectionAndCheck_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("detected");
    QTest::addColumn<bool>("accepted");
    const QByteArray digest = stlPasswordDigest(kPassword).toLatin1();
    QTest::newRow("as written") << "encrypted:" + digest << true << true;
    // Both the mark and the digest are compared without regard to case.
    QTest::newRow("mark upper case, digest lower case") << "ENCRYPTED:" + digest.toLower() << true << true;
    QTest::newRow("leading spaces") << "   encrypted:" + digest << true << true;
    // Detection needs only the mark; acceptance needs the matching digest as well.
    QTest::newRow("other digest") << "encrypted:" + stlPasswordDigest("other-pass").toLatin1() << true << false;
    // In this row and the next two the mark is not the first text in the header or lacks its
    // colon, so the file counts as plain even with the right digest.
    QTest::newRow("solid first") << "solid encrypted:" + digest << false << false;
    QTest::newRow("word later in a plain header") << "exported encrypted:" + digest << false << false;
    QTest::newRow("word without the colon") << "encrypted " + digest << false << false;
    QTest::newRow("zero header") << QByteArray() << false << false;
}

void tst_stlcipher::detectionAndCheck()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, detected);
    QFETCH(bool, accepted);
    const QVector<float> v = countingFacets(2);
    // The facets are plain in every row; they are read back only where the header isn't marked.
    QVERIFY(writeBytes(path("h.stl"), binaryStl(v, kFacetsInFile, markedHeader(header))));
    QCOMPARE(isEncryptedStl(path("h.stl"), QStringLiteral("stl")), detected);
    QCOMPARE(stlCipherFlag(), detected);
    setStlPassword(kPassword);
    // The extension is given in upper case here and in lower case above; both spellings must work.
    QCOMPARE(checkStlPassword(path("h.stl"), QStringLiteral("STL")), accepted);

    // A file that is not marked opens as a plain STL.
    if (!detected) {
        setStlPassword(QString());
        QCOMPARE(readVertices(path("h.stl")), QByteArray(reinterpret_cast<const char*>(v.constData()), v.size() * 4));
    }
}

void tst_stlcipher::detectionResetsState()
{
    QVERIFY(writeBytes(path("plain.stl"), binaryStl(countingFacets(1))));
    // "00" is no full digest, but detection goes by the mark alone.
    QVERIFY(writeBytes(path("marked.stl"), binaryStl(countingFacets(1), kFacetsInFile, markedHeader("encrypted:00"))));
    // Set before each detection so that the empty password afterwards can only come from the
    // detection itself.
    setStlPassword(kPassword);
    QVERIFY(!readStlEncryptionFlag(path("plain.stl")));
    QCOMPARE(stlPassword(), QString());
    QVERIFY(!stlCipherFlag());
    setStlPassword(kPassword);
    QVERIFY(readStlEncryptionFlag(path("marked.stl")));
    QCOMPARE(stlPassword(), QString());
    QVERIFY(stlCipherFlag());

    // Other extensions are not looked at and leave the state alone.
    setStlPassword(kPassword);
    QVERIFY(!isEncryptedStl(path("marked.stl"), QStringLiteral("obj")));
    QCOMPARE(stlPassword(), kPassword);
    QVERIFY(!checkStlPassword(path("marked.stl"), QStringLiteral("Stl")));
}

void tst_stlcipher::checkFailures()
{
    LogCapture log;
    QVERIFY(!readStlEncryptionFlag(path("missing.stl")));
    QVERIFY(!checkStlPasswordHeader(path("missing.stl")));
    setStlPassword(kPassword);
    QVERIFY(!checkStlPasswordHeader(path("missing.stl")));
    const QString missing = QStringLiteral("\"%1\" doesn't exist").arg(path("missing.stl"));
    // The second call logs the empty password and not the missing file, so the password is tested
    // before the file is looked for.
    QCOMPARE(log.lines(), (QStringList{missing, "Password is empty", missing}));
}

void tst_stlcipher::shortPasswordNotWritten_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::newRow("1 character") << QStringLiteral("a") << "STL password too short";
    QTest::newRow("5 characters") << QStringLiteral("12345") << "STL password too short";
    // Seven characters, so length is not the reason for this refusal.
    QTest::newRow("outside latin-1") << kOutsideLatin1 << "STL password has characters outside Latin-1";
    QTest::newRow("mixed") << QString::fromUtf8("pass\xe2\x82\xacword")
                           << "STL password has characters outside Latin-1";
}

void tst_stlcipher::shortPasswordNotWritten()
{
    QFETCH(QString, password);
    QFETCH(QString, message);
    QScopedPointer<CPrintableObject> obj(sampleObject());
    // An existing file shows that a refused save leaves its target untouched, which rules out
    // opening it for writing before the password is checked.
    QVERIFY(writeBytes(path("s.stl"), "old content"));
    setStlPassword(password);
    // Created just before the save, so the single expected line comes from the save.
    LogCapture log;
    QVERIFY(!saveObjectAsStl(obj.data(), path("s.stl"), false, -1));
    QCOMPARE(log.lines(), QStringList{message});
    QCOMPARE(readBytes(path("s.stl")), QByteArray("old content"));
}

void tst_stlcipher::shortPasswordFileStillReads()
{
    // Such files carry the mark and digest over plain vertices; they read
    // back with their password.
    const QVector<float> v = countingFacets(2);
    const QByteArray header = markedHeader("encrypted:" + stlPasswordDigest("abc").toLatin1());
    QVERIFY(writeBytes(path("short.stl"), binaryStl(v, kFacetsInFile, header)));
    QVERIFY(isEncryptedStl(path("short.stl"), QStringLiteral("stl")));
    setStlPassword(QStringLiteral("abc"));
    QVERIFY(checkStlPassword(path("short.stl"), QStringLiteral("stl")));
    // Two facets of nine 4-byte floats make 72 bytes. The password is below the six-character
    // minimum, so the reader must leave the vertices as they are.
    QCOMPARE(readVertices(path("short.stl")), QByteArray(reinterpret_cast<const char*>(v.constData()), 72));
}

void tst_stlcipher::outsideLatin1FileStillReads()
{
    // As older builds wrote them: every such character keyed as "?".
    const QVector<float> v = countingFacets(2);
    const QByteArray plain(reinterpret_cast<const char*>(v.constData()), 72);
    QByteArray stl =
        binaryStl(v, kFacetsInFile, markedHeader("encrypted:" + stlPasswordDigest(kOutsideLatin1).toLatin1()));
    const QByteArray stream = Rc4Key::fromBytes("??????").keystream(36);
    for (int f = 0; f < 2; ++f)
        stl.replace(84 + 50 * f + 12, 36, xored(plain.mid(36 * f, 36), stream));
    QVERIFY(writeBytes(path("old.stl"), stl));
    QVERIFY(isEncryptedStl(path("old.stl"), QStringLiteral("stl")));
    setStlPassword(kOutsideLatin1);
    QVERIFY(checkStlPassword(path("old.stl"), QStringLiteral("stl")));
    QCOMPARE(readVertices(path("old.stl")), plain);
}

void tst_stlcipher::emptyPasswordWritesPlain()
{
    QScopedPointer<CPrintableObject> obj(sampleObject());
    setStlPassword(QString());
    QVERIFY(saveObjectAsStl(obj.data(), path("p.stl"), false, -1));
    const QByteArray stl = readBytes(path("p.stl"));
    QCOMPARE(stl.left(80), QByteArray(80, '\0'));
    // Facet 1 is the one whose values differ from the other two.
    QCOMPARE(vertexBytes(stl, 1), plateBytes(obj->getLastMesh()).mid(36, 36));
    QVERIFY(!isEncryptedStl(path("p.stl"), QStringLiteral("stl")));
}

void tst_stlcipher::loadBesideRandomKeyUse()
{
    QScopedPointer<CPrintableObject> obj(sampleObject());
    setStlPassword(kPassword);
    QVERIFY(saveObjectAsStl(obj.data(), path("c.stl"), false, -1));
    const QByteArray plate = plateBytes(obj->getLastMesh());

    // Another job keeps changing and using the shared RC4 key meanwhile.
    std::atomic<bool> stop(false);
    // The job holds a reference to the local flag, so it must have finished before this function
    // returns.
    QFuture<void> other = QtConcurrent::run([&stop] {
        QByteArray line("G1 X10 Y10 E1\n");
        while (!stop) {
            rc4GenerateRandomKey();
            rc4Crypt(line.data(), line.size());
        }
    });
    // A failing QVERIFY returns at once, which would leave the job running with a dangling
    // reference. The outcome is collected here and verified only after the job has been stopped
    // and waited for.
    bool allRead = true;
    for (int round = 0; round < 50 && allRead; ++round) {
        QFuture<QByteArray> load = QtConcurrent::run([this] { return readVertices(path("c.stl")); });
        // result() blocks, so the loads run one after another, each beside the key-changing job;
        // the first mismatch ends the loop.
        allRead = load.result() == plate;
    }
    stop = true;
    other.waitForFinished();
    QVERIFY(allRead);
}

void tst_stlcipher::missingDigestRefusesEveryPassword()
{
    if (!stlPasswordDigest(kPassword).isEmpty()) {
        // With the variable set, a working digest is a failure instead of a skip, so a build meant
        // to lack MD5 can't pass by skipping this test.
        QVERIFY2(!qEnvironmentVariableIsSet("KORV_EXPECT_NO_MD5"), "the crypto library still offers MD5");
        QSKIP("MD5 is available here");
    }
    setStlPassword(kPassword);
    // With no digest to compute, the first header would equal an empty result in a bare
    // comparison; the second has a digest of the usual length. Both must be refused.
    for (const QByteArray& header : {QByteArray("encrypted:"), "encrypted:" + QByteArray(32, 'A')}) {
        QVERIFY(writeBytes(path("h.stl"), binaryStl(countingFacets(1), kFacetsInFile, markedHeader(header))));
        QVERIFY2(!checkStlPasswordHeader(path("h.stl")), header);
    }

    // An enciphered file cannot be written; a plain one still can.
    QScopedPointer<CPrintableObject> obj(sampleObject());
    LogCapture log;
    QVERIFY(!saveObjectAsStl(obj.data(), path("e.stl"), false, -1));
    QVERIFY(!QFile::exists(path("e.stl")));
    // Looks for the message among the logged lines and allows others beside it.
    QVERIFY(log.lines().contains(QStringLiteral("No digest for the STL password header")));
    setStlPassword(QString());
    QVERIFY(saveObjectAsStl(obj.data(), path("e.stl"), false, -1));
}

QTEST_GUILESS_MAIN(tst_stlcipher)
#include "tst_stlcipher.moc"
