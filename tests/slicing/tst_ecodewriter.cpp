// Before any libcrypto header: the test replaces the random method.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "crypto/Rc4Key.h"
#include "crypto/hexText.h"
#include "crypto/rc4.h"
#include "ecodeDecoder.h"
#include "fileSizeLimit.h"
#include "gcodeFileFixtures.h"
#include "model/CPrintableObject.h"
#include "model/StlCipher.h"
#include "model/StlLoader.h"
#include "model/mesh.h"
#include "profiles/profileLoader.h"
#include "rsaTestKeys.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTranslator>
#include <QtConcurrent>
#include <QtEndian>
#include <QtTest>

#include <openssl/rand.h>

#include <cstring>

namespace {

// Prefixes every translation with its context.
class ContextTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would call this translator empty although
    // translate answers for every text.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A text "x" translated by profileLoader comes out as "profileLoader|x", which failures()
        // looks for.
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
};

const QString kTime = QStringLiteral("2 hours 1 minute");
const QString kFilament = QStringLiteral("3.1 meter 9 gram");
// The first five lines have no counterpart in kExpectedBody, and the markers are replaced by kTime
// and kFilament. The second group's travel, "G0 F9000 X2 Y2 Z0.3", is expected as two moves, X and
// Y before Z, while the first group's stays whole: 15 lines become 11. The M117 line carries
// characters beyond ASCII through the cipher.
const QStringList kSource = {";Generated with the engine",
                             ";FLAVOR:Marlin",
                             ";TIME:6666",
                             ";Filament used: 0m",
                             ";Layer height: 0.1",
                             ";Print time: #P_TIME#",
                             ";Filament used: #F_AMNT#m #F_WGHT#g",
                             ";Generated again",
                             "",
                             "M117 Gr\u00fc\u00dfe \u00b0",
                             ";LAYER:0",
                             "G0 F9000 X1 Y1 Z0.3",
                             ";LAYER:0",
                             "G0 F9000 X2 Y2 Z0.3",
                             "G1 X3 Y3 E1"};

// The head of the user's G-code file: the engine's placeholder lines go.
const QStringList kExpectedBody = {";Print time: " + kTime,
                                   ";Filament used: " + kFilament,
                                   ";Generated again",
                                   "",
                                   "M117 Gr\u00fc\u00dfe \u00b0",
                                   ";LAYER:0",
                                   "G0 F9000 X1 Y1 Z0.3",
                                   ";LAYER:0",
                                   "G0 F9000 X2 Y2",
                                   "G0 Z0.3",
                                   "G1 X3 Y3 E1"};

// Replaces libcrypto's random generator while it exists: it fails, or
// gives only bytes of 255, which make key characters of code 128.
class ScriptedRandom
{
public:
    // The random method belongs to the whole process, so an object of this class should live only
    // around the call under test. The destructor puts the former method back.
    explicit ScriptedRandom(bool fail) : m_old(RAND_get_rand_method())
    {
        RAND_set_rand_method(fail ? &s_failing : &s_highest);
    }
    ~ScriptedRandom() { RAND_set_rand_method(m_old); }

private:
    // 0 is how a random method reports failure, 1 success.
    static int fail(unsigned char*, int) { return 0; }
    static int highest(unsigned char* buffer, int length)
    {
        std::memset(buffer, 0xff, size_t(length));
        return 1;
    }
    // The slots are seed, bytes, cleanup, add, pseudorand and status. Both slots that hand out
    // bytes are filled, so either way of asking gets the scripted answer.
    static inline RAND_METHOD s_failing = {nullptr, &ScriptedRandom::fail, nullptr,
                                           nullptr, &ScriptedRandom::fail, nullptr};
    static inline RAND_METHOD s_highest = {nullptr, &ScriptedRandom::highest, nullptr,
                                           nullptr, &ScriptedRandom::highest, nullptr};
    const RAND_METHOD* m_old;
};

} // namespace

