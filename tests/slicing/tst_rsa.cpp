/*
 * Checks the RSA helpers from end to end: text is encrypted under a PEM public key, comes out as
 * upper-case hex and is decrypted with the matching private key. Two test keys, of 1024 and 2048
 * bits, are made once in initTestCase and shared by the tests and their data tables. The pass
 * phrase for private keys outlives a call, so cleanup clears it between tests. Expected debug
 * messages are announced before the call that logs them, since QtTest fails a test whose announced
 * message does not come.
 */
#include "crypto/hexText.h"
#include "rsaTestKeys.h"
#include "slicing/rsaCrypt.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

bool isUpperHex(const QString& text)
{
    // The star lets empty text pass, so callers compare the length as well.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]*$"));
    return hex.match(text).hasMatch();
}

} // namespace

class tst_rsa : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs after each test and data row; without it a phrase left by an earlier test would let
    // generateNeedsPassPhrase succeed.
    void cleanup() { rsaSetPassPhrase(QString()); }

    void encrypt_data();
    void encrypt();
    void latin1Bytes();
    void paddingIsRandom();
    void unusableKey_data();
    void unusableKey();
    void decryptWrongLength();
    void passPhraseRule_data();
    void passPhraseRule();
    void generatedPairRoundTrip();
    void generateNeedsPassPhrase();
    void wrongPassPhraseDoesNotOpen();

private:
    TestRsaKey m_keys[2];
    // A bit count other than 2048 selects the 1024-bit key.
    const TestRsaKey& key(int bits) const { return m_keys[bits == 2048 ? 1 : 0]; }
};

// QtTest runs this before the first data function, which is why unusableKey_data can already use a
// key. The index order must match key().
void tst_rsa::initTestCase()
{
    m_keys[0] = TestRsaKey::generate(1024);
    m_keys[1] = TestRsaKey::generate(2048);
    for (const TestRsaKey& k : m_keys) {
        QVERIFY(k.key);
        QVERIFY(k.spkiPem.startsWith(QLatin1String("-----BEGIN PUBLIC KEY-----")));
        QVERIFY(k.pkcs1Pem.startsWith(QLatin1String("-----BEGIN RSA PUBLIC KEY-----")));
    }
}

void tst_rsa::encrypt_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("pkcs1");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("fits");
    for (int bits : {1024, 2048}) {
        // The message must leave 11 bytes of the modulus free: 1024 / 8 - 11 = 117 bytes, 2048 / 8
        // - 11 = 245.
        const int limit = bits / 8 - 11;
        for (bool pkcs1 : {false, true}) {
            const char* form = pkcs1 ? "PKCS#1" : "SPKI";
            QTest::addRow("%d %s, 36 characters", bits, form) << bits << pkcs1 << 36 << true;
            QTest::addRow("%d %s, empty", bits, form) << bits << pkcs1 << 0 << true;
            QTest::addRow("%d %s, at the limit", bits, form) << bits << pkcs1 << limit << true;
            QTest::addRow("%d %s, one past the limit", bits, form) << bits << pkcs1 << limit + 1 << false;
        }
    }
}

void tst_rsa::encrypt()
{
    QFETCH(int, bits);
    QFETCH(bool, pkcs1);
    QFETCH(int, length);
    QFETCH(bool, fits);
    const TestRsaKey& k = key(bits);
    QString message;
    // Letters A to Z in a loop take one byte each, so the length in characters is also the length
    // in bytes.
    for (int i = 0; i < length; ++i)
        message.append(QChar('A' + i % 26));
    if (!fits)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^RSA: Failed to encrypt message\\.\\n.+"));
    // Starts as the opposite of the expected result, so a call that leaves the flag untouched
    // fails the test.
    bool ok = !fits;
    const QString cipher = rsaPublicEncrypt(message, pkcs1 ? k.pkcs1Pem : k.spkiPem, &ok);
    QCOMPARE(ok, fits);
    if (!fits) {
        QVERIFY(cipher.isEmpty());
        return;
    }
    // Two hex digits per modulus byte: 1024 bits are 128 bytes and 256 digits.
    QCOMPARE(cipher.size(), bits / 4);
    QVERIFY(isUpperHex(cipher));
    bool decrypted = false;
    QCOMPARE(rsaPrivateDecrypt(cipher, k.privatePem, &decrypted), message);
    QVERIFY(decrypted);
}

void tst_rsa::latin1Bytes()
{
    // 0x80 and 0xff would take two bytes each in UTF-8. Comparing the raw decrypted bytes shows
    // that one byte per character was encrypted, and that the trailing space survives.
    const QString message = QStringLiteral("KORVALINDER_PASS_1.0:") + QChar(0x80) + QChar(0xff) + QChar(0x20);
    bool ok = false;
    const QString cipher = rsaPublicEncrypt(message, key(1024).spkiPem, &ok);
    QVERIFY(ok);
    QCOMPARE(key(1024).decrypt(hexToBytes(cipher)), message.toLatin1());
}

void tst_rsa::paddingIsRandom()
{
    const QString a = rsaPublicEncrypt(QStringLiteral("same"), key(1024).pkcs1Pem, nullptr);
    const QString b = rsaPublicEncrypt(QStringLiteral("same"), key(1024).pkcs1Pem, nullptr);
    // The full length shows that both calls succeeded, also without a flag to report to.
    QCOMPARE(a.size(), 256);
    QCOMPARE(b.size(), 256);
    QVERIFY(a != b);
}

void tst_rsa::unusableKey_data()
{
    QTest::addColumn<QString>("pem");
    QTest::newRow("empty") << QString();
    QTest::newRow("not PEM") << QStringLiteral("this is no key");
    QTest::newRow("private key") << key(1024).privatePem;
    // The header line and its line end take 27 characters, so position 40 lies in the base64 body,
    // where an exclamation mark is not a valid character.
    QTest::newRow("damaged body") << QString(key(1024).spkiPem).replace(40, 8, QStringLiteral("!!!!!!!!"));
    EVP_PKEY* ec = EVP_EC_gen("P-256");
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, ec);
    char* data = nullptr;
    // The pointer refers to memory owned by the BIO, so the text is copied into a QString before
    // BIO_free.
    const long length = BIO_get_mem_data(bio, &data);
    QTest::newRow("not an RSA key") << QString::fromLatin1(data, int(length));
    BIO_free(bio);
    EVP_PKEY_free(ec);
}

void tst_rsa::unusableKey()
{
    QFETCH(QString, pem);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^RSA: Failed to read public key\\n.+"));
    QCOMPARE(rsaReadPublicKey(pem), nullptr);
    // One announcement covers one message, and rsaPublicEncrypt logs the read failure again.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^RSA: Failed to read public key\\n.+"));
    bool ok = true;
    QCOMPARE(rsaPublicEncrypt(QStringLiteral("message"), pem, &ok), QString());
    QVERIFY(!ok);
}

void tst_rsa::decryptWrongLength()
{
    const QString cipher = rsaPublicEncrypt(QStringLiteral("message"), key(1024).spkiPem, nullptr);
    QTest::ignoreMessage(QtDebugMsg, "RSA: Failed to decode wrong message length");
    bool ok = true;
    // 254 digits are 127 bytes, one short of the modulus; cutting a whole byte keeps the hex
    // itself valid.
    QCOMPARE(rsaPrivateDecrypt(cipher.left(254), key(1024).privatePem, &ok), QString());
    QVERIFY(!ok);
    // A damaged cipher text of the right length fails in the padding check.
    QString damaged = cipher;
    // Picks a digit that differs from the present one, so the text really changes and stays hex.
    damaged[10] = damaged.at(10) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^RSA: Failed to decode message\\.\\n.+"));
    QCOMPARE(rsaPrivateDecrypt(damaged, key(1024).privatePem, &ok), QString());
    QVERIFY(!ok);
}