// Tests the enciphered G-code file by reading it back. encrypt writes the plain G-code and a key
// file into the test's folder and runs profileLoader on them; decodeEcode then opens the result
// with the private keys, which only the test holds. The keys serve all tests, while each test gets
// a fresh folder from init.
class tst_ecodewriter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    // The RC4 key set by rc4SetKey outlives a test; clearing it keeps one test's password from
    // reaching the next.
    void cleanup() { rc4SetKey(QString()); }

    void keyFiles_data();
    void keyFiles();
    void bodyDeciphersLineByLine();
    void keyCharacter128();
    void progress();
    void failures_data();
    void failures();
    void writeErrorKeepsOldFile();
    void processKeyLeftAlone();
    void besideEncipheredStlLoad();
    void sameLinesAsSavedGCode();
    void logHoldsNoPlainText();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Writes "temp.gcode" and "printers.pkey".
    bool writeInputs(const QByteArray& keys, const QStringList& source);
    // False also when the inputs could not be written; failure is then left as it was.
    bool encrypt(const QByteArray& keys, int copies, const QStringList& source = kSource,
                 WriteFailure* failure = nullptr);

    TestRsaKey m_keys[3];
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_ecodewriter::initTestCase()
{
    // Two key sizes, so that password lines of 128 and of 256 cipher bytes can stand in one file.
    m_keys[0] = TestRsaKey::generate(1024);
    m_keys[1] = TestRsaKey::generate(2048);
    m_keys[2] = TestRsaKey::generate(1024);
    // generate reports trouble only through empty members. A failure here makes QtTest skip the
    // test functions, which could not work without keys.
    for (const TestRsaKey& k : m_keys)
        QVERIFY(k.key && !k.pkcs1Pem.isEmpty() && !k.spkiPem.isEmpty());
}

void tst_ecodewriter::init()
{
    // The writer logs every line; only the failure tests look at the log.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // Replacing the old folder object also deletes that folder and what the last test left in it.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

bool tst_ecodewriter::writeInputs(const QByteArray& keys, const QStringList& source)
{
    return writeBytes(path("temp.gcode"), lines(source)) && writeBytes(path("printers.pkey"), keys);
}

bool tst_ecodewriter::encrypt(const QByteArray& keys, int copies, const QStringList& source, WriteFailure* failure)
{
    if (!writeInputs(keys, source))
        return false;
    profileLoader loader;
    loader.m_sPrintTimeText = kTime;
    loader.m_sFilamentText = kFilament;
    // Always the same three names, so a test can find the inputs and the output again after this
    // call, as sameLinesAsSavedGCode does with the plain G-code.
    const bool ok = loader.encryptGCode(path("temp.gcode"), path("out.ecode"), path("printers.pkey"), copies);
    if (failure)
        *failure = loader.m_writeFailure;
    return ok;
}

void tst_ecodewriter::keyFiles_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("copies");
    // The id line is the key file's number and the count of password lines written: the smallest
    // of the copies asked for, the count in the key file and the keys it holds. "7:5" with two
    // keys and nine copies gives "7:2".
    QTest::addColumn<QString>("idLine");
    // Both PEM forms in one file, as a printer key may come in either.
    const QStringList pems = {m_keys[0].spkiPem, m_keys[1].pkcs1Pem, m_keys[2].pkcs1Pem};
    QTest::newRow("three keys, two copies") << keyFile(pems, "7:3") << 2 << "7:2";
    QTest::newRow("three keys, one copy") << keyFile(pems, "7:3") << 1 << "7:1";
    QTest::newRow("count beyond the lines") << keyFile(pems.mid(0, 2), "7:5") << 9 << "7:2";
    QTest::newRow("CRLF line ends") << keyFile(pems, "7:3", "\r\n") << 3 << "7:3";
    // Blanks around the numbers are dropped and a third field is ignored.
    QTest::newRow("blanks around the numbers") << keyFile(pems, " 12 : 3 :x") << 3 << "12:3";
    // A missing count reads as 0: the file is still written, but without any password line.
    QTest::newRow("no count") << keyFile(pems, "7:") << 3 << "7:0";
    QTest::newRow("header with a line end only") << keyFile(pems, "4:1", "\n", "KORVALINDER_KEY_") << 2 << "4:1";
}

void tst_ecodewriter::keyFiles()
{
    QFETCH(QByteArray, keys);
    QFETCH(int, copies);
    QFETCH(QString, idLine);
    QVERIFY(encrypt(keys, copies));
    const int used = idLine.section(QLatin1Char(':'), 1).toInt();
    // The private keys go in the order of the key file, since password line i is enciphered for
    // key i.
    QList<const TestRsaKey*> order;
    for (int i = 0; i < used; ++i)
        order.append(&m_keys[i]);
    const DecodedEcode d = decodeEcode(readBytes(path("out.ecode")), order);
    QVERIFY(d.wellFormed);
    QCOMPARE(d.idLine, idLine);
    // Every password line holds the same 15 character key, so any one of the printers can open the
    // body.
    for (const QByteArray& key : d.passwordKeys) {
        QCOMPARE(key.size(), 15);
        QCOMPARE(key, d.passwordKeys.first());
        // Code 128 is negative where char is signed, hence the cast.
        for (char c : key)
            QVERIFY(uchar(c) >= 32 && uchar(c) <= 128);
    }
    // Without a password line the test has no key for the body either, so only the number of lines
    // can be compared.
    if (used > 0)
        QCOMPARE(d.body, kExpectedBody);
    else
        QCOMPARE(d.body.size(), kExpectedBody.size());
}

void tst_ecodewriter::bodyDeciphersLineByLine()
{
    // Several files, each with a fresh key, so that high key characters turn up.
    QStringList source;
    for (int i = 0; i < 300; ++i)
        source.append(QStringLiteral("G1 X%1 Y%2 E%3 ; \u00e9").arg(i).arg(i * 2).arg(i * 0.5));
    for (int run = 0; run < 20; ++run) {
        QVERIFY(encrypt(keyFile({m_keys[0].spkiPem}, "1:1"), 1, source));
        const QByteArray file = readBytes(path("out.ecode"));
        const DecodedEcode d = decodeEcode(file, {&m_keys[0]});
        QVERIFY(d.wellFormed);
        QCOMPARE(d.body, source);
        // Four digits per character, upper case.
        const QList<QByteArray> lines = file.split('\n');
        // With one password line the body starts at index 3. The first source line has 15
        // characters and so gives 60 digits; the accented letter counts as one character, not as
        // its two UTF-8 bytes.
        QCOMPARE(lines.at(3).size(), 4 * source.first().size());
        QCOMPARE(lines.at(3), lines.at(3).toUpper());
    }
}

void tst_ecodewriter::keyCharacter128()
{
    // Byte 0x80 in the password line and in the body's key schedule alike.
    {
        // The scope ends before the decoding, which runs with the normal generator again. PKCS#1
        // v1.5 padding needs random bytes other than zero, which 0xff satisfies.
        ScriptedRandom highest(false);
        QVERIFY(encrypt(keyFile({m_keys[1].pkcs1Pem}, "1:1"), 1));
    }
    const DecodedEcode d = decodeEcode(readBytes(path("out.ecode")), {&m_keys[1]});
    QVERIFY(d.wellFormed);
    // The highest code a key may hold, in all 15 places.
    QCOMPARE(d.passwordKeys.first(), QByteArray(15, '\x80'));
    QCOMPARE(d.body, kExpectedBody);
}

void tst_ecodewriter::progress()
{
    QStringList source;
    // Far more lines than percent steps: from 3 to 97 there are only 95 values, so most lines must
    // pass without a signal for the values to keep rising.
    for (int i = 0; i < 2000; ++i)
        source.append(QStringLiteral("G1 X%1").arg(i));
    QVERIFY(writeInputs(keyFile({m_keys[0].spkiPem}, "1:1"), source));
    profileLoader loader;
    QSignalSpy spy(&loader, &profileLoader::progress);
    QVERIFY(loader.encryptGCode(path("temp.gcode"), path("out.ecode"), path("printers.pkey"), 1));
    const QList<int> values = progressValues(spy);
    QCOMPARE(values.first(), 3);
    QCOMPARE(values.last(), 100);
    // The lines end at 97; 100 comes only as the last signal of all.
    QCOMPARE(values.at(values.size() - 2), 97);
    // Strictly rising, so a repeated value fails as well as a falling one.
    for (int i = 1; i < values.size(); ++i)
        QVERIFY(values.at(i) > values.at(i - 1));
}