void tst_rsa::passPhraseRule_data()
{
    QTest::addColumn<QString>("passPhrase");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("5 characters") << QStringLiteral("12345") << false;
    QTest::newRow("6 characters") << QStringLiteral("123456") << true;
}

void tst_rsa::passPhraseRule()
{
    QFETCH(QString, passPhrase);
    QFETCH(bool, accepted);
    // A valid phrase is set first: otherwise key generation would fail after a refusal even if the
    // refusal had left the old phrase in place.
    QVERIFY(rsaSetPassPhrase(QStringLiteral("earlier phrase")));
    QCOMPARE(rsaSetPassPhrase(passPhrase), accepted);
    // A refused phrase leaves none: key generation then fails.
    QByteArray privatePem;
    QByteArray publicPem;
    if (!accepted)
        QTest::ignoreMessage(QtDebugMsg, "RSA: Failed to create one of the key in the C-string PEM form ");
    QCOMPARE(rsaGenerateKeyPair(&privatePem, &publicPem), accepted);
}

void tst_rsa::generatedPairRoundTrip()
{
    QVERIFY(rsaSetPassPhrase(QStringLiteral("printer phrase")));
    QByteArray privatePem;
    QByteArray publicPem;
    QVERIFY(rsaGenerateKeyPair(&privatePem, &publicPem));
    // The PEM header names the cipher, which shows that the private key was written encrypted.
    QVERIFY(privatePem.contains("DEK-Info: BF-OFB,"));
    EVP_PKEY* pub = rsaReadPublicKey(QString::fromLatin1(publicPem));
    QVERIFY(pub);
    QCOMPARE(EVP_PKEY_get_bits(pub), 1024);
    // The caller owns the key that rsaReadPublicKey returns.
    EVP_PKEY_free(pub);

    bool ok = false;
    const QString cipher =
        rsaPublicEncrypt(QStringLiteral("KORVALINDER_PASS_1.0:abcdefghijklmno"), QString::fromLatin1(publicPem), &ok);
    QVERIFY(ok);
    QCOMPARE(cipher.size(), 256);
    QCOMPARE(rsaPrivateDecrypt(cipher, QString::fromLatin1(privatePem), &ok),
             QStringLiteral("KORVALINDER_PASS_1.0:abcdefghijklmno"));
    QVERIFY(ok);
}

void tst_rsa::generateNeedsPassPhrase()
{
    // Marker contents show that a failed call writes to neither output.
    QByteArray privatePem("untouched");
    QByteArray publicPem("untouched");
    QTest::ignoreMessage(QtDebugMsg, "RSA: Failed to create one of the key in the C-string PEM form ");
    QVERIFY(!rsaGenerateKeyPair(&privatePem, &publicPem));
    QCOMPARE(privatePem, QByteArray("untouched"));
    QCOMPARE(publicPem, QByteArray("untouched"));
}

void tst_rsa::wrongPassPhraseDoesNotOpen()
{
    QVERIFY(rsaSetPassPhrase(QStringLiteral("right phrase")));
    QByteArray privatePem;
    QByteArray publicPem;
    QVERIFY(rsaGenerateKeyPair(&privatePem, &publicPem));
    // Opening with the right phrase first rules out a damaged PEM as the cause of the failures
    // below.
    EVP_PKEY* opened = rsaReadPrivateKey(QString::fromLatin1(privatePem));
    QVERIFY(opened);
    EVP_PKEY_free(opened);
    // Neither a wrong nor a missing phrase opens it, and nothing prompts.
    for (const QString& phrase : {QStringLiteral("wrong phrase"), QString()}) {
        rsaSetPassPhrase(phrase);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^RSA: Failed to read private key\\n.+"));
        QCOMPARE(rsaReadPrivateKey(QString::fromLatin1(privatePem)), nullptr);
    }
}

QTEST_GUILESS_MAIN(tst_rsa)
#include "tst_rsa.moc"