void tst_ecodewriter::failures_data()
{
    QTest::addColumn<QByteArray>("keys");
    // The message is what goes to the debug log, the reason what the user is told; several causes
    // share one reason.
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("randomFails");
    QTest::addColumn<QString>("reason");
    const QStringList pems = {m_keys[0].spkiPem, m_keys[1].spkiPem};
    const QString notKeys = "Not a printer key file.";
    QTest::newRow("other header") << keyFile(pems, "7:2", "\n", "KORVALINDER_KEX_") << "Wrong key file header" << false
                                  << notKeys;
    // Here only the PEM is in hex. A header in plain text is refused even though its words are
    // right.
    QTest::newRow("plain header") << QByteArray("KORVALINDER_KEY_\n7:1\n") + hexOf(pems.first().toLatin1()).toLatin1()
                                  << "Wrong key file header" << false << notKeys;
    QTest::newRow("empty key file") << QByteArray() << "Wrong key file header" << false << notKeys;
    QTest::newRow("count without colon") << keyFile(pems, "7") << "Wrong key count" << false << notKeys;
    // One good key is not enough: a key within the count that cannot be used fails the whole
    // write. Fewer keys than the count, on the other hand, are accepted, as keyFiles shows.
    QTest::newRow("second key unusable") << keyFile({pems.first(), "no key"}, "7:2") << "Unable encrypt RC4 password"
                                         << false << "A printer key cannot be used.";
    QTest::newRow("no random key") << keyFile(pems, "7:2") << "RC4: Failed to create random key" << true
                                   << "No random key could be made.";
}

void tst_ecodewriter::failures()
{
    QFETCH(QByteArray, keys);
    QFETCH(QString, message);
    QFETCH(bool, randomFails);
    QFETCH(QString, reason);
    // init silenced the debug log, but ignoreMessage fails the test when its message does not
    // arrive, so the log has to be on here.
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(writeBytes(path("out.ecode"), "old content\n"));
    QVERIFY(rc4SetKey(QStringLiteral("an STL password")));
    // This failure logs a line of its own before the general one, and each needs its own
    // expectation.
    if (message == QLatin1String("Unable encrypt RC4 password"))
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^RSA: Failed to read public key"));
    QTest::ignoreMessage(QtDebugMsg, message.toLatin1().constData());
    bool ok = true;
    WriteFailure failure;
    {
        // Null for the other rows, which keep the real generator. The scope gives it back before
        // the checks.
        QScopedPointer<ScriptedRandom> failing(randomFails ? new ScriptedRandom(true) : nullptr);
        // The reason goes into a translated warning: it is translated too.
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        ok = encrypt(keys, 2, kSource, &failure);
        QCoreApplication::removeTranslator(&translator);
    }
    QVERIFY(!ok);
    // The prefix shows that the reason was translated, and in profileLoader's context:
    // "profileLoader|Not a printer key file."
    QCOMPARE(failure.reason, "profileLoader|" + reason);
    QCOMPARE(readBytes(path("out.ecode")), QByteArray("old content\n"));
    // The exact list also shows that no half-written file stays behind under another name.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), (QStringList{"out.ecode", "printers.pkey", "temp.gcode"}));
    // The password set above for STL files has to survive a failed write too.
    QCOMPARE(rc4GetKey(), QStringLiteral("an STL password"));
}

void tst_ecodewriter::writeErrorKeepsOldFile()
{
    QVERIFY(writeBytes(path("out.ecode"), "old content\n"));
    QStringList source;
    for (int i = 0; i < 2000; ++i)
        source.append(QStringLiteral("G1 X%1 Y%1 E1").arg(i));
    // The inputs fit below the limit; the output, four digits per character, does not.
    bool ok = true;
    {
        // The 2000 lines take 33,780 bytes with their line ends, below the limit of 65,536. Their
        // 31,780 characters need 127,120 digits, so the output must hit the limit while it is
        // being written.
        FileSizeLimit limit(64 * 1024);
        ok = encrypt(keyFile({m_keys[0].spkiPem}, "1:1"), 1, source);
    }
    QVERIFY(!ok);
    QCOMPARE(readBytes(path("out.ecode")), QByteArray("old content\n"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), (QStringList{"out.ecode", "printers.pkey", "temp.gcode"}));
}

void tst_ecodewriter::processKeyLeftAlone()
{
    // Neither read nor changed: the file's key is its own.
    const QString userKey = QStringLiteral("user password");
    QVERIFY(rc4SetKey(userKey));
    QVERIFY(encrypt(keyFile({m_keys[0].spkiPem}, "1:1"), 1));
    QCOMPARE(rc4GetKey(), userKey);
    const DecodedEcode d = decodeEcode(readBytes(path("out.ecode")), {&m_keys[0]});
    QCOMPARE(d.body, kExpectedBody);
    QVERIFY(d.passwordKeys.first() != userKey.toLatin1().left(15));

    // Missing files fail without output.
    profileLoader loader;
    // A spy of its own for two failing calls: each reports 3 and then 100, so progress reaches its
    // end even when nothing is written.
    QSignalSpy spy(&loader, &profileLoader::progress);
    QVERIFY(!loader.encryptGCode(path("missing.gcode"), path("new.ecode"), path("printers.pkey"), 1));
    // The G-code is there from the encrypt call above, so only the key file is missing.
    QVERIFY(!loader.encryptGCode(path("temp.gcode"), path("new.ecode"), path("missing.pkey"), 1));
    QCOMPARE(progressValues(spy), (QList<int>{3, 100, 3, 100}));
    QVERIFY(!QFile::exists(path("new.ecode")));
}

void tst_ecodewriter::besideEncipheredStlLoad()
{
    QStringList source;
    // Many lines keep the writer busy while STL files are loaded beside it.
    for (int i = 0; i < 40000; ++i)
        source.append(QStringLiteral("G1 X%1 Y%1 E%1").arg(i));
    QVERIFY(writeInputs(keyFile({m_keys[0].pkcs1Pem}, "1:1"), source));

    // An enciphered STL of two facets.
    const QString stlPassword = QStringLiteral("stl password");
    QVector<float> vertices;
    for (int i = 0; i < 18; ++i)
        vertices.append(float(i) * 1.5f);
    // The mark and the password's digest fill the 80 byte STL header. leftJustified pads but does
    // not cut, so the digest must fit into the 70 bytes left.
    QByteArray stl = (QByteArray("encrypted:") + stlPasswordDigest(stlPassword).toLatin1()).leftJustified(80, '\0');
    char count[4];
    qToLittleEndian<qint32>(2, count);
    stl.append(count, 4);
    // A facet's three corners are nine floats, 36 bytes. The stream starts again with each facet,
    // so one stretch serves both.
    const QByteArray stream = Rc4Key::fromText(stlPassword).keystream(36);
    for (int f = 0; f < 2; ++f) {
        // Only the corners are enciphered: the 12 bytes of the normal and the 2 closing bytes of
        // the 50 byte facet stay plain.
        stl.append(12, '\0');
        QByteArray v(reinterpret_cast<const char*>(vertices.constData() + 9 * f), 36);
        for (int i = 0; i < 36; ++i)
            v[i] = char(v[i] ^ stream[i]);
        stl.append(v);
        stl.append(2, '\0');
    }

    // Has to stand before the pool: when a check below returns early, the pool is destroyed first
    // and waits for its thread, which is still using this loader.
    profileLoader loader;
    // A pool of the test's own, whose thread ends with the test and takes
    // libcrypto's per-thread state with it.
    QThreadPool pool;
    QFuture<bool> job = QtConcurrent::run(&pool, &loader, &profileLoader::encryptGCode, path("temp.gcode"),
                                          path("out.ecode"), path("printers.pkey"), 1);
    int loads = 0;
    // Loads until the writer is done, and at least three times should it finish early.
    do {
        // Set anew on each pass while the writer runs; a writer that used this key for its body
        // would spoil the decoding below.
        QVERIFY(rc4SetKey(stlPassword));
        setStlPassword(stlPassword);
        CPrintableObject obj(QStringLiteral("loaded"));
        StlLoader stlLoader;
        // Cleared again before anything is read: the loader has to hold the password since it was
        // made.
        setStlPassword(QString());
        stlLoader.setTargetObject(&obj);
        QBuffer buffer(&stl);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QVERIFY(stlLoader.readBinary(&buffer));
        const mesh* m = obj.getLastMesh();
        // Two facets of three corners each: 18 floats, the 72 bytes compared next. A wrong key
        // would leave the count right and the bytes wrong.
        QCOMPARE(m->getVertexCount(), 6);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(m->getVertices().constData()), 72),
                 QByteArray(reinterpret_cast<const char*>(vertices.constData()), 72));
        ++loads;
    } while (!job.isFinished() || loads < 3);
    QVERIFY(job.result());
    QCOMPARE(rc4GetKey(), stlPassword);
    const DecodedEcode d = decodeEcode(readBytes(path("out.ecode")), {&m_keys[0]});
    QVERIFY(d.wellFormed);
    QCOMPARE(d.body, source);
}

// Runs with a QCoreApplication and no display, which is enough for the translator and the signals
// used here.
QTEST_GUILESS_MAIN(tst_ecodewriter)
#include "tst_ecodewriter.moc"

namespace {

// The engine's head with its placeholder lines and bounds, a start code with
// markers, and two object groups.
const QStringList kEngineOutput = {";FLAVOR:Marlin",
                                   ";TIME:6666",
                                   ";Filament used: 0m",
                                   ";Layer height: 0.2",
                                   ";MINX:2.14748e+06",
                                   ";MAXX:-2.14748e+06",
                                   "",
                                   ";Generated with the engine",
                                   ";Print time: #P_TIME#",
                                   ";Filament used: #F_AMNT#m #F_WGHT#g",
                                   ";Filament cost: none",
                                   "G28",
                                   "M82",
                                   ";LAYER_COUNT:1",
                                   ";LAYER:0",
                                   ";TYPE:SKIRT",
                                   "G0 F9000 X10 Y10 Z0.3",
                                   "G1 X20 Y10 E1",
                                   ";LAYER:0",
                                   "G0 F9000 X30 Y30 Z0.3",
                                   "G1 X40 Y35 E2",
                                   "M104 S0",
                                   "M84"};

// A message handler is a plain function and cannot carry data, so the texts are collected here.
QStringList messages;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    messages.append(text);
}

} // namespace

void tst_ecodewriter::sameLinesAsSavedGCode()
{
    // Has to come first, since it also writes the plain G-code that saveGCode reads.
    QVERIFY(encrypt(keyFile({m_keys[0].spkiPem}, "1:1"), 1, kEngineOutput));
    profileLoader loader;
    loader.m_sPrintTimeText = kTime;
    loader.m_sFilamentText = kFilament;
    QVERIFY(loader.saveGCode(path("saved.gcode"), path("temp.gcode"), false));
    QStringList saved = QString::fromLatin1(readBytes(path("saved.gcode"))).split(QLatin1Char('\n'));
    // The final line end leaves an empty piece after the split. Taking it off makes the lists
    // comparable and checks that the saved file ends with a line end.
    QCOMPARE(saved.takeLast(), QString());
    const DecodedEcode d = decodeEcode(readBytes(path("out.ecode")), {&m_keys[0]});
    QVERIFY(d.wellFormed);
    QCOMPARE(d.body, saved);
    // The engine's bound of 2.14748e+06 is replaced by the lowest X of the printing moves, which
    // run from X 10 to X 40. As this is the first line, the four before it are gone.
    QCOMPARE(d.body.first(), QStringLiteral(";MINX:10.00"));
}

void tst_ecodewriter::logHoldsNoPlainText()
{
    // init turned these messages off; without them there would be nothing to search.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const bool ok = encrypt(keyFile({m_keys[0].spkiPem}, "1:1"), 1, kEngineOutput);
    // Put back before the checks, because a failing check returns at once and would leave the
    // handler in place.
    qInstallMessageHandler(previous);
    QVERIFY(ok);
    // An empty log would pass the search below without proving anything.
    QVERIFY(!messages.isEmpty());
    for (const QString& message : qAsConst(messages)) {
        // Lines under four characters are left out: the empty line is contained in every text, and
        // one like "G28" could turn up by chance.
        for (const QString& line : kEngineOutput)
            QVERIFY2(line.size() < 4 || !message.contains(line), qPrintable(message));
    }
}
